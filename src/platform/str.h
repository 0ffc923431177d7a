// Str: the text type of game records and hub fields.
//
// A record text is either unset (never written) or a UTF-8 string, and the game tells the two apart:
// an unset text equals neither "YES", "NO", "Null" nor "". Texts are interned: a Str is one pointer to
// an immutable entry of a process-wide table, so copying is a pointer copy and comparing two Str is a
// pointer compare. Interned entries live for the whole process; the set of distinct texts a game uses
// is small (keywords, keys, country and scenario names), while a game holds millions of references.
// Texts read from outside before it is known whether they are kept go through a StrPool instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace tabula {

class Str {
public:
    // Unset.
    constexpr Str() noexcept = default;
    // Set to the given text (which may be "").
    Str(std::string_view text);  // NOLINT(google-explicit-constructor): texts are assigned from literals
    Str(const char* text) : Str(std::string_view(text)) {}  // NOLINT
    Str(const std::string& text) : Str(std::string_view(text)) {}  // NOLINT

    bool is_set() const noexcept { return entry_ != nullptr; }
    bool is_unset() const noexcept { return entry_ == nullptr; }
    // The text; unset reads as "".
    std::string_view view() const noexcept {
        return entry_ ? std::string_view(entry_->data, entry_->size) : std::string_view();
    }
    const char* c_str() const noexcept { return entry_ ? entry_->data : ""; }
    std::string str() const { return std::string(view()); }
    std::size_t size() const noexcept { return entry_ ? entry_->size : 0; }
    bool empty() const noexcept { return size() == 0; }
    // Identity of the interned entry (null for unset): equal texts have equal ids.
    const void* id() const noexcept { return entry_; }

    friend bool operator==(Str a, Str b) noexcept { return a.entry_ == b.entry_; }
    // Comparing with plain text: an unset Str equals no text at all, not even "".
    friend bool operator==(Str a, std::string_view b) noexcept { return a.entry_ && a.view() == b; }
    friend bool operator==(Str a, const char* b) noexcept { return a == std::string_view(b); }

    struct Entry {
        std::size_t size;
        std::size_t hash;
        char data[1];  // size bytes and a terminating NUL
    };

private:
    friend class StrPool;
    explicit Str(const Entry* entry) noexcept : entry_(entry) {}
    const Entry* entry_ = nullptr;
};

// Texts read from outside (a save file) before it is known whether they are kept. A text the process
// has interned already is given as that interned Str; any other is a Str of the pool's own, equal (by
// pointer) to every other Str the pool gives for that text and to no interned one. keep() interns a
// pool text; what is not kept goes with the pool. Main thread only (the interned table stays shared).
class StrPool {
public:
    StrPool() = default;
    ~StrPool();
    StrPool(const StrPool&) = delete;
    StrPool& operator=(const StrPool&) = delete;

    Str get(std::string_view text);
    // Whether the pool holds no text of its own (every text it gave was interned already).
    bool empty() const noexcept { return count_ == 0; }
    // Heap bytes the pool's texts take.
    std::size_t bytes() const noexcept { return bytes_; }
    // s interned: s itself unless it is a text of this pool (whose interned Str is then kept for it).
    Str keep(Str s);

private:
    struct Item;
    Item* find(const Str::Entry& e) const noexcept;  // the item whose entry e is, if any
    void grow();
    std::vector<Item*> slots_;  // the pool's texts, open addressing by hash
    std::size_t count_ = 0;
    std::size_t bytes_ = 0;
};

// The keywords that the rules compare most.
inline const Str kYES{"YES"};
inline const Str kNO{"NO"};
inline const Str kNull{"Null"};

// Number of distinct texts interned so far (for tests and memory reports).
std::size_t str_interned_count();

std::ostream& operator<<(std::ostream& os, Str s);

}  // namespace tabula

template <>
struct std::hash<tabula::Str> {
    std::size_t operator()(tabula::Str s) const noexcept { return std::hash<const void*>()(s.id()); }
};
