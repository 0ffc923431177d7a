// The outlined region style's band: the owner's colour along the inside of every outline ring of a
// region, whichever way the ring turns, holes included. Areas by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "records/map_build.h"

using tabula::Vec2;

namespace {

float area(const tabula::Mesh& m) {
    float sum = 0;
    for (std::size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        const Vec2 a = m.triangles[t], b = m.triangles[t + 1], c = m.triangles[t + 2];
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return sum;
}

std::vector<Vec2> reversed(std::vector<Vec2> ring) {
    std::reverse(ring.begin(), ring.end());
    return ring;
}

// The square [lo, hi]^2 as two triangles.
void square(std::vector<Vec2>& tris, float lo, float hi) {
    for (Vec2 v : {Vec2{lo, lo}, Vec2{hi, lo}, Vec2{hi, hi}, Vec2{lo, lo}, Vec2{hi, hi}, Vec2{lo, hi}}) tris.push_back(v);
}

}  // namespace

TEST(RegionBand, ASquaresBandLiesInsideItWhicheverWayItsRingTurns) {
    const std::vector<Vec2> ccw{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& ring : {ccw, reversed(ccw)}) {
        MapRegionData r;
        square(r.triangles, 0, 1);
        r.outline = {ring};
        const tabula::Mesh band = region_band_mesh(r, 0.1f);
        // 1 - 0.8^2: the square less the inner square 0.1 from each side.
        EXPECT_NEAR(area(band), 0.36f, 1e-4f);
        for (Vec2 v : band.triangles) {
            EXPECT_GE(std::min(v.x, v.y), -1e-5f);
            EXPECT_LE(std::max(v.x, v.y), 1 + 1e-5f);
        }
    }
}

TEST(RegionBand, AHoleGetsItsBandOnTheRegionsSide) {
    // The square [0, 4]^2 with the hole [1, 3]^2, as the eight triangles of its frame.
    MapRegionData r;
    const Vec2 o[4] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, h[4] = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        for (Vec2 v : {o[i], o[j], h[j], o[i], h[j], h[i]}) r.triangles.push_back(v);
    }
    // Both rings turning the same way: the hole's inside is not the region's.
    r.outline = {{o[0], o[1], o[2], o[3]}, {h[0], h[1], h[2], h[3]}};
    const tabula::Mesh band = region_band_mesh(r, 0.1f);
    // Outer: 16 - 3.8^2 = 1.56; around the hole, outside it: 2.2^2 - 4 = 0.84.
    EXPECT_NEAR(area(band), 2.4f, 1e-3f);
    for (Vec2 v : band.triangles) {
        const bool in_hole = v.x > 1 + 1e-4f && v.x < 3 - 1e-4f && v.y > 1 + 1e-4f && v.y < 3 - 1e-4f;
        EXPECT_FALSE(in_hole) << v.x << ", " << v.y;
    }
}

TEST(RegionBand, RepeatedAndClosingPointsAndDegenerateRingsAreHandled) {
    MapRegionData r;
    square(r.triangles, 0, 1);
    // The ring closes on its first point and repeats one; a two-point ring lays nothing.
    r.outline = {{{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, {{0, 0}, {1, 1}}};
    EXPECT_NEAR(area(region_band_mesh(r, 0.1f)), 0.36f, 1e-4f);
    EXPECT_TRUE(region_band_mesh(MapRegionData{}, 0.1f).triangles.empty());
}
