// Fields of the hub for the offer kinds that take an argument before they enter the bundle: the
// technology chooser, the amount sub-panel (gold, food, recruits), the join-war country list and the
// region-pick map. The bundle itself, the slots and the rows of the join-war list are the offer
// panel's (diplomacy_screens_hub.h).
#pragma once

#include <vector>

#include "platform/tasks.h"
#include "records/hub_part.h"
#include "ui/diplomacy/country_list.h"
#include "ui/diplomacy/country_search.h"

namespace tabula {
class Node;
class Image;
class Outline;
class Text;
class Button;
class Slider;
class TextField;
class Layout;
}  // namespace tabula

struct OfferKindsHub : HubPart<OfferKindsHub> {
    // --- Technology chooser: per line its buttons, outlines (on at rest; a tap switches its own off),
    // icons and labels, index i for the line's technology i.
    tabula::Layout* DIO_P_Tecknologies_Buttons_Content = nullptr;
#define CHOOSER_LINE(line)                                    \
    std::vector<tabula::Button*> DIO_P_Tecks_##line##_TButt_butts; \
    std::vector<tabula::Outline*> DIO_P_Tecks_##line##_TButt_Outs; \
    std::vector<tabula::Image*> DIO_P_Tecks_##line##_TButt_Icons;  \
    std::vector<tabula::Text*> DIO_P_Tecks_##line##_TButt_Txts;
    CHOOSER_LINE(1_1)
    CHOOSER_LINE(1_2)
    CHOOSER_LINE(1_3)
    CHOOSER_LINE(2_1)
    CHOOSER_LINE(2_2)
    CHOOSER_LINE(2_3)
    CHOOSER_LINE(2_4)
#undef CHOOSER_LINE

    // Buttons 12 and 13: the chooser of what the player gives (giver the player) or asks (giver the
    // partner).
    void DIO_P_TabOn_OfferButt_Technology_Send();
    void DIO_P_TabOn_OfferButt_Technology_Ask();
    // The chooser's buttons: what the giver has researched and the receiver lacks, neither blocked nor
    // in the bundle in either direction; the content 35 per button shown + 3 high.
    void DIO_P_Technologies_P_DoSet_Buttons(int _Giver, int _Receiver);
    // The tapped technology (its outline switched off) into the first empty slot, one per line.
    void DIO_P_Technologies_P_TabOn_TButton();
    void DIO_P_Technologies_P_TabOn_Close();

    // --- Amount sub-panel.
    tabula::Text* DIO_P_Resources_WhatSend_Txt = nullptr;
    tabula::TextField* DIO_P_Resources_Inputfield_If = nullptr;
    tabula::Image* DIO_P_Resources_Gold_Ico = nullptr;
    tabula::Image* DIO_P_Resources_Food_Ico = nullptr;
    tabula::Image* DIO_P_Resources_Recruits_Ico = nullptr;
    tabula::Button* DIO_P_Resources_Button_Confirm = nullptr;
    // Buttons 14 to 19: the sub-panel opened for that kind with "0" in the field.
    void DIO_P_TabOn_OfferButt_Gold_Send();
    void DIO_P_TabOn_OfferButt_Gold_Ask();
    void DIO_P_TabOn_OfferButt_Food_Send();
    void DIO_P_TabOn_OfferButt_Food_Ask();
    void DIO_P_TabOn_OfferButt_Recruits_Send();
    void DIO_P_TabOn_OfferButt_Recruits_Ask();
    // Every change of the field: a whole number from 0 to 999999, a send at most the player's stock;
    // Confirm usable only for a positive amount.
    void DIO_P_Resouces_P_TabOn_InputField();
    // The amount into the slot of its kind (else the first empty one), the opposite direction removed.
    void DIO_P_Resouces_P_TabOn_Confirm();
    void DIO_P_Resouces_P_TabOn_Cancel();

    // --- Join-war country list (its rows are the offer panel's DIO_P_Country_* rows).
    tabula::Text* DIO_P_List_Title_Main_Txt = nullptr;
    tabula::Node* DIO_P_Regs_Preor_UP = nullptr;
    tabula::Node* DIO_P_Regs_Preor_Down = nullptr;
    tabula::Node* DIO_P_Regs_Preor_Off = nullptr;
    tabula::Node* DIO_P_Armies_Preor_UP = nullptr;
    tabula::Node* DIO_P_Armies_Preor_Down = nullptr;
    tabula::Node* DIO_P_Armies_Preor_Off = nullptr;
    tabula::Node* DIO_P_Attitude_Preor_UP = nullptr;
    tabula::Node* DIO_P_Attitude_Preor_Down = nullptr;
    tabula::Node* DIO_P_Attitude_Preor_Off = nullptr;
    tabula::TextField* DIO_P_Search_InpitField = nullptr;
    tabula::Node* DIO_P_Search_Search_Butt = nullptr;
    tabula::Node* DIO_P_Search_Cancel_Butt = nullptr;
    tabula::Node* DIO_P_Country_Search_Results_BG = nullptr;
    tabula::Node* DIO_P_Country_Search_Other_BG = nullptr;
    tabula::Node* DIO_P_Country_Search_NothingFound_BG = nullptr;
    // Buttons 3 and 4: the list behind the wait panel, in mode "i_JoinWar" or "you_JoinWar".
    void DIO_P_TabOn_WarJoin_I();
    void DIO_P_TabOn_WarJoin_You();
    tabula::Task DIO_P_TabOn_WarJoin_I_ie();
    tabula::Task DIO_P_TabOn_WarJoin_You_ie();
    // The list in place of the cards: the search reset, rows of countries with regions filled and
    // coloured by the player's relation, then hidden: those the joining side already fights, targets
    // already chosen, the player and the partner; the content 32 x max(n, 1) + 67 high.
    void DIO_P_LIST_P_DoOpen();
    // The tapped row's country as the target of a join-war item in the first empty slot.
    void DIO_P_List_TabOn_Country();
    // The filters, the ordering and the search, as the diplomacy list's, on this list's own parts.
    void DIO_P_TabOn_Filter_Regs();
    void DIO_P_TabOn_Filter_Armies();
    void DIO_P_TabOn_Filter_Attitude();
    void DIO_P_list_Do_Sort();
    void DIO_P_Search_butt_Find();
    void DIO_P_Search_butt_Cancel();
    void DIO_P_Search_Do_Find();
    CountrySearchList DIO_P_SearchList();
    CountryListFilters DIO_P_Filters() const;

    // --- Region-pick map (its region images and outlines are the offer panel's DIO_P_MAP_MapRegions*).
    tabula::Text* DIO_P_MAP_MainTitle = nullptr;
    tabula::Text* DIO_P_MAP_SelectedRegions_Amount_Txt = nullptr;
    tabula::Node* DIO_P_MAP_Transform = nullptr;
    tabula::Slider* DIO_P_MAP_Map_Slider = nullptr;
    // Buttons 10 and 11: the map of the player's regions to give, or of the partner's to ask.
    void DIO_P_TabOn_OfferButt_Region_Send();
    void DIO_P_TabOn_OfferButt_Region_Ask();
    // The map in place of the cards: the owner's regions (by their recorded owner) unmarked, the rest
    // neutral, the count 0 of the owner's regions.
    void DIO_P_MAP_P_DoOpen();
    // The tapped region of the owner marked or unmarked; at most all of the owner's regions but one.
    void DIO_P_MAP_P_TabOn_Region();
    // The marked regions as one item of the mode's kind (a second confirm replaces the first); nothing
    // marked goes back as Back does.
    void DIO_P_MAP_P_TabOn_Confirm();
    void DIO_P_MAP_ZoomingBySlider(float _Value);
};
