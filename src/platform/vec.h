// Plain value types of the scene graph: vectors, colours and screen rectangles.
//
// Coordinates: world units for the map (x right, y up), and screen pixels for the UI and the input
// with the origin at the bottom-left corner of the window and y growing upward. The SDL backend flips
// its window y (which grows downward) when it fills the input and when it draws.
#pragma once

#include <cmath>

namespace tabula {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator*(float k, Vec2 a) { return {a.x * k, a.y * k}; }
    // Component-wise product (scales, anchors).
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2& operator+=(Vec2 b) { x += b.x; y += b.y; return *this; }
    constexpr Vec2& operator-=(Vec2 b) { x -= b.x; y -= b.y; return *this; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vec3(Vec2 v) : x(v.x), y(v.y) {}
    constexpr Vec2 xy() const { return {x, y}; }

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Vec3 operator*(float k, Vec3 a) { return {a.x * k, a.y * k, a.z * k}; }
    // Component-wise product (scales).
    friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    constexpr Vec3& operator+=(Vec3 b) { x += b.x; y += b.y; z += b.z; return *this; }
    constexpr Vec3& operator-=(Vec3 b) { x -= b.x; y -= b.y; z -= b.z; return *this; }
    friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

// A colour of four floats from 0 to 1. The default is all zeros (transparent black), as a colour field
// that the scene never set.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // From 0xRRGGBB and an alpha of 1, or 0xRRGGBBAA with the alpha given.
    static constexpr Color rgb(unsigned hex) {
        return {((hex >> 16) & 0xFF) / 255.f, ((hex >> 8) & 0xFF) / 255.f, (hex & 0xFF) / 255.f, 1};
    }
    static constexpr Color rgba(unsigned hex) {
        return {((hex >> 24) & 0xFF) / 255.f, ((hex >> 16) & 0xFF) / 255.f, ((hex >> 8) & 0xFF) / 255.f,
                (hex & 0xFF) / 255.f};
    }
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
};

// The game's colour equality: the squared differences of the four components sum below 1e-5 squared
// in single precision, 9.9999994e-11 (one step below the float nearest 1e-10). Use it wherever the
// game compares colours (for example to tell which corner button marks the open tab).
inline constexpr float kColorEqualBelow = 9.9999994e-11f;
constexpr bool same_color(Color p, Color q) {
    const float dr = p.r - q.r, dg = p.g - q.g, db = p.b - q.b, da = p.a - q.a;
    return dr * dr + dg * dg + db * db + da * da < kColorEqualBelow;
}
constexpr bool operator==(Color p, Color q) { return same_color(p, q); }

// An axis-aligned rectangle: x, y is the bottom-left corner (y up), w, h the size.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    constexpr float right() const { return x + w; }
    constexpr float top() const { return y + h; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + w, y + h}; }
    constexpr Vec2 size() const { return {w, h}; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    // Edges: the left and bottom edges are inside, the right and top ones outside, so that two
    // rectangles side by side never both contain a point.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    static constexpr Rect from_min_max(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    // The overlap of two rectangles (empty when they do not overlap).
    constexpr Rect intersect(Rect o) const {
        const float lx = x > o.x ? x : o.x, ly = y > o.y ? y : o.y;
        const float hx = right() < o.right() ? right() : o.right();
        const float hy = top() < o.top() ? top() : o.top();
        return {lx, ly, hx > lx ? hx - lx : 0, hy > ly ? hy - ly : 0};
    }
    friend constexpr bool operator==(Rect a, Rect b) = default;
};

}  // namespace tabula
