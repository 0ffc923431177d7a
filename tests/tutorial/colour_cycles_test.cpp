// The two colour cycles of the tutorial: the hint highlights and the tap targets take the colours of
// their lists in turn, one every HintPaitSpeed seconds; hidden objects keep theirs.
#include <gtest/gtest.h>

#include "tutorial_fixture.h"

namespace {

constexpr tabula::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
constexpr tabula::Color kWhite{1, 1, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

bool same(tabula::Color a, tabula::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The colour of a registered object's image or sprite; a colour outside 0..1 when it has none.
template <class T>
tabula::Color colour(const TutorialFixture& f, const char* name) {
    const tabula::Node* o = f.t.Object(name);
    const T* c = o ? o->get<T>() : nullptr;
    return c ? c->color : tabula::Color{-1, -1, -1, -1};
}
tabula::Color image_colour(const TutorialFixture& f, const char* name) { return colour<tabula::Image>(f, name); }
tabula::Color sprite_colour(const TutorialFixture& f, const char* name) { return colour<tabula::WorldSprite>(f, name); }

TEST(TutorialColourCycles, ShownObjectsTakeEachColourInTurnAndTheListLoops) {
    TutorialFixture f;
    f.t._Hints_Colors = {kRed, kGreen, kBlue};
    f.t._HintButts_Colors = {kWhite, kGrey};
    f.t.ManualStart();
    f.t.Tutorial_TabOn_Button();  // step 1 shows four highlights of the HUD
    f.t.Object("_HintButt_Region_1")->set_active(true);
    f.t.Object("_HintButt_MUI_Flag")->set_active(true);

    EXPECT_TRUE(same(image_colour(f, "_Hint_Main_Flag"), kUnpainted)) << "nothing before the first wait";
    struct Tick {
        tabula::Color hint;
        tabula::Color target;
    };
    for (const Tick& expected : {Tick{kRed, kWhite}, Tick{kGreen, kGrey}, Tick{kBlue, kWhite}, Tick{kRed, kGrey}}) {
        f.tasks.tick(0.25);
        EXPECT_TRUE(same(image_colour(f, "_Hint_Main_Flag"), expected.hint));
        EXPECT_TRUE(same(image_colour(f, "_Hint_Main_Resources_2"), expected.hint));
        EXPECT_TRUE(same(image_colour(f, "_HintButt_MUI_Flag"), expected.target));
        EXPECT_TRUE(same(sprite_colour(f, "_HintButt_Region_1"), expected.target)) << "region targets are sprites";
        EXPECT_TRUE(same(image_colour(f, "_Hint_Main_Diplomacy"), kUnpainted)) << "a hidden highlight is skipped";
        EXPECT_TRUE(same(sprite_colour(f, "_HintButt_Region_2"), kUnpainted)) << "a hidden target is skipped";
    }
    f.tasks.tick(0.1);
    EXPECT_TRUE(same(image_colour(f, "_Hint_Main_Flag"), kRed)) << "each colour stays for the whole wait";
}

TEST(TutorialColourCycles, AnEmptyListWaitsAndColoursNothing) {
    TutorialFixture f;
    f.t._HintButts_Colors = {kWhite};
    f.t.ManualStart();
    f.t.Tutorial_TabOn_Button();
    for (int i = 0; i < 10; ++i) {
        f.tasks.tick(0.25);
        EXPECT_EQ(f.tasks.next_wake(), f.tasks.now() + 0.25) << "both cycles wait: no spinning";
    }
    EXPECT_EQ(f.tasks.size(), 2u);
    EXPECT_TRUE(same(image_colour(f, "_Hint_Main_Flag"), kUnpainted));
}

}  // namespace
