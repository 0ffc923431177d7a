// Small writers shared by the language fills: each writes a text only where both the text and its
// target exist, so a fill writes what the scene has and a null text keeps what its target holds.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "platform/str.h"
#include "platform/ui.h"

namespace text_fill {

inline void label(tabula::Text* target, const char* text) {
    if (target != nullptr && text != nullptr) target->text = text;
}

// Label i gets text i, as far as both reach.
template <std::size_t N>
void labels(const std::vector<tabula::Text*>& targets, const std::array<const char*, N>& texts) {
    const std::size_t n = std::min(targets.size(), N);
    for (std::size_t i = 0; i < n; ++i) label(targets[i], texts[i]);
}

inline void each_label(const std::vector<tabula::Text*>& targets, const char* text) {
    for (tabula::Text* target : targets) label(target, text);
}

// Label `index` of an array that may be absent or shorter.
inline void label_at(std::vector<tabula::Text*>* targets, std::size_t index, const char* text) {
    if (targets != nullptr && index < targets->size()) label((*targets)[index], text);
}

inline void slot(tabula::Str& target, const char* text) {
    if (text != nullptr) target = text;
}

// Entry i gets text i where the text is written, as far as the table reaches.
template <std::size_t N>
void table(std::vector<tabula::Str>& target, const std::array<const char*, N>& texts) {
    const std::size_t n = std::min(target.size(), N);
    for (std::size_t i = 0; i < n; ++i) slot(target[i], texts[i]);
}

}  // namespace text_fill
