// Fields and operations of the hub that belong to the map, the HUD and the region panel: the
// selection, and the working state of the HUD, the region panel and the small dialogs.
#pragma once

#include <string>
#include <vector>

#include "platform/str.h"
#include "platform/tasks.h"
#include "records/hub_part.h"

namespace tabula {
class Node;
class Image;
class Slider;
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

    // --- HUD: the warning line and its clearing task, the turn buttons (next turn, or Play in
    // spectator mode), the buttons of the advert bonus panel and of arcade mode (shown by the opening),
    // the map's close-up slider and the news badge of the corner button.
    tabula::Text* M_UI_WRM_Text = nullptr;
    tabula::TaskHandle M_UI_Wrm_TaskHandle;
    tabula::Node* M_UI_Button_NextTurn = nullptr;
    tabula::Node* M_UI_Button_Play = nullptr;
    tabula::Node* M_UI_Button_ADS_P = nullptr;
    tabula::Node* M_UI_Button_ARC_P = nullptr;
    tabula::Slider* M_UI_MapCloseUpSlider = nullptr;
    tabula::Node* M_UI_NewsAmt_BG = nullptr;
    tabula::Text* M_UI_NewsAmt_Txt = nullptr;

    // --- Region panel: the troop-type titles of the troop view and the icons of the hire panel's
    // three troop-type switches (element t-1 for type t), and one hire button per troop tier.
    tabula::Node* CH_P_Main = nullptr;
    std::vector<tabula::Image*> CH_P_Troops_3_Slots_Title_Img;
    std::vector<tabula::Image*> CH_P_HireTroops_Switch_Butts_Icons;
    std::vector<tabula::Node*> CH_P_HireTroopsSlots_GOB;
    int CH_P_TroopSlots_SelectedSlot_Price_Recruits = 0;
    int CH_P_BuildBuildings_BuildingTypes_Selected = 0;
    int CH_P_BuildBuildings_Slot_Selected = 0;
    int CH_P_BuildBuildings_Slot_Selected_Price = 0;
    int CH_P_HireTroops_ToopTypes_Selected = 0;
    int CH_P_HireTroops_Slot_Selected = 0;
    int CH_P_HireTroops_Slot_Selected_Price_Gold = 0;
    int CH_P_HireTroops_Slot_Selected_Price_Recruits = 0;
    int CH_P_Region_Vassalise_Single_CountryID = 0;

    // --- Confirmation dialog: the question key and its integer, the dialog with its title, main text
    // and buttons, and the confirmation task that carries the action out.
    tabula::Str SUR_P_WhatIssue;
    int SUR_P_WhatID = 0;
    tabula::TaskHandle SUR_P_TaskHandle;
    tabula::Node* SUR_P_Main = nullptr;
    tabula::Text* SUR_P_Main_Txt = nullptr;
    tabula::Text* SUR_P_Title_Name = nullptr;
    tabula::Node* SUR_P_Butt_Yes = nullptr;
    tabula::Node* SUR_P_Butt_No = nullptr;

    // --- Attack dialog: the attacking country, the defender index of the last battle (the vassal
    // chooser opens for it) and the first vassal candidate after a conquest (-1 when the search found
    // none); its root, the pair of country cards, the victory and defeat titles, the five buttons, the
    // vassalise button's flag circle and flag (one candidate), generic icon (several) and label; per
    // troop slot of each side (AS the attacker, DS the defender) the slot object (their numbers size the
    // battle slot arrays), its rank icon and its lost marker. The battle fills only what exists.
    int ATK_P_AS_Owner = 0;
    int ATK_P_AttackedRegion = 0;
    int ATK_P_Button_Vassalise_Butt_CountryID = 0;
    tabula::Node* ATK_P_Main = nullptr;
    tabula::Node* ATK_P_Countries = nullptr;
    tabula::Node* ATK_P_Victory = nullptr;
    tabula::Node* ATK_P_Defeat = nullptr;
    tabula::Node* ATK_P_Button_Attack_Butt = nullptr;
    tabula::Node* ATK_P_Button_Cancel_Butt = nullptr;
    tabula::Node* ATK_P_Button_Accept_Butt = nullptr;
    tabula::Node* ATK_P_Button_Conquer_Butt = nullptr;
    tabula::Node* ATK_P_Button_Vassalise_Butt = nullptr;
    tabula::Image* ATK_P_Button_Vassalise_Butt_Flag_circle = nullptr;
    tabula::Image* ATK_P_Button_Vassalise_Butt_Flag_ico = nullptr;
    tabula::Image* ATK_P_Button_Vassalise_Butt_vassalize_BG_ico = nullptr;
    tabula::Text* ATK_P_Button_Vassalise_Butt_Name_txt = nullptr;
    std::vector<tabula::Node*> ATK_P_AS_TroopSlots_GOB;
    std::vector<tabula::Image*> ATK_P_AS_TroopSlots_Rangs;
    std::vector<tabula::Node*> ATK_P_AS_TroopSlots_Lost;
    std::vector<tabula::Node*> ATK_P_DS_TroopSlots_GOB;
    std::vector<tabula::Image*> ATK_P_DS_TroopSlots_Rangs;
    std::vector<tabula::Node*> ATK_P_DS_TroopSlots_Lost;

    // --- Vassal chooser, information dialog, game notes.
    tabula::Node* VSL_P_Main = nullptr;
    tabula::Str VSL_P_WhatPanelWasActiveBefore;
    std::vector<int> VSL_P_Butts_Butts_CountryID;
    tabula::Str INF_P_WhatIssue;
    tabula::Str TNT_P_WhatPanelWasOpenBefore;
    tabula::Node* TNT_P_Main = nullptr;

    // A resource amount as the HUD and the panels show it: the decimal text, with one space before the
    // last three digits when the amount has four to six digits ("1 234", "-12 345"); shorter and longer
    // amounts are the plain decimal text.
    std::string UI_Do_Set_ResourceAmount_With_Spaces_InUI(int amount) const;

    // The HUD refresh for the current country Game_Player_Currenting: empties the warning line, keeps
    // the country's gold, food and recruits within 0 to 999,999 and recounts its profits. (The HUD's
    // stock, profit and upkeep labels come with the HUD.)
    void M_UI_Do_SetPlayerPanel();
    // Colours every region's flag circle by the relation of its owner to _WhoFor, and shows the
    // move-available sign on the armies and ships of Game_Player_Currenting (hidden on all others).
    void Regs_Do_Paint_FlagCircles(int _WhoFor);
    // The news badge of the corner button: the news items of this turn and the one before whose first
    // country is not the current country; hidden when there are none.
    void UI_Do_Refresh_NWS_CRN_Button();
    // Closes the region panel: the warning line emptied, the selected region's area back in its
    // owner's colour, the panel hidden, move mode off. (The panel's tabs and buttons come with it.)
    void CH_P_OffAllPanels();
    // The army tab on the army of the selected region: the selection kind "Army" (the one before kept
    // as the previous kind), the panel opened afresh with the region's area in the selection colour,
    // the army's slots sorted and counted. (Its drawing, and move mode, come with the region panel.)
    void CH_P_TabOn_Army_Switch();
    // Opens the confirmation dialog for the key in SUR_P_WhatIssue over the dimmed background, the HUD
    // hidden: the sound of the dialog when sounds are on, the title, the key's question as its main
    // text, and Yes and No ("CompleteTurn" closes the region panels first). (The other buttons, and
    // what each key appends and hides, come with the dialog.)
    void SUR_P_DoOpen();
    // Yes: the confirmation task, stopped if it runs and started anew; its first step runs at once.
    void SUR_P_TabOn_Yes();
    // The confirmation task: its first step closes the dialog (the HUD back, the dimmed background
    // hidden) and carries out the action of the key. "CompleteTurn": the region panels closed, every
    // message of the current country's inbox dropped, and the turn pass opened. (The other keys'
    // actions come with their panels.)
    tabula::Task SUR_P_TabOn_Yes_ie();
    // No: the dialog closed, the HUD back. (The panel that asked is shown again by the key's prefix
    // when those panels come.)
    void SUR_P_TabOn_No();
    // Opens the vassal chooser for region _WhatRegion over the dimmed background: the panel named by
    // VSL_P_WhatPanelWasActiveBefore ("CH_P" the region panel, "ATK_P" the attack dialog) and the HUD
    // hidden. (Its buttons, one per native owner of the region that holds no region, come with it.)
    void VSL_P_DoOpen(int _WhatRegion);
    // The game notes: opened over the dimmed background with the HUD hidden; closed back to the pause
    // panel when it was opened from there, else to the HUD.
    void TNT_P_DoOpen();
    void TNT_P_TabOn_Accept_Or_Close();
};
