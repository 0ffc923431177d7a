// The start of a new game: the game record made from the working scenario and the balance options,
// the new-game slot 999 with its summary keys, and the load of the map's gameplay scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data_files.h"
#include "menu/menu_world_fixture.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/nrbf_schema.h"
#include "platform/prefs.h"
#include "platform/scene_loader.h"
#include "platform/temp_dir.h"
#include "records/builtin_scenarios.h"
#include "records/save_format.h"

using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

namespace {

// Indexed by a built-in slot's age_id minus one, so ids start at 1: id 3 is "1914" and id 7 is
// "-200". The order of the entries is the contract. Moving one makes GameOfEveryBuiltInScenario
// compare against the wrong age.
const char* const kAges[] = {"2021", "1945", "1914", "1800", "1700", "400", "-200"};

// A menu after its start, with the services a game start uses: an in-memory preference store, a
// headless app without a scene loader, a task runner, and a save folder that does not exist yet.
struct NewGame {
    // world and app are built in member order, not in the order of this list. dir is declared
    // ahead of app because app's initializer already reads dir.path().
    explicit NewGame(const MenuWorldOptions& o = fixture_tables()) : world(o), app(dir.path()) {
        MainMenuScr& m = world.menu;
        // The menu's own start runs first, and the services and widgets are assigned afterwards.
        // Whatever ManualStart puts into these fields is therefore replaced by the values here,
        // while the country and team records it prepares stay in use by the tests.
        m.ManualStart();
        m.prefs = &prefs;
        m.app = &app;
        m.tasks = &runner;
        // slot_999() reads from this same folder. A test that finds a saved game there also shows
        // that the start created the folder.
        m.Data_SaveLoadPath = dir.path() + "/saves/";
        m.LOA_P_Main = world.scene.create("LOA_P_Main");
        // The loading panel starts hidden so that a test can tell whether the start opened it:
        // active after a successful start, still inactive after a failed one.
        m.LOA_P_Main->set_active(false);
        m.NG_P_Main = world.scene.create("NG_P_Main");
        m.SAV_P_Main = world.scene.create("SAV_P_Main");
        // Country arrays hold 278 entries, one per country id from 0 to 277. A factor of 1.0 for
        // each country is the neutral base, and a test changes only the entries it wants to
        // differ.
        m.Ctrs_Economy.assign(278, 1.0f);
        m.Ctrs_IsPlayer.assign(278, kNO);
    }

    // A hand-made working scenario: region k owned by owners[k], start armies in the given regions,
    // and one fresh record per region as choosing a map makes them.
    void regions(const std::vector<int>& owners, const std::vector<int>& armies = {}) {
        // Both counters are rebuilt from the owners list, so a later call replaces the earlier
        // scenario completely. Owner ids must lie within 0 to 277 and army indices below
        // owners.size(), since neither is checked. With owners {12, 8, 12, 4, 12, 8}, country 12
        // counts 3 regions, country 8 counts 2, country 4 counts 1 and the rest stay at 0, which
        // is how a country without regions is made.
        MainMenuScr& m = world.menu;
        const std::size_t r = owners.size();
        m.Regs_Owner = owners;
        // Regions outside the armies list keep an unset flag, not "NO". The save test relies on
        // this difference when it expects region 0's flag to come back unset.
        m.Regs_HasArmy = tabula::StrArray(r);
        // The army flags have to be set before the loop below, which counts an army for the
        // region's owner by reading them.
        for (int a : armies) m.Regs_HasArmy[static_cast<std::size_t>(a)] = kYES;
        m.Ctrs_Regions_Amt.assign(278, 0);
        m.Ctrs_Armies_Amt.assign(278, 0);
        for (std::size_t k = 0; k < r; ++k) {
            ++m.Ctrs_Regions_Amt[static_cast<std::size_t>(owners[k])];
            if (m.Regs_HasArmy[k] == kYES) ++m.Ctrs_Armies_Amt[static_cast<std::size_t>(owners[k])];
        }
        fresh_region_records(m, r);
    }

    // Team t of the working scenario with the given members and in-team flags.
    DataClass_Team& team(int t, std::vector<int> members) {
        // The returned reference is the menu's own team record, so flags a test sets on it are
        // seen by the next start. It has to be changed before Game_Do_Start to have an effect. A
        // country carries a single team number, so naming it in a second team moves it there.
        MainMenuScr& m = world.menu;
        m.Teams_IsOn[static_cast<std::size_t>(t)] = kYES;
        for (int c : members) m.Ctrs_Teams[static_cast<std::size_t>(c)] = t;
        return *m.Teams_Datas[static_cast<std::size_t>(t)];
    }
    static void lists(DataClass_Team& team, int other, const char* attitudes) {
        // Only the listing team's record changes. A mutual relation takes two calls, one per team,
        // and a single call gives the one-sided case. The letters are w for war, a for alliance
        // and t for trade, and they combine: "at" sets alliance and trade. Any other letter is
        // ignored.
        const auto o = static_cast<std::size_t>(other);
        team.Team_Teams_IsOn[o] = kYES;
        for (const char* a = attitudes; *a != '\0'; ++a) {
            if (*a == 'w') team.Team_Teams_Attitude_War[o] = kYES;
            if (*a == 'a') team.Team_Teams_Attitude_Alliance[o] = kYES;
            if (*a == 't') team.Team_Teams_Attitude_Trade[o] = kYES;
        }
    }

    // The working scenario of a built-in slot, copied as the Map tab sets a scenario up.
    void set_up(int map, int slot) { set_up_scenario(world.menu, map, slot); }

    // Reads the menu's live record, which the created game shares, so it shows the state right
    // after a start without going through the file. Use slot_999() to check what was saved.
    const DataClass_Ctr& ctr(int c) const { return *world.menu.Datas_Countries[static_cast<std::size_t>(c)]; }
    int attitude(int a, int b) const { return ctr(a).Octrs_Attitudes[static_cast<std::size_t>(b)]; }

    // The game the new-game slot holds, read back from its file.
    std::shared_ptr<DataClass_Game> slot_999() const {
        // A file that cannot be read gives a null pointer, so callers assert on the result before
        // using it. Reading from disk keeps these checks independent of the records still held in
        // memory.
        const tabula::files::ReadResult r = tabula::files::read_file(dir.path() + "/saves/Slot_999.sv");
        if (!r) return nullptr;
        return SaveGame_FromBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(r.data.data()), r.data.size()));
    }

    // Members are built from top to bottom and destroyed in reverse, so the temporary folder
    // exists before anything that uses its path and goes last.
    tabula::testing::TempDir dir;
    MenuWorld world;
    tabula::Prefs prefs;
    tabula::HeadlessApp app;
    tabula::TaskRunner runner;
};

}  // namespace

TEST(NewGame, StocksAndCountryFields) {
    NewGame g;
    MainMenuScr& m = g.world.menu;
    // Regions 0 to 29 belong to country 5, region 30 to country 6 and region 31 to country 0. The
    // armies in regions 0, 1 and 30 give country 5 two armies and country 6 one.
    std::vector<int> owners(30, 5);
    owners.push_back(6);
    owners.push_back(0);
    g.regions(owners, {0, 1, 30});
    m.Ctrs_IsPlayer[6] = kYES;
    m.Ctrs_Economy[5] = 1.5f;
    // Country 9 is in the team but owns nothing. Its row in the table below expects zero stocks,
    // while its technology fields are expected to be set up like those of the others.
    g.team(3, {5, 9});
    m.NG_P_Players_Amt = 1;
    m.NG_B_Difficult_Setted = "Hard";
    m.NG_B_Age_Setted = "1914";
    m.NG_B_AI_Setted_1 = 7;
    m.NG_B_AI_Setted_2 = 8;
    m.NG_B_AI_Setted_3 = 9;
    m.Game_Do_Start("Player");

    // Country 6 shows the amounts for one region: 1750 gold, 50 food and 120 recruits. For the 30
    // regions of country 5 the plain products would be 52500, 1500 and 3600, yet 50000 gold and
    // 3000 recruits are expected, so those two stop at an upper limit. Food stays at exactly 30
    // times 50, which shows that the economy factor of 1.5 does not scale it.
    const struct {
        int country, gold, food, recruits, regions, armies;
    } stocks[] = {{5, 50000, 1500, 3000, 30, 2}, {6, 1750, 50, 120, 1, 1}, {9, 0, 0, 0, 0, 0}};
    for (const auto& s : stocks) {
        const DataClass_Ctr& c = g.ctr(s.country);
        EXPECT_EQ(c.Ctr_Gold, s.gold) << s.country;
        EXPECT_EQ(c.Ctr_Food, s.food) << s.country;
        EXPECT_EQ(c.Ctr_Recruits, s.recruits) << s.country;
        EXPECT_EQ(c.Ctr_Regions_Amt, s.regions) << s.country;
        EXPECT_EQ(c.Ctr_Armies_Amt, s.armies) << s.country;
        EXPECT_EQ(c.Ctr_Tech_Army_Main, kYES) << s.country;
        EXPECT_EQ(c.Ctr_Tech_Region_Main, kYES) << s.country;
        EXPECT_EQ(c.Ctr_Tech_ResearchingTech_Str, kNull) << s.country;
        EXPECT_EQ(c.Ctr_Tech_TurnsLeft, 0) << s.country;
        // A fresh technology line is unset, which differs from the kNull expected in the
        // researching field above. Tests must not treat the two as the same value.
        EXPECT_TRUE(c.Ctr_Tech_Army_Line_1[0].is_unset()) << s.country;
        EXPECT_TRUE(c.Ctr_Tech_Region_Line_4[0].is_unset()) << s.country;
    }
    const DataClass_Ctr& five = g.ctr(5);
    EXPECT_EQ(five.Ctr_Team, 3);
    EXPECT_EQ(five.Ctr_IsPlayer, kNO);
    EXPECT_EQ(g.ctr(6).Ctr_IsPlayer, kYES);
    EXPECT_EQ(five.Ctr_Economy, 1.5f);
    EXPECT_EQ(five.Ctr_IsVassalOf, -1);
    EXPECT_EQ(five.Ctr_Potential_Threat, -1);
    EXPECT_EQ(five.Ctr_Potential_Opponent, -1);
    EXPECT_EQ(five.Ctr_Potential_BestAlly, -1);
    EXPECT_EQ(five.Ctr_Potential_Threat_SetTurnsAgo, 0);
    EXPECT_EQ(five.Ctr_DontReceiveRecruits, kNO);
    EXPECT_EQ(five.Ctr_Religion_Religion, "Catholicism");  // from the menu start
    EXPECT_TRUE(five.Eve_Issue_1[0].is_unset());
    EXPECT_EQ(five.Ctr_Vassals_Amt, 0);
    EXPECT_EQ(five.Octrs_War_Changed[6], 0);

    const DataClass_Game& game = *m.Data_Game;
    EXPECT_EQ(game.Game_Turn_Currenting, 1);
    EXPECT_EQ(game.Game_Save_Slot, 999);
    EXPECT_EQ(game.Game_Players_Amount, 1);
    // Country 6 is the only chosen player, and its single region is also the whole of the players'
    // region total on the next line.
    EXPECT_EQ(game.Game_Player_Currenting, 6);
    EXPECT_EQ(game.Game_AllPlayersRegions, 1);
    EXPECT_EQ(game.Game_WinnerOrDefeaterIsShown, kNO);
    EXPECT_EQ(game.Game_TheWinner, -1);
    EXPECT_EQ(game.Game_VictoryDefeatResult, kNull);
    EXPECT_EQ(game.Game_SpectatorMode, kNO);
    EXPECT_EQ(game.Game_GameDifficult, "Hard");
    EXPECT_EQ(game.Game_GameAge, "1914");
    EXPECT_EQ(game.Game_AI_Mark_1, 7);
    EXPECT_EQ(game.Game_AI_Mark_2, 8);
    EXPECT_EQ(game.Game_AI_Mark_3, 9);
    EXPECT_TRUE(game.NWS_P_Issues.empty());  // the load of slot 999 sizes the news
    // The game holds the menu's records themselves.
    ASSERT_EQ(game.Datas_Countries.size(), 278u);
    // This compares pointers, not contents. A change made through the menu's record after the
    // start is therefore also a change to the game's record.
    EXPECT_EQ(game.Datas_Countries[5], m.Datas_Countries[5]);
    EXPECT_EQ(game.Datas_Regions[4], m.Datas_Regions[4]);
}

TEST(NewGame, CurrentCountryOfEachMode) {
    for (const char* mode : {"Player", "Spectator"}) {
        NewGame g;
        MainMenuScr& m = g.world.menu;
        // Country 12 owns the first region but country 4 has the lowest id with land, so picking
        // by region order and picking by country id give different answers here.
        g.regions({12, 8, 12, 4, 12, 8});
        m.Ctrs_IsPlayer[3] = kYES;  // chosen, but without regions
        m.Ctrs_IsPlayer[8] = kYES;
        m.Ctrs_IsPlayer[12] = kYES;
        m.NG_P_Players_Amt = std::string(mode) == "Player" ? 2 : 0;
        m.Game_Do_Start(mode);
        const DataClass_Game& game = *m.Data_Game;
        // The player's start takes the lowest chosen id that holds regions: 3 is passed over
        // because it has none, and 8 comes before 12. The region total is 2 for country 8 plus 3
        // for country 12, giving 5.
        if (std::string(mode) == "Player") {
            EXPECT_EQ(game.Game_Player_Currenting, 8);
            EXPECT_EQ(game.Game_AllPlayersRegions, 5);
            EXPECT_EQ(game.Game_SpectatorMode, kNO);
            EXPECT_EQ(game.Game_Players_Amount, 2);
        } else {
            // Spectating ignores who was chosen and takes the lowest id that holds regions, here
            // 4. The players' region total stays 0 although countries 8 and 12 are still marked as
            // players, and the result fields are already filled as a lost game.
            EXPECT_EQ(game.Game_Player_Currenting, 4);
            EXPECT_EQ(game.Game_AllPlayersRegions, 0);
            EXPECT_EQ(game.Game_SpectatorMode, kYES);
            EXPECT_EQ(game.Game_WinnerOrDefeaterIsShown, kYES);
            EXPECT_EQ(game.Game_TheWinner, 0);
            EXPECT_EQ(game.Game_VictoryDefeatResult, "PlayerLost");
            EXPECT_EQ(game.Game_Players_Amount, 0);
        }
        // The slot's summary key has to name the same country as the game record in both modes;
        // the -1 default makes a missing key fail.
        EXPECT_EQ(g.prefs.get_int("Save_Slot_CountryID_999", -1), game.Game_Player_Currenting) << mode;
    }
}

// Three teams cover the inner relations: alliance with trade, pact with passage, and war set
// together with alliance. Each pair is handled from both ends, so each attitude step counts twice.
TEST(NewGame, RelationsWithinTeams) {
    NewGame g;
    g.regions({10, 11, 12, 20, 21, 30, 31, 30, 40});
    DataClass_Team& allied = g.team(1, {10, 11, 12, 13});  // 13 holds no region
    allied.Team_Ctrs_Between_Alliance = kYES;
    allied.Team_Ctrs_Between_Trade = kYES;
    DataClass_Team& pacts = g.team(2, {20, 21});
    pacts.Team_Ctrs_Between_Pact = kYES;
    pacts.Team_Ctrs_Between_Pass = kYES;
    DataClass_Team& rivals = g.team(3, {30, 31});
    rivals.Team_Ctrs_Between_War = kYES;
    rivals.Team_Ctrs_Between_Alliance = kYES;  // war takes its place
    g.world.menu.Game_Do_Start("Spectator");

    const DataClass_Ctr& a = g.ctr(10);
    EXPECT_EQ(a.Octrs_Alliance[11], kYES);
    EXPECT_EQ(g.ctr(11).Octrs_Alliance[10], kYES);
    EXPECT_EQ(a.Octrs_Trade[12], kYES);
    // Team 1 has four members, but country 13 owns no region and is left out, so country 10 has
    // two partners and not three.
    EXPECT_EQ(a.Ctr_Allies_Amt, 2);
    EXPECT_EQ(a.Ctr_Trades_Amt, 2);
    // Alliance gives 20 and trade 7, and both ends name them: 2 * (20 + 7) = 54.
    EXPECT_EQ(g.attitude(10, 11), 54);
    EXPECT_EQ(g.attitude(11, 10), 54);
    EXPECT_TRUE(a.Octrs_Pact[11].is_unset());
    EXPECT_TRUE(a.Octrs_Alliance[13].is_unset());
    EXPECT_EQ(g.ctr(13).Ctr_Allies_Amt, 0);
    EXPECT_EQ(g.attitude(13, 10), 0);

    EXPECT_EQ(g.ctr(20).Octrs_Pact[21], kYES);
    EXPECT_EQ(g.ctr(21).Octrs_Pass[20], kYES);
    // Pact gives 3 and passage 4, again from both ends: 2 * (3 + 4) = 14. Neither of them raises
    // the ally, trade or enemy counters, which the sum on the next line checks in one go.
    EXPECT_EQ(g.attitude(20, 21), 14);
    EXPECT_EQ(g.ctr(20).Ctr_Allies_Amt + g.ctr(20).Ctr_Trades_Amt + g.ctr(20).Ctr_Enemies_Amt, 0);

    const DataClass_Ctr& r = g.ctr(30);
    EXPECT_EQ(r.Octrs_War[31], kYES);
    EXPECT_TRUE(r.Octrs_Alliance[31].is_unset());
    EXPECT_EQ(r.Ctr_Enemies_Amt, 1);
    // War from both ends is 2 * -25 = -50. Had the alliance flag been applied as well, the result
    // would be -10.
    EXPECT_EQ(g.attitude(30, 31), -50);
    // Each side stores its own region count under the enemy's id. Country 30 owns two regions and
    // country 31 one, so the two entries differ and a swap of the sides would show.
    EXPECT_EQ(r.Octrs_War_MyRegsAtStart[31], 2);
    EXPECT_EQ(g.ctr(31).Octrs_War_MyRegsAtStart[30], 1);

    // Countries the teams do not relate keep unset flags: neither "YES" nor "NO".
    for (int other : {20, 30, 40}) {
        EXPECT_TRUE(a.Octrs_War[static_cast<std::size_t>(other)].is_unset()) << other;
        EXPECT_TRUE(a.Octrs_Alliance[static_cast<std::size_t>(other)].is_unset()) << other;
        EXPECT_EQ(g.attitude(10, other), 0) << other;
    }
}

TEST(NewGame, AttitudesTowardsOtherTeams) {
    NewGame g;
    g.regions({10, 11, 20, 30, 31, 40, 50});
    // Teams 1 and 2 name each other for war, and teams 3 and 4 name each other for alliance and
    // trade. Relations spread to each pair of members, so country 20 faces both 10 and 11, while
    // each of those faces only country 20.
    NewGame::lists(g.team(1, {10, 11}), 2, "w");
    NewGame::lists(g.team(2, {20}), 1, "w");
    NewGame::lists(g.team(3, {30, 31}), 4, "at");
    NewGame::lists(g.team(4, {40}), 3, "at");
    DataClass_Team& five = g.team(5, {50});
    // An attitude flag counts only when Team_Teams_IsOn is also set for that team. lists() sets
    // both, so the flag is written by hand here to leave the second one out.
    five.Team_Teams_Attitude_War[1] = kYES;  // not listed: no effect
    g.world.menu.Game_Do_Start("Spectator");

    EXPECT_EQ(g.ctr(20).Octrs_War[10], kYES);
    EXPECT_EQ(g.ctr(20).Ctr_Enemies_Amt, 2);
    EXPECT_EQ(g.ctr(10).Ctr_Enemies_Amt, 1);
    EXPECT_EQ(g.attitude(10, 20), -50);
    EXPECT_EQ(g.ctr(10).Octrs_War_MyRegsAtStart[20], 1);
    EXPECT_EQ(g.ctr(40).Octrs_Alliance[31], kYES);
    EXPECT_EQ(g.ctr(40).Ctr_Allies_Amt, 2);
    EXPECT_EQ(g.ctr(40).Ctr_Trades_Amt, 2);
    EXPECT_EQ(g.ctr(30).Ctr_Allies_Amt, 1);
    // Both teams name the alliance and the trade, which gives the same 2 * (20 + 7) = 54 as inside
    // a team.
    EXPECT_EQ(g.attitude(31, 40), 54);
    EXPECT_TRUE(g.ctr(50).Octrs_War[10].is_unset());
    EXPECT_EQ(g.ctr(50).Ctr_Enemies_Amt, 0);
}

// A team that lists the neutral team (whose members never visit) names its relations from one side
// only: both flags are set and both attitudes move once, and both countries count the partner.
TEST(NewGame, ARelationNamedFromOneSideCountsOnBothSides) {
    NewGame g;
    // Countries 0 and 40 belong to no team made here, so they stand in the neutral team with index
    // 0. Country 40 owns two regions and country 10 one, which lets the region counts below tell
    // the sides apart.
    g.regions({10, 11, 0, 40, 40, 20});
    DataClass_Team& t = g.team(1, {10, 11});
    NewGame::lists(t, 0, "w");
    NewGame::lists(t, 2, "t");
    g.team(2, {20});  // lists nobody
    g.world.menu.Game_Do_Start("Spectator");

    EXPECT_EQ(g.ctr(10).Octrs_War[40], kYES);
    EXPECT_EQ(g.ctr(40).Octrs_War[10], kYES);
    // One step of -25 in each direction, against -50 when both teams name the war.
    EXPECT_EQ(g.attitude(10, 40), -25);
    EXPECT_EQ(g.attitude(40, 10), -25);
    EXPECT_EQ(g.ctr(10).Ctr_Enemies_Amt, 2);  // countries 0 and 40
    EXPECT_EQ(g.ctr(40).Ctr_Enemies_Amt, 2);  // countries 10 and 11
    EXPECT_EQ(g.ctr(0).Ctr_Enemies_Amt, 2);
    EXPECT_EQ(g.ctr(10).Octrs_War_MyRegsAtStart[40], 1);
    EXPECT_EQ(g.ctr(40).Octrs_War_MyRegsAtStart[10], 2);
    EXPECT_EQ(g.ctr(20).Octrs_Trade[11], kYES);
    EXPECT_EQ(g.ctr(20).Ctr_Trades_Amt, 2);
    EXPECT_EQ(g.ctr(11).Ctr_Trades_Amt, 1);
    // A single trade step of 7, seen from the side that named nothing. Country 20 still counts two
    // trades, one each with 10 and 11.
    EXPECT_EQ(g.attitude(20, 11), 7);
}

TEST(NewGame, TotalWars) {
    {  // Every country against every other: 40 countries hold regions, country 45 none.
        NewGame g;
        std::vector<int> owners;
        for (int c = 0; c < 40; ++c) owners.push_back(c);
        g.regions(owners);
        g.team(1, {1, 2, 45}).Team_Ctrs_Between_Alliance = kYES;
        // With this switch, war takes the place of relations inside a team too. Countries 1 and 2
        // are allied by their team record, yet they end at -50 with no alliance flag, and each
        // country with land counts the 39 others as enemies.
        g.world.menu.NG_B_TotalWar_Setted_2 = "YES";
        g.world.menu.Game_Do_Start("Spectator");
        for (int c : {0, 1, 17, 39}) {
            EXPECT_EQ(g.ctr(c).Ctr_Enemies_Amt, 39) << c;
            EXPECT_EQ(g.ctr(c).Ctr_Allies_Amt, 0) << c;
        }
        EXPECT_EQ(g.attitude(1, 2), -50);
        EXPECT_EQ(g.attitude(39, 0), -50);
        EXPECT_TRUE(g.ctr(1).Octrs_Alliance[2].is_unset());
        // Country 45 is in a team but holds no region, so even a war of all against all passes it
        // by in both directions.
        EXPECT_EQ(g.ctr(45).Ctr_Enemies_Amt, 0);
        EXPECT_TRUE(g.ctr(45).Octrs_War[1].is_unset());
        EXPECT_EQ(g.attitude(45, 1), 0);
    }
    {  // Teams against teams; the neutral team takes no part.
        NewGame g;
        g.regions({1, 2, 3, 4});
        g.team(1, {1, 2}).Team_Ctrs_Between_Alliance = kYES;
        g.team(2, {3});
        // This switch sets team against team and leaves the inside of a team alone: country 1
        // keeps its alliance with 2 and has 3 as its only enemy. Country 4, in no team, gets no
        // war flag and no change of attitude.
        g.world.menu.NG_B_TotalWar_Setted_1 = "YES";
        g.world.menu.Game_Do_Start("Spectator");
        EXPECT_EQ(g.ctr(1).Octrs_War[3], kYES);
        EXPECT_EQ(g.ctr(1).Octrs_Alliance[2], kYES);
        EXPECT_EQ(g.ctr(3).Ctr_Enemies_Amt, 2);
        EXPECT_EQ(g.ctr(1).Ctr_Enemies_Amt, 1);
        EXPECT_EQ(g.attitude(3, 2), -50);
        for (int c : {1, 2, 3}) {
            EXPECT_TRUE(g.ctr(4).Octrs_War[static_cast<std::size_t>(c)].is_unset()) << c;
            EXPECT_EQ(g.attitude(c, 4), 0) << c;
        }
    }
}

TEST(NewGame, RegionsSeasAndStartArmies) {
    NewGame g;
    MainMenuScr& m = g.world.menu;
    g.regions({1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4});
    // Country c owns region c - 1, so factor k, army k and squad count k all line up in the loops
    // below.
    const float factors[] = {1.0f, 1.5f, 2.0f, 2.9f, 3.33f};
    for (int c = 1; c <= 5; ++c) m.Ctrs_Economy[static_cast<std::size_t>(c)] = factors[c - 1];
    // An explicit "NO" in place of the unset flag that regions() leaves. The region record is
    // expected to carry the same "NO", and the army record has to stay without troops.
    m.Regs_HasArmy[5] = kNO;
    m.Game_Do_Start("Spectator");

    // Start armies grow in steps with the economy factor, not in proportion: 2.0 and 2.9 both give
    // 6 squads and 3.33 gives 7. The remaining slots of the ten hold kNull.
    const std::size_t squads[] = {4, 5, 6, 6, 7};
    for (std::size_t k = 0; k < 5; ++k) {
        const DataClass_Army& a = *m.Datas_Army[k];
        for (std::size_t s = 0; s < 10; ++s) {
            EXPECT_EQ(a.Army_TroopSlots[s], s < squads[k] ? tabula::Str("TroopType_1_0") : kNull) << k << " " << s;
            EXPECT_EQ(a.Army_TroopRangs[s], 0);
        }
        EXPECT_EQ(a.Army_TroopsOrderType, "523");
        EXPECT_EQ(a.Army_CurrentOwner, static_cast<int>(k) + 1);
        EXPECT_EQ(a.Army_MovePoints, 1);
    }
    const DataClass_Army& none = *m.Datas_Army[5];
    EXPECT_EQ(none.Army_TroopSlots[0], kNull);
    EXPECT_TRUE(none.Army_TroopsOrderType.is_unset());
    // Without an army the record names owner 0, although country 6 owns the region. The move point
    // is still there, as for a region with an army.
    EXPECT_EQ(none.Army_CurrentOwner, 0);
    EXPECT_EQ(none.Army_MovePoints, 1);

    for (std::size_t k = 0; k < 6; ++k) {
        const DataClass_Reg& r = *m.Datas_Regions[k];
        EXPECT_EQ(r.Reg_HasArmy, k < 5 ? kYES : kNO);
        for (std::size_t b = 0; b < 4; ++b) {
            EXPECT_EQ(r.Reg_Buildings[b], kNull);
            EXPECT_EQ(r.Reg_Buildings_Profit_Gold[b] + r.Reg_Buildings_Profit_Food[b] + r.Reg_Buildings_Profit_Recruits[b], 0);
        }
        // The garrison is four squads in each of the six regions, whatever the owner's economy
        // factor and whether or not an army stands there.
        for (std::size_t s = 0; s < 10; ++s)
            EXPECT_EQ(r.Reg_GarrisonSlots[s], s < 4 ? tabula::Str("TroopType_1_0") : kNull) << s;
        EXPECT_EQ(r.Reg_Region_Lvl, 1);
        EXPECT_EQ(r.Reg_Barrack_Lvl, 1);
        EXPECT_EQ(r.Reg_Garrison_Lvl, 1);
        EXPECT_EQ(r.Reg_Wall_Lvl, 0);
        EXPECT_EQ(r.Reg_Port_Lvl, 0);
        EXPECT_EQ(r.Reg_FirstOwner, static_cast<int>(k) + 1);
        EXPECT_EQ(r.Reg_CurrentOwner, static_cast<int>(k) + 1);
        // One sea and one fleet entry per region.
        EXPECT_EQ(m.Datas_Seas[k]->Sea_HasArmy, kNO);
        EXPECT_TRUE(m.Datas_Seas[k]->Sea_IsPlayAble.is_unset());
        EXPECT_EQ(m.Datas_Ship[k]->Army_TroopSlots[9], kNull);
    }
    EXPECT_EQ(m.Data_Game->Datas_Seas.size(), 6u);
    EXPECT_EQ(m.Data_Game->Datas_Ship.size(), 6u);
}

TEST(NewGame, WritesSlot999WithItsKeysAndLoadsTheMapScene) {
    NewGame g;
    MainMenuScr& m = g.world.menu;
    g.regions({3, 3, 9}, {2});
    m.Ctrs_IsPlayer[9] = kYES;
    m.NG_P_Players_Amt = 1;
    m.NG_M_Map_Selected = 2;
    m.Game_GameVersion = "1.0.7";
    m.Game_Do_Start("Player");

    EXPECT_EQ(g.prefs.get_int("Save_Slot_ForLoad", -1), 999);
    EXPECT_EQ(g.prefs.get_string("Save_Slot_IsOn_999"), "YES");
    EXPECT_EQ(g.prefs.get_int("Save_Slot_CountryID_999", -1), 9);
    EXPECT_EQ(g.prefs.get_int("Save_Slot_TurnsAmt_999", -1), 1);
    EXPECT_EQ(g.prefs.get_string("Save_Slot_GameVersion_999"), "1.0.7");
    EXPECT_EQ(g.prefs.get_int("Save_Slot_GameMap_999", -1), 2);

    const std::shared_ptr<DataClass_Game> saved = g.slot_999();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Game_Save_Slot, 999);
    EXPECT_EQ(saved->Game_Player_Currenting, 9);
    ASSERT_EQ(saved->Datas_Regions.size(), 3u);
    EXPECT_EQ(saved->Datas_Regions[2]->Reg_CurrentOwner, 9);
    EXPECT_EQ(saved->Datas_Regions[2]->Reg_HasArmy, kYES);
    // The unset state has to survive writing and reading. A format that turned it into "NO" or a
    // null string would fail here.
    EXPECT_TRUE(saved->Datas_Regions[0]->Reg_HasArmy.is_unset());
    EXPECT_EQ(saved->Datas_Army[2]->Army_TroopSlots[3], "TroopType_1_0");
    EXPECT_EQ(saved->Datas_Countries.size(), 278u);
    // Country 3 owns two regions at 1750 gold each.
    EXPECT_EQ(saved->Datas_Countries[3]->Ctr_Gold, 3500);
    EXPECT_TRUE(saved->Datas_Countries[3]->Octrs_War[9].is_unset());

    // Asserting exactly one request first keeps the index access below within bounds and also
    // catches a scene requested twice.
    ASSERT_EQ(g.app.scene_requests().size(), 1u);
    // The gameplay scene's index is the map number plus one, so map 2 asks for scene 3.
    EXPECT_EQ(g.app.scene_requests()[0].index, 3);
    EXPECT_TRUE(g.app.scene_requests()[0].async);
    EXPECT_TRUE(m.LOA_P_Main->active());
    EXPECT_FALSE(m.NG_P_Main->active());
    EXPECT_FALSE(m.SAV_P_Main->active());

    // A second start replaces the slot's file.
    m.Game_Do_Start("Spectator");
    // The first start was a player's game, so reading spectator mode from the file proves that its
    // content was replaced.
    EXPECT_EQ(g.slot_999()->Game_SpectatorMode, kYES);
}

// The keys come first; a slot that cannot be written leaves the menu where it was, without a load.
// Starts that failed leave nothing behind: after two of them and a change in the team editor, the
// start that succeeds writes the slot a first start of the changed set-up writes.
TEST(NewGame, FailedWriteStaysInTheMenuAndARetryIsAFirstStart) {
    // Team 1 (countries 3 and 4) at war within; team 2 (5 and 6) lists team 1 for alliance and trade.
    auto set_up = [](NewGame& g) {
        // Country 4 owns two regions and the others one each. The armies stand in region 0 of
        // country 3 and region 3 of country 5.
        g.regions({3, 4, 4, 5, 6}, {0, 3});
        g.team(1, {3, 4}).Team_Ctrs_Between_War = kYES;
        NewGame::lists(g.team(2, {5, 6}), 1, "at");
    };
    // The team editor switches team 1's war off and its alliance on, and region 3 loses its army.
    auto edit = [](NewGame& g) {
        MainMenuScr& m = g.world.menu;
        DataClass_Team& one = *m.Teams_Datas[1];
        one.Team_Ctrs_Between_War = kNO;
        one.Team_Ctrs_Between_Alliance = kYES;
        m.Regs_HasArmy[3] = kNO;
        // regions() counted this army when the scenario was set up, so the counter has to be
        // lowered by hand together with the flag. Otherwise the two would disagree in both of the
        // menus compared below.
        m.Ctrs_Armies_Amt[5] = 0;
    };

    NewGame retried;
    MainMenuScr& m = retried.world.menu;
    set_up(retried);
    // A regular file sits where the save path needs a folder, so the folder cannot be created and
    // the write fails on each attempt.
    ASSERT_TRUE(tabula::files::replace_file(retried.dir.file("blocker"), "a file, not a folder"));
    const std::string good_path = m.Data_SaveLoadPath.str();
    m.Data_SaveLoadPath = retried.dir.file("blocker") + "/saves/";
    tabula::LogCapture log;
    // Two failures in a row give leftovers a chance to pile up. If attitudes were added onto the
    // previous attempt's, the pair 3 and 4 would stand at -100 and not at the -50 checked below.
    for (int attempt = 0; attempt < 2; ++attempt) {
        m.Game_Do_Start("Spectator");
        EXPECT_FALSE(m.LOA_P_Main->active()) << attempt;
        EXPECT_TRUE(m.NG_P_Main->active()) << attempt;
    }
    // The keys go with the file: a start whose file could not be written names no slot to load and
    // leaves the new-game slot's keys as they were.
    EXPECT_EQ(retried.prefs.get_int("Save_Slot_ForLoad", -1), -1);
    EXPECT_FALSE(retried.prefs.has_key("Save_Slot_IsOn_999"));
    EXPECT_EQ(log.count("New game not started"), 2u);
    EXPECT_TRUE(retried.app.scene_requests().empty());
    EXPECT_EQ(retried.attitude(3, 4), -50);  // each start begins afresh: war from both ends once

    // The edit comes after the failed starts, so the records already carry a war and an army that
    // the changed scenario no longer has. The next start has to clear both.
    edit(retried);
    m.Data_SaveLoadPath = good_path;
    m.Game_Do_Start("Spectator");
    EXPECT_EQ(retried.app.scene_requests().size(), 1u);

    // The reference menu gets the same set-up and the same edit but no failed start, so any
    // difference between the two files comes from the failures alone.
    NewGame first;
    set_up(first);
    edit(first);
    first.world.menu.Game_Do_Start("Spectator");

    const std::shared_ptr<DataClass_Game> a = retried.slot_999();
    const std::shared_ptr<DataClass_Game> b = first.slot_999();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Comparing the complete saved games also catches leftovers in fields that the hand-worked
    // checks below do not name.
    EXPECT_EQ(tabula::record_difference(*a, *b), "");
    // By hand: alliance from both ends +40; team 2's alliance and trade with team 1, named from its
    // side only, +27; no war left anywhere.
    const DataClass_Ctr& three = *a->Datas_Countries[3];
    EXPECT_TRUE(three.Octrs_War[4].is_unset());
    EXPECT_EQ(three.Ctr_Enemies_Amt, 0);
    EXPECT_EQ(three.Octrs_War_MyRegsAtStart[4], 0);
    EXPECT_EQ(three.Octrs_Attitudes[4], 40);
    EXPECT_EQ(three.Octrs_Attitudes[5], 27);
    // The allies are country 4 from the same team and countries 5 and 6 from team 2.
    EXPECT_EQ(three.Ctr_Allies_Amt, 3);
    // The failed starts ran while region 3 still had its army, so an unset order and owner 0 show
    // that the army record was made anew.
    EXPECT_TRUE(a->Datas_Army[3]->Army_TroopsOrderType.is_unset());
    EXPECT_EQ(a->Datas_Army[3]->Army_CurrentOwner, 0);
}

TEST(NewGame, LoadingPanelShowsTheProgressUntilTheSceneIsLoaded) {
    NewGame g;
    MainMenuScr& m = g.world.menu;
    tabula::SceneLoader loader;
    // Map 0 leads to scene 1. The build stops once after reporting half its progress, which gives
    // the test a frame between the start and the finished scene.
    loader.register_staged_scene(1, []() -> tabula::SceneBuild {
        auto scene = std::make_unique<tabula::SceneBase>();
        co_yield 0.5f;
        co_return scene;
    });
    g.app.attach_scene_loader(&loader);
    m.LOA_P_Slider_Progress = g.world.scene.create("Slider")->add<tabula::Image>();
    m.LOA_P_Map_Progress = g.world.scene.create("Map")->add<tabula::Image>();
    m.LOA_P_Slider_Text = g.world.scene.create("Percent")->add<tabula::Text>();
    g.regions({0, 0});
    m.NG_M_Map_Selected = 0;
    m.Game_Do_Start("Spectator");
    // No frame and no tick has passed yet, so the start itself writes the first percentage.
    EXPECT_EQ(m.LOA_P_Slider_Text->text, "0%");
    // The order matters: end_frame() advances the build and the following tick lets the menu's
    // task copy the new progress to the widgets.
    loader.end_frame();  // the first stage of the build
    g.runner.tick(0.01);
    EXPECT_EQ(m.LOA_P_Slider_Text->text, "50%");
    EXPECT_FLOAT_EQ(m.LOA_P_Map_Progress->fill_amount(), 0.5f);
    EXPECT_FLOAT_EQ(m.LOA_P_Slider_Progress->fill_amount(), 0.5f);
    loader.end_frame();  // built, and made the current scene
    EXPECT_EQ(loader.current_index(), 1);
    // This tick falls after the scene switch, so whatever the runner still holds meets a load that
    // is already over.
    g.runner.tick(0.01);
    EXPECT_EQ(g.runner.ticks(), 2u);
}

// A game created from each built-in scenario of the game's own tables holds the scenario's owners,
// armies and teams in the slot it writes.
TEST(NewGame, GameOfEveryBuiltInScenario) {
    for (const BuiltInSlot& b : builtin_slots()) {
        ASSERT_TRUE(data_file_present(game_table_path(b.map)));
        // The default options replace fixture_tables() here, since this test needs the game's own
        // tables and not the fixture's.
        NewGame g(MenuWorldOptions{});
        g.set_up(b.map, b.slot);
        g.world.menu.Game_Do_Start("Spectator");
        const std::string where = std::to_string(b.map) + "/" + std::to_string(b.slot);
        const std::shared_ptr<DataClass_Game> game = g.slot_999();
        ASSERT_NE(game, nullptr) << where;
        // The expectations come from the scenario record itself, so the test follows the tables
        // when they change and holds no copied numbers.
        const DataClass_Scenario& s = scenario(g.world.menu, b.map, b.slot);
        ASSERT_EQ(game->Datas_Regions.size(), s.Regs_Owner.size()) << where;
        for (std::size_t k = 0; k < s.Regs_Owner.size(); ++k) {
            EXPECT_EQ(game->Datas_Regions[k]->Reg_CurrentOwner, s.Regs_Owner[k]) << where << " region " << k;
            // Comparing with "YES" treats unset and "NO" alike on both sides, as the tables may
            // use either for a region without an army.
            const bool army = s.Regs_HasArmy[k] == kYES;
            EXPECT_EQ(game->Datas_Regions[k]->Reg_HasArmy == kYES, army) << where << " region " << k;
            EXPECT_EQ(game->Datas_Army[k]->Army_TroopSlots[0] == "TroopType_1_0", army) << where << " region " << k;
        }
        for (std::size_t c = 0; c < 278; ++c) {
            EXPECT_EQ(game->Datas_Countries[c]->Ctr_Team, s.Ctrs_Teams[c]) << where;
            EXPECT_EQ(game->Datas_Countries[c]->Ctr_Regions_Amt, s.Ctrs_Regions_Amt[c]) << where;
        }
        // at(0) throws when no scene was requested, so a missing load fails the test and does not
        // read past the end.
        EXPECT_EQ(g.app.scene_requests().at(0).index, b.map + 1) << where;
        EXPECT_EQ(game->Game_GameAge, kAges[b.age_id - 1]) << where;
    }
}

// The relations of three created games, worked out by hand from the scenarios' team tables (every
// member holds regions; alliance +20, trade +7, pact +3, passage +4 and war -25, twice each for a
// relation both sides name).
TEST(NewGame, RelationsOfCreatedScenarios) {
    struct Case {
        int map, slot, a, b;
        const char* flag;  // the relation flag between a and b that is "YES"
        int attitude;      // a's attitude towards b
    };
    // The attitudes are twice the sum of the steps: 68 is alliance, trade, pact and passage (34),
    // 60 is the same without passage (30), 54 is alliance and trade (27), 28 is trade, pact and
    // passage (14), 20 is trade and pact (10), and 14 is trade alone. The flag names one relation
    // only, so an "alliance" row may also include trade.
    const Case cases[] = {
        {0, 2, 157, 158, "war", -50},   {0, 2, 157, 9, "alliance", 68}, {0, 2, 0, 158, "alliance", 68},
        {0, 2, 157, 5, "", 0},          {1, 0, 184, 185, "alliance", 60}, {1, 0, 184, 205, "trade", 14},
        {1, 0, 186, 188, "trade", 14},  {1, 0, 188, 189, "trade", 20},  {2, 0, 58, 59, "alliance", 54},
        {2, 0, 58, 78, "war", -50},     {2, 0, 78, 84, "trade", 28},
    };
    // Totals per country complement the pairs above: a relation applied to a wrong partner could
    // leave the listed pairs right but would shift these counts.
    const struct {
        int map, slot, country, enemies, allies, trades;
    } counts[] = {{0, 2, 157, 2, 3, 3}, {0, 2, 0, 4, 1, 1},   {1, 0, 184, 0, 1, 13}, {1, 0, 186, 0, 0, 25},
                  {1, 0, 188, 0, 0, 20}, {2, 0, 58, 3, 1, 1}, {2, 0, 78, 1, 0, 2}};
    for (auto [map, slot] : {std::pair{0, 2}, std::pair{1, 0}, std::pair{2, 0}}) {
        ASSERT_TRUE(data_file_present(game_table_path(map)));
        NewGame g(MenuWorldOptions{});
        g.set_up(map, slot);
        g.world.menu.Game_Do_Start("Spectator");
        const std::shared_ptr<DataClass_Game> game = g.slot_999();
        ASSERT_NE(game, nullptr);
        // Looks countries up in the game read back from the slot, so the relations are checked as
        // they were saved.
        auto ctr = [&](int c) -> const DataClass_Ctr& { return *game->Datas_Countries[static_cast<std::size_t>(c)]; };
        for (const Case& c : cases) {
            if (c.map != map || c.slot != slot) continue;
            const auto b = static_cast<std::size_t>(c.b);
            const std::string where = std::to_string(map) + "/" + std::to_string(slot) + " " + std::to_string(c.a) +
                                      "-" + std::to_string(c.b);
            EXPECT_EQ(ctr(c.a).Octrs_Attitudes[b], c.attitude) << where;
            // Both directions are checked against the same number, so a row can only be used for a
            // pair whose relation is named from both sides.
            EXPECT_EQ(ctr(c.b).Octrs_Attitudes[static_cast<std::size_t>(c.a)], c.attitude) << where;
            EXPECT_EQ(ctr(c.a).Octrs_War[b] == kYES, std::string(c.flag) == "war") << where;
            EXPECT_EQ(ctr(c.a).Octrs_Alliance[b] == kYES, std::string(c.flag) == "alliance") << where;
            // The trade flag is checked only in "trade" rows. War and alliance are compared in
            // each row, so a "trade" row also proves that neither of those is set.
            if (std::string(c.flag) == "trade") {
                EXPECT_EQ(ctr(c.a).Octrs_Trade[b], kYES) << where;
            }
            if (std::string(c.flag).empty()) {
                EXPECT_TRUE(ctr(c.a).Octrs_Trade[b].is_unset()) << where;
            }
        }
        for (const auto& n : counts) {
            if (n.map != map || n.slot != slot) continue;
            EXPECT_EQ(ctr(n.country).Ctr_Enemies_Amt, n.enemies) << map << "/" << slot << " " << n.country;
            EXPECT_EQ(ctr(n.country).Ctr_Allies_Amt, n.allies) << map << "/" << slot << " " << n.country;
            EXPECT_EQ(ctr(n.country).Ctr_Trades_Amt, n.trades) << map << "/" << slot << " " << n.country;
        }
        if (map == 0) {
            EXPECT_EQ(ctr(157).Octrs_War_MyRegsAtStart[158], 65);  // 157 holds 65 regions
        }
    }
}
