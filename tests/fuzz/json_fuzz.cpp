// Downloaded version and news documents: any bytes must parse or be refused with a message, and
// reading members by name must never throw.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tabula::JsonParse r = tabula::parse_json(text);
    if (!r) {
        if (r.error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    const tabula::Json& doc = *r.value;
    for (const char* key : {"CurrentVersionOnStore_Corvel", "AlsoActualVersionOnStore_Corvel", "GameLink_Corvel",
                            "News_1_Txt", "News_1_Button_Link", ""}) {
        (void)tabula::json_member<std::string>(doc, key);
        (void)tabula::json_member<int>(doc, key);
        (void)tabula::json_member<bool>(doc, key);
        (void)tabula::json_member<double>(doc, key);
    }
    return 0;
}
