// The computer's three targets (CountryScr::DipOffers_Do_Check_Targets): the checks of the targets
// held, the ages, and the searches with their passes, on chains of regions (planner_world.h) where
// kMain holds ten regions between two neighbours unless a case says otherwise. The invariant checker
// runs after every call.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "diplomacy/country_scr.h"
#include "diplomacy/planner.h"
#include "diplomacy/planner_world.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"

using namespace fixture;
using planner::Window;
using planner_world::calm;
using planner_world::chain;
using planner_world::hold;
using planner_world::link;
using planner_world::Targets;
using planner_world::targets_of;

namespace {

// The six numbers are threat, opponent and best ally, each followed by its age in turns; -1 stands
// for no target.
constexpr Targets kNone{-1, 0, -1, 0, -1, 0};

TEST(PlannerSizes, WindowsAndKeptSizes) {
    // The opponent windows: R = 10 gives W5 5..15, W4 6..14, W6 4..14; R = 3 gives 1..4 for W5 and W4.
    struct Row {
        Window w;
        int R, lowest, highest;
    };
    // For R = 3 both windows are wider than the same share of R = 10 would give, so the small
    // sizes need rows of their own.
    for (const Row& r : std::vector<Row>{{Window::W5, 10, 5, 15},
                                         {Window::W4, 10, 6, 14},
                                         {Window::W6, 10, 4, 14},
                                         {Window::W5, 3, 1, 4},
                                         {Window::W4, 3, 1, 4}}) {
        // Runs well past each upper edge, to 26 for R = 10 and 12 for R = 3, so both ends of every
        // window are crossed.
        for (int k = 1; k <= 2 * r.R + 6; ++k)
            EXPECT_EQ(planner::in_window(r.w, r.R, k), k >= r.lowest && k <= r.highest)
                << "window " << static_cast<int>(r.w) << ", R " << r.R << ", Rk " << k;
    }
    // A held opponent stays while R / 2 < RO < R x 1.8 (R = 10: 6..17; R = 5: 3..8); a best ally while
    // R < 2 x RB (R = 10: 6 or more).
    for (int k = 0; k <= 25; ++k) {
        // Both limits are strict: for R = 10, sizes 5 and 18 are already out. The cases below with
        // an opponent of 5, 6, 17 and 18 regions meet the same limits through a whole call.
        EXPECT_EQ(planner::opponent_size_kept(10, k), k >= 6 && k <= 17) << k;
        EXPECT_EQ(planner::opponent_size_kept(5, k), k >= 3 && k <= 8) << k;
        // There is no upper limit in this range: a best ally of 25 regions is kept by a country of
        // 10, while one of 5 is not, since 10 < 10 fails.
        EXPECT_EQ(planner::best_ally_size_kept(10, k), k >= 6) << k;
    }
}

// One call, or several, of the target check on a fresh world. A row changes only what it is about:
// the neighbours' sizes, the targets already held, or the relations made by setup.
struct Case {
    std::string name;
    int trader = 10, neutral = 11;  // the regions of kMain's two neighbours kTrader (left) and kNeutral (right)
    Targets held = kNone;
    std::function<void(World&)> setup;  // none when empty
    Targets expected;
    // The calls follow each other on the same world with nothing changed in between, so these
    // entries show ages growing and leftovers being cleared.
    std::vector<Targets> later = {};  // after further calls, one per entry
};

// kTrader (id 3) | kMain, 10 regions | kNeutral (id 5) | kOneRegion (id 7) on the rest.
void run(const Case& c) {
    SCOPED_TRACE(c.name);
    // With the default sizes kTrader has regions 0 to 9, kMain 10 to 19, kNeutral 20 to 30 and
    // kOneRegion the rest. The region numbers given away in the cases rely on this.
    World w(chain({{kTrader, c.trader}, {kMain, 10}, {kNeutral, c.neutral}}, kOneRegion));
    calm(w);
    // Calling an empty std::function throws, so rows without a setup are skipped here.
    if (c.setup) c.setup(w);
    hold(w.country(kMain), c.held);
    // Checked before the call as well, so that a world set up wrongly is not blamed on the
    // planner.
    EXPECT_INVARIANTS(w.hub());
    CountryScr& me = w.country_scr(kMain);
    me.DipOffers_Do_Check_Targets();
    EXPECT_EQ(targets_of(w.country(kMain)), c.expected);
    EXPECT_INVARIANTS(w.hub());
    for (const Targets& t : c.later) {
        me.DipOffers_Do_Check_Targets();
        EXPECT_EQ(targets_of(w.country(kMain)), t);
    }
}

TEST(PlannerTargets, ChecksAgesAndSearches) {
    // A target newly chosen has age 1 and one that is kept gains a turn per call. A held threat of
    // age 8 becomes 9 and is left alone; one of age 9 becomes 10 and is searched again in that
    // same call, where finding the same country also sets the age back to 1.
    const std::vector<Case> cases = {
        // Threat: kNeutral (11 > 10 regions, pass 9); opponent: kTrader, the first in W4 (pass 8); best
        // ally: only kTrader may be one (kNeutral is the threat) and no pass finds it.
        {"nothing held: every search takes its first country, at age 1", 10, 11, kNone, {}, {5, 1, 3, 1, -1, 0}},
        {"a threat 8 turns old grows older and is not searched", 10, 11, {3, 8, -1, 0, -1, 0}, {}, {3, 9, 3, 1, -1, 0}},
        {"at 10 turns the threat is searched again and replaced", 10, 11, {3, 9, -1, 0, -1, 0}, {}, {5, 1, 3, 1, -1, 0}},
        {"at 10 turns the same country is chosen again", 10, 11, {5, 9, -1, 0, -1, 0}, {}, {5, 1, 3, 1, -1, 0}},
        {"a search that finds nobody keeps the expired threat",
         10, 11, {3, 9, -1, 0, -1, 0},
         [](World& w) { w.attitudes(kMain, kNeutral, 50); },
         {3, 10, 3, 1, -1, 0},
         {{3, 11, 3, 2, -1, 0}}},
        {"an ally is no threat", 10, 11, {5, 3, -1, 0, -1, 0}, [](World& w) { w.alliance(kMain, kNeutral); },
         {-1, 0, 3, 1, -1, 0}},
        {"a threat at war is dropped, chosen again at age 1, and no opponent is sought",
         10, 11, {5, 3, -1, 0, -1, 0},
         [](World& w) { w.war(kMain, kNeutral); },
         {5, 1, -1, 0, -1, 0}},
        {"a threat of my size stays", 10, 11, {5, 3, -1, 0, -1, 0}, [](World& w) { w.give(30, kOneRegion); },
         {5, 4, 3, 1, -1, 0}},
        {"a threat smaller than me is dropped",
         10, 11, {5, 3, -1, 0, -1, 0},
         [](World& w) {
             // Region 30 is the far end of kNeutral's land. Giving it away leaves 10 regions, my
             // own size, and giving 29 as well leaves 9, while the border at region 20 stays.
             w.give(30, kOneRegion);
             w.give(29, kOneRegion);
         },
         {-1, 0, 3, 1, -1, 0}},
        {"a threat with a pact and an attitude of 49 stays",
         10, 11, {5, 3, -1, 0, -1, 0},
         [](World& w) {
             w.pact(kMain, kNeutral);
             // One below the limit: with the pact in place, 49 keeps the threat and the next row's
             // 50 ends it.
             w.attitudes(kMain, kNeutral, 49);
         },
         {5, 4, 3, 1, -1, 0}},
        {"a threat with a pact and an attitude of 50 is dropped",
         10, 11, {5, 3, -1, 0, -1, 0},
         [](World& w) {
             w.pact(kMain, kNeutral);
             // The search that follows the drop in the same call does not take kNeutral back, so
             // no threat is left.
             w.attitudes(kMain, kNeutral, 50);
         },
         {-1, 0, 3, 1, -1, 0}},
        {"a threat that no longer borders me is dropped", 10, 11, {5, 3, -1, 0, -1, 0},
         [](World& w) { w.give(20, kOneRegion); }, {-1, 0, 3, 1, -1, 0}},
        {"a vassal is never chosen", 10, 11, kNone, [](World& w) { w.vassal(kNeutral, kOneRegion); },
         {-1, 0, 3, 1, -1, 0}},

        // Opponent.
        {"a neighbour that has chosen me as its opponent comes first (pass 2)",
         10, 11, kNone,
         [](World& w) {
             // kTrader comes first on the chain and would be chosen otherwise, as in the first
             // row; the answer 5 shows that this pass runs before the search by size.
             w.country(kNeutral).Ctr_Potential_Opponent = kMain;
             w.attitudes(kMain, kNeutral, 40);
         },
         {5, 1, 5, 1, -1, 0}},
        {"an opponent of 17 stays (and is the threat, 17 > 15)", 17, 11, {-1, 0, 3, 2, -1, 0}, {}, {3, 1, 3, 3, -1, 0}},
        {"an opponent of 18 is dropped and replaced", 18, 11, {-1, 0, 3, 2, -1, 0}, {}, {3, 1, 5, 1, -1, 0}},
        {"an opponent of 6 stays", 6, 11, {-1, 0, 3, 2, -1, 0}, {}, {5, 1, 3, 3, -1, 0}},
        {"an opponent of 5 is dropped and replaced", 5, 11, {-1, 0, 3, 2, -1, 0}, {}, {5, 1, 5, 1, -1, 0}},
        {"an alliance does not end the opponent", 10, 11, {-1, 0, 3, 2, -1, 0},
         [](World& w) { w.alliance(kMain, kTrader); }, {5, 1, 3, 3, -1, 0}},
        {"a war with the opponent ends it", 10, 11, {-1, 0, 3, 2, -1, 0}, [](World& w) { w.war(kMain, kTrader); },
         {5, 1, -1, 0, -1, 0}},
        {"at war an expired opponent stays and none is sought",
         10, 11, {-1, 0, 3, 12, -1, 0},
         [](World& w) { w.war(kMain, kOneRegion); },
         {5, 1, 3, 13, -1, 0}},
        {"at war no opponent is sought", 10, 11, kNone, [](World& w) { w.war(kMain, kOneRegion); },
         {5, 1, -1, 0, -1, 0}},
        {"an ally becomes the opponent only after 10 turns of peace (pass 9)",
         10, 11, kNone,
         [](World& w) {
             w.alliance(kMain, kTrader);
             // An attitude of 60 keeps kNeutral from being threat or opponent, so the ally kTrader
             // is the only candidate left and the turns of peace alone decide.
             w.attitudes(kMain, kNeutral, 60);
             w.country(kMain).Ctr_Turns_In_Peace_Row_Amt = 9;
         },
         {-1, 0, -1, 0, -1, 0}},
        {"after 10 turns of peace the ally is the opponent",
         10, 11, kNone,
         [](World& w) {
             w.alliance(kMain, kTrader);
             w.attitudes(kMain, kNeutral, 60);
             // The same world as the row above with one more turn of peace, which is enough.
             w.country(kMain).Ctr_Turns_In_Peace_Row_Amt = 10;
         },
         {-1, 0, 3, 1, -1, 0}},
        {"an ally of 5 regions needs 15 turns of peace (pass 10, W6)",
         5, 11, kNone,
         [](World& w) {
             // Five regions lie below W4 (6 to 14 for R = 10) but inside W6 (4 to 14), so the pass
             // with the ten-turn wait cannot take this ally and the later one has to.
             w.alliance(kMain, kTrader);
             w.attitudes(kMain, kNeutral, 60);
             w.country(kMain).Ctr_Turns_In_Peace_Row_Amt = 14;
         },
         {-1, 0, -1, 0, -1, 0}},
        {"after 15 turns of peace the ally of 5 regions is the opponent",
         5, 11, kNone,
         [](World& w) {
             w.alliance(kMain, kTrader);
             w.attitudes(kMain, kNeutral, 60);
             // One turn more than the row above: 14 finds nobody, 15 finds kTrader.
             w.country(kMain).Ctr_Turns_In_Peace_Row_Amt = 15;
         },
         {-1, 0, 3, 1, -1, 0}},

        // Best ally.
        {"a best ally too small is dropped yet a turn older: -1 with age 1, then 0",
         5, 11, {-1, 0, -1, 0, 3, 4}, {},
         {5, 1, 5, 1, -1, 1},
         {{5, 2, 5, 2, -1, 0}}},
        {"a new opponent that was the best ally leaves none, its age unchanged", 6, 11, {-1, 0, -1, 0, 3, 4}, {},
         {5, 1, 3, 1, -1, 5}},
        {"the best ally search may take my new opponent again",
         10, 11, {-1, 0, -1, 0, 3, 4},
         [](World& w) { w.country(kTrader).Ctr_Potential_Threat = kNeutral; },
         {5, 1, 3, 1, 3, 1}},
        {"with a threat, a neighbour with my opponent is a best ally (pass 4c)",
         10, 11, kNone,
         [](World& w) {
             // Takes kTrader out of the running as opponent, so kNeutral becomes both threat and
             // opponent.
             w.attitudes(kMain, kTrader, 60);
             // kTrader now shares my opponent, which is what makes it the best ally in this pass.
             w.country(kTrader).Ctr_Potential_Opponent = kNeutral;
         },
         {5, 1, 5, 1, 3, 1}},
        {"my threat is never my best ally", 10, 11, kNone,
         [](World& w) { w.country(kNeutral).Ctr_Potential_Opponent = kTrader; }, {5, 1, 3, 1, -1, 0}},
        {"without a threat, passes b and c do not run",
         10, 10, kNone,
         [](World& w) {
             w.attitudes(kMain, kTrader, 60);
             // The same relations as in the row with a threat, but kNeutral has 10 regions and is
             // no larger than me. It is still the opponent, yet without a threat the shared
             // opponent brings no best ally.
             w.country(kTrader).Ctr_Potential_Opponent = kNeutral;
         },
         {-1, 0, 5, 1, -1, 0}},

        // Human neighbours.
        {"a human neighbour may be the opponent, never the threat",
         10, 11, kNone,
         [](World& w) {
             w.country(kNeutral).Ctr_IsPlayer = "YES";
             // Set to kNeutral's 11 regions so that the total agrees with the player mark just
             // above.
             w.hub().MyData->Game_AllPlayersRegions = 11;
             // With kTrader ruled out, the human neighbour is the only one that could be chosen,
             // for either target.
             w.attitudes(kMain, kTrader, 60);
         },
         {-1, 0, 5, 1, -1, 0}},
    };
    // Each case builds its own world, so neither relations nor ages carry over from one row to the
    // next.
    for (const Case& c : cases) run(c);
}

TEST(PlannerTargets, ABestAllyFightingTwoOfMyEnemiesNeedsNoThreat) {
    // kTrader 10 | kMain 10 | kNeutral 10 | kEnemy 5 | kEnemyAlly 5: no neighbour is larger than me,
    // and at war I seek no opponent.
    World w(chain({{kTrader, 10}, {kMain, 10}, {kNeutral, 10}, {kEnemy, 5}}, kEnemyAlly));
    calm(w);
    CountryScr& me = w.country_scr(kMain);
    // These two wars also keep the opponent search from running, so a best ally found below owes
    // nothing to a threat or an opponent.
    w.war(kMain, kEnemy);
    w.war(kMain, kEnemyAlly);
    w.war(kNeutral, kEnemy);
    me.DipOffers_Do_Check_Targets();
    // One shared enemy is not enough; the war added next makes it two, and nothing else changes
    // between the calls.
    EXPECT_EQ(targets_of(w.country(kMain)), kNone) << "kNeutral fights one of my enemies only";
    w.war(kNeutral, kEnemyAlly);
    me.DipOffers_Do_Check_Targets();
    // kNeutral is taken at age 1 although no threat is held, unlike the passes that need one.
    EXPECT_EQ(targets_of(w.country(kMain)), (Targets{-1, 0, -1, 0, 5, 1}));
    EXPECT_INVARIANTS(w.hub());
}

TEST(PlannerTargets, ACountryWithoutNeighboursHoldsNoTarget) {
    // No country is listed before the rest, so kMain owns the whole chain and has no land border
    // with anyone.
    World w(chain({}, kMain));
    calm(w);
    hold(w.country(kMain), {3, 4, 5, 6, 7, 8});
    w.country_scr(kMain).DipOffers_Do_Check_Targets();
    // Threat and opponent are dropped with age 0, but the best ally is cleared and then still aged
    // in the same call, which gives -1 with age 1. The case of the best ally that is too small
    // shows the next call bringing it to 0.
    EXPECT_EQ(targets_of(w.country(kMain)), (Targets{-1, 0, -1, 0, -1, 1}));
    EXPECT_INVARIANTS(w.hub());
}

// The passes of religion, by age. kEnemy (0) | kMain (4 regions) | kNeutral (5) | kEnemyAlly (9) |
// kOneRegion on the rest, kMain's last region also bordering kEnemyAlly's first. Every country of the
// same base religion and denomination unless a case gives one another.
struct AgeCase {
    const char* age;
    int enemy, neutral, enemy_ally;  // region counts
    std::vector<int> other_base, other_denomination;
    // -2 is needed because -1 is itself a result, namely no target.
    int threat, opponent;  // expected; -2: not looked at
};

void run(const AgeCase& c) {
    SCOPED_TRACE(std::string(c.age) + " " + std::to_string(c.enemy) + "/" + std::to_string(c.neutral) + "/" +
                 std::to_string(c.enemy_ally));
    World w(chain({{kEnemy, c.enemy}, {kMain, 4}, {kNeutral, c.neutral}, {kEnemyAlly, c.enemy_ally}}, kOneRegion));
    calm(w);
    // Joins kMain's last region to kEnemyAlly's first, past kNeutral. For 9/7/7 kMain holds 9 to
    // 12 and kNeutral 13 to 19, so the link is 12 to 20 and kMain gets three neighbours.
    link(w, c.enemy + 3, c.enemy + 4 + c.neutral);
    w.hub().MyData->Game_GameAge = c.age;
    // Everyone starts alike, so a difference in religion comes only from the lists of the case.
    for (int k = 0; k < kCountries; ++k) {
        w.country(k).Ctr_Religion_Base = "Old";
        w.country(k).Ctr_Religion_Religion = "First";
    }
    for (int k : c.other_base) w.country(k).Ctr_Religion_Base = "New";
    // Changes the denomination and leaves the base, so that the two kinds of pass can be told
    // apart.
    for (int k : c.other_denomination) w.country(k).Ctr_Religion_Religion = "Second";
    w.country_scr(kMain).DipOffers_Do_Check_Targets();
    if (c.threat != -2) {
        EXPECT_EQ(w.country(kMain).Ctr_Potential_Threat, c.threat);
    }
    if (c.opponent != -2) {
        EXPECT_EQ(w.country(kMain).Ctr_Potential_Opponent, c.opponent);
    }
    EXPECT_INVARIANTS(w.hub());
}

TEST(PlannerTargets, ReligionPassesOnlyInTheirAges) {
    // For R = 4 the limits are 8 and 6 regions. In 2021 kEnemy wins by size with 9; in 1914
    // kNeutral's other base lets its 7 regions go before that. Another denomination does not count
    // in 1914 but does in 1800. When both differ, in 1700, the base decides.
    const std::vector<AgeCase> cases = {
        // Threats (R = 4): kEnemy 9 > 2R, kNeutral and kEnemyAlly 7 > 1.5R.
        {"2021", 9, 7, 7, {kNeutral}, {}, kEnemy, -2},
        {"-200", 9, 7, 7, {kNeutral}, {}, kEnemy, -2},
        {"1914", 9, 7, 7, {kNeutral}, {}, kNeutral, -2},
        {"1914", 9, 7, 7, {}, {kEnemyAlly}, kEnemy, -2},
        {"1800", 9, 7, 7, {}, {kEnemyAlly}, kEnemyAlly, -2},
        {"1700", 9, 7, 7, {kNeutral}, {kEnemyAlly}, kNeutral, -2},
        // Exactly 2R fails pass 1 and passes pass 2.
        {"1914", 8, 9, 7, {kEnemy, kNeutral}, {}, kNeutral, -2},
        {"1914", 8, 9, 7, {kEnemy}, {}, kEnemy, -2},
        {"2021", 8, 9, 7, {kEnemy}, {}, kNeutral, -2},
        // Opponents (W4 for R = 4: up to 5 regions).
        {"2021", 4, 5, 5, {kNeutral}, {}, -2, kEnemy},
        {"1914", 4, 5, 5, {kNeutral}, {}, -2, kNeutral},
        {"1914", 4, 5, 5, {}, {kEnemyAlly}, -2, kEnemy},
        {"1800", 4, 5, 5, {}, {kEnemyAlly}, -2, kEnemyAlly},
        {"1800", 4, 5, 5, {kEnemyAlly}, {kNeutral}, -2, kEnemyAlly},  // the base religion's passes come first
    };
    for (const AgeCase& c : cases) run(c);
}

}  // namespace
