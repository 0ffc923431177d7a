// Fields and operations of the hub that belong to the map, the HUD and the region panel: the
// selection, and the working state of the HUD, the region panel and the small dialogs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/str.h"
#include "platform/tasks.h"
#include "records/hub_part.h"
#include "ui/map_hud/confirm_actions.h"

namespace tabula {
class Node;
class Image;
class Layout;
class Slider;
class Text;
class TextField;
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

    // --- HUD: the current country's flag, its three stocks with their profits per turn and its five
    // counters (regions, armies, wars, allies, vassals); the title of the events bar (shown while the
    // current country is a player); the warning line and its clearing task, the turn buttons (next
    // turn, or Play in spectator mode), the buttons of the advert bonus panel and of arcade mode (shown
    // by the opening), the map's close-up slider and the news badge of the corner button.
    tabula::Image* M_UI_MainFlag_Ico = nullptr;
    tabula::Text* M_UI_Gold_Txt = nullptr;
    tabula::Text* M_UI_Food_Txt = nullptr;
    tabula::Text* M_UI_Recruits_Txt = nullptr;
    tabula::Text* M_UI_Gold_Profit_Txt = nullptr;
    tabula::Text* M_UI_Food_Profit_Txt = nullptr;
    tabula::Text* M_UI_Recruits_Profit_Txt = nullptr;
    tabula::Text* M_UI_Regions_Txt = nullptr;
    tabula::Text* M_UI_Armies_Txt = nullptr;
    tabula::Text* M_UI_Wars_Txt = nullptr;
    tabula::Text* M_UI_Allies_Txt = nullptr;
    tabula::Text* M_UI_Vassals_Txt = nullptr;
    tabula::Node* EVL_P_MainTitle = nullptr;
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
    tabula::Node* CH_P_HireTroops = nullptr;      // the hire panel
    tabula::Node* CH_P_BuildBuildings = nullptr;  // the build panel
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

    // --- Confirmation dialog: the question key and its integer, the dialog with its title, title
    // circle and flag, main text and nine buttons (the vassalise button with its flag and label), and
    // the confirmation task that carries the action out, with the table of actions it runs (the game's
    // rows, confirm_actions()) and whether the running task has the wait panel up.
    tabula::Str SUR_P_WhatIssue;
    int SUR_P_WhatID = 0;
    tabula::TaskHandle SUR_P_TaskHandle;
    std::vector<ConfirmAction> SUR_P_Actions = confirm_actions();
    bool SUR_P_WaitPanel_IsShown = false;
    tabula::Node* SUR_P_Main = nullptr;
    tabula::Text* SUR_P_Main_Txt = nullptr;
    tabula::Text* SUR_P_Title_Name = nullptr;
    tabula::Image* SUR_P_Title_Circle = nullptr;
    tabula::Image* SUR_P_Title_Flag = nullptr;
    tabula::Node* SUR_P_Butt_Yes = nullptr;
    tabula::Node* SUR_P_Butt_No = nullptr;
    tabula::Node* SUR_P_Butt_Accept = nullptr;
    tabula::Node* SUR_P_Butt_Cancel = nullptr;
    tabula::Node* SUR_P_Butt_AskMoveArmy = nullptr;
    tabula::Node* SUR_P_Butt_AskArmyPass = nullptr;
    tabula::Node* SUR_P_Butt_Negotiations = nullptr;
    tabula::Node* SUR_P_Butt_Vassalise = nullptr;
    tabula::Image* SUR_P_Butt_Vassalise_Flag_Ico = nullptr;
    tabula::Text* SUR_P_Butt_Vassalise_Name_Txt = nullptr;
    tabula::Node* SUR_P_Butt_Vassalise_Cancel = nullptr;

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
    // Each side's country card (relation circle, flag, name, the three troop types' icons and
    // counts; the defender's wall entry with its level) and each slot's troop picture and uniform
    // colour; the chances as three bars by troop type with their icons and the overall bar with its
    // percentage (images filled from the left).
    tabula::Image* ATK_P_AS_Circle = nullptr;
    tabula::Image* ATK_P_AS_Flag = nullptr;
    tabula::Text* ATK_P_AS_Name = nullptr;
    tabula::Image* ATK_P_AS_TroopType_1_Icon = nullptr;
    tabula::Image* ATK_P_AS_TroopType_2_Icon = nullptr;
    tabula::Image* ATK_P_AS_TroopType_3_Icon = nullptr;
    tabula::Text* ATK_P_AS_TroopType_1_Txt = nullptr;
    tabula::Text* ATK_P_AS_TroopType_2_Txt = nullptr;
    tabula::Text* ATK_P_AS_TroopType_3_Txt = nullptr;
    std::vector<tabula::Image*> ATK_P_AS_TroopSlots_Troop_Icons;
    std::vector<tabula::Image*> ATK_P_AS_TroopSlots_Colors;
    tabula::Image* ATK_P_DS_Circle = nullptr;
    tabula::Image* ATK_P_DS_Flag = nullptr;
    tabula::Text* ATK_P_DS_Name = nullptr;
    tabula::Image* ATK_P_DS_TroopType_1_Icon = nullptr;
    tabula::Image* ATK_P_DS_TroopType_2_Icon = nullptr;
    tabula::Image* ATK_P_DS_TroopType_3_Icon = nullptr;
    tabula::Image* ATK_P_DS_TroopType_4_Icon = nullptr;  // the wall
    tabula::Text* ATK_P_DS_TroopType_1_Txt = nullptr;
    tabula::Text* ATK_P_DS_TroopType_2_Txt = nullptr;
    tabula::Text* ATK_P_DS_TroopType_3_Txt = nullptr;
    tabula::Text* ATK_P_DS_TroopType_4_Txt = nullptr;
    std::vector<tabula::Image*> ATK_P_DS_TroopSlots_Troop_Icons;
    std::vector<tabula::Image*> ATK_P_DS_TroopSlots_Colors;
    tabula::Image* ATK_P_SuccesSlider_Main_Slider = nullptr;
    tabula::Text* ATK_P_SuccesSlider_Main_Txt = nullptr;
    tabula::Image* ATK_P_SuccesSlider_1_Slider = nullptr;
    tabula::Image* ATK_P_SuccesSlider_2_Slider = nullptr;
    tabula::Image* ATK_P_SuccesSlider_3_Slider = nullptr;
    tabula::Image* ATK_P_SuccesSlider_1_Ico = nullptr;
    tabula::Image* ATK_P_SuccesSlider_2_Ico = nullptr;
    tabula::Image* ATK_P_SuccesSlider_3_Ico = nullptr;

    // --- Vassal chooser, information dialog, game notes.
    tabula::Node* VSL_P_Main = nullptr;
    tabula::Str VSL_P_WhatPanelWasActiveBefore;
    std::vector<int> VSL_P_Butts_Butts_CountryID;
    // The information dialog: its topic, root, title, text and the scrolling content that holds the
    // text; the region panel's pages, by which its own "i" button picks the topic (null until the
    // region panel builds them).
    tabula::Str INF_P_WhatIssue;
    tabula::Node* INF_P_Main = nullptr;
    tabula::Text* INF_P_Title_Txt = nullptr;
    tabula::Text* INF_P_Main_Txt = nullptr;
    tabula::Layout* INF_P_Content_Tr = nullptr;
    tabula::Node* CH_P_Upgrades_SlotsPanel = nullptr;
    tabula::Node* CH_P_Buildings_SlotsPanel = nullptr;
    tabula::Node* CH_P_Troops_SlotsPanel = nullptr;
    tabula::Str TNT_P_WhatPanelWasOpenBefore;
    tabula::Node* TNT_P_Main = nullptr;
    tabula::Layout* TNT_P_Content_Tr = nullptr;  // the scrolling content of the notes

    // --- Widgets of other panels that the HUD refresh mirrors into and the background tap closes,
    // declared here until their panels' builders make them (null: the HUD skips them). The country
    // and diplomacy corner buttons (their colour tells the open corner tab); the country panel's
    // stocks, upkeep and profits and its five sub-panels; the offer panel's stocks, its two cards, its
    // items and kind buttons, its world map and country list; the advert panel's stocks; the arcade
    // tools' player mark and stock fields; the regions map of the received-offer dialog.
    tabula::Image* CRN_B_Country_Butt = nullptr;
    tabula::Image* CRN_B_Diplomacy_Butt = nullptr;
    tabula::Text* CTR_P_Up_Gold_Txt = nullptr;
    tabula::Text* CTR_P_Up_Food_Txt = nullptr;
    tabula::Text* CTR_P_Up_Recruits_Txt = nullptr;
    tabula::Text* CTR_P_Costs_Recs_Gold_Txt = nullptr;
    tabula::Text* CTR_P_Costs_Recs_Food_Txt = nullptr;
    tabula::Text* CTR_P_Costs_Army_Gold_Txt = nullptr;
    tabula::Text* CTR_P_Costs_Army_Food_Txt = nullptr;
    tabula::Text* CTR_P_Profit_Gold_Txt = nullptr;
    tabula::Text* CTR_P_Profit_Food_Txt = nullptr;
    tabula::Text* CTR_P_Profit_Recruits_Txt = nullptr;
    tabula::Node* CTR_P_Left_MainP = nullptr;
    tabula::Node* CTR_P_Economy_MainP = nullptr;
    tabula::Node* CTR_P_Actions_MainP = nullptr;
    tabula::Node* CTR_P_Funds_1_MainP = nullptr;
    tabula::Node* CTR_P_Funds_2_MainP = nullptr;
    tabula::Text* DIO_P_CA_Gold_Amt = nullptr;
    tabula::Text* DIO_P_CA_Food_Amt = nullptr;
    tabula::Text* DIO_P_CA_Recruits_Amt = nullptr;
    tabula::Node* DIO_P_CA_Main = nullptr;
    tabula::Node* DIO_P_CP_Main = nullptr;
    tabula::Node* DIO_P_Offers_Main = nullptr;
    tabula::Node* DIO_P_OffersButts_Main = nullptr;
    tabula::Node* DIO_P_Map_Main = nullptr;
    tabula::Node* DIO_P_CtrsList_Main = nullptr;
    tabula::Text* ADS_P_Up_Gold_Txt = nullptr;
    tabula::Text* ADS_P_Up_Food_Txt = nullptr;
    tabula::Text* ADS_P_Up_Recruits_Txt = nullptr;
    tabula::Node* ARC_P_ADDI_IsPlayer_Mark = nullptr;
    tabula::TextField* ARC_P_ADDI_IF_Gold = nullptr;
    tabula::TextField* ARC_P_ADDI_IF_Food = nullptr;
    tabula::TextField* ARC_P_ADDI_IF_Recruits = nullptr;
    tabula::Node* DVE_P_MAP_P_Main = nullptr;

    // A resource amount as the HUD and the panels show it: the decimal text, with one space before the
    // last three digits when the amount has four to six digits ("1 234", "-12 345"); shorter and longer
    // amounts are the plain decimal text.
    std::string UI_Do_Set_ResourceAmount_With_Spaces_InUI(int amount) const;

    // The HUD refresh for the current country Game_Player_Currenting, after any change of a country's
    // resources, counters or relations: the warning line emptied; its flag, and the events bar's title
    // while it is a player; its gold, food and recruits kept within 0 to 999,999 in its record and
    // shown; its profits recounted and shown with their sign ("+0", "-1 234") in the plus or minus
    // colour; the same stocks and profits mirrored into the country panel and the offer panel while
    // their corner tab is open, into the advert panel while it is shown and into the arcade tools while
    // arcade switch 0 is on; its five counters; the technology badge. (The region panel's prices and
    // counters come with the region panel.)
    void M_UI_Do_SetPlayerPanel();
    // Colours every region's flag circle by the relation of its owner to _WhoFor, and shows the
    // move-available sign on the armies and ships of Game_Player_Currenting (hidden on all others).
    void Regs_Do_Paint_FlagCircles(int _WhoFor);
    // The flag circles and flags of the map follow the camera's view size: every region's turns to the
    // standard sizes when the view opens beyond 0.2, to the decreased sizes when it closes in to 0.2 or
    // less. Region 0's circle decides, so the sizes are written only when the zoom crosses 0.2.
    void Regs_Do_Check_SizeOfFlagsAndCircles(float _Size);

    // --- The warning line.
    // Appends warning _WarningIndex (LanguageScr.WRM_P_WarminTexts_Ss, each ending with a line feed)
    // to the warning line and restarts its clearing (an index outside the table appends nothing).
    void M_UI_Wrm_Do_Add(int _WarningIndex);
    // Stops the running clearing task and starts it anew: the line empties 5 s after the last warning.
    void M_UI_Wrm_Do_Clean();
    tabula::Task M_UI_Wrm_CleanIE();

    // --- The background tap: bound to a tap on the dimmed background Panels_Shadow_BG. Empties the
    // warning line, then closes the topmost open panel, by a fixed list of the panels in order.
    void UI_TabOn_BGPanel();

    // --- Wait-panel launchers: ignored while the wait panel shows; else the wait panel is shown and the
    // panel built behind it by a timed task (0.001 s, the panel, 0.001 s, the wait panel hidden).
    // The offer panel for SelectedCountry_diplomacy (the task is the diplomacy list's
    // DIL_P_TabOn_Negotiations_ie); the country panel in the corner panel (its running opening task,
    // CTR_P_TaskHandle, is stopped first; the task is the country panel's CRN_Button_Country_ie).
    void DIL_P_TabOn_Negotiations();
    void CRN_Button_Country();
    // The news badge of the corner button: the news items of this turn and the one before whose first
    // country is not the current country; hidden when there are none.
    void UI_Do_Refresh_NWS_CRN_Button();
    // Closes the region panel: the warning line emptied, the selected region's area back in its
    // owner's colour, the panel hidden, move mode off. (The panel's tabs and buttons come with it.)
    void CH_P_OffAllPanels();
    // The region tab on the selected region: the selection kind "Region" (the one before kept as the
    // previous kind), the panel opened afresh with the region's area in the selection colour. (The
    // tab's drawing, and move mode's dispatch, come with the region panel.)
    void CH_P_TabOn_Region_Switch();
    // The ship tab on the ship of the selected sea: the selection kind "Ship", the panel opened afresh,
    // the ship's slots sorted and counted; in move mode the tap is a tap on the sea. (Its drawing comes
    // with the region panel.)
    void CH_P_TabOn_Ship_Switch();
    // A sea tapped: the selection kind "Sea" (the one before kept as the previous kind). Outside move
    // mode nothing more. (Move mode's dispatch comes with it.)
    void CH_P_TabOn_Sea_Switch();
    // The army tab on the army of the selected region: the selection kind "Army" (the one before kept
    // as the previous kind), the panel opened afresh with the region's area in the selection colour,
    // the army's slots sorted and counted. (Its drawing, and move mode, come with the region panel.)
    void CH_P_TabOn_Army_Switch();

    // --- Move mode (move_mode.cpp).
    // The move button of the army and ship tabs: without a move point (unless arcade switch 2) warning
    // 12; else the panel closed, move mode on with its cancel button, and every neighbour of the
    // unit's place marked with what entering it would mean (an army marks seas only from a port, or
    // under arcade switch 2 from a coast; a ship shows the seas layer).
    void CH_P_TabOn_Army_Move();
    // The cancel-move button: the panel closed, which ends move mode and takes the marks off.
    void CH_P_TabOn_Army_CancelMove();

    // --- The attack dialog's opening (attack_dialog_open.cpp): the moving unit (the previous
    // selection) against what the current selection holds (ArmyMoving_WhaTIsAttacked), both sides
    // sorted, counted and drawn, and the attacker's chances from the battle's hundreds.
    void ATK_P_DoOpen();
    // One side of the dialog ("Attacker" or "Defender") at place _ID for country _Owner: every slot,
    // rank and lost marker hidden; the country card (circle by side, flag, name, the age's type
    // icons, the unit's counts; the attacker's also on the bars, the defender's wall entry); the
    // squads. The attacker's unit by the previous selection kind, the defender's by
    // ArmyMoving_WhaTIsAttacked; any other kind draws nothing. (TroopSlots_DoShowTroops_InUI's
    // "AttackPanel".)
    void ATK_P_DoShowSide(tabula::Str _Side, int _ID, int _Owner);

    // --- The move-mode questions' buttons (move_questions.cpp).
    // Ask the blocking army or ship to move aside; its answer shows with Accept.
    void SUR_P_TabOn_AskMoveArmy();
    // Ask the owner of the blocking region for passage with a one-item bundle; the answer shows with
    // Accept.
    void SUR_P_TabOn_AskArmyPass();
    // After an ask: the selection back on the moving unit and move mode entered again.
    void SUR_P_TabOn_Accept();
    // The offer panel for the country asked about, through the negotiations launcher.
    void SUR_P_TabOn_Negotiations();

    // --- Developer aids (developer_aids.cpp), reached only from keys while the environment setting
    // TABULA_DEV_AIDS is set. A move point for the selected unit; arcade switches 0 to 3 flipped; the
    // advert views owned set to 0; the current player's threat, opponent and best ally logged; its
    // neighbours recomputed and logged; every key of the preference store deleted.
    std::vector<std::string> aaa_Console;  // what the aids logged since they last cleared it
    void aaa_AddMovePoint();
    void aaa_Ark_On();
    void aaa_Do_Annul_ads();
    void aaa_Do_ShowPlayerbESTwORSTcOUNTRIES();
    void aaa_Do_ShowPlayerNEIGHBORS();
    void aaa_Do_AnnulKeys();
    // --- The confirmation dialog and its task (confirm_dialog.cpp, confirm_actions.cpp).
    // What every asking panel calls: the key and its integer set, then the dialog opened when the
    // key's confirmation switch is "YES", the action run at once when it is "NO", and nothing for any
    // other value. The form without a switch always opens the dialog.
    void SUR_P_DoAsk(std::string_view _Key, int _ID, const tabula::Str& _ConfirmSwitch);
    void SUR_P_DoAsk(std::string_view _Key, int _ID = 0);
    // Opens the dialog for the key in SUR_P_WhatIssue over the dimmed background, the HUD hidden:
    // the sound when sounds are on, the panel that asked hidden, the title, the key's question with
    // what the key appends (the amount, the count, the arcade note of a load from another map), the
    // key's buttons, and for the vassalise keys the flag and name of country SUR_P_WhatID on the
    // vassalise button; for the move-mode questions the asked country's flag, name and relation
    // circle, and the ask and Negotiations buttons greyed where they cannot be used.
    void SUR_P_DoOpen();
    // Yes (and the vassalise button): the running confirmation task stopped, taking down the wait
    // panel it showed, and the task started anew; its first step runs at once.
    void SUR_P_TabOn_Yes();
    // The confirmation task: its first step closes the dialog (the HUD back, the dimmed background
    // hidden) and carries out the key's row of SUR_P_Actions; the end step dims again over an open
    // hire or build panel.
    tabula::Task SUR_P_TabOn_Yes_ie();
    // The wait panel of a multi-step action, shown or hidden, and remembered as the running task's.
    void SUR_P_WaitPanel(bool _Shown);
    // No (and Vassalise Cancel): the dialog closed, the HUD back; then the panel that asked shown
    // again, by the first five characters of the key.
    void SUR_P_TabOn_No();
    // Opens the vassal chooser for region _WhatRegion over the dimmed background: the panel named by
    // VSL_P_WhatPanelWasActiveBefore ("CH_P" the region panel, "ATK_P" the attack dialog) and the HUD
    // hidden. (Its buttons, one per native owner of the region that holds no region, come with it.)
    void VSL_P_DoOpen(int _WhatRegion);
    // The game notes (game_notes.cpp): opened over the dimmed background with the HUD hidden, the
    // notes laid out one under the other by the length of their texts and shown from the top; closed
    // back to the pause panel when it was opened from there, else to the HUD.
    void TNT_P_DoOpen();
    void TNT_P_TabOn_Accept_Or_Close();
    // --- The information dialog (info_dialog.cpp).
    // Every "i" button, bound with its topic: "Null" ignored; "CH_P", the region panel's own, becomes
    // the topic of the page in view; then the dialog opens for it.
    void INF_P_TabOn_Buttons(tabula::Str _Topic);
    // Opens the dialog for INF_P_WhatIssue over the dimmed background: the panel of the topic hidden,
    // its title and text shown from the top, the content as high as the text's lines.
    void INF_P_DoOpen();

    // --- Closing handlers of the panels the background tap closes, as far as closing goes: each hides
    // its panel and shows what its panel's rules show on closing. (Their panels' issues complete them.)
    // The build and the hire panel: back to the region panel with the HUD.
    void CH_P_TabOn_BuildBuildings_panel_Close();
    void CH_P_TabOn_Army_HirePanel_Close();
    // The vassal chooser: back to the panel that opened it (VSL_P_WhatPanelWasActiveBefore).
    void VSL_P_TabOn_Close();
    // The confirmation dialog's Cancel: the selection back to the one before, the dialog closed.
    void SUR_P_TabOn_Cancel();
    // The information dialog: closed back to the panel of its topic (to the HUD for a topic it does not
    // know).
    void INF_P_TabOn_Accept();
    // The offer panel's world map and country list: back to the offer panel.
    void DIO_P_MAP_P_TabOn_Back();
    void DIO_P_LIST_P_TabOn_Back();
    // The corner panel: closed back to the HUD, its five corner buttons unmarked.
    void CRN_Button_Close();
    // The received-offer dialog with its map, and its map alone.
    void DVE_P_DoClose();
    void DVE_P_MAP_TabOn_DoCloseMap();
    // The save slots and the settings: back to the pause panel; the pause panel: back to the HUD.
    void SAV_P_TabOn_Close();
    void SP_TabOn_Accept();
    void PAU_P_TabOn_Resume();
};
