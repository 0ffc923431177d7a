#include "texts/menu_texts.h"

#include <algorithm>
#include <string>

#include "texts/country_names.h"
#include "texts/text_fill.h"

// The years are the names of the built-in scenarios in every language; the team rows index the
// languages' Team_Names.
const std::array<BuiltInScenario, 13> kBuiltInScenarios{{
    {0, 0, "2013", 0, 6},
    {0, 1, "1950", 6, 2},
    {0, 2, "1941", 8, 2},
    {0, 3, "1939", 10, 4},
    {0, 4, "1914", 14, 2},
    {0, 5, "1812", 16, 2},
    {0, 6, "1700", 18, 3},
    {1, 0, "2020", 21, 5},
    {1, 1, "1861", 26, 2},
    {1, 2, "1846", 28, 2},
    {1, 3, "1775", 30, 3},
    {2, 0, "400", 33, 3},
    {2, 1, "-200", 36, 6},
}};

namespace {

using namespace text_fill;

// The name fields of a scenario slot of a map, or none when the menu has no record there.
ScenarioNameFields record_at(const MenuTextsView& view, int map, int slot) {
    if (map < 0 || map >= kMenuMapCount || slot < 0) return {};
    const std::vector<ScenarioNameFields>& records = view.Map_Scenarios[static_cast<std::size_t>(map)];
    if (static_cast<std::size_t>(slot) >= records.size()) return {};
    return records[static_cast<std::size_t>(slot)];
}

void set_name(tabula::Str* target, const char* text) {
    if (target != nullptr && text != nullptr) *target = text;
}

void set_team(const ScenarioNameFields& record, std::size_t team, const char* text) {
    if (record.Teams_Names != nullptr && team < record.Teams_Names->size() && text != nullptr)
        (*record.Teams_Names)[team] = text;
}

// Names the built-in scenarios and their teams, relabels team button 0 and scenario button 8, and
// copies the team names of the selected scenario into the working team names.
void name_scenarios(const MenuTextData& texts, const MenuTextsView& view) {
    for (int map = 0; map < kMenuMapCount; ++map) {
        for (const BuiltInScenario& s : kBuiltInScenarios) {
            if (s.map != map) continue;
            const ScenarioNameFields record = record_at(view, map, s.slot);
            set_name(record.Scenario_Name, s.year);
            set_team(record, 0, texts.NeutralTeam);
            label_at(view.NG_T_Teams_List_TB_Names, 0, texts.NeutralTeam);
            for (int t = 1; t <= s.team_count; ++t)
                set_team(record, static_cast<std::size_t>(t),
                         texts.Team_Names[static_cast<std::size_t>(s.first_team_row + t - 1)]);
        }
        set_name(record_at(view, map, kCleanMapSlot).Scenario_Name, texts.CleanMap);
        label_at(view.NG_M_Scenario_Buttons_Names, kCleanMapSlot, texts.CleanMap);
    }

    // The working copy takes every team slot of the selected scenario, named or not. A stored
    // scenario with fewer team slots than the editor gives the rest as a fresh record holds them.
    // While the working scenario holds edits its names stay: a rename not yet saved, or a team created
    // since the set-up, would otherwise lose its name.
    if (view.NG_HasBeenEdited) return;
    const ScenarioNameFields selected = record_at(view, view.NG_M_Map_Selected, view.NG_M_Scenario_Selected);
    if (view.Teams_Names == nullptr || selected.Teams_Names == nullptr) return;
    std::vector<tabula::Str>& working = *view.Teams_Names;
    const tabula::StrArray& stored = *selected.Teams_Names;
    for (std::size_t t = 0; t < working.size(); ++t)
        working[t] = t < stored.size() ? stored[t] : tabula::kNull;
}

void clear_search_field(tabula::TextField* field, const tabula::Str& placeholder) {
    if (field == nullptr) return;
    // Emptied without its change listeners: the fill runs neither the search nor its cancel.
    field->set_text_quietly("");
    if (field->placeholder != nullptr) field->placeholder->text = placeholder.str();
}

// Country names of the language (the menu never renames by age), then the five country lists.
void write_country_names(Lang lang, const MenuTextsView& view) {
    if (view.Ctrs_Names == nullptr) return;
    std::vector<tabula::Str>& names = *view.Ctrs_Names;
    const std::size_t n = std::min(names.size(), static_cast<std::size_t>(kCountryCount));
    for (std::size_t id = 0; id < n; ++id) {
        if (const char* name = country_name(static_cast<int>(id), lang)) names[id] = name;
    }
    for (std::vector<tabula::Text*>* list :
         {view.NG_R_List_CB_Names, view.NG_T_Ctrs_List_CB_Names, view.NG_T_Ctrs_Add_List_CB_Names,
          view.NG_P_List_CB_Names, view.NG_P_Added_List_CB_Names}) {
        if (list == nullptr) continue;
        const std::size_t m = std::min({view.Ctrs_Flags_and_Colors_Count, list->size(), names.size()});
        for (std::size_t i = 0; i < m; ++i) {
            if (names[i].is_set()) label((*list)[i], names[i].c_str());
        }
    }
}

}  // namespace

void MenuTexts::write_members(const MenuTextData& t) {
#define MENU_LABEL(name) label(name, t.name);
#define MENU_LABELS(name, count) labels(name, t.name);
#define MENU_SLOT(name) slot(name, t.name);
#define MENU_TABLE(name, capacity, entries) table(name, t.name);
#include "texts/menu_text_members.h"
}

void MenuTexts::full_fill(const MenuTextData& t, Lang lang) {
    const MenuTextsView view = MenuTexts_View();

    label(view.Game_UrgentNote_Txt, t.Game_UrgentNote_Txt);
    if (view.NG_M_Map_Buttons_Names != nullptr)
        labels(*view.NG_M_Map_Buttons_Names, t.NG_M_Map_Buttons_Names);
    name_scenarios(t, view);

    write_members(t);

    // Warning 1 names the save folder of the moment.
    if (const char* prefix = t.T_WRM_P_WarminTexts_Ss[kMenuWarningFileMissing]) {
        T_WRM_P_WarminTexts_Ss[kMenuWarningFileMissing] =
            std::string(prefix) + view.Data_SaveLoadPath.str() + "\n";
    }
    // Load panel: the autosave, then "Slot " and the slot number.
    for (std::size_t i = 0; i < T_LG_Slots_BTs.size(); ++i) {
        if (i == 0) {
            label(T_LG_Slots_BTs[i], t.LG_Slot_Autosave);
        } else if (t.LG_Slot_Prefix != nullptr) {
            label(T_LG_Slots_BTs[i], (t.LG_Slot_Prefix + std::to_string(i)).c_str());
        }
    }
    each_label(T_DNS_P_Button_BTs, t.DNS_P_Button);
    // Information dialog: extra lines per topic, and the version after the text of "LastUpdate_Note".
    for (std::size_t topic = 0;
         topic < kMenuInfoTopicExtraLines.size() && topic < T_INF_P_Texts_EmptyLineFeeds_Floats.size();
         ++topic) {
        if (topic != kMenuInfoTopicNone)
            T_INF_P_Texts_EmptyLineFeeds_Floats[topic] = kMenuInfoTopicExtraLines[topic];
    }
    if (const char* prefix = t.T_INF_P_Texts_Ss[kMenuInfoLastUpdate]) {
        T_INF_P_Texts_Ss[kMenuInfoLastUpdate] =
            std::string(prefix) + view.Game_GameVersion.str() + "</color>";
    }
    // The Regions tab's list title names the active filter (taken after the filter names).
    const int filter = view.NG_R_Countries_Filter_Selected;
    if (filter >= 0 && static_cast<std::size_t>(filter) < T_NG_R_Title_Countries_MapsFilterNames_Ss.size()) {
        const tabula::Str& name = T_NG_R_Title_Countries_MapsFilterNames_Ss[static_cast<std::size_t>(filter)];
        if (name.is_set() && T_NG_R_Title_Countries_T != nullptr) T_NG_R_Title_Countries_T->text = name.str();
    }
    // The search fields start empty, with the placeholder "Find...".
    for (tabula::TextField* field :
         {view.NG_R_Search_InpitField, view.NG_T_Search_InpitField, view.NG_P_Search_InpitField})
        clear_search_field(field, T_OTH_Txt_Find_S);

    label(view.WAI_P_Text, t.WAI_P_Text);
    write_country_names(lang, view);
}

void MenuTexts::Language_DoSet_EN() {
    full_fill(kMenuTextsEN, Lang::EN);
}
void MenuTexts::Language_DoSet_RU() {
    full_fill(kMenuTextsRU, Lang::RU);
}
void MenuTexts::Language_DoSet_ES() {
    full_fill(kMenuTextsES, Lang::ES);
}
void MenuTexts::Language_DoSet_TR() {
    write_members(kMenuTextsTR);
}
