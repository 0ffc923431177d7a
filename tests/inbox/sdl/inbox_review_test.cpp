// The inbox of a real game on the SDL backend, the way a player meets it: messages of several kinds in
// the events bar, each row opened by the mouse, a one-item offer, a bundle, a threat with its reason,
// an answer and the regions map, each decided or closed by its buttons. Mouse clicks go through SDL's
// event queue; each screen is written under build/<type>/review/inbox/. Skipped, saying why, when no
// video driver starts.
#include <gtest/gtest.h>

#include <string>

#include "diplomacy/country_scr.h"
#include "inbox/inbox_fixture.h"
#include "records/gameplay_scene.h"
#include "review_game.h"
#include "sdl_review.h"
#include "ui/map_hud/reg_scr.h"

using inboxtest::Message;

namespace {

TEST(InboxReview, BarDialogsAndRegionsMapByMouse) {
    review::Session s(1280, 720);
    if (!s.ok()) GTEST_SKIP() << s.why();
    const std::string group = "inbox";
    review::SavedGame game;
    ASSERT_TRUE(game.open(s));
    GamePlayScr& h = game.hub();
    s.frames(2);
    const int p = h.MyData->Game_Player_Currenting;
    DataClass_Ctr& me = *h.Ctrs_Scrs[static_cast<std::size_t>(p)]->MyData;

    // Two countries at peace with the player that hold at least two regions, and a region of each side.
    auto regions_of = [&](int c) {
        std::vector<int> out;
        for (std::size_t r = 0; r < h.Regs_Scrs.size(); ++r)
            if (h.Regs_Scrs[r]->MyData->Reg_CurrentOwner == c) out.push_back(static_cast<int>(r));
        return out;
    };
    std::vector<int> partners;
    for (int i = 0; i < static_cast<int>(h.Ctrs_Scrs.size()) && partners.size() < 2; ++i) {
        const DataClass_Ctr& c = *h.Ctrs_Scrs[static_cast<std::size_t>(i)]->MyData;
        if (i != p && c.Ctr_Regions_Amt >= 2 && c.Octrs_War[static_cast<std::size_t>(p)] != tabula::kYES) partners.push_back(i);
    }
    ASSERT_EQ(partners.size(), 2u);
    const int a = partners[0], b = partners[1];
    const std::vector<int> mine = regions_of(p), theirs = regions_of(a);
    ASSERT_FALSE(mine.empty());
    ASSERT_FALSE(theirs.empty());
    me.Ctr_Gold = 5000;

    const std::size_t R = h.Regs_Scrs.size();
    inboxtest::put_into(me, p, 0, Message{a, "offers", {{"trade", 0}}}, R);
    inboxtest::put_into(me, p, 1, Message{a, "offers", {{"goldSend", 1500}, {"foodSend", 400}, {"recruitsSend", 90}, {"goldAsk", 200}, {"recruitsAsk", 50}}}, R);
    inboxtest::put_into(me, p, 2, Message{b, "offers", {{"goldAsk", 1200}}, true, 5}, R);
    inboxtest::put_into(me, p, 3, Message{b, "accepted", {{"goldSend", 300}, {"trade", 0}}}, R);
    inboxtest::put_into(me, p, 4, Message{a, "offers", {{"regionSend", 1}, {"regionAsk", 1}}, false, 0, {theirs[0]}, {mine[0]}}, R);
    inboxtest::put_into(me, p, 5, Message{p, "events", {{"notEnoughGoldForMaintenanceOfArmy", p}}}, R);
    inboxtest::put_into(me, p, 6, Message{a, "terminated", {{"tradeBr", 0}, {"passBr", 0}}}, R);
    inboxtest::put_into(me, p, 7, Message{b, "rejected", {{"peace", 0}}}, R);
    h.EVL_P_Do_SetPlayerEvents(p);
    s.frames(2);
    EXPECT_EQ(h.EVL_Events_Amount, 8);
    s.shot(group, "bar");

    auto open_row = [&](std::size_t slot) {
        EXPECT_TRUE(s.click(h.EVL_P_GOB[slot])) << slot;
        s.frames(2);
        EXPECT_TRUE(h.DVE_P_Main->active_in_tree()) << slot;
        EXPECT_EQ(h.EVL_WhatEveSelected, static_cast<int>(slot));
    };

    // A one-item offer, answered No.
    open_row(0);
    EXPECT_TRUE(h.DVE_P_Butt_Reject->node()->active_in_tree());
    s.shot(group, "one-item-offer");
    ASSERT_TRUE(s.click(h.DVE_P_Butt_Reject->node()));
    s.frames(2);
    EXPECT_FALSE(h.EVL_P_GOB[0]->active());

    // A bundle of five items in two lists, accepted.
    open_row(1);
    EXPECT_TRUE(h.DVE_P_Offers_P->active_in_tree());
    s.shot(group, "bundle");
    const int gold = me.Ctr_Gold;
    ASSERT_TRUE(s.click(h.DVE_P_Butt_Accept->node()));
    s.frames(2);
    EXPECT_EQ(me.Ctr_Gold, gold + 1500 - 200);

    // A threat with its reason, rejected.
    open_row(2);
    EXPECT_NE(h.DVE_P_Text_Txt->text.find(h._LanguageScr->OTH_Txt_WasSentAsThreat_S.str()), std::string::npos);
    s.shot(group, "threat-with-reason");
    ASSERT_TRUE(s.click(h.DVE_P_Butt_Reject->node()));
    s.frames(2);

    // An answer, with Accept alone.
    open_row(3);
    EXPECT_FALSE(h.DVE_P_Butt_Reject->node()->active_in_tree());
    s.shot(group, "answer");
    ASSERT_TRUE(s.click(h.DVE_P_Butt_Accept->node()));
    s.frames(2);

    // Regions given and asked: the regions map, zoomed, and back.
    open_row(4);
    s.shot(group, "regions-offer");
    ASSERT_TRUE(s.click(h.DVE_P_Butt_ShowRegions));
    s.frames(2);
    EXPECT_TRUE(h.DVE_P_MAP_P_Main->active_in_tree());
    s.shot(group, "regions-map");
    ASSERT_TRUE(s.click(h.DVE_P_MAP_P_Main->find_child("Card")->find_child("DVE_P_MAP_TabOn_DoCloseMap")));
    s.frames(2);
    EXPECT_TRUE(h.DVE_P_Main->active_in_tree());
    ASSERT_TRUE(s.click(h.DVE_P_Butt_Reject->node()));
    s.frames(2);

    // The broken treaties, then the rest of the bar answered by Accept all.
    open_row(6);
    s.shot(group, "broken-treaties");
    ASSERT_TRUE(s.click(h.DVE_P_Butt_Accept->node()));
    s.frames(2);
    ASSERT_TRUE(s.click(h.EVL_P_ButtonsTitle->find_child("EVL_P_Button_Accept_All")));
    s.frames(2);
    EXPECT_TRUE(h.SUR_P_Main->active_in_tree());
    s.shot(group, "accept-all-question");
    ASSERT_TRUE(s.click(h.SUR_P_Butt_Yes));
    ASSERT_TRUE(game.settle(s));
    EXPECT_EQ(h.EVL_Events_Amount, 0);
    EXPECT_FALSE(h.EVL_P_ButtonsTitle->active());
    s.shot(group, "bar-empty");
}

}  // namespace
