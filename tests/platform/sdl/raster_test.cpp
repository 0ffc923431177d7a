// The software map layer's span fillers: coverage by pixel centres with the top-left rule (shared
// edges filled once), blending, and stretched, tinted, mirrored bitmaps.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/raster.h"

using namespace tabula;
using namespace tabula::sdl;

namespace {
struct Canvas {
    int w, h;
    std::vector<std::uint32_t> px;
    Canvas(int w_, int h_, std::uint32_t fill) : w(w_), h(h_), px(static_cast<std::size_t>(w_ * h_), fill) {}
    PixelTarget target() { return {px.data(), w, h, w}; }
    std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y * w + x)]; }
    int count(std::uint32_t v) const {
        int n = 0;
        for (std::uint32_t p : px) n += p == v;
        return n;
    }
};
}  // namespace

TEST(Raster, CoverageByPixelCentres) {
    // Right triangle (0,0) (4,0) (0,4): centres (i+.5, j+.5) with i + j + 1 < 4 are inside, those on
    // the long edge (i + j = 3) lie on a right edge and stay out: 3 + 2 + 1 = 6 pixels.
    Canvas c(8, 8, 0xFF000000u);
    const Vec2 tri[] = {{0, 0}, {4, 0}, {0, 4}};
    fill_triangles(c.target(), tri, 3, 0xFFFF0000u);
    EXPECT_EQ(c.count(0xFFFF0000u), 6);
    EXPECT_EQ(c.at(2, 0), 0xFFFF0000u);
    EXPECT_EQ(c.at(3, 0), 0xFF000000u);

    // A triangle partly outside the target is cut at its edges; one that is flat or outside draws nothing.
    Canvas d(4, 4, 0);
    const Vec2 big[] = {{-10, -10}, {30, -10}, {-10, 30}, {1, 1}, {3, 1}, {2, 1}, {10, 10}, {12, 10}, {10, 12}};
    fill_triangles(d.target(), big, 9, 0xFF00FF00u);
    EXPECT_EQ(d.count(0xFF00FF00u), 16);
}

TEST(Raster, SharedEdgesAreFilledOnce) {
    // A square of two half-transparent triangles: every pixel blended exactly once.
    Canvas c(12, 12, 0xFF000000u);
    const Vec2 quad[] = {{1, 1}, {11, 1}, {11, 11}, {1, 1}, {11, 11}, {1, 11}};
    fill_triangles(c.target(), quad, 6, 0x80FFFFFFu);
    // 255 * 128 / 255 with the 0..256 weight of 128 + (128 >> 7) = 129: (255 * 129) >> 8 = 128.
    EXPECT_EQ(c.count(0xFF808080u), 100);
    EXPECT_EQ(c.count(0xFF000000u), 144 - 100);
    // A fan of six triangles around a centre, as the region meshes are: no pixel twice.
    Canvas f(20, 20, 0xFF000000u);
    std::vector<Vec2> fan;
    const Vec2 ring[] = {{10, 2}, {17, 6}, {17, 14}, {10, 18}, {3, 14}, {3, 6}};
    for (int k = 0; k < 6; ++k) {
        fan.push_back({10.3f, 10.1f});
        fan.push_back(ring[k]);
        fan.push_back(ring[(k + 1) % 6]);
    }
    fill_triangles(f.target(), fan.data(), fan.size(), 0x80FFFFFFu);
    EXPECT_EQ(f.count(0xFF808080u) + f.count(0xFF000000u), 400);
}

TEST(Raster, BitmapsStretchTintMirrorAndBlend) {
    Bitmap b;
    b.width = 2;
    b.height = 1;
    b.rgba = {255, 0, 0, 255, 0, 0, 255, 128};  // opaque red, half-transparent blue
    Canvas c(4, 2, 0xFF000000u);
    blit_bitmap(c.target(), b, {0, 0, 4, 2}, Color::white(), false, false);
    EXPECT_EQ(c.at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(c.at(1, 1), 0xFFFF0000u);
    EXPECT_EQ(c.at(3, 1), 0xFF000080u);  // 255 * 129 >> 8 = 128 of blue over black

    Canvas m(4, 2, 0xFF000000u);
    blit_bitmap(m.target(), b, {0, 0, 4, 2}, {1, 1, 1, 1}, true, false);
    EXPECT_EQ(m.at(3, 0), 0xFFFF0000u);  // mirrored: red on the right
    Canvas t(4, 2, 0xFF000000u);
    blit_bitmap(t.target(), b, {0, 0, 4, 2}, {0, 1, 1, 1}, false, false);
    EXPECT_EQ(t.at(0, 0), 0xFF000000u);  // red times a tint without red

    Canvas o(4, 4, 0xFF000000u);
    blit_bitmap(o.target(), b, {2, 2, 4, 4}, Color::white(), false, false);  // hangs out: cut
    EXPECT_EQ(o.count(0xFF000000u), 12);
}

TEST(Raster, PackedColours) {
    EXPECT_EQ(pack_argb({1, 0.5f, 0, 1}), 0xFFFF8000u);
    EXPECT_EQ(pack_argb({2, -1, 0, 0.5f}), 0x80FF0000u);  // clamped
}

TEST(Raster, OutlineFillCoversWhatItsTrianglesCover) {
    // A hexagon fan with an off-centre hub, and a square with a square hole (eight triangles): the
    // outline fill and the triangle fill give the same pixels.
    std::vector<Vec2> fan;
    const Vec2 ring[] = {{10.2f, 2}, {17.5f, 6.3f}, {17, 14}, {10, 18.5f}, {3.3f, 14}, {3, 6}};
    for (int k = 0; k < 6; ++k) {
        fan.push_back({10.3f, 10.1f});
        fan.push_back(ring[k]);
        fan.push_back(ring[(k + 1) % 6]);
    }
    const Vec2 o0{2, 2}, o1{18, 2}, o2{18, 18}, o3{2, 18}, i0{7, 7}, i1{13, 7}, i2{13, 13}, i3{7, 13};
    std::vector<Vec2> holed{o0, o1, i1, o0, i1, i0, o1, o2, i2, o1, i2, i1,
                                  o2, o3, i3, o2, i3, i2, o3, o0, i0, o3, i0, i3};
    // A ring of four quads around a square hole that reaches past the canvas on both sides: edges wholly
    // left or right of the canvas count only for the rows they cross.
    const Vec2 w0{-9, 3}, w1{29, 3}, w2{29, 17}, w3{-9, 17}, h0{-4, 8}, h1{24, 8}, h2{24, 12}, h3{-4, 12};
    std::vector<Vec2> wide{w0, w1, h1, w0, h1, h0, w1, w2, h2, w1, h2, h1,
                                 w2, w3, h3, w2, h3, h2, w3, w0, h0, w3, h0, h3};
    for (const std::vector<Vec2>* mesh : {&fan, &holed, &wide}) {
        Canvas by_triangles(20, 20, 0xFF000000u), by_outline(20, 20, 0xFF000000u);
        fill_triangles(by_triangles.target(), mesh->data(), mesh->size(), 0x80FFFFFFu);
        const std::vector<std::uint32_t> edges = mesh_outline(mesh->data(), mesh->size());
        fill_outline(by_outline.target(), mesh->data(), edges.data(), edges.size() / 2, 0x80FFFFFFu);
        EXPECT_EQ(by_outline.px, by_triangles.px);
        EXPECT_GT(by_outline.count(0xFF808080u), 100);
    }
    EXPECT_EQ(mesh_outline(fan.data(), fan.size()).size(), 12u);    // six border edges
    EXPECT_EQ(mesh_outline(holed.data(), holed.size()).size(), 16u);  // four outside, four round the hole
    // Into a part of a canvas (a strip of the map layer): the same pixels there, none elsewhere.
    for (const std::vector<Vec2>* mesh : {&fan, &holed, &wide}) {
        Canvas whole(20, 20, 0xFF000000u), strip(20, 20, 0xFF000000u);
        const std::vector<std::uint32_t> edges = mesh_outline(mesh->data(), mesh->size());
        fill_outline(whole.target(), mesh->data(), edges.data(), edges.size() / 2, 0xFFFFFFFFu);
        fill_outline(strip.target().clipped(12, 5, 6, 11), mesh->data(), edges.data(), edges.size() / 2, 0xFFFFFFFFu);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool inside = x >= 12 && x < 18 && y >= 5 && y < 16;
                EXPECT_EQ(strip.at(x, y), inside ? whole.at(x, y) : 0xFF000000u) << x << ", " << y;
            }
    }
    // The hole stays empty.
    Canvas c(20, 20, 0xFF000000u);
    const auto edges = mesh_outline(holed.data(), holed.size());
    fill_outline(c.target(), holed.data(), edges.data(), edges.size() / 2, 0xFFFFFFFFu);
    EXPECT_EQ(c.at(10, 10), 0xFF000000u);
    EXPECT_EQ(c.at(4, 10), 0xFFFFFFFFu);
}
