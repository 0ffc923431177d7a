// The Teams tab of the new-game panel, a part of the menu scene object: the countries of the working
// scenario divided into teams, and the relations a game starts with. Three panels side by side: the
// team list (16 team slots, slot 0 the Neutral team, which always exists and takes no name, deletion
// or relations), the members of the selected team (with the add-countries list in its place while it
// is open) and the relations of the selected team (the five in-team flags, and the attitude list
// towards other teams with the add-teams list in its place while it is open).
//
// The working arrays (Ctrs_Teams, Teams_Names, Teams_IsOn, Teams_Datas) and the rows of the member
// and add-countries lists belong to the world data (records/menu_world_data.h), the team buttons'
// backgrounds too; the selection, the team buttons' marks and badges to MenuNewGame, their labels and
// the search field to MenuHub. The team deletion is the confirmation dialog's answer
// (MenuQuestions::SUR_P_DoDelete_Team, menu/menu_new_game.cpp); the removal of an attitude pair too
// (MenuQuestions::SUR_P_DoDelete_TeamFromAttitudes, here).
//
// Every operation keeps the attitudes symmetric: team S's entry for t equals t's entry for S in its
// four attitude arrays (Team_Teams_IsOn and the war, alliance and trade attitudes); slot 0 is never in
// an attitude list. A list row is 32 units high and a list 32 units per row shown plus 3 (plus 64 for
// the add-countries list's search header rows). A null widget is one the scene does not have.
#pragma once

#include <string_view>
#include <vector>

#include "menu/menu_part.h"
#include "platform/vec.h"
#include "ui/diplomacy/country_search.h"

namespace tabula {
class Button;
class Image;
class Node;
class Outline;
class Text;
class TextField;
}  // namespace tabula

struct MenuTeams : MenuPart<MenuTeams> {
    using Objects = std::vector<tabula::Node*>;

    // --- Team list: the tap rule's outline of each team button, the list's content, Create, and the
    // blocker laid over the list while an add list is open.
    std::vector<tabula::Outline*> NG_T_Teams_List_TB_Outlines;
    tabula::Node* NG_T_Teams_List_Content = nullptr;
    tabula::Button* NG_T_Teams_List_Create_B = nullptr;
    tabula::Node* NG_T_Teams_List_BP = nullptr;

    // --- Members: the panel and its blocker, the title with the team's badge, the rename field, Add
    // countries and Delete the team (the rows are the world data's NG_T_Ctrs_List_ arrays).
    tabula::Node* NG_T_Ctrs_List_P = nullptr;
    tabula::Node* NG_T_Ctrs_List_BP = nullptr;
    tabula::Text* NG_T_Ctrs_List_Title_TeamName = nullptr;
    tabula::Image* NG_T_Ctrs_List_Title_TeamCircle_Clr = nullptr;
    tabula::Text* NG_T_Ctrs_List_Title_TeamCircle_Txt = nullptr;
    tabula::TextField* NG_T_Ctrs_List_Rename_IF = nullptr;
    tabula::Button* NG_T_Ctrs_List_Add_B = nullptr;
    tabula::Button* NG_T_Ctrs_List_Disband_B = nullptr;

    // --- Add countries: the panel (rows: the world data's NG_T_Ctrs_Add_List_ arrays), the search's
    // Find and Cancel and its three header rows (its field is MenuHub's NG_T_Search_InpitField).
    tabula::Node* NG_T_Ctrs_Add_List_P = nullptr;
    tabula::Node* NG_T_Search_Search_Butt = nullptr;
    tabula::Node* NG_T_Search_Cancel_Butt = nullptr;
    tabula::Node* NG_T_Country_Search_Results_BG = nullptr;
    tabula::Node* NG_T_Country_Search_NothingFound_BG = nullptr;
    tabula::Node* NG_T_Country_Search_Other_BG = nullptr;

    // --- Relations: the blocker over the whole relations panel, the marks of the five in-team buttons,
    // and the attitude list: one row per team slot with its name, badge and four marks (war, alliance,
    // trade, delete), each mark with an outline that is on at rest (the tap switches it off).
    tabula::Node* NG_T_Ctrs_Atti_List_BP = nullptr;
    tabula::Node* NG_T_Ctrs_Atti_War_Mark = nullptr;
    tabula::Node* NG_T_Ctrs_Atti_Alliance_Mark = nullptr;
    tabula::Node* NG_T_Ctrs_Atti_Trade_Mark = nullptr;
    tabula::Node* NG_T_Ctrs_Atti_Pact_Mark = nullptr;
    tabula::Node* NG_T_Ctrs_Atti_Pass_Mark = nullptr;
    tabula::Node* NG_T_Ctrs_Atti_List_P = nullptr;
    std::vector<tabula::Image*> NG_T_Ctrs_Atti_List_TB_BGs;
    std::vector<tabula::Text*> NG_T_Ctrs_Atti_List_TB_Names;
    std::vector<tabula::Image*> NG_T_Ctrs_Atti_List_TB_TeamCircle_Clrs;
    std::vector<tabula::Text*> NG_T_Ctrs_Atti_List_TB_TeamCircle_Txts;
    std::vector<tabula::Image*> NG_T_Ctrs_Atti_List_TB_Mark_War_Icons;
    std::vector<tabula::Image*> NG_T_Ctrs_Atti_List_TB_Mark_Alliance_Icons;
    std::vector<tabula::Image*> NG_T_Ctrs_Atti_List_TB_Mark_Trade_Icons;
    std::vector<tabula::Image*> NG_T_Ctrs_Atti_List_TB_Mark_Delete_Icons;
    std::vector<tabula::Outline*> NG_T_Ctrs_Atti_List_TB_Mark_War_Outlines;
    std::vector<tabula::Outline*> NG_T_Ctrs_Atti_List_TB_Mark_Alliance_Outlines;
    std::vector<tabula::Outline*> NG_T_Ctrs_Atti_List_TB_Mark_Trade_Outlines;
    std::vector<tabula::Outline*> NG_T_Ctrs_Atti_List_TB_Mark_Delete_Outlines;
    tabula::Node* NG_T_Ctrs_Atti_List_Content = nullptr;

    // --- Add teams: the panel, one row per team slot (tap rule's outline, mark, name, badge), content.
    tabula::Node* NG_T_Ctrs_Atti_Add_List_P = nullptr;
    std::vector<tabula::Image*> NG_T_Ctrs_Atti_Add_List_TB_BGs;
    std::vector<tabula::Outline*> NG_T_Ctrs_Atti_Add_List_TB_Outlines;
    Objects NG_T_Ctrs_Atti_Add_List_TB_Marked_Icos;
    std::vector<tabula::Text*> NG_T_Ctrs_Atti_Add_List_TB_Names;
    std::vector<tabula::Image*> NG_T_Ctrs_Atti_Add_List_TB_TeamCircle_Clrs;
    std::vector<tabula::Text*> NG_T_Ctrs_Atti_Add_List_TB_TeamCircle_Txts;
    tabula::Node* NG_T_Ctrs_Atti_Add_List_Content = nullptr;

    // --- The attitude marks' colours: war, alliance and trade for a "YES" entry, otherwise unselected.
    tabula::Color Col_NG_T_Ctrs_Atti_List_Icon_War_Col;
    tabula::Color Col_NG_T_Ctrs_Atti_List_Icon_Alliance_Col;
    tabula::Color Col_NG_T_Ctrs_Atti_List_Icon_Trade_Col;
    tabula::Color Col_NG_T_Ctrs_Atti_List_Icon_UnSelected_Col;

    // ===== Team list =====
    // A tap on a team button (the tap rule: its outline is on): that team is selected and shown.
    void NG_T_TabOn_Teams_List_TB();
    // The team list's height: "refresh" counts the team buttons shown (and puts the list at its top),
    // "add" and "subtract" grow or shrink it by one row; another word changes nothing.
    void NG_T_Do_Refresh_TeamsContent(std::string_view _What);
    // Create team: the lowest free slot, named with its number, its members allied with each other and
    // no attitude; not selected. Nothing when every slot is taken.
    void NG_T_TabOn_Teams_List_CreateTeam();
    // Create is interactable exactly while a team button is hidden (a slot is free).
    void NG_T_DoSet_Create_Availability();
    // End of an edit in the rename field: the selected team takes the name (button, title, Teams_Names).
    void NG_T_TabOn_Teams_List_InputField();

    // ===== Members =====
    // Delete the team: asks first (the question "NG_T_Team_Delete" for the selected team).
    void NG_T_TabOn_Ctrs_List_DisbandTeam();
    // A member's remove button (its outline is on): the country goes to the Neutral team.
    void NG_T_TabOn_Ctrs_List_CB();
    // Add countries: the add-countries list in the members' place, the other panels blocked; every
    // country that owns a region and is not in the selected team is offered with its present team's
    // badge, every mark cleared, the search cancelled (the list ordered by team).
    void NG_T_TabOn_Ctrs_List_AddCountry();
    // A tap on an offered country (its outline is on): its mark turns over.
    void NG_T_TabOn_Ctrs_Add_List_CB();
    // Add marked: every offered country marked in this opening joins the selected team; the members
    // come back. Cancel: the members come back and nothing changes.
    void NG_T_TabOn_Ctrs_Add_List_Confrim();
    void NG_T_TabOn_Ctrs_Add_List_Cancel();
    // The offered countries grouped by team in ascending team order, in country-id order within a team.
    void NG_T_Ctrs_Add_List_DoSortCountriesList();
    // The search of the add-countries list: Find orders the list by team and searches among the
    // countries that own a region and are not in the selected team; Cancel empties the field with its
    // placeholder, orders the list by team, hides the headers and shows Find.
    void NG_T_Search_butt_Find();
    void NG_T_Search_Do_Find();
    void NG_T_Search_butt_Cancel();
    // The add-countries list's rows, headers, buttons and field, for the search.
    CountrySearchList NG_T_Search_List() const;

    // ===== Relations =====
    // The five in-team marks of the selected team, each shown exactly while its flag is "YES".
    void NG_T_Do_Refresh_Attitudes_Panel();
    // The five in-team buttons: War switched on clears the other four; any other switched on clears War.
    void NG_T_TabOn_Ctrs_Atti_War();
    void NG_T_TabOn_Ctrs_Atti_Alliance();
    void NG_T_TabOn_Ctrs_Atti_Trade();
    void NG_T_TabOn_Ctrs_Atti_Pact();
    void NG_T_TabOn_Ctrs_Atti_Pass();
    // The attitude list of the selected team: a row for every team in it, its marks in the attitudes'
    // colours.
    void NG_T_Do_Refresh_Attitudes_List_Panel();
    // A tap on a mark of an attitude row (the reversed tap rule: the tapped mark's outline is off): war
    // clears alliance and trade, alliance or trade clears war, each on both teams; delete asks first
    // (the question "NG_T_Team_DeleteFromAttitudes"). The scenario is edited even when nothing changed.
    void NG_T_TabOn_Ctrs_Atti_List_TB();
    // Add teams: the add-teams list in the attitude list's place, the other panels blocked; every
    // existing team but the Neutral one, the selected one and those already listed is offered.
    void NG_T_TabOn_Ctrs_Atti_List_AddTeam();
    // A tap on an offered team (its outline is on): its mark turns over.
    void NG_T_TabOn_Ctrs_Atti_Add_List_TB();
    // Add teams marked: every offered team marked in this opening enters the attitude list on both
    // sides with no attitude yet; the attitude list comes back. Cancel: it comes back, nothing changes.
    void NG_T_TabOn_Ctrs_Atti_Add_List_Confrim();
    void NG_T_TabOn_Ctrs_Atti_Add_List_Cancel();

  private:
    // Switches one in-team flag as the five buttons do (War excludes the other four).
    void NG_T_DoSwitch_InTeam(int flag);
    // Closes an add list: the panels back as Add marked and Cancel leave them.
    void NG_T_DoClose_Add_Countries();
    void NG_T_DoClose_Add_Teams();
    // Shows the attitude row of team t for the selected team: t's label and badge, the marks' colours.
    void NG_T_DoFill_Attitude_Row(int t);
};
