/*
 * Turns a string into positioned glyphs and then into one ARGB picture for each combination of
 * text and style. Fonts settles on a font file once, then opens faces by size and rasterises
 * glyphs on first use. layout_text breaks the text into lines with those metrics and points at the
 * glyphs that Fonts holds, so Fonts has to outlive its layouts. TextCache composes a layout into
 * pixels, or into a texture when it has a renderer, and end_frame drops entries that have gone
 * unused.
 */
#include "platform/sdl/text.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/log.h"
#include "platform/sdl/raster.h"
#include "platform/utf8.h"

namespace tabula::sdl {
namespace {

// Tries the file for real at an arbitrary size; the font library must be started first, or every
// path looks unusable.
bool font_opens(const std::string& path) {
    if (path.empty()) return false;
    FontPtr f(TTF_OpenFont(path.c_str(), 12));
    return f != nullptr;
}

// Takes the first opening font, in path order, from the first directory that has one. A directory
// that is missing or fails during the walk sets ec, which ends its loop without an exception;
// fonts found before the failure still count.
std::string find_system_font() {
    for (const char* dir : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code ec;
        std::vector<std::string> found;
        for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            const std::string p = it->path().string();
            if (it->path().extension() == ".ttf" && font_opens(p)) found.push_back(p);
        }
        std::sort(found.begin(), found.end());  // the same choice on every start
        if (!found.empty()) return found.front();
    }
    return {};
}

struct CodePoint {
    char32_t ch;
    Color color;
};

// The shown code points with their colours.
std::vector<CodePoint> shown_text(std::string_view text, const TextStyle& style) {
    // Indexes into the result count shown characters, not bytes of the text: markup is resolved,
    // broken UTF-8 repaired and carriage returns dropped, so a CR LF pair breaks the line once.
    std::vector<CodePoint> out;
    auto add = [&](std::string_view piece, Color c) {
        const std::string clean = utf8_repair(piece);
        std::size_t i = 0;
        while (i < clean.size()) {
            const char32_t ch = utf8_next(clean, i);
            if (ch != U'\r') out.push_back({ch, c});
        }
    };
    if (style.markup)
        for (const TextRun& r : color_runs(text, style.color)) add(r.text, r.color);
    else
        add(text, style.color);
    return out;
}

}  // namespace

// --- Fonts

Fonts::Fonts(std::string path) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        log_error(std::string("Text cannot be drawn: the font library did not start: ") + TTF_GetError());
        return;
    }
    if (!path.empty() && !font_opens(path)) {
        log_warning("Font " + path + " could not be opened; trying " + kDefaultFont);
        path.clear();
    }
    if (path.empty()) path = kDefaultFont;
    if (!font_opens(path)) {
        const std::string fallback = find_system_font();
        if (fallback.empty()) {
            log_error(std::string("No font could be opened (") + kDefaultFont +
                      " is missing and no other TrueType font was found): texts are not drawn");
            return;
        }
        log_warning(std::string("Font ") + kDefaultFont + " is missing; using " + fallback);
        path = fallback;
    }
    // Assigned only after the file has proved to open; both failing exits above leave path_ as it
    // was.
    path_ = std::move(path);
}

Fonts::Face* Fonts::face(int size) {
    if (!ok()) return nullptr;
    size = std::clamp(size, 1, 512);
    auto it = faces_.find(size);
    // A size that failed to open stays in the map with a null font, so later calls return null at
    // once instead of trying the file and logging again on every text.
    if (it != faces_.end()) return it->second.font ? &it->second : nullptr;
    Face& f = faces_[size];
    f.size = size;
    f.font.reset(TTF_OpenFont(path_.c_str(), size));
    if (!f.font) {
        log_error("Font " + path_ + " could not be opened at size " + std::to_string(size) + ": " + TTF_GetError());
        return nullptr;
    }
    f.line_skip = TTF_FontLineSkip(f.font.get());
    f.height = TTF_FontHeight(f.font.get());
    f.ascent = TTF_FontAscent(f.font.get());
    return &f;
}

const Fonts::Glyph& Fonts::glyph(Face& face, char32_t ch) {
    auto it = face.glyphs.find(ch);
    if (it != face.glyphs.end()) return it->second;
    // The entry is made before anything can fail. A character without metrics thus stays cached as
    // a blank of no width, and one that only fails to render keeps its advance but has no alpha.
    Glyph& g = face.glyphs[ch];
    ++glyph_count_;
    const Uint32 c = static_cast<Uint32>(ch);
    if (ch == U'\n') return g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(face.font.get(), c, &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
    g.advance = advance;
    // Only a glyph reaching left of the pen is moved: minx -2 gives -2, minx 3 gives 0.
    g.offset_x = std::min(0, minx);
    SurfacePtr s(TTF_RenderGlyph32_Blended(face.font.get(), c, SDL_Color{255, 255, 255, 255}));
    if (!s) return g;
    SurfacePtr argb(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb || SDL_LockSurface(argb.get()) != 0) return g;
    g.width = argb->w;
    g.height = argb->h;
    g.alpha.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
    for (int y = 0; y < g.height; ++y) {
        // Rows are stepped by pitch in bytes, as a surface may pad them beyond width * 4. Only the
        // alpha byte is kept; the colour comes in when a text is composed, so one glyph serves all
        // colours.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < g.width; ++x)
            g.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width) + static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb.get());
    return g;
}

int Fonts::kerning(Face& face, char32_t left, char32_t right) const {
    return TTF_GetFontKerningSizeGlyphs32(face.font.get(), static_cast<Uint32>(left), static_cast<Uint32>(right));
}

// --- layout

TextLayout layout_text(Fonts& fonts, std::string_view text, const TextStyle& style) {
    TextLayout out;
    Fonts::Face* face = fonts.face(style.pixel_size);
    const std::vector<CodePoint> cps = shown_text(text, style);
    // One caret place more than there are characters, for the end of the text. Without a face they
    // all stay at the origin, so callers can still index them.
    out.caret.assign(cps.size() + 1, SDL_Point{0, 0});
    if (!face) return out;
    out.line_height = face->line_skip;

    struct Line {
        std::size_t begin, end;  // code points [begin, end) drawn on this line
        int width;
    };
    std::vector<Line> lines;
    std::vector<int> pen(cps.size() + 1, 0);  // x before each code point, within its line
    std::vector<int> line_of(cps.size() + 1, 0);

    std::size_t line_start = 0;
    int x = 0;
    std::size_t last_space = SIZE_MAX;  // index of the last space on this line
    // Ends the current line at end and starts the next at next_start; the two differ when a
    // newline or a space is swallowed by the break.
    auto close_line = [&](std::size_t end, std::size_t next_start) {
        int w = 0;
        std::size_t e = end;
        while (e > line_start && cps[e - 1].ch == U' ') --e;  // trailing spaces take no room
        if (e > line_start) w = pen[e - 1] + fonts.glyph(*face, cps[e - 1].ch).advance;
        lines.push_back({line_start, end, w});
        line_start = next_start;
        last_space = SIZE_MAX;
    };
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const char32_t ch = cps[i].ch;
        line_of[i] = static_cast<int>(lines.size());
        if (ch == U'\n') {
            pen[i] = x;
            close_line(i, i + 1);
            x = 0;
            continue;
        }
        const Fonts::Glyph& g = fonts.glyph(*face, ch);
        if (i > line_start) x += fonts.kerning(*face, cps[i - 1].ch, ch);
        pen[i] = x;
        // A space never causes a break, and the first character of a line stays however wide it
        // is, so each line makes progress. With advances of 10, no kerning and a wrap width of 50,
        // "abc def" breaks at e (50 + 10 > 50): the first line is "abc", width 30, and d and e
        // move from 40 and 50 to 0 and 10.
        if (style.wrap_width > 0 && ch != U' ' && i > line_start && x + g.advance > style.wrap_width) {
            // Break after the last space (the word moves down whole), else before this character.
            const std::size_t word = last_space != SIZE_MAX && last_space > line_start ? last_space + 1 : i;
            close_line(word == i ? i : last_space, word);
            const int shift = pen[word];
            for (std::size_t k = word; k <= i; ++k) {
                pen[k] -= shift;
                line_of[k] = static_cast<int>(lines.size());
            }
            x -= shift;
        }
        if (ch == U' ') last_space = i;
        x += g.advance;
    }
    pen[cps.size()] = x;
    line_of[cps.size()] = static_cast<int>(lines.size());
    // The last line is closed even when empty. Empty text therefore has one line, text ending in a
    // newline has a blank line for its caret, and lines.size() - 1 below cannot wrap around.
    close_line(cps.size(), cps.size());

    for (const Line& l : lines) out.width = std::max(out.width, l.width);
    out.height = static_cast<int>(lines.size()) * face->line_skip;
    // Lines are aligned within the widest line, not the wrap width: beside a line of 60, one of 35
    // shifts by 12 when centred and by 25 at the right. align_block places the whole block.
    std::vector<int> shift(lines.size(), 0);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const int room = out.width - lines[n].width;
        switch (style.align) {
            case TextAlign::Top: case TextAlign::Center: case TextAlign::Bottom:
                shift[n] = room / 2;
                break;
            case TextAlign::TopRight: case TextAlign::Right: case TextAlign::BottomRight:
                shift[n] = room;
                break;
            default: break;
        }
    }
    for (std::size_t i = 0; i <= cps.size(); ++i) {
        const std::size_t n = std::min(static_cast<std::size_t>(line_of[i]), lines.size() - 1);
        out.caret[i] = {pen[i] + shift[n], static_cast<int>(n) * face->line_skip};
    }
    for (std::size_t n = 0; n < lines.size(); ++n)
        for (std::size_t i = lines[n].begin; i < lines[n].end; ++i) {
            if (cps[i].ch == U'\n' || cps[i].ch == U' ') continue;
            const Fonts::Glyph& g = fonts.glyph(*face, cps[i].ch);
            if (g.alpha.empty()) continue;
            out.glyphs.push_back({&g, pen[i] + shift[n] + g.offset_x, static_cast<int>(n) * face->line_skip,
                                  cps[i].color});
        }
    return out;
}

SDL_Point align_block(SDL_Rect r, int w, int h, TextAlign a) {
    int col = 0, row = 0;  // 0 start, 1 centre, 2 end
    switch (a) {
        case TextAlign::TopLeft: break;
        case TextAlign::Top: col = 1; break;
        case TextAlign::TopRight: col = 2; break;
        case TextAlign::Left: row = 1; break;
        case TextAlign::Center: row = 1; col = 1; break;
        case TextAlign::Right: row = 1; col = 2; break;
        case TextAlign::BottomLeft: row = 2; break;
        case TextAlign::Bottom: row = 2; col = 1; break;
        case TextAlign::BottomRight: row = 2; col = 2; break;
    }
    // Nothing is clamped: a block larger than the rectangle sticks out, on both sides when
    // centred.
    const int x = col == 0 ? r.x : (col == 1 ? r.x + (r.w - w) / 2 : r.x + r.w - w);
    const int y = row == 0 ? r.y : (row == 1 ? r.y + (r.h - h) / 2 : r.y + r.h - h);
    return {x, y};
}

// --- TextCache

std::size_t TextCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(k.size));
    mix(static_cast<std::size_t>(k.wrap));
    mix(k.color);
    mix(static_cast<std::size_t>(k.align));
    mix(k.markup ? 1 : 0);
    return h;
}

const TextCache::Entry& TextCache::get(std::string_view text, const TextStyle& style) {
    // Everything that changes the picture has to be in the key and its comparison, or one style
    // would show another's picture.
    Key key{std::string(text), style.pixel_size, style.wrap_width, pack_argb(style.color), style.align, style.markup};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry e;
        e.layout = layout_text(fonts_, text, style);
        compose(e);
        ++composed_;
        it = entries_.emplace(std::move(key), std::move(e)).first;
    }
    it->second.last_used = frame_;
    return it->second;
}

void TextCache::compose(Entry& e) {
    const TextLayout& layout = e.layout;
    // Text of nothing but spaces ends here with no picture, yet its entry keeps the layout with
    // its size and carets.
    if (layout.glyphs.empty() || layout.width <= 0 || layout.height <= 0) return;
    // The block, widened by the glyphs that hang out of it; glyphs left of 0 are cut (a pixel at most).
    int w = layout.width, h = layout.height;
    for (const auto& p : layout.glyphs) {
        w = std::max(w, p.x + p.glyph->width);
        h = std::max(h, p.y + p.glyph->height);
    }
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (const auto& p : layout.glyphs) {
        const Fonts::Glyph& g = *p.glyph;
        const std::uint32_t rgb = pack_argb(p.color) & 0xFFFFFFu;
        const std::uint32_t ca = static_cast<std::uint32_t>(std::lround(std::clamp(p.color.a, 0.f, 1.f) * 255.f));
        for (int gy = 0; gy < g.height; ++gy) {
            const int y = p.y + gy;
            if (y < 0 || y >= h) continue;
            std::uint32_t* row = px.data() + static_cast<std::ptrdiff_t>(y) * w;
            const std::uint8_t* src = g.alpha.data() + static_cast<std::size_t>(gy) * static_cast<std::size_t>(g.width);
            for (int gx = 0; gx < g.width; ++gx) {
                const int x = p.x + gx;
                if (x < 0 || x >= w || src[gx] == 0) continue;
                // Glyph coverage times colour alpha, rounded: coverage 128 with alpha 0.5 (ca 128)
                // gives 16511 / 255 = 64.
                const std::uint32_t a = (src[gx] * ca + 127) / 255;
                // Where glyphs overlap, the stronger alpha wins instead of the two being blended,
                // so touching letters do not build up a darker seam in translucent text.
                if (a > (row[x] >> 24)) row[x] = a << 24 | rgb;
            }
        }
    }
    e.width = w;
    e.height = h;
    // Without a renderer the pixels themselves are the result, for drawing in software.
    if (!renderer_) {
        e.pixels = std::move(px);
        return;
    }
    e.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!e.texture) return;
    SDL_UpdateTexture(e.texture.get(), nullptr, px.data(), w * 4);
    SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
}

void TextCache::end_frame(std::uint64_t keep_frames) {
    ++frame_;
    // A label whose text or size changes every frame leaves one entry a frame: past a few thousand,
    // only what the last two frames drew is kept.
    if (entries_.size() > kMaxEntries) keep_frames = 1;
    else if (frame_ % 60 != 0) return;
    // frame_ has already moved on, so what the ended frame used is one frame old. With keep_frames
    // 600 at frame 1200, an entry last used in frame 600 stays and one from 599 goes. References
    // returned by get to dropped entries end here.
    std::erase_if(entries_, [&](const auto& kv) { return kv.second.last_used + keep_frames < frame_; });
}

}  // namespace tabula::sdl
