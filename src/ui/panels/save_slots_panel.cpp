// The save panel: its rows drawn from the slots' summary keys, the taps on them, and the saving,
// loading and deleting that its questions lead to.
#include "ui/panels/save_slots_panel.h"

#include <new>
#include <span>
#include <string>

#include "platform/app.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "records/save_format.h"
#include "records/save_slots.h"
#include "texts/language_scr.h"

using hub_objects::at;
using hub_objects::show;
using tabula::Str;

namespace {

constexpr int kWarningEmptySlot = 13;
constexpr int kWarningNoSaveFile = 14;
constexpr int kMaps = 3;  // maps 0, 1 and 2: the gameplay scenes 1, 2 and 3

bool shown(const tabula::Node* o) { return o && o->active(); }

bool save_mode(const Str& mode) { return mode == "Save"; }
bool load_mode(const Str& mode) { return mode == "Load"; }

std::string slot_path(const GamePlayScr& h, int slot) {
    if (!h.Data_SaveLoadPath.is_set()) return {};
    return tabula::files::join_name(h.Data_SaveLoadPath.view(), SaveSlot_FileName(slot));
}

// Whether the file holds a game the save reader takes. Its records go again at once.
bool readable_save(const std::string& path) {
    if (path.empty() || !tabula::files::is_file(path)) return false;
    try {
        const tabula::files::ReadResult file = tabula::files::read_file(path);
        if (!file) return false;
        const DecodedGame decoded =
            SaveGame_Decode(std::span(reinterpret_cast<const std::uint8_t*>(file.data.data()), file.data.size()));
        return decoded.game != nullptr;
    } catch (const SaveFileError& e) {
        tabula::log_error(e.what());
    } catch (const std::bad_alloc&) {
        tabula::log_error("The save file cannot be read: there is not enough memory to read it");
    }
    return false;
}

// The save panel in view over the dimmed background, the HUD hidden.
void save_panel_in_view(GamePlayScr& h) {
    show(h.SAV_P_Main, true);
    show(h.Panel_Main_UI, false);
    show(h.Panels_Shadow_BG, true);
}

}  // namespace

void PanelsHub::SAV_P_DoOpen(Str _Mode) {
    GamePlayScr& h = hub();
    show(PAU_P_Main, false);
    SAV_P_WhatMode = _Mode;
    show(SAV_P_Main, true);
    if (!save_mode(_Mode) && !load_mode(_Mode)) return;
    show(SAV_P_Title_Icon_Save, save_mode(_Mode));
    show(SAV_P_Title_Icon_Load, load_mode(_Mode));
    if (SAV_P_Title_Name && h._LanguageScr)
        SAV_P_Title_Name->text = (save_mode(_Mode) ? h._LanguageScr->SAV_P_Title_Save_S : h._LanguageScr->SAV_P_Title_Load_S).str();
    for (std::size_t n = 0; n < SAV_P_Slots_GOBs.size(); ++n) SAV_P_Do_DrawSlot(static_cast<int>(n));
}

void PanelsHub::SAV_P_Do_DrawSlot(int _WhatSlot) {
    GamePlayScr& h = hub();
    const SaveSlotRow row = h.prefs ? SaveSlot_ReadRow(*h.prefs, h.Data_SaveLoadPath.view(), _WhatSlot) : SaveSlotRow{};
    const bool saving = save_mode(SAV_P_WhatMode);
    tabula::Image* flag = at(SAV_P_Slots_Flags, _WhatSlot);
    tabula::Node* slot = at(SAV_P_Slots_GOBs, _WhatSlot);
    tabula::Image* background = slot ? slot->get<tabula::Image>() : nullptr;
    tabula::Outline* outline = at(SAV_P_Slots_Outlines, _WhatSlot);
    // A country outside the roster still marks the slot as used, with an empty flag picture; the file
    // decides whether it loads.
    const tabula::WorldSprite* country = row.used ? at(h.Ctrs_Flags_and_Colors, row.country) : nullptr;

    if (flag) {
        show(flag->node(), row.used);
        if (row.used) flag->sprite = country ? country->sprite : tabula::Sprite{};
    }
    show(at(SAV_P_Slots_Plus_Icons, _WhatSlot), saving && !row.used);
    if (outline) outline->enabled = saving ? !row.used : row.used;
    if (background) {
        if (saving) {
            background->color = row.used ? h.Col_SaveSlot_Empty : h.Col_SaveSlot_Saved;
        } else {
            background->color = row.used && country ? country->color : h.Col_SaveSlot_Empty;
        }
    }
    if (row.used)
        if (tabula::Text* turns = at(SAV_P_Slots_Turns_Txts, _WhatSlot)) turns->text = std::to_string(row.turns);
    show(at(SAV_P_Slots_DeleteButts_GOBs, _WhatSlot), saving && row.used);
}

void PanelsHub::SAV_P_TabOn_Slots(int _WhatSlot) {
    GamePlayScr& h = hub();
    if (shown(h.WAI_P_Main)) return;
    if (!save_mode(SAV_P_WhatMode) && !load_mode(SAV_P_WhatMode)) return;
    if (!h.tasks) return;
    show(h.WAI_P_Main, true);
    SAV_P_TaskHandle = h.tasks->start(SAV_P_TabOn_Slots_ie(_WhatSlot));
}

tabula::Task PanelsHub::SAV_P_TabOn_Slots_ie(int _WhatSlot) {
    GamePlayScr& h = hub();
    co_await tabula::Wait{0.001};

    // Used as the list was drawn: its flag shows.
    const tabula::Image* flag = at(SAV_P_Slots_Flags, _WhatSlot);
    const bool used = flag && flag->node()->active();
    if (save_mode(SAV_P_WhatMode)) {
        if (_WhatSlot == kAutosaveSlot) {
            h.SUR_P_DoAsk("SAV_P_SaveTo_AutoSave_Slot", kAutosaveSlot);
        } else if (used) {
            h.SUR_P_DoAsk("SAV_P_SaveTo_Busy_Slot", _WhatSlot);
        } else {
            h.Data_Save(_WhatSlot);
        }
    } else if (load_mode(SAV_P_WhatMode)) {
        h.Data_SaveLoadFileName = SaveSlot_FileName(_WhatSlot);
        if (!used) {
            h.M_UI_Wrm_Do_Add(kWarningEmptySlot);
        } else if (const std::string path = slot_path(h, _WhatSlot); !path.empty() && tabula::files::is_file(path)) {
            h.SUR_P_DoAsk("SAV_P_Load", _WhatSlot);
        } else {
            h.M_UI_Wrm_Do_Add(kWarningNoSaveFile);
        }
    }

    co_await tabula::Wait{0.001};
    show(h.WAI_P_Main, false);
}

void PanelsHub::SAV_P_TabOn_DeleteButtons(int _WhatSlot) { hub().SUR_P_DoAsk("SAV_P_Delete", _WhatSlot); }

// --- The Yes of the questions -------------------------------------------------------------------------

tabula::Task SAV_P_Yes_Save(GamePlayScr& h) {
    h.SUR_P_WaitPanel(true);
    save_panel_in_view(h);
    co_await tabula::Wait{0.001};
    h.Data_Save(h.SUR_P_WhatID);
    co_await tabula::Wait{0.001};
    h.SUR_P_WaitPanel(false);
}

tabula::Task SAV_P_Yes_Load(GamePlayScr& h) {
    h.SUR_P_WaitPanel(true);
    co_await tabula::Wait{0.001};
    const int slot = h.SUR_P_WhatID;
    const std::string map_key = "Save_Slot_GameMap_" + std::to_string(slot);
    const int map = h.prefs && h.prefs->has_key(map_key) ? h.prefs->get_int(map_key) : 0;

    if (map != h.Game_MapID) {
        // The running game is left only for a scene that will find a game to load: a map it has and
        // a file the save reader takes.
        if (map < 0 || map >= kMaps || !h.app || !readable_save(slot_path(h, slot))) {
            h.M_UI_Wrm_Do_Add(kWarningNoSaveFile);
            h.SUR_P_WaitPanel(false);
            co_return;
        }
        if (h.prefs) h.prefs->set_int(kSaveSlotForLoadKey, slot);
        h.app->load_scene(map + 1);
        co_return;
    }

    if (h.prefs) h.prefs->set_int(kSaveSlotForLoadKey, slot);
    h.SAV_P_TabOn_Close();
    h.PAU_P_TabOn_Resume();
    // A file that is gone or refused leaves the running game, and says so.
    if (!h.Data_Load()) h.M_UI_Wrm_Do_Add(kWarningNoSaveFile);
    co_await tabula::Wait{0.001};
    h.SUR_P_WaitPanel(false);
}

tabula::Task SAV_P_Yes_Delete(GamePlayScr& h) {
    h.SUR_P_WaitPanel(true);
    save_panel_in_view(h);
    co_await tabula::Wait{0.001};
    const int slot = h.SUR_P_WhatID;
    const std::string n = std::to_string(slot);
    if (h.prefs)
        // The five summary keys, and the records of which file they describe, which no longer exists.
        for (const char* key : {"Save_Slot_IsOn_", "Save_Slot_CountryID_", "Save_Slot_TurnsAmt_", "Save_Slot_GameMap_",
                                "Save_Slot_GameVersion_", "Save_Slot_Stamp_", "Save_Slot_Next_"})
            h.prefs->delete_key(key + n);
    h.Data_SaveLoadFileName = SaveSlot_FileName(slot);
    if (const std::string path = slot_path(h, slot); !path.empty() && tabula::files::is_file(path))
        if (const tabula::files::Status gone = tabula::files::remove_file(path); !gone) tabula::log_error(gone.error);

    // The slot drawn empty, as the save mode draws an empty slot.
    if (tabula::Image* flag = at(h.SAV_P_Slots_Flags, slot)) show(flag->node(), false);
    show(at(h.SAV_P_Slots_Plus_Icons, slot), true);
    if (tabula::Outline* outline = at(h.SAV_P_Slots_Outlines, slot)) outline->enabled = true;
    if (tabula::Node* row = at(h.SAV_P_Slots_GOBs, slot))
        if (tabula::Image* background = row->get<tabula::Image>()) background->color = h.Col_SaveSlot_Saved;
    show(at(h.SAV_P_Slots_DeleteButts_GOBs, slot), false);

    co_await tabula::Wait{0.001};
    h.SUR_P_WaitPanel(false);
}
