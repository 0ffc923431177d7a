// The menu start, and the least forms of the operations of the new-game panel and the tutorial
// launch that the start and the questions call.
#include <charconv>
#include <string>

#include "menu/headless_menu.h"
#include "menu/main_menu_scr.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "menu/menu_widgets.h"

using menu_widgets::show;

namespace {

constexpr int kFrameRate = 120;
constexpr const char* kAgeYears[] = {"2021", "1945", "1914", "1800", "1700", "400", "-200"};

}  // namespace

void MenuShell::Start() {
    MainMenuScr& m = hub();
    // The frame rate and the save folder.
    if (m.app != nullptr) {
        m.app->set_target_frame_rate(kFrameRate);
        m.Data_SaveLoadPath = m.app->persistent_data_path() + "/saves/";
    }
    show(B_ADS_Note, true);
    // The built-in world data, and the tutorial's launch flag reset.
    m.ManualStart();
    if (m.prefs != nullptr) m.prefs->set_string("TutorialMode", "NO");
    if (Game_GameVersion_Txt != nullptr) Game_GameVersion_Txt->text = m.Game_GameVersion.str();

    // The language, then the stored settings (an absent one completed by its switch).
    SP_DoRead_Stored();

    // The balance defaults.
    m.NG_B_TabOn_Difficult_Easy();
    m.NG_B_TotalWar_Setted_1 = tabula::kNO;
    m.NG_B_TotalWar_Setted_2 = tabula::kNO;
    show(m.NG_B_TotalWar_Mark_1, false);
    show(m.NG_B_TotalWar_Mark_2, false);
    for (tabula::TextField* field : {m.NG_B_AI_Army_IF_1, m.NG_B_AI_Army_IF_2, m.NG_B_AI_Army_IF_3})
        if (field != nullptr) field->set_text_quietly("1");
    m.NG_B_DoSet_AI_1();
    m.NG_B_DoSet_AI_2();
    m.NG_B_DoSet_AI_3();

    // The first map, the version check, the first background colour.
    m.NG_M_Map_Selected = 0;
    m.NG_M_DoSet_Map();
    m.DoWarmAboutUnactualVersion();
    UI_Change_BG();
}

// --- Least forms -----------------------------------------------------------------------------------

void MenuHub::NG_B_TabOn_Difficult_Easy() { NG_B_Difficult_Setted = "Easy"; }

void MenuHub::NG_B_DoSet_AI(tabula::TextField* field, int& value) {
    int n = 1;
    if (field != nullptr) {
        const std::string& text = field->text();
        const char* end = text.data() + text.size();
        long long parsed = 0;
        const auto r = std::from_chars(text.data(), end, parsed);
        if (r.ec == std::errc::result_out_of_range && !text.empty() && text[0] != '-') {
            n = 100;
        } else if (r.ec == std::errc() && r.ptr == end) {
            n = parsed <= 0 ? 1 : (parsed > 100 ? 100 : static_cast<int>(parsed));
        }
        field->set_text_quietly(std::to_string(n));
    }
    value = n;
}
void MenuHub::NG_B_DoSet_AI_1() { NG_B_DoSet_AI(NG_B_AI_Army_IF_1, NG_B_AI_Setted_1); }
void MenuHub::NG_B_DoSet_AI_2() { NG_B_DoSet_AI(NG_B_AI_Army_IF_2, NG_B_AI_Setted_2); }
void MenuHub::NG_B_DoSet_AI_3() { NG_B_DoSet_AI(NG_B_AI_Army_IF_3, NG_B_AI_Setted_3); }

void MenuHub::NG_M_DoSet_Map() {
    MainMenuScr& m = hub();
    if (NG_M_Map_Selected < 0 || NG_M_Map_Selected > 2) return;
    const std::size_t regions = m.Map_Regions_Amt(NG_M_Map_Selected);
    fresh_region_records(m, regions);
    m.Regs_Owner.resize(regions, 0);
    m.Regs_HasArmy.resize(regions);
    NG_M_Scenario_Selected_Previous = NG_M_Scenario_Selected;
    NG_M_Scenario_Selected = 0;
    NG_M_DoSet_Scenario();
}

void MenuHub::NG_M_DoSet_Scenario() {
    MainMenuScr& m = hub();
    const std::vector<std::shared_ptr<DataClass_Scenario>>* slots = m.Map_Scenarios(NG_M_Map_Selected);
    if (slots == nullptr || NG_M_Scenario_Selected < 0 || static_cast<std::size_t>(NG_M_Scenario_Selected) >= slots->size())
        return;
    const std::shared_ptr<DataClass_Scenario>& record = (*slots)[static_cast<std::size_t>(NG_M_Scenario_Selected)];
    if (record == nullptr) return;
    const DataClass_Scenario& s = *record;
    const std::size_t regions = m.Regs_Owner.size();
    for (std::size_t r = 0; r < regions && r < s.Regs_Owner.size() && r < s.Regs_HasArmy.size(); ++r) {
        m.Regs_Owner[r] = s.Regs_Owner[r];
        m.Regs_HasArmy[r] = s.Regs_HasArmy[r];
    }
    m.Ctrs_Teams = s.Ctrs_Teams;
    m.Ctrs_Regions_Amt = s.Ctrs_Regions_Amt;
    m.Ctrs_Armies_Amt = s.Ctrs_Armies_Amt;
    for (std::size_t t = 1; t < m.Teams_Datas.size() && t < s.Teams_Datas.size(); ++t) {
        if (t < m.Teams_IsOn.size() && t < s.Teams_IsOn.size()) m.Teams_IsOn[t] = s.Teams_IsOn[t];
        if (t < m.Teams_Names.size() && t < s.Teams_Names.size()) m.Teams_Names[t] = s.Teams_Names[t];
        if (s.Teams_Datas[t] != nullptr) m.Teams_Datas[t] = std::make_shared<DataClass_Team>(*s.Teams_Datas[t]);
    }
    NG_B_Age_ID_Setted = s.Game_GameAge_ID;
    NG_B_Age_Setted = s.Game_GameAge_ID >= 1 && s.Game_GameAge_ID <= 7 ? kAgeYears[s.Game_GameAge_ID - 1] : kAgeYears[0];
    NG_HasBeenEdited = false;
}

void MenuHub::NG_TabOn_Map() {
    show(P_ShadowBG, true);
    show(P_MainButtons, false);
    show(P_NewGame, true);
    for (tabula::Node* tab : {NG_M_Main, NG_R_Main, NG_T_Main, NG_B_Main, NG_P_Main}) show(tab, tab == NG_M_Main);
}

tabula::Task MenuHub::MB_Start_Tutorial_IE() {
    tabula::log_info("The tutorial cannot be launched yet; the menu stays on its main buttons");
    co_return;
}

void MenuQuestions::SUR_P_DoDelete_Scenario() { tabula::log_info("Deleting a stored scenario comes with the Map tab"); }
void MenuQuestions::SUR_P_DoDelete_Team() { tabula::log_info("Deleting a team comes with the Teams tab"); }
void MenuQuestions::SUR_P_DoDelete_TeamFromAttitudes() { tabula::log_info("Removing an attitude comes with the Teams tab"); }
