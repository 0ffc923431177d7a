/*
 * Checks that the hub's part classes lead back to one shared object, and how amounts are turned
 * into text.
 */
#include "records/game_play_scr.h"

#include <gtest/gtest.h>

TEST(Hub, PartsShareOneObjectWithFlatNames) {
    GamePlayScr hub;
    RecordsHub& records = hub;
    MapHudHub& map = hub;
    EXPECT_EQ(&records.hub(), &hub);
    EXPECT_EQ(&map.hub(), &hub);
    hub.Game_MapID = 2;
    EXPECT_EQ(records.hub().Game_MapID, 2);
    EXPECT_TRUE(hub.Data_SaveLoadPath.is_unset());
    EXPECT_FALSE(hub.Start_IsAllowed);
}

// Grouping applies only to magnitudes from 1000 to 999999: -1234 gives "-1 234", while 1000000
// comes back as plain digits. The minus sign takes no part in it.
TEST(Hub, AmountFormatter) {
    GamePlayScr hub;
    struct Case {
        int amount;
        const char* text;
    } cases[] = {
        {0, "0"},           {999, "999"},         {-5, "-5"},           {-999, "-999"},
        {1000, "1 000"},    {1234, "1 234"},      {12345, "12 345"},    {123456, "123 456"},
        {999999, "999 999"}, {-1234, "-1 234"},   {-999999, "-999 999"}, {1000000, "1000000"},
        {1234567, "1234567"}, {-1000000, "-1000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(hub.UI_Do_Set_ResourceAmount_With_Spaces_InUI(c.amount), c.text) << c.amount;
}
