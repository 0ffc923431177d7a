/*
 * Turns the country JSON into a vector whose index equals the country id, or throws
 * CountriesDataError. Loading reads the file, parses the JSON and then checks the table, and each
 * level puts its own place in front of the message from below. Field errors from the flag code
 * arrive as FlagError and are converted on the way, so callers have one type to catch for them.
 */
#include "platform/countries_data.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/json.h"

namespace tabula {

using nlohmann::json;

namespace {

// Being noreturn lets color_field and load_countries end in a catch block without a return value.
[[noreturn]] void fail(const std::string& what) { throw CountriesDataError(what); }

Rgb8 color_field(const json& entry, const char* key, const std::string& where) {
    // Checked first because at() on a missing key would throw the JSON library's own exception,
    // without the country in its message.
    if (!entry.contains(key)) fail(where + ": missing field \"" + key + "\"");
    const json& v = entry.at(key);
    if (!v.is_string()) fail(where + ": \"" + key + "\": expected a colour string \"#RRGGBB\"");
    try {
        return parse_hex_color(v.get<std::string>());
    } catch (const FlagError& e) {
        fail(where + ": \"" + key + "\": " + e.what());
    }
}

}  // namespace

std::vector<CountryEntry> parse_countries(const json& doc) {
    if (!doc.is_object() || !doc.contains("countries") || !doc.at("countries").is_array())
        fail("expected an object with a \"countries\" list");
    const json& list = doc.at("countries");
    // With 278 countries the ids run 0..277; a shorter or longer list is refused before any entry
    // is read.
    if (list.size() != static_cast<std::size_t>(kCountryCount))
        fail("expected " + std::to_string(kCountryCount) + " countries, found " + std::to_string(list.size()));
    std::vector<CountryEntry> out;
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& e = list[i];
        std::string where = "country " + std::to_string(i);
        if (!e.is_object()) fail(where + ": expected an object");
        // Refusing unknown keys makes a misspelt field an error at its own name instead of data
        // that is silently ignored.
        for (auto it = e.begin(); it != e.end(); ++it) {
            const std::string& k = it.key();
            if (k != "id" && k != "name" && k != "color" && k != "uniform" && k != "flag")
                fail(where + ": unknown field \"" + k + "\"");
        }
        // The id must equal the list position, so the result can be indexed by id. A gap, a
        // duplicate or a swapped pair fails at the first entry out of place, and 3.0 is refused
        // because it is not an integer in JSON terms.
        if (!e.contains("id") || !e.at("id").is_number_integer() || e.at("id").get<long long>() != static_cast<long long>(i))
            fail(where + ": expected \"id\": " + std::to_string(i) + " (ids run 0.." + std::to_string(kCountryCount - 1) +
                 " in order)");
        if (!e.contains("name") || !e.at("name").is_string() || e.at("name").get<std::string>().empty())
            fail(where + ": missing or empty \"name\"");
        CountryEntry c;
        c.id = static_cast<int>(i);
        c.name = e.at("name").get<std::string>();
        where += " (" + c.name + ")";
        c.map_color = color_field(e, "color", where);
        c.uniform_color = color_field(e, "uniform", where);
        if (!e.contains("flag")) fail(where + ": missing field \"flag\"");
        try {
            c.flag = parse_flag(e.at("flag"));
        } catch (const FlagError& err) {
            fail(where + ": flag: " + err.what());
        }
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<CountryEntry> load_countries(const std::string& path) {
    const files::ReadResult file = files::read_file(path);
    if (!file) fail(path + ": cannot be opened (" + file.error + ")");
    const JsonParse doc = parse_json(file.data);
    if (!doc) fail(path + ": not valid JSON (" + doc.error + ")");
    try {
        return parse_countries(*doc.value);
    } catch (const CountriesDataError& e) {
        // Adds the path, giving messages of the form "path: country 3 (name): missing field ...".
        fail(path + ": " + e.what());
    }
}

std::string default_countries_path() { return std::string(TABULA_DATA_DIR) + "/countries.json"; }

// Divides by 255 so the ends are exact: 0 gives 0, 255 gives 1, and 51 gives about 0.2.
Color to_color(Rgb8 c) { return Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f}; }

}  // namespace tabula
