/*
 * Turns the Layout tree under each outermost Canvas into screen rectangles, finds the object under
 * a point, and implements the widgets that build on those rectangles. The same geometry is reached
 * two ways: place_chain works out one object by walking its ancestors, while collect_from descends
 * from the canvas; both go through place and scaled_about, so a change to the layout rules belongs
 * in those two. Rectangles are computed afresh from the current Layout fields on each query.
 * collect_ui first runs apply_layout, because groups and scroll views write the sizes and offsets
 * it then reads. Its list is in paint order, and hit testing reads it backwards. Y grows upwards
 * throughout.
 */
#include "platform/ui.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/events.h"
#include "platform/hex.h"
#include "platform/utf8.h"

namespace tabula {
namespace {

// screen = a * v + b, per axis.
struct Affine {
    Vec2 a{1, 1};
    Vec2 b{0, 0};
    Vec2 apply(Vec2 v) const { return a * v + b; }
    // A negative scale swaps the corners, so they are sorted again: with a = -1 and b = 0, an x
    // span of 0..10 becomes -10..0 and keeps a positive width.
    Rect apply(Rect r) const {
        const Vec2 p = apply(r.min()), q = apply(r.max());
        return Rect::from_min_max({std::min(p.x, q.x), std::min(p.y, q.y)}, {std::max(p.x, q.x), std::max(p.y, q.y)});
    }
};

// The rectangle of rt inside its parent's rectangle, and its pivot point, in the parent's units.
Rect place(const Layout& rt, Rect parent, Vec2& pivot_point) {
    // Anchors are fractions of the parent, and rt.size is added to the span between them. With a
    // parent 200 wide, anchors 0 and 1, size -20, pivot 0.5 and offset 0, the width is 180, the
    // pivot point 100 and the left edge 10.
    const Vec2 amin = parent.min() + rt.anchor_min * parent.size();
    const Vec2 amax = parent.min() + rt.anchor_max * parent.size();
    const Vec2 size = (amax - amin) + rt.size;
    pivot_point = amin + (amax - amin) * rt.pivot + rt.offset;
    const Vec2 lo = pivot_point - size * rt.pivot;
    return {lo.x, lo.y, size.x, size.y};
}

// X of a child: X_parent after the child's scale about its pivot.
Affine scaled_about(const Affine& parent, Vec2 pivot, Vec3 scale) {
    // Folds pivot + s * (v - pivot) into the parent's transform, so the pivot stays where it was.
    // With an identity parent, pivot 10 and scale 2, a is 2 and b is -10: 10 maps to 10 and 15
    // maps to 20. The z scale plays no part.
    const Vec2 s{scale.x, scale.y};
    return {parent.a * s, parent.a * (pivot * (Vec2{1, 1} - s)) + parent.b};
}

// The topmost Canvas at or above obj (only the outermost one lays out).
const Canvas* root_canvas_of(const Node* obj, const Node** canvas_object) {
    const Canvas* found = nullptr;
    // The climb goes on after a match, so the last one written is the outermost. Without a Canvas,
    // *canvas_object is left as the caller set it.
    for (const Node* o = obj; o; o = o->parent())
        if (const Canvas* c = o->get<Canvas>()) {
            found = c;
            *canvas_object = o;
        }
    return found;
}

struct Placed {
    Rect rect;     // in the frame of the object's parent
    Affine x;      // that frame (after the object's own scale) to screen
    // Stays false without a Canvas, and when a link of the chain has no Layout; screen_rect then
    // returns an empty rectangle.
    bool on_canvas = false;
};

// Collects the ancestors from obj upwards, then applies them from the top down, since each
// rectangle depends on its parent's. When obj is the canvas object itself the chain is empty and
// the result is the canvas rectangle.
Placed place_chain(const Node* obj, Screen screen) {
    const Node* canvas_obj = nullptr;
    const Canvas* canvas = root_canvas_of(obj, &canvas_obj);
    std::vector<const Node*> chain;
    const Node* top = canvas_obj;
    for (const Node* o = obj; o && o != top; o = o->parent()) {
        // Without a canvas the climb ends at the first object that has no Layout, and the topmost
        // one that has one is placed against the screen in pixels.
        if (!canvas && !o->get<Layout>()) break;
        chain.push_back(o);
    }
    Placed p;
    if (canvas) {
        const float k = canvas->scale(screen);
        // The canvas rectangle is in design units, so it covers the whole window once scaled by k.
        // A 1600x900 screen with an 800x600 design gives k = 1.5 and a rectangle about 1066.7 by
        // 600.
        p.rect = {0, 0, screen.width / k, screen.height / k};
        p.x = {{k, k}, {0, 0}};
        p.on_canvas = true;
    } else {
        p.rect = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Layout* rt = (*it)->get<Layout>();
        // Under a canvas the chain may hold an object without a Layout. Nothing below it can be
        // placed, so the result is an empty rectangle that is off the canvas.
        if (!rt) {
            p.on_canvas = false;
            p.rect = {};
            return p;
        }
        Vec2 pivot;
        p.rect = place(*rt, p.rect, pivot);
        // The object's scale goes into the transform and leaves rect unscaled, so children are
        // laid out in unscaled units and the scale reaches them through x.
        p.x = scaled_about(p.x, pivot, (*it)->local_scale);
    }
    return p;
}

// The scale from a parent's frame to pixels: what one unit of offset moves on screen.
Vec2 child_units_to_pixels(const Node* parent, Screen screen) {
    // The transform of a placed parent already includes the parent's own scale, which makes it the
    // frame its children's offsets are measured in.
    if (!parent) return {1, 1};
    return place_chain(parent, screen).x.a;
}

int depth_of(const Node* o) {
    int d = 0;
    for (; o; o = o->parent()) ++d;
    return d;
}

// Sibling-index path from the root, for ordering objects in hierarchy order.
std::vector<int> path_of(const Node* o) {
    // Compared as vectors, these paths put an ancestor before its descendants and an earlier
    // sibling's subtree before a later one's: {0, 2} sorts before {1}.
    std::vector<int> path;
    for (; o; o = o->parent()) path.push_back(o->sibling_index());
    std::reverse(path.begin(), path.end());
    return path;
}

// Appends obj before its children, so later entries lie on top of earlier ones. An object without
// a Layout ends the descent, and its whole subtree is left out.
void collect_from(Node* obj, const Canvas* canvas, Rect parent_rect, const Affine& parent_x, Rect clip,
                  std::vector<UiNode>& out) {
    const Layout* rt = obj->get<Layout>();
    if (!rt) return;
    Vec2 pivot;
    const Rect local = place(*rt, parent_rect, pivot);
    const Affine x = scaled_about(parent_x, pivot, obj->local_scale);
    UiNode n;
    n.object = obj;
    // The const comes from the local pointer; obj itself is a mutable node, so users of the list
    // may write to the layout.
    n.layout = const_cast<Layout*>(rt);
    n.canvas = canvas;
    n.rect = x.apply(local);
    n.clip = clip;
    n.scale = {std::fabs(x.a.x), std::fabs(x.a.y)};
    out.push_back(n);
    Rect child_clip = clip;
    // A mask limits its children and not its own object, whose clip was stored above. Nested masks
    // intersect, so the clip can only shrink on the way down.
    if (const ClipMask* m = obj->get<ClipMask>(); m && m->enabled) child_clip = clip.intersect(n.rect);
    for (Node* c : obj->children())
        if (c->active()) collect_from(c, canvas, local, x, child_clip, out);
}

// Whether the point (inside the node's rectangle) hits one of its targets: a text, an image, or the
// shape of an image with one.
bool hits_target(const UiNode& n, Vec2 point) {
    // Goes on to the next component when an image's shape misses, so a second image or a text on
    // the same object can still take the hit.
    for (const auto& c : n.object->components()) {
        if (auto* img = dynamic_cast<const Image*>(c.get()); img && img->enabled && img->hit_target) {
            if (!img->shape) return true;
            // Shapes are in 0..1 coordinates of the rectangle: for x = 100 and w = 50, a point at
            // 125 is tested at 0.5. The size check keeps the division away from zero.
            if (n.rect.w > 0 && n.rect.h > 0 &&
                img->shape->contains({(point.x - n.rect.x) / n.rect.w, (point.y - n.rect.y) / n.rect.h}))
                return true;
        }
        if (auto* txt = dynamic_cast<const Text*>(c.get()); txt && txt->enabled && txt->hit_target) return true;
    }
    return false;
}

}  // namespace

// --- Shape

Shape::Shape(std::vector<Vec2> triangles) : triangles_(std::move(triangles)) {
    // Drops points that do not complete a triangle: 8 points are cut to 6.
    triangles_.resize(triangles_.size() / 3 * 3);
    if (triangles_.empty()) return;
    Vec2 lo = triangles_[0], hi = lo;
    for (Vec2 v : triangles_) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    bounds_ = Rect::from_min_max(lo, hi);
}

// Rejects by bounding box first, then looks for one triangle that holds p. The sign of side tells
// on which side of an edge a point lies; p is inside when the three signs do not mix, so either
// winding works and points on an edge count as inside.
bool Shape::contains(Vec2 p) const {
    if (triangles_.empty() || p.x < bounds_.x || p.x > bounds_.right() || p.y < bounds_.y || p.y > bounds_.top())
        return false;
    auto side = [](Vec2 a, Vec2 b, Vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const Vec2 a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Without this, a triangle with three equal corners would give three zeros for p, which
        // passes the sign test below.
        if (side(a, b, c) == 0) continue;  // no area: it covers nothing
        const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

// --- Canvas

float Canvas::scale(Screen screen) const {
    // A design size of zero, below zero or NaN is read as 1, which keeps the divisions below
    // defined.
    const float rw = design_size.x > 0 ? design_size.x : 1;
    const float rh = design_size.y > 0 ? design_size.y : 1;
    const float k = std::min(screen.width / rw, screen.height / rh);
    // A window with no width or height would give 0, and callers divide the screen size by this
    // result.
    return k > 0 ? k : 1;
}

// --- layout queries

Node* create_ui(Scene& scene, std::string name, Node* parent) {
    Node* o = scene.create(std::move(name), parent);
    o->add<Layout>();
    return o;
}

// The result is in the parent's units, before the object's own scale. A layout without a node or a
// scene gives an empty rectangle.
Rect local_rect(const Layout& rt) {
    const Node* o = rt.node();
    return o && o->scene() ? place_chain(o, o->scene()->screen()).rect : Rect{};
}

Rect screen_rect(const Layout& rt, Screen screen) {
    const Node* o = rt.node();
    if (!o) return {};
    const Placed p = place_chain(o, screen);
    return p.on_canvas ? p.x.apply(p.rect) : Rect{};
}

Rect screen_rect(const Layout& rt) {
    const Node* o = rt.node();
    return o && o->scene() ? screen_rect(rt, o->scene()->screen()) : Rect{};
}

// Groups run parents first: an outer group may resize a child that is itself a group, and the
// inner one reads its own rectangle when it runs. Scroll views are clamped last, as the groups may
// have changed the size or place of their content.
void apply_layout(Scene& scene) {
    std::vector<LayoutGroup*> groups = scene.registry<LayoutGroup>();
    std::vector<std::pair<int, LayoutGroup*>> order;
    order.reserve(groups.size());
    for (LayoutGroup* g : groups)
        if (g->active_and_enabled()) order.emplace_back(depth_of(g->node()), g);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, g] : order) g->apply();
    for (ScrollView* s : scene.registry<ScrollView>())
        if (s->active_and_enabled()) s->clamp();
}

void collect_ui(Scene& scene, std::vector<UiNode>& out) {
    out.clear();
    apply_layout(scene);
    const Screen screen = scene.screen();
    struct Root {
        const Canvas* canvas;
        std::vector<int> path;
    };
    std::vector<Root> roots;
    for (const Canvas* c : scene.registry<Canvas>()) {
        const Node* top = nullptr;
        // A nested canvas is not a root of its own; its object is reached as an ordinary node of
        // the outermost one. The outermost is chosen without regard to its being enabled, so a
        // disabled one hides the canvases nested in it too.
        if (!c->active_and_enabled() || root_canvas_of(c->node(), &top) != c) continue;
        roots.push_back({c, path_of(c->node())});
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
        if (a.canvas->sort_order != b.canvas->sort_order) return a.canvas->sort_order < b.canvas->sort_order;
        return a.path < b.path;
    });
    const Rect window{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    for (const Root& r : roots) {
        Node* obj = r.canvas->node();
        const float k = r.canvas->scale(screen);
        const Rect canvas_rect{0, 0, screen.width / k, screen.height / k};
        const Affine x{{k, k}, {0, 0}};
        UiNode n;
        n.object = obj;
        n.layout = obj->get<Layout>();
        n.canvas = r.canvas;
        // The canvas object fills the window whatever its own Layout says, and it may have none,
        // in which case n.layout is null.
        n.rect = window;
        n.clip = window;
        n.scale = {k, k};
        out.push_back(n);
        for (Node* c : obj->children())
            if (c->active()) collect_from(c, r.canvas, canvas_rect, x, window, out);
    }
}

// Walks from the topmost node down and returns the first that qualifies. The clip is tested as
// well as the rectangle, so a part hidden by a mask takes no hit. The list holds plain pointers,
// so it must not outlive the objects in it.
Node* hit_test_ui(const std::vector<UiNode>& nodes, Vec2 point) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (it->rect.contains(point) && it->clip.contains(point) && hits_target(*it, point)) return it->object;
    return nullptr;
}

Node* hit_test_ui(Scene& scene, Vec2 point) {
    std::vector<UiNode> nodes;
    collect_ui(scene, nodes);
    return hit_test_ui(nodes, point);
}

// --- LayoutGroup

void LayoutGroup::apply() const {
    const Node* self = node();
    const Layout* grt = self ? self->get<Layout>() : nullptr;
    if (!grt) return;
    const Rect r = local_rect(*grt);
    const float inner_w = r.w - padding.left - padding.right;
    const float inner_h = r.h - padding.top - padding.bottom;
    int columns_now = columns;
    if (kind == Kind::Grid && columns_now <= 0) {
        const float step = cell_size.x + spacing;
        // n columns need n cells but n - 1 gaps, hence the extra spacing: with inner width 320,
        // cells of 100 and spacing 10, 330 / 110 gives 3 columns. At least one column is kept
        // however narrow the group is.
        columns_now = step > 0 ? static_cast<int>(std::floor((inner_w + spacing) / step)) : 1;
        columns_now = std::max(columns_now, 1);
    }
    float along = 0;  // distance from the start edge (top for vertical, left otherwise)
    int k = 0;
    for (Node* c : self->children()) {
        // Skipped children take no room and no grid cell, since along and k move on only for
        // placed ones.
        if (!c->active() || c->destroyed()) continue;
        Layout* rt = c->get<Layout>();
        if (!rt) continue;
        // Both anchors sit at the parent's top-left corner, so size is the full extent and the
        // offset below is measured from that corner.
        rt->anchor_min = rt->anchor_max = {0, 1};
        Vec2 size = rt->size;
        float left = 0, top = 0;  // of the child's rectangle, from the group's top-left corner
        // Places a child across the main direction. When expand_across has made extent equal to
        // room, the three alignments give the same result.
        auto cross = [&](float room, float extent, float start) {
            switch (align) {
                case Align::Start: return start;
                case Align::Center: return start + (room - extent) * 0.5f;
                case Align::End: return start + room - extent;
            }
            return start;
        };
        switch (kind) {
            case Kind::Vertical:
                if (expand_across) size.x = inner_w;
                top = padding.top + along;
                left = cross(inner_w, size.x, padding.left);
                along += size.y + spacing;
                break;
            case Kind::Horizontal:
                if (expand_across) size.y = inner_h;
                left = padding.left + along;
                top = cross(inner_h, size.y, padding.top);
                along += size.x + spacing;
                break;
            case Kind::Grid:
                size = cell_size;
                // k counts placed children row by row: with 3 columns, k = 4 lands in column 1 of
                // row 1. Alignment is not used for a grid.
                left = padding.left + static_cast<float>(k % columns_now) * (cell_size.x + spacing);
                top = padding.top + static_cast<float>(k / columns_now) * (cell_size.y + row_spacing);
                break;
        }
        rt->size = size;
        // The offset locates the pivot, and y is negated because top is measured downwards. With
        // left 10, top 20, size 100x40 and pivot 0.5, 0.5 the offset is 60, -40.
        rt->offset = {left + size.x * rt->pivot.x, -(top + size.y * (1 - rt->pivot.y))};
        ++k;
    }
}

// --- Image

void Image::set_fill_amount(float amount) {
    fill_amount_ = amount >= 0 ? (amount <= 1 ? amount : 1) : 0;  // NaN reads as 0
}

// --- Text markup

namespace {

// The colour names that texts use, with the values the toolkit gives them.
struct NamedColor {
    std::string_view name;
    unsigned rgb;
};
constexpr NamedColor kColorNames[] = {
    {"aqua", 0x00FFFF},   {"black", 0x000000},     {"blue", 0x0000FF},    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xFFA500},
    {"purple", 0x800080}, {"red", 0xFF0000},       {"silver", 0xC0C0C0},  {"teal", 0x008080},
    {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
};

// Reads a colour tag at s[i]: "<color=#RRGGBB>", "<color=#RRGGBBAA>", a colour name ("<color=red>"),
// or the hex digits without their '#' ("<color=e6e6e6>", which some texts carry). Returns its length,
// or 0 when there is no well-formed tag there.
std::size_t read_color_tag(std::string_view s, std::size_t i, Color& out) {
    constexpr std::string_view open = "<color=";
    if (s.substr(i, open.size()) != open) return 0;
    const std::size_t start = i + open.size();
    const std::size_t end = s.find('>', start);
    if (end == std::string_view::npos) return 0;
    std::string_view value = s.substr(start, end - start);
    const std::size_t length = end + 1 - i;
    // Names are matched exactly, including case, and before the '#' is removed, so "#red" is not a
    // name.
    for (const NamedColor& c : kColorNames)
        if (value == c.name) {
            out = Color::rgb(c.rgb);
            return length;
        }
    if (!value.empty() && value[0] == '#') value.remove_prefix(1);
    std::uint32_t v = 0;
    // The length check comes first, so a short form such as "#FFF" is refused and its tag stays in
    // the text as written. On refusal out is left untouched.
    if ((value.size() != 6 && value.size() != 8) || !parse_hex(value, v)) return 0;
    out = value.size() == 6 ? Color::rgb(v) : Color::rgba(v);
    return length;
}

// Calls emit with each stretch of text between tags and the colour in force there.
// "a<color=red>b</color>c" gives "a" in base, "b" in red and "c" in base. Stretches may be empty,
// and the last one is emitted even for empty text.
template <class Emit>
void scan_markup(std::string_view text, Color base, Emit&& emit) {
    constexpr std::string_view close = "</color>";
    std::vector<Color> stack;
    std::size_t start = 0, i = 0;
    auto current = [&] { return stack.empty() ? base : stack.back(); };
    while (i < text.size()) {
        if (text[i] == '<') {
            Color c;
            std::size_t n = read_color_tag(text, i, c);
            if (n) {
                emit(text.substr(start, i - start), current());
                stack.push_back(c);
                i += n;
                start = i;
                continue;
            }
            // A closing tag with no open colour is ordinary text. An opened colour that is not
            // closed runs to the end.
            if (!stack.empty() && text.substr(i, close.size()) == close) {
                emit(text.substr(start, i - start), current());
                stack.pop_back();
                i += close.size();
                start = i;
                continue;
            }
        }
        ++i;
    }
    emit(text.substr(start), current());
}
}  // namespace

std::vector<TextRun> color_runs(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    // Drops empty stretches and joins neighbours of the same colour, so redundant tags do not
    // split a run.
    scan_markup(text, base, [&](std::string_view piece, Color c) {
        if (piece.empty()) return;
        if (!runs.empty() && same_color(runs.back().color, c))
            runs.back().text += piece;
        else
            runs.push_back({std::string(piece), c});
    });
    return runs;
}

std::string plain_text(std::string_view text) {
    std::string out;
    scan_markup(text, Color{}, [&](std::string_view piece, Color) { out += piece; });
    return out;
}

// --- Button

Color Button::tint() const {
    // The disabled state wins over a press still in progress.
    if (!interactable) return disabled_tint;
    if (pressed_) return pressed_tint;
    return Color::white();
}

// --- Slider

float Slider::clamp(float v) const {
    // The ends are sorted, so a range given backwards, such as 10 to 0, limits values in the same
    // way.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    if (!(v >= lo)) v = lo;  // NaN too
    if (v > hi) v = hi;
    if (whole_) v = std::round(v);
    return v;
}

void Slider::set_value(float v) {
    const float c = clamp(v);
    // Compared after limiting, so pushing past an end that is already reached calls no listener.
    // The visuals are updated first, and listeners find them in step with the value.
    const bool changed = c != value_;
    value_ = c;
    update_visuals();
    if (changed) on_value_changed.invoke(value_);
}

void Slider::set_value_quietly(float v) {
    value_ = clamp(v);
    update_visuals();
}

void Slider::set_range(float min_value, float max_value) {
    min_ = min_value;
    max_ = max_value;
    // Brings the value into the new range and notifies if that moves it: a value of 8 becomes 5
    // when the range turns into 0..5.
    set_value(value_);
}

void Slider::set_whole_numbers(bool whole) {
    whole_ = whole;
    set_value(value_);
}

// A range of no width reads as 0 instead of dividing by zero.
float Slider::normalized_value() const { return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_); }

void Slider::set_normalized_value(float t) { set_value(min_ + (max_ - min_) * t); }

void Slider::set_from_screen_point(Vec2 p) {
    const Layout* rt = node() ? node()->get<Layout>() : nullptr;
    if (!rt) return;
    const Rect r = screen_rect(*rt);
    float t;
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    if (horizontal)
        t = r.w > 0 ? (p.x - r.x) / r.w : 0;
    else
        t = r.h > 0 ? (p.y - r.y) / r.h : 0;
    t = std::clamp(t, 0.f, 1.f);
    // The fraction was measured from the left or bottom edge, so the reversed directions flip it.
    // RightToLeft with x = 100, w = 200 and a point at 150 gives 0.25, then 0.75.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    set_normalized_value(t);
}

void Slider::update_visuals() {
    const float t = std::clamp(normalized_value(), 0.f, 1.f);
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // Picks the coordinate along the slider, so the anchors on the other axis keep their values.
    auto axis = [horizontal](Vec2& v) -> float& { return horizontal ? v.x : v.y; };
    if (fill_rect) {
        // The fill stretches from the slider's start edge: with t = 0.3 it spans 0..0.3, or 0.7..1
        // when reversed. The handle gets equal anchors, at 0.3 or 0.7, and so keeps its own
        // length.
        axis(fill_rect->anchor_min) = reversed ? 1 - t : 0;
        axis(fill_rect->anchor_max) = reversed ? 1 : t;
    }
    if (handle_rect) axis(handle_rect->anchor_min) = axis(handle_rect->anchor_max) = reversed ? 1 - t : t;
}

// --- TextField

namespace {
// Types other than Standard take digits, and a dash at the very start. Nothing may go in front of
// an existing leading dash: with "-5" and the caret at 0, both "3" and "-" are refused.
bool accepts(TextField::ContentType type, char32_t ch, std::string_view text, int caret) {
    if (ch < 0x20 || ch == 0x7F) return false;  // one line: no control characters
    if (type == TextField::ContentType::Standard) return true;
    const bool before_dash = caret == 0 && !text.empty() && text[0] == '-';
    if (before_dash) return false;
    if (ch >= '0' && ch <= '9') return true;
    return ch == '-' && caret == 0;
}
}  // namespace

// Lengths and the caret count code points, not bytes; utf8_offset converts before the string is
// edited.
int TextField::length() const { return utf8_length(text_); }

void TextField::set_caret(int position) { caret_ = std::clamp(position, 0, length()); }

void TextField::refresh_display() {
    if (text_component) text_component->text = text_;
    if (placeholder) placeholder->enabled = text_.empty();
}

// Common end of the edits. The comparison must precede the move, and the caret and display are
// brought up to date before listeners run, so they see a consistent field.
void TextField::store(std::string text, bool notify) {
    const bool changed = text != text_;
    text_ = std::move(text);
    caret_ = std::clamp(caret_, 0, length());
    refresh_display();
    if (changed && notify) on_value_changed.invoke(text_);
}

namespace {
// Inserts the accepted code points of `add` into `text` at code point `caret` (moved past them).
void insert_checked(std::string& text, int& caret, std::string_view add, TextField::ContentType type, int limit) {
    // The input is repaired before it is stepped through. A limit of 0 or less means none. A
    // refused character is skipped without counting, while a full field ends the insertion: "abc"
    // with limit 5 and "xyz" added at the end becomes "abcxy".
    const std::string clean = utf8_repair(add);
    int len = utf8_length(text);
    std::size_t i = 0;
    while (i < clean.size()) {
        const std::size_t from = i;
        const char32_t ch = utf8_next(clean, i);
        if (limit > 0 && len >= limit) break;
        if (!accepts(type, ch, text, caret)) continue;
        text.insert(utf8_offset(text, caret), clean.substr(from, i - from));
        ++caret;
        ++len;
    }
}
}  // namespace

// Filters the text as if typed into an empty field, so content type and limit apply here too. The
// position in at is dropped: the caret stays where it was unless the new text is shorter.
void TextField::set_text_quietly(std::string_view text) {
    std::string built;
    int at = 0;
    insert_checked(built, at, text, content_type, character_limit);
    store(std::move(built), false);
}

void TextField::set_text(std::string_view text) {
    std::string built;
    int at = 0;
    insert_checked(built, at, text, content_type, character_limit);
    store(std::move(built), true);
}

void TextField::insert(std::string_view utf8) {
    std::string t = text_;
    int at = std::clamp(caret_, 0, length());
    insert_checked(t, at, utf8, content_type, character_limit);
    // Moved before store, which clamps against the new text and may call listeners that read the
    // caret.
    caret_ = at;
    store(std::move(t), true);
}

void TextField::backspace() {
    if (caret_ <= 0) return;
    std::string t = text_;
    // Removes one whole code point, which may be several bytes: for "aé" with the caret at 2,
    // bytes 1 to 3 go.
    const std::size_t a = utf8_offset(t, caret_ - 1), b = utf8_offset(t, caret_);
    t.erase(a, b - a);
    --caret_;
    store(std::move(t), true);
}

void TextField::delete_forward() {
    if (caret_ >= length()) return;
    std::string t = text_;
    const std::size_t a = utf8_offset(t, caret_), b = utf8_offset(t, caret_ + 1);
    t.erase(a, b - a);
    store(std::move(t), true);
}

// The arrow keys may ask for a position one past either end; set_caret clamps it.
void TextField::handle_key(Key key) {
    switch (key) {
        case Key::Backspace: backspace(); break;
        case Key::Delete: delete_forward(); break;
        case Key::Left: set_caret(caret_ - 1); break;
        case Key::Right: set_caret(caret_ + 1); break;
        case Key::Home: set_caret(0); break;
        case Key::End: set_caret(length()); break;
        case Key::Enter: deactivate(); break;
        case Key::None: break;
    }
}

// Focus is requested from the scene's events rather than by setting focused_ here.
void TextField::activate() {
    if (!interactable || !active_and_enabled()) return;
    if (Scene* s = scene()) s->events().focus(this);
}

void TextField::deactivate() {
    if (!focused_) return;
    if (Scene* s = scene()) s->events().focus(nullptr);
}

// Gives up the focus so that the events do not keep pointing at a field that has left. The flag is
// cleared even when there is no scene to tell.
void TextField::detached() {
    if (focused_)
        if (Scene* s = scene()) s->events().drop_focus(this);
    focused_ = false;
}

// --- ScrollView

namespace {
struct ScrollFrame {
    Rect view, content;
    Vec2 px_per_unit;
    bool ok = false;
};
// Gathers the screen rectangles of view and content, using the scroll view's own Layout when no
// viewport is set. ok stays false when a piece is missing or a scale is zero, and callers must
// check it before dividing by px_per_unit.
ScrollFrame scroll_frame(const ScrollView& s) {
    ScrollFrame f;
    if (!s.content || !s.node() || !s.scene()) return f;
    const Layout* vp = s.viewport ? s.viewport : s.node()->get<Layout>();
    if (!vp) return f;
    const Screen screen = s.scene()->screen();
    f.view = screen_rect(*vp, screen);
    f.content = screen_rect(*s.content, screen);
    // Content offsets are in the units of its parent's frame, so that frame's scale turns pixels
    // into offsets.
    f.px_per_unit = child_units_to_pixels(s.content->node()->parent(), screen);
    f.ok = f.px_per_unit.x != 0 && f.px_per_unit.y != 0;
    return f;
}
}  // namespace

// 0 means the left or bottom edges meet, 1 the right or top ones. With a view at y 0 of height 100
// and content at y -200 of height 300, y is 200 / 200 = 1, the top. An axis on which the content
// fits reads 0.
Vec2 ScrollView::normalized_position() const {
    const ScrollFrame f = scroll_frame(*this);
    if (!f.ok) return {};
    Vec2 n;
    if (f.content.w > f.view.w) n.x = std::clamp((f.view.x - f.content.x) / (f.content.w - f.view.w), 0.f, 1.f);
    if (f.content.h > f.view.h) n.y = std::clamp((f.view.y - f.content.y) / (f.content.h - f.view.h), 0.f, 1.f);
    return n;
}

// The inverse of normalized_position: finds where the content's edge should be and moves by the
// difference. Axes that are switched off or whose content fits are not moved by p. Listeners are
// called even if nothing moved.
void ScrollView::set_normalized_position(Vec2 p) {
    const ScrollFrame f = scroll_frame(*this);
    if (!f.ok) return;
    Vec2 d;
    if (horizontal && f.content.w > f.view.w)
        d.x = (f.view.x - std::clamp(p.x, 0.f, 1.f) * (f.content.w - f.view.w)) - f.content.x;
    if (vertical && f.content.h > f.view.h)
        d.y = (f.view.y - std::clamp(p.y, 0.f, 1.f) * (f.content.h - f.view.h)) - f.content.y;
    content->offset += Vec2{d.x / f.px_per_unit.x, d.y / f.px_per_unit.y};
    clamp();
    on_value_changed.invoke(normalized_position());
}

void ScrollView::clamp() {
    const ScrollFrame f = scroll_frame(*this);
    if (!f.ok) return;
    const Rect v = f.view, c = f.content;
    Vec2 d;
    // Content that fits is pinned to the left; larger content is moved just enough to leave no
    // gap. With a view of 0..100 and content of -250..50, the right edge is 50 short, so it moves
    // by 50.
    if (horizontal) {
        if (c.w <= v.w)
            d.x = v.x - c.x;
        else if (c.x > v.x)
            d.x = v.x - c.x;
        else if (c.right() < v.right())
            d.x = v.right() - c.right();
    }
    // Here the top takes the place of the left: content that fits hangs from the view's top edge.
    if (vertical) {
        if (c.h <= v.h)
            d.y = v.top() - c.top();
        else if (c.top() < v.top())
            d.y = v.top() - c.top();
        else if (c.y > v.y)
            d.y = v.y - c.y;
    }
    if (d.x != 0 || d.y != 0) content->offset += Vec2{d.x / f.px_per_unit.x, d.y / f.px_per_unit.y};
}

// delta is in the units of the content's offset. clamp runs before the listeners, so they receive
// the position actually reached.
void ScrollView::scroll_by(Vec2 delta) {
    if (!content) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    content->offset += delta;
    clamp();
    on_value_changed.invoke(normalized_position());
}

void ScrollView::scroll_by_pixels(Vec2 delta) {
    const ScrollFrame f = scroll_frame(*this);
    if (!f.ok) return;
    // Converts pixels to offset units: at 2 pixels per unit, a drag of 30 pixels moves the content
    // by 15.
    scroll_by({delta.x / f.px_per_unit.x, delta.y / f.px_per_unit.y});
}

}  // namespace tabula
