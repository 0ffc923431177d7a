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

std::size_t hash_text(std::string_view s) { return static_cast<std::size_t>(fnv1a64(s)); }

// Open-addressing set of interned entries; entries are carved out of large blocks that are never freed.
class InternTable {
public:
    const Str::Entry* intern(std::string_view text) {
        const std::size_t h = hash_text(text);
        std::lock_guard<std::mutex> lock(mutex_);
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

    std::size_t count() {
        std::lock_guard<std::mutex> lock(mutex_);
        return count_;
    }

private:
    void grow() {
        std::vector<const Str::Entry*> old(slots_.empty() ? 1024 : slots_.size() * 2, nullptr);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Str::Entry* e : old) {
            if (!e) continue;
            std::size_t i = e->hash & mask;
            while (slots_[i]) i = (i + 1) & mask;
            slots_[i] = e;
        }
    }

    const Str::Entry* make(std::string_view text, std::size_t h) {
        const std::size_t need = (offsetof(Str::Entry, data) + text.size() + 1 + alignof(Str::Entry) - 1) &
                                 ~(alignof(Str::Entry) - 1);
        char* mem;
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
    std::mutex mutex_;
    std::vector<const Str::Entry*> slots_;
    std::size_t count_ = 0;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::vector<std::unique_ptr<char[]>> big_;
    std::size_t used_ = 0;
};

InternTable& table() {
    // Deliberately leaked: Str constants of other translation units may outlive any static object.
    static InternTable* t = new InternTable();
    return *t;
}

}  // namespace

Str::Str(std::string_view text) : entry_(table().intern(text)) {}

std::size_t str_interned_count() { return table().count(); }

std::ostream& operator<<(std::ostream& os, Str s) {
    if (s.is_unset()) return os << "<unset>";
    return os << '"' << s.view() << '"';
}

}  // namespace tabula
