// The second stage of a computer country's diplomacy: one bundle at most to every other country that
// holds regions, composed from fixed rules and handed over at once.
//
// The rules end treaties with countries that fight my vassals, my overlord or my allies, declare
// wars, make peace when a war goes badly, and offer trade, pact, passage and alliance. They are grouped
// in tables, each under its gate; in a table the first rule that holds places its kind of item and
// writes its reason on the receiver. The counters (turns since the last decision on a kind) are the
// only brake: an offer comes again every turn while its rule holds and its counter allows it.
//
// Sizes: R mine, Rc the receiver's, MA the regions of my bloc, CA those of its bloc. Products with
// 1.5, 1.25 and 1.1 are formed in single precision; whole-number products in 64 bits.
#include <span>
#include <vector>

#include "diplomacy/acceptance.h"
#include "diplomacy/country_scr.h"
#include "diplomacy/marks.h"
#include "diplomacy/planner.h"
#include "diplomacy/relations.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"

using acceptance::Facts;
using acceptance::Num;
using acceptance::single;
using acceptance::times;
using tabula::kNO;
using tabula::kNull;

namespace {

using F = const Facts&;

// Reasons (Offer_Reason_ID) as the receiver reads them.
constexpr int kYouFightMyVassal = 17, kYouFightMyVassals = 18, kYouFightMyAlly = 19, kYouFightMyAllies = 20,
              kOneCommonEnemy = 21, kCommonEnemies = 22, kYouBorderMyEnemy = 27;

// What the rules read beyond the acceptance rules' facts.
Num MA(F f) { return f.c.Me_Regions_Of_Allies; }
Num CA(F f) { return f.c.Dip_C_Regions_Of_Allies; }
Num peace_row(F f) { return f.my.Ctr_Turns_In_Peace_Row_Amt; }
bool no_enemies(F f) { return f.my_enemies() <= 0; }
bool human(F f) { return f.c.Dip_C_Player; }
bool opponent(F f) { return f.c.Dip_C_Is_Opponent; }
// The threshold of a counter: the first for a computer receiver, the second for a human one.
Num least(F f, Num computer, Num player) { return human(f) ? player : computer; }

template <int N>
int reason(F) {
    return N;
}
int vassals_reason(F f) { return f.WV() == 1 ? kYouFightMyVassal : kYouFightMyVassals; }
int allies_reason(F f) { return f.WA() == 1 ? kYouFightMyAlly : kYouFightMyAllies; }
int enemies_reason(F f) { return f.WE() == 1 ? kOneCommonEnemy : kCommonEnemies; }

struct Rule {
    bool (*holds)(F);
    int (*reason)(F);
};

// One group of rules: the kind it places, its gate, its rules in order.
struct Table {
    Offer_Kind kind;
    bool (*gate)(F);
    std::span<const Rule> rules;
};

// --- Breaking treaties.

constexpr Rule kAllianceBr[] = {
    /* 1 */ {[](F f) { return f.i_am_independent() && f.WV() >= 1; }, vassals_reason},
    /* 2 */ {[](F f) { return f.i_have_an_overlord() && f.WO() >= 1; }, reason<kYouFightMyAlly>},
    /* 3 */ {[](F f) { return !f.c_is_my_overlord() && f.WE() < f.WA() && f.WA() >= 2; }, reason<kYouFightMyAllies>},
    /* 4 */ {[](F f) { return no_enemies(f) && opponent(f) && peace_row(f) >= 3; }, reason<0>},
};

constexpr Rule kTradeBr[] = {
    /* 1 */ {[](F f) { return f.i_am_independent() && f.WV() >= 1; }, vassals_reason},
    /* 2 */ {[](F f) { return f.i_have_an_overlord() && f.WO() >= 1; }, reason<kYouFightMyAlly>},
    /* 3 */ {[](F f) { return !f.c_is_my_overlord() && f.WA() >= 3; }, reason<kYouFightMyAllies>},
};

// C fights my ally, and my bloc is not much smaller than C's.
bool my_allys_foe_in_reach(F f) {
    return f.i_am_independent() && no_enemies(f) && !f.c.Dip_C_Is_Ally && f.c.Dip_C_Is_Neighbor_Of_Me_Or_Pass &&
           f.c.Dip_C_IsVassalOf == -1 && f.WA() >= 1 && times(MA(f), 1.5f) >= single(CA(f));
}

constexpr Rule kPactBr[] = {
    /* 1 */ {[](F f) { return opponent(f) && f.Rc() <= 2 * f.R() && peace_row(f) >= 3 && no_enemies(f); }, reason<0>},
    /* 2 */ {[](F f) { return my_allys_foe_in_reach(f) && peace_row(f) >= 6; }, allies_reason},
};

constexpr Rule kPassBr[] = {
    /* 1 */ {[](F f) { return !f.c_is_my_overlord() && f.WA() >= 2; }, reason<kYouFightMyAllies>},
    /* 2 */
    {[](F f) { return !f.c_is_my_overlord() && f.WA() == 1 && !f.c.Dip_C_Is_Neighbor_Of_Enemy; }, reason<kYouFightMyAlly>},
    /* 3 */ {[](F f) { return f.WV() >= 1; }, vassals_reason},
    /* 4 */ {[](F f) { return f.WO() >= 1; }, reason<kYouFightMyAlly>},
};

constexpr Table kBreaks[] = {
    {Offer_Kind::allianceBr, [](F f) { return f.a() >= 2 && f.c.Dip_C_Is_Ally; }, kAllianceBr},
    {Offer_Kind::tradeBr, [](F f) { return f.t() >= 2 && f.c.Dip_C_Is_Trade; }, kTradeBr},
    {Offer_Kind::pactBr, [](F f) { return f.p() >= 1 && f.c.Dip_C_Is_Pact; }, kPactBr},
    {Offer_Kind::passBr, [](F f) { return f.q() >= 1 && f.c.Dip_C_Is_Pass; }, kPassBr},
};

// --- War. The gate's permissions are asked of the planner's own object (see war_allowed).

// My opponent, not larger than twice my size, while I have been at peace for a while.
bool opponent_in_reach(F f) {
    return f.i_am_independent() && opponent(f) && f.Rc() <= 2 * f.R() && no_enemies(f) && !f.c.Dip_C_Is_Pact;
}

constexpr Rule kWar[] = {
    /* 1 */
    {[](F f) {
         return f.my_vassals() >= 1 && !f.c_is_my_vassal() && f.WV() >= 1 && f.Rc() <= 3 * MA(f) && f.my_enemies() <= 2;
     },
     vassals_reason},
    /* 2 */
    {[](F f) { return f.i_have_an_overlord() && f.WO() >= 1 && f.Rc() <= 5 * MA(f) && f.my_enemies() <= 3; },
     reason<kYouFightMyAllies>},
    /* 3 */ {[](F f) { return opponent_in_reach(f) && peace_row(f) >= 3 && f.my_allies() >= 1; }, reason<0>},
    /* 4 */ {[](F f) { return opponent_in_reach(f) && peace_row(f) >= 5; }, reason<0>},
    /* 5 */ {[](F f) { return my_allys_foe_in_reach(f) && peace_row(f) >= 8 && !f.c.Dip_C_Is_Pact; }, allies_reason},
};

// --- Peace, from turn 5, while the war counter allows it (sooner for a vassal).

bool peace_gate(F f) {
    return f.c.Dip_C_Is_Enemy &&
           (f.w() >= least(f, 3, 5) || (f.i_have_an_overlord() && f.w() >= least(f, 1, 2)));
}

// lost_since_war_began() is W - R, W my region count when the war began.
constexpr Rule kPeace[] = {
    /* 1 */ {[](F f) { return f.i_have_an_overlord() && f.WO() == 0; }, reason<0>},
    /* 2 */
    {[](F f) {
         return f.i_am_independent() && f.w() >= 4 && f.lost_since_war_began() >= 5 && f.my_enemies() >= 5 &&
                f.Rc() >= 2 * f.R() && times(MA(f), 1.25f) <= single(CA(f)) && f.WA() <= 2;
     },
     reason<0>},
    /* 3 */
    {[](F f) {
         return f.i_am_independent() && f.w() >= 10 && f.lost_since_war_began() >= 10 &&
                times(f.R(), 1.25f) <= single(f.Rc()) && f.WA() <= 2;
     },
     reason<0>},
    /* 4 */
    {[](F f) {
         return f.i_am_independent() && f.w() >= 15 && f.lost_since_war_began() >= 2 &&
                !f.c.Dip_C_Is_Neighbor_Of_Me_Or_Pass && f.WA() <= 2 && times(f.R(), 1.1f) <= single(f.Rc());
     },
     reason<0>},
};

// --- Offers of treaties.

constexpr Rule kTrade[] = {
    {[](F f) {
         return f.t() >= least(f, 2, 4) && !f.c.Dip_C_Is_Trade && f.c.Dip_C_Is_Neighbor_Of_Me && !opponent(f) &&
                f.WO() == 0 && f.WV() == 0 && f.WA() <= 1;
     },
     reason<0>},
};

constexpr Rule kPact[] = {
    {[](F f) {
         return f.p() >= least(f, 2, 5) && !f.c.Dip_C_Is_Pact && f.c.Dip_C_Is_Neighbor_Of_Me && !opponent(f) &&
                times(f.R(), 1.5f) <= single(f.Rc()) && f.L() == 0;
     },
     reason<0>},
};

constexpr Rule kPass[] = {
    /* 1 */ {[](F f) { return f.c.Dip_C_Is_Neighbor_Of_Enemy && f.L() == 0; }, reason<kYouBorderMyEnemy>},
    /* 2 */ {[](F f) { return f.c.Dip_C_Is_Neighbor_Of_Opponent && f.L() == 0; }, reason<0>},
    /* 3 */ {[](F f) { return f.c.Dip_C_Is_Neighbor_Of_Threat && f.c.Dip_C_Is_Ally && f.L() == 0; }, reason<0>},
};

constexpr Rule kAlliance[] = {
    /* 1 */ {[](F f) { return f.WE() >= 1 && f.WV() == 0 && f.WA() <= 1; }, enemies_reason},
    /* 2 */
    {[](F f) {
         return f.my_allies() <= 2 && f.c.Dip_C_Has_Same_Opponent && f.c.Dip_C_Is_Trade && f.WV() == 0 && f.WA() == 0;
     },
     reason<0>},
    /* 3 */
    {[](F f) {
         return f.my_allies() <= 2 && !opponent(f) && f.c.Dip_C_Has_Same_Threat && f.c.Dip_C_Is_Trade && f.WV() == 0 &&
                f.WA() == 0;
     },
     reason<0>},
};

bool always(F) { return true; }

constexpr Table kOffers[] = {
    {Offer_Kind::trade, always, kTrade},
    {Offer_Kind::pact, always, kPact},
    {Offer_Kind::pass, [](F f) { return f.q() >= least(f, 2, 4) && !f.c.Dip_C_Is_Pass; }, kPass},
    {Offer_Kind::alliance, [](F f) { return f.a() >= least(f, 3, 5) && !f.c.Dip_C_Is_Ally && f.i_am_independent(); },
     kAlliance},
};

// The bundle being composed in the sender's pending arrays for one receiver.
class Bundle {
public:
    Bundle(CountryScr& me, CountryScr& receiver, F facts) : me_(me), receiver_(receiver), f_(facts) {}

    // The table's first rule that holds, under its gate: its reason on the receiver, its item in the
    // first free slot. True when the item was placed (a rule that fires with no free slot loses its
    // item; its reason stays).
    bool place(const Table& t) {
        if (!t.gate(f_)) return false;
        for (const Rule& r : t.rules) {
            if (!r.holds(f_)) continue;
            receiver_.Offer_Reason = r.reason(f_);
            const std::size_t slot = me_.Offers_Strs.find(kNull);
            if (slot >= me_.Offers_Strs.size()) return false;
            me_.Offers_Strs[slot] = offer_kind_text(t.kind);
            return true;
        }
        return false;
    }

private:
    CountryScr& me_;
    CountryScr& receiver_;
    F f_;
};

bool yes(const tabula::StrArray& a, int k) {
    return k >= 0 && static_cast<std::size_t>(k) < a.size() && a[static_cast<std::size_t>(k)] == tabula::kYES;
}

// The countries (with regions, other than me) whose wars and borders the rules weigh: those a war
// against which concerns me (my overlord, vassals, allies and enemies) and my enemies.
struct Dealings {
    std::vector<int> concerned;
    struct Enemy {
        int id;
        const DataClass_Ctr* record;
    };
    std::vector<Enemy> enemies;
};

Dealings dealings_of(const CountryScr& me) {
    Dealings d;
    const DataClass_Ctr& my = *me.MyData;
    const std::size_t n = me.Map_Ctrs_Amt > 0 ? static_cast<std::size_t>(me.Map_Ctrs_Amt) : 0;
    auto living = [&me](int k) {
        const DataClass_Ctr* r = k != me.MyID ? hub_objects::country_data(*me.MainScr, k) : nullptr;
        return r && r->Ctr_Regions_Amt > 0 ? r : nullptr;
    };
    my.Octrs_War.for_each_index_of(tabula::kYES, n, [&](std::size_t i) {
        const int k = static_cast<int>(i);
        if (const DataClass_Ctr* r = living(k)) d.enemies.push_back({k, r});
    });
    for (const Dealings::Enemy& e : d.enemies) d.concerned.push_back(e.id);
    for (const tabula::StrArray* a : {&my.Octrs_Alliance, &my.Octrs_IsMyVassal})
        a->for_each_index_of(tabula::kYES, n, [&](std::size_t i) {
            if (living(static_cast<int>(i))) d.concerned.push_back(static_cast<int>(i));
        });
    if (my.Ctr_IsVassalOf >= 0 && living(my.Ctr_IsVassalOf)) d.concerned.push_back(my.Ctr_IsVassalOf);
    return d;
}

// Whether any rule may fire for C, decided without its counterpart context. Every rule needs one of:
//   - a relation of mine with C: the breaks (alliance, trade, pact, passage), peace (war), alliance
//     rules 2 and 3 (trade);
//   - a border with C: the offers of trade and pact;
//   - C my opponent: war rules 3 and 4;
//   - C at war with my overlord, a vassal, an ally or an enemy of mine (wO, wV, wA, wE): war rules 1,
//     2 and 5, alliance rule 1;
//   - C bordering one of my enemies or my opponent: passage rules 1 and 2 (rule 3 needs an alliance).
// A country with none of these gets nothing, and the context, which would only say so, is skipped:
// most countries of a large map have no dealings with a given one.
bool may_concern(const CountryScr& me, const Dealings& d, int C, const DataClass_Ctr& their) {
    const DataClass_Ctr& my = *me.MyData;
    for (const tabula::StrArray* a : {&my.Octrs_War, &my.Octrs_Alliance, &my.Octrs_Trade, &my.Octrs_Pact, &my.Octrs_Pass,
                                      &my.Octrs_IsMyNeighbor})
        if (yes(*a, C)) return true;
    if (C == my.Ctr_Potential_Opponent || yes(their.Octrs_IsMyNeighbor, my.Ctr_Potential_Opponent)) return true;
    if (their.Ctr_Enemies_Amt > 0)
        for (int k : d.concerned)
            if (k != C && yes(their.Octrs_War, k)) return true;
    for (const Dealings::Enemy& e : d.enemies)
        if (e.id != C && yes(e.record->Octrs_IsMyNeighbor, C)) return true;
    return false;
}

// Steps 1 to 7 for C (see DipOffers_Do_Compose), with my dealings as they stand. marks_clear: my
// region marks are known to be "NO" already (nothing but this composition writes them while a round
// of bundles is sent).
bool compose(CountryScr& me, int C, const Dealings& d, bool marks_clear) {
    if (!me.MyData || !me.MainScr || C == me.MyID) return false;
    GamePlayScr& h = *me.MainScr;
    CountryScr* receiver = C < me.Map_Ctrs_Amt ? hub_objects::country(h, C) : nullptr;
    if (!receiver) return false;

    // 1. A clean bundle: no reason on either side, every slot empty, no region marked.
    me.Offer_Reason = kOfferReasonNone;
    receiver->Offer_Reason = kOfferReasonNone;
    me.Offers_Strs.fill(kNull);
    if (!marks_clear) {
        marks::set_first(me.Offers_A_Regions_Str, me.Map_Regs_Amt, kNO);
        marks::set_first(me.Offers_P_Regions_Str, me.Map_Regs_Amt, kNO);
    }

    // 2. The context; its bundle fields are empty, since the bundle is.
    if (!may_concern(me, d, C, *receiver->MyData)) return false;
    me.Dip_C_Do_Check(C);
    const Facts f{me, *me.MyData, me.MyID, *receiver->MyData};
    const bool at_war = me.Dip_C_Is_Enemy;
    Bundle bundle(me, *receiver, f);
    auto to_send = [&me] { return me.Offers_Strs.size() > 0 && me.Offers_Strs[0] != kNull; };

    // 3. The breaks of treaties, then 4. war, sent at once with the breaks placed before it.
    bool broke = false;
    for (const Table& t : kBreaks) broke = bundle.place(t) || broke;
    const bool war_allowed = me.Country_Do_Check_If_Can_Attack(me.MyID) && me.Country_Do_Check_If_Can_Be_Attacked(C) &&
                             f.w() >= 3 && !at_war;
    if (war_allowed && bundle.place({Offer_Kind::war, always, kWar})) return to_send();
    // 5. A bundle that breaks treaties offers nothing.
    if (broke) return to_send();

    // 6. Peace; at war without it, nothing at all.
    const bool peace_allowed = h.MyData && h.MyData->Game_Turn_Currenting >= 5;
    bool placed = peace_allowed && bundle.place({Offer_Kind::peace, peace_gate, kPeace});
    if (at_war && !placed) return false;

    // 7. The offers of treaties.
    for (const Table& t : kOffers) placed = bundle.place(t) || placed;
    return placed && to_send();
}

}  // namespace

bool planner::may_concern(const CountryScr& me, int C) {
    const DataClass_Ctr* their = me.MyData && me.MainScr ? hub_objects::country_data(*me.MainScr, C) : nullptr;
    return their && may_concern(me, dealings_of(me), C, *their);
}

bool CountryScr::DipOffers_Do_Compose(int C) {
    if (!MyData || !MainScr) return false;
    return compose(*this, C, dealings_of(*this), false);
}

void CountryScr::DipOffers_Do_Deliver(int C, bool refreshed) {
    if (!MainScr || C == MyID) return;
    CountryScr* receiver = hub_objects::country(*MainScr, C);
    if (!receiver) return;
    const std::size_t slots = ChosenOffers_Amt > 0 ? static_cast<std::size_t>(ChosenOffers_Amt) : 0;
    for (std::size_t i = 0; i < slots && i < Offers_Strs.size() && i < receiver->Offers_Strs.size(); ++i)
        receiver->Offers_Strs[i] = Offers_Strs[i];
    for (std::size_t i = 0; i < slots && i < Offers_Ints.size() && i < receiver->Offers_Ints.size(); ++i)
        receiver->Offers_Ints[i] = Offers_Ints[i];
    marks::copy_first(receiver->Offers_A_Regions_Str, Offers_A_Regions_Str, Map_Regs_Amt);
    marks::copy_first(receiver->Offers_P_Regions_Str, Offers_P_Regions_Str, Map_Regs_Amt);
    if (refreshed)
        receiver->DipOffers_Do_Receive_Refreshed(MyID, kNO);
    else
        receiver->DipOffers_Receive(MyID, kNO);
}

namespace {

// What the neighbourhood refresh reads that a received bundle may change between two countries: the
// war between them (the enemy border counts), their enemy and region counts.
struct RefreshInputs {
    explicit RefreshInputs(const DataClass_Ctr& me, const DataClass_Ctr& c, int c_id)
        : war(relations::holds(me, relations::Status::War, c_id)), my_enemies(me.Ctr_Enemies_Amt),
          its_enemies(c.Ctr_Enemies_Amt), my_regions(me.Ctr_Regions_Amt), its_regions(c.Ctr_Regions_Amt) {}
    bool war;
    int my_enemies, its_enemies, my_regions, its_regions;
    friend bool operator==(const RefreshInputs&, const RefreshInputs&) = default;
};

}  // namespace

void CountryScr::DipOffers_Do_Send_Bundles() { send_bundles(false); }

// Every received bundle starts with the neighbourhood refresh. The bundles sent here give or ask no
// region and reach no third country, so a refresh changes nothing unless the previous bundle changed
// the war between its two countries; then, and before the first bundle when the neighbourhood was
// not just refreshed, the receiver refreshes it as usual. My dealings change only with an answered
// bundle, so they are gathered again after each.
void CountryScr::send_bundles(bool refreshed) {
    if (!MyData || !MainScr) return;
    Dealings dealings = dealings_of(*this);
    bool marks_clear = false;
    for (int C = 0; C < Map_Ctrs_Amt; ++C) {
        if (C == MyID) continue;
        const DataClass_Ctr* r = hub_objects::country_data(*MainScr, C);
        if (!r || r->Ctr_Regions_Amt < 1) continue;
        const bool send = compose(*this, C, dealings, marks_clear);
        marks_clear = true;
        if (!send) continue;
        const RefreshInputs before(*MyData, *r, C);
        DipOffers_Do_Deliver(C, refreshed);
        if (MainScr->after_engine_action) MainScr->after_engine_action({"bundle", {}, MyID, C});
        refreshed = RefreshInputs(*MyData, *r, C) == before;
        dealings = dealings_of(*this);
    }
}
