// Drawing in software: filled triangles and rectangles, tinted bitmaps, radial fills and label
// pictures drawn straight into 32-bit pixels.
//
// SDL's own software renderer tests every pixel of a triangle's bounding box (about 12 ms for a screen
// of map regions at 1920 x 1080) and blends rectangles at a few nanoseconds a pixel (3 ms for one
// large translucent panel); these fill whole runs with loops the compiler vectorises, so a full frame
// of map and panels stays within a few milliseconds. The hardware renderer does not use them.
//
// Pixels are ARGB8888 (alpha in the high byte), rows from the top; coordinates are pixels with y down
// and pixel centres at +0.5. A pixel is covered when its centre lies inside the triangle, with the
// top-left rule on edges, so triangles that share an edge never both fill a pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sprite.h"
#include "platform/vec.h"

namespace tabula::sdl {

// Pixels to draw into. A clipped target is a window onto a larger one: its pixel (0, 0) is the pixel
// (x0, y0) of the coordinates the drawing calls use.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  // pixels per row
    int x0 = 0;
    int y0 = 0;
    std::uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
    // The part of this target inside the rectangle (x, y, w, h) of its coordinates.
    PixelTarget clipped(int x, int y, int w, int h) const;
};

// 0xAARRGGBB from a colour (components clamped to 0..1).
std::uint32_t pack_argb(Color c);

void fill_all(const PixelTarget& t, std::uint32_t argb);
// Every three points one triangle; the colour's alpha blends it over what is there.
void fill_triangles(const PixelTarget& t, const Vec2* points, std::size_t count, std::uint32_t argb);
// The outline of a triangulation: the edges that only one of its triangles has (its outer and hole
// borders), as pairs of point indexes. Points are matched by value, as a triangulation shares them.
std::vector<std::uint32_t> mesh_outline(const Vec2* points, std::size_t count);
// Fills what an outline encloses (even-odd), one run per inside stretch of a row: the pixels that
// fill_triangles gives the triangulation, with one run per row where the triangles make many. The
// outline may reach past the target on any side (a strip of a larger picture).
void fill_outline(const PixelTarget& t, const Vec2* points, const std::uint32_t* edges, std::size_t edge_count,
                  std::uint32_t argb);

// A rectangle (x, y the top-left corner) of one colour, blended by its alpha.
void fill_rect(const PixelTarget& t, Rect r, std::uint32_t argb);
// The part (u0, v0) .. (u1, v1) (0..1, v down) of the bitmap stretched over dest (x, y the top-left
// corner), sampled at the nearest texel, multiplied by tint and blended over what is there; flips mirror
// it.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};
void blit_bitmap(const PixelTarget& t, const Bitmap& bitmap, Rect dest, Color tint, bool flip_x, bool flip_y,
                 UvRect part = {});
// The pixels of dest whose direction from its centre lies in the sweep from angle `start` (radians,
// 0 right, counter-clockwise on the screen) over `sweep` radians, turning by `dir` (+1 counter-clockwise,
// -1 clockwise): the bitmap's pixels there (or the tint alone without a bitmap), tinted and blended.
void radial_fill(const PixelTarget& t, const Bitmap* bitmap, Rect dest, Color tint, float start, float dir,
                 float sweep);
// A bitmap times a tint, as straight-alpha ARGB pixels (for blit_argb_scaled).
void tint_to_argb(const Bitmap& bitmap, Color tint, std::vector<std::uint32_t>& out);
// Straight-alpha ARGB pixels (w x h) stretched over dest at the nearest texel and blended: blit_bitmap of
// a picture tinted beforehand, for sprites drawn again and again in one colour.
void blit_argb_scaled(const PixelTarget& t, const std::uint32_t* pixels, int w, int h, Rect dest, bool flip_x,
                      bool flip_y);
// A picture of straight-alpha ARGB pixels (a composed label) with its top-left corner at (x, y), blended.
void blit_argb(const PixelTarget& t, const std::uint32_t* pixels, int w, int h, int x, int y);

}  // namespace tabula::sdl
