// The test program's own count of the memory allocated through operator new (alloc_stats.cpp replaces
// the global allocation functions): bytes in use, the highest use since a reset, and a limit that
// makes allocations fail as they would when memory runs out. It counts the same way in every build,
// the sanitizer build included, where an address-space limit cannot be set.
#pragma once

#include <cstddef>

namespace alloc_stats {

// Bytes allocated through operator new and not yet freed (at the allocator's own sizes).
std::size_t live_bytes();
// The highest live_bytes() since the last reset_peak().
std::size_t peak_bytes();
void reset_peak();

// While it lives, an allocation that would bring live_bytes() over what it was at the limit's making
// plus `extra` fails: operator new throws std::bad_alloc, the nothrow forms give null.
class Limit {
public:
    explicit Limit(std::size_t extra);
    ~Limit();
    Limit(const Limit&) = delete;
    Limit& operator=(const Limit&) = delete;
};

}  // namespace alloc_stats
