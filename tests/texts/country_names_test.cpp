// Country names per language and their renames by age, and the names the gameplay fill writes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support.h"
#include "texts/country_names.h"
#include "texts/language_scr.h"

namespace {

// Checks the default country names against the roster ids, the renames an age lays over them, and
// the result of both after a gameplay fill. The table tests call country_name and country_renames
// directly; names_in_age joins the two, defaults first, so a rename is checked together with the
// ids it must leave alone. The last test runs the same rule through FullScene and reads the hub's
// Ctrs_Names. Ids are plain positions from 0 to kCountryCount - 1, so a name inserted into one
// language's list shifts the later ids and shows up as wrong repeats or wrong spot checks.
constexpr Lang kLangs[] = {Lang::EN, Lang::RU, Lang::ES};

// The names a scene shows in an age: every default name, then the age's renames over them.
std::vector<std::string> names_in_age(std::string_view age, Lang lang) {
    std::vector<std::string> names;
    // Pushing in id order makes position and id the same, which the rename loop below relies on. A
    // null name could not become a std::string, so each id in range must have one.
    for (int id = 0; id < kCountryCount; ++id) names.emplace_back(country_name(id, lang));
    // Renames go last so that they replace the default. For age 400 in English, entry 58 goes from
    // "Rome" to "Western Roman Empire" while 59 keeps its own name. at() throws on an id outside
    // the list instead of writing past it.
    for (const CountryRename& r : country_renames(age, lang))
        names.at(static_cast<std::size_t>(r.id)) = r.name;
    return names;
}

// The two ids just outside the range, -1 and kCountryCount, give null and not an empty string, so
// a caller can tell "no such country" from a name.
TEST(CountryNames, EveryIdHasANameInEveryLanguageAndNoneOutsideTheRoster) {
    for (Lang lang : kLangs) {
        for (int id = 0; id < kCountryCount; ++id) {
            const char* name = country_name(id, lang);
            // EXPECT_STRNE counts a null pointer as different from "", so null needs a check of
            // its own.
            ASSERT_NE(name, nullptr) << id;
            EXPECT_STRNE(name, "") << id;
        }
        EXPECT_EQ(country_name(-1, lang), nullptr);
        EXPECT_EQ(country_name(kCountryCount, lang), nullptr);
    }
}

// The five names that stand at two ids are the only repeats in each language, so every language's
// list lines up with the roster id by id.
TEST(CountryNames, OnlyTheFiveSharedNamesRepeatInEachLanguage) {
    // Each inner set holds the ids that share one name, such as 41 and 108, both "Армения" in
    // Russian. If one language's list slips by a single entry, its pairs no longer match these.
    const std::set<std::set<int>> shared{{41, 108}, {49, 262}, {51, 135}, {144, 176}, {185, 215}};
    for (Lang lang : kLangs) {
        std::map<std::string, std::set<int>> ids;
        for (int id = 0; id < kCountryCount; ++id) ids[country_name(id, lang)].insert(id);
        std::set<std::set<int>> repeats;
        for (const auto& [name, at] : ids)
            if (at.size() > 1) repeats.insert(at);
        // Whole sets are compared, so an unexpected repeat and a lost one both fail, whatever
        // order the names come in.
        EXPECT_EQ(repeats, shared) << static_cast<int>(lang);
    }
}

// Spot checks compared byte for byte. Ids 15, 17, 43, 58 and 129 are the ones that ages rename, so
// their rows fix the default that has to come back in an age without the rename.
TEST(CountryNames, DefaultNamesAsTheRosterGivesThem) {
    struct Case {
        int id;
        Lang lang;
        const char* name;
    };
    const Case cases[] = {
        {0, Lang::EN, "England"},
        {59, Lang::EN, "Eastern Roman Empire"},
        {157, Lang::EN, "German Reich"},
        {169, Lang::EN, "Crimeam Khanate"},
        {260, Lang::EN, "Bityhnia"},
        {268, Lang::EN, "Ma In"},
        {277, Lang::EN, "Libue"},
        {41, Lang::RU, "Армения"},
        {108, Lang::RU, "Армения"},
        {15, Lang::RU, "Чехия"},
        {17, Lang::RU, "Турция"},
        {43, Lang::RU, "Иран"},
        {58, Lang::RU, "Рим"},
        {129, Lang::RU, "Карачаево-Черкессия"},
        {15, Lang::ES, "Republica checa"},
        {17, Lang::ES, "Turquía"},
        {43, Lang::ES, "Irán"},
        {58, Lang::ES, "Roma"},
        {129, Lang::ES, "Karacháy-Cherkesia"},
    };
    for (const Case& c : cases) EXPECT_STREQ(country_name(c.id, c.lang), c.name) << c.id;
}

// Rows go through names_in_age, so they test the finished list and not just the rename entry. Id
// 256 is "Persia" by default, so in age 400 both 43 and 256 carry that name; the test of shared
// names looks at defaults only and is not affected.
TEST(CountryNames, RenamesByAgeAndLanguage) {
    struct Case {
        const char* age;
        int id;
        const char* en;
        const char* ru;
        const char* es;
    };
    const Case cases[] = {
        // Every rename of every age.
        {"1945", 15, "Czechoslovakia", "Чехословакия", "Checoslovaquia"},
        {"1945", 129, "Circassia", "Черкессия", "Circasia"},
        {"1914", 17, "Ottoman Empire", "Османская Империя", "Imperio Otomano"},
        {"1914", 43, "Persia", "Персия", "Persia"},
        {"1914", 129, "Circassia", "Черкессия", "Circasia"},
        {"1800", 17, "Ottoman Empire", "Османская Империя", "Imperio Otomano"},
        {"1800", 43, "Persia", "Персия", "Persia"},
        {"1800", 129, "Circassia", "Черкессия", "Circasia"},
        {"1700", 17, "Ottoman Empire", "Османская Империя", "Imperio Otomano"},
        {"1700", 43, "Persia", "Персия", "Persia"},
        {"1700", 129, "Circassia", "Черкессия", "Circasia"},
        {"400", 17, "Ottoman Empire", "Османская Империя", "Imperio Otomano"},
        {"400", 43, "Persia", "Персия", "Persia"},
        {"400", 58, "Western Roman Empire", "Западная Римская Империя", "Imperio Romano de Occidente"},
        {"400", 129, "Circassia", "Черкессия", "Circasia"},
        // The ages that do not rename an id keep its default name.
        {"2021", 15, "Czech Republic", "Чехия", "Republica checa"},
        {"1914", 15, "Czech Republic", "Чехия", "Republica checa"},
        {"1945", 17, "Turkey", "Турция", "Turquía"},
        {"-200", 17, "Turkey", "Турция", "Turquía"},
        {"1945", 43, "Iran", "Иран", "Irán"},
        {"2021", 43, "Iran", "Иран", "Irán"},
        {"1914", 58, "Rome", "Рим", "Roma"},
        {"-200", 58, "Rome", "Рим", "Roma"},
        {"2021", 129, "Karachay-Cherkessia", "Карачаево-Черкессия", "Karacháy-Cherkesia"},
        {"-200", 129, "Karachay-Cherkessia", "Карачаево-Черкессия", "Karacháy-Cherkesia"},
        // Neighbours of the renamed ids stay as they are.
        {"400", 59, "Eastern Roman Empire", "Восточная Римская Империя", "Imperio Romano de Oriente"},
        {"400", 256, "Persia", "Персия", "Persia"},
        {"2021", 256, "Persia", "Персия", "Persia"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(names_in_age(c.age, Lang::EN)[static_cast<std::size_t>(c.id)], c.en)
            << c.age << " " << c.id;
        EXPECT_EQ(names_in_age(c.age, Lang::RU)[static_cast<std::size_t>(c.id)], c.ru)
            << c.age << " " << c.id;
        EXPECT_EQ(names_in_age(c.age, Lang::ES)[static_cast<std::size_t>(c.id)], c.es)
            << c.age << " " << c.id;
    }
}

// Compares the full set of renamed ids, so an extra rename fails here even if no row above looks
// at that id. An unknown age such as "1946", the text "Null" and the empty string give an empty
// list, not an error.
TEST(CountryNames, EachAgeRenamesExactlyItsIds) {
    const std::map<std::string, std::set<int>> renamed{
        {"2021", {}},
        {"1945", {15, 129}},
        {"1914", {17, 43, 129}},
        {"1800", {17, 43, 129}},
        {"1700", {17, 43, 129}},
        {"400", {17, 43, 58, 129}},
        {"-200", {}},
        {"Null", {}},
        {"", {}},
        {"1946", {}},
    };
    for (const auto& [age, ids] : renamed) {
        for (Lang lang : kLangs) {
            std::set<int> got;
            for (const CountryRename& r : country_renames(age, lang)) got.insert(r.id);
            EXPECT_EQ(got, ids) << '"' << age << '"';
        }
    }
}

// The gameplay fill writes the default names and the renames of the game's age, and a later age
// brings the default names back.
TEST(CountryNames, GameplayFillAppliesTheAgeAfterTheDefaultNames) {
    FullScene scene;
    // A reference and not a copy, so the checks after the second fill see the rewritten entries.
    const std::vector<tabula::Str>& names = scene.hub.Ctrs_Names;
    scene.fill("RU", "400");
    EXPECT_EQ(names[58], "Западная Римская Империя");
    EXPECT_EQ(names[59], "Восточная Римская Империя");
    EXPECT_EQ(names[17], "Османская Империя");
    EXPECT_EQ(names[0], "Англия");

    // The same scene is filled again with another language and age. Ids 58, 17 and 129 were
    // renamed by the first fill, so their Spanish defaults show that a fill writes all the
    // defaults before the renames; writing renames alone would leave the Russian names of age 400
    // standing.
    scene.fill("ES", "2021");
    EXPECT_EQ(names[58], "Roma");
    EXPECT_EQ(names[17], "Turquía");
    EXPECT_EQ(names[129], "Karacháy-Cherkesia");
}

}  // namespace
