// The colour distance the colour checks rely on, against published reference values.
#include "colour_distance.h"

#include <gtest/gtest.h>

using countries_test::ciede2000;
using countries_test::Lab;

TEST(ColourDistance, SrgbToLabMatchesTheReferenceWhitePointAndRed) {
    // White comes out with a and b near 0 only if the matrix rows and the white point scaling
    // agree; red then tests unequal channels.
    const Lab white = countries_test::to_lab(tabula::Rgb8{255, 255, 255});
    EXPECT_NEAR(white.L, 100.0, 0.01);
    EXPECT_NEAR(white.a, 0.0, 0.01);
    EXPECT_NEAR(white.b, 0.0, 0.01);
    const Lab red = countries_test::to_lab(tabula::Rgb8{255, 0, 0});
    EXPECT_NEAR(red.L, 53.24, 0.01);
    EXPECT_NEAR(red.a, 80.09, 0.01);
    EXPECT_NEAR(red.b, 67.20, 0.01);
}

TEST(ColourDistance, Ciede2000MatchesTheTestDataOfSharmaWuAndDalal) {
    struct Case {
        Lab x, y;
        double want;
    };
    // Some pairs lie just on either side of a hue difference of 180 degrees: moving b from 0.0009
    // to 0.0011 turns 7.1792 into 7.2195, so a wrong wrap-around in the mean hue shows here.
    const Case cases[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 3.1571, -77.2803}, {50.0, 0.0, -82.7485}, 2.8615},
        {{50.0, 2.8361, -74.0200}, {50.0, 0.0, -82.7485}, 3.4412},
        {{50.0, -1.3802, -84.2814}, {50.0, 0.0, -82.7485}, 1.0000},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, 2.49, -0.001}, {50.0, -2.49, 0.0009}, 7.1792},
        {{50.0, 2.49, -0.001}, {50.0, -2.49, 0.0011}, 7.2195},
        {{50.0, -0.001, 2.49}, {50.0, 0.0009, -2.49}, 4.8045},
        {{50.0, -0.001, 2.49}, {50.0, 0.0011, -2.49}, 4.7461},
        {{50.0, 2.5, 0.0}, {50.0, 0.0, -2.5}, 4.3065},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{50.0, 2.5, 0.0}, {61.0, -5.0, 29.0}, 22.8977},
        {{50.0, 2.5, 0.0}, {56.0, -27.0, -3.0}, 31.9030},
        {{50.0, 2.5, 0.0}, {58.0, 24.0, 15.0}, 19.4535},
        {{50.0, 2.5, 0.0}, {50.0, 3.1736, 0.5854}, 1.0000},
    };
    for (const Case& c : cases) {
        // The tolerance matches the four decimals of the expected values.
        EXPECT_NEAR(ciede2000(c.x, c.y), c.want, 1e-4) << c.x.L << " " << c.x.a << " " << c.x.b;
        // Swapping the colours flips the signs of the differences, which must not change the
        // distance.
        EXPECT_NEAR(ciede2000(c.y, c.x), c.want, 1e-4) << "symmetric";
    }
    // Exact comparison works because equal inputs make every difference term 0.
    EXPECT_EQ(ciede2000(Lab{40, 10, 10}, Lab{40, 10, 10}), 0.0);
}
