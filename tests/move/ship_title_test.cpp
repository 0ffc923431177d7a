// The titles over the player's fleets on the map: as an army's, a bar a tenth longer per squad, for the
// player's own fleets only.
#include <gtest/gtest.h>

#include "fixtures/world.h"
#include "move/move_fixture.h"

using namespace fixture;
using namespace movetest;

TEST(ShipTitles, TheBarShowsHowFullThePlayersFleetIs) {
    World w;
    GamePlayScr& h = w.hub();
    w.fleet(kSouthSea, kHuman, Slots(3, "TroopType_1_0"));
    w.fleet(kNorthSea, kMain, Slots(4, "TroopType_1_0"));
    w.select("Ship", kSouthSea);
    h.CH_P_TabOn_Ship_Switch();
    EXPECT_TRUE(on(h.MAP_ArmiesTitles));
    const SeaScr& own = w.sea(kSouthSea);
    ASSERT_TRUE(own.A_Title_GOB && own.A_Title_GOB->active());
    EXPECT_FLOAT_EQ(own.A_Title_Stack_Transform->local_scale.x, 0.3f);
    const tabula::WorldSprite* bar = own.A_Title_Stack_Transform->get<tabula::WorldSprite>();
    ASSERT_TRUE(bar && bar->sprite) << "the bar has a picture to draw";
    EXPECT_FALSE(w.sea(kNorthSea).A_Title_GOB->active()) << "another country's fleet has no title";
    EXPECT_FALSE(w.sea(kEastSea).A_Title_GOB->active()) << "an empty sea has none";
}
