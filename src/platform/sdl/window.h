// SDL itself, the game's window and its renderer.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

#include "platform/scene.h"
#include "platform/sdl/handles.h"

namespace tabula::sdl {

// Starts SDL's video and events for the life of the object and shuts SDL (and its font and mixer
// libraries) down after it.
class SdlRuntime {
public:
    SdlRuntime();
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;
    bool ok() const { return ok_; }
    // Why SDL did not start.
    const std::string& error() const { return error_; }
    // The video driver SDL chose ("x11", "wayland", "offscreen", "dummy", ...).
    static std::string video_driver();

private:
    bool ok_ = false;
    std::string error_;
};

// Which renderer the window keeps, and why (the window logs it). Without a choice in the environment
// (SDL_RENDER_DRIVER), a hardware renderer is kept unless it is OpenGL on a software rasteriser (a
// machine without a GPU), where our own software path draws a frame several times faster with less
// memory; with one, the environment's choice stands.
struct RendererChoice {
    bool software = false;
    std::string reason;
};
RendererChoice choose_renderer(std::string_view environment_driver, std::string_view renderer_name,
                               std::string_view gl_renderer);
// Whether an OpenGL renderer string names a software rasteriser ("llvmpipe (LLVM 15.0.6, 256 bits)").
bool is_software_gl(std::string_view gl_renderer);

struct WindowOptions {
    std::string title = "Tabula";
    int width = 1280;   // points
    int height = 720;
    bool hidden = false;
};

// A resizable, high-DPI aware window with a hardware renderer when one starts (and choose_renderer
// keeps it), else the software one.
class SdlWindow {
public:
    explicit SdlWindow(const WindowOptions& options = {});
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    bool software() const { return software_; }
    // The drawing size in pixels (larger than the window's points on a high-DPI screen).
    Screen pixel_size() const;
    // The window's size in points.
    Screen point_size() const;
    void toggle_fullscreen();
    bool fullscreen() const;

private:
    WindowPtr window_;
    RendererPtr renderer_;
    bool software_ = false;
    std::string error_;
};

}  // namespace tabula::sdl
