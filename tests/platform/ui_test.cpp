/*
 * Checks the UI layer on tiny scenes built in memory, against figures worked out by hand. The
 * layout and hit tests start from a UiScene, which sets the screen size, makes a canvas and puts
 * boxes under it; a node's screen rectangle is then read back, or a point is asked which node it
 * hits. Positions are pixels with y growing upwards, and at the default 1920 x 1080 one canvas
 * unit is one pixel. Children of a layout group are read only after apply_layout has run. The
 * widget tests drive components directly, some without a scene, and record their change callbacks.
 */
#include "platform/ui.h"

#include <gtest/gtest.h>

#include "support.h"

#include <string>
#include <vector>

using namespace tabula;

namespace {

// The four fields are compared one by one, so a failure names the one that is off. The tolerance
// is there because scales such as 2/3 have no exact float value.
void expect_rect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.w, want.w, 1e-3);
    EXPECT_NEAR(got.h, want.h, 1e-3);
}

// The scene owns the nodes, so canvas and the pointers box returns are good only while the UiScene
// lives.
struct UiScene {
    Scene s;
    Node* canvas;
    explicit UiScene(Screen screen = {1920, 1080}) {
        s.set_screen(screen);
        canvas = s.create("canvas");
        canvas->add<Canvas>();
    }
    // A fixed-size box placed at an anchor point.
    Node* box(const char* name, Node* parent, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 pos = {}) {
        // A null parent here means the canvas, whereas create_ui given nullptr makes a node with
        // no canvas above it.
        Node* o = create_ui(s, name, parent ? parent : canvas);
        auto* rt = &must(o->get<Layout>());
        rt->set_anchor(anchor, pivot);
        rt->size = size;
        rt->offset = pos;
        // The image is what makes the box hittable: its hit_target is on unless a test turns it
        // off.
        o->add<Image>();
        return o;
    }
    Rect rect(Node* o) { return screen_rect(must(o->get<Layout>())); }
};

}  // namespace

// The scale is the smaller of width / 1920 and height / 1080, so a 1920 x 1080 design fits whole
// and the spare side gains canvas units. For 3840 x 1080 that is min(2, 1) = 1, for 960 x 1080 it
// is min(0.5, 1) = 0.5.
TEST(CanvasLayout, ExpandScaleRule) {
    struct Case {
        Screen screen;
        float scale;
    } cases[] = {{{1920, 1080}, 1}, {{1280, 720}, 2.f / 3}, {{1920, 1200}, 1}, {{3840, 1080}, 1}, {{960, 1080}, 0.5f}};
    for (const Case& c : cases) {
        Canvas canvas;
        EXPECT_FLOAT_EQ(canvas.scale(c.screen), c.scale) << c.screen.width << "x" << c.screen.height;
    }
}

// A rectangle's size is the span between its anchors plus size, and its pivot sits at the same
// fraction of that span, moved by offset. The top-right corner box has no span: its right edge is
// at 1920 - 10 = 1910 and its left at 1910 - 300 = 1610. The stretched one spans 1920 x 1080, and
// a size of (-40, -20) leaves 1880 x 1060 centred on (960, 540), so it starts at (20, 10).
TEST(CanvasLayout, AnchorSetups) {
    struct Case {
        const char* what;
        Screen screen;
        Vec2 amin, amax, pivot, size, pos;
        Rect want;
    } cases[] = {
        {"centred box", {1920, 1080}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {0, 0}, {860, 490, 200, 100}},
        {"bottom-left corner", {1920, 1080}, {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 100, 50}},
        {"top-right corner", {1920, 1080}, {1, 1}, {1, 1}, {1, 1}, {300, 80}, {-10, -10}, {1610, 990, 300, 80}},
        {"stretched with insets", {1920, 1080}, {0, 0}, {1, 1}, {.5f, .5f}, {-40, -20}, {0, 0}, {20, 10, 1880, 1060}},
        {"top bar", {1920, 1080}, {0, 1}, {1, 1}, {.5f, 1}, {0, 100}, {0, 0}, {0, 980, 1920, 100}},
        // Same shape, smaller window: everything scales by 2/3.
        {"top-right, 1280x720", {1280, 720}, {1, 1}, {1, 1}, {1, 1}, {300, 80}, {-10, -10},
         {1610 * 2.f / 3, 990 * 2.f / 3, 200, 80 * 2.f / 3}},
        // A taller window: scale 1, the canvas is 1920 x 1200 and edges stay at the edges.
        {"top-right, 1920x1200", {1920, 1200}, {1, 1}, {1, 1}, {1, 1}, {300, 80}, {-10, -10}, {1610, 1110, 300, 80}},
        {"centred, 1920x1200", {1920, 1200}, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {0, 0}, {860, 550, 200, 100}},
        {"top bar, 1920x1200", {1920, 1200}, {0, 1}, {1, 1}, {.5f, 1}, {0, 100}, {0, 0}, {0, 1100, 1920, 100}},
    };
    for (const Case& c : cases) {
        // Names the case in a failure, since the checks report lines inside expect_rect, which all
        // cases share.
        SCOPED_TRACE(c.what);
        UiScene u(c.screen);
        // Built without box(), which puts both anchors at one point and so could not stretch.
        Node* o = create_ui(u.s, "o", u.canvas);
        auto* rt = &must(o->get<Layout>());
        rt->anchor_min = c.amin;
        rt->anchor_max = c.amax;
        rt->pivot = c.pivot;
        rt->size = c.size;
        rt->offset = c.pos;
        expect_rect(u.rect(o), c.want);
    }
}

TEST(CanvasLayout, LocalScaleScalesTheSubtreeAboutThePivot) {
    UiScene u;
    Node* parent = u.box("parent", nullptr, {.5f, .5f}, {.5f, .5f}, {400, 400});
    parent->local_scale = {0.5f, 0.5f, 1};
    // Anchor and pivot both at (0, 0) pin the child to its parent's bottom-left corner. Its x
    // before scaling is 760, and shrinking about 960 gives 960 - 200 * 0.5 = 860.
    Node* child = u.box("child", parent, {0, 0}, {0, 0}, {100, 100});
    // The parent's rect (760,340)-(1160,740) shrinks about (960,540) to (860,440)-(1060,640); the child at
    // its bottom-left corner shrinks with it.
    expect_rect(u.rect(parent), {860, 440, 200, 200});
    expect_rect(u.rect(child), {860, 440, 50, 50});
    // The local rect ignores the scales above.
    expect_rect(local_rect(must(child->get<Layout>())), {760, 340, 100, 100});
    // Not under a canvas: no screen rectangle.
    Node* loose = create_ui(u.s, "loose", nullptr);
    EXPECT_TRUE(u.rect(loose).empty());
}

TEST(CanvasLayout, VerticalGroupFollowsSiblingOrder) {
    UiScene u;
    Node* list = create_ui(u.s, "list", u.canvas);  // (810,440)-(1110,640)
    must(list->get<Layout>()).size = {300, 200};
    auto* group = list->add<LayoutGroup>();
    group->padding.top = 3;
    group->spacing = 2;
    // Stretches the rows over the list's width: they are made 10 wide and come out 300 wide, while
    // their height of 32 is kept.
    group->expand_across = true;
    std::vector<Node*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(u.box("row", list, {.5f, .5f}, {.5f, .5f}, {10, 32}));
    rows[1]->set_active(false);

    // The group positions its rows in this call, so it has to come after the sibling order and
    // active flags are set and before any row's rectangle is read.
    apply_layout(u.s);
    // Top of the list at 640; 3 padding; rows 32 high with 2 between; the inactive row takes no room.
    expect_rect(u.rect(rows[0]), {810, 605, 300, 32});
    // The first row's bottom is at 640 - 3 - 32 = 605, and the next active one follows at 605 - 2
    // - 32 = 571, straight after it although rows[1] lies between them in the hierarchy.
    expect_rect(u.rect(rows[2]), {810, 571, 300, 32});

    // The order becomes rows[2], rows[0], rows[1], and the third slot lies at 571 - 2 - 32 = 537.
    rows[2]->move_to_first();
    rows[1]->set_active(true);
    apply_layout(u.s);
    expect_rect(u.rect(rows[2]), {810, 605, 300, 32});
    expect_rect(u.rect(rows[0]), {810, 571, 300, 32});
    expect_rect(u.rect(rows[1]), {810, 537, 300, 32});
}

TEST(CanvasLayout, GridGroupFillsRowsLeftToRight) {
    UiScene u;
    Node* grid = create_ui(u.s, "grid", u.canvas);  // (810,440)-(1110,640)
    must(grid->get<Layout>()).size = {300, 200};
    auto* group = grid->add<LayoutGroup>();
    group->kind = LayoutGroup::Kind::Grid;
    // Every cell gets this size; the 1 x 1 the boxes are made with does not count.
    group->cell_size = {90, 40};
    // In a grid this is the gap between columns, and row_spacing the gap between rows. The last
    // column needs no gap after it, which is why one spacing is added to the width before
    // dividing.
    group->spacing = 10;
    group->row_spacing = 5;
    std::vector<Node*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(u.box("cell", grid, {0, 0}, {0, 0}, {1, 1}));
    apply_layout(u.s);
    // (300 + 10) / (90 + 10) = 3 columns.
    expect_rect(u.rect(cells[0]), {810, 600, 90, 40});
    // Third column: 810 + 2 * (90 + 10) = 1010.
    expect_rect(u.rect(cells[2]), {1010, 600, 90, 40});
    // The fourth cell wraps to the left edge of the next row, at 600 - 5 - 40 = 555.
    expect_rect(u.rect(cells[3]), {810, 555, 90, 40});
}

// An image with a shape is hit only inside the shape, in its rectangle's units, at any scale and
// within its clip.
TEST(HitTest, AShapedImageIsHitInsideItsShape) {
    UiScene u;
    // The plain box lies under the shaped one, so a point that misses the shape falls through to
    // it instead of giving null.
    Node* back = u.box("back", nullptr, {.5f, .5f}, {.5f, .5f}, {400, 400});  // (760,340)-(1160,740)
    Node* front = u.box("front", back, {.5f, .5f}, {.5f, .5f}, {200, 200});   // (860,440)-(1060,640)
    // The lower-left half of its rectangle.
    must(front->get<Image>()).shape = std::make_shared<const Shape>(std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}});
    // The point is turned into fractions of the rectangle, (900 - 860) / 200 = 0.2 and (480 - 440)
    // / 200 = 0.2. This triangle holds the points whose two fractions add up to at most 1.
    EXPECT_EQ(hit_test_ui(u.s, {900, 480}), front);   // (0.2, 0.2)
    EXPECT_EQ(hit_test_ui(u.s, {955, 535}), front);   // (0.475, 0.475): just inside the long edge
    EXPECT_EQ(hit_test_ui(u.s, {970, 550}), back);    // (0.55, 0.55): in the rectangle, past the edge
    EXPECT_EQ(hit_test_ui(u.s, {1040, 620}), back);

    // Scaled twice about its centre: (760,340)-(1160,740).
    front->local_scale = {2, 2, 1};
    // The rectangle is now 400 wide from 760, so (800 - 760) / 400 = 0.1: the shape grows with the
    // node's scale.
    EXPECT_EQ(hit_test_ui(u.s, {800, 380}), front);   // (0.1, 0.1)
    EXPECT_EQ(hit_test_ui(u.s, {1100, 700}), back);   // (0.85, 0.85)
    // A clip over the left half of the window leaves only that part of it.
    front->local_scale = {1, 1, 1};
    Node* clip = u.box("clip", nullptr, {0, 0}, {0, 0}, {880, 1080});
    // The clip box is a later sibling than back and covers it on the left, so as a hit target it
    // would take the points that front misses.
    must(clip->get<Image>()).hit_target = false;
    clip->add<ClipMask>();
    front->set_parent(clip);
    // Anchors refer to the parent, so the move under clip calls for a new placement. Clip starts
    // at (0, 0), which makes the offset equal to the window position and puts front back at (860,
    // 440).
    must(front->get<Layout>()).set_anchor({0, 0}, {0, 0});
    must(front->get<Layout>()).offset = {860, 440};
    // Fractions (0.05, 0.05), and 870 is left of the clip's edge at 880.
    EXPECT_EQ(hit_test_ui(u.s, {870, 450}), front);
    EXPECT_EQ(hit_test_ui(u.s, {890, 450}), back) << "inside the shape, outside the clip";

    // A triangle without area covers nothing.
    must(front->get<Image>()).shape = std::make_shared<const Shape>(std::vector<Vec2>{{0, 0}, {0.5f, 0.5f}, {1, 1}});
    EXPECT_EQ(hit_test_ui(u.s, {870, 450}), back);
}

TEST(HitTest, TopmostActiveHitTarget) {
    UiScene u;
    Node* back = u.box("back", nullptr, {.5f, .5f}, {.5f, .5f}, {400, 400});
    Node* front = u.box("front", nullptr, {.5f, .5f}, {.5f, .5f}, {200, 200});
    Node* child = u.box("child", back, {.5f, .5f}, {.5f, .5f}, {100, 100});
    // The centre lies in all three boxes. The edge point, x = 1110, is in back (760 to 1160) but
    // beyond front (to 1060) and child (to 1010), and x = 1210 is beyond them all.
    const Vec2 centre{960, 540}, edge{960 + 150, 540}, outside{960 + 250, 540};

    EXPECT_EQ(hit_test_ui(u.s, centre), front);  // the later sibling is on top of back's child
    EXPECT_EQ(hit_test_ui(u.s, edge), back);
    EXPECT_EQ(hit_test_ui(u.s, outside), nullptr);

    front->set_active(false);
    EXPECT_EQ(hit_test_ui(u.s, centre), child);  // a child lies above its parent
    // With hit_target off the image lets the point through to what lies below it, here the child's
    // own parent.
    must(child->get<Image>()).hit_target = false;
    EXPECT_EQ(hit_test_ui(u.s, centre), back);
    // A disabled image is no target either, and with none left under the point the answer is null.
    must(back->get<Image>()).enabled = false;
    EXPECT_EQ(hit_test_ui(u.s, centre), nullptr);

    // A label with hit_target on is a target of its own.
    auto* label = child->add<Text>();
    // The child's image still has hit_target off, so the text alone makes the node a hit.
    EXPECT_EQ(hit_test_ui(u.s, centre), child);
    label->hit_target = false;
    EXPECT_EQ(hit_test_ui(u.s, centre), nullptr);
}

TEST(HitTest, CanvasesBySortOrderAndMasks) {
    UiScene u;
    Node* low = u.box("low", nullptr, {.5f, .5f}, {.5f, .5f}, {400, 400});
    Node* overlay = u.s.create("overlay");
    overlay->add<Canvas>()->sort_order = 5;
    Node* top = create_ui(u.s, "top", overlay);
    top->add<Image>();
    overlay->move_to_first();  // earlier in the hierarchy, higher sort order
    EXPECT_EQ(hit_test_ui(u.s, {960, 540}), top);
    // Now below the scene's own canvas, so the order between canvases comes from sort_order and
    // not from their place in the hierarchy.
    must(overlay->get<Canvas>()).sort_order = -1;
    EXPECT_EQ(hit_test_ui(u.s, {960, 540}), low);
    overlay->set_active(false);

    // A masked viewport hides the part of its content that lies outside it.
    Node* view = u.box("view", nullptr, {.5f, .5f}, {.5f, .5f}, {100, 100});  // (910,490)-(1010,590)
    must(view->get<Image>()).hit_target = false;
    view->add<ClipMask>();
    // Hung from the top of the view and three times as high, so it reaches 200 below the view's
    // bottom edge at 490.
    Node* content = u.box("content", view, {.5f, 1}, {.5f, 1}, {100, 300});  // (910,290)-(1010,590)
    EXPECT_EQ(hit_test_ui(u.s, {960, 500}), content);
    EXPECT_EQ(hit_test_ui(u.s, {960, 400}), low);  // content is there, but clipped
    // A disabled mask stops clipping, and the same point now reaches the content.
    must(view->get<ClipMask>()).enabled = false;
    EXPECT_EQ(hit_test_ui(u.s, {960, 400}), content);
}

// Amounts outside 0 to 1 are pulled to the nearer end: 1.5 gives 1 and -0.2 gives 0. A new image
// is full.
TEST(Widgets, ImageFillAmountIsClamped) {
    Image img;
    EXPECT_FLOAT_EQ(img.fill_amount(), 1);
    img.set_fill_amount(0.25f);
    EXPECT_FLOAT_EQ(img.fill_amount(), 0.25f);
    img.set_fill_amount(1.5f);
    EXPECT_FLOAT_EQ(img.fill_amount(), 1);
    img.set_fill_amount(-0.2f);
    EXPECT_FLOAT_EQ(img.fill_amount(), 0);
}

TEST(Widgets, SliderClampsAndNotifies) {
    Scene s;
    Node* o = create_ui(s, "slider", nullptr);
    Node* fill = create_ui(s, "fill", o);
    auto* slider = o->add<Slider>();
    // The slider shows its value through the anchors of this rectangle: anchor_min.x stays 0 and
    // anchor_max.x is the value's fraction of the range.
    slider->fill_rect = fill->get<Layout>();
    std::vector<float> heard;
    slider->on_value_changed.add([&](float v) { heard.push_back(v); });
    slider->set_range(0, 9);
    slider->set_whole_numbers(true);
    EXPECT_TRUE(heard.empty());  // the value 0 did not change

    // Rounded to 4 because whole numbers are on, and the callback hears the rounded value.
    slider->set_value(3.6f);
    slider->set_value(4);     // unchanged: no call
    slider->set_value(20);    // clamped to 9
    slider->set_value(-1);    // clamped to 0
    // Changes the value and moves the fill rectangle without calling the listeners, so 6 is
    // missing from heard.
    slider->set_value_quietly(6);
    EXPECT_EQ(heard, (std::vector<float>{4, 9, 0}));
    EXPECT_FLOAT_EQ(slider->value(), 6);
    EXPECT_FLOAT_EQ(slider->normalized_value(), 6.f / 9);
    EXPECT_FLOAT_EQ(must(fill->get<Layout>()).anchor_max.x, 6.f / 9);
    EXPECT_FLOAT_EQ(must(fill->get<Layout>()).anchor_min.x, 0);

    // The value 6 lies above the new maximum, so it becomes 5 and the listeners are told.
    slider->set_range(0, 5);  // the value follows the new range, and that is a change
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_EQ(heard.back(), 5);
    // Has to come before the next call: 0.3 of the range 0 to 5 is 1.5, which whole numbers would
    // round.
    slider->set_whole_numbers(false);
    slider->set_normalized_value(0.3f);
    EXPECT_FLOAT_EQ(slider->value(), 1.5f);
}

TEST(Widgets, TextFieldEditsByCodePoint) {
    Scene s;
    Node* o = create_ui(s, "field", nullptr);
    auto* field = o->add<TextField>();
    auto* shown = o->add<Text>();
    Node* hint = create_ui(s, "hint", o);
    field->text_component = shown;
    field->placeholder = hint->add<Text>();
    std::vector<std::string> changes;
    field->on_value_changed.add([&](const std::string& t) { changes.push_back(t); });

    // The literal is split because a hex escape takes every hex digit that follows, and b is one.
    field->set_text("A\xC3\xB1" "b");  // "Añb": ñ is two bytes
    EXPECT_EQ(field->length(), 3);
    EXPECT_FALSE(field->placeholder->enabled);
    // Caret positions count code points, so 2 is just after the ñ, and backspace removes both of
    // its bytes and steps back to 1.
    field->set_caret(2);
    field->backspace();
    EXPECT_EQ(field->text(), "Ab");
    EXPECT_EQ(field->caret(), 1);
    field->insert("\xD1\x91");  // ё
    EXPECT_EQ(field->text(), "A\xD1\x91" "b");
    EXPECT_EQ(field->caret(), 2);
    // Left takes the caret from 2 to 1, in front of the inserted letter, which delete_forward then
    // removes.
    field->handle_key(Key::Left);
    field->delete_forward();
    EXPECT_EQ(field->text(), "Ab");
    field->handle_key(Key::Home);
    field->backspace();  // nothing before the caret
    field->handle_key(Key::End);
    field->delete_forward();  // nothing after it
    EXPECT_EQ(shown->text, "Ab");
    // Four real edits give four calls; the two deletions at the ends of the text changed nothing
    // and are not reported.
    EXPECT_EQ(changes, (std::vector<std::string>{"A\xC3\xB1" "b", "Ab", "A\xD1\x91" "b", "Ab"}));

    // Invalid bytes are repaired, control characters dropped.
    field->set_text("a\xFF" "b\n");
    // The byte FF cannot occur in UTF-8 and turns into the replacement character U+FFFD, three
    // bytes long.
    EXPECT_EQ(field->text(), "a\xEF\xBF\xBD" "b");
    field->set_text("");
    EXPECT_TRUE(field->placeholder->enabled);

    // The limit counts code points.
    field->character_limit = 3;
    field->set_text("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2");  // "Прив"
    // Three letters of two bytes each are kept, so the cut falls between letters and not inside
    // one.
    EXPECT_EQ(field->text(), "\xD0\x9F\xD1\x80\xD0\xB8");
    field->set_caret(3);
    // The field is already at its limit, so its length stays 3.
    field->insert("x");
    EXPECT_EQ(field->length(), 3);
}

TEST(Widgets, IntegerTextFieldTakesDigitsAndOneLeadingMinus) {
    TextField field;
    field.content_type = TextField::ContentType::IntegerNumber;
    field.set_text("-12a3");
    EXPECT_EQ(field.text(), "-123");
    // The caret is between 1 and 2, and a minus is taken only at the very start.
    field.set_caret(2);
    field.insert("-");
    EXPECT_EQ(field.text(), "-123");
    field.set_caret(0);
    field.insert("5");  // nothing goes before the minus sign
    EXPECT_EQ(field.text(), "-123");
    field.set_text("42");
    field.set_caret(0);
    field.insert("-");
    EXPECT_EQ(field.text(), "-42");
    // A misplaced minus is dropped by itself; the digits around it are kept.
    field.set_text("1-2");
    EXPECT_EQ(field.text(), "12");
}

TEST(Widgets, ColourMarkupRuns) {
    const Color base = Color::white();
    auto runs = color_runs("Gold <color=#FFB600>12</color> left", base);
    // An assert, because the lines below index the runs.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Gold ");
    EXPECT_EQ(runs[1].text, "12");
    // The tag's digits are read in pairs, hex B6 being 182. Six digits leave alpha at 1, eight
    // give it as well: hex 80 is 128.
    EXPECT_EQ(runs[1].color, (Color{1, 182 / 255.f, 0, 1}));
    EXPECT_EQ(runs[2].text, " left");
    EXPECT_EQ(runs[2].color, base);

    runs = color_runs("<color=#FF000080>a<color=#00FF00>b</color>c</color>", base);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].color, (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(runs[1].color, (Color{0, 1, 0, 1}));
    // The inner closing tag goes back to the outer colour, not to the base. The last closing tag
    // has no text after it and adds no empty run.
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_EQ(runs[2].color, runs[0].color);

    // Malformed tags and a stray closing tag stay as text.
    EXPECT_EQ(plain_text("<color=#FFB6>x</color>"), "<color=#FFB6>x</color>");
    EXPECT_EQ(plain_text("a</color>b"), "a</color>b");
    EXPECT_EQ(plain_text("<color=#FFB600>10</color> + <color=#FFFFFF>2</color>"), "10 + 2");
    ASSERT_EQ(color_runs("a</color>b", base).size(), 1u);
}
