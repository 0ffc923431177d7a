// The new-game panel, a part of the menu scene object: its opening and its five tabs (Map, Regions,
// Teams, Balance, Player) behind the wait panel, the Map tab (the choice of map and scenario, the map's
// picture, Play, Edit, rename, Save, Save as new, Delete), the set-up task that copies a scenario into
// the working scenario, the store of the player's own scenarios (menu/scenario_store.h), the age choice
// and the team deletion the set-up runs.
//
// The working scenario's arrays belong to the world data (records/menu_world_data.h), the selection and
// the edit flag to MenuHub, the questions to MenuQuestions. The Regions, Teams and Player tabs add their
// widgets and steps through the hooks at the end of this part (defined in menu/menu_regions.cpp,
// menu/menu_teams.cpp and menu/menu_players.cpp); the Balance tab is MenuBalance (menu/menu_balance.h),
// but for the age, which the set-up runs.
//
// Creation values are the member initialisers; the scene builder (menu/menu_new_game_build.cpp) sets the
// widgets and colours. A null widget is one the scene does not have: every operation skips it, and
// without a task runner the tab steps and the set-up run at once.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "menu/menu_part.h"
#include "platform/str.h"
#include "platform/tasks.h"
#include "platform/vec.h"

namespace tabula {
class Button;
class Image;
class Layout;
class Node;
class Outline;
class Text;
class TextField;
}  // namespace tabula

struct ScenarioSizes;

// The five tabs, in the order of their buttons.
enum class NgTab { Map, Regions, Teams, Balance, Player };

struct MenuNewGame : MenuPart<MenuNewGame> {
    using Objects = std::vector<tabula::Node*>;

    // --- The tab bar: the five tab buttons' backgrounds in their two colours, and the tab opened last
    // ("Map", "Regions", "Teams", "Balance" or "Player"; unset until the panel is first opened).
    tabula::Image* NG_Button_Map_BG = nullptr;
    tabula::Image* NG_Button_Regions_BG = nullptr;
    tabula::Image* NG_Button_Teams_BG = nullptr;
    tabula::Image* NG_Button_Balance_BG = nullptr;
    tabula::Image* NG_Button_Player_BG = nullptr;
    tabula::Color Col_NG_MainButton_Selected;
    tabula::Color Col_NG_MainButton_UnSelected;
    tabula::Str NG_SelectedPanel;

    // --- Map tab: the map buttons (outline switched on by a tap, selection mark) and the scenario
    // buttons (background in the world data, label in MenuHub; outline, mark), the scenario list's
    // content, the maps' pictures in the Map and Regions tabs.
    std::vector<tabula::Outline*> NG_M_Map_Buttons_Outlines;
    Objects NG_M_Map_Buttons_Marked_Icons;
    std::vector<tabula::Outline*> NG_M_Scenario_Buttons_Outlines;
    Objects NG_M_Scenario_Buttons_Marked_Icons;
    tabula::Layout* NG_M_Scenario_List_Content = nullptr;
    tabula::Node* NG_M_Map_1_GOB = nullptr;
    tabula::Node* NG_M_Map_2_GOB = nullptr;
    tabula::Node* NG_M_Map_3_GOB = nullptr;
    tabula::Node* NG_R_Map_1_GOB = nullptr;
    tabula::Node* NG_R_Map_2_GOB = nullptr;
    tabula::Node* NG_R_Map_3_GOB = nullptr;
    // Per map, the user slots whose stored text cannot be read: not offered, never written over.
    std::array<std::vector<bool>, 3> NG_M_Scenario_Unreadable;

    // --- The centre panel (shown on the Map and Player tabs): the rename field and the five buttons
    // labelled by T_NG_M_Center_BTs (Play, Edit, Save, Save as new, Delete).
    tabula::Node* NG_M_Center_P = nullptr;
    tabula::TextField* NG_M_Buttons_Rename_IF = nullptr;
    tabula::Button* NG_M_Buttons_Save_B = nullptr;
    tabula::Button* NG_M_Buttons_SaveAs_B = nullptr;
    tabula::Button* NG_M_Buttons_Delete_B = nullptr;

    // --- Selections of the other tabs that the panel's opening and the set-up reset: the Regions tab's
    // country and the Teams tab's team, each with the one before, and the team buttons' marks.
    int NG_R_List_CB_Selected = 0;
    int NG_R_List_CB_Selected_Previous = 0;
    int NG_T_Teams_List_TB_Selected = 0;
    int NG_T_Teams_List_TB_Selected_Previous = 0;
    Objects NG_T_Teams_List_TB_Marked_Icos;
    // The team buttons' badges, per team slot (scene values made with the buttons, see
    // menu/headless_menu.h): the circle's colour, and its text with the text's colour. The country lists
    // copy a country's team badge from here.
    std::vector<tabula::Image*> NG_T_Teams_List_TB_TeamCircle_Clrs;
    std::vector<tabula::Text*> NG_T_Teams_List_TB_TeamCircle_Txts;

    // --- The age buttons' marks of the Balance tab (ages 1 to 7).
    tabula::Node* NG_B_Age_Mark_1 = nullptr;
    tabula::Node* NG_B_Age_Mark_2 = nullptr;
    tabula::Node* NG_B_Age_Mark_3 = nullptr;
    tabula::Node* NG_B_Age_Mark_4 = nullptr;
    tabula::Node* NG_B_Age_Mark_5 = nullptr;
    tabula::Node* NG_B_Age_Mark_6 = nullptr;
    tabula::Node* NG_B_Age_Mark_7 = nullptr;

    // ===== The panel and its tabs =====
    // The main button: the shadow background and the panel over the main buttons, on the tab opened
    // last; the first time on the Map tab, with the other tabs' first selections (country filter 0, the
    // country picked before, team slot 0).
    void MB_TabOn_NewGame();
    // The tab buttons: each is dropped while the wait panel shows; otherwise it shows the wait panel
    // and starts its tab task, which waits 0.001 s, runs the tab's step, waits 0.001 s and hides the
    // wait panel.
    void NG_TabOn_Map();
    void NG_TabOn_Regions();
    void NG_TabOn_Teams();
    void NG_TabOn_Balance();
    void NG_TabOn_Player();
    tabula::Task NG_TabOn_Map_ie();
    tabula::Task NG_TabOn_Regions_ie();
    tabula::Task NG_TabOn_Teams_ie();
    tabula::Task NG_TabOn_Balance_ie();
    tabula::Task NG_TabOn_Player_ie();
    // A tab's step: the tab buttons' colours, NG_SelectedPanel, the tab's root shown and the other four
    // hidden, the centre panel (Map and Player tabs), then the tab's own work.
    void NG_DoSet_Tab(NgTab tab);

    // ===== Map tab =====
    // The one handler of every map and scenario button (the tap rule: the tapped button's outline is
    // on). A map or scenario is switched to at once, or after the unsaved-scenario question while the
    // working scenario is edited; the maps to come (buttons 3 and 4) open the information topic
    // "SoonUpdate" and change nothing.
    void NG_M_Tabon_MapOrScenario_Butt_List();
    // The map switch to NG_M_Map_Selected: its mark, its pictures, the fresh records and region arrays
    // of the map, the scenario list read again (the user slots from the store), then slot 0 set up.
    void NG_M_DoSet_Map();
    // Sets up slot NG_M_Scenario_Selected of the selected map behind the wait panel (dropped while it
    // shows).
    void NG_M_DoSet_Scenario();
    tabula::Task NG_M_DoSet_Scenario_ie();
    // End of an edit in the rename field: the selected user slot and its button take the name (nothing
    // is stored until a save); the scenario is edited.
    void NG_M_TabOn_Rename();
    void NG_M_TabOn_Start();  // Play: the Player tab
    void NG_M_TabOn_Edit();   // Edit: the Regions tab
    // Save into the selected user slot; Save as new into the first free user slot; Delete asks first
    // (the question's Yes: MenuQuestions::SUR_P_DoDelete_Scenario).
    void NG_M_TabOn_Save();
    void NG_M_TabOn_SaveAs();
    void NG_M_TabOn_Delete();
    // Save as new is interactable exactly when the selected map has a free user slot.
    void NG_M_DoSet_SaveAs_Availability();
    // Every region of the selected map's picture in its owner's colour.
    void NG_M_DoPaint_Map();

    // ===== The age (its seven buttons are on the Balance tab, menu/menu_balance_build.cpp) =====
    // Age id 1..7 ("2021", "1945", "1914", "1800", "1700", "400", "-200"): the age, its year, its mark and
    // the economy factors of its countries (every other country 1); the scenario is edited. Another id
    // sets the edit flag, hides the marks and resets the factors only.
    void NG_B_TabOn_Age(int _WhatAge);

    // ===== Hooks of the other tabs (defined in their own files) =====
    // The Regions tab: its country filter, the picked country shown, and the tab's step.
    void NG_R_Filter_TabOn_Buttons(int _WhatFilter);
    void NG_R_DoSetSelectedCountry();
    void NG_R_DoRefresh_Tab();
    // The Teams tab: the selected team shown, the tab's step, and its redraw after a team was deleted
    // while it is shown.
    void NG_T_DoSetSelectedTeam();
    void NG_T_DoRefresh_Tab();
    void NG_T_DoRefresh_AfterTeamDelete();
    // The Player tab's step (before the tab's colours are set): its search cancelled, both lists filled
    // (menu/menu_players.cpp).
    void NG_P_DoRefresh_Tab();

    // The sizes a stored scenario of the selected map is fitted to.
    ScenarioSizes NG_M_Scenario_Sizes() const;

private:
    tabula::Task NG_Tab_ie(NgTab tab);
    void NG_DoStart_Tab(NgTab tab);
    void NG_M_DoSet_Scenario_Step();
    void NG_M_DoSet_Map_Picture();
    // Writes the working scenario into slot s's record (the age, countries, regions and teams) and
    // stores it; false when the store refused (the edit flag is set again).
    bool NG_M_DoStore_Slot(int slot);
    void NG_M_DoDrop_ScratchKeys();
    int NG_M_Scenario_List_Listed() const;
};
