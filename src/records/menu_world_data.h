// The part of the menu scene object (MainMenuScr) that holds the built-in world and creates new games:
// the country records of the roster with their religions, the default teams and the new-game panel's
// working arrays, the scenario slots of the three maps with their built-in scenarios, the country
// buttons of the five new-game country lists, and the game record that the game start fills and writes
// as the new-game save slot.
//
//     MainMenuScr menu;                  // scene values set by the menu scene builder (or a test)
//     menu.ManualStart();                // once per menu start: the world data
//     ...                                // the new-game panel fills the working scenario
//     menu.Game_Do_Start("Player");      // the game record, slot 999 and the gameplay scene's load
//
// Creation values are the member initialisers: every array empty, the game record freshly constructed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "menu/menu_part.h"
#include "platform/str.h"
#include "platform/str_array.h"
#include "records/records.h"

namespace tabula {
class Node;
class Scene;
class Image;
class Outline;
class WorldSprite;
class Text;
}  // namespace tabula

// The shape of a row template of the country lists: each list names the components of the row itself
// and of its children 0 to 4 (see the member arrays below).
enum class CountryList { Regions, TeamMembers, TeamAdd, Players, PlayersAdded };
inline constexpr int kCountryListCount = 5;

struct MenuWorldData : MenuPart<MenuWorldData> {
    // --- Scene values the world data reads.
    // Per country id: the flag (sprite) and the map colour; the length is the roster's country count.
    std::vector<tabula::WorldSprite*> Ctrs_Flags_and_Colors;
    // The Teams tab's team buttons: their count is the number of team slots.
    std::vector<tabula::Image*> NG_T_Teams_List_TB_BGs;
    // The Map tab's scenario buttons: their count is the number of scenario slots of every map.
    std::vector<tabula::Image*> NG_M_Scenario_Buttons_BGs;
    // The Map tab's region images of maps 0, 1 and 2: their counts are the maps' region counts.
    std::vector<tabula::Image*> NG_M_Map_1_Regions_Images;
    std::vector<tabula::Image*> NG_M_Map_2_Regions_Images;
    std::vector<tabula::Image*> NG_M_Map_3_Regions_Images;
    // Row templates of the five country lists, and the list contents the copies go into.
    tabula::Node* PRF_CountryButton_NG_M_Ctrs_List = nullptr;
    tabula::Node* PRF_CountryButton_NG_T_Ctrs_List = nullptr;
    tabula::Node* PRF_CountryButton_NG_T_Ctrs_Add_List = nullptr;
    tabula::Node* PRF_CountryButton_NG_P_Ctrs_List = nullptr;
    tabula::Node* PRF_CountryButton_NG_P_Ctrs_Added_List = nullptr;
    tabula::Node* NG_R_List_Content = nullptr;
    tabula::Node* NG_T_Ctrs_List_Content = nullptr;
    tabula::Node* NG_T_Ctrs_Add_List_Content = nullptr;
    tabula::Node* NG_P_List_Content = nullptr;
    tabula::Node* NG_P_Added_List_Content = nullptr;
    // The build's version text, written into every new game.
    tabula::Str Game_GameVersion;
    // The save folder (the persistent data folder + "/saves/"), set when the menu starts.
    tabula::Str Data_SaveLoadPath;
    // The folder of the built-in scenarios' owner and army tables (mapN.json per map).
    std::string Data_ScenariosPath = std::string(TABULA_DATA_DIR) + "/scenarios";

    // --- The country roster: one record per country id, with its religion.
    std::vector<std::shared_ptr<DataClass_Ctr>> Datas_Countries;

    // --- The working scenario of the new-game panel (sized here, filled by the panel).
    std::vector<tabula::Str> Teams_Names;  // per team slot
    tabula::StrArray Teams_IsOn;           // per team slot: slot 0 (the neutral team) "YES"
    std::vector<std::shared_ptr<DataClass_Team>> Teams_Datas;
    std::vector<tabula::Str> Ctrs_Names;  // per country id, written by the menu texts
    tabula::StrArray Ctrs_IsPlayer;
    std::vector<float> Ctrs_Economy;
    std::vector<int> Ctrs_Teams;
    std::vector<int> Ctrs_Regions_Amt;
    std::vector<int> Ctrs_Armies_Amt;
    std::vector<int> Regs_Owner;    // per region id of the chosen map (sized when a map is chosen)
    tabula::StrArray Regs_HasArmy;  // per region id: "YES" where a start army stands

    // --- Scenario slots of maps 0, 1 and 2 and their switches ("YES": the panel offers the slot).
    std::vector<std::shared_ptr<DataClass_Scenario>> Map_1_Scenarios;
    std::vector<std::shared_ptr<DataClass_Scenario>> Map_2_Scenarios;
    std::vector<std::shared_ptr<DataClass_Scenario>> Map_3_Scenarios;
    tabula::StrArray Map_1_Scenarios_IsOn;
    tabula::StrArray Map_2_Scenarios_IsOn;
    tabula::StrArray Map_3_Scenarios_IsOn;

    // --- The five country lists, per country id: the components of country i's button.
    // Regions tab.
    std::vector<tabula::Outline*> NG_R_List_CB_Outlines;
    std::vector<tabula::Image*> NG_R_List_CB_BGs;
    std::vector<tabula::Image*> NG_R_List_CB_Flags;
    std::vector<tabula::Text*> NG_R_List_CB_Names;
    std::vector<tabula::Image*> NG_R_List_CB_Marked_Icons;
    // Teams tab: the team's members.
    std::vector<tabula::Image*> NG_T_Ctrs_List_CB_BGs;
    std::vector<tabula::Image*> NG_T_Ctrs_List_CB_Flags;
    std::vector<tabula::Text*> NG_T_Ctrs_List_CB_Names;
    std::vector<tabula::Outline*> NG_T_Ctrs_List_CB_Delete_Outlines;
    // Teams tab: countries to add.
    std::vector<tabula::Outline*> NG_T_Ctrs_Add_List_CB_Outlines;
    std::vector<tabula::Image*> NG_T_Ctrs_Add_List_CB_BGs;
    std::vector<tabula::Image*> NG_T_Ctrs_Add_List_CB_Flags;
    std::vector<tabula::Text*> NG_T_Ctrs_Add_List_CB_Names;
    std::vector<tabula::Image*> NG_T_Ctrs_Add_List_CB_TeamCircle_Clrs;
    std::vector<tabula::Text*> NG_T_Ctrs_Add_List_CB_TeamCircle_Txts;
    std::vector<tabula::Image*> NG_T_Ctrs_Add_List_CB_Marked_Icos;
    // Player tab: countries that can be chosen.
    std::vector<tabula::Outline*> NG_P_List_CB_Outlines;
    std::vector<tabula::Image*> NG_P_List_CB_BGs;
    std::vector<tabula::Image*> NG_P_List_CB_Flags;
    std::vector<tabula::Text*> NG_P_List_CB_Names;
    std::vector<tabula::Image*> NG_P_List_List_CB_TeamCircle_Clrs;
    std::vector<tabula::Text*> NG_P_List_List_CB_TeamCircle_Txts;
    // Player tab: the chosen countries.
    std::vector<tabula::Image*> NG_P_Added_List_CB_BGs;
    std::vector<tabula::Image*> NG_P_Added_List_CB_Flags;
    std::vector<tabula::Text*> NG_P_Added_List_CB_Names;
    std::vector<tabula::Image*> NG_P_Added_List_List_CB_TeamCircle_Clrs;
    std::vector<tabula::Text*> NG_P_Added_List_List_CB_TeamCircle_Txts;
    std::vector<tabula::Image*> NG_P_Added_List_CB_Delete_Images;
    std::vector<tabula::Outline*> NG_P_Added_List_CB_Delete_Outlines;

    // --- The game under construction and the records of the chosen map (one fresh record per region
    // in each of the four arrays, made when a map is chosen).
    std::shared_ptr<DataClass_Game> Data_Game = std::make_shared<DataClass_Game>();
    std::vector<std::shared_ptr<DataClass_Reg>> Datas_Regions;
    std::vector<std::shared_ptr<DataClass_Sea>> Datas_Seas;
    std::vector<std::shared_ptr<DataClass_Army>> Datas_Army;
    std::vector<std::shared_ptr<DataClass_Army>> Datas_Ship;
    std::vector<std::uint8_t> Data_SaveBytes;  // the new-game slot's bytes (one buffer, reused)

    // The world data, once per menu start, in this order: the country records with their religions,
    // the team slots and team records, the working arrays, the built-in scenarios of maps 0, 1 and 2,
    // and the country buttons of the five country lists. A built-in scenario table that is missing or
    // refused leaves that map's built-in slots switched off (see records/builtin_scenarios.h).
    void ManualStart();

    // Starts a game ("Player" or "Spectator") from the working scenario and the balance options: the
    // game record, the new-game slot 999 with its summary keys, and the load of the map's gameplay
    // scene. When the slot cannot be written the failure is logged and the menu stays (new-game panel
    // shown again, no scene load).
    void Game_Do_Start(std::string_view mode);

    // The scenario slots and switches of a map (0, 1 or 2); null for another map.
    std::vector<std::shared_ptr<DataClass_Scenario>>* Map_Scenarios(int map);
    tabula::StrArray* Map_Scenarios_IsOn(int map);
    // The region count of a map: the number of its region images (0 for another map).
    std::size_t Map_Regions_Amt(int map) const;

    // The steps of ManualStart.
    void Ctrs_DoSet_Religions();
    void Teams_DoSet_Defaults();
    void Scenarios_DoSet_BuiltIn(int map);
    void Ctrs_Lists_DoMake(CountryList list);
};

// A fresh team record with its five in-team flags "NO" and its four attitude arrays of `teams` "NO":
// a team slot of the world data, and a team slot a stored scenario lacks.
std::shared_ptr<DataClass_Team> default_team(std::size_t teams);

// A row template of one country list with the children and components that list takes (a button
// image and, where the list has one, its outline on the row; the children 0 to 4 as the list names
// them), rows 32 units high, made inactive under `parent`. For the menu scene builder and tests.
tabula::Node* make_country_row_template(tabula::Scene& scene, CountryList list, tabula::Node* parent);
