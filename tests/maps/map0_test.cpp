// Checks of the authored data of map 0 (Europe, 238 regions) and its seven built-in scenarios.
#include "maps/map_checks.h"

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
    expectBounds(m);
}

TEST(Map0, OutlinesTrianglesAndAnchors) { expectOutlinesTrianglesAndAnchors(map0()); }

TEST(Map0, NoTwoRegionsOverlap) { expectNoTwoRegionsOverlap(map0()); }

TEST(Map0, LandNeighboursAreSymmetricAndFollowBorders) { expectLandNeighbours(map0(), 0.03, 0.2); }

TEST(Map0, CoastalRegionsAreExactlyThoseWithASea) { expectCoastalRegionsAreExactlyThoseWithASea(map0()); }

TEST(Map0, EveryRegionAndSeaIsReachableByLandAndSea) { expectEveryRegionAndSeaReachableByLandAndSea(map0()); }

TEST(Map0, NativeOwnersAreCountriesOfTheRoster) { expectNativeOwnersAreCountriesOfTheRoster(map0(), kCountries); }
