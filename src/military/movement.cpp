// Movement and swapping of units, the move verdicts, the hire permission of an army, and the change
// of a region's owner.
#include <algorithm>

#include "military/places.h"
#include "platform/world.h"

using tabula::kNull;
using tabula::kYES;
using tabula::Str;

namespace {

using hub_objects::shown;

// The relation tests of the move verdicts read the record of the other country x at the index of the
// asking country w; an unset entry, a missing record or an id outside the arrays mean no.
bool yes_at(const tabula::StrArray& flags, int w) { return w >= 0 && static_cast<std::size_t>(w) < flags.size() && flags[static_cast<std::size_t>(w)] == kYES; }
bool at_war(const GamePlayScr& h, int x, int w) {
    const DataClass_Ctr* c = hub_objects::country_data(h, x);
    return c && yes_at(c->Octrs_War, w);
}
bool grants_passage(const GamePlayScr& h, int x, int w) {
    const DataClass_Ctr* c = hub_objects::country_data(h, x);
    return c && yes_at(c->Octrs_Pass, w);
}

bool is_player(const GamePlayScr& h, int id, const DataClass_Ctr& c) {
    return c.Ctr_IsPlayer == kYES || yes_at(h.TRN_P_AutoPlayCountriesCopies, id);
}

// Slots and ranks of a record, as many as both records hold (ten).
std::size_t slots_of(const DataClass_Army& a, const DataClass_Army& b) {
    return std::min({kRecordTroopSlots, a.Army_TroopSlots.size(), b.Army_TroopSlots.size()});
}
std::size_t ranks_of(const DataClass_Army& a, const DataClass_Army& b) {
    return std::min({kRecordTroopSlots, a.Army_TroopRangs.size(), b.Army_TroopRangs.size()});
}

// Copies what travels with a unit between records: slots, ranks, warnings and owner (not the
// template, which belongs to the position).
void copy_unit(DataClass_Army& to, const DataClass_Army& from) {
    for (std::size_t i = 0; i < slots_of(to, from); ++i) to.Army_TroopSlots[i] = from.Army_TroopSlots[i];
    for (std::size_t i = 0; i < ranks_of(to, from); ++i) to.Army_TroopRangs[i] = from.Army_TroopRangs[i];
    to.Army_DisbandWarmings = from.Army_DisbandWarmings;
    to.Army_CurrentOwner = from.Army_CurrentOwner;
}

}  // namespace

void MilitaryHub::Army_Or_Ship_Move(int _ID_From, int _ID_To, Str _Type_From, Str _Type_To) {
    const GamePlayScr& h = hub();
    const Place from = place_of(h, _Type_From, _ID_From);
    const Place to = place_of(h, _Type_To, _ID_To);
    if (!from || !to || !from.present() || to.present()) return;
    DataClass_Army& s = from.army();
    DataClass_Army& t = to.army();

    // 1. The target's unit.
    to.set_present(true);
    t.Army_MovePoints = std::max(0, t.Army_MovePoints - 1);
    t.Army_DisbandWarmings = 0;
    t.Army_CurrentOwner = s.Army_CurrentOwner;
    // 2. The source, vacant.
    from.set_present(false);
    s.Army_MovePoints = 0;
    s.Army_DisbandWarmings = 0;
    s.Army_CurrentOwner = -1;
    // 3. The squads go over.
    for (std::size_t i = 0; i < slots_of(t, s); ++i) {
        t.Army_TroopSlots[i] = s.Army_TroopSlots[i];
        s.Army_TroopSlots[i] = kNull;
    }
    for (std::size_t i = 0; i < ranks_of(t, s); ++i) {
        t.Army_TroopRangs[i] = s.Army_TroopRangs[i];
        s.Army_TroopRangs[i] = 0;
    }
    // 4. The target's marker.
    to.redraw();
}

void MilitaryHub::Army_Or_Ship_Swap(int _ArmyPassive, int _ArmyActive, Str _Type_Passive, Str _Type_Active) {
    GamePlayScr& h = hub();
    // 1. During a human player's turn the kinds are those of the selection.
    if (!shown(h.TRN_P_Main)) {
        if (const Str k = kinds::place_of(h.WhatWasSelectedLast_Previous); k.is_set()) _Type_Passive = k;
        if (const Str k = kinds::place_of(h.WhatWasSelectedLast); k.is_set()) _Type_Active = k;
    }
    const Place passive = place_of(h, _Type_Passive, _ArmyPassive);
    const Place active = place_of(h, _Type_Active, _ArmyActive);
    if (!passive || !active || !passive.present() || !active.present()) return;
    DataClass_Army& p = passive.army();
    DataClass_Army& a = active.army();

    // 2.
    const int m = a.Army_MovePoints;
    a.Army_DisbandWarmings = 0;
    p.Army_DisbandWarmings = 0;
    // 3. The active unit kept aside, the passive record referred to.
    if (!ActiveArmy_Reserved) ActiveArmy_Reserved = std::make_shared<DataClass_Army>();
    DataClass_Army& kept = *ActiveArmy_Reserved;
    copy_unit(kept, a);
    kept.Army_MovePoints = std::max(0, m - 1);
    PassiveArmy_Reserved = passive.record;
    // 4. The passive unit to the active position, one move point fewer.
    copy_unit(a, p);
    a.Army_MovePoints = std::max(0, m - 1);
    // 5. The active unit to the passive position, with its move points.
    copy_unit(p, kept);
    p.Army_MovePoints = m;
    // 6.
    active.redraw();
    passive.redraw();
}

Str MilitaryHub::Reg_OnSetMoveAllow(int _WhatRegion, int _WhoAsks_Owner) {
    GamePlayScr& h = hub();
    const RegScr* r = hub_objects::region(h, _WhatRegion);
    if (!r) return kNull;
    const int w = _WhoAsks_Owner;
    const int o = r->MyData->Reg_CurrentOwner;
    const bool held = r->MyData->Reg_HasArmy == kYES;
    const int a = held ? r->Army_Mydata->Army_CurrentOwner : -1;
    const bool o_war = at_war(h, o, w), o_pass = grants_passage(h, o, w);
    const bool a_war = held && at_war(h, a, w), a_pass = held && grants_passage(h, a, w);
    auto attack = [&h](Str what) {
        h.ArmyMoving_WhaTIsAttacked = what;
        return verdicts::kAttack;
    };
    auto refer = [&h](Str issue, int country) {
        h.SUR_P_WhatIssue = issue;
        h.SUR_P_WhatID = country;
        return issue;
    };

    if (!held && (w == o || o_pass)) return verdicts::kMove;                                           // 1
    if (!held && o_war) return attack(kinds::kGarrison);                                               // 2
    if (held && a_war && (w == o || o_pass || o_war)) return attack(kinds::kArmy);                     // 3, 4, 5
    if (held && (w == o || o_pass) && (w == a || a_pass)) return verdicts::kSwap;                      // 6 to 9
    if (w != o && !o_war && !o_pass) return refer(verdicts::kReferToRegion, o);                        // 10
    if (held && w != a && !a_war && !a_pass) return refer(verdicts::kReferToArmy, a);                  // 11
    if (held && w != a && o_war && !a_war) return refer(verdicts::kReferToArmy, a);                    // 12
    return kNull;                                                                                      // 13
}

Str MilitaryHub::Sea_OnSetMoveAllow(int _WhatSea, int _WhoAsks_Owner) {
    GamePlayScr& h = hub();
    const SeaScr* s = hub_objects::sea(h, _WhatSea);
    if (!s) return kNull;
    if (s->MyData->Sea_HasArmy != kYES) return verdicts::kMove;
    const int w = _WhoAsks_Owner;
    const int a = s->Army_Mydata->Army_CurrentOwner;
    if (at_war(h, a, w)) {
        h.ArmyMoving_WhaTIsAttacked = kinds::kShip;
        return verdicts::kAttack;
    }
    if (w == a || grants_passage(h, a, w)) return verdicts::kSwap;
    h.SUR_P_WhatIssue = verdicts::kReferToShip;
    h.SUR_P_WhatID = a;
    return verdicts::kReferToShip;
}

Str MilitaryHub::Reg_Do_Check_If_InnedArmyCanHireTroops(int _Reg_ID) {
    const GamePlayScr& h = hub();
    const RegScr* r = hub_objects::region(h, _Reg_ID);
    if (!r) return tabula::kNO;
    const Str status = h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(r->MyData->Reg_CurrentOwner, r->Army_Mydata->Army_CurrentOwner);
    return status == "me" || status == "alliance" || status == "owner" || status == "vassal" ? kYES : tabula::kNO;
}

void MilitaryHub::Reg_Do_ChangeOwner(int _RegID, int _NewOwnerID, bool _ByTreaty) {
    GamePlayScr& h = hub();
    RegScr* r = hub_objects::region(h, _RegID);
    DataClass_Ctr* gainer = hub_objects::country_data(h, _NewOwnerID);
    if (!r || !gainer || !h.MyData) return;
    const int old_owner = r->MyData->Reg_CurrentOwner;
    if (old_owner == _NewOwnerID) return;
    DataClass_Game& g = *h.MyData;
    DataClass_Ctr* loser = hub_objects::country_data(h, old_owner);

    // 1. The news of a country's last region taken (a treaty hands regions over without it).
    if (!_ByTreaty && loser && loser->Ctr_Regions_Amt == 1) h.NWS_P_Do_Add_NewNews("conquered", _NewOwnerID, old_owner);
    // 2. The old owner.
    if (loser) {
        --loser->Ctr_Regions_Amt;
        ++loser->Ctr_Regs_Lost_Amt;
        if (is_player(h, old_owner, *loser)) --g.Game_AllPlayersRegions;
    }
    // 3. A country that had been annulled lives again.
    const auto n = static_cast<std::size_t>(_NewOwnerID);
    if (n < h.Ctrs_IsAlive.size() && h.Ctrs_IsAlive[n] != kYES) h.Ctrs_IsAlive[n] = kYES;
    // 4. The new owner.
    ++gainer->Ctr_Regions_Amt;
    ++gainer->Ctr_Regs_Conquered_Amt;
    // 5. The first country to reach the count wins, unless the result has been shown.
    if (g.Game_WinnerOrDefeaterIsShown != kYES && g.Game_TheWinner < 0 && gainer->Ctr_Regions_Amt >= h.Game_RegionsForWin)
        g.Game_TheWinner = _NewOwnerID;
    // 6. The players' regions; players who had lost are back in the game.
    if (is_player(h, _NewOwnerID, *gainer)) {
        ++g.Game_AllPlayersRegions;
        if (g.Game_VictoryDefeatResult == "PlayerLost" && g.Game_AllPlayersRegions > 0) g.Game_VictoryDefeatResult = kNull;
    }
    // 7. The map: the area in the new owner's colour, its flag on the region.
    if (const tabula::WorldSprite* flag = hub_objects::at(h.Ctrs_Flags_and_Colors, _NewOwnerID)) {
        if (tabula::WorldSprite* area = hub_objects::at(h.Regs_Areas_Colors, _RegID)) area->color = flag->color;
        if (r->Reg_Flag_Ico) r->Reg_Flag_Ico->sprite = flag->sprite;
    }
    // 8.
    r->MyData->Reg_CurrentOwner = _NewOwnerID;
}
