// Builders of the map's panels in the gameplay scene: each makes its panel's root and the widgets the
// scene's preparation and later code use, and assigns the hub's fields.
#pragma once

struct GameplaySceneBuild;

// The HUD (shown) with the warning line, the turn buttons (Complete turn, or Play in spectator mode,
// each with its picture and handler), the buttons of the advert bonus panel and of arcade mode, the
// close-up slider, the news badge and the frame-rate text; then the dimmed background that lies under
// every modal panel.
void build_hud(GameplaySceneBuild& b);
// The region panel, as far as the ages need it: the three troop-type titles, the three icons of the
// hire panel's switches and one hire button per troop tier.
void build_region_panel(GameplaySceneBuild& b);
// The game notes with their close button.
void build_game_notes(GameplaySceneBuild& b);
// The attack dialog: its root and one troop slot object per slot of each side.
void build_attack_dialog(GameplaySceneBuild& b);
// The confirmation dialog: its root, title, question text, and Yes and No (its other buttons come with
// the dialog).
void build_confirmation_dialog(GameplaySceneBuild& b);
// The vassal chooser: its root (its buttons come with it).
void build_vassal_chooser(GameplaySceneBuild& b);
