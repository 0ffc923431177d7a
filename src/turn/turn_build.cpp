#include "turn/turn_build.h"

#include "platform/ui.h"
#include "records/gameplay_scene.h"

using tabula::Node;

void build_your_turn_card(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.YTR_P_Main = ui_panel(b, "YTR_P_Main");
    Node* card = ui_image(b, "Card", h.YTR_P_Main, {760, 560}, h.Col_UI_S_Buton_Main)->node();
    h.YTR_P_Main_Txt = ui_label(b, "YTR_P_Main_Txt", ui_box(b, "Description", card, {700, 100}, {0.5f, 1}, {0, -70}));
    h.YTR_P_Flag_Ico = ui_image(b, "YTR_P_Flag_Ico", card, {180, 120}, tabula::Color::white(), {0.5f, 1}, {0, -210});
    h.YTR_P_Name_Txt = ui_label(b, "YTR_P_Name_Txt", ui_box(b, "Name", card, {700, 60}, {0.5f, 1}, {0, -310}));
    const struct {
        const char* name;
        tabula::Text*& label;
        float x;
    } counts[3] = {{"YTR_P_CurrentingTurn_Txt", h.YTR_P_CurrentingTurn_Txt, -220},
                   {"YTR_P_Regs_Txt", h.YTR_P_Regs_Txt, 0},
                   {"YTR_P_Armies_Txt", h.YTR_P_Armies_Txt, 220}};
    for (const auto& c : counts) c.label = ui_label(b, c.name, ui_box(b, c.name, card, {200, 60}, {0.5f, 0}, {c.x, 170}));
    Node* start = ui_button(b, "Start", card, {300, 90}, {0.5f, 0}, {0, 70}, [&h] { h.YTR_P_TabOn_Start(); });
    b.texts.YTR_P_Play_BT = start->child(0)->get<tabula::Text>();
}

void build_turn_report(GameplaySceneBuild& b) { b.hub.TRN_P_Main = ui_panel(b, "TRN_P_Main"); }
