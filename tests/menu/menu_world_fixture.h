// A headless menu scene (for tests and benchmarks) with the scene values the world data reads: a roster of flag renderers (flag of
// country i: sprite 1000 + i), team and scenario buttons, the region images of the three maps, the row
// templates and contents of the five country lists, and the folder of the built-in scenario tables.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "menu/main_menu_scr.h"
#include "platform/scene.h"
#include "platform/str.h"
#include "platform/ui.h"
#include "platform/world.h"

inline const std::string kGameScenarios = std::string(TABULA_DATA_DIR) + "/scenarios";
#ifdef TABULA_FIXTURES_DIR
inline const std::string kFixtureScenarios = std::string(TABULA_FIXTURES_DIR) + "/scenarios";
#endif
// The region count of the fixture scenario tables of every map.
inline constexpr std::size_t kFixtureRegions = 6;

inline tabula::Sprite flag_of(std::size_t country) { return tabula::Sprite(static_cast<std::uint32_t>(1000 + country)); }

struct MenuWorldOptions {
    std::size_t countries = 278;
    std::size_t teams = 16;
    std::size_t scenarios = 32;
    std::array<std::size_t, 3> regions{238, 162, 180};
    std::string scenarios_folder = kGameScenarios;
};

#ifdef TABULA_FIXTURES_DIR
// The fixture options with the small tables of tests/fixtures/scenarios.
inline MenuWorldOptions fixture_tables() {
    MenuWorldOptions o;
    o.regions = {kFixtureRegions, kFixtureRegions, kFixtureRegions};
    o.scenarios_folder = kFixtureScenarios;
    return o;
}
#endif

class MenuWorld {
public:
    explicit MenuWorld(const MenuWorldOptions& o = {}) {
        tabula::GameObject* holder = scene.create("SceneValues");
        holder->set_active(false);
        for (std::size_t i = 0; i < o.countries; ++i) {
            auto* r = scene.create("Flag", holder)->add<tabula::SpriteRenderer>();
            r->sprite = flag_of(i);
            menu.Ctrs_Flags_and_Colors.push_back(r);
        }
        auto images = [&](std::size_t n) {
            std::vector<tabula::Image*> out;
            for (std::size_t i = 0; i < n; ++i) out.push_back(scene.create("Image", holder)->add<tabula::Image>());
            return out;
        };
        menu.NG_T_Teams_List_TB_BGs = images(o.teams);
        menu.NG_M_Scenario_Buttons_BGs = images(o.scenarios);
        menu.NG_M_Map_1_Regions_Images = images(o.regions[0]);
        menu.NG_M_Map_2_Regions_Images = images(o.regions[1]);
        menu.NG_M_Map_3_Regions_Images = images(o.regions[2]);

        tabula::GameObject* canvas = scene.create("Canvas");
        canvas->add<tabula::Canvas>();
        tabula::GameObject** templates[] = {&menu.PRF_CountryButton_NG_M_Ctrs_List, &menu.PRF_CountryButton_NG_T_Ctrs_List,
                                            &menu.PRF_CountryButton_NG_T_Ctrs_Add_List, &menu.PRF_CountryButton_NG_P_Ctrs_List,
                                            &menu.PRF_CountryButton_NG_P_Ctrs_Added_List};
        tabula::GameObject** contents[] = {&menu.NG_R_List_Content, &menu.NG_T_Ctrs_List_Content,
                                           &menu.NG_T_Ctrs_Add_List_Content, &menu.NG_P_List_Content,
                                           &menu.NG_P_Added_List_Content};
        for (int l = 0; l < kCountryListCount; ++l) {
            *templates[l] = make_country_row_template(scene, static_cast<CountryList>(l), holder);
            tabula::GameObject* content = scene.create("Content", canvas);
            content->add<tabula::RectTransform>();
            content->local_position = {10.0f * static_cast<float>(l + 1), 5, 0};
            *contents[l] = content;
        }
        menu.Data_ScenariosPath = o.scenarios_folder;
        menu.Game_GameVersion = "1.0.7";
    }

    tabula::Scene scene;
    MainMenuScr menu;
};

inline DataClass_Scenario& scenario(MainMenuScr& m, int map, int slot) {
    return *m.Map_Scenarios(map)->at(static_cast<std::size_t>(slot));
}
