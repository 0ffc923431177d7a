// The attitude change of an accepted bundle, from hand-made contexts: which terms are drawn, in which
// order and with which bounds, and the amount when every draw gives its lowest and its highest value.
// Expected values are hand sums of the terms.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "diplomacy/attitude.h"
#include "diplomacy/bundles.h"

namespace {

using Draws = std::vector<std::pair<int, int>>;

// One row of the table. The setter turns a fresh context into the situation under test, and the
// other fields say what one call must then draw and return.
struct Case {
    const char* name;
    // Receives the sender's context and my own side, so a case can also put me at war or compare
    // the sender with my id. It needs to write only what differs from the loop's starting values.
    std::function<void(Dip_C_Context&, attitude::Mine&)> set;
    bool threat;
    // Each pair is one draw in call order, lower bound included and upper bound excluded. The
    // first case shows it: 6+1+1+1+1 = 10 at the lowest, 11+1+2+1+2 = 17 at the highest. A {1, 2}
    // draw can therefore only give 1.
    Draws draws;
    // Named after the draws, not the totals: where the change is a loss, low is the milder number,
    // as in -26 against -40.
    long long low, high;
};

TEST(AttitudeChange, DrawsTheTermsOfEachBlockInOrder) {
    // Small changes to a neighbouring case pin down one condition each, so a change to a rule
    // usually calls for looking at the cases beside it too.
    const std::vector<Case> cases = {
        {"passage from a smaller country of my religion, no blocs",
         [](Dip_C_Context& c, attitude::Mine&) { c.Dip_C_Offers_Pass = true; }, false,
         {{6, 12}, {1, 2}, {1, 3}, {1, 2}, {1, 3}}, 10, 17},
        {"pact from a smaller trader with passage",
         [](Dip_C_Context& c, attitude::Mine&) {
             c.Dip_C_Offers_Pact = c.Dip_C_Is_Trade = c.Dip_C_Is_Pass = true;
         },
         false, {{5, 9}, {1, 3}, {2, 4}, {1, 2}, {1, 3}, {1, 2}}, 11, 17},
        {"trade from a larger ally with a pact, trading with my enemy, fighting for my allies",
         [](Dip_C_Context& c, attitude::Mine&) {
             c.Dip_C_Offers_Trade = c.Dip_C_Is_Ally = c.Dip_C_Is_Pact = true;
             c.Dip_C_Regions_Amt = 3;
             c.Dip_C_Trade_With_My_Enemies = 1;
             c.Dip_C_Leads_War_Agnst_My_Owner_Vassals_Allies = 1;
             c.Dip_C_War_Agnst_My_Enemies = 1;
             c.Dip_C_Alliance_With_My_Allies = 1;
             c.Dip_C_Another_Religion_Base = true;
         },
         false, {{7, 15}, {1, 4}, {4, 8}, {2, 4}, {2, 5}, {2, 4}, {1, 2}, {1, 2}}, 20, 36},
        {"peace from a larger country at war with my enemy",
         [](Dip_C_Context& c, attitude::Mine&) {
             c.Dip_C_Offers_Peace = true;
             c.Dip_C_Regions_Amt = 5;
             c.Dip_C_War_Agnst_My_Enemies = 1;
         },
         false, {{14, 24}, {4, 8}, {3, 6}, {6, 12}, {7, 14}}, 34, 59},
        {"alliance of an equal with trade, pact, passage and two wars on my enemies offered",
         [](Dip_C_Context& c, attitude::Mine&) {
             c.Dip_C_Offers_Alliance = c.Dip_C_Offers_Or_Has_Trade = c.Dip_C_Offers_Or_Has_Pact = c.Dip_C_Is_Pass = true;
             c.Dip_C_Regions_Amt = 3;
             // Two wars count the {4, 6} draw twice although it is drawn once: the lowest values
             // add up to 39, plus another 4 gives 43; the highest add up to 61, plus another 5
             // gives 66.
             c.Dip_C_Offers_JoinWar_Agnst_Enemy_of_me_Amount = 2;
         },
         false, {{14, 25}, {3, 6}, {4, 7}, {2, 4}, {2, 4}, {1, 4}, {4, 6}, {8, 12}, {1, 2}}, 43, 66},
        {"freedom with an alliance",
         [](Dip_C_Context& c, attitude::Mine&) { c.Dip_C_Offers_Freedom = c.Dip_C_Offers_Alliance = true; }, false,
         // The alliance's block (its base term only, for a smaller country with nothing else) comes first.
         {{14, 25}, {16, 33}, {4, 6}}, 34, 61},
        {"regions offered as many as asked", [](Dip_C_Context& c, attitude::Mine&) {
             // A surplus of zero still earns the single draw, 2 to 4, rather than nothing.
             c.Dip_C_Offers_Regions = 2;
             c.Dip_C_Asks_Regions = 2;
         }, false, {{2, 5}}, 2, 4},
        {"technologies offered two more than asked", [](Dip_C_Context& c, attitude::Mine&) {
             // The surplus multiplies one draw: 3 - 1 = 2, so {4, 9} gives 2 x 4 = 8 up to 2 x 8 =
             // 16. An even exchange, in the next case, uses the smaller range {1, 4} once.
             c.Dip_C_Offers_Tcks_ALL = 3;
             c.Dip_C_Asks_Tcks_ALL = 1;
         }, false, {{4, 9}}, 8, 16},
        {"technologies as many as asked", [](Dip_C_Context& c, attitude::Mine&) {
             c.Dip_C_Offers_Tcks_ALL = 1;
             c.Dip_C_Asks_Tcks_ALL = 1;
         }, false, {{1, 4}}, 1, 3},
        {"100 gold while the last demand was decided this turn",
         [](Dip_C_Context& c, attitude::Mine&) { c.Dip_C_Offers_Gold = 100; }, false, {}, 0, 0},
        {"100 gold, demand decided a turn ago, trade",
         [](Dip_C_Context& c, attitude::Mine&) {
             c.Dip_C_Offers_Gold = 100;
             // The case above offers the same 100 gold but sets neither this nor trade, and it
             // gets no draw and no change.
             c.Dip_C_Gold_LastAsk_TurnsAgo = 1;
             c.Dip_C_Offers_Or_Has_Trade = true;
             c.Dip_C_Another_Religion_Religion = true;
         },
         false, {{1, 3}, {1, 2}}, 2, 3},
        {"150 gold from a country at war with my enemy and allied with my ally, while I am at war",
         [](Dip_C_Context& c, attitude::Mine& me) {
             c.Dip_C_Offers_Gold = 150;
             c.Dip_C_Gold_LastAsk_TurnsAgo = 1;
             c.Dip_C_War_Agnst_My_Enemies = 1;
             c.Dip_C_Alliance_With_My_Allies = 1;
             me.enemies = 1;
         },
         false, {{2, 4}, {1, 4}, {3, 5}}, 2 + 1 + 3, 3 + 3 + 4},
        {"220 gold of my religion: step 2 then 3",
         [](Dip_C_Context& c, attitude::Mine&) {
             c.Dip_C_Offers_Gold = 220;
             c.Dip_C_Gold_LastAsk_TurnsAgo = 1;
         },
         false, {{1, 2}, {2, 5}}, 1 + 2, 1 + 4},
        {"6000 gold: 20 and 10 before step 3",
         [](Dip_C_Context& c, attitude::Mine&) {
             // The only draw has a single possible value, so both runs must agree on 30.
             c.Dip_C_Offers_Gold = 6000;
             c.Dip_C_Gold_LastAsk_TurnsAgo = 1;
             c.Dip_C_Another_Religion_Religion = true;
         },
         false, {{1, 2}}, 30, 30},
        {"12000 gold without a decided demand: the lump", [](Dip_C_Context& c, attitude::Mine&) {
             c.Dip_C_Offers_Gold = 12000;
         }, false, {{1, 2}}, 2, 2},
        {"90 food while I am at war",
         [](Dip_C_Context& c, attitude::Mine& me) {
             c.Dip_C_Offers_Food = 90;
             c.Dip_C_Food_LastAsk_TurnsAgo = 1;
             // Being at war adds the closing {3, 5} draw; the 220 gold case, at peace, has the
             // same first two draws without it.
             me.enemies = 1;
         },
         false, {{1, 2}, {2, 5}, {3, 5}}, 1 + 2 + 3, 1 + 4 + 4},
        {"1500 recruits from a country at war with my enemy",
         [](Dip_C_Context& c, attitude::Mine&) {
             c.Dip_C_Offers_Recruits = 1500;
             c.Dip_C_Recruits_LastAsk_TurnsAgo = 1;
             c.Dip_C_War_Agnst_My_Enemies = 1;
             c.Dip_C_Another_Religion_Religion = true;
         },
         false, {{1, 2}, {2, 5}}, 10 + 8 + 2, 10 + 8 + 4},
        {"war from my vassal, my ally with a pact",
         [](Dip_C_Context& c, attitude::Mine& me) {
             c.Dip_C_Breakes_Peace = c.Dip_C_Is_Ally = c.Dip_C_Is_Pact = true;
             // Replaces the -1 set by the loop with my own id, which makes the sender my vassal.
             // This must stay tied to me.id rather than a literal.
             c.Dip_C_IsVassalOf = me.id;
         },
         false, {{21, 33}, {8, 17}, {16, 32}, {12, 24}, {6, 12}, {3, 6}, {3, 6}, {3, 6}}, -72, -128},
        {"war with every treaty broken too: only the war counts",
         [](Dip_C_Context& c, attitude::Mine&) {
             c.Dip_C_Breakes_Peace = c.Dip_C_Breakes_Alliance = c.Dip_C_Breakes_Trade = true;
             // These flags add no draws beside a broken peace. The next case sets the same four
             // treaty flags without the war, and there they are charged.
             c.Dip_C_Breakes_Pass = c.Dip_C_Breakes_Pact = true;
             c.Dip_C_Another_Religion_Base = c.Dip_C_Another_Religion_Religion = true;
         },
         false, {{21, 33}, {3, 6}, {2, 4}}, -26, -40},
        {"treaties broken without war by another faith, next to my enemy",
         [](Dip_C_Context& c, attitude::Mine&) {
             c.Dip_C_Breakes_Alliance = c.Dip_C_Breakes_Trade = c.Dip_C_Breakes_Pass = c.Dip_C_Breakes_Pact = true;
             c.Dip_C_Another_Religion_Base = c.Dip_C_Another_Religion_Religion = true;
             c.Dip_C_Is_Neighbor_Of_Enemy = true;
         },
         false, {{12, 24}, {3, 6}, {2, 4}, {8, 16}, {2, 4}, {1, 2}, {4, 8}, {2, 5}, {3, 8}}, -37, -68},
        {"threat: 3 regions asked for 1 offered", [](Dip_C_Context& c, attitude::Mine&) {
             // Two more asked than offered: the second draw is doubled and the first is not, so
             // the loss runs from 2 + 2 x 3 = 8 to 3 + 2 x 4 = 11.
             c.Dip_C_Asks_Regions = 3;
             c.Dip_C_Offers_Regions = 1;
         }, true, {{2, 4}, {3, 5}}, -(2 + 2 * 3), -(3 + 2 * 4)},
        {"the same as an offer", [](Dip_C_Context& c, attitude::Mine&) {
             // Same numbers as the case above with threat false: a plain request costs no attitude
             // and must not touch the random source.
             c.Dip_C_Asks_Regions = 3;
             c.Dip_C_Offers_Regions = 1;
         }, false, {}, 0, 0},
        {"threat: 3 technologies asked for 1 offered", [](Dip_C_Context& c, attitude::Mine&) {
             c.Dip_C_Asks_Tcks_ALL = 3;
             c.Dip_C_Offers_Tcks_ALL = 1;
         }, true, {{2, 4}, {2, 4}}, -(2 + 2 * 2), -(3 + 2 * 3)},
        {"threat: two wars to join and resources at their thresholds",
         [](Dip_C_Context& c, attitude::Mine&) {
             // One {3, 6} draw is multiplied by the two wars, then each resource adds its own {2,
             // 5} draw: 2 x 3 + 3 x 2 = 12 up to 2 x 5 + 3 x 4 = 22.
             c.Dip_C_Asks_JoinWar_Amount = 2;
             c.Dip_C_Asks_Gold = 100;
             c.Dip_C_Asks_Food = 50;
             c.Dip_C_Asks_Recruits = 100;
         },
         true, {{3, 6}, {2, 5}, {2, 5}, {2, 5}}, -(2 * 3 + 6), -(2 * 5 + 12)},
        {"threat: resources one below their thresholds",
         [](Dip_C_Context& c, attitude::Mine&) {
             // Together with the case above this fixes the thresholds as inclusive: 100, 50 and
             // 100 cost attitude, while 99, 49 and 99 draw nothing.
             c.Dip_C_Asks_Gold = 99;
             c.Dip_C_Asks_Food = 49;
             c.Dip_C_Asks_Recruits = 99;
         },
         true, {}, 0, 0},
    };
    for (const Case& k : cases) {
        // Puts the case name into every failure below, since the expectations do not stop the loop
        // and all cases share the same lines.
        SCOPED_TRACE(k.name);
        Dip_C_Context c;
        // No overlord, so that no case counts as my vassal by accident. It has to come before the
        // setter, which may overwrite it.
        c.Dip_C_IsVassalOf = -1;
        // Id 1, 3 regions, no enemies: the sizes and war conditions in the table are relative to
        // these numbers.
        attitude::Mine me{1, 3, 0};
        k.set(c, me);

        tabula::ScriptedRandom low;  // with nothing scripted it gives every draw's lowest value
        EXPECT_EQ(attitude::change(c, me, k.threat, low), k.low);
        // Checked after the call, which fills the list. A new source per case keeps draws of
        // earlier cases out of it.
        EXPECT_EQ(low.draws, k.draws);
        bundles::HighRandom high;
        EXPECT_EQ(attitude::change(c, me, k.threat, high), k.high);
        // The same list must appear in both runs: the values drawn may change the amount, but not
        // which draws follow or their bounds.
        EXPECT_EQ(high.draws, k.draws);
    }
}

}  // namespace
