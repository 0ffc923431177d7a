// The whole tutorial as a player goes through it, headless at 1280 x 720 on the fixed-step clock: from
// the menu's Tutorial button through steps 0 to 63 by the next buttons and the controls under the
// targets, the computer turns running with their idle rule, the engine's invariants checked after every
// action, back to the menu with "TutorialMode" at "NO".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/invariants.h"
#include "tutorial_game.h"
#include "tutorial_walk.h"

using tutorial_test::Game;
using tutorial_test::open_tutorial;
using tutorial_test::TutorialWalk;
using tutorial_test::WalkHands;

TEST(TutorialWalk, FromTheMenuThroughEveryStepBackToTheMenu) {
    Game g;
    ASSERT_TRUE(g.loader.load_now(kMenuSceneIndex));
    const tabula::Screen screen{1280, 720};
    uitest::Player player(g.loader, 1.0 / 120, screen);
    ASSERT_TRUE(open_tutorial(g, player));
    GameplayScene& s = g.scene();
    TutorialWalk walk(s, {[&](tabula::Vec2 p) { player.tap_at(p); }, [&](int n) { player.frames(n); }, screen});

    std::vector<std::string> done;  // the actions, for the message of a walk that stops
    int highest = 0;
    for (int i = 0; i < 2000 && g.loader.current_index() == 1; ++i) {
        const std::string a = walk.act();
        ASSERT_FALSE(a.empty()) << walk.why() << " after " << (done.empty() ? std::string("nothing") : done.back());
        done.push_back(a);
        if (g.loader.current_index() != 1) break;
        const int step = s.tutorial._Txt_Currenting;
        ASSERT_GE(step, highest) << "the tutorial never goes back (" << a << ")";
        highest = step;
        ASSERT_EQ(fixture::check_invariants(s.hub), "") << "after " << a;
    }
    ASSERT_TRUE(player.run_until([&] { return g.loader.current_index() == kMenuSceneIndex; }, 5.0))
        << "last: " << done.back() << ", " << done.size() << " actions, scene " << g.loader.current_index();
    player.frames(3);
    EXPECT_TRUE(g.menu().P_MainButtons->active());
    EXPECT_EQ(g.prefs.get_string("TutorialMode"), "NO");
    // The last action: step 62's next button, which ends the tutorial (step 63) and loads the menu.
    EXPECT_EQ(highest, 62);
    EXPECT_EQ(done.back(), "next (step 62)");
}
