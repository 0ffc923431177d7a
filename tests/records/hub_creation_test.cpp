// The hub as it is created, before the scene sets anything: every array empty but the two trial-hire
// snapshots, every other field 0, false, null or an unset text.
#include <gtest/gtest.h>

#include "records/game_play_scr.h"

using tabula::kNO;
using tabula::kYES;

TEST(HubCreation, EveryGroupStartsAtTheZeroOfItsType) {
    GamePlayScr h;
    // Scene links, start flags and environment.
    EXPECT_EQ(h.aaa_scr, nullptr);
    EXPECT_FALSE(h.Start_IsAllowed);
    EXPECT_FALSE(h.PrepareScene);
    EXPECT_EQ(h.PrepareScene_ID, 0);
    EXPECT_TRUE(h.Game_GameVersion.is_unset());
    EXPECT_EQ(h.Game_RegionsForWin, 0);
    EXPECT_FALSE(h.Tutorial_IsOn);
    EXPECT_EQ(h.Cam, nullptr);
    EXPECT_EQ(h._LanguageScr, nullptr);
    EXPECT_EQ(h.Panel_Corner, nullptr);
    // Game record and object arrays.
    EXPECT_EQ(h.MyData, nullptr);
    EXPECT_TRUE(h.Ctrs_Scrs.empty());
    EXPECT_TRUE(h.Regs_Scrs.empty());
    EXPECT_TRUE(h.Seas_Scrs.empty());
    EXPECT_TRUE(h.Ctrs_IsAlive.empty());
    EXPECT_TRUE(h.Ctrs_UniformColors.empty());
    // Selection.
    EXPECT_TRUE(h.WhatWasSelectedLast.is_unset());
    EXPECT_EQ(h.WhatWasSelected_ID, 0);
    EXPECT_FALSE(h.ArmyMoving);
    EXPECT_EQ(h.SelectedCountry_diplomacy, 0);
    // Turn state: before the first turn report.
    EXPECT_EQ(h.TRN_P_WaitSeconds_long, 0.0f);
    EXPECT_FALSE(h.TRN_P_StopAtTheEnd);
    EXPECT_EQ(h.TRN_P_TurnInitsiator_ID, 0);
    EXPECT_TRUE(h.TRN_P_AutoPlayCountriesCopies.empty());
    EXPECT_EQ(h.TRN_P_Main, nullptr);
    EXPECT_FALSE(h.TRN_P_TaskHandle.running());
    // Route distance maps.
    EXPECT_TRUE(h.Regs_Route_Distance.empty());
    EXPECT_TRUE(h.Seas_Route_Distance.empty());
    EXPECT_TRUE(h._WhatWasBuiltLastRouteFor_HS == "Null") << "no build has run";
    // Balance tables.
    EXPECT_TRUE(h.Profit_Buildings_1_Types_Gold.empty());
    EXPECT_TRUE(h.Price_Up_Region_Lvls.empty());
    EXPECT_EQ(h.Price_Army_Gold, 0);
    EXPECT_EQ(h.Cost_100_Recruits_Food, 0);
    // Computer-country and trial-hire scratch: the snapshots hold ten entries from the start.
    ASSERT_EQ(h.Army_Or_Ship_Troops_Slots_AtStart.size(), 10u);
    for (tabula::Str s : h.Army_Or_Ship_Troops_Slots_AtStart) EXPECT_TRUE(s.is_unset());
    EXPECT_EQ(h.Army_Or_Ship_Troops_Rangs_AtStart, std::vector<int>(10, 0));
    EXPECT_EQ(h.ActiveArmy_Reserved, nullptr);
    EXPECT_TRUE(h.Ctr_Suitable_Tecknology_Str.is_unset());
    EXPECT_EQ(h.AI_Ctr_HowMany_Armies_CanHave, 0);
    // Battle scratch.
    EXPECT_TRUE(h.Battle_Attacker_Slots_Types.empty());
    EXPECT_TRUE(h.Battle_Defender_Slots_Rangs.empty());
    EXPECT_FALSE(h.Battle_AI_CanAttack);
    EXPECT_TRUE(h.Battle_BattleResult.is_unset());
    // Looks: no colour, no rank picture array at all, no layer, no sound, no template.
    EXPECT_EQ(h.Col_Empty.a, 0.0f);
    EXPECT_EQ(h.Col_Resource_Gold.r + h.Col_Resource_Gold.g + h.Col_Resource_Gold.b, 0.0f);
    EXPECT_FALSE(h.G_Troops_Rangs_icons.has_value());
    EXPECT_TRUE(h.G_Troops_Rang_1_ico.none());
    EXPECT_EQ(h.MAP_Sea, nullptr);
    EXPECT_EQ(h.MAP_Size_Circle_Standard, (tabula::Vec2{0, 0}));
    EXPECT_TRUE(h.AUD_AllSounds.empty());
    EXPECT_EQ(h.PRF_ListCountry, nullptr);
    // Panels: working state at its zero, yes-no texts neither "YES" nor "NO".
    EXPECT_TRUE(h.M_UI_WRM_Text == nullptr);
    EXPECT_TRUE(h.SUR_P_WhatIssue.is_unset());
    EXPECT_EQ(h.ATK_P_AttackedRegion, 0);
    EXPECT_TRUE(h.VSL_P_Butts_Butts_CountryID.empty());
    EXPECT_EQ(h.YTR_P_CountryID, 0);
    EXPECT_TRUE(h.EVL_Offers_Amount.empty());
    EXPECT_FALSE(h.DVE_P_Reject_Button_IsOn);
    EXPECT_TRUE(h.DIO_P_ChosenOffers_Str.empty());
    EXPECT_TRUE(h.DIO_P_MAP_MapRegions_A_IsMarked.empty());
    EXPECT_EQ(h.MAP_P_SelectedCountry, 0);
    EXPECT_EQ(h.CTR_P_Spending_Gold, 0);
    EXPECT_TRUE(h.TCK_P_TButts_Region_4_Line_Turns.empty());
    EXPECT_EQ(h.PAU_P_Flags_Default_Position, (tabula::Vec3{0, 0, 0}));
    EXPECT_TRUE(h.PAU_P_RegionsAlpha_Colors.empty());
    EXPECT_TRUE(h.ARC_P_Marks_Bools.empty());
    EXPECT_TRUE(h.ADS_P_LogStatus.is_unset());
    for (tabula::Str yes_no : {h.SP_Sounds_OnOff, h.SP_Confirm_TurnComplete_OnOff, h.SP_Other_SliderCloseUp_OnOff,
                               h.PAU_P_Cities_Flags_IsSet, h.PAU_P_Interface_ShowFPS_IsSet}) {
        EXPECT_FALSE(yes_no == kYES);
        EXPECT_FALSE(yes_no == kNO);
    }
}

TEST(HubCreation, PreparingAHubWithoutSceneValuesSizesEveryListToZero) {
    GamePlayScr h;
    h.ManualStart();
    EXPECT_TRUE(h.Ctrs_IsAlive.empty());
    EXPECT_TRUE(h.Ctrs_Names.empty());
    EXPECT_TRUE(h.TRN_P_AutoPlayCountriesCopies.empty());
    EXPECT_TRUE(h.Regs_Route_Distance.empty());
    EXPECT_TRUE(h.Seas_Route_Enemy_ID.empty());
    EXPECT_TRUE(h.DIL_P_Country_BG.empty());
    EXPECT_TRUE(h.CTR_P_CT_List_Wars_Outlines.empty());
    EXPECT_TRUE(h.DIO_P_ChosenOffers_A_Regions_Str.empty());
    EXPECT_TRUE(h.ARC_P_Marks_Bools.empty());
    EXPECT_TRUE(h.Battle_Attacker_Slots_Types.empty());
    EXPECT_TRUE(h.TCK_P_TButts_Army_1_Line_Turns.empty());
    // The balance tables have fixed lengths; the status text is set.
    EXPECT_EQ(h.Profit_Buildings_3_Types_Recruits.size(), 12u);
    EXPECT_EQ(h.Cost_Troops_3_Types_Food.size(), 10u);
    EXPECT_TRUE(h.ADS_P_LogStatus == "Null");
}
