// Move mode on the fixture world (map D, kMain's units moved in kMain's turn): the marks of an army
// and a ship, their removal, and what a tap on each kind of mark does.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "texts/language_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"
#include "move/move_fixture.h"

using namespace fixture;
using namespace movetest;

namespace {

bool takes_taps(const tabula::Node* marker) {
    const tabula::TapReceiver* tap = marker ? marker->get<tabula::TapReceiver>() : nullptr;
    return tap && tap->enabled;
}

// Every region's and sea's mark, by id, the unmarked left out.
std::map<int, std::string> region_marks(World& w) {
    std::map<int, std::string> out;
    for (int id = 0; id < kRegions; ++id)
        if (std::string m = mark(w.hub(), w.region(id).Reg_Moving_Point); !m.empty()) out[id] = m;
    return out;
}
std::map<int, std::string> sea_marks(World& w) {
    std::map<int, std::string> out;
    for (int id = 0; id < kSeas; ++id)
        if (std::string m = mark(w.hub(), w.sea(id).Sea_Moving_Point); !m.empty()) out[id] = m;
    return out;
}

std::string warning(GamePlayScr& h, int index) { return h._LanguageScr->WRM_P_WarminTexts_Ss[static_cast<std::size_t>(index)].str(); }

}  // namespace

TEST(MoveMarks, EachStartMarksItsNeighboursByVerdictAndClosingTakesEveryMarkOff) {
    const struct Case {
        const char* name;
        const char* kind;
        int place;
        bool port;  // kMainCoast given a port
        bool arcade_2;
        int move_points;
        std::map<int, std::string> regions, seas;
        bool seas_layer;
    } cases[] = {
        // Inland: own empty coast, the enemy's garrison, two regions of countries without a relation
        // (its list's 0 and past-the-map entries skipped).
        {"inland army", "Army", kMainInland, false, false, 1, {{kMainCoast, "Move"}, {kEnemyInland, "Attack"}, {kNeutralInland, "Talk"}, {kEnemyAllyPort, "Talk"}}, {}, false},
        // A coast without a port marks no sea; the own army in kMainPort is a swap.
        {"coast, port 0", "Army", kMainCoast, false, false, 1, {{kEnemyCoast, "Attack"}, {kMainPort, "Swap"}, {kMainInland, "Move"}}, {}, false},
        {"coast, port 1", "Army", kMainCoast, true, false, 1, {{kEnemyCoast, "Attack"}, {kMainPort, "Swap"}, {kMainInland, "Move"}}, {{kNorthSea, "Seal"}}, true},
        // Switch 2: no move point needed, and the coast marks its sea without a port.
        {"switch 2, 0 points", "Army", kMainCoast, false, true, 0, {{kEnemyCoast, "Attack"}, {kMainPort, "Swap"}, {kMainInland, "Move"}}, {{kNorthSea, "Seal"}}, true},
        // A port: its seas list's 0 and past-the-map entries skipped.
        {"port", "Army", kMainPort, false, false, 1, {{kMainCoast, "Move"}, {kTraderCoast, "Move"}, {kNeutralInland, "Talk"}}, {{kNorthSea, "Seal"}}, true},
        // A ship: every coast of its sea (the trader's by passage) and the next sea with an enemy fleet.
        {"ship", "Ship", kNorthSea, false, false, 1, {{kEnemyCoast, "Attack"}, {kMainCoast, "Move"}, {kMainPort, "Swap"}, {kTraderCoast, "Move"}}, {{kEastSea, "Attack"}}, true},
        // In kEastSea (whose coasts list has a 0 and a past-the-map entry): the vassal without passage
        // and the human are asked; three empty seas.
        {"ship in the east", "Ship", kEastSea, false, false, 1, {{kTraderCoast, "Move"}, {kVassalCoast, "Talk"}, {kHumanPort, "Talk"}},
         {{kNorthSea, "Seal"}, {kOpenOcean, "Seal"}, {kSouthSea, "Seal"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveWorld m;
        World& w = m.w;
        GamePlayScr& h = m.h;
        w.army(kMainPort, kMain, {"TroopType_1_0"});
        w.fleet(kEastSea, kEnemy);
        if (c.port) w.reg(kMainCoast).Reg_Port_Lvl = 1;
        w.arcade(2, c.arcade_2);
        if (std::string(c.kind) == "Army") w.army(c.place, kMain, {"TroopType_1_0"}, c.move_points);
        else w.fleet(c.place, kMain, {"TroopType_1_0"}, c.move_points);
        h.MAP_Seas->set_active(false);
        m.start(c.kind, c.place);
        ASSERT_TRUE(h.ArmyMoving);
        EXPECT_FALSE(on(h.CH_P_Main)) << "the panel closes";
        EXPECT_TRUE(h.CH_P_Army_CancelMove_Butt->node()->active_in_tree());
        EXPECT_EQ(region_marks(w), c.regions);
        EXPECT_EQ(sea_marks(w), c.seas);
        EXPECT_EQ(on(h.MAP_Seas), c.seas_layer);
        // Areas in the verdict's colour; the markers under swap and talk marks let taps through.
        const std::map<std::string, tabula::Color> colours = {{"Move", h.Col_Reg_Move}, {"Attack", h.Col_Reg_Attack}, {"Swap", h.Col_Reg_Swap}, {"Talk", h.Col_Reg_Move_N}};
        for (const auto& [id, name] : c.regions) {
            EXPECT_TRUE(tabula::same_color(h.Regs_Areas_Colors[static_cast<std::size_t>(id)]->color, colours.at(name))) << id;
            EXPECT_EQ(takes_taps(w.region(id).Army_Army_GOB), name != "Swap" && name != "Talk") << id;
        }
        for (const auto& [id, name] : c.seas) {
            const tabula::Vec3 at = w.sea(id).Sea_Moving_Point->node()->local_position;
            EXPECT_FLOAT_EQ(at.x, -0.07800031f);
            EXPECT_FLOAT_EQ(at.y, name == "Seal" ? 0.123f : 0.402f);
        }
        EXPECT_INVARIANTS(h);

        h.CH_P_TabOn_Army_CancelMove();
        EXPECT_FALSE(h.ArmyMoving);
        EXPECT_FALSE(h.CH_P_Army_CancelMove_Butt->node()->active());
        EXPECT_TRUE(region_marks(w).empty());
        EXPECT_TRUE(sea_marks(w).empty());
        for (int id = 0; id < kRegions; ++id) {
            const int owner = w.reg(id).Reg_CurrentOwner;
            EXPECT_TRUE(tabula::same_color(h.Regs_Areas_Colors[static_cast<std::size_t>(id)]->color, h.Ctrs_Flags_and_Colors[static_cast<std::size_t>(owner)]->color)) << id;
            EXPECT_TRUE(takes_taps(w.region(id).Army_Army_GOB)) << id;
        }
    }
}

TEST(MoveMarks, WithoutAMovePointWarningTwelveAndNoMoveMode) {
    MoveWorld m;
    m.w.army(kMainInland, kMain, {"TroopType_1_0"}, 0);
    m.start("Army", kMainInland);
    EXPECT_FALSE(m.h.ArmyMoving);
    EXPECT_EQ(m.h.M_UI_WRM_Text->text, warning(m.h, 12));
    EXPECT_TRUE(region_marks(m.w).empty());
    EXPECT_TRUE(on(m.h.CH_P_Main)) << "the army tab stays";
}

// One state for every tap: kMain's army of two squads in kMainInland; its own empty kMainCoast (move),
// kEnemy's garrison in kEnemyInland (attack), kNeutral's kNeutralInland (talk), kEnemyAllyPort given
// to kMain with a kMain army of one squad (swap); kHumanPort is no neighbour; kSouthSea unmarked.
TEST(MoveDispatch, EachTapDoesWhatItsMarkSays) {
    enum class Then { OwnTab, Moved, Swapped, AttackDialog, Question, OtherTab, Ended };
    const struct Case {
        const char* name;
        bool sea;
        int target;
        Then then;
    } cases[] = {
        {"own position", false, kMainInland, Then::OwnTab}, {"move", false, kMainCoast, Then::Moved},
        {"swap", false, kEnemyAllyPort, Then::Swapped},    {"attack", false, kEnemyInland, Then::AttackDialog},
        {"talk", false, kNeutralInland, Then::Question},  {"unmarked region", false, kHumanPort, Then::OtherTab},
        {"unmarked sea", true, kSouthSea, Then::Ended},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveWorld m;
        World& w = m.w;
        GamePlayScr& h = m.h;
        w.give(kEnemyAllyPort, kMain);
        DataClass_Army& mover = w.army(kMainInland, kMain, {"TroopType_1_0", "TroopType_2_0"});
        w.army(kEnemyAllyPort, kMain, {"TroopType_3_0"});
        m.start("Army", kMainInland);
        ASSERT_EQ(region_marks(w).size(), 4u);
        if (c.sea) m.tap_sea(c.target);
        else m.tap_region(c.target);
        EXPECT_INVARIANTS(h);

        const bool stays = c.then == Then::AttackDialog || c.then == Then::Question;
        EXPECT_EQ(h.ArmyMoving, stays);
        EXPECT_EQ(region_marks(w).size(), stays ? 4u : 0u) << "the marks stay only under a dialog";
        EXPECT_EQ(on(h.ATK_P_Main), c.then == Then::AttackDialog);
        EXPECT_EQ(on(h.SUR_P_Main), c.then == Then::Question);
        if (c.then == Then::Question) {
            EXPECT_EQ(h.SUR_P_WhatIssue, "ReferToRegion");
            EXPECT_EQ(h.SUR_P_WhatID, kNeutral);
        }
        const bool tab = c.then == Then::OwnTab || c.then == Then::OtherTab;
        EXPECT_EQ(on(h.CH_P_Main) && on(h.CH_P_Upgrades_SlotsPanel), tab);
        if (tab) {
            EXPECT_EQ(h.WhatWasSelected_ID, c.target);
        }

        // Where the squads stand now.
        const std::vector<std::string> two = {"TroopType_1_0", "TroopType_2_0"};
        auto first_two = [](const DataClass_Army& a) { return std::vector<std::string>{a.Army_TroopSlots[0].str(), a.Army_TroopSlots[1].str()}; };
        if (c.then == Then::Moved) {
            EXPECT_EQ(w.reg(kMainCoast).Reg_HasArmy, "YES");
            EXPECT_EQ(w.reg(kMainInland).Reg_HasArmy, "NO");
            EXPECT_EQ(first_two(w.army_at(kMainCoast)), two);
        } else if (c.then == Then::Swapped) {
            EXPECT_EQ(first_two(w.army_at(kEnemyAllyPort)), two);
            EXPECT_EQ(w.army_at(kMainInland).Army_TroopSlots[0], "TroopType_3_0");
            EXPECT_TRUE(takes_taps(w.region(kEnemyAllyPort).Army_Army_GOB)) << "the marker takes taps again";
        } else {
            EXPECT_EQ(first_two(mover), two) << "nothing moved";
            EXPECT_EQ(w.reg(kMainCoast).Reg_HasArmy, "NO");
        }
    }
}

TEST(MoveDispatch, AMarkGoneStaleMovesNothingAndOpensTheTappedRegionsTab) {
    MoveWorld m;
    m.w.army(kMainPort, kMain);
    m.start("Army", kMainPort);
    ASSERT_EQ(mark(m.h, m.w.region(kTraderCoast).Reg_Moving_Point), "Move") << "by the trader's passage";
    // War after the marking: the treaties end and the war begins.
    m.w.pass(kMain, kTrader, false);
    m.w.trade(kMain, kTrader, false);
    m.w.war(kMain, kTrader);
    m.tap_region(kTraderCoast);
    EXPECT_FALSE(m.h.ArmyMoving);
    EXPECT_EQ(m.w.reg(kTraderCoast).Reg_HasArmy, "NO");
    EXPECT_EQ(m.w.reg(kMainPort).Reg_HasArmy, "YES");
    EXPECT_FALSE(on(m.h.ATK_P_Main)) << "the fresh verdict is an attack, but the mark says move";
    EXPECT_TRUE(on(m.h.CH_P_Upgrades_SlotsPanel));
    EXPECT_EQ(m.h.WhatWasSelected_ID, kTraderCoast);
    EXPECT_INVARIANTS(m.h);
}

TEST(MoveDispatch, AShipSailsOntoAMarkedSeaAndItsOwnSeaOpensItsTab) {
    MoveWorld m;
    World& w = m.w;
    GamePlayScr& h = m.h;
    w.fleet(kNorthSea, kMain, {"TroopType_1_0"});
    m.start("Ship", kNorthSea);
    m.tap_sea(kNorthSea);
    EXPECT_FALSE(h.ArmyMoving);
    EXPECT_TRUE(on(h.CH_P_Main) && h.WhatWasSelectedLast == "Ship") << "the ship tab";
    m.start("Ship", kNorthSea);
    ASSERT_EQ(mark(h, w.sea(kEastSea).Sea_Moving_Point), "Seal");
    m.tap_sea(kEastSea);
    EXPECT_FALSE(h.ArmyMoving);
    EXPECT_EQ(w.hub().Seas_Scrs[kEastSea]->MyData->Sea_HasArmy, "YES");
    EXPECT_EQ(w.hub().Seas_Scrs[kNorthSea]->MyData->Sea_HasArmy, "NO");
    EXPECT_TRUE(sea_marks(w).empty());
    EXPECT_FALSE(on(h.MAP_Seas)) << "a move at sea ends with the seas layer hidden";
    EXPECT_INVARIANTS(h);
}
