// The game's frame loop on SDL.
//
// One frame, in this order:
//   1. SDL's events become this frame's Input (window close and F11 are the loop's own);
//   2. the current scene's graph steps: input hand-over, map callbacks (world taps), UI events, its
//      per-frame updates (Scene::step);
//   3. the scene's own update and its timed tasks, then a pending scene load (SceneLoader::frame);
//   4. the current scene is drawn and presented.
// The loop keeps the app's target frame rate (60 while the game has set none) and ends when the window
// closes or the game quits.
//
// Screenshots for tests and reviews: with TABULA_SCREENSHOT=path.png in the environment the loop
// draws TABULA_FRAMES frames (default 1) as fast as it can, each with a frame time of exactly
// 1 / target rate so the picture is the same on every run, writes the last one to the file and ends.
// TABULA_INPUT=script plays input events at given frames through SDL's event queue meanwhile.
#pragma once

#include <cstdint>
#include <string>

#include "platform/app.h"
#include "platform/audio.h"
#include "platform/scene_loader.h"
#include "platform/sdl/input_script.h"
#include "platform/sdl/input_sdl.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"

namespace tabula::sdl {

struct LoopOptions {
    std::string screenshot;  // "" for none
    int frames = 1;          // frames drawn before the screenshot
    InputScript input;       // played in screenshot mode (input_script.h)
    bool has_input = false;
    // From TABULA_SCREENSHOT, TABULA_FRAMES (a bad frame count is logged and taken as 1) and
    // TABULA_INPUT (the script file; a script that cannot be read stops the screenshot run).
    static LoopOptions from_environment();
};

class FrameLoop {
public:
    FrameLoop(SdlWindow& window, App& app, SceneLoader& loader, SceneRenderer& renderer, AudioBackend* audio);

    // Runs frames until the window closes, the game quits or the screenshot is written. The process's
    // exit code: 0, or 1 when the screenshot could not be written.
    int run(const LoopOptions& options);
    // One frame with a frame time of dt seconds; false once the loop should end.
    bool frame(double dt);
    std::uint64_t frames() const { return frames_; }

private:
    void poll_events();
    void follow_focus(Scene* graph);

    SdlWindow& window_;
    App& app_;
    SceneLoader& loader_;
    SceneRenderer& renderer_;
    AudioBackend* audio_;
    SdlInput input_;
    bool closed_ = false;
    bool text_input_ = false;
    std::uint64_t frames_ = 0;
};

}  // namespace tabula::sdl
