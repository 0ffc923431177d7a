// The fixture world of the move tests with kMain's turn, and the steps of a move as the map hands
// them over.
#pragma once

#include <map>
#include <string>

#include "fixtures/world.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

namespace movetest {

inline bool on(const tabula::Node* n) { return n && n->active(); }
inline bool on(const tabula::Image* i) { return i && i->node()->active(); }

// The mark a region or sea carries: "Move", "Seal", "Attack", "Swap", "Talk", or "" for none.
inline std::string mark(const GamePlayScr& h, const tabula::WorldSprite* point) {
    if (!point || !point->node()->active()) return "";
    const std::pair<tabula::Sprite, const char*> names[] = {{h.G_RegSea_Moving_Move, "Move"},
                                                            {h.G_RegSea_Moving_Seal, "Seal"},
                                                            {h.G_RegSea_Moving_Attack, "Attack"},
                                                            {h.G_RegSea_Moving_Swap, "Swap"},
                                                            {h.G_RegSea_Moving_Talk, "Talk"}};
    for (const auto& [sprite, name] : names)
        if (point->sprite == sprite) return name;
    return "?";
}

// A world in kMain's turn (its units are moved as a player would move them).
struct MoveWorld {
    explicit MoveWorld(const char* age = "2021") : w(fixture::World::Options{age}), h(w.hub()) { w.human_turn(fixture::kMain); }
    // The army of region id (or the ship of sea id) selected through its tab and set moving.
    void start(const char* kind, int id) {
        w.select(kind, id);
        if (std::string(kind) == "Army") h.CH_P_TabOn_Army_Switch();
        else h.CH_P_TabOn_Ship_Switch();
        h.CH_P_TabOn_Army_Move();
    }
    // A tap on a region or a sea as the map input hands it over.
    void tap_region(int id) { w.region(id).Reg_TabOn_Region(); }
    void tap_sea(int id) {
        h.WhatWasSelected_ID_Previous = h.WhatWasSelected_ID;
        h.WhatWasSelected_ID = id;
        h.CH_P_TabOn_Sea_Switch();
    }
    fixture::World w;
    GamePlayScr& h;
};

}  // namespace movetest
