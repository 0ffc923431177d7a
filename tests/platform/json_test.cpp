/*
 * Exercises JSON parsing and typed member lookup. Parsing yields either a value or an error
 * message, with limits on nesting and size. Lookup then reads members of a parsed object by name
 * and gives an empty optional, or the caller's fallback, when the member is missing or does not
 * fit the requested type.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <string>

using namespace tabula;

namespace {

TEST(Json, ParseGivesAValueOrAMessage) {
    JsonParse ok = parse_json(R"({"CurrentVersionOnStore_Corvel": "1.4", "n": 3})");
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok.error.empty());

    for (const char* bad : {"", "{", "{\"a\": }", "<html>Not found</html>", "{\"a\":1} trailing", "[1,2,"}) {
        JsonParse r = parse_json(bad);
        EXPECT_FALSE(r) << bad;
        EXPECT_FALSE(r.error.empty()) << bad;
    }
}

TEST(Json, DeepOrHugeDocumentsAreRefused) {
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    JsonParse r = parse_json(deep);
    EXPECT_FALSE(r);
    // Looking for the word in the message shows that the nesting limit refused the text, not some
    // other error.
    EXPECT_NE(r.error.find("deeper"), std::string::npos);
    // 64 levels must still be accepted, so the limit may not drop below that.
    EXPECT_TRUE(parse_json(std::string(64, '[') + std::string(64, ']')));

    EXPECT_FALSE(parse_json("[1, 2, 3]", kJsonMaxDepth, 5));
}

TEST(Json, MembersAreReadByNameWithATypeCheck) {
    // The value is taken out into doc, which stays usable after the temporary parse result is
    // gone.
    const Json doc = *parse_json(R"({
        "GameLink_Corvel": "https://example.test/game",
        "News_1_Txt": 17,
        "count": 12, "big": 3000000000, "neg": -5, "ratio": 0.5, "on": true,
        "list": [1, 2]
    })").value;
    EXPECT_EQ(json_member<std::string>(doc, "GameLink_Corvel"), "https://example.test/game");
    EXPECT_EQ(json_member<std::string>(doc, "News_1_Txt"), std::nullopt);  // a number is no text
    EXPECT_EQ(json_member<std::string>(doc, "News_2_Txt"), std::nullopt);  // missing
    EXPECT_EQ(json_member<int>(doc, "count"), 12);
    EXPECT_EQ(json_member<int>(doc, "neg"), -5);
    // 3000000000 is above the int maximum of 2147483647; it must come back empty, not wrapped to a
    // negative number.
    EXPECT_EQ(json_member<int>(doc, "big"), std::nullopt);  // outside int
    EXPECT_EQ(json_member<std::int64_t>(doc, "big"), 3000000000LL);
    EXPECT_EQ(json_member<unsigned>(doc, "neg"), std::nullopt);
    EXPECT_EQ(json_member<int>(doc, "ratio"), std::nullopt);  // not whole
    EXPECT_EQ(json_member<double>(doc, "ratio"), 0.5);
    // Whole numbers widen to double, while line by line above a fraction is never cut down to an
    // int.
    EXPECT_EQ(json_member<double>(doc, "count"), 12.0);
    EXPECT_EQ(json_member<bool>(doc, "on"), true);
    EXPECT_EQ(json_member<bool>(doc, "count"), std::nullopt);
    EXPECT_TRUE(json_member<Json>(doc, "list")->is_array());

    // The fallback covers both a missing member and a document that is not an object at all.
    EXPECT_EQ(json_member_or<std::string>(doc, "News_1_Button_Link", "Null"), "Null");
    EXPECT_EQ(json_member_or<int>(Json::array(), "count", 4), 4);  // not an object
}

}  // namespace
