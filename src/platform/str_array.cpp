/*
 * Stores an array of texts in one block: a palette of texts, then one byte per entry, where code 0
 * is unset and code k means palette slot k - 1. When more than 255 texts are in use, widen changes
 * the block to one Str per entry; clear and assign go back to the narrow form. set finds or adds
 * the palette slot through code_for, which may move the block, so pointers into it do not last
 * across a set. Blocks come from the heap, or from a StrArrayArena that must outlive the arrays
 * borrowing from it.
 */
#include "platform/str_array.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <type_traits>

namespace tabula {

static_assert(std::is_trivially_copyable_v<Str> && std::is_trivially_destructible_v<Str>,
              "StrArray copies its texts bytewise");
static_assert(alignof(Str) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

// --- arena ----------------------------------------------------------------------------------------

struct StrArrayArena::Chunk {
    Chunk* next;
    std::size_t size;
};

StrArrayArena::~StrArrayArena() {
    while (chunks_) {
        Chunk* c = chunks_;
        chunks_ = c->next;
        ::operator delete(c);
    }
}

void* StrArrayArena::take(std::size_t bytes) {
    // Rounding each request keeps next_ aligned for the one after: with 8-byte pointers, 13 bytes
    // take 16.
    bytes = (bytes + alignof(Str) - 1) & ~(alignof(Str) - 1);
    if (bytes > left_) {
        // Chunks double up to 1 MB, so a batch of a few arrays takes one small chunk and a large batch
        // a few dozen.
        const std::size_t body = std::max(bytes, next_chunk_);
        // A request larger than the planned chunk gets a chunk of its own size; what was left in
        // the previous chunk is not used again.
        next_chunk_ = std::min<std::size_t>(next_chunk_ * 2, 1u << 20);
        auto* c = static_cast<Chunk*>(::operator new(sizeof(Chunk) + body));
        c->next = chunks_;
        c->size = body;
        chunks_ = c;
        next_ = reinterpret_cast<unsigned char*>(c + 1);
        left_ = body;
    }
    void* p = next_;
    next_ += bytes;
    left_ -= bytes;
    return p;
}

// --- array ----------------------------------------------------------------------------------------

Str* StrArray::allocate(std::size_t palette_cap, std::size_t cap, bool wide) {
    const std::size_t bytes = block_bytes(palette_cap, cap, wide);
    return bytes ? static_cast<Str*>(::operator new(bytes)) : nullptr;
}

std::uint32_t StrArray::checked_size(std::size_t n) {
    if (n > 0xFFFFFFFFu) throw std::length_error("a text array of more than 2^32 entries");
    return static_cast<std::uint32_t>(n);
}

StrArray::StrArray(std::size_t n) : size_(checked_size(n)), cap_(size_) {
    if (n == 0) return;
    palette_cap_ = kFirstPalette;
    block_ = allocate(palette_cap_, cap_, false);
    std::memset(code_data(), 0, n);
}

StrArray::StrArray(std::initializer_list<Str> values) : StrArray(values.size()) {
    std::size_t i = 0;
    for (Str s : values) set(i++, s);
}

// The copy always lands on the heap, so it does not depend on an arena, and it is complete before
// replace_block installs it, so a failed allocation changes nothing. Spare palette room is
// dropped, which moves the codes: with 2 texts in room for 4, they start after slot 2 instead of
// 4.
void StrArray::copy_from(const StrArray& other) {
    // Exactly the room the entries take.
    Str* block = allocate(other.wide_ ? 0 : other.palette_size_, other.size_, other.wide_);
    if (other.wide_) {
        if (other.size_) std::memcpy(block, other.block_, other.size_ * sizeof(Str));
    } else {
        if (other.palette_size_) std::memcpy(block, other.block_, other.palette_size_ * sizeof(Str));
        if (other.size_)
            std::memcpy(reinterpret_cast<std::uint8_t*>(block + other.palette_size_), other.code_data(), other.size_);
    }
    replace_block(block, other.wide_ ? 0 : other.palette_size_, other.size_, other.wide_);
    size_ = other.size_;
    palette_size_ = other.wide_ ? 0 : other.palette_size_;
}

StrArray::StrArray(const StrArray& other) { copy_from(other); }

StrArray::StrArray(StrArray&& other) noexcept {
    // The block belongs to an arena that may go before this array does, so it is copied, not taken
    // over.
    if (other.borrowed_) {
        copy_from(other);
        return;
    }
    block_ = other.block_;
    size_ = other.size_;
    cap_ = other.cap_;
    palette_size_ = other.palette_size_;
    palette_cap_ = other.palette_cap_;
    wide_ = other.wide_;
    other.forget();
}

StrArray& StrArray::operator=(const StrArray& other) {
    if (this != &other) copy_from(other);
    return *this;
}

StrArray& StrArray::operator=(StrArray&& other) noexcept {
    if (this == &other) return *this;
    if (other.borrowed_) {
        copy_from(other);
        return *this;
    }
    replace_block(other.block_, other.palette_cap_, other.cap_, other.wide_);
    size_ = other.size_;
    palette_size_ = other.palette_size_;
    other.forget();
    return *this;
}

// Moves a narrow array to a block with other room; the codes start right after the palette's room,
// so the two parts are copied separately. Codes past keep are left unwritten for resize to clear.
void StrArray::renarrow(std::size_t palette_cap, std::size_t cap, std::size_t keep) {
    Str* block = allocate(palette_cap, cap, false);
    if (palette_size_) std::memcpy(block, block_, palette_size_ * sizeof(Str));
    if (keep) std::memcpy(reinterpret_cast<std::uint8_t*>(block + palette_cap), code_data(), keep);
    replace_block(block, palette_cap, cap, false);
}

// Gives the code of s, adding it to the palette when new, or 0 when 255 other texts are in use. s
// must be set, as an unset text has code 0 already.
std::uint8_t StrArray::code_for(Str s) {
    // Palettes hold a few texts; the newest is the likeliest next one.
    for (std::size_t k = palette_size_; k-- > 0;)
        if (block_[k] == s) return static_cast<std::uint8_t>(k + 1);
    if (palette_size_ == kPaletteMax) {
        compact_palette();
        if (palette_size_ == kPaletteMax) return 0;  // full of texts in use: the caller widens
    }
    // The room doubles up to the limit, so 200 slots become 255, and a palette without room starts
    // at kFirstPalette.
    if (palette_size_ == palette_cap_)
        renarrow(std::min<std::size_t>(kPaletteMax, std::max<std::size_t>(kFirstPalette, 2 * palette_cap_)), cap_, size_);
    block_[palette_size_++] = s;
    return palette_size_;
}

void StrArray::set(std::size_t i, Str s) {
    if (wide_) {
        block_[i] = s;
        return;
    }
    if (s.is_unset()) {
        code_data()[i] = 0;
        return;
    }
    const std::uint8_t c = code_for(s);
    if (c == 0) {
        widen();
        block_[i] = s;
        return;
    }
    // code_data() is asked for only now because code_for may have moved the block.
    code_data()[i] = c;
}

std::size_t StrArray::find(Str value, std::size_t from) const noexcept {
    if (from >= size_) return size_;
    if (wide_) {
        for (std::size_t i = from; i < size_; ++i)
            if (block_[i] == value) return i;
        return size_;
    }
    const int code = code_in_palette(value);
    if (code < 0) return size_;
    const std::uint8_t* codes = code_data();
    const void* hit = std::memchr(codes + from, code, size_ - from);
    return hit ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - codes) : size_;
}

// Drops palette texts that no entry uses and renumbers the codes. With texts A, B, C and B unused,
// C moves to slot 1 and its code changes from 3 to 2; code 0 maps to itself, so unset entries stay
// unset.
void StrArray::compact_palette() noexcept {
    std::uint8_t remap[256] = {};
    bool used[256] = {};
    std::uint8_t* codes = code_data();
    for (std::size_t i = 0; i < size_; ++i) used[codes[i]] = true;
    std::uint8_t kept = 0;
    for (std::size_t k = 0; k < palette_size_; ++k) {
        if (!used[k + 1]) continue;
        block_[kept++] = block_[k];
        remap[k + 1] = kept;
    }
    for (std::size_t i = 0; i < size_; ++i) codes[i] = remap[codes[i]];
    palette_size_ = kept;
}

void StrArray::widen() {
    Str* entries = allocate(0, size_, true);
    const std::uint8_t* codes = code_data();
    for (std::size_t i = 0; i < size_; ++i) entries[i] = codes[i] ? block_[codes[i] - 1] : Str();
    replace_block(entries, 0, size_, true);
    palette_size_ = 0;
}

void StrArray::resize(std::size_t n) {
    const std::uint32_t size = checked_size(n);
    if (wide_) {
        if (size > cap_) {
            Str* entries = allocate(0, size, true);
            if (size_) std::memcpy(entries, block_, size_ * sizeof(Str));
            replace_block(entries, 0, size, true);
        }
        for (std::size_t i = size_; i < size; ++i) block_[i] = Str();
    } else {
        if (size > cap_) renarrow(block_ ? palette_cap_ : kFirstPalette, size, size_);
        // Bytes past the old size may hold codes from before a shrink, so the new entries are
        // cleared even within the old room.
        if (size > size_) std::memset(code_data() + size_, 0, size - size_);
    }
    size_ = size;
}

void StrArray::assign(std::size_t n, Str value) {
    const std::uint32_t size = checked_size(n);
    const std::size_t palette = value.is_set() ? 1 : 0;
    if (wide_ || size > cap_ || palette > palette_cap_ || !block_) {
        // Emptied first, so a failed allocation leaves a valid empty array.
        replace_block(nullptr, 0, 0, false);
        palette_size_ = 0;
        size_ = 0;
        if (size == 0) return;
        replace_block(allocate(kFirstPalette, size, false), kFirstPalette, size, false);
    }
    palette_size_ = static_cast<std::uint8_t>(palette);
    if (palette) block_[0] = value;
    if (size) std::memset(code_data(), static_cast<int>(palette), size);
    size_ = size;
}

// The caller must see to it that no code exceeds palette.size() and that neither span overlaps
// this array's own block, which is overwritten.
void StrArray::assign(std::span<const Str> palette, std::span<const std::uint8_t> codes, StrArrayArena* arena) {
    const std::uint32_t size = checked_size(codes.size());
    if (palette.size() > kPaletteMax) throw std::length_error("a text palette of more than 255 entries");
    if (wide_ || size > cap_ || palette.size() > palette_cap_ || !block_) {
        const std::size_t bytes = block_bytes(palette.size(), size, false);
        Str* block = nullptr;
        if (bytes) block = arena ? static_cast<Str*>(arena->take(bytes)) : allocate(palette.size(), size, false);
        replace_block(block, palette.size(), size, false);
        borrowed_ = block && arena;
    }
    palette_size_ = static_cast<std::uint8_t>(palette.size());
    if (!palette.empty()) std::memcpy(block_, palette.data(), palette.size() * sizeof(Str));
    if (size) std::memcpy(code_data(), codes.data(), size);
    size_ = size;
}

void StrArray::clear() noexcept {
    if (wide_) {
        // A wide block has no place for a palette, so it is let go; a narrow one stays for reuse.
        replace_block(nullptr, 0, 0, false);
        palette_size_ = 0;
    }
    size_ = 0;
    palette_size_ = 0;
}

bool operator==(const StrArray& a, const StrArray& b) noexcept {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    // Compared text by text, because equal arrays can differ in their codes: palette A, B with
    // codes 1, 2 equals palette B, A with codes 2, 1.
    for (std::size_t i = 0; i < n; ++i)
        if (a.get(i) != b.get(i)) return false;
    return true;
}

}  // namespace tabula
