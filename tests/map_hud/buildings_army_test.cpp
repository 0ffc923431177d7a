// The buildings tab with its build panel, the army and ship tabs with the squad hire panel, their
// requests and the map's army titles, on the fixture world (kHuman's turn); then a player's taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/ui.h"
#include "texts/language_scr.h"
#include "ui/map_hud/camera_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"
#include "ui/map_hud/tap_on_scr.h"
#include "ui_driver.h"

using namespace fixture;

namespace {

// Takes the expected text from the game's language table, so the tests name a warning by its index
// and keep holding when the wording changes.
std::string warning(GamePlayScr& h, int index) { return h._LanguageScr->WRM_P_WarminTexts_Ss[static_cast<std::size_t>(index)].str(); }

// True only when the node and its parents are active, so an active panel inside a closed one
// counts as hidden. A null node counts as hidden too, so a missing object fails an expectation
// instead of crashing the test.
bool on(const tabula::Node* n) { return n && n->active_in_tree(); }
// Asks the image's node alone: the image's own `enabled` flag and its picture are not looked at,
// which is why some tests check the sprite as well.
bool on(const tabula::Image* i) { return i && i->node()->active_in_tree(); }

// The army tab of the player's army at kHumanPort with the hire panel open on a troop type (0..2).
void open_hire_panel(World& w, int type) {
    // An army must already stand at kHumanPort, and the barrack level must already be set, because
    // the locks are read off the panel as this call leaves it. The type is chosen before the panel
    // opens, so the opener draws the tiers of that type.
    GamePlayScr& h = w.hub();
    w.select("Army", kHumanPort);
    h.CH_P_TabOn_Army_Switch();
    h.CH_P_HireTroops_ToopTypes_Selected = type;
    h.CH_P_TabOn_Army_HirePanel_Open();
}

// One region goes through four states in turn: a build that just fits the gold, no gold, no free
// slot, and a tap on the locked slot. Each step starts from what the one before left, so the order
// matters.
TEST(BuildPanel, BuildsIntoTheFirstFreeSlotInOrderAndWarnsWhenFullOrShort) {
    World w(World::Options{"1800"});
    GamePlayScr& h = w.hub();
    DataClass_Reg& r = w.reg(kHumanPort);
    r.Reg_Region_Lvl = 1;
    r.Reg_Buildings = {"BuildingType_2_0", "Null", "Null", "Null"};
    // Yields lie in arrays parallel to Reg_Buildings: index 0 here belongs to the food building in
    // slot 0. When the sort moves that building to slot 1, its 12 must move along, which is
    // checked below.
    r.Reg_Buildings_Profit_Food = {12, 0, 0, 0};
    h.Price_Buildings_1_Types = {200, 300};
    // The second option yields 1500, four digits, so the total also shows the space between
    // thousands: "+1 500".
    h.Profit_Buildings_1_Types_Gold = {48, 1500};
    w.country(kHuman).Ctr_Gold = 300;
    w.select("Region", kHumanPort);
    h.CH_P_TabOn_Buildings_Switch();
    h.CH_P_TabOn_BuildBuildings_panel_Open();
    // The type index counts from 0 while the keys count types from 1: type 0 with option 1 builds
    // "BuildingType_1_1", at the price in Price_Buildings_1_Types[1], 300.
    h.CH_P_BuildBuildings_BuildingTypes_Selected = 0;
    h.CH_P_TabOn_BuildBuildings_BB_Slot(1);
    // Gold equal to the price builds and leaves 0; the gold building sorts before the food one.
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 0);
    EXPECT_EQ(r.Reg_Buildings[0], "BuildingType_1_1");
    EXPECT_EQ(r.Reg_Buildings[1], "BuildingType_2_0");
    EXPECT_EQ(r.Reg_Buildings_Profit_Gold[0], 1500);
    EXPECT_EQ(r.Reg_Buildings_Profit_Food[1], 12);
    EXPECT_EQ(h.CH_P_Buildings_3_Slots_Txt[0]->text, "+1 500");
    EXPECT_TRUE(h.CH_P_BuildBuildings->active()) << "the panel stays open";
    EXPECT_INVARIANTS(h);

    // Unaffordable: warning 9 before the full test; affordable with the three free slots full: 1.
    h.CH_P_TabOn_BuildBuildings_BB_Slot(0);
    EXPECT_EQ(h.M_UI_WRM_Text->text, warning(h, 9));
    r.Reg_Buildings = {"BuildingType_1_0", "BuildingType_1_0", "BuildingType_2_0", "Null"};
    // The slots were written straight into the data, so the tab has to be refreshed by hand before
    // the next tap.
    h.CH_P_DoRefreshBuiltBuildings(kHumanPort);
    // Exactly the price of option 0, so gold no longer stops the build and the lack of a free slot
    // decides.
    w.country(kHuman).Ctr_Gold = 200;
    h.M_UI_WRM_Text->text.clear();
    h.CH_P_TabOn_BuildBuildings_BB_Slot(0);
    EXPECT_EQ(h.M_UI_WRM_Text->text, warning(h, 1)) << "the fourth slot is locked at level 1";
    EXPECT_EQ(r.Reg_Buildings[0], "BuildingType_1_0");
    EXPECT_EQ(r.Reg_Buildings[1], "BuildingType_1_0") << "two equal keys both stay";
    // The locked slot tapped: warning 3.
    h.M_UI_WRM_Text->text.clear();
    // The slot handler takes no argument: the enabled outline tells it which slot was tapped, so a
    // direct call has to set the outline first.
    h.CH_P_BuildingSlots_Outlines[3]->enabled = true;
    h.CH_P_TabOn_BuildingsSlot();
    EXPECT_EQ(h.M_UI_WRM_Text->text, warning(h, 3));
}

TEST(ArmyDisband, RecruitsComeBackByTierAndNeverGold) {
    World w(World::Options{"1800"});
    GamePlayScr& h = w.hub();
    w.select("Region", kHumanPort);
    // With both confirmations at "NO" the hire and the disband happen at once, and no dialog has
    // to be answered between the calls.
    h.SP_Confirm_ArmyHire_OnOff = "NO";
    h.SP_Confirm_ArmyDisband_OnOff = "NO";
    // Each price differs from the others, so the sum given back shows which tier was read for each
    // squad: the last number of a key is the index into its type's list.
    h.Price_Troops_1_Types_Recruits = {100, 110, 120};
    h.Price_Troops_2_Types_Recruits = {50, 55};
    h.Price_Troops_3_Types_Recruits = {16, 17};
    w.country(kHuman).Ctr_Gold = 100000;
    w.country(kHuman).Ctr_Recruits = 100000;
    h.CH_P_TabOn_Region_Switch();
    h.CH_P_TabOn_Army_Hire();
    ASSERT_EQ(w.reg(kHumanPort).Reg_HasArmy, "YES");
    DataClass_Army& a = *w.region(kHumanPort).Army_Mydata;
    // Clears whatever the hire put into the slots, so the refund comes from the three squads set
    // next and from nothing else.
    a.Army_TroopSlots.fill("Null");
    a.Army_TroopSlots[0] = "TroopType_1_0", a.Army_TroopSlots[1] = "TroopType_2_1", a.Army_TroopSlots[2] = "TroopType_3_0";
    // The stock is noted after the hire, which keeps the price of the army itself out of the
    // comparison. The disband then has to add 100 + 55 + 16 = 171 recruits.
    const int gold = w.country(kHuman).Ctr_Gold, recruits = w.country(kHuman).Ctr_Recruits;
    h.CH_P_TabOn_Army_Switch();
    h.CH_P_TabOn_Army_Disband();
    EXPECT_EQ(w.reg(kHumanPort).Reg_HasArmy, "NO");
    EXPECT_EQ(w.country(kHuman).Ctr_Recruits, recruits + 100 + 55 + 16);
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, gold);
    // The panel showed the army that is now gone, so it closes with it.
    EXPECT_FALSE(h.CH_P_Main->active());
    EXPECT_INVARIANTS(h);
}

TEST(BuildingTitles, OneIconPerSlotByTypeAndTheFourthAtRegionLevelTwo) {
    World w(World::Options{"1800"});
    GamePlayScr& h = w.hub();
    DataClass_Reg& r = w.reg(kHumanPort);
    // Stored out of order on purpose: recruits before gold. Opening the tab sorts the slots, and
    // the icons have to follow the sorted order.
    r.Reg_Buildings = {"BuildingType_3_0", "BuildingType_1_1", "Null", "Null"};
    w.select("Region", kHumanPort);
    h.CH_P_TabOn_Buildings_Switch();
    const RegScr& own = w.region(kHumanPort);
    ASSERT_TRUE(on(h.MAP_BuildingsTitles));
    ASSERT_TRUE(on(own.B_Title_GOB));
    EXPECT_FALSE(on(w.region(kMainInland).B_Title_GOB)) << "another country's region has no title";
    // After the re-sort: gold, recruits, empty; the fourth icon waits for level 2.
    const tabula::WorldSprite* icons[4] = {own.B_Title_Ico_1, own.B_Title_Ico_2, own.B_Title_Ico_3, own.B_Title_Ico_4};
    // A slot's icon and colour both follow the building type; an empty slot takes the type 0
    // picture in white.
    EXPECT_EQ(icons[0]->sprite, h.G_BuildingType_1_Lite_ico);
    EXPECT_EQ(icons[0]->color, h.Col_Resource_Gold);
    EXPECT_EQ(icons[1]->sprite, h.G_BuildingType_3_Lite_ico);
    EXPECT_EQ(icons[1]->color, h.Col_Resource_Recruits);
    EXPECT_EQ(icons[2]->sprite, h.G_BuildingType_0_Lite_ico);
    EXPECT_EQ(icons[2]->color, h.Col_White_e6e6e6);
    EXPECT_FALSE(icons[3]->node()->active());
    // The loop includes the fourth icon, which is hidden at this point: it must already have a
    // picture before level 2 shows it.
    for (const tabula::WorldSprite* i : icons) EXPECT_FALSE(i->sprite.none()) << "every title icon has a picture";
    // Changing the level in the data redraws nothing by itself; switching to the tab again brings
    // the fourth icon up.
    r.Reg_Region_Lvl = 2;
    h.CH_P_TabOn_Buildings_Switch();
    EXPECT_TRUE(icons[3]->node()->active());
    EXPECT_EQ(icons[3]->sprite, h.G_BuildingType_0_Lite_ico);
}

TEST(BuildingDestroy, ThroughTheDialogOrAtOnceUnderNo) {
    // Both settings run the same checks at the end. Under "YES" the tap only asks and the Yes
    // button destroys; under "NO" the tap itself destroys. Each pass has its own world, so the
    // first leaves nothing behind for the second.
    for (const char* confirm : {"YES", "NO"}) {
        World w(World::Options{"1800"});
        GamePlayScr& h = w.hub();
        uitest::Player p(w.scene().scene, &w.scene().tasks());
        h.SP_Confirm_BuildingDestroy_OnOff = confirm;
        DataClass_Reg& r = w.reg(kHumanPort);
        r.Reg_Buildings = {"BuildingType_1_0", "BuildingType_2_0", "Null", "Null"};
        // Each building has its yield at its own index and 0 in the other resource, so a yield
        // that stays behind or moves to the wrong slot shows up: food has to go from {0, 25} to
        // {25, 0}.
        r.Reg_Buildings_Profit_Gold = {40, 0, 0, 0};
        r.Reg_Buildings_Profit_Food = {0, 25, 0, 0};
        w.select("Region", kHumanPort);
        h.CH_P_TabOn_Buildings_Switch();
        ASSERT_TRUE(p.tap(h.CH_P_BuildingSlots_Butts[0])) << confirm;
        if (std::string(confirm) == "YES") {
            ASSERT_TRUE(on(h.SUR_P_Main));
            EXPECT_EQ(h.SUR_P_WhatIssue, "CH_P_Building_Destroy");
            EXPECT_EQ(r.Reg_Buildings[0], "BuildingType_1_0") << "nothing goes before Yes";
            ASSERT_TRUE(p.tap(h.SUR_P_Butt_Yes));
        }
        // The food building moves up with its yield; the gold one is gone with its own.
        EXPECT_EQ(texts(r.Reg_Buildings), (std::vector<std::string>{"BuildingType_2_0", "Null", "Null", "Null"})) << confirm;
        EXPECT_EQ(r.Reg_Buildings_Profit_Food[0], 25) << confirm;
        // The sum covers both slots the gold yield could be left in: its old place, and the one it
        // would take if it moved with the food building.
        EXPECT_EQ(r.Reg_Buildings_Profit_Gold[0] + r.Reg_Buildings_Profit_Gold[1], 0) << confirm;
        // The first total is the gold one, so it drops to +0 although the food building still
        // yields 25.
        EXPECT_EQ(h.CH_P_Buildings_3_Slots_Txt[0]->text, "+0") << confirm;
        EXPECT_INVARIANTS(h);
    }
}

// --- Prices of an army and of a squad ------------------------------------------------------------

// The army costs 500 gold and 300 recruits, squad "TroopType_1_1" 40 gold and 20 recruits; the stock is
// the price plus the case's differences.
struct PriceCase {
    // Also becomes the last part of the test's name through the generator below, so it has to be
    // unique and made of letters and digits only.
    const char* name;
    bool squad;
    // Added to the price to make the stock: -1 is one short, 0 is exact. After a paid hire the
    // difference is also what must be left, so a paid case that succeeds needs values of 0 or
    // more.
    int gold_over, recruits_over;
    bool free;    // arcade switch 1
    int warning;  // -1: the hire goes on
};

class HirePrices : public ::testing::TestWithParam<PriceCase> {};

// A squad and a whole army go through the same checks; only the setup, the call and the sign of a
// successful hire differ.
TEST_P(HirePrices, GoldIsTestedBeforeRecruitsAndTheArcadeSwitchPaysNothing) {
    const PriceCase c = GetParam();
    World w(World::Options{"1800"});
    GamePlayScr& h = w.hub();
    h.SP_Confirm_ArmyHire_OnOff = "NO";
    h.Price_Army_Gold = 500, h.Price_Army_Recruits = 300;
    h.Price_Troops_1_Types_Gold = {30, 40, 50};
    // The squad case hires tier 1, so the middle entries count: 40 gold and 20 recruits. The other
    // tiers cost different amounts, and a price read from the wrong index would change the result.
    h.Price_Troops_1_Types_Recruits = {10, 20, 30};
    if (c.free) w.arcade(1);
    // For SquadGoldShort this gives 40 - 1 = 39 gold and 20 recruits; for ArmyArcade 500 - 500 = 0
    // and 300 - 300 = 0, so that hire can only go through by paying nothing.
    const int gold = (c.squad ? 40 : 500) + c.gold_over, recruits = (c.squad ? 20 : 300) + c.recruits_over;
    h.M_UI_WRM_Text->text.clear();
    if (c.squad) {
        w.army(kHumanPort, kHuman, {"TroopType_1_0"});
        open_hire_panel(w, 0);
        // The stock is set last, right before the hire, so nothing done while selecting and
        // opening tabs can shift the exact amounts.
        w.country(kHuman).Ctr_Gold = gold, w.country(kHuman).Ctr_Recruits = recruits;
        h.CH_P_TabOn_Army_HirePanel_Slot(1);
    } else {
        w.select("Region", kHumanPort);
        h.CH_P_TabOn_Region_Switch();
        w.country(kHuman).Ctr_Gold = gold, w.country(kHuman).Ctr_Recruits = recruits;
        h.CH_P_TabOn_Army_Hire();
    }
    // The army starts with one squad in slot 0, so a hired squad lands in slot 1, and it stays
    // there after sorting because tier 0 comes before tier 1.
    const bool hired = c.squad ? w.army_at(kHumanPort).Army_TroopSlots[1] == "TroopType_1_1" : w.reg(kHumanPort).Reg_HasArmy == "YES";
    if (c.warning >= 0) {
        EXPECT_EQ(h.M_UI_WRM_Text->text, warning(h, c.warning));
        EXPECT_FALSE(hired);
        // A refused hire must leave both stocks alone, also the one that was sufficient: with only
        // recruits short, the gold must not be taken first.
        EXPECT_EQ(w.country(kHuman).Ctr_Gold, gold);
        EXPECT_EQ(w.country(kHuman).Ctr_Recruits, recruits);
    } else {
        EXPECT_EQ(h.M_UI_WRM_Text->text, "");
        EXPECT_TRUE(hired);
        // A paid hire leaves just the difference, 500 + 0 - 500 = 0 for ArmyExact, while the
        // arcade switch leaves the whole stock.
        EXPECT_EQ(w.country(kHuman).Ctr_Gold, c.free ? gold : c.gold_over);
        EXPECT_EQ(w.country(kHuman).Ctr_Recruits, c.free ? recruits : c.recruits_over);
    }
    EXPECT_INVARIANTS(h);
}

// ArmyBothShort settles the order of the tests: with gold and recruits both one short, the gold
// warning 9 has to appear and not 11.
INSTANTIATE_TEST_SUITE_P(ArmyAndSquad, HirePrices,
                         ::testing::Values(PriceCase{"ArmyRecruitsShort", false, 0, -1, false, 11},
                                           PriceCase{"ArmyGoldShort", false, -1, 0, false, 9},
                                           PriceCase{"ArmyBothShort", false, -1, -1, false, 9},
                                           PriceCase{"ArmyExact", false, 0, 0, false, -1},
                                           PriceCase{"ArmyArcade", false, -500, -300, true, -1},
                                           PriceCase{"SquadRecruitsShort", true, 0, -1, false, 11},
                                           PriceCase{"SquadGoldShort", true, -1, 0, false, 9},
                                           PriceCase{"SquadExact", true, 0, 0, false, -1},
                                           PriceCase{"SquadArcade", true, -40, -20, true, -1}),
                         [](const ::testing::TestParamInfo<PriceCase>& i) { return std::string(i.param.name); });

// --- The hire panel ---------------------------------------------------------------------------------

TEST(HirePanel, BarrackLocksByTypeAndLevel) {
    // Per type and barrack level 0..3: the lock of each tier ("" hidden, else its level label).
    const struct {
        int type;  // 0..2
        int level;
        // Its length is the number of tiers the type offers: three for type 0, two for the others.
        // A label is the barrack level that tier needs, so type 2 at level 2 shows its first tier
        // free and "3" on the second.
        std::vector<const char*> locks;
    } cases[] = {
        {0, 0, {"1", "1", "2"}}, {0, 1, {"", "", "2"}}, {0, 2, {"", "", ""}}, {0, 3, {"", "", ""}},
        {1, 0, {"1", "2"}},      {1, 1, {"", "2"}},     {1, 2, {"", ""}},     {1, 3, {"", ""}},
        {2, 0, {"2", "3"}},      {2, 1, {"2", "3"}},    {2, 2, {"", "3"}},    {2, 3, {"", ""}},
    };
    World w(World::Options{"1800"});
    GamePlayScr& h = w.hub();
    w.army(kHumanPort, kHuman, {"TroopType_1_0"});
    for (const auto& c : cases) {
        // Set before the panel opens, since the locks are checked as the opening leaves them; each
        // case closes the panel at its end so the next one opens it anew.
        w.reg(kHumanPort).Reg_Barrack_Lvl = c.level;
        open_hire_panel(w, c.type);
        const std::string at = "type " + std::to_string(c.type + 1) + " barrack " + std::to_string(c.level);
        // Runs over every slot object of the panel, not just the listed tiers, so a third slot
        // left showing for a type with two tiers is caught, also when the case before used three.
        for (std::size_t tier = 0; tier < h.CH_P_HireTroopsSlots_GOB.size(); ++tier) {
            const bool offered = tier < c.locks.size();
            EXPECT_EQ(on(h.CH_P_HireTroopsSlots_GOB[tier]), offered) << at << " tier " << tier;
            if (!offered) continue;
            const std::string label = c.locks[tier];
            EXPECT_EQ(on(h.CH_P_HireTroopsBarracksBlockBG_GOB[tier]), !label.empty()) << at << " tier " << tier;
            if (!label.empty()) {
                EXPECT_EQ(h.CH_P_HireTroopsBarracksBlockBG_L_Txt[tier]->text, label) << at << " tier " << tier;
            }
        }
        h.CH_P_TabOn_Army_HirePanel_Close();
    }
}

TEST(HirePanel, ALockedTierAFullArmyAndAHiredSquadSortedIn) {
    World w(World::Options{"1800"});
    GamePlayScr& h = w.hub();
    h.Price_Troops_1_Types_Gold = {30, 40, 50};
    h.Price_Troops_1_Types_Recruits = {10, 20, 30};
    // Level 1 opens the first two tiers of this type and leaves the third locked, so one world
    // serves both the refusal and the hires that follow.
    w.reg(kHumanPort).Reg_Barrack_Lvl = 1;
    // The gap at index 1 is where the next squad must go. The ranks belong to the slots by index:
    // 2 for "TroopType_2_0" and 1 for "TroopType_3_0".
    w.army(kHumanPort, kHuman, {"TroopType_2_0", "Null", "TroopType_3_0"}, 1, {2, 0, 1});
    open_hire_panel(w, 0);
    const DataClass_Game before = w.snapshot();

    // Tier 2 needs barrack level 2: warning 2, nothing spent or hired.
    h.CH_P_TabOn_Army_HirePanel_Slot(2);
    EXPECT_EQ(h.M_UI_WRM_Text->text, warning(h, 2));
    // An empty text means that nothing in the game data differs from the snapshot, which covers
    // stock, slots and ranks at once.
    EXPECT_EQ(w.changes_since(before), "");

    // Tier 0 goes into the first empty slot with rank 0, and the army is sorted: the ranks go along.
    h.M_UI_WRM_Text->text.clear();
    h.CH_P_TabOn_Army_HirePanel_Slot(0);
    // Filling the gap gives 2_0, 1_0, 3_0 with ranks 2, 0, 1; sorting by type gives 1_0, 2_0, 3_0
    // with ranks 0, 2, 1.
    const DataClass_Army& a = w.army_at(kHumanPort);
    EXPECT_EQ(texts(a.Army_TroopSlots),
              (std::vector<std::string>{"TroopType_1_0", "TroopType_2_0", "TroopType_3_0", "Null", "Null", "Null", "Null", "Null", "Null",
                                        "Null"}));
    EXPECT_EQ(a.Army_TroopRangs[0], 0);
    EXPECT_EQ(a.Army_TroopRangs[1], 2);
    EXPECT_EQ(a.Army_TroopRangs[2], 1);
    EXPECT_FALSE(on(h.CH_P_TroopSlots_Rangs[0])) << "rank 0 has no picture to show";
    EXPECT_TRUE(on(h.CH_P_TroopSlots_Rangs[1]));
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 5000 - 30);
    EXPECT_EQ(w.country(kHuman).Ctr_Recruits, 2000 - 10);
    EXPECT_TRUE(on(h.CH_P_HireTroops)) << "the panel stays open";
    EXPECT_TRUE(on(h.CH_P_TroopSlots_Troop_Icons[2])) << "the army drawn again";
    EXPECT_EQ(h.CH_P_Troops_3_Slots_Title_Txt[0]->text, "1");
    EXPECT_INVARIANTS(h);

    // A full army: warning 0, nothing spent.
    w.army(kHumanPort, kHuman, Slots(10, "TroopType_1_0"));
    h.M_UI_WRM_Text->text.clear();
    const int gold = w.country(kHuman).Ctr_Gold;
    // Tier 1 is unlocked at barrack level 1 and the stock covers its price, so only the full army
    // can stop this hire.
    h.CH_P_TabOn_Army_HirePanel_Slot(1);
    EXPECT_EQ(h.M_UI_WRM_Text->text, warning(h, 0));
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, gold);
}

TEST(HirePanel, TheHiringCoverByTheRelationOfTheArmysOwnerToTheRegionsOwner) {
    const struct {
        const char* name;
        int region;
        // Sets up the relation before the army is placed and the panel opened. The first country
        // given to w.vassal is the vassal of the second, so vassal(kNeutral, kHuman) makes the
        // region's owner the player's vassal, and the reverse makes it the overlord.
        void (*relate)(World&);
        bool covered;
    } cases[] = {
        {"own region", kHumanPort, [](World&) {}, false},
        {"an ally's", kAllyCoast, [](World& w) { w.alliance(kHuman, kAlly); }, false},
        {"its vassal's", kNeutralInland, [](World& w) { w.vassal(kNeutral, kHuman); }, false},
        {"its overlord's", kNeutralInland, [](World& w) { w.vassal(kHuman, kNeutral); }, false},
        {"a neutral's", kNeutralInland, [](World&) {}, true},
        {"a neutral's under arcade switch 2", kNeutralInland, [](World& w) { w.arcade(2); }, false},
    };
    // A new world for each case, so an alliance, a vassal or an arcade switch does not carry over
    // to the next one.
    for (const auto& c : cases) {
        World w;
        c.relate(w);
        w.army(c.region, kHuman, {"TroopType_1_0"});
        w.select("Army", c.region);
        w.hub().CH_P_TabOn_Army_Switch();
        w.hub().CH_P_TabOn_Army_HirePanel_Open();
        EXPECT_EQ(on(w.hub().CH_P_HireTroops_BlockHiring_GOB), c.covered) << c.name;
    }
}

TEST(HirePanel, ATapUnderTheCoverHiresNothing) {
    World w;
    GamePlayScr& h = w.hub();
    uitest::Player p(w.scene().scene, &w.scene().tasks());
    w.army(kNeutralInland, kHuman, {"TroopType_1_0"});
    w.select("Army", kNeutralInland);
    h.CH_P_TabOn_Army_Switch();
    // The hire sign after the only squad opens the panel, as a player taps it.
    ASSERT_TRUE(p.tap(h.CH_P_TroopSlots_GOB[1]));
    ASSERT_TRUE(on(h.CH_P_HireTroops));
    ASSERT_TRUE(on(h.CH_P_HireTroops_BlockHiring_GOB));
    const DataClass_Game before = w.snapshot();
    // The slot is visible but the cover lies over it. Tapping it as a node is therefore refused,
    // and the next line taps the bare point at its centre, which goes to whatever is on top there.
    EXPECT_FALSE(p.can_tap(h.CH_P_HireTroopsSlots_GOB[0]));
    p.tap_at(p.centre_of(*h.CH_P_HireTroopsSlots_GOB[0]));
    EXPECT_EQ(w.changes_since(before), "");
    EXPECT_EQ(h.M_UI_WRM_Text->text, "") << "the cover takes the tap without a warning";
    EXPECT_TRUE(on(h.CH_P_HireTroops));
}

// --- Troop slot taps --------------------------------------------------------------------------------

TEST(ArmySlotTap, WhatATapOnASquadAsks) {
    const struct {
        const char* name;
        bool ship;
        int owner;
        Slots slots;
        bool garrison;       // the garrison tab in place of the army tab
        std::size_t tapped;  // the slot the player taps
        const char* asks;    // the question key, "" for none
        // The index of the tapped slot when one squad is to go. A last squad asks about the whole
        // army instead, and the value is then 0.
        int what_id;
        bool hire_panel;
    } cases[] = {
        {"an army's only squad", false, kHuman, {"TroopType_1_0"}, false, 0, "CH_P_Army_Disband", 0, false},
        {"the hire sign beside it", false, kHuman, {"TroopType_1_0"}, false, 1, "", 0, true},
        {"one of several squads", false, kHuman, {"TroopType_1_0", "TroopType_2_0", "TroopType_3_0"}, false, 1, "CH_P_Troop_Disband", 1, false},
        {"a ship's only squad", true, kHuman, {"TroopType_1_0"}, false, 0, "CH_P_Army_Disband", 0, false},
        {"one of a ship's two squads", true, kHuman, {"TroopType_1_0", "TroopType_2_0"}, false, 1, "CH_P_Troop_Disband", 1, false},
        {"a garrison's squad", false, kHuman, {"TroopType_1_0"}, true, 0, "", 0, false},
    };
    for (const auto& c : cases) {
        World w;
        GamePlayScr& h = w.hub();
        uitest::Player p(w.scene().scene, &w.scene().tasks());
        // Both confirmations are on, so a tap on a squad stops at its question and the question's
        // key and slot can be read.
        h.SP_Confirm_ArmyDisband_OnOff = "YES";
        h.SP_Confirm_TroopDisband_OnOff = "YES";
        if (c.ship) {
            w.fleet(kSouthSea, c.owner, c.slots);
            w.select("Ship", kSouthSea);
            h.CH_P_TabOn_Ship_Switch();
        } else {
            w.army(kHumanPort, c.owner, c.slots);
            w.select("Army", kHumanPort);
            h.CH_P_TabOn_Army_Switch();
            // The garrison tab is opened from the army tab, with the same squad in the same slot;
            // there the tap neither asks nor opens the hire panel.
            if (c.garrison) h.CH_P_TabOn_Garrison_Switch();
        }
        ASSERT_TRUE(p.tap(h.CH_P_TroopSlots_GOB[c.tapped])) << c.name;
        EXPECT_EQ(on(h.SUR_P_Main), std::string(c.asks) != "") << c.name;
        if (std::string(c.asks) != "") {
            EXPECT_EQ(h.SUR_P_WhatIssue, c.asks) << c.name;
            EXPECT_EQ(h.SUR_P_WhatID, c.what_id) << c.name;
        }
        EXPECT_EQ(on(h.CH_P_HireTroops), c.hire_panel) << c.name;
        if (c.hire_panel) {
            // A second tap on the hire sign closes the panel again: the sign lies under the dimmed
            // panel, so the tap comes as the slot's own handler takes it.
            h.CH_P_TroopSlots_OutLines[c.tapped]->enabled = true;
            h.CH_P_TabOn_ArmySlot();
            EXPECT_FALSE(on(h.CH_P_HireTroops)) << c.name;
        }
    }
}

TEST(ArmySlotTap, AnotherCountrysArmyLiesUnderTheCover) {
    World w;
    GamePlayScr& h = w.hub();
    uitest::Player p(w.scene().scene, &w.scene().tasks());
    // Without the question, a tap that got past the cover would disband the squad at once and show
    // in the comparison with the snapshot.
    h.SP_Confirm_TroopDisband_OnOff = "NO";
    w.army(kMainInland, kMain, {"TroopType_1_0", "TroopType_2_0"});
    w.select("Army", kMainInland);
    h.CH_P_TabOn_Army_Switch();
    ASSERT_TRUE(on(h.CH_P_TroopSlots_GOB[1]));
    EXPECT_TRUE(on(h.CH_P_ActionsBlockedPanel));
    const DataClass_Game before = w.snapshot();
    EXPECT_FALSE(p.can_tap(h.CH_P_TroopSlots_GOB[1]));
    p.tap_at(p.centre_of(*h.CH_P_TroopSlots_GOB[1]));
    EXPECT_FALSE(on(h.SUR_P_Main));
    EXPECT_EQ(w.changes_since(before), "");
}

TEST(ArmyTitles, TheBarShowsHowFullThePlayersArmyIs) {
    World w;
    GamePlayScr& h = w.hub();
    // Five squads in ten slots must scale the bar to 5 / 10 = 0.5; the hire further down makes it
    // 6 / 10 = 0.6.
    w.army(kHumanPort, kHuman, Slots(5, "TroopType_1_0"));
    w.army(kMainInland, kMain, Slots(10, "TroopType_1_0"));
    w.select("Army", kHumanPort);
    h.CH_P_TabOn_Army_Switch();
    EXPECT_TRUE(on(h.MAP_ArmiesTitles));
    const RegScr& own = w.region(kHumanPort);
    ASSERT_TRUE(on(own.A_Title_GOB));
    EXPECT_FLOAT_EQ(own.A_Title_Stack_Transform->local_scale.x, 0.5f);
    const tabula::WorldSprite* bar = own.A_Title_Stack_Transform->get<tabula::WorldSprite>();
    ASSERT_TRUE(bar && bar->sprite) << "the bar has a picture to draw";
    EXPECT_FALSE(on(w.region(kMainInland).A_Title_GOB)) << "another country's army has no title";
    // A hired squad redraws the title.
    w.reg(kHumanPort).Reg_Barrack_Lvl = 1;
    h.CH_P_TabOn_Army_HirePanel_Open();
    h.CH_P_TabOn_Army_HirePanel_Slot(0);
    EXPECT_FLOAT_EQ(own.A_Title_Stack_Transform->local_scale.x, 0.6f);
}

TEST(ShipTab, ATapOnASeaClosesIt) {
    World w;
    GamePlayScr& h = w.hub();
    w.fleet(kSouthSea, kHuman, {"TroopType_1_0"});
    w.select("Ship", kSouthSea);
    h.CH_P_TabOn_Ship_Switch();
    ASSERT_TRUE(on(h.CH_P_Main));
    // The tap handler sits on the sea's first child and is called directly, so the screen point
    // does not choose the sea.
    TapOnScr* sea = w.sea(kNorthSea).node()->child(0)->get<TapOnScr>();
    ASSERT_NE(sea, nullptr);
    const tabula::Vec2 at{400, 500};
    sea->Tap_Press(at);
    // Released at the point where it was pressed, which makes it a tap and not a drag.
    sea->Tap_Release(at);
    EXPECT_FALSE(on(h.CH_P_Main));
    EXPECT_EQ(h.WhatWasSelectedLast, "Sea");
    EXPECT_EQ(h.WhatWasSelected_ID, kNorthSea);
}

// --- A player's taps ---------------------------------------------------------------------------------

TEST(BuildingsArmyPlay, APlayerBuildsHiresAnArmyAndASquadAndDisbandsIt) {
    // Stock carries through the whole test, and the later numbers build on the earlier ones. Gold:
    // 5000 - 700 = 4300, - 400 = 3900, - 90 = 3810. Recruits: 2000 - 100 = 1900, - 35 = 1865, + 35
    // = 1900. A changed price shifts every check after it.
    World w(World::Options{"1800"});
    GamePlayScr& h = w.hub();
    uitest::Player p(w.scene().scene, &w.scene().tasks());
    h.SP_Confirm_ArmyHire_OnOff = "YES";
    h.SP_Confirm_TroopDisband_OnOff = "YES";
    h.Price_Buildings_2_Types = {300, 700};
    h.Price_Army_Gold = 400, h.Price_Army_Recruits = 100;
    h.Price_Troops_2_Types_Gold = {60, 90};
    h.Price_Troops_2_Types_Recruits = {25, 35};
    // The second artillery tier, hired below, needs barrack level 2.
    w.reg(kHumanPort).Reg_Barrack_Lvl = 2;

    // The player's region, by a tap on it, then its buildings tab.
    RegScr& own = w.region(kHumanPort);
    // The city's place in the world is projected through the camera to get the screen point that a
    // player would touch.
    const tabula::Vec2 town = h.Cam->world_to_screen_point(own.Reg_City->world_position()).xy();
    own.Reg_Press(town);
    own.Reg_Release(town);
    ASSERT_TRUE(on(h.CH_P_Main));
    ASSERT_TRUE(p.tap(h.CH_P_Buildings_Switch_Butt->node()));
    ASSERT_TRUE(on(h.CH_P_Buildings_SlotsPanel));
    // An empty slot opens the build panel; the food type, its second option.
    ASSERT_TRUE(p.tap(h.CH_P_BuildingSlots_Butts[0]));
    ASSERT_TRUE(on(h.CH_P_BuildBuildings));
    ASSERT_TRUE(p.tap(h.CH_P_BuildBuildings_Switch_Butts_BG[1]->node()));
    EXPECT_EQ(h.CH_P_BB_Slot_Price_Txt[1]->text, "700");
    EXPECT_TRUE(on(h.CH_P_BB_Slot_BuildingIcon_Img[1]));
    EXPECT_FALSE(h.CH_P_BB_Slot_BuildingIcon_Img[1]->sprite.none()) << "the option shows its building";
    ASSERT_TRUE(p.tap(h.CH_P_BB_Slot_GOB[1]));
    EXPECT_EQ(w.reg(kHumanPort).Reg_Buildings[0], "BuildingType_2_1");
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 5000 - 700);
    EXPECT_EQ(h.CH_P_BB_Title_Gold_Txt->text, "4 300");
    // Closed again, the slot shows the building.
    ASSERT_TRUE(p.tap(h.CH_P_BuildBuildings->find_child("Card")->find_child("Close")));
    EXPECT_FALSE(on(h.CH_P_BuildBuildings));
    EXPECT_TRUE(on(h.CH_P_BuildingSlots_Building_Icons[0]));
    // Index 1 is the second food option, matching the "_1" at the end of the key just built.
    EXPECT_EQ(h.CH_P_BuildingSlots_Building_Icons[0]->sprite, h.G_1800_Food_All_icos[1]);
    EXPECT_INVARIANTS(h);

    // No army stands there: hire one, through the dialog.
    ASSERT_TRUE(p.tap(h.CH_P_Region_HireArmy_Butt->node()));
    ASSERT_TRUE(on(h.SUR_P_Main));
    ASSERT_TRUE(p.tap(h.SUR_P_Butt_Yes));
    ASSERT_EQ(w.reg(kHumanPort).Reg_HasArmy, "YES");
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 4300 - 400);
    EXPECT_EQ(w.country(kHuman).Ctr_Recruits, 2000 - 100);
    // The army tab; the hire sign after its squad opens the hire panel; an artillery squad.
    ASSERT_TRUE(p.tap(h.CH_P_Army_Switch_Butt->node()));
    ASSERT_TRUE(on(h.CH_P_Troops_SlotsPanel));
    ASSERT_TRUE(on(h.CH_P_TroopSlots_Hire_Icons[1]));
    ASSERT_TRUE(p.tap(h.CH_P_TroopSlots_GOB[1]));
    ASSERT_TRUE(on(h.CH_P_HireTroops));
    ASSERT_TRUE(p.tap(h.CH_P_HireTroops_Switch_Butts_BG[1]->node()));
    ASSERT_TRUE(p.tap(h.CH_P_HireTroopsSlots_GOB[1]));
    EXPECT_EQ(texts(w.army_at(kHumanPort).Army_TroopSlots)[1], "TroopType_2_1");
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 3900 - 90);
    EXPECT_EQ(w.country(kHuman).Ctr_Recruits, 1900 - 35);
    ASSERT_TRUE(p.tap(h.CH_P_HireTroops->find_child("Card")->find_child("Close")));
    EXPECT_INVARIANTS(h);

    // The new squad tapped and disbanded through the dialog: its recruits come back, no gold.
    ASSERT_TRUE(p.tap(h.CH_P_TroopSlots_GOB[1]));
    ASSERT_TRUE(on(h.SUR_P_Main));
    EXPECT_EQ(h.SUR_P_WhatIssue, "CH_P_Troop_Disband");
    ASSERT_TRUE(p.tap(h.SUR_P_Butt_Yes));
    // Slot 1 is empty but the squad from the hire still stands in slot 0, so the army lives on and
    // the panel stays open, unlike after disbanding a whole army.
    EXPECT_EQ(texts(w.army_at(kHumanPort).Army_TroopSlots)[1], "Null");
    EXPECT_EQ(w.country(kHuman).Ctr_Recruits, 1865 + 35);
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 3810);
    EXPECT_TRUE(on(h.CH_P_Main));
    EXPECT_INVARIANTS(h);
}

}  // namespace
