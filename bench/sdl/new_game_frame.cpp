// Drawing one frame of the new-game panel at 1920 x 1080 in the software path: the Map tab (the menu's
// background, the panel with its tab bar, the scenario list, the map buttons, the centre panel and the
// picture of map 0, 238 shaped regions in their owners' colours), and the Player tab (the centre
// panel, the two country lists of 278 prepared rows each, about 150 of them shown on map 0 "2013", and
// the search), and the Regions tab (its country list, and the picture of map 0 with the borders, 238 flags and
// the start armies, unzoomed and at the largest zoom, where most of it lies outside the view). The goal
// is under 4 ms, so that a target of 120 frames per second leaves room. Read the median of the
// repetitions.
//
// Nothing changes in those frames, so they show what the software path kept of the last one; in
// RegionsTabRepainted one region of the map changes colour every frame (as painting by mouse does):
// the map's view is drawn again every frame, over the kept picture of the panel under it.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "menu/menu_scene.h"
#include "platform/app.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/text.h"

using namespace tabula;
using namespace tabula::sdl;

namespace {

void draw_tab(benchmark::State& state, void (MenuNewGame::*tab)(), float zoom_step = 0, bool repaint = false) {
    LogCapture quiet;
    SDL_Init(0);
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
        HeadlessApp app("/tmp/tabula-bench-new-game-frame");
        Prefs prefs;
        MenuScene menu(menu_scene_values(), MenuServices{&app, &prefs});
        menu.start();
        menu.menu.MB_TabOn_NewGame();
        menu.tasks().run_until_idle(64);
        (menu.menu.*tab)();
        menu.tasks().run_until_idle(64);
        if (zoom_step > 0) menu.menu.NG_R_Map_ZoomingBySlider(zoom_step);
        menu.scene.set_screen({1920, 1080});
        Fonts fonts;
        {
            SceneRenderer r(target, fonts);
            r.set_draw_path(SceneRenderer::DrawPath::Software);
            // The frames after the first ones: labels composed, outlines of the shapes made.
            const Input still;
            for (int i = 0; i < 2; ++i) {
                menu.scene.step(still, 1.0f / 120);
                r.draw(menu.scene);
            }
            const std::uint64_t views_before = r.ui_views_drawn();
            const std::vector<Image*>* regions = menu.menu.NG_R_Map_Widgets(0).colours;
            std::size_t frame = 0;
            for (auto _ : state) {
                if (repaint && regions && !regions->empty()) {
                    Image* region = (*regions)[frame++ % regions->size()];
                    region->color = Color{region->color.g, region->color.b, region->color.r, region->color.a};
                }
                // A frame of the loop: the scene's step (input, updates), then the drawing.
                menu.scene.step(still, 1.0f / 120);
                r.draw(menu.scene);
                SDL_RenderFlush(target);
            }
            // Clipped views drawn again rather than shown from the pictures kept of them (0 while still).
            state.counters["views_drawn"] = static_cast<double>(r.ui_views_drawn() - views_before);
        }
        SDL_DestroyRenderer(target);
        SDL_FreeSurface(surface);
    }
    SDL_Quit();
}

void BM_DrawFrame_MapTab(benchmark::State& state) { draw_tab(state, &MenuNewGame::NG_TabOn_Map); }
void BM_DrawFrame_PlayerTab(benchmark::State& state) { draw_tab(state, &MenuNewGame::NG_TabOn_Player); }
void BM_DrawFrame_RegionsTab(benchmark::State& state) { draw_tab(state, &MenuNewGame::NG_TabOn_Regions); }
void BM_DrawFrame_RegionsTabZoomed(benchmark::State& state) { draw_tab(state, &MenuNewGame::NG_TabOn_Regions, 9); }
void BM_DrawFrame_RegionsTabRepainted(benchmark::State& state) {
    draw_tab(state, &MenuNewGame::NG_TabOn_Regions, 0, true);
}

}  // namespace

BENCHMARK(BM_DrawFrame_PlayerTab)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawFrame_MapTab)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawFrame_RegionsTab)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawFrame_RegionsTabZoomed)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawFrame_RegionsTabRepainted)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
