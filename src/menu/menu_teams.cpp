// The Teams tab: the team list, the members with the add-countries list and its search, the in-team
// relations and the attitude list with the add-teams list; the tab's step, the selected team shown,
// the redraw after a team was deleted, and the removal of an attitude pair.
#include "menu/menu_teams.h"

#include <array>
#include <string>

#include "menu/main_menu_scr.h"
#include "menu/menu_widgets.h"
#include "platform/ui.h"
#include "platform/ui_build.h"

using menu_widgets::at;
using menu_widgets::copy_badge;
using menu_widgets::grow;
using menu_widgets::kListExtra;
using menu_widgets::kListRow;
using menu_widgets::kListSearchHeaders;
using menu_widgets::node_of;
using menu_widgets::set_height;
using menu_widgets::set_interactable;
using menu_widgets::show;
using menu_widgets::shown;
using tabula::kNO;
using tabula::kYES;

namespace {

// The three attitudes a team holds towards another, in the order of an attitude row's marks.
enum Attitude { kWar, kAlliance, kTrade, kAttitudes };

// Entry i of an attitude array; an entry the array does not have is unset.
tabula::Str entry(const tabula::StrArray& a, std::size_t i) {
    // The bounds test lets callers ask about any slot, even when a team's array is shorter than
    // the list of team buttons.
    return i < a.size() ? a.get(i) : tabula::Str();
}
// A write past the end is dropped and the array does not grow, so a slot without an entry stays
// unset.
void set_entry(tabula::StrArray& a, std::size_t i, tabula::Str value) {
    if (i < a.size()) a.set(i, value);
}

// Returns a reference into the record, so writes through it change the team itself. Any number
// other than kWar and kAlliance gives the trade array, so loops over attitudes must stop before
// kAttitudes.
tabula::StrArray& attitude(DataClass_Team& team, int which) {
    switch (which) {
        case kWar:
            return team.Team_Teams_Attitude_War;
        case kAlliance:
            return team.Team_Teams_Attitude_Alliance;
        default:
            return team.Team_Teams_Attitude_Trade;
    }
}

// The record of team slot t, or null when the working scenario has none.
DataClass_Team* team_record(MainMenuScr& m, int t) {
    // The sign is tested before the cast, since -1 would turn into a huge index. Callers rely on
    // this: a search that found no slot passes -1 and gets null.
    if (t < 0 || static_cast<std::size_t>(t) >= m.Teams_Datas.size()) return nullptr;
    // The pointer is borrowed; Teams_Datas keeps the record, and callers test for null before they
    // use it.
    return m.Teams_Datas[static_cast<std::size_t>(t)].get();
}

// The badge and label of team slot t as its team button has them.
struct TeamLook {
    // Pointers into the team button's own widgets, not copies. Any of them may be null, so
    // label_text tests the label first.
    const tabula::Text* label;
    const tabula::Image* circle;
    const tabula::Text* circle_text;
};
// The team buttons are the one source of a team's look: the title, the attitude rows and both add
// lists copy from here. A button's label must therefore be up to date before they are drawn.
TeamLook team_look(const MainMenuScr& m, int t) {
    return {at(m.NG_T_Teams_List_TB_Names, t), at(m.NG_T_Teams_List_TB_TeamCircle_Clrs, t),
            at(m.NG_T_Teams_List_TB_TeamCircle_Txts, t)};
}
std::string label_text(const TeamLook& look) {
    return look.label != nullptr ? look.label->text : std::string();
}

void set_label(tabula::Text* label, const std::string& text) {
    if (label == nullptr) return;
    label->text = text;
    label->markup = false;  // a typed name reads as typed
}

// A mark shown or hidden by turns.
void turn_over(tabula::Node* mark) {
    show(mark, !shown(mark));
}

}  // namespace

// --- The tab's step and the selected team ------------------------------------------------------------

void MenuNewGame::NG_T_DoRefresh_Tab() {
    // The order matters. The add lists close first, then the team buttons are shown or hidden and
    // labelled. The three calls after the loop depend on that: the create button and the list
    // height look at which buttons are shown, and the selected team's title and the attitude rows
    // copy the button labels.
    MainMenuScr& m = hub();
    m.NG_T_TabOn_Ctrs_Add_List_Cancel();
    m.NG_T_TabOn_Ctrs_Atti_Add_List_Cancel();
    for (std::size_t t = 0; t < m.NG_T_Teams_List_TB_BGs.size(); ++t) {
        const int slot = static_cast<int>(t);
        tabula::Node* button = node_of(m.NG_T_Teams_List_TB_BGs[t]);
        // A slot beyond the end of Teams_IsOn counts as off and its button is hidden. Button 0 is
        // the exception: this loop never hides it.
        if (t < m.Teams_IsOn.size() && m.Teams_IsOn[t] == kYES) {
            show(button, true);
            // Button 0 keeps the label of the language ("Neutral").
            if (t > 0 && t < m.Teams_Names.size())
                set_label(at(m.NG_T_Teams_List_TB_Names, slot), m.Teams_Names[t].str());
        } else if (t > 0) {
            show(button, false);
        }
    }
    m.NG_T_DoSet_Create_Availability();
    m.NG_T_Do_Refresh_TeamsContent("refresh");
    NG_T_DoSetSelectedTeam();
}

// Redraws what depends on the selection: the mark in the team list, the title, the controls, the
// members and both relation panels. It reads NG_T_Teams_List_TB_Selected and its previous value,
// so callers set both before the call.
void MenuNewGame::NG_T_DoSetSelectedTeam() {
    MainMenuScr& m = hub();
    const int s = NG_T_Teams_List_TB_Selected;
    show(at(NG_T_Teams_List_TB_Marked_Icos, s), true);
    // The old mark goes only when the team really changed. Without the test, a second tap on the
    // selected team, where both numbers are equal, would hide the mark just shown.
    if (NG_T_Teams_List_TB_Selected_Previous != s)
        show(at(NG_T_Teams_List_TB_Marked_Icos, NG_T_Teams_List_TB_Selected_Previous), false);

    // The members' title: the team's name and badge.
    const TeamLook look = team_look(m, s);
    // The name comes from the button's label and not from Teams_Names, so slot 0 gets the label in
    // the player's language.
    const std::string name = label_text(look);
    set_label(m.NG_T_Ctrs_List_Title_TeamName, name);
    copy_badge(look.circle, look.circle_text, m.NG_T_Ctrs_List_Title_TeamCircle_Clr,
               m.NG_T_Ctrs_List_Title_TeamCircle_Txt);
    if (m.NG_T_Ctrs_List_Rename_IF != nullptr) m.NG_T_Ctrs_List_Rename_IF->set_text_quietly(name);

    // The Neutral team takes no name, deletion or relations.
    set_interactable(m.NG_T_Ctrs_List_Add_B, true);
    if (m.NG_T_Ctrs_List_Rename_IF != nullptr) m.NG_T_Ctrs_List_Rename_IF->interactable = s > 0;
    set_interactable(m.NG_T_Ctrs_List_Disband_B, s > 0);
    show(m.NG_T_Ctrs_Atti_List_BP, s == 0);

    // The members: the team's countries that own a region, in country-id order.
    int members = 0;
    // Rows are indexed by country id. A country that lacks an entry in either array is no member,
    // so its row is hidden.
    for (std::size_t c = 0; c < m.NG_T_Ctrs_List_CB_BGs.size(); ++c) {
        const bool member = c < m.Ctrs_Regions_Amt.size() && m.Ctrs_Regions_Amt[c] > 0 &&
                            c < m.Ctrs_Teams.size() && m.Ctrs_Teams[c] == s;
        show(node_of(m.NG_T_Ctrs_List_CB_BGs[c]), member);
        if (!member) continue;
        ++members;
        // Removing a country puts it into team 0, so for team 0 itself the remove control would
        // have no effect and is hidden.
        if (tabula::Outline* remove = at(m.NG_T_Ctrs_List_CB_Delete_Outlines, static_cast<int>(c)))
            show(remove->node(), s > 0);
    }
    // Hidden rows take no room: with 3 members the height is three rows plus kListExtra, however
    // many countries there are.
    set_height(m.NG_T_Ctrs_List_Content, kListRow * static_cast<float>(members) + kListExtra);

    // Both panels look up the selected team themselves, so they also follow a change of selection
    // that came without a tap.
    m.NG_T_Do_Refresh_Attitudes_Panel();
    m.NG_T_Do_Refresh_Attitudes_List_Panel();
}

// Hides no button and picks no team: the deleted team's button must be hidden and a new selection
// set before this runs. The list then loses exactly one row of height, so call it once for each
// deleted team.
void MenuNewGame::NG_T_DoRefresh_AfterTeamDelete() {
    MainMenuScr& m = hub();
    NG_T_DoSetSelectedTeam();
    m.NG_T_DoSet_Create_Availability();
    m.NG_T_Do_Refresh_TeamsContent("subtract");
}

// --- Team list ---------------------------------------------------------------------------------------------

void MenuTeams::NG_T_TabOn_Teams_List_TB() {
    MainMenuScr& m = hub();
    // A negative slot means that no tapped button was found, and the selection stays.
    const int t = tabula::take_tapped_slot(NG_T_Teams_List_TB_Outlines);
    if (t < 0) return;
    // The old number is kept before it is overwritten, because NG_T_DoSetSelectedTeam uses it to
    // hide the old mark. Going from team 2 to team 5 leaves previous 2 and selected 5; a second
    // tap on 5 makes both 5.
    m.NG_T_Teams_List_TB_Selected_Previous = m.NG_T_Teams_List_TB_Selected;
    m.NG_T_Teams_List_TB_Selected = t;
    m.NG_T_DoSetSelectedTeam();
}

// "refresh" counts the shown buttons anew and scrolls to the top. "add" and "subtract" move the
// height by one row and leave the scroll position alone, so they are right only when exactly one
// button was shown or hidden since the last call. Any other word changes nothing.
void MenuTeams::NG_T_Do_Refresh_TeamsContent(std::string_view _What) {
    MainMenuScr& m = hub();
    tabula::Layout* l =
        NG_T_Teams_List_Content != nullptr ? NG_T_Teams_List_Content->get<tabula::Layout>() : nullptr;
    if (l == nullptr) return;
    if (_What == "refresh") {
        // The height is built up from a small base: 4 shown buttons give 0.1 plus four rows plus
        // kListExtra.
        l->size.y = 0.1f;
        l->offset.y = -1;  // at the top of the list
        for (const tabula::Image* button : m.NG_T_Teams_List_TB_BGs)
            if (shown(node_of(button))) l->size.y += kListRow;
        l->size.y += kListExtra;
    } else if (_What == "add") {
        l->size.y += kListRow;
    } else if (_What == "subtract") {
        l->size.y -= kListRow;
    }
}

// A hidden button stands for a free team slot, so this must run after every change to which
// buttons are shown. Null entries do not count as free.
void MenuTeams::NG_T_DoSet_Create_Availability() {
    const MainMenuScr& m = hub();
    bool free = false;
    for (const tabula::Image* button : m.NG_T_Teams_List_TB_BGs)
        if (button != nullptr && !button->node()->active()) free = true;
    set_interactable(NG_T_Teams_List_Create_B, free);
}

// Takes the first slot whose button is hidden, so the gaps left by deleted teams are filled first:
// with buttons 0, 1, 2 and 4 shown, the new team gets slot 3 and the number 3 in its name. The
// selection does not move to the new team.
void MenuTeams::NG_T_TabOn_Teams_List_CreateTeam() {
    MainMenuScr& m = hub();
    int t = -1;
    for (std::size_t i = 0; i < m.NG_T_Teams_List_TB_BGs.size() && t < 0; ++i)
        if (m.NG_T_Teams_List_TB_BGs[i] != nullptr && !m.NG_T_Teams_List_TB_BGs[i]->node()->active())
            t = static_cast<int>(i);
    DataClass_Team* team = team_record(m, t);
    // With no free slot t is -1 and this cast gives a huge number; the condition below tests t > 0
    // first, so it is not used as an index. The same test keeps slot 0 from being created.
    const auto slot = static_cast<std::size_t>(t);
    if (t > 0 && team != nullptr && slot < m.Teams_Names.size() && slot < m.Teams_IsOn.size()) {
        m.NG_HasBeenEdited = true;
        show(node_of(m.NG_T_Teams_List_TB_BGs[slot]), true);
        // The new team is not the selected one, so a mark left on this button from earlier use
        // must not show.
        show(at(m.NG_T_Teams_List_TB_Marked_Icos, t), false);
        const std::string name = m.T_OTH_Txt_Team_S.str() + std::to_string(t);
        set_label(at(m.NG_T_Teams_List_TB_Names, t), name);
        // The name is kept twice, on the button for display and in Teams_Names; NG_T_DoRefresh_Tab
        // later writes the label again from the array, so the two must agree.
        m.Teams_Names[slot] = name;
        m.Teams_IsOn[slot] = kYES;
        // Its members start allied with each other; other teams' entries for it are "NO" since its
        // deletion.
        team->Team_Ctrs_Between_War = kNO;
        team->Team_Ctrs_Between_Alliance = kYES;
        team->Team_Ctrs_Between_Trade = kNO;
        team->Team_Ctrs_Between_Pact = kNO;
        team->Team_Ctrs_Between_Pass = kNO;
        // Filling with "NO" instead of leaving entries unset matters: an unset entry would get a
        // row in the attitude list, and a tap on an unset attitude changes nothing.
        for (tabula::StrArray* a : {&team->Team_Teams_IsOn, &team->Team_Teams_Attitude_War,
                                    &team->Team_Teams_Attitude_Alliance, &team->Team_Teams_Attitude_Trade})
            a->fill(kNO);
        NG_T_Do_Refresh_TeamsContent("add");
    }
    // Runs on both paths: after the last free slot is taken the create button goes dead, and a tap
    // that created nothing also leaves it in the right state.
    NG_T_DoSet_Create_Availability();
}

// Writes the typed name to the button label, to Teams_Names and to the members' title. The label
// must be among them, because the other lists copy it. Slot 0 is refused here as well, although
// its field is already disabled.
void MenuTeams::NG_T_TabOn_Teams_List_InputField() {
    MainMenuScr& m = hub();
    const int s = m.NG_T_Teams_List_TB_Selected;
    if (NG_T_Ctrs_List_Rename_IF == nullptr || s <= 0 || static_cast<std::size_t>(s) >= m.Teams_Names.size())
        return;
    m.NG_HasBeenEdited = true;
    const std::string name = NG_T_Ctrs_List_Rename_IF->text();
    set_label(at(m.NG_T_Teams_List_TB_Names, s), name);
    m.Teams_Names[static_cast<std::size_t>(s)] = name;
    set_label(NG_T_Ctrs_List_Title_TeamName, name);
}

// --- Members ----------------------------------------------------------------------------------------------

void MenuTeams::NG_T_TabOn_Ctrs_List_DisbandTeam() {
    // Deletes nothing yet. The slot and the issue are stored before the dialog opens, since they
    // tell the question which team and which action it is about.
    MainMenuScr& m = hub();
    m.SUR_P_WhatID = m.NG_T_Teams_List_TB_Selected;
    m.SUR_P_WhatIssue = "NG_T_Team_Delete";
    m.SUR_P_DoOpen();
}

// Takes a country out of the selected team by moving it to team 0. The member list is corrected in
// place, one row hidden and one row of height less, so no full redraw is needed.
void MenuTeams::NG_T_TabOn_Ctrs_List_CB() {
    MainMenuScr& m = hub();
    const int c = tabula::take_tapped_slot(m.NG_T_Ctrs_List_CB_Delete_Outlines);
    // The slot found is a country id; it is checked against Ctrs_Teams because the list of
    // outlines may be longer than that array.
    if (c < 0 || static_cast<std::size_t>(c) >= m.Ctrs_Teams.size()) return;
    m.NG_HasBeenEdited = true;
    m.Ctrs_Teams[static_cast<std::size_t>(c)] = 0;
    show(node_of(at(m.NG_T_Ctrs_List_CB_BGs, c)), false);
    grow(m.NG_T_Ctrs_List_Content, -kListRow);
}

// Opens the add-countries list in place of the members. It offers countries of other teams, team 0
// included, that own at least one region. With team 2 selected, a country of team 0 with 3 regions
// is offered; one of team 2, or one without regions, is not.
void MenuTeams::NG_T_TabOn_Ctrs_List_AddCountry() {
    MainMenuScr& m = hub();
    const int s = m.NG_T_Teams_List_TB_Selected;
    show(NG_T_Ctrs_List_P, false);
    show(NG_T_Ctrs_Add_List_P, true);
    show(NG_T_Teams_List_BP, true);
    show(NG_T_Ctrs_Atti_List_BP, true);
    int offered = 0;
    for (std::size_t c = 0; c < m.NG_T_Ctrs_Add_List_CB_BGs.size(); ++c) {
        const int id = static_cast<int>(c);
        // A country without a team entry is treated as already in the selected team, which keeps
        // it off the list; the confirm step could not store a team for it.
        const int team = c < m.Ctrs_Teams.size() ? m.Ctrs_Teams[c] : s;
        const bool owns = c < m.Ctrs_Regions_Amt.size() && m.Ctrs_Regions_Amt[c] >= 1;
        const bool offer = team != s && owns;
        show(node_of(m.NG_T_Ctrs_Add_List_CB_BGs[c]), offer);
        // Every mark goes, shown row or not: a mark from an earlier opening never counts.
        show(node_of(at(m.NG_T_Ctrs_Add_List_CB_Marked_Icos, id)), false);
        // The badge is copied only for offered rows; a hidden row may keep an old one, as it is
        // drawn afresh when it is next offered.
        if (!offer) continue;
        const TeamLook look = team_look(m, team);
        // The badge is that of the country's present team, so the player sees which team would
        // lose it.
        copy_badge(look.circle, look.circle_text, at(m.NG_T_Ctrs_Add_List_CB_TeamCircle_Clrs, id),
                   at(m.NG_T_Ctrs_Add_List_CB_TeamCircle_Txts, id));
        ++offered;
    }
    // Besides its rows the list leaves room for the headers of the search.
    set_height(m.NG_T_Ctrs_Add_List_Content,
               kListRow * static_cast<float>(offered) + kListExtra + kListSearchHeaders);
    // Comes last so that the list opens with the search reset and its rows in team order.
    NG_T_Search_butt_Cancel();
}

void MenuTeams::NG_T_TabOn_Ctrs_Add_List_CB() {
    MainMenuScr& m = hub();
    const int c = tabula::take_tapped_slot(m.NG_T_Ctrs_Add_List_CB_Outlines);
    // A tap only turns the row's mark over. No country changes team until the choice is confirmed,
    // so a second tap undoes the first.
    if (c >= 0) turn_over(node_of(at(m.NG_T_Ctrs_Add_List_CB_Marked_Icos, c)));
}

// Moves the marked countries into the selected team and brings the member list up to date row by
// row. Offered countries were not members before, so each one adds exactly one row: three marked
// countries add three rows of height. When nothing is marked the list just closes and
// NG_HasBeenEdited is not set.
void MenuTeams::NG_T_TabOn_Ctrs_Add_List_Confrim() {
    MainMenuScr& m = hub();
    const int s = m.NG_T_Teams_List_TB_Selected;
    for (std::size_t c = 0; c < m.NG_T_Ctrs_Add_List_CB_BGs.size() && c < m.Ctrs_Teams.size(); ++c) {
        const int id = static_cast<int>(c);
        // Only what this opening offers: a row that is hidden now was not offered.
        if (!shown(node_of(m.NG_T_Ctrs_Add_List_CB_BGs[c])) ||
            !shown(node_of(at(m.NG_T_Ctrs_Add_List_CB_Marked_Icos, id))))
            continue;
        m.NG_HasBeenEdited = true;
        m.Ctrs_Teams[c] = s;
        show(node_of(at(m.NG_T_Ctrs_List_CB_BGs, id)), true);
        if (tabula::Outline* remove = at(m.NG_T_Ctrs_List_CB_Delete_Outlines, id))
            show(remove->node(), s > 0);
        grow(m.NG_T_Ctrs_List_Content, kListRow);
    }
    NG_T_DoClose_Add_Countries();
}

void MenuTeams::NG_T_TabOn_Ctrs_Add_List_Cancel() {
    // The marks are left as they are, since the next opening clears them. NG_T_DoRefresh_Tab calls
    // this too when the list is not open, so it must do nothing beyond setting which panels are
    // shown.
    NG_T_DoClose_Add_Countries();
}

void MenuTeams::NG_T_DoClose_Add_Countries() {
    show(NG_T_Ctrs_List_P, true);
    show(NG_T_Ctrs_Add_List_P, false);
    show(NG_T_Teams_List_BP, false);
    // For team 0 this panel has to stay, as NG_T_DoSetSelectedTeam shows it whenever team 0 is
    // selected. Hiding it without the test would open the relations to a team that takes none.
    if (hub().NG_T_Teams_List_TB_Selected > 0) show(NG_T_Ctrs_Atti_List_BP, false);
}

// Sorts the rows by team number, then by country id, by sending each row to the end of its parent
// in that order. With countries 0 to 3 in teams 2, 0, 2 and 1, the order becomes 1, 3, 0, 2. Only
// the order of the nodes changes; the row vector stays indexed by country id, which the tap and
// confirm steps need.
void MenuTeams::NG_T_Ctrs_Add_List_DoSortCountriesList() {
    MainMenuScr& m = hub();
    const int last_team = static_cast<int>(m.NG_T_Teams_List_TB_BGs.size()) - 1;
    // Both arrays are read with the same index, so the shorter one sets the limit.
    const std::size_t n = std::min(m.NG_T_Ctrs_Add_List_CB_BGs.size(), m.Ctrs_Teams.size());
    // The passes start at -1 so that countries with that value are sorted too and come first. Rows
    // with a team outside the range are not moved and stay ahead of the sorted ones.
    for (int v = -1; v <= last_team; ++v)
        for (std::size_t c = 0; c < n; ++c)
            if (m.Ctrs_Teams[c] == v && m.NG_T_Ctrs_Add_List_CB_BGs[c] != nullptr)
                m.NG_T_Ctrs_Add_List_CB_BGs[c]->node()->move_to_last();
}

// Bundles the rows and the search widgets for the shared search functions. It is made anew for
// each call, so there is no stored copy that must follow later changes to the widgets.
CountrySearchList MenuTeams::NG_T_Search_List() const {
    const MainMenuScr& m = hub();
    return menu_widgets::search_list(m.NG_T_Ctrs_Add_List_CB_BGs, NG_T_Country_Search_Results_BG,
                                     NG_T_Country_Search_NothingFound_BG, NG_T_Country_Search_Other_BG,
                                     NG_T_Search_Search_Butt, NG_T_Search_Cancel_Butt,
                                     m.NG_T_Search_InpitField);
}

void MenuTeams::NG_T_Search_butt_Find() {
    // The rows go back into team order first, so that each search starts from the same order
    // whatever an earlier one left behind.
    NG_T_Ctrs_Add_List_DoSortCountriesList();
    NG_T_Search_Do_Find();
}

// Searches the rows without sorting them; a caller that wants team order sorts first, as the find
// button does.
void MenuTeams::NG_T_Search_Do_Find() {
    const MainMenuScr& m = hub();
    const CountrySearchList list = NG_T_Search_List();
    const int s = m.NG_T_Teams_List_TB_Selected;
    // The countries the list offers: those that own a region, outside the selected team.
    country_search_find(list, menu_widgets::typed(list), m.Ctrs_Names, [&m, s](std::size_t c) {
        // This must agree with the test in NG_T_TabOn_Ctrs_List_AddCountry, or a search could
        // bring up a country that the list did not offer. A country without a team entry is
        // refused in both places.
        return c < m.Ctrs_Regions_Amt.size() && m.Ctrs_Regions_Amt[c] > 0 && c < m.Ctrs_Teams.size() &&
               m.Ctrs_Teams[c] != s;
    });
}

void MenuTeams::NG_T_Search_butt_Cancel() {
    // The reset runs before the sort, so that team order has the last word on where the rows
    // stand.
    country_search_reset(NG_T_Search_List(), hub().T_OTH_Txt_Find_S);
    NG_T_Ctrs_Add_List_DoSortCountriesList();
}

// --- In-team relations ------------------------------------------------------------------------------------

void MenuTeams::NG_T_Do_Refresh_Attitudes_Panel() {
    MainMenuScr& m = hub();
    const DataClass_Team* team = team_record(m, m.NG_T_Teams_List_TB_Selected);
    // Each mark is paired with its flag in the selected team's record. With no record the flags
    // are null and all five marks are hidden, so nothing of the team shown before remains.
    const std::array<std::pair<tabula::Node*, const tabula::Str*>, 5> marks{{
        {NG_T_Ctrs_Atti_War_Mark, team != nullptr ? &team->Team_Ctrs_Between_War : nullptr},
        {NG_T_Ctrs_Atti_Alliance_Mark, team != nullptr ? &team->Team_Ctrs_Between_Alliance : nullptr},
        {NG_T_Ctrs_Atti_Trade_Mark, team != nullptr ? &team->Team_Ctrs_Between_Trade : nullptr},
        {NG_T_Ctrs_Atti_Pact_Mark, team != nullptr ? &team->Team_Ctrs_Between_Pact : nullptr},
        {NG_T_Ctrs_Atti_Pass_Mark, team != nullptr ? &team->Team_Ctrs_Between_Pass : nullptr},
    }};
    // Just "YES" shows a mark; an unset flag looks the same as "NO".
    for (const auto& [mark, flag] : marks) show(mark, flag != nullptr && *flag == kYES);
}

// Turns one in-team relation over, where flag is a position from 0 to 4 in the array below; it is
// not range-checked, so callers must keep to those numbers. With alliance and trade on, a tap on
// war leaves only war; a tap on pact then turns pact on and war off, while alliance and trade stay
// off.
void MenuTeams::NG_T_DoSwitch_InTeam(int flag) {
    MainMenuScr& m = hub();
    m.NG_HasBeenEdited = true;
    if (DataClass_Team* team = team_record(m, m.NG_T_Teams_List_TB_Selected)) {
        // War first: switched on it clears the other four, and any other switched on clears it.
        const std::array<tabula::Str*, 5> flags{
            &team->Team_Ctrs_Between_War, &team->Team_Ctrs_Between_Alliance, &team->Team_Ctrs_Between_Trade,
            &team->Team_Ctrs_Between_Pact, &team->Team_Ctrs_Between_Pass};
        // A reference through the pointer, so the assignments below write straight into the team's
        // record.
        tabula::Str& own = *flags[static_cast<std::size_t>(flag)];
        if (own == kYES) {
            // Switching off touches this flag alone. No other relation takes its place, so all
            // five may be "NO" at once.
            own = kNO;
        } else {
            own = kYES;
            if (flag == 0) {
                for (std::size_t i = 1; i < flags.size(); ++i) *flags[i] = kNO;
            } else {
                *flags[0] = kNO;
            }
        }
    }
    // Redraws all five marks, since one tap can change several flags.
    NG_T_Do_Refresh_Attitudes_Panel();
}

void MenuTeams::NG_T_TabOn_Ctrs_Atti_War() {
    // The number passed here and in the next four handlers is the flag's position in
    // NG_T_DoSwitch_InTeam; a change of order there must be made here too.
    NG_T_DoSwitch_InTeam(0);
}
void MenuTeams::NG_T_TabOn_Ctrs_Atti_Alliance() {
    NG_T_DoSwitch_InTeam(1);
}
void MenuTeams::NG_T_TabOn_Ctrs_Atti_Trade() {
    NG_T_DoSwitch_InTeam(2);
}
void MenuTeams::NG_T_TabOn_Ctrs_Atti_Pact() {
    NG_T_DoSwitch_InTeam(3);
}
void MenuTeams::NG_T_TabOn_Ctrs_Atti_Pass() {
    NG_T_DoSwitch_InTeam(4);
}

// --- The attitude list -------------------------------------------------------------------------------------

void MenuTeams::NG_T_DoFill_Attitude_Row(int t) {
    MainMenuScr& m = hub();
    show(node_of(at(NG_T_Ctrs_Atti_List_TB_BGs, t)), true);
    const TeamLook look = team_look(m, t);
    set_label(at(NG_T_Ctrs_Atti_List_TB_Names, t), label_text(look));
    copy_badge(look.circle, look.circle_text, at(NG_T_Ctrs_Atti_List_TB_TeamCircle_Clrs, t),
               at(NG_T_Ctrs_Atti_List_TB_TeamCircle_Txts, t));
    DataClass_Team* team = team_record(m, m.NG_T_Teams_List_TB_Selected);
    // The order must be that of the Attitude enum, because the loop uses one index for the mark
    // and for attitude().
    const std::array<std::pair<tabula::Image*, tabula::Color>, kAttitudes> marks{{
        {at(NG_T_Ctrs_Atti_List_TB_Mark_War_Icons, t), Col_NG_T_Ctrs_Atti_List_Icon_War_Col},
        {at(NG_T_Ctrs_Atti_List_TB_Mark_Alliance_Icons, t), Col_NG_T_Ctrs_Atti_List_Icon_Alliance_Col},
        {at(NG_T_Ctrs_Atti_List_TB_Mark_Trade_Icons, t), Col_NG_T_Ctrs_Atti_List_Icon_Trade_Col},
    }};
    for (int a = 0; a < kAttitudes; ++a) {
        tabula::Image* mark = marks[static_cast<std::size_t>(a)].first;
        if (mark == nullptr) continue;
        // A missing record, a missing entry and an unset entry all count as off and get the
        // unselected colour.
        const bool on = team != nullptr && entry(attitude(*team, a), static_cast<std::size_t>(t)) == kYES;
        mark->color =
            on ? marks[static_cast<std::size_t>(a)].second : Col_NG_T_Ctrs_Atti_List_Icon_UnSelected_Col;
    }
}

// Rebuilds the list for the selected team. With four rows and Team_Teams_IsOn holding "NO", "YES",
// unset, "NO", rows 1 and 2 are shown and the height is two rows plus kListExtra.
void MenuTeams::NG_T_Do_Refresh_Attitudes_List_Panel() {
    MainMenuScr& m = hub();
    const DataClass_Team* team = team_record(m, m.NG_T_Teams_List_TB_Selected);
    int rows = 0;
    for (std::size_t t = 0; t < NG_T_Ctrs_Atti_List_TB_BGs.size(); ++t) {
        // A row for every entry that is not "NO" (an unset one too); a team slot the array does not
        // reach has no row.
        const bool listed =
            team != nullptr && t < team->Team_Teams_IsOn.size() && team->Team_Teams_IsOn.get(t) != kNO;
        if (!listed) {
            // Rows are reused for whichever team is selected, so one left over from the team
            // before must be hidden here.
            show(node_of(NG_T_Ctrs_Atti_List_TB_BGs[t]), false);
            continue;
        }
        NG_T_DoFill_Attitude_Row(static_cast<int>(t));
        ++rows;
    }
    set_height(NG_T_Ctrs_Atti_List_Content, kListRow * static_cast<float>(rows) + kListExtra);
}

// Handles a tap on any of a row's four marks. The tapped one is found by its outline, which is
// off; the scan goes row by row through war, alliance, trade and delete. War excludes the other
// two attitudes, while alliance and trade may stand together. The delete mark only asks a
// question.
void MenuTeams::NG_T_TabOn_Ctrs_Atti_List_TB() {
    MainMenuScr& m = hub();
    m.NG_HasBeenEdited = true;  // also when the tap changes nothing
    const int s = m.NG_T_Teams_List_TB_Selected;
    DataClass_Team* own = team_record(m, s);
    // The first three entries follow the Attitude enum, so k also names the attitude; the fourth,
    // at index kAttitudes, is the delete mark and must be handled before k reaches attitude().
    const std::array<const std::vector<tabula::Outline*>*, kAttitudes + 1> outlines{
        &NG_T_Ctrs_Atti_List_TB_Mark_War_Outlines, &NG_T_Ctrs_Atti_List_TB_Mark_Alliance_Outlines,
        &NG_T_Ctrs_Atti_List_TB_Mark_Trade_Outlines, &NG_T_Ctrs_Atti_List_TB_Mark_Delete_Outlines};
    for (std::size_t t = 0; t < NG_T_Ctrs_Atti_List_TB_BGs.size(); ++t) {
        const int row = static_cast<int>(t);
        for (int k = 0; k <= kAttitudes; ++k) {
            tabula::Outline* outline = at(*outlines[static_cast<std::size_t>(k)], row);
            if (outline == nullptr || outline->enabled) continue;
            // Done before any return below, since an outline left off would be taken for the
            // tapped one at the next tap.
            outline->enabled = true;  // the tapped mark: its outline back on
            if (k == kAttitudes) {
                // The row is kept in SUR_P_WhatID for SUR_P_DoDelete_TeamFromAttitudes, which does
                // the removal.
                m.SUR_P_WhatID = row;
                m.SUR_P_WhatIssue = "NG_T_Team_DeleteFromAttitudes";
                m.SUR_P_DoOpen();
                return;
            }
            DataClass_Team* other = team_record(m, row);
            // Attitudes are mutual, so without both records nothing is written.
            if (own == nullptr || other == nullptr) return;
            // Copied before any write, because the branches below decide by the state before the
            // tap.
            const tabula::Str was = entry(attitude(*own, k), t);
            if (was != kYES && was != kNO) break;  // neither: nothing changes, the scan goes on
            // Every change goes to both teams alike.
            auto set_both = [&](int a, tabula::Str value) {
                // Each team's arrays are indexed by the other team's slot. With team 2 selected
                // and row 5 tapped, this writes entry 5 of team 2 and entry 2 of team 5.
                set_entry(attitude(*own, a), t, value);
                set_entry(attitude(*other, a), static_cast<std::size_t>(s), value);
            };
            if (was == kNO) {
                set_both(k, kYES);
                // War switched on ends alliance and trade. Either of those switched on ends war
                // but leaves the other one: trade added to an alliance keeps the alliance.
                if (k == kWar) {
                    set_both(kAlliance, kNO);
                    set_both(kTrade, kNO);
                } else {
                    set_both(kWar, kNO);
                }
            } else if (k == kWar) {
                // War switched off sets all three to "NO", so the two teams end with no attitude
                // and not with the one they had before the war.
                for (int a = 0; a < kAttitudes; ++a) set_both(a, kNO);
            } else {
                set_both(k, kNO);
            }
            // Only this row shows the pair in the open list, so redrawing it is enough.
            NG_T_DoFill_Attitude_Row(row);
            return;
        }
    }
}

// Takes the pair apart in both records. It uses the row stored by the tap and the team selected
// now, so the selection must not change between the question and this call. NG_HasBeenEdited is
// not set here because the tap on the delete mark has already set it.
void MenuQuestions::SUR_P_DoDelete_TeamFromAttitudes() {
    MainMenuScr& m = hub();
    const int s = m.NG_T_Teams_List_TB_Selected, t = SUR_P_WhatID;
    DataClass_Team* own = team_record(m, s);
    DataClass_Team* other = team_record(m, t);
    if (own == nullptr || other == nullptr) return;
    // Each record is paired with the slot of the other team: with team 2 selected and row 5
    // removed, team 2 clears its entry 5 and team 5 its entry 2.
    for (auto [team, slot] : {std::pair{own, t}, std::pair{other, s}}) {
        const auto i = static_cast<std::size_t>(slot);
        // "NO" is written rather than an unset value, because the attitude list gives an unset
        // entry a row.
        set_entry(team->Team_Teams_IsOn, i, kNO);
        for (int a = 0; a < kAttitudes; ++a) set_entry(attitude(*team, a), i, kNO);
    }
    // The visible list is corrected in place to match what a full redraw would give: the row
    // hidden and one row of height less.
    show(node_of(at(m.NG_T_Ctrs_Atti_List_TB_BGs, t)), false);
    grow(m.NG_T_Ctrs_Atti_List_Content, -kListRow);
}

// --- Add teams ---------------------------------------------------------------------------------------------

void MenuTeams::NG_T_TabOn_Ctrs_Atti_List_AddTeam() {
    MainMenuScr& m = hub();
    const int s = m.NG_T_Teams_List_TB_Selected;
    const DataClass_Team* own = team_record(m, s);
    show(NG_T_Ctrs_Atti_List_P, false);
    show(NG_T_Ctrs_Atti_Add_List_P, true);
    // While the list is open, the panels over the team list and the members are shown too;
    // NG_T_DoClose_Add_Teams hides both again.
    show(NG_T_Teams_List_BP, true);
    show(NG_T_Ctrs_List_BP, true);
    int offered = 0;
    for (std::size_t t = 0; t < NG_T_Ctrs_Atti_Add_List_TB_BGs.size(); ++t) {
        const int slot = static_cast<int>(t);
        const bool listed = own != nullptr && entry(own->Team_Teams_IsOn, t) == kYES;
        const bool offer =
            !listed && shown(node_of(at(m.NG_T_Teams_List_TB_BGs, slot))) && slot != 0 && slot != s;
        show(node_of(NG_T_Ctrs_Atti_Add_List_TB_BGs[t]), offer);
        // Every mark goes, shown row or not: a mark from an earlier opening never counts.
        show(at(NG_T_Ctrs_Atti_Add_List_TB_Marked_Icos, slot), false);
        if (!offer) continue;
        const TeamLook look = team_look(m, slot);
        set_label(at(NG_T_Ctrs_Atti_Add_List_TB_Names, slot), label_text(look));
        copy_badge(look.circle, look.circle_text, at(NG_T_Ctrs_Atti_Add_List_TB_TeamCircle_Clrs, slot),
                   at(NG_T_Ctrs_Atti_Add_List_TB_TeamCircle_Txts, slot));
        ++offered;
    }
    set_height(NG_T_Ctrs_Atti_Add_List_Content, kListRow * static_cast<float>(offered) + kListExtra);
}

void MenuTeams::NG_T_TabOn_Ctrs_Atti_Add_List_TB() {
    const int t = tabula::take_tapped_slot(NG_T_Ctrs_Atti_Add_List_TB_Outlines);
    // Only the mark changes; the records are written when the choice is confirmed.
    if (t >= 0) turn_over(at(NG_T_Ctrs_Atti_Add_List_TB_Marked_Icos, t));
}

// Lists the selected team and each marked team with one another, then adds the new rows to the
// open list. With nothing marked, no record changes and the list just closes.
void MenuTeams::NG_T_TabOn_Ctrs_Atti_Add_List_Confrim() {
    MainMenuScr& m = hub();
    const int s = m.NG_T_Teams_List_TB_Selected;
    DataClass_Team* own = team_record(m, s);
    for (std::size_t t = 0; t < NG_T_Ctrs_Atti_Add_List_TB_BGs.size(); ++t) {
        const int slot = static_cast<int>(t);
        // Only what this opening offers: a row that is hidden now was not offered.
        if (!shown(node_of(NG_T_Ctrs_Atti_Add_List_TB_BGs[t])) ||
            !shown(at(NG_T_Ctrs_Atti_Add_List_TB_Marked_Icos, slot)))
            continue;
        DataClass_Team* other = team_record(m, slot);
        // Both records are needed for a mutual entry, so a slot without one is skipped and the
        // remaining marked teams are still added.
        if (own == nullptr || other == nullptr) continue;
        m.NG_HasBeenEdited = true;
        for (auto [team, i] : {std::pair{own, t}, std::pair{other, static_cast<std::size_t>(s)}}) {
            set_entry(team->Team_Teams_IsOn, i, kYES);
            // The attitudes are set to "NO" and not left unset, because a tap on an attitude mark
            // acts only on "YES" or "NO".
            for (int a = 0; a < kAttitudes; ++a) set_entry(attitude(*team, a), i, kNO);
        }
        // After the writes, since this reads the new entries; it also makes the row visible, and
        // the height then grows by that one row.
        NG_T_DoFill_Attitude_Row(slot);
        grow(NG_T_Ctrs_Atti_List_Content, kListRow);
    }
    NG_T_DoClose_Add_Teams();
}

void MenuTeams::NG_T_TabOn_Ctrs_Atti_Add_List_Cancel() {
    // Called by NG_T_DoRefresh_Tab as well, also when the list is not open; marks may stay behind
    // because the next opening clears them.
    NG_T_DoClose_Add_Teams();
}

void MenuTeams::NG_T_DoClose_Add_Teams() {
    show(NG_T_Ctrs_Atti_List_P, true);
    show(NG_T_Ctrs_Atti_Add_List_P, false);
    show(NG_T_Teams_List_BP, false);
    // Hidden whichever team is selected, unlike NG_T_Ctrs_Atti_List_BP, which
    // NG_T_DoClose_Add_Countries keeps for team 0.
    show(NG_T_Ctrs_List_BP, false);
}
