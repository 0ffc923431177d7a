/*
 * Builds the node trees of the diplomacy list, the offer panel and the world map panel, with
 * positions given as offsets from an anchor, so that a negative y goes down from a top anchor. The
 * builders create their widgets through small helpers and store pointers to them in the hub
 * (`b.hub`) and in `b.texts`, which is how other code reaches them. Taps run the other way: button
 * callbacks hold a reference to the hub and call its handlers. The list and the offer panel look
 * up the corner panel's "Card" once, when they are built, so that card has to exist beforehand or
 * they become panels of their own. Both start hidden.
 */
#include "ui/diplomacy/diplomacy_screens_build.h"

#include <cmath>
#include <functional>
#include <string>

#include "platform/ui.h"
#include "platform/ui_build.h"
#include "records/gameplay_scene.h"
#include "ui/diplomacy/map_zoom_build.h"
#include "ui/panels/country_card.h"

using tabula::Color;
using tabula::Image;
using tabula::Node;
using tabula::Text;
using tabula::Vec2;

namespace {

// The diplomacy tab in the corner panel's card (1840 x 930): on the left the list under its filter
// buttons and search, on the right the mini-map with its zoom, the status card and Negotiations.
constexpr float kListX = 30, kListTop = 130, kListScale = 1.75f;
constexpr Vec2 kListView{900, 770};
// 900 / 1.75 gives a row about 514 list units wide, which fills the view exactly once the list is
// scaled up again.
constexpr float kRowW = kListView.x / kListScale;  // a row in list units (32 high)
// Used twice: by the row template in list units, and by the filter buttons after multiplying by
// kListScale. Changing a centre here moves a column and its button together.
constexpr float kColRegs = 330, kColArmies = 400, kColAttitude = 470;  // column centres, list units
constexpr float kMapX = 975;
constexpr Vec2 kMapView{760, 560};
constexpr int kFontRow = 17;  // list units
constexpr float kCornerCloseClearance = 96;  // below the corner panel's close button in the card's top right corner

// Puts the label in a box of its own, so size, anchor and position belong to the box and the text
// only aligns within it. Wrapping is off: a long text stays on one line.
Text* text_at(GameplaySceneBuild& b, const std::string& name, Node* parent, Vec2 size, Vec2 anchor, Vec2 pos, int font_size,
              tabula::TextAlign align = tabula::TextAlign::Left) {
    Text* t = ui_label(b, name, ui_box(b, name, parent, size, anchor, pos), align);
    t->font_size = font_size;
    t->wrap = false;
    return t;
}

// Makes a decorative image. An empty sprite is replaced by the plain disc, so a missing picture
// still shows something, and hit_target is off so that the picture does not take the taps meant
// for the button or row under it.
Image* picture(GameplaySceneBuild& b, const std::string& name, Node* parent, tabula::Sprite sprite, Color colour, Vec2 size, Vec2 anchor,
               Vec2 pos) {
    Image* i = ui_image(b, name, parent, size, colour, anchor, pos);
    i->sprite = sprite ? sprite : b.disc;
    i->hit_target = false;
    return i;
}

// Looks a sprite up by its name in the scene and falls back to the disc, so callers need no check
// of their own.
tabula::Sprite sprite_named(GameplaySceneBuild& b, const char* name) {
    const tabula::Sprite s = b.scene.sprites().find(name);
    return s ? s : b.disc;
}

// A tap handler of the diplomacy screens, called on the hub part that declares it (not through the
// whole hub: a member pointer of one base called through the derived hub has the sanitizer's type
// check look at the base's address as if it held the whole hub).
using Handler = void (DiplomacyScreensHub::*)();
// The handlers passed in are written as &GamePlayScr::..., but such a pointer has the type of the
// class that declares the member. It therefore fits Handler only if DiplomacyScreensHub declares
// the method; one declared in GamePlayScr itself would not compile here.
std::function<void()> tap_calls(GamePlayScr& h, Handler on_tap) {
    // The closure keeps a reference to the hub, not a copy, so the hub must outlive the button.
    // The member pointer must not be null, as it is called without a check.
    return [&d = static_cast<DiplomacyScreensHub&>(h), on_tap] { (d.*on_tap)(); };
}

// The marks of a filter: a triangle up, a triangle down, a dash.
bool up_mark(float x, float y) { return y >= -0.6f && y <= 0.6f && std::abs(x) <= (0.6f - y) * 0.75f; }
// Mirrors the upward triangle. That one has its tip at y = 0.6 and is widest at y = -0.6, where x
// reaches 0.9 to either side.
bool down_mark(float x, float y) { return up_mark(x, -y); }
bool off_mark(float x, float y) { return std::abs(x) <= 0.6f && std::abs(y) <= 0.14f; }
// Two crossed diagonal bars: one sum or difference of x and y limits a bar's thickness, the other
// its length. With a limit of 1.5 a bar's centre line ends at x = 0.75 and -0.75. The same shape
// serves as the cross on the Cancel and close buttons.
bool sword(float x, float y) { return (std::abs(x + y) <= 0.16f && std::abs(x - y) <= 1.5f) || (std::abs(x - y) <= 0.16f && std::abs(x + y) <= 1.5f); }
// A body with battlements on top. For the battlements, fmod repeats every 0.4 and keeps the first
// 0.24, giving teeth from -0.6 to -0.36, -0.2 to 0.04 and 0.2 to 0.44. The test x >= -0.6 matters
// to the pattern: left of it fmod turns negative and would pass the <= 0.24 comparison.
bool tower(float x, float y) {
    return (x >= -0.5f && x <= 0.5f && y >= -0.85f && y <= 0.45f) ||
           (y > 0.45f && y <= 0.8f && x >= -0.6f && x <= 0.6f && std::fmod(x + 0.6f, 0.4f) <= 0.24f);
}
// Two circles of radius about 0.35 form the lobes, and a wedge below them narrows to a point.
bool heart(float x, float y) {
    // Shifts the whole shape up by 0.1, so the point at yy = -0.75 lies at y = -0.65.
    const float yy = y - 0.1f;
    const bool lobes = (x + 0.32f) * (x + 0.32f) + (yy - 0.2f) * (yy - 0.2f) <= 0.12f ||
                       (x - 0.32f) * (x - 0.32f) + (yy - 0.2f) * (yy - 0.2f) <= 0.12f;
    // The wedge's half width grows from 0 at yy = -0.75 to 0.64 at yy = 0.25, where it runs into
    // the lobes.
    return lobes || (yy <= 0.25f && yy >= -0.75f && std::abs(x) <= (yy + 0.75f) * 0.64f);
}

// A filter button above its column, with its picture and its three marks.
void filter_button(GameplaySceneBuild& b, Node* parent, const char* name, float centre, tabula::Sprite icon, Handler on_tap,
                   Node*& up, Node*& down, Node*& off) {
    GamePlayScr& h = b.hub;
    // Half the button's width is taken off to centre it on its column. For the regions column: 30
    // + 330 * 1.75 - 56 = 551.5, and adding 56 puts the middle at 607.5, the column's centre on
    // the card.
    Node* button = ui_button(b, name, parent, {112, 96}, {0, 1}, {kListX + centre * kListScale - 56, -24}, tap_calls(h, on_tap));
    ui_button_colour(button, h.Col_UI_C_Buton_Circle);
    picture(b, "Icon", button, icon, h.Col_UI_C_Buton_Icon, {46, 46}, {0.5f, 1}, {0, -8});
    const tabula::Sprite marks[3] = {ui_shape_sprite(b, "Filter: up", up_mark), ui_shape_sprite(b, "Filter: down", down_mark),
                                     ui_shape_sprite(b, "Filter: off", off_mark)};
    // Pointers to the caller's three references, so the loop can store each mark's node straight
    // into the caller's field. The order has to match marks.
    Node** slots[3] = {&up, &down, &off};
    // The three marks lie on the same spot, so one at most should be active. Only the last, the
    // dash, starts active, meaning the filter is off.
    for (int k = 0; k < 3; ++k) {
        *slots[k] = picture(b, "Mark", button, marks[k], h.Col_UI_C_Buton_Icon, {34, 34}, {0.5f, 0}, {0, 6})->node();
        (*slots[k])->set_active(k == 2);
    }
}

// The search field with its prompt, and Find and Cancel beside it.
void search(GameplaySceneBuild& b, Node* parent) {
    GamePlayScr& h = b.hub;
    Image* box = ui_image(b, "DIL_P_Search_InpitField", parent, {300, 80}, Color::white(), {0, 1}, {kListX, -32});
    // Clips a typed text that is longer than the field, since neither label wraps.
    box->node()->add<tabula::ClipMask>();
    auto* field = box->node()->add<tabula::TextField>();
    field->character_limit = 32;
    Node* inner = ui_box(b, "Text", box->node(), {280, 80});
    Text* typed = ui_label(b, "Text", inner, tabula::TextAlign::Left);
    typed->font_size = kFontBody;
    typed->wrap = false;
    // What the player types is to appear as typed, not be interpreted as text markup.
    typed->markup = false;
    typed->color = Color::black();
    // The field edits this label and uses the one below as its prompt. Both boxes have the same
    // size and place, so the prompt stands where typing begins.
    field->text_component = typed;
    Text* prompt = ui_label(b, "Placeholder", ui_box(b, "Placeholder", box->node(), {280, 80}), tabula::TextAlign::Left);
    prompt->font_size = kFontBody;
    prompt->wrap = false;
    prompt->color = Color{0.45f, 0.45f, 0.45f, 1};
    field->placeholder = prompt;
    h.DIL_P_Search_InpitField = field;
    // Find (a magnifier's disc) and Cancel (a cross) in one place: one shows at a time.
    h.DIL_P_Search_Search_Butt = ui_button(b, "DIL_P_Search_Search_Butt", parent, {80, 80}, {0, 1}, {kListX + 310, -32},
                                           [&h] { h.DIL_P_Search_butt_Find(); });
    ui_button_colour(h.DIL_P_Search_Search_Butt, h.Col_UI_S_Buton_Outline);
    // The glass of the magnifier, shifted up and left; the small disc after it, down and right, is
    // the handle.
    picture(b, "Icon", h.DIL_P_Search_Search_Butt, b.disc, h.Col_UI_C_Buton_Icon, {34, 34}, {0.5f, 0.5f}, {-6, 6});
    picture(b, "Handle", h.DIL_P_Search_Search_Butt, b.disc, h.Col_UI_C_Buton_Icon, {14, 14}, {0.5f, 0.5f}, {16, -16});
    h.DIL_P_Search_Cancel_Butt = ui_button(b, "DIL_P_Search_Cancel_Butt", parent, {80, 80}, {0, 1}, {kListX + 310, -32},
                                           [&h] { h.DIL_P_Search_butt_Cancel(); });
    ui_button_colour(h.DIL_P_Search_Cancel_Butt, h.Col_UI_C_Buton_Circle);
    picture(b, "Icon", h.DIL_P_Search_Cancel_Butt, ui_shape_sprite(b, "Search: cancel", sword), h.Col_UI_C_Buton_Icon, {40, 40},
            {0.5f, 0.5f}, {});
    // Must start opposite to Find, as the two buttons overlap completely. Code that shows one has
    // to hide the other.
    h.DIL_P_Search_Cancel_Butt->set_active(false);
}

// A search header row of the list, with its label.
Node* header(GameplaySceneBuild& b, const char* name, Node* content, std::vector<Text*>& labels, Color colour) {
    // The row is as wide and high as a country row, so headers fit between the rows in the same
    // content node.
    Image* row = ui_image(b, name, content, {kRowW, 32}, colour, {0, 1});
    row->hit_target = false;
    Text* t = text_at(b, "Label", row->node(), {kRowW - 20, 32}, {0, 0.5f}, {10, 0}, kFontRow);
    // Adds to a vector instead of setting a single pointer, so one caption can be held by several
    // labels. The vector is not cleared here.
    labels.push_back(t);
    // Stays hidden until other code turns it on.
    row->node()->set_active(false);
    return row->node();
}

// The row template's parts laid out in a 32-unit row (the preparation copies it per country).
void lay_row_template(GameplaySceneBuild& b) {
    // The parts are found by child index, so the template's child order is a contract: 0 the
    // left-aligned text, 1 the circle, 2 the flag, 3 regions, 4 armies, 5 attitude.
    Node* row = b.hub.PRF_ListCountry;
    if (!row) return;
    // Accepts a null node or one without a Layout and then does nothing, so a template lacking a
    // part is still laid out. The pivot is the left middle: pos.x is the part's left edge, and the
    // part is centred on the row's height.
    auto place = [](Node* o, Vec2 size, Vec2 anchor, Vec2 pos) {
        if (tabula::Layout* l = o ? o->get<tabula::Layout>() : nullptr) {
            l->set_anchor(anchor, {0, 0.5f});
            l->size = size;
            l->offset = pos;
        }
    };
    if (tabula::Layout* l = row->get<tabula::Layout>()) l->size = {kRowW, 32};
    place(row->child(0), {kColRegs - 70, 30}, {0, 0.5f}, {44, 0});
    // The circle spans 6 to 34 and the flag 10 to 30, so both have their centre at x = 20 and the
    // flag sits in the middle of the circle.
    place(row->child(1), {28, 28}, {0, 0.5f}, {6, 0});
    place(row->child(2), {20, 13}, {0, 0.5f}, {10, 0});
    // A 60 wide box that starts 30 left of the column's centre, with centred text, puts the number
    // under the middle of its filter button. The next two columns do the same.
    place(row->child(3), {60, 30}, {0, 0.5f}, {kColRegs - 30, 0});
    place(row->child(4), {60, 30}, {0, 0.5f}, {kColArmies - 30, 0});
    place(row->child(5), {60, 30}, {0, 0.5f}, {kColAttitude - 30, 0});
    if (Image* circle = row->child(1) ? row->child(1)->get<Image>() : nullptr) {
        circle->sprite = b.disc;
        circle->hit_target = false;
    }
    if (Image* flag = row->child(2) ? row->child(2)->get<Image>() : nullptr) flag->hit_target = false;
    for (int c : {0, 3, 4, 5})
        if (Text* t = row->child(c) ? row->child(c)->get<Text>() : nullptr) {
            t->font_size = kFontRow;
            t->wrap = false;
            t->hit_target = false;
            t->alignment = c == 0 ? tabula::TextAlign::Left : tabula::TextAlign::Center;
        }
    // The row's background takes the taps, while its pictures and texts have theirs switched off,
    // so a tap anywhere on the row reaches the row's button.
    if (Image* bg = row->get<Image>()) bg->hit_target = true;
    // Added only if there is none, so running this again on the same template does not give it a
    // second button.
    if (!row->get<tabula::Button>()) row->add<tabula::Button>();
}

}  // namespace

void build_diplomacy_list(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    // Without the corner panel or its "Card" child this is null, and the list then becomes a panel
    // of its own.
    Node* card = h.Panel_Corner ? h.Panel_Corner->find_child("Card") : nullptr;
    h.DIL_P_Main = card ? ui_object(b, "DIL_P_Main", card) : ui_panel(b, "DIL_P_Main");
    h.DIL_P_Main->set_active(false);
    Node* m = h.DIL_P_Main;

    search(b, m);
    // Spans x = 470 to 546, between the Find button, which ends at 420, and the regions filter,
    // which starts at 551.5.
    ui_info_button(b, "DIL_P_Info_Butt", m, 76, {0, 1}, {kListX + 440, -34}, "CRN_DIL_P");
    // The three node arguments are filled in by the call, in the order up, down, off. Swapping
    // them would compile but make the hub show the wrong mark.
    filter_button(b, m, "DIL_P_Filter_Regs", kColRegs, ui_shape_sprite(b, "Filter: regions", tower), &GamePlayScr::DIL_P_TabOn_Filter_Regs,
                  h.DIL_P_Regs_Preor_UP, h.DIL_P_Regs_Preor_Down, h.DIL_P_Regs_Preor_Off);
    filter_button(b, m, "DIL_P_Filter_Armies", kColArmies, sprite_named(b, "HUD: wars"), &GamePlayScr::DIL_P_TabOn_Filter_Armies,
                  h.DIL_P_Armies_Preor_UP, h.DIL_P_Armies_Preor_Down, h.DIL_P_Armies_Preor_Off);
    filter_button(b, m, "DIL_P_Filter_Attitude", kColAttitude, ui_shape_sprite(b, "Filter: attitude", heart),
                  &GamePlayScr::DIL_P_TabOn_Filter_Attitude, h.DIL_P_Attitude_Preor_UP, h.DIL_P_Attitude_Preor_Down,
                  h.DIL_P_Attitude_Preor_Off);

    // The list: a clipped view scrolled by drag and wheel; its content in list units, scaled up.
    Image* view = ui_image(b, "List view", m, kListView, h.Col_UI_C_Buton_Circle.with_alpha(0.35f), {0, 1}, {kListX, -kListTop});
    view->node()->add<tabula::ClipMask>();
    auto* scroll = view->node()->add<tabula::ScrollView>();
    scroll->horizontal = false;
    // Three rows of 32 list units for one step of the wheel.
    scroll->wheel_step = 32 * 3;
    // The box is the view's size divided by the scale, about 514 x 440, so that at 1.75 it covers
    // the 900 x 770 view again.
    Node* scaled = ui_box(b, "Rows", view->node(), {kRowW, kListView.y / kListScale}, {0, 1});
    // Scaling works from the pivot. With the pivot in the top left corner the box grows right and
    // down into the view; from its centre it would spread past the edges on every side.
    if (tabula::Layout* l = scaled->get<tabula::Layout>()) l->pivot = {0, 1};
    scaled->local_scale = tabula::Vec3{kListScale, kListScale, 1};
    // The viewport is the scaled box and not the outer view, so that viewport and content are
    // measured in the same list units.
    scroll->viewport = scaled->get<tabula::Layout>();
    h.DIL_P_ListContent_Transform = ui_list_content(b, "List content", scaled, true);
    if (tabula::Layout* l = h.DIL_P_ListContent_Transform->get<tabula::Layout>()) {
        // Pinned by its top left corner, so the content grows downwards as rows are added.
        l->set_anchor({0, 1}, {0, 1});
        l->size = {kRowW, 67};
        scroll->content = l;
    }
    // The headers are children of the list content, so that node has to be created first.
    h.DIL_P_Country_Search_Results_BG = header(b, "DIL_P_Country_Search_Results_BG", h.DIL_P_ListContent_Transform, b.texts.Search_P_Results_Ts,
                                               h.Col_UI_C_Buton_Center);
    h.DIL_P_Country_Search_Other_BG = header(b, "DIL_P_Country_Search_Other_BG", h.DIL_P_ListContent_Transform, b.texts.Search_P_Other_Ts,
                                             h.Col_UI_C_Buton_Circle);
    h.DIL_P_Country_Search_NothingFound_BG = header(b, "DIL_P_Country_Search_NothingFound_BG", h.DIL_P_ListContent_Transform,
                                                    b.texts.Search_P_NoFound_Ts, h.Col_UI_C_Buton_Circle);
    // Reached only after the list is built, but it depends on the template alone. It must run
    // before rows are copied, as copies made earlier would keep the old layout.
    lay_row_template(b);

    // The mini-map: the small map of the map in play goes into DIL_P_Map_Transform (the map's
    // builder puts it there), whose scale is the zoom.
    Image* map_view = ui_image(b, "Map view", m, kMapView, h.Col_Sea_Array.empty() ? Color::black() : h.Col_Sea_Array[0], {0, 1},
                               {kMapX, -30});
    map_view->node()->add<tabula::ClipMask>();
    map_view->hit_target = false;
    // 20 smaller than the view each way, which leaves a margin of 10 around the map at scale 1.
    // The clip mask on the view cuts off what zooming pushes outside.
    h.DIL_P_Map_Transform = ui_box(b, "DIL_P_Map_Transform", map_view->node(), kMapView - Vec2{20, 20});
    // The zoom slider beside it starts lower, clear of the corner panel's close button above it.
    constexpr float kSliderTop = 30 + kCornerCloseClearance;
    // Starts at 30 + 96 = 126 and is 560 + 30 - 126 = 464 high, so it ends at 590, level with the
    // bottom of the map. A larger clearance shortens the slider and leaves its lower end in place.
    h.DIL_P_Map_Slider = build_map_zoom_slider(b, m, {56, kMapView.y + 30 - kSliderTop}, {0, 1}, {kMapX + kMapView.x + 14, -kSliderTop},
                                               [&h](float v) { h.DIL_P_Map_ZoomingBySlider(v); });

    // Below the map: the tip while nothing is selected, else the status card.
    constexpr float kStatusTop = 30 + kMapView.y + 16;
    // The tip and the status card share one place and size. The tip starts visible and the card
    // hidden, so code that shows one has to hide the other.
    Image* tip = ui_image(b, "DIL_P_MapTip_BG", m, {kMapView.x, 150}, h.Col_UI_C_Buton_Circle.with_alpha(0.5f), {0, 1}, {kMapX, -kStatusTop});
    tip->hit_target = false;
    h.DIL_P_MapTip_BG = tip->node();
    b.texts.DIL_P_HintTitle_BT = text_at(b, "Text", tip->node(), {kMapView.x - 40, 140}, {0.5f, 0.5f}, {}, kFontBody, tabula::TextAlign::Center);
    Image* status = ui_image(b, "DIL_P_MapDipStatus_BG", m, {kMapView.x, 150}, h.Col_UI_C_Buton_Circle.with_alpha(0.5f), {0, 1},
                             {kMapX, -kStatusTop});
    status->hit_target = false;
    h.DIL_P_MapDipStatus_BG = status->node();
    Node* s = status->node();
    h.DIL_P_MapDipStatus_Circle_ico = picture(b, "Circle", s, b.disc, Color::white(), {120, 120}, {0, 0.5f}, {14, 0});
    // The flag is a child of its circle, so it moves and hides with it. The overlord's pair below
    // is built the same way, and hiding that circle is enough for a country without an overlord.
    h.DIL_P_MapDipStatus_Flag_ico = picture(b, "Flag", h.DIL_P_MapDipStatus_Circle_ico->node(), b.disc, Color::white(), {84, 56}, {0.5f, 0.5f}, {});
    h.DIL_P_MapDipStatus_Flag_ico->keep_aspect = true;
    h.DIL_P_MapDipStatus_OwnerCircle_ico = picture(b, "Overlord", s, b.disc, h.Col_CountryCircle_Ally_Green, {64, 64}, {0, 0.5f}, {118, -36});
    h.DIL_P_MapDipStatus_OwnerFlag_ico =
        picture(b, "Flag", h.DIL_P_MapDipStatus_OwnerCircle_ico->node(), b.disc, Color::white(), {44, 30}, {0.5f, 0.5f}, {});
    // The label member is a reference to a hub field, so the assignment in the loop writes the
    // hub's pointer although the table itself is const.
    const struct {
        const char* name;
        tabula::Sprite icon;
        Color colour;
        Text*& label;
    } counts[4] = {{"Wars", sprite_named(b, "HUD: wars"), h.Col_CountryCircle_Enemy_Red, h.DIL_P_MapDipStatus_Wars_txt},
                   {"Trades", b.disc, h.Col_CountryCircle_Trade_White, h.DIL_P_MapDipStatus_Trades_txt},
                   {"Allies", sprite_named(b, "HUD: allies"), h.Col_CountryCircle_Ally_Green, h.DIL_P_MapDipStatus_Allies_txt},
                   {"Vassals", sprite_named(b, "HUD: vassals"), h.Col_CountryCircle_Vassal_Green, h.DIL_P_MapDipStatus_Vassals_txt}};
    for (int k = 0; k < 4; ++k) {
        // One count takes 140 units. The second, for example, has its icon at 350 and its text
        // from 406 to 486, just short of the third icon at 490.
        const float x = 210 + 140 * static_cast<float>(k);
        picture(b, counts[k].name, s, counts[k].icon, counts[k].colour, {48, 48}, {0, 0.5f}, {x, 0});
        counts[k].label = text_at(b, counts[k].name, s, {80, 56}, {0, 0.5f}, {x + 56, 0}, kFontBody);
    }
    status->node()->set_active(false);

    // The status card ends 150 below kStatusTop, so an offset of 170 leaves a gap of 20.
    Node* negotiations = ui_button(b, "DIL_P_Negotiations_Butt", m, {kMapView.x, 96}, {0, 1}, {kMapX, -(kStatusTop + 170)},
                                   [&h] { h.DIL_P_TabOn_Negotiations(); });
    ui_button_colour(negotiations, h.Col_UI_S_Buton_Outline);
    b.texts.DIL_P_Negotiations_BT = ui_button_label(negotiations, kFontTitle);
    h.DIL_P_Negotiations_Butt = negotiations->get<tabula::Button>();
    // The button cannot be used at first; other code has to enable it.
    if (h.DIL_P_Negotiations_Butt) h.DIL_P_Negotiations_Butt->interactable = false;
}

namespace {

// The offer panel in the corner panel's card: the player's card on the left, the partner's on the
// right, between them the item slots with the main buttons and the result line, or the kind buttons.
constexpr float kCardW = 540, kCardTop = 24;
// Left edges of the three columns: the player's card covers 20 to 560, the middle 590 to 1160 and
// the partner's card 1180 to 1720. A change to kCardW or kMidW has to keep them apart.
constexpr float kCaX = 20, kMidX = 590, kMidW = 570, kCpX = 1180;
// A step is the height plus the gap: 80 - 72 leaves 8 between item slots, and 70 - 64 leaves 6
// between kind buttons.
constexpr float kSlotH = 72, kSlotStep = 80, kSlotsTop = 120;
constexpr float kKindH = 64, kKindStep = 70;

// A card with its stock (or attitude) line below the lists.
void card(GameplaySceneBuild& b, Node* parent, float x, CountryCard& c) {
    Node* box = ui_box(b, "Card", parent, {kCardW, 880}, {0, 1}, {x, -kCardTop});
    if (tabula::Layout* l = box->get<tabula::Layout>()) l->pivot = {0, 1};
    build_country_card(b, box, kCardW, c);
}

// A round back arrow.
bool back_arrow(float x, float y) {
    // The shaft reaches in to x = -0.3, past the head's back edge at -0.15, so the two overlap
    // without a gap.
    const bool shaft = std::abs(y) <= 0.12f && x >= -0.3f && x <= 0.7f;
    // Distance from the tip at x = -0.7. The head widens with it, to about 0.5 above and below at
    // t = 0.55.
    const float t = x + 0.7f;
    return shaft || (t >= 0 && t <= 0.55f && std::abs(y) <= t * 0.9f);
}

// Copies the card's pointers into one of two parallel sets of hub fields: CA for the player's
// card, CP for the partner's. The choice between two fields yields the field itself, so it can
// stand left of the assignment. A part added to the card needs its line here for both sides.
void wire_card(GamePlayScr& h, const CountryCard& c, bool mine) {
    auto& name = mine ? h.DIO_P_CA_Name : h.DIO_P_CP_Name;
    name = c.name;
    (mine ? h.DIO_P_CA_Circle : h.DIO_P_CP_Circle) = c.circle;
    (mine ? h.DIO_P_CA_Flag : h.DIO_P_CP_Flag) = c.flag;
    (mine ? h.DIO_P_CA_Regs_Amt : h.DIO_P_CP_Regs_Amt) = c.regions;
    (mine ? h.DIO_P_CA_Armies_Amt : h.DIO_P_CP_Armies_Amt) = c.armies;
    (mine ? h.DIO_P_CA_List_Main_P_GOB : h.DIO_P_CP_List_Main_P_GOB) = c.lists;
    (mine ? h.DIO_P_CA_List_Depence_GOB : h.DIO_P_CP_List_Depence_GOB) = c.overlord;
    (mine ? h.DIO_P_CA_List_Depence_Txt : h.DIO_P_CP_List_Depence_Txt) = c.overlord_text;
    (mine ? h.DIO_P_CA_List_Depence_Circle : h.DIO_P_CP_List_Depence_Circle) = c.overlord_circle;
    (mine ? h.DIO_P_CA_List_Depence_Flag : h.DIO_P_CP_List_Depence_Flag) = c.overlord_flag;
    (mine ? h.DIO_P_CA_List_Depence_Outline : h.DIO_P_CP_List_Depence_Outline) = c.overlord_outline;
    (mine ? h.DIO_P_CA_List_Vassals_GOB : h.DIO_P_CP_List_Vassals_GOB) = c.vassals.block;
    (mine ? h.DIO_P_CA_List_Vassals_Txt : h.DIO_P_CP_List_Vassals_Txt) = c.vassals.count;
    (mine ? h.DIO_P_CA_List_Allies_Txt : h.DIO_P_CP_List_Allies_Txt) = c.allies.count;
    (mine ? h.DIO_P_CA_List_Trades_Txt : h.DIO_P_CP_List_Trades_Txt) = c.trades.count;
    (mine ? h.DIO_P_CA_List_Wars_Txt : h.DIO_P_CP_List_Wars_Txt) = c.wars.count;
    (mine ? h.DIO_P_CA_List_Vassals_Contect : h.DIO_P_CP_List_Vassals_Contect) = c.vassals.content;
    (mine ? h.DIO_P_CA_List_Allies_Contect : h.DIO_P_CP_List_Allies_Contect) = c.allies.content;
    (mine ? h.DIO_P_CA_List_Trades_Contect : h.DIO_P_CP_List_Trades_Contect) = c.trades.content;
    (mine ? h.DIO_P_CA_List_Wars_Contect : h.DIO_P_CP_List_Wars_Contect) = c.wars.content;
    (mine ? h.DIO_P_CA_LAP_Main_P_GOB : h.DIO_P_CP_LAP_Main_P_GOB) = c.small_card;
}

// The kind buttons' pictures, by button: those the HUD has, the rest drawn here.
bool scroll_shape(float x, float y) { return std::abs(x) <= 0.55f && std::abs(y) <= 0.75f && !(std::abs(x) <= 0.35f && std::abs(y + 0.1f) <= 0.04f); }
// A disc with an upright slot cut out of the middle.
bool coin(float x, float y) { return x * x + y * y <= 0.6f && !(std::abs(x) <= 0.08f && std::abs(y) <= 0.4f); }
// The crossed swords moved 0.3 to the right, with a plus sign centred at x = -0.55 beside them.
bool join(float x, float y) { return sword(x - 0.3f, y) || (std::abs(x + 0.55f) <= 0.12f && std::abs(y) <= 0.5f) || (std::abs(y) <= 0.12f && std::abs(x + 0.55f) <= 0.5f); }

}  // namespace

void build_offer_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    Node* corner_card = h.Panel_Corner ? h.Panel_Corner->find_child("Card") : nullptr;
    h.DIO_P_Main = corner_card ? ui_object(b, "DIO_P_Main", corner_card) : ui_panel(b, "DIO_P_Main");
    h.DIO_P_Main->set_active(false);
    Node* m = h.DIO_P_Main;

    // The two cards.
    CountryCard a, p;
    // These roots hold the card together with its line of stocks or attitude, so hiding a root
    // hides both.
    h.DIO_P_CA_Main = ui_object(b, "DIO_P_CA_Main", m);
    card(b, h.DIO_P_CA_Main, kCaX, a);
    wire_card(h, a, true);
    h.DIO_P_CP_Main = ui_object(b, "DIO_P_CP_Main", m);
    card(b, h.DIO_P_CP_Main, kCpX, p);
    wire_card(h, p, false);
    // The captions on the small card's buttons go to b.texts, with separate entries for the two
    // sides. This has to follow the card calls, which fill a and p.
    b.texts.DIO_P_CA_LAP_Negotiations_BT = tabula::button_label(a.small_negotiations);
    b.texts.DIO_P_CA_LAP_Close_BT = tabula::button_label(a.small_close);
    b.texts.DIO_P_CP_LAP_Negotiations_BT = tabula::button_label(p.small_negotiations);
    b.texts.DIO_P_CP_LAP_Close_BT = tabula::button_label(p.small_close);
    // The player's stocks and the partner's attitude on a line under the lists.
    const Color text = h.Col_UI_Texts;
    const struct {
        const char* sprite;
        tabula::Text*& label;
    } stocks[3] = {{"HUD: gold", h.DIO_P_CA_Gold_Amt}, {"HUD: food", h.DIO_P_CA_Food_Amt}, {"HUD: recruits", h.DIO_P_CA_Recruits_Amt}};
    for (int k = 0; k < 3; ++k) {
        // Stocks stand 180 apart: the first icon is at 30, its number runs from 80 to 210, and the
        // next icon starts at 210.
        const float x = kCaX + 10 + 180 * static_cast<float>(k);
        // The 44 high icon at -836 and the 56 high text at -830 share a centre line, 858 below the
        // top.
        picture(b, stocks[k].sprite, h.DIO_P_CA_Main, sprite_named(b, stocks[k].sprite), Color::white(), {44, 44}, {0, 1}, {x, -836});
        stocks[k].label = text_at(b, stocks[k].sprite, h.DIO_P_CA_Main, {130, 56}, {0, 1}, {x + 50, -830}, kFontBody);
    }
    picture(b, "Attitude", h.DIO_P_CP_Main, ui_shape_sprite(b, "Filter: attitude", heart), text, {44, 44}, {0, 1}, {kCpX + 10, -836});
    h.DIO_P_CP_Atti_Amt = text_at(b, "DIO_P_CP_Atti_Amt", h.DIO_P_CP_Main, {200, 56}, {0, 1}, {kCpX + 60, -830}, kFontBody);

    // Back to the list, at the top of the middle.
    Node* back = ui_button(b, "DIO_P_TabOn_Back", m, {84, 84}, {0, 1}, {kMidX, -24}, [&h] { h.DIO_P_TabOn_Back(); });
    ui_button_colour(back, h.Col_UI_C_Buton_Circle);
    picture(b, "Arrow", back, ui_shape_sprite(b, "Offer: back", back_arrow), h.Col_UI_C_Buton_Icon, {52, 52}, {0.5f, 0.5f}, {});

    // The item slots, the main buttons and the result line.
    h.DIO_P_Offers_Main = ui_object(b, "DIO_P_Offers_Main", m);
    Node* slots = h.DIO_P_Offers_Main;
    ui_info_button(b, "DIO_P_Info_Butt", slots, 84, {0, 1}, {kMidX + kMidW - 84, -24}, "CRN_DIO_P");
    // The loop below appends, so without clearing, a second build would leave pointers of the
    // earlier one in front and shift every index. These four vectors run in parallel: entry i in
    // each belongs to slot i.
    h.DIO_P_ChosenOffers_GOB.clear();
    h.DIO_P_ChosenOffers_Outlines.clear();
    h.DIO_P_ChosenOffers_Ico.clear();
    h.DIO_P_ChosenOffers_Txt.clear();
    // The number of slots comes from the game's values; the buttons and the result line below are
    // placed from the number actually made.
    for (int i = 0; i < b.values.offer_bundle_slots; ++i) {
        Image* slot = ui_image(b, "Item " + std::to_string(i + 1), slots, {kMidW, kSlotH}, h.Col_UI_C_Buton_Center, {0, 1},
                               {kMidX, -(kSlotsTop + kSlotStep * static_cast<float>(i))});
        auto* outline = slot->node()->add<tabula::Outline>();
        outline->enabled = false;
        // The outline has to exist by now because it is passed by reference. The delete handler
        // gets no slot number; every slot calls the same one.
        tabula::on_slot_tap(*slot->node()->add<tabula::Button>(), *outline, [&h] { h.DIO_P_TabOn_Offer_Delete(); });
        // No picture is known yet, so the empty sprite makes picture() use the disc.
        h.DIO_P_ChosenOffers_Ico.push_back(picture(b, "Icon", slot->node(), {}, Color::white(), {52, 52}, {0, 0.5f}, {12, 0}));
        Text* label = text_at(b, "Label", slot->node(), {kMidW - 90, kSlotH}, {0, 0.5f}, {76, 0}, 30);
        label->text = "Null";
        h.DIO_P_ChosenOffers_Txt.push_back(label);
        h.DIO_P_ChosenOffers_Outlines.push_back(outline);
        h.DIO_P_ChosenOffers_GOB.push_back(slot->node());
        // Slots start hidden, to be shown when they hold an item.
        slot->node()->set_active(false);
    }
    const std::size_t S = h.DIO_P_ChosenOffers_GOB.size();
    // The items' strings and numbers get one entry per slot as well, reset to "no item" values, so
    // that they can be indexed like the widget vectors.
    h.DIO_P_ChosenOffers_Str.assign(S, tabula::kNull);
    h.DIO_P_ChosenOffers_Ints.assign(S, 0);
    // Follows the slot count: with 5 slots it is 120 + 80 * 5 + 10 = 530.
    const float buttons_top = kSlotsTop + kSlotStep * static_cast<float>(S) + 10;
    // Places and widths fill the middle column: 0 to 230, 240 to 400 and 410 to 570, which is
    // kMidW. The two reference members let the loop store each button in the hub and its caption
    // in b.texts.
    const struct {
        const char* name;
        float x, w;
        Handler on_tap;
        tabula::Button*& button;
        tabula::Text*& label;
    } mains[3] = {{"DIO_P_OfeersPanel_Button_Add", 0, 230, &GamePlayScr::DIO_P_TabOn_Offer_Add, h.DIO_P_OfeersPanel_Button_Add, b.texts.DIO_P_Add_BT},
                  {"DIO_P_OfeersPanel_Button_Send", 240, 160, &GamePlayScr::DIO_P_TabOn_Offer_Send, h.DIO_P_OfeersPanel_Button_Send, b.texts.DIO_P_Send_BT},
                  {"DIO_P_OfeersPanel_Button_Threaten", 410, 160, &GamePlayScr::DIO_P_TabOn_Offer_Threaten, h.DIO_P_OfeersPanel_Button_Threaten,
                   b.texts.DIO_P_Require_BT}};
    for (const auto& mb : mains) {
        auto on_tap = mb.on_tap;
        Node* button = ui_button(b, mb.name, slots, {mb.w, 84}, {0, 1}, {kMidX + mb.x, -buttons_top}, tap_calls(h, on_tap));
        ui_button_colour(button, h.Col_UI_S_Buton_Outline);
        mb.label = ui_button_label(button, 30);
        mb.button = button->get<tabula::Button>();
    }
    // Hangs on the panel and not on the slots' root, so hiding the slots does not hide the result.
    // It lies 100 below buttons_top, 16 clear of the 84 high buttons.
    h.DIO_P_ChosenOffers_Result_GOB = ui_image(b, "DIO_P_ChosenOffers_Result_GOB", m, {kMidW, 120}, h.Col_UI_C_Buton_Circle.with_alpha(0.6f),
                                               {0, 1}, {kMidX, -(buttons_top + 100)})
                                          ->node();
    h.DIO_P_ChosenOffers_Result_Txt = ui_label(b, "DIO_P_ChosenOffers_Result_Txt", h.DIO_P_ChosenOffers_Result_GOB);
    h.DIO_P_ChosenOffers_Result_Txt->font_size = 30;
    h.DIO_P_ChosenOffers_Result_GOB->set_active(false);

    // The kind buttons in a scrolled list, with their title and close button.
    h.DIO_P_OffersButts_Main = ui_object(b, "DIO_P_OffersButts_Main", m);
    Node* kinds = h.DIO_P_OffersButts_Main;
    b.texts.DIO_P_Offers_Title_T = text_at(b, "Title", kinds, {kMidW - 200, 84}, {0, 1}, {kMidX + 100, -24}, kFontBody);
    // Takes the same corner as the info button of the slots' root. The two roots are alternatives
    // for the middle column and are not meant to be shown together.
    Node* close = ui_button(b, "DIO_P_TabOn_OfferButt_Close", kinds, {84, 84}, {0, 1}, {kMidX + kMidW - 84, -24},
                            [&h] { h.DIO_P_TabOn_OfferButt_Close(); });
    ui_button_colour(close, h.Col_UI_C_Buton_Circle);
    picture(b, "Cross", close, ui_shape_sprite(b, "Search: cancel", sword), h.Col_UI_C_Buton_Icon, {44, 44}, {0.5f, 0.5f}, {});
    Image* kinds_view = ui_image(b, "Kinds view", kinds, {kMidW, 760}, h.Col_UI_C_Buton_Circle.with_alpha(0.3f), {0, 1}, {kMidX, -kSlotsTop});
    kinds_view->node()->add<tabula::ClipMask>();
    auto* kinds_scroll = kinds_view->node()->add<tabula::ScrollView>();
    kinds_scroll->horizontal = false;
    // Two buttons for one step of the wheel.
    kinds_scroll->wheel_step = kKindStep * 2;
    Node* kinds_content = ui_box(b, "Content", kinds_view->node(), {kMidW, kKindStep * 19 + 6}, {0.5f, 1});
    h.DIO_P_OffersButts_Content = kinds_content->get<tabula::Layout>();
    if (h.DIO_P_OffersButts_Content) h.DIO_P_OffersButts_Content->pivot = {0.5f, 1};
    kinds_scroll->content = h.DIO_P_OffersButts_Content;
    // The group stacks the buttons from top to bottom, which is why they are created below with an
    // empty position.
    auto* column = kinds_content->add<tabula::LayoutGroup>();
    column->kind = tabula::LayoutGroup::Kind::Vertical;
    column->spacing = kKindStep - kKindH;

    // The icons: entries 1 and 2 take the pictures the news borrow already.
    const tabula::Sprite war = h.DIO_P_OffersButts_Ico.size() > 1 && h.DIO_P_OffersButts_Ico[1] ? h.DIO_P_OffersButts_Ico[1]->sprite : b.disc;
    const tabula::Sprite peace = h.DIO_P_OffersButts_Ico.size() > 2 && h.DIO_P_OffersButts_Ico[2] ? h.DIO_P_OffersButts_Ico[2]->sprite : b.disc;
    const tabula::Sprite joins = ui_shape_sprite(b, "Offer: join war", join), treaty = ui_shape_sprite(b, "Offer: treaty", scroll_shape),
                         region = ui_shape_sprite(b, "Filter: regions", tower), tech = ui_shape_sprite(b, "Offer: technology", coin);
    // Indexed by kind, like handlers below and the three hub vectors filled in the loop. A new
    // kind or a change of order has to be made in both tables alike.
    const tabula::Sprite icons[20] = {b.disc, war, peace, joins, joins, sprite_named(b, "HUD: vassals"), sprite_named(b, "HUD: allies"),
                                      treaty, treaty, treaty, region, region, tech, tech, sprite_named(b, "HUD: gold"), sprite_named(b, "HUD: gold"),
                                      sprite_named(b, "HUD: food"), sprite_named(b, "HUD: food"), sprite_named(b, "HUD: recruits"),
                                      sprite_named(b, "HUD: recruits")};
    // Buttons 3, 4 and 10 to 19 take their arguments from the sub-panels that come with those kinds.
    const Handler handlers[20] = {nullptr, &GamePlayScr::DIO_P_TabOn_OfferButt_WarPeace, &GamePlayScr::DIO_P_TabOn_OfferButt_WarPeace,
                                  nullptr, nullptr, &GamePlayScr::DIO_P_TabOn_OfferButt_Vassalage, &GamePlayScr::DIO_P_TabOn_OfferButt_Alliance,
                                  &GamePlayScr::DIO_P_TabOn_OfferButt_Trade, &GamePlayScr::DIO_P_TabOn_OfferButt_Pact,
                                  &GamePlayScr::DIO_P_TabOn_OfferButt_Pass};
    h.DIO_P_OffersButts_GOB.clear();
    h.DIO_P_OffersButts_Txt.clear();
    h.DIO_P_OffersButts_Ico.clear();
    for (int k = 0; k < 20; ++k) {
        const Handler on_tap = handlers[k];
        std::function<void()> click;
        // A kind without a handler keeps an empty function. Wrapping the null member pointer
        // instead would give a callback that fails on the first tap.
        if (on_tap) click = tap_calls(h, on_tap);
        Node* button = ui_button(b, "Kind " + std::to_string(k), kinds_content, {kMidW - 20, kKindH}, {0.5f, 1}, {}, click);
        ui_button_colour(button, h.Col_UI_C_Buton_Center);
        Image* icon = picture(b, "Icon", button, icons[k], Color::white(), {48, 48}, {0, 0.5f}, {14, 0});
        Text* label = text_at(b, "Label", button, {kMidW - 110, kKindH}, {0, 0.5f}, {76, 0}, 30);
        h.DIO_P_OffersButts_GOB.push_back(button);
        h.DIO_P_OffersButts_Txt.push_back(label);
        h.DIO_P_OffersButts_Ico.push_back(icon);
    }
    // The kind list starts hidden while the slots' root stays active, so the middle column opens
    // on the item slots.
    h.DIO_P_OffersButts_Main->set_active(false);

    // The sub-panels of the kinds with arguments come with those kinds; their roots stand hidden.
    for (Node** sub : {&h.DIO_P_TehcsButts_Main, &h.DIO_P_Resources_Main, &h.DIO_P_CtrsList_Main, &h.DIO_P_Map_Main}) {
        *sub = ui_object(b, "Sub-panel", m);
        (*sub)->set_active(false);
    }
    // The join-war list's rows.
    h.DIO_P_ListContent_Transform = ui_list_content(b, "List content", h.DIO_P_CtrsList_Main, true);
}

void build_world_map(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.MAP_P_Main = ui_panel(b, "MAP_P_Main");
    // The lists go on a "Card" object under the panel, and the hub's four content fields are
    // passed in the order vassals, allies, trades, wars.
    ui_relation_lists(b, ui_object(b, "Card", h.MAP_P_Main), h.MAP_P_CT_List_Vassals_Contect,
                      h.MAP_P_CT_List_Allies_Contect, h.MAP_P_CT_List_Trades_Contect, h.MAP_P_CT_List_Wars_Contect);
}
