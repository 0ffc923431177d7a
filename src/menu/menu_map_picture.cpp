/*
 * Turns a map's region data into drawable shapes and lays those shapes out as a picture in the
 * scene. The shapes of a game map are kept once built and shared by later callers, while a picture
 * is made anew on each call for the parent and size asked for. One scale serves the whole picture,
 * so region offsets, region sizes and MapPicture::at agree.
 */
#include "menu/menu_map_picture.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <string>

#include "platform/ui_build.h"
#include "records/map_build.h"
#include "records/map_data.h"
#include "records/scene_values.h"

using tabula::Rect;
using tabula::Vec2;

MenuMapShapes make_map_shapes(const MapData& map) {
    MenuMapShapes out;
    out.map = map.map;
    out.bounds = map.bounds;
    out.regions.reserve(map.regions.size());
    for (const MapRegionData& region : map.regions) {
        MenuMapShapes::Region r;
        RegionShape area = region_shape(region);
        r.rect = area.rect;
        r.shape = std::move(area.shape);
        r.city = region.city;
        r.army = region.army;
        out.regions.push_back(std::move(r));
    }
    out.borders = border_mesh(map, kMenuMapBorderWidth);
    return out;
}

std::shared_ptr<const MenuMapShapes> game_map_shapes(int map) {
    static std::mutex m;
    static std::array<std::shared_ptr<const MenuMapShapes>, 3> maps;
    if (map < 0 || map > 2) return nullptr;
    std::lock_guard<std::mutex> lock(m);
    std::shared_ptr<const MenuMapShapes>& slot = maps[static_cast<std::size_t>(map)];
    // The slot is filled after the load has succeeded, so a load that throws leaves it empty and
    // the next call tries again.
    if (!slot) {
        MapExpectations expect;
        expect.map = map;
        expect.regions = kMapRegionCounts[static_cast<std::size_t>(map)];
        expect.countries = kRosterCountries;
        slot = std::make_shared<const MenuMapShapes>(make_map_shapes(load_map_data(map_data_path(map), expect)));
    }
    return slot;
}

MapPicture build_map_picture(tabula::Scene& scene, tabula::Node* parent, const MenuMapShapes& shapes, Vec2 size) {
    const Rect& b = shapes.bounds;
    // The smaller ratio fits the whole map undistorted: bounds of 2 by 1 in a size of 900 by 660
    // give min(450, 660) = 450, a picture of 900 by 450. Bounds without area would divide by zero,
    // so they take scale 1.
    const float k = b.w > 0 && b.h > 0 ? std::min(size.x / b.w, size.y / b.h) : 1;
    MapPicture pic;
    pic.bounds = b;
    pic.scale = k;
    pic.root = tabula::ui_box(scene, "Map " + std::to_string(shapes.map), parent, {b.w * k, b.h * k});
    pic.regions.reserve(shapes.regions.size());
    for (std::size_t i = 0; i < shapes.regions.size(); ++i) {
        const MenuMapShapes::Region& r = shapes.regions[i];
        // Placed from the picture's bottom-left corner, as the map's y axis points up.
        tabula::Node* o = scene.create("Region " + std::to_string(i), pic.root);
        tabula::Layout* rt = o->add<tabula::Layout>();
        rt->set_anchor({0, 0}, {0, 0});
        rt->offset = pic.at(r.rect.min());
        rt->size = {r.rect.w * k, r.rect.h * k};
        auto* image = o->add<tabula::Image>();
        image->shape = r.shape;
        pic.regions.push_back(image);
    }
    return pic;
}
