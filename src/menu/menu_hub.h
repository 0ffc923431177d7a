// Fields and operations of the menu scene object that belong to the menu itself (the menu shell, the
// new-game panel and its tabs), as far as the world data, the game creation and the menu texts read
// them: the services of the scene, the panels that the game start shows and hides, the loading panel,
// the editor's selection, the balance options with their defaults and the labels the texts fill. The
// menu's own issues add the rest of the shell and of the panels here.
//
// Creation values are the member initialisers (the balance defaults of the new-game panel); the scene
// builder sets the scene values.
#pragma once

#include <vector>

#include "menu/menu_part.h"
#include "platform/str.h"
#include "platform/tasks.h"

namespace tabula {
class App;
class Node;
class Image;
class TextField;
class Prefs;
class Text;
}  // namespace tabula

struct MenuHub : MenuPart<MenuHub> {
    // --- Services of the scene (set by the scene builder; null in tests that need none).
    tabula::App* app = nullptr;            // scene loading, the persistent data folder
    tabula::Prefs* prefs = nullptr;        // the preference store: save-slot keys
    tabula::TaskRunner* tasks = nullptr;   // the menu scene's timed tasks

    // --- Panels the game start switches.
    tabula::Node* NG_P_Main = nullptr;   // the Player tab of the new-game panel
    tabula::Node* SAV_P_Main = nullptr;  // the save list

    // --- The loading panel.
    tabula::Node* LOA_P_Main = nullptr;
    tabula::Image* LOA_P_Slider_Progress = nullptr;
    tabula::Image* LOA_P_Map_Progress = nullptr;
    tabula::Text* LOA_P_Slider_Text = nullptr;

    // --- The editor's selection.
    int NG_M_Map_Selected = 0;               // map id 0, 1 or 2
    int NG_M_Scenario_Selected = 0;          // the scenario slot set up last
    int NG_R_Countries_Filter_Selected = 0;  // the Regions tab's country filter 0..2

    // --- Balance options and the player count (the Balance and Player tabs); these are the defaults
    // the menu start sets again.
    tabula::Str NG_B_Difficult_Setted{"Easy"};
    tabula::Str NG_B_TotalWar_Setted_1{"NO"};
    tabula::Str NG_B_TotalWar_Setted_2{"NO"};
    int NG_B_AI_Setted_1 = 1;
    int NG_B_AI_Setted_2 = 1;
    int NG_B_AI_Setted_3 = 1;
    int NG_B_Age_ID_Setted = 0;    // taken from the scenario set up
    tabula::Str NG_B_Age_Setted;   // taken from the scenario set up
    int NG_P_Players_Amt = 0;      // chosen countries that own regions

    // --- Labels and fields the menu texts fill (null or empty: the scene has none).
    tabula::Text* Game_UrgentNote_Txt = nullptr;
    std::vector<tabula::Text*> NG_M_Map_Buttons_Names;
    std::vector<tabula::Text*> NG_M_Scenario_Buttons_Names;
    std::vector<tabula::Text*> NG_T_Teams_List_TB_Names;
    tabula::TextField* NG_R_Search_InpitField = nullptr;
    tabula::TextField* NG_T_Search_InpitField = nullptr;
    tabula::TextField* NG_P_Search_InpitField = nullptr;
    tabula::Text* WAI_P_Text = nullptr;

    // Shows the loading panel and starts the scene-loading task for a scene index (0 the menu, 1 to 3
    // the gameplay scenes of maps 0 to 2).
    void LOA_P_DoStart(int _SceneForLoad);
    // The loading task: loads the scene asynchronously and, each frame until the load is done, fills
    // both progress images with the load's progress / 0.9 and writes that fraction as a whole percent.
    tabula::Task LOA_P_DoStart_IE(int _SceneForLoad);
};
