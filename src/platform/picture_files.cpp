/*
 * Turns a relative picture name into a path under the data folder, runs the installed decoder on
 * it and hands over either the pixels or a placeholder. The decoder is one function shared by the
 * whole program, and pictures loaded before it is set become placeholders.
 */
#include "platform/picture_files.h"

#include <utility>

#include "platform/log.h"

namespace tabula {
namespace {

// Made on first use, so it can be set during static initialization too; empty until then.
ImageDecoder& decoder() {
    static ImageDecoder d;
    return d;
}

// Magenta and black in a 2 by 2 checkerboard, four bytes a pixel. Scale and pivot stay as they
// were.
void make_placeholder(Bitmap& out) {
    out.width = 2;
    out.height = 2;
    out.rgba = {255, 0, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 0, 255, 255};
}

}  // namespace

void set_image_decoder(ImageDecoder d) { decoder() = std::move(d); }
bool has_image_decoder() { return static_cast<bool>(decoder()); }

std::string data_file_path(std::string_view rel) {
    if (rel.empty() || rel.front() == '/') return {};
    std::size_t start = 0;
    // The bound includes rel.size() so that a trailing slash yields one last empty part:
    // "pictures/" is refused, as is "a//b".
    while (start <= rel.size()) {
        std::size_t end = rel.find('/', start);
        if (end == std::string_view::npos) end = rel.size();
        const std::string_view part = rel.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string_view::npos ||
            part.find('\0') != std::string_view::npos)
            return {};
        start = end + 1;
    }
    return std::string(TABULA_DATA_DIR) + "/" + std::string(rel);
}

bool load_picture_file(std::string_view rel, Bitmap& out) {
    const std::string path = data_file_path(rel);
    std::string error;
    if (path.empty()) {
        error = "not a file name under the data folder";
    } else if (!decoder()) {
        log_debug("No image decoder: placeholder for " + path);
        make_placeholder(out);
        return false;
    } else {
        // Decoded into a local, so a failed decode leaves nothing in out and a good one replaces
        // only size and pixels.
        Bitmap read;
        if (decoder()(path, read, error) && read.width > 0 && read.height > 0 &&
            read.rgba.size() == static_cast<std::size_t>(read.width) * static_cast<std::size_t>(read.height) * 4) {
            out.width = read.width;
            out.height = read.height;
            out.rgba = std::move(read.rgba);
            return true;
        }
        // Also reached when the decoder reports success but its size and pixel count disagree.
        if (error.empty()) error = "the decoder gave no pixels";
    }
    log_warning("Picture " + std::string(rel) + " could not be read (" + error + "); a placeholder is shown");
    make_placeholder(out);
    return false;
}

Sprite add_picture_file(SpriteSet& set, std::string name, std::string_view rel, float pixels_per_unit, Vec2 pivot) {
    Bitmap b;
    b.pixels_per_unit = pixels_per_unit;
    b.pivot = pivot;
    // The result can be ignored, since b holds a usable picture either way.
    load_picture_file(rel, b);
    return set.add(std::move(name), std::move(b));
}

}  // namespace tabula
