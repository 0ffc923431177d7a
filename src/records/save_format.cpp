#include "records/save_format.h"

#include "platform/nrbf_records.h"

void SaveGame_ToBytes(const DataClass_Game& game, std::vector<std::uint8_t>& out) {
    try {
        tabula::nrbf_write_records(DataClass_Game::Fields(), &game, kSaveLibraryName, out);
    } catch (const tabula::NrbfError& e) {
        out.clear();
        throw SaveFileError(std::string("The game cannot be saved: ") + e.what());
    }
}

std::vector<std::uint8_t> SaveGame_ToBytes(const DataClass_Game& game) {
    std::vector<std::uint8_t> out;
    SaveGame_ToBytes(game, out);
    return out;
}

std::shared_ptr<DataClass_Game> SaveGame_FromBytes(std::span<const std::uint8_t> bytes) {
    auto game = std::make_shared<DataClass_Game>();
    try {
        tabula::nrbf_read_records(bytes, DataClass_Game::Fields(), kSaveLibraryName, game.get());
    } catch (const tabula::NrbfError& e) {
        throw SaveFileError(std::string("The save file cannot be read: ") + e.what());
    }
    return game;
}
