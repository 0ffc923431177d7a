// The menu as a player uses it, headless: taps at the widgets' centres through hit testing, on a
// 1280 x 720 window, from the menu start to a loaded game.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "menu/menu_scene.h"
#include "platform/app.h"
#include "platform/prefs.h"
#include "platform/scene_loader.h"
#include "platform/temp_dir.h"
#include "records/gameplay_scene.h"
#include "records/opening_scene.h"
#include "diplomacy/country_scr.h"
#include "records/save_slots.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/panels/ads_scr.h"
#include "menu/shape_point.h"
#include "ui_driver.h"

namespace {

// The gameplay scene of the fixture map A, built in two stages as the game's scenes are.
tabula::SceneBuild fixture_scene(tabula::App* app, tabula::Prefs* prefs) {
    SceneValues values = opening::values_of(opening::Map::FixtureA);
    co_yield 0.5f;
    co_return std::make_unique<GameplayScene>(std::move(values), GameplayServices{app, prefs, nullptr});
}

// The game's menu at scene 0 and, at scene 1 (map 0's), the gameplay scene of the small fixture map A.
struct Game {
    tabula::testing::TempDir dir;
    tabula::HeadlessApp app;
    tabula::Prefs prefs;
    tabula::SceneLoader loader;  // last: its scenes end before the services they use

    Game() : app(dir.path()) {
        app.attach_scene_loader(&loader);
        register_menu_scene(loader, {&app, &prefs});
        loader.register_staged_scene(1, [this]() { return fixture_scene(&app, &prefs); });
    }
    MainMenuScr& menu() { return dynamic_cast<MenuScene&>(*loader.current()).menu; }
};

tabula::Node* main_button(MainMenuScr& m, const char* name) { return m.P_MainButtons->find_child(name); }

}  // namespace

TEST(MenuPlay, ASavedGameIsLoadedByTapsFromTheMenuStart) {
    Game g;
    // A game of map 0 (the fixture map's sizes) saved in slot 3 at turn 7 with country 2 playing.
    std::shared_ptr<DataClass_Game> saved;
    {
        opening::Scene sizes(opening::Map::FixtureA);
        sizes.open();  // prepared: its objects give the sizes
        saved = opening::fitting_game(sizes);
    }
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(SaveSlot_WriteFile(g.dir.path() + "/saves/", 3, *saved, bytes));
    SaveSlot_WriteKeys(g.prefs, 3, {2, 7, 0, "test"});

    ASSERT_TRUE(g.loader.load_now(kMenuSceneIndex));
    uitest::Player player(g.loader, 1.0 / 120, {1280, 720});
    MainMenuScr& m = g.menu();
    player.frames(3);  // the menu start sets the first scenario up behind the wait panel

    ASSERT_TRUE(player.tap(main_button(m, "Load game")));
    ASSERT_TRUE(m.SAV_P_Main->active());
    ASSERT_TRUE(player.tap(m.SAV_P_Slots_GOBs[1]->node()));  // empty: a warning, no question
    EXPECT_EQ(m.M_UI_WRM_Text->text, "Empty slot\n");
    EXPECT_FALSE(m.SUR_P_Main->active());
    ASSERT_TRUE(player.tap(m.SAV_P_Slots_GOBs[3]->node()));
    ASSERT_TRUE(m.SUR_P_Main->active());
    EXPECT_EQ(m.SUR_P_Main_Txt->text, "Load game?");
    ASSERT_TRUE(player.tap(m.SUR_P_Butt_No));
    ASSERT_TRUE(m.SAV_P_Main->active()) << "No returns to the save list";
    ASSERT_TRUE(player.tap(m.SAV_P_Slots_GOBs[3]->node()));
    ASSERT_TRUE(player.tap(m.SUR_P_Butt_Yes));
    EXPECT_TRUE(m.LOA_P_Main->active());
    EXPECT_EQ(m.LOA_P_Slider_Text->text, "0%");
    EXPECT_FALSE(player.can_tap(main_button(m, "Quit"))) << "the loading panel covers the menu";

    // The menu ends with the switch to the gameplay scene.
    ASSERT_TRUE(player.run_until([&] { return g.loader.current_index() == 1; }, 2.0));
    auto& scene = dynamic_cast<GameplayScene&>(*g.loader.current());
    player.run_for(0.1);  // the opening's two short waits
    GamePlayScr& h = scene.hub;
    EXPECT_EQ(g.prefs.get_int("Save_Slot_ForLoad"), 3);
    EXPECT_EQ(h.Game_MapID, 0);
    EXPECT_EQ(h.MyData->Game_Turn_Currenting, 7);
    EXPECT_EQ(h.MyData->Game_Player_Currenting, 2);
    EXPECT_FALSE(h.WAI_P_Main->active()) << "the opening has ended";
}

TEST(MenuPlay, SettingsAreChangedByTapsAndClosedWithTheBackKey) {
    Game g;
    ASSERT_TRUE(g.loader.load_now(kMenuSceneIndex));
    uitest::Player player(g.loader, 1.0 / 120, {1280, 720});
    MainMenuScr& m = g.menu();
    player.frames(3);  // the menu start sets the first scenario up behind the wait panel
    EXPECT_FALSE(player.can_tap(m.SP_SFX_Marks[0]->parent()->parent())) << "the settings panel is closed";

    ASSERT_TRUE(player.tap(main_button(m, "Settings")));
    ASSERT_TRUE(m.P_Settings->active());
    tabula::Node* sounds = m.SP_SFX_Marks[0]->parent()->parent();  // the switch of the mark's box
    ASSERT_TRUE(player.tap(sounds));
    EXPECT_EQ(g.prefs.get_string("SP_Sounds"), "NO");
    EXPECT_FALSE(m.SP_SFX_Marks[0]->active());
    ASSERT_TRUE(player.tap(m.SP_Language_Marks[4]->parent()));  // the Spanish button
    EXPECT_EQ(g.prefs.get_string("SP_Language"), "ES");
    EXPECT_EQ(m.T_SP_Accept_BT->text, "Aplicar");
    player.back();
    EXPECT_FALSE(m.P_Settings->active());
    EXPECT_TRUE(m.P_MainButtons->active());

    // The new-game panel opens on its Map tab and the back key closes it.
    ASSERT_TRUE(player.tap(main_button(m, "New game")));
    player.frames(2);
    EXPECT_TRUE(m.P_NewGame->active() && m.NG_M_Main->active());
    player.back();
    EXPECT_TRUE(m.P_MainButtons->active());
    EXPECT_FALSE(m.P_NewGame->active());

    // A tap on the shadow background closes the panel over it.
    ASSERT_TRUE(player.tap(main_button(m, "FAQ")));
    ASSERT_TRUE(m.INF_P_Main->active());
    player.tap_at({20, 700});
    EXPECT_FALSE(m.INF_P_Main->active());
    EXPECT_TRUE(m.P_MainButtons->active());

    ASSERT_TRUE(player.tap(main_button(m, "Quit")));
    ASSERT_TRUE(player.tap(m.SUR_P_Butt_Yes));
    EXPECT_TRUE(g.app.quit_requested());
}

// The Map tab as a player uses it: map 1 and a scenario, Save as new, a name typed into the rename
// field, Save, then Delete with its question.
TEST(MenuPlay, AScenarioOfOnesOwnIsSavedRenamedAndDeletedByTaps) {
    Game g;
    ASSERT_TRUE(g.loader.load_now(kMenuSceneIndex));
    uitest::Player player(g.loader, 1.0 / 120, {1280, 720});
    MainMenuScr& m = g.menu();
    player.frames(3);
    auto settle = [&player] { player.frames(3); };
    auto centre = [&m](const char* name) { return m.NG_M_Center_P->find_child(name); };

    ASSERT_TRUE(player.tap(main_button(m, "New game")));
    settle();
    ASSERT_TRUE(player.tap(m.NG_M_Main->find_child("Map 1")));
    settle();
    EXPECT_EQ(m.NG_M_Map_Selected, 1);
    ASSERT_TRUE(player.tap(m.NG_M_Scenario_Buttons_BGs[2]->node()));  // "1846"
    settle();
    EXPECT_EQ(m.NG_M_Scenario_Selected, 2);
    EXPECT_EQ(m.Regs_Owner, m.Map_2_Scenarios[2]->Regs_Owner);

    ASSERT_TRUE(player.tap(centre("SaveAs")));
    settle();
    EXPECT_EQ(m.NG_M_Scenario_Selected, 10);
    EXPECT_EQ(g.prefs.get_string("Map_2_Scenario_IsOn_10"), "YES");

    ASSERT_TRUE(player.tap(m.NG_M_Buttons_Rename_IF->node()));
    for (int i = 0; i < 13; ++i) player.key(tabula::Key::Backspace);  // "My scenario 1"
    player.type("Texas and the Republic of the Rio Grande");
    player.key(tabula::Key::Enter);
    EXPECT_EQ(m.NG_M_Scenario_Buttons_Names[10]->text, "Texas and the Republic of the Ri") << "32 characters at most";
    EXPECT_TRUE(m.NG_HasBeenEdited);
    ASSERT_TRUE(player.tap(centre("Save")));
    EXPECT_FALSE(m.NG_HasBeenEdited);
    EXPECT_NE(g.prefs.get_string("Map_2_Scenario_10").find("\"Scenario_Name\":\"Texas and the Republic of the Ri\""), std::string::npos);

    ASSERT_TRUE(player.tap(centre("Delete")));
    ASSERT_TRUE(m.SUR_P_Main->active());
    ASSERT_TRUE(player.tap(m.SUR_P_Butt_Yes));
    settle();
    EXPECT_TRUE(m.P_NewGame->active() && m.NG_M_Main->active());
    EXPECT_FALSE(m.NG_M_Scenario_Buttons_BGs[10]->node()->active());
    EXPECT_EQ(m.NG_M_Scenario_Selected, 0);
    EXPECT_EQ(g.prefs.get_string("Map_2_Scenario_IsOn_10"), "NO");
    EXPECT_FALSE(g.prefs.has_key("Map_2_Scenario_10"));
    ASSERT_TRUE(player.tap(centre("Delete")));
    EXPECT_FALSE(m.SUR_P_Main->active()) << "slot 0 cannot be deleted";
}

namespace {

// The game's menu and the gameplay scenes of the three real maps, as ./run registers them.
struct RealGame {
    tabula::testing::TempDir dir;
    tabula::HeadlessApp app;
    tabula::Prefs prefs;
    tabula::SceneLoader loader;

    RealGame() : app(dir.path()) {
        app.attach_scene_loader(&loader);
        register_menu_scene(loader, {&app, &prefs});
        register_gameplay_scenes(loader, {&app, &prefs, nullptr});
    }
    MainMenuScr& menu() { return dynamic_cast<MenuScene&>(*loader.current()).menu; }
};

}  // namespace

// New game, the America map's "1861", two countries found by typed searches and chosen on the Player
// tab, Start: the gameplay scene of that map opens with those two as its players.
TEST(MenuPlay, AGameOfTwoPlayersChosenBySearchStartsFromTheMenu) {
    RealGame g;
    ASSERT_TRUE(g.loader.load_now(kMenuSceneIndex));
    uitest::Player player(g.loader, 1.0 / 120, {1280, 720});
    MainMenuScr& m = g.menu();
    player.frames(3);
    auto settle = [&player] { player.frames(3); };

    ASSERT_TRUE(player.tap(main_button(m, "New game")));
    settle();
    ASSERT_TRUE(player.tap(m.NG_M_Main->find_child("Map 1")));
    settle();
    ASSERT_TRUE(player.tap(m.NG_M_Scenario_Buttons_BGs[1]->node()));
    settle();
    ASSERT_EQ(m.NG_M_Scenario_Buttons_Names[1]->text, "1861");
    ASSERT_TRUE(player.tap(m.NG_M_Center_P->find_child("Play")));  // Play opens the Player tab
    settle();
    ASSERT_TRUE(m.NG_P_Main->active());
    EXPECT_FALSE(m.NG_P_Start_B->interactable) << "no country is chosen yet";

    // Each country by its name: typed, found, tapped at the top of the list.
    for (const auto& [typed, country] : {std::pair{"Confed", 213}, std::pair{"united s", 184}}) {
        ASSERT_TRUE(player.tap(m.NG_P_Search_InpitField->node()));
        player.type(typed);
        ASSERT_TRUE(player.tap(m.NG_P_Search_Search_Butt));
        ASSERT_EQ(m.NG_P_List_CB_BGs[static_cast<std::size_t>(country)]->node()->sibling_index(), 1) << typed;
        ASSERT_TRUE(player.tap(m.NG_P_List_CB_BGs[static_cast<std::size_t>(country)]->node())) << typed;
        EXPECT_TRUE(m.NG_P_Added_List_CB_BGs[static_cast<std::size_t>(country)]->node()->active());
        ASSERT_TRUE(player.tap(m.NG_P_Search_Cancel_Butt));
    }
    EXPECT_EQ(m.NG_P_Players_Amt, 2);

    ASSERT_TRUE(player.tap(m.NG_P_Main->find_child("Start")));
    EXPECT_FALSE(m.SUR_P_Main->active()) << "nothing was edited: no question";
    ASSERT_TRUE(player.run_until([&] { return g.loader.current_index() == 2; }, 3.0));
    player.run_for(0.1);  // the opening's two short waits
    GamePlayScr& h = dynamic_cast<GameplayScene&>(*g.loader.current()).hub;
    EXPECT_EQ(h.Game_MapID, 1);
    EXPECT_EQ(h.MyData->Game_Players_Amount, 2);
    EXPECT_EQ(h.MyData->Game_Player_Currenting, 184) << "the chosen country with the lowest id plays first";
    EXPECT_TRUE(h.MyData->Game_SpectatorMode == "NO");
    for (std::size_t c = 0; c < h.Ctrs_Scrs.size(); ++c)
        EXPECT_EQ(h.Ctrs_Scrs[c]->MyData->Ctr_IsPlayer == "YES", c == 184 || c == 213) << c;
    EXPECT_FALSE(h.WAI_P_Main->active()) << "the opening has ended";
}

// New game on the ancient map, the Player tab, the spectator start: a game to watch opens.
TEST(MenuPlay, ASpectatorGameStartsFromTheMenu) {
    RealGame g;
    ASSERT_TRUE(g.loader.load_now(kMenuSceneIndex));
    uitest::Player player(g.loader, 1.0 / 120, {1280, 720});
    MainMenuScr& m = g.menu();
    player.frames(3);
    ASSERT_TRUE(player.tap(main_button(m, "New game")));
    player.frames(3);
    ASSERT_TRUE(player.tap(m.NG_M_Main->find_child("Map 2")));
    player.frames(3);
    ASSERT_TRUE(player.tap(m.NG_Button_Player_BG->node()));
    player.frames(3);
    ASSERT_TRUE(player.tap(m.NG_P_Main->find_child("Spectator")));
    ASSERT_TRUE(player.run_until([&] { return g.loader.current_index() == 3; }, 3.0));
    player.run_for(0.1);
    GamePlayScr& h = dynamic_cast<GameplayScene&>(*g.loader.current()).hub;
    EXPECT_EQ(h.Game_MapID, 2);
    EXPECT_TRUE(h.MyData->Game_SpectatorMode == "YES");
    EXPECT_EQ(h.MyData->Game_Players_Amount, 0);
    for (const CountryScr* c : h.Ctrs_Scrs) EXPECT_TRUE(c->MyData->Ctr_IsPlayer == "NO");
}

// New game on map 0 "2013", Edit, Portugal found by a typed search, three regions painted Portuguese,
// a start army put into one and another one's taken out, Save as new, Portugal chosen on the Player
// tab, Start: the gameplay scene of map 0 holds the new owners and armies.
TEST(MenuPlay, RegionsPaintedAndArmiesPlacedByTapsReachTheGame) {
    RealGame g;
    ASSERT_TRUE(g.loader.load_now(kMenuSceneIndex));
    uitest::Player player(g.loader, 1.0 / 120, {1280, 720});
    MainMenuScr& m = g.menu();
    player.frames(3);
    auto settle = [&player] { player.frames(3); };
    auto find = [&](tabula::TextField* field, tabula::Node* button, const char* text) {
        ASSERT_TRUE(player.tap(field->node()));
        player.type(text);
        ASSERT_TRUE(player.tap(button));
    };
    auto tap_region = [&](int r) {
        const tabula::Image& region = *m.NG_R_Map_1_Regions_Clrs_Icons.at(static_cast<std::size_t>(r));
        const tabula::Vec2 p = point_inside(region, {1280, 720});
        ASSERT_EQ(tabula::hit_test_ui(*player.scene(), p), region.node()) << "region " << r;
        player.tap_at(p);
    };
    constexpr int kPortugal = 10;

    ASSERT_TRUE(player.tap(main_button(m, "New game")));
    settle();
    ASSERT_EQ(m.NG_M_Scenario_Buttons_Names[0]->text, "2013");
    ASSERT_TRUE(player.tap(m.NG_M_Center_P->find_child("Edit")));
    settle();
    ASSERT_TRUE(m.NG_R_Main->active());
    find(m.NG_R_Search_InpitField, m.NG_R_Search_Search_Butt, "Portu");
    ASSERT_TRUE(player.tap(m.NG_R_List_CB_BGs[kPortugal]->node()));
    EXPECT_EQ(m.NG_R_List_CB_Selected, kPortugal);

    // Three regions of other countries, the first of them without a start army; and a region of
    // another country with one.
    std::vector<int> painted;
    for (std::size_t r = 0; r < m.Regs_Owner.size() && painted.size() < 3; ++r)
        if (m.Regs_Owner[r] != kPortugal && (!painted.empty() || m.Regs_HasArmy[r] != "YES")) painted.push_back(static_cast<int>(r));
    int disbanded = -1;
    for (std::size_t r = 0; r < m.Regs_Owner.size() && disbanded < 0; ++r)
        if (m.Regs_Owner[r] != kPortugal && m.Regs_HasArmy[r] == "YES" &&
            std::find(painted.begin(), painted.end(), static_cast<int>(r)) == painted.end())
            disbanded = static_cast<int>(r);
    ASSERT_EQ(painted.size(), 3u);
    ASSERT_GE(disbanded, 0);
    const int regions_before = m.Ctrs_Regions_Amt[kPortugal];
    for (int r : painted) tap_region(r);
    EXPECT_EQ(m.Ctrs_Regions_Amt[kPortugal], regions_before + 3);
    EXPECT_EQ(m.NG_R_Selected_Regions_Txt->text, std::to_string(regions_before + 3));
    ASSERT_TRUE(player.tap(m.NG_R_Buttons_Army_Icon->parent()->parent()));  // the army function's switch
    tap_region(painted[0]);
    tap_region(disbanded);
    EXPECT_TRUE(m.Regs_HasArmy[static_cast<std::size_t>(painted[0])] == "YES");
    EXPECT_TRUE(m.Regs_HasArmy[static_cast<std::size_t>(disbanded)] == "NO");
    EXPECT_TRUE(m.NG_HasBeenEdited);

    // Kept as a scenario of one's own, then played with Portugal.
    ASSERT_TRUE(player.tap(m.NG_Button_Map_BG->node()));
    settle();
    ASSERT_TRUE(player.tap(m.NG_M_Center_P->find_child("SaveAs")));
    settle();
    EXPECT_EQ(m.NG_M_Scenario_Selected, 10);
    EXPECT_FALSE(m.NG_HasBeenEdited);
    for (int r : painted) EXPECT_EQ(m.Map_1_Scenarios[10]->Regs_Owner[static_cast<std::size_t>(r)], kPortugal);
    ASSERT_TRUE(player.tap(m.NG_M_Center_P->find_child("Play")));
    settle();
    find(m.NG_P_Search_InpitField, m.NG_P_Search_Search_Butt, "Portu");
    ASSERT_TRUE(player.tap(m.NG_P_List_CB_BGs[kPortugal]->node()));
    ASSERT_TRUE(player.tap(m.NG_P_Main->find_child("Start")));
    ASSERT_TRUE(player.run_until([&] { return g.loader.current_index() == 1; }, 3.0));
    player.run_for(0.1);

    GamePlayScr& h = dynamic_cast<GameplayScene&>(*g.loader.current()).hub;
    EXPECT_EQ(h.MyData->Game_Player_Currenting, kPortugal);
    for (int r : painted) EXPECT_EQ(h.Regs_Scrs[static_cast<std::size_t>(r)]->MyData->Reg_CurrentOwner, kPortugal) << r;
    const RegScr& army = *h.Regs_Scrs[static_cast<std::size_t>(painted[0])];
    EXPECT_TRUE(army.MyData->Reg_HasArmy == "YES");
    EXPECT_TRUE(army.Army_Army_GOB->active());
    const RegScr& gone = *h.Regs_Scrs[static_cast<std::size_t>(disbanded)];
    EXPECT_FALSE(gone.MyData->Reg_HasArmy == "YES");
    EXPECT_FALSE(gone.Army_Army_GOB->active());
}
