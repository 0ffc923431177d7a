// The new-game panel's Teams tab on the game's menu scene, headless: the tab's step, selecting,
// creating, renaming and deleting teams, members removed and added through the add-countries list
// with its order and search, the in-team switches, the attitude marks and the add-teams list, the
// marks of an earlier opening, the set-up of another scenario, and the language fill while the
// scenario is edited. After every step that touches relations the attitudes are checked to be
// symmetric. Taps run the buttons' own listeners, so the tap rules of the scene are part of each tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "menu/headless_menu.h"
#include "menu/menu_test_menu.h"

using menutest::shown;
using menutest::TestMenu;
using tabula::kNO;
using tabula::kYES;

namespace {

tabula::Str entry(const tabula::StrArray& a, std::size_t i) {
    return i < a.size() ? a.get(i) : tabula::Str();
}

// Every team's entry for t equals t's entry for that team in all four attitude arrays, and slot 0 is
// in no attitude list (nor lists any team).
::testing::AssertionResult attitudes_symmetric(const MainMenuScr& m) {
    struct Array {
        const char* name;
        tabula::StrArray DataClass_Team::*member;
    };
    const Array arrays[] = {{"Team_Teams_IsOn", &DataClass_Team::Team_Teams_IsOn},
                            {"Team_Teams_Attitude_War", &DataClass_Team::Team_Teams_Attitude_War},
                            {"Team_Teams_Attitude_Alliance", &DataClass_Team::Team_Teams_Attitude_Alliance},
                            {"Team_Teams_Attitude_Trade", &DataClass_Team::Team_Teams_Attitude_Trade}};
    const std::size_t n = m.Teams_Datas.size();
    for (std::size_t s = 0; s < n; ++s) {
        for (std::size_t t = 0; t < n; ++t) {
            for (const Array& a : arrays) {
                const tabula::Str st = entry(*m.Teams_Datas[s].*a.member, t),
                                  ts = entry(*m.Teams_Datas[t].*a.member, s);
                if (st != ts)
                    return ::testing::AssertionFailure()
                           << a.name << ": team " << s << "'s entry for " << t << " is \"" << st.view()
                           << "\" but team " << t << "'s for " << s << " is \"" << ts.view() << "\"";
            }
        }
        if (entry(m.Teams_Datas[s]->Team_Teams_IsOn, 0) == kYES)
            return ::testing::AssertionFailure() << "team " << s << " lists team 0";
    }
    return ::testing::AssertionSuccess();
}

// A tap on a widget as the scene delivers it: the button's listeners in order.
void tap(tabula::Node* o) {
    ASSERT_NE(o, nullptr);
    auto* button = o->get<tabula::Button>();
    ASSERT_NE(button, nullptr) << o->name();
    ASSERT_TRUE(o->active_in_tree() && button->interactable) << o->name();
    button->on_click.invoke();
}
void tap(tabula::Image* image) {
    tap(image->node());
}

// Whether the outline of a mark is on.
bool outline_on(const tabula::Image* mark) {
    const auto* outline = mark->node()->get<tabula::Outline>();
    return outline != nullptr && outline->enabled;
}

float rows(int n) {
    return 32.0f * static_cast<float>(n) + 3;
}
float height(tabula::Node* content) {
    return content->get<tabula::Layout>()->size.y;
}
bool row_shown(const std::vector<tabula::Image*>& rows, int i) {
    return shown(rows.at(static_cast<std::size_t>(i))->node());
}
int count_shown(const std::vector<tabula::Image*>& rows) {
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const tabula::Image* r) { return shown(r->node()); }));
}

// The menu started on map 0 "2013" (teams 1 to 6: NATO 1 lists 5 and 6 with trade, 2 lists 5 with
// trade, 3 and 4 each other with trade), the new-game panel open on the Teams tab.
struct Teams {
    Teams() : m(t.menu()) {
        t.start();
        m.MB_TabOn_NewGame();
        t.settle();
        m.NG_TabOn_Teams();
        t.settle();
    }
    void select(int team) { tap(m.NG_T_Teams_List_TB_BGs.at(static_cast<std::size_t>(team))); }
    void create() { tap(m.NG_T_Main->find_child("Create")); }
    // Delete the team, answered "Yes".
    void disband() {
        tap(m.NG_T_Ctrs_List_P->find_child("Delete the team"));
        ASSERT_TRUE(shown(m.SUR_P_Main));
        tap(m.SUR_P_Butt_Yes);
    }
    void open_add_countries() { tap(m.NG_T_Ctrs_List_P->find_child("Add countries")); }
    void mark_country(int c) { tap(m.NG_T_Ctrs_Add_List_CB_BGs.at(static_cast<std::size_t>(c))); }
    bool country_marked(int c) const {
        return shown(m.NG_T_Ctrs_Add_List_CB_Marked_Icos.at(static_cast<std::size_t>(c))->node());
    }
    void add_marked() { tap(m.NG_T_Ctrs_Add_List_P->find_child("Add marked")); }
    void open_add_teams() { tap(m.NG_T_Ctrs_Atti_List_P->find_child("Add teams")); }
    void mark_team(int team) { tap(m.NG_T_Ctrs_Atti_Add_List_TB_BGs.at(static_cast<std::size_t>(team))); }
    void add_teams_marked() { tap(m.NG_T_Ctrs_Atti_Add_List_P->find_child("Add teams marked")); }
    // The marks of attitude row t: 0 war, 1 alliance, 2 trade, 3 delete.
    tabula::Image* mark(int t, int k) const {
        const std::vector<tabula::Image*>* icons[] = {
            &m.NG_T_Ctrs_Atti_List_TB_Mark_War_Icons, &m.NG_T_Ctrs_Atti_List_TB_Mark_Alliance_Icons,
            &m.NG_T_Ctrs_Atti_List_TB_Mark_Trade_Icons, &m.NG_T_Ctrs_Atti_List_TB_Mark_Delete_Icons};
        return icons[k]->at(static_cast<std::size_t>(t));
    }
    DataClass_Team& team(int t) const { return *m.Teams_Datas.at(static_cast<std::size_t>(t)); }
    // Countries that own a region, in team `team`.
    std::vector<int> owners_in(int team) const {
        std::vector<int> out;
        for (std::size_t c = 0; c < m.Ctrs_Teams.size(); ++c)
            if (m.Ctrs_Teams[c] == team && m.Ctrs_Regions_Amt[c] > 0) out.push_back(static_cast<int>(c));
        return out;
    }
    // The rows a list shows, in the order it shows them.
    static std::vector<int> shown_order(const std::vector<tabula::Image*>& list) {
        std::vector<std::pair<int, int>> at;
        for (std::size_t c = 0; c < list.size(); ++c)
            if (shown(list[c]->node())) at.push_back({list[c]->node()->sibling_index(), static_cast<int>(c)});
        std::sort(at.begin(), at.end());
        std::vector<int> out;
        for (const auto& p : at) out.push_back(p.second);
        return out;
    }

    TestMenu t;
    MainMenuScr& m;
};

// --- The tab and the selected team ------------------------------------------------------------------

TEST(TeamsTab, TheTabShowsTheScenariosTeamsWithTheNeutralTeamSelected) {
    Teams p;
    MainMenuScr& m = p.m;
    ASSERT_TRUE(shown(m.NG_T_Main));
    for (int t = 0; t < 16; ++t) EXPECT_EQ(row_shown(m.NG_T_Teams_List_TB_BGs, t), t <= 6) << t;
    EXPECT_EQ(m.NG_T_Teams_List_TB_Names[0]->text, "Neutral");
    for (int t = 1; t <= 6; ++t)
        EXPECT_EQ(m.NG_T_Teams_List_TB_Names[static_cast<std::size_t>(t)]->text,
                  m.Teams_Names[static_cast<std::size_t>(t)].str());
    EXPECT_TRUE(m.NG_T_Teams_List_Create_B->interactable);
    // "refresh": 0.1, then a row for each of the seven buttons and 3.
    EXPECT_FLOAT_EQ(height(m.NG_T_Teams_List_Content), 0.1f + 32 * 7 + 3);

    // The Neutral team: no name, deletion or relations.
    EXPECT_EQ(m.NG_T_Teams_List_TB_Selected, 0);
    EXPECT_TRUE(shown(m.NG_T_Teams_List_TB_Marked_Icos[0]));
    EXPECT_EQ(m.NG_T_Ctrs_List_Title_TeamName->text, "Neutral");
    EXPECT_FALSE(m.NG_T_Ctrs_List_Rename_IF->interactable);
    EXPECT_FALSE(m.NG_T_Ctrs_List_Disband_B->interactable);
    EXPECT_TRUE(m.NG_T_Ctrs_List_Add_B->interactable);
    EXPECT_TRUE(shown(m.NG_T_Ctrs_Atti_List_BP));
    const std::vector<int> neutral = p.owners_in(0);
    ASSERT_FALSE(neutral.empty());
    EXPECT_EQ(Teams::shown_order(m.NG_T_Ctrs_List_CB_BGs), neutral);
    EXPECT_FLOAT_EQ(height(m.NG_T_Ctrs_List_Content), rows(static_cast<int>(neutral.size())));
    for (int c : neutral)
        EXPECT_FALSE(shown(m.NG_T_Ctrs_List_CB_Delete_Outlines[static_cast<std::size_t>(c)]->node())) << c;

    // The tab's step closes both add lists.
    p.select(1);
    p.open_add_countries();
    ASSERT_TRUE(shown(m.NG_T_Ctrs_Add_List_P) && shown(m.NG_T_Teams_List_BP));
    m.NG_TabOn_Map();
    p.t.settle();
    m.NG_TabOn_Teams();
    p.t.settle();
    EXPECT_TRUE(shown(m.NG_T_Ctrs_List_P) && !shown(m.NG_T_Ctrs_Add_List_P));
    EXPECT_FALSE(shown(m.NG_T_Teams_List_BP) || shown(m.NG_T_Ctrs_Atti_List_BP) ||
                 shown(m.NG_T_Ctrs_List_BP));
    EXPECT_EQ(m.NG_T_Teams_List_TB_Selected, 1) << "the selection stays";
    EXPECT_FALSE(m.NG_HasBeenEdited);
}

TEST(TeamsTab, ATappedTeamShowsItsMembersAndRelations) {
    Teams p;
    MainMenuScr& m = p.m;
    p.select(1);
    EXPECT_EQ(m.NG_T_Teams_List_TB_Selected, 1);
    EXPECT_EQ(m.NG_T_Teams_List_TB_Selected_Previous, 0);
    EXPECT_TRUE(shown(m.NG_T_Teams_List_TB_Marked_Icos[1]));
    EXPECT_FALSE(shown(m.NG_T_Teams_List_TB_Marked_Icos[0]));
    EXPECT_FALSE(m.NG_T_Teams_List_TB_Outlines[1]->enabled) << "the tap's outline is switched off again";
    EXPECT_EQ(m.NG_T_Ctrs_List_Title_TeamName->text, m.Teams_Names[1].str());
    EXPECT_EQ(m.NG_T_Ctrs_List_Rename_IF->text(), m.Teams_Names[1].str());
    EXPECT_TRUE(tabula::same_color(m.NG_T_Ctrs_List_Title_TeamCircle_Clr->color,
                                   m.NG_T_Teams_List_TB_TeamCircle_Clrs[1]->color));
    EXPECT_EQ(m.NG_T_Ctrs_List_Title_TeamCircle_Txt->text, "1");
    EXPECT_TRUE(m.NG_T_Ctrs_List_Rename_IF->interactable && m.NG_T_Ctrs_List_Disband_B->interactable);
    EXPECT_FALSE(shown(m.NG_T_Ctrs_Atti_List_BP));
    EXPECT_FALSE(m.NG_HasBeenEdited) << "selecting is no edit";

    // Members: England (0) and France (7) of NATO, each with its remove button; Russia (11) is not.
    for (int c : {0, 7}) {
        EXPECT_TRUE(row_shown(m.NG_T_Ctrs_List_CB_BGs, c)) << c;
        EXPECT_TRUE(shown(m.NG_T_Ctrs_List_CB_Delete_Outlines[static_cast<std::size_t>(c)]->node())) << c;
    }
    EXPECT_FALSE(row_shown(m.NG_T_Ctrs_List_CB_BGs, 11));
    EXPECT_EQ(Teams::shown_order(m.NG_T_Ctrs_List_CB_BGs), p.owners_in(1));
    EXPECT_FLOAT_EQ(height(m.NG_T_Ctrs_List_Content), rows(static_cast<int>(p.owners_in(1).size())));

    // Relations: alliance, trade, pact and passage among themselves; trade with teams 5 and 6.
    EXPECT_FALSE(shown(m.NG_T_Ctrs_Atti_War_Mark));
    for (tabula::Node* mark : {m.NG_T_Ctrs_Atti_Alliance_Mark, m.NG_T_Ctrs_Atti_Trade_Mark,
                               m.NG_T_Ctrs_Atti_Pact_Mark, m.NG_T_Ctrs_Atti_Pass_Mark})
        EXPECT_TRUE(shown(mark)) << mark->name();
    for (int t = 0; t < 16; ++t) EXPECT_EQ(row_shown(m.NG_T_Ctrs_Atti_List_TB_BGs, t), t == 5 || t == 6) << t;
    EXPECT_FLOAT_EQ(height(m.NG_T_Ctrs_Atti_List_Content), rows(2));
    EXPECT_EQ(m.NG_T_Ctrs_Atti_List_TB_Names[5]->text, m.Teams_Names[5].str());
    EXPECT_EQ(m.NG_T_Ctrs_Atti_List_TB_TeamCircle_Txts[5]->text, "5");
    EXPECT_TRUE(tabula::same_color(p.mark(5, 2)->color, m.Col_NG_T_Ctrs_Atti_List_Icon_Trade_Col));
    EXPECT_TRUE(tabula::same_color(p.mark(5, 0)->color, m.Col_NG_T_Ctrs_Atti_List_Icon_UnSelected_Col));
    EXPECT_TRUE(tabula::same_color(p.mark(5, 1)->color, m.Col_NG_T_Ctrs_Atti_List_Icon_UnSelected_Col));

    // Back to the Neutral team: its relations are blocked again.
    p.select(0);
    EXPECT_TRUE(shown(m.NG_T_Ctrs_Atti_List_BP));
    EXPECT_FALSE(shown(m.NG_T_Teams_List_TB_Marked_Icos[1]));
}

// --- Creating, renaming and deleting ----------------------------------------------------------------------

TEST(TeamsTab, CreateTakesTheLowestFreeSlotAndNamesItWithItsNumber) {
    Teams p;
    MainMenuScr& m = p.m;
    p.select(3);
    p.disband();
    ASSERT_FALSE(row_shown(m.NG_T_Teams_List_TB_BGs, 3));
    EXPECT_FLOAT_EQ(height(m.NG_T_Teams_List_Content), 0.1f + 32 * 6 + 3);
    m.NG_HasBeenEdited = false;

    p.create();
    EXPECT_TRUE(m.NG_HasBeenEdited);
    EXPECT_TRUE(row_shown(m.NG_T_Teams_List_TB_BGs, 3));
    EXPECT_EQ(m.NG_T_Teams_List_TB_Names[3]->text, "Team 3");
    EXPECT_TRUE(m.Teams_Names[3] == "Team 3" && m.Teams_IsOn[3] == kYES);
    EXPECT_FALSE(shown(m.NG_T_Teams_List_TB_Marked_Icos[3]));
    EXPECT_EQ(m.NG_T_Teams_List_TB_Selected, 0) << "a new team is not selected";
    EXPECT_FLOAT_EQ(height(m.NG_T_Teams_List_Content), 0.1f + 32 * 7 + 3);
    const DataClass_Team& t3 = p.team(3);
    EXPECT_TRUE(t3.Team_Ctrs_Between_War == kNO && t3.Team_Ctrs_Between_Alliance == kYES &&
                t3.Team_Ctrs_Between_Trade == kNO && t3.Team_Ctrs_Between_Pact == kNO &&
                t3.Team_Ctrs_Between_Pass == kNO);
    EXPECT_EQ(t3.Team_Teams_IsOn, tabula::StrArray(16, kNO));
    EXPECT_TRUE(attitudes_symmetric(m));

    // Selected: allied among themselves, no member, an empty attitude list.
    p.select(3);
    EXPECT_TRUE(shown(m.NG_T_Ctrs_Atti_Alliance_Mark) && !shown(m.NG_T_Ctrs_Atti_War_Mark));
    EXPECT_EQ(count_shown(m.NG_T_Ctrs_List_CB_BGs), 0);
    EXPECT_EQ(count_shown(m.NG_T_Ctrs_Atti_List_TB_BGs), 0);
    EXPECT_FLOAT_EQ(height(m.NG_T_Ctrs_Atti_List_Content), rows(0));

    // The next one goes after the scenario's six.
    p.create();
    EXPECT_TRUE(m.Teams_Names[7] == "Team 7");
    EXPECT_EQ(m.NG_T_Teams_List_TB_Names[7]->text, "Team 7");
}

TEST(TeamsTab, CreateIsLockedOnceAllFifteenTeamsExist) {
    Teams p;
    MainMenuScr& m = p.m;
    for (int t = 7; t <= 15; ++t) {
        ASSERT_TRUE(m.NG_T_Teams_List_Create_B->interactable) << t;
        p.create();
    }
    EXPECT_FALSE(m.NG_T_Teams_List_Create_B->interactable);
    for (int t = 0; t < 16; ++t) EXPECT_TRUE(row_shown(m.NG_T_Teams_List_TB_BGs, t)) << t;
    EXPECT_FLOAT_EQ(height(m.NG_T_Teams_List_Content), 0.1f + 32 * 16 + 3);
    // Run anyway, it does nothing.
    m.NG_HasBeenEdited = false;
    m.NG_T_TabOn_Teams_List_CreateTeam();
    EXPECT_FALSE(m.NG_HasBeenEdited);
    EXPECT_FLOAT_EQ(height(m.NG_T_Teams_List_Content), 0.1f + 32 * 16 + 3);
    // A deletion frees a slot.
    p.select(9);
    p.disband();
    EXPECT_TRUE(m.NG_T_Teams_List_Create_B->interactable);
}

TEST(TeamsTab, ARenameTakesTheTypedNameAsTyped) {
    Teams p;
    MainMenuScr& m = p.m;
    p.select(2);
    tabula::TextField* field = m.NG_T_Ctrs_List_Rename_IF;
    // At most 32 characters, markup shown as typed.
    field->activate();
    field->set_text("<color=red>Eastern Bloc</color> and its friends");
    field->deactivate();
    const std::string kept = "<color=red>Eastern Bloc</color> ";
    ASSERT_EQ(kept.size(), 32u);
    EXPECT_EQ(field->text(), kept);
    EXPECT_EQ(m.Teams_Names[2].str(), kept);
    for (tabula::Text* label : {m.NG_T_Teams_List_TB_Names[2], m.NG_T_Ctrs_List_Title_TeamName}) {
        EXPECT_EQ(label->text, kept);
        EXPECT_FALSE(label->markup);
    }
    EXPECT_TRUE(m.NG_HasBeenEdited);
    // The new name in the attitude list of a team that lists team 2.
    p.select(5);
    EXPECT_EQ(m.NG_T_Ctrs_Atti_List_TB_Names[2]->text, kept);
    EXPECT_FALSE(m.NG_T_Ctrs_Atti_List_TB_Names[2]->markup);

    // An edit that ends with the name unchanged is no rename.
    p.select(3);
    m.NG_HasBeenEdited = false;
    field->activate();
    field->deactivate();
    EXPECT_FALSE(m.NG_HasBeenEdited);
}

TEST(TeamsTab, DeletingATeamMovesItsMembersToNeutralAndDropsItFromEveryAttitudeList) {
    Teams p;
    MainMenuScr& m = p.m;
    const std::vector<int> members = p.owners_in(5);  // Sweden and Finland, listed by teams 1 and 2
    ASSERT_EQ(members.size(), 2u);
    p.select(5);
    tap(m.NG_T_Ctrs_List_P->find_child("Delete the team"));
    ASSERT_TRUE(shown(m.SUR_P_Main));
    EXPECT_EQ(m.SUR_P_Main_Txt->text, "Delete the team?");
    EXPECT_EQ(m.SUR_P_WhatID, 5);
    tap(m.SUR_P_Butt_No);
    EXPECT_TRUE(m.Teams_IsOn[5] == kYES) << "No keeps the team";
    EXPECT_TRUE(shown(m.P_NewGame) && shown(m.NG_T_Main));

    tap(m.NG_T_Ctrs_List_P->find_child("Delete the team"));
    tap(m.SUR_P_Butt_Yes);
    EXPECT_TRUE(m.NG_HasBeenEdited);
    EXPECT_TRUE(m.Teams_IsOn[5] == kNO && m.Teams_Names[5] == "Null");
    EXPECT_FALSE(row_shown(m.NG_T_Teams_List_TB_BGs, 5));
    for (int c : members) EXPECT_EQ(m.Ctrs_Teams[static_cast<std::size_t>(c)], 0) << c;
    for (int t : {1, 2})
        EXPECT_TRUE(p.team(t).Team_Teams_IsOn[5] == kNO && p.team(t).Team_Teams_Attitude_Trade[5] == kNO)
            << t;
    EXPECT_TRUE(attitudes_symmetric(m));
    // Team 0 is selected and shown, with the members that came to it.
    EXPECT_EQ(m.NG_T_Teams_List_TB_Selected, 0);
    EXPECT_EQ(m.NG_T_Teams_List_TB_Selected_Previous, 0);
    EXPECT_TRUE(shown(m.NG_T_Teams_List_TB_Marked_Icos[0]));
    EXPECT_FALSE(shown(m.NG_T_Teams_List_TB_Marked_Icos[5]));
    EXPECT_EQ(m.NG_T_Ctrs_List_Title_TeamName->text, "Neutral");
    for (int c : members) EXPECT_TRUE(row_shown(m.NG_T_Ctrs_List_CB_BGs, c)) << c;
    EXPECT_FLOAT_EQ(height(m.NG_T_Ctrs_List_Content), rows(static_cast<int>(p.owners_in(0).size())));
    EXPECT_FLOAT_EQ(height(m.NG_T_Teams_List_Content), 0.1f + 32 * 6 + 3);
    p.select(1);
    EXPECT_FALSE(row_shown(m.NG_T_Ctrs_Atti_List_TB_BGs, 5));
    EXPECT_EQ(count_shown(m.NG_T_Ctrs_Atti_List_TB_BGs), 1);
}

// A set-up deletes every team first (members to team 0, attitudes dropped, team 0 selected); the
// tab, opened again, shows the new scenario's teams.
TEST(TeamsTab, ASetUpReplacesEveryTeam) {
    Teams p;
    MainMenuScr& m = p.m;
    p.create();  // team 7
    p.select(7);
    p.open_add_countries();
    const int neutral = p.owners_in(0).front();  // the first neutral country that owns a region
    p.mark_country(neutral);
    p.add_marked();
    ASSERT_EQ(m.Ctrs_Teams[static_cast<std::size_t>(neutral)], 7);
    m.NG_TabOn_Map();
    p.t.settle();
    set_up_scenario(m, 0, 2);  // "1941": two teams at war
    m.NG_TabOn_Teams();
    p.t.settle();
    for (int t = 0; t < 16; ++t) EXPECT_EQ(row_shown(m.NG_T_Teams_List_TB_BGs, t), t <= 2) << t;
    EXPECT_EQ(m.NG_T_Teams_List_TB_Selected, 0);
    EXPECT_FALSE(shown(m.NG_T_Teams_List_TB_Marked_Icos[7]));
    EXPECT_TRUE(shown(m.NG_T_Teams_List_TB_Marked_Icos[0]));
    EXPECT_TRUE(m.Teams_IsOn[7] == kNO);
    EXPECT_EQ(m.Ctrs_Teams[static_cast<std::size_t>(neutral)], 0);
    EXPECT_FLOAT_EQ(height(m.NG_T_Teams_List_Content), 0.1f + 32 * 3 + 3);
    EXPECT_TRUE(attitudes_symmetric(m));
    p.select(1);
    EXPECT_TRUE(row_shown(m.NG_T_Ctrs_Atti_List_TB_BGs, 2));
    EXPECT_TRUE(tabula::same_color(p.mark(2, 0)->color, m.Col_NG_T_Ctrs_Atti_List_Icon_War_Col));
}

// --- Members -----------------------------------------------------------------------------------------------

TEST(TeamsTab, RemovingAMemberPutsItInTheNeutralTeam) {
    Teams p;
    MainMenuScr& m = p.m;
    p.select(2);
    const int n = static_cast<int>(p.owners_in(2).size());
    tap(m.NG_T_Ctrs_List_CB_Delete_Outlines[11]->node());  // Russia
    EXPECT_EQ(m.Ctrs_Teams[11], 0);
    EXPECT_TRUE(m.NG_HasBeenEdited);
    EXPECT_FALSE(row_shown(m.NG_T_Ctrs_List_CB_BGs, 11));
    EXPECT_FALSE(m.NG_T_Ctrs_List_CB_Delete_Outlines[11]->enabled);
    EXPECT_FLOAT_EQ(height(m.NG_T_Ctrs_List_Content), rows(n - 1));
    p.select(0);
    EXPECT_TRUE(row_shown(m.NG_T_Ctrs_List_CB_BGs, 11));
}

TEST(TeamsTab, TheAddListOffersTheOtherTeamsCountriesByTeamWithTheirBadges) {
    Teams p;
    MainMenuScr& m = p.m;
    p.select(2);
    p.open_add_countries();
    EXPECT_FALSE(shown(m.NG_T_Ctrs_List_P));
    EXPECT_TRUE(shown(m.NG_T_Ctrs_Add_List_P) && shown(m.NG_T_Teams_List_BP) &&
                shown(m.NG_T_Ctrs_Atti_List_BP));
    EXPECT_FALSE(shown(m.NG_T_Ctrs_List_BP));
    // Every country that owns a region and is not in team 2, grouped by ascending team, by id within.
    const std::vector<int> offered = Teams::shown_order(m.NG_T_Ctrs_Add_List_CB_BGs);
    std::vector<int> expected;
    for (int team = 0; team <= 6; ++team)
        if (team != 2)
            for (int c : p.owners_in(team)) expected.push_back(c);
    EXPECT_EQ(offered, expected);
    EXPECT_FLOAT_EQ(height(m.NG_T_Ctrs_Add_List_Content), rows(static_cast<int>(expected.size())) + 64);
    for (int c : offered) {
        const auto team = static_cast<std::size_t>(m.Ctrs_Teams[static_cast<std::size_t>(c)]);
        const auto i = static_cast<std::size_t>(c);
        EXPECT_EQ(m.NG_T_Ctrs_Add_List_CB_TeamCircle_Txts[i]->text,
                  m.NG_T_Teams_List_TB_TeamCircle_Txts[team]->text)
            << c;
        EXPECT_TRUE(tabula::same_color(m.NG_T_Ctrs_Add_List_CB_TeamCircle_Clrs[i]->color,
                                       m.NG_T_Teams_List_TB_TeamCircle_Clrs[team]->color));
        EXPECT_FALSE(p.country_marked(c));
    }
    EXPECT_TRUE(shown(m.NG_T_Search_Search_Butt) && !shown(m.NG_T_Search_Cancel_Butt));
    EXPECT_EQ(m.NG_T_Search_InpitField->placeholder->text, "Find...");

    // England (team 1) and a neutral country marked, the mark of a third taken back, then added.
    const int neutral = p.owners_in(0).front();  // the first neutral country that owns a region
    p.mark_country(0);
    p.mark_country(neutral);
    p.mark_country(7);
    p.mark_country(7);
    EXPECT_TRUE(p.country_marked(0) && p.country_marked(neutral) && !p.country_marked(7));
    const int members = static_cast<int>(p.owners_in(2).size());
    p.add_marked();
    EXPECT_EQ(m.Ctrs_Teams[0], 2);
    EXPECT_EQ(m.Ctrs_Teams[static_cast<std::size_t>(neutral)], 2);
    EXPECT_EQ(m.Ctrs_Teams[7], 1);
    EXPECT_TRUE(m.NG_HasBeenEdited);
    EXPECT_TRUE(shown(m.NG_T_Ctrs_List_P) && !shown(m.NG_T_Ctrs_Add_List_P));
    EXPECT_FALSE(shown(m.NG_T_Teams_List_BP) || shown(m.NG_T_Ctrs_Atti_List_BP));
    for (int c : {0, neutral}) {
        EXPECT_TRUE(row_shown(m.NG_T_Ctrs_List_CB_BGs, c));
        EXPECT_TRUE(shown(m.NG_T_Ctrs_List_CB_Delete_Outlines[static_cast<std::size_t>(c)]->node()));
    }
    EXPECT_FLOAT_EQ(height(m.NG_T_Ctrs_List_Content), rows(members + 2));

    // Cancel changes nothing.
    m.NG_HasBeenEdited = false;
    p.open_add_countries();
    p.mark_country(7);
    tap(m.NG_T_Ctrs_Add_List_P->find_child("Cancel list"));
    EXPECT_EQ(m.Ctrs_Teams[7], 1);
    EXPECT_FALSE(m.NG_HasBeenEdited);
    EXPECT_TRUE(shown(m.NG_T_Ctrs_List_P) && !shown(m.NG_T_Teams_List_BP));
}

TEST(TeamsTab, CountriesAddedToTheNeutralTeamKeepTheirRemoveButtonsHidden) {
    Teams p;
    MainMenuScr& m = p.m;
    p.open_add_countries();
    EXPECT_TRUE(shown(m.NG_T_Ctrs_Atti_List_BP));
    p.mark_country(11);  // Russia, team 2
    p.add_marked();
    EXPECT_EQ(m.Ctrs_Teams[11], 0);
    EXPECT_TRUE(row_shown(m.NG_T_Ctrs_List_CB_BGs, 11));
    EXPECT_FALSE(shown(m.NG_T_Ctrs_List_CB_Delete_Outlines[11]->node()));
    EXPECT_TRUE(shown(m.NG_T_Ctrs_Atti_List_BP)) << "the Neutral team's relations stay blocked";
}

TEST(TeamsTab, CountriesWithoutRegionsAreNeverListed) {
    Teams p;
    MainMenuScr& m = p.m;
    // France (team 1) and a neutral country lose their regions, as the Regions tab can leave them.
    const int neutral = p.owners_in(0).front();  // the first neutral country that owns a region
    for (int c : {7, neutral}) m.Ctrs_Regions_Amt[static_cast<std::size_t>(c)] = 0;
    p.select(1);
    EXPECT_FALSE(row_shown(m.NG_T_Ctrs_List_CB_BGs, 7));
    EXPECT_EQ(m.Ctrs_Teams[7], 1) << "it stays in its team";
    p.select(0);
    EXPECT_FALSE(row_shown(m.NG_T_Ctrs_List_CB_BGs, neutral));
    p.select(2);
    p.open_add_countries();
    EXPECT_FALSE(row_shown(m.NG_T_Ctrs_Add_List_CB_BGs, 7));
    EXPECT_FALSE(row_shown(m.NG_T_Ctrs_Add_List_CB_BGs, neutral));
    // Nor found by the search.
    m.NG_T_Search_InpitField->set_text(m.Ctrs_Names[7].view());
    tap(m.NG_T_Search_Search_Butt);
    EXPECT_TRUE(shown(m.NG_T_Country_Search_NothingFound_BG));
    EXPECT_FALSE(shown(m.NG_T_Country_Search_Results_BG));
}

TEST(TeamsTab, TheSearchFindsOnlyCountriesOutsideTheSelectedTeam) {
    Teams p;
    MainMenuScr& m = p.m;
    p.select(1);
    p.open_add_countries();
    tabula::Node* england = m.NG_T_Ctrs_Add_List_CB_BGs[0]->node();
    tabula::Node* russia = m.NG_T_Ctrs_Add_List_CB_BGs[11]->node();
    // "Eng": England is in team 1 itself.
    m.NG_T_Search_InpitField->set_text("Eng");
    tap(m.NG_T_Search_Search_Butt);
    EXPECT_TRUE(shown(m.NG_T_Country_Search_NothingFound_BG));
    EXPECT_FALSE(shown(england));
    // "Rus": Russia of team 2 is found and stands at the top, under the results header.
    tap(m.NG_T_Search_Cancel_Butt);
    m.NG_T_Search_InpitField->set_text("Rus");
    tap(m.NG_T_Search_Search_Butt);
    EXPECT_TRUE(shown(m.NG_T_Country_Search_Results_BG) && shown(m.NG_T_Country_Search_Other_BG));
    EXPECT_EQ(m.NG_T_Country_Search_Results_BG->sibling_index(), 0);
    EXPECT_EQ(russia->sibling_index(), 1);
    EXPECT_TRUE(shown(m.NG_T_Search_Cancel_Butt) && !shown(m.NG_T_Search_Search_Butt));
    // Cancel: the field emptied, the headers gone, the list by team again.
    tap(m.NG_T_Search_Cancel_Butt);
    EXPECT_EQ(m.NG_T_Search_InpitField->text(), "");
    EXPECT_FALSE(shown(m.NG_T_Country_Search_Results_BG) || shown(m.NG_T_Country_Search_Other_BG) ||
                 shown(m.NG_T_Country_Search_NothingFound_BG));
    EXPECT_TRUE(shown(m.NG_T_Search_Search_Butt) && !shown(m.NG_T_Search_Cancel_Butt));
    const std::vector<int> order = Teams::shown_order(m.NG_T_Ctrs_Add_List_CB_BGs);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end(), [&m](int a, int b) {
        return std::pair{m.Ctrs_Teams[static_cast<std::size_t>(a)], a} <
               std::pair{m.Ctrs_Teams[static_cast<std::size_t>(b)], b};
    }));
    EXPECT_FALSE(m.NG_HasBeenEdited);
}

// --- Marks from an earlier opening -----------------------------------------------------------------------

// A mark left from a cancelled opening: the country it marked is not offered in this opening (here:
// it came to the team the list is opened for), and Add marked takes only the marks shown now.
TEST(TeamsTab, AddMarkedTakesOnlyTheMarksOfThisOpening) {
    Teams p;
    MainMenuScr& m = p.m;
    p.select(1);
    p.open_add_countries();
    p.mark_country(11);  // Russia, team 2
    tap(m.NG_T_Ctrs_Add_List_P->find_child("Cancel list"));
    // Russia goes to the Neutral team by its remove button.
    p.select(2);
    tap(m.NG_T_Ctrs_List_CB_Delete_Outlines[11]->node());
    ASSERT_EQ(m.Ctrs_Teams[11], 0);
    // The Neutral team's list does not offer Russia; Ukraine (12) is marked and added.
    p.select(0);
    const int neutral = static_cast<int>(p.owners_in(0).size());
    p.open_add_countries();
    EXPECT_FALSE(row_shown(m.NG_T_Ctrs_Add_List_CB_BGs, 11));
    EXPECT_FALSE(p.country_marked(11)) << "every mark is cleared when the list opens";
    p.mark_country(12);
    p.add_marked();
    EXPECT_EQ(m.Ctrs_Teams[12], 0);
    EXPECT_EQ(m.Ctrs_Teams[11], 0);
    EXPECT_FLOAT_EQ(height(m.NG_T_Ctrs_List_Content), rows(neutral + 1)) << "Russia is not counted twice";
    EXPECT_EQ(count_shown(m.NG_T_Ctrs_List_CB_BGs), neutral + 1);

    // The same with a mark made hidden by the country losing its regions.
    p.select(3);
    p.open_add_countries();
    p.mark_country(13);  // Belarus, team 2
    tap(m.NG_T_Ctrs_Add_List_P->find_child("Cancel list"));
    m.Ctrs_Regions_Amt[13] = 0;
    p.open_add_countries();
    p.add_marked();
    EXPECT_EQ(m.Ctrs_Teams[13], 2) << "a country that owns no region is not added";
}

TEST(TeamsTab, AddTeamsMarkedTakesOnlyTheMarksOfThisOpening) {
    Teams p;
    MainMenuScr& m = p.m;
    p.select(3);
    p.open_add_teams();
    p.mark_team(2);
    tap(m.NG_T_Ctrs_Atti_Add_List_P->find_child("Cancel list"));
    // Team 2's own list does not offer team 2.
    p.select(2);
    p.open_add_teams();
    EXPECT_FALSE(row_shown(m.NG_T_Ctrs_Atti_Add_List_TB_BGs, 2));
    p.add_teams_marked();
    EXPECT_TRUE(p.team(2).Team_Teams_IsOn[2] == kNO) << "no team in its own attitudes";
    EXPECT_EQ(count_shown(m.NG_T_Ctrs_Atti_List_TB_BGs), 1);
    EXPECT_TRUE(attitudes_symmetric(m));
}

// --- Relations ---------------------------------------------------------------------------------------------

TEST(TeamsTab, InTeamSwitches) {
    // The five flags before (war, alliance, trade, pact, passage), the switch, the five after.
    struct Case {
        const char* before[5];
        int button;
        const char* after[5];
    };
    const Case cases[] = {
        {{"NO", "NO", "NO", "NO", "NO"}, 0, {"YES", "NO", "NO", "NO", "NO"}},
        {{"NO", "YES", "YES", "YES", "YES"}, 0, {"YES", "NO", "NO", "NO", "NO"}},
        {{"YES", "NO", "NO", "NO", "NO"}, 0, {"NO", "NO", "NO", "NO", "NO"}},
        {{"", "YES", "", "", ""}, 0, {"YES", "NO", "NO", "NO", "NO"}},
        {{"YES", "NO", "NO", "NO", "NO"}, 1, {"NO", "YES", "NO", "NO", "NO"}},
        {{"YES", "NO", "NO", "NO", "NO"}, 2, {"NO", "NO", "YES", "NO", "NO"}},
        {{"YES", "NO", "NO", "NO", "NO"}, 3, {"NO", "NO", "NO", "YES", "NO"}},
        {{"YES", "NO", "NO", "NO", "NO"}, 4, {"NO", "NO", "NO", "NO", "YES"}},
        {{"NO", "YES", "YES", "NO", "NO"}, 1, {"NO", "NO", "YES", "NO", "NO"}},
        {{"NO", "YES", "NO", "YES", "NO"}, 4, {"NO", "YES", "NO", "YES", "YES"}},
        {{"NO", "NO", "NO", "NO", "YES"}, 4, {"NO", "NO", "NO", "NO", "NO"}},
        {{"NO", "NO", "", "NO", "NO"}, 2, {"NO", "NO", "YES", "NO", "NO"}},
    };
    Teams p;
    MainMenuScr& m = p.m;
    p.select(4);
    DataClass_Team& team = p.team(4);
    tabula::Str* flags[] = {&team.Team_Ctrs_Between_War, &team.Team_Ctrs_Between_Alliance,
                            &team.Team_Ctrs_Between_Trade, &team.Team_Ctrs_Between_Pact,
                            &team.Team_Ctrs_Between_Pass};
    tabula::Node* marks[] = {m.NG_T_Ctrs_Atti_War_Mark, m.NG_T_Ctrs_Atti_Alliance_Mark,
                             m.NG_T_Ctrs_Atti_Trade_Mark, m.NG_T_Ctrs_Atti_Pact_Mark,
                             m.NG_T_Ctrs_Atti_Pass_Mark};
    const char* buttons[] = {"War", "Alliance", "Trade", "Pact", "Army pass"};
    tabula::Node* relations = m.NG_T_Main->find_child("Relations");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(buttons[c.button]) + " after " + c.before[0] + "," + c.before[1] + "," +
                     c.before[2] + "," + c.before[3] + "," + c.before[4]);
        for (int i = 0; i < 5; ++i) *flags[i] = c.before[i];
        m.NG_HasBeenEdited = false;
        tap(relations->find_child(buttons[c.button]));
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(*flags[i] == c.after[i]) << buttons[i] << ": " << flags[i]->view();
            EXPECT_EQ(shown(marks[i]), std::string(c.after[i]) == "YES") << buttons[i];
        }
        EXPECT_TRUE(m.NG_HasBeenEdited);
    }
    EXPECT_TRUE(attitudes_symmetric(m));
}

TEST(TeamsTab, AttitudeMarksChangeBothTeamsAlike) {
    Teams p;
    MainMenuScr& m = p.m;
    p.select(1);  // lists 5 (trade) and 6 (trade)
    // The marks' outlines are on at rest.
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(outline_on(p.mark(5, k))) << k;
    DataClass_Team& s = p.team(1);
    DataClass_Team& t = p.team(5);
    auto attitudes = [](const DataClass_Team& a, std::size_t at) {
        return std::vector<std::string>{a.Team_Teams_Attitude_War.get(at).str(),
                                        a.Team_Teams_Attitude_Alliance.get(at).str(),
                                        a.Team_Teams_Attitude_Trade.get(at).str()};
    };
    using V = std::vector<std::string>;
    // Each step: the mark tapped on row 5, then the three attitudes of 1 towards 5 (and of 5 towards 1).
    struct Step {
        int mark;
        V after;
    };
    const Step steps[] = {
        {1, {"NO", "YES", "YES"}},                            // alliance keeps trade
        {0, {"YES", "NO", "NO"}},                             // war clears alliance and trade
        {2, {"NO", "NO", "YES"}},                             // trade clears war
        {1, {"NO", "YES", "YES"}}, {1, {"NO", "NO", "YES"}},  // alliance off
        {0, {"YES", "NO", "NO"}},  {0, {"NO", "NO", "NO"}},   // war off clears all three
    };
    const tabula::Color colors[] = {m.Col_NG_T_Ctrs_Atti_List_Icon_War_Col,
                                    m.Col_NG_T_Ctrs_Atti_List_Icon_Alliance_Col,
                                    m.Col_NG_T_Ctrs_Atti_List_Icon_Trade_Col};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.mark);
        m.NG_HasBeenEdited = false;
        tap(p.mark(5, step.mark));
        EXPECT_EQ(attitudes(s, 5), step.after);
        EXPECT_EQ(attitudes(t, 1), step.after);
        EXPECT_TRUE(attitudes_symmetric(m));
        EXPECT_TRUE(m.NG_HasBeenEdited);
        EXPECT_TRUE(outline_on(p.mark(5, step.mark))) << "the outline is back on";
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(
                tabula::same_color(p.mark(5, k)->color, step.after[static_cast<std::size_t>(k)] == "YES"
                                                            ? colors[k]
                                                            : m.Col_NG_T_Ctrs_Atti_List_Icon_UnSelected_Col))
                << k;
    }
    EXPECT_EQ(attitudes(s, 6), (V{"NO", "NO", "YES"})) << "row 6 untouched";

    // An entry that is neither "YES" nor "NO": the tap changes nothing and goes on to the next row,
    // but the scenario counts as edited.
    s.Team_Teams_Attitude_War.set(5, "");
    t.Team_Teams_Attitude_War.set(1, "");
    s.Team_Teams_Attitude_Trade.set(5, kYES);
    t.Team_Teams_Attitude_Trade.set(1, kYES);
    m.NG_HasBeenEdited = false;
    tap(p.mark(5, 0));
    EXPECT_EQ(attitudes(s, 5), (V{"", "NO", "YES"}));
    EXPECT_EQ(attitudes(t, 1), (V{"", "NO", "YES"}));
    EXPECT_EQ(attitudes(s, 6), (V{"NO", "NO", "YES"}));
    EXPECT_TRUE(m.NG_HasBeenEdited);
    EXPECT_TRUE(outline_on(p.mark(5, 0)));
}

TEST(TeamsTab, RemovingAnAttitudePairAsksFirstAndClearsBothSides) {
    Teams p;
    MainMenuScr& m = p.m;
    p.select(1);
    m.NG_HasBeenEdited = false;
    tap(p.mark(6, 3));
    ASSERT_TRUE(shown(m.SUR_P_Main));
    EXPECT_EQ(m.SUR_P_Main_Txt->text, "Delete the team from the attitudes?");
    EXPECT_TRUE(m.SUR_P_WhatIssue == "NG_T_Team_DeleteFromAttitudes" && m.SUR_P_WhatID == 6);
    EXPECT_TRUE(m.NG_HasBeenEdited) << "the question alone marks the scenario as edited";
    tap(m.SUR_P_Butt_No);
    EXPECT_TRUE(m.NG_HasBeenEdited);
    EXPECT_TRUE(p.team(1).Team_Teams_IsOn[6] == kYES && p.team(6).Team_Teams_IsOn[1] == kYES)
        << "No keeps the pair";
    EXPECT_TRUE(shown(m.P_NewGame) && shown(m.NG_T_Main));

    tap(p.mark(6, 3));
    m.NG_HasBeenEdited = false;
    tap(m.SUR_P_Butt_Yes);
    EXPECT_FALSE(m.NG_HasBeenEdited) << "the answer leaves the edit flag as it was";
    for (const auto& [a, b] : {std::pair{1, 6}, std::pair{6, 1}}) {
        const DataClass_Team& team = p.team(a);
        const auto i = static_cast<std::size_t>(b);
        EXPECT_TRUE(team.Team_Teams_IsOn[i] == kNO && team.Team_Teams_Attitude_War[i] == kNO &&
                    team.Team_Teams_Attitude_Alliance[i] == kNO && team.Team_Teams_Attitude_Trade[i] == kNO)
            << a;
    }
    EXPECT_TRUE(attitudes_symmetric(m));
    EXPECT_FALSE(row_shown(m.NG_T_Ctrs_Atti_List_TB_BGs, 6));
    EXPECT_TRUE(row_shown(m.NG_T_Ctrs_Atti_List_TB_BGs, 5));
    EXPECT_FLOAT_EQ(height(m.NG_T_Ctrs_Atti_List_Content), rows(1));
}

TEST(TeamsTab, AddTeamsListsThemOnBothSidesWithNoAttitudeYet) {
    Teams p;
    MainMenuScr& m = p.m;
    p.select(3);  // lists 4
    p.open_add_teams();
    EXPECT_FALSE(shown(m.NG_T_Ctrs_Atti_List_P));
    EXPECT_TRUE(shown(m.NG_T_Ctrs_Atti_Add_List_P) && shown(m.NG_T_Teams_List_BP) &&
                shown(m.NG_T_Ctrs_List_BP));
    // Offered: every team that exists but the Neutral one, team 3 itself and team 4, listed already.
    for (int t = 0; t < 16; ++t)
        EXPECT_EQ(row_shown(m.NG_T_Ctrs_Atti_Add_List_TB_BGs, t), t == 1 || t == 2 || t == 5 || t == 6) << t;
    EXPECT_FLOAT_EQ(height(m.NG_T_Ctrs_Atti_Add_List_Content), rows(4));
    EXPECT_EQ(m.NG_T_Ctrs_Atti_Add_List_TB_Names[2]->text, m.Teams_Names[2].str());
    EXPECT_EQ(m.NG_T_Ctrs_Atti_Add_List_TB_TeamCircle_Txts[2]->text, "2");
    p.mark_team(1);
    p.mark_team(6);
    p.mark_team(6);
    p.mark_team(2);
    m.NG_HasBeenEdited = false;
    p.add_teams_marked();
    EXPECT_TRUE(m.NG_HasBeenEdited);
    EXPECT_TRUE(shown(m.NG_T_Ctrs_Atti_List_P) && !shown(m.NG_T_Ctrs_Atti_Add_List_P));
    EXPECT_FALSE(shown(m.NG_T_Teams_List_BP) || shown(m.NG_T_Ctrs_List_BP));
    for (int t : {1, 2}) {
        const auto i = static_cast<std::size_t>(t);
        EXPECT_TRUE(p.team(3).Team_Teams_IsOn[i] == kYES && p.team(t).Team_Teams_IsOn[3] == kYES) << t;
        EXPECT_TRUE(p.team(3).Team_Teams_Attitude_War[i] == kNO &&
                    p.team(3).Team_Teams_Attitude_Trade[i] == kNO)
            << t;
        EXPECT_TRUE(row_shown(m.NG_T_Ctrs_Atti_List_TB_BGs, t));
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(
                tabula::same_color(p.mark(t, k)->color, m.Col_NG_T_Ctrs_Atti_List_Icon_UnSelected_Col));
    }
    EXPECT_TRUE(p.team(3).Team_Teams_IsOn[6] == kNO);
    EXPECT_EQ(count_shown(m.NG_T_Ctrs_Atti_List_TB_BGs), 3);
    EXPECT_FLOAT_EQ(height(m.NG_T_Ctrs_Atti_List_Content), rows(3));
    EXPECT_TRUE(attitudes_symmetric(m));

    // Cancel changes nothing.
    p.open_add_teams();
    p.mark_team(6);
    tap(m.NG_T_Ctrs_Atti_Add_List_P->find_child("Cancel list"));
    EXPECT_TRUE(p.team(3).Team_Teams_IsOn[6] == kNO);
    EXPECT_TRUE(shown(m.NG_T_Ctrs_Atti_List_P) && !shown(m.NG_T_Ctrs_List_BP));
}

// --- The language fill -------------------------------------------------------------------------------------

// The fill copies the selected scenario's team names into the working names, but not over edits that
// are not saved: a rename and a team created since the set-up keep their names.
TEST(TeamsTab, TheLanguageFillKeepsTheTeamNamesOfAnEditedScenario) {
    Teams p;
    MainMenuScr& m = p.m;
    p.select(2);
    m.NG_T_Ctrs_List_Rename_IF->activate();
    m.NG_T_Ctrs_List_Rename_IF->set_text("Eastern Bloc");
    m.NG_T_Ctrs_List_Rename_IF->deactivate();
    p.create();  // team 7
    m.Language_DoSet_RU();
    EXPECT_TRUE(m.Teams_Names[2] == "Eastern Bloc");
    EXPECT_TRUE(m.Teams_Names[7] == "Team 7");
    EXPECT_EQ(m.NG_T_Teams_List_TB_Names[0]->text, "Нейтральные");

    // Without edits the names are the language's.
    set_up_scenario(m, 0, 0);
    ASSERT_FALSE(m.NG_HasBeenEdited);
    m.Language_DoSet_ES();
    EXPECT_TRUE(m.Teams_Names[1] == "OTAN");
    EXPECT_TRUE(m.Teams_Names[7] == "Null");
}

}  // namespace
