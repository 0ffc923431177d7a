// The change of a region's owner: its news, the counters, the players' regions, the winner, the map,
// the treaty flag and the refusals.
#include <gtest/gtest.h>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/world.h"
#include "ui/map_hud/reg_scr.h"

using namespace fixture;
using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

namespace {

// Counts the entries that hold a text, since an entry without news reads kNull and the size of the
// array says nothing about the news in it. A gap between two items would not stop the count.
int news_items(GamePlayScr& h) {
    int n = 0;
    for (std::size_t i = 0; i < h.MyData->NWS_P_Issues.size(); ++i)
        if (h.MyData->NWS_P_Issues[i] != kNull) ++n;
    return n;
}

// kDeadEnd is the only region of kOneRegion, so the change takes that country from 1 region to 0
// and kMain from 3 to 4. Only the news depends on the treaty flag; both runs share the checks
// after the branch.
TEST(ChangeOwner, ALastRegionTakenIsNewsUnlessATreatyHandsItOver) {
    for (bool treaty : {false, true}) {
        World w;
        GamePlayScr& h = w.hub();
        // Set to 7 so that the turn found in the news item must have come from the current turn.
        h.MyData->Game_Turn_Currenting = 7;
        w.army(kDeadEnd, kOneRegion);  // a unit standing there stays as it is
        h.Reg_Do_ChangeOwner(kDeadEnd, kMain, treaty);

        if (treaty) {
            EXPECT_EQ(news_items(h), 0);
        } else {
            // ASSERT and not EXPECT: with another count, entry 0 would not be the item compared
            // below.
            ASSERT_EQ(news_items(h), 1);
            EXPECT_EQ(h.MyData->NWS_P_Issues[0], "conquered");
            EXPECT_EQ(h.MyData->NWS_P_Country_A[0], kMain);
            EXPECT_EQ(h.MyData->NWS_P_Country_P[0], kOneRegion);
            EXPECT_EQ(h.MyData->NWS_P_HappnedTurn[0], 7);
            EXPECT_EQ(h.MyData->NWS_P_Issues_Amount, 1);
        }
        // The true counts either way.
        EXPECT_EQ(w.country(kOneRegion).Ctr_Regions_Amt, 0) << treaty;
        EXPECT_EQ(w.country(kOneRegion).Ctr_Regs_Lost_Amt, 1) << treaty;
        EXPECT_EQ(w.country(kMain).Ctr_Regions_Amt, 4) << treaty;
        EXPECT_EQ(w.country(kMain).Ctr_Regs_Conquered_Amt, 1) << treaty;
        EXPECT_EQ(w.reg(kDeadEnd).Reg_CurrentOwner, kMain) << treaty;
        // The first owner is kept when the current one changes, and so is the owner of the unit:
        // afterwards kOneRegion's army stands on kMain's ground.
        EXPECT_EQ(w.reg(kDeadEnd).Reg_FirstOwner, kOneRegion) << treaty;
        EXPECT_EQ(w.army_at(kDeadEnd).Army_CurrentOwner, kOneRegion) << treaty;
        EXPECT_EQ(h.Regs_Areas_Colors[kDeadEnd]->color, h.Ctrs_Flags_and_Colors[kMain]->color) << treaty;
        EXPECT_EQ(w.region(kDeadEnd).Reg_Flag_Ico->sprite, h.Ctrs_Flags_and_Colors[kMain]->sprite) << treaty;
        EXPECT_INVARIANTS(h);
    }
}

// kEnemy goes from 2 regions to 1. News needs the loser to reach 0, even with the treaty argument
// left to its default.
TEST(ChangeOwner, ASecondToLastRegionIsNoNews) {
    World w;
    w.hub().Reg_Do_ChangeOwner(kEnemyCoast, kMain);
    EXPECT_EQ(news_items(w.hub()), 0);
    EXPECT_EQ(w.country(kEnemy).Ctr_Regions_Amt, 1);
    EXPECT_INVARIANTS(w.hub());
}

TEST(ChangeOwner, BringsAnAnnulledCountryBackToLife) {
    World w;
    ASSERT_EQ(w.hub().Ctrs_IsAlive[kDead], kNO);
    w.hub().Reg_Do_ChangeOwner(kMainInland, kDead);
    EXPECT_EQ(w.hub().Ctrs_IsAlive[kDead], kYES);
    EXPECT_INVARIANTS(w.hub());
}

// kMain holds 3 regions, kEnemy 2; the victory count is lowered to 4.
TEST(ChangeOwner, TheFirstToReachTheCountWinsUnlessTheResultWasShown) {
    for (bool treaty : {false, true}) {
        World w;
        GamePlayScr& h = w.hub();
        h.Game_RegionsForWin = 4;
        h.Reg_Do_ChangeOwner(kTraderCoast, kEnemy, treaty);  // kEnemy 3: not yet
        EXPECT_EQ(h.MyData->Game_TheWinner, -1);
        h.Reg_Do_ChangeOwner(kNeutralInland, kMain, treaty);  // kMain 4
        EXPECT_EQ(h.MyData->Game_TheWinner, kMain);
        h.Reg_Do_ChangeOwner(kVassalCoast, kEnemy, treaty);  // kEnemy 4 as well: kMain stays
        EXPECT_EQ(h.MyData->Game_TheWinner, kMain);
        EXPECT_INVARIANTS(h);
    }
    // kMain reaches 4 here too, but the result has already been shown, so the winner stays at -1,
    // the value for nobody.
    World shown;
    shown.hub().Game_RegionsForWin = 4;
    shown.hub().MyData->Game_WinnerOrDefeaterIsShown = kYES;
    shown.hub().Reg_Do_ChangeOwner(kNeutralInland, kMain);
    EXPECT_EQ(shown.hub().MyData->Game_TheWinner, -1);
}

// kEnemy has id 0, which must count as a winner and not as an empty field. It goes from 2 regions
// to 3, while kMain, which started with 3, drops to 2 in the same change.
TEST(ChangeOwner, WinsForCountryZero) {
    World w;
    w.hub().Game_RegionsForWin = 3;
    w.hub().Reg_Do_ChangeOwner(kMainCoast, kEnemy);
    EXPECT_EQ(w.hub().MyData->Game_TheWinner, kEnemy);
}

// The count of the players' regions goes 1, 0, 1. The defeat is marked between the two changes,
// because it is the gain of a region that has to clear it.
TEST(ChangeOwner, KeepsThePlayersRegionsAndLiftsTheirDefeat) {
    World w;
    GamePlayScr& h = w.hub();
    h.Reg_Do_ChangeOwner(kHumanPort, kEnemy);  // the player's last region
    EXPECT_EQ(h.MyData->Game_AllPlayersRegions, 0);
    EXPECT_INVARIANTS(h);
    h.MyData->Game_VictoryDefeatResult = "PlayerLost";  // as the turn cycle marks it
    h.Reg_Do_ChangeOwner(kEnemyInland, kHuman);
    EXPECT_EQ(h.MyData->Game_AllPlayersRegions, 1);
    EXPECT_EQ(h.MyData->Game_VictoryDefeatResult, kNull);
    EXPECT_INVARIANTS(h);
}

TEST(ChangeOwner, CountsACountryPlayedByTheComputerUnderAutoplayAsAPlayer) {
    World w;
    GamePlayScr& h = w.hub();
    // Autoplay: the player's flag kept in the copies, the computer playing kHuman.
    h.TRN_P_AutoPlayCountriesCopies[kHuman] = kYES;
    w.country(kHuman).Ctr_IsPlayer = kNO;
    h.Reg_Do_ChangeOwner(kAllyCoast, kHuman);
    EXPECT_EQ(h.MyData->Game_AllPlayersRegions, 2);
    h.Reg_Do_ChangeOwner(kHumanPort, kMain);
    EXPECT_EQ(h.MyData->Game_AllPlayersRegions, 1);
    EXPECT_INVARIANTS(h);
}

// The four targets are the present owner, the first id past the roster, a negative id and one far
// outside. The map colour is compared separately from the snapshot of the game record, since it
// belongs to the scene.
TEST(ChangeOwner, ChangesNothingForTheOwnOwnerOrACountryOutsideTheRoster) {
    for (int to : {kOneRegion, kCountries, -1, 277}) {
        World w;
        const DataClass_Game before = w.snapshot();
        w.hub().Reg_Do_ChangeOwner(kDeadEnd, to);
        EXPECT_EQ(w.changes_since(before), "") << to;
        EXPECT_EQ(w.hub().Regs_Areas_Colors[kDeadEnd]->color, w.hub().Ctrs_Flags_and_Colors[kOneRegion]->color) << to;
        EXPECT_INVARIANTS(w.hub());
    }
}

}  // namespace
