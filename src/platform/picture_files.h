// Pictures read from image files under the game's data folder.
//
// Decoding an image file is the backend's work (the SDL backend reads PNG and the other formats of its
// image library); it installs its decoder once at start. Without a decoder (headless), or when a file is
// missing or broken, the picture becomes a small magenta placeholder and the failure is logged, so a
// scene always builds and a missing picture shows plainly on the screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/sprite.h"

namespace tabula {

// Fills `out` (width, height, rgba rows from the top) from the file; false with a reason on failure.
using ImageDecoder = std::function<bool(const std::string& path, Bitmap& out, std::string& error)>;
void set_image_decoder(ImageDecoder decoder);
bool has_image_decoder();

// The full path of a file under the data folder, or "" when the relative path could leave it (absolute,
// "..", backslashes, NUL) or is empty.
std::string data_file_path(std::string_view relative_path);

// Reads a picture file under the data folder into `out`, keeping out's pixels_per_unit and pivot; on
// failure `out` becomes the placeholder and the reason is logged. True when the file was read.
bool load_picture_file(std::string_view relative_path, Bitmap& out);

// Adds the picture of a file under the data folder ("pictures/troops/1.png") to the set.
Sprite add_picture_file(SpriteSet& set, std::string name, std::string_view relative_path,
                        float pixels_per_unit = 100, Vec2 pivot = {0.5f, 0.5f});

}  // namespace tabula
