// The offer panel's sub-panels of the kinds that take an argument, and the kind buttons' taps: the
// technology chooser and the amount sub-panel in the middle column in place of the kind buttons; the
// join-war list and the region-pick map over the whole panel in place of the cards.
#include <string>

#include "platform/ui.h"
#include "platform/ui_build.h"
#include "records/game_play_scr.h"
#include "records/gameplay_scene.h"
#include "ui/diplomacy/diplomacy_build_parts.h"
#include "ui/diplomacy/diplomacy_screens_build.h"

using dipl_build::picture;
using dipl_build::sprite_named;
using dipl_build::text_at;
using tabula::Color;
using tabula::Image;
using tabula::Node;
using tabula::Text;
using tabula::Vec2;

namespace {

// The middle column of the offer panel (the kind buttons' place) and the whole panel (1840 x 930).
constexpr float kMidX = 590, kMidW = 570, kTop = 24, kBodyTop = 120;
constexpr float kChooserScale = 1.8f;  // a chooser button is 35 content units high

// A tap handler declared by the offer kinds' hub part, called on that part.
using Handler = void (OfferKindsHub::*)();
// Turns a member function of OfferKindsHub into the argumentless callback a button wants. The
// lambda keeps a reference to the hub, not a copy, so the hub has to outlive every button that
// holds the result; on_tap is held by value and stays valid after this call returns.
std::function<void()> tap_calls(GamePlayScr& h, Handler on_tap) {
    return [&d = static_cast<OfferKindsHub&>(h), on_tap] { (d.*on_tap)(); };
}

// Places the button from the parent's top left corner, so x grows to the right and a position
// lower down has a negative y. A caller that passes label gets the caption's Text written there,
// which is how the captions reach b.texts; without it the caption is created and no pointer is
// handed back.
Node* text_button(GameplaySceneBuild& b, const std::string& name, Node* parent, Vec2 size, Vec2 pos, std::function<void()> on_tap,
                  Color colour, Text** label = nullptr) {
    Node* button = ui_button(b, name, parent, size, {0, 1}, pos, std::move(on_tap));
    ui_button_colour(button, colour);
    Text* t = ui_button_label(button, 30);
    if (label) *label = t;
    return button;
}

// The seven lines of the chooser, by their tree line's technology count.
struct ChooserLineParts {
    // References to the hub's own vectors, so a push through this struct fills the hub directly.
    // One index means the same button in all four vectors.
    std::vector<tabula::Button*>& butts;
    std::vector<tabula::Outline*>& outs;
    std::vector<Image*>& icons;
    std::vector<Text*>& txts;
};
constexpr std::size_t kChooserButtonsPerLine = 3;

// Builds the scrolling technology list, hidden and with blank rows. The rows are appended to the
// hub's vectors without clearing them, so a second run on the same hub would leave the old entries
// in front of the new ones.
void build_chooser(GameplaySceneBuild& b, Node* m) {
    GamePlayScr& h = b.hub;
    h.DIO_P_TehcsButts_Main = ui_object(b, "DIO_P_TehcsButts_Main", m);
    Node* root = h.DIO_P_TehcsButts_Main;
    b.texts.DIO_P_Technology_Title_T = text_at(b, "Title", root, {kMidW - 200, 84}, {0, 1}, {kMidX + 100, -kTop}, kFontBody);
    dipl_build::icon_button(b, "DIO_P_Technologies_P_TabOn_Close", root, 84, {0, 1}, {kMidX + kMidW - 84, -kTop},
                            ui_shape_sprite(b, "Search: cancel", dipl_build::sword), tap_calls(h, &OfferKindsHub::DIO_P_Technologies_P_TabOn_Close));
    Image* view = ui_image(b, "Technologies view", root, {kMidW, 760}, h.Col_UI_C_Buton_Circle.with_alpha(0.3f), {0, 1}, {kMidX, -kBodyTop});
    view->node()->add<tabula::ClipMask>();
    auto* scroll = view->node()->add<tabula::ScrollView>();
    scroll->horizontal = false;
    // Two rows per wheel step: a row is 33 high with 2 of spacing, as set on the layout group
    // below.
    scroll->wheel_step = 35 * 2;
    // Width before scaling: 570 / 1.8 is about 316.7. Sizes inside the scaled box are given in
    // these smaller units.
    const float w = kMidW / kChooserScale;
    Node* scaled = ui_box(b, "Buttons", view->node(), {w, 760 / kChooserScale}, {0, 1});
    // The pivot goes to the top left corner so that the scale below stretches the box right and
    // down from there: about 316.7 x 422.2 times 1.8 covers the 570 x 760 view exactly.
    if (tabula::Layout* l = scaled->get<tabula::Layout>()) l->pivot = {0, 1};
    scaled->local_scale = tabula::Vec3{kChooserScale, kChooserScale, 1};
    // The viewport is the scaled box rather than the view itself, so that the viewport and the
    // content are measured in the same units. The clipping stays on the view, which is not scaled.
    scroll->viewport = scaled->get<tabula::Layout>();
    Node* content = ui_list_content(b, "Content", scaled, true);
    h.DIO_P_Tecknologies_Buttons_Content = content->get<tabula::Layout>();
    if (tabula::Layout* l = h.DIO_P_Tecknologies_Buttons_Content) {
        l->set_anchor({0, 1}, {0, 1});
        l->size = {w, 3};
        scroll->content = l;
    }
    // The order here gives the rows their order in the list and their node names. The number runs
    // on across both groups, so the first button of 2_1 is named "Technology 4.0".
    ChooserLineParts lines[7] = {
        {h.DIO_P_Tecks_1_1_TButt_butts, h.DIO_P_Tecks_1_1_TButt_Outs, h.DIO_P_Tecks_1_1_TButt_Icons, h.DIO_P_Tecks_1_1_TButt_Txts},
        {h.DIO_P_Tecks_1_2_TButt_butts, h.DIO_P_Tecks_1_2_TButt_Outs, h.DIO_P_Tecks_1_2_TButt_Icons, h.DIO_P_Tecks_1_2_TButt_Txts},
        {h.DIO_P_Tecks_1_3_TButt_butts, h.DIO_P_Tecks_1_3_TButt_Outs, h.DIO_P_Tecks_1_3_TButt_Icons, h.DIO_P_Tecks_1_3_TButt_Txts},
        {h.DIO_P_Tecks_2_1_TButt_butts, h.DIO_P_Tecks_2_1_TButt_Outs, h.DIO_P_Tecks_2_1_TButt_Icons, h.DIO_P_Tecks_2_1_TButt_Txts},
        {h.DIO_P_Tecks_2_2_TButt_butts, h.DIO_P_Tecks_2_2_TButt_Outs, h.DIO_P_Tecks_2_2_TButt_Icons, h.DIO_P_Tecks_2_2_TButt_Txts},
        {h.DIO_P_Tecks_2_3_TButt_butts, h.DIO_P_Tecks_2_3_TButt_Outs, h.DIO_P_Tecks_2_3_TButt_Icons, h.DIO_P_Tecks_2_3_TButt_Txts},
        {h.DIO_P_Tecks_2_4_TButt_butts, h.DIO_P_Tecks_2_4_TButt_Outs, h.DIO_P_Tecks_2_4_TButt_Icons, h.DIO_P_Tecks_2_4_TButt_Txts},
    };
    // One handler serves every button and receives no argument, so it isn't told which one was
    // tapped; the outline that the tap switches off is what marks it.
    const auto on_tap = tap_calls(h, &OfferKindsHub::DIO_P_Technologies_P_TabOn_TButton);
    int line_no = 0;
    for (ChooserLineParts& line : lines) {
        ++line_no;
        // Three buttons a line, as many as the longest line of the tree has technologies; those past
        // a line's own stay hidden.
        for (std::size_t i = 0; i < kChooserButtonsPerLine; ++i) {
            Image* bg = ui_image(b, "Technology " + std::to_string(line_no) + "." + std::to_string(i), content, {w - 10, 33},
                                 h.Col_UI_C_Buton_Center, {0.5f, 1});
            auto* button = bg->node()->add<tabula::Button>();
            auto* outline = bg->node()->add<tabula::Outline>();
            outline->enabled = true;  // on at rest: a tap switches it off
            // The same colour as the button's background, so the outline blends in while it is on.
            outline->color = h.Col_UI_C_Buton_Center;
            tabula::on_slot_tap_reversed(*button, *outline, on_tap);
            // The four pushes belong together: skipping one for some button would shift the later
            // indexes of that vector against the other three.
            line.butts.push_back(button);
            line.outs.push_back(outline);
            // Created without a sprite, and the label beside it without text. The icon spans 5 to
            // 31, and the label runs from 38 to about 304.7, inside the row's 306.7.
            line.icons.push_back(picture(b, "Icon", bg->node(), {}, Color::white(), {26, 26}, {0, 0.5f}, {5, 0}));
            line.txts.push_back(text_at(b, "Label", bg->node(), {w - 50, 33}, {0, 0.5f}, {38, 0}, 17));
            bg->node()->set_active(false);
        }
    }
    if (auto* group = content->get<tabula::LayoutGroup>()) {
        group->spacing = 2;
        group->padding.top = 1;
        group->align = tabula::LayoutGroup::Align::Center;
    }
    root->set_active(false);
}

// Builds one amount sub-panel shared by gold, food and recruits. The three icons lie on the same
// spot and all start hidden, so whoever opens the panel has to switch on the one that fits and
// leave the others off.
void build_amounts(GameplaySceneBuild& b, Node* m) {
    GamePlayScr& h = b.hub;
    h.DIO_P_Resources_Main = ui_object(b, "DIO_P_Resources_Main", m);
    Node* root = h.DIO_P_Resources_Main;
    Image* back = ui_image(b, "Background", root, {kMidW, 520}, h.Col_UI_C_Buton_Circle.with_alpha(0.3f), {0, 1}, {kMidX, -kBodyTop});
    back->hit_target = false;
    h.DIO_P_Resources_WhatSend_Txt = text_at(b, "DIO_P_Resources_WhatSend_Txt", root, {kMidW - 40, 80}, {0, 1}, {kMidX + 20, -(kBodyTop + 30)},
                                             kFontBody, tabula::TextAlign::Center);
    // The icon member is a reference to the hub's pointer, so the assignment in the loop sets the
    // hub's field even though the array is const.
    const struct {
        const char* sprite;
        Image*& icon;
    } icons[3] = {{"HUD: gold", h.DIO_P_Resources_Gold_Ico}, {"HUD: food", h.DIO_P_Resources_Food_Ico},
                  {"HUD: recruits", h.DIO_P_Resources_Recruits_Ico}};
    for (const auto& i : icons) {
        i.icon = picture(b, i.sprite, root, sprite_named(b, i.sprite), Color::white(), {96, 96}, {0, 1}, {kMidX + 40, -(kBodyTop + 150)});
        i.icon->node()->set_active(false);
    }
    // The field starts 24 to the right of the icon (40 + 96 = 136, then 160) and ends at 530,
    // leaving the same margin of 40 on the right as the icon has on the left.
    tabula::TextField* field =
        ui_number_field(b, "DIO_P_Resources_Inputfield_If", root, {370, 96}, {0, 1}, {kMidX + 160, -(kBodyTop + 150)}, kFontTitle, 20);
    // The new text is dropped here; the handler takes no argument and has to get the value through
    // the hub. The hub's field pointer is set on the next line, before the player can type
    // anything.
    field->on_value_changed.add([&h](const std::string&) { h.DIO_P_Resouces_P_TabOn_InputField(); });
    h.DIO_P_Resources_Inputfield_If = field;
    Node* confirm = text_button(b, "DIO_P_Resouces_P_TabOn_Confirm", root, {260, 90}, {kMidX + 20, -(kBodyTop + 300)},
                                tap_calls(h, &OfferKindsHub::DIO_P_Resouces_P_TabOn_Confirm), h.Col_UI_S_Buton_Outline,
                                &b.texts.DIO_P_Resources_Confirm_BT);
    // Confirm's Button is kept in the hub so that other code can reach it; Cancel below needs no
    // such pointer.
    h.DIO_P_Resources_Button_Confirm = confirm->get<tabula::Button>();
    text_button(b, "DIO_P_Resouces_P_TabOn_Cancel", root, {260, 90}, {kMidX + kMidW - 280, -(kBodyTop + 300)},
                tap_calls(h, &OfferKindsHub::DIO_P_Resouces_P_TabOn_Cancel), h.Col_UI_C_Buton_Circle, &b.texts.DIO_P_Resources_Cancel_BT);
    root->set_active(false);
}

// Lets the shared country list builder create the widgets, then copies the pointers it returns
// into the hub's fields for this panel.
void build_join_war_list(GameplaySceneBuild& b, Node* m) {
    GamePlayScr& h = b.hub;
    h.DIO_P_CtrsList_Main = ui_object(b, "DIO_P_CtrsList_Main", m);
    Node* root = h.DIO_P_CtrsList_Main;
    dipl_build::CountryListParts list;
    dipl_build::country_list(b, root, 30,
                             {tap_calls(h, &OfferKindsHub::DIO_P_Search_butt_Find), tap_calls(h, &OfferKindsHub::DIO_P_Search_butt_Cancel),
                              tap_calls(h, &OfferKindsHub::DIO_P_TabOn_Filter_Regs), tap_calls(h, &OfferKindsHub::DIO_P_TabOn_Filter_Armies),
                              tap_calls(h, &OfferKindsHub::DIO_P_TabOn_Filter_Attitude)},
                             list);
    h.DIO_P_Search_InpitField = list.field;
    h.DIO_P_Search_Search_Butt = list.find;
    h.DIO_P_Search_Cancel_Butt = list.cancel;
    // Rows are the filters in the order their handlers are passed above (regions, armies,
    // attitude), columns are up, down, off. Both orders must match list.marks: f = 1, k = 2 stores
    // list.marks[1][2] in DIO_P_Armies_Preor_Off. A swapped row would make one filter's tap go
    // with another filter's marks.
    Node** marks[3][3] = {{&h.DIO_P_Regs_Preor_UP, &h.DIO_P_Regs_Preor_Down, &h.DIO_P_Regs_Preor_Off},
                          {&h.DIO_P_Armies_Preor_UP, &h.DIO_P_Armies_Preor_Down, &h.DIO_P_Armies_Preor_Off},
                          {&h.DIO_P_Attitude_Preor_UP, &h.DIO_P_Attitude_Preor_Down, &h.DIO_P_Attitude_Preor_Off}};
    for (int f = 0; f < 3; ++f)
        for (int k = 0; k < 3; ++k) *marks[f][k] = list.marks[f][k];
    h.DIO_P_ListContent_Transform = list.content;
    h.DIO_P_Country_Search_Results_BG = list.results;
    h.DIO_P_Country_Search_Other_BG = list.other;
    h.DIO_P_Country_Search_NothingFound_BG = list.nothing;
    // On the right: the title, what a tap does, and the way back.
    Image* side = ui_image(b, "Title", root, {800, 300}, h.Col_UI_C_Buton_Circle.with_alpha(0.5f), {0, 1}, {990, -130});
    side->hit_target = false;
    h.DIO_P_List_Title_Main_Txt = ui_label(b, "DIO_P_List_Title_Main_Txt", side->node());
    h.DIO_P_List_Title_Main_Txt->font_size = kFontTitle;
    // Called on the hub directly, since tap_calls accepts only members of OfferKindsHub.
    dipl_build::icon_button(b, "DIO_P_LIST_P_TabOn_Back", root, 96, {0, 1}, {990, -24}, ui_shape_sprite(b, "Offer: back", dipl_build::back_arrow),
                            [&h] { h.DIO_P_LIST_P_TabOn_Back(); });
    root->set_active(false);
}

void build_region_map(GameplaySceneBuild& b, Node* m) {
    GamePlayScr& h = b.hub;
    h.DIO_P_Map_Main = ui_object(b, "DIO_P_Map_Main", m);
    Node* root = h.DIO_P_Map_Main;
    // At 30, -120 the view ends at 1330 across and 920 down, just inside the panel's 1840 x 930.
    constexpr Vec2 kView{1300, 800};
    // The sea colour list may be empty, and indexing it then would be undefined, hence the black
    // fallback.
    Image* view = ui_image(b, "Map view", root, kView, h.Col_Sea_Array.empty() ? Color::black() : h.Col_Sea_Array[0], {0, 1}, {30, -120});
    // The small map goes into DIO_P_MAP_Transform (the map's builder puts it there), whose scale is the
    // zoom; a drag moves it about in its view.
    h.DIO_P_MAP_Transform = dipl_build::map_view_content(b, "DIO_P_MAP_Transform", view);
    // The slider is as tall as the view and stands 14 to its right. Its callback passes on the
    // zoom value, which the argumentless handlers of tap_calls could not carry.
    h.DIO_P_MAP_Map_Slider = dipl_build::zoom_slider(b, "DIO_P_MAP_Map_Slider", root, kView.y, {30 + kView.x + 14, -120},
                                                 [&h](float v) { h.DIO_P_MAP_ZoomingBySlider(v); });

    // The map's back button stands over the offer panel's own (which leaves the panel), the title beside it.
    dipl_build::icon_button(b, "DIO_P_MAP_P_TabOn_Back", root, 84, {0, 1}, {kMidX, -kTop}, ui_shape_sprite(b, "Offer: back", dipl_build::back_arrow),
                            [&h] { h.DIO_P_MAP_P_TabOn_Back(); });
    h.DIO_P_MAP_MainTitle = text_at(b, "DIO_P_MAP_MainTitle", root, {1000, 84}, {0, 1}, {kMidX + 100, -kTop}, kFontTitle);
    // The side column starts at 1420, clear of the slider at 1344; its boxes are 400 wide and end
    // at 1820, 20 short of the panel's edge.
    constexpr float kSideX = 30 + kView.x + 90;
    // Starts at 110 down because the title, which reaches over this column, ends at 108.
    Image* count = ui_image(b, "Count", root, {400, 140}, h.Col_UI_C_Buton_Circle.with_alpha(0.5f), {0, 1}, {kSideX, -110});
    count->hit_target = false;
    picture(b, "Icon", count->node(), ui_shape_sprite(b, "Filter: regions", dipl_build::tower), h.Col_UI_C_Buton_Icon, {80, 80}, {0, 0.5f}, {20, 0});
    h.DIO_P_MAP_SelectedRegions_Amount_Txt = text_at(b, "DIO_P_MAP_SelectedRegions_Amount_Txt", count->node(), {270, 100}, {0, 0.5f}, {115, 0},
                                                     kFontTitle);
    text_button(b, "DIO_P_MAP_P_TabOn_Confirm", root, {400, 110}, {kSideX, -280}, tap_calls(h, &OfferKindsHub::DIO_P_MAP_P_TabOn_Confirm),
                h.Col_UI_S_Buton_Outline, &b.texts.DIO_P_Regions_Confirm_BT);
    root->set_active(false);
}

}  // namespace

// Builds the four sub-panels under DIO_P_Main, then hooks up the kind buttons. DIO_P_Main and
// DIO_P_OffersButts_GOB must be filled before this runs, or the sub-panels lack their parent and
// the buttons get no taps. Run it once per hub, as each run adds another handler to the same
// buttons.
void build_offer_kinds(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    Node* m = h.DIO_P_Main;
    build_chooser(b, m);
    build_amounts(b, m);
    build_join_war_list(b, m);
    build_region_map(b, m);

    // The kind buttons that take their argument from these sub-panels.
    const struct {
        // Index into DIO_P_OffersButts_GOB, so the numbers have to follow the order in which those
        // buttons were created. Indexes left out, such as 0 to 2 and 5 to 9, get no handler here.
        int button;
        Handler on_tap;
    } kinds[] = {{3, &OfferKindsHub::DIO_P_TabOn_WarJoin_I},
                 {4, &OfferKindsHub::DIO_P_TabOn_WarJoin_You},
                 {10, &OfferKindsHub::DIO_P_TabOn_OfferButt_Region_Send},
                 {11, &OfferKindsHub::DIO_P_TabOn_OfferButt_Region_Ask},
                 {12, &OfferKindsHub::DIO_P_TabOn_OfferButt_Technology_Send},
                 {13, &OfferKindsHub::DIO_P_TabOn_OfferButt_Technology_Ask},
                 {14, &OfferKindsHub::DIO_P_TabOn_OfferButt_Gold_Send},
                 {15, &OfferKindsHub::DIO_P_TabOn_OfferButt_Gold_Ask},
                 {16, &OfferKindsHub::DIO_P_TabOn_OfferButt_Food_Send},
                 {17, &OfferKindsHub::DIO_P_TabOn_OfferButt_Food_Ask},
                 {18, &OfferKindsHub::DIO_P_TabOn_OfferButt_Recruits_Send},
                 {19, &OfferKindsHub::DIO_P_TabOn_OfferButt_Recruits_Ask}};
    // An index past the end, or a node without a Button, is skipped silently: with 12 buttons, 3,
    // 4, 10 and 11 are hooked up and 12 to 19 are passed over. The entries themselves must not be
    // null.
    for (const auto& k : kinds)
        if (static_cast<std::size_t>(k.button) < h.DIO_P_OffersButts_GOB.size())
            if (auto* button = h.DIO_P_OffersButts_GOB[static_cast<std::size_t>(k.button)]->get<tabula::Button>())
                button->on_click.add(tap_calls(h, k.on_tap));
}
