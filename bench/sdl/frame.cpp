// Drawing one frame in the software renderer at 1920 x 1080: 240 filled region polygons with 240
// markers on the map, and 300 widgets (150 labels, 150 images) in a HUD strip and a list panel, one
// label changing every frame (as a frame-rate label does). The goal is under 4 ms, so that a target
// of 120 frames per second leaves room for the game. Read the median of the repetitions.
//
//   StillMap     the map stands still (its kept layer is copied, not rasterised)
//   MovingMap    the camera moves every frame (the map is rasterised every frame)
//   SdlRenderer  the moving frame drawn through SDL's own software renderer (geometry for the regions,
//                its blending for the panels), for comparison
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/text.h"
#include "platform/ui.h"
#include "platform/world.h"

using namespace tabula;
using namespace tabula::sdl;

namespace {

struct FrameScene {
    Scene scene;
    Camera* camera = nullptr;
    Text* changing = nullptr;

    FrameScene() {
        scene.set_screen({1920, 1080});
        Node* cam = scene.create("Camera");
        camera = cam->add<Camera>();
        camera->view_size = 1.0f;
        camera->background = Color::rgb(0x1C3D5A);
        scene.set_main_camera(camera);
        build_map();
        build_ui();
    }

    void build_map() {
        // 20 x 12 regions over 4 x 2.4 world units, each a fan of 16 triangles around its centre with
        // a wobbly outline (so edges are not axis-aligned, as real borders are not).
        Bitmap disc;
        disc.width = disc.height = 32;
        disc.pixels_per_unit = 32 / 0.06f;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const float dx = static_cast<float>(x) - 15.5f, dy = static_cast<float>(y) - 15.5f;
                const float a = std::clamp(16 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
                disc.rgba.insert(disc.rgba.end(), {255, 255, 255, static_cast<std::uint8_t>(a * 255)});
            }
        const Sprite marker = scene.sprites().add("marker", disc);
        const float cw = 4.0f / 20, ch = 2.4f / 12;
        int id = 0;
        for (int j = 0; j < 12; ++j)
            for (int i = 0; i < 20; ++i, ++id) {
                Mesh mesh;
                const int n = 16;
                for (int k = 0; k < n; ++k) {
                    auto at = [&](int q) {
                        const float a = static_cast<float>(q) * 2 * static_cast<float>(M_PI) / n;
                        const float wob = 0.56f + 0.05f * std::sin(static_cast<float>(q * 7 + id));
                        return Vec2{std::cos(a) * cw * wob, std::sin(a) * ch * wob};
                    };
                    mesh.triangles.push_back({0, 0});
                    mesh.triangles.push_back(at(k));
                    mesh.triangles.push_back(at(k + 1));
                }
                Node* reg = scene.create("Region");
                reg->local_position = {-2 + (static_cast<float>(i) + 0.5f) * cw, -1.2f + (static_cast<float>(j) + 0.5f) * ch, 0};
                WorldSprite* area = reg->add<WorldSprite>();
                area->sprite = scene.sprites().add("area", mesh);
                area->color = Color::rgb(0x406020 + static_cast<unsigned>((id * 37) % 160) * 0x010101u);
                Node* m = scene.create("Marker", reg);
                WorldSprite* sr = m->add<WorldSprite>();
                sr->sprite = marker;
                sr->draw_order = 1;
                sr->color = Color::rgb(id % 3 ? 0xFFB600 : 0xE60000);
            }
    }

    Node* image(Node* parent, Vec2 anchor, Vec2 pos, Vec2 size, Color c) {
        Node* o = create_ui(scene, "Image", parent);
        if (Layout* rt = o->get<Layout>()) {
            rt->set_anchor(anchor, anchor);
            rt->offset = pos;
            rt->size = size;
        }
        o->add<Image>()->color = c;
        return o;
    }
    Text* label(Node* parent, Vec2 anchor, Vec2 pos, Vec2 size, const std::string& s, TextAlign align) {
        Node* o = create_ui(scene, "Label", parent);
        if (Layout* rt = o->get<Layout>()) {
            rt->set_anchor(anchor, anchor);
            rt->offset = pos;
            rt->size = size;
        }
        Text* t = o->add<Text>();
        t->text = s;
        t->font_size = 22;
        t->color = Color::white();
        t->alignment = align;
        return t;
    }

    void build_ui() {
        Node* canvas = scene.create("Canvas");
        canvas->add<Canvas>();
        canvas->add<Layout>();
        // HUD: a strip with 10 icons and 10 labels.
        Node* hud = image(canvas, {0.5f, 1}, {0, -40}, {1920, 80}, {0, 0, 0, 0.6f});
        for (int k = 0; k < 10; ++k) {
            image(hud, {0, 0.5f}, {40 + 190.f * static_cast<float>(k), 0}, {40, 40}, Color::rgb(0xFFB600));
            changing = label(hud, {0, 0.5f}, {140 + 190.f * static_cast<float>(k), 0}, {140, 40},
                             "<color=#FFB600>" + std::to_string(1000 + k * 1234) + "</color> +" + std::to_string(k * 7),
                             TextAlign::Left);
        }
        // A list panel: 35 rows of a background, a flag and a button (images) with a name, a number
        // and the button's caption (labels); 19 images and 19 labels above make 300 widgets.
        Node* panel = image(canvas, {1, 0.5f}, {-520, -40}, {1000, 980}, {0.1f, 0.1f, 0.12f, 0.92f});
        panel->add<ClipMask>();
        const char* names[] = {"Aldoria", "Brenn", "Castellan", "Dorvik", "Россия", "España", "Évreux"};
        for (int r = 0; r < 35; ++r) {
            const float y = 460 - 27.f * static_cast<float>(r);
            Node* row = image(panel, {0.5f, 0.5f}, {0, y}, {980, 26}, {1, 1, 1, r % 2 ? 0.06f : 0.12f});
            image(row, {0, 0.5f}, {30, 0}, {36, 22}, Color::rgb(0x2EA222));
            label(row, {0, 0.5f}, {250, 0}, {360, 26}, std::string(names[r % 7]) + " " + std::to_string(r), TextAlign::Left);
            label(row, {0, 0.5f}, {560, 0}, {200, 26}, "<color=#2EA222>" + std::to_string(r * 311) + "</color> regions", TextAlign::Right);
            Node* b = image(row, {1, 0.5f}, {-90, 0}, {160, 24}, Color::rgb(0x0CA9DB));
            label(b, {0.5f, 0.5f}, {0, 0}, {160, 24}, "Negotiate", TextAlign::Center);
        }
        for (int k = 0; k < 19; ++k) {
            image(canvas, {0, 0}, {60 + 70.f * static_cast<float>(k), 50}, {60, 60}, {0.2f, 0.2f, 0.2f, 0.9f});
            label(canvas, {0, 0}, {60 + 70.f * static_cast<float>(k), 50}, {60, 30}, std::to_string(k + 1), TextAlign::Center);
        }
    }
};

struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

void run(benchmark::State& state, SceneRenderer::DrawPath path, bool moving) {
    SDL_Init(0);
    Target target;
    Fonts fonts;
    FrameScene fs;
    {
        SceneRenderer r(target.renderer, fonts);
        r.set_draw_path(path);
        // Warm the caches as the frames after the first ones are: labels composed, pictures made, and
        // (for the still map) its kept layer rasterised.
        r.draw(fs.scene);
        r.draw(fs.scene);
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            fs.changing->text = "FPS " + std::to_string(100 + frame % 40);
            if (moving) fs.camera->node()->local_position.x = 0.002f * static_cast<float>(frame % 100);
            r.draw(fs.scene);
            SDL_RenderFlush(target.renderer);
        }
        state.counters["map_redraws"] = static_cast<double>(r.world_rasterised());
    }
    SDL_Quit();
}

void BM_DrawFrame_StillMap(benchmark::State& s) { run(s, SceneRenderer::DrawPath::Software, false); }
void BM_DrawFrame_MovingMap(benchmark::State& s) { run(s, SceneRenderer::DrawPath::Software, true); }
void BM_DrawFrame_SdlRenderer(benchmark::State& s) { run(s, SceneRenderer::DrawPath::Renderer, true); }

}  // namespace

BENCHMARK(BM_DrawFrame_StillMap)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawFrame_MovingMap)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawFrame_SdlRenderer)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
