// The computer's attack from the front: which candidate next to a unit at distance 1 is attacked, the
// trial hire of an army too weak for it, armies asked to move aside, and arcade switches 5 and 6.
//
// Every case runs in kMain's turn (the turn report shown) on a route map written by hand, with the
// attacking unit at distance 1. A strong attacker (ten infantry squads of the highest tier) beats every
// defender of the stage cases, so it moves into the place it attacked: where it ends tells which
// candidate was taken. kMainInland's land neighbours are, in list order, kMainCoast (kMain's),
// kEnemyInland (kEnemy's), kNeutralInland and kEnemyAllyPort; kEnemy holds two regions and
// kEnemyAlly one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fixtures/invariants.h"
#include "military/computer_world.h"

using namespace fixture;
using namespace troop_keys;
using namespace computer_world;

namespace {

// Where the attacker should end; kNowhere when nothing is to happen at all.
constexpr Where kNowhere{};

struct Case {
    const char* what;
    Where from;
    std::function<void(World&)> setup;
    Where attacked;
};

void attack(World& w, Where from) {
    w.hub().AI_RegSea_Do_Attack_ArmyShip(from.at_sea ? "Ship" : "Army", from.id);
    EXPECT_INVARIANTS(w.hub());
}

// Runs a case: the attacker is kMain's strong unit at distance 1 of an "Enemy" map.
void run(const Case& c, const Slots& attacker = kStrong) {
    World w;
    w.computer_turn(kMain);
    c.setup(w);
    if (c.from.at_sea) {
        w.fleet(c.from.id, kMain, attacker);
        route(w, "Enemy", {}, {{c.from.id, 1}});
    } else {
        w.army(c.from.id, kMain, attacker);
        route(w, "Enemy", {{c.from.id, 1}});
    }
    EXPECT_INVARIANTS(w.hub());
    const DataClass_Game before = w.snapshot();
    // A region at war is conquered; on land granting passage the attacker only moves in.
    const int owner = c.attacked.id >= 0 && !c.attacked.at_sea ? w.reg(c.attacked.id).Reg_CurrentOwner : -1;
    const bool at_war = owner >= 0 && w.country(kMain).Octrs_War[static_cast<std::size_t>(owner)] == tabula::kYES;
    attack(w, c.from);
    if (c.attacked.id < 0) {
        EXPECT_EQ(w.changes_since(before), "") << c.what;
        return;
    }
    EXPECT_EQ(w.hub().Battle_BattleResult.str(), "Victory") << c.what;
    EXPECT_FALSE(stands(w, c.from.at_sea, c.from.id)) << c.what;
    EXPECT_EQ(owner_at(w, c.attacked.at_sea, c.attacked.id), kMain) << c.what;
    if (!c.attacked.at_sea) {
        EXPECT_EQ(w.reg(c.attacked.id).Reg_CurrentOwner, at_war ? kMain : owner) << c.what;
    }
}

TEST(ComputerAttack, TakesTheCandidatesStageByStage) {
    const Case cases[] = {
        {"an enemy army in its owner's last region before an earlier one", land(kMainInland),
         [](World& w) {
             w.war(kMain, kEnemyAlly);
             w.army(kEnemyInland, kEnemy);
             w.army(kEnemyAllyPort, kEnemyAlly);
         },
         land(kEnemyAllyPort)},
        {"then an enemy army in a region first owned by the current country", land(kMainInland),
         [](World& w) {
             w.give(kNeutralInland, kEnemy);
             w.reg(kNeutralInland).Reg_FirstOwner = kMain;
             w.army(kEnemyInland, kEnemy);
             w.army(kNeutralInland, kEnemy);
         },
         land(kNeutralInland)},
        {"first owned by the current country before first owned like the attacker's region", land(kMainInland),
         [](World& w) {
             w.reg(kMainInland).Reg_FirstOwner = kAlly;
             w.give(kNeutralInland, kEnemy);
             w.reg(kNeutralInland).Reg_FirstOwner = kAlly;
             w.give(kEnemyAllyPort, kEnemy);
             w.reg(kEnemyAllyPort).Reg_FirstOwner = kMain;
             w.army(kNeutralInland, kEnemy);
             w.army(kEnemyAllyPort, kEnemy);
         },
         land(kEnemyAllyPort)},
        {"an enemy army in a region first owned like the attacker's region", land(kMainInland),
         [](World& w) {
             w.reg(kMainInland).Reg_FirstOwner = kAlly;
             w.give(kNeutralInland, kEnemy);
             w.reg(kNeutralInland).Reg_FirstOwner = kAlly;
             w.army(kEnemyInland, kEnemy);
             w.army(kNeutralInland, kEnemy);
         },
         land(kNeutralInland)},
        {"an enemy army on land granting passage before an earlier garrison", land(kMainInland),
         [](World& w) {
             w.pass(kMain, kNeutral);
             w.army(kNeutralInland, kEnemy);
         },
         land(kNeutralInland)},
        {"an enemy army before the garrison of an owner's last region", land(kMainInland),
         [](World& w) {
             w.war(kMain, kEnemyAlly);
             w.pass(kMain, kNeutral);
             w.army(kNeutralInland, kEnemy);
         },
         land(kNeutralInland)},
        // kNeutral's one region grants passage: it counts in the last stage of enemy armies only.
        {"an enemy army on land granting passage is no owner's last region", land(kMainInland),
         [](World& w) {
             w.pass(kMain, kNeutral);
             w.army(kEnemyInland, kEnemy);
             w.army(kNeutralInland, kEnemy);
         },
         land(kEnemyInland)},
        {"an enemy army on land neither at war nor granting passage is no candidate", land(kMainInland),
         [](World& w) { w.army(kNeutralInland, kEnemy); }, land(kEnemyInland)},
        {"nor is an enemy army in the attacker's own region", land(kMainInland), [](World& w) { w.army(kMainCoast, kEnemy); },
         land(kEnemyInland)},
        {"the garrison of an owner's last region before an earlier one", land(kMainInland),
         [](World& w) { w.war(kMain, kEnemyAlly); }, land(kEnemyAllyPort)},
        {"the garrison of a region first owned by the current country", land(kMainInland),
         [](World& w) {
             w.give(kNeutralInland, kEnemy);
             w.reg(kNeutralInland).Reg_FirstOwner = kMain;
         },
         land(kNeutralInland)},
        {"the garrison of a region first owned like the attacker's region", land(kMainInland),
         [](World& w) {
             w.reg(kMainInland).Reg_FirstOwner = kAlly;
             w.give(kNeutralInland, kEnemy);
             w.reg(kNeutralInland).Reg_FirstOwner = kAlly;
         },
         land(kNeutralInland)},
        {"any garrison at war", land(kMainInland), [](World& w) { w.give(kNeutralInland, kEnemy); }, land(kEnemyInland)},
        // kMainPort: kMainCoast, kTraderCoast, kNeutralInland; the North Sea off its port.
        {"a garrison before an enemy ship", land(kMainPort),
         [](World& w) {
             w.give(kNeutralInland, kEnemy);
             w.fleet(kNorthSea, kEnemy);
         },
         land(kNeutralInland)},
        {"an enemy ship from a port when no land qualifies", land(kMainPort), [](World& w) { w.fleet(kNorthSea, kEnemy); },
         sea(kNorthSea)},
        // kMainCoast touches the North Sea but has no port; kEnemyCoast is handed to kAlly.
        {"never an enemy ship without a port", land(kMainCoast),
         [](World& w) {
             w.give(kEnemyCoast, kAlly);
             w.fleet(kNorthSea, kEnemy);
         },
         kNowhere},
        // The North Sea's coasts: kEnemyCoast, kMainCoast, kMainPort, kTraderCoast; the East Sea next to it.
        {"a ship attacks an enemy army on a coast", sea(kNorthSea), [](World& w) { w.army(kEnemyCoast, kEnemy); }, land(kEnemyCoast)},
        {"a ship takes a garrison on a coast before an enemy ship", sea(kNorthSea), [](World& w) { w.fleet(kEastSea, kEnemy); },
         land(kEnemyCoast)},
        {"a ship attacks an enemy ship when no coast qualifies", sea(kNorthSea),
         [](World& w) {
             w.give(kEnemyCoast, kAlly);
             w.fleet(kEastSea, kEnemy);
         },
         sea(kEastSea)},
        // The South Sea's coasts: kDeadEnd, kEnemyAllyPort, kAllyCoast, kHumanPort.
        {"a ship attacks an enemy army in its owner's last region before an earlier one", sea(kSouthSea),
         [](World& w) {
             w.war(kMain, kEnemyAlly);
             w.give(kDeadEnd, kEnemy);
             w.army(kDeadEnd, kEnemy);
             w.army(kEnemyAllyPort, kEnemyAlly);
         },
         land(kEnemyAllyPort)},
    };
    for (const Case& c : cases) run(c);
}

TEST(ComputerAttack, ActsOnlyAtDistanceOne) {
    for (int d : {0, 2, 3}) {
        World w;
        w.computer_turn(kMain);
        w.army(kMainInland, kMain, kStrong);
        route(w, "Enemy", {{kMainInland, d}});
        const DataClass_Game before = w.snapshot();
        attack(w, land(kMainInland));
        EXPECT_EQ(w.changes_since(before), "") << "distance " << d;
    }
    // The same army at distance 1 takes kEnemyInland's garrison.
    run({"distance 1", land(kMainInland), [](World&) {}, land(kEnemyInland)});
}

TEST(ComputerAttack, AnArmyThatCanMoveAsideIsMovedBeforeTheGarrisonIsFought) {
    // kNeutralInland is handed to kEnemy and first owned by kMain, so its garrison comes before
    // kEnemyInland's; a strong army of kNeutral (at peace with kMain) stands in it.
    auto world = [](World& w) {
        w.give(kNeutralInland, kEnemy);
        w.reg(kNeutralInland).Reg_FirstOwner = kMain;
    };
    {
        // With passage through kAlly's region it can leave: it goes there, and the garrison (tested as
        // a garrison, fought as the region) falls.
        World w;
        w.computer_turn(kMain);
        world(w);
        w.pass(kNeutral, kAlly);
        w.army(kNeutralInland, kNeutral, kStrong);
        w.army(kMainInland, kMain, kStrong);
        route(w, "Enemy", {{kMainInland, 1}});
        attack(w, land(kMainInland));
        EXPECT_EQ(owner_at(w, false, kAllyCoast), kNeutral);
        EXPECT_EQ(texts(w.army_at(kAllyCoast).Army_TroopSlots), Slots(kStrong));
        EXPECT_EQ(owner_at(w, false, kNeutralInland), kMain);
        EXPECT_EQ(w.reg(kNeutralInland).Reg_CurrentOwner, kMain);
    }
    const Case cases[] = {
        {"an army with nowhere to go: its region is passed over", land(kMainInland),
         [&world](World& w) {
             world(w);
             w.army(kNeutralInland, kNeutral, kStrong);
         },
         land(kEnemyInland)},
        {"a player's army is never asked, though it could leave", land(kMainInland),
         [&world](World& w) {
             world(w);
             w.pass(kHuman, kAlly);
             w.army(kNeutralInland, kHuman, kStrong);
         },
         land(kEnemyInland)},
    };
    for (const Case& c : cases) {
        run(c);
        // The army left alone keeps its place.
        World w;
        w.computer_turn(kMain);
        c.setup(w);
        w.army(kMainInland, kMain, kStrong);
        route(w, "Enemy", {{kMainInland, 1}});
        const int owner = owner_at(w, false, kNeutralInland);
        attack(w, land(kMainInland));
        EXPECT_EQ(owner_at(w, false, kNeutralInland), owner) << c.what;
    }
}

// The trial hire: kMain holds 100 recruits, so a hire for an army of two infantry squads buys two
// type-2 squads of tier 0 (180 gold and 16 recruits each; infantry costs 100 recruits and is bought
// only while the infantry outnumbers the support): 4,640 gold and 68 recruits are left. The army then
// has infantry 200 and two strong type-2 squads of 120, 440 in all, and its composition advantage
// (10 + 3 x 2 = 16 %) takes 16 % of the defender's infantry.
TEST(ComputerAttack, AnArmyTooWeakHiresOnTrialAndKeepsOnlyAHireThatWins) {
    auto world = [](World& w) {
        w.computer_turn(kMain);
        w.country(kMain).Ctr_Recruits = 100;
        w.army(kMainInland, kMain, {T10, T10});
        route(w, "Enemy", {{kMainInland, 1}});
    };
    {
        // Three infantry squads: 300 beat the 200 of the army, but only 252 are left of them against
        // the hired army's 440. The hire is kept and fought with.
        World w;
        world(w);
        w.army(kEnemyInland, kEnemy, {T10, T10, T10});
        attack(w, land(kMainInland));
        EXPECT_EQ(w.hub().Battle_BattleResult.str(), "Victory");
        EXPECT_EQ(w.reg(kEnemyInland).Reg_CurrentOwner, kMain);
        EXPECT_EQ(w.country(kMain).Ctr_Gold, 4640);
        EXPECT_EQ(w.country(kMain).Ctr_Recruits, 68);
    }
    {
        // Six infantry squads: 504 are left of their 600 against 440, so the hire is undone; the next
        // candidate, kNeutralInland handed to kEnemy with its garrison emptied, falls to the two
        // squads alone.
        World w;
        world(w);
        w.army(kEnemyInland, kEnemy, Slots(6, T10));
        w.give(kNeutralInland, kEnemy);
        w.reg(kNeutralInland).Reg_GarrisonSlots.fill(tabula::kNull);
        attack(w, land(kMainInland));
        EXPECT_EQ(w.reg(kNeutralInland).Reg_CurrentOwner, kMain);
        EXPECT_EQ(w.reg(kEnemyInland).Reg_CurrentOwner, kEnemy);
        EXPECT_EQ(w.country(kMain).Ctr_Gold, 5000);
        EXPECT_EQ(w.country(kMain).Ctr_Recruits, 100);
        EXPECT_EQ(w.reg(kMainInland).Reg_Barrack_Lvl, 1);
        for (tabula::Str s : w.army_at(kNeutralInland).Army_TroopSlots) EXPECT_NE(s.str(), T20);
    }
    // No candidate passes even after the hire: the game stands as before, to the last slot, rank,
    // barrack level and coin; with the whole stock and a barrack raised on the way.
    for (int recruits : {100, 2000}) {
        World w;
        world(w);
        w.country(kMain).Ctr_Recruits = recruits;
        w.army(kEnemyInland, kEnemy, kFortress, 1, kFortressRanks);
        const DataClass_Game before = w.snapshot();
        attack(w, land(kMainInland));
        EXPECT_EQ(w.changes_since(before), "") << recruits << " recruits";
    }
}

TEST(ComputerAttack, WithoutAHireWhereItMayNotHireOrAtSeaAWeakUnitAttacksNothing) {
    const Case cases[] = {
        // kNeutralInland is kNeutral's: kMain's army may not hire there. kVassalCoast is handed to kEnemy.
        {"an army in a region where it may not hire", land(kNeutralInland),
         [](World& w) {
             w.give(kVassalCoast, kEnemy);
             w.army(kVassalCoast, kEnemy, {T10, T10, T10});
         },
         kNowhere},
        {"a ship never hires", sea(kNorthSea), [](World& w) { w.army(kEnemyCoast, kEnemy, {T10, T10, T10}); }, kNowhere},
    };
    for (const Case& c : cases) run(c, {T10, T10});
}

TEST(ComputerAttack, ArcadeSwitchesSpareThePlayersOrTheOtherComputerCountriesOnLandOnly) {
    // kNeutralInland is handed to kHuman (at war with kMain) and first owned by kMain, so its garrison
    // comes before kEnemyInland's.
    auto world = [](World& w) {
        w.give(kNeutralInland, kHuman);
        w.reg(kNeutralInland).Reg_FirstOwner = kMain;
        w.war(kMain, kHuman);
    };
    struct Row {
        bool five, six;
        Where from;
        Where attacked;
    } rows[] = {
        {false, false, land(kMainInland), land(kNeutralInland)},
        {true, false, land(kMainInland), land(kEnemyInland)},
        {false, true, land(kMainInland), land(kNeutralInland)},
        {true, true, land(kMainInland), kNowhere},
        // kMainPort's only land candidate is kHuman's region; the enemy ship off its port stays a target.
        {true, true, land(kMainPort), sea(kNorthSea)},
    };
    for (const Row& r : rows) {
        run({r.five ? (r.six ? "switches 5 and 6" : "switch 5") : (r.six ? "switch 6" : "no switch"), r.from,
             [&](World& w) {
                 world(w);
                 w.fleet(kNorthSea, kEnemy);
                 w.arcade(5, r.five);
                 w.arcade(6, r.six);
             },
             r.attacked});
    }
}

}  // namespace
