// Builders of the map's panels in the gameplay scene: each makes its panel's root and the widgets the
// scene's preparation and later code use, and assigns the hub's fields.
#pragma once

struct GameplaySceneBuild;

// The attack dialog: its root and one troop slot object per slot of each side.
void build_attack_dialog(GameplaySceneBuild& b);
