// Fields of the hub that belong to the diplomacy screens: the events list, the received-offer dialog,
// the diplomacy list, the offer panel and the world map, with the widgets the preparation wires (the
// per-country rows and flag circles, the per-region images of the small maps, the bundle slots).
#pragma once

#include <string_view>
#include <vector>

#include "platform/str.h"
#include "platform/str_array.h"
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
    // Per row: the outline of its button, the sender's flag, the icon and the receiver's flag.
    Outlines EVL_P_Outlines;
    Images EVL_P_CA_Flag;
    Images EVL_P_EVE_Ico;
    Images EVL_P_CP_Flag;
    // Rebuilds the events bar from that country's inbox: one row for each inbox slot that holds a
    // message (its first item is not "Null") whose sender and receiver both still hold a region; the
    // other used slots are emptied. Each row shows both flags and an icon for what the message is.
    void EVL_P_Do_SetPlayerEvents(int _WhatCountry);
    // A row tapped (its outline on): the message dialog for its slot.
    void EVL_P_TabOn_EveGob();
    // The bulk buttons: "Accept_All", "Reject_All", "Clean_All", "Clean_Unimportant" always ask.
    void EVL_P_TabOn_Buttons(std::string_view _Code);
    // A slot dropped unanswered: emptied, its row hidden and no longer counted.
    void EVL_P_Do_DeleteSlot(int _Slot);

    // --- Received-offer dialog, with the inbox map's region images (per region id).
    int DVE_P_SenderCountry = 0;
    bool DVE_P_Reject_Button_IsOn = false;
    tabula::Node* DVE_P_Main = nullptr;
    Images DVE_P_MAP_MapRegions;
    // The sender's card, the text panel of a message of one item, the panel of the item lists.
    tabula::Image* DVE_P_Circle = nullptr;
    tabula::Image* DVE_P_Flag = nullptr;
    tabula::Text* DVE_P_Name = nullptr;
    tabula::Node* DVE_P_Text_P = nullptr;
    tabula::Text* DVE_P_Text_Txt = nullptr;
    tabula::Node* DVE_P_Offers_P = nullptr;
    // The four lists (offers, asks or threats, broken treaties, an answer), each with its title and
    // as many rows as a bundle has items.
    tabula::Node* DVE_P_Offers_Title = nullptr;
    tabula::Text* DVE_P_Offers_Title_Txt = nullptr;
    std::vector<tabula::Node*> DVE_P_Offers_GOB;
    Images DVE_P_Offers_Ico;
    Texts DVE_P_Offers_Txt;
    tabula::Node* DVE_P_Asks_Title = nullptr;
    tabula::Text* DVE_P_Asks_Title_Txt = nullptr;
    std::vector<tabula::Node*> DVE_P_Asks_GOB;
    Images DVE_P_Asks_Ico;
    Texts DVE_P_Asks_Txt;
    tabula::Node* DVE_P_Terminated_Title = nullptr;
    std::vector<tabula::Node*> DVE_P_Terminated_GOB;
    Images DVE_P_Terminated_Ico;
    Texts DVE_P_Terminated_Txt;
    tabula::Node* DVE_P_AcceptReject_Title = nullptr;
    tabula::Node* DVE_P_AcceptReject_Title_Accepted = nullptr;
    tabula::Node* DVE_P_AcceptReject_Title_Rejected = nullptr;
    std::vector<tabula::Node*> DVE_P_AcceptReject_GOB;
    Images DVE_P_AcceptReject_Ico;
    Texts DVE_P_AcceptReject_Txt;
    tabula::Button* DVE_P_Butt_Accept = nullptr;
    tabula::Button* DVE_P_Butt_Reject = nullptr;
    tabula::Node* DVE_P_Butt_ShowRegions = nullptr;
    tabula::Node* DVE_P_Butt_ShowRegions_SecondPos = nullptr;
    // The regions map: its scaled content, zoom slider and four counts.
    tabula::Node* DVE_P_MAP_Transform = nullptr;
    tabula::Slider* DVE_P_MAP_Map_Slider = nullptr;
    tabula::Text* DVE_P_MAP_Regions_you_get_Amount_Txt = nullptr;
    tabula::Text* DVE_P_MAP_Regions_you_own_Amount_Txt = nullptr;
    tabula::Text* DVE_P_MAP_Regions_they_get_Amount_Txt = nullptr;
    tabula::Text* DVE_P_MAP_Regions_they_own_Amount_Txt = nullptr;
    // The dialog of one inbox slot, shown (open) or only worked out (evaluate): whether Reject answers
    // it, whether Accept can be pressed, and in open mode the card, the text and the lists.
    void DVE_P_DoOpen(int _Slot, bool _Open);
    // The regions map of the slot EVL_WhatEveSelected in place of the dialog, with its four counts.
    void DVE_P_TabOn_ShowRegionsOnMap();
    // The zoom slider: steps 0 to 9 set the map's scale; other values leave it.
    void DVE_P_MAP_ZoomingBySlider(float _Value);
    // Accept and Reject of the slot EVL_WhatEveSelected: an offer applied or refused through the
    // engine (a human sender gets the answer), an event's empty effect, a notice only removed; the
    // slot emptied, its row hidden and the dialog closed.
    void DVE_P_TabOn_Accept();
    void DVE_P_TabOn_Reject();

    // --- Diplomacy list: one country row per country id, under the list content (the rows and the
    // mini-map's region images come from the preparation; the rest from the builder).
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
    tabula::Button* DIL_P_Negotiations_Butt = nullptr;
    tabula::TextField* DIL_P_Search_InpitField = nullptr;
    tabula::Node* DIL_P_Search_Search_Butt = nullptr;
    tabula::Node* DIL_P_Search_Cancel_Butt = nullptr;
    tabula::Node* DIL_P_Regs_Preor_UP = nullptr;
    tabula::Node* DIL_P_Regs_Preor_Down = nullptr;
    tabula::Node* DIL_P_Regs_Preor_Off = nullptr;
    tabula::Node* DIL_P_Armies_Preor_UP = nullptr;
    tabula::Node* DIL_P_Armies_Preor_Down = nullptr;
    tabula::Node* DIL_P_Armies_Preor_Off = nullptr;
    tabula::Node* DIL_P_Attitude_Preor_UP = nullptr;
    tabula::Node* DIL_P_Attitude_Preor_Down = nullptr;
    tabula::Node* DIL_P_Attitude_Preor_Off = nullptr;
    tabula::Node* DIL_P_Country_Search_Results_BG = nullptr;
    tabula::Node* DIL_P_Country_Search_Other_BG = nullptr;
    tabula::Node* DIL_P_Country_Search_NothingFound_BG = nullptr;
    // The mini-map: the preparation's small map of the map in play, inside a clipped view; its local
    // scale is the zoom.
    tabula::Node* DIL_P_Map_Transform = nullptr;
    tabula::Slider* DIL_P_Map_Slider = nullptr;
    tabula::Node* DIL_P_MapTip_BG = nullptr;
    tabula::Node* DIL_P_MapDipStatus_BG = nullptr;
    tabula::Image* DIL_P_MapDipStatus_Circle_ico = nullptr;
    tabula::Image* DIL_P_MapDipStatus_Flag_ico = nullptr;
    tabula::Image* DIL_P_MapDipStatus_OwnerCircle_ico = nullptr;
    tabula::Image* DIL_P_MapDipStatus_OwnerFlag_ico = nullptr;
    tabula::Text* DIL_P_MapDipStatus_Wars_txt = nullptr;
    tabula::Text* DIL_P_MapDipStatus_Trades_txt = nullptr;
    tabula::Text* DIL_P_MapDipStatus_Allies_txt = nullptr;
    tabula::Text* DIL_P_MapDipStatus_Vassals_txt = nullptr;

    // The corner button: ignored under the wait panel; else the wait panel, the last opening stopped
    // and CRN_Button_Diplomacy_ie started (its handle in DIL_P_TaskHandle).
    void CRN_Button_Diplomacy();
    // The opening: the corner panel prepared with this tab's button marked, the search emptied, the
    // selection cleared (the last one kept as the previous), the mini-map painted, the rows filled and
    // coloured, then ordered by the filters as they were left.
    tabula::Task CRN_Button_Diplomacy_ie();
    // The filter buttons: that filter advances, the two others go Off, the rows are ordered.
    void DIL_P_TabOn_Filter_Regs();
    void DIL_P_TabOn_Filter_Armies();
    void DIL_P_TabOn_Filter_Attitude();
    // The search reset (field emptied, headers hidden, Find shown) and the rows ordered by the filters.
    void DIL_P_list_Do_Sort();
    // Every row filled (hidden for a country without regions), coloured by the player's relation and
    // counted into the list's height (32 per row + 67); then the previous row restored and the marks
    // of the player's own row, its overlord's and the selected one laid over.
    void DIL_P_list_Do_Colors_And_Texts();
    // The previously selected row back in its relation colours (the overlord's in the ally colours).
    void DIL_P_list_Do_UnselectPrevious();
    // The tapped row (its outline on) selects its country, or clears the selection when it is the
    // selected one; the tapped mini-map region does the same with its owner. Both repaint.
    void DIL_P_List_TabOn_Country();
    void DIL_P_Map_TabOn_Region();
    // The mini-map in the main map's colours (nothing selected) or in the relations of the selected
    // country, the status card or the tip, the Negotiations button; then the rows' marks.
    void DIL_P_Map_Do_Paint();
    // Find: the rows ordered by the filters with the typed text kept, then the search; Cancel: the
    // ordering step whole.
    void DIL_P_Search_butt_Find();
    void DIL_P_Search_butt_Cancel();
    void DIL_P_Search_Do_Find();
    // The Negotiations task that DIL_P_TabOn_Negotiations starts: the offer panel behind the wait panel.
    tabula::Task DIL_P_TabOn_Negotiations_ie();
    // The zoom slider: steps 0 to 9 set the mini-map's scale; other values leave it.
    void DIL_P_Map_ZoomingBySlider(float _Value);
    // The rows of every country list: the diplomacy list's while it shows, else the offer panel's
    // country list's while it shows, else nothing.
    void UI_TabOn_D_ListCountry();
    // The parts the list component works on.
    CountrySearchList DIL_P_SearchList();
    CountryListFilters DIL_P_Filters() const;

    // --- Offer panel.
    tabula::Node* DIO_P_Main = nullptr;
    // The result of the bundle last sent, shown when a receiver writes it: its object and its text.
    tabula::Node* DIO_P_ChosenOffers_Result_GOB = nullptr;
    tabula::Text* DIO_P_ChosenOffers_Result_Txt = nullptr;
    // The two cards: the player's (A) from its own record, the partner's (P) coloured as the player
    // sees each country; each with its four relation lists.
    void DIO_P_DoSetCountry_A();
    void DIO_P_DoSetCountry_P();
    // Opening for SelectedCountry_diplomacy: the corner panel with this tab's button marked, the item
    // slots with both cards, the result line hidden (or the note that the player has no region), every
    // slot cleared, the main buttons set.
    void DIO_P_DoOpen();
    // Add off when every slot is used; Send and Threaten on while an item is there; all three back to
    // their rest (Add on, the others off) when the bundle is empty.
    void DIO_P_Do_Refresh_Main_Three_Butts();
    // The kind buttons shown with their labels and the enabling rules for this pair and bundle; Close
    // goes back to the slots.
    void DIO_P_TabOn_Offer_Add();
    void DIO_P_TabOn_OfferButt_Close();
    // The group removals: the breaking kinds, every other kind, and the treaties that rest on peace.
    void DIO_P_Do_Off_All_Br_Offers();
    void DIO_P_Do_Off_All_Non_Br_Offers();
    void DIO_P_Do_Off_All_Peace_Offers();
    // A tap on a slot (its outline on): the item and what rests on it removed.
    void DIO_P_TabOn_Offer_Delete();
    // The bundle handed to the partner as an offer or as a demand: packed to the front and copied into
    // the partner's pending bundle, region marks copied and reset, reason 0, judged or stored by the
    // partner, then the sent amounts taken from the player, the slots cleared, the buttons, HUD and
    // flag circles refreshed.
    void DIO_P_TabOn_Offer_Send();
    void DIO_P_TabOn_Offer_Threaten();
    // The kinds added at once (buttons 1 and 2, 5 to 9).
    void DIO_P_TabOn_OfferButt_WarPeace();
    void DIO_P_TabOn_OfferButt_Vassalage();
    void DIO_P_TabOn_OfferButt_Alliance();
    void DIO_P_TabOn_OfferButt_Trade();
    void DIO_P_TabOn_OfferButt_Pact();
    void DIO_P_TabOn_OfferButt_Pass();
    // Back to the diplomacy list behind the wait panel, the selection kept.
    void DIO_P_TabOn_Back();
    tabula::Task DIO_P_TabOn_Back_ie();
    // Slot i emptied: hidden, outline off, no icon, label and kind "Null" (the argument stays).
    void DIO_P_Do_Clear_Slot(int _Slot);
    // Both small country cards hidden, both blocks of relation lists shown.
    void DIO_P_Do_Restore_Cards();
    // The views and main buttons of the panel.
    tabula::Node* DIO_P_TehcsButts_Main = nullptr;
    tabula::Node* DIO_P_Resources_Main = nullptr;
    tabula::Button* DIO_P_OfeersPanel_Button_Add = nullptr;
    tabula::Button* DIO_P_OfeersPanel_Button_Send = nullptr;
    tabula::Button* DIO_P_OfeersPanel_Button_Threaten = nullptr;
    // The slots' outlines, icons and labels, and the kind buttons with their labels and content.
    Outlines DIO_P_ChosenOffers_Outlines;
    Images DIO_P_ChosenOffers_Ico;
    Texts DIO_P_ChosenOffers_Txt;
    std::vector<tabula::Node*> DIO_P_OffersButts_GOB;
    Texts DIO_P_OffersButts_Txt;
    tabula::Layout* DIO_P_OffersButts_Content = nullptr;
    // The player's card (CA) and the partner's (CP).
    tabula::Text* DIO_P_CA_Name = nullptr;
    tabula::Image* DIO_P_CA_Circle = nullptr;
    tabula::Image* DIO_P_CA_Flag = nullptr;
    tabula::Text* DIO_P_CA_Regs_Amt = nullptr;
    tabula::Text* DIO_P_CA_Armies_Amt = nullptr;
    tabula::Node* DIO_P_CA_List_Depence_GOB = nullptr;
    tabula::Text* DIO_P_CA_List_Depence_Txt = nullptr;
    tabula::Image* DIO_P_CA_List_Depence_Circle = nullptr;
    tabula::Image* DIO_P_CA_List_Depence_Flag = nullptr;
    tabula::Outline* DIO_P_CA_List_Depence_Outline = nullptr;
    tabula::Node* DIO_P_CA_List_Main_P_GOB = nullptr;
    tabula::Node* DIO_P_CA_List_Vassals_GOB = nullptr;
    tabula::Text* DIO_P_CA_List_Vassals_Txt = nullptr;
    tabula::Text* DIO_P_CA_List_Allies_Txt = nullptr;
    tabula::Text* DIO_P_CA_List_Trades_Txt = nullptr;
    tabula::Text* DIO_P_CA_List_Wars_Txt = nullptr;
    tabula::Node* DIO_P_CA_LAP_Main_P_GOB = nullptr;
    tabula::Text* DIO_P_CP_Name = nullptr;
    tabula::Image* DIO_P_CP_Circle = nullptr;
    tabula::Image* DIO_P_CP_Flag = nullptr;
    tabula::Text* DIO_P_CP_Regs_Amt = nullptr;
    tabula::Text* DIO_P_CP_Armies_Amt = nullptr;
    tabula::Text* DIO_P_CP_Atti_Amt = nullptr;
    tabula::Node* DIO_P_CP_List_Depence_GOB = nullptr;
    tabula::Text* DIO_P_CP_List_Depence_Txt = nullptr;
    tabula::Image* DIO_P_CP_List_Depence_Circle = nullptr;
    tabula::Image* DIO_P_CP_List_Depence_Flag = nullptr;
    tabula::Outline* DIO_P_CP_List_Depence_Outline = nullptr;
    tabula::Node* DIO_P_CP_List_Main_P_GOB = nullptr;
    tabula::Node* DIO_P_CP_List_Vassals_GOB = nullptr;
    tabula::Text* DIO_P_CP_List_Vassals_Txt = nullptr;
    tabula::Text* DIO_P_CP_List_Allies_Txt = nullptr;
    tabula::Text* DIO_P_CP_List_Trades_Txt = nullptr;
    tabula::Text* DIO_P_CP_List_Wars_Txt = nullptr;
    tabula::Node* DIO_P_CP_LAP_Main_P_GOB = nullptr;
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
