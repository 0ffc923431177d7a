// Moving and swapping units, the move verdicts and the hire permission of an army.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "military/troop_keys.h"
#include "platform/world.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

using namespace fixture;
using namespace troop_keys;
using tabula::kNO;
using tabula::kYES;
using tabula::Str;

namespace {


// One place on the map, on land or at sea. Ids are looked up separately for the two kinds, so an
// id means nothing without its kind.
struct Pos {
    const char* kind;  // "Region" or "Sea"
    int id;
};

// Compares the text, not the pointers. Whatever is not exactly "Sea" counts as land here, so
// "Ship" in a Pos would be looked up as a region; the aliases belong in the call arguments alone.
bool is_sea(Pos p) { return std::string(p.kind) == "Sea"; }

// Returns the record that belongs to the position, occupied or vacant. The tests keep such
// references across a move or swap, so afterwards they name the place and not the unit that stood
// there.
DataClass_Army& record_at(World& w, Pos p) { return is_sea(p) ? w.fleet_at(p.id) : w.army_at(p.id); }
// The presence flag lies outside the army record: for a sea in its MyData, for a region in the
// region's data. It therefore has to be checked apart from the slots and the owner.
Str flag_at(World& w, Pos p) { return is_sea(p) ? w.sea(p.id).MyData->Sea_HasArmy : w.reg(p.id).Reg_HasArmy; }
// The land marker hangs on the map object from region(), while the presence flag above comes from
// the data object from reg(). A sea reaches both through sea().
tabula::Node* marker_at(World& w, Pos p) { return is_sea(p) ? w.sea(p.id).Army_Army_GOB : w.region(p.id).Army_Army_GOB; }
tabula::WorldSprite* flag_icon_at(World& w, Pos p) { return is_sea(p) ? w.sea(p.id).Army_Flag : w.region(p.id).Army_Flag; }
// Sets up a unit on land or at sea through one call, so that a table row can name either kind, and
// hands back the record of that position.
DataClass_Army& unit_at(World& w, Pos p, int owner, const Slots& slots, int move_points, const std::vector<int>& ranks) {
    return is_sea(p) ? w.fleet(p.id, owner, slots, move_points, ranks) : w.army(p.id, owner, slots, move_points, ranks);
}


// A vacated record still has ten slots, each holding the text "Null"; a shortened or cleared list
// would fail the comparison.
const std::vector<std::string> kEmpty(10, "Null");

// Covers the four pairings of land and sea. Each case gets a fresh world with a single unit, so
// both ends can be checked in full.
TEST(Move, TakesTheSquadsToTheVacantPositionAndLeavesTheSourceEmpty) {
    const struct {
        const char* what;
        Pos from, to;
    } cases[] = {
        {"march", {"Region", kMainInland}, {"Region", kMainCoast}},
        {"embark", {"Region", kMainPort}, {"Sea", kNorthSea}},
        {"land", {"Sea", kNorthSea}, {"Region", kMainCoast}},
        {"sail", {"Sea", kNorthSea}, {"Sea", kEastSea}},
    };
    for (const auto& c : cases) {
        World w;
        // Three different squads with three different ranks show a lost order or a rank that
        // parted from its squad. The one move point makes the later 0 a visible change.
        DataClass_Army& s = unit_at(w, c.from, kMain, {T10, T20, T31}, 1, {2, 1, 3});
        // Starts above zero so that the zeros expected at both ends must come from the move.
        s.Army_DisbandWarmings = 2;
        s.Army_TroopsOrderType = "631";
        // The vacant target gets a template of its own before the move. As the two differ, a
        // template carried along with the unit would show at either end.
        record_at(w, c.to).Army_TroopsOrderType = "712";
        w.hub().Army_Or_Ship_Move(c.from.id, c.to.id, c.from.kind, c.to.kind);

        const DataClass_Army& t = record_at(w, c.to);
        EXPECT_EQ(flag_at(w, c.to), kYES) << c.what;
        EXPECT_TRUE(marker_at(w, c.to)->active()) << c.what;
        // The flag is looked up by country index, so the icon has to show the sprite of the unit's
        // owner.
        EXPECT_EQ(flag_icon_at(w, c.to)->sprite, w.hub().Ctrs_Flags_and_Colors[kMain]->sprite) << c.what;
        EXPECT_EQ(texts(t.Army_TroopSlots), (std::vector<std::string>{T10, T20, T31, "Null", "Null", "Null", "Null", "Null", "Null", "Null"}))
            << c.what;
        EXPECT_EQ(t.Army_TroopRangs, (std::vector<int>{2, 1, 3, 0, 0, 0, 0, 0, 0, 0})) << c.what;
        // The unit set out with 1 point and arrives with 0: the move itself uses it up.
        EXPECT_EQ(t.Army_MovePoints, 0) << c.what;
        EXPECT_EQ(t.Army_DisbandWarmings, 0) << c.what;
        EXPECT_EQ(t.Army_CurrentOwner, kMain) << c.what;
        EXPECT_EQ(t.Army_TroopsOrderType, "712") << c.what;  // the template stays with the position

        EXPECT_EQ(flag_at(w, c.from), kNO) << c.what;
        EXPECT_FALSE(marker_at(w, c.from)->active()) << c.what;
        EXPECT_EQ(texts(s.Army_TroopSlots), kEmpty) << c.what;
        EXPECT_EQ(s.Army_TroopRangs, std::vector<int>(10, 0)) << c.what;
        EXPECT_EQ(s.Army_MovePoints, 0) << c.what;
        EXPECT_EQ(s.Army_DisbandWarmings, 0) << c.what;
        // Vacancy is marked by -1, because 0 is a valid country.
        EXPECT_EQ(s.Army_CurrentOwner, -1) << c.what;
        EXPECT_EQ(s.Army_TroopsOrderType, "631") << c.what;
        // The count stays at 1 in the cases that begin or end at sea too, so ships are counted
        // with armies and a move must neither add nor drop a unit.
        EXPECT_EQ(w.country(kMain).Ctr_Armies_Amt, 1) << c.what;
        EXPECT_INVARIANTS(w.hub());
    }
}

// The world is the same for each case: units stand in kMainInland, kEnemyInland and kEastSea,
// while kMainCoast and kMainPort are vacant. Moving onto itself also has an occupied target, and
// letting it through could wipe the unit when the source is emptied.
TEST(Move, ChangesNothingFromAVacantPositionIntoAnOccupiedOneOrForAnotherKind) {
    const struct {
        const char* what;
        Pos from, to;
    } cases[] = {
        {"from a vacant region", {"Region", kMainCoast}, {"Region", kMainPort}},
        {"into an occupied region", {"Region", kMainInland}, {"Region", kEnemyInland}},
        {"into an occupied sea", {"Region", kMainInland}, {"Sea", kEastSea}},
        {"onto itself", {"Region", kMainInland}, {"Region", kMainInland}},
        {"of the kind Null", {"Null", kMainInland}, {"Region", kMainCoast}},
    };
    for (const auto& c : cases) {
        World w;
        w.army(kMainInland, kMain, {T10, T20});
        w.army(kEnemyInland, kEnemy);
        w.fleet(kEastSea, kAlly);
        // Taken after the units are placed, so the comparison sees just what the call does. The
        // differences come back as text, which a failing check prints.
        const DataClass_Game before = w.snapshot();
        w.hub().Army_Or_Ship_Move(c.from.id, c.to.id, c.from.kind, c.to.kind);
        EXPECT_EQ(w.changes_since(before), "") << c.what;
        EXPECT_INVARIANTS(w.hub());
    }
}

// The active unit arrives at the passive position with its move points, the passive one at the active
// position with one fewer; warnings end at 0; templates and presence flags stay with their positions.
// During a human turn the kinds come from the selection (passive: the previous one), else from the
// arguments, where "Army" and "Ship" stand for "Region" and "Sea".
TEST(Swap, ExchangesTheUnitsInBothTurnModes) {
    // Four pairings, two turn modes and two values of move points give 16 fresh worlds. The
    // argument kinds mix both spellings, as in "Ship" with "Sea", so both are tried during the
    // computer's turn.
    const struct {
        const char* what;
        Pos passive, active;
        const char *passive_kind, *active_kind;  // the arguments
    } cases[] = {
        {"army with army", {"Region", kMainCoast}, {"Region", kMainInland}, "Region", "Region"},
        {"army with ship", {"Region", kMainPort}, {"Sea", kNorthSea}, "Army", "Ship"},
        {"ship with army", {"Sea", kNorthSea}, {"Region", kMainPort}, "Sea", "Army"},
        {"ship with ship", {"Sea", kNorthSea}, {"Sea", kEastSea}, "Ship", "Sea"},
    };
    for (bool human : {true, false}) {
        // The active unit swaps with 0 points as well as with 1: the swap itself does not refuse a
        // unit that has none left.
        for (int m : {1, 0}) {
            for (const auto& c : cases) {
                const std::string what = std::string(c.what) + (human ? ", human turn" : ", computer turn") + ", move points " +
                                         std::to_string(m);
                World w;
                // From here p and a stand for the two places. After the swap p holds the unit of
                // kAlly and a that of kMain, which is why the checks below look crossed.
                DataClass_Army& p = unit_at(w, c.passive, kMain, {T20, T20}, 1, {1, 2});
                DataClass_Army& a = unit_at(w, c.active, kAlly, {T31}, m, {3});
                p.Army_DisbandWarmings = 1;
                a.Army_DisbandWarmings = 2;
                p.Army_TroopsOrderType = "523";
                a.Army_TroopsOrderType = "712";
                const char *passive_kind = c.passive_kind, *active_kind = c.active_kind;
                if (human) {
                    // The selection knows the kinds; the arguments are those of another pair of places.
                    w.human_turn(kMain);
                    // The order matters: the passive place is selected first so that it becomes
                    // the previous selection once the active one is selected. The other way round,
                    // the roles would be exchanged.
                    w.select(is_sea(c.passive) ? "Ship" : "Army", c.passive.id);
                    w.select(c.active.kind, c.active.id);
                    // Names the opposite kind on purpose. For "army with ship" the passive port is
                    // passed as "Sea", so a swap that read the arguments in a human turn would
                    // look in the wrong places.
                    passive_kind = is_sea(c.passive) ? "Region" : "Sea";
                    active_kind = is_sea(c.active) ? "Region" : "Sea";
                } else {
                    // The reverse setup: now the arguments are right and the selection holds the
                    // opposite kinds, so a swap that followed the selection would miss the units.
                    w.computer_turn(kMain);
                    w.select(is_sea(c.passive) ? "Region" : "Sea", c.passive.id);  // to be ignored
                    w.select(is_sea(c.active) ? "Region" : "Sea", c.active.id);
                }
                w.hub().Army_Or_Ship_Swap(c.passive.id, c.active.id, passive_kind, active_kind);

                EXPECT_EQ(texts(p.Army_TroopSlots)[0], T31) << what;
                EXPECT_EQ(p.Army_TroopRangs[0], 3) << what;
                EXPECT_EQ(p.Army_CurrentOwner, kAlly) << what;
                // The active unit is not charged: it arrives with m, be it 1 or 0.
                EXPECT_EQ(p.Army_MovePoints, m) << what;
                // Slot 1 was empty here before, since the active unit had a single squad. T20 in
                // it shows that the whole list came over, not just the first slot.
                EXPECT_EQ(texts(a.Army_TroopSlots)[1], T20) << what;
                EXPECT_EQ((std::vector<int>{a.Army_TroopRangs[0], a.Army_TroopRangs[1]}), (std::vector<int>{1, 2})) << what;
                EXPECT_EQ(a.Army_CurrentOwner, kMain) << what;
                // The passive unit pays instead: 1 - 1 = 0.
                EXPECT_EQ(a.Army_MovePoints, 0) << what;
                EXPECT_EQ(p.Army_DisbandWarmings + a.Army_DisbandWarmings, 0) << what;
                EXPECT_EQ(p.Army_TroopsOrderType, "523") << what;
                EXPECT_EQ(a.Army_TroopsOrderType, "712") << what;
                EXPECT_EQ(flag_icon_at(w, c.passive)->sprite, w.hub().Ctrs_Flags_and_Colors[kAlly]->sprite) << what;
                EXPECT_EQ(flag_icon_at(w, c.active)->sprite, w.hub().Ctrs_Flags_and_Colors[kMain]->sprite) << what;
                // The scratch: a copy of the active unit with one move point fewer, and the passive record itself.
                EXPECT_EQ(w.hub().ActiveArmy_Reserved->Army_CurrentOwner, kAlly) << what;
                // With m = 1 this is 1 - 1 = 0; with m = 0 it is still 0, so the count stops at
                // zero and does not become -1.
                EXPECT_EQ(w.hub().ActiveArmy_Reserved->Army_MovePoints, 0) << what;
                // Compares addresses. This one is no copy: a write through it changes the record
                // at the passive position, which by now holds the unit that arrived.
                EXPECT_EQ(w.hub().PassiveArmy_Reserved.get(), &p) << what;
                EXPECT_INVARIANTS(w.hub());
            }
        }
    }
}

// Both calls share one world and one snapshot, since the first must leave nothing behind for the
// second. They try the empty place as the active side and then as the passive side.
TEST(Swap, ChangesNothingWithAnEmptySide) {
    for (bool human : {true, false}) {
        World w;
        if (!human) w.computer_turn();
        w.army(kMainInland, kMain);
        w.select("Army", kMainInland);
        w.select("Region", kMainCoast);
        const DataClass_Game before = w.snapshot();
        w.hub().Army_Or_Ship_Swap(kMainInland, kMainCoast, "Region", "Region");
        w.hub().Army_Or_Ship_Swap(kMainCoast, kMainInland, "Region", "Region");
        EXPECT_EQ(w.changes_since(before), "") << human;
        EXPECT_INVARIANTS(w.hub());
    }
}

// The land verdicts for a unit of kMain (country 0 where noted), rule by rule.
TEST(MoveVerdict, OfARegionFollowsTheFirstRuleThatHolds) {
    // One row of the rule table. The fields are filled by position, so a row that needs a hook in
    // also has to write out asking before it.
    struct Case {
        const char* rule;
        int region;
        int army_owner;  // -1: no army
        const char* verdict;
        const char* attacked;  // ArmyMoving_WhaTIsAttacked, "-" untouched
        const char* issue;     // SUR_P_WhatIssue, "-" untouched
        int about;             // SUR_P_WhatID when an issue is set
        int asking = kMain;
        void (*also)(World&) = nullptr;
    };
    // Several rows fix which rule wins. A region that grants passage gives "Move" even at war, and
    // a neutral region gives "ReferToRegion" even with the asker's own army in it, where an own
    // region would give "Swap". Relations are those of a new world unless also changes them.
    const Case cases[] = {
        {"1, own region", kMainCoast, -1, "Move", "-", "-", 0},
        {"1, passage", kTraderCoast, -1, "Move", "-", "-", 0},
        {"1 before 2, passage and war", kTraderCoast, -1, "Move", "-", "-", 0, kMain, [](World& w) { w.war(kTrader, kMain); }},
        {"2, at war", kEnemyInland, -1, "Attack", "Garrison", "-", 0},
        {"2, asked by country 0", kMainCoast, -1, "Attack", "Garrison", "-", 0, kEnemy},
        {"3, enemy army in own region", kMainCoast, kEnemy, "Attack", "Army", "-", 0},
        {"4, enemy army in a passage region", kTraderCoast, kEnemy, "Attack", "Army", "-", 0},
        {"5, enemy army in an enemy region", kEnemyInland, kEnemy, "Attack", "Army", "-", 0},
        {"5, a third country at war in an enemy region", kEnemyInland, kEnemyAlly, "Attack", "Army", "-", 0, kMain,
         [](World& w) { w.war(kEnemyAlly, kMain); }},
        {"6, own army in own region", kMainCoast, kMain, "Swap", "-", "-", 0},
        {"7, passage army in own region", kMainCoast, kTrader, "Swap", "-", "-", 0},
        {"8, own army in a passage region", kTraderCoast, kMain, "Swap", "-", "-", 0},
        {"9, passage army in a passage region", kTraderCoast, kTrader, "Swap", "-", "-", 0},
        {"10, neutral region", kNeutralInland, -1, "ReferToRegion", "-", "ReferToRegion", kNeutral},
        {"10, neutral region with an own army", kNeutralInland, kMain, "ReferToRegion", "-", "ReferToRegion", kNeutral},
        {"10, an ally's region grants no passage", kAllyCoast, -1, "ReferToRegion", "-", "ReferToRegion", kAlly},
        {"10, a vassal's region grants no passage", kVassalCoast, -1, "ReferToRegion", "-", "ReferToRegion", kVassal},
        {"11, neutral army in own region", kMainCoast, kNeutral, "ReferToArmy", "-", "ReferToArmy", kNeutral},
        {"11, neutral army in an enemy region", kEnemyInland, kEnemyAlly, "ReferToArmy", "-", "ReferToArmy", kEnemyAlly},
        {"11, army of country 0 in the asker's own region", kAllyCoast, kEnemy, "ReferToArmy", "-", "ReferToArmy", kEnemy, kAlly},
        {"12, passage army in an enemy region", kEnemyInland, kTrader, "ReferToArmy", "-", "ReferToArmy", kTrader},
        {"13, own army in an enemy region", kEnemyInland, kMain, "Null", "-", "-", 0},
    };
    for (const Case& c : cases) {
        World w;
        if (c.also) c.also(w);
        // The test must be >= 0: kEnemy is country 0, and with > 0 its rows would run without an
        // army and get another verdict.
        if (c.army_owner >= 0) w.army(c.region, c.army_owner);
        GamePlayScr& h = w.hub();
        // The marks "-" and 99 tell a field left alone from one that was written, even when it was
        // written with "Null" or 0.
        h.ArmyMoving_WhaTIsAttacked = "-";
        h.SUR_P_WhatIssue = "-";
        h.SUR_P_WhatID = 99;
        // The call returns the verdict and also leaves details in the hub: an attack names its
        // target, a referral names the issue and the country. "Move", "Swap" and "Null" touch
        // neither.
        EXPECT_EQ(h.Reg_OnSetMoveAllow(c.region, c.asking), c.verdict) << c.rule;
        EXPECT_EQ(h.ArmyMoving_WhaTIsAttacked, c.attacked) << c.rule;
        EXPECT_EQ(h.SUR_P_WhatIssue, c.issue) << c.rule;
        // Without an issue the 0 in the row is a filler and the id must still be 99. In the rows
        // about an army of country 0 that same 0 is the expected id.
        EXPECT_EQ(h.SUR_P_WhatID, std::string(c.issue) == "-" ? 99 : c.about) << c.rule;
    }
}

// The sea is the same throughout, so the verdict depends on the ship's owner and the asker alone.
// Without a ship the answer is "Move" even for a country that has no relations to look up.
TEST(MoveVerdict, OfASeaHasFourRules) {
    const struct {
        const char* rule;
        int ship_owner;  // -1: no ship
        int asking;
        const char* verdict;
        const char* attacked;
        int about;  // SUR_P_WhatID for "ReferToShip"
    } cases[] = {
        {"1, no ship", -1, kMain, "Move", "-", 0},
        {"1, no ship, a country without relations", -1, kDead, "Move", "-", 0},
        {"2, ship at war", kEnemy, kMain, "Attack", "Ship", 0},
        {"2, asked by country 0", kMain, kEnemy, "Attack", "Ship", 0},
        {"3, own ship", kMain, kMain, "Swap", "-", 0},
        {"3, passage", kTrader, kMain, "Swap", "-", 0},
        {"4, neutral ship", kNeutral, kMain, "ReferToShip", "-", kNeutral},
        {"4, an ally's ship grants no passage", kAlly, kMain, "ReferToShip", "-", kAlly},
    };
    for (const auto& c : cases) {
        World w;
        if (c.ship_owner >= 0) w.fleet(kOpenOcean, c.ship_owner);
        GamePlayScr& h = w.hub();
        h.ArmyMoving_WhaTIsAttacked = "-";
        h.SUR_P_WhatIssue = "-";
        h.SUR_P_WhatID = 99;
        EXPECT_EQ(h.Sea_OnSetMoveAllow(kOpenOcean, c.asking), c.verdict) << c.rule;
        EXPECT_EQ(h.ArmyMoving_WhaTIsAttacked, c.attacked) << c.rule;
        // For seas the issue text equals the verdict, so one condition decides both the expected
        // issue and whether the id is written.
        const bool refer = std::string(c.verdict) == "ReferToShip";
        EXPECT_EQ(h.SUR_P_WhatIssue, refer ? "ReferToShip" : "-") << c.rule;
        EXPECT_EQ(h.SUR_P_WhatID, refer ? c.about : 99) << c.rule;
    }
}

// Hiring and passage are separate rights. An ally's region allows hiring though the move verdict
// there is "ReferToRegion", while a trade partner's region lets the army pass but not hire. The
// vassal link counts in both directions.
TEST(HirePermission, NeedsTheArmysOwnRegionAnAllyOrAVassalLink) {
    const struct {
        const char* where;
        int region, army_owner;
        const char* answer;
    } cases[] = {
        {"own region", kMainCoast, kMain, "YES"},
        {"an ally's region", kAllyCoast, kMain, "YES"},
        {"its overlord's region", kMainCoast, kVassal, "YES"},
        {"its vassal's region", kVassalCoast, kMain, "YES"},
        {"a trade partner's region", kTraderCoast, kMain, "NO"},
        {"an enemy region", kEnemyInland, kMain, "NO"},
        {"a neutral region", kNeutralInland, kMain, "NO"},
        {"own region of country 0", kEnemyCoast, kEnemy, "YES"},
    };
    for (const auto& c : cases) {
        World w;
        w.army(c.region, c.army_owner);
        // Just the region is passed; the country asking is the owner of the army standing there,
        // so the army has to be placed first. The answer is the text "YES" or "NO", not a bool.
        EXPECT_EQ(w.hub().Reg_Do_Check_If_InnedArmyCanHireTroops(c.region), c.answer) << c.where;
    }
}

}  // namespace
