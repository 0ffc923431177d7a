// Several computer turns' unit loops, in the order of a computer country's turn: at war the route
// "Enemy" before each loop of the war moves (armies, ships, armies, ships) and of the war swaps; at
// peace one "Home" map for its moves and swaps and one "DangerousBorder" map for two army loops. A loop
// takes the country's units in id order while they hold a move point (swaps only at distance 2 or
// more). The invariant checker runs after every unit's action, and a unit that kept its place and its
// move point after "Move" must have had no step to take: no free closer neighbour it could enter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_files.h"
#include "diplomacy/country_scr.h"
#include "diplomacy/relations.h"
#include "fixtures/invariants.h"
#include "fixtures/started_game.h"
#include "military/computer_world.h"
#include "platform/ui.h"

using namespace fixture;
using namespace troop_keys;
using tabula::kYES;

namespace {

class UnitLoops {
public:
    explicit UnitLoops(GamePlayScr& h) : h_(h) {}

    // Every computer country that holds regions takes its turn start and its unit loops, in id order.
    void round() {
        for (int c = 0; c < static_cast<int>(h_.Ctrs_Scrs.size()) && !::testing::Test::HasFatalFailure(); ++c) {
            const DataClass_Ctr& r = country(c);
            if (r.Ctr_Regions_Amt >= 1 && r.Ctr_IsPlayer != kYES) turn(c);
        }
    }

    int acted = 0;     // units that stepped, attacked, came home or guarded a border
    int swapped = 0;   // swaps
    int battles = 0;

private:
    DataClass_Ctr& country(int c) { return *h_.Ctrs_Scrs[static_cast<std::size_t>(c)]->MyData; }

    void turn(int w) {
        h_.MyData->Game_Player_Currenting = w;
        h_.TRN_P_Main->set_active(true);
        h_.TRN_P_Do_CountryTurnStart(w);
        EXPECT_INVARIANTS(h_);
        const DataClass_Ctr& c = country(w);
        auto at_war = [&c] { return c.Ctr_Enemies_Amt >= 1; };
        auto armies = [&c] { return c.Ctr_Armies_Amt >= 1; };
        if (at_war() && armies()) {
            for (int twice = 0; twice < 2; ++twice) {
                for (bool ships : {false, true}) {
                    h_.Regs_Do_Build_Route(w, "Enemy");
                    loop(w, ships, "Move");
                }
            }
        }
        if (at_war() && armies()) {
            for (bool ships : {false, true}) {
                h_.Regs_Do_Build_Route(w, "Enemy");
                loop(w, ships, "Swap");
            }
        }
        if (!at_war()) {
            h_.Regs_Do_Build_Route(w, "Home");
            for (int twice = 0; twice < 2; ++twice)
                for (bool ships : {false, true}) loop(w, ships, "Move");
            for (bool ships : {false, true}) loop(w, ships, "Swap");
        }
        if (!at_war()) {
            h_.Regs_Do_Build_Route(w, "DangerousBorder");
            loop(w, false, "Move");
            loop(w, false, "Move");
        }
    }

    int distance(bool at_sea, int id) const {
        const std::vector<int>& map = at_sea ? h_.Seas_Route_Distance : h_.Regs_Route_Distance;
        return map.at(static_cast<std::size_t>(id));
    }
    bool holds_unit(bool at_sea, int id) const {
        return (at_sea ? h_.Seas_Scrs[static_cast<std::size_t>(id)]->MyData->Sea_HasArmy
                       : h_.Regs_Scrs[static_cast<std::size_t>(id)]->MyData->Reg_HasArmy) == kYES;
    }
    const DataClass_Army& unit(bool at_sea, int id) const {
        return at_sea ? *h_.Seas_Scrs[static_cast<std::size_t>(id)]->Army_Mydata : *h_.Regs_Scrs[static_cast<std::size_t>(id)]->Army_Mydata;
    }

    void loop(int w, bool ships, const char* verb) {
        const bool swap = std::string(verb) == "Swap";
        const int n = static_cast<int>(ships ? h_.Seas_Scrs.size() : h_.Regs_Scrs.size());
        for (int id = 0; id < n; ++id) {
            if (!holds_unit(ships, id) || unit(ships, id).Army_CurrentOwner != w || unit(ships, id).Army_MovePoints < 1) continue;
            if (swap && distance(ships, id) < 2) continue;
            const std::vector<std::string> slots = texts(unit(ships, id).Army_TroopSlots);
            h_.Battle_BattleResult = tabula::kNull;
            h_.AI_RegSea_Do_MoveSwapAttack_ArmyShip(ships ? "Ship" : "Army", id, verb);
            const std::string broke = check_invariants(h_);
            ASSERT_EQ(broke, "") << verb << " of country " << w << " at " << (ships ? "sea " : "region ") << id;
            if (h_.Battle_BattleResult != tabula::kNull) ++battles;
            const bool kept = holds_unit(ships, id) && unit(ships, id).Army_CurrentOwner == w && unit(ships, id).Army_MovePoints >= 1;
            if (swap) {
                if (!kept || texts(unit(ships, id).Army_TroopSlots) != slots) ++swapped;
            } else if (kept) {
                could_not_step(ships, id);
            } else {
                ++acted;
            }
        }
    }

    // A unit that did nothing on "Move" had no step: at distance 2 or more no free neighbour is closer
    // into which it could go without a hire (an army into friendly land, or anywhere when it is not
    // weak or the map is not "Enemy"; a ship anywhere).
    void could_not_step(bool at_sea, int id) {
        const int d = distance(at_sea, id);
        if (d < 2) return;
        const DataClass_Army& a = unit(at_sea, id);
        const bool enemy_map = h_._WhatWasBuiltLastRouteFor_HS == "Enemy";
        const bool anywhere = at_sea || !enemy_map || computer_world::squads_of(a) >= 8;
        auto closer = [d](int e) { return e >= 1 && e < d; };
        const std::vector<int>& lands = at_sea ? h_.Seas_Scrs[static_cast<std::size_t>(id)]->Neighbors_Ints
                                               : h_.Regs_Scrs[static_cast<std::size_t>(id)]->Neighbors_Ints;
        for (int number : lands) {
            if (number < 1 || number > static_cast<int>(h_.Regs_Scrs.size()) || holds_unit(false, number - 1)) continue;
            const tabula::Str status =
                h_.Ctrs_Do_Detect_Diplomaic_Statuse_Between(a.Army_CurrentOwner, h_.Regs_Scrs[static_cast<std::size_t>(number - 1)]->MyData->Reg_CurrentOwner);
            const bool friendly = status == "me" || status == "alliance" || status == "owner" || status == "vassal";
            EXPECT_FALSE(closer(distance(false, number - 1)) && (anywhere || friendly))
                << (at_sea ? "ship at sea " : "army at region ") << id << " stayed beside the free region " << number - 1;
        }
        const bool port = at_sea || h_.Regs_Scrs[static_cast<std::size_t>(id)]->MyData->Reg_Port_Lvl >= 1;
        if (!port || !anywhere) return;
        const std::vector<int>& seas = at_sea ? h_.Seas_Scrs[static_cast<std::size_t>(id)]->Sea_Neighbors_Ints
                                              : h_.Regs_Scrs[static_cast<std::size_t>(id)]->Sea_Neighbors_Ints;
        for (int number : seas) {
            if (number < 1 || number > static_cast<int>(h_.Seas_Scrs.size()) || holds_unit(true, number - 1)) continue;
            EXPECT_FALSE(closer(distance(true, number - 1))) << "unit at " << id << " stayed beside the free sea " << number - 1;
        }
    }

    GamePlayScr& h_;
};

TEST(ComputerUnitLoops, RunSeveralTurnsOnTheTestWorld) {
    World w;
    // kMain at war with kEnemy, with a strong army at the front, a weak one on its ally's land and a
    // fleet; kEnemy with armies on its land; kAlly at peace, guarding against kEnemyAlly; kTrader at
    // peace with its home taken by its own army and two more on kMain's land, one behind the other.
    w.army(kMainInland, kMain, computer_world::kStrong);
    w.army(kAllyCoast, kMain, {T10, T10});
    w.fleet(kEastSea, kMain, {T10, T10, T20});
    w.army(kEnemyCoast, kEnemy, {T10, T10, T10});
    w.army(kEnemyInland, kEnemy, {T10});
    w.army(kDeadEnd, kAlly, {T10, T10});
    w.army(kTraderCoast, kTrader, {T10});
    w.army(kMainPort, kTrader, {T10});
    w.army(kMainCoast, kTrader, {T11});
    w.country(kAlly).Ctr_Potential_Opponent = kEnemyAlly;
    w.army(kEnemyAllyPort, kEnemyAlly, {T11, T11});
    EXPECT_INVARIANTS(w.hub());
    UnitLoops run(w.hub());
    for (int turn = 0; turn < 4 && !HasFatalFailure(); ++turn) run.round();
    EXPECT_INVARIANTS(w.hub());
    // Not an idle run: units stepped or attacked, swapped and fought.
    EXPECT_GE(run.acted, 1);
    EXPECT_GE(run.swapped, 1);
    EXPECT_GE(run.battles, 1);
}

// Map 0's first scenario with wars between neighbouring countries of opposite id parity (where they
// hold no other relation), and for every country a neighbour as its potential opponent.
TEST(ComputerUnitLoops, RunSeveralTurnsOnMapZero) {
    ASSERT_TRUE(data_file_present(std::string(TABULA_DATA_DIR) + "/maps/map0.json"));
    StartedGame g(0, 0);
    ASSERT_TRUE(g);
    GamePlayScr& h = g.hub();
    auto related = [&h](int a, int b) {
        const DataClass_Ctr& r = *h.Ctrs_Scrs[static_cast<std::size_t>(a)]->MyData;
        for (relations::Status s : {relations::Status::Alliance, relations::Status::Trade, relations::Status::Pact, relations::Status::Pass})
            if (relations::holds(r, s, b)) return true;
        return r.Ctr_IsVassalOf == b || h.Ctrs_Scrs[static_cast<std::size_t>(b)]->MyData->Ctr_IsVassalOf == a;
    };
    for (const RegScr* r : h.Regs_Scrs) {
        const int a = r->MyData->Reg_CurrentOwner;
        for (int number : r->Neighbors_Ints) {
            const int b = h.Regs_Scrs[static_cast<std::size_t>(number - 1)]->MyData->Reg_CurrentOwner;
            if (a == b) continue;
            DataClass_Ctr& me = *h.Ctrs_Scrs[static_cast<std::size_t>(a)]->MyData;
            if (me.Ctr_Potential_Opponent < 0) me.Ctr_Potential_Opponent = b;
            if ((a + b) % 2 == 1 && !related(a, b)) relations::set(h, relations::Status::War, a, b, true);
        }
    }
    ASSERT_EQ(check_invariants(h), "");
    UnitLoops run(h);
    for (int turn = 0; turn < 3 && !HasFatalFailure(); ++turn) run.round();
    EXPECT_INVARIANTS(h);
    EXPECT_GE(run.acted, 1);
    EXPECT_GE(run.battles, 1);
}

}  // namespace
