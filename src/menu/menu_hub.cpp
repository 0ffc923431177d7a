// The menu's loading panel: the scene load with its progress.
#include "menu/main_menu_scr.h"
#include "platform/app.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "ui/panels/loading_task.h"

void MenuHub::LOA_P_DoStart(int _SceneForLoad) {
    if (tasks != nullptr) {
        tasks->start(LOA_P_DoStart_IE(_SceneForLoad));
    } else if (app != nullptr) {
        // Without a task runner nothing shows the progress; the load itself still goes ahead.
        app->load_scene_async(_SceneForLoad);
    }
}

tabula::Task MenuHub::LOA_P_DoStart_IE(int _SceneForLoad) {
    return loading_panel_task(app, _SceneForLoad, LOA_P_Slider_Progress, LOA_P_Map_Progress, LOA_P_Slider_Text);
}
