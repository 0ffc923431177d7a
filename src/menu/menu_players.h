// The Player tab of the new-game panel, a part of the menu scene object: the list of the countries
// that can be chosen (with its search) and the list of the chosen ones, each country shown with its
// team's badge, the availability of the two start buttons, and the start of a game with the chosen
// countries as players, or of one to watch.
//
// The rows of both lists are made per country id by the world data (records/menu_world_data.h), the
// player flags and the player count are MenuWorldData's and MenuHub's; the badges are copied from the
// team buttons (MenuNewGame::NG_T_Teams_List_TB_TeamCircle_Clrs and _Txts). A list is 32 units per
// row shown plus 3, and the first list 64 more for its search header rows.
#pragma once

#include <string_view>

#include "menu/menu_part.h"
#include "ui/diplomacy/country_search.h"

namespace tabula {
class Button;
class Node;
}  // namespace tabula

struct MenuPlayers : MenuPart<MenuPlayers> {
    // --- The start buttons.
    tabula::Button* NG_P_Start_B = nullptr;
    tabula::Button* NG_P_PlayAsObserver_B = nullptr;
    // --- The search of the first list (its field is MenuHub's NG_P_Search_InpitField): Find, Cancel and
    // the three header rows among the list's rows.
    tabula::Node* NG_P_Search_Search_Butt = nullptr;
    tabula::Node* NG_P_Search_Cancel_Butt = nullptr;
    tabula::Node* NG_P_Country_Search_Results_BG = nullptr;
    tabula::Node* NG_P_Country_Search_NothingFound_BG = nullptr;
    tabula::Node* NG_P_Country_Search_Other_BG = nullptr;

    // Fills both lists: every country that owns a region is shown in one of them with its team's badge
    // (the chosen ones counted as players; a chosen country that owns none is un-chosen), the lists
    // ordered by team with the Neutral team last, the heights set, then the start buttons.
    void NG_P_DoRefresh_Lists_And_Map();
    // Start is interactable exactly while a country is chosen, the spectator start exactly while none is.
    void NG_P_DoRefresh_Buttons();
    // A tap on a row of the first list (the tap rule: its outline is on): the country is chosen.
    void NG_P_TabOn_List_CB();
    // A tap on a chosen row's remove button (its outline is on): the country goes back to the first list.
    void NG_P_TabOn_Added_List_CB();
    // Find: the first list in country-id order, then the search. Every country that owns a region takes
    // part, chosen or not; a chosen country's row moves with the others but stays hidden.
    void NG_P_Search_butt_Find();
    void NG_P_Search_Do_Find();
    // Cancel: the field emptied with its placeholder, the list in country-id order, the headers hidden,
    // Find shown.
    void NG_P_Search_butt_Cancel();
    // Start and the spectator start: asked first while the working scenario holds edits (the question
    // "NG_P_Start" or "NG_P_StartAsSpectator"), otherwise the game starts at once. Neither clears the
    // edit flag.
    void NG_P_TabOn_Start();
    void NG_P_TabOn_StartAsSpectator();
    // The start itself ("Player" or "Spectator"), which the question's answers run too: the player count
    // taken again from the player flags and the region counts, then MenuWorldData::Game_Do_Start. A
    // "Player" start with no chosen country that owns a region is refused (it would make a game without
    // a current country): the lists are filled again and the menu stays.
    void NG_P_DoStart_Game(std::string_view mode);
    // The chosen countries that own a region.
    int NG_P_DoCount_Players() const;

    // The first list's rows, headers, buttons and field, for the search.
    CountrySearchList NG_P_Search_List() const;

private:
    void NG_P_DoAsk_Or_Start(const char* question, std::string_view mode);
};
