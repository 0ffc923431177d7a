// The unit model: garrisons, troop slots and their order, raising and removing an army.
#include <algorithm>
#include <array>

#include "military/places.h"
#include "platform/str_array.h"

using tabula::kNull;
using tabula::kYES;
using tabula::Str;

namespace {

using hub_objects::shown;

// The slots (and ranks, none for a garrison) of a holder kind and id.
struct Holder {
    tabula::StrArray* slots = nullptr;
    std::vector<int>* ranks = nullptr;
    int* counts[4] = {};  // type 1, type 2, type 3, all
};

// The record of an army or a ship and the counts of its map object (named alike in both).
template <class Scr>
Holder unit_holder(Scr& s) {
    Holder k;
    k.slots = &s.Army_Mydata->Army_TroopSlots;
    k.ranks = &s.Army_Mydata->Army_TroopRangs;
    k.counts[0] = &s.Army_TroopType_1_Amt;
    k.counts[1] = &s.Army_TroopType_2_Amt;
    k.counts[2] = &s.Army_TroopType_3_Amt;
    k.counts[3] = &s.Army_TroopTypes_ALL_Amt;
    return k;
}

Holder holder_of(const GamePlayScr& h, Str kind, int id) {
    if (kind == kinds::kArmy) {
        if (RegScr* r = hub_objects::region(h, id)) return unit_holder(*r);
    } else if (kind == kinds::kShip) {
        if (SeaScr* s = hub_objects::sea(h, id)) return unit_holder(*s);
    } else if (kind == kinds::kGarrison) {
        if (RegScr* r = hub_objects::region(h, id)) {
            Holder k;
            k.slots = &r->MyData->Reg_GarrisonSlots;
            k.counts[0] = &r->Reg_Garrison_TroopType_1_Amt;
            k.counts[1] = &r->Reg_Garrison_TroopType_2_Amt;
            k.counts[2] = &r->Reg_Garrison_TroopType_3_Amt;
            k.counts[3] = &r->Reg_Garrison_TroopTypes_ALL_Amt;
            return k;
        }
    }
    return {};
}

std::size_t slot_count(const tabula::StrArray& slots) { return std::min(kRecordTroopSlots, slots.size()); }

// The composition template of a new army by the draw r of 0..100: 21 of the 101 values keep "523".
Str template_of_draw(int r) {
    static const Str k523{"523"}, k532{"532"}, k622{"622"}, k631{"631"}, k712{"712"};
    if (r >= 0 && r <= 19) return k523;
    if (r >= 20 && r <= 39) return k532;
    if (r >= 40 && r <= 59) return k622;
    if (r >= 60 && r <= 79) return k631;
    if (r >= 81 && r <= 100) return k712;
    return k523;
}

}  // namespace

void MilitaryHub::Reg_Do_Restore_Garrison(int _Reg_ID) {
    RegScr* r = hub_objects::region(hub(), _Reg_ID);
    if (!r) return;
    // Squads of tiers 0, 1 and 2 per level; the rest of the ten slots empty.
    static constexpr std::array<std::array<int, 3>, 3> kLevels = {{{4, 0, 0}, {3, 3, 0}, {2, 4, 2}}};
    const int level = r->MyData->Reg_Garrison_Lvl;
    if (level < 1 || level > 3) return;
    tabula::StrArray& slots = r->MyData->Reg_GarrisonSlots;
    std::size_t s = 0;
    for (std::size_t tier = 0; tier < 3; ++tier)
        for (int n = 0; n < kLevels[static_cast<std::size_t>(level - 1)][tier]; ++n, ++s)
            if (s < slots.size()) slots[s] = kTroopKeys[tier];
    for (; s < kRecordGarrisonSlots && s < slots.size(); ++s) slots[s] = kNull;
}

void MilitaryHub::TroopSlots_DoCountTroopsAmounts_InRegArmy(Str _WhomToCount, int _WhomToCount_ID) {
    const Holder k = holder_of(hub(), _WhomToCount, _WhomToCount_ID);
    if (!k.slots) return;
    int by_type[4] = {};
    for (std::size_t i = 0; i < slot_count(*k.slots); ++i) {
        const TroopKey key = troop_key((*k.slots)[i]);
        if (key.squad()) ++by_type[key.type];
    }
    *k.counts[0] = by_type[1];
    *k.counts[1] = by_type[2];
    *k.counts[2] = by_type[3];
    *k.counts[3] = by_type[1] + by_type[2] + by_type[3];
}

void MilitaryHub::TroopSlots_DoRefreshTroopsOrder_InArmy(int _Army_ID, Str _Type) {
    const Holder k = holder_of(hub(), _Type, _Army_ID);
    if (!k.slots) return;
    tabula::StrArray& slots = *k.slots;
    const std::size_t n = slot_count(slots);
    auto rank_at = [&k](std::size_t i) { return k.ranks && i < k.ranks->size() ? (*k.ranks)[i] : 0; };

    // Each output slot takes the first untaken input slot of the lowest key still left.
    std::array<int, kRecordTroopSlots> order{};
    std::array<bool, kRecordTroopSlots> taken{};
    for (std::size_t i = 0; i < n; ++i) order[i] = troop_key(slots[i]).order;
    std::array<Str, kRecordTroopSlots> out_keys;
    std::array<int, kRecordTroopSlots> out_ranks{};
    out_keys.fill(kNull);
    std::size_t j = 0;
    for (int key = 0; key < static_cast<int>(kTroopKeys.size()); ++key)
        for (std::size_t i = 0; i < n; ++i)
            if (!taken[i] && order[i] == key) {
                taken[i] = true;
                out_keys[j] = kTroopKeys[static_cast<std::size_t>(key)];
                out_ranks[j] = rank_at(i);
                ++j;
            }

    if (k.ranks) {
        // Squads of one key are interchangeable: only their ranks are put in order, low to high.
        for (int pass = 0; pass < 10; ++pass)
            for (std::size_t s = 0; s + 1 < n; ++s)
                if (out_keys[s] == out_keys[s + 1] && out_ranks[s] > out_ranks[s + 1]) std::swap(out_ranks[s], out_ranks[s + 1]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        slots[i] = out_keys[i];
        if (k.ranks && i < k.ranks->size()) (*k.ranks)[i] = out_ranks[i];
    }
}

void MilitaryHub::Army_HireArmy(int _WhichRegion) {
    GamePlayScr& h = hub();
    const Place p = place_of(h, kinds::kRegion, _WhichRegion);
    if (!p || p.present()) return;
    RegScr& r = *p.reg;
    DataClass_Army& a = p.army();

    // 1. The composition template.
    a.Army_TroopsOrderType = template_of_draw(h.random_range(0, 101));
    // 2. One squad of basic infantry.
    a.Army_TroopSlots.fill(kNull);
    std::fill(a.Army_TroopRangs.begin(), a.Army_TroopRangs.end(), 0);
    if (!a.Army_TroopSlots.empty()) a.Army_TroopSlots[0] = kTroopKeys[0];
    // 3. It belongs to the region's owner, whoever hires it.
    a.Army_CurrentOwner = r.MyData->Reg_CurrentOwner;
    if (DataClass_Ctr* owner = hub_objects::country_data(h, a.Army_CurrentOwner)) ++owner->Ctr_Armies_Amt;
    // 4. The marker; no move in the turn it is raised.
    r.Army_HasBeen_Hired_or_Moved();
    a.Army_MovePoints = 0;
    a.Army_DisbandWarmings = 0;
    r.Army_HasBeen_MoveAvaiableIco_OnOff();
    p.set_present(true);

    // 5. The computer's turn and the country panel's mass hire pay through the country actions.
    if (shown(h.TRN_P_Main) || shown(h.Panel_Corner)) return;
    // 6. A player's hire from the region panel.
    const bool free = h.ARC_P_Marks_Bools.size() > 1 && h.ARC_P_Marks_Bools[1];
    if (!free && h.MyData)
        if (DataClass_Ctr* payer = hub_objects::country_data(h, h.MyData->Game_Player_Currenting)) {
            payer->Ctr_Gold -= h.Price_Army_Gold;
            payer->Ctr_Recruits -= h.Price_Army_Recruits;
        }
    h.M_UI_Do_SetPlayerPanel();
    h.CH_P_TabOn_Army_Switch();
}

void MilitaryHub::Army_DisbandArmy(int _Which_ID) { Army_DisbandArmy(_Which_ID, hub().WhatWasSelectedLast); }

void MilitaryHub::Army_DisbandArmy(int _Which_ID, Str _Kind) {
    GamePlayScr& h = hub();
    const Place p = place_of(h, _Kind, _Which_ID);
    if (!p || !p.present()) return;
    if (DataClass_Ctr* owner = hub_objects::country_data(h, p.army().Army_CurrentOwner)) --owner->Ctr_Armies_Amt;
    p.set_present(false);
    if (!shown(h.TRN_P_Main)) h.M_UI_Do_SetPlayerPanel();
}
