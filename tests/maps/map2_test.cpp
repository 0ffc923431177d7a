// Checks of the authored data of map 2 (the ancient world, 180 regions).
#include "maps/map_checks.h"
#include "maps/map_file.h"

#include <gtest/gtest.h>

#include <string>

using namespace mapcheck;

namespace {

const std::string kData = std::string(TABULA_SOURCE_DIR) + "/data";
constexpr int kRegions = 180;
constexpr int kCountries = 278;

const MapFile& map2() {
    static const MapFile m = readMap(kData + "/maps/map2.json");
    return m;
}

}  // namespace

TEST(Map2, HeaderBoundsAndCounts) {
    const auto& m = map2();
    EXPECT_EQ(m.map, 2);
    EXPECT_EQ(m.regionsForWin, 90);  // half of the 180 regions
    ASSERT_EQ(static_cast<int>(m.regions.size()), kRegions);
    EXPECT_GE(m.seas.size(), 20u);
    // About 4 x 3 world units: the widest camera (size 1.0, 2 units high) shows most of the map.
    const double w = m.bounds[2] - m.bounds[0], h = m.bounds[3] - m.bounds[1];
    EXPECT_GT(w, 3.6); EXPECT_LT(w, 4.6);
    EXPECT_GT(h, 2.6); EXPECT_LT(h, 3.4);
    EXPECT_FALSE(m.land.empty());
    expectWithinBounds(m);
}

TEST(Map2, OutlinesTrianglesAndAnchors) { expectOutlinesTrianglesAndAnchors(map2(), 500); }

TEST(Map2, NoTwoRegionsOverlap) { expectNoTwoRegionsOverlap(map2()); }

TEST(Map2, LandNeighboursAreSymmetricAndFollowBorders) { expectLandNeighboursFollowBorders(map2(), 0.03, 0.2); }

TEST(Map2, CoastalRegionsAreExactlyThoseWithASea) { expectCoastalRegionsHaveSeas(map2(), false); }

TEST(Map2, EveryRegionAndSeaIsReachableByLandAndSea) { expectAllReachable(map2()); }

TEST(Map2, NativeOwnersAreCountriesOfTheRoster) { expectNativeOwnersInRoster(map2(), kCountries); }
