// The tutorial's steps on a fake host: what each step shows as a player goes through them, the chains of
// tap targets, the camera moves, the end, and the step tables of each language.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tutorial/tutorial_texts.h"
#include "tutorial_fixture.h"

namespace {

using Names = std::set<std::string>;

// "Main_Flag" is the highlight _Hint_Main_Flag, "*MUI_Flag" the tap target _HintButt_MUI_Flag.
Names names(std::initializer_list<const char*> short_names) {
    // Each name is copied into a string so that the marker can be cut off. An empty list gives an
    // empty set, which stands for a step that shows nothing.
    Names out;
    for (std::string n : short_names) out.insert(n[0] == '*' ? "_HintButt_" + n.substr(1) : "_Hint_" + n);
    return out;
}

// Exact comparison, without a tolerance: the tests expect the camera to stand on one of the stored
// positions, not near it.
bool same_position(tabula::Vec3 a, tabula::Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// One tutorial is walked from start to end, not opened afresh at each step. A highlight that an
// earlier step failed to hide therefore turns up in a later row's comparison.
TEST(TutorialSteps, EachStepShowsItsPanelAndObjectsAsAPlayerGoesThrough) {
    struct Row {
        // The edge whose text panel is open: U, D, L or R. After the last step the fixture reports
        // 0, for no panel.
        char side;
        bool next;
        int count;  // after entering the step
        // The complete set, highlights and targets together: one object too many fails just as a
        // missing one does.
        Names shown;
    };
    // A row's index is its step. A count above 0 is the number of taps the step takes, which need
    // not match the targets shown: step 15 shows one target and takes 7 taps, while step 43 shows
    // two and is left by a single tap.
    const std::vector<Row> rows{
        /* 0 */ {'D', true, 0, {}},
        /* 1 */ {'D', true, 0, names({"Main_Flag", "Main_Profit", "Main_Resources_1", "Main_Resources_2"})},
        /* 2 */ {'D', true, 0, {}},
        /* 3 */ {'D', false, 1, names({"*Region_1"})},
        /* 4 */ {'U', true, 0, {}},
        /* 5 */ {'U', true, 0, names({"CH_P_WholePanel"})},
        /* 6 */ {'U', true, 0, names({"Reg_Upgrades_Title", "Reg_Upgrade_Region", "Reg_Upgrade_Barrack", "Reg_Upgrade_Garrison"})},
        /* 7 */ {'U', true, 0, names({"Reg_Upgrade_Region"})},
        /* 8 */ {'U', true, 0, names({"Reg_Upgrade_Barrack"})},
        /* 9 */ {'U', true, 0, names({"Reg_Upgrade_Garrison"})},
        /* 10 */ {'U', true, 0, names({"CH_P_Switch_Region", "CH_P_Switch_Buildings", "CH_P_Switch_Garrison"})},
        /* 11 */ {'U', false, 1, names({"*CH_P_Switch_Buildings"})},
        /* 12 */ {'U', true, 0, names({"CH_P_Buildings_Title", "CH_P_Building_Slot_1", "CH_P_Building_Slot_2",
                                       "CH_P_Building_Slot_3", "CH_P_Building_Slot_4"})},
        /* 13 */ {'U', true, 0, names({"CH_P_Building_Slot_1", "CH_P_Building_Slot_2", "CH_P_Building_Slot_3", "CH_P_Building_Slot_4"})},
        /* 14 */ {'U', true, 0, {}},
        /* 15 */ {'U', false, 7, names({"*CH_P_Buildings_Slot_1"})},
        /* 16 */ {'U', false, 0, names({"*CH_P_Switch_Garrison"})},
        /* 17 */ {'U', true, 0, names({"CH_P_WholePanel"})},
        /* 18 */ {'U', false, 3, names({"*CH_P_Switch_Region"})},
        /* 19 */ {'U', true, 0, names({"CH_P_WholePanel"})},
        /* 20 */ {'U', false, 1, names({"*CH_P_Close_Panel"})},
        /* 21 */ {'D', false, 1, names({"*Region_2"})},
        /* 22 */ {'U', true, 0, names({"CH_P_WholePanel", "CH_P_Army_Move", "CH_P_Army_Disband"})},
        /* 23 */ {'U', true, 0, names({"CH_P_Army_Move"})},
        /* 24 */ {'U', true, 0, names({"CH_P_Army_Disband"})},
        /* 25 */ {'U', true, 0, names({"CH_P_Troop_Slot_1", "CH_P_Troop_Slot_3"})},
        /* 26 */ {'U', true, 0, names({"CH_P_Switch_Region", "CH_P_Switch_Buildings", "CH_P_Switch_Garrison", "CH_P_Switch_Army"})},
        /* 27 */ {'U', true, 0, names({"CH_P_Troops_Title"})},
        /* 28 */ {'U', true, 0, {}},
        /* 29 */ {'U', false, 11, names({"*CH_P_Troop_Slot_3"})},
        /* 30 */ {'U', false, 0, names({"*CH_P_Close_Panel"})},
        /* 31 */ {'U', false, 1, names({"*MUI_Diplomacy"})},
        /* 32 */ {'R', true, 0, names({"DIL_P_List_List"})},
        /* 33 */ {'R', true, 0, names({"DIL_P_List_Data"})},
        /* 34 */ {'R', true, 0, names({"DIL_P_List_Title"})},
        /* 35 */ {'D', false, 1, names({"*DIL_P_List_Country_1"})},
        /* 36 */ {'L', true, 0, names({"DIL_P_Map_Map", "DIL_P_Map_Title", "DIL_P_Map_Negotiations"})},
        /* 37 */ {'L', false, 1, names({"*DIL_P_Map_Negotiations"})},
        /* 38 */ {'L', true, 0, names({"DIO_P_Country_Name", "DIO_P_Country_Data"})},
        /* 39 */ {'L', true, 0, names({"DIO_P_Country_DiplomacicStatus"})},
        /* 40 */ {'L', true, 0, names({"DIO_P_Offers_Buttons_MainThree"})},
        /* 41 */ {'L', false, 5, names({"*DIO_P_Offers_Add"})},
        /* 42 */ {'L', false, 1, names({"*DIO_P_ClosePanel"})},
        /* 43 */ {'D', false, 1, names({"*MUI_Flag", "*MUI_Country"})},
        /* 44 */ {'R', true, 0, names({"CTR_P_DiplomaticStatus"})},
        /* 45 */ {'D', true, 0, names({"CTR_P_Resources_Title"})},
        /* 46 */ {'D', true, 0, names({"CTR_P_Resource_Gold"})},
        /* 47 */ {'D', true, 0, names({"CTR_P_Resource_Food"})},
        /* 48 */ {'D', true, 0, names({"CTR_P_Resource_Recruits"})},
        /* 49 */ {'L', true, 0, names({"CTR_P_Economy"})},
        /* 50 */ {'L', true, 0, names({"CTR_P_Actions"})},
        /* 51 */ {'L', false, 1, names({"*CTR_P_ClosePanel"})},
        /* 52 */ {'D', true, 0, {}},
        /* 53 */ {'D', true, 0, names({"Main_Diplomacy"})},
        /* 54 */ {'D', false, 30, names({"*Region_2"})},
        /* 55 */ {'U', false, 2, names({"*MUI_NextTurn"})},
        /* 56 */ {'D', false, 18, names({"*Region_6"})},
        /* 57 */ {'D', true, 0, {}},
        /* 58 */ {'D', false, 1, names({"*MUI_Technologies"})},
        /* 59 */ {'R', false, 1, names({"*TCK_P_Army_L1_0"})},
        /* 60 */ {'L', true, 0, names({"TCK_P_Turns", "TCK_P_Research"})},
        /* 61 */ {'L', false, 2, names({"*TCK_P_Research"})},
        /* 62 */ {'D', true, 0, {}},
    };
    // The loop reads rows by step number without a bounds check, so a missing row has to stop the
    // test here.
    ASSERT_EQ(rows.size(), 63u);

    TutorialFixture f;
    f.t.ManualStart();
    for (int s = 0; s < 63; ++s) {
        SCOPED_TRACE("step " + std::to_string(s));
        const Row& row = rows[static_cast<std::size_t>(s)];
        // The test stops on a wrong step, since all the later rows would then be compared with the
        // wrong state.
        ASSERT_EQ(f.step(), s);
        EXPECT_EQ(f.panel_side(), row.side);
        EXPECT_EQ(f.next_shown(), row.next);
        ASSERT_NE(f.panel_label(), nullptr);
        EXPECT_EQ(f.panel_label()->text, kTutorialTextsEN[static_cast<std::size_t>(s)]);
        EXPECT_EQ(f.count(), row.count);
        EXPECT_EQ(f.shown_hints(), row.shown);
        if (row.next) {
            // Searching backwards from position 0 can only match at the start of the name, so this
            // is a prefix test.
            for (const std::string& name : f.shown_hints())
                EXPECT_NE(name.rfind("_HintButt_", 0), 0u) << "a step with a next button shows no target: " << name;
        }

        // No step goes on before the taps it expects; steps 16 and 30 expect one with a count of 0.
        if (!row.next) {
            // A count of 0 still needs one tap to leave the step, so steps 16 and 30 get 1 here.
            const int taps = row.count > 0 ? row.count : 1;
            // The last tap is left out: with a count of 7, six taps must stay in the step and the
            // seventh, after the loop, must leave it. With one tap the loop does not run.
            for (int i = 0; i + 1 < taps; ++i) {
                f.t.Tutorial_TabOn_HintButton();
                // The card's target is not shown by the chain, so the test shows it between the
                // two taps of step 55, in place of the card. The row of step 56 then proves that
                // the second tap hid it.
                if (s == 55 && i == 0) f.t.Object("_HintButt_YTR_P_Start")->set_active(true);
                ASSERT_EQ(f.step(), s) << "after tap " << i + 1;
            }
            f.t.Tutorial_TabOn_HintButton();
        } else {
            f.t.Tutorial_TabOn_Button();
        }
        ASSERT_EQ(f.step(), s + 1);
        // The camera belongs to the step being entered, so it is checked when leaving step 20,
        // before the next round compares step 21.
        if (s + 1 == 21) {
            EXPECT_TRUE(same_position(f.camera(), f.t.CameraPos_2)) << "step 21 moves the camera";
        }
    }
    // Step 63: no panel, every highlight and target hidden, the menu asked for.
    EXPECT_EQ(f.panel_side(), 0);
    EXPECT_TRUE(f.shown_hints().empty());
    // Comparing the whole list also proves that the question came once and that no earlier step
    // asked one.
    EXPECT_EQ(f.hub.questions, std::vector<std::string>{"PAU_P_Menu"});
}

TEST(TutorialSteps, ManualStartSetsTheCloseCameraAndShowsStepZero) {
    TutorialFixture f;
    f.t.ManualStart();
    EXPECT_EQ(f.t.MainCamera->view_size, 0.15f);
    EXPECT_TRUE(same_position(f.camera(), f.t.CameraPos_1));
    // The list holds one entry per fit, so this expects exactly one, with the same size as the
    // camera's view.
    EXPECT_EQ(f.hub.fitted, std::vector<float>{0.15f}) << "the flag circles fit the close view";
    EXPECT_EQ(f.step(), 0);
    // Steps 0 to 63 each have an entry. The end keeps its place with an empty text and a blank
    // side, so the tables can be indexed by step throughout.
    EXPECT_EQ(f.t._Txts.size(), 64u);
    EXPECT_EQ(f.t._Txts[63], "") << "the end has no text";
    EXPECT_EQ(f.t._Pos[63], ' ');
    EXPECT_EQ(f.tasks.size(), 2u) << "the two colour cycles";
    // Starting again must not add to the running tasks: two more cycles would make four.
    f.t.ManualStart();
    EXPECT_EQ(f.tasks.size(), 2u) << "a second start replaces the cycles";
}

TEST(TutorialSteps, TheEndHidesTheHudAndTheLayerAndAsksForTheMenuOnce) {
    TutorialFixture f;
    f.start_at(62);
    EXPECT_TRUE(f.next_shown()) << "the closing text has a next button";
    // Checked before the button is pressed, so that the question found afterwards can only come
    // from entering step 63.
    EXPECT_TRUE(f.hub.questions.empty());
    f.t.Tutorial_TabOn_Button();
    EXPECT_EQ(f.step(), 63);
    EXPECT_FALSE(f.layer->active());
    EXPECT_FALSE(f.hud->active());
    EXPECT_TRUE(f.shadow->active());
    EXPECT_EQ(f.hub.questions, std::vector<std::string>{"PAU_P_Menu"});

    // Nothing happens from step 63 on, neither by the next button nor by a tap.
    f.t.Tutorial_TabOn_Button();
    f.t.Tutorial_TabOn_HintButton();
    EXPECT_EQ(f.step(), 63);
    // The size is enough here: the one entry was compared above, and a second request would make
    // it 2.
    EXPECT_EQ(f.hub.questions.size(), 1u);
}

// Slot_2 comes up after the first and the third tap, followed by the food switch once and by the
// recruits switch the other time. The name of the target therefore can't tell what comes next; the
// chain has to go by the number of taps.
TEST(TutorialChains, ChainAWalksTheBuildPanelInSevenTaps) {
    TutorialFixture f;
    f.start_at(15);
    ASSERT_TRUE(f.t._Up_GOB->active());
    f.t.Tutorial_TabOn_HintButton();
    EXPECT_FALSE(f.t._Up_GOB->active()) << "the first tap hides the text panel";
    EXPECT_FALSE(f.t._Up_Butt->active());
    EXPECT_EQ(f.shown_hints(), names({"*CH_P_BuildBuildings_Slot_2"}));
    f.t.Tutorial_TabOn_HintButton();
    EXPECT_EQ(f.shown_hints(), names({"*CH_P_BuildBuildings_Switch_Food"}));
    f.t.Tutorial_TabOn_HintButton();
    EXPECT_EQ(f.shown_hints(), names({"*CH_P_BuildBuildings_Slot_2"})) << "the food switch gave way to the build slot";
    f.t.Tutorial_TabOn_HintButton();
    EXPECT_EQ(f.shown_hints(), names({"*CH_P_BuildBuildings_Switch_Recruits"}));
    // The fifth and sixth taps are made together, and only the target after the sixth is compared.
    f.t.Tutorial_TabOn_HintButton();
    f.t.Tutorial_TabOn_HintButton();
    EXPECT_EQ(f.shown_hints(), names({"*CH_P_BuildBuildings_Close"}));
    EXPECT_EQ(f.step(), 15);
    f.t.Tutorial_TabOn_HintButton();
    EXPECT_EQ(f.step(), 16) << "the seventh tap goes on";
    // The text panel hidden by the first tap stays away during the chain and returns with the next
    // step's text.
    EXPECT_TRUE(f.t._Up_GOB->active());
}

// Step 29 starts with a count of 11. The first tap leaves 10 and shows Slot_2, the second leaves 9
// with Slot_2 still there, and the third leaves 8 and brings Switch_2.
TEST(TutorialChains, ATargetMarkedTwiceTakesTwoTaps) {
    TutorialFixture f;
    f.start_at(29);
    f.t.Tutorial_TabOn_HintButton();
    EXPECT_EQ(f.shown_hints(), names({"*CH_P_HireTroop_Slot_2"}));
    f.t.Tutorial_TabOn_HintButton();
    EXPECT_EQ(f.shown_hints(), names({"*CH_P_HireTroop_Slot_2"})) << "the first of two taps only counts";
    EXPECT_EQ(f.count(), 9);
    f.t.Tutorial_TabOn_HintButton();
    EXPECT_EQ(f.shown_hints(), names({"*CH_P_HireTroop_Switch_2"}));
}

// The count named for a tap is the one before it is taken off: 30 to 27 for the first four, 26 for
// the first conquest, 25 to 17 for the next nine and 16 for the second conquest.
TEST(TutorialChains, ChainEMovesTheCameraAtEachConquest) {
    TutorialFixture f;
    f.start_at(54);
    ASSERT_EQ(f.count(), 30);
    // The starting position is asserted so that the later comparisons show a move made by the
    // chain.
    ASSERT_TRUE(same_position(f.camera(), f.t.CameraPos_2));
    // Taps with the counts 30 to 27: the army, its move, the enemy region, the attack.
    for (int i = 0; i < 4; ++i) f.t.Tutorial_TabOn_HintButton();
    EXPECT_EQ(f.shown_hints(), names({"*ATK_P_Conquer"}));
    EXPECT_TRUE(same_position(f.camera(), f.t.CameraPos_2));
    f.t.Tutorial_TabOn_HintButton();  // count 26: the first conquest
    EXPECT_TRUE(same_position(f.camera(), f.t.CameraPos_3));
    EXPECT_EQ(f.shown_hints(), names({"*Region_4"}));
    for (int i = 0; i < 9; ++i) f.t.Tutorial_TabOn_HintButton();  // counts 25 to 17
    EXPECT_EQ(f.shown_hints(), names({"*ATK_P_Conquer"}));
    // Still the old position with the attack dialog's target up, so it is the tap on that target
    // that moves the camera, not one of the nine before.
    EXPECT_TRUE(same_position(f.camera(), f.t.CameraPos_3));
    f.t.Tutorial_TabOn_HintButton();  // count 16: the second conquest
    EXPECT_TRUE(same_position(f.camera(), f.t.CameraPos_4));
    EXPECT_EQ(f.shown_hints(), names({"*Region_6"}));
}

TEST(TutorialChains, ChainFLeavesItsSecondTargetToTheYourTurnCard) {
    TutorialFixture f;
    f.start_at(55);
    ASSERT_TRUE(f.t._Up_GOB->active());
    f.t.Tutorial_TabOn_HintButton();
    EXPECT_TRUE(f.shown_hints().empty()) << "only the next-turn target was hidden; the card's target is not shown";
    EXPECT_FALSE(f.t._Up_GOB->active());
    // Only the text panel goes. The layer and the HUD, which the end of the tutorial hides, must
    // stay while the turn passes.
    EXPECT_TRUE(f.layer->active());
    EXPECT_TRUE(f.hud->active());
    EXPECT_EQ(f.step(), 55);
    f.t.Object("_HintButt_YTR_P_Start")->set_active(true);  // the next turn's card
    f.t.Tutorial_TabOn_HintButton();
    EXPECT_FALSE(f.shown("_HintButt_YTR_P_Start"));
    EXPECT_EQ(f.step(), 56);
    EXPECT_EQ(f.shown_hints(), names({"*Region_6"}));
}

TEST(TutorialChains, ATapBeyondWhatAStepExpectsGoesOnWithoutReadingPastItsChain) {
    TutorialFixture f;
    f.start_at(15);
    f.t._HowManyClicksLeftBeforeOnPanel = 0;  // as though the chain had had all its taps
    f.t.Tutorial_TabOn_HintButton();
    EXPECT_EQ(f.step(), 16);
    EXPECT_EQ(f.count(), 0) << "the count never falls below 0";
    // Slot_1 is normally hidden by the chain's first tap. As that was skipped, it remains beside
    // step 16's own target, which shows that the tap changed the step without touching the chain.
    EXPECT_EQ(f.shown_hints(), names({"*CH_P_Buildings_Slot_1", "*CH_P_Switch_Garrison"})) << "the chain did not move";

    // A tap in a step with a next button (nothing expected) goes on as well.
    f.go_to_step(19);
    // Makes sure that step 19 expects no taps, or the tap below would test an ordinary countdown.
    ASSERT_EQ(f.count(), 0);
    f.t.Tutorial_TabOn_HintButton();
    EXPECT_EQ(f.step(), 20);
}

TEST(TutorialSteps, EveryLanguageCodeFillsTheSidesAndNextButtons) {
    struct Case {
        const char* code;
        const TutorialTexts* texts;  // null: no texts
    };
    // Several codes share a table: DE, NO and PT get the Russian texts and TR the English ones. An
    // unknown code leaves the texts empty, yet the panel and its next button must still appear.
    for (const Case& c : {Case{"EN", &kTutorialTextsEN}, Case{"RU", &kTutorialTextsRU}, Case{"ES", &kTutorialTextsES},
                          Case{"DE", &kTutorialTextsRU}, Case{"NO", &kTutorialTextsRU}, Case{"PT", &kTutorialTextsRU},
                          Case{"TR", &kTutorialTextsEN}, Case{"XX", nullptr}}) {
        SCOPED_TRACE(c.code);
        TutorialFixture f(c.code);
        f.t.ManualStart();
        EXPECT_EQ(f.panel_side(), 'D');
        EXPECT_TRUE(f.next_shown());
        ASSERT_NE(f.panel_label(), nullptr);
        EXPECT_EQ(f.panel_label()->text, c.texts ? (*c.texts)[0] : "");
        // Step 62 is the last one with a text, so the first and last entries together show that
        // the table was filled to its end.
        EXPECT_EQ(f.t._Txts[62], c.texts ? (*c.texts)[62] : "");
        // One character per step, from step 0: four panels at the bottom, then two at the top.
        EXPECT_EQ(f.t._Pos.substr(0, 6), "DDDDUU");
        // A 1 means the step has a next button. The 0 is step 3, which waits for a tap on a
        // region.
        EXPECT_EQ(f.t._Butt.substr(0, 6), "111011");
    }
}

}  // namespace
