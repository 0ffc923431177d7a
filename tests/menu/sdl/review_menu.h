// The game's menu on a review session (tests/sdl_review.h), for the review tests of the menu's
// panels: the menu scene and the gameplay scenes of the three maps registered as ./run registers them,
// the menu loaded and started on the device language given, and the window sizes the pictures are
// taken at.
//
//     class MyReview : public ::testing::TestWithParam<review_menu::Size> {};
//     TEST_P(MyReview, Panel) {
//         review::Session s(GetParam().width, GetParam().height);
//         if (!s.ok()) GTEST_SKIP() << s.why();
//         review_menu::Menu g(s, tabula::Language::English);
//         ASSERT_TRUE(s.click(g.menu().MB_NewGame_Button));
//     }
//     INSTANTIATE_TEST_SUITE_P(Windows, MyReview, review_menu::kSizes, review_menu::size_name);
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "menu/menu_scene.h"
#include "platform/app.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "platform/temp_dir.h"
#include "records/gameplay_scene.h"
#include "sdl_review.h"

namespace review_menu {

struct Size {
    int width, height;
};
inline const auto kSizes = ::testing::Values(Size{1280, 720}, Size{1920, 1080});
inline std::string size_name(const ::testing::TestParamInfo<Size>& i) {
    return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
}

struct Menu {
    tabula::testing::TempDir dir;
    tabula::HeadlessApp app;
    tabula::Prefs prefs;
    tabula::SceneLoader loader;  // after the session: its scenes end first

    Menu(review::Session& s, tabula::Language language) : app(dir.path(), language) {
        app.attach_scene_loader(&loader);
        register_menu_scene(loader, {&app, &prefs});
        register_gameplay_scenes(loader, {&app, &prefs, nullptr});
        tabula::global_random().seed(42);
        EXPECT_TRUE(loader.load_now(kMenuSceneIndex));
        s.attach(app, loader);
        s.frames(3);
    }
    ~Menu() { loader.unload(); }
    MainMenuScr& menu() { return dynamic_cast<MenuScene&>(*loader.current()).menu; }
};

}  // namespace review_menu
