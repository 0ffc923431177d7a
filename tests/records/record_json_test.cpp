// The scenario and team records as JSON text.
#include "records/record_json.h"

#include <gtest/gtest.h>

#include <string>

using tabula::kNO;
using tabula::kYES;
using tabula::Str;
using tabula::StrArray;

namespace {

// The trade attitudes get a length but no values, so the writer also meets entries that were never
// assigned; the expected JSON has them as two empty texts.
std::shared_ptr<DataClass_Team> team(Str war, Str pass, StrArray on) {
    auto t = std::make_shared<DataClass_Team>();
    t->Team_Ctrs_Between_War = war;
    t->Team_Ctrs_Between_Alliance = kYES;
    t->Team_Ctrs_Between_Trade = kNO;
    t->Team_Ctrs_Between_Pact = kNO;
    t->Team_Ctrs_Between_Pass = pass;
    t->Team_Teams_IsOn = on;
    t->Team_Teams_Attitude_War = StrArray{kNO, kYES};
    t->Team_Teams_Attitude_Alliance = StrArray{kNO, kNO};
    t->Team_Teams_Attitude_Trade = StrArray(2);
    return t;
}

// Each value stands for an edge the writer must handle: an empty integer array, a negative number,
// set, unset and empty texts side by side, and a null team entry. Every call builds new records,
// so nothing one test does to its sample reaches another.
DataClass_Scenario sample() {
    DataClass_Scenario s;
    // The quotes, the backslash, the newline and the tab must come out as JSON escapes, while the
    // two bytes C3 A9, one UTF-8 letter, must pass through as they are.
    s.Scenario_Name = "My \"1914\"\\\n\tBalkans \xC3\xA9";  // what a player may type
    s.Ctrs_Teams = {0, 1, 1};
    s.Ctrs_Regions_Amt = {2, 1, -1};
    s.Ctrs_Armies_Amt = {};
    s.Regs_Owner = {1, 2, 0};
    // Str() is unset and Str("") is set but empty. Both are written as "", so the difference does
    // not survive the JSON text.
    s.Regs_HasArmy = StrArray{kYES, Str(), Str("")};
    // "Null" here is a text of four letters and is written in quotes, not as the JSON literal
    // null.
    s.Teams_Names = StrArray{Str("Neutral"), Str("Null")};
    s.Teams_IsOn = StrArray{kYES, kNO};
    s.Teams_Datas = {team(kNO, Str(), StrArray{kYES, kNO}), nullptr};
    s.Game_GameAge_ID = 3;
    return s;
}

// Gives the message of a refused text, or "(read)" for an accepted one. That marker contains none
// of the expected messages, so a wrongly accepted text fails the search and shows up in the
// output. Only RecordJsonError counts as a refusal; another exception type would leave this
// function and fail the test.
std::string refusal(const std::string& text) {
    try {
        Scenario_FromJson(text);
    } catch (const RecordJsonError& e) {
        return e.what();
    }
    return "(read)";
}

}  // namespace

// The whole text is compared, so a reordered, renamed or omitted member, a space or a different
// escape fails here.
TEST(RecordJson, WritesMembersInOrderWithoutWhitespaceAndUnsetAsEmpty) {
    const std::string team0 =
        R"({"Team_Ctrs_Between_War":"NO","Team_Ctrs_Between_Alliance":"YES","Team_Ctrs_Between_Trade":"NO",)"
        R"("Team_Ctrs_Between_Pact":"NO","Team_Ctrs_Between_Pass":"","Team_Teams_IsOn":["YES","NO"],)"
        R"("Team_Teams_Attitude_War":["NO","YES"],"Team_Teams_Attitude_Alliance":["NO","NO"],)"
        R"("Team_Teams_Attitude_Trade":["",""]})";
    // An unset team entry is written as a team of creation values.
    const std::string fresh_team =
        R"({"Team_Ctrs_Between_War":"","Team_Ctrs_Between_Alliance":"","Team_Ctrs_Between_Trade":"",)"
        R"("Team_Ctrs_Between_Pact":"","Team_Ctrs_Between_Pass":"","Team_Teams_IsOn":[],)"
        R"("Team_Teams_Attitude_War":[],"Team_Teams_Attitude_Alliance":[],"Team_Teams_Attitude_Trade":[]})";
    // The accented letter sits in an ordinary literal between raw ones, because a raw literal
    // would keep \xC3 as four characters. The \" and \n inside the raw parts are the two-character
    // escapes expected in the output.
    const std::string want = R"({"Scenario_Name":"My \"1914\"\\\n\tBalkans )" "\xC3\xA9" R"(",)"
                             R"("Ctrs_Teams":[0,1,1],"Ctrs_Regions_Amt":[2,1,-1],"Ctrs_Armies_Amt":[],)"
                             R"("Regs_Owner":[1,2,0],"Regs_HasArmy":["YES","",""],"Teams_Names":["Neutral","Null"],)"
                             R"("Teams_IsOn":["YES","NO"],"Teams_Datas":[)" + team0 + "," + fresh_team +
                             R"(],"Game_GameAge_ID":3})";
    EXPECT_EQ(Scenario_ToJson(sample()), want);
    // A team written alone has the same text as one nested in a scenario. The temporary sample
    // lives until the call has returned, so the reference into it stays valid.
    EXPECT_EQ(Team_ToJson(*sample().Teams_Datas[0]), team0);
    // Members at their creation values are written too: an unset name as "", an empty array as []
    // and the age id as 0.
    EXPECT_EQ(Scenario_ToJson(DataClass_Scenario()),
              R"({"Scenario_Name":"","Ctrs_Teams":[],"Ctrs_Regions_Amt":[],"Ctrs_Armies_Amt":[],"Regs_Owner":[],)"
              R"("Regs_HasArmy":[],"Teams_Names":[],"Teams_IsOn":[],"Teams_Datas":[],"Game_GameAge_ID":0})");
}

TEST(RecordJson, ReadsBackWhatItWroteWithUnsetTextsAsEmpty) {
    const DataClass_Scenario s = sample();
    const auto back = Scenario_FromJson(Scenario_ToJson(s));
    EXPECT_EQ(back->Scenario_Name, s.Scenario_Name);
    EXPECT_EQ(back->Ctrs_Regions_Amt, s.Ctrs_Regions_Amt);
    EXPECT_EQ(back->Regs_Owner, s.Regs_Owner);
    EXPECT_EQ(back->Game_GameAge_ID, 3);
    // Unset was written as "": it reads back as "", a text that is neither "YES" nor "NO".
    EXPECT_TRUE(back->Regs_HasArmy[1] == "");
    // An unset text also compares unequal to both flags, so checks against YES or NO give the same
    // result before and after the trip.
    EXPECT_FALSE(back->Regs_HasArmy[1] == kYES);
    EXPECT_FALSE(back->Regs_HasArmy[1] == kNO);
    EXPECT_TRUE(back->Teams_Datas[0]->Team_Ctrs_Between_Pass == "");
    ASSERT_EQ(back->Teams_Datas.size(), 2u);
    // The second team went in as null but comes back as a record, since it was written as an
    // object of creation values.
    ASSERT_NE(back->Teams_Datas[1], nullptr);
    EXPECT_TRUE(back->Teams_Datas[1]->Team_Teams_IsOn.empty());
    EXPECT_EQ(back->Teams_Datas[0]->Team_Teams_Attitude_War, (StrArray{kNO, kYES}));

    // A team copy through "OldTeam" is an independent record with the same content.
    const auto copy = Team_FromJson(Team_ToJson(*s.Teams_Datas[0]));
    // Different addresses show that a new record was made. The contents are compared as text
    // because the unset pass member returns as "", and both forms are written alike.
    EXPECT_NE(copy.get(), s.Teams_Datas[0].get());
    EXPECT_EQ(Team_ToJson(*copy), Team_ToJson(*s.Teams_Datas[0]));
}

TEST(RecordJson, MatchesMembersByNameIgnoringUnknownOnesAndKeepingMissingOnes) {
    // The members come in another order than the writer's, with spaces around them. Unknown
    // members are skipped whatever they hold, here a nested object and a null, though a null is
    // refused for a known text member.
    const auto s = Scenario_FromJson(
        R"( { "Game_GameAge_ID" : 7, "Future_Member": {"x": [1, 2]}, "Ctrs_Teams": [3, 0],
              "Teams_Datas": [ {"Team_Teams_IsOn": ["YES"], "Other": null} ] } )");
    EXPECT_EQ(s->Game_GameAge_ID, 7);
    EXPECT_EQ(s->Ctrs_Teams, (std::vector<int>{3, 0}));
    EXPECT_TRUE(s->Scenario_Name.is_unset());  // missing: the creation value
    EXPECT_TRUE(s->Regs_Owner.empty());
    ASSERT_EQ(s->Teams_Datas.size(), 1u);
    EXPECT_EQ(s->Teams_Datas[0]->Team_Teams_IsOn, (StrArray{kYES}));
    EXPECT_TRUE(s->Teams_Datas[0]->Team_Ctrs_Between_War.is_unset());
}

TEST(RecordJson, RefusesMalformedDocumentsWhole) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "not valid JSON"},
        {R"({"Scenario_Name":"a")", "not valid JSON"},
        {R"({"Scenario_Name":"a"} x)", "not valid JSON"},
        {R"(["Scenario_Name"])", "scenario: expected a DataClass_Scenario object"},
        {R"({"Scenario_Name":null})", "scenario.Scenario_Name: expected a string"},
        {R"({"Scenario_Name":5})", "scenario.Scenario_Name: expected a string"},
        {R"({"Ctrs_Teams":{}})", "scenario.Ctrs_Teams: expected an array of integers"},
        {R"({"Ctrs_Teams":[1,2.5]})", "scenario.Ctrs_Teams[1]: expected an integer"},
        {R"({"Ctrs_Teams":[1,"2"]})", "scenario.Ctrs_Teams[1]: expected an integer"},
        {R"({"Regs_Owner":[2147483648]})", "scenario.Regs_Owner[0]: expected an integer from -2147483648 to 2147483647"},
        {R"({"Regs_Owner":[-2147483649]})", "scenario.Regs_Owner[0]: expected an integer"},
        {R"({"Game_GameAge_ID":true})", "scenario.Game_GameAge_ID: expected an integer"},
        {R"({"Regs_HasArmy":["YES",1]})", "scenario.Regs_HasArmy[1]: expected a string"},
        {R"({"Teams_Datas":[{},3]})", "scenario.Teams_Datas[1]: expected a DataClass_Team object"},
        {R"({"Teams_Datas":[{"Team_Teams_IsOn":[null]}]})", "scenario.Teams_Datas[0].Team_Teams_IsOn[0]: expected a string"},
        {R"({"Game_GameAge_ID":5e55555})", "not valid JSON"},  // beyond any number type
        {R"({"Scenario_Name":"\ud800"})", "not valid JSON"},  // a lone surrogate
        {"{\"Scenario_Name\":\"\xFF\"}", "not valid JSON"},   // not UTF-8
    };
    for (const Case& c : cases) {
        const std::string got = refusal(c.text);
        // The expected text only has to occur in the message, so "expected an integer" also
        // matches a message that goes on to give the range. The path counts entries from 0: in
        // [1,2.5] the entry at fault is [1].
        EXPECT_NE(got.find(c.message), std::string::npos) << c.text << " -> " << got;
    }
    // Both ends of the 32-bit range are accepted; the table above refuses the numbers one step
    // beyond them, 2147483648 and -2147483649.
    EXPECT_EQ(Scenario_FromJson(R"({"Regs_Owner":[-2147483648,2147483647]})")->Regs_Owner,
              (std::vector<int>{-2147483648, 2147483647}));
}

// Writing is more lenient than reading: a stray byte FF is replaced on the way out, but the same
// byte in a text to be read makes the whole document invalid.
TEST(RecordJson, WritesTextsThatAreNotUtf8AsReplacementCharacters) {
    DataClass_Team t;
    // The literal is split because b is a hex digit: "\xFFb" would be taken as one escape.
    t.Team_Ctrs_Between_War = "a\xFF" "b";
    const std::string text = Team_ToJson(t);
    // EF BF BD is U+FFFD in UTF-8, so the three bytes a, FF, b become five. The original byte is
    // lost, and reading back gives the replacement character.
    EXPECT_NE(text.find("\"a\xEF\xBF\xBD" "b\""), std::string::npos) << text;
    EXPECT_EQ(Team_FromJson(text)->Team_Ctrs_Between_War, Str("a\xEF\xBF\xBD" "b"));
}
