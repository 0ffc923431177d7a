// The tutorial's launch from the menu, on the fixed-step clock: the loading panel at once, the game of
// map 0's scenario slot 4 with country 161 as its only player 0.8 s later, and slow frames that must
// not drop a scenario set-up.
#include <gtest/gtest.h>

#include "menu/menu_test_menu.h"
#include "records/records.h"

using menutest::TestMenu;
using menutest::shown;

namespace {

constexpr int kTutorialCountry = 161;

// The tutorial asked for in the started menu and answered Yes; the menu's tasks then run on a fixed
// step of `step` seconds.
void launch(TestMenu& t, double step) {
    t.tasks().set_clock(tabula::Clock::FixedStep, step);
    t.menu().MB_TabOn_Tutorial();
    t.menu().SUR_P_TabOn_Buttons("Yes");
}

void run_frames(TestMenu& t, int n) {
    for (int i = 0; i < n; ++i) t.tasks().advance(0);
}

// What the launch hands over: map 0's scene asked for, the new-game slot with map 0's "1914" and
// country 161 alone as the player, on easy.
void expect_tutorial_game(TestMenu& t) {
    MainMenuScr& m = t.menu();
    ASSERT_EQ(t.app.scene_requests().size(), 1u);
    EXPECT_EQ(t.app.scene_requests()[0].index, 1);
    EXPECT_EQ(m.NG_M_Map_Selected, 0);
    EXPECT_EQ(m.NG_M_Scenario_Selected, 4);
    EXPECT_EQ(t.prefs.get_int("Save_Slot_ForLoad"), 999);
    EXPECT_EQ(t.prefs.get_int("Save_Slot_GameMap_999"), 0);
    EXPECT_EQ(t.prefs.get_int("Save_Slot_CountryID_999"), kTutorialCountry);
    EXPECT_EQ(t.prefs.get_string("TutorialMode"), "YES");
    const DataClass_Game& g = *m.Data_Game;
    EXPECT_EQ(g.Game_Player_Currenting, kTutorialCountry);
    EXPECT_EQ(g.Game_Players_Amount, 1);
    EXPECT_TRUE(g.Game_GameDifficult == "Easy");
    EXPECT_TRUE(g.Game_GameAge == "1914");
    EXPECT_TRUE(g.Game_SpectatorMode == "NO");
    int players = 0;
    for (const auto& c : m.Datas_Countries) players += c && c->Ctr_IsPlayer == "YES" ? 1 : 0;
    EXPECT_EQ(players, 1);
    EXPECT_TRUE(m.Datas_Countries[kTutorialCountry]->Ctr_IsPlayer == "YES");
    EXPECT_GT(m.Datas_Countries[kTutorialCountry]->Ctr_Regions_Amt, 0);
}

}  // namespace

TEST(TutorialLaunch, ShowsTheLoadingPanelAtOnceAndStartsTheGameAfterEightTenths) {
    TestMenu t;
    t.start();
    // Balance options changed before: the launch puts the defaults back.
    t.menu().NG_B_Difficult_Setted = "Hard";
    t.menu().NG_B_TotalWar_Setted_2 = "YES";
    launch(t, 0.01);
    MainMenuScr& m = t.menu();
    EXPECT_TRUE(shown(m.LOA_P_Main));
    EXPECT_EQ(m.LOA_P_Slider_Text->text, "0%");
    EXPECT_FLOAT_EQ(m.LOA_P_Slider_Progress->fill_amount(), 0);
    EXPECT_EQ(t.prefs.get_string("TutorialMode"), "YES");
    EXPECT_TRUE(m.NG_B_Difficult_Setted == "Easy");
    EXPECT_TRUE(m.NG_B_TotalWar_Setted_2 == "NO");

    // The waits 0.1 + 0.5 + 0.1 + 0.1 s come first: nothing is started before 0.8 s.
    run_frames(t, 78);
    EXPECT_TRUE(t.app.scene_requests().empty()) << "started before the waits ran out";
    run_frames(t, 4);  // 0.82 s
    expect_tutorial_game(t);
}

// Frames of 0.3 s, and frames longer than the pause after the map (0.5 s), during which the map's own
// first set-up is still behind the wait panel when the pause ends: the launch waits for it, so the
// tutorial's scenario is still set up.
TEST(TutorialLaunch, SlowFramesStillSetUpTheTutorialScenario) {
    for (double step : {0.3, 0.6, 1.5}) {
        SCOPED_TRACE(step);
        TestMenu t;
        t.start();
        launch(t, step);
        run_frames(t, 20);
        expect_tutorial_game(t);
    }
}

TEST(TutorialLaunch, AScenarioWhereCountry161HoldsNothingIsNotStarted) {
    TestMenu t;
    t.start();
    // Slot 4 of map 0 edited so that country 161 holds no region.
    DataClass_Scenario& s = *t.menu().Map_1_Scenarios[4];
    for (std::size_t r = 0; r < s.Regs_Owner.size(); ++r)
        if (s.Regs_Owner[r] == kTutorialCountry) s.Regs_Owner[r] = 0;
    s.Ctrs_Regions_Amt[kTutorialCountry] = 0;
    launch(t, 0.05);
    run_frames(t, 40);
    MainMenuScr& m = t.menu();
    EXPECT_TRUE(t.app.scene_requests().empty());
    EXPECT_EQ(t.prefs.get_string("TutorialMode"), "NO") << "the next scene must not open as a tutorial";
    EXPECT_FALSE(shown(m.LOA_P_Main));
    EXPECT_TRUE(shown(m.P_MainButtons));
    EXPECT_FALSE(t.prefs.has_key("Save_Slot_IsOn_999"));
}
