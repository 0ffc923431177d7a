// The inbox's widgets: the events bar on the HUD (the bulk buttons over a scrolled column of one row
// per inbox slot), the message dialog with its card, text panel, four item lists and buttons, and the
// regions map with its zoom and counts.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <algorithm>

#include "platform/ui.h"
#include "platform/ui_build.h"
#include "records/gameplay_scene.h"
#include "texts/language_scr.h"
#include "ui/diplomacy/diplomacy_screens_build.h"
#include "ui/diplomacy/diplomacy_build_parts.h"

using tabula::Color;
using tabula::Image;
using tabula::Node;
using tabula::Text;
using tabula::Vec2;

using dipl_build::picture;

namespace {

// The events bar: under the HUD's top bar on the left; rows of two flags and an icon.
constexpr Vec2 kRow{300, 60};
// A row is 60 high and the step is 66, which leaves a gap of 6. The column's spacing is computed
// from these two values, so a change to either one carries through to the rows, the view and the
// scroll step.
constexpr float kRowStep = 66;
constexpr int kRowsInView = 8;
constexpr Vec2 kBulkButton{150, 64};

// The dialog and the map: one card each in the middle of the screen.
constexpr Vec2 kCard{1560, 940};
// The body starts 420 in and is 1100 wide, so it ends at 1520, 40 short of the card's right edge.
// It ends 770 down, 20 above the decision buttons, which are 100 high and stand 50 up from the
// bottom of the 940 high card.
constexpr float kBodyX = 420, kBodyTop = 150;
constexpr Vec2 kBody{1100, 620};
// Two lists side by side take 1060 of the body's 1100, which leaves 40 between them.
constexpr float kListW = 530, kListRowH = 60, kListRowStep = 66;
constexpr int kFontRow = 30;

// A label made here is no hit target, so it does not catch a tap meant for the button or row it
// lies on.
Text* text_at(GameplaySceneBuild& b, const std::string& name, Node* parent, Vec2 size, Vec2 anchor, Vec2 pos, int font_size,
              tabula::TextAlign align = tabula::TextAlign::Left) {
    Text* t = ui_text(b, name, parent, size, anchor, pos, font_size, align);
    t->hit_target = false;
    return t;
}

// The inbox's own pictures, in white for the colours the rows give them.
bool stack(float x, float y) {
    // Three bars centred on y = 0.45, 0 and -0.45, each 0.28 high, with 0.17 left empty between
    // neighbours. In these shape tests y grows upward and true means the point belongs to the
    // picture.
    for (float c : {0.45f, 0.f, -0.45f})
        if (std::abs(y - c) <= 0.14f && std::abs(x) <= 0.7f) return true;
    return false;
}
bool tick(float x, float y) {
    const bool short_arm = std::abs((x + 0.35f) + (y + 0.1f)) <= 0.2f && x >= -0.7f && x <= -0.1f;
    const bool long_arm = std::abs((y + 0.5f) - (x + 0.1f) * 1.3f) <= 0.2f && x >= -0.2f && x <= 0.7f;
    return short_arm || long_arm;
}
bool cross(float x, float y) { return (std::abs(x - y) <= 0.2f || std::abs(x + y) <= 0.2f) && std::abs(x) <= 0.65f && std::abs(y) <= 0.65f; }
// Two overlapping discs of radius about 0.55. A point in exactly one disc is filled; where both
// overlap only the band within 0.15 of the middle is. So (0, 0) is filled and (0, 0.3) is empty.
bool hands(float x, float y) {
    const float a = (x + 0.25f) * (x + 0.25f) + y * y, c = (x - 0.25f) * (x - 0.25f) + y * y;
    return (a <= 0.3f) != (c <= 0.3f) || (a <= 0.3f && c <= 0.3f && std::abs(y) <= 0.15f);
}
// The head ends near y = 0.255 and the body starts at 0.22, which leaves a thin gap as a neck. The
// legs stop just short of y = -0.35, where the body takes over.
bool soldier(float x, float y) {
    const bool head = x * x + (y - 0.5f) * (y - 0.5f) <= 0.06f;
    const bool body = std::abs(x) <= 0.35f && y >= -0.35f && y <= 0.22f;
    const bool legs = (std::abs(x + 0.18f) <= 0.12f || std::abs(x - 0.18f) <= 0.12f) && y >= -0.8f && y < -0.35f;
    return head || body || legs;
}
bool sword(float x, float y) { return (std::abs(x + 0.05f) <= 0.12f && y >= -0.3f && y <= 0.8f) || (std::abs(y + 0.35f) <= 0.1f && std::abs(x) <= 0.4f) || (std::abs(x) <= 0.1f && y >= -0.8f && y < -0.35f); }
bool map_pin(float x, float y) { return (x * x + (y - 0.2f) * (y - 0.2f) <= 0.25f && x * x + (y - 0.2f) * (y - 0.2f) >= 0.06f) || (std::abs(x) <= (0.2f + y) * 0.55f && y <= 0.0f && y >= -0.8f); }

// The label comes back through the reference, so a caller can pass the field of b.texts that is to
// hold it and needs no second step.
Node* text_button(GameplaySceneBuild& b, const std::string& name, Node* parent, Vec2 size, Vec2 anchor, Vec2 pos, Color colour,
                  Text*& label, int font, std::function<void()> on_tap) {
    Node* n = ui_button(b, name, parent, size, anchor, pos, std::move(on_tap));
    ui_button_colour(n, colour);
    label = ui_button_label(n, font);
    return n;
}

// Fills five lists in the hub that run in parallel: entry s of each belongs to inbox slot s. The
// dialog and the bulk answers find a slot's row by that index, so the lists must keep the same
// length and order.
void build_events_bar(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    // A bar the hub already has is reused; a panel is built only when there is none.
    Node* bar = h.EVL_P_MainTitle ? h.EVL_P_MainTitle : ui_panel(b, "EVL_P_MainTitle");

    // The bulk buttons above the rows.
    h.EVL_P_ButtonsTitle = ui_box(b, "EVL_P_ButtonsTitle", bar, {4 * kBulkButton.x + 30, kBulkButton.y}, {0, 1}, {0, 0});
    if (tabula::Layout* l = h.EVL_P_ButtonsTitle->get<tabula::Layout>()) l->pivot = {0, 1};
    // Holds the addresses of the text fields, so the loop can store each label where it belongs.
    // The codes are the ones inbox::bulk_key turns into keys; a code changed here has to change
    // there as well.
    const struct {
        const char* code;
        Text** label;
    } bulk[4] = {{"Accept_All", &b.texts.EVL_P_Accept_All_BT}, {"Reject_All", &b.texts.EVL_P_Reject_All_BT},
                 {"Clean_Unimportant", &b.texts.EVL_P_Clean_Unimportant_BT}, {"Clean_All", &b.texts.EVL_P_Clean_All_BT}};
    for (int k = 0; k < 4; ++k) {
        const std::string code = bulk[k].code;
        Text* label = nullptr;
        // The code is captured by copy because the string ends with this pass of the loop. The hub
        // is captured by reference and has to outlive the button.
        text_button(b, "EVL_P_Button_" + code, h.EVL_P_ButtonsTitle, kBulkButton, {0, 0.5f}, {(kBulkButton.x + 10) * static_cast<float>(k), 0},
                    k == 0 ? h.Col_UI_S_Buton_Outline : h.Col_UI_C_Buton_Circle, label, 22, [&h, code] { h.EVL_P_TabOn_Buttons(code); });
        if (label) {
            label->wrap = true;
            *bulk[k].label = label;
        }
    }
    // Hidden until there is something to answer; the bulk answers show or hide it by the number of
    // rows left.
    h.EVL_P_ButtonsTitle->set_active(false);

    // The rows in a clipped column scrolled by wheel and drag.
    Image* view = ui_image(b, "EVL_P_View", bar, {kRow.x, kRowStep * kRowsInView}, Color{0, 0, 0, 0}, {0, 1}, {0, -(kBulkButton.y + 10)});
    view->hit_target = false;
    view->node()->add<tabula::ClipMask>();
    auto* scroll = view->node()->add<tabula::ScrollView>();
    scroll->horizontal = false;
    // One wheel step moves the column by two rows, 132.
    scroll->wheel_step = kRowStep * 2;
    Node* content = ui_list_content(b, "EVL_P_Content", view->node(), true);
    // The content hangs from the top left and is high enough for 64 rows: 66 * 64 = 4224.
    if (tabula::Layout* l = content->get<tabula::Layout>()) {
        l->set_anchor({0, 1}, {0, 1});
        l->size = {kRow.x, kRowStep * 64};
        scroll->content = l;
    }
    if (auto* column = content->get<tabula::LayoutGroup>()) column->spacing = kRowStep - kRow.y;
    // The lists are emptied first, so that building again does not append new rows behind pointers
    // to the old ones and shift the slot numbers.
    h.EVL_P_GOB.clear();
    h.EVL_P_Outlines.clear();
    h.EVL_P_CA_Flag.clear();
    h.EVL_P_EVE_Ico.clear();
    h.EVL_P_CP_Flag.clear();
    for (int s = 0; s < 64; ++s) {
        Image* row = ui_image(b, "EVL_P_GOB " + std::to_string(s), content, kRow, h.Col_UI_C_Buton_Center.with_alpha(0.92f), {0, 1});
        auto* outline = row->node()->add<tabula::Outline>();
        outline->enabled = false;
        // The same handler serves every row and is handed no slot number, so nothing captured here
        // tells the rows apart.
        tabula::on_slot_tap(*row->node()->add<tabula::Button>(), *outline, [&h] { h.EVL_P_TabOn_EveGob(); });
        Image* left = picture(b, "CA_Flag", row->node(), b.disc, Color::white(), {84, 50}, {0, 0.5f}, {10, 0});
        left->keep_aspect = true;
        Image* icon = picture(b, "EVE_Ico", row->node(), b.disc, h.Col_EVL_ICO_Blue, {48, 48}, {0.5f, 0.5f}, {});
        Image* right = picture(b, "CP_Flag", row->node(), b.disc, Color::white(), {84, 50}, {1, 0.5f}, {-10, 0});
        right->keep_aspect = true;
        h.EVL_P_GOB.push_back(row->node());
        h.EVL_P_Outlines.push_back(outline);
        h.EVL_P_CA_Flag.push_back(left);
        h.EVL_P_EVE_Ico.push_back(icon);
        h.EVL_P_CP_Flag.push_back(right);
        // A shown row stands for a used slot. The bulk answers skip hidden rows and count the
        // shown ones, so a row must start hidden.
        row->node()->set_active(false);
    }
    // No slot holds items yet. The dialog shows neither text nor lists for a slot whose count is
    // below one, unless the sender holds no region any more.
    h.EVL_Offers_Amount.assign(64, 0);
}

// One list of the dialog: its title and its rows (icon and label), at column x of the body.
void item_list(GameplaySceneBuild& b, Node* parent, const std::string& name, float x, Node*& title, Text** title_text,
               std::vector<Node*>& rows, std::vector<Image*>& icons, std::vector<Text*>& labels, Color title_colour) {
    GamePlayScr& h = b.hub;
    Image* t = ui_image(b, name + "_Title", parent, {kListW, 64}, title_colour, {0, 1}, {x, 0});
    t->hit_target = false;
    title = t->node();
    // The terminated and answer lists pass null here: the first gets a cross in its title, the
    // second two coloured bars with texts of their own.
    if (title_text) *title_text = text_at(b, "Text", title, {kListW - 20, 64}, {0.5f, 0.5f}, {}, kFontRow, tabula::TextAlign::Center);
    title->set_active(false);
    rows.clear();
    icons.clear();
    labels.clear();
    // A message has seven items, so seven rows is the least that can show one in full, even when
    // the configured number of bundle slots is smaller.
    const int n = std::max(7, b.values.offer_bundle_slots);
    for (int i = 0; i < n; ++i) {
        // The first row starts 74 down, 10 below the title of 64. Row 6 starts at 470 and ends at
        // 530, inside the body's 620. An eighth row still fits, a ninth would reach 662.
        Image* row = ui_image(b, name + "_GOB " + std::to_string(i), parent, {kListW, kListRowH}, h.Col_UI_C_Buton_Center, {0, 1},
                              {x, -(74 + kListRowStep * static_cast<float>(i))});
        row->hit_target = false;
        // The sprite is left empty; Opening::row sets it together with the words when it takes the
        // row into use.
        icons.push_back(picture(b, "Ico", row->node(), {}, Color::white(), {46, 46}, {0, 0.5f}, {10, 0}));
        // The text starts at 66, after the margin of 10, the icon of 46 and another 10. Its width
        // of 454 leaves 10 at the right.
        Text* label = text_at(b, "Txt", row->node(), {kListW - 76, kListRowH}, {0, 0.5f}, {66, 0}, 26);
        label->wrap = false;
        labels.push_back(label);
        rows.push_back(row->node());
        // Hidden also means free: Opening::row takes the first hidden row it finds.
        row->node()->set_active(false);
    }
}

// Builds everything once and leaves the variable parts hidden. Opening::run later hides them again
// and shows what one message needs, so a new part that depends on the message has to be added to
// its reset as well.
void build_dialog(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.DVE_P_Main = ui_panel(b, "DVE_P_Main");
    Node* card = ui_image(b, "Card", h.DVE_P_Main, kCard, h.Col_UI_S_Buton_Main)->node();
    b.texts.DVE_P_Title_TheirMessages_T = text_at(b, "Title", card, {kCard.x - 200, 80}, {0.5f, 1}, {0, -30}, kFontTitle, tabula::TextAlign::Center);
    ui_info_button(b, "DVE_P_Info_Butt", card, 84, {1, 1}, {-30, -30}, "DVE_P");

    // The sender's card.
    h.DVE_P_Circle = picture(b, "DVE_P_Circle", card, b.disc, h.Col_CountryCircle_Neutra_White, {220, 220}, {0, 1}, {90, -kBodyTop});
    h.DVE_P_Flag = picture(b, "DVE_P_Flag", h.DVE_P_Circle->node(), b.disc, Color::white(), {150, 100}, {0.5f, 0.5f}, {});
    h.DVE_P_Flag->keep_aspect = true;
    h.DVE_P_Name = text_at(b, "DVE_P_Name", card, {360, 130}, {0, 1}, {20, -(kBodyTop + 240)}, kFontBody, tabula::TextAlign::Top);
    h.DVE_P_Name->wrap = true;

    // The text panel of one item.
    Image* text_panel = ui_image(b, "DVE_P_Text_P", card, kBody, h.Col_UI_C_Buton_Circle.with_alpha(0.35f), {0, 1}, {kBodyX, -kBodyTop});
    text_panel->hit_target = false;
    h.DVE_P_Text_P = text_panel->node();
    h.DVE_P_Text_Txt = text_at(b, "DVE_P_Text_Txt", h.DVE_P_Text_P, kBody - Vec2{60, 60}, {0.5f, 0.5f}, {}, kFontBody, tabula::TextAlign::TopLeft);
    h.DVE_P_Text_Txt->wrap = true;
    h.DVE_P_Text_P->set_active(false);

    // The lists: what is offered (or broken, or the answer) on the left, what is asked on the right.
    h.DVE_P_Offers_P = ui_box(b, "DVE_P_Offers_P", card, kBody, {0, 1}, {kBodyX, -kBodyTop});
    Node* lists = h.DVE_P_Offers_P;
    // The offers, terminated and answer lists share column 0 and would overlap if shown together.
    // A message fills one of the three, picked by its status.
    item_list(b, lists, "DVE_P_Offers", 0, h.DVE_P_Offers_Title, &h.DVE_P_Offers_Title_Txt, h.DVE_P_Offers_GOB, h.DVE_P_Offers_Ico,
              h.DVE_P_Offers_Txt, h.Col_CountryCircle_Ally_Green.with_alpha(0.7f));
    // The right column starts at 1100 - 530 = 570.
    item_list(b, lists, "DVE_P_Asks", kBody.x - kListW, h.DVE_P_Asks_Title, &h.DVE_P_Asks_Title_Txt, h.DVE_P_Asks_GOB, h.DVE_P_Asks_Ico,
              h.DVE_P_Asks_Txt, h.Col_UI_S_Buton_Outline.with_alpha(0.7f));
    item_list(b, lists, "DVE_P_Terminated", 0, h.DVE_P_Terminated_Title, nullptr, h.DVE_P_Terminated_GOB, h.DVE_P_Terminated_Ico,
              h.DVE_P_Terminated_Txt, h.Col_CountryCircle_Enemy_Red.with_alpha(0.7f));
    picture(b, "Broken", h.DVE_P_Terminated_Title, ui_shape_sprite(b, "Inbox: rejected", cross), Color::white(), {44, 44}, {0.5f, 0.5f}, {});
    item_list(b, lists, "DVE_P_AcceptReject", 0, h.DVE_P_AcceptReject_Title, nullptr, h.DVE_P_AcceptReject_GOB, h.DVE_P_AcceptReject_Ico,
              h.DVE_P_AcceptReject_Txt, h.Col_UI_C_Buton_Circle);
    // Both answer bars sit in the same spot on the list's title and start hidden; Opening::answer
    // shows the one that fits the decision.
    auto answer_title = [&](const char* name, Text*& label, Color colour) {
        Image* bg = ui_image(b, name, h.DVE_P_AcceptReject_Title, {kListW, 64}, colour, {0.5f, 0.5f}, {});
        bg->hit_target = false;
        Node* n = bg->node();
        label = text_at(b, "Text", n, {kListW - 20, 64}, {0.5f, 0.5f}, {}, kFontRow, tabula::TextAlign::Center);
        n->set_active(false);
        return n;
    };
    h.DVE_P_AcceptReject_Title_Accepted = answer_title("DVE_P_AcceptReject_Title_Accepted", b.texts.DVE_P_Title_TheyAccepted_T,
                                                       h.Col_CountryCircle_Ally_Green.with_alpha(0.7f));
    h.DVE_P_AcceptReject_Title_Rejected = answer_title("DVE_P_AcceptReject_Title_Rejected", b.texts.DVE_P_Title_TheyRejected_T,
                                                       h.Col_CountryCircle_Enemy_Red.with_alpha(0.7f));
    h.DVE_P_Offers_P->set_active(false);

    // The decision buttons and the two that open the regions map.
    Node* accept = text_button(b, "DVE_P_Butt_Accept", card, {380, 100}, {0.5f, 0}, {-230, 50}, h.Col_UI_S_Buton_Outline,
                               b.texts.DVE_P_Accept_BT, kFontBody, [&h] { h.DVE_P_TabOn_Accept(); });
    // The hub keeps the button component rather than the node, because the rules switch its
    // interactable flag. The node is reached through it when the button is shown or hidden.
    h.DVE_P_Butt_Accept = accept->get<tabula::Button>();
    Node* reject = text_button(b, "DVE_P_Butt_Reject", card, {380, 100}, {0.5f, 0}, {230, 50}, h.Col_UI_Cube_Buton_UnSelected,
                               b.texts.DVE_P_Reject_BT, kFontBody, [&h] { h.DVE_P_TabOn_Reject(); });
    h.DVE_P_Butt_Reject = reject->get<tabula::Button>();
    const tabula::Sprite pin = ui_shape_sprite(b, "Inbox: regions", map_pin);
    // Two buttons with one handler: the left one serves offers, the right one answers. Each has a
    // text field of its own, so both labels must be given their words.
    h.DVE_P_Butt_ShowRegions = text_button(b, "DVE_P_Butt_ShowRegions", card, {330, 100}, {0, 0}, {40, 50}, h.Col_UI_C_Buton_Circle,
                                           b.texts.DVE_P_ShowRegionsOnMap_BT, 28, [&h] { h.DVE_P_TabOn_ShowRegionsOnMap(); });
    h.DVE_P_Butt_ShowRegions_SecondPos = text_button(b, "DVE_P_Butt_ShowRegions_SecondPos", card, {330, 100}, {1, 0}, {-40, 50},
                                                     h.Col_UI_C_Buton_Circle, b.texts.DVE_P_ShowRegionsOnMap2_BT, 28,
                                                     [&h] { h.DVE_P_TabOn_ShowRegionsOnMap(); });
    for (Node* n : {h.DVE_P_Butt_ShowRegions, h.DVE_P_Butt_ShowRegions_SecondPos}) {
        picture(b, "Pin", n, pin, h.Col_UI_C_Buton_Icon, {44, 44}, {0, 0.5f}, {12, 0});
        n->set_active(false);
    }
    for (Node* n : {accept, reject}) n->set_active(false);
}

void build_regions_map(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.DVE_P_MAP_P_Main = ui_panel(b, "DVE_P_MAP_P_Main");
    Node* card = ui_image(b, "Card", h.DVE_P_MAP_P_Main, kCard, h.Col_UI_S_Buton_Main)->node();
    b.texts.DVE_P_MAP_Title_T = text_at(b, "Title", card, {kCard.x - 200, 80}, {0.5f, 1}, {0, -24}, kFontTitle, tabula::TextAlign::Center);

    constexpr Vec2 view_size{1040, 760};
    // The first sea colour is the background; black stands in when the list is empty, as entry 0
    // must not be read then.
    Image* view = ui_image(b, "Map view", card, view_size, h.Col_Sea_Array.empty() ? Color::black() : h.Col_Sea_Array[0], {0, 1}, {40, -120});
    // Zoomed in, a drag moves the map about in its view.
    h.DVE_P_MAP_Transform = dipl_build::map_view_content(b, "DVE_P_MAP_Transform", view);
    h.DVE_P_MAP_Map_Slider = dipl_build::zoom_slider(b, "DVE_P_MAP_Map_Slider", card, view_size.y, {40 + view_size.x + 14, -120},
                                                     [&h](float v) { h.DVE_P_MAP_ZoomingBySlider(v); });

    // The four counts beside the map, each with a swatch of its colour.
    const float x = 40 + view_size.x + 100;
    // The label members are references to the hub's fields, so assigning to one in the loop stores
    // the text in the hub. The colours must match those DVE_P_TabOn_ShowRegionsOnMap paints, or
    // the swatches would explain the wrong regions.
    const struct {
        const char* name;
        Color colour;
        Text*& label;
    } counts[4] = {{"you get", h.Col_UI_Map_Region_Ask_Selected, h.DVE_P_MAP_Regions_you_get_Amount_Txt},
                   {"you own", h.Col_UI_Map_Region_Send_UnSelected, h.DVE_P_MAP_Regions_you_own_Amount_Txt},
                   {"they get", h.Col_UI_Map_Region_Send_Selected, h.DVE_P_MAP_Regions_they_get_Amount_Txt},
                   {"they own", h.Col_UI_Map_Region_Ask_UnSelected, h.DVE_P_MAP_Regions_they_own_Amount_Txt}};
    for (int k = 0; k < 4; ++k) {
        const float y = -(140 + 110 * static_cast<float>(k));
        // The swatch of 56 sits 12 lower than the text of 80, which lines up their middles.
        picture(b, counts[k].name, card, b.disc, counts[k].colour, {56, 56}, {0, 1}, {x, y - 12});
        counts[k].label = text_at(b, counts[k].name, card, {kCard.x - x - 110, 80}, {0, 1}, {x + 70, y}, kFontBody);
    }
    text_button(b, "DVE_P_MAP_TabOn_DoCloseMap", card, {330, 100}, {1, 0}, {-60, 50}, h.Col_UI_S_Buton_Outline, b.texts.DVE_P_MAP_Accept_BT,
                kFontBody, [&h] { h.DVE_P_MAP_TabOn_DoCloseMap(); });
}

}  // namespace

void build_inbox_dialog(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.G_Event_ManyEvents_ico = ui_shape_sprite(b, "Inbox: many", stack);
    h.G_Event_Accepted_ico = ui_shape_sprite(b, "Inbox: accepted", tick);
    h.G_Event_Rejected_ico = ui_shape_sprite(b, "Inbox: rejected", cross);
    h.G_Event_Hands_ico = ui_shape_sprite(b, "Inbox: hands", hands);
    h.G_Event_Army_ico = ui_shape_sprite(b, "Inbox: army", sword);
    h.G_Event_Recruits_ico = ui_shape_sprite(b, "Inbox: recruits", soldier);
    build_events_bar(b);
    build_dialog(b);
    build_regions_map(b);
}
