// The game menu of a real game on the SDL backend, the way a player meets it: the HUD's pause button,
// the pause panel in each colour theme, the settings, the save panel in both modes, screenshot mode,
// the end-of-game dialog and the loading panel on the way back to the menu. Mouse clicks go through
// SDL's event queue; each screen is written under build/<type>/review/game-menu/. Skipped, saying why,
// when no video driver starts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/scene_loader.h"
#include "review_game.h"
#include "sdl_review.h"

namespace {

struct Window {
    int width, height;
};

class GameMenuReview : public ::testing::TestWithParam<Window> {};

TEST_P(GameMenuReview, EveryViewByMouse) {
    const Window size = GetParam();
    review::Session s(size.width, size.height);
    if (!s.ok()) GTEST_SKIP() << s.why();
    const std::string group = "game-menu";

    // A game of map 0's scenario "2013", saved in slots 0 and 1 and opened from slot 1.
    review::SavedGame game;  // after the session: its scenes end first
    // The menu, built slowly enough for the loading panel to be seen filling.
    game.loader.register_staged_scene(0, []() -> tabula::SceneBuild {
        for (int i = 1; i <= 20; ++i) co_yield static_cast<float>(i) / 20;
        co_return std::make_unique<tabula::SceneBase>();
    });
    ASSERT_TRUE(game.open(s, {0, 1}));
    GamePlayScr& h = game.hub();
    s.frames(2);
    auto pause_button = [&h](int k) { return h.PAU_P_S2_Button_BGs.at(static_cast<std::size_t>(k))->node(); };

    // The map with the HUD's pause button; the pause panel in each theme, the default (1) last.
    s.shot(group, "map-pause-button");
    ASSERT_TRUE(s.click(h.PAU_P_Button_Open));
    s.frames(2);
    ASSERT_TRUE(h.PAU_P_Main->active());
    for (int theme : {0, 2, 1}) {
        ASSERT_TRUE(s.click(h.PAU_P_ButtonsColor_Marks.at(static_cast<std::size_t>(theme))->parent()));
        s.frames(2);
        EXPECT_EQ(h.PAU_P_ButtonsColor_WhatSet, theme);
        s.shot(group, "pause-theme-" + std::to_string(theme));
    }

    // The map's regions in the outlined style (Escape back to the map for the picture), then filled again.
    ASSERT_TRUE(s.click(h.PAU_P_RegionsType_Marks.at(1)->parent()));
    s.key(SDLK_ESCAPE);
    s.frames(2);
    ASSERT_FALSE(h.PAU_P_Main->active());
    s.shot(group, "map-outlined-regions");
    ASSERT_TRUE(s.click(h.PAU_P_Button_Open));
    ASSERT_TRUE(s.click(h.PAU_P_RegionsType_Marks.at(0)->parent()));
    s.frames(2);

    // The settings, sounds switched off.
    ASSERT_TRUE(s.click(pause_button(4)));
    s.frames(2);
    ASSERT_TRUE(h.SP_Main->active());
    ASSERT_TRUE(s.click(h.SP_SFX_Marks[0]->node()->parent()->parent()));
    s.frames(2);
    s.shot(group, "settings");
    ASSERT_TRUE(s.click(h.SP_Main->find_child("Card")->find_child("SP_Accept")));
    s.frames(2);

    // The save panel: saved into the empty slot 2, then the load panel.
    ASSERT_TRUE(s.click(pause_button(1)));
    s.frames(2);
    ASSERT_TRUE(s.click(h.SAV_P_Slots_GOBs[2]));
    ASSERT_TRUE(game.settle(s));
    EXPECT_TRUE(h.SAV_P_Slots_Flags[2]->node()->active());
    s.shot(group, "save");
    ASSERT_TRUE(s.click(h.SAV_P_Main->find_child("Card")->find_child("SAV_P_Accept")));
    s.frames(2);
    ASSERT_TRUE(s.click(pause_button(2)));
    s.frames(2);
    s.shot(group, "load");
    ASSERT_TRUE(s.click(h.SAV_P_Main->find_child("Card")->find_child("SAV_P_Accept")));
    s.frames(2);

    // Screenshot mode: the map alone.
    ASSERT_TRUE(s.click(pause_button(3)));
    s.frames(2);
    EXPECT_FALSE(h.Panel_Main_UI->active());
    s.shot(group, "screenshot-mode");

    // The end of the game, as the turn cycle opens it.
    h.GVD_P_WhatIssue = "YouWon";
    h.GVD_P_DoOpen(h.MyData->Game_Player_Currenting);
    s.frames(2);
    s.shot(group, "end-of-game-won");
    h.GVD_P_WhatIssue = "YouLost";
    h.GVD_P_DoOpen(h.MyData->Game_Player_Currenting);
    s.frames(2);
    s.shot(group, "end-of-game-lost");

    // Back to the menu: the question, Yes, the loading panel filling.
    ASSERT_TRUE(s.click(h.GVD_P_Butt_Menu));
    s.frames(2);
    ASSERT_TRUE(h.SUR_P_Main->active());
    ASSERT_TRUE(s.click(h.SUR_P_Butt_Yes));
    s.frames(6);
    ASSERT_TRUE(h.LOA_P_Main->active());
    s.shot(group, "loading");
}

INSTANTIATE_TEST_SUITE_P(Windows, GameMenuReview, ::testing::Values(Window{1280, 720}, Window{1920, 1080}),
                         [](const ::testing::TestParamInfo<Window>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

}  // namespace
