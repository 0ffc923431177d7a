// Worlds for the tests of the computer's diplomacy planner, built on the shared test world
// (fixtures/world.h): a chain of forty regions (map_chain.json, region i bordering i - 1 and i + 1)
// owned in runs, with extra borders where a test needs more neighbours; the world's relations ended
// and the grace countdowns run out, so that every country may go to war and be attacked.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

#include "diplomacy/country_scr.h"
#include "diplomacy/relations.h"
#include "fixtures/world.h"
#include "records/game_play_scr.h"
#include "ui/map_hud/reg_scr.h"

namespace planner_world {

inline std::size_t at(int id) { return static_cast<std::size_t>(id); }

// Owners of map_chain's forty regions: runs of {country, regions} from region 0 on, the regions
// left over all to rest.
inline fixture::World::Layout chain(std::initializer_list<std::pair<int, int>> runs, int rest) {
    std::vector<int> owners;
    for (auto [country, n] : runs) owners.insert(owners.end(), static_cast<std::size_t>(n), country);
    owners.resize(40, rest);
    return fixture::World::Layout("map_chain.json", owners);
}

// Regions a and b border each other as well (as far neighbours, which the neighbourhood counts).
inline void link(fixture::World& w, int a, int b) {
    w.region(a).Far_Neighbors_Ints.push_back(b + 1);
    w.region(b).Far_Neighbors_Ints.push_back(a + 1);
}

// No war, alliance, trade, passage or vassal link left from the shared world's relations, and the
// three grace countdowns at 0.
inline void calm(fixture::World& w) {
    using namespace fixture;
    w.war(kEnemy, kMain, false);
    w.war(kEnemy, kHuman, false);
    w.alliance(kEnemy, kEnemyAlly, false);
    w.alliance(kMain, kAlly, false);
    w.trade(kMain, kTrader, false);
    w.pass(kMain, kTrader, false);
    relations::vassal_end(w.hub(), kMain, kVassal);
    DataClass_Game& g = *w.hub().MyData;
    g.Game_AI_Mark_1 = g.Game_AI_Mark_2 = g.Game_AI_Mark_3 = 0;
}

// My counter of that kind at country c.
inline int& counter(fixture::World& w, int me, relations::Changed kind, int c) {
    return (w.country(me).*relations::counter(kind).entries)[at(c)];
}

// The three targets of a country with their ages.
struct Targets {
    int threat, threat_age, opponent, opponent_age, ally, ally_age;
    friend bool operator==(const Targets&, const Targets&) = default;
    friend std::ostream& operator<<(std::ostream& o, const Targets& t) {
        return o << "threat " << t.threat << "/" << t.threat_age << ", opponent " << t.opponent << "/" << t.opponent_age
                 << ", best ally " << t.ally << "/" << t.ally_age;
    }
};

inline Targets targets_of(const DataClass_Ctr& r) {
    return {r.Ctr_Potential_Threat,   r.Ctr_Potential_Threat_SetTurnsAgo, r.Ctr_Potential_Opponent,
            r.Ctr_Potential_Opponent_SetTurnsAgo, r.Ctr_Potential_BestAlly, r.Ctr_Potential_BestAlly_SetTurnsAgo};
}

inline void hold(DataClass_Ctr& r, const Targets& t) {
    r.Ctr_Potential_Threat = t.threat;
    r.Ctr_Potential_Threat_SetTurnsAgo = t.threat_age;
    r.Ctr_Potential_Opponent = t.opponent;
    r.Ctr_Potential_Opponent_SetTurnsAgo = t.opponent_age;
    r.Ctr_Potential_BestAlly = t.ally;
    r.Ctr_Potential_BestAlly_SetTurnsAgo = t.ally_age;
}

}  // namespace planner_world
