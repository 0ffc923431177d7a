// The buildings tab with its build panel and the army tab's squad disband refund, on the fixture
// world (kHuman's turn).
#include <gtest/gtest.h>

#include <string>

#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/ui.h"
#include "texts/language_scr.h"
#include "ui/map_hud/reg_scr.h"

using namespace fixture;

namespace {

std::string warning(GamePlayScr& h, int index) { return h._LanguageScr->WRM_P_WarminTexts_Ss[static_cast<std::size_t>(index)].str(); }

TEST(BuildPanel, BuildsIntoTheFirstFreeSlotInOrderAndWarnsWhenFullOrShort) {
    World w(World::Options{"1800"});
    GamePlayScr& h = w.hub();
    DataClass_Reg& r = w.reg(kHumanPort);
    r.Reg_Region_Lvl = 1;
    r.Reg_Buildings = {"BuildingType_2_0", "Null", "Null", "Null"};
    r.Reg_Buildings_Profit_Food = {12, 0, 0, 0};
    h.Price_Buildings_1_Types = {200, 300};
    h.Profit_Buildings_1_Types_Gold = {48, 1500};
    w.country(kHuman).Ctr_Gold = 300;
    w.select("Region", kHumanPort);
    h.CH_P_TabOn_Buildings_Switch();
    h.CH_P_TabOn_BuildBuildings_panel_Open();
    h.CH_P_BuildBuildings_BuildingTypes_Selected = 0;
    h.CH_P_TabOn_BuildBuildings_BB_Slot(1);
    // Gold equal to the price builds and leaves 0; the gold building sorts before the food one.
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 0);
    EXPECT_EQ(r.Reg_Buildings[0], "BuildingType_1_1");
    EXPECT_EQ(r.Reg_Buildings[1], "BuildingType_2_0");
    EXPECT_EQ(r.Reg_Buildings_Profit_Gold[0], 1500);
    EXPECT_EQ(r.Reg_Buildings_Profit_Food[1], 12);
    EXPECT_EQ(h.CH_P_Buildings_3_Slots_Txt[0]->text, "+1 500");
    EXPECT_TRUE(h.CH_P_BuildBuildings->active()) << "the panel stays open";
    EXPECT_INVARIANTS(h);

    // Unaffordable: warning 9 before the full test; affordable with the three free slots full: 1.
    h.CH_P_TabOn_BuildBuildings_BB_Slot(0);
    EXPECT_EQ(h.M_UI_WRM_Text->text, warning(h, 9));
    r.Reg_Buildings = {"BuildingType_1_0", "BuildingType_1_0", "BuildingType_2_0", "Null"};
    h.CH_P_DoRefreshBuiltBuildings(kHumanPort);
    w.country(kHuman).Ctr_Gold = 200;
    h.M_UI_WRM_Text->text.clear();
    h.CH_P_TabOn_BuildBuildings_BB_Slot(0);
    EXPECT_EQ(h.M_UI_WRM_Text->text, warning(h, 1)) << "the fourth slot is locked at level 1";
    EXPECT_EQ(r.Reg_Buildings[0], "BuildingType_1_0");
    EXPECT_EQ(r.Reg_Buildings[1], "BuildingType_1_0") << "two equal keys both stay";
    // The locked slot tapped: warning 3.
    h.M_UI_WRM_Text->text.clear();
    h.CH_P_BuildingSlots_Outlines[3]->enabled = true;
    h.CH_P_TabOn_BuildingsSlot();
    EXPECT_EQ(h.M_UI_WRM_Text->text, warning(h, 3));
}

TEST(ArmyDisband, RecruitsComeBackByTierAndNeverGold) {
    World w(World::Options{"1800"});
    GamePlayScr& h = w.hub();
    w.select("Region", kHumanPort);
    h.SP_Confirm_ArmyHire_OnOff = "NO";
    h.SP_Confirm_ArmyDisband_OnOff = "NO";
    h.Price_Troops_1_Types_Recruits = {100, 110, 120};
    h.Price_Troops_2_Types_Recruits = {50, 55};
    h.Price_Troops_3_Types_Recruits = {16, 17};
    w.country(kHuman).Ctr_Gold = 100000;
    w.country(kHuman).Ctr_Recruits = 100000;
    h.CH_P_TabOn_Region_Switch();
    h.CH_P_TabOn_Army_Hire();
    ASSERT_EQ(w.reg(kHumanPort).Reg_HasArmy, "YES");
    DataClass_Army& a = *w.region(kHumanPort).Army_Mydata;
    a.Army_TroopSlots.fill("Null");
    a.Army_TroopSlots[0] = "TroopType_1_0", a.Army_TroopSlots[1] = "TroopType_2_1", a.Army_TroopSlots[2] = "TroopType_3_0";
    const int gold = w.country(kHuman).Ctr_Gold, recruits = w.country(kHuman).Ctr_Recruits;
    h.CH_P_TabOn_Army_Switch();
    h.CH_P_TabOn_Army_Disband();
    EXPECT_EQ(w.reg(kHumanPort).Reg_HasArmy, "NO");
    EXPECT_EQ(w.country(kHuman).Ctr_Recruits, recruits + 100 + 55 + 16);
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, gold);
    EXPECT_FALSE(h.CH_P_Main->active());
    EXPECT_INVARIANTS(h);
}

}  // namespace
