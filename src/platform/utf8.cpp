/*
 * Counts, locates, repairs and decodes UTF-8 code points. Only the repair checks the bytes in
 * full; the other functions go by lead and continuation bits alone and give meaningful results
 * only for valid text. Text from outside therefore goes through the repair first.
 */
#include "platform/utf8.h"

namespace tabula {
namespace {

bool is_cont(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the valid sequence at s[i], or 0 when it is not valid.
std::size_t valid_at(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return 1;
    std::size_t n;
    char32_t cp;
    // C0 and C1 could only begin overlong forms; with them left out, two-byte sequences need no
    // range check below.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (!is_cont(b)) return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    if (n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return 0;
    if (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return 0;
    return n;
}

}  // namespace

int utf8_length(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if (!is_cont(c)) ++n;
    return n;
}

std::size_t utf8_offset(std::string_view s, int index) {
    if (index <= 0) return 0;
    // Counts lead bytes passed so far: in C3 A9 61, index 1 gives offset 2. An index past the end
    // gives the size.
    int seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!is_cont(static_cast<unsigned char>(s[i])) && seen++ == index) return i;
    return s.size();
}

std::string utf8_repair(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t n = valid_at(s, i);
        // A bad byte takes the continuation bytes after it along: E2 82 41 becomes one U+FFFD
        // followed by A.
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            while (i < s.size() && is_cont(static_cast<unsigned char>(s[i])) && valid_at(s, i) == 0) ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

// Needs i < s.size(), as the first byte is read unchecked. A sequence cut off by the end leaves i
// at s.size().
char32_t utf8_next(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t n = b0 < 0x80 ? 1 : b0 < 0xE0 ? 2 : b0 < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? b0 : n == 2 ? (b0 & 0x1F) : n == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    if (i > s.size()) i = s.size();
    return cp;
}

}  // namespace tabula
