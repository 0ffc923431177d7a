// The store of the player's own scenarios: the exact text under the keys, reading it back whatever
// the member order, and the check that fits a stored record to the menu's sizes.
#include "menu/scenario_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/prefs.h"
#include "records/record_json.h"

using tabula::kNO;
using tabula::kNull;
using tabula::kYES;
using tabula::Str;
using tabula::StrArray;

namespace {

// Only the alliance and pass flags vary between callers; the other three flags and each of the
// four arrays are filled with NO. Each call allocates a new team, so changing one team of a record
// leaves the others as they were.
std::shared_ptr<DataClass_Team> team(Str alliance, Str pass, std::size_t teams) {
    auto t = std::make_shared<DataClass_Team>();
    t->Team_Ctrs_Between_War = kNO;
    t->Team_Ctrs_Between_Alliance = alliance;
    t->Team_Ctrs_Between_Trade = kNO;
    t->Team_Ctrs_Between_Pact = kNO;
    t->Team_Ctrs_Between_Pass = pass;
    // The loop goes over pointers so that assign changes the team's own arrays and not copies of
    // them.
    for (StrArray* a : {&t->Team_Teams_IsOn, &t->Team_Teams_Attitude_War, &t->Team_Teams_Attitude_Alliance,
                        &t->Team_Teams_Attitude_Trade})
        a->assign(teams, kNO);
    return t;
}

// Three countries, two regions, two team slots; a name with a quote, a backslash, a line feed and
// Cyrillic, as a player may type it.
DataClass_Scenario golden() {
    // The counts must agree with the regions: region 0 belongs to country 0 without an army and
    // region 1 to country 1 with one, which gives regions 1, 1, 0 and armies 0, 1, 0. The
    // round-trip test relies on this when it leaves the counts out of the text and expects the
    // same record back.
    DataClass_Scenario s;
    s.Scenario_Name = "Say \"hi\" \\ \n\xD0\xAE\xD0\xB3";  // ... "Юг"
    s.Ctrs_Teams = {0, 1, 0};
    s.Ctrs_Regions_Amt = {1, 1, 0};
    s.Ctrs_Armies_Amt = {0, 1, 0};
    s.Regs_Owner = {0, 1};
    s.Regs_HasArmy = StrArray{kNO, kYES};
    s.Teams_Names = StrArray{Str("Neutral"), Str("North")};
    s.Teams_IsOn = StrArray{kYES, kYES};
    // The second team differs from the first in its flags, so teams written or read in the wrong
    // order would show in the compared text.
    s.Teams_Datas = {team(kNO, kNO, 2), team(kYES, kYES, 2)};
    s.Game_GameAge_ID = 4;
    return s;
}

// The text of team(kNO, kNO, 2). The adjacent literals join without whitespace, and the comparison
// is exact, so the order of the members is part of what is tested.
const std::string kTeam0 =
    R"({"Team_Ctrs_Between_War":"NO","Team_Ctrs_Between_Alliance":"NO","Team_Ctrs_Between_Trade":"NO",)"
    R"("Team_Ctrs_Between_Pact":"NO","Team_Ctrs_Between_Pass":"NO","Team_Teams_IsOn":["NO","NO"],)"
    R"("Team_Teams_Attitude_War":["NO","NO"],"Team_Teams_Attitude_Alliance":["NO","NO"],)"
    R"("Team_Teams_Attitude_Trade":["NO","NO"]})";
// The text of team(kYES, kYES, 2), which differs from kTeam0 in the alliance and pass flags alone.
const std::string kTeam1 =
    R"({"Team_Ctrs_Between_War":"NO","Team_Ctrs_Between_Alliance":"YES","Team_Ctrs_Between_Trade":"NO",)"
    R"("Team_Ctrs_Between_Pact":"NO","Team_Ctrs_Between_Pass":"YES","Team_Teams_IsOn":["NO","NO"],)"
    R"("Team_Teams_Attitude_War":["NO","NO"],"Team_Teams_Attitude_Alliance":["NO","NO"],)"
    R"("Team_Teams_Attitude_Trade":["NO","NO"]})";
// The quote, the backslash and the line feed of the name appear as two-character JSON escapes,
// while the Cyrillic letters stay as their raw UTF-8 bytes. The first piece is an ordinary literal
// because a raw one would not turn \xD0 into a byte. The team texts must be defined above this
// constant, since constants of one source file are initialized from top to bottom.
const std::string kGolden = "{\"Scenario_Name\":\"Say \\\"hi\\\" \\\\ \\n\xD0\xAE\xD0\xB3\","
                            R"("Ctrs_Teams":[0,1,0],"Ctrs_Regions_Amt":[1,1,0],"Ctrs_Armies_Amt":[0,1,0],)"
                            R"("Regs_Owner":[0,1],"Regs_HasArmy":["NO","YES"],"Teams_Names":["Neutral","North"],)"
                            R"("Teams_IsOn":["YES","YES"],"Teams_Datas":[)" +
                            kTeam0 + "," + kTeam1 + R"(],"Game_GameAge_ID":4})";

// Countries, regions and team slots, exactly as golden() has them, so that fitting on reading has
// nothing to pad or cut and the record can come back equal.
constexpr ScenarioSizes kGoldenSizes{3, 2, 2};

}  // namespace

// The map number in a key is one more than the map's index, while the slot number is used as it
// is: map 2, slot 31 gives Map_3_Scenario_31. Scenarios already saved are found by these exact
// texts.
TEST(ScenarioStore, KeysOfEachMapAndSlot) {
    EXPECT_EQ(Scenario_Key(0, 10), "Map_1_Scenario_10");
    EXPECT_EQ(Scenario_IsOn_Key(0, 10), "Map_1_Scenario_IsOn_10");
    EXPECT_EQ(Scenario_Key(2, 31), "Map_3_Scenario_31");
    EXPECT_EQ(Scenario_IsOn_Key(1, 12), "Map_2_Scenario_IsOn_12");
}

TEST(ScenarioStore, WritesTheGoldenTextAndReadsItBackEqual) {
    tabula::Prefs prefs;
    ASSERT_TRUE(Scenario_DoWrite(prefs, 1, 12, golden()));
    EXPECT_EQ(prefs.get_string("Map_2_Scenario_12"), kGolden);
    EXPECT_EQ(prefs.get_string("Map_2_Scenario_IsOn_12"), "YES");

    // The record read back is compared by writing it to JSON again, which covers its members and
    // the nested teams in one comparison.
    const StoredScenario back = Scenario_DoRead(prefs, 1, 12, kGoldenSizes);
    ASSERT_EQ(back.state, StoredScenario::State::Listed) << back.reason;
    EXPECT_EQ(Scenario_ToJson(*back.record), kGolden);

    // The members in another order, whitespace between tokens, a member the record does not have, and
    // the two counts missing (they follow the regions).
    const std::string shuffled = "{ \"Game_GameAge_ID\" : 4,\n \"Future\": {\"x\": [1]},\n \"Teams_Datas\": [" + kTeam0 +
                                 ", " + kTeam1 +
                                 "],\t\"Regs_HasArmy\": [\"NO\", \"YES\"], \"Regs_Owner\": [0, 1], \"Teams_IsOn\": "
                                 "[\"YES\", \"YES\"], \"Teams_Names\": [\"Neutral\", \"North\"], \"Ctrs_Teams\": [0, 1, 0],"
                                 " \"Scenario_Name\": \"Say \\\"hi\\\" \\\\ \\n\xD0\xAE\xD0\xB3\" }";
    // Only the scenario text is replaced. The slot's switch is still YES from the write above, so
    // the slot is read and not taken for an empty one.
    prefs.set_string("Map_2_Scenario_12", shuffled);
    const StoredScenario other = Scenario_DoRead(prefs, 1, 12, kGoldenSizes);
    ASSERT_EQ(other.state, StoredScenario::State::Listed) << other.reason;
    // The unknown member is gone, the order and spacing are the writer's own again, and the counts
    // have been worked out from owners 0, 1 and army flags NO, YES.
    EXPECT_EQ(Scenario_ToJson(*other.record), kGolden);
}

// A slot that is switched on but has no text, or broken text, is Unreadable and carries a reason;
// a slot that is switched off or has no keys is Empty.
TEST(ScenarioStore, SlotsThatCannotBeReadAreSaidSoAndLeftAlone) {
    tabula::Prefs prefs;
    prefs.set_string("Map_1_Scenario_IsOn_10", "YES");  // and no scenario key
    prefs.set_string("Map_1_Scenario_IsOn_11", "YES");
    prefs.set_string("Map_1_Scenario_11", "{\"Scenario_Name\":");
    prefs.set_string("Map_1_Scenario_IsOn_12", "NO");
    // This text is whole and would fit the sizes, so the Empty state expected for slot 12 can come
    // only from its switch.
    prefs.set_string("Map_1_Scenario_12", kGolden);

    const StoredScenario missing = Scenario_DoRead(prefs, 0, 10, kGoldenSizes);
    EXPECT_EQ(missing.state, StoredScenario::State::Unreadable);
    // The reason has to name the key that was looked for, not just say that something is missing.
    EXPECT_NE(missing.reason.find("Map_1_Scenario_10"), std::string::npos) << missing.reason;
    const StoredScenario broken = Scenario_DoRead(prefs, 0, 11, kGoldenSizes);
    EXPECT_EQ(broken.state, StoredScenario::State::Unreadable);
    EXPECT_NE(broken.reason.find("not valid JSON"), std::string::npos) << broken.reason;
    EXPECT_EQ(Scenario_DoRead(prefs, 0, 12, kGoldenSizes).state, StoredScenario::State::Empty) << "switched off";
    EXPECT_EQ(Scenario_DoRead(prefs, 0, 13, kGoldenSizes).state, StoredScenario::State::Empty) << "never used";
    EXPECT_EQ(prefs.get_string("Map_1_Scenario_11"), "{\"Scenario_Name\":") << "reading changes nothing";
}

// After erasing, the switch key remains with the value NO, while the scenario key is removed
// altogether.
TEST(ScenarioStore, ErasingSwitchesTheSlotOffAndDropsItsText) {
    tabula::Prefs prefs;
    ASSERT_TRUE(Scenario_DoWrite(prefs, 2, 31, golden()));
    ASSERT_TRUE(Scenario_DoErase(prefs, 2, 31));
    EXPECT_EQ(prefs.get_string("Map_3_Scenario_IsOn_31"), "NO");
    EXPECT_FALSE(prefs.has_key("Map_3_Scenario_31"));
}

// The check of a stored record against the menu's sizes: 278 countries, 3 regions, 16 team slots.
TEST(ScenarioStore, StoredRecordsAreFittedToTheMenu) {
    constexpr ScenarioSizes kSizes{278, 3, 16};
    // A record of the menu's sizes with every member set, changed by each case.
    auto whole = [] {
        DataClass_Scenario s;
        s.Scenario_Name = "x";
        s.Ctrs_Teams.assign(278, 0);
        s.Ctrs_Regions_Amt.assign(278, 0);
        s.Ctrs_Armies_Amt.assign(278, 0);
        // By these owners and flags country 7 has two regions and one army, and country 9 one
        // region and one army. The count arrays above are left at zero, so correct counts after
        // the fit must have been worked out from the regions.
        s.Regs_Owner = {7, 7, 9};
        s.Regs_HasArmy = StrArray{kYES, kNO, kYES};
        s.Teams_Names.assign(16, kNull);
        s.Teams_IsOn.assign(16, kNO);
        // One call for each slot, not one team shared by all sixteen; a case that changes slot 3
        // would otherwise change every slot.
        for (int t = 0; t < 16; ++t) s.Teams_Datas.push_back(team(kNO, kNO, 16));
        return s;
    };
    // A case changes a whole record before the fit and checks it afterwards. A failed ASSERT
    // inside check leaves only that lambda, so the cases after it still run.
    struct Case {
        const char* name;
        std::function<void(DataClass_Scenario&)> change;
        std::function<void(const DataClass_Scenario&)> check;
    };
    const Case cases[] = {
        {"a roster of 270 countries",
         [](DataClass_Scenario& s) {
             // The teams are filled with 2 so that kept entries can be told from added ones: index
             // 269 keeps its 2, and indices 270 to 277 are filled with 0.
             s.Ctrs_Teams.assign(270, 2);
             s.Ctrs_Regions_Amt.assign(270, 0);
             // A length unlike the 270 of the other two arrays, so a fit that took one array's
             // length for all three would be noticed.
             s.Ctrs_Armies_Amt.resize(275);
         },
         [](const DataClass_Scenario& s) {
             ASSERT_EQ(s.Ctrs_Teams.size(), 278u);
             EXPECT_EQ(s.Ctrs_Teams[269], 2);
             EXPECT_EQ(s.Ctrs_Teams[270], 0);
             EXPECT_EQ(s.Ctrs_Teams[277], 0);
             EXPECT_EQ(s.Ctrs_Regions_Amt.size(), 278u);
             EXPECT_EQ(s.Ctrs_Armies_Amt.size(), 278u) << "each array on its own";
         }},
        {"a longer roster",
         [](DataClass_Scenario& s) { s.Ctrs_Teams.assign(300, 1); },
         [](const DataClass_Scenario& s) { EXPECT_EQ(s.Ctrs_Teams, std::vector<int>(278, 1)); }},
        {"short region arrays",
         [](DataClass_Scenario& s) {
             s.Regs_Owner = {9};
             s.Regs_HasArmy = StrArray{kYES};
         },
         [](const DataClass_Scenario& s) {
             EXPECT_EQ(s.Regs_Owner, (std::vector<int>{9, 0, 0}));
             ASSERT_EQ(s.Regs_HasArmy.size(), 3u);
             EXPECT_TRUE(s.Regs_HasArmy[0] == kYES);
             // Missing army flags are added as unset, not as NO.
             EXPECT_TRUE(s.Regs_HasArmy[1].is_unset() && s.Regs_HasArmy[2].is_unset());
             EXPECT_EQ(s.Ctrs_Regions_Amt[9], 1);
             // The two added regions fall to country 0, the filler for owners, and are counted for
             // it, so the owners have to be padded before the counts are made.
             EXPECT_EQ(s.Ctrs_Regions_Amt[0], 2);
             EXPECT_EQ(s.Ctrs_Armies_Amt[9], 1);
         }},
        {"short team arrays and empty inner arrays",
         [](DataClass_Scenario& s) {
             s.Teams_Names = StrArray{Str("Neutral"), Str("North")};
             s.Teams_IsOn = StrArray{kYES, kYES};
             s.Teams_Datas.resize(2);
             s.Teams_Datas[1] = std::make_shared<DataClass_Team>();  // every array empty
         },
         [](const DataClass_Scenario& s) {
             ASSERT_EQ(s.Teams_Names.size(), 16u);
             ASSERT_EQ(s.Teams_IsOn.size(), 16u);
             ASSERT_EQ(s.Teams_Datas.size(), 16u);
             EXPECT_TRUE(s.Teams_Names[1] == "North");
             EXPECT_TRUE(s.Teams_Names[2] == kNull && s.Teams_Names[15] == kNull);
             EXPECT_TRUE(s.Teams_IsOn[1] == kYES && s.Teams_IsOn[2] == kNO && s.Teams_IsOn[15] == kNO);
             // The stored team's empty arrays are filled to sixteen entries of NO, although its
             // own flags are left unset.
             EXPECT_EQ(s.Teams_Datas[1]->Team_Teams_Attitude_War, StrArray(16, kNO));
             EXPECT_TRUE(s.Teams_Datas[1]->Team_Ctrs_Between_War.is_unset()) << "a stored team's own flags stay";
             // Slot 15 was not stored at all, so its team is made from nothing, with flags and
             // arrays all set to NO.
             const DataClass_Team& added = *s.Teams_Datas[15];
             for (Str flag : {added.Team_Ctrs_Between_War, added.Team_Ctrs_Between_Alliance, added.Team_Ctrs_Between_Trade,
                              added.Team_Ctrs_Between_Pact, added.Team_Ctrs_Between_Pass})
                 EXPECT_TRUE(flag == kNO);
             for (const StrArray* a : {&added.Team_Teams_IsOn, &added.Team_Teams_Attitude_War, &added.Team_Teams_Attitude_Alliance,
                                       &added.Team_Teams_Attitude_Trade})
                 EXPECT_EQ(*a, StrArray(16, kNO));
         }},
        {"unset and empty attitude entries",
         [](DataClass_Scenario& s) {
             StrArray& war = s.Teams_Datas[3]->Team_Teams_Attitude_War;
             // An unset entry and a set but empty one are different values here, and both must
             // become NO.
             war.set(0, Str());
             war.set(1, Str(""));
             war.set(2, kYES);
             war.set(4, Str("MAYBE"));
         },
         [](const DataClass_Scenario& s) {
             const StrArray& war = s.Teams_Datas[3]->Team_Teams_Attitude_War;
             EXPECT_TRUE(war[0] == kNO && war[1] == kNO);
             EXPECT_TRUE(war[2] == kYES);
             EXPECT_TRUE(war[4] == "MAYBE") << "a text that is set stays";
         }},
        {"an owner that is no country, a team that is no team slot",
         [](DataClass_Scenario& s) {
             // The roster ends at 277, so 300 lies above it and -1 below; both regions go to
             // country 0. Of the teams, 20 and -3 fall outside 0 to 15 and become 0, while 15, the
             // last slot, is kept.
             s.Regs_Owner = {300, -1, 9};
             s.Ctrs_Teams[5] = 20;
             s.Ctrs_Teams[6] = -3;
             s.Ctrs_Teams[8] = 15;
         },
         [](const DataClass_Scenario& s) {
             EXPECT_EQ(s.Regs_Owner, (std::vector<int>{0, 0, 9}));
             EXPECT_EQ(s.Ctrs_Teams[5], 0);
             EXPECT_EQ(s.Ctrs_Teams[6], 0);
             EXPECT_EQ(s.Ctrs_Teams[8], 15);
             EXPECT_EQ(s.Ctrs_Regions_Amt[0], 2);
             EXPECT_EQ(s.Ctrs_Armies_Amt[0], 1) << "region 0's army goes with its new owner";
         }},
        {"counts out of step with the regions",
         [](DataClass_Scenario& s) {
             // The stored counts are wrong in both directions, and country 100 claims regions
             // without owning one. None of the stored numbers may survive: country 7 gets 2 and 1
             // from its regions, and country 100 gets 0.
             s.Ctrs_Regions_Amt[7] = -5;
             s.Ctrs_Armies_Amt[7] = 40;
             s.Ctrs_Regions_Amt[100] = 3;
         },
         [](const DataClass_Scenario& s) {
             EXPECT_EQ(s.Ctrs_Regions_Amt[7], 2);
             EXPECT_EQ(s.Ctrs_Armies_Amt[7], 1);
             EXPECT_EQ(s.Ctrs_Regions_Amt[9], 1);
             EXPECT_EQ(s.Ctrs_Armies_Amt[9], 1);
             EXPECT_EQ(s.Ctrs_Regions_Amt[100], 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case, so no case sees the changes of the one before it.
        DataClass_Scenario s = whole();
        c.change(s);
        Scenario_DoFit(s, kSizes);
        c.check(s);
    }
}
