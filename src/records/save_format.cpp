/*
 * Converts a game record tree to save bytes and back, rethrowing the record layer's errors as
 * SaveFileError. Decoding fills a fresh game and a text pool of its own; keep() then interns the
 * texts and drops the pool. A caller that needs only numbers can stop after decoding.
 */
#include "records/save_format.h"

#include <new>
#include <string>

#include "platform/nrbf_records.h"

void SaveGame_ToBytes(const DataClass_Game& game, std::vector<std::uint8_t>& out) {
    try {
        tabula::nrbf_write_records(DataClass_Game::Fields(), &game, kSaveLibraryName, out);
    } catch (const tabula::NrbfError& e) {
        // Drops any partly written stream while the buffer keeps its capacity for the next save.
        out.clear();
        throw SaveFileError(std::string("The game cannot be saved: ") + e.what());
    }
}

std::vector<std::uint8_t> SaveGame_ToBytes(const DataClass_Game& game) {
    std::vector<std::uint8_t> out;
    SaveGame_ToBytes(game, out);
    return out;
}

namespace {

[[noreturn]] void refuse(const std::string& why) { throw SaveFileError("The save file cannot be read: " + why); }

}  // namespace

DecodedGame SaveGame_Decode(std::span<const std::uint8_t> bytes) {
    tabula::NrbfReadLimits limits;
    limits.max_array_length = kSaveMaxArrayLength;
    limits.max_text_bytes = kSaveMaxTextBytes;
    limits.max_bytes = kSaveMaxReadBytes;
    DecodedGame d;
    try {
        d.texts = std::make_unique<tabula::StrPool>();
        d.game = std::make_shared<DataClass_Game>();
        d.read_bytes =
            tabula::nrbf_read_records(bytes, DataClass_Game::Fields(), kSaveLibraryName, d.game.get(), d.texts.get(), limits);
    } catch (const tabula::NrbfError& e) {
        d = DecodedGame{};  // what was read goes first, so that the message finds memory
        refuse(e.what());
    } catch (const std::bad_alloc&) {
        // bad_alloc is itself a std::exception, so this handler must precede the general one.
        d = DecodedGame{};
        refuse("there is not enough memory to read it");
    } catch (const std::exception& e) {
        d = DecodedGame{};
        refuse(e.what());
    }
    return d;
}

std::shared_ptr<DataClass_Game> DecodedGame::keep() {
    try {
        // After a successful keep() the pool is null, so a second call skips this and returns the
        // same game.
        if (texts) tabula::nrbf_keep_texts(DataClass_Game::Fields(), game.get(), *texts);
    } catch (const std::bad_alloc&) {
        *this = DecodedGame{};
        refuse("there is not enough memory to keep its texts");
    }
    // The pool may go only now: until interning succeeds, the game's texts can still live in it.
    texts.reset();
    return game;
}

std::shared_ptr<DataClass_Game> SaveGame_FromBytes(std::span<const std::uint8_t> bytes) {
    return SaveGame_Decode(bytes).keep();
}
