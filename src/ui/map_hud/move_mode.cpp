// Move mode: the neighbours of a moving army or ship marked by what entering them would mean, the tap
// on a mark carried out with a fresh verdict, and the marks taken off when the panel closes.
#include "ui/map_hud/move_mode.h"

#include "military/troops.h"
#include "platform/audio.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/region_panel_common.h"
#include "ui/map_hud/sea_scr.h"

using hub_objects::show;
using tabula::Str;

namespace {

bool on_land(const Str& kind) { return kinds::place_of(kind) == kinds::kRegion; }
bool at_sea(const Str& kind) { return kinds::place_of(kind) == kinds::kSea; }

// The unit standing at the place of a selection kind and id; null for another kind or a place
// outside the map.
DataClass_Army* unit_at(const GamePlayScr& h, const Str& kind, int id) {
    if (on_land(kind))
        if (RegScr* r = hub_objects::region(h, id)) return r->Army_Mydata.get();
    if (at_sea(kind))
        if (SeaScr* s = hub_objects::sea(h, id)) return s->Army_Mydata.get();
    return nullptr;
}

// The owner of the moving unit, the previous selection; -1 for any other kind.
int mover(const GamePlayScr& h) {
    const DataClass_Army* unit = unit_at(h, h.WhatWasSelectedLast_Previous, h.WhatWasSelected_ID_Previous);
    return unit ? unit->Army_CurrentOwner : -1;
}

void receiver_on(tabula::Node* marker, bool on) {
    if (tabula::TapReceiver* tap = marker ? marker->get<tabula::TapReceiver>() : nullptr) tap->enabled = on;
}

bool carries(const tabula::WorldSprite* point, tabula::Sprite sprite) {
    return point && point->node()->active() && point->sprite == sprite;
}

void put_mark(tabula::WorldSprite* point, tabula::Sprite sprite) {
    if (!point) return;
    point->sprite = sprite;
    point->node()->set_active(true);
}

// Region number `number` (a neighbour list entry) marked for a unit of `owner`.
void mark_region(GamePlayScr& h, int number, int owner) {
    RegScr* r = hub_objects::region_of_number(h, number);
    if (!r) return;
    const Str verdict = h.Reg_OnSetMoveAllow(r->Reg_ID, owner);
    tabula::Color colour;
    tabula::Sprite sprite;
    bool receiver_off = false;
    if (verdict == verdicts::kMove) {
        colour = h.Col_Reg_Move, sprite = h.G_RegSea_Moving_Move;
    } else if (verdict == verdicts::kAttack) {
        colour = h.Col_Reg_Attack, sprite = h.G_RegSea_Moving_Attack;
    } else if (verdict == verdicts::kSwap) {
        colour = h.Col_Reg_Swap, sprite = h.G_RegSea_Moving_Swap, receiver_off = true;
    } else if (verdict == verdicts::kReferToRegion || verdict == verdicts::kReferToArmy) {
        colour = h.Col_Reg_Move_N, sprite = h.G_RegSea_Moving_Talk, receiver_off = true;
    } else {
        return;
    }
    if (tabula::WorldSprite* area = hub_objects::at(h.Regs_Areas_Colors, r->Reg_ID)) area->color = colour;
    put_mark(r->Reg_Moving_Point, sprite);
    // A tap on the mark then reaches the region beneath instead of the army standing there.
    if (receiver_off) receiver_on(r->Army_Army_GOB, false);
}

// Sea number `number` marked for a unit of `owner`; whether a mark was put.
bool mark_sea(GamePlayScr& h, int number, int owner) {
    SeaScr* s = hub_objects::sea_of_number(h, number);
    if (!s) return false;
    const Str verdict = h.Sea_OnSetMoveAllow(s->Sea_ID, owner);
    tabula::Sprite sprite;
    float y = 0.402f;
    if (verdict == verdicts::kMove) {
        sprite = h.G_RegSea_Moving_Seal, y = 0.123f;
    } else if (verdict == verdicts::kAttack) {
        sprite = h.G_RegSea_Moving_Attack;
    } else if (verdict == verdicts::kSwap) {
        sprite = h.G_RegSea_Moving_Swap;
    } else if (verdict == verdicts::kReferToShip) {
        sprite = h.G_RegSea_Moving_Talk;
    } else {
        return false;
    }
    put_mark(s->Sea_Moving_Point, sprite);
    if (s->Sea_Moving_Point) s->Sea_Moving_Point->node()->local_position = tabula::Vec3{-0.07800031f, y, 0};
    return true;
}

bool swap_or_talk(const GamePlayScr& h, const tabula::WorldSprite* point) {
    return carries(point, h.G_RegSea_Moving_Swap) || carries(point, h.G_RegSea_Moving_Talk);
}

void unmark_region(GamePlayScr& h, int number) {
    RegScr* r = hub_objects::region_of_number(h, number);
    if (!r) return;
    if (const tabula::WorldSprite* flag = hub_objects::at(h.Ctrs_Flags_and_Colors, r->MyData->Reg_CurrentOwner))
        if (tabula::WorldSprite* area = hub_objects::at(h.Regs_Areas_Colors, r->Reg_ID)) area->color = flag->color;
    const bool receiver_back = swap_or_talk(h, r->Reg_Moving_Point);
    if (r->Reg_Moving_Point) r->Reg_Moving_Point->node()->set_active(false);
    if (receiver_back) receiver_on(r->Army_Army_GOB, true);
}

void unmark_sea(GamePlayScr& h, int number) {
    SeaScr* s = hub_objects::sea_of_number(h, number);
    if (!s) return;
    const bool receiver_back = swap_or_talk(h, s->Sea_Moving_Point);
    if (s->Sea_Moving_Point) s->Sea_Moving_Point->node()->set_active(false);
    if (receiver_back) receiver_on(s->Army_Army_GOB, true);
}

// Over the land neighbours and then the neighbouring seas of a region or sea.
template <class Scr>
void unmark_around(GamePlayScr& h, const Scr* place) {
    if (!place) return;
    for (int n : place->Neighbors_Ints) unmark_region(h, n);
    for (int n : place->Sea_Neighbors_Ints) unmark_sea(h, n);
}

void play_moved(GamePlayScr& h) {
    if (h.SP_Sounds_OnOff == tabula::kYES && h.AUD_ArmyOrShipMoved) h.AUD_ArmyOrShipMoved->play();
}

// The place kind the moving unit leaves: "Region" for an army, "Sea" for a ship, else "Null".
Str source_kind(const GamePlayScr& h) {
    const Str place = kinds::place_of(h.WhatWasSelectedLast_Previous);
    return place.empty() ? tabula::kNull : place;
}

}  // namespace

namespace move_mode {

void take_marks_off(GamePlayScr& h) {
    if (on_land(h.WhatWasSelectedLast_Previous)) unmark_around(h, hub_objects::region(h, h.WhatWasSelected_ID_Previous));
    if (on_land(h.WhatWasSelectedLast)) unmark_around(h, hub_objects::region(h, h.WhatWasSelected_ID));
    if (at_sea(h.WhatWasSelectedLast_Previous)) unmark_around(h, hub_objects::sea(h, h.WhatWasSelected_ID_Previous));
    if (at_sea(h.WhatWasSelectedLast)) unmark_around(h, hub_objects::sea(h, h.WhatWasSelected_ID));
}

void dispatch_region_tap(GamePlayScr& h) {
    const int target = h.WhatWasSelected_ID;
    // The moving army's own region: the move ends and its tab opens.
    if (target == h.WhatWasSelected_ID_Previous && on_land(h.WhatWasSelectedLast_Previous)) {
        h.CH_P_OffAllPanels();
        h.CH_P_TabOn_Region_Switch();
        return;
    }
    const int owner = mover(h);
    const RegScr* r = hub_objects::region(h, target);
    const tabula::WorldSprite* point = r ? r->Reg_Moving_Point : nullptr;
    // Each mark is carried out only when a fresh verdict still agrees with it (asked only of a mark).
    const Str verdict = point && point->node()->active() ? h.Reg_OnSetMoveAllow(target, owner) : tabula::kNull;
    if (carries(point, h.G_RegSea_Moving_Move) && verdict == verdicts::kMove) {
        const Str from = source_kind(h);
        const int from_id = h.WhatWasSelected_ID_Previous;
        h.CH_P_OffAllPanels();
        h.Army_Or_Ship_Move(from_id, target, from, kinds::kRegion);
        play_moved(h);
    } else if (carries(point, h.G_RegSea_Moving_Swap) && verdict == verdicts::kSwap) {
        const Str from = h.WhatWasSelectedLast_Previous;
        const int from_id = h.WhatWasSelected_ID_Previous;
        h.CH_P_OffAllPanels();
        h.Army_Or_Ship_Swap(from_id, target, from, kinds::kRegion);
        play_moved(h);
    } else if (carries(point, h.G_RegSea_Moving_Attack) && verdict == verdicts::kAttack) {
        h.ATK_P_DoOpen();
    } else if (carries(point, h.G_RegSea_Moving_Talk) && (verdict == verdicts::kReferToRegion || verdict == verdicts::kReferToArmy)) {
        h.SUR_P_DoOpen();
    } else {
        h.CH_P_OffAllPanels();
        h.CH_P_TabOn_Region_Switch();
    }
}

}  // namespace move_mode

void MapHudHub::CH_P_TabOn_Army_Move() {
    GamePlayScr& h = hub();
    const DataClass_Army* unit = unit_at(h, WhatWasSelectedLast, WhatWasSelected_ID);
    if (!region_panel::arcade(h, 2) && (!unit || unit->Army_MovePoints < 1)) {
        M_UI_Wrm_Do_Add(12);
        return;
    }
    CH_P_OffAllPanels();
    ArmyMoving = true;
    region_panel::round(h.CH_P_Army_CancelMove_Butt, true, h.Col_UI_C_Buton_Circle);
    if (on_land(WhatWasSelectedLast)) {
        RegScr* r = hub_objects::region(h, WhatWasSelected_ID);
        if (!r) return;
        const int owner = r->Army_Mydata->Army_CurrentOwner;
        for (int n : r->Neighbors_Ints) mark_region(h, n, owner);
        const bool coastal = !r->Sea_Neighbors_Ints.empty();
        if (r->MyData->Reg_Port_Lvl >= 1 || (region_panel::arcade(h, 2) && coastal)) {
            bool marked = false;
            for (int n : r->Sea_Neighbors_Ints) marked = mark_sea(h, n, owner) || marked;
            // The seas' marks and taps live in the seas layer.
            if (marked) show(h.MAP_Seas, true);
        }
    } else if (at_sea(WhatWasSelectedLast)) {
        SeaScr* s = hub_objects::sea(h, WhatWasSelected_ID);
        if (!s) return;
        const int owner = s->Army_Mydata->Army_CurrentOwner;
        show(h.MAP_Seas, true);
        for (int n : s->Neighbors_Ints) mark_region(h, n, owner);
        for (int n : s->Sea_Neighbors_Ints) mark_sea(h, n, owner);
    }
}

void MapHudHub::CH_P_TabOn_Army_CancelMove() { CH_P_OffAllPanels(); }

void MapHudHub::CH_P_TabOn_Sea_Switch() {
    GamePlayScr& h = hub();
    WhatWasSelectedLast_Previous = WhatWasSelectedLast;
    WhatWasSelectedLast = kinds::kSea;
    if (!ArmyMoving) return;
    const int target = WhatWasSelected_ID;
    // The moving ship's own sea: the move ends and its tab opens.
    if (target == WhatWasSelected_ID_Previous && at_sea(WhatWasSelectedLast_Previous)) {
        CH_P_OffAllPanels();
        CH_P_TabOn_Ship_Switch();
        return;
    }
    const int owner = mover(h);
    const SeaScr* s = hub_objects::sea(h, target);
    const tabula::WorldSprite* point = s ? s->Sea_Moving_Point : nullptr;
    const Str verdict = point && point->node()->active() ? h.Sea_OnSetMoveAllow(target, owner) : tabula::kNull;
    if (carries(point, h.G_RegSea_Moving_Seal) && verdict == verdicts::kMove) {
        const Str from = source_kind(h);
        const int from_id = WhatWasSelected_ID_Previous;
        CH_P_OffAllPanels();
        h.Army_Or_Ship_Move(from_id, target, from, kinds::kSea);
        play_moved(h);
    } else if (carries(point, h.G_RegSea_Moving_Swap) && verdict == verdicts::kSwap) {
        const Str from = WhatWasSelectedLast_Previous;
        const int from_id = WhatWasSelected_ID_Previous;
        CH_P_OffAllPanels();
        h.Army_Or_Ship_Swap(from_id, target, from, kinds::kSea);
        play_moved(h);
    } else if (carries(point, h.G_RegSea_Moving_Attack) && verdict == verdicts::kAttack) {
        ATK_P_DoOpen();
    } else if (carries(point, h.G_RegSea_Moving_Talk) && verdict == verdicts::kReferToShip) {
        SUR_P_DoOpen();
    } else {
        CH_P_OffAllPanels();
    }
}
