// Hexadecimal digits, as the colours of texts and data files are written.
#pragma once

#include <cstdint>
#include <string_view>

namespace tabula {

// The value of one hex digit (either case), or -1.
constexpr int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads up to eight hex digits whole into out; false (out unchanged) when digits is empty, longer than
// eight or holds anything else.
constexpr bool parse_hex(std::string_view digits, std::uint32_t& out) {
    if (digits.empty() || digits.size() > 8) return false;
    std::uint32_t v = 0;
    for (char ch : digits) {
        const int d = hex_digit(ch);
        if (d < 0) return false;
        v = v * 16 + static_cast<std::uint32_t>(d);
    }
    out = v;
    return true;
}

}  // namespace tabula
