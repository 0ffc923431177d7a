// The flag rasteriser on small hand-made descriptions. Every expected pixel follows from the
// description's geometry at the given picture size (worked out in the comments), not from a run.
#include "platform/flag_raster.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

using nlohmann::json;
using tabula::FlagBitmap;
using tabula::FlagError;
using tabula::Rgb8;

namespace {

const Rgb8 kRed{200, 16, 46};
const Rgb8 kWhite{255, 255, 255};
const Rgb8 kBlue{0, 56, 168};
const Rgb8 kGreen{0, 122, 61};
const Rgb8 kGold{252, 209, 22};

FlagBitmap draw(const char* description, int w, int h) {
    return tabula::rasterise_flag(tabula::parse_flag(json::parse(description)), w, h);
}

std::string hex(Rgb8 c) { return tabula::to_hex_color(c); }

struct Px {
    int x, y;
    Rgb8 want;
};

void expect_pixels(const FlagBitmap& b, std::initializer_list<Px> pixels) {
    for (const Px& p : pixels)
        EXPECT_EQ(hex(b.rgb_at(p.x, p.y)), hex(p.want)) << "pixel (" << p.x << ", " << p.y << ")";
}

}  // namespace

TEST(FlagRaster, StripesFillTheirBandsExactly) {
    // 30 px wide: bands 0..10, 10..20, 20..30 meet on pixel edges, so no pixel is mixed.
    const FlagBitmap v = draw(R"({"field":"#000000","layers":[
        {"type":"stripes","dir":"v","colors":["#0038A8","#FFFFFF","#C8102E"]}]})", 30, 20);
    ASSERT_EQ(v.width, 30);
    ASSERT_EQ(v.height, 20);
    ASSERT_EQ(v.rgba.size(), 30u * 20u * 4u);
    expect_pixels(v, {{0, 0, kBlue}, {9, 19, kBlue}, {10, 0, kWhite}, {19, 10, kWhite}, {20, 5, kRed}, {29, 19, kRed}});
    EXPECT_EQ(v.alpha_at(15, 10), 255);

    // Weights 1:2:1 over 40 rows: rows 0..9, 10..29, 30..39.
    const FlagBitmap h = draw(R"({"field":"#000000","layers":[
        {"type":"stripes","colors":["#C8102E","#FCD116","#C8102E"],"weights":[1,2,1]}]})", 20, 40);
    expect_pixels(h, {{5, 9, kRed}, {5, 10, kGold}, {5, 29, kGold}, {5, 30, kRed}});
}

TEST(FlagRaster, EdgePixelsAreAveragedInLinearLight) {
    // Two bands over 21 px meet at x = 10.5: pixel 10 is half black, half white. Linear 0.5 is sRGB
    // 1.055 * 0.5^(1/2.4) - 0.055 = 0.7354, i.e. 187.5 of 255.
    const FlagBitmap b = draw(R"({"field":"#000000","layers":[
        {"type":"stripes","dir":"v","colors":["#000000","#FFFFFF"]}]})", 21, 4);
    expect_pixels(b, {{9, 1, Rgb8{0, 0, 0}}, {11, 1, kWhite}});
    const Rgb8 mid = b.rgb_at(10, 1);
    EXPECT_NEAR(mid.r, 187.5, 1.0);
    EXPECT_EQ(mid.r, mid.g);
    EXPECT_EQ(mid.r, mid.b);
}

TEST(FlagRaster, CrossesAndSaltires) {
    // Width 0.2 of 20 px = 4 px. Centred cross on 30x20: columns 13..16 and rows 8..11.
    const FlagBitmap c = draw(R"({"field":"#FFFFFF","layers":[{"type":"cross","width":0.2,"color":"#C8102E"}]})",
                              30, 20);
    expect_pixels(c, {{15, 2, kRed}, {13, 2, kRed}, {16, 2, kRed}, {12, 2, kWhite}, {17, 2, kWhite},
                      {2, 10, kRed}, {2, 8, kRed}, {2, 7, kWhite}, {2, 12, kWhite}, {2, 2, kWhite}, {28, 18, kWhite}});

    // A Nordic cross at x = 0.375 of 32 px = 12: columns 10..13.
    const FlagBitmap n = draw(R"({"field":"#C8102E","layers":[{"type":"cross","width":0.2,"x":0.375,"color":"#FFFFFF"}]})",
                              32, 20);
    expect_pixels(n, {{9, 2, kRed}, {10, 2, kWhite}, {13, 2, kWhite}, {14, 2, kRed}, {25, 9, kWhite}});

    // Saltire of width 0.1 (2 px) on 30x20: the diagonals are y = 2x/3 and y = 20 - 2x/3. Pixel (14, 9)
    // has its centre 0.14 px from the first, well inside; pixel (15, 2) is more than 6 px from both.
    const FlagBitmap s = draw(R"({"field":"#FFFFFF","layers":[{"type":"saltire","width":0.1,"color":"#C8102E"}]})",
                              30, 20);
    expect_pixels(s, {{14, 9, kRed}, {15, 2, kWhite}, {2, 10, kWhite}, {0, 0, kRed}, {29, 0, kRed}});
}

TEST(FlagRaster, CantonHoldsItsOwnLayers) {
    // Canton 0..0.5 x 0..0.5 of 40x20 = pixels 0..19 x 0..9, white, with red over green bands inside
    // it (rows 0..4 and 5..9); the rest of the flag is the blue field.
    const FlagBitmap b = draw(R"({"field":"#0038A8","layers":[{"type":"canton","color":"#FFFFFF","layers":[
        {"type":"stripes","colors":["#C8102E","#007A3D"]}]}]})", 40, 20);
    expect_pixels(b, {{5, 2, kRed}, {19, 4, kRed}, {5, 5, kGreen}, {19, 9, kGreen}, {20, 5, kBlue}, {5, 10, kBlue},
                      {39, 19, kBlue}});

    // A canton without layers is a plain rectangle: 0.25..0.75 x 0.25..0.75 of 40x40 = 10..29.
    const FlagBitmap r = draw(R"({"field":"#FFFFFF","layers":[
        {"type":"canton","x0":0.25,"y0":0.25,"x1":0.75,"y1":0.75,"color":"#007A3D"}]})", 40, 40);
    expect_pixels(r, {{10, 10, kGreen}, {29, 29, kGreen}, {9, 20, kWhite}, {30, 20, kWhite}});
}

TEST(FlagRaster, DiscsAndRingsStayRoundAtAnyAspect) {
    // r = 0.25 of the height 20 = 5 px around (20, 10) on 40x20: pixel (27, 10) lies 7.5 px out and
    // stays white even though a quarter of the width would be 10 px.
    const FlagBitmap d = draw(R"({"field":"#FFFFFF","layers":[{"type":"disc","x":0.5,"y":0.5,"r":0.25,"color":"#C8102E"}]})",
                              40, 20);
    expect_pixels(d, {{20, 10, kRed}, {19, 9, kRed}, {21, 11, kRed}, {27, 10, kWhite}, {20, 17, kWhite}, {0, 0, kWhite}});

    // Ring r = 0.4, width 0.1 on 40x40: radii 16 and 12 around (20, 20). Pixel (33, 19) has its centre
    // 13.5 px out: inside the band by more than a pixel's half diagonal.
    const FlagBitmap r = draw(R"({"field":"#FFFFFF","layers":[
        {"type":"ring","x":0.5,"y":0.5,"r":0.4,"width":0.1,"color":"#0038A8"}]})", 40, 40);
    expect_pixels(r, {{20, 20, kWhite}, {33, 19, kBlue}, {5, 19, kBlue}, {19, 6, kBlue}, {39, 20, kWhite}});

    // An emblem box is square: size 1 on 60x20 is 20x20 around (30, 10), columns 20..39.
    const FlagBitmap e = draw(R"({"field":"#FFFFFF","layers":[{"type":"emblem","x":0.5,"y":0.5,"size":1,
        "layers":[{"type":"rect","x0":0,"y0":0,"x1":1,"y1":1,"color":"#007A3D"}]}]})", 60, 20);
    expect_pixels(e, {{19, 10, kWhite}, {20, 10, kGreen}, {39, 10, kGreen}, {40, 10, kWhite}});
}

TEST(FlagRaster, StarsAndCrescents) {
    // Five-pointed star r = 0.4 of 40 = 16 px at (20, 20), a point straight up. Its inner vertices lie at
    // 0.382 * 16 = 6.1 px, one straight down, so 10 px below the centre is outside; 10 px above is on
    // the upper point, whose half width there is about 2 px.
    const FlagBitmap s = draw(R"({"field":"#C8102E","layers":[{"type":"star","x":0.5,"y":0.5,"r":0.4,"color":"#FFFFFF"}]})",
                              40, 40);
    expect_pixels(s, {{20, 20, kWhite}, {20, 10, kWhite}, {20, 29, kRed}, {2, 2, kRed}});
    const FlagBitmap flipped = draw(
        R"({"field":"#C8102E","layers":[{"type":"star","x":0.5,"y":0.5,"r":0.4,"angle":180,"color":"#FFFFFF"}]})",
        40, 40);
    expect_pixels(flipped, {{20, 10, kRed}, {20, 29, kWhite}});

    // Crescent r = 16 px at (20, 20); the cut-out disc has radius 0.8 * 16 = 12.8 and its centre moves
    // 0.25 * 16 = 4 px toward the fly, to (24, 20). The centre pixel is cut away, the hoist side is the
    // horn, and x = 34 (inside both discs) is cut away too: the crescent opens toward the fly.
    const FlagBitmap c = draw(
        R"({"field":"#C8102E","layers":[{"type":"crescent","x":0.5,"y":0.5,"r":0.4,"color":"#FFFFFF"}]})", 40, 40);
    expect_pixels(c, {{20, 20, kRed}, {6, 19, kWhite}, {34, 19, kRed}, {39, 19, kRed}});
    // Turned by 180 degrees it opens toward the hoist.
    const FlagBitmap c2 = draw(
        R"({"field":"#C8102E","layers":[{"type":"crescent","x":0.5,"y":0.5,"r":0.4,"angle":180,"color":"#FFFFFF"}]})",
        40, 40);
    expect_pixels(c2, {{33, 19, kWhite}, {6, 19, kRed}});
}

TEST(FlagRaster, PolygonsLinesAndLayerOrder) {
    // Hoist triangle to the middle of 40x20: apex (20, 10).
    const FlagBitmap t = draw(R"({"field":"#FFFFFF","layers":[
        {"type":"polygon","points":[[0,0],[0.5,0.5],[0,1]],"color":"#0038A8"}]})", 40, 20);
    expect_pixels(t, {{2, 10, kBlue}, {10, 10, kBlue}, {15, 2, kWhite}, {30, 10, kWhite}});

    // Rings are filled even-odd: a square frame 2..17 around a hole 6..13 on 20x20.
    const FlagBitmap f = draw(R"({"field":"#FFFFFF","layers":[{"type":"polygon","color":"#007A3D","rings":[
        [[0.1,0.1],[0.9,0.1],[0.9,0.9],[0.1,0.9]], [[0.3,0.3],[0.7,0.3],[0.7,0.7],[0.3,0.7]]]}]})", 20, 20);
    expect_pixels(f, {{3, 10, kGreen}, {10, 3, kGreen}, {10, 10, kWhite}, {0, 0, kWhite}});

    // A line of width 0.2 across the middle of 20x20: rows 8..11. A disc laid on top of it wins.
    const FlagBitmap l = draw(R"({"field":"#FFFFFF","layers":[
        {"type":"line","from":[0,0.5],"to":[1,0.5],"width":0.2,"color":"#C8102E"},
        {"type":"disc","x":0.5,"y":0.5,"r":0.15,"color":"#0038A8"}]})", 20, 20);
    expect_pixels(l, {{1, 8, kRed}, {1, 11, kRed}, {1, 7, kWhite}, {1, 12, kWhite}, {10, 10, kBlue}});
}

TEST(FlagRaster, RefusesBadPictureSizes) {
    const tabula::FlagModel m = tabula::parse_flag(json::parse(R"({"field":"#FFFFFF"})"));
    EXPECT_THROW(tabula::rasterise_flag(m, 0, 10), FlagError);
    EXPECT_THROW(tabula::rasterise_flag(m, 10, -1), FlagError);
    EXPECT_THROW(tabula::rasterise_flag(m, tabula::kFlagMaxPictureSide + 1, 10), FlagError);
    const FlagBitmap one = tabula::rasterise_flag(m, 1, 1);
    EXPECT_EQ(hex(one.rgb_at(0, 0)), "#FFFFFF");
}

TEST(FlagParse, ColoursAreStrictHex) {
    EXPECT_EQ(tabula::parse_hex_color("#c8102E"), (Rgb8{200, 16, 46}));
    EXPECT_EQ(tabula::to_hex_color(Rgb8{200, 16, 46}), "#C8102E");
    for (const char* bad : {"", "#", "C8102E", "#C8102", "#C8102E0", "#G8102E", "red", " #C8102E"})
        EXPECT_THROW(tabula::parse_hex_color(bad), FlagError) << bad;
}

TEST(FlagParse, ErrorsNameThePlace) {
    struct Case {
        const char* description;
        const char* message;  // a part of what() that names the place and the fault
    };
    std::string many = R"({"field":"#000000","layers":[)";
    for (int i = 0; i <= tabula::kFlagMaxLayers; ++i)
        many += std::string(i ? "," : "") + R"({"type":"disc","x":0.5,"y":0.5,"r":0.1,"color":"#FFFFFF"})";
    many += "]}";
    std::string deep = R"({"type":"rect","x0":0,"y0":0,"x1":1,"y1":1,"color":"#FFFFFF"})";
    for (int i = 0; i <= tabula::kFlagMaxDepth; ++i) deep = R"({"type":"canton","layers":[)" + deep + "]}";
    deep = R"({"field":"#000000","layers":[)" + deep + "]}";

    const Case cases[] = {
        {R"([])", "expected an object"},
        {R"({})", "missing field \"field\""},
        {R"({"field":"#GG0000"})", "field: \"#GG0000\" is not a colour"},
        {R"({"field":"#000000","colour":"#000000"})", "unknown field \"colour\""},
        {R"({"field":"#000000","layers":{}})", "layers: expected a list of layers"},
        {R"({"field":"#000000","layers":[{"type":"strpes"}]})", "layers[0]: unknown layer type \"strpes\""},
        {R"({"field":"#000000","layers":[{"colors":["#FFFFFF"]}]})", "layers[0]: missing field \"type\""},
        {R"({"field":"#000000","layers":[{"type":"stripes"}]})", "layers[0]: missing field \"colors\""},
        {R"({"field":"#000000","layers":[{"type":"stripes","colors":[]}]})", "layers[0].colors: expected a list"},
        {R"({"field":"#000000","layers":[{"type":"stripes","colors":["#FFFFFF","#000000"],"weights":[1]}]})",
         "layers[0].weights: expected one weight per colour"},
        {R"({"field":"#000000","layers":[{"type":"stripes","colors":["#FFFFFF"],"weights":[0]}]})",
         "layers[0].weights[0]: 0 is outside"},
        {R"({"field":"#000000","layers":[{"type":"stripes","colors":["#FFFFFF"],"dir":"x"}]})",
         "layers[0].dir: expected \"h\" or \"v\""},
        {R"({"field":"#000000","layers":[{"type":"rect","x0":0.5,"y0":0,"x1":0.2,"y1":1,"color":"#FFFFFF"}]})",
         "layers[0]: x1 and y1 must be greater"},
        {R"({"field":"#000000","layers":[{"type":"disc","x":0.5,"y":0.5,"r":0,"color":"#FFFFFF"}]})",
         "layers[0].r: 0 is outside"},
        {R"({"field":"#000000","layers":[{"type":"disc","x":1e9,"y":0.5,"r":0.1,"color":"#FFFFFF"}]})",
         "layers[0].x: 1e+09 is outside"},
        {R"({"field":"#000000","layers":[{"type":"disc","x":"0.5","y":0.5,"r":0.1,"color":"#FFFFFF"}]})",
         "layers[0].x: expected a number"},
        {R"({"field":"#000000","layers":[{"type":"disc","x":0.5,"y":0.5,"r":0.1,"colour":"#FFFFFF"}]})",
         "layers[0]: unknown field \"colour\""},
        {R"({"field":"#000000","layers":[{"type":"disc","x":0.5,"y":0.5,"r":0.1,"color":"white"}]})",
         "layers[0].color: \"white\" is not a colour"},
        {R"({"field":"#000000","layers":[{"type":"ring","x":0.5,"y":0.5,"r":0.1,"width":0.2,"color":"#FFFFFF"}]})",
         "layers[0].width: a ring cannot be wider than its radius"},
        {R"({"field":"#000000","layers":[{"type":"polygon","points":[[0,0],[1,1]],"color":"#FFFFFF"}]})",
         "layers[0].points: expected a list of at least 3 points"},
        {R"({"field":"#000000","layers":[{"type":"polygon","points":[[0,0],[1],[1,1]],"color":"#FFFFFF"}]})",
         "layers[0].points[1]: expected [x, y]"},
        {R"({"field":"#000000","layers":[{"type":"polygon","color":"#FFFFFF"}]})",
         "layers[0]: expected either \"points\" or \"rings\""},
        {R"({"field":"#000000","layers":[{"type":"star","x":0.5,"y":0.5,"r":0.1,"points":2,"color":"#FFFFFF"}]})",
         "layers[0].points: expected a whole number 3..64"},
        {R"({"field":"#000000","layers":[{"type":"line","from":[0.5,0.5],"to":[0.5,0.5],"width":0.1,"color":"#FFFFFF"}]})",
         "layers[0]: \"from\" and \"to\" are the same point"},
        {R"({"field":"#000000","layers":[{"type":"canton"}]})", "layers[0]: a canton needs a colour or layers"},
        {R"({"field":"#000000","layers":[{"type":"emblem","x":0.5,"y":0.5,"size":0.5,"layers":[
            {"type":"disc","x":0.5,"y":0.5,"r":0.1,"color":"#FFFFFF"},{"type":"cross","color":"#FFFFFF"}]}]})",
         "layers[0].layers[1]: missing field \"width\""},
        {many.c_str(), "too many layers in one flag"},
        {deep.c_str(), "boxes nested too deep"},
    };
    for (const Case& c : cases) {
        try {
            tabula::parse_flag(json::parse(c.description));
            ADD_FAILURE() << "accepted: " << c.description;
        } catch (const FlagError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << "message: " << e.what() << "\nwanted: " << c.message;
        }
    }
}
