// The start of a new game from the menu: the game record from the working scenario and the balance
// options, the new-game slot 999 with its summary keys, and the load of the map's gameplay scene.
#include <algorithm>

#include "menu/main_menu_scr.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "records/save_slots.h"

namespace {

using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

const tabula::Str kTroop1{"TroopType_1_0"};
const tabula::Str kTemplate523{"523"};
const tabula::Str kPlayerLost{"PlayerLost"};

constexpr int kStartGoldPerRegion = 1750;
constexpr int kStartFoodPerRegion = 50;
constexpr int kStartRecruitsPerRegion = 120;
constexpr int kStartGoldMax = 50000;
constexpr int kStartFoodMax = 2500;
constexpr int kStartRecruitsMax = 3000;

// The relation steps of an ordered pair (i, j). Each sets its flag both ways and moves both attitudes.
// A partner is counted on both sides when the flag first becomes "YES", so a relation that only one
// side's team names (a team that lists the neutral team) is counted for both countries, and a relation
// both sides name is still counted once per partner.
struct Relations {
    std::vector<std::shared_ptr<DataClass_Ctr>>& countries;
    const std::vector<int>& regions;  // Ctrs_Regions_Amt

    DataClass_Ctr& at(std::size_t c) const { return *countries[c]; }

    // Sets the flag both ways; true when it was not "YES" before.
    static bool set_both(tabula::StrArray DataClass_Ctr::*flag, DataClass_Ctr& a, std::size_t i, DataClass_Ctr& b,
                         std::size_t j) {
        const bool first = (a.*flag)[j] != kYES;
        (a.*flag)[j] = kYES;
        (b.*flag)[i] = kYES;
        return first;
    }
    static void move_attitudes(DataClass_Ctr& a, std::size_t i, DataClass_Ctr& b, std::size_t j, int by) {
        a.Octrs_Attitudes[j] += by;
        b.Octrs_Attitudes[i] += by;
    }

    void war(std::size_t i, std::size_t j) const {
        DataClass_Ctr& a = at(i);
        DataClass_Ctr& b = at(j);
        if (set_both(&DataClass_Ctr::Octrs_War, a, i, b, j)) {
            ++a.Ctr_Enemies_Amt;
            ++b.Ctr_Enemies_Amt;
            b.Octrs_War_MyRegsAtStart[i] = regions[j];
        }
        a.Octrs_War_MyRegsAtStart[j] = regions[i];
        move_attitudes(a, i, b, j, -25);
    }
    void alliance(std::size_t i, std::size_t j) const {
        DataClass_Ctr& a = at(i);
        DataClass_Ctr& b = at(j);
        if (set_both(&DataClass_Ctr::Octrs_Alliance, a, i, b, j)) {
            ++a.Ctr_Allies_Amt;
            ++b.Ctr_Allies_Amt;
        }
        move_attitudes(a, i, b, j, 20);
    }
    void trade(std::size_t i, std::size_t j) const {
        DataClass_Ctr& a = at(i);
        DataClass_Ctr& b = at(j);
        if (set_both(&DataClass_Ctr::Octrs_Trade, a, i, b, j)) {
            ++a.Ctr_Trades_Amt;
            ++b.Ctr_Trades_Amt;
        }
        move_attitudes(a, i, b, j, 7);
    }
    void pact(std::size_t i, std::size_t j) const {
        set_both(&DataClass_Ctr::Octrs_Pact, at(i), i, at(j), j);
        move_attitudes(at(i), i, at(j), j, 3);
    }
    void pass(std::size_t i, std::size_t j) const {
        set_both(&DataClass_Ctr::Octrs_Pass, at(i), i, at(j), j);
        move_attitudes(at(i), i, at(j), j, 4);
    }
};

bool yes_at(const tabula::StrArray& a, std::size_t i) { return i < a.size() && a[i] == kYES; }

// What the relation pass writes, back at its constructed state. The menu keeps its country records
// across starts, so a start that failed to write its slot must not leave its relations, counts and
// attitudes for the next start to add to.
void clear_relations(DataClass_Ctr& c) {
    for (tabula::StrArray* flag : {&c.Octrs_War, &c.Octrs_Alliance, &c.Octrs_Trade, &c.Octrs_Pact, &c.Octrs_Pass})
        flag->fill(tabula::Str());
    std::fill(c.Octrs_Attitudes.begin(), c.Octrs_Attitudes.end(), 0);
    std::fill(c.Octrs_War_MyRegsAtStart.begin(), c.Octrs_War_MyRegsAtStart.end(), 0);
    c.Ctr_Enemies_Amt = 0;
    c.Ctr_Allies_Amt = 0;
    c.Ctr_Trades_Amt = 0;
}

// Entries missing from a record array of the map (a map never chosen, a shorter array) get a fresh
// record, so every region of the working scenario has its four records.
template <class T>
void complete(std::vector<std::shared_ptr<T>>& records, std::size_t n) {
    if (records.size() < n) records.resize(n);
    for (std::size_t k = 0; k < n; ++k)
        if (records[k] == nullptr) records[k] = std::make_shared<T>();
}

void empty_troops(DataClass_Army& army) {
    army.Army_TroopSlots.fill(kNull);
    std::fill(army.Army_TroopRangs.begin(), army.Army_TroopRangs.end(), 0);
}

// Squads of a start army by the owner's economy factor.
std::size_t start_squads(float economy) {
    if (economy <= 1.0f) return 4;
    if (economy < 2.0f) return 5;
    if (economy < 3.0f) return 6;
    return 7;
}

}  // namespace

void MenuWorldData::Game_Do_Start(std::string_view mode) {
    MainMenuScr& m = hub();
    if (m.LOA_P_Main != nullptr) m.LOA_P_Main->set_active(true);
    if (m.NG_P_Main != nullptr) m.NG_P_Main->set_active(false);
    if (m.SAV_P_Main != nullptr) m.SAV_P_Main->set_active(false);

    // Every country pass stays within the records and per-country arrays the menu has.
    const std::size_t n_pairs = std::min({Ctrs_Teams.size(), Ctrs_Regions_Amt.size(), Datas_Countries.size(),
                                          kRecordRosterSize});
    const std::size_t n_flags = std::min({Ctrs_Flags_and_Colors.size(), Datas_Countries.size(), Ctrs_Teams.size(),
                                          Ctrs_Regions_Amt.size(), Ctrs_Armies_Amt.size(), Ctrs_IsPlayer.size(),
                                          Ctrs_Economy.size()});
    for (std::size_t i = 0; i < Datas_Countries.size(); ++i) {
        if (Datas_Countries[i] == nullptr) Datas_Countries[i] = std::make_shared<DataClass_Ctr>();
        else clear_relations(*Datas_Countries[i]);
    }
    auto holds = [&](std::size_t c) { return Ctrs_Regions_Amt[c] >= 1; };
    auto team_of = [&](std::size_t c) -> const DataClass_Team* {
        const int t = Ctrs_Teams[c];
        if (t < 0 || static_cast<std::size_t>(t) >= Teams_Datas.size()) return nullptr;
        return Teams_Datas[static_cast<std::size_t>(t)].get();
    };

    // 1. Relations.
    const Relations rel{Datas_Countries, Ctrs_Regions_Amt};
    const bool every_war = m.NG_B_TotalWar_Setted_2 == kYES;
    const bool teams_war = m.NG_B_TotalWar_Setted_1 == kYES;
    for (std::size_t i = 0; i < n_pairs; ++i) {
        if (every_war) {
            if (!holds(i)) continue;
            for (std::size_t j = 0; j < n_pairs; ++j)
                if (j != i && holds(j)) rel.war(i, j);
            continue;
        }
        if (Ctrs_Teams[i] == 0 || !holds(i)) continue;
        const DataClass_Team* own = team_of(i);
        for (std::size_t j = 0; j < n_pairs; ++j) {
            if (j == i || !holds(j)) continue;
            if (Ctrs_Teams[j] == Ctrs_Teams[i]) {
                if (own == nullptr) continue;
                if (own->Team_Ctrs_Between_War == kYES) {
                    rel.war(i, j);
                    continue;
                }
                if (own->Team_Ctrs_Between_Alliance == kYES) rel.alliance(i, j);
                if (own->Team_Ctrs_Between_Trade == kYES) rel.trade(i, j);
                if (own->Team_Ctrs_Between_Pact == kYES) rel.pact(i, j);
                if (own->Team_Ctrs_Between_Pass == kYES) rel.pass(i, j);
            } else if (teams_war) {
                if (Ctrs_Teams[j] != 0) rel.war(i, j);
            } else if (own != nullptr && Ctrs_Teams[j] >= 0) {
                const auto t = static_cast<std::size_t>(Ctrs_Teams[j]);
                if (!yes_at(own->Team_Teams_IsOn, t)) continue;
                if (yes_at(own->Team_Teams_Attitude_War, t)) {
                    rel.war(i, j);
                    continue;
                }
                if (yes_at(own->Team_Teams_Attitude_Alliance, t)) rel.alliance(i, j);
                if (yes_at(own->Team_Teams_Attitude_Trade, t)) rel.trade(i, j);
            }
        }
    }

    // 2. The game's fields.
    DataClass_Game& g = *Data_Game;
    g.Game_Turn_Currenting = 1;
    g.Game_Save_Slot = kNewGameSlot;
    g.Game_Players_Amount = m.NG_P_Players_Amt;
    if (mode == "Player") {
        bool found = false;
        g.Game_AllPlayersRegions = 0;
        for (std::size_t i = 0; i < n_flags; ++i) {
            if (Ctrs_IsPlayer[i] != kYES || !holds(i)) continue;
            if (!found) g.Game_Player_Currenting = static_cast<int>(i);
            found = true;
            g.Game_AllPlayersRegions += Ctrs_Regions_Amt[i];
        }
        g.Game_WinnerOrDefeaterIsShown = kNO;
        g.Game_TheWinner = -1;
        g.Game_VictoryDefeatResult = kNull;
        g.Game_SpectatorMode = kNO;
    } else if (mode == "Spectator") {
        for (std::size_t i = 0; i < n_flags; ++i) {
            if (holds(i)) {
                g.Game_Player_Currenting = static_cast<int>(i);
                break;
            }
        }
        g.Game_WinnerOrDefeaterIsShown = kYES;
        g.Game_AllPlayersRegions = 0;
        g.Game_TheWinner = 0;
        g.Game_VictoryDefeatResult = kPlayerLost;
        g.Game_SpectatorMode = kYES;
    }
    g.Game_GameDifficult = m.NG_B_Difficult_Setted;
    g.Game_GameAge = m.NG_B_Age_Setted;
    g.Game_AI_Mark_1 = m.NG_B_AI_Setted_1;
    g.Game_AI_Mark_2 = m.NG_B_AI_Setted_2;
    g.Game_AI_Mark_3 = m.NG_B_AI_Setted_3;

    // 3. The summary keys of the new-game slot and the slot to load are written with its file (step 7),
    // so that a start stopped half-way leaves keys that describe the file.

    // 4. Countries.
    for (std::size_t i = 0; i < n_flags; ++i) {
        DataClass_Ctr& c = *Datas_Countries[i];
        const int r = Ctrs_Regions_Amt[i];
        c.Ctr_Team = Ctrs_Teams[i];
        c.Ctr_IsPlayer = Ctrs_IsPlayer[i];
        c.Ctr_IsVassalOf = -1;
        c.Ctr_Potential_Threat = -1;
        c.Ctr_Potential_Opponent = -1;
        c.Ctr_Potential_BestAlly = -1;
        c.Ctr_Potential_Threat_SetTurnsAgo = 0;
        c.Ctr_Potential_Opponent_SetTurnsAgo = 0;
        c.Ctr_Potential_BestAlly_SetTurnsAgo = 0;
        c.Ctr_Economy = Ctrs_Economy[i];
        c.Ctr_DontReceiveRecruits = kNO;
        c.Ctr_Gold = std::min(r * kStartGoldPerRegion, kStartGoldMax);
        c.Ctr_Food = std::min(r * kStartFoodPerRegion, kStartFoodMax);
        c.Ctr_Recruits = std::min(r * kStartRecruitsPerRegion, kStartRecruitsMax);
        c.Ctr_Tech_ResearchingTech_Str = kNull;
        c.Ctr_Tech_TurnsLeft = 0;
        c.Ctr_Tech_Army_Main = kYES;
        c.Ctr_Tech_Region_Main = kYES;
        c.Ctr_Regions_Amt = r;
        c.Ctr_Armies_Amt = Ctrs_Armies_Amt[i];
    }

    // 5. Regions with their armies, and the sea and fleet entries of the same index.
    const std::size_t regions = Regs_Owner.size();
    complete(Datas_Regions, regions);
    complete(Datas_Army, regions);
    complete(Datas_Seas, regions);
    complete(Datas_Ship, regions);
    for (std::size_t k = 0; k < regions; ++k) {
        const int owner = Regs_Owner[k];
        DataClass_Reg& reg = *Datas_Regions[k];
        reg.Reg_HasArmy = k < Regs_HasArmy.size() ? Regs_HasArmy[k] : tabula::Str();
        reg.Reg_Buildings.fill(kNull);
        std::fill(reg.Reg_Buildings_Profit_Gold.begin(), reg.Reg_Buildings_Profit_Gold.end(), 0);
        std::fill(reg.Reg_Buildings_Profit_Food.begin(), reg.Reg_Buildings_Profit_Food.end(), 0);
        std::fill(reg.Reg_Buildings_Profit_Recruits.begin(), reg.Reg_Buildings_Profit_Recruits.end(), 0);
        reg.Reg_GarrisonSlots.fill(kNull);
        for (std::size_t s = 0; s < 4 && s < reg.Reg_GarrisonSlots.size(); ++s) reg.Reg_GarrisonSlots[s] = kTroop1;
        reg.Reg_Region_Lvl = 1;
        reg.Reg_Barrack_Lvl = 1;
        reg.Reg_Garrison_Lvl = 1;
        reg.Reg_Wall_Lvl = 0;
        reg.Reg_Port_Lvl = 0;
        reg.Reg_FirstOwner = owner;
        reg.Reg_CurrentOwner = owner;

        // A fresh army record: one without a start army keeps no template or owner of an earlier start.
        DataClass_Army& army = *Datas_Army[k];
        army = DataClass_Army{};
        empty_troops(army);
        if (reg.Reg_HasArmy == kYES) {
            army.Army_TroopsOrderType = kTemplate523;
            army.Army_CurrentOwner = owner;
            // An owner outside the roster has no factor of its own: it counts as 1.0.
            const float e = owner >= 0 && static_cast<std::size_t>(owner) < Ctrs_Economy.size()
                                ? Ctrs_Economy[static_cast<std::size_t>(owner)]
                                : 1.0f;
            const std::size_t squads = std::min(start_squads(e), army.Army_TroopSlots.size());
            for (std::size_t s = 0; s < squads; ++s) army.Army_TroopSlots[s] = kTroop1;
        }
        Datas_Seas[k]->Sea_HasArmy = kNO;
        empty_troops(*Datas_Ship[k]);
    }

    // 6. The game record takes the menu's records.
    g.Datas_Countries = Datas_Countries;
    g.Datas_Regions = Datas_Regions;
    g.Datas_Army = Datas_Army;
    g.Datas_Seas = Datas_Seas;
    g.Datas_Ship = Datas_Ship;

    // 7. The new-game slot's file, then the gameplay scene of the map. A slot that cannot be written
    // would open a scene with no game: the menu stays instead.
    const SaveSlotSummary summary{g.Game_Player_Currenting, g.Game_Turn_Currenting, m.NG_M_Map_Selected, Game_GameVersion};
    const tabula::files::Status written =
        SaveSlot_Save(m.prefs, Data_SaveLoadPath.view(), kNewGameSlot, g, summary, Data_SaveBytes);
    if (!written) {
        tabula::log_error("New game not started: " + written.error);
        if (m.LOA_P_Main != nullptr) m.LOA_P_Main->set_active(false);
        if (m.NG_P_Main != nullptr) m.NG_P_Main->set_active(true);
        return;
    }
    if (m.prefs != nullptr) m.prefs->set_int(kSaveSlotForLoadKey, kNewGameSlot);
    if (m.NG_M_Map_Selected >= 0 && m.NG_M_Map_Selected <= 2) m.LOA_P_DoStart(m.NG_M_Map_Selected + 1);
}
