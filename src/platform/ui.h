// Widgets of the user interface and their layout on the screen.
//
// Layout
//   - A UI tree hangs below an object that carries a Canvas. Every UI object carries a Layout;
//     an object without one is not part of the UI, and neither is its subtree.
//   - Canvas scale rule (fit whole): scale = min(window width / reference width, window height /
//     reference height). The canvas covers the whole window and measures window / scale canvas units,
//     so a layout made for the reference resolution (1920 x 1080, a phone held sideways) always fits
//     whole, elements anchored to edges and corners stay at them, and a window of another shape only
//     gains room along one axis. On a 1280 x 720 window the scale is 2/3; on 1920 x 1200 it is 1 and
//     the canvas is 1920 x 1200 units.
//   - A Layout places its node's rectangle inside the parent's rectangle. The anchors are fractions
//     of the parent rectangle: with anchor_min == anchor_max the rectangle is `size` large; with a
//     span, it is the span plus `size` (so a stretched rectangle with size (-20, -20) leaves a margin of
//     10 on each side). The pivot, a fraction of the rectangle itself, lies at the anchor point (the
//     span interpolated by the pivot) moved by `offset`. The node's local_scale scales the rectangle
//     and its whole subtree about the pivot (x and y; z is ignored).
//   - Screen rectangles are in pixels with y up (see vec.h).
//   - Draw order: canvases by sort_order (ties in hierarchy order), then within a canvas parents before
//     children and children in sibling order, so later siblings lie on top. A ClipMask clips the
//     drawing and the hits of its descendants to its own rectangle.
//   - A LayoutGroup places its children in sibling order (inactive ones skipped) each time the layout
//     is brought up to date: by apply_layout(), which collect_ui() and the frame step call.
//
// Widgets keep plain public fields where the game writes values freely, and setters where a value has
// rules (fill amounts, slider values, input field texts).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/vec.h"

namespace tabula {

class Canvas : public ComponentOf<Canvas> {
public:
    Vec2 design_size{1920, 1080};
    int sort_order = 0;  // higher canvases are drawn over lower ones and hit first

    // The canvas scale for a window (see the top of this file).
    float scale(Screen screen) const;

protected:
    void attached() override { register_component(this); }
    void detached() override { unregister_component(this); }
};

// Where a UI node lies: its rectangle relative to the parent's (see the top of this file).
class Layout : public ComponentOf<Layout> {
public:
    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};
    Vec2 offset;

    // Anchors (a, a) and pivot p in one call: a fixed-size rectangle placed at a point of its parent.
    void set_anchor(Vec2 a, Vec2 p) { anchor_min = anchor_max = a; pivot = p; }
    // Anchors (0,0)-(1,1) with a zero size: the rectangle fills its parent.
    void stretch() {
        anchor_min = {0, 0};
        anchor_max = {1, 1};
        size = {0, 0};
        offset = {0, 0};
    }
};

// Clips the drawing and hits of every descendant to this object's rectangle (a scroll viewport).
class ClipMask : public ComponentOf<ClipMask> {};

// Lays out the children that are active and carry a Layout, in sibling order: top to bottom
// (Vertical), left to right (Horizontal) or in rows of cells (Grid). It takes over their anchors (set
// to the group's top-left corner) and positions; a child keeps its size as its size, except
// across the flow with expand_across and in a grid, where the group sets it.
class LayoutGroup : public ComponentOf<LayoutGroup> {
public:
    enum class Kind { Vertical, Horizontal, Grid };
    enum class Align { Start, Center, End };  // across the flow: left/center/right or top/center/bottom
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    Kind kind = Kind::Vertical;
    Padding padding;
    float spacing = 0;           // between children along the flow (grid: between columns)
    float row_spacing = 0;       // grid: between rows
    Align align = Align::Start;  // vertical and horizontal groups
    // Vertical: children take the whole inner width; horizontal: the whole inner height.
    bool expand_across = false;
    Vec2 cell_size{100, 100};  // grid: every child's size
    int columns = 0;           // grid: children per row; 0 = as many as fit the width

    // Places the children now, for the current window size.
    void apply() const;

protected:
    void attached() override { register_component(this); }
    void detached() override { unregister_component(this); }
};

// A shape inside an image's rectangle: triangles in the rectangle's units, (0, 0) its bottom-left
// corner and (1, 1) its top-right one; every three points one triangle. Made once and shared by the
// images that show it (a region of a map picture).
class Shape {
public:
    Shape() = default;
    explicit Shape(std::vector<Vec2> triangles);
    const std::vector<Vec2>& triangles() const { return triangles_; }
    // Whether a point in the rectangle's units lies inside one of the triangles (edges included).
    bool contains(Vec2 p) const;

private:
    std::vector<Vec2> triangles_;
    Rect bounds_;
};

// A picture or a plain rectangle of colour (no sprite), optionally filled in part. An image with a
// shape is that shape filled in its colour instead (its sprite and fill are not drawn), and only a
// point inside the shape hits it.
class Image : public ComponentOf<Image> {
public:
    enum class FillKind { None, Horizontal, Vertical, Radial };
    Sprite sprite;
    Color color = Color::white();
    bool hit_target = true;
    bool keep_aspect = false;
    FillKind fill_kind = FillKind::None;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom,
    // 1 right, 2 top, 3 left.
    int fill_origin = 0;
    bool fill_clockwise = true;  // Radial
    std::shared_ptr<const Shape> shape;  // null: the whole rectangle

    float fill_amount() const { return fill_amount_; }
    // Clamped to 0..1.
    void set_fill_amount(float amount);

private:
    float fill_amount_ = 1;
};

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right,
                       BottomLeft, Bottom, BottomRight };

// A UTF-8 label. The text keeps the game's colour markup as it stands ("<color=#FFB600>12</color>");
// color_runs() splits it for drawing.
class Text : public ComponentOf<Text> {
public:
    std::string text;
    Color color = Color::black();
    int font_size = 14;  // canvas units
    TextAlign alignment = TextAlign::TopLeft;
    bool wrap = true;  // wrap at the rectangle's width; false: one line per line feed, overflowing
    bool hit_target = true;
    // Colour tags are read and drawn as colours; false: the text is shown as typed, tags and all (links,
    // names a player typed, anything from outside that must read exactly as it stands).
    bool markup = true;
};

// A piece of text in one colour.
struct TextRun {
    std::string text;
    Color color;
};
// Splits marked-up text into runs. Recognised: <color=#RRGGBB>, <color=#RRGGBBAA>, the colour names
// (<color=red>, <color=green>, ...), the hex digits without '#' (<color=e6e6e6>) and </color>, nested;
// runs outside any tag take `base`. A tag that is not well formed stays in the text as it stands, as
// does a </color> without an open tag. Adjacent runs of one colour are merged; empty runs dropped.
std::vector<TextRun> color_runs(std::string_view text, Color base);
// The text without its colour tags.
std::string plain_text(std::string_view text);

class Button : public ComponentOf<Button> {
public:
    bool interactable = true;
    Listeners<> on_click;
    // Tints that the drawing applies to the Image on the button's own object.
    Color pressed_tint{0.78f, 0.78f, 0.78f, 1};
    Color disabled_tint{0.78f, 0.78f, 0.78f, 0.5f};

    // Runs the click listeners in the order added, whatever the state (a tap checks the state first:
    // see UiEvents).
    void click() { on_click.invoke(); }
    // Held down by a pointer right now.
    bool pressed() const { return pressed_; }
    // The tint of the moment: disabled, pressed or none (white).
    Color tint() const;

protected:
    void attached() override { pressed_ = false; }

private:
    friend class UiEvents;
    bool pressed_ = false;
};

// Shadow and Outline draw their node's graphic again in their own color, moved by their offset
// (Shadow once; Outline four times, at (+-x, +-y)).
class Shadow : public ComponentOf<Shadow> {
public:
    Color color{0, 0, 0, 0.5f};
    Vec2 offset{1, -1};
    bool use_alpha = true;
};
class Outline : public ComponentOf<Outline> {
public:
    Color color{0, 0, 0, 0.5f};
    Vec2 offset{1, -1};
    bool use_alpha = true;
};

class Slider : public ComponentOf<Slider> {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    bool interactable = true;
    Direction direction = Direction::LeftToRight;
    // Optional visuals kept in step with the value: the fill's anchor_max (or anchor_min for the
    // reversed directions) follows the value along the axis, the handle's anchors sit at it.
    Layout* fill_rect = nullptr;
    Layout* handle_rect = nullptr;
    Listeners<float> on_value_changed;

    float min_value() const { return min_; }
    float max_value() const { return max_; }
    bool whole_numbers() const { return whole_; }
    float value() const { return value_; }
    // Clamps to min..max (rounded to a whole number when whole_numbers), updates the visuals and, when
    // the value changed, runs the value-changed listeners with it. Setting from code notifies too.
    void set_value(float v);
    void set_value_quietly(float v);
    // Changing the range or whole_numbers applies set_value to the current value again.
    void set_range(float min_value, float max_value);
    void set_whole_numbers(bool whole);
    // 0..1 along min..max (0 when min == max).
    float normalized_value() const;
    void set_normalized_value(float t);
    // Sets the value from a screen point over the slider's rectangle (what a press or a drag does).
    void set_from_screen_point(Vec2 p);

protected:
    void remap(const CloneMap& map) override {
        fill_rect = map(fill_rect);
        handle_rect = map(handle_rect);
    }

private:
    float clamp(float v) const;
    void update_visuals();
    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
};

// A one-line text entry. Texts are UTF-8; the caret and the character limit count code points.
class TextField : public ComponentOf<TextField> {
public:
    enum class ContentType {
        Standard,
        IntegerNumber,  // digits, with one optional minus sign at the start
    };
    bool interactable = true;
    ContentType content_type = ContentType::Standard;
    int character_limit = 0;  // 0: no limit
    Text* text_component = nullptr;  // shows the text
    Text* placeholder = nullptr;     // shown (enabled) while the text is empty
    Listeners<const std::string&> on_value_changed;
    Listeners<const std::string&> on_end_edit;

    const std::string& text() const { return text_; }
    // Replaces the text: invalid UTF-8 becomes U+FFFD, characters that the content type refuses are
    // dropped and the text is cut at the limit; then the shown text follows, the caret is clamped, and
    // the value-changed listeners run when the text changed, whether typed or set from code.
    void set_text(std::string_view text);
    void set_text_quietly(std::string_view text);

    bool focused() const { return focused_; }
    // Takes the keyboard focus (the scene's UI event dispatch keeps one focused field); the caret goes to the
    // end. Ignored when not interactable or not active and enabled.
    void activate();
    // Leaves the focus, running the end-edit listeners with the text. No effect when not focused.
    void deactivate();

    // Caret position in code points, 0 .. length.
    int caret() const { return caret_; }
    void set_caret(int position);
    // Length in code points.
    int length() const;

    // Editing at the caret, as typing does (notifies on change). insert() takes UTF-8 and keeps what
    // the content type and the limit allow.
    void insert(std::string_view utf8);
    void backspace();
    void delete_forward();
    // Editing keys; Enter ends the edit, None does nothing.
    void handle_key(Key key);

protected:
    void remap(const CloneMap& map) override {
        text_component = map(text_component);
        placeholder = map(placeholder);
    }
    void attached() override { focused_ = false; }  // a copy starts without the focus
    void detached() override;

private:
    friend class UiEvents;
    void store(std::string text, bool notify);
    void refresh_display();
    std::string text_;
    int caret_ = 0;
    bool focused_ = false;
};

class ScrollView : public ComponentOf<ScrollView> {
public:
    Layout* content = nullptr;
    Layout* viewport = nullptr;  // null: this object's own rectangle
    bool horizontal = true;
    bool vertical = true;
    float wheel_step = 30;  // canvas units per wheel step
    Listeners<Vec2> on_value_changed;  // the normalized position after a scroll

    // Position of the content in the viewport, each axis 0..1: x 0 shows the left end, y 1 shows the
    // top (0 when the content fits inside the viewport on that axis).
    Vec2 normalized_position() const;
    void set_normalized_position(Vec2 p);
    // Moves the content by delta units of the content's parent (canvas units when nothing between is
    // scaled; y up: a positive delta moves the content up and shows what lies below), keeping it inside
    // its range, and runs the value-changed listeners. Axes that are switched off do not move.
    void scroll_by(Vec2 delta);
    // The same for a movement of the pointer in pixels (a drag).
    void scroll_by_pixels(Vec2 delta);
    // Puts the content back inside its range (after the content's size changed).
    void clamp();

protected:
    void remap(const CloneMap& map) override {
        content = map(content);
        viewport = map(viewport);
    }
    void attached() override { register_component(this); }
    void detached() override { unregister_component(this); }
};

// --- layout queries

// A new UI object: an object with a Layout, last child of parent.
Node* create_ui(Scene& scene, std::string name, Node* parent);

// The rectangle of rt in its parent's local units (before the parent chain's scales), for the scene's
// window. Objects not under a canvas measure against a rectangle of the window size.
Rect local_rect(const Layout& rt);
// The rectangle of rt on the screen, in pixels, y up, for the scene's window (or the given one).
// A UI object not under a canvas gets an empty rectangle.
Rect screen_rect(const Layout& rt);
Rect screen_rect(const Layout& rt, Screen screen);

// Brings the layout up to date: runs every active layout group of the scene (parents before children),
// then puts the content of every active scroll view back inside its range.
void apply_layout(Scene& scene);

// One UI object as it is drawn.
struct UiNode {
    Node* object = nullptr;
    Layout* layout = nullptr;  // null for a canvas object without one
    const Canvas* canvas = nullptr;           // the canvas it lies on
    Rect rect;        // screen pixels, y up
    Rect clip;        // what ClipMasks above it leave visible (the window when none)
    Vec2 scale;       // pixels per local unit (canvas scale times the local scales above and at it)
};
// Brings the layout up to date and lists every UI object active in the tree, in draw order.
void collect_ui(Scene& scene, std::vector<UiNode>& out);

// The topmost hit target under a screen point: the last node in draw order that holds an enabled
// Image or Text with hit_target, whose rectangle and clip contain the point (and, for an image with a
// shape, the shape). Null when none.
Node* hit_test_ui(const std::vector<UiNode>& nodes, Vec2 point);
Node* hit_test_ui(Scene& scene, Vec2 point);

}  // namespace tabula
