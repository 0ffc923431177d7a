// Fields of the hub that belong to the armies, ships, routes and battles: the route distance map,
// the scratch of trial hires and forced unit actions, and the battle scratch state.
#pragma once

#include <memory>
#include <vector>

#include "platform/str.h"
#include "platform/str_array.h"
#include "records/hub_part.h"
#include "records/records.h"

struct MilitaryHub : HubPart<MilitaryHub> {
    // --- Route distance map of the mode built last: per region (and per sea, in the first entries of
    // the sea arrays, which are as long as the region arrays) the steps to the nearest target, 0
    // unreached, 1 next to a target.
    std::vector<int> Regs_Route_Distance;
    std::vector<int> Regs_PortLess_Route_Distance;
    std::vector<int> Regs_Route_Enemy_ID;
    std::vector<int> Seas_Route_Distance;
    std::vector<int> Seas_Route_Enemy_ID;
    tabula::Str _WhatWasBuiltLastRouteFor_HS;

    // --- Trial hires and forced unit actions.
    int Army_Or_Ship_Troops_HowMany_CanHire = 0;
    int Army_Or_Ship_Troops_HowMany_CanHire_2 = 0;
    int Army_Or_Ship_Troops_BarrackLevel_AtStart = 0;
    // The army's ten troop slots and ranks before a trial hire; ten entries from creation on.
    tabula::StrArray Army_Or_Ship_Troops_Slots_AtStart{kRecordTroopSlots};
    std::vector<int> Army_Or_Ship_Troops_Rangs_AtStart = std::vector<int>(kRecordTroopSlots);
    int Army_Or_Ship_Troops_Funds_Gold_AtStart = 0;
    int Army_Or_Ship_Troops_Funds_Recruits_AtStart = 0;
    int Army_Or_Ship_Troops_Funds_Gold_Afterwards = 0;
    int Army_Or_Ship_Troops_Funds_Recruits_Afterwards = 0;
    // Two scratch army records through which a swap exchanges the units of two positions.
    std::shared_ptr<DataClass_Army> ActiveArmy_Reserved;
    std::shared_ptr<DataClass_Army> PassiveArmy_Reserved;
    bool Army_Or_Ship_Action_Army_Can_Retreat = false;
    tabula::Str Army_Or_Ship_Action_Army_Can_Retreat_To_Type;
    int Army_Or_Ship_Action_Army_Can_Retreat_To_ID = 0;

    // --- Battle scratch: each side's slots and totals.
    tabula::StrArray Battle_Attacker_Slots_Types;
    std::vector<int> Battle_Attacker_Slots_Rangs;
    tabula::StrArray Battle_Defender_Slots_Types;
    std::vector<int> Battle_Defender_Slots_Rangs;
    int Battle_Attacker_Type_1_UnitInArmy_Amt = 0;
    int Battle_Attacker_Type_2_UnitInArmy_Amt = 0;
    int Battle_Attacker_Type_3_UnitInArmy_Amt = 0;
    int Battle_Attacker_Type_All_UnitsInArmy_Amt = 0;
    int Battle_Defender_Type_1_UnitInArmy_Amt = 0;
    int Battle_Defender_Type_2_UnitInArmy_Amt = 0;
    int Battle_Defender_Type_3_UnitInArmy_Amt = 0;
    int Battle_Defender_Type_All_UnitsInArmy_Amt = 0;
    int Battle_Attacker_Type_1_Hundred_Amt = 0;
    int Battle_Attacker_Type_2_Hundred_Amt = 0;
    int Battle_Attacker_Type_3_Hundred_Amt = 0;
    int Battle_Attacker_Types_All_Hundred_Amt = 0;
    int Battle_Defender_Type_1_Hundred_Amt = 0;
    int Battle_Defender_Type_2_Hundred_Amt = 0;
    int Battle_Defender_Type_3_Hundred_Amt = 0;
    int Battle_Defender_Types_All_Hundred_Amt = 0;
    int Battle_Attacker_Type_2_Hundred_Damage_Amt = 0;
    int Battle_Attacker_Type_3_Hundred_Damage_Amt = 0;
    int Battle_Defender_Type_2_Hundred_Damage_Amt = 0;
    int Battle_Defender_Type_3_Hundred_Damage_Amt = 0;
    bool Battle_Defender_Wall_IsUsed = false;
    int Battle_Defender_Wall_Level = 0;
    tabula::Str Battle_BattleResult;
    bool Battle_Defender_Retreated = false;
    bool Battle_AI_CanAttack = false;
};
