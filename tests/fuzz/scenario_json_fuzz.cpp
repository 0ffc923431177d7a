// libFuzzer target: the scenario and team JSON readers on any text. A text they read must write again
// and read back to the same text; anything else must be refused with a RecordJsonError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "records/record_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const std::string once = Scenario_ToJson(*Scenario_FromJson(text));
        if (Scenario_ToJson(*Scenario_FromJson(once)) != once) __builtin_trap();
    } catch (const RecordJsonError&) {
    }
    try {
        const std::string once = Team_ToJson(*Team_FromJson(text));
        if (Team_ToJson(*Team_FromJson(once)) != once) __builtin_trap();
    } catch (const RecordJsonError&) {
    }
    return 0;
}
