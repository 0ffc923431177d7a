/*
 * Measures authored map geometry and compares it with the neighbour lists, then holds scenarios to
 * hand-written rows, reporting what is wrong through GoogleTest. Outlines are compared by shared
 * edges, so two areas border each other only where both name the same two points in a row.
 * Neighbour lists count from 1 while vectors, messages and owner ids count from 0, hence the n - 1
 * and i + 1 throughout. EXPECT lets a check go on and gather further failures; ASSERT leaves only
 * the function it stands in. The checks keep no state between calls and change nothing in the map
 * or scenarios.
 */
#include "maps/map_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>
#include <set>
#include <stdexcept>

namespace mapcheck {

namespace {

using Edge = std::pair<Point, Point>;

// Starts inside out, so the first point added sets all four sides. A box that got no point has
// nothing in it and meets no real box.
struct Box {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    bool has(const Point& p) const { return p[0] >= x0 && p[0] <= x1 && p[1] >= y0 && p[1] <= y1; }
    // Boxes that merely touch count as meeting, which matters for areas whose common border lies
    // exactly on both box edges.
    bool meets(const Box& o) const { return !(x1 < o.x0 || o.x1 < x0 || y1 < o.y0 || o.y1 < y0); }
};

Box boxOf(const std::vector<Ring>& outline) {
    Box b;
    for (const auto& r : outline)
        for (const auto& p : r) {
            b.x0 = std::min(b.x0, p[0]); b.y0 = std::min(b.y0, p[1]);
            b.x1 = std::max(b.x1, p[0]); b.y1 = std::max(b.y1, p[1]);
        }
    return b;
}

// The lists of one area in the form the game reads: numbers 1..n, no 0, no repeats, not itself.
void expectNumberList(const std::vector<int>& list, int n, int self, const std::string& what) {
    std::set<int> seen;
    for (int v : list) {
        EXPECT_GE(v, 1) << what;
        EXPECT_LE(v, n) << what;
        EXPECT_NE(v, self) << what << " lists itself";
        EXPECT_TRUE(seen.insert(v).second) << what << " lists " << v << " twice";
    }
}

// Takes six doubles, x and y of three corners. Taking the absolute value makes the winding of a
// triangle irrelevant: (0,0), (2,0), (0,1) gives |2 * 1 - 0 * 0| / 2 = 1 in either order.
double triangleArea(const double* t) {
    return std::fabs((t[2] - t[0]) * (t[5] - t[1]) - (t[4] - t[0]) * (t[3] - t[1])) / 2;
}

// The point count comes back through a parameter because ASSERT needs a function returning void.
// Callers set it to 0 themselves, since an empty outline returns before the reset here.
void expectArea(const Area& a, const std::string& what, size_t& points) {
    ASSERT_FALSE(a.outline.empty()) << what;
    double net = 0;
    points = 0;
    for (const auto& r : a.outline) {
        EXPECT_GE(r.size(), 3u) << what;
        // Areas are signed: a counter-clockwise ring adds and a clockwise one, such as a hole,
        // subtracts. An outer ring of 5 with a hole of 1 nets 4, which is what the triangles must
        // add up to.
        net += ringArea(r);
        points += r.size();
    }
    EXPECT_GT(net, 0) << what << ": outer rings run counter-clockwise";
    // Must come before the sum below, which reads six doubles from each start index.
    ASSERT_EQ(a.triangles.size() % 6, 0u) << what;
    ASSERT_FALSE(a.triangles.empty()) << what;
    double tri = 0;
    for (size_t i = 0; i < a.triangles.size(); i += 6) tri += triangleArea(&a.triangles[i]);
    // The slack is half a percent plus a tiny constant for very small areas: a net area of 0.01
    // allows a difference of about 0.00005.
    EXPECT_NEAR(tri, net, 1e-7 + net * 0.005) << what << ": the triangles cover the outline";
}

}  // namespace

double sharedLength(const std::vector<Ring>& a, const std::vector<Ring>& b) {
    std::set<Edge> edges;
    // The modulo closes the ring by joining the last point to the first. Points are compared
    // exactly, with no tolerance, so a border split by an extra point on one side only does not
    // match there.
    for (const auto& r : a)
        for (size_t i = 0; i < r.size(); ++i) edges.insert({r[i], r[(i + 1) % r.size()]});
    double len = 0;
    for (const auto& r : b) {
        for (size_t i = 0; i < r.size(); ++i) {
            const Point& p = r[i];
            const Point& q = r[(i + 1) % r.size()];
            // Two counter-clockwise neighbours walk their common border in opposite directions, so
            // the reversed edge is the usual match; the same direction is accepted too.
            if (edges.count({q, p}) || edges.count({p, q})) len += std::hypot(q[0] - p[0], q[1] - p[1]);
        }
    }
    return len;
}

// Compares corner points only, not the edges between them, so the result can be larger than the
// true gap but never smaller. If either outline has no points, the result stays 1e9.
double minDistance(const std::vector<Ring>& a, const std::vector<Ring>& b) {
    double best = 1e9;
    for (const auto& ra : a)
        for (const auto& p : ra)
            for (const auto& rb : b)
                for (const auto& q : rb) best = std::min(best, std::hypot(p[0] - q[0], p[1] - q[1]));
    return best;
}

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

void expectWithinBounds(const MapFile& m) {
    auto within = [&](const Point& p) {
        // Bounds are left, bottom, right, top. The 1e-9 margin keeps rounding from failing a point
        // that lies on the edge.
        return p[0] >= m.bounds[0] - 1e-9 && p[0] <= m.bounds[2] + 1e-9 && p[1] >= m.bounds[1] - 1e-9 && p[1] <= m.bounds[3] + 1e-9;
    };
    for (const auto& r : m.regions)
        for (const auto& ring : r.outline)
            for (const auto& p : ring) ASSERT_TRUE(within(p));
}

void expectOutlinesTrianglesAndAnchors(const MapFile& m, size_t maxRegionPoints) {
    for (size_t i = 0; i < m.regions.size(); ++i) {
        const auto& r = m.regions[i];
        const std::string what = "region " + std::to_string(i);
        size_t points = 0;
        expectArea(r, what, points);
        EXPECT_LE(points, maxRegionPoints) << what << " is drawn every frame";
        EXPECT_TRUE(inside(r.city, r.outline)) << what << " city";
        EXPECT_TRUE(inside(r.army, r.outline)) << what << " army marker";
        EXPECT_TRUE(inside(r.title, r.outline)) << what << " building title";
    }
    for (size_t s = 0; s < m.seas.size(); ++s) {
        size_t points = 0;
        expectArea(m.seas[s], "sea " + std::to_string(s), points);
        EXPECT_TRUE(inside(m.seas[s].ship, m.seas[s].outline)) << "sea " << s << " ship";
    }
}

void expectNoTwoRegionsOverlap(const MapFile& m) {
    std::vector<Box> boxes;
    for (const auto& r : m.regions) boxes.push_back(boxOf(r.outline));
    int overlaps = 0;
    for (size_t i = 0; i < m.regions.size(); ++i) {
        const auto& t = m.regions[i].triangles;
        for (size_t k = 0; k < t.size(); k += 6) {
            if (triangleArea(&t[k]) < 1e-8) continue;  // slivers along a border say nothing
            // The centroid lies strictly within its triangle, so regions that only share a border
            // are not reported, as a test of the corners might do. It is one sample per triangle,
            // so an overlap that covers no centroid goes unnoticed.
            const Point c{(t[k] + t[k + 2] + t[k + 4]) / 3, (t[k + 1] + t[k + 3] + t[k + 5]) / 3};
            for (size_t j = 0; j < m.regions.size(); ++j) {
                // The cheap box test spares most of the costly ring walks.
                if (j == i || !boxes[j].has(c)) continue;
                if (inside(c, m.regions[j].outline)) {
                    ++overlaps;
                    ADD_FAILURE() << "region " << i << " overlaps region " << j << " at " << c[0] << "," << c[1];
                }
            }
            // Stops once more than ten overlaps are found, so a badly broken map does not flood
            // the report.
            if (overlaps > 10) return;
        }
    }
}

void expectLandNeighboursFollowBorders(const MapFile& m, double maxStrait, double maxFar) {
    const int R = static_cast<int>(m.regions.size());
    for (int i = 0; i < R; ++i) {
        const auto& r = m.regions[static_cast<size_t>(i)];
        const std::string what = "region " + std::to_string(i);
        expectNumberList(r.neighbors, R, i + 1, what + " neighbours");
        expectNumberList(r.farNeighbors, R, i + 1, what + " far neighbours");
        // Seas are numbered separately from regions, so no entry can mean the region itself; 0 is
        // passed because it is never a valid number.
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
            // A pair is either near or far, never both.
            EXPECT_FALSE(contains(r.neighbors, n)) << what << " lists " << n - 1 << " twice over";
            EXPECT_LT(minDistance(r.outline, o.outline), maxFar) << what << " far " << n - 1;
        }
    }
    // Every clear border makes neighbours.
    std::vector<Box> boxes;
    for (const auto& r : m.regions) boxes.push_back(boxOf(r.outline));
    for (int i = 0; i < R; ++i)
        for (int j = i + 1; j < R; ++j) {
            // A shared edge lies in both boxes, so skipping pairs whose boxes are apart loses no
            // border.
            if (!boxes[static_cast<size_t>(i)].meets(boxes[static_cast<size_t>(j)])) continue;
            // Contacts of up to 0.005 may be listed or left out: regions meeting along 0.004 pass
            // either way, while 0.006 must be listed.
            if (sharedLength(m.regions[static_cast<size_t>(i)].outline, m.regions[static_cast<size_t>(j)].outline) > 0.005) {
                EXPECT_TRUE(contains(m.regions[static_cast<size_t>(i)].neighbors, j + 1)) << i << " and " << j << " share a border";
            }
        }
}

void expectCoastalRegionsHaveSeas(const MapFile& m, bool openOcean) {
    const int R = static_cast<int>(m.regions.size()), S = static_cast<int>(m.seas.size());
    for (int s = 0; s < S; ++s) {
        const auto& sea = m.seas[static_cast<size_t>(s)];
        expectNumberList(sea.neighbors, R, 0, "sea " + std::to_string(s) + " regions");
        expectNumberList(sea.seaNeighbors, S, s + 1, "sea " + std::to_string(s) + " seas");
        if (!openOcean) {
            EXPECT_FALSE(sea.neighbors.empty()) << "sea " << s << " has no coast";
        }
        for (int t : sea.seaNeighbors) {
            EXPECT_TRUE(contains(m.seas[static_cast<size_t>(t - 1)].seaNeighbors, s + 1)) << "seas " << s << ", " << t - 1;
            // Unlike land neighbours, seas get no allowance for a gap; they must have an edge in
            // common.
            EXPECT_GT(sharedLength(sea.outline, m.seas[static_cast<size_t>(t - 1)].outline), 0) << "seas " << s << ", " << t - 1;
        }
    }
    for (int i = 0; i < R; ++i) {
        const auto& r = m.regions[static_cast<size_t>(i)];
        for (int s = 0; s < S; ++s) {
            const bool listed = contains(r.seaNeighbors, s + 1);
            // Compared for every pair, so a link missing on either side is found, whichever list
            // lacks it.
            EXPECT_EQ(listed, contains(m.seas[static_cast<size_t>(s)].neighbors, i + 1)) << "region " << i << ", sea " << s;
            const double coast = sharedLength(r.outline, m.seas[static_cast<size_t>(s)].outline);
            if (listed) {
                EXPECT_GT(coast, 0) << "region " << i << " lists sea " << s << " without a coast on it";
            }
            // Between 0 and 0.005 the author of the data may choose: a coast of 0.003 passes
            // listed or unlisted, provided both lists agree.
            if (coast > 0.005) {
                EXPECT_TRUE(listed) << "region " << i << " has a coast on sea " << s;
            }
        }
    }
}

// Breadth-first walk over one numbering: regions are 0 to R - 1 and seas follow from R. With 162
// regions, sea number 1 becomes node 162 + 1 - 1 = 162. Far neighbours are not followed, so a
// region linked only by them counts as unreachable.
void expectAllReachable(const MapFile& m) {
    const int R = static_cast<int>(m.regions.size()), S = static_cast<int>(m.seas.size());
    std::vector<bool> seen(static_cast<size_t>(R + S));
    std::queue<int> q;
    q.push(0);
    seen[0] = true;
    while (!q.empty()) {
        const int v = q.front();
        q.pop();
        // The cast gives both branches a common type, as Region and Sea are related only through
        // Area.
        const Area& a = v < R ? static_cast<const Area&>(m.regions[static_cast<size_t>(v)]) : m.seas[static_cast<size_t>(v - R)];
        std::vector<int> next;
        for (int n : a.neighbors) next.push_back(n - 1);
        for (int s : a.seaNeighbors) next.push_back(R + s - 1);
        for (int n : next)
            if (!seen[static_cast<size_t>(n)]) { seen[static_cast<size_t>(n)] = true; q.push(n); }
    }
    for (int v = 0; v < R + S; ++v) EXPECT_TRUE(seen[static_cast<size_t>(v)]) << (v < R ? "region " : "sea ") << (v < R ? v : v - R);
}

void expectNativeOwnersInRoster(const MapFile& m, int countries) {
    for (size_t i = 0; i < m.regions.size(); ++i) {
        const auto& n = m.regions[i].nativeOwners;
        EXPECT_FALSE(n.empty()) << "region " << i;
        // Fresh for each region, so a country may be native to many regions but only once in each.
        // These are country ids counted from 0, unlike neighbour numbers.
        std::set<int> seen;
        for (int c : n) {
            EXPECT_GE(c, 0); EXPECT_LT(c, countries);
            EXPECT_TRUE(seen.insert(c).second) << "region " << i;
        }
    }
}

// Both ends are included: range(3, 4) gives 3 and 4, and a greater than b gives an empty list.
std::vector<int> range(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// The result refers into the given vector, which must outlive it. If a slot occurs twice, the
// first wins.
const Scenario& slotOf(const std::vector<Scenario>& scenarios, int slot) {
    for (const auto& sc : scenarios)
        if (sc.slot == slot) return sc;
    throw std::runtime_error("no slot " + std::to_string(slot));
}

void expectTableRow(const std::vector<Scenario>& scenarios, const TableRow& row, int regions, int countries) {
    SCOPED_TRACE(std::string("slot ") + std::to_string(row.slot) + " \"" + row.name + "\"");
    const auto& sc = slotOf(scenarios, row.slot);
    // Fatal, because the owner lookups further down index by region.
    ASSERT_EQ(static_cast<int>(sc.owners.size()), regions);
    std::map<int, int> count;
    for (int o : sc.owners) {
        ASSERT_GE(o, 0);
        ASSERT_LT(o, countries);
        ++count[o];
    }
    // Must be read before the lookups below, since count[c] adds an entry of 0 for a country that
    // holds nothing.
    EXPECT_EQ(static_cast<int>(count.size()), row.holders) << "countries holding regions";

    // Army list: distinct region ids in order.
    std::set<int> armies(sc.armies.begin(), sc.armies.end());
    EXPECT_EQ(armies.size(), sc.armies.size()) << "an army region twice";
    EXPECT_TRUE(std::is_sorted(sc.armies.begin(), sc.armies.end()));
    for (int a : sc.armies) { EXPECT_GE(a, 0); EXPECT_LT(a, regions); }
    EXPECT_EQ(static_cast<int>(sc.armies.size()), row.armies) << "regions with a start army";

    // The owners with the most regions: the listed counts, and nobody else as many as the last.
    std::set<int> listed;
    for (auto [c, n] : row.most) {
        EXPECT_EQ(count[c], n) << "regions of country " << c;
        listed.insert(c);
    }
    // Relies on the row running from most to fewest and not being empty. With counts 34, 14, 12,
    // 12, 12 the floor is 12, so an unlisted country with 12 regions fails and every tie has to be
    // listed.
    const int floor = row.most.back().second;
    for (auto [c, n] : count) {
        if (!listed.count(c)) {
            EXPECT_LT(n, floor) << "country " << c << " would tie the table's last place";
        }
    }

    std::vector<int> first6(sc.owners.begin(), sc.owners.begin() + 6);
    EXPECT_EQ(first6, row.owners0to5) << "owners of regions 0 to 5";
    EXPECT_EQ(sc.owners[static_cast<size_t>(regions - 1)], row.ownerOfLast) << "owner of region " << regions - 1;
    // Guards the slice of five and the last element read next.
    ASSERT_GE(sc.armies.size(), 5u);
    EXPECT_EQ(std::vector<int>(sc.armies.begin(), sc.armies.begin() + 5), row.firstArmies) << "first army regions";
    EXPECT_EQ(sc.armies.back(), row.lastArmy) << "last army region";

    for (const auto& team : row.teams)
        for (int c : team) EXPECT_GT(count[c], 0) << "team member " << c << " holds no region";
}

}  // namespace mapcheck
