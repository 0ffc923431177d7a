// The move-mode questions of the confirmation dialog: asking a blocking country about the way (its
// title and button states), and the buttons Cancel leaves to it: ask to move aside, ask for passage,
// Accept (move mode again) and Negotiations.
#include "ui/map_hud/move_questions.h"

#include <algorithm>

#include "diplomacy/country_scr.h"
#include "military/troops.h"
#include "platform/ui.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

using hub_objects::show;
using tabula::Str;

namespace {

bool refer_to(const Str& key) { return key == "ReferToRegion" || key == "ReferToArmy" || key == "ReferToShip"; }

// Stands at -1 without a game record; comparisons with country ids must allow for it.
int current_player(const GamePlayScr& h) { return h.MyData ? h.MyData->Game_Player_Currenting : -1; }

// The unit at the place a selection kind and id name; null for another kind or a missing place.
const DataClass_Army* unit_at(const GamePlayScr& h, const Str& kind, int id) {
    // Works on the place, so an army and its region lead to the same unit, as do a ship and its
    // sea.
    const Str place = kinds::place_of(kind);
    if (place == kinds::kRegion)
        if (const RegScr* r = hub_objects::region(h, id)) return r->Army_Mydata.get();
    if (place == kinds::kSea)
        if (const SeaScr* s = hub_objects::sea(h, id)) return s->Army_Mydata.get();
    return nullptr;
}

// An index outside the array reads as no, so an id of -1 is harmless here.
bool yes_at(const tabula::StrArray& a, int i) { return i >= 0 && static_cast<std::size_t>(i) < a.size() && a[static_cast<std::size_t>(i)] == tabula::kYES; }

void set_interactable(tabula::Node* o, bool on) {
    if (tabula::Button* b = o ? o->get<tabula::Button>() : nullptr) b->interactable = on;
}

// The selection back on the moving unit, the dialog closed and the HUD back.
void back_to_moving_unit(GamePlayScr& h) {
    // Must come before move mode is opened again, since that takes its unit from the current
    // selection, which during a question is still the blocked target.
    h.WhatWasSelectedLast = h.WhatWasSelectedLast_Previous;
    h.WhatWasSelected_ID = h.WhatWasSelected_ID_Previous;
    show(h.Panel_Main_UI, true);
    show(h.Panels_Shadow_BG, false);
    show(h.SUR_P_Main, false);
}

}  // namespace

namespace move_questions {

void title(GamePlayScr& h) {
    const int w = h.SUR_P_WhatID;
    if (!refer_to(h.SUR_P_WhatIssue) || w < 0) return;
    if (h.SUR_P_Title_Circle) show(h.SUR_P_Title_Circle->node(), true);
    if (h.SUR_P_Title_Flag)
        if (const tabula::WorldSprite* flag = hub_objects::at(h.Ctrs_Flags_and_Colors, w)) h.SUR_P_Title_Flag->sprite = flag->sprite;
    if (h.SUR_P_Title_Name && static_cast<std::size_t>(w) < h.Ctrs_Names.size()) h.SUR_P_Title_Name->text = h.Ctrs_Names[static_cast<std::size_t>(w)].str();
    const DataClass_Ctr* them = hub_objects::country_data(h, w);
    const DataClass_Ctr* me = hub_objects::country_data(h, current_player(h));
    const int p = current_player(h);
    tabula::Color colour = h.Col_CountryCircle_Neutra_White;
    // The first match wins, so vassalage hides alliance, trade and war: a trading partner that is
    // also the player's vassal shows the vassal colour. The test p >= 0 keeps a missing player,
    // -1, from matching a vassal field that holds -1.
    if (them && them->Ctr_IsVassalOf == p && p >= 0) colour = h.Col_CountryCircle_Vassal_Green;
    else if (me && me->Ctr_IsVassalOf == w) colour = h.Col_CountryCircle_Ally_Green;
    else if (me && yes_at(me->Octrs_IsMyVassal, w)) colour = h.Col_CountryCircle_Vassal_Green;
    else if (me && yes_at(me->Octrs_Alliance, w)) colour = h.Col_CountryCircle_Ally_Green;
    else if (me && yes_at(me->Octrs_Trade, w)) colour = h.Col_CountryCircle_Trade_White;
    else if (me && yes_at(me->Octrs_War, w)) colour = h.Col_CountryCircle_Enemy_Red;
    if (h.SUR_P_Title_Circle) h.SUR_P_Title_Circle->color = colour;
}

void button_states(GamePlayScr& h) {
    const Str key = h.SUR_P_WhatIssue;
    if (!refer_to(key)) return;
    // The blocker is the current selection and the moving unit the previous one. A region question
    // is about the land itself, so no blocking unit is looked up for it. Both tests only grey
    // buttons; nothing here enables them again.
    if (key != "ReferToRegion") {
        const DataClass_Army* blocker = unit_at(h, h.WhatWasSelectedLast, h.WhatWasSelected_ID);
        const DataClass_Ctr* owner = blocker ? hub_objects::country_data(h, blocker->Army_CurrentOwner) : nullptr;
        if (owner && owner->Ctr_IsPlayer == tabula::kYES) set_interactable(h.SUR_P_Butt_AskMoveArmy, false);
    }
    const Str moving = h.WhatWasSelectedLast_Previous;
    const DataClass_Army* unit = unit_at(h, moving, h.WhatWasSelected_ID_Previous);
    // Compares the kind itself, not its place: a previous selection of kind "Region" finds the
    // army too, yet leaves Negotiations as it was.
    if ((moving == kinds::kArmy || moving == kinds::kShip) && unit && unit->Army_CurrentOwner != current_player(h))
        set_interactable(h.SUR_P_Butt_Negotiations, false);
}

}  // namespace move_questions

void MapHudHub::SUR_P_TabOn_AskMoveArmy() {
    GamePlayScr& h = hub();
    const Str place = kinds::place_of(WhatWasSelectedLast);
    // Acts on the tapped target, where the blocker stands, and is given the place kind, so "Army"
    // is passed on as "Region".
    if (!place.empty()) h.Army_Or_Ship_Do_Action("SetRegionOrSeaFree", WhatWasSelected_ID, place);
    // Accept replaces both the ask button and Cancel, so the same request can't be sent again from
    // this dialog and the way on leads back into move mode.
    show(SUR_P_Butt_Accept, true);
    show(SUR_P_Butt_AskMoveArmy, false);
    show(SUR_P_Butt_Cancel, false);
}

void MapHudHub::SUR_P_TabOn_AskArmyPass() {
    GamePlayScr& h = hub();
    const DataClass_Army* unit = unit_at(h, WhatWasSelectedLast_Previous, WhatWasSelected_ID_Previous);
    // The request goes out in the name of the moving unit's owner, which need not be the current
    // player.
    const int sender = unit ? unit->Army_CurrentOwner : -1;
    CountryScr* receiver = hub_objects::country(h, SUR_P_WhatID);
    // Without a moving unit there is nobody to ask for.
    if (receiver && sender >= 0) {
        // A clean bundle: no amount or region mark of an earlier one travels with it.
        receiver->Offers_Do_Clear(0);
        std::fill(receiver->Offers_Ints.begin(), receiver->Offers_Ints.end(), 0);
        receiver->Offers_A_Regions_Str.fill(tabula::kNO);
        receiver->Offers_P_Regions_Str.fill(tabula::kNO);
        // The bundle has to be complete before DipOffers_Receive is called, as that call names
        // only the sender and the rest lies in the receiver's own fields.
        if (receiver->Offers_Strs.size() > 0) receiver->Offers_Strs[0] = "pass";
        receiver->DipOffers_Receive(sender, tabula::kNO);
        // The event list is set up at once only when the country asked is the one now playing.
        if (SUR_P_WhatID == current_player(h)) h.EVL_P_Do_SetPlayerEvents(SUR_P_WhatID);
    }
    // The buttons change even when no request was sent for lack of a unit or receiver, so the
    // dialog can still be left through Accept.
    show(SUR_P_Butt_Accept, true);
    show(SUR_P_Butt_AskArmyPass, false);
    show(SUR_P_Butt_Cancel, false);
}

// The order matters. With an army in region 7 stopped at region 9, the selection goes from 9 back
// to 7, the panels close, and move mode then starts for 7. It asks for new verdicts on the
// neighbours, so the marks follow whatever the request has changed. A unit without move points is
// refused there as usual.
void MapHudHub::SUR_P_TabOn_Accept() {
    back_to_moving_unit(hub());
    CH_P_OffAllPanels();
    CH_P_TabOn_Army_Move();
}

void MapHudHub::SUR_P_TabOn_Negotiations() {
    show(SUR_P_Main, false);
    // Set before the call so that the negotiations open with the questioned country selected.
    // Unlike Accept, this path leaves the map selection on the blocked target.
    SelectedCountry_diplomacy = SUR_P_WhatID;
    DIL_P_TabOn_Negotiations();
}
