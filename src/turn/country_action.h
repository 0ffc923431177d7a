// The frame every country action runs in: the acting country, whether the computer acts, the working
// budget and the paying rule, and the three orders in which the actions walk the map (by exposure, by
// route distance, by region id). The cases themselves are in country_actions.cpp (troops, armies,
// recruits), buildings.cpp, upgrades.cpp and research.cpp; Ctrs_Do_Action picks one by its name.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "records/hub_objects.h"
#include "turn/stock.h"

namespace country_action {

// The exposure groups run from 0 to 10 non-friendly land neighbours; a region with more is in none.
inline constexpr int kMostExposed = 10;
// Distance passes take the distances 1 to 15 of a route map.
inline constexpr int kFarthestDistance = 15;

// One call of a country action.
struct Call {
    GamePlayScr& h;
    int country;
    CountryScr& scr;
    DataClass_Ctr& me;
    bool computer;  // decided once, when the call begins
    int gold;       // the working budget, lowered by every purchase of the call
    int recruits;

    bool at_war() const { return me.Ctr_Enemies_Amt >= 1; }
    // Arcade switch 1 spares a player the charge (never the computer).
    bool exempt() const { return !computer && h.ARC_P_Marks_Bools.size() > 1 && h.ARC_P_Marks_Bools[1]; }
    // The stock and the working budget both cover P gold (and Q recruits, for an item with a recruit
    // price), also when the country is not to be charged.
    bool affordable(int p) const { return me.Ctr_Gold >= p && gold >= p; }
    bool affordable(int p, int q) const { return affordable(p) && me.Ctr_Recruits >= q && recruits >= q; }
    // The purchase: the stock pays unless exempt; the working budget and the country panel's spending
    // fields fall by the price in every case.
    void pay(int p, int q = 0) {
        if (!exempt()) {
            me.Ctr_Gold = stock::add(me.Ctr_Gold, -std::int64_t{p});
            me.Ctr_Recruits = stock::add(me.Ctr_Recruits, -std::int64_t{q});
        }
        spend(p, q);
    }
    // The budget side of a purchase alone.
    void spend(int p, int q = 0) {
        gold = stock::add(gold, -std::int64_t{p});
        recruits = stock::add(recruits, -std::int64_t{q});
        h.CTR_P_Spending_Gold = stock::add(h.CTR_P_Spending_Gold, -std::int64_t{p});
        h.CTR_P_Spending_Recruits = stock::add(h.CTR_P_Spending_Recruits, -std::int64_t{q});
    }
};

inline int region_count(const GamePlayScr& h) { return static_cast<int>(h.Regs_Scrs.size()); }
inline int sea_count(const GamePlayScr& h) { return static_cast<int>(h.Seas_Scrs.size()); }

// Entry i of a per-region array (0 past its end).
inline int at(const std::vector<int>& values, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < values.size() ? values[static_cast<std::size_t>(i)] : 0;
}

// The region's record, or null.
inline DataClass_Reg* reg(const GamePlayScr& h, int r) {
    RegScr* o = hub_objects::region(h, r);
    return o ? o->MyData.get() : nullptr;
}
inline bool owned_by(const GamePlayScr& h, int r, int country) {
    const DataClass_Reg* d = reg(h, r);
    return d && d->Reg_CurrentOwner == country;
}
// The army standing in region r, or null.
inline DataClass_Army* army_in(const GamePlayScr& h, int r) {
    RegScr* o = hub_objects::region(h, r);
    return o && o->MyData->Reg_HasArmy == tabula::kYES ? o->Army_Mydata.get() : nullptr;
}
inline DataClass_Army* army_of(const GamePlayScr& h, int r, int country) {
    DataClass_Army* a = army_in(h, r);
    return a && a->Army_CurrentOwner == country ? a : nullptr;
}
inline DataClass_Army* fleet_of(const GamePlayScr& h, int s, int country) {
    SeaScr* o = hub_objects::sea(h, s);
    return o && o->MyData->Sea_HasArmy == tabula::kYES && o->Army_Mydata->Army_CurrentOwner == country ? o->Army_Mydata.get()
                                                                                                      : nullptr;
}
inline bool coastal(const GamePlayScr& h, int r) {
    const RegScr* o = hub_objects::region(h, r);
    return o && !o->Sea_Neighbors_Ints.empty();
}

// How far the country has come in the first two region lines: 2 with index 1 of both researched,
// else 1 with index 0 of both, else 0. The squad and recruit allowances per region grow with it.
inline int region_lines_tier(const DataClass_Ctr& c) {
    auto both = [&c](std::size_t i) {
        const tabula::StrArray &a = c.Ctr_Tech_Region_Line_1, &b = c.Ctr_Tech_Region_Line_2;
        return i < a.size() && i < b.size() && a[i] == tabula::kYES && b[i] == tabula::kYES;
    };
    return both(1) ? 2 : both(0) ? 1 : 0;
}

// An exposure pass: the regions grouped by their number of non-friendly land neighbours as the
// country counts them, most exposed first (10 down to 0) or least exposed first (0 up to 10), in id
// order within a group. visit(r) answers whether the pass goes on.
// The counts are taken once, before the first group: no action visited changes an owner or the
// country's pacts, alliances and vassals, which are all the count reads.
template <class Visit>
void exposure_pass(const GamePlayScr& h, int country, bool most_exposed_first, Visit&& visit) {
    const int regions = region_count(h);
    std::vector<int> order;  // region ids grouped by their count, in the pass's order, id order within
    order.reserve(static_cast<std::size_t>(regions));
    std::array<int, kMostExposed + 2> starts{};
    std::vector<int> counts(static_cast<std::size_t>(regions));
    for (int r = 0; r < regions; ++r) {
        const int k = h.Reg_Do_Check_HowMany_NonFriend_Regions_Has(r, country);
        counts[static_cast<std::size_t>(r)] = k;
        if (k >= 0 && k <= kMostExposed) ++starts[static_cast<std::size_t>((most_exposed_first ? kMostExposed - k : k) + 1)];
    }
    for (std::size_t g = 1; g < starts.size(); ++g) starts[g] += starts[g - 1];
    order.resize(static_cast<std::size_t>(starts.back()));
    for (int r = 0; r < regions; ++r) {
        const int k = counts[static_cast<std::size_t>(r)];
        if (k < 0 || k > kMostExposed) continue;
        order[static_cast<std::size_t>(starts[static_cast<std::size_t>(most_exposed_first ? kMostExposed - k : k)]++)] = r;
    }
    for (int r : order)
        if (!visit(r)) return;
}

// A distance pass over one route map: the regions at distance 1, then 2, ... then 15, in id order
// within a distance. visit(r) answers whether the pass goes on.
template <class Visit>
void distance_pass(const GamePlayScr& h, const std::vector<int>& distances, Visit&& visit) {
    for (int d = 1; d <= kFarthestDistance; ++d)
        for (int r = 0; r < region_count(h); ++r)
            if (at(distances, r) == d && !visit(r)) return;
}

// The cases, by the file that holds them.
void hire_troops(Call& call);
void disband_troops(Call& call);
void hire_armies(Call& call);
void disband_armies(Call& call);
void disband_recruits(Call& call);
void ai_buildings(Call& call);
void build_gold(Call& call);
void build_food(Call& call);
void build_recruits(Call& call);
void upgrade_garrisons(Call& call);
void upgrade_barracks(Call& call);
void upgrade_walls(Call& call);
void upgrade_ports(Call& call);
void upgrade_regions(Call& call);
void research(Call& call);

}  // namespace country_action
