// LanguageScr: the text store of a gameplay scene.
//
// It holds the scene's text labels (references to text widgets that the panel builders assign; a null
// label is one the scene does not have), the label arrays, the text slots and the string tables that
// other subsystems read when they compose messages. ManualStart fills all of them for the language of
// the hub's language code, and writes the few texts that the hub itself owns (country names, the
// country labels of the diplomacy list and the offer panel, the technology captions, the wait overlay).
//
// The fill writes only what exists: a label array or name array shorter than the texts meant for it is
// filled as far as it reaches, and null labels are skipped.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/str.h"
#include "platform/ui.h"
#include "texts/lang.h"

// What the fill takes from the gameplay hub, gathered at the start of each fill: the values it reads
// and the hub's members it writes (null pointers are members the scene does not have).
struct LanguageHubView {
    tabula::Str SP_LanguageSet;     // the language code of the settings
    Lang Device_Language = Lang::EN;  // shown for a stored code that names no language
    tabula::Str Game_GameAge;       // the age of the game record (MyData.Game_GameAge)
    tabula::Str Data_SaveLoadPath;  // the save folder, named by warning 14
    std::size_t Ctrs_Scrs_Count = 0;  // the number of country objects (the length of Ctrs_Scrs)

    std::vector<tabula::Str>* Ctrs_Names = nullptr;             // country names by country id
    std::vector<tabula::Text*>* DIL_P_Country_Name = nullptr;   // country labels of the diplomacy list
    std::vector<tabula::Text*>* DIO_P_Country_Name = nullptr;   // country labels of the offer panel
    tabula::Text* WAI_P_Text = nullptr;                         // the wait overlay
    // The captions of the technology buttons.
#define TEXT_LABEL(name)
#define TEXT_LABELS(name, count)
#define TEXT_SLOT(name)
#define TEXT_TABLE(name, capacity, entries)
#define HUB_LABEL(name) tabula::Text* name = nullptr;
#define HUB_LABELS(name, count) std::vector<tabula::Text*>* name = nullptr;
#include "texts/game_text_members.h"
};

// The gameplay hub as the text fill sees it (the hub connects its fields through this).
class LanguageScrHub {
public:
    virtual ~LanguageScrHub() = default;
    virtual LanguageHubView LanguageScr_View() = 0;
};

// The extra lines of the information dialog's scroll area per info topic 0..12, the same in every
// language.
inline constexpr float kInfoTopicExtraLines[13] = {2, 3, 8, 5, 3, 1, 1, 4, 3, 3, 6, 5, 2};

struct LanguageScr {
    LanguageScrHub* MainScr = nullptr;

    // Fills every text of the scene for the hub's language code; a code that chooses no language
    // (see texts/lang.h) writes nothing. Repeated at will: each fill rewrites the same members.
    void ManualStart();

    // ---- Labels written by loops, building names, info dialog sizes -------------------------------
    std::vector<tabula::Text*> CH_P_UpgradesButtons_Ts;      // each: "Upgrade"
    std::vector<tabula::Text*> CH_P_TechnologyRequired_Ts;   // each: CH_P_TechnologyRequired_S
    std::vector<tabula::Text*> CH_P_UpgradesMaxLevel_Ts;     // each: "Max level"
    std::vector<tabula::Text*> CH_P_Troops_UpgradeRequired_Ts;  // each: "Barrack level required"
    std::vector<tabula::Text*> SAV_P_Slots_BTs;              // [0] "Autosave", [i] "Slot " + i
    // Building names of the game's age by building level digit (entries 0 and 1 written).
    std::vector<tabula::Str> CH_P_Buildings_Names_Type_1_Ss = std::vector<tabula::Str>(12);
    std::vector<tabula::Str> CH_P_Buildings_Names_Type_2_Ss = std::vector<tabula::Str>(12);
    std::vector<tabula::Str> CH_P_Buildings_Names_Type_3_Ss = std::vector<tabula::Str>(12);
    // Per info topic, the extra lines of the information dialog (entries 0..12 written).
    std::vector<float> INF_P_Texts_EmptyLineFeeds_Floats = std::vector<float>(32);

    // ---- The members of game_text_members.h ------------------------------------------------------
#define TEXT_LABEL(name) tabula::Text* name = nullptr;
#define TEXT_LABELS(name, count) std::vector<tabula::Text*> name;
#define TEXT_SLOT(name) tabula::Str name;
#define TEXT_TABLE(name, capacity, entries) std::vector<tabula::Str> name = std::vector<tabula::Str>(capacity);
#define HUB_LABEL(name)
#define HUB_LABELS(name, count)
#include "texts/game_text_members.h"
};
