// Fields and operations of the menu scene object that belong to the menu itself: the menu shell (its
// start, the main buttons, the background, the settings panel, the information dialog, the save list
// with its warning line, the loading panel, the background tap), the menu's confirmation dialog, and
// what the new-game panel, the version check and the tutorial launch share with it.
//
// Creation values are the member initialisers; the scene builder (menu/menu_scene.h) sets the scene
// values and the widgets. A null widget is one the scene does not have: every operation skips it.
//
// Operations that later parts of the menu complete stand here in a least form, each marked "Least
// form" where it is declared: the balance defaults, the map and scenario set-up, the version check,
// the new-game panel's Map tab, the tutorial launch, the news panel's close and the actions of the
// new-game questions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "menu/menu_part.h"
#include "platform/sprite.h"
#include "platform/str.h"
#include "platform/tasks.h"
#include "platform/vec.h"

namespace tabula {
class App;
class Camera;
class Node;
class Image;
class Layout;
class Outline;
class Prefs;
class Random;
class SoundPlayer;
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

    // --- Scene values: the background colours, the links of the link buttons and the store switch,
    // the colour of an empty save slot and the flag shown for a country the roster does not have.
    std::vector<tabula::Color> BG_Colors;
    std::string MB_Link_Store;           // -305: the game's page in the app store
    std::string Game_Is_Rustore_Link_Corvel;  // -305 when Game_Is_Rustore: the alternative store's page
    bool Game_Is_Rustore = false;
    std::string MB_Link_Social;          // -304: the game's page on a social network
    std::string MB_Link_Video;           // -303: the maker's video channel
    std::string MB_Link_Chat;            // -302: the invitation to the game's chat server
    std::string MB_Link_Chat_RU;         // -302 when the language is "RU"
    std::string MB_Link_Messenger;       // -301: the game's messenger channel
    tabula::Color Col_SaveSlot_Empty;
    tabula::Sprite SAV_P_UnknownFlag;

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
    tabula::Node* B_ADS_Note = nullptr;   // the main button of the advertising note
    tabula::Node* MB_NewGame_Button = nullptr;  // not interactable until the new-game panel stands
    // The link buttons by code -305 .. -301 (entry 0 is -305); a button whose link is empty is hidden.
    Objects MB_Social_Buttons;

    // --- The version label and the four version buttons of the version check.
    tabula::Text* Game_GameVersion_Txt = nullptr;
    tabula::Node* Game_GameVersion_CheckingForUpdate_Butt = nullptr;
    tabula::Node* Game_GameVersion_TryAgain_Butt = nullptr;
    tabula::Node* Game_GameVersion_LastUpdfateInstalled_Butt = nullptr;
    tabula::Node* Game_GameVersion_NewVersionIsAvailable_Butt = nullptr;

    // --- Settings: the values in force ("YES"/"NO", the language code) and the marks that show them.
    tabula::Str SP_LanguageSet;
    tabula::Str SP_Confirm_TurnComplete_OnOff;
    tabula::Str SP_Confirm_ArmyHire_OnOff;
    tabula::Str SP_Confirm_ArmyDisband_OnOff;
    tabula::Str SP_Confirm_TroopDisband_OnOff;
    tabula::Str SP_Confirm_BuildingDestroy_OnOff;
    tabula::Str SP_Confirm_RegionUpgrade_OnOff;
    tabula::Str SP_Sounds_OnOff;
    tabula::Str SP_Music_OnOff;
    tabula::Str SP_Other_Autosave_OnOff;
    tabula::Str SP_Other_SliderCloseUp_OnOff;
    Objects SP_Language_Marks;  // by language button 0..6
    Objects SP_Confirms_Marks;  // by confirmation switch 0..5
    Objects SP_SFX_Marks;       // 0 sounds, 1 music
    Objects SP_Other_Marks;     // 0 autosave, 1 the close-up slider

    // --- Sounds: every sound source of the menu, the menu's music, the sound of the question.
    std::vector<tabula::SoundPlayer*> AUD_AllSounds;
    tabula::SoundPlayer* MUS_Maintrack = nullptr;
    tabula::SoundPlayer* AUD_SUR_P_Opened = nullptr;

    // --- Background: the menu camera and the index of the colour shown.
    tabula::Camera* Cam = nullptr;
    int BG_Currenting_ID = 0;

    // --- Information dialog.
    tabula::Str INF_P_WhatIssue;
    tabula::Text* INF_P_Title_Txt = nullptr;
    tabula::Text* INF_P_Main_Txt = nullptr;
    tabula::Layout* INF_P_Content_Tr = nullptr;  // the scrolled content

    // --- Save list: per slot (slot number = index) its background (also its button), outline, flag
    // and turn label; the file name of the slot tapped last.
    std::vector<tabula::Image*> SAV_P_Slots_GOBs;
    std::vector<tabula::Outline*> SAV_P_Slots_Outlines;
    std::vector<tabula::Image*> SAV_P_Slots_Flags;
    std::vector<tabula::Text*> SAV_P_Slots_Turns_Txts;
    tabula::Str Data_SaveLoadFileName;

    // --- Warning line.
    tabula::Text* M_UI_WRM_Text = nullptr;
    bool M_UI_Wrm_TimerIsRunning = false;

    // --- Loading panel.
    tabula::Image* LOA_P_Slider_Progress = nullptr;
    tabula::Image* LOA_P_Map_Progress = nullptr;
    tabula::Text* LOA_P_Slider_Text = nullptr;
    tabula::Text* WAI_P_Text = nullptr;

    // --- Confirmation dialog: the question key with its argument and link, its label and buttons.
    tabula::Str SUR_P_WhatIssue;
    int SUR_P_WhatID = 0;
    tabula::Str SUR_P_WhatUrl;
    tabula::Text* SUR_P_Main_Txt = nullptr;
    tabula::Node* SUR_P_Butt_Yes = nullptr;
    tabula::Node* SUR_P_Butt_No = nullptr;
    tabula::Node* SUR_P_Butt_GoToTheScenario = nullptr;
    tabula::Node* SUR_P_Butt_DontSaveTheScenario = nullptr;
    tabula::Node* SUR_P_Butt_Cancel = nullptr;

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

    // --- Authoring aids: the text the last of them made.
    std::string aaa_HelpString;

    // ===== The menu start =====
    // Once, when the menu scene opens: the frame rate, the save folder, the advertising note, the world
    // data, the tutorial flag reset, the version label, the language, the stored settings (each absent
    // one completed by its switch), the balance defaults, the first map, the version check and the
    // first background colour.
    void Start();

    // ===== Settings =====
    // The language buttons 0..6 (another number changes nothing).
    void SP_TabOn_ButtonSwitch_Language(int _WhatButton);
    // The switches, by the settings switch rule (ui/panels/settings_switch.h): confirmations 0..5,
    // sounds 0 and music 1, autosave 0 and the close-up slider 1 (an absent key of which gives "NO").
    void SP_TabOn_ButtonSwitch_Confirms(int _WhatButton);
    void SP_TabOn_ButtonSwitch_SFX(int _WhatButton);
    void SP_TabOn_ButtonSwitch_Other(int _WhatButton);
    // Accept of the settings panel, and the background tap: back to the main buttons.
    void SP_TabOn_Accept();

    // ===== Main buttons =====
    void MB_TabOn_Settings();
    void MB_TabOn_LoadGame();
    void MB_TabOn_Tutorial();
    void MB_TabOn_Quit();
    void MB_TabOn_ADsNote();
    void MB_TabOn_FAQ();
    // The link buttons -305 .. -301: the link question; another code asks with the link stored last.
    void MB_TabOn_Social(int _WhatButton);
    // Close of the new-game panel, and the background tap.
    void NG_TabOn_Close();
    // A new background colour: an index drawn until it differs from the one shown. With one colour
    // that colour is taken; with none the background stays as it is.
    void UI_Change_BG();

    // ===== Information dialog =====
    // Opens the dialog on a topic ("Ads_Note", "NG_M" .. "NG_P", "LastUpdate_Note", "FAQ"; "NG_" is the
    // topic of the new-game tab shown; "Null" does nothing).
    void INF_P_TabOn_Buttons(std::string_view _WhatIssue);
    void INF_P_DoOpen();
    void INF_P_TabOn_Accept();

    // ===== Save list and warning line =====
    void SAV_P_DoOpen();
    // A tap on save slot n: the load question, or a warning for an empty slot or a missing file.
    void SAV_P_TabOn_Slots(int _WhatSlot);
    void SAV_P_TabOn_Close();
    // Appends entry `warning` of the menu's warning texts to the warning line and runs M_UI_Wrm_Do_Clean.
    void M_UI_Wrm_Do_Add(int warning);
    // Starts the clearing task unless it runs: the line is emptied 5 s after the first warning of a
    // burst (warnings added meanwhile go with it).
    void M_UI_Wrm_Do_Clean();
    tabula::Task M_UI_Wrm_CleanIE();

    // ===== Loading panel =====
    // Starts the loading task for a scene index (0 the menu, 1 to 3 the gameplay scenes of maps 0 to 2);
    // the caller shows LOA_P_Main first.
    void LOA_P_DoStart(int _SceneForLoad);
    // The loading task: loads the scene asynchronously and, each frame until the load is done, fills
    // both progress images with the load's progress / 0.9 and writes that fraction as a whole percent.
    tabula::Task LOA_P_DoStart_IE(int _SceneForLoad);

    // ===== Background tap and the back action =====
    // Empties the warning line, then closes the topmost open panel (information dialog, news panel,
    // confirmation dialog, save list, settings, new-game panel). The back action (Escape) does the same
    // unless the loading or the wait panel covers the menu.
    void UI_TabOn_BGPanel();
    void MB_DoBack();

    // ===== Confirmation dialog =====
    // Opens the dialog for the question key SUR_P_WhatIssue.
    void SUR_P_DoOpen();
    // Closes the dialog by the key's prefix and runs the key's action for the button ("Yes",
    // "GoToScenario", "DontSaveScenario"; any other string only closes).
    void SUR_P_TabOn_Buttons(std::string_view _WhatButton);

    // ===== Least forms of the operations of the new-game panel, the version check and the tutorial =====
    // Least form: difficulty "Easy" (its marks come with the Balance tab).
    void NG_B_TabOn_Difficult_Easy();
    // Least form: the AI field's text read as a whole number; empty, "-", not a number or 0 and less
    // give 1, above 100 gives 100; the field shows the value.
    void NG_B_DoSet_AI_1();
    void NG_B_DoSet_AI_2();
    void NG_B_DoSet_AI_3();
    // Least form: the map's fresh region records and region arrays, then scenario slot 0 set up.
    void NG_M_DoSet_Map();
    // Least form: the working scenario takes the selected slot of the selected map (owners, armies,
    // teams, counts, age) at once.
    void NG_M_DoSet_Scenario();
    // Least form: shows the new-game panel on its Map tab root.
    void NG_TabOn_Map();
    // Least form: hides the four version buttons (the version check and the news come later).
    void DoWarmAboutUnactualVersion();
    // Least form: -1 closes the news panel back to the main buttons; other codes do nothing yet.
    void DNS_P_TabOn_Butons(int _WhatButton);
    // Least form: the launch does nothing further; the dialog has returned to the main buttons.
    tabula::Task MB_Start_Tutorial_IE();
    // Least forms of the answers "Yes" to deleting a stored scenario, a team, and an attitude pair:
    // they do nothing yet (the Map and Teams tabs build them).
    void SUR_P_DoDelete_Scenario();
    void SUR_P_DoDelete_Team();
    void SUR_P_DoDelete_TeamFromAttitudes();

    // ===== Authoring aids (no control reaches them) =====
    // The owners of the working scenario's regions as assignment lines, kept in aaa_HelpString and
    // written to the debug log.
    void aaa_DoShowPaintedMap();
    // The same for the regions with a start army.
    void aaa_DoShowArmies();
    // Deletes every key of the preference store.
    void aaa_Delete_AllKeys();

private:
    // The menu start's language and stored settings.
    void SP_DoRead_Stored();
    void NG_B_DoSet_AI(tabula::TextField* field, int& value);
};
