// Builders of the country, technology and game-menu panels in the gameplay scene: each makes its
// panel's root and the widgets the scene's preparation and later code use, and assigns the hub's
// fields.
#pragma once

struct GameplaySceneBuild;

// The country panel: its root and the relation lists of its country card.
void build_country_panel(GameplaySceneBuild& b);
// The technology tree: its root and one button image per button of each of the seven lines.
void build_technology_tree(GameplaySceneBuild& b);
// Arcade mode: its root and one mark icon per arcade switch.
void build_arcade_mode(GameplaySceneBuild& b);
