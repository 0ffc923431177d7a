// The counting rules of a battle that need no map: the infantry rounds and the support losses.
// Battle_Do_Start_Battle (military/battle.cpp) applies them to the battle scratch.
#pragma once

namespace battle_rules {

// The attacker's weak and strong thresholds and its restore value from its infantry hundred a0 before
// the support fire and its highest researched tiers of Army lines 1 and 2 (-1 for none): a0 less 80,
// 60, 40 or 20 percent (line 1 tier 2, 1, 0, none), a0 less 20, 40, 60 or 80 percent (line 2), and
// 48, 32, 26 or 20 percent of a0 (line 2); percentages truncated toward zero.
struct Thresholds {
    int weak, strong, restore;
};
Thresholds thresholds(int a0, int line1_tier, int line2_tier);

// What one side takes from the other's infantry hundred in a round: chosen from its own hundred
// against the other's, its step of the round before (0 before the first) and its highest researched
// tier of Army line 2 (2, 1, 0, or -1 for none). The test own >= 1.5 x other is made in single
// precision.
int round_step(int tier, int own, int other, int previous);

// The infantry rounds between attacker hundred a and defender hundred d, when both are at least 1:
// each round both take their step from the other; they stop when a side is spent (its hundred 0)
// or when the attacker is no longer above its strong threshold while level or ahead, or above its
// weak threshold while behind.
void infantry_rounds(int& a, int& d, int attacker_tier, int defender_tier, int weak, int strong);

// The rules of the support-loss counts, by the kind of squad a loop counts.
enum class Rules { KillType2, KillType3, CoverType2, CoverType3 };

// One counting loop: eleven rounds, each trying every rule in order once; a rule applies while the
// target is at least 1 and its partners (by troop type 1, 2, 3) reach its needs, then lowers the
// target by 1 and the partners by its take (a partner may go below 0). The number of rules applied;
// the partners keep what is left.
int count_losses(int target, int (&partners)[3], Rules rules);

// The eight loops of a battle from the two sides' squad counts (types 1, 2, 3): the defender's type-2
// and type-3 squads killed by the attacker's (kill 1, 2), the attacker's covered by its own (cover 3,
// 4), the attacker's killed by the defender's (kill 5, 6) and the defender's covered (cover 7, 8).
// Each second loop of a pair goes on from the partners the first left. An attacker with tier 0 of
// Army line 2 covers type 3 with two type-3 partners instead of three.
struct SupportLosses {
    int kill_1 = 0, kill_2 = 0, cover_3 = 0, cover_4 = 0, kill_5 = 0, kill_6 = 0, cover_7 = 0, cover_8 = 0;
};
SupportLosses support_losses(const int (&attacker)[3], const int (&defender)[3], bool attacker_covers_by_two);

}  // namespace battle_rules
