/*
 * Builds a whole DataClass_Game from three counts: the game-wide fields first, then countries,
 * regions and seas in separate loops. Each region adds one army record and each sea one fleet
 * record in the same pass, so an index means the same place in Datas_Regions and Datas_Army, and
 * likewise in Datas_Seas and Datas_Ship. Every list entry is a newly made object, so changing one
 * leaves the others alone.
 */
#include "records/start_record.h"

#include <algorithm>

using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

std::shared_ptr<DataClass_Game> clean_game_record(std::size_t countries, std::size_t regions, std::size_t seas) {
    auto g = std::make_shared<DataClass_Game>();
    g->Game_TheWinner = 0;
    g->Game_WinnerOrDefeaterIsShown = kYES;
    g->Game_VictoryDefeatResult = "PlayerLost";
    g->Game_SpectatorMode = kYES;
    g->Game_Save_Slot = 999;
    g->Game_Players_Amount = 0;
    g->Game_Player_Currenting = 0;
    g->Game_AllPlayersRegions = 0;
    g->Game_Turn_Currenting = 1;
    g->Game_GameDifficult = "Easy";
    g->Game_AI_Mark_1 = 1;
    g->Game_AI_Mark_2 = 1;
    g->Game_AI_Mark_3 = 1;
    g->Game_GameAge = "2021";

    const int owned = static_cast<int>(regions);
    for (std::size_t i = 0; i < countries; ++i) {
        auto c = std::make_shared<DataClass_Ctr>();
        // Country 0 gets the full region count and the rest 0, which also makes their gold, food
        // and recruits 0.
        const int r = i == 0 ? owned : 0;
        c->Ctr_Team = 0;
        c->Ctr_IsPlayer = kNO;
        c->Ctr_IsVassalOf = -1;
        c->Ctr_Potential_Threat = -1;
        c->Ctr_Potential_Opponent = -1;
        c->Ctr_Potential_BestAlly = -1;
        c->Ctr_Economy = 1.0f;
        c->Ctr_DontReceiveRecruits = kNO;
        // The caps take hold at different sizes: 10 regions give 17500 gold, 500 food and 1200
        // recruits, while gold stops growing at 29 regions, food at 50 and recruits at 25.
        c->Ctr_Gold = std::min(r * 1750, 50000);
        c->Ctr_Food = std::min(r * 50, 2500);
        c->Ctr_Recruits = std::min(r * 120, 3000);
        c->Ctr_Tech_ResearchingTech_Str = kNull;
        c->Ctr_Tech_TurnsLeft = 0;
        c->Ctr_Tech_Army_Main = kYES;
        c->Ctr_Tech_Region_Main = kYES;
        c->Ctr_Regions_Amt = r;
        g->Datas_Countries.push_back(std::move(c));
    }
    for (std::size_t k = 0; k < regions; ++k) {
        auto reg = std::make_shared<DataClass_Reg>();
        reg->Reg_Buildings.fill(kNull);
        reg->Reg_GarrisonSlots.fill(kNull);
        // Must follow the fill, which would set these four slots back to kNull.
        for (std::size_t s = 0; s < 4; ++s) reg->Reg_GarrisonSlots[s] = "TroopType_1_0";
        reg->Reg_Region_Lvl = 1;
        reg->Reg_Barrack_Lvl = 1;
        reg->Reg_Garrison_Lvl = 1;
        g->Datas_Regions.push_back(std::move(reg));
        auto army = std::make_shared<DataClass_Army>();
        army->Army_TroopSlots.fill(kNull);
        g->Datas_Army.push_back(std::move(army));
    }
    for (std::size_t s = 0; s < seas; ++s) {
        auto sea = std::make_shared<DataClass_Sea>();
        sea->Sea_HasArmy = kNO;
        g->Datas_Seas.push_back(std::move(sea));
        auto fleet = std::make_shared<DataClass_Army>();
        fleet->Army_TroopSlots.fill(kNull);
        g->Datas_Ship.push_back(std::move(fleet));
    }
    return g;
}
