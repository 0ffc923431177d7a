// Whole games of the built-in scenarios, watched in spectator mode and played by the computer: every
// scenario for 20 turns with the invariant checker after every action, and a seeded game of map 0
// played to its end or to the turn limit (in the unoptimised builds a turn or three).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include <string>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/headless_game.h"
#include "fixtures/invariants.h"
#include "records/game_play_scr.h"
#include "texts/menu_texts.h"

// A scenario in test names and messages: its map and year.
void PrintTo(const BuiltInScenario& s, std::ostream* os) { *os << "map " << s.map << " \"" << s.year << '"'; }

namespace {

// The unoptimised builds (the sanitizers' among them) play one turn of each scenario and check the
// records at its end; the optimised build plays the long games with the checker after every action.
#ifdef NDEBUG
constexpr int kTurns = 20;
constexpr int kLongGameTurns = 150;
constexpr bool kEveryAction = true;
#else
constexpr int kTurns = 1;
constexpr int kLongGameTurns = 3;
constexpr bool kEveryAction = false;
#endif

class ScenarioGame : public ::testing::TestWithParam<BuiltInScenario> {};

TEST_P(ScenarioGame, PlaysTwentyTurnsWithTheInvariantsIntact) {
    const BuiltInScenario s = GetParam();
    fixture::HeadlessGame game({.map = s.map, .slot = s.slot, .seed = 28, .boost = true, .check = kEveryAction});
    ASSERT_TRUE(game);
    const int first = game.hub().MyData->Game_Turn_Currenting;
    std::vector<int> turns;
    const bool ok = game.play(kTurns, [&](const fixture::Round& r) {
        turns.push_back(r.turn);
        EXPECT_GE(r.alive, 1);
        EXPECT_LE(r.at_war, r.alive);
    });
    EXPECT_EQ(game.broken(), "");
    EXPECT_EQ(fixture::check_invariants(game.hub()), "");
    EXPECT_EQ(game.what(), "");
    EXPECT_TRUE(ok);
    if (game.winner() < 0) {
        EXPECT_EQ(game.hub().MyData->Game_Turn_Currenting, first + kTurns) << "stopped as the turn began";
        EXPECT_EQ(game.rounds(), kTurns);
    }
    for (std::size_t i = 1; i < turns.size(); ++i) EXPECT_EQ(turns[i], turns[i - 1] + 1) << "one round a turn";
}

std::string scenario_name(const ::testing::TestParamInfo<BuiltInScenario>& info) {
    std::string year = info.param.year;
    if (year[0] == '-') year = "minus" + year.substr(1);
    return "map" + std::to_string(info.param.map) + "_" + year;
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, ScenarioGame, ::testing::ValuesIn(kBuiltInScenarios), scenario_name);

// Watched without Boost, every pause a tick of the fast-forward clock: between ticks the turn report is
// shown exactly while the pass runs (the harness fails the run otherwise).
TEST(HeadlessGame, WithoutBoostTheReportFollowsThePassTickByTick) {
    fixture::HeadlessGame game({.map = 2, .slot = 0, .seed = 5, .boost = false, .check = false});
    ASSERT_TRUE(game);
    EXPECT_TRUE(game.play(1)) << game.what();
    EXPECT_EQ(game.hub().YTR_P_Main->active(), true);
    EXPECT_FALSE(game.hub().TRN_P_Main->active());
}

// Map 0 "2013" with a fixed seed: played until a country holds the regions for a win, or only one
// holds regions, or the turn limit; the invariants intact after every round; the same seed plays the
// same game.
TEST(HeadlessGame, ASeededGameOfMap0IsPlayedToItsEnd) {
    auto play = [](std::vector<fixture::Round>& rounds, int turns) {
        fixture::HeadlessGame game({.map = 0, .slot = 0, .seed = 2013, .boost = true, .check = false});
        EXPECT_TRUE(game);
        if (!game) return -2;
        GamePlayScr& h = game.hub();
        const bool ok = game.play(turns, [&](const fixture::Round& r) {
            rounds.push_back(r);
            EXPECT_EQ(fixture::check_invariants(h), "") << "after the round of turn " << r.turn;
        });
        EXPECT_TRUE(ok) << game.what();
        const int end = h.MyData->Game_Turn_Currenting;
        if (game.winner() >= 0) {
            const DataClass_Ctr& w = *h.Ctrs_Scrs[static_cast<std::size_t>(game.winner())]->MyData;
            EXPECT_TRUE(w.Ctr_Regions_Amt >= h.Game_RegionsForWin || rounds.back().alive == 1);
        } else {
            EXPECT_EQ(end, 1 + turns) << "the turn limit";
        }
        return game.winner();
    };
    std::vector<fixture::Round> a, b;
    const int winner = play(a, kLongGameTurns);
    ASSERT_FALSE(a.empty());
    // The same seed, the same game (as far as the second run goes).
    const int turns = std::min<int>(kLongGameTurns, 10);
    play(b, turns);
    ASSERT_GE(a.size(), b.size());
    for (std::size_t i = 0; i < b.size(); ++i) {
        EXPECT_EQ(a[i].alive, b[i].alive) << "turn " << a[i].turn;
        EXPECT_EQ(a[i].at_war, b[i].at_war) << "turn " << a[i].turn;
        EXPECT_EQ(a[i].largest, b[i].largest) << "turn " << a[i].turn;
    }
    (void)winner;
}

}  // namespace
