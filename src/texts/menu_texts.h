// MenuTexts: the text members of the menu scene and the four language fills that write them.
//
// MenuTexts is a part of the menu's scene object MainMenuScr: it holds the menu's text labels (text
// widgets that the panel builders assign; a null label is one the scene does not have), the label
// arrays, the text slots and the string tables that menu code reads when it composes a message. The
// full fills (Language_DoSet_EN, _RU, _ES) write all of them, and also the texts that other parts of
// the menu own: the notice, the map buttons, the names of the built-in scenarios and their teams, the
// search fields, the wait panel, the country names and the five country lists. Those are reached
// through MenuTexts_View(), which the menu implements; the fills write only what the view reaches.
// The Turkish fill writes the labels of the main buttons, the new-game tabs, the version and news
// buttons and the settings panel, and nothing else.
//
// Texts are stored exactly as the menu shows them: "\n" is a line feed ("\r\n" in the notice), colours
// are inline markup, and prefix texts end with the separator the appended value needs.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/str.h"
#include "platform/str_array.h"
#include "platform/ui.h"
#include "texts/lang.h"

// ---- Built-in scenario and team names -------------------------------------------------------------

inline constexpr int kMenuMapCount = 3;       // maps 0, 1, 2: Map_1_Scenarios .. Map_3_Scenarios
inline constexpr int kCleanMapSlot = 8;       // the clean map of every map, and scenario button 8
inline constexpr int kBuiltInTeamNames = 42;  // rows of the team-name table, over all named scenarios

// A named built-in scenario: its year (the same text in every language) and the rows of its teams in
// the team-name table (team slots 1 .. team_count; team slot 0 is always the neutral team).
struct BuiltInScenario {
    int map;
    int slot;
    const char* year;
    int first_team_row;
    int team_count;
};
// In the order the naming step writes them: map 0 slots 0..6, map 1 slots 0..3, map 2 slots 0 and 1.
extern const std::array<BuiltInScenario, 13> kBuiltInScenarios;

// ---- One language's texts --------------------------------------------------------------------------

// Every text of a menu fill in one language, as plain constant data. A null text is not written.
struct MenuTextData {
    const char* Game_UrgentNote_Txt = nullptr;                // the notice label
    std::array<const char*, 5> NG_M_Map_Buttons_Names{};      // maps 0, 1, 2 and two maps to come
    const char* CleanMap = nullptr;                           // scenario slot 8 and scenario button 8
    const char* NeutralTeam = nullptr;                        // team slot 0 and team button 0
    std::array<const char*, kBuiltInTeamNames> Team_Names{};  // rows of kBuiltInScenarios' teams
    const char* LG_Slot_Autosave = nullptr;                   // T_LG_Slots_BTs [0]
    const char* LG_Slot_Prefix = nullptr;                     // T_LG_Slots_BTs [i], i >= 1: prefix + i
    const char* DNS_P_Button = nullptr;                       // every link button of the news panel
    const char* WAI_P_Text = nullptr;                         // the wait panel

#define MENU_LABEL(name) const char* name = nullptr;
#define MENU_LABELS(name, count) std::array<const char*, count> name{};
#define MENU_SLOT(name) const char* name = nullptr;
#define MENU_TABLE(name, capacity, entries) std::array<const char*, entries> name{};
#include "texts/menu_text_members.h"
};

extern const MenuTextData kMenuTextsEN;
extern const MenuTextData kMenuTextsRU;
extern const MenuTextData kMenuTextsES;
extern const MenuTextData kMenuTextsTR;  // the Turkish labels only

// The extra lines of the information dialog per info topic 0..8, the same in every language; topic 6
// has no entry (the menu has no such topic).
inline constexpr std::array<float, 9> kMenuInfoTopicExtraLines{2, 4, 4, 6, 1, 2, 0, 1, 1};
inline constexpr int kMenuInfoTopicNone = 6;
inline constexpr int kMenuInfoLastUpdate = 7;      // its text is followed by the version and "</color>"
inline constexpr int kMenuWarningEmptySlot = 0;
inline constexpr int kMenuWarningFileMissing = 1;  // followed by the save folder and a line feed
inline constexpr int kMenuWarningUnknownMap = 2;
inline constexpr int kMenuWarningUnreadableScenario = 3;

// ---- What the fills reach of the rest of the menu ---------------------------------------------------

// The name fields of one scenario record (Scenario_Name and Teams_Names of a DataClass_Scenario).
struct ScenarioNameFields {
    tabula::Str* Scenario_Name = nullptr;
    tabula::StrArray* Teams_Names = nullptr;
};

// The menu as the fills see it, gathered at the start of each fill: the values they read and the
// members of other menu parts they write (null pointers are members the scene does not have).
struct MenuTextsView {
    tabula::Str Data_SaveLoadPath;                // the save folder, named by warning 1
    tabula::Str Game_GameVersion;                 // the build's version text, named by information text 7
    int NG_R_Countries_Filter_Selected = 0;       // the Regions tab's country filter
    int NG_M_Map_Selected = 0;                    // the editor's map, 0..2
    int NG_M_Scenario_Selected = 0;               // the editor's scenario slot
    bool NG_HasBeenEdited = false;                // the working scenario holds unsaved edits
    std::size_t Ctrs_Flags_and_Colors_Count = 0;  // the roster's length: bounds the country lists

    tabula::Text* Game_UrgentNote_Txt = nullptr;
    std::vector<tabula::Text*>* NG_M_Map_Buttons_Names = nullptr;
    // The scenario records of maps 0, 1 and 2 by scenario slot (Map_1_Scenarios .. Map_3_Scenarios).
    std::array<std::vector<ScenarioNameFields>, kMenuMapCount> Map_Scenarios;
    std::vector<tabula::Str>* Teams_Names = nullptr;  // the working team names (kept while edited)
    std::vector<tabula::Text*>* NG_T_Teams_List_TB_Names = nullptr;
    std::vector<tabula::Text*>* NG_M_Scenario_Buttons_Names = nullptr;
    // The search fields of the Regions, Teams and Player tabs.
    tabula::TextField* NG_R_Search_InpitField = nullptr;
    tabula::TextField* NG_T_Search_InpitField = nullptr;
    tabula::TextField* NG_P_Search_InpitField = nullptr;
    tabula::Text* WAI_P_Text = nullptr;
    std::vector<tabula::Str>* Ctrs_Names = nullptr;  // country names by country id
    // The name labels of the five country lists, by country id.
    std::vector<tabula::Text*>* NG_R_List_CB_Names = nullptr;
    std::vector<tabula::Text*>* NG_T_Ctrs_List_CB_Names = nullptr;
    std::vector<tabula::Text*>* NG_T_Ctrs_Add_List_CB_Names = nullptr;
    std::vector<tabula::Text*>* NG_P_List_CB_Names = nullptr;
    std::vector<tabula::Text*>* NG_P_Added_List_CB_Names = nullptr;
};

// ---- The part ------------------------------------------------------------------------------------

struct MenuTexts {
    MenuTexts() = default;
    MenuTexts(const MenuTexts&) = delete;
    MenuTexts& operator=(const MenuTexts&) = delete;
    virtual ~MenuTexts() = default;

    // The rest of the menu, for the fills (MainMenuScr connects its members here).
    virtual MenuTextsView MenuTexts_View() = 0;

    // The full fills: every text of the menu in one language, the built-in scenario and team names,
    // the working team names of the selected scenario (unless the working scenario holds unsaved
    // edits, whose names stay), and the country names and lists.
    void Language_DoSet_EN();
    void Language_DoSet_RU();
    void Language_DoSet_ES();
    // The Turkish labels only; every other text keeps what it holds.
    void Language_DoSet_TR();

    // ---- Members written by loops or composed ----------------------------------------------------
    std::vector<tabula::Text*> T_LG_Slots_BTs;         // [0] "Autosave", [i] "Slot " + i
    std::vector<tabula::Text*> T_DNS_P_Button_BTs;     // each: "Go to"
    tabula::Text* T_NG_R_Title_Countries_T = nullptr;  // the filter name of the active country filter
    // Per info topic, the extra lines of the information dialog (entries 0..5, 7 and 8 written).
    std::vector<float> T_INF_P_Texts_EmptyLineFeeds_Floats = std::vector<float>(16);

    // ---- The members of menu_text_members.h --------------------------------------------------------
#define MENU_LABEL(name) tabula::Text* name = nullptr;
#define MENU_LABELS(name, count) std::vector<tabula::Text*> name;
#define MENU_SLOT(name) tabula::Str name;
#define MENU_TABLE(name, capacity, entries) \
    std::vector<tabula::Str> name = std::vector<tabula::Str>(capacity);
#include "texts/menu_text_members.h"

  private:
    // Copies every text of the member list that `texts` holds (null texts are skipped).
    void write_members(const MenuTextData& texts);
    void full_fill(const MenuTextData& texts, Lang lang);
};
