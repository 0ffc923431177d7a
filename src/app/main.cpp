// Tabula: opens the window and runs the first scene on the SDL backend.
#include <cstdio>

#ifdef TABULA_HAVE_SDL
#include "app/demo_scene.h"
#include "platform/log.h"
#include "platform/scene_loader.h"
#include "platform/sdl/app_sdl.h"
#include "platform/sdl/audio_sdl.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/text.h"
#include "platform/sdl/window.h"

// The scene the game opens on. The menu scene (index 0) takes the demo's place once it exists.
constexpr int kFirstScene = kDemoSceneIndex;

int main() {
    using namespace tabula;
    sdl::SdlRuntime runtime;
    if (!runtime.ok()) {
        std::fprintf(stderr, "Tabula cannot start: %s\n", runtime.error().c_str());
        return 1;
    }
    sdl::SdlWindow window;
    if (!window.ok()) {
        std::fprintf(stderr, "Tabula cannot start: %s\n", window.error().c_str());
        return 1;
    }
    sdl::install_image_decoder();
    sdl::Fonts fonts;
    sdl::SceneRenderer renderer(window.renderer(), fonts);
    sdl::MixerAudio audio;
    sdl::SdlApp app;
    SceneLoader loader;  // declared last: its scenes end before the services they use
    app.attach_scene_loader(&loader);
    loader.register_scene(kDemoSceneIndex, [&] { return make_demo_scene(app, &audio); });
    if (!loader.load_now(kFirstScene)) {
        std::fprintf(stderr, "Tabula cannot start: the first scene could not be built (see the log above)\n");
        return 1;
    }
    sdl::FrameLoop loop(window, app, loader, renderer, &audio);
    const int code = loop.run(sdl::LoopOptions::from_environment());
    loader.unload();
    return code;
}
#else
int main() {
    std::fputs("Tabula: built without SDL2, so it cannot open a window.\n", stderr);
    return 1;
}
#endif
