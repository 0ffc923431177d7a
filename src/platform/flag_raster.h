// Flags as small drawing descriptions, and their rasteriser.
//
// A flag is a field colour and a list of layers painted over it in order (later layers on top). Every
// layer draws inside a box: the whole flag, or the box of the canton or emblem that holds it. Inside a
// box, x runs from 0 at the hoist (left) to 1 at the fly, y from 0 at the top to 1 at the bottom; radii
// and widths are fractions of the box height, so discs and stars stay round whatever the picture's
// aspect. An emblem box is square, so everything inside it keeps its proportions.
//
// The JSON form (data/countries.json, one per country) is:
//   { "field": "#RRGGBB", "layers": [ layer, ... ] }
// and a layer is one of:
//   stripes  { "colors": [c, ...], "dir": "h" | "v", "weights": [n, ...] }   bands over the whole box
//   rect     { "x0", "y0", "x1", "y1", "color" }
//   cross    { "width", "x" = 0.5, "y" = 0.5, "color" }                   upright cross, full length
//   saltire  { "width", "color" }                                        diagonals corner to corner
//   line     { "from": [x, y], "to": [x, y], "width", "color" }           thick segment, square ends
//   polygon  { "points": [[x, y], ...] | "rings": [[[x, y], ...], ...], "color" }   even-odd fill
//   disc     { "x", "y", "r", "color" }
//   ring     { "x", "y", "r", "width", "color" }                          outer radius r
//   star     { "x", "y", "r", "points" = 5, "inner", "angle" = 0, "color" }   a point up at angle 0
//   crescent { "x", "y", "r", "cut" = 0.8, "offset" = 0.25, "angle" = 0, "color" }   opens to the fly
//   canton   { "x0" = 0, "y0" = 0, "x1" = 0.5, "y1" = 0.5, "color"?, "layers": [...] }   a sub-box
//   emblem   { "x", "y", "size", "color"?, "layers": [...] }   square sub-box of side size, centred at x, y
// Every layer carries "type" with its name. Angles are degrees, clockwise. Unknown fields are errors.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tabula {

struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

// "#RRGGBB" (either case); throws FlagError on anything else.
Rgb8 parse_hex_color(const std::string& text);
std::string to_hex_color(Rgb8 c);

// A description that is not a valid flag; what() names the place, as in "layers[2].points[1]: ...".
class FlagError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FlagPoint {
    double x = 0, y = 0;
};

struct FlagLayer;

namespace flag {
struct Stripes {
    bool vertical = false;
    std::vector<Rgb8> colors;
    std::vector<double> weights;  // one per colour, all > 0
};
struct Rect {
    double x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    Rgb8 color;
};
struct Cross {
    double width = 0.2, x = 0.5, y = 0.5;
    Rgb8 color;
};
struct Saltire {
    double width = 0.2;
    Rgb8 color;
};
struct Line {
    FlagPoint from, to;
    double width = 0.1;
    Rgb8 color;
};
struct Polygon {
    std::vector<std::vector<FlagPoint>> rings;  // each of at least 3 points; even-odd fill
    Rgb8 color;
};
struct Disc {
    double x = 0.5, y = 0.5, r = 0.25;
    Rgb8 color;
};
struct Ring {
    double x = 0.5, y = 0.5, r = 0.25, width = 0.05;
    Rgb8 color;
};
struct Star {
    double x = 0.5, y = 0.5, r = 0.25;
    int points = 5;
    double inner = 0.381966;  // inner radius as a fraction of r
    double angle = 0;
    Rgb8 color;
};
struct Crescent {
    double x = 0.5, y = 0.5, r = 0.25;
    double cut = 0.8;      // radius of the cut-out disc, as a fraction of r
    double offset = 0.25;  // how far the cut-out disc's centre moves toward the opening, fraction of r
    double angle = 0;      // 0: opens toward the fly; 90: opens downward
    Rgb8 color;
};
struct Box {
    bool square = false;  // an emblem: x0/y0 hold the centre and x1 the side, in the parent box
    double x0 = 0, y0 = 0, x1 = 0.5, y1 = 0.5;
    bool filled = false;
    Rgb8 color;
    std::vector<FlagLayer> layers;
};
}  // namespace flag

struct FlagLayer {
    std::variant<flag::Stripes, flag::Rect, flag::Cross, flag::Saltire, flag::Line, flag::Polygon, flag::Disc,
                 flag::Ring, flag::Star, flag::Crescent, flag::Box>
        shape;
};

struct FlagModel {
    Rgb8 field;
    std::vector<FlagLayer> layers;
};

// Limits that keep a hostile description from costing unbounded time or stack.
inline constexpr int kFlagMaxDepth = 4;          // nested canton/emblem boxes
inline constexpr int kFlagMaxLayers = 512;       // layers in one flag, nested ones included
inline constexpr int kFlagMaxPoints = 4096;      // polygon points in one flag
inline constexpr int kFlagMaxPictureSide = 4096;  // pixels

// Reads and checks a description; throws FlagError naming the offending place.
FlagModel parse_flag(const nlohmann::json& description);

// An RGBA8 picture, rows top to bottom, 4 bytes per pixel.
struct FlagBitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    Rgb8 rgb_at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return Rgb8{rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    std::uint8_t alpha_at(int x, int y) const {
        return rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4 + 3];
    }
};

// Draws the flag into a width x height picture (1..kFlagMaxPictureSide each; throws FlagError otherwise).
// Pixels wholly inside one colour get exactly that colour; pixels that edges cross are supersampled and
// averaged in linear light. The picture is opaque.
FlagBitmap rasterise_flag(const FlagModel& flag, int width, int height);

}  // namespace tabula
