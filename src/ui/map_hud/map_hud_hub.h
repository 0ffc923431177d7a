// Fields and operations of the hub that belong to the map, the HUD and the region panel: the
// selection, and the working state of the HUD, the region panel and the small dialogs.
#pragma once

#include <string>
#include <vector>

#include "platform/str.h"
#include "platform/tasks.h"
#include "records/hub_part.h"

namespace tabula {
class GameObject;
class Text;
}  // namespace tabula

struct MapHudHub : HubPart<MapHudHub> {
    // --- Selection: "Region", "Army", "Sea" or "Ship" and the region or sea id; the one before (in
    // move mode, the unit being moved).
    tabula::Str WhatWasSelectedLast;
    int WhatWasSelected_ID = 0;
    tabula::Str WhatWasSelectedLast_Previous;
    int WhatWasSelected_ID_Previous = 0;
    bool ArmyMoving = false;
    tabula::Str ArmyMoving_WhaTIsAttacked;  // "Army", "Garrison" or "Ship"
    int SelectedCountry_diplomacy = 0;
    int SelectedCountry_diplomacy_Previous = 0;

    // --- HUD: the warning line and its clearing task.
    tabula::Text* M_UI_WRM_Text = nullptr;
    tabula::TaskHandle M_UI_Wrm_TaskHandle;

    // --- Region panel.
    int CH_P_TroopSlots_SelectedSlot_Price_Recruits = 0;
    int CH_P_BuildBuildings_BuildingTypes_Selected = 0;
    int CH_P_BuildBuildings_Slot_Selected = 0;
    int CH_P_BuildBuildings_Slot_Selected_Price = 0;
    int CH_P_HireTroops_ToopTypes_Selected = 0;
    int CH_P_HireTroops_Slot_Selected = 0;
    int CH_P_HireTroops_Slot_Selected_Price_Gold = 0;
    int CH_P_HireTroops_Slot_Selected_Price_Recruits = 0;
    int CH_P_Region_Vassalise_Single_CountryID = 0;

    // --- Confirmation dialog.
    tabula::Str SUR_P_WhatIssue;
    int SUR_P_WhatID = 0;
    tabula::TaskHandle SUR_P_TaskHandle;

    // --- Attack dialog: its root and one troop slot object per slot of each side (their numbers size
    // the battle slot arrays).
    int ATK_P_AS_Owner = 0;
    int ATK_P_AttackedRegion = 0;
    int ATK_P_Button_Vassalise_Butt_CountryID = 0;
    tabula::GameObject* ATK_P_Main = nullptr;
    std::vector<tabula::GameObject*> ATK_P_AS_TroopSlots_GOB;
    std::vector<tabula::GameObject*> ATK_P_DS_TroopSlots_GOB;

    // --- Vassal chooser, information dialog, game notes.
    tabula::Str VSL_P_WhatPanelWasActiveBefore;
    std::vector<int> VSL_P_Butts_Butts_CountryID;
    tabula::Str INF_P_WhatIssue;
    tabula::Str TNT_P_WhatPanelWasOpenBefore;

    // A resource amount as the HUD and the panels show it: the decimal text, with one space before the
    // last three digits when the amount has four to six digits ("1 234", "-12 345"); shorter and longer
    // amounts are the plain decimal text.
    std::string UI_Do_Set_ResourceAmount_With_Spaces_InUI(int amount) const;
};
