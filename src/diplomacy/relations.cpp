/*
 * Reads and changes what two countries record about each other, keeping both records and their
 * counts in step. Each function that writes first gets both records from pair_of and returns
 * false, with nothing changed, if the ids are equal, unknown or out of an array's reach. Plain
 * statuses go through write_side once per country, while vassalage has its own pair of functions
 * because its two sides store different things. The change counters are driven by a table that
 * says which array to write and whether both sides get the value.
 */
#include "diplomacy/relations.h"

#include <algorithm>

#include "records/game_play_scr.h"
#include "records/hub_objects.h"

using tabula::kNO;
using tabula::kYES;

namespace relations {
namespace {

// A negative id, such as the -1 of a country without an overlord, becomes a huge index and so
// fails the size test in reaches.
std::size_t at(int id) { return static_cast<std::size_t>(id); }

// The records of two different countries of the roster whose arrays reach each other's entries.
struct Pair {
    // Borrowed pointers in the order the ids were given; pair_of fills both or neither.
    DataClass_Ctr* a = nullptr;
    DataClass_Ctr* b = nullptr;
    explicit operator bool() const { return a && b; }
};

template <class Array>
bool reaches(const Array& array, int id) {
    return at(id) < array.size();
}

// The array is a parameter because each relation has its own, and their lengths are checked
// separately. For countries 2 and 7, the first needs an entry 7 and the second an entry 2.
template <class Array>
Pair pair_of(GamePlayScr& h, int a, int b, Array DataClass_Ctr::*array) {
    if (a == b) return {};
    DataClass_Ctr* ra = hub_objects::country_data(h, a);
    DataClass_Ctr* rb = hub_objects::country_data(h, b);
    if (!ra || !rb || !reaches(ra->*array, b) || !reaches(rb->*array, a)) return {};
    return {ra, rb};
}

// Takes a long long so that a sum of two ints cannot overflow before it is limited.
int clamp_attitude(long long v) { return static_cast<int>(std::clamp<long long>(v, kAttitudeMin, kAttitudeMax)); }

// One side of a status: the entry becomes "YES" or "NO" and the count follows it.
void write_side(DataClass_Ctr& me, Status s, int other, bool on) {
    auto entry = (me.*flags_of(s))[at(other)];
    // Read before the entry is overwritten, so the count moves only on a real change: with 2
    // enemies, a new war gives 3, and setting the same war again leaves 3.
    const bool held = entry == kYES;
    if (int DataClass_Ctr::*count = count_of(s)) {
        if (on && !held) ++(me.*count);
        if (!on && held) --(me.*count);
    }
    entry = on ? kYES : kNO;
}

}  // namespace

// The one place that ties a status to its array; set, holds and write_side all go through it.
tabula::StrArray DataClass_Ctr::*flags_of(Status s) {
    switch (s) {
        case Status::War: return &DataClass_Ctr::Octrs_War;
        case Status::Alliance: return &DataClass_Ctr::Octrs_Alliance;
        case Status::Trade: return &DataClass_Ctr::Octrs_Trade;
        case Status::Pact: return &DataClass_Ctr::Octrs_Pact;
        case Status::Pass: return &DataClass_Ctr::Octrs_Pass;
    }
    return &DataClass_Ctr::Octrs_War;
}

int DataClass_Ctr::*count_of(Status s) {
    switch (s) {
        case Status::War: return &DataClass_Ctr::Ctr_Enemies_Amt;
        case Status::Alliance: return &DataClass_Ctr::Ctr_Allies_Amt;
        case Status::Trade: return &DataClass_Ctr::Ctr_Trades_Amt;
        // No count is kept for these two, and write_side skips the counting on a null pointer.
        case Status::Pact:
        case Status::Pass: return nullptr;
    }
    return nullptr;
}

// Looks at this record's side alone; an id out of range reads as not held.
bool holds(const DataClass_Ctr& record, Status s, int other) {
    const tabula::StrArray& flags = record.*flags_of(s);
    return other >= 0 && at(other) < flags.size() && flags[at(other)] == kYES;
}

bool set(GamePlayScr& h, Status s, int a, int b, bool on) {
    const Pair p = pair_of(h, a, b, flags_of(s));
    if (!p) return false;
    // Each side compares with its own old entry, so two records that disagreed end up equal and
    // each count moves only where its entry did.
    write_side(*p.a, s, b, on);
    write_side(*p.b, s, a, on);
    return true;
}

// Makes the vassal serve this overlord, leaving any former one. If A is already the overlord of B,
// asking for A to become B's vassal finds A in B's chain and returns false.
bool vassal_set(GamePlayScr& h, int vassal, int overlord) {
    const Pair p = pair_of(h, overlord, vassal, &DataClass_Ctr::Octrs_IsMyVassal);
    if (!p) return false;
    DataClass_Ctr& o = *p.a;
    DataClass_Ctr& v = *p.b;
    // The overlord's own chain of overlords must not pass through the vassal. The walk is bounded by
    // the roster, so a chain that is already a loop ends it too.
    int up = o.Ctr_IsVassalOf;
    for (std::size_t steps = 0; up >= 0 && steps <= h.Ctrs_Scrs.size(); ++steps) {
        if (up == vassal) return false;
        const DataClass_Ctr* next = hub_objects::country_data(h, up);
        if (!next) break;
        up = next->Ctr_IsVassalOf;
    }
    // Must run before the new overlord is written, while the vassal still names the old one, whose
    // flag and vassal count would otherwise stay behind.
    if (v.Ctr_IsVassalOf >= 0 && v.Ctr_IsVassalOf != overlord) vassal_end(h, v.Ctr_IsVassalOf, vassal);
    auto entry = o.Octrs_IsMyVassal[at(vassal)];
    // Repeating the call for the same pair does not count the vassal twice.
    if (entry != kYES) ++o.Ctr_Vassals_Amt;
    entry = kYES;
    v.Ctr_IsVassalOf = overlord;
    return true;
}

// Takes the overlord first, the reverse of vassal_set; both are plain ints, so the compiler will
// not catch a swap.
bool vassal_end(GamePlayScr& h, int overlord, int vassal) {
    const Pair p = pair_of(h, overlord, vassal, &DataClass_Ctr::Octrs_IsMyVassal);
    if (!p) return false;
    auto entry = p.a->Octrs_IsMyVassal[at(vassal)];
    if (entry == kYES) --p.a->Ctr_Vassals_Amt;
    entry = kNO;
    // Cleared only if the vassal still names this overlord, so ending an outdated tie leaves a
    // newer one alone.
    if (p.b->Ctr_IsVassalOf == overlord) p.b->Ctr_IsVassalOf = -1;
    return true;
}

bool attitudes_set(GamePlayScr& h, int a, int b, int value) {
    const Pair p = pair_of(h, a, b, &DataClass_Ctr::Octrs_Attitudes);
    if (!p) return false;
    // Both sides get the same limited value, whatever they held before.
    p.a->Octrs_Attitudes[at(b)] = p.b->Octrs_Attitudes[at(a)] = clamp_attitude(value);
    return true;
}

bool attitudes_add(GamePlayScr& h, int a, int b, int by) {
    const Pair p = pair_of(h, a, b, &DataClass_Ctr::Octrs_Attitudes);
    if (!p) return false;
    int& mine = p.a->Octrs_Attitudes[at(b)];
    int& theirs = p.b->Octrs_Attitudes[at(a)];
    // Each side moves from its own value, so a difference between them remains unless a limit cuts
    // it: 10 and 30 raised by 5 give 15 and 35 where the limits allow.
    mine = clamp_attitude(static_cast<long long>(mine) + by);
    theirs = clamp_attitude(static_cast<long long>(theirs) + by);
    return true;
}

bool war_regions_at_start(GamePlayScr& h, int a, int b) {
    const Pair p = pair_of(h, a, b, &DataClass_Ctr::Octrs_War_MyRegsAtStart);
    if (!p) return false;
    // Each side stores its own region count of this moment; later gains and losses do not change
    // the entry.
    p.a->Octrs_War_MyRegsAtStart[at(b)] = p.a->Ctr_Regions_Amt;
    p.b->Octrs_War_MyRegsAtStart[at(a)] = p.b->Ctr_Regions_Amt;
    return true;
}

const std::array<Counter, kChangedCounters>& changed_counters() {
    using C = DataClass_Ctr;
    // The rows must stand in the order of the Changed values, because counter uses the value as
    // the row index without comparing the row's own tag.
    static const std::array<Counter, kChangedCounters> table{{
        {Changed::Attitudes, &C::Octrs_Attitudes_Changed, true},
        {Changed::War, &C::Octrs_War_Changed, true},
        {Changed::Trade, &C::Octrs_Trade_Changed, true},
        {Changed::Pact, &C::Octrs_Pact_Changed, true},
        {Changed::Pass, &C::Octrs_Pass_Changed, true},
        {Changed::Alliance, &C::Octrs_Alliance_Changed, true},
        {Changed::Vassalage, &C::Octrs_Vassalage_Changed, true},
        {Changed::I_JoinWar, &C::Octrs_I_JoinWar_Changed, false},
        {Changed::You_JoinWar, &C::Octrs_You_JoinWar_Changed, false},
        {Changed::I_Send_Gold, &C::Octrs_I_Send_Gold_Changed, false},
        {Changed::I_Ask_Gold, &C::Octrs_I_Ask_Gold_Changed, false},
        {Changed::I_Send_Food, &C::Octrs_I_Send_Food_Changed, false},
        {Changed::I_Ask_Food, &C::Octrs_I_Ask_Food_Changed, false},
        {Changed::I_Send_Recruits, &C::Octrs_I_Send_Recruits_Changed, false},
        {Changed::I_Ask_Recruits, &C::Octrs_I_Ask_Recruits_Changed, false},
        {Changed::I_Send_Technology, &C::Octrs_I_Send_Technology_Changed, false},
        {Changed::I_Ask_Technology, &C::Octrs_I_Ask_Technology_Changed, false},
        {Changed::I_Send_Region, &C::Octrs_I_Send_Region_Changed, false},
        {Changed::I_Ask_Region, &C::Octrs_I_Ask_Region_Changed, false},
    }};
    return table;
}

const Counter& counter(Changed c) { return changed_counters()[static_cast<std::size_t>(c)]; }

bool counter_reset(GamePlayScr& h, Changed c, int sender, int receiver, int value) {
    // With both_sides false only the sender's entry is written, yet pair_of still requires the
    // receiver's array to reach the sender.
    const Counter& k = counter(c);
    const Pair p = pair_of(h, sender, receiver, k.entries);
    if (!p) return false;
    (p.a->*k.entries)[at(receiver)] = value;
    if (k.both_sides) (p.b->*k.entries)[at(sender)] = value;
    return true;
}

}  // namespace relations
