// The checks every authored map and its built-in scenarios must pass, wherever on the globe the map
// lies: outlines, triangles and anchors, neighbours along borders and straits, coasts, reachability,
// native owners, and the rows of a scenario table. Each check reports its faults as test failures.
#pragma once

#include "maps/map_file.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace mapcheck {

// Length of the border two outlines share: the edges both have, in either direction.
double sharedLength(const std::vector<Ring>& a, const std::vector<Ring>& b);
// Shortest distance between the points of two outlines.
double minDistance(const std::vector<Ring>& a, const std::vector<Ring>& b);
bool contains(const std::vector<int>& v, int x);

// Every point of every region outline lies within the map's bounds.
void expectWithinBounds(const MapFile& m);
// Outlines are closed counter-clockwise rings covered by their triangles, a region has at most
// maxRegionPoints outline points (it is drawn every frame), and every anchor lies inside its area.
void expectOutlinesTrianglesAndAnchors(const MapFile& m, size_t maxRegionPoints);
// No region's triangle lies inside another region.
void expectNoTwoRegionsOverlap(const MapFile& m);
// Neighbour lists are well formed and mutual; a land neighbour shares a border or lies across a
// strait at most maxStrait away, a far neighbour at most maxFar away; every clear border makes
// neighbours.
void expectLandNeighboursFollowBorders(const MapFile& m, double maxStrait, double maxFar);
// A region lists a sea exactly when the sea lists it, and exactly when it has a coast on it; seas
// list each other mutually and share a border. Without openOcean every sea has a coast.
void expectCoastalRegionsHaveSeas(const MapFile& m, bool openOcean);
// From region 0 every region and every sea is reachable by land and sea.
void expectAllReachable(const MapFile& m);
// Every region has native owners, distinct countries of the roster.
void expectNativeOwnersInRoster(const MapFile& m, int countries);

// One row of the tables of a map's built-in scenarios.
struct TableRow {
    int slot;
    const char* name;
    int holders;
    int armies;
    std::vector<std::pair<int, int>> most;  // country id, regions; ties at the fourth place included
    std::vector<int> owners0to5;
    int ownerOfLast;  // owner of the last region
    std::vector<int> firstArmies;
    int lastArmy;
    std::vector<std::vector<int>> teams;  // member country ids of each team
};

std::vector<int> range(int a, int b);
std::vector<int> join(std::initializer_list<std::vector<int>> parts);
const Scenario& slotOf(const std::vector<Scenario>& scenarios, int slot);

// The scenario of the row's slot meets the row: owners of every region from the roster, the counts
// of holders and armies, the most regions, the telling owners and armies, and every team member
// holding a region.
void expectTableRow(const std::vector<Scenario>& scenarios, const TableRow& row, int regions, int countries);

}  // namespace mapcheck
