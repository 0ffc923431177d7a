// The zoom slider of the game's small maps as a builder makes it: a vertical track of whole steps 0 to
// 9 with a round handle, starting at 0, calling on_change with each new value.
#pragma once

#include <functional>

#include "platform/ui.h"

struct GameplaySceneBuild;

tabula::Slider* build_map_zoom_slider(GameplaySceneBuild& b, tabula::Node* parent, tabula::Vec2 size, tabula::Vec2 anchor, tabula::Vec2 pos,
                                      std::function<void(float)> on_change);
