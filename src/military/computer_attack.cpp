// The computer's attack from the front: what an army or ship next to the targets of the route map
// attacks, in a fixed order of stages, with a trial hire of an army too weak for a candidate.
#include "military/computer_units.h"

using tabula::kYES;
using tabula::Str;

namespace {

using namespace computer_units;

// What a stage looks for next to the unit.
enum class Seek {
    EnemyArmy,  // an army at war in a region at war (or, taking any region, granting passage)
    Garrison,   // the garrison of a region at war that holds no army or one that can move aside
    EnemyShip,  // a ship at war on an adjacent sea
};
// Which of those a stage takes.
enum class Prefer {
    LastRegion,         // its owner's only region
    FirstOwnedByMe,     // first owned by the current country
    FirstOwnedLikeHome, // first owned by the first owner of the attacker's region
    Any,
};
struct Stage {
    Seek seek;
    Prefer prefer;
};

// Enemy armies before garrisons, ships last; within each, the owner's last region first.
constexpr Stage kArmyStages[] = {
    {Seek::EnemyArmy, Prefer::LastRegion}, {Seek::EnemyArmy, Prefer::FirstOwnedByMe}, {Seek::EnemyArmy, Prefer::FirstOwnedLikeHome},
    {Seek::EnemyArmy, Prefer::Any},        {Seek::Garrison, Prefer::LastRegion},       {Seek::Garrison, Prefer::FirstOwnedByMe},
    {Seek::Garrison, Prefer::FirstOwnedLikeHome}, {Seek::Garrison, Prefer::Any},       {Seek::EnemyShip, Prefer::Any},
};
constexpr Stage kShipStages[] = {
    {Seek::EnemyArmy, Prefer::LastRegion}, {Seek::EnemyArmy, Prefer::FirstOwnedByMe}, {Seek::EnemyArmy, Prefer::Any},
    {Seek::Garrison, Prefer::LastRegion},  {Seek::Garrison, Prefer::FirstOwnedByMe},  {Seek::Garrison, Prefer::Any},
    {Seek::EnemyShip, Prefer::Any},
};

// A candidate: its position, and for a garrison the army to move out of the way first.
struct Target {
    int id = -1;
    bool clear = false;
    Str clear_to_kind;
    int clear_to = -1;
};

class Attack {
public:
    Attack(GamePlayScr& h, const Current& me, Str kind, int id, const Place& unit)
        : h_(h), me_(me), kind_(kind), id_(id), unit_(unit), first_owner_(unit.reg ? unit.reg->MyData->Reg_FirstOwner : -1) {}

    // Runs the stages in order; true when a battle was fought.
    template <std::size_t N>
    bool run(const Stage (&stages)[N]) {
        for (const Stage& stage : stages) {
            const bool at_sea = stage.seek == Seek::EnemyShip;
            // An army reaches a ship only from a port.
            if (at_sea && unit_.reg && unit_.reg->MyData->Reg_Port_Lvl < 1) continue;
            const std::vector<int>& list = at_sea ? seas() : lands();
            for (int number : list) {
                Target t;
                if (!(at_sea ? ship_candidate(number, t) : land_candidate(stage, number, t))) continue;
                if (!passes(stage, t)) continue;
                fight(stage, t);
                return true;
            }
        }
        return false;
    }

private:
    const std::vector<int>& lands() const { return unit_.reg ? unit_.reg->Neighbors_Ints : unit_.sea->Neighbors_Ints; }
    const std::vector<int>& seas() const { return unit_.reg ? unit_.reg->Sea_Neighbors_Ints : unit_.sea->Sea_Neighbors_Ints; }

    bool ship_candidate(int number, Target& t) const {
        const SeaScr* s = hub_objects::sea_of_number(h_, number);
        if (!s || s->MyData->Sea_HasArmy != kYES || !me_.war(s->Army_Mydata->Army_CurrentOwner)) return false;
        t.id = number - 1;
        return true;
    }

    bool land_candidate(const Stage& stage, int number, Target& t) {
        const RegScr* g = hub_objects::region_of_number(h_, number);
        if (!g) return false;
        const DataClass_Reg& r = *g->MyData;
        const int owner = r.Reg_CurrentOwner;
        const bool army = r.Reg_HasArmy == kYES;
        const int army_owner = g->Army_Mydata->Army_CurrentOwner;
        t.id = number - 1;
        if (stage.seek == Seek::EnemyArmy) {
            if (!army || !me_.war(army_owner)) return false;
            if (!(me_.war(owner) || (stage.prefer == Prefer::Any && me_.pass(owner)))) return false;
        } else {
            // An army that is neither at war nor a player's may be asked to move aside; whether it can
            // is what the check records. For every other region the record says no.
            if (me_.war(owner) && army && !me_.war(army_owner) && !player_country(h_, army_owner)) {
                h_.Army_Or_Ship_Do_Action("SetRegionFree_Check", t.id, kinds::kRegion);
            } else {
                h_.Army_Or_Ship_Action_Army_Can_Retreat = false;
            }
            if (!me_.war(owner) || (army && !h_.Army_Or_Ship_Action_Army_Can_Retreat)) return false;
            t.clear = army;
            t.clear_to_kind = h_.Army_Or_Ship_Action_Army_Can_Retreat_To_Type;
            t.clear_to = h_.Army_Or_Ship_Action_Army_Can_Retreat_To_ID;
        }
        switch (stage.prefer) {
            case Prefer::LastRegion:
                if (regions_of(h_, owner) != 1) return false;
                break;
            case Prefer::FirstOwnedByMe:
                if (r.Reg_FirstOwner != me_.id) return false;
                break;
            case Prefer::FirstOwnedLikeHome:
                if (r.Reg_FirstOwner != first_owner_) return false;
                break;
            case Prefer::Any:
                break;
        }
        // Arcade switches 5 and 6 spare the regions of the players and of the other computer countries.
        const bool player = player_country(h_, owner);
        if (arcade(h_, 5) && player) return false;
        if (arcade(h_, 6) && !player && owner != me_.id) return false;
        return true;
    }

    Str test_kind(const Stage& stage) const {
        if (stage.seek == Seek::Garrison) return kinds::kGarrison;
        return stage.seek == Seek::EnemyShip ? kinds::kSea : kinds::kRegion;
    }

    bool can_attack(const Stage& stage, const Target& t) {
        h_.Battle_Do_Set_Or_Cancel_Troops_Into_Hundred("Hundred_Set", id_, t.id, kind_, test_kind(stage));
        return h_.Battle_AI_CanAttack;
    }

    // The can-attack test, and for an army that fails it a trial hire where it may hire: kept when the
    // test then passes, undone otherwise.
    bool passes(const Stage& stage, const Target& t) {
        if (stage.seek == Seek::EnemyArmy) h_.TroopSlots_DoRefreshTroopsOrder_InArmy(t.id, kinds::kArmy);
        if (stage.seek == Seek::EnemyShip) {
            h_.TroopSlots_DoRefreshTroopsOrder_InArmy(id_, kinds::holder_of(kind_));
            h_.TroopSlots_DoRefreshTroopsOrder_InArmy(t.id, kinds::kShip);
        }
        if (can_attack(stage, t)) return true;
        if (!unit_.reg || h_.Reg_Do_Check_If_InnedArmyCanHireTroops(id_) != kYES) return false;
        h_.Army_Or_Ship_Troops_HowMany_CanHire = 999;
        h_.Army_Or_Ship_Troops_Do_TrialHire(me_.id, id_);
        h_.TroopSlots_DoRefreshTroopsOrder_InArmy(id_, kinds::kArmy);
        if (can_attack(stage, t)) return true;
        h_.Army_Or_Ship_Troops_Do_UndoTrialHire();
        return false;
    }

    // The battle follows the test that passed with no other strength evaluation in between, so a
    // garrison is fought as the garrison that was tested.
    void fight(const Stage& stage, const Target& t) {
        if (t.clear) h_.Army_Or_Ship_Move(t.id, t.clear_to, kinds::kRegion, t.clear_to_kind);
        h_.Battle_Do_Start_Battle(id_, t.id, kind_, stage.seek == Seek::EnemyShip ? kinds::kSea : kinds::kRegion);
    }

    GamePlayScr& h_;
    const Current& me_;
    Str kind_;
    int id_;
    const Place& unit_;
    int first_owner_;
};

}  // namespace

void MilitaryHub::AI_RegSea_Do_Attack_ArmyShip(Str _Object_Type, int _Object_ID) {
    GamePlayScr& h = hub();
    const Str kind = kinds::place_of(_Object_Type);
    const Place unit = place_of(h, kind, _Object_ID);
    const Current me(h);
    if (!unit || !unit.present() || !me || distance(h, kind, _Object_ID) != 1) return;
    TroopSlots_DoRefreshTroopsOrder_InArmy(_Object_ID, kinds::holder_of(kind));
    Attack attack(h, me, kind, _Object_ID, unit);
    if (unit.reg) {
        attack.run(kArmyStages);
    } else {
        attack.run(kShipStages);
    }
}
