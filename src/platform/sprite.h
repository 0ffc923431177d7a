// Sprites and the scene's picture set.
//
// A Sprite is an id into the SpriteSet of its scene; two sprites are the same sprite exactly when their
// ids are equal (the game compares flag sprites by identity). A picture is either a bitmap (RGBA8 pixels
// with a size in world units given by pixels per unit, and a pivot) or a triangle mesh in local units
// (the coloured area of a map region). The SDL backend turns each picture into a texture once and
// redoes it when the picture's version changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/vec.h"

namespace tabula {

class Sprite {
public:
    constexpr Sprite() = default;  // none
    constexpr explicit Sprite(std::uint32_t id) : id_(id) {}
    constexpr std::uint32_t id() const { return id_; }
    constexpr bool none() const { return id_ == 0; }
    constexpr explicit operator bool() const { return id_ != 0; }
    friend constexpr bool operator==(Sprite a, Sprite b) = default;

private:
    std::uint32_t id_ = 0;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows from the top
    float pixels_per_unit = 100;     // world units = pixels / pixels_per_unit
    Vec2 pivot{0.5f, 0.5f};          // 0..1 of the picture, (0, 0) bottom-left

    // Size in world units.
    Vec2 world_size() const { return {width / pixels_per_unit, height / pixels_per_unit}; }
};

// Triangles in local units: every three points are one triangle.
struct Mesh {
    std::vector<Vec2> triangles;
};

struct Picture {
    enum class Kind { Bitmap, Mesh };
    std::string name;
    Kind kind = Kind::Bitmap;
    Bitmap bitmap;  // Kind::Bitmap
    Mesh mesh;      // Kind::Mesh
    // Starts at 1 and rises with every replacement of the picture's contents.
    std::uint32_t version = 1;
};

class SpriteSet {
public:
    // Adds a picture; names need not be unique (find returns the first one added).
    Sprite add(std::string name, Bitmap bitmap);
    Sprite add(std::string name, Mesh mesh);
    // Replaces the contents of an existing picture and raises its version. No effect on a sprite that is
    // none or not of this set.
    void replace(Sprite sprite, Bitmap bitmap);
    void replace(Sprite sprite, Mesh mesh);
    // The picture of a sprite, or null for none or an id not of this set. Pictures never move in memory.
    const Picture* get(Sprite sprite) const;
    // The first sprite added under this name, or none.
    Sprite find(std::string_view name) const;
    // Number of pictures; ids run from 1 to size().
    std::size_t size() const { return pictures_.size(); }

private:
    Sprite push(Picture picture);
    std::deque<Picture> pictures_;
    std::unordered_map<std::string, std::uint32_t> by_name_;
};

}  // namespace tabula
