#include "texts/language_scr.h"

#include <algorithm>
#include <string>

#include "texts/country_names.h"
#include "texts/game_texts.h"

namespace {

void set_label(tabula::Text* label, const char* text) {
    if (label != nullptr && text != nullptr) label->text = text;
}

// Label i gets text i, as far as both reach.
template <std::size_t N>
void set_labels(const std::vector<tabula::Text*>& labels, const std::array<const char*, N>& texts) {
    const std::size_t n = std::min(labels.size(), N);
    for (std::size_t i = 0; i < n; ++i) set_label(labels[i], texts[i]);
}

void set_each_label(const std::vector<tabula::Text*>& labels, const char* text) {
    for (tabula::Text* label : labels) set_label(label, text);
}

void set_slot(tabula::Str& slot, const char* text) {
    if (text != nullptr) slot = text;
}

// Entry i gets text i where the text is written, as far as the table reaches.
template <std::size_t N>
void set_table(std::vector<tabula::Str>& table, const std::array<const char*, N>& texts) {
    const std::size_t n = std::min(table.size(), N);
    for (std::size_t i = 0; i < n; ++i) set_slot(table[i], texts[i]);
}

}  // namespace

void LanguageScr::ManualStart() {
    if (MainScr == nullptr) return;
    const LanguageHubView hub = MainScr->LanguageScr_View();
    const std::optional<Lang> lang = text_language(hub.SP_LanguageSet.view());
    if (!lang) return;
    const GameTexts& t = game_texts(*lang);

    // Every label, label array, slot and table of the member list.
#define TEXT_LABEL(name) set_label(name, t.name);
#define TEXT_LABELS(name, count) set_labels(name, t.name);
#define TEXT_SLOT(name) set_slot(name, t.name);
#define TEXT_TABLE(name, capacity, entries) set_table(name, t.name);
#define HUB_LABEL(name) set_label(hub.name, t.name);
#define HUB_LABELS(name, count) \
    if (hub.name != nullptr) set_labels(*hub.name, t.name);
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
    set_each_label(CH_P_UpgradesButtons_Ts, t.CH_P_Upgrade_Button);
    set_each_label(CH_P_TechnologyRequired_Ts, t.CH_P_TechnologyRequired_S);
    set_each_label(CH_P_UpgradesMaxLevel_Ts, t.CH_P_Upgrade_MaxLevel);
    set_each_label(CH_P_Troops_UpgradeRequired_Ts, t.CH_P_Troops_UpgradeRequired);

    // Save slots: the autosave, then "Slot " and the slot number.
    for (std::size_t i = 0; i < SAV_P_Slots_BTs.size(); ++i) {
        if (i == 0) {
            set_label(SAV_P_Slots_BTs[i], t.SAV_P_Slot_Autosave);
        } else if (t.SAV_P_Slot_Prefix != nullptr) {
            set_label(SAV_P_Slots_BTs[i], (t.SAV_P_Slot_Prefix + std::to_string(i)).c_str());
        }
    }

    // Building names of the age; an unknown age keeps the names it has.
    if (const std::optional<BuildingNames> names = building_names(t, hub.Game_GameAge.view())) {
        set_table(CH_P_Buildings_Names_Type_1_Ss, names->Type_1);
        set_table(CH_P_Buildings_Names_Type_2_Ss, names->Type_2);
        set_table(CH_P_Buildings_Names_Type_3_Ss, names->Type_3);
    }

    // Sizes of the information dialog.
    const std::size_t topics = std::min(INF_P_Texts_EmptyLineFeeds_Floats.size(), std::size(kInfoTopicExtraLines));
    std::copy_n(kInfoTopicExtraLines, topics, INF_P_Texts_EmptyLineFeeds_Floats.begin());

    // Country names: the language's names, then the renames of the age over them.
    if (hub.Ctrs_Names != nullptr) {
        std::vector<tabula::Str>& names = *hub.Ctrs_Names;
        const std::size_t n = std::min(names.size(), static_cast<std::size_t>(kCountryCount));
        for (std::size_t id = 0; id < n; ++id) {
            if (const char* name = country_name(static_cast<int>(id), *lang)) names[id] = name;
        }
        for (const CountryRename& rename : country_renames(hub.Game_GameAge.view(), *lang)) {
            if (rename.id >= 0 && static_cast<std::size_t>(rename.id) < n) names[rename.id] = rename.name;
        }
        // The country labels of the diplomacy screens show the same names.
        for (std::vector<tabula::Text*>* labels : {hub.DIL_P_Country_Name, hub.DIO_P_Country_Name}) {
            if (labels == nullptr) continue;
            const std::size_t m = std::min({hub.Ctrs_Scrs_Count, labels->size(), names.size()});
            for (std::size_t i = 0; i < m; ++i) {
                if (names[i].is_set()) set_label((*labels)[i], names[i].c_str());
            }
        }
    }

    set_label(hub.WAI_P_Text, t.WAI_P_Text);
}
