// The bundles a computer country composes for other countries (CountryScr::DipOffers_Do_Compose) and
// their delivery, one after another, on the hand-made world of map D (fixtures/world.h). The
// neighbourhood is refreshed before each composition, as the planner's first step does. The invariant
// checker runs after every delivery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diplomacy/country_scr.h"
#include "diplomacy/planner_world.h"
#include "diplomacy/relations.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"

using namespace fixture;
using planner_world::at;
using planner_world::calm;
using planner_world::counter;
using relations::Changed;
using relations::Status;
using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

namespace {

using Kinds = std::vector<std::string>;

// The items of my pending bundle, "Null" slots left out.
Kinds items(const CountryScr& me) {
    Kinds out;
    for (tabula::Str s : me.Offers_Strs)
        if (s != kNull) out.push_back(s.str());
    return out;
}

struct Bundle {
    bool send;
    Kinds kinds;
    int reason;  // written on the receiver
};

Bundle compose(World& w, int me, int c) {
    w.hub().Ctrs_Do_Refresh_Neighbors();
    CountryScr& scr = w.country_scr(me);
    const bool send = scr.DipOffers_Do_Compose(c);
    return {send, items(scr), w.country_scr(c).Offer_Reason};
}

void expect_bundle(World& w, int me, int c, const Kinds& kinds, int reason) {
    const Bundle b = compose(w, me, c);
    EXPECT_EQ(b.send, !kinds.empty());
    EXPECT_EQ(b.kinds, kinds);
    EXPECT_EQ(b.reason, reason);
}

bool holds(World& w, Status s, int a, int b) { return relations::holds(w.country(a), s, b); }

// kMain keeps only region 5 (R = 1) and is at war with kNeutral, which holds regions 1, 2 and 6 (Rc = 3)
// and borders kMain and kMain's enemy kEnemy; the war began when kMain held W regions and was
// decided 10 turns ago.
void war_going_badly(World& w, int W) {
    w.give(kMainCoast, kNeutral);
    w.give(kMainPort, kNeutral);
    w.war(kMain, kNeutral);
    counter(w, kMain, Changed::War, kNeutral) = 10;
    w.country(kMain).Octrs_War_MyRegsAtStart[at(kNeutral)] = W;
}

TEST(Compose, PeaceAndWhatTravelsWithIt) {
    struct Row {
        const char* name;
        int turn, W;
        std::vector<Changed> held_back;  // counters at 1, below every threshold
        Kinds kinds;
        int reason;
        bool common_enemy = false;  // kNeutral fights kEnemy too: alliance rule 1, reason 21
    };
    // Peace by rule 3: 10 turns of war, W >= R + 10, R x 1.25 <= Rc. Trade, pact (Rc >= R x 1.5) and
    // passage (kNeutral borders my enemy kEnemy, reason 27) hold as well while their counters allow.
    const std::vector<Row> rows = {
        {"before turn 5 nothing at all", 4, 11, {}, {}, 0},
        {"at war without a peace rule nothing at all", 5, 10, {}, {}, 0},
        {"peace with trade", 5, 11, {Changed::Pact, Changed::Pass}, {"peace", "trade"}, 0},
        {"peace with passage carries the passage's reason", 5, 11, {Changed::Trade, Changed::Pact}, {"peace", "pass"}, 27},
        {"peace with every offer", 5, 11, {}, {"peace", "trade", "pact", "pass"}, 27},
        {"the reason is that of the last item", 5, 11, {}, {"peace", "trade", "pact", "pass", "alliance"}, 21, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        World w;
        war_going_badly(w, r.W);
        w.hub().MyData->Game_Turn_Currenting = r.turn;
        for (Changed c : r.held_back) counter(w, kMain, c, kNeutral) = 1;
        if (r.common_enemy) w.war(kNeutral, kEnemy);
        EXPECT_INVARIANTS(w.hub());
        expect_bundle(w, kMain, kNeutral, r.kinds, r.reason);
    }
}

TEST(Compose, AnItemWithoutAFreeSlotIsDroppedButItsReasonStays) {
    World w;
    war_going_badly(w, 11);
    w.hub().MyData->Game_Turn_Currenting = 5;
    w.country_scr(kMain).Offers_Strs.resize(1);
    expect_bundle(w, kMain, kNeutral, {"peace"}, 27);
}

TEST(Compose, AVassalMakesPeaceSoonerAndNotWhileItsOverlordIsFought) {
    // kVassal (kMain's vassal) at war with its neighbour kNeutral: peace by rule 1 from a war counter
    // of 1 (2 towards a human country), unless kNeutral fights kMain too.
    for (bool human : {false, true}) {
        for (int war_counter : {0, 1, 2}) {
            SCOPED_TRACE(std::string(human ? "human" : "computer") + ", war counter " + std::to_string(war_counter));
            World w;
            w.war(kVassal, kNeutral);
            w.hub().MyData->Game_Turn_Currenting = 5;
            for (Changed c : {Changed::Trade, Changed::Pact, Changed::Pass, Changed::Alliance}) counter(w, kVassal, c, kNeutral) = 0;
            counter(w, kVassal, Changed::War, kNeutral) = war_counter;
            if (human) w.country(kNeutral).Ctr_IsPlayer = kYES;
            const bool peace = war_counter >= (human ? 2 : 1);
            expect_bundle(w, kVassal, kNeutral, peace ? Kinds{"peace"} : Kinds{}, 0);
            if (war_counter == 2) {
                w.war(kNeutral, kMain);
                expect_bundle(w, kVassal, kNeutral, {}, 0);
            }
        }
    }
}

TEST(Compose, ACountryFightingMyVassalLosesItsTreatiesAndGetsWar) {
    // kTrader trades with kMain and grants it passage; it goes to war with kMain's vassal kVassal.
    World w;
    DataClass_Game& g = *w.hub().MyData;
    g.Game_AI_Mark_1 = g.Game_AI_Mark_3 = 0;
    w.war(kTrader, kVassal);
    counter(w, kMain, Changed::War, kTrader) = 2;
    expect_bundle(w, kMain, kTrader, {"tradeBr", "passBr"}, 17);  // the war counter is below 3: no war, no offers

    counter(w, kMain, Changed::War, kTrader) = 3;
    expect_bundle(w, kMain, kTrader, {"tradeBr", "passBr", "war"}, 17);
    w.vassal(kOneRegion, kMain);
    w.war(kTrader, kOneRegion);
    expect_bundle(w, kMain, kTrader, {"tradeBr", "passBr", "war"}, 18);

    // Delivered: the breaks take effect and kTrader, a computer country, accepts the war.
    w.country_scr(kMain).DipOffers_Do_Deliver(kTrader);
    EXPECT_INVARIANTS(w.hub());
    EXPECT_TRUE(holds(w, Status::War, kMain, kTrader));
    EXPECT_FALSE(holds(w, Status::Trade, kMain, kTrader));
    EXPECT_FALSE(holds(w, Status::Pass, kMain, kTrader));
    EXPECT_EQ(items(w.country_scr(kTrader)), (Kinds{"tradeBr", "passBr", "war"}));

    // The war gate also asks whether I may declare war (Game_AI_Mark_3 for a country of the neutral
    // team) and whether kTrader may be attacked (Game_AI_Mark_1).
    for (int blocked : {1, 3}) {
        SCOPED_TRACE(blocked);
        World v;
        DataClass_Game& vg = *v.hub().MyData;
        vg.Game_AI_Mark_1 = blocked == 1 ? 1 : 0;
        vg.Game_AI_Mark_3 = blocked == 3 ? 1 : 0;
        v.war(kTrader, kVassal);
        counter(v, kMain, Changed::War, kTrader) = 3;
        expect_bundle(v, kMain, kTrader, {"tradeBr", "passBr"}, 17);
    }
}

// A calm world in which kMain, at peace for five turns, has chosen its opponent; the war counter
// towards it allows war.
DataClass_Ctr& aims_at(World& w, int opponent) {
    calm(w);
    DataClass_Ctr& me = w.country(kMain);
    me.Ctr_Potential_Opponent = opponent;
    me.Ctr_Potential_Opponent_SetTurnsAgo = 1;
    me.Ctr_Turns_In_Peace_Row_Amt = 5;
    counter(w, kMain, Changed::War, opponent) = 3;
    return me;
}

TEST(Compose, TowardsMyOpponentThePactIsBrokenFirstAndWarComesLater) {
    World w;
    DataClass_Ctr& me = aims_at(w, kNeutral);
    w.pact(kMain, kNeutral);
    expect_bundle(w, kMain, kNeutral, {"pactBr"}, 0);
    w.country_scr(kMain).DipOffers_Do_Deliver(kNeutral);
    EXPECT_INVARIANTS(w.hub());
    EXPECT_FALSE(holds(w, Status::Pact, kMain, kNeutral));
    EXPECT_EQ(counter(w, kMain, Changed::Pact, kNeutral), 0);

    // At a later turn the pact no longer holds: war (rule 4: five turns of peace, no ally needed).
    expect_bundle(w, kMain, kNeutral, {"war"}, 0);
    me.Ctr_Turns_In_Peace_Row_Amt = 4;
    expect_bundle(w, kMain, kNeutral, {}, 0);
    w.alliance(kMain, kAlly);  // rule 3: with an ally, three turns of peace are enough
    expect_bundle(w, kMain, kNeutral, {"war"}, 0);
}

TEST(Compose, HumanCountriesNeedOlderCounters) {
    // kAlly (one region) towards its neighbour kNeutral (regions 2 and 6): every rule of the kind
    // holds; only the kind's counter is above 0, at the threshold or one below it, towards kNeutral as a
    // computer country and as a human one.
    struct Row {
        const char* kind;
        Changed counter;
        int computer, human;
    };
    const std::vector<Row> rows = {
        {"trade", Changed::Trade, 2, 4},
        {"pact", Changed::Pact, 2, 5},
        {"pass", Changed::Pass, 2, 4},
        {"alliance", Changed::Alliance, 3, 5},
    };
    for (const Row& r : rows) {
        for (bool human : {false, true}) {
            const int threshold = human ? r.human : r.computer;
            for (int value : {threshold - 1, threshold}) {
                SCOPED_TRACE(std::string(r.kind) + (human ? ", human" : ", computer") + ", counter " + std::to_string(value));
                World w;
                calm(w);
                w.give(kMainPort, kNeutral);
                DataClass_Ctr& me = w.country(kAlly);
                me.Ctr_Potential_Opponent = kTrader;  // borders kNeutral: passage rule 2
                if (r.counter == Changed::Alliance) {
                    w.trade(kAlly, kNeutral);  // alliance rule 2: a trade and the same opponent
                    w.country(kNeutral).Ctr_Potential_Opponent = kTrader;
                }
                if (human) {
                    w.country(kNeutral).Ctr_IsPlayer = kYES;
                    w.hub().MyData->Game_AllPlayersRegions += w.country(kNeutral).Ctr_Regions_Amt;
                }
                for (Changed c : {Changed::War, Changed::Trade, Changed::Pact, Changed::Pass, Changed::Alliance})
                    counter(w, kAlly, c, kNeutral) = 0;
                counter(w, kAlly, r.counter, kNeutral) = value;
                EXPECT_INVARIANTS(w.hub());
                expect_bundle(w, kAlly, kNeutral, value >= threshold ? Kinds{r.kind} : Kinds{}, 0);
            }
        }
    }
}

TEST(Compose, AHumanCountryFindsTheBundleInItsInbox) {
    // kAlly at war with kEnemy, which fights kHuman too: "trade" and "alliance" (one common enemy,
    // reason 21) to its neighbour kHuman.
    World w;
    calm(w);
    w.war(kAlly, kEnemy);
    w.war(kEnemy, kHuman);
    expect_bundle(w, kAlly, kHuman, {"trade", "alliance"}, 21);
    w.country_scr(kAlly).DipOffers_Do_Deliver(kHuman);
    EXPECT_INVARIANTS(w.hub());
    const DataClass_Ctr& h = w.country(kHuman);
    EXPECT_EQ(h.Eve_Offer_WhatStatus[0], "offers");
    EXPECT_EQ(h.Eve_Offer_IsThreat[0], kNO);
    EXPECT_EQ(h.Eve_Offer_Reason_ID[0], 21);
    EXPECT_EQ(h.Eve_A_Ctr[0], kAlly);
    EXPECT_EQ(h.Eve_P_Ctr[0], kHuman);
    EXPECT_EQ(h.Eve_Issue_1[0], "trade");
    EXPECT_EQ(h.Eve_Issue_2[0], "alliance");
    EXPECT_EQ(h.Eve_Issue_3[0], kNull);
    for (std::size_t k = 0; k < kRegions; ++k) {
        EXPECT_EQ(h.Eve_A_Regions[0]->_Region[k], kNO) << k;
        EXPECT_EQ(h.Eve_P_Regions[0]->_Region[k], kNO) << k;
    }
    EXPECT_FALSE(holds(w, Status::Trade, kAlly, kHuman)) << "waits for the player's answer";
}

TEST(Compose, EachAnswerCountsForTheCountriesAfterIt) {
    // kMain's opponent kTrader (3) gets war by rule 4; kOneRegion (7), which does not border kMain,
    // fights kTrader: once kTrader is kMain's enemy, they have an enemy in common.
    World w;
    aims_at(w, kTrader);
    w.war(kOneRegion, kTrader);
    expect_bundle(w, kMain, kOneRegion, {}, 0);
    expect_bundle(w, kMain, kTrader, {"war"}, 0);

    w.country_scr(kMain).DipOffers_Do_Send_Bundles();
    EXPECT_INVARIANTS(w.hub());
    EXPECT_TRUE(holds(w, Status::War, kMain, kTrader));
    EXPECT_EQ(items(w.country_scr(kOneRegion)), (Kinds{"alliance"}));
    EXPECT_EQ(w.country_scr(kOneRegion).Offer_Reason, 21);
}

}  // namespace
