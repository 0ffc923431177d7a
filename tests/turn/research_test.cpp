// The research choice: the order in which a computer country researches the sixteen technologies of
// the list by its war state and region count, each research completed by its turn starts before the
// next choice, and when the action starts nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/invariants.h"
#include "fixtures/world.h"

using namespace fixture;
using tabula::kNull;
using tabula::kYES;

namespace {

const std::vector<std::string> kArmyAtWar = {"Army_L3_0", "Army_L2_0", "Army_L1_0", "Army_L3_1", "Army_L2_1",
                                             "Army_L1_1", "Army_L3_2", "Army_L2_2", "Army_L1_2"};

std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// kMain on the chain map with the given number of regions (kEnemy holds the rest), at war with
// kEnemy or not.
struct Researcher {
    World w;
    // The layout starts with kEnemy and kMain at war, so peace has to be made here. The region
    // count must stay within the 40 entries of owners().
    Researcher(int regions, bool war) : w(World::Layout("map_chain.json", owners(regions))) {
        if (!war) w.war(kEnemy, kMain, false);
        w.computer_turn(kMain);
    }
    static std::vector<int> owners(int regions) {
        std::vector<int> o(40, kEnemy);
        for (int r = 0; r < regions; ++r) o[static_cast<std::size_t>(r)] = kMain;
        return o;
    }

    // The technologies chosen one after another, each researched to its end by kMain's turn starts.
    std::vector<std::string> sequence() {
        GamePlayScr& h = w.hub();
        DataClass_Ctr& me = w.country(kMain);
        std::vector<std::string> chosen;
        // Sixteen choices and one that finds nothing fit within 20 rounds; the bound ends the loop
        // if a technology is offered again and again.
        for (int i = 0; i < 20; ++i) {
            h.Ctrs_Do_Action(kMain, "Research_Tecknology", 0, 0);
            EXPECT_EQ(check_invariants(h), "");
            // A finished research leaves the name at kNull, so a name still kNull after the action
            // means that nothing was started.
            if (me.Ctr_Tech_ResearchingTech_Str == kNull) break;
            chosen.push_back(me.Ctr_Tech_ResearchingTech_Str.str());
            EXPECT_EQ(me.Ctr_Tech_TurnsLeft, h.Ctr_Suitable_Tecknology_Turns_Amt);
            // The action starts nothing while turns are left, so the research has to run out
            // before the next choice. Ten turn starts are the limit for one technology.
            for (int turn = 0; turn < 10 && me.Ctr_Tech_TurnsLeft != 0; ++turn) h.TRN_P_Do_CountryTurnStart(kMain);
        }
        return chosen;
    }
};

TEST(Research, AtPeaceTheOrderDoesNotDependOnTheRegions) {
    const std::vector<std::string> order = joined({{"Region_L1_0", "Region_L2_0", "Region_L1_1", "Region_L2_1", "Region_L4_0",
                                                    "Region_L3_0", "Region_L3_1", "Army_L3_0", "Army_L3_1", "Army_L2_0", "Army_L1_0",
                                                    "Army_L3_2", "Army_L2_1", "Army_L1_1", "Army_L2_2", "Army_L1_2"}});
    // These counts lie on different sides of the bounds, 5 and 10 regions, that change the order
    // in wartime.
    for (int regions : {2, 7, 12}) EXPECT_EQ(Researcher(regions, false).sequence(), order) << regions << " regions";
}

TEST(Research, AtWarTheOrderDependsOnTheRegions) {
    const struct {
        int regions;
        std::vector<std::string> order;
    } cases[] = {
        {10, joined({{"Region_L4_0", "Region_L1_0", "Region_L2_0", "Region_L3_0", "Region_L1_1", "Region_L2_1", "Region_L3_1"},
                     kArmyAtWar})},
        {5, joined({{"Region_L4_0", "Region_L1_0", "Region_L2_0", "Region_L3_0", "Region_L3_1"}, kArmyAtWar,
                    {"Region_L1_1", "Region_L2_1"}})},
        {9, joined({{"Region_L4_0", "Region_L1_0", "Region_L2_0", "Region_L3_0", "Region_L3_1"}, kArmyAtWar,
                    {"Region_L1_1", "Region_L2_1"}})},
        {4, joined({{"Region_L4_0", "Region_L3_0", "Region_L3_1"}, kArmyAtWar,
                    {"Region_L1_0", "Region_L2_0", "Region_L1_1", "Region_L2_1"}})},
    };
    for (const auto& c : cases) EXPECT_EQ(Researcher(c.regions, true).sequence(), c.order) << c.regions << " regions";
}

TEST(Research, TakesTheTurnsOfTheTechnologyTree) {
    Researcher r(3, false);
    GamePlayScr& h = r.w.hub();
    // Entry 0 is the length of Region_L1_0 and entry 1 that of Region_L1_1, so the 7 and 9
    // expected below come from this table.
    h.TCK_P_TButts_Region_1_Line_Turns = {7, 9};
    EXPECT_EQ(h.Ctr_Do_Find_SuitableTecknology(kMain), "YES");
    EXPECT_EQ(h.Ctr_Suitable_Tecknology_Str, "Region_L1_0");
    EXPECT_EQ(h.Ctr_Suitable_Tecknology_Turns_Amt, 7);
    r.w.country(kMain).Ctr_Tech_Region_Line_1[0] = kYES;
    r.w.country(kMain).Ctr_Tech_Region_Line_2[0] = kYES;
    EXPECT_EQ(h.Ctr_Do_Find_SuitableTecknology(kMain), "YES");
    EXPECT_EQ(h.Ctr_Suitable_Tecknology_Str, "Region_L1_1");
    EXPECT_EQ(h.Ctr_Suitable_Tecknology_Turns_Amt, 9);
}

TEST(Research, StartsNothingWhileOneRunsOrWhenTheLastOfEachLineIsDone) {
    {
        Researcher r(3, false);
        DataClass_Ctr& me = r.w.country(kMain);
        // Only 0 means that no research runs: -1 blocks the action just as 2 does.
        for (int left : {2, -1}) {
            me.Ctr_Tech_TurnsLeft = left;
            me.Ctr_Tech_ResearchingTech_Str = "Army_L2_1";
            const DataClass_Game before = r.w.snapshot();
            r.w.hub().Ctrs_Do_Action(kMain, "Research_Tecknology", 0, 0);
            EXPECT_EQ(r.w.changes_since(before), "") << left << " turns left";
        }
    }
    {
        // The last technology of each line researched, "Army_L1_0" not: still nothing.
        Researcher r(3, false);
        GamePlayScr& h = r.w.hub();
        DataClass_Ctr& me = r.w.country(kMain);
        for (auto* line : {&me.Ctr_Tech_Army_Line_1, &me.Ctr_Tech_Army_Line_2, &me.Ctr_Tech_Army_Line_3}) (*line)[2] = kYES;
        for (auto* line : {&me.Ctr_Tech_Region_Line_1, &me.Ctr_Tech_Region_Line_2, &me.Ctr_Tech_Region_Line_3}) (*line)[1] = kYES;
        me.Ctr_Tech_Region_Line_4[0] = kYES;
        // Army technologies are still open, so a call to the choice would have a name to write
        // here; kNull afterwards shows that the action stopped before asking.
        h.Ctr_Suitable_Tecknology_Str = kNull;
        const DataClass_Game before = r.w.snapshot();
        h.Ctrs_Do_Action(kMain, "Research_Tecknology", 0, 0);
        EXPECT_EQ(r.w.changes_since(before), "");
        EXPECT_EQ(h.Ctr_Suitable_Tecknology_Str, kNull) << "not even asked";
    }
    {
        // Everything researched: the choice answers "NO" and leaves its fields.
        Researcher r(12, true);
        EXPECT_EQ(r.sequence().size(), 16u);
        GamePlayScr& h = r.w.hub();
        // On "NO" the previous answer stays in place, so a caller has to test the return value and
        // not the name.
        const tabula::Str last = h.Ctr_Suitable_Tecknology_Str;
        EXPECT_EQ(h.Ctr_Do_Find_SuitableTecknology(kMain), "NO");
        EXPECT_EQ(h.Ctr_Suitable_Tecknology_Str, last);
    }
}

}  // namespace
