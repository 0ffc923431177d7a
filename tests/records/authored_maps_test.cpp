// The scenes of the game's own maps in data/maps.
#include <gtest/gtest.h>

#include "data_files.h"
#include "records/gameplay_scene.h"
#include "records/map_data.h"

namespace {

class AuthoredMapScene : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(AuthoredMapScene, BuildsAndPreparesWithTheMapsRegionCount) {
    const int k = GetParam();
    const std::string path = map_data_path(k);
    // Stops here when the map's file is absent, before a scene is built from it.
    ASSERT_TRUE(data_file_present(path));
    const std::unique_ptr<GameplayScene> s = build_game_scene(k);
    s->start();
    // Both tables are indexed by map ID, 0 to 2; the regions needed to win are half of the map's
    // regions, as 238 / 2 = 119.
    const std::size_t regions[3] = {238, 162, 180};
    const int for_win[3] = {119, 81, 90};
    EXPECT_EQ(s->hub.Game_MapID, k);
    EXPECT_EQ(s->hub.Regs_Scrs.size(), regions[k]);
    EXPECT_EQ(s->hub.Game_RegionsForWin, for_win[k]);
    // A map may have fewer seas than regions, but the distance table has one entry per region.
    EXPECT_LE(s->hub.Seas_Scrs.size(), regions[k]);
    EXPECT_EQ(s->hub.Seas_Route_Distance.size(), regions[k]);
    EXPECT_EQ(s->hub.DIL_P_MapRegions.size(), regions[k]);
    EXPECT_EQ(s->hub.Ctrs_Scrs.size(), 278u);
}

INSTANTIATE_TEST_SUITE_P(Maps, AuthoredMapScene, testing::Values(0, 1, 2));
