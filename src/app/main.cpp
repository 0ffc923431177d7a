// Tabula: opens the window and runs the menu scene on the SDL backend; the menu loads the games.
#include <cstdio>
#include <string>

#ifdef TABULA_HAVE_SDL
#include "menu/menu_scene.h"
#include "platform/ads_local.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene_loader.h"
#include "platform/sdl/app_sdl.h"
#include "platform/sdl/audio_sdl.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/text.h"
#include "platform/sdl/window.h"
#include "records/gameplay_scene.h"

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
    // The preference store in the data folder; when its file cannot be opened it works in memory (and
    // says so in the log), so the game still plays but remembers nothing.
    Prefs prefs(app.persistent_data_path() + "/" + std::string(Prefs::kFileName));
    // The downloads of the menu (the version check, the news) on a worker thread of their own.
    CurlHttpClient http(menu_download_options());
    // The adverts: the local service, answering from the current scene and showing there.
    SceneLoader* scenes = nullptr;
    LocalAdService ads([&scenes] { return scenes ? scenes->current() : nullptr; });
    SceneLoader loader;  // declared last: its scenes end before the services they use
    scenes = &loader;
    app.attach_scene_loader(&loader);
    register_menu_scene(loader, {&app, &prefs, &http});
    register_gameplay_scenes(loader, {&app, &prefs, &ads});
    if (!loader.load_now(kMenuSceneIndex)) {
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
