// The loading panel's task, one routine for both scenes: the menu loading a gameplay scene and a
// gameplay scene going back to the menu or to another map.
#pragma once

#include <string>

#include "platform/tasks.h"

namespace tabula {
class App;
class Image;
class Text;
}  // namespace tabula

// The text of the loading panel's label for a fraction of the load: the fraction as a whole percent,
// halves rounded away from zero, and "%" ("{0:0}%": 0.5 gives "50%", 0.125 gives "13%").
std::string loading_percent_text(float fraction);

// Loads the scene asynchronously and, each frame until the load is done (the first time at once, in
// the frame of the start), sets both progress images' fill amounts to the load's progress / 0.9 and the
// label to that fraction as loading_percent_text. It does not show the loading panel: its callers show
// it first. Null widgets are skipped; without an app the task ends at once.
tabula::Task loading_panel_task(tabula::App* app, int scene, tabula::Image* slider, tabula::Image* map,
                                tabula::Text* label);
