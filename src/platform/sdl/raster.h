// The world layer in software: filled triangles and tinted bitmaps drawn straight into 32-bit pixels.
//
// SDL's own software triangle filler tests every pixel of a triangle's bounding box, which costs about
// 12 ms for a screen of map regions at 1920 x 1080; these span fillers walk the edges and fill whole
// runs, so the same map takes a fraction of that. The hardware renderer does not use them.
//
// Pixels are ARGB8888 (alpha in the high byte), rows from the top; coordinates are pixels with y down
// and pixel centres at +0.5. A pixel is covered when its centre lies inside the triangle, with the
// top-left rule on edges, so triangles that share an edge never both fill a pixel.
#pragma once

#include <cstdint>

#include "platform/sprite.h"
#include "platform/vec.h"

namespace tabula::sdl {

struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  // pixels per row
    std::uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
};

// 0xAARRGGBB from a colour (components clamped to 0..1).
std::uint32_t pack_argb(Color c);

void fill_all(const PixelTarget& t, std::uint32_t argb);
// Every three points one triangle; the colour's alpha blends it over what is there.
void fill_triangles(const PixelTarget& t, const Vec2* points, std::size_t count, std::uint32_t argb);
// The bitmap stretched over dest (x, y the top-left corner, pixels), sampled at the nearest texel,
// multiplied by tint and blended over what is there; flips mirror it.
void blit_bitmap(const PixelTarget& t, const Bitmap& bitmap, Rect dest, Color tint, bool flip_x, bool flip_y);

}  // namespace tabula::sdl
