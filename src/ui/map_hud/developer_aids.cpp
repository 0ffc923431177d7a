// Small operations for trying a game out in progress. No control of the game reaches them: with the
// environment setting TABULA_DEV_AIDS set (to anything but empty or "0"), keys 1 to 6 typed while no
// text field has the focus run them, in the order they are declared.
#include <cstdlib>
#include <string>

#include "diplomacy/country_scr.h"
#include "military/troops.h"
#include "platform/events.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "records/game_play_scr.h"
#include "records/gameplay_scene.h"
#include "records/hub_objects.h"
#include "ui/map_hud/map_hud_build.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

namespace {

// Logs the line before moving it into the console list, since its content can't be relied on after
// the move.
void say(GamePlayScr& h, std::string line) {
    tabula::log_info(line);
    h.aaa_Console.push_back(std::move(line));
}

// An id outside the list, including -1, gives an empty name.
std::string name_of(const GamePlayScr& h, int id) {
    return id >= 0 && static_cast<std::size_t>(id) < h.Ctrs_Names.size() ? h.Ctrs_Names[static_cast<std::size_t>(id)].str() : std::string();
}

// Without game data the id passed is -1; callers check the result for null.
const DataClass_Ctr* player(const GamePlayScr& h) { return hub_objects::country_data(h, h.MyData ? h.MyData->Game_Player_Currenting : -1); }

}  // namespace

// Sets the points to 1 rather than adding one, so an army with 3 left drops to 1. It acts on the
// last selected place if that is a region or sea, and tests the army flag before touching
// Army_Mydata.
void MapHudHub::aaa_AddMovePoint() {
    GamePlayScr& h = hub();
    const tabula::Str place = kinds::place_of(WhatWasSelectedLast);
    if (place == kinds::kRegion) {
        if (RegScr* r = hub_objects::region(h, WhatWasSelected_ID); r && r->MyData->Reg_HasArmy == tabula::kYES) r->Army_Mydata->Army_MovePoints = 1;
    } else if (place == kinds::kSea) {
        if (SeaScr* s = hub_objects::sea(h, WhatWasSelected_ID); s && s->MyData->Sea_HasArmy == tabula::kYES) s->Army_Mydata->Army_MovePoints = 1;
    }
}

// Goes through the same handler for buttons 0 to 3, one after the other.
void MapHudHub::aaa_Ark_On() {
    for (int k = 0; k < 4; ++k) hub().ARC_P_TabOn_Buttons(k);
}

void MapHudHub::aaa_Do_Annul_ads() {
    if (hub().prefs) hub().prefs->set_int("ADS_Viewings", 0);
}

void MapHudHub::aaa_Do_ShowPlayerbESTwORSTcOUNTRIES() {
    GamePlayScr& h = hub();
    // Emptied even when there is no player country, so old lines never pass for a new answer.
    aaa_Console.clear();
    const DataClass_Ctr* c = player(h);
    if (!c) return;
    // An id of -1 means that no such country is set, and its line is left out.
    if (c->Ctr_Potential_Threat != -1) say(h, "Threat is: " + name_of(h, c->Ctr_Potential_Threat));
    if (c->Ctr_Potential_Opponent != -1) say(h, "Opponent is: " + name_of(h, c->Ctr_Potential_Opponent));
    if (c->Ctr_Potential_BestAlly != -1) say(h, "Best ally is: " + name_of(h, c->Ctr_Potential_BestAlly));
}

void MapHudHub::aaa_Do_ShowPlayerNEIGHBORS() {
    GamePlayScr& h = hub();
    // The refresh comes before the player's record is fetched and read, so the list shows the
    // neighbours as they are now.
    h.Ctrs_Do_Refresh_Neighbors();
    const DataClass_Ctr* c = player(h);
    if (!c) return;
    std::string message = "Neighbors are:";
    // Bounded by both lists, as their lengths may differ. All names go into one message, one per
    // line, and so make a single console entry.
    for (std::size_t id = 0; id < h.Ctrs_Scrs.size() && id < c->Octrs_IsMyNeighbor.size(); ++id)
        if (c->Octrs_IsMyNeighbor[id] == tabula::kYES) message += "\n" + name_of(h, static_cast<int>(id));
    say(h, message);
}

// Reaches far beyond the ads counter: stored values such as the Save_Slot_GameMap_ entries, which
// the confirmation dialog reads, go as well.
void MapHudHub::aaa_Do_AnnulKeys() {
    if (hub().prefs) hub().prefs->delete_all();
}

// Only the exact text "0" switches the aids off; "00" or "no" counts as on.
bool developer_aids_on() {
    const char* v = std::getenv("TABULA_DEV_AIDS");
    return v && *v && std::string(v) != "0";
}

// The setting is read once, while the scene is built; later changes have no effect. The handler
// keeps references to the hub and the scene, so both must live as long as it can be called.
void bind_developer_aids(GameplaySceneBuild& b) {
    if (!developer_aids_on()) return;
    GamePlayScr& h = b.hub;
    tabula::Scene& scene = b.scene;
    scene.on_update([&h, &scene](float) {
        if (scene.events().focused()) return;
        for (const tabula::Typing& t : scene.input().typing) {
            // Entries that carry a named key are passed over; only typed text is read. Each
            // character counts, so "12" typed within one frame runs the first aid and then the
            // second.
            if (t.key != tabula::Key::None) continue;
            for (char ch : t.text) {
                switch (ch) {
                    case '1': h.aaa_AddMovePoint(); break;
                    case '2': h.aaa_Ark_On(); break;
                    case '3': h.aaa_Do_Annul_ads(); break;
                    case '4': h.aaa_Do_ShowPlayerbESTwORSTcOUNTRIES(); break;
                    case '5': h.aaa_Do_ShowPlayerNEIGHBORS(); break;
                    case '6': h.aaa_Do_AnnulKeys(); break;
                    default: break;
                }
            }
        }
    });
}
