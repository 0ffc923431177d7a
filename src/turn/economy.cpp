// The country's per-turn totals (income and upkeep), the shortage losses, and the squad cap of the
// country actions.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "records/hub_objects.h"
#include "turn/country_action.h"
#include "turn/stock.h"

using tabula::kNull;
using tabula::kYES;

namespace {

bool researched(const tabula::StrArray& line, std::size_t k) { return k < line.size() && line[k] == kYES; }

int entry(const std::vector<int>& table, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < table.size() ? table[static_cast<std::size_t>(i)] : 0;
}

// The troop slots a unit has: the record's, at most the ten of an army.
std::size_t slots_of(const DataClass_Army& a) { return std::min(a.Army_TroopSlots.size(), kRecordTroopSlots); }

// What a squad key names for its upkeep: the type digit (index 10) and the tier digit (index 12) of
// "TroopType_t_i". A key too short to hold them, or with other characters there, names no type.
struct SquadKind {
    int type = 0;
    int tier = -1;
};
SquadKind squad_kind(tabula::Str key) {
    const std::string_view k = key.view();
    auto digit = [&k](std::size_t i) { return i < k.size() && k[i] >= '0' && k[i] <= '9' ? k[i] - '0' : -1; };
    const int type = digit(10), tier = digit(12);
    if (type < 0 || tier < 0) return {};
    return {type, tier};
}

// The running sums of one count, wide enough that no sum or product of the game's numbers overflows.
struct Totals {
    std::int64_t gold = 0, food = 0, recruits = 0, squads = 0;
    std::int64_t troops_gold = 0, troops_food = 0, recruits_gold = 0, recruits_food = 0;
};

// The squads of one unit and their upkeep by type and tier; a squad of another type, or whose key is
// malformed, is counted but costs nothing.
void count_squads(const GamePlayScr& h, const DataClass_Army& a, Totals& t) {
    const std::vector<int>* gold[3] = {&h.Cost_Troops_1_Types_Gold, &h.Cost_Troops_2_Types_Gold, &h.Cost_Troops_3_Types_Gold};
    const std::vector<int>* food[3] = {&h.Cost_Troops_1_Types_Food, &h.Cost_Troops_2_Types_Food, &h.Cost_Troops_3_Types_Food};
    for (std::size_t i = 0; i < slots_of(a); ++i) {
        const tabula::Str key = a.Army_TroopSlots[i];
        if (key == kNull) continue;
        ++t.squads;
        const SquadKind s = squad_kind(key);
        if (s.type < 1 || s.type > 3) continue;
        t.troops_gold += entry(*gold[s.type - 1], s.tier);
        t.troops_food += entry(*food[s.type - 1], s.tier);
    }
}

// An income scaled by the economy factor: the product in single precision, truncated toward zero.
std::int64_t scaled(std::int64_t income, float factor) {
    const float product = static_cast<float>(income) * factor;
    return stock::saturated_float(product);
}

// The units of a country in the order the game walks them: the armies by region id, then the fleets
// by sea id.
template <class Visit>
void for_each_unit(const GamePlayScr& h, int country, Visit visit) {
    for (std::size_t r = 0; r < h.Regs_Scrs.size(); ++r)
        if (RegScr* reg = hub_objects::region(h, static_cast<int>(r));
            reg && reg->MyData->Reg_HasArmy == kYES && reg->Army_Mydata->Army_CurrentOwner == country)
            visit(*reg->Army_Mydata);
    for (std::size_t s = 0; s < h.Seas_Scrs.size(); ++s)
        if (SeaScr* sea = hub_objects::sea(h, static_cast<int>(s));
            sea && sea->MyData->Sea_HasArmy == kYES && sea->Army_Mydata->Army_CurrentOwner == country)
            visit(*sea->Army_Mydata);
}

}  // namespace

void TurnHub::Ctr_Do_CountProfits(int _WhatCountry) {
    GamePlayScr& h = hub();
    CountryScr* c = hub_objects::country(h, _WhatCountry);
    if (!c) return;
    Totals t;
    const DataClass_Ctr& me = *c->MyData;
    if (me.Ctr_Regions_Amt > 0) {
        const bool takes_recruits = me.Ctr_DontReceiveRecruits != kYES;
        // Buildings of its own regions, and the squads of its armies wherever they stand.
        for (std::size_t r = 0; r < h.Regs_Scrs.size(); ++r) {
            const RegScr* reg = hub_objects::region(h, static_cast<int>(r));
            if (!reg) continue;
            const DataClass_Reg& d = *reg->MyData;
            if (d.Reg_CurrentOwner == _WhatCountry) {
                for (std::size_t s = 0; s < d.Reg_Buildings_Profit_Gold.size(); ++s) {
                    t.gold += d.Reg_Buildings_Profit_Gold[s];
                    if (s < d.Reg_Buildings_Profit_Food.size()) t.food += d.Reg_Buildings_Profit_Food[s];
                    if (takes_recruits && s < d.Reg_Buildings_Profit_Recruits.size()) t.recruits += d.Reg_Buildings_Profit_Recruits[s];
                }
            }
            if (d.Reg_HasArmy == kYES && reg->Army_Mydata->Army_CurrentOwner == _WhatCountry) count_squads(h, *reg->Army_Mydata, t);
        }
        for (std::size_t s = 0; s < h.Seas_Scrs.size(); ++s)
            if (const SeaScr* sea = hub_objects::sea(h, static_cast<int>(s));
                sea && sea->MyData->Sea_HasArmy == kYES && sea->Army_Mydata->Army_CurrentOwner == _WhatCountry)
                count_squads(h, *sea->Army_Mydata, t);

        // Trade grows with the partner's size.
        for (std::size_t p = 0; p < me.Octrs_Trade.size() && p < h.Ctrs_Scrs.size(); ++p) {
            if (me.Octrs_Trade[p] != kYES) continue;
            const DataClass_Ctr* partner = hub_objects::country_data(h, static_cast<int>(p));
            if (!partner) continue;
            t.gold += std::int64_t{h.Profit_Trade_Gold} * partner->Ctr_Regions_Amt;
            t.food += std::int64_t{h.Profit_Trade_Food} * partner->Ctr_Regions_Amt;
        }

        // Region technologies: per line the higher level, per region owned.
        const std::int64_t regions = me.Ctr_Regions_Amt;
        auto technology = [&regions](const tabula::StrArray& line, int level_1, int level_2) -> std::int64_t {
            if (researched(line, 1)) return regions * level_2;
            if (researched(line, 0)) return regions * level_1;
            return 0;
        };
        t.gold += technology(me.Ctr_Tech_Region_Line_1, h.Profit_Technologies_1_Gold, h.Profit_Technologies_2_Gold);
        t.food += technology(me.Ctr_Tech_Region_Line_2, h.Profit_Technologies_1_Food, h.Profit_Technologies_2_Food);
        if (takes_recruits)
            t.recruits += technology(me.Ctr_Tech_Region_Line_3, h.Profit_Technologies_1_Recruits, h.Profit_Technologies_2_Recruits);

        // Recruit upkeep from 100 recruits on.
        if (me.Ctr_Recruits >= 100) {
            t.recruits_gold = std::int64_t{me.Ctr_Recruits} * h.Cost_100_Recruits_Gold / 100;
            t.recruits_food = std::int64_t{me.Ctr_Recruits} * h.Cost_100_Recruits_Food / 100;
        }

        // A computer country's income is scaled by its economy factor while the computer plays.
        if (hub_objects::shown(TRN_P_Main) && me.Ctr_Economy != 1.0f && _WhatCountry != TRN_P_TurnInitsiator_ID && me.Ctr_IsPlayer != kYES) {
            t.gold = scaled(stock::saturated(t.gold), me.Ctr_Economy);
            t.food = scaled(stock::saturated(t.food), me.Ctr_Economy);
            t.recruits = scaled(stock::saturated(t.recruits), me.Ctr_Economy);
        }

        // Net of upkeep (recruits have none of their own).
        t.gold -= t.troops_gold + t.recruits_gold;
        t.food -= t.troops_food + t.recruits_food;
    }
    c->MyProfit_Gold = stock::saturated(t.gold);
    c->MyProfit_Food = stock::saturated(t.food);
    c->MyProfit_Recruits = stock::saturated(t.recruits);
    c->MyTroopsSquads_Amt = stock::saturated(t.squads);
    c->MyCosts_Gold_For_Troops = stock::saturated(t.troops_gold);
    c->MyCosts_Food_For_Troops = stock::saturated(t.troops_food);
    c->MyCosts_Gold_For_Recruits = stock::saturated(t.recruits_gold);
    c->MyCosts_Food_For_Recruits = stock::saturated(t.recruits_food);
}

void TurnHub::Ctr_Do_NoRecourcesLooses(int _WhatCountry) {
    GamePlayScr& h = hub();
    CountryScr* c = hub_objects::country(h, _WhatCountry);
    if (!c) return;
    Ctr_Do_CountProfits(_WhatCountry);
    DataClass_Ctr& me = *c->MyData;
    const bool gold_out = me.Ctr_Gold <= 0, food_out = me.Ctr_Food <= 0;
    const bool troops_want_gold = gold_out && c->MyCosts_Gold_For_Troops >= 1;
    const bool troops_want_food = food_out && c->MyCosts_Food_For_Troops >= 1;

    // How many squads go: a fifth of them for one resource out, two fifths for both (at least one).
    const int squads = c->MyTroopsSquads_Amt;
    int n = 0;
    if (troops_want_gold && troops_want_food) {
        n = squads >= 5 ? 2 * (squads / 5) : 1;
    } else if (troops_want_gold || troops_want_food) {
        n = squads >= 5 ? squads / 5 : 1;
    }

    // One pass, armies then fleets: each unit loses at most the first of two squads side by side, and
    // its recruits come back. What is left of n when the units run out is forgotten.
    const std::vector<int>* prices[3] = {&h.Price_Troops_1_Types_Recruits, &h.Price_Troops_2_Types_Recruits,
                                         &h.Price_Troops_3_Types_Recruits};
    if (n >= 1) {
        for_each_unit(h, _WhatCountry, [&](DataClass_Army& a) {
            if (n <= 0) return;
            const std::size_t slots = slots_of(a);
            for (std::size_t j = 0; j + 1 < slots; ++j) {
                if (a.Army_TroopSlots[j] == kNull || a.Army_TroopSlots[j + 1] == kNull) continue;
                // The refund is the recruit price of the squad's type and tier; a key that names none
                // (another type, or not of the form "TroopType_t_i") gets nothing.
                const tabula::Str key = a.Army_TroopSlots[j];
                const SquadKind kind = squad_kind(key);
                if (key.view().size() == 13 && kind.type >= 1 && kind.type <= 3)
                    me.Ctr_Recruits = stock::add(me.Ctr_Recruits, entry(*prices[kind.type - 1], kind.tier));
                a.Army_TroopSlots[j] = kNull;
                --n;
                return;
            }
        });
    }

    // A fifth of the recruits for each resource their upkeep wants.
    if (gold_out && c->MyCosts_Gold_For_Recruits >= 1) me.Ctr_Recruits -= me.Ctr_Recruits / 5;
    if (food_out && c->MyCosts_Food_For_Recruits >= 1) me.Ctr_Recruits -= me.Ctr_Recruits / 5;
}

int TurnHub::AI_Ctr_Do_Check_HowMany_TroopsSquads_CanHave(int _WhatCountry) {
    GamePlayScr& h = hub();
    CountryScr* c = hub_objects::country(h, _WhatCountry);
    if (!c) return 0;
    Ctr_Do_CountProfits(_WhatCountry);
    const DataClass_Ctr& r = *c->MyData;
    int allowance = country_action::region_lines_tier(r) + 1;
    if (r.Ctr_Gold >= 1000) ++allowance;
    const int more = r.Ctr_Regions_Amt * allowance - c->MyTroopsSquads_Amt;
    h.Army_Or_Ship_Troops_HowMany_CanHire_2 = more;
    h.Army_Or_Ship_Troops_HowMany_CanHire = std::max(0, more);
    return h.Army_Or_Ship_Troops_HowMany_CanHire;
}
