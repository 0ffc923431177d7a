#include "ui/map_hud/map_hud_build.h"

#include <string>

#include "records/gameplay_scene.h"

void build_attack_dialog(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.ATK_P_Main = ui_panel(b, "ATK_P_Main");
    struct Side {
        const char* name;
        std::vector<tabula::GameObject*>& slots;
    } sides[2] = {{"Attacker", h.ATK_P_AS_TroopSlots_GOB}, {"Defender", h.ATK_P_DS_TroopSlots_GOB}};
    for (Side& side : sides) {
        tabula::GameObject* row = ui_list_content(b, side.name, h.ATK_P_Main, false);
        side.slots.clear();
        for (int i = 0; i < b.values.attack_dialog_slots; ++i)
            side.slots.push_back(ui_object(b, "Slot " + std::to_string(i + 1), row));
    }
}
