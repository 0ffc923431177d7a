// A country's own diplomacy operations: its counters at a new game and at each turn start, the
// clearing of its neighbour and army marks, and the attack permissions of the computer planner.
#include <gtest/gtest.h>

#include "diplomacy/country_scr.h"
#include "diplomacy/relations.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/nrbf_schema.h"

using namespace fixture;
using tabula::kNO;
using tabula::kYES;

namespace {

int entry(World& w, int country, const relations::Counter& c, int at) {
    return (w.country(country).*c.entries)[static_cast<std::size_t>(at)];
}

TEST(ChangedCounters, StartAtFiveButWarAndRiseTowardsCountriesWithRegions) {
    // The world is a new game: its load seeded every country's counters.
    World w;
    for (const relations::Counter& c : relations::changed_counters()) {
        const int start = c.id == relations::Changed::War ? 0 : 5;
        for (int j = 0; j < kCountries; ++j) ASSERT_EQ(entry(w, kMain, c, j), j == kMain ? 0 : start) << j;
    }

    // kMain's turn starts twice: +1 each time towards every other country with regions; not towards
    // kDead (no region), not its own entries, and no other country's counters.
    w.country(kOneRegion).Ctr_Regions_Amt = 0;  // as a country stands between losing it and the survival check
    const DataClass_Game before = w.snapshot();
    w.country_scr(kMain).Diplomacy_Update_CHANGEDs();
    w.country_scr(kMain).Diplomacy_Update_CHANGEDs();
    for (const relations::Counter& c : relations::changed_counters()) {
        const int start = c.id == relations::Changed::War ? 0 : 5;
        for (int j = 0; j < kCountries; ++j) {
            const bool moves = j != kMain && j != kDead && j != kOneRegion;
            ASSERT_EQ(entry(w, kMain, c, j), j == kMain ? 0 : start + (moves ? 2 : 0)) << j;
        }
    }
    for (int j = 0; j < kCountries; ++j) {
        if (j == kMain) continue;
        EXPECT_EQ(tabula::record_difference(*before.Datas_Countries[static_cast<std::size_t>(j)], w.country(j)), "") << j;
    }
    w.country(kOneRegion).Ctr_Regions_Amt = 1;
    EXPECT_INVARIANTS(w.hub());
}

TEST(NeighbourAndArmyMarks, AreClearedToNo) {
    World w;
    CountryScr& main = w.country_scr(kMain);
    w.country(kMain).Octrs_IsMyNeighbor[kAlly] = kYES;
    main.Octrs_IHaveArmyInRegionsOf[kNeutral] = kYES;
    main.Country_Do_Annul_Neighbors();
    main.Country_Do_Annul_CountriesIHaveArmy_InRegionsOf();
    for (int j = 0; j < kCountries; ++j) {
        EXPECT_EQ(w.country(kMain).Octrs_IsMyNeighbor[static_cast<std::size_t>(j)], kNO) << j;
        EXPECT_EQ(main.Octrs_IHaveArmyInRegionsOf[static_cast<std::size_t>(j)], kNO) << j;
    }
    EXPECT_EQ(main.Octrs_IHaveArmyInRegionsOf.size(), static_cast<std::size_t>(kCountries));
}

TEST(AttackPermissions, AHumanCountryMayBeAttackedUnderTheEnemiesItsDifficultyAllows) {
    const struct {
        const char* difficulty;
        int enemies;
        bool may;
    } cases[] = {{"Easy", 2, true},    {"Easy", 3, false},   {"Middle", 6, true}, {"Middle", 7, false},
                 {"Hard", 999, true},  {"Hard", 1000, false}, {"Other", 0, false}, {"easy", 0, false}};
    for (const auto& c : cases) {
        World w;
        w.hub().MyData->Game_GameDifficult = c.difficulty;
        w.country(kHuman).Ctr_Enemies_Amt = c.enemies;
        w.country(kHuman).Ctr_Team = 3;  // a human's team does not count
        EXPECT_EQ(w.country_scr(kMain).Country_Do_Check_If_Can_Be_Attacked(kHuman), c.may) << c.difficulty << " " << c.enemies;
    }
}

TEST(AttackPermissions, AComputerCountryByItsTeamAndTheGraceCountdowns) {
    // A scenario team may always be attacked and may be attacked once Game_AI_Mark_2 is out; the
    // neutral team by Game_AI_Mark_1 and _3; a negative team never. The countdowns that do not decide
    // a row are set so that reading them instead would show.
    const struct {
        int team, mark_1, mark_2, mark_3;
        bool can_be_attacked, can_attack;
    } cases[] = {
        {1, 5, 1, -5, true, false},  {1, 5, 0, 5, true, true},    {7, 5, -1, 5, true, true},
        {0, 1, -5, 1, false, false}, {0, 0, 5, 0, true, true},    {0, -3, 5, -3, true, true},
        {0, 1, -5, 0, false, true},  {0, 0, -5, 1, true, false},  {-1, 0, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        World w;
        DataClass_Game& g = *w.hub().MyData;
        w.country(kNeutral).Ctr_Team = c.team;
        g.Game_AI_Mark_1 = c.mark_1;
        g.Game_AI_Mark_2 = c.mark_2;
        g.Game_AI_Mark_3 = c.mark_3;
        const CountryScr& main = w.country_scr(kMain);
        const std::string row = std::to_string(c.team) + ": " + std::to_string(c.mark_1) + " " + std::to_string(c.mark_2) +
                                " " + std::to_string(c.mark_3);
        EXPECT_EQ(main.Country_Do_Check_If_Can_Be_Attacked(kNeutral), c.can_be_attacked) << row;
        EXPECT_EQ(main.Country_Do_Check_If_Can_Attack(kNeutral), c.can_attack) << row;
    }
    World w;
    EXPECT_FALSE(w.country_scr(kMain).Country_Do_Check_If_Can_Attack(kCountries));
    EXPECT_FALSE(w.country_scr(kMain).Country_Do_Check_If_Can_Be_Attacked(-1));
}

}  // namespace
