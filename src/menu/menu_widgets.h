// Small helpers of the menu's operations over widgets the scene may not have (null is skipped).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/diplomacy/country_search.h"

namespace menu_widgets {

// A list row is 32 units high; a list is 32 units per row shown plus 3, and 64 more where it has the
// header rows of a search.
inline constexpr float kListRow = 32;
inline constexpr float kListExtra = 3;
inline constexpr float kListSearchHeaders = 64;

inline void show(tabula::Node* o, bool on) {
    if (o != nullptr) o->set_active(on);
}
inline bool shown(const tabula::Node* o) { return o != nullptr && o->active(); }

inline tabula::Node* node_of(const tabula::Image* image) { return image != nullptr ? image->node() : nullptr; }
inline void set_interactable(tabula::Button* b, bool on) {
    if (b != nullptr) b->interactable = on;
}

// Entry i of a widget list, or null when the list has no such entry.
template <class T>
T* at(const std::vector<T*>& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : nullptr;
}

// The height of a list's content (only the height changes; the width stays).
inline void set_height(tabula::Node* content, float height) {
    if (tabula::Layout* l = content != nullptr ? content->get<tabula::Layout>() : nullptr) l->size.y = height;
}
inline void grow(tabula::Node* content, float by) {
    if (tabula::Layout* l = content != nullptr ? content->get<tabula::Layout>() : nullptr) l->size.y += by;
}

// A team badge copied from one place to another: the circle's colour, the text and its colour.
inline void copy_badge(const tabula::Image* from_circle, const tabula::Text* from_text,
                       tabula::Image* to_circle, tabula::Text* to_text) {
    if (from_circle != nullptr && to_circle != nullptr) to_circle->color = from_circle->color;
    if (from_text != nullptr && to_text != nullptr) {
        to_text->text = from_text->text;
        to_text->color = from_text->color;
    }
}

// A searchable country list of the new-game panel: its rows by country id (row backgrounds), its three
// header rows, Find, Cancel and the field.
inline CountrySearchList search_list(const std::vector<tabula::Image*>& rows, tabula::Node* results,
                                     tabula::Node* nothing, tabula::Node* other, tabula::Node* find,
                                     tabula::Node* cancel, tabula::TextField* field) {
    CountrySearchList list;
    list.rows.reserve(rows.size());
    for (const tabula::Image* row : rows) list.rows.push_back(node_of(row));
    list.results_header = results;
    list.nothing_header = nothing;
    list.other_header = other;
    list.find_button = find;
    list.cancel_button = cancel;
    list.field = field;
    return list;
}

// The text typed into a search's field ("" without a field).
inline std::string typed(const CountrySearchList& list) {
    return list.field != nullptr ? list.field->text() : std::string();
}

}  // namespace menu_widgets
