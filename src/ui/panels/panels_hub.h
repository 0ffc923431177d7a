// Fields of the hub that belong to the country, technology and game-menu panels: the corner buttons,
// the country panel, the news tab, the technology tree, the pause panel with its display settings,
// the save slots, the settings, the loading panel, the end-of-game dialog, arcade mode and the advert
// bonuses.
#pragma once

#include <vector>

#include "platform/str.h"
#include "platform/str_array.h"
#include "platform/tasks.h"
#include "platform/vec.h"
#include "records/hub_part.h"

namespace tabula {
class GameObject;
class Image;
class Outline;
}  // namespace tabula

struct PanelsHub : HubPart<PanelsHub> {
    using Images = std::vector<tabula::Image*>;
    using Outlines = std::vector<tabula::Outline*>;
    using Colors = std::vector<tabula::Color>;

    // --- Country panel, with its country card's relation lists (one flag circle per country id).
    tabula::GameObject* CTR_P_Main = nullptr;
    int CTR_P_SelectedCountryID = 0;
    int CTR_P_Spending_Gold = 0;
    int CTR_P_Spending_Recruits = 0;
    int CTR_P_CT_LAP_Selected_C_ID = 0;
    tabula::TaskHandle CTR_P_TaskHandle;
    tabula::GameObject* CTR_P_CT_List_Vassals_Contect = nullptr;
    Images CTR_P_CT_List_Vassals_Circles;
    Images CTR_P_CT_List_Vassals_Flags;
    Outlines CTR_P_CT_List_Vassals_Outlines;
    tabula::GameObject* CTR_P_CT_List_Allies_Contect = nullptr;
    Images CTR_P_CT_List_Allies_Circles;
    Images CTR_P_CT_List_Allies_Flags;
    Outlines CTR_P_CT_List_Allies_Outlines;
    tabula::GameObject* CTR_P_CT_List_Trades_Contect = nullptr;
    Images CTR_P_CT_List_Trades_Circles;
    Images CTR_P_CT_List_Trades_Flags;
    Outlines CTR_P_CT_List_Trades_Outlines;
    tabula::GameObject* CTR_P_CT_List_Wars_Contect = nullptr;
    Images CTR_P_CT_List_Wars_Circles;
    Images CTR_P_CT_List_Wars_Flags;
    Outlines CTR_P_CT_List_Wars_Outlines;

    // --- News tab.
    tabula::TaskHandle NWS_P_TaskHandle;

    // --- Technology tree: per line one entry per button (the button images are the scene's; the
    // preparation sizes the blocked flags and research turns to them).
    tabula::GameObject* TCK_P_Main = nullptr;
    tabula::Str TCK_P_SelectedTech_Str;
    tabula::Str TCK_P_SelectedTech_Previous_Str;
    int TCK_P_SelectedTech_Turns = 0;
    int TCK_P_TButt_Army_Main_Turns = 0;
    int TCK_P_TButt_Region_Main_Turns = 0;
    Images TCK_P_TButts_Army_1_Line_Images;
    tabula::StrArray TCK_P_TButts_Army_1_Line_IsBlocked;
    std::vector<int> TCK_P_TButts_Army_1_Line_Turns;
    Images TCK_P_TButts_Army_2_Line_Images;
    tabula::StrArray TCK_P_TButts_Army_2_Line_IsBlocked;
    std::vector<int> TCK_P_TButts_Army_2_Line_Turns;
    Images TCK_P_TButts_Army_3_Line_Images;
    tabula::StrArray TCK_P_TButts_Army_3_Line_IsBlocked;
    std::vector<int> TCK_P_TButts_Army_3_Line_Turns;
    Images TCK_P_TButts_Region_1_Line_Images;
    tabula::StrArray TCK_P_TButts_Region_1_Line_IsBlocked;
    std::vector<int> TCK_P_TButts_Region_1_Line_Turns;
    Images TCK_P_TButts_Region_2_Line_Images;
    tabula::StrArray TCK_P_TButts_Region_2_Line_IsBlocked;
    std::vector<int> TCK_P_TButts_Region_2_Line_Turns;
    Images TCK_P_TButts_Region_3_Line_Images;
    tabula::StrArray TCK_P_TButts_Region_3_Line_IsBlocked;
    std::vector<int> TCK_P_TButts_Region_3_Line_Turns;
    Images TCK_P_TButts_Region_4_Line_Images;
    tabula::StrArray TCK_P_TButts_Region_4_Line_IsBlocked;
    std::vector<int> TCK_P_TButts_Region_4_Line_Turns;
    tabula::TaskHandle TCK_P_TaskHandle;

    // --- Pause panel and display settings.
    bool PAU_P_ScreenshotMode_IsOn = false;
    int PAU_P_Sea_WhatSet = 0;
    int PAU_P_Landscape_WhatSet = 0;
    int PAU_P_GridColor_WhatSet = 0;
    int PAU_P_RegionsType_WhatSet = 0;
    int PAU_P_RegionsAlpha_WhatSet = 0;
    int PAU_P_ButtonsColor_WhatSet = 0;
    tabula::Str PAU_P_Cities_Cities_IsSet;
    tabula::Str PAU_P_Cities_Flags_IsSet;
    tabula::Str PAU_P_Cities_Armies_IsSet;
    tabula::Str PAU_P_Interface_MiniHUD_IsSet;
    tabula::Str PAU_P_Interface_ShowFPS_IsSet;
    tabula::Vec3 PAU_P_Flags_Default_Position;
    Colors PAU_P_ButtonsColor_Colors_ColoredBg;
    Colors PAU_P_ButtonsColor_Colors_MarkBg;
    Colors PAU_P_ButtonsColor_Colors_Preoverviews;
    Colors PAU_P_ButtonsColor_Colors_BGs;
    Colors PAU_P_ButtonsColor_Colors_Outs;
    Colors PAU_P_ButtonsColor_Colors_Icons;
    Colors PAU_P_ButtonsColor_Colors_Texts;
    Colors PAU_P_ButtonsColor_Colors_C_Outs;
    Colors PAU_P_ButtonsColor_Colors_C_Icons;
    Colors PAU_P_ButtonsColor_Colors_C_IconsOuts;
    Colors PAU_P_RegionsAlpha_Colors;

    // --- Save slots, settings, end of game.
    tabula::Str SAV_P_WhatMode;
    tabula::Str SP_LanguageSet;
    tabula::Str SP_Sounds_OnOff;
    tabula::Str SP_Music_OnOff;
    tabula::Str SP_Confirm_TurnComplete_OnOff;
    tabula::Str SP_Confirm_ArmyHire_OnOff;
    tabula::Str SP_Confirm_ArmyDisband_OnOff;
    tabula::Str SP_Confirm_TroopDisband_OnOff;
    tabula::Str SP_Confirm_BuildingDestroy_OnOff;
    tabula::Str SP_Confirm_RegionUpgrade_OnOff;
    tabula::Str SP_Other_Autosave_OnOff;
    tabula::Str SP_Other_SliderCloseUp_OnOff;
    tabula::Str GVD_P_WhatIssue;

    // --- Arcade mode: one switch per mark icon.
    tabula::GameObject* ARC_P_Main = nullptr;
    tabula::Str ARC_P_WhereWasOpenedFrom;
    std::vector<bool> ARC_P_Marks_Bools;
    int ARC_P_ADDI_PlayFor_ID = 0;
    Images ARC_P_Marks_Icons;

    // --- Advert bonuses.
    int ADS_P_WatchedForThisSession = 0;
    int ADS_P_SelectedBonus = 0;
    int ADS_P_SelectedBonus_Previous = 0;
    int ADS_P_LastGotVievings = 0;
    int ADS_P_LastGotVievings_Previous = 0;
    int ADS_P_LastGotVievings_PrePrevious = 0;
    tabula::Str ADS_P_LogStatus;
    tabula::TaskHandle ADS_P_TaskHandle;
};
