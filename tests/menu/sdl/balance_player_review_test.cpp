// The new-game panel's Balance and Player tabs on the real SDL backend, at 1280 x 720 and 1920 x 1080:
// the balance options chosen by mouse with numbers typed into the AI fields, countries found by a typed
// search and chosen, one taken back, the question a start after an edit asks, and the game it starts;
// the Player tab in
// Russian, whose country names are the longest. Pictures go under build/<type>/review/menu/. Skipped,
// saying why, when no video driver starts.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui_build.h"
#include "review_menu.h"

namespace {

using review_menu::Menu;
using review_menu::Size;

class BalancePlayerReview : public ::testing::TestWithParam<Size> {};

tabula::Node* tab_button(tabula::Image* bg) { return bg->node(); }
tabula::Node* row(const std::vector<tabula::Image*>& rows, int country) { return rows[static_cast<std::size_t>(country)]->node(); }

}  // namespace

TEST_P(BalancePlayerReview, BalanceAndPlayerTabsByMouseAndKeys) {
    const Size size = GetParam();
    review::Session s(size.width, size.height);
    if (!s.ok()) GTEST_SKIP() << s.why();
    Menu g(s, tabula::Language::English);
    MainMenuScr& m = g.menu();

    ASSERT_TRUE(s.click(m.MB_NewGame_Button));
    s.frames(2);
    ASSERT_TRUE(s.click(tab_button(m.NG_Button_Balance_BG)));
    s.frames(2);
    ASSERT_TRUE(m.NG_B_Main->active());
    s.shot("menu", "new-game-balance");

    ASSERT_TRUE(s.click(m.NG_B_Main->find_child("Difficulty 1")));
    ASSERT_TRUE(s.click(m.NG_B_Main->find_child("Total war 1")));
    ASSERT_TRUE(s.click(m.NG_B_Main->find_child("Age 6")));
    EXPECT_TRUE(m.NG_B_Difficult_Setted == "Middle");
    EXPECT_TRUE(m.NG_B_TotalWar_Setted_1 == "YES");
    EXPECT_TRUE(m.NG_B_Age_Setted == "400");
    // Numbers typed into two AI fields; the end of the edit keeps them within 1 to 100.
    ASSERT_TRUE(s.click(m.NG_B_AI_Army_IF_1->node()));
    s.key(SDLK_BACKSPACE);
    s.type("250");
    s.key(SDLK_RETURN);
    ASSERT_TRUE(s.click(m.NG_B_AI_Army_IF_3->node()));
    s.key(SDLK_BACKSPACE);
    s.type("12");
    s.key(SDLK_RETURN);
    EXPECT_EQ(m.NG_B_AI_Army_IF_1->text(), "100");
    EXPECT_EQ(m.NG_B_AI_Setted_1, 100);
    EXPECT_EQ(m.NG_B_AI_Setted_3, 12);
    s.shot("menu", "new-game-balance-set");

    ASSERT_TRUE(s.click(tab_button(m.NG_Button_Player_BG)));
    s.frames(2);
    ASSERT_TRUE(m.NG_P_Main->active());
    s.shot("menu", "new-game-player");

    // France found by a typed search and chosen, after the list was scrolled down with the wheel (the
    // search shows the top of the list again); Germany chosen from the list as it stands.
    const tabula::Node* list = m.NG_P_Main->find_child("Countries list");
    s.wheel_at(tabula::screen_rect(*list->get<tabula::Layout>(), s.window().pixel_size()).center(), -12);
    s.frames(1);
    EXPECT_FALSE(s.click(row(m.NG_P_List_CB_BGs, 0))) << "England, the first row, is scrolled out of sight";
    ASSERT_TRUE(s.click(m.NG_P_Search_InpitField->node()));
    s.type("Fra");
    ASSERT_TRUE(s.click(m.NG_P_Search_Search_Butt));
    s.frames(1);
    EXPECT_TRUE(m.NG_P_Country_Search_Results_BG->active());
    s.shot("menu", "new-game-player-search");
    ASSERT_TRUE(s.click(row(m.NG_P_List_CB_BGs, 7)));
    ASSERT_TRUE(s.click(m.NG_P_Search_Cancel_Butt));
    s.frames(1);
    ASSERT_TRUE(s.click(row(m.NG_P_List_CB_BGs, 1)));
    s.frames(1);
    EXPECT_TRUE(m.Ctrs_IsPlayer[7] == "YES" && m.Ctrs_IsPlayer[1] == "YES");
    EXPECT_TRUE(m.NG_P_Start_B->interactable);
    EXPECT_FALSE(m.NG_P_PlayAsObserver_B->interactable);
    s.shot("menu", "new-game-player-chosen");

    // Germany taken back by its remove button.
    ASSERT_TRUE(s.click(m.NG_P_Added_List_CB_Delete_Outlines[1]->node()));
    EXPECT_TRUE(m.Ctrs_IsPlayer[1] == "NO");

    // The age was chosen: the scenario is edited, and Start asks first.
    ASSERT_TRUE(s.click(m.NG_P_Main->find_child("Start")));
    ASSERT_TRUE(m.SUR_P_Main->active());
    s.shot("menu", "new-game-player-question");
    ASSERT_TRUE(s.click(m.SUR_P_Butt_Cancel));
    s.frames(2);
    EXPECT_TRUE(m.NG_P_Main->active());

    // Started without saving: the game of France opens.
    ASSERT_TRUE(s.click(m.NG_P_Main->find_child("Start")));
    ASSERT_TRUE(s.click(m.SUR_P_Butt_DontSaveTheScenario));
    for (int i = 0; i < 600 && g.loader.current_index() != 1; ++i) s.frame();
    ASSERT_EQ(g.loader.current_index(), 1);
    s.frames(30);
    const GamePlayScr& h = dynamic_cast<GameplayScene&>(*g.loader.current()).hub;
    EXPECT_EQ(h.MyData->Game_Player_Currenting, 7);
    EXPECT_TRUE(h.MyData->Game_GameAge == "400");
    s.shot("menu", "new-game-started");
}

TEST_P(BalancePlayerReview, PlayerTabInRussian) {
    const Size size = GetParam();
    review::Session s(size.width, size.height);
    if (!s.ok()) GTEST_SKIP() << s.why();
    Menu g(s, tabula::Language::Russian);
    MainMenuScr& m = g.menu();
    ASSERT_TRUE(s.click(m.MB_NewGame_Button));
    s.frames(2);
    // The ancient map's "400", with the longest names (the Eastern Roman Empire), two of them chosen.
    ASSERT_TRUE(s.click(m.NG_M_Main->find_child("Map 2")));
    s.frames(3);
    ASSERT_TRUE(s.click(tab_button(m.NG_Button_Player_BG)));
    s.frames(2);
    for (int c = 0; c < 278; ++c) {
        if (m.Ctrs_Regions_Amt[static_cast<std::size_t>(c)] > 0 && m.Ctrs_Names[static_cast<std::size_t>(c)].view().size() > 40) {
            m.NG_P_List_CB_Outlines[static_cast<std::size_t>(c)]->enabled = true;
            m.NG_P_TabOn_List_CB();
        }
    }
    s.frames(2);
    s.shot("menu", "new-game-player-ru");
    ASSERT_TRUE(s.click(tab_button(m.NG_Button_Balance_BG)));
    s.frames(2);
    s.shot("menu", "new-game-balance-ru");
}

INSTANTIATE_TEST_SUITE_P(Windows, BalancePlayerReview, review_menu::kSizes, review_menu::size_name);
