// Game records the size of map 0 (278 countries, 238 regions; seas and ships as many as regions, as
// a game made in the menu has them; 20 news slots), in two states:
//   New  - as the new-game load leaves it: inboxes prepared (region marks sized, "Null" items, -1
//          parties), most relations unset, a few teams at war or allied.
//   Late - every relation flag "YES" or "NO", every inbox slot holding a message with region marks,
//          counters and stocks everywhere, a full news list.
// Shared by the record tests, the codec benchmark and the fuzz seed test.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "records/records.h"

namespace full_game {

enum class State { New, Late };

inline constexpr int kCountries = 278;
inline constexpr int kRegions = 238;
inline constexpr int kNewsSlots = 20;

// Deterministic numbers, so every run builds the same game.
class Numbers {
public:
    // A xorshift state of 0 would stay 0 for good; adding 1 makes seed 0 start from 1 instead.
    explicit Numbers(std::uint32_t seed) : s_(seed * 2654435761u + 1) {}
    // One 32-bit xorshift step. Each call moves the shared state, so adding, removing or
    // reordering a draw changes every number drawn after it and with it the rest of the game.
    std::uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    // Gives 0 to n - 1; n must be above zero, as it is the divisor.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint32_t s_;
};

// The text tables from here on are indexed by draws or remainders with their lengths written as
// plain numbers, 12 for this one, so a change in length needs the matching number changed in
// make_country() or make().
inline const char* const kOfferKinds[] = {"war", "peace", "alliance", "trade", "pact", "pass", "gold_send",
                                          "food_ask", "region_send", "region_ask", "i_JoinWar", "Null"};
// Picked by id % 5 and the denominations by id % 6, each on its own cycle, so the pair need not
// belong together: country 5 gets "Christianity" with "Theravada".
inline const char* const kReligions[] = {"Christianity", "Islam", "Buddhism", "Hinduism", "Judaism"};
inline const char* const kDenominations[] = {"Catholic", "Orthodox", "Protestant", "Sunni", "Shia", "Theravada"};
// "Null" stands among the choices here and in kBuildings, so a drawn slot can also come out empty.
inline const char* const kTroops[] = {"TroopType_1_0", "TroopType_1_1", "TroopType_2_0", "TroopType_3_2", "Null"};
inline const char* const kBuildings[] = {"BuildingType_1_0", "BuildingType_2_1", "BuildingType_3_0", "Null"};

// Builds one country from its id, the state and the shared generator. Gold, food and recruits are
// drawn in both states, most other draws happen only in Late, so the two states part ways in the
// number sequence within the first country.
inline std::shared_ptr<DataClass_Ctr> make_country(int id, State state, Numbers& n) {
    using tabula::kNO;
    using tabula::kNull;
    using tabula::kYES;
    auto c = std::make_shared<DataClass_Ctr>();
    const bool late = state == State::Late;
    c->Ctr_Team = id % 16;
    c->Ctr_IsPlayer = id == 3 ? kYES : kNO;
    // In Late each 17th country is a vassal of the next one: 0 of 1, 17 of 18, up to 272 of 273,
    // which is still below kCountries. The others hold -1, for no overlord.
    c->Ctr_IsVassalOf = late && id % 17 == 0 ? id + 1 : -1;
    // Late values run from 0.75 to about 1.47; dividing by 137 gives fractions with no exact
    // binary form, so a codec that drops float bits would show a difference.
    c->Ctr_Economy = late ? 0.75f + static_cast<float>(n.below(100)) / 137.0f : 1.0f;
    c->Ctr_Potential_Threat = late ? n.below(kCountries) : -1;
    c->Ctr_Potential_Opponent = late ? n.below(kCountries) : -1;
    c->Ctr_Potential_BestAlly = late ? n.below(kCountries) : -1;
    c->Ctr_Gold = 1000 + n.below(50000);
    c->Ctr_Food = 500 + n.below(20000);
    c->Ctr_Recruits = n.below(9000);
    c->Ctr_DontReceiveRecruits = kNO;
    c->Ctr_Religion_Base = kReligions[id % 5];
    c->Ctr_Religion_Religion = kDenominations[id % 6];
    // The inbox arrays are written by index without a resize, so a new DataClass_Ctr must already
    // hold kRecordInboxSlots entries in each. Only the region marks are sized here, one per
    // region, before the Late branch sets marks by region index.
    for (int k = 0; k < static_cast<int>(kRecordInboxSlots); ++k) {
        auto a = std::make_shared<DataClass_Ctr::Eve_regions>();
        auto p = std::make_shared<DataClass_Ctr::Eve_regions>();
        a->_Region.resize(kRegions);
        p->_Region.resize(kRegions);
        if (late) {
            c->Eve_Offer_IsThreat[k] = k % 5 == 0 ? kYES : kNO;
            c->Eve_Offer_WhatStatus[k] = k % 3 == 0 ? "events" : "offers";
            c->Eve_Offer_Reason_ID[k] = n.below(12);
            // The two pointer tables run in the same order, so item 0 fills Eve_Issue_1 together
            // with Eve_Issue_1_Int, and so on to the seventh pair. Keep them aligned when changing
            // either.
            tabula::StrArray* issues[] = {&c->Eve_Issue_1, &c->Eve_Issue_2, &c->Eve_Issue_3, &c->Eve_Issue_4,
                                          &c->Eve_Issue_5, &c->Eve_Issue_6, &c->Eve_Issue_7};
            std::vector<int>* args[] = {&c->Eve_Issue_1_Int, &c->Eve_Issue_2_Int, &c->Eve_Issue_3_Int,
                                        &c->Eve_Issue_4_Int, &c->Eve_Issue_5_Int, &c->Eve_Issue_6_Int,
                                        &c->Eve_Issue_7_Int};
            for (int item = 0; item < 7; ++item) {
                (*issues[item])[k] = kOfferKinds[n.below(12)];
                (*args[item])[k] = n.below(5000);
            }
            // The A side is any country, the P side is the country that holds the inbox.
            c->Eve_A_Ctr[k] = n.below(kCountries);
            c->Eve_P_Ctr[k] = id;
            // The three draws may hit the same region, so each side ends with one to three marks.
            for (int r = 0; r < 3; ++r) {
                a->_Region[n.below(kRegions)] = kYES;
                p->_Region[n.below(kRegions)] = kYES;
            }
        } else {
            // An empty slot is written as "Null" texts and -1 parties; the status, reason and
            // number arrays keep the values they were constructed with.
            c->Eve_Offer_IsThreat[k] = kNull;
            c->Eve_Issue_1[k] = kNull;
            c->Eve_Issue_2[k] = kNull;
            c->Eve_Issue_3[k] = kNull;
            c->Eve_Issue_4[k] = kNull;
            c->Eve_Issue_5[k] = kNull;
            c->Eve_Issue_6[k] = kNull;
            c->Eve_Issue_7[k] = kNull;
            c->Eve_A_Ctr[k] = -1;
            c->Eve_P_Ctr[k] = -1;
        }
        c->Eve_A_Regions[k] = a;
        c->Eve_P_Regions[k] = p;
    }
    c->Ctr_Tech_ResearchingTech_Str = late ? "Tech_Army_2_3" : "Null";
    c->Ctr_Tech_TurnsLeft = late ? 3 : 0;
    c->Ctr_Tech_Army_Main = kYES;
    c->Ctr_Tech_Region_Main = kYES;
    if (late) {
        // Fills each line from its start with no gaps: n.below(9) is drawn once per line and gives
        // 0 to 8, so a draw of 3 sets steps 0, 1 and 2. Each line must therefore hold at least
        // eight entries.
        for (tabula::StrArray* line : {&c->Ctr_Tech_Army_Line_1, &c->Ctr_Tech_Army_Line_2, &c->Ctr_Tech_Army_Line_3,
                                       &c->Ctr_Tech_Region_Line_1, &c->Ctr_Tech_Region_Line_2,
                                       &c->Ctr_Tech_Region_Line_3, &c->Ctr_Tech_Region_Line_4})
            for (int i = 0, done = n.below(9); i < done; ++i) (*line)[i] = kYES;
        c->Ctr_Regions_Amt = n.below(10);
        c->Ctr_Armies_Amt = n.below(5);
        c->Ctr_Turns_In_War_Row_Amt = n.below(40);
        c->Ctr_Enemies_Amt = n.below(8);
        c->Ctr_Regs_Conquered_Amt = n.below(30);
        c->Ctr_Regs_Lost_Amt = n.below(30);
    } else {
        // Agrees with make(), where region r starts out owned by country r: countries 0 to 237
        // have one region, 238 to 277 have none.
        c->Ctr_Regions_Amt = id < kRegions ? 1 : 0;
    }
    tabula::StrArray* flags[] = {&c->Octrs_IsMyNeighbor, &c->Octrs_IsMyVassal, &c->Octrs_War, &c->Octrs_Trade,
                                 &c->Octrs_Pact, &c->Octrs_Pass, &c->Octrs_Alliance};
    // The order matters to the New branch below, which goes by position: it starts at 2 and skips
    // 3, leaving out Octrs_Attitudes, Octrs_War_MyRegsAtStart and Octrs_War_Changed.
    std::vector<int>* counters[] = {
        &c->Octrs_Attitudes, &c->Octrs_War_MyRegsAtStart, &c->Octrs_Attitudes_Changed, &c->Octrs_War_Changed,
        &c->Octrs_Trade_Changed, &c->Octrs_Pact_Changed, &c->Octrs_Pass_Changed, &c->Octrs_Alliance_Changed,
        &c->Octrs_Vassalage_Changed, &c->Octrs_I_JoinWar_Changed, &c->Octrs_You_JoinWar_Changed,
        &c->Octrs_I_Send_Gold_Changed, &c->Octrs_I_Ask_Gold_Changed, &c->Octrs_I_Send_Food_Changed,
        &c->Octrs_I_Ask_Food_Changed, &c->Octrs_I_Send_Recruits_Changed, &c->Octrs_I_Ask_Recruits_Changed,
        &c->Octrs_I_Send_Technology_Changed, &c->Octrs_I_Ask_Technology_Changed, &c->Octrs_I_Send_Region_Changed,
        &c->Octrs_I_Ask_Region_Changed};
    for (int j = 0; j < kCountries; ++j) {
        if (late) {
            // About one flag in four comes out YES and the rest are a written NO, so none stays
            // unset, not even the country's entry for itself.
            for (tabula::StrArray* f : flags) (*f)[j] = n.below(4) == 0 ? kYES : kNO;
            // Values run from -10 to 49, so negative counters are covered too.
            for (std::vector<int>* v : counters) (*v)[j] = n.below(60) - 10;
        } else {
            // Teams relate a few pairs; every other flag stays unset.
            if (j % 16 == id % 16 && j != id) c->Octrs_Alliance[j] = kYES;
            // Writes an explicit NO for countries 0, 37, 74 and so on up to 259, so New holds
            // written NOs beside flags that were never set.
            if (j % 37 == 0 && j != id) c->Octrs_War[j] = kNO;
            for (std::size_t v = 2; v < std::size(counters); ++v)
                if (j != id && v != 3) (*counters[v])[j] = 5;
        }
    }
    return c;
}

// Builds the whole game from one generator: countries first, then for each region its region,
// army, sea and ship records together. The same state and seed give the same game on each run, and
// the four per-region lists share one index.
inline std::shared_ptr<DataClass_Game> make(State state, std::uint32_t seed = 1) {
    using tabula::kNO;
    using tabula::kNull;
    using tabula::kYES;
    Numbers n(seed);
    const bool late = state == State::Late;
    auto g = std::make_shared<DataClass_Game>();
    g->Game_TheWinner = -1;
    g->Game_WinnerOrDefeaterIsShown = kNO;
    g->Game_VictoryDefeatResult = kNull;
    g->Game_SpectatorMode = kNO;
    g->Game_Save_Slot = late ? 3 : 999;
    g->Game_Players_Amount = 1;
    g->Game_Player_Currenting = 3;
    g->Game_AllPlayersRegions = late ? 41 : 1;
    g->Game_Turn_Currenting = late ? 187 : 1;
    g->Game_GameDifficult = "Middle";
    g->Game_AI_Mark_1 = late ? 0 : 10;
    g->Game_AI_Mark_2 = late ? 0 : 20;
    g->Game_AI_Mark_3 = late ? -150 : 30;
    g->Game_GameAge = "1914";
    g->NWS_P_Issues_Amount = late ? kNewsSlots : 0;
    g->NWS_P_Issues.resize(kNewsSlots);
    g->NWS_P_Country_A.resize(kNewsSlots);
    g->NWS_P_Country_P.resize(kNewsSlots);
    g->NWS_P_HappnedTurn.resize(kNewsSlots);
    for (int k = 0; k < kNewsSlots; ++k) {
        // Late news goes round "war", "peace" and "conquered" by k % 3, while the countries are
        // drawn.
        g->NWS_P_Issues[k] = late ? (k % 3 == 0 ? "war" : k % 3 == 1 ? "peace" : "conquered") : "Null";
        g->NWS_P_Country_A[k] = late ? n.below(kCountries) : 0;
        g->NWS_P_Country_P[k] = late ? n.below(kCountries) : 0;
        // Seven items share a turn: slots 0 to 6 get 184, 7 to 13 get 185 and 14 to 19 get 186,
        // all before the current turn 187.
        g->NWS_P_HappnedTurn[k] = late ? 184 + k / 7 : 1;
    }
    for (int i = 0; i < kCountries; ++i) g->Datas_Countries.push_back(make_country(i, state, n));
    for (int r = 0; r < kRegions; ++r) {
        auto reg = std::make_shared<DataClass_Reg>();
        // New puts an army in every fifth region, 48 of the 238; Late draws one for about a third
        // of them.
        const bool army = late ? n.below(3) == 0 : r % 5 == 0;
        reg->Reg_HasArmy = army ? kYES : kNO;
        for (std::size_t b = 0; b < kRecordBuildingSlots; ++b) {
            reg->Reg_Buildings[b] = late ? kBuildings[n.below(4)] : "Null";
            reg->Reg_Buildings_Profit_Gold[b] = late ? n.below(40) : 0;
            reg->Reg_Buildings_Profit_Food[b] = late ? n.below(40) : 0;
            reg->Reg_Buildings_Profit_Recruits[b] = late ? n.below(40) : 0;
        }
        for (std::size_t s = 0; s < kRecordGarrisonSlots; ++s) reg->Reg_GarrisonSlots[s] = late ? kTroops[n.below(5)] : "Null";
        reg->Reg_Region_Lvl = late ? n.below(3) : 0;
        reg->Reg_Barrack_Lvl = late ? n.below(4) : 0;
        reg->Reg_Wall_Lvl = late ? n.below(4) : 0;
        reg->Reg_FirstOwner = r;
        // In Late the owner is drawn apart from the countries' Ctr_Regions_Amt, so the two do not
        // add up; use the New state where a test needs them to agree.
        reg->Reg_CurrentOwner = late ? n.below(kCountries) : r;
        g->Datas_Regions.push_back(reg);

        // A region without an army still gets a record, filled with "Null" slots, so that
        // Datas_Army[r] goes with Datas_Regions[r].
        auto a = std::make_shared<DataClass_Army>();
        a->Army_TroopsOrderType = army ? "532" : "Null";
        for (std::size_t s = 0; s < kRecordTroopSlots; ++s) {
            // Troops are drawn only when there is an army, so the army choice also decides how
            // many numbers this region uses up. Ranks come out as 0 to 3, and only in Late.
            a->Army_TroopSlots[s] = army ? kTroops[n.below(5)] : "Null";
            a->Army_TroopRangs[s] = army && late ? n.below(4) : 0;
        }
        a->Army_CurrentOwner = reg->Reg_CurrentOwner;
        g->Datas_Army.push_back(a);

        auto sea = std::make_shared<DataClass_Sea>();
        sea->Sea_HasArmy = late && r % 4 == 0 ? kYES : kNO;
        g->Datas_Seas.push_back(sea);
        auto ship = std::make_shared<DataClass_Army>();
        for (std::size_t s = 0; s < kRecordTroopSlots; ++s) ship->Army_TroopSlots[s] = "Null";
        // Same condition as Sea_HasArmy above, so the seas marked as holding an army, 0, 4, 8 and
        // so on, are those whose ship has a troop in its first slot.
        if (late && r % 4 == 0) ship->Army_TroopSlots[0] = "TroopType_1_0";
        g->Datas_Ship.push_back(ship);
    }
    return g;
}

}  // namespace full_game

namespace full_game {

// A small game for tests that go over a file byte by byte: two countries whose per-country and inbox
// arrays are short (as an older save may have them), two regions, one sea.
inline std::shared_ptr<DataClass_Game> make_small() {
    // Everything below is a fixed value with no generator, so each call returns an equal but
    // separate game that the caller may alter freely.
    auto g = std::make_shared<DataClass_Game>();
    g->Game_TheWinner = -1;
    g->Game_WinnerOrDefeaterIsShown = tabula::kNO;
    g->Game_GameAge = "1800";
    g->Game_Turn_Currenting = 12;
    g->NWS_P_Issues = tabula::StrArray{"war", "Null"};
    g->NWS_P_Country_A = {1, 0};
    g->NWS_P_Country_P = {0, 0};
    g->NWS_P_HappnedTurn = {11, 12};
    for (int i = 0; i < 2; ++i) {
        auto c = std::make_shared<DataClass_Ctr>();
        c->Ctr_IsPlayer = i == 0 ? tabula::kYES : tabula::kNO;
        c->Ctr_Economy = 1.25f;
        c->Ctr_Gold = 300 + i;
        c->Ctr_Religion_Base = "Christianity";
        // The new entries are unset texts; the ones that matter are written further down. Both
        // lists name each array by hand, so an array left out keeps the length it was constructed
        // with.
        for (tabula::StrArray* a : {&c->Eve_Offer_IsThreat, &c->Eve_Offer_WhatStatus, &c->Eve_Issue_1, &c->Eve_Issue_2,
                                    &c->Eve_Issue_3, &c->Eve_Issue_4, &c->Eve_Issue_5, &c->Eve_Issue_6, &c->Eve_Issue_7,
                                    &c->Ctr_Tech_Army_Line_1, &c->Ctr_Tech_Army_Line_2, &c->Ctr_Tech_Army_Line_3,
                                    &c->Ctr_Tech_Region_Line_1, &c->Ctr_Tech_Region_Line_2, &c->Ctr_Tech_Region_Line_3,
                                    &c->Ctr_Tech_Region_Line_4, &c->Octrs_IsMyNeighbor, &c->Octrs_IsMyVassal,
                                    &c->Octrs_War, &c->Octrs_Trade, &c->Octrs_Pact, &c->Octrs_Pass, &c->Octrs_Alliance})
            a->resize(2);
        // Every number becomes 5, Eve_A_Ctr and Eve_P_Ctr included, although the game has only
        // countries 0 and 1: these values are there to be stored and read back, not to be used as
        // indexes.
        for (std::vector<int>* v : {&c->Eve_Offer_Reason_ID, &c->Eve_Issue_1_Int, &c->Eve_Issue_2_Int, &c->Eve_Issue_3_Int,
                                    &c->Eve_Issue_4_Int, &c->Eve_Issue_5_Int, &c->Eve_Issue_6_Int, &c->Eve_Issue_7_Int,
                                    &c->Eve_A_Ctr, &c->Eve_P_Ctr, &c->Octrs_Attitudes, &c->Octrs_War_MyRegsAtStart,
                                    &c->Octrs_Attitudes_Changed, &c->Octrs_War_Changed, &c->Octrs_Trade_Changed,
                                    &c->Octrs_Pact_Changed, &c->Octrs_Pass_Changed, &c->Octrs_Alliance_Changed,
                                    &c->Octrs_Vassalage_Changed, &c->Octrs_I_JoinWar_Changed, &c->Octrs_You_JoinWar_Changed,
                                    &c->Octrs_I_Send_Gold_Changed, &c->Octrs_I_Ask_Gold_Changed,
                                    &c->Octrs_I_Send_Food_Changed, &c->Octrs_I_Ask_Food_Changed,
                                    &c->Octrs_I_Send_Recruits_Changed, &c->Octrs_I_Ask_Recruits_Changed,
                                    &c->Octrs_I_Send_Technology_Changed, &c->Octrs_I_Ask_Technology_Changed,
                                    &c->Octrs_I_Send_Region_Changed, &c->Octrs_I_Ask_Region_Changed})
            v->assign(2, 5);
        // 1 - i is the other country, so 0 and 1 are at war with each other from both sides. Each
        // one's entry for itself stays unset, which gives the small file YES, NO and unset flags.
        c->Octrs_War[1 - i] = tabula::kYES;
        c->Octrs_Trade[1 - i] = tabula::kNO;
        c->Eve_Issue_1[0] = "gold_send";
        c->Eve_Issue_1_Int[0] = 150;
        c->Eve_A_Regions.resize(2);
        c->Eve_P_Regions.resize(2);
        // Only the A side is given new mark objects, each with one mark per region; the P side is
        // just resized.
        for (int k = 0; k < 2; ++k) {
            c->Eve_A_Regions[k] = std::make_shared<DataClass_Ctr::Eve_regions>();
            c->Eve_A_Regions[k]->_Region.resize(2);
        }
        // Marks region 1 in the first message, the slot that also holds "gold_send" with 150.
        c->Eve_A_Regions[0]->_Region[1] = tabula::kYES;
        g->Datas_Countries.push_back(c);
    }
    for (int r = 0; r < 2; ++r) {
        auto reg = std::make_shared<DataClass_Reg>();
        reg->Reg_HasArmy = r == 0 ? tabula::kYES : tabula::kNO;
        reg->Reg_Buildings[0] = "BuildingType_1_0";
        reg->Reg_CurrentOwner = r;
        g->Datas_Regions.push_back(reg);
        // Both regions get a troop in the first slot, though only region 0 is flagged as having an
        // army.
        auto a = std::make_shared<DataClass_Army>();
        a->Army_TroopSlots[0] = "TroopType_1_0";
        a->Army_TroopsOrderType = "523";
        g->Datas_Army.push_back(a);
    }
    // One sea and one ship against two regions, so here the lists differ in length, unlike in
    // make().
    g->Datas_Seas.push_back(std::make_shared<DataClass_Sea>());
    g->Datas_Ship.push_back(std::make_shared<DataClass_Army>());
    return g;
}

}  // namespace full_game
