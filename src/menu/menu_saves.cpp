// The menu's save list over the save-slot summary keys, and its warning line.
#include <string>

#include "menu/main_menu_scr.h"
#include "menu/menu_widgets.h"
#include "platform/files.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/save_slots.h"

using menu_widgets::at;
using menu_widgets::show;

// Refreshes each row from its stored summary, without opening the save files. It also leaves each
// flag shown for a used slot and hidden for an empty one, and SAV_P_TabOn_Slots later relies on
// that state.
void MenuShell::SAV_P_DoOpen() {
    MainMenuScr& m = hub();
    show(m.SAV_P_Main, true);
    for (std::size_t i = 0; i < SAV_P_Slots_GOBs.size(); ++i) {
        const int slot = static_cast<int>(i);
        tabula::Image* background = SAV_P_Slots_GOBs[i];
        tabula::Image* flag = at(SAV_P_Slots_Flags, slot);
        const SaveSlotRow row = m.prefs != nullptr ? SaveSlot_ReadRow(*m.prefs, m.Data_SaveLoadPath.view(), slot) : SaveSlotRow{};
        if (row.used) {
            // A country id the roster does not have shows the placeholder flag; the file decides
            // whether the game loads.
            const tabula::WorldSprite* country =
                row.country >= 0 && static_cast<std::size_t>(row.country) < m.Ctrs_Flags_and_Colors.size()
                    ? m.Ctrs_Flags_and_Colors[static_cast<std::size_t>(row.country)]
                    : nullptr;
            if (flag != nullptr) {
                flag->sprite = country != nullptr ? country->sprite : SAV_P_UnknownFlag;
                show(flag->node(), true);
            }
            // A used slot whose country is unknown gets the empty slot's colour, so the colour
            // alone does not mark a slot as empty; the flag's visibility does.
            if (background != nullptr) background->color = country != nullptr ? country->color : Col_SaveSlot_Empty;
            if (tabula::Text* turns = at(SAV_P_Slots_Turns_Txts, slot)) turns->text = std::to_string(row.turns);
        } else {
            if (flag != nullptr) show(flag->node(), false);
            if (tabula::Outline* outline = at(SAV_P_Slots_Outlines, slot)) outline->enabled = false;
            if (background != nullptr) background->color = Col_SaveSlot_Empty;
        }
    }
}

// Reads the slot's state from its flag instead of the summary keys, so the rows must be up to date
// before a tap. The file name is stored even when the tap ends in a warning; a negative slot
// changes nothing.
void MenuShell::SAV_P_TabOn_Slots(int _WhatSlot) {
    MainMenuScr& m = hub();
    if (_WhatSlot < 0) return;
    Data_SaveLoadFileName = SaveSlot_FileName(_WhatSlot);
    const tabula::Image* flag = at(SAV_P_Slots_Flags, _WhatSlot);
    if (flag != nullptr && flag->node()->active()) {
        const std::string path = tabula::files::join_name(m.Data_SaveLoadPath.view(), Data_SaveLoadFileName.view());
        // The summary and the save file are stored apart, so a row can look used while its file is
        // gone.
        if (!path.empty() && tabula::files::is_file(path)) {
            m.SUR_P_WhatID = _WhatSlot;
            m.SUR_P_WhatIssue = "SAV_P_Load";
            m.SUR_P_DoOpen();
        } else {
            M_UI_Wrm_Do_Add(kMenuWarningFileMissing);
        }
    } else {
        M_UI_Wrm_Do_Add(kMenuWarningEmptySlot);
    }
}

void MenuShell::SAV_P_TabOn_Close() {
    MainMenuScr& m = hub();
    show(m.SAV_P_Main, false);
    show(m.P_ShadowBG, false);
    show(m.P_MainButtons, true);
    UI_Change_BG();
}

// --- Warning line ------------------------------------------------------------------------------------

void MenuShell::M_UI_Wrm_Do_Add(int warning) {
    MainMenuScr& m = hub();
    // Text is appended, so warnings raised close together stay visible side by side. An index
    // outside the table adds nothing, yet the clean-up below is still requested.
    if (M_UI_WRM_Text != nullptr && warning >= 0 && static_cast<std::size_t>(warning) < m.T_WRM_P_WarminTexts_Ss.size())
        M_UI_WRM_Text->text += m.T_WRM_P_WarminTexts_Ss[static_cast<std::size_t>(warning)].str();
    M_UI_Wrm_Do_Clean();
}

void MenuShell::M_UI_Wrm_Do_Clean() {
    MainMenuScr& m = hub();
    // One timer serves all the warnings on the line, and a later one does not restart it: a
    // warning added 3 into the wait of 5 is cleared after 2 more.
    if (M_UI_Wrm_TimerIsRunning || m.tasks == nullptr) return;
    m.tasks->start(M_UI_Wrm_CleanIE());
}

tabula::Task MenuShell::M_UI_Wrm_CleanIE() {
    M_UI_Wrm_TimerIsRunning = true;
    co_await tabula::Wait{5};
    if (M_UI_WRM_Text != nullptr) M_UI_WRM_Text->text.clear();
    // Lowered only after the wait, so the next warning can start a new timer.
    M_UI_Wrm_TimerIsRunning = false;
}
