// Buildings: the slot steps that keep the yields, the four region queries of the slots, the
// computer's "AI_Buildings" and the player's three mass builds.
#include "turn/buildings.h"

#include <algorithm>
#include <array>
#include <string>

#include "military/troops.h"
#include "records/hub_objects.h"
#include "turn/country_action.h"

using tabula::kNO;
using tabula::kNull;
using tabula::kYES;
using tabula::Str;

namespace buildings {
namespace {

const std::array<std::array<Str, 2>, 3>& keys() {
    static const std::array<std::array<Str, 2>, 3> k = [] {
        std::array<std::array<Str, 2>, 3> made;
        for (int t = 1; t <= 3; ++t)
            for (int l = 0; l <= 1; ++l) made[t - 1][l] = Str("BuildingType_" + std::to_string(t) + "_" + std::to_string(l));
        return made;
    }();
    return k;
}

bool valid(int type, int level) { return type >= kGold && type <= kRecruits && (level == 0 || level == 1); }

// A type's price array and its three yield arrays.
struct Tables {
    const std::vector<int>* price;
    const std::vector<int>* gold;
    const std::vector<int>* food;
    const std::vector<int>* recruits;
};
Tables tables(const GamePlayScr& h, int type) {
    switch (type) {
        case kGold:
            return {&h.Price_Buildings_1_Types, &h.Profit_Buildings_1_Types_Gold, &h.Profit_Buildings_1_Types_Food,
                    &h.Profit_Buildings_1_Types_Recruits};
        case kFood:
            return {&h.Price_Buildings_2_Types, &h.Profit_Buildings_2_Types_Gold, &h.Profit_Buildings_2_Types_Food,
                    &h.Profit_Buildings_2_Types_Recruits};
        default:
            return {&h.Price_Buildings_3_Types, &h.Profit_Buildings_3_Types_Gold, &h.Profit_Buildings_3_Types_Food,
                    &h.Profit_Buildings_3_Types_Recruits};
    }
}

// The slot's three yields moved by sign times the table yields of type and level.
void add_yields(const GamePlayScr& h, DataClass_Reg& r, int slot, int type, int level, int sign) {
    const Tables t = tables(h, type);
    auto add = [&](std::vector<int>& yields, const std::vector<int>& table) {
        if (slot >= 0 && static_cast<std::size_t>(slot) < yields.size())
            yields[static_cast<std::size_t>(slot)] =
                stock::add(yields[static_cast<std::size_t>(slot)], std::int64_t{sign} * country_action::at(table, level));
    };
    add(r.Reg_Buildings_Profit_Gold, *t.gold);
    add(r.Reg_Buildings_Profit_Food, *t.food);
    add(r.Reg_Buildings_Profit_Recruits, *t.recruits);
}

// The region's record and whether the slot exists in it.
DataClass_Reg* slot_of(const GamePlayScr& h, int region, int slot) {
    DataClass_Reg* r = country_action::reg(h, region);
    return r && slot >= 0 && static_cast<std::size_t>(slot) < r->Reg_Buildings.size() ? r : nullptr;
}

}  // namespace

Str key(int type, int level) { return valid(type, level) ? keys()[type - 1][level] : Str(); }

Building in_slot(Str slot_text) {
    for (int t = kGold; t <= kRecruits; ++t)
        for (int l = 0; l <= 1; ++l)
            if (slot_text == keys()[t - 1][l]) return {t, l};
    return {};
}

int type_of_word(Str word) {
    if (word == "Gold") return kGold;
    if (word == "Food") return kFood;
    if (word == "Recruits") return kRecruits;
    return 0;
}

Str word_of_type(int type) {
    static const Str words[] = {kNull, "Gold", "Food", "Recruits"};
    return type >= kGold && type <= kRecruits ? words[type] : kNull;
}

int price(const GamePlayScr& h, int type, int level) { return valid(type, level) ? country_action::at(*tables(h, type).price, level) : 0; }

void write(GamePlayScr& h, int region, int slot, int type, int level) {
    DataClass_Reg* r = slot_of(h, region, slot);
    // Only into an empty slot: a building written over another would keep the other's yields.
    if (!r || !valid(type, level) || r->Reg_Buildings[static_cast<std::size_t>(slot)] != kNull) return;
    r->Reg_Buildings[static_cast<std::size_t>(slot)] = key(type, level);
    add_yields(h, *r, slot, type, level, +1);
}

void remove(GamePlayScr& h, int region, int slot) {
    DataClass_Reg* r = slot_of(h, region, slot);
    if (!r) return;
    const Building b = in_slot(r->Reg_Buildings[static_cast<std::size_t>(slot)]);
    if (b.type == 0) return;
    r->Reg_Buildings[static_cast<std::size_t>(slot)] = kNull;
    add_yields(h, *r, slot, b.type, b.level, -1);
}

void upgrade(GamePlayScr& h, int region, int slot) {
    DataClass_Reg* r = slot_of(h, region, slot);
    if (!r) return;
    const Building b = in_slot(r->Reg_Buildings[static_cast<std::size_t>(slot)]);
    if (b.type == 0 || b.level != 0) return;
    add_yields(h, *r, slot, b.type, 0, -1);
    r->Reg_Buildings[static_cast<std::size_t>(slot)] = key(b.type, 1);
    add_yields(h, *r, slot, b.type, 1, +1);
}

}  // namespace buildings

// --- The region queries.

namespace {

// The slots the loops walk: the four of the record (fewer if the record holds fewer).
int slot_count(const DataClass_Reg& r) { return static_cast<int>(std::min<std::size_t>(buildings::kSlots, r.Reg_Buildings.size())); }
Str slot_text(const DataClass_Reg& r, int s) { return r.Reg_Buildings[static_cast<std::size_t>(s)]; }

}  // namespace

Str TurnHub::Reg_Do_Check_If_HasFreeBuildingSlot(int _Reg_ID) const {
    const DataClass_Reg* r = country_action::reg(hub(), _Reg_ID);
    if (!r) return kNO;
    const int usable = r->Reg_Region_Lvl == 2 ? 4 : r->Reg_Region_Lvl == 1 ? 3 : 0;
    for (int s = 0; s < usable && s < slot_count(*r); ++s)
        if (slot_text(*r, s) == kNull) return kYES;
    return kNO;
}

int TurnHub::Reg_Do_Get_ID_Of_FreeBuildingSlot(int _Reg_ID) const {
    const DataClass_Reg* r = country_action::reg(hub(), _Reg_ID);
    if (!r) return -1;
    for (int s = 0; s < slot_count(*r); ++s) {
        const bool usable = r->Reg_Region_Lvl == 2 || (r->Reg_Region_Lvl == 1 && s != 3);
        if (usable && slot_text(*r, s) == kNull) return s;
    }
    return -1;
}

int TurnHub::Reg_Do_Get_ID_Of_TakenBuildingSlot(int _Reg_ID, Str _WhatBuildingType) const {
    const DataClass_Reg* r = country_action::reg(hub(), _Reg_ID);
    const int type = buildings::type_of_word(_WhatBuildingType);
    if (!r || type == 0) return -1;
    for (int s = 0; s < slot_count(*r); ++s)
        if (buildings::in_slot(slot_text(*r, s)).type == type) return s;
    return -1;
}

Str TurnHub::Reg_Do_Recommend_WhatBuilding_Build_Or_Destroy(int _Reg_ID, Str _WhatMode) {
    GamePlayScr& h = hub();
    const DataClass_Reg* r = country_action::reg(h, _Reg_ID);
    if (!r) return kNull;
    // Every slot counts, whatever the region level.
    int n[4] = {};
    for (int s = 0; s < slot_count(*r); ++s) ++n[buildings::in_slot(slot_text(*r, s)).type];
    const int g = n[buildings::kGold], f = n[buildings::kFood], c = n[buildings::kRecruits];
    const int level = r->Reg_Region_Lvl;

    if (_WhatMode == "Build") {
        int t = g == 0 ? buildings::kGold : f == 0 ? buildings::kFood : c == 0 ? buildings::kRecruits : 0;
        // The fourth building of a level-2 region: gold three times in five, food twice, never recruits.
        if (level == 2 && g + f + c == 3) t = h.Int_Do_Return_Random(0, 100) >= 40 ? buildings::kGold : buildings::kFood;
        return buildings::word_of_type(t);
    }
    if (_WhatMode == "Destroy") {
        // A level-1 region keeps one building of each type; a level-2 region one recruit building and
        // two each of gold and food.
        const int most = level == 2 ? 3 : level == 1 ? 2 : 0;
        if (most == 0) return kNull;
        if (c >= 2) return buildings::word_of_type(buildings::kRecruits);
        if (f >= most) return buildings::word_of_type(buildings::kFood);
        if (g >= most) return buildings::word_of_type(buildings::kGold);
    }
    return kNull;
}

// --- The actions.

namespace country_action {
namespace {

using Group = bool (*)(Call&, int);
// The groups of a phase's passes, in order.
struct Passes {
    std::array<Group, 3> groups;
    int count;
    const Group* begin() const { return groups.data(); }
    const Group* end() const { return groups.data() + count; }
};

bool any_region(Call&, int) { return true; }
bool rear_region(Call& c, int r) { return c.h.Reg_Do_Check_If_RouteDistance_EqualsOrOver_Int(r, 2) == kYES; }
bool unreached_region(Call& c, int r) {
    return at(c.h.Regs_Route_Distance, r) == 0 && (!coastal(c.h, r) || at(c.h.Regs_PortLess_Route_Distance, r) == 0);
}
bool unthreatened_region(Call& c, int r) {
    return !c.h.Reg_Or_Army_Or_Ship_Do_Check_If_Is_UnderThreat_Of_Attack(kinds::kRegion, r, c.country);
}

// One pass in region id order over the country's regions of a group.
template <class Visit>
void pass_over(Call& c, Group group, Visit&& visit) {
    for (int r = 0; r < region_count(c.h); ++r)
        if (DataClass_Reg* d = reg(c.h, r); d && d->Reg_CurrentOwner == c.country && group(c, r)) visit(r, *d);
}

// The level of a new building of the type: 1 when its price is affordable, else 0 when that price
// is, else none (-1).
int level_for(const Call& c, int type) {
    if (c.affordable(buildings::price(c.h, type, 1))) return 1;
    if (c.affordable(buildings::price(c.h, type, 0))) return 0;
    return -1;
}

}  // namespace

void ai_buildings(Call& c) {
    GamePlayScr& h = c.h;
    // "AI_Buildings" pays from the stock and its budget, and leaves the country panel's fields alone.
    auto pay = [&c](int p) {
        c.me.Ctr_Gold = stock::add(c.me.Ctr_Gold, -std::int64_t{p});
        c.gold = stock::add(c.gold, -std::int64_t{p});
    };

    // The surplus, twice: a second pass can take a second building from the same region.
    for (int round = 0; round < 2; ++round)
        pass_over(c, any_region, [&](int r, DataClass_Reg&) {
            const Str surplus = h.Reg_Do_Recommend_WhatBuilding_Build_Or_Destroy(r, "Destroy");
            if (const int s = h.Reg_Do_Get_ID_Of_TakenBuildingSlot(r, surplus); s >= 0) buildings::remove(h, r, s);
        });

    auto upgrades = [&](int r, DataClass_Reg& d) {
        for (int t = buildings::kGold; t <= buildings::kRecruits; ++t)
            for (int s = 0; s < slot_count(d); ++s)
                if (slot_text(d, s) == buildings::key(t, 0) && c.affordable(buildings::price(h, t, 1))) {
                    buildings::upgrade(h, r, s);
                    pay(buildings::price(h, t, 1));
                }
    };
    const Passes upgrade_passes = c.at_war() ? Passes{{rear_region, unthreatened_region}, 2} : Passes{{any_region}, 1};
    for (Group g : upgrade_passes) pass_over(c, g, upgrades);

    auto new_building = [&](int r, DataClass_Reg&) {
        if (h.Reg_Do_Check_If_HasFreeBuildingSlot(r) != kYES) return;
        const int s = h.Reg_Do_Get_ID_Of_FreeBuildingSlot(r);
        const int t = buildings::type_of_word(h.Reg_Do_Recommend_WhatBuilding_Build_Or_Destroy(r, "Build"));
        if (t == 0) return;
        const int level = level_for(c, t);
        if (level < 0) return;
        buildings::write(h, r, s, t, level);
        pay(buildings::price(h, t, level));
    };
    const Passes build_passes =
        c.at_war() ? Passes{{rear_region, unreached_region, unthreatened_region}, 3} : Passes{{unreached_region}, 1};
    for (Group g : build_passes) pass_over(c, g, new_building);
}

namespace {

// The player's mass build of one type: the level-0 buildings of the type upgraded, then one new
// building of it in every region that has none and a free usable slot, at war only in regions behind
// the front or not under threat.
void mass_build(Call& c, int type) {
    GamePlayScr& h = c.h;
    const Passes passes = c.at_war() ? Passes{{rear_region, unthreatened_region}, 2} : Passes{{any_region}, 1};
    // Slot 3 from region level 2 upward.
    auto usable = [](const DataClass_Reg& d, int s) { return s < 3 || d.Reg_Region_Lvl >= 2; };
    const Str level_0 = buildings::key(type, 0), level_1 = buildings::key(type, 1);

    for (Group g : passes)
        pass_over(c, g, [&](int r, DataClass_Reg& d) {
            for (int s = 0; s < slot_count(d); ++s)
                if (usable(d, s) && slot_text(d, s) == level_0 && c.affordable(buildings::price(h, type, 1))) {
                    buildings::upgrade(h, r, s);
                    c.pay(buildings::price(h, type, 1));
                }
        });

    for (Group g : passes)
        pass_over(c, g, [&](int r, DataClass_Reg& d) {
            int free = -1;
            for (int s = 0; s < slot_count(d); ++s) {
                const Str text = slot_text(d, s);
                if (text == level_0 || text == level_1) return;
                if (free < 0 && usable(d, s) && text == kNull) free = s;
            }
            if (free < 0) return;
            const int level = level_for(c, type);
            if (level < 0) return;
            buildings::write(h, r, free, type, level);
            c.pay(buildings::price(h, type, level));
        });
}

}  // namespace

void build_gold(Call& c) { mass_build(c, buildings::kGold); }
void build_food(Call& c) { mass_build(c, buildings::kFood); }
void build_recruits(Call& c) { mass_build(c, buildings::kRecruits); }

}  // namespace country_action
