// The pictures of the maps in the new-game panel: one image per region, shaped as the region's area in
// the map data and coloured by the panel (its owner's colour), so that a region is drawn and tapped as
// its outline. The Map tab shows one picture per map; the Regions tab makes its own from the same
// shapes, with the borders between the regions and each region's flag and army marker at the map's
// anchors (MapPicture::at).
//
//     const MenuMapShapes& shapes = *game_map_shapes(0);         // data/maps/map0.json, once per process
//     MapPicture pic = build_map_picture(scene, parent, shapes, {900, 660});
//     pic.regions[7]->color = owner_colour;                      // region 7 in its owner's colour
#pragma once

#include <memory>
#include <vector>

#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/ui.h"
#include "platform/vec.h"

struct MapData;

// The region shapes of one map.
struct MenuMapShapes {
    struct Region {
        tabula::Rect rect;                           // the bounds of its area, in map units
        std::shared_ptr<const tabula::Shape> shape;  // its area in the units of that rectangle
        tabula::Vec2 city;                           // where its flag stands, in map units
        tabula::Vec2 army;                           // where its army stands, in map units
    };
    int map = 0;
    tabula::Rect bounds;  // the map's bounds, in map units
    std::vector<Region> regions;
    tabula::Mesh borders;  // thin quads along every region's outline, in map units
};

// The width of the borders between the regions, in map units.
inline constexpr float kMenuMapBorderWidth = 0.005f;

// The shapes of a map's regions from its data (region i is entry i).
MenuMapShapes make_map_shapes(const MapData& map);
// The shapes of the game's map 0, 1 or 2 (data/maps/map<id>.json, checked with the map's region count),
// read once per process. Throws MapDataError when the file cannot be used.
std::shared_ptr<const MenuMapShapes> game_map_shapes(int map);

struct MapPicture {
    tabula::Node* root = nullptr;         // the picture: the map's bounds fitted into the size asked for
    std::vector<tabula::Image*> regions;  // by region id, white until the caller colours them
    tabula::Rect bounds;                  // the map's bounds, in map units
    float scale = 1;                      // picture units per map unit

    // A point of the map (map units) in the picture's units, from its bottom-left corner.
    tabula::Vec2 at(tabula::Vec2 p) const { return {(p.x - bounds.x) * scale, (p.y - bounds.y) * scale}; }
};

// A map picture centred in `parent`: the map's bounds scaled to fit `size` (canvas units) whole, each
// region an image of its shape at its place, later regions over earlier ones.
MapPicture build_map_picture(tabula::Scene& scene, tabula::Node* parent, const MenuMapShapes& shapes, tabula::Vec2 size);
