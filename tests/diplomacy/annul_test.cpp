// The end of a country that has lost its last region: its record, its overlord, its vassals, its war
// and treaties with their counts, its units on the map and its inbox; done twice, nothing more.
#include <gtest/gtest.h>

#include "diplomacy/country_scr.h"
#include "diplomacy/relations.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/nrbf_schema.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

using namespace fixture;
using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

namespace {

// kMain, about to die: an overlord (kNeutral), a computer vassal (kVassal) and a human one (kHuman,
// whose turn it is), an ally (kAlly), a trade and passage partner (kTrader), a pact partner
// (kOneRegion) and a war (kEnemy); attitudes to some of them; an army, an army abroad and a ship,
// with its army count one behind the map; stocks, plans, research and counts; a message in its inbox.
// Then its three regions go to kEnemy.
struct DyingCountry : ::testing::Test {
    World w;
    GamePlayScr& h = w.hub();
    DataClass_Ctr& main = w.country(kMain);

    void SetUp() override {
        w.vassal(kMain, kNeutral);
        w.vassal(kHuman, kMain);
        w.pact(kMain, kOneRegion);
        w.attitudes(kMain, kAlly, 40);
        w.attitudes(kMain, kEnemy, -60);
        w.attitudes(kMain, kNeutral, 15);
        w.attitudes(kEnemy, kHuman, -30);
        w.army(kMainInland, kMain);
        w.army(kNeutralInland, kMain, {"TroopType_2_0"});
        w.fleet(kNorthSea, kMain);
        w.army(kEnemyInland, kEnemy);
        w.fleet(kSouthSea, kAlly);
        w.army_at(kMainCoast).Army_CurrentOwner = kMain;  // a record under "NO": no unit
        main.Ctr_Armies_Amt = 2;
        main.Ctr_Economy = 1.3f;
        main.Ctr_Potential_Threat = kEnemy;
        main.Ctr_Potential_Opponent = kNeutral;
        main.Ctr_Potential_BestAlly = kAlly;
        main.Ctr_Potential_Threat_SetTurnsAgo = main.Ctr_Potential_Opponent_SetTurnsAgo = main.Ctr_Potential_BestAlly_SetTurnsAgo = 4;
        main.Ctr_Tech_ResearchingTech_Str = "Army_L1_2";
        main.Ctr_Tech_TurnsLeft = 2;
        main.Ctr_Tech_Army_Line_1[0] = kYES;
        main.Ctr_Turns_In_War_Row_Amt = 6;
        main.Ctr_Regs_Conquered_Amt = 2;
        main.Ctr_Regs_Lost_Amt = 3;
        main.Ctr_Team = 4;
        main.Octrs_War_Changed[kEnemy] = 3;
        main.Octrs_I_Ask_Gold_Changed[kAlly] = 7;
        relations::war_regions_at_start(h, kMain, kEnemy);
        main.Octrs_IsMyNeighbor[kAlly] = kYES;
        main.Eve_Issue_1[3] = "war";
        main.Eve_Issue_2[3] = "peace";
        main.Eve_A_Ctr[3] = kEnemy;
        for (int r : {kMainCoast, kMainPort, kMainInland}) w.give(r, kEnemy);
        h.EVL_Events_Amount = -1;  // to see the events bar rebuilt
        // Everything holds but the army count left behind on purpose.
        EXPECT_EQ(check_invariants(h), "country 1: Ctr_Armies_Amt 2, but 3 units stand on the map");
    }
};

TEST_F(DyingCountry, EndsItsRelationsWithTheirCountsAndLeavesTheMap) {
    const DataClass_Game before = w.snapshot();
    const DataClass_Army army_record = w.army_at(kMainInland);
    w.country_scr(kMain).Country_Do_Annul_Diplomacy();
    EXPECT_INVARIANTS(h);

    // Its record.
    EXPECT_EQ(main.Ctr_Gold, 0);
    EXPECT_EQ(main.Ctr_Food, 0);
    EXPECT_EQ(main.Ctr_Recruits, 0);
    EXPECT_EQ(main.Ctr_Economy, 1.0f);
    EXPECT_EQ(main.Ctr_Potential_Threat, -1);
    EXPECT_EQ(main.Ctr_Potential_Opponent, -1);
    EXPECT_EQ(main.Ctr_Potential_BestAlly, -1);
    EXPECT_EQ(main.Ctr_Potential_Threat_SetTurnsAgo + main.Ctr_Potential_Opponent_SetTurnsAgo + main.Ctr_Potential_BestAlly_SetTurnsAgo, 0);
    EXPECT_EQ(main.Ctr_Tech_ResearchingTech_Str, kNull);
    EXPECT_EQ(main.Ctr_Tech_TurnsLeft, 0);
    EXPECT_EQ(main.Ctr_Turns_In_War_Row_Amt, 0);
    EXPECT_EQ(main.Ctr_Regs_Conquered_Amt, 0);
    EXPECT_EQ(main.Ctr_Regs_Lost_Amt, 0);

    // Free of its overlord; its vassals free, the human one told.
    EXPECT_EQ(main.Ctr_IsVassalOf, -1);
    EXPECT_EQ(w.country(kNeutral).Octrs_IsMyVassal[kMain], kNO);
    EXPECT_EQ(w.country(kNeutral).Ctr_Vassals_Amt, 0);
    EXPECT_EQ(main.Ctr_Vassals_Amt, 0);
    for (int v : {kVassal, kHuman}) {
        EXPECT_EQ(w.country(v).Ctr_IsVassalOf, -1) << v;
        EXPECT_EQ(main.Octrs_IsMyVassal[static_cast<std::size_t>(v)], kNO) << v;
    }
    const DataClass_Ctr& human = w.country(kHuman);
    EXPECT_EQ(human.Eve_Issue_1[0], "yourOwnerLostRegions");
    EXPECT_EQ(human.Eve_Issue_1_Int[0], kMain);
    EXPECT_EQ(human.Eve_Offer_WhatStatus[0], "events");
    EXPECT_EQ(human.Eve_Offer_IsThreat[0], kNO);
    EXPECT_EQ(human.Eve_Offer_Reason_ID[0], 0);
    EXPECT_EQ(human.Eve_A_Ctr[0], kHuman);
    EXPECT_EQ(human.Eve_P_Ctr[0], kHuman);
    EXPECT_EQ(human.Eve_Issue_1[1], kNull);
    EXPECT_EQ(h.EVL_Events_Amount, 1) << "the current player's events bar is rebuilt";
    DataClass_Ctr computer_vassal = w.country(kVassal);
    computer_vassal.Ctr_IsVassalOf = kMain;
    EXPECT_EQ(tabula::record_difference(*before.Datas_Countries[kVassal], computer_vassal), "")
        << "a computer vassal is only freed: no event";

    // War and treaties ended on both sides with both counts; kEnemy still fights kHuman.
    EXPECT_EQ(w.country(kEnemy).Octrs_War[kMain], kNO);
    EXPECT_EQ(w.country(kEnemy).Ctr_Enemies_Amt, 1);
    EXPECT_EQ(w.country(kAlly).Ctr_Allies_Amt, 0);
    EXPECT_EQ(w.country(kTrader).Ctr_Trades_Amt, 0);
    EXPECT_EQ(w.country(kTrader).Octrs_Pass[kMain], kNO);
    EXPECT_EQ(w.country(kOneRegion).Octrs_Pact[kMain], kNO);
    EXPECT_EQ(main.Ctr_Enemies_Amt + main.Ctr_Allies_Amt + main.Ctr_Trades_Amt, 0);
    for (int i = 0; i < kCountries; ++i) {
        EXPECT_EQ(main.Octrs_Attitudes[static_cast<std::size_t>(i)], 0) << i;
        EXPECT_EQ(w.country(i).Octrs_Attitudes[kMain], 0) << i;
    }
    EXPECT_EQ(w.country(kEnemy).Octrs_Attitudes[kHuman], -30) << "attitudes between others stay";

    // Its units leave the map; the records stay; others' units stay.
    for (int r : {kMainInland, kNeutralInland}) {
        EXPECT_EQ(w.reg(r).Reg_HasArmy, kNO) << r;
        EXPECT_FALSE(w.region(r).Army_Army_GOB->active()) << r;
    }
    EXPECT_EQ(w.sea(kNorthSea).MyData->Sea_HasArmy, kNO);
    EXPECT_FALSE(w.sea(kNorthSea).Army_Army_GOB->active());
    EXPECT_EQ(main.Ctr_Armies_Amt, 0);
    EXPECT_EQ(tabula::record_difference(army_record, w.army_at(kMainInland)), "");
    EXPECT_EQ(w.reg(kEnemyInland).Reg_HasArmy, kYES);
    EXPECT_EQ(w.sea(kSouthSea).MyData->Sea_HasArmy, kYES);

    // Its inbox emptied: the slot is free, its other items stay.
    EXPECT_EQ(main.Eve_Issue_1[3], kNull);
    EXPECT_EQ(main.Eve_Issue_2[3], "peace");
    EXPECT_EQ(main.Eve_A_Ctr[3], kEnemy);

    // What stays: counters, war region counts, neighbour marks, team, player flag, technologies.
    const DataClass_Ctr& was = *before.Datas_Countries[kMain];
    for (const relations::Counter& c : relations::changed_counters()) EXPECT_EQ(main.*c.entries, was.*c.entries);
    EXPECT_EQ(main.Octrs_War_Changed[kEnemy], 3);
    EXPECT_EQ(main.Octrs_War_MyRegsAtStart, was.Octrs_War_MyRegsAtStart);
    EXPECT_EQ(w.country(kEnemy).Octrs_War_MyRegsAtStart, before.Datas_Countries[kEnemy]->Octrs_War_MyRegsAtStart);
    EXPECT_EQ(main.Octrs_IsMyNeighbor, was.Octrs_IsMyNeighbor);
    EXPECT_EQ(main.Ctr_Team, 4);
    EXPECT_EQ(main.Ctr_IsPlayer, kNO);
    EXPECT_EQ(main.Ctr_Tech_Army_Line_1, was.Ctr_Tech_Army_Line_1);
}

TEST_F(DyingCountry, AnnulledTwiceChangesNothingMore) {
    w.country_scr(kMain).Country_Do_Annul_Diplomacy();
    const DataClass_Game once = w.snapshot();
    h.EVL_Events_Amount = -1;
    w.country_scr(kMain).Country_Do_Annul_Diplomacy();
    EXPECT_EQ(w.changes_since(once), "");
    EXPECT_EQ(h.EVL_Events_Amount, -1) << "no vassal left to tell";
    EXPECT_INVARIANTS(h);
}

TEST_F(DyingCountry, AHumanVassalNotOnItsTurnIsToldWithoutTheEventsBar) {
    w.computer_turn(kEnemy);
    w.country_scr(kMain).Country_Do_Annul_Diplomacy();
    EXPECT_EQ(w.country(kHuman).Eve_Issue_1[0], "yourOwnerLostRegions");
    EXPECT_EQ(h.EVL_Events_Amount, -1);
    EXPECT_INVARIANTS(h);
}

}  // namespace
