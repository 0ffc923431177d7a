// Shared set-up of the SDL backend tests: SDL on its dummy drivers (unless the caller chose others),
// a hidden window with the software renderer, and pixel reads.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/sdl/window.h"

namespace sdltest {

// Dummy video and audio drivers need no display or sound card; a run under Xvfb may set its own.
inline void use_dummy_drivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
}

// A fixture with SDL started and a hidden window; the test skips itself, saying why, when no video
// driver can start.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        use_dummy_drivers();
        runtime = std::make_unique<tabula::sdl::SdlRuntime>();
        if (!runtime->ok()) GTEST_SKIP() << "no video driver could start: " << runtime->error();
        tabula::sdl::WindowOptions o;
        o.hidden = true;
        o.width = width;
        o.height = height;
        window = std::make_unique<tabula::sdl::SdlWindow>(o);
        if (!window->ok()) GTEST_SKIP() << "no window could open: " << window->error();
    }
    void TearDown() override {
        window.reset();
        runtime.reset();
    }
    int width = 640;
    int height = 360;
    std::unique_ptr<tabula::sdl::SdlRuntime> runtime;
    std::unique_ptr<tabula::sdl::SdlWindow> window;
};

struct Rgb {
    int r, g, b;
};
// The pixel at (x, y), y down, of an RGBA32 surface.
inline Rgb pixel(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}
inline bool near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
inline std::ostream& operator<<(std::ostream& o, Rgb c) { return o << "rgb(" << c.r << "," << c.g << "," << c.b << ")"; }

}  // namespace sdltest
