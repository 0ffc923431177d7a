/*
 * Turns a seed into four 64-bit state words, which next() steps forward and range() maps onto a
 * span using the upper half of each raw draw. The process-wide source starts from a fixed seed, so
 * its sequence repeats from run to run unless it is reseeded.
 */
#include "platform/random.h"

namespace tabula {
namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t seed) { this->seed(seed); }

void Random::seed(std::uint64_t seed) {
    for (std::uint64_t& s : s_) s = splitmix64(seed);  // never all zero
}

// xoshiro256**
std::uint64_t Random::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::range(int min, int max) {
    if (min >= max) return min;
    // Lemire's bounded draw with rejection: exactly uniform over the span.
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    std::uint64_t m = (next() >> 32) * span;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // Unsigned wrap makes this 2^32 mod span, the count of low values to redraw so that each
        // result is equally likely: a span of 6 gives 4. The division is skipped when low is at
        // least span.
        const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
        while (low < threshold) {
            m = (next() >> 32) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32));
}

Random& global_random() {
    static Random random(0x7ab01a);
    return random;
}

}  // namespace tabula
