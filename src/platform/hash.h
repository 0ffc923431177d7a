// FNV-1a, 64 bit: a small, fast hash of bytes, stable across runs and machines (it may be stored).
#pragma once

#include <cstdint>
#include <string_view>

namespace tabula {

inline std::uint64_t fnv1a64(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace tabula
