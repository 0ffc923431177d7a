#include "records/save_slots.h"

#include "platform/prefs.h"
#include "records/save_format.h"

std::string SaveSlot_FileName(int slot) {
    if (slot == kAutosaveSlot) return "Slot_AutoSave.sv";
    return "Slot_" + std::to_string(slot) + ".sv";
}

void SaveSlot_WriteKeys(tabula::Prefs& prefs, int slot, const SaveSlotSummary& summary) {
    const std::string n = std::to_string(slot);
    prefs.set_string("Save_Slot_IsOn_" + n, "YES");
    prefs.set_int("Save_Slot_CountryID_" + n, summary.country);
    prefs.set_int("Save_Slot_TurnsAmt_" + n, summary.turns);
    prefs.set_int("Save_Slot_GameMap_" + n, summary.map);
    prefs.set_string("Save_Slot_GameVersion_" + n, summary.version.view());
}

tabula::files::Status SaveSlot_WriteFile(std::string_view folder, int slot, const DataClass_Game& game,
                                         std::vector<std::uint8_t>& bytes) {
    const std::string path = tabula::files::join_name(folder, SaveSlot_FileName(slot));
    if (path.empty()) return tabula::files::Status::failure("No save file name for slot " + std::to_string(slot));
    if (tabula::files::Status made = tabula::files::create_directories(folder); !made) return made;
    try {
        SaveGame_ToBytes(game, bytes);
    } catch (const SaveFileError& e) {
        return tabula::files::Status::failure(e.what());
    }
    return tabula::files::replace_file(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
