// Builders of the turn engine's panels in the gameplay scene.
#pragma once

struct GameplaySceneBuild;

// The your-turn card: the country's flag and name, the turn, its region and army counts, the
// description line and the Start button.
void build_your_turn_card(GameplaySceneBuild& b);
