// The country table of data/countries.json: per country id its map colour, its uniform colour and its
// flag. The scene builders turn it into the roster of flag renderers (sprite = flag picture, colour =
// map colour) and the uniform colour list.
//
//   { "countries": [ { "id": 0, "name": "England", "color": "#RRGGBB", "uniform": "#RRGGBB",
//                      "flag": { ...flag description, see flag_raster.h... } }, ... ] }
//
// "name" is the authoring name (English, as in the country texts) for people reading the file and for
// the review sheet; the game shows the names of its text tables.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/flag_raster.h"
#include "platform/vec.h"

namespace tabula {

inline constexpr int kCountryCount = 278;

// Flag picture sizes (3:2): country cards, the HUD and the map's flag circles take the card size, the
// rows of the country lists the list size.
inline constexpr int kFlagCardWidth = 120, kFlagCardHeight = 80;
inline constexpr int kFlagListWidth = 48, kFlagListHeight = 32;

struct CountryEntry {
    int id = 0;
    std::string name;
    Rgb8 map_color;      // region fill and the colour of the country's flag renderer
    Rgb8 uniform_color;  // the general icon and troop overlays of its armies and ships
    FlagModel flag;
};

// A country table that cannot be used; what() names the file, the country and the place.
class CountriesDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Checks the whole table: exactly kCountryCount entries with ids 0..kCountryCount-1 in order, a name,
// two valid colours and a valid flag each. Throws CountriesDataError; nothing is returned half-read.
std::vector<CountryEntry> parse_countries(const nlohmann::json& doc);
std::vector<CountryEntry> load_countries(const std::string& path);

// data/countries.json of this build.
std::string default_countries_path();

// The game's colour form: r, g, b in 0..1 and an alpha of 1.
Color to_color(Rgb8 c);

}  // namespace tabula
