#include "platform/sdl/raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// One colour blended over a run of pixels: every byte becomes (byte * (256 - k) + source * k) >> 8, the
// alpha byte with a source of 255 (so an opaque pixel stays opaque). Sixteen bytes at a time where
// SSE2 is there.
#if defined(__x86_64__) && defined(__GNUC__)
// The same with AVX2, eight pixels at a time, on processors that have it.
__attribute__((target("avx2"))) int blend_span_avx2(std::uint32_t* px, int n, const std::uint16_t add[4], std::uint16_t inv) {
    const __m256i vinv = _mm256_set1_epi16(static_cast<short>(inv));
    const __m256i vadd = _mm256_setr_epi16(
        static_cast<short>(add[0]), static_cast<short>(add[1]), static_cast<short>(add[2]), static_cast<short>(add[3]),
        static_cast<short>(add[0]), static_cast<short>(add[1]), static_cast<short>(add[2]), static_cast<short>(add[3]),
        static_cast<short>(add[0]), static_cast<short>(add[1]), static_cast<short>(add[2]), static_cast<short>(add[3]),
        static_cast<short>(add[0]), static_cast<short>(add[1]), static_cast<short>(add[2]), static_cast<short>(add[3]));
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(px + i));
        __m256i lo = _mm256_unpacklo_epi8(v, zero), hi = _mm256_unpackhi_epi8(v, zero);
        lo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(lo, vinv), vadd), 8);
        hi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(hi, vinv), vadd), 8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(px + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}
const bool kHaveAvx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
#endif

void blend_span(std::uint32_t* px, int n, std::uint32_t argb, std::uint32_t a) {
    const std::uint32_t k = a + (a >> 7);
    const std::uint16_t inv = static_cast<std::uint16_t>(256 - k);
    const std::uint16_t add[4] = {static_cast<std::uint16_t>((argb & 0xFF) * k),
                                  static_cast<std::uint16_t>(((argb >> 8) & 0xFF) * k),
                                  static_cast<std::uint16_t>(((argb >> 16) & 0xFF) * k),
                                  static_cast<std::uint16_t>(255 * k)};
    int i = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (kHaveAvx2 && n >= 8) i = blend_span_avx2(px, n, add, inv);
#endif
#if defined(__SSE2__)
    const __m128i vinv = _mm_set1_epi16(static_cast<short>(inv));
    const __m128i vadd = _mm_setr_epi16(static_cast<short>(add[0]), static_cast<short>(add[1]), static_cast<short>(add[2]),
                                        static_cast<short>(add[3]), static_cast<short>(add[0]), static_cast<short>(add[1]),
                                        static_cast<short>(add[2]), static_cast<short>(add[3]));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + i));
        __m128i lo = _mm_unpacklo_epi8(v, zero), hi = _mm_unpackhi_epi8(v, zero);
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, vinv), vadd), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, vinv), vadd), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(px + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) {
        auto* b = reinterpret_cast<std::uint8_t*>(px + i);
        for (int c = 0; c < 4; ++c) b[c] = static_cast<std::uint8_t>((b[c] * inv + add[c]) >> 8);
    }
}

void fill_span(std::uint32_t* row, int x0, int x1, std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255)
        std::fill(row + x0, row + x1, argb);
    else if (a != 0)
        blend_span(row + x0, x1 - x0, argb, a);
}

// First pixel whose centre is at or right of x (the top-left rule: a centre exactly on a left edge is
// inside, on a right edge outside).
inline int first_at_or_after(float x) {
    // ceil(x - 0.5) without a library call; coordinates far off the target are clamped first.
    x = std::clamp(x - 0.5f, -1e8f, 1e8f);
    const int i = static_cast<int>(x);
    return i + (static_cast<float>(i) < x ? 1 : 0);
}

void fill_triangle(const PixelTarget& t, Vec2 a, Vec2 b, Vec2 c, std::uint32_t argb) {
    const Vec2 o{static_cast<float>(t.x0), static_cast<float>(t.y0)};
    a -= o;
    b -= o;
    c -= o;
    if (b.y < a.y) std::swap(a, b);
    if (c.y < a.y) std::swap(a, c);
    if (c.y < b.y) std::swap(b, c);
    if (!(c.y > a.y)) return;  // flat or NaN
    const int y_begin = std::max(0, first_at_or_after(a.y));
    const int y_mid = std::clamp(first_at_or_after(b.y), 0, t.height);
    const int y_end = std::min(t.height, first_at_or_after(c.y));
    // x along each edge at the centre of row y: x = start + (y + 0.5 - start_y) * slope.
    const float long_slope = (c.x - a.x) / (c.y - a.y);
    const float upper_slope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0;
    const float lower_slope = c.y > b.y ? (c.x - b.x) / (c.y - b.y) : 0;
    const bool opaque = (argb >> 24) == 255;
    auto rows = [&](int from, int to, Vec2 s, float slope) {
        for (int y = from; y < to; ++y) {
            const float yc = static_cast<float>(y) + 0.5f;
            const float x_long = a.x + (yc - a.y) * long_slope;
            const float x_short = s.x + (yc - s.y) * slope;
            const float xl = std::min(x_long, x_short), xr = std::max(x_long, x_short);
            const int x0 = std::max(0, first_at_or_after(xl));
            const int x1 = std::min(t.width, first_at_or_after(xr));
            if (x0 >= x1) continue;
            if (opaque)
                std::fill(t.row(y) + x0, t.row(y) + x1, argb);
            else
                blend_span(t.row(y) + x0, x1 - x0, argb, argb >> 24);
        }
    };
    rows(y_begin, std::min(y_mid, y_end), a, upper_slope);
    rows(std::max(y_begin, y_mid), y_end, b, lower_slope);
}

}  // namespace

PixelTarget PixelTarget::clipped(int x, int y, int w, int h) const {
    const int lx = std::max(x, x0), ly = std::max(y, y0);
    const int hx = std::min(x + w, x0 + width), hy = std::min(y + h, y0 + height);
    PixelTarget c = *this;
    c.x0 = lx;
    c.y0 = ly;
    c.width = std::max(0, hx - lx);
    c.height = std::max(0, hy - ly);
    if (c.width > 0 && c.height > 0) c.pixels = pixels + static_cast<std::ptrdiff_t>(ly - y0) * pitch + (lx - x0);
    return c;
}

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

std::vector<std::uint32_t> mesh_outline(const Vec2* p, std::size_t count) {
    struct Edge {
        Vec2 lo, hi;  // the endpoints in a fixed order, so both triangles of a shared edge agree
        std::uint32_t a, b;
    };
    auto before = [](Vec2 u, Vec2 v) { return u.x < v.x || (u.x == v.x && u.y < v.y); };
    std::vector<Edge> edges;
    edges.reserve(count);
    for (std::size_t i = 0; i + 2 < count; i += 3)
        for (std::size_t k = 0; k < 3; ++k) {
            const auto a = static_cast<std::uint32_t>(i + k), b = static_cast<std::uint32_t>(i + (k + 1) % 3);
            if (p[a] == p[b]) continue;
            edges.push_back(before(p[a], p[b]) ? Edge{p[a], p[b], a, b} : Edge{p[b], p[a], a, b});
        }
    std::sort(edges.begin(), edges.end(), [&](const Edge& u, const Edge& v) {
        if (!(u.lo == v.lo)) return before(u.lo, v.lo);
        return before(u.hi, v.hi);
    });
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < edges.size();) {
        std::size_t j = i + 1;
        while (j < edges.size() && edges[j].lo == edges[i].lo && edges[j].hi == edges[i].hi) ++j;
        if ((j - i) % 2 == 1) {  // an edge that triangles share in pairs is inside
            out.push_back(edges[i].a);
            out.push_back(edges[i].b);
        }
        i = j;
    }
    return out;
}

void fill_outline(const PixelTarget& t, const Vec2* points, const std::uint32_t* edges, std::size_t n, std::uint32_t argb) {
    if ((argb >> 24) == 0 || n == 0 || t.height <= 0 || t.width <= 0) return;
    // Each edge as the rows whose centres it crosses (half-open in y, as the triangle rows are: a row
    // centre on an endpoint counts once), its x on the first of them and its step per row.
    struct Span {
        float x;  // on the row being filled
        float x0, dx;
        int r0, r1;
    };
    thread_local std::vector<Span> spans_store, sorted_store, active_store;
    thread_local std::vector<int> first_store;
    thread_local std::vector<std::uint8_t> left_store;
    thread_local std::vector<std::pair<int, int>> left_rows_store;
    std::vector<Span>& spans = spans_store;
    std::vector<Span>& sorted = sorted_store;
    std::vector<Span>& active = active_store;
    std::vector<int>& first = first_store;  // per row, where its spans begin in `sorted`
    std::vector<std::pair<int, int>>& left_rows = left_rows_store;
    spans.clear();
    left_rows.clear();
    const Vec2 o{static_cast<float>(t.x0), static_cast<float>(t.y0)};
    const float width = static_cast<float>(t.width);
    int y_begin = t.height, y_end = 0;
    const float height = static_cast<float>(t.height);
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 a = points[edges[2 * i]] - o, b = points[edges[2 * i + 1]] - o;
        if (b.y < a.y) std::swap(a, b);
        // A strip of a picture meets few of its edges: those above or below it, and those right of it
        // (which change nothing in it but the parity of its rows, which the fill makes up for), are
        // passed over first; one left of it changes only the parity, counted per row.
        if (b.y < 0 || a.y > height + 1 || std::min(a.x, b.x) >= width + 0.5f) continue;
        const int r0 = std::max(0, first_at_or_after(a.y)), r1 = std::min(t.height, first_at_or_after(b.y));
        if (r0 >= r1) continue;
        y_begin = std::min(y_begin, r0);
        y_end = std::max(y_end, r1);
        if (std::max(a.x, b.x) < 0.5f) {
            left_rows.push_back({r0, r1});
            continue;
        }
        const float dx = (b.x - a.x) / (b.y - a.y);
        const float x0 = a.x + (static_cast<float>(r0) + 0.5f - a.y) * dx;
        spans.push_back({x0, x0, dx, r0, r1});
    }
    if (y_begin >= y_end) return;
    const std::size_t rows = static_cast<std::size_t>(y_end - y_begin);
    // Per row, whether an odd number of edges cross it left of the target (by differences).
    std::vector<std::uint8_t>& left = left_store;
    left.assign(rows + 1, 0);
    for (const auto& [r0, r1] : left_rows) {
        left[static_cast<std::size_t>(r0 - y_begin)] ^= 1;
        left[static_cast<std::size_t>(r1 - y_begin)] ^= 1;
    }
    // The spans by their first row (a counting sort: a map has many thousands of short edges), so that
    // each row looks only at the edges that cross it.
    first.assign(rows + 1, 0);
    for (const Span& e : spans) ++first[static_cast<std::size_t>(e.r0 - y_begin) + 1];
    for (std::size_t r = 1; r <= rows; ++r) first[r] += first[r - 1];
    sorted.resize(spans.size());
    for (const Span& e : spans) sorted[static_cast<std::size_t>(first[static_cast<std::size_t>(e.r0 - y_begin)]++)] = e;
    // The edges that cross the row, kept in the order of their crossings: from one row to the next the
    // order changes little, so sorting them again by insertion is cheap.
    active.clear();
    std::size_t taken = 0;
    bool left_odd = false;
    for (int y = y_begin; y < y_end; ++y) {
        left_odd ^= left[static_cast<std::size_t>(y - y_begin)] != 0;
        std::size_t kept = 0;
        for (std::size_t k = 0, m = active.size(); k < m; ++k) {
            if (y >= active[k].r1) continue;
            if (kept != k) active[kept] = active[k];
            Span& e = active[kept++];
            e.x = e.x0 + static_cast<float>(y - e.r0) * e.dx;
        }
        active.resize(kept);
        for (; taken < sorted.size() && sorted[taken].r0 == y; ++taken) active.push_back(sorted[taken]);
        for (std::size_t k = 1; k < active.size(); ++k) {
            if (!(active[k - 1].x > active[k].x)) continue;
            const Span e = active[k];
            std::size_t j = k;
            for (; j > 0 && active[j - 1].x > e.x; --j) active[j] = active[j - 1];
            active[j] = e;
        }
        // Runs between crossings: inside from the left edge when the left parity is odd, and to the
        // right edge when a crossing is left unmatched.
        std::uint32_t* row = t.row(y);
        bool inside = left_odd;
        int run = 0;
        for (const Span& e : active) {
            const int x = std::clamp(first_at_or_after(e.x), 0, t.width);
            if (inside && run < x) fill_span(row, run, x, argb);
            run = x;
            inside = !inside;
        }
        if (inside && run < t.width) fill_span(row, run, t.width, argb);
    }
}

void fill_rect(const PixelTarget& t, Rect r, std::uint32_t argb) {
    if ((argb >> 24) == 0) return;
    const int x0 = std::max(0, first_at_or_after(r.x - static_cast<float>(t.x0)));
    const int x1 = std::min(t.width, first_at_or_after(r.x + r.w - static_cast<float>(t.x0)));
    const int y0 = std::max(0, first_at_or_after(r.y - static_cast<float>(t.y0)));
    const int y1 = std::min(t.height, first_at_or_after(r.y + r.h - static_cast<float>(t.y0)));
    for (int y = y0; y < y1; ++y)
        if (x0 < x1) fill_span(t.row(y), x0, x1, argb);
}

namespace {
struct Tint {
    std::uint32_t r, g, b, a;  // 1..256
    explicit Tint(Color c) : r(to_byte(c.r) + 1), g(to_byte(c.g) + 1), b(to_byte(c.b) + 1), a(to_byte(c.a) + 1) {}
    // Blends one RGBA texel, tinted, over the pixel.
    void over(std::uint32_t& px, const std::uint8_t* s) const {
        const std::uint32_t al = (s[3] * a) >> 8;
        if (al == 0) return;
        const std::uint32_t rgb = ((s[0] * r) >> 8) << 16 | ((s[1] * g) >> 8) << 8 | ((s[2] * b) >> 8);
        px = al == 255 ? 0xFF000000u | rgb : blend(px, rgb, al);
    }
};

// The target pixels a destination rectangle covers, and the texel each of them samples.
struct Mapping {
    int x0, x1, y0, y1;
    std::vector<int> cols, rows;
};
bool map_rect(const PixelTarget& t, Rect d, int tex_w, int tex_h, UvRect part, bool flip_x, bool flip_y, Mapping& m) {
    // (m is a reused scratch: its vectors keep their room between calls.)
    d.x -= static_cast<float>(t.x0);
    d.y -= static_cast<float>(t.y0);
    m.x0 = std::max(0, first_at_or_after(d.x));
    m.x1 = std::min(t.width, first_at_or_after(d.x + d.w));
    m.y0 = std::max(0, first_at_or_after(d.y));
    m.y1 = std::min(t.height, first_at_or_after(d.y + d.h));
    if (m.x0 >= m.x1 || m.y0 >= m.y1 || d.w <= 0 || d.h <= 0) return false;
    auto texel = [](float pos, float start, float size, float t0, float t1, int n, bool flip) {
        float f = (pos + 0.5f - start) / size;  // 0..1 across the destination
        if (flip) f = 1 - f;
        int i = static_cast<int>(std::floor((t0 + f * (t1 - t0)) * static_cast<float>(n)));
        return std::clamp(i, 0, n - 1);
    };
    m.cols.resize(static_cast<std::size_t>(m.x1 - m.x0));
    for (int x = m.x0; x < m.x1; ++x)
        m.cols[static_cast<std::size_t>(x - m.x0)] = texel(static_cast<float>(x), d.x, d.w, part.u0, part.u1, tex_w, flip_x);
    m.rows.resize(static_cast<std::size_t>(m.y1 - m.y0));
    for (int y = m.y0; y < m.y1; ++y)
        m.rows[static_cast<std::size_t>(y - m.y0)] = texel(static_cast<float>(y), d.y, d.h, part.v0, part.v1, tex_h, flip_y);
    return true;
}

bool usable(const Bitmap& bm) {
    return bm.width > 0 && bm.height > 0 &&
           bm.rgba.size() >= static_cast<std::size_t>(bm.width) * static_cast<std::size_t>(bm.height) * 4;
}
}  // namespace

void blit_bitmap(const PixelTarget& t, const Bitmap& bm, Rect d, Color tint, bool flip_x, bool flip_y, UvRect part) {
    if (!usable(bm)) return;
    thread_local Mapping m;
    if (!map_rect(t, d, bm.width, bm.height, part, flip_x, flip_y, m)) return;
    const Tint k(tint);
    for (int y = m.y0; y < m.y1; ++y) {
        const std::uint8_t* src = bm.rgba.data() + static_cast<std::size_t>(m.rows[static_cast<std::size_t>(y - m.y0)]) *
                                                       static_cast<std::size_t>(bm.width) * 4;
        std::uint32_t* row = t.row(y);
        for (int x = m.x0; x < m.x1; ++x)
            k.over(row[x], src + static_cast<std::size_t>(m.cols[static_cast<std::size_t>(x - m.x0)]) * 4);
    }
}

void radial_fill(const PixelTarget& t, const Bitmap* bm, Rect d, Color tint, float start, float dir, float sweep) {
    if (sweep <= 0) return;
    if (bm && !usable(*bm)) return;
    const float two_pi = 2 * static_cast<float>(M_PI);
    thread_local Mapping m;
    if (!map_rect(t, d, bm ? bm->width : 1, bm ? bm->height : 1, {}, false, false, m)) return;
    const float cx = d.x - static_cast<float>(t.x0) + d.w / 2, cy = d.y - static_cast<float>(t.y0) + d.h / 2;
    const std::uint8_t solid[4] = {255, 255, 255, 255};
    const Tint k(tint);
    for (int y = m.y0; y < m.y1; ++y) {
        std::uint32_t* row = t.row(y);
        const float dy = cy - (static_cast<float>(y) + 0.5f);  // up is positive
        for (int x = m.x0; x < m.x1; ++x) {
            if (sweep < two_pi) {
                const float a = std::atan2(dy, static_cast<float>(x) + 0.5f - cx);
                const float along = std::fmod(dir * (a - start) + 4 * two_pi, two_pi);
                if (along > sweep) continue;
            }
            const std::uint8_t* s = bm ? bm->rgba.data() + (static_cast<std::size_t>(m.rows[static_cast<std::size_t>(y - m.y0)]) *
                                                                static_cast<std::size_t>(bm->width) +
                                                            static_cast<std::size_t>(m.cols[static_cast<std::size_t>(x - m.x0)])) * 4
                                       : solid;
            k.over(row[x], s);
        }
    }
}

void tint_to_argb(const Bitmap& bm, Color tint, std::vector<std::uint32_t>& out) {
    out.clear();
    if (!usable(bm)) return;
    const Tint k(tint);
    const std::size_t n = static_cast<std::size_t>(bm.width) * static_cast<std::size_t>(bm.height);
    out.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* s = &bm.rgba[i * 4];
        out[i] = ((s[3] * k.a) >> 8) << 24 | ((s[0] * k.r) >> 8) << 16 | ((s[1] * k.g) >> 8) << 8 | ((s[2] * k.b) >> 8);
    }
}

void blit_argb_scaled(const PixelTarget& t, const std::uint32_t* px, int w, int h, Rect d, bool flip_x, bool flip_y) {
    if (w <= 0 || h <= 0) return;
    thread_local Mapping m;
    if (!map_rect(t, d, w, h, {}, flip_x, flip_y, m)) return;
    for (int y = m.y0; y < m.y1; ++y) {
        const std::uint32_t* src = px + static_cast<std::ptrdiff_t>(m.rows[static_cast<std::size_t>(y - m.y0)]) * w;
        std::uint32_t* row = t.row(y);
        const int* cols = m.cols.data() - m.x0;
        for (int x = m.x0; x < m.x1; ++x) {
            const std::uint32_t s = src[cols[x]];
            const std::uint32_t a = s >> 24;
            if (a == 0) continue;
            row[x] = a == 255 ? s : blend(row[x], s & 0xFFFFFFu, a);
        }
    }
}

void blit_argb(const PixelTarget& t, const std::uint32_t* px, int w, int h, int x, int y) {
    const int ox = x - t.x0, oy = y - t.y0;
    const int x0 = std::max(0, ox), x1 = std::min(t.width, ox + w);
    const int y0 = std::max(0, oy), y1 = std::min(t.height, oy + h);
    for (int yy = y0; yy < y1; ++yy) {
        const std::uint32_t* src = px + static_cast<std::ptrdiff_t>(yy - oy) * w - ox;
        std::uint32_t* row = t.row(yy);
        for (int xx = x0; xx < x1; ++xx) {
            const std::uint32_t s = src[xx];
            const std::uint32_t a = s >> 24;
            if (a == 0) continue;
            row[xx] = a == 255 ? s : blend(row[xx], s & 0xFFFFFFu, a);
        }
    }
}

}  // namespace tabula::sdl
