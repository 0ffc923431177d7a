// The codes by which the game finds its messages in the text tables.
#include <gtest/gtest.h>

#include "texts/text_codes.h"

// Several keys may share one entry: both vassalise keys give 13 and both menu keys give 14. The
// last rows fix the misses: the comparison is case-sensitive, so "completeturn" gives -1, as do
// the empty key and "Null".
TEST(TextCodes, QuestionKeysChooseTheirEntries) {
    struct Case {
        const char* key;
        int index;
    } cases[] = {
        {"CompleteTurn", 0},          {"CH_P_Upgrade_Port_Lvl", 5},   {"CH_P_Troop_Disband", 9},
        {"ReferToRegion", 10},        {"ReferToShip", 12},            {"CH_P_Region_Vassalise", 13},
        {"ATK_P_Region_Vassalise", 13}, {"PAU_P_Menu", 14},           {"GVD_P_Menu", 14},
        {"PAU_P_Exit", 15},           {"SAV_P_Delete", 19},           {"CTR_P_MinusRecruits", 21},
        {"CTR_P_Upgrade_Level_Of_Port", 31}, {"CTR_P_Upgrade_Level_Of_Wall", 32},
        {"CTR_P_Terminate_Trade", 36}, {"CTR_P_Offer_Peace", 39},     {"EVL_P_Clean_All", 43},
        {"CTR_P_Offer_Pact", 44},     {"CTR_P_Offer_Alliance", 46},   {"completeturn", -1},
        {"", -1},                     {"Null", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(question_index(c.key), c.index) << c.key;
}

// One offer kind is looked up in four ways, and -1 means that the kind has no row in that table.
// The numbers must not be derived from each other: "vassalageBr" and "freedom" share list row 20
// but have answer rows 20 and 21, while "allianceBr" has neither row and instead takes terminated
// row 6.
TEST(TextCodes, OfferKindsAndTheirRows) {
    struct Case {
        const char* kind;
        int kind_index, list_row, answer_row, terminated;
    } cases[] = {
        {"war", 1, -1, -1, 1},
        {"peace", 2, 4, 4, -1},
        {"i_JoinWar", 3, 2, 2, -1},
        {"you_JoinWar", 4, 3, 3, -1},
        {"vassalage", 5, 5, 5, -1},
        {"vassalageBr", 6, 20, 20, -1},
        {"freedom", 7, 20, 21, -1},
        {"alliance", 8, 6, 6, -1},
        {"allianceBr", 9, -1, -1, 6},
        {"trade", 10, 7, 7, -1},
        {"tradeBr", 11, -1, -1, 7},
        {"pact", 12, 8, 8, -1},
        {"pactBr", 13, -1, -1, 8},
        {"pass", 14, 9, 9, -1},
        {"passBr", 15, -1, -1, 9},
        {"regionSend", 16, 10, 10, -1},
        {"technologyAsk", 19, 13, 13, -1},
        {"goldSend", 20, 14, 14, -1},
        {"foodAsk", 23, 17, 17, -1},
        {"recruitsAsk", 25, 19, 19, -1},
        {"attitudePlus", 26, -1, -1, -1},
        {"attitudeMinus", 27, -1, -1, -1},
        {"Null", -1, -1, -1, -1},
    };
    // The four checks are EXPECTs that stream the kind, so one run reports each wrong column of
    // each kind.
    for (const Case& c : cases) {
        EXPECT_EQ(offer_kind_index(c.kind), c.kind_index) << c.kind;
        EXPECT_EQ(offer_list_row(c.kind), c.list_row) << c.kind;
        EXPECT_EQ(offer_answer_row(c.kind), c.answer_row) << c.kind;
        EXPECT_EQ(terminated_row(c.kind), c.terminated) << c.kind;
    }
}

// Samples from the message range, including 0, where a valid index must not be confused with a
// miss. "offers" has no message here and gives -1.
TEST(TextCodes, EventKeysChooseTheirMessages) {
    EXPECT_EQ(event_message_index("notEnoughGoldForMaintenanceOfArmy"), 0);
    EXPECT_EQ(event_message_index("notEnoughFoodForMaintenanceOfRecruits"), 3);
    EXPECT_EQ(event_message_index("yourOwnerLostRegions"), 4);
    EXPECT_EQ(event_message_index("yourOwnerHasBeenVassalized"), 6);
    EXPECT_EQ(event_message_index("offers"), -1);
}
