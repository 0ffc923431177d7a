// UTF-8 helpers for text entry: code point counting and offsets, and repair of invalid bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tabula {

// Number of code points in valid UTF-8.
int utf8_length(std::string_view s);
// Byte offset of code point `index` (clamped to 0 .. length).
std::size_t utf8_offset(std::string_view s, int index);
// The text with every invalid sequence (bad lead byte, missing or extra continuation bytes, overlong
// forms, surrogates, values past U+10FFFF) replaced by U+FFFD.
std::string utf8_repair(std::string_view s);
// Decodes the code point at byte offset i of valid UTF-8 and moves i past it.
char32_t utf8_next(std::string_view s, std::size_t& i);

}  // namespace tabula
