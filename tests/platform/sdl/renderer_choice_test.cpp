// Which renderer the window keeps: our software path where SDL's OpenGL renderer would run on a
// software rasteriser, a hardware one otherwise, and whatever the environment asks for; each logged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/log.h"
#include "platform/sdl/window.h"

#if defined(__SANITIZE_ADDRESS__)
#define TABULA_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TABULA_LEAK_CHECKS 1
#endif
#endif
#ifdef TABULA_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Mesa's OpenGL driver keeps allocations for the life of the process, and SDL unloads it before the
// leak check at exit can name it: what is allocated while this lives is not counted as a leak.
struct DriverAllocations {
#ifdef TABULA_LEAK_CHECKS
    DriverAllocations() { __lsan_disable(); }
    ~DriverAllocations() { __lsan_enable(); }
#else
    DriverAllocations() {}  // NOLINT: a user-provided constructor, so that the object counts as used
#endif
};

// Sets an environment variable (or removes it, for nullopt) and puts the old value back at the end.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(RendererChoice, ASoftwareRasteriserGivesWayToOurPathUnlessTheEnvironmentChose) {
    const struct Case {
        const char* environment;
        const char* renderer;
        const char* gl;
        bool ours;
        const char* reason;
    } cases[] = {
        {"", "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true, "software rasteriser llvmpipe"},
        {"", "opengl", "softpipe", true, "softpipe"},
        {"", "opengles2", "Software Rasterizer", true, "Software Rasterizer"},
        {"", "opengl", "GDI Generic", true, "GDI Generic"},
        {"", "opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false, "OpenGL on Mesa Intel"},
        {"", "opengl", "NVIDIA GeForce RTX 3060/PCIe/SSE2", false, "NVIDIA"},
        {"", "direct3d", "", false, "a hardware renderer"},
        {"opengl", "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", false, "SDL_RENDER_DRIVER=opengl"},
        {"software", "software", "", false, "SDL_RENDER_DRIVER=software"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.renderer) + " / " + c.gl);
        const tabula::sdl::RendererChoice choice = tabula::sdl::choose_renderer(c.environment, c.renderer, c.gl);
        EXPECT_EQ(choice.software, c.ours);
        EXPECT_NE(choice.reason.find(c.reason), std::string::npos) << choice.reason;
    }
}

// SDL's offscreen driver runs OpenGL through EGL on Mesa's software rasteriser: the machine without a
// GPU, without a display.
TEST(RendererChoice, WithoutAGpuTheWindowDrawsOnOurPathAndSaysWhy) {
    const DriverAllocations driver;
    ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    {
        ScopedEnv forced("SDL_RENDER_DRIVER", "opengl");
        tabula::sdl::SdlRuntime runtime;
        if (!runtime.ok()) GTEST_SKIP() << "SDL's offscreen driver does not start: " << runtime.error();
        tabula::LogCapture log;
        tabula::sdl::WindowOptions o;
        o.hidden = true;
        tabula::sdl::SdlWindow window(o);
        SDL_RendererInfo info{};
        if (!window.ok() || SDL_GetRendererInfo(window.renderer(), &info) != 0 || std::string(info.name) != "opengl")
            GTEST_SKIP() << "no OpenGL renderer starts on the offscreen driver here";
        EXPECT_FALSE(window.software()) << "the environment's choice stands";
        EXPECT_TRUE(log.contains("chosen by SDL_RENDER_DRIVER=opengl"));
    }
    ScopedEnv unset("SDL_RENDER_DRIVER", std::nullopt);
    tabula::sdl::SdlRuntime runtime;
    ASSERT_TRUE(runtime.ok());
    tabula::LogCapture log;
    tabula::sdl::WindowOptions o;
    o.hidden = true;
    tabula::sdl::SdlWindow window(o);
    ASSERT_TRUE(window.ok()) << window.error();
    EXPECT_TRUE(window.software());
    EXPECT_TRUE(log.contains("Renderer: software, our software path (opengl runs on the software rasteriser"))
        << (log.entries().empty() ? "nothing logged" : log.entries().back().message);
    // The software renderer draws.
    EXPECT_EQ(SDL_SetRenderDrawColor(window.renderer(), 10, 20, 30, 255), 0);
    EXPECT_EQ(SDL_RenderClear(window.renderer()), 0);
    SDL_RenderPresent(window.renderer());
}
