// Fields and operations of the hub that belong to the region panel at the bottom of the map: the
// pages' titles, upgrade buttons, tab buttons with their counters, action buttons, owner button,
// troop slots and actions cover; the vassal chooser's buttons; the places of the arcade tools that
// the panel's tabs show. The panel root, the hire and build panels and the chooser's root are the map
// part's (MapHudHub), as are the tabs that the map input calls.
//
// Circular buttons are their images (their colour tells the active tab); other widgets are their
// objects. Every list is as long as the builder makes it and every reader walks it by its length.
#pragma once

#include <vector>

#include "platform/str.h"
#include "records/hub_part.h"

namespace tabula {
class Node;
class Image;
class Layout;
class Outline;
class Text;
}  // namespace tabula

struct RegionPanelHub : HubPart<RegionPanelHub> {
    using Images = std::vector<tabula::Image*>;
    using Objects = std::vector<tabula::Node*>;
    using Texts = std::vector<tabula::Text*>;

    // --- The titles of the three pages (the pages are the map part's, CH_P_Upgrades_SlotsPanel and
    // its siblings). A region title shows the levels of the kinds its age and coast have, label k
    // over upgrade button k.
    tabula::Node* CH_P_Reg_3_Slots_Title = nullptr;
    tabula::Node* CH_P_Reg_4_Slots_Title = nullptr;
    tabula::Node* CH_P_Reg_4_WithWall_Slots_Title = nullptr;
    tabula::Node* CH_P_Reg_5_Slots_Title = nullptr;
    Texts CH_P_Reg_3_Slots_Title_Txt;
    Texts CH_P_Reg_4_Slots_Title_Txt;
    Texts CH_P_Reg_4_WithWall_Slots_Title_Txt;
    Texts CH_P_Reg_5_Slots_Title_Txt;
    tabula::Node* CH_P_Buildings_3_Slots_Title = nullptr;
    tabula::Node* CH_P_Troops_3_Slots_Title = nullptr;

    // --- Upgrade buttons with their price labels and max-level markers (each with its level label),
    // the three rows of places they take, and the port's technology block with its label.
    tabula::Node* CH_P_Up_Region_Butt = nullptr;
    tabula::Node* CH_P_Up_Barrack_Butt = nullptr;
    tabula::Node* CH_P_Up_Garrison_Butt = nullptr;
    tabula::Node* CH_P_Up_Wall_Butt = nullptr;
    tabula::Node* CH_P_Up_Port_Butt = nullptr;
    tabula::Text* CH_P_Up_Region_Butt_Price_Txt = nullptr;
    tabula::Text* CH_P_Up_Barrack_Butt_Price_Txt = nullptr;
    tabula::Text* CH_P_Up_Garrison_Butt_Price_Txt = nullptr;
    tabula::Text* CH_P_Up_Wall_Butt_Price_Txt = nullptr;
    tabula::Text* CH_P_Up_Port_Butt_Price_Txt = nullptr;
    tabula::Node* CH_P_Up_Region_MaxLevel = nullptr;
    tabula::Node* CH_P_Up_Barrack_MaxLevel = nullptr;
    tabula::Node* CH_P_Up_Garrison_MaxLevel = nullptr;
    tabula::Node* CH_P_Up_Wall_MaxLevel = nullptr;
    tabula::Node* CH_P_Up_Port_MaxLevel = nullptr;
    tabula::Text* CH_P_Up_Region_MaxLevel_Txt = nullptr;
    tabula::Text* CH_P_Up_Barrack_MaxLevel_Txt = nullptr;
    tabula::Text* CH_P_Up_Garrison_MaxLevel_Txt = nullptr;
    tabula::Text* CH_P_Up_Wall_MaxLevel_Txt = nullptr;
    tabula::Text* CH_P_Up_Port_MaxLevel_Txt = nullptr;
    std::vector<tabula::Layout*> CH_P_Upgrades_3_Slots_Positions_Rct;
    std::vector<tabula::Layout*> CH_P_Upgrades_4_Slots_Positions_Rct;
    std::vector<tabula::Layout*> CH_P_Upgrades_5_Slots_Positions_Rct;
    tabula::Node* CH_P_Up_Port_TechBlock = nullptr;
    tabula::Text* CH_P_Up_Port_TechBlock_Teck_Txt = nullptr;

    // --- Tab buttons with their counters, the owner button with its flag, close and "i".
    tabula::Image* CH_P_Region_Switch_Butt = nullptr;
    tabula::Image* CH_P_Buildings_Switch_Butt = nullptr;
    tabula::Image* CH_P_Garrison_Switch_Butt = nullptr;
    tabula::Image* CH_P_Army_Switch_Butt = nullptr;
    tabula::Image* CH_P_Ship_Switch_Butt = nullptr;
    tabula::Text* CH_P_Buildings_Switch_Txt = nullptr;
    tabula::Text* CH_P_Garrison_Switch_Txt = nullptr;
    tabula::Text* CH_P_Army_Switch_Txt = nullptr;
    tabula::Text* CH_P_Ship_Switch_Txt = nullptr;
    tabula::Image* CH_P_Owner_Butt = nullptr;
    tabula::Image* CH_P_OwnerButt_Flag_Ico = nullptr;
    tabula::Node* CH_P_Close_Butt = nullptr;
    tabula::Node* CH_P_Info_Butt = nullptr;

    // --- Action buttons: hire an army (two prices), move (its move points), disband, cancel the
    // move, vassalise one country (its flag) or several (their count); the cover over the actions of a
    // region that is not the player's.
    tabula::Image* CH_P_Region_HireArmy_Butt = nullptr;
    tabula::Text* CH_P_Region_HireArmy_Butt_Price_Gold_Txt = nullptr;
    tabula::Text* CH_P_Region_HireArmy_Butt_Price_Recruits_Txt = nullptr;
    tabula::Image* CH_P_Army_Move_Butt = nullptr;
    tabula::Text* CH_P_Army_Move_Txt = nullptr;
    tabula::Image* CH_P_Army_Disband_Butt = nullptr;
    tabula::Image* CH_P_Army_CancelMove_Butt = nullptr;
    tabula::Node* CH_P_Region_Vassalise_Single_Butt = nullptr;
    tabula::Image* CH_P_Region_Vassalise_Single_Butt_ico = nullptr;
    tabula::Node* CH_P_Region_Vassalise_Plural_Butt = nullptr;
    tabula::Text* CH_P_Region_Vassalise_Plural_Butt_Txt = nullptr;
    tabula::Node* CH_P_ActionsBlockedPanel = nullptr;

    // --- The building slots (their number bounds the buildings counter) and the ten troop slots:
    // the slot object, its selection outline (off at rest), its hire icon (a child of the slot), the
    // troop icon, its colour overlay and its rank; the counters of the three troop types.
    Objects CH_P_BuildingSlots_Butts;
    Objects CH_P_TroopSlots_GOB;
    std::vector<tabula::Outline*> CH_P_TroopSlots_OutLines;
    Objects CH_P_TroopSlots_Hire_Icons;
    Images CH_P_TroopSlots_Troop_Icons;
    Images CH_P_TroopSlots_Colors;
    Images CH_P_TroopSlots_Rangs;
    Texts CH_P_Troops_3_Slots_Title_Txt;

    // --- The buildings tab: per building slot its tap outline, build sign, building icon and lock
    // (with its description and level labels); the region's three yields (gold, food, recruits).
    std::vector<tabula::Outline*> CH_P_BuildingSlots_Outlines;
    Objects CH_P_BuildingSlots_Buld_Icons;
    Images CH_P_BuildingSlots_Building_Icons;
    Objects CH_P_BuildingSlots_Block_BG;
    Texts CH_P_BuildingSlots_Block_D_Txt;
    Texts CH_P_BuildingSlots_Block_L_Txt;
    Texts CH_P_Buildings_3_Slots_Txt;

    // --- The build panel: the three type buttons, the player's gold, and per option row its outline,
    // name, icon, price, not-enough-gold overlay and single yield (the two further yields stay hidden).
    Images CH_P_BuildBuildings_Switch_Butts_BG;
    tabula::Text* CH_P_BB_Title_Gold_Txt = nullptr;
    Objects CH_P_BB_Slot_GOB;
    std::vector<tabula::Outline*> CH_P_BB_Slot_Outlines;
    Texts CH_P_BB_Slot_Names;
    Images CH_P_BB_Slot_BuildingIcon_Img;
    Texts CH_P_BB_Slot_Price_Txt;
    Objects CH_P_BB_Slot_Block_NoRes;
    Images CH_P_BB_Slot_Single_Profit_Ico;
    Texts CH_P_BB_Slot_Single_Profit_Txt;
    Objects CH_P_BB_Slot_1st_Profit_Ico;
    Objects CH_P_BB_Slot_2nd_Profit_Ico;

    // --- The hire panel: the three type buttons, the player's gold and recruits, and per hire slot
    // (the slot objects are the map part's CH_P_HireTroopsSlots_GOB) its outline, troop icon, colour
    // layer, rank, prices, barrack lock with its level label and not-enough-resources overlay; the
    // cover over the slots where the army's owner may not hire.
    Images CH_P_HireTroops_Switch_Butts_BG;
    tabula::Text* CH_P_HireTroops_Title_Gold_Txt = nullptr;
    tabula::Text* CH_P_HireTroops_Title_Recruits_Txt = nullptr;
    std::vector<tabula::Outline*> CH_P_HireTroopsSlots_OutLines;
    Images CH_P_HireTroopsSlots_Troop_Icons;
    Images CH_P_HireTroopsSlots_Colors;
    Images CH_P_HireTroopsSlots_Rangs;
    Objects CH_P_HireTroopsPricesBG_GOB;
    Texts CH_P_HireTroopsPrices_Gold_Txt;
    Texts CH_P_HireTroopsPrices_Recruits_Txt;
    Objects CH_P_HireTroopsBarracksBlockBG_GOB;
    Texts CH_P_HireTroopsBarracksBlockBG_L_Txt;
    Objects CH_P_HT_Slot_Block_NoRes;
    tabula::Node* CH_P_HireTroops_BlockHiring_GOB = nullptr;

    // --- The arcade tools (entries 4 to 12 are the region panel's; the others are null here), the
    // flag of the country that "Play for" switches to, and the panel's arcade title.
    Objects ARC_P_ADDI_Buttons;
    tabula::Image* ARC_P_ADDI_PlayFor_Flag = nullptr;
    tabula::Node* ARC_P_ADDI_CH_P_Title = nullptr;

    // --- The vassal chooser's buttons, each with the flag and name of the country it stands for.
    Objects VSL_P_Butts_Butts;
    Images VSL_P_Butts_Flags;
    Texts VSL_P_Butts_Txts;

    // --- Operations (region_panel.cpp, region_upgrades.cpp, vassals.cpp, troop_slots.cpp).
    // The garrison tab of the selected region: its squads in the troop slots, its owner's flag, the
    // hire-army button where the player may act, else the actions cover.
    void CH_P_TabOn_Garrison_Switch();
    // The tab counters (buildings "n/3" or "n/4", garrison squads, the unit's squads) and the unit's
    // move points, for the selection kind.
    void CH_P_DoRefresh_BelowButts_Txts();
    // The owner button: the country panel for one's own country, else the negotiations with the owner
    // of the selected region, army or ship.
    void CH_P_TabOn_Owner_Switch();
    // The panel's close button.
    void CH_P_TabOn_Close();
    // Upgrade requests of the selected region: warning 5 (port without its technology), 6 (highest
    // level) or 9 (not enough gold), else the question asked, or carried out at once, by the region
    // upgrade confirmation switch.
    void CH_P_TabOn_Up_Region_Lvl();
    void CH_P_TabOn_Up_Barrack_Lvl();
    void CH_P_TabOn_Up_Garrison_Lvl();
    void CH_P_TabOn_Up_Wall_Lvl();
    void CH_P_TabOn_Up_Port_Lvl();
    // "Single" asks to vassalise the one candidate; "Plural" opens the vassal chooser; else nothing.
    void CH_P_TabOn_Region_Vassalise(tabula::Str _Code);
    // A chooser button: the chooser closed and the vassalise question asked about its country.
    void VSL_P_TabOn_Buttons(int _Index);
    // Draws the ten troop slots of a unit. "ChoicePanel" (the region panel): kind "Army" (the army of
    // region _ID), "Ship" (the fleet of sea _ID) or "Garrison" (the garrison of region _ID), owned by
    // _Owner; _Side is "None". (The attack dialog's sides come with the attack dialog.)
    void TroopSlots_DoShowTroops_InUI(tabula::Str _Panel, tabula::Str _Kind, tabula::Str _Side, int _ID, int _Owner);

    // --- Buildings (buildings_tab.cpp).
    // The buildings tab of the selected region: its slots, yields, tab buttons, hire-army button or
    // the cover, the arcade tools, and the map's building titles of the player's regions.
    void CH_P_TabOn_Buildings_Switch();
    // Puts the region's buildings in their fixed order (yields travelling with them) and, outside the
    // turn report, draws the slots, the locks, the yields and the region's map title.
    void CH_P_DoRefreshBuiltBuildings(int _RegID);
    // The building titles of every region (shown for the country's own) and of one region.
    void CH_P_DoRefresh_BuildingsTitles_All(int _CountryID);
    void CH_P_DoRefresh_BuildingTitle_One(int _CountryID, int _RegID);
    // A building slot tapped (found by its outline): warning 3 on a lock, the build panel toggled on
    // an empty slot, the destroy question on a building.
    void CH_P_TabOn_BuildingsSlot();
    void CH_P_TabOn_BuildBuildings_panel_Open();
    // The type buttons: building types 1, 2, 3 (selected type 0, 1, 2), the panel filled again.
    void CH_P_TabOn_BuildBuildings_BuildingsType_1();
    void CH_P_TabOn_BuildBuildings_BuildingsType_2();
    void CH_P_TabOn_BuildBuildings_BuildingsType_3();
    // Fills the build panel with the options of the selected type for the age.
    void CH_P_TabOn_DoRefresh_BuildBuildings_panel();
    // Builds option _Option of the selected type into the first free unlocked slot of the region.
    void CH_P_TabOn_BuildBuildings_BB_Slot(int _Option);
    // The not-enough-resources overlays of the open hire and build panels.
    void CH_P_Dorefresh_HireBuild_Slots_NoRes_Blocks();

    // --- Armies and ships (army_tab.cpp, hire_panel.cpp).
    // Army titles over the country's armies and fleets: a bar of 0.1 per filled slot.
    void CH_P_DoRefresh_ArmiesTitles_All(int _CountryID);
    void CH_P_DoRefresh_ArmyTitle_One(int _CountryID, tabula::Str _Kind, int _ID);
    // Hire-army request: warning 9 or 11 when the player cannot pay, else asked or done at once.
    void CH_P_TabOn_Army_Hire();
    // Disband request of the selected army or ship, asked or done at once.
    void CH_P_TabOn_Army_Disband();
    // A troop slot tapped (found by its outline): the hire panel toggled on the hire sign, else the
    // disband of the squad, or of the whole unit when it is its only squad.
    void CH_P_TabOn_ArmySlot();
    void CH_P_TabOn_Army_HirePanel_Open();
    void CH_P_TabOn_Army_HirePanel_TroopsType_1();
    void CH_P_TabOn_Army_HirePanel_TroopsType_2();
    void CH_P_TabOn_Army_HirePanel_TroopsType_3();
    void CH_P_DoRefresh_ArmyHirePanel_Slots();
    // Hires tier _Tier of the selected type into the first empty slot of the region's army.
    void CH_P_TabOn_Army_HirePanel_Slot(int _Tier);
};
