#include "texts/language_scr.h"

#include <algorithm>
#include <string>

#include "texts/country_names.h"
#include "texts/game_texts.h"
#include "texts/text_fill.h"

using text_fill::each_label;
using text_fill::label;
using text_fill::labels;
using text_fill::slot;
using text_fill::table;

void LanguageScr::ManualStart() {
    if (MainScr == nullptr) return;
    const LanguageHubView hub = MainScr->LanguageScr_View();
    const Lang lang = shown_language(hub.SP_LanguageSet.view(), hub.Device_Language);
    const GameTexts& t = game_texts(lang);

    // Every label, label array, slot and table of the member list.
#define TEXT_LABEL(name) label(name, t.name);
#define TEXT_LABELS(name, count) labels(name, t.name);
#define TEXT_SLOT(name) slot(name, t.name);
#define TEXT_TABLE(name, capacity, entries) table(name, t.name);
#define HUB_LABEL(name) label(hub.name, t.name);
#define HUB_LABELS(name, count) \
    if (hub.name != nullptr) labels(*hub.name, t.name);
#include "texts/game_text_members.h"

    // Warning 14 names the save folder of the moment.
    constexpr std::size_t kSaveNotFound = 14;
    if (t.WRM_P_WarminTexts_Ss[kSaveNotFound] != nullptr && WRM_P_WarminTexts_Ss.size() > kSaveNotFound) {
        std::string text = t.WRM_P_WarminTexts_Ss[kSaveNotFound];
        text += hub.Data_SaveLoadPath.view();
        text += '\n';
        WRM_P_WarminTexts_Ss[kSaveNotFound] = text;
    }

    // The upgrade buttons of the region panel and the barrack notes of its troop list.
    each_label(CH_P_UpgradesButtons_Ts, t.CH_P_Upgrade_Button);
    each_label(CH_P_TechnologyRequired_Ts, t.CH_P_TechnologyRequired_S);
    each_label(CH_P_UpgradesMaxLevel_Ts, t.CH_P_Upgrade_MaxLevel);
    each_label(CH_P_Troops_UpgradeRequired_Ts, t.CH_P_Troops_UpgradeRequired);

    // Save slots: the autosave, then "Slot " and the slot number.
    for (std::size_t i = 0; i < SAV_P_Slots_BTs.size(); ++i) {
        if (i == 0) {
            label(SAV_P_Slots_BTs[i], t.SAV_P_Slot_Autosave);
        } else if (t.SAV_P_Slot_Prefix != nullptr) {
            label(SAV_P_Slots_BTs[i], (t.SAV_P_Slot_Prefix + std::to_string(i)).c_str());
        }
    }

    // Building names of the age; an unknown age keeps the names it has.
    if (const std::optional<BuildingNames> names = building_names(t, hub.Game_GameAge.view())) {
        table(CH_P_Buildings_Names_Type_1_Ss, names->Type_1);
        table(CH_P_Buildings_Names_Type_2_Ss, names->Type_2);
        table(CH_P_Buildings_Names_Type_3_Ss, names->Type_3);
    }

    // Sizes of the information dialog.
    const std::size_t topics = std::min(INF_P_Texts_EmptyLineFeeds_Floats.size(), std::size(kInfoTopicExtraLines));
    std::copy_n(kInfoTopicExtraLines, topics, INF_P_Texts_EmptyLineFeeds_Floats.begin());

    // Country names: the language's names, then the renames of the age over them.
    if (hub.Ctrs_Names != nullptr) {
        std::vector<tabula::Str>& names = *hub.Ctrs_Names;
        const std::size_t n = std::min(names.size(), static_cast<std::size_t>(kCountryCount));
        for (std::size_t id = 0; id < n; ++id) {
            if (const char* name = country_name(static_cast<int>(id), lang)) names[id] = name;
        }
        for (const CountryRename& rename : country_renames(hub.Game_GameAge.view(), lang)) {
            if (rename.id >= 0 && static_cast<std::size_t>(rename.id) < n) names[rename.id] = rename.name;
        }
        // The country labels of the diplomacy screens show the same names.
        for (std::vector<tabula::Text*>* list : {hub.DIL_P_Country_Name, hub.DIO_P_Country_Name}) {
            if (list == nullptr) continue;
            const std::size_t m = std::min({hub.Ctrs_Scrs_Count, list->size(), names.size()});
            for (std::size_t i = 0; i < m; ++i) {
                if (names[i].is_set()) label((*list)[i], names[i].c_str());
            }
        }
    }

    label(hub.WAI_P_Text, t.WAI_P_Text);
}
