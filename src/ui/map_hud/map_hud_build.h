// Builders of the map's panels in the gameplay scene: each makes its panel's root and the widgets the
// scene's preparation and later code use, and assigns the hub's fields.
#pragma once

struct GameplaySceneBuild;


// The HUD (shown): the top bar with the current country's flag, its three stocks with their profits
// and its five counters; the events bar's title; the warning line; the turn buttons (Complete turn,
// or Play in spectator mode, each with its picture and handler), the buttons of the advert bonus panel
// and of arcade mode, the zoom slider (bound to the camera), the news badge and the frame-rate text;
// then the dimmed background that lies under every modal panel, whose tap closes the topmost one.
void build_hud(GameplaySceneBuild& b);
// The region panel at the foot of the screen (hidden): its pages, tabs, upgrade and action buttons,
// troop slots and actions cover, the places of the arcade tools, and the hire panel as far as the
// ages need it (region_panel_build.cpp).
void build_region_panel(GameplaySceneBuild& b);
// The attack dialog: its root and one troop slot object per slot of each side.
void build_attack_dialog(GameplaySceneBuild& b);
// The vassal chooser: its title, close button and buttons, each with a flag and a name.
void build_vassal_chooser(GameplaySceneBuild& b);
