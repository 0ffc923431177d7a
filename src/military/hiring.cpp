// Squad hiring and disbanding by template, and the trial hire with its undo.
#include <algorithm>
#include <array>

#include "military/places.h"
#include "platform/str_array.h"

using tabula::kNull;
using tabula::kYES;
using tabula::Str;

namespace {

using hub_objects::shown;

// The troop keys by their place in kTroopKeys.
enum Key { T10, T11, T12, T20, T21, T30, T31 };
constexpr int kTypeOf[7] = {1, 1, 1, 2, 2, 3, 3};
constexpr int kTierOf[7] = {0, 1, 2, 0, 1, 0, 1};

// Target squads of troop types 1, 2 and 3 of a composition template ("523" for anything unknown).
struct Targets {
    int of[4];  // by type, 1..3
    int support() const { return of[2] + of[3]; }
};

Targets targets_of(Str order_type) {
    if (order_type == "532") return {{0, 5, 3, 2}};
    if (order_type == "622") return {{0, 6, 2, 2}};
    if (order_type == "631") return {{0, 6, 3, 1}};
    if (order_type == "712") return {{0, 7, 1, 2}};
    return {{0, 5, 2, 3}};
}

int entry(const std::vector<int>& table, int k) {
    return k >= 0 && static_cast<std::size_t>(k) < table.size() ? table[static_cast<std::size_t>(k)] : 0;
}

// The gold and recruit price of a squad of each key, from the age's balance tables.
struct Prices {
    int gold[7];
    int recruits[7];
    explicit Prices(const GamePlayScr& h) {
        const std::vector<int>* by_gold[4] = {nullptr, &h.Price_Troops_1_Types_Gold, &h.Price_Troops_2_Types_Gold,
                                              &h.Price_Troops_3_Types_Gold};
        const std::vector<int>* by_recruits[4] = {nullptr, &h.Price_Troops_1_Types_Recruits, &h.Price_Troops_2_Types_Recruits,
                                                  &h.Price_Troops_3_Types_Recruits};
        for (int k = 0; k < 7; ++k) {
            gold[k] = entry(*by_gold[kTypeOf[k]], kTierOf[k]);
            recruits[k] = entry(*by_recruits[kTypeOf[k]], kTierOf[k]);
        }
    }
};

std::size_t slot_count(const DataClass_Army& a) { return std::min(kRecordTroopSlots, a.Army_TroopSlots.size()); }

void set_rank(DataClass_Army& a, std::size_t i, int rank) {
    if (i < a.Army_TroopRangs.size()) a.Army_TroopRangs[i] = rank;
}

// One call's working state: the budgets, the copies of the stock, the army's counts and the barrack
// level. Spending takes from the budgets and the copies; releasing or disbanding a squad gives its
// recruit price back to the recruit copy only.
class Recruiting {
public:
    Recruiting(const GamePlayScr& h, const DataClass_Ctr& country, DataClass_Army& army, int gold_funds, int recruit_funds)
        : prices_(h), army_(army), gold_budget(gold_funds), recruit_budget(recruit_funds), gold(country.Ctr_Gold),
          food(country.Ctr_Food), recruits(country.Ctr_Recruits) {
        recount();
    }

    void recount() {
        std::fill(std::begin(count), std::end(count), 0);
        n = 0;
        for (std::size_t i = 0; i < slot_count(army_); ++i) {
            const TroopKey key = troop_key(army_.Army_TroopSlots[i]);
            if (!key.squad()) continue;
            ++count[key.type];
            ++n;
        }
        e = static_cast<int>(slot_count(army_)) - n;
    }

    int price_gold(int k) const { return prices_.gold[k]; }
    int price_recruits(int k) const { return prices_.recruits[k]; }
    bool affordable(int k) const {
        const int g = price_gold(k), r = price_recruits(k);
        return gold_budget >= g && gold >= g && recruit_budget >= r && recruits >= r;
    }
    void spend(int k) {
        gold_budget -= price_gold(k);
        gold -= price_gold(k);
        recruit_budget -= price_recruits(k);
        recruits -= price_recruits(k);
    }
    // The largest i of 1..10 whose i squads of key the budgets cover (0 when none).
    int budgets_cover(int k) const {
        for (int i = 10; i >= 1; --i)
            if (i * price_gold(k) <= gold_budget && i * price_recruits(k) <= recruit_budget) return i;
        return 0;
    }

    int key_at(std::size_t i) const { return troop_key(army_.Army_TroopSlots[i]).order; }
    // The first slot holding key k, or -1.
    int first(int k) const {
        for (std::size_t i = 0; i < slot_count(army_); ++i)
            if (key_at(i) == k) return static_cast<int>(i);
        return -1;
    }
    // Empties a slot holding a squad, refunding its recruit price.
    void remove(std::size_t i) {
        const int k = key_at(i);
        army_.Army_TroopSlots[i] = kNull;
        set_rank(army_, i, 0);
        recruits += price_recruits(k);
        --count[kTypeOf[k]];
        --n;
        ++e;
    }
    void put(std::size_t i, int k) {
        army_.Army_TroopSlots[i] = kTroopKeys[static_cast<std::size_t>(k)];
        set_rank(army_, i, 0);
        spend(k);
        ++count[kTypeOf[k]];
        ++n;
        --e;
    }
    // Rewrites up to limit squads of key from into key to, in slot order, each paid in full; the
    // number rewritten.
    int upgrade(int from, int to, int limit) {
        int done = 0;
        for (std::size_t i = 0; i < slot_count(army_) && done < limit; ++i) {
            if (key_at(i) != from || !affordable(to)) continue;
            army_.Army_TroopSlots[i] = kTroopKeys[static_cast<std::size_t>(to)];
            set_rank(army_, i, 0);
            spend(to);
            ++done;
        }
        return done;
    }

    Prices prices_;
    DataClass_Army& army_;
    int gold_budget, recruit_budget;
    int gold, food, recruits;
    int count[4] = {};  // squads by type, 1..3
    int n = 0;          // squads
    int e = 0;          // empty slots
};

// The computer's preparation of a hire: the barrack raised when the budgets, after paying for it,
// still more than cover squads that need the new level; the army sorted; then squads above the
// template released while the budgets could buy others in their place.
void prepare_computer_hire(GamePlayScr& h, Recruiting& w, DataClass_Reg& region, int region_id, const Targets& t) {
    int& barrack = region.Reg_Barrack_Lvl;
    if (barrack == 1 || barrack == 2) {
        const int price = entry(h.Price_Up_Barrack_Lvls, barrack + 1);
        const int g = w.gold_budget - price;
        const int r = w.recruit_budget;
        auto leaves = [&](std::initializer_list<int> keys) {
            int gold = g, recruits = r;
            for (int k : keys) {
                gold -= w.price_gold(k);
                recruits -= w.price_recruits(k);
            }
            return gold >= 1 && recruits >= 1;
        };
        const bool raise = barrack == 1 ? leaves({T12, T12, T12}) || leaves({T12, T21}) || leaves({T12, T30})
                                        : leaves({T31, T12, T12});
        if (raise) {
            ++barrack;
            // Paid from the working copy, which is what is written back.
            w.gold_budget -= price;
            w.gold -= price;
        }
    }

    h.TroopSlots_DoRefreshTroopsOrder_InArmy(region_id, kinds::kArmy);

    int a1 = w.budgets_cover(T10);
    int a2 = std::max(barrack >= 2 ? w.budgets_cover(T30) : 0, w.budgets_cover(T20));
    auto release = [&](int key, int type, int& affordable) {
        for (std::size_t i = 0; i < slot_count(w.army_); ++i) {
            if (w.n < 2 || affordable < 1 || w.count[type] <= t.of[type]) return;
            if (w.key_at(i) != key) continue;
            w.remove(i);
            ++h.Army_Or_Ship_Troops_HowMany_CanHire;
            --affordable;
        }
    };
    if (a1 >= 1 && w.count[3] >= 1) {
        release(T30, 3, a1);
        release(T31, 3, a1);
    }
    if (a1 >= 1 && w.count[2] >= 1) {
        release(T20, 2, a1);
        release(T21, 2, a1);
    }
    if (a2 >= 1 && w.count[1] >= 1) {
        release(T10, 1, a2);
        release(T11, 1, a2);
        release(T12, 1, a2);
    }
}

// The fill: at most ten passes, each putting the first affordable key of the list into the first
// empty slot; support only while the infantry outnumbers it. Then the tier upgrades.
void fill_and_upgrade(GamePlayScr& h, Recruiting& w, int barrack, const Targets& t) {
    if (w.e >= 1 && h.Army_Or_Ship_Troops_HowMany_CanHire >= 1) {
        for (int pass = 0; pass < 10; ++pass) {
            const int s = w.count[2] + w.count[3];
            const bool outnumbered = w.count[1] > s && s < t.support();
            const bool want3 = outnumbered && w.count[3] < t.of[3];
            const bool want2 = outnumbered && w.count[2] < t.of[2];
            std::array<int, 7> list{};
            std::size_t listed = 0;
            if (want3) {
                if (barrack == 3) list[listed++] = T31;
                if (barrack >= 2) list[listed++] = T30;
            }
            if (want2) {
                if (barrack >= 2) list[listed++] = T21;
                list[listed++] = T20;
            }
            if (barrack >= 2) list[listed++] = T12;
            list[listed++] = T11;
            list[listed++] = T10;

            const int slot = w.first(-1);
            if (slot < 0) break;
            const auto chosen = std::find_if(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(listed),
                                             [&w](int k) { return w.affordable(k); });
            // Nothing affordable now is nothing affordable later: the budgets only shrink.
            if (chosen == list.begin() + static_cast<std::ptrdiff_t>(listed)) break;
            w.put(static_cast<std::size_t>(slot), *chosen);
            --h.Army_Or_Ship_Troops_HowMany_CanHire;
        }
    }

    if (barrack == 3) w.upgrade(T30, T31, 3);
    if (barrack >= 2) w.upgrade(T20, T21, 2);
    int infantry = 5;
    if (barrack >= 2) infantry -= w.upgrade(T11, T12, infantry);
    if (barrack >= 2) infantry -= w.upgrade(T10, T12, infantry);
    w.upgrade(T10, T11, infantry);
}

// The disband: while the country is over its cap, one squad at a time, support first while it
// outnumbers the infantry; never the last squad.
void disband(GamePlayScr& h, Recruiting& w, int region_id) {
    h.TroopSlots_DoRefreshTroopsOrder_InArmy(region_id, kinds::kArmy);
    w.recount();
    int s = w.count[2] + w.count[3];
    const int rounds = w.n;
    for (int round = 0; round < rounds; ++round) {
        if (w.n < 2 || h.Army_Or_Ship_Troops_HowMany_CanHire_2 >= 0) break;
        int slot = -1;
        if (s > w.count[1]) {
            if (w.count[2] >= 1) {
                slot = w.first(T20);
                if (slot < 0) slot = w.first(T21);
            }
            if (slot < 0 && w.count[3] >= 1) {
                slot = w.first(T30);
                if (slot < 0) slot = w.first(T31);
            }
        } else if (w.count[1] >= 1) {
            for (int k : {T10, T11, T12})
                if (slot < 0) slot = w.first(k);
        }
        if (slot < 0) continue;
        if (kTypeOf[w.key_at(static_cast<std::size_t>(slot))] != 1) --s;
        w.remove(static_cast<std::size_t>(slot));
        ++h.Army_Or_Ship_Troops_HowMany_CanHire_2;
    }
}

}  // namespace

void MilitaryHub::Army_Or_Ship_Troops_Do_Hire_Or_Disband(int _WhatCountry, Str _WhatType, int _What_ID, Str _WhatMode,
                                                         int _Funds_Gold, int _Funds_Recruits) {
    GamePlayScr& h = hub();
    Army_Or_Ship_Troops_Funds_Gold_Afterwards = _Funds_Gold;
    Army_Or_Ship_Troops_Funds_Recruits_Afterwards = _Funds_Recruits;
    DataClass_Ctr* country = hub_objects::country_data(h, _WhatCountry);
    if (!country) return;

    h.Ctr_Do_CountProfits(_WhatCountry);
    const bool computer = country->Ctr_IsPlayer != kYES && shown(h.TRN_P_Main);
    RegScr* r = _WhatType == kinds::kArmy ? hub_objects::region(h, _What_ID) : nullptr;
    // Ships neither hire nor disband squads here, and neither does a region that does not exist.
    if (!r) return;
    DataClass_Army& army = *r->Army_Mydata;
    DataClass_Reg& region = *r->MyData;
    Recruiting w(h, *country, army, _Funds_Gold, _Funds_Recruits);
    const Targets targets = targets_of(shown(h.TRN_P_Main) ? army.Army_TroopsOrderType : Str());

    // The snapshot an undo restores.
    for (std::size_t i = 0; i < kRecordTroopSlots && i < Army_Or_Ship_Troops_Slots_AtStart.size(); ++i)
        Army_Or_Ship_Troops_Slots_AtStart[i] = i < army.Army_TroopSlots.size() ? army.Army_TroopSlots[i] : kNull;
    for (std::size_t i = 0; i < kRecordTroopSlots && i < Army_Or_Ship_Troops_Rangs_AtStart.size(); ++i)
        Army_Or_Ship_Troops_Rangs_AtStart[i] = i < army.Army_TroopRangs.size() ? army.Army_TroopRangs[i] : 0;
    Army_Or_Ship_Troops_BarrackLevel_AtStart = region.Reg_Barrack_Lvl;
    Army_Or_Ship_Troops_Funds_Gold_AtStart = _Funds_Gold;
    Army_Or_Ship_Troops_Funds_Recruits_AtStart = _Funds_Recruits;
    Army_Or_Ship_Troops_Country_AtStart = _WhatCountry;
    Army_Or_Ship_Troops_Region_AtStart = _What_ID;
    Army_Or_Ship_Troops_Stock_Gold_AtStart = country->Ctr_Gold;
    Army_Or_Ship_Troops_Stock_Recruits_AtStart = country->Ctr_Recruits;

    if (_WhatMode == "Hire") {
        if (computer) prepare_computer_hire(h, w, region, _What_ID, targets);
        fill_and_upgrade(h, w, region.Reg_Barrack_Lvl, targets);
    } else if (_WhatMode == "Disband") {
        disband(h, w, _What_ID);
    }

    // A player's stock stays as it was under arcade switch 1, though its copies limited the hire.
    const bool free = !computer && h.ARC_P_Marks_Bools.size() > 1 && h.ARC_P_Marks_Bools[1];
    if (!free) {
        country->Ctr_Gold = w.gold;
        country->Ctr_Food = w.food;
        country->Ctr_Recruits = w.recruits;
    }
    Army_Or_Ship_Troops_Funds_Gold_Afterwards = w.gold_budget;
    Army_Or_Ship_Troops_Funds_Recruits_Afterwards = w.recruit_budget;
}

bool MilitaryHub::Army_Or_Ship_Troops_Do_TrialHire(int _WhatCountry, int _Reg_ID) {
    GamePlayScr& h = hub();
    const DataClass_Ctr* country = hub_objects::country_data(h, _WhatCountry);
    if (!country || !hub_objects::region(h, _Reg_ID) || h.Reg_Do_Check_If_InnedArmyCanHireTroops(_Reg_ID) != kYES) return false;
    Army_Or_Ship_Troops_Do_Hire_Or_Disband(_WhatCountry, kinds::kArmy, _Reg_ID, "Hire", country->Ctr_Gold, country->Ctr_Recruits);
    return true;
}

void MilitaryHub::Army_Or_Ship_Troops_Do_UndoTrialHire() {
    GamePlayScr& h = hub();
    RegScr* r = hub_objects::region(h, Army_Or_Ship_Troops_Region_AtStart);
    DataClass_Ctr* country = hub_objects::country_data(h, Army_Or_Ship_Troops_Country_AtStart);
    if (!r || !country) return;
    DataClass_Army& army = *r->Army_Mydata;
    for (std::size_t i = 0; i < slot_count(army) && i < Army_Or_Ship_Troops_Slots_AtStart.size(); ++i)
        army.Army_TroopSlots[i] = Army_Or_Ship_Troops_Slots_AtStart[i];
    for (std::size_t i = 0; i < army.Army_TroopRangs.size() && i < kRecordTroopSlots && i < Army_Or_Ship_Troops_Rangs_AtStart.size(); ++i)
        army.Army_TroopRangs[i] = Army_Or_Ship_Troops_Rangs_AtStart[i];
    r->MyData->Reg_Barrack_Lvl = Army_Or_Ship_Troops_BarrackLevel_AtStart;
    country->Ctr_Gold = Army_Or_Ship_Troops_Stock_Gold_AtStart;
    country->Ctr_Recruits = Army_Or_Ship_Troops_Stock_Recruits_AtStart;
}
