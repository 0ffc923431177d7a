// Random whole numbers in a half-open range [min, max), seedable and reproducible: the same seed gives
// the same sequence on every platform and standard library (our own generator and bounded draw, not
// std::uniform_int_distribution, whose results differ between libraries).
#pragma once

#include <cstdint>

namespace tabula {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed);
    void seed(std::uint64_t seed);

    // A whole number r with min <= r < max, every value equally likely. When min >= max the result
    // is min and nothing is drawn.
    int range(int min, int max);
    // The next raw 64 bits.
    std::uint64_t next();

private:
    std::uint64_t s_[4];
};

// The process-wide source that the game's draws use (main thread only).
Random& global_random();
inline int random_range(int min, int max) { return global_random().range(min, max); }

}  // namespace tabula
