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
//     s.drag(from, to);                                // a drag with the button held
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
        push_button(SDL_MOUSEBUTTONDOWN, at);
        frame();
        push_button(SDL_MOUSEBUTTONUP, at);
        frame();
    }
    // A drag with the left button from one point of the drawing to another (pixels, y up): pressed at
    // `from`, moved there in `steps` even steps with a frame after each, released at `to`.
    void drag(tabula::Vec2 from, tabula::Vec2 to, int steps = 8) {
        push_button(SDL_MOUSEBUTTONDOWN, to_window(from));
        frame();
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            const SDL_Point at = to_window(from + (to - from) * t);
            SDL_Event e{};
            e.type = SDL_MOUSEMOTION;
            e.motion.state = SDL_BUTTON_LMASK;
            e.motion.x = at.x;
            e.motion.y = at.y;
            SDL_PushEvent(&e);
            frame();
        }
        push_button(SDL_MOUSEBUTTONUP, to_window(to));
        frame();
    }
    // The mouse wheel over a point (steps away from the user positive).
    void wheel_at(tabula::Vec2 p, int steps) {
        const SDL_Point at = to_window(p);
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = at.x;
        motion.motion.y = at.y;
        SDL_PushEvent(&motion);
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = steps;
        e.wheel.preciseY = static_cast<float>(steps);
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&e);
        frame();
    }
    // Committed text for the focused field (at most 31 bytes an event, as SDL sends it).
    void type(const std::string& utf8) {
        for (std::size_t i = 0; i < utf8.size(); i += 31) {
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            const std::string part = utf8.substr(i, 31);
            std::copy(part.begin(), part.end(), e.text.text);
            SDL_PushEvent(&e);
        }
        frame();
    }
    // A key pressed and released (Escape is the back action; the editing keys go to the focused field).
    void key(SDL_Keycode code) {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.state = SDL_PRESSED;
        down.key.keysym.sym = code;
        SDL_PushEvent(&down);
        SDL_Event up = down;
        up.type = SDL_KEYUP;
        up.key.state = SDL_RELEASED;
        SDL_PushEvent(&up);
        frame();
    }

private:
    SDL_Point to_window(tabula::Vec2 p) const {
        const tabula::Screen px = window_->pixel_size(), pt = window_->point_size();
        const float kx = px.width > 0 ? static_cast<float>(pt.width) / static_cast<float>(px.width) : 1;
        const float ky = px.height > 0 ? static_cast<float>(pt.height) / static_cast<float>(px.height) : 1;
        return {static_cast<int>(p.x * kx), static_cast<int>((static_cast<float>(px.height) - p.y) * ky)};
    }
    static void push_button(Uint32 type, SDL_Point at) {
        SDL_Event e{};
        e.type = type;
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = at.x;
        e.button.y = at.y;
        SDL_PushEvent(&e);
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
};

}  // namespace review
