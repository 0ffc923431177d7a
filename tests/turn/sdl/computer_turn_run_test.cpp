// The program itself in the screenshot mode with scripted input (TABULA_INPUT): tools/review/
// computer-turn.txt opens a saved game of the Europe map from the menu, completes the human's turn
// with the HUD's button and its question, and the picture, taken fifty frames into the pass, shows a
// computer country's turn in the turn report with its flag strip over the map
// (build/<type>/review/turn/scripted-computer-turn.png). Skipped when no video driver starts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/temp_dir.h"
#include "program_run.h"
#include "sdl_review.h"

namespace {

TEST(ScriptedRun, AComputerTurnInTheTurnReport) {
    tabula::testing::TempDir dir;
    ASSERT_TRUE(review::save_game_for_program(dir.path()));
    const review::ScriptedShot shot = review::scripted_shot(dir.path(), std::string(TABULA_SOURCE_DIR) + "/tools/review/computer-turn.txt", 200,
                                                            review::review_dir() + "/turn/scripted-computer-turn.png");
    if (shot.skipped) GTEST_SKIP() << shot.run.log;
    ASSERT_EQ(shot.run.exit_code, 0) << shot.run.log;
    ASSERT_EQ(shot.error, "");
    // The strip's dark panel at the top middle, where the HUD shows the map between its bars.
    for (const auto& [x, y] : {std::pair{320, 185}, std::pair{960, 185}}) {
        const std::uint8_t* px = shot.pixel(x, y);
        EXPECT_LT(px[0], 70) << x << "," << y;
        EXPECT_NEAR(px[0], px[1], 4) << x << "," << y << ": a grey";
        EXPECT_NEAR(px[1], px[2], 4) << x << "," << y << ": a grey";
    }
}

}  // namespace
