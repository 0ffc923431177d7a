// The renderer's current picture as a PNG file, and as pixels for tests.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/sdl/handles.h"

namespace tabula::sdl {

// What has been drawn so far in this frame (before it is presented), as an RGBA32 surface; null with
// the reason logged when the renderer cannot read its pixels.
SurfacePtr read_pixels(SDL_Renderer* renderer);
// read_pixels written to a PNG file; false (logged) on failure.
bool save_screenshot(SDL_Renderer* renderer, const std::string& path);

}  // namespace tabula::sdl
