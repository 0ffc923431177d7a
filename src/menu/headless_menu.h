// A menu scene without an interface: the scene values the world data reads (a roster of flag renderers,
// the team and scenario buttons, the region images of the three maps, the row templates and contents of
// the five country lists, the folder of the built-in scenario tables) and the menu object on them. The
// tests and benchmarks of the world data and the game creation run on it, and so does the start-up
// scene that opens a game while the game has no menu scene of its own.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "menu/main_menu_scr.h"
#include "platform/scene.h"
#include "platform/world.h"

// The badge of a team slot, as the team buttons carry it and the country lists copy it: a coloured
// circle with a text (the slot's number; a dash for the Neutral team of slot 0) in a colour that reads
// on it.
struct TeamBadge {
    tabula::Color circle;
    std::string text;
    tabula::Color text_color;
};
TeamBadge team_badge(std::size_t slot);

// The flag sprite of country i in the headless roster: sprite 1000 + i.
inline tabula::Sprite flag_of(std::size_t country) { return tabula::Sprite(static_cast<std::uint32_t>(1000 + country)); }

struct MenuWorldOptions {
    std::size_t countries = 278;
    std::size_t teams = 16;
    std::size_t scenarios = 32;
    std::array<std::size_t, 3> regions{238, 162, 180};
    std::string scenarios_folder = std::string(TABULA_DATA_DIR) + "/scenarios";
};

class MenuWorld {
public:
    explicit MenuWorld(const MenuWorldOptions& o = {});

    tabula::Scene scene;
    MainMenuScr menu;
};

// The widgets the world data reads besides the roster (o.countries is not used here): the team and
// scenario buttons' backgrounds (each team button with its badge: the children "Badge" and its
// "Text", in MenuNewGame's NG_T_Teams_List_TB_TeamCircle_Clrs and _Txts) and the region images of the
// three maps (inactive, under `holder`),
// the row templates of the five country lists (under `holder`) and their list contents (interface
// objects under `lists`). The headless menu and the menu scene both make them this way.
void build_world_data_widgets(tabula::Scene& scene, MainMenuScr& menu, const MenuWorldOptions& o, tabula::Node* holder,
                              tabula::Node* lists);

// Built-in scenario slot of a map (the slot must exist: the world data makes every slot).
DataClass_Scenario& scenario(MainMenuScr& m, int map, int slot);

// One fresh record per region in each of the menu's region, sea, army and fleet lists, as choosing a
// map makes them.
void fresh_region_records(MainMenuScr& m, std::size_t regions);

// The working scenario of a built-in slot, copied as the Map tab sets a scenario up (the map's switch,
// with fresh region records, then the slot's set-up, each run to its end on the menu's task runner
// when it has one); the age is the year of the scenario's age id.
void set_up_scenario(MainMenuScr& m, int map, int slot);
