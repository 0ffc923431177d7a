// The menu shell, a part of the menu scene object: the menu start, the main buttons with the link
// buttons and the version label, the settings panel, the background colour, the information dialog,
// the save list with its warning line, the background tap and the back action, and the authoring aids.
//
// Creation values are the member initialisers; the scene builder sets the scene values and widgets.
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
class Camera;
class Image;
class Layout;
class Node;
class Outline;
class SoundPlayer;
class Text;
}  // namespace tabula

struct MenuShell : MenuPart<MenuShell> {
    using Objects = std::vector<tabula::Node*>;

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

    // --- Main buttons the shell switches: the advertising note (the menu start shows it), the new-game
    // button and the link buttons by code -305 .. -301 (entry 0 is -305; a button whose link is empty
    // is hidden).
    tabula::Node* B_ADS_Note = nullptr;
    tabula::Node* MB_NewGame_Button = nullptr;
    Objects MB_Social_Buttons;

    // --- The version label (the version check's buttons: menu/menu_news.h).
    tabula::Text* Game_GameVersion_Txt = nullptr;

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
    // Opens the dialog on a topic ("Ads_Note", "NG_M" .. "NG_P", "LastUpdate_Note", "FAQ", and
    // "SoonUpdate" for a map of the new-game panel still to come; "NG_" is the topic of the new-game tab
    // shown; "Null" does nothing).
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

    // ===== Background tap and the back action =====
    // Empties the warning line, then closes the topmost open panel (information dialog, news panel,
    // confirmation dialog, save list, settings, new-game panel). The back action (Escape) does the same
    // unless the loading or the wait panel covers the menu.
    void UI_TabOn_BGPanel();
    void MB_DoBack();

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
};
