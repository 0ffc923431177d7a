// The save file's content: one DataClass_Game record tree as an MS-NRBF stream (platform/nrbf_records.h
// says how each member type is written). The class records name the library below, fixed for all time:
// a reader resolves the record classes by it together with their class names.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "records/records.h"

inline constexpr std::string_view kSaveLibraryName =
    "Tabula-Records, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Why a game record could not be written or read; what() is the message the debug log receives.
class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of a save file holding the game. Throws SaveFileError when a record of the tree stands in
// two places (such a file could not be read back); nothing is written then.
std::vector<std::uint8_t> SaveGame_ToBytes(const DataClass_Game& game);
// The same into out, reusing its allocation (for the game's saves every turn); out is cleared first and
// holds no complete file after an error.
void SaveGame_ToBytes(const DataClass_Game& game, std::vector<std::uint8_t>& out);

// The game record a save file holds, with everything it reaches. Throws SaveFileError when the bytes are
// not a well-formed stream or their root is not a game record; the caller's records are never touched.
std::shared_ptr<DataClass_Game> SaveGame_FromBytes(std::span<const std::uint8_t> bytes);
