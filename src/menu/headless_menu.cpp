/*
 * Stands up a scene holding just the objects that the menu's data code reaches through its lists
 * and pointers, then offers helpers that drive that menu from code. The constructor makes the
 * parent nodes and the flag roster and passes both parents to the widget builder, which fills the
 * rest of the menu object. The helpers take any menu object, so they also work on one built
 * elsewhere. Choosing a scenario goes through the menu's own handlers, which read the selection
 * from its fields, so the fields are written before each handler runs.
 */
#include "menu/headless_menu.h"

#include <memory>
#include <vector>

#include "platform/tasks.h"
#include "platform/ui.h"
#include "records/scene_values.h"

MenuWorld::MenuWorld(const MenuWorldOptions& o) {
    tabula::Node* holder = scene.create("SceneValues");
    // Switched off before anything is put under it, so flags, images and row templates never
    // appear as active objects.
    holder->set_active(false);
    for (std::size_t i = 0; i < o.countries; ++i) {
        auto* r = scene.create("Flag", holder)->add<tabula::WorldSprite>();
        r->sprite = flag_of(i);
        // The position in this list is the country id: entry 5 carries sprite 1005.
        menu.Ctrs_Flags_and_Colors.push_back(r);
    }
    tabula::Node* canvas = scene.create("Canvas");
    canvas->add<tabula::Canvas>();
    build_world_data_widgets(scene, menu, o, holder, canvas);
    menu.Data_ScenariosPath = o.scenarios_folder;
    menu.Game_GameVersion = kGameVersion;  // the version the gameplay scenes carry
}

void build_world_data_widgets(tabula::Scene& scene, MainMenuScr& menu, const MenuWorldOptions& o, tabula::Node* holder,
                              tabula::Node* lists) {
    auto images = [&](std::size_t n) {
        std::vector<tabula::Image*> out;
        for (std::size_t i = 0; i < n; ++i) out.push_back(scene.create("Image", holder)->add<tabula::Image>());
        return out;
    };
    // The backgrounds come before the badges, since each badge is made as a child of its slot's
    // background.
    menu.NG_T_Teams_List_TB_BGs = images(o.teams);
    // The image lists are replaced by assignment, but these two grow by push_back; clearing them
    // keeps entry t on team t when the widgets are built again.
    menu.NG_T_Teams_List_TB_TeamCircle_Clrs.clear();
    menu.NG_T_Teams_List_TB_TeamCircle_Txts.clear();
    for (std::size_t t = 0; t < o.teams; ++t) {
        const TeamBadge badge = team_badge(t);
        tabula::Node* circle = tabula::create_ui(scene, "Badge", menu.NG_T_Teams_List_TB_BGs[t]->node());
        auto* colour = circle->add<tabula::Image>();
        colour->color = badge.circle;
        auto* text = tabula::create_ui(scene, "Text", circle)->add<tabula::Text>();
        text->text = badge.text;
        text->color = badge.text_color;
        menu.NG_T_Teams_List_TB_TeamCircle_Clrs.push_back(colour);
        menu.NG_T_Teams_List_TB_TeamCircle_Txts.push_back(text);
    }
    menu.NG_M_Scenario_Buttons_BGs = images(o.scenarios);
    menu.NG_M_Map_1_Regions_Images = images(o.regions[0]);
    menu.NG_M_Map_2_Regions_Images = images(o.regions[1]);
    menu.NG_M_Map_3_Regions_Images = images(o.regions[2]);

    // Entry l here and entry l of the contents below serve the list whose CountryList value is l,
    // so a change of the order or number of lists must be made in both arrays.
    tabula::Node** templates[] = {&menu.PRF_CountryButton_NG_M_Ctrs_List, &menu.PRF_CountryButton_NG_T_Ctrs_List,
                                  &menu.PRF_CountryButton_NG_T_Ctrs_Add_List, &menu.PRF_CountryButton_NG_P_Ctrs_List,
                                  &menu.PRF_CountryButton_NG_P_Ctrs_Added_List};
    tabula::Node** contents[] = {&menu.NG_R_List_Content, &menu.NG_T_Ctrs_List_Content, &menu.NG_T_Ctrs_Add_List_Content,
                                 &menu.NG_P_List_Content, &menu.NG_P_Added_List_Content};
    for (int l = 0; l < kCountryListCount; ++l) {
        *templates[l] = make_country_row_template(scene, static_cast<CountryList>(l), holder);
        tabula::Node* content = scene.create("Content", lists);
        content->add<tabula::Layout>();
        content->local_position = {10.0f * static_cast<float>(l + 1), 5, 0};
        *contents[l] = content;
    }
}

TeamBadge team_badge(std::size_t slot) {
    using tabula::Color;
    // Fifteen colours far apart, each with its slot number in a colour that reads on it.
    struct Look {
        unsigned circle;
        bool dark_text;
    };
    static constexpr Look kLooks[15] = {
        {0xD62839, false}, {0x2F6BD8, false}, {0x2E9E4F, false}, {0xF08A24, true},  {0x7B3FB5, false},
        {0xF2D024, true},  {0x22B8CF, true},  {0xE75A9B, false}, {0x8B5A2B, false}, {0x9BCB3C, true},
        {0x243B8C, false}, {0x8E1F3A, false}, {0x11806A, false}, {0xB49BE0, true},  {0x7A7A2A, false},
    };
    const Color dark = Color::rgb(0x101418), light = Color::rgb(0xFFFFFF);
    // Slot 0 has to leave here: slot - 1 below is unsigned and would wrap round to a huge index.
    if (slot == 0) return {Color::rgb(0x8A939E), "\xE2\x80\x93", dark};  // Neutral: a dash on grey
    // Slot 15 takes the last look and slot 16 the first one again, still with its own number as
    // text; the default 16 teams (slots 0 to 15) share no look.
    const Look& look = kLooks[(slot - 1) % 15];
    return {Color::rgb(look.circle), std::to_string(slot), look.dark_text ? dark : light};
}

DataClass_Scenario& scenario(MainMenuScr& m, int map, int slot) {
    return *m.Map_Scenarios(map)->at(static_cast<std::size_t>(slot));
}

// All four lists are emptied and refilled together, so they have equal lengths and index k means
// the same region in each. Fleets use the army record type too.
void fresh_region_records(MainMenuScr& m, std::size_t regions) {
    m.Datas_Regions.clear();
    m.Datas_Seas.clear();
    m.Datas_Army.clear();
    m.Datas_Ship.clear();
    for (std::size_t k = 0; k < regions; ++k) {
        m.Datas_Regions.push_back(std::make_shared<DataClass_Reg>());
        m.Datas_Seas.push_back(std::make_shared<DataClass_Sea>());
        m.Datas_Army.push_back(std::make_shared<DataClass_Army>());
        m.Datas_Ship.push_back(std::make_shared<DataClass_Army>());
    }
}

void set_up_scenario(MainMenuScr& m, int map, int slot) {
    // The set-up runs behind the wait panel as a timed task when the menu has a task runner: its steps
    // are run here before the next one starts.
    auto settle = [&m] {
        if (m.tasks != nullptr) m.tasks->run_until_idle(64);
    };
    m.NG_M_Map_Selected = map;
    m.NG_M_DoSet_Map();
    settle();
    // Must come before the next line, or the previous slot is lost: going from 3 to 7 leaves 3
    // here and 7 as the selection.
    m.NG_M_Scenario_Selected_Previous = m.NG_M_Scenario_Selected;
    m.NG_M_Scenario_Selected = slot;
    m.NG_M_DoSet_Scenario();
    settle();
}
