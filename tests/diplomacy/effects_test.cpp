// An answered bundle applied to the hand-made world (fixtures/world.h), as the inbox dialog and the
// receiving apply it: the order of the items, the counters a decision resets, each kind's effect, the
// declaration of war, vassals handed on, join-war follow-ups, treaty transfers of regions, technologies,
// stocks and the attitudes. The invariant checker runs after every applied bundle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "diplomacy/bundles.h"
#include "diplomacy/country_scr.h"
#include "diplomacy/relations.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "records/game_play_scr.h"

using namespace fixture;
using bundles::answer;
using bundles::fill;
using bundles::holds;
using bundles::Items;
using relations::Changed;
using relations::Status;
using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

namespace {

std::size_t at(int id) { return static_cast<std::size_t>(id); }

int counter(World& w, int of, Changed c, int towards) { return (w.country(of).*relations::counter(c).entries)[at(towards)]; }

// Every counter between a and b, on both sides, at value.
void set_counters(World& w, int a, int b, int value) {
    for (const relations::Counter& c : relations::changed_counters()) {
        (w.country(a).*c.entries)[at(b)] = value;
        (w.country(b).*c.entries)[at(a)] = value;
    }
}

struct News {
    std::string issue;
    int a, b;
    friend bool operator==(const News&, const News&) = default;
};
News top_news(World& w) {
    const DataClass_Game& g = *w.hub().MyData;
    return {g.NWS_P_Issues[0].is_set() ? g.NWS_P_Issues[0].str() : "<unset>", g.NWS_P_Country_A[0], g.NWS_P_Country_P[0]};
}
int news_amount(World& w) { return w.hub().MyData->NWS_P_Issues_Amount; }

TEST(BundleEffects, PeaceComesFirstAndTheRelationKindsNeedPeaceWhenTheirTurnComes) {
    // kEnemy (2 regions) is at war with kMain (3 regions); kMain accepts.
    struct Row {
        Items items;
        bool alliance;
    };
    for (const Row& row : {Row{{{"alliance", 0}, {"peace", 0}}, false}, Row{{{"peace", 0}, {"alliance", 0}}, true}}) {
        World w;
        set_counters(w, kEnemy, kMain, 7);
        fill(w, kMain, row.items);
        answer(w, kMain, kEnemy, "accepted");
        EXPECT_FALSE(holds(w, Status::War, kMain, kEnemy));
        EXPECT_EQ(holds(w, Status::Alliance, kMain, kEnemy), row.alliance);
        EXPECT_EQ(w.country(kMain).Ctr_Enemies_Amt, 0);
        EXPECT_EQ(w.country(kEnemy).Ctr_Enemies_Amt, 1);  // still at war with kHuman
        EXPECT_EQ(w.country(kMain).Ctr_Allies_Amt, row.alliance ? 2 : 1);
        EXPECT_EQ(w.country(kMain).Octrs_War_MyRegsAtStart[kEnemy], 3);
        EXPECT_EQ(w.country(kEnemy).Octrs_War_MyRegsAtStart[kMain], 2);
        EXPECT_EQ(counter(w, kMain, Changed::War, kEnemy), 0);
        EXPECT_EQ(counter(w, kEnemy, Changed::War, kMain), 0);
        EXPECT_EQ(counter(w, kMain, Changed::Alliance, kEnemy), row.alliance ? 0 : 7);
        EXPECT_EQ(top_news(w), (News{"peace", kEnemy, kMain}));
        EXPECT_INVARIANTS(w.hub());
    }
}

TEST(BundleEffects, AWarIsDeclaredWhateverTheDecisionAndEndsTheBundle) {
    // kNeutral declares war on kMain; nothing after the war item is applied. Only an accepted bundle
    // changes the attitudes, from the whole bundle as it came: at the lowest draws peace offered adds
    // R(14, 24) + R(3, 6) + R(6, 12) = 23, one technology offered R(4, 9) = 4, and the war takes
    // R(21, 33) = 21.
    for (const char* decision : {"rejected", "accepted"}) {
        SCOPED_TRACE(decision);
        World w;
        w.attitudes(kNeutral, kMain, 10);
        tabula::ScriptedRandom& random = w.script_random({});
        w.country(kMain).Ctr_Tech_Army_Line_1.fill(kNO);
        fill(w, kMain, {{"war", 0}, {"technologySend", 110}, {"peace", 0}});
        answer(w, kMain, kNeutral, decision);
        EXPECT_TRUE(holds(w, Status::War, kMain, kNeutral));
        EXPECT_EQ(w.country(kMain).Ctr_Tech_Army_Line_1[0], kNO);
        EXPECT_EQ(top_news(w), (News{"war", kNeutral, kMain}));
        const bool accepted = std::string(decision) == "accepted";
        EXPECT_EQ(w.country(kMain).Octrs_Attitudes[kNeutral], accepted ? 10 + 23 + 4 - 21 : 10);
        EXPECT_EQ(counter(w, kMain, Changed::Attitudes, kNeutral), accepted ? 0 : 5);
        EXPECT_EQ(random.draws.empty(), !accepted);
        EXPECT_INVARIANTS(w.hub());
    }
}

TEST(BundleEffects, ADecisionResetsTheCountersOfItsItems) {
    // Sender kTrader (region 3); the receiver is kNeutral (region 6, a computer country) or kHuman
    // (region 11). Each row's set-up makes its item's condition hold. A decision (an acceptance, or a
    // human's rejection) sets the counter to 0; a computer's refusal leaves it; a breaking kind resets
    // it whatever the decision. Relation counters are reset on both sides, the others on the sender's.
    using Setup = std::function<void(World&, int sender, int receiver)>;
    const Setup none = [](World&, int, int) {};
    struct Row {
        const char* kind;
        int amount;
        Setup setup;
        Changed counter;
        bool both_sides;
        bool breaking;
    };
    const std::vector<Row> rows = {
        {"war", 0, none, Changed::War, true, true},
        {"peace", 0, [](World& w, int s, int r) { w.war(s, r); }, Changed::War, true, false},
        {"vassalage", 0, none, Changed::Vassalage, true, false},
        {"vassalageBr", 0, [](World& w, int s, int r) { w.vassal(r, s); }, Changed::Vassalage, true, false},
        {"freedom", 0, [](World& w, int s, int r) { w.vassal(s, r); }, Changed::Vassalage, true, false},
        {"alliance", 0, none, Changed::Alliance, true, false},
        {"allianceBr", 0, [](World& w, int s, int r) { w.alliance(s, r); }, Changed::Alliance, true, true},
        {"trade", 0, none, Changed::Trade, true, false},
        {"tradeBr", 0, [](World& w, int s, int r) { w.trade(s, r); }, Changed::Trade, true, true},
        {"pact", 0, none, Changed::Pact, true, false},
        {"pactBr", 0, [](World& w, int s, int r) { w.pact(s, r); }, Changed::Pact, true, true},
        {"pass", 0, none, Changed::Pass, true, false},
        {"passBr", 0, [](World& w, int s, int r) { w.pass(s, r); }, Changed::Pass, true, true},
        {"i_JoinWar", kEnemyAlly, none, Changed::I_JoinWar, false, false},
        {"you_JoinWar", kEnemyAlly, none, Changed::You_JoinWar, false, false},
        {"regionSend", 1, none, Changed::I_Send_Region, false, false},
        {"regionAsk", 1, none, Changed::I_Ask_Region, false, false},
        {"technologySend", 132, none, Changed::I_Send_Technology, false, false},
        {"technologyAsk", 132, none, Changed::I_Ask_Technology, false, false},
        {"goldSend", 300, none, Changed::I_Send_Gold, false, false},
        {"goldAsk", 100, none, Changed::I_Ask_Gold, false, false},
        {"foodSend", 300, none, Changed::I_Send_Food, false, false},
        {"foodAsk", 100, none, Changed::I_Ask_Food, false, false},
        {"recruitsSend", 300, none, Changed::I_Send_Recruits, false, false},
        {"recruitsAsk", 100, none, Changed::I_Ask_Recruits, false, false},
    };
    struct Decision {
        const char* name;
        int receiver;
        bool decides;
    };
    for (const Row& row : rows) {
        for (const Decision& d : {Decision{"accepted", kNeutral, true}, Decision{"rejected", kHuman, true},
                                  Decision{"rejected", kNeutral, false}}) {
            SCOPED_TRACE(std::string(row.kind) + " " + d.name + " by " + std::to_string(d.receiver));
            World w;
            const int s = kTrader, r = d.receiver;
            row.setup(w, s, r);
            set_counters(w, s, r, 7);
            fill(w, r, {{row.kind, row.amount}}, {kTraderCoast}, {r == kHuman ? kHumanPort : kNeutralInland});
            answer(w, r, s, d.name);
            const int reset = d.decides || row.breaking ? 0 : 7;
            EXPECT_EQ(counter(w, s, row.counter, r), reset);
            EXPECT_EQ(counter(w, r, row.counter, s), row.both_sides ? reset : 7);
            EXPECT_INVARIANTS(w.hub());
        }
    }
}

TEST(BundleEffects, AVassalageHandsOnMyVassalsToTheNewOverlord) {
    // kMain's vassals are kVassal (allied with the sender kNeutral) and kHuman; kMain is itself allied
    // with kNeutral and with kAlly.
    World w;
    w.vassal(kHuman, kMain);
    w.alliance(kVassal, kNeutral);
    w.alliance(kMain, kNeutral);
    for (int c : {kMain, kVassal, kHuman}) set_counters(w, kNeutral, c, 7);
    fill(w, kMain, {{"vassalage", 0}});
    answer(w, kMain, kNeutral, "accepted");

    const DataClass_Ctr& overlord = w.country(kNeutral);
    EXPECT_EQ(overlord.Ctr_Vassals_Amt, 3);
    for (int c : {kMain, kVassal, kHuman}) {
        EXPECT_EQ(overlord.Octrs_IsMyVassal[at(c)], kYES) << c;
        EXPECT_EQ(w.country(c).Ctr_IsVassalOf, kNeutral) << c;
    }
    EXPECT_EQ(w.country(kMain).Ctr_Vassals_Amt, 0);
    EXPECT_EQ(w.country(kMain).Octrs_IsMyVassal[kVassal], kNO);
    EXPECT_EQ(w.country(kMain).Octrs_IsMyVassal[kHuman], kNO);
    // No member of the realm is allied to the overlord; kMain keeps kAlly.
    EXPECT_FALSE(holds(w, Status::Alliance, kNeutral, kVassal));
    EXPECT_FALSE(holds(w, Status::Alliance, kNeutral, kMain));
    EXPECT_TRUE(holds(w, Status::Alliance, kMain, kAlly));
    // Counters: 0 between the overlord and me (the decision), 1 where a vassal or an alliance was
    // handed on, 7 (untouched) for the alliance the human vassal never had.
    for (auto [a, b] : {std::pair{kNeutral, kMain}, std::pair{kMain, kNeutral}}) {
        EXPECT_EQ(counter(w, a, Changed::Vassalage, b), 0);
        EXPECT_EQ(counter(w, a, Changed::Alliance, b), 1);
    }
    for (int v : {kVassal, kHuman}) {
        EXPECT_EQ(counter(w, kNeutral, Changed::Vassalage, v), 1) << v;
        EXPECT_EQ(counter(w, v, Changed::Vassalage, kNeutral), 1) << v;
    }
    EXPECT_EQ(counter(w, kNeutral, Changed::Alliance, kVassal), 1);
    EXPECT_EQ(counter(w, kVassal, Changed::Alliance, kNeutral), 1);
    EXPECT_EQ(counter(w, kNeutral, Changed::Alliance, kHuman), 7);
    // The human vassal is told who its overlord is now.
    const DataClass_Ctr& human = w.country(kHuman);
    EXPECT_EQ(human.Eve_Issue_1[0], event_key::kYourOwnerHasBeenVassalized);
    EXPECT_EQ(human.Eve_Offer_WhatStatus[0], eve_status::kEvents);
    EXPECT_EQ(human.Eve_Issue_1_Int[0], kNeutral);
    EXPECT_EQ(human.Eve_Issue_1[1], kNull);
    EXPECT_INVARIANTS(w.hub());
}

TEST(BundleEffects, AVassalageThatWouldCloseAChainOfOverlordsOrFromAnOverlordToAVassalIsSkipped) {
    // kMain is asked to become the vassal of its own vassal, of its vassal's vassal, or, already a
    // vassal, of another country: nothing happens and no counter is reset.
    struct Row {
        const char* name;
        std::function<void(World&)> setup;
        int sender;
    };
    const std::vector<Row> rows = {
        {"my vassal", [](World&) {}, kVassal},
        {"my vassal's vassal", [](World& w) { w.vassal(kOneRegion, kVassal); }, kOneRegion},
        {"another overlord", [](World& w) { w.vassal(kMain, kAlly); }, kNeutral},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        World w;
        row.setup(w);
        const int overlord = w.country(kMain).Ctr_IsVassalOf;
        const int vassals = w.country(row.sender).Ctr_Vassals_Amt;
        set_counters(w, row.sender, kMain, 7);
        fill(w, kMain, {{"vassalage", 0}});
        answer(w, kMain, row.sender, "accepted");
        EXPECT_EQ(w.country(kMain).Ctr_IsVassalOf, overlord);
        EXPECT_EQ(w.country(row.sender).Ctr_Vassals_Amt, vassals);
        EXPECT_EQ(counter(w, kMain, Changed::Vassalage, row.sender), 7);
        EXPECT_EQ(counter(w, row.sender, Changed::Vassalage, kMain), 7);
        EXPECT_INVARIANTS(w.hub());
    }
}

TEST(BundleEffects, AWarBetweenAnOverlordAndItsVassalEndsTheLinkAndEveryTreaty) {
    // Either side declares: the vassal link, the alliance, trade, pact and passage between kMain and
    // kVassal end, each counter at 0.
    for (auto [sender, receiver] : {std::pair{kVassal, kMain}, std::pair{kMain, kVassal}}) {
        SCOPED_TRACE(sender);
        World w;
        w.alliance(kMain, kVassal);
        w.trade(kMain, kVassal);
        w.pact(kMain, kVassal);
        w.pass(kMain, kVassal);
        set_counters(w, kMain, kVassal, 7);
        fill(w, receiver, {{"war", 0}});
        answer(w, receiver, sender, "accepted");
        EXPECT_TRUE(holds(w, Status::War, kMain, kVassal));
        EXPECT_EQ(w.country(kVassal).Ctr_IsVassalOf, -1);
        EXPECT_EQ(w.country(kMain).Ctr_Vassals_Amt, 0);
        for (Status s : {Status::Alliance, Status::Trade, Status::Pact, Status::Pass})
            EXPECT_FALSE(holds(w, s, kMain, kVassal));
        for (Changed c : {Changed::War, Changed::Vassalage, Changed::Alliance, Changed::Trade, Changed::Pact, Changed::Pass}) {
            EXPECT_EQ(counter(w, kMain, c, kVassal), 0);
            EXPECT_EQ(counter(w, kVassal, c, kMain), 0);
        }
        EXPECT_EQ(w.country(kMain).Ctr_Enemies_Amt, 2);
        EXPECT_EQ(w.country(kVassal).Ctr_Enemies_Amt, 1);
        EXPECT_EQ(w.country(kMain).Ctr_Allies_Amt, 1);
        EXPECT_EQ(w.country(kMain).Ctr_Trades_Amt, 1);
        EXPECT_EQ(w.country(kMain).Octrs_War_MyRegsAtStart[kVassal], 3);
        EXPECT_EQ(w.country(kVassal).Octrs_War_MyRegsAtStart[kMain], 1);
        EXPECT_EQ(top_news(w), (News{"war", sender, receiver}));
        EXPECT_INVARIANTS(w.hub());
    }
}

TEST(BundleEffects, RegionsPassByTreatyOnlyWhileTheGiverHoldsThem) {
    // kMain holds 3 regions, 6 win. kTrader gives everything marked that it holds, its last region
    // among them; region kAllyCoast is kAlly's and stays so.
    struct Row {
        const char* name;
        std::vector<int> trader_gets;  // regions handed to kTrader first
        std::vector<int> marked;
        int main_regions;
        int winner;
    };
    const std::vector<Row> rows = {
        {"one short of victory", {kNeutralInland}, {kTraderCoast, kNeutralInland, kAllyCoast}, 5, -1},
        {"reaching victory", {kNeutralInland, kDeadEnd}, {kTraderCoast, kNeutralInland, kDeadEnd}, 6, kMain},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        World w;
        for (int r : row.trader_gets) w.give(r, kTrader);
        const int news = news_amount(w);
        fill(w, kMain, {{"regionSend", 0}}, row.marked);
        answer(w, kMain, kTrader, "accepted");
        EXPECT_EQ(w.country(kMain).Ctr_Regions_Amt, row.main_regions);
        EXPECT_EQ(w.country(kTrader).Ctr_Regions_Amt, 0);
        EXPECT_EQ(w.reg(kAllyCoast).Reg_CurrentOwner, kAlly);
        EXPECT_EQ(w.hub().MyData->Game_TheWinner, row.winner);
        EXPECT_EQ(news_amount(w), news);  // no "conquered", not even for the giver's last region
        EXPECT_INVARIANTS(w.hub());
    }

    // Asked regions pass from me to the sender, again only those I hold.
    World w;
    fill(w, kMain, {{"regionAsk", 0}}, {}, {kMainInland, kNeutralInland});
    answer(w, kMain, kTrader, "accepted");
    EXPECT_EQ(w.reg(kMainInland).Reg_CurrentOwner, kTrader);
    EXPECT_EQ(w.reg(kNeutralInland).Reg_CurrentOwner, kNeutral);
    EXPECT_EQ(w.country(kMain).Ctr_Regions_Amt, 2);
    EXPECT_EQ(w.country(kTrader).Ctr_Regions_Amt, 2);
    EXPECT_INVARIANTS(w.hub());
}

TEST(BundleEffects, ATechnologyComesWithEveryOneBelowItInItsLine) {
    // Codes: 132 is army line 3 index 2, 211 region line 1 index 1; 118 has index 8 (no such
    // technology) and is refused.
    struct Row {
        const char* kind;
        int code;
        const char* research;  // the gainer's research before
        int gainer;
        tabula::StrArray DataClass_Ctr::*line;
        std::vector<int> gained;
        bool research_stops;
    };
    using C = DataClass_Ctr;
    const std::vector<Row> rows = {
        {"technologySend", 132, "Army_L3_1", kMain, &C::Ctr_Tech_Army_Line_3, {0, 1, 2}, true},
        {"technologySend", 132, "Army_L3_3", kMain, &C::Ctr_Tech_Army_Line_3, {0, 1, 2}, false},
        {"technologySend", 132, "Army_L2_1", kMain, &C::Ctr_Tech_Army_Line_3, {0, 1, 2}, false},
        {"technologyAsk", 211, "Region_L1_0", kTrader, &C::Ctr_Tech_Region_Line_1, {0, 1}, true},
        {"technologySend", 118, "Army_L1_7", kMain, &C::Ctr_Tech_Army_Line_1, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.kind) + " " + std::to_string(row.code) + " " + row.research);
        World w;
        for (int c : {kMain, kTrader})
            for (tabula::StrArray* l : {&w.country(c).Ctr_Tech_Army_Line_1, &w.country(c).Ctr_Tech_Army_Line_3,
                                        &w.country(c).Ctr_Tech_Region_Line_1})
                l->fill(kNO);
        DataClass_Ctr& gainer = w.country(row.gainer);
        gainer.Ctr_Tech_ResearchingTech_Str = row.research;
        gainer.Ctr_Tech_TurnsLeft = 4;
        fill(w, kMain, {{row.kind, row.code}});
        answer(w, kMain, kTrader, "accepted");
        const tabula::StrArray& line = gainer.*row.line;
        for (std::size_t k = 0; k < line.size(); ++k) {
            const bool gained = std::find(row.gained.begin(), row.gained.end(), static_cast<int>(k)) != row.gained.end();
            EXPECT_EQ(line[k], gained ? kYES : kNO) << k;
        }
        EXPECT_EQ(gainer.Ctr_Tech_ResearchingTech_Str, row.research_stops ? kNull : tabula::Str(row.research));
        EXPECT_EQ(gainer.Ctr_Tech_TurnsLeft, row.research_stops ? 0 : 4);
        // The giver keeps its own.
        const int giver = row.gainer == kMain ? kTrader : kMain;
        EXPECT_EQ(fixture::texts(w.country(giver).*row.line), std::vector<std::string>(8, "NO"));
        if (row.gained.empty()) {
            EXPECT_EQ(counter(w, kTrader, Changed::I_Send_Technology, kMain), 5);
        }
        EXPECT_INVARIANTS(w.hub());
    }
}

TEST(BundleEffects, StocksMoveWithTheDecision) {
    // Receiver kMain, sender kTrader, each 5,000 gold, 1,000 food and 2,000 recruits. A gift accepted
    // is credited to me only (the offer panel has taken it from the sender); rejected, it goes back to
    // the sender. A demand accepted moves from me to the sender; rejected, nothing moves.
    struct Row {
        const char* kind;
        int amount;
        const char* decision;
        int DataClass_Ctr::*stock;
        int mine, theirs;
    };
    using C = DataClass_Ctr;
    const std::vector<Row> rows = {
        {"goldSend", 300, "accepted", &C::Ctr_Gold, 5300, 5000},  {"goldSend", 300, "rejected", &C::Ctr_Gold, 5000, 5300},
        {"goldAsk", 200, "accepted", &C::Ctr_Gold, 4800, 5200},   {"goldAsk", 200, "rejected", &C::Ctr_Gold, 5000, 5000},
        {"foodSend", 40, "accepted", &C::Ctr_Food, 1040, 1000},   {"foodSend", 40, "rejected", &C::Ctr_Food, 1000, 1040},
        {"foodAsk", 1000, "accepted", &C::Ctr_Food, 0, 2000},
        {"recruitsSend", 7, "rejected", &C::Ctr_Recruits, 2000, 2007},
        {"recruitsAsk", 500, "accepted", &C::Ctr_Recruits, 1500, 2500},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.kind) + " " + row.decision);
        World w;
        fill(w, kMain, {{row.kind, row.amount}});
        answer(w, kMain, kTrader, row.decision);
        EXPECT_EQ(w.country(kMain).*row.stock, row.mine);
        EXPECT_EQ(w.country(kTrader).*row.stock, row.theirs);
        EXPECT_INVARIANTS(w.hub());
    }
}

TEST(BundleEffects, JoinWarSendsTheNamedCountryAWarThatTakesEffectBeforeTheNextItem) {
    {
        // The sender declares war on kEnemyAlly, a computer country, which accepts it at once.
        World w;
        fill(w, kMain, {{"i_JoinWar", kEnemyAlly}});
        answer(w, kMain, kTrader, "accepted");
        EXPECT_TRUE(holds(w, Status::War, kTrader, kEnemyAlly));
        EXPECT_FALSE(holds(w, Status::War, kMain, kEnemyAlly));
        EXPECT_EQ(top_news(w), (News{"war", kTrader, kEnemyAlly}));
        EXPECT_EQ(counter(w, kTrader, Changed::I_JoinWar, kMain), 0);
        const CountryScr& named = w.country_scr(kEnemyAlly);
        EXPECT_EQ(named.Offers_Strs[0], "war");
        for (std::size_t i = 1; i < named.Offers_Strs.size(); ++i) EXPECT_EQ(named.Offers_Strs[i], kNull) << i;
        EXPECT_EQ(named.Offer_Reason, 0);
        EXPECT_INVARIANTS(w.hub());
    }
    {
        // I declare war on kHuman twice in one bundle: the first declaration is in force (a notice in
        // kHuman's inbox) before the second item, which then finds the war and changes nothing.
        World w;
        const int news = news_amount(w);
        fill(w, kMain, {{"you_JoinWar", kHuman}, {"you_JoinWar", kHuman}});
        answer(w, kMain, kTrader, "accepted");
        EXPECT_TRUE(holds(w, Status::War, kMain, kHuman));
        EXPECT_EQ(w.country(kMain).Ctr_Enemies_Amt, 2);
        EXPECT_EQ(w.country(kHuman).Ctr_Enemies_Amt, 2);
        EXPECT_EQ(news_amount(w), news + 1);
        const DataClass_Ctr& human = w.country(kHuman);
        EXPECT_EQ(human.Eve_Offer_WhatStatus[0], eve_status::kTerminated);
        EXPECT_EQ(human.Eve_Issue_1[0], "war");
        EXPECT_EQ(human.Eve_A_Ctr[0], kMain);
        EXPECT_EQ(human.Eve_P_Ctr[0], kHuman);
        EXPECT_EQ(counter(w, kTrader, Changed::You_JoinWar, kMain), 0);
        EXPECT_INVARIANTS(w.hub());
    }
    // A join-war item naming no living country of the game, or a party of the bundle, does nothing:
    // no war, no news, no counter reset.
    for (int target : {kDead, kTrader, kMain, 99, -1}) {
        for (const char* kind : {"i_JoinWar", "you_JoinWar"}) {
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(target));
            World w;
            const int news = news_amount(w);
            fill(w, kMain, {{kind, target}});
            answer(w, kMain, kTrader, "accepted");
            EXPECT_EQ(news_amount(w), news);
            EXPECT_EQ(w.country(kMain).Ctr_Enemies_Amt, 1);
            EXPECT_EQ(w.country(kTrader).Ctr_Enemies_Amt, 0);
            EXPECT_EQ(counter(w, kTrader, Changed::I_JoinWar, kMain), 5);
            EXPECT_EQ(counter(w, kTrader, Changed::You_JoinWar, kMain), 5);
            EXPECT_INVARIANTS(w.hub());
        }
    }
}

TEST(BundleEffects, AnAcceptedBundleChangesBothAttitudesAndEveryBundleClampsThePair) {
    // Passage from kOneRegion (one region, my religion, no bloc relations) to kMain (three): d is
    // R(6, 12) + R(1, 2) + R(1, 3) + R(1, 2) + R(1, 3), 10 at the lowest draws and 17 at the highest.
    for (bool highest : {false, true}) {
        World w;
        bundles::HighRandom high;
        if (highest) {
            w.hub().random = &high;
        } else {
            w.script_random({});
        }
        fill(w, kMain, {{"pass", 0}});
        answer(w, kMain, kOneRegion, "accepted");
        EXPECT_TRUE(holds(w, Status::Pass, kMain, kOneRegion));
        EXPECT_EQ(w.country(kMain).Octrs_Attitudes[kOneRegion], highest ? 17 : 10);
        EXPECT_EQ(w.country(kOneRegion).Octrs_Attitudes[kMain], highest ? 17 : 10);
        EXPECT_EQ(counter(w, kMain, Changed::Attitudes, kOneRegion), 0);
        EXPECT_EQ(counter(w, kOneRegion, Changed::Attitudes, kMain), 0);
        EXPECT_INVARIANTS(w.hub());
    }
    // A rejected bundle changes no attitude, but brings a pair left out of range back into it.
    for (auto [start, end] : {std::pair{104, 100}, std::pair{-104, -100}, std::pair{50, 50}}) {
        World w;
        w.country(kMain).Octrs_Attitudes[kOneRegion] = start;
        w.country(kOneRegion).Octrs_Attitudes[kMain] = start;
        fill(w, kMain, {{"alliance", 0}});
        answer(w, kMain, kOneRegion, "rejected");
        EXPECT_EQ(w.country(kMain).Octrs_Attitudes[kOneRegion], end);
        EXPECT_EQ(w.country(kOneRegion).Octrs_Attitudes[kMain], end);
        EXPECT_EQ(counter(w, kMain, Changed::Attitudes, kOneRegion), 5);
        EXPECT_INVARIANTS(w.hub());
    }
}

TEST(BundleEffects, ABundleFromOneselfOrWithAnotherDecisionChangesNothing) {
    for (auto [sender, decision] : {std::pair{kMain, "accepted"}, std::pair{kMain, "rejected"}, std::pair{kTrader, "maybe"}}) {
        World w;
        fill(w, kMain, {{"goldSend", 300}, {"technologySend", 132}, {"war", 0}}, {kMainCoast});
        const DataClass_Game before = w.snapshot();
        answer(w, kMain, sender, decision);
        EXPECT_EQ(w.changes_since(before), "") << sender << " " << decision;
    }
}

}  // namespace
