#include "menu/menu_values.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

#include "menu/news_documents.h"
#include "platform/flag_raster.h"

// Build settings of the desktop build (CMake cache variables of the same names); empty when unset.
#ifndef TABULA_LINK_STORE
#define TABULA_LINK_STORE ""
#endif
#ifndef TABULA_LINK_ALT_STORE
#define TABULA_LINK_ALT_STORE ""
#endif
#ifndef TABULA_ALT_STORE
#define TABULA_ALT_STORE 0
#endif
#ifndef TABULA_LINK_SOCIAL
#define TABULA_LINK_SOCIAL ""
#endif
#ifndef TABULA_LINK_VIDEO
#define TABULA_LINK_VIDEO ""
#endif
#ifndef TABULA_LINK_CHAT
#define TABULA_LINK_CHAT ""
#endif
#ifndef TABULA_LINK_CHAT_RU
#define TABULA_LINK_CHAT_RU ""
#endif
#ifndef TABULA_LINK_MESSENGER
#define TABULA_LINK_MESSENGER ""
#endif

#ifndef TABULA_LINK_VERSION_DOC
#define TABULA_LINK_VERSION_DOC ""
#endif
#ifndef TABULA_LINK_NEWS_EN
#define TABULA_LINK_NEWS_EN ""
#endif
#ifndef TABULA_LINK_NEWS_RU
#define TABULA_LINK_NEWS_RU ""
#endif
#ifndef TABULA_LINK_NEWS_ES
#define TABULA_LINK_NEWS_ES ""
#endif

using tabula::Color;

tabula::HttpOptions menu_download_options() {
    tabula::HttpOptions o;
    o.connect_timeout = std::chrono::seconds(5);
    o.total_timeout = std::chrono::seconds(10);
    o.max_body_bytes = kMenuDownloadMaxBytes;
    return o;
}

MenuValues menu_scene_values() {
    MenuValues v;
    v.countries = game_country_looks();
    for (int k = 0; k < 3; ++k) v.maps[static_cast<std::size_t>(k)] = game_map_shapes(k);
    v.links.store = TABULA_LINK_STORE;
    v.links.alt_store = TABULA_LINK_ALT_STORE;
    v.links.alt_store_build = TABULA_ALT_STORE != 0;
    v.links.social = TABULA_LINK_SOCIAL;
    v.links.video = TABULA_LINK_VIDEO;
    v.links.chat = TABULA_LINK_CHAT;
    v.links.chat_ru = TABULA_LINK_CHAT_RU;
    v.links.messenger = TABULA_LINK_MESSENGER;
    v.downloads.version = TABULA_LINK_VERSION_DOC;
    v.downloads.news_en = TABULA_LINK_NEWS_EN;
    v.downloads.news_ru = TABULA_LINK_NEWS_RU;
    v.downloads.news_es = TABULA_LINK_NEWS_ES;
    // Deep, quiet colours under light text: sea, plum, forest, umber, slate, wine.
    v.BG_Colors = {Color::rgb(0x163447), Color::rgb(0x33284A), Color::rgb(0x1F3D30),
                   Color::rgb(0x45341F), Color::rgb(0x22324A), Color::rgb(0x43222F)};
    return v;
}

namespace {

struct P {
    float x, y;
};

// Inside the triangle a, b, c (either winding).
bool in_triangle(P p, P a, P b, P c) {
    auto side = [](P u, P v, P w) { return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x); };
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}
bool in_disc(P p, P c, float r) { return (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y) <= r * r; }
bool in_box(P p, float x0, float y0, float x1, float y1) { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
// Within `half` of the segment a-b.
bool on_segment(P p, P a, P b, float half) {
    const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.f, 1.f);
    const float ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return ex * ex + ey * ey <= half * half;
}

struct Rgba {
    float r, g, b, a;
};

// A picture `pixels` square of `colour` in coordinates from -1 to 1 (y up), 4 x 4 samples a pixel;
// a clear pixel is white, so that a scaled drawing fringes in white.
tabula::Bitmap sampled_picture(int pixels, const std::function<Rgba(P)>& colour) {
    tabula::Bitmap b;
    b.width = b.height = pixels;
    b.pixels_per_unit = static_cast<float>(pixels);
    b.rgba.assign(static_cast<std::size_t>(pixels) * static_cast<std::size_t>(pixels) * 4, 255);
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            Rgba sum{0, 0, 0, 0};
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const float px = (static_cast<float>(x) + (sx + 0.5f) / 4) / static_cast<float>(pixels) * 2 - 1;
                    const float py = 1 - (static_cast<float>(y) + (sy + 0.5f) / 4) / static_cast<float>(pixels) * 2;
                    const Rgba c = colour({px, py});
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            std::uint8_t* out = &b.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels) + static_cast<std::size_t>(x)) * 4];
            out[3] = static_cast<std::uint8_t>(sum.a * 255 / 16);
            if (sum.a <= 0) continue;
            out[0] = static_cast<std::uint8_t>(sum.r / sum.a * 255 + 0.5f);
            out[1] = static_cast<std::uint8_t>(sum.g / sum.a * 255 + 0.5f);
            out[2] = static_cast<std::uint8_t>(sum.b / sum.a * 255 + 0.5f);
        }
    return b;
}

// A white pictogram: `inside` in coordinates from -1 to 1 (y up).
tabula::Bitmap pictogram(int pixels, const std::function<bool(P)>& inside) {
    return sampled_picture(pixels, [&inside](P p) { return Rgba{1, 1, 1, inside(p) ? 1.f : 0.f}; });
}

}  // namespace

tabula::Bitmap link_icon_picture(int code, int pixels) {
    switch (code) {
        case -305:  // the store: a bag with its handle
            return pictogram(pixels, [](P p) {
                const bool handle = p.y > 0.25f && in_disc(p, {0, 0.25f}, 0.4f) && !in_disc(p, {0, 0.25f}, 0.27f);
                return in_box(p, -0.62f, -0.72f, 0.62f, 0.3f) || handle;
            });
        case -304:  // a social page: three linked circles
            return pictogram(pixels, [](P p) {
                const P a{-0.5f, 0}, b{0.45f, 0.52f}, c{0.45f, -0.52f};
                return in_disc(p, a, 0.22f) || in_disc(p, b, 0.22f) || in_disc(p, c, 0.22f) ||
                       on_segment(p, a, b, 0.07f) || on_segment(p, a, c, 0.07f);
            });
        case -303:  // a video channel: a screen with a play triangle cut out
            return pictogram(pixels, [](P p) {
                return in_box(p, -0.8f, -0.56f, 0.8f, 0.56f) && !in_triangle(p, {-0.26f, -0.34f}, {-0.26f, 0.34f}, {0.36f, 0});
            });
        case -302:  // a chat server: a speech bubble with three dots cut out
            return pictogram(pixels, [](P p) {
                const float ex = p.x / 0.82f, ey = (p.y - 0.12f) / 0.58f;
                const bool bubble = ex * ex + ey * ey <= 1 || in_triangle(p, {-0.55f, -0.2f}, {-0.12f, -0.38f}, {-0.68f, -0.78f});
                const bool dot = in_disc(p, {-0.36f, 0.12f}, 0.1f) || in_disc(p, {0, 0.12f}, 0.1f) || in_disc(p, {0.36f, 0.12f}, 0.1f);
                return bubble && !dot;
            });
        case -301:  // a messenger channel: a paper plane
            return pictogram(pixels, [](P p) {
                return in_triangle(p, {-0.82f, 0.08f}, {0.8f, 0.62f}, {-0.2f, -0.2f}) ||
                       in_triangle(p, {0.8f, 0.62f}, {0.18f, -0.72f}, {-0.2f, -0.2f});
            });
        default:
            return pictogram(pixels, [](P) { return false; });
    }
}

tabula::Bitmap find_icon_picture(int pixels) {
    // A ring with a handle down to the right.
    return pictogram(pixels, [](P p) {
        const P centre{-0.18f, 0.18f};
        const bool ring = in_disc(p, centre, 0.56f) && !in_disc(p, centre, 0.38f);
        return ring || on_segment(p, {0.24f, -0.24f}, {0.74f, -0.74f}, 0.13f);
    });
}

namespace {

// Two swords crossed, their hilts at the bottom.
bool crossed_swords(P p) {
    for (const float side : {1.f, -1.f}) {
        const P hilt{-0.7f * side, -0.7f}, tip{0.66f * side, 0.66f};
        const bool blade = on_segment(p, {-0.46f * side, -0.46f}, tip, 0.085f);
        const bool guard = on_segment(p, {-0.62f * side, -0.3f}, {-0.3f * side, -0.62f}, 0.07f);
        const bool grip = on_segment(p, hilt, {-0.46f * side, -0.46f}, 0.06f) || in_disc(p, hilt, 0.1f);
        if (blade || guard || grip) return true;
    }
    return false;
}

}  // namespace

tabula::Bitmap paint_icon_picture(int pixels) {
    // A brush held from the top right, its tuft down to the left.
    return pictogram(pixels, [](P p) {
        const bool handle = on_segment(p, {0.22f, 0.22f}, {0.76f, 0.76f}, 0.1f);
        const bool ferrule = on_segment(p, {0.02f, 0.02f}, {0.2f, 0.2f}, 0.17f);
        const bool tuft = in_disc(p, {-0.32f, -0.32f}, 0.3f) || in_triangle(p, {-0.14f, 0.16f}, {0.16f, -0.14f}, {-0.8f, -0.8f});
        return handle || ferrule || tuft;
    });
}

tabula::Bitmap army_icon_picture(int pixels) { return pictogram(pixels, crossed_swords); }

tabula::Bitmap army_marker_picture(int pixels) {
    // The swords (scaled into the disc) white, the rim light, the disc dark, clear outside.
    return sampled_picture(pixels, [](P p) {
        const float d2 = p.x * p.x + p.y * p.y;
        if (d2 > 1) return Rgba{1, 1, 1, 0};
        if (crossed_swords({p.x / 0.62f, p.y / 0.62f})) return Rgba{1, 1, 1, 1};
        if (d2 > 0.78f) return Rgba{0.96f, 0.95f, 0.91f, 1};
        return Rgba{0.09f, 0.12f, 0.16f, 0.94f};
    });
}

tabula::Bitmap unknown_flag_picture() {
    // A grey field crossed out: no flag the game knows.
    tabula::FlagModel model;
    model.field = {0x6E, 0x6E, 0x6E};
    tabula::flag::Saltire cross;
    cross.width = 0.08;
    cross.color = {0x9A, 0x9A, 0x9A};
    model.layers.push_back({cross});
    return flag_picture(model);
}
