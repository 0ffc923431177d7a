// A menu scene for the menu text tests: every text member has a label, and the view reaches the
// members of the other menu parts the fills write (three maps of 32 scenario slots with 16 team slots
// each, a roster of 278 countries).
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/str.h"
#include "platform/str_array.h"
#include "platform/ui.h"
#include "texts/country_names.h"
#include "texts/menu_texts.h"

// Valid slots run from 0 to 31, so the tests use 32 as the first slot a map does not have.
inline constexpr std::size_t kFixtureScenarioSlots = 32;
inline constexpr std::size_t kFixtureTeamSlots = 16;

class MenuFixture : public MenuTexts {
    // The labels' storage comes first: the members below take their labels from it.
    std::deque<tabula::Text> widgets_;
    // A deque keeps its elements in place when it grows at the end, so pointers handed out earlier
    // stay valid while later labels are made. A vector would move them.
    tabula::Text* make() { return &widgets_.emplace_back(); }
    std::vector<tabula::Text*> make_n(std::size_t n) {
        std::vector<tabula::Text*> out;
        for (std::size_t i = 0; i < n; ++i) out.push_back(make());
        return out;
    }

  public:
    struct Record {
        tabula::Str Scenario_Name;
        tabula::StrArray Teams_Names{kFixtureTeamSlots};
    };

    // Values the fills read.
    tabula::Str Data_SaveLoadPath{"/data/saves/"};
    tabula::Str Game_GameVersion{"2.5"};
    int NG_R_Countries_Filter_Selected = 0;
    // Together with the scenario below, picks the record whose team names a fill copies into
    // Teams_Names. Both start at 0, so an untouched fixture gives map 0, slot 0.
    int NG_M_Map_Selected = 0;
    int NG_M_Scenario_Selected = 0;

    // Members of the other menu parts.
    tabula::Text* Game_UrgentNote_Txt = make();
    std::vector<tabula::Text*> NG_M_Map_Buttons_Names = make_n(5);
    std::array<std::vector<Record>, kMenuMapCount> Map_Scenarios{std::vector<Record>(kFixtureScenarioSlots),
                                                                 std::vector<Record>(kFixtureScenarioSlots),
                                                                 std::vector<Record>(kFixtureScenarioSlots)};
    std::vector<tabula::Str> Teams_Names = std::vector<tabula::Str>(kFixtureTeamSlots);
    std::vector<tabula::Text*> NG_T_Teams_List_TB_Names = make_n(kFixtureTeamSlots);
    std::vector<tabula::Text*> NG_M_Scenario_Buttons_Names = make_n(kFixtureScenarioSlots);
    std::array<tabula::TextField, 3> search_fields;  // Regions, Teams, Player
    std::array<tabula::Text*, 3> search_placeholders{make(), make(), make()};
    tabula::Text* WAI_P_Text = make();
    std::vector<tabula::Str> Ctrs_Names = std::vector<tabula::Str>(kCountryCount);
    std::array<std::vector<tabula::Text*>, 5> country_lists{make_n(kCountryCount), make_n(kCountryCount),
                                                            make_n(kCountryCount), make_n(kCountryCount),
                                                            make_n(kCountryCount)};

    MenuFixture() {
#define MENU_LABEL(name) name = make();
#define MENU_LABELS(name, count) name = make_n(count);
// Slots and tables hold strings and need no label, so they expand to nothing here and keep what
// the MenuTexts constructor gave them.
#define MENU_SLOT(name)
#define MENU_TABLE(name, capacity, entries)
#include "texts/menu_text_members.h"
        // These labels are made by hand: the six slot labels are composed from two texts, the
        // three buttons share one, and the title is taken from the filter names.
        T_LG_Slots_BTs = make_n(6);
        T_DNS_P_Button_BTs = make_n(3);
        T_NG_R_Title_Countries_T = make();
        // Pairs field and placeholder by index; the fill writes through the field, and the tests
        // read the same label through search_placeholders.
        for (std::size_t i = 0; i < search_fields.size(); ++i)
            search_fields[i].placeholder = search_placeholders[i];
    }

    // Built anew for each call, so a selection changed between two fills is seen by the next. The
    // lists are pointers into this fixture: writes land in the members the tests read, and a view
    // must not outlive the fixture.
    MenuTextsView MenuTexts_View() override {
        MenuTextsView v;
        v.Data_SaveLoadPath = Data_SaveLoadPath;
        v.Game_GameVersion = Game_GameVersion;
        v.NG_R_Countries_Filter_Selected = NG_R_Countries_Filter_Selected;
        v.NG_M_Map_Selected = NG_M_Map_Selected;
        v.NG_M_Scenario_Selected = NG_M_Scenario_Selected;
        v.Ctrs_Flags_and_Colors_Count = kCountryCount;
        v.Game_UrgentNote_Txt = Game_UrgentNote_Txt;
        v.NG_M_Map_Buttons_Names = &NG_M_Map_Buttons_Names;
        // Pushed in slot order, so entry s of map m stands for Map_Scenarios[m][s]. The pointers
        // hold only while the record vectors are not resized.
        for (std::size_t m = 0; m < Map_Scenarios.size(); ++m)
            for (Record& r : Map_Scenarios[m])
                v.Map_Scenarios[m].push_back({&r.Scenario_Name, &r.Teams_Names});
        v.Teams_Names = &Teams_Names;
        v.NG_T_Teams_List_TB_Names = &NG_T_Teams_List_TB_Names;
        v.NG_M_Scenario_Buttons_Names = &NG_M_Scenario_Buttons_Names;
        v.NG_R_Search_InpitField = &search_fields[0];
        v.NG_T_Search_InpitField = &search_fields[1];
        v.NG_P_Search_InpitField = &search_fields[2];
        v.WAI_P_Text = WAI_P_Text;
        v.Ctrs_Names = &Ctrs_Names;
        v.NG_R_List_CB_Names = &country_lists[0];
        v.NG_T_Ctrs_List_CB_Names = &country_lists[1];
        v.NG_T_Ctrs_Add_List_CB_Names = &country_lists[2];
        v.NG_P_List_CB_Names = &country_lists[3];
        v.NG_P_Added_List_CB_Names = &country_lists[4];
        return v;
    }

    // at() throws std::out_of_range for a slot such as 32, and for a negative index too, since the
    // cast turns it into a huge number.
    Record& record(int map, int slot) {
        return Map_Scenarios.at(static_cast<std::size_t>(map)).at(static_cast<std::size_t>(slot));
    }
};

// Every text of one language's menu data, named "member" or "member[i]", in the data's order.
inline std::vector<std::pair<std::string, const char*>> menu_text_entries(const MenuTextData& t) {
    std::vector<std::pair<std::string, const char*>> out;
    // A null text is kept as an entry, which is how a text that a language does not write can be
    // told from an empty one.
    auto one = [&](const std::string& name, const char* text) { out.emplace_back(name, text); };
    auto many = [&](const std::string& name, const auto& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) one(name + "[" + std::to_string(i) + "]", texts[i]);
    };
    one("Game_UrgentNote_Txt", t.Game_UrgentNote_Txt);
    many("NG_M_Map_Buttons_Names", t.NG_M_Map_Buttons_Names);
    one("CleanMap", t.CleanMap);
    one("NeutralTeam", t.NeutralTeam);
    many("Team_Names", t.Team_Names);
    one("LG_Slot_Autosave", t.LG_Slot_Autosave);
    one("LG_Slot_Prefix", t.LG_Slot_Prefix);
    one("DNS_P_Button", t.DNS_P_Button);
    one("WAI_P_Text", t.WAI_P_Text);
// The list is expanded a second time with other bodies, so the four macros must be undefined again
// after the first include. Here slots and tables give entries too, and T_NG_BTs yields
// T_NG_BTs[0], T_NG_BTs[1] and so on.
#define MENU_LABEL(name) one(#name, t.name);
#define MENU_LABELS(name, count) many(#name, t.name);
#define MENU_SLOT(name) one(#name, t.name);
#define MENU_TABLE(name, capacity, entries) many(#name, t.name);
#include "texts/menu_text_members.h"
    return out;
}
