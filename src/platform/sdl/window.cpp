#include "platform/sdl/window.h"

#include <SDL_ttf.h>

#include "platform/log.h"

namespace tabula::sdl {

SdlRuntime::SdlRuntime() {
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
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

std::string SdlRuntime::video_driver() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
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
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer_) {
        log_info(std::string("No hardware renderer (") + SDL_GetError() + "); drawing in software");
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) {
        error_ = std::string("no renderer could start: ") + SDL_GetError();
        return;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        log_info(std::string("Renderer: ") + info.name + ", video driver: " + SdlRuntime::video_driver());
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
    return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::toggle_fullscreen() {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_.get(), fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log_warning(std::string("Fullscreen could not be switched: ") + SDL_GetError());
}

}  // namespace tabula::sdl
