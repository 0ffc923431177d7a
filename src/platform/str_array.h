// StrArray: an array of record texts (Str) that takes one byte per entry.
//
// A game holds millions of text entries (relation flags, region marks of every inbox slot) but only a
// handful of distinct texts per array ("YES", "NO", "Null", unset). So an array keeps a small palette of
// the texts it holds and one code per entry: 0 is unset, k is palette entry k - 1. An array that comes to
// hold more than 255 distinct texts at once switches to one Str per entry; nothing else changes.
//
// Entries read as Str (a pointer compare against kYES and friends); writing goes through operator[]'s
// proxy or set(). Resizing keeps the leading entries and adds unset ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "platform/str.h"

namespace tabula {

class StrArray {
public:
    // Proxy for one entry of a mutable array.
    class Ref {
    public:
        operator Str() const noexcept { return array_->get(index_); }  // NOLINT: reads like a Str
        Ref& operator=(Str s) {
            array_->set(index_, s);
            return *this;
        }
        Ref& operator=(const Ref& other) { return *this = Str(other); }
        Str get() const noexcept { return array_->get(index_); }
        bool is_set() const noexcept { return get().is_set(); }
        bool is_unset() const noexcept { return get().is_unset(); }
        std::string_view view() const noexcept { return get().view(); }

        friend bool operator==(const Ref& a, Str b) noexcept { return a.get() == b; }
        friend bool operator==(const Ref& a, std::string_view b) noexcept { return a.get() == b; }
        friend bool operator==(const Ref& a, const char* b) noexcept { return a.get() == b; }
        friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.get() == b.get(); }

    private:
        friend class StrArray;
        Ref(StrArray* array, std::size_t index) noexcept : array_(array), index_(index) {}
        StrArray* array_;
        std::size_t index_;
    };

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = Str;
        using difference_type = std::ptrdiff_t;
        using reference = Str;
        using pointer = void;

        const_iterator() noexcept = default;
        Str operator*() const noexcept { return array_->get(index_); }
        Str operator[](difference_type n) const noexcept { return array_->get(index_ + n); }
        const_iterator& operator++() noexcept { ++index_; return *this; }
        const_iterator operator++(int) noexcept { auto t = *this; ++index_; return t; }
        const_iterator& operator--() noexcept { --index_; return *this; }
        const_iterator operator--(int) noexcept { auto t = *this; --index_; return t; }
        const_iterator& operator+=(difference_type n) noexcept { index_ += n; return *this; }
        const_iterator& operator-=(difference_type n) noexcept { index_ -= n; return *this; }
        friend const_iterator operator+(const_iterator i, difference_type n) noexcept { return i += n; }
        friend const_iterator operator+(difference_type n, const_iterator i) noexcept { return i += n; }
        friend const_iterator operator-(const_iterator i, difference_type n) noexcept { return i -= n; }
        friend difference_type operator-(const_iterator a, const_iterator b) noexcept {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const_iterator a, const_iterator b) noexcept { return a.index_ == b.index_; }
        friend auto operator<=>(const_iterator a, const_iterator b) noexcept { return a.index_ <=> b.index_; }

    private:
        friend class StrArray;
        const_iterator(const StrArray* array, std::size_t index) noexcept : array_(array), index_(index) {}
        const StrArray* array_ = nullptr;
        std::size_t index_ = 0;
    };

    StrArray() noexcept = default;
    // n unset entries.
    explicit StrArray(std::size_t n) : codes_(n, 0) {}
    StrArray(std::size_t n, Str value) { assign(n, value); }
    StrArray(std::initializer_list<Str> values);

    std::size_t size() const noexcept { return wide_ ? texts_.size() : codes_.size(); }
    bool empty() const noexcept { return size() == 0; }

    Str get(std::size_t i) const noexcept {
        if (wide_) return texts_[i];
        const std::uint8_t c = codes_[i];
        return c ? texts_[c - 1] : Str();
    }
    void set(std::size_t i, Str s);
    Str operator[](std::size_t i) const noexcept { return get(i); }
    Ref operator[](std::size_t i) noexcept { return Ref(this, i); }

    // Keeps the leading entries; added entries are unset.
    void resize(std::size_t n);
    // n entries, each the given text.
    void assign(std::size_t n, Str value);
    void fill(Str value) { assign(size(), value); }
    void clear() noexcept;

    const_iterator begin() const noexcept { return const_iterator(this, 0); }
    const_iterator end() const noexcept { return const_iterator(this, size()); }

    std::vector<Str> to_vector() const { return std::vector<Str>(begin(), end()); }

    friend bool operator==(const StrArray& a, const StrArray& b) noexcept;

    // For codecs: in the narrow form every entry is a code (0 unset, k palette()[k - 1]); in the wide
    // form wide_entries() holds the entries themselves.
    bool is_narrow() const noexcept { return !wide_; }
    std::span<const std::uint8_t> codes() const noexcept { return codes_; }
    std::span<const Str> palette() const noexcept { return wide_ ? std::span<const Str>() : texts_; }
    std::span<const Str> wide_entries() const noexcept { return wide_ ? std::span<const Str>(texts_) : std::span<const Str>(); }

    // For decoders filling a narrow array: the code of a set text (added to the palette when new), or 0
    // when the palette is full (then set() the entry, which widens the array); and storing a code.
    std::uint8_t code_of(Str s) { return code_for(s); }
    void set_code(std::size_t i, std::uint8_t code) noexcept { codes_[i] = code; }

    // Heap bytes owned by the array (for memory reports).
    std::size_t heap_bytes() const noexcept { return codes_.capacity() + texts_.capacity() * sizeof(Str); }

    static constexpr std::size_t kPaletteMax = 255;

private:
    std::uint8_t code_for(Str s);
    void compact_palette();
    void widen();

    std::vector<std::uint8_t> codes_;  // narrow form: one code per entry
    std::vector<Str> texts_;           // narrow form: the palette; wide form: the entries
    bool wide_ = false;
};

}  // namespace tabula
