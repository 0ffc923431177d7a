// Text layout and the label cache: colour markup per glyph, broken markup as text, line feeds,
// wrapping at spaces and inside over-long words, alignment, the caret, and cache hits and evictions.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>

#include "platform/log.h"
#include "platform/sdl/text.h"
#include "sdl_support.h"

using namespace tabula;
using namespace tabula::sdl;

namespace {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (TTF_Init() != 0) GTEST_SKIP() << "the font library did not start";
        fonts = std::make_unique<Fonts>();
        if (!fonts->ok()) GTEST_SKIP() << "no font on this machine";
        ref.reset(TTF_OpenFont(fonts->path().c_str(), 20));
        ASSERT_NE(ref, nullptr);
    }
    void TearDown() override {
        ref.reset();
        fonts.reset();
        TTF_Quit();
    }
    // The width SDL_ttf itself gives a string at size 20 (with kerning, as the layout uses).
    int width_of(const char* s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(ref.get(), s, &w, &h);
        return w;
    }
    TextStyle style(int wrap = 0, TextAlign align = TextAlign::TopLeft) {
        TextStyle st;
        st.pixel_size = 20;
        st.color = Color::white();
        st.wrap_width = wrap;
        st.align = align;
        return st;
    }
    std::unique_ptr<Fonts> fonts;
    FontPtr ref;
};

}  // namespace

TEST_F(TextTest, MarkupColoursGlyphsAndBrokenMarkupIsText) {
    TextLayout l = layout_text(*fonts, "a<color=red>b</color><color=e6e6e6>c</color>d", style());
    ASSERT_EQ(l.glyphs.size(), 4u);
    EXPECT_EQ(l.glyphs[0].color, Color::white());
    EXPECT_EQ(l.glyphs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(l.glyphs[2].color, (Color{230 / 255.f, 230 / 255.f, 230 / 255.f, 1}));
    EXPECT_EQ(l.glyphs[3].color, Color::white());
    EXPECT_NEAR(l.width, width_of("abcd"), 1);

    // A tag that is not well formed is drawn as it stands: every visible character is a glyph.
    const std::string broken = "<color=reddish>x</color";
    l = layout_text(*fonts, broken, style());
    EXPECT_EQ(l.glyphs.size(), broken.size());
    EXPECT_NEAR(l.width, width_of(broken.c_str()), 1);

    // An input field shows typed tags as text.
    TextStyle typed = style();
    typed.markup = false;
    EXPECT_EQ(layout_text(*fonts, "<color=red>", typed).glyphs.size(), 11u);
}

TEST_F(TextTest, LinesWrapAtSpacesAndAlign) {
    const int line = TTF_FontLineSkip(ref.get());
    // Line feeds make lines; a carriage return takes no room.
    TextLayout l = layout_text(*fonts, "ab\r\ncd\n", style());
    EXPECT_EQ(l.height, 3 * line);
    EXPECT_NEAR(l.width, width_of("ab"), 1);

    // Wrapped at the width of "alpha beta": "gamma" moves down whole.
    const int w = width_of("alpha beta");
    l = layout_text(*fonts, "alpha beta gamma", style(w + 2));
    EXPECT_EQ(l.height, 2 * line);
    EXPECT_NEAR(l.width, w, 1);
    ASSERT_EQ(l.glyphs.size(), 14u);
    EXPECT_EQ(l.glyphs[9].y, line);      // the g of gamma starts the second line
    EXPECT_LE(l.glyphs[9].x, 1);

    // A word wider than the whole width breaks between characters.
    l = layout_text(*fonts, "mmmmmmmm", style(width_of("mmm") + 1));
    EXPECT_EQ(l.height, 3 * line);

    // Centred lines share a centre; right-aligned ones share their right end.
    l = layout_text(*fonts, "wide line\nab", style(0, TextAlign::Center));
    const TextLayout::Placed& a = l.glyphs[8];  // the a of the second line
    EXPECT_NEAR(a.x - a.glyph->offset_x, (width_of("wide line") - width_of("ab")) / 2, 1);
    l = layout_text(*fonts, "wide line\nab", style(0, TextAlign::BottomRight));
    EXPECT_NEAR(l.glyphs[8].x - l.glyphs[8].glyph->offset_x, width_of("wide line") - width_of("ab"), 1);
}

TEST_F(TextTest, CaretStandsBeforeEachCodePoint) {
    TextLayout l = layout_text(*fonts, "Ёж\nb", style());
    ASSERT_EQ(l.caret.size(), 5u);  // four code points and the end
    EXPECT_EQ(l.caret[0].x, 0);
    EXPECT_NEAR(l.caret[1].x, width_of("Ё"), 1);
    EXPECT_NEAR(l.caret[2].x, width_of("Ёж"), 1);
    EXPECT_EQ(l.caret[3].y, TTF_FontLineSkip(ref.get()));
    EXPECT_EQ(l.caret[3].x, 0);
    EXPECT_NEAR(l.caret[4].x, width_of("b"), 1);
    // Invalid UTF-8 is drawn as the replacement character, not skipped or read past.
    EXPECT_EQ(layout_text(*fonts, "a\xff", style()).caret.size(), 3u);
}

TEST_F(TextTest, LabelsAreComposedOnceAndFreedWhenUnused) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr);
    {
        TextCache cache(r, *fonts);
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_NE(cache.get("Gold 1 234", style()).texture, nullptr);
            cache.get("Food 5", style());
            cache.end_frame();
        }
        EXPECT_EQ(cache.composed(), 2u);
        cache.get("Gold 1 235", style());  // a changed number is a new label
        TextStyle red = style();
        red.color = {1, 0, 0, 1};
        cache.get("Gold 1 234", red);  // so is a new colour
        EXPECT_EQ(cache.composed(), 4u);
        EXPECT_EQ(cache.get("   ", style()).texture, nullptr);  // nothing to show

        for (int frame = 0; frame < 700; ++frame) {
            cache.get("Food 5", style());
            cache.end_frame(600);
        }
        EXPECT_EQ(cache.size(), 1u);  // only the label still drawn is kept

        // Eight labels that change every frame: 4400 entries within the keeping time, but past the cap
        // (at frame 512) the old ones go, and only the 38 frames since add up again.
        for (int frame = 0; frame < 550; ++frame) {
            for (int k = 0; k < 8; ++k) cache.get(std::to_string(frame * 8 + k), style());
            cache.end_frame(600);
        }
        EXPECT_LE(cache.size(), 8u * 40);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

TEST_F(TextTest, MissingFontFallsBackWithAWarning) {
    LogCapture log;
    Fonts f("/no/such/font.ttf");
    EXPECT_TRUE(f.ok());
    EXPECT_EQ(f.path(), kDefaultFont);
    EXPECT_TRUE(log.contains("/no/such/font.ttf"));
}
