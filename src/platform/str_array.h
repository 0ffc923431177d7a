// StrArray: an array of record texts (Str) that takes one byte per entry.
//
// A game holds millions of text entries (relation flags, region marks of every inbox slot) but only a
// handful of distinct texts per array ("YES", "NO", "Null", unset). So an array keeps a small palette of
// the texts it holds and one code per entry: 0 is unset, k is palette entry k - 1. An array that comes to
// hold more than 255 distinct texts at once switches to one Str per entry; nothing else changes.
// Palette and codes share one heap block, so an array costs one allocation (games hold tens of
// thousands of arrays, and making and freeing them is much of a load's time). A reader that makes many
// records at once may place their arrays in a StrArrayArena instead, which frees them all in one go.
//
// Entries read as Str (a pointer compare against kYES and friends); writing goes through operator[]'s
// proxy or set(). Resizing keeps the leading entries and adds unset ones.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "platform/str.h"

namespace tabula {

// Memory for text arrays that live inside records made together with it (a reader's batch of records):
// blocks are cut from a few large chunks and all go with the arena. An array placed on arena memory never
// frees it; when it grows, is copied or is moved it takes a block of its own, so it never outlives it.
class StrArrayArena {
public:
    StrArrayArena() = default;
    StrArrayArena(const StrArrayArena&) = delete;
    StrArrayArena& operator=(const StrArrayArena&) = delete;
    ~StrArrayArena();

    // bytes of memory aligned for Str, valid while the arena lives.
    void* take(std::size_t bytes);

private:
    struct Chunk;
    Chunk* chunks_ = nullptr;
    unsigned char* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t next_chunk_ = 16 * 1024;
};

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
    explicit StrArray(std::size_t n);
    StrArray(std::size_t n, Str value) { assign(n, value); }
    StrArray(std::initializer_list<Str> values);
    StrArray(const StrArray& other);
    // An array on arena memory is copied (the copy owns its block); allocating that block is the one
    // way a move can fail, and it ends the program like any other out-of-memory in the game.
    StrArray(StrArray&& other) noexcept;
    StrArray& operator=(const StrArray& other);
    StrArray& operator=(StrArray&& other) noexcept;
    ~StrArray() { drop(); }

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }

    Str get(std::size_t i) const noexcept {
        if (wide_) return block_[i];
        const std::uint8_t c = code_data()[i];
        return c ? block_[c - 1] : Str();
    }
    void set(std::size_t i, Str s);
    Str operator[](std::size_t i) const noexcept { return get(i); }
    Ref operator[](std::size_t i) noexcept { return Ref(this, i); }

    // Keeps the leading entries; added entries are unset.
    void resize(std::size_t n);
    // n entries, each the given text.
    void assign(std::size_t n, Str value);
    // The entries of a narrow array given as codes (0 unset, k palette[k - 1]); every code must name a
    // palette entry, and the palette holds at most kPaletteMax distinct texts. One allocation at most:
    // the array's block when they fit in it, else a new one (from the arena when one is given).
    void assign(std::span<const Str> palette, std::span<const std::uint8_t> codes, StrArrayArena* arena = nullptr);
    void fill(Str value) { assign(size(), value); }
    void clear() noexcept;

    // The index of the first entry at or after from that holds value, or size() when none does. The
    // narrow form looks for the value's one-byte code with a byte search.
    std::size_t find(Str value, std::size_t from = 0) const noexcept;
    // Calls f(i) for every index i below end (and below size()) whose entry holds value, in ascending
    // order. The narrow form compares the one-byte codes eight at a time, so a walk over the few
    // "YES" entries of a long array costs little more than reading its bytes.
    template <class F>
    void for_each_index_of(Str value, std::size_t end, F&& f) const;

    const_iterator begin() const noexcept { return const_iterator(this, 0); }
    const_iterator end() const noexcept { return const_iterator(this, size()); }

    std::vector<Str> to_vector() const { return std::vector<Str>(begin(), end()); }

    friend bool operator==(const StrArray& a, const StrArray& b) noexcept;

    // For codecs: in the narrow form every entry is a code (0 unset, k palette()[k - 1]); in the wide
    // form wide_entries() holds the entries themselves.
    bool is_narrow() const noexcept { return !wide_; }
    std::span<const std::uint8_t> codes() const noexcept {
        return wide_ ? std::span<const std::uint8_t>() : std::span<const std::uint8_t>(code_data(), size_);
    }
    std::span<const Str> palette() const noexcept { return std::span<const Str>(block_, wide_ ? 0 : palette_size_); }
    std::span<const Str> wide_entries() const noexcept { return std::span<const Str>(block_, wide_ ? size_ : 0); }

    // Replaces each text the array keeps by f(text): every palette entry of a narrow array, every entry
    // of a wide one. f must give equal texts for equal texts and keep unset unset (for a reader that
    // interns the texts of a file once it is accepted).
    template <class F>
    void map_texts(F&& f) {
        const std::size_t n = wide_ ? size_ : palette_size_;
        for (std::size_t i = 0; i < n; ++i) block_[i] = f(block_[i]);
    }

    // For decoders filling a narrow array: the code of a set text (added to the palette when new), or 0
    // when the palette is full (then set() the entry, which widens the array); and storing a code.
    std::uint8_t code_of(Str s) { return code_for(s); }
    void set_code(std::size_t i, std::uint8_t code) noexcept { code_data()[i] = code; }

    // Heap bytes owned by the array (for memory reports).
    std::size_t heap_bytes() const noexcept { return block_bytes(palette_cap_, cap_, wide_); }

    static constexpr std::size_t kPaletteMax = 255;

private:
    // One heap block holds everything. Narrow: palette_cap_ Str, then cap_ one-byte codes. Wide: cap_ Str.
    // Entries at and past size_ are not kept.
    static constexpr std::uint8_t kFirstPalette = 4;  // a new narrow block's palette room

    static std::size_t block_bytes(std::size_t palette_cap, std::size_t cap, bool wide) noexcept {
        return wide ? cap * sizeof(Str) : palette_cap * sizeof(Str) + cap;
    }
    static Str* allocate(std::size_t palette_cap, std::size_t cap, bool wide);
    void drop() noexcept {
        if (!borrowed_) ::operator delete(block_);
    }
    // Frees the block (unless borrowed) and takes the given one as the array's own.
    void replace_block(Str* block, std::size_t palette_cap, std::size_t cap, bool wide) noexcept {
        drop();
        block_ = block;
        cap_ = static_cast<std::uint32_t>(cap);
        palette_cap_ = static_cast<std::uint8_t>(palette_cap);
        wide_ = wide;
        borrowed_ = false;
    }
    void copy_from(const StrArray& other);
    static std::uint32_t checked_size(std::size_t n);

    std::uint8_t* code_data() noexcept { return reinterpret_cast<std::uint8_t*>(block_ + palette_cap_); }
    const std::uint8_t* code_data() const noexcept {
        return reinterpret_cast<const std::uint8_t*>(block_ + palette_cap_);
    }
    void forget() noexcept {
        block_ = nullptr;
        size_ = cap_ = 0;
        palette_size_ = palette_cap_ = 0;
        wide_ = false;
        borrowed_ = false;
    }
    // A narrow block with room for the palette and cap entries; the palette and the first keep codes
    // move over.
    void renarrow(std::size_t palette_cap, std::size_t cap, std::size_t keep);
    std::uint8_t code_for(Str s);
    // The code of a text in the palette of a narrow array: 0 for unset, -1 for a text it does not hold.
    int code_in_palette(Str s) const noexcept {
        if (s.is_unset()) return 0;
        for (std::size_t k = 0; k < palette_size_; ++k)
            if (block_[k] == s) return static_cast<int>(k + 1);
        return -1;
    }
    void compact_palette() noexcept;
    void widen();

    Str* block_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t cap_ = 0;
    std::uint8_t palette_size_ = 0;  // narrow form
    std::uint8_t palette_cap_ = 0;   // narrow form
    bool wide_ = false;
    bool borrowed_ = false;  // the block is arena memory
};

template <class F>
void StrArray::for_each_index_of(Str value, std::size_t end, F&& f) const {
    end = std::min<std::size_t>(end, size_);
    if (wide_) {
        for (std::size_t i = 0; i < end; ++i)
            if (block_[i] == value) f(i);
        return;
    }
    const int code = code_in_palette(value);
    if (code < 0) return;
    const std::uint8_t* codes = code_data();
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Eight codes to a word: a byte equal to the code becomes zero under the xor, and a zero byte
        // is the one whose high bit stays clear after adding 0x7F to its low seven bits and or-ing in
        // the byte itself (no carry crosses into the next byte).
        constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
        const std::uint64_t pattern = 0x0101010101010101ULL * static_cast<std::uint64_t>(code);
        for (; i + 8 <= end; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, codes + i, 8);
            const std::uint64_t x = w ^ pattern;
            std::uint64_t hits = ~(((x & kLow7) + kLow7) | x | kLow7);
            for (; hits; hits &= hits - 1) f(i + static_cast<std::size_t>(std::countr_zero(hits) >> 3));
        }
    }
    for (; i < end; ++i)
        if (codes[i] == code) f(i);
}

}  // namespace tabula
