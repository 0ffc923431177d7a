// Fields and operations of the hub that belong to the game records, the start and the saves: the
// scene links and start flags, the game record with the per-country, per-region and per-sea object
// arrays, the balance tables of the age, and the hub preparation (ManualStart).
//
// Creation values are the member initialisers: every array empty, every other field 0, false, null or
// an unset text. The scene builder then sets the scene values; the preparation sizes the arrays.
#pragma once

#include <memory>
#include <vector>

#include "platform/str.h"
#include "platform/str_array.h"
#include "platform/vec.h"
#include "records/hub_part.h"
#include "records/records.h"

namespace tabula {
class Camera;
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace tabula

class NotUsedScript;
class TutorialScr;
class CameraScr;
struct LanguageScr;
class ADsScr;
class CountryScr;
class RegScr;
class SeaScr;

struct RecordsHub : HubPart<RecordsHub> {
    // --- Scene links, start flags and environment.
    NotUsedScript* aaa_scr = nullptr;
    bool Start_IsAllowed = false;
    bool PrepareScene = false;
    int PrepareScene_ID = 0;
    bool PrepareScene_and_start = false;
    tabula::Str Game_GameVersion;
    int Game_MapID = 0;
    int Game_RegionsForWin = 0;
    tabula::Str Data_SaveLoadPath;
    tabula::Str Data_SaveLoadFileName;
    bool Tutorial_IsOn = false;
    TutorialScr* Tutorial_Scr = nullptr;
    tabula::GameObject* Tutorial_UI_Panel = nullptr;
    tabula::GameObject* Tutorial_Content = nullptr;
    tabula::Camera* Cam = nullptr;
    CameraScr* CamScr = nullptr;
    LanguageScr* _LanguageScr = nullptr;
    ADsScr* _AdsScr = nullptr;
    tabula::GameObject* Panels_Shadow_BG = nullptr;
    tabula::GameObject* Panel_Main_UI = nullptr;
    tabula::GameObject* Panel_Corner = nullptr;

    // The wait panel, shown while the opening, a save or a load runs.
    tabula::GameObject* WAI_P_Main = nullptr;
    tabula::Text* WAI_P_Text = nullptr;

    // --- The game record and the object arrays (per country id, region id, sea id).
    std::shared_ptr<DataClass_Game> MyData;
    std::vector<CountryScr*> Ctrs_Scrs;
    std::vector<RegScr*> Regs_Scrs;
    std::vector<tabula::SpriteRenderer*> Regs_Areas_Colors;
    std::vector<SeaScr*> Seas_Scrs;
    tabula::StrArray Ctrs_IsAlive;
    std::vector<tabula::Str> Ctrs_Names;  // display names in the scene's language: one distinct text each
    // Per country: the renderer's sprite is the flag picture, its colour the country's map colour.
    std::vector<tabula::SpriteRenderer*> Ctrs_Flags_and_Colors;
    std::vector<tabula::Color> Ctrs_UniformColors;

    // --- Balance tables of the age (sized by the preparation, filled when the age is set).
    std::vector<int> Profit_Buildings_1_Types_Gold;
    std::vector<int> Profit_Buildings_1_Types_Food;
    std::vector<int> Profit_Buildings_1_Types_Recruits;
    std::vector<int> Profit_Buildings_2_Types_Gold;
    std::vector<int> Profit_Buildings_2_Types_Food;
    std::vector<int> Profit_Buildings_2_Types_Recruits;
    std::vector<int> Profit_Buildings_3_Types_Gold;
    std::vector<int> Profit_Buildings_3_Types_Food;
    std::vector<int> Profit_Buildings_3_Types_Recruits;
    int Profit_Trade_Gold = 0;
    int Profit_Trade_Food = 0;
    int Profit_Technologies_1_Gold = 0;
    int Profit_Technologies_1_Food = 0;
    int Profit_Technologies_1_Recruits = 0;
    int Profit_Technologies_2_Gold = 0;
    int Profit_Technologies_2_Food = 0;
    int Profit_Technologies_2_Recruits = 0;
    int Profit_Ads_Bonus_Gold_1 = 0;
    int Profit_Ads_Bonus_Gold_2 = 0;
    int Profit_Ads_Bonus_Food_1 = 0;
    int Profit_Ads_Bonus_Food_2 = 0;
    int Profit_Ads_Bonus_Recruits_1 = 0;
    int Profit_Ads_Bonus_Recruits_2 = 0;
    std::vector<int> Price_Ads_Bonuses;
    std::vector<int> Price_Up_Region_Lvls;
    std::vector<int> Price_Up_Barrack_Lvls;
    std::vector<int> Price_Up_Garrison_Lvls;
    std::vector<int> Price_Up_Wall_Lvls;
    std::vector<int> Price_Up_Port_Lvls;
    int Price_Army_Gold = 0;
    int Price_Army_Recruits = 0;
    std::vector<int> Price_Troops_1_Types_Gold;
    std::vector<int> Price_Troops_2_Types_Gold;
    std::vector<int> Price_Troops_3_Types_Gold;
    std::vector<int> Price_Troops_1_Types_Recruits;
    std::vector<int> Price_Troops_2_Types_Recruits;
    std::vector<int> Price_Troops_3_Types_Recruits;
    std::vector<int> Price_Buildings_1_Types;
    std::vector<int> Price_Buildings_2_Types;
    std::vector<int> Price_Buildings_3_Types;
    std::vector<int> Cost_Troops_1_Types_Gold;
    std::vector<int> Cost_Troops_2_Types_Gold;
    std::vector<int> Cost_Troops_3_Types_Gold;
    std::vector<int> Cost_Troops_1_Types_Food;
    std::vector<int> Cost_Troops_2_Types_Food;
    std::vector<int> Cost_Troops_3_Types_Food;
    int Cost_100_Recruits_Gold = 0;
    int Cost_100_Recruits_Food = 0;

    // The hub preparation: gives every per-country, per-region and per-sea array of the hub and of the
    // country objects its length, the uniform colours, the tap receivers of the army, ship and sea
    // markers, the research turns of the technology tree, the country rows and flag circles of the
    // diplomacy, offer, world-map and country panels, the arcade switches, the balance tables and the
    // battle slot arrays. Run at the end of the map preparation; running it again changes nothing that
    // matters (only empty row and circle slots get a copy). Logs one line per ordered pair of countries
    // whose flag colours are equal.
    void ManualStart();
};
