// The unit model: garrison levels, counting and sorting troop slots, raising and removing an army.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "military/troop_keys.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

using namespace fixture;
using namespace troop_keys;
using tabula::kNO;
using tabula::kYES;
using tabula::Str;

namespace {


// Writes every slot of the list, so nothing from an earlier set-up survives. Values beyond the
// list's size are ignored. For example, {T10, T11, nullptr, T12} on ten slots gives slot 2 an
// empty Str and slots 4 to 9 kNull.
void fill(tabula::StrArray& slots, const std::vector<const char*>& values) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The length test has to come first, because values is usually shorter than slots and
        // values[i] would otherwise read past its end.
        if (i >= values.size()) {
            slots[i] = tabula::kNull;
        } else if (values[i]) {
            slots[i] = values[i];
        } else {
            // A nullptr in the row means an unset slot, which is kept distinct from the kNull text
            // so that tests can feed both forms to the counting and sorting code.
            slots[i] = Str();
        }
    }
}


TEST(Garrison, IsRestoredByItsLevel) {
    // T20 occurs in none of the rows for levels 1 to 3, so a slot the restore failed to write
    // would show up. Levels 0 and 4 expect this same list back, meaning the restore leaves the
    // slots as they were.
    const std::vector<std::string> before = {T20, T20, T20, T20, T20, T20, T20, T20, T20, T20};
    struct Case {
        int level;
        std::vector<std::string> slots;
    } cases[] = {
        {0, before},
        {1, {T10, T10, T10, T10, N, N, N, N, N, N}},
        {2, {T10, T10, T10, T11, T11, T11, N, N, N, N}},
        {3, {T10, T10, T11, T11, T11, T11, T12, T12, N, N}},
        {4, before},
    };
    for (const Case& c : cases) {
        World w;
        DataClass_Reg& r = w.reg(kMainInland);
        r.Reg_GarrisonSlots.fill(T20);  // as a battle or another level left it
        r.Reg_Garrison_Lvl = c.level;
        w.hub().Reg_Do_Restore_Garrison(kMainInland);
        EXPECT_EQ(texts(r.Reg_GarrisonSlots), c.slots) << "level " << c.level;
    }
}

TEST(TroopSlots, AreCountedByTypeForEachHolder) {
    World w;
    GamePlayScr& h = w.hub();
    // The last text starts like a type 3 key but must count nowhere, neither under type 3 nor in
    // the total. T10 and T12 make the two of type 1.
    w.army(kMainInland, kMain, {T10, T20, N, T31, T12, "TroopType_3_2"});
    fill(w.reg(kMainInland).Reg_GarrisonSlots, {T10, T11, nullptr, T12});
    w.fleet(kEastSea, kMain, {T21, T21, T10});

    // The kind decides both where the id is looked up and which counters are written: "Army" and
    // "Garrison" fill separate counters of the region, "Ship" those of the sea.
    h.TroopSlots_DoCountTroopsAmounts_InRegArmy("Army", kMainInland);
    h.TroopSlots_DoCountTroopsAmounts_InRegArmy("Garrison", kMainInland);
    h.TroopSlots_DoCountTroopsAmounts_InRegArmy("Ship", kEastSea);
    const RegScr& r = w.region(kMainInland);
    const SeaScr& s = w.sea(kEastSea);
    // Army: two of type 1, one of type 2, one of type 3 ("TroopType_3_2" is no key).
    EXPECT_EQ((std::vector<int>{r.Army_TroopType_1_Amt, r.Army_TroopType_2_Amt, r.Army_TroopType_3_Amt, r.Army_TroopTypes_ALL_Amt}),
              (std::vector<int>{2, 1, 1, 4}));
    // T10, T11 and T12 are all type 1, and the unset slot between them neither counts nor ends the
    // count, hence 3 in total.
    EXPECT_EQ((std::vector<int>{r.Reg_Garrison_TroopType_1_Amt, r.Reg_Garrison_TroopType_2_Amt, r.Reg_Garrison_TroopType_3_Amt,
                                r.Reg_Garrison_TroopTypes_ALL_Amt}),
              (std::vector<int>{3, 0, 0, 3}));
    EXPECT_EQ((std::vector<int>{s.Army_TroopType_1_Amt, s.Army_TroopType_2_Amt, s.Army_TroopType_3_Amt, s.Army_TroopTypes_ALL_Amt}),
              (std::vector<int>{1, 2, 0, 3}));
}

// Sorting moves each rank together with its troop. Equal keys go by ascending rank: T10 with ranks
// 2 and 0 comes out as 0, 2. Unset slots and unknown texts end up as N at the tail with rank 0, so
// in the second case the rank 2 of "Bogus" is dropped.
TEST(TroopSlots, AreSortedIntoTheCanonicalOrderWithTheirRanks) {
    struct Case {
        const char* what;
        std::vector<const char*> slots;  // null: an unset slot
        std::vector<int> ranks;
        std::vector<std::string> sorted;
        std::vector<int> sorted_ranks;
    } cases[] = {
        {"the example of the rules", {T20, N, T10, T10}, {3, 0, 2, 0},
         {T10, T10, T20, N, N, N, N, N, N, N}, {0, 2, 3, 0, 0, 0, 0, 0, 0, 0}},
        {"every key, an unset slot and an unknown text",
         {T31, T12, nullptr, T10, "Bogus", T21, T10, T20, N, T11}, {1, 0, 0, 3, 2, 1, 1, 0, 2, 0},
         {T10, T10, T11, T12, T20, T21, T31, N, N, N}, {1, 3, 0, 0, 0, 1, 1, 0, 0, 0}},
        {"a run of one key by rank", {T11, T11, T11, T10, T11}, {3, 0, 2, 1, 1},
         {T10, T11, T11, T11, T11, N, N, N, N, N}, {1, 0, 1, 2, 3, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (const char* kind : {"Army", "Ship"}) {
            World w;
            const bool ship = std::string(kind) == "Ship";
            const int id = ship ? kEastSea : kMainInland;
            // Both branches yield a reference to the record inside the world, so the slots and
            // ranks written below are the ones the hub sorts.
            DataClass_Army& a = ship ? w.fleet(id, kMain) : w.army(id, kMain);
            fill(a.Army_TroopSlots, c.slots);
            for (std::size_t i = 0; i < c.ranks.size(); ++i) a.Army_TroopRangs[i] = c.ranks[i];
            w.hub().TroopSlots_DoRefreshTroopsOrder_InArmy(id, kind);
            EXPECT_EQ(texts(a.Army_TroopSlots), c.sorted) << c.what << ", " << kind;
            EXPECT_EQ(a.Army_TroopRangs, c.sorted_ranks) << c.what << ", " << kind;
        }
    }
}

TEST(TroopSlots, AGarrisonIsSortedWithoutTouchingTheArmyOfItsRegion) {
    World w;
    // The army shares the garrison's region id and is deliberately out of order, T20 before T10
    // with ranks 3 and 1. A sort that reached the wrong list would swap both pairs.
    DataClass_Army& army = w.army(kMainInland, kMain, {T20, T10}, 1, {3, 1});
    fill(w.reg(kMainInland).Reg_GarrisonSlots, {T12, nullptr, T10, T11, T10});
    w.hub().TroopSlots_DoRefreshTroopsOrder_InArmy(kMainInland, "Garrison");
    EXPECT_EQ(texts(w.reg(kMainInland).Reg_GarrisonSlots), (std::vector<std::string>{T10, T10, T11, T12, N, N, N, N, N, N}));
    EXPECT_EQ(texts(army.Army_TroopSlots), (std::vector<std::string>{T20, T10, N, N, N, N, N, N, N, N}));
    EXPECT_EQ(army.Army_TroopRangs, (std::vector<int>{3, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// The draws tested are both ends of every band, so a boundary shifted by one fails.
TEST(ArmyHire, DrawsItsTemplateOnceFromZeroTo100) {
    // 0-19 "523", 20-39 "532", 40-59 "622", 60-79 "631", 80 "523", 81-100 "712".
    const struct {
        int draw;
        const char* type;
    } cases[] = {{0, "523"},  {19, "523"}, {20, "532"}, {39, "532"}, {40, "622"}, {59, "622"},
                 {60, "631"}, {79, "631"}, {80, "523"}, {81, "712"}, {100, "712"}};
    for (const auto& c : cases) {
        World w;
        w.computer_turn();
        // The hire has to overwrite this value. If it kept the old template, the draws of the
        // "523", "532", "622" and "712" bands would fail.
        w.army_at(kMainInland).Army_TroopsOrderType = "631";  // a template left by an army before
        tabula::ScriptedRandom& draws = w.script_random({c.draw});
        w.hub().Army_HireArmy(kMainInland);
        EXPECT_EQ(w.army_at(kMainInland).Army_TroopsOrderType, c.type) << c.draw;
        // A single recorded pair proves that one hire draws exactly once. The bounds are 0 and
        // 101, with the upper one excluded, so 100 is the highest draw.
        EXPECT_EQ(draws.draws, (std::vector<std::pair<int, int>>{{0, 101}})) << c.draw;
    }
}

// The record is first filled with leftovers in each field checked below, since a hire reuses the
// region's existing record and must reset it rather than add to it.
TEST(ArmyHire, RaisesOneSquadOfTheRegionsOwnerWithoutMovePoints) {
    World w;
    w.computer_turn(kHuman);  // another country raises it, as arcade mode lets a player
    DataClass_Army& a = w.army_at(kMainInland);
    fill(a.Army_TroopSlots, {T31, T20, T12});  // what a removed army left behind
    a.Army_TroopRangs = {2, 1, 3, 0, 0, 0, 0, 0, 0, 0};
    a.Army_MovePoints = 1;
    a.Army_DisbandWarmings = 4;
    // Three countries are in play: the leftover owner kEnemy, the current country kHuman and the
    // region's owner kMain. Only the last may become the army's owner and have its army count
    // raised.
    a.Army_CurrentOwner = kEnemy;

    w.hub().Army_HireArmy(kMainInland);
    EXPECT_EQ(w.reg(kMainInland).Reg_HasArmy, kYES);
    EXPECT_EQ(texts(a.Army_TroopSlots), (std::vector<std::string>{T10, N, N, N, N, N, N, N, N, N}));
    EXPECT_EQ(a.Army_TroopRangs, std::vector<int>(10, 0));
    EXPECT_EQ(a.Army_CurrentOwner, kMain);
    EXPECT_EQ(a.Army_MovePoints, 0);
    EXPECT_EQ(a.Army_DisbandWarmings, 0);
    EXPECT_EQ(w.country(kMain).Ctr_Armies_Amt, 1);
    EXPECT_EQ(w.country(kHuman).Ctr_Armies_Amt, 0);
    const RegScr& r = w.region(kMainInland);
    EXPECT_TRUE(r.Army_Army_GOB->active());
    EXPECT_EQ(r.Army_Flag->sprite, w.hub().Ctrs_Flags_and_Colors[kMain]->sprite);
    EXPECT_INVARIANTS(w.hub());
}

// Who pays and what opens, by where the hire comes from. The price of an army is 120 gold and 100
// recruits in every age.
TEST(ArmyHire, ThePlayerPaysOnlyForAHireFromTheRegionPanel) {
    // The first row is the only one that pays. Arcade switch 1 waives the price but still opens
    // the army tab, while a computer turn or the corner panel suppresses both.
    struct Case {
        const char* from;
        bool turn_report, corner_panel, arcade_1;
        int gold, recruits;  // the current country's after the hire
        bool army_tab;
    } cases[] = {
        {"the region panel", false, false, false, 5000 - 120, 2000 - 100, true},
        {"the region panel, arcade switch 1", false, false, true, 5000, 2000, true},
        {"a computer turn", true, false, false, 5000, 2000, false},
        {"the corner panel", false, true, false, 5000, 2000, false},
    };
    for (const Case& c : cases) {
        World w;
        if (c.turn_report) w.computer_turn(kHuman);
        w.corner_panel(c.corner_panel);
        w.arcade(1, c.arcade_1);
        w.select("Region", kHumanPort);
        GamePlayScr& h = w.hub();
        // This text is a probe: it survives unless the hire refreshes the HUD.
        h.M_UI_WRM_Text->text = "a warning";
        h.Army_HireArmy(kHumanPort);
        EXPECT_EQ(w.country(kHuman).Ctr_Gold, c.gold) << c.from;
        EXPECT_EQ(w.country(kHuman).Ctr_Recruits, c.recruits) << c.from;
        // The HUD refresh empties the warning line; the army tab opens on the new army.
        EXPECT_EQ(h.M_UI_WRM_Text->text.empty(), c.army_tab) << c.from;
        EXPECT_EQ(h.CH_P_Main->active(), c.army_tab) << c.from;
        EXPECT_EQ(h.WhatWasSelectedLast == "Army", c.army_tab) << c.from;
        EXPECT_INVARIANTS(h);
    }
}

// The hire goes ahead although 50 gold does not cover 120. The stock would be 50 - 120 = -70, and
// the refresh after the hire raises it to 0. The recruits are charged in full, 2000 - 100 = 1900.
TEST(ArmyHire, ThePriceIsTakenWithoutTestAndTheHudKeepsTheStockAtZero) {
    World w;
    w.country(kHuman).Ctr_Gold = 50;
    w.hub().Army_HireArmy(kHumanPort);
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 0);
    EXPECT_EQ(w.country(kHuman).Ctr_Recruits, 1900);
}

TEST(ArmyHire, IsRefusedWhereAnArmyStands) {
    World w;
    w.army(kMainInland, kEnemy, {T20, T20}, 1, {1, 2});
    tabula::ScriptedRandom& draws = w.script_random({50});
    // Taken after the army is placed, so that only the effects of the refused hire can appear as
    // differences.
    const DataClass_Game before = w.snapshot();
    w.hub().Army_HireArmy(kMainInland);
    EXPECT_EQ(w.changes_since(before), "");
    // The refusal comes before the template draw, so the scripted 50 stays unused and the random
    // sequence is not advanced.
    EXPECT_TRUE(draws.draws.empty());
    EXPECT_INVARIANTS(w.hub());
}

// "Region" acts like "Army" and "Sea" like "Ship". Disbanding clears the position's flag, lowers
// the owner's army count and hides the marker, but keeps the slots, ranks and owner in the record.
TEST(ArmyDisband, RemovesTheUnitOfTheSelectedKindAndLeavesItsRecord) {
    struct Case {
        const char* kind;
        bool at_sea;
    } cases[] = {{"Army", false}, {"Region", false}, {"Ship", true}, {"Sea", true}};
    for (const Case& c : cases) {
        World w;
        // Region 1 and sea 1, each with a unit of its own: the kind alone says which goes.
        DataClass_Army& army = w.army(kEastSea, kMain, {T10, T20}, 1, {1, 0});
        DataClass_Army& ship = w.fleet(kEastSea, kEnemy, {T31}, 0, {2});
        // This must be a copy, not a reference, because it is compared with the live record after
        // the disband.
        const DataClass_Army gone = c.at_sea ? ship : army;
        w.hub().WhatWasSelectedLast = c.kind;
        w.hub().Army_DisbandArmy(kEastSea);

        EXPECT_EQ(w.reg(kEastSea).Reg_HasArmy, c.at_sea ? kYES : kNO) << c.kind;
        EXPECT_EQ(w.sea(kEastSea).MyData->Sea_HasArmy, c.at_sea ? kNO : kYES) << c.kind;
        // Each country owns one of the two units, so the counts also show that the removal was
        // charged to the right owner.
        EXPECT_EQ(w.country(kMain).Ctr_Armies_Amt, c.at_sea ? 1 : 0) << c.kind;
        EXPECT_EQ(w.country(kEnemy).Ctr_Armies_Amt, c.at_sea ? 0 : 1) << c.kind;
        EXPECT_EQ(w.region(kEastSea).Army_Army_GOB->active(), c.at_sea) << c.kind;
        EXPECT_EQ(w.sea(kEastSea).Army_Army_GOB->active(), !c.at_sea) << c.kind;
        EXPECT_EQ(tabula::record_difference(gone, c.at_sea ? ship : army), "") << c.kind;
        EXPECT_INVARIANTS(w.hub());
    }
}

// The army is removed in both passes; only the refresh, seen by the emptied warning line, depends
// on the turn report.
TEST(ArmyDisband, RefreshesTheHudOnlyOutsideTheTurnReport) {
    for (bool turn_report : {false, true}) {
        World w;
        if (turn_report) w.computer_turn();
        w.army(kMainInland, kMain);
        GamePlayScr& h = w.hub();
        h.M_UI_WRM_Text->text = "a warning";
        h.Army_DisbandArmy(kMainInland, "Army");
        EXPECT_EQ(h.M_UI_WRM_Text->text.empty(), !turn_report);
        EXPECT_EQ(w.reg(kMainInland).Reg_HasArmy, kNO);
    }
}

// The first two rows name a valid kind at an empty position. The last two name kMainInland, where
// an army does stand, so there it is the kind alone that stops the removal.
TEST(ArmyDisband, ChangesNothingAtAVacantPositionOrForAnotherKind) {
    struct Case {
        const char* kind;
        int id;
    } cases[] = {{"Army", kMainCoast}, {"Ship", kNorthSea}, {"Garrison", kMainInland}, {"Null", kMainInland}};
    for (const Case& c : cases) {
        World w;
        w.army(kMainInland, kMain);
        w.fleet(kEastSea, kMain);
        // With an owner in the record, a disband that went by the record instead of the flag would
        // lower kMain's count below 2.
        w.army_at(kMainCoast).Army_CurrentOwner = kMain;  // a record left behind, under "NO"
        w.fleet_at(kNorthSea).Army_CurrentOwner = kMain;
        const DataClass_Game before = w.snapshot();
        w.hub().WhatWasSelectedLast = c.kind;
        w.hub().Army_DisbandArmy(c.id);
        EXPECT_EQ(w.changes_since(before), "") << c.kind;
        EXPECT_EQ(w.country(kMain).Ctr_Armies_Amt, 2) << c.kind;
        EXPECT_INVARIANTS(w.hub());
    }
}

// The selection names a region without an army while the fleet lies elsewhere, so the removal can
// only have followed the kind and id passed in.
TEST(ArmyDisband, TheExplicitKindLeavesTheSelectionAlone) {
    World w;
    w.fleet(kNorthSea, kMain);
    w.select("Region", kMainCoast);
    w.hub().Army_DisbandArmy(kNorthSea, "Ship");
    EXPECT_EQ(w.sea(kNorthSea).MyData->Sea_HasArmy, kNO);
    EXPECT_EQ(w.hub().WhatWasSelectedLast, "Region");
    EXPECT_INVARIANTS(w.hub());
}

}  // namespace
