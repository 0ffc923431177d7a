// A computer country's judgement of the items of a received bundle on the hand-made world: the
// bundle goes through the counterpart context, and the judgement reads my counters, my war entries,
// the records of the counterpart and of the country to be fought, and the region marks with their
// first owners. Me is kMain throughout (regions: kMain 3, kEnemy 2, kDead 0, every other country 1).
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "ui/map_hud/reg_scr.h"

using namespace fixture;
using tabula::kNO;
using tabula::kYES;

namespace {

std::size_t at(int id) {
    return static_cast<std::size_t>(id);
}

void border(World& w, int a, int b) {
    w.country(a).Octrs_IsMyNeighbor[at(b)] = kYES;
    w.country(b).Octrs_IsMyNeighbor[at(a)] = kYES;
}

using Items = std::vector<std::pair<const char*, int>>;

// The sender writes kMain's pending bundle, and kMain computes its context for the sender.
CountryScr& receive(World& w, int sender, const Items& items) {
    CountryScr& me = w.country_scr(kMain);
    me.Offers_Do_Clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        me.Offers_Strs[i] = items[i].first;
        me.Offers_Ints[i] = items[i].second;
    }
    me.Dip_C_Do_Check(sender);
    return me;
}

// kMain's judgement of the first item of a bundle from sender.
bool judge(World& w, int sender, const Items& items, const char* threat = "NO") {
    CountryScr& me = receive(w, sender, items);
    return me.Dip_ReceivedOffer_Do_Check_If_Can_Accept(items[0].first, items[0].second, threat);
}

TEST(Acceptance, ReadsMyCountersAtTheCounterpart) {
    // "trade" from kNeutral passes rule 9 at t >= 2 (Rc 1 >= R / 2 = 1), and nothing else without threat.
    World w;
    DataClass_Ctr& me = w.country(kMain);
    DataClass_Ctr& neutral = w.country(kNeutral);
    const Items trade = {{"trade", 0}};
    me.Octrs_Trade_Changed[kNeutral] = 1;
    neutral.Octrs_Trade_Changed[kMain] = 9;
    EXPECT_FALSE(judge(w, kNeutral, trade));
    me.Octrs_Trade_Changed[kNeutral] = 2;
    neutral.Octrs_Trade_Changed[kMain] = 0;
    EXPECT_TRUE(judge(w, kNeutral, trade));
    // Under threat, a neighbour of at least R x 1.25 regions needs only t >= 1 (rule 3): kNeutral is
    // too small for that.
    me.Octrs_Trade_Changed[kNeutral] = 1;
    border(w, kMain, kNeutral);
    EXPECT_FALSE(judge(w, kNeutral, trade, "YES"));
    EXPECT_INVARIANTS(w.hub());
}

TEST(Acceptance, PeaceReadsTheWarCounterTheLossesAndTheOverlordsWar) {
    World w;
    DataClass_Ctr& me = w.country(kMain);
    const Items peace = {{"peace", 0}};
    // w = 0 refuses whatever else holds; at w = 10 a counterpart that borders neither me nor a country
    // that grants me passage obtains peace.
    me.Octrs_War_Changed[kEnemy] = 0;
    EXPECT_FALSE(judge(w, kEnemy, peace));
    me.Octrs_War_Changed[kEnemy] = 10;
    EXPECT_TRUE(judge(w, kEnemy, peace));
    border(w, kTrader, kEnemy);  // kTrader grants me passage
    EXPECT_FALSE(judge(w, kEnemy, peace));
    // Bordering, it obtains peace once I have lost 10 regions since the war began.
    me.Octrs_War_MyRegsAtStart[kEnemy] = 3 + 9;
    EXPECT_FALSE(judge(w, kEnemy, peace));
    me.Octrs_War_MyRegsAtStart[kEnemy] = 3 + 10;
    EXPECT_TRUE(judge(w, kEnemy, peace));
    me.Octrs_War_MyRegsAtStart[kEnemy] = 3;

    // At w = 1, only my written peace with the counterpart's overlord helps (rule 6).
    me.Octrs_War_Changed[kEnemy] = 1;
    w.vassal(kEnemy, kNeutral);
    EXPECT_INVARIANTS(w.hub());
    EXPECT_FALSE(judge(w, kEnemy, peace)) << "my war entry at kNeutral was never written";
    w.war(kMain, kNeutral, false);
    EXPECT_INVARIANTS(w.hub());
    EXPECT_TRUE(judge(w, kEnemy, peace)) << "\"NO\"";
    w.war(kMain, kNeutral);
    EXPECT_INVARIANTS(w.hub());
    EXPECT_FALSE(judge(w, kEnemy, peace)) << "at war with its overlord";
}

TEST(Acceptance, JoinWarItemsReadTheCountryToBeFought) {
    World w;
    // kAlly, my ally, at war with kNeutral, asks me to join (rule 3: attitude 70, my attitude to
    // kNeutral at most 85, RX / 1.25 <= R + Rc = 4, fewer than 4 enemies).
    w.attitudes(kMain, kAlly, 70);
    w.war(kAlly, kNeutral, false);
    w.war(kAlly, kNeutral);
    EXPECT_INVARIANTS(w.hub());
    EXPECT_TRUE(judge(w, kAlly, {{"you_JoinWar", kNeutral}}));
    w.attitudes(kMain, kNeutral, 86);
    EXPECT_FALSE(judge(w, kAlly, {{"you_JoinWar", kNeutral}}));
    w.attitudes(kMain, kNeutral, 0);
    // kNeutral grows to 5 regions (5 / 1.25 = 4), then 6 (4.8).
    for (int r : {kEnemyCoast, kTraderCoast, kEnemyInland, kVassalCoast}) w.give(r, kNeutral);
    EXPECT_INVARIANTS(w.hub());
    EXPECT_TRUE(judge(w, kAlly, {{"you_JoinWar", kNeutral}}));
    w.give(kDeadEnd, kNeutral);
    EXPECT_INVARIANTS(w.hub());
    EXPECT_FALSE(judge(w, kAlly, {{"you_JoinWar", kNeutral}}));
    // A war my ally does not fight, or one against my own vassal, is not joined.
    EXPECT_FALSE(judge(w, kAlly, {{"you_JoinWar", kOneRegion}}));
    w.war(kAlly, kVassal);
    EXPECT_INVARIANTS(w.hub());
    EXPECT_FALSE(judge(w, kAlly, {{"you_JoinWar", kVassal}}));

    // Help against my potential threat is welcome from a country I despise; help against anyone else
    // is not; a country that is not in the game is fought by nobody, even on my overlord's word.
    w.country(kMain).Ctr_Potential_Threat = kHuman;
    w.attitudes(kMain, kEnemyAlly, -100);
    EXPECT_TRUE(judge(w, kEnemyAlly, {{"i_JoinWar", kHuman}}));
    EXPECT_FALSE(judge(w, kEnemyAlly, {{"i_JoinWar", kAlly}}));
    EXPECT_TRUE(judge(w, kEnemyAlly, {{"i_JoinWar", kEnemy}})) << "my enemy";
    w.vassal(kMain, kEnemyAlly);
    EXPECT_INVARIANTS(w.hub());
    EXPECT_TRUE(judge(w, kEnemyAlly, {{"i_JoinWar", kTrader}}));
    for (int nobody : {-1, kCountries, 277, 9999}) {
        EXPECT_FALSE(judge(w, kEnemyAlly, {{"i_JoinWar", nobody}})) << nobody;
        EXPECT_FALSE(judge(w, kEnemyAlly, {{"you_JoinWar", nobody}}, "YES")) << nobody;
    }
}

TEST(Acceptance, VassalageAfterLossesInAWar) {
    // kEnemy holds 4 regions against my 1 after I lost 3 in our war, asks at v = 2 under threat:
    // rule 6. With 5 regions it is beyond rule 6, and I (allied, with a vassal) meet no other rule.
    World w;
    w.give(kMainPort, kEnemy);
    w.give(kMainInland, kEnemy);
    DataClass_Ctr& me = w.country(kMain);
    me.Octrs_War_MyRegsAtStart[kEnemy] = 4;
    me.Octrs_Vassalage_Changed[kEnemy] = 2;
    EXPECT_INVARIANTS(w.hub());
    const Items vassalage = {{"vassalage", 0}};
    EXPECT_TRUE(judge(w, kEnemy, vassalage, "YES"));
    EXPECT_FALSE(judge(w, kEnemy, vassalage, "NO"));
    me.Octrs_War_MyRegsAtStart[kEnemy] = 3;
    EXPECT_FALSE(judge(w, kEnemy, vassalage, "YES")) << "lost 2";
    me.Octrs_War_MyRegsAtStart[kEnemy] = 4;
    w.give(kNeutralInland, kEnemy);
    EXPECT_INVARIANTS(w.hub());
    EXPECT_FALSE(judge(w, kEnemy, vassalage, "YES"));
}

// Map chain: forty regions in a row. kMain holds 0..3, kAlly 4..15 (three times as many).
World::Layout chain() {
    std::vector<int> owners(40, kNeutral);
    for (int r = 0; r < 4; ++r) owners[at(r)] = kMain;
    for (int r = 4; r < 16; ++r) owners[at(r)] = kAlly;
    for (int r = 16; r < 20; ++r) owners[at(r)] = kEnemy;
    owners[20] = kTrader;
    owners[21] = kVassal;
    owners[31] = kHuman;
    owners[32] = kOneRegion;
    for (int r = 33; r < 40; ++r) owners[at(r)] = kEnemyAlly;
    return World::Layout("map_chain.json", owners);
}

TEST(Acceptance, RegionDemandsAreJudgedRegionByRegion) {
    World w(chain());
    CountryScr& me = w.country_scr(kMain);
    ASSERT_EQ(w.country(kMain).Ctr_Regions_Amt, 4);
    ASSERT_EQ(w.country(kAlly).Ctr_Regions_Amt, 12);
    w.reg(1).Reg_FirstOwner = kAlly;  // region 2 was first mine
    EXPECT_INVARIANTS(w.hub());
    // kAlly asks for these regions (marked on my side, the item's integer their number).
    auto ask = [&](const std::vector<int>& regions, bool threat) {
        me.Offers_P_Regions_Str.fill(kNO);
        for (int r : regions) me.Offers_P_Regions_Str[at(r)] = kYES;
        const int amount = static_cast<int>(regions.size());
        receive(w, kAlly, {{"regionAsk", amount}});
        return me.Dip_ReceivedOffer_Do_Check_If_Can_Accept(Offer_Kind::regionAsk, amount, threat);
    };
    // From my ally: its own former region passes rule 4 by itself; my own needs rule 13 (threat, a
    // neighbour with at least 3R regions, and half of my regions kept).
    EXPECT_TRUE(ask({1}, false));
    EXPECT_FALSE(ask({1, 2}, false));
    EXPECT_FALSE(ask({1, 2}, true)) << "kAlly does not border me";
    border(w, kMain, kAlly);
    EXPECT_TRUE(ask({1, 2}, true));
    EXPECT_FALSE(ask({1, 2, 3}, true)) << "4 - 3 < 4 / 2";
    w.give(15, kNeutral);
    EXPECT_INVARIANTS(w.hub());
    EXPECT_FALSE(ask({1, 2}, true)) << "11 < 3 x 4";
    w.give(15, kAlly);

    // A demand that marks no region is refused, even from my overlord, who obtains a region it first
    // owned at once.
    w.vassal(kMain, kAlly);
    EXPECT_INVARIANTS(w.hub());
    EXPECT_FALSE(ask({}, true));
    EXPECT_TRUE(ask({1}, false));
    me.Offers_P_Regions_Str.fill(tabula::Str());  // marks never written, as the hub prepares them
    receive(w, kAlly, {{"regionAsk", 1}});
    EXPECT_FALSE(me.Dip_ReceivedOffer_Do_Check_If_Can_Accept(Offer_Kind::regionAsk, 1, true));
}

TEST(Acceptance, DemandsWeighWhatTheSameBundleGives) {
    World w;
    // Gold: a pact offered buys up to 1000 (rule 12), a passage up to 1400 when an enemy of mine
    // borders the counterpart (rule 13); my 5000 gold keep both within their shares.
    EXPECT_TRUE(judge(w, kNeutral, {{"goldAsk", 1000}, {"pact", 0}}));
    EXPECT_FALSE(judge(w, kNeutral, {{"goldAsk", 1001}, {"pact", 0}}));
    EXPECT_FALSE(judge(w, kNeutral, {{"goldAsk", 1001}, {"pass", 0}}));
    w.country(kEnemy).Octrs_IsMyNeighbor[kNeutral] = kYES;
    EXPECT_TRUE(judge(w, kNeutral, {{"goldAsk", 1001}, {"pass", 0}}));
    EXPECT_TRUE(judge(w, kNeutral, {{"goldAsk", 1400}, {"pass", 0}}));
    EXPECT_FALSE(judge(w, kNeutral, {{"goldAsk", 1401}, {"pass", 0}}));

    // Technologies: my ally pays 250 a piece for four of no level (rule 6); a level I and a level II
    // technology cost 400 from anybody (rule 10 weighs one level only).
    const Items four = {
        {"technologyAsk", 113}, {"technologyAsk", 114}, {"technologyAsk", 115}, {"technologyAsk", 222}};
    Items paid = four, short_paid = four;
    paid.emplace_back("goldSend", 1000);
    short_paid.emplace_back("goldSend", 999);
    EXPECT_TRUE(judge(w, kAlly, paid));
    EXPECT_FALSE(judge(w, kAlly, short_paid));
    EXPECT_TRUE(judge(w, kNeutral, {{"technologyAsk", 110}, {"technologyAsk", 111}, {"goldSend", 400}}));
    EXPECT_FALSE(judge(w, kNeutral, {{"technologyAsk", 110}, {"technologyAsk", 111}, {"goldSend", 399}}));

    // A stock at the top of the integer range: my overlord's demand under threat, within 80 %.
    w.vassal(kMain, kNeutral);
    w.country(kMain).Ctr_Gold = INT_MAX;
    EXPECT_INVARIANTS(w.hub());
    EXPECT_TRUE(judge(w, kNeutral, {{"goldAsk", 1717986917}}, "YES"));
    EXPECT_FALSE(judge(w, kNeutral, {{"goldAsk", 1717986918}}, "YES"));
}

TEST(Acceptance, TheItemsTextAndThreatFlagAndNothingChanged) {
    World w;
    w.vassal(kMain, kNeutral);
    w.country(kMain).Octrs_Pact_Changed[kNeutral] = 0;
    EXPECT_INVARIANTS(w.hub());
    const DataClass_Game before = w.snapshot();
    CountryScr& me = receive(w, kNeutral, {{"pact", 0}});
    // My overlord's pact at counter 0 stands only as a demand.
    EXPECT_TRUE(me.Dip_ReceivedOffer_Do_Check_If_Can_Accept("pact", 0, kYES));
    EXPECT_FALSE(me.Dip_ReceivedOffer_Do_Check_If_Can_Accept("pact", 0, kNO));
    EXPECT_FALSE(me.Dip_ReceivedOffer_Do_Check_If_Can_Accept("pact", 0, tabula::Str()));
    // Kinds that no rule judges, and texts that are no kind, are refused.
    for (const char* text : {"war", "goldSend", "vassalageBr", "passBr", "Null", "Gift", ""})
        EXPECT_FALSE(me.Dip_ReceivedOffer_Do_Check_If_Can_Accept(text, 0, kYES)) << text;
    EXPECT_EQ(w.changes_since(before), "");
    EXPECT_INVARIANTS(w.hub());
}

}  // namespace
