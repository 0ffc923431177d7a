// Saving and loading a slot, and the game record a scene holds before any load.
#include <algorithm>
#include <new>
#include <span>
#include <string>

#include "diplomacy/country_scr.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/save_format.h"
#include "records/save_slots.h"
#include "records/start_record.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

using tabula::kNull;
using tabula::kYES;

namespace {

// Country 161 and region 237 of the tutorial's game: its armies start with one squad, that of region 237
// with two.
constexpr int kTutorialCountry = 161;
constexpr std::size_t kTutorialTwoSquadRegion = 237;

void show(tabula::Node* o, bool on) {
    if (o) o->set_active(on);
}

// Why a loaded game cannot be bound to this scene, or empty when it can: every object needs a record,
// and every id that the game uses to index an array must lie within it.
std::string misfit(const DataClass_Game& g, std::size_t countries, std::size_t regions, std::size_t seas, std::size_t flags) {
    const std::size_t m = g.Datas_Countries.size();
    if (m > countries)
        return "The save file holds " + std::to_string(m) + " countries, more than the " + std::to_string(countries) +
               " of this scene";
    auto short_list = [](const char* what, std::size_t have, std::size_t need) {
        return std::string("The save file holds ") + std::to_string(have) + " " + what + ", fewer than the " +
               std::to_string(need) + " of this scene";
    };
    if (g.Datas_Regions.size() < regions) return short_list("regions", g.Datas_Regions.size(), regions);
    if (g.Datas_Army.size() < regions) return short_list("armies", g.Datas_Army.size(), regions);
    if (g.Datas_Seas.size() < seas) return short_list("seas", g.Datas_Seas.size(), seas);
    if (g.Datas_Ship.size() < seas) return short_list("fleets", g.Datas_Ship.size(), seas);

    // Country ids index the country objects and the flags; -1 stands for none where the rules allow it.
    const std::size_t ids = std::min(countries, flags);
    auto country = [ids](int id) { return id >= 0 && static_cast<std::size_t>(id) < ids; };
    auto country_or_none = [&country](int id) { return id == -1 || country(id); };
    auto bad = [](const std::string& where, int id) {
        return "The save file names country " + std::to_string(id) + " in " + where + ", which this scene does not have";
    };
    if (!country(g.Game_Player_Currenting)) return bad("Game_Player_Currenting", g.Game_Player_Currenting);
    if (!country_or_none(g.Game_TheWinner)) return bad("Game_TheWinner", g.Game_TheWinner);
    for (std::size_t i = 0; i < m; ++i) {
        const DataClass_Ctr* c = g.Datas_Countries[i].get();
        // Named only when something is wrong (this runs for every country of every load).
        const auto where = [i] { return "the record of country " + std::to_string(i); };
        if (!c) return "The save file has no record for country " + std::to_string(i);
        for (int id : {c->Ctr_IsVassalOf, c->Ctr_Potential_Threat, c->Ctr_Potential_Opponent, c->Ctr_Potential_BestAlly})
            if (!country_or_none(id)) return bad(where(), id);
        // Every inbox slot that holds a message names its two parties.
        for (std::size_t k = 0; k < c->Eve_Issue_1.size(); ++k) {
            if (c->Eve_Issue_1[k] == kNull) continue;
            if (k >= c->Eve_A_Ctr.size() || k >= c->Eve_P_Ctr.size())
                return "The save file's inbox of country " + std::to_string(i) + " is shorter than its messages";
            if (!country(c->Eve_A_Ctr[k])) return bad(where() + ", inbox slot " + std::to_string(k), c->Eve_A_Ctr[k]);
            if (!country(c->Eve_P_Ctr[k])) return bad(where() + ", inbox slot " + std::to_string(k), c->Eve_P_Ctr[k]);
        }
    }
    for (std::size_t r = 0; r < regions; ++r) {
        const DataClass_Reg* reg = g.Datas_Regions[r].get();
        const DataClass_Army* army = g.Datas_Army[r].get();
        if (!reg || !army) return "The save file has no record for region " + std::to_string(r);
        if (!country(reg->Reg_CurrentOwner)) return bad("the owner of region " + std::to_string(r), reg->Reg_CurrentOwner);
        if (reg->Reg_HasArmy == kYES && !country(army->Army_CurrentOwner))
            return bad("the army of region " + std::to_string(r), army->Army_CurrentOwner);
    }
    for (std::size_t s = 0; s < seas; ++s) {
        const DataClass_Sea* sea = g.Datas_Seas[s].get();
        const DataClass_Army* fleet = g.Datas_Ship[s].get();
        if (!sea || !fleet) return "The save file has no record for sea " + std::to_string(s);
        if (sea->Sea_HasArmy == kYES && !country(fleet->Army_CurrentOwner))
            return bad("the fleet of sea " + std::to_string(s), fleet->Army_CurrentOwner);
    }
    // News items name their two countries.
    for (std::size_t k = 0; k < g.NWS_P_Issues.size(); ++k) {
        if (g.NWS_P_Issues[k] == kNull) continue;
        if (k >= g.NWS_P_Country_A.size() || k >= g.NWS_P_Country_P.size() || k >= g.NWS_P_HappnedTurn.size())
            return "The save file's news list is shorter than its items";
        if (!country(g.NWS_P_Country_A[k])) return bad("news item " + std::to_string(k), g.NWS_P_Country_A[k]);
        if (!country(g.NWS_P_Country_P[k])) return bad("news item " + std::to_string(k), g.NWS_P_Country_P[k]);
    }
    return {};
}

// The per-other-country arrays of a country record: each holds one entry per country object.
void fit_per_country_arrays(DataClass_Ctr& c, std::size_t n) {
    for (tabula::StrArray* a : {&c.Octrs_IsMyNeighbor, &c.Octrs_IsMyVassal, &c.Octrs_War, &c.Octrs_Trade, &c.Octrs_Pact,
                                &c.Octrs_Pass, &c.Octrs_Alliance})
        if (a->size() != n) a->resize(n);
    for (std::vector<int>* a :
         {&c.Octrs_Attitudes, &c.Octrs_War_MyRegsAtStart, &c.Octrs_Attitudes_Changed, &c.Octrs_War_Changed,
          &c.Octrs_Trade_Changed, &c.Octrs_Pact_Changed, &c.Octrs_Pass_Changed, &c.Octrs_Alliance_Changed,
          &c.Octrs_Vassalage_Changed, &c.Octrs_I_JoinWar_Changed, &c.Octrs_You_JoinWar_Changed,
          &c.Octrs_I_Send_Gold_Changed, &c.Octrs_I_Ask_Gold_Changed, &c.Octrs_I_Send_Food_Changed,
          &c.Octrs_I_Ask_Food_Changed, &c.Octrs_I_Send_Recruits_Changed, &c.Octrs_I_Ask_Recruits_Changed,
          &c.Octrs_I_Send_Technology_Changed, &c.Octrs_I_Ask_Technology_Changed, &c.Octrs_I_Send_Region_Changed,
          &c.Octrs_I_Ask_Region_Changed})
        if (a->size() != n) a->resize(n);
}

template <class T>
void put_at(std::vector<std::shared_ptr<T>>& list, std::size_t i, std::shared_ptr<T> record) {
    if (list.size() <= i) list.resize(i + 1);
    list[i] = std::move(record);
}

}  // namespace

void RecordsHub::Game_Do_Set_StartRecord() {
    GamePlayScr& h = hub();
    MyData = clean_game_record(h.Ctrs_Scrs.size(), h.Regs_Scrs.size(), h.Seas_Scrs.size());
    Data_Do_BindObjects(true);
}

void RecordsHub::Data_Do_BindObjects(bool new_game) {
    GamePlayScr& h = hub();
    DataClass_Game& g = *MyData;
    const std::size_t N = h.Ctrs_Scrs.size(), R = h.Regs_Scrs.size(), S = h.Seas_Scrs.size();

    // Spectator controls.
    const bool spectator = g.Game_SpectatorMode == kYES;
    show(h.PAU_P_SpectatorMode_Mark, spectator);
    show(h.M_UI_Button_NextTurn, !spectator);
    show(h.M_UI_Button_Play, spectator);

    // Countries: each object gets its place in the game and its record.
    const std::size_t m = std::min(g.Datas_Countries.size(), N);
    h.Ctrs_IsAlive.resize(std::max(h.Ctrs_IsAlive.size(), m));
    for (std::size_t i = 0; i < m; ++i) {
        CountryScr* c = h.Ctrs_Scrs[i];
        if (!c) continue;
        c->MyID = static_cast<int>(i);
        c->Map_Ctrs_Amt = static_cast<int>(g.Datas_Countries.size());
        c->Map_Regs_Amt = static_cast<int>(R);
        c->Map_Seas_Amt = static_cast<int>(S);
        c->ChosenOffers_Amt = static_cast<int>(h.DIO_P_ChosenOffers_GOB.size());
        c->Octrs_IHaveArmyInRegionsOf.resize(N);
        c->MyData = g.Datas_Countries[i];
        fit_per_country_arrays(*c->MyData, N);
        h.Ctrs_IsAlive[i] = c->MyData->Ctr_Regions_Amt >= 1 ? tabula::kYES : tabula::kNO;
        if (new_game) {
            c->ManualStart();
            c->Diplomacy_Set_CHANGEDs_ForNewGame();
        }
    }
    // A game of fewer countries: the objects beyond its count keep their records, and the game record
    // holds them too, so that it has one entry per country object.
    if (g.Datas_Countries.size() != N) {
        g.Datas_Countries.resize(N);
        for (std::size_t i = m; i < N; ++i)
            if (h.Ctrs_Scrs[i]) g.Datas_Countries[i] = h.Ctrs_Scrs[i]->MyData;
    }

    // Regions: record, area colour and flag of the owner, army record and marker.
    for (std::size_t r = 0; r < R; ++r) {
        RegScr* reg = h.Regs_Scrs[r];
        if (!reg) continue;
        reg->Reg_ID = static_cast<int>(r);
        reg->MyData = g.Datas_Regions[r];
        const int owner = reg->MyData->Reg_CurrentOwner;
        const tabula::WorldSprite* flag =
            owner >= 0 && static_cast<std::size_t>(owner) < h.Ctrs_Flags_and_Colors.size() ? h.Ctrs_Flags_and_Colors[static_cast<std::size_t>(owner)] : nullptr;
        if (flag) {
            if (r < h.Regs_Areas_Colors.size() && h.Regs_Areas_Colors[r]) h.Regs_Areas_Colors[r]->color = flag->color;
            if (reg->Reg_Flag_Ico) reg->Reg_Flag_Ico->sprite = flag->sprite;
        }
        reg->Army_Mydata = g.Datas_Army[r];
        DataClass_Army& army = *reg->Army_Mydata;
        if (h.Tutorial_IsOn && army.Army_CurrentOwner == kTutorialCountry) {
            tabula::StrArray& slots = army.Army_TroopSlots;
            slots.fill(kNull);
            const std::size_t squads = r == kTutorialTwoSquadRegion ? 2 : 1;
            for (std::size_t k = 0; k < squads && k < slots.size(); ++k) slots[k] = "TroopType_1_0";
        }
        if (reg->MyData->Reg_HasArmy == kYES) {
            show(reg->Army_Army_GOB, true);
            reg->Army_HasBeen_Hired_or_Moved();
            reg->Army_HasBeen_MoveAvaiableIco_OnOff();
        } else {
            show(reg->Army_Army_GOB, false);
        }
    }

    // Seas: record, fleet record and marker.
    for (std::size_t s = 0; s < S; ++s) {
        SeaScr* sea = h.Seas_Scrs[s];
        if (!sea) continue;
        sea->Sea_ID = static_cast<int>(s);
        sea->MyData = g.Datas_Seas[s];
        sea->Army_Mydata = g.Datas_Ship[s];
        if (sea->MyData->Sea_HasArmy == kYES) {
            show(sea->Army_Army_GOB, true);
            sea->Ship_HasBeen_Hired_or_Moved();
            sea->Ship_HasBeen_MoveAvaiableIco_OnOff();
        } else {
            show(sea->Army_Army_GOB, false);
        }
    }

    // A new game's news list: as many slots as the news tab shows, all empty.
    if (new_game) {
        const std::size_t slots = h.NWS_P_Slots_Center_Icons.size();
        g.NWS_P_Issues.resize(slots);
        g.NWS_P_Country_A.resize(slots);
        g.NWS_P_Country_P.resize(slots);
        g.NWS_P_HappnedTurn.resize(slots);
        g.NWS_P_Issues.fill(kNull);
        std::fill(g.NWS_P_HappnedTurn.begin(), g.NWS_P_HappnedTurn.end(), g.Game_Turn_Currenting);
        g.NWS_P_Issues_Amount = 0;
    }

    // The game's age.
    h.Game_DoSet_Age(g.Game_GameAge);
}

bool RecordsHub::Data_Save(int _Slot) {
    GamePlayScr& h = hub();
    if (!MyData) return false;
    DataClass_Game& g = *MyData;
    const int slot_before = g.Game_Save_Slot;

    // The slot. Its summary keys are written with the file, after it (SaveSlot_Save), so that a save
    // stopped at any point leaves keys that describe the file.
    g.Game_Save_Slot = _Slot;

    // The live records into their places in the game record.
    const std::size_t countries = std::min(h.Ctrs_Flags_and_Colors.size(), h.Ctrs_Scrs.size());
    for (std::size_t i = 0; i < countries; ++i)
        if (h.Ctrs_Scrs[i]) put_at(g.Datas_Countries, i, h.Ctrs_Scrs[i]->MyData);
    for (std::size_t r = 0; r < h.Regs_Scrs.size(); ++r)
        if (const RegScr* reg = h.Regs_Scrs[r]) {
            put_at(g.Datas_Regions, r, reg->MyData);
            put_at(g.Datas_Army, r, reg->Army_Mydata);
        }
    for (std::size_t s = 0; s < h.Seas_Scrs.size(); ++s)
        if (const SeaScr* sea = h.Seas_Scrs[s]) {
            put_at(g.Datas_Seas, s, sea->MyData);
            put_at(g.Datas_Ship, s, sea->Army_Mydata);
        }

    // The slot's file, replaced whole (the folder made when missing).
    Data_SaveLoadFileName = SaveSlot_FileName(_Slot);
    // Its summary keys go with it, written after the file.
    const SaveSlotSummary summary{g.Game_Player_Currenting, g.Game_Turn_Currenting, Game_MapID, Game_GameVersion};
    const tabula::files::Status written =
        Data_SaveLoadPath.is_set() ? SaveSlot_Save(prefs, Data_SaveLoadPath.view(), _Slot, g, summary, Data_SaveBytes)
                                   : tabula::files::Status::failure("the scene has no save folder");
    if (!written) {
        g.Game_Save_Slot = slot_before;
        tabula::log_error("The game could not be saved into slot " + std::to_string(_Slot) + ": " + written.error);
        return false;
    }

    // The slot's row of the open save list.
    if (h.SAV_P_Main && h.SAV_P_Main->active() && _Slot >= 0 && prefs) {
        const auto n = static_cast<std::size_t>(_Slot);
        const std::string key = std::to_string(_Slot);
        if (n < h.SAV_P_Slots_Flags.size() && h.SAV_P_Slots_Flags[n]) {
            tabula::Image* flag = h.SAV_P_Slots_Flags[n];
            show(flag->node(), true);
            const int c = prefs->get_int("Save_Slot_CountryID_" + key);
            if (c >= 0 && static_cast<std::size_t>(c) < h.Ctrs_Flags_and_Colors.size() && h.Ctrs_Flags_and_Colors[static_cast<std::size_t>(c)])
                flag->sprite = h.Ctrs_Flags_and_Colors[static_cast<std::size_t>(c)]->sprite;
        }
        if (n < h.SAV_P_Slots_Plus_Icons.size()) show(h.SAV_P_Slots_Plus_Icons[n], false);
        if (n < h.SAV_P_Slots_Outlines.size() && h.SAV_P_Slots_Outlines[n]) h.SAV_P_Slots_Outlines[n]->enabled = false;
        if (n < h.SAV_P_Slots_GOBs.size() && h.SAV_P_Slots_GOBs[n])
            if (tabula::Image* bg = h.SAV_P_Slots_GOBs[n]->get<tabula::Image>()) bg->color = h.Col_SaveSlot_Empty;
        if (n < h.SAV_P_Slots_Turns_Txts.size() && h.SAV_P_Slots_Turns_Txts[n])
            h.SAV_P_Slots_Turns_Txts[n]->text = std::to_string(prefs->get_int("Save_Slot_TurnsAmt_" + key));
        if (n < h.SAV_P_Slots_DeleteButts_GOBs.size()) show(h.SAV_P_Slots_DeleteButts_GOBs[n], true);
    }
    return true;
}

bool RecordsHub::Data_Load() {
    GamePlayScr& h = hub();

    // The slot and its file.
    const int n = prefs ? prefs->get_int(kSaveSlotForLoadKey, 0) : 0;
    Data_SaveLoadFileName = SaveSlot_FileName(n);
    const std::string path =
        Data_SaveLoadPath.is_set() ? tabula::files::join_name(Data_SaveLoadPath.view(), Data_SaveLoadFileName.view()) : std::string();
    if (path.empty() || !tabula::files::is_file(path)) {
        tabula::log_info("Save file was not found");
        return false;
    }

    // The game the file holds, refused whole when it cannot be read or does not fit the scene. Every
    // failure is a refusal, running out of memory included, and the texts of a refused file go with it.
    std::shared_ptr<DataClass_Game> loaded;
    std::string refused;
    try {
        const tabula::files::ReadResult file = tabula::files::read_file(path);
        if (!file) {
            refused = file.error;
        } else {
            DecodedGame decoded =
                SaveGame_Decode(std::span(reinterpret_cast<const std::uint8_t*>(file.data.data()), file.data.size()));
            const std::size_t N = h.Ctrs_Scrs.size();
            refused = misfit(*decoded.game, N, h.Regs_Scrs.size(), h.Seas_Scrs.size(), h.Ctrs_Flags_and_Colors.size());
            if (refused.empty()) {
                // What binding would allocate for the records, before they are accepted.
                for (std::size_t i = 0; i < decoded.game->Datas_Countries.size() && i < N; ++i)
                    fit_per_country_arrays(*decoded.game->Datas_Countries[i], N);
                loaded = decoded.keep();
            }
        }
    } catch (const SaveFileError& e) {
        refused = e.what();
    } catch (const std::bad_alloc&) {
        refused = "The save file cannot be read: there is not enough memory to load it";
    }
    if (!refused.empty()) {
        tabula::log_error(refused);
        loaded.reset();
    }

    // The loaded game, with its map and version from the slot's keys; a refused file leaves the
    // running game and its keys as they are.
    const bool taken = loaded != nullptr;
    if (loaded) {
        MyData = std::move(loaded);
        const std::string key = std::to_string(n);
        // The keys are made to describe the file first: a save stopped half way may have left them behind.
        if (prefs) SaveSlot_CheckKeys(*prefs, Data_SaveLoadPath.view(), n);
        if (prefs && prefs->has_key("Save_Slot_GameMap_" + key)) Game_MapID = prefs->get_int("Save_Slot_GameMap_" + key);
        if (prefs && prefs->has_key("Save_Slot_GameVersion_" + key)) Game_GameVersion = prefs->get_string("Save_Slot_GameVersion_" + key);
    }
    if (!MyData) return false;
    const bool new_game = n == kNewGameSlot;

    // Every object bound to the game, the new game set up, the age applied.
    Data_Do_BindObjects(new_game);

    // The HUD, the flag circles, the events bar and the news badge of the current country.
    const int current = MyData->Game_Player_Currenting;
    h.M_UI_Do_SetPlayerPanel();
    h.Regs_Do_Paint_FlagCircles(current);
    h.EVL_P_Do_SetPlayerEvents(current);
    h.UI_Do_Refresh_NWS_CRN_Button();

    // The your-turn card; for a new game the game notes, and the new-game slot's file goes.
    if (!new_game) {
        h.YTR_P_CountryID = current;
        h.YTR_P_DoOpen();
    } else {
        h.TNT_P_DoOpen();
        if (const tabula::files::Status gone = tabula::files::remove_file(path); !gone) tabula::log_error(gone.error);
    }
    return taken;
}
