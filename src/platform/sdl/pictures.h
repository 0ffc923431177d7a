// Textures of the scene's pictures: each bitmap picture becomes a texture once, and again only when
// its version changes. Mesh pictures are drawn as geometry and have no texture.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/sdl/handles.h"
#include "platform/sprite.h"

namespace tabula::sdl {

class PictureTextures {
public:
    explicit PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    // The texture of a bitmap picture of `set`; null for none, a mesh or an unusable bitmap. A new set
    // (another scene) drops every texture of the previous one.
    SDL_Texture* get(const SpriteSet& set, Sprite sprite);
    void clear() { textures_.clear(); }
    std::size_t size() const { return textures_.size(); }
    // Textures made so far (first uses and version changes).
    std::uint64_t uploads() const { return uploads_; }

private:
    struct Entry {
        std::uint32_t version = 0;
        TexturePtr texture;
    };
    SDL_Renderer* renderer_;
    const SpriteSet* set_ = nullptr;
    std::unordered_map<std::uint32_t, Entry> textures_;
    std::uint64_t uploads_ = 0;
};

// Reads an image file (PNG and the other formats of SDL_image) into RGBA rows from the top.
bool read_image_file(const std::string& path, Bitmap& out, std::string& error);
// Installs read_image_file as the decoder of picture files under data/ (see platform/picture_files.h).
void install_image_decoder();

}  // namespace tabula::sdl
