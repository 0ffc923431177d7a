// Pieces the builders of the diplomacy screens share: labels and pictures at a point, the filter
// buttons with their marks, the search field with Find and Cancel, and the scrolled country list with
// its search headers (rows are 32 list units high, the view shows them scaled up).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sprite.h"
#include "platform/ui.h"
#include "records/gameplay_scene.h"

namespace dipl_build {

// The country lists' scale and their row width in list units.
inline constexpr float kListScale = 1.75f;
inline constexpr tabula::Vec2 kListView{900, 770};
inline constexpr float kRowW = kListView.x / kListScale;
inline constexpr float kColRegs = 330, kColArmies = 400, kColAttitude = 470;  // column centres, list units
inline constexpr int kFontRow = 17;                                             // list units

tabula::Text* text_at(GameplaySceneBuild& b, const std::string& name, tabula::Node* parent, tabula::Vec2 size, tabula::Vec2 anchor,
                      tabula::Vec2 pos, int font_size, tabula::TextAlign align = tabula::TextAlign::Left);
// A picture that takes no taps (the disc for a null sprite).
tabula::Image* picture(GameplaySceneBuild& b, const std::string& name, tabula::Node* parent, tabula::Sprite sprite, tabula::Color colour,
                       tabula::Vec2 size, tabula::Vec2 anchor, tabula::Vec2 pos);
tabula::Sprite sprite_named(GameplaySceneBuild& b, const char* name);

// Shapes on -1..1 (y up).
bool sword(float x, float y);
bool tower(float x, float y);
bool heart(float x, float y);
bool back_arrow(float x, float y);

// A round button with a picture in it.
tabula::Node* icon_button(GameplaySceneBuild& b, const std::string& name, tabula::Node* parent, float size, tabula::Vec2 anchor,
                          tabula::Vec2 pos, tabula::Sprite icon, std::function<void()> on_tap);

// The content of a small map's view: clipped to the view and dragged about in it (the wheel moves it
// too); its local scale is the map's zoom.
tabula::Node* map_view_content(GameplaySceneBuild& b, const std::string& name, tabula::Image* view);

// A small map's vertical zoom slider, whole values 0 to 9 starting at 0, its track height high at a
// point of parent (anchored at its top left), calling on_change with each new value.
tabula::Slider* zoom_slider(GameplaySceneBuild& b, const std::string& name, tabula::Node* parent, float height, tabula::Vec2 pos,
                            std::function<void(float)> on_change);

// The parts of a searchable country list that its builder makes.
struct CountryListParts {
    tabula::TextField* field = nullptr;
    tabula::Node* find = nullptr;
    tabula::Node* cancel = nullptr;
    tabula::Node* marks[3][3] = {};  // per filter: UP, Down, Off
    tabula::Node* content = nullptr;
    tabula::Node* results = nullptr;
    tabula::Node* other = nullptr;
    tabula::Node* nothing = nullptr;
};
struct CountryListTaps {
    std::function<void()> find, cancel, filter_regions, filter_armies, filter_attitude;
};
// The search field with Find and Cancel at the top left of parent, the three filter buttons above
// their columns, and the clipped, scrolled list below with its three headers (x the list's left edge).
void country_list(GameplaySceneBuild& b, tabula::Node* parent, float x, const CountryListTaps& taps, CountryListParts& parts);

}  // namespace dipl_build
