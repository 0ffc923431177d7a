/*
 * Copies the renderer's current output into a surface and, for a screenshot, writes that surface
 * out as a PNG; a step that fails logs its library's error text and ends the job.
 */
#include "platform/sdl/screenshot.h"

#include <SDL_image.h>

#include "platform/log.h"

namespace tabula::sdl {

SurfacePtr read_pixels(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        log_error(std::string("Screenshot: no picture to read (") + SDL_GetError() + ")");
        return nullptr;
    }
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    // The surface is tested first because the call needs its pixels and pitch; a failed allocation
    // and a failed read share this message.
    if (!s || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        log_error(std::string("Screenshot: the pixels could not be read (") + SDL_GetError() + ")");
        return nullptr;
    }
    return s;
}

bool save_screenshot(SDL_Renderer* renderer, const std::string& path) {
    SurfacePtr s = read_pixels(renderer);
    if (!s) return false;
    if (IMG_SavePNG(s.get(), path.c_str()) != 0) {
        log_error("Screenshot: " + path + " could not be written (" + IMG_GetError() + ")");
        return false;
    }
    log_info("Screenshot written: " + path);
    return true;
}

}  // namespace tabula::sdl
