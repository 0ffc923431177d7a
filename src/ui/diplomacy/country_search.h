// Searching countries by name, for every country list of both scenes (the diplomacy list and the
// join-war list of the gameplay scene, the Regions, Teams and Player lists of the new-game panel).
//
// The matcher grades a typed text against one country name: "YES_ALL" when both are equal as they
// stand; otherwise both are folded (a hyphen reads as a space; Latin, Cyrillic with Ё and the accented
// capitals Á Ó Ú É Í Ñ read as small letters) and a text that begins the name gives "YES_" followed by
// its length in code points, "YES_6" from six on; anything else, the empty text included, is "NO".
//
// A searchable list holds one row prepared per country id under one content object, beside three
// header rows (search results, nothing found, the other countries); rows are ordered only by moving
// them among the content's children. The search moves every matching row that the list lets take part
// to the top, exact matches above the rest and a higher country id above a lower one, and lays the
// headers around them:
//
//     CountrySearchList list{rows, results, nothing, other, find, cancel, field};
//     country_rows_in_id_order(list.rows);                 // the list's own order first
//     country_search_find(list, field->text(), names, [&](std::size_t c) { return regions[c] > 0; });
//     ...
//     country_search_reset(list, placeholder);             // Cancel: the field, the headers, the buttons
//     country_rows_in_id_order(list.rows);                 // and the order back
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/str.h"

namespace tabula {
class Node;
class TextField;
}  // namespace tabula

// Match grades as numbers: 0 "NO", 1 to 6 "YES_1" to "YES_6", 7 "YES_ALL".
inline constexpr int kMatchNo = 0;
inline constexpr int kMatchAll = 7;
int country_match_grade(std::string_view search, std::string_view name);
// The same grade as its text ("NO", "YES_1" .. "YES_6", "YES_ALL").
std::string UI_Do_compareTexts_for_coincidence(std::string_view search, std::string_view name);

// The parts of a searchable country list (null parts are skipped).
struct CountrySearchList {
    std::vector<tabula::Node*> rows;  // per country id, all children of one content object
    tabula::Node* results_header = nullptr;
    tabula::Node* nothing_header = nullptr;
    tabula::Node* other_header = nullptr;
    tabula::Node* find_button = nullptr;
    tabula::Node* cancel_button = nullptr;
    tabula::TextField* field = nullptr;
};

// Row i to sibling position i, for every country id in order: the rows in country-id order ahead of the
// content's other children.
void country_rows_in_id_order(const std::vector<tabula::Node*>& rows);

// The search of `text` over the names (per country id): the headers and both buttons are hidden; every
// row whose country takes part and whose name matches moves to the first place, pass by pass from
// "YES_1" to "YES_ALL" and by ascending id within a pass; then the results header goes first and the
// other-countries header right after the last found row, or the nothing-found header first; Cancel is
// shown. A row keeps its own shown or hidden state. True when something was found.
bool country_search_find(const CountrySearchList& list, std::string_view text, const std::vector<tabula::Str>& names,
                         const std::function<bool(std::size_t)>& takes_part);

// The end of a search: the field emptied (without its listeners) with the placeholder shown, the three
// headers hidden, Find shown and Cancel hidden. The caller puts the rows back in its list's order.
void country_search_reset(const CountrySearchList& list, const tabula::Str& placeholder);
