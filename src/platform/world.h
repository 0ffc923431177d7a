// The map's world: sprites of the world, the orthographic camera and the tap receivers of map shapes.
//
// World units: x right, y up. A sprite of the world draws its sprite at its object's world position with
// its world scale: a bitmap at its size in world units (pixels / pixels_per_unit) around its pivot, a
// mesh in its local units. Draw order: draw_order ascending, ties in hierarchy order (later on top).
#pragma once

#include <vector>

#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/vec.h"

namespace tabula {

class WorldSprite : public ComponentOf<WorldSprite> {
public:
    Sprite sprite;
    Color color = Color::white();  // multiplies the picture (a mesh is drawn in this colour)
    int draw_order = 0;
    bool flip_x = false;
    bool flip_y = false;
};

// An orthographic camera looking down at the map from its object's position.
//   view height = 2 * view_size world units, view width = height * aspect,
//   aspect = pixel width / pixel height of the view (the scene's window).
// Screen points are pixels with the origin at the bottom-left of the view and y up; viewport points
// are 0..1 across the view, (0, 0) bottom-left. z of a world point is carried through unchanged as an
// offset: screen z is the distance in front of the camera (world z = camera z + screen z).
class Camera : public ComponentOf<Camera> {
public:
    float view_size = 5;
    Color background = Color::black();

    int pixel_width() const;
    int pixel_height() const;
    float aspect() const;
    Vec3 position() const;  // the object's world position

    Vec3 screen_to_world_point(Vec3 screen) const;
    Vec3 world_to_screen_point(Vec3 world) const;
    Vec3 world_to_viewport_point(Vec3 world) const;
    Vec3 viewport_to_world_point(Vec3 viewport) const;
    // The world rectangle the view shows.
    Rect world_view() const;

protected:
    void attached() override { register_component(this); }
    void detached() override;
};

// What a receiver is told of a press or a release of the primary pointer.
struct TapEvent {
    Vec2 screen;     // pointer, pixels, y up
    Vec3 world;      // the same point through the main camera
    bool over = true;  // release: the pointer is still over this receiver
};

// A shape on the map that takes taps: region areas (triangles or outline rings), army and ship markers
// and seas (circles, rectangles), all in local units of its object (scaled and moved by the object's
// world transform). A press of the primary pointer that is not over a UI hit target goes to the
// topmost receiver under it (highest draw_order; ties to the one attached last); the release of
// that press goes to the same receiver, with `over` telling whether the pointer is still over it.
class TapReceiver : public ComponentOf<TapReceiver> {
public:
    enum class Shape { None, Triangles, Rings, Circle, Rect };

    int draw_order = 0;
    Listeners<const TapEvent&> on_press;
    Listeners<const TapEvent&> on_release;

    // Every three points one triangle.
    void set_triangles(std::vector<Vec2> points);
    // Closed outlines; a point is inside when an odd number of rings surround it (holes work).
    void set_rings(std::vector<std::vector<Vec2>> rings);
    void set_circle(Vec2 center, float radius);
    void set_rect(Rect r);

    Shape shape() const { return shape_; }
    // Bounds of the shape in local units.
    Rect local_bounds() const { return bounds_; }
    bool contains_local(Vec2 p) const;
    // Through the object's world position and scale (a zero scale contains nothing).
    bool contains_world(Vec2 p) const;

protected:
    void attached() override { register_component(this); }
    void detached() override { unregister_component(this); }

private:
    Shape shape_ = Shape::None;
    std::vector<Vec2> points_;                 // triangles
    std::vector<std::vector<Vec2>> rings_;     // rings
    Vec2 center_;
    float radius_ = 0;
    Rect bounds_;
};

// The receiver that a press at a world point goes to, or null (active and enabled receivers only).
TapReceiver* hit_test_world(Scene& scene, Vec2 world_point);

// One sprite as it is drawn.
struct SpriteNode {
    const WorldSprite* renderer = nullptr;
    Vec3 position;  // world
    Vec3 scale;     // world
};
// Every enabled sprite of the world with a sprite on an object active in the tree, in draw order. The
// trees under a root with a Canvas are the interface's and are not searched.
void collect_sprites(Scene& scene, std::vector<SpriteNode>& out);

}  // namespace tabula
