#include "tutorial/tutorial_build.h"

#include "platform/ui.h"
#include "records/gameplay_scene.h"

void build_tutorial_layer(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.Tutorial_UI_Panel = ui_panel(b, "Tutorial_UI_Panel");
    h.Tutorial_Content = ui_object(b, "Tutorial_Content", h.Tutorial_UI_Panel);
    h.Tutorial_Content->set_active(false);
    // Over the card's Start button (the card's own layout: centred, the button 70 above its bottom).
    tabula::Node* start = ui_image(b, "_HintButt_YTR_P_Start", nullptr, {320, 110}, tabula::Color{1, 1, 1, 0.35f},
                                         {0.5f, 0.5f}, {0, -280 + 70})->node();
    start->set_active(false);
    if (h.Tutorial_Scr) {
        h.Tutorial_Scr->_HintButt_YTR_P_Start = start;
        h.Tutorial_Scr->Register_Object("_HintButt_YTR_P_Start", start);
    }
}
