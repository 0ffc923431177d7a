/*
 * Drives the game frame by frame, either in real time against SDL's performance counter or, for a
 * screenshot, over a fixed number of frames with a constant time step. run() picks the mode and
 * calls frame(), which drains SDL's queue into input_, steps and draws the current scene and tells
 * whether to go on. Presenting is left to run(), so the picture can be saved first. closed_
 * carries a window close from poll_events() to the end of frame(), and text_input_ keeps SDL's
 * text input from being switched except on a change.
 */
#include "platform/sdl/frame_loop.h"

#include <cstdlib>
#include <string>

#include "platform/events.h"
#include "platform/log.h"
#include "platform/sdl/screenshot.h"

namespace tabula::sdl {

LoopOptions LoopOptions::from_environment() {
    LoopOptions o;
    if (const char* s = std::getenv("TABULA_SCREENSHOT")) o.screenshot = s;
    if (const char* f = std::getenv("TABULA_FRAMES")) {
        char* end = nullptr;
        const long n = std::strtol(f, &end, 10);
        // The end checks refuse an empty value and trailing text, so "12x" is not read as 12. The
        // range is tested on the long, before the cast to int can narrow it.
        if (end != f && *end == '\0' && n >= 1 && n <= 1000000)
            o.frames = static_cast<int>(n);
        else
            log_warning(std::string("TABULA_FRAMES=") + f + " is not a frame count from 1 to 1000000; taking 1");
    }
    if (const char* script = std::getenv("TABULA_INPUT")) {
        // A failed load still sets has_input; its error stays in o.input until run() reports it.
        o.input = load_input_script(script);
        o.has_input = true;
    }
    return o;
}

FrameLoop::FrameLoop(SdlWindow& window, App& app, SceneLoader& loader, SceneRenderer& renderer, AudioBackend* audio)
    : window_(window), app_(app), loader_(loader), renderer_(renderer), audio_(audio) {
    SDL_StopTextInput();  // on only while an input field has the focus (a phone shows its keyboard then)
}

void FrameLoop::poll_events() {
    const Screen points = window_.point_size(), pixels = window_.pixel_size();
    // Renewed each frame because a resize or fullscreen changes the sizes, and handle() converts
    // positions with the ones set here.
    input_.set_window_size(points.width, points.height, pixels.width, pixels.height);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                    window_.toggle_fullscreen();
                    // Goes on with the while loop, so this press does not reach input_.
                    continue;
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.release_all();
                break;
            default: break;
        }
        input_.handle(e);
    }
}

void FrameLoop::follow_focus(Scene* graph) {
    TextField* field = graph ? graph->events().focused() : nullptr;
    if (field && !text_input_) {
        if (const Layout* rt = field->node()->get<Layout>()) {
            // The IME's candidate window goes below the field (window points, y down).
            const Rect r = screen_rect(*rt);
            const Screen points = window_.point_size(), pixels = window_.pixel_size();
            // With 720 points for 1440 pixels k is 0.5: a field whose top is at y 1000 (y up) lies
            // (1440 - 1000) * 0.5 = 220 points below the window's top.
            const float k = pixels.height > 0 ? static_cast<float>(points.height) / static_cast<float>(pixels.height) : 1;
            SDL_Rect ime{static_cast<int>(r.x * k), static_cast<int>((static_cast<float>(pixels.height) - r.top()) * k),
                         static_cast<int>(r.w * k), static_cast<int>(r.h * k)};
            SDL_SetTextInputRect(&ime);
        }
        SDL_StartTextInput();
        text_input_ = true;
    } else if (!field && text_input_) {
        SDL_StopTextInput();
        text_input_ = false;
    }
}

bool FrameLoop::frame(double dt) {
    poll_events();
    const Screen screen = window_.pixel_size();
    auto prepare = [&](Scene* g) {
        if (!g) return;
        g->set_screen(screen);
        if (audio_ && &g->audio() != audio_) g->set_audio(audio_);
    };
    Scene* graph = loader_.current() ? loader_.current()->graph() : nullptr;
    const Input input = input_.frame();
    if (graph) {
        prepare(graph);
        graph->step(input, static_cast<float>(dt));
    }
    loader_.frame(dt);
    // The load in loader_.frame() may have replaced the scene, so the earlier pointer is not used
    // again, and a new scene gets its screen and audio before its first drawing.
    graph = loader_.current() ? loader_.current()->graph() : nullptr;
    if (graph) {
        prepare(graph);
        renderer_.draw(*graph);
    } else {
        SDL_SetRenderDrawColor(window_.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(window_.renderer());
    }
    follow_focus(graph);
    ++frames_;
    return !closed_ && !app_.quit_requested();
}

int FrameLoop::run(const LoopOptions& o) {
    const int rate = app_.target_frame_rate() > 0 ? app_.target_frame_rate() : 60;
    if (o.has_input && o.screenshot.empty()) log_warning("TABULA_INPUT plays only with TABULA_SCREENSHOT; not played");
    if (!o.screenshot.empty()) {
        if (o.has_input && !o.input.error.empty()) {
            log_error("TABULA_INPUT: " + o.input.error);
            return 1;
        }
        // The events are sorted, so the last one has the highest frame. A tap in the final frame
        // warns too, as its release falls one frame later.
        if (!o.input.events.empty() && o.input.events.back().frame > o.frames)
            log_warning("TABULA_INPUT: the events after frame " + std::to_string(o.frames) + " are not played");
        ScriptPlayer input(o.input);
        const double dt = 1.0 / rate;
        for (int i = 1; i <= o.frames; ++i) {
            // Pushed before frame(), whose poll_events() drains the queue, so the events count for
            // this same frame.
            input.play(i, window_);
            const bool go_on = frame(dt);
            // Read before presenting, since SDL does not keep the drawn picture valid afterwards.
            // A quit during the last frame still gives a screenshot, as go_on is tested later.
            if (i == o.frames) return save_screenshot(window_.renderer(), o.screenshot) ? 0 : 1;
            SDL_RenderPresent(window_.renderer());
            if (!go_on) break;
        }
        log_error("Screenshot not written: the game ended before frame " + std::to_string(o.frames));
        return 1;
    }
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double dt = 1.0 / rate;
    for (;;) {
        const bool go_on = frame(dt);
        SDL_RenderPresent(window_.renderer());
        if (!go_on) break;
        // Keep the target rate (read each frame: the game may change it).
        const int target = app_.target_frame_rate() > 0 ? app_.target_frame_rate() : 60;
        const double period = 1.0 / target;
        for (;;) {
            const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - last) / freq;
            if (elapsed >= period) break;
            const double left = period - elapsed;
            // Sleeps short of the goal, as SDL_Delay may overshoot, and polls the counter for the
            // rest: with 10.5 ms left it sleeps 9 ms, with under 2 ms not at all.
            if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        dt = static_cast<double>(now - last) / freq;
        if (dt > 0.25) dt = 0.25;  // after a stall (a dragged window, a debugger) time does not leap
        last = now;
    }
    return 0;
}

}  // namespace tabula::sdl
