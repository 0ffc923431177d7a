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

// What reading a save file may take, chosen from the records: a file that needs more is no game of
// ours and is refused before the memory is taken.
// - An array holds at most 65,536 entries. The longest arrays of a game record hold one entry per
//   country of the roster (278): per-other-country relations and Datas_Countries; the region arrays
//   one per region (238 on the largest map). The bound leaves room for maps of far more regions.
// - A text holds at most 4,096 bytes. The texts of a game are keywords, country names and names that
//   players type (32 characters at most, under 128 bytes of UTF-8).
// - Reading may take at most 256 MB, every array and record counted at what it really takes (a string
//   array of more than 255 distinct texts at nine bytes an entry, a record at its size with the arrays
//   its creation values hold). A late map-0 game takes about 33 MB of it.
inline constexpr std::uint32_t kSaveMaxArrayLength = 1u << 16;
inline constexpr std::uint32_t kSaveMaxTextBytes = 4096;
inline constexpr std::uint64_t kSaveMaxReadBytes = std::uint64_t{256} << 20;

// A game read from a save file whose texts are not interned yet: those the process did not know live in
// the read's own pool, so that a file refused after reading (by the scene that would load it) takes
// them with it. keep() interns them and gives the game.
struct DecodedGame {
    std::shared_ptr<DataClass_Game> game;
    std::unique_ptr<tabula::StrPool> texts;
    std::uint64_t read_bytes = 0;  // what reading took, by the count of the bounds above

    // Throws SaveFileError (when memory runs out); the game is then to be dropped.
    std::shared_ptr<DataClass_Game> keep();
};

// The game record a save file holds, with everything it reaches. Throws SaveFileError when the bytes are
// not a well-formed stream, their root is not a game record, they are over the bounds above or memory
// runs out; the caller's records are never touched.
DecodedGame SaveGame_Decode(std::span<const std::uint8_t> bytes);
// The same, kept.
std::shared_ptr<DataClass_Game> SaveGame_FromBytes(std::span<const std::uint8_t> bytes);
