// One action of a computer country's unit on the route map built last: the step toward the targets
// with the strength rule of a weak army, the way home, the guard of an open border, and the swap
// with a unit nearer the front.
//
// Every case runs in kMain's turn (the turn report shown) on a route map written by hand. Map D's
// neighbour lists, in order: kMainInland: kMainCoast, kEnemyInland, kNeutralInland, kEnemyAllyPort;
// kMainPort: kMainCoast, kTraderCoast, kNeutralInland and the North Sea; kMainCoast: kEnemyCoast,
// kMainPort, kMainInland and the North Sea (no port); kTraderCoast: kMainPort, kVassalCoast; the North
// Sea's coasts kEnemyCoast, kMainCoast, kMainPort, kTraderCoast and the East Sea; the East Sea's
// coasts kTraderCoast, kVassalCoast, kHumanPort and the North Sea, the Open Ocean, the South Sea.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixtures/invariants.h"
#include "military/computer_world.h"

using namespace fixture;
using namespace troop_keys;
using namespace computer_world;

namespace {

constexpr Where kStays{};

// Eight squads: the fewest that are not weak.
const Slots kEight(8, T10);

struct Case {
    const char* what;
    const char* mode;
    Where unit;
    Slots slots;
    std::vector<At> regions;  // the unit's own distance among them
    std::vector<At> seas;
    std::function<void(World&)> setup;
    Where to;  // where kMain's unit ends; kStays: nothing at all changes
    std::function<void(World&)> also = nullptr;
};

// Runs the case with the verb. A unit that moved leaves its place vacant; one that swapped leaves the
// other unit there, and a unit of other slots than before stands where it went.
void run(const Case& c, const char* verb) {
    World w;
    w.computer_turn(kMain);
    if (c.setup) c.setup(w);
    if (c.unit.at_sea) {
        w.fleet(c.unit.id, kMain, c.slots);
    } else {
        w.army(c.unit.id, kMain, c.slots);
    }
    route(w, c.mode, c.regions, c.seas);
    EXPECT_INVARIANTS(w.hub());
    const DataClass_Game before = w.snapshot();
    const std::vector<std::string> there = c.to.id < 0 ? std::vector<std::string>{} : texts(unit_at(w, c.to.at_sea, c.to.id).Army_TroopSlots);
    w.hub().AI_RegSea_Do_MoveSwapAttack_ArmyShip(c.unit.at_sea ? "Ship" : "Army", c.unit.id, verb);
    EXPECT_INVARIANTS(w.hub());
    if (c.to.id < 0) {
        EXPECT_EQ(w.changes_since(before), "") << c.what;
        return;
    }
    const bool swapped = std::string(verb) == "Swap";
    EXPECT_EQ(stands(w, c.unit.at_sea, c.unit.id), swapped) << c.what;
    ASSERT_EQ(owner_at(w, c.to.at_sea, c.to.id), kMain) << c.what;
    if (swapped) {
        EXPECT_NE(texts(unit_at(w, c.to.at_sea, c.to.id).Army_TroopSlots), there) << c.what;
    }
    if (c.also) c.also(w);
}

// After the move: whether kMain hired, by its gold, and the squads its unit took along.
std::function<void(World&)> hired(Where to, bool yes) {
    return [to, yes](World& w) {
        const int squads = squads_of(unit_at(w, to.at_sea, to.id));
        if (yes) {
            EXPECT_LT(w.country(kMain).Ctr_Gold, 5000);
            EXPECT_GE(squads, 8);
        } else {
            EXPECT_EQ(w.country(kMain).Ctr_Gold, 5000);
        }
    };
}

// After the action: the unit of that owner, whose first slot holds that key, stands there.
std::function<void(World&)> ends(Where where, int owner, const char* slot) {
    return [=](World& w) {
        ASSERT_EQ(owner_at(w, where.at_sea, where.id), owner) << slot;
        EXPECT_EQ(texts(unit_at(w, where.at_sea, where.id).Army_TroopSlots)[0], slot);
    };
}

TEST(ComputerMove, StepsToTheFirstFreeCloserNeighbourInListOrder) {
    const Case cases[] = {
        {"the first closer neighbour, not the nearest", "Enemy", land(kMainInland), kEight, {{kMainInland, 3}, {kMainCoast, 2}, {kNeutralInland, 1}}, {},
         nullptr, land(kMainCoast)},
        {"an occupied neighbour is passed over", "Enemy", land(kMainInland), kEight, {{kMainInland, 3}, {kMainCoast, 2}, {kNeutralInland, 1}}, {},
         [](World& w) { w.army(kMainCoast, kMain); }, land(kNeutralInland)},
        {"a neighbour as far as the unit is not closer", "Enemy", land(kMainInland), kEight,
         {{kMainInland, 3}, {kMainCoast, 3}, {kNeutralInland, 2}}, {}, nullptr, land(kNeutralInland)},
        {"nor is an unreached one", "Enemy", land(kMainInland), kEight, {{kMainInland, 3}, {kNeutralInland, 2}}, {}, nullptr, land(kNeutralInland)},
        {"land before the sea", "Enemy", land(kMainPort), kEight, {{kMainPort, 3}, {kMainCoast, 2}}, {{kNorthSea, 1}}, nullptr, land(kMainCoast)},
        {"an army puts to sea from its port", "Enemy", land(kMainPort), kEight, {{kMainPort, 3}}, {{kNorthSea, 2}}, nullptr, sea(kNorthSea)},
        {"never from a coast without a port", "Enemy", land(kMainCoast), kEight, {{kMainCoast, 3}}, {{kNorthSea, 1}}, nullptr, kStays},
        {"an occupied sea is passed over", "Enemy", land(kMainPort), kEight, {{kMainPort, 3}}, {{kNorthSea, 1}},
         [](World& w) { w.fleet(kNorthSea, kMain); }, kStays},
        {"a ship lands on a closer coast without a port", "Enemy", sea(kNorthSea), {T10}, {{kMainCoast, 2}}, {{kNorthSea, 3}}, nullptr,
         land(kMainCoast)},
        {"or with one", "Enemy", sea(kNorthSea), {T10}, {{kMainPort, 2}}, {{kNorthSea, 3}}, nullptr, land(kMainPort)},
        {"a ship lands on land that is not friendly, weak as it is", "Enemy", sea(kNorthSea), {T10}, {{kTraderCoast, 2}}, {{kNorthSea, 3}},
         nullptr, land(kTraderCoast)},
        {"a ship sails on when no coast is closer", "Enemy", sea(kNorthSea), {T10}, {{kEnemyCoast, 3}}, {{kNorthSea, 3}, {kEastSea, 2}},
         nullptr, sea(kEastSea)},
        {"a coast with an army is passed over", "Enemy", sea(kNorthSea), {T10}, {{kMainCoast, 2}}, {{kNorthSea, 3}, {kEastSea, 2}},
         [](World& w) { w.army(kMainCoast, kAlly); }, sea(kEastSea)},
        // Without a step the mode decides: at distance 1 of an "Enemy" map the unit attacks (here
        // kEnemyInland's garrison), on other maps it does nothing; at distance 0 nothing anywhere.
        {"distance 1 on an Enemy map: an attack instead of a step", "Enemy", land(kMainInland), kStrong, {{kMainInland, 1}}, {}, nullptr,
         land(kEnemyInland)},
        {"distance 1 on an Annul map", "Annul", land(kMainInland), kStrong, {{kMainInland, 1}, {kMainCoast, 1}}, {}, nullptr, kStays},
        {"distance 1 on a map of an unknown mode", "Bogus", land(kMainInland), kStrong, {{kMainInland, 1}}, {}, nullptr, kStays},
        {"distance 0 on an Enemy map", "Enemy", land(kMainInland), kStrong, {{kMainCoast, 1}}, {}, nullptr, kStays},
        {"distance 0 on a Home map", "Home", land(kMainInland), kStrong, {{kMainCoast, 1}}, {}, nullptr, kStays},
        {"distance 0 on a DangerousBorder map", "DangerousBorder", land(kMainInland), kStrong, {{kNeutralInland, 1}}, {}, nullptr, kStays},
    };
    for (const Case& c : cases) run(c, "Move");
}

TEST(ComputerMove, AWeakArmyEntersLandThatIsNotFriendlyOnAnEnemyMapOnlyAfterAHireToStrength) {
    // kNeutralInland, closer, is handed to the country of the row; kMain's army of one squad stands in
    // kMainInland. kMain's squad cap: 3 regions x 2 (1 and 1 more for 1,000 gold) less its squads.
    struct Row {
        const char* what;
        int owner;
        Slots slots;
        const char* mode;
        std::function<void(World&)> setup;
        bool moves, hires;
    } rows[] = {
        {"its own region", kMain, {T10}, "Enemy", nullptr, true, false},
        {"an ally's", kAlly, {T10}, "Enemy", nullptr, true, false},
        {"its vassal's", kVassal, {T10}, "Enemy", nullptr, true, false},
        {"its overlord's", kOneRegion, {T10}, "Enemy", [](World& w) { w.vassal(kMain, kOneRegion); }, true, false},
        {"a trading partner's that grants passage", kTrader, {T10}, "Enemy", nullptr, true, true},
        {"a neutral country's", kNeutral, {T10}, "Enemy", nullptr, true, true},
        {"eight squads are not weak", kTrader, kEight, "Enemy", nullptr, true, false},
        // Seven squads are weak, and the cap (6 - 7) leaves no hire.
        {"seven squads are weak", kTrader, Slots(7, T10), "Enemy", nullptr, false, false},
        {"strength does not count on a Home map", kTrader, {T10}, "Home", nullptr, true, false},
        // 250 recruits buy two infantry squads at most, and support only while the infantry
        // outnumbers it: six squads, so the hire is undone.
        {"a hire that falls short is undone", kTrader, {T10}, "Enemy", [](World& w) { w.country(kMain).Ctr_Recruits = 250; }, false, false},
        {"no hire beyond the squad cap", kTrader, {T10}, "Enemy", [](World& w) { w.army(kMainPort, kMain, kStrong); }, false, false},
    };
    for (const Row& r : rows) {
        const Where to = r.moves ? land(kNeutralInland) : kStays;
        run({r.what, r.mode, land(kMainInland), r.slots, {{kMainInland, 2}, {kNeutralInland, 1}}, {},
             [&r](World& w) {
                 if (r.owner != kNeutral) w.give(kNeutralInland, r.owner);
                 if (r.setup) r.setup(w);
             },
             to, hired(to, r.hires)},
            "Move");
    }
    // Putting to sea follows the same rule.
    run({"a weak army puts to sea only after a hire", "Enemy", land(kMainPort), {T10}, {{kMainPort, 2}}, {{kNorthSea, 1}}, nullptr, sea(kNorthSea),
         hired(sea(kNorthSea), true)},
        "Move");
}

TEST(ComputerMove, OnAHomeMapAUnitNextToHomeComesInPushingOutAnArmyThatCanLeave) {
    // kMain's army stands in kTrader's region at distance 1; kMainPort, next to it, is home (0).
    const std::vector<At> map = {{kTraderCoast, 1}};
    const Case cases[] = {
        {"into a free region of its own", "Home", land(kTraderCoast), {T10}, map, {}, nullptr, land(kMainPort)},
        {"an own army that can leave moves aside first", "Home", land(kTraderCoast), {T10}, map, {},
         [](World& w) { w.army(kMainPort, kMain, {T11}); }, land(kMainPort), ends(land(kMainCoast), kMain, T11)},
        // kAlly's army has no passage on land; it embarks from the port.
        {"so does a computer country's army at peace with it", "Home", land(kTraderCoast), {T10}, map, {},
         [](World& w) { w.army(kMainPort, kAlly, {T11}); }, land(kMainPort), ends(sea(kNorthSea), kAlly, T11)},
        {"an own army with nowhere to go keeps the place", "Home", land(kTraderCoast), {T10}, map, {},
         [](World& w) {
             w.army(kMainPort, kMain, {T11});
             w.army(kMainCoast, kMain);
             w.fleet(kNorthSea, kMain);
         },
         kStays},
        {"a player's army is not asked to leave", "Home", land(kTraderCoast), {T10}, map, {},
         [](World& w) { w.army(kMainPort, kHuman, {T11}); }, kStays},
        {"nor is an enemy's", "Home", land(kTraderCoast), {T10}, map, {}, [](World& w) { w.army(kMainPort, kEnemy, {T11}); }, kStays},
        {"a ship lands on its own country's coast, not on an earlier foreign one", "Home", sea(kNorthSea), {T10}, {}, {{kNorthSea, 1}},
         nullptr, land(kMainCoast)},
        {"at distance 2 no relief", "Home", land(kTraderCoast), {T10}, {{kTraderCoast, 2}}, {}, nullptr, kStays},
    };
    for (const Case& c : cases) run(c, "Move");
}

TEST(ComputerMove, OnADangerousBorderMapAnArmyNextToAnOpenBorderFillsIt) {
    const Case cases[] = {
        {"the first free region of its own with a smaller distance", "DangerousBorder", land(kMainInland), {T10}, {{kMainInland, 1}}, {}, nullptr,
         land(kMainCoast)},
        {"an occupied one is passed over", "DangerousBorder", land(kMainInland), {T10}, {{kMainInland, 1}}, {},
         [](World& w) {
             w.army(kMainCoast, kMain);
             w.give(kNeutralInland, kMain);
         },
         land(kNeutralInland)},
        {"so is one at a larger distance", "DangerousBorder", land(kMainInland), {T10}, {{kMainInland, 1}, {kMainCoast, 2}}, {},
         [](World& w) { w.give(kNeutralInland, kMain); }, land(kNeutralInland)},
        {"and any other country's", "DangerousBorder", land(kMainInland), {T10}, {{kMainInland, 1}}, {},
         [](World& w) { w.army(kMainCoast, kMain); }, kStays},
        {"a ship does nothing", "DangerousBorder", sea(kNorthSea), {T10}, {}, {{kNorthSea, 1}}, nullptr, kStays},
    };
    for (const Case& c : cases) run(c, "Move");
}

TEST(ComputerMove, SwapsWithTheFirstUnitNearerTheFrontWhenStrongerOrWhenStrengthDoesNotCount) {
    const std::vector<At> front5 = {{kMainInland, 3}, {kMainCoast, 2}, {kNeutralInland, 2}};
    const std::vector<At> front2 = {{kMainPort, 3}, {kTraderCoast, 2}};
    const Slots three(3, T12);
    const Case cases[] = {
        {"a stronger army swaps with a weaker own army", "Enemy", land(kMainInland), kStrong, front5, {},
         [](World& w) { w.army(kMainCoast, kMain, {T10}); }, land(kMainCoast), ends(land(kMainInland), kMain, T10)},
        {"a weaker army does not while the other's owner is at war", "Enemy", land(kMainInland), {T10}, front5, {},
         [&three](World& w) { w.army(kMainCoast, kMain, three); }, kStays},
        {"but does on a map of another mode", "Home", land(kMainInland), {T10}, front5, {},
         [&three](World& w) { w.army(kMainCoast, kMain, three); }, land(kMainCoast)},
        {"nor with a unit as far from the front", "Enemy", land(kMainInland), kStrong, {{kMainInland, 3}, {kMainCoast, 3}}, {},
         [](World& w) { w.army(kMainCoast, kMain, {T10}); }, kStays},
        {"a stronger army whose owner is at war with nobody is swapped with", "Enemy", land(kMainPort), kEight, front2, {},
         [](World& w) { w.army(kTraderCoast, kTrader, kStrong); }, land(kTraderCoast), ends(land(kMainPort), kTrader, T12)},
        {"but not once its owner is at war", "Enemy", land(kMainPort), kEight, front2, {},
         [](World& w) {
             w.war(kTrader, kOneRegion);
             w.army(kTraderCoast, kTrader, kStrong);
         },
         kStays},
        {"a player's unit is never a candidate, not even an ally's granting passage", "Home", land(kMainInland), kStrong, front5, {},
         [](World& w) {
             w.alliance(kMain, kHuman);
             w.pass(kMain, kHuman);
             w.army(kMainCoast, kHuman, {T10});
         },
         kStays},
        {"nor is the army of a country without passage", "Enemy", land(kMainInland), kStrong, front5, {},
         [](World& w) {
             w.army(kMainCoast, kNeutral, {T10});
             w.give(kNeutralInland, kMain);
             w.army(kNeutralInland, kMain, {T10});
         },
         land(kNeutralInland)},
        {"nor an own army on the land of a country without passage", "Enemy", land(kMainInland), kStrong, front5, {},
         [](World& w) {
             w.give(kMainCoast, kNeutral);
             w.army(kMainCoast, kMain, {T10});
             w.give(kNeutralInland, kMain);
             w.army(kNeutralInland, kMain, {T10});
         },
         land(kNeutralInland)},
        // 150 against 300 at kMainCoast, against 100 at kNeutralInland.
        {"the land walk ends at the first candidate", "Enemy", land(kMainInland), {T11}, front5, {},
         [](World& w) {
             w.army(kMainCoast, kMain, {T10, T10, T10});
             w.give(kNeutralInland, kMain);
             w.army(kNeutralInland, kMain, {T10});
         },
         kStays},
        {"a weak army hires to strength before it swaps onto land that is not friendly", "Enemy", land(kMainPort), {T10}, front2, {},
         [](World& w) { w.army(kTraderCoast, kTrader, {T10}); }, land(kTraderCoast), hired(land(kTraderCoast), true)},
        {"without a hire to strength it does not swap", "Enemy", land(kMainPort), {T10}, front2, {},
         [](World& w) {
             w.country(kMain).Ctr_Recruits = 250;
             w.army(kTraderCoast, kTrader, {T10});
         },
         kStays},
        {"a hire that does not win the swap is undone", "Enemy", land(kMainPort), {T10}, front2, {},
         [](World& w) {
             w.war(kTrader, kOneRegion);
             w.army(kTraderCoast, kTrader, kFortress, 1, kFortressRanks);
         },
         kStays},
        {"an army without a port changes places with a ship", "Enemy", land(kMainCoast), kStrong, {{kMainCoast, 3}}, {{kNorthSea, 2}},
         [](World& w) { w.fleet(kNorthSea, kMain, {T10}); }, sea(kNorthSea), ends(land(kMainCoast), kMain, T10)},
        // After the land swap the army of five T11 stands in kMainPort, and it swaps with the ship.
        {"after a land swap the sea swap runs for the army now standing there", "Enemy", land(kMainPort), kStrong,
         {{kMainPort, 3}, {kMainCoast, 2}}, {{kNorthSea, 1}},
         [](World& w) {
             w.army(kMainCoast, kMain, Slots(5, T11));
             w.fleet(kNorthSea, kMain, {T10});
         },
         land(kMainCoast),
         [](World& w) {
             ends(sea(kNorthSea), kMain, T11)(w);
             ends(land(kMainPort), kMain, T10)(w);
         }},
        {"at sea the other owner's peace does not count", "Enemy", land(kMainCoast), {T10}, {{kMainCoast, 3}}, {{kNorthSea, 2}},
         [&three](World& w) { w.fleet(kNorthSea, kTrader, three); }, kStays},
        {"but the mode does", "Home", land(kMainCoast), {T10}, {{kMainCoast, 3}}, {{kNorthSea, 2}},
         [&three](World& w) { w.fleet(kNorthSea, kTrader, three); }, sea(kNorthSea), ends(land(kMainCoast), kTrader, T12)},
        {"a ship swaps with an army on a coast", "Enemy", sea(kEastSea), kStrong, {{kTraderCoast, 2}}, {{kEastSea, 3}},
         [](World& w) { w.army(kTraderCoast, kMain, {T10}); }, land(kTraderCoast), ends(sea(kEastSea), kMain, T10)},
        {"and with a ship on an adjacent sea", "Enemy", sea(kEastSea), kStrong, {}, {{kEastSea, 3}, {kNorthSea, 2}},
         [](World& w) { w.fleet(kNorthSea, kMain, {T10}); }, sea(kNorthSea), ends(sea(kEastSea), kMain, T10)},
    };
    for (const Case& c : cases) run(c, "Swap");
}

TEST(ComputerMove, AnyOtherVerbOrAVacantPlaceDoesNothing) {
    for (const char* verb : {"Attack", "move", ""}) {
        run({verb, "Enemy", land(kMainInland), kStrong, {{kMainInland, 2}, {kMainCoast, 1}}, {}, nullptr, kStays}, verb);
    }
    World w;
    w.computer_turn(kMain);
    route(w, "Enemy", {{kMainInland, 2}, {kMainCoast, 1}});
    const DataClass_Game before = w.snapshot();
    for (const char* verb : {"Move", "Swap"}) {
        w.hub().AI_RegSea_Do_MoveSwapAttack_ArmyShip("Army", kMainInland, verb);
        w.hub().AI_RegSea_Do_MoveSwapAttack_ArmyShip("Ship", kNorthSea, verb);
    }
    EXPECT_EQ(w.changes_since(before), "");
}

}  // namespace
