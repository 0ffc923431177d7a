// Teams made in the Teams tab reach the game: a scenario with two teams at war and an alliance within
// one is saved, the menu is built again over the same preference file and the game is started from
// it; and the same as a player taps it, on a 1280 x 720 window, into the gameplay scene.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "diplomacy/country_scr.h"
#include "menu/menu_scene.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/prefs.h"
#include "platform/scene_loader.h"
#include "platform/temp_dir.h"
#include "records/gameplay_scene.h"
#include "records/save_format.h"
#include "ui_driver.h"

using tabula::kNO;
using tabula::kYES;

namespace {

// Compares whole names and returns the first match as the country's id, or -1 when there is none.
// The id is used as an index into the button and team lists, so a caller has to rule out -1 before
// the cast to `std::size_t`.
int country_named(const MainMenuScr& m, const char* name) {
    for (std::size_t c = 0; c < m.Ctrs_Names.size(); ++c)
        if (m.Ctrs_Names[c] == name) return static_cast<int>(c);
    return -1;
}

// The first neutral countries that own a region, in id order.
std::vector<int> neutral_owners(const MainMenuScr& m, std::size_t n) {
    std::vector<int> out;
    // Stops once n are found, so 3 asked for gives the three lowest ids that qualify. Fewer come
    // back when the scenario has fewer, which is why the caller checks the size before indexing.
    for (std::size_t c = 0; c < m.Ctrs_Teams.size() && out.size() < n; ++c)
        if (m.Ctrs_Teams[c] == 0 && m.Ctrs_Regions_Amt[c] > 0) out.push_back(static_cast<int>(c));
    return out;
}

// Runs the button's listeners directly, without a screen position, so the test needs no window or
// scrolling. The button must be active in the tree: the list that holds it has to be open first. A
// failed ASSERT leaves this function, not the test that called it.
void press(tabula::Node* o) {
    ASSERT_NE(o, nullptr);
    auto* button = o->get<tabula::Button>();
    ASSERT_NE(button, nullptr) << o->name();
    ASSERT_TRUE(o->active_in_tree()) << o->name();
    button->on_click.invoke();
}

// The relations of country a towards b in a game record: war and alliance.
struct Relation {
    bool war, alliance;
};
// Reads a's record alone, so a relation stored on one side shows up as a difference between
// `relation(g, a, b)` and `relation(g, b, a)`. An entry other than kYES counts as false.
Relation relation(const DataClass_Game& g, int a, int b) {
    const DataClass_Ctr& c = *g.Datas_Countries.at(static_cast<std::size_t>(a));
    const auto i = static_cast<std::size_t>(b);
    return {c.Octrs_War[i] == kYES, c.Octrs_Alliance[i] == kYES};
}

}  // namespace

// Two menus are built one after the other over a single preference file, so what the second one
// starts can have come from the first only through what was saved. The result is then read from
// the save file that Start writes, not from the menu's own state.
TEST(TeamsIntoTheGame, ASavedScenariosTeamsStartTheGameWithTheirRelationsOnBothSides) {
    tabula::testing::TempDir dir;
    tabula::HeadlessApp app(dir.path());
    const std::string file = dir.path() + "/prefs.sqlite";
    std::vector<int> c;  // three neutral owners of "2013": 0 and 1 in team 7, 2 in team 8
    {
        // Lives in this block so that it is closed before the second menu opens the same file. It
        // is declared before the scene, which holds its address and so must be destroyed first.
        tabula::Prefs prefs(file);
        MenuScene s(menu_scene_values(), {&app, &prefs, nullptr});
        MainMenuScr& m = s.menu;
        auto settle = [&s] { s.tasks().run_until_idle(256); };
        s.start();
        settle();
        m.MB_TabOn_NewGame();
        settle();
        m.NG_TabOn_Teams();
        settle();
        c = neutral_owners(m, 3);
        ASSERT_EQ(c.size(), 3u);
        m.NG_T_TabOn_Teams_List_CreateTeam();  // 7, its members allied among themselves
        m.NG_T_TabOn_Teams_List_CreateTeam();  // 8
        auto select = [&m](int t) { press(m.NG_T_Teams_List_TB_BGs[static_cast<std::size_t>(t)]->node()); };
        // Adds to whichever team is selected, so `select` has to come before it. The list is
        // opened first because `press` refuses a button that is not active.
        auto add = [&m](std::initializer_list<int> countries) {
            m.NG_T_TabOn_Ctrs_List_AddCountry();
            for (int k : countries) press(m.NG_T_Ctrs_Add_List_CB_BGs[static_cast<std::size_t>(k)]->node());
            m.NG_T_TabOn_Ctrs_Add_List_Confrim();
        };
        select(7);
        add({c[0], c[1]});
        select(8);
        add({c[2]});
        // Team 8 is still selected, so the pair is made from its side through row 7. The check
        // below reads team 7's entry for 8, which shows that the tap wrote the other side too.
        m.NG_T_TabOn_Ctrs_Atti_List_AddTeam();
        press(m.NG_T_Ctrs_Atti_Add_List_TB_BGs[7]->node());
        m.NG_T_TabOn_Ctrs_Atti_Add_List_Confrim();
        press(m.NG_T_Ctrs_Atti_List_TB_Mark_War_Icons[7]->node());
        ASSERT_TRUE(m.Teams_Datas[7]->Team_Teams_Attitude_War[8] == kYES);
        m.NG_TabOn_Map();
        settle();
        m.NG_M_TabOn_SaveAs();
        settle();
        ASSERT_EQ(m.NG_M_Scenario_Selected, 10);
        ASSERT_FALSE(m.NG_HasBeenEdited);
    }

    // The menu again, over the same file: the scenario of slot 10 is set up and started.
    tabula::Prefs prefs(file);
    MenuScene s(menu_scene_values(), {&app, &prefs, nullptr});
    MainMenuScr& m = s.menu;
    auto settle = [&s] { s.tasks().run_until_idle(256); };
    s.start();
    settle();
    m.MB_TabOn_NewGame();
    settle();
    ASSERT_TRUE(m.NG_M_Scenario_Buttons_BGs[10]->node()->active());
    // The handler takes no index: the enabled outline tells it which button was tapped. Setting it
    // by hand stands in for the tap, and must come before the call.
    m.NG_M_Scenario_Buttons_Outlines[10]->enabled = true;
    m.NG_M_Tabon_MapOrScenario_Butt_List();
    settle();
    ASSERT_EQ(m.NG_M_Scenario_Selected, 10);
    EXPECT_TRUE(m.Teams_IsOn[7] == kYES && m.Teams_IsOn[8] == kYES);
    EXPECT_TRUE(m.Teams_Names[7] == "Team 7" && m.Teams_Names[8] == "Team 8");
    EXPECT_EQ(m.Ctrs_Teams[static_cast<std::size_t>(c[1])], 7);
    m.NG_TabOn_Player();
    settle();
    // Chosen by outline as with the scenario button: the country's outline first, then the handler
    // that looks for it.
    m.NG_P_List_CB_Outlines[static_cast<std::size_t>(c[0])]->enabled = true;
    m.NG_P_TabOn_List_CB();
    m.NG_P_TabOn_Start();
    settle();
    ASSERT_FALSE(m.SUR_P_Main->active()) << "nothing was edited since the set-up";

    // The app was given `dir` as its directory, so the started game is found under it.
    const tabula::files::ReadResult r = tabula::files::read_file(dir.path() + "/saves/Slot_999.sv");
    ASSERT_TRUE(r);
    const std::shared_ptr<DataClass_Game> g = SaveGame_FromBytes(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(r.data.data()), r.data.size()));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Game_Player_Currenting, c[0]);
    // Team 7 allied within, at war with team 8; both sides of every pair.
    for (const auto& [a, b] : {std::pair{c[0], c[1]}, std::pair{c[1], c[0]}}) {
        const Relation r2 = relation(*g, a, b);
        EXPECT_TRUE(r2.alliance && !r2.war) << a << " " << b;
    }
    // Two members times two directions gives four checks: c[0] and c[1] towards c[2], and c[2]
    // towards both of them.
    for (int a : {c[0], c[1]}) {
        for (const auto& [x, y] : {std::pair{a, c[2]}, std::pair{c[2], a}}) {
            const Relation r2 = relation(*g, x, y);
            EXPECT_TRUE(r2.war && !r2.alliance) << x << " " << y;
        }
    }
}

// As a player taps it: two teams created, one renamed, countries added by search, war set between
// them, Save as new, a player chosen and Start; the game of map 0 opens with those relations.
TEST(TeamsIntoTheGame, TeamsMadeByTapsReachTheGame) {
    tabula::testing::TempDir dir;
    tabula::HeadlessApp app(dir.path());
    tabula::Prefs prefs;
    tabula::SceneLoader loader;  // last: its scenes end before the services they use
    app.attach_scene_loader(&loader);
    register_menu_scene(loader, {&app, &prefs});
    register_gameplay_scenes(loader, {&app, &prefs, nullptr});
    ASSERT_TRUE(loader.load_now(kMenuSceneIndex));
    uitest::Player player(loader, 1.0 / 120, {1280, 720});
    MainMenuScr& m = dynamic_cast<MenuScene&>(*loader.current()).menu;
    player.frames(3);
    auto settle = [&player] { player.frames(3); };

    ASSERT_TRUE(player.tap(m.P_MainButtons->find_child("New game")));
    settle();
    ASSERT_TRUE(player.tap(m.NG_Button_Teams_BG->node()));
    settle();
    ASSERT_TRUE(m.NG_T_Main->active());
    // The same button serves twice, since creating a team does not select it or close the tab.
    // Teams 1 to 6 exist, so the taps fill slots 7 and 8.
    tabula::Node* create = m.NG_T_Main->find_child("Create");
    ASSERT_TRUE(player.tap(create));
    ASSERT_TRUE(player.tap(create));
    ASSERT_TRUE(m.NG_T_Teams_List_TB_BGs[8]->node()->active());

    ASSERT_TRUE(player.tap(m.NG_T_Teams_List_TB_BGs[7]->node()));
    ASSERT_TRUE(player.tap(m.NG_T_Ctrs_List_Rename_IF->node()));
    for (int i = 0; i < 6; ++i) player.key(tabula::Key::Backspace);  // "Team 7"
    player.type("Vikings");
    player.key(tabula::Key::Enter);
    EXPECT_TRUE(m.Teams_Names[7] == "Vikings");

    // Each country by its name: typed, found, marked, then added.
    auto add_by_search = [&](std::initializer_list<const char*> names) {
        ASSERT_TRUE(player.tap(m.NG_T_Ctrs_List_P->find_child("Add countries")));
        for (const char* name : names) {
            const int country = country_named(m, name);
            ASSERT_GE(country, 0) << name;
            ASSERT_TRUE(player.tap(m.NG_T_Search_InpitField->node()));
            // Four letters are enough to find the row: "Sweden" is typed as "Swed", "Norway" as
            // "Norw".
            player.type(std::string(name).substr(0, 4));
            ASSERT_TRUE(player.tap(m.NG_T_Search_Search_Butt));
            ASSERT_TRUE(player.tap(m.NG_T_Ctrs_Add_List_CB_BGs[static_cast<std::size_t>(country)]->node()))
                << name;
            // Cancelling empties the field and brings back the Search button, which is hidden
            // while results are shown; the next name needs both. The marks stay, so one "Add
            // marked" after the loop takes all the names.
            ASSERT_TRUE(player.tap(m.NG_T_Search_Cancel_Butt));
        }
        ASSERT_TRUE(player.tap(m.NG_T_Ctrs_Add_List_P->find_child("Add marked")));
    };
    add_by_search({"Sweden", "Norway"});
    const int sweden = country_named(m, "Sweden"), norway = country_named(m, "Norway"),
              finland = country_named(m, "Finland");
    ASSERT_TRUE(player.tap(m.NG_T_Teams_List_TB_BGs[8]->node()));
    add_by_search({"Finland"});
    EXPECT_EQ(m.Ctrs_Teams[static_cast<std::size_t>(sweden)], 7);
    EXPECT_EQ(m.Ctrs_Teams[static_cast<std::size_t>(norway)], 7);
    EXPECT_EQ(m.Ctrs_Teams[static_cast<std::size_t>(finland)], 8);

    // The Vikings at war with team 8.
    ASSERT_TRUE(player.tap(m.NG_T_Teams_List_TB_BGs[7]->node()));
    ASSERT_TRUE(player.tap(m.NG_T_Ctrs_Atti_List_P->find_child("Add teams")));
    ASSERT_TRUE(player.tap(m.NG_T_Ctrs_Atti_Add_List_TB_BGs[8]->node()));
    ASSERT_TRUE(player.tap(m.NG_T_Ctrs_Atti_Add_List_P->find_child("Add teams marked")));
    ASSERT_TRUE(player.tap(m.NG_T_Ctrs_Atti_List_TB_Mark_War_Icons[8]->node()));
    EXPECT_TRUE(m.Teams_Datas[8]->Team_Teams_Attitude_War[7] == kYES);

    ASSERT_TRUE(player.tap(m.NG_Button_Map_BG->node()));
    settle();
    ASSERT_TRUE(player.tap(m.NG_M_Center_P->find_child("SaveAs")));
    settle();
    EXPECT_EQ(m.NG_M_Scenario_Selected, 10);
    // The quotes make the search match the complete name as a stored string, so a longer name that
    // merely contains it would not pass.
    EXPECT_NE(prefs.get_string("Map_1_Scenario_10").find("\"Vikings\""), std::string::npos);

    ASSERT_TRUE(player.tap(m.NG_M_Center_P->find_child("Play")));
    settle();
    ASSERT_TRUE(player.tap(m.NG_P_Search_InpitField->node()));
    player.type("Swe");
    ASSERT_TRUE(player.tap(m.NG_P_Search_Search_Butt));
    ASSERT_TRUE(player.tap(m.NG_P_List_CB_BGs[static_cast<std::size_t>(sweden)]->node()));
    ASSERT_TRUE(player.tap(m.NG_P_Main->find_child("Start")));
    EXPECT_FALSE(m.SUR_P_Main->active()) << "saved: no question";
    // `m` refers into the menu scene, which is no longer current once this succeeds, so the checks
    // below go through the gameplay scene instead.
    ASSERT_TRUE(player.run_until([&] { return loader.current_index() == 1; }, 3.0));
    player.run_for(0.1);
    const GamePlayScr& h = dynamic_cast<GameplayScene&>(*loader.current()).hub;
    EXPECT_EQ(h.MyData->Game_Player_Currenting, sweden);
    auto country = [&h](int id) -> const DataClass_Ctr& {
        return *h.Ctrs_Scrs.at(static_cast<std::size_t>(id))->MyData;
    };
    for (const auto& [a, b] :
         {std::pair{sweden, finland}, std::pair{finland, sweden}, std::pair{norway, finland}})
        EXPECT_TRUE(country(a).Octrs_War[static_cast<std::size_t>(b)] == kYES) << a << " " << b;
    for (const auto& [a, b] : {std::pair{sweden, norway}, std::pair{norway, sweden}})
        EXPECT_TRUE(country(a).Octrs_Alliance[static_cast<std::size_t>(b)] == kYES) << a << " " << b;
}
