// The computer's diplomacy over whole turns: a six-country world of map D played for ten turns, and
// two copies of one game played alike to show that the planner's shortcuts (no counterpart context
// for countries it has no dealings with, no neighbourhood refresh for a bundle after one that changed
// no war) change nothing: ten countries on a chain of forty regions, and map 2's "-200" game with a
// hundred countries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diplomacy/country_scr.h"
#include "diplomacy/planner.h"
#include "diplomacy/planner_world.h"
#include "fixtures/invariants.h"
#include "fixtures/started_game.h"
#include "fixtures/world.h"
#include "platform/nrbf_schema.h"
#include "platform/random.h"
#include "records/game_play_scr.h"

using namespace fixture;
using tabula::kYES;

namespace {

bool computer(const CountryScr& c) { return c.MyData->Ctr_Regions_Amt > 0 && c.MyData->Ctr_IsPlayer != kYES; }

bool target_ok(const CountryScr& c, int target, int age) {
    return age >= 0 && (target == -1 || (target >= 0 && target < c.Map_Ctrs_Amt && target != c.MyID));
}

TEST(PlannerGame, SixCountriesPlayTenTurns) {
    // Map D shared by kEnemy, kMain, kAlly, kTrader, kNeutral and kHuman, with the shared world's
    // relations (kEnemy at war with kMain and kHuman, kMain allied with kAlly, trading with kTrader);
    // the grace countdowns run out; the scene's seeded random source draws the attitude changes.
    World w(World::Layout("map_d.json", {kEnemy, kMain, kMain, kTrader, kEnemy, kMain, kNeutral, kTrader, kAlly, kAlly,
                                         kAlly, kHuman}));
    DataClass_Game& g = *w.hub().MyData;
    g.Game_AI_Mark_1 = g.Game_AI_Mark_2 = g.Game_AI_Mark_3 = 0;
    int living = 0;
    for (int c = 0; c < kCountries; ++c) living += w.country(c).Ctr_Regions_Amt > 0;
    ASSERT_EQ(living, 6);
    EXPECT_INVARIANTS(w.hub());

    const DataClass_Game before = w.snapshot();
    for (int turn = 1; turn <= 10; ++turn) {
        g.Game_Turn_Currenting = turn;
        for (int c = 0; c < kCountries; ++c) {
            CountryScr& scr = w.country_scr(c);
            if (scr.MyData->Ctr_Regions_Amt <= 0) continue;
            w.hub().TRN_P_Do_CountryTurnStart(c);
            if (!computer(scr)) continue;
            w.computer_turn(c);
            scr.DipOffers_Send();
            SCOPED_TRACE("turn " + std::to_string(turn) + ", country " + std::to_string(c));
            EXPECT_INVARIANTS(w.hub());
            const DataClass_Ctr& r = *scr.MyData;
            EXPECT_TRUE(target_ok(scr, r.Ctr_Potential_Threat, r.Ctr_Potential_Threat_SetTurnsAgo));
            EXPECT_TRUE(target_ok(scr, r.Ctr_Potential_Opponent, r.Ctr_Potential_Opponent_SetTurnsAgo));
            EXPECT_TRUE(target_ok(scr, r.Ctr_Potential_BestAlly, r.Ctr_Potential_BestAlly_SetTurnsAgo));
        }
        w.human_turn();
    }

    // The planners did something: relations changed, and the player was offered something.
    int changed = 0;
    for (int a = 0; a < kCountries; ++a)
        for (int b = 0; b < kCountries; ++b) {
            const DataClass_Ctr &now = w.country(a), &then = *before.Datas_Countries[static_cast<std::size_t>(a)];
            for (auto flags : {&DataClass_Ctr::Octrs_War, &DataClass_Ctr::Octrs_Alliance, &DataClass_Ctr::Octrs_Trade,
                               &DataClass_Ctr::Octrs_Pact, &DataClass_Ctr::Octrs_Pass})
                changed += ((now.*flags)[static_cast<std::size_t>(b)] == kYES) != ((then.*flags)[static_cast<std::size_t>(b)] == kYES);
        }
    EXPECT_GT(changed, 0);
    EXPECT_NE(w.country(kHuman).Eve_Offer_WhatStatus.find(eve_status::kOffers), w.country(kHuman).Eve_Offer_WhatStatus.size());
}

// A planner round as written out step by step, with every bundle received through DipOffers_Receive
// and so after a neighbourhood refresh of its own.
void plan_step_by_step(CountryScr& me) {
    me.DipOffers_Do_Check_Targets();
    for (int c = 0; c < me.Map_Ctrs_Amt; ++c) {
        if (c == me.MyID || me.MainScr->Ctrs_Scrs[static_cast<std::size_t>(c)]->MyData->Ctr_Regions_Amt < 1) continue;
        if (me.DipOffers_Do_Compose(c)) me.DipOffers_Do_Deliver(c);
    }
}

std::string neighbourhood_difference(const GamePlayScr& a, const GamePlayScr& b) {
    for (std::size_t i = 0; i < a.Ctrs_Scrs.size(); ++i) {
        const CountryScr &x = *a.Ctrs_Scrs[i], &y = *b.Ctrs_Scrs[i];
        if (x.Ctr_LandNeighbors_Amt != y.Ctr_LandNeighbors_Amt || x.Ctr_LandNeighbors_Enemies_Amt != y.Ctr_LandNeighbors_Enemies_Amt)
            return "country " + std::to_string(i) + ": borders " + std::to_string(x.Ctr_LandNeighbors_Amt) + "/" +
                   std::to_string(y.Ctr_LandNeighbors_Amt) + ", facing enemies " + std::to_string(x.Ctr_LandNeighbors_Enemies_Amt) +
                   "/" + std::to_string(y.Ctr_LandNeighbors_Enemies_Amt);
    }
    return "";
}

// Two copies of one game play the same turns, one planner as DipOffers_Send runs it and one step by
// step; their records and neighbourhood counts agree after every planner. Then, in the first, every
// country that the context shows the rules could concern is one that the composition looks at.
void play_alike(GamePlayScr& fast, GamePlayScr& plain, int turns, int& planners, int& wars_declared) {
    for (GamePlayScr* h : {&fast, &plain}) {
        DataClass_Game& g = *h->MyData;
        g.Game_AI_Mark_1 = g.Game_AI_Mark_2 = g.Game_AI_Mark_3 = 0;
    }
    for (int turn = 5; turn < 5 + turns; ++turn) {
        for (GamePlayScr* h : {&fast, &plain}) h->MyData->Game_Turn_Currenting = turn;
        for (std::size_t i = 0; i < fast.Ctrs_Scrs.size(); ++i) {
            CountryScr &f = *fast.Ctrs_Scrs[i], &p = *plain.Ctrs_Scrs[i];
            if (f.MyData->Ctr_Regions_Amt <= 0) continue;
            fast.TRN_P_Do_CountryTurnStart(f.MyID);
            plain.TRN_P_Do_CountryTurnStart(p.MyID);
            if (!computer(f)) continue;
            const int enemies = f.MyData->Ctr_Enemies_Amt;
            f.DipOffers_Send();
            plan_step_by_step(p);
            ++planners;
            wars_declared += f.MyData->Ctr_Enemies_Amt > enemies;
            ASSERT_EQ(neighbourhood_difference(fast, plain), "") << "turn " << turn << ", after country " << i;
        }
        ASSERT_EQ(tabula::record_difference(*fast.MyData, *plain.MyData), "") << "turn " << turn;
        EXPECT_INVARIANTS(fast);
    }

    fast.Ctrs_Do_Refresh_Neighbors();
    int skipped = 0;
    for (CountryScr* me : fast.Ctrs_Scrs) {
        if (!computer(*me)) continue;
        me->Offers_Do_Clear();
        for (int c = 0; c < me->Map_Ctrs_Amt; ++c) {
            if (c == me->MyID || fast.Ctrs_Scrs[static_cast<std::size_t>(c)]->MyData->Ctr_Regions_Amt < 1) continue;
            const bool concerns = planner::may_concern(*me, c);
            me->Dip_C_Do_Check(c);
            const bool dealings = me->Dip_C_Is_Ally || me->Dip_C_Is_Trade || me->Dip_C_Is_Pact || me->Dip_C_Is_Pass ||
                                  me->Dip_C_Is_Enemy || me->Dip_C_Is_Neighbor_Of_Me || me->Dip_C_Is_Opponent ||
                                  me->Dip_C_Leads_War_Agnst_My_Owner_Vassals_Allies + me->Dip_C_War_Agnst_My_Enemies > 0 ||
                                  me->Dip_C_Is_Neighbor_Of_Enemy || me->Dip_C_Is_Neighbor_Of_Opponent;
            EXPECT_TRUE(concerns || !dealings) << "country " << me->MyID << " towards " << c;
            skipped += !concerns;
        }
    }
    EXPECT_GT(skipped, 0);
}

// Map chain shared by the ten countries, four regions each, with more borders across the chain.
World::Layout ten_in_a_row() {
    std::vector<int> owners;
    for (int c = 0; c < kCountries; ++c) owners.insert(owners.end(), 4, c);
    return World::Layout("map_chain.json", owners);
}

TEST(PlannerGame, ShortcutsChangeNothing) {
    World fast(ten_in_a_row()), plain(ten_in_a_row());
    for (World* w : {&fast, &plain})
        for (int r = 1; r < 40; r += 3) planner_world::link(*w, r, (r * 7 + 13) % 40);
    int planners = 0, wars = 0;
    play_alike(fast.hub(), plain.hub(), 12, planners, wars);
    if (HasFatalFailure()) return;
    EXPECT_GT(wars, 0) << "wars were declared on the way";
}

TEST(PlannerGame, ShortcutsChangeNothingInAGameOfAHundredCountries) {
#ifndef NDEBUG
    GTEST_SKIP() << "two openings of a large map: in the optimised build only";
#endif
    StartedGame fast(2, 1), plain(2, 1);
    ASSERT_TRUE(fast && plain);
    tabula::Random fast_random(25), plain_random(25);
    fast.hub().random = &fast_random;
    plain.hub().random = &plain_random;
    int planners = 0, wars = 0;
    play_alike(fast.hub(), plain.hub(), 4, planners, wars);
    if (HasFatalFailure()) return;
    EXPECT_GT(planners, 300);
    EXPECT_GT(wars, 0) << "wars were declared on the way";
}

}  // namespace
