// The country-name matcher and the search of a country list, on a small list of hand-made rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/diplomacy/country_search.h"

namespace {

TEST(CountryMatcher, GradesATextAgainstAName) {
    struct Case {
        const char* search;
        const char* name;
        const char* grade;
    };
    const Case cases[] = {
        {"Fra", "France", "YES_3"},
        {"france", "France", "YES_6"},   // six letters: the grade stops at 6
        {"France", "France", "YES_ALL"},
        {"", "France", "NO"},
        {"Frances", "France", "NO"},     // longer than the name
        {"Frb", "France", "NO"},
        {"FRA", "france", "YES_3"},      // both sides fold
        {"Costa-R", "Costa Rica", "YES_6"},  // a hyphen reads as a space
        {"Costa R", "Costa-Rica", "YES_6"},
        {"F", "France", "YES_1"},
        {"ЁЛКА", "Ёлка-Палка", "YES_4"},  // Cyrillic capitals with Ё fold to their small letters
        {"Ел", "Ёлка", "NO"},             // Е is not Ё
        {"коста-р", "Коста-Рика", "YES_6"},
        {"ÁFRICA", "África", "YES_6"},    // equal once folded, but not as they stand
        {"Éire", "éire", "YES_4"},
        {"Ñu", "ñu", "YES_2"},
        {"ü", "Ü", "NO"},                 // a capital outside the table stays
        {"", "", "YES_ALL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UI_Do_compareTexts_for_coincidence(c.search, c.name), c.grade) << c.search << " / " << c.name;
}

// Six countries as rows of one list, with the three headers after them, Find, Cancel and the field.
struct List {
    tabula::Scene scene;
    tabula::Node* content = scene.create("Content");
    std::vector<tabula::Str> names{"Mali", "Malta", "Mal", "Oman", "Malawi", "Mal"};
    CountrySearchList list;

    List() {
        for (std::size_t c = 0; c < names.size(); ++c) list.rows.push_back(scene.create(names[c].str() + std::to_string(c), content));
        list.results_header = scene.create("Results", content);
        list.nothing_header = scene.create("Nothing", content);
        list.other_header = scene.create("Other", content);
        for (tabula::Node* h : {list.results_header, list.nothing_header, list.other_header}) h->set_active(false);
        list.find_button = scene.create("Find");
        list.cancel_button = scene.create("Cancel");
        list.cancel_button->set_active(false);
        tabula::Node* field = scene.create("Field");
        field->add<tabula::Layout>();
        list.field = field->add<tabula::TextField>();
        list.field->placeholder = field->add<tabula::Text>();
    }
    // The children of the list content by name.
    std::vector<std::string> order() const {
        std::vector<std::string> out;
        for (const tabula::Node* o : content->children()) out.push_back(o->name());
        return out;
    }
    bool find(const std::string& text, const std::function<bool(std::size_t)>& takes_part = [](std::size_t) { return true; }) {
        return country_search_find(list, text, names, takes_part);
    }
    static bool shown(const tabula::Node* o) { return o->active(); }
};

using Order = std::vector<std::string>;

TEST(CountrySearch, ExactMatchesStandAbovePrefixesAndTheHigherIdFirst) {
    List l;
    EXPECT_TRUE(l.find("Mal"));
    // The results header; the two equal names, higher id first; the three that begin with "Mal", higher
    // id first; the other-countries header after the last of them; the rest.
    EXPECT_EQ(l.order(), (Order{"Results", "Mal5", "Mal2", "Malawi4", "Malta1", "Mali0", "Other", "Oman3", "Nothing"}));
    EXPECT_TRUE(List::shown(l.list.results_header));
    EXPECT_TRUE(List::shown(l.list.other_header));
    EXPECT_FALSE(List::shown(l.list.nothing_header));
    EXPECT_FALSE(List::shown(l.list.find_button));
    EXPECT_TRUE(List::shown(l.list.cancel_button));
}

TEST(CountrySearch, OnlyCountriesTheListLetsTakePartAreFound) {
    List l;
    EXPECT_TRUE(l.find("mal", [](std::size_t c) { return c != 4 && c != 2; }));
    // "mal" equals no name as it stands: every match is a prefix of three letters.
    EXPECT_EQ(l.order(), (Order{"Results", "Mal5", "Malta1", "Mali0", "Other", "Mal2", "Oman3", "Malawi4", "Nothing"}));
}

TEST(CountrySearch, NothingFoundShowsItsHeaderAndMovesNoRow) {
    for (const char* text : {"", "Z", "Malawis"}) {
        SCOPED_TRACE(text);
        List l;
        EXPECT_FALSE(l.find(text));
        EXPECT_EQ(l.order(), (Order{"Nothing", "Mali0", "Malta1", "Mal2", "Oman3", "Malawi4", "Mal5", "Results", "Other"}));
        EXPECT_TRUE(List::shown(l.list.nothing_header));
        EXPECT_FALSE(List::shown(l.list.results_header) || List::shown(l.list.other_header));
        EXPECT_TRUE(List::shown(l.list.cancel_button));
    }
}

TEST(CountrySearch, AHiddenRowIsFoundAndMovedButStaysHidden) {
    List l;
    l.list.rows[3]->set_active(false);
    EXPECT_TRUE(l.find("Oman"));
    EXPECT_EQ(l.order(), (Order{"Results", "Oman3", "Other", "Mali0", "Malta1", "Mal2", "Malawi4", "Mal5", "Nothing"}));
    EXPECT_FALSE(List::shown(l.list.rows[3]));
    EXPECT_TRUE(List::shown(l.list.results_header));
}

TEST(CountrySearch, CancelEmptiesTheFieldAndTheIdOrderComesBack) {
    List l;
    l.list.field->set_text("Ma");
    l.find(l.list.field->text());
    country_search_reset(l.list, tabula::Str("Find..."));
    country_rows_in_id_order(l.list.rows);
    EXPECT_EQ(l.order(), (Order{"Mali0", "Malta1", "Mal2", "Oman3", "Malawi4", "Mal5", "Results", "Other", "Nothing"}));
    EXPECT_EQ(l.list.field->text(), "");
    EXPECT_EQ(l.list.field->placeholder->text, "Find...");
    for (const tabula::Node* h : {l.list.results_header, l.list.nothing_header, l.list.other_header}) EXPECT_FALSE(List::shown(h));
    EXPECT_TRUE(List::shown(l.list.find_button));
    EXPECT_FALSE(List::shown(l.list.cancel_button));
}

}  // namespace
