// The new-game panel: its opening and tabs, the Map tab with the scenario store, the set-up task, the
// age choice, and the answers that delete a stored scenario or a team.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "menu/headless_menu.h"
#include "menu/main_menu_scr.h"
#include "menu/menu_widgets.h"
#include "menu/scenario_store.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "platform/world.h"

using menu_widgets::at;
using menu_widgets::kListExtra;
using menu_widgets::kListRow;
using menu_widgets::node_of;
using menu_widgets::set_interactable;
using menu_widgets::show;
using menu_widgets::shown;
using tabula::kNO;
using tabula::kYES;

namespace {

// Slots 0 to 8 are built in. Renaming and the centre panel's buttons go by this bound, while
// saving and deleting go by kFirstUserScenarioSlot, so the two must be changed together.
constexpr int kLastBuiltInSlot = 8;
// The pause before and after the work of a tab or scenario task. The work itself runs in one go,
// so the first pause is the wait panel's chance to appear before it.
constexpr double kTabWait = 0.001;

// The ages by id 1..7: the year and the economy factors of its countries (every other country 1).
struct AgeFactor {
    int country;
    float factor;
};
struct Age {
    const char* year;
    std::vector<AgeFactor> factors;
};
// Entry i holds age i + 1, so age 4 is the entry "1800". The country numbers are indices into
// Ctrs_Economy, and NG_B_TabOn_Age skips a number beyond its end.
const std::array<Age, 7>& ages() {
    static const std::array<Age, 7> table{{
        {"2021", {{0, 1.5f}, {1, 1.75f}, {7, 1.25f}, {184, 1.25f}}},
        {"1945", {{157, 3.0f}}},
        {"1914", {{161, 3.0f}, {163, 2.0f}}},
        {"1800", {{7, 3.0f}, {213, 3.0f}, {186, 1.5f}}},
        {"1700", {{18, 3.0f}, {212, 3.0f}}},
        {"400", {{78, 2.5f}, {84, 2.5f}, {99, 3.0f}, {127, 3.33f}}},
        {"-200", {{58, 3.0f}, {138, 2.0f}}},
    }};
    return table;
}

// MB_TabOn_NewGame compares NG_SelectedPanel with these same words when it reopens the panel. A
// word changed in one place alone would send the reopening into its first-opening branch.
const char* tab_word(NgTab tab) {
    switch (tab) {
        case NgTab::Map: return "Map";
        case NgTab::Regions: return "Regions";
        case NgTab::Teams: return "Teams";
        case NgTab::Balance: return "Balance";
        case NgTab::Player: return "Player";
    }
    return "Map";
}

// Callers rely on this before they index three-entry arrays by map or dereference what
// Map_Scenarios and Map_Scenarios_IsOn return.
bool is_map(int map) { return map >= 0 && map <= 2; }

}  // namespace

// --- The panel and its tabs -------------------------------------------------------------------------

void MenuNewGame::MB_TabOn_NewGame() {
    // Reopens the panel on the tab it was left on, as NG_DoSet_Tab recorded it. A word that names
    // no tab counts as the first opening, which also makes the starting selections; later openings
    // keep the player's selections.
    MainMenuScr& m = hub();
    show(m.P_ShadowBG, true);
    show(m.P_MainButtons, false);
    show(m.P_NewGame, true);
    if (NG_SelectedPanel == "Regions") {
        NG_TabOn_Regions();
    } else if (NG_SelectedPanel == "Teams") {
        NG_TabOn_Teams();
    } else if (NG_SelectedPanel == "Balance") {
        NG_TabOn_Balance();
    } else if (NG_SelectedPanel == "Player") {
        NG_TabOn_Player();
    } else if (NG_SelectedPanel == "Map") {
        NG_TabOn_Map();
    } else {
        // The first opening: the Map tab, and the first selections of the Regions and Teams tabs.
        NG_TabOn_Map();
        NG_R_Filter_TabOn_Buttons(0);
        NG_R_List_CB_Selected = NG_R_List_CB_Selected_Previous;
        NG_R_DoSetSelectedCountry();
        NG_T_Teams_List_TB_Selected = 0;
        NG_T_Teams_List_TB_Selected_Previous = 0;
        NG_T_DoSetSelectedTeam();
    }
}

void MenuNewGame::NG_TabOn_Map() { NG_DoStart_Tab(NgTab::Map); }
void MenuNewGame::NG_TabOn_Regions() { NG_DoStart_Tab(NgTab::Regions); }
void MenuNewGame::NG_TabOn_Teams() { NG_DoStart_Tab(NgTab::Teams); }
void MenuNewGame::NG_TabOn_Balance() { NG_DoStart_Tab(NgTab::Balance); }
void MenuNewGame::NG_TabOn_Player() { NG_DoStart_Tab(NgTab::Player); }

tabula::Task MenuNewGame::NG_TabOn_Map_ie() { return NG_Tab_ie(NgTab::Map); }
tabula::Task MenuNewGame::NG_TabOn_Regions_ie() { return NG_Tab_ie(NgTab::Regions); }
tabula::Task MenuNewGame::NG_TabOn_Teams_ie() { return NG_Tab_ie(NgTab::Teams); }
tabula::Task MenuNewGame::NG_TabOn_Balance_ie() { return NG_Tab_ie(NgTab::Balance); }
tabula::Task MenuNewGame::NG_TabOn_Player_ie() { return NG_Tab_ie(NgTab::Player); }

void MenuNewGame::NG_DoStart_Tab(NgTab tab) {
    // The wait panel doubles as the busy flag that tabs and scenario set-ups share. Whatever shows
    // it must also hide it at the end, or every later tab tap would be dropped here.
    MainMenuScr& m = hub();
    // A tap while a tab or a scenario is being set up is dropped, not queued.
    if (shown(m.WAI_P_Main)) return;
    show(m.WAI_P_Main, true);
    if (m.tasks != nullptr) {
        switch (tab) {
            case NgTab::Map: m.tasks->start(NG_TabOn_Map_ie()); break;
            case NgTab::Regions: m.tasks->start(NG_TabOn_Regions_ie()); break;
            case NgTab::Teams: m.tasks->start(NG_TabOn_Teams_ie()); break;
            case NgTab::Balance: m.tasks->start(NG_TabOn_Balance_ie()); break;
            case NgTab::Player: m.tasks->start(NG_TabOn_Player_ie()); break;
        }
        // From here the task owns the wait panel and hides it when done. Falling through would set
        // the tab a second time and hide the panel too early.
        return;
    }
    NG_DoSet_Tab(tab);
    show(m.WAI_P_Main, false);
}

tabula::Task MenuNewGame::NG_Tab_ie(NgTab tab) {
    co_await tabula::Wait{kTabWait};
    NG_DoSet_Tab(tab);
    co_await tabula::Wait{kTabWait};
    show(hub().WAI_P_Main, false);
}

void MenuNewGame::NG_DoSet_Tab(NgTab tab) {
    // Does the whole switch in one call: button colours, the remembered word, the tab roots, the
    // centre panel and then the refresh of the tab's content. It leaves the wait panel alone, so
    // it serves the task and the direct path alike.
    MainMenuScr& m = hub();
    // The Player lists are refreshed before their root is shown, whereas Map, Regions and Teams
    // refresh after it. That is why the Player case in the switch below is empty.
    if (tab == NgTab::Player) NG_P_DoRefresh_Tab();
    const std::array<std::pair<NgTab, tabula::Image*>, 5> buttons{{{NgTab::Map, NG_Button_Map_BG},
                                                                   {NgTab::Regions, NG_Button_Regions_BG},
                                                                   {NgTab::Teams, NG_Button_Teams_BG},
                                                                   {NgTab::Balance, NG_Button_Balance_BG},
                                                                   {NgTab::Player, NG_Button_Player_BG}}};
    for (const auto& [t, bg] : buttons)
        if (bg != nullptr) bg->color = t == tab ? Col_NG_MainButton_Selected : Col_NG_MainButton_UnSelected;
    NG_SelectedPanel = tab_word(tab);
    const std::array<std::pair<NgTab, tabula::Node*>, 5> roots{
        {{NgTab::Map, m.NG_M_Main}, {NgTab::Regions, m.NG_R_Main}, {NgTab::Teams, m.NG_T_Main}, {NgTab::Balance, m.NG_B_Main},
         {NgTab::Player, m.NG_P_Main}}};
    for (const auto& [t, root] : roots) show(root, t == tab);
    // Map and Player share one centre panel, which therefore lies outside the tab roots and is
    // switched by itself.
    show(NG_M_Center_P, tab == NgTab::Map || tab == NgTab::Player);
    switch (tab) {
        case NgTab::Map:
            // Painting again on each opening brings the picture in line with the owners Regs_Owner
            // holds now, whatever changed them while another tab was open.
            NG_M_DoPaint_Map();
            NG_M_DoSet_SaveAs_Availability();
            break;
        case NgTab::Regions: NG_R_DoRefresh_Tab(); break;
        case NgTab::Teams: NG_T_DoRefresh_Tab(); break;
        case NgTab::Balance:
        case NgTab::Player: break;
    }
}

// --- Map and scenario buttons -------------------------------------------------------------------------

void MenuNewGame::NG_M_Tabon_MapOrScenario_Butt_List() {
    // One handler serves both lists. The tapped button has switched its outline on, and the
    // position of that outline is the map or scenario meant. The outline goes off before anything
    // else happens, so that the next call does not find the same tap again.
    MainMenuScr& m = hub();
    // A map or scenario is taken at once, or asked about while the working scenario holds edits.
    auto go = [&m](const char* key, int id) {
        m.SUR_P_WhatIssue = key;
        m.SUR_P_WhatID = id;
        // Without edits there is nothing to ask, so the answer "DontSaveScenario" is given at
        // once. Both ways thus end in the same answer handler, and the issue and its id have to be
        // set before either.
        if (m.NG_HasBeenEdited) {
            m.SUR_P_DoOpen();
        } else {
            m.SUR_P_TabOn_Buttons("DontSaveScenario");
        }
    };
    for (std::size_t i = 0; i < NG_M_Map_Buttons_Outlines.size(); ++i) {
        tabula::Outline* outline = NG_M_Map_Buttons_Outlines[i];
        if (outline == nullptr || !outline->enabled) continue;
        outline->enabled = false;
        if (is_map(static_cast<int>(i))) {
            go("NG_M_Switch_Map", static_cast<int>(i));
        } else {
            // A map still to come: a note that it comes later; the selection stays as it is.
            m.INF_P_TabOn_Buttons("SoonUpdate");
        }
        // Leaves the map loop alone: the scenario outlines below are still looked through.
        break;
    }
    for (std::size_t s = 0; s < NG_M_Scenario_Buttons_Outlines.size(); ++s) {
        tabula::Outline* outline = NG_M_Scenario_Buttons_Outlines[s];
        if (outline == nullptr || !outline->enabled) continue;
        outline->enabled = false;
        go("NG_M_Switch_Scenario", static_cast<int>(s));
        return;
    }
}

ScenarioSizes MenuNewGame::NG_M_Scenario_Sizes() const {
    // The sizes a stored record is read against: countries, regions of the map and teams. The
    // region count follows NG_M_Map_Selected, so the map must be selected before this is asked.
    const MainMenuScr& m = hub();
    return {m.Ctrs_Flags_and_Colors.size(), m.Map_Regions_Amt(m.NG_M_Map_Selected), m.NG_T_Teams_List_TB_BGs.size()};
}

void MenuNewGame::NG_M_DoSet_Map() {
    // Switches to the map already put into NG_M_Map_Selected: its mark and picture, region records
    // of its size, its scenario list and at last its scenario 0. With a number outside 0 to 2 the
    // work stops after the marks.
    MainMenuScr& m = hub();
    const int k = m.NG_M_Map_Selected;
    show(at(NG_M_Map_Buttons_Marked_Icons, k), true);
    // Choosing the same map again must not hide the mark just shown, so the former one is hidden
    // only when it differs.
    if (m.NG_M_Map_Selected_Previous != k) show(at(NG_M_Map_Buttons_Marked_Icons, m.NG_M_Map_Selected_Previous), false);
    if (!is_map(k)) return;
    NG_M_DoSet_Map_Picture();

    const std::size_t regions = m.Map_Regions_Amt(k);
    fresh_region_records(m, regions);
    // The resize gives owner 0 just to the entries it adds. Entries already there keep their
    // values until the scenario set-up writes its owners over them.
    m.Regs_Owner.resize(regions, 0);
    m.Regs_HasArmy.resize(regions);

    // The scenario list: the built-in slots in memory, the user slots as the store holds them.
    std::vector<std::shared_ptr<DataClass_Scenario>>& records = *m.Map_Scenarios(k);
    tabula::StrArray& on = *m.Map_Scenarios_IsOn(k);
    // The shorter of the two lists bounds the loop, so that every slot number is valid in both.
    const std::size_t slots = std::min(records.size(), on.size());
    std::vector<bool>& unreadable = NG_M_Scenario_Unreadable[static_cast<std::size_t>(k)];
    unreadable.assign(slots, false);
    const ScenarioSizes sizes = NG_M_Scenario_Sizes();
    int listed = 0;
    bool warn = false;
    for (std::size_t s = 0; s < slots; ++s) {
        const int slot = static_cast<int>(s);
        bool shown_now = on[s] == kYES;
        // Without a preference store the user slots are listed by their flag in memory, as the
        // built-in ones are.
        if (slot >= kFirstUserScenarioSlot && m.prefs != nullptr) {
            StoredScenario stored = Scenario_DoRead(*m.prefs, k, slot, sizes);
            shown_now = stored.state == StoredScenario::State::Listed;
            // The flag in memory follows the store, because Save as new looks for its free slot by
            // this flag and not by the store.
            on[s] = shown_now ? kYES : kNO;
            if (shown_now) {
                records[s] = std::move(stored.record);
            } else if (stored.state == StoredScenario::State::Unreadable) {
                // Left in the store as it is, and never written over by Save as new.
                unreadable[s] = true;
                warn = true;
                tabula::log_warning("Stored scenario " + Scenario_Key(k, slot) + " not offered: " + stored.reason);
            }
        }
        tabula::Image* bg = at(m.NG_M_Scenario_Buttons_BGs, slot);
        show(node_of(bg), shown_now);
        if (!shown_now) continue;
        if (tabula::Text* label = at(m.NG_M_Scenario_Buttons_Names, slot); label != nullptr && records[s] != nullptr) {
            label->text = records[s]->Scenario_Name.str();
            label->markup = false;  // a name the player typed reads as typed
        }
        ++listed;
    }
    // The height is counted afresh here from the rows listed. Save as new and the deletion later
    // add or take one kListRow, which keeps it right without another pass over the slots.
    if (NG_M_Scenario_List_Content != nullptr)
        NG_M_Scenario_List_Content->size.y = kListRow * static_cast<float>(listed) + kListExtra;
    // One warning covers the whole list, however many slots could not be read; the log has a line
    // for each.
    if (warn) m.M_UI_Wrm_Do_Add(kMenuWarningUnreadableScenario);

    // The former slot is kept so that the set-up step can take its mark off: leaving slot 11 gives
    // previous 11 and selected 0.
    m.NG_M_Scenario_Selected_Previous = m.NG_M_Scenario_Selected;
    m.NG_M_Scenario_Selected = 0;
    NG_M_DoSet_Scenario();
}

void MenuNewGame::NG_M_DoSet_Map_Picture() {
    // The Map and Regions tabs each have their own picture per map. Both sets are switched here
    // together, so the two tabs agree on the map shown.
    const int k = hub().NG_M_Map_Selected;
    const std::array<tabula::Node*, 3> map_tab{NG_M_Map_1_GOB, NG_M_Map_2_GOB, NG_M_Map_3_GOB};
    const std::array<tabula::Node*, 3> regions_tab{NG_R_Map_1_GOB, NG_R_Map_2_GOB, NG_R_Map_3_GOB};
    for (int i = 0; i < 3; ++i) {
        show(map_tab[static_cast<std::size_t>(i)], i == k);
        show(regions_tab[static_cast<std::size_t>(i)], i == k);
    }
}

void MenuNewGame::NG_M_DoPaint_Map() {
    MainMenuScr& m = hub();
    const std::array<const std::vector<tabula::Image*>*, 3> pictures{
        &m.NG_M_Map_1_Regions_Images, &m.NG_M_Map_2_Regions_Images, &m.NG_M_Map_3_Regions_Images};
    if (!is_map(m.NG_M_Map_Selected)) return;
    const std::vector<tabula::Image*>& images = *pictures[static_cast<std::size_t>(m.NG_M_Map_Selected)];
    const std::size_t n = std::min(images.size(), m.Regs_Owner.size());
    for (std::size_t r = 0; r < n; ++r) {
        const int owner = m.Regs_Owner[r];
        // A region whose owner is negative or has no sprite keeps the colour it had.
        tabula::WorldSprite* country = owner >= 0 ? at(m.Ctrs_Flags_and_Colors, owner) : nullptr;
        if (images[r] != nullptr && country != nullptr) images[r]->color = country->color;
    }
}

void MenuNewGame::NG_M_DoSet_SaveAs_Availability() {
    MainMenuScr& m = hub();
    if (NG_M_Buttons_SaveAs_B == nullptr) return;
    // Goes by the list buttons, where a hidden button means an unused slot. It therefore has to
    // run after the buttons have been brought up to date, as it does at the end of a scenario
    // set-up.
    bool free_slot = false;
    const int k = m.NG_M_Map_Selected;
    if (is_map(k)) {
        const std::vector<bool>& unreadable = NG_M_Scenario_Unreadable[static_cast<std::size_t>(k)];
        for (std::size_t s = kFirstUserScenarioSlot; s < m.NG_M_Scenario_Buttons_BGs.size(); ++s) {
            const tabula::Image* bg = m.NG_M_Scenario_Buttons_BGs[s];
            // An unreadable slot has a hidden button too, so without this test it would pass for a
            // free one.
            const bool broken = s < unreadable.size() && unreadable[s];
            if (bg != nullptr && !bg->node()->active() && !broken) free_slot = true;
        }
    }
    NG_M_Buttons_SaveAs_B->interactable = free_slot;
}

// --- The set-up of a scenario -------------------------------------------------------------------------

void MenuNewGame::NG_M_DoSet_Scenario() {
    MainMenuScr& m = hub();
    // A call while the wait panel is up returns without setting anything up, so a caller that has
    // just changed the selection needs the panel down at that moment.
    if (shown(m.WAI_P_Main)) return;
    show(m.WAI_P_Main, true);
    if (m.tasks != nullptr) {
        m.tasks->start(NG_M_DoSet_Scenario_ie());
        return;
    }
    NG_M_DoSet_Scenario_Step();
    show(m.WAI_P_Main, false);
    NG_M_DoSet_SaveAs_Availability();
}

tabula::Task MenuNewGame::NG_M_DoSet_Scenario_ie() {
    co_await tabula::Wait{kTabWait};
    // The step reads the selected map and slot now, after the pause. What gets set up is the
    // selection of this moment, not the one at the start of the task.
    NG_M_DoSet_Scenario_Step();
    co_await tabula::Wait{kTabWait};
    show(hub().WAI_P_Main, false);
    NG_M_DoSet_SaveAs_Availability();
}

void MenuNewGame::NG_M_DoSet_Scenario_Step() {
    // Replaces the working teams, countries and regions with those of the selected scenario. The
    // old teams go first, then come age, teams, countries and regions, and the picture and buttons
    // last. Each copy stops at the shorter side, so entries a record does not have stay as they
    // are.
    MainMenuScr& m = hub();
    const int slot = m.NG_M_Scenario_Selected;
    show(at(NG_M_Scenario_Buttons_Marked_Icons, slot), true);
    if (m.NG_M_Scenario_Selected_Previous != slot) show(at(NG_M_Scenario_Buttons_Marked_Icons, m.NG_M_Scenario_Selected_Previous), false);

    // Every team but the neutral one goes first, with its members and attitudes. The dialog is not
    // open: the deletion runs without the dialog's closing step.
    for (std::size_t t = 1; t < m.Teams_IsOn.size(); ++t) {
        if (m.Teams_IsOn[t] != kYES) continue;
        NG_T_Teams_List_TB_Selected = static_cast<int>(t);
        // SUR_P_DoDelete_Team takes its team from SUR_P_WhatID, so the number must be set before
        // each call. The call also puts the team selection back to 0.
        m.SUR_P_WhatID = static_cast<int>(t);
        m.SUR_P_WhatIssue = "NG_T_Team_Delete";
        m.SUR_P_DoDelete_Team();
    }

    const std::vector<std::shared_ptr<DataClass_Scenario>>* records = m.Map_Scenarios(m.NG_M_Map_Selected);
    // A missing map, a slot out of range and an empty record all end as null here, and the one
    // branch below handles them.
    const DataClass_Scenario* s = records != nullptr && slot >= 0 && static_cast<std::size_t>(slot) < records->size()
                                      ? (*records)[static_cast<std::size_t>(slot)].get()
                                      : nullptr;
    if (s == nullptr) {
        // No map of the game, or no such slot: nothing is copied.
        m.NG_HasBeenEdited = false;
        NG_T_Teams_List_TB_Selected = 0;
        NG_T_Teams_List_TB_Selected_Previous = 0;
        return;
    }

    // Sets the age's economy factors along with its id. It also raises the edit flag, as a choice
    // by the player would.
    NG_B_TabOn_Age(s->Game_GameAge_ID);
    // The teams from slot 1 (the neutral team is never copied), entry by entry.
    for (std::size_t t = 1; t < m.Teams_IsOn.size() && t < s->Teams_IsOn.size(); ++t) m.Teams_IsOn[t] = s->Teams_IsOn[t];
    for (std::size_t t = 1; t < m.Teams_Names.size() && t < s->Teams_Names.size(); ++t) m.Teams_Names[t] = s->Teams_Names[t];
    for (std::size_t t = 1; t < m.Teams_Datas.size() && t < s->Teams_Datas.size(); ++t) {
        const DataClass_Team* from = s->Teams_Datas[t].get();
        // A team without a stored record keeps its working record, although its name and on-flag
        // were already copied above.
        if (from == nullptr) continue;
        std::shared_ptr<DataClass_Team>& to = m.Teams_Datas[t];
        if (to == nullptr) to = std::make_shared<DataClass_Team>();
        // The values are copied into the working record instead of sharing the stored one. With a
        // shared record, later edits of a team would reach into the stored scenario before anyone
        // saved it.
        to->Team_Ctrs_Between_War = from->Team_Ctrs_Between_War;
        to->Team_Ctrs_Between_Alliance = from->Team_Ctrs_Between_Alliance;
        to->Team_Ctrs_Between_Trade = from->Team_Ctrs_Between_Trade;
        to->Team_Ctrs_Between_Pact = from->Team_Ctrs_Between_Pact;
        to->Team_Ctrs_Between_Pass = from->Team_Ctrs_Between_Pass;
        const std::array<std::pair<tabula::StrArray*, const tabula::StrArray*>, 4> attitudes{
            {{&to->Team_Teams_IsOn, &from->Team_Teams_IsOn},
             {&to->Team_Teams_Attitude_War, &from->Team_Teams_Attitude_War},
             {&to->Team_Teams_Attitude_Alliance, &from->Team_Teams_Attitude_Alliance},
             {&to->Team_Teams_Attitude_Trade, &from->Team_Teams_Attitude_Trade}}};
        for (const auto& [a, b] : attitudes)
            for (std::size_t u = 0; u < a->size() && u < b->size(); ++u) a->set(u, b->get(u));
    }
    // The countries and the regions.
    for (std::size_t c = 0; c < m.Ctrs_Names.size(); ++c) {
        if (c < m.Ctrs_Teams.size() && c < s->Ctrs_Teams.size()) m.Ctrs_Teams[c] = s->Ctrs_Teams[c];
        if (c < m.Ctrs_Regions_Amt.size() && c < s->Ctrs_Regions_Amt.size()) m.Ctrs_Regions_Amt[c] = s->Ctrs_Regions_Amt[c];
        if (c < m.Ctrs_Armies_Amt.size() && c < s->Ctrs_Armies_Amt.size()) m.Ctrs_Armies_Amt[c] = s->Ctrs_Armies_Amt[c];
    }
    const std::size_t regions = m.Map_Regions_Amt(m.NG_M_Map_Selected);
    for (std::size_t r = 0; r < regions && r < m.Regs_Owner.size(); ++r) {
        if (r < s->Regs_Owner.size()) m.Regs_Owner[r] = s->Regs_Owner[r];
        if (r < s->Regs_HasArmy.size() && r < m.Regs_HasArmy.size()) m.Regs_HasArmy[r] = s->Regs_HasArmy[r];
    }
    // Has to follow the copy of the owners, since the colours are looked up through Regs_Owner.
    NG_M_DoPaint_Map();

    // A built-in scenario keeps its name and slot: only Save as new keeps changes to it.
    const bool user_slot = slot > kLastBuiltInSlot;
    if (NG_M_Buttons_Rename_IF != nullptr) {
        NG_M_Buttons_Rename_IF->set_text_quietly(s->Scenario_Name.view());
        NG_M_Buttons_Rename_IF->interactable = user_slot;
    }
    set_interactable(NG_M_Buttons_Save_B, user_slot);
    set_interactable(NG_M_Buttons_Delete_B, user_slot);
    // Cleared at the end because the team deletions and NG_B_TabOn_Age above both set it. Cleared
    // any earlier, it would make the next map or scenario tap ask about edits the player never
    // made.
    m.NG_HasBeenEdited = false;
    NG_T_Teams_List_TB_Selected = 0;
    NG_T_Teams_List_TB_Selected_Previous = 0;
    // The Player tab shows the centre panel, so Save as new and Delete set a scenario up under it: its
    // lists follow the new owners and teams.
    if (shown(m.NG_P_Main)) NG_P_DoRefresh_Tab();
}

// --- The centre panel -----------------------------------------------------------------------------------

void MenuNewGame::NG_M_TabOn_Rename() {
    // Writes the typed name into the record in memory and onto its list button. It reaches the
    // store when the slot is next saved, so the rename counts as an edit until then.
    MainMenuScr& m = hub();
    const int slot = m.NG_M_Scenario_Selected;
    std::vector<std::shared_ptr<DataClass_Scenario>>* records = m.Map_Scenarios(m.NG_M_Map_Selected);
    if (NG_M_Buttons_Rename_IF == nullptr || records == nullptr || slot <= kLastBuiltInSlot ||
        static_cast<std::size_t>(slot) >= records->size() || (*records)[static_cast<std::size_t>(slot)] == nullptr)
        return;
    m.NG_HasBeenEdited = true;
    const std::string& name = NG_M_Buttons_Rename_IF->text();
    (*records)[static_cast<std::size_t>(slot)]->Scenario_Name = name;
    if (tabula::Text* label = at(m.NG_M_Scenario_Buttons_Names, slot)) {
        label->text = name;
        label->markup = false;
    }
}

// Opens the Player tab and does not start a game by itself.
void MenuNewGame::NG_M_TabOn_Start() { NG_TabOn_Player(); }
void MenuNewGame::NG_M_TabOn_Edit() { NG_TabOn_Regions(); }

void MenuNewGame::NG_M_DoDrop_ScratchKeys() {
    // The copies are made in memory from the records' JSON; a scratch key an older run left behind goes.
    tabula::Prefs* prefs = hub().prefs;
    if (prefs == nullptr) return;
    for (const char* key : {"OldTeam", "OldClass"})
        if (prefs->has_key(key)) prefs->delete_key(key);
}

bool MenuNewGame::NG_M_DoStore_Slot(int slot) {
    // Gathers the working state into the slot's record and writes that to the store. The selected
    // map must be 0 to 2 and the slot must hold a record: both callers make sure of it, and
    // nothing here checks. Without a preference store the record changes in memory alone and the
    // result is true.
    MainMenuScr& m = hub();
    const int k = m.NG_M_Map_Selected;
    DataClass_Scenario& s = *(*m.Map_Scenarios(k))[static_cast<std::size_t>(slot)];
    s.Game_GameAge_ID = m.NG_B_Age_ID_Setted;
    for (std::size_t c = 0; c < m.Ctrs_Names.size(); ++c) {
        if (c < s.Ctrs_Teams.size() && c < m.Ctrs_Teams.size()) s.Ctrs_Teams[c] = m.Ctrs_Teams[c];
        if (c < s.Ctrs_Regions_Amt.size() && c < m.Ctrs_Regions_Amt.size()) s.Ctrs_Regions_Amt[c] = m.Ctrs_Regions_Amt[c];
        if (c < s.Ctrs_Armies_Amt.size() && c < m.Ctrs_Armies_Amt.size()) s.Ctrs_Armies_Amt[c] = m.Ctrs_Armies_Amt[c];
    }
    for (std::size_t r = 0; r < m.Regs_Owner.size(); ++r) {
        if (r < s.Regs_Owner.size()) s.Regs_Owner[r] = m.Regs_Owner[r];
        if (r < s.Regs_HasArmy.size() && r < m.Regs_HasArmy.size()) s.Regs_HasArmy[r] = m.Regs_HasArmy[r];
    }
    // A team that exists is stored as an independent copy; a team that does not keeps the record the
    // slot had, under its working name and on-flag ("Null", "NO" for a deleted team).
    for (std::size_t t = 0; t < m.Teams_IsOn.size(); ++t) {
        if (m.Teams_IsOn[t] == kYES && t < m.Teams_Datas.size() && m.Teams_Datas[t] != nullptr && t < s.Teams_Datas.size())
            s.Teams_Datas[t] = Team_DoCopy(*m.Teams_Datas[t]);
        if (t < s.Teams_Names.size() && t < m.Teams_Names.size()) s.Teams_Names.set(t, m.Teams_Names[t]);
        if (t < s.Teams_IsOn.size()) s.Teams_IsOn.set(t, m.Teams_IsOn[t]);
    }
    NG_M_DoDrop_ScratchKeys();
    if (m.prefs != nullptr && !Scenario_DoWrite(*m.prefs, k, slot, s)) {
        m.NG_HasBeenEdited = true;  // not saved: the edits are still the player's
        return false;
    }
    return true;
}

void MenuNewGame::NG_M_TabOn_Save() {
    MainMenuScr& m = hub();
    const int k = m.NG_M_Map_Selected, slot = m.NG_M_Scenario_Selected;
    if (!is_map(k)) return;
    std::vector<std::shared_ptr<DataClass_Scenario>>& records = *m.Map_Scenarios(k);
    tabula::StrArray& on = *m.Map_Scenarios_IsOn(k);
    // Only user slots are ever written.
    if (slot < kFirstUserScenarioSlot || static_cast<std::size_t>(slot) >= std::min(records.size(), on.size()) ||
        records[static_cast<std::size_t>(slot)] == nullptr)
        return;
    // Cleared before storing, because NG_M_DoStore_Slot raises the flag again when the write
    // fails. Cleared afterwards, it would hide that the edits are still unsaved.
    m.NG_HasBeenEdited = false;
    on[static_cast<std::size_t>(slot)] = kYES;
    NG_M_DoStore_Slot(slot);
}

void MenuNewGame::NG_M_TabOn_SaveAs() {
    // Copies the selected scenario's record into the first free user slot, lays the working state
    // over the copy, stores it and selects it. The copy supplies what storing does not overwrite,
    // such as the records of teams that do not exist.
    MainMenuScr& m = hub();
    const int k = m.NG_M_Map_Selected;
    if (!is_map(k)) return;
    std::vector<std::shared_ptr<DataClass_Scenario>>& records = *m.Map_Scenarios(k);
    tabula::StrArray& on = *m.Map_Scenarios_IsOn(k);
    const std::vector<bool>& unreadable = NG_M_Scenario_Unreadable[static_cast<std::size_t>(k)];
    const std::size_t slots = std::min(records.size(), on.size());
    const std::size_t selected = static_cast<std::size_t>(m.NG_M_Scenario_Selected);
    // A negative selection becomes a huge number in the cast above, so this one comparison refuses
    // it as well.
    if (selected >= slots || records[selected] == nullptr) return;
    // The value `slots` stands for "none found". The loop runs while it holds, and so stops at the
    // first free slot.
    std::size_t free = slots;
    for (std::size_t s = kFirstUserScenarioSlot; s < slots && free == slots; ++s)
        if (on[s] != kYES && !(s < unreadable.size() && unreadable[s])) free = s;
    if (free == slots) return;  // every user slot is taken
    const int slot = static_cast<int>(free);

    m.NG_HasBeenEdited = false;
    records[free] = Scenario_DoCopy(*records[selected]);
    // Numbers the name from 1: the first user slot gets 1 and the third gets 3, whatever the first
    // user slot's own number is.
    const std::string name = m.T_OTH_Txt_MyScenario_S.str() + std::to_string(slot - (kFirstUserScenarioSlot - 1));
    records[free]->Scenario_Name = name;
    tabula::Image* bg = at(m.NG_M_Scenario_Buttons_BGs, slot);
    show(node_of(bg), true);
    if (tabula::Text* label = at(m.NG_M_Scenario_Buttons_Names, slot)) {
        label->text = name;
        label->markup = false;
    }
    if (NG_M_Scenario_List_Content != nullptr) NG_M_Scenario_List_Content->size.y += kListRow;
    on[free] = kYES;
    if (!NG_M_DoStore_Slot(slot)) {
        // Not stored: the slot stays free and the working scenario keeps its edits.
        show(node_of(bg), false);
        if (NG_M_Scenario_List_Content != nullptr) NG_M_Scenario_List_Content->size.y -= kListRow;
        on[free] = kNO;
        return;
    }
    // The selection moves once the store has taken the scenario, so a failed write leaves the
    // former one selected. The set-up that follows then opens renaming, Save and Delete for the
    // new slot.
    m.NG_M_Scenario_Selected_Previous = m.NG_M_Scenario_Selected;
    m.NG_M_Scenario_Selected = slot;
    NG_M_DoSet_Scenario();
}

void MenuNewGame::NG_M_TabOn_Delete() {
    // Only asks the question. SUR_P_DoDelete_Scenario does the deleting, and it takes the slot
    // selected at that time.
    MainMenuScr& m = hub();
    m.SUR_P_WhatIssue = "NG_M_Delete_Scenario";
    m.SUR_P_DoOpen();
}

void MenuQuestions::SUR_P_DoDelete_Scenario() {
    MainMenuScr& m = hub();
    const int k = m.NG_M_Map_Selected, slot = m.NG_M_Scenario_Selected;
    if (!is_map(k)) return;
    tabula::StrArray& on = *m.Map_Scenarios_IsOn(k);
    // Only user slots are ever deleted.
    if (slot < kFirstUserScenarioSlot || static_cast<std::size_t>(slot) >= on.size()) return;
    show(node_of(at(m.NG_M_Scenario_Buttons_BGs, slot)), false);
    show(at(m.NG_M_Scenario_Buttons_Marked_Icons, slot), false);
    if (m.NG_M_Scenario_List_Content != nullptr) m.NG_M_Scenario_List_Content->size.y -= kListRow;
    // The record itself stays in memory. This flag takes the slot out of use, and Save as new may
    // then pick it and put a new record in its place.
    on[static_cast<std::size_t>(slot)] = kNO;
    if (m.prefs != nullptr) Scenario_DoErase(*m.prefs, k, slot);
    m.NG_M_Scenario_Selected_Previous = slot;
    // Slot 0 is built in and cannot be deleted, so there is a scenario to fall back on.
    m.NG_M_Scenario_Selected = 0;
    m.NG_M_DoSet_Scenario();
}

// --- The age ------------------------------------------------------------------------------------------------

void MenuNewGame::NG_B_TabOn_Age(int _WhatAge) {
    // Sets every factor back to 1 before the age's own are applied, so nothing of the former age
    // lingers. Going from age 2 to age 3 returns country 157 from 3 to 1 and gives country 161 the
    // factor 3 and country 163 the factor 2.
    MainMenuScr& m = hub();
    m.NG_B_Age_ID_Setted = _WhatAge;
    m.NG_HasBeenEdited = true;
    const std::array<tabula::Node*, 7> marks{NG_B_Age_Mark_1, NG_B_Age_Mark_2, NG_B_Age_Mark_3, NG_B_Age_Mark_4,
                                             NG_B_Age_Mark_5, NG_B_Age_Mark_6, NG_B_Age_Mark_7};
    for (tabula::Node* mark : marks) show(mark, false);
    std::fill(m.Ctrs_Economy.begin(), m.Ctrs_Economy.end(), 1.0f);
    // An id outside 1 to 7, such as 0, ends here with no mark shown and all factors at 1;
    // NG_B_Age_Setted keeps its former year.
    if (_WhatAge < 1 || _WhatAge > 7) return;
    const Age& age = ages()[static_cast<std::size_t>(_WhatAge - 1)];
    m.NG_B_Age_Setted = age.year;
    show(marks[static_cast<std::size_t>(_WhatAge - 1)], true);
    for (const AgeFactor& f : age.factors)
        if (static_cast<std::size_t>(f.country) < m.Ctrs_Economy.size()) m.Ctrs_Economy[static_cast<std::size_t>(f.country)] = f.factor;
}

// --- Team deletion ----------------------------------------------------------------------------------------

void MenuQuestions::SUR_P_DoDelete_Team() {
    // Takes the team out of everything that refers to it: its button and mark, name, flags,
    // attitudes and members. Its entry stays in the lists, because team numbers are positions in
    // them and removing one would renumber the teams after it. Both the dialog's answer and the
    // scenario set-up can end up here, so it leaves closing the dialog to others.
    MainMenuScr& m = hub();
    const int t = SUR_P_WhatID;
    // The neutral team always exists; another number is no team.
    if (t < 1 || static_cast<std::size_t>(t) >= m.Teams_IsOn.size()) return;
    const std::size_t w = static_cast<std::size_t>(t);
    show(node_of(at(m.NG_T_Teams_List_TB_BGs, t)), false);
    m.NG_HasBeenEdited = true;
    if (w < m.Teams_Names.size()) m.Teams_Names[w] = tabula::kNull;
    m.Teams_IsOn[w] = kNO;
    if (w < m.Teams_Datas.size() && m.Teams_Datas[w] != nullptr) {
        DataClass_Team& team = *m.Teams_Datas[w];
        for (tabula::Str* flag : {&team.Team_Ctrs_Between_War, &team.Team_Ctrs_Between_Alliance, &team.Team_Ctrs_Between_Trade,
                                  &team.Team_Ctrs_Between_Pact, &team.Team_Ctrs_Between_Pass})
            *flag = kNO;
    }
    // The attitudes go both ways: team t's towards every team, and every team's towards t.
    for (std::size_t j = 0; j < m.Teams_Datas.size(); ++j) {
        // With team 2 and j = 5, this clears the attitude of 2 towards 5 and then that of 5
        // towards 2. When j is the team itself, both pairs are the same and the second pass
        // changes nothing.
        for (auto [from, to] : {std::pair{w, j}, std::pair{j, w}}) {
            // Also covers a team number beyond the end of Teams_Datas, since the outer loop bounds
            // j but not w.
            if (from >= m.Teams_Datas.size() || m.Teams_Datas[from] == nullptr) continue;
            DataClass_Team& team = *m.Teams_Datas[from];
            for (tabula::StrArray* a : {&team.Team_Teams_IsOn, &team.Team_Teams_Attitude_War, &team.Team_Teams_Attitude_Alliance,
                                        &team.Team_Teams_Attitude_Trade})
                if (to < a->size()) a->set(to, kNO);
        }
    }
    show(at(m.NG_T_Teams_List_TB_Marked_Icos, t), false);
    // The members fall back to the neutral team 0. A number left behind would put them into
    // whatever team takes this slot next.
    for (int& team : m.Ctrs_Teams)
        if (team == t) team = 0;
    m.NG_T_Teams_List_TB_Selected = 0;
    m.NG_T_Teams_List_TB_Selected_Previous = 0;
    // On another tab the refresh can wait, as NG_DoSet_Tab refreshes the Teams tab when it is
    // opened.
    if (shown(m.NG_T_Main)) m.NG_T_DoRefresh_AfterTeamDelete();
}
