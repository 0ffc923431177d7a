/*
 * Turns a JSON description of a flag into a checked model and paints that model as an RGBA bitmap.
 * parse_flag descends the layer tree recursively, carrying the path of the current value for error
 * messages and one shared set of counters for the limits; bad input ends in a FlagError.
 * rasterise_flag then sends the model through Compiled, which maps nested boxes to pixels and
 * lists primitives in painting order, bottom first. Rasteriser reads that finished list row by row
 * from the top primitive down, so the list's order decides what is visible and must not change
 * while it runs.
 */
#include "platform/flag_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include <nlohmann/json.hpp>

#include "platform/hex.h"

namespace tabula {

using nlohmann::json;

// ---------------------------------------------------------------------------------------------------
// Colours


Rgb8 parse_hex_color(const std::string& text) {
    std::uint32_t v = 0;
    // The length test comes first, so text[0] and substr(1) are only reached with seven characters
    // present; an empty string fails here.
    if (text.size() != 7 || text[0] != '#' || !parse_hex(std::string_view(text).substr(1), v))
        throw FlagError("\"" + text + "\" is not a colour of the form #RRGGBB");
    // The narrowing casts keep the low byte. For "#1A2B3C", v >> 16 is 0x1A, v >> 8 is 0x1A2B and
    // is cut to 0x2B, and v itself is cut to 0x3C.
    return Rgb8{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

std::string to_hex_color(Rgb8 c) {
    // One '#', six digits and the terminating zero fill the buffer exactly; a component is at most
    // 255, so %02X gives two digits each.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

// ---------------------------------------------------------------------------------------------------
// Parsing

namespace {

// Running totals for one whole flag. They are passed by reference through the recursion, so layers
// and points inside nested boxes count against the same limits as those at the top.
struct ParseState {
    int layers = 0;
    int points = 0;
};

// Being noreturn, it lets the checks below go on without an else branch or a dummy return value.
// An empty path, used for the root object, leaves out the prefix.
[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw FlagError(path.empty() ? what : path + ": " + what);
}

std::string join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

// A strict view of one JSON object. Unknown keys are refused on construction, so a misspelt
// optional field is reported instead of silently giving its default. It keeps a reference to the
// object, which must outlive it.
class Fields {
public:
    Fields(const json& obj, std::string path, std::initializer_list<const char*> allowed)
        : obj_(obj), path_(std::move(path)) {
        // The path argument has already been moved into path_, so messages from here on must use
        // the member.
        if (!obj.is_object()) fail(path_, "expected an object");
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool known = false;
            for (const char* a : allowed) known = known || it.key() == a;
            if (!known) fail(path_, "unknown field \"" + it.key() + "\"");
        }
    }

    bool has(const char* key) const { return obj_.contains(key); }
    const json& at(const char* key) const {
        if (!obj_.contains(key)) fail(path_, std::string("missing field \"") + key + "\"");
        return obj_.at(key);
    }
    std::string path(const char* key) const { return join(path_, key); }

    double number(const char* key, double lo, double hi) const { return check_number(at(key), path(key), lo, hi); }
    // The fallback is returned unchecked and only when the key is absent. A key that is present
    // with the wrong type, such as null, or out of range still fails.
    double number_or(const char* key, double fallback, double lo, double hi) const {
        return has(key) ? number(key, lo, hi) : fallback;
    }
    Rgb8 color(const char* key) const { return check_color(at(key), path(key)); }

    // Static so that array elements, which have no key of their own, can be checked too. Both
    // bounds are inclusive.
    static double check_number(const json& v, const std::string& where, double lo, double hi) {
        if (!v.is_number()) fail(where, "expected a number");
        const double d = v.get<double>();
        // NaN compares false with both bounds and would slip through without the isfinite test.
        if (!std::isfinite(d) || d < lo || d > hi) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "%g is outside %g..%g", d, lo, hi);
            fail(where, buf);
        }
        return d;
    }
    static Rgb8 check_color(const json& v, const std::string& where) {
        if (!v.is_string()) fail(where, "expected a colour string \"#RRGGBB\"");
        // parse_hex_color doesn't know where the text came from; its error is caught and thrown
        // again with the path in front.
        try {
            return parse_hex_color(v.get<std::string>());
        } catch (const FlagError& e) {
            fail(where, e.what());
        }
    }

private:
    const json& obj_;
    std::string path_;
};

// Coordinates may reach a little past the box so that shapes can bleed off its edges.
constexpr double kCoordLo = -2, kCoordHi = 3;
// Lengths are fractions of the height of the enclosing box (see Frame::len), so 4 means four box
// heights.
constexpr double kLenMax = 4;
// Smallest accepted width, radius or emblem size. It keeps them above zero, and also serves as the
// least distance between the ends of a line.
constexpr double kTiny = 1e-6;

FlagPoint parse_point(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 2) fail(where, "expected [x, y]");
    return FlagPoint{Fields::check_number(v[0], where + "[0]", kCoordLo, kCoordHi),
                     Fields::check_number(v[1], where + "[1]", kCoordLo, kCoordHi)};
}

// The ring is closed implicitly: add_poly joins the last point to the first, so the first point
// needn't be repeated in the input.
std::vector<FlagPoint> parse_ring(const json& v, const std::string& where, ParseState& st) {
    if (!v.is_array() || v.size() < 3) fail(where, "expected a list of at least 3 points");
    std::vector<FlagPoint> ring;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Counting before parsing stops at the first point over the limit; a flag with exactly
        // kFlagMaxPoints points is accepted.
        if (++st.points > kFlagMaxPoints) fail(where, "too many polygon points in one flag");
        ring.push_back(parse_point(v[i], where + "[" + std::to_string(i) + "]"));
    }
    return ring;
}

// Declared ahead because the two functions call each other: a box layer holds a list of layers.
std::vector<FlagLayer> parse_layers(const json& v, const std::string& where, int depth, ParseState& st);

// Reads "type" straight from the JSON, because the list of allowed fields that Fields needs
// depends on it. Each branch then refuses fields that belong to other layer types.
FlagLayer parse_layer(const json& v, const std::string& where, int depth, ParseState& st) {
    if (!v.is_object()) fail(where, "expected an object");
    if (!v.contains("type") || !v.at("type").is_string()) fail(where, "missing field \"type\"");
    const std::string type = v.at("type").get<std::string>();
    FlagLayer layer;
    if (type == "stripes") {
        Fields f(v, where, {"type", "colors", "dir", "weights"});
        flag::Stripes s;
        const json& colors = f.at("colors");
        if (!colors.is_array() || colors.empty() || colors.size() > 64)
            fail(f.path("colors"), "expected a list of 1 to 64 colours");
        for (std::size_t i = 0; i < colors.size(); ++i)
            s.colors.push_back(Fields::check_color(colors[i], f.path("colors") + "[" + std::to_string(i) + "]"));
        if (f.has("dir")) {
            const json& d = f.at("dir");
            if (!d.is_string() || (d != "h" && d != "v")) fail(f.path("dir"), "expected \"h\" or \"v\"");
            s.vertical = d == "v";
        }
        if (f.has("weights")) {
            const json& w = f.at("weights");
            if (!w.is_array() || w.size() != colors.size())
                fail(f.path("weights"), "expected one weight per colour");
            // Weights are relative, not fractions of the box. The positive minimum keeps their sum
            // above zero, which the stripe layout divides by.
            for (std::size_t i = 0; i < w.size(); ++i)
                s.weights.push_back(Fields::check_number(w[i], f.path("weights") + "[" + std::to_string(i) + "]", 0.001, 1000));
        } else {
            s.weights.assign(colors.size(), 1.0);
        }
        layer.shape = std::move(s);
    } else if (type == "rect") {
        Fields f(v, where, {"type", "x0", "y0", "x1", "y1", "color"});
        flag::Rect r{f.number("x0", kCoordLo, kCoordHi), f.number("y0", kCoordLo, kCoordHi),
                     f.number("x1", kCoordLo, kCoordHi), f.number("y1", kCoordLo, kCoordHi), f.color("color")};
        if (r.x1 <= r.x0 || r.y1 <= r.y0) fail(where, "x1 and y1 must be greater than x0 and y0");
        layer.shape = r;
    } else if (type == "cross") {
        Fields f(v, where, {"type", "width", "x", "y", "color"});
        layer.shape = flag::Cross{f.number("width", kTiny, kLenMax), f.number_or("x", 0.5, kCoordLo, kCoordHi),
                                  f.number_or("y", 0.5, kCoordLo, kCoordHi), f.color("color")};
    } else if (type == "saltire") {
        Fields f(v, where, {"type", "width", "color"});
        layer.shape = flag::Saltire{f.number("width", kTiny, kLenMax), f.color("color")};
    } else if (type == "line") {
        Fields f(v, where, {"type", "from", "to", "width", "color"});
        flag::Line l{parse_point(f.at("from"), f.path("from")), parse_point(f.at("to"), f.path("to")),
                     f.number("width", kTiny, kLenMax), f.color("color")};
        if (std::hypot(l.to.x - l.from.x, l.to.y - l.from.y) < kTiny) fail(where, "\"from\" and \"to\" are the same point");
        layer.shape = l;
    } else if (type == "polygon") {
        Fields f(v, where, {"type", "points", "rings", "color"});
        flag::Polygon p;
        // Equal answers mean both fields or neither, and both cases are errors.
        if (f.has("points") == f.has("rings")) fail(where, "expected either \"points\" or \"rings\"");
        if (f.has("points")) {
            // "points" is the short form for a single ring; "rings" allows several, which are
            // filled together by the even-odd rule.
            p.rings.push_back(parse_ring(f.at("points"), f.path("points"), st));
        } else {
            const json& rings = f.at("rings");
            if (!rings.is_array() || rings.empty()) fail(f.path("rings"), "expected a list of rings");
            for (std::size_t i = 0; i < rings.size(); ++i)
                p.rings.push_back(parse_ring(rings[i], f.path("rings") + "[" + std::to_string(i) + "]", st));
        }
        p.color = f.color("color");
        layer.shape = std::move(p);
    } else if (type == "disc") {
        Fields f(v, where, {"type", "x", "y", "r", "color"});
        layer.shape = flag::Disc{f.number("x", kCoordLo, kCoordHi), f.number("y", kCoordLo, kCoordHi),
                                 f.number("r", kTiny, kLenMax), f.color("color")};
    } else if (type == "ring") {
        Fields f(v, where, {"type", "x", "y", "r", "width", "color"});
        flag::Ring r{f.number("x", kCoordLo, kCoordHi), f.number("y", kCoordLo, kCoordHi), f.number("r", kTiny, kLenMax),
                     f.number("width", kTiny, kLenMax), f.color("color")};
        // Equality is allowed: the inner radius is then 0 and the ring is a full disc. A wider
        // ring would get a negative inner radius, whose square would still cut a hole in
        // contains().
        if (r.width > r.r) fail(f.path("width"), "a ring cannot be wider than its radius");
        layer.shape = r;
    } else if (type == "star") {
        Fields f(v, where, {"type", "x", "y", "r", "points", "inner", "angle", "color"});
        flag::Star s;
        s.x = f.number("x", kCoordLo, kCoordHi);
        s.y = f.number("y", kCoordLo, kCoordHi);
        s.r = f.number("r", kTiny, kLenMax);
        if (f.has("points")) {
            const json& n = f.at("points");
            // The JSON number must be written as an integer; 5.0 is a floating-point value and is
            // refused.
            if (!n.is_number_integer() || n.get<int>() < 3 || n.get<int>() > 64)
                fail(f.path("points"), "expected a whole number 3..64");
            s.points = n.get<int>();
        }
        // The default depends on the point count, so "points" has to be read first. 0.381966 is (3
        // - sqrt 5) / 2, the ratio of a regular five-pointed star, whose edges line up across the
        // arms.
        s.inner = f.number_or("inner", s.points == 5 ? 0.381966 : 0.5, 0.01, 1);
        s.angle = f.number_or("angle", 0, -3600, 3600);
        s.color = f.color("color");
        layer.shape = s;
    } else if (type == "crescent") {
        Fields f(v, where, {"type", "x", "y", "r", "cut", "offset", "angle", "color"});
        // Unlike r, "cut" and "offset" are multiples of the radius r, not of the box height, so
        // resizing a crescent keeps its form.
        layer.shape = flag::Crescent{f.number("x", kCoordLo, kCoordHi), f.number("y", kCoordLo, kCoordHi),
                                     f.number("r", kTiny, kLenMax),    f.number_or("cut", 0.8, kTiny, 2),
                                     f.number_or("offset", 0.25, -4, 4), f.number_or("angle", 0, -3600, 3600),
                                     f.color("color")};
    } else if (type == "canton" || type == "emblem") {
        // Both types share flag::Box but use it differently. For an emblem, x0 and y0 hold the
        // centre and x1 the side length, and y1 isn't read; the square flag tells the rasteriser
        // which meaning holds.
        const bool emblem = type == "emblem";
        // Checked before the children are parsed, so input nested too deep stops the recursion
        // early. This also bounds the recursion in Compiled::add_layers. A box at the top level
        // has depth 0 and its layers depth 1.
        if (depth + 1 > kFlagMaxDepth) fail(where, "boxes nested too deep");
        flag::Box b;
        b.square = emblem;
        if (emblem) {
            Fields f(v, where, {"type", "x", "y", "size", "color", "layers"});
            b.x0 = f.number("x", kCoordLo, kCoordHi);
            b.y0 = f.number("y", kCoordLo, kCoordHi);
            b.x1 = f.number("size", kTiny, kLenMax);
            b.filled = f.has("color");
            if (b.filled) b.color = f.color("color");
            b.layers = parse_layers(f.at("layers"), f.path("layers"), depth + 1, st);
        } else {
            Fields f(v, where, {"type", "x0", "y0", "x1", "y1", "color", "layers"});
            b.x0 = f.number_or("x0", 0, kCoordLo, kCoordHi);
            b.y0 = f.number_or("y0", 0, kCoordLo, kCoordHi);
            b.x1 = f.number_or("x1", 0.5, kCoordLo, kCoordHi);
            b.y1 = f.number_or("y1", 0.5, kCoordLo, kCoordHi);
            // Checked after the defaults are filled in: x0 = 0.6 without an x1 fails, because x1
            // is then 0.5.
            if (b.x1 <= b.x0 || b.y1 <= b.y0) fail(where, "x1 and y1 must be greater than x0 and y0");
            b.filled = f.has("color");
            if (b.filled) b.color = f.color("color");
            b.layers = f.has("layers") ? parse_layers(f.at("layers"), f.path("layers"), depth + 1, st)
                                       : std::vector<FlagLayer>{};
            // Without colour and layers the canton would draw nothing.
            if (!b.filled && b.layers.empty()) fail(where, "a canton needs a colour or layers");
        }
        layer.shape = std::move(b);
    } else {
        fail(where, "unknown layer type \"" + type + "\"");
    }
    return layer;
}

// Keeps the order of the JSON list, which is the painting order: later layers lie over earlier
// ones.
std::vector<FlagLayer> parse_layers(const json& v, const std::string& where, int depth, ParseState& st) {
    if (!v.is_array()) fail(where, "expected a list of layers");
    std::vector<FlagLayer> layers;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (++st.layers > kFlagMaxLayers) fail(where, "too many layers in one flag");
        layers.push_back(parse_layer(v[i], where + "[" + std::to_string(i) + "]", depth, st));
    }
    return layers;
}

}  // namespace

// The background colour is required, the layers are not; without them the flag is one plain
// colour. The root path is empty, so messages start directly with the field name.
FlagModel parse_flag(const json& description) {
    Fields f(description, "", {"field", "layers"});
    FlagModel model;
    model.field = f.color("field");
    ParseState st;
    if (f.has("layers")) model.layers = parse_layers(f.at("layers"), "layers", 0, st);
    return model;
}

// ---------------------------------------------------------------------------------------------------
// Rasterising
//
// The description is first flattened into primitives in pixel space (rectangles, polygons, discs,
// rings and crescents, each clipped to the boxes that hold it). Then, per pixel, the primitives are
// classified against the pixel's square from the top down: a primitive that wholly covers the square
// settles it; one that only touches it sends the pixel to supersampling.

namespace {

// There are fewer kinds than layer types: stripes, crosses and box fills become rectangles, while
// saltires, lines and stars become polygons.
enum class Kind { kRect, kPoly, kDisc, kRing, kCrescent };

// An axis-parallel rectangle in pixels. Intersecting two that don't meet gives an inverted one,
// which empty() reports: x from 0 to 10 with x from 20 to 30 gives x0 = 20, x1 = 10.
struct Clip {
    double x0, y0, x1, y1;
    Clip intersect(const Clip& o) const {
        return Clip{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// One shape in pixel space. clip is the limit set by the enclosing boxes and takes part in every
// coverage test; bbox only serves to reject rows and pixels quickly.
struct Prim {
    Kind kind;
    Rgb8 color;
    Clip clip;  // for kRect the rectangle itself (already clipped)
    Clip bbox;  // shape bounds within the clip
    double x = 0, y = 0, r = 0;   // disc, ring (outer), crescent (outer)
    double x2 = 0, y2 = 0, r2 = 0;  // ring: r2 inner radius; crescent: the cut-out disc
    // Indices and not pointers, because the edge vector may reallocate while further polygons are
    // added.
    std::size_t e0 = 0, e1 = 0;     // polygon: edges [e0, e1) in Compiled::edges
};

struct Edge {
    double ax, ay, bx, by;
};

// Maps the fractions of one box to pixels. x scales with the width and y with the height, but
// lengths scale with the height in both directions, so that discs stay round. In a 300 by 200 box,
// px(0.5) is 150 and len(0.5) is 100.
struct Frame {
    double ox, oy, w, h;  // box origin and size in pixels
    Clip clip;
    double px(double fx) const { return ox + fx * w; }
    double py(double fy) const { return oy + fy * h; }
    double len(double f) const { return f * h; }
};

struct Compiled {
    std::vector<Prim> prims;
    std::vector<Edge> edges;

    void add_rect(const Frame& fr, double x0, double y0, double x1, double y1, Rgb8 c) {
        // Corners may come in either order; min and max sort them before clipping. What lies
        // wholly outside the clip is dropped.
        Clip r = Clip{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)}.intersect(fr.clip);
        if (r.empty()) return;
        Prim p{};
        p.kind = Kind::kRect;
        p.color = c;
        p.clip = r;
        p.bbox = r;
        prims.push_back(p);
    }

    void add_poly(const Frame& fr, const std::vector<std::vector<std::pair<double, double>>>& rings, Rgb8 c) {
        Prim p{};
        p.kind = Kind::kPoly;
        p.color = c;
        p.clip = fr.clip;
        p.e0 = edges.size();
        // Inverted start values: the first point replaces them all, and without any point the box
        // stays inverted and counts as empty.
        double bx0 = 1e300, by0 = 1e300, bx1 = -1e300, by1 = -1e300;
        for (const auto& ring : rings) {
            for (std::size_t i = 0; i < ring.size(); ++i) {
                const auto& a = ring[i];
                // The modulo joins the last point to the first and so closes the ring.
                const auto& b = ring[(i + 1) % ring.size()];
                edges.push_back(Edge{a.first, a.second, b.first, b.second});
                bx0 = std::min(bx0, a.first);
                by0 = std::min(by0, a.second);
                bx1 = std::max(bx1, a.first);
                by1 = std::max(by1, a.second);
            }
        }
        p.e1 = edges.size();
        p.bbox = Clip{bx0, by0, bx1, by1}.intersect(fr.clip);
        if (p.bbox.empty()) {
            // Takes back the edges just added. They are the last in the vector, so the ranges of
            // earlier polygons stay valid.
            edges.resize(p.e0);
            return;
        }
        prims.push_back(p);
    }

    void add_round(Kind kind, const Frame& fr, double x, double y, double r, double x2, double y2, double r2, Rgb8 c) {
        Prim p{};
        p.kind = kind;
        p.color = c;
        p.clip = fr.clip;
        p.x = x;
        p.y = y;
        p.r = r;
        p.x2 = x2;
        p.y2 = y2;
        p.r2 = r2;
        // The outer circle alone bounds the shape, since the hole or cut-out only takes area away.
        p.bbox = Clip{x - r, y - r, x + r, y + r}.intersect(fr.clip);
        if (!p.bbox.empty()) prims.push_back(p);
    }

    // A thick segment with square ends, as a quadrilateral.
    void add_band(const Frame& fr, double ax, double ay, double bx, double by, double width, Rgb8 c) {
        const double dx = bx - ax, dy = by - ay;
        const double n = std::hypot(dx, dy);
        // Without a length there is no direction to build the sides from, and the next line would
        // divide by zero.
        if (n <= 0) return;
        // (ux, uy) is half the width at right angles to the segment. From (0,0) to (10,0) with
        // width 4 it is (0,2), which gives the corners (0,2), (10,2), (10,-2) and (0,-2).
        const double ux = -dy / n * width / 2, uy = dx / n * width / 2;
        add_poly(fr, {{{ax + ux, ay + uy}, {bx + ux, by + uy}, {bx - ux, by - uy}, {ax - ux, ay - uy}}}, c);
    }

    // std::visit picks the add() overload for the layer's type. The one for Box calls back here,
    // so a box's contents are listed after its own fill and before the layer that follows the box.
    void add_layers(const std::vector<FlagLayer>& layers, const Frame& fr) {
        for (const FlagLayer& layer : layers) std::visit([&](const auto& s) { add(s, fr); }, layer.shape);
    }

    void add(const flag::Stripes& s, const Frame& fr) {
        double total = 0;
        for (double w : s.weights) total += w;
        double at = 0;
        for (std::size_t i = 0; i < s.colors.size(); ++i) {
            // Each stripe starts at the same computed value at which the one before ended, so
            // neighbours meet without a gap. Weights 1, 2, 1 on a height of 200 give 0 to 50, 50
            // to 150 and 150 to 200.
            const double a = at / total, b = (at + s.weights[i]) / total;
            at += s.weights[i];
            if (s.vertical)
                add_rect(fr, fr.px(a), fr.py(0), fr.px(b), fr.py(1), s.colors[i]);
            else
                add_rect(fr, fr.px(0), fr.py(a), fr.px(1), fr.py(b), s.colors[i]);
        }
    }
    void add(const flag::Rect& s, const Frame& fr) {
        add_rect(fr, fr.px(s.x0), fr.py(s.y0), fr.px(s.x1), fr.py(s.y1), s.color);
    }
    void add(const flag::Cross& s, const Frame& fr) {
        // Both bars take their thickness from the box height, so they are equally thick in a box
        // that isn't square.
        const double hw = fr.len(s.width) / 2;
        add_rect(fr, fr.px(s.x) - hw, fr.py(0), fr.px(s.x) + hw, fr.py(1), s.color);
        add_rect(fr, fr.px(0), fr.py(s.y) - hw, fr.px(1), fr.py(s.y) + hw, s.color);
    }
    void add(const flag::Saltire& s, const Frame& fr) {
        // Each arm runs corner to corner, drawn long enough to pass the box; the box clips it.
        const double w = fr.len(s.width);
        const double x0 = fr.px(0), y0 = fr.py(0), x1 = fr.px(1), y1 = fr.py(1);
        // Half the box size is added beyond each corner, so that the square ends of the bands fall
        // outside the corners they run through.
        const double dx = (x1 - x0) * 0.5, dy = (y1 - y0) * 0.5;
        add_band(fr, x0 - dx, y0 - dy, x1 + dx, y1 + dy, w, s.color);
        add_band(fr, x0 - dx, y1 + dy, x1 + dx, y0 - dy, w, s.color);
    }
    void add(const flag::Line& s, const Frame& fr) {
        add_band(fr, fr.px(s.from.x), fr.py(s.from.y), fr.px(s.to.x), fr.py(s.to.y), fr.len(s.width), s.color);
    }
    void add(const flag::Polygon& s, const Frame& fr) {
        // All rings go into one primitive, so even-odd filling works across them: a ring drawn
        // inside another becomes a hole.
        std::vector<std::vector<std::pair<double, double>>> rings;
        for (const auto& ring : s.rings) {
            rings.emplace_back();
            for (const FlagPoint& p : ring) rings.back().emplace_back(fr.px(p.x), fr.py(p.y));
        }
        add_poly(fr, rings, s.color);
    }
    void add(const flag::Disc& s, const Frame& fr) {
        add_round(Kind::kDisc, fr, fr.px(s.x), fr.py(s.y), fr.len(s.r), 0, 0, 0, s.color);
    }
    void add(const flag::Ring& s, const Frame& fr) {
        const double x = fr.px(s.x), y = fr.py(s.y);
        // The hole's centre is passed as well, since the tests measure it from x2 and y2, as they
        // do for a crescent's cut-out.
        add_round(Kind::kRing, fr, x, y, fr.len(s.r), x, y, fr.len(s.r - s.width), s.color);
    }
    // Builds one ring of alternating outer and inner corners. Angle 0 puts the first tip straight
    // up, and growing angles turn clockwise because y grows downwards. With 5 points the corners
    // are 36 degrees apart, tips at 0, 72 and so on.
    void add(const flag::Star& s, const Frame& fr) {
        const double cx = fr.px(s.x), cy = fr.py(s.y), r = fr.len(s.r);
        std::vector<std::pair<double, double>> ring;
        const int n = s.points * 2;
        for (int i = 0; i < n; ++i) {
            const double a = (s.angle + 180.0 * i / s.points) * std::numbers::pi / 180.0;
            const double rr = (i % 2 == 0) ? r : r * s.inner;
            ring.emplace_back(cx + rr * std::sin(a), cy - rr * std::cos(a));
        }
        add_poly(fr, {ring}, s.color);
    }
    // Here the angle starts at the right and turns clockwise, unlike the star's. With r = 100 px,
    // cut 0.8, offset 0.25 and angle 0, the cut-out has radius 80 and its centre 25 px to the
    // right: it reaches to 105, opening the right side, and leaves 45 px on the left.
    void add(const flag::Crescent& s, const Frame& fr) {
        const double x = fr.px(s.x), y = fr.py(s.y), r = fr.len(s.r);
        const double a = s.angle * std::numbers::pi / 180.0;
        const double d = s.offset * r;
        add_round(Kind::kCrescent, fr, x, y, r, x + d * std::cos(a), y + d * std::sin(a), s.cut * r, s.color);
    }
    void add(const flag::Box& s, const Frame& fr) {
        Frame inner{};
        if (s.square) {
            // The side comes from the height of the enclosing box and the square is centred on the
            // given point. In a 300 by 200 frame, size 0.5 at (0.5, 0.5) gives side 100 and origin
            // (100, 50).
            const double side = fr.len(s.x1);
            inner.ox = fr.px(s.x0) - side / 2;
            inner.oy = fr.py(s.y0) - side / 2;
            inner.w = inner.h = side;
        } else {
            inner.ox = fr.px(s.x0);
            inner.oy = fr.py(s.y0);
            inner.w = fr.px(s.x1) - inner.ox;
            inner.h = fr.py(s.y1) - inner.oy;
        }
        // Intersecting with the parent's clip passes the limits of all enclosing boxes down, while
        // the coordinates still refer to the full, unclipped box.
        inner.clip = Clip{inner.ox, inner.oy, inner.ox + inner.w, inner.oy + inner.h}.intersect(fr.clip);
        if (inner.clip.empty()) return;
        // The fill must come before the layers, or it would be painted over them.
        if (s.filled) add_rect(inner, inner.ox, inner.oy, inner.ox + inner.w, inner.oy + inner.h, s.color);
        add_layers(s.layers, inner);
    }
};

// Classification of a pixel square against a primitive.
enum Cover { kOut = 0, kIn = 1, kPart = 2 };

// Distance from a pixel's centre to its corner, the square root of one half, rounded up. The disc
// test may thus call a square partial that is not, which only costs supersampling, but its kIn and
// kOut hold for the whole square.
constexpr double kHalfDiag = 0.70711;

// (px, py) is the corner of the unit square with the smallest coordinates. With a left edge at
// 10.5, the square at 9 is out, the one at 10 partial and the one at 11 in.
Cover square_vs_rect(const Clip& c, double px, double py) {
    if (px + 1 <= c.x0 || px >= c.x1 || py + 1 <= c.y0 || py >= c.y1) return kOut;
    if (px >= c.x0 && px + 1 <= c.x1 && py >= c.y0 && py + 1 <= c.y1) return kIn;
    return kPart;
}

Cover square_vs_disc(double cx, double cy, double x, double y, double r) {
    const double d = std::hypot(cx - x, cy - y);
    if (d + kHalfDiag <= r) return kIn;
    if (d - kHalfDiag >= r) return kOut;
    return kPart;
}

bool poly_contains(const Edge* e, const Edge* end, double x, double y) {
    bool in = false;
    for (; e != end; ++e) {
        if ((e->ay > y) != (e->by > y)) {
            const double xi = e->ax + (y - e->ay) * (e->bx - e->ax) / (e->by - e->ay);
            if (x < xi) in = !in;
        }
    }
    return in;
}

// Holds the compiled list by reference, so the Compiled object must outlive it and stay unchanged
// during run(). It also owns scratch buffers that are reused from pixel to pixel.
class Rasteriser {
public:
    Rasteriser(const Compiled& c, Rgb8 field) : c_(c), field_(field) {}

    // What a polygon looks like along one pixel row: the x extent of each edge inside the row, and
    // the x of every edge crossing at the row's centre line.
    struct RowPoly {
        std::vector<std::pair<double, double>> spans;
        std::vector<double> crossings;
    };

    void prepare_row(const Prim& p, int py, RowPoly& out) const {
        out.spans.clear();
        out.crossings.clear();
        const double y0 = py, y1 = py + 1.0, yc = py + 0.5;
        for (std::size_t i = p.e0; i < p.e1; ++i) {
            const Edge& e = c_.edges[i];
            const double lo = std::min(e.ay, e.by), hi = std::max(e.ay, e.by);
            // Edges that merely touch the row's border are kept, so doubtful cases lean towards
            // partial cover.
            if (hi < y0 || lo > y1) continue;
            double xa, xb;
            // A level edge has no slope to divide by; its whole extent counts.
            if (hi == lo) {
                xa = std::min(e.ax, e.bx);
                xb = std::max(e.ax, e.bx);
            } else {
                // ta and tb are the places along the edge where it meets the row's two borders,
                // clamped to its ends. The edge from (0,0) to (10,20) in row 4 gives 0.2 and 0.25,
                // so the span runs from x = 2 to 2.5.
                const double ta = std::clamp((y0 - e.ay) / (e.by - e.ay), 0.0, 1.0);
                const double tb = std::clamp((y1 - e.ay) / (e.by - e.ay), 0.0, 1.0);
                xa = e.ax + ta * (e.bx - e.ax);
                xb = e.ax + tb * (e.bx - e.ax);
                if (xa > xb) std::swap(xa, xb);
            }
            out.spans.emplace_back(xa, xb);
            // The comparison is strict on one side only, so a corner shared by two edges running
            // on through the line counts once, and a level edge isn't counted, which also keeps
            // the divisor from being zero.
            if ((e.ay > yc) != (e.by > yc)) out.crossings.push_back(e.ax + (yc - e.ay) * (e.bx - e.ax) / (e.by - e.ay));
        }
    }

    // Combines the shape's cover with that of its clip. row is read for polygons only and must
    // have been prepared for this pixel row.
    Cover classify(const Prim& p, const RowPoly* row, double px, double py) const {
        const Cover clip = square_vs_rect(p.clip, px, py);
        if (clip == kOut) return kOut;
        if (p.kind == Kind::kRect) return clip;
        if (square_vs_rect(p.bbox, px, py) == kOut) return kOut;
        const double cx = px + 0.5, cy = py + 0.5;
        Cover shape = kPart;
        switch (p.kind) {
            case Kind::kRect: break;
            case Kind::kDisc: shape = square_vs_disc(cx, cy, p.x, p.y, p.r); break;
            case Kind::kRing: {
                const Cover outer = square_vs_disc(cx, cy, p.x, p.y, p.r);
                // A ring as wide as its radius has no hole. Testing a disc of radius 0 would still
                // mark the pixels around the centre as partial.
                const Cover hole = p.r2 > 0 ? square_vs_disc(cx, cy, p.x2, p.y2, p.r2) : kOut;
                shape = (outer == kOut || hole == kIn) ? kOut : (outer == kIn && hole == kOut) ? kIn : kPart;
                break;
            }
            case Kind::kCrescent: {
                const Cover outer = square_vs_disc(cx, cy, p.x, p.y, p.r);
                const Cover cut = square_vs_disc(cx, cy, p.x2, p.y2, p.r2);
                shape = (outer == kOut || cut == kIn) ? kOut : (outer == kIn && cut == kOut) ? kIn : kPart;
                break;
            }
            case Kind::kPoly: {
                // An edge inside the pixel's square makes it partial; otherwise the square lies wholly
                // on one side, and the centre line's crossings tell which.
                bool touched = false;
                for (const auto& [xa, xb] : row->spans) touched = touched || (xb >= px && xa <= px + 1);
                // Leaves the switch with shape still kPart.
                if (touched) break;
                bool in = false;
                // Each crossing to the right of the centre flips the answer; an odd number means
                // inside.
                for (double xi : row->crossings) in ^= (cx < xi);
                shape = in ? kIn : kOut;
                break;
            }
        }
        if (shape == kOut) return kOut;
        // Full cover needs both the shape and the clip to cover the square; a disc that fills a
        // pixel cut by its box's edge is partial.
        return (shape == kIn && clip == kIn) ? kIn : kPart;
    }

    bool contains(const Prim& p, double x, double y) const {
        // The lower bounds belong to the clip and the upper ones don't, so a sample on the border
        // shared by two stripes falls into just one of them.
        if (x < p.clip.x0 || x >= p.clip.x1 || y < p.clip.y0 || y >= p.clip.y1) return false;
        switch (p.kind) {
            case Kind::kRect: return true;
            case Kind::kDisc: return sq(x - p.x) + sq(y - p.y) < p.r * p.r;
            case Kind::kRing:
                return sq(x - p.x) + sq(y - p.y) < p.r * p.r && sq(x - p.x2) + sq(y - p.y2) >= p.r2 * p.r2;
            case Kind::kCrescent:
                return sq(x - p.x) + sq(y - p.y) < p.r * p.r && sq(x - p.x2) + sq(y - p.y2) >= p.r2 * p.r2;
            case Kind::kPoly: return poly_contains(c_.edges.data() + p.e0, c_.edges.data() + p.e1, x, y);
        }
        return false;
    }

    FlagBitmap run(int width, int height) {
        FlagBitmap bmp;
        bmp.width = width;
        bmp.height = height;
        // Filling with 255 also sets alpha to opaque; the loop below writes only the three colour
        // bytes. The casts make the product be computed in size_t and not in int.
        bmp.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
        std::vector<const Prim*> row;
        std::vector<RowPoly> polys;  // per entry of row (used by polygons)
        std::vector<const Prim*> cand;
        for (int py = 0; py < height; ++py) {
            row.clear();
            // Collects the primitives that meet this row, still in painting order, so the pixels
            // don't have to search the whole list.
            for (const Prim& p : c_.prims)
                if (p.bbox.y1 > py && p.bbox.y0 < py + 1) row.push_back(&p);
            // Only grows, so the vectors inside keep their memory from row to row. Entry k belongs
            // to row[k]; for other kinds than polygons it may hold old data, which isn't read.
            if (polys.size() < row.size()) polys.resize(row.size());
            for (std::size_t k = 0; k < row.size(); ++k)
                if (row[k]->kind == Kind::kPoly) prepare_row(*row[k], py, polys[k]);
            for (int px = 0; px < width; ++px) {
                cand.clear();
                Rgb8 floor = field_;
                bool partial = false;
                // Runs from the topmost primitive down. The test before the decrement lets the
                // unsigned index end at 0 without wrapping, also when the row is empty.
                for (std::size_t k = row.size(); k-- > 0;) {
                    const Prim& p = *row[k];
                    if (p.bbox.x1 <= px || p.bbox.x0 >= px + 1) continue;
                    const Cover cv = classify(p, &polys[k], px, py);
                    if (cv == kOut) continue;
                    if (cv == kIn) {
                        // Nothing below a full cover can show, so the search ends and its colour
                        // lies beneath the partial primitives already collected. If none covers
                        // fully, the field colour keeps that place.
                        floor = p.color;
                        break;
                    }
                    partial = true;
                    cand.push_back(&p);
                }
                // A pixel without partial cover takes its colour unchanged, with no sampling and
                // no rounding through linear light.
                const Rgb8 out = partial ? supersample(cand, floor, px, py) : floor;
                std::uint8_t* d = &bmp.rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                                             static_cast<std::size_t>(px)) * 4];
                d[0] = out.r;
                d[1] = out.g;
                d[2] = out.b;
            }
        }
        return bmp;
    }

private:
    static double sq(double v) { return v * v; }

    // Table from sRGB bytes to linear light, built on the first call. Averaging has to happen in
    // linear light: equal parts of black and white average to 0.5, which to_srgb turns into 188,
    // where averaging the bytes would give a darker 128.
    static const std::array<float, 256>& to_linear() {
        static const std::array<float, 256> table = [] {
            std::array<float, 256> t{};
            for (int i = 0; i < 256; ++i) {
                const double c = i / 255.0;
                t[static_cast<std::size_t>(i)] =
                    static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
            }
            return t;
        }();
        return table;
    }
    static std::uint8_t to_srgb(double l) {
        // Rounding in the sums could take an average slightly past 1; the clamp keeps the result
        // within 0 to 255.
        l = std::clamp(l, 0.0, 1.0);
        const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
        return static_cast<std::uint8_t>(std::lround(c * 255.0));
    }

    // Whether the point lies in p; for a polygon, `crossings` holds the x of every edge crossing of
    // the sample row (even-odd: inside when an odd number lie to the right of x).
    bool contains_on_row(const Prim& p, double x, double y, const std::vector<double>& crossings) const {
        if (p.kind != Kind::kPoly) return contains(p, x, y);
        if (x < p.clip.x0 || x >= p.clip.x1 || y < p.clip.y0 || y >= p.clip.y1) return false;
        bool in = false;
        for (double xi : crossings) in ^= (x < xi);
        return in;
    }

    // cand: the primitives that touch the pixel, topmost first; floor: what lies beneath them all.
    Rgb8 supersample(const std::vector<const Prim*>& cand, Rgb8 floor, int px, int py) {
        // 8 by 8 samples at the centres of a regular grid, from 0.0625 to 0.9375 within the pixel,
        // so none lies on the pixel's own border.
        constexpr int n = 8;
        const auto& lin = to_linear();
        if (rows_.size() < cand.size()) rows_.resize(cand.size());
        double r = 0, g = 0, b = 0;
        for (int sy = 0; sy < n; ++sy) {
            const double y = py + (sy + 0.5) / n;
            // The crossings depend only on y, so they are found once per sample row and serve all
            // eight samples in it.
            for (std::size_t k = 0; k < cand.size(); ++k) {
                rows_[k].clear();
                if (cand[k]->kind != Kind::kPoly) continue;
                for (std::size_t e = cand[k]->e0; e < cand[k]->e1; ++e) {
                    const Edge& ed = c_.edges[e];
                    if ((ed.ay > y) != (ed.by > y)) rows_[k].push_back(ed.ax + (y - ed.ay) * (ed.bx - ed.ax) / (ed.by - ed.ay));
                }
            }
            for (int sx = 0; sx < n; ++sx) {
                const double x = px + (sx + 0.5) / n;
                Rgb8 c = floor;
                // The candidates are ordered topmost first, so the first one that holds the sample
                // gives its colour; if none does, the floor shows.
                for (std::size_t k = 0; k < cand.size(); ++k) {
                    if (contains_on_row(*cand[k], x, y, rows_[k])) {
                        c = cand[k]->color;
                        break;
                    }
                }
                r += lin[c.r];
                g += lin[c.g];
                b += lin[c.b];
            }
        }
        constexpr double inv = 1.0 / (n * n);
        return Rgb8{to_srgb(r * inv), to_srgb(g * inv), to_srgb(b * inv)};
    }

    const Compiled& c_;
    Rgb8 field_;
    std::vector<std::vector<double>> rows_;  // per candidate: polygon crossings of one sample row
};

}  // namespace

FlagBitmap rasterise_flag(const FlagModel& flag, int width, int height) {
    // Checked before anything is built, so the size computed for the bitmap in run() is bounded
    // and positive.
    if (width < 1 || height < 1 || width > kFlagMaxPictureSide || height > kFlagMaxPictureSide)
        throw FlagError("picture size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range");
    Compiled c;
    // The outermost frame is the whole picture, and its clip is inherited by every box, so shapes
    // that bleed off the edges are cut there.
    Frame whole{0, 0, static_cast<double>(width), static_cast<double>(height),
                Clip{0, 0, static_cast<double>(width), static_cast<double>(height)}};
    c.add_layers(flag.layers, whole);
    // All layers must be compiled by now. The rasteriser is a temporary that refers to c, which
    // lives until this function returns.
    return Rasteriser(c, flag.field).run(width, height);
}

}  // namespace tabula
