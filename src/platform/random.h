// Random whole numbers in a half-open range [min, max), seedable and reproducible: the same seed gives
// the same sequence on every platform and standard library (our own generator and bounded draw, not
// std::uniform_int_distribution, whose results differ between libraries).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tabula {

// Where the game's draws come from: the scene asks one source, so that a test can put a scripted one
// in its place.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number r with min <= r < max. When min >= max the result is min.
    virtual int range(int min, int max) = 0;
};

class Random : public RandomSource {
public:
    explicit Random(std::uint64_t seed = 0x5eed);
    void seed(std::uint64_t seed);

    // A whole number r with min <= r < max, every value equally likely. When min >= max the result
    // is min and nothing is drawn.
    int range(int min, int max) override;
    // The next raw 64 bits.
    std::uint64_t next();

private:
    std::uint64_t s_[4];
};

// A source that gives back the numbers it was handed, in order, and notes every draw asked of it
// (its bounds), for tests. A number outside the asked range is given back as it is, so a test sees
// what the code does with it; with nothing left it gives min.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> values) : values_(values) {}
    void push(int value) { values_.push_back(value); }
    int range(int min, int max) override {
        draws.emplace_back(min, max);
        if (values_.empty()) return min;
        const int v = values_.front();
        values_.pop_front();
        return v;
    }
    std::size_t left() const { return values_.size(); }

    std::vector<std::pair<int, int>> draws;  // the bounds of every draw, in order

private:
    std::deque<int> values_;
};

// The process-wide source that the game's draws use (main thread only).
Random& global_random();
inline int random_range(int min, int max) { return global_random().range(min, max); }

}  // namespace tabula
