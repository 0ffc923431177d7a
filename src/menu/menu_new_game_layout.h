// The layout the builders of the new-game panel's tabs share (canvas units of the 1920 x 1080 design),
// and their small helpers.
//
// The panel is kPanel large; inside it the tab bar runs along the top and the tabs' content lies
// between kContentTop (below the tab bar, measured from the top) and kContentBottom above the bottom
// edge, in three columns: A on the left, B in the middle (where the Map tab's map buttons stand over
// the centre panel, which the Player tab shows too) and C on the right. Lists are made of rows 32
// units high and shown larger by scaling their box.
#pragma once

#include <string>

#include "menu/menu_build.h"
#include "menu/menu_widgets.h"
#include "platform/ui.h"

namespace new_game_layout {

inline constexpr tabula::Vec2 kPanel{1760, 980};
inline constexpr float kInnerW = kPanel.x - 6, kInnerH = kPanel.y - 6;
inline constexpr float kMargin = 30;
inline constexpr float kContentTop = -146;
inline constexpr float kContentBottom = 26;
inline constexpr float kColumnA = 440, kColumnB = 400, kGap = 28;
inline constexpr float kColumnAX = kMargin;
inline constexpr float kColumnBX = kMargin + kColumnA + kGap;
inline constexpr float kColumnCX = kColumnBX + kColumnB + kGap;
inline constexpr float kColumnC = kInnerW - kMargin - kColumnCX;
inline constexpr float kContentH = kInnerH + kContentTop - kContentBottom;
// The Map tab's map buttons, and the top of the centre panel under them (from the panel's top).
inline constexpr float kMapButtonH = 56, kMapButtonStep = 62;
inline constexpr float kCentreTop = kContentTop - 56 - 4 * kMapButtonStep - kMapButtonH - 14;
// A list row, in the units of the list's content.
inline constexpr float kRow = menu_widgets::kListRow;

// Stretches an interface object between two anchor points of its parent (its size adds to the span).
void span(tabula::Node* o, tabula::Vec2 anchor_min, tabula::Vec2 anchor_max);
// The tap rule's outline of a list button (off at rest), in the accent colour.
tabula::Outline* tap_outline(MenuSceneBuild& b, tabula::Node* button, float offset);
// A button's label dims while the button cannot be pressed.
void dim_when_locked(MenuSceneBuild& b, tabula::Node* button);
// A selection mark over a row or a button (hidden): a light veil with a bar `bar` units wide in the
// accent colour on its left.
tabula::Node* selection_mark(MenuSceneBuild& b, tabula::Node* parent, float bar);
// A title over a column, at the top of the content, in the dim text colour.
tabula::Text* column_title(MenuSceneBuild& b, tabula::Node* parent, const char* name, float x, float width);
// A one-line entry field on a dark box (a child "Text" shows the text, its markup off; a child
// "Placeholder" the dim text shown while it is empty), clipped to its box.
tabula::TextField* entry_field(MenuSceneBuild& b, const std::string& name, tabula::Node* parent, tabula::Vec2 size,
                               tabula::Vec2 anchor, tabula::Vec2 pos, int font_size);

// A list of the panel, named `name`: a clipped box that scrolls, of `size` canvas units at `pos`, whose
// content is `scale` times larger than its own units (rows of kRow, laid out top down across the
// whole width); `content` (when given) is moved into it as the list's content, 3 units high.
struct ListBox {
    tabula::Node* box = nullptr;
    tabula::ScrollView* scroll = nullptr;
    tabula::Node* content = nullptr;
};
ListBox list_box(MenuSceneBuild& b, const std::string& name, tabula::Node* parent, tabula::Vec2 size, tabula::Vec2 pos,
                 float scale, tabula::Node* content);

// A country list of the panel, named `name`: the world data's list content (and the rows it will hold) moved into a
// clipped box that scrolls, of `size` canvas units at `pos`, whose content is `scale` times larger than
// its own units (rows of kRow). The list's row template takes the panel's row look, so the rows the
// world data copies from it at the menu start have it. With `search`, the content also gets the three
// header rows of a search, 32 units each, their labels in the search header texts of list number
// `search` (0 Regions, 1 Teams, 2 Player).
struct CountryListBox {
    tabula::Node* box = nullptr;
    tabula::ScrollView* scroll = nullptr;
    tabula::Node* results_header = nullptr;
    tabula::Node* nothing_header = nullptr;
    tabula::Node* other_header = nullptr;
};
inline constexpr int kNoSearch = -1;
CountryListBox country_list_box(MenuSceneBuild& b, const std::string& name, CountryList list, tabula::Node* parent,
                                tabula::Vec2 size, tabula::Vec2 pos, float scale, int search);

// The search controls of a list: the field with its placeholder, and Find with Cancel in one place
// beside it (Cancel hidden), each button running its handler and then scrolling the list (when given)
// to its top, where the search puts what it found.
struct CountrySearchControls {
    tabula::TextField* field = nullptr;
    tabula::Node* find = nullptr;
    tabula::Node* cancel = nullptr;
};
CountrySearchControls country_search_controls(MenuSceneBuild& b, tabula::Node* parent, float width, tabula::Vec2 pos,
                                              tabula::ScrollView* list, std::function<void()> on_find,
                                              std::function<void()> on_cancel);

}  // namespace new_game_layout

// The Balance, Teams and Player tabs, built into their tab roots (menu/menu_balance_build.cpp,
// menu/menu_teams_build.cpp, menu/menu_players_build.cpp); the new-game panel's builder runs them.
void build_balance_tab(MenuSceneBuild& b);
void build_teams_tab(MenuSceneBuild& b);
void build_player_tab(MenuSceneBuild& b);
