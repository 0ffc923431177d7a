#include "platform/str_array.h"

#include <algorithm>

namespace tabula {

StrArray::StrArray(std::initializer_list<Str> values) : codes_(values.size(), 0) {
    std::size_t i = 0;
    for (Str s : values) set(i++, s);
}

std::uint8_t StrArray::code_for(Str s) {
    // Palettes hold a few texts; the newest is the likeliest next one.
    for (std::size_t k = texts_.size(); k-- > 0;)
        if (texts_[k] == s) return static_cast<std::uint8_t>(k + 1);
    if (texts_.size() == kPaletteMax) {
        compact_palette();
        if (texts_.size() == kPaletteMax) return 0;  // full of texts in use: the caller widens
    }
    texts_.push_back(s);
    return static_cast<std::uint8_t>(texts_.size());
}

void StrArray::set(std::size_t i, Str s) {
    if (wide_) {
        texts_[i] = s;
        return;
    }
    if (s.is_unset()) {
        codes_[i] = 0;
        return;
    }
    const std::uint8_t c = code_for(s);
    if (c == 0) {
        widen();
        texts_[i] = s;
        return;
    }
    codes_[i] = c;
}

void StrArray::compact_palette() {
    std::uint8_t remap[256] = {};
    bool used[256] = {};
    for (std::uint8_t c : codes_) used[c] = true;
    std::vector<Str> kept;
    for (std::size_t k = 0; k < texts_.size(); ++k) {
        if (!used[k + 1]) continue;
        kept.push_back(texts_[k]);
        remap[k + 1] = static_cast<std::uint8_t>(kept.size());
    }
    for (std::uint8_t& c : codes_) c = remap[c];
    texts_ = std::move(kept);
}

void StrArray::widen() {
    std::vector<Str> entries(codes_.size());
    for (std::size_t i = 0; i < codes_.size(); ++i) entries[i] = codes_[i] ? texts_[codes_[i] - 1] : Str();
    texts_ = std::move(entries);
    codes_.clear();
    codes_.shrink_to_fit();
    wide_ = true;
}

void StrArray::resize(std::size_t n) {
    if (wide_)
        texts_.resize(n);
    else
        codes_.resize(n, 0);
}

void StrArray::assign(std::size_t n, Str value) {
    wide_ = false;
    texts_.clear();
    if (value.is_set()) texts_.push_back(value);
    codes_.assign(n, value.is_set() ? 1 : 0);
}

void StrArray::clear() noexcept {
    codes_.clear();
    texts_.clear();
    wide_ = false;
}

bool operator==(const StrArray& a, const StrArray& b) noexcept {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (a.get(i) != b.get(i)) return false;
    return true;
}

}  // namespace tabula
