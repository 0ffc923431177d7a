// Review sessions of screens on the real SDL backend: the game's frame loop on SDL's dummy video
// driver (nothing needs a display), driven by mouse and key events pushed through SDL's own event
// queue, with screenshots written for people to look at. For the SDL test programs (tests/<x>/sdl/).
//
//     review::Session s(1280, 720);                    // SDL, a hidden window, fonts, renderer, audio
//     if (!s.ok()) GTEST_SKIP() << s.why();            // no video driver: skipped, saying why
//     tabula::HeadlessApp app(dir);                    // any App; the loop ends when it quits
//     tabula::SceneLoader loader;  app.attach_scene_loader(&loader);  ...  loader.load_now(0);
//     // (declared after the session: the scenes play through its audio and must end first)
//     s.attach(app, loader);
//     s.frames(3);
//     s.shot("menu", "main");                          // TABULA_REVIEW_DIR/menu/main-1280x720.png
//     ASSERT_TRUE(s.click(widget));                    // press and release at its centre, through SDL
//     s.drag({600, 300}, {400, 300}, 10);              // the left button held over 10 moves
//     s.wheel_at({640, 360}, 2);                       // two wheel steps away from the user
//     s.type("name"); s.key(SDLK_RETURN); s.key(SDLK_ESCAPE);
//
// Frames run as the screenshot mode runs them: back to back with a frame time of 1/120 s. A click
// checks first, as uitest::Player does, that the widget is what lies on top at its centre, so a hidden
// or covered widget fails the test instead of clicking whatever is there. Events are pushed in window
// points (y down), converted from the scene's pixels (y up), so the backend's own input translation
// is part of every click.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/app.h"
#include "platform/scene_loader.h"
#include "platform/sdl/audio_sdl.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/input_script.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/text.h"
#include "platform/sdl/window.h"
#include "platform/ui.h"

namespace review {

// The folder of the review pictures of this build: build/<type>/review.
inline std::string review_dir() { return TABULA_REVIEW_DIR; }

class Session {
public:
    Session(int width, int height) : width_(width), height_(height) {
        // Dummy drivers need no display or sound card; a run under Xvfb may choose its own.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        runtime_ = std::make_unique<tabula::sdl::SdlRuntime>();
        if (!runtime_->ok()) {
            why_ = "no video driver could start: " + runtime_->error();
            return;
        }
        tabula::sdl::WindowOptions o;
        o.hidden = true;
        o.width = width;
        o.height = height;
        window_ = std::make_unique<tabula::sdl::SdlWindow>(o);
        if (!window_->ok()) {
            why_ = "no window could open: " + window_->error();
            return;
        }
        fonts_ = std::make_unique<tabula::sdl::Fonts>();
        renderer_ = std::make_unique<tabula::sdl::SceneRenderer>(window_->renderer(), *fonts_);
        audio_ = std::make_unique<tabula::sdl::MixerAudio>();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool ok() const { return why_.empty(); }
    const std::string& why() const { return why_; }
    int width() const { return width_; }
    int height() const { return height_; }
    tabula::sdl::SdlWindow& window() { return *window_; }
    tabula::sdl::MixerAudio& audio() { return *audio_; }

    // The frame loop over the app and the loader's scenes (both outlive the session's use of them).
    void attach(tabula::App& app, tabula::SceneLoader& loader) {
        loader_ = &loader;
        loop_ = std::make_unique<tabula::sdl::FrameLoop>(*window_, app, loader, *renderer_, audio_.get());
    }
    tabula::Scene* scene() const {
        return loader_ != nullptr && loader_->current() != nullptr ? loader_->current()->graph() : nullptr;
    }

    // One frame of the loop (events, scene step, tasks, a pending load, drawing); false once the loop
    // would end (the window closed or the game quit).
    bool frame() { return loop_->frame(1.0 / 120); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // The last drawn frame as TABULA_REVIEW_DIR/<group>/<name>-<w>x<h>.png; its path.
    std::string shot(const std::string& group, const std::string& name) {
        const std::string folder = review_dir() + "/" + group;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const std::string path = folder + "/" + name + "-" + std::to_string(width_) + "x" + std::to_string(height_) + ".png";
        EXPECT_TRUE(tabula::sdl::save_screenshot(window_->renderer(), path)) << path;
        return path;
    }

    // A click at the centre of a widget: mouse down, a frame, mouse up, a frame (see the top).
    ::testing::AssertionResult click(const tabula::Node* widget) {
        tabula::Scene* s = scene();
        if (s == nullptr) return ::testing::AssertionFailure() << "no scene";
        if (widget == nullptr) return ::testing::AssertionFailure() << "no widget (null)";
        const tabula::Layout* rt = widget->get<tabula::Layout>();
        if (rt == nullptr) return ::testing::AssertionFailure() << widget->name() << " is no interface object";
        const tabula::Vec2 p = tabula::screen_rect(*rt, window_->pixel_size()).center();
        const tabula::Node* hit = tabula::hit_test_ui(*s, p);
        if (hit == nullptr || !hit->is_in_subtree_of(widget))
            return ::testing::AssertionFailure() << "a click at the centre of " << widget->name() << " reaches "
                                                 << (hit ? hit->name() : std::string("nothing"));
        click_at(p);
        return ::testing::AssertionSuccess();
    }
    // A click at a point of the drawing (pixels, y up).
    void click_at(tabula::Vec2 p) {
        const SDL_Point at = to_window(p);
        tabula::sdl::push_mouse_button(true, at);
        frame();
        tabula::sdl::push_mouse_button(false, at);
        frame();
    }
    // The left button pressed at a point, moved with the button held, released: one frame each.
    void press_at(tabula::Vec2 p) {
        tabula::sdl::push_mouse_button(true, to_window(p));
        pressed_ = true;
        frame();
    }
    void move_to(tabula::Vec2 p) {
        tabula::sdl::push_mouse_motion(to_window(p), pressed_);
        frame();
    }
    void release_at(tabula::Vec2 p) {
        tabula::sdl::push_mouse_button(false, to_window(p));
        pressed_ = false;
        frame();
    }
    // A drag with the left button from a to b in `steps` moves, a frame each, then the release at b.
    void drag(tabula::Vec2 a, tabula::Vec2 b, int steps = 8) {
        press_at(a);
        for (int i = 1; i <= steps; ++i) move_to(a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)));
        release_at(b);
    }
    // The mouse wheel over a point (steps away from the user positive).
    void wheel_at(tabula::Vec2 p, int steps) {
        tabula::sdl::push_mouse_wheel(to_window(p), static_cast<float>(steps));
        frame();
    }
    // Committed text for the focused field.
    void type(const std::string& utf8) {
        tabula::sdl::push_text(utf8);
        frame();
    }
    // A key pressed and released (Escape is the back action; the editing keys go to the focused field).
    void key(SDL_Keycode code) {
        tabula::sdl::push_key(code);
        frame();
    }

private:
    // The window point of a point of the drawing (pixels, y up).
    SDL_Point to_window(tabula::Vec2 p) const {
        return tabula::sdl::window_point(*window_, {p.x, static_cast<float>(window_->pixel_size().height) - p.y});
    }

    int width_, height_;
    std::string why_;
    std::unique_ptr<tabula::sdl::SdlRuntime> runtime_;
    std::unique_ptr<tabula::sdl::SdlWindow> window_;
    std::unique_ptr<tabula::sdl::Fonts> fonts_;
    std::unique_ptr<tabula::sdl::SceneRenderer> renderer_;
    std::unique_ptr<tabula::sdl::MixerAudio> audio_;
    std::unique_ptr<tabula::sdl::FrameLoop> loop_;
    tabula::SceneLoader* loader_ = nullptr;
    bool pressed_ = false;  // the left button is held
};

}  // namespace review
