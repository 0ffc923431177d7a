// The new-game panel's Balance and Player tabs on the game's menu scene, headless: the balance options
// and their defaults, the AI fields' reading, the two player lists with their badges and order, the
// search among the countries that can be chosen, and the starts with what they hand over.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "menu/headless_menu.h"
#include "menu/menu_test_menu.h"
#include "platform/files.h"
#include "records/save_format.h"

using menutest::shown;
using menutest::TestMenu;
using tabula::kNO;
using tabula::kYES;

namespace {

// The menu started on map 0 "2013", the new-game panel open on a tab.
struct Tabs {
    // Returns with the Map tab built and the wait panel gone, so the first tab() of a test is not
    // dropped.
    Tabs() : m(t.menu()) {
        t.start();
        m.MB_TabOn_NewGame();
        t.settle();
    }
    // Takes the button's handler as a pointer to member. A tab is built behind the wait panel, so
    // its contents count only after settle().
    void tab(void (MenuNewGame::*button)()) {
        (m.*button)();
        t.settle();
    }
    // A tap on a row of the countries that can be chosen, and on a chosen row's remove button.
    void choose(int c) {
        // As with the other lists, the handler finds the tapped row by its enabled outline. The
        // move happens within the call, so no settle() follows.
        m.NG_P_List_CB_Outlines.at(static_cast<std::size_t>(c))->enabled = true;
        m.NG_P_TabOn_List_CB();
    }
    void take_back(int c) {
        // The chosen list has outlines of its own, on the remove buttons. Switching on those of
        // the other list would do nothing here.
        m.NG_P_Added_List_CB_Delete_Outlines.at(static_cast<std::size_t>(c))->enabled = true;
        m.NG_P_TabOn_Added_List_CB();
    }
    // A country has a row in both lists, at the index of its id. Being chosen shows one row and
    // hides the other, and a country without regions shows in neither.
    bool listed(int c) const { return shown(m.NG_P_List_CB_BGs.at(static_cast<std::size_t>(c))->node()); }
    bool chosen(int c) const { return shown(m.NG_P_Added_List_CB_BGs.at(static_cast<std::size_t>(c))->node()); }
    float height(tabula::Node* content) const { return content->get<tabula::Layout>()->size.y; }
    // The countries a list shows, in the order it shows them.
    static std::vector<int> shown_order(const std::vector<tabula::Image*>& rows) {
        // Pairs sort by their first part, so the sibling index has to stand first: {4, 7} and {1,
        // 20} come out as the countries 20, 7.
        std::vector<std::pair<int, int>> at;  // sibling index, country
        for (std::size_t c = 0; c < rows.size(); ++c)
            if (shown(rows[c]->node())) at.push_back({rows[c]->node()->sibling_index(), static_cast<int>(c)});
        std::sort(at.begin(), at.end());
        std::vector<int> out;
        for (const auto& [index, c] : at) out.push_back(c);
        return out;
    }
    // The game the new-game slot holds, read back from its file (null when none was written).
    std::shared_ptr<DataClass_Game> slot_999() const {
        // The file is read afresh on each call, so a test can ask before and after a start.
        const tabula::files::ReadResult r = tabula::files::read_file(t.saves() + "Slot_999.sv");
        if (!r) return nullptr;
        // The span only views the bytes held by r, which lives until the function returns. The
        // cast turns the text's characters into the bytes the reader expects.
        return SaveGame_FromBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(r.data.data()), r.data.size()));
    }

    // Declared before m, which is bound to the menu inside it. Members are initialised in this
    // order.
    TestMenu t;
    MainMenuScr& m;
};

// The height of a list with n rows. An empty one still has 3, and four rows make 131.
float rows(int n) { return 32.0f * static_cast<float>(n) + 3; }

// --- Balance -------------------------------------------------------------------------------------------

TEST(BalanceTab, AiFieldsReadWholeNumbersFromOneToAHundred) {
    Tabs p;
    MainMenuScr& m = p.m;
    struct Case {
        const char* typed;
        int value;
    };
    // The range is 1 to 100, and text that is no number gives 1. The eleven-digit cases do not fit
    // into 32 bits: they have to end at the nearer limit and must not wrap around.
    const Case cases[] = {{"", 1},    {"-", 1},    {"0", 1},   {"-5", 1},  {"1", 1},
                          {"100", 100}, {"101", 100}, {"250", 100}, {"abc", 1}, {"99999999999", 100},
                          {"007", 7},  {"-99999999999", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(NG_B_AI_Turns(c.typed), c.value);
        // The same through the field: its end of editing shows the value read.
        m.NG_B_AI_Army_IF_2->set_text(c.typed);
        // Reads the field and writes the value back into it, so a typed "250" is shown as "100"
        // afterwards.
        m.NG_B_DoSet_AI_2();
        EXPECT_EQ(m.NG_B_AI_Setted_2, c.value);
        EXPECT_EQ(m.NG_B_AI_Army_IF_2->text(), std::to_string(c.value));
    }
    // Text that is no whole number reads as 1; the field itself takes digits and a leading minus only,
    // so a pasted "12abc" keeps its digits there.
    EXPECT_EQ(NG_B_AI_Turns("12abc"), 1);
    // A leading minus is understood but a plus is not: "+5" counts as no number and gives 1, not
    // 5.
    EXPECT_EQ(NG_B_AI_Turns("+5"), 1);
    m.NG_B_AI_Army_IF_1->set_text("12abc");
    EXPECT_EQ(m.NG_B_AI_Army_IF_1->text(), "12");
    // Goes through the field's own event and not through a direct call, so the link between field
    // and handler is tested as well.
    m.NG_B_AI_Army_IF_1->on_end_edit.invoke(m.NG_B_AI_Army_IF_1->text());
    EXPECT_EQ(m.NG_B_AI_Setted_1, 12);
}

TEST(BalanceTab, ChoicesShowTheirMarksAndAreNoEdit) {
    Tabs p;
    MainMenuScr& m = p.m;
    p.tab(&MenuNewGame::NG_TabOn_Balance);
    EXPECT_FALSE(shown(m.NG_M_Center_P));
    // The check after all the choices proves something only if the flag is off to begin with.
    ASSERT_FALSE(m.NG_HasBeenEdited);

    struct Difficulty {
        void (MenuBalance::*button)();
        const char* word;
        tabula::Node* mark;
    };
    // The default is "Easy", so it comes last and each press is a real change.
    const Difficulty difficulties[] = {{&MenuBalance::NG_B_TabOn_Difficult_Hard, "Hard", m.NG_B_Difficult_Mark_Hard},
                                       {&MenuBalance::NG_B_TabOn_Difficult_Middle, "Middle", m.NG_B_Difficult_Mark_Middle},
                                       {&MenuBalance::NG_B_TabOn_Difficult_Easy, "Easy", m.NG_B_Difficult_Mark_Easy}};
    for (const Difficulty& d : difficulties) {
        SCOPED_TRACE(d.word);
        (m.*d.button)();
        EXPECT_TRUE(m.NG_B_Difficult_Setted == d.word);
        // All three marks are checked after each press, so a mark left on from the choice before
        // is caught.
        for (const Difficulty& other : difficulties) EXPECT_EQ(shown(other.mark), other.mark == d.mark) << other.word;
    }

    // The total-war switches: "YES" and "NO" swap with the mark; another value stays as it is.
    struct Switch {
        void (MenuBalance::*button)();
        tabula::Str* value;
        tabula::Node* mark;
    };
    // Each entry holds a pointer to the menu's own value, so one loop can read and set both
    // switches. They start at "NO", which is why the first press has to give "YES".
    for (const Switch& s : {Switch{&MenuBalance::NG_B_TabOn_TotalWar_1, &m.NG_B_TotalWar_Setted_1, m.NG_B_TotalWar_Mark_1},
                            Switch{&MenuBalance::NG_B_TabOn_TotalWar_2, &m.NG_B_TotalWar_Setted_2, m.NG_B_TotalWar_Mark_2}}) {
        (m.*s.button)();
        EXPECT_TRUE(*s.value == "YES" && shown(s.mark));
        (m.*s.button)();
        EXPECT_TRUE(*s.value == "NO" && !shown(s.mark));
        *s.value = "Null";
        (m.*s.button)();
        // Neither branch of the swap fits, so the mark keeps the state that "NO" gave it. The
        // value is put back afterwards for the checks that follow.
        EXPECT_TRUE(*s.value == "Null" && !shown(s.mark));
        *s.value = kNO;
    }
    // A value other than the default. It is also what NG_B_DoSet_Defaults has to undo further
    // down.
    m.NG_B_AI_Army_IF_3->set_text("40");
    m.NG_B_DoSet_AI_3();
    EXPECT_FALSE(m.NG_HasBeenEdited) << "only the age is part of a scenario";

    // The defaults, as the menu start and the tutorial launch set them.
    m.NG_B_TabOn_Difficult_Hard();
    // The difficulty and both switches are moved off their defaults first, as a reset that did
    // nothing would pass otherwise.
    m.NG_B_TabOn_TotalWar_1();
    m.NG_B_TabOn_TotalWar_2();
    m.NG_B_DoSet_Defaults();
    EXPECT_TRUE(m.NG_B_Difficult_Setted == "Easy" && shown(m.NG_B_Difficult_Mark_Easy) && !shown(m.NG_B_Difficult_Mark_Hard));
    EXPECT_TRUE(m.NG_B_TotalWar_Setted_1 == "NO" && m.NG_B_TotalWar_Setted_2 == "NO");
    EXPECT_FALSE(shown(m.NG_B_TotalWar_Mark_1) || shown(m.NG_B_TotalWar_Mark_2));
    for (tabula::TextField* f : {m.NG_B_AI_Army_IF_1, m.NG_B_AI_Army_IF_2, m.NG_B_AI_Army_IF_3}) EXPECT_EQ(f->text(), "1");
    // A field's reading gives at least 1, so a sum of 3 means that each of the three values is 1.
    EXPECT_EQ(m.NG_B_AI_Setted_1 + m.NG_B_AI_Setted_2 + m.NG_B_AI_Setted_3, 3);
}

TEST(BalanceTab, TheAgeButtonsMarkTheAgeChosen) {
    Tabs p;
    MainMenuScr& m = p.m;
    // The ages count from 1 and the vector from 0, so the mark of age a is marks[a - 1].
    const std::vector<tabula::Node*> marks{m.NG_B_Age_Mark_1, m.NG_B_Age_Mark_2, m.NG_B_Age_Mark_3, m.NG_B_Age_Mark_4,
                                           m.NG_B_Age_Mark_5, m.NG_B_Age_Mark_6, m.NG_B_Age_Mark_7};
    // Map 0 "2013" is of the age "2021", id 1.
    EXPECT_TRUE(shown(marks[0]));
    for (int a = 1; a <= 7; ++a) {
        m.NG_B_TabOn_Age(a);
        // Checks all seven marks for each age: the one chosen is on and the six others are off.
        for (int i = 1; i <= 7; ++i) EXPECT_EQ(shown(marks[static_cast<std::size_t>(i - 1)]), i == a) << a << " " << i;
    }
    // Age 0 has no button, so no mark may stay on, not even that of age 7 from the loop's last
    // turn.
    m.NG_B_TabOn_Age(0);
    for (tabula::Node* mark : marks) EXPECT_FALSE(shown(mark));
}

// --- Player lists --------------------------------------------------------------------------------------

TEST(PlayerTab, ListsShowTheOwnersByTeamWithTheNeutralTeamLast) {
    Tabs p;
    MainMenuScr& m = p.m;
    // Countries 3, 7, 10 and 20 own regions; 3 in team 5, 7 and 20 in team 2, 10 in the Neutral team.
    // Chosen: all four, and 30, which owns none.
    for (int c : {3, 7, 10, 20, 30}) m.Ctrs_IsPlayer[static_cast<std::size_t>(c)] = kYES;
    m.Ctrs_Teams[3] = 5;
    m.Ctrs_Teams[7] = 2;
    m.Ctrs_Teams[20] = 2;
    m.Ctrs_Teams[10] = 0;
    // Raises the count to at least 1 and keeps a larger one. The region owners are not touched,
    // since the lists go by this count.
    for (int c : {3, 7, 10, 20}) m.Ctrs_Regions_Amt[static_cast<std::size_t>(c)] = std::max(1, m.Ctrs_Regions_Amt[static_cast<std::size_t>(c)]);
    // Country 30 was marked as a player above but owns nothing now. The tab's step has to take
    // that mark back.
    m.Ctrs_Regions_Amt[30] = 0;
    p.tab(&MenuNewGame::NG_TabOn_Player);
    EXPECT_TRUE(shown(m.NG_P_Main) && shown(m.NG_M_Center_P));

    // Team 2 comes first with 7 and 20 in the order of their ids, then 3 of team 5. Country 10
    // comes last, although its team number 0 is the lowest.
    EXPECT_EQ(Tabs::shown_order(m.NG_P_Added_List_CB_BGs), (std::vector<int>{7, 20, 3, 10}));
    // Five countries were marked, and 30 has been dropped.
    EXPECT_EQ(m.NG_P_Players_Amt, 4);
    EXPECT_TRUE(m.Ctrs_IsPlayer[30] == kNO) << "a chosen country that owns nothing is chosen no longer";
    EXPECT_FALSE(p.listed(30) || p.chosen(30));
    EXPECT_FLOAT_EQ(p.height(m.NG_P_Added_List_Content), rows(4));
    // Each row carries its team's badge as the team button has it.
    for (int c : {3, 7, 10}) {
        // The badge is looked up by the country's team in the team list and by its id in the
        // player list.
        const auto t = static_cast<std::size_t>(m.Ctrs_Teams[static_cast<std::size_t>(c)]);
        const auto i = static_cast<std::size_t>(c);
        EXPECT_TRUE(tabula::same_color(m.NG_P_Added_List_List_CB_TeamCircle_Clrs[i]->color, m.NG_T_Teams_List_TB_TeamCircle_Clrs[t]->color));
        EXPECT_EQ(m.NG_P_Added_List_List_CB_TeamCircle_Txts[i]->text, m.NG_T_Teams_List_TB_TeamCircle_Txts[t]->text);
        EXPECT_TRUE(tabula::same_color(m.NG_P_Added_List_List_CB_TeamCircle_Txts[i]->color,
                                       m.NG_T_Teams_List_TB_TeamCircle_Txts[t]->color));
    }
    // The loop above would also pass if both lists showed the same wrong text, so two badges are
    // compared with fixed team numbers.
    EXPECT_EQ(m.NG_P_Added_List_List_CB_TeamCircle_Txts[3]->text, "5");
    EXPECT_EQ(m.NG_P_Added_List_List_CB_TeamCircle_Txts[7]->text, "2");

    // The other list: every other owner, by ascending team with the Neutral team last, by id within a team.
    std::vector<int> owners;
    // The expected list is worked out here from the region counts and the player marks,
    // independently of the panel's own sorting.
    for (int c = 0; c < 278; ++c)
        if (m.Ctrs_Regions_Amt[static_cast<std::size_t>(c)] > 0 && m.Ctrs_IsPlayer[static_cast<std::size_t>(c)] != kYES) owners.push_back(c);
    // Team 0 sorts as 1000, above the real team numbers, and so ends up last. Pairs compare by
    // team first and then by id: (2, 7), (2, 20), (5, 3), (1000, 10).
    auto key = [&m](int c) {
        const int t = m.Ctrs_Teams[static_cast<std::size_t>(c)];
        return std::pair{t == 0 ? 1000 : t, c};
    };
    std::sort(owners.begin(), owners.end(), [&key](int a, int b) { return key(a) < key(b); });
    EXPECT_EQ(Tabs::shown_order(m.NG_P_List_CB_BGs), owners);
    // This list's content is 64 higher than its rows need: ten owners would give 32 * 10 + 3 + 64
    // = 387. The chosen list has no such addition.
    EXPECT_FLOAT_EQ(p.height(m.NG_P_List_Content), rows(static_cast<int>(owners.size())) + 64);
    for (int c : owners) {
        const auto t = static_cast<std::size_t>(m.Ctrs_Teams[static_cast<std::size_t>(c)]);
        // An ASSERT, so that a wrong badge stops the test at the first country instead of
        // reporting a long row of them.
        ASSERT_EQ(m.NG_P_List_List_CB_TeamCircle_Txts[static_cast<std::size_t>(c)]->text, m.NG_T_Teams_List_TB_TeamCircle_Txts[t]->text) << c;
    }
}

TEST(PlayerTab, ChoosingAndTakingBackMoveTheRowAndTheStartButtonsFollowTheCount) {
    Tabs p;
    MainMenuScr& m = p.m;
    p.tab(&MenuNewGame::NG_TabOn_Player);
    ASSERT_GT(m.Ctrs_Regions_Amt[7], 0);  // France
    // Kept for the comparisons below, so the test does not depend on how many countries own
    // regions in this scenario.
    const float free = p.height(m.NG_P_List_Content);
    EXPECT_EQ(m.NG_P_Players_Amt, 0);
    // The two start buttons exclude each other: a normal start needs at least one player, a
    // spectator's game needs none.
    EXPECT_FALSE(m.NG_P_Start_B->interactable);
    EXPECT_TRUE(m.NG_P_PlayAsObserver_B->interactable);

    p.choose(7);
    EXPECT_TRUE(m.Ctrs_IsPlayer[7] == kYES);
    EXPECT_EQ(m.NG_P_Players_Amt, 1);
    EXPECT_TRUE(p.chosen(7) && !p.listed(7));
    // An outline left on would be found again by the next tap, which would then act on a country
    // nobody tapped.
    EXPECT_FALSE(m.NG_P_List_CB_Outlines[7]->enabled) << "the tap rule's outline is off again";
    EXPECT_EQ(m.NG_P_Added_List_List_CB_TeamCircle_Txts[7]->text, m.NG_P_List_List_CB_TeamCircle_Txts[7]->text);
    // The row moves from one list to the other, so this one shrinks by the 32 of a row while the
    // chosen list grows from 3 to 35.
    EXPECT_FLOAT_EQ(p.height(m.NG_P_List_Content), free - 32);
    EXPECT_FLOAT_EQ(p.height(m.NG_P_Added_List_Content), rows(1));
    EXPECT_TRUE(m.NG_P_Start_B->interactable);
    EXPECT_FALSE(m.NG_P_PlayAsObserver_B->interactable);

    // A tap that finds no outline on only sets the buttons.
    m.NG_P_TabOn_List_CB();
    // The handler ran without a tapped row. The count stays at the one country chosen before.
    EXPECT_EQ(m.NG_P_Players_Amt, 1);

    p.take_back(7);
    EXPECT_TRUE(m.Ctrs_IsPlayer[7] == kNO);
    EXPECT_EQ(m.NG_P_Players_Amt, 0);
    EXPECT_TRUE(p.listed(7) && !p.chosen(7));
    // Taking the country back restores the height exactly. Nothing of the move is left in either
    // list.
    EXPECT_FLOAT_EQ(p.height(m.NG_P_List_Content), free);
    EXPECT_FLOAT_EQ(p.height(m.NG_P_Added_List_Content), rows(0));
    EXPECT_FALSE(m.NG_P_Start_B->interactable);
    EXPECT_TRUE(m.NG_P_PlayAsObserver_B->interactable);
    EXPECT_FALSE(m.NG_HasBeenEdited) << "choosing players is no edit of the scenario";
}

TEST(PlayerTab, TheSearchFindsOwnersOnlyAndAChosenCountryStaysHidden) {
    Tabs p;
    MainMenuScr& m = p.m;
    p.tab(&MenuNewGame::NG_TabOn_Player);
    tabula::TextField& field = *m.NG_P_Search_InpitField;
    EXPECT_EQ(field.placeholder->text, "Find...");

    // "Fra": France (7) owns regions on map 0 "2013", French Guiana (200) does not.
    ASSERT_GT(m.Ctrs_Regions_Amt[7], 0);
    ASSERT_EQ(m.Ctrs_Regions_Amt[200], 0);
    field.set_text("Fra");
    m.NG_P_Search_butt_Find();
    tabula::Node* france = m.NG_P_List_CB_BGs[7]->node();
    // The found rows stand between two headers: the results header at 0, the one match at 1, and
    // the header of the others at 2.
    EXPECT_EQ(m.NG_P_Country_Search_Results_BG->sibling_index(), 0);
    EXPECT_EQ(france->sibling_index(), 1);
    EXPECT_EQ(m.NG_P_Country_Search_Other_BG->sibling_index(), 2);
    EXPECT_TRUE(shown(m.NG_P_Country_Search_Results_BG) && shown(m.NG_P_Country_Search_Other_BG));
    // Find and Cancel share a place in turn: while results are shown, Cancel replaces Find.
    EXPECT_FALSE(shown(m.NG_P_Search_Search_Butt));
    EXPECT_TRUE(shown(m.NG_P_Search_Cancel_Butt));

    // Chosen, France is found all the same, and its row stays hidden.
    p.choose(7);
    // The search does not leave out chosen countries. France counts as a match, so the "nothing
    // found" row stays away even though no matching row can be seen.
    m.NG_P_Search_butt_Find();
    EXPECT_TRUE(shown(m.NG_P_Country_Search_Results_BG));
    EXPECT_FALSE(shown(m.NG_P_Country_Search_NothingFound_BG));
    EXPECT_EQ(france->sibling_index(), 1);
    EXPECT_FALSE(shown(france));

    // Cancel: the field empty, the list in country-id order, Find back.
    m.NG_P_Search_butt_Cancel();
    EXPECT_EQ(field.text(), "");
    // The index equals the country id again, which also means that neither header stands in front
    // of the rows any more.
    EXPECT_EQ(france->sibling_index(), 7);
    EXPECT_FALSE(shown(m.NG_P_Country_Search_Results_BG) || shown(m.NG_P_Country_Search_Other_BG));
    EXPECT_TRUE(shown(m.NG_P_Search_Search_Butt) && !shown(m.NG_P_Search_Cancel_Butt));

    // The tab's step cancels a search and orders the lists by team again.
    field.set_text("Ger");
    // The search is left open on purpose. Changing the tab and coming back has to end it without a
    // press of Cancel.
    m.NG_P_Search_butt_Find();
    p.tab(&MenuNewGame::NG_TabOn_Map);
    p.tab(&MenuNewGame::NG_TabOn_Player);
    EXPECT_EQ(field.text(), "");
    EXPECT_FALSE(shown(m.NG_P_Country_Search_Results_BG));
    EXPECT_TRUE(shown(m.NG_P_Search_Search_Butt));
}

TEST(PlayerTab, ASetUpUnderTheTabFillsItsListsAgain) {
    Tabs p;
    MainMenuScr& m = p.m;
    // A country that owns regions in "2013" (slot 0) and none in slot 1.
    int gone = -1;
    // Ends at the first country that fits. The value -1 stands for none found.
    for (int c = 0; c < 278 && gone < 0; ++c)
        if (scenario(m, 0, 0).Ctrs_Regions_Amt[static_cast<std::size_t>(c)] > 0 && scenario(m, 0, 1).Ctrs_Regions_Amt[static_cast<std::size_t>(c)] == 0)
            gone = c;
    // Without such a country the test has nothing to show, and -1 must not be used as an index
    // below.
    ASSERT_GE(gone, 0);
    p.tab(&MenuNewGame::NG_TabOn_Player);
    p.choose(gone);
    ASSERT_TRUE(p.chosen(gone));
    // The selection is set by hand because the Map tab's buttons would leave the Player tab. The
    // set-up has to refresh the lists while they are on screen.
    m.NG_M_Scenario_Selected_Previous = 0;
    m.NG_M_Scenario_Selected = 1;
    m.NG_M_DoSet_Scenario();
    p.t.settle();
    // The choice is undone because the country owns nothing in the new scenario. Its row leaves
    // both lists, and the count and the button follow.
    EXPECT_TRUE(m.Ctrs_IsPlayer[static_cast<std::size_t>(gone)] == kNO);
    EXPECT_FALSE(p.chosen(gone) || p.listed(gone));
    EXPECT_EQ(m.NG_P_Players_Amt, 0);
    EXPECT_FALSE(m.NG_P_Start_B->interactable);
}

// --- Starts --------------------------------------------------------------------------------------------

TEST(PlayerTab, AStartAfterAnEditAsksAndItsAnswersGoOn) {
    struct Answer {
        const char* button;
        bool starts;
        bool map_tab;
    };
    // One answer that starts the game, one that leads to the Map tab and one that just closes the
    // question. With and without a player this makes six cases.
    for (const Answer& a : {Answer{"DontSaveScenario", true, false}, Answer{"GoToScenario", false, true}, Answer{"Null", false, false}}) {
        for (bool spectator : {false, true}) {
            SCOPED_TRACE(std::string(a.button) + (spectator ? " spectator" : " player"));
            // A new menu for each case, because a start leaves a save file, a loading panel and a
            // scene request behind.
            Tabs p;
            MainMenuScr& m = p.m;
            p.tab(&MenuNewGame::NG_TabOn_Player);
            if (!spectator) p.choose(7);
            // Choosing a player is no edit, but the age belongs to the scenario, so this sets the
            // edit flag and the start has to ask.
            m.NG_B_TabOn_Age(3);  // an edit
            if (spectator) {
                m.NG_P_TabOn_StartAsSpectator();
            } else {
                m.NG_P_TabOn_Start();
            }
            ASSERT_TRUE(shown(m.SUR_P_Main));
            EXPECT_TRUE(m.SUR_P_WhatIssue == (spectator ? "NG_P_StartAsSpectator" : "NG_P_Start"));
            EXPECT_EQ(m.SUR_P_Main_Txt->text, m.T_SUR_P_Asks_Texts_Ss[0].str());
            // The file is looked for before the answer as well, so that a start made too early is
            // not taken for the answer's work.
            EXPECT_EQ(p.slot_999(), nullptr) << "nothing starts before the answer";
            m.SUR_P_TabOn_Buttons(a.button);
            p.t.settle();
            EXPECT_FALSE(shown(m.SUR_P_Main));
            EXPECT_TRUE(shown(m.P_NewGame));
            EXPECT_EQ(p.slot_999() != nullptr, a.starts);
            EXPECT_EQ(shown(m.LOA_P_Main), a.starts);
            // Exactly one request to change the scene for a start, and none for the answers that
            // stay in the menu.
            EXPECT_EQ(p.t.app.scene_requests().size(), a.starts ? 1u : 0u);
            if (a.map_tab) {
                EXPECT_TRUE(shown(m.NG_M_Main) && m.NG_SelectedPanel == "Map");
            }
            EXPECT_TRUE(m.NG_HasBeenEdited) << "neither start clears the edit flag";
        }
    }
}

TEST(PlayerTab, TheStartHandsOverThePlayersOrTheSpectatorGame) {
    {
        Tabs p;
        MainMenuScr& m = p.m;
        p.tab(&MenuNewGame::NG_TabOn_Player);
        // The higher id is chosen first, so that the check on the current player tells the lowest
        // id apart from the first choice.
        p.choose(11);  // Russia
        p.choose(7);   // France
        m.NG_B_TabOn_Difficult_Hard();
        m.NG_HasBeenEdited = false;  // as after a save: the start goes at once
        m.NG_P_TabOn_Start();
        p.t.settle();
        EXPECT_FALSE(shown(m.SUR_P_Main));
        const std::shared_ptr<DataClass_Game> g = p.slot_999();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Game_Player_Currenting, 7) << "the chosen country with the lowest id";
        EXPECT_EQ(g->Game_Players_Amount, 2);
        EXPECT_TRUE(g->Game_SpectatorMode == kNO);
        EXPECT_TRUE(g->Game_GameDifficult == "Hard");
        EXPECT_TRUE(g->Game_GameAge == "2021");
        // Goes through all 278 countries, so that a player mark on any country other than 7 and 11
        // is found.
        for (int c = 0; c < 278; ++c)
            EXPECT_EQ(g->Datas_Countries[static_cast<std::size_t>(c)]->Ctr_IsPlayer == kYES, c == 7 || c == 11) << c;
        ASSERT_EQ(p.t.app.scene_requests().size(), 1u);
        // Map 0 asks for scene 1, and map 2 in the block below asks for scene 3: the map number
        // plus one in both cases.
        EXPECT_EQ(p.t.app.scene_requests()[0].index, 1);
    }
    {
        Tabs p;
        MainMenuScr& m = p.m;
        // Another map and slot than the menu's start sets up, so that the scene number and the
        // lowest owner differ from the defaults. Nothing is edited afterwards, so the start does
        // not ask.
        set_up_scenario(m, 2, 1);
        p.tab(&MenuNewGame::NG_TabOn_Player);
        m.NG_P_TabOn_StartAsSpectator();
        p.t.settle();
        const std::shared_ptr<DataClass_Game> g = p.slot_999();
        ASSERT_NE(g, nullptr);
        // The expected country is found by counting up from 0 to the first one that owns a region.
        int lowest = 0;
        while (m.Ctrs_Regions_Amt[static_cast<std::size_t>(lowest)] == 0) ++lowest;
        EXPECT_EQ(g->Game_Player_Currenting, lowest) << "the owner with the lowest id";
        EXPECT_TRUE(g->Game_SpectatorMode == kYES);
        // A spectator's game has a current country but no player, so the amount stays 0.
        EXPECT_EQ(g->Game_Players_Amount, 0);
        ASSERT_EQ(p.t.app.scene_requests().size(), 1u);
        EXPECT_EQ(p.t.app.scene_requests()[0].index, 3);
    }
}

TEST(PlayerTab, AStartWhoseChosenCountriesOwnNothingIsRefused) {
    // The empty word stands for a start that goes at once, the other for one that goes through the
    // question. Both ways have to end in the same refusal.
    for (const char* answer : {"", "DontSaveScenario"}) {
        SCOPED_TRACE(answer);
        Tabs p;
        MainMenuScr& m = p.m;
        p.tab(&MenuNewGame::NG_TabOn_Player);
        p.choose(7);
        // The button is judged by the count from the last refresh, so it stays usable after the
        // regions are gone. The start itself has to check again.
        ASSERT_TRUE(m.NG_P_Start_B->interactable);
        // The Regions tab gives France's regions away after it was chosen: the count the tab shows is stale.
        m.Ctrs_Regions_Amt[7] = 0;
        if (*answer == '\0') {
            m.NG_P_TabOn_Start();
        } else {
            // The edit flag makes the start ask, so the refusal has to come after the answer and
            // not before the question.
            m.NG_HasBeenEdited = true;
            m.NG_P_TabOn_Start();
            m.SUR_P_TabOn_Buttons(answer);
        }
        p.t.settle();
        EXPECT_EQ(p.slot_999(), nullptr);
        EXPECT_TRUE(p.t.app.scene_requests().empty());
        EXPECT_FALSE(shown(m.LOA_P_Main));
        EXPECT_TRUE(shown(m.P_NewGame) && shown(m.NG_P_Main));
        // The refused start also brings the tab up to date: the count drops from 1 to 0, France
        // loses its player mark, and the two start buttons change over.
        EXPECT_EQ(m.NG_P_Players_Amt, 0);
        EXPECT_TRUE(m.Ctrs_IsPlayer[7] == kNO);
        // France owns nothing any more, so it does not go back to the list of countries that can
        // be chosen either.
        EXPECT_FALSE(p.chosen(7) || p.listed(7));
        EXPECT_FALSE(m.NG_P_Start_B->interactable);
        EXPECT_TRUE(m.NG_P_PlayAsObserver_B->interactable);
    }
}

}  // namespace
