#include "records/save_slots.h"

#include <charconv>
#include <cstdio>

#include "platform/hash.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "records/save_format.h"

namespace {

std::string key(const char* name, int slot) { return name + std::to_string(slot); }

// The five keys, written through the store as they are (inside the caller's transaction, if any).
bool write_summary_keys(tabula::Prefs& prefs, int slot, const SaveSlotSummary& summary) {
    bool ok = prefs.set_string(key("Save_Slot_IsOn_", slot), "YES");
    ok = prefs.set_int(key("Save_Slot_CountryID_", slot), summary.country) && ok;
    ok = prefs.set_int(key("Save_Slot_TurnsAmt_", slot), summary.turns) && ok;
    ok = prefs.set_int(key("Save_Slot_GameMap_", slot), summary.map) && ok;
    ok = prefs.set_string(key("Save_Slot_GameVersion_", slot), summary.version.view()) && ok;
    return ok;
}

// The five keys with the stamp of the file they describe, and no coming summary, in one commit.
bool commit_summary(tabula::Prefs& prefs, int slot, const SaveSlotSummary& summary, const std::string& stamp) {
    tabula::Prefs::Transaction t(prefs);
    if (!write_summary_keys(prefs, slot, summary)) return false;
    if (!prefs.set_string(key("Save_Slot_Stamp_", slot), stamp)) return false;
    if (!prefs.delete_key(key("Save_Slot_Next_", slot))) return false;
    return t.commit();
}

// A coming summary as one text: the stamp, country, turns and map on lines of their own, then the
// version.
std::string encode_coming(const std::string& stamp, const SaveSlotSummary& s) {
    return stamp + "\n" + std::to_string(s.country) + "\n" + std::to_string(s.turns) + "\n" + std::to_string(s.map) +
           "\n" + s.version.str();
}

bool decode_coming(std::string_view text, std::string& stamp, SaveSlotSummary& s) {
    std::string_view parts[4];
    for (std::string_view& part : parts) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return false;
        part = text.substr(0, end);
        text.remove_prefix(end + 1);
    }
    auto number = [](std::string_view t, int& out) {
        const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        return ec == std::errc() && p == t.data() + t.size();
    };
    stamp = std::string(parts[0]);
    if (!number(parts[1], s.country) || !number(parts[2], s.turns) || !number(parts[3], s.map)) return false;
    s.version = text;
    return true;
}

SaveSlotSummary keys_summary(tabula::Prefs& prefs, int slot) {
    return {prefs.get_int(key("Save_Slot_CountryID_", slot)), prefs.get_int(key("Save_Slot_TurnsAmt_", slot)),
            prefs.get_int(key("Save_Slot_GameMap_", slot)), prefs.get_string(key("Save_Slot_GameVersion_", slot))};
}

// The slot's file path and the game in the record format, or why there are none (the folder is made
// when missing).
tabula::files::Status encode_for_slot(std::string_view folder, int slot, const DataClass_Game& game,
                                      std::vector<std::uint8_t>& bytes, std::string& path) {
    path = tabula::files::join_name(folder, SaveSlot_FileName(slot));
    if (path.empty()) return tabula::files::Status::failure("No save file name for slot " + std::to_string(slot));
    if (tabula::files::Status made = tabula::files::create_directories(folder); !made) return made;
    try {
        SaveGame_ToBytes(game, bytes);
    } catch (const SaveFileError& e) {
        return tabula::files::Status::failure(e.what());
    }
    return {};
}

std::string_view as_text(const std::vector<std::uint8_t>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

std::string SaveSlot_FileName(int slot) {
    if (slot == kAutosaveSlot) return "Slot_AutoSave.sv";
    return "Slot_" + std::to_string(slot) + ".sv";
}

std::string SaveSlot_Stamp(std::uint64_t size, std::string_view head) {
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(tabula::fnv1a64(head.substr(0, kSaveSlotStampBytes))));
    return std::to_string(size) + ":" + hash;
}

void SaveSlot_WriteKeys(tabula::Prefs& prefs, int slot, const SaveSlotSummary& summary) {
    write_summary_keys(prefs, slot, summary);
    prefs.delete_key(key("Save_Slot_Stamp_", slot));
}

tabula::files::Status SaveSlot_WriteFile(std::string_view folder, int slot, const DataClass_Game& game,
                                         std::vector<std::uint8_t>& bytes) {
    std::string path;
    if (tabula::files::Status encoded = encode_for_slot(folder, slot, game, bytes, path); !encoded) return encoded;
    return tabula::files::replace_file(path, as_text(bytes));
}

tabula::files::Status SaveSlot_Save(tabula::Prefs* prefs, std::string_view folder, int slot, const DataClass_Game& game,
                                    const SaveSlotSummary& summary, std::vector<std::uint8_t>& bytes) {
    std::string path;
    if (tabula::files::Status encoded = encode_for_slot(folder, slot, game, bytes, path); !encoded) return encoded;
    const std::string_view file = as_text(bytes);
    const std::string stamp = SaveSlot_Stamp(file.size(), file);

    // The coming summary, the file, then the keys that describe it. A failed write keeps the coming
    // summary: a failure after the file took its place (flushing the folder) leaves the new file, which
    // it describes, and beside the old file it describes nothing.
    if (prefs) prefs->set_string(key("Save_Slot_Next_", slot), encode_coming(stamp, summary));
    const tabula::files::Status written = tabula::files::replace_file(path, file);
    if (!written) return written;
    if (prefs && !commit_summary(*prefs, slot, summary, stamp))
        tabula::log_error("The summary of save slot " + std::to_string(slot) +
                          " could not be stored; the save list takes it from the file");
    return written;
}

std::optional<SaveSlotSummary> SaveSlot_CheckKeys(tabula::Prefs& prefs, std::string_view folder, int slot) {
    const std::string path = tabula::files::join_name(folder, SaveSlot_FileName(slot));
    if (path.empty() || !tabula::files::is_file(path)) return std::nullopt;
    std::uint64_t size = 0;
    const tabula::files::ReadResult head = tabula::files::read_head(path, kSaveSlotStampBytes, size);
    if (!head) return std::nullopt;
    const std::string stamp = SaveSlot_Stamp(size, head.data);

    const std::string stamp_key = key("Save_Slot_Stamp_", slot);
    const bool stamped = prefs.has_key(stamp_key);
    if (stamped && prefs.get_string(stamp_key) == stamp) return keys_summary(prefs, slot);

    // The file a save was writing when it stopped.
    std::string coming_stamp;
    SaveSlotSummary summary;
    if (decode_coming(prefs.get_string(key("Save_Slot_Next_", slot)), coming_stamp, summary) && coming_stamp == stamp) {
        commit_summary(prefs, slot, summary, stamp);
        return summary;
    }

    // Keys written without a stamp (by a writer that keeps none) are taken as they stand.
    if (!stamped && prefs.get_string(key("Save_Slot_IsOn_", slot)) == "YES") return keys_summary(prefs, slot);

    // A file the keys do not know: its own country and turn.
    const tabula::files::ReadResult whole = tabula::files::read_file(path);
    if (!whole) return std::nullopt;
    try {
        // Only two numbers are wanted: the texts are not kept.
        const DecodedGame file =
            SaveGame_Decode(std::span(reinterpret_cast<const std::uint8_t*>(whole.data.data()), whole.data.size()));
        summary = keys_summary(prefs, slot);
        summary.country = file.game->Game_Player_Currenting;
        summary.turns = file.game->Game_Turn_Currenting;
    } catch (const SaveFileError& e) {
        tabula::log_warning("Save slot " + std::to_string(slot) + ": " + e.what());
        return std::nullopt;
    }
    commit_summary(prefs, slot, summary, stamp);
    return summary;
}

SaveSlotRow SaveSlot_ReadRow(tabula::Prefs& prefs, std::string_view folder, int slot) {
    const std::string n = std::to_string(slot);
    // Keys that a save stopped half way left behind are mended from the file first, so that the row
    // shows what the file holds.
    if (prefs.has_key("Save_Slot_IsOn_" + n)) SaveSlot_CheckKeys(prefs, folder, slot);
    SaveSlotRow row;
    row.used = prefs.has_key("Save_Slot_IsOn_" + n) && prefs.get_string("Save_Slot_IsOn_" + n) == "YES";
    if (row.used) {
        row.country = prefs.get_int("Save_Slot_CountryID_" + n);
        row.turns = prefs.get_int("Save_Slot_TurnsAmt_" + n);
    }
    return row;
}
