// The checks every authored map must pass, whatever its land: outlines, triangles and anchors, no
// overlaps, symmetric neighbour lists that follow the borders, coasts, one connected world, native
// owners. Each map's test calls them on its own file.
#pragma once

#include "maps/map_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mapcheck {

using Edge = std::pair<Point, Point>;

// Length of the border two outlines share: the edges both have, in either direction.
inline double sharedLength(const std::vector<Ring>& a, const std::vector<Ring>& b) {
    std::set<Edge> edges;
    for (const auto& r : a)
        for (size_t i = 0; i < r.size(); ++i) edges.insert({r[i], r[(i + 1) % r.size()]});
    double len = 0;
    for (const auto& r : b) {
        for (size_t i = 0; i < r.size(); ++i) {
            const Point& p = r[i];
            const Point& q = r[(i + 1) % r.size()];
            if (edges.count({q, p}) || edges.count({p, q})) len += std::hypot(q[0] - p[0], q[1] - p[1]);
        }
    }
    return len;
}

inline double minDistance(const std::vector<Ring>& a, const std::vector<Ring>& b) {
    double best = 1e9;
    for (const auto& ra : a)
        for (const auto& p : ra)
            for (const auto& rb : b)
                for (const auto& q : rb) best = std::min(best, std::hypot(p[0] - q[0], p[1] - q[1]));
    return best;
}

struct Box {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    bool has(const Point& p) const { return p[0] >= x0 && p[0] <= x1 && p[1] >= y0 && p[1] <= y1; }
};

inline Box boxOf(const std::vector<Ring>& outline) {
    Box b;
    for (const auto& r : outline)
        for (const auto& p : r) {
            b.x0 = std::min(b.x0, p[0]); b.y0 = std::min(b.y0, p[1]);
            b.x1 = std::max(b.x1, p[0]); b.y1 = std::max(b.y1, p[1]);
        }
    return b;
}

inline bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// The lists of one area in the form the game reads: numbers 1..n, no 0, no repeats, not itself.
inline void expectNumberList(const std::vector<int>& list, int n, int self, const std::string& what) {
    std::set<int> seen;
    for (int v : list) {
        EXPECT_GE(v, 1) << what;
        EXPECT_LE(v, n) << what;
        EXPECT_NE(v, self) << what << " lists itself";
        EXPECT_TRUE(seen.insert(v).second) << what << " lists " << v << " twice";
    }
}

// About 4 x 3 world units: the widest camera (size 1.0, 2 units high) shows most of the map; every
// region point lies inside the bounds.
inline void expectBounds(const MapFile& m) {
    const double w = m.bounds[2] - m.bounds[0], h = m.bounds[3] - m.bounds[1];
    EXPECT_GT(w, 3.6); EXPECT_LT(w, 4.6);
    EXPECT_GT(h, 2.6); EXPECT_LT(h, 3.4);
    EXPECT_FALSE(m.land.empty());
    auto within = [&](const Point& p) {
        return p[0] >= m.bounds[0] - 1e-9 && p[0] <= m.bounds[2] + 1e-9 && p[1] >= m.bounds[1] - 1e-9 && p[1] <= m.bounds[3] + 1e-9;
    };
    for (const auto& r : m.regions)
        for (const auto& ring : r.outline)
            for (const auto& p : ring) ASSERT_TRUE(within(p));
}

inline void expectOutlinesTrianglesAndAnchors(const MapFile& m) {
    auto checkArea = [](const Area& a, const std::string& what, size_t& points) {
        ASSERT_FALSE(a.outline.empty()) << what;
        double net = 0;
        points = 0;
        for (const auto& r : a.outline) {
            EXPECT_GE(r.size(), 3u) << what;
            net += ringArea(r);
            points += r.size();
        }
        EXPECT_GT(net, 0) << what << ": outer rings run counter-clockwise";
        ASSERT_EQ(a.triangles.size() % 6, 0u) << what;
        ASSERT_FALSE(a.triangles.empty()) << what;
        double tri = 0;
        for (size_t i = 0; i < a.triangles.size(); i += 6) {
            const double* t = &a.triangles[i];
            tri += std::fabs((t[2] - t[0]) * (t[5] - t[1]) - (t[4] - t[0]) * (t[3] - t[1])) / 2;
        }
        EXPECT_NEAR(tri, net, 1e-7 + net * 0.005) << what << ": the triangles cover the outline";
    };
    for (size_t i = 0; i < m.regions.size(); ++i) {
        const auto& r = m.regions[i];
        const std::string what = "region " + std::to_string(i);
        size_t points = 0;
        checkArea(r, what, points);
        EXPECT_LE(points, 500u) << what << " is drawn every frame";
        EXPECT_TRUE(inside(r.city, r.outline)) << what << " city";
        EXPECT_TRUE(inside(r.army, r.outline)) << what << " army marker";
        EXPECT_TRUE(inside(r.title, r.outline)) << what << " building title";
    }
    for (size_t s = 0; s < m.seas.size(); ++s) {
        size_t points = 0;
        checkArea(m.seas[s], "sea " + std::to_string(s), points);
        EXPECT_TRUE(inside(m.seas[s].ship, m.seas[s].outline)) << "sea " << s << " ship";
    }
}

inline void expectNoTwoRegionsOverlap(const MapFile& m) {
    std::vector<Box> boxes;
    for (const auto& r : m.regions) boxes.push_back(boxOf(r.outline));
    int overlaps = 0;
    for (size_t i = 0; i < m.regions.size(); ++i) {
        const auto& t = m.regions[i].triangles;
        for (size_t k = 0; k < t.size(); k += 6) {
            const double area = std::fabs((t[k + 2] - t[k]) * (t[k + 5] - t[k + 1]) - (t[k + 4] - t[k]) * (t[k + 3] - t[k + 1])) / 2;
            if (area < 1e-8) continue;  // slivers along a border say nothing
            const Point c{(t[k] + t[k + 2] + t[k + 4]) / 3, (t[k + 1] + t[k + 3] + t[k + 5]) / 3};
            for (size_t j = 0; j < m.regions.size(); ++j) {
                if (j == i || !boxes[j].has(c)) continue;
                if (inside(c, m.regions[j].outline)) {
                    ++overlaps;
                    ADD_FAILURE() << "region " << i << " overlaps region " << j << " at " << c[0] << "," << c[1];
                }
            }
            if (overlaps > 10) return;
        }
    }
}

// Land neighbours are mutual and share a border or a strait at most maxStrait wide; far neighbours
// are mutual, no land neighbours, and at most maxFar apart; every clear border makes neighbours.
inline void expectLandNeighbours(const MapFile& m, double maxStrait, double maxFar) {
    const int R = static_cast<int>(m.regions.size());
    for (int i = 0; i < R; ++i) {
        const auto& r = m.regions[static_cast<size_t>(i)];
        const std::string what = "region " + std::to_string(i);
        expectNumberList(r.neighbors, R, i + 1, what + " neighbours");
        expectNumberList(r.farNeighbors, R, i + 1, what + " far neighbours");
        expectNumberList(r.seaNeighbors, static_cast<int>(m.seas.size()), 0, what + " seas");
        for (int n : r.neighbors) {
            const auto& o = m.regions[static_cast<size_t>(n - 1)];
            EXPECT_TRUE(contains(o.neighbors, i + 1)) << what << " and " << n - 1 << " are not mutual neighbours";
            // A border, or a narrow strait.
            if (sharedLength(r.outline, o.outline) <= 0) {
                EXPECT_LT(minDistance(r.outline, o.outline), maxStrait) << what << " and " << n - 1;
            }
        }
        for (int n : r.farNeighbors) {
            const auto& o = m.regions[static_cast<size_t>(n - 1)];
            EXPECT_TRUE(contains(o.farNeighbors, i + 1)) << what << " far " << n - 1;
            EXPECT_FALSE(contains(r.neighbors, n)) << what << " lists " << n - 1 << " twice over";
            EXPECT_LT(minDistance(r.outline, o.outline), maxFar) << what << " far " << n - 1;
        }
    }
    std::vector<Box> boxes;
    for (const auto& r : m.regions) boxes.push_back(boxOf(r.outline));
    for (int i = 0; i < R; ++i)
        for (int j = i + 1; j < R; ++j) {
            const Box& a = boxes[static_cast<size_t>(i)];
            const Box& b = boxes[static_cast<size_t>(j)];
            if (a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 || b.y1 < a.y0) continue;
            if (sharedLength(m.regions[static_cast<size_t>(i)].outline, m.regions[static_cast<size_t>(j)].outline) > 0.005) {
                EXPECT_TRUE(contains(m.regions[static_cast<size_t>(i)].neighbors, j + 1)) << i << " and " << j << " share a border";
            }
        }
}

inline void expectCoastalRegionsAreExactlyThoseWithASea(const MapFile& m) {
    const int R = static_cast<int>(m.regions.size()), S = static_cast<int>(m.seas.size());
    for (int s = 0; s < S; ++s) {
        const auto& sea = m.seas[static_cast<size_t>(s)];
        expectNumberList(sea.neighbors, R, 0, "sea " + std::to_string(s) + " regions");
        expectNumberList(sea.seaNeighbors, S, s + 1, "sea " + std::to_string(s) + " seas");
        EXPECT_FALSE(sea.neighbors.empty()) << "sea " << s << " has no coast";
        for (int t : sea.seaNeighbors) {
            EXPECT_TRUE(contains(m.seas[static_cast<size_t>(t - 1)].seaNeighbors, s + 1)) << "seas " << s << ", " << t - 1;
            EXPECT_GT(sharedLength(sea.outline, m.seas[static_cast<size_t>(t - 1)].outline), 0) << "seas " << s << ", " << t - 1;
        }
    }
    for (int i = 0; i < R; ++i) {
        const auto& r = m.regions[static_cast<size_t>(i)];
        for (int s = 0; s < S; ++s) {
            const bool listed = contains(r.seaNeighbors, s + 1);
            EXPECT_EQ(listed, contains(m.seas[static_cast<size_t>(s)].neighbors, i + 1)) << "region " << i << ", sea " << s;
            const double coast = sharedLength(r.outline, m.seas[static_cast<size_t>(s)].outline);
            if (listed) {
                EXPECT_GT(coast, 0) << "region " << i << " lists sea " << s << " without a coast on it";
            }
            if (coast > 0.005) {
                EXPECT_TRUE(listed) << "region " << i << " has a coast on sea " << s;
            }
        }
    }
}

inline void expectEveryRegionAndSeaReachableByLandAndSea(const MapFile& m) {
    const int R = static_cast<int>(m.regions.size()), S = static_cast<int>(m.seas.size());
    std::vector<bool> seen(static_cast<size_t>(R + S));
    std::queue<int> q;
    q.push(0);
    seen[0] = true;
    while (!q.empty()) {
        const int v = q.front();
        q.pop();
        std::vector<int> next;
        if (v < R) {
            for (int n : m.regions[static_cast<size_t>(v)].neighbors) next.push_back(n - 1);
            for (int s : m.regions[static_cast<size_t>(v)].seaNeighbors) next.push_back(R + s - 1);
        } else {
            for (int n : m.seas[static_cast<size_t>(v - R)].neighbors) next.push_back(n - 1);
            for (int s : m.seas[static_cast<size_t>(v - R)].seaNeighbors) next.push_back(R + s - 1);
        }
        for (int n : next)
            if (!seen[static_cast<size_t>(n)]) { seen[static_cast<size_t>(n)] = true; q.push(n); }
    }
    for (int v = 0; v < R + S; ++v) EXPECT_TRUE(seen[static_cast<size_t>(v)]) << (v < R ? "region " : "sea ") << (v < R ? v : v - R);
}

inline void expectNativeOwnersAreCountriesOfTheRoster(const MapFile& m, int countries) {
    for (size_t i = 0; i < m.regions.size(); ++i) {
        const auto& n = m.regions[i].nativeOwners;
        EXPECT_FALSE(n.empty()) << "region " << i;
        std::set<int> seen;
        for (int c : n) {
            EXPECT_GE(c, 0); EXPECT_LT(c, countries);
            EXPECT_TRUE(seen.insert(c).second) << "region " << i;
        }
    }
}

}  // namespace mapcheck
