/*
 * Looks the slider step up in a fixed table by exact comparison with each index.
 */
#include "ui/diplomacy/map_zoom.h"

#include <array>
#include <cstddef>

std::optional<float> map_zoom_scale(float step) {
    static constexpr std::array<float, 10> kScales{1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 4.75f, 5};
    // Small whole numbers are exact as floats, so == holds; 2.5 matches nothing.
    for (std::size_t i = 0; i < kScales.size(); ++i)
        if (step == static_cast<float>(i)) return kScales[i];
    return std::nullopt;
}
