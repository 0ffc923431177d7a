/*
 * Converts points between world, viewport and screen, finds the tap receiver under a world point,
 * and lists the world's sprites in draw order. Hit tests bring the point into each receiver's
 * local space, so shapes stay in local units and are never transformed. Both the hit test and the
 * sprite list combine positions and scales down the parent chain, without rotation, and leave out
 * whatever lies below an inactive object. Receivers and sprites are ranked by draw_order, higher
 * ones on top.
 */
#include "platform/world.h"

#include "platform/ui.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tabula {

// --- Camera

int Camera::pixel_width() const { return scene() ? scene()->screen().width : 0; }
int Camera::pixel_height() const { return scene() ? scene()->screen().height : 0; }

// A window without height, or a camera without a scene, counts as square, which avoids a division
// by zero.
float Camera::aspect() const {
    const int h = pixel_height();
    return h > 0 ? static_cast<float>(pixel_width()) / static_cast<float>(h) : 1.f;
}

Vec3 Camera::position() const { return node() ? node()->world_position() : Vec3{}; }

// view_size is half the visible height. With view_size 5 in a 1920 x 1080 window the view is 10
// units high and about 17.8 wide, so a point 5 above the camera gets y = 1. The z result is the
// distance from the camera, not a fraction.
Vec3 Camera::world_to_viewport_point(Vec3 w) const {
    const Vec3 c = position();
    const float height = 2 * view_size, width = height * aspect();
    return {(w.x - c.x) / width + 0.5f, (w.y - c.y) / height + 0.5f, w.z - c.z};
}

Vec3 Camera::viewport_to_world_point(Vec3 v) const {
    const Vec3 c = position();
    const float height = 2 * view_size, width = height * aspect();
    return {c.x + (v.x - 0.5f) * width, c.y + (v.y - 0.5f) * height, c.z + v.z};
}

Vec3 Camera::world_to_screen_point(Vec3 w) const {
    const Vec3 v = world_to_viewport_point(w);
    return {v.x * static_cast<float>(pixel_width()), v.y * static_cast<float>(pixel_height()), v.z};
}

// A window side of zero size maps to the middle of the view, so the result is the camera's own
// coordinate on that axis.
Vec3 Camera::screen_to_world_point(Vec3 s) const {
    const float w = static_cast<float>(pixel_width()), h = static_cast<float>(pixel_height());
    return viewport_to_world_point({w > 0 ? s.x / w : 0.5f, h > 0 ? s.y / h : 0.5f, s.z});
}

Rect Camera::world_view() const {
    const Vec3 c = position();
    const float hh = view_size, hw = view_size * aspect();
    return {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
}

void Camera::detached() { unregister_component(this); }

// --- TapReceiver

namespace {
Rect bounds_of(const std::vector<Vec2>& pts) {
    if (pts.empty()) return {};
    Vec2 lo = pts[0], hi = pts[0];
    for (Vec2 p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::from_min_max(lo, hi);
}

// Positive when p lies left of the line from a to b, negative when right of it, zero on it.
float cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Inside or on the edge, whatever the winding.
bool in_triangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    // Inside, the three signs agree, all positive or all negative depending on the winding. A zero
    // counts as neither, which is what lets edge points in.
    const bool has_neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool has_pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(has_neg && has_pos);
}

// Even-odd crossing test of one closed ring.
bool crosses_odd(const std::vector<Vec2>& ring, Vec2 p) {
    bool inside = false;
    const std::size_t n = ring.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = ring[i], b = ring[j];
        // The two strict comparisons skip horizontal edges, so the division never meets b.y ==
        // a.y, and a corner shared by two edges is not counted twice when the ring passes through
        // its height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Contains test on an inclusive box (shapes count their edges as inside).
bool in_box(Rect r, Vec2 p) { return p.x >= r.x && p.x <= r.right() && p.y >= r.y && p.y <= r.top(); }

// World position and scale of an object, or false when it is not active in the tree.
bool world_transform(const Node* obj, Vec3& pos, Vec3& scale) {
    if (obj->destroyed()) return false;
    pos = obj->local_position;
    scale = obj->local_scale;
    if (!obj->active()) return false;
    for (const Node* a = obj->parent(); a; a = a->parent()) {
        if (!a->active()) return false;
        pos = a->local_position + a->local_scale * pos;
        scale = scale * a->local_scale;
    }
    return true;
}

bool to_local(Vec2 world, Vec3 pos, Vec3 scale, Vec2& local) {
    // An object squashed to zero on an axis has no area to hit, and dividing by its scale would
    // fail.
    if (scale.x == 0 || scale.y == 0) return false;
    local = {(world.x - pos.x) / scale.x, (world.y - pos.y) / scale.y};
    return true;
}
}  // namespace

void TapReceiver::set_triangles(std::vector<Vec2> points) {
    // Drops an unfinished last triangle: 7 points become 6.
    points.resize(points.size() / 3 * 3);
    shape_ = Shape::Triangles;
    points_ = std::move(points);
    rings_.clear();
    bounds_ = bounds_of(points_);
}

void TapReceiver::set_rings(std::vector<std::vector<Vec2>> rings) {
    shape_ = Shape::Rings;
    // Fewer than three points enclose nothing. Dropping them here also means crosses_odd gets no
    // empty ring, for which n - 1 would wrap around.
    std::erase_if(rings, [](const std::vector<Vec2>& r) { return r.size() < 3; });
    rings_ = std::move(rings);
    points_.clear();
    std::vector<Vec2> all;
    for (const auto& r : rings_) all.insert(all.end(), r.begin(), r.end());
    bounds_ = bounds_of(all);
}

void TapReceiver::set_circle(Vec2 center, float radius) {
    shape_ = Shape::Circle;
    center_ = center;
    radius_ = std::fabs(radius);
    points_.clear();
    rings_.clear();
    // Uses radius_, not the argument, so a negative radius still gives a box with positive sides.
    bounds_ = {center.x - radius_, center.y - radius_, 2 * radius_, 2 * radius_};
}

void TapReceiver::set_rect(Rect r) {
    shape_ = Shape::Rect;
    points_.clear();
    rings_.clear();
    bounds_ = r;
}

bool TapReceiver::contains_local(Vec2 p) const {
    // The box is a cheap first rejection for every shape, and for a rectangle it is the whole
    // test. Each setter must therefore keep bounds_ in step with its shape.
    if (shape_ == Shape::None || !in_box(bounds_, p)) return false;
    switch (shape_) {
        case Shape::Triangles:
            for (std::size_t i = 0; i + 2 < points_.size(); i += 3)
                if (in_triangle(points_[i], points_[i + 1], points_[i + 2], p)) return true;
            return false;
        case Shape::Rings: {
            bool inside = false;
            for (const auto& r : rings_)
                if (crosses_odd(r, p)) inside = !inside;
            return inside;
        }
        case Shape::Circle: {
            const Vec2 d = p - center_;
            return d.x * d.x + d.y * d.y <= radius_ * radius_;
        }
        case Shape::Rect: return true;
        case Shape::None: break;
    }
    return false;
}

// Tests the geometry only: unlike hit_test_world, it does not ask whether the receiver is enabled
// or its object active.
bool TapReceiver::contains_world(Vec2 p) const {
    const Node* o = node();
    if (!o) return false;
    const Vec3 pos = o->world_position(), scale = o->world_scale();
    Vec2 local;
    return to_local(p, pos, scale, local) && contains_local(local);
}

TapReceiver* hit_test_world(Scene& scene, Vec2 world_point) {
    TapReceiver* best = nullptr;
    int best_order = std::numeric_limits<int>::min();
    for (TapReceiver* r : scene.registry<TapReceiver>()) {
        if (!r->enabled || r->shape() == TapReceiver::Shape::None) continue;
        // Skips the costlier transform for receivers that cannot win. Equal orders must pass on,
        // or the later one could not replace the earlier: with orders 5, 3, 5 all hit, the second
        // is skipped and the third wins.
        if (best && r->draw_order < best_order) continue;
        Vec3 pos, scale;
        if (!world_transform(r->node(), pos, scale)) continue;
        Vec2 local;
        if (!to_local(world_point, pos, scale, local) || !r->contains_local(local)) continue;
        best = r;  // ties: the one attached last
        best_order = r->draw_order;
    }
    return best;
}

// --- drawing list

namespace {
// Expects o to be active, which both callers check. Parents are listed before their children, and
// a disabled sprite does not hide those below it.
void collect_sprites_from(const Node* o, Vec3 parent_pos, Vec3 parent_scale, std::vector<SpriteNode>& out) {
    const Vec3 pos = parent_pos + parent_scale * o->local_position;
    const Vec3 scale = parent_scale * o->local_scale;
    for (const auto& c : o->components())
        if (auto* r = dynamic_cast<const WorldSprite*>(c.get()); r && r->enabled && !r->sprite.none())
            out.push_back({r, pos, scale});
    for (const Node* ch : o->children())
        if (ch->active()) collect_sprites_from(ch, pos, scale, out);
}
}  // namespace

void collect_sprites(Scene& scene, std::vector<SpriteNode>& out) {
    out.clear();
    // An interface tree holds no sprites of the world (and thousands of widgets): passed over.
    for (const Node* root : scene.roots())
        if (root->active() && !root->get<Canvas>()) collect_sprites_from(root, {}, {1, 1, 1}, out);
    // The sort must be stable: sprites of equal draw_order keep the hierarchy order in which they
    // were collected, so the later one is drawn on top.
    std::stable_sort(out.begin(), out.end(), [](const SpriteNode& a, const SpriteNode& b) {
        return a.renderer->draw_order < b.renderer->draw_order;
    });
}

}  // namespace tabula
