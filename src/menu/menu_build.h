// The builders of the menu scene, one per group of panels, and what they share while the scene is
// made: the scene, the menu, the scene values and a few helpers in the menu's looks.
//
// Draw order is build order (later panels lie over earlier ones): the background art, the main
// buttons, the shadow background, the panels, the dialogs, the warning line, the loading panel and
// the wait panel over everything. Panel roots are hidden interface objects under the canvas.
#pragma once

#include <functional>
#include <string>

#include "menu/menu_values.h"
#include "records/menu_world_data.h"
#include "platform/scene.h"
#include "platform/ui.h"

struct MainMenuScr;

struct MenuSceneBuild {
    tabula::Scene& scene;
    MainMenuScr& menu;
    const MenuValues& values;
    tabula::Node* canvas;   // the root of the interface
    tabula::Node* holder;   // an inactive holder of templates and of the roster's renderers
    tabula::Sprite disc;    // a white disc: the loading ring, team badges
    tabula::Sprite find_icon;  // a white magnifying glass: the Find buttons of the searches

    const MenuLooks& looks() const { return values.looks; }
    // A panel root: a hidden interface object filling the canvas.
    tabula::Node* root(const std::string& name);
    // A framed panel of that size at the centre of `parent`, with a drop shadow.
    tabula::Node* panel(const std::string& name, tabula::Node* parent, tabula::Vec2 size, tabula::Vec2 pos = {});
    // A dialog: its root (hidden, filling the canvas) in `root`, a framed panel of that size at its
    // centre (returned) and the title label at the panel's top in `title`.
    tabula::Node* dialog(const std::string& name, tabula::Vec2 size, tabula::Node*& root, tabula::Text*& title);
    // The primary button at the bottom centre of a dialog's panel; returns its label.
    tabula::Text* closing_button(tabula::Node* panel, std::function<void()> on_click);
    // A label filling `parent` in the text colour (or the colour given) at that size; it takes no taps.
    tabula::Text* label(const std::string& name, tabula::Node* parent, int font_size,
                        tabula::TextAlign align = tabula::TextAlign::Center);
    // A label on a box of its own placed in `parent` (a child named `name` carrying the Text).
    tabula::Text* label_at(const std::string& name, tabula::Node* parent, tabula::Vec2 size, tabula::Vec2 anchor,
                           tabula::Vec2 pos, int font_size, tabula::TextAlign align = tabula::TextAlign::Center);
    // A button in the menu's button colour (or the primary colour) with its label and a drop shadow.
    tabula::Node* button(const std::string& name, tabula::Node* parent, tabula::Vec2 size, tabula::Vec2 anchor,
                         tabula::Vec2 pos, std::function<void()> on_click, bool primary = false);
    // A switch: a button with a check box on the left, whose mark (returned in `mark`, hidden) shows
    // the setting is on, and its label (the child "Label", as button_label finds it) right of the box.
    tabula::Node* toggle(const std::string& name, tabula::Node* parent, tabula::Vec2 size, tabula::Vec2 anchor,
                         tabula::Vec2 pos, std::function<void()> on_click, tabula::Node*& mark);
};

// The groups of panels, in build order.
void build_menu_backdrop(MenuSceneBuild& b);
void build_main_buttons(MenuSceneBuild& b);
void build_version_buttons(MenuSceneBuild& b);  // with the news button, over the main buttons' corner
void build_shadow_background(MenuSceneBuild& b);
void build_settings_panel(MenuSceneBuild& b);
void build_save_list(MenuSceneBuild& b);
void build_new_game_panel(MenuSceneBuild& b);
void build_regions_tab(MenuSceneBuild& b);  // into the new-game panel's Regions tab root
void build_news_panel(MenuSceneBuild& b);
void build_information_dialog(MenuSceneBuild& b);
void build_question_dialog(MenuSceneBuild& b);
void build_warning_line(MenuSceneBuild& b);
void build_loading_panel(MenuSceneBuild& b);
void build_wait_panel(MenuSceneBuild& b);
