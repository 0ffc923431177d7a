// The colour markup forms that the game's texts carry: names and hex digits without '#'.
#include <gtest/gtest.h>

#include "platform/ui.h"

using namespace tabula;

// Each text splits into three runs: before, inside and after the tag, with the base colour
// returning after the closing tag. Hex pairs map to value / 255, so e6 gives 230 / 255, and a
// fourth pair is alpha: 80 gives 128 / 255.
TEST(ColorMarkup, NamesAndBareHexAreColours) {
    const Color base = Color::black();
    struct Case {
        const char* text;
        Color color;
    } cases[] = {
        {"They <color=red>rejected</color> it", {1, 0, 0, 1}},
        {"They <color=green>accepted</color> it", {0, 128 / 255.f, 0, 1}},
        {"(<color=e6e6e6>can be disabled</color>)", {230 / 255.f, 230 / 255.f, 230 / 255.f, 1}},
        {"x <color=#E6E6E6>y</color> z", {230 / 255.f, 230 / 255.f, 230 / 255.f, 1}},
        {"x <color=ff000080>y</color> z", {1, 0, 0, 128 / 255.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto runs = color_runs(c.text, base);
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_EQ(runs[1].color, c.color);
        EXPECT_EQ(runs[0].color, base);
        EXPECT_EQ(runs[2].color, base);
    }
    EXPECT_EQ(plain_text("Autosaving\n(<color=e6e6e6>can be disabled</color>)"), "Autosaving\n(can be disabled)");
}

TEST(ColorMarkup, BrokenTagsStayText) {
    // The cases are an unknown name, five hex digits, a non-hex digit, a missing bracket before
    // the closing tag, an empty colour and a tag cut off at the end. The text must come back
    // unchanged, closing tags included.
    for (const char* text : {"<color=reddish>a</color>", "<color=e6e6e>a</color>", "<color=#GG0000>a</color>",
                             "<color=red a</color>", "<color=>a", "<color=red"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(plain_text(text), text);
    }
}
