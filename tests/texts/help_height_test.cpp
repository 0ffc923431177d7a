// The height of the information dialog's scrolling text: one line per 25 characters plus the topic's
// extra lines, with characters counted as code points.
#include <gtest/gtest.h>

#include <string>

#include "texts/game_texts.h"
#include "texts/help_height.h"
#include "texts/language_scr.h"

namespace {

std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(HelpHeight, OneLinePerTwentyFiveCharactersInEnglishAndRussian) {
    struct Case {
        float extra;
        std::string text;
        int characters;
        float height;
    };
    const Case cases[] = {
        {2, repeat("a", 49), 49, 90},   // (2 + 1) x 30
        {2, repeat("a", 50), 50, 120},  // (2 + 2) x 30
        {2, repeat("я", 49), 49, 90},   // 98 bytes, still 49 letters
        {2, repeat("я", 50), 50, 120},
        {2, repeat("x", 100), 100, 180},  // (2 + 4) x 30
        {0, "", 0, 0},
        {1, "\n\n<color=red>Да</color>", 23, 30},  // tags and line feeds count: (1 + 0) x 30
        {3, repeat("ñ", 75), 75, 180},             // (3 + 3) x 30
    };
    for (const Case& c : cases) {
        EXPECT_EQ(help_text_characters(c.text), c.characters) << c.text;
        EXPECT_FLOAT_EQ(help_content_height(c.extra, c.text), c.height) << c.text;
    }
}

// The information text of the received-offers panel (topic 2, 8 extra lines) has 1,010 characters.
TEST(HelpHeight, LongEnglishHelpText) {
    const char* text = kGameTextsEN.INF_P_Texts_Ss[2];
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(help_text_characters(text), 1010);
    EXPECT_FLOAT_EQ(help_content_height(kInfoTopicExtraLines[2], text), (8 + 40) * 30);
}

// A long Russian text sizes by its letters: 40 times "<color=red>Внимание</color>\n\n" is 40 x 29 =
// 1,160 characters (1,480 bytes), 46 whole lines.
TEST(HelpHeight, LongRussianText) {
    const std::string text = repeat("<color=red>Внимание</color>\n\n", 40);
    EXPECT_EQ(text.size(), 1480u);
    EXPECT_EQ(help_text_characters(text), 1160);
    EXPECT_FLOAT_EQ(help_content_height(8, text), (8 + 46) * 30);
}

}  // namespace
