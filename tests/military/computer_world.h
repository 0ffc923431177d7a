// Helpers of the tests of the computer's units on the shared test world: a route map written by hand,
// where a unit stands, and the slot sets the cases fight with.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fixtures/world.h"
#include "military/troop_keys.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

namespace computer_world {

using fixture::Slots;
using fixture::World;

// Ten infantry squads of the highest tier: 2,000 points, more than anything the cases defend with.
inline const Slots kStrong(10, troop_keys::T12);
// Ten squads of rank 3 that no army of rank-0 squads beats: infantry 5 x 260, type-2 damage 2 x 203,
// type-3 damage 3 x 274, 2,528 in all. Against its support an attacker's composition advantage takes
// at most 25 % of its infantry (eight type-3 squads), which leaves 2,203, and ten rank-0 squads make
// 2,000 at most.
inline const Slots kFortress = {troop_keys::T12, troop_keys::T12, troop_keys::T12, troop_keys::T12, troop_keys::T12,
                                troop_keys::T21, troop_keys::T21, troop_keys::T31, troop_keys::T31, troop_keys::T31};
inline const std::vector<int> kFortressRanks(10, 3);

// A region or a sea; an id of -1 names none.
struct Where {
    bool at_sea = false;
    int id = -1;
};
inline Where land(int id) { return {false, id}; }
inline Where sea(int id) { return {true, id}; }

struct At {
    int id;
    int distance;
};

// The route map of the last build as the cases need it: its mode, and the distances of the named
// regions and seas; every other entry 0 (not reached).
inline void route(World& w, const char* mode, std::vector<At> regions, std::vector<At> seas = {}) {
    GamePlayScr& h = w.hub();
    h._WhatWasBuiltLastRouteFor_HS = mode;
    for (std::vector<int>* map : {&h.Regs_Route_Distance, &h.Seas_Route_Distance}) map->assign(h.Regs_Scrs.size(), 0);
    for (const At& r : regions) h.Regs_Route_Distance.at(static_cast<std::size_t>(r.id)) = r.distance;
    for (const At& s : seas) h.Seas_Route_Distance.at(static_cast<std::size_t>(s.id)) = s.distance;
}

inline bool stands(World& w, bool at_sea, int id) {
    return (at_sea ? w.sea(id).MyData->Sea_HasArmy : w.reg(id).Reg_HasArmy) == tabula::kYES;
}
inline DataClass_Army& unit_at(World& w, bool at_sea, int id) { return at_sea ? w.fleet_at(id) : w.army_at(id); }

// The owner of the unit standing there, -1 when none stands there.
inline int owner_at(World& w, bool at_sea, int id) { return stands(w, at_sea, id) ? unit_at(w, at_sea, id).Army_CurrentOwner : -1; }

inline int squads_of(const DataClass_Army& a) {
    int n = 0;
    for (tabula::Str s : a.Army_TroopSlots) n += s != tabula::kNull;
    return n;
}

}  // namespace computer_world
