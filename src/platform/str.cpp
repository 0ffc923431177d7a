/*
 * Interns texts: equal texts are stored once, and a Str is a pointer to that copy. The
 * process-wide InternTable serves the public Str constructors; StrPool::get asks it first and puts
 * unknown texts into the pool's own table, from which StrPool::keep brings single ones over by
 * interning them. Both tables probe linearly over a power-of-two number of slots and never remove
 * an entry, so a search can stop at the first empty slot.
 */
#include "platform/str.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <ostream>
#include <vector>

#include "platform/hash.h"

namespace tabula {
namespace {

// Both tables share this hash, so StrPool::get works it out once and probes each with it.
std::size_t hash_text(std::string_view s) { return static_cast<std::size_t>(fnv1a64(s)); }

// Open-addressing set of interned entries; entries are carved out of large blocks that are never freed.
class InternTable {
public:
    const Str::Entry* intern(std::string_view text) {
        const std::size_t h = hash_text(text);
        std::lock_guard<std::mutex> lock(mutex_);
        // Growing past three quarters keeps an empty slot for the loop below to end on: with 1024
        // slots, the 769th text makes 3076 > 3072 and doubles them.
        if ((count_ + 1) * 4 > slots_.size() * 3) grow();
        std::size_t mask = slots_.size() - 1;
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            const Str::Entry* e = slots_[i];
            if (!e) {
                e = make(text, h);
                slots_[i] = e;
                ++count_;
                return e;
            }
            if (e->hash == h && e->size == text.size() && std::memcmp(e->data, text.data(), text.size()) == 0)
                return e;
        }
    }

    // The entry of an interned text, or null when the text was never interned.
    const Str::Entry* find(std::string_view text, std::size_t h) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Without slots the mask would wrap round to all ones and index an empty vector.
        if (slots_.empty()) return nullptr;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            const Str::Entry* e = slots_[i];
            if (!e) return nullptr;
            if (e->hash == h && e->size == text.size() && std::memcmp(e->data, text.data(), text.size()) == 0)
                return e;
        }
    }

    std::size_t count() {
        std::lock_guard<std::mutex> lock(mutex_);
        return count_;
    }

private:
    void grow() {
        std::vector<const Str::Entry*> old(slots_.empty() ? 1024 : slots_.size() * 2, nullptr);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        // The entries are distinct and carry their hash, so none is compared or hashed again, and
        // none moves, which keeps existing Str pointers valid.
        for (const Str::Entry* e : old) {
            if (!e) continue;
            std::size_t i = e->hash & mask;
            while (slots_[i]) i = (i + 1) & mask;
            slots_[i] = e;
        }
    }

    const Str::Entry* make(std::string_view text, std::size_t h) {
        // Rounded up so that the next entry in the block starts aligned: with 8-byte sizes, "YES"
        // needs 16 + 3 + 1 = 20 bytes and takes 24.
        const std::size_t need = (offsetof(Str::Entry, data) + text.size() + 1 + alignof(Str::Entry) - 1) &
                                 ~(alignof(Str::Entry) - 1);
        char* mem;
        // Larger entries than 16 KB get their own allocation, so starting a new block never wastes
        // more than that at the end of the old one.
        if (need > kBlock / 4) {
            big_.push_back(std::make_unique<char[]>(need));
            mem = big_.back().get();
        } else {
            if (blocks_.empty() || used_ + need > kBlock) {
                blocks_.push_back(std::make_unique<char[]>(kBlock));
                used_ = 0;
            }
            mem = blocks_.back().get() + used_;
            used_ += need;
        }
        auto* e = reinterpret_cast<Str::Entry*>(mem);
        e->size = text.size();
        e->hash = h;
        if (!text.empty()) std::memcpy(e->data, text.data(), text.size());
        e->data[text.size()] = '\0';
        return e;
    }

    static constexpr std::size_t kBlock = 64 * 1024;
    // Held by intern while it calls grow and make, which do not lock.
    std::mutex mutex_;
    std::vector<const Str::Entry*> slots_;
    std::size_t count_ = 0;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::vector<std::unique_ptr<char[]>> big_;
    std::size_t used_ = 0;
};

// Made on first use, so constants such as kYES can intern during static initialisation.
InternTable& table() {
    // Deliberately leaked: Str constants of other translation units may outlive any static object.
    static InternTable* t = new InternTable();
    return *t;
}

}  // namespace

Str::Str(std::string_view text) : entry_(table().intern(text)) {}

// --- pool -----------------------------------------------------------------------------------------

// A pool text: the entry its Str points at, after the interned entry it was kept as (null until then).
struct StrPool::Item {
    const Str::Entry* kept;
    // Last in the struct, because its text runs on past the end.
    Str::Entry entry;
};

StrPool::~StrPool() {
    for (Item* it : slots_) ::operator delete(it);
}

void StrPool::grow() {
    std::vector<Item*> old(slots_.empty() ? 64 : slots_.size() * 2, nullptr);
    // Counted before the swap, while old still has the new size.
    bytes_ += (old.size() - slots_.size()) * sizeof(Item*);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (Item* it : old) {
        if (!it) continue;
        std::size_t i = it->entry.hash & mask;
        while (slots_[i]) i = (i + 1) & mask;
        slots_[i] = it;
    }
}

StrPool::Item* StrPool::find(const Str::Entry& e) const noexcept {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    // Compared by address, not by text: an interned entry with the same text is not the pool's.
    for (std::size_t i = e.hash & mask; slots_[i]; i = (i + 1) & mask)
        if (&slots_[i]->entry == &e) return slots_[i];
    return nullptr;
}

Str StrPool::get(std::string_view text) {
    const std::size_t h = hash_text(text);
    if (const Str::Entry* interned = table().find(text, h)) return Str(interned);
    if ((count_ + 1) * 2 > slots_.size()) grow();
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = h & mask;
    for (; slots_[i]; i = (i + 1) & mask) {
        const Str::Entry& e = slots_[i]->entry;
        if (e.hash == h && e.size == text.size() && std::memcmp(e.data, text.data(), text.size()) == 0) return Str(&e);
    }
    const std::size_t bytes = offsetof(Item, entry) + offsetof(Str::Entry, data) + text.size() + 1;
    auto* it = static_cast<Item*>(::operator new(bytes));
    it->kept = nullptr;
    it->entry.size = text.size();
    it->entry.hash = h;
    if (!text.empty()) std::memcpy(it->entry.data, text.data(), text.size());
    it->entry.data[text.size()] = '\0';
    slots_[i] = it;
    ++count_;
    bytes_ += bytes;
    return Str(&it->entry);
}

Str StrPool::keep(Str s) {
    if (s.is_unset() || count_ == 0) return s;
    Item* it = find(*s.entry_);
    if (!it) return s;
    // Interned once; later calls for the same item return the remembered entry without taking the
    // table's lock.
    if (!it->kept) it->kept = table().intern(s.view());
    return Str(it->kept);
}

std::size_t str_interned_count() { return table().count(); }

std::ostream& operator<<(std::ostream& os, Str s) {
    if (s.is_unset()) return os << "<unset>";
    return os << '"' << s.view() << '"';
}

}  // namespace tabula
