/*
 * Draws the pictures of a gameplay scene in code and gathers the scene's map, roster, colours and
 * sizes. Data takes two paths: game_scene_values loads the checked map and the shared roster into
 * a SceneValues, and set_scene_looks writes colours, sizes and sprites onto the hub. The picture
 * functions are pure: a shape test on coordinates from -1 to 1 decides each pixel, and the
 * resulting bitmap goes into the sprite set under a name. Order matters inside set_scene_looks,
 * because the age and move pictures read colours back from the hub and so must be drawn after the
 * palette is written.
 */
#include "records/scene_values.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <string>

#include "platform/countries_data.h"
#include "platform/flag_raster.h"
#include "records/game_play_scr.h"

using tabula::Color;

// Renders the flag at the card size and takes over its pixel buffer without copying it. With
// pixels_per_unit equal to the width, the picture is one world unit wide whatever its resolution,
// and its height follows the aspect: 120 x 80 pixels give 1 by 2/3 units.
tabula::Bitmap flag_picture(const tabula::FlagModel& flag) {
    tabula::FlagBitmap drawn = tabula::rasterise_flag(flag, kFlagPictureWidth, kFlagPictureHeight);
    tabula::Bitmap b;
    b.width = drawn.width;
    b.height = drawn.height;
    b.rgba = std::move(drawn.rgba);
    b.pixels_per_unit = static_cast<float>(drawn.width);
    return b;
}

// Keeps the order of the country table, so a country's position in the table is its index in the
// roster. Every flag is rasterised here, which makes this the costly step that game_country_looks
// avoids repeating.
std::shared_ptr<const CountryLooks> load_country_looks(const std::string& path) {
    auto looks = std::make_shared<CountryLooks>();
    for (const tabula::CountryEntry& c : tabula::load_countries(path))
        looks->push_back(CountryLook{tabula::to_color(c.map_color), tabula::to_color(c.uniform_color), flag_picture(c.flag)});
    return looks;
}

// The lock is held through the load, so threads that ask at the same time wait for one load and
// then share its result. If the load throws, the pointer stays empty, the caller gets the
// exception and the next call tries again. The list is const because all holders see the same
// object.
std::shared_ptr<const CountryLooks> game_country_looks() {
    static std::mutex m;
    static std::shared_ptr<const CountryLooks> looks;
    std::lock_guard<std::mutex> lock(m);
    if (!looks) looks = load_country_looks(tabula::default_countries_path());
    return looks;
}

SceneValues game_scene_values(int map_id) {
    SceneValues v;
    v.map_id = map_id;
    MapExpectations expect;
    expect.map = map_id;
    // The range test comes before the array index, so an id outside 0 to 2 never reads past the
    // table; it gets -1 in place of a count. Map 1, for example, expects 162 regions.
    expect.regions = map_id >= 0 && map_id <= 2 ? kMapRegionCounts[static_cast<std::size_t>(map_id)] : -1;
    expect.countries = kRosterCountries;
    // The map is loaded before the roster, so a map that fails its checks throws before any flag
    // is drawn.
    v.maps.push_back(std::make_shared<const MapData>(load_map_data(map_data_path(map_id), expect)));
    v.countries = game_country_looks();
    return v;
}

// Tests the centre of each pixel against the circle that touches the picture's edges, with hard
// edges and no blending. At 32 pixels the radius is 16: the corner pixel lies 15.5 from the centre
// both ways, and 480.5 is more than 256, so it stays clear.
tabula::Bitmap disc_picture(int pixels) {
    tabula::Bitmap b;
    b.width = b.height = pixels;
    b.pixels_per_unit = static_cast<float>(pixels);
    // Zero in all four channels is the clear background; the loop below writes only the pixels
    // inside the disc. The casts come before the multiplication so that the size is computed in
    // size_t and not in int.
    b.rgba.assign(static_cast<std::size_t>(pixels) * static_cast<std::size_t>(pixels) * 4, 0);
    const float c = pixels * 0.5f, r2 = c * c;
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            const float dx = x + 0.5f - c, dy = y + 0.5f - c;
            if (dx * dx + dy * dy > r2) continue;
            std::uint8_t* p = &b.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels) + static_cast<std::size_t>(x)) * 4];
            p[0] = p[1] = p[2] = p[3] = 255;
        }
    return b;
}

namespace {

// A square picture one world unit across: each pixel takes the colour that colour_at gives for its
// centre (x and y from -1 to 1, y up), or stays clear where it gives none.
template <class ColourAt>
tabula::Bitmap drawn_picture(int pixels, ColourAt colour_at) {
    tabula::Bitmap b;
    b.width = b.height = pixels;
    b.pixels_per_unit = static_cast<float>(pixels);
    b.rgba.assign(static_cast<std::size_t>(pixels) * static_cast<std::size_t>(pixels) * 4, 0);
    // Clamping first keeps the conversion to a byte in range, and adding 0.5 rounds to the nearest
    // value: 0.5 becomes 128, while 1.7 is cut to 1 and becomes 255.
    const auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (int py = 0; py < pixels; ++py)
        for (int px = 0; px < pixels; ++px) {
            const float x = (static_cast<float>(px) + 0.5f) / static_cast<float>(pixels) * 2 - 1;
            // Row 0 is the top of the picture, so y is flipped: at 48 pixels row 0 gives about
            // 0.98 and row 47 about -0.98. lower_half and with_tier_bars rely on this row order.
            const float y = 1 - (static_cast<float>(py) + 0.5f) / static_cast<float>(pixels) * 2;
            const std::optional<Color> c = colour_at(x, y);
            if (!c) continue;
            std::uint8_t* p = &b.rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(pixels) + static_cast<std::size_t>(px)) * 4];
            p[0] = channel(c->r);
            p[1] = channel(c->g);
            p[2] = channel(c->b);
            p[3] = channel(c->a);
        }
    return b;
}

}  // namespace

// Shapes are inequalities on x and y, so they scale to any pixel count. GeneralCoat and Sail reuse
// the very tests that General and Ship contain, which keeps a mask lined up with its picture;
// change the shared expression and both follow.
tabula::Bitmap age_picture(AgeShape shape, tabula::Color color, int pixels) {
    auto inside = [shape](float x, float y) {  // x, y from -1 to 1, y up
        // The coat widens downwards: its half width is 0.3 at the shoulders (y 0.2) and 0.685 at
        // the hem (y -0.9).
        const bool coat = y <= 0.2f && y >= -0.9f && std::abs(x) <= 0.3f + (0.2f - y) * 0.35f;
        // A right triangle beside the mast: its upper edge falls from 0.62 at x 0.08 to 0.1 at x
        // 0.6. It starts where the mast ends, so the tint of the mask leaves the mast alone.
        const bool sail = x > 0.08f && x <= 0.6f && y > -0.1f && y <= 0.7f - x;
        switch (shape) {
            case AgeShape::Troop1: return x * x + y * y <= 0.8f;                              // a disc
            case AgeShape::Troop2: return std::abs(x) <= 0.75f && std::abs(y) <= 0.75f;      // a square
            case AgeShape::Troop3: return y >= -0.8f && std::abs(x) <= (0.8f - y) * 0.5f;    // a triangle
            case AgeShape::General: return x * x + (y - 0.45f) * (y - 0.45f) <= 0.12f || coat;  // head and coat
            case AgeShape::GeneralCoat: return coat;
            // The hull narrows downwards, from a half width of 0.9 at y -0.2 to 0.5 at the keel, y
            // -0.6.
            case AgeShape::Ship: return (y <= -0.2f && y >= -0.6f && std::abs(x) <= 0.9f - (-0.2f - y)) ||  // hull
                                        (std::abs(x) <= 0.08f && y > -0.2f && y <= 0.8f) || sail;           // mast
            case AgeShape::Sail: return sail;
        }
        return false;
    };
    return drawn_picture(pixels, [&](float x, float y) { return inside(x, y) ? std::optional<Color>(color) : std::nullopt; });
}

// Each pixel takes the first part that claims it, so within a type the mark has to be tested
// before the walls it lies on; tested later, the coin or the door would vanish behind them. A type
// other than 1 to 3 gives a wholly clear picture, and an option other than 1 gives the smaller
// build.
tabula::Bitmap building_picture(int type, int option, tabula::Color walls, tabula::Color mark, int pixels) {
    auto box = [](float x, float y, float x0, float y0, float x1, float y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
    auto disc = [](float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
    // Battlements along the top edge y of a wall from -w to w.
    auto battlements = [&box](float x, float y, float w, float top) {
        // The box test must stay first: it ensures x + w is not negative, and fmod would return a
        // negative remainder otherwise, which passes the comparison everywhere. The pattern
        // repeats every 0.32, with 0.18 of stone and 0.14 of gap, so a wall with w 0.8 carries
        // five merlons.
        return box(x, y, -w, top, w, top + 0.2f) && std::fmod(x + w, 0.32f) <= 0.18f;
    };
    const bool larger = option == 1;
    // 0 outside, 1 the walls, 2 the mark.
    auto part = [&](float x, float y) -> int {
        switch (type) {
            case 1:  // a treasury: base, columns and a pediment, or a domed hall, with a coin in the gable
                if (disc(x, y, 0, larger ? 0.55f : 0.47f, 0.15f)) return 2;
                if (box(x, y, -0.85f, -0.85f, 0.85f, -0.7f) || box(x, y, -0.85f, 0.2f, 0.85f, 0.32f)) return 1;
                for (float cx : {-0.6f, -0.2f, 0.2f, 0.6f})
                    if (box(x, y, cx - 0.09f, -0.7f, cx + 0.09f, 0.2f)) return 1;
                // The dome is the upper half of a circle centred on the beam's top edge; the y
                // test cuts off the lower half, which would otherwise fill the spaces between the
                // columns.
                if (larger) return y > 0.32f && disc(x, y, 0, 0.32f, 0.55f) ? 1 : 0;
                // The gable's half width is 0.84 at the beam and shrinks to nothing at y 0.8, so
                // it sits almost flush with the beam's 0.85.
                return y > 0.32f && y <= 0.8f && std::abs(x) <= (0.8f - y) * 1.75f ? 1 : 0;
            case 2: {  // a barn with its door, and with a silo beside it for the larger
                // The larger barn moves left to make room for the silo: its walls run from -0.85
                // to 0.3, and mid keeps the door and the roof ridge near the middle of them.
                const float right = larger ? 0.3f : 0.75f, mid = larger ? -0.27f : 0;
                if (box(x, y, mid - 0.22f, -0.85f, mid + 0.22f, -0.3f)) return 2;
                if (box(x, y, -0.75f - (larger ? 0.1f : 0), -0.85f, right, 0.1f)) return 1;
                if (y > 0.1f && y <= 0.85f && std::abs(x - mid) <= (0.85f - y) * (larger ? 1.0f : 1.3f)) return 1;
                if (larger && (box(x, y, 0.45f, -0.85f, 0.85f, 0.45f) || disc(x, y, 0.65f, 0.45f, 0.2f))) return 1;
                return 0;
            }
            case 3: {  // a barracks, or a keep for the larger, with battlements, a gate and a flag
                // The gate, flag and pole are placed from top or from the ground, so changing the
                // wall height moves the flag and pole with it but leaves the gate where it is.
                const float w = larger ? 0.5f : 0.8f, top = larger ? 0.4f : 0.15f;
                if (box(x, y, 0.05f, top + 0.45f, 0.45f, top + 0.7f)) return 2;
                if (box(x, y, -0.2f, -0.85f, 0.2f, -0.35f) || disc(x, y, 0, -0.35f, 0.2f)) return 2;
                if (box(x, y, -0.04f, top + 0.2f, 0.04f, top + 0.7f)) return 1;
                return box(x, y, -w, -0.85f, w, top) || battlements(x, y, w, top) ? 1 : 0;
            }
        }
        return 0;
    };
    return drawn_picture(pixels, [&](float x, float y) -> std::optional<Color> {
        const int k = part(x, y);
        if (k == 0) return std::nullopt;
        return k == 1 ? walls : mark;
    });
}

namespace {

// The pictures of one age's family: the three troop emblems, the general and the ship of the markers
// with their colour masks, all in the family's colour.
struct AgeFamilyFields {
    // The name goes into the sprite names, as in G_1914_. The members are filled by position in
    // set_age_pictures, and many neighbours share a type, so two swapped entries there would still
    // compile and put pictures in the wrong fields.
    const char* name;
    unsigned color;
    // References into the hub: writing through them sets the hub's own fields, so an entry must
    // not outlive the hub it was made from.
    tabula::Sprite& troop_1;
    tabula::Sprite& troop_2;
    tabula::Sprite& troop_3;
    std::vector<tabula::Sprite>& infantry;
    std::vector<tabula::Sprite>& infantry_colors;
    tabula::Sprite& ship;
    tabula::Sprite& ship_color;
    // Types 2 and 3 are places in the troop order, not fixed weapons: artillery is type 2 in the
    // 2021, 1945 and 1914 families but type 3 in 1800, where cavalry is type 2.
    std::vector<tabula::Sprite>& type_2;
    std::vector<tabula::Sprite>& type_2_colors;
    std::vector<tabula::Sprite>& type_3;
    std::vector<tabula::Sprite>& type_3_colors;
    std::vector<tabula::Sprite>& gold;  // the buildings of the three types, one per option
    std::vector<tabula::Sprite>& food;
    std::vector<tabula::Sprite>& recruits;
};

// The squad picture of a tier: the type's picture with one light bar per tier above the first across
// its top, so that the tiers of a type read apart in the troop slots.
tabula::Bitmap with_tier_bars(tabula::Bitmap b, int tier) {
    const int n = b.width;
    for (int k = 0; k < tier; ++k) {
        const int y0 = n / 16 + k * n / 8, y1 = y0 + n / 16;
        for (int py = y0; py < y1 && py < n; ++py)
            for (int px = n / 4; px < n - n / 4; ++px) {
                std::uint8_t* p = &b.rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(n) + static_cast<std::size_t>(px)) * 4];
                p[0] = p[1] = p[2] = 0xF2;
                p[3] = 0xFF;
            }
    }
    return b;
}

// The colour mask of a support squad: the lower half of its type's shape, in white.
tabula::Bitmap lower_half(tabula::Bitmap b) {
    const std::size_t n = static_cast<std::size_t>(b.width);
    for (std::size_t py = 0; py < n / 2; ++py)
        for (std::size_t px = 0; px < n; ++px) b.rgba[(py * n + px) * 4 + 3] = 0;
    return b;
}

// Fills every family's fields from the same few shapes, so ages differ by colour and sprite name
// only. Reads the three resource colours from the hub, which must be set by then. The lists are
// assigned or cleared before they are filled, so a second call replaces their entries and does not
// lengthen them.
void set_age_pictures(GamePlayScr& h, tabula::SpriteSet& sprites) {
    AgeFamilyFields families[] = {
        {"2021", 0x6B8E23, h.G_2021_TroopType_1_ico, h.G_2021_TroopType_2_ico, h.G_2021_TroopType_3_ico,
         h.G_2021_Infantry_All_icos, h.G_2021_Infantry_All_colors, h.G_2021_Ship_All_ico, h.G_2021_Ship_All_color,
         h.G_2021_Artillery_All_icos, h.G_2021_Artillery_All_colors, h.G_2021_Tank_All_icos, h.G_2021_Tank_All_colors,
         h.G_2021_Gold_All_icos, h.G_2021_Food_All_icos, h.G_2021_Recruits_All_icos},
        {"1945", 0x8B7D3A, h.G_1945_TroopType_1_ico, h.G_1945_TroopType_2_ico, h.G_1945_TroopType_3_ico,
         h.G_1945_Infantry_All_icos, h.G_1945_Infantry_All_colors, h.G_1945_Ship_All_ico, h.G_1945_Ship_All_color,
         h.G_1945_Artillery_All_icos, h.G_1945_Artillery_All_colors, h.G_1945_Tank_All_icos, h.G_1945_Tank_All_colors,
         h.G_1945_Gold_All_icos, h.G_1945_Food_All_icos, h.G_1945_Recruits_All_icos},
        {"1914", 0x7A8B8B, h.G_1914_TroopType_1_ico, h.G_1914_TroopType_2_ico, h.G_1914_TroopType_3_ico,
         h.G_1914_Infantry_All_icos, h.G_1914_Infantry_All_colors, h.G_1914_Ship_All_ico, h.G_1914_Ship_All_color,
         h.G_1914_Artillery_All_icos, h.G_1914_Artillery_All_colors, h.G_1914_Tank_All_icos, h.G_1914_Tank_All_colors,
         h.G_1914_Gold_All_icos, h.G_1914_Food_All_icos, h.G_1914_Recruits_All_icos},
        {"1800", 0x3A5FCD, h.G_1800_TroopType_1_ico, h.G_1800_TroopType_2_ico, h.G_1800_TroopType_3_ico,
         h.G_1800_Infantry_All_icos, h.G_1800_Infantry_All_colors, h.G_1800_Ship_All_ico, h.G_1800_Ship_All_color,
         h.G_1800_Cavalry_All_icos, h.G_1800_Cavalry_All_colors, h.G_1800_Artillery_All_icos, h.G_1800_Artillery_All_colors,
         h.G_1800_Gold_All_icos, h.G_1800_Food_All_icos, h.G_1800_Recruits_All_icos},
        {"400", 0x8B5A2B, h.G_400_TroopType_1_ico, h.G_400_TroopType_2_ico, h.G_400_TroopType_3_ico,
         h.G_400_Infantry_All_icos, h.G_400_Infantry_All_colors, h.G_400_Ship_All_ico, h.G_400_Ship_All_color,
         h.G_400_Cavalry_All_icos, h.G_400_Cavalry_All_colors, h.G_400_Trebuchet_All_icos, h.G_400_Trebuchet_All_colors,
         h.G_400_Gold_All_icos, h.G_400_Food_All_icos, h.G_400_Recruits_All_icos},
        {"m200", 0xB22222, h.G_m200_TroopType_1_ico, h.G_m200_TroopType_2_ico, h.G_m200_TroopType_3_ico,
         h.G_m200_Infantry_All_icos, h.G_m200_Infantry_All_colors, h.G_m200_Ship_All_ico, h.G_m200_Ship_All_color,
         h.G_m200_Cavalry_All_icos, h.G_m200_Cavalry_All_colors, h.G_m200_Trebuchet_All_icos, h.G_m200_Trebuchet_All_colors,
         h.G_m200_Gold_All_icos, h.G_m200_Food_All_icos, h.G_m200_Recruits_All_icos},
    };
    const Color white = Color::white();
    for (AgeFamilyFields& f : families) {
        const Color c = Color::rgb(f.color);
        const std::string prefix = std::string("G_") + f.name + "_";
        auto add = [&](const char* what, AgeShape shape, Color colour) {
            return sprites.add(prefix + what, age_picture(shape, colour, kAgePicturePixels));
        };
        f.troop_1 = add("TroopType_1_ico", AgeShape::Troop1, c);
        f.troop_2 = add("TroopType_2_ico", AgeShape::Troop2, c);
        f.troop_3 = add("TroopType_3_ico", AgeShape::Troop3, c);
        // Tier 0 of the infantry is also the general of the army markers.
        f.infantry = {add("Infantry_ico", AgeShape::General, c)};
        f.infantry_colors = {add("Infantry_color", AgeShape::GeneralCoat, white)};
        // The tier number ends the name, so the squad picture of tier 0, G_2021_TroopType_2_ico_0,
        // stays distinct from the emblem G_2021_TroopType_2_ico.
        auto tier = [&](const std::string& what, AgeShape shape, int r) {
            return sprites.add(prefix + what + "_" + std::to_string(r), with_tier_bars(age_picture(shape, c, kAgePicturePixels), r));
        };
        // Infantry has three tiers and the support types below have two. The one coat mask is
        // repeated per tier so that a tier indexes the picture list and the mask list alike.
        for (int r = 1; r < 3; ++r) {
            f.infantry.push_back(tier("Infantry_ico", AgeShape::General, r));
            f.infantry_colors.push_back(f.infantry_colors[0]);
        }
        const tabula::Sprite mask_2 = sprites.add(prefix + "TroopType_2_color", lower_half(age_picture(AgeShape::Troop2, white, kAgePicturePixels)));
        const tabula::Sprite mask_3 = sprites.add(prefix + "TroopType_3_color", lower_half(age_picture(AgeShape::Troop3, white, kAgePicturePixels)));
        f.type_2.clear();
        f.type_2_colors.clear();
        f.type_3.clear();
        f.type_3_colors.clear();
        for (int r = 0; r < 2; ++r) {
            f.type_2.push_back(tier("TroopType_2_ico", AgeShape::Troop2, r));
            f.type_2_colors.push_back(mask_2);
            f.type_3.push_back(tier("TroopType_3_ico", AgeShape::Troop3, r));
            f.type_3_colors.push_back(mask_3);
        }
        // The buildings: walls in a light stone of the family's colour, so that the resource's mark reads
        // on them in every age.
        const Color walls = Color{c.r * 0.55f + 0.9f * 0.45f, c.g * 0.55f + 0.9f * 0.45f, c.b * 0.55f + 0.9f * 0.45f, 1};
        // The order of marks and of the list pointers below must match: index t is building type t
        // + 1, so index 1 is food, drawn as type 2. Within a list the index is the option.
        const Color marks[3] = {h.Col_Resource_Gold, h.Col_Resource_Food, h.Col_Resource_Recruits};
        std::vector<tabula::Sprite>* buildings[3] = {&f.gold, &f.food, &f.recruits};
        for (int t = 0; t < 3; ++t) {
            buildings[t]->clear();
            for (int o = 0; o < 2; ++o)
                buildings[t]->push_back(sprites.add(prefix + "BuildingType_" + std::to_string(t + 1) + "_" + std::to_string(o),
                                                    building_picture(t + 1, o, walls, marks[t], kBuildingPicturePixels)));
        }
        f.ship = add("Ship_All_ico", AgeShape::Ship, c);
        f.ship_color = add("Ship_All_color", AgeShape::Sail, white);
    }
}

}  // namespace

namespace {

// Move mode's five marks: a disc in the verdict's colour with a white sign, each unlike the others.
void set_moving_pictures(GamePlayScr& h, tabula::SpriteSet& sprites) {
    constexpr int kPixels = 48;
    const Color white = Color::white(), ring = Color::rgb(0x141414);
    auto mark = [&](const char* name, Color fill, auto sign) {
        return sprites.add(name, drawn_picture(kPixels, [&](float x, float y) -> std::optional<Color> {
            const float r2 = x * x + y * y;
            if (r2 > 1) return std::nullopt;
            // The outer band, from about 0.89 of the radius to the edge, is a dark rim that sets
            // the disc off from whatever lies under it.
            if (r2 > 0.8f) return ring;
            return sign(x, y) ? white : fill;
        }));
    };
    // An arrow pointing up: a shaft and a head.
    auto arrow_up = [](float x, float y) { return (std::abs(x) < 0.14f && y > -0.6f && y < 0.1f) || (y >= 0.1f && y < 0.6f && std::abs(x) < (0.6f - y) * 0.9f); };
    // Two strokes crossed like blades.
    auto cross = [](float x, float y) { return (std::abs(x - y) < 0.22f || std::abs(x + y) < 0.22f) && std::abs(x) < 0.55f && std::abs(y) < 0.55f; };
    // Two arrows, right above and left below.
    auto swap = [](float x, float y) {
        const bool right = (y > 0.15f && y < 0.35f && x > -0.55f && x < 0.2f) || (x >= 0.2f && x < 0.6f && std::abs(y - 0.25f) < (0.6f - x) * 0.9f);
        // The right arrow turned by half a circle: both x and y change sign. Adjust the two
        // together or the sign loses its symmetry.
        const bool left = (y < -0.15f && y > -0.35f && x < 0.55f && x > -0.2f) || (x <= -0.2f && x > -0.6f && std::abs(y + 0.25f) < (x + 0.6f) * 0.9f);
        return right || left;
    };
    // Three dots of speech.
    auto talk = [](float x, float y) {
        for (float cx : {-0.4f, 0.0f, 0.4f})
            if ((x - cx) * (x - cx) + y * y < 0.03f) return true;
        return false;
    };
    // Waves under a small arrow: onto the water.
    auto sail = [&arrow_up](float x, float y) {
        // Adding 2 keeps the fmod argument positive for every x in the picture. The result is a
        // row of dashes 0.4 long with gaps of 0.1, for example from 0.05 to 0.45.
        const bool wave = y < -0.25f && y > -0.5f && std::abs(std::fmod(x + 2.0f, 0.5f) - 0.25f) < 0.2f;
        // Scaling y by 1.6 squashes the arrow, whose tip then lies near y 0.44 and not 0.6; the y
        // test trims the shaft above the waves.
        return wave || (y > -0.2f && arrow_up(x, y * 1.6f - 0.1f));
    };
    h.G_RegSea_Moving_Move = mark("Moving: move", h.Col_Reg_Move, arrow_up);
    h.G_RegSea_Moving_Seal = mark("Moving: onto the sea", Color::rgb(0x1F6FB2), sail);
    h.G_RegSea_Moving_Attack = mark("Moving: attack", h.Col_Reg_Attack, cross);
    h.G_RegSea_Moving_Swap = mark("Moving: swap", h.Col_Reg_Swap, swap);
    h.G_RegSea_Moving_Talk = mark("Moving: talk", h.Col_Reg_Move_N, talk);
}

}  // namespace

// Colours are written first, then sizes and ranks, and the drawn pictures last. From values it
// reads only the number of rank icons.
void set_scene_looks(GamePlayScr& h, tabula::SpriteSet& sprites, const SceneValues& values) {
    // The text palette of the game: gold, food, recruits, emphasis, things to act on.
    const Color gold = Color::rgb(0xFFB600), food = Color::rgb(0x2EA222), recruits = Color::rgb(0xA22F22);
    // These names are shared by many fields, so changing one recolours unrelated places: food is
    // also the ally colour on the map, the profit sign, the move colour and the mark on the food
    // buildings.
    const Color light = Color::rgb(0xE6E6E6), action = Color::rgb(0x0CA9DB), arcade = Color::rgb(0x00FFFF);
    const Color red = Color::rgb(0xE61A1A), dark = Color::rgb(0x2B2B2B), mid = Color::rgb(0x3C3C3C);
    const Color line = Color::rgb(0x1E1E1E), neutral = Color::rgb(0x8C8C8C), vassal = Color::rgb(0x8CD933);

    // Col_Empty is no colour at all: a uniform colour left so takes the country's map colour.
    h.Col_Empty = Color{0, 0, 0, 0};
    h.Col_White_e6e6e6 = light;
    h.Col_SaveSlot_Empty = Color::rgb(0x2E4A33);  // the background of a taken slot
    h.Col_SaveSlot_Saved = dark;                  // the background of an empty slot
    h.Col_Resource_Gold = gold;
    h.Col_Resource_Food = food;
    h.Col_Resource_Recruits = recruits;
    h.Col_Resources_Profit_Plus = food;
    h.Col_Resources_Profit_Minus = Color::rgb(0xE60000);
    h.Col_ADsIndicator_Red = Color::rgb(0xE60000);
    h.Col_ADsIndicator_Yellow = gold;
    h.Col_ADsIndicator_Green = food;
    h.Col_UI_Texts = light;
    h.Col_UI_Cube_Buton_Selected = action;
    h.Col_UI_Cube_Buton_UnSelected = mid;
    h.Col_UI_Cube_Buton_Icon = light;
    h.Col_UI_Cube_Buton_Icon_Outline = line;
    h.Col_UI_C_Buton_Selected = action;
    h.Col_UI_C_Buton_Circle = dark;
    h.Col_UI_C_Buton_Center = mid;
    h.Col_UI_C_Buton_Icon = light;
    h.Col_UI_C_Buton_Icon_Outline = line;
    h.Col_UI_C_Buton_IcoBG_Green = food;
    h.Col_UI_C_Buton_IcoBG_Red = recruits;
    h.Col_UI_ST_Buton_UnResearched = mid;
    h.Col_UI_ST_Buton_Researched = food;
    h.Col_UI_ST_Buton_Selected = action;
    h.Col_UI_ST_Buton_Researching = gold;
    h.Col_UI_S_Buton_Main = dark;
    h.Col_UI_S_Buton_Icon = light;
    h.Col_UI_S_Buton_Text = light;
    h.Col_UI_S_Buton_Outline = action;
    h.Col_EVL_ICO_Green = food;
    h.Col_EVL_ICO_Red = recruits;
    h.Col_EVL_ICO_Blue = action;
    h.Col_EVL_ICO_Golden = gold;
    h.Col_UI_Map_Self = action;
    h.Col_UI_Map_Neutral = neutral;
    h.Col_UI_Map_Ally = food;
    h.Col_UI_Map_Trade = light;
    h.Col_UI_Map_Vassal = vassal;
    h.Col_UI_Map_Enemy = red;
    h.Col_UI_Map_Region_Send_Selected = food;
    h.Col_UI_Map_Region_Send_UnSelected = Color::rgb(0x1F5E19);
    h.Col_UI_Map_Region_Ask_Selected = gold;
    h.Col_UI_Map_Region_Ask_UnSelected = Color::rgb(0x7A5A10);
    h.Col_UI_InList_Selected = action;
    h.Col_UI_InList_Vassal = vassal;
    h.Col_UI_InList_Ally = food;
    h.Col_UI_InList_Enemy = red;
    h.Col_UI_InList_Trade = light;
    h.Col_UI_InList_Neutra = neutral;
    // The flag circles over the region fills; the country table keeps every map colour clearly apart
    // from these five.
    h.Col_CountryCircle_Vassal_Green = vassal;
    h.Col_CountryCircle_Ally_Green = Color::rgb(0x00BF00);
    h.Col_CountryCircle_Enemy_Red = red;
    h.Col_CountryCircle_Trade_White = Color::rgb(0xFFFFFF);
    h.Col_CountryCircle_Pass_White = Color::rgb(0xFFFFFF);
    h.Col_CountryCircle_Neutra_White = light;
    h.Col_Reg_Selected = light;
    h.Col_Reg_Move = food;
    h.Col_Reg_Attack = red;
    h.Col_Reg_Swap = action;
    // This darker green also fills the talk mark of move mode, which is drawn from the hub's value
    // further down.
    h.Col_Reg_Move_N = Color::rgb(0x1F5E19);
    h.Col_Reg_Attack_N = Color::rgb(0x7A1414);
    h.Col_My_Green = food;
    h.Col_My_Red = recruits;
    h.Col_My_Cyan = arcade;
    // The sea colour options of the display settings; option 0 is the sea the scene starts with.
    h.Col_Sea_Array = {Color::rgb(0x1B3A57), Color::rgb(0x24506E), Color::rgb(0x2E6B8F), Color::rgb(0x14202B)};

    // Flag circles and flag icons at normal size and at the close zoom.
    h.MAP_Size_Circle_Standard = {0.05f, 0.05f};
    h.MAP_Size_Circle_Decreased = {0.03f, 0.03f};
    h.MAP_Size_FlagIcon_Standard = {0.034f, 0.034f};
    h.MAP_Size_FlagIcon_Decreased = {0.02f, 0.02f};

    // Rank pictures: rank 0 shows none, every higher rank one of its own.
    const tabula::Bitmap disc = disc_picture(kRankPicturePixels);
    // A negative count is turned into 0 before the cast, since as a size_t it would ask for an
    // enormous vector.
    std::vector<tabula::Sprite> ranks(static_cast<std::size_t>(values.rank_icons > 0 ? values.rank_icons : 0));
    // Slot 0 keeps its default sprite. With the default count of 4 this adds Rank 1 to Rank 3, all
    // from the same disc.
    for (std::size_t k = 1; k < ranks.size(); ++k) ranks[k] = sprites.add("Rank " + std::to_string(k), disc);
    // Gives a default sprite for a rank beyond the list, so a count of 2 fills the first field and
    // leaves the other two without a picture. It looks into ranks by reference, so its calls must
    // come before the list is moved into the hub.
    auto rank = [&ranks](std::size_t k) { return k < ranks.size() ? ranks[k] : tabula::Sprite{}; };
    h.G_Troops_Rang_1_ico = rank(1);
    h.G_Troops_Rang_2_ico = rank(2);
    h.G_Troops_Rang_3_ico = rank(3);
    h.G_Troops_Rangs_icons = std::move(ranks);

    // Both calls read colours from the hub, so they must stay below the assignments above; moved
    // up, they would draw with whatever the fields held before.
    set_age_pictures(h, sprites);
    set_moving_pictures(h, sprites);
}
