// The game as ./run registers it, headless, and the tutorial opened in it from the menu's Tutorial
// button and Yes, on the fixed-step clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "menu/menu_scene.h"
#include "platform/app.h"
#include "platform/prefs.h"
#include "platform/scene_loader.h"
#include "platform/temp_dir.h"
#include "platform/ui.h"
#include "records/gameplay_scene.h"
#include "ui_driver.h"

namespace tutorial_test {

// The game's menu and the gameplay scenes of the real maps.
struct Game {
    tabula::testing::TempDir dir;
    tabula::HeadlessApp app;
    tabula::Prefs prefs;
    tabula::SceneLoader loader;

    explicit Game(tabula::Language device = tabula::Language::English) : app(dir.path(), device) {
        app.attach_scene_loader(&loader);
        register_menu_scene(loader, {&app, &prefs});
        register_gameplay_scenes(loader, {&app, &prefs, nullptr});
    }
    MainMenuScr& menu() { return dynamic_cast<MenuScene&>(*loader.current()).menu; }
    GameplayScene& scene() { return dynamic_cast<GameplayScene&>(*loader.current()); }
};

// From the menu start: Tutorial, Yes, and the frames until the tutorial's scene has opened.
inline ::testing::AssertionResult open_tutorial(Game& g, uitest::Player& player) {
    player.frames(3);
    MainMenuScr& m = g.menu();
    if (auto r = player.tap(m.P_MainButtons->find_child("Tutorial")); !r) return r;
    if (!m.SUR_P_Main->active()) return ::testing::AssertionFailure() << "no question";
    if (auto r = player.tap(m.SUR_P_Butt_Yes); !r) return r;
    if (!player.run_until([&] { return g.loader.current_index() == 1; }, 3.0))
        return ::testing::AssertionFailure() << "the scene of map 0 did not open";
    player.run_for(0.1);  // the opening's two short waits
    return ::testing::AssertionSuccess();
}

// The tutorial opened from the menu start on a 1280 x 720 window.
class TutorialScene : public ::testing::Test {
protected:
    static constexpr tabula::Screen screen{1280, 720};
    Game g;
    std::unique_ptr<uitest::Player> player_;

    void SetUp() override {
        ASSERT_TRUE(g.loader.load_now(kMenuSceneIndex));
        player_ = std::make_unique<uitest::Player>(g.loader, 1.0 / 120, screen);
        ASSERT_TRUE(open_tutorial(g, *player_));
    }

public:
    uitest::Player& player() { return *player_; }
    GameplayScene& scene() { return g.scene(); }
    GamePlayScr& hub() { return g.scene().hub; }
    TutorialScr& tutorial() { return g.scene().tutorial; }
    // Shows step `step` as the next button would from the step before it.
    void go_to(int step) {
        tutorial()._Txt_Currenting = step - 1;
        tutorial().Tutorial_TabOn_Button();
    }
};

// The screen rectangle of a widget for a window.
inline tabula::Rect on_screen(const tabula::Node* o, tabula::Screen screen) {
    return tabula::screen_rect(*o->get<tabula::Layout>(), screen);
}

inline bool inside(const tabula::Rect& r, tabula::Vec2 p) { return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h; }

}  // namespace tutorial_test
