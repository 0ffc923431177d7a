// The country tab played by taps on the widgets' screen rectangles, frame by frame, on the small
// world: the spending view with a gold budget typed in, a budgeted build confirmed; peace offered to
// every enemy; the recruit toggle seen on the economy labels.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/ui.h"
#include "turn/buildings.h"
#include "ui_driver.h"

using namespace fixture;
using tabula::kYES;

namespace {

// The button of a code, somewhere under the panel.
tabula::Node* button(const tabula::Node* panel, const char* code) {
    if (tabula::Node* c = panel->find_child(code)) return c;
    for (int i = 0; i < panel->child_count(); ++i)
        if (tabula::Node* c = button(panel->child(i), code)) return c;
    return nullptr;
}

TEST(CountryPlay, ABudgetTypedInABuildConfirmedPeaceOfferedAndRecruitsRefused) {
    World w;
    GamePlayScr& h = w.hub();
    w.war(kHuman, kEnemy, false);
    w.country(kHuman).Ctr_Gold = 1200;
    buildings::write(h, kHumanPort, 3, buildings::kRecruits, 0);
    const int p1 = h.Price_Buildings_1_Types[1];
    ASSERT_LE(p1, 1200);
    uitest::Player player(w.scene().scene, &w.scene().tasks(), 1.0 / 120, {1280, 720});
    player.frame();

    ASSERT_TRUE(player.tap(h.CRN_B_Country_Butt->node()));
    ASSERT_TRUE(player.run_until([&] { return !h.WAI_P_Main->active(); }, 1.0));
    ASSERT_TRUE(h.CTR_P_Main->active_in_tree());

    // The spending view; 5000 typed into the gold budget shows the stock.
    ASSERT_TRUE(player.tap(button(h.CTR_P_Actions_MainP, "SpendFundsOn")));
    ASSERT_TRUE(h.CTR_P_Funds_1_MainP->active_in_tree());
    ASSERT_TRUE(player.tap(h.CTR_P_Funds_1_IF_Gold->node()));
    player.type("5000");
    player.key(tabula::Key::Enter);
    EXPECT_EQ(h.CTR_P_Funds_1_IF_Gold->text(), "1200");
    EXPECT_EQ(h.CTR_P_Spending_Gold, 1200);

    // A gold building, confirmed: one level-1 building in the player's one region, paid from the
    // budget, whose rest the input shows.
    ASSERT_TRUE(player.tap(button(h.CTR_P_Funds_2_MainP, "BuildingsBuildGold")));
    ASSERT_TRUE(player.tap(h.SUR_P_Butt_Yes));
    EXPECT_EQ(w.reg(kHumanPort).Reg_Buildings[0], "BuildingType_1_1");
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 1200 - p1);
    EXPECT_EQ(h.CTR_P_Spending_Gold, 1200 - p1);
    EXPECT_EQ(h.CTR_P_Funds_1_IF_Gold->text(), std::to_string(1200 - p1));
    EXPECT_TRUE(h.CTR_P_Funds_2_MainP->active_in_tree());
    EXPECT_INVARIANTS(h);

    // Peace to the two enemies, the count in the question.
    w.war(kHuman, kEnemy);
    w.war(kHuman, kMain);
    ASSERT_TRUE(player.tap(h.CTR_P_Funds_2_MainP->find_child("Close")));
    ASSERT_TRUE(player.tap(button(h.CTR_P_Actions_MainP, "Diplomacy")));
    ASSERT_TRUE(player.tap(button(h.CTR_P_Diplomacy_MainP, "OfferPeace")));
    EXPECT_EQ(h.SUR_P_WhatID, 2);
    EXPECT_EQ(h.SUR_P_Main_Txt->text.back(), '2');
    ASSERT_TRUE(player.tap(h.SUR_P_Butt_Yes));
    EXPECT_TRUE(h.CTR_P_Diplomacy_MainP->active_in_tree());
    EXPECT_INVARIANTS(h);
    ASSERT_TRUE(player.tap(h.CTR_P_Diplomacy_MainP->find_child("Close")));

    // The recruit toggle: the recruits building's yield leaves the recruit profit.
    const std::string yield = "+" + std::to_string(h.Profit_Buildings_3_Types_Recruits[0]);
    EXPECT_EQ(h.CTR_P_Profit_Recruits_Txt->text, yield);
    ASSERT_TRUE(player.tap(h.CTR_P_Economy_MainP->find_child("DontReceiveRecruits")));
    EXPECT_EQ(w.country(kHuman).Ctr_DontReceiveRecruits, kYES);
    EXPECT_TRUE(h.CTR_P_DontReceiveRecruits_Mark->active_in_tree());
    EXPECT_EQ(h.CTR_P_Profit_Recruits_Txt->text, "+0");

    // Closed by the card's close button: back to the map.
    ASSERT_TRUE(player.tap(h.Panel_Corner->find_child("Card")->find_child("Close")));
    EXPECT_TRUE(h.Panel_Main_UI->active());
}

}  // namespace
