// The region panel's closing, the confirmation dialog's opening and the vassal chooser's opening, as
// far as their widgets stand.
#include <gtest/gtest.h>

#include "fixtures/world.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "texts/language_scr.h"
#include "texts/text_codes.h"

using namespace fixture;

namespace {

TEST(RegionPanel, ClosesBackToTheMap) {
    World w;
    GamePlayScr& h = w.hub();
    w.select("Region", kMainCoast);
    // The selected colour is painted by hand, so the owner's colour checked after the close can
    // come from the close alone.
    h.Regs_Areas_Colors[kMainCoast]->color = h.Col_Reg_Selected;
    h.CH_P_Main->set_active(true);
    h.M_UI_WRM_Text->text = "a warning";
    h.ArmyMoving = true;
    h.CH_P_OffAllPanels();
    EXPECT_EQ(h.Regs_Areas_Colors[kMainCoast]->color, h.Ctrs_Flags_and_Colors[kMain]->color);
    EXPECT_FALSE(h.CH_P_Main->active());
    EXPECT_EQ(h.M_UI_WRM_Text->text, "");
    EXPECT_FALSE(h.ArmyMoving);
}

TEST(ConfirmationDialog, OpensOnTheQuestionOfItsKey) {
    for (const char* key : {"ReferToRegion", "CH_P_Army_Hire", "NoSuchKey"}) {
        World w;
        GamePlayScr& h = w.hub();
        h.SUR_P_WhatIssue = key;
        // Text from an earlier question: for NoSuchKey the dialog must clear it, and an empty text
        // set here would hide a dialog that writes nothing.
        h.SUR_P_Main_Txt->text = "left over";
        h.SUR_P_DoOpen();
        EXPECT_TRUE(h.SUR_P_Main->active()) << key;
        EXPECT_TRUE(h.Panels_Shadow_BG->active()) << key;
        EXPECT_FALSE(h.Panel_Main_UI->active()) << key;
        // A negative index stands for a key without a question, so it is tested before the cast to
        // an unsigned index; the expected text is then empty.
        const int q = question_index(key);
        EXPECT_EQ(h.SUR_P_Main_Txt->text, q >= 0 ? h._LanguageScr->SUR_P_Asks_Texts_Ss[static_cast<std::size_t>(q)].str() : "") << key;
        if (q >= 0) {
            EXPECT_FALSE(h.SUR_P_Main_Txt->text.empty()) << key;
        }
    }
}

TEST(VassalChooser, OpensInPlaceOfThePanelThatAsked) {
    for (const char* opener : {"CH_P", "ATK_P"}) {
        World w;
        GamePlayScr& h = w.hub();
        // Both panels start open, so the one that did not ask proves that the chooser hides its
        // opener and leaves the other: with "CH_P", CH_P_Main goes and ATK_P_Main stays.
        h.CH_P_Main->set_active(true);
        h.ATK_P_Main->set_active(true);
        h.VSL_P_WhatPanelWasActiveBefore = opener;
        h.VSL_P_DoOpen(kEnemyInland);
        EXPECT_TRUE(h.VSL_P_Main->active()) << opener;
        EXPECT_EQ(h.CH_P_Main->active(), std::string(opener) != "CH_P") << opener;
        EXPECT_EQ(h.ATK_P_Main->active(), std::string(opener) != "ATK_P") << opener;
        EXPECT_FALSE(h.Panel_Main_UI->active()) << opener;
        EXPECT_TRUE(h.Panels_Shadow_BG->active()) << opener;
    }
}

}  // namespace
