// Draws a scene graph as it stands onto an SDL renderer: the map through the main camera (background,
// region areas, sprites), then every canvas of the UI in draw order. It keeps no game state, only
// caches of textures made from the scene's pictures and texts.
//
// The map layer has two paths. With a hardware renderer, region meshes go out as geometry (one call
// for a run of meshes) and bitmaps as textured quads, every frame. With the software renderer the layer
// is rasterised by the span fillers of raster.h into a streaming texture, and only when something it
// shows changed (camera, window size, a sprite's picture, place, scale or colour): a frame whose map
// stands still costs one copy.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/handles.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/text.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace tabula::sdl {

class SceneRenderer {
public:
    enum class WorldPath { Auto, Geometry, Software };

    SceneRenderer(SDL_Renderer* renderer, Fonts& fonts);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Auto: Software on a software renderer, Geometry otherwise.
    void set_world_path(WorldPath path) { path_ = path; }
    WorldPath world_path() const;

    // Draws one frame of the scene into the renderer's target (the caller presents it). The renderer's
    // output must have the scene's screen size.
    void draw(Scene& scene);

    SDL_Renderer* sdl() const { return renderer_; }
    TextCache& texts() { return texts_; }
    PictureTextures& pictures() { return pictures_; }
    // Times the software path rasterised the map layer.
    std::uint64_t world_rasterised() const { return world_rasterised_; }

private:
    struct Frame;
    void draw_world(Scene& scene, Frame& f);
    void draw_world_geometry(Scene& scene, Frame& f);
    void draw_world_software(Scene& scene, Frame& f);
    void draw_ui(Scene& scene, Frame& f);
    void set_clip(Frame& f, Rect clip);
    void draw_image(Frame& f, const SpriteSet& set, const Image& image, SDL_FRect r, Color color);
    void draw_text(Frame& f, const Text& text, const UiNode& node, Vec2 offset, const Color* effect,
                   const InputField* caret_of);
    void draw_mesh_in_rect(const Mesh& mesh, SDL_FRect r, Color color);

    SDL_Renderer* renderer_;
    bool software_renderer_ = false;
    WorldPath path_ = WorldPath::Auto;
    TextCache texts_;
    PictureTextures pictures_;
    const Scene* last_scene_ = nullptr;

    // Software map layer.
    TexturePtr world_texture_;
    int world_w_ = 0, world_h_ = 0;
    std::uint64_t world_fingerprint_ = 0;
    std::uint64_t world_rasterised_ = 0;

    // Scratch, kept between frames to avoid reallocations.
    std::vector<SpriteNode> sprites_;
    std::vector<UiNode> nodes_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Vec2> points_;
};

}  // namespace tabula::sdl
