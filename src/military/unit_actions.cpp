// Forced unit actions: a unit retreats from a lost battle or from where it is not wanted, finds out
// where it would go, or attacks the nearest enemy and is disbanded when it loses.
#include "diplomacy/relations.h"
#include "military/places.h"
#include "platform/ui.h"
#include "texts/language_scr.h"

using tabula::kYES;
using tabula::Str;

namespace {

using hub_objects::shown;

// A place to go: a region or a sea, and whether it counts as safe.
struct Spot {
    Str kind;
    int id = -1;
    bool safe = false;
    explicit operator bool() const { return id >= 0; }
};

// The places a unit of owner c can retreat to from where it stands: its land neighbours (an army's
// neighbour regions, a ship's coasts) and its adjacent seas (an army's only from a port).
class Retreat {
public:
    Retreat(const GamePlayScr& h, const Place& unit) : h_(h), c_(unit.army().Army_CurrentOwner) {
        if (unit.reg) {
            lands_ = &unit.reg->Neighbors_Ints;
            if (unit.reg->MyData->Reg_Port_Lvl >= 1) seas_ = &unit.reg->Sea_Neighbors_Ints;
        } else {
            lands_ = &unit.sea->Neighbors_Ints;
            seas_ = &unit.sea->Sea_Neighbors_Ints;
        }
    }

    // The first free region of the first of six scans that finds one: its own, granting passage and
    // friendly, granting passage, each unthreatened (safe); then the same three without the threat test.
    Spot land() const {
        const DataClass_Ctr* me = hub_objects::country_data(h_, c_);
        struct Candidate {
            int id;
            bool own, passage, friendly, unthreatened;
        };
        std::vector<Candidate> free;
        for (int n : *lands_) {
            const RegScr* r = hub_objects::region_of_number(h_, n);
            if (!r || r->MyData->Reg_HasArmy == kYES) continue;
            const int owner = r->MyData->Reg_CurrentOwner;
            const Str status = h_.Ctrs_Do_Detect_Diplomaic_Statuse_Between(c_, owner);
            free.push_back({n - 1, owner == c_, me && relations::holds(*me, relations::Status::Pass, owner),
                            status == "me" || status == "alliance" || status == "owner" || status == "vassal",
                            !h_.Reg_Or_Army_Or_Ship_Do_Check_If_Is_UnderThreat_Of_Attack(kinds::kRegion, n - 1, c_)});
        }
        for (int scan = 1; scan <= 6; ++scan) {
            const bool safe = scan <= 3;
            for (const Candidate& x : free) {
                if (safe && !x.unthreatened) continue;
                const int kind = (scan - 1) % 3;  // own, passage and friendly, passage
                if ((kind == 0 && x.own) || (kind == 1 && x.passage && x.friendly) || (kind == 2 && x.passage))
                    return {kinds::kRegion, x.id, safe};
            }
        }
        return {};
    }

    // The first free and unthreatened adjacent sea; unless only those will do, else the first free one.
    Spot sea(bool unthreatened_only) const {
        if (!seas_) return {};
        for (int pass = 0; pass < (unthreatened_only ? 1 : 2); ++pass)
            for (int n : *seas_) {
                const SeaScr* s = hub_objects::sea_of_number(h_, n);
                if (!s || s->MyData->Sea_HasArmy == kYES) continue;
                if (pass == 0 && h_.Reg_Or_Army_Or_Ship_Do_Check_If_Is_UnderThreat_Of_Attack(kinds::kShip, n - 1, c_)) continue;
                return {kinds::kSea, n - 1, pass == 0};
            }
        return {};
    }

    // The retreat choice: a safe region, else a sea, else an unsafe region.
    Spot choice() const {
        const Spot region = land();
        if (region.safe) return region;
        if (const Spot at_sea = sea(false)) return at_sea;
        return region;
    }

    // Where a forced attack looks for its target.
    const std::vector<int>& lands() const { return *lands_; }
    const std::vector<int>* seas() const { return seas_; }

private:
    const GamePlayScr& h_;
    int c_;
    const std::vector<int>* lands_ = nullptr;
    const std::vector<int>* seas_ = nullptr;
};

// The first unit next to the attacker at war with the current country: an army in a region whose
// owner grants the current country passage or is at war with it, else a ship on an adjacent sea (for
// an army, from a port only).
Spot attack_target(const GamePlayScr& h, const Retreat& around, const DataClass_Ctr& current) {
    auto war = [&current](int c) { return relations::holds(current, relations::Status::War, c); };
    auto pass = [&current](int c) { return relations::holds(current, relations::Status::Pass, c); };
    for (int n : around.lands()) {
        const RegScr* r = hub_objects::region_of_number(h, n);
        if (!r || r->MyData->Reg_HasArmy != kYES || !war(r->Army_Mydata->Army_CurrentOwner)) continue;
        const int owner = r->MyData->Reg_CurrentOwner;
        if (pass(owner) || war(owner)) return {kinds::kRegion, n - 1};
    }
    if (around.seas())
        for (int n : *around.seas()) {
            const SeaScr* s = hub_objects::sea_of_number(h, n);
            if (s && s->MyData->Sea_HasArmy == kYES && war(s->Army_Mydata->Army_CurrentOwner)) return {kinds::kSea, n - 1};
        }
    return {};
}

}  // namespace

void MilitaryHub::Army_Or_Ship_Do_Action(Str _Action, int _ID_From, Str _Type_From) {
    GamePlayScr& h = hub();
    const Str kind = kinds::place_of(_Type_From);
    const Place unit = place_of(h, kind, _ID_From);
    const bool stands = unit && unit.present();
    const Str word = kind == kinds::kRegion ? kinds::kArmy : kinds::kShip;
    auto go = [&](const Spot& to) { Army_Or_Ship_Move(_ID_From, to.id, kind, to.kind); };

    if (_Action == "SetRegionFree_Check") {
        // Only a region's army is checked; nothing moves.
        Army_Or_Ship_Action_Army_Can_Retreat = false;
        if (kind != kinds::kRegion || !stands) return;
        if (const Spot to = Retreat(h, unit).choice()) {
            Army_Or_Ship_Action_Army_Can_Retreat = true;
            Army_Or_Ship_Action_Army_Can_Retreat_To_Type = to.kind;
            Army_Or_Ship_Action_Army_Can_Retreat_To_ID = to.id;
        }
    } else if (_Action == "SetRegionOrSeaFree") {
        const Spot to = stands ? Retreat(h, unit).choice() : Spot{};
        if (to) go(to);
        if (shown(h.SUR_P_Main) && h.SUR_P_Main_Txt && h._LanguageScr)
            h.SUR_P_Main_Txt->text = (to ? h._LanguageScr->DIO_P_Result_Accepted_S : h._LanguageScr->DIO_P_Result_Rejected_S).str();
    } else if (!stands) {
        return;
    } else if (_Action == "RetreatOrDisband") {
        if (const Spot to = Retreat(h, unit).choice()) {
            go(to);
            Battle_Defender_Retreated = true;
        } else {
            h.WhatWasSelectedLast = word;
            Army_DisbandArmy(_ID_From, word);
        }
    } else if (_Action == "RetreatOrAttackAndDisband") {
        // An army under threat takes only a safe region or an unthreatened sea; a ship any retreat.
        const Retreat around(h, unit);
        Spot to;
        if (unit.reg) {
            to = around.land();
            if (!to.safe) to = around.sea(true);
        } else {
            to = around.choice();
        }
        if (to) {
            go(to);
        } else {
            Army_Or_Ship_Do_Action("AttackAndDisband", _ID_From, kind);
        }
    } else if (_Action == "AttackAndDisband") {
        // The current country's wars and passages choose the target, whoever owns the unit.
        const int current = h.MyData ? h.MyData->Game_Player_Currenting : -1;
        const DataClass_Ctr* country = hub_objects::country_data(h, current);
        if (!country) return;
        const Spot target = attack_target(h, Retreat(h, unit), *country);
        if (!target) return;
        TroopSlots_DoRefreshTroopsOrder_InArmy(target.id, target.kind == kinds::kRegion ? kinds::kArmy : kinds::kShip);
        // An army fills its slots first, without the squad cap, from the whole stock.
        if (unit.reg && Reg_Do_Check_If_InnedArmyCanHireTroops(_ID_From) == kYES) {
            Army_Or_Ship_Troops_HowMany_CanHire = 999;
            Army_Or_Ship_Troops_Do_Hire_Or_Disband(current, kinds::kArmy, _ID_From, "Hire", country->Ctr_Gold, country->Ctr_Recruits);
        }
        TroopSlots_DoRefreshTroopsOrder_InArmy(_ID_From, word);
        Battle_Do_Set_Or_Cancel_Troops_Into_Hundred("Hundred_Set", _ID_From, target.id, kind, target.kind);
        Battle_Do_Start_Battle(_ID_From, target.id, kind, target.kind);
        if (Battle_BattleResult == "Defeat" && unit.present()) {
            h.WhatWasSelectedLast = word;
            Army_DisbandArmy(_ID_From);
        }
    }
}
