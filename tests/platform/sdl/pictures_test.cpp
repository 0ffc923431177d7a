// Pictures on the renderer: image files read as RGBA rows from the top, a texture made once per
// picture version, and none for meshes or unusable bitmaps.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/sdl/pictures.h"
#include "sdl_support.h"

using namespace tabula;
using namespace tabula::sdl;

TEST(ImageFiles, PngReadsAsRgbaRowsFromTheTop) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tabula-pic-" + std::to_string(getpid()) + ".png")).string();
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_NE(s, nullptr);
    const std::uint8_t px[16] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 255};
    for (int y = 0; y < 2; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, px + y * 8, 8);
    ASSERT_EQ(IMG_SavePNG(s.get(), path.c_str()), 0);
    Bitmap b;
    std::string error;
    ASSERT_TRUE(read_image_file(path, b, error)) << error;
    std::filesystem::remove(path);
    EXPECT_EQ(b.width, 2);
    EXPECT_EQ(b.height, 2);
    EXPECT_EQ(b.rgba, std::vector<std::uint8_t>(px, px + 16));
    EXPECT_FALSE(read_image_file(path, b, error));  // gone now
    EXPECT_FALSE(error.empty());
}

class PictureTexturesTest : public sdltest::WindowTest {};

TEST_F(PictureTexturesTest, ATexturePerVersion) {
    PictureTextures textures(window->renderer());
    SpriteSet set;
    Bitmap b;
    b.width = b.height = 1;
    b.rgba = {1, 2, 3, 4};
    const Sprite s = set.add("dot", b);
    const Sprite mesh = set.add("area", Mesh{{{0, 0}, {1, 0}, {0, 1}}});
    const Sprite broken = set.add("broken", Bitmap{});
    SDL_Texture* t = textures.get(set, s);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(textures.get(set, s), t);
    EXPECT_EQ(textures.uploads(), 1u);
    set.replace(s, b);  // a new version is a new upload
    EXPECT_NE(textures.get(set, s), nullptr);
    EXPECT_EQ(textures.uploads(), 2u);
    EXPECT_EQ(textures.get(set, mesh), nullptr);
    EXPECT_EQ(textures.get(set, broken), nullptr);
    EXPECT_EQ(textures.get(set, Sprite{}), nullptr);
    EXPECT_EQ(textures.get(set, Sprite{99}), nullptr);
    // Another set (another scene): its own textures.
    SpriteSet other;
    other.add("dot", b);
    EXPECT_NE(textures.get(other, s), nullptr);
    EXPECT_EQ(textures.uploads(), 3u);
}
