// A headless player for tests of screens: it taps widgets and types as a person would, through the
// scene's own hit testing and UI events, frame by frame on a fixed clock. Any test program can use it.
//
//     tabula::SceneLoader loader;            // scenes registered, the first one loaded
//     uitest::Player player(loader);         // follows the loader's current scene across loads
//     ASSERT_TRUE(player.tap(menu.SAV_P_Main->find_child("Close")));
//     player.drag({400, 300}, {700, 500});   // pressed, moved and released
//     player.type("My scenario");            // to the focused text field
//     player.key(tabula::Key::Enter);
//     player.back();                         // the back action (Escape on a desktop)
//     player.run_for(5.0);                   // 5 s of frames
//     player.drag_to(a, b, 10); player.release();   // touch 0 dragged over 10 frames, then lifted
//     player.wheel_at(p, 1);                 // a wheel step with the pointer at p
//     ASSERT_TRUE(player.run_until([&] { return loader.current_index() == 1; }, 2.0));
//
// A tap is touch 0 (the mouse on a desktop) pressed at the centre of the widget's rectangle, held for
// a frame and released there. tap() first checks that the topmost hit target at that point is the
// widget or lies inside it (a label or an icon of a button), so a widget that is hidden, covered by
// another panel or out of the window fails the test with the name of what lies there instead. The
// player can also drive one scene with its task runner, without a loader.
//
// Each frame: the scene's window size is set, the scene steps with the frame's input (hit testing, UI
// events, updates), then the loader's frame runs (the scene's update, its timed tasks on the fixed
// clock, a pending scene load) or the task runner advances by the step.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/input.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "platform/tasks.h"
#include "platform/ui.h"

namespace uitest {

class Player {
public:
    // The loader's current scene; its tasks run on a fixed step (the loader's clock is set to it).
    explicit Player(tabula::SceneLoader& loader, double step = 1.0 / 120, tabula::Screen screen = {1920, 1080})
        : loader_(&loader), step_(step), screen_(screen) {
        loader.set_clock(tabula::Clock::FixedStep, step);
    }
    // One scene with its task runner (null: none), which advances by the step each frame.
    Player(tabula::Scene& scene, tabula::TaskRunner* tasks, double step = 1.0 / 120, tabula::Screen screen = {1920, 1080})
        : scene_(&scene), tasks_(tasks), step_(step), screen_(screen) {}

    tabula::Scene* scene() const {
        if (loader_ == nullptr) return scene_;
        return loader_->current() != nullptr ? loader_->current()->graph() : nullptr;
    }
    // Seconds of frames run so far.
    double time() const { return static_cast<double>(frames_) * step_; }

    // The centre of a widget on the screen (pixels, y up), as laid out for the player's window.
    tabula::Vec2 centre_of(const tabula::Node& widget) const {
        const tabula::Layout* rt = widget.get<tabula::Layout>();
        return rt != nullptr ? tabula::screen_rect(*rt, screen_).center() : tabula::Vec2{};
    }

    // Whether a tap at the widget's centre would reach it (see the top of this file).
    ::testing::AssertionResult can_tap(const tabula::Node* widget) {
        tabula::Scene* s = scene();
        if (s == nullptr) return ::testing::AssertionFailure() << "no scene";
        if (widget == nullptr) return ::testing::AssertionFailure() << "no widget (null)";
        s->set_screen(screen_);
        // Where the player sees it: a drawn frame has laid out what the last frame's events moved.
        tabula::apply_layout(*s);
        const tabula::Vec2 p = centre_of(*widget);
        const tabula::Node* hit = tabula::hit_test_ui(*s, p);
        if (hit != nullptr && hit->is_in_subtree_of(widget)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "a tap at the centre of \"" << path_of(widget) << "\" (" << p.x << ", " << p.y
                                             << ") reaches " << (hit ? "\"" + path_of(hit) + "\"" : std::string("nothing"));
    }

    // Taps the widget: press at its centre, `hold` frames held, release (see the top of this file).
    ::testing::AssertionResult tap(const tabula::Node* widget, int hold = 1) {
        ::testing::AssertionResult ok = can_tap(widget);
        if (ok) tap_at(centre_of(*widget), hold);
        return ok;
    }
    void tap_at(tabula::Vec2 p, int hold = 1) {
        sim_.press(0, p);
        frame();
        for (int i = 0; i < hold; ++i) frame();
        sim_.release(0);
        frame();
    }
    // Touch 0 (the mouse) pressed at a point, moved while held, released where it is: one frame each.
    void press_at(tabula::Vec2 p) {
        sim_.press(0, p);
        frame();
    }
    void move_to(tabula::Vec2 p) {
        sim_.move(0, p);
        frame();
    }
    void release() {
        sim_.release(0);
        frame();
    }
    // A drag of touch 0 from a to b in `steps` moves, a frame each (the release is the caller's).
    void drag_to(tabula::Vec2 a, tabula::Vec2 b, int steps) {
        press_at(a);
        for (int i = 1; i <= steps; ++i) move_to(a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    // Wheel steps (away from the user positive) with the pointer at p, in one frame.
    void wheel_at(tabula::Vec2 p, float steps) {
        sim_.hover(p);
        sim_.wheel(steps);
        frame();
    }
    // The simulated fingers, for gestures of several (a second finger, a pinch).
    tabula::InputSim& fingers() { return sim_; }
    // A drag of touch 0 from `from` to `to` in `steps` moves, released there.
    void drag(tabula::Vec2 from, tabula::Vec2 to, int steps = 8) {
        drag_to(from, to, steps);
        release();
    }
    // Typed text and editing keys reach the focused field in the next frame.
    void type(const std::string& utf8) {
        sim_.type(utf8);
        frame();
    }
    void key(tabula::Key k) {
        sim_.key(k);
        frame();
    }
    void back() {
        back_ = true;
        frame();
    }

    void frame() {
        tabula::Input input = sim_.frame();
        input.back = back_;
        back_ = false;
        if (tabula::Scene* s = scene()) {
            s->set_screen(screen_);
            s->step(input, static_cast<float>(step_));
        }
        if (loader_ != nullptr) {
            loader_->frame(step_);
        } else if (tasks_ != nullptr) {
            tasks_->advance(step_);
        }
        ++frames_;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void run_for(double seconds) {
        const long n = static_cast<long>(seconds / step_ + 0.5);
        for (long i = 0; i < n; ++i) frame();
    }
    // Frames until done() holds (checked before each frame), at most max_seconds of them.
    bool run_until(const std::function<bool()>& done, double max_seconds) {
        const long n = static_cast<long>(max_seconds / step_ + 0.5);
        for (long i = 0; i < n; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    // "Canvas/P_MainButtons/Load game": the names from the root down.
    static std::string path_of(const tabula::Node* o) {
        std::string path = o->name();
        for (const tabula::Node* p = o->parent(); p != nullptr; p = p->parent()) path = p->name() + "/" + path;
        return path;
    }

private:
    tabula::SceneLoader* loader_ = nullptr;
    tabula::Scene* scene_ = nullptr;
    tabula::TaskRunner* tasks_ = nullptr;
    double step_;
    tabula::Screen screen_;
    tabula::InputSim sim_;
    bool back_ = false;
    long frames_ = 0;
};

}  // namespace uitest
