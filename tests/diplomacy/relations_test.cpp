// The writers of the relations between two countries: both sides and their counts, the vassal link in
// its three places, attitude pairs, the war's region counts and the counter resets.
#include "diplomacy/relations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/random.h"

using namespace fixture;
using relations::Status;
using tabula::kNO;
using tabula::kYES;
using tabula::Str;

namespace {

constexpr Status kStatuses[] = {Status::War, Status::Alliance, Status::Trade, Status::Pact, Status::Pass};

// What the writers must have left: per status and ordered pair, the entry ('-' unset, 'Y', 'N').
using Model = std::vector<char>;

std::size_t cell(Status s, int a, int b) { return (static_cast<std::size_t>(s) * kCountries + a) * kCountries + b; }

Model read_model(World& w) {
    Model m(std::size(kStatuses) * kCountries * kCountries);
    for (Status s : kStatuses)
        for (int a = 0; a < kCountries; ++a)
            for (int b = 0; b < kCountries; ++b) {
                const Str e = (w.country(a).*relations::flags_of(s))[static_cast<std::size_t>(b)];
                m[cell(s, a, b)] = e.is_unset() ? '-' : e == kYES ? 'Y' : e == kNO ? 'N' : '?';
            }
    return m;
}

// Random sequences of writes, as the rules make them: a war ends the four treaties of the pair, a
// treaty starts only between countries not at war; ids run one past the roster on both ends and may
// name the same country twice. Every write must keep both sides and the counts, store only "YES" or
// "NO", leave untouched entries unset, and refuse exactly the pairs it must.
TEST(RelationWriters, KeepBothSidesAndTheCountsOverRandomSequences) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        World w;
        GamePlayScr& h = w.hub();
        tabula::Random draw(seed);
        Model model = read_model(w);
        auto write = [&](Status s, int a, int b, bool on) {
            const bool valid = a != b && a >= 0 && b >= 0 && a < kCountries && b < kCountries;
            ASSERT_EQ(relations::set(h, s, a, b, on), valid) << a << "-" << b;
            if (!valid) return;
            model[cell(s, a, b)] = model[cell(s, b, a)] = on ? 'Y' : 'N';
        };
        for (int step = 0; step < 200; ++step) {
            const Status s = kStatuses[draw.range(0, 5)];
            const int a = draw.range(-1, kCountries + 1);
            const int b = draw.range(-1, kCountries + 1);
            const bool on = draw.range(0, 2) == 1;
            const bool pair = a >= 0 && b >= 0 && a < kCountries && b < kCountries;
            if (s == Status::War && on) {
                for (Status t : {Status::Alliance, Status::Trade, Status::Pact, Status::Pass})
                    if (pair && relations::holds(w.country(a), t, b)) write(t, a, b, false);
            } else if (s != Status::War && on && pair && relations::holds(w.country(a), Status::War, b)) {
                continue;
            }
            write(s, a, b, on);
            ASSERT_EQ(read_model(w), model) << "seed " << seed << ", step " << step;
            ASSERT_EQ(check_invariants(h), "") << "seed " << seed << ", step " << step;
        }
    }
}

TEST(RelationWriters, EndingWhatNoLongerHoldsChangesNoCount) {
    World w;
    relations::set(w.hub(), Status::Trade, kMain, kTrader, false);
    relations::set(w.hub(), Status::Trade, kMain, kTrader, false);
    EXPECT_EQ(w.country(kMain).Ctr_Trades_Amt, 0);
    EXPECT_EQ(w.country(kTrader).Ctr_Trades_Amt, 0);
    // An entry held on one side only (a record written by hand) falls on that side alone.
    w.country(kAlly).Octrs_War[kNeutral] = kYES;
    w.country(kAlly).Ctr_Enemies_Amt = 1;
    relations::set(w.hub(), Status::War, kNeutral, kAlly, false);
    EXPECT_EQ(w.country(kAlly).Ctr_Enemies_Amt, 0);
    EXPECT_EQ(w.country(kNeutral).Ctr_Enemies_Amt, 0);
    EXPECT_INVARIANTS(w.hub());
}

TEST(VassalWriters, KeepTheLinkInItsThreePlacesAndRefuseLoops) {
    World w;
    GamePlayScr& h = w.hub();
    // kVassal is kMain's vassal. kMain becomes kNeutral's: a chain of two levels.
    ASSERT_TRUE(relations::vassal_set(h, kMain, kNeutral));
    EXPECT_INVARIANTS(h);
    // Loops are refused, directly and through the chain, and so is a country with itself.
    EXPECT_FALSE(relations::vassal_set(h, kMain, kVassal));
    EXPECT_FALSE(relations::vassal_set(h, kNeutral, kVassal));
    EXPECT_FALSE(relations::vassal_set(h, kNeutral, kNeutral));
    EXPECT_FALSE(relations::vassal_set(h, kCountries, kNeutral));
    EXPECT_FALSE(relations::vassal_set(h, kNeutral, -1));
    EXPECT_EQ(w.country(kNeutral).Ctr_IsVassalOf, -1);
    EXPECT_INVARIANTS(h);

    // A vassal given a new overlord leaves the old one: one overlord at most.
    ASSERT_TRUE(relations::vassal_set(h, kVassal, kAlly));
    EXPECT_EQ(w.country(kVassal).Ctr_IsVassalOf, kAlly);
    EXPECT_EQ(w.country(kMain).Octrs_IsMyVassal[kVassal], kNO);
    EXPECT_EQ(w.country(kMain).Ctr_Vassals_Amt, 0);
    EXPECT_EQ(w.country(kAlly).Ctr_Vassals_Amt, 1);
    // Linking again changes nothing.
    ASSERT_TRUE(relations::vassal_set(h, kVassal, kAlly));
    EXPECT_EQ(w.country(kAlly).Ctr_Vassals_Amt, 1);
    EXPECT_INVARIANTS(h);

    // Ending a link that is not there changes no count.
    ASSERT_TRUE(relations::vassal_end(h, kAlly, kVassal));
    ASSERT_TRUE(relations::vassal_end(h, kAlly, kVassal));
    EXPECT_EQ(w.country(kAlly).Ctr_Vassals_Amt, 0);
    EXPECT_EQ(w.country(kVassal).Ctr_IsVassalOf, -1);
    EXPECT_EQ(w.country(kAlly).Octrs_IsMyVassal[kVassal], kNO);
    // Ending another overlord's link leaves the vassal's overlord as it is.
    ASSERT_TRUE(relations::vassal_end(h, kEnemy, kMain));
    EXPECT_EQ(w.country(kMain).Ctr_IsVassalOf, kNeutral);
    EXPECT_INVARIANTS(h);
}

TEST(AttitudeWriters, ChangeBothSidesWithinTheirRange) {
    World w;
    GamePlayScr& h = w.hub();
    auto pair = [&w](int a, int b) {
        return std::pair{w.country(a).Octrs_Attitudes[static_cast<std::size_t>(b)],
                         w.country(b).Octrs_Attitudes[static_cast<std::size_t>(a)]};
    };
    ASSERT_TRUE(relations::attitudes_set(h, kMain, kAlly, 40));
    EXPECT_EQ(pair(kMain, kAlly), std::pair(40, 40));
    ASSERT_TRUE(relations::attitudes_add(h, kAlly, kMain, 70));
    EXPECT_EQ(pair(kMain, kAlly), std::pair(100, 100));
    ASSERT_TRUE(relations::attitudes_add(h, kMain, kAlly, -250));
    EXPECT_EQ(pair(kMain, kAlly), std::pair(-100, -100));
    ASSERT_TRUE(relations::attitudes_set(h, kMain, kAlly, 300));
    EXPECT_EQ(pair(kMain, kAlly), std::pair(100, 100));
    EXPECT_FALSE(relations::attitudes_set(h, kMain, kMain, 5));
    EXPECT_FALSE(relations::attitudes_add(h, kMain, kCountries, 5));
    EXPECT_EQ(w.country(kMain).Octrs_Attitudes[kMain], 0);
    EXPECT_INVARIANTS(h);
}

TEST(WarRegionsAtStart, EachSideItsOwnCount) {
    World w;
    ASSERT_TRUE(relations::war_regions_at_start(w.hub(), kMain, kEnemy));
    EXPECT_EQ(w.country(kMain).Octrs_War_MyRegsAtStart[kEnemy], 3);
    EXPECT_EQ(w.country(kEnemy).Octrs_War_MyRegsAtStart[kMain], 2);
    EXPECT_FALSE(relations::war_regions_at_start(w.hub(), kMain, kMain));
}

// Each counter's reset touches the sender's entry at the receiver, and for the seven relation
// counters the receiver's entry at the sender too; nothing else.
TEST(CounterReset, TouchesTheSidesOfItsCounter) {
    struct Row {
        relations::Changed id;
        std::vector<int> DataClass_Ctr::*entries;
        bool both;
    };
    using C = DataClass_Ctr;
    using relations::Changed;
    const Row rows[] = {
        {Changed::Attitudes, &C::Octrs_Attitudes_Changed, true},
        {Changed::War, &C::Octrs_War_Changed, true},
        {Changed::Trade, &C::Octrs_Trade_Changed, true},
        {Changed::Pact, &C::Octrs_Pact_Changed, true},
        {Changed::Pass, &C::Octrs_Pass_Changed, true},
        {Changed::Alliance, &C::Octrs_Alliance_Changed, true},
        {Changed::Vassalage, &C::Octrs_Vassalage_Changed, true},
        {Changed::I_JoinWar, &C::Octrs_I_JoinWar_Changed, false},
        {Changed::You_JoinWar, &C::Octrs_You_JoinWar_Changed, false},
        {Changed::I_Send_Gold, &C::Octrs_I_Send_Gold_Changed, false},
        {Changed::I_Ask_Gold, &C::Octrs_I_Ask_Gold_Changed, false},
        {Changed::I_Send_Food, &C::Octrs_I_Send_Food_Changed, false},
        {Changed::I_Ask_Food, &C::Octrs_I_Ask_Food_Changed, false},
        {Changed::I_Send_Recruits, &C::Octrs_I_Send_Recruits_Changed, false},
        {Changed::I_Ask_Recruits, &C::Octrs_I_Ask_Recruits_Changed, false},
        {Changed::I_Send_Technology, &C::Octrs_I_Send_Technology_Changed, false},
        {Changed::I_Ask_Technology, &C::Octrs_I_Ask_Technology_Changed, false},
        {Changed::I_Send_Region, &C::Octrs_I_Send_Region_Changed, false},
        {Changed::I_Ask_Region, &C::Octrs_I_Ask_Region_Changed, false},
    };
    ASSERT_EQ(std::size(rows), relations::kChangedCounters);
    for (const Row& row : rows) {
        World w;
        for (int c = 0; c < kCountries; ++c) w.country_scr(c).Diplomacy_Set_CHANGEDs_ForNewGame();
        const DataClass_Game before = w.snapshot();
        const int main_before = (before.Datas_Countries[kMain].get()->*row.entries)[kTrader];
        const int trader_before = (before.Datas_Countries[kTrader].get()->*row.entries)[kMain];
        ASSERT_TRUE(relations::counter_reset(w.hub(), row.id, kMain, kTrader, 1));
        EXPECT_EQ((w.country(kMain).*row.entries)[kTrader], 1);
        EXPECT_EQ((w.country(kTrader).*row.entries)[kMain], row.both ? 1 : trader_before);
        // Put back, the records are as they were: nothing else was touched.
        (w.country(kMain).*row.entries)[kTrader] = main_before;
        (w.country(kTrader).*row.entries)[kMain] = trader_before;
        EXPECT_EQ(w.changes_since(before), "");
        EXPECT_FALSE(relations::counter_reset(w.hub(), row.id, kMain, kMain));
    }
}

}  // namespace
