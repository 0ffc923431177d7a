// The developer aids of the map: a move point for the selected unit, the logs of the current
// player's rivals and neighbours, the arcade switches and the preference store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "move/move_fixture.h"
#include "platform/prefs.h"
#include "ui_driver.h"

using namespace fixture;
using namespace movetest;

TEST(DeveloperAids, AMovePointOnlyForAUnitStandingAtTheSelection) {
    MoveWorld m;
    GamePlayScr& h = m.h;
    m.w.army(kMainInland, kMain, {"TroopType_1_0"}, 0);
    m.w.fleet(kNorthSea, kMain, {"TroopType_1_0"}, 0);
    const struct {
        const char* kind;
        int id;
        int* points;  // the unit's move points afterwards should be 1; null: nothing changes
    } cases[] = {
        {"Army", kMainInland, &m.w.army_at(kMainInland).Army_MovePoints},
        {"Region", kMainInland, &m.w.army_at(kMainInland).Army_MovePoints},
        {"Ship", kNorthSea, &m.w.fleet_at(kNorthSea).Army_MovePoints},
        {"Sea", kNorthSea, &m.w.fleet_at(kNorthSea).Army_MovePoints},
        {"Region", kMainCoast, nullptr},  // no army there
        {"Sea", kEastSea, nullptr},       // no fleet there
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.id));
        m.w.army_at(kMainInland).Army_MovePoints = 0;
        m.w.fleet_at(kNorthSea).Army_MovePoints = 0;
        const DataClass_Game before = m.w.snapshot();
        m.w.select(c.kind, c.id);
        h.aaa_AddMovePoint();
        if (c.points) {
            EXPECT_EQ(*c.points, 1);
        } else {
            EXPECT_EQ(m.w.changes_since(before), "");
        }
        EXPECT_INVARIANTS(h);
    }
}

TEST(DeveloperAids, RivalsAreLoggedOnlyWhereKnownAndNeighboursByNameInIdOrder) {
    MoveWorld m;
    GamePlayScr& h = m.h;
    DataClass_Ctr& me = m.w.country(kMain);
    h.aaa_Console = {"left from before"};
    me.Ctr_Potential_Threat = me.Ctr_Potential_Opponent = me.Ctr_Potential_BestAlly = -1;
    h.aaa_Do_ShowPlayerbESTwORSTcOUNTRIES();
    EXPECT_TRUE(h.aaa_Console.empty());
    me.Ctr_Potential_Threat = kEnemy;
    me.Ctr_Potential_BestAlly = kAlly;
    h.aaa_Do_ShowPlayerbESTwORSTcOUNTRIES();
    auto name = [&h](int id) { return h.Ctrs_Names[static_cast<std::size_t>(id)].str(); };
    EXPECT_EQ(h.aaa_Console, (std::vector<std::string>{"Threat is: " + name(kEnemy), "Best ally is: " + name(kAlly)}));

    // kMain's regions border kEnemy, kTrader, kNeutral and kEnemyAlly, and kVassal as a far neighbour.
    h.aaa_Console.clear();
    h.aaa_Do_ShowPlayerNEIGHBORS();
    ASSERT_EQ(h.aaa_Console.size(), 1u);
    EXPECT_EQ(h.aaa_Console[0], "Neighbors are:\n" + name(kEnemy) + "\n" + name(kTrader) + "\n" + name(kVassal) + "\n" + name(kNeutral) +
                                    "\n" + name(kEnemyAlly));
    EXPECT_INVARIANTS(h);
}

TEST(DeveloperAids, ArcadeSwitchesFlipAndThePreferenceStoreEmpties) {
    MoveWorld m;
    GamePlayScr& h = m.h;
    h.aaa_Ark_On();
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(h.ARC_P_Marks_Bools[k], k < 4) << k;
    h.prefs->set_int("ADS_Viewings", 4);
    h.prefs->set_string("Save_Slot_Name_1", "A game");
    h.aaa_Do_Annul_ads();
    EXPECT_EQ(h.prefs->get_int("ADS_Viewings", -1), 0);
    h.aaa_Do_AnnulKeys();
    EXPECT_FALSE(h.prefs->has_key("ADS_Viewings"));
    EXPECT_FALSE(h.prefs->has_key("Save_Slot_Name_1"));
}

// Only with the environment setting on do typed keys reach the aids: "1" gives the selected army its
// move point.
TEST(DeveloperAids, KeysReachThemOnlyWhileTheEnvironmentSettingIsOn) {
    for (const char* setting : {"", "0", "1"}) {
        ::setenv("TABULA_DEV_AIDS", setting, 1);
        MoveWorld m;
        ::unsetenv("TABULA_DEV_AIDS");
        m.w.army(kMainInland, kMain, {"TroopType_1_0"}, 0);
        m.w.select("Army", kMainInland);
        uitest::Player p(m.w.scene().scene, &m.w.scene().tasks());
        p.type("1");
        EXPECT_EQ(m.w.army_at(kMainInland).Army_MovePoints, std::string(setting) == "1" ? 1 : 0) << '"' << setting << '"';
    }
}
