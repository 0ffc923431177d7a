// The world map tab inside the corner panel's card (1840 x 930): the map with its zoom slider on the
// left, on the right the tip while no country is chosen, or the chosen country's card with its
// Negotiations button.
#include <string>

#include "platform/ui.h"
#include "platform/ui_build.h"
#include "records/game_play_scr.h"
#include "records/gameplay_scene.h"
#include "ui/diplomacy/diplomacy_build_parts.h"
#include "ui/diplomacy/diplomacy_screens_build.h"
#include "ui/panels/country_card.h"

using dipl_build::picture;
using dipl_build::sprite_named;
using dipl_build::text_at;
using tabula::Color;
using tabula::Image;
using tabula::Node;
using tabula::Text;
using tabula::Vec2;

namespace {

// Builds the widgets of the world map tab once and stores them in the hub fields that the tab's
// handlers fill later; no country data is read here. The shared country card is built into a local
// structure, its pieces are handed to the hub, and its own count fields are replaced by two
// alternative sets. Buttons and slider call back into the hub, which therefore has to outlive
// them. The tab, the count fields and the country card start hidden, while the tip stays on,
// matching the state with no country chosen.
constexpr Vec2 kMapView{1150, 870};
// The view ends at 40 + 870 = 910, which leaves 20 units of the card's height of 930 below it.
constexpr float kMapX = 20, kMapTop = 40;
// The side column starts at 20 + 1150 + 80 = 1250 and is 1840 - 1250 - 20 = 570 wide. The 80 units
// between map and column hold the zoom slider, so a wider map narrows the column by as much.
constexpr float kSideX = kMapX + kMapView.x + 80, kSideW = 1840 - kSideX - 20;

// A count field of the card: its icon and its number, in a box that shows or hides them together.
Node* count_field(GameplaySceneBuild& b, const char* name, Node* parent, float x, tabula::Sprite icon, Text*& label) {
    // The field is anchored to the parent's top left corner, with y counted upwards, so -103 lies
    // below the top edge. The number starts at 54, just past the icon, which is 46 wide.
    Node* box = ui_box(b, name, parent, {170, 56}, {0, 1}, {x, -103});
    picture(b, "Icon", box, icon, b.hub.Col_UI_Texts, {46, 46}, {0, 0.5f}, {0, 0});
    label = text_at(b, "Text", box, {120, 56}, {0, 0.5f}, {54, 0}, kFontBody);
    // Starts hidden; MAP_P_Do_Set_Country_Title turns on the set that fits the country.
    box->set_active(false);
    return box;
}

}  // namespace

void build_world_map(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    Node* corner_card = h.Panel_Corner ? h.Panel_Corner->find_child("Card") : nullptr;
    // Without the corner panel or its "Card" child the tab becomes a panel of its own, so the code
    // below always has a parent to build in.
    h.MAP_P_Main = corner_card ? ui_object(b, "MAP_P_Main", corner_card) : ui_panel(b, "MAP_P_Main");
    h.MAP_P_Main->set_active(false);
    Node* m = h.MAP_P_Main;

    // The map: the small map of the map in play goes into MAP_P_Map_Transform, whose scale is the zoom.
    b.texts.MAP_P_Map_Title_T = text_at(b, "MAP_P_Map_Title_T", m, {kMapView.x, 40}, {0, 1}, {kMapX, -2}, 30);
    // The sea's first colour is the background, with black when the array is empty, since element
    // 0 may not be read then.
    Image* view = ui_image(b, "Map view", m, kMapView, h.Col_Sea_Array.empty() ? Color::black() : h.Col_Sea_Array[0], {0, 1},
                           {kMapX, -kMapTop});
    h.MAP_P_Map_Transform = dipl_build::map_view_content(b, "MAP_P_Map_Transform", view);
    // h is a reference to b.hub, so the callback holds on to the hub itself and stays valid after
    // this function returns.
    h.MAP_P_Map_Slider = dipl_build::zoom_slider(b, "MAP_P_Map_Slider", m, kMapView.y, {kMapX + kMapView.x + 12, -kMapTop},
                                                 [&h](float v) { h.MAP_P_Map_ZoomingBySlider(v); });

    // The tip while no country is chosen.
    Image* tip = ui_image(b, "MAP_P_CT_Tip_GOB", m, {kSideW, 400}, h.Col_UI_C_Buton_Circle.with_alpha(0.5f), {0, 1}, {kSideX, -kMapTop});
    // The tip is display only and takes no taps.
    tip->hit_target = false;
    h.MAP_P_CT_Tip_GOB = tip->node();
    b.texts.MAP_P_Note_Title_T = text_at(b, "MAP_P_Note_Title_T", tip->node(), {kSideW - 40, 70}, {0.5f, 1}, {0, -20}, kFontTitle,
                                         tabula::TextAlign::Center);
    b.texts.MAP_P_Note_Description_T = ui_text(b, "MAP_P_Note_Description_T", tip->node(), {kSideW - 40, 280}, {0.5f, 1}, {0, -100},
                                               kFontBody, tabula::TextAlign::Center);

    // The chosen country's card and Negotiations.
    h.MAP_P_CT_Country_GOB = ui_object(b, "MAP_P_CT_Country_GOB", m);
    Node* box = ui_box(b, "Card", h.MAP_P_CT_Country_GOB, {kSideW, 720}, {0, 1}, {kSideX, -kMapTop + 16});
    // With the pivot in the top left corner, the position above places that corner, at x 1250 and
    // y -40 + 16 = -24.
    if (tabula::Layout* l = box->get<tabula::Layout>()) l->pivot = {0, 1};
    CountryCard card;
    build_country_card(b, box, kSideW, card);
    // The card's own count fields give way to the two layouts of this card.
    for (const char* own : {"Regions icon", "Regions", "Armies icon", "Armies"})
        if (Node* n = box->find_child(own)) n->set_active(false);
    const tabula::Sprite regions = ui_shape_sprite(b, "Card: region", dipl_build::tower), armies = sprite_named(b, "HUD: wars"),
                         attitude = ui_shape_sprite(b, "Filter: attitude", dipl_build::heart);
    // Both sets lie in the same row: two fields at 190 and 380, three at 170, 310 and 450. They
    // overlap, so only one set may be shown at a time.
    h.MAP_P_CT_Ctr_2_Slots_Regions_Gob = count_field(b, "MAP_P_CT_Ctr_2_Slots_Regions_Gob", box, 190, regions, h.MAP_P_CT_Ctr_2_Slots_Regions_Txt);
    h.MAP_P_CT_Ctr_2_Slots_Armies_Gob = count_field(b, "MAP_P_CT_Ctr_2_Slots_Armies_Gob", box, 380, armies, h.MAP_P_CT_Ctr_2_Slots_Armies_Txt);
    h.MAP_P_CT_Ctr_3_Slots_Attitude_Gob =
        count_field(b, "MAP_P_CT_Ctr_3_Slots_Attitude_Gob", box, 170, attitude, h.MAP_P_CT_Ctr_3_Slots_Attitude_Txt);
    h.MAP_P_CT_Ctr_3_Slots_Regions_Gob = count_field(b, "MAP_P_CT_Ctr_3_Slots_Regions_Gob", box, 310, regions, h.MAP_P_CT_Ctr_3_Slots_Regions_Txt);
    h.MAP_P_CT_Ctr_3_Slots_Armies_Gob = count_field(b, "MAP_P_CT_Ctr_3_Slots_Armies_Gob", box, 450, armies, h.MAP_P_CT_Ctr_3_Slots_Armies_Txt);
    // The local card structure ends with this function; the hub keeps the pointers to its widgets.
    // A piece not handed over here stays null in the hub, and the fill then skips it or leaves it
    // unchanged.
    h.MAP_P_CT_Ctr_Name = card.name;
    h.MAP_P_CT_Ctr_Flag = card.flag;
    h.MAP_P_CT_Ctr_Circle = card.circle;
    h.MAP_P_CT_List_Main_P_GOB = card.lists;
    h.MAP_P_CT_List_Depence_GOB = card.overlord;
    h.MAP_P_CT_List_Depence_Txt = card.overlord_text;
    h.MAP_P_CT_List_Depence_Circle = card.overlord_circle;
    h.MAP_P_CT_List_Depence_Flag = card.overlord_flag;
    h.MAP_P_CT_List_Depence_Outline = card.overlord_outline;
    h.MAP_P_CT_List_Vassals_GOB = card.vassals.block;
    h.MAP_P_CT_List_Vassals_Txt = card.vassals.count;
    h.MAP_P_CT_List_Allies_Txt = card.allies.count;
    h.MAP_P_CT_List_Trades_Txt = card.trades.count;
    h.MAP_P_CT_List_Wars_Txt = card.wars.count;
    h.MAP_P_CT_List_Vassals_Contect = card.vassals.content;
    h.MAP_P_CT_List_Allies_Contect = card.allies.content;
    h.MAP_P_CT_List_Trades_Contect = card.trades.content;
    h.MAP_P_CT_List_Wars_Contect = card.wars.content;
    h.MAP_P_CT_LAP_Main_P_GOB = card.small_card;
    h.MAP_P_CT_LAP_Name = card.small_name;
    h.MAP_P_CT_LAP_Circle = card.small_circle;
    h.MAP_P_CT_LAP_Flag = card.small_flag;
    h.MAP_P_CT_LAP_Negotiations_Butt = card.small_negotiations;
    b.texts.MAP_P_LAP_Negotiatins_BT = tabula::button_label(card.small_negotiations);
    b.texts.MAP_P_LAP_Close_BT = tabula::button_label(card.small_close);
    // The overlord callback is shared by the four country cards and receives no host; the handler
    // finds the tapped one by its enabled outline.
    country_card_wire(card, [&h] { h.UI_TabOn_MAP_P_CP_LAP_Negotiations(); }, [&h] { h.UI_TabOn_MAP_P_CA_LAP_Close(); },
                      [&h] { h.UI_TabOn_ListCountryDependsOn(); });

    // The top is at -(40 + 720 + 20) = -780, so changing the card's height of 720 means changing
    // it here too.
    Node* negotiations = ui_button(b, "MAP_P_CT_Ctr_Negotiations_Butt", h.MAP_P_CT_Country_GOB, {kSideW, 96}, {0, 1},
                                   {kSideX, -(kMapTop + 720 + 20)}, [&h] { h.MAP_P_Map_TabOn_Negotiations(); });
    ui_button_colour(negotiations, h.Col_UI_S_Buton_Outline);
    b.texts.MAP_P_Country_Negotiatins_BT = ui_button_label(negotiations, kFontTitle);
    // The Button is kept instead of its node, because the fill switches interactable directly for
    // the player's own country.
    h.MAP_P_CT_Ctr_Negotiations_Butt = negotiations->get<tabula::Button>();
    h.MAP_P_CT_Country_GOB->set_active(false);
}
