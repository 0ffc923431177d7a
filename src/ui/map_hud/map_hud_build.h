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
// The attack dialog: the two sides' country cards and troop rows, the chance bars, the titles of the
// result and the five buttons.
void build_attack_dialog(GameplaySceneBuild& b);
// The vassal chooser: its title, close button and buttons, each with a flag and a name.
void build_vassal_chooser(GameplaySceneBuild& b);

// Whether the developer aids are on: the environment setting TABULA_DEV_AIDS is set, not empty nor "0".
bool developer_aids_on();
// While they are on, keys 1 to 6 typed outside a text field run the six aids of the hub (aaa_AddMovePoint
// to aaa_Do_AnnulKeys in their order); otherwise nothing is bound.
void bind_developer_aids(GameplaySceneBuild& b);
