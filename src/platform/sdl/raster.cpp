#include "platform/sdl/raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tabula::sdl {
namespace {

std::uint32_t to_byte(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<std::uint32_t>(std::lround(v * 255.f));
}

// dst over by src (straight alpha a of 0..255), alpha of the result kept opaque-ish: the target is a
// layer that covers the window, so its alpha is not read.
inline std::uint32_t blend(std::uint32_t dst, std::uint32_t src_rgb, std::uint32_t a) {
    const std::uint32_t k = a + (a >> 7);  // 0..256
    const std::uint32_t rb = (((src_rgb & 0xFF00FFu) * k + (dst & 0xFF00FFu) * (256 - k)) >> 8) & 0xFF00FFu;
    const std::uint32_t g = (((src_rgb & 0x00FF00u) * k + (dst & 0x00FF00u) * (256 - k)) >> 8) & 0x00FF00u;
    return 0xFF000000u | rb | g;
}

void fill_span(std::uint32_t* row, int x0, int x1, std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255) {
        std::fill(row + x0, row + x1, argb);
    } else if (a != 0) {
        const std::uint32_t rgb = argb & 0xFFFFFFu;
        for (int x = x0; x < x1; ++x) row[x] = blend(row[x], rgb, a);
    }
}

// First pixel whose centre is at or right of x (the top-left rule: a centre exactly on a left edge is
// inside, on a right edge outside).
inline int first_at_or_after(float x) { return static_cast<int>(std::ceil(x - 0.5f)); }

void fill_triangle(const PixelTarget& t, Vec2 a, Vec2 b, Vec2 c, std::uint32_t argb) {
    if (b.y < a.y) std::swap(a, b);
    if (c.y < a.y) std::swap(a, c);
    if (c.y < b.y) std::swap(b, c);
    if (!(c.y > a.y)) return;  // flat or NaN
    const int y_begin = std::max(0, first_at_or_after(a.y));
    const int y_end = std::min(t.height, first_at_or_after(c.y));
    const float long_dx = (c.x - a.x) / (c.y - a.y);
    for (int y = y_begin; y < y_end; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        const float x_long = a.x + (yc - a.y) * long_dx;
        float x_short;
        if (yc < b.y)
            x_short = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
        else
            x_short = c.y > b.y ? b.x + (yc - b.y) * (c.x - b.x) / (c.y - b.y) : b.x;
        const float xl = std::min(x_long, x_short), xr = std::max(x_long, x_short);
        const int x0 = std::max(0, first_at_or_after(xl));
        const int x1 = std::min(t.width, first_at_or_after(xr));
        if (x0 < x1) fill_span(t.row(y), x0, x1, argb);
    }
}

}  // namespace

std::uint32_t pack_argb(Color c) {
    return to_byte(c.a) << 24 | to_byte(c.r) << 16 | to_byte(c.g) << 8 | to_byte(c.b);
}

void fill_all(const PixelTarget& t, std::uint32_t argb) {
    for (int y = 0; y < t.height; ++y) std::fill(t.row(y), t.row(y) + t.width, argb);
}

void fill_triangles(const PixelTarget& t, const Vec2* p, std::size_t count, std::uint32_t argb) {
    if ((argb >> 24) == 0) return;
    for (std::size_t i = 0; i + 2 < count; i += 3) fill_triangle(t, p[i], p[i + 1], p[i + 2], argb);
}

void blit_bitmap(const PixelTarget& t, const Bitmap& bm, Rect d, Color tint, bool flip_x, bool flip_y) {
    if (bm.width <= 0 || bm.height <= 0 || d.w <= 0 || d.h <= 0) return;
    if (bm.rgba.size() < static_cast<std::size_t>(bm.width) * static_cast<std::size_t>(bm.height) * 4) return;
    const int x0 = std::max(0, first_at_or_after(d.x)), x1 = std::min(t.width, first_at_or_after(d.x + d.w));
    const int y0 = std::max(0, first_at_or_after(d.y)), y1 = std::min(t.height, first_at_or_after(d.y + d.h));
    if (x0 >= x1 || y0 >= y1) return;
    // Tint as 0..256 factors.
    const std::uint32_t tr = to_byte(tint.r) + 1, tg = to_byte(tint.g) + 1, tb = to_byte(tint.b) + 1,
                        ta = to_byte(tint.a) + 1;
    std::vector<int> cols(static_cast<std::size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        int u = static_cast<int>((static_cast<float>(x) + 0.5f - d.x) / d.w * static_cast<float>(bm.width));
        u = std::clamp(u, 0, bm.width - 1);
        cols[static_cast<std::size_t>(x - x0)] = flip_x ? bm.width - 1 - u : u;
    }
    for (int y = y0; y < y1; ++y) {
        int v = static_cast<int>((static_cast<float>(y) + 0.5f - d.y) / d.h * static_cast<float>(bm.height));
        v = std::clamp(v, 0, bm.height - 1);
        if (flip_y) v = bm.height - 1 - v;
        const std::uint8_t* src = bm.rgba.data() + static_cast<std::size_t>(v) * static_cast<std::size_t>(bm.width) * 4;
        std::uint32_t* row = t.row(y);
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* s = src + static_cast<std::size_t>(cols[static_cast<std::size_t>(x - x0)]) * 4;
            const std::uint32_t a = (s[3] * ta) >> 8;
            if (a == 0) continue;
            const std::uint32_t rgb = ((s[0] * tr) >> 8) << 16 | ((s[1] * tg) >> 8) << 8 | ((s[2] * tb) >> 8);
            row[x] = a == 255 ? 0xFF000000u | rgb : blend(row[x], rgb, a);
        }
    }
}

}  // namespace tabula::sdl
