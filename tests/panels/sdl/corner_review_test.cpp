// The corner panel of a real game on the SDL backend, the way a player meets it: from the map the
// technology button opens the tree, a technology is selected and its research started, the news
// button opens the news. Mouse clicks go through SDL's event queue; each screen is written under
// build/<type>/review/corner/. Skipped, saying why, when no video driver starts.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/started_game.h"
#include "platform/scene_loader.h"
#include "records/gameplay_scene.h"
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
    fixture::StartedGame game(0, 0);
    ASSERT_TRUE(game);
    ASSERT_TRUE(game.hub().Data_Save(1));
    game.prefs().set_int("Save_Slot_ForLoad", 1);
    tabula::SceneLoader loader;  // after the session: its scenes end first
    game.app().attach_scene_loader(&loader);
    register_gameplay_scenes(loader, {&game.app(), &game.prefs(), nullptr});
    ASSERT_TRUE(loader.load_now(1));
    s.attach(game.app(), loader);
    GamePlayScr& h = dynamic_cast<GameplayScene&>(*loader.current()).hub;
    for (int i = 0; i < 60 && (!h.YTR_P_Main->active() || h.WAI_P_Main->active()); ++i) s.frame();
    ASSERT_TRUE(h.YTR_P_Main->active());
    ASSERT_TRUE(s.click(h.YTR_P_Main->find_child("Card")->find_child("Start")));
    s.frames(2);
    s.shot(group, "map-corner-buttons");

    auto wait_panel_gone = [&] {
        for (int i = 0; i < 30 && h.WAI_P_Main->active(); ++i) s.frame();
        ASSERT_FALSE(h.WAI_P_Main->active());
        s.frames(2);
    };

    // The tree of a fresh game, one technology selected.
    ASSERT_TRUE(s.click(h.CRN_B_Technologies_Butt->node()));
    wait_panel_gone();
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
    wait_panel_gone();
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
