// Draws a scene graph as it stands onto an SDL renderer: the map through the main camera (background,
// region areas, sprites), then every canvas of the UI in draw order. It keeps no game state, only
// caches made from the scene's pictures and texts.
//
// Two paths draw the same picture:
//   - Renderer: every shape goes to SDL_Renderer (region meshes as geometry, one call for a run of
//     them; pictures and labels as textures). The path of a hardware renderer.
//   - Software: the frame is composed in our own pixels by the fillers of raster.h and handed to SDL
//     as one picture, since SDL's software renderer fills triangles and blends rectangles several times
//     slower. The map is rasterised into a kept layer that every frame copies: again whole when what it
//     shows changes (the zoom, the window size, a sprite's picture, place, scale or colour); when only
//     the camera moved, the picture moves along by whole pixels and just the strips that came into
//     view are rasterised (the layer stands within half a pixel of the camera). The layer is a ring
//     in both directions: a move shifts where the window starts in it, not its pixels, and the strips
//     that came into view take the place of those that left it. Meshes out of view are passed over.
//     What a clipped view (an object with a ClipMask) shows over its pixels is kept as a picture too:
//     while its content and the pixels under it stay the same (a number made of everything its
//     widgets draw, and the pixels compared), the picture is copied in instead of drawing the content.
//     And the frame itself: each UI object's drawing is summed up in a number, and the frame is kept
//     as far as its objects (and the map under them) draw what they drew in the frames before; a frame
//     whose first objects draw what the kept one shows starts from that picture and draws the rest.
//     A still frame is one copy; a change draws the frame from the first object that changed on.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/sdl/handles.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/raster.h"
#include "platform/sdl/text.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace tabula::sdl {

class Painter;

class SceneRenderer {
public:
    enum class DrawPath { Auto, Renderer, Software };

    SceneRenderer(SDL_Renderer* renderer, Fonts& fonts);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Auto: Software on a software renderer, Renderer otherwise.
    void set_draw_path(DrawPath path);
    DrawPath draw_path() const;

    // Draws one frame of the scene into the renderer's target (the caller presents it). The renderer's
    // output must have the scene's screen size.
    void draw(Scene& scene);

    SDL_Renderer* sdl() const { return renderer_; }
    TextCache& texts();
    // Times the software path rasterised the map: its whole kept layer, or a strip of it that came into
    // view as the camera moved.
    std::uint64_t world_rasterised() const { return world_rasterised_; }
    // Times the software path drew the content of a clipped view (an object with a ClipMask) instead of
    // showing the picture it kept of it.
    std::uint64_t ui_views_drawn() const { return ui_views_drawn_; }
    // Of the last frame in the software path: how many UI objects in draw order it showed from the
    // picture it kept of them and the map under them (0: the map and every object drawn).
    std::size_t ui_drawn_from() const { return ui_drawn_from_; }

private:
    struct Frame;
    void draw_world(Scene& scene, Frame& f);
    std::uint64_t world_fingerprint(Scene& scene, const Camera& cam, const Frame& f) const;
    // The view the software path's map layer is drawn for: the camera's, its centre on the layer's grid
    // of pixels (so that the layer moves by whole pixels; it stands within half a pixel of the camera).
    struct LayerView {
        Vec2 centre;
        float size = 0;
        Color background;
        long px = 0, py = 0;  // the centre in pixels of the grid
    };
    static LayerView layer_view(const Camera& cam, int h);
    // Rasterises the rectangle (x, y, w, h) of the window into the kept layer, where it lies in the ring.
    void rasterise_part(Scene& scene, const LayerView& view, int frame_w, int frame_h, int x, int y, int w, int h);
    // Draws the map as the view shows it in a frame of frame_w x frame_h pixels into the target, a part
    // of such a frame (or all of it).
    void rasterise_world(Scene& scene, const LayerView& view, int frame_w, int frame_h, const PixelTarget& target);
    // Software path: the frame begins as the picture kept of its first objects while they are drawn as
    // they were (their number, 0 when none); otherwise the map is drawn first.
    std::size_t start_from_kept_frame(Scene& scene, Frame& f);
    void keep_frame(const Frame& f, std::size_t count);
    // node_prints_ of nodes_: what each object draws, in a number.
    void print_ui(Scene& scene);
    // Draws the UI objects from nodes_[from] on.
    void draw_ui(Scene& scene, Frame& f, std::size_t from);
    void note_field(const Node& o);
    void draw_node(Frame& f, const UiNode& n, const TextField* focused);
    // Draws the content of the clipped view nodes_[at] (the nodes after it in its subtree), or shows the
    // picture kept of it; returns the index of its last node.
    std::size_t draw_clipped(Frame& f, std::size_t at, const TextField* focused);
    void set_clip(Frame& f, Rect clip);
    void draw_image(Frame& f, const Image& image, SDL_FRect r, Color color);
    void draw_text(Frame& f, const Text& text, const UiNode& node, Vec2 offset, const Color* effect,
                   const TextField* caret_of);

    SDL_Renderer* renderer_;
    bool software_renderer_ = false;
    DrawPath path_ = DrawPath::Auto;
    TextCache gpu_texts_;
    TextCache cpu_texts_;
    PictureTextures pictures_;
    const Scene* last_scene_ = nullptr;

    // Software path: the frame's picture and the map layer.
    TexturePtr frame_texture_;
    int frame_w_ = 0, frame_h_ = 0;
    std::vector<std::uint32_t> world_pixels_;
    // A mesh's outline over the points it uses (each point once, as the outline's edges meet at
    // them), with their bounds, so that a frame moves only those points and skips a mesh out of view.
    struct MeshOutline {
        std::uint32_t version = 0;
        std::vector<Vec2> points;
        std::vector<std::uint32_t> edges;  // pairs of indexes into points
        Rect bounds;
        bool fills_bounds = false;  // a rectangle: the mesh covers its bounds whole
    };
    std::unordered_map<std::uint32_t, MeshOutline> outlines_;  // of mesh pictures, by sprite id
    static void make_outline(const std::vector<Vec2>& triangles, MeshOutline& out);
    const MeshOutline& outline_of(Sprite sprite, const Picture& p);
    struct ShapeOutline {
        std::weak_ptr<const Shape> shape;  // the shape the edges are of (a freed shape's address may return)
        std::vector<std::uint32_t> edges;
    };
    std::unordered_map<const Shape*, ShapeOutline> shape_outlines_;  // of the images' shapes
    const std::vector<std::uint32_t>& outline_of(const std::shared_ptr<const Shape>& shape);
    struct Tinted {
        std::uint32_t version = 0;
        std::vector<std::uint32_t> argb;
    };
    std::unordered_map<std::uint64_t, Tinted> tinted_;  // pictures in their tints, by sprite and colour
    const std::vector<std::uint32_t>& tinted(Sprite sprite, const Picture& p, Color color);
    std::uint64_t layer_fingerprint_ = 0;  // what the kept layer shows
    LayerView layer_view_;                  // and the view it shows it for
    int layer_x_ = 0, layer_y_ = 0;         // where the window's top-left pixel lies in the layer's ring
    std::uint64_t world_rasterised_ = 0;

    // Software path: what each clipped view's content showed when last drawn, kept while it and the
    // pixels under it stay the same (a list, a zoomed map in a panel).
    struct KeptUi {
        std::uint64_t frame = 0;        // the last frame that drew the view
        bool kept = false;
        std::uint64_t fingerprint = 0;  // of the content
        std::vector<std::uint32_t> under, drawn;  // the view's pixels before and after its content
        std::vector<std::shared_ptr<const Shape>> shapes;
    };
    std::unordered_map<const Node*, KeptUi> kept_ui_;
    std::uint64_t ui_frame_ = 0;
    std::uint64_t ui_views_drawn_ = 0;
    // The frame once the map and its first `count` UI objects were drawn, while they draw the same.
    struct KeptFrame {
        bool kept = false;
        std::size_t count = 0;
        std::uint64_t print = 0;  // prefix_[count] then
        std::vector<std::uint32_t> pixels;
        std::vector<std::shared_ptr<const Shape>> shapes;
    };
    KeptFrame kept_frame_;
    static constexpr std::size_t kNoKeep = static_cast<std::size_t>(-1);
    std::size_t keep_at_ = kNoKeep;  // this frame keeps itself at this object
    std::size_t ui_drawn_from_ = 0;
    std::vector<std::uint64_t> node_prints_, prefix_, last_prefix_;
    std::vector<const Image*> node_images_;
    std::vector<std::size_t> view_of_;  // of nodes_: the outermost clipped view it lies in (itself if none)
    std::size_t last_same_ = 0;

    // Scratch, kept between frames to avoid reallocations.
    std::vector<SpriteNode> sprites_;
    std::vector<UiNode> nodes_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Vec2> points_;
    std::vector<const Text*> typed_texts_;  // the texts of this frame's input fields
};

}  // namespace tabula::sdl
