// The zoom of the game's small maps (the diplomacy mini-map, the inbox regions map, the region-pick
// map, the world map and the menu's regions map): a slider of whole steps 0 to 9 sets the map's scale,
// 1 to 5 in half steps but for step 8, which gives 4.75.
//
//     if (const std::optional<float> s = map_zoom_scale(slider->value())) content->local_scale = {*s, *s, 1};
#pragma once

#include <optional>

// The scale of slider step 0..9 (1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 4.75, 5); none for any other value, which
// leaves the map's scale as it is.
std::optional<float> map_zoom_scale(float step);
