// The menu start, and the least forms of the operations of the new-game panel and the tutorial
// launch that the start and the questions call.
#include <charconv>
#include <string>

#include "menu/main_menu_scr.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "menu/menu_widgets.h"

using menu_widgets::show;

namespace {

constexpr int kFrameRate = 120;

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

tabula::Task MenuHub::MB_Start_Tutorial_IE() {
    tabula::log_info("The tutorial cannot be launched yet; the menu stays on its main buttons");
    co_return;
}

void MenuQuestions::SUR_P_DoDelete_TeamFromAttitudes() { tabula::log_info("Removing an attitude comes with the Teams tab"); }
