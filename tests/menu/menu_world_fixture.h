// The headless menu of the tests and benchmarks, with the folders of the game's and the fixture's
// built-in scenario tables.
#pragma once

#include <cstddef>
#include <string>

#include "menu/headless_menu.h"
#include "platform/app.h"
#include "platform/prefs.h"

inline const std::string kGameScenarios = std::string(TABULA_DATA_DIR) + "/scenarios";
// The game's own scenario table of a map.
inline std::string game_table_path(int map) { return kGameScenarios + "/map" + std::to_string(map) + ".json"; }
#ifdef TABULA_FIXTURES_DIR
inline const std::string kFixtureScenarios = std::string(TABULA_FIXTURES_DIR) + "/scenarios";
#endif
// The region count of the fixture scenario tables of every map.
inline constexpr std::size_t kFixtureRegions = 6;

#ifdef TABULA_FIXTURES_DIR
// The fixture options with the small tables of tests/fixtures/scenarios.
inline MenuWorldOptions fixture_tables() {
    MenuWorldOptions o;
    o.regions = {kFixtureRegions, kFixtureRegions, kFixtureRegions};
    o.scenarios_folder = kFixtureScenarios;
    return o;
}
#endif

// A game started on the headless menu as the new-game panel starts one: the world data, a built-in
// scenario of the map set up, the owner of region 0 (or of player_region) as the one player (none for a
// spectator's game) and every country at the usual economy, written as the new-game slot 999 into the
// app's save folder.
inline void start_menu_game(MenuWorld& w, tabula::App& app, tabula::Prefs& prefs, int map, int slot, bool spectator,
                            std::size_t player_region = 0) {
    MainMenuScr& m = w.menu;
    m.ManualStart();
    m.app = &app;
    m.prefs = &prefs;
    m.Data_SaveLoadPath = app.persistent_data_path() + "/saves/";
    const std::size_t countries = m.Ctrs_Flags_and_Colors.size();
    m.Ctrs_Economy.assign(countries, 1.0f);
    m.Ctrs_IsPlayer.assign(countries, tabula::kNO);
    set_up_scenario(m, map, slot);
    if (spectator) {
        m.NG_P_Players_Amt = 0;
        m.Game_Do_Start("Spectator");
        return;
    }
    m.Ctrs_IsPlayer[static_cast<std::size_t>(m.Regs_Owner.at(player_region))] = tabula::kYES;
    m.NG_P_Players_Amt = 1;
    m.Game_Do_Start("Player");
}
inline void start_first_owner_game(MenuWorld& w, tabula::App& app, tabula::Prefs& prefs, int map, int slot) {
    start_menu_game(w, app, prefs, map, slot, false);
}
// The same game started from the Spectator button: no player; the computer plays every country.
inline void start_spectator_game(MenuWorld& w, tabula::App& app, tabula::Prefs& prefs, int map, int slot) {
    start_menu_game(w, app, prefs, map, slot, true);
}
