/*
 * Runs the menu's game creation without any input. start() readies the menu object held in world_,
 * hands it the app, the preferences and the save folder, marks at most one country as a player and
 * ends in Game_Do_Start. A failed check on the way is logged and leaves no game started.
 */
#include "menu/quick_start.h"

#include <memory>
#include <string>

#include "platform/app.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "records/builtin_scenarios.h"

QuickStartScene::QuickStartScene(tabula::App& app, tabula::Prefs& prefs, int map, int slot)
    : app_(app), prefs_(prefs), map_(map), slot_(slot) {}

void QuickStartScene::start() {
    MainMenuScr& m = world_.menu;
    m.ManualStart();
    m.app = &app_;
    m.prefs = &prefs_;
    m.tasks = &tasks();
    m.Data_SaveLoadPath = app_.persistent_data_path() + "/saves/";
    // Every country at the usual economy, none a player but the one chosen below.
    const std::size_t countries = m.Ctrs_Flags_and_Colors.size();
    m.Ctrs_Economy.assign(countries, 1.0f);
    m.Ctrs_IsPlayer.assign(countries, tabula::kNO);

    if (builtin_slot(map_, slot_) == nullptr) {
        tabula::log_error("Quick start: map " + std::to_string(map_) + " has no built-in scenario " +
                          std::to_string(slot_));
        return;
    }
    set_up_scenario(m, map_, slot_);
    // front() below needs at least one entry, so a scenario without regions must stop here.
    if (m.Regs_Owner.empty()) {
        tabula::log_error("Quick start: the scenario of map " + std::to_string(map_) + " has no regions");
        return;
    }
    const int player = m.Regs_Owner.front();
    // An owner id outside the roster would index past Ctrs_IsPlayer, so nobody is marked and the
    // game starts for a spectator.
    if (player >= 0 && static_cast<std::size_t>(player) < countries) {
        m.Ctrs_IsPlayer[static_cast<std::size_t>(player)] = tabula::kYES;
        m.NG_P_Players_Amt = 1;
        m.Game_Do_Start("Player");
    } else {
        m.Game_Do_Start("Spectator");
    }
}

void register_quick_start_scene(tabula::SceneLoader& loader, tabula::App& app, tabula::Prefs& prefs) {
    // Each call builds a fresh scene at the default map 0 and slot 0.
    loader.register_scene(kQuickStartSceneIndex, [&app, &prefs]() -> std::unique_ptr<tabula::SceneBase> {
        return std::make_unique<QuickStartScene>(app, prefs);
    });
}
