// Fields and operations of the menu scene object that every part of the menu shares: the services of
// the scene, the panels shown and hidden as a whole, the new-game panel's selection and balance
// options as the shell and the game creation read them (the Balance tab, menu/menu_balance.h, sets
// them), the loading panel, the labels the menu texts fill, and the tutorial launch that the menu
// questions start (menu/menu_tutorial_launch.cpp). The shell (menu/menu_shell.h) and the confirmation
// dialog (menu/menu_questions.h) are parts of their own beside this one.
//
// Creation values are the member initialisers; the scene builder (menu/menu_scene.h) sets the scene
// values and the widgets. A null widget is one the scene does not have: every operation skips it.
#pragma once

#include <vector>

#include "menu/menu_part.h"
#include "platform/scene.h"
#include "platform/str.h"
#include "platform/tasks.h"

namespace tabula {
class App;
class Image;
class Node;
class Prefs;
class Random;
class Text;
class TextField;
}  // namespace tabula

struct MenuHub : MenuPart<MenuHub> {
    using Objects = std::vector<tabula::Node*>;

    // --- Services of the scene (set by the scene builder; null in tests that need none).
    tabula::App* app = nullptr;            // scene loading, the data folder, links, quitting
    tabula::Prefs* prefs = nullptr;        // the preference store: settings and save-slot keys
    tabula::TaskRunner* tasks = nullptr;   // the menu scene's timed tasks
    tabula::Random* random = nullptr;      // the background colour's draw; null: the process's source

    // --- Panels, shown and hidden as a whole.
    tabula::Node* P_MainButtons = nullptr;
    tabula::Node* P_ShadowBG = nullptr;   // laid behind every panel; a tap on it: UI_TabOn_BGPanel
    tabula::Node* P_Settings = nullptr;
    tabula::Node* P_NewGame = nullptr;    // the new-game panel and its five tab roots
    tabula::Node* NG_M_Main = nullptr;
    tabula::Node* NG_R_Main = nullptr;
    tabula::Node* NG_T_Main = nullptr;
    tabula::Node* NG_B_Main = nullptr;
    tabula::Node* NG_P_Main = nullptr;
    tabula::Node* SAV_P_Main = nullptr;   // the save list
    tabula::Node* DNS_P_Main = nullptr;   // the news panel
    tabula::Node* INF_P_Main = nullptr;   // the information dialog
    tabula::Node* SUR_P_Main = nullptr;   // the confirmation dialog
    tabula::Node* LOA_P_Main = nullptr;   // the loading panel
    tabula::Node* WAI_P_Main = nullptr;   // the wait panel

    // --- Loading panel.
    tabula::Image* LOA_P_Slider_Progress = nullptr;
    tabula::Image* LOA_P_Map_Progress = nullptr;
    tabula::Text* LOA_P_Slider_Text = nullptr;
    tabula::Text* WAI_P_Text = nullptr;

    // --- The new-game panel as the shell reads and sets it: the edit flag, the selection, the balance
    // options with their defaults (which the menu start sets again), the balance tab's total-war marks
    // and AI fields, and the player count.
    bool NG_HasBeenEdited = false;
    int NG_M_Map_Selected = 0;               // map id 0, 1 or 2
    int NG_M_Map_Selected_Previous = 0;
    int NG_M_Scenario_Selected = 0;          // the scenario slot set up last
    int NG_M_Scenario_Selected_Previous = 0;
    int NG_R_Countries_Filter_Selected = 0;  // the Regions tab's country filter 0..2
    tabula::Str NG_B_Difficult_Setted{"Easy"};
    tabula::Str NG_B_TotalWar_Setted_1{"NO"};
    tabula::Str NG_B_TotalWar_Setted_2{"NO"};
    int NG_B_AI_Setted_1 = 1;
    int NG_B_AI_Setted_2 = 1;
    int NG_B_AI_Setted_3 = 1;
    int NG_B_Age_ID_Setted = 0;    // taken from the scenario set up
    tabula::Str NG_B_Age_Setted;   // taken from the scenario set up
    int NG_P_Players_Amt = 0;      // chosen countries that own regions
    tabula::Node* NG_B_TotalWar_Mark_1 = nullptr;
    tabula::Node* NG_B_TotalWar_Mark_2 = nullptr;
    tabula::TextField* NG_B_AI_Army_IF_1 = nullptr;
    tabula::TextField* NG_B_AI_Army_IF_2 = nullptr;
    tabula::TextField* NG_B_AI_Army_IF_3 = nullptr;

    // --- Labels and fields the menu texts fill (null or empty: the scene has none).
    tabula::Text* Game_UrgentNote_Txt = nullptr;
    std::vector<tabula::Text*> NG_M_Map_Buttons_Names;
    std::vector<tabula::Text*> NG_M_Scenario_Buttons_Names;
    std::vector<tabula::Text*> NG_T_Teams_List_TB_Names;
    tabula::TextField* NG_R_Search_InpitField = nullptr;
    tabula::TextField* NG_T_Search_InpitField = nullptr;
    tabula::TextField* NG_P_Search_InpitField = nullptr;

    // ===== Loading panel =====
    // Starts the loading task for a scene index (0 the menu, 1 to 3 the gameplay scenes of maps 0 to 2);
    // the caller shows LOA_P_Main first.
    void LOA_P_DoStart(int _SceneForLoad);
    // The loading task: loads the scene asynchronously and, each frame until the load is done, fills
    // both progress images with the load's progress / 0.9 and writes that fraction as a whole percent.
    tabula::Task LOA_P_DoStart_IE(int _SceneForLoad);

    // ===== The tutorial launch =====
    // The answer Yes to "MB_Tutorial" (the dialog has returned to the main buttons): the loading panel
    // at "0%", "TutorialMode" "YES" and the balance defaults; map 0 and its scenario slot 4 set up;
    // country 161 the only player; then the start as "Player", which loads the scene of map 0. Every
    // step waits at least its pause (0.1, 0.5, 0.1, 0.1 s) and for the end of the scenario set-up
    // behind the wait panel, so a slow frame cannot drop a set-up. When country 161 holds no region
    // at the start, the launch is logged and dropped: "TutorialMode" back to "NO", the loading panel
    // hidden over the main buttons.
    tabula::Task MB_Start_Tutorial_IE();

    // Run by the menu start right after the world data is built (MenuWorldData::ManualStart), once the
    // country lists' rows exist: the scene builder adds what wires those rows (their taps).
    tabula::Listeners<> after_world_data;
};
