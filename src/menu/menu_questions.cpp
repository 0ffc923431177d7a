// The menu's confirmation dialog: the question of each key, the closing step and the actions.
#include <array>
#include <string>

#include "menu/main_menu_scr.h"
#include "menu/menu_widgets.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "records/save_slots.h"

using menu_widgets::show;
using menu_widgets::shown;

namespace {

// The buttons a question shows.
enum class Buttons {
    YesNo,     // a plain question
    Scenario,  // the unsaved-scenario question: go to the scenario, do not save, cancel
    Link,      // Yes (only for a link the game opens) and No
};

// A question key: its text and buttons while the working scenario is not edited, and while it is.
// Text -1 is the link question: entry 7 followed by the link.
struct Question {
    const char* key;
    int text;
    Buttons buttons;
    int edited_text;
    Buttons edited_buttons;
};
constexpr int kUnsaved = 0;
constexpr int kLinkText = 7;
constexpr std::array<Question, 13> kQuestions{{
    {"MB_Tutorial", 1, Buttons::YesNo, kUnsaved, Buttons::Scenario},
    {"MB_Quit", 2, Buttons::YesNo, kUnsaved, Buttons::Scenario},
    {"SAV_P_Load", 3, Buttons::YesNo, kUnsaved, Buttons::Scenario},
    {"NG_M_Switch_Scenario", kUnsaved, Buttons::Scenario, kUnsaved, Buttons::Scenario},
    {"NG_M_Switch_Map", kUnsaved, Buttons::Scenario, kUnsaved, Buttons::Scenario},
    // Its callers start at once while nothing is edited; asked anyway, it is the edited question.
    {"NG_P_Start", kUnsaved, Buttons::Scenario, kUnsaved, Buttons::Scenario},
    {"NG_P_StartAsSpectator", kUnsaved, Buttons::Scenario, kUnsaved, Buttons::Scenario},
    {"NG_M_Delete_Scenario", 4, Buttons::YesNo, 4, Buttons::YesNo},
    {"NG_T_Team_Delete", 5, Buttons::YesNo, 5, Buttons::YesNo},
    {"NG_T_Team_DeleteFromAttitudes", 6, Buttons::YesNo, 6, Buttons::YesNo},
    {"MB_Open_Url", -1, Buttons::Link, -1, Buttons::Link},
    {"MB_P_Open_Url", -1, Buttons::Link, -1, Buttons::Link},
    {"DNS_P_Open_Url", -1, Buttons::Link, -1, Buttons::Link},
}};

const Question* question(const tabula::Str& key) {
    for (const Question& q : kQuestions)
        if (key == q.key) return &q;
    return nullptr;
}

// A link as the question shows it: whole up to kShownLinkCharacters characters; a longer one keeps its
// start (where it leads) and its end around an ellipsis, so that the question stays on the screen
// whatever a downloaded document holds.
constexpr int kShownLinkCharacters = 200;
std::string shown_link(std::string_view url) {
    constexpr int kHead = 160, kTail = 30;
    const int n = tabula::utf8_length(url);
    if (n <= kShownLinkCharacters) return std::string(url);
    return std::string(url.substr(0, tabula::utf8_offset(url, kHead))) + "\xE2\x80\xA6" +
           std::string(url.substr(tabula::utf8_offset(url, n - kTail)));
}

bool is_link_key(const tabula::Str& key) { return key == "MB_Open_Url" || key == "MB_P_Open_Url" || key == "DNS_P_Open_Url"; }

}  // namespace

void MenuQuestions::SUR_P_DoOpen() {
    MainMenuScr& m = hub();
    if (m.SP_Sounds_OnOff == tabula::kYES && m.AUD_SUR_P_Opened != nullptr) m.AUD_SUR_P_Opened->play();
    show(m.P_ShadowBG, true);
    for (tabula::Node* panel : {m.P_MainButtons, m.P_NewGame, m.SAV_P_Main, m.DNS_P_Main}) show(panel, false);
    show(m.SUR_P_Main, true);
    if (SUR_P_Main_Txt != nullptr) {
        SUR_P_Main_Txt->text.clear();
        SUR_P_Main_Txt->markup = true;
    }
    for (tabula::Node* b : {SUR_P_Butt_Yes, SUR_P_Butt_No, SUR_P_Butt_GoToTheScenario, SUR_P_Butt_DontSaveTheScenario,
                            SUR_P_Butt_Cancel})
        show(b, false);

    const Question* q = question(SUR_P_WhatIssue);
    if (q == nullptr) return;
    const int text = m.NG_HasBeenEdited ? q->edited_text : q->text;
    const Buttons buttons = m.NG_HasBeenEdited ? q->edited_buttons : q->buttons;
    auto entry = [&m](int i) {
        return i >= 0 && static_cast<std::size_t>(i) < m.T_SUR_P_Asks_Texts_Ss.size()
                   ? m.T_SUR_P_Asks_Texts_Ss[static_cast<std::size_t>(i)].str()
                   : std::string();
    };
    if (SUR_P_Main_Txt != nullptr) {
        if (text < 0) {
            // The link reads exactly as it is: its markup is not drawn.
            SUR_P_Main_Txt->text = entry(kLinkText) + shown_link(SUR_P_WhatUrl.view());
            SUR_P_Main_Txt->markup = false;
        } else {
            SUR_P_Main_Txt->text = entry(text);
        }
    }
    switch (buttons) {
        case Buttons::YesNo:
            show(SUR_P_Butt_Yes, true);
            show(SUR_P_Butt_No, true);
            break;
        case Buttons::Scenario:
            show(SUR_P_Butt_GoToTheScenario, true);
            show(SUR_P_Butt_DontSaveTheScenario, true);
            show(SUR_P_Butt_Cancel, true);
            break;
        case Buttons::Link:
            // Only a link the game opens may be said Yes to; any other gets No alone.
            show(SUR_P_Butt_Yes, tabula::is_openable_link(SUR_P_WhatUrl.view()));
            show(SUR_P_Butt_No, true);
            break;
    }
}

void MenuQuestions::SUR_P_TabOn_Buttons(std::string_view _WhatButton) {
    MainMenuScr& m = hub();
    const std::string key = SUR_P_WhatIssue.str();
    const std::string_view prefix = std::string_view(key).substr(0, 3);

    // Back to the panel the question came from.
    if (prefix == "MB_") {
        show(m.P_ShadowBG, false);
        show(m.P_MainButtons, true);
        m.UI_Change_BG();
        show(m.SUR_P_Main, false);
    } else if (prefix == "DNS") {
        show(m.DNS_P_Main, true);
        show(m.SUR_P_Main, false);
    } else if (prefix == "SAV") {
        if (!shown(m.P_NewGame)) show(m.SAV_P_Main, true);
        show(m.SUR_P_Main, false);
    } else if (prefix == "NG_") {
        show(m.P_NewGame, true);
        show(m.SUR_P_Main, false);
    }

    const bool yes = _WhatButton == "Yes";
    const bool go_to_scenario = _WhatButton == "GoToScenario";
    const bool dont_save = _WhatButton == "DontSaveScenario";
    if (!yes && !go_to_scenario && !dont_save) return;
    // "GoToScenario" keeps the edits and opens the Map tab.
    auto go_to_the_map_tab = [&m] {
        show(m.P_ShadowBG, true);
        show(m.P_NewGame, true);
        show(m.P_MainButtons, false);
        m.NG_TabOn_Map();
    };

    if (key == "MB_Tutorial" || key == "MB_Quit") {
        if (go_to_scenario) {
            go_to_the_map_tab();
        } else if (key == "MB_Tutorial") {
            if (m.tasks != nullptr) m.tasks->start(m.MB_Start_Tutorial_IE());
        } else if (m.app != nullptr) {
            m.app->quit();
        }
    } else if (key == "SAV_P_Load") {
        if (go_to_scenario) {
            show(m.SAV_P_Main, false);
            go_to_the_map_tab();
            return;
        }
        // The slot's map decides the scene; a slot whose summary names no map of the game loads
        // nothing: the save list stays and says why.
        const int slot = SUR_P_WhatID;
        const int map = m.prefs != nullptr ? m.prefs->get_int("Save_Slot_GameMap_" + std::to_string(slot), -1) : -1;
        if (map < 0 || map > 2) {
            tabula::log_warning("Save slot " + std::to_string(slot) + " names no map of the game (" + std::to_string(map) + ")");
            m.M_UI_Wrm_Do_Add(kMenuWarningUnknownMap);
            return;
        }
        show(m.LOA_P_Main, true);
        show(m.NG_P_Main, false);
        show(m.SAV_P_Main, false);
        if (m.prefs != nullptr) m.prefs->set_int(kSaveSlotForLoadKey, slot);
        m.LOA_P_DoStart(map + 1);
    } else if (key == "NG_M_Switch_Scenario" || key == "NG_M_Switch_Map") {
        if (go_to_scenario) {
            m.NG_TabOn_Map();
        } else if (dont_save) {
            m.NG_HasBeenEdited = false;
            if (key == "NG_M_Switch_Scenario") {
                m.NG_M_Scenario_Selected_Previous = m.NG_M_Scenario_Selected;
                m.NG_M_Scenario_Selected = SUR_P_WhatID;
                m.NG_M_DoSet_Scenario();
            } else {
                m.NG_M_Map_Selected_Previous = m.NG_M_Map_Selected;
                m.NG_M_Map_Selected = SUR_P_WhatID;
                m.NG_M_DoSet_Map();
            }
        }
    } else if (key == "NG_P_Start" || key == "NG_P_StartAsSpectator") {
        if (go_to_scenario) {
            m.NG_TabOn_Map();
        } else {
            m.NG_P_DoStart_Game(key == "NG_P_Start" ? "Player" : "Spectator");
        }
    } else if (yes && key == "NG_M_Delete_Scenario") {
        SUR_P_DoDelete_Scenario();
    } else if (yes && key == "NG_T_Team_Delete") {
        SUR_P_DoDelete_Team();
    } else if (yes && key == "NG_T_Team_DeleteFromAttitudes") {
        SUR_P_DoDelete_TeamFromAttitudes();
    } else if (yes && is_link_key(SUR_P_WhatIssue)) {
        // The platform's opener checks the link again and opens it in the browser, never a shell.
        if (m.app != nullptr && !m.app->open_link(SUR_P_WhatUrl.view()))
            tabula::log_warning("Link not opened: " + SUR_P_WhatUrl.str().substr(0, 200));
    }
}
