// Fields and operations of the hub that belong to the armies, ships, routes and battles: the unit
// model (garrisons, troop slots, raising and removing an army), movement, swapping and the change of a
// region's owner, the route distance map, the scratch of trial hires and forced unit actions, and the
// battle scratch state.
//
// Units belong to positions: every region and every sea holds one army record for the whole game
// (RegScr::Army_Mydata, SeaScr::Army_Mydata, the same objects as the game record's Datas_Army and
// Datas_Ship); a unit stands there while the position's presence flag (Reg_HasArmy, Sea_HasArmy) is
// "YES". A record under "NO" keeps what it held and is read by no rule. Units are named by an id and a
// kind: a position kind "Region" or "Sea", a holder kind "Army", "Ship" or "Garrison", or a selection
// kind ("Region" and "Army" the army of a region, "Sea" and "Ship" the ship of a sea). Slot loops walk
// the ten troop slots of the record.
//
// The operations check what would break the records: raising an army where one stands, moving from a
// vacant position or into an occupied one, swapping with an empty side, removing a unit from a vacant
// position, handing a region to its own owner or to a country outside the roster change nothing. Every
// other rule is the caller's to check first (the place, the owner, the price, adjacency).
#pragma once

#include <memory>
#include <vector>

#include "platform/str.h"
#include "platform/str_array.h"
#include "records/hub_part.h"
#include "records/records.h"

struct MilitaryHub : HubPart<MilitaryHub> {
    // --- Units (military/units.cpp).
    // Rewrites the ten garrison slots of region _Reg_ID from its garrison level: level 1 four
    // "TroopType_1_0"; level 2 three "TroopType_1_0" and three "TroopType_1_1"; level 3 two
    // "TroopType_1_0", four "TroopType_1_1" and two "TroopType_1_2"; the rest "Null". Other levels
    // leave the garrison as it is.
    void Reg_Do_Restore_Garrison(int _Reg_ID);
    // Counts the squads of one holder by troop type into its count fields: "Army" and "Garrison" of
    // region _WhomToCount_ID (RegScr::Army_TroopType_*_Amt, Reg_Garrison_TroopType_*_Amt), "Ship" of
    // that sea (SeaScr::Army_TroopType_*_Amt). Other kinds count nothing.
    void TroopSlots_DoCountTroopsAmounts_InRegArmy(tabula::Str _WhomToCount, int _WhomToCount_ID);
    // Sorts the slots of one holder ("Army" or "Garrison" of region _Army_ID, "Ship" of that sea) into
    // the canonical order of the troop keys, empty slots last. Ranks travel with their squads, and
    // squads of one key end ordered by rank, low to high; a garrison has no ranks. A slot holding
    // anything but the seven keys ends "Null".
    void TroopSlots_DoRefreshTroopsOrder_InArmy(int _Army_ID, tabula::Str _Type);
    // Raises an army in region _WhichRegion, which must hold none: its template drawn (one draw in
    // [0, 101) from the scene's random source), one squad "TroopType_1_0", owned by the region's owner,
    // no move point, its marker shown. Outside the turn report and the corner panel the player hired
    // it from the region panel: the current country pays the army's price (unless arcade switch 1 is
    // on), the HUD is refreshed and the army tab opens on it.
    void Army_HireArmy(int _WhichRegion);
    // Removes the unit of region or sea _Which_ID, the kind read from WhatWasSelectedLast. The record
    // keeps what it held; nothing is refunded; the owner's army count falls by one; the HUD is
    // refreshed unless the turn report is shown.
    void Army_DisbandArmy(int _Which_ID);
    // The same with the kind given by the caller; the selection is neither read nor written.
    void Army_DisbandArmy(int _Which_ID, tabula::Str _Kind);

    // --- Movement, swapping and the change of owner (military/movement.cpp).
    // Moves the unit at (_Type_From, _ID_From) to the vacant (_Type_To, _ID_To): a march, an
    // embarkation, a landing or a sail. The unit takes its slots, ranks and owner along and arrives
    // without move points; the template stays with each position; the source is left with owner -1,
    // no move point and empty slots.
    void Army_Or_Ship_Move(int _ID_From, int _ID_To, tabula::Str _Type_From, tabula::Str _Type_To);
    // Exchanges the units of the passive and the active position (both must hold one): the active unit
    // arrives at the passive position with its move points, the passive unit at the active one with one
    // fewer (not below 0). During a human player's turn (turn report hidden) the kinds come from the
    // selection: the passive from WhatWasSelectedLast_Previous, the active from WhatWasSelectedLast.
    void Army_Or_Ship_Swap(int _ArmyPassive, int _ArmyActive, tabula::Str _Type_Passive, tabula::Str _Type_Active);
    // The move verdict of region _WhatRegion for a unit of country _WhoAsks_Owner: "Move", "Attack"
    // (with ArmyMoving_WhaTIsAttacked "Garrison" or "Army"), "Swap", "ReferToRegion" or "ReferToArmy"
    // (with SUR_P_WhatIssue and SUR_P_WhatID, the country asked about) or "Null". Passage is tested
    // before war.
    tabula::Str Reg_OnSetMoveAllow(int _WhatRegion, int _WhoAsks_Owner);
    // The move verdict of sea _WhatSea: "Move" when empty, "Attack" (ArmyMoving_WhaTIsAttacked "Ship")
    // at a ship at war, "Swap" with an own or passage-granting ship, else "ReferToShip".
    tabula::Str Sea_OnSetMoveAllow(int _WhatSea, int _WhoAsks_Owner);
    // "YES" when the army standing in region _Reg_ID may hire squads there: the region's owner is the
    // army's owner, its ally, its overlord or its vassal; "NO" otherwise.
    tabula::Str Reg_Do_Check_If_InnedArmyCanHireTroops(int _Reg_ID);
    // Hands region _RegID to country _NewOwnerID: the "conquered" news when it was the old owner's
    // last region (never for a region handed over by treaty, _ByTreaty), both owners' region,
    // conquered and lost counts, the players' region total (and their defeat mark lifted when they hold
    // a region again), the new owner alive, the winner when it is the first to reach
    // Game_RegionsForWin before the result was shown, the area colour and flag icon. Units, buildings,
    // relations and the flag circles are left to the callers.
    void Reg_Do_ChangeOwner(int _RegID, int _NewOwnerID, bool _ByTreaty = false);

    // --- Route distance map of the mode built last (military/routes.cpp): per region (and per sea, in
    // the first entries of the sea arrays, which are as long as the region arrays) the steps to the
    // nearest target, 0 unreached, 1 next to a target. One map at a time: every build overwrites the
    // last, whatever country it was built for.
    std::vector<int> Regs_Route_Distance;
    std::vector<int> Regs_PortLess_Route_Distance;  // coasts without a port, reached from the sea
    std::vector<int> Regs_Route_Enemy_ID;           // the enemy a distance leads to ("Enemy" only)
    std::vector<int> Seas_Route_Distance;
    std::vector<int> Seas_Route_Enemy_ID;
    // The mode of the last build; "Null" before the first.
    tabula::Str _WhatWasBuiltLastRouteFor_HS = tabula::kNull;
    // Rebuilds the whole map for country _WhatCountryFor_ID and mode _WhereToGo:
    //   "Enemy": targets are the regions of countries at war with it, regions holding their armies and
    //     seas holding their ships; land distances run through its own, passage and enemy regions;
    //   "Home": its own regions (which keep 0), reached through passage regions and the seas;
    //   "DangerousBorder": its own regions facing its potential opponent or threat that hold no army
    //     (they keep 0), reached through its regions that face neither;
    //   "Annul" and any other text: everything 0.
    // Up to 31 passes per sweep in id order, so a cell farther than that against the order can stay 0;
    // a target region itself can get 2 from a neighbour at 1. Writes entries 0 to regions - 1 and 0 to
    // seas - 1; the game record is not touched.
    void Regs_Do_Build_Route(int _WhatCountryFor_ID, tabula::Str _WhereToGo);
    // "YES" when _Range_From <= _The_Int <= _Range_To, else "NO".
    tabula::Str Int_Equals_The_Range(int _The_Int, int _Range_From, int _Range_To) const;
    // How many entries of region _Reg_ID's land-neighbour list name a region owned by country
    // _Country_ID's potential opponent or potential threat (-1 names none); 0 for an id outside the
    // map or the roster.
    int Reg_Do_Check_HowMany_OpponentOrThreat_Regions_Has(int _Reg_ID, int _Country_ID) const;
    // A random whole number r with _From <= r < _To from the scene's source (_From when _From >= _To).
    int Int_Do_Return_Random(int _From, int _To);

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
    // Where the army of a region would retreat to, as the last "SetRegionFree_Check" found it.
    bool Army_Or_Ship_Action_Army_Can_Retreat = false;
    tabula::Str Army_Or_Ship_Action_Army_Can_Retreat_To_Type;  // "Region" or "Sea"
    int Army_Or_Ship_Action_Army_Can_Retreat_To_ID = 0;

    // --- Forced unit actions (military/unit_actions.cpp): the unit of _Type_From "Region" (an army) or
    // "Sea" (a ship) at _ID_From does what its player did not order; it must stand there, and any other
    // action does nothing.
    //   "RetreatOrDisband": retreats (Battle_Defender_Retreated true) or, with nowhere to go, is disbanded;
    //   "SetRegionOrSeaFree": retreats or stays; with the confirmation dialog shown its text reports
    //     which (DIO_P_Result_Accepted_S or DIO_P_Result_Rejected_S);
    //   "SetRegionFree_Check": records in the three fields above where a region's army would retreat to,
    //     moving nothing ("Sea" only clears the flag);
    //   "RetreatOrAttackAndDisband": an army takes only a safe place or an unthreatened sea, a ship any
    //     retreat; with none it does "AttackAndDisband";
    //   "AttackAndDisband": attacks the first unit next to it at war with the current country (an army
    //     hires first, without the squad cap) and is disbanded when it loses; Battle_BattleResult tells.
    // The retreat goes to the first of: a free neighbour region that is safe (its own, or granting
    // passage and friendly, or granting passage, each unthreatened), a free adjacent sea (an army only
    // from a port; unthreatened first), a free neighbour region of its own or granting passage.
    void Army_Or_Ship_Do_Action(tabula::Str _Action, int _ID_From, tabula::Str _Type_From);

    // --- The computer's units (military/computer_moves.cpp, military/computer_attack.cpp): one action
    // of a unit of the country whose turn it is, on the route map built last (its distances and its
    // mode). Neighbours are tried in list order and the first that qualifies is taken; a unit that
    // finds nothing to do stays put. A vacant position or a game without a current country does
    // nothing.
    // One action of the army (_Object_Type "Army", region _Object_ID) or ship ("Ship", sea _Object_ID):
    //   "Move": at distance 2 or more, a step into the first free neighbour that is closer (distance 1
    //     or more and below the unit's): an army into a friendly region ("me", "alliance", "owner",
    //     "vassal") freely, into any other region, or onto a sea from a port, when it has 8 squads or
    //     more, or the map is not "Enemy", or a hire brings it to 8 squads; a ship onto a coast (no port
    //     needed) or another sea. Without a step: on "Enemy" the attack below; on "Home" a unit at
    //     distance 1 goes into the first nearer region of its own country, free or held by an army
    //     (its own country's, or another computer country's not at war with it) that can move aside
    //     and does; on "DangerousBorder" an army at distance 1 fills the first nearer free region of
    //     its own; nothing otherwise.
    //   "Swap": the unit changes places with the first closer unit of the current country or of a
    //     country granting it passage, standing on such a country's region, that is no player's: by
    //     land (the army hiring to strength first, on an "Enemy" map, toward a region that is not
    //     friendly, when it has 7 squads or fewer; the hire undone when no swap follows), then by sea
    //     (whoever then stands at the position). It swaps when it would beat the other unit, or the
    //     other unit's owner is at war with nobody, or the map is not "Enemy"; at sea an army's swap
    //     looks at strength and the map only.
    // Any other verb does nothing.
    void AI_RegSea_Do_MoveSwapAttack_ArmyShip(tabula::Str _Object_Type, int _Object_ID, tabula::Str _MoveType);
    // The attack of the army or ship at distance exactly 1 on the map (whatever its mode): the first
    // candidate of the first stage that it would beat is attacked at once, with a battle on the
    // strength state of that test. Stages, each over the land neighbours (a ship's coasts) in list
    // order: an enemy army (its owner at war with the current country) in a region at war with it
    // that is its owner's last, first owned by the current country, (armies) first owned like the
    // unit's own region; an enemy army in any region at war or granting passage; then the garrison of
    // a region at war, free or held by an army that is neither at war nor a player's and can move
    // aside (which it does before the battle), in the same order of preference; then an enemy ship at
    // sea (an army only from a port). An army too weak for a candidate hires on trial with the whole
    // stock and no squad cap where it may hire, keeps the hire when it then passes, else the hire is
    // undone exactly; a ship never hires. Arcade switch 5 passes over land candidates owned by a
    // player, switch 6 those owned by another computer country.
    void AI_RegSea_Do_Attack_ArmyShip(tabula::Str _Object_Type, int _Object_ID);

    // --- Squad hiring by template (military/hiring.cpp) and battle strength (military/strength.cpp).
    // Hires ("Hire") or disbands ("Disband") squads of the army of region _What_ID (_WhatType "Army")
    // for country _WhatCountry within a gold and a recruit budget. A hire fills the empty slots toward
    // the army's composition template (its own template only while the turn report is shown, else and
    // for an unknown one "523"), support only while infantry outnumbers it, tiers gated by the barrack
    // level, and then upgrades low tiers; a computer country during the turn report may first raise
    // the barrack and release squads above the template. A disband removes squads (support first while
    // it outnumbers infantry, never the last one) while the country is over its cap. Spending and the
    // recruit refunds go to working copies of the stock, written back unless arcade switch 1 is on
    // outside the computer's turn; the budgets left land in the _Afterwards fields. Every call for an
    // army first writes the trial-hire snapshot. A ship, a region or country that does not exist, or
    // another mode changes no unit.
    void Army_Or_Ship_Troops_Do_Hire_Or_Disband(int _WhatCountry, tabula::Str _WhatType, int _What_ID, tabula::Str _WhatMode,
                                                int _Funds_Gold, int _Funds_Recruits);
    // A trial hire: when the army of region _Reg_ID may hire where it stands, a hire for _WhatCountry
    // with the country's whole gold and recruits as budgets (the caller sets the allowance first);
    // true when it ran.
    bool Army_Or_Ship_Troops_Do_TrialHire(int _WhatCountry, int _Reg_ID);
    // Undoes the last hire or disband of an army exactly: its slots and ranks, the barrack level and
    // the country's gold and recruits as they stood before the call. The squad allowance stays.
    void Army_Or_Ship_Troops_Do_UndoTrialHire();
    // Who the snapshot is of (-1 before the first call for an army), and the country's stock before
    // the call: the budgets equal the stock only when a caller passed the whole stock.
    int Army_Or_Ship_Troops_Country_AtStart = -1;
    int Army_Or_Ship_Troops_Region_AtStart = -1;
    int Army_Or_Ship_Troops_Stock_Gold_AtStart = 0;
    int Army_Or_Ship_Troops_Stock_Recruits_AtStart = 0;

    // "Hundred_Set" fills the battle scratch below from the attacker (_Type_From "Region" or "Sea",
    // index _ID_From) and the defender (_Type_To "Region": the army standing there, else the
    // garrison; "Garrison": the garrison; "Sea": the fleet), and sets Battle_AI_CanAttack; it changes
    // no record. "Hundred_Cancel", after a "Hundred_Set" of the same pair and a battle that lowered the
    // hundreds, removes the squads the hundreds no longer cover and writes the units back (a garrison
    // without ranks; a garrison tested by "Garrison" and fought as "Region" gets its survivors, a
    // cancel of kind "Garrison" writes nothing); for another pair it changes nothing, and it consumes
    // the scratch. Any other mode only sets Battle_Defender_Wall_IsUsed by the age.
    void Battle_Do_Set_Or_Cancel_Troops_Into_Hundred(tabula::Str _TheMode, int _ID_From, int _ID_To, tabula::Str _Type_From,
                                                     tabula::Str _Type_To);
    // Whether the scratch holds a "Hundred_Set" of this pair not yet cancelled; a "Garrison" test
    // stands for a "Region" battle of the same two regions.
    bool Battle_Do_Check_If_Set_For(int _ID_From, int _ID_To, tabula::Str _Type_From, tabula::Str _Type_To) const;
    bool Battle_Set_IsOn = false;
    int Battle_Set_ID_From = -1;
    int Battle_Set_ID_To = -1;
    tabula::Str Battle_Set_Type_From;  // "Region" or "Sea"
    tabula::Str Battle_Set_Type_To;    // "Region", "Sea" or "Garrison"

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

    // --- Battles and ranks (military/battle.cpp).
    // Fights the unit at (_Type_From, _ID_From) against the army, garrison or ship at (_Type_To,
    // _ID_To) (kinds "Region"/"Army" or "Sea"/"Ship"). During a human player's turn, and whenever the
    // scratch holds no "Hundred_Set" of this pair, it evaluates the strength first; during a computer
    // turn it fights on the caller's test. Support fire, infantry rounds and support losses lower the
    // hundreds, "Hundred_Cancel" removes the squads they no longer cover, and the attacker wins when its
    // total is at least the defender's (always in the tutorial). The winner's ranks rise. A beaten
    // defender unit retreats on the chance of its Army line 3 or is disbanded, and the attacker moves
    // in, conquering the region when at war with its owner; a beaten attacker loses its move point. A
    // unit left without squads is disbanded (an emptied garrison stays). During a human player's turn
    // the attack dialog shows the result, a country that lost its last region to the conquest is
    // annulled, and the HUD and the flag circles are refreshed. Battle_BattleResult ends "Victory" or
    // "Defeat"; it stays "Null" and nothing changes when no unit stands at the attacker's place or the
    // defender's place does not exist.
    void Battle_Do_Start_Battle(int _ID_From, int _ID_To, tabula::Str _Type_From, tabula::Str _Type_To);
    // Every squad of the army of region _ID_For ("Region" or "Army") or the ship of sea _ID_For ("Sea"
    // or "Ship") gains (loses) a rank, within 0 and the highest rank, one below the number of rank
    // icons (0 with none); a rank found outside that range is brought back inside. Empty slots keep
    // their ranks; other kinds do nothing.
    void Battle_Do_Up_Rangs(int _ID_For, tabula::Str _Type_For);
    void Battle_Do_Down_Rangs(int _ID_For, tabula::Str _Type_For);

    // --- The attack dialog's buttons (military/attack_dialog.cpp).
    // Closes the region panel and, unless the turn report is shown, fights from the previous selection
    // to the current one.
    void ATK_P_TabOn_Attack();
    // Close the dialog: the HUD back, the dimmed background and the dialog hidden.
    void ATK_P_TabOn_Accept();
    void ATK_P_TabOn_Conquer();
    // Puts the previous selection back, then closes the dialog.
    void ATK_P_TabOn_Cancel();
    // With one vassal candidate (its flag circle shown) asks "ATK_P_Region_Vassalise" about it; with
    // several (the generic icon shown) opens the vassal chooser for the attacked region; else nothing.
    void ATK_P_TabOn_Vassalise();
};
