// Fields and operations of the hub that belong to the game records, the start and the saves: the
// scene links and start flags, the game record with the per-country, per-region and per-sea object
// arrays, the balance tables of the age, and the hub preparation (ManualStart).
//
// Creation values are the member initialisers: every array empty, every other field 0, false, null or
// an unset text. The scene builder then sets the scene values; the preparation sizes the arrays.
//
// The operations of this part: the scene entry and its opening task (records/scene_opening.cpp), the
// game record a scene holds before any load, saving and loading a slot (records/data_save_load.cpp),
// and applying an age with its balance tables (records/game_age.cpp).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/str.h"
#include "platform/str_array.h"
#include "platform/vec.h"
#include "records/hub_part.h"
#include "records/records.h"

namespace tabula {
class App;
class Camera;
class RandomSource;
class Node;
class Prefs;
class WorldSprite;
class Task;
class TaskRunner;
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
    // --- Services of the scene (the scene builder sets them; the app may be null in tests, and then
    // the scene has no save folder and no frame-rate target).
    tabula::App* app = nullptr;           // frame-rate target, the persistent data folder
    tabula::Prefs* prefs = nullptr;       // settings, display keys, save-slot keys
    tabula::TaskRunner* tasks = nullptr;  // the scene's timed tasks
    tabula::RandomSource* random = nullptr;  // the scene's draws; the process-wide source when null

    // A whole number r with min <= r < max from the scene's source (min when min >= max).
    int random_range(int min, int max);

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
    std::vector<std::uint8_t> Data_SaveBytes;  // the record format of the last save; kept from save to save
    bool Tutorial_IsOn = false;
    TutorialScr* Tutorial_Scr = nullptr;
    tabula::Node* Tutorial_UI_Panel = nullptr;
    tabula::Node* Tutorial_Content = nullptr;
    tabula::Camera* Cam = nullptr;
    CameraScr* CamScr = nullptr;
    LanguageScr* _LanguageScr = nullptr;
    ADsScr* _AdsScr = nullptr;
    tabula::Node* Panels_Shadow_BG = nullptr;
    tabula::Node* Panel_Main_UI = nullptr;
    tabula::Node* Panel_Corner = nullptr;

    // The wait panel, shown while the opening, a save or a load runs.
    tabula::Node* WAI_P_Main = nullptr;
    tabula::Text* WAI_P_Text = nullptr;

    // --- The game record and the object arrays (per country id, region id, sea id).
    std::shared_ptr<DataClass_Game> MyData;
    std::vector<CountryScr*> Ctrs_Scrs;
    std::vector<RegScr*> Regs_Scrs;
    std::vector<tabula::WorldSprite*> Regs_Areas_Colors;
    std::vector<SeaScr*> Seas_Scrs;
    tabula::StrArray Ctrs_IsAlive;
    std::vector<tabula::Str> Ctrs_Names;  // display names in the scene's language: one distinct text each
    // Per country: the renderer's sprite is the flag picture, its colour the country's map colour.
    std::vector<tabula::WorldSprite*> Ctrs_Flags_and_Colors;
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

    // --- The scene's start.
    // The scene entry: the frame-rate target, the map preparation when the scene is marked for it, the
    // game record the scene holds until a slot is loaded (Game_Do_Set_StartRecord), then, when the
    // start flags allow it, the wait panel and the opening task.
    void Start();
    // The opening task: the save folder, the settings read and completed with their defaults, the
    // tutorial flag, the load of "Save_Slot_ForLoad", the display settings and interface options, the
    // texts; then the tutorial, or the advert service asked twice after fixed waits.
    tabula::Task Start_ie();
    // The game record before any load: the clean map of the scene's map (every region of country 0, no
    // army, no team, the age "2021", watched by the computer), with every array at the scene's sizes and
    // every country's inbox and counters prepared as for a new game; every country, region and sea
    // object is bound to it. A slot that cannot be loaded when the scene opens leaves this game.
    void Game_Do_Set_StartRecord();

    // --- Saves.
    // Saves the running game into slot _Slot: the record's slot, the live records gathered into the
    // game record, the slot's file replaced whole, then the slot's summary keys (save_slots.h). A
    // failed write leaves the slot's previous file and summary keys as they were and logs why; false
    // then.
    bool Data_Save(int _Slot);
    // Loads the slot named by "Save_Slot_ForLoad" and binds every country, region and sea object to its
    // records. A missing file is logged and changes nothing. A file that cannot be read, whose root is
    // not a game record, or that does not fit the scene is logged and refused whole: the running game
    // stays and is bound again. Ends on the your-turn card, or for the new-game slot 999 on the game
    // notes, after which the slot's file is deleted. True when the slot's game was taken.
    bool Data_Load();

    // --- Ages.
    // Applies an age to the scene: the game record's age, the age's troop emblems and marker pictures,
    // the wall button, the arcade age mark, the technologies that can be researched, the balance tables
    // and the texts.
    void Game_DoSet_Age(tabula::Str _WhatAGE);

    // Steps of the load shared with the start record (and with games that tests make in memory): the
    // spectator controls, every country, region and sea object bound to MyData, the new-game set-up
    // of inboxes, counters and the news list when new_game is set, and the age. MyData must fit the
    // scene (Data_Load checks a loaded file for that first).
    void Data_Do_BindObjects(bool new_game);
};
