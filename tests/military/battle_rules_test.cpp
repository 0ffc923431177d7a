// The counting rules of a battle: the round step of each Army line 2 tier, the infantry rounds and
// their stopping points, and the support-loss loops.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "military/battle_rules.h"

using battle_rules::Rules;

namespace {

constexpr int kNone = -1;

TEST(BattleRules, ThresholdsAndRestoreByArmyLines1And2) {
    struct Case {
        int a0, line1, line2;
        std::vector<int> weak_strong_restore;
    } cases[] = {
        {1000, kNone, kNone, {800, 200, 200}}, {1000, 0, 0, {600, 400, 260}}, {1000, 1, 1, {400, 600, 320}},
        {1000, 2, 2, {200, 800, 480}},         {1000, 2, kNone, {200, 200, 200}}, {1000, kNone, 2, {800, 800, 480}},
        // 333: cuts of 66.6 and 266.4 truncated; -55: cuts of -11 and -44, toward zero.
        {333, kNone, kNone, {267, 67, 66}},    {-55, kNone, kNone, {-44, -11, -11}},
    };
    for (const Case& c : cases) {
        const battle_rules::Thresholds t = battle_rules::thresholds(c.a0, c.line1, c.line2);
        EXPECT_EQ((std::vector<int>{t.weak, t.strong, t.restore}), c.weak_strong_restore)
            << c.a0 << " with line 1 tier " << c.line1 << ", line 2 tier " << c.line2;
    }
}

TEST(BattleRules, RoundStepByArmyLine2Tier) {
    struct Case {
        int tier, own, other, previous, step;
    } cases[] = {
        // Tier 2: 5 to 2 by the multiple, then 2 at one and a half times unless the last step was 2.
        {2, 500, 100, 0, 5},
        {2, 499, 100, 5, 4},
        {2, 300, 100, 0, 3},
        {2, 200, 100, 2, 2},
        {2, 150, 100, 0, 2},
        {2, 150, 100, 2, 1},
        {2, 149, 100, 0, 1},
        // 11,184,811 x 1.5 is 16,777,216.5, above 16,777,216; in single precision the product rounds
        // to 16,777,216, so the test holds.
        {2, 16777216, 11184811, 0, 2},
        // Tier 1: 4 only after a step other than 4.
        {1, 400, 100, 0, 4},
        {1, 400, 100, 4, 3},
        {1, 399, 100, 0, 3},
        {1, 200, 100, 4, 2},
        {1, 199, 100, 0, 1},
        // Tier 0: after a 3 at most 2.
        {0, 300, 100, 0, 3},
        {0, 300, 100, 3, 2},
        {0, 199, 100, 3, 1},
        {0, 200, 100, 2, 2},
        {0, 150, 100, 0, 1},
        // No tier: 2 and 1 by turns while twice as strong.
        {kNone, 200, 100, 0, 2},
        {kNone, 200, 100, 2, 1},
        {kNone, 1000, 100, 1, 2},
        {kNone, 199, 100, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(battle_rules::round_step(c.tier, c.own, c.other, c.previous), c.step)
            << "tier " << c.tier << ", " << c.own << " against " << c.other << " after " << c.previous;
}

TEST(BattleRules, InfantryRoundsStopAtASpentSideOrAThreshold) {
    struct Case {
        const char* what;
        int a, d, attacker_tier, defender_tier, weak, strong;
        int a_after, d_after;
    } cases[] = {
        // 2, 1, 2, 1 ... against 1: after 66 rounds 934 against 1, then a 2 ends it.
        {"1000 against 100, no technologies", 1000, 100, kNone, kNone, 800, 200, 933, 0},
        {"tier 2 takes 5 a round", 600, 100, 2, kNone, 480, 480, 580, 0},
        // 4 and 3 by turns: 7 per two rounds; the 29th round's 4 ends it.
        {"tier 1 takes 4 and 3 by turns", 600, 100, 1, kNone, 480, 360, 571, 0},
        // 1 against 1 while behind, until the weak threshold of 80.
        {"behind: stop at the weak threshold", 100, 150, kNone, kNone, 80, 20, 80, 130},
        // The defender's own tier 2 takes 5 a round; the attacker stops at 80 after four rounds.
        {"the defender's tier", 100, 600, kNone, 2, 80, 20, 80, 596},
        // Level or ahead: stop at the strong threshold (A > S no longer holds).
        {"ahead: stop at the strong threshold", 300, 290, kNone, kNone, 240, 280, 280, 270},
        // The defender's 2 and 1 by turns spend the attacker: 10, 8, 7, 5, 4, 2, 1, then below 0.
        {"the attacker spent", 10, 100, kNone, kNone, 0, 0, 0, 93},
        {"both spent in one round", 1, 1, kNone, kNone, 0, 0, 0, 0},
        {"no infantry: no round", 0, 100, kNone, kNone, 0, 0, 0, 100},
        {"a negative side is left as it is", 100, -5, kNone, kNone, 80, 20, 100, -5},
    };
    for (const Case& c : cases) {
        int a = c.a, d = c.d;
        battle_rules::infantry_rounds(a, d, c.attacker_tier, c.defender_tier, c.weak, c.strong);
        EXPECT_EQ((std::vector<int>{a, d}), (std::vector<int>{c.a_after, c.d_after})) << c.what;
    }
}

TEST(BattleRules, EachSupportLossRuleAppliesWithinElevenRounds) {
    struct Case {
        const char* what;
        Rules rules;
        int target;
        std::array<int, 3> partners;
        int result;
        std::array<int, 3> left;
    } cases[] = {
        {"kill type 2, rule 1", Rules::KillType2, 5, {2, 0, 0}, 1, {0, 0, 0}},
        {"kill type 2, rule 2", Rules::KillType2, 5, {0, 2, 0}, 1, {0, 0, 0}},
        {"kill type 2, rule 3", Rules::KillType2, 5, {0, 0, 1}, 1, {0, 0, 0}},
        {"kill type 2, rule 4 takes two from one type-2 partner", Rules::KillType2, 5, {1, 1, 0}, 1, {0, -1, 0}},
        // Round 1: rules 1 to 4 (4, 4, 2 -> 1, 0, 1); round 2: rule 3.
        {"kill type 2, several rules a round", Rules::KillType2, 10, {4, 4, 2}, 5, {1, 0, 0}},
        {"the 11-round limit", Rules::KillType2, 20, {30, 0, 0}, 11, {8, 0, 0}},
        {"the target runs out", Rules::KillType2, 3, {30, 0, 0}, 3, {24, 0, 0}},
        {"no target", Rules::KillType2, 0, {5, 5, 5}, 0, {5, 5, 5}},
        // Rules 1 to 5 in the first round.
        {"kill type 3, rules 1 to 5", Rules::KillType3, 10, {6, 3, 3}, 5, {0, 0, 0}},
        {"kill type 3, rule 4", Rules::KillType3, 5, {2, 1, 0}, 1, {0, 0, 0}},
        {"kill type 3, rule 5", Rules::KillType3, 5, {1, 0, 1}, 1, {0, 0, 0}},
        {"kill type 3, rule 6", Rules::KillType3, 5, {0, 1, 1}, 1, {0, 0, 0}},
        {"a negative partner meets no rule", Rules::KillType3, 5, {0, -1, 1}, 0, {0, -1, 1}},
        {"cover type 3 needs three type-3 partners", Rules::CoverType3, 5, {0, 0, 2}, 0, {0, 0, 2}},
        {"cover type 3, rule 3", Rules::CoverType3, 5, {0, 0, 3}, 1, {0, 0, 0}},
        {"cover type 3, rules 1 and 2", Rules::CoverType3, 5, {2, 2, 0}, 2, {0, 0, 0}},
        {"cover type 3, rule 5", Rules::CoverType3, 5, {1, 0, 1}, 1, {0, 0, 0}},
        {"cover type 2, rule 3 with two", Rules::CoverType2, 5, {0, 0, 2}, 1, {0, 0, 0}},
        {"cover type 2, rule 4", Rules::CoverType2, 5, {1, 1, 0}, 1, {0, 0, 0}},
        {"cover type 2, rule 6", Rules::CoverType2, 5, {0, 1, 1}, 1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        int partners[3] = {c.partners[0], c.partners[1], c.partners[2]};
        EXPECT_EQ(battle_rules::count_losses(c.target, partners, c.rules), c.result) << c.what;
        EXPECT_EQ((std::array<int, 3>{partners[0], partners[1], partners[2]}), c.left) << c.what;
    }
}

TEST(BattleRules, TheEightLoopsGoOnFromTheirPartners) {
    struct Case {
        const char* what;
        int attacker[3], defender[3];
        bool covers_by_two;
        std::vector<int> losses;  // kill 1, kill 2, cover 3, cover 4, kill 5, kill 6, cover 7, cover 8
    } cases[] = {
        // Kill 1 takes two (rules 1 and 3), leaving (0, 1, 0): kill 2 finds nothing. Cover 3 (rule 1)
        // leaves (0, 1, 1) for cover 4 (rule 6). Kill 5 (rule 2) leaves (0, 0, 1): kill 6 nothing.
        // Cover 7 (rule 2) leaves (0, 0, 1): cover 8 nothing.
        {"a mixed pair", {2, 1, 1}, {0, 2, 1}, false, {2, 0, 1, 1, 1, 0, 1, 0}},
        // Kill 1 leaves one infantry partner, too few for kill 2's rule 1.
        {"kill 2 after kill 1", {3, 0, 0}, {0, 1, 1}, false, {1, 0, 0, 0, 0, 0, 1, 0}},
        // Cover 3 uses rules 1 and 2, leaving (0, 0, 2) for cover 4's rule 3 once.
        {"cover 4 after cover 3", {2, 2, 2}, {0, 0, 0}, false, {0, 0, 2, 1, 0, 0, 0, 0}},
        {"two type-3 squads cover by the technology", {0, 0, 2}, {0, 0, 0}, true, {0, 0, 1, 0, 0, 0, 0, 0}},
        {"without it they do not", {0, 0, 2}, {0, 0, 0}, false, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"the defender never covers by two", {0, 0, 0}, {0, 0, 2}, true, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const battle_rules::SupportLosses l = battle_rules::support_losses(c.attacker, c.defender, c.covers_by_two);
        EXPECT_EQ((std::vector<int>{l.kill_1, l.kill_2, l.cover_3, l.cover_4, l.kill_5, l.kill_6, l.cover_7, l.cover_8}), c.losses)
            << c.what;
    }
}

}  // namespace
