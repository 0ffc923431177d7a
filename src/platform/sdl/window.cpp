/*
 * Starts and stops SDL, opens the game's window and settles which renderer draws into it. The
 * SdlWindow constructor starts an accelerated renderer, asks it for its name and, under OpenGL,
 * for the rasteriser behind it, and lets choose_renderer decide from these whether to swap it for
 * SDL's software renderer. The constructors do not throw on an SDL failure but leave a message in
 * error_. An SdlRuntime has to outlive the windows, since its destructor shuts SDL down.
 */
#include "platform/sdl/window.h"

#include <SDL_ttf.h>

#include "platform/log.h"

namespace tabula::sdl {

SdlRuntime::SdlRuntime() {
    // The hints come before SDL_Init because the DPI awareness is read while the video driver
    // starts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches are touches; the mouse is the mouse
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");  // high-DPI pixels on Windows too
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error_ = std::string("SDL could not start its video: ") + SDL_GetError();
        return;
    }
    ok_ = true;
}

SdlRuntime::~SdlRuntime() {
    // SDL_ttf is shut down before the SDL it builds on, and only when something has started it.
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

std::string SdlRuntime::video_driver() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

namespace {

// The OpenGL renderer string of the current context (an OpenGL renderer of SDL has just made it
// current), or "" when there is none.
std::string gl_renderer_name() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

bool is_software_gl(std::string_view gl_renderer) {
    std::string lower(gl_renderer);
    // Only ASCII letters are folded, whatever the locale, so the names below must stay in lower
    // case: "GDI Generic" is found as "gdi generic".
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software", "swiftshader", "gdi generic"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

RendererChoice choose_renderer(std::string_view environment_driver, std::string_view renderer_name,
                               std::string_view gl_renderer) {
    // The order matters: a driver set in the environment wins even over a software rasteriser, and
    // an empty gl_renderer matches neither later test and ends as hardware.
    if (!environment_driver.empty())
        return {false, "chosen by SDL_RENDER_DRIVER=" + std::string(environment_driver)};
    if (is_software_gl(gl_renderer))
        return {true, std::string(renderer_name) + " runs on the software rasteriser " + std::string(gl_renderer) +
                          ", slower than our own software path"};
    if (!gl_renderer.empty()) return {false, "OpenGL on " + std::string(gl_renderer)};
    return {false, "a hardware renderer"};
}

SdlWindow::SdlWindow(const WindowOptions& o) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_.reset(SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                   o.height, flags));
    if (!window_) {
        error_ = std::string("the window could not open: ") + SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(window_.get(), 320, 200);
    const char* environment = SDL_getenv("SDL_RENDER_DRIVER");
    std::string reason;
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
        // The OpenGL string has to be asked for now, while the new renderer's context is current;
        // the prefix covers "opengles2" as well as "opengl".
        const RendererChoice choice =
            choose_renderer(environment ? environment : "", info.name, std::string_view(info.name).starts_with("opengl") ? gl_renderer_name() : "");
        reason = choice.reason;
        // SDL allows one renderer per window, so the rejected one is destroyed before the software
        // one is created below.
        if (choice.software && !(info.flags & SDL_RENDERER_SOFTWARE)) renderer_.reset();
    } else if (!renderer_) {
        reason = std::string("no hardware renderer: ") + SDL_GetError();
    }
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        error_ = std::string("no renderer could start: ") + SDL_GetError();
        return;
    }
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
        // Read from the renderer finally kept: SDL_RENDER_DRIVER=software gives a software
        // renderer although choose_renderer returned false.
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        log_info(std::string("Renderer: ") + info.name + (software_ ? ", our software path" : "") + " (" + reason +
                 "), video driver: " + SdlRuntime::video_driver());
    }
}

Screen SdlWindow::pixel_size() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {w, h};
}

Screen SdlWindow::point_size() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_.get(), &w, &h);
    return {w, h};
}

bool SdlWindow::fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the bit of SDL_WINDOW_FULLSCREEN, so either
    // fullscreen mode counts.
    return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::toggle_fullscreen() {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_.get(), fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log_warning(std::string("Fullscreen could not be switched: ") + SDL_GetError());
}

}  // namespace tabula::sdl
