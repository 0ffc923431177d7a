// Arithmetic on the game's amounts: stocks, incomes and upkeep are 32-bit numbers in the records, but
// their sums and products are taken in 64 bits and saturated into the 32-bit range, so a large stock
// (a computer country's gold is never clamped) never wraps round to a negative one.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace stock {

inline int saturated(std::int64_t v) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(v < lo ? lo : v > hi ? hi : v);
}

// A single-precision value truncated toward zero, within the 32-bit range (NaN counts as 0).
inline std::int64_t saturated_float(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<std::int64_t>(v);
}

// a + b, saturated.
inline int add(int a, std::int64_t b) { return saturated(std::int64_t{a} + b); }

}  // namespace stock
