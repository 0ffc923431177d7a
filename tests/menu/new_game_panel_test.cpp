// The new-game panel on the game's menu scene, headless: its tabs behind the wait panel, the Map tab's
// pictures, the switches of map and scenario with their question, the player's own scenarios in the
// preference store (save, save as new, rename, delete, what a restart reads), the age and the team
// deletion the set-up runs.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <string>

#include "menu/headless_menu.h"
#include "menu/menu_test_menu.h"
#include "menu/scenario_store.h"
#include "platform/log.h"
#include "platform/utf8.h"
#include "records/record_json.h"

using menutest::shown;
using menutest::TestMenu;
using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

namespace {

// The menu started, with the panel's controls driven as the buttons drive them.
struct Panel {
    // The menu is started but the new-game panel stays closed, so a test can fill the preference
    // store before open(). A slot written after the start is not listed until a map is tapped,
    // which reads the store again.
    explicit Panel(const std::function<void(MenuValues&)>& change = nullptr) : t(tabula::Language::English, change), m(t.menu()) {
        t.start();
    }
    // The tab is built behind the wait panel, and taps made while that panel shows are dropped.
    // Without settle() the next press of a test would be lost.
    void open() {
        m.MB_TabOn_NewGame();
        t.settle();
    }
    // A tap on a map or scenario button: the tap rule switches its outline on, then the list's handler.
    void press(const std::vector<tabula::Outline*>& buttons, int i) {
        // The handler takes no argument and finds the tapped button by its enabled outline, so the
        // outline has to be on before the call. An index outside the list throws from at().
        buttons.at(static_cast<std::size_t>(i))->enabled = true;
        m.NG_M_Tabon_MapOrScenario_Butt_List();
        t.settle();
    }
    // Map numbers count from 0 here, while the store's keys count from 1: map 0 is kept under
    // "Map_1_...".
    void map(int k) { press(m.NG_M_Map_Buttons_Outlines, k); }
    void scenario(int s) { press(m.NG_M_Scenario_Buttons_Outlines, s); }
    void save_as() {
        m.NG_M_TabOn_SaveAs();
        t.settle();
    }
    // The handler reads the name from the field, so the text goes in first. The label and the edit
    // flag change within the call, so no settle() is needed before checking them.
    void rename(const std::string& name) {
        m.NG_M_Buttons_Rename_IF->set_text(name);
        m.NG_M_TabOn_Rename();
    }
    // What an answer does depends on SUR_P_WhatIssue and, for some issues, SUR_P_WhatID. A test
    // can therefore set these two and answer without having opened the question.
    void answer(const char* button) {
        m.SUR_P_TabOn_Buttons(button);
        t.settle();
    }
    bool listed(int s) const { return m.NG_M_Scenario_Buttons_BGs.at(static_cast<std::size_t>(s))->node()->active(); }
    std::string label(int s) const { return m.NG_M_Scenario_Buttons_Names.at(static_cast<std::size_t>(s))->text; }
    float list_height() const { return m.NG_M_Scenario_List_Content->size.y; }
    // Reads the store that belongs to t. A test that points m.prefs at a store of its own has to
    // read that one instead.
    std::string stored(int map, int s) { return t.prefs.get_string(Scenario_Key(map, s)); }

    // Must stay declared before m: members are initialised in the order of their declaration, and
    // m is bound to the menu that t owns.
    TestMenu t;
    MainMenuScr& m;
};

// A user scenario written into the store as the panel would write it: a copy of a built-in slot.
void store_user_slot(tabula::Prefs& prefs, MainMenuScr& m, int map, int slot, int from, const std::string& name) {
    // The new name is set on the copy, so the built-in slot keeps its own name for the checks that
    // follow.
    std::shared_ptr<DataClass_Scenario> s = Scenario_DoCopy(scenario(m, map, from));
    s->Scenario_Name = name;
    // A failed ASSERT leaves this helper but not the test that called it. The failure is recorded
    // and the test runs on.
    ASSERT_TRUE(Scenario_DoWrite(prefs, map, slot, *s));
}

// The expected height of the scenario list: 32 for a row and 3 on top, so rows(8) is 259 and
// rows(9) is 291.
float rows(int n) { return 32.0f * static_cast<float>(n) + 3; }

}  // namespace

TEST(NewGamePanel, OpensOnTheMapTabAndEachTabShowsItsRootBehindTheWaitPanel) {
    Panel p;
    MainMenuScr& m = p.m;
    // Opened without p.open(), because its settle() would already have taken the wait panel away
    // and the state in between could not be checked.
    m.MB_TabOn_NewGame();
    EXPECT_TRUE(shown(m.P_NewGame) && shown(m.P_ShadowBG) && !shown(m.P_MainButtons));
    EXPECT_TRUE(shown(m.WAI_P_Main)) << "the tab is built behind the wait panel";
    EXPECT_FALSE(shown(m.NG_M_Main));
    m.NG_TabOn_Balance();  // a tap while the wait panel shows is dropped
    p.t.settle();
    EXPECT_FALSE(shown(m.WAI_P_Main));
    // The tap on Balance left no trace. Had it been queued, settle() would have opened that tab.
    EXPECT_TRUE(m.NG_SelectedPanel == "Map");

    struct Tab {
        void (MenuNewGame::*button)();
        const char* word;
        tabula::Node* root;
        tabula::Image* bg;
        // Whether the centre panel NG_M_Center_P shows with the tab, which it does for Player and
        // Map.
        bool centre;
    };
    // The panel stands on Map at this point, so Map comes last in the table. That way each of the
    // five presses is a real change of tab.
    const Tab tabs[] = {
        {&MenuNewGame::NG_TabOn_Regions, "Regions", m.NG_R_Main, m.NG_Button_Regions_BG, false},
        {&MenuNewGame::NG_TabOn_Teams, "Teams", m.NG_T_Main, m.NG_Button_Teams_BG, false},
        {&MenuNewGame::NG_TabOn_Balance, "Balance", m.NG_B_Main, m.NG_Button_Balance_BG, false},
        {&MenuNewGame::NG_TabOn_Player, "Player", m.NG_P_Main, m.NG_Button_Player_BG, true},
        {&MenuNewGame::NG_TabOn_Map, "Map", m.NG_M_Main, m.NG_Button_Map_BG, true},
    };
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(tab.word);
        (m.*tab.button)();
        p.t.settle();
        EXPECT_TRUE(m.NG_SelectedPanel == tab.word);
        EXPECT_EQ(shown(m.NG_M_Center_P), tab.centre);
        // All five tabs are checked after each press, 25 pairs in all, so a root or a button
        // colour left over from the tab before is caught.
        for (const Tab& other : tabs) {
            EXPECT_EQ(shown(other.root), other.root == tab.root) << other.word;
            EXPECT_TRUE(tabula::same_color(other.bg->color, other.root == tab.root ? m.Col_NG_MainButton_Selected
                                                                                    : m.Col_NG_MainButton_UnSelected))
                << other.word;
        }
    }

    // Closed and opened again on the tab opened last; the help names that tab's topic.
    m.NG_TabOn_Teams();
    p.t.settle();
    m.NG_TabOn_Close();
    EXPECT_TRUE(shown(m.P_MainButtons) && !shown(m.P_NewGame));
    p.open();
    EXPECT_TRUE(shown(m.NG_T_Main) && !shown(m.NG_M_Main));
    // The button passes just the prefix "NG_". The open Teams tab completes it to the topic
    // "NG_T".
    m.INF_P_TabOn_Buttons("NG_");
    EXPECT_TRUE(m.INF_P_WhatIssue == "NG_T");
}

TEST(NewGamePanel, EachMapHasAPictureOfItsRegionsInTheirOwnersColours) {
    Panel p;
    MainMenuScr& m = p.m;
    p.open();
    EXPECT_EQ(m.Map_Regions_Amt(0), 238u);
    EXPECT_EQ(m.Map_Regions_Amt(1), 162u);
    EXPECT_EQ(m.Map_Regions_Amt(2), 180u);
    // Indexed by the map number, in the same order as pictures below. The two arrays have to stay
    // in step.
    const std::vector<tabula::Image*>* images[] = {&m.NG_M_Map_1_Regions_Images, &m.NG_M_Map_2_Regions_Images,
                                                   &m.NG_M_Map_3_Regions_Images};
    tabula::Node* pictures[] = {m.NG_M_Map_1_GOB, m.NG_M_Map_2_GOB, m.NG_M_Map_3_GOB};
    for (int k : {0, 1, 2}) {
        SCOPED_TRACE(k);
        p.map(k);
        // The colours are checked against m.Regs_Owner, so the test stops here unless the tap has
        // set up slot 0 of map k. Tapping map 0, which is already selected, sets it up as well.
        ASSERT_EQ(m.Regs_Owner, scenario(m, k, 0).Regs_Owner);
        for (int i : {0, 1, 2}) EXPECT_EQ(shown(pictures[i]), i == k);
        for (std::size_t r = 0; r < m.Regs_Owner.size(); ++r) {
            const tabula::Image& region = *(*images[k])[r];
            ASSERT_NE(region.shape, nullptr);
            // An owner is a country id and serves directly as the index into the countries'
            // colours.
            const auto owner = static_cast<std::size_t>(m.Regs_Owner[r]);
            EXPECT_TRUE(tabula::same_color(region.color, m.Ctrs_Flags_and_Colors[owner]->color)) << r;
        }
    }
    // The Map tab's step paints the picture anew (the Regions tab may have changed the owners).
    m.Regs_Owner[5] = 277;
    // The loop ended on map 2, hence images[2] below. Region 5 now belongs to country 277, the
    // last of the 278, and the Map tab is left first so that coming back runs its step.
    m.NG_TabOn_Regions();
    p.t.settle();
    m.NG_TabOn_Map();
    p.t.settle();
    EXPECT_TRUE(tabula::same_color((*images[2])[5]->color, m.Ctrs_Flags_and_Colors[277]->color));
}

TEST(NewGamePanel, SaveAsNewDeleteAndSaveAsNewAgain) {
    Panel p;
    MainMenuScr& m = p.m;
    p.open();
    p.scenario(1);  // "1950"
    // A copy taken before the save, so that the stored text is compared with the owners slot 1 had
    // at that moment.
    const std::vector<int> owners = scenario(m, 0, 1).Regs_Owner;
    // Without user scenarios the list of map 0 is 32 * 8 + 3 = 259 high. Each saved one adds 32.
    EXPECT_FLOAT_EQ(p.list_height(), rows(8));
    EXPECT_TRUE(m.NG_M_Buttons_SaveAs_B->interactable);

    p.save_as();
    // User slots start at 10, and the new copy is selected at once. The slot it was made from, 1,
    // becomes the previous selection.
    EXPECT_EQ(m.NG_M_Scenario_Selected, 10);
    EXPECT_EQ(m.NG_M_Scenario_Selected_Previous, 1);
    EXPECT_TRUE(p.listed(10));
    EXPECT_EQ(p.label(10), "My scenario 1");
    EXPECT_FLOAT_EQ(p.list_height(), rows(9));
    EXPECT_TRUE(scenario(m, 0, 10).Scenario_Name == "My scenario 1");
    // A slot has two keys: this on-flag and the scenario's text under "Map_1_Scenario_10".
    EXPECT_EQ(p.t.prefs.get_string("Map_1_Scenario_IsOn_10"), "YES");
    // Parsed from the store's own text and not taken from the menu's memory, which shows that the
    // write arrived.
    const auto stored = Scenario_FromJson(p.stored(0, 10));
    EXPECT_TRUE(stored->Scenario_Name == "My scenario 1");
    EXPECT_EQ(stored->Regs_Owner, owners);
    EXPECT_EQ(stored->Game_GameAge_ID, scenario(m, 0, 1).Game_GameAge_ID);
    EXPECT_FALSE(p.t.prefs.has_key("OldTeam") || p.t.prefs.has_key("OldClass")) << "no scratch key is left";
    // Copy and store agree after the save, so the next switch of scenario asks no question.
    EXPECT_FALSE(m.NG_HasBeenEdited);
    EXPECT_TRUE(m.NG_M_Buttons_Rename_IF->interactable && m.NG_M_Buttons_Save_B->interactable &&
                m.NG_M_Buttons_Delete_B->interactable);
    EXPECT_EQ(m.NG_M_Buttons_Rename_IF->text(), "My scenario 1");

    // A second one takes slot 11; deleting slot 10 frees it, and the next one takes it again with the
    // number 1.
    p.save_as();
    // The number in the name follows the slot: slot minus 9, so slot 11 gives 2.
    EXPECT_EQ(p.label(11), "My scenario 2");
    // Delete acts on the selected scenario, so slot 10 has to be selected first. Slot 11 was
    // selected by the save.
    p.scenario(10);
    m.NG_M_TabOn_Delete();
    EXPECT_TRUE(shown(m.SUR_P_Main));
    EXPECT_EQ(m.SUR_P_Main_Txt->text, m.T_SUR_P_Asks_Texts_Ss[4].str());
    p.answer("Yes");
    // Deleting removes the text but keeps the flag key, set to "NO". That value is what frees the
    // slot.
    EXPECT_EQ(p.t.prefs.get_string("Map_1_Scenario_IsOn_10"), "NO");
    EXPECT_FALSE(p.t.prefs.has_key("Map_1_Scenario_10"));
    EXPECT_FALSE(p.listed(10));
    EXPECT_FALSE(shown(m.NG_M_Scenario_Buttons_Marked_Icons[10]));
    // Slot 11 is still listed, so the height is that of one user scenario: 32 * 9 + 3 = 291.
    EXPECT_FLOAT_EQ(p.list_height(), rows(9));
    EXPECT_EQ(m.NG_M_Scenario_Selected, 0);
    EXPECT_EQ(m.Regs_Owner, scenario(m, 0, 0).Regs_Owner) << "slot 0 is set up";
    p.save_as();
    // The lowest free slot is taken, not the one after the highest in use: 10 is filled although
    // 11 is taken.
    EXPECT_EQ(m.NG_M_Scenario_Selected, 10);
    EXPECT_EQ(p.label(10), "My scenario 1");
    EXPECT_EQ(p.label(11), "My scenario 2");
}

TEST(NewGamePanel, WithEveryUserSlotTakenSaveAsNewIsLocked) {
    Panel p;
    MainMenuScr& m = p.m;
    // Slots 10 to 31 are all the user slots of a map, 22 of them. They are written after the
    // menu's start, so the menu does not know them yet.
    for (int s = 10; s < 32; ++s) store_user_slot(p.t.prefs, m, 0, s, 0, "Mine " + std::to_string(s));
    p.open();
    p.map(0);  // the store is read again
    EXPECT_TRUE(p.listed(31));
    // The 8 of the list without user scenarios plus 22 make 30 rows, a height of 963.
    EXPECT_FLOAT_EQ(p.list_height(), rows(30));
    EXPECT_FALSE(m.NG_M_Buttons_SaveAs_B->interactable);
    // The handler is called although its button is locked, so the refusal has to come from the
    // handler itself.
    p.save_as();
    EXPECT_EQ(m.NG_M_Scenario_Selected, 0) << "nothing happens";
    p.map(1);
    EXPECT_TRUE(m.NG_M_Buttons_SaveAs_B->interactable) << "the other map has free slots";
}

TEST(NewGamePanel, BuiltInSlotsCannotBeRenamedSavedOrDeleted) {
    Panel p;
    MainMenuScr& m = p.m;
    p.open();
    for (int s = 0; s <= 8; ++s) {
        SCOPED_TRACE(s);
        p.scenario(s);
        EXPECT_FALSE(m.NG_M_Buttons_Rename_IF->interactable);
        EXPECT_FALSE(m.NG_M_Buttons_Save_B->interactable);
        EXPECT_FALSE(m.NG_M_Buttons_Delete_B->interactable);
        EXPECT_TRUE(m.NG_M_Buttons_SaveAs_B->interactable);
    }
    // Called anyway, they write and delete nothing.
    p.scenario(3);
    // The edit flag is forced on so that Save has something to store. The refusal then comes from
    // the slot being built in.
    m.NG_HasBeenEdited = true;
    m.NG_M_TabOn_Save();
    // Sets up the delete question by its issue word alone, since the answer "Yes" picks its action
    // by that word. Slot 3 is the selected scenario.
    m.SUR_P_WhatIssue = "NG_M_Delete_Scenario";
    p.answer("Yes");
    p.rename("Mine");
    // Neither key may appear. An entry for slot 3 would put a user scenario where a built-in one
    // stands.
    EXPECT_FALSE(p.t.prefs.has_key("Map_1_Scenario_3") || p.t.prefs.has_key("Map_1_Scenario_IsOn_3"));
    EXPECT_TRUE(p.listed(3));
    EXPECT_EQ(p.label(3), "1939");
}

TEST(NewGamePanel, AnUnsavedRenameRevertsAtTheNextMapSwitch) {
    Panel p;
    MainMenuScr& m = p.m;
    store_user_slot(p.t.prefs, m, 0, 10, 2, "Stored");
    p.open();
    p.map(0);
    p.scenario(10);
    // The name carries markup tags on purpose, to show that the label prints them instead of
    // colouring the text.
    p.rename("<color=red>Renamed</color>");
    EXPECT_TRUE(m.NG_HasBeenEdited);
    EXPECT_EQ(p.label(10), "<color=red>Renamed</color>");
    EXPECT_FALSE(m.NG_M_Scenario_Buttons_Names[10]->markup) << "a typed name reads as typed";
    EXPECT_TRUE(Scenario_FromJson(p.stored(0, 10))->Scenario_Name == "Stored") << "nothing is stored before a save";

    // Another scenario of the map: the button keeps the new name until the map is read again.
    p.scenario(0);
    // The rename set the edit flag, so the tap on slot 0 stopped at the question. This answer lets
    // the switch go on without storing the name.
    p.answer("DontSaveScenario");
    EXPECT_EQ(p.label(10), "<color=red>Renamed</color>");
    // No question comes up here, because the answer above cleared the edit flag. The tap reads the
    // store, where the name is still "Stored".
    p.map(0);
    EXPECT_EQ(p.label(10), "Stored");

    // Saved, it stays.
    p.scenario(10);
    p.rename("Kept");
    m.NG_M_TabOn_Save();
    EXPECT_FALSE(m.NG_HasBeenEdited);
    // The label would show "Kept" even without a save. Reading the map again proves that the name
    // comes from the store.
    p.map(0);
    EXPECT_EQ(p.label(10), "Kept");
}

TEST(NewGamePanel, TappingTheSelectedMapReadsTheStoreAgain) {
    Panel p;
    MainMenuScr& m = p.m;
    p.open();
    // Slot 2 is selected so that the reset to slot 0 by the later map tap can be seen, with 2 as
    // the previous selection.
    p.scenario(2);
    // Written past the menu, straight into the store. Slots 10 to 13 stay empty, so the listing
    // must not stop at the first gap.
    store_user_slot(p.t.prefs, m, 0, 14, 4, "Written meanwhile");
    EXPECT_FALSE(p.listed(14));
    p.map(0);
    EXPECT_TRUE(p.listed(14));
    EXPECT_EQ(p.label(14), "Written meanwhile");
    EXPECT_EQ(m.NG_M_Scenario_Selected, 0);
    EXPECT_EQ(m.NG_M_Scenario_Selected_Previous, 2);
}

TEST(NewGamePanel, SwitchesAskWhileTheScenarioIsEdited) {
    Panel p;
    MainMenuScr& m = p.m;
    p.open();

    // The flag alone decides whether a switch asks. No scenario data has to change for that.
    m.NG_HasBeenEdited = true;
    p.scenario(2);
    EXPECT_TRUE(shown(m.SUR_P_Main) && !shown(m.P_NewGame));
    EXPECT_TRUE(m.SUR_P_WhatIssue == "NG_M_Switch_Scenario");
    // The id keeps the target of the tap, slot 2, while the question is open. The answer that goes
    // on reads it from there.
    EXPECT_EQ(m.SUR_P_WhatID, 2);
    EXPECT_TRUE(shown(m.SUR_P_Butt_GoToTheScenario) && shown(m.SUR_P_Butt_DontSaveTheScenario) && shown(m.SUR_P_Butt_Cancel));
    p.answer("GoToScenario");
    EXPECT_TRUE(shown(m.P_NewGame) && shown(m.NG_M_Main));
    // This answer gives up the switch: slot 0 stays selected with its edits, and the Map tab is
    // open to save them.
    EXPECT_TRUE(m.NG_HasBeenEdited) << "the edits are kept";
    EXPECT_EQ(m.NG_M_Scenario_Selected, 0);

    // The same tap again, this time with the answer that throws the edits away and completes the
    // switch.
    p.scenario(2);
    p.answer("DontSaveScenario");
    EXPECT_FALSE(m.NG_HasBeenEdited);
    EXPECT_EQ(m.NG_M_Scenario_Selected, 2);
    EXPECT_EQ(m.Regs_Owner, scenario(m, 0, 2).Regs_Owner);
    EXPECT_TRUE(shown(m.NG_M_Scenario_Buttons_Marked_Icons[2]) && !shown(m.NG_M_Scenario_Buttons_Marked_Icons[0]));

    m.NG_HasBeenEdited = true;
    p.map(1);
    EXPECT_TRUE(m.SUR_P_WhatIssue == "NG_M_Switch_Map");
    p.answer("Cancel");
    EXPECT_TRUE(shown(m.P_NewGame));
    // Cancel leaves both the map and the edit flag as they were, so the next switch would ask
    // again.
    EXPECT_EQ(m.NG_M_Map_Selected, 0);
    EXPECT_TRUE(m.NG_HasBeenEdited);

    // Without edits a switch is at once.
    m.NG_HasBeenEdited = false;
    p.map(2);
    EXPECT_FALSE(shown(m.SUR_P_Main));
    EXPECT_EQ(m.NG_M_Map_Selected, 2);
    EXPECT_TRUE(shown(m.NG_M_Map_Buttons_Marked_Icons[2]) && !shown(m.NG_M_Map_Buttons_Marked_Icons[0]));
}

TEST(NewGamePanel, MapsStillToComeSaySoAndChangeNothing) {
    Panel p;
    MainMenuScr& m = p.m;
    p.open();
    // A slot other than 0 is selected, so that a set-up run by mistake would show as a jump back
    // to slot 0.
    p.scenario(4);
    m.NG_HasBeenEdited = true;  // no question either: nothing would be lost
    for (int k : {3, 4}) {
        SCOPED_TRACE(k);
        p.map(k);
        EXPECT_TRUE(shown(m.INF_P_Main) && !shown(m.P_NewGame) && !shown(m.SUR_P_Main));
        EXPECT_TRUE(m.INF_P_WhatIssue == "SoonUpdate");
        EXPECT_EQ(m.INF_P_Title_Txt->text, "Soon in the game");
        EXPECT_EQ(m.INF_P_Main_Txt->text, m.T_OTH_Txt_SoonUpdate_Text_S.str());
        // The expected height uses whole-number division: a text of 130 characters gives 130 / 25
        // * 30 = 150, not 156. The length counts characters and not bytes.
        EXPECT_FLOAT_EQ(m.INF_P_Content_Tr->size.y,
                        static_cast<float>(tabula::utf8_length(m.T_OTH_Txt_SoonUpdate_Text_S.view()) / 25 * 30))
            << "no extra lines";
        // Accept brings the new-game panel back. The next turn of the loop taps a map button on it
        // again.
        m.INF_P_TabOn_Accept();
        EXPECT_TRUE(shown(m.P_NewGame) && shown(m.P_ShadowBG));
        EXPECT_EQ(m.NG_M_Map_Selected, 0);
        EXPECT_EQ(m.NG_M_Scenario_Selected, 4);
        EXPECT_TRUE(shown(m.NG_M_Map_Buttons_Marked_Icons[0]) && !shown(m.NG_M_Map_Buttons_Marked_Icons[k]));
        EXPECT_TRUE(m.NG_HasBeenEdited);
    }
}

TEST(NewGamePanel, ASetUpIsDroppedWhileTheWaitPanelShows) {
    Panel p;
    MainMenuScr& m = p.m;
    p.open();
    // The wait panel is shown by hand with no step behind it, so settle() below has nothing of its
    // own to finish.
    m.WAI_P_Main->set_active(true);
    m.NG_M_Scenario_Selected = 3;
    m.NG_M_DoSet_Scenario();
    m.NG_TabOn_Player();
    // Gives a queued step the chance to run. Owners that are unchanged after it mean that the
    // set-up was dropped and not put off.
    p.t.settle();
    EXPECT_EQ(m.Regs_Owner, scenario(m, 0, 0).Regs_Owner) << "dropped, not queued";
    EXPECT_TRUE(m.NG_SelectedPanel == "Map");
    m.WAI_P_Main->set_active(false);
    // The selection still says 3, so the same call now goes through. The wait panel was the one
    // thing that held it back.
    m.NG_M_DoSet_Scenario();
    p.t.settle();
    EXPECT_EQ(m.Regs_Owner, scenario(m, 0, 3).Regs_Owner);
}

TEST(NewGamePanel, SlotsThatCannotBeReadAreNotOfferedAndNeverWrittenOver) {
    Panel p;
    MainMenuScr& m = p.m;
    // Four kinds of slot side by side: 10 and 13 can be read, 11 is on with a broken text, and 12
    // is on with no text at all.
    store_user_slot(p.t.prefs, m, 0, 10, 1, "Fine");
    p.t.prefs.set_string("Map_1_Scenario_IsOn_11", "YES");
    p.t.prefs.set_string("Map_1_Scenario_11", "[broken");
    p.t.prefs.set_string("Map_1_Scenario_IsOn_12", "YES");  // no scenario key
    store_user_slot(p.t.prefs, m, 0, 13, 2, "Also fine");
    tabula::LogCapture log;
    // The steps of p.map(0) are written out because the warning line has to be read before
    // settle() lets the wait panel go.
    p.m.NG_M_Map_Buttons_Outlines[0]->enabled = true;
    m.NG_M_Tabon_MapOrScenario_Butt_List();
    EXPECT_EQ(p.t.warning_line(), "A saved scenario of this map cannot be read\n");
    p.t.settle();
    EXPECT_TRUE(p.listed(10) && p.listed(13));
    EXPECT_FALSE(p.listed(11) || p.listed(12));
    // Two readable slots on top of the usual 8 make 10 rows, a height of 323. The unreadable ones
    // take up no room.
    EXPECT_FLOAT_EQ(p.list_height(), rows(10));
    EXPECT_TRUE(log.contains("Map_1_Scenario_11") && log.contains("Map_1_Scenario_12"));

    p.save_as();
    // Slots 11 and 12 are not offered, yet their flag is "YES" and so they count as taken. The
    // next free slot is 14, and its name gets 14 - 9 = 5.
    EXPECT_EQ(m.NG_M_Scenario_Selected, 14);
    EXPECT_EQ(p.label(14), "My scenario 5");
    EXPECT_EQ(p.stored(0, 11), "[broken");
    EXPECT_FALSE(p.t.prefs.has_key("Map_1_Scenario_12"));
    EXPECT_EQ(p.t.prefs.get_string("Map_1_Scenario_IsOn_12"), "YES");
}

TEST(NewGamePanel, ASaveAfterATeamWasDeletedKeepsThatTeamsRecord) {
    Panel p;
    MainMenuScr& m = p.m;
    p.open();
    p.save_as();  // slot 10: "2013" with its six teams
    ASSERT_EQ(m.NG_M_Scenario_Selected, 10);
    // Taken before the deletion. Comparing the JSON texts covers all the fields that Team_ToJson
    // writes in one check.
    const std::string team2 = Team_ToJson(*scenario(m, 0, 10).Teams_Datas[2]);
    ASSERT_TRUE(m.Teams_IsOn[2] == kYES);
    // Stands in for the delete button of team 2: the id names the team and the issue word picks
    // the action of "Yes".
    m.SUR_P_WhatID = 2;
    m.SUR_P_WhatIssue = "NG_T_Team_Delete";
    p.answer("Yes");
    // A change to a team that still exists, so that one save shows both cases: team 1 stored with
    // its new value, team 2 with its old record.
    m.Teams_Datas[1]->Team_Ctrs_Between_Trade = kYES;
    m.NG_M_TabOn_Save();
    const auto stored = Scenario_FromJson(p.stored(0, 10));
    EXPECT_TRUE(stored->Teams_IsOn[2] == kNO);
    EXPECT_TRUE(stored->Teams_Names[2] == kNull);
    // The deletion cleared the menu's own record of team 2. The save must not put that cleared
    // record in place of the scenario's earlier one.
    EXPECT_EQ(Team_ToJson(*stored->Teams_Datas[2]), team2) << "the record it had before";
    EXPECT_TRUE(stored->Teams_Datas[1]->Team_Ctrs_Between_Trade == kYES) << "a team that exists is stored as it is now";
    // Compares the pointers. A shared record would let later edits on the panel change the saved
    // scenario without a save.
    EXPECT_NE(scenario(m, 0, 10).Teams_Datas[1], m.Teams_Datas[1]) << "as a copy of its own";
}

TEST(NewGamePanel, DeletingATeamClearsItBothWaysAndMovesItsMembersToTeamZero) {
    Panel p;
    MainMenuScr& m = p.m;
    p.open();
    // All countries start in team 0, so the three set below are the ones whose team can matter.
    m.Ctrs_Teams.assign(m.Ctrs_Teams.size(), 0);
    m.Ctrs_Teams[5] = 2;
    m.Ctrs_Teams[9] = 2;
    m.Ctrs_Teams[11] = 3;
    // Relations are set in both directions, from team 1 to team 2 and from team 2 to team 3,
    // because the deletion has to clear a team's own row and its column in the others.
    m.Teams_Datas[1]->Team_Teams_Attitude_War.set(2, kYES);
    m.Teams_Datas[1]->Team_Teams_IsOn.set(2, kYES);
    m.Teams_Datas[2]->Team_Teams_Attitude_Alliance.set(3, kYES);
    m.Teams_Datas[2]->Team_Ctrs_Between_Alliance = kYES;
    m.NG_T_Teams_List_TB_Selected = 2;
    m.NG_T_Teams_List_TB_Selected_Previous = 1;
    m.NG_HasBeenEdited = false;
    m.SUR_P_WhatID = 2;
    m.SUR_P_DoDelete_Team();

    EXPECT_TRUE(m.Teams_Names[2] == kNull && m.Teams_IsOn[2] == kNO);
    EXPECT_TRUE(m.Teams_Datas[2]->Team_Ctrs_Between_Alliance == kNO);
    // For each of the 16 teams two places are read. With j = 5 these are team 2's entry for 5 and
    // team 5's entry for 2.
    for (std::size_t j = 0; j < 16; ++j) {
        for (const DataClass_Team* team : {m.Teams_Datas[2].get(), m.Teams_Datas[j].get()}) {
            // Picks the entry that belongs to the record at hand. For j = 2 both records are the
            // same one, and its entry for itself is checked.
            const std::size_t other = team == m.Teams_Datas[2].get() ? j : 2;
            for (const tabula::StrArray* a : {&team->Team_Teams_IsOn, &team->Team_Teams_Attitude_War,
                                              &team->Team_Teams_Attitude_Alliance, &team->Team_Teams_Attitude_Trade})
                EXPECT_TRUE((*a)[other] == kNO) << j;
        }
    }
    EXPECT_EQ(m.Ctrs_Teams[5], 0);
    EXPECT_EQ(m.Ctrs_Teams[9], 0);
    EXPECT_EQ(m.Ctrs_Teams[11], 3);
    // The list must not keep a deleted team selected, so it falls back to team 0.
    EXPECT_EQ(m.NG_T_Teams_List_TB_Selected, 0);
    EXPECT_EQ(m.NG_T_Teams_List_TB_Selected_Previous, 0);
    EXPECT_TRUE(m.NG_HasBeenEdited);

    // The neutral team always exists.
    m.SUR_P_WhatID = 0;
    m.SUR_P_DoDelete_Team();
    EXPECT_TRUE(m.Teams_IsOn[0] == kYES && m.Teams_Names[0] == "Neutral");
}

TEST(NewGamePanel, TheAgeSetsItsYearAndTheEconomyOfItsCountries) {
    Panel p;
    MainMenuScr& m = p.m;
    struct Row {
        int id;
        const char* year;
        std::vector<std::pair<int, float>> factors;
    };
    const Row ages[] = {
        {1, "2021", {{0, 1.5f}, {1, 1.75f}, {7, 1.25f}, {184, 1.25f}}},
        {2, "1945", {{157, 3.0f}}},
        {3, "1914", {{161, 3.0f}, {163, 2.0f}}},
        {4, "1800", {{7, 3.0f}, {213, 3.0f}, {186, 1.5f}}},
        {5, "1700", {{18, 3.0f}, {212, 3.0f}}},
        {6, "400", {{78, 2.5f}, {84, 2.5f}, {99, 3.0f}, {127, 3.33f}}},
        {7, "-200", {{58, 3.0f}, {138, 2.0f}}},
    };
    for (const Row& row : ages) {
        SCOPED_TRACE(row.year);
        // Cleared in each round, so that the check below shows this very button setting the flag.
        m.NG_HasBeenEdited = false;
        m.NG_B_TabOn_Age(row.id);
        EXPECT_EQ(m.NG_B_Age_ID_Setted, row.id);
        EXPECT_TRUE(m.NG_B_Age_Setted == row.year);
        EXPECT_TRUE(m.NG_HasBeenEdited);
        std::vector<float> want(278, 1.0f);  // an earlier age's factors are gone
        for (const auto& [country, factor] : row.factors) want[static_cast<std::size_t>(country)] = factor;
        // Comparing floats exactly is sound here, as the factors are assigned and not calculated.
        // Countries missing from the row must stand at 1.
        EXPECT_EQ(m.Ctrs_Economy, want);
    }
    m.NG_B_TabOn_Age(6);
    // Compares the bits, because 3.33 has no exact binary form and a neighbouring float would look
    // the same when printed.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(m.Ctrs_Economy[127]), 0x40551EB8u) << "the float nearest 3.33";
    // Another id: the factors reset, the year stays.
    m.NG_B_TabOn_Age(9);
    // The id is taken over as given, although it is in none of the rows above. The year is still
    // that of age 6.
    EXPECT_EQ(m.NG_B_Age_ID_Setted, 9);
    EXPECT_TRUE(m.NG_B_Age_Setted == "400");
    EXPECT_EQ(m.Ctrs_Economy, std::vector<float>(278, 1.0f));
}

// The menu rebuilt over the same preference file (as after a game or a restart of the game) lists the
// player's scenarios and sets them up whole.
TEST(NewGamePanel, AMenuBuiltAgainListsTheSavedScenariosWhole) {
    tabula::testing::TempDir dir;
    const std::string file = dir.path() + "/prefs.sqlite";
    std::vector<int> owners;
    int age = 0;
    {
        // Declared before the panel, so the panel, which holds a pointer to it, is destroyed
        // first. The end of the block closes the store before it is opened again.
        tabula::Prefs prefs(file);
        Panel p;
        // The store is exchanged after the menu's start, so the map tap below is what makes the
        // menu read from it.
        p.m.prefs = &prefs;
        p.open();
        p.map(1);
        p.scenario(1);  // "1861"
        p.save_as();
        // The two bytes at the end are a single letter in UTF-8, to show that names beyond ASCII
        // survive the round trip.
        p.rename("Dixie \xD0\xAE");
        p.m.Regs_Owner[3] = 200;
        p.m.NG_M_TabOn_Save();
        // A second copy, in slot 11, made from slot 10 just after its save. The owners and the age
        // read below therefore hold for slot 10 too.
        p.save_as();
        owners = p.m.Regs_Owner;
        age = p.m.NG_B_Age_ID_Setted;
    }
    tabula::Prefs prefs(file);
    Panel again;
    again.m.prefs = &prefs;
    again.open();
    again.map(1);
    EXPECT_TRUE(again.listed(10) && again.listed(11));
    EXPECT_EQ(again.label(10), "Dixie \xD0\xAE");
    EXPECT_EQ(again.label(11), "My scenario 2");
    again.scenario(10);
    EXPECT_EQ(again.m.Regs_Owner, owners);
    EXPECT_EQ(again.m.NG_B_Age_ID_Setted, age);
    // The count is worked out again from the owners in the set-up. Region 3, given away above, is
    // the one region country 200 has.
    EXPECT_EQ(again.m.Ctrs_Regions_Amt[200], 1);
    EXPECT_TRUE(again.m.Teams_IsOn[1] == kYES && again.m.Teams_IsOn[2] == kYES) << "the two sides of 1861";
}

// A write the store refuses leaves the scenario unsaved and says so in the log.
TEST(NewGamePanel, AWriteTheStoreRefusesIsNotTakenForASave) {
    tabula::testing::TempDir dir;
    const std::string file = dir.path() + "/prefs.sqlite";
    tabula::Prefs prefs(file);
    // The triggers below are placed in the file, so they have an effect only if the store really
    // works on that file.
    ASSERT_TRUE(prefs.persistent());
    Panel p;
    p.m.prefs = &prefs;
    p.open();
    p.save_as();
    ASSERT_EQ(p.m.NG_M_Scenario_Selected, 10);

    // Another connection makes the store refuse every write of map 1's scenario texts (their on-flags
    // would still be written).
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // An SQL trigger fires on one kind of event, so inserting a new key and updating an existing
    // one need a trigger each.
    for (const char* when : {"INSERT", "UPDATE"}) {
        // NEW.key is the key about to be written. The second condition lets the on-flags through,
        // and RAISE(ABORT) makes the refused statement fail and undoes it.
        const std::string sql = std::string("CREATE TRIGGER refuse_") + when + " BEFORE " + when +
                                " ON prefs WHEN NEW.key LIKE 'Map_1_Scenario_%' AND NEW.key NOT LIKE '%IsOn%'"
                                " BEGIN SELECT RAISE(ABORT, 'refused'); END";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    }
    // The triggers are part of the database file and stay in force after this connection is
    // closed.
    sqlite3_close(db);

    tabula::LogCapture log;
    p.rename("Not kept");
    p.m.NG_M_TabOn_Save();
    EXPECT_TRUE(p.m.NG_HasBeenEdited) << "not saved";
    EXPECT_TRUE(log.contains("Map_1_Scenario_10"));
    EXPECT_TRUE(Scenario_FromJson(prefs.get_string("Map_1_Scenario_10"))->Scenario_Name == "My scenario 1");

    // Cleared so that the check further down shows the refused save setting the flag, not the
    // failed rename before it.
    p.m.NG_HasBeenEdited = false;
    p.save_as();
    // Without a stored text the new slot must not be selected. The panel would otherwise stand on
    // a scenario that a restart does not find.
    EXPECT_EQ(p.m.NG_M_Scenario_Selected, 10) << "the selection stays";
    EXPECT_FALSE(p.listed(11));
    EXPECT_FALSE(prefs.has_key("Map_1_Scenario_IsOn_11")) << "no on-flag without its scenario";
    EXPECT_TRUE(p.m.NG_HasBeenEdited);
    EXPECT_TRUE(p.m.NG_M_Buttons_SaveAs_B->interactable) << "the slot is still free";
}
