// The field tables of the records: one per class, in member order. They drive the save-file codec,
// the scenario and team JSON and record comparisons.
#include "records/records.h"

using tabula::RecordInfo;

// Static, so a caller gets the table from the type alone and needs no record in hand. The record
// it describes hangs off the entries of Eve_A_Regions and Eve_P_Regions. Those arrays are created
// with 64 null pointers, so a fresh country record holds none of these objects until one is put
// into a slot.
const RecordInfo& DataClass_Ctr::Eve_regions::Fields() {
    using R = DataClass_Ctr::Eve_regions;
    // The plus sign is how .NET writes the name of a nested type, and the NRBF of the schema
    // header is the .NET binary format. The name is plain text, not a C++ identifier: renaming the
    // struct does not change it, and the compiler will not notice a mismatch.
    static const RecordInfo info{"DataClass_Ctr+Eve_regions",
                                 {
                                     TABULA_FIELD(R, _Region),
                                 }};
    // The table is a function-local static: built on the first call, once even if several threads
    // arrive together, and alive until the program ends. Callers may therefore keep the reference,
    // and static initialisers in other files may call this whatever the link order. The other
    // Fields() methods work the same way.
    return info;
}

// This list is kept by hand beside the struct in records.h. A member added only to the struct
// still compiles, but whatever works from the table does not see it. Add, move or rename a member
// in both places, keeping the same position, since the order is part of the saved format.
const RecordInfo& DataClass_Ctr::Fields() {
    using R = DataClass_Ctr;
    // The inbox is stored as parallel arrays, not as one object per message. The seven issues
    // alternate text and number, so slot 5 has its first issue in Eve_Issue_1[5] and
    // Eve_Issue_1_Int[5], its second in Eve_Issue_2[5] and Eve_Issue_2_Int[5]. Swapping two
    // neighbours here would exchange a text array with an integer array in the member order.
    static const RecordInfo info{"DataClass_Ctr",
                                 {
                                     TABULA_FIELD(R, Ctr_Team),
                                     TABULA_FIELD(R, Ctr_IsPlayer),
                                     TABULA_FIELD(R, Ctr_IsVassalOf),
                                     TABULA_FIELD(R, Ctr_Economy),
                                     TABULA_FIELD(R, Ctr_Potential_Threat),
                                     TABULA_FIELD(R, Ctr_Potential_Threat_SetTurnsAgo),
                                     TABULA_FIELD(R, Ctr_Potential_Opponent),
                                     TABULA_FIELD(R, Ctr_Potential_Opponent_SetTurnsAgo),
                                     TABULA_FIELD(R, Ctr_Potential_BestAlly),
                                     TABULA_FIELD(R, Ctr_Potential_BestAlly_SetTurnsAgo),
                                     TABULA_FIELD(R, Ctr_Gold),
                                     TABULA_FIELD(R, Ctr_Food),
                                     TABULA_FIELD(R, Ctr_Recruits),
                                     TABULA_FIELD(R, Ctr_DontReceiveRecruits),
                                     TABULA_FIELD(R, Ctr_Religion_Base),
                                     TABULA_FIELD(R, Ctr_Religion_Religion),
                                     TABULA_FIELD(R, Eve_Offer_IsThreat),
                                     TABULA_FIELD(R, Eve_Offer_WhatStatus),
                                     TABULA_FIELD(R, Eve_Offer_Reason_ID),
                                     TABULA_FIELD(R, Eve_Issue_1),
                                     TABULA_FIELD(R, Eve_Issue_1_Int),
                                     TABULA_FIELD(R, Eve_Issue_2),
                                     TABULA_FIELD(R, Eve_Issue_2_Int),
                                     TABULA_FIELD(R, Eve_Issue_3),
                                     TABULA_FIELD(R, Eve_Issue_3_Int),
                                     TABULA_FIELD(R, Eve_Issue_4),
                                     TABULA_FIELD(R, Eve_Issue_4_Int),
                                     TABULA_FIELD(R, Eve_Issue_5),
                                     TABULA_FIELD(R, Eve_Issue_5_Int),
                                     TABULA_FIELD(R, Eve_Issue_6),
                                     TABULA_FIELD(R, Eve_Issue_6_Int),
                                     TABULA_FIELD(R, Eve_Issue_7),
                                     TABULA_FIELD(R, Eve_Issue_7_Int),
                                     TABULA_FIELD(R, Eve_A_Ctr),
                                     TABULA_FIELD(R, Eve_P_Ctr),
                                     TABULA_FIELD(R, Eve_A_Regions),
                                     TABULA_FIELD(R, Eve_P_Regions),
                                     TABULA_FIELD(R, Ctr_Tech_ResearchingTech_Str),
                                     TABULA_FIELD(R, Ctr_Tech_TurnsLeft),
                                     TABULA_FIELD(R, Ctr_Tech_Army_Main),
                                     TABULA_FIELD(R, Ctr_Tech_Army_Line_1),
                                     TABULA_FIELD(R, Ctr_Tech_Army_Line_2),
                                     TABULA_FIELD(R, Ctr_Tech_Army_Line_3),
                                     TABULA_FIELD(R, Ctr_Tech_Region_Main),
                                     TABULA_FIELD(R, Ctr_Tech_Region_Line_1),
                                     TABULA_FIELD(R, Ctr_Tech_Region_Line_2),
                                     TABULA_FIELD(R, Ctr_Tech_Region_Line_3),
                                     TABULA_FIELD(R, Ctr_Tech_Region_Line_4),
                                     TABULA_FIELD(R, Ctr_Regions_Amt),
                                     TABULA_FIELD(R, Ctr_Armies_Amt),
                                     TABULA_FIELD(R, Ctr_Turns_In_War_Row_Amt),
                                     TABULA_FIELD(R, Ctr_Turns_In_Peace_Row_Amt),
                                     TABULA_FIELD(R, Ctr_Enemies_Amt),
                                     TABULA_FIELD(R, Ctr_Trades_Amt),
                                     TABULA_FIELD(R, Ctr_Allies_Amt),
                                     TABULA_FIELD(R, Ctr_Vassals_Amt),
                                     TABULA_FIELD(R, Ctr_Regs_Conquered_Amt),
                                     TABULA_FIELD(R, Ctr_Regs_Lost_Amt),
                                     TABULA_FIELD(R, Octrs_IsMyNeighbor),
                                     TABULA_FIELD(R, Octrs_IsMyVassal),
                                     TABULA_FIELD(R, Octrs_Attitudes),
                                     TABULA_FIELD(R, Octrs_War),
                                     TABULA_FIELD(R, Octrs_Trade),
                                     TABULA_FIELD(R, Octrs_Pact),
                                     TABULA_FIELD(R, Octrs_Pass),
                                     TABULA_FIELD(R, Octrs_Alliance),
                                     TABULA_FIELD(R, Octrs_War_MyRegsAtStart),
                                     TABULA_FIELD(R, Octrs_Attitudes_Changed),
                                     TABULA_FIELD(R, Octrs_War_Changed),
                                     TABULA_FIELD(R, Octrs_Trade_Changed),
                                     TABULA_FIELD(R, Octrs_Pact_Changed),
                                     TABULA_FIELD(R, Octrs_Pass_Changed),
                                     TABULA_FIELD(R, Octrs_Alliance_Changed),
                                     TABULA_FIELD(R, Octrs_Vassalage_Changed),
                                     TABULA_FIELD(R, Octrs_I_JoinWar_Changed),
                                     TABULA_FIELD(R, Octrs_You_JoinWar_Changed),
                                     TABULA_FIELD(R, Octrs_I_Send_Gold_Changed),
                                     TABULA_FIELD(R, Octrs_I_Ask_Gold_Changed),
                                     TABULA_FIELD(R, Octrs_I_Send_Food_Changed),
                                     TABULA_FIELD(R, Octrs_I_Ask_Food_Changed),
                                     TABULA_FIELD(R, Octrs_I_Send_Recruits_Changed),
                                     TABULA_FIELD(R, Octrs_I_Ask_Recruits_Changed),
                                     TABULA_FIELD(R, Octrs_I_Send_Technology_Changed),
                                     TABULA_FIELD(R, Octrs_I_Ask_Technology_Changed),
                                     TABULA_FIELD(R, Octrs_I_Send_Region_Changed),
                                     TABULA_FIELD(R, Octrs_I_Ask_Region_Changed),
                                 }};
    // The entries carry no lengths. The capacities 64, 8 and 278 come from the member initialisers
    // and hold for a newly created record only; a record read from a file has the lengths found
    // there. Code that indexes Octrs_War[j] and Octrs_War_Changed[j] together relies on both being
    // long enough for country j.
    return info;
}

// Reg_HasArmy is only a text mark. The army itself is a separate DataClass_Army in the game
// record's Datas_Army, and nothing in this table links the two, so a change to one does not carry
// over to the other.
const RecordInfo& DataClass_Reg::Fields() {
    using R = DataClass_Reg;
    // The building array and its three profit arrays are created with four entries, the garrison
    // with ten. Both owner fields start at 0, which is also a real country id, so a zero there
    // cannot be read as "no owner".
    static const RecordInfo info{"DataClass_Reg",
                                 {
                                     TABULA_FIELD(R, Reg_HasArmy),
                                     TABULA_FIELD(R, Reg_Buildings),
                                     TABULA_FIELD(R, Reg_Buildings_Profit_Gold),
                                     TABULA_FIELD(R, Reg_Buildings_Profit_Food),
                                     TABULA_FIELD(R, Reg_Buildings_Profit_Recruits),
                                     TABULA_FIELD(R, Reg_GarrisonSlots),
                                     TABULA_FIELD(R, Reg_Region_Lvl),
                                     TABULA_FIELD(R, Reg_Barrack_Lvl),
                                     TABULA_FIELD(R, Reg_Garrison_Lvl),
                                     TABULA_FIELD(R, Reg_Wall_Lvl),
                                     TABULA_FIELD(R, Reg_Port_Lvl),
                                     TABULA_FIELD(R, Reg_FirstOwner),
                                     TABULA_FIELD(R, Reg_CurrentOwner),
                                 }};
    return info;
}

// Both members are texts rather than booleans and start unset, a state distinct from an empty
// text. The fleet of a sea is not reached from here: it sits in Datas_Ship of the game record.
const RecordInfo& DataClass_Sea::Fields() {
    using R = DataClass_Sea;
    static const RecordInfo info{"DataClass_Sea",
                                 {
                                     TABULA_FIELD(R, Sea_IsPlayAble),
                                     TABULA_FIELD(R, Sea_HasArmy),
                                 }};
    return info;
}

// One table serves armies and fleets, because Datas_Army and Datas_Ship hold the same type. A
// saved record therefore does not tell which of the two it is; only the array that holds it does.
const RecordInfo& DataClass_Army::Fields() {
    using R = DataClass_Army;
    // Army_MovePoints is the one member whose creation value is not zero, unset or an array of
    // such entries: a fresh army has 1. Clearing a record by writing 0 to every number thus does
    // not give a newly created one.
    static const RecordInfo info{"DataClass_Army",
                                 {
                                     TABULA_FIELD(R, Army_TroopsOrderType),
                                     TABULA_FIELD(R, Army_TroopSlots),
                                     TABULA_FIELD(R, Army_TroopRangs),
                                     TABULA_FIELD(R, Army_MovePoints),
                                     TABULA_FIELD(R, Army_DisbandWarmings),
                                     TABULA_FIELD(R, Army_CurrentOwner),
                                 }};
    return info;
}

// This is the root of a saved game: the country, region, sea, army and ship records are reached
// through its last five arrays. Those pointers are shared with the live scene objects, so putting
// a new record into an entry leaves the scene object holding the old one until it is bound again.
const RecordInfo& DataClass_Game::Fields() {
    using R = DataClass_Game;
    static const RecordInfo info{"DataClass_Game",
                                 {
                                     TABULA_FIELD(R, Game_TheWinner),
                                     TABULA_FIELD(R, Game_WinnerOrDefeaterIsShown),
                                     TABULA_FIELD(R, Game_VictoryDefeatResult),
                                     TABULA_FIELD(R, Game_SpectatorMode),
                                     TABULA_FIELD(R, Game_Save_Slot),
                                     TABULA_FIELD(R, Game_Players_Amount),
                                     TABULA_FIELD(R, Game_Player_Currenting),
                                     TABULA_FIELD(R, Game_AllPlayersRegions),
                                     TABULA_FIELD(R, Game_Turn_Currenting),
                                     TABULA_FIELD(R, Game_GameDifficult),
                                     TABULA_FIELD(R, Game_AI_Mark_1),
                                     TABULA_FIELD(R, Game_AI_Mark_2),
                                     TABULA_FIELD(R, Game_AI_Mark_3),
                                     TABULA_FIELD(R, Game_GameAge),
                                     TABULA_FIELD(R, NWS_P_Issues_Amount),
                                     TABULA_FIELD(R, NWS_P_Issues),
                                     TABULA_FIELD(R, NWS_P_Country_A),
                                     TABULA_FIELD(R, NWS_P_Country_P),
                                     TABULA_FIELD(R, NWS_P_HappnedTurn),
                                     TABULA_FIELD(R, Datas_Countries),
                                     TABULA_FIELD(R, Datas_Regions),
                                     TABULA_FIELD(R, Datas_Seas),
                                     TABULA_FIELD(R, Datas_Army),
                                     TABULA_FIELD(R, Datas_Ship),
                                 }};
    // The record types form a tree with no way back: a game leads to countries, a country to
    // Eve_regions, and a scenario to teams. Walking the tables from a root therefore ends. A
    // member pointing back to its holder would break that.
    return info;
}

// Used for the entries of Teams_Datas in a scenario and also alone, as the team JSON has its own
// pair of functions. A change to this list thus alters both texts.
const RecordInfo& DataClass_Team::Fields() {
    using R = DataClass_Team;
    // The five Between members are single texts, the four Team_Teams members are arrays that start
    // empty. A fresh team is written as {"Team_Ctrs_Between_War":"", and so on through
    // "Team_Teams_Attitude_Trade":[]}.
    static const RecordInfo info{"DataClass_Team",
                                 {
                                     TABULA_FIELD(R, Team_Ctrs_Between_War),
                                     TABULA_FIELD(R, Team_Ctrs_Between_Alliance),
                                     TABULA_FIELD(R, Team_Ctrs_Between_Trade),
                                     TABULA_FIELD(R, Team_Ctrs_Between_Pact),
                                     TABULA_FIELD(R, Team_Ctrs_Between_Pass),
                                     TABULA_FIELD(R, Team_Teams_IsOn),
                                     TABULA_FIELD(R, Team_Teams_Attitude_War),
                                     TABULA_FIELD(R, Team_Teams_Attitude_Alliance),
                                     TABULA_FIELD(R, Team_Teams_Attitude_Trade),
                                 }};
    return info;
}

// The names listed here are also the JSON keys. After a rename, the old key in a stored scenario
// counts as unknown and is ignored, and the renamed member keeps its creation value, with no error
// raised.
const RecordInfo& DataClass_Scenario::Fields() {
    using R = DataClass_Scenario;
    // With two teams, the first an unset entry, Teams_Datas is written as an array of two objects,
    // the first holding creation values. Positions are kept, so entry 1 is still entry 1 after
    // reading.
    static const RecordInfo info{"DataClass_Scenario",
                                 {
                                     TABULA_FIELD(R, Scenario_Name),
                                     TABULA_FIELD(R, Ctrs_Teams),
                                     TABULA_FIELD(R, Ctrs_Regions_Amt),
                                     TABULA_FIELD(R, Ctrs_Armies_Amt),
                                     TABULA_FIELD(R, Regs_Owner),
                                     TABULA_FIELD(R, Regs_HasArmy),
                                     TABULA_FIELD(R, Teams_Names),
                                     TABULA_FIELD(R, Teams_IsOn),
                                     TABULA_FIELD(R, Teams_Datas),
                                     TABULA_FIELD(R, Game_GameAge_ID),
                                 }};
    // A scenario sent through JSON need not compare equal to its source: an unset text comes back
    // as "", and a null team entry comes back as a real team object.
    return info;
}
