// Builders of the turn engine's panels in the gameplay scene.
#pragma once

struct GameplaySceneBuild;

// The your-turn card: the country's flag and name, the turn, its region and army counts, the
// description line and the Start button.
void build_your_turn_card(GameplaySceneBuild& b);
// The turn report: its root, shown while the computer countries take their turns (its flags, names
// and controls come with the turn cycle).
void build_turn_report(GameplaySceneBuild& b);
