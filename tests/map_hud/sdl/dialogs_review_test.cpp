// The small dialogs of a real game on the SDL backend at 1280 x 720, in English, Russian and Spanish:
// the turn question over the dimmed map (No, then Yes by mouse), a help topic scrolled with the
// wheel, the vassalise question and the game notes. Mouse events go through SDL's event queue; each screen is written under
// build/<type>/review/dialogs/. Skipped, saying why, when no video driver starts.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui.h"
#include "review_game.h"
#include "sdl_review.h"

namespace {

class DialogsReview : public ::testing::TestWithParam<const char*> {};

TEST_P(DialogsReview, TurnQuestionHelpAndNotesByMouse) {
    const std::string language = GetParam();
    review::Session s(1280, 720);
    if (!s.ok()) GTEST_SKIP() << s.why();
    const std::string group = "dialogs";

    // A game of map 0's scenario "2013", saved in slot 1 and opened from it in the language.
    review::SavedGame game;  // after the session: its scenes end first
    game.prefs().set_string("SP_Language", language);
    game.prefs().set_string("SP_Confirm_TurnComplete", "YES");
    ASSERT_TRUE(game.open(s));
    GamePlayScr& h = game.hub();
    const std::string suffix = "-" + language;

    // The turn question over the dimmed map; No keeps the turn.
    ASSERT_TRUE(s.click(h.M_UI_Button_NextTurn));
    ASSERT_TRUE(h.SUR_P_Main->active());
    s.frames(2);
    s.shot(group, "turn-question" + suffix);
    ASSERT_TRUE(s.click(h.SUR_P_Butt_No));
    EXPECT_TRUE(h.Panel_Main_UI->active());

    // A help topic, from the top and then scrolled down with the wheel over its text.
    h.INF_P_TabOn_Buttons("CH_P_Upgrades");
    s.frames(2);
    s.shot(group, "help" + suffix);
    const tabula::Vec2 over_text = tabula::screen_rect(*h.INF_P_Content_Tr->node()->parent()->get<tabula::Layout>(), {1280, 720}).center();
    const float top = h.INF_P_Content_Tr->offset.y;
    s.wheel_at(over_text, -8);
    s.frames(2);
    EXPECT_GT(h.INF_P_Content_Tr->offset.y, top) << "the text scrolls up under the wheel";
    s.shot(group, "help-scrolled" + suffix);
    ASSERT_TRUE(s.click(h.INF_P_Main->find_child("Card")->find_child("Accept")));
    EXPECT_FALSE(h.INF_P_Main->active());
    EXPECT_TRUE(h.Panel_Main_UI->active());
    EXPECT_TRUE(h.CH_P_Main->active()) << "the region tab's help returns to the region panel";
    h.CH_P_OffAllPanels();

    // The vassalise question, whose button names the country; its Cancel keeps the region.
    h.SUR_P_DoAsk("CH_P_Region_Vassalise", 150);
    s.frames(2);
    s.shot(group, "vassalise-question" + suffix);
    ASSERT_TRUE(s.click(h.SUR_P_Butt_Vassalise_Cancel));
    EXPECT_FALSE(h.SUR_P_Main->active());
    // One of the longest questions, of the country panel's troop hiring, asked from the corner panel;
    // No goes back to it.
    h.Panel_Corner->set_active(true);
    h.SUR_P_DoAsk("CTR_P_Armies_HireTroops", 0);
    s.frames(2);
    s.shot(group, "long-question" + suffix);
    ASSERT_TRUE(s.click(h.SUR_P_Butt_No));
    EXPECT_TRUE(h.Panel_Corner->active());
    h.CRN_Button_Close();

    // The game notes.
    h.TNT_P_DoOpen();
    s.frames(2);
    s.shot(group, "notes" + suffix);
    ASSERT_TRUE(s.click(h.TNT_P_Main->find_child("Card")->find_child("Close")));
    EXPECT_TRUE(h.Panel_Main_UI->active());

    // Yes passes the turn: the turn report.
    ASSERT_TRUE(s.click(h.M_UI_Button_NextTurn));
    ASSERT_TRUE(s.click(h.SUR_P_Butt_Yes));
    EXPECT_TRUE(h.TRN_P_Main->active());
    s.frames(2);
    s.shot(group, "turn-passing" + suffix);
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogsReview, ::testing::Values("EN", "RU", "ES"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
