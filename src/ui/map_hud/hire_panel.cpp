// The squad hire panel of the army tab: the squads of one troop type for the age, their prices, the
// barrack locks and the hiring cover; hiring a squad into the selected region's army.
#include <algorithm>
#include <array>
#include <string>

#include "military/troops.h"
#include "platform/ui_build.h"
#include "records/game_age.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/region_panel_common.h"

using hub_objects::show;
using namespace region_panel;

namespace {

using Sprites = std::vector<tabula::Sprite>;

// Reading past the end of a table gives 0 instead of failing, so a tier that has no entry in a
// price table is displayed, and charged, as 0.
int value(const std::vector<int>& table, std::size_t i) { return i < table.size() ? table[i] : 0; }

// The icon and colour sets of troop type 1..3 in the game's age; null outside the seven ages.
std::array<const Sprites*, 2> hire_pictures(const GamePlayScr& h, int type) {
    // Without game data, or with an age that game_age does not know, both pointers come back null;
    // the refresh tests the icon pointer before it fills a slot.
    const GameAge* age = h.MyData ? game_age(h.MyData->Game_GameAge.view()) : nullptr;
    if (!age) return {};
    // Clamping comes before the subtraction, so the index stays within 0..2 whatever type is
    // passed.
    const std::size_t t = static_cast<std::size_t>(std::clamp(type, 1, 3) - 1);
    using Set = std::array<std::array<const Sprites*, 2>, 3>;
    // Only the pair of pointers is copied out; the sprite lists stay in the hub, which must
    // outlive the result.
    auto pick = [t](const Set& s) { return s[t]; };
    switch (age->family) {
        case AgeFamily::Y2021:
            return pick({{{&h.G_2021_Infantry_All_icos, &h.G_2021_Infantry_All_colors}, {&h.G_2021_Artillery_All_icos, &h.G_2021_Artillery_All_colors},
                          {&h.G_2021_Tank_All_icos, &h.G_2021_Tank_All_colors}}});
        case AgeFamily::Y1945:
            return pick({{{&h.G_1945_Infantry_All_icos, &h.G_1945_Infantry_All_colors}, {&h.G_1945_Artillery_All_icos, &h.G_1945_Artillery_All_colors},
                          {&h.G_1945_Tank_All_icos, &h.G_1945_Tank_All_colors}}});
        case AgeFamily::Y1914:
            return pick({{{&h.G_1914_Infantry_All_icos, &h.G_1914_Infantry_All_colors}, {&h.G_1914_Artillery_All_icos, &h.G_1914_Artillery_All_colors},
                          {&h.G_1914_Tank_All_icos, &h.G_1914_Tank_All_colors}}});
        // From this family back the second type is cavalry and the third the guns or trebuchets,
        // while in the three later families the second is artillery and the third tanks. A type
        // number therefore has no fixed kind across the ages.
        case AgeFamily::Y1800:
            return pick({{{&h.G_1800_Infantry_All_icos, &h.G_1800_Infantry_All_colors}, {&h.G_1800_Cavalry_All_icos, &h.G_1800_Cavalry_All_colors},
                          {&h.G_1800_Artillery_All_icos, &h.G_1800_Artillery_All_colors}}});
        case AgeFamily::Y400:
            return pick({{{&h.G_400_Infantry_All_icos, &h.G_400_Infantry_All_colors}, {&h.G_400_Cavalry_All_icos, &h.G_400_Cavalry_All_colors},
                          {&h.G_400_Trebuchet_All_icos, &h.G_400_Trebuchet_All_colors}}});
        case AgeFamily::Ym200:
            return pick({{{&h.G_m200_Infantry_All_icos, &h.G_m200_Infantry_All_colors}, {&h.G_m200_Cavalry_All_icos, &h.G_m200_Cavalry_All_colors},
                          {&h.G_m200_Trebuchet_All_icos, &h.G_m200_Trebuchet_All_colors}}});
    }
    return {};
}

// The hub keeps the chosen tab as 0..2, while prices, pictures, barrack needs and squad names
// count types from 1. An unset -1 clamps to 0 and so reads as type 1.
int selected_type(const GamePlayScr& h) { return std::clamp(h.CH_P_HireTroops_ToopTypes_Selected, 0, 2) + 1; }

// Returns a reference to the hub's own table; any type other than 1 or 2 gets the third one.
const std::vector<int>& gold_prices(const GamePlayScr& h, int type) {
    return type == 1 ? h.Price_Troops_1_Types_Gold : type == 2 ? h.Price_Troops_2_Types_Gold : h.Price_Troops_3_Types_Gold;
}
const std::vector<int>& recruit_prices(const GamePlayScr& h, int type) {
    return type == 1 ? h.Price_Troops_1_Types_Recruits : type == 2 ? h.Price_Troops_2_Types_Recruits : h.Price_Troops_3_Types_Recruits;
}

// The barrack level each tier of a troop type needs.
int barrack_needed(int type, std::size_t tier) {
    // Rows are types, columns are tiers. A 0 means no barrack is needed, as no level is below it.
    // The row is indexed unchecked, so the type must be 1..3.
    static constexpr int kNeeds[3][3] = {{1, 1, 2}, {1, 2, 0}, {2, 3, 0}};
    return tier < 3 ? kNeeds[type - 1][tier] : 0;
}

// An index past the end counts as "no", so a country missing from the list is neither ally nor
// vassal.
bool equal(const tabula::StrArray& a, std::size_t i) { return i < a.size() && a[i] == tabula::kYES; }

}  // namespace

void RegionPanelHub::CH_P_TabOn_Army_HirePanel_Open() {
    GamePlayScr& h = hub();
    h.M_UI_Do_SetPlayerPanel();
    show(h.Panel_Main_UI, false);
    show(h.Panels_Shadow_BG, true);
    show(h.CH_P_HireTroops, true);
    show(ARC_P_ADDI_CH_P_Title, false);
    // Only an unset choice is replaced; a type picked earlier stays selected when the panel opens
    // again.
    if (h.CH_P_HireTroops_ToopTypes_Selected < 0) h.CH_P_HireTroops_ToopTypes_Selected = 0;
    CH_P_DoRefresh_ArmyHirePanel_Slots();
    h.M_UI_Do_SetPlayerPanel();  // the panel's stock labels

    // The cover goes where the army's owner may hire: its own region, an ally's, its vassal's or its
    // overlord's, or anywhere under arcade switch 2.
    show(CH_P_HireTroops_BlockHiring_GOB, true);
    const RegScr* r = hub_objects::region(h, h.WhatWasSelected_ID);
    // The cover was put up first, so leaving here without a region keeps hiring blocked.
    if (!r) return;
    const int region_owner = r->MyData->Reg_CurrentOwner;
    const int army_owner = r->Army_Mydata->Army_CurrentOwner;
    const DataClass_Ctr* ro = hub_objects::country_data(h, region_owner);
    const DataClass_Ctr* ao = hub_objects::country_data(h, army_owner);
    // The vassal lists are read from both sides: the region owner's list covers an army in its
    // overlord's land, the army owner's list an army in its vassal's land. A country without a
    // record only drops its own clauses.
    const bool may_hire = region_owner == army_owner ||
                          (ro && army_owner >= 0 && (equal(ro->Octrs_Alliance, static_cast<std::size_t>(army_owner)) ||
                                                     equal(ro->Octrs_IsMyVassal, static_cast<std::size_t>(army_owner)))) ||
                          (ao && region_owner >= 0 && equal(ao->Octrs_IsMyVassal, static_cast<std::size_t>(region_owner))) || arcade(h, 2);
    if (may_hire) show(CH_P_HireTroops_BlockHiring_GOB, false);
}

// The three tabs differ only in the index they store. The refresh has to follow, because a tap on
// a slot reads the barrack lock from the screen, and the locks shown would still be those of the
// former type.
void RegionPanelHub::CH_P_TabOn_Army_HirePanel_TroopsType_1() {
    hub().CH_P_HireTroops_ToopTypes_Selected = 0;
    CH_P_DoRefresh_ArmyHirePanel_Slots();
}
void RegionPanelHub::CH_P_TabOn_Army_HirePanel_TroopsType_2() {
    hub().CH_P_HireTroops_ToopTypes_Selected = 1;
    CH_P_DoRefresh_ArmyHirePanel_Slots();
}
void RegionPanelHub::CH_P_TabOn_Army_HirePanel_TroopsType_3() {
    hub().CH_P_HireTroops_ToopTypes_Selected = 2;
    CH_P_DoRefresh_ArmyHirePanel_Slots();
}

void RegionPanelHub::CH_P_DoRefresh_ArmyHirePanel_Slots() {
    GamePlayScr& h = hub();
    const int type = selected_type(h);
    for (std::size_t k = 0; k < CH_P_HireTroops_Switch_Butts_BG.size(); ++k)
        if (tabula::Image* b = CH_P_HireTroops_Switch_Butts_BG[k])
            b->color = static_cast<int>(k) == type - 1 ? h.Col_UI_Cube_Buton_Selected : h.Col_UI_Cube_Buton_UnSelected;
    const std::size_t n = h.CH_P_HireTroopsSlots_GOB.size();
    // Everything is hidden first, since the next type or age may fill fewer slots and would
    // otherwise leave old squads, locks and outlines behind.
    for (std::size_t c = 0; c < n; ++c) {
        show(h.CH_P_HireTroopsSlots_GOB[c], false);
        show(item(CH_P_HireTroopsSlots_Troop_Icons, c), false);
        show(item(CH_P_HireTroopsSlots_Colors, c), false);
        show(item(CH_P_HireTroopsSlots_Rangs, c), false);
        show(item(CH_P_HireTroopsPricesBG_GOB, c), false);
        show(item(CH_P_HireTroopsBarracksBlockBG_GOB, c), false);
        if (tabula::Outline* o = item(CH_P_HireTroopsSlots_OutLines, c)) o->enabled = false;
    }
    const auto [icons, colours] = hire_pictures(h, type);
    const RegScr* r = hub_objects::region(h, h.WhatWasSelected_ID);
    // The shorter of the icon list and the slot list decides: 4 icons on 6 slots fill slots 0 to 3
    // and leave the last two hidden.
    for (std::size_t c = 0; icons && c < icons->size() && c < n; ++c) {
        show(h.CH_P_HireTroopsSlots_GOB[c], true);
        if (tabula::Image* colour = item(CH_P_HireTroopsSlots_Colors, c)) {
            if (r && r->Army_General_Ico_Color) colour->color = r->Army_General_Ico_Color->color;
            colour->node()->set_active(true);
            if (colours && c < colours->size()) colour->sprite = (*colours)[c];
        }
        if (tabula::Image* icon = item(CH_P_HireTroopsSlots_Troop_Icons, c)) {
            icon->node()->set_active(true);
            icon->sprite = (*icons)[c];
        }
        show(item(CH_P_HireTroopsPricesBG_GOB, c), true);
        set_text(item(CH_P_HireTroopsPrices_Gold_Txt, c), h.UI_Do_Set_ResourceAmount_With_Spaces_InUI(value(gold_prices(h, type), c)));
        set_text(item(CH_P_HireTroopsPrices_Recruits_Txt, c), h.UI_Do_Set_ResourceAmount_With_Spaces_InUI(value(recruit_prices(h, type), c)));
    }
    // The barrack locks: a tier whose barrack level is not reached shows the level it needs.
    const int barrack = r ? r->MyData->Reg_Barrack_Lvl : 0;
    // Matches the non-zero entries of each row in the needs table. For type 2 at barrack level 1,
    // tier 0 needs 1 and is open, while tier 1 needs 2 and shows a lock with "2".
    const std::size_t tiers = type == 1 ? 3 : 2;
    for (std::size_t c = 0; c < tiers && c < n; ++c) {
        const int needs = barrack_needed(type, c);
        const bool locked = barrack < needs;
        show(item(CH_P_HireTroopsBarracksBlockBG_GOB, c), locked);
        // Every lock shown names the level its tier needs, at barrack level 0 too.
        set_text(item(CH_P_HireTroopsBarracksBlockBG_L_Txt, c), locked ? std::to_string(needs) : std::string());
    }
    CH_P_Dorefresh_HireBuild_Slots_NoRes_Blocks();
}

// Checks run in the order lock, stocks, free slot, and payment comes after all of them, so a
// refused hire changes neither the army nor the stocks.
void RegionPanelHub::CH_P_TabOn_Army_HirePanel_Slot(int _Tier) {
    GamePlayScr& h = hub();
    tabula::take_tapped_slot(CH_P_HireTroopsSlots_OutLines);
    if (_Tier < 0) return;
    const std::size_t i = static_cast<std::size_t>(_Tier);
    const int type = selected_type(h);
    // The choice and its prices are stored before the checks, so they stay set even when the hire
    // is refused.
    h.CH_P_HireTroops_Slot_Selected = _Tier;
    h.CH_P_HireTroops_Slot_Selected_Price_Gold = value(gold_prices(h, type), i);
    h.CH_P_HireTroops_Slot_Selected_Price_Recruits = value(recruit_prices(h, type), i);
    if (hub_objects::shown(item(CH_P_HireTroopsBarracksBlockBG_GOB, i))) {
        h.M_UI_Wrm_Do_Add(2);
        return;
    }
    DataClass_Ctr* player = hub_objects::country_data(h, current_player(h));
    RegScr* r = hub_objects::region(h, h.WhatWasSelected_ID);
    if (!player || !r) return;
    const int gold = h.CH_P_HireTroops_Slot_Selected_Price_Gold, recruits = h.CH_P_HireTroops_Slot_Selected_Price_Recruits;
    if (!arcade(h, 1) && (player->Ctr_Gold < gold || player->Ctr_Recruits < recruits)) {
        // Gold is reported first: short of both, the player gets warning 9, and 11 only when the
        // gold suffices.
        h.M_UI_Wrm_Do_Add(player->Ctr_Gold < gold ? 9 : 11);
        return;
    }
    DataClass_Army& army = *r->Army_Mydata;
    // The list's size stands for "no free slot", which also covers an army with an empty list.
    std::size_t slot = army.Army_TroopSlots.size();
    // The search stops at the slots the panel can show, so a free entry beyond them does not
    // count.
    for (std::size_t k = 0; k < CH_P_TroopSlots_GOB.size() && k < army.Army_TroopSlots.size(); ++k)
        if (army.Army_TroopSlots[k] == tabula::kNull) {
            slot = k;
            break;
        }
    if (slot == army.Army_TroopSlots.size()) {
        h.M_UI_Wrm_Do_Add(0);
        return;
    }
    // The type counts from 1 and the tier from 0, so the first squad of type 2 is "TroopType_2_0".
    army.Army_TroopSlots[slot] = tabula::Str("TroopType_" + std::to_string(type) + "_" + std::to_string(_Tier));
    // Clears the rank a former squad may have left in this slot.
    if (slot < army.Army_TroopRangs.size()) army.Army_TroopRangs[slot] = 0;
    // Must test the same switch as the stock check above; charging when that check was skipped
    // could push the stocks below zero.
    if (!arcade(h, 1)) {
        player->Ctr_Gold -= gold;
        player->Ctr_Recruits -= recruits;
    }
    // The squad and the payment are already written, so the refreshes from here on work with the
    // new state.
    h.TroopSlots_DoRefreshTroopsOrder_InArmy(h.WhatWasSelected_ID, kinds::kArmy);
    h.TroopSlots_DoCountTroopsAmounts_InRegArmy(kinds::kArmy, h.WhatWasSelected_ID);
    TroopSlots_DoShowTroops_InUI("ChoicePanel", kinds::kArmy, "None", h.WhatWasSelected_ID, army.Army_CurrentOwner);
    h.M_UI_Do_SetPlayerPanel();
    if (hub_objects::shown(h.MAP_ArmiesTitles)) CH_P_DoRefresh_ArmyTitle_One(current_player(h), kinds::kRegion, h.WhatWasSelected_ID);
}
