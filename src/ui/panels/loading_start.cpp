// The gameplay scene's loading of another scene.
#include "records/game_play_scr.h"
#include "ui/panels/loading_task.h"

void PanelsHub::LOA_P_DoStart(int _SceneID) {
    GamePlayScr& h = hub();
    if (!h.tasks) return;
    LOA_P_TaskHandle.stop();
    LOA_P_TaskHandle = h.tasks->start(loading_panel_task(h.app, _SceneID, nullptr, nullptr, nullptr));
}
