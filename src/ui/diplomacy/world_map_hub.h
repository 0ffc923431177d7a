// Fields of the hub for the world map tab of the corner panel (its map of region images painted by
// the chosen country's relations, its country card) and for the small country cards that a tap on a
// relation list opens on each of the four country cards (the country panel's, the offer panel's two,
// the world map's). The per-region images and the card's list entries are prepared with the others
// (diplomacy_screens_hub.h).
#pragma once

#include "platform/tasks.h"
#include "records/hub_part.h"
#include "ui/panels/country_card.h"

namespace tabula {
class Node;
class Image;
class Outline;
class Text;
class Button;
class Slider;
}  // namespace tabula

struct WorldMapHub : HubPart<WorldMapHub> {
    // --- The world map.
    tabula::Node* MAP_P_Map_Transform = nullptr;
    tabula::Slider* MAP_P_Map_Slider = nullptr;
    tabula::Node* MAP_P_CT_Tip_GOB = nullptr;
    tabula::Node* MAP_P_CT_Country_GOB = nullptr;
    tabula::Text* MAP_P_CT_Ctr_Name = nullptr;
    tabula::Image* MAP_P_CT_Ctr_Flag = nullptr;
    tabula::Image* MAP_P_CT_Ctr_Circle = nullptr;
    tabula::Button* MAP_P_CT_Ctr_Negotiations_Butt = nullptr;
    tabula::Node* MAP_P_CT_Ctr_2_Slots_Regions_Gob = nullptr;
    tabula::Text* MAP_P_CT_Ctr_2_Slots_Regions_Txt = nullptr;
    tabula::Node* MAP_P_CT_Ctr_2_Slots_Armies_Gob = nullptr;
    tabula::Text* MAP_P_CT_Ctr_2_Slots_Armies_Txt = nullptr;
    tabula::Node* MAP_P_CT_Ctr_3_Slots_Attitude_Gob = nullptr;
    tabula::Text* MAP_P_CT_Ctr_3_Slots_Attitude_Txt = nullptr;
    tabula::Node* MAP_P_CT_Ctr_3_Slots_Regions_Gob = nullptr;
    tabula::Text* MAP_P_CT_Ctr_3_Slots_Regions_Txt = nullptr;
    tabula::Node* MAP_P_CT_Ctr_3_Slots_Armies_Gob = nullptr;
    tabula::Text* MAP_P_CT_Ctr_3_Slots_Armies_Txt = nullptr;
    tabula::Node* MAP_P_CT_List_Main_P_GOB = nullptr;
    tabula::Node* MAP_P_CT_List_Depence_GOB = nullptr;
    tabula::Text* MAP_P_CT_List_Depence_Txt = nullptr;
    tabula::Image* MAP_P_CT_List_Depence_Circle = nullptr;
    tabula::Image* MAP_P_CT_List_Depence_Flag = nullptr;
    tabula::Outline* MAP_P_CT_List_Depence_Outline = nullptr;
    tabula::Node* MAP_P_CT_List_Vassals_GOB = nullptr;
    tabula::Text* MAP_P_CT_List_Vassals_Txt = nullptr;
    tabula::Text* MAP_P_CT_List_Allies_Txt = nullptr;
    tabula::Text* MAP_P_CT_List_Trades_Txt = nullptr;
    tabula::Text* MAP_P_CT_List_Wars_Txt = nullptr;

    // The corner button: ignored under the wait panel; else the wait panel, the last opening stopped
    // and CRN_Button_Map_ie started (its handle in MAP_P_TaskHandle).
    void CRN_Button_Map();
    // The opening: the corner panel with this tab's button marked, no country chosen, the map in the
    // main map's colours with the tip (the zoom as it was left).
    tabula::Task CRN_Button_Map_ie();
    void MAP_P_Map_ZoomingBySlider(float _Value);
    // The map in the main map's colours with the tip (no country chosen), or by the chosen country's
    // relation to each owner with its card.
    void MAP_P_Map_Do_Paint();
    // The chosen country's card: name, flag, circle as the player sees it, its counts (two fields for
    // the player, three with the attitude for another), overlord line or vassals, the four lists.
    void MAP_P_Do_Set_Country_Title();
    // The tapped region (its outline on) chooses its owner, or clears the choice when it is the chosen.
    void MAP_P_Map_TabOn_Region();
    // Negotiations with the chosen country.
    void MAP_P_Map_TabOn_Negotiations();
    // The card's relation lists as the shared fill and the small cards see them.
    CountryCardLists MAP_P_CT_Lists();

    // --- The small country cards: each host's card, name, circle, flag and Negotiations (the country
    // panel's members are PanelsHub's).
    tabula::Node* MAP_P_CT_LAP_Main_P_GOB = nullptr;
    tabula::Text* MAP_P_CT_LAP_Name = nullptr;
    tabula::Image* MAP_P_CT_LAP_Circle = nullptr;
    tabula::Image* MAP_P_CT_LAP_Flag = nullptr;
    tabula::Node* MAP_P_CT_LAP_Negotiations_Butt = nullptr;
    tabula::Text* DIO_P_CA_LAP_Name = nullptr;
    tabula::Image* DIO_P_CA_LAP_Circle = nullptr;
    tabula::Image* DIO_P_CA_LAP_Flag = nullptr;
    tabula::Node* DIO_P_CA_LAP_Negotiations_Butt = nullptr;
    tabula::Text* DIO_P_CP_LAP_Name = nullptr;
    tabula::Image* DIO_P_CP_LAP_Circle = nullptr;
    tabula::Image* DIO_P_CP_LAP_Flag = nullptr;
    tabula::Node* DIO_P_CP_LAP_Negotiations_Butt = nullptr;
    // A tapped relation-list entry (its outline on), looked for country by country over the sixteen
    // lists (country panel, player's card, partner's card, world map; vassals, allies, trades, wars):
    // the host's small card of that country in place of its lists.
    void UI_TabOn_ListCountry();
    // A tapped overlord line: the small card of that host's country's overlord.
    void UI_TabOn_ListCountryDependsOn();
    // Negotiations with the small card's country, and Close (the host's lists back).
    void UI_TabOn_CTR_P_CP_LAP_Negotiations();
    void UI_TabOn_DIO_P_CA_LAP_Negotiations();
    void UI_TabOn_DIO_P_CP_LAP_Negotiations();
    void UI_TabOn_MAP_P_CP_LAP_Negotiations();
    void UI_TabOn_CTR_P_CA_LAP_Close();
    void UI_TabOn_DIO_P_CA_LAP_Close();
    void UI_TabOn_DIO_P_CP_LAP_Close();
    void UI_TabOn_MAP_P_CA_LAP_Close();
};
