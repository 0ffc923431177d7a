#include "ui/diplomacy/diplomacy_screens_build.h"

#include <string>

#include "records/gameplay_scene.h"

void build_diplomacy_list(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.DIL_P_Main = ui_panel(b, "DIL_P_Main");
    h.DIL_P_ListContent_Transform = ui_list_content(b, "List content", h.DIL_P_Main, true);
}

void build_offer_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.DIO_P_Main = ui_panel(b, "DIO_P_Main");
    tabula::Node* bundle = ui_list_content(b, "Bundle", h.DIO_P_Main, false);
    h.DIO_P_ChosenOffers_GOB.clear();
    for (int i = 0; i < b.values.offer_bundle_slots; ++i)
        h.DIO_P_ChosenOffers_GOB.push_back(ui_object(b, "Item " + std::to_string(i + 1), bundle));
    h.DIO_P_ListContent_Transform = ui_list_content(b, "List content", h.DIO_P_Main, true);
    h.DIO_P_ChosenOffers_Result_GOB = ui_box(b, "DIO_P_ChosenOffers_Result_GOB", h.DIO_P_Main, {900, 120}, {0.5f, 0.0f}, {0, 80});
    h.DIO_P_ChosenOffers_Result_GOB->set_active(false);
    h.DIO_P_ChosenOffers_Result_Txt = ui_label(b, "DIO_P_ChosenOffers_Result_Txt", h.DIO_P_ChosenOffers_Result_GOB);
    ui_relation_lists(b, ui_object(b, "Card A", h.DIO_P_Main), h.DIO_P_CA_List_Vassals_Contect,
                      h.DIO_P_CA_List_Allies_Contect, h.DIO_P_CA_List_Trades_Contect, h.DIO_P_CA_List_Wars_Contect);
    ui_relation_lists(b, ui_object(b, "Card P", h.DIO_P_Main), h.DIO_P_CP_List_Vassals_Contect,
                      h.DIO_P_CP_List_Allies_Contect, h.DIO_P_CP_List_Trades_Contect, h.DIO_P_CP_List_Wars_Contect);
}

void build_world_map(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.MAP_P_Main = ui_panel(b, "MAP_P_Main");
    ui_relation_lists(b, ui_object(b, "Card", h.MAP_P_Main), h.MAP_P_CT_List_Vassals_Contect,
                      h.MAP_P_CT_List_Allies_Contect, h.MAP_P_CT_List_Trades_Contect, h.MAP_P_CT_List_Wars_Contect);
}

void build_inbox_dialog(GameplaySceneBuild& b) { b.hub.DVE_P_Main = ui_panel(b, "DVE_P_Main"); }
