// GameTexts: every text of the gameplay scene in one language, as plain constant data.
//
// One instance per language (game_texts_en.cpp, game_texts_ru.cpp, game_texts_es.cpp), written with
// designated initialisers in the order of the fields below. LanguageScr::ManualStart copies the
// instance of the chosen language into the scene's labels and strings; nothing else reads them.
//
// Texts are stored exactly as the game shows them: "\n" is a line feed, colours are inline markup
// ("<color=#FFB600>gold</color>"), and prefix texts end with the separator the appended value needs.
// A null text is one that the fill does not write (its label or string keeps what it holds); every
// language leaves the same texts null.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "texts/lang.h"

// The names of the three building types of one age, by building level digit 0 and 1 (a line feed
// breaks a name over two lines).
struct BuildingNames {
    std::array<const char*, 2> Type_1{};  // buildings that bring gold
    std::array<const char*, 2> Type_2{};  // food
    std::array<const char*, 2> Type_3{};  // recruits
};

struct GameTexts {
    // ---- Texts that the fill writes by loops, the building names by age, the wait overlay ---------
    const char* CH_P_Upgrade_Button = nullptr;          // every label of CH_P_UpgradesButtons_Ts
    const char* CH_P_Upgrade_MaxLevel = nullptr;        // every label of CH_P_UpgradesMaxLevel_Ts
    const char* CH_P_Troops_UpgradeRequired = nullptr;  // every label of CH_P_Troops_UpgradeRequired_Ts
    const char* SAV_P_Slot_Autosave = nullptr;          // SAV_P_Slots_BTs [0]
    const char* SAV_P_Slot_Prefix = nullptr;            // SAV_P_Slots_BTs [i], i >= 1: prefix + i
    BuildingNames Buildings_2021;
    BuildingNames Buildings_1945;
    BuildingNames Buildings_1914;
    BuildingNames Buildings_1800;  // also "1700", "400" and "-200"
    const char* WAI_P_Text = nullptr;

    // ---- The members of game_text_members.h, in its order ----------------------------------------
#define TEXT_LABEL(name) const char* name = nullptr;
#define TEXT_LABELS(name, count) std::array<const char*, count> name{};
#define TEXT_SLOT(name) const char* name = nullptr;
#define TEXT_TABLE(name, capacity, entries) std::array<const char*, entries> name{};
#define HUB_LABEL(name) const char* name = nullptr;
#define HUB_LABELS(name, count) std::array<const char*, count> name{};
#include "texts/game_text_members.h"
};

extern const GameTexts kGameTextsEN;
extern const GameTexts kGameTextsRU;
extern const GameTexts kGameTextsES;

const GameTexts& game_texts(Lang lang);

// The building names that an age shows; none for a string that is not one of the seven ages.
std::optional<BuildingNames> building_names(const GameTexts& texts, std::string_view age);
