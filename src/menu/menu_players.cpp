// The Player tab: the two country lists, their search, and the starts.
#include "menu/menu_players.h"

#include <algorithm>

#include "menu/main_menu_scr.h"
#include "menu/menu_widgets.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "platform/ui_build.h"

using menu_widgets::at;
using menu_widgets::grow;
using menu_widgets::kListExtra;
using menu_widgets::kListRow;
using menu_widgets::kListSearchHeaders;
using menu_widgets::node_of;
using menu_widgets::set_height;
using menu_widgets::set_interactable;
using menu_widgets::show;
using tabula::kNO;
using tabula::kYES;

namespace {

// One list's badge of country c: its circle and its text.
struct Badge {
    tabula::Image* circle;
    tabula::Text* text;
};

// Takes the target as a Badge, so a caller can pass the circle and text of one row as a braced
// pair.
void copy_badge(const tabula::Image* from_circle, const tabula::Text* from_text, const Badge& to) {
    menu_widgets::copy_badge(from_circle, from_text, to.circle, to.text);
}

}  // namespace

// Counts from the country data, not from the rows or NG_P_Players_Amt, so the result holds even
// when the lists are out of date. A chosen country counts only while it owns a region; with flags
// yes, yes, no and region counts 3, 0, 5 the result is 1.
int MenuPlayers::NG_P_DoCount_Players() const {
    const MainMenuScr& m = hub();
    const std::size_t n = std::min(m.Ctrs_IsPlayer.size(), m.Ctrs_Regions_Amt.size());
    int players = 0;
    for (std::size_t c = 0; c < n; ++c)
        if (m.Ctrs_IsPlayer[c] == kYES && m.Ctrs_Regions_Amt[c] > 0) ++players;
    return players;
}

// Rebuilds both lists from the country data: visibility, badges, chosen count, content heights,
// row order and start buttons. The tap handlers below change one country at a time and rely on the
// state this leaves.
void MenuPlayers::NG_P_DoRefresh_Lists_And_Map() {
    MainMenuScr& m = hub();
    const std::size_t n = m.Ctrs_Flags_and_Colors.size();
    auto badge_of_team = [&m](std::size_t c) -> std::pair<const tabula::Image*, const tabula::Text*> {
        // The team value doubles as the slot of the team's badge; a country past the end of
        // Ctrs_Teams gets -1.
        const int t = c < m.Ctrs_Teams.size() ? m.Ctrs_Teams[c] : -1;
        return {at(m.NG_T_Teams_List_TB_TeamCircle_Clrs, t), at(m.NG_T_Teams_List_TB_TeamCircle_Txts, t)};
    };
    m.NG_P_Players_Amt = 0;
    int free = 0, chosen = 0;
    for (std::size_t c = 0; c < n; ++c) {
        const int id = static_cast<int>(c);
        // A country without a region appears in neither list, and one past the end of
        // Ctrs_Regions_Amt is treated as owning none.
        const bool owns = c < m.Ctrs_Regions_Amt.size() && m.Ctrs_Regions_Amt[c] > 0;
        const bool player = c < m.Ctrs_IsPlayer.size() && m.Ctrs_IsPlayer[c] == kYES;
        const auto [circle, text] = badge_of_team(c);
        // The list of the countries that can be chosen.
        const bool in_first = !player && owns;
        show(node_of(at(m.NG_P_List_CB_BGs, id)), in_first);
        if (in_first) {
            copy_badge(circle, text, {at(m.NG_P_List_List_CB_TeamCircle_Clrs, id), at(m.NG_P_List_List_CB_TeamCircle_Txts, id)});
            ++free;
        }
        // The chosen ones; a chosen country without a region is chosen no longer.
        const bool in_chosen = player && owns;
        show(node_of(at(m.NG_P_Added_List_CB_BGs, id)), in_chosen);
        if (in_chosen) {
            ++m.NG_P_Players_Amt;
            copy_badge(circle, text,
                       {at(m.NG_P_Added_List_List_CB_TeamCircle_Clrs, id), at(m.NG_P_Added_List_List_CB_TeamCircle_Txts, id)});
            ++chosen;
        } else if (c < m.Ctrs_IsPlayer.size()) {
            m.Ctrs_IsPlayer[c] = kNO;
        }
    }
    // Only visible rows count toward the height. The first list also needs room for its search
    // headers, which the chosen list does not have.
    set_height(m.NG_P_List_Content, kListRow * static_cast<float>(free) + kListExtra + kListSearchHeaders);
    set_height(m.NG_P_Added_List_Content, kListRow * static_cast<float>(chosen) + kListExtra);

    // By team in ascending order (team values -1 to the last team slot, countries in id order within a
    // team), then the Neutral team once more to the end.
    auto to_end = [&m](int id) {
        // Both rows of the country move, the hidden one too, so a row that a tap reveals later
        // already stands in team order.
        for (tabula::Image* row : {at(m.NG_P_List_CB_BGs, id), at(m.NG_P_Added_List_CB_BGs, id)})
            if (row != nullptr) row->node()->move_to_last();
    };
    const int last_team = static_cast<int>(m.NG_T_Teams_List_TB_BGs.size()) - 1;
    const std::size_t teams = std::min(n, m.Ctrs_Teams.size());
    for (int v = -1; v <= last_team; ++v)
        for (std::size_t c = 0; c < teams; ++c)
            if (m.Ctrs_Teams[c] == v) to_end(static_cast<int>(c));
    // Example: teams 2, 0, 1, 0 for countries 0 to 3 give the order 1, 3, 2, 0 after the first
    // pass, and 2, 0, 1, 3 after this one.
    for (std::size_t c = 0; c < teams; ++c)
        if (m.Ctrs_Teams[c] == 0) to_end(static_cast<int>(c));

    // Comes after the loop over the countries because it reads the count made there.
    NG_P_DoRefresh_Buttons();
}

// Exactly one of the two starts can be pressed: the normal one with at least one chosen country,
// the observer one with none.
void MenuPlayers::NG_P_DoRefresh_Buttons() {
    const int players = hub().NG_P_Players_Amt;
    set_interactable(NG_P_Start_B, players > 0);
    set_interactable(NG_P_PlayAsObserver_B, players <= 0);
}

// Moves the tapped country to the chosen list without a full rebuild, so flag, count, both rows
// and both heights must change together here.
void MenuPlayers::NG_P_TabOn_List_CB() {
    MainMenuScr& m = hub();
    const int c = tabula::take_tapped_slot(m.NG_P_List_CB_Outlines);
    if (c >= 0 && static_cast<std::size_t>(c) < m.Ctrs_IsPlayer.size()) {
        m.Ctrs_IsPlayer[static_cast<std::size_t>(c)] = kYES;
        ++m.NG_P_Players_Amt;
        show(node_of(at(m.NG_P_List_CB_BGs, c)), false);
        show(node_of(at(m.NG_P_Added_List_CB_BGs, c)), true);
        // The badge is copied from the row just left, since the rebuild fills in badges only for
        // rows it shows.
        copy_badge(at(m.NG_P_List_List_CB_TeamCircle_Clrs, c), at(m.NG_P_List_List_CB_TeamCircle_Txts, c),
                   {at(m.NG_P_Added_List_List_CB_TeamCircle_Clrs, c), at(m.NG_P_Added_List_List_CB_TeamCircle_Txts, c)});
        grow(m.NG_P_List_Content, -kListRow);
        grow(m.NG_P_Added_List_Content, kListRow);
    }
    NG_P_DoRefresh_Buttons();
}

// The reverse of NG_P_TabOn_List_CB; without a valid slot it leaves everything as it is.
void MenuPlayers::NG_P_TabOn_Added_List_CB() {
    MainMenuScr& m = hub();
    const int c = tabula::take_tapped_slot(m.NG_P_Added_List_CB_Delete_Outlines);
    if (c < 0 || static_cast<std::size_t>(c) >= m.Ctrs_IsPlayer.size()) return;
    m.Ctrs_IsPlayer[static_cast<std::size_t>(c)] = kNO;
    --m.NG_P_Players_Amt;
    show(node_of(at(m.NG_P_Added_List_CB_BGs, c)), false);
    show(node_of(at(m.NG_P_List_CB_BGs, c)), true);
    copy_badge(at(m.NG_P_Added_List_List_CB_TeamCircle_Clrs, c), at(m.NG_P_Added_List_List_CB_TeamCircle_Txts, c),
               {at(m.NG_P_List_List_CB_TeamCircle_Clrs, c), at(m.NG_P_List_List_CB_TeamCircle_Txts, c)});
    grow(m.NG_P_List_Content, kListRow);
    grow(m.NG_P_Added_List_Content, -kListRow);
    NG_P_DoRefresh_Buttons();
}

// --- Search ---------------------------------------------------------------------------------------------

CountrySearchList MenuPlayers::NG_P_Search_List() const {
    const MainMenuScr& m = hub();
    return menu_widgets::search_list(m.NG_P_List_CB_BGs, NG_P_Country_Search_Results_BG, NG_P_Country_Search_NothingFound_BG,
                                     NG_P_Country_Search_Other_BG, NG_P_Search_Search_Butt, NG_P_Search_Cancel_Butt,
                                     m.NG_P_Search_InpitField);
}

// The rows may stand in team order after a rebuild, so they are put back in id order before the
// search runs.
void MenuPlayers::NG_P_Search_butt_Find() {
    country_rows_in_id_order(NG_P_Search_List().rows);
    NG_P_Search_Do_Find();
}

void MenuPlayers::NG_P_Search_Do_Find() {
    const MainMenuScr& m = hub();
    const CountrySearchList list = NG_P_Search_List();
    country_search_find(list, menu_widgets::typed(list), m.Ctrs_Names,
                        [&m](std::size_t c) { return c < m.Ctrs_Regions_Amt.size() && m.Ctrs_Regions_Amt[c] > 0; });
}

void MenuPlayers::NG_P_Search_butt_Cancel() {
    const CountrySearchList list = NG_P_Search_List();
    country_search_reset(list, hub().T_OTH_Txt_Find_S);
    country_rows_in_id_order(list.rows);
}

// The order matters: cancelling the search puts the rows in id order, and the refresh then sorts
// them by team. The other way round the team order would be lost.
void MenuNewGame::NG_P_DoRefresh_Tab() {
    MainMenuScr& m = hub();
    m.NG_P_Search_butt_Cancel();
    m.NG_P_DoRefresh_Lists_And_Map();
}

// --- Starts -----------------------------------------------------------------------------------------------

void MenuPlayers::NG_P_TabOn_Start() { NG_P_DoAsk_Or_Start("NG_P_Start", "Player"); }
void MenuPlayers::NG_P_TabOn_StartAsSpectator() { NG_P_DoAsk_Or_Start("NG_P_StartAsSpectator", "Spectator"); }

void MenuPlayers::NG_P_DoAsk_Or_Start(const char* question, std::string_view mode) {
    MainMenuScr& m = hub();
    if (m.NG_HasBeenEdited) {
        // The question's name must be set before the panel opens. Nothing is started on this path.
        m.SUR_P_WhatIssue = question;
        m.SUR_P_DoOpen();
        return;
    }
    NG_P_DoStart_Game(mode);
}

void MenuPlayers::NG_P_DoStart_Game(std::string_view mode) {
    MainMenuScr& m = hub();
    // The count may be stale (the Regions tab or a set-up changed the owners since the lists were filled).
    m.NG_P_Players_Amt = NG_P_DoCount_Players();
    // Only the "Player" mode needs a chosen country; a "Spectator" start goes on with a count of
    // zero.
    if (mode == "Player" && m.NG_P_Players_Amt <= 0) {
        tabula::log_warning("Game not started: no chosen country owns a region");
        // Brings the lists and buttons in line with the recount: countries that lost their regions
        // are no longer chosen, and the observer start becomes available.
        NG_P_DoRefresh_Lists_And_Map();
        return;
    }
    m.Game_Do_Start(mode);
}
