// One frame of the gameplay scene of map 0 (Europe, "2013") in the software path at 1920 x 1080, with
// the HUD over the map, while the player pans and zooms. Each frame steps the scene with the input,
// then draws it. Read the median of the repetitions.
//
//   PanAndZoom   a finger drags back and forth across the map and every 30 frames the wheel steps in
//                (later out again): the camera moves every frame; the goal is a median under 4 ms, so
//                that a target of 120 frames per second leaves room for the game
//   PinchZoom    two fingers pinch in and out without pause: the zoom changes every frame and the map
//                is rasterised whole every frame (for comparison)
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "fixtures/started_game.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/text.h"
#include "platform/world.h"

using namespace tabula;
using namespace tabula::sdl;

namespace {

enum class Gesture { PanAndZoom, Pinch };

void run(benchmark::State& state, Gesture gesture) {
    LogCapture quiet;
    fixture::StartedGame game(0, 0);
    if (!game) {
        state.SkipWithError("the game of map 0 could not be started");
        return;
    }
    GamePlayScr& h = game.hub();
    h.TNT_P_TabOn_Accept_Or_Close();  // the game notes of a new game closed: the map and the HUD
    h.M_UI_Do_SetPlayerPanel();
    Scene& scene = game.scene().scene;
    scene.set_screen({1920, 1080});
    SDL_Init(0);
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
        Fonts fonts;
        {
            SceneRenderer r(target, fonts);
            r.set_draw_path(SceneRenderer::DrawPath::Software);
            InputSim sim;
            const Vec2 centre{960, 540};
            sim.press(0, centre);
            if (gesture == Gesture::Pinch) sim.press(1, centre + Vec2{200, 0});
            scene.step(sim.frame(), 1.0f / 120);
            r.draw(scene);
            int frame = 0;
            for (auto _ : state) {
                ++frame;
                const float t = static_cast<float>(frame % 120) / 60.0f, swing = t < 1 ? t : 2 - t;  // 0 .. 1 .. 0
                Input in;
                if (gesture == Gesture::PanAndZoom) {
                    // Back and forth over 240 pixels, with a wheel step in and later out every 30 frames.
                    sim.move(0, centre + Vec2{swing * 240 - 120, 0});
                    in = sim.frame();
                    if (frame % 30 == 0) in.wheel = frame % 60 == 0 ? -1.0f : 1.0f;
                } else {
                    // The fingers 200 to 500 pixels apart and back.
                    sim.move(0, centre - Vec2{swing * 150, 0});
                    sim.move(1, centre + Vec2{200 + swing * 150, 0});
                    in = sim.frame();
                }
                scene.step(in, 1.0f / 120);
                r.draw(scene);
                SDL_RenderFlush(target);
            }
            state.counters["map_redraws"] = static_cast<double>(r.world_rasterised());
        }
        SDL_DestroyRenderer(target);
        SDL_FreeSurface(surface);
    }
    SDL_Quit();
}

void BM_MapFrame_PanAndZoom(benchmark::State& s) { run(s, Gesture::PanAndZoom); }
void BM_MapFrame_PinchZoom(benchmark::State& s) { run(s, Gesture::Pinch); }

}  // namespace

BENCHMARK(BM_MapFrame_PanAndZoom)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_MapFrame_PinchZoom)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
