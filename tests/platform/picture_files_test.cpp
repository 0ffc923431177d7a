// Picture files under the data folder: names that could leave it are refused, and every failure
// gives the placeholder with a logged reason.
#include <gtest/gtest.h>

#include <string>

#include "platform/log.h"
#include "platform/picture_files.h"

using namespace tabula;

namespace {
// Clears the decoder, which is shared by the whole program, even when a failed ASSERT leaves the
// test early. Otherwise later tests would call a lambda whose captured locals are gone.
struct DecoderGuard {
    ~DecoderGuard() { set_image_decoder({}); }
};
}  // namespace

TEST(PictureFiles, PathsStayInsideTheDataFolder) {
    EXPECT_EQ(data_file_path("pictures/troops/1.png"), std::string(TABULA_DATA_DIR) + "/pictures/troops/1.png");
    // Refused are the empty name, absolute paths, "." and ".." parts, doubled or trailing slashes
    // and backslashes.
    for (const char* bad : {"", "/etc/passwd", "../x.png", "pictures/../../x.png", "a//b.png", "a\\b.png", "./a.png",
                            "a/"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(data_file_path(bad), "");
    }
}

TEST(PictureFiles, DecoderResultOrPlaceholder) {
    DecoderGuard guard;
    std::string asked;
    // Stands in for a real decoder: it records the path it was given, fails for names containing
    // "broken" and otherwise returns one pixel.
    set_image_decoder([&](const std::string& path, Bitmap& out, std::string& error) {
        asked = path;
        if (path.find("broken") != std::string::npos) {
            error = "bad header";
            return false;
        }
        out.width = 1;
        out.height = 1;
        out.rgba = {1, 2, 3, 4};
        return true;
    });
    SpriteSet set;
    LogCapture log;
    Sprite ok = add_picture_file(set, "ok", "pictures/ok.png", 50, {0, 1});
    ASSERT_NE(set.get(ok), nullptr);
    const Picture& p = *set.get(ok);
    EXPECT_EQ(asked, std::string(TABULA_DATA_DIR) + "/pictures/ok.png");
    EXPECT_EQ(p.bitmap.width, 1);
    EXPECT_EQ(p.bitmap.rgba, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    // The decoder sets only size and pixels; the scale and pivot come from the arguments to
    // add_picture_file.
    EXPECT_EQ(p.bitmap.pixels_per_unit, 50);
    EXPECT_EQ(p.bitmap.pivot, (Vec2{0, 1}));
    EXPECT_FALSE(log.contains("could not be read"));

    Bitmap b;
    EXPECT_FALSE(load_picture_file("pictures/broken.png", b));
    EXPECT_TRUE(log.contains("bad header"));
    EXPECT_EQ(b.width, 2);
    // The placeholder is 2 by 2 pixels at four bytes each, hence 16.
    EXPECT_EQ(b.rgba.size(), 16u);
    EXPECT_EQ(b.rgba[0], 255);  // magenta

    // Emptied first, so that a path left from the earlier loads cannot hide whether the decoder
    // was called.
    asked.clear();
    EXPECT_FALSE(load_picture_file("../secret.png", b));
    EXPECT_EQ(asked, "");  // never reached the decoder
}
