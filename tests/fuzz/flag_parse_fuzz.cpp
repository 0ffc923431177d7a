// Fuzz target: flag descriptions and country tables read from JSON, then drawn small.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/countries_data.h"
#include "platform/flag_raster.h"

// Parses the bytes with exceptions off, so text that is not JSON ends the run early. The two
// readers have separate try blocks: a document refused as a flag still reaches the country reader.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return 0;
    try {
        const tabula::FlagModel flag = tabula::parse_flag(doc);
        const tabula::FlagBitmap b = tabula::rasterise_flag(flag, 24, 16);
        // The bitmap must hold four bytes a pixel, 24 * 16 * 4 = 1536.
        if (b.rgba.size() != 24u * 16u * 4u) __builtin_trap();
    } catch (const tabula::FlagError&) {
    }
    try {
        tabula::parse_countries(doc);
    } catch (const tabula::CountriesDataError&) {
    }
    return 0;
}
