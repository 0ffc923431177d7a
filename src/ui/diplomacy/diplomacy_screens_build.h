// Builders of the diplomacy screens in the gameplay scene: each makes its panel's root and the
// widgets the scene's preparation and later code use, and assigns the hub's fields.
#pragma once

struct GameplaySceneBuild;

// The diplomacy list: its root and the content its country rows go into.
void build_diplomacy_list(GameplaySceneBuild& b);
// The offer panel: its root, one object per bundle slot, the content of its country list and the
// relation lists of the player's (CA) and the partner's (CP) country cards.
void build_offer_panel(GameplaySceneBuild& b);
// The offer panel's sub-panels of the kinds that take an argument: the technology chooser, the
// amount sub-panel, the join-war list and the region-pick map (offer_kinds_build.cpp).
void build_offer_kinds(GameplaySceneBuild& b);
// The world map tab in the corner panel: the map, its zoom, the tip and the country card.
void build_world_map(GameplaySceneBuild& b);
// The received-offer dialog: its root (the inbox map goes into it).
void build_inbox_dialog(GameplaySceneBuild& b);
