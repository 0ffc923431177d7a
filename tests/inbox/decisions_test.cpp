// Inbox decisions through the real engine on the small world, with a second human player (kAlly), and
// the bulk answers on the fixed-step clock.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "inbox_fixture.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "ui_driver.h"

using namespace fixture;
using namespace inboxtest;

namespace {

// Makes kAlly a human player and adds its regions to the game's total for players, so that the
// flag and the total agree. Call it once per world, since a second call would add the same regions
// again.
void second_human(World& w) {
    w.country(kAlly).Ctr_IsPlayer = tabula::kYES;
    w.hub().MyData->Game_AllPlayersRegions += w.country(kAlly).Ctr_Regions_Amt;
}

// The row of slot s tapped as the player would: its outline on, then the handler.
void tap_row(GamePlayScr& h, std::size_t s) {
    // The handler takes no slot number, so the lit outline is what tells it which row was tapped.
    // With slot 3 lit, EVL_WhatEveSelected becomes 3.
    h.EVL_P_Outlines[s]->enabled = true;
    h.EVL_P_TabOn_EveGob();
}

// A bundle sent from the offer panel by the current player to `to`.
void send(World& w, int to, const Items& items) {
    // The sender is whoever holds the turn, so a test must call human_turn for that country first.
    // The partner is set before the panel opens.
    GamePlayScr& h = w.hub();
    h.SelectedCountry_diplomacy = to;
    h.DIO_P_DoOpen();
    // Items go straight into the panel's two parallel arrays, the kind in one and its amount at
    // the same index of the other, without the kind buttons. The refresh then runs before Send, as
    // the panel's state has been changed from outside.
    for (std::size_t i = 0; i < items.size(); ++i) {
        h.DIO_P_ChosenOffers_Str[i] = items[i].first;
        h.DIO_P_ChosenOffers_Ints[i] = items[i].second;
    }
    h.DIO_P_Do_Refresh_Main_Three_Butts();
    h.DIO_P_TabOn_Offer_Send();
}

// Both countries start with 5000 gold, so the demand for 700 must leave 4300 and 5700. Slot 3 is
// used while the slots before it are empty, which shows that a row keeps the number of its slot.
TEST(InboxDecisions, AcceptingAGoldDemandMovesTheGold) {
    World w;
    GamePlayScr& h = w.hub();
    put(w, kHuman, 3, Message{kMain, "offers", {{"goldAsk", 700}}});
    // A message put into the record is not yet on the bar. This rebuild turns filled slots into
    // rows and counts them, so it has to come before the tap.
    h.EVL_P_Do_SetPlayerEvents(kHuman);
    ASSERT_EQ(h.EVL_Events_Amount, 1);
    tap_row(h, 3);
    h.M_UI_WRM_Text->text = "a warning";  // the opening closed the region panel, which empties it
    EXPECT_EQ(h.EVL_WhatEveSelected, 3);
    ASSERT_TRUE(shown(h.DVE_P_Main));
    ASSERT_TRUE(accept_on(h));
    h.DVE_P_TabOn_Accept();
    EXPECT_INVARIANTS(h);
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 4300);
    EXPECT_EQ(w.country(kMain).Ctr_Gold, 5700);
    // "Null" marks an empty slot. The record, the row and the counter are checked one by one
    // because the decision has to update all three.
    EXPECT_EQ(w.country(kHuman).Eve_Issue_1[3], "Null");
    EXPECT_FALSE(h.EVL_P_GOB[3]->active());
    EXPECT_EQ(h.EVL_Events_Amount, 0);
    EXPECT_FALSE(h.EVL_P_ButtonsTitle->active());
    EXPECT_FALSE(shown(h.DVE_P_Main));
    EXPECT_TRUE(shown(h.Panel_Main_UI));
    EXPECT_EQ(h.M_UI_WRM_Text->text, "") << "Accept refreshes the HUD, which empties the warning line";
}

// Follows a gift between two humans through both turns: 5000 falls to 4700 on sending, and the
// rejection brings it back to 5000. The trade item in the same bundle must not take effect either,
// as a bundle is refused whole.
TEST(InboxDecisions, RejectingAHumansGiftReturnsItAndAnswers) {
    World w;
    GamePlayScr& h = w.hub();
    second_human(w);
    w.human_turn(kAlly);
    send(w, kHuman, {{"goldSend", 300}, {"trade", 0}});
    EXPECT_EQ(w.country(kAlly).Ctr_Gold, 4700) << "held back until the answer";
    ASSERT_EQ(w.country(kHuman).Eve_Issue_1[0], "goldSend");

    w.human_turn(kHuman);
    h.EVL_P_Do_SetPlayerEvents(kHuman);
    tap_row(h, 0);
    // A text planted here shows whether the handler refreshes the HUD: it survives Reject, while
    // the same text is emptied by Accept in the test above.
    h.M_UI_WRM_Text->text = "a warning";
    ASSERT_TRUE(shown(h.DVE_P_Butt_Reject));
    h.DVE_P_TabOn_Reject();
    EXPECT_INVARIANTS(h);
    EXPECT_EQ(w.country(kAlly).Ctr_Gold, 5000);
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 5000);
    EXPECT_NE(w.country(kHuman).Octrs_Trade[kAlly], tabula::kYES);
    EXPECT_EQ(w.country(kHuman).Eve_Issue_1[0], "Null");
    EXPECT_EQ(h.M_UI_WRM_Text->text, "a warning") << "Reject leaves the HUD as it is";
    EXPECT_FALSE(shown(h.DVE_P_Main));

    // The sender's answer: the bundle it sent, the receiver as the active party.
    const DataClass_Ctr& a = w.country(kAlly);
    // The answer takes the first slot of the sender's inbox and repeats the bundle with its
    // amounts. The parties are turned round, so kHuman, who decided, is now the active one and
    // kAlly the passive one.
    ASSERT_EQ(a.Eve_Issue_1[0], "goldSend");
    EXPECT_EQ(a.Eve_Offer_WhatStatus[0], "rejected");
    EXPECT_EQ(a.Eve_Issue_1_Int[0], 300);
    EXPECT_EQ(a.Eve_Issue_2[0], "trade");
    EXPECT_EQ(a.Eve_A_Ctr[0], kHuman);
    EXPECT_EQ(a.Eve_P_Ctr[0], kAlly);
    w.human_turn(kAlly);
    h.EVL_P_Do_SetPlayerEvents(kAlly);
    EXPECT_EQ(h.EVL_Events_Amount, 1);
    EXPECT_EQ(h.EVL_P_EVE_Ico[0]->sprite, h.G_Event_Rejected_ico);
    tap_row(h, 0);
    // An item with an amount is shown as its label followed by the number, here 300, while trade
    // shows its label alone.
    const auto& names = texts(h).DVE_P_AcceptedRejected_Names_Ss;
    EXPECT_EQ(h.DVE_P_AcceptReject_Txt[0]->text, names[14].str() + "300");
    EXPECT_EQ(h.DVE_P_AcceptReject_Txt[1]->text, names[7].str());
    EXPECT_TRUE(shown(h.DVE_P_AcceptReject_Title_Rejected));
}

// The refund must not depend on the answer being delivered. kAlly's gold goes from 4700 to 5000
// even though its inbox has no slot left for the message.
TEST(InboxDecisions, ASenderWithAFullInboxGetsNoAnswerButTheDecisionStands) {
    World w;
    GamePlayScr& h = w.hub();
    second_human(w);
    // Fills every one of the 64 slots with the status "offers". An answer that overwrote one of
    // them would change that status to "rejected", which the loop after the decision looks for.
    for (std::size_t s = 0; s < 64; ++s) put(w, kAlly, s, Message{kMain, "offers", {{"pact", 0}}});
    w.country(kAlly).Ctr_Gold = 4700;  // held back when the gift was sent
    put(w, kHuman, 0, Message{kAlly, "offers", {{"goldSend", 300}}});
    h.EVL_P_Do_SetPlayerEvents(kHuman);
    tap_row(h, 0);
    h.DVE_P_TabOn_Reject();
    EXPECT_EQ(w.country(kAlly).Ctr_Gold, 5000);
    for (std::size_t s = 0; s < 64; ++s) ASSERT_EQ(w.country(kAlly).Eve_Offer_WhatStatus[s], "offers") << s;
    EXPECT_EQ(w.country(kHuman).Eve_Issue_1[0], "Null");
}

// The answer is written from the other side, so region marks have to change sides together with
// the parties. The port, asked of the player in the offer, must be listed under the active party
// in the answer.
TEST(InboxDecisions, AnAnswerExchangesTheRegionMarks) {
    World w;
    GamePlayScr& h = w.hub();
    second_human(w);
    // kAlly asks for the player's port and gives its coast; the player accepts.
    Message m{kAlly, "offers", {{"regionAsk", 1}, {"goldSend", 1}}, false, 0, {}, {kHumanPort}};
    w.give(kNeutralInland, kHuman);
    put(w, kHuman, 0, m);
    h.EVL_P_Do_SetPlayerEvents(kHuman);
    tap_row(h, 0);
    ASSERT_TRUE(accept_on(h));
    h.DVE_P_TabOn_Accept();
    EXPECT_INVARIANTS(h);
    EXPECT_EQ(w.reg(kHumanPort).Reg_CurrentOwner, kAlly);
    const DataClass_Ctr& a = w.country(kAlly);
    ASSERT_EQ(a.Eve_Offer_WhatStatus[0], "accepted");
    EXPECT_EQ(a.Eve_A_Regions[0]->_Region[kHumanPort], tabula::kYES) << "what the sender asked for is what it gets";
    // Checking the passive side as well shows that the mark was moved and not copied to both
    // sides.
    EXPECT_NE(a.Eve_P_Regions[0]->_Region[kHumanPort], tabula::kYES);

    // In the sender's regions map the port counts under you-get.
    w.human_turn(kAlly);
    h.EVL_P_Do_SetPlayerEvents(kAlly);
    tap_row(h, 0);
    h.DVE_P_TabOn_ShowRegionsOnMap();
    // One region was asked for, so the port is painted in the selected ask colour and the you-get
    // line is its label followed by 1.
    EXPECT_EQ(h.DVE_P_MAP_MapRegions[kHumanPort]->color, h.Col_UI_Map_Region_Ask_Selected);
    EXPECT_EQ(h.DVE_P_MAP_Regions_you_get_Amount_Txt->text, texts(h).DVE_P_MAP_Regions_you_get_S.str() + "1");
}

TEST(InboxDecisions, PendingBundleBeyondSevenItemsIsEmptied) {
    World w;
    GamePlayScr& h = w.hub();
    CountryScr& me = w.country_scr(kHuman);
    // A wider pending bundle with a stale gift in its eighth entry, left by an earlier sender.
    me.Offers_Strs = tabula::StrArray(9);
    // The amounts are sized to match the nine kinds, since the two arrays are read by the same
    // index. Index 7 is the first entry past the seven a bundle can use.
    me.Offers_Ints.assign(9, 0);
    for (std::size_t k = 0; k < 9; ++k) me.Offers_Strs[k] = "Null";
    me.Offers_Strs[7] = "goldSend";
    me.Offers_Ints[7] = 900;
    put(w, kHuman, 0, Message{kMain, "offers", {{"foodSend", 10}}});
    h.EVL_P_Do_SetPlayerEvents(kHuman);
    tap_row(h, 0);
    h.DVE_P_TabOn_Accept();
    // Gold still at 5000 shows that the stale 900 was not paid out. Food goes from 1000 to 1010 by
    // the offer really accepted, and the eighth entry is back to "Null".
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 5000);
    EXPECT_EQ(w.country(kHuman).Ctr_Food, 1010);
    EXPECT_EQ(me.Offers_Strs[7], "Null");
}

TEST(InboxDecisions, ASenderWithoutRegionsOnlyEmptiesTheSlot) {
    World w;
    GamePlayScr& h = w.hub();
    put(w, kHuman, 1, Message{kMain, "offers", {{"goldAsk", 700}}});
    h.EVL_P_Do_SetPlayerEvents(kHuman);
    tap_row(h, 1);
    // kMain loses its last region while the dialog is open.
    w.country(kMain).Ctr_Regions_Amt = 0;
    // The snapshot is taken after the region count is set to 0, so the difference holds what
    // Accept did and not the test's own change. The emptied slot must appear in it, and neither
    // side's gold may move.
    const DataClass_Game before = w.snapshot();
    h.DVE_P_TabOn_Accept();
    const std::string changed = w.changes_since(before);
    EXPECT_NE(changed.find("Eve_Issue_1"), std::string::npos) << changed;
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 5000);
    EXPECT_EQ(w.country(kMain).Ctr_Gold, 5000);
    EXPECT_EQ(w.country(kHuman).Eve_Issue_1[1], "Null");
    EXPECT_FALSE(h.EVL_P_GOB[1]->active());
}

// --- The events bar -----------------------------------------------------------------------------

TEST(EventsBar, RebuildDropsDeadPartiesAndPaintsEachRow) {
    World w;
    GamePlayScr& h = w.hub();
    // Expected icons are read from the offer panel's kind buttons, so the bar is compared with the
    // sprites the panel itself shows.
    auto icon = [&](int k) { return h.DIO_P_OffersButts_Ico[static_cast<std::size_t>(k)]->sprite; };
    put(w, kHuman, 0, Message{kMain, "offers", {{"war", 0}}});
    put(w, kHuman, 1, Message{kMain, "offers", {{"goldAsk", 10}}});
    put(w, kHuman, 2, Message{kMain, "offers", {{"goldAsk", 10}, {"peace", 0}}, true});
    // The "Null" between the two items is a gap: the row must count 2 items, not 3, and must still
    // look past the gap to find the second.
    put(w, kHuman, 3, Message{kMain, "offers", {{"goldAsk", 10}, {"Null", 0}, {"peace", 0}}});
    put(w, kHuman, 4, Message{kMain, "terminated", {{"tradeBr", 0}, {"passBr", 0}}});
    put(w, kHuman, 5, Message{kMain, "accepted", {{"goldAsk", 10}}});
    put(w, kHuman, 6, Message{kMain, "rejected", {{"goldAsk", 10}, {"peace", 0}}});
    put(w, kHuman, 7, Message{kMain, "offers", {{"attitudePlus", 3}}});
    // For this event the number of the first item names a country, the overlord, whose flag
    // replaces that of the active party. The next slot names 999, outside the roster, to show that
    // such a number is not used as an index.
    put(w, kHuman, 8, Message{kHuman, "events", {{"youHaveBeenVassalized", kMain}, {"war", 0}}});
    put(w, kHuman, 9, Message{kHuman, "events", {{"youHaveBeenVassalized", 999}}});
    put(w, kHuman, 10, Message{kHuman, "events", {{"notEnoughGoldForMaintenanceOfArmy", kHuman}}});
    put(w, kHuman, 11, Message{kHuman, "events", {{"notEnoughFoodForMaintenanceOfRecruits", kHuman}}});
    put(w, kHuman, 12, Message{kDead, "offers", {{"goldSend", 10}}});
    put(w, kHuman, 13, Message{kMain, "offers", {{"tradeBr", 0}}});
    // The sender of this message is alive, so only the receiver, replaced below, can cause the row
    // to be dropped.
    Message to_dead = Message{kMain, "offers", {{"goldSend", 10}}};
    put(w, kHuman, 14, to_dead);
    w.country(kHuman).Eve_P_Ctr[14] = kDead;  // a receiver without regions
    h.EVL_P_Do_SetPlayerEvents(kHuman);

    // Slots 0 to 14 were filled, 15 messages, and the rebuild drops slots 12 and 14, which leaves
    // 13. The dropped ones are emptied in the record too, not just hidden.
    EXPECT_EQ(h.EVL_Events_Amount, 13);
    EXPECT_TRUE(h.EVL_P_ButtonsTitle->active());
    EXPECT_EQ(w.country(kHuman).Eve_Issue_1[12], "Null");
    EXPECT_EQ(w.country(kHuman).Eve_Issue_1[14], "Null");
    EXPECT_FALSE(h.EVL_P_GOB[12]->active());
    EXPECT_FALSE(h.EVL_P_GOB[15]->active());
    EXPECT_EQ(h.EVL_Offers_Amount[3], 2);
    EXPECT_EQ(h.EVL_Offers_Amount[8], 1) << "an event counts one item";

    // Single offers show the icon of their kind, and bundles a shared icon that is red for threats
    // and broken treaties and blue otherwise. Answers keep their own icon however many items they
    // hold: slot 5 has one and slot 6 has two.
    const struct Row {
        std::size_t slot;
        tabula::Sprite sprite;
        tabula::Color colour;
    } rows[] = {
        {0, icon(1), h.Col_EVL_ICO_Red},
        {1, icon(15), h.Col_EVL_ICO_Blue},
        {2, h.G_Event_ManyEvents_ico, h.Col_EVL_ICO_Red},   // a threat
        {3, h.G_Event_ManyEvents_ico, h.Col_EVL_ICO_Blue},
        {4, h.G_Event_ManyEvents_ico, h.Col_EVL_ICO_Red},   // broken treaties
        {5, h.G_Event_Accepted_ico, h.Col_EVL_ICO_Green},
        {6, h.G_Event_Rejected_ico, h.Col_EVL_ICO_Red},
        {7, h.G_Event_Hands_ico, h.Col_EVL_ICO_Green},
        {8, icon(5), h.Col_EVL_ICO_Blue},
        {10, icon(14), h.Col_EVL_ICO_Red},
        {11, icon(16), h.Col_EVL_ICO_Red},
        {13, icon(7), h.Col_EVL_ICO_Red},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(h.EVL_P_EVE_Ico[r.slot]->sprite, r.sprite) << r.slot;
        EXPECT_EQ(h.EVL_P_EVE_Ico[r.slot]->color, r.colour) << r.slot;
    }
    auto flag = [&](int c) { return h.Ctrs_Flags_and_Colors[static_cast<std::size_t>(c)]->sprite; };
    EXPECT_EQ(h.EVL_P_CA_Flag[0]->sprite, flag(kMain));
    EXPECT_EQ(h.EVL_P_CP_Flag[0]->sprite, flag(kHuman));
    EXPECT_EQ(h.EVL_P_CA_Flag[8]->sprite, flag(kMain)) << "the overlord the event names";
    EXPECT_EQ(h.EVL_P_CA_Flag[9]->sprite, flag(kHuman)) << "a country outside the roster leaves the flag";
    // Upkeep events concern one country, so the second flag's place shows what went unpaid, the
    // army or the recruits, instead of a flag.
    EXPECT_EQ(h.EVL_P_CP_Flag[10]->sprite, h.G_Event_Army_ico);
    EXPECT_EQ(h.EVL_P_CP_Flag[10]->color, h.Col_EVL_ICO_Golden);
    EXPECT_EQ(h.EVL_P_CP_Flag[11]->sprite, h.G_Event_Recruits_ico);
    EXPECT_EQ(h.EVL_P_CA_Flag[1]->color, tabula::Color::white());

    // An empty inbox hides the bulk buttons.
    for (std::size_t s = 0; s < 64; ++s) w.country(kHuman).Eve_Issue_1[s] = "Null";
    h.EVL_P_Do_SetPlayerEvents(kHuman);
    EXPECT_EQ(h.EVL_Events_Amount, 0);
    EXPECT_FALSE(h.EVL_P_ButtonsTitle->active());
    EXPECT_FALSE(h.EVL_P_GOB[0]->active());
}

// --- Bulk answers -------------------------------------------------------------------------------

struct Bulk {
    // The order of these members matters: h and player are initialised from w, and members are
    // built in the order they are declared.
    World w;
    GamePlayScr& h = w.hub();
    uitest::Player player{w.scene().scene, &w.scene().tasks(), 1.0 / 120, {1280, 720}};

    // The bulk button tapped, the question asked, Yes; the walk runs to its end.
    void run(const char* code) {
        // Fatal assertions in here leave this function but not the calling test, which goes on to
        // its own checks.
        h.EVL_P_Do_SetPlayerEvents(kHuman);
        h.EVL_P_TabOn_Buttons(code);
        ASSERT_TRUE(shown(h.SUR_P_Main)) << "the bulk buttons always ask";
        h.SUR_P_TabOn_Yes();
        player.frame();
        EXPECT_TRUE(shown(h.WAI_P_Main)) << "the walk runs behind the wait panel";
        // The walk runs over several frames, so the scene is stepped until the wait panel closes.
        // The limit makes a walk that never ends fail instead of hanging.
        ASSERT_TRUE(player.run_until([&] { return !shown(h.WAI_P_Main); }, 2.0));
        EXPECT_INVARIANTS(h);
    }
    // Counts the rows really shown, apart from EVL_Events_Amount, so that a test can catch the
    // counter and the bar drifting apart.
    int rows() const {
        int n = 0;
        for (const tabula::Node* r : h.EVL_P_GOB) n += r->active() ? 1 : 0;
        return n;
    }
};

// The slots 0, 4 and 9 leave gaps the walk has to pass. Paying 300 leaves the player 4700 and
// gives kMain 5300, while the demand for 99,000 cannot be met and its row goes without any
// payment.
TEST(BulkAnswers, AcceptAllTakesWhatCanBeAcceptedAndDeletesTheRest) {
    Bulk b;
    put(b.w, kHuman, 0, Message{kMain, "offers", {{"goldAsk", 300}}});
    put(b.w, kHuman, 4, Message{kNeutral, "offers", {{"alliance", 0}}});
    put(b.w, kHuman, 9, Message{kTrader, "offers", {{"goldAsk", 99'000}}});
    b.run("Accept_All");
    EXPECT_EQ(b.w.country(kHuman).Ctr_Gold, 4700);
    EXPECT_EQ(b.w.country(kMain).Ctr_Gold, 5300);
    EXPECT_EQ(b.w.country(kHuman).Octrs_Alliance[kNeutral], tabula::kYES);
    EXPECT_EQ(b.w.country(kTrader).Ctr_Gold, 5000) << "the demand beyond the gold is deleted, not accepted";
    for (std::size_t s : {0u, 4u, 9u}) EXPECT_EQ(b.w.country(kHuman).Eve_Issue_1[s], "Null") << s;
    EXPECT_EQ(b.rows(), 0);
    EXPECT_EQ(b.h.EVL_Events_Amount, 0);
    EXPECT_FALSE(b.h.EVL_P_ButtonsTitle->active());
    EXPECT_TRUE(shown(b.h.Panel_Main_UI));
}

// An event offers nothing to reject and is just deleted. The gift is a decision, so its 300 return
// to kAlly, 4700 to 5000, and kAlly gets an answer.
TEST(BulkAnswers, RejectAllRejectsDecisionsAndDeletesTheRest) {
    Bulk b;
    second_human(b.w);
    b.w.country(kAlly).Ctr_Gold = 4700;  // held back when the gift was sent
    put(b.w, kHuman, 0, Message{kHuman, "events", {{"notEnoughGoldForMaintenanceOfArmy", kHuman}}});
    put(b.w, kHuman, 1, Message{kAlly, "offers", {{"goldSend", 300}}});
    b.run("Reject_All");
    EXPECT_EQ(b.rows(), 0);
    EXPECT_EQ(b.h.EVL_Events_Amount, 0);
    EXPECT_EQ(b.w.country(kAlly).Ctr_Gold, 5000) << "rejected: the gift goes back";
    EXPECT_EQ(b.w.country(kAlly).Eve_Offer_WhatStatus[0], "rejected");
    EXPECT_EQ(b.w.country(kAlly).Eve_Issue_1[0], "goldSend");
    EXPECT_FALSE(b.h.EVL_P_ButtonsTitle->active());
}

// The player is already allied with kMain, so a second offer of alliance from it cannot be
// accepted and is cleaned away, as is the notice of a broken treaty. The offer from kNeutral is
// still open and stays.
TEST(BulkAnswers, CleanUnimportantKeepsWhatCanStillBeAccepted) {
    Bulk b;
    b.w.alliance(kHuman, kMain);
    put(b.w, kHuman, 0, Message{kNeutral, "offers", {{"alliance", 0}}});
    put(b.w, kHuman, 1, Message{kMain, "offers", {{"alliance", 0}}});
    put(b.w, kHuman, 2, Message{kMain, "terminated", {{"tradeBr", 0}}});
    b.run("Clean_Unimportant");
    EXPECT_EQ(b.w.country(kHuman).Eve_Issue_1[0], "alliance");
    EXPECT_TRUE(b.h.EVL_P_GOB[0]->active());
    EXPECT_EQ(b.w.country(kHuman).Eve_Issue_1[1], "Null");
    EXPECT_EQ(b.w.country(kHuman).Eve_Issue_1[2], "Null");
    EXPECT_EQ(b.rows(), 1);
    EXPECT_EQ(b.h.EVL_Events_Amount, 1);
    EXPECT_TRUE(b.h.EVL_P_ButtonsTitle->active());
    EXPECT_NE(b.w.country(kHuman).Octrs_Alliance[kNeutral], tabula::kYES) << "nothing is applied";
}

// A row that the list rebuild hides between its evaluation and its decision (its sender lost its last
// region meanwhile) is not counted off twice: the walk still reaches the rows after it.
TEST(BulkAnswers, ARowDroppedDuringTheWalkIsCountedOnce) {
    // The steps of Bulk::run are written out here because the test has to step in after Yes and
    // before the first decision, with no frame run in between.
    Bulk b;
    put(b.w, kHuman, 0, Message{kNeutral, "offers", {{"goldSend", 10}}});
    put(b.w, kHuman, 1, Message{kMain, "offers", {{"goldSend", 20}}});
    put(b.w, kHuman, 2, Message{kTrader, "offers", {{"goldSend", 40}}});
    b.h.EVL_P_Do_SetPlayerEvents(kHuman);
    b.h.EVL_P_TabOn_Buttons("Accept_All");
    b.h.SUR_P_TabOn_Yes();  // the first row evaluated, its decision 0.001 s away
    ASSERT_EQ(b.h.EVL_WhatEveSelected, 0);
    b.w.country(kNeutral).Ctr_Regions_Amt = 0;
    // Hides row 0 and lowers the count from 3 to 2 while the decision on that row is still
    // pending. Were the row counted off again, the count would reach 0 with one gift still
    // waiting.
    b.h.EVL_P_Do_SetPlayerEvents(kHuman);
    ASSERT_FALSE(b.h.EVL_P_GOB[0]->active());
    ASSERT_EQ(b.h.EVL_Events_Amount, 2);
    ASSERT_TRUE(b.player.run_until([&] { return !shown(b.h.WAI_P_Main); }, 2.0));
    // 5000 + 20 + 40 = 5060; the 10 from kNeutral, which has no regions left, is not added.
    EXPECT_EQ(b.w.country(kHuman).Ctr_Gold, 5060) << "both other gifts taken";
    EXPECT_EQ(b.rows(), 0);
    EXPECT_EQ(b.h.EVL_Events_Amount, 0);
}

// Uses the first and the last of the 64 slots, so a walk that stopped short of the end would leave
// a row behind.
TEST(BulkAnswers, CleanAllDeletesEveryRowAndNoOnlyCloses) {
    Bulk b;
    put(b.w, kHuman, 0, Message{kNeutral, "offers", {{"alliance", 0}}});
    put(b.w, kHuman, 63, Message{kMain, "offers", {{"goldSend", 10}}});
    // No: the question closes and the bar stays.
    b.h.EVL_P_Do_SetPlayerEvents(kHuman);
    b.h.EVL_P_TabOn_Buttons("Clean_All");
    b.h.SUR_P_TabOn_No();
    EXPECT_TRUE(shown(b.h.Panel_Main_UI));
    EXPECT_FALSE(shown(b.h.Panel_Corner));
    EXPECT_EQ(b.rows(), 2);
    // Another code does nothing but close the region panel.
    b.h.EVL_P_TabOn_Buttons("Something");
    // An unknown code must not raise the question, so there is no Yes that could start a walk.
    EXPECT_FALSE(shown(b.h.SUR_P_Main));
    b.run("Clean_All");
    EXPECT_EQ(b.rows(), 0);
    // Cleaning deletes without deciding: the gift of 10 is neither taken nor answered with a
    // payment, and the alliance is not made.
    EXPECT_EQ(b.w.country(kMain).Ctr_Gold, 5000);
    EXPECT_EQ(b.w.country(kHuman).Ctr_Gold, 5000);
    EXPECT_NE(b.w.country(kHuman).Octrs_Alliance[kNeutral], tabula::kYES);
}

}  // namespace
