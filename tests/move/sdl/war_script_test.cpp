// The program itself from the menu to a game at war with scripted mouse input (tools/review/war-1914.txt,
// TABULA_INPUT): at frame 540 the attack dialog of the army on the Russian front is up, its Attack
// button in red; at frame 900 the turn has passed and the German Empire's your-turn card asks to
// play on. The program runs on SDL's dummy drivers with a data folder of its own; skipped when no
// video driver starts.
#include <gtest/gtest.h>

#include <string>

#include "platform/temp_dir.h"
#include "program_run.h"
#include "sdl_review.h"

namespace {

TEST(WarScript, TheMenuLeadsToAnAttackAndTheTurnPasses) {
    const std::string script = std::string(TABULA_SOURCE_DIR) + "/tools/review/war-1914.txt";
    const struct {
        int frames;
        const char* picture;
        int x, y;  // a point of the button that shows (pixels from the top left)
        unsigned colour;
    } stops[] = {{540, "war/script-attack.png", 340, 560, 0xE61A1A}, {900, "war/script-your-turn.png", 550, 500, 0x0CA9DB}};
    for (const auto& stop : stops) {
        tabula::testing::TempDir dir;
        const review::ScriptedShot shot = review::scripted_shot(dir.path(), script, stop.frames, review::review_dir() + "/" + stop.picture);
        if (shot.skipped) GTEST_SKIP() << shot.run.log;
        ASSERT_EQ(shot.run.exit_code, 0) << shot.run.log;
        ASSERT_EQ(shot.error, "");
        const std::uint8_t* px = shot.pixel(stop.x, stop.y);
        EXPECT_NEAR(px[0], (stop.colour >> 16) & 0xFF, 3) << stop.picture;
        EXPECT_NEAR(px[1], (stop.colour >> 8) & 0xFF, 3) << stop.picture;
        EXPECT_NEAR(px[2], stop.colour & 0xFF, 3) << stop.picture;
    }
}

}  // namespace
