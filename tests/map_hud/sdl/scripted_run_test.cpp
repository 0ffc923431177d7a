// The program itself in the README's screenshot mode with scripted input (TABULA_INPUT): the README's
// example script (tools/review/select-region.txt) opens a saved game from the menu, closes in over
// Warsaw and selects it, and its picture shows Warsaw in the selection colour; a script with a line
// that does not read stops the run at once, naming the line. The program runs on SDL's dummy drivers
// with a data folder of its own; skipped when no video driver starts.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/started_game.h"
#include "platform/app.h"
#include "platform/prefs.h"
#include "platform/temp_dir.h"
#include "records/gameplay_scene.h"
#include "sdl_review.h"

extern char** environ;

namespace {

struct ProgramRun {
    int exit_code = -1;
    std::string log;  // what the program wrote to its standard error
};

// The program with these settings added to the environment, its standard error kept.
ProgramRun run_program(const std::vector<std::string>& settings, const std::string& log_file) {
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

TEST(ScriptedRun, TheReadmeExampleSelectsWarsaw) {
    tabula::testing::TempDir dir;
    const std::string data = dir.path() + "/Tabula/Tabula";  // the data folder under XDG_DATA_HOME
    std::filesystem::create_directories(data);
    {
        tabula::HeadlessApp app(data);
        tabula::Prefs prefs(data + "/" + std::string(tabula::Prefs::kFileName));
        std::unique_ptr<GameplayScene> game = fixture::open_started_game(app, prefs, 0, 0);
        ASSERT_TRUE(game);
        ASSERT_TRUE(game->hub.Data_Save(1));
    }
    const std::string picture = review::review_dir() + "/map/scripted-warsaw.png";
    std::filesystem::create_directories(review::review_dir() + "/map");
    const ProgramRun r = run_program({"XDG_DATA_HOME=" + dir.path(), "TABULA_SCREENSHOT=" + picture, "TABULA_FRAMES=180",
                               "TABULA_INPUT=" + std::string(TABULA_SOURCE_DIR) + "/tools/review/select-region.txt"},
                              dir.file("log.txt"));
    if (r.log.find("Tabula cannot start") != std::string::npos) GTEST_SKIP() << r.log;
    ASSERT_EQ(r.exit_code, 0) << r.log;
    SDL_Surface* loaded = IMG_Load(picture.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    // Where the script tapped: Warsaw's area in the selection colour #E6E6E6.
    const auto* px = static_cast<const std::uint8_t*>(shot->pixels) + 345 * shot->pitch + 644 * 4;
    EXPECT_NEAR(px[0], 0xE6, 3);
    EXPECT_NEAR(px[1], 0xE6, 3);
    EXPECT_NEAR(px[2], 0xE6, 3);
    SDL_FreeSurface(shot);
}

TEST(ScriptedRun, AScriptLineThatDoesNotReadStopsTheRun) {
    tabula::testing::TempDir dir;
    const std::string script = dir.file("bad.txt");
    std::ofstream(script) << "10 tap 313 260\n20 tap here\n";
    const ProgramRun r = run_program({"XDG_DATA_HOME=" + dir.path(), "TABULA_SCREENSHOT=" + dir.file("never.png"), "TABULA_FRAMES=30",
                               "TABULA_INPUT=" + script},
                              dir.file("log.txt"));
    if (r.log.find("Tabula cannot start") != std::string::npos) GTEST_SKIP() << r.log;
    EXPECT_EQ(r.exit_code, 1) << r.log;
    EXPECT_NE(r.log.find(script + ":2: "), std::string::npos) << r.log;
    EXPECT_FALSE(std::filesystem::exists(dir.file("never.png")));
}

}  // namespace
