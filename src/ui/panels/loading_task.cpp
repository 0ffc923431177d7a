/*
 * Turns the progress of a scene load into a fill amount and a percentage, and writes them to the
 * loading widgets once a frame until the load reports that it is done.
 */
#include "ui/panels/loading_task.h"

#include <cmath>

#include "platform/app.h"
#include "platform/scene_loader.h"
#include "platform/ui.h"

std::string loading_percent_text(float fraction) {
    return std::to_string(std::lround(static_cast<double>(fraction) * 100.0)) + "%";
}

tabula::Task loading_panel_task(tabula::App* app, int scene, tabula::Image* slider, tabula::Image* map,
                                tabula::Text* label) {
    if (app == nullptr) co_return;
    const tabula::AsyncSceneLoad load = app->load_scene_async(scene);
    while (!load.done()) {
        // Progress is rescaled so that the loaded mark counts as full: 0.45 of 0.9 gives 0.5,
        // shown as "50%".
        const float fraction = load.progress() / tabula::kSceneLoadedProgress;
        if (slider != nullptr) slider->set_fill_amount(fraction);
        if (map != nullptr) map->set_fill_amount(fraction);
        if (label != nullptr) label->text = loading_percent_text(fraction);
        co_await tabula::Wait{0};
    }
}
