// Save slots: the file of a slot and its summary keys in the preference store, shared by every writer
// of a slot (the gameplay scene's saves and the menu's new-game slot) and by the save lists.
//
// The file of slot n is "Slot_" + n + ".sv" in the save folder, except the autosave slot 0,
// "Slot_AutoSave.sv". The summary keys of slot n are "Save_Slot_IsOn_" + n ("YES"),
// "Save_Slot_CountryID_" + n, "Save_Slot_TurnsAmt_" + n and "Save_Slot_GameMap_" + n (integers) and
// "Save_Slot_GameVersion_" + n (text); "Save_Slot_ForLoad" (integer) names the slot the next gameplay
// scene loads.
//
// The keys and the file cannot change in one step, so a save records which file its keys describe:
// "Save_Slot_Stamp_" + n holds the stamp of that file (its size and a hash of its first bytes), and
// "Save_Slot_Next_" + n, while a save is under way, the stamp and summary of the file being written.
// A save writes the coming summary, then replaces the file, then writes the five keys with the new
// stamp and drops the coming summary in one transaction. Whenever the game is stopped, the file is
// whole (the old one or the new one) and one of the two records describes it; SaveSlot_CheckKeys
// finds which and mends the keys. Readers of a slot's summary keys call it first.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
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

    friend bool operator==(const SaveSlotSummary&, const SaveSlotSummary&) = default;
};
// Writes the five summary keys of the slot, in the order "Save_Slot_IsOn_", "Save_Slot_CountryID_",
// "Save_Slot_TurnsAmt_", "Save_Slot_GameMap_", "Save_Slot_GameVersion_", for a file written without
// a stamp (its stamp key goes: the keys are taken as they stand).
void SaveSlot_WriteKeys(tabula::Prefs& prefs, int slot, const SaveSlotSummary& summary);

// Writes the game into the slot's file in the save folder (created when missing), replacing the whole
// file atomically: a failed write leaves the previous file as it was. `bytes` is the buffer the record
// format is written into (kept by the caller and reused).
tabula::files::Status SaveSlot_WriteFile(std::string_view folder, int slot, const DataClass_Game& game,
                                         std::vector<std::uint8_t>& bytes);

// Saves the game into the slot: its file and, with a store, its summary keys as described above. A
// failed write leaves the slot's file and keys as they were.
tabula::files::Status SaveSlot_Save(tabula::Prefs* prefs, std::string_view folder, int slot, const DataClass_Game& game,
                                    const SaveSlotSummary& summary, std::vector<std::uint8_t>& bytes);

// The summary of the slot's file, with the slot's keys made to describe it: the keys as they stand
// when their stamp is the file's (or when they carry none); the coming summary when the file is the
// one a save was writing when it stopped; otherwise, for a file the keys do not know, its country and
// turn read from the file itself with the map and version the keys hold. Empty when the slot has no
// file, or one that cannot be read as a game (its keys are then left as they are).
std::optional<SaveSlotSummary> SaveSlot_CheckKeys(tabula::Prefs& prefs, std::string_view folder, int slot);

// What a save list shows of a slot, read from its summary keys after SaveSlot_CheckKeys has made them
// describe the slot's file: used when "Save_Slot_IsOn_" + n holds "YES" (absent, "NO" or any other
// text: empty), then its country and turn. The save panel of the gameplay scene and the menu's save
// list both read their rows through it.
struct SaveSlotRow {
    bool used = false;
    int country = 0;
    int turns = 0;
};
SaveSlotRow SaveSlot_ReadRow(tabula::Prefs& prefs, std::string_view folder, int slot);

// The stamp of a save file's bytes: their size and a hash of the first kSaveSlotStampBytes of them.
// The summary values a stamp must tell apart (the turn and the current country) are members of the
// game record, which every file holds first, within its first kilobyte; the map and the version belong
// to the game. So two files of one stamp show one row.
inline constexpr std::size_t kSaveSlotStampBytes = 4096;
std::string SaveSlot_Stamp(std::uint64_t size, std::string_view head);
