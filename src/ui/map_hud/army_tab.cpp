// The army and ship tabs of the region panel: the unit's squads, the move and disband buttons or the
// cover, the map's army titles; the hire-army, disband and squad requests and their actions.
#include <string>

#include "military/troops.h"
#include "platform/audio.h"
#include "platform/ui_build.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/region_panel_common.h"
#include "ui/map_hud/region_upgrades.h"
#include "ui/map_hud/sea_scr.h"

using hub_objects::show;
using namespace region_panel;

namespace {


// The unit of the selection: the army of the selected region or the fleet of the selected sea.
DataClass_Army* selected_unit(GamePlayScr& h) {
    // The stored kind may name the unit (army, ship) as well as the place, so it is first reduced
    // to its place. The pointer returned is borrowed from the region or sea record; it is null for
    // any other selection or when the id finds no record, and callers must test it.
    const tabula::Str place = kinds::place_of(h.WhatWasSelectedLast);
    if (place == kinds::kRegion)
        if (RegScr* r = hub_objects::region(h, h.WhatWasSelected_ID)) return r->Army_Mydata.get();
    if (place == kinds::kSea)
        if (SeaScr* s = hub_objects::sea(h, h.WhatWasSelected_ID)) return s->Army_Mydata.get();
    return nullptr;
}

// Counts the squads among the first `limit` slots. Gaps are skipped rather than ending the count,
// so slots 0 and 2 filled with 1 empty give 2.
int filled(const tabula::StrArray& slots, std::size_t limit) {
    int n = 0;
    for (std::size_t i = 0; i < limit && i < slots.size(); ++i) n += slots[i] != tabula::kNull ? 1 : 0;
    return n;
}

// The troop type (1..3) and tier of a squad key, searched over the tiers the hire panel offers; type 0
// for an empty slot or a key outside them.
struct Tier {
    int type = 0;
    int tier = 0;
};
// Rebuilds each candidate key and compares it whole: "TroopType_2_0" gives type 2, tier 0. The
// hire panel's slot count bounds the tiers, so with no hire slots each key comes back as type 0.
Tier tier_of(const GamePlayScr& h, const tabula::Str& key) {
    for (int t = 0; t < static_cast<int>(h.CH_P_HireTroopsSlots_GOB.size()); ++t)
        for (int type = 1; type <= 3; ++type)
            if (key.view() == "TroopType_" + std::to_string(type) + "_" + std::to_string(t)) return {type, t};
    return {};
}

int recruit_price(const GamePlayScr& h, Tier t) {
    const std::vector<int>* tables[3] = {&h.Price_Troops_1_Types_Recruits, &h.Price_Troops_2_Types_Recruits, &h.Price_Troops_3_Types_Recruits};
    // Type 0 must leave here, since the table index below is the type less one.
    if (t.type < 1) return 0;
    const std::vector<int>& table = *tables[t.type - 1];
    // A tier past the end of its price table costs nothing instead of reading outside it.
    return static_cast<std::size_t>(t.tier) < table.size() ? table[static_cast<std::size_t>(t.tier)] : 0;
}

// Draws the bar of an army title for the country's unit, or hides the title.
void army_title(const GamePlayScr& h, tabula::Node* title, tabula::Node* bar, bool has_army, const DataClass_Army* unit, int country) {
    // The title shows only when the place's army flag is set, a unit record is there and its owner
    // is the given country; a record alone is not enough. The bar grows by a tenth per squad, so
    // three squads scale it to 0.3 and ten to full width.
    if (!title) return;
    const bool own = has_army && unit && unit->Army_CurrentOwner == country;
    title->set_active(own);
    if (own && bar) bar->local_scale = {0.1f * static_cast<float>(filled(unit->Army_TroopSlots, h.CH_P_TroopSlots_GOB.size())), 1, 1};
}

// Sort, count and draw the unit of the selection again.
void redraw_unit(GamePlayScr& h, const tabula::Str& kind, int id, int owner) {
    // Sorting may move squads to other slots, so a slot index taken before this call must not be
    // used after it.
    h.TroopSlots_DoRefreshTroopsOrder_InArmy(id, kind);
    h.TroopSlots_DoCountTroopsAmounts_InRegArmy(kind, id);
    h.TroopSlots_DoShowTroops_InUI("ChoicePanel", kind, "None", id, owner);
}

// The army tab of the selected region's army, or the ship tab of the selected sea's ship: the two
// differ in the area coloured, the tab buttons, the seas layer, arcade tool 4 and the arcade title.
void draw_unit_tab(GamePlayScr& h, bool ship) {
    tab_opened(h);
    open_page(h, h.CH_P_Troops_SlotsPanel, !ship);
    if (ship) show(h.MAP_Seas, true);
    // At most one of the two is set: the region for an army, the sea for a ship. Past the check
    // below, `ship` alone tells which pointer may be followed.
    RegScr* r = ship ? nullptr : hub_objects::region(h, h.WhatWasSelected_ID);
    SeaScr* s = ship ? hub_objects::sea(h, h.WhatWasSelected_ID) : nullptr;
    if (!r && !s) return;
    const int owner = (ship ? s->Army_Mydata : r->Army_Mydata)->Army_CurrentOwner;
    redraw_unit(h, ship ? kinds::kShip : kinds::kArmy, h.WhatWasSelected_ID, owner);
    show(h.CH_P_Troops_3_Slots_Title, true);

    if (ship) {
        round(h.CH_P_Owner_Butt, true, h.Col_UI_C_Buton_Circle);
        put_flag(h, h.CH_P_OwnerButt_Flag_Ico, owner);
        round(h.CH_P_Ship_Switch_Butt, true, h.Col_UI_C_Buton_Selected);
    } else {
        region_tab_buttons(h, owner, h.CH_P_Army_Switch_Butt, true);
    }
    // The unit's owner decides this, not the region's, as the two can differ. The move and disband
    // buttons and the blocking cover are alternatives.
    const bool may = may_act(h, owner);
    if (may) {
        round(h.CH_P_Army_Move_Butt, true, h.Col_UI_C_Buton_Circle);
        round(h.CH_P_Army_Disband_Butt, true, h.Col_UI_C_Buton_Circle);
    }
    show(h.CH_P_ActionsBlockedPanel, !may);
    h.CH_P_DoRefresh_BelowButts_Txts();
    // The region pointer is null on the ship tab, so `!ship` has to be tested first.
    arcade_tools(h, !ship && r->MyData->Reg_CurrentOwner != current_player(h), owner, {11, 12});
    // On the army tab the arcade title stays hidden while the hire panel is open; closing that
    // panel shows it again.
    show(h.ARC_P_ADDI_CH_P_Title, ship || !hub_objects::shown(h.CH_P_HireTroops));
    if (owner == current_player(h)) {
        show(h.MAP_ArmiesTitles, true);
        h.CH_P_DoRefresh_ArmiesTitles_All(current_player(h));
    }
}

}  // namespace

void MapHudHub::CH_P_TabOn_Army_Switch() {
    // The old kind is saved before it is overwritten. Cancelling a request restores it, and the
    // attack dialog reads the attacker's place from it.
    WhatWasSelectedLast_Previous = WhatWasSelectedLast;
    WhatWasSelectedLast = kinds::kArmy;
    // In move mode the tap is a move target, which the region tab dispatches.
    if (ArmyMoving) {
        CH_P_TabOn_Region_Switch();
        return;
    }
    draw_unit_tab(hub(), false);
}

void MapHudHub::CH_P_TabOn_Ship_Switch() {
    WhatWasSelectedLast_Previous = WhatWasSelectedLast;
    WhatWasSelectedLast = kinds::kShip;
    // A move target at sea is handed to the sea tab in the same way as a land target to the region
    // tab.
    if (ArmyMoving) {
        CH_P_TabOn_Sea_Switch();
        return;
    }
    draw_unit_tab(hub(), true);
}

// Visits all regions and seas, with the list position as id. Titles of units that are not the
// given country's are hidden on the way, so one call is enough to switch countries.
void RegionPanelHub::CH_P_DoRefresh_ArmiesTitles_All(int _CountryID) {
    GamePlayScr& h = hub();
    for (std::size_t id = 0; id < h.Regs_Scrs.size(); ++id) CH_P_DoRefresh_ArmyTitle_One(_CountryID, kinds::kRegion, static_cast<int>(id));
    for (std::size_t id = 0; id < h.Seas_Scrs.size(); ++id) CH_P_DoRefresh_ArmyTitle_One(_CountryID, kinds::kSea, static_cast<int>(id));
}

// Takes a place kind only. A unit kind such as army or ship matches neither branch and changes
// nothing, so callers convert it with place_of first.
void RegionPanelHub::CH_P_DoRefresh_ArmyTitle_One(int _CountryID, tabula::Str _Kind, int _ID) {
    GamePlayScr& h = hub();
    if (_Kind == kinds::kRegion) {
        if (RegScr* r = hub_objects::region(h, _ID))
            army_title(h, r->A_Title_GOB, r->A_Title_Stack_Transform, r->MyData->Reg_HasArmy == tabula::kYES, r->Army_Mydata.get(), _CountryID);
    }
    if (_Kind == kinds::kSea) {
        if (SeaScr* s = hub_objects::sea(h, _ID))
            army_title(h, s->A_Title_GOB, s->A_Title_Stack_Transform, s->MyData->Sea_HasArmy == tabula::kYES, s->Army_Mydata.get(), _CountryID);
    }
}

void RegionPanelHub::CH_P_TabOn_Army_Hire() {
    GamePlayScr& h = hub();
    const DataClass_Ctr* player = hub_objects::country_data(h, current_player(h));
    if (!player) return;
    // Arcade tool 1 skips the price check. Gold is tested first: when both gold and recruits fall
    // short, warning 9 is given, and 11 only when recruits alone are lacking. Nothing is paid
    // here.
    if (!arcade(h, 1) && (player->Ctr_Gold < h.Price_Army_Gold || player->Ctr_Recruits < h.Price_Army_Recruits)) {
        h.M_UI_Wrm_Do_Add(player->Ctr_Gold < h.Price_Army_Gold ? 9 : 11);
        return;
    }
    h.SUR_P_DoAsk("CH_P_Army_Hire", 0, h.SP_Confirm_ArmyHire_OnOff);
}

void RegionPanelHub::CH_P_TabOn_Army_Disband() { hub().SUR_P_DoAsk("CH_P_Army_Disband", 0, hub().SP_Confirm_ArmyDisband_OnOff); }

// The tap is read from the slot outlines. On land it may toggle the hire panel, ask to disband one
// squad or ask to disband the whole army; at sea there is no hiring.
void RegionPanelHub::CH_P_TabOn_ArmySlot() {
    GamePlayScr& h = hub();
    const tabula::Str place = kinds::place_of(h.WhatWasSelectedLast);
    auto hire_sign = [&](std::size_t i) { return hub_objects::shown(item(CH_P_TroopSlots_Hire_Icons, i)); };
    // The tapped slot and, for a squad, its recruit price (kept for the squad's refund).
    auto tapped = [&](DataClass_Army* unit) {
        // With no tapped slot found, slot 0 is taken. The price is stored now because
        // disband_troop empties the slot before it pays the refund.
        const int found = tabula::take_tapped_slot(CH_P_TroopSlots_OutLines);
        const std::size_t a = static_cast<std::size_t>(found < 0 ? 0 : found);
        if (unit && a < unit->Army_TroopSlots.size() && unit->Army_TroopSlots[a] != tabula::kNull)
            h.CH_P_TroopSlots_SelectedSlot_Price_Recruits = recruit_price(h, tier_of(h, unit->Army_TroopSlots[a]));
        return a;
    };
    auto disband_squad = [&](std::size_t a) { h.SUR_P_DoAsk("CH_P_Troop_Disband", static_cast<int>(a), h.SP_Confirm_TroopDisband_OnOff); };
    if (place == kinds::kRegion) {
        const std::size_t a = tapped(selected_unit(h));
        if (hub_objects::shown(h.CH_P_HireTroops) && hire_sign(a))
            h.CH_P_TabOn_Army_HirePanel_Close();
        else if (hire_sign(a))
            CH_P_TabOn_Army_HirePanel_Open();
        // The garrison view is recognised only by its switch button's colour, so a change to how
        // that button is coloured also changes what a slot tap does.
        const bool garrison = CH_P_Garrison_Switch_Butt && tabula::same_color(CH_P_Garrison_Switch_Butt->color, h.Col_UI_C_Buton_Selected);
        if (garrison || hire_sign(a) || hire_sign(1)) {
            // With slot 0 shown and slot 1 still offering a hire, a tap on slot 0 asks for the
            // whole army, not the squad.
            if (a != 1 && !garrison && hub_objects::shown(item(CH_P_TroopSlots_GOB, 0)) && hire_sign(1)) CH_P_TabOn_Army_Disband();
        } else {
            disband_squad(a);
        }
    } else if (place == kinds::kSea) {
        const std::size_t a = tapped(selected_unit(h));
        // A shown second slot means a single squad can go; with only the first shown, the request
        // is for the whole ship unit.
        if (hub_objects::shown(item(CH_P_TroopSlots_GOB, 1)))
            disband_squad(a);
        else if (hub_objects::shown(item(CH_P_TroopSlots_GOB, 0)))
            CH_P_TabOn_Army_Disband();
    } else {
        for (tabula::Outline* o : CH_P_TroopSlots_OutLines)
            if (o) o->enabled = false;
    }
    h.M_UI_Do_SetPlayerPanel();
}

void hire_army(GamePlayScr& h) { h.Army_HireArmy(h.WhatWasSelected_ID); }

void disband_army(GamePlayScr& h) {
    DataClass_Army* unit = selected_unit(h);
    if (!unit) return;
    // The refund reads the slots, so it comes before the disbanding. Empty slots and unknown keys
    // add 0; a unit whose owner has no country record is disbanded without a refund.
    if (DataClass_Ctr* owner = hub_objects::country_data(h, unit->Army_CurrentOwner))
        for (std::size_t i = 0; i < h.CH_P_TroopSlots_GOB.size() && i < unit->Army_TroopSlots.size(); ++i)
            owner->Ctr_Recruits += recruit_price(h, tier_of(h, unit->Army_TroopSlots[i]));
    h.Army_DisbandArmy(h.WhatWasSelected_ID);
    h.CH_P_OffAllPanels();
}

void disband_troop(GamePlayScr& h) {
    // Comes before the checks, so the panel returns even when the request is then dropped.
    show(h.CH_P_Main, true);
    const tabula::Str kind = h.WhatWasSelectedLast;
    if (kind != kinds::kArmy && kind != kinds::kShip) return;
    DataClass_Army* unit = selected_unit(h);
    // The slot number is signed; a negative one is turned away before the cast to an unsigned
    // index.
    if (!unit || h.SUR_P_WhatID < 0) return;
    const std::size_t w = static_cast<std::size_t>(h.SUR_P_WhatID);
    if (w >= unit->Army_TroopSlots.size() || unit->Army_TroopSlots[w] == tabula::kNull) return;
    unit->Army_TroopSlots[w] = tabula::kNull;
    // The rank is cleared with its squad, and the rank list may be shorter than the slot list.
    if (w < unit->Army_TroopRangs.size()) unit->Army_TroopRangs[w] = 0;
    const int owner = unit->Army_CurrentOwner;
    redraw_unit(h, kind, h.WhatWasSelected_ID, owner);
    // Uses the price stored at the tap, as the slot no longer holds the key to look it up.
    if (DataClass_Ctr* c = hub_objects::country_data(h, owner)) c->Ctr_Recruits += h.CH_P_TroopSlots_SelectedSlot_Price_Recruits;
    if (owner == current_player(h)) h.M_UI_Do_SetPlayerPanel();
    // Only this unit's title can have changed, so one is redrawn, not all.
    if (hub_objects::shown(h.MAP_ArmiesTitles))
        h.CH_P_DoRefresh_ArmyTitle_One(current_player(h), kinds::place_of(kind), h.WhatWasSelected_ID);
}
