// The game's records: plain structs whose member names, order and types are those of the save file and
// of the scenario JSON. Default member initialisers are the creation values: arrays with a capacity are
// allocated at it with every entry 0 or unset, other arrays empty, every other member 0, 0.0 or unset,
// except Army_MovePoints, which starts at 1. A record read from a file holds what the file holds.
//
// Record references are shared pointers: the game record's arrays and the live scene objects (country,
// region and sea objects) hold the same record objects. An entry may be unset (null).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/nrbf_schema.h"
#include "platform/str.h"
#include "platform/str_array.h"

// Capacities the constructors allocate.
inline constexpr std::size_t kRecordRosterSize = 278;  // per-other-country arrays: the whole country roster
inline constexpr std::size_t kRecordInboxSlots = 64;   // inbox arrays of a country record
inline constexpr std::size_t kRecordTechLineSize = 8;  // technology lines
inline constexpr std::size_t kRecordBuildingSlots = 4;
inline constexpr std::size_t kRecordGarrisonSlots = 10;
inline constexpr std::size_t kRecordTroopSlots = 10;

struct DataClass_Ctr {
    // Region marks of one inbox slot: "YES" per region id of the message, other entries unset.
    struct Eve_regions {
        tabula::StrArray _Region;

        static const tabula::RecordInfo& Fields();
    };

    // Identity, planner and stocks.
    int Ctr_Team = 0;
    tabula::Str Ctr_IsPlayer;
    int Ctr_IsVassalOf = 0;
    float Ctr_Economy = 0.0f;
    int Ctr_Potential_Threat = 0;
    int Ctr_Potential_Threat_SetTurnsAgo = 0;
    int Ctr_Potential_Opponent = 0;
    int Ctr_Potential_Opponent_SetTurnsAgo = 0;
    int Ctr_Potential_BestAlly = 0;
    int Ctr_Potential_BestAlly_SetTurnsAgo = 0;
    int Ctr_Gold = 0;
    int Ctr_Food = 0;
    int Ctr_Recruits = 0;
    tabula::Str Ctr_DontReceiveRecruits;
    tabula::Str Ctr_Religion_Base;
    tabula::Str Ctr_Religion_Religion;

    // The inbox: slot k is entry k of each array; a slot is empty while its Eve_Issue_1 entry is "Null".
    tabula::StrArray Eve_Offer_IsThreat{kRecordInboxSlots};
    tabula::StrArray Eve_Offer_WhatStatus{kRecordInboxSlots};
    std::vector<int> Eve_Offer_Reason_ID = std::vector<int>(kRecordInboxSlots);
    tabula::StrArray Eve_Issue_1{kRecordInboxSlots};
    std::vector<int> Eve_Issue_1_Int = std::vector<int>(kRecordInboxSlots);
    tabula::StrArray Eve_Issue_2{kRecordInboxSlots};
    std::vector<int> Eve_Issue_2_Int = std::vector<int>(kRecordInboxSlots);
    tabula::StrArray Eve_Issue_3{kRecordInboxSlots};
    std::vector<int> Eve_Issue_3_Int = std::vector<int>(kRecordInboxSlots);
    tabula::StrArray Eve_Issue_4{kRecordInboxSlots};
    std::vector<int> Eve_Issue_4_Int = std::vector<int>(kRecordInboxSlots);
    tabula::StrArray Eve_Issue_5{kRecordInboxSlots};
    std::vector<int> Eve_Issue_5_Int = std::vector<int>(kRecordInboxSlots);
    tabula::StrArray Eve_Issue_6{kRecordInboxSlots};
    std::vector<int> Eve_Issue_6_Int = std::vector<int>(kRecordInboxSlots);
    tabula::StrArray Eve_Issue_7{kRecordInboxSlots};
    std::vector<int> Eve_Issue_7_Int = std::vector<int>(kRecordInboxSlots);
    std::vector<int> Eve_A_Ctr = std::vector<int>(kRecordInboxSlots);
    std::vector<int> Eve_P_Ctr = std::vector<int>(kRecordInboxSlots);
    std::vector<std::shared_ptr<Eve_regions>> Eve_A_Regions = std::vector<std::shared_ptr<Eve_regions>>(kRecordInboxSlots);
    std::vector<std::shared_ptr<Eve_regions>> Eve_P_Regions = std::vector<std::shared_ptr<Eve_regions>>(kRecordInboxSlots);

    // Technologies.
    tabula::Str Ctr_Tech_ResearchingTech_Str;
    int Ctr_Tech_TurnsLeft = 0;
    tabula::Str Ctr_Tech_Army_Main;
    tabula::StrArray Ctr_Tech_Army_Line_1{kRecordTechLineSize};
    tabula::StrArray Ctr_Tech_Army_Line_2{kRecordTechLineSize};
    tabula::StrArray Ctr_Tech_Army_Line_3{kRecordTechLineSize};
    tabula::Str Ctr_Tech_Region_Main;
    tabula::StrArray Ctr_Tech_Region_Line_1{kRecordTechLineSize};
    tabula::StrArray Ctr_Tech_Region_Line_2{kRecordTechLineSize};
    tabula::StrArray Ctr_Tech_Region_Line_3{kRecordTechLineSize};
    tabula::StrArray Ctr_Tech_Region_Line_4{kRecordTechLineSize};

    // Counters.
    int Ctr_Regions_Amt = 0;
    int Ctr_Armies_Amt = 0;
    int Ctr_Turns_In_War_Row_Amt = 0;
    int Ctr_Turns_In_Peace_Row_Amt = 0;
    int Ctr_Enemies_Amt = 0;
    int Ctr_Trades_Amt = 0;
    int Ctr_Allies_Amt = 0;
    int Ctr_Vassals_Amt = 0;
    int Ctr_Regs_Conquered_Amt = 0;
    int Ctr_Regs_Lost_Amt = 0;

    // Per other country j, entry j.
    tabula::StrArray Octrs_IsMyNeighbor{kRecordRosterSize};
    tabula::StrArray Octrs_IsMyVassal{kRecordRosterSize};
    std::vector<int> Octrs_Attitudes = std::vector<int>(kRecordRosterSize);
    tabula::StrArray Octrs_War{kRecordRosterSize};
    tabula::StrArray Octrs_Trade{kRecordRosterSize};
    tabula::StrArray Octrs_Pact{kRecordRosterSize};
    tabula::StrArray Octrs_Pass{kRecordRosterSize};
    tabula::StrArray Octrs_Alliance{kRecordRosterSize};
    std::vector<int> Octrs_War_MyRegsAtStart = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_Attitudes_Changed = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_War_Changed = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_Trade_Changed = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_Pact_Changed = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_Pass_Changed = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_Alliance_Changed = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_Vassalage_Changed = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_I_JoinWar_Changed = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_You_JoinWar_Changed = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_I_Send_Gold_Changed = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_I_Ask_Gold_Changed = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_I_Send_Food_Changed = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_I_Ask_Food_Changed = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_I_Send_Recruits_Changed = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_I_Ask_Recruits_Changed = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_I_Send_Technology_Changed = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_I_Ask_Technology_Changed = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_I_Send_Region_Changed = std::vector<int>(kRecordRosterSize);
    std::vector<int> Octrs_I_Ask_Region_Changed = std::vector<int>(kRecordRosterSize);

    static const tabula::RecordInfo& Fields();
};

struct DataClass_Reg {
    tabula::Str Reg_HasArmy;
    tabula::StrArray Reg_Buildings{kRecordBuildingSlots};
    std::vector<int> Reg_Buildings_Profit_Gold = std::vector<int>(kRecordBuildingSlots);
    std::vector<int> Reg_Buildings_Profit_Food = std::vector<int>(kRecordBuildingSlots);
    std::vector<int> Reg_Buildings_Profit_Recruits = std::vector<int>(kRecordBuildingSlots);
    tabula::StrArray Reg_GarrisonSlots{kRecordGarrisonSlots};
    int Reg_Region_Lvl = 0;
    int Reg_Barrack_Lvl = 0;
    int Reg_Garrison_Lvl = 0;
    int Reg_Wall_Lvl = 0;
    int Reg_Port_Lvl = 0;
    int Reg_FirstOwner = 0;
    int Reg_CurrentOwner = 0;

    static const tabula::RecordInfo& Fields();
};

struct DataClass_Sea {
    tabula::Str Sea_IsPlayAble;
    tabula::Str Sea_HasArmy;

    static const tabula::RecordInfo& Fields();
};

// The army of a region or the fleet of a sea.
struct DataClass_Army {
    tabula::Str Army_TroopsOrderType;
    tabula::StrArray Army_TroopSlots{kRecordTroopSlots};
    std::vector<int> Army_TroopRangs = std::vector<int>(kRecordTroopSlots);
    int Army_MovePoints = 1;
    int Army_DisbandWarmings = 0;
    int Army_CurrentOwner = 0;

    static const tabula::RecordInfo& Fields();
};

struct DataClass_Game {
    int Game_TheWinner = 0;
    tabula::Str Game_WinnerOrDefeaterIsShown;
    tabula::Str Game_VictoryDefeatResult;
    tabula::Str Game_SpectatorMode;
    int Game_Save_Slot = 0;
    int Game_Players_Amount = 0;
    int Game_Player_Currenting = 0;
    int Game_AllPlayersRegions = 0;
    int Game_Turn_Currenting = 0;
    tabula::Str Game_GameDifficult;
    int Game_AI_Mark_1 = 0;
    int Game_AI_Mark_2 = 0;
    int Game_AI_Mark_3 = 0;
    tabula::Str Game_GameAge;
    int NWS_P_Issues_Amount = 0;
    tabula::StrArray NWS_P_Issues;
    std::vector<int> NWS_P_Country_A;
    std::vector<int> NWS_P_Country_P;
    std::vector<int> NWS_P_HappnedTurn;
    std::vector<std::shared_ptr<DataClass_Ctr>> Datas_Countries;
    std::vector<std::shared_ptr<DataClass_Reg>> Datas_Regions;
    std::vector<std::shared_ptr<DataClass_Sea>> Datas_Seas;
    std::vector<std::shared_ptr<DataClass_Army>> Datas_Army;
    std::vector<std::shared_ptr<DataClass_Army>> Datas_Ship;

    static const tabula::RecordInfo& Fields();
};

// A team's relations in a scenario.
struct DataClass_Team {
    tabula::Str Team_Ctrs_Between_War;
    tabula::Str Team_Ctrs_Between_Alliance;
    tabula::Str Team_Ctrs_Between_Trade;
    tabula::Str Team_Ctrs_Between_Pact;
    tabula::Str Team_Ctrs_Between_Pass;
    tabula::StrArray Team_Teams_IsOn;
    tabula::StrArray Team_Teams_Attitude_War;
    tabula::StrArray Team_Teams_Attitude_Alliance;
    tabula::StrArray Team_Teams_Attitude_Trade;

    static const tabula::RecordInfo& Fields();
};

// A scenario of one map, as the menu edits and stores it.
struct DataClass_Scenario {
    tabula::Str Scenario_Name;
    std::vector<int> Ctrs_Teams;
    std::vector<int> Ctrs_Regions_Amt;
    std::vector<int> Ctrs_Armies_Amt;
    std::vector<int> Regs_Owner;
    tabula::StrArray Regs_HasArmy;
    tabula::StrArray Teams_Names;
    tabula::StrArray Teams_IsOn;
    std::vector<std::shared_ptr<DataClass_Team>> Teams_Datas;
    int Game_GameAge_ID = 0;

    static const tabula::RecordInfo& Fields();
};
