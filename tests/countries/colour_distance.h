// Perceptual colour distance for the colour checks of the country table: sRGB to CIELAB (D65) and the
// CIEDE2000 difference (Sharma, Wu and Dalal, 2005).
#pragma once

#include "platform/flag_raster.h"

namespace countries_test {

struct Lab {
    double L, a, b;
};

Lab to_lab(tabula::Rgb8 c);
double ciede2000(const Lab& x, const Lab& y);
inline double delta_e(tabula::Rgb8 a, tabula::Rgb8 b) { return ciede2000(to_lab(a), to_lab(b)); }

// Region fills of neighbouring countries must differ by at least this much (CIEDE2000). Below about 2
// two fills look the same, 5 to 10 differ at a second look; from 12 on two regions read as two owners
// at a glance, also on a small screen.
inline constexpr double kNeighbourMinDeltaE = 12.0;

}  // namespace countries_test
