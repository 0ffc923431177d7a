// The tap on the dimmed background, which closes the topmost open panel, and the closing handlers of
// the panels it closes.
#include "platform/ui.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"

using hub_objects::show;

namespace {

// Open: active in the scene's hierarchy. A tab panel keeps its own flag inside a closed corner panel,
// so the rows test the whole chain.
bool is_open(const tabula::Node* o) { return o && o->active_in_tree(); }

// Shown and enabled: the object is shown, and its button (when it has one) is switched on.
bool usable(const tabula::Node* o) {
    if (!o || !o->active_in_tree()) return false;
    const tabula::Button* b = o->get<tabula::Button>();
    return !b || b->enabled;
}

// One row of the background tap: when `applies` holds, `close` is carried out and no later row is tried.
struct BackgroundRow {
    bool (*applies)(const GamePlayScr&);
    void (*close)(GamePlayScr&);
};

// Topmost first: the panels that open over others come before them.
constexpr BackgroundRow kBackgroundRows[] = {
    {[](const GamePlayScr& h) { return is_open(h.TNT_P_Main); }, [](GamePlayScr& h) { h.TNT_P_TabOn_Accept_Or_Close(); }},
    {[](const GamePlayScr& h) { return is_open(h.CH_P_BuildBuildings); }, [](GamePlayScr& h) { h.CH_P_TabOn_BuildBuildings_panel_Close(); }},
    {[](const GamePlayScr& h) { return is_open(h.CH_P_HireTroops); }, [](GamePlayScr& h) { h.CH_P_TabOn_Army_HirePanel_Close(); }},
    {[](const GamePlayScr& h) { return is_open(h.VSL_P_Main); }, [](GamePlayScr& h) { h.VSL_P_TabOn_Close(); }},
    {[](const GamePlayScr& h) { return is_open(h.CTR_P_Funds_1_MainP); }, [](GamePlayScr& h) { h.CTR_P_TabOn_Buttons("SpendFundsOnClose"); }},
    {[](const GamePlayScr& h) { return is_open(h.DIO_P_Map_Main); }, [](GamePlayScr& h) { h.DIO_P_MAP_P_TabOn_Back(); }},
    {[](const GamePlayScr& h) { return is_open(h.DIO_P_CtrsList_Main); }, [](GamePlayScr& h) { h.DIO_P_LIST_P_TabOn_Back(); }},
    {[](const GamePlayScr& h) { return is_open(h.Panel_Corner); }, [](GamePlayScr& h) { h.CRN_Button_Close(); }},
    {[](const GamePlayScr& h) { return is_open(h.INF_P_Main); }, [](GamePlayScr& h) { h.INF_P_TabOn_Accept(); }},
    {[](const GamePlayScr& h) { return is_open(h.SUR_P_Main) && usable(h.SUR_P_Butt_Cancel); },
     [](GamePlayScr& h) { h.SUR_P_TabOn_Cancel(); }},
    {[](const GamePlayScr& h) { return is_open(h.SUR_P_Main) && (usable(h.SUR_P_Butt_Vassalise_Cancel) || usable(h.SUR_P_Butt_No)); },
     [](GamePlayScr& h) { h.SUR_P_TabOn_No(); }},
    {[](const GamePlayScr& h) { return is_open(h.YTR_P_Main); }, [](GamePlayScr& h) { h.YTR_P_TabOn_Start(); }},
    {[](const GamePlayScr& h) { return is_open(h.ATK_P_Main) && usable(h.ATK_P_Button_Cancel_Butt); },
     [](GamePlayScr& h) { h.ATK_P_TabOn_Cancel(); }},
    {[](const GamePlayScr& h) { return is_open(h.DVE_P_Main); }, [](GamePlayScr& h) { h.DVE_P_DoClose(); }},
    {[](const GamePlayScr& h) { return is_open(h.DVE_P_MAP_P_Main); }, [](GamePlayScr& h) { h.DVE_P_MAP_TabOn_DoCloseMap(); }},
    {[](const GamePlayScr& h) { return is_open(h.SAV_P_Main); }, [](GamePlayScr& h) { h.SAV_P_TabOn_Close(); }},
    {[](const GamePlayScr& h) { return is_open(h.SP_Main); }, [](GamePlayScr& h) { h.SP_TabOn_Accept(); }},
    // An arcade panel opened from anywhere else stays, and so does everything below it.
    {[](const GamePlayScr& h) { return is_open(h.ARC_P_Main); },
     [](GamePlayScr& h) {
         if (h.ARC_P_WhereWasOpenedFrom == "M_UI") h.ARC_P_TabOn_Buttons(-1);
         else if (h.ARC_P_WhereWasOpenedFrom == "PAU_P") h.ARC_P_TabOn_Buttons(-2);
     }},
    {[](const GamePlayScr& h) { return is_open(h.PAU_P_Main); }, [](GamePlayScr& h) { h.PAU_P_TabOn_Resume(); }},
    {[](const GamePlayScr& h) { return is_open(h.ADS_P_Main); }, [](GamePlayScr& h) { h.ADS_P_TabOn_Buttons(-1); }},
};

// Back to the map: the HUD shown, the dimmed background hidden.
void back_to_hud(GamePlayScr& h) {
    show(h.Panel_Main_UI, true);
    show(h.Panels_Shadow_BG, false);
}

}  // namespace

void MapHudHub::UI_TabOn_BGPanel() {
    GamePlayScr& h = hub();
    if (M_UI_WRM_Text) M_UI_WRM_Text->text.clear();
    for (const BackgroundRow& row : kBackgroundRows)
        if (row.applies(h)) {
            row.close(h);
            return;
        }
}

// --- Closing handlers ----------------------------------------------------------------------------------

void MapHudHub::CH_P_TabOn_BuildBuildings_panel_Close() {
    back_to_hud(hub());
    show(CH_P_BuildBuildings, false);
    show(hub().ARC_P_ADDI_CH_P_Title, true);
}

void MapHudHub::CH_P_TabOn_Army_HirePanel_Close() {
    back_to_hud(hub());
    show(CH_P_HireTroops, false);
    show(hub().ARC_P_ADDI_CH_P_Title, true);
}

void MapHudHub::VSL_P_TabOn_Close() {
    GamePlayScr& h = hub();
    show(VSL_P_Main, false);
    if (VSL_P_WhatPanelWasActiveBefore == "CH_P") {
        back_to_hud(h);
        show(CH_P_Main, true);
    } else if (VSL_P_WhatPanelWasActiveBefore == "ATK_P") {
        show(ATK_P_Main, true);
    }
}

void MapHudHub::SUR_P_TabOn_Cancel() {
    GamePlayScr& h = hub();
    WhatWasSelectedLast = WhatWasSelectedLast_Previous;
    WhatWasSelected_ID = WhatWasSelected_ID_Previous;
    back_to_hud(h);
    show(SUR_P_Main, false);
    // Over an open hire or build panel the HUD stays hidden behind the dimmed background.
    if (is_open(CH_P_HireTroops) || is_open(CH_P_BuildBuildings)) {
        show(h.Panel_Main_UI, false);
        show(h.Panels_Shadow_BG, true);
    }
}

void MapHudHub::DIO_P_MAP_P_TabOn_Back() {
    for (tabula::Node* part : {DIO_P_CA_Main, DIO_P_CP_Main, DIO_P_OffersButts_Main}) show(part, true);
    show(DIO_P_Map_Main, false);
}

void MapHudHub::DIO_P_LIST_P_TabOn_Back() {
    for (tabula::Node* part : {DIO_P_CA_Main, DIO_P_CP_Main, DIO_P_Offers_Main, DIO_P_OffersButts_Main}) show(part, true);
    show(DIO_P_CtrsList_Main, false);
}

void MapHudHub::CRN_Button_Close() {
    GamePlayScr& h = hub();
    back_to_hud(h);
    show(h.Panel_Corner, false);
    for (tabula::Image* button : {CRN_B_Country_Butt, h.CRN_B_Newses_Butt, h.CRN_B_Technologies_Butt, CRN_B_Diplomacy_Butt, h.CRN_B_Map_Butt})
        if (button) button->color = h.Col_UI_C_Buton_Circle;
}

void MapHudHub::DVE_P_DoClose() {
    GamePlayScr& h = hub();
    show(h.DVE_P_Main, false);
    show(DVE_P_MAP_P_Main, false);
    back_to_hud(h);
}

void MapHudHub::DVE_P_MAP_TabOn_DoCloseMap() {
    show(DVE_P_MAP_P_Main, false);
    show(hub().DVE_P_Main, true);
}

void MapHudHub::SAV_P_TabOn_Close() {
    GamePlayScr& h = hub();
    show(h.PAU_P_Main, true);
    show(h.SAV_P_Main, false);
}

void MapHudHub::SP_TabOn_Accept() {
    GamePlayScr& h = hub();
    show(h.SP_Main, false);
    show(h.PAU_P_Main, true);
}

void MapHudHub::PAU_P_TabOn_Resume() {
    GamePlayScr& h = hub();
    show(h.PAU_P_Main, false);
    back_to_hud(h);
}
