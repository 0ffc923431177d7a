/*
 * Replaces the global operator new and delete family with versions over malloc and free that keep
 * a running count of bytes. Each allocation form goes through take(), directly when it may return
 * null or by way of take_or_throw() when it must throw, and each delete form ends in give(). These
 * and the alloc_stats functions share three atomics: live bytes, peak and limit. A Limit only
 * stores a ceiling, which take() tests before it asks malloc for anything. Both directions count
 * malloc_usable_size, so freeing a block takes off exactly what it added.
 */
#include "alloc_stats.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};
constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);
// One ceiling serves the whole program and ~Limit puts back kNoLimit, so Limits do not nest.
std::atomic<std::size_t> g_limit{kNoLimit};

void* take(std::size_t n, std::size_t align) noexcept {
    const std::size_t limit = g_limit.load(std::memory_order_relaxed);
    // With 1000 bytes live and an extra of 100 the limit is 1100: a request for 100 passes, one
    // for 101 gets null.
    if (limit != kNoLimit && g_live.load(std::memory_order_relaxed) + n > limit) return nullptr;
    // malloc(0) may return null, which take_or_throw() would turn into std::bad_alloc.
    if (n == 0) n = 1;
    // aligned_alloc takes a size that is a multiple of the alignment: 100 bytes at 64 become (100
    // + 63) / 64 * 64 = 128.
    void* p = align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ ? std::malloc(n) : std::aligned_alloc(align, (n + align - 1) / align * align);
    if (!p) return nullptr;
    const std::size_t size = malloc_usable_size(p);
    const std::size_t live = g_live.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t peak = g_peak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once this thread stores its total or
    // another has stored one at least as high.
    while (live > peak && !g_peak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
    return p;
}

void* take_or_throw(std::size_t n, std::size_t align) {
    if (void* p = take(n, align)) return p;
    throw std::bad_alloc();
}

void give(void* p) noexcept {
    if (!p) return;
    // The size has to be read before free, while the block is still valid.
    g_live.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

constexpr std::size_t kPlain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

}  // namespace

namespace alloc_stats {

std::size_t live_bytes() { return g_live.load(); }
std::size_t peak_bytes() { return g_peak.load(); }
void reset_peak() { g_peak.store(g_live.load()); }

Limit::Limit(std::size_t extra) { g_limit.store(g_live.load() + extra); }
Limit::~Limit() { g_limit.store(kNoLimit); }

}  // namespace alloc_stats

void* operator new(std::size_t n) { return take_or_throw(n, kPlain); }
void* operator new[](std::size_t n) { return take_or_throw(n, kPlain); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return take(n, kPlain); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return take(n, kPlain); }
void* operator new(std::size_t n, std::align_val_t a) { return take_or_throw(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return take_or_throw(n, static_cast<std::size_t>(a)); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return take(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return take(n, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { give(p); }
void operator delete[](void* p) noexcept { give(p); }
void operator delete(void* p, std::size_t) noexcept { give(p); }
void operator delete[](void* p, std::size_t) noexcept { give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { give(p); }
void operator delete(void* p, std::align_val_t) noexcept { give(p); }
void operator delete[](void* p, std::align_val_t) noexcept { give(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { give(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { give(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { give(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { give(p); }
