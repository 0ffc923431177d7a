// The platform's per-frame costs: finding the map shape under a tap (240 region polygons and 500
// markers, as on the largest map) and one frame step over a screen of 300 widgets.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/events.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "platform/world.h"

using namespace tabula;

namespace {

// A 16 x 15 grid of regions over a 4 x 3 world, each a 12-triangle fan around its centre, with an army
// marker on most regions and ship markers between them.
void build_map(Scene& s) {
    Node* map = s.create("map");
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> jitter(-0.02f, 0.02f);
    const float cw = 4.f / 16, ch = 3.f / 15;
    int markers = 0;
    for (int i = 0; i < 240; ++i) {
        Node* reg = s.create("region", map);
        const float cx = (static_cast<float>(i % 16) + 0.5f) * cw, cy = (static_cast<float>(i / 16) + 0.5f) * ch;
        reg->local_position = {cx, cy, 0};
        std::vector<Vec2> tris;
        for (int k = 0; k < 12; ++k) {
            const float a0 = static_cast<float>(k) * 6.2831853f / 12, a1 = static_cast<float>(k + 1) * 6.2831853f / 12;
            const float r0 = 0.5f * cw + jitter(rng), r1 = 0.5f * cw + jitter(rng);
            tris.push_back({0, 0});
            tris.push_back({std::cos(a0) * r0, std::sin(a0) * r0 * ch / cw});
            tris.push_back({std::cos(a1) * r1, std::sin(a1) * r1 * ch / cw});
        }
        reg->add<TapReceiver>()->set_triangles(tris);
        for (int m = 0; m < 2 && markers < 500; ++m, ++markers) {
            Node* marker = s.create("marker", reg);
            marker->local_position = {m == 0 ? -0.05f : 0.05f, 0.03f, 0};
            auto* r = marker->add<TapReceiver>();
            r->set_circle({0, 0}, 0.02f);
            r->draw_order = 10;
        }
    }
    s.create("camera")->add<Camera>()->view_size = 1.5f;
    s.main_camera()->node()->local_position = {2, 1.5f, -10};
}

void BM_WorldHitTest(benchmark::State& state) {
    Scene s;
    build_map(s);
    std::mt19937 rng(2);
    std::uniform_real_distribution<float> ux(0, 4), uy(0, 3);
    std::vector<Vec2> points(1024);
    for (Vec2& p : points) p = {ux(rng), uy(rng)};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hit_test_world(s, points[i++ & 1023]));
    }
}
BENCHMARK(BM_WorldHitTest);

// A press and release on the map, as the frame step delivers them (UI check, camera, receivers).
void BM_FrameStepWorldTap(benchmark::State& state) {
    Scene s;
    s.set_screen({1920, 1080});
    build_map(s);
    int taps = 0;
    for (TapReceiver* r : s.registry<TapReceiver>()) r->on_release.add([&](const TapEvent&) { ++taps; });
    const std::vector<Input> frames = tap_frames({900, 500});
    for (auto _ : state) {
        for (const Input& f : frames) s.step(f, 1.f / 120);
    }
    benchmark::DoNotOptimize(taps);
}
BENCHMARK(BM_FrameStepWorldTap);

// Ten panels of 15 rows, each row a button with a label: 300 widgets, the lists laid out by groups and
// scrolled in masked viewports.
void build_ui(Scene& s) {
    s.set_screen({1920, 1080});
    Node* canvas = s.create("canvas");
    canvas->add<Canvas>();
    for (int p = 0; p < 10; ++p) {
        Node* view = create_ui(s, "view", canvas);
        auto* vrt = view->get<Layout>();
        vrt->set_anchor({0, 0}, {0, 0});
        vrt->size = {180, 400};
        vrt->offset = {static_cast<float>(p) * 190, 100};
        view->add<Image>();
        view->add<ClipMask>();
        auto* scroll = view->add<ScrollView>();
        Node* content = create_ui(s, "content", view);
        auto* crt = content->get<Layout>();
        crt->set_anchor({0, 1}, {0, 1});
        crt->size = {180, 15 * 34};
        content->add<LayoutGroup>()->spacing = 2;
        scroll->content = crt;
        for (int r = 0; r < 15; ++r) {
            Node* row = create_ui(s, "row", content);
            row->get<Layout>()->size = {180, 32};
            row->add<Image>();
            row->add<Button>();
            row->add<Outline>()->enabled = false;
            Node* label = create_ui(s, "label", row);
            label->get<Layout>()->stretch();
            label->add<Text>()->text = "Country";
        }
    }
}

// A finger held and moving over the widgets: every frame lays out and hit-tests the whole UI.
void BM_FrameStep300WidgetsTouching(benchmark::State& state) {
    Scene s;
    build_ui(s);
    InputSim sim;
    sim.press(0, {95, 300});
    s.step(sim.frame(), 1.f / 120);
    float x = 95;
    for (auto _ : state) {
        x = x > 1800 ? 95 : x + 1;
        sim.move(0, {x, 300});
        s.step(sim.frame(), 1.f / 120);
    }
}
BENCHMARK(BM_FrameStep300WidgetsTouching);

// No pointer activity: the frame only keeps the layout up to date.
void BM_FrameStep300WidgetsIdle(benchmark::State& state) {
    Scene s;
    build_ui(s);
    const Input idle;
    for (auto _ : state) s.step(idle, 1.f / 120);
}
BENCHMARK(BM_FrameStep300WidgetsIdle);

void BM_UiHitTest300Widgets(benchmark::State& state) {
    Scene s;
    build_ui(s);
    std::vector<UiNode> nodes;
    collect_ui(s, nodes);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> ux(0, 1920), uy(0, 1080);
    std::vector<Vec2> points(1024);
    for (Vec2& p : points) p = {ux(rng), uy(rng)};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(hit_test_ui(nodes, points[i++ & 1023]));
}
BENCHMARK(BM_UiHitTest300Widgets);

}  // namespace

BENCHMARK_MAIN();
