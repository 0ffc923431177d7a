// The program itself run as ./run runs it, on SDL's dummy drivers with the software renderer, for the
// tests of the screenshot mode: its exit code and what it wrote to its standard error.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/started_game.h"
#include "platform/app.h"
#include "platform/prefs.h"
#include "records/gameplay_scene.h"

extern char** environ;

namespace review {

struct ProgramRun {
    int exit_code = -1;
    std::string log;  // what the program wrote to its standard error
};

// The program with these settings added to the environment, its standard error kept.
inline ProgramRun run_program(const std::vector<std::string>& settings, const std::string& log_file) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const char* s : {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software"}) env.emplace_back(s);
    env.insert(env.end(), settings.begin(), settings.end());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string binary = TABULA_BINARY;
    char* argv[] = {binary.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, log_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ProgramRun r;
    pid_t pid = 0;
    if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(log_file);
    std::stringstream text;
    text << in.rdbuf();
    r.log = text.str();
    return r;
}

// A new game of map 0's "2013" saved in slot 1 of the program's data folder under xdg_data_home (the
// folder XDG_DATA_HOME=xdg_data_home gives it), as the menu's save list then shows it. False when the
// game could not be opened or saved.
inline bool save_game_for_program(const std::string& xdg_data_home) {
    const std::string data = xdg_data_home + "/Tabula/Tabula";
    std::filesystem::create_directories(data);
    tabula::HeadlessApp app(data);
    tabula::Prefs prefs(data + "/" + std::string(tabula::Prefs::kFileName));
    std::unique_ptr<GameplayScene> game = fixture::open_started_game(app, prefs, 0, 0);
    return game && game->hub.Data_Save(1);
}

// The program run in the screenshot mode with an input script for some frames, on the data folder
// under xdg_data_home, and the picture it wrote (also kept at picture for a person to look at).
struct ScriptedShot {
    ProgramRun run;
    bool skipped = false;  // no video driver could start
    std::string error;     // why the picture could not be read
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    const std::uint8_t* pixel(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4; }
};

inline ScriptedShot scripted_shot(const std::string& xdg_data_home, const std::string& script, int frames, const std::string& picture) {
    ScriptedShot shot;
    std::filesystem::create_directories(std::filesystem::path(picture).parent_path());
    shot.run = run_program({"XDG_DATA_HOME=" + xdg_data_home, "TABULA_SCREENSHOT=" + picture, "TABULA_FRAMES=" + std::to_string(frames),
                            "TABULA_INPUT=" + script},
                           xdg_data_home + "/log.txt");
    shot.skipped = shot.run.log.find("Tabula cannot start") != std::string::npos;
    if (shot.skipped || shot.run.exit_code != 0) return shot;
    SDL_Surface* loaded = IMG_Load(picture.c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        shot.error = IMG_GetError();
        return shot;
    }
    shot.width = rgba->w;
    shot.height = rgba->h;
    shot.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4,
                    shot.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    SDL_FreeSurface(rgba);
    return shot;
}

}  // namespace review
