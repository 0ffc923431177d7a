// The new-game panel's Teams tab on the real SDL backend, at 1280 x 720 and 1920 x 1080: the three
// panels, a team created and renamed from the keyboard, a country found by a typed search and added,
// another team added to its attitudes and set at war, the in-team switches, and the question before a
// team is deleted, all by mouse and keys through SDL's queue; the tab in Russian and Spanish, whose labels
// are the longest. Pictures go under build/<type>/review/menu/. Skipped, saying why, when no video driver
// starts.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "review_menu.h"

namespace {

using review_menu::Size;

class TeamsReview : public ::testing::TestWithParam<Size> {};

// The menu with the new-game panel open on the Teams tab.
struct Menu : review_menu::Menu {
    Menu(review::Session& s, tabula::Language language) : review_menu::Menu(s, language) {
        MainMenuScr& m = menu();
        EXPECT_TRUE(s.click(m.MB_NewGame_Button));
        s.frames(2);
        EXPECT_TRUE(s.click(m.NG_Button_Teams_BG->node()));
        s.frames(2);
    }
};

tabula::Node* team_button(MainMenuScr& m, int t) {
    return m.NG_T_Teams_List_TB_BGs[static_cast<std::size_t>(t)]->node();
}
int country_named(const MainMenuScr& m, const char* name) {
    for (std::size_t c = 0; c < m.Ctrs_Names.size(); ++c)
        if (m.Ctrs_Names[c] == name) return static_cast<int>(c);
    return -1;
}

}  // namespace

TEST_P(TeamsReview, TeamsTabByMouseAndKeys) {
    const Size size = GetParam();
    review::Session s(size.width, size.height);
    if (!s.ok()) GTEST_SKIP() << s.why();
    Menu g(s, tabula::Language::English);
    MainMenuScr& m = g.menu();
    ASSERT_TRUE(m.NG_T_Main->active());
    // Map 0 "2013": six teams; the Neutral team is selected and its relations are blocked.
    EXPECT_TRUE(m.NG_T_Ctrs_Atti_List_BP->active());
    s.shot("menu", "new-game-teams");

    ASSERT_TRUE(s.click(team_button(m, 1)));
    EXPECT_EQ(m.NG_T_Teams_List_TB_Selected, 1);
    EXPECT_FALSE(m.NG_T_Ctrs_Atti_List_BP->active());
    s.shot("menu", "new-game-teams-team1");

    // A new team in slot 7, selected and renamed from the keyboard.
    ASSERT_TRUE(s.click(m.NG_T_Main->find_child("Create")));
    ASSERT_TRUE(team_button(m, 7)->active());
    ASSERT_TRUE(s.click(team_button(m, 7)));
    ASSERT_TRUE(s.click(m.NG_T_Ctrs_List_Rename_IF->node()));
    for (int i = 0; i < 6; ++i) s.key(SDLK_BACKSPACE);  // "Team 7"
    s.type("Northern League");
    s.key(SDLK_RETURN);
    EXPECT_EQ(m.NG_T_Teams_List_TB_Names[7]->text, "Northern League");
    EXPECT_TRUE(m.Teams_Names[7] == "Northern League");

    // Sweden found by a typed search and added.
    const int sweden = country_named(m, "Sweden");
    ASSERT_GE(sweden, 0);
    ASSERT_TRUE(s.click(m.NG_T_Ctrs_List_P->find_child("Add countries")));
    ASSERT_TRUE(m.NG_T_Ctrs_Add_List_P->active());
    EXPECT_FALSE(s.click(team_button(m, 1))) << "the team list is blocked while the list is open";
    s.shot("menu", "new-game-teams-add-countries");
    ASSERT_TRUE(s.click(m.NG_T_Search_InpitField->node()));
    s.type("Swe");
    ASSERT_TRUE(s.click(m.NG_T_Search_Search_Butt));
    s.frames(1);
    ASSERT_TRUE(s.click(m.NG_T_Ctrs_Add_List_CB_BGs[static_cast<std::size_t>(sweden)]->node()));
    EXPECT_TRUE(m.NG_T_Ctrs_Add_List_CB_Marked_Icos[static_cast<std::size_t>(sweden)]->node()->active());
    s.shot("menu", "new-game-teams-search");
    ASSERT_TRUE(s.click(m.NG_T_Ctrs_Add_List_P->find_child("Add marked")));
    EXPECT_EQ(m.Ctrs_Teams[static_cast<std::size_t>(sweden)], 7);
    EXPECT_TRUE(m.NG_T_Ctrs_List_CB_BGs[static_cast<std::size_t>(sweden)]->node()->active());

    // Team 1 into the attitudes, then at war with it; the members at war with each other too.
    ASSERT_TRUE(s.click(m.NG_T_Ctrs_Atti_List_P->find_child("Add teams")));
    ASSERT_TRUE(m.NG_T_Ctrs_Atti_Add_List_P->active());
    ASSERT_TRUE(s.click(m.NG_T_Ctrs_Atti_Add_List_TB_BGs[1]->node()));
    s.shot("menu", "new-game-teams-add-teams");
    ASSERT_TRUE(s.click(m.NG_T_Ctrs_Atti_Add_List_P->find_child("Add teams marked")));
    ASSERT_TRUE(m.NG_T_Ctrs_Atti_List_TB_BGs[1]->node()->active());
    ASSERT_TRUE(s.click(m.NG_T_Ctrs_Atti_List_TB_Mark_War_Icons[1]->node()));
    EXPECT_TRUE(m.Teams_Datas[7]->Team_Teams_Attitude_War[1] == "YES");
    EXPECT_TRUE(m.Teams_Datas[1]->Team_Teams_Attitude_War[7] == "YES");
    ASSERT_TRUE(s.click(m.NG_T_Ctrs_Atti_List_TB_Mark_Trade_Icons[1]->node()));
    ASSERT_TRUE(s.click(m.NG_T_Main->find_child("Relations")->find_child("Trade")));
    EXPECT_TRUE(m.Teams_Datas[7]->Team_Ctrs_Between_Trade == "YES");
    s.shot("menu", "new-game-teams-relations");

    // Delete the team asks first; No keeps it.
    ASSERT_TRUE(s.click(m.NG_T_Ctrs_List_P->find_child("Delete the team")));
    ASSERT_TRUE(m.SUR_P_Main->active());
    s.shot("menu", "new-game-teams-delete-question");
    ASSERT_TRUE(s.click(m.SUR_P_Butt_No));
    s.frames(1);
    EXPECT_TRUE(m.NG_T_Main->active() && team_button(m, 7)->active());
}

TEST_P(TeamsReview, TeamsTabInRussianAndSpanish) {
    const Size size = GetParam();
    review::Session s(size.width, size.height);
    if (!s.ok()) GTEST_SKIP() << s.why();
    for (const auto& [language, code] :
         {std::pair{tabula::Language::Russian, "ru"}, std::pair{tabula::Language::Spanish, "es"}}) {
        Menu g(s, language);
        MainMenuScr& m = g.menu();
        ASSERT_TRUE(s.click(team_button(m, 2)));
        s.shot("menu", std::string("new-game-teams-") + code);
        ASSERT_TRUE(s.click(m.NG_T_Ctrs_Atti_List_P->find_child("Add teams")));
        s.shot("menu", std::string("new-game-teams-add-teams-") + code);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TeamsReview, review_menu::kSizes, review_menu::size_name);
