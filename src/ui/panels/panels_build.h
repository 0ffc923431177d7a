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
// Arcade mode: one mark per switch and one per age.
void build_arcade_mode(GameplaySceneBuild& b);
// The pause panel: the advertising-note and arcade buttons, the spectator mark, and the display
// settings' options with their marks.
void build_pause_panel(GameplaySceneBuild& b);
// The settings panel's marks: languages, confirmations, sounds and music, autosave and the slider.
void build_settings_panel(GameplaySceneBuild& b);
// The save list: one row per save slot with its flag, plus icon, outline, turn text and delete button.
void build_save_slots(GameplaySceneBuild& b);
// The end-of-game dialog: the victory and defeat titles, the country's flag and name, the text, and
// the Continue and spectator buttons.
void build_end_of_game_dialog(GameplaySceneBuild& b);
// The advert bonus panel's root.
void build_advert_panel(GameplaySceneBuild& b);
