// Small helpers of the menu's operations over widgets the scene may not have (null is skipped).
#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene.h"

namespace menu_widgets {

inline void show(tabula::Node* o, bool on) {
    if (o != nullptr) o->set_active(on);
}
inline bool shown(const tabula::Node* o) { return o != nullptr && o->active(); }

// Entry i of a widget list, or null when the list has no such entry.
template <class T>
T* at(const std::vector<T*>& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace menu_widgets
