// The ages: what Game_DoSet_Age sets for each of the seven ages and for a string that is none of them,
// the balance tables it writes, the technologies it opens, the wall button and the texts.
#include <gtest/gtest.h>

#include <string>

#include "diplomacy/country_scr.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/game_age.h"
#include "records/opening_scene.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

using opening::Map;
using tabula::Sprite;

namespace {

// The pictures a family puts on the region panel and the markers.
struct Family {
    // Index t holds the picture of troop type t + 1.
    Sprite troop[3];
    Sprite general;
    Sprite general_color;
    Sprite ship;
    Sprite ship_color;
};

// Finds the pictures by the family's key. Each FAMILY line compares the key with its argument as
// text and pastes the same argument into the member names, so an argument must match the names of
// the hub's members. That is why the key for "-200" is m200: a minus sign cannot be part of a
// name.
Family family(const GamePlayScr& h, const std::string& key) {
#define FAMILY(k)                                                                                               \
    if (key == #k)                                                                                              \
        return {{h.G_##k##_TroopType_1_ico, h.G_##k##_TroopType_2_ico, h.G_##k##_TroopType_3_ico},              \
                h.G_##k##_Infantry_All_icos.at(0), h.G_##k##_Infantry_All_colors.at(0), h.G_##k##_Ship_All_ico, \
                h.G_##k##_Ship_All_color};
    // The age 1700 has no line of its own, because it shows the pictures of 1800.
    FAMILY(2021)
    FAMILY(1945)
    FAMILY(1914)
    FAMILY(1800)
    FAMILY(400)
    FAMILY(m200)
#undef FAMILY
    ADD_FAILURE() << "no family " << key;
    // ADD_FAILURE records the failure but does not leave the function, so an empty family is
    // returned and the caller's checks run on.
    return {};
}

// Compares the pictures on the hub's two troop panels and on every region and sea marker with one
// family. Call it after the age has been set, as it reads what is shown at that moment.
void expect_family(const GamePlayScr& h, const Family& f) {
    for (std::size_t t = 0; t < 3; ++t) {
        EXPECT_EQ(h.CH_P_Troops_3_Slots_Title_Img[t]->sprite, f.troop[t]) << "troop type " << t + 1;
        EXPECT_EQ(h.CH_P_HireTroops_Switch_Butts_Icons[t]->sprite, f.troop[t]) << "troop type " << t + 1;
    }
    // Every region is looked at, whoever holds it, and all show the same general: the first entry
    // of the family's infantry list.
    for (const RegScr* r : h.Regs_Scrs) {
        EXPECT_EQ(r->Army_General_Ico->sprite, f.general);
        EXPECT_EQ(r->Army_General_Ico_Color->sprite, f.general_color);
    }
    // The seas use the same two marker images as the regions, but with the ship in place of the
    // general.
    for (const SeaScr* s : h.Seas_Scrs) {
        EXPECT_EQ(s->Army_General_Ico->sprite, f.ship);
        EXPECT_EQ(s->Army_General_Ico_Color->sprite, f.ship_color);
    }
}

// Exact comparison of the anchors and the offset, with no tolerance, so it suits a place copied
// from another layout. Size and pivot are not compared, and two layouts that differ only in those
// count as the same place.
bool same_place(const tabula::Layout& a, const tabula::Layout& b) {
    return a.anchor_min == b.anchor_min && a.anchor_max == b.anchor_max && a.offset == b.offset;
}

}  // namespace

TEST(Ages, EachAgeSetsItsPicturesWallMarkAndRecruitPrices) {
    opening::Scene s(Map::FixtureA);
    s.scene->start();
    GamePlayScr& h = s.hub();
    // The seven ages and one string that is none of them (set after "-200": what it leaves is that).
    const struct Row {
        // The rows run in this order on one hub, each on top of what the one before left. The
        // order matters for "1600", which changes only the mark and so shows the pictures, wall
        // button and prices of the "-200" set just before it.
        const char* age;
        // Index into ARC_P_Age_Marks.
        int mark;             // -1: no mark
        const char* family;   // the pictures shown
        bool wall;            // the wall button shown
        int type_2, type_3;   // recruit prices of a squad of troop types 2 and 3
    } rows[] = {
        {"2021", 0, "2021", false, 16, 8}, {"1945", 1, "1945", false, 16, 8}, {"1914", 2, "1914", false, 16, 8},
        {"1800", 3, "1800", true, 50, 16}, {"1700", 4, "1800", true, 50, 16}, {"400", 5, "400", true, 50, 16},
        {"-200", 6, "m200", true, 50, 16}, {"1600", -1, "m200", true, 50, 16},
    };
    // Asserted first, because the loops below index these lists by fixed counts.
    ASSERT_EQ(h.CH_P_HireTroopsSlots_GOB.size(), 3u);
    ASSERT_EQ(h.ARC_P_Age_Marks.size(), 7u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.age);
        h.Game_DoSet_Age(row.age);
        EXPECT_TRUE(h.MyData->Game_GameAge == row.age) << "the game takes even a string that is no age";
        expect_family(h, family(h, row.family));
        EXPECT_EQ(h.CTR_P_Funds_2_UpgradeWall_Butt->active(), row.wall);
        // The movable button has two places: the first when the wall button is shown beside it,
        // the second when that is hidden.
        EXPECT_TRUE(same_place(*h.CTR_P_Funds_2_MoveableButton,
                               row.wall ? *h.CTR_P_Funds_2_ButtonTransform_1 : *h.CTR_P_Funds_2_ButtonTransform_2));
        // One mark at most is active. With a mark of -1 no index matches, so all seven have to be
        // off.
        for (int m = 0; m < 7; ++m) EXPECT_EQ(h.ARC_P_Age_Marks[static_cast<std::size_t>(m)]->node()->active(), m == row.mark) << m;
        for (std::size_t k = 0; k < 3; ++k) {
            // Type 1 costs 100 recruits in every age; only types 2 and 3 get dearer, from 16 and 8
            // to 50 and 16, in the ages with walls.
            EXPECT_EQ(h.Price_Troops_1_Types_Recruits[k], 100);
            EXPECT_EQ(h.Price_Troops_2_Types_Recruits[k], row.type_2);
            EXPECT_EQ(h.Price_Troops_3_Types_Recruits[k], row.type_3);
        }
        // Game_DoSet_Age writes a price for each of the three slots, elements 0 to 2, and leaves
        // the next element at 0.
        EXPECT_EQ(h.Price_Troops_2_Types_Recruits[3], 0) << "beyond the hire panel's slots";
    }
    // The table of ages.
    ASSERT_EQ(kGameAges.size(), 7u);
    for (const Row& row : rows) {
        // The lookup gives null for a string that is no age, although Game_DoSet_Age accepts it,
        // so callers have to check the pointer before using it.
        const GameAge* a = game_age(row.age);
        if (row.mark < 0) {
            EXPECT_EQ(a, nullptr);
            continue;
        }
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->mark, row.mark);
        // Ids count from 1 and marks from 0: "2021" has mark 0 and id 1, "-200" has mark 6 and id
        // 7.
        EXPECT_EQ(a->id, row.mark + 1);
        // The modern ages are just those without the wall button: 2021, 1945 and 1914.
        EXPECT_EQ(a->modern, !row.wall);
    }
}

TEST(Ages, TheBalanceTablesHoldTheirValuesInEveryAge) {
    opening::Scene s(Map::FixtureA);
    s.scene->start();
    GamePlayScr& h = s.hub();
    // Negative markers that the balance does not use, written before the age is set. They appear
    // again in the expected lists below, so the test fails if setting an age overwrites one of
    // these elements.
    h.Price_Up_Region_Lvls[3] = -7;  // unreachable levels keep what they hold
    h.Price_Up_Port_Lvls[2] = -8;
    h.Profit_Buildings_1_Types_Gold[2] = -9;
    // One age without walls, one with walls and a string that is no age: the tables are written
    // with the same values for all three.
    for (const char* age : {"1914", "400", "no age"}) {
        SCOPED_TRACE(age);
        h.Game_DoSet_Age(age);
        const struct {
            const char* name;
            // A reference to the hub's own table, not a copy.
            const std::vector<int>& table;
            // Only this many leading elements are compared; a table may be longer, and what
            // follows is not checked.
            std::vector<int> first;  // its elements 0, 1, ...
        } tables[] = {
            {"Profit_Buildings_1_Types_Gold", h.Profit_Buildings_1_Types_Gold, {48, 72, -9}},
            {"Profit_Buildings_1_Types_Food", h.Profit_Buildings_1_Types_Food, {0, 0}},
            {"Profit_Buildings_1_Types_Recruits", h.Profit_Buildings_1_Types_Recruits, {0, 0}},
            {"Profit_Buildings_2_Types_Gold", h.Profit_Buildings_2_Types_Gold, {0, 0}},
            {"Profit_Buildings_2_Types_Food", h.Profit_Buildings_2_Types_Food, {12, 18}},
            {"Profit_Buildings_2_Types_Recruits", h.Profit_Buildings_2_Types_Recruits, {0, 0}},
            {"Profit_Buildings_3_Types_Gold", h.Profit_Buildings_3_Types_Gold, {0, 0}},
            {"Profit_Buildings_3_Types_Food", h.Profit_Buildings_3_Types_Food, {0, 0}},
            {"Profit_Buildings_3_Types_Recruits", h.Profit_Buildings_3_Types_Recruits, {50, 75}},
            {"Price_Ads_Bonuses", h.Price_Ads_Bonuses, {0, 0, 2, 3, 3, 3, 1, 2, 1, 2, 1, 2}},
            {"Price_Up_Region_Lvls", h.Price_Up_Region_Lvls, {0, 0, 200, -7}},
            {"Price_Up_Barrack_Lvls", h.Price_Up_Barrack_Lvls, {0, 0, 200, 400}},
            {"Price_Up_Garrison_Lvls", h.Price_Up_Garrison_Lvls, {0, 0, 200, 400}},
            {"Price_Up_Wall_Lvls", h.Price_Up_Wall_Lvls, {0, 100, 200, 400}},
            {"Price_Up_Port_Lvls", h.Price_Up_Port_Lvls, {0, 100, -8}},
            {"Price_Troops_1_Types_Gold", h.Price_Troops_1_Types_Gold, {120, 160, 220}},
            {"Price_Troops_2_Types_Gold", h.Price_Troops_2_Types_Gold, {180, 220}},
            {"Price_Troops_3_Types_Gold", h.Price_Troops_3_Types_Gold, {260, 320}},
            {"Price_Buildings_1_Types", h.Price_Buildings_1_Types, {200, 300}},
            {"Price_Buildings_2_Types", h.Price_Buildings_2_Types, {200, 300}},
            {"Price_Buildings_3_Types", h.Price_Buildings_3_Types, {150, 250}},
            {"Cost_Troops_1_Types_Gold", h.Cost_Troops_1_Types_Gold, {32, 32, 32}},
            {"Cost_Troops_2_Types_Gold", h.Cost_Troops_2_Types_Gold, {32, 32}},
            {"Cost_Troops_3_Types_Gold", h.Cost_Troops_3_Types_Gold, {32, 32}},
            {"Cost_Troops_1_Types_Food", h.Cost_Troops_1_Types_Food, {8, 8, 8}},
            {"Cost_Troops_2_Types_Food", h.Cost_Troops_2_Types_Food, {8, 8}},
            {"Cost_Troops_3_Types_Food", h.Cost_Troops_3_Types_Food, {8, 8}},
        };
        for (const auto& t : tables) {
            // Has to come before the comparison, which builds a range of that length and would run
            // past the end of a shorter table.
            ASSERT_GE(t.table.size(), t.first.size()) << t.name;
            EXPECT_EQ(std::vector<int>(t.table.begin(), t.table.begin() + static_cast<std::ptrdiff_t>(t.first.size())), t.first)
                << t.name;
        }
        const struct {
            const char* name;
            // These are copies, unlike the tables above, so the array must be built after
            // Game_DoSet_Age, anew for each age.
            int value, expected;
        } numbers[] = {
            {"Profit_Trade_Gold", h.Profit_Trade_Gold, 24},
            {"Profit_Trade_Food", h.Profit_Trade_Food, 6},
            {"Profit_Technologies_1_Gold", h.Profit_Technologies_1_Gold, 32},
            {"Profit_Technologies_2_Gold", h.Profit_Technologies_2_Gold, 64},
            {"Profit_Technologies_1_Food", h.Profit_Technologies_1_Food, 8},
            {"Profit_Technologies_2_Food", h.Profit_Technologies_2_Food, 16},
            {"Profit_Technologies_1_Recruits", h.Profit_Technologies_1_Recruits, 6},
            {"Profit_Technologies_2_Recruits", h.Profit_Technologies_2_Recruits, 12},
            {"Profit_Ads_Bonus_Gold_1", h.Profit_Ads_Bonus_Gold_1, 1500},
            {"Profit_Ads_Bonus_Gold_2", h.Profit_Ads_Bonus_Gold_2, 5000},
            {"Profit_Ads_Bonus_Food_1", h.Profit_Ads_Bonus_Food_1, 150},
            {"Profit_Ads_Bonus_Food_2", h.Profit_Ads_Bonus_Food_2, 500},
            {"Profit_Ads_Bonus_Recruits_1", h.Profit_Ads_Bonus_Recruits_1, 500},
            {"Profit_Ads_Bonus_Recruits_2", h.Profit_Ads_Bonus_Recruits_2, 1500},
            {"Price_Army_Gold", h.Price_Army_Gold, 120},
            {"Price_Army_Recruits", h.Price_Army_Recruits, 100},
            {"Cost_100_Recruits_Gold", h.Cost_100_Recruits_Gold, 16},
            {"Cost_100_Recruits_Food", h.Cost_100_Recruits_Food, 4},
        };
        for (const auto& n : numbers) EXPECT_EQ(n.value, n.expected) << n.name;
    }
}

TEST(Ages, OnlyTheTechnologiesInPlayCanBeResearched) {
    opening::Scene s(Map::FixtureA);
    s.scene->start();
    GamePlayScr& h = s.hub();
    // Opens the whole line first. The blocked entries expected below can then only come from
    // Game_DoSet_Age, which shows that it closes technologies as well as leaving some open.
    h.TCK_P_TButts_Army_2_Line_IsBlocked.fill(tabula::kNO);
    h.Game_DoSet_Age("1945");
    const tabula::Str Y = tabula::kYES, N = tabula::kNO;
    const std::vector<tabula::Str> army{N, N, N, Y, Y, Y, Y, Y}, region{N, N, Y, Y, Y, Y, Y, Y}, last{N, Y, Y, Y, Y, Y, Y, Y};
    const struct {
        const char* line;
        const tabula::StrArray& flags;
        const std::vector<tabula::Str>& expected;
    } lines[] = {{"Army_L1", h.TCK_P_TButts_Army_1_Line_IsBlocked, army},     {"Army_L2", h.TCK_P_TButts_Army_2_Line_IsBlocked, army},
                 {"Army_L3", h.TCK_P_TButts_Army_3_Line_IsBlocked, army},     {"Region_L1", h.TCK_P_TButts_Region_1_Line_IsBlocked, region},
                 {"Region_L2", h.TCK_P_TButts_Region_2_Line_IsBlocked, region}, {"Region_L3", h.TCK_P_TButts_Region_3_Line_IsBlocked, region},
                 {"Region_L4", h.TCK_P_TButts_Region_4_Line_IsBlocked, last}};
    for (const auto& l : lines) {
        // Keeps the loop below from indexing past the end of a shorter line.
        ASSERT_EQ(l.flags.size(), 8u) << l.line;
        for (std::size_t i = 0; i < 8; ++i) EXPECT_TRUE(l.flags[i] == l.expected[i]) << l.line << "_" << i;
    }
}

TEST(Ages, AnAgeWithoutWallsHidesTheButtonButKeepsTheWallsAndRefillsTheTexts) {
    opening::Scene s(Map::FixtureA);
    s.open();
    GamePlayScr& h = s.hub();
    // Set before any change of age, so that the level has to survive two of them, one to an age
    // with walls and one to an age without.
    h.Regs_Scrs[1]->MyData->Reg_Wall_Lvl = 3;
    // Shows the wall button first, so that hiding it under 1945 is a real change and not just its
    // state from the start.
    h.Game_DoSet_Age("1800");
    EXPECT_TRUE(h.CTR_P_Funds_2_UpgradeWall_Butt->active());
    // Blanks every name but keeps the length of the list, so a name found afterwards must have
    // been written by the next Game_DoSet_Age.
    h.Ctrs_Names.assign(h.Ctrs_Names.size(), tabula::Str());
    h.Game_DoSet_Age("1945");
    EXPECT_FALSE(h.CTR_P_Funds_2_UpgradeWall_Butt->active());
    EXPECT_TRUE(same_place(*h.CTR_P_Funds_2_MoveableButton, *h.CTR_P_Funds_2_ButtonTransform_2));
    EXPECT_EQ(h.Regs_Scrs[1]->MyData->Reg_Wall_Lvl, 3) << "walls already built stay";
    EXPECT_TRUE(h.Ctrs_Names[0].is_set()) << "the texts are filled again for the age";
    // A string can be set and still be empty, so both are checked.
    EXPECT_FALSE(h.Ctrs_Names[0].empty());
}
