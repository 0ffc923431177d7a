// Arcade mode on the small world: the panel's origins and switches, the ages, and the editing tools;
// then a player's taps through the HUD's arcade button, switch 0 and the gold field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/ui.h"
#include "ui_driver.h"

using namespace fixture;
using tabula::Str;

namespace {

// Checks the arcade panel and its editing tools by calling the hub's handlers with button codes or
// tool names, then reading back the world, the marks and the fields; the last two tests go through
// a simulated player's taps instead. Each test builds its own World, so no switch or edit carries
// over. Turning switch 0 on runs the HUD refresh, which limits the stocks and rewrites the input
// fields, so its place in a test matters. Region and unit tools act on what was selected
// beforehand, by kind and id.
bool on(const tabula::Node* o) { return o && o->active(); }
// The index is checked by at(), so a mark missing from the table throws instead of reading past
// its end.
bool mark(const GamePlayScr& h, std::size_t k) { return on(h.ARC_P_Marks_Icons.at(k)->node()); }

// The button of a name, somewhere under a widget.
tabula::Node* find(const tabula::Node* under, const char* name) {
    // A match directly under this node wins over deeper ones; otherwise the children are searched
    // depth first, in order, and nullptr means that no widget has the name. The starting node must
    // not be null.
    if (tabula::Node* c = under->find_child(name)) return c;
    for (int i = 0; i < under->child_count(); ++i)
        if (tabula::Node* c = find(under->child(i), name)) return c;
    return nullptr;
}

// --- The panel and its switches ---------------------------------------------------------------------

TEST(ArcadePanel, EachSwitchFlipsWithItsMark) {
    World w;
    GamePlayScr& h = w.hub();
    ASSERT_EQ(h.ARC_P_Marks_Bools.size(), 8u);
    // Each switch is flipped twice, so it is off again before the next one is tried.
    for (std::size_t k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        h.ARC_P_TabOn_Buttons(static_cast<int>(k));
        EXPECT_TRUE(h.ARC_P_Marks_Bools[k]);
        EXPECT_TRUE(mark(h, k));
        h.ARC_P_TabOn_Buttons(static_cast<int>(k));
        EXPECT_FALSE(h.ARC_P_Marks_Bools[k]);
        EXPECT_FALSE(mark(h, k));
    }
}

TEST(ArcadePanel, SwitchZeroShowsTheToolsAndRefreshesTheHudOnlyWhenOn) {
    World w;
    GamePlayScr& h = w.hub();
    ASSERT_EQ(h.ARC_P_ADDI_Buttons.size(), 13u);
    // The stock is put above the limit on purpose: only a refresh brings 1234567 down to 999999,
    // so the number itself tells whether one ran.
    w.country(kHuman).Ctr_Gold = 1234567;
    h.ARC_P_TabOn_Buttons(0);
    for (tabula::Node* tool : h.ARC_P_ADDI_Buttons) EXPECT_TRUE(on(tool));
    // The refresh keeps the stock within 999,999 and fills the fields and the player mark.
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 999999);
    EXPECT_EQ(h.ARC_P_ADDI_IF_Gold->text(), "999999");
    EXPECT_EQ(h.ARC_P_ADDI_IF_Food->text(), "1000");
    EXPECT_TRUE(on(h.ARC_P_ADDI_IsPlayer_Mark));

    // Above the limit once more: the stock staying at 1234567 after the switch goes off shows that
    // this direction runs no refresh.
    w.country(kHuman).Ctr_Gold = 1234567;
    h.ARC_P_TabOn_Buttons(0);
    for (tabula::Node* tool : h.ARC_P_ADDI_Buttons) EXPECT_FALSE(on(tool));
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 1234567);
}

TEST(ArcadePanel, OpensFromTheHudOrThePauseAndGoesBack) {
    World w;
    GamePlayScr& h = w.hub();
    // A switch flipped by another route shows when the panel opens.
    w.arcade(3);
    // The origin is remembered as a string and decides whether the panel opens at all and where
    // going back leads.
    h.ARC_P_DoOpen("M_UI");
    EXPECT_TRUE(on(h.ARC_P_Main));
    EXPECT_FALSE(on(h.Panel_Main_UI));
    EXPECT_TRUE(on(h.Panels_Shadow_BG));
    EXPECT_TRUE(mark(h, 3));
    EXPECT_FALSE(mark(h, 2));
    h.ARC_P_TabOn_Buttons(-1);
    EXPECT_FALSE(on(h.ARC_P_Main));
    EXPECT_TRUE(on(h.Panel_Main_UI));
    EXPECT_FALSE(on(h.Panels_Shadow_BG));

    // From the pause panel: -2 back to it, -1 straight to the map.
    h.PAU_P_DoOpen();
    h.PAU_P_TabOn_ArcadeMode();
    EXPECT_EQ(h.ARC_P_WhereWasOpenedFrom, "PAU_P");
    EXPECT_TRUE(on(h.ARC_P_Main));
    EXPECT_FALSE(on(h.PAU_P_Main));
    h.ARC_P_TabOn_Buttons(-2);
    EXPECT_FALSE(on(h.ARC_P_Main));
    EXPECT_TRUE(on(h.PAU_P_Main));
    h.PAU_P_TabOn_ArcadeMode();
    h.ARC_P_TabOn_Buttons(-1);
    EXPECT_FALSE(on(h.ARC_P_Main));
    EXPECT_FALSE(on(h.PAU_P_Main));
    EXPECT_TRUE(on(h.Panel_Main_UI));
    EXPECT_FALSE(on(h.Panels_Shadow_BG));

    // Another origin shows nothing.
    h.ARC_P_DoOpen("CH_P");
    EXPECT_FALSE(on(h.ARC_P_Main));
    EXPECT_TRUE(on(h.Panel_Main_UI));
}

TEST(ArcadePanel, CodesPastTheSwitchesAndOutsideTheTableChangeNothing) {
    World w;
    GamePlayScr& h = w.hub();
    // The snapshot holds the whole game data, so an edit anywhere in it would show as a non-empty
    // list of changes.
    const DataClass_Game before = w.snapshot();
    const std::vector<bool> switches = h.ARC_P_Marks_Bools;
    // The codes sit around the used ranges: switches are 0 to 7, ages 101 to 107, and -1 and -2 go
    // back. So 8 and 108 are the first past each end, and -3 the first below the back codes.
    for (int code : {8, 50, 100, -3, 108, 1000}) {
        SCOPED_TRACE(code);
        h.ARC_P_TabOn_Buttons(code);
        EXPECT_EQ(h.ARC_P_Marks_Bools, switches);
        EXPECT_EQ(w.changes_since(before), "");
    }
    for (std::size_t k = 0; k < 8; ++k) EXPECT_FALSE(mark(h, k));
}

TEST(ArcadePanel, TheAgeButtonsSetTheSevenAges) {
    World w;
    GamePlayScr& h = w.hub();
    const char* ages[7] = {"2021", "1945", "1914", "1800", "1700", "400", "-200"};
    // The small world starts in 2021, the age of k = 0. Counting down makes the first call a real
    // change, to "-200" with code 107, and the last one returns to "2021" with code 101.
    for (int k = 6; k >= 0; --k) {
        SCOPED_TRACE(ages[k]);
        h.ARC_P_TabOn_Buttons(101 + k);
        EXPECT_EQ(h.MyData->Game_GameAge, ages[k]);
        // Exactly one mark may be on, so the mark of the age before has to go off as well.
        for (int m = 0; m < 7; ++m) EXPECT_EQ(on(h.ARC_P_Age_Marks.at(static_cast<std::size_t>(m))->node()), m == k);
        EXPECT_INVARIANTS(h);
    }
}

// --- The tools -----------------------------------------------------------------------------------------

TEST(ArcadeTools, IsPlayerOnTheLastHumanCountryLosesTheGameAndBackRestoresIt) {
    World w;
    GamePlayScr& h = w.hub();
    // The refresh that comes with switch 0 turns the player mark on, so the later check that it is
    // off sees a change.
    h.ARC_P_TabOn_Buttons(0);
    // With one human country holding one region, a single use of the tool brings both counters to
    // zero, which is the losing case.
    ASSERT_EQ(h.MyData->Game_Players_Amount, 1);
    ASSERT_EQ(h.MyData->Game_AllPlayersRegions, 1);
    h.ARC_P_TabOn_AdditionalButtons("IsPlayer");
    EXPECT_EQ(w.country(kHuman).Ctr_IsPlayer, tabula::kNO);
    EXPECT_EQ(h.MyData->Game_Players_Amount, 0);
    EXPECT_EQ(h.MyData->Game_AllPlayersRegions, 0);
    EXPECT_EQ(h.MyData->Game_VictoryDefeatResult, "PlayerLost");
    EXPECT_FALSE(on(h.ARC_P_ADDI_IsPlayer_Mark));
    EXPECT_FALSE(on(h.EVL_P_MainTitle));

    // The same tool toggles back. The counters, the result and the title must all return, or the
    // game would stay lost with a human country in it.
    h.ARC_P_TabOn_AdditionalButtons("IsPlayer");
    EXPECT_EQ(w.country(kHuman).Ctr_IsPlayer, tabula::kYES);
    EXPECT_EQ(h.MyData->Game_Players_Amount, 1);
    EXPECT_EQ(h.MyData->Game_AllPlayersRegions, 1);
    EXPECT_EQ(h.MyData->Game_VictoryDefeatResult, "Null");
    EXPECT_TRUE(on(h.ARC_P_ADDI_IsPlayer_Mark));
    EXPECT_TRUE(on(h.EVL_P_MainTitle));
}

// One row of the gold table: the text typed, then the stock and the field expected once the tool
// has run.
struct FieldCase {
    const char* typed;
    int gold;            // after the tool and the HUD refresh
    const char* field;   // what the field shows then
};

TEST(ArcadeTools, SetGoldReadsItsField) {
    // The stock starts at 5,000 and shows "5000"; the field takes whole numbers only.
    const FieldCase cases[] = {
        {"-", 0, "0"},
        {"-5", 0, "0"},
        {"", 0, "0"},
        {"0", 0, "0"},
        {"1 200", 1200, "1200"},
        {"1234567", 999999, "999999"},
        {"99999999999", 5000, "99999999999"},  // beyond 32 bits: the stock and the field stay
    };
    // "1 200" loses its space and gives 1200, "-5" gives 0 and 1234567 is cut to 999999.
    // 99999999999 exceeds 2147483647, so the starting 5000 stays.
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new world for each row brings the stock back to 5,000, which the last row relies on.
        World w;
        GamePlayScr& h = w.hub();
        // The switch comes before the typing, because its refresh writes the stock into the field
        // and would replace the typed text.
        h.ARC_P_TabOn_Buttons(0);
        h.ARC_P_ADDI_IF_Gold->set_text(c.typed);
        h.ARC_P_TabOn_AdditionalButtons("SetGold");
        EXPECT_EQ(w.country(kHuman).Ctr_Gold, c.gold);
        EXPECT_EQ(h.ARC_P_ADDI_IF_Gold->text(), c.field);
        // The tool may touch gold only, so food keeps its starting amount.
        EXPECT_EQ(w.country(kHuman).Ctr_Food, 1000);
    }
}

TEST(ArcadeTools, SetFoodAndSetRecruitsTakeTheirOwnFields) {
    World w;
    GamePlayScr& h = w.hub();
    h.ARC_P_TabOn_Buttons(0);
    // Both fields are filled before one tool runs, so a tool reading the wrong field would show up
    // as food of 1.
    h.ARC_P_ADDI_IF_Food->set_text("777");
    h.ARC_P_ADDI_IF_Recruits->set_text("1");
    h.ARC_P_TabOn_AdditionalButtons("SetFood");
    // The HUD refresh that follows a tool writes every field from the stocks again.
    EXPECT_EQ(h.ARC_P_ADDI_IF_Recruits->text(), "2000");
    // The refresh has replaced the typed "1" with the stock, so the field is filled again; a lone
    // minus counts as 0.
    h.ARC_P_ADDI_IF_Recruits->set_text("-");
    h.ARC_P_TabOn_AdditionalButtons("SetRecruits");
    EXPECT_EQ(w.country(kHuman).Ctr_Food, 777);
    EXPECT_EQ(w.country(kHuman).Ctr_Recruits, 0);
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 5000);
}

TEST(ArcadeTools, ConquerRegionAnnulsACountryThatLosesItsLastRegion) {
    World w;
    GamePlayScr& h = w.hub();
    // The alliance gives the country about to vanish a tie to a survivor, whose count of allies
    // must then fall from 2 to 1.
    w.alliance(kOneRegion, kMain);
    ASSERT_EQ(w.country(kMain).Ctr_Allies_Amt, 2);
    // This is the only region of its owner, so conquering it takes that country to zero regions.
    w.select("Region", kDeadEnd);
    h.ARC_P_TabOn_AdditionalButtons("ConquerRegion");
    EXPECT_EQ(w.reg(kDeadEnd).Reg_CurrentOwner, kHuman);
    EXPECT_EQ(w.country(kOneRegion).Ctr_Regions_Amt, 0);
    EXPECT_EQ(w.country(kMain).Ctr_Allies_Amt, 1);  // the alliance went with the annulment
    EXPECT_EQ(w.country(kHuman).Ctr_Regions_Amt, 2);
    EXPECT_FALSE(on(h.CH_P_Main));
    EXPECT_INVARIANTS(h);

    // A country that keeps a region keeps its relations.
    w.select("Region", kEnemyInland);
    h.ARC_P_TabOn_AdditionalButtons("ConquerRegion");
    EXPECT_EQ(w.reg(kEnemyInland).Reg_CurrentOwner, kHuman);
    EXPECT_EQ(w.country(kEnemyAlly).Ctr_Allies_Amt, 1);
    EXPECT_INVARIANTS(h);
}

TEST(ArcadeTools, TheUpgradeToolsSetTheirExactLevels) {
    World w;
    GamePlayScr& h = w.hub();
    // A reference into the live game data, so the checks after each tool read the region as it
    // stands then.
    DataClass_Reg& r = w.reg(kHumanPort);
    w.select("Region", kHumanPort);
    h.ARC_P_TabOn_AdditionalButtons("UpgradesPlus");
    // The order is region, barrack, garrison, wall, port; the tool gives each its own level, not
    // one shared number.
    EXPECT_EQ((std::vector<int>{r.Reg_Region_Lvl, r.Reg_Barrack_Lvl, r.Reg_Garrison_Lvl, r.Reg_Wall_Lvl, r.Reg_Port_Lvl}),
              (std::vector<int>{2, 3, 3, 3, 1}));
    // A level-3 garrison: two squads of tier 0, four of tier 1, two of tier 2.
    EXPECT_EQ(texts(r.Reg_GarrisonSlots),
              (std::vector<std::string>{"TroopType_1_0", "TroopType_1_0", "TroopType_1_1", "TroopType_1_1", "TroopType_1_1",
                                        "TroopType_1_1", "TroopType_1_2", "TroopType_1_2", "Null", "Null"}));
    EXPECT_TRUE(on(h.CH_P_Main));

    // Two slots are filled straight in the data: the fourth, which the tool has to clear with its
    // three profits, and the first, which must survive with its food profit.
    r.Reg_Buildings[3] = "BuildingType_1_1";
    r.Reg_Buildings_Profit_Gold[3] = 300;
    r.Reg_Buildings_Profit_Food[3] = 20;
    r.Reg_Buildings_Profit_Recruits[3] = 10;
    r.Reg_Buildings[0] = "BuildingType_2_0";
    r.Reg_Buildings_Profit_Food[0] = 50;
    h.ARC_P_TabOn_AdditionalButtons("UpgradesMinus");
    // Minus sets fixed levels and does not step down by one: barrack, garrison and wall go from 3
    // to 1.
    EXPECT_EQ((std::vector<int>{r.Reg_Region_Lvl, r.Reg_Barrack_Lvl, r.Reg_Garrison_Lvl, r.Reg_Wall_Lvl, r.Reg_Port_Lvl}),
              (std::vector<int>{1, 1, 1, 1, 0}));
    // The garrison is rebuilt for level 1, four squads of tier 0, so no higher tier is left from
    // level 3.
    EXPECT_EQ(texts(r.Reg_GarrisonSlots), (std::vector<std::string>{"TroopType_1_0", "TroopType_1_0", "TroopType_1_0", "TroopType_1_0",
                                                                     "Null", "Null", "Null", "Null", "Null", "Null"}));
    // Only the fourth building slot goes.
    EXPECT_EQ(r.Reg_Buildings[3], tabula::kNull);
    EXPECT_EQ((std::vector<int>{r.Reg_Buildings_Profit_Gold[3], r.Reg_Buildings_Profit_Food[3], r.Reg_Buildings_Profit_Recruits[3]}),
              (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(r.Reg_Buildings[0], "BuildingType_2_0");
    EXPECT_EQ(r.Reg_Buildings_Profit_Food[0], 50);
}

TEST(ArcadeTools, GarrisonAndBuildingToolsEmptyOrRefillEverySlot) {
    World w;
    GamePlayScr& h = w.hub();
    DataClass_Reg& r = w.reg(kHumanPort);
    w.select("Region", kHumanPort);
    h.ARC_P_TabOn_AdditionalButtons("GarrisonMinus");
    EXPECT_EQ(texts(r.Reg_GarrisonSlots), std::vector<std::string>(10, "Null"));
    EXPECT_TRUE(on(h.CH_P_Troops_SlotsPanel));  // the garrison tab drawn
    w.select("Region", kHumanPort);
    h.ARC_P_TabOn_AdditionalButtons("GarrisonPlus");
    // The refill gives the same four squads that a level-1 garrison has after UpgradesMinus, and
    // the other six slots stay "Null".
    EXPECT_EQ(texts(r.Reg_GarrisonSlots), (std::vector<std::string>{"TroopType_1_0", "TroopType_1_0", "TroopType_1_0", "TroopType_1_0",
                                                                     "Null", "Null", "Null", "Null", "Null", "Null"}));

    // All four slots are filled, since DestroyAll must empty each of them, unlike UpgradesMinus,
    // which clears the fourth alone.
    for (std::size_t s = 0; s < 4; ++s) {
        r.Reg_Buildings[s] = "BuildingType_1_0";
        r.Reg_Buildings_Profit_Gold[s] = 100;
    }
    w.select("Region", kHumanPort);
    h.ARC_P_TabOn_AdditionalButtons("DestroyAll");
    EXPECT_EQ(texts(r.Reg_Buildings), std::vector<std::string>(4, "Null"));
    EXPECT_EQ(r.Reg_Buildings_Profit_Gold, std::vector<int>(4, 0));
    EXPECT_INVARIANTS(h);
}

TEST(ArcadeTools, RegionToolsNeedARegionAndRankToolsAUnit) {
    World w;
    GamePlayScr& h = w.hub();
    // The ranks start at different values so that a step can be told from a fixed level: plus must
    // turn 0 and 1 into 1 and 2.
    w.army(kHumanPort, kHuman, {"TroopType_1_0", "TroopType_2_0"}, 1, {0, 1});
    w.fleet(kSouthSea, kHuman, {"TroopType_1_0"}, 1, {1});
    // Taken after the army and the fleet are placed, so they belong to the state that must not
    // change.
    const DataClass_Game before = w.snapshot();
    // A sea's id is no region's: sea 0 must leave region 0 alone; a region selection has no unit.
    w.select("Sea", kNorthSea);
    for (const char* code : {"ConquerRegion", "UpgradesPlus", "UpgradesMinus", "GarrisonPlus", "GarrisonMinus", "DestroyAll"}) {
        SCOPED_TRACE(code);
        h.ARC_P_TabOn_AdditionalButtons(code);
        EXPECT_EQ(w.changes_since(before), "");
    }
    w.select("Region", kHumanPort);
    // An army does stand in this region, yet the selection is of kind "Region", so the rank tool
    // must not reach the army through the shared id.
    h.ARC_P_TabOn_AdditionalButtons("RangPlus");
    h.ARC_P_TabOn_AdditionalButtons("Unknown");
    EXPECT_EQ(w.changes_since(before), "");

    // Same id, but now of kind "Army", and the tool raises every squad listed.
    w.select("Army", kHumanPort);
    h.ARC_P_TabOn_AdditionalButtons("RangPlus");
    EXPECT_EQ(w.army_at(kHumanPort).Army_TroopRangs[0], 1);
    EXPECT_EQ(w.army_at(kHumanPort).Army_TroopRangs[1], 2);
    w.select("Ship", kSouthSea);
    h.ARC_P_TabOn_AdditionalButtons("RangMinus");
    EXPECT_EQ(w.fleet_at(kSouthSea).Army_TroopRangs[0], 0);
    EXPECT_INVARIANTS(h);
}

TEST(ArcadeTools, PlayForSwitchesToTheRegionOwnerThroughTheYourTurnCard) {
    World w;
    GamePlayScr& h = w.hub();
    h.ARC_P_TabOn_Buttons(0);
    // The tool takes its country from this id, set here directly, and not from the current
    // selection.
    h.ARC_P_ADDI_PlayFor_ID = kMain;
    h.ARC_P_TabOn_AdditionalButtons("SwitchCountry");
    EXPECT_EQ(h.MyData->Game_Player_Currenting, kMain);
    EXPECT_EQ(h.YTR_P_CountryID, kMain);
    EXPECT_TRUE(on(h.YTR_P_Main));
    // An id outside the roster names no country: nothing happens.
    h.ARC_P_ADDI_PlayFor_ID = 42;
    h.ARC_P_TabOn_AdditionalButtons("SwitchCountry");
    EXPECT_EQ(h.MyData->Game_Player_Currenting, kMain);
}

// --- A player's taps -----------------------------------------------------------------------------------

TEST(ArcadePlay, TheArcadeButtonSwitchZeroAndAGoldTypedIn) {
    World w;
    GamePlayScr& h = w.hub();
    // Three digits, to match the three Backspace presses that empty the field later.
    w.country(kHuman).Ctr_Gold = 123;
    uitest::Player p(w.scene().scene, &w.scene().tasks(), 1.0 / 120, {1280, 720});
    p.frame();
    ASSERT_TRUE(p.tap(h.M_UI_Button_ARC_P));
    ASSERT_TRUE(on(h.ARC_P_Main));
    ASSERT_TRUE(p.tap(find(h.ARC_P_Main, "Switch 0")));
    EXPECT_TRUE(mark(h, 0));
    // Accept closes the panel, and the SetGold button tapped below is looked up in the HUD, under
    // Panel_Main_UI.
    ASSERT_TRUE(p.tap(find(h.ARC_P_Main, "ARC_P_Accept_Butt")));
    ASSERT_FALSE(on(h.ARC_P_Main));
    ASSERT_EQ(h.ARC_P_ADDI_IF_Gold->text(), "123");

    ASSERT_TRUE(p.tap(h.ARC_P_ADDI_IF_Gold->node()));
    // The old digits have to go first: typing 5000 after a remaining 123 would not give 5000.
    for (int i = 0; i < 3; ++i) p.key(tabula::Key::Backspace);
    p.type("5000");
    ASSERT_TRUE(p.tap(find(h.Panel_Main_UI, "SetGold")));
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 5000);
    // The HUD groups thousands with a space, while the input field shows plain digits.
    EXPECT_EQ(h.M_UI_Gold_Txt->text, "5 000");
}

TEST(ArcadePlay, ThePausePanelsArcadeButtonOpensThePanel) {
    World w;
    GamePlayScr& h = w.hub();
    uitest::Player p(w.scene().scene, &w.scene().tasks(), 1.0 / 120, {1280, 720});
    // The pause panel is opened by a direct call; only its arcade button is tapped.
    h.PAU_P_DoOpen();
    ASSERT_TRUE(p.tap(h.PAU_P_ArcadeMode_Button));
    EXPECT_TRUE(on(h.ARC_P_Main));
    EXPECT_EQ(h.ARC_P_WhereWasOpenedFrom, "PAU_P");
    // A tap beside the panel goes back to the pause panel.
    h.UI_TabOn_BGPanel();
    EXPECT_TRUE(on(h.PAU_P_Main));
    EXPECT_FALSE(on(h.ARC_P_Main));
}

}  // namespace
