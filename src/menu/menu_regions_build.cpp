// Builder of the new-game panel's Regions tab. On the left: the list's title (the filter's name), the
// three filter buttons (each with three flags of its group and a bar under it while chosen), the picked
// country's card (flag, name, regions and start armies), the search and the country list. On the right:
// the click functions over the map, and the map itself: a clipped view that scrolls when dragged, in
// which the three maps' pictures lie (one shown), each region in its owner's colour with the borders
// between the regions, its owner's flag and its start army; a slider over the view's right edge zooms.
#include <algorithm>
#include <array>
#include <string>

#include "menu/main_menu_scr.h"
#include "menu/menu_build.h"
#include "menu/menu_map_picture.h"
#include "menu/menu_new_game_layout.h"
#include "platform/ui_build.h"
#include "platform/world.h"
#include "records/scene_values.h"

using tabula::Color;
using tabula::Image;
using tabula::Node;
using tabula::Text;
using tabula::TextAlign;
using tabula::Vec2;

using namespace new_game_layout;

namespace {

constexpr int kRegionsSearch = 0;  // the Regions list's entry among the search header texts
constexpr float kListScale = 1.6f;
constexpr float kSpace = 14;
// The left column, from the top of the content down.
constexpr float kFilterY = kContentTop - 52, kFilterH = 56, kFilterGap = 10;
constexpr float kCardY = kFilterY - kFilterH - kSpace, kCardH = 100;
constexpr float kSearchY = kCardY - kCardH - kSpace, kSearchH = 62;
constexpr float kListY = kSearchY - kSearchH - 12;
// The right part: the click functions over the map's view.
constexpr float kRightX = kColumnBX;
constexpr float kRightW = kInnerW - kMargin - kRightX;
constexpr float kStripH = 62;
constexpr float kViewY = kContentTop - kStripH - 16;
// The zoom's column right of the view: its slider between a plus above and a minus below.
constexpr float kZoomW = 44, kZoomGap = 14;
constexpr Vec2 kView{kRightW - kZoomW - kZoomGap, kInnerH + kViewY - kContentBottom};
// Sizes on the map, in map units: a flag at a region's city, a start army at its army anchor.
constexpr Vec2 kMapFlag{0.066f, 0.044f};
constexpr float kMapArmy = 0.052f;
constexpr Color kBorder{0.02f, 0.04f, 0.07f, 0.55f};

// Three flags of each filter's group (its first country ids) on the filter buttons.
constexpr std::array<std::array<int, 3>, 3> kFilterFlags{{{0, 1, 2}, {184, 185, 186}, {58, 59, 67}}};

void not_tappable(Image* image) { image->hit_target = false; }

void build_filters(MenuSceneBuild& b, Node* tab) {
    MainMenuScr& m = b.menu;
    constexpr float kW = (kColumnA - 2 * kFilterGap) / 3;
    m.NG_R_Countries_Filter_Marks.clear();
    for (int f = 0; f < 3; ++f) {
        Node* o = b.button("Filter " + std::to_string(f), tab, {kW, kFilterH}, {0, 1},
                           {kColumnAX + (kW + kFilterGap) * static_cast<float>(f), kFilterY}, [&m, f] { m.NG_R_Filter_TabOn_Buttons(f); });
        for (std::size_t i = 0; i < 3; ++i) {
            const int country = kFilterFlags[static_cast<std::size_t>(f)][i];
            Image* flag = tabula::ui_image(b.scene, "Flag", o, {36, 24}, Color::white(), {0.5f, 0.5f},
                                           {(static_cast<float>(i) - 1) * 42, 2});
            if (const tabula::WorldSprite* look = menu_widgets::at(m.Ctrs_Flags_and_Colors, country)) flag->sprite = look->sprite;
            not_tappable(flag);
        }
        Image* mark = tabula::ui_image(b.scene, "Mark", o, {0, 6}, b.looks().accent, {0.5f, 0});
        span(mark->node(), {0, 0}, {1, 0});
        if (auto* l = mark->node()->get<tabula::Layout>()) l->pivot = {0.5f, 0};
        not_tappable(mark);
        mark->node()->set_active(false);
        m.NG_R_Countries_Filter_Marks.push_back(mark->node());
    }
}

// The picked country: its flag, its name, a swatch of its colour by its region count and the army
// marker by its start armies.
void build_card(MenuSceneBuild& b, Node* tab, tabula::Sprite army_marker) {
    MainMenuScr& m = b.menu;
    const MenuLooks& looks = b.looks();
    Image* card = tabula::ui_image(b.scene, "Picked country", tab, {kColumnA, kCardH}, looks.box.with_alpha(0.7f), {0, 1},
                                   {kColumnAX, kCardY});
    not_tappable(card);
    Node* c = card->node();
    m.NG_R_Selected_Flag = tabula::ui_image(b.scene, "NG_R_Selected_Flag", c, {96, 64}, Color::white(), {0, 0.5f}, {16, 0});
    not_tappable(m.NG_R_Selected_Flag);
    constexpr float kTextX = 16 + 96 + 18;
    // A long name is cut at the card's edge.
    Node* name_box = tabula::ui_box(b.scene, "Name", c, {kColumnA - kTextX - 12, 44}, {0, 1}, {kTextX, -8});
    name_box->add<tabula::ClipMask>();
    m.NG_R_Selected_Name = b.label("NG_R_Selected_Name", name_box, looks.font_small, TextAlign::Left);
    m.NG_R_Selected_Name->wrap = false;
    m.NG_R_Selected_Name->markup = false;
    constexpr float kIcon = 30, kCountW = 90;
    m.NG_R_Selected_Colour = tabula::ui_image(b.scene, "Colour", c, {kIcon, kIcon}, Color::white(), {0, 0}, {kTextX, 14});
    m.NG_R_Selected_Colour->sprite = b.disc;
    not_tappable(m.NG_R_Selected_Colour);
    m.NG_R_Selected_Regions_Txt = b.label_at("NG_R_Selected_Regions_Txt", c, {kCountW, 40}, {0, 0}, {kTextX + kIcon + 10, 9},
                                             looks.font_small, TextAlign::Left);
    constexpr float kArmyX = kTextX + kIcon + 10 + kCountW + 12;
    Image* army = tabula::ui_image(b.scene, "Army", c, {kIcon + 4, kIcon + 4}, Color::white(), {0, 0}, {kArmyX, 12});
    army->sprite = army_marker;
    not_tappable(army);
    m.NG_R_Selected_Armies_Txt = b.label_at("NG_R_Selected_Armies_Txt", c, {kCountW, 40}, {0, 0}, {kArmyX + kIcon + 14, 9},
                                            looks.font_small, TextAlign::Left);
}

void build_country_list(MenuSceneBuild& b, Node* tab) {
    MainMenuScr& m = b.menu;
    const CountryListBox list = country_list_box(b, "Countries list", CountryList::Regions, tab,
                                                 {kColumnA, kInnerH + kListY - kContentBottom}, {kColumnAX, kListY}, kListScale,
                                                 kRegionsSearch);
    m.NG_R_Country_Search_Results_BG = list.results_header;
    m.NG_R_Country_Search_NothingFound_BG = list.nothing_header;
    m.NG_R_Country_Search_Other_BG = list.other_header;
    // The selection mark of a row: a dot at its right end.
    if (Node* row = m.PRF_CountryButton_NG_M_Ctrs_List)
        if (Node* mark = row->child(2))
            if (auto* image = mark->get<Image>()) image->sprite = b.disc;
    const CountrySearchControls search = country_search_controls(b, tab, kColumnA, {kColumnAX, kSearchY}, list.scroll,
                                                                 [&m] { m.NG_R_Search_butt_Find(); }, [&m] { m.NG_R_Search_butt_Cancel(); });
    m.NG_R_Search_InpitField = search.field;
    m.NG_R_Search_Search_Butt = search.find;
    m.NG_R_Search_Cancel_Butt = search.cancel;

    // The rows are copied from their template when the menu starts; then they take their taps, and
    // none is marked before a country is picked.
    m.after_world_data.add([&m] {
        for (std::size_t c = 0; c < m.NG_R_List_CB_BGs.size() && c < m.NG_R_List_CB_Outlines.size(); ++c) {
            Image* row = m.NG_R_List_CB_BGs[c];
            tabula::Outline* outline = m.NG_R_List_CB_Outlines[c];
            if (row == nullptr || outline == nullptr) continue;
            if (auto* button = row->node()->get<tabula::Button>()) tabula::on_slot_tap(*button, *outline, [&m] { m.NG_R_TabOn_List_CB(); });
        }
        for (Image* mark : m.NG_R_List_CB_Marked_Icons) menu_widgets::show(menu_widgets::node_of(mark), false);
    });
}

// The click functions: two switches whose box shows the function's picture while it is chosen.
void build_click_functions(MenuSceneBuild& b, Node* tab, tabula::Sprite paint, tabula::Sprite army) {
    MainMenuScr& m = b.menu;
    const MenuLooks& looks = b.looks();
    constexpr float kTitleW = 250, kSwitchW = 360;
    m.T_NG_R_Title_Map_T = b.label_at("Click function title", tab, {kTitleW, kStripH}, {0, 1}, {kRightX, kContentTop},
                                      looks.font_small, TextAlign::Left);
    m.T_NG_R_Title_Map_T->color = looks.dim_text;
    const std::array<std::pair<void (MenuRegions::*)(), Node* MenuRegions::*>, 2> functions{{
        {&MenuRegions::NG_R_TabOn_Button_PaintRegions, &MenuRegions::NG_R_Buttons_Paint_Icon},
        {&MenuRegions::NG_R_TabOn_Button_AddDeleteArmy, &MenuRegions::NG_R_Buttons_Army_Icon},
    }};
    const std::array<tabula::Sprite, 2> pictures{paint, army};
    m.T_NG_R_Right_BTs.clear();
    for (std::size_t i = 0; i < functions.size(); ++i) {
        const auto handler = functions[i].first;
        Node*& icon = m.*functions[i].second;
        Node* o = b.toggle(i == 0 ? "Paint" : "Army", tab, {kSwitchW, kStripH}, {0, 1},
                           {kRightX + kTitleW + (kSwitchW + 16) * static_cast<float>(i), kContentTop}, [&m, handler] { (m.*handler)(); },
                           icon);
        if (auto* picture = icon->get<Image>()) picture->sprite = pictures[i];
        Text* label = tabula::button_label(o);
        label->font_size = 26;
        m.T_NG_R_Right_BTs.push_back(label);
    }
    // Painting is the function the tab starts with.
    menu_widgets::show(m.NG_R_Buttons_Paint_Icon, true);
}

// One map's picture in the zoomed content: the regions as buttons (by their shapes), the borders over
// them, then the flags and the start armies, which take no taps (a tap on them reaches the region).
void build_map(MenuSceneBuild& b, Node* content, int k, tabula::Sprite army_marker) {
    MainMenuScr& m = b.menu;
    const std::array<Node* MenuNewGame::*, 3> roots{&MenuNewGame::NG_R_Map_1_GOB, &MenuNewGame::NG_R_Map_2_GOB,
                                                    &MenuNewGame::NG_R_Map_3_GOB};
    const MenuRegions::MapWidgets w = m.NG_R_Map_Widgets(k);
    w.colours->clear();
    w.flags->clear();
    w.armies->clear();
    w.outlines->clear();
    m.*roots[static_cast<std::size_t>(k)] = nullptr;
    const std::shared_ptr<const MenuMapShapes>& shapes = b.values.maps[static_cast<std::size_t>(k)];
    if (!shapes) return;
    MapPicture pic = build_map_picture(b.scene, content, *shapes, {kView.x - 24, kView.y - 24});
    pic.root->set_active(false);
    m.*roots[static_cast<std::size_t>(k)] = pic.root;
    for (Image* region : pic.regions) {
        auto* button = region->node()->add<tabula::Button>();
        tabula::Outline* outline = tap_outline(b, region->node(), 1);
        tabula::on_slot_tap(*button, *outline, [&m] { m.NG_R_TabOn_Map_Regions_RB(); });
        w.outlines->push_back(outline);
    }
    *w.colours = pic.regions;

    const std::vector<Vec2>& lines = shapes->borders.triangles;
    if (!lines.empty()) {
        Vec2 lo = lines[0], hi = lo;
        for (Vec2 v : lines) {
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
        }
        // A mesh picture fills its image's rectangle by the mesh's bounds.
        Image* borders = tabula::ui_image(b.scene, "Borders", pic.root, (hi - lo) * pic.scale, kBorder, {0, 0}, pic.at(lo));
        if (auto* l = borders->node()->get<tabula::Layout>()) l->pivot = {0, 0};
        borders->sprite = b.scene.sprites().add("Regions map " + std::to_string(k) + " borders", shapes->borders);
        not_tappable(borders);
    }
    Node* flags = tabula::ui_fill(b.scene, "Flags", pic.root);
    Node* armies = tabula::ui_fill(b.scene, "Armies", pic.root);
    for (std::size_t r = 0; r < shapes->regions.size(); ++r) {
        const MenuMapShapes::Region& region = shapes->regions[r];
        Image* flag = tabula::ui_image(b.scene, "Flag " + std::to_string(r), flags, kMapFlag * pic.scale, Color::white(), {0, 0},
                                       pic.at(region.city));
        not_tappable(flag);
        w.flags->push_back(flag);
        Image* army = tabula::ui_image(b.scene, "Army " + std::to_string(r), armies, Vec2{kMapArmy, kMapArmy} * pic.scale,
                                       Color::white(), {0, 0}, pic.at(region.army));
        army->sprite = army_marker;
        not_tappable(army);
        army->node()->set_active(false);
        w.armies->push_back(army);
    }
}

// The zoom: a slider of steps 0 to 9 right of the map's view, the larger scales at its top.
void build_zoom(MenuSceneBuild& b, Node* tab) {
    MainMenuScr& m = b.menu;
    const MenuLooks& looks = b.looks();
    constexpr float kEndH = 44;
    constexpr Vec2 kTrack{kZoomW, 460};
    constexpr float kX = kRightX + kView.x + kZoomGap;
    constexpr float kTrackY = kViewY - (kView.y - kTrack.y) / 2;
    Image* track = tabula::ui_image(b.scene, "NG_R_Map_Slider", tab, kTrack, looks.box.with_alpha(0.7f), {0, 1}, {kX, kTrackY});
    if (auto* l = track->node()->get<tabula::Layout>()) l->pivot = {0, 1};
    Node* t = track->node();
    auto* slider = t->add<tabula::Slider>();
    slider->direction = tabula::Slider::Direction::BottomToTop;
    Image* groove = tabula::ui_image(b.scene, "Groove", t, {8, -40}, looks.panel_edge);
    span(groove->node(), {0.5f, 0}, {0.5f, 1});
    not_tappable(groove);
    Image* fill = tabula::ui_image(b.scene, "Fill", groove->node(), {0, 0}, looks.accent);
    span(fill->node(), {0, 0}, {1, 0});
    if (auto* l = fill->node()->get<tabula::Layout>()) l->pivot = {0.5f, 0};
    not_tappable(fill);
    Image* handle = tabula::ui_image(b.scene, "Handle", groove->node(), {34, 34}, looks.text);
    handle->sprite = b.disc;
    not_tappable(handle);
    slider->fill_rect = fill->node()->get<tabula::Layout>();
    slider->handle_rect = handle->node()->get<tabula::Layout>();
    slider->set_range(0, 9);
    slider->set_whole_numbers(true);
    slider->set_value_quietly(0);
    slider->on_value_changed.add([&m](float v) { m.NG_R_Map_ZoomingBySlider(v); });
    m.NG_R_Map_Slider = slider;
    // What the ends mean: larger above, smaller below.
    Text* more = b.label_at("More", tab, {kZoomW, kEndH}, {0, 1}, {kX, kTrackY + kEndH}, 34);
    more->text = "+";
    Text* less = b.label_at("Less", tab, {kZoomW, kEndH}, {0, 1}, {kX, kTrackY - kTrack.y}, 34);
    less->text = "\xE2\x88\x92";  // a minus sign
}

void build_map_view(MenuSceneBuild& b, Node* tab, tabula::Sprite army_marker) {
    MainMenuScr& m = b.menu;
    Image* view = tabula::ui_image(b.scene, "Map view", tab, kView, b.looks().sea, {0, 1}, {kRightX, kViewY});
    if (auto* l = view->node()->get<tabula::Layout>()) l->pivot = {0, 1};
    view->node()->add<tabula::ClipMask>();
    auto* scroll = view->node()->add<tabula::ScrollView>();
    scroll->wheel_step = 60;
    Node* content = tabula::ui_box(b.scene, "NG_R_Map_Content", view->node(), kView);
    m.NG_R_Map_Content = content->get<tabula::Layout>();
    scroll->content = m.NG_R_Map_Content;
    for (int k = 0; k < 3; ++k) build_map(b, content, k, army_marker);
}

}  // namespace

void build_regions_tab(MenuSceneBuild& b) {
    MainMenuScr& m = b.menu;
    Node* tab = m.NG_R_Main;
    if (tab == nullptr) return;
    const tabula::Sprite army_marker = b.scene.sprites().add("Army marker", army_marker_picture(kDiscPixels));
    const tabula::Sprite paint = b.scene.sprites().add("Paint", paint_icon_picture(kDiscPixels));
    const tabula::Sprite army = b.scene.sprites().add("Army", army_icon_picture(kDiscPixels));

    m.T_NG_R_Title_Countries_T = column_title(b, tab, "Countries title", kColumnAX, kColumnA);
    build_filters(b, tab);
    build_card(b, tab, army_marker);
    build_country_list(b, tab);
    build_click_functions(b, tab, paint, army);
    build_map_view(b, tab, army_marker);
    build_zoom(b, tab);
}
