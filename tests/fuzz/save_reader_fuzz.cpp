// libFuzzer target: the save-file reader on any bytes. A stream it reads must write again and read back
// as the same game; anything else must be refused with a SaveFileError, never a crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "records/save_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<DataClass_Game> game;
    try {
        game = SaveGame_FromBytes(std::span<const std::uint8_t>(data, size));
    } catch (const SaveFileError&) {
        return 0;
    }
    const std::vector<std::uint8_t> again = SaveGame_ToBytes(*game);
    if (!tabula::record_difference(*game, *SaveGame_FromBytes(again)).empty()) __builtin_trap();
    return 0;
}
