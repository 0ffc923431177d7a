#include "menu/headless_menu.h"

#include <memory>
#include <vector>

#include "platform/ui.h"
#include "records/scene_values.h"

MenuWorld::MenuWorld(const MenuWorldOptions& o) {
    tabula::Node* holder = scene.create("SceneValues");
    holder->set_active(false);
    for (std::size_t i = 0; i < o.countries; ++i) {
        auto* r = scene.create("Flag", holder)->add<tabula::WorldSprite>();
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

    tabula::Node* canvas = scene.create("Canvas");
    canvas->add<tabula::Canvas>();
    tabula::Node** templates[] = {&menu.PRF_CountryButton_NG_M_Ctrs_List, &menu.PRF_CountryButton_NG_T_Ctrs_List,
                                        &menu.PRF_CountryButton_NG_T_Ctrs_Add_List, &menu.PRF_CountryButton_NG_P_Ctrs_List,
                                        &menu.PRF_CountryButton_NG_P_Ctrs_Added_List};
    tabula::Node** contents[] = {&menu.NG_R_List_Content, &menu.NG_T_Ctrs_List_Content,
                                       &menu.NG_T_Ctrs_Add_List_Content, &menu.NG_P_List_Content,
                                       &menu.NG_P_Added_List_Content};
    for (int l = 0; l < kCountryListCount; ++l) {
        *templates[l] = make_country_row_template(scene, static_cast<CountryList>(l), holder);
        tabula::Node* content = scene.create("Content", canvas);
        content->add<tabula::Layout>();
        content->local_position = {10.0f * static_cast<float>(l + 1), 5, 0};
        *contents[l] = content;
    }
    menu.Data_ScenariosPath = o.scenarios_folder;
    menu.Game_GameVersion = kGameVersion;  // the version the gameplay scenes carry
}

DataClass_Scenario& scenario(MainMenuScr& m, int map, int slot) {
    return *m.Map_Scenarios(map)->at(static_cast<std::size_t>(slot));
}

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
    static const char* const kAgeYears[] = {"2021", "1945", "1914", "1800", "1700", "400", "-200"};
    const DataClass_Scenario& s = scenario(m, map, slot);
    m.NG_M_Map_Selected = map;
    m.NG_M_Scenario_Selected = slot;
    m.Regs_Owner = s.Regs_Owner;
    m.Regs_HasArmy = s.Regs_HasArmy;
    m.Ctrs_Teams = s.Ctrs_Teams;
    m.Ctrs_Regions_Amt = s.Ctrs_Regions_Amt;
    m.Ctrs_Armies_Amt = s.Ctrs_Armies_Amt;
    for (std::size_t t = 1; t < m.Teams_Datas.size(); ++t) {
        m.Teams_IsOn[t] = s.Teams_IsOn[t];
        m.Teams_Names[t] = s.Teams_Names[t];
        m.Teams_Datas[t] = std::make_shared<DataClass_Team>(*s.Teams_Datas[t]);
    }
    m.NG_B_Age_ID_Setted = s.Game_GameAge_ID;
    m.NG_B_Age_Setted = s.Game_GameAge_ID >= 1 && s.Game_GameAge_ID <= 7 ? kAgeYears[s.Game_GameAge_ID - 1] : kAgeYears[0];
    fresh_region_records(m, s.Regs_Owner.size());
}
