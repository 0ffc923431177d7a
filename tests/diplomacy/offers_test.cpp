// The vocabulary of the bundles (kinds, technology codes) and the inbox: its set-up and the posting of
// events.
#include "diplomacy/offers.h"

#include <gtest/gtest.h>

#include <string>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "texts/text_codes.h"

using namespace fixture;
using tabula::kNO;
using tabula::kNull;
using tabula::kYES;
using tabula::Str;

namespace {

// The breaking flag does not follow from the "Br" suffix: allianceBr, tradeBr, pactBr and passBr
// break something, while vassalageBr does not, and war breaks without the suffix.
TEST(OfferKinds, ReadTheirTextsWithTheirIndexAndBreaking) {
    const struct {
        const char* text;
        int index;
        bool breaking;
    } kinds[] = {
        {"war", 1, true},           {"peace", 2, false},         {"i_JoinWar", 3, false},     {"you_JoinWar", 4, false},
        {"vassalage", 5, false},    {"vassalageBr", 6, false},   {"freedom", 7, false},       {"alliance", 8, false},
        {"allianceBr", 9, true},    {"trade", 10, false},        {"tradeBr", 11, true},       {"pact", 12, false},
        {"pactBr", 13, true},       {"pass", 14, false},         {"passBr", 15, true},        {"regionSend", 16, false},
        {"regionAsk", 17, false},   {"technologySend", 18, false}, {"technologyAsk", 19, false}, {"goldSend", 20, false},
        {"goldAsk", 21, false},     {"foodSend", 22, false},     {"foodAsk", 23, false},      {"recruitsSend", 24, false},
        {"recruitsAsk", 25, false},
    };
    // Ties the table to kOfferKinds, so a kind added to the vocabulary without a row here stops
    // the test before the loop.
    ASSERT_EQ(std::size(kinds), static_cast<std::size_t>(kOfferKinds));
    for (const auto& k : kinds) {
        const Offer_Kind kind = offer_kind(k.text);
        EXPECT_EQ(Offer_Kind_Index(kind), k.index) << k.text;
        // The index can be had from the kind or straight from the text, and the two ways must
        // agree.
        EXPECT_EQ(offer_kind_index(k.text), k.index) << k.text << ": the text tables index it the same";
        EXPECT_EQ(is_breaking(kind), k.breaking) << k.text;
        EXPECT_EQ(offer_kind_text(kind), k.text);
    }
    // Null and Other are kept apart: Null has index 0 and a text of its own, Other has index -1
    // and an unset text. Code that uses the index to look up a table must therefore deal with -1
    // first.
    EXPECT_EQ(offer_kind(kNull), Offer_Kind::Null);
    EXPECT_EQ(Offer_Kind_Index(Offer_Kind::Null), 0);
    EXPECT_EQ(offer_kind_text(Offer_Kind::Null), kNull);
    // Any other text is Other: no index, no text of its own, not breaking.
    for (Str other : {Str("attitudePlus"), Str("gold_send"), Str("War"), Str(""), Str()}) {
        // Matching is exact, including case: "war" is a kind and "War" is not.
        EXPECT_EQ(offer_kind(other), Offer_Kind::Other) << other;
        EXPECT_FALSE(is_breaking(offer_kind(other)));
    }
    EXPECT_EQ(Offer_Kind_Index(Offer_Kind::Other), -1);
    EXPECT_TRUE(offer_kind_text(Offer_Kind::Other).is_unset());
}

TEST(TechCodes, RoundTripOverEveryTechnologyOfTheLines) {
    int real = 0;
    for (int tree : {1, 2})
        for (int line = 1; line <= (tree == 1 ? 3 : 4); ++line)
            for (int index = 0; index <= 7; ++index) {
                const int code = 100 * tree + 10 * line + index;
                const std::string id = std::string(tree == 1 ? "Army_L" : "Region_L") + std::to_string(line) + "_" + std::to_string(index);
                const std::optional<Tech> t = tech_of_code(code);
                // Must be an ASSERT, because the lines below dereference the optional.
                ASSERT_TRUE(t) << code;
                EXPECT_EQ(*t, (Tech{tree, line, index}));
                EXPECT_EQ(tech_code(*t), code);
                EXPECT_EQ(tech_id(*t).view(), id);
                EXPECT_EQ(tech_of_id(id), t) << id;
                ++real;
            }
    // Three lines in tree 1 and four in tree 2, with eight indexes each: (3 + 4) * 8 = 56.
    EXPECT_EQ(real, 56);
}

TEST(TechCodes, NameNoTechnologyOutsideTheLines) {
    for (int code : {118, 119, 108, 140, 149, 200, 209, 250, 310, 100, 0, -110, 1110, 2411, 99})
        EXPECT_FALSE(tech_of_code(code)) << code;
    // Ids are read strictly to the end: a two-digit index, a missing index, a wrong separator, a
    // lower-case first letter and a trailing character each make the id name nothing.
    for (const char* id : {"Army_Main", "Region_Main", "Null", "", "Army_L1_8", "Army_L4_0", "Region_L5_0", "Army_L0_1",
                           "Army_L1_10", "Army_L1_", "Army_L1-0", "army_L1_0", "Region_L2_0x"})
        EXPECT_FALSE(tech_of_id(id)) << id;
    // The other direction does not fail on a bad Tech but answers 0, which tech_of_code in turn
    // refuses.
    EXPECT_EQ(tech_code(Tech{1, 1, 8}), 0);
    EXPECT_TRUE(tech_id(Tech{2, 5, 0}).is_unset());
}

TEST(TechCodes, CountByLevel) {
    for (int code : {110, 120, 130, 210, 220, 230, 240}) EXPECT_EQ(tech_level(code), 1) << code;
    for (int code : {111, 121, 131, 211, 221, 231}) EXPECT_EQ(tech_level(code), 2) << code;
    for (int code : {112, 122, 132}) EXPECT_EQ(tech_level(code), 3) << code;
    // The level is not simply the index plus one: 111 has level 2 and 112 has level 3, yet 241 and
    // 212 have level 0 although both are real codes.
    for (int code : {113, 114, 115, 222, 232, 241, 212, 0, 119}) EXPECT_EQ(tech_level(code), 0) << code;
}

TEST(PendingBundle, IsClearedAsASenderBeginsAndReadSlotBySlot) {
    World w;
    CountryScr& c = w.country_scr(kMain);
    // Checked first because the slots are indexed directly below.
    ASSERT_EQ(c.Offers_Strs.size(), 7u) << "the offer panel's seven slots";
    c.Offers_Strs[2] = "goldAsk";
    c.Offers_Ints[2] = 300;
    c.Offers_Do_Clear(17);
    EXPECT_EQ(c.Offer_Reason, 17);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(c.Offers_Strs[i], kNull) << i;
    // Slot 2 now pairs a Null text with 300, so an integer means something only while its slot's
    // text names a kind.
    EXPECT_EQ(c.Offers_Ints[2], 300) << "the integers stay as they were";
    c.Offers_Strs[1] = "regionAsk";
    c.Offers_Ints[1] = 2;
    c.Offers_Strs[4] = "Gift";
    // An item joins the text and the integer found at the same slot number.
    const Offer_Item asked = c.Offers_Item(1);
    EXPECT_EQ(asked.kind, Offer_Kind::regionAsk);
    EXPECT_EQ(asked.amount, 2);
    const Offer_Item other = c.Offers_Item(4);
    EXPECT_EQ(other.kind, Offer_Kind::Other);
    EXPECT_EQ(other.text, "Gift") << "an other kind keeps its text";
    EXPECT_EQ(c.Offers_Item(0).kind, Offer_Kind::Null);
    // Slots run from 0 to 6, so 7 is the first index outside; it reads as an empty item.
    EXPECT_EQ(c.Offers_Item(7).kind, Offer_Kind::Null) << "past the slots";
}

struct Inbox : ::testing::Test {
    World w;
    // Both references point into w, and members are initialised in the order they are declared, so
    // w has to stay first.
    CountryScr& human = w.country_scr(kHuman);
    DataClass_Ctr& r = w.country(kHuman);
};

TEST_F(Inbox, StartsFreeWithNoPartiesAndMarksSizedToTheMap) {
    // A slot written before: the set-up frees it, but keeps its status, reason and integers.
    r.Eve_Issue_3[9] = "pact";
    r.Eve_Offer_WhatStatus[9] = "offers";
    r.Eve_Offer_Reason_ID[9] = 18;
    r.Eve_Issue_4_Int[9] = 5;
    human.ManualStart();
    ASSERT_EQ(r.Eve_Issue_1.size(), 64u);
    for (std::size_t k = 0; k < 64; ++k) {
        for (const tabula::StrArray* items : {&r.Eve_Offer_IsThreat, &r.Eve_Issue_1, &r.Eve_Issue_2, &r.Eve_Issue_3,
                                              &r.Eve_Issue_4, &r.Eve_Issue_5, &r.Eve_Issue_6, &r.Eve_Issue_7})
            ASSERT_EQ((*items)[k], kNull) << k;
        // -1 marks a slot without a party, since 0 is a valid country id.
        ASSERT_EQ(r.Eve_A_Ctr[k], -1);
        ASSERT_EQ(r.Eve_P_Ctr[k], -1);
        ASSERT_EQ(r.Eve_A_Regions[k]->_Region.size(), static_cast<std::size_t>(kRegions));
        ASSERT_EQ(r.Eve_P_Regions[k]->_Region.size(), static_cast<std::size_t>(kRegions));
        ASSERT_TRUE(r.Eve_A_Regions[k]->_Region[0].is_unset());
        // Compares the pointers: with one shared record, marking a region for one party would mark
        // it for the other too.
        ASSERT_NE(r.Eve_A_Regions[k], r.Eve_P_Regions[k]) << "two records of their own";
    }
    // A free slot may still carry an old status, so freedom is judged by Eve_Issue_1 and not by
    // this field.
    EXPECT_EQ(r.Eve_Offer_WhatStatus[9], "offers");
    EXPECT_EQ(r.Eve_Offer_Reason_ID[9], 18);
    EXPECT_EQ(r.Eve_Issue_4_Int[9], 5);
}

TEST_F(Inbox, AnEventTakesTheFirstFreeSlot) {
    for (std::size_t k = 0; k < 5; ++k) r.Eve_Issue_1[k] = "offers";
    // Leaves a gap at 5 and 6, so a post that went after the last used slot would land in 8 and
    // fail.
    r.Eve_Issue_1[7] = "war";
    r.Eve_Issue_2[5] = "trade";  // left from an older message
    r.Eve_A_Regions[5]->_Region[3] = kYES;
    // A leftover reason that Events_Post has to overwrite with 0.
    human.Event_Reason = 9;
    human.Events_Post(Str("notEnoughGoldForMaintenanceOfArmy"), kHuman);
    EXPECT_EQ(r.Eve_Issue_1[5], "notEnoughGoldForMaintenanceOfArmy");
    EXPECT_EQ(r.Eve_Issue_1_Int[5], kHuman);
    EXPECT_EQ(r.Eve_Offer_WhatStatus[5], "events");
    EXPECT_EQ(r.Eve_Offer_IsThreat[5], kNO);
    EXPECT_EQ(r.Eve_Offer_Reason_ID[5], 0) << "every poster sets reason 0";
    EXPECT_EQ(r.Eve_A_Ctr[5], kHuman);
    EXPECT_EQ(r.Eve_P_Ctr[5], kHuman);
    EXPECT_EQ(r.Eve_Issue_2[5], "trade") << "the slot's other items stay";
    EXPECT_EQ(r.Eve_A_Regions[5]->_Region[3], kYES);
    // One post fills one slot; 6 is still free for the second.
    EXPECT_EQ(r.Eve_Issue_1[6], kNull);

    // Posted by hand, the fields go in as they stand; the next free slot is 6.
    human.Event_Str = "yourOwnerHasBeenVassalized";
    human.Event_Int = kMain;
    human.Event_Reason = 12;
    // Events_Receive stores the three event fields without resetting the reason, so 12 arrives
    // where Events_Post would have left 0.
    human.Events_Receive();
    EXPECT_EQ(r.Eve_Issue_1[6], "yourOwnerHasBeenVassalized");
    EXPECT_EQ(r.Eve_Issue_1_Int[6], kMain);
    EXPECT_EQ(r.Eve_Offer_Reason_ID[6], 12);
    EXPECT_INVARIANTS(w.hub());
}

TEST_F(Inbox, NothingForAComputerCountryNullOrAFullInbox) {
    DataClass_Game before = w.snapshot();
    w.country_scr(kMain).Events_Post(Str("notEnoughFoodForMaintenanceOfArmy"), kMain);
    human.Events_Post(kNull, kHuman);
    EXPECT_EQ(w.changes_since(before), "");

    for (std::size_t k = 0; k < 64; ++k) r.Eve_Issue_1[k] = "events";
    // Taken again because filling the slots is itself a change to the records.
    before = w.snapshot();
    // With all 64 slots in use the new event is lost and no older message makes room for it.
    human.Events_Post(Str("notEnoughFoodForMaintenanceOfRecruits"), kHuman);
    EXPECT_EQ(w.changes_since(before), "") << "dropped";
}

}  // namespace
