// The program itself in the README's screenshot mode with scripted input (TABULA_INPUT): the README's
// example script (tools/review/select-region.txt) opens a saved game from the menu, closes in over
// Warsaw and selects it, and its picture shows Warsaw in the selection colour; a script with a line
// that does not read stops the run at once, naming the line. The program runs on SDL's dummy drivers
// with a data folder of its own; skipped when no video driver starts.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/started_game.h"
#include "platform/app.h"
#include "platform/prefs.h"
#include "platform/temp_dir.h"
#include "records/gameplay_scene.h"
#include "program_run.h"
#include "sdl_review.h"

namespace {

TEST(ScriptedRun, TheReadmeExampleSelectsWarsaw) {
    tabula::testing::TempDir dir;
    ASSERT_TRUE(review::save_game_for_program(dir.path()));
    const review::ScriptedShot shot = review::scripted_shot(dir.path(), std::string(TABULA_SOURCE_DIR) + "/tools/review/select-region.txt", 180,
                                                            review::review_dir() + "/map/scripted-warsaw.png");
    if (shot.skipped) GTEST_SKIP() << shot.run.log;
    ASSERT_EQ(shot.run.exit_code, 0) << shot.run.log;
    ASSERT_EQ(shot.error, "");
    // Where the script tapped: Warsaw's area in the selection colour #E6E6E6.
    const std::uint8_t* px = shot.pixel(644, 345);
    EXPECT_NEAR(px[0], 0xE6, 3);
    EXPECT_NEAR(px[1], 0xE6, 3);
    EXPECT_NEAR(px[2], 0xE6, 3);
}

TEST(ScriptedRun, AScriptLineThatDoesNotReadStopsTheRun) {
    tabula::testing::TempDir dir;
    const std::string script = dir.file("bad.txt");
    std::ofstream(script) << "10 tap 313 260\n20 tap here\n";
    const review::ProgramRun r = review::run_program({"XDG_DATA_HOME=" + dir.path(), "TABULA_SCREENSHOT=" + dir.file("never.png"), "TABULA_FRAMES=30",
                               "TABULA_INPUT=" + script},
                              dir.file("log.txt"));
    if (r.log.find("Tabula cannot start") != std::string::npos) GTEST_SKIP() << r.log;
    EXPECT_EQ(r.exit_code, 1) << r.log;
    EXPECT_NE(r.log.find(script + ":2: "), std::string::npos) << r.log;
    EXPECT_FALSE(std::filesystem::exists(dir.file("never.png")));
}

}  // namespace
