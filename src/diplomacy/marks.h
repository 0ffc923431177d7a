// Writing the leading entries of a text array of per-country or per-region marks, whole when the
// entries cover the array (one byte fill or one copy, where entry by entry would look up the palette
// at every entry): the neighbourhood refresh and every bundle of the computer's planner write such
// arrays many times per round.
#pragma once

#include <algorithm>
#include <cstddef>

#include "platform/str_array.h"

namespace marks {

// Entries 0 to n - 1 (as far as the array reaches) become value.
inline void set_first(tabula::StrArray& a, int n, tabula::Str value) {
    const std::size_t m = n > 0 ? static_cast<std::size_t>(n) : 0;
    if (m >= a.size()) {
        a.fill(value);
        return;
    }
    for (std::size_t k = 0; k < m; ++k) a[k] = value;
}

// Entries 0 to n - 1 of to become those of from, as far as both reach.
inline void copy_first(tabula::StrArray& to, const tabula::StrArray& from, int n) {
    const std::size_t m = std::min({n > 0 ? static_cast<std::size_t>(n) : 0, to.size(), from.size()});
    if (m == to.size() && m == from.size()) {
        to = from;
        return;
    }
    for (std::size_t k = 0; k < m; ++k) to[k] = from[k];
}

}  // namespace marks
