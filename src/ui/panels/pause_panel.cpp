// The pause panel: the game menu of the gameplay scene, and its spectator switch.
#include "platform/ui.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"

using hub_objects::show;

// Shows the pause menu and answers its buttons, either by switching nodes on and off or by handing
// over to another panel's method. Opening calls CH_P_OffAllPanels first, so that closing the
// others cannot undo what is shown after it.
void PanelsHub::PAU_P_DoOpen() {
    GamePlayScr& h = hub();
    h.CH_P_OffAllPanels();
    show(PAU_P_Main, true);
    show(h.Panels_Shadow_BG, true);
    show(h.Panel_Main_UI, false);
}

void PanelsHub::PAU_P_TabOn_Save() { SAV_P_DoOpen("Save"); }
void PanelsHub::PAU_P_TabOn_Load() { SAV_P_DoOpen("Load"); }

void PanelsHub::PAU_P_TabOn_ScreenshotMode() {
    GamePlayScr& h = hub();
    // The back action set up in build_pause_panel reads this flag; without it back would find
    // neither the shadow nor the HUD on and do nothing.
    PAU_P_ScreenshotMode_IsOn = true;
    show(M_UI_FPS_Text_GOB, false);
    show(PAU_P_Main, false);
    show(h.Panels_Shadow_BG, false);
}

void PanelsHub::PAU_P_TabOn_Settings() {
    show(PAU_P_Main, false);
    show(SP_Main, true);
}

void PanelsHub::PAU_P_TabOn_GameNote() {
    GamePlayScr& h = hub();
    show(PAU_P_Main, false);
    h.TNT_P_WhatPanelWasOpenBefore = "Pause";
    h.TNT_P_DoOpen();
}

void PanelsHub::PAU_P_TabOn_AdsNote() {
    show(PAU_P_Main, false);
    hub().INF_P_TabOn_Buttons("Ads_Note");
}

void PanelsHub::PAU_P_TabOn_Menu() { hub().SUR_P_DoAsk("PAU_P_Menu"); }
void PanelsHub::PAU_P_TabOn_Quit() { hub().SUR_P_DoAsk("PAU_P_Exit"); }

void PanelsHub::PAU_P_Left_TabOn_SpectatorMode() {
    GamePlayScr& h = hub();
    if (!h.MyData) return;
    // A reference, so the toggle lands in the game data itself. A value other than kYES switches
    // to kYES.
    tabula::Str& mode = h.MyData->Game_SpectatorMode;
    mode = mode == tabula::kYES ? tabula::kNO : tabula::kYES;
    const bool on = mode == tabula::kYES;
    show(PAU_P_SpectatorMode_Mark, on);
    show(h.M_UI_Button_NextTurn, !on);
    show(h.M_UI_Button_Play, on);
}
