// Review sheet of the country flags: every flag of data/countries.json at card and list size, with its
// map colour and uniform colour, its id and its name, on one PNG for people to look over.
//
//   flagsheet OUT.png [FIRST COUNT]
//
// A review tool, not part of the game: it links SDL2_ttf for the names and SDL2_image for the PNG.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/countries_data.h"

namespace {

// Reads the country table, picks all of it or a run of entries, and draws one cell per entry on a
// single in-memory surface that is saved as a PNG at the end. The helpers share nothing but that
// surface: each takes it with a top-left position, so the layout arithmetic is all in the
// constants here and in the loop of main. Wrong arguments end with status 2, and the other
// failures main reports with status 1.
constexpr int kCols = 10;
constexpr int kCardW = tabula::kFlagCardWidth, kCardH = tabula::kFlagCardHeight;
constexpr int kListW = tabula::kFlagListWidth, kListH = tabula::kFlagListHeight;
// A cell starts its content 8 pixels in. Across, 8 + 10 between the two flags leaves 12 of the 30
// spare pixels at the right; down, 8 + 6 above the name leaves 28 of the 42 for the text line.
// Offsets changed in main have to fit in these sums.
constexpr int kCellW = kCardW + kListW + 30, kCellH = kCardH + 42;

const char* const kFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                              "/usr/share/fonts/TTF/DejaVuSans.ttf"};

void fill(SDL_Surface* s, int x, int y, int w, int h, tabula::Rgb8 c) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
}

// The grey rectangle reaches one pixel past the flag on each side, so a frame stays visible and a
// pale flag still has an edge on the pale sheet.
void blit_flag(SDL_Surface* sheet, const tabula::FlagBitmap& b, int x, int y) {
    fill(sheet, x - 1, y - 1, b.width + 2, b.height + 2, tabula::Rgb8{150, 150, 150});
    // The surface borrows the bitmap's pixels instead of copying them, so the bitmap must outlive
    // it; freeing the surface leaves the pixels alone. The cast only satisfies SDL's signature, as
    // the blit just reads.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(b.rgba.data()), b.width, b.height,
                                                          32, b.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect dst{x, y, b.width, b.height};
    SDL_BlitSurface(src, nullptr, sheet, &dst);
    SDL_FreeSurface(src);
}

void text(SDL_Surface* sheet, TTF_Font* font, const std::string& s, int x, int y) {
    SDL_Surface* t = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{20, 20, 20, 255});
    if (!t) return;
    SDL_Rect dst{x, y, t->w, t->h};
    SDL_BlitSurface(t, nullptr, sheet, &dst);
    SDL_FreeSurface(t);
}

}  // namespace

int main(int argc, char** argv) {
    // FIRST and COUNT come together or not at all, so a lone FIRST gets the usage.
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s OUT.png [FIRST COUNT]\n", argv[0]);
        return 2;
    }
    std::vector<tabula::CountryEntry> countries;
    try {
        countries = tabula::load_countries(tabula::default_countries_path());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "flagsheet: %s\n", e.what());
        return 1;
    }
    int first = 0, count = static_cast<int>(countries.size());
    if (argc == 4) {
        first = std::atoi(argv[2]);
        count = std::atoi(argv[3]);
        // FIRST is a position in the table from 0. With 100 entries, 95 and 5 pass because 95 + 5
        // = 100, while 95 and 6 are refused.
        if (first < 0 || count < 1 || first + count > static_cast<int>(countries.size())) {
            std::fprintf(stderr, "flagsheet: ids %d..%d are not all in the table\n", first, first + count - 1);
            return 2;
        }
    }

    // IMG_Init returns a mask of the formats it has ready, not a status, so the PNG bit is tested.
    if (TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "flagsheet: %s\n", SDL_GetError());
        return 1;
    }
    TTF_Font* font = nullptr;
    // The first path that exists and opens wins; a file that fails to open leaves the pointer null
    // and the next path gets its turn.
    for (const char* path : kFonts)
        if (!font && std::filesystem::exists(path)) font = TTF_OpenFont(path, 12);
    if (!font) {
        std::fprintf(stderr, "flagsheet: no DejaVu Sans font found (Debian package fonts-dejavu-core)\n");
        return 1;
    }

    // Rounds up so that a part-filled last row gets its height: 23 flags give (23 + 9) / 10 = 3
    // rows.
    const int rows = (count + kCols - 1) / kCols;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kCols * kCellW, rows * kCellH, 32, SDL_PIXELFORMAT_RGBA32);
    fill(sheet, 0, 0, sheet->w, sheet->h, tabula::Rgb8{236, 236, 232});
    for (int k = 0; k < count; ++k) {
        const tabula::CountryEntry& c = countries[static_cast<std::size_t>(first + k)];
        // The cell follows k, not the entry's position, so a partial sheet also starts at the top
        // left. For example, k = 13 lands in column 3 of row 1, both counted from 0.
        const int x = (k % kCols) * kCellW + 8, y = (k / kCols) * kCellH + 8;
        blit_flag(sheet, tabula::rasterise_flag(c.flag, kCardW, kCardH), x, y);
        blit_flag(sheet, tabula::rasterise_flag(c.flag, kListW, kListH), x + kCardW + 10, y);
        // Map colour and uniform colour, as the map and the army markers show them.
        fill(sheet, x + kCardW + 10, y + kListH + 6, kListW, 18, c.map_color);
        // The bar above ends at 6 + 18 = 24 below the list flag, so 28 leaves a gap of 4.
        fill(sheet, x + kCardW + 10, y + kListH + 28, kListW, 10, c.uniform_color);
        text(sheet, font, std::to_string(c.id) + "  " + c.name, x, y + kCardH + 6);
    }
    const std::filesystem::path out(argv[1]);
    // A bare file name has an empty parent path, which is no directory to create.
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
    // The result is held back so that the cleanup below runs whether or not the save worked.
    const int rc = IMG_SavePNG(sheet, argv[1]);
    SDL_FreeSurface(sheet);
    TTF_CloseFont(font);
    IMG_Quit();
    TTF_Quit();
    if (rc != 0) {
        std::fprintf(stderr, "flagsheet: cannot write %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    std::printf("flagsheet: wrote %d flags to %s\n", count, argv[1]);
    return 0;
}
