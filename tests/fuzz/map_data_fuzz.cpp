// Map files: any bytes must be read whole or refused with a message, and what is read must keep the
// promises the game relies on (numbers in range, lists named back, no more seas than regions).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "records/map_data.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    MapData map;
    try {
        map = parse_map_data(text, "fuzz.json");
    } catch (const MapDataError& e) {
        check(e.what()[0] != '\0');  // a refusal always says why
        return 0;
    }
    const int R = static_cast<int>(map.regions.size()), S = static_cast<int>(map.seas.size());
    check(R > 0 && S <= R && map.regions_for_win >= 1 && map.regions_for_win <= R);
    for (const MapRegionData& r : map.regions) {
        check(!r.triangles.empty() && r.triangles.size() % 3 == 0);
        for (int n : r.neighbors) check(n >= 1 && n <= R);
        for (int n : r.far_neighbors) check(n >= 1 && n <= R);
        for (int s : r.sea_neighbors) check(s >= 1 && s <= S);
        for (int c : r.native_owners) check(c >= 0 && c < 278);
    }
    for (const MapSeaData& s : map.seas) {
        for (int n : s.neighbors) check(n >= 1 && n <= R);
        for (int n : s.sea_neighbors) check(n >= 1 && n <= S);
    }
    return 0;
}
