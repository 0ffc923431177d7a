// The corner panel of a real game on the SDL backend, the way a player meets it: from the map the
// technology button opens the tree, a technology is selected and its research started, the news
// button opens the news. Mouse clicks go through SDL's event queue; each screen is written under
// build/<type>/review/corner/. Skipped, saying why, when no video driver starts.
#include <gtest/gtest.h>

#include <string>

#include "review_game.h"
#include "sdl_review.h"
#include "ui/map_hud/reg_scr.h"

namespace {

struct Window {
    int width, height;
};

class CornerReview : public ::testing::TestWithParam<Window> {};

TEST_P(CornerReview, TreeResearchAndNewsByMouse) {
    const Window size = GetParam();
    review::Session s(size.width, size.height);
    if (!s.ok()) GTEST_SKIP() << s.why();
    const std::string group = "corner";

    // A game of map 0's scenario "2013" for the owner of region 0, saved in slot 1 and opened from it.
    review::SavedGame game;  // after the session: its scenes end first
    ASSERT_TRUE(game.open(s));
    GamePlayScr& h = game.hub();
    s.frames(2);
    s.shot(group, "map-corner-buttons");

    // The tree of a fresh game, one technology selected.
    ASSERT_TRUE(s.click(h.CRN_B_Technologies_Butt->node()));
    ASSERT_TRUE(game.settle(s));
    s.shot(group, "tree-fresh");
    ASSERT_TRUE(s.click(h.TCK_P_TButts_Region_1_Line_Images[0]->node()));
    s.frames(2);
    EXPECT_TRUE(h.TCK_P_Butt_Research->active_in_tree());
    s.shot(group, "tree-selected");

    // Its research running: Cancel in place of Research, the badge green with the turns.
    ASSERT_TRUE(s.click(h.TCK_P_Butt_Research));
    s.frames(2);
    EXPECT_TRUE(h.TCK_P_Butt_CancelResearch->active_in_tree());
    EXPECT_EQ(h.M_UI_TechTurns_Txt->text, "2");
    s.shot(group, "tree-researching");
    ASSERT_TRUE(s.click(h.TCK_P_TButts_Army_2_Line_Images[0]->node()));
    s.frames(2);
    EXPECT_TRUE(h.TCK_P_Butt_YouHaveAnotherResearching->active_in_tree());
    s.shot(group, "tree-another-researching");

    // The news, with items of three kinds about the owners of Berlin (150), Warsaw (127) and Paris (72).
    const int berlin = h.Regs_Scrs[150]->MyData->Reg_CurrentOwner, warsaw = h.Regs_Scrs[127]->MyData->Reg_CurrentOwner,
              paris = h.Regs_Scrs[72]->MyData->Reg_CurrentOwner;
    h.NWS_P_Do_Add_NewNews("war", berlin, warsaw);
    h.NWS_P_Do_Add_NewNews("peace", paris, berlin);
    h.NWS_P_Do_Add_NewNews("conquered", warsaw, paris);
    ASSERT_TRUE(s.click(h.CRN_B_Newses_Butt->node()));
    ASSERT_TRUE(game.settle(s));
    s.shot(group, "news");

    // Closed: the map with its HUD, the badge on the technology button.
    ASSERT_TRUE(s.click(h.Panel_Corner->find_child("Card")->find_child("Close")));
    s.frames(2);
    EXPECT_TRUE(h.Panel_Main_UI->active());
    s.shot(group, "map-badge");
}

INSTANTIATE_TEST_SUITE_P(Windows, CornerReview, ::testing::Values(Window{1280, 720}, Window{1920, 1080}),
                         [](const ::testing::TestParamInfo<Window>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

}  // namespace
