// Checks of the authored data of map 0 (Europe, 238 regions) and its seven built-in scenarios.
#include "maps/map_checks.h"
#include "maps/map_file.h"

#include <gtest/gtest.h>

#include <string>

using namespace mapcheck;

namespace {

const std::string kData = std::string(TABULA_SOURCE_DIR) + "/data";
constexpr int kRegions = 238;
constexpr int kCountries = 278;

const MapFile& map0() {
    static const MapFile m = readMap(kData + "/maps/map0.json");
    return m;
}

}  // namespace

TEST(Map0, HeaderBoundsAndCounts) {
    const auto& m = map0();
    EXPECT_EQ(m.map, 0);
    EXPECT_EQ(m.regionsForWin, 119);
    ASSERT_EQ(static_cast<int>(m.regions.size()), kRegions);
    EXPECT_GE(m.seas.size(), 20u);
    // About 4 x 3 world units: the widest camera (size 1.0, 2 units high) shows most of the map.
    const double w = m.bounds[2] - m.bounds[0], h = m.bounds[3] - m.bounds[1];
    EXPECT_GT(w, 3.6); EXPECT_LT(w, 4.6);
    EXPECT_GT(h, 2.6); EXPECT_LT(h, 3.4);
    EXPECT_FALSE(m.land.empty());
    expectWithinBounds(m);
}

TEST(Map0, OutlinesTrianglesAndAnchors) { expectOutlinesTrianglesAndAnchors(map0(), 500); }

TEST(Map0, NoTwoRegionsOverlap) { expectNoTwoRegionsOverlap(map0()); }

TEST(Map0, LandNeighboursAreSymmetricAndFollowBorders) { expectLandNeighboursFollowBorders(map0(), 0.03, 0.2); }

TEST(Map0, CoastalRegionsAreExactlyThoseWithASea) { expectCoastalRegionsHaveSeas(map0(), false); }

TEST(Map0, EveryRegionAndSeaIsReachableByLandAndSea) { expectAllReachable(map0()); }

TEST(Map0, NativeOwnersAreCountriesOfTheRoster) { expectNativeOwnersInRoster(map0(), kCountries); }
