// A bundle arriving at its receiver on the hand-made world (fixtures/world.h): a computer country's
// judgement of every item, a human player's inbox storing the bundle (and its answer later), the
// bundle made fit before anything reads it, and the result the sender sees. kHuman is the player whose
// turn it is, the turn report hidden. The invariant checker runs after every received bundle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "diplomacy/bundles.h"
#include "diplomacy/country_scr.h"
#include "diplomacy/relations.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "texts/language_scr.h"
#include "ui/map_hud/reg_scr.h"

using namespace fixture;
using bundles::fill;
using bundles::holds;
using bundles::Items;
using relations::Changed;
using relations::Status;
using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

namespace {


// The sender's call after it filled the bundle.
CountryScr& send(World& w, int sender, int receiver, const Items& items, const char* threat = "NO",
                 const std::vector<int>& given = {}) {
    CountryScr& c = fill(w, receiver, items, given);
    c.DipOffers_Receive(sender, threat);
    return c;
}

// Every inbox slot of the country taken by an event.
void fill_inbox(World& w, int country, std::size_t slots) {
    DataClass_Ctr& r = w.country(country);
    for (std::size_t j = 0; j < slots; ++j) {
        r.Eve_Issue_1[j] = event_key::kYourOwnerLostRegions;
        r.Eve_Offer_WhatStatus[j] = eve_status::kEvents;
    }
}

// The inbox dialog's answer to an "offers" slot: the stored items, integers and marks back into the
// player's pending bundle, the context for the slot's sender, the effect with the decision.
void answer_slot(World& w, int player, std::size_t j, const char* decision) {
    CountryScr& c = w.country_scr(player);
    DataClass_Ctr& r = *c.MyData;
    const tabula::StrArray* items[] = {&r.Eve_Issue_1, &r.Eve_Issue_2, &r.Eve_Issue_3, &r.Eve_Issue_4,
                                       &r.Eve_Issue_5, &r.Eve_Issue_6, &r.Eve_Issue_7};
    const std::vector<int>* ints[] = {&r.Eve_Issue_1_Int, &r.Eve_Issue_2_Int, &r.Eve_Issue_3_Int, &r.Eve_Issue_4_Int,
                                      &r.Eve_Issue_5_Int, &r.Eve_Issue_6_Int, &r.Eve_Issue_7_Int};
    c.Offers_Do_Clear();
    for (std::size_t i = 0; i < 7; ++i) {
        c.Offers_Strs[i] = (*items[i])[j];
        c.Offers_Ints[i] = (*ints[i])[j];
    }
    for (std::size_t k = 0; k < c.Offers_A_Regions_Str.size(); ++k) {
        c.Offers_A_Regions_Str[k] = r.Eve_A_Regions[j]->_Region[k];
        c.Offers_P_Regions_Str[k] = r.Eve_P_Regions[j]->_Region[k];
    }
    const int sender = r.Eve_A_Ctr[j];
    c.Dip_C_Do_Check(sender);
    c.DipOffers_Receive_Effect(sender, r.Eve_Offer_IsThreat[j], decision);
    r.Eve_Issue_1[j] = kNull;
}

const LanguageScr& texts(World& w) { return *w.hub()._LanguageScr; }

TEST(ComputerReceiver, JudgesEveryItemAndAppliesTheBundleWhole) {
    // kHuman sends to a computer country holding 5,000 gold, 1,000 food, 2,000 recruits unless a row
    // says otherwise. Counters towards kHuman start at 5 (war 0), attitudes at 0; rows that need the
    // rules to refuse set the counter of the kind to 0.
    using Setup = std::function<void(World&)>;
    const Setup none = [](World&) {};
    struct Row {
        const char* name;
        int receiver;
        Items items;
        Setup setup;
        bool rejected;
        int reason;
        std::function<void(World&)> check;
    };
    auto no_alliance_counter = [](World& w) { w.country(kNeutral).Octrs_Alliance_Changed[kHuman] = 0; };
    auto no_trade_counter = [](World& w) { w.country(kNeutral).Octrs_Trade_Changed[kHuman] = 0; };
    auto arcade = [](World& w) { w.arcade(4); };
    const std::vector<Row> rows = {
        {"peace with a demand beyond the gold", kEnemy, {{"peace", 0}, {"goldAsk", 500}},
         [](World& w) { w.country(kEnemy).Ctr_Gold = 400; }, true, 31,
         [](World& w) {
             EXPECT_TRUE(holds(w, Status::War, kEnemy, kHuman));
             EXPECT_EQ(w.country(kEnemy).Ctr_Gold, 400);
         }},
        {"a demand of the whole stock, under arcade switch 4", kNeutral, {{"goldAsk", 400}},
         [](World& w) {
             w.country(kNeutral).Ctr_Gold = 400;
             w.arcade(4);
         },
         false, 0,
         [](World& w) {
             EXPECT_EQ(w.country(kNeutral).Ctr_Gold, 0);
             EXPECT_EQ(w.country(kHuman).Ctr_Gold, 5400);
         }},
        {"alliance by the rules", kNeutral, {{"alliance", 0}}, no_alliance_counter, true, 0,
         [](World& w) { EXPECT_FALSE(holds(w, Status::Alliance, kNeutral, kHuman)); }},
        {"alliance under arcade switch 4 in a player's turn", kNeutral, {{"alliance", 0}},
         [&](World& w) {
             no_alliance_counter(w);
             arcade(w);
         },
         false, 0, [](World& w) { EXPECT_TRUE(holds(w, Status::Alliance, kNeutral, kHuman)); }},
        {"arcade switch 4 in a computer's turn goes to the rules", kNeutral, {{"alliance", 0}},
         [&](World& w) {
             no_alliance_counter(w);
             arcade(w);
             w.computer_turn(kMain);
         },
         true, 0, [](World&) {}},
        {"arcade switch 4 still refuses food beyond the stock", kNeutral, {{"alliance", 0}, {"foodAsk", 1001}}, arcade,
         true, 32, [](World& w) { EXPECT_FALSE(holds(w, Status::Alliance, kNeutral, kHuman)); }},
        {"the last refusal for stock gives the reason", kNeutral,
         {{"goldAsk", 5001}, {"foodAsk", 1001}, {"recruitsAsk", 2001}}, none, true, 33, [](World&) {}},
        {"a refusal by the rules keeps the reason of a refusal for stock", kNeutral,
         {{"recruitsAsk", 2001}, {"alliance", 0}}, no_alliance_counter, true, 33, [](World&) {}},
        {"peace in the tutorial", kEnemy, {{"peace", 0}}, [](World& w) { w.hub().Tutorial_IsOn = true; }, false, 0,
         [](World& w) { EXPECT_FALSE(holds(w, Status::War, kEnemy, kHuman)); }},
        {"peace by the rules at a war counter of 0", kEnemy, {{"peace", 0}}, none, true, 0,
         [](World& w) { EXPECT_TRUE(holds(w, Status::War, kEnemy, kHuman)); }},
        {"trade in the tutorial", kNeutral, {{"trade", 0}},
         [&](World& w) {
             no_trade_counter(w);
             w.hub().Tutorial_IsOn = true;
         },
         false, 0, [](World& w) { EXPECT_TRUE(holds(w, Status::Trade, kNeutral, kHuman)); }},
        {"trade by the rules", kNeutral, {{"trade", 0}}, no_trade_counter, true, 0, [](World&) {}},
        {"alliance in the tutorial goes to the rules", kNeutral, {{"alliance", 0}},
         [&](World& w) {
             no_alliance_counter(w);
             w.hub().Tutorial_IsOn = true;
         },
         true, 0, [](World&) {}},
        {"gifts and breaks need no consent", kNeutral,
         {{"goldSend", 300}, {"technologySend", 110}, {"tradeBr", 0}, {"vassalageBr", 0}}, none, false, 0,
         [](World& w) {
             EXPECT_EQ(w.country(kNeutral).Ctr_Gold, 5300);
             EXPECT_EQ(w.country(kNeutral).Ctr_Tech_Army_Line_1[0], kYES);
         }},
        {"a kind of no meaning is not judged", kNeutral, {{"bogus", 0}, {"goldSend", 10}}, none, false, 0,
         [](World& w) { EXPECT_EQ(w.country(kNeutral).Ctr_Gold, 5010); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        World w;
        row.setup(w);
        CountryScr& c = send(w, kHuman, row.receiver, row.items);
        EXPECT_EQ(c.Offers_Rejected, row.rejected);
        EXPECT_EQ(c.Offers_Rejected_Reason, row.reason);
        row.check(w);
        EXPECT_INVARIANTS(w.hub());
    }
}

TEST(ComputerReceiver, ARefusedGiftReturnsWhatThePanelTookFromTheSender) {
    // The offer panel takes 300 from kHuman after the call; the refusal gave them back.
    World w;
    w.country(kNeutral).Octrs_Alliance_Changed[kHuman] = 0;
    send(w, kHuman, kNeutral, {{"alliance", 0}, {"goldSend", 300}});
    w.country(kHuman).Ctr_Gold -= 300;
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 5000);
    EXPECT_EQ(w.country(kNeutral).Ctr_Gold, 5000);
    EXPECT_INVARIANTS(w.hub());
}

TEST(HumanReceiver, KeepsTheBundleInItsFirstFreeSlot) {
    // Slots 0 to 2 hold events; kMain's threat with reason 17 lands in slot 3 as it came, and nothing
    // of it takes effect yet.
    World w;
    fill_inbox(w, kHuman, 3);
    CountryScr& c = fill(w, kHuman, {{"alliance", 0}, {"goldSend", 300}, {"regionSend", 0}, {"regionAsk", 0}},
                         {kMainCoast}, {kHumanPort}, 17);
    c.DipOffers_Receive(kMain, kYES);
    const DataClass_Ctr& r = w.country(kHuman);
    EXPECT_EQ(r.Eve_Offer_WhatStatus[3], eve_status::kOffers);
    EXPECT_EQ(r.Eve_Offer_IsThreat[3], kYES);
    EXPECT_EQ(r.Eve_Offer_Reason_ID[3], 17);
    EXPECT_EQ(r.Eve_A_Ctr[3], kMain);
    EXPECT_EQ(r.Eve_P_Ctr[3], kHuman);
    EXPECT_EQ(r.Eve_Issue_1[3], "alliance");
    EXPECT_EQ(r.Eve_Issue_2[3], "goldSend");
    EXPECT_EQ(r.Eve_Issue_2_Int[3], 300);
    EXPECT_EQ(r.Eve_Issue_3[3], "regionSend");
    EXPECT_EQ(r.Eve_Issue_3_Int[3], 1);  // the count of its marks
    EXPECT_EQ(r.Eve_Issue_4_Int[3], 1);
    EXPECT_EQ(r.Eve_Issue_5[3], kNull);
    EXPECT_EQ(r.Eve_A_Regions[3]->_Region[kMainCoast], kYES);
    EXPECT_EQ(r.Eve_A_Regions[3]->_Region[kMainPort], kNO);
    EXPECT_EQ(r.Eve_P_Regions[3]->_Region[kHumanPort], kYES);
    EXPECT_EQ(r.Eve_Issue_1[4], kNull);
    EXPECT_FALSE(holds(w, Status::Alliance, kMain, kHuman));
    EXPECT_EQ(r.Ctr_Gold, 5000);
    EXPECT_EQ(w.reg(kMainCoast).Reg_CurrentOwner, kMain);
    EXPECT_FALSE(c.Offers_Rejected);
    EXPECT_INVARIANTS(w.hub());

    // The player accepts it later: the alliance forms, the gold arrives, the regions change hands.
    answer_slot(w, kHuman, 3, "accepted");
    EXPECT_TRUE(holds(w, Status::Alliance, kMain, kHuman));
    EXPECT_EQ(r.Ctr_Gold, 5300);
    EXPECT_EQ(w.reg(kMainCoast).Reg_CurrentOwner, kHuman);
    EXPECT_EQ(w.reg(kHumanPort).Reg_CurrentOwner, kMain);
    EXPECT_EQ(r.Octrs_Alliance_Changed[kMain], 0);
    EXPECT_INVARIANTS(w.hub());
}

TEST(HumanReceiver, KeepsSevenItems) {
    // A scene whose bundles carry eight items: the eighth is not kept.
    World w;
    CountryScr& c = w.country_scr(kHuman);
    c.Offers_Strs.resize(8);
    c.Offers_Ints.resize(8);
    send(w, kMain, kHuman,
         {{"alliance", 0}, {"trade", 0}, {"pact", 0}, {"pass", 0}, {"goldSend", 1}, {"foodSend", 2}, {"recruitsSend", 3},
          {"technologySend", 110}});
    const DataClass_Ctr& r = w.country(kHuman);
    EXPECT_EQ(r.Eve_Issue_7[0], "recruitsSend");
    EXPECT_EQ(r.Eve_Issue_7_Int[0], 3);
    for (const tabula::StrArray* items : {&r.Eve_Issue_1, &r.Eve_Issue_2, &r.Eve_Issue_3, &r.Eve_Issue_4, &r.Eve_Issue_5,
                                          &r.Eve_Issue_6, &r.Eve_Issue_7})
        EXPECT_NE((*items)[0], "technologySend");
    EXPECT_INVARIANTS(w.hub());
}

TEST(HumanReceiver, ABreakingKindInSlotZeroIsANoticeInForceAtOnce) {
    struct Row {
        const char* name;
        Items items;
        std::size_t inbox_taken;
        bool war;
        const char* status;  // of slot 0; null when nothing is kept
    };
    const std::vector<Row> rows = {
        {"war in slot 0", {{"war", 0}}, 0, true, "terminated"},
        {"war in slot 1", {{"Null", 0}, {"war", 0}}, 0, false, "offers"},
        {"war to a full inbox", {{"war", 0}}, 64, true, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        World w;
        fill_inbox(w, kHuman, row.inbox_taken);
        send(w, kNeutral, kHuman, row.items);
        EXPECT_EQ(holds(w, Status::War, kNeutral, kHuman), row.war);
        const DataClass_Ctr& r = w.country(kHuman);
        if (row.status) {
            EXPECT_EQ(r.Eve_Offer_WhatStatus[0], row.status);
            EXPECT_EQ(r.Eve_A_Ctr[0], kNeutral);
        } else {
            for (std::size_t j = 0; j < 64; ++j) EXPECT_EQ(r.Eve_Issue_1[j], event_key::kYourOwnerLostRegions) << j;
        }
        EXPECT_INVARIANTS(w.hub());
    }
}

TEST(HumanReceiver, AFullInboxTurnsAnOfferDownWithoutDecidingAndReturnsItsGifts) {
    World w;
    fill_inbox(w, kHuman, 64);
    w.corner_panel(false);
    CountryScr& c = send(w, kMain, kHuman, {{"alliance", 0}, {"goldSend", 300}, {"recruitsSend", 20}});
    EXPECT_TRUE(c.Offers_Rejected);
    EXPECT_EQ(w.country(kMain).Ctr_Gold, 5300);  // for the panel to take again
    EXPECT_EQ(w.country(kMain).Ctr_Recruits, 2020);
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 5000);
    EXPECT_FALSE(holds(w, Status::Alliance, kMain, kHuman));
    EXPECT_EQ(w.country(kMain).Octrs_Alliance_Changed[kHuman], 5);
    EXPECT_EQ(w.country(kHuman).Octrs_Alliance_Changed[kMain], 5);
    EXPECT_EQ(w.country(kMain).Octrs_I_Send_Gold_Changed[kHuman], 5);
    for (std::size_t j = 0; j < 64; ++j) EXPECT_EQ(w.country(kHuman).Eve_Issue_1[j], event_key::kYourOwnerLostRegions) << j;
    EXPECT_INVARIANTS(w.hub());
}

TEST(Receiving, ABundleToOneselfChangesNothing) {
    // After the panel takes back the 300 it returned, the game is as it was (the neighbour marks that
    // every arrival refreshes aside).
    World w;
    w.hub().Ctrs_Do_Refresh_Neighbors();
    const DataClass_Game before = w.snapshot();
    CountryScr& c = send(w, kHuman, kHuman, {{"goldSend", 300}, {"war", 0}, {"technologySend", 132}, {"alliance", 0}});
    w.country(kHuman).Ctr_Gold -= 300;
    EXPECT_TRUE(c.Offers_Rejected);
    EXPECT_EQ(w.changes_since(before), "");
    EXPECT_EQ(w.hub().DIO_P_ChosenOffers_Result_Txt->text, texts(w).DIO_P_Result_Rejected_S.view());
}

TEST(Receiving, TheBundleIsMadeFitBeforeAnythingReadsIt) {
    // kTrader's bundle at kMain, one row per bundle of seven slots at most; "Null" marks an emptied
    // slot. Region marks: kMainCoast and kMainPort given, none asked.
    struct Row {
        const char* name;
        Items items;
        Items fit;
    };
    const std::vector<Row> rows = {
        {"resources: the first of a kind, amounts above 0",
         {{"goldSend", 300}, {"goldSend", 500}, {"foodAsk", 0}, {"recruitsSend", -5}, {"goldAsk", 50}, {"goldAsk", 60},
          {"foodAsk", 7}},
         {{"goldSend", 300}, {"Null", 500}, {"Null", 0}, {"Null", -5}, {"goldAsk", 50}, {"Null", 60}, {"foodAsk", 7}}},
        {"join wars: a living country that is neither party",
         {{"i_JoinWar", kDead}, {"i_JoinWar", kTrader}, {"you_JoinWar", kMain}, {"you_JoinWar", 99}, {"you_JoinWar", -1},
          {"i_JoinWar", kEnemyAlly}, {"you_JoinWar", kEnemyAlly}},
         {{"Null", kDead}, {"Null", kTrader}, {"Null", kMain}, {"Null", 99}, {"Null", -1}, {"i_JoinWar", kEnemyAlly},
          {"you_JoinWar", kEnemyAlly}}},
        {"technologies: codes of the lines, any number of them",
         {{"technologySend", 118}, {"technologyAsk", 300}, {"technologySend", 140}, {"technologySend", 132},
          {"technologySend", 132}, {"technologyAsk", 241}, {"technologyAsk", 250}},
         {{"Null", 118}, {"Null", 300}, {"Null", 140}, {"technologySend", 132}, {"technologySend", 132},
          {"technologyAsk", 241}, {"Null", 250}}},
        {"regions: the count of the marks, none marked none asked",
         {{"regionSend", 5}, {"regionAsk", 3}, {"regionSend", 1}, {"bogus", 4}, {"peace", 9}},
         {{"regionSend", 2}, {"Null", 3}, {"Null", 1}, {"bogus", 4}, {"peace", 9}, {"Null", 0}, {"Null", 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        World w;
        CountryScr& c = fill(w, kMain, row.items, {kMainCoast, kMainPort});
        c.Offers_Do_Normalise(kTrader);
        Items got;
        for (std::size_t i = 0; i < c.Offers_Strs.size(); ++i) got.emplace_back(c.Offers_Strs[i].get().c_str(), c.Offers_Ints[i]);
        ASSERT_EQ(got.size(), row.fit.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_STREQ(got[i].first, row.fit[i].first) << i;
            EXPECT_EQ(got[i].second, row.fit[i].second) << i;
        }
    }

    // What it prevents: two demands of 4,000 gold, each within a stock of 5,000, would take 8,000.
    World w;
    w.arcade(4);
    send(w, kHuman, kNeutral, {{"goldAsk", 4000}, {"goldAsk", 4000}});
    EXPECT_EQ(w.country(kNeutral).Ctr_Gold, 1000);
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 9000);
    EXPECT_INVARIANTS(w.hub());
}

TEST(Receiving, TheSenderSeesTheResult) {
    // Which of the two places is shown decides where the result is written: the offer panel
    // (DIO_P_Main) or the confirmation dialog (SUR_P_Main). Labels start at "-" to show what is
    // written; the region kNeutralInland's flag circle starts transparent. Arcade switch 4 has kNeutral
    // accept kHuman's alliance.
    enum class Shown { Panel, Dialog };
    const std::string accepted = "They <color=green>accepted</color> your offer";
    const std::string rejected = "They <color=red>rejected</color> your offer";
    const std::string sent = "Your offer <color=#0CA9DB>was sent</color>";
    const std::string gold_reason = rejected + "\n\n<color=#E6E6E6>Reason</color>:\nThey don't have enough gold";
    struct Row {
        const char* name;
        int sender, receiver;
        Items items;
        Shown shown;
        bool result_shown;
        std::string result_txt, dialog_txt;
        bool circles;  // the flag circles repainted from the sender, the HUD refreshed
    };
    const std::vector<Row> rows = {
        {"accepted, panel", kHuman, kNeutral, {{"alliance", 0}}, Shown::Panel, true, accepted, "-", true},
        {"accepted, dialog", kHuman, kNeutral, {{"alliance", 0}}, Shown::Dialog, false, "-", accepted, false},
        {"stored, panel", kMain, kHuman, {{"alliance", 0}}, Shown::Panel, true, sent, "-", false},
        {"stored, dialog", kMain, kHuman, {{"alliance", 0}}, Shown::Dialog, false, "-", sent, false},
        {"notice, panel", kMain, kHuman, {{"war", 0}}, Shown::Panel, true, accepted, "-", false},
        {"notice, dialog", kMain, kHuman, {{"war", 0}}, Shown::Dialog, false, "-", sent, false},
        {"rejected for stock by the player's offer", kHuman, kNeutral, {{"goldAsk", 6000}}, Shown::Panel, true,
         gold_reason, gold_reason, false},
        {"rejected with the dialog shown", kMain, kNeutral, {{"goldAsk", 6000}}, Shown::Dialog, true, gold_reason,
         gold_reason, false},
        {"rejected, not the sender's turn, no dialog", kMain, kNeutral, {{"goldAsk", 6000}}, Shown::Panel, false, "-",
         "-", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        World w;
        GamePlayScr& h = w.hub();
        h.DIO_P_Main->set_active(row.shown == Shown::Panel);
        h.SUR_P_Main->set_active(row.shown == Shown::Dialog);
        h.DIO_P_ChosenOffers_Result_Txt->text = "-";
        h.SUR_P_Main_Txt->text = "-";
        h.M_UI_WRM_Text->text = "-";
        w.region(kNeutralInland).Reg_Flag_Circle->color = h.Col_Empty;
        w.arcade(4);
        send(w, row.sender, row.receiver, row.items);
        EXPECT_EQ(h.DIO_P_ChosenOffers_Result_GOB->active(), row.result_shown);
        EXPECT_EQ(h.DIO_P_ChosenOffers_Result_Txt->text, row.result_txt);
        EXPECT_EQ(h.SUR_P_Main_Txt->text, row.dialog_txt);
        // kNeutral seen from kHuman: now an ally.
        EXPECT_EQ(w.region(kNeutralInland).Reg_Flag_Circle->color,
                  row.circles ? h.Col_CountryCircle_Ally_Green : h.Col_Empty);
        EXPECT_EQ(h.M_UI_WRM_Text->text, row.circles ? "" : "-");
        EXPECT_INVARIANTS(w.hub());
    }
}

}  // namespace
