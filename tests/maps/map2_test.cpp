// Checks of the authored data of map 2 (the ancient world, 180 regions).
#include "maps/map_checks.h"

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
    expectBounds(m);
}

TEST(Map2, OutlinesTrianglesAndAnchors) { expectOutlinesTrianglesAndAnchors(map2()); }

TEST(Map2, NoTwoRegionsOverlap) { expectNoTwoRegionsOverlap(map2()); }

TEST(Map2, LandNeighboursAreSymmetricAndFollowBorders) { expectLandNeighbours(map2(), 0.03, 0.2); }

TEST(Map2, CoastalRegionsAreExactlyThoseWithASea) { expectCoastalRegionsAreExactlyThoseWithASea(map2()); }

TEST(Map2, EveryRegionAndSeaIsReachableByLandAndSea) { expectEveryRegionAndSeaReachableByLandAndSea(map2()); }

TEST(Map2, NativeOwnersAreCountriesOfTheRoster) { expectNativeOwnersAreCountriesOfTheRoster(map2(), kCountries); }
