// The buildings tab of the region panel, the build panel and the map's building titles; the
// not-enough-resources overlays of the build and hire panels.
#include <algorithm>
#include <array>
#include <string>

#include "military/troops.h"
#include "platform/audio.h"
#include "platform/ui_build.h"
#include "records/game_age.h"
#include "texts/language_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/region_panel_common.h"
#include "ui/map_hud/region_upgrades.h"

using hub_objects::show;
using namespace region_panel;

namespace {

using Sprites = std::vector<tabula::Sprite>;

// The fixed order of a region's buildings; empty slots come last.
constexpr std::array<std::string_view, 6> kBuildingOrder{"BuildingType_1_0", "BuildingType_1_1", "BuildingType_2_0",
                                                         "BuildingType_2_1", "BuildingType_3_0", "BuildingType_3_1"};

// Type 1..3 and option 0..1 of a building key; type 0 for "Null" or any other text.
struct Key {
    int type = 0;
    int option = 0;
};
// Works back from the table: type t and option o sit at index (t - 1) * 2 + o. "BuildingType_2_1"
// matches at t = 2, o = 1, index 3, and gives {2, 1}. Text outside the table falls through to type
// 0, which callers treat as an empty slot.
Key building_of(const tabula::Str& slot) {
    for (int t = 1; t <= 3; ++t)
        for (int o = 0; o <= 1; ++o)
            if (slot.view() == kBuildingOrder[static_cast<std::size_t>((t - 1) * 2 + o)]) return {t, o};
    return {};
}

// The current age picks the icon family, the type picks gold, food or recruits within it. The
// result is null without game data, for an unknown age or for a type outside 1..3, so callers test
// it before use. The range test has to precede the unsigned type - 1, which would wrap for type 0.
const Sprites* building_icons(const GamePlayScr& h, int type) {
    const GameAge* age = h.MyData ? game_age(h.MyData->Game_GameAge.view()) : nullptr;
    if (!age || type < 1 || type > 3) return nullptr;
    const std::size_t t = static_cast<std::size_t>(type - 1);
    switch (age->family) {
        case AgeFamily::Y2021: return std::array{&h.G_2021_Gold_All_icos, &h.G_2021_Food_All_icos, &h.G_2021_Recruits_All_icos}[t];
        case AgeFamily::Y1945: return std::array{&h.G_1945_Gold_All_icos, &h.G_1945_Food_All_icos, &h.G_1945_Recruits_All_icos}[t];
        case AgeFamily::Y1914: return std::array{&h.G_1914_Gold_All_icos, &h.G_1914_Food_All_icos, &h.G_1914_Recruits_All_icos}[t];
        case AgeFamily::Y1800: return std::array{&h.G_1800_Gold_All_icos, &h.G_1800_Food_All_icos, &h.G_1800_Recruits_All_icos}[t];
        case AgeFamily::Y400: return std::array{&h.G_400_Gold_All_icos, &h.G_400_Food_All_icos, &h.G_400_Recruits_All_icos}[t];
        case AgeFamily::Ym200: return std::array{&h.G_m200_Gold_All_icos, &h.G_m200_Food_All_icos, &h.G_m200_Recruits_All_icos}[t];
    }
    return nullptr;
}

// A balance table entry; -1 where the table does not reach.
int entry(const std::vector<int>& table, int i) { return i >= 0 && static_cast<std::size_t>(i) < table.size() ? table[static_cast<std::size_t>(i)] : -1; }
// Same lookup as entry(), but a gap reads as 0, so it can be added to a yield or compared with the
// gold at hand without a special case. Use entry() where a missing price must be told apart from a
// price of 0.
int value(const std::vector<int>& table, int i) { return i >= 0 && static_cast<std::size_t>(i) < table.size() ? table[static_cast<std::size_t>(i)] : 0; }

// Any type other than 1 and 2 gets the third table; callers pass selected_type(), which is clamped
// to 1..3.
const std::vector<int>& building_prices(const GamePlayScr& h, int type) {
    return type == 1 ? h.Price_Buildings_1_Types : type == 2 ? h.Price_Buildings_2_Types : h.Price_Buildings_3_Types;
}
// The yield tables of a building type: gold, food, recruits.
std::array<const std::vector<int>*, 3> building_yields(const GamePlayScr& h, int type) {
    if (type == 1) return {&h.Profit_Buildings_1_Types_Gold, &h.Profit_Buildings_1_Types_Food, &h.Profit_Buildings_1_Types_Recruits};
    if (type == 2) return {&h.Profit_Buildings_2_Types_Gold, &h.Profit_Buildings_2_Types_Food, &h.Profit_Buildings_2_Types_Recruits};
    return {&h.Profit_Buildings_3_Types_Gold, &h.Profit_Buildings_3_Types_Food, &h.Profit_Buildings_3_Types_Recruits};
}


// The building type selected in the build panel, 1..3.
int selected_type(const GamePlayScr& h) { return std::clamp(h.CH_P_BuildBuildings_BuildingTypes_Selected, 0, 2) + 1; }

}  // namespace

void RegionPanelHub::CH_P_TabOn_Buildings_Switch() {
    GamePlayScr& h = hub();
    // The old value has to be saved before the next line overwrites it.
    h.WhatWasSelectedLast_Previous = h.WhatWasSelectedLast;
    h.WhatWasSelectedLast = kinds::kRegion;
    open_page(h, h.CH_P_Buildings_SlotsPanel);
    show(CH_P_Buildings_3_Slots_Title, true);
    const RegScr* r = hub_objects::region(h, h.WhatWasSelected_ID);
    // Without a selected region the page stays open with its title, but nothing on it is filled
    // in.
    if (!r) return;
    const DataClass_Reg& reg = *r->MyData;
    // The map's titles come first so that the redraw below finds their layer shown.
    if (reg.Reg_CurrentOwner == current_player(h)) show(h.MAP_BuildingsTitles, true);
    // This call may reorder the region's slots as well as draw them, and it repaints only this
    // region's map title; the other titles are brought up to date at the end of this method.
    CH_P_DoRefreshBuiltBuildings(h.WhatWasSelected_ID);

    region_tab_buttons(h, reg.Reg_CurrentOwner, CH_P_Buildings_Switch_Butt, reg.Reg_HasArmy == tabula::kYES);
    region_actions(h, reg);
    h.CH_P_DoRefresh_BelowButts_Txts();
    arcade_extras(h, reg.Reg_CurrentOwner, {10});
    // The build panel and this title are not shown together: opening that panel hides the title
    // too.
    show(ARC_P_ADDI_CH_P_Title, !hub_objects::shown(h.CH_P_BuildBuildings));
    if (reg.Reg_CurrentOwner == current_player(h)) CH_P_DoRefresh_BuildingsTitles_All(current_player(h));
}

// Sorts the region's stored buildings first and draws them second, so a slot index taken before
// the call may name another building afterwards. Slots {Null, 2_0, 1_1, Null} become {1_1, 2_0,
// Null, Null}, each yield moving with its building. A key that is not in kBuildingOrder is stored
// back as Null with zero yields.
void RegionPanelHub::CH_P_DoRefreshBuiltBuildings(int _RegID) {
    GamePlayScr& h = hub();
    RegScr* r = hub_objects::region(h, _RegID);
    if (!r) return;
    DataClass_Reg& reg = *r->MyData;
    const std::size_t n = reg.Reg_Buildings.size();
    std::vector<int>* yields[3] = {&reg.Reg_Buildings_Profit_Gold, &reg.Reg_Buildings_Profit_Food, &reg.Reg_Buildings_Profit_Recruits};
    // The yield lists only ever grow here, to at least one entry per slot, so the indexing by slot
    // below stays in range even if a list came in short.
    for (std::vector<int>* y : yields) y->resize(std::max(y->size(), n), 0);

    // 1. The canonical order: each position takes the first untaken slot holding the earliest key.
    const tabula::StrArray keys = reg.Reg_Buildings;
    // The loop writes into the same lists it sorts, so it reads keys and yields from copies;
    // otherwise an early position would overwrite a slot not yet moved.
    std::vector<int> before[3] = {*yields[0], *yields[1], *yields[2]};
    // Marks source slots already moved. Two buildings with the same key thus each take their own
    // slot and keep their own yields, instead of the first being copied twice.
    std::vector<bool> taken(n, false);
    for (std::size_t j = 0; j < n; ++j) {
        // Each position starts empty; if no untaken slot holds a known key, it stays that way,
        // which puts the gaps at the end.
        reg.Reg_Buildings[j] = tabula::kNull;
        for (std::vector<int>* y : yields) (*y)[j] = 0;
        bool found = false;
        for (std::string_view key : kBuildingOrder) {
            for (std::size_t s = 0; s < n && !found; ++s)
                if (!taken[s] && keys[s].view() == key) {
                    taken[s] = true;
                    found = true;
                    reg.Reg_Buildings[j] = keys[s];
                    for (int k = 0; k < 3; ++k) (*yields[k])[j] = before[k][s];
                }
            if (found) break;
        }
    }

    // 2. Nothing is drawn behind the turn report.
    if (hub_objects::shown(h.TRN_P_Main)) return;
    // 3. The yields of the slots the tab shows.
    for (int k = 0; k < 3; ++k) {
        int sum = 0;
        // Bounded by the slot buttons as well as by n, so a stored slot without a button does not
        // count towards the total shown.
        for (std::size_t i = 0; i < CH_P_BuildingSlots_Butts.size() && i < n; ++i) sum += (*yields[k])[i];
        set_text(item(CH_P_Buildings_3_Slots_Txt, static_cast<std::size_t>(k)), "+" + h.UI_Do_Set_ResourceAmount_With_Spaces_InUI(sum));
    }
    // 4. Build signs, building icons, no locks.
    for (std::size_t i = 0; i < CH_P_BuildingSlots_Butts.size(); ++i) {
        show(item(CH_P_BuildingSlots_Buld_Icons, i), true);
        show(item(CH_P_BuildingSlots_Building_Icons, i), false);
        show(item(CH_P_BuildingSlots_Block_BG, i), false);
        // A button beyond the stored slots reads as empty and keeps its build sign.
        const Key b = i < n ? building_of(reg.Reg_Buildings[i]) : Key{};
        if (b.type == 0) continue;
        show(item(CH_P_BuildingSlots_Buld_Icons, i), false);
        if (tabula::Image* icon = item(CH_P_BuildingSlots_Building_Icons, i)) {
            icon->node()->set_active(true);
            const Sprites* set = building_icons(h, b.type);
            if (set && static_cast<std::size_t>(b.option) < set->size()) icon->sprite = (*set)[static_cast<std::size_t>(b.option)];
        }
    }
    // 5. The fourth slot waits for region level 2.
    if (reg.Reg_Region_Lvl == 1) {
        // This overlay is more than decoration: the slot tap and the purchase both read its
        // visibility to decide whether the slot is locked. Step 4 cleared it for all slots, so a
        // region above level 1 ends up with none.
        show(item(CH_P_BuildingSlots_Block_BG, 3), true);
        if (h._LanguageScr) set_text(item(CH_P_BuildingSlots_Block_D_Txt, 3), h._LanguageScr->CH_P_Buildings_UpgradeRequired_S.str());
        set_text(item(CH_P_BuildingSlots_Block_L_Txt, 3), "2");
    }
    // 6. The region's map title.
    if (hub_objects::shown(h.MAP_BuildingsTitles)) CH_P_DoRefresh_BuildingTitle_One(current_player(h), _RegID);
}

// Passing one country's id also hides the titles of every other country's regions, as the
// per-region call switches each title by owner.
void RegionPanelHub::CH_P_DoRefresh_BuildingsTitles_All(int _CountryID) {
    GamePlayScr& h = hub();
    for (std::size_t id = 0; id < h.Regs_Scrs.size(); ++id) CH_P_DoRefresh_BuildingTitle_One(_CountryID, static_cast<int>(id));
}

void RegionPanelHub::CH_P_DoRefresh_BuildingTitle_One(int _CountryID, int _RegID) {
    GamePlayScr& h = hub();
    RegScr* r = hub_objects::region(h, _RegID);
    if (!r || !r->B_Title_GOB) return;
    const DataClass_Reg& reg = *r->MyData;
    // Set before the owner test returns, so a region that has changed hands loses its title.
    r->B_Title_GOB->set_active(reg.Reg_CurrentOwner == _CountryID);
    if (reg.Reg_CurrentOwner != _CountryID) return;
    auto paint = [&](tabula::WorldSprite* icon, std::size_t slot) {
        if (!icon) return;
        // A slot missing from the list counts as type 0 and gets the first sprite and colour, the
        // same as an empty one. The type indexes both arrays below, which therefore need four
        // entries in the same order.
        const int type = slot < reg.Reg_Buildings.size() ? building_of(reg.Reg_Buildings[slot]).type : 0;
        const tabula::Sprite sprites[4] = {h.G_BuildingType_0_Lite_ico, h.G_BuildingType_1_Lite_ico, h.G_BuildingType_2_Lite_ico,
                                           h.G_BuildingType_3_Lite_ico};
        const tabula::Color colours[4] = {h.Col_White_e6e6e6, h.Col_Resource_Gold, h.Col_Resource_Food, h.Col_Resource_Recruits};
        icon->sprite = sprites[type];
        icon->color = colours[type];
    };
    paint(r->B_Title_Ico_1, 0);
    paint(r->B_Title_Ico_2, 1);
    paint(r->B_Title_Ico_3, 2);
    if (r->B_Title_Ico_4) {
        r->B_Title_Ico_4->node()->set_active(reg.Reg_Region_Lvl >= 2);
        if (reg.Reg_Region_Lvl >= 2) paint(r->B_Title_Ico_4, 3);
    }
}

// The order of the tests matters. A locked empty slot still shows its build sign under the lock,
// so the lock is tested first; otherwise a tap there would open the build panel. A result below 0
// from the tap lookup is taken as slot 0.
void RegionPanelHub::CH_P_TabOn_BuildingsSlot() {
    GamePlayScr& h = hub();
    const int found = tabula::take_tapped_slot(CH_P_BuildingSlots_Outlines);
    const std::size_t slot = static_cast<std::size_t>(found < 0 ? 0 : found);
    if (hub_objects::shown(item(CH_P_BuildingSlots_Block_BG, slot))) {
        h.M_UI_Wrm_Do_Add(3);
        return;
    }
    const bool build_sign = hub_objects::shown(item(CH_P_BuildingSlots_Buld_Icons, slot));
    // A second tap on a build sign closes the panel the first one opened.
    if (hub_objects::shown(h.CH_P_BuildBuildings) && build_sign) {
        h.CH_P_TabOn_BuildBuildings_panel_Close();
    } else if (build_sign) {
        CH_P_TabOn_BuildBuildings_panel_Open();
    } else if (const RegScr* r = hub_objects::region(h, h.WhatWasSelected_ID);
               r && slot < r->MyData->Reg_Buildings.size() && building_of(r->MyData->Reg_Buildings[slot]).type != 0) {
        // The slot index travels with the question; on a yes, the confirmation table runs
        // destroy_building(), which reads it from SUR_P_WhatID. The key has to match that table's
        // row exactly.
        h.SUR_P_DoAsk("CH_P_Building_Destroy", static_cast<int>(slot), h.SP_Confirm_BuildingDestroy_OnOff);
    }
}

void RegionPanelHub::CH_P_TabOn_BuildBuildings_panel_Open() {
    GamePlayScr& h = hub();
    h.M_UI_Do_SetPlayerPanel();
    show(h.Panel_Main_UI, false);
    show(h.Panels_Shadow_BG, true);
    show(h.CH_P_BuildBuildings, true);
    show(ARC_P_ADDI_CH_P_Title, false);
    // A negative value means no type is chosen yet, so the first is taken; an earlier choice is
    // kept when the panel opens again.
    if (h.CH_P_BuildBuildings_BuildingTypes_Selected < 0) h.CH_P_BuildBuildings_BuildingTypes_Selected = 0;
    CH_P_TabOn_DoRefresh_BuildBuildings_panel();
    // The labels of the player's gold.
    h.M_UI_Do_SetPlayerPanel();
}

// The selection is stored from 0, while selected_type() returns 1..3. The redraw has to follow the
// assignment, since it reads the type from the hub.
void RegionPanelHub::CH_P_TabOn_BuildBuildings_BuildingsType_1() {
    hub().CH_P_BuildBuildings_BuildingTypes_Selected = 0;
    CH_P_TabOn_DoRefresh_BuildBuildings_panel();
}
void RegionPanelHub::CH_P_TabOn_BuildBuildings_BuildingsType_2() {
    hub().CH_P_BuildBuildings_BuildingTypes_Selected = 1;
    CH_P_TabOn_DoRefresh_BuildBuildings_panel();
}
void RegionPanelHub::CH_P_TabOn_BuildBuildings_BuildingsType_3() {
    hub().CH_P_BuildBuildings_BuildingTypes_Selected = 2;
    CH_P_TabOn_DoRefresh_BuildBuildings_panel();
}

void RegionPanelHub::CH_P_TabOn_DoRefresh_BuildBuildings_panel() {
    GamePlayScr& h = hub();
    const int type = selected_type(h);
    for (std::size_t k = 0; k < CH_P_BuildBuildings_Switch_Butts_BG.size(); ++k)
        if (tabula::Image* b = CH_P_BuildBuildings_Switch_Butts_BG[k])
            b->color = static_cast<int>(k) == type - 1 ? h.Col_UI_Cube_Buton_Selected : h.Col_UI_Cube_Buton_UnSelected;
    const Sprites* set = building_icons(h, type);
    // All cards and profit icons are hidden first, so a type with fewer icons leaves no cards of
    // the previous type behind. With no icon set, no card comes back.
    for (std::size_t i = 0; i < CH_P_BB_Slot_GOB.size(); ++i) {
        show(CH_P_BB_Slot_GOB[i], false);
        show(item(CH_P_BB_Slot_Single_Profit_Ico, i), false);
        show(item(CH_P_BB_Slot_1st_Profit_Ico, i), false);
        show(item(CH_P_BB_Slot_2nd_Profit_Ico, i), false);
    }
    const std::vector<tabula::Str>* names = nullptr;
    if (h._LanguageScr)
        names = type == 1 ? &h._LanguageScr->CH_P_Buildings_Names_Type_1_Ss
                : type == 2 ? &h._LanguageScr->CH_P_Buildings_Names_Type_2_Ss
                            : &h._LanguageScr->CH_P_Buildings_Names_Type_3_Ss;
    const tabula::Sprite resource[3] = {h.G_BuildingType_1_ico, h.G_BuildingType_2_ico, h.G_BuildingType_3_ico};
    const tabula::Color colour[3] = {h.Col_Resource_Gold, h.Col_Resource_Food, h.Col_Resource_Recruits};
    const std::size_t t = static_cast<std::size_t>(type - 1);
    for (std::size_t i = 0; set && i < set->size() && i < CH_P_BB_Slot_GOB.size(); ++i) {
        show(CH_P_BB_Slot_GOB[i], true);
        if (names && i < names->size()) set_text(item(CH_P_BB_Slot_Names, i), (*names)[i].str());
        if (tabula::Image* icon = item(CH_P_BB_Slot_BuildingIcon_Img, i)) icon->sprite = (*set)[i];
        // A missing price is -1 and leaves the label blank, while a real price of 0 is written
        // out. The purchase refuses an option with a negative price.
        const int price = entry(building_prices(h, type), static_cast<int>(i));
        set_text(item(CH_P_BB_Slot_Price_Txt, i), price < 0 ? std::string() : h.UI_Do_Set_ResourceAmount_With_Spaces_InUI(price));
        // Only options 0 and 1 exist as building keys, so later cards get no profit line, and a
        // tap on them buys nothing.
        if (i > 1) continue;
        if (tabula::Image* icon = item(CH_P_BB_Slot_Single_Profit_Ico, i)) {
            icon->node()->set_active(true);
            icon->sprite = resource[t];
            icon->color = colour[t];
        }
        // Shows just the yield in the type's own resource: type 2 gives t = 1, the food table of
        // that type. The purchase adds the yields of all three resources.
        set_text(item(CH_P_BB_Slot_Single_Profit_Txt, i), " + " + std::to_string(value(*building_yields(h, type)[t], static_cast<int>(i))));
    }
    CH_P_Dorefresh_HireBuild_Slots_NoRes_Blocks();
}

void RegionPanelHub::CH_P_TabOn_BuildBuildings_BB_Slot(int _Option) {
    GamePlayScr& h = hub();
    tabula::take_tapped_slot(CH_P_BB_Slot_Outlines);
    const int type = selected_type(h);
    const int price = entry(building_prices(h, type), _Option);
    RegScr* r = hub_objects::region(h, h.WhatWasSelected_ID);
    DataClass_Ctr* player = hub_objects::country_data(h, current_player(h));
    // Everything is checked before any state changes. The option range also protects the key index
    // below, where option 2 of type 1 would land on the first key of type 2.
    if (_Option < 0 || _Option > 1 || price < 0 || !r || !player) return;
    h.CH_P_BuildBuildings_Slot_Selected = _Option;
    h.CH_P_BuildBuildings_Slot_Selected_Price = price;
    if (player->Ctr_Gold < price && !arcade(h, 1)) {
        h.M_UI_Wrm_Do_Add(9);
        return;
    }
    DataClass_Reg& reg = *r->MyData;
    // The list size stands for "no free slot" until the search finds one. A slot is free when it
    // holds Null and its lock overlay is not shown, so the tab must have been drawn for this
    // region beforehand.
    std::size_t slot = reg.Reg_Buildings.size();
    for (std::size_t i = 0; i < reg.Reg_Buildings.size(); ++i)
        if (reg.Reg_Buildings[i] == tabula::kNull && !hub_objects::shown(item(CH_P_BuildingSlots_Block_BG, i))) {
            slot = i;
            break;
        }
    if (slot == reg.Reg_Buildings.size()) {
        h.M_UI_Wrm_Do_Add(1);
        return;
    }
    // Type 3, option 1 gives (3 - 1) * 2 + 1 = 5, "BuildingType_3_1".
    reg.Reg_Buildings[slot] = tabula::Str(kBuildingOrder[static_cast<std::size_t>((type - 1) * 2 + _Option)]);
    std::vector<int>* yields[3] = {&reg.Reg_Buildings_Profit_Gold, &reg.Reg_Buildings_Profit_Food, &reg.Reg_Buildings_Profit_Recruits};
    const auto tables = building_yields(h, type);
    for (int k = 0; k < 3; ++k) {
        if (yields[k]->size() <= slot) yields[k]->resize(slot + 1, 0);
        (*yields[k])[slot] += value(*tables[static_cast<std::size_t>(k)], _Option);
    }
    // Charged only once the building is placed, so a refusal above costs nothing. The same arcade
    // switch that skipped the gold test skips the charge, which keeps the gold from going
    // negative.
    if (!arcade(h, 1)) player->Ctr_Gold -= price;
    if (h.SP_Sounds_OnOff == tabula::kYES && h.AUD_BuildingBuilt) h.AUD_BuildingBuilt->play();
    // Sorting may move the new building, so slot must not be used after this call.
    CH_P_DoRefreshBuiltBuildings(h.WhatWasSelected_ID);
    h.M_UI_Do_SetPlayerPanel();
}

void RegionPanelHub::CH_P_Dorefresh_HireBuild_Slots_NoRes_Blocks() {
    GamePlayScr& h = hub();
    const DataClass_Ctr* player = hub_objects::country_data(h, current_player(h));
    // Without player data both stocks count as 0, so anything with a price above 0 is covered
    // unless the arcade switch is on.
    const int gold = player ? player->Ctr_Gold : 0;
    const int recruits = player ? player->Ctr_Recruits : 0;
    const bool free = arcade(h, 1);
    if (hub_objects::shown(h.CH_P_HireTroops)) {
        const int t = std::clamp(h.CH_P_HireTroops_ToopTypes_Selected, 0, 2);
        const std::vector<int>* golds[3] = {&h.Price_Troops_1_Types_Gold, &h.Price_Troops_2_Types_Gold, &h.Price_Troops_3_Types_Gold};
        const std::vector<int>* recs[3] = {&h.Price_Troops_1_Types_Recruits, &h.Price_Troops_2_Types_Recruits,
                                           &h.Price_Troops_3_Types_Recruits};
        for (std::size_t i = 0; i < h.CH_P_HireTroopsSlots_GOB.size(); ++i) {
            tabula::Node* overlay = item(CH_P_HT_Slot_Block_NoRes, i);
            // A slot already covered by the barracks block does not get the resource overlay as
            // well.
            if (hub_objects::shown(item(CH_P_HireTroopsBarracksBlockBG_GOB, i))) {
                show(overlay, false);
                continue;
            }
            const int ti = static_cast<int>(i);
            // Falling short in either resource is enough: with 100 gold and 5 recruits, a price of
            // 80 gold and 10 recruits is covered. Having exactly the price is sufficient.
            show(overlay, !free && (gold < value(*golds[t], ti) || recruits < value(*recs[t], ti)));
        }
    }
    if (hub_objects::shown(h.CH_P_BuildBuildings)) {
        const std::vector<int>& prices = building_prices(h, selected_type(h));
        for (std::size_t i = 0; i < CH_P_BB_Slot_GOB.size(); ++i)
            show(item(CH_P_BB_Slot_Block_NoRes, i), !free && gold < value(prices, static_cast<int>(i)));
    }
}

// The destroy action of the confirmation task: building slot SUR_P_WhatID of the selected region
// emptied with its yields, the slots drawn again, the HUD refreshed for the region's owner.
void destroy_building(GamePlayScr& h) {
    // Done before the checks, so the region panel returns even when there is nothing to destroy.
    show(h.CH_P_Main, true);
    RegScr* r = hub_objects::region(h, h.WhatWasSelected_ID);
    if (!r || h.SUR_P_WhatID < 0) return;
    DataClass_Reg& reg = *r->MyData;
    // The cast is valid only because negative ids were turned away above.
    const std::size_t w = static_cast<std::size_t>(h.SUR_P_WhatID);
    if (w >= reg.Reg_Buildings.size()) return;
    reg.Reg_Buildings[w] = tabula::kNull;
    for (std::vector<int>* y : {&reg.Reg_Buildings_Profit_Gold, &reg.Reg_Buildings_Profit_Food, &reg.Reg_Buildings_Profit_Recruits})
        if (w < y->size()) (*y)[w] = 0;
    // Closes the gap: emptying slot 0 of {1_0, 2_0, Null, Null} leaves 2_0 in slot 0. The yields
    // are cleared beforehand so that the totals drawn here leave the building out.
    h.CH_P_DoRefreshBuiltBuildings(h.WhatWasSelected_ID);
    if (reg.Reg_CurrentOwner == current_player(h)) h.M_UI_Do_SetPlayerPanel();
}
