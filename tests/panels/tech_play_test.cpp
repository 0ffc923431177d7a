// The technology tree played by taps on the widgets' screen rectangles, frame by frame, on the small
// world: a research started, the corner panel closed, two turns passed, the technology found
// researched; then another research started and cancelled through the question.
#include <gtest/gtest.h>

#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/ui.h"
#include "ui_driver.h"

using namespace fixture;
using tabula::kYES;

namespace {

TEST(TechnologyPlay, AResearchByTapsCompletesAfterTwoTurnsAndAnotherIsCancelled) {
    World w;
    GamePlayScr& h = w.hub();
    h.SP_Confirm_TurnComplete_OnOff = kYES;
    h.SP_Other_Autosave_OnOff = tabula::kNO;
    uitest::Player player(w.scene().scene, &w.scene().tasks());
    player.frame();
    auto open_tree = [&] {
        ASSERT_TRUE(player.tap(h.CRN_B_Technologies_Butt->node()));
        ASSERT_TRUE(player.run_until([&] { return !h.WAI_P_Main->active(); }, 1.0));
        ASSERT_TRUE(h.TCK_P_Main->active_in_tree());
    };
    auto tech = [&](int i) { return h.TCK_P_TButts_Region_1_Line_Images[static_cast<std::size_t>(i)]->node(); };
    auto pass_turn = [&] {
        ASSERT_TRUE(player.tap(h.M_UI_Button_NextTurn));
        ASSERT_TRUE(player.tap(h.SUR_P_Butt_Yes));
        ASSERT_TRUE(player.run_until([&] { return h.YTR_P_Main->active() && h.YTR_P_CountryID == kHuman; }, 30.0));
        ASSERT_TRUE(player.tap(h.YTR_P_Main->find_child("Card")->find_child("Start")));
    };

    open_tree();
    ASSERT_TRUE(player.tap(tech(0)));
    ASSERT_TRUE(player.tap(h.TCK_P_Butt_Research));
    EXPECT_TRUE(h.TCK_P_Butt_CancelResearch->active_in_tree());
    EXPECT_EQ(h.M_UI_TechTurns_Txt->text, "2");
    ASSERT_TRUE(player.tap(h.Panel_Corner->find_child("Card")->find_child("Close")));
    ASSERT_TRUE(h.Panel_Main_UI->active());
    pass_turn();
    EXPECT_NE(w.country(kHuman).Ctr_Tech_Region_Line_1[0], kYES) << "one turn start is not enough";
    EXPECT_EQ(h.M_UI_TechTurns_Txt->text, "1");
    pass_turn();

    open_tree();
    EXPECT_EQ(h.TCK_P_TButts_Region_1_Line_Images[0]->color, h.Col_UI_ST_Buton_Researched);
    ASSERT_TRUE(player.tap(tech(0)));
    EXPECT_TRUE(h.TCK_P_Butt_YouHaveAlreadyResearched->active_in_tree());
    EXPECT_EQ(h.TCK_P_Selected_TurnsAmount->text, "0");
    EXPECT_EQ(w.country(kHuman).Ctr_Tech_Region_Line_1[0], kYES);

    // The next of the line can now be researched; Cancel and Yes stop it.
    ASSERT_TRUE(player.tap(tech(1)));
    ASSERT_TRUE(player.tap(h.TCK_P_Butt_Research));
    EXPECT_EQ(h.M_UI_TechTurns_Txt->text, "2");
    ASSERT_TRUE(player.tap(h.TCK_P_Butt_CancelResearch));
    ASSERT_TRUE(player.tap(h.SUR_P_Butt_Yes));
    EXPECT_EQ(h.M_UI_TechTurns_Txt->text, "!");
    EXPECT_TRUE(h.M_UI_TechTurns_BG->active());
    EXPECT_EQ(w.country(kHuman).Ctr_Tech_ResearchingTech_Str, tabula::kNull);
    EXPECT_TRUE(player.can_tap(h.TCK_P_Butt_Research)) << "back in the tree with Research";
    EXPECT_INVARIANTS(h);
}

}  // namespace
