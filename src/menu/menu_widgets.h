// Small helpers of the menu's operations over widgets the scene may not have (null is skipped).
#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"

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

}  // namespace menu_widgets
