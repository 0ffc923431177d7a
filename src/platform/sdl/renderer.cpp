#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/events.h"
#include "platform/sdl/raster.h"

namespace tabula::sdl {
namespace {

SDL_Color to_sdl(Color c) {
    const std::uint32_t p = pack_argb(c);
    return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), static_cast<Uint8>(p >> 24)};
}

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// World to window pixels, y down.
struct WorldToPixels {
    float k = 1, cx = 0, cy = 0, half_w = 0, half_h = 0;
    WorldToPixels(const Camera& cam, int w, int h) {
        const Vec3 c = cam.position();
        const float size = cam.orthographic_size != 0 ? cam.orthographic_size : 1e-6f;
        k = static_cast<float>(h) / (2 * size);
        cx = c.x;
        cy = c.y;
        half_w = static_cast<float>(w) * 0.5f;
        half_h = static_cast<float>(h) * 0.5f;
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

struct SceneRenderer::Frame {
    Scene* scene = nullptr;
    int w = 0, h = 0;
    bool clipped = false;
    SDL_Rect clip{};
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Fonts& fonts)
    : renderer_(renderer), texts_(renderer, fonts), pictures_(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) software_renderer_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SceneRenderer::WorldPath SceneRenderer::world_path() const {
    if (path_ != WorldPath::Auto) return path_;
    return software_renderer_ ? WorldPath::Software : WorldPath::Geometry;
}

void SceneRenderer::draw(Scene& scene) {
    if (&scene != last_scene_) {
        // Another scene: its pictures are other pictures.
        pictures_.clear();
        world_fingerprint_ = 0;
        last_scene_ = &scene;
    }
    Frame f;
    f.scene = &scene;
    f.w = scene.screen().width;
    f.h = scene.screen().height;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    draw_world(scene, f);
    draw_ui(scene, f);
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.end_frame();
}

// --- the map

void SceneRenderer::draw_world(Scene& scene, Frame& f) {
    Camera* cam = scene.main_camera();
    if (!cam) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        return;
    }
    collect_sprites(scene, sprites_);
    if (world_path() == WorldPath::Software)
        draw_world_software(scene, f);
    else
        draw_world_geometry(scene, f);
}

void SceneRenderer::draw_world_geometry(Scene& scene, Frame& f) {
    const Camera& cam = *scene.main_camera();
    const SDL_Color bg = to_sdl(cam.background.with_alpha(1));
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    const WorldToPixels to_px(cam, f.w, f.h);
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
        SDL_Texture* t = pictures_.get(set, n.renderer->sprite);
        if (!t) continue;
        const Placed pl = place_bitmap(n, p->bitmap, to_px);
        const SDL_Color c = to_sdl(n.renderer->color);
        SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t, c.a);
        const int flip = (pl.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (pl.flip_y ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer_, t, nullptr, &pl.rect, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    flush();
}

void SceneRenderer::draw_world_software(Scene& scene, Frame& f) {
    const Camera& cam = *scene.main_camera();
    const SpriteSet& set = scene.sprites();
    // What the layer shows, in a number: redrawn only when it changes.
    std::uint64_t h = 0xcbf29ce484222325ull;
    const Vec3 cp = cam.position();
    h = fnv(h, cp);
    h = fnv(h, cam.orthographic_size);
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
    if (!world_texture_ || world_w_ != f.w || world_h_ != f.h) {
        world_texture_.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, f.w, f.h));
        world_w_ = f.w;
        world_h_ = f.h;
        world_fingerprint_ = 0;
        if (!world_texture_) {
            draw_world_geometry(scene, f);
            return;
        }
        SDL_SetTextureBlendMode(world_texture_.get(), SDL_BLENDMODE_NONE);
    }
    if (h != world_fingerprint_) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(world_texture_.get(), nullptr, &pixels, &pitch) == 0) {
            PixelTarget t{static_cast<std::uint32_t*>(pixels), f.w, f.h, pitch / 4};
            fill_all(t, pack_argb(cam.background.with_alpha(1)));
            const WorldToPixels to_px(cam, f.w, f.h);
            for (const SpriteNode& n : sprites_) {
                const Picture* p = set.get(n.renderer->sprite);
                if (!p) continue;
                if (p->kind == Picture::Kind::Mesh) {
                    points_.clear();
                    for (Vec2 v : p->mesh.triangles)
                        points_.push_back(to_px({n.position.x + n.scale.x * v.x, n.position.y + n.scale.y * v.y}));
                    fill_triangles(t, points_.data(), points_.size(), pack_argb(n.renderer->color));
                } else {
                    const Placed pl = place_bitmap(n, p->bitmap, to_px);
                    blit_bitmap(t, p->bitmap, {pl.rect.x, pl.rect.y, pl.rect.w, pl.rect.h}, n.renderer->color,
                                pl.flip_x, pl.flip_y);
                }
            }
            SDL_UnlockTexture(world_texture_.get());
            world_fingerprint_ = h;
            ++world_rasterised_;
        }
    }
    SDL_RenderCopy(renderer_, world_texture_.get(), nullptr, nullptr);
}

// --- the UI

void SceneRenderer::set_clip(Frame& f, Rect clip) {
    const bool whole = clip.x <= 0 && clip.y <= 0 && clip.right() >= static_cast<float>(f.w) &&
                       clip.top() >= static_cast<float>(f.h);
    if (whole) {
        if (f.clipped) SDL_RenderSetClipRect(renderer_, nullptr);
        f.clipped = false;
        return;
    }
    const int x0 = static_cast<int>(std::floor(clip.x)), x1 = static_cast<int>(std::ceil(clip.right()));
    const int y0 = static_cast<int>(std::floor(static_cast<float>(f.h) - clip.top()));
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(f.h) - clip.y));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) r = {-1, -1, 1, 1};  // nothing visible (an empty rectangle means "no clip")
    if (f.clipped && std::memcmp(&r, &f.clip, sizeof r) == 0) return;
    SDL_RenderSetClipRect(renderer_, &r);
    f.clip = r;
    f.clipped = true;
}

void SceneRenderer::draw_ui(Scene& scene, Frame& f) {
    collect_ui(scene, nodes_);
    const SpriteSet& set = scene.sprites();
    const InputField* focused = scene.events().focused();
    for (const UiNode& n : nodes_) {
        if (!n.rect_transform) continue;
        const GameObject& o = *n.object;
        const Image* image = nullptr;
        const Text* text = nullptr;
        const Shadow* shadow = nullptr;
        const Outline* outline = nullptr;
        const Button* button = nullptr;
        const InputField* field = nullptr;
        for (const auto& c : o.components()) {
            if (!c->enabled) continue;
            if (!image) image = dynamic_cast<const Image*>(c.get());
            if (!text) text = dynamic_cast<const Text*>(c.get());
            if (!shadow) shadow = dynamic_cast<const Shadow*>(c.get());
            if (!outline) outline = dynamic_cast<const Outline*>(c.get());
            if (!button) button = dynamic_cast<const Button*>(c.get());
        }
        if (!image && !text) continue;
        if (n.clip.empty()) continue;
        set_clip(f, n.clip);
        if (focused && text && focused->text_component == text) field = focused;
        const Color tint = button ? button->tint() : Color::white();
        const SDL_FRect r = to_window(n.rect, f.h);

        // Shadow, then the outline's four copies, then the graphic itself.
        struct Effect {
            Color color;
            bool graphic_alpha;
            Vec2 offset;  // window pixels, y down
        };
        Effect effects[5];
        int count = 0;
        if (shadow)
            effects[count++] = {shadow->effect_color, shadow->use_graphic_alpha,
                                {shadow->effect_distance.x * n.scale.x, -shadow->effect_distance.y * n.scale.y}};
        if (outline) {
            const Vec2 d{outline->effect_distance.x * n.scale.x, outline->effect_distance.y * n.scale.y};
            for (Vec2 s : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}})
                effects[count++] = {outline->effect_color, outline->use_graphic_alpha, {d.x * s.x, d.y * s.y}};
        }
        for (int i = 0; i < count; ++i) {
            const Effect& e = effects[i];
            if (image) {
                Color c = e.color;
                if (e.graphic_alpha) c.a *= image->color.a * tint.a;
                draw_image(f, set, *image, {r.x + e.offset.x, r.y + e.offset.y, r.w, r.h}, c);
            } else {
                Color c = e.color;
                if (e.graphic_alpha) c.a *= text->color.a;
                draw_text(f, *text, n, e.offset, &c, nullptr);
            }
        }
        if (image) draw_image(f, set, *image, r, times(image->color, tint));
        if (text) draw_text(f, *text, n, {0, 0}, nullptr, field);
    }
}

void SceneRenderer::draw_mesh_in_rect(const Mesh& mesh, SDL_FRect r, Color color) {
    if (mesh.triangles.empty()) return;
    Vec2 lo = mesh.triangles[0], hi = lo;
    for (Vec2 v : mesh.triangles) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    const float sx = hi.x > lo.x ? r.w / (hi.x - lo.x) : 0, sy = hi.y > lo.y ? r.h / (hi.y - lo.y) : 0;
    const SDL_Color c = to_sdl(color);
    vertices_.clear();
    for (Vec2 v : mesh.triangles) vertices_.push_back({{r.x + (v.x - lo.x) * sx, r.y + r.h - (v.y - lo.y) * sy}, c, {0, 0}});
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void SceneRenderer::draw_image(Frame&, const SpriteSet& set, const Image& image, SDL_FRect r, Color color) {
    if (color.a <= 0 || r.w <= 0 || r.h <= 0) return;
    const Picture* pic = set.get(image.sprite);
    SDL_Texture* tex = nullptr;
    int tw = 1, th = 1;
    if (pic && pic->kind == Picture::Kind::Mesh) {
        draw_mesh_in_rect(pic->mesh, r, color);
        return;
    }
    if (pic) {
        tex = pictures_.get(set, image.sprite);
        if (!tex) return;  // a picture that cannot be shown shows nothing
        tw = pic->bitmap.width;
        th = pic->bitmap.height;
        if (image.preserve_aspect && tw > 0 && th > 0) {
            const float k = std::min(r.w / static_cast<float>(tw), r.h / static_cast<float>(th));
            const float w = static_cast<float>(tw) * k, h = static_cast<float>(th) * k;
            r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
        }
    }
    const SDL_Color c = to_sdl(color);
    const float amount = image.fill_amount();
    if (image.fill_method == Image::FillMethod::Radial360) {
        if (amount <= 0) return;
        // A fan from the centre: the sweep starts at the origin's side and turns clockwise (or not).
        const float pi = static_cast<float>(M_PI);
        const float start = pi * (1.5f + 0.5f * static_cast<float>(image.fill_origin));
        const float dir = image.fill_clockwise ? -1.f : 1.f;  // clockwise on the screen: angles fall
        const float sweep = amount * 2 * pi;
        std::vector<float> angles{start};
        // The corners inside the sweep bound its straight pieces.
        const float a0 = std::atan2(r.h, r.w);
        for (float corner : {a0, pi - a0, pi + a0, 2 * pi - a0}) {
            const float d = std::fmod(dir * (corner - start) + 8 * pi, 2 * pi);
            if (d > 1e-4f && d < sweep) angles.push_back(start + dir * d);
        }
        std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return (a - start) * dir < (b - start) * dir; });
        angles.push_back(start + dir * sweep);
        const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
        auto vert = [&](Vec2 p) {
            const float u = r.w > 0 ? (p.x - r.x) / r.w : 0, v = r.h > 0 ? (p.y - r.y) / r.h : 0;
            return SDL_Vertex{{p.x, p.y}, c, {u, v}};
        };
        vertices_.clear();
        for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
            vertices_.push_back(vert(centre));
            vertices_.push_back(vert(border_point(r, angles[i])));
            vertices_.push_back(vert(border_point(r, angles[i + 1])));
        }
        if (tex) {
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
        }
        SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
        return;
    }
    // Source part (0..1 of the picture, y down) and the rectangle it covers.
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (image.fill_method == Image::FillMethod::Horizontal) {
        if (amount <= 0) return;
        const float w = r.w * amount;
        if (image.fill_origin == 1) {
            r.x += r.w - w;
            u0 = 1 - amount;
        } else {
            u1 = amount;
        }
        r.w = w;
    } else if (image.fill_method == Image::FillMethod::Vertical) {
        if (amount <= 0) return;
        const float h = r.h * amount;
        if (image.fill_origin == 1) {  // from the top
            v1 = amount;
        } else {
            r.y += r.h - h;
            v0 = 1 - amount;
        }
        r.h = h;
    }
    if (!tex) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    const SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                       static_cast<int>(std::lround(v0 * static_cast<float>(th))),
                       std::max(1, static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw)))),
                       std::max(1, static_cast<int>(std::lround((v1 - v0) * static_cast<float>(th))))};
    SDL_RenderCopyF(renderer_, tex, &src, &r);
}

void SceneRenderer::draw_text(Frame& f, const Text& text, const UiNode& n, Vec2 offset, const Color* effect,
                              const InputField* caret_of) {
    TextStyle style;
    style.pixel_size = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.font_size) * n.scale.y)));
    style.color = effect ? *effect : text.color;
    style.wrap_width = text.wrap ? std::max(1, static_cast<int>(std::floor(n.rect.w))) : 0;
    style.align = text.alignment;
    // An input field shows what was typed as it stands; an effect copy is one colour.
    const bool typed = caret_of != nullptr ||
                       (f.scene->events().focused() && f.scene->events().focused()->text_component == &text);
    style.markup = !typed && !effect;
    const std::string shown = effect && !typed ? plain_text(text.text) : std::string();
    if (style.color.a <= 0 && !caret_of) return;
    const TextCache::Entry& e = texts_.get(effect && !typed ? std::string_view(shown) : std::string_view(text.text), style);
    const SDL_FRect r = to_window(n.rect, f.h);
    const SDL_Rect box{static_cast<int>(std::lround(r.x + offset.x)), static_cast<int>(std::lround(r.y + offset.y)),
                       static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h))};
    const SDL_Point at = align_block(box, e.layout.width, e.layout.height, text.alignment);
    if (e.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(e.texture.get(), nullptr, nullptr, &w, &h);
        const SDL_Rect dst{at.x, at.y, w, h};
        SDL_RenderCopy(renderer_, e.texture.get(), nullptr, &dst);
    }
    if (caret_of && !e.layout.caret.empty() && std::fmod(f.scene->time(), 1.0) < 0.5) {
        const std::size_t i = std::min(static_cast<std::size_t>(std::max(0, caret_of->caret())), e.layout.caret.size() - 1);
        const SDL_Point p = e.layout.caret[i];
        const SDL_Color c = to_sdl(text.color);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        const SDL_FRect bar{static_cast<float>(at.x + p.x), static_cast<float>(at.y + p.y),
                            std::max(1.f, std::round(n.scale.x * 2)), static_cast<float>(e.layout.line_height)};
        SDL_RenderFillRectF(renderer_, &bar);
    }
}

}  // namespace tabula::sdl
