// Builders of the country, technology and game-menu panels of the gameplay scene.
#pragma once

struct GameplaySceneBuild;

// The corner panel with its news tab: one slot per news item.
void build_corner_panel(GameplaySceneBuild& b);
// The country panel with its country card's relation lists, and the funds page's wall button, the
// button beside it and that button's two places.
void build_country_panel(GameplaySceneBuild& b);
// The technology tree: one button per technology of each line.
void build_technology_tree(GameplaySceneBuild& b);
// Arcade mode (arcade_panel_build.cpp): the panel with one switch and mark per switch and one button
// and mark per age, the HUD's tools, and the handlers of the region panel's tools and the HUD's
// arcade button. build_arcade_links, after the pause panel, binds the pause panel's arcade button.
void build_arcade_mode(GameplaySceneBuild& b);
void build_arcade_links(GameplaySceneBuild& b);
// The game menu's panels (pause_panel_build.cpp). The pause panel: the game menu's buttons, the
// display settings' options with their marks, the theme tables, and the HUD's pause button.
void build_pause_panel(GameplaySceneBuild& b);
// The settings panel: the language buttons and the switches with their marks, and Accept.
void build_settings_panel(GameplaySceneBuild& b);
// The save panel: its title and one row per save slot with its flag and turn, plus icon, outline and
// delete button.
void build_save_slots(GameplaySceneBuild& b);
// The end-of-game dialog: the victory and defeat titles, the country's flag and name, the text, and
// the Continue, spectator and Menu buttons.
void build_end_of_game_dialog(GameplaySceneBuild& b);
// The loading panel over everything: a ring and a bar that fill with the load, and its percentage.
void build_loading_panel(GameplaySceneBuild& b);
// The advert bonus panel (ads_panel_build.cpp): views, stocks, the ten bonuses with the chosen one's
// price and offer, Get and Got, the five state buttons; the HUD's advert button and its indicator.
void build_advert_panel(GameplaySceneBuild& b);
