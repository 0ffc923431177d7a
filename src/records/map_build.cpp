#include "records/map_build.h"

#include <string>

#include "platform/ui.h"
#include "platform/world.h"
#include "records/gameplay_scene.h"
#include "records/not_used_script.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"
#include "ui/map_hud/tap_on_scr.h"

using tabula::Node;
using tabula::WorldSprite;
using tabula::Vec2;
using tabula::Vec3;

namespace {

std::string numbered(const char* what, std::size_t id) { return std::string(what) + " (" + std::to_string(id + 1) + ")"; }

Node* at(tabula::Scene& scene, const std::string& name, Node* parent, Vec2 position) {
    Node* o = scene.create(name, parent);
    o->local_position = Vec3{position.x, position.y, 0};
    return o;
}

WorldSprite* renderer(tabula::Scene& scene, const char* name, Node* parent, tabula::Sprite sprite,
                         int order, float size) {
    Node* o = scene.create(name, parent);
    o->local_scale = Vec3{size, size, 1};
    auto* r = o->add<WorldSprite>();
    r->sprite = sprite;
    r->draw_order = order;
    return r;
}

WorldSprite* layer(tabula::Scene& scene, const char* name, Node* root, tabula::Sprite sprite,
                      tabula::Color color, int order) {
    auto* r = scene.create(name, root)->add<WorldSprite>();
    r->sprite = sprite;
    r->color = color;
    r->draw_order = order;
    return r;
}

// The four icons of an army or ship marker: flag, general, the general's colour, move available.
struct MarkerIcons {
    WorldSprite* flag;
    WorldSprite* general;
    WorldSprite* general_color;
    WorldSprite* move_available;
};

// Makes the marker m of a region's army or a sea's ship and wires it into the region or sea object
// (RegScr and SeaScr name their marker members alike).
template <class Scr>
void marker(GameplaySceneBuild& b, Node* m, Scr& scr) {
    auto* tap = m->add<tabula::TapReceiver>();
    tap->set_circle({0, 0}, kMarkerTapRadius);
    tap->draw_order = map_order::kMarkers;
    m->add<TapOnScr>()->MainScr = &b.hub;
    m->set_active(false);  // shown while a unit stands there
    MarkerIcons icons{renderer(b.scene, "Flag", m, {}, map_order::kMarkers, kMarkerIconSize),
                      renderer(b.scene, "General", m, b.disc, map_order::kMarkers + 1, kMarkerIconSize),
                      renderer(b.scene, "General colour", m, b.disc, map_order::kMarkers + 2, kMarkerIconSize),
                      renderer(b.scene, "Move available", m, b.disc, map_order::kMarkers + 3, kMarkerIconSize * 0.4f)};
    icons.flag->node()->local_position = Vec3{-kMarkerIconSize * 0.6f, kMarkerIconSize * 0.3f, 0};
    icons.move_available->node()->local_position = Vec3{kMarkerIconSize * 0.6f, kMarkerIconSize * 0.6f, 0};
    scr.Army_Army_GOB = m;
    scr.Army_Flag = icons.flag;
    scr.Army_General_Ico = icons.general;
    scr.Army_General_Ico_Color = icons.general_color;
    scr.Army_MoveAvailable_Ico = icons.move_available;
}

}  // namespace

tabula::Mesh border_mesh(const MapData& map, float width) {
    tabula::Mesh mesh;
    const float half = width * 0.5f;
    for (const MapRegionData& r : map.regions)
        for (const MapRing& ring : r.outline)
            for (std::size_t i = 0; i < ring.size(); ++i) {
                const Vec2 a = ring[i], c = ring[(i + 1) % ring.size()];
                const Vec2 d = c - a;
                const float len = d.length();
                if (len <= 0) continue;
                const Vec2 n = Vec2{-d.y, d.x} * (half / len);
                const Vec2 q[4] = {a + n, a - n, c - n, c + n};
                for (int k : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(q[k]);
            }
    return mesh;
}

namespace {

tabula::Mesh rect_mesh(tabula::Rect r) {
    const Vec2 p[4] = {r.min(), {r.right(), r.y}, r.max(), {r.x, r.top()}};
    return tabula::Mesh{{p[0], p[1], p[2], p[0], p[2], p[3]}};
}

// One small map of a panel: child 0 one image per region, child 1 one outline per region.
Node* small_map(GameplaySceneBuild& b, const std::string& name, Node* parent,
                      const std::vector<tabula::Sprite>& areas) {
    Node* m = ui_object(b, name, parent);
    m->set_active(false);  // the preparation shows those of the prepared map
    Node* images = ui_object(b, "Regions", m);
    Node* outlines = ui_object(b, "Outlines", m);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        ui_object(b, numbered("Region", i), images)->add<tabula::Image>()->sprite = areas[i];
        Node* l = ui_object(b, numbered("Region", i), outlines);
        auto* img = l->add<tabula::Image>();
        img->sprite = areas[i];
        img->color = tabula::Color{1, 1, 1, 0};
        l->add<tabula::Outline>()->enabled = false;
    }
    return m;
}

}  // namespace

void build_map_objects(GameplaySceneBuild& b, const MapData& map) {
    tabula::Scene& scene = b.scene;
    NotUsedScript& prep = b.prep;
    const int k = map.map;
    if (k < 0 || k > 2) return;  // the map loader gives 0, 1 or 2 only
    const std::size_t slot = static_cast<std::size_t>(k);
    const std::string id = std::to_string(k);

    Node* root = scene.create("Map " + id);
    prep.MAP_GOBs[slot] = root;

    // Layers, back to front.
    tabula::Mesh land;
    for (const MapRegionData& r : map.regions) land.triangles.insert(land.triangles.end(), r.triangles.begin(), r.triangles.end());
    const tabula::Sprite land_sprite = scene.sprites().add("Map " + id + " land", std::move(land));
    const tabula::Rect& bd = map.bounds;
    const tabula::Rect sea_rect{bd.x - bd.w, bd.y - bd.h, bd.w * 3, bd.h * 3};  // wide enough for any pan
    const tabula::Color sea_color = b.hub.Col_Sea_Array.empty() ? tabula::Color::black() : b.hub.Col_Sea_Array[0];
    prep.MAP_Sea[slot] = layer(scene, "Sea", root, scene.sprites().add("Map " + id + " sea", rect_mesh(sea_rect)),
                               sea_color, map_order::kSea);
    prep.MAP_Underland[slot] = layer(scene, "Underland", root, land_sprite, tabula::Color::rgb(kLandColor), map_order::kUnderland);
    // The scene's map's land is its one landscape option.
    if (k == b.values.map_id && !b.hub.PAU_P_Landscape_Sprites.empty() && b.hub.PAU_P_Landscape_Sprites[0])
        b.hub.PAU_P_Landscape_Sprites[0]->sprite = land_sprite;
    Node* regions = scene.create("Regions", root);
    prep.MAP_Overland[slot] = layer(scene, "Overland", root, land_sprite, tabula::Color{1, 1, 1, 0}, map_order::kOverland);
    prep.MAP_Grid[slot] = layer(scene, "Grid", root, scene.sprites().add("Map " + id + " grid", border_mesh(map, kGridLineWidth)),
                                tabula::Color::rgb(kGridColor), map_order::kGrid);
    Node* building_titles = scene.create("Building titles", root);
    Node* army_titles = scene.create("Army titles", root);
    Node* cities = scene.create("Cities", root);
    Node* seas = scene.create("Seas", root);
    Node* armies = scene.create("Armies", root);
    Node* ships = scene.create("Ships", root);
    prep.MAP_Regs[slot] = regions;
    prep.MAP_Citites[slot] = cities;
    prep.MAP_BuildingsTitles[slot] = building_titles;
    prep.MAP_ArmiesTitles[slot] = army_titles;
    prep.MAP_Armies[slot] = armies;
    prep.MAP_Ships[slot] = ships;
    prep.MAP_Seas[slot] = seas;

    // Regions.
    std::vector<tabula::Sprite> areas;
    areas.reserve(map.regions.size());
    NotUsedScript::Objects& region_list = prep.regions_of(k);
    for (std::size_t i = 0; i < map.regions.size(); ++i) {
        const MapRegionData& data = map.regions[i];
        const tabula::Sprite area = scene.sprites().add("Map " + id + " " + numbered("region", i), tabula::Mesh{data.triangles});
        areas.push_back(area);

        Node* o = scene.create(numbered("Region", i), regions);
        auto* fill = o->add<WorldSprite>();
        fill->sprite = area;
        fill->draw_order = map_order::kRegions;
        auto* tap = o->add<tabula::TapReceiver>();
        tap->set_triangles(data.triangles);
        tap->draw_order = map_order::kRegions;
        auto* reg = o->add<RegScr>();
        reg->MainScr = &b.hub;
        reg->Reg_ID = static_cast<int>(i);
        reg->Neighbors_Ints = data.neighbors;
        reg->Far_Neighbors_Ints = data.far_neighbors;
        reg->Sea_Neighbors_Ints = data.sea_neighbors;
        reg->Reg_Native_Owners = data.native_owners;
        region_list.push_back(o);

        // City: child 0 its mark, 1 the flag circle, 2 the flag icon, 3 the town.
        Node* city = at(scene, numbered("City", i), cities, data.city);
        scene.create("Mark", city);
        reg->Reg_City = city;
        reg->Reg_Flag_Circle = renderer(scene, "Flag circle", city, b.disc, map_order::kCircles, 1);
        reg->Reg_Flag_Circle->node()->local_scale =
            Vec3{b.hub.MAP_Size_Circle_Standard.x, b.hub.MAP_Size_Circle_Standard.y, 0};
        reg->Reg_Flag_Ico = renderer(scene, "Flag", city, {}, map_order::kFlags, 1);
        reg->Reg_Flag_Ico->node()->local_scale =
            Vec3{b.hub.MAP_Size_FlagIcon_Standard.x, b.hub.MAP_Size_FlagIcon_Standard.y, 0};
        reg->Reg_Town = renderer(scene, "Town", city, b.disc, map_order::kTowns, kTownSize);

        // Army marker.
        marker(b, at(scene, numbered("Army", i), armies, data.army), *reg);

        // Building title: child 0 holds the four building icons.
        Node* title = at(scene, numbered("Buildings title", i), building_titles, data.title);
        title->set_active(false);
        Node* title_icons = scene.create("Icons", title);
        WorldSprite* ico[4];
        for (int n = 0; n < 4; ++n) {
            ico[n] = renderer(scene, "Building", title_icons, b.disc, map_order::kTitles, kTitleIconSize);
            ico[n]->node()->local_position = Vec3{(static_cast<float>(n) - 1.5f) * kTitleIconSize * 1.2f, 0, 0};
        }
        reg->B_Title_GOB = title;
        reg->B_Title_Ico_1 = ico[0];
        reg->B_Title_Ico_2 = ico[1];
        reg->B_Title_Ico_3 = ico[2];
        reg->B_Title_Ico_4 = ico[3];

        // Army title above the army: child 1 holds the stack of troop icons.
        Node* army_title = at(scene, numbered("Army title", i), army_titles,
                                    data.army + Vec2{0, kMarkerIconSize});
        army_title->set_active(false);
        scene.create("Label", army_title);
        reg->A_Title_GOB = army_title;
        reg->A_Title_Stack_Transform = scene.create("Stack", scene.create("Troops", army_title));
    }

    // Seas: the sea's object with its SeaScr, its tap shape on child 0, and its ship marker.
    std::vector<SeaScr*>& sea_list = prep.seas_of(k);
    for (std::size_t s = 0; s < map.seas.size(); ++s) {
        const MapSeaData& data = map.seas[s];
        Node* o = scene.create(numbered("Sea", s), seas);
        auto* sea = o->add<SeaScr>();
        sea->MainScr = &b.hub;
        sea->Sea_ID = static_cast<int>(s);
        sea->Neighbors_Ints = data.neighbors;
        sea->Sea_Neighbors_Ints = data.sea_neighbors;
        Node* shape = scene.create("Tap", o);
        auto* tap = shape->add<tabula::TapReceiver>();
        tap->set_triangles(data.triangles);
        tap->draw_order = map_order::kSea;
        shape->add<TapOnScr>()->MainScr = &b.hub;

        marker(b, at(scene, numbered("Ship", s), ships, data.ship), *sea);
        sea_list.push_back(sea);
    }

    // The small maps: world map panel, diplomacy list, offer panel's region map, inbox dialog's map.
    NotUsedScript::Objects& small = prep.small_maps_of(k);
    const std::string name = "Map " + id + " small map";
    for (Node* panel : {b.hub.MAP_P_Main, b.hub.DIL_P_Main, b.hub.DIO_P_Main, b.hub.DVE_P_Main})
        small.push_back(small_map(b, name, panel, areas));
}
