/*
 * Checks Random, a seeded generator whose range(min, max) draws from min up to but not including
 * max. The seeds are fixed, so each run sees the same draws and the statistical bounds do not fail
 * now and then by chance.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using tabula::Random;

namespace {

TEST(Random, AnEmptyOrReversedRangeGivesMinAndDrawsNothing) {
    struct Case {
        int min, max;
    } cases[] = {{5, 5}, {7, 3}, {0, 0}, {-2, -9}, {INT_MAX, INT_MIN}};
    for (const Case& c : cases) {
        // The second generator is a witness: had range drawn a number, r would be one step ahead
        // and next() would differ.
        Random r(1), same(1);
        EXPECT_EQ(r.range(c.min, c.max), c.min);
        EXPECT_EQ(r.next(), same.next()) << "the refused draw used up a number";
    }
}

TEST(Random, DrawsStayInsideTheHalfOpenRangeAndReachEveryValue) {
    struct Case {
        int min, max;
    } cases[] = {{0, 100}, {0, 101}, {1, 2}, {-3, 3}, {0, 2}};
    Random r(42);
    for (const Case& c : cases) {
        // One counter per value: -3..3 gives six, with -3 at index 0, each expected near 3333.
        std::vector<int> seen(static_cast<std::size_t>(c.max - c.min), 0);
        for (int i = 0; i < 20000; ++i) {
            const int v = r.range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            ++seen[static_cast<std::size_t>(v - c.min)];
        }
        for (std::size_t k = 0; k < seen.size(); ++k) {
            // Uniform: each of n values near 20000 / n times (a loose bound: 25 %).
            const double expected = 20000.0 / static_cast<double>(seen.size());
            EXPECT_NEAR(seen[k], expected, expected * 0.25) << c.min << ".." << c.max << " value " << k;
        }
    }
}

TEST(Random, TheExtremesOfIntWork) {
    Random r(7);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // This range is 4294967295 wide, more than an int can hold.
        const int v = r.range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
        EXPECT_EQ(r.range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
        EXPECT_EQ(r.range(INT_MIN, INT_MIN + 1), INT_MIN);
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random a(2024), b(2024), c(2025);
    int differ = 0;
    for (int i = 0; i < 100; ++i) {
        const int x = a.range(0, 1000);
        EXPECT_EQ(x, b.range(0, 1000));
        // Two unrelated draws out of 1000 values rarely agree, so more than 90 differences leave
        // ample room.
        differ += x != c.range(0, 1000);
    }
    EXPECT_GT(differ, 90);
    a.seed(5);
    b.seed(5);
    EXPECT_EQ(a.next(), b.next());
}

}  // namespace
