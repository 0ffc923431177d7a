#include <cmath>
#include <string>

#include "menu/main_menu_scr.h"
#include "platform/app.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "platform/ui.h"

void MenuHub::LOA_P_DoStart(int _SceneForLoad) {
    if (tasks != nullptr) {
        tasks->start(LOA_P_DoStart_IE(_SceneForLoad));
    } else if (app != nullptr) {
        // Without a task runner nothing shows the progress; the load itself still goes ahead.
        if (LOA_P_Main != nullptr) LOA_P_Main->set_active(true);
        app->load_scene_async(_SceneForLoad);
    }
}

tabula::Task MenuHub::LOA_P_DoStart_IE(int _SceneForLoad) {
    if (LOA_P_Main != nullptr) LOA_P_Main->set_active(true);
    tabula::AsyncSceneLoad load = app != nullptr ? app->load_scene_async(_SceneForLoad) : tabula::AsyncSceneLoad();
    while (!load.done()) {
        const float fraction = load.progress() / tabula::kSceneLoadedProgress;
        if (LOA_P_Slider_Progress != nullptr) LOA_P_Slider_Progress->set_fill_amount(fraction);
        if (LOA_P_Map_Progress != nullptr) LOA_P_Map_Progress->set_fill_amount(fraction);
        if (LOA_P_Slider_Text != nullptr)
            LOA_P_Slider_Text->text = std::to_string(std::lround(fraction * 100.0f)) + "%";
        co_await tabula::Wait{0};
    }
}
