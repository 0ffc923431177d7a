#include "ui/diplomacy/country_search.h"

#include <algorithm>

#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/utf8.h"

namespace {

// The folded code point: a hyphen reads as a space, and the capitals of the names' alphabets as their
// small letters (Latin A-Z, Cyrillic А-Я and Ё, the accented Á Ó Ú É Í Ñ); any other stays.
char32_t fold(char32_t c) {
    if (c == U'-') return U' ';
    if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
    if (c >= U'\u0410' && c <= U'\u042F') return c + 0x20;  // А..Я -> а..я
    switch (c) {
        case U'\u0401': return U'\u0451';  // Ё -> ё
        case U'\u00C1': return U'\u00E1';  // Á
        case U'\u00D3': return U'\u00F3';  // Ó
        case U'\u00DA': return U'\u00FA';  // Ú
        case U'\u00C9': return U'\u00E9';  // É
        case U'\u00CD': return U'\u00ED';  // Í
        case U'\u00D1': return U'\u00F1';  // Ñ
        default: return c;
    }
}

std::u32string folded(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) out.push_back(fold(tabula::utf8_next(s, i)));
    return out;
}

void show(tabula::Node* o, bool on) {
    if (o != nullptr) o->set_active(on);
}

// Moves `o` to sit directly after `after` among their siblings.
void place_after(tabula::Node& o, const tabula::Node& after) {
    const int a = after.sibling_index();
    const int at = o.sibling_index();
    o.set_sibling_index(at < a ? a : a + 1);
}

}  // namespace

int country_match_grade(std::string_view search, std::string_view name) {
    if (search == name) return kMatchAll;
    const std::u32string t = folded(search);
    const std::u32string m = folded(name);
    if (t.empty() || t.size() > m.size()) return kMatchNo;
    // The text must begin the name whole.
    if (!std::equal(t.begin(), t.end(), m.begin())) return kMatchNo;
    return static_cast<int>(std::min<std::size_t>(t.size(), 6));
}

std::string UI_Do_compareTexts_for_coincidence(std::string_view search, std::string_view name) {
    const int grade = country_match_grade(search, name);
    if (grade == kMatchAll) return "YES_ALL";
    if (grade == kMatchNo) return "NO";
    return "YES_" + std::to_string(grade);
}

void country_rows_in_id_order(const std::vector<tabula::Node*>& rows) {
    int place = 0;
    for (tabula::Node* row : rows) {
        if (row == nullptr) continue;
        row->set_sibling_index(place++);
    }
}

bool country_search_find(const CountrySearchList& list, std::string_view text, const std::vector<tabula::Str>& names,
                         const std::function<bool(std::size_t)>& takes_part) {
    for (tabula::Node* o : {list.results_header, list.nothing_header, list.other_header, list.find_button, list.cancel_button})
        show(o, false);
    // Each country's grade once; the passes then take the grades in their order.
    const std::size_t n = std::min(list.rows.size(), names.size());
    std::vector<int> grades(n, kMatchNo);
    for (std::size_t c = 0; c < n; ++c)
        if (list.rows[c] != nullptr && takes_part(c)) grades[c] = country_match_grade(text, names[c].view());
    const tabula::Node* first_hit = nullptr;
    for (int pass = 1; pass <= kMatchAll; ++pass) {
        for (std::size_t c = 0; c < n; ++c) {
            if (grades[c] != pass) continue;
            list.rows[c]->move_to_first();
            if (first_hit == nullptr) first_hit = list.rows[c];
        }
    }
    if (first_hit != nullptr) {
        show(list.results_header, true);
        if (list.results_header != nullptr) list.results_header->move_to_first();
        show(list.other_header, true);
        // The first hit moved to the top first, so it is the last of the found rows.
        if (list.other_header != nullptr) place_after(*list.other_header, *first_hit);
    } else {
        show(list.nothing_header, true);
        if (list.nothing_header != nullptr) list.nothing_header->move_to_first();
    }
    show(list.cancel_button, true);
    return first_hit != nullptr;
}

void country_search_reset(const CountrySearchList& list, const tabula::Str& placeholder) {
    if (list.field != nullptr) {
        list.field->set_text_quietly("");
        if (list.field->placeholder != nullptr) list.field->placeholder->text = placeholder.str();
    }
    for (tabula::Node* o : {list.results_header, list.nothing_header, list.other_header}) show(o, false);
    show(list.find_button, true);
    show(list.cancel_button, false);
}
