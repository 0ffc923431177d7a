// The counterpart context on the hand-made world: copies, neighbourhood and planner flags, blocs over
// third countries, the region totals of both blocs, the pending bundle reduced, and a fresh start at
// every call. Me is kMain throughout (regions: kMain 3, kEnemy 2, kDead 0, every other country 1).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"

using namespace fixture;
using tabula::kNull;
using tabula::kYES;

namespace {

// Every field of the context, by name.
struct Field {
    const char* name;
    // Exactly one of flag and number is set and the other is null, as FLAG and NUMBER build it.
    // Code that walks kFields tests flag first and otherwise follows number, so an entry with both
    // null would go through a null member pointer.
    bool Dip_C_Context::*flag;
    int Dip_C_Context::*number;
};
// The string comes from the member's own name, so renaming a field of Dip_C_Context also means
// renaming it in the expected maps and sets below. There it is plain text, and a stale name shows
// only when the test runs.
#define FLAG(x) Field{#x, &Dip_C_Context::x, nullptr}
#define NUMBER(x) Field{#x, nullptr, &Dip_C_Context::x}
// The order matters: everything from Dip_C_Breakes_Peace to the end is compared as a bundle field.
// Dip_C_Offers_Or_Leads_War_Agnst_My_Enemies stands before that point although an i_JoinWar item
// can raise it, so the table of bundles does not see it and it gets a check of its own.
const Field kFields[] = {
    NUMBER(Dip_C_ID), FLAG(Dip_C_Player), FLAG(Me_Is_Free_Or_Owner_Asks), NUMBER(Dip_C_Regions_Amt), NUMBER(Dip_C_Enemies_Amt),
    NUMBER(Dip_C_Gold_LastAsk_TurnsAgo), NUMBER(Dip_C_Food_LastAsk_TurnsAgo), NUMBER(Dip_C_Recruits_LastAsk_TurnsAgo),
    NUMBER(Dip_C_Technology_LastAsk_TurnsAgo), NUMBER(Dip_C_Is_Attitude), NUMBER(Me_IsVassalOf), NUMBER(Dip_C_IsVassalOf),
    FLAG(Dip_C_Is_Neighbor_Of_Me), FLAG(Me_Is_Neighbor_Of_Dip_C), FLAG(Dip_C_Is_Neighbor_Of_Threat),
    FLAG(Dip_C_Is_Neighbor_Of_Opponent), FLAG(Dip_C_Is_Neighbor_Of_Enemy), FLAG(Dip_C_Is_Neighbor_Of_Me_Or_Pass),
    FLAG(Me_Is_Neighbor_Of_Pass), FLAG(Me_Is_Neighbor_Of_Enemy), FLAG(Dip_C_Has_Same_Threat), FLAG(Dip_C_Is_Threat),
    FLAG(Dip_C_Has_Same_Opponent), FLAG(Dip_C_Is_Opponent), FLAG(Me_C_Is_Opponent), FLAG(Me_C_Is_BestAlly),
    FLAG(Dip_C_Is_Ally), FLAG(Dip_C_Is_Enemy), FLAG(Dip_C_Is_Trade), FLAG(Dip_C_Is_Pact), FLAG(Dip_C_Is_Pass),
    FLAG(Dip_C_Another_Religion_Base), FLAG(Dip_C_Another_Religion_Religion), NUMBER(Dip_C_War_Agnst_My_Owner),
    NUMBER(Dip_C_War_Agnst_My_Vassals), NUMBER(Dip_C_War_Agnst_My_Allies), NUMBER(Dip_C_War_Agnst_My_Enemies),
    NUMBER(Dip_C_Alliance_With_My_Allies), NUMBER(Dip_C_Alliance_With_My_Enemies), NUMBER(Dip_C_Trade_With_My_Enemies),
    NUMBER(Dip_C_Leads_War_Agnst_My_Owner_Vassals_Allies), NUMBER(Dip_C_Offers_Or_Leads_War_Agnst_My_Enemies),
    NUMBER(Me_Regions_Of_Allies), NUMBER(Me_Regions_Of_Owner), NUMBER(Dip_C_Regions_Of_Allies),
    // From the bundle on.
    FLAG(Dip_C_Breakes_Peace), FLAG(Dip_C_Breakes_Alliance), FLAG(Dip_C_Breakes_Trade), FLAG(Dip_C_Breakes_Pact),
    FLAG(Dip_C_Breakes_Pass), FLAG(Dip_C_Offers_Peace), FLAG(Dip_C_Offers_Freedom), FLAG(Dip_C_Asks_Freedom),
    FLAG(Dip_C_Offers_Alliance), FLAG(Dip_C_Offers_Trade), FLAG(Dip_C_Offers_Pact), FLAG(Dip_C_Offers_Pass),
    NUMBER(Dip_C_Offers_Regions), NUMBER(Dip_C_Offers_Gold), NUMBER(Dip_C_Offers_Food), NUMBER(Dip_C_Offers_Recruits),
    NUMBER(Dip_C_Asks_Regions), NUMBER(Dip_C_Asks_Gold), NUMBER(Dip_C_Asks_Food), NUMBER(Dip_C_Asks_Recruits),
    NUMBER(Dip_C_Offers_Tcks_ALL), NUMBER(Dip_C_Offers_Tcks_Of_I), NUMBER(Dip_C_Offers_Tcks_Of_II), NUMBER(Dip_C_Offers_Tcks_Of_III),
    NUMBER(Dip_C_Asks_Tcks_ALL), NUMBER(Dip_C_Asks_Tcks_Of_I), NUMBER(Dip_C_Asks_Tcks_Of_II), NUMBER(Dip_C_Asks_Tcks_Of_III),
    NUMBER(Dip_C_Offers_JoinWar_Agnst_Enemy_of_me_Amount), NUMBER(Dip_C_Asks_JoinWar_Amount),
    FLAG(Dip_C_Offers_Or_Has_Peace), FLAG(Dip_C_Offers_Or_Has_Alliance), FLAG(Dip_C_Offers_Or_Has_Trade),
    FLAG(Dip_C_Offers_Or_Has_Pact),
};
#undef FLAG
#undef NUMBER
// The border is looked up by name, so fields can be added before it without adjusting an index.
// The search has no bound and relies on Dip_C_Breakes_Peace being in kFields.
const std::size_t kFirstBundleField = [] {
    std::size_t i = 0;
    while (std::string(kFields[i].name) != "Dip_C_Breakes_Peace") ++i;
    return i;
}();

using Values = std::map<std::string, int>;

// The fields from first to last (by index of kFields) that are not false or 0.
Values set_fields(const Dip_C_Context& c, std::size_t first = 0, std::size_t last = std::size(kFields)) {
    Values v;
    for (std::size_t i = first; i < last; ++i) {
        const Field& f = kFields[i];
        // A flag that holds becomes 1, so flags and numbers fit in one map. An overlord of -1 is
        // not 0 and is therefore kept.
        const int value = f.flag ? (c.*f.flag ? 1 : 0) : c.*f.number;
        // Leaving out zeros lets a case list just what it expects to be set, while a field set by
        // mistake still appears as an extra key and makes the maps differ.
        if (value != 0) v[f.name] = value;
    }
    return v;
}
Values bundle_fields(const Dip_C_Context& c) { return set_fields(c, kFirstBundleField); }

// Marks a and b as neighbours on both sides.
void border(World& w, int a, int b) {
    // The marks are written by hand and no region changes hands. Both directions are needed for a
    // normal border, because the context has a separate flag for each: Dip_C_Is_Neighbor_Of_Me and
    // Me_Is_Neighbor_Of_Dip_C.
    w.country(a).Octrs_IsMyNeighbor[static_cast<std::size_t>(b)] = kYES;
    w.country(b).Octrs_IsMyNeighbor[static_cast<std::size_t>(a)] = kYES;
}

// The result refers to kMain's own CountryScr, not to a copy. A second call in the same world
// overwrites what an earlier reference shows, so finish the expectations on one counterpart before
// checking the next, or save the values with set_fields.
const Dip_C_Context& check(World& w, int counterpart) {
    CountryScr& me = w.country_scr(kMain);
    me.Dip_C_Do_Check(counterpart);
    return me;
}

TEST(CounterpartContext, CopiesTheCounterpartsFactsAndItsCountersAtMe) {
    World w;
    DataClass_Ctr& trader = w.country(kTrader);
    // Four different values, so that two counters read in each other's place would be noticed.
    trader.Octrs_I_Ask_Gold_Changed[kMain] = 11;
    trader.Octrs_I_Ask_Food_Changed[kMain] = 12;
    trader.Octrs_I_Ask_Recruits_Changed[kMain] = 13;
    trader.Octrs_I_Ask_Technology_Changed[kMain] = 14;
    w.country(kMain).Octrs_I_Ask_Gold_Changed[kTrader] = 99;  // my own counter is not the one read
    w.attitudes(kMain, kTrader, 35);
    // This war is the one enemy that Dip_C_Enemies_Amt has to report for kTrader.
    w.war(kTrader, kEnemyAlly);
    // Same base but different religion: the two religion flags must come out opposite, so
    // comparing the wrong pair of fields fails.
    trader.Ctr_Religion_Base = "Christianity";
    w.country(kMain).Ctr_Religion_Base = "Christianity";
    trader.Ctr_Religion_Religion = "Orthodox";
    w.country(kMain).Ctr_Religion_Religion = "Catholic";
    EXPECT_INVARIANTS(w.hub());

    const Dip_C_Context& c = check(w, kTrader);
    EXPECT_EQ(c.Dip_C_ID, kTrader);
    EXPECT_FALSE(c.Dip_C_Player);
    // kMain has no overlord here, which is one way for this flag to hold. The other is that the
    // counterpart is itself the overlord, as in MyOverlordAsCounterpartIsCountedOnce.
    EXPECT_TRUE(c.Me_Is_Free_Or_Owner_Asks);
    EXPECT_EQ(c.Dip_C_Regions_Amt, 1);
    EXPECT_EQ(c.Dip_C_Enemies_Amt, 1);
    EXPECT_EQ(c.Dip_C_Gold_LastAsk_TurnsAgo, 11);
    EXPECT_EQ(c.Dip_C_Food_LastAsk_TurnsAgo, 12);
    EXPECT_EQ(c.Dip_C_Recruits_LastAsk_TurnsAgo, 13);
    EXPECT_EQ(c.Dip_C_Technology_LastAsk_TurnsAgo, 14);
    EXPECT_EQ(c.Dip_C_Is_Attitude, 35);
    EXPECT_EQ(c.Me_IsVassalOf, -1);
    EXPECT_EQ(c.Dip_C_IsVassalOf, -1);
    EXPECT_TRUE(c.Dip_C_Is_Trade);
    EXPECT_TRUE(c.Dip_C_Is_Pass);
    EXPECT_FALSE(c.Dip_C_Is_Ally || c.Dip_C_Is_Enemy || c.Dip_C_Is_Pact);
    EXPECT_FALSE(c.Dip_C_Another_Religion_Base);
    EXPECT_TRUE(c.Dip_C_Another_Religion_Religion);

    // From here on c shows kVassal's values too, since both names refer to the same object.
    const Dip_C_Context& v = check(w, kVassal);
    EXPECT_EQ(v.Dip_C_IsVassalOf, kMain);
    EXPECT_TRUE(check(w, kHuman).Dip_C_Player);
    EXPECT_TRUE(check(w, kAlly).Dip_C_Is_Ally);
    EXPECT_TRUE(check(w, kEnemy).Dip_C_Is_Enemy);
}

// Each case sets up the world from the standard one and names the neighbourhood and planner flags that
// must hold, counterpart kNeutral; all others must be false.
TEST(CounterpartContext, NeighbourhoodAndPlannerFlags) {
    // Fields such as Dip_C_ID or the region totals are set in ordinary worlds as well, so the
    // comparison is narrowed to these names. Each of them is expected to hold in at least one case
    // and to be false in others, so a flag stuck at either value fails.
    const std::set<std::string> kFlags = {
        "Dip_C_Is_Neighbor_Of_Me", "Me_Is_Neighbor_Of_Dip_C", "Dip_C_Is_Neighbor_Of_Threat", "Dip_C_Is_Neighbor_Of_Opponent",
        "Dip_C_Is_Neighbor_Of_Enemy", "Dip_C_Is_Neighbor_Of_Me_Or_Pass", "Me_Is_Neighbor_Of_Pass", "Me_Is_Neighbor_Of_Enemy",
        "Dip_C_Has_Same_Threat", "Dip_C_Is_Threat", "Dip_C_Has_Same_Opponent", "Dip_C_Is_Opponent", "Me_C_Is_Opponent",
        "Me_C_Is_BestAlly"};
    const struct Case {
        const char* what;
        std::function<void(World&)> set_up;
        // The complete set: a flag of kFlags that holds but is not named here fails the case, and
        // an empty set means that none may hold.
        std::set<std::string> hold;
    } cases[] = {
        {"nothing", [](World&) {}, {}},
        {"we border", [](World& w) { border(w, kMain, kNeutral); },
         {"Dip_C_Is_Neighbor_Of_Me", "Me_Is_Neighbor_Of_Dip_C", "Dip_C_Is_Neighbor_Of_Me_Or_Pass"}},
        {"my enemy borders it", [](World& w) { border(w, kEnemy, kNeutral); }, {"Dip_C_Is_Neighbor_Of_Enemy"}},
        {"my enemy without regions borders it",
         [](World& w) {
             // Same border as in the case before, but kDead has no regions. An enemy without
             // regions does not raise Dip_C_Is_Neighbor_Of_Enemy, even with the neighbour marks
             // set.
             w.war(kDead, kMain);
             border(w, kDead, kNeutral);
         },
         {}},
        {"my ally borders it", [](World& w) { border(w, kAlly, kNeutral); }, {}},
        {"a country that grants me passage borders it", [](World& w) { border(w, kTrader, kNeutral); },
         {"Dip_C_Is_Neighbor_Of_Me_Or_Pass"}},
        {"I border a country that grants it passage",
         [](World& w) {
             // Just the border between kMain and kAlly is marked, so the flags for a direct border
             // with kNeutral stay false and the passage alone explains the result.
             w.pass(kAlly, kNeutral);
             border(w, kMain, kAlly);
         },
         {"Me_Is_Neighbor_Of_Pass"}},
        {"I border a country at war with it",
         [](World& w) {
             // The enemy meant here is the counterpart's, not mine: kAlly fights kNeutral.
             // Dip_C_Is_Neighbor_Of_Enemy is the mirror image and looks at my enemies.
             w.war(kAlly, kNeutral);
             border(w, kMain, kAlly);
         },
         {"Me_Is_Neighbor_Of_Enemy"}},
        {"it borders my threat and my opponent",
         [](World& w) {
             // Threat and opponent are two different countries, each with its own border to
             // kNeutral, so neither flag can hold on account of the other.
             w.country(kMain).Ctr_Potential_Threat = kOneRegion;
             w.country(kMain).Ctr_Potential_Opponent = kAlly;
             border(w, kNeutral, kOneRegion);
             border(w, kNeutral, kAlly);
         },
         {"Dip_C_Is_Neighbor_Of_Threat", "Dip_C_Is_Neighbor_Of_Opponent"}},
        {"we have the same threat and opponent",
         [](World& w) {
             // The shared threat is a third country, so Dip_C_Is_Threat stays false. Two later
             // cases mark the limits: when kNeutral is the threat of both, Dip_C_Has_Same_Threat
             // alone is expected, and two threats of -1 do not count as the same.
             w.country(kMain).Ctr_Potential_Threat = w.country(kNeutral).Ctr_Potential_Threat = kEnemy;
             w.country(kMain).Ctr_Potential_Opponent = w.country(kNeutral).Ctr_Potential_Opponent = kOneRegion;
         },
         {"Dip_C_Has_Same_Threat", "Dip_C_Has_Same_Opponent"}},
        {"it is my threat and my opponent",
         [](World& w) { w.country(kMain).Ctr_Potential_Threat = w.country(kMain).Ctr_Potential_Opponent = kNeutral; },
         {"Dip_C_Is_Threat", "Dip_C_Is_Opponent"}},
        {"it is my threat and its own", [](World& w) { w.country(kMain).Ctr_Potential_Threat = w.country(kNeutral).Ctr_Potential_Threat = kNeutral; },
         {"Dip_C_Has_Same_Threat"}},
        {"neither of us has a threat", [](World& w) { w.country(kMain).Ctr_Potential_Threat = w.country(kNeutral).Ctr_Potential_Threat = -1; }, {}},
        {"I am its opponent and its best ally",
         [](World& w) { w.country(kNeutral).Ctr_Potential_Opponent = w.country(kNeutral).Ctr_Potential_BestAlly = kMain; },
         {"Me_C_Is_Opponent", "Me_C_Is_BestAlly"}},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that borders and planner choices from one set-up do not
        // leak into the next.
        World w;
        c.set_up(w);
        EXPECT_INVARIANTS(w.hub());
        std::set<std::string> held;
        for (const auto& [name, value] : set_fields(check(w, kNeutral)))
            if (kFlags.count(name)) held.insert(name);
        EXPECT_EQ(held, c.hold) << c.what;
    }
}

TEST(CounterpartContext, CountsTheBlocsOverThirdCountriesOnly) {
    World w;
    // kNeutral fights my overlord (kOneRegion), my vassal, my enemy and a dead country at war with me;
    // it is allied with my ally and with a second enemy of mine, with which it also trades.
    w.vassal(kMain, kOneRegion);
    // A second enemy with one region. kNeutral is allied and trades with it but does not fight it,
    // which keeps the alliance, trade and war counts over my enemies apart.
    w.war(kEnemyAlly, kMain);
    w.war(kDead, kMain);
    w.war(kNeutral, kOneRegion);
    w.war(kNeutral, kVassal);
    w.war(kNeutral, kEnemy);
    w.war(kNeutral, kDead);
    w.alliance(kNeutral, kAlly);
    w.alliance(kNeutral, kEnemyAlly);
    w.trade(kNeutral, kEnemyAlly);
    // And it fights me, which counts nowhere: I am no third country.
    w.war(kNeutral, kMain);
    EXPECT_INVARIANTS(w.hub());

    const Dip_C_Context& c = check(w, kNeutral);
    EXPECT_EQ(c.Dip_C_War_Agnst_My_Owner, 1);
    EXPECT_EQ(c.Dip_C_War_Agnst_My_Vassals, 1);
    EXPECT_EQ(c.Dip_C_War_Agnst_My_Allies, 0);
    EXPECT_EQ(c.Dip_C_War_Agnst_My_Enemies, 1) << "kEnemy, but not the dead kDead";
    EXPECT_EQ(c.Dip_C_Alliance_With_My_Allies, 1);
    EXPECT_EQ(c.Dip_C_Alliance_With_My_Enemies, 1);
    EXPECT_EQ(c.Dip_C_Trade_With_My_Enemies, 1);
    // The sum of the three counts above: overlord 1 + vassals 1 + allies 0 = 2.
    EXPECT_EQ(c.Dip_C_Leads_War_Agnst_My_Owner_Vassals_Allies, 2);
    // No bundle is pending, so this is just the one war against kEnemy. With an offer to join such
    // a war it grows, as the end of ReducesThePendingBundle shows.
    EXPECT_EQ(c.Dip_C_Offers_Or_Leads_War_Agnst_My_Enemies, 1);
    // My overlord is kOneRegion and the counterpart is kNeutral, so neither way of being true
    // applies.
    EXPECT_FALSE(c.Me_Is_Free_Or_Owner_Asks);
    EXPECT_EQ(c.Me_IsVassalOf, kOneRegion);
    // Blocs: me 3 + overlord 1 + vassal 1 + ally 1; the counterpart 1 + allies kAlly 1 and kEnemyAlly 1.
    EXPECT_EQ(c.Me_Regions_Of_Allies, 6);
    // The overlord's region is reported here on its own and is also part of the 6 above.
    EXPECT_EQ(c.Me_Regions_Of_Owner, 1);
    EXPECT_EQ(c.Dip_C_Regions_Of_Allies, 3);

    // The same against my ally: fighting it counts, and a dead ally of the counterpart adds nothing.
    w.war(kNeutral, kAlly, false);
    // A last argument of false takes a relation back. The alliance goes before the war starts, so
    // kAlly moves from the allied count to the war count instead of standing in both.
    w.alliance(kNeutral, kAlly, false);
    w.war(kNeutral, kAlly);
    w.war(kNeutral, kDead, false);
    w.alliance(kNeutral, kDead);
    EXPECT_INVARIANTS(w.hub());
    const Dip_C_Context& d = check(w, kNeutral);
    EXPECT_EQ(d.Dip_C_War_Agnst_My_Allies, 1);
    EXPECT_EQ(d.Dip_C_Alliance_With_My_Allies, 0);
    // Overlord 1 + vassal 1 + ally 1 = 3.
    EXPECT_EQ(d.Dip_C_Leads_War_Agnst_My_Owner_Vassals_Allies, 3);
    // kNeutral 1 + kEnemyAlly 1 + kDead 0 = 2; kAlly's region left the bloc with the alliance.
    EXPECT_EQ(d.Dip_C_Regions_Of_Allies, 2);
}

TEST(CounterpartContext, MyOverlordAsCounterpartIsCountedOnce) {
    World w;
    w.vassal(kMain, kNeutral);
    w.alliance(kMain, kNeutral);  // my overlord and my ally at once
    w.war(kNeutral, kEnemy);
    const Dip_C_Context& c = check(w, kNeutral);
    EXPECT_TRUE(c.Me_Is_Free_Or_Owner_Asks);
    EXPECT_EQ(c.Dip_C_War_Agnst_My_Owner, 0) << "the counterpart is no third country";
    EXPECT_EQ(c.Me_Regions_Of_Owner, 1);
    // Counting kNeutral once as overlord and again as ally would give 7 instead of 6.
    EXPECT_EQ(c.Me_Regions_Of_Allies, 3 + 1 + 1 + 1) << "me, kNeutral once, kVassal, kAlly";
    EXPECT_EQ(c.Dip_C_Regions_Of_Allies, 1 + 3) << "kNeutral and its vassal, me";

    // My regions enter the counterpart's bloc when I am its ally, its vassal or its overlord.
    EXPECT_EQ(check(w, kAlly).Dip_C_Regions_Of_Allies, 1 + 3);
    EXPECT_EQ(check(w, kVassal).Dip_C_Regions_Of_Allies, 1 + 3);
    // kOneRegion has no tie to kMain in this world, so its own region is all there is. Adding my 3
    // regions to every counterpart's bloc would give 4 here.
    EXPECT_EQ(check(w, kOneRegion).Dip_C_Regions_Of_Allies, 1);
    // A dead overlord adds nothing.
    w.give(kNeutralInland, kOneRegion);
    // kNeutral has just lost its last region but is still my overlord and ally. The counterpart is
    // now kOneRegion, so the overlord is a third country.
    const Dip_C_Context& d = check(w, kOneRegion);
    EXPECT_EQ(d.Me_Regions_Of_Owner, 0);
    // Me 3 + kVassal 1 + kAlly 1 = 5, with kNeutral adding 0.
    EXPECT_EQ(d.Me_Regions_Of_Allies, 3 + 1 + 1);
}

// The pending bundle reduced: the fields each bundle sets, every other bundle field false or 0.
TEST(CounterpartContext, ReducesThePendingBundle) {
    using Slots = std::vector<std::pair<const char*, int>>;
    const struct Case {
        const char* what;
        // The counterpart matters because the Offers_Or_Has fields join the bundle with what
        // already holds: an empty bundle gives peace for kNeutral, peace and trade for kTrader,
        // and nothing for kEnemy, which is at war with me.
        int counterpart;
        Slots slots;
        // All bundle fields that are not 0. Amounts are assigned, so goldSend 300 and then 500
        // gives 500, not 800. Join-war offers count just those against my enemies: kEnemy, kAlly
        // and 99 give 1, while the two wars asked of me give 2. A war item does not cancel the
        // peace that holds now.
        Values set;
    } cases[] = {
        {"empty, at peace", kNeutral, {}, {{"Dip_C_Offers_Or_Has_Peace", 1}}},
        {"empty, at war", kEnemy, {}, {}},
        {"peace offered in war", kEnemy, {{"peace", 0}}, {{"Dip_C_Offers_Peace", 1}, {"Dip_C_Offers_Or_Has_Peace", 1}}},
        {"breaking kinds", kNeutral, {{"war", 0}, {"allianceBr", 0}, {"tradeBr", 0}, {"pactBr", 0}, {"passBr", 0}},
         {{"Dip_C_Breakes_Peace", 1}, {"Dip_C_Breakes_Alliance", 1}, {"Dip_C_Breakes_Trade", 1}, {"Dip_C_Breakes_Pact", 1},
          {"Dip_C_Breakes_Pass", 1}, {"Dip_C_Offers_Or_Has_Peace", 1}}},
        {"treaties and freedom", kNeutral,
         {{"alliance", 0}, {"trade", 0}, {"pact", 0}, {"pass", 0}, {"vassalageBr", 0}, {"freedom", 0}},
         {{"Dip_C_Offers_Alliance", 1}, {"Dip_C_Offers_Trade", 1}, {"Dip_C_Offers_Pact", 1}, {"Dip_C_Offers_Pass", 1},
          {"Dip_C_Offers_Freedom", 1}, {"Dip_C_Asks_Freedom", 1}, {"Dip_C_Offers_Or_Has_Peace", 1},
          {"Dip_C_Offers_Or_Has_Alliance", 1}, {"Dip_C_Offers_Or_Has_Trade", 1}, {"Dip_C_Offers_Or_Has_Pact", 1}}},
        {"held treaties", kTrader, {}, {{"Dip_C_Offers_Or_Has_Peace", 1}, {"Dip_C_Offers_Or_Has_Trade", 1}}},
        {"amounts, assigned", kNeutral,
         {{"goldSend", 300}, {"regionSend", 2}, {"regionAsk", 3}, {"goldSend", 500}, {"goldAsk", 40}, {"foodSend", 60},
          {"foodAsk", 70}},
         {{"Dip_C_Offers_Gold", 500}, {"Dip_C_Offers_Regions", 2}, {"Dip_C_Asks_Regions", 3}, {"Dip_C_Asks_Gold", 40},
          {"Dip_C_Offers_Food", 60}, {"Dip_C_Asks_Food", 70}, {"Dip_C_Offers_Or_Has_Peace", 1}}},
        {"recruits", kNeutral, {{"recruitsSend", 80}, {"recruitsAsk", 90}},
         {{"Dip_C_Offers_Recruits", 80}, {"Dip_C_Asks_Recruits", 90}, {"Dip_C_Offers_Or_Has_Peace", 1}}},
        {"technologies by level", kNeutral,
         {{"technologySend", 110}, {"technologySend", 221}, {"technologySend", 132}, {"technologySend", 113},
          {"technologyAsk", 113}, {"technologyAsk", 240}},
         {{"Dip_C_Offers_Tcks_ALL", 4}, {"Dip_C_Offers_Tcks_Of_I", 1}, {"Dip_C_Offers_Tcks_Of_II", 1},
          {"Dip_C_Offers_Tcks_Of_III", 1}, {"Dip_C_Asks_Tcks_ALL", 2}, {"Dip_C_Asks_Tcks_Of_I", 1},
          {"Dip_C_Offers_Or_Has_Peace", 1}}},
        {"joining wars", kNeutral, {{"i_JoinWar", kEnemy}, {"i_JoinWar", kAlly}, {"i_JoinWar", 99}, {"you_JoinWar", kAlly}, {"you_JoinWar", kEnemy}},
         {{"Dip_C_Offers_JoinWar_Agnst_Enemy_of_me_Amount", 1}, {"Dip_C_Asks_JoinWar_Amount", 2}, {"Dip_C_Offers_Or_Has_Peace", 1}}},
        {"vassalage and other texts change nothing", kNeutral, {{"vassalage", 0}, {"Gift", 500}, {"Null", 7}},
         {{"Dip_C_Offers_Or_Has_Peace", 1}}},
    };
    for (const Case& c : cases) {
        World w;
        CountryScr& me = w.country_scr(kMain);
        // Puts "Null" in the slots first, so that those a case does not fill add nothing.
        me.Offers_Do_Clear();
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            me.Offers_Strs[i] = c.slots[i].first;
            me.Offers_Ints[i] = c.slots[i].second;
        }
        // The slots are read during this call, so they must be written before it.
        EXPECT_EQ(bundle_fields(check(w, c.counterpart)), c.set) << c.what;
    }
    // Help against my enemies counts in the sum with the wars the counterpart already leads.
    World w;
    w.war(kNeutral, kEnemy);
    CountryScr& me = w.country_scr(kMain);
    me.Offers_Do_Clear();
    me.Offers_Strs[0] = "i_JoinWar";
    me.Offers_Ints[0] = kEnemy;
    // One war already led plus one offered, both against kEnemy: 1 + 1 = 2.
    EXPECT_EQ(check(w, kNeutral).Dip_C_Offers_Or_Leads_War_Agnst_My_Enemies, 2);
}

TEST(CounterpartContext, StartsAfreshAtEveryCall) {
    World w;
    CountryScr& me = w.country_scr(kMain);
    // A bundle that offered peace is forgotten at the next call.
    me.Offers_Do_Clear();
    me.Offers_Strs[0] = "peace";
    EXPECT_TRUE(check(w, kEnemy).Dip_C_Offers_Or_Has_Peace);
    // Clearing the bundle does not itself refresh the context; the check on the next line does.
    // kEnemy is still at war with me, so without the offer there is no peace to report.
    me.Offers_Do_Clear();
    EXPECT_FALSE(check(w, kEnemy).Dip_C_Offers_Or_Has_Peace);

    // Whatever the fields held before, a call leaves what a first call leaves.
    me.Offers_Strs[1] = "goldSend";
    // The item is in slot 1 while slot 0 is still "Null". The 200 expected at the end therefore
    // also requires that reading goes on past an empty slot.
    me.Offers_Ints[1] = 200;
    w.war(kNeutral, kEnemy);
    check(w, kNeutral);
    // Values are copied out because the calls below overwrite the context in place.
    const Values first = set_fields(me);
    for (const Field& f : kFields) {
        // Every field gets a value that set_fields would report, so one that the next calls fail
        // to reset stands out where the first call left it at 0 or false.
        if (f.flag) me.*f.flag = true;
        else me.*f.number = 77;
    }
    // A call for another counterpart in between leaves real values, such as the alliance with
    // kAlly, which the call for kNeutral must replace as well.
    check(w, kAlly);
    check(w, kNeutral);
    EXPECT_EQ(set_fields(me), first);
    // These two make sure that the maps compared above hold something: at() throws if the field is
    // missing, which fails the test.
    EXPECT_EQ(first.at("Dip_C_Offers_Gold"), 200);
    EXPECT_EQ(first.at("Dip_C_War_Agnst_My_Enemies"), 1);
}

TEST(CounterpartContext, ACounterpartWithoutRegionsOrMyselfStillGetsItsContext) {
    World w;
    w.war(kDead, kMain);
    const Dip_C_Context& dead = check(w, kDead);
    EXPECT_EQ(dead.Dip_C_ID, kDead);
    EXPECT_EQ(dead.Dip_C_Regions_Amt, 0);
    // The war with a country without regions still shows in the direct flag, although such an
    // enemy is left out of the counts and neighbour flags over third countries.
    EXPECT_TRUE(dead.Dip_C_Is_Enemy);
    EXPECT_EQ(dead.Dip_C_Regions_Of_Allies, 0);
    EXPECT_EQ(dead.Me_Regions_Of_Allies, 3 + 1 + 1);
    // Myself (a receiver asks before it refuses a bundle of its own): no third country is me.
    const Dip_C_Context& self = check(w, kMain);
    EXPECT_EQ(self.Dip_C_ID, kMain);
    // Both blocs are built around the same country, so the two totals have to agree.
    EXPECT_EQ(self.Dip_C_Regions_Of_Allies, self.Me_Regions_Of_Allies);
}

}  // namespace
