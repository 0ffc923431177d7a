// Save slots: the file of a slot and its summary keys in the preference store, shared by every writer
// of a slot (the gameplay scene's saves and the menu's new-game slot).
//
// The file of slot n is "Slot_" + n + ".sv" in the save folder, except the autosave slot 0,
// "Slot_AutoSave.sv". The summary keys of slot n are "Save_Slot_IsOn_" + n ("YES"),
// "Save_Slot_CountryID_" + n, "Save_Slot_TurnsAmt_" + n and "Save_Slot_GameMap_" + n (integers) and
// "Save_Slot_GameVersion_" + n (text); "Save_Slot_ForLoad" (integer) names the slot the next gameplay
// scene loads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/str.h"
#include "records/records.h"

namespace tabula {
class Prefs;
}

inline constexpr int kAutosaveSlot = 0;
inline constexpr int kNewGameSlot = 999;
inline constexpr std::string_view kSaveSlotForLoadKey = "Save_Slot_ForLoad";

// "Slot_AutoSave.sv" for slot 0, "Slot_" + n + ".sv" otherwise.
std::string SaveSlot_FileName(int slot);

// What the summary keys of a slot hold.
struct SaveSlotSummary {
    int country = 0;  // Game_Player_Currenting
    int turns = 0;    // Game_Turn_Currenting
    int map = 0;      // the map id
    tabula::Str version;
};
// Writes the five summary keys of the slot, in the order "Save_Slot_IsOn_", "Save_Slot_CountryID_",
// "Save_Slot_TurnsAmt_", "Save_Slot_GameMap_", "Save_Slot_GameVersion_".
void SaveSlot_WriteKeys(tabula::Prefs& prefs, int slot, const SaveSlotSummary& summary);

// Writes the game into the slot's file in the save folder (created when missing), replacing the whole
// file atomically: a failed write leaves the previous file as it was. `bytes` is the buffer the record
// format is written into (kept by the caller and reused).
tabula::files::Status SaveSlot_WriteFile(std::string_view folder, int slot, const DataClass_Game& game,
                                         std::vector<std::uint8_t>& bytes);
