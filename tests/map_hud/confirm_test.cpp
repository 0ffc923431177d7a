// The confirmation dialog (questions, buttons, the panel it hides and the one No returns to), the
// asking rule of the confirmation switches, and the confirmation task with its rows, on map D.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/app.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "texts/language_scr.h"

using namespace fixture;

namespace {

bool open(const tabula::Node* o) { return o && o->active_in_tree(); }

// The names of the confirmation buttons now shown.
std::vector<std::string> buttons_shown(const GamePlayScr& h) {
    const std::pair<const char*, tabula::Node*> all[] = {
        {"Yes", h.SUR_P_Butt_Yes},
        {"No", h.SUR_P_Butt_No},
        {"Accept", h.SUR_P_Butt_Accept},
        {"Cancel", h.SUR_P_Butt_Cancel},
        {"AskMoveArmy", h.SUR_P_Butt_AskMoveArmy},
        {"AskArmyPass", h.SUR_P_Butt_AskArmyPass},
        {"Negotiations", h.SUR_P_Butt_Negotiations},
        {"Vassalise", h.SUR_P_Butt_Vassalise},
        {"VassaliseCancel", h.SUR_P_Butt_Vassalise_Cancel},
    };
    std::vector<std::string> names;
    for (const auto& [name, button] : all)
        if (open(button)) names.emplace_back(name);
    return names;
}

std::string question(const GamePlayScr& h, int i) { return h._LanguageScr->SUR_P_Asks_Texts_Ss[static_cast<std::size_t>(i)].str(); }

// Every panel a question can hide, shown, as a player would have it when asking.
void show_openers(GamePlayScr& h) {
    for (tabula::Node* panel : {h.CH_P_Main, h.ATK_P_Main, h.PAU_P_Main, h.GVD_P_Main, h.SAV_P_Main, h.Panel_Corner})
        panel->set_active(true);
}

TEST(ConfirmationDialog, EachKeyAsksItsQuestionWithItsButtonsOverItsHiddenPanel) {
    using Buttons = std::vector<std::string>;
    const Buttons yes_no{"Yes", "No"};
    struct Row {
        const char* key;
        int id;
        int question;
        std::string appended;  // after the question
        Buttons buttons;
        const char* hidden;    // the one panel of show_openers that the question hides
    };
    const std::string note = "\n\nThe arcade mode will be turned off, but you can turn it on back";
    const Row rows[] = {
        {"CompleteTurn", 0, 0, "", yes_no, "CH_P_Main"},
        {"CH_P_Upgrade_Wall_Lvl", 0, 4, "", yes_no, "CH_P_Main"},
        {"CTR_P_MinusRecruits", 12'500, 21, "12 500", yes_no, "Panel_Corner"},
        {"CTR_P_MinusRecruits", 999, 21, "999", yes_no, "Panel_Corner"},
        {"CTR_P_Terminate_Pass", 4, 35, "", yes_no, "Panel_Corner"},
        {"CTR_P_Terminate_Trade", 3, 36, "3", yes_no, "Panel_Corner"},
        {"CTR_P_Offer_Peace", 12'500, 39, "12500", yes_no, "Panel_Corner"},
        {"TCK_Cancel_Research", 0, 20, "", yes_no, "Panel_Corner"},
        {"EVL_P_Accept_All", 0, 40, "", yes_no, ""},  // asked from the HUD's events bar: nothing to hide
        {"SAV_P_Load", 2, 18, "", yes_no, "SAV_P_Main"},      // slot 2 saved on this map (0)
        {"SAV_P_Load", 3, 18, note, yes_no, "SAV_P_Main"},    // slot 3 saved on map 2
        {"SAV_P_Load", 4, 18, "", yes_no, "SAV_P_Main"},      // slot 4 without a map: map 0
        {"SAV_P_Delete", 3, 19, "", yes_no, "SAV_P_Main"},
        {"PAU_P_Exit", 0, 15, "", yes_no, "PAU_P_Main"},
        {"GVD_P_Menu", 0, 14, "", yes_no, "GVD_P_Main"},
        {"ATK_P_Region_Vassalise", kEnemy, 13, "", {"Vassalise", "VassaliseCancel"}, "ATK_P_Main"},
        {"ReferToArmy", kEnemy, 11, "", {"Cancel", "AskMoveArmy", "Negotiations"}, ""},
        {"ReferToRegion", kEnemy, 10, "", {"Cancel", "AskArmyPass", "Negotiations"}, ""},
    };
    for (const Row& r : rows) {
        World w;
        GamePlayScr& h = w.hub();
        ASSERT_EQ(h.Game_MapID, 0);
        h.prefs->set_int("Save_Slot_GameMap_2", 0);
        h.prefs->set_int("Save_Slot_GameMap_3", 2);
        show_openers(h);
        h.SUR_P_Butt_Accept->set_active(true);  // left from an earlier question
        h.SUR_P_DoAsk(r.key, r.id);
        SCOPED_TRACE(std::string(r.key) + " " + std::to_string(r.id));
        EXPECT_TRUE(open(h.SUR_P_Main));
        EXPECT_FALSE(open(h.Panel_Main_UI));
        EXPECT_TRUE(open(h.Panels_Shadow_BG));
        EXPECT_EQ(h.SUR_P_Main_Txt->text, question(h, r.question) + r.appended);
        EXPECT_EQ(buttons_shown(h), r.buttons);
        const bool refer_to = std::string(r.key).starts_with("ReferTo");
        // A move-mode question is titled with the country asked.
        EXPECT_EQ(h.SUR_P_Title_Name->text, refer_to ? h.Ctrs_Names[static_cast<std::size_t>(r.id)].str() : "Are you sure?");
        for (tabula::Node* panel : {h.CH_P_Main, h.ATK_P_Main, h.PAU_P_Main, h.GVD_P_Main, h.SAV_P_Main, h.Panel_Corner})
            EXPECT_EQ(panel->active(), panel->name() != r.hidden) << panel->name();
    }
}

TEST(ConfirmationDialog, TheVassaliseButtonNamesTheNewVassal) {
    for (const char* key : {"CH_P_Region_Vassalise", "ATK_P_Region_Vassalise"}) {
        World w;
        GamePlayScr& h = w.hub();
        h._LanguageScr->SUR_P_VassaliseAs_S = "Region panel: ";
        h._LanguageScr->ATK_P_VassaliseAs_S = "After battle: ";
        h.SUR_P_DoAsk(key, kNeutral);
        const std::string prefix = std::string(key) == "CH_P_Region_Vassalise" ? "Region panel: " : "After battle: ";
        EXPECT_EQ(h.SUR_P_Butt_Vassalise_Name_Txt->text, prefix + h.Ctrs_Names[kNeutral].str()) << key;
        EXPECT_EQ(h.SUR_P_Butt_Vassalise_Flag_Ico->sprite, h.Ctrs_Flags_and_Colors[kNeutral]->sprite) << key;
        EXPECT_EQ(h.SUR_P_Main_Txt->text, question(h, 13)) << key;
    }
}

TEST(ConfirmationDialog, NoGoesBackToThePanelThatAsked) {
    struct Row {
        const char* key;
        bool build_panel_open;  // the region panel's build panel open under the question
        const char* back;       // the panel shown again ("" none)
        bool hud;               // the HUD shown (else the dimmed background)
    };
    const Row rows[] = {
        {"CH_P_Upgrade_Wall_Lvl", false, "CH_P_Main", true},
        {"CH_P_Upgrade_Wall_Lvl", true, "CH_P_Main", false},
        {"ATK_P_Region_Vassalise", false, "ATK_P_Main", false},
        {"CTR_P_Declare_War", false, "Panel_Corner", false},
        {"TCK_Cancel_Research", false, "Panel_Corner", false},
        {"PAU_P_Exit", false, "PAU_P_Main", false},
        {"GVD_P_Menu", false, "GVD_P_Main", false},
        {"SAV_P_Delete", false, "SAV_P_Main", false},
        {"EVL_P_Accept_All", false, "", true},
        {"CompleteTurn", false, "", true},
    };
    for (const Row& r : rows) {
        World w;
        GamePlayScr& h = w.hub();
        tabula::Node* build = w.scene().scene.create("build panel", h.CH_P_Main);
        h.CH_P_BuildBuildings = build;
        build->set_active(r.build_panel_open);
        show_openers(h);
        h.SUR_P_DoAsk(r.key, 0);
        // Every panel but the one that asked closed meanwhile.
        for (tabula::Node* panel : {h.CH_P_Main, h.ATK_P_Main, h.PAU_P_Main, h.GVD_P_Main, h.SAV_P_Main, h.Panel_Corner})
            panel->set_active(false);
        h.SUR_P_TabOn_No();
        SCOPED_TRACE(std::string(r.key) + (r.build_panel_open ? " over the build panel" : ""));
        EXPECT_FALSE(open(h.SUR_P_Main));
        EXPECT_EQ(open(h.Panel_Main_UI), r.hud);
        EXPECT_EQ(open(h.Panels_Shadow_BG), !r.hud);
        for (tabula::Node* panel : {h.CH_P_Main, h.ATK_P_Main, h.PAU_P_Main, h.GVD_P_Main, h.SAV_P_Main, h.Panel_Corner})
            EXPECT_EQ(panel->active(), panel->name() == r.back) << panel->name();
    }
}

// The turn button's switch: "YES" asks, "NO" passes the turn at once, any other value does nothing.
TEST(ConfirmationDialog, TheSwitchOfAKeyAsksRunsOrDoesNothing) {
    struct Row {
        const char* value;
        bool asked, turn_passed;
    };
    for (const Row r : {Row{"YES", true, false}, Row{"NO", false, true}, Row{"maybe", false, false}}) {
        World w;
        GamePlayScr& h = w.hub();
        h.SP_Confirm_TurnComplete_OnOff = r.value;
        h.UI_TabOn_CompleteTurn();
        EXPECT_EQ(open(h.SUR_P_Main), r.asked) << r.value;
        EXPECT_EQ(open(h.TRN_P_Main), r.turn_passed) << r.value;
        EXPECT_EQ(h.SUR_P_WhatIssue, "CompleteTurn") << r.value;
        EXPECT_INVARIANTS(h);
    }
}

// --- The confirmation task ---------------------------------------------------------------------------

TEST(ConfirmationTask, ASingleStepKeyClosesTheDialogAndActsInTheFrameOfYes) {
    World w;
    GamePlayScr& h = w.hub();
    tabula::HeadlessApp app("");
    h.app = &app;
    h.PAU_P_Main->set_active(true);
    h.SUR_P_DoAsk("PAU_P_Exit", 0);
    h.SUR_P_TabOn_Yes();
    EXPECT_TRUE(app.quit_requested());
    EXPECT_FALSE(open(h.SUR_P_Main));
    EXPECT_TRUE(open(h.Panel_Main_UI));
    EXPECT_FALSE(open(h.Panels_Shadow_BG));
}

TEST(ConfirmationTask, TheMenuRowsShowTheLoadingPanelAndLoadTheMenu) {
    for (const char* key : {"PAU_P_Menu", "GVD_P_Menu"}) {
        World w;
        GamePlayScr& h = w.hub();
        tabula::HeadlessApp app("");
        h.app = &app;
        tabula::Node* loading = w.scene().scene.create("loading panel");
        loading->set_active(false);
        h.LOA_P_Main = loading;
        tabula::Node* asker = std::string(key) == "PAU_P_Menu" ? h.PAU_P_Main : h.GVD_P_Main;
        asker->set_active(true);
        h.SUR_P_DoAsk(key, 0);
        asker->set_active(true);  // a question hides it; the row hides it whatever it finds
        h.SUR_P_TabOn_Yes();
        EXPECT_TRUE(loading->active()) << key;
        EXPECT_FALSE(asker->active()) << key;
        ASSERT_EQ(app.scene_requests().size(), 1u) << key;
        EXPECT_EQ(app.scene_requests()[0].index, 0) << key;
    }
}

// A row of several steps, as saving and the inbox answers are: three steps behind the wait panel,
// its counter kept across the waits.
int g_steps_done = 0;
tabula::Task three_steps(GamePlayScr& h) {
    h.SUR_P_WaitPanel(true);
    for (int step = 1; step <= 3; ++step) {
        co_await tabula::Wait{0.001};
        g_steps_done = step;
    }
    h.SUR_P_WaitPanel(false);
}

TEST(ConfirmationTask, AMultiStepRunGoesOnBehindTheWaitPanelUntilANewYesStopsIt) {
    World w;
    GamePlayScr& h = w.hub();
    tabula::TaskRunner& tasks = w.scene().tasks();
    tasks.set_clock(tabula::Clock::FixedStep, 1.0 / 60);
    h.SUR_P_Actions.push_back({"Three steps", nullptr, three_steps});

    // A whole run: one step a frame, then the wait panel down.
    g_steps_done = 0;
    h.SUR_P_DoAsk("Three steps", 0);
    h.SUR_P_TabOn_Yes();
    EXPECT_TRUE(h.WAI_P_Main->active());
    EXPECT_FALSE(open(h.SUR_P_Main));
    for (int frame = 1; frame <= 3; ++frame) {
        tasks.advance(0);
        EXPECT_EQ(g_steps_done, frame);
    }
    EXPECT_FALSE(h.WAI_P_Main->active());

    // A run stopped after its first step by a Yes without a wait: its wait panel goes with it.
    g_steps_done = 0;
    h.SUR_P_DoAsk("Three steps", 0);
    h.SUR_P_TabOn_Yes();
    tasks.advance(0);
    ASSERT_EQ(g_steps_done, 1);
    h.SUR_P_WhatIssue = "CTR_P_Offer_Pact";  // a key with no row yet
    h.SUR_P_TabOn_Yes();
    EXPECT_FALSE(h.WAI_P_Main->active());
    for (int frame = 0; frame < 5; ++frame) tasks.advance(0);
    EXPECT_EQ(g_steps_done, 1);
    EXPECT_FALSE(h.WAI_P_Main->active());

    // A new multi-step run in place of the stopped one shows its own wait panel again.
    h.SUR_P_DoAsk("Three steps", 0);
    h.SUR_P_TabOn_Yes();
    tasks.advance(0);
    h.SUR_P_TabOn_Yes();
    EXPECT_TRUE(h.WAI_P_Main->active());
    EXPECT_EQ(g_steps_done, 1);
}

TEST(ConfirmationTask, TheEndStepDimsAgainOverAnOpenHirePanel) {
    for (bool hire_open : {false, true}) {
        World w;
        GamePlayScr& h = w.hub();
        h.CH_P_Main->set_active(true);
        h.CH_P_HireTroops->set_active(hire_open);
        // The destroy switch off: the question is not asked and the action (no region selected) runs at once.
        h.SUR_P_DoAsk("CH_P_Building_Destroy", 0, tabula::kNO);
        EXPECT_EQ(open(h.Panel_Main_UI), !hire_open) << hire_open;
        EXPECT_EQ(open(h.Panels_Shadow_BG), hire_open) << hire_open;
    }
}

TEST(ConfirmationTask, CompletingTheTurnDropsTheUnansweredMessagesAndOpensTheTurnReport) {
    World w;
    GamePlayScr& h = w.hub();
    DataClass_Ctr& me = w.country(kHuman);
    me.Eve_Issue_1[0] = "peace";
    me.Eve_Issue_1[5] = "trade";
    // Lines of the events list for the two slots, and the bulk buttons' title.
    h.EVL_P_GOB.clear();
    for (int i = 0; i < 8; ++i) h.EVL_P_GOB.push_back(w.scene().scene.create("line " + std::to_string(i)));
    h.EVL_P_ButtonsTitle = w.scene().scene.create("bulk buttons");
    h.EVL_Events_Amount = 2;
    w.select("Region", kHumanPort);
    h.CH_P_Main->set_active(true);
    h.SP_Confirm_TurnComplete_OnOff = tabula::kYES;

    h.UI_TabOn_CompleteTurn();
    h.SUR_P_TabOn_Yes();
    for (std::size_t i = 0; i < me.Eve_Issue_1.size(); ++i) EXPECT_EQ(me.Eve_Issue_1[i], tabula::kNull) << i;
    EXPECT_FALSE(h.EVL_P_GOB[0]->active());
    EXPECT_FALSE(h.EVL_P_GOB[5]->active());
    EXPECT_TRUE(h.EVL_P_GOB[1]->active()) << "an empty slot's line is left as it is";
    EXPECT_FALSE(h.EVL_P_ButtonsTitle->active());
    EXPECT_EQ(h.EVL_Events_Amount, 0);
    EXPECT_FALSE(open(h.CH_P_Main));
    EXPECT_TRUE(open(h.TRN_P_Main));
    EXPECT_FALSE(open(h.Panel_Main_UI));
    EXPECT_INVARIANTS(h);
}

}  // namespace
