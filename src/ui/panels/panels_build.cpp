#include "ui/panels/panels_build.h"

#include <string>

#include "platform/ui.h"
#include "records/gameplay_scene.h"

using tabula::GameObject;
using tabula::Image;

void build_country_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.CTR_P_Main = ui_panel(b, "CTR_P_Main");
    ui_relation_lists(b, ui_object(b, "Card", h.CTR_P_Main), h.CTR_P_CT_List_Vassals_Contect,
                      h.CTR_P_CT_List_Allies_Contect, h.CTR_P_CT_List_Trades_Contect, h.CTR_P_CT_List_Wars_Contect);
}

void build_technology_tree(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.TCK_P_Main = ui_panel(b, "TCK_P_Main");
    struct Line {
        const char* name;
        std::vector<Image*>& images;
    } lines[7] = {{"Army line 1", h.TCK_P_TButts_Army_1_Line_Images},     {"Army line 2", h.TCK_P_TButts_Army_2_Line_Images},
                  {"Army line 3", h.TCK_P_TButts_Army_3_Line_Images},     {"Region line 1", h.TCK_P_TButts_Region_1_Line_Images},
                  {"Region line 2", h.TCK_P_TButts_Region_2_Line_Images}, {"Region line 3", h.TCK_P_TButts_Region_3_Line_Images},
                  {"Region line 4", h.TCK_P_TButts_Region_4_Line_Images}};
    for (std::size_t l = 0; l < 7; ++l) {
        GameObject* row = ui_list_content(b, lines[l].name, h.TCK_P_Main, false);
        lines[l].images.clear();
        for (int i = 0; i < b.values.technology_line_buttons[l]; ++i)
            lines[l].images.push_back(ui_object(b, "Button " + std::to_string(i + 1), row)->add<Image>());
    }
}

void build_arcade_mode(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.ARC_P_Main = ui_panel(b, "ARC_P_Main");
    GameObject* marks = ui_list_content(b, "Switches", h.ARC_P_Main, true);
    h.ARC_P_Marks_Icons.clear();
    for (int i = 0; i < b.values.arcade_switches; ++i)
        h.ARC_P_Marks_Icons.push_back(ui_object(b, "Mark " + std::to_string(i), marks)->add<Image>());
}
