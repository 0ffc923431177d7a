// The attack dialog opened from a mark: the chances, both sides with the defender's wall entry, and
// the battle's outcome shown in it until it is closed.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "move/move_fixture.h"
#include "platform/ui.h"
#include "ui/map_hud/attack_chances.h"
#include "ui/panels/loading_task.h"

using namespace fixture;
using namespace movetest;

TEST(AttackChances, SharesStayWithinZeroAndOneAndEvenWithoutADivision) {
    const struct {
        long long a, d;
        float share;
    } shares[] = {{3, 1, 0.75f}, {1, 3, 0.25f}, {0, 0, 0.5f}, {7, 7, 0.5f}, {5, -5, 0.5f}, {-2, 10, 0.0f}, {12, -2, 1.0f}};
    for (const auto& c : shares) EXPECT_FLOAT_EQ(attack_chances::share(c.a, c.d), c.share) << c.a << " vs " << c.d;
    // (1000 - 334) / 1000 = 0.666, shown as a whole percent.
    const float t = attack_chances::overall(500, 500, 0, 0, 0, 0, 666, 334);
    EXPECT_FLOAT_EQ(t, 0.666f);
    EXPECT_EQ(loading_percent_text(t), "67%");
    EXPECT_FLOAT_EQ(attack_chances::overall(300, 100, 40, 0, 0, 60, 400, 400), 0.5f) << "equal totals";
    EXPECT_FLOAT_EQ(attack_chances::overall(0, 0, 0, 0, 0, 0, 5, 3), 0.5f) << "nothing to divide by";
    EXPECT_FLOAT_EQ(attack_chances::overall(10, 0, 0, 0, 0, 0, 10, 30), 0.0f) << "(10 - 30) / 10 kept at 0";
}

// The defender's wall entry: shown in a wall age for a garrison or for an army on the land of a
// country at war with the attacker, with the region's wall level; never in a modern age.
TEST(AttackDialog, TheWallEntryByAgeAndByWhoseLandTheDefenderStandsOn) {
    const struct {
        const char* name;
        const char* age;
        int from, to;
        bool army;  // an enemy army defends, else the garrison
        bool wall;
    } cases[] = {
        {"garrison in 1800", "1800", kMainInland, kEnemyInland, false, true},
        {"garrison in 1914", "1914", kMainInland, kEnemyInland, false, false},
        {"army on enemy land in 1800", "1800", kMainInland, kEnemyInland, true, true},
        // kEnemy's army on the trader's land, which grants kMain passage: a guest.
        {"guest army in 1800", "1800", kMainPort, kTraderCoast, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MoveWorld m(std::string(c.age) == "1914" ? "2021" : c.age);
        GamePlayScr& h = m.h;
        if (std::string(c.age) == "1914") h.MyData->Game_GameAge = "1914";
        m.w.reg(c.to).Reg_Wall_Lvl = 2;
        m.w.army(c.from, kMain, {"TroopType_1_0", "TroopType_2_0"});
        if (c.army) m.w.army(c.to, kEnemy, {"TroopType_1_0"});
        m.start("Army", c.from);
        ASSERT_EQ(mark(h, m.w.region(c.to).Reg_Moving_Point), "Attack");
        m.tap_region(c.to);
        ASSERT_TRUE(on(h.ATK_P_Main));
        EXPECT_EQ(h.ArmyMoving_WhaTIsAttacked, c.army ? "Army" : "Garrison");
        EXPECT_EQ(on(h.ATK_P_DS_TroopType_4_Icon), c.wall);
        if (c.wall) {
            EXPECT_EQ(h.ATK_P_DS_TroopType_4_Txt->text, "2");
        }
        EXPECT_INVARIANTS(h);
    }
}

TEST(AttackDialog, ShowsBothSidesThenTheBattlesOutcomeUntilClosed) {
    MoveWorld m("1800");
    GamePlayScr& h = m.h;
    // Six squads against the enemy's garrison of four.
    m.w.army(kMainInland, kMain, {"TroopType_1_0", "TroopType_1_0", "TroopType_1_0", "TroopType_1_0", "TroopType_2_0", "TroopType_3_0"});
    m.start("Army", kMainInland);
    m.tap_region(kEnemyInland);
    ASSERT_TRUE(on(h.ATK_P_Main));
    EXPECT_FALSE(on(h.Panel_Main_UI));
    EXPECT_TRUE(on(h.Panels_Shadow_BG));
    EXPECT_TRUE(h.ArmyMoving) << "move mode stays under the dialog";
    EXPECT_TRUE(on(h.ATK_P_Countries));
    EXPECT_FALSE(on(h.ATK_P_Victory) || on(h.ATK_P_Defeat));
    EXPECT_TRUE(on(h.ATK_P_Button_Attack_Butt) && on(h.ATK_P_Button_Cancel_Butt));
    EXPECT_FALSE(on(h.ATK_P_Button_Accept_Butt) || on(h.ATK_P_Button_Conquer_Butt) || on(h.ATK_P_Button_Vassalise_Butt));
    // The sides: circle by side, flag and name of each owner, the counts by type, the squads.
    EXPECT_EQ(h.ATK_P_AS_Owner, kMain);
    EXPECT_TRUE(tabula::same_color(h.ATK_P_AS_Circle->color, h.Col_CountryCircle_Ally_Green));
    EXPECT_TRUE(tabula::same_color(h.ATK_P_DS_Circle->color, h.Col_CountryCircle_Enemy_Red));
    EXPECT_EQ(h.ATK_P_AS_Name->text, h.Ctrs_Names[kMain].str());
    EXPECT_EQ(h.ATK_P_DS_Name->text, h.Ctrs_Names[kEnemy].str());
    EXPECT_EQ(h.ATK_P_AS_Flag->sprite, h.Ctrs_Flags_and_Colors[kMain]->sprite);
    EXPECT_EQ(h.ATK_P_DS_Flag->sprite, h.Ctrs_Flags_and_Colors[kEnemy]->sprite);
    EXPECT_EQ(h.ATK_P_AS_TroopType_1_Txt->text, "4");
    EXPECT_EQ(h.ATK_P_AS_TroopType_2_Txt->text, "1");
    EXPECT_EQ(h.ATK_P_AS_TroopType_3_Txt->text, "1");
    EXPECT_EQ(h.ATK_P_DS_TroopType_1_Txt->text, "4") << "the level-1 garrison";
    EXPECT_EQ(h.ATK_P_AS_TroopType_1_Icon->sprite, h.G_1800_TroopType_1_ico);
    EXPECT_EQ(h.ATK_P_SuccesSlider_3_Ico->sprite, h.G_1800_TroopType_3_ico);
    auto shown_slots = [](const std::vector<tabula::Node*>& slots) {
        int n = 0;
        for (const tabula::Node* s : slots) n += on(s) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown_slots(h.ATK_P_AS_TroopSlots_GOB), 6);
    EXPECT_EQ(shown_slots(h.ATK_P_DS_TroopSlots_GOB), 4);
    EXPECT_EQ(h.ATK_P_AS_TroopSlots_Colors[0]->color, h.Ctrs_UniformColors[kMain]);
    EXPECT_EQ(h.ATK_P_AS_TroopSlots_Troop_Icons[4]->sprite, (h.G_1800_Cavalry_All_icos)[0]) << "sorted: the cavalry after the infantry";
    // The chances, within 0 and 1, and the main text of the overall one.
    for (const tabula::Image* bar : {h.ATK_P_SuccesSlider_1_Slider, h.ATK_P_SuccesSlider_2_Slider, h.ATK_P_SuccesSlider_3_Slider}) {
        EXPECT_GE(bar->fill_amount(), 0.0f);
        EXPECT_LE(bar->fill_amount(), 1.0f);
    }
    EXPECT_EQ(h.ATK_P_SuccesSlider_Main_Txt->text, loading_percent_text(h.ATK_P_SuccesSlider_Main_Slider->fill_amount()));
    EXPECT_INVARIANTS(h);

    // The battle: its outcome in the dialog, the buttons after it.
    h.ATK_P_TabOn_Attack();
    EXPECT_TRUE(on(h.ATK_P_Main));
    EXPECT_FALSE(h.ArmyMoving) << "the panel closes with the attack";
    EXPECT_TRUE(on(h.ATK_P_Victory) != on(h.ATK_P_Defeat));
    EXPECT_FALSE(on(h.ATK_P_Button_Attack_Butt) || on(h.ATK_P_Button_Cancel_Butt));
    if (on(h.ATK_P_Victory)) {
        EXPECT_TRUE(on(h.ATK_P_Button_Conquer_Butt));
        EXPECT_EQ(m.w.reg(kEnemyInland).Reg_CurrentOwner, kMain);
        h.ATK_P_TabOn_Conquer();
    } else {
        EXPECT_TRUE(on(h.ATK_P_Button_Accept_Butt));
        h.ATK_P_TabOn_Accept();
    }
    EXPECT_FALSE(on(h.ATK_P_Main));
    EXPECT_TRUE(on(h.Panel_Main_UI));
    EXPECT_INVARIANTS(h);

    // Opening again resets what the battle left.
    m.w.army(kMainCoast, kMain, {"TroopType_1_0"});
    m.start("Army", kMainCoast);
    m.tap_region(kEnemyCoast);
    EXPECT_TRUE(on(h.ATK_P_Countries));
    EXPECT_FALSE(on(h.ATK_P_Victory) || on(h.ATK_P_Defeat) || on(h.ATK_P_Button_Conquer_Butt) || on(h.ATK_P_Button_Accept_Butt));
    for (const tabula::Node* lost : h.ATK_P_AS_TroopSlots_Lost) EXPECT_FALSE(on(lost));
    EXPECT_EQ(shown_slots(h.ATK_P_AS_TroopSlots_GOB), 1);
}

TEST(AttackDialog, CancelPutsTheSelectionBackWithTheMarks) {
    MoveWorld m;
    GamePlayScr& h = m.h;
    m.w.army(kMainInland, kMain);
    m.start("Army", kMainInland);
    m.tap_region(kEnemyInland);
    ASSERT_TRUE(on(h.ATK_P_Main));
    h.UI_TabOn_BGPanel();  // a tap beside the dialog is its Cancel
    EXPECT_FALSE(on(h.ATK_P_Main));
    EXPECT_EQ(h.WhatWasSelected_ID, kMainInland);
    EXPECT_TRUE(h.ArmyMoving);
    EXPECT_EQ(mark(h, m.w.region(kEnemyInland).Reg_Moving_Point), "Attack");
    // Another target is tapped: the move is made.
    m.tap_region(kMainCoast);
    EXPECT_EQ(m.w.reg(kMainCoast).Reg_HasArmy, "YES");
    EXPECT_INVARIANTS(h);
}
