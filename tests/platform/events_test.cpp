#include "platform/events.h"

#include <gtest/gtest.h>

#include "support.h"

#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/ui.h"
#include "platform/world.h"

using namespace tabula;

namespace {

// A 1920 x 1080 window (canvas scale 1) with a canvas, and a camera at the origin of size 1, so that
// one world unit is 540 pixels and world (0, 0) is screen (960, 540).
struct Fixture : ::testing::Test {
    Scene s;
    Node* canvas;
    Camera* cam;
    std::vector<std::string> log;

    Fixture() {
        s.set_screen({1920, 1080});
        canvas = s.create("canvas");
        canvas->add<Canvas>();
        cam = s.create("camera")->add<Camera>();
        cam->view_size = 1;
    }
    Node* box(const char* name, Node* parent, Vec2 centre, Vec2 size) {
        Node* o = create_ui(s, name, parent ? parent : canvas);
        auto* rt = &must(o->get<Layout>());
        rt->set_anchor({0, 0}, {0.5f, 0.5f});
        rt->size = size;
        rt->offset = centre;
        o->add<Image>();
        return o;
    }
    Button* button(const char* name, Vec2 centre, Vec2 size = {200, 100}) {
        auto* b = box(name, nullptr, centre, size)->add<Button>();
        b->on_click.add([this, name] { log.push_back(std::string("click ") + name); });
        return b;
    }
    void run(const std::vector<Input>& frames) {
        for (const Input& f : frames) s.step(f, 1.f / 60);
    }
};

}  // namespace

TEST_F(Fixture, ButtonClicksOnPressAndReleaseOverIt) {
    Button* ok = button("ok", {500, 500});
    ok->on_click.add([this] { log.push_back("second listener"); });
    button("other", {1000, 500});

    run(tap_frames({500, 500}, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"click ok", "second listener"}));
    log.clear();

    run(drag_frames({500, 500}, {1000, 500}, 3));  // press on ok, release on other
    run(drag_frames({1000, 500}, {500, 500}, 3));  // press on other, release on ok
    run(drag_frames({500, 500}, {1500, 900}, 2));  // released over nothing
    EXPECT_TRUE(log.empty());

    run(drag_frames({480, 480}, {560, 530}, 2));  // moved but still over ok: a click
    EXPECT_EQ(log.size(), 2u);
    log.clear();

    // A tap on the button's label is a tap on the button.
    Node* label = create_ui(s, "label", ok->node());
    label->add<Text>();
    run(tap_frames({500, 500}));
    EXPECT_EQ(log.size(), 2u);
    log.clear();

    ok->interactable = false;
    run(tap_frames({500, 500}));
    ok->interactable = true;
    ok->enabled = false;
    run(tap_frames({500, 500}));
    ok->enabled = true;
    EXPECT_TRUE(log.empty());

    // Made non-interactable between press and release.
    InputSim sim;
    sim.press(0, {500, 500});
    s.step(sim.frame(), 0.016f);
    EXPECT_TRUE(ok->pressed());
    ok->interactable = false;
    sim.release(0);
    s.step(sim.frame(), 0.016f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(ok->pressed());
}

TEST_F(Fixture, ButtonUnderAWidgetOnTopGetsNothing) {
    button("ok", {500, 500});
    box("cover", nullptr, {500, 500}, {50, 50});
    run(tap_frames({500, 500}));
    EXPECT_TRUE(log.empty());
    run(tap_frames({560, 500}));  // beside the cover
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Fixture, SliderFollowsPressAndDrag) {
    Node* o = box("slider", nullptr, {960, 540}, {400, 40});  // x 760 .. 1160
    auto* slider = o->add<Slider>();
    slider->set_range(0, 4);
    slider->set_whole_numbers(true);
    std::vector<float> heard;
    slider->on_value_changed.add([&](float v) { heard.push_back(v); });

    run(drag_frames({760 + 100, 540}, {2000, 560}, 2));  // press at a quarter, drag past the right end
    EXPECT_EQ(heard.front(), 1);
    EXPECT_FLOAT_EQ(slider->value(), 4);

    heard.clear();
    slider->interactable = false;
    run(tap_frames({760, 540}));
    EXPECT_TRUE(heard.empty());
}

TEST_F(Fixture, TextFieldFocusTypingAndEndEdit) {
    Node* o = box("field", nullptr, {500, 500}, {300, 60});
    auto* field = o->add<TextField>();
    std::vector<std::string> ended;
    field->on_end_edit.add([&](const std::string& t) { ended.push_back(t); });
    button("elsewhere", {1500, 500});

    InputSim sim;
    sim.type("ignored");  // nothing is focused
    s.step(sim.frame(), 0.016f);
    EXPECT_EQ(field->text(), "");

    run(tap_frames({500, 500}));
    ASSERT_TRUE(field->focused());
    EXPECT_EQ(s.events().focused(), field);
    sim.type("ab\xC3\xA9");  // "abé"
    sim.key(Key::Backspace);
    sim.key(Key::Left);
    sim.type("-");
    s.step(sim.frame(), 0.016f);
    EXPECT_EQ(field->text(), "a-b");
    sim.key(Key::Enter);
    s.step(sim.frame(), 0.016f);
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ended, (std::vector<std::string>{"a-b"}));

    run(tap_frames({500, 500}));
    EXPECT_TRUE(field->focused());
    run(tap_frames({1500, 500}));  // a press elsewhere ends the edit
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(log.size(), 1u);

    run(tap_frames({500, 500}));
    o->set_active(false);  // a hidden field loses the focus at the next frame
    s.step(Input{}, 0.016f);
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ended.size(), 3u);
}

TEST_F(Fixture, ScrollViewDragsWheelsAndCancelsClicks) {
    Node* view = box("view", nullptr, {960, 540}, {300, 200});  // y 440 .. 640
    view->add<ClipMask>();
    auto* scroll = view->add<ScrollView>();
    scroll->horizontal = false;
    Node* content = create_ui(s, "content", view);
    auto* crt = &must(content->get<Layout>());
    crt->set_anchor({0.5f, 1}, {0.5f, 1});
    crt->size = {300, 640};
    scroll->content = crt;
    auto* row = box("row", content, {150, -50}, {300, 32})->add<Button>();  // near the top of the content
    int clicks = 0;
    row->on_click.add([&] { ++clicks; });
    must(row->node()->get<Layout>()).set_anchor({0, 1}, {0.5f, 0.5f});

    EXPECT_FLOAT_EQ(scroll->normalized_position().y, 1);  // top shown
    // The row's centre is 50 below the top (640): screen y 590.
    run(drag_frames({960, 590}, {960, 690}, 4));
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(crt->offset.y, 100);
    EXPECT_NEAR(scroll->normalized_position().y, 1 - 100.f / 440, 1e-5);

    run(drag_frames({960, 500}, {960, 1500}, 2));  // far past the end: clamped to the bottom
    EXPECT_FLOAT_EQ(crt->offset.y, 440);
    EXPECT_NEAR(scroll->normalized_position().y, 0, 1e-5);

    InputSim sim;
    sim.hover({960, 540});
    sim.wheel(2);  // towards the top again, 30 units a step
    s.step(sim.frame(), 0.016f);
    EXPECT_FLOAT_EQ(crt->offset.y, 380);

    scroll->set_normalized_position({0, 1});
    EXPECT_FLOAT_EQ(crt->offset.y, 0);
    run(tap_frames({960, 590}));  // a tap that does not drag still clicks the row
    EXPECT_EQ(clicks, 1);
}

TEST_F(Fixture, PointerOverWidgetByFinger) {
    box("panel", nullptr, {300, 300}, {200, 200});
    InputSim sim;
    sim.press(0, {300, 300});
    sim.press(1, {1500, 900});
    s.step(sim.frame(), 0.016f);
    EXPECT_TRUE(s.is_pointer_over_widget(0));
    EXPECT_FALSE(s.is_pointer_over_widget(1));
    EXPECT_TRUE(s.is_pointer_over_widget(-1));  // the primary pointer follows finger 0
    EXPECT_FALSE(s.is_pointer_over_widget(7));
    sim.release(0);
    sim.release(1);
    s.step(sim.frame(), 0.016f);
    EXPECT_TRUE(s.is_pointer_over_widget(0));  // the touch is still listed on the frame it ends
    s.step(sim.frame(), 0.016f);
    EXPECT_FALSE(s.is_pointer_over_widget(0));
}

TEST_F(Fixture, WorldTapsGoToTopmostReceiverAndPairPressWithRelease) {
    // A region: the square (-1,-1)..(1,1) in two triangles; a marker circle at (0.5, 0), radius 0.1.
    Node* region = s.create("region");
    auto* area = region->add<TapReceiver>();
    area->set_triangles({{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}});
    Node* marker = s.create("marker");
    marker->local_position = {0.5f, 0, 0};
    auto* ring = marker->add<TapReceiver>();
    ring->set_circle({0, 0}, 0.1f);
    ring->draw_order = 5;
    marker->move_to_first();  // order, not the hierarchy, decides
    struct Seen {
        std::string what;
        Vec3 world;
        bool over;
    };
    std::vector<Seen> seen;
    auto listen = [&](TapReceiver* r, const char* name) {
        r->on_press.add([&, name](const TapEvent& e) { seen.push_back({std::string(name) + " press", e.world, e.over}); });
        r->on_release.add([&, name](const TapEvent& e) { seen.push_back({std::string(name) + " release", e.world, e.over}); });
    };
    listen(area, "area");
    listen(ring, "marker");

    const Vec2 on_marker{960 + 0.5f * 540, 540};  // world (0.5, 0)
    run(tap_frames(on_marker));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].what, "marker press");
    EXPECT_NEAR(seen[0].world.x, 0.5f, 1e-5);
    EXPECT_NEAR(seen[0].world.y, 0, 1e-5);
    EXPECT_EQ(seen[1].what, "marker release");
    EXPECT_TRUE(seen[1].over);
    seen.clear();

    // Pressed on the marker, released on the area beside it: the marker hears a release not over it.
    run(drag_frames(on_marker, {960 - 270, 540}, 3));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].what, "marker release");
    EXPECT_FALSE(seen[1].over);
    seen.clear();

    // The marker ring leaves the area free beside it; outside both: nothing.
    run(tap_frames({960 - 270, 540}));
    run(tap_frames({100, 100}));  // world (-1.6, -0.81): outside the square
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].what, "area press");
    EXPECT_TRUE(seen[1].over);
    seen.clear();

    // Inactive or disabled receivers take nothing; the one below gets the tap.
    marker->set_active(false);
    run(tap_frames(on_marker));
    marker->set_active(true);
    ring->enabled = false;
    run(tap_frames(on_marker));
    ring->enabled = true;
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].what, "area press");
    EXPECT_EQ(seen[2].what, "area press");
    seen.clear();

    // A press over a widget reaches no receiver, and its release none either.
    Node* panel = box("panel", nullptr, on_marker, {100, 100});
    run(tap_frames(on_marker));
    EXPECT_TRUE(seen.empty());
    // A press on the map whose release lands on a widget still pairs with its receiver.
    run(drag_frames({960 - 270, 540}, on_marker, 2));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].what, "area release");
    panel->set_active(false);

    // The camera moved and zoomed: the same screen point is another world point.
    seen.clear();
    cam->node()->local_position = {0.5f, 0, -10};
    cam->view_size = 0.5f;
    run(tap_frames({960, 540}));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].what, "marker press");
}

TEST_F(Fixture, FrameRunsMapThenUiThenUpdatesThenTasks) {
    button("ok", {300, 300});
    log.clear();
    Node* region = s.create("region");
    auto* area = region->add<TapReceiver>();
    area->set_rect({-0.5f, -0.5f, 1, 1});
    area->on_release.add([this](const TapEvent&) { log.push_back("map"); });
    s.on_update([this](float) {
        if (!log.empty()) log.push_back("update");
    });
    s.set_tasks_hook([this](float) {
        if (!log.empty()) log.push_back("tasks");
    });
    // Finger 0 (the primary pointer) on the map, finger 1 on the button; both lift in one frame.
    InputSim sim;
    sim.press(0, {960, 540});
    sim.press(1, {300, 300});
    s.step(sim.frame(), 0.016f);
    sim.release(0);
    sim.release(1);
    s.step(sim.frame(), 0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"map", "click ok", "update", "tasks"}));
    EXPECT_EQ(s.frame_count(), 2u);
    EXPECT_NEAR(s.time(), 0.032, 1e-6);
}

TEST_F(Fixture, UpdatesCanBeRemovedAndDestroyedReceiversGetNoRelease) {
    int runs = 0;
    Scene::UpdateId id = 0;
    id = s.on_update([&](float) {
        ++runs;
        s.remove_update(id);
    });
    s.step(Input{}, 0.016f);
    s.step(Input{}, 0.016f);
    EXPECT_EQ(runs, 1);

    Node* region = s.create("region");
    auto* area = region->add<TapReceiver>();
    area->set_rect({-0.5f, -0.5f, 1, 1});
    int releases = 0;
    area->on_release.add([&](const TapEvent&) { ++releases; });
    InputSim sim;
    sim.press(0, {960, 540});
    s.step(sim.frame(), 0.016f);
    EXPECT_EQ(s.events().pressed_receiver(), area);
    s.destroy(region);
    sim.release(0);
    s.step(sim.frame(), 0.016f);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(s.events().pressed_receiver(), nullptr);
}
