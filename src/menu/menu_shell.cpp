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
constexpr std::array<InfoTopic, 8> kInfoTopics{{
    {"Ads_Note", 0, true},
    {"NG_M", 1, false},
    {"NG_R", 2, false},
    {"NG_T", 3, false},
    {"NG_B", 4, false},
    {"NG_P", 5, false},
    {"LastUpdate_Note", 7, true},
    {"FAQ", 8, true},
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

void MenuHub::MB_TabOn_Settings() {
    show(P_ShadowBG, true);
    show(P_Settings, true);
    show(P_MainButtons, false);
}

void MenuHub::MB_TabOn_LoadGame() {
    show(P_ShadowBG, true);
    show(P_MainButtons, false);
    SAV_P_DoOpen();
}

void MenuHub::MB_TabOn_Tutorial() {
    SUR_P_WhatIssue = "MB_Tutorial";
    SUR_P_DoOpen();
}

void MenuHub::MB_TabOn_Quit() {
    SUR_P_WhatIssue = "MB_Quit";
    SUR_P_DoOpen();
}

void MenuHub::MB_TabOn_ADsNote() { INF_P_TabOn_Buttons("Ads_Note"); }

void MenuHub::MB_TabOn_FAQ() { INF_P_TabOn_Buttons("FAQ"); }

void MenuHub::MB_TabOn_Social(int _WhatButton) {
    switch (_WhatButton) {
        case -305: SUR_P_WhatUrl = Game_Is_Rustore ? Game_Is_Rustore_Link_Corvel : MB_Link_Store; break;
        case -304: SUR_P_WhatUrl = MB_Link_Social; break;
        case -303: SUR_P_WhatUrl = MB_Link_Video; break;
        case -302: SUR_P_WhatUrl = SP_LanguageSet == "RU" ? MB_Link_Chat_RU : MB_Link_Chat; break;
        case -301: SUR_P_WhatUrl = MB_Link_Messenger; break;
        default: break;  // the link stored last
    }
    SUR_P_WhatIssue = "MB_P_Open_Url";
    SUR_P_DoOpen();
}

void MenuHub::NG_TabOn_Close() {
    show(P_ShadowBG, false);
    show(P_NewGame, false);
    show(P_MainButtons, true);
    UI_Change_BG();
}

// --- Background ------------------------------------------------------------------------------------

void MenuHub::UI_Change_BG() {
    const int count = static_cast<int>(BG_Colors.size());
    if (count == 0) return;  // no colour to take: the background stays
    tabula::Random& r = random != nullptr ? *random : tabula::global_random();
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

void MenuHub::INF_P_TabOn_Buttons(std::string_view _WhatIssue) {
    if (_WhatIssue == "Null") return;
    std::string topic(_WhatIssue);
    if (topic == "NG_") {
        // The help of the new-game panel: the topic of the tab shown.
        const std::pair<tabula::Node*, const char*> tabs[] = {
            {NG_M_Main, "NG_M"}, {NG_R_Main, "NG_R"}, {NG_T_Main, "NG_T"}, {NG_B_Main, "NG_B"}, {NG_P_Main, "NG_P"}};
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

void MenuHub::INF_P_DoOpen() {
    MainMenuScr& m = hub();
    show(P_MainButtons, false);
    show(P_NewGame, false);
    show(P_ShadowBG, true);
    show(INF_P_Main, true);
    // Back to the top of the text.
    if (INF_P_Content_Tr != nullptr) {
        INF_P_Content_Tr->size.y = 0.1f;
        INF_P_Content_Tr->offset.y = -1;
    }
    float extra_lines = 0;
    if (const InfoTopic* t = info_topic(INF_P_WhatIssue)) {
        const tabula::Str* title = entry(m.T_INF_P_Titles_Ss, t->entry);
        const tabula::Str* text = entry(m.T_INF_P_Texts_Ss, t->entry);
        if (INF_P_Title_Txt != nullptr && title != nullptr) INF_P_Title_Txt->text = title->str();
        if (INF_P_Main_Txt != nullptr && text != nullptr) INF_P_Main_Txt->text = text->str();
        if (const float* lines = entry(m.T_INF_P_Texts_EmptyLineFeeds_Floats, t->entry)) extra_lines = *lines;
    }
    if (INF_P_Content_Tr != nullptr)
        INF_P_Content_Tr->size.y = help_content_height(extra_lines, INF_P_Main_Txt != nullptr ? INF_P_Main_Txt->text : "");
}

void MenuHub::INF_P_TabOn_Accept() {
    show(INF_P_Main, false);
    const InfoTopic* t = info_topic(INF_P_WhatIssue);
    if (t != nullptr && t->to_main_buttons) {
        show(P_MainButtons, true);
        show(P_ShadowBG, false);
        UI_Change_BG();
    } else {
        show(P_NewGame, true);
    }
}

// --- Background tap and the back action --------------------------------------------------------------

void MenuHub::UI_TabOn_BGPanel() {
    if (M_UI_WRM_Text != nullptr) M_UI_WRM_Text->text.clear();
    if (shown(INF_P_Main)) {
        INF_P_TabOn_Accept();
    } else if (shown(DNS_P_Main)) {
        DNS_P_TabOn_Butons(-1);
    } else if (shown(SUR_P_Main)) {
        SUR_P_TabOn_Buttons("Null");
    } else if (shown(SAV_P_Main)) {
        SAV_P_TabOn_Close();
    } else if (shown(P_Settings)) {
        SP_TabOn_Accept();
    } else if (shown(P_NewGame)) {
        NG_TabOn_Close();
    }
}

void MenuHub::MB_DoBack() {
    // The loading and the wait panels cover the menu: no tap reaches the background then.
    if (shown(LOA_P_Main) || shown(WAI_P_Main)) return;
    UI_TabOn_BGPanel();
}

// --- Authoring aids ----------------------------------------------------------------------------------

void MenuHub::aaa_DoShowPaintedMap() {
    const MainMenuScr& m = hub();
    aaa_HelpString.clear();
    for (std::size_t i = 0; i < m.Regs_Owner.size(); ++i)
        aaa_HelpString += "Map_1_Scenarios[scenario_ID].Regs_Owner[" + std::to_string(i) + "] = " +
                          std::to_string(m.Regs_Owner[i]) + ";\n";
    tabula::log_debug(aaa_HelpString);
}

void MenuHub::aaa_DoShowArmies() {
    const MainMenuScr& m = hub();
    aaa_HelpString.clear();
    for (std::size_t i = 0; i < m.Regs_HasArmy.size(); ++i)
        if (m.Regs_HasArmy[i] == tabula::kYES)
            aaa_HelpString += "Map_1_Scenarios[scenario_ID].Regs_HasArmy[" + std::to_string(i) + "] = \"" +
                              m.Regs_HasArmy[i].str() + "\";\n";
    tabula::log_debug(aaa_HelpString);
}

void MenuHub::aaa_Delete_AllKeys() {
    if (prefs != nullptr) prefs->delete_all();
}
