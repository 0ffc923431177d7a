// One action of a computer country's army or ship along the route map built last: a step toward the
// targets, and when no step is taken the attack, the way home or the guard of an open border; or a
// swap with a unit nearer the front.
#include "military/computer_units.h"

using tabula::kYES;
using tabula::Str;

namespace {

using namespace computer_units;

const Str kEnemy{"Enemy"};
const Str kHome{"Home"};
const Str kDangerousBorder{"DangerousBorder"};

// An army of this many squads or more is strong enough to enter land that is not friendly.
constexpr int kStrongSquads = 8;

class UnitMove {
public:
    UnitMove(GamePlayScr& h, const Current& me, Str kind, int id, const Place& unit)
        : h_(h), me_(me), kind_(kind), id_(id), unit_(unit), owner_(unit.army().Army_CurrentOwner), distance_(distance(h, kind, id)),
          mode_(h._WhatWasBuiltLastRouteFor_HS) {}

    void move() {
        if (step()) return;
        if (mode_ == kEnemy) {
            h_.AI_RegSea_Do_Attack_ArmyShip(kind_, id_);
        } else if (mode_ == kHome) {
            come_home();
        } else if (mode_ == kDangerousBorder) {
            guard_border();
        }
    }

    void swap() {
        if (unit_.reg) {
            swap_army();
        } else {
            swap_ship();
        }
    }

private:
    const std::vector<int>& lands() const { return unit_.reg ? unit_.reg->Neighbors_Ints : unit_.sea->Neighbors_Ints; }
    const std::vector<int>& seas() const { return unit_.reg ? unit_.reg->Sea_Neighbors_Ints : unit_.sea->Sea_Neighbors_Ints; }
    bool closer(int d) const { return d >= 1 && d < distance_; }

    // The army's squads, counted afresh (hires and their undoing change them between two tests).
    int squads() {
        h_.TroopSlots_DoCountTroopsAmounts_InRegArmy(kinds::kArmy, id_);
        return unit_.reg->Army_TroopTypes_ALL_Amt;
    }
    bool weak() { return squads() < kStrongSquads; }

    // A hire within the country's squad cap with its whole stock; true when the army then has 8 squads
    // or more. A hire that falls short is undone exactly.
    bool hire_to_strength() {
        if (h_.Reg_Do_Check_If_InnedArmyCanHireTroops(id_) != kYES) return false;
        h_.AI_Ctr_Do_Check_HowMany_TroopsSquads_CanHave(me_.id);
        const bool hired = h_.Army_Or_Ship_Troops_HowMany_CanHire >= 1 && h_.Army_Or_Ship_Troops_Do_TrialHire(me_.id, id_);
        if (!hired) return false;
        if (squads() >= kStrongSquads) return true;
        undo_hire();
        return false;
    }
    void undo_hire() {
        h_.Army_Or_Ship_Troops_Do_UndoTrialHire();
        squads();
    }

    // An army may enter land that is not friendly, or put to sea, when strong enough, when the map is
    // not "Enemy", or after a hire to strength.
    bool may_enter() { return !weak() || mode_ != kEnemy || hire_to_strength(); }

    void go(int to, Str to_kind) { h_.Army_Or_Ship_Move(id_, to, kind_, to_kind); }

    // A step to the first free closer neighbour in list order; true when taken.
    bool step() {
        if (distance_ < 2) return false;
        for (int number : lands()) {
            const RegScr* n = hub_objects::region_of_number(h_, number);
            if (!n) continue;
            const bool free = n->MyData->Reg_HasArmy != kYES;
            const bool nearer = closer(distance(h_, kinds::kRegion, number - 1));
            if (!free || !nearer) continue;
            // A ship lands on any free closer coast, an army enters a friendly region freely.
            if (unit_.reg && !friendly(h_, owner_, n->MyData->Reg_CurrentOwner) && !may_enter()) continue;
            go(number - 1, kinds::kRegion);
            return true;
        }
        // An army puts to sea only from a port.
        if (unit_.reg && unit_.reg->MyData->Reg_Port_Lvl < 1) return false;
        for (int number : seas()) {
            const SeaScr* e = hub_objects::sea_of_number(h_, number);
            if (!e || e->MyData->Sea_HasArmy == kYES || !closer(distance(h_, kinds::kSea, number - 1))) continue;
            if (unit_.reg && !may_enter()) continue;
            go(number - 1, kinds::kSea);
            return true;
        }
        return false;
    }

    // At distance 1 of a "Home" map: into the first nearer region of the unit's own country next to
    // it, free, or held by an army that can move aside (its own country's or a computer country's not
    // at war with it), which moves first.
    void come_home() {
        if (distance_ != 1) return;
        for (int number : lands()) {
            const RegScr* g = hub_objects::region_of_number(h_, number);
            if (!g) continue;
            const int id = number - 1;
            const int owner = g->MyData->Reg_CurrentOwner;
            const bool army = g->MyData->Reg_HasArmy == kYES;
            const int army_owner = g->Army_Mydata->Army_CurrentOwner;
            if (owner == me_.id && army && !me_.war(army_owner) && !player_country(h_, army_owner)) {
                h_.Army_Or_Ship_Do_Action("SetRegionFree_Check", id, kinds::kRegion);
            } else {
                h_.Army_Or_Ship_Action_Army_Can_Retreat = false;
            }
            if (owner != owner_ || distance(h_, kinds::kRegion, id) >= distance_) continue;
            if (!army) {
                go(id, kinds::kRegion);
                return;
            }
            if (h_.Army_Or_Ship_Action_Army_Can_Retreat) {
                h_.Army_Or_Ship_Move(id, h_.Army_Or_Ship_Action_Army_Can_Retreat_To_ID, kinds::kRegion,
                                     h_.Army_Or_Ship_Action_Army_Can_Retreat_To_Type);
                go(id, kinds::kRegion);
                return;
            }
        }
    }

    // At distance 1 of a "DangerousBorder" map an army fills the first free nearer region of its own
    // country: an unguarded region facing the potential opponent or threat.
    void guard_border() {
        if (!unit_.reg || distance_ != 1) return;
        for (int number : lands()) {
            const RegScr* g = hub_objects::region_of_number(h_, number);
            if (!g || g->MyData->Reg_HasArmy == kYES || g->MyData->Reg_CurrentOwner != owner_) continue;
            if (distance(h_, kinds::kRegion, number - 1) >= distance_) continue;
            go(number - 1, kinds::kRegion);
            return;
        }
    }

    // A unit the caller may change places with: closer, no player's, of an allowed owner and (in a
    // region) on an allowed owner's land.
    bool candidate(const Place& p, Str kind, int id) const {
        if (!p || !p.present() || !closer(distance(h_, kind, id))) return false;
        const int owner = p.army().Army_CurrentOwner;
        if (player_country(h_, owner) || !me_.allowed(owner)) return false;
        return !p.reg || me_.allowed(p.reg->MyData->Reg_CurrentOwner);
    }
    Place position(Str kind, int number) const { return place_of(h_, kind, number - 1); }

    // The strength test of the unit now standing at the caller's position against a candidate.
    bool beats(int id, Str kind) {
        h_.Battle_Do_Set_Or_Cancel_Troops_Into_Hundred("Hundred_Set", id_, id, kind_, kind);
        return h_.Battle_AI_CanAttack;
    }
    // The swap test: stronger, or the candidate's owner at war with nobody, or not an "Enemy" map.
    bool swaps_with(int id, Str kind, const Place& p) {
        return beats(id, kind) || enemies_of(h_, p.army().Army_CurrentOwner) < 1 || mode_ != kEnemy;
    }
    // The caller's unit goes to the candidate's position with its move points; the candidate comes
    // here with one fewer.
    void swap_places(int id, Str kind) { h_.Army_Or_Ship_Swap(id, id_, kind, kind_); }

    void swap_army() {
        // By land: the first candidate army ends the walk, whatever comes of it.
        for (int number : lands()) {
            const Place n = position(kinds::kRegion, number);
            if (!n) continue;
            if (!candidate(n, kinds::kRegion, number - 1)) continue;
            if (friendly(h_, owner_, n.reg->MyData->Reg_CurrentOwner) || !weak() || mode_ != kEnemy) {
                if (swaps_with(number - 1, kinds::kRegion, n)) swap_places(number - 1, kinds::kRegion);
            } else if (hire_to_strength()) {
                if (swaps_with(number - 1, kinds::kRegion, n)) {
                    swap_places(number - 1, kinds::kRegion);
                } else {
                    undo_hire();
                }
            }
            break;
        }
        // By sea, also after a swap by land (for the army that now stands here), with no port needed;
        // the other ship's owner's wars do not count.
        for (int number : seas()) {
            const Place e = position(kinds::kSea, number);
            if (!candidate(e, kinds::kSea, number - 1)) continue;
            if (beats(number - 1, kinds::kSea) || mode_ != kEnemy) swap_places(number - 1, kinds::kSea);
            break;
        }
    }

    void swap_ship() {
        for (int number : lands()) {
            const Place r = position(kinds::kRegion, number);
            if (!candidate(r, kinds::kRegion, number - 1)) continue;
            if (swaps_with(number - 1, kinds::kRegion, r)) swap_places(number - 1, kinds::kRegion);
            break;
        }
        for (int number : seas()) {
            const Place t = position(kinds::kSea, number);
            if (!candidate(t, kinds::kSea, number - 1)) continue;
            if (swaps_with(number - 1, kinds::kSea, t)) swap_places(number - 1, kinds::kSea);
            break;
        }
    }

    GamePlayScr& h_;
    const Current& me_;
    Str kind_;
    int id_;
    const Place& unit_;
    int owner_;
    int distance_;
    Str mode_;
};

}  // namespace

void MilitaryHub::AI_RegSea_Do_MoveSwapAttack_ArmyShip(Str _Object_Type, int _Object_ID, Str _MoveType) {
    if (_MoveType != "Move" && _MoveType != "Swap") return;
    GamePlayScr& h = hub();
    const Str kind = kinds::place_of(_Object_Type);
    const Place unit = place_of(h, kind, _Object_ID);
    const Current me(h);
    if (!unit || !unit.present() || !me) return;
    UnitMove u(h, me, kind, _Object_ID, unit);
    if (_MoveType == "Move") {
        u.move();
    } else {
        u.swap();
    }
}
