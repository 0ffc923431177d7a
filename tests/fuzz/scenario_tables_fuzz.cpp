// libFuzzer target: the reader of the built-in scenarios' owner and army tables (map 0 with 6 regions)
// on any text. A file it accepts holds every built-in slot of the map once, one owner per region, each a
// country id, and army regions of the map, none twice; anything else is refused with a message.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

#include "records/builtin_scenarios.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kRegions = 6;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ScenarioFile f = parse_scenario_file(text, 0, kRegions, "fuzz");
    if (!f) {
        if (f.error.empty() || !f.tables.empty()) __builtin_trap();
        return 0;
    }
    if (f.tables.size() != 7) __builtin_trap();  // map 0: slots 0 to 6
    std::set<int> slots;
    for (const ScenarioTable& t : f.tables) {
        if (builtin_slot(0, t.slot) == nullptr || t.slot == kCleanMapScenarioSlot || !slots.insert(t.slot).second)
            __builtin_trap();
        if (t.owners.size() != kRegions) __builtin_trap();
        for (int o : t.owners)
            if (o < 0 || o > 277) __builtin_trap();
        std::set<int> armies;
        for (int a : t.armies)
            if (a < 0 || a >= static_cast<int>(kRegions) || !armies.insert(a).second) __builtin_trap();
    }
    return 0;
}
