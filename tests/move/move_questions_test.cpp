// The questions move mode asks of a blocking country: their title, the states of their buttons, and
// what asking to move aside, asking for passage, Accept and Cancel do.
#include <gtest/gtest.h>

#include <string>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "move/move_fixture.h"
#include "platform/ui.h"
#include "texts/language_scr.h"

using namespace fixture;
using namespace movetest;

namespace {

// Both the node's own state and its Button must agree. A null node, or one without a Button
// component, leaves b null and so counts as not usable.
bool usable(const tabula::Node* button) {
    const tabula::Button* b = button ? button->get<tabula::Button>() : nullptr;
    return on(button) && b && b->interactable;
}

// The pointer to member picks one entry of the hub's own language object, so expected answers
// follow the loaded texts and no wording is written into the tests.
std::string text(GamePlayScr& h, tabula::Str LanguageScr::*t) { return (h._LanguageScr->*t).str(); }

}  // namespace

TEST(MoveQuestions, TheTitleNamesTheCountryAskedInItsRelationsColour) {
    // Each case holds a pointer to member for its colour, because the hub it will be read from
    // exists only inside the loop; h.*c.colour joins the two.
    const struct {
        int country;
        tabula::Color GamePlayScr::*colour;
    } cases[] = {
        {kVassal, &GamePlayScr::Col_CountryCircle_Vassal_Green}, {kAlly, &GamePlayScr::Col_CountryCircle_Ally_Green},
        {kTrader, &GamePlayScr::Col_CountryCircle_Trade_White},  {kEnemy, &GamePlayScr::Col_CountryCircle_Enemy_Red},
        {kNeutral, &GamePlayScr::Col_CountryCircle_Neutra_White}, {kOneRegion, &GamePlayScr::Col_CountryCircle_Ally_Green},
    };
    // A new world for each case keeps the vassalage made for kOneRegion out of the others.
    for (const auto& c : cases) {
        MoveWorld m;
        GamePlayScr& h = m.h;
        // kMain's own overlord counts as an ally.
        if (c.country == kOneRegion) m.w.vassal(kMain, kOneRegion);
        // The question is opened directly, with no unit chosen and no move mode, so the title
        // depends here on the country and its relations alone.
        h.SUR_P_DoAsk("ReferToRegion", c.country);
        // All cases share the same checks, so the country's name in the trace tells which one
        // failed.
        SCOPED_TRACE(h.Ctrs_Names[static_cast<std::size_t>(c.country)].str());
        EXPECT_TRUE(on(h.SUR_P_Title_Circle));
        EXPECT_TRUE(tabula::same_color(h.SUR_P_Title_Circle->color, h.*c.colour));
        EXPECT_EQ(h.SUR_P_Title_Flag->sprite, h.Ctrs_Flags_and_Colors[static_cast<std::size_t>(c.country)]->sprite);
        EXPECT_EQ(h.SUR_P_Title_Name->text, h.Ctrs_Names[static_cast<std::size_t>(c.country)].str());
    }
}

// kMain's army in kMainCoast meets another country's army standing in its own kMainPort.
TEST(MoveQuestions, APlayersArmyCannotBeAskedToMoveAComputersCanAndItsAnswerShowsWithAccept) {
    for (const int blocker : {kHuman, kNeutral}) {
        MoveWorld m;
        GamePlayScr& h = m.h;
        m.w.army(kMainCoast, kMain, {"TroopType_1_0"});
        m.w.army(kMainPort, blocker, {"TroopType_1_0"});
        m.start("Army", kMainCoast);
        // The tap below has to open a question and not make a move; without this mark the rest of
        // the pass would mean nothing.
        ASSERT_EQ(mark(h, m.w.region(kMainPort).Reg_Moving_Point), "Talk");
        m.tap_region(kMainPort);
        ASSERT_TRUE(on(h.SUR_P_Main));
        EXPECT_EQ(h.SUR_P_WhatIssue, "ReferToArmy");
        // The ID is that of the country that owns the blocking army, not of the region it stands
        // in.
        EXPECT_EQ(h.SUR_P_WhatID, blocker);
        EXPECT_EQ(usable(h.SUR_P_Butt_AskMoveArmy), blocker != kHuman) << blocker;
        EXPECT_TRUE(usable(h.SUR_P_Butt_Negotiations)) << "the moving army is the player's own";
        EXPECT_TRUE(usable(h.SUR_P_Butt_Cancel));
        // For kHuman the asking button has just been shown unusable, so there is no answer to
        // follow; the rest runs for kNeutral only.
        if (blocker == kHuman) continue;
        h.SUR_P_TabOn_AskMoveArmy();
        EXPECT_TRUE(on(h.SUR_P_Butt_Accept));
        EXPECT_FALSE(on(h.SUR_P_Butt_AskMoveArmy) || on(h.SUR_P_Butt_Cancel));
        // kNeutral's army has a free region of its own next to it to go to, kNeutralInland.
        EXPECT_EQ(h.SUR_P_Main_Txt->text, text(h, &LanguageScr::DIO_P_Result_Accepted_S));
        // The blocking army leaves as soon as the question is answered, before Accept is pressed.
        // Accept only closes the dialog and brings move mode back.
        EXPECT_EQ(m.w.reg(kMainPort).Reg_HasArmy, "NO");
        EXPECT_EQ(m.w.reg(kNeutralInland).Reg_HasArmy, "YES");
        EXPECT_INVARIANTS(h);
        h.SUR_P_TabOn_Accept();
        EXPECT_FALSE(on(h.SUR_P_Main));
        EXPECT_TRUE(h.ArmyMoving) << "move mode again for the moving army";
        EXPECT_EQ(h.WhatWasSelected_ID, kMainCoast);
        // The same mark read "Talk" before the question; with the port now empty it has to be
        // worked out afresh.
        EXPECT_EQ(mark(h, m.w.region(kMainPort).Reg_Moving_Point), "Move");
    }
}

TEST(MoveQuestions, PassageAskedOfAComputerOwnerShowsItsAnswerAndAcceptMovesOn) {
    MoveWorld m;
    GamePlayScr& h = m.h;
    m.w.arcade(4);  // the computer accepts every offer of a player's turn
    m.w.army(kMainInland, kMain);
    m.start("Army", kMainInland);
    m.tap_region(kNeutralInland);
    ASSERT_EQ(h.SUR_P_WhatIssue, "ReferToRegion");
    EXPECT_TRUE(on(h.SUR_P_Butt_AskArmyPass) && on(h.SUR_P_Butt_Cancel));
    h.SUR_P_TabOn_AskArmyPass();
    EXPECT_EQ(h.SUR_P_Main_Txt->text, text(h, &LanguageScr::DIO_P_Result_Accepted_S));
    EXPECT_TRUE(on(h.SUR_P_Butt_Accept));
    EXPECT_FALSE(on(h.SUR_P_Butt_AskArmyPass) || on(h.SUR_P_Butt_Cancel));
    // The right is stored with the country that grants it, indexed by the country that receives
    // it, and is already there before Accept.
    EXPECT_EQ(m.w.country(kNeutral).Octrs_Pass[kMain], "YES");
    EXPECT_INVARIANTS(h);
    // Background taps leave the answer up: neither Cancel nor No shows.
    h.UI_TabOn_BGPanel();
    EXPECT_TRUE(on(h.SUR_P_Main));
    h.SUR_P_TabOn_Accept();
    ASSERT_TRUE(h.ArmyMoving);
    EXPECT_EQ(mark(h, m.w.region(kNeutralInland).Reg_Moving_Point), "Move");
    // The same tap that opened the question at the start now carries the army in.
    m.tap_region(kNeutralInland);
    EXPECT_EQ(m.w.reg(kNeutralInland).Reg_HasArmy, "YES");
    EXPECT_INVARIANTS(h);
}

TEST(MoveQuestions, PassageAskedOfAPlayerArrivesInItsInboxCleanAndWithoutAMovingUnitNothingIsSent) {
    MoveWorld m;
    GamePlayScr& h = m.h;
    // An earlier bundle left amounts and region marks on the human's pending bundle.
    CountryScr& human = m.w.country_scr(kHuman);
    // 700 stands out from the 0 expected in the inbox, so an amount carried over from the old
    // bundle would show in the checks below.
    std::fill(human.Offers_Ints.begin(), human.Offers_Ints.end(), 700);
    human.Offers_A_Regions_Str.fill("YES");
    human.Offers_P_Regions_Str.fill("YES");
    m.w.give(kAllyCoast, kMain);
    m.w.army(kAllyCoast, kMain);
    m.start("Army", kAllyCoast);
    m.tap_region(kHumanPort);
    ASSERT_EQ(h.SUR_P_WhatIssue, "ReferToRegion");
    ASSERT_EQ(h.SUR_P_WhatID, kHuman);
    h.SUR_P_TabOn_AskArmyPass();
    // A player gets the request to answer later, so the text is the sent one, where a computer's
    // answer shows at once.
    EXPECT_EQ(h.SUR_P_Main_Txt->text, text(h, &LanguageScr::DIO_P_Result_Sent_S));
    const DataClass_Ctr& inbox = m.w.country(kHuman);
    // The request takes slot 0 of the inbox: its first issue is the passage, with the asking
    // country beside it, and its second stays "Null".
    ASSERT_EQ(inbox.Eve_Issue_1[0], "pass");
    EXPECT_EQ(inbox.Eve_A_Ctr[0], kMain);
    EXPECT_EQ(inbox.Eve_Issue_1_Int[0], 0);
    EXPECT_EQ(inbox.Eve_Issue_2[0], "Null");
    EXPECT_EQ(inbox.Eve_Issue_2_Int[0], 0) << "no amount of the earlier bundle";
    for (const auto* marks : {inbox.Eve_A_Regions[0].get(), inbox.Eve_P_Regions[0].get()}) {
        // A slot may have no region marks at all, which is as good as marks without a "YES".
        if (!marks) continue;
        for (std::size_t r = 0; r < marks->_Region.size(); ++r) EXPECT_NE(marks->_Region[r], "YES") << r;
    }
    EXPECT_INVARIANTS(h);

    // The dialog asked again with no unit behind the move: nothing is sent.
    h.WhatWasSelectedLast_Previous = "Null";
    // Taken after the first request, so the entry already in the inbox does not count as a change.
    const DataClass_Game before = m.w.snapshot();
    h.SUR_P_TabOn_AskArmyPass();
    EXPECT_EQ(m.w.changes_since(before), "");
}

TEST(MoveQuestions, CancelPutsTheSelectionBackOnTheMovingArmy) {
    MoveWorld m;
    GamePlayScr& h = m.h;
    m.w.army(kMainInland, kMain);
    m.start("Army", kMainInland);
    m.tap_region(kNeutralInland);
    ASSERT_TRUE(on(h.SUR_P_Main));
    // The tap moved the selection to the region asked about, which is what Cancel has to undo.
    EXPECT_EQ(h.WhatWasSelected_ID, kNeutralInland);
    h.UI_TabOn_BGPanel();  // a tap beside the dialog is its Cancel
    EXPECT_FALSE(on(h.SUR_P_Main));
    EXPECT_TRUE(on(h.Panel_Main_UI));
    EXPECT_EQ(h.WhatWasSelected_ID, kMainInland);
    EXPECT_EQ(h.WhatWasSelectedLast, "Army");
    EXPECT_TRUE(h.ArmyMoving);
    // Move mode must still work from kMainInland, so a tap on another region completes the move
    // without pressing the move button again.
    m.tap_region(kMainCoast);
    EXPECT_EQ(m.w.reg(kMainCoast).Reg_HasArmy, "YES") << "another target taken";
}

TEST(MoveQuestions, NegotiationsOpenTheOfferPanelForTheCountryAskedUnlessTheUnitIsAnothers) {
    // The two passes differ only in who owns the moving army; the region tapped and the country
    // asked stay the same.
    for (const bool own : {true, false}) {
        MoveWorld m;
        GamePlayScr& h = m.h;
        // Arcade switch 2 lets the player move kNeutral's army too.
        m.w.arcade(2);
        m.w.army(kMainInland, own ? kMain : kNeutral);
        m.start("Army", kMainInland);
        m.tap_region(kEnemyAllyPort);
        ASSERT_EQ(h.SUR_P_WhatIssue, "ReferToRegion");
        ASSERT_EQ(h.SUR_P_WhatID, kEnemyAlly);
        EXPECT_EQ(usable(h.SUR_P_Butt_Negotiations), own);
        // With kNeutral's army the button is not usable, so that pass ends here.
        if (!own) continue;
        h.SUR_P_TabOn_Negotiations();
        EXPECT_FALSE(on(h.SUR_P_Main));
        EXPECT_TRUE(on(h.Panels_Shadow_BG)) << "the dimmed background stays for the offer panel";
        // The country asked is handed on to diplomacy as its selected country, so the offer is
        // addressed to kEnemyAlly.
        EXPECT_EQ(h.SelectedCountry_diplomacy, kEnemyAlly);
        EXPECT_TRUE(on(h.WAI_P_Main)) << "the launcher's wait panel";
    }
}
