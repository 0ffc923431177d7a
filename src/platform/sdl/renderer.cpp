#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <tuple>
#include <typeinfo>

#include "platform/events.h"
#include "platform/sdl/raster.h"

namespace tabula::sdl {
namespace {

constexpr float kPi = static_cast<float>(M_PI);

SDL_Color to_sdl(Color c) {
    const std::uint32_t p = pack_argb(c);
    return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), static_cast<Uint8>(p >> 24)};
}

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Rect to_rect(const SDL_FRect& r) { return {r.x, r.y, r.w, r.h}; }

// World to window pixels, y down.
struct WorldToPixels {
    float k = 1, cx = 0, cy = 0, half_w = 0, half_h = 0;
    WorldToPixels(const Camera& cam, int w, int h) : WorldToPixels(cam.position().xy(), cam.view_size, w, h) {}
    WorldToPixels(Vec2 centre, float view_size, int w, int h) {
        const float size = view_size != 0 ? view_size : 1e-6f;
        k = static_cast<float>(h) / (2 * size);
        cx = centre.x;
        cy = centre.y;
        half_w = static_cast<float>(w) * 0.5f;
        half_h = static_cast<float>(h) * 0.5f;
    }
    // The world rectangle of a rectangle of pixels (x, y its top-left corner).
    Rect world_of(float x, float y, float w, float h) const {
        return {cx + (x - half_w) / k, cy - (y + h - half_h) / k, w / k, h / k};
    }
    Vec2 operator()(Vec2 p) const { return {(p.x - cx) * k + half_w, half_h - (p.y - cy) * k}; }
};

// The window rectangle (y down) of a bitmap sprite, and whether the scale mirrors it.
struct Placed {
    SDL_FRect rect;
    bool flip_x, flip_y;
};
Placed place_bitmap(const SpriteNode& n, const Bitmap& b, const WorldToPixels& to_px) {
    const Vec2 size = b.world_size() * Vec2{n.scale.x, n.scale.y};
    const Vec2 lo{n.position.x - b.pivot.x * size.x, n.position.y - b.pivot.y * size.y};
    const Vec2 p = to_px(lo), q = to_px(lo + size);
    Placed out;
    out.rect = {std::min(p.x, q.x), std::min(p.y, q.y), std::fabs(q.x - p.x), std::fabs(q.y - p.y)};
    out.flip_x = n.renderer->flip_x != (size.x < 0);
    out.flip_y = n.renderer->flip_y != (size.y < 0);
    return out;
}

std::uint64_t fnv(std::uint64_t h, const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}
template <class T>
std::uint64_t fnv(std::uint64_t h, const T& v) {
    return fnv(h, &v, sizeof v);
}

SDL_FRect to_window(Rect r, int h) { return {r.x, static_cast<float>(h) - r.y - r.h, r.w, r.h}; }

// Point on the border of r hit by the ray from its centre at angle a (radians, 0 = right, ccw).
Vec2 border_point(const SDL_FRect& r, float a) {
    const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    const float dx = std::cos(a), dy = -std::sin(a);  // y down
    const float tx = std::fabs(dx) > 1e-6f ? (r.w / 2) / std::fabs(dx) : 1e30f;
    const float ty = std::fabs(dy) > 1e-6f ? (r.h / 2) / std::fabs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return {cx + dx * t, cy + dy * t};
}

}  // namespace

// The drawing primitives of one frame, on SDL_Renderer or in our own pixels. Coordinates are window
// pixels, y down.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void clip(const SDL_Rect* r) = 0;  // null: the whole window
    virtual void fill(const SDL_FRect& r, Color c) = 0;
    virtual void picture(const SpriteSet& set, Sprite s, const Bitmap& b, const SDL_FRect& dst, UvRect part, Color tint,
                         bool flip_x, bool flip_y) = 0;
    // A radial fill (see raster.h); b null: plain colour.
    virtual void radial(const SpriteSet& set, Sprite s, const Bitmap* b, const SDL_FRect& dst, Color tint, float start,
                        float dir, float sweep) = 0;
    virtual void triangles(const std::vector<Vec2>& points, Color c) = 0;
    // A triangulation with its outline (pairs of point indexes, see raster.h): what the outline
    // encloses, which is what its triangles cover.
    virtual void shape(const std::vector<Vec2>& points, const std::vector<std::uint32_t>& edges, Color c) = 0;
    virtual void label(const TextCache::Entry& e, int x, int y) = 0;
};

namespace {

class RendererPainter final : public Painter {
public:
    RendererPainter(SDL_Renderer* r, PictureTextures& pictures, std::vector<SDL_Vertex>& scratch)
        : r_(r), pictures_(pictures), v_(scratch) {}
    void clip(const SDL_Rect* r) override { SDL_RenderSetClipRect(r_, r); }
    void fill(const SDL_FRect& r, Color c) override {
        const SDL_Color k = to_sdl(c);
        SDL_SetRenderDrawColor(r_, k.r, k.g, k.b, k.a);
        SDL_RenderFillRectF(r_, &r);
    }
    void picture(const SpriteSet& set, Sprite s, const Bitmap& b, const SDL_FRect& dst, UvRect part, Color tint,
                 bool flip_x, bool flip_y) override {
        SDL_Texture* t = pictures_.get(set, s);
        if (!t) return;
        modulate(t, tint);
        const float w = static_cast<float>(b.width), h = static_cast<float>(b.height);
        const SDL_Rect src{static_cast<int>(std::lround(part.u0 * w)), static_cast<int>(std::lround(part.v0 * h)),
                           std::max(1, static_cast<int>(std::lround((part.u1 - part.u0) * w))),
                           std::max(1, static_cast<int>(std::lround((part.v1 - part.v0) * h)))};
        const int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(r_, t, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    void radial(const SpriteSet& set, Sprite s, const Bitmap* b, const SDL_FRect& r, Color tint, float start, float dir,
                float sweep) override {
        SDL_Texture* t = b ? pictures_.get(set, s) : nullptr;
        if (b && !t) return;
        // A fan from the centre; the corners inside the sweep bound its straight pieces.
        std::vector<float> angles{start};
        const float a0 = std::atan2(r.h, r.w);
        for (float corner : {a0, kPi - a0, kPi + a0, 2 * kPi - a0}) {
            const float d = std::fmod(dir * (corner - start) + 8 * kPi, 2 * kPi);
            if (d > 1e-4f && d < sweep) angles.push_back(start + dir * d);
        }
        std::sort(angles.begin() + 1, angles.end(), [&](float x, float y) { return (x - start) * dir < (y - start) * dir; });
        angles.push_back(start + dir * sweep);
        const SDL_Color c = to_sdl(tint);
        const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
        auto vert = [&](Vec2 p) {
            return SDL_Vertex{{p.x, p.y}, c, {r.w > 0 ? (p.x - r.x) / r.w : 0, r.h > 0 ? (p.y - r.y) / r.h : 0}};
        };
        v_.clear();
        for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
            v_.push_back(vert(centre));
            v_.push_back(vert(border_point(r, angles[i])));
            v_.push_back(vert(border_point(r, angles[i + 1])));
        }
        if (t) modulate(t, Color::white());
        SDL_RenderGeometry(r_, t, v_.data(), static_cast<int>(v_.size()), nullptr, 0);
    }
    void triangles(const std::vector<Vec2>& points, Color c) override {
        const SDL_Color k = to_sdl(c);
        v_.clear();
        for (Vec2 p : points) v_.push_back({{p.x, p.y}, k, {0, 0}});
        SDL_RenderGeometry(r_, nullptr, v_.data(), static_cast<int>(v_.size()), nullptr, 0);
    }
    void shape(const std::vector<Vec2>& points, const std::vector<std::uint32_t>&, Color c) override { triangles(points, c); }
    void label(const TextCache::Entry& e, int x, int y) override {
        if (!e.texture) return;
        const SDL_Rect dst{x, y, e.width, e.height};
        SDL_RenderCopy(r_, e.texture.get(), nullptr, &dst);
    }

private:
    static void modulate(SDL_Texture* t, Color c) {
        const SDL_Color k = to_sdl(c);
        SDL_SetTextureColorMod(t, k.r, k.g, k.b);
        SDL_SetTextureAlphaMod(t, k.a);
    }
    SDL_Renderer* r_;
    PictureTextures& pictures_;
    std::vector<SDL_Vertex>& v_;
};

class SoftwarePainter final : public Painter {
public:
    // A picture in a tint as straight-alpha pixels, made once (null: none kept for it).
    using Tinted = std::function<const std::vector<std::uint32_t>*(const SpriteSet&, Sprite, const Bitmap&, Color)>;
    SoftwarePainter(PixelTarget frame, Tinted tinted) : frame_(frame), t_(frame), tinted_(std::move(tinted)) {}
    void clip(const SDL_Rect* r) override { t_ = r ? frame_.clipped(r->x, r->y, r->w, r->h) : frame_; }
    void fill(const SDL_FRect& r, Color c) override { fill_rect(t_, to_rect(r), pack_argb(c)); }
    void picture(const SpriteSet& set, Sprite s, const Bitmap& b, const SDL_FRect& dst, UvRect part, Color tint,
                 bool flip_x, bool flip_y) override {
        // A whole picture comes back frame after frame in the same tint: tinted once, the same pixels.
        if (part.u0 == 0 && part.v0 == 0 && part.u1 == 1 && part.v1 == 1)
            if (const std::vector<std::uint32_t>* px = tinted_(set, s, b, tint)) {
                if (!px->empty()) blit_argb_scaled(t_, px->data(), b.width, b.height, to_rect(dst), flip_x, flip_y);
                return;
            }
        blit_bitmap(t_, b, to_rect(dst), tint, flip_x, flip_y, part);
    }
    void radial(const SpriteSet&, Sprite, const Bitmap* b, const SDL_FRect& dst, Color tint, float start, float dir,
                float sweep) override {
        radial_fill(t_, b, to_rect(dst), tint, start, dir, sweep);
    }
    void triangles(const std::vector<Vec2>& points, Color c) override {
        fill_triangles(t_, points.data(), points.size(), pack_argb(c));
    }
    void shape(const std::vector<Vec2>& points, const std::vector<std::uint32_t>& edges, Color c) override {
        // One run per row of what the outline encloses, instead of one per triangle.
        fill_outline(t_, points.data(), edges.data(), edges.size() / 2, pack_argb(c));
    }
    void label(const TextCache::Entry& e, int x, int y) override {
        if (!e.pixels.empty()) blit_argb(t_, e.pixels.data(), e.width, e.height, x, y);
    }

private:
    PixelTarget frame_;
    PixelTarget t_;
    Tinted tinted_;
};

}  // namespace

struct SceneRenderer::Frame {
    Scene* scene = nullptr;
    Painter* painter = nullptr;
    TextCache* texts = nullptr;
    const PixelTarget* pixels = nullptr;  // the software path's frame
    int w = 0, h = 0;
    bool clipped = false;
    SDL_Rect clip{};
    std::uint64_t world_content = 0;  // software path: the map layer's fingerprint
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Fonts& fonts)
    : renderer_(renderer), gpu_texts_(renderer, fonts), cpu_texts_(nullptr, fonts), pictures_(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) software_renderer_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::set_draw_path(DrawPath path) {
    path_ = path;
    world_pixels_.clear();  // drawn again whole
    kept_ui_.clear();
    kept_frame_.kept = false;
}

SceneRenderer::DrawPath SceneRenderer::draw_path() const {
    if (path_ != DrawPath::Auto) return path_;
    return software_renderer_ ? DrawPath::Software : DrawPath::Renderer;
}

TextCache& SceneRenderer::texts() { return draw_path() == DrawPath::Software ? cpu_texts_ : gpu_texts_; }

void SceneRenderer::draw(Scene& scene) {
    if (&scene != last_scene_) {
        // Another scene: its pictures are other pictures.
        pictures_.clear();
        outlines_.clear();
        shape_outlines_.clear();
        tinted_.clear();
        world_pixels_.clear();
        kept_ui_.clear();
        kept_frame_.kept = false;
        last_scene_ = &scene;
    }
    Frame f;
    f.scene = &scene;
    f.w = scene.screen().width;
    f.h = scene.screen().height;
    f.texts = &texts();
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (draw_path() == DrawPath::Renderer) {
        RendererPainter painter(renderer_, pictures_, vertices_);
        f.painter = &painter;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        collect_sprites(scene, sprites_);
        collect_ui(scene, nodes_);
        draw_world(scene, f);
        draw_ui(scene, f, 0);
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        if (!frame_texture_ || frame_w_ != f.w || frame_h_ != f.h) {
            // In the window's own format when it is the same layout without alpha, so that SDL shows the
            // frame with a plain copy.
            Uint32 format = SDL_PIXELFORMAT_ARGB8888;
            if (SDL_Window* w = SDL_RenderGetWindow(renderer_); w && SDL_GetWindowPixelFormat(w) == SDL_PIXELFORMAT_RGB888)
                format = SDL_PIXELFORMAT_RGB888;
            frame_texture_.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, f.w, f.h));
            frame_w_ = f.w;
            frame_h_ = f.h;
            if (frame_texture_) SDL_SetTextureBlendMode(frame_texture_.get(), SDL_BLENDMODE_NONE);
        }
        void* pixels = nullptr;
        int pitch = 0;
        if (frame_texture_ && SDL_LockTexture(frame_texture_.get(), nullptr, &pixels, &pitch) == 0) {
            const PixelTarget target{static_cast<std::uint32_t*>(pixels), f.w, f.h, pitch / 4};
            SoftwarePainter painter(target, [this](const SpriteSet& set, Sprite s, const Bitmap& b, Color tint) {
                const Picture* p = set.get(s);
                return p && &p->bitmap == &b ? &tinted(s, *p, tint) : nullptr;
            });
            f.painter = &painter;
            f.pixels = &target;
            collect_sprites(scene, sprites_);
            collect_ui(scene, nodes_);
            const std::size_t from = start_from_kept_frame(scene, f);
            if (from == 0) draw_world(scene, f);
            draw_ui(scene, f, from);
            // The frame's alpha is not shown: the window is opaque.
            SDL_UnlockTexture(frame_texture_.get());
            SDL_RenderCopy(renderer_, frame_texture_.get(), nullptr, nullptr);
        }
    }
    f.texts->end_frame();
}

// --- the map

void SceneRenderer::draw_world(Scene& scene, Frame& f) {
    Camera* cam = scene.main_camera();
    if (f.pixels) {
        // The map is drawn into a kept layer, which is the frame's background: copied in whole (black
        // without a camera). It is rasterised again when what it shows changed, and when only the camera
        // moved the picture moves along in it and just the strips that came into view are rasterised.
        const PixelTarget& t = *f.pixels;
        if (!cam) {
            fill_all(t, 0xFF000000u);
            return;
        }
        const LayerView view = layer_view(*cam, f.h);
        const std::uint64_t content = f.world_content;
        const std::size_t size = static_cast<std::size_t>(f.w) * static_cast<std::size_t>(f.h);
        const long dx = view.px - layer_view_.px, dy = view.py - layer_view_.py;
        if (world_pixels_.size() != size || content != layer_fingerprint_ || std::labs(dx) >= f.w || std::labs(dy) >= f.h) {
            world_pixels_.resize(size);
            layer_x_ = layer_y_ = 0;
            rasterise_part(scene, view, f.w, f.h, 0, 0, f.w, f.h);
            layer_fingerprint_ = content;
            layer_view_ = view;
        } else if (dx != 0 || dy != 0) {
            // The camera moved dx pixels right and dy up: the picture moves dx left and dy down. The
            // layer is a ring in both directions, so only where the window starts in it moves.
            layer_x_ = static_cast<int>((layer_x_ + dx % f.w + f.w) % f.w);
            layer_y_ = static_cast<int>((layer_y_ - dy % f.h + f.h) % f.h);
            // The columns and rows that came into view (the corner they share twice, the same both times).
            if (dx != 0) {
                const int w = static_cast<int>(std::labs(dx));
                rasterise_part(scene, view, f.w, f.h, dx > 0 ? f.w - w : 0, 0, w, f.h);
            }
            if (dy != 0) {
                const int h = static_cast<int>(std::labs(dy));
                rasterise_part(scene, view, f.w, f.h, 0, dy > 0 ? 0 : f.h - h, f.w, h);
            }
            layer_view_ = view;
        }
        // The window's rows from the ring: each in (at most) two pieces.
        const auto w = static_cast<std::size_t>(f.w);
        const auto right = static_cast<std::size_t>(f.w - layer_x_);
        for (int y = 0; y < t.height; ++y) {
            const std::uint32_t* from = world_pixels_.data() + static_cast<std::ptrdiff_t>((y + layer_y_) % f.h) * f.w;
            std::memcpy(t.row(y), from + layer_x_, right * 4);
            if (right < w) std::memcpy(t.row(y) + right, from, (w - right) * 4);
        }
        return;
    }
    const SDL_Color bg = to_sdl(cam ? cam->background.with_alpha(1) : Color::black());
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    if (!cam) return;
    const WorldToPixels to_px(*cam, f.w, f.h);
    const SpriteSet& set = scene.sprites();
    vertices_.clear();
    auto flush = [&] {
        if (!vertices_.empty())
            SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
        vertices_.clear();
    };
    for (const SpriteNode& n : sprites_) {
        const Picture* p = set.get(n.renderer->sprite);
        if (!p) continue;
        if (p->kind == Picture::Kind::Mesh) {
            const SDL_Color c = to_sdl(n.renderer->color);
            if (c.a == 0) continue;
            for (Vec2 v : p->mesh.triangles) {
                const Vec2 s = to_px({n.position.x + n.scale.x * v.x, n.position.y + n.scale.y * v.y});
                vertices_.push_back({{s.x, s.y}, c, {0, 0}});
            }
            continue;
        }
        flush();
        const Placed pl = place_bitmap(n, p->bitmap, to_px);
        f.painter->picture(set, n.renderer->sprite, p->bitmap, pl.rect, {}, n.renderer->color, pl.flip_x, pl.flip_y);
    }
    flush();
}

std::uint64_t SceneRenderer::world_fingerprint(Scene& scene, const Camera& cam, const Frame& f) const {
    // What the layer shows, but for where the camera stands, in a number.
    const SpriteSet& set = scene.sprites();
    std::uint64_t h = 0xcbf29ce484222325ull;
    h = fnv(h, cam.view_size);
    h = fnv(h, cam.background);
    h = fnv(h, f.w);
    h = fnv(h, f.h);
    for (const SpriteNode& n : sprites_) {
        const Picture* p = set.get(n.renderer->sprite);
        h = fnv(h, n.renderer->sprite);
        h = fnv(h, p ? p->version : 0u);
        h = fnv(h, n.position);
        h = fnv(h, n.scale);
        h = fnv(h, n.renderer->color);
        h = fnv(h, n.renderer->flip_x);
        h = fnv(h, n.renderer->flip_y);
    }
    return h;
}

void SceneRenderer::make_outline(const std::vector<Vec2>& triangles, MeshOutline& out) {
    const std::vector<std::uint32_t> edges = mesh_outline(triangles.data(), triangles.size());
    // The points the edges meet at, once each (a triangulation repeats them), and the edges over them.
    std::vector<std::uint32_t> ends(edges);
    auto before = [&triangles](std::uint32_t a, std::uint32_t b) {
        const Vec2 u = triangles[a], v = triangles[b];
        return u.x < v.x || (u.x == v.x && u.y < v.y);
    };
    std::sort(ends.begin(), ends.end(), before);
    out.points.clear();
    std::unordered_map<std::uint32_t, std::uint32_t> index;  // triangle point -> outline point
    index.reserve(ends.size());
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (i == 0 || !(triangles[ends[i]] == triangles[ends[i - 1]])) out.points.push_back(triangles[ends[i]]);
        index[ends[i]] = static_cast<std::uint32_t>(out.points.size() - 1);
    }
    out.edges.resize(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) out.edges[i] = index[edges[i]];
    Vec2 lo{0, 0}, hi{0, 0};
    for (std::size_t i = 0; i < out.points.size(); ++i) {
        const Vec2 v = out.points[i];
        lo = i == 0 ? v : Vec2{std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = i == 0 ? v : Vec2{std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    out.bounds = Rect::from_min_max(lo, hi);
    // Four points at the four corners of the bounds: the mesh fills its bounds whole.
    out.fills_bounds = out.points.size() == 4 && out.edges.size() == 8 && lo.x < hi.x && lo.y < hi.y &&
                       std::all_of(out.points.begin(), out.points.end(), [&](Vec2 v) {
                           return (v.x == lo.x || v.x == hi.x) && (v.y == lo.y || v.y == hi.y);
                       });
}

const SceneRenderer::MeshOutline& SceneRenderer::outline_of(Sprite sprite, const Picture& p) {
    MeshOutline& outline = outlines_[sprite.id()];
    if (outline.version != p.version || (outline.edges.empty() && !p.mesh.triangles.empty())) {
        make_outline(p.mesh.triangles, outline);
        outline.version = p.version;
    }
    return outline;
}

SceneRenderer::LayerView SceneRenderer::layer_view(const Camera& cam, int h) {
    LayerView v;
    v.size = cam.view_size;
    v.background = cam.background;
    const double k = static_cast<double>(h) / (2.0 * (cam.view_size != 0 ? cam.view_size : 1e-6f));
    const Vec3 c = cam.position();
    v.px = std::lround(static_cast<double>(c.x) * k);
    v.py = std::lround(static_cast<double>(c.y) * k);
    v.centre = {static_cast<float>(static_cast<double>(v.px) / k), static_cast<float>(static_cast<double>(v.py) / k)};
    return v;
}

void SceneRenderer::rasterise_part(Scene& scene, const LayerView& v, int frame_w, int frame_h, int x, int y, int w, int h) {
    // The window's pixel (x, y) lies at (x + layer_x_, y + layer_y_) of the ring, both wrapped: the
    // rectangle is one to four pieces of it.
    const int lx = (x + layer_x_) % frame_w, ly = (y + layer_y_) % frame_h;
    const int w0 = std::min(w, frame_w - lx), h0 = std::min(h, frame_h - ly);
    for (const auto& [px, pw, at_x] : {std::tuple{x, w0, lx}, std::tuple{x + w0, w - w0, 0}})
        for (const auto& [py, ph, at_y] : {std::tuple{y, h0, ly}, std::tuple{y + h0, h - h0, 0}}) {
            if (pw <= 0 || ph <= 0) continue;
            const PixelTarget piece{world_pixels_.data() + static_cast<std::ptrdiff_t>(at_y) * frame_w + at_x, pw, ph, frame_w,
                                    px, py};
            rasterise_world(scene, v, frame_w, frame_h, piece);
        }
    ++world_rasterised_;
}

void SceneRenderer::rasterise_world(Scene& scene, const LayerView& v, int frame_w, int frame_h, const PixelTarget& t) {
    const SpriteSet& set = scene.sprites();
    const WorldToPixels to_px(v.centre, v.size, frame_w, frame_h);
    // The world the target shows (a part of the frame, or all of it).
    const Rect view = to_px.world_of(static_cast<float>(t.x0), static_cast<float>(t.y0), static_cast<float>(t.width),
                                     static_cast<float>(t.height));
    // A mesh's world rectangle.
    auto world_rect = [](const SpriteNode& n, const MeshOutline& o) {
        const Vec2 a{n.position.x + n.scale.x * o.bounds.x, n.position.y + n.scale.y * o.bounds.y};
        const Vec2 b{n.position.x + n.scale.x * o.bounds.right(), n.position.y + n.scale.y * o.bounds.top()};
        return Rect::from_min_max({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
    };
    // The background; an opaque rectangle that covers the whole view at the back (a sea) is the
    // background itself, so that the frame's pixels are filled once.
    std::size_t from = 0;
    Color background = v.background.with_alpha(1);
    if (!sprites_.empty())
        if (const Picture* p = set.get(sprites_[0].renderer->sprite); p && p->kind == Picture::Kind::Mesh) {
            const MeshOutline& o = outline_of(sprites_[0].renderer->sprite, *p);
            const Rect r = world_rect(sprites_[0], o);
            if (o.fills_bounds && sprites_[0].renderer->color.a >= 1 && r.x <= view.x && r.y <= view.y &&
                r.right() >= view.right() && r.top() >= view.top()) {
                background = sprites_[0].renderer->color;
                from = 1;
            }
        }
    fill_all(t, pack_argb(background));
    for (std::size_t i = from; i < sprites_.size(); ++i) {
        const SpriteNode& n = sprites_[i];
        const Picture* p = set.get(n.renderer->sprite);
        if (!p) continue;
        if (p->kind == Picture::Kind::Mesh) {
            if (n.renderer->color.a <= 0) continue;
            const MeshOutline& outline = outline_of(n.renderer->sprite, *p);
            // Out of view: nothing to fill.
            const Rect r = world_rect(n, outline);
            if (r.right() < view.x || r.x > view.right() || r.top() < view.y || r.y > view.top()) continue;
            points_.clear();
            for (Vec2 v : outline.points) points_.push_back(to_px({n.position.x + n.scale.x * v.x, n.position.y + n.scale.y * v.y}));
            fill_outline(t, points_.data(), outline.edges.data(), outline.edges.size() / 2, pack_argb(n.renderer->color));
        } else {
            // Map sprites (markers, flags) come back frame after frame in the same colour: tinted once.
            const std::vector<std::uint32_t>& argb = tinted(n.renderer->sprite, *p, n.renderer->color);
            const Placed pl = place_bitmap(n, p->bitmap, to_px);
            if (!argb.empty())
                blit_argb_scaled(t, argb.data(), p->bitmap.width, p->bitmap.height, to_rect(pl.rect), pl.flip_x, pl.flip_y);
        }
    }
}

const std::vector<std::uint32_t>& SceneRenderer::tinted(Sprite sprite, const Picture& p, Color color) {
    const std::uint64_t key = std::uint64_t{sprite.id()} << 32 | pack_argb(color);
    if (tinted_.size() > 4096 && !tinted_.count(key)) tinted_.clear();  // colours that keep changing
    Tinted& t = tinted_[key];
    if (t.version != p.version || t.argb.empty()) {
        tint_to_argb(p.bitmap, color, t.argb);
        t.version = p.version;
    }
    return t.argb;
}

// --- the UI

namespace {

// The window pixels (y down) a clip rectangle (y up) leaves to draw in.
SDL_Rect pixel_clip(Rect clip, int h) {
    const int x0 = static_cast<int>(std::floor(clip.x)), x1 = static_cast<int>(std::ceil(clip.right()));
    const int y0 = static_cast<int>(std::floor(static_cast<float>(h) - clip.top()));
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(h) - clip.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The components of a UI object that drawing reads: the first enabled one of each kind.
struct Drawn {
    const Image* image = nullptr;
    const Text* text = nullptr;
    const Shadow* shadow = nullptr;
    const Outline* outline = nullptr;
    const Button* button = nullptr;
};
// What each kind of component is of these, found by dynamic_cast once per kind: a frame looks at every
// component of every widget, and a cast for each of five types costs more than the drawing of many.
struct KindOf {
    const std::type_info* type;
    std::uint8_t is;  // bits: image, text, shadow, outline, button, field, clip mask
};
std::uint8_t kind_of(const Component& c) {
    thread_local std::vector<KindOf> kinds;
    const std::type_info& type = typeid(c);
    for (const KindOf& k : kinds)
        if (k.type == &type) return k.is;
    const auto is = static_cast<std::uint8_t>((dynamic_cast<const Image*>(&c) ? 1 : 0) | (dynamic_cast<const Text*>(&c) ? 2 : 0) |
                                              (dynamic_cast<const Shadow*>(&c) ? 4 : 0) | (dynamic_cast<const Outline*>(&c) ? 8 : 0) |
                                              (dynamic_cast<const Button*>(&c) ? 16 : 0) |
                                              (dynamic_cast<const TextField*>(&c) ? 32 : 0) |
                                              (dynamic_cast<const ClipMask*>(&c) ? 64 : 0));
    kinds.push_back({&type, is});
    return is;
}

Drawn drawn_parts(const Node& o) {
    Drawn d;
    for (const auto& c : o.components()) {
        if (!c->enabled) continue;
        const std::uint8_t is = kind_of(*c);
        if (is == 0) continue;
        const Component* p = c.get();
        if (!d.image && (is & 1)) d.image = dynamic_cast<const Image*>(p);
        if (!d.text && (is & 2)) d.text = dynamic_cast<const Text*>(p);
        if (!d.shadow && (is & 4)) d.shadow = dynamic_cast<const Shadow*>(p);
        if (!d.outline && (is & 8)) d.outline = dynamic_cast<const Outline*>(p);
        if (!d.button && (is & 16)) d.button = dynamic_cast<const Button*>(p);
    }
    return d;
}

// The first component of a kind (Node::get, enabled or not).
template <class T>
const T* first_of(const Node& o, std::uint8_t bit) {
    for (const auto& c : o.components())
        if (kind_of(*c) & bit) return dynamic_cast<const T*>(c.get());
    return nullptr;
}
const TextField* field_of(const Node& o) { return first_of<TextField>(o, 32); }
const ClipMask* clip_mask_of(const Node& o) { return first_of<ClipMask>(o, 64); }

bool inside(const Node* o, const Node* root) {
    for (o = o->parent(); o; o = o->parent())
        if (o == root) return true;
    return false;
}

}  // namespace

void SceneRenderer::set_clip(Frame& f, Rect clip) {
    const bool whole = clip.x <= 0 && clip.y <= 0 && clip.right() >= static_cast<float>(f.w) &&
                       clip.top() >= static_cast<float>(f.h);
    if (whole) {
        if (f.clipped) f.painter->clip(nullptr);
        f.clipped = false;
        return;
    }
    SDL_Rect r = pixel_clip(clip, f.h);
    if (r.w == 0 || r.h == 0) r = {-1, -1, 1, 1};  // nothing visible (an empty rectangle means "no clip" to SDL)
    if (f.clipped && std::memcmp(&r, &f.clip, sizeof r) == 0) return;
    f.painter->clip(&r);
    f.clip = r;
    f.clipped = true;
}

std::size_t SceneRenderer::start_from_kept_frame(Scene& scene, Frame& f) {
    // What the map shows and where, then each UI object's drawing, in numbers: prefix_[i] stands for the
    // frame's pixels once the map and the first i objects are drawn.
    std::uint64_t world = 0x84222325cbf29ce4ull;
    if (const Camera* cam = scene.main_camera()) {
        f.world_content = world_fingerprint(scene, *cam, f);
        const LayerView v = layer_view(*cam, f.h);
        world = fnv(fnv(fnv(world, f.world_content), v.px), v.py);
    }
    world = fnv(fnv(world, f.w), f.h);
    print_ui(scene);
    prefix_.resize(nodes_.size() + 1);
    prefix_[0] = world;
    for (std::size_t i = 0; i < nodes_.size(); ++i) prefix_[i + 1] = fnv(prefix_[i], node_prints_[i]);

    // How far this frame draws what the last one did. The frame is kept as far as it draws what the
    // last two did (when it draws all that the last one did, all of it): a change at one object, or
    // among the objects of one view, frame after frame leaves the frames starting from the picture
    // kept before it.
    std::size_t same = 0;
    while (same < prefix_.size() && same < last_prefix_.size() && prefix_[same] == last_prefix_[same]) ++same;
    const std::size_t stable = same == prefix_.size() ? same : std::min(same, last_same_);
    last_same_ = same;
    last_prefix_ = prefix_;
    std::size_t from = 0;
    if (kept_frame_.kept && kept_frame_.count < prefix_.size() && prefix_[kept_frame_.count] == kept_frame_.print &&
        kept_frame_.pixels.size() == static_cast<std::size_t>(f.w) * static_cast<std::size_t>(f.h)) {
        const PixelTarget& t = *f.pixels;
        for (int y = 0; y < t.height; ++y)
            std::memcpy(t.row(y), kept_frame_.pixels.data() + static_cast<std::ptrdiff_t>(y) * f.w, static_cast<std::size_t>(f.w) * 4);
        from = kept_frame_.count;
    }
    // Not within a clipped view: the frame is kept before it, and the view keeps its own picture.
    std::size_t at = stable > 1 ? stable - 1 : 0;
    if (at < nodes_.size()) at = view_of_[at];
    keep_at_ = at > from ? at : kNoKeep;
    ui_drawn_from_ = from;
    return from;
}

void SceneRenderer::keep_frame(const Frame& f, std::size_t count) {
    const PixelTarget& t = *f.pixels;
    kept_frame_.pixels.resize(static_cast<std::size_t>(f.w) * static_cast<std::size_t>(f.h));
    for (int y = 0; y < t.height; ++y)
        std::memcpy(kept_frame_.pixels.data() + static_cast<std::ptrdiff_t>(y) * f.w, t.row(y), static_cast<std::size_t>(f.w) * 4);
    kept_frame_.count = count;
    kept_frame_.print = prefix_[count];
    kept_frame_.kept = true;
    kept_frame_.shapes.clear();
    for (std::size_t i = 0; i < count; ++i)
        if (node_images_[i] && node_images_[i]->shape) kept_frame_.shapes.push_back(node_images_[i]->shape);
    keep_at_ = kNoKeep;
}

void SceneRenderer::print_ui(Scene& scene) {
    const TextField* focused = scene.events().focused();
    const SpriteSet& set = scene.sprites();
    const bool caret_shown = std::fmod(scene.time(), 1.0) < 0.5;
    node_prints_.resize(nodes_.size());
    node_images_.assign(nodes_.size(), nullptr);
    view_of_.resize(nodes_.size());
    typed_texts_.clear();
    std::size_t view = kNoKeep;  // the outermost clipped view the objects lie in
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const UiNode& n = nodes_[i];
        if (view != kNoKeep && !inside(n.object, nodes_[view].object)) view = kNoKeep;
        view_of_[i] = view == kNoKeep ? i : view;
        if (view == kNoKeep && n.layout)
            if (const ClipMask* m = clip_mask_of(*n.object); m && m->enabled) view = i;
        std::uint64_t h = 0xcbf29ce484222325ull;
        if (n.layout) {
            const Node& o = *n.object;
            if (const TextField* field = field_of(o); field && field->text_component) {
                h = fnv(h, field->text_component);
                typed_texts_.push_back(field->text_component);
            }
            const Drawn d = n.clip.empty() ? Drawn{} : drawn_parts(o);
            if (d.image || d.text) {
                h = fnv(h, n.rect);
                h = fnv(h, n.clip);
                h = fnv(h, n.scale);
            }
            if (const Image* im = d.image) {
                const Picture* p = set.get(im->sprite);
                h = fnv(h, im->sprite);
                h = fnv(h, p ? p->version : 0u);
                h = fnv(h, im->color);
                h = fnv(h, im->keep_aspect);
                h = fnv(h, im->fill_kind);
                h = fnv(h, im->fill_origin);
                h = fnv(h, im->fill_clockwise);
                h = fnv(h, im->fill_amount());
                // A shape's address stands for the shape while a picture that shows it holds it.
                h = fnv(h, im->shape.get());
                node_images_[i] = im;
            }
            if (const Text* t = d.text) {
                h = fnv(h, t->text.data(), t->text.size());
                h = fnv(h, t->text.size());
                h = fnv(h, t->color);
                h = fnv(h, t->font_size);
                h = fnv(h, t->alignment);
                h = fnv(h, t->wrap);
                h = fnv(h, t->markup);
                h = fnv(h, std::find(typed_texts_.begin(), typed_texts_.end(), t) != typed_texts_.end());
                if (focused && focused->text_component == t) {
                    // Its caret, shown half of every second.
                    h = fnv(h, focused->caret());
                    h = fnv(h, caret_shown);
                }
            }
            if (d.image || d.text) {
                h = fnv(h, d.button ? d.button->tint() : Color::white());
                if (d.shadow) {
                    h = fnv(h, d.shadow->color);
                    h = fnv(h, d.shadow->offset);
                    h = fnv(h, d.shadow->use_alpha);
                }
                if (d.outline) {
                    h = fnv(h, d.outline->color);
                    h = fnv(h, d.outline->offset);
                    h = fnv(h, d.outline->use_alpha);
                }
            }
        }
        node_prints_[i] = h;
    }
    typed_texts_.clear();
}

void SceneRenderer::draw_ui(Scene& scene, Frame& f, std::size_t from) {
    const TextField* focused = scene.events().focused();
    typed_texts_.clear();
    ++ui_frame_;
    // The objects the kept frame shows: their fields still make typed texts, their views stay kept.
    for (std::size_t i = 0; i < from && i < nodes_.size(); ++i) {
        if (!nodes_[i].layout) continue;
        note_field(*nodes_[i].object);
        if (auto k = kept_ui_.find(nodes_[i].object); k != kept_ui_.end()) k->second.frame = ui_frame_;
    }
    for (std::size_t i = from; i < nodes_.size(); ++i) {
        if (f.pixels && i >= keep_at_) keep_frame(f, i);
        const UiNode& n = nodes_[i];
        if (!n.layout) continue;
        const Node& o = *n.object;
        note_field(o);
        if (n.clip.empty()) continue;
        draw_node(f, n, focused);
        // In the software path what a clipped view shows is kept as a picture while it stays the same.
        if (f.pixels && !n.clip.intersect(n.rect).empty())
            if (const ClipMask* m = clip_mask_of(o); m && m->enabled) i = draw_clipped(f, i, focused);
    }
    if (f.pixels && keep_at_ <= nodes_.size()) keep_frame(f, nodes_.size());
    if (f.clipped) f.painter->clip(nullptr);
    std::erase_if(kept_ui_, [this](const auto& k) { return k.second.frame != ui_frame_; });
}

void SceneRenderer::note_field(const Node& o) {
    // A field comes before its text in draw order: its text is typed text, shown as it stands.
    if (const TextField* field = field_of(o); field && field->text_component) typed_texts_.push_back(field->text_component);
}

std::size_t SceneRenderer::draw_clipped(Frame& f, std::size_t at, const TextField* focused) {
    // (In a kept view the objects' fields are noted as its content is drawn, or here when it is not.)
    const UiNode& view = nodes_[at];
    std::size_t end = at + 1;
    while (end < nodes_.size() && inside(nodes_[end].object, view.object)) ++end;
    if (end == at + 1) return at;
    // The pixels its content can reach: its clip, within the frame.
    const SDL_Rect c = pixel_clip(view.clip.intersect(view.rect), f.h);
    const int x0 = std::max(0, c.x), y0 = std::max(0, c.y);
    const int x1 = std::min(f.w, c.x + c.w), y1 = std::min(f.h, c.y + c.h);
    if (x0 >= x1 || y0 >= y1) return at;
    const PixelTarget area = f.pixels->clipped(x0, y0, x1 - x0, y1 - y0);

    // What the content shows, in a number.
    std::uint64_t h = 0xcbf29ce484222325ull;
    h = fnv(h, area.x0);
    h = fnv(h, area.y0);
    h = fnv(h, area.width);
    h = fnv(h, area.height);
    h = fnv(h, f.h);
    for (std::size_t i = at + 1; i < end; ++i) h = fnv(h, node_prints_[i]);

    KeptUi& k = kept_ui_[view.object];
    k.frame = ui_frame_;
    const auto row_bytes = static_cast<std::size_t>(area.width) * 4;
    auto same_under = [&] {
        for (int y = 0; y < area.height; ++y)
            if (std::memcmp(area.row(y), k.under.data() + static_cast<std::ptrdiff_t>(y) * area.width, row_bytes) != 0) return false;
        return true;
    };
    auto copy = [&](std::vector<std::uint32_t>& to) {
        to.resize(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
        for (int y = 0; y < area.height; ++y)
            std::memcpy(to.data() + static_cast<std::ptrdiff_t>(y) * area.width, area.row(y), row_bytes);
    };
    if (k.kept && k.fingerprint == h && same_under()) {
        // The same content over the same pixels: the same picture.
        for (int y = 0; y < area.height; ++y)
            std::memcpy(area.row(y), k.drawn.data() + static_cast<std::ptrdiff_t>(y) * area.width, row_bytes);
        for (std::size_t i = at + 1; i < end; ++i)
            if (nodes_[i].layout) note_field(*nodes_[i].object);
        return end - 1;
    }
    copy(k.under);
    for (std::size_t i = at + 1; i < end; ++i) {
        const UiNode& n = nodes_[i];
        if (!n.layout) continue;
        note_field(*n.object);
        if (!n.clip.empty()) draw_node(f, n, focused);
    }
    ++ui_views_drawn_;
    copy(k.drawn);
    k.kept = true;
    k.fingerprint = h;
    // The shapes its images fill are held with the picture, so that their addresses stay theirs.
    k.shapes.clear();
    for (std::size_t i = at + 1; i < end; ++i)
        if (node_images_[i] && node_images_[i]->shape) k.shapes.push_back(node_images_[i]->shape);
    return end - 1;
}

void SceneRenderer::draw_node(Frame& f, const UiNode& n, const TextField* focused) {
    const Drawn d = drawn_parts(*n.object);
    const Image* image = d.image;
    const Text* text = d.text;
    if (!image && !text) return;
    set_clip(f, n.clip);
    const TextField* field = focused && text && focused->text_component == text ? focused : nullptr;
    const Color tint = d.button ? d.button->tint() : Color::white();
    const SDL_FRect r = to_window(n.rect, f.h);

    // Shadow, then the outline's four copies, then the graphic itself.
    struct Effect {
        Color color;
        bool graphic_alpha;
        Vec2 offset;  // window pixels, y down
    };
    Effect effects[5];
    int count = 0;
    if (const Shadow* shadow = d.shadow)
        effects[count++] = {shadow->color, shadow->use_alpha, {shadow->offset.x * n.scale.x, -shadow->offset.y * n.scale.y}};
    if (const Outline* outline = d.outline) {
        const Vec2 o{outline->offset.x * n.scale.x, outline->offset.y * n.scale.y};
        for (Vec2 s : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}})
            effects[count++] = {outline->color, outline->use_alpha, {o.x * s.x, o.y * s.y}};
    }
    for (int i = 0; i < count; ++i) {
        const Effect& e = effects[i];
        Color c = e.color;
        if (image) {
            if (e.graphic_alpha) c.a *= image->color.a * tint.a;
            draw_image(f, *image, {r.x + e.offset.x, r.y + e.offset.y, r.w, r.h}, c);
        } else {
            if (e.graphic_alpha) c.a *= text->color.a;
            draw_text(f, *text, n, e.offset, &c, nullptr);
        }
    }
    if (image) draw_image(f, *image, r, times(image->color, tint));
    if (text) draw_text(f, *text, n, {0, 0}, nullptr, field);
}

const std::vector<std::uint32_t>& SceneRenderer::outline_of(const std::shared_ptr<const Shape>& shape) {
    if (shape_outlines_.size() > 8192 && !shape_outlines_.count(shape.get())) shape_outlines_.clear();
    ShapeOutline& o = shape_outlines_[shape.get()];
    if (o.shape.lock() != shape) {
        const std::vector<Vec2>& tris = shape->triangles();
        o.edges = mesh_outline(tris.data(), tris.size());
        o.shape = shape;
    }
    return o.edges;
}

void SceneRenderer::draw_image(Frame& f, const Image& image, SDL_FRect r, Color color) {
    if (color.a <= 0 || r.w <= 0 || r.h <= 0) return;
    if (image.shape) {
        // The shape in the rectangle's units, the rectangle's bottom-left corner at (0, 0).
        const std::vector<Vec2>& tris = image.shape->triangles();
        if (tris.empty()) return;
        points_.clear();
        for (Vec2 v : tris) points_.push_back({r.x + v.x * r.w, r.y + r.h - v.y * r.h});
        if (f.pixels)
            f.painter->shape(points_, outline_of(image.shape), color);
        else
            f.painter->triangles(points_, color);
        return;
    }
    const SpriteSet& set = f.scene->sprites();
    const Picture* pic = set.get(image.sprite);
    if (pic && pic->kind == Picture::Kind::Mesh) {
        // A mesh picture fills the rectangle by its bounds.
        const auto& tris = pic->mesh.triangles;
        if (tris.empty()) return;
        Vec2 lo = tris[0], hi = lo;
        for (Vec2 v : tris) {
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
        }
        const float sx = hi.x > lo.x ? r.w / (hi.x - lo.x) : 0, sy = hi.y > lo.y ? r.h / (hi.y - lo.y) : 0;
        points_.clear();
        for (Vec2 v : tris) points_.push_back({r.x + (v.x - lo.x) * sx, r.y + r.h - (v.y - lo.y) * sy});
        f.painter->triangles(points_, color);
        return;
    }
    const Bitmap* bm = pic ? &pic->bitmap : nullptr;
    if (bm && (bm->width <= 0 || bm->height <= 0)) return;  // a picture that cannot be shown shows nothing
    if (bm && image.keep_aspect) {
        const float k = std::min(r.w / static_cast<float>(bm->width), r.h / static_cast<float>(bm->height));
        const float w = static_cast<float>(bm->width) * k, h = static_cast<float>(bm->height) * k;
        r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    }
    const float amount = image.fill_amount();
    if (image.fill_kind == Image::FillKind::Radial) {
        // From the origin's side (0 bottom, 1 right, 2 top, 3 left), clockwise on the screen or not.
        const float start = kPi * (1.5f + 0.5f * static_cast<float>(image.fill_origin));
        if (amount > 0)
            f.painter->radial(set, image.sprite, bm, r, color, start, image.fill_clockwise ? -1.f : 1.f, amount * 2 * kPi);
        return;
    }
    UvRect part;
    if (image.fill_kind == Image::FillKind::Horizontal) {
        if (amount <= 0) return;
        const float w = r.w * amount;
        if (image.fill_origin == 1) {  // from the right
            r.x += r.w - w;
            part.u0 = 1 - amount;
        } else {
            part.u1 = amount;
        }
        r.w = w;
    } else if (image.fill_kind == Image::FillKind::Vertical) {
        if (amount <= 0) return;
        const float h = r.h * amount;
        if (image.fill_origin == 1) {  // from the top
            part.v1 = amount;
        } else {
            r.y += r.h - h;
            part.v0 = 1 - amount;
        }
        r.h = h;
    }
    if (bm)
        f.painter->picture(set, image.sprite, *bm, r, part, color, false, false);
    else
        f.painter->fill(r, color);
}

void SceneRenderer::draw_text(Frame& f, const Text& text, const UiNode& n, Vec2 offset, const Color* effect,
                              const TextField* caret_of) {
    TextStyle style;
    style.pixel_size = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.font_size) * n.scale.y)));
    style.color = effect ? *effect : text.color;
    style.wrap_width = text.wrap ? std::max(1, static_cast<int>(std::floor(n.rect.w))) : 0;
    style.align = text.alignment;
    // An input field shows what was typed as it stands, and so does a label with its markup off; an
    // effect copy is one colour.
    const bool typed = caret_of != nullptr || !text.markup ||
                       std::find(typed_texts_.begin(), typed_texts_.end(), &text) != typed_texts_.end();
    style.markup = !typed && !effect;
    if (style.color.a <= 0 && !caret_of) return;
    const std::string plain = effect && !typed ? plain_text(text.text) : std::string();
    const TextCache::Entry& e = f.texts->get(effect && !typed ? std::string_view(plain) : std::string_view(text.text), style);
    const SDL_FRect r = to_window(n.rect, f.h);
    const SDL_Rect box{static_cast<int>(std::lround(r.x + offset.x)), static_cast<int>(std::lround(r.y + offset.y)),
                       static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h))};
    const SDL_Point at = align_block(box, e.layout.width, e.layout.height, text.alignment);
    f.painter->label(e, at.x, at.y);
    if (caret_of && !e.layout.caret.empty() && std::fmod(f.scene->time(), 1.0) < 0.5) {
        const std::size_t i = std::min(static_cast<std::size_t>(std::max(0, caret_of->caret())), e.layout.caret.size() - 1);
        const SDL_Point p = e.layout.caret[i];
        const SDL_FRect bar{static_cast<float>(at.x + p.x), static_cast<float>(at.y + p.y),
                            std::max(1.f, std::round(n.scale.x * 2)), static_cast<float>(e.layout.line_height)};
        f.painter->fill(bar, text.color);
    }
}

}  // namespace tabula::sdl
