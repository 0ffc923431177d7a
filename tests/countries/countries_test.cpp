// The country table as shipped in data/countries.json, and its loader's refusals.
#include "platform/countries_data.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <string>
#include <vector>

#include "colour_distance.h"

using countries_test::delta_e;
using nlohmann::json;
using tabula::CountryEntry;
using tabula::Rgb8;

namespace {

// The English country names by id, as the country name texts have them.
const char* const kEnglishNames[tabula::kCountryCount] = {
    "England", "Germany", "Austria", "Netherlands", "Belgium", "Switzerland", "Luxembourg", "France",
    "Spain", "Italy", "Portugal", "Russia", "Ukraine", "Belarus", "Poland", "Czech Republic", "Slovakia",
    "Turkey", "Sweden", "Denmark", "Norway", "Iceland", "Finland", "Estonia", "Hungary", "Lithuania",
    "Latvia", "Ireland", "Greece", "Romania", "Croatia", "Serbia", "Albania", "Slovenia", "Bosnia",
    "Montenegro", "Macedonia", "Moldavia", "Bulgaria", "Georgia", "Azerbaijan", "Armenia", "Saudi Arabia",
    "Iran", "Iraq", "Syria", "Israel", "Lebanon", "Kuwait", "Cyprus", "Jordan", "Egypt", "Libya", "Tunisia",
    "Algeria", "Morocco", "Scotland", "Wales", "Rome", "Eastern Roman Empire", "Bavaria", "Saxony",
    "Oldenburg", "Hesse", "Baden-Wurttemberg", "Brandenburg", "Mecklenburg", "Alamans", "Angles",
    "Bastarnae", "Brittany", "Burgundians", "Franks", "Gepids", "Greuthungians", "Longobards", "Lugians",
    "Marcomans", "Quadians", "Rugians", "Corsica", "Catalonia", "Aragon", "Navarre", "Saxons",
    "Thuringians", "Varinians", "Anteans", "Sclavenians", "Venedians", "Danes", "Veneto", "Lombardy",
    "Piedmont", "Tuscany", "Naples", "Sicily", "Sardinia", "Geates", "Jutes", "Caledonians", "Yaroslavl",
    "Ebdanians", "Ryazan", "Picts", "Sassanid Empire", "Abasgia", "Novgorod", "Armenia", "Pskov", "Ardhan",
    "Atropatene", "Kartli", "Lazica", "Axum", "Gaetulians", "Garamantians", "Ghassanids", "Himyar",
    "Lakhmids", "Maurians", "Rostov", "Stavropol", "Mazun", "Nobatia", "Dagestan", "Chechnya", "Huns",
    "Carthago", "Karachay-Cherkessia", "Macedon", "Iceni", "Zhytomyr", "Arverni", "Suebi", "Egypt",
    "Zaporizhzhia", "Pontus", "Sparta", "Epirus", "Athens", "Syracuse", "Etruscan", "Veneti", "Liguria",
    "Insubres", "Massalia", "Volcae", "Vivisci", "Pictones", "Namnetes", "Carnutes", "Aedui", "Atrebartes",
    "Courland", "Treverii", "Nervii", "German Reich", "Soviet Union", "Yugoslavia", "Palestine",
    "German Empire", "Russian Empire", "Austria-Hungary", "Prussia", "Papal States", "Nadj", "Tripoli",
    "Cheruscki", "Crimeam Khanate", "Cleves", "Frisii", "Hetmanate", "Poland-Lithuania", "Hannover",
    "Westphalia", "Liguria", "Cimbri", "Gutones", "Helvetii", "Raeti", "Livonia", "Germany (West)",
    "Germany (East)", "United States", "Canada", "Mexico", "Cuba", "Brazil", "Argentina", "Chile",
    "Colombia", "Venezuela", "Ecuador", "Peru", "Bolivia", "Paraguay", "Uruguay", "Guyana", "Suriname",
    "French Guiana", "Dominican Republic", "Haiti", "Jamaica", "Puerto Rico", "Guatemala", "Belize",
    "Honduras", "Salvador", "Nicaragua", "Costa Rica", "Panama", "Thirteen Colonies", "Confederate States",
    "New Spain", "Canada", "Nori", "Boii", "Dumonii", "Demetae", "Brigantes", "Turdetani", "Celtici",
    "Lusitani", "Edetani", "Arevaci", "Cantabri", "Gallaeci", "Aestii", "Budini", "Anartes", "Aorsoi",
    "Roxolani", "Scythia", "Siraces", "Cimmeria", "Catiaroi", "Knossos", "Tylis", "Odryssia", "Triballi",
    "Ardiaei", "Daorsi", "Florida", "Texas", "Delmetae", "Getae", "California", "Apulii", "Scordisci",
    "Breuci", "Eravisci", "Colchis", "Seleucid", "Sardes", "Media", "Persia", "Trapezos", "Cappadocia",
    "Galatia", "Bityhnia", "Pergamon", "Cyprus", "Rhodos", "Nabataea", "Qidri", "Quebec", "Nova Scotia",
    "Ma In", "Gerrhea", "Saba", "Mascat", "Masaesyli", "Nasamones", "Cyrenaica", "Blemmyes", "Meroe",
    "Libue",
};

// Loaded at the first call and shared by the tests, which only read it. If loading throws, the
// static stays unset and the next call tries again, so each test that needs the table fails on its
// own.
const std::vector<CountryEntry>& table() {
    static const std::vector<CountryEntry> t = tabula::load_countries(tabula::default_countries_path());
    return t;
}

// The flag-circle colours drawn over region fills: trade and neutral white, ally and vassal green,
// enemy red.
const Rgb8 kCircleColours[] = {{255, 255, 255}, {230, 230, 230}, {0, 191, 0}, {140, 217, 51}, {230, 26, 26}};
// Equal in value to kNeighbourMinDeltaE but separate from it, so either limit can change alone.
constexpr double kCircleMinDeltaE = 12.0;

// The game's colour equality on the colours as the scene holds them.
bool game_equal(Rgb8 x, Rgb8 y) { return tabula::same_color(tabula::to_color(x), tabula::to_color(y)); }

}  // namespace

TEST(CountryTable, HoldsEveryCountryOfTheRosterInIdOrder) {
    const auto& t = table();
    // Must stop the test on failure, because the loop would read past the end of kEnglishNames if
    // the table were longer than the name list.
    ASSERT_EQ(t.size(), 278u);
    for (std::size_t i = 0; i < t.size(); ++i) {
        // Id and position must agree, since the scenario pairs further down use ids as indices
        // into the table.
        EXPECT_EQ(t[i].id, static_cast<int>(i));
        // Names repeat in the roster, for example Armenia, Egypt and Canada, so the id identifies
        // a country and the name does not.
        EXPECT_EQ(t[i].name, kEnglishNames[i]) << "id " << i;
    }
}

TEST(CountryTable, MapColoursArePairwiseDistinctByTheGamesColourEquality) {
    const auto& t = table();
    // Counts ordered pairs, so one clash between two countries is reported twice and gives 2. This
    // also tries the equality in both directions.
    int equal = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = 0; j < t.size(); ++j)
            if (i != j && game_equal(t[i].map_color, t[j].map_color)) {
                ++equal;
                ADD_FAILURE() << i << " and " << j << " have the same color";
            }
    EXPECT_EQ(equal, 0);
    // The test itself: one step of one channel is already a difference.
    EXPECT_TRUE(game_equal(Rgb8{10, 20, 30}, Rgb8{10, 20, 30}));
    // One step is 1/255, about 0.004 as a float, so any tolerance in the colour equality has to
    // stay below that.
    EXPECT_FALSE(game_equal(Rgb8{10, 20, 30}, Rgb8{10, 20, 31}));
}

// The circles are drawn on top of the region fills, so a fill too close to one of these colours
// would make that circle hard to see.
TEST(CountryTable, MapColoursStandApartFromTheFlagCircles) {
    for (const CountryEntry& c : table())
        for (Rgb8 circle : kCircleColours)
            EXPECT_GE(delta_e(c.map_color, circle), kCircleMinDeltaE)
                << c.id << " " << c.name << " " << tabula::to_hex_color(c.map_color) << " against circle "
                << tabula::to_hex_color(circle);
}

TEST(CountryTable, CountriesThatMeetInTheHistoricalScenariosAreClearlyApart) {
    // Two country ids, used directly as indices: {7, 1} is France and Germany. The lookup below
    // has no bounds check, so both must be smaller than the table size.
    struct Pair {
        int a, b;
    };
    // Borders of today, of the world wars, of 1700 to 1812, of the Americas and of antiquity.
    const Pair pairs[] = {
        {7, 1},     {7, 8},     {7, 9},     {7, 0},     {7, 4},     {7, 5},     {1, 14},    {1, 3},
        {1, 2},     {1, 19},    {1, 15},    {0, 56},    {0, 57},    {8, 10},    {9, 2},     {9, 5},
        {11, 12},   {11, 13},   {11, 22},   {162, 17},  {162, 163}, {161, 162}, {161, 7},   {161, 163},
        {157, 158}, {157, 7},   {157, 9},   {158, 14},  {158, 22},  {158, 29},  {182, 183}, {164, 162},
        {164, 173}, {173, 162}, {18, 20},   {18, 22},   {17, 2},    {17, 169},  {184, 186}, {184, 185},
        {184, 213}, {0, 212},   {214, 212}, {188, 189}, {58, 128},  {58, 142},  {58, 59},   {59, 105},
        {58, 127},  {253, 256}, {253, 135}, {128, 221}, {130, 139}, {130, 140}, {140, 138},
    };
    const auto& t = table();
    for (const Pair& p : pairs) {
        const double d = delta_e(t[static_cast<std::size_t>(p.a)].map_color, t[static_cast<std::size_t>(p.b)].map_color);
        // These borders are held to 15, stricter than the 12 of kNeighbourMinDeltaE.
        EXPECT_GE(d, 15.0) << t[static_cast<std::size_t>(p.a)].name << " and " << t[static_cast<std::size_t>(p.b)].name;
    }
}

TEST(CountryTable, EveryFlagDrawsAndNoTwoFlagsLookAlike) {
    const auto& t = table();
    std::unordered_map<std::string, int> seen;  // picture bytes -> id
    for (const CountryEntry& c : t) {
        const tabula::FlagBitmap card = tabula::rasterise_flag(c.flag, 120, 80);
        // Four bytes per pixel: 120 * 80 * 4 = 38400.
        ASSERT_EQ(card.rgba.size(), 120u * 80u * 4u);
        // Flags are compared at this small size, so two that differ only in details lost at 36 by
        // 24 count as the same picture.
        const tabula::FlagBitmap small = tabula::rasterise_flag(c.flag, 36, 24);
        // The whole picture is the key, so only byte-for-byte equality is a clash. On a clash
        // emplace() keeps the earlier entry, and the message can name the country that drew the
        // picture first.
        const auto [it, fresh] = seen.emplace(std::string(small.rgba.begin(), small.rgba.end()), c.id);
        EXPECT_TRUE(fresh) << c.id << " " << c.name << " draws the same picture as " << it->second;
    }
}

TEST(CountryTable, ColoursReachTheGameAsFloats) {
    // 51 / 255 = 0.2. Rgb8 is given three channels here, and the alpha of 1 comes from the
    // conversion.
    const tabula::Color f = tabula::to_color(Rgb8{255, 0, 51});
    EXPECT_FLOAT_EQ(f.r, 1.0f);
    EXPECT_FLOAT_EQ(f.g, 0.0f);
    EXPECT_FLOAT_EQ(f.b, 0.2f);
    EXPECT_FLOAT_EQ(f.a, 1.0f);
}

namespace {

// A table the loader accepts, with ids equal to positions and one shared set of colours: distinct
// colours are a demand of the tests on the shipped table, not of the parser. The refusal cases
// after the first start from it and break one thing each.
json valid_doc() {
    json list = json::array();
    for (int i = 0; i < tabula::kCountryCount; ++i)
        list.push_back({{"id", i}, {"name", "C" + std::to_string(i)}, {"color", "#102030"}, {"uniform", "#405060"},
                        {"flag", {{"field", "#FFFFFF"}}}});
    return json{{"countries", list}};
}

// Turns the outcome into text. "(accepted)" contains none of the expected messages, so a broken
// table that gets through fails the comparison. Exceptions of another type are not caught here and
// fail the test as well.
std::string refusal(const json& doc) {
    try {
        tabula::parse_countries(doc);
    } catch (const tabula::CountriesDataError& e) {
        return e.what();
    }
    return "(accepted)";
}

}  // namespace

TEST(CountryLoader, ReadsAWellFormedTable) {
    json doc = valid_doc();
    // Entry 5 gets its own colour and flag but keeps the shared uniform, so the checks below can
    // tell a changed field from an untouched one.
    doc["countries"][5]["color"] = "#A1B2C3";
    doc["countries"][5]["flag"] = json::parse(R"({"field":"#000000","layers":[{"type":"cross","width":0.2,"color":"#FFFFFF"}]})");
    const auto t = tabula::parse_countries(doc);
    ASSERT_EQ(t.size(), 278u);
    EXPECT_EQ(t[5].name, "C5");
    EXPECT_EQ(t[5].map_color, (Rgb8{0xA1, 0xB2, 0xC3}));
    EXPECT_EQ(t[5].uniform_color, (Rgb8{0x40, 0x50, 0x60}));
    EXPECT_EQ(t[5].flag.field, (Rgb8{0, 0, 0}));
    EXPECT_EQ(t[5].flag.layers.size(), 1u);
}

TEST(CountryLoader, RefusesABrokenTableNamingThePlace) {
    struct Case {
        const char* what;
        json doc;
        const char* message;
    };
    std::vector<Case> cases;
    // The root is an array here, so there is no "countries" list to look up.
    cases.push_back({"not a table", json::array(), "expected an object with a \"countries\" list"});
    {
        json d = valid_doc();
        // Taking out the last entry leaves the other ids in order, so the count alone is wrong.
        d["countries"].erase(277);
        cases.push_back({"one country short", d, "expected 278 countries, found 277"});
    }
    {
        json d = valid_doc();
        // The copy of country 0 also has the wrong id for its position 278; the expected message
        // requires the count to be reported rather than the id.
        d["countries"].push_back(d["countries"][0]);
        cases.push_back({"one too many", d, "expected 278 countries, found 279"});
    }
    {
        json d = valid_doc();
        // Both entries are now out of place, and the message is expected to name the first,
        // position 3.
        std::swap(d["countries"][3]["id"], d["countries"][4]["id"]);
        cases.push_back({"ids out of order", d, "country 3: expected \"id\": 3"});
    }
    {
        json d = valid_doc();
        // Five hex digits where a colour has six.
        d["countries"][7]["color"] = "#12345";
        cases.push_back({"short colour", d, "country 7 (C7): \"color\": \"#12345\" is not a colour"});
    }
    {
        json d = valid_doc();
        // A number instead of a text: the wrong type has a message of its own, apart from a badly
        // written colour.
        d["countries"][8]["uniform"] = 12;
        cases.push_back({"colour not a string", d, "country 8 (C8): \"uniform\": expected a colour string"});
    }
    {
        json d = valid_doc();
        d["countries"][9].erase("flag");
        cases.push_back({"no flag", d, "country 9 (C9): missing field \"flag\""});
    }
    {
        json d = valid_doc();
        // The disc lacks its "r". The expected message gives the whole path, from the country
        // through the flag to the layer index.
        d["countries"][10]["flag"]["layers"] = json::parse(R"([{"type":"disc","x":0.5,"y":0.5,"color":"#FFFFFF"}])");
        cases.push_back({"bad flag", d, "country 10 (C10): flag: layers[0]: missing field \"r\""});
    }
    {
        json d = valid_doc();
        // With no usable name, the expected message gives the number alone, without the name in
        // brackets.
        d["countries"][11]["name"] = "";
        cases.push_back({"empty name", d, "country 11: missing or empty \"name\""});
    }
    {
        json d = valid_doc();
        // The proper "color" stays in place, so the unknown field is the only reason to refuse the
        // table.
        d["countries"][12]["colour"] = "#FFFFFF";
        cases.push_back({"misspelt field", d, "country 12: unknown field \"colour\""});
    }
    for (const Case& c : cases) {
        const std::string msg = refusal(c.doc);
        // The expected text may stand anywhere in the message, so the loader is free to put more
        // around it.
        EXPECT_NE(msg.find(c.message), std::string::npos) << c.what << ": " << msg;
    }
}

TEST(CountryLoader, RefusesFilesItCannotRead) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tabula_countries_test";
    std::filesystem::create_directories(dir);
    const std::string missing = (dir / "missing.json").string();
    // Clears a file left by an earlier run; removing one that does not exist is no error.
    std::filesystem::remove(missing);
    const std::string broken = (dir / "broken.json").string();
    // The temporary stream is closed at the end of this statement, so the cut-off JSON is on disk
    // before the loader opens it.
    std::ofstream(broken) << "{\"countries\": [";
    for (const std::string& path : {missing, broken}) {
        try {
            // Both a missing file and a JSON syntax error must arrive as CountriesDataError;
            // another exception type would leave the loop and fail the test.
            tabula::load_countries(path);
            ADD_FAILURE() << "accepted " << path;
        } catch (const tabula::CountriesDataError& e) {
            // A search from the right starting at 0 can match only at the beginning, so the
            // message has to open with the path.
            EXPECT_EQ(std::string(e.what()).rfind(path + ": ", 0), 0u) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}
