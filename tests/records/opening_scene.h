// A gameplay scene with its services, as the game opens one: a headless app whose data folder is a
// fresh temporary folder, a preference store in memory, the fake advert service. Shared by the tests of
// the saves, the ages and the scene opening.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/prefs.h"
#include "platform/temp_dir.h"
#include "records/gameplay_scene.h"
#include "records/save_slots.h"
#include "records/start_record.h"
#include "scene_fixtures.h"

namespace opening {

// The scenes the tests run on: the hand-made map A (six regions, two seas) and the game's map 0.
enum class Map { FixtureA, Map0 };

inline SceneValues values_of(Map map) {
    return map == Map::FixtureA ? scene_fixtures::fixture_values("map_a.json") : game_scene_values(0);
}

inline const char* name_of(Map map) { return map == Map::FixtureA ? "FixtureA" : "Map0"; }

struct Scene {
    tabula::testing::TempDir dir;
    tabula::HeadlessApp app;
    tabula::Prefs prefs;
    tabula::FakeAdService ads;
    std::unique_ptr<GameplayScene> scene;

    explicit Scene(SceneValues values) : app(dir.path()) {
        scene = std::make_unique<GameplayScene>(std::move(values), GameplayServices{&app, &prefs, &ads});
    }
    explicit Scene(Map map) : Scene(values_of(map)) {}

    GamePlayScr& hub() { return scene->hub; }
    tabula::TaskRunner& tasks() { return scene->tasks(); }

    // The scene's start and the whole opening, every wait jumped over.
    void open() {
        scene->start();
        tasks().run_until_idle();
    }

    std::string saves() const { return dir.path() + "/saves/"; }
    std::string save_file(int slot) const { return saves() + SaveSlot_FileName(slot); }

    // A file of the slot written as the game writes it, with the slot's summary keys.
    void write_slot(int slot, const DataClass_Game& game, int map_id = 0) {
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(SaveSlot_WriteFile(saves(), slot, game, bytes));
        SaveSlot_WriteKeys(prefs, slot, {game.Game_Player_Currenting, game.Game_Turn_Currenting, map_id, "test-version"});
    }
    // Raw bytes as the slot's file.
    void write_slot_bytes(int slot, std::string_view bytes) {
        ASSERT_TRUE(tabula::files::create_directories(saves()));
        ASSERT_TRUE(tabula::files::replace_file(save_file(slot), bytes));
    }
    // The slot to load and the load.
    void load(int slot) {
        prefs.set_int(kSaveSlotForLoadKey, slot);
        hub().Data_Load();
    }

    std::size_t countries() { return hub().Ctrs_Scrs.size(); }
    std::size_t regions() { return hub().Regs_Scrs.size(); }
    std::size_t seas() { return hub().Seas_Scrs.size(); }
};

// A game that fits the scene, made as the menu makes one: every array at the scene's sizes (seas and
// fleets as many as regions), region r owned by country (r % 5) + 1, country 2 the one player, an army
// in every third region, the age "1914", at turn 7.
inline std::shared_ptr<DataClass_Game> fitting_game(Scene& s) {
    auto g = clean_game_record(s.countries(), s.regions(), s.regions());
    g->Game_SpectatorMode = tabula::kNO;
    g->Game_WinnerOrDefeaterIsShown = tabula::kNO;
    g->Game_VictoryDefeatResult = tabula::kNull;
    g->Game_TheWinner = -1;
    g->Game_Players_Amount = 1;
    g->Game_Player_Currenting = 2;
    g->Game_Turn_Currenting = 7;
    g->Game_GameAge = "1914";
    g->Game_Save_Slot = 3;
    g->NWS_P_Issues = tabula::StrArray(20, tabula::kNull);
    g->NWS_P_Country_A.assign(20, 0);
    g->NWS_P_Country_P.assign(20, 0);
    g->NWS_P_HappnedTurn.assign(20, 1);
    g->Datas_Countries[0]->Ctr_Regions_Amt = 0;
    for (std::size_t r = 0; r < s.regions(); ++r) {
        const int owner = static_cast<int>(r % 5) + 1;
        g->Datas_Regions[r]->Reg_CurrentOwner = owner;
        g->Datas_Regions[r]->Reg_FirstOwner = owner;
        ++g->Datas_Countries[static_cast<std::size_t>(owner)]->Ctr_Regions_Amt;
        if (r % 3 == 0) {
            g->Datas_Regions[r]->Reg_HasArmy = tabula::kYES;
            DataClass_Army& a = *g->Datas_Army[r];
            a.Army_CurrentOwner = owner;
            a.Army_TroopsOrderType = "523";
            for (std::size_t k = 0; k < 4; ++k) a.Army_TroopSlots[k] = "TroopType_1_0";
            ++g->Datas_Countries[static_cast<std::size_t>(owner)]->Ctr_Armies_Amt;
        }
    }
    g->Datas_Countries[2]->Ctr_IsPlayer = tabula::kYES;
    g->Datas_Countries[2]->Ctr_Gold = 4321;
    return g;
}

}  // namespace opening
