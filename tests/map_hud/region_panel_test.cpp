// The region panel on the fixture world (map D, kHuman's turn): the region tab's layout by age and
// coast, the upgrade requests and their actions, the vassalise buttons with the vassal chooser and the
// vassal creation, the troop slots by age and kind, the tab counters, and a player's taps through the
// scene's own hit testing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diplomacy/country_scr.h"
#include "diplomacy/relations.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "texts/language_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui_driver.h"

using namespace fixture;

namespace {

// Reads the node's own switch, not its parents': a widget under a hidden parent can still be on
// here. Checks of what a player really sees use active_in_tree instead. A null pointer counts as
// off.
bool on(const tabula::Node* n) { return n && n->active(); }
// An image has no switch of its own in these tests; the node that carries it is asked.
bool on(const tabula::Image* i) { return i && i->node()->active(); }

// The expected text comes from the language table the hub itself holds, so no wording is fixed in
// the tests. The index must not be negative: callers test for -1 first.
std::string warning(GamePlayScr& h, int index) { return h._LanguageScr->WRM_P_WarminTexts_Ss[static_cast<std::size_t>(index)].str(); }

// The region tab of a region, as a tap on it opens it.
void open_region_tab(World& w, int region) {
    // The switch takes no region, so the selection has to be made before it; in the other order
    // the tab would be drawn for whatever was selected earlier.
    w.select("Region", region);
    w.hub().CH_P_TabOn_Region_Switch();
}

// --- Layout -----------------------------------------------------------------------------------------

struct LayoutCase {
    // Decides whether the wall is among the buttons: the 1800 cases list it, the 2021 cases do
    // not.
    const char* age;
    int region;  // kHumanPort is coastal, kMainInland inland
    const char* title;
    // The index in this list is used twice: as the place in the anchor row and, from index 3 on,
    // as the index of the level label in the title.
    std::vector<const char*> buttons;  // shown, in the order of their places
    int places;                        // the anchor row: 3, 4 or 5 places
};

class RegionTabLayout : public ::testing::TestWithParam<LayoutCase> {};

// Opens the tab once per age and coast, then checks three things against the case: which title row
// is on and what its labels say, which buttons are on, and whether each shown button sits on the
// anchor of its place.
TEST_P(RegionTabLayout, TitleButtonsPlacesAndLevels) {
    const LayoutCase c = GetParam();
    World w(World::Options{c.age});
    GamePlayScr& h = w.hub();
    DataClass_Reg& r = w.reg(c.region);
    // Neighbouring labels get different numbers, so that a label filled from the wrong building is
    // noticed: with both wall and port the row reads 1, 2, 3, 2, 1.
    r.Reg_Region_Lvl = 1, r.Reg_Barrack_Lvl = 2, r.Reg_Garrison_Lvl = 3, r.Reg_Wall_Lvl = 2, r.Reg_Port_Lvl = 1;
    open_region_tab(w, c.region);

    ASSERT_TRUE(on(h.CH_P_Main));
    ASSERT_TRUE(on(h.CH_P_Upgrades_SlotsPanel));
    // The four title rows exclude one another. The one named by the case must be on and has its
    // labels read; for the other three it is enough that they are off.
    const struct {
        const char* name;
        tabula::Node* title;
        std::vector<tabula::Text*>* labels;
    } titles[4] = {{"CH_P_Reg_3_Slots_Title", h.CH_P_Reg_3_Slots_Title, &h.CH_P_Reg_3_Slots_Title_Txt},
                   {"CH_P_Reg_4_Slots_Title", h.CH_P_Reg_4_Slots_Title, &h.CH_P_Reg_4_Slots_Title_Txt},
                   {"CH_P_Reg_4_WithWall_Slots_Title", h.CH_P_Reg_4_WithWall_Slots_Title, &h.CH_P_Reg_4_WithWall_Slots_Title_Txt},
                   {"CH_P_Reg_5_Slots_Title", h.CH_P_Reg_5_Slots_Title, &h.CH_P_Reg_5_Slots_Title_Txt}};
    for (const auto& t : titles) {
        EXPECT_EQ(on(t.title), std::string(t.name) == c.title) << t.name;
        if (std::string(t.name) != c.title) continue;
        // Region, barrack, garrison, then wall and port where shown.
        std::vector<std::string> levels = {"1", "2", "3"};
        // The first three levels are fixed, the rest follow the buttons: a coastal region of 2021
        // has the port at index 3 and gives 1, 2, 3, 1, while an inland one of 1800 has the wall
        // there and gives 1, 2, 3, 2.
        for (std::size_t k = 3; k < c.buttons.size(); ++k) levels.push_back(std::string(c.buttons[k]) == "CH_P_Up_Wall_Butt" ? "2" : "1");
        // Stops the test before the loop below indexes past the end of a shorter label list.
        ASSERT_EQ(t.labels->size(), levels.size());
        for (std::size_t k = 0; k < levels.size(); ++k) EXPECT_EQ((*t.labels)[k]->text, levels[k]) << "label " << k;
    }

    // The row depends on the number of places alone: the port of 2021 and the wall of 1800 both
    // take the fourth anchor of the same row, although their titles differ.
    const std::vector<tabula::Layout*>& row = c.places == 3   ? h.CH_P_Upgrades_3_Slots_Positions_Rct
                                              : c.places == 4 ? h.CH_P_Upgrades_4_Slots_Positions_Rct
                                                              : h.CH_P_Upgrades_5_Slots_Positions_Rct;
    ASSERT_EQ(row.size(), c.buttons.size());
    tabula::Node* all[5] = {h.CH_P_Up_Region_Butt, h.CH_P_Up_Barrack_Butt, h.CH_P_Up_Garrison_Butt, h.CH_P_Up_Wall_Butt, h.CH_P_Up_Port_Butt};
    for (tabula::Node* b : all) {
        // The number of shown buttons serves as "not found", since real places end one below it.
        // In the three-button case the wall and the port keep place 3 and must therefore be off.
        std::size_t place = c.buttons.size();
        for (std::size_t k = 0; k < c.buttons.size(); ++k)
            if (b->name() == c.buttons[k]) place = k;
        EXPECT_EQ(on(b), place < c.buttons.size()) << b->name();
        const tabula::Layout* l = b->get<tabula::Layout>();
        // A hidden button has no place, and row[place] would lie past the end for it, so positions
        // are compared for shown buttons only.
        if (place < c.buttons.size() && l) {
            EXPECT_EQ(l->offset, row[place]->offset) << b->name() << " at place " << place;
        }
    }
}

// Age and coast are crossed: the later age drops the wall, the inland region drops the port. That
// gives 3, 4, 4 and 5 places, with two different titles for the two rows of four.
INSTANTIATE_TEST_SUITE_P(
    AgesAndCoasts, RegionTabLayout,
    ::testing::Values(
        LayoutCase{"2021", kMainInland, "CH_P_Reg_3_Slots_Title", {"CH_P_Up_Region_Butt", "CH_P_Up_Barrack_Butt", "CH_P_Up_Garrison_Butt"}, 3},
        LayoutCase{"2021", kHumanPort, "CH_P_Reg_4_Slots_Title",
                   {"CH_P_Up_Region_Butt", "CH_P_Up_Barrack_Butt", "CH_P_Up_Garrison_Butt", "CH_P_Up_Port_Butt"}, 4},
        LayoutCase{"1800", kMainInland, "CH_P_Reg_4_WithWall_Slots_Title",
                   {"CH_P_Up_Region_Butt", "CH_P_Up_Barrack_Butt", "CH_P_Up_Garrison_Butt", "CH_P_Up_Wall_Butt"}, 4},
        LayoutCase{"1800", kHumanPort, "CH_P_Reg_5_Slots_Title",
                   {"CH_P_Up_Region_Butt", "CH_P_Up_Barrack_Butt", "CH_P_Up_Garrison_Butt", "CH_P_Up_Wall_Butt", "CH_P_Up_Port_Butt"}, 5}),
    [](const ::testing::TestParamInfo<LayoutCase>& i) {
        // The test framework needs unique names made of letters, digits and underscores; age and
        // coast together give that for these four cases.
        return std::string(i.param.age) + (i.param.region == kHumanPort ? "_Coastal" : "_Inland");
    });

// Prices of the next level, the max-level markers and the port's technology block, which does not look
// at the coast.
TEST(RegionTab, PricesMarkersAndTheTechnologyBlock) {
    // The age of 1800 is chosen for its wall, whose price is checked here too.
    World w(World::Options{"1800"});
    GamePlayScr& h = w.hub();
    DataClass_Reg& r = w.reg(kHumanPort);
    // Region 2, garrison 3 and port 1 stand at their highest levels and must show the marker;
    // barrack 1 and wall 0 are below theirs and must not.
    r.Reg_Region_Lvl = 2, r.Reg_Barrack_Lvl = 1, r.Reg_Garrison_Lvl = 3, r.Reg_Wall_Lvl = 0, r.Reg_Port_Lvl = 1;
    // A price is looked up by the level being bought, not by the present one: the barrack at 1
    // reads entry 2, the wall at 0 reads entry 1. The other entries stay 0, so a lookup one off
    // would not show the expected number.
    h.Price_Up_Barrack_Lvls.assign(4, 0);
    h.Price_Up_Barrack_Lvls[2] = 1234;
    h.Price_Up_Wall_Lvls.assign(4, 0);
    h.Price_Up_Wall_Lvls[1] = 70;
    open_region_tab(w, kHumanPort);
    // Thousands are set apart by a space, so 1234 is drawn as "1 234".
    EXPECT_EQ(h.CH_P_Up_Barrack_Butt_Price_Txt->text, "1 234");
    EXPECT_EQ(h.CH_P_Up_Wall_Butt_Price_Txt->text, "70");
    EXPECT_TRUE(on(h.CH_P_Up_Region_MaxLevel));
    EXPECT_EQ(h.CH_P_Up_Region_MaxLevel_Txt->text, "2");
    EXPECT_FALSE(on(h.CH_P_Up_Barrack_MaxLevel));
    EXPECT_TRUE(on(h.CH_P_Up_Garrison_MaxLevel));
    EXPECT_FALSE(on(h.CH_P_Up_Wall_MaxLevel));
    EXPECT_TRUE(on(h.CH_P_Up_Port_MaxLevel)) << "ports end at level 1";
    EXPECT_FALSE(on(h.CH_P_Up_Port_TechBlock)) << "a port already built needs no technology";

    // An inland region without a port and without the technology: the block is drawn all the same
    // (it stays hidden with the port button).
    ASSERT_FALSE(h.TCK_P_TButts_Region_4_Line_Txts.empty());
    ASSERT_NE(h.TCK_P_TButts_Region_4_Line_Txts[0], nullptr);
    // The block takes the technology's name from this label, so a text set here must turn up in
    // the block after the tab is drawn again.
    h.TCK_P_TButts_Region_4_Line_Txts[0]->text = "Seafaring";
    w.country(kHuman).Ctr_Tech_Region_Line_4[0] = "NO";
    w.give(kMainInland, kHuman);
    open_region_tab(w, kMainInland);
    EXPECT_TRUE(on(h.CH_P_Up_Port_TechBlock));
    EXPECT_FALSE(h.CH_P_Up_Port_TechBlock->active_in_tree());
    EXPECT_EQ(h.CH_P_Up_Port_TechBlock_Teck_Txt->text, "Seafaring");
    // The technology is still "NO"; the switch alone makes the block go.
    w.arcade(2);
    open_region_tab(w, kMainInland);
    EXPECT_FALSE(on(h.CH_P_Up_Port_TechBlock));
}

// --- Upgrade requests and actions ---------------------------------------------------------------------

struct RequestCase {
    const char* name;
    // The index into the levels, prices, keys and requests of the test body; those four arrays
    // must keep the same order.
    int kind;  // 0 region, 1 barrack, 2 garrison, 3 wall, 4 port
    // The level before the request. The price in question is that of level + 1.
    int level;
    // Zero is just enough, -1 is one gold short. With a large negative value the player's gold
    // itself drops below zero.
    int gold_over_price;  // the player's gold minus the next level's price
    bool technology;      // the first technology of region line 4
    int arcade;           // a switch turned on, or -1
    // "YES" sends the request to the dialog, "NO" carries it out at once, and any other text does
    // neither.
    const char* confirm;  // SP_Confirm_RegionUpgrade_OnOff
    int warning;          // -1: none
    // "asks" means the dialog is open and the level unchanged, "acts" means the level is one
    // higher without a dialog, and "nothing" means neither has happened.
    const char* outcome;  // "asks", "acts" or "nothing"
};

class UpgradeRequest : public ::testing::TestWithParam<RequestCase> {};

// One body serves all five buildings: it sets the level, the gold and the switches of the case,
// presses the request and compares the warning, the dialog, the level and the key left behind.
TEST_P(UpgradeRequest, WarnsAsksOrActs) {
    const RequestCase c = GetParam();
    World w(World::Options{"1800"});
    GamePlayScr& h = w.hub();
    // Pointers to members let the kind choose the field; the region itself is fetched separately.
    int DataClass_Reg::*levels[5] = {&DataClass_Reg::Reg_Region_Lvl, &DataClass_Reg::Reg_Barrack_Lvl, &DataClass_Reg::Reg_Garrison_Lvl,
                                     &DataClass_Reg::Reg_Wall_Lvl, &DataClass_Reg::Reg_Port_Lvl};
    std::vector<int>* prices[5] = {&h.Price_Up_Region_Lvls, &h.Price_Up_Barrack_Lvls, &h.Price_Up_Garrison_Lvls, &h.Price_Up_Wall_Lvls,
                                   &h.Price_Up_Port_Lvls};
    const char* keys[5] = {"CH_P_Upgrade_Region_Lvl", "CH_P_Upgrade_Barrack_Lvl", "CH_P_Upgrade_Garrison_Lvl", "CH_P_Upgrade_Wall_Lvl",
                           "CH_P_Upgrade_Port_Lvl"};
    DataClass_Reg& r = w.reg(kHumanPort);
    r.*levels[c.kind] = c.level;
    prices[c.kind]->assign(5, 0);
    for (int k = 0; k < 5; ++k) (*prices[c.kind])[static_cast<std::size_t>(k)] = 100 * (k + 1);
    // Entry k costs 100 * (k + 1), so the entry of level + 1 costs 100 * (level + 2). From level 2
    // the next is entry 3 at 400, and from level 0 it is entry 1 at 200.
    const int price = 100 * (c.level + 2);
    w.country(kHuman).Ctr_Gold = price + c.gold_over_price;
    w.country(kHuman).Ctr_Tech_Region_Line_4[0] = c.technology ? "YES" : "NO";
    if (c.arcade >= 0) w.arcade(c.arcade);
    h.SP_Confirm_RegionUpgrade_OnOff = c.confirm;
    open_region_tab(w, kHumanPort);
    // Reset after the tab is open and just before the request, so that the key checked below can
    // only have been set by the request itself.
    h.SUR_P_WhatIssue = "Null";

    // Lambdas without captures convert to plain function pointers, which lets requests with
    // different names stand in one array and be picked by kind.
    void (*const requests[5])(GamePlayScr&) = {[](GamePlayScr& g) { g.CH_P_TabOn_Up_Region_Lvl(); },
                                               [](GamePlayScr& g) { g.CH_P_TabOn_Up_Barrack_Lvl(); },
                                               [](GamePlayScr& g) { g.CH_P_TabOn_Up_Garrison_Lvl(); },
                                               [](GamePlayScr& g) { g.CH_P_TabOn_Up_Wall_Lvl(); },
                                               [](GamePlayScr& g) { g.CH_P_TabOn_Up_Port_Lvl(); }};
    requests[c.kind](h);

    EXPECT_EQ(h.M_UI_WRM_Text->text, c.warning < 0 ? std::string() : warning(h, c.warning));
    const std::string outcome = c.outcome;
    EXPECT_EQ(on(h.SUR_P_Main), outcome == "asks");
    // Asking must leave the level alone; it may rise only once the dialog is answered with Yes,
    // which this test does not do.
    EXPECT_EQ(r.*levels[c.kind], c.level + (outcome == "acts" ? 1 : 0));
    // A refused request sets no key; any other leaves the kind's key set, whatever the switch.
    EXPECT_EQ(h.SUR_P_WhatIssue, c.warning < 0 ? keys[c.kind] : "Null");
    EXPECT_INVARIANTS(h);
}

// The barrack at level 2 needs 400: with 400 it asks, with 399 it warns. The highest level and the
// missing technology are tried with plenty of gold, so their warnings cannot be mistaken for the
// gold's. Switch 2 lifts the technology but not the price: the port at level 0 costs 200 and 199
// is refused. With switch 1 the wall asks even at -800 gold.
INSTANTIATE_TEST_SUITE_P(
    Rules, UpgradeRequest,
    ::testing::Values(RequestCase{"GoldEqualToThePriceAsks", 1, 2, 0, true, -1, "YES", -1, "asks"},
                      RequestCase{"UnderNoItActsAtOnce", 1, 2, 0, true, -1, "NO", -1, "acts"},
                      RequestCase{"OneGoldLessWarns9", 1, 2, -1, true, -1, "YES", 9, "nothing"},
                      RequestCase{"HighestLevelWarns6WhateverTheGold", 0, 2, 100000, true, -1, "YES", 6, "nothing"},
                      RequestCase{"PortWithoutTheTechnologyWarns5", 4, 0, 100000, false, -1, "YES", 5, "nothing"},
                      RequestCase{"ArcadeSwitch2LiftsTheTechnology", 4, 0, 0, false, 2, "YES", -1, "asks"},
                      RequestCase{"ArcadeSwitch2KeepsTheGoldTest", 4, 0, -1, false, 2, "YES", 9, "nothing"},
                      RequestCase{"ArcadeSwitch1LiftsTheGold", 3, 0, -1000, true, 1, "YES", -1, "asks"},
                      RequestCase{"AnyOtherSwitchValueDoesNothing", 2, 1, 0, true, -1, "maybe", -1, "nothing"}),
    [](const ::testing::TestParamInfo<RequestCase>& i) { return i.param.name; });

// Follows the whole path through the dialog: the request opens it and hides the panel, and Yes
// raises the level, takes the gold, refreshes the HUD and shows the panel again.
TEST(UpgradeAction, TheBarrackFromTwoToThreeChargesThePriceOfLevelThree) {
    World w;
    GamePlayScr& h = w.hub();
    // The two prices differ to tell the entries apart: 1000 - 900 leaves 100, whereas charging
    // entry 2, the price of the level already held, would leave 600.
    h.Price_Up_Barrack_Lvls = {0, 0, 400, 900};
    w.reg(kHumanPort).Reg_Barrack_Lvl = 2;
    w.country(kHuman).Ctr_Gold = 1000;
    h.SP_Confirm_RegionUpgrade_OnOff = "YES";
    open_region_tab(w, kHumanPort);
    h.CH_P_TabOn_Up_Barrack_Lvl();
    ASSERT_TRUE(on(h.SUR_P_Main));
    ASSERT_FALSE(on(h.CH_P_Main)) << "the panel that asks is hidden behind the dialog";
    h.SUR_P_TabOn_Yes();
    EXPECT_EQ(w.reg(kHumanPort).Reg_Barrack_Lvl, 3);
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 100);
    EXPECT_EQ(h.M_UI_Gold_Txt->text, "100");
    // The tab is drawn again: the barrack at its highest level.
    EXPECT_TRUE(on(h.CH_P_Main));
    EXPECT_TRUE(on(h.CH_P_Up_Barrack_MaxLevel));
    // Label 1 is the barrack's; a coastal region without a wall uses the row of four.
    EXPECT_EQ(h.CH_P_Reg_4_Slots_Title_Txt[1]->text, "3");
    EXPECT_INVARIANTS(h);

    // With arcade switch 1 the level rises and nothing is paid.
    w.arcade(1);
    // The level is put back by hand and the gold stays at 100. The next level costs 900, so
    // without the switch this request would be refused.
    w.reg(kHumanPort).Reg_Barrack_Lvl = 2;
    open_region_tab(w, kHumanPort);
    h.CH_P_TabOn_Up_Barrack_Lvl();
    h.SUR_P_TabOn_Yes();
    EXPECT_EQ(w.reg(kHumanPort).Reg_Barrack_Lvl, 3);
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 100);
    EXPECT_INVARIANTS(h);
}

TEST(UpgradeAction, AGarrisonRaisedToLevelTwoIsRefilledForIt) {
    World w;
    GamePlayScr& h = w.hub();
    // The garrison goes from 1 to 2 and pays entry 2. The gold is exactly 300, which must be
    // enough and leave 0.
    h.Price_Up_Garrison_Lvls = {0, 0, 300, 600};
    w.country(kHuman).Ctr_Gold = 300;
    h.SP_Confirm_RegionUpgrade_OnOff = "NO";
    open_region_tab(w, kHumanPort);
    h.CH_P_TabOn_Up_Garrison_Lvl();
    EXPECT_EQ(w.reg(kHumanPort).Reg_Garrison_Lvl, 2);
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 0);
    // The slots are rewritten for the new level and not merely topped up: three squads of the
    // first tier, three of the second, and the last four of the ten places empty.
    EXPECT_EQ(texts(w.reg(kHumanPort).Reg_GarrisonSlots),
              (Slots{"TroopType_1_0", "TroopType_1_0", "TroopType_1_0", "TroopType_1_1", "TroopType_1_1", "TroopType_1_1", "Null", "Null",
                     "Null", "Null"}));
    EXPECT_INVARIANTS(h);
}

// --- Vassals ----------------------------------------------------------------------------------------

// kHuman holds kHumanPort and kMainInland, so the owner of the region holds two regions; kOneRegion
// loses its region to kMain, so kOneRegion and kDead hold none.
void vassal_world(World& w) {
    // The second region matters: an owner left with a single one is offered no vassal at all.
    w.give(kMainInland, kHuman);
    w.give(kDeadEnd, kMain);
}

// Each case replaces the region's native owners, opens the tab again and compares the two buttons,
// which exclude one another. The same world runs through the cases, so a button left on from the
// case before would be noticed.
TEST(Vassalise, ButtonsByTheNativeOwnersThatHoldNoRegion) {
    World w;
    vassal_world(w);
    GamePlayScr& h = w.hub();
    RegScr& r = w.region(kHumanPort);
    const struct {
        // The value -1 and countries that still hold a region drop out. {kMain, kDead} leaves
        // kDead alone and gives the single button; {kOneRegion, kMain, -1, kDead} leaves two, so
        // the plural button shows "2".
        std::vector<int> natives;
        const char* shown;  // "none", "single" or "plural"
        // With several candidates this is the first of them in list order, here kOneRegion.
        // Without a candidate it is not compared.
        int single;
        const char* count;
    } cases[] = {
        {{}, "none", -1, ""},
        {{-1, kMain, kHuman}, "none", -1, ""},
        {{kMain, kDead}, "single", kDead, ""},
        {{kOneRegion, kMain, -1, kDead}, "plural", kOneRegion, "2"},
    };
    // The buttons are worked out while the tab is drawn, so the owners have to be in place before
    // it opens.
    for (const auto& c : cases) {
        r.Reg_Native_Owners = c.natives;
        open_region_tab(w, kHumanPort);
        const std::string shown = c.shown;
        EXPECT_EQ(on(h.CH_P_Region_Vassalise_Single_Butt), shown == "single") << shown;
        EXPECT_EQ(on(h.CH_P_Region_Vassalise_Plural_Butt), shown == "plural") << shown;
        if (shown != "none") {
            EXPECT_EQ(h.CH_P_Region_Vassalise_Single_CountryID, c.single);
        }
        if (shown == "single") {
            EXPECT_EQ(h.CH_P_Region_Vassalise_Single_Butt_ico->sprite, h.Ctrs_Flags_and_Colors[kDead]->sprite);
        }
        if (shown == "plural") {
            EXPECT_EQ(h.CH_P_Region_Vassalise_Plural_Butt_Txt->text, c.count);
        }
    }

    // None while the player is a vassal, nor when the owner holds a single region.
    r.Reg_Native_Owners = {kDead};
    // kDead alone would give the single button, as the third case showed; its absence now is due
    // to the player being a vassal.
    w.vassal(kHuman, kAlly);
    open_region_tab(w, kHumanPort);
    EXPECT_FALSE(on(h.CH_P_Region_Vassalise_Single_Butt));
    // The bond is ended before the region is given away, so that the last check rests on the
    // number of regions and not on the vassalage.
    relations::vassal_end(h, kAlly, kHuman);
    w.give(kMainInland, kMain);
    open_region_tab(w, kHumanPort);
    EXPECT_FALSE(on(h.CH_P_Region_Vassalise_Single_Butt));
}

// kMain stands between the two candidates in the list on purpose: it holds regions and must be
// skipped without leaving a gap among the buttons.
TEST(Vassalise, TheChooserListsTheCandidatesInTheirOrderAndAsks) {
    World w;
    vassal_world(w);
    GamePlayScr& h = w.hub();
    w.region(kHumanPort).Reg_Native_Owners = {kDead, kMain, kOneRegion};
    open_region_tab(w, kHumanPort);
    ASSERT_TRUE(on(h.CH_P_Region_Vassalise_Plural_Butt));
    h.CH_P_TabOn_Region_Vassalise("Plural");
    EXPECT_TRUE(on(h.VSL_P_Main));
    EXPECT_FALSE(on(h.CH_P_Main));
    EXPECT_FALSE(on(h.Panel_Main_UI));
    EXPECT_TRUE(on(h.Panels_Shadow_BG));
    // Three buttons are needed: two for the candidates and a third to prove that nothing is listed
    // after them.
    ASSERT_GE(h.VSL_P_Butts_Butts.size(), 3u);
    EXPECT_TRUE(on(h.VSL_P_Butts_Butts[0]));
    EXPECT_TRUE(on(h.VSL_P_Butts_Butts[1]));
    EXPECT_FALSE(on(h.VSL_P_Butts_Butts[2]));
    EXPECT_EQ(h.VSL_P_Butts_Butts_CountryID[0], kDead);
    // The button's index is not the index in the native owners: kOneRegion is third there but
    // second here. A press must therefore go through this array to find its country.
    EXPECT_EQ(h.VSL_P_Butts_Butts_CountryID[1], kOneRegion);
    EXPECT_EQ(h.VSL_P_Butts_Txts[1]->text, h.Ctrs_Names[kOneRegion].str());
    EXPECT_EQ(h.VSL_P_Butts_Flags[0]->sprite, h.Ctrs_Flags_and_Colors[kDead]->sprite);

    // Close goes back to the panel; a button asks about its country.
    h.VSL_P_TabOn_Close();
    EXPECT_TRUE(on(h.CH_P_Main));
    EXPECT_TRUE(on(h.Panel_Main_UI));
    h.CH_P_TabOn_Region_Vassalise("Plural");
    // Button 1 hands its stored country to the dialog, which keeps it in SUR_P_WhatID until the
    // answer.
    h.VSL_P_TabOn_Buttons(1);
    EXPECT_FALSE(on(h.VSL_P_Main));
    EXPECT_TRUE(on(h.SUR_P_Main));
    EXPECT_EQ(h.SUR_P_WhatIssue, "CH_P_Region_Vassalise");
    EXPECT_EQ(h.SUR_P_WhatID, kOneRegion);

    // Any other code does nothing.
    h.SUR_P_TabOn_No();
    // The dialog has been closed with No before this, so if either panel were open afterwards,
    // this call would have opened it.
    h.CH_P_TabOn_Region_Vassalise("Several");
    EXPECT_FALSE(on(h.VSL_P_Main));
    EXPECT_FALSE(on(h.SUR_P_Main));
}

// With one candidate the chooser is passed over and the dialog comes at once. Yes then hands over
// the region, sets the bond on both sides, levels the attitudes and redraws the panel.
TEST(Vassalise, FromThePanelTheAttitudesBecome50AndAHumanVassalIsTold) {
    World w;
    vassal_world(w);
    GamePlayScr& h = w.hub();
    w.region(kHumanPort).Reg_Native_Owners = {kDead};
    // Marks the vassal as a human player, which is what earns it the message checked at the end;
    // the battle test leaves this out and expects none.
    w.country(kDead).Ctr_IsPlayer = "YES";
    // A value away from 50 in both directions, so that the 50s below must have been written by the
    // new bond.
    w.attitudes(kHuman, kDead, -30);
    open_region_tab(w, kHumanPort);
    h.CH_P_TabOn_Region_Vassalise("Single");
    ASSERT_TRUE(on(h.SUR_P_Main));
    h.SUR_P_TabOn_Yes();

    // The region itself passes to the vassal, so the player looks at a foreign region when the tab
    // is drawn again.
    EXPECT_EQ(w.reg(kHumanPort).Reg_CurrentOwner, kDead);
    EXPECT_EQ(w.country(kDead).Ctr_IsVassalOf, kHuman);
    EXPECT_EQ(w.country(kHuman).Octrs_IsMyVassal[kDead], "YES");
    EXPECT_EQ(w.country(kHuman).Ctr_Vassals_Amt, 1);
    EXPECT_EQ(w.country(kDead).Octrs_Attitudes[kHuman], 50);
    EXPECT_EQ(w.country(kHuman).Octrs_Attitudes[kDead], 50);
    EXPECT_EQ(h.M_UI_Vassals_Txt->text, "1");
    // The region tab is drawn again, now on the vassal's region behind its cover.
    EXPECT_TRUE(on(h.CH_P_Main));
    EXPECT_TRUE(on(h.CH_P_ActionsBlockedPanel));
    const DataClass_Ctr& vassal = w.country(kDead);
    // A missing message is reported as the size of the array, hence the check before the slot is
    // used. The same slot of Eve_Issue_1_Int holds the overlord's number.
    const std::size_t slot = vassal.Eve_Issue_1.find("youHaveBeenVassalized");
    ASSERT_LT(slot, vassal.Eve_Issue_1.size());
    EXPECT_EQ(vassal.Eve_Issue_1_Int[slot], kHuman);
    EXPECT_INVARIANTS(h);
}

TEST(Vassalise, AfterABattleTheAttitudesStay) {
    World w;
    vassal_world(w);
    GamePlayScr& h = w.hub();
    w.attitudes(kHuman, kDead, -30);
    w.select("Region", kHumanPort);
    // The opener has to be set before the chooser opens: it decides that the question gets the key
    // ATK_P_Region_Vassalise, and with it that the attitudes are kept and the region panel stays
    // shut.
    h.VSL_P_WhatPanelWasActiveBefore = "ATK_P";
    w.region(kHumanPort).Reg_Native_Owners = {kDead};
    // The chooser is opened directly, so even a single candidate is listed, as button 0.
    h.VSL_P_DoOpen(kHumanPort);
    h.VSL_P_TabOn_Buttons(0);
    EXPECT_EQ(h.SUR_P_WhatIssue, "ATK_P_Region_Vassalise");
    h.SUR_P_TabOn_Yes();
    EXPECT_EQ(w.reg(kHumanPort).Reg_CurrentOwner, kDead);
    EXPECT_EQ(w.country(kDead).Ctr_IsVassalOf, kHuman);
    EXPECT_EQ(w.country(kDead).Octrs_Attitudes[kHuman], -30);
    EXPECT_EQ(w.country(kHuman).Octrs_Attitudes[kDead], -30);
    EXPECT_FALSE(on(h.CH_P_Main)) << "the region panel is not shown after a battle";
    // The search gives the size of the array when the text is not in it.
    EXPECT_EQ(w.country(kDead).Eve_Issue_1.find("youHaveBeenVassalized"), w.country(kDead).Eve_Issue_1.size())
        << "a computer vassal gets no message";
    EXPECT_INVARIANTS(h);
}

// A vassal outside the roster, or the player itself, is refused whole.
TEST(Vassalise, AVassalOutsideTheRosterOrThePlayerItselfChangesNothing) {
    World w;
    vassal_world(w);
    GamePlayScr& h = w.hub();
    // One below the roster, the first number past its end, and the player, who cannot be their own
    // vassal.
    for (int id : {-1, kCountries, kHuman}) {
        w.select("Region", kHumanPort);
        // Taken after the selection, so the comparison covers just the question and its answer; an
        // empty string means that no difference was found.
        const DataClass_Game before = w.snapshot();
        // The dialog is asked directly, since the panel's buttons would not offer these countries.
        // The refusal must therefore come from the action behind Yes.
        h.SUR_P_DoAsk("CH_P_Region_Vassalise", id);
        h.SUR_P_TabOn_Yes();
        EXPECT_EQ(w.changes_since(before), "") << id;
    }
}

// --- Troop slots ------------------------------------------------------------------------------------

TEST(TroopSlots, ThePictureOfTheAgeAndTier) {
    const struct {
        const char* age;
        const char* key;
        // Names the expected icon array as a member of the hub. The same type number means
        // different arms by age: type 3 is artillery in 1800, a tank in 2021 and a trebuchet in
        // 400, and 1700 draws on the 1800 set.
        std::vector<tabula::Sprite> LooksHub::*icons;
        // The last number of the key, used as the index into the icon array: "TroopType_2_1" shows
        // picture 1.
        std::size_t tier;
    } cases[] = {
        {"1700", "TroopType_2_1", &LooksHub::G_1800_Cavalry_All_icos, 1},
        {"1800", "TroopType_3_0", &LooksHub::G_1800_Artillery_All_icos, 0},
        {"2021", "TroopType_3_1", &LooksHub::G_2021_Tank_All_icos, 1},
        {"1914", "TroopType_2_0", &LooksHub::G_1914_Artillery_All_icos, 0},
        {"400", "TroopType_3_1", &LooksHub::G_400_Trebuchet_All_icos, 1},
        {"-200", "TroopType_1_2", &LooksHub::G_m200_Infantry_All_icos, 2},
    };
    World w;
    GamePlayScr& h = w.hub();
    for (const auto& c : cases) {
        // Changing the age in the data is enough, because the picture is chosen when the slots are
        // drawn; no new world is needed.
        h.MyData->Game_GameAge = c.age;
        // The squad under test stands second, behind plain infantry, so the checks below look at
        // slot 1.
        w.army(kHumanPort, kHuman, {"TroopType_1_0", c.key});
        h.TroopSlots_DoShowTroops_InUI("ChoicePanel", "Army", "None", kHumanPort, kHuman);
        ASSERT_LT(c.tier, (h.*c.icons).size()) << c.age;
        EXPECT_EQ(h.CH_P_TroopSlots_Troop_Icons[1]->sprite, (h.*c.icons)[c.tier]) << c.age << " " << c.key;
        EXPECT_TRUE(on(h.CH_P_TroopSlots_Colors[1]));
        EXPECT_EQ(h.CH_P_TroopSlots_Colors[1]->color, h.Ctrs_UniformColors[kHuman]);
    }

    // A tier beyond the icon array matches nothing: the slot keeps its last picture.
    h.MyData->Game_GameAge = "2021";
    // One picture is left, index 0, so tier 1 of the tank lies just past the end.
    h.G_2021_Tank_All_icos.resize(1);
    const tabula::Sprite before = h.CH_P_TroopSlots_Troop_Icons[1]->sprite;
    w.army(kHumanPort, kHuman, {"TroopType_1_0", "TroopType_3_1"});
    h.TroopSlots_DoShowTroops_InUI("ChoicePanel", "Army", "None", kHumanPort, kHuman);
    EXPECT_EQ(h.CH_P_TroopSlots_Troop_Icons[1]->sprite, before);
    EXPECT_TRUE(on(h.CH_P_TroopSlots_GOB[1]));
}

// Draws the same ten slots for an army, a foreign army, a full army, a fleet and a garrison in
// turn. The world is reused, so each drawing must also clear what the one before left on.
TEST(TroopSlots, RanksHireSlotsAndCounters) {
    World w;
    GamePlayScr& h = w.hub();
    // Four pictures make ranks 0 to 3 valid: rank 3 is the last with a picture and rank 7 is past
    // the end.
    ASSERT_EQ(h.G_Troops_Rangs_icons->size(), 4u);
    w.select("Region", kHumanPort);
    // The troop page in view, so that what shows is what a player sees.
    h.CH_P_Main->set_active(true);
    h.CH_P_Troops_SlotsPanel->set_active(true);
    // Ranks of an army: 2 shows picture 2, a rank past the pictures none.
    w.army(kHumanPort, kHuman, {"TroopType_1_0", "TroopType_1_1", "TroopType_2_0", "TroopType_3_0"}, 1, {2, 7, 0, 3});
    h.TroopSlots_DoCountTroopsAmounts_InRegArmy("Army", kHumanPort);
    h.TroopSlots_DoShowTroops_InUI("ChoicePanel", "Army", "None", kHumanPort, kHuman);
    EXPECT_TRUE(on(h.CH_P_TroopSlots_Rangs[0]));
    EXPECT_EQ(h.CH_P_TroopSlots_Rangs[0]->sprite, (*h.G_Troops_Rangs_icons)[2]);
    EXPECT_FALSE(on(h.CH_P_TroopSlots_Rangs[1]));
    EXPECT_EQ(h.CH_P_TroopSlots_Rangs[3]->sprite, (*h.G_Troops_Rangs_icons)[3]);
    // Squads are tallied by type, whatever their tier: two of type 1, one of type 2 and one of
    // type 3.
    EXPECT_EQ(h.CH_P_Troops_3_Slots_Title_Txt[0]->text, "2");
    EXPECT_EQ(h.CH_P_Troops_3_Slots_Title_Txt[1]->text, "1");
    EXPECT_EQ(h.CH_P_Troops_3_Slots_Title_Txt[2]->text, "1");
    // Four squads of the player's own army: the hire slot is slot 4.
    for (std::size_t i = 0; i < 10; ++i) {
        // Four squads fill slots 0 to 3 and the hire slot follows as slot 4, so five are on; the
        // hire icon may be seen in the last of these alone.
        EXPECT_EQ(on(h.CH_P_TroopSlots_GOB[i]), i <= 4) << i;
        EXPECT_EQ(h.CH_P_TroopSlots_Hire_Icons[i]->active_in_tree(), i == 4) << i;
    }

    // Another country's army: no hire slot, unless arcade switch 2 is on.
    w.army(kHumanPort, kEnemy, {"TroopType_1_0", "TroopType_1_1", "TroopType_2_0", "TroopType_3_0"});
    h.TroopSlots_DoShowTroops_InUI("ChoicePanel", "Army", "None", kHumanPort, kEnemy);
    EXPECT_FALSE(on(h.CH_P_TroopSlots_GOB[4]));
    EXPECT_FALSE(on(h.CH_P_TroopSlots_Hire_Icons[4]));
    w.arcade(2);
    // The switch is read when the slots are drawn, so the same call is made again.
    h.TroopSlots_DoShowTroops_InUI("ChoicePanel", "Army", "None", kHumanPort, kEnemy);
    EXPECT_TRUE(h.CH_P_TroopSlots_Hire_Icons[4]->active_in_tree());
    // Ten squads leave no place.
    w.army(kHumanPort, kHuman, Slots(10, "TroopType_1_0"));
    h.TroopSlots_DoShowTroops_InUI("ChoicePanel", "Army", "None", kHumanPort, kHuman);
    // The hire slot comes right after the last squad. With ten squads that would be index 10, one
    // past the last slot.
    for (tabula::Node* hire : h.CH_P_TroopSlots_Hire_Icons) EXPECT_FALSE(on(hire));

    // A fleet of the player: its hire icon is switched on under a hidden slot, so none shows.
    w.select("Ship", kSouthSea);
    w.fleet(kSouthSea, kHuman, {"TroopType_1_0", "TroopType_1_0"});
    h.TroopSlots_DoShowTroops_InUI("ChoicePanel", "Ship", "None", kSouthSea, kHuman);
    EXPECT_FALSE(on(h.CH_P_TroopSlots_GOB[2]));
    EXPECT_FALSE(h.CH_P_TroopSlots_Hire_Icons[2]->active_in_tree());

    // A garrison shows no ranks, whatever its army's ranks.
    w.select("Region", kHumanPort);
    // The army standing there gets rank 3, so a garrison drawn with the army's ranks would show a
    // picture in slot 0.
    w.army(kHumanPort, kHuman, {"TroopType_1_0"}, 1, {3});
    h.TroopSlots_DoCountTroopsAmounts_InRegArmy("Garrison", kHumanPort);
    h.TroopSlots_DoShowTroops_InUI("ChoicePanel", "Garrison", "None", kHumanPort, kHuman);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_FALSE(on(h.CH_P_TroopSlots_Rangs[i]));
    EXPECT_TRUE(on(h.CH_P_TroopSlots_GOB[3]));
    // The garrison has four squads in slots 0 to 3. Slot 4 stays off although the region is the
    // player's own: a garrison gets no hire slot.
    EXPECT_FALSE(on(h.CH_P_TroopSlots_GOB[4]));
    EXPECT_EQ(h.CH_P_Troops_3_Slots_Title_Txt[0]->text, "4");
}

// The buildings counter reads occupied places over places in all. Region level 1 gives three
// places and level 2 gives four, so two buildings at level 1 read "2/3".
TEST(TabCounters, BuildingsGarrisonAndArmy) {
    World w;
    GamePlayScr& h = w.hub();
    DataClass_Reg& r = w.reg(kHumanPort);
    const struct {
        int level;
        std::vector<const char*> buildings;
        const char* counter;
    } cases[] = {{1, {}, "0/3"}, {1, {"BuildingType_1_0", "BuildingType_2_0"}, "2/3"},
                 {2, {"BuildingType_1_0", "BuildingType_2_0", "BuildingType_3_0", "BuildingType_1_1"}, "4/4"}};
    for (const auto& c : cases) {
        r.Reg_Region_Lvl = c.level;
        // The rest is filled with "Null", the mark of an empty place, so that no building of the
        // case before is counted.
        for (std::size_t i = 0; i < r.Reg_Buildings.size(); ++i) r.Reg_Buildings[i] = i < c.buildings.size() ? c.buildings[i] : "Null";
        open_region_tab(w, kHumanPort);
        EXPECT_EQ(h.CH_P_Buildings_Switch_Txt->text, c.counter);
    }
    EXPECT_EQ(h.CH_P_Garrison_Switch_Txt->text, "4");
    // The HUD refresh redraws the counters of the open panel.
    w.army(kHumanPort, kHuman, {"TroopType_1_0", "TroopType_1_0", "TroopType_2_0"}, 2);
    // The tab is not opened again here: the counters have to follow from the HUD refresh alone.
    h.M_UI_Do_SetPlayerPanel();
    EXPECT_EQ(h.CH_P_Army_Switch_Txt->text, "3");
    // The 2 passed to the army above is its moves, shown apart from its three squads.
    EXPECT_EQ(h.CH_P_Army_Move_Txt->text, "2");
}

// --- Closing, the arcade tools and help -------------------------------------------------------------

TEST(RegionPanelClose, EverythingGoesAndTheDimmedHirePanelGivesTheHudBack) {
    World w;
    GamePlayScr& h = w.hub();
    w.army(kHumanPort, kHuman);
    open_region_tab(w, kHumanPort);
    // The hire panel open over the dimmed background, the HUD hidden.
    h.CH_P_HireTroops->set_active(true);
    h.Panels_Shadow_BG->set_active(true);
    h.Panel_Main_UI->set_active(false);
    h.MAP_Seas->set_active(true);
    h.ArmyMoving = true;
    h.M_UI_WRM_Text->text = "a warning\n";
    h.CH_P_TabOn_Close();
    EXPECT_EQ(h.M_UI_WRM_Text->text, "");
    EXPECT_FALSE(on(h.Panels_Shadow_BG));
    EXPECT_TRUE(on(h.Panel_Main_UI));
    // One or more of each sort: whole panels, a title row, an upgrade button and a highest-level
    // marker.
    for (const tabula::Node* n : {h.CH_P_Main, h.CH_P_HireTroops, h.CH_P_Upgrades_SlotsPanel, h.CH_P_Reg_4_Slots_Title,
                                  h.CH_P_Up_Region_Butt, h.CH_P_Up_Port_MaxLevel})
        EXPECT_FALSE(on(n)) << n->name();
    for (const tabula::Image* b : {h.CH_P_Owner_Butt, h.CH_P_Region_Switch_Butt, h.CH_P_Army_Switch_Butt}) {
        EXPECT_FALSE(on(b)) << b->node()->name();
        // A tab's button carries the selected colour while its page is in view, so the close must
        // put the plain one back.
        EXPECT_EQ(b->color, h.Col_UI_C_Buton_Circle) << b->node()->name();
    }
    // Unlike the widgets above, the title of the arcade tools is left on by the close.
    EXPECT_TRUE(on(h.ARC_P_ADDI_CH_P_Title));
    EXPECT_FALSE(h.ArmyMoving);
    EXPECT_TRUE(on(h.MAP_Seas)) << "the seas stay for a region";
    EXPECT_EQ(h.Regs_Areas_Colors[kHumanPort]->color, h.Ctrs_Flags_and_Colors[kHuman]->color);

    // With a sea selected the seas go, and the region of the same number takes its owner's colour.
    h.Regs_Areas_Colors[kNorthSea]->color = h.Col_Reg_Selected;
    w.select("Sea", kNorthSea);
    h.CH_P_OffAllPanels();
    EXPECT_FALSE(on(h.MAP_Seas));
    EXPECT_EQ(h.Regs_Areas_Colors[kNorthSea]->color, h.Ctrs_Flags_and_Colors[w.reg(kNorthSea).Reg_CurrentOwner]->color);
}

TEST(RegionPanelArcade, TheToolsOfEachTab) {
    World w;
    GamePlayScr& h = w.hub();
    // The region panel's tools, 4 to 12 (0 to 3 are the HUD's).
    auto shown_tools = [&h] {
        std::vector<int> tools;
        // Starts past the HUD's own tools. An entry may be null, which counts as not shown.
        for (int k = 4; k < static_cast<int>(h.ARC_P_ADDI_Buttons.size()); ++k)
            if (on(h.ARC_P_ADDI_Buttons[static_cast<std::size_t>(k)])) tools.push_back(k);
        return tools;
    };
    // Switch 0 off: no tool is touched.
    open_region_tab(w, kMainInland);
    EXPECT_EQ(shown_tools(), std::vector<int>{});
    w.arcade(0);
    // Every tool is switched on first, so a tab has to hide those that are not its own as well as
    // show those that are.
    for (tabula::Node* tool : h.ARC_P_ADDI_Buttons)
        if (tool) tool->set_active(true);
    open_region_tab(w, kHumanPort);
    EXPECT_EQ(shown_tools(), (std::vector<int>{6, 7}));
    open_region_tab(w, kMainInland);
    // Tools 6 and 7 belong to the region tab, while 4 and 5 join them for a region of another
    // country; the player's own region showed 6 and 7 alone.
    EXPECT_EQ(shown_tools(), (std::vector<int>{4, 5, 6, 7}));
    // The country offered for play is the owner of the selected region.
    EXPECT_EQ(h.ARC_P_ADDI_PlayFor_ID, kMain);
    EXPECT_EQ(h.ARC_P_ADDI_PlayFor_Flag->sprite, h.Ctrs_Flags_and_Colors[kMain]->sprite);
    h.CH_P_TabOn_Garrison_Switch();
    // Changing the tab swaps 6 and 7 for 8 and 9, and 4 and 5 stay because the region is still
    // foreign.
    EXPECT_EQ(shown_tools(), (std::vector<int>{4, 5, 8, 9}));
}

// One button serves every page, so the key it asks about must follow the tab in view: the region
// tab gives CH_P_Upgrades, the garrison tab CH_P_Garrison.
TEST(RegionPanelHelp, TheInfoButtonExplainsThePageInView) {
    World w;
    GamePlayScr& h = w.hub();
    uitest::Player p(w.scene().scene, &w.scene().tasks());
    open_region_tab(w, kHumanPort);
    ASSERT_TRUE(p.tap(h.CH_P_Info_Butt));
    EXPECT_TRUE(on(h.INF_P_Main));
    EXPECT_EQ(h.INF_P_WhatIssue, "CH_P_Upgrades");
    h.INF_P_TabOn_Accept();
    h.CH_P_TabOn_Garrison_Switch();
    ASSERT_TRUE(p.tap(h.CH_P_Info_Butt));
    EXPECT_EQ(h.INF_P_WhatIssue, "CH_P_Garrison");
}

// --- A player's taps ---------------------------------------------------------------------------------

TEST(RegionPanelPlay, APlayerUpgradesTheirRegionAndMeetsTheCoverOnAnother) {
    World w;
    GamePlayScr& h = w.hub();
    uitest::Player p(w.scene().scene, &w.scene().tasks());
    h.SP_Confirm_RegionUpgrade_OnOff = "YES";
    // The region starts at level 1 and buys entry 2: 1000 - 800 leaves 200.
    h.Price_Up_Region_Lvls = {0, 0, 800};
    w.country(kHuman).Ctr_Gold = 1000;

    // A tap on the player's region through the map input.
    RegScr& own = w.region(kHumanPort);
    // The map takes screen points, so the town's place in the world goes through the camera. Press
    // and release at the same point make a tap and not a drag.
    const tabula::Vec2 at = h.Cam->world_to_screen_point(own.Reg_City->world_position()).xy();
    own.Reg_Press(at);
    own.Reg_Release(at);
    ASSERT_TRUE(on(h.CH_P_Main));
    EXPECT_EQ(h.CH_P_Region_Switch_Butt->color, h.Col_UI_C_Buton_Selected);
    EXPECT_FALSE(on(h.CH_P_ActionsBlockedPanel));

    // The upgrade asks; Yes raises the level, takes the gold and draws the tab again.
    ASSERT_TRUE(p.tap(h.CH_P_Up_Region_Butt));
    ASSERT_TRUE(on(h.SUR_P_Main));
    ASSERT_TRUE(p.tap(h.SUR_P_Butt_Yes));
    EXPECT_EQ(w.reg(kHumanPort).Reg_Region_Lvl, 2);
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 200);
    EXPECT_TRUE(on(h.CH_P_Up_Region_MaxLevel));
    // The new level opens a fourth building place, and the counter follows since the tab is drawn
    // again.
    EXPECT_EQ(h.CH_P_Buildings_Switch_Txt->text, "0/4");

    // The garrison tab shows its four squads.
    ASSERT_TRUE(p.tap(h.CH_P_Garrison_Switch_Butt->node()));
    EXPECT_TRUE(on(h.CH_P_Troops_SlotsPanel));
    // Four squads and no hire slot after them, as for any garrison; an army of four would show
    // five slots.
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(on(h.CH_P_TroopSlots_GOB[i]), i < 4) << i;
    EXPECT_EQ(h.CH_P_Garrison_Switch_Butt->color, h.Col_UI_C_Buton_Selected);
    EXPECT_TRUE(on(h.CH_P_Region_HireArmy_Butt)) << "no army stands there: the player may hire one";

    // The owner button of one's own region opens the country panel's launcher.
    ASSERT_TRUE(p.tap(h.CH_P_Owner_Butt->node()));
    EXPECT_EQ(h.SelectedCountry_diplomacy, kHuman);
    // The launcher runs as a task, so the panel has not finished opening when the tap returns; the
    // short run after this lets it go on.
    EXPECT_TRUE(h.CTR_P_TaskHandle.running());
    p.run_for(0.1);

    // Another country's region: the cover, its owner's flag, no hire button; a tap on its upgrade
    // button reaches the cover and changes nothing.
    h.CH_P_OffAllPanels();
    // Plenty of gold, so that a refused upgrade cannot be put down to the price.
    w.country(kHuman).Ctr_Gold = 100000;
    open_region_tab(w, kMainInland);
    EXPECT_TRUE(on(h.CH_P_ActionsBlockedPanel));
    EXPECT_EQ(h.CH_P_OwnerButt_Flag_Ico->sprite, h.Ctrs_Flags_and_Colors[kMain]->sprite);
    EXPECT_FALSE(on(h.CH_P_Region_HireArmy_Butt));
    // The button is drawn and switched on, so what stops the tap is the cover lying over it.
    ASSERT_TRUE(on(h.CH_P_Up_Region_Butt));
    const DataClass_Game before = w.snapshot();
    EXPECT_FALSE(p.can_tap(h.CH_P_Up_Region_Butt));
    // Presses the raw point instead of the widget, so whatever is topmost there takes the tap, as
    // with a real finger.
    p.tap_at(p.centre_of(*h.CH_P_Up_Region_Butt));
    EXPECT_FALSE(on(h.SUR_P_Main));
    EXPECT_EQ(w.changes_since(before), "");
    // The tabs, the owner button and close stay within reach: the owner button opens negotiations.
    EXPECT_TRUE(p.can_tap(h.CH_P_Garrison_Switch_Butt->node()));
    EXPECT_TRUE(p.can_tap(h.CH_P_Close_Butt));
    ASSERT_TRUE(p.tap(h.CH_P_Owner_Butt->node()));
    EXPECT_EQ(h.SelectedCountry_diplomacy, kMain);
    EXPECT_TRUE(on(h.WAI_P_Main)) << "the negotiations launcher runs behind the wait panel";
    p.run_for(0.1);
    // The offer panel opens with its partner, and the region panel closes before it.
    EXPECT_TRUE(on(h.DIO_P_Main));
    EXPECT_FALSE(on(h.CH_P_Main));
    EXPECT_EQ(h.Regs_Areas_Colors[kMainInland]->color, h.Ctrs_Flags_and_Colors[kMain]->color);
}

}  // namespace
