// Text on the SDL renderer: the game's font at every pixel size, a glyph cache, the layout of a label
// (colour markup, line feeds, wrapping, alignment) and a cache of finished label textures.
//
// Every glyph is rasterised once per pixel size (SDL_ttf) and kept as an alpha mask. A label's text is
// laid out and composed from those masks into one texture, kept while it is drawn: a screen whose texts
// did not change redraws from textures alone, and a changed number only composes its own label again.
// Textures unused for a few seconds of frames are freed.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/handles.h"
#include "platform/ui.h"
#include "platform/vec.h"

namespace tabula::sdl {

// The font file the game ships with, and where it looks when that one is missing.
inline constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class Fonts {
public:
    struct Glyph {
        int offset_x = 0;  // of the mask from the pen position
        int width = 0;
        int height = 0;    // the face's height; row 0 is the top of the line
        int advance = 0;
        std::vector<std::uint8_t> alpha;
    };
    struct Face {
        FontPtr font;
        int size = 0;
        int line_skip = 0;
        int height = 0;
        int ascent = 0;
        std::unordered_map<char32_t, Glyph> glyphs;
    };

    // Opens `path`, or the default font, or else the first TrueType font found under the system font
    // folders (logged). When none opens, ok() is false and texts are not drawn (logged once).
    explicit Fonts(std::string path = "");
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    // The face of a pixel size (1 .. 512), opened on first use; null when no font could be opened.
    Face* face(int pixel_size);
    const Glyph& glyph(Face& face, char32_t ch);
    int kerning(Face& face, char32_t left, char32_t right) const;
    // Glyphs rasterised so far (all sizes).
    std::size_t glyph_count() const { return glyph_count_; }

private:
    std::string path_;
    std::unordered_map<int, Face> faces_;
    std::size_t glyph_count_ = 0;
};

// A laid-out text: glyphs placed in a block whose top-left corner is (0, 0), y down.
struct TextLayout {
    struct Placed {
        const Fonts::Glyph* glyph;
        int x;
        int y;  // top of its line
        Color color;
    };
    int width = 0;
    int height = 0;
    int line_height = 0;
    std::vector<Placed> glyphs;
    // Pen position before each code point of the shown text, and after the last one (the caret).
    std::vector<SDL_Point> caret;
};

struct TextStyle {
    int pixel_size = 14;
    Color color = Color::black();
    int wrap_width = 0;  // pixels; 0: no wrapping
    TextAlign align = TextAlign::TopLeft;
    bool markup = true;  // false: colour tags are shown as text (an input field's typed text)
};

// Colour tags read (or not), "\r" dropped, invalid UTF-8 repaired; line feeds break lines, and a line
// wider than wrap_width breaks after its last space that fits (a word wider than the whole width
// breaks between characters). Lines align within the block by the style's horizontal alignment.
TextLayout layout_text(Fonts& fonts, std::string_view text, const TextStyle& style);

// The top-left corner (y down) of a block of size w x h inside a rectangle, by alignment.
SDL_Point align_block(SDL_Rect rect, int w, int h, TextAlign align);

class TextCache {
public:
    struct Entry {
        TexturePtr texture;  // null for a text without visible glyphs, and in software mode
        std::vector<std::uint32_t> pixels;  // software mode: the label as straight-alpha ARGB
        int width = 0;                      // of the texture or the pixels
        int height = 0;
        TextLayout layout;
        std::uint64_t last_used = 0;
    };

    // With a renderer, labels become textures; with none (software mode) they stay pixels.
    TextCache(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}
    // The finished label, composed on first use.
    const Entry& get(std::string_view text, const TextStyle& style);
    // Counts the frame and frees labels unused for `keep_frames` frames (for one frame when more than
    // kMaxEntries are kept).
    static constexpr std::size_t kMaxEntries = 4096;
    void end_frame(std::uint64_t keep_frames = 600);
    void clear() { entries_.clear(); }

    std::size_t size() const { return entries_.size(); }
    // Labels composed since the cache was made (misses).
    std::uint64_t composed() const { return composed_; }

private:
    struct Key {
        std::string text;
        int size, wrap;
        std::uint32_t color;
        TextAlign align;
        bool markup;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    void compose(Entry& e);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::uint64_t frame_ = 1;
    std::uint64_t composed_ = 0;
};

}  // namespace tabula::sdl
