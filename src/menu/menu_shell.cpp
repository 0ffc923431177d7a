// The menu shell: the main buttons, the background colour, the information dialog, the background
// tap and the back action, the link buttons and the authoring aids.
#include <array>
#include <string>

#include "menu/main_menu_scr.h"
#include "menu/menu_widgets.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "texts/help_height.h"

using menu_widgets::show;
using menu_widgets::shown;

namespace {

// The information topics: the entry of the title, text and extra-line tables, and whether Accept
// returns to the main buttons (else to the new-game panel).
struct InfoTopic {
    const char* topic;
    int entry;
    bool to_main_buttons;
};
constexpr int kSoonUpdateTopic = -1;  // its title and text are text slots of their own, no extra lines
constexpr std::array<InfoTopic, 9> kInfoTopics{{
    {"Ads_Note", 0, true},
    {"NG_M", 1, false},
    {"NG_R", 2, false},
    {"NG_T", 3, false},
    {"NG_B", 4, false},
    {"NG_P", 5, false},
    {"LastUpdate_Note", 7, true},
    {"FAQ", 8, true},
    {"SoonUpdate", kSoonUpdateTopic, false},  // a map of the new-game panel still to come
}};

const InfoTopic* info_topic(const tabula::Str& topic) {
    for (const InfoTopic& t : kInfoTopics)
        if (topic == t.topic) return &t;
    return nullptr;
}

template <class T>
const T* entry(const std::vector<T>& table, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < table.size() ? &table[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

// --- Main buttons ----------------------------------------------------------------------------------

void MenuShell::MB_TabOn_Settings() {
    MainMenuScr& m = hub();
    show(m.P_ShadowBG, true);
    show(m.P_Settings, true);
    show(m.P_MainButtons, false);
}

void MenuShell::MB_TabOn_LoadGame() {
    MainMenuScr& m = hub();
    show(m.P_ShadowBG, true);
    show(m.P_MainButtons, false);
    SAV_P_DoOpen();
}

void MenuShell::MB_TabOn_Tutorial() {
    MainMenuScr& m = hub();
    m.SUR_P_WhatIssue = "MB_Tutorial";
    m.SUR_P_DoOpen();
}

void MenuShell::MB_TabOn_Quit() {
    MainMenuScr& m = hub();
    m.SUR_P_WhatIssue = "MB_Quit";
    m.SUR_P_DoOpen();
}

void MenuShell::MB_TabOn_ADsNote() { INF_P_TabOn_Buttons("Ads_Note"); }

void MenuShell::MB_TabOn_FAQ() { INF_P_TabOn_Buttons("FAQ"); }

void MenuShell::MB_TabOn_Social(int _WhatButton) {
    MainMenuScr& m = hub();
    switch (_WhatButton) {
        case -305: m.SUR_P_WhatUrl = Game_Is_Rustore ? Game_Is_Rustore_Link_Corvel : MB_Link_Store; break;
        case -304: m.SUR_P_WhatUrl = MB_Link_Social; break;
        case -303: m.SUR_P_WhatUrl = MB_Link_Video; break;
        case -302: m.SUR_P_WhatUrl = SP_LanguageSet == "RU" ? MB_Link_Chat_RU : MB_Link_Chat; break;
        case -301: m.SUR_P_WhatUrl = MB_Link_Messenger; break;
        default: break;  // the link stored last
    }
    m.SUR_P_WhatIssue = "MB_P_Open_Url";
    m.SUR_P_DoOpen();
}

void MenuShell::NG_TabOn_Close() {
    MainMenuScr& m = hub();
    show(m.P_ShadowBG, false);
    show(m.P_NewGame, false);
    show(m.P_MainButtons, true);
    UI_Change_BG();
}

// --- Background ------------------------------------------------------------------------------------

void MenuShell::UI_Change_BG() {
    MainMenuScr& m = hub();
    const int count = static_cast<int>(BG_Colors.size());
    if (count == 0) return;  // no colour to take: the background stays
    tabula::Random& r = m.random != nullptr ? *m.random : tabula::global_random();
    int pick = 0;
    if (count > 1) {
        // Drawn again until it differs from the colour shown (a pick never stays on one colour).
        do {
            pick = r.range(0, count);
        } while (pick == BG_Currenting_ID);
    }
    BG_Currenting_ID = pick;
    if (Cam != nullptr) Cam->background = BG_Colors[static_cast<std::size_t>(pick)];
}

// --- Information dialog ----------------------------------------------------------------------------

void MenuShell::INF_P_TabOn_Buttons(std::string_view _WhatIssue) {
    MainMenuScr& m = hub();
    if (_WhatIssue == "Null") return;
    std::string topic(_WhatIssue);
    if (topic == "NG_") {
        // The help of the new-game panel: the topic of the tab shown.
        const std::pair<tabula::Node*, const char*> tabs[] = {
            {m.NG_M_Main, "NG_M"}, {m.NG_R_Main, "NG_R"}, {m.NG_T_Main, "NG_T"}, {m.NG_B_Main, "NG_B"}, {m.NG_P_Main, "NG_P"}};
        for (const auto& [root, name] : tabs) {
            if (root != nullptr && root->active_in_tree()) {
                topic = name;
                break;
            }
        }
    }
    INF_P_WhatIssue = topic;
    INF_P_DoOpen();
}

void MenuShell::INF_P_DoOpen() {
    MainMenuScr& m = hub();
    show(m.P_MainButtons, false);
    show(m.P_NewGame, false);
    show(m.P_ShadowBG, true);
    show(m.INF_P_Main, true);
    // Back to the top of the text.
    if (INF_P_Content_Tr != nullptr) {
        INF_P_Content_Tr->size.y = 0.1f;
        INF_P_Content_Tr->offset.y = -1;
    }
    float extra_lines = 0;
    if (const InfoTopic* t = info_topic(INF_P_WhatIssue)) {
        const bool soon = t->entry == kSoonUpdateTopic;
        const tabula::Str* title = soon ? &m.T_OTH_Txt_SoonUpdate_Title_S : entry(m.T_INF_P_Titles_Ss, t->entry);
        const tabula::Str* text = soon ? &m.T_OTH_Txt_SoonUpdate_Text_S : entry(m.T_INF_P_Texts_Ss, t->entry);
        if (INF_P_Title_Txt != nullptr && title != nullptr) INF_P_Title_Txt->text = title->str();
        if (INF_P_Main_Txt != nullptr && text != nullptr) INF_P_Main_Txt->text = text->str();
        if (const float* lines = entry(m.T_INF_P_Texts_EmptyLineFeeds_Floats, t->entry)) extra_lines = *lines;
    }
    if (INF_P_Content_Tr != nullptr)
        INF_P_Content_Tr->size.y = help_content_height(extra_lines, INF_P_Main_Txt != nullptr ? INF_P_Main_Txt->text : "");
}

void MenuShell::INF_P_TabOn_Accept() {
    MainMenuScr& m = hub();
    show(m.INF_P_Main, false);
    const InfoTopic* t = info_topic(INF_P_WhatIssue);
    if (t != nullptr && t->to_main_buttons) {
        show(m.P_MainButtons, true);
        show(m.P_ShadowBG, false);
        UI_Change_BG();
    } else {
        show(m.P_NewGame, true);
    }
}

// --- Background tap and the back action --------------------------------------------------------------

void MenuShell::UI_TabOn_BGPanel() {
    MainMenuScr& m = hub();
    if (M_UI_WRM_Text != nullptr) M_UI_WRM_Text->text.clear();
    if (shown(m.INF_P_Main)) {
        INF_P_TabOn_Accept();
    } else if (shown(m.DNS_P_Main)) {
        m.DNS_P_TabOn_Butons(-1);
    } else if (shown(m.SUR_P_Main)) {
        m.SUR_P_TabOn_Buttons("Null");
    } else if (shown(m.SAV_P_Main)) {
        SAV_P_TabOn_Close();
    } else if (shown(m.P_Settings)) {
        SP_TabOn_Accept();
    } else if (shown(m.P_NewGame)) {
        NG_TabOn_Close();
    }
}

void MenuShell::MB_DoBack() {
    MainMenuScr& m = hub();
    // The loading and the wait panels cover the menu: no tap reaches the background then.
    if (shown(m.LOA_P_Main) || shown(m.WAI_P_Main)) return;
    UI_TabOn_BGPanel();
}

// --- Authoring aids ----------------------------------------------------------------------------------

void MenuShell::aaa_DoShowPaintedMap() {
    MainMenuScr& m = hub();
    aaa_HelpString.clear();
    for (std::size_t i = 0; i < m.Regs_Owner.size(); ++i)
        aaa_HelpString += "Map_1_Scenarios[scenario_ID].Regs_Owner[" + std::to_string(i) + "] = " +
                          std::to_string(m.Regs_Owner[i]) + ";\n";
    tabula::log_debug(aaa_HelpString);
}

void MenuShell::aaa_DoShowArmies() {
    const tabula::StrArray& armies = hub().Regs_HasArmy;
    aaa_HelpString.clear();
    for (std::size_t i = 0; i < armies.size(); ++i)
        if (armies[i] == tabula::kYES)
            aaa_HelpString += "Map_1_Scenarios[scenario_ID].Regs_HasArmy[" + std::to_string(i) + "] = \"" + armies[i].str() + "\";\n";
    tabula::log_debug(aaa_HelpString);
}

void MenuShell::aaa_Delete_AllKeys() {
    MainMenuScr& m = hub();
    if (m.prefs != nullptr) m.prefs->delete_all();
}
