// Checks of the authored data of the three maps: Europe (map 0, 238 regions), the Americas (map 1,
// 162 regions) and the ancient world (map 2, 180 regions).
#include "maps/map_checks.h"
#include "maps/map_file.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace mapcheck;

namespace {

constexpr int kCountries = 278;

struct MapCase {
    int map;
    int regions;
    int regionsForWin;
    double minW, maxW, minH, maxH;  // the map's extent in world units
    // Seas of open ocean with no coast of a region (they border other seas, which the reachability
    // check makes sure of).
    bool openOcean;
};

// Europe and the ancient world are about 4 x 3 world units, so the widest camera (size 1.0, 2 units
// high) shows most of the map. The Americas stand taller than wide, on about the same 12 square
// units, so the widest camera shows half the map from north to south; the open Atlantic and Pacific
// hold seas without a coast (the Sargasso Sea, the open South Pacific).
const MapCase kMaps[] = {
    {0, 238, 119, 3.6, 4.6, 2.6, 3.4, false},
    {1, 162, 81, 2.6, 3.4, 3.6, 4.4, true},
    {2, 180, 90, 3.6, 4.6, 2.6, 3.4, false},  // half of the 180 regions
};

const MapFile& mapOf(int n) {
    static std::map<int, MapFile> loaded;
    auto it = loaded.find(n);
    if (it == loaded.end())
        it = loaded.emplace(n, readMap(std::string(TABULA_DATA_DIR) + "/maps/map" + std::to_string(n) + ".json")).first;
    return it->second;
}

class AuthoredMap : public testing::TestWithParam<MapCase> {
protected:
    const MapFile& m() const { return mapOf(GetParam().map); }
};

}  // namespace

TEST_P(AuthoredMap, HeaderBoundsAndCounts) {
    const MapCase& c = GetParam();
    EXPECT_EQ(m().map, c.map);
    EXPECT_EQ(m().regionsForWin, c.regionsForWin);
    ASSERT_EQ(static_cast<int>(m().regions.size()), c.regions);
    EXPECT_GE(m().seas.size(), 20u);
    const double w = m().bounds[2] - m().bounds[0], h = m().bounds[3] - m().bounds[1];
    EXPECT_GT(w, c.minW); EXPECT_LT(w, c.maxW);
    EXPECT_GT(h, c.minH); EXPECT_LT(h, c.maxH);
    if (c.map == 1) {
        EXPECT_GT(w * h, 11.0); EXPECT_LT(w * h, 13.5);
    }
    EXPECT_FALSE(m().land.empty());
    expectWithinBounds(m());
}

TEST_P(AuthoredMap, OutlinesTrianglesAndAnchors) { expectOutlinesTrianglesAndAnchors(m(), 500); }

TEST_P(AuthoredMap, NoTwoRegionsOverlap) { expectNoTwoRegionsOverlap(m()); }

TEST_P(AuthoredMap, LandNeighboursAreSymmetricAndFollowBorders) { expectLandNeighboursFollowBorders(m(), 0.03, 0.2); }

TEST_P(AuthoredMap, CoastalRegionsAreExactlyThoseWithASea) { expectCoastalRegionsHaveSeas(m(), GetParam().openOcean); }

TEST_P(AuthoredMap, EveryRegionAndSeaIsReachableByLandAndSea) { expectAllReachable(m()); }

TEST_P(AuthoredMap, NativeOwnersAreCountriesOfTheRoster) { expectNativeOwnersInRoster(m(), kCountries); }

INSTANTIATE_TEST_SUITE_P(Maps, AuthoredMap, testing::ValuesIn(kMaps),
                         [](const testing::TestParamInfo<MapCase>& info) { return "Map" + std::to_string(info.param.map); });
