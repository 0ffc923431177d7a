// The attack dialog's opening: the moving unit against what its target holds, both sides sorted,
// counted and drawn, and the attacker's chances from the battle's hundreds.
#include <algorithm>

#include "military/troops.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "ui/map_hud/attack_chances.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"
#include "ui/panels/loading_task.h"

using hub_objects::show;
using tabula::Str;

namespace {

void fill(tabula::Image* bar, float amount) {
    if (bar) bar->set_fill_amount(amount);
}

void show_image(tabula::Image* image, bool on) {
    if (image) show(image->node(), on);
}

}  // namespace

namespace attack_chances {

// For example, 300 against 100 gives 0.75. The zero-sum test guards the division, the cast to
// double avoids whole-number division, and the clamp holds the result in range if an amount is
// negative.
float share(long long a, long long d) {
    if (a == d || a + d == 0) return 0.5f;
    return std::clamp(static_cast<float>(static_cast<double>(a) / static_cast<double>(a + d)), 0.0f, 1.0f);
}

// With pairs 300/100, 200/100 and 100/0 the sum is 800; a defender's total of 200 gives 600 / 800
// = 0.75. The total is passed apart from the pairs and may exceed their sum, in which case the
// clamp gives 0. The attacker's total serves only the equality test.
float overall(long long a1, long long d1, long long a2, long long d2, long long a3, long long d3, long long at, long long dt) {
    const long long sum = (a1 + d1) + (a2 + d2) + (a3 + d3);
    if (at == dt || sum == 0) return 0.5f;
    return std::clamp(static_cast<float>(static_cast<double>(sum - dt) / static_cast<double>(sum)), 0.0f, 1.0f);
}

}  // namespace attack_chances

// Puts the widgets back to their state before a battle, then draws the attacker and the defender,
// and last fills the bars from the battle's amounts.
void MapHudHub::ATK_P_DoOpen() {
    GamePlayScr& h = hub();
    if (h.SP_Sounds_OnOff == tabula::kYES && h.AUD_ATK_P_Opened) h.AUD_ATK_P_Opened->play();
    show(h.Panel_Main_UI, false);
    show(h.Panels_Shadow_BG, true);
    show(ATK_P_Main, true);
    show(ATK_P_Countries, true);
    show(ATK_P_Victory, false);
    show(ATK_P_Defeat, false);
    for (tabula::Image* bar : {ATK_P_SuccesSlider_1_Slider, ATK_P_SuccesSlider_2_Slider, ATK_P_SuccesSlider_3_Slider, ATK_P_SuccesSlider_Main_Slider})
        fill(bar, 0);
    if (ATK_P_SuccesSlider_Main_Txt) ATK_P_SuccesSlider_Main_Txt->text = "0%";
    show(ATK_P_Button_Attack_Butt, true);
    show(ATK_P_Button_Cancel_Butt, true);
    show(ATK_P_Button_Accept_Butt, false);
    show(ATK_P_Button_Conquer_Butt, false);
    show(ATK_P_Button_Vassalise_Butt, false);
    show_image(ATK_P_Button_Vassalise_Butt_vassalize_BG_ico, false);
    show_image(ATK_P_Button_Vassalise_Butt_Flag_circle, false);

    // The attacker: the moving unit.
    const int from = WhatWasSelected_ID_Previous, to = WhatWasSelected_ID;
    // Tapping the target made it the current selection, so the moving unit is found under the
    // previous kind and id.
    const Str from_place = kinds::place_of(WhatWasSelectedLast_Previous);
    // Stays null when the attacker's record is not found; nothing is drawn for that side and the
    // battle call below receives the null kind.
    Str from_kind = tabula::kNull;
    if (from_place == kinds::kRegion || from_place == kinds::kSea) {
        // The troop calls take the unit's kind (army or ship), while the battle call takes the
        // place's kind, so both are kept.
        const Str holder = kinds::holder_of(from_place);
        const RegScr* r = from_place == kinds::kRegion ? hub_objects::region(h, from) : nullptr;
        const SeaScr* s = from_place == kinds::kSea ? hub_objects::sea(h, from) : nullptr;
        if (r || s) {
            from_kind = from_place;
            h.TroopSlots_DoRefreshTroopsOrder_InArmy(from, holder);
            h.TroopSlots_DoCountTroopsAmounts_InRegArmy(holder, from);
            h.TroopSlots_DoShowTroops_InUI("AttackPanel", tabula::kNull, "Attacker", from, (r ? r->Army_Mydata : s->Army_Mydata)->Army_CurrentOwner);
        }
    }

    // The defender: what the move attacks.
    Str to_kind = tabula::kNull;
    int owner = -1;
    const Str what = ArmyMoving_WhaTIsAttacked;
    if (what == kinds::kArmy || what == kinds::kGarrison) {
        if (const RegScr* r = hub_objects::region(h, to)) {
            to_kind = kinds::kRegion;
            // A garrison belongs to the region's owner; an army standing there has an owner of its
            // own.
            owner = what == kinds::kArmy ? r->Army_Mydata->Army_CurrentOwner : r->MyData->Reg_CurrentOwner;
        }
    } else if (what == kinds::kShip) {
        if (const SeaScr* s = hub_objects::sea(h, to)) {
            to_kind = kinds::kSea;
            owner = s->Army_Mydata->Army_CurrentOwner;
        }
    }
    if (to_kind != tabula::kNull) {
        // A garrison is counted and drawn but not sorted, as the sorting call works on a unit's
        // slots.
        if (what != kinds::kGarrison) h.TroopSlots_DoRefreshTroopsOrder_InArmy(to, what);
        h.TroopSlots_DoCountTroopsAmounts_InRegArmy(what, to);
        h.TroopSlots_DoShowTroops_InUI("AttackPanel", tabula::kNull, "Defender", to, owner);
    }

    // The chances.
    h.Battle_Do_Set_Or_Cancel_Troops_Into_Hundred("Hundred_Set", from, to, from_kind, to_kind);
    const long long a1 = h.Battle_Attacker_Type_1_Hundred_Amt, d1 = h.Battle_Defender_Type_1_Hundred_Amt;
    const long long a2 = h.Battle_Attacker_Type_2_Hundred_Damage_Amt, d2 = h.Battle_Defender_Type_2_Hundred_Damage_Amt;
    const long long a3 = h.Battle_Attacker_Type_3_Hundred_Damage_Amt, d3 = h.Battle_Defender_Type_3_Hundred_Damage_Amt;
    fill(ATK_P_SuccesSlider_1_Slider, attack_chances::share(a1, d1));
    fill(ATK_P_SuccesSlider_2_Slider, attack_chances::share(a2, d2));
    fill(ATK_P_SuccesSlider_3_Slider, attack_chances::share(a3, d3));
    // The totals come from the battle's own fields, not from adding up the pairs above.
    const float t = attack_chances::overall(a1, d1, a2, d2, a3, d3, h.Battle_Attacker_Types_All_Hundred_Amt, h.Battle_Defender_Types_All_Hundred_Amt);
    fill(ATK_P_SuccesSlider_Main_Slider, t);
    // The text is made from the same value as the bar, so the two agree.
    if (ATK_P_SuccesSlider_Main_Txt) ATK_P_SuccesSlider_Main_Txt->text = loading_percent_text(t);
}
