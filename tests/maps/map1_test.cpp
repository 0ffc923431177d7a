// Checks of the authored data of map 1 (the Americas, 162 regions).
#include "maps/map_checks.h"
#include "maps/map_file.h"

#include <gtest/gtest.h>

#include <string>

using namespace mapcheck;

namespace {

const std::string kData = std::string(TABULA_SOURCE_DIR) + "/data";
constexpr int kRegions = 162;
constexpr int kCountries = 278;

const MapFile& map1() {
    static const MapFile m = readMap(kData + "/maps/map1.json");
    return m;
}

}  // namespace

TEST(Map1, HeaderBoundsAndCounts) {
    const auto& m = map1();
    EXPECT_EQ(m.map, 1);
    EXPECT_EQ(m.regionsForWin, 81);
    ASSERT_EQ(static_cast<int>(m.regions.size()), kRegions);
    EXPECT_GE(m.seas.size(), 20u);
    // The Americas stand taller than wide, on about the 12 square units of map 0's 4 x 3, so that the
    // widest camera (size 1.0, 2 units high) shows half the map from north to south.
    const double w = m.bounds[2] - m.bounds[0], h = m.bounds[3] - m.bounds[1];
    EXPECT_GT(w, 2.6); EXPECT_LT(w, 3.4);
    EXPECT_GT(h, 3.6); EXPECT_LT(h, 4.4);
    EXPECT_GT(w * h, 11.0); EXPECT_LT(w * h, 13.5);
    EXPECT_FALSE(m.land.empty());
    expectWithinBounds(m);
}

TEST(Map1, OutlinesTrianglesAndAnchors) { expectOutlinesTrianglesAndAnchors(map1(), 500); }

TEST(Map1, NoTwoRegionsOverlap) { expectNoTwoRegionsOverlap(map1()); }

TEST(Map1, LandNeighboursAreSymmetricAndFollowBorders) { expectLandNeighboursFollowBorders(map1(), 0.03, 0.2); }

// The open Atlantic and Pacific hold seas with no coast of a region (the Sargasso Sea, the open
// South Pacific); they border other seas, which the reachability check below makes sure of.
TEST(Map1, CoastalRegionsAreExactlyThoseWithASea) { expectCoastalRegionsHaveSeas(map1(), true); }

TEST(Map1, EveryRegionAndSeaIsReachableByLandAndSea) { expectAllReachable(map1()); }

TEST(Map1, NativeOwnersAreCountriesOfTheRoster) { expectNativeOwnersInRoster(map1(), kCountries); }
