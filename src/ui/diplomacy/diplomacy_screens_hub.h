// Fields of the hub that belong to the diplomacy screens: the events list, the received-offer dialog,
// the diplomacy list, the offer panel and the world map, with the widgets the preparation wires (the
// per-country rows and flag circles, the per-region images of the small maps, the bundle slots).
#pragma once

#include <vector>

#include "platform/str.h"
#include "platform/str_array.h"
#include "platform/tasks.h"
#include "records/hub_part.h"

namespace tabula {
class Node;
class Image;
class Outline;
class Text;
}  // namespace tabula

struct DiplomacyScreensHub : HubPart<DiplomacyScreensHub> {
    using Images = std::vector<tabula::Image*>;
    using Outlines = std::vector<tabula::Outline*>;
    using Texts = std::vector<tabula::Text*>;

    // --- Events list.
    int EVL_Events_Amount = 0;
    int EVL_WhatEveSelected = 0;
    // The list's line per inbox slot (shown while its slot holds an item) and the title of the bulk
    // answer buttons (empty and null until the inbox list builds them).
    std::vector<tabula::Node*> EVL_P_GOB;
    tabula::Node* EVL_P_ButtonsTitle = nullptr;
    std::vector<int> EVL_Offers_Amount;
    // Rebuilds the events bar from that country's inbox: one row for each inbox slot that holds a
    // message (its first item is not "Null") whose sender and receiver both still hold a region.
    // (The rows themselves come with the events list; this counts them into EVL_Events_Amount.)
    void EVL_P_Do_SetPlayerEvents(int _WhatCountry);

    // --- Received-offer dialog, with the inbox map's region images (per region id).
    int DVE_P_SenderCountry = 0;
    bool DVE_P_Reject_Button_IsOn = false;
    tabula::Node* DVE_P_Main = nullptr;
    Images DVE_P_MAP_MapRegions;

    // --- Diplomacy list: one country row per country id, under the list content.
    tabula::Node* DIL_P_Main = nullptr;
    tabula::Node* DIL_P_ListContent_Transform = nullptr;
    tabula::TaskHandle DIL_P_TaskHandle;
    Images DIL_P_Country_BG;
    Outlines DIL_P_Country_Outlines;
    Texts DIL_P_Country_Name;
    Images DIL_P_Country_Circles;
    Images DIL_P_Country_Flags;
    Texts DIL_P_Country_Attitudes;
    Texts DIL_P_Country_Regs;
    Texts DIL_P_Country_Armies;
    Images DIL_P_MapRegions;
    Outlines DIL_P_MapRegions_button_Outlinies;

    // --- Offer panel.
    tabula::Node* DIO_P_Main = nullptr;
    // The result of the bundle last sent, shown when a receiver writes it: its object and its text.
    tabula::Node* DIO_P_ChosenOffers_Result_GOB = nullptr;
    tabula::Text* DIO_P_ChosenOffers_Result_Txt = nullptr;
    // The two country cards of the panel, the player's (A) and the partner's (P), refreshed after a
    // bundle's result. (The cards' contents come with the offer panel; for now these do nothing.)
    void DIO_P_DoSetCountry_A();
    void DIO_P_DoSetCountry_P();
    // The bundle slots; the number of objects is the number of items every bundle carries.
    std::vector<tabula::Node*> DIO_P_ChosenOffers_GOB;
    tabula::StrArray DIO_P_ChosenOffers_Str;
    std::vector<int> DIO_P_ChosenOffers_Ints;
    tabula::StrArray DIO_P_ChosenOffers_A_Regions_Str;
    tabula::StrArray DIO_P_ChosenOffers_P_Regions_Str;
    tabula::Str DIO_P_Recources_What_Function_Chosen_HS;
    tabula::Str DIO_P_Tecknologies_What_Function_Chosen_HS;
    tabula::Str DIO_P_LIST_WhatMode;
    tabula::Str DIO_P_MAP_WhatMode;
    int DIO_P_Tecknologies_What_Button_Chosen_HI = 0;
    int DIO_P_LIST_SelectedCountry = 0;
    int DIO_P_MAP_WhatCountryOf = 0;
    int DIO_P_MAP_SelectedRegions_Amount = 0;
    int DIO_P_CA_LAP_Selected_C_ID = 0;
    int DIO_P_CP_LAP_Selected_C_ID = 0;
    tabula::StrArray DIO_P_MAP_MapRegions_A_IsMarked;
    tabula::StrArray DIO_P_MAP_MapRegions_P_IsMarked;
    tabula::TaskHandle DIO_P_TaskHandle;
    // The offer panel's country list: one row per country id.
    tabula::Node* DIO_P_ListContent_Transform = nullptr;
    Images DIO_P_Country_BG;
    Outlines DIO_P_Country_Outlines;
    Texts DIO_P_Country_Name;
    Images DIO_P_Country_Circles;
    Images DIO_P_Country_Flags;
    Texts DIO_P_Country_Attitudes;
    Texts DIO_P_Country_Regs;
    Texts DIO_P_Country_Armies;
    Images DIO_P_MAP_MapRegions;
    Outlines DIO_P_MAP_MapRegions_button_Outlinies;
    // The relation lists of the two country cards (the player's, CA, and the partner's, CP): one flag
    // circle per country id in each list, under the list's content.
    tabula::Node* DIO_P_CA_List_Vassals_Contect = nullptr;
    Images DIO_P_CA_List_Vassals_Circles;
    Images DIO_P_CA_List_Vassals_Flags;
    Outlines DIO_P_CA_List_Vassals_Outlines;
    tabula::Node* DIO_P_CA_List_Allies_Contect = nullptr;
    Images DIO_P_CA_List_Allies_Circles;
    Images DIO_P_CA_List_Allies_Flags;
    Outlines DIO_P_CA_List_Allies_Outlines;
    tabula::Node* DIO_P_CA_List_Trades_Contect = nullptr;
    Images DIO_P_CA_List_Trades_Circles;
    Images DIO_P_CA_List_Trades_Flags;
    Outlines DIO_P_CA_List_Trades_Outlines;
    tabula::Node* DIO_P_CA_List_Wars_Contect = nullptr;
    Images DIO_P_CA_List_Wars_Circles;
    Images DIO_P_CA_List_Wars_Flags;
    Outlines DIO_P_CA_List_Wars_Outlines;
    tabula::Node* DIO_P_CP_List_Vassals_Contect = nullptr;
    Images DIO_P_CP_List_Vassals_Circles;
    Images DIO_P_CP_List_Vassals_Flags;
    Outlines DIO_P_CP_List_Vassals_Outlines;
    tabula::Node* DIO_P_CP_List_Allies_Contect = nullptr;
    Images DIO_P_CP_List_Allies_Circles;
    Images DIO_P_CP_List_Allies_Flags;
    Outlines DIO_P_CP_List_Allies_Outlines;
    tabula::Node* DIO_P_CP_List_Trades_Contect = nullptr;
    Images DIO_P_CP_List_Trades_Circles;
    Images DIO_P_CP_List_Trades_Flags;
    Outlines DIO_P_CP_List_Trades_Outlines;
    tabula::Node* DIO_P_CP_List_Wars_Contect = nullptr;
    Images DIO_P_CP_List_Wars_Circles;
    Images DIO_P_CP_List_Wars_Flags;
    Outlines DIO_P_CP_List_Wars_Outlines;

    // --- World map, with its country card's relation lists.
    tabula::Node* MAP_P_Main = nullptr;
    int MAP_P_SelectedCountry = 0;
    int MAP_P_SelectedCountry_Previous = 0;
    int MAP_P_CT_LAP_Selected_C_ID = 0;
    tabula::TaskHandle MAP_P_TaskHandle;
    Images MAP_P_MapRegions;
    Outlines MAP_P_MapRegions_button_Outlinies;
    tabula::Node* MAP_P_CT_List_Vassals_Contect = nullptr;
    Images MAP_P_CT_List_Vassals_Circles;
    Images MAP_P_CT_List_Vassals_Flags;
    Outlines MAP_P_CT_List_Vassals_Outlines;
    tabula::Node* MAP_P_CT_List_Allies_Contect = nullptr;
    Images MAP_P_CT_List_Allies_Circles;
    Images MAP_P_CT_List_Allies_Flags;
    Outlines MAP_P_CT_List_Allies_Outlines;
    tabula::Node* MAP_P_CT_List_Trades_Contect = nullptr;
    Images MAP_P_CT_List_Trades_Circles;
    Images MAP_P_CT_List_Trades_Flags;
    Outlines MAP_P_CT_List_Trades_Outlines;
    tabula::Node* MAP_P_CT_List_Wars_Contect = nullptr;
    Images MAP_P_CT_List_Wars_Circles;
    Images MAP_P_CT_List_Wars_Flags;
    Outlines MAP_P_CT_List_Wars_Outlines;
};
