/*
 * Makes SDL textures from a scene's bitmap pictures on first use, and decodes image files into
 * RGBA bitmaps. get() caches one entry per sprite id, checked against the set and the picture's
 * version; read_image_file() works apart from that cache and is registered as the decoder by
 * install_image_decoder().
 */
#include "platform/sdl/pictures.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/log.h"
#include "platform/picture_files.h"

namespace tabula::sdl {

SDL_Texture* PictureTextures::get(const SpriteSet& set, Sprite sprite) {
    // The cache is keyed by sprite id alone, so without the clearing an id of the new set could
    // find a picture of the old one.
    if (&set != set_) {
        textures_.clear();
        set_ = &set;
    }
    const Picture* p = set.get(sprite);
    if (!p || p->kind != Picture::Kind::Bitmap) return nullptr;
    Entry& e = textures_[sprite.id()];
    if (e.texture && e.version == p->version) return e.texture.get();
    e.texture.reset();
    // If the steps below fail the texture stays null, so the next call tries again although the
    // version matches.
    e.version = p->version;
    const Bitmap& b = p->bitmap;
    // SDL_UpdateTexture reads height rows of width * 4 bytes, so a 16 x 16 picture needs at least
    // 1024.
    if (b.width <= 0 || b.height <= 0 ||
        b.rgba.size() < static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height) * 4)
        return nullptr;
    e.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, b.width, b.height));
    if (!e.texture) {
        log_warning("Picture " + p->name + " has no texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(e.texture.get(), nullptr, b.rgba.data(), b.width * 4);
    SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    ++uploads_;
    return e.texture.get();
}

bool read_image_file(const std::string& path, Bitmap& out, std::string& error) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) {
        error = SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    // Copied row by row because a surface's pitch may exceed width * 4, while the bitmap has no
    // gaps between rows.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(out.width) * 4);
    SDL_UnlockSurface(rgba.get());
    return true;
}

void install_image_decoder() { set_image_decoder(read_image_file); }

}  // namespace tabula::sdl
