/*
 * Builds the shared widgets of the diplomacy screens out of the generic ui_ helpers, with colours
 * taken from the scene's hub. The small shape functions answer whether a point lies inside a
 * picture, and ui_shape_sprite receives them to make icons. country_list is the largest piece: it
 * creates the search field, the filter buttons and the scrolled list, and hands the created
 * objects back through CountryListParts. It creates no country rows, only the content they belong
 * under and the three search headers.
 */
#include "ui/diplomacy/diplomacy_build_parts.h"

#include <cmath>

#include "platform/ui_build.h"
#include "records/game_play_scr.h"

using tabula::Color;
using tabula::Image;
using tabula::Node;
using tabula::Text;
using tabula::Vec2;

namespace dipl_build {

namespace {

// Distance from the parent's top to the list. The filter buttons start 24 down and are 96 high, so
// they end at 120 and leave a gap of 10.
constexpr float kListTop = 130;

// The marks of a filter: a triangle up, a triangle down, a dash.
bool up_mark(float x, float y) { return y >= -0.6f && y <= 0.6f && std::abs(x) <= (0.6f - y) * 0.75f; }
// Mirrors up_mark in y: the tip is at y -0.6 and the base at y 0.6, reaching 0.9 to either side.
bool down_mark(float x, float y) { return up_mark(x, -y); }
bool off_mark(float x, float y) { return std::abs(x) <= 0.6f && std::abs(y) <= 0.14f; }

// A filter button above its column, with its picture and its three marks.
void filter_button(GameplaySceneBuild& b, Node* parent, const char* name, float x, float centre, tabula::Sprite icon,
                   std::function<void()> on_tap, Node* (&marks)[3]) {
    GamePlayScr& h = b.hub;
    // The column centre is in list units, so it is scaled before half the button's width is taken
    // off: centre 330 gives 577.5 - 56 = 521.5 from x.
    Node* button = ui_button(b, name, parent, {112, 96}, {0, 1}, {x + centre * kListScale - 56, -24}, std::move(on_tap));
    ui_button_colour(button, h.Col_UI_C_Buton_Circle);
    picture(b, "Icon", button, icon, h.Col_UI_C_Buton_Icon, {46, 46}, {0.5f, 1}, {0, -8});
    const tabula::Sprite shapes[3] = {ui_shape_sprite(b, "Filter: up", up_mark), ui_shape_sprite(b, "Filter: down", down_mark),
                                      ui_shape_sprite(b, "Filter: off", off_mark)};
    for (int k = 0; k < 3; ++k) {
        marks[k] = picture(b, "Mark", button, shapes[k], h.Col_UI_C_Buton_Icon, {34, 34}, {0.5f, 0}, {0, 6})->node();
        // Index 2 is the Off mark. Exactly one mark has to be shown from the start, because
        // country_list_toggle leaves a filter without a shown mark as it is.
        marks[k]->set_active(k == 2);
    }
}

// A search header row of the list, with its label.
Node* header(GameplaySceneBuild& b, const char* name, Node* content, std::vector<Text*>& labels, Color colour) {
    Image* row = ui_image(b, name, content, {kRowW, 32}, colour, {0, 1});
    row->hit_target = false;
    Text* t = text_at(b, "Label", row->node(), {kRowW - 20, 32}, {0, 0.5f}, {10, 0}, kFontRow);
    labels.push_back(t);
    // Hidden until a search shows it.
    row->node()->set_active(false);
    return row->node();
}

}  // namespace

Text* text_at(GameplaySceneBuild& b, const std::string& name, Node* parent, Vec2 size, Vec2 anchor, Vec2 pos, int font_size,
              tabula::TextAlign align) {
    Text* t = ui_label(b, name, ui_box(b, name, parent, size, anchor, pos), align);
    t->font_size = font_size;
    t->wrap = false;
    return t;
}

Image* picture(GameplaySceneBuild& b, const std::string& name, Node* parent, tabula::Sprite sprite, Color colour, Vec2 size, Vec2 anchor,
               Vec2 pos) {
    Image* i = ui_image(b, name, parent, size, colour, anchor, pos);
    i->sprite = sprite ? sprite : b.disc;
    i->hit_target = false;
    return i;
}

tabula::Sprite sprite_named(GameplaySceneBuild& b, const char* name) {
    const tabula::Sprite s = b.scene.sprites().find(name);
    // An unknown name gives the disc, so callers get a picture to draw even when the sprite is
    // absent.
    return s ? s : b.disc;
}

// Two crossed diagonal bars. On the falling one, (0.7, -0.7) has sum 0 and difference 1.4 and is
// inside, while (0.8, -0.8) with difference 1.6 is past the end. The search's Cancel button uses
// the same shape as its cross.
bool sword(float x, float y) { return (std::abs(x + y) <= 0.16f && std::abs(x - y) <= 1.5f) || (std::abs(x - y) <= 0.16f && std::abs(x + y) <= 1.5f); }
bool tower(float x, float y) {
    // A plain body with battlements above it. The remainder repeats every 0.4 and keeps the first
    // 0.24, so teeth start at x -0.6, -0.2 and 0.2 with gaps of 0.16 between them.
    return (x >= -0.5f && x <= 0.5f && y >= -0.85f && y <= 0.45f) ||
           (y > 0.45f && y <= 0.8f && x >= -0.6f && x <= 0.6f && std::fmod(x + 0.6f, 0.4f) <= 0.24f);
}
bool heart(float x, float y) {
    const float yy = y - 0.1f;
    // Two circles form the top, centred 0.32 to either side, with a squared radius of 0.12 (about
    // 0.35).
    const bool lobes = (x + 0.32f) * (x + 0.32f) + (yy - 0.2f) * (yy - 0.2f) <= 0.12f ||
                       (x - 0.32f) * (x - 0.32f) + (yy - 0.2f) * (yy - 0.2f) <= 0.12f;
    // The triangle below runs from a point at yy -0.75 to a half width of 0.64 at yy 0.25, close
    // to the lobes' outer edge at about 0.67, so the outline joins up.
    return lobes || (yy <= 0.25f && yy >= -0.75f && std::abs(x) <= (yy + 0.75f) * 0.64f);
}
bool back_arrow(float x, float y) {
    const bool shaft = std::abs(y) <= 0.12f && x >= -0.3f && x <= 0.7f;
    // t is the distance from the arrow's tip at x -0.7. The head widens to about 0.5 either side
    // at t 0.55, which is x -0.15, and overlaps the shaft that begins at -0.3.
    const float t = x + 0.7f;
    return shaft || (t >= 0 && t <= 0.55f && std::abs(y) <= t * 0.9f);
}

Node* icon_button(GameplaySceneBuild& b, const std::string& name, Node* parent, float size, Vec2 anchor, Vec2 pos, tabula::Sprite icon,
                  std::function<void()> on_tap) {
    GamePlayScr& h = b.hub;
    Node* button = ui_button(b, name, parent, {size, size}, anchor, pos, std::move(on_tap));
    ui_button_colour(button, h.Col_UI_C_Buton_Circle);
    picture(b, "Icon", button, icon, h.Col_UI_C_Buton_Icon, {size * 0.6f, size * 0.6f}, {0.5f, 0.5f}, {});
    return button;
}

Node* map_view_content(GameplaySceneBuild& b, const std::string& name, Image* view) {
    view->node()->add<tabula::ClipMask>();
    auto* scroll = view->node()->add<tabula::ScrollView>();
    scroll->wheel_step = 60;
    const tabula::Layout* frame = view->node()->get<tabula::Layout>();
    // The content is 20 smaller than the view in both directions: a view of 400 by 300 gets
    // content of 380 by 280.
    Node* content = ui_box(b, name, view->node(), (frame ? frame->size : Vec2{}) - Vec2{20, 20});
    scroll->content = content->get<tabula::Layout>();
    return content;
}

tabula::Slider* zoom_slider(GameplaySceneBuild& b, const std::string& name, Node* parent, float height, Vec2 pos,
                            std::function<void(float)> on_change) {
    GamePlayScr& h = b.hub;
    Image* track = ui_image(b, name, parent, {56, height}, h.Col_UI_C_Buton_Center, {0, 1}, pos);
    auto* slider = track->node()->add<tabula::Slider>();
    slider->direction = tabula::Slider::Direction::BottomToTop;
    Image* handle = ui_image(b, "Handle", track->node(), {48, 48}, h.Col_UI_C_Buton_Icon);
    handle->sprite = b.disc;
    // The handle takes no taps itself; the slider component sits on the track.
    handle->hit_target = false;
    slider->handle_rect = handle->node()->get<tabula::Layout>();
    slider->set_range(0, 9);
    slider->set_whole_numbers(true);
    // The starting value is set quietly and the listener added after it, so building the slider
    // does not call on_change.
    slider->set_value_quietly(0);
    slider->on_value_changed.add(std::move(on_change));
    return slider;
}

void country_list(GameplaySceneBuild& b, Node* parent, float x, const CountryListTaps& taps, CountryListParts& parts) {
    GamePlayScr& h = b.hub;
    // The search field with its prompt, and Find and Cancel beside it (one shows at a time).
    Image* box = ui_image(b, "Search field", parent, {300, 80}, Color::white(), {0, 1}, {x, -32});
    box->node()->add<tabula::ClipMask>();
    auto* field = box->node()->add<tabula::TextField>();
    field->character_limit = 32;
    Node* inner = ui_box(b, "Text", box->node(), {280, 80});
    Text* typed = ui_label(b, "Text", inner, tabula::TextAlign::Left);
    typed->font_size = kFontBody;
    typed->wrap = false;
    // Typed text is shown literally, so characters that look like markup stay visible as they were
    // entered.
    typed->markup = false;
    typed->color = Color::black();
    field->text_component = typed;
    Text* prompt = ui_label(b, "Placeholder", ui_box(b, "Placeholder", box->node(), {280, 80}), tabula::TextAlign::Left);
    prompt->font_size = kFontBody;
    prompt->wrap = false;
    prompt->color = Color{0.45f, 0.45f, 0.45f, 1};
    field->placeholder = prompt;
    parts.field = field;
    parts.find = ui_button(b, "Find", parent, {80, 80}, {0, 1}, {x + 310, -32}, taps.find);
    ui_button_colour(parts.find, h.Col_UI_S_Buton_Outline);
    // A magnifying glass made of two discs: the lens, and a small one at its lower right for the
    // handle.
    picture(b, "Icon", parts.find, b.disc, h.Col_UI_C_Buton_Icon, {34, 34}, {0.5f, 0.5f}, {-6, 6});
    picture(b, "Handle", parts.find, b.disc, h.Col_UI_C_Buton_Icon, {14, 14}, {0.5f, 0.5f}, {16, -16});
    // Cancel lies exactly on top of Find, so one of the two must be hidden at any time; the list
    // starts with Find.
    parts.cancel = ui_button(b, "Cancel", parent, {80, 80}, {0, 1}, {x + 310, -32}, taps.cancel);
    ui_button_colour(parts.cancel, h.Col_UI_C_Buton_Circle);
    picture(b, "Icon", parts.cancel, ui_shape_sprite(b, "Search: cancel", sword), h.Col_UI_C_Buton_Icon, {40, 40}, {0.5f, 0.5f}, {});
    parts.cancel->set_active(false);

    // The marks go to indexes 0, 1 and 2 in the order of kFilterRegions, kFilterArmies and
    // kFilterAttitude.
    filter_button(b, parent, "Filter regions", x, kColRegs, ui_shape_sprite(b, "Filter: regions", tower), taps.filter_regions, parts.marks[0]);
    filter_button(b, parent, "Filter armies", x, kColArmies, sprite_named(b, "HUD: wars"), taps.filter_armies, parts.marks[1]);
    filter_button(b, parent, "Filter attitude", x, kColAttitude, ui_shape_sprite(b, "Filter: attitude", heart), taps.filter_attitude,
                  parts.marks[2]);

    // The list: a clipped view scrolled by drag and wheel; its content in list units, scaled up.
    Image* view = ui_image(b, "List view", parent, kListView, h.Col_UI_C_Buton_Circle.with_alpha(0.35f), {0, 1}, {x, -kListTop});
    view->node()->add<tabula::ClipMask>();
    auto* scroll = view->node()->add<tabula::ScrollView>();
    scroll->horizontal = false;
    // One wheel step is three rows of 32.
    scroll->wheel_step = 32 * 3;
    // In list units the box is about 514 by 440; scaled by 1.75 it fills the 900 by 770 view. That
    // is room for 13.75 rows.
    Node* scaled = ui_box(b, "Rows", view->node(), {kRowW, kListView.y / kListScale}, {0, 1});
    // With the pivot at the top left, the scaling grows the box right and down and its corner
    // stays on the view's corner.
    if (tabula::Layout* l = scaled->get<tabula::Layout>()) l->pivot = {0, 1};
    scaled->local_scale = tabula::Vec3{kListScale, kListScale, 1};
    // The viewport is the scaled box and not the outer view, so it is measured in the same list
    // units as the content.
    scroll->viewport = scaled->get<tabula::Layout>();
    parts.content = ui_list_content(b, "List content", scaled, true);
    if (tabula::Layout* l = parts.content->get<tabula::Layout>()) {
        l->set_anchor({0, 1}, {0, 1});
        // 67 is the height of a list with no rows yet: 3 spare and 64 for the headers. The owner
        // of the list sets the real height once it knows its rows.
        l->size = {kRowW, 67};
        scroll->content = l;
    }
    parts.results = header(b, "Search results", parts.content, b.texts.Search_P_Results_Ts, h.Col_UI_C_Buton_Center);
    parts.other = header(b, "Other countries", parts.content, b.texts.Search_P_Other_Ts, h.Col_UI_C_Buton_Circle);
    parts.nothing = header(b, "Nothing found", parts.content, b.texts.Search_P_NoFound_Ts, h.Col_UI_C_Buton_Circle);
}

}  // namespace dipl_build
