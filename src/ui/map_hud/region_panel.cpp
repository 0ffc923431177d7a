// The region panel: closing it, the region tab, the garrison tab, the tab counters, the owner button
// and the close button.
#include <string>

#include "diplomacy/country_scr.h"
#include "military/troops.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/game_age.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "texts/language_scr.h"
#include "tutorial/tutorial_scr.h"
#include "ui/map_hud/move_mode.h"
#include "ui/map_hud/region_panel_common.h"
#include "ui/map_hud/region_upgrades.h"

using hub_objects::show;
using namespace region_panel;

namespace {

// The vassalise buttons of the region tab: candidates are its native owners that hold no region.
void vassalise_buttons(GamePlayScr& h, const RegScr& r) {
    const DataClass_Ctr* player = hub_objects::country_data(h, current_player(h));
    const DataClass_Ctr* owner = hub_objects::country_data(h, r.MyData->Reg_CurrentOwner);
    // Nothing is hidden on this early return: the function can only switch buttons on, and
    // CH_P_OffAllPanels switches both off. The player must be no one's vassal (-1), and the owner
    // must hold at least two regions. The null tests stand before the reads they protect.
    if (r.Reg_Native_Owners.empty() || !player || player->Ctr_IsVassalOf != -1 || !owner || owner->Ctr_Regions_Amt < 2) return;
    h.CH_P_Region_Vassalise_Single_CountryID = -1;
    int count = 0;
    for (int native : r.Reg_Native_Owners) {
        // -1 marks an entry without a country, so it is turned into null before any lookup.
        const DataClass_Ctr* c = native == -1 ? nullptr : hub_objects::country_data(h, native);
        if (!c || c->Ctr_Regions_Amt >= 1) continue;
        // The post-increment compares the old count, so the ID keeps the first candidate. With
        // natives 5, -1 and 9, where 5 holds two regions and 9 none, count ends at 1 and the ID at
        // 9. A further landless native 12 makes count 2 and leaves the ID at 9.
        if (count++ == 0) h.CH_P_Region_Vassalise_Single_CountryID = native;
    }
    if (count == 1) {
        show(h.CH_P_Region_Vassalise_Single_Butt, true);
        put_flag(h, h.CH_P_Region_Vassalise_Single_Butt_ico, h.CH_P_Region_Vassalise_Single_CountryID);
    } else if (count > 1) {
        show(h.CH_P_Region_Vassalise_Plural_Butt, true);
        set_text(h.CH_P_Region_Vassalise_Plural_Butt_Txt, std::to_string(count));
    }
}

// The region title and the upgrade buttons for an age and a coast, with their rows of places.
void upgrade_buttons(GamePlayScr& h, const DataClass_Reg& reg, bool wall_age, bool coastal) {
    // Age and coast pick one of four titles; its label list and row of places must have as many
    // entries as kinds are shown below: 3 for neither, 4 for a wall or a port, 5 for both.
    tabula::Node* title = nullptr;
    std::vector<tabula::Text*>* labels = nullptr;
    std::vector<tabula::Layout*>* places = nullptr;
    if (!wall_age && !coastal) {
        title = h.CH_P_Reg_3_Slots_Title, labels = &h.CH_P_Reg_3_Slots_Title_Txt, places = &h.CH_P_Upgrades_3_Slots_Positions_Rct;
    } else if (!wall_age) {
        title = h.CH_P_Reg_4_Slots_Title, labels = &h.CH_P_Reg_4_Slots_Title_Txt, places = &h.CH_P_Upgrades_4_Slots_Positions_Rct;
    } else if (!coastal) {
        // A walled inland region shares the four-place row with an unwalled coastal one but has
        // its own title and labels, since its fourth kind is the wall and not the port.
        title = h.CH_P_Reg_4_WithWall_Slots_Title, labels = &h.CH_P_Reg_4_WithWall_Slots_Title_Txt,
        places = &h.CH_P_Upgrades_4_Slots_Positions_Rct;
    } else {
        title = h.CH_P_Reg_5_Slots_Title, labels = &h.CH_P_Reg_5_Slots_Title_Txt, places = &h.CH_P_Upgrades_5_Slots_Positions_Rct;
    }
    show(title, true);
    // The kinds shown, in the order of their places and labels.
    std::vector<Upgrade> shown = {Upgrade::Region, Upgrade::Barrack, Upgrade::Garrison};
    // The order of these two pushes fixes the indices: with both, the wall takes place 3 and the
    // port place 4; without a wall the port moves up to place 3.
    if (wall_age) shown.push_back(Upgrade::Wall);
    if (coastal) shown.push_back(Upgrade::Port);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const RegionUpgrade& u = region_upgrade(shown[k]);
        const int level = reg.*u.level;
        // The level label is written before the button is tested, so a kind without a button still
        // shows its level, and a short label list is skipped instead of overrun.
        if (k < labels->size()) set_text((*labels)[k], std::to_string(level));
        tabula::Node* button = h.*u.button;
        if (!button) continue;
        button->set_active(true);
        // The price is that of the next level: a region at level 1 shows the cost of level 2. A
        // negative price leaves the text empty.
        const int price = upgrade_price(h, u, level + 1);
        set_text(h.*u.price, price < 0 ? std::string() : h.UI_Do_Set_ResourceAmount_With_Spaces_InUI(price));
        tabula::Layout* at = button->get<tabula::Layout>();
        const tabula::Layout* place = k < places->size() ? (*places)[k] : nullptr;
        if (at && place) {
            // Only the placement is copied, not the size, so the buttons and the places must be
            // built equally large and under parents that line up, as the page builder does with
            // kUpgrade.
            at->anchor_min = place->anchor_min;
            at->anchor_max = place->anchor_max;
            at->pivot = place->pivot;
            at->offset = place->offset;
        }
    }
}

}  // namespace

void MapHudHub::CH_P_OffAllPanels() {
    GamePlayScr& h = hub();
    if (h.M_UI_WRM_Text) h.M_UI_WRM_Text->text.clear();
    // The selection colour goes (with a sea selected, the region of the same number keeps its owner's).
    if (const RegScr* r = hub_objects::region(h, WhatWasSelected_ID))
        if (const tabula::WorldSprite* flag = hub_objects::at(h.Ctrs_Flags_and_Colors, r->MyData->Reg_CurrentOwner))
            if (tabula::WorldSprite* area = hub_objects::at(h.Regs_Areas_Colors, WhatWasSelected_ID)) area->color = flag->color;
    // This test has to come before the loop that hides these two panels; afterwards both would
    // read as hidden, and the shadow would stay over the map.
    if (hub_objects::shown(CH_P_HireTroops) || hub_objects::shown(CH_P_BuildBuildings)) {
        show(h.Panels_Shadow_BG, false);
        if (!hub_objects::shown(h.Panel_Main_UI)) show(h.Panel_Main_UI, true);
    }
    for (tabula::Node* o : {CH_P_Main, h.CH_P_Upgrades_SlotsPanel, h.CH_P_Buildings_SlotsPanel, h.CH_P_Troops_SlotsPanel, CH_P_HireTroops,
                            CH_P_BuildBuildings})
        show(o, false);
    // This one is switched on, not off: it is a child of the card, so it stays unseen while
    // CH_P_Main is hidden and is ready when the card opens again.
    show(h.ARC_P_ADDI_CH_P_Title, true);
    for (tabula::Node* o : {h.CH_P_Reg_3_Slots_Title, h.CH_P_Reg_4_Slots_Title, h.CH_P_Reg_4_WithWall_Slots_Title, h.CH_P_Reg_5_Slots_Title,
                            h.CH_P_Buildings_3_Slots_Title, h.CH_P_Troops_3_Slots_Title})
        show(o, false);
    // The cancel-move button hangs on Panel_Main_UI and not on the card, so hiding CH_P_Main does
    // not reach it and it needs its own entry here.
    for (tabula::Image* b : {h.CH_P_Owner_Butt, h.CH_P_Region_Switch_Butt, h.CH_P_Buildings_Switch_Butt, h.CH_P_Garrison_Switch_Butt,
                             h.CH_P_Army_Switch_Butt, h.CH_P_Region_HireArmy_Butt, h.CH_P_Army_Move_Butt, h.CH_P_Army_Disband_Butt,
                             h.CH_P_Ship_Switch_Butt, h.CH_P_Army_CancelMove_Butt})
        round(b, false, h.Col_UI_C_Buton_Circle);
    show(h.CH_P_Region_Vassalise_Single_Butt, false);
    show(h.CH_P_Region_Vassalise_Plural_Butt, false);
    for (const RegionUpgrade& u : kRegionUpgrades) {
        show(h.*u.button, false);
        show(h.*u.marker, false);
    }
    show(h.CH_P_Up_Port_TechBlock, false);
    // The marks depend on ArmyMoving still being set, so the flag is cleared only at the end of
    // this method.
    if (ArmyMoving) move_mode::take_marks_off(h);
    // Both kinds are tested because a tab moves the last kind to the previous one: after a sea
    // selection and then a region tap, the sea is found only in WhatWasSelectedLast_Previous.
    if (kinds::place_of(WhatWasSelectedLast_Previous) == kinds::kSea || kinds::place_of(WhatWasSelectedLast) == kinds::kSea)
        show(h.MAP_Seas, false);
    show(h.MAP_BuildingsTitles, false);
    show(h.MAP_ArmiesTitles, false);
    ArmyMoving = false;
}

void MapHudHub::CH_P_TabOn_Region_Switch() {
    GamePlayScr& h = hub();
    // The kinds shift before the branch, so the move-mode dispatch and the counters below already
    // see a region as the current selection. Running these two lines in the other order would lose
    // the previous kind.
    WhatWasSelectedLast_Previous = WhatWasSelectedLast;
    WhatWasSelectedLast = kinds::kRegion;
    // In move mode the tap is a move target; the tutorial hook runs either way.
    if (ArmyMoving) {
        move_mode::dispatch_region_tap(h);
    } else {
        tab_opened(h);
        open_page(h, h.CH_P_Upgrades_SlotsPanel);

        if (const RegScr* r = hub_objects::region(h, WhatWasSelected_ID)) {
            const DataClass_Reg& reg = *r->MyData;
            // Without game data or with an unknown age this is null, and the region is then laid
            // out without a wall. A coast means at least one sea neighbour.
            const GameAge* age = h.MyData ? game_age(h.MyData->Game_GameAge.view()) : nullptr;
            upgrade_buttons(h, reg, age && !age->modern, !r->Sea_Neighbors_Ints.empty());

            // The port waits for the first technology of region line 4 (whatever the coast).
            const DataClass_Ctr* player = hub_objects::country_data(h, current_player(h));
            // The size test guards the read of element 0. The block is a child of the port button,
            // so on an inland region, where that button is not switched on, it stays unseen even
            // when set active here.
            if (!arcade(h, 2) && reg.Reg_Port_Lvl == 0 && player && player->Ctr_Tech_Region_Line_4.size() > 0 &&
                player->Ctr_Tech_Region_Line_4[0] != tabula::kYES) {
                show(h.CH_P_Up_Port_TechBlock, true);
                if (!h.TCK_P_TButts_Region_4_Line_Txts.empty() && h.TCK_P_TButts_Region_4_Line_Txts[0])
                    set_text(h.CH_P_Up_Port_TechBlock_Teck_Txt, h.TCK_P_TButts_Region_4_Line_Txts[0]->text);
                // The lookup goes by name: the panel builder must call the box "Title" and keep
                // the text as its first child, or the heading is not filled.
                if (tabula::Node* title = h.CH_P_Up_Port_TechBlock ? h.CH_P_Up_Port_TechBlock->find_child("Title") : nullptr)
                    if (h._LanguageScr) set_text(title->child(0)->get<tabula::Text>(), h._LanguageScr->CH_P_TechnologyRequired_S.str());
            }
            // This runs over the whole table, including kinds without a place in this region; a
            // marker is a child of its button and shows only with it. At the highest level it
            // covers the price text written by upgrade_buttons.
            for (const RegionUpgrade& u : kRegionUpgrades) {
                const int level = reg.*u.level;
                show(h.*u.marker, level == u.highest);
                if (level == u.highest) set_text(h.*u.marker_txt, std::to_string(level));
            }

            region_tab_buttons(h, reg.Reg_CurrentOwner, h.CH_P_Region_Switch_Butt, reg.Reg_HasArmy == tabula::kYES);
            // The vassalise buttons are considered only when region_actions returns true.
            if (region_actions(h, reg)) vassalise_buttons(h, *r);
            // The counters are chosen by WhatWasSelectedLast, so this call relies on the kind set
            // at the top of the method.
            h.CH_P_DoRefresh_BelowButts_Txts();
            arcade_extras(h, reg.Reg_CurrentOwner, {6, 7});
        }
    }
    // A region tapped while the tutorial shows a region target is that target's tap.
    if (h.Tutorial_IsOn && h.Tutorial_Scr && h.Tutorial_Scr->Region_Target_Shown()) h.Tutorial_Scr->Tutorial_TabOn_HintButton();
}

void RegionPanelHub::CH_P_TabOn_Garrison_Switch() {
    GamePlayScr& h = hub();
    h.WhatWasSelectedLast_Previous = h.WhatWasSelectedLast;
    // The garrison tab records the region kind, not a garrison kind, so the counters and the owner
    // button treat it exactly like the region tab.
    h.WhatWasSelectedLast = kinds::kRegion;
    open_page(h, h.CH_P_Troops_SlotsPanel);
    show(CH_P_Troops_3_Slots_Title, true);
    const RegScr* r = hub_objects::region(h, h.WhatWasSelected_ID);
    // With no region under the selected number the page stays open with its title, and its slots
    // are not refreshed.
    if (!r) return;
    const DataClass_Reg& reg = *r->MyData;
    // The garrison kind is passed explicitly, since the recorded kind says region and would not
    // tell the garrison's slots from the army's.
    h.TroopSlots_DoCountTroopsAmounts_InRegArmy(kinds::kGarrison, h.WhatWasSelected_ID);
    TroopSlots_DoShowTroops_InUI("ChoicePanel", kinds::kGarrison, "None", h.WhatWasSelected_ID, reg.Reg_CurrentOwner);

    region_tab_buttons(h, reg.Reg_CurrentOwner, CH_P_Garrison_Switch_Butt, reg.Reg_HasArmy == tabula::kYES);
    // The result is not needed here: the vassalise buttons belong to the region tab.
    region_actions(h, reg);
    arcade_extras(h, reg.Reg_CurrentOwner, {8, 9});
}

void RegionPanelHub::CH_P_DoRefresh_BelowButts_Txts() {
    GamePlayScr& h = hub();
    const tabula::Str kind = h.WhatWasSelectedLast;
    const bool on_land = kinds::place_of(kind) == kinds::kRegion;
    const bool at_sea = kinds::place_of(kind) == kinds::kSea;
    // Filled slots among the first `limit` of a list.
    auto filled = [](const tabula::StrArray& slots, std::size_t limit) {
        int n = 0;
        // Empty slots hold kNull and may lie between filled ones, so each is tested: filled,
        // empty, filled gives 2, or 1 with a limit of 2.
        for (std::size_t i = 0; i < limit && i < slots.size(); ++i) n += slots[i] != tabula::kNull ? 1 : 0;
        return n;
    };
    // A region and a sea can have the same number, so the kind decides which list is searched; at
    // most one of r and s is set.
    const RegScr* r = on_land ? hub_objects::region(h, h.WhatWasSelected_ID) : nullptr;
    const SeaScr* s = at_sea ? hub_objects::sea(h, h.WhatWasSelected_ID) : nullptr;
    if (r) {
        const DataClass_Reg& reg = *r->MyData;
        // The limit is the number of slot widgets built, so entries beyond them are not counted.
        // Two buildings in a level 2 region read "2/4", in a level 1 region "2/3".
        std::string buildings = std::to_string(filled(reg.Reg_Buildings, CH_P_BuildingSlots_Butts.size())) + "/";
        if (reg.Reg_Region_Lvl == 2) buildings += "4";
        else if (reg.Reg_Region_Lvl == 1) buildings += "3";
        set_text(CH_P_Buildings_Switch_Txt, buildings);
        set_text(CH_P_Garrison_Switch_Txt, std::to_string(filled(reg.Reg_GarrisonSlots, CH_P_TroopSlots_GOB.size())));
        set_text(CH_P_Army_Switch_Txt, std::to_string(filled(r->Army_Mydata->Army_TroopSlots, CH_P_TroopSlots_GOB.size())));
        set_text(CH_P_Army_Move_Txt, std::to_string(r->Army_Mydata->Army_MovePoints));
    } else if (s) {
        set_text(CH_P_Ship_Switch_Txt, std::to_string(filled(s->Army_Mydata->Army_TroopSlots, CH_P_TroopSlots_GOB.size())));
        // At sea the move points are written only for a selected ship; for another sea kind the
        // text keeps what it had.
        if (kind == kinds::kShip) set_text(CH_P_Army_Move_Txt, std::to_string(s->Army_Mydata->Army_MovePoints));
    }
}

void RegionPanelHub::CH_P_TabOn_Owner_Switch() {
    GamePlayScr& h = hub();
    const tabula::Str kind = h.WhatWasSelectedLast;
    // Finding a region is not enough, because a ship's sea number may also name a region; the kind
    // must agree as well. If no branch fits, SelectedCountry_diplomacy keeps its earlier value,
    // and the choice below uses that.
    if (const RegScr* r = hub_objects::region(h, h.WhatWasSelected_ID); r && kind == kinds::kRegion)
        h.SelectedCountry_diplomacy = r->MyData->Reg_CurrentOwner;
    else if (r && kind == kinds::kArmy)
        h.SelectedCountry_diplomacy = r->Army_Mydata->Army_CurrentOwner;
    else if (const SeaScr* s = hub_objects::sea(h, h.WhatWasSelected_ID); s && kind == kinds::kShip)
        h.SelectedCountry_diplomacy = s->Army_Mydata->Army_CurrentOwner;
    if (h.SelectedCountry_diplomacy == current_player(h))
        h.CRN_Button_Country();
    else
        h.DIL_P_TabOn_Negotiations();
}

// Closing runs the full reset, so it also ends move mode and hides the hire and build panels.
void RegionPanelHub::CH_P_TabOn_Close() { hub().CH_P_OffAllPanels(); }
