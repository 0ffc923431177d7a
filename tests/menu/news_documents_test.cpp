// The readers of the downloaded version and news documents: keys by name, only strings, links that
// are missing or empty read as "Null", notes cut to 4,000 characters, anything but an object refused.
#include <gtest/gtest.h>

#include <string>

#include "menu/news_documents.h"

// Literal JSON bodies go through read_version_document and read_news_document, and the returned
// optional is checked. An empty optional means the body as a whole was unusable. A missing or
// wrongly typed key still gives a document, with that field unset, blank or "Null". The tests
// share no state, so their order does not matter.
TEST(NewsDocuments, TheVersionDocumentIsReadByKeyAndOnlyStringsCount) {
    const auto full = read_version_document(
        R"({"CurrentVersionOnStore_Corvel":"2.0","AlsoActualVersionOnStore_Corvel":"1.9","GameLink_Corvel":"https://s.test/g","x":[1]})");
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->CurrentVersionOnStore_Corvel, "2.0");
    EXPECT_EQ(full->AlsoActualVersionOnStore_Corvel, "1.9");
    EXPECT_EQ(full->GameLink_Corvel, "https://s.test/g");

    const auto odd = read_version_document(
        R"({"CurrentVersionOnStore_Corvel":2.0,"AlsoActualVersionOnStore_Corvel":null,"GameLink_Corvel":""})");
    ASSERT_TRUE(odd.has_value());
    EXPECT_FALSE(odd->CurrentVersionOnStore_Corvel.has_value()) << "a number is no version text";
    EXPECT_FALSE(odd->AlsoActualVersionOnStore_Corvel.has_value());
    EXPECT_EQ(odd->GameLink_Corvel, "Null") << "an empty link is no link";

    // An object without keys is still an object, so it is read, while the zero-length body in the
    // last test is refused.
    const auto empty = read_version_document("{}");
    ASSERT_TRUE(empty.has_value());
    EXPECT_FALSE(empty->CurrentVersionOnStore_Corvel.has_value());
    EXPECT_EQ(empty->GameLink_Corvel, "Null");
}

TEST(NewsDocuments, ANewsDocumentKeepsFiveNotesWithTheirLinks) {
    // Keys count from 1 and the arrays from 0, so News_1_Txt lands in News_Txt[0]. Note 4 has a
    // number for its text and note 5 has no keys; both come out as "" with the link "Null". The
    // word "GameLink" is kept as it is, not replaced by the store link.
    const auto n = read_news_document(R"({
        "GameLink_Corvel": "https://s.test/g", "News_Banner_Txt": "Banner",
        "News_1_Txt": "<color=#e6e6e6>Map</color> of Asia", "News_1_Button_Link": "https://news.test/1",
        "News_2_Txt": "Second", "News_2_Button_Link": "GameLink",
        "News_3_Txt": "Third", "News_3_Button_Link": "Null",
        "News_4_Txt": 44, "News_4_Button_Link": "",
        "News_6_Txt": "a sixth note is not read"})");
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(n->GameLink_Corvel, "https://s.test/g");
    EXPECT_EQ(n->News_Banner_Txt, "Banner");
    // Both arrays need kNewsNotes entries, because the loop below indexes them up to that count.
    const std::string texts[] = {"<color=#e6e6e6>Map</color> of Asia", "Second", "Third", "", ""};
    const std::string links[] = {"https://news.test/1", "GameLink", "Null", "Null", "Null"};
    for (int k = 0; k < kNewsNotes; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(n->News_Txt[static_cast<std::size_t>(k)], texts[k]);
        EXPECT_EQ(n->News_Button_Link[static_cast<std::size_t>(k)], links[k]);
    }
}

TEST(NewsDocuments, ANoteKeepsAtMost4000Characters) {
    // 4,001 Cyrillic letters (two bytes each) and 4,000 ASCII letters.
    std::string cyrillic;
    for (int i = 0; i < 4001; ++i) cyrillic += "\xD0\x96";
    const std::string ascii(4000, 'a');
    const auto n = read_news_document(R"({"News_1_Txt":")" + cyrillic + R"(","News_2_Txt":")" + ascii + R"("})");
    ASSERT_TRUE(n.has_value());
    // 8,002 bytes go in and 8,000 come out; a limit counted in bytes would have left 4,000.
    EXPECT_EQ(n->News_Txt[0].size(), 8000u) << "4,000 whole letters";
    // Bytes 7998 and 7999 are the last letter kept, so a cut through the middle of a letter would
    // show here.
    EXPECT_EQ(n->News_Txt[0].substr(7998), "\xD0\x96");
    EXPECT_EQ(n->News_Txt[1], ascii) << "exactly 4,000 stays whole";
}

TEST(NewsDocuments, AnythingButAJsonObjectIsRefused) {
    // The nested arrays are well-formed JSON, so only their depth can get them refused.
    const std::string refused[] = {
        "", "not json", "{\"News_1_Txt\":", "[]", "[{\"News_1_Txt\":\"x\"}]", "\"News\"", "null", "17",
        "{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}",     // deeper than the parse allows
        "{\"News_1_Txt\":\"" + std::string(kMenuDownloadMaxBytes, 'x') + "\"}",  // over the download limit
        "{\"News_1_Txt\":\"\xFF\"}",                                          // not UTF-8
    };
    for (const std::string& body : refused) {
        // Shortened because one body is larger than the download limit and would flood a failure
        // message.
        SCOPED_TRACE(body.substr(0, 40));
        EXPECT_FALSE(read_news_document(body).has_value());
        EXPECT_FALSE(read_version_document(body).has_value());
    }
}
