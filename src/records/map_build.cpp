#include "records/map_build.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <set>
#include <string>

#include "platform/ui.h"
#include "platform/ui_build.h"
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

// A tap target on a marker or a sea: its TapOnScr takes the press and the release of the receiver
// (a release only over the receiver that took the press).
void tap_target(GameplaySceneBuild& b, Node* o, tabula::TapReceiver& tap) {
    auto* target = o->add<TapOnScr>();
    target->MainScr = &b.hub;
    tap.on_press.add([target](const tabula::TapEvent& e) { target->Tap_Press(e.screen); });
    tap.on_release.add([target](const tabula::TapEvent& e) {
        if (e.over) target->Tap_Release(e.screen);
    });
}

// Makes the marker m of a region's army or a sea's ship and wires it into the region or sea object
// (RegScr and SeaScr name their marker members alike).
template <class Scr>
void marker(GameplaySceneBuild& b, Node* m, Scr& scr) {
    auto* tap = m->add<tabula::TapReceiver>();
    tap->set_circle({0, 0}, kMarkerTapRadius);
    tap->draw_order = map_order::kMarkers;
    tap_target(b, m, *tap);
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

// The title above the marker of an army or a ship at `anchor`: child 1 holds the stack of its troops,
// a bar that the title's owner scales to a tenth of its length per squad.
template <class Scr>
void army_title(tabula::Scene& scene, const std::string& name, Node* titles, Vec2 anchor, tabula::Sprite bar_sprite, Scr& scr) {
    Node* title = at(scene, name, titles, anchor + Vec2{0, kMarkerIconSize});
    title->set_active(false);
    scene.create("Label", title);
    scr.A_Title_GOB = title;
    Node* troops = scene.create("Troops", title);
    troops->local_position = Vec3{-kArmyBarLength * 0.5f, 0, 0};
    Node* stack = scene.create("Stack", troops);
    auto* bar = stack->add<WorldSprite>();
    bar->sprite = bar_sprite;
    bar->draw_order = map_order::kTitles;
    scr.A_Title_Stack_Transform = stack;
}

// Half the grid's line across at q, where the ring turns from p -> q to q -> r: along the bisector of
// the two segments' normals, long enough that both edges of the line keep its width (at most twice
// the half width at a sharp turn).
Vec2 joint_offset(Vec2 p, Vec2 q, Vec2 r, float half) {
    auto normal = [](Vec2 from, Vec2 to) {
        const Vec2 d = to - from;
        const float len = d.length();
        return len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{};
    };
    const Vec2 n1 = normal(p, q), n2 = normal(q, r);
    const Vec2 sum = n1 + n2;
    const float len = sum.length();
    if (len < 1e-3f) return (n2 == Vec2{} ? n1 : n2) * half;
    const Vec2 m = sum / len;
    const float along = m.x * n2.x + m.y * n2.y;  // cos of half the turn
    return m * (half / std::max(along, 0.5f));
}

// The points of a polyline that stay within `tolerance` of it (Douglas-Peucker; the ends always stay).
std::vector<Vec2> simplified(const std::vector<Vec2>& line, float tolerance) {
    const std::size_t n = line.size();
    if (n < 3) return line;
    std::vector<bool> keep(n, false);
    keep[0] = keep[n - 1] = true;
    std::vector<std::pair<std::size_t, std::size_t>> todo{{0, n - 1}};
    while (!todo.empty()) {
        const auto [first, last] = todo.back();
        todo.pop_back();
        const Vec2 a = line[first], d = line[last] - a;
        const float len = d.length();
        float worst = -1;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const Vec2 v = line[i] - a;
            const float off = len > 0 ? std::fabs(d.x * v.y - d.y * v.x) / len : v.length();
            if (off > worst) {
                worst = off;
                at = i;
            }
        }
        if (worst > tolerance) {
            keep[at] = true;
            todo.push_back({first, at});
            todo.push_back({at, last});
        }
    }
    std::vector<Vec2> out;
    for (std::size_t i = 0; i < n; ++i)
        if (keep[i]) out.push_back(line[i]);
    return out;
}

// A mesh of thin quads along the borders of the regions: the grid layer. A border that two regions
// share is laid once (their rings run it both ways), each stretch of border with fewer points (they
// stay within a quarter of the line's width of the border, which the line covers), and the quads of a
// stretch meet edge to edge at its points, so that no two overlap: the software path fills a mesh by
// the outline of its triangles, in which a part covered twice would be left out.
}  // namespace

RegionShape region_shape(const MapRegionData& region) {
    RegionShape out;
    const std::vector<Vec2>& tris = region.triangles;
    if (!tris.empty()) {
        Vec2 lo = tris[0], hi = lo;
        for (Vec2 v : tris) {
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
        }
        out.rect = tabula::Rect::from_min_max(lo, hi);
    }
    // A region without width or height would divide by zero: it keeps unit sides.
    const float w = out.rect.w > 0 ? out.rect.w : 1, h = out.rect.h > 0 ? out.rect.h : 1;
    std::vector<Vec2> unit;
    unit.reserve(tris.size());
    for (Vec2 v : tris) unit.push_back({(v.x - out.rect.x) / w, (v.y - out.rect.y) / h});
    out.shape = std::make_shared<const tabula::Shape>(std::move(unit));
    return out;
}

tabula::Mesh border_mesh(const MapData& map, float width) {
    tabula::Mesh mesh;
    const float half = width * 0.5f;
    auto key = [](Vec2 a, Vec2 c) {
        const bool swap = c.x < a.x || (c.x == a.x && c.y < a.y);
        const Vec2 lo = swap ? c : a, hi = swap ? a : c;
        return std::array<float, 4>{lo.x, lo.y, hi.x, hi.y};
    };
    std::set<std::array<float, 4>> laid;
    // The quads along a stretch; `before` and `after` are the ring's points beyond its ends (the ends
    // themselves when it closes on itself).
    auto lay = [&](const std::vector<Vec2>& line, Vec2 before, Vec2 after) {
        const std::vector<Vec2> p = simplified(line, width * 0.25f);
        for (std::size_t k = 0; k + 1 < p.size(); ++k) {
            const Vec2 a = p[k], c = p[k + 1];
            const Vec2 na = joint_offset(k == 0 ? before : p[k - 1], a, c, half);
            const Vec2 nc = joint_offset(a, c, k + 2 < p.size() ? p[k + 2] : after, half);
            const Vec2 q[4] = {a + na, a - na, c - nc, c + nc};
            for (int i : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(q[i]);
        }
    };
    for (const MapRegionData& r : map.regions)
        for (const MapRing& ring : r.outline) {
            const std::size_t n = ring.size();
            if (n < 2) continue;
            // Which of the ring's segments are this ring's to lay (not laid by a neighbour before).
            std::vector<bool> mine(n);
            for (std::size_t i = 0; i < n; ++i) {
                const Vec2 a = ring[i], c = ring[(i + 1) % n];
                mine[i] = !(a == c) && laid.insert(key(a, c)).second;
            }
            const auto first_gap = std::find(mine.begin(), mine.end(), false);
            if (first_gap == mine.end()) {
                // The whole ring: one stretch that closes on itself.
                std::vector<Vec2> line(ring.begin(), ring.end());
                line.push_back(ring[0]);
                const std::vector<Vec2> p = simplified(line, width * 0.25f);
                lay(line, p.size() >= 2 ? p[p.size() - 2] : ring[0], p.size() >= 2 ? p[1] : ring[0]);
                continue;
            }
            // Stretches of consecutive segments of this ring, starting after a segment that is not.
            const std::size_t start = static_cast<std::size_t>(first_gap - mine.begin()) + 1;
            std::vector<Vec2> line;
            for (std::size_t step = 0; step <= n; ++step) {
                const std::size_t i = (start + step) % n;
                const bool go_on = step < n && mine[i];
                if (go_on) {
                    if (line.empty()) line.push_back(ring[i]);
                    line.push_back(ring[(i + 1) % n]);
                } else if (!line.empty()) {
                    // The stretch ran from the point before segment i back to line[0].
                    const std::size_t end_point = i;  // ring index of the stretch's last point
                    const std::size_t first_point = (end_point + n - (line.size() - 1)) % n;
                    lay(line, ring[(first_point + n - 1) % n], ring[(end_point + 1) % n]);
                    line.clear();
                }
            }
        }
    return mesh;
}

tabula::Mesh region_band_mesh(const MapRegionData& region, float width) {
    tabula::Mesh mesh;
    const std::vector<Vec2>& tris = region.triangles;
    auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    auto inside = [&](Vec2 p) {
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
            const float d1 = cross(tris[t], tris[t + 1], p), d2 = cross(tris[t + 1], tris[t + 2], p), d3 = cross(tris[t + 2], tris[t], p);
            if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
        }
        return false;
    };
    for (const MapRing& raw : region.outline) {
        std::vector<Vec2> ring = raw;
        ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
        if (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
        const std::size_t n = ring.size();
        if (n < 3) continue;
        // The side of the ring the region lies on: probed a little to the left of its longest segment.
        std::size_t longest = 0;
        float longest_len = -1;
        for (std::size_t i = 0; i < n; ++i) {
            const float len = (ring[(i + 1) % n] - ring[i]).length();
            if (len > longest_len) longest_len = len, longest = i;
        }
        if (longest_len <= 0) continue;
        const Vec2 a = ring[longest], c = ring[(longest + 1) % n];
        const Vec2 left{-(c.y - a.y) / longest_len, (c.x - a.x) / longest_len};
        const float probe = std::min(width * 0.5f, longest_len * 0.25f);
        const float side = inside((a + c) * 0.5f + left * probe) ? 1.0f : -1.0f;
        std::vector<Vec2> inner(n);
        for (std::size_t i = 0; i < n; ++i) inner[i] = ring[i] + joint_offset(ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n], width) * side;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            const Vec2 q[4] = {ring[i], ring[j], inner[j], inner[i]};
            for (int v : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(q[v]);
        }
    }
    return mesh;
}

namespace {

tabula::Mesh rect_mesh(tabula::Rect r) {
    const Vec2 p[4] = {r.min(), {r.right(), r.y}, r.max(), {r.x, r.top()}};
    return tabula::Mesh{{p[0], p[1], p[2], p[0], p[2], p[3]}};
}

// One small map of a panel: the map's bounds fitted into the parent's fixed size (1000 x 700 for a
// parent that fills its own parent), child 0 one image per region, child 1 one outline per region, each
// shaped and placed as the region's area; a tap on a region switches its outline on and runs on_tap.
Node* small_map(GameplaySceneBuild& b, const std::string& name, Node* parent, const MapData& map, const std::function<void()>& on_tap) {
    tabula::Vec2 fit{1000, 700};
    if (const tabula::Layout* p = parent ? parent->get<tabula::Layout>() : nullptr; p && p->anchor_min == p->anchor_max && p->size.x > 0 && p->size.y > 0)
        fit = p->size;
    const tabula::Rect& bd = map.bounds;
    const float k = bd.w > 0 && bd.h > 0 ? std::min(fit.x / bd.w, fit.y / bd.h) : 1;
    Node* m = ui_box(b, name, parent, {bd.w * k, bd.h * k});
    m->set_active(false);  // the preparation shows those of the prepared map
    Node* images = ui_object(b, "Regions", m);
    Node* outlines = ui_object(b, "Outlines", m);
    for (std::size_t i = 0; i < map.regions.size(); ++i) {
        const RegionShape area = region_shape(map.regions[i]);
        auto place = [&](Node* parent_of) {
            Node* o = ui_box(b, numbered("Region", i), parent_of, {area.rect.w * k, area.rect.h * k}, {0, 0},
                             {(area.rect.x - bd.x) * k, (area.rect.y - bd.y) * k});
            if (tabula::Layout* l = o->get<tabula::Layout>()) l->pivot = {0, 0};
            auto* img = o->add<tabula::Image>();
            img->shape = area.shape;
            return img;
        };
        place(images)->hit_target = false;
        tabula::Image* tap = place(outlines);
        tap->color = tabula::Color{1, 1, 1, 0};
        auto* outline = tap->node()->add<tabula::Outline>();
        outline->enabled = false;
        if (on_tap) tabula::on_slot_tap(*tap->node()->add<tabula::Button>(), *outline, on_tap);
        else tap->hit_target = false;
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
    // An army title's bar, drawn from its left end: the title's owner scales it to a tenth of its
    // length per squad.
    const tabula::Sprite army_bar =
        scene.sprites().add("Map " + id + " army bar", rect_mesh(tabula::Rect{0, -kArmyBarHeight * 0.5f, kArmyBarLength, kArmyBarHeight}));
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

    // Regions. The scene's own map also holds each region's outlined area, which the display settings'
    // region style swaps with the filled one.
    NotUsedScript::Objects& region_list = prep.regions_of(k);
    Node* outlined = nullptr;
    if (k == b.values.map_id) {
        outlined = scene.create("Outlined regions", root);
        outlined->set_active(false);
        b.hub.PAU_P_RegionsType_Types.assign(map.regions.size(), nullptr);
    }
    for (std::size_t i = 0; i < map.regions.size(); ++i) {
        const MapRegionData& data = map.regions[i];
        const tabula::Sprite area = scene.sprites().add("Map " + id + " " + numbered("region", i), tabula::Mesh{data.triangles});

        Node* o = scene.create(numbered("Region", i), regions);
        auto* fill = o->add<WorldSprite>();
        fill->sprite = area;
        fill->draw_order = map_order::kRegions;
        if (outlined) {
            auto* holder = scene.create(numbered("Region", i), outlined)->add<tabula::Image>();
            holder->sprite = scene.sprites().add("Map " + id + " " + numbered("outlined region", i), region_band_mesh(data, kRegionBandWidth));
            b.hub.PAU_P_RegionsType_Types[i] = holder;
        }
        auto* tap = o->add<tabula::TapReceiver>();
        tap->set_triangles(data.triangles);
        tap->draw_order = map_order::kRegions;
        auto* reg = o->add<RegScr>();
        reg->MainScr = &b.hub;
        tap->on_press.add([reg](const tabula::TapEvent& e) { reg->Reg_Press(e.screen); });
        tap->on_release.add([reg](const tabula::TapEvent& e) {
            if (e.over) reg->Reg_Release(e.screen);  // only over the region that took the press
        });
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

        // Army title above the army.
        army_title(scene, numbered("Army title", i), army_titles, data.army, army_bar, *reg);

        // Move mode's mark over the region, above its city.
        reg->Reg_Moving_Point = renderer(scene, "Moving point", city, {}, map_order::kMovingPoints, kMovingPointSize);
        reg->Reg_Moving_Point->node()->local_position = Vec3{0, kMovingPointSize * 0.9f, 0};
        reg->Reg_Moving_Point->node()->set_active(false);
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
        tap_target(b, shape, *tap);

        marker(b, at(scene, numbered("Ship", s), ships, data.ship), *sea);
        army_title(scene, numbered("Ship title", s), army_titles, data.ship, army_bar, *sea);
        // Move mode's mark: its parent at the ship's place at a tenth of the scale, so that the
        // mark's local positions lift it onto an empty sea's place or above a ship standing there.
        Node* points = at(scene, "Moving points", o, data.ship);
        points->local_scale = Vec3{0.1f, 0.1f, 1};
        sea->Sea_Moving_Point = renderer(scene, "Moving point", points, {}, map_order::kMovingPoints, kMovingPointSize * 10);
        sea->Sea_Moving_Point->node()->set_active(false);
        sea_list.push_back(sea);
    }

    // The small maps: world map panel, diplomacy list, offer panel's region map (in its sub-panel, which
    // shows only while regions are picked), inbox dialog's map.
    NotUsedScript::Objects& small = prep.small_maps_of(k);
    const std::string name = "Map " + id + " small map";
    GamePlayScr& h = b.hub;
    small.push_back(small_map(b, name, h.MAP_P_Map_Transform ? h.MAP_P_Map_Transform : h.MAP_P_Main, map,
                              [&h] { h.MAP_P_Map_TabOn_Region(); }));
    small.push_back(small_map(b, name, h.DIL_P_Map_Transform ? h.DIL_P_Map_Transform : h.DIL_P_Main, map,
                              [&h] { h.DIL_P_Map_TabOn_Region(); }));
    small.push_back(small_map(b, name, h.DIO_P_MAP_Transform ? h.DIO_P_MAP_Transform : h.DIO_P_Main, map,
                              [&h] { h.DIO_P_MAP_P_TabOn_Region(); }));
    small.push_back(small_map(b, name, h.DVE_P_MAP_Transform ? h.DVE_P_MAP_Transform : h.DVE_P_Main, map, nullptr));
}
