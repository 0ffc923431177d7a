// The objects of one map in a gameplay scene, made from its map data: the map root with its layers
// (sea, land below and above the regions, grid), one object per region (its area, tap shape and
// RegScr with the adjacency lists and native owners) with its city, army marker and titles at the
// map's anchors, one object per sea (SeaScr, its tap shape on child 0) with its ship marker, and the
// four small maps of the panels. It fills the preparation's lists of that map.
#pragma once

#include <memory>

#include "platform/sprite.h"
#include "platform/ui.h"
#include "records/map_data.h"

struct GameplaySceneBuild;

// Thin quads of `width` (map units) along the outline rings of every region, in map units: the borders
// between the regions (the grid layer here, the menu's regions map).
tabula::Mesh border_mesh(const MapData& map, float width);

// A band of `width` (map units) along the inside of a region's outline rings: the region's area in
// the outlined style, where the land shows within each region and the owner's colour only along its
// borders. The inside of a ring is found against the region's triangles, whichever way it turns, so
// holes get their band on the region's side too. A region narrower than the band is covered whole.
tabula::Mesh region_band_mesh(const MapRegionData& region, float width);

// A region's area as a picture places it: the bounds of its triangles (map units) and the triangles in
// the units of that rectangle (a side of length 0 counts as 1 there).
struct RegionShape {
    tabula::Rect rect;
    std::shared_ptr<const tabula::Shape> shape;
};
RegionShape region_shape(const MapRegionData& region);

// One map per map id 0, 1 or 2 in a scene; another id makes nothing.
void build_map_objects(GameplaySceneBuild& b, const MapData& map);
