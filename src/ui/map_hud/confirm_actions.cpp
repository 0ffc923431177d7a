// The confirmation task and the game's table of confirmation actions.
#include "ui/map_hud/confirm_actions.h"

#include "platform/app.h"
#include "platform/ui.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "ui/map_hud/region_upgrades.h"

using hub_objects::show;

namespace {

// The turn passes: the region panel closed, the current player's unanswered messages dropped with
// their lines of the events list, and the turn report opened.
void complete_turn(GamePlayScr& h) {
    h.CH_P_OffAllPanels();
    if (DataClass_Ctr* p = h.MyData ? hub_objects::country_data(h, h.MyData->Game_Player_Currenting) : nullptr) {
        for (std::size_t i = 0; i < p->Eve_Issue_1.size(); ++i) {
            if (p->Eve_Issue_1[i] == tabula::kNull) continue;
            p->Eve_Issue_1[i] = tabula::kNull;
            if (i < h.EVL_P_GOB.size()) show(h.EVL_P_GOB[i], false);
        }
    }
    h.EVL_Events_Amount = 0;
    show(h.EVL_P_ButtonsTitle, false);
    h.TRN_P_Do_Open();
}

// Back to the menu scene behind the loading panel, from the panel that asked.
void to_menu(GamePlayScr& h, tabula::Node* asking_panel) {
    show(h.LOA_P_Main, true);
    show(asking_panel, false);
    h.LOA_P_DoStart(0);
}

void pause_to_menu(GamePlayScr& h) { to_menu(h, h.PAU_P_Main); }
void end_of_game_to_menu(GamePlayScr& h) { to_menu(h, h.GVD_P_Main); }

void quit(GamePlayScr& h) {
    if (h.app) h.app->quit();
}

void cancel_research(GamePlayScr& h) { h.TCK_P_Do_CancelResearch_Yes(); }

}  // namespace

std::vector<ConfirmAction> confirm_actions() {
    return {
        {"CompleteTurn", complete_turn},
        {"PAU_P_Menu", pause_to_menu},
        {"GVD_P_Menu", end_of_game_to_menu},
        {"PAU_P_Exit", quit},
        {"TCK_Cancel_Research", cancel_research},
        {"CH_P_Upgrade_Region_Lvl", upgrade_region_level},
        {"CH_P_Upgrade_Barrack_Lvl", upgrade_barrack_level},
        {"CH_P_Upgrade_Garrison_Lvl", upgrade_garrison_level},
        {"CH_P_Upgrade_Wall_Lvl", upgrade_wall_level},
        {"CH_P_Upgrade_Port_Lvl", upgrade_port_level},
        {"CH_P_Region_Vassalise", vassalise_from_region_panel},
        {"ATK_P_Region_Vassalise", vassalise_after_battle},
    };
}

tabula::Task MapHudHub::SUR_P_TabOn_Yes_ie() {
    GamePlayScr& h = hub();
    show(h.Panel_Main_UI, true);
    show(h.Panels_Shadow_BG, false);
    show(SUR_P_Main, false);

    ConfirmAction row;
    for (const ConfirmAction& a : SUR_P_Actions)
        if (a.key == SUR_P_WhatIssue.view()) {
            row = a;
            break;
        }
    if (row.act) row.act(h);
    if (row.steps) co_await row.steps(h);

    // Over an open hire or build panel the dimmed background comes back.
    auto open = [](const tabula::Node* o) { return o && o->active_in_tree(); };
    if (open(CH_P_HireTroops) || open(CH_P_BuildBuildings)) {
        show(h.Panel_Main_UI, false);
        show(h.Panels_Shadow_BG, true);
    }
}
