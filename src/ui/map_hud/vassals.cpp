// Vassals from the region panel and the attack dialog: the vassalise buttons' requests, the vassal
// chooser and the vassal creation of the two vassalise keys.
#include "diplomacy/country_scr.h"
#include "diplomacy/offers.h"
#include "diplomacy/relations.h"
#include "platform/ui.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "ui/map_hud/region_upgrades.h"

using hub_objects::show;

void RegionPanelHub::CH_P_TabOn_Region_Vassalise(tabula::Str _Code) {
    GamePlayScr& h = hub();
    if (_Code == "Single") {
        h.SUR_P_DoAsk("CH_P_Region_Vassalise", h.CH_P_Region_Vassalise_Single_CountryID);
    } else if (_Code == "Plural") {
        h.VSL_P_WhatPanelWasActiveBefore = "CH_P";
        h.VSL_P_DoOpen(h.WhatWasSelected_ID);
    }
}

void MapHudHub::VSL_P_DoOpen(int _WhatRegion) {
    GamePlayScr& h = hub();
    if (VSL_P_WhatPanelWasActiveBefore == "CH_P") show(CH_P_Main, false);
    if (VSL_P_WhatPanelWasActiveBefore == "ATK_P") show(ATK_P_Main, false);
    show(h.Panels_Shadow_BG, true);
    show(h.Panel_Main_UI, false);
    show(VSL_P_Main, true);
    for (tabula::Node* b : h.VSL_P_Butts_Butts) show(b, false);
    VSL_P_Butts_Butts_CountryID.resize(h.VSL_P_Butts_Butts.size(), -1);
    const RegScr* r = hub_objects::region(h, _WhatRegion);
    if (!r) return;
    // Native owners that hold no region, each on the first button still hidden; the rest find none.
    for (int native : r->Reg_Native_Owners) {
        const DataClass_Ctr* c = native == -1 ? nullptr : hub_objects::country_data(h, native);
        if (!c || c->Ctr_Regions_Amt >= 1) continue;
        for (std::size_t j = 0; j < h.VSL_P_Butts_Butts.size(); ++j) {
            if (!h.VSL_P_Butts_Butts[j] || h.VSL_P_Butts_Butts[j]->active()) continue;
            h.VSL_P_Butts_Butts[j]->set_active(true);
            VSL_P_Butts_Butts_CountryID[j] = native;
            if (j < h.VSL_P_Butts_Flags.size() && h.VSL_P_Butts_Flags[j])
                if (const tabula::WorldSprite* flag = hub_objects::at(h.Ctrs_Flags_and_Colors, native))
                    h.VSL_P_Butts_Flags[j]->sprite = flag->sprite;
            if (j < h.VSL_P_Butts_Txts.size() && h.VSL_P_Butts_Txts[j] && static_cast<std::size_t>(native) < h.Ctrs_Names.size())
                h.VSL_P_Butts_Txts[j]->text = h.Ctrs_Names[static_cast<std::size_t>(native)].str();
            break;
        }
    }
}

void RegionPanelHub::VSL_P_TabOn_Buttons(int _Index) {
    GamePlayScr& h = hub();
    if (_Index < 0 || static_cast<std::size_t>(_Index) >= h.VSL_P_Butts_Butts_CountryID.size()) return;
    show(h.VSL_P_Main, false);
    const int country = h.VSL_P_Butts_Butts_CountryID[static_cast<std::size_t>(_Index)];
    if (h.VSL_P_WhatPanelWasActiveBefore == "CH_P")
        h.SUR_P_DoAsk("CH_P_Region_Vassalise", country);
    else if (h.VSL_P_WhatPanelWasActiveBefore == "ATK_P")
        h.SUR_P_DoAsk("ATK_P_Region_Vassalise", country);
    else
        h.SUR_P_DoAsk(h.SUR_P_WhatIssue.view(), country);
}

namespace {

void vassal_creation(GamePlayScr& h, bool from_region_panel) {
    const int s = h.WhatWasSelected_ID, w = h.SUR_P_WhatID;
    const int p = h.MyData ? h.MyData->Game_Player_Currenting : -1;
    if (from_region_panel) show(h.CH_P_Main, true);
    // The vassal and its overlord must be two countries of the roster, and the region must exist:
    // otherwise the link would be written past the roster or to the player itself.
    CountryScr* vassal = hub_objects::country(h, w);
    if (!vassal || !hub_objects::country(h, p) || w == p || !hub_objects::region(h, s)) return;
    h.Reg_Do_ChangeOwner(s, w);
    relations::vassal_set(h, w, p);
    if (from_region_panel) relations::attitudes_set(h, w, p, 50);
    h.M_UI_Do_SetPlayerPanel();
    h.Regs_Do_Paint_FlagCircles(p);
    if (from_region_panel) h.CH_P_TabOn_Region_Switch();
    if (vassal->MyData->Ctr_IsPlayer == tabula::kYES) vassal->Events_Post(event_key::kYouHaveBeenVassalized, p);
}

}  // namespace

void vassalise_from_region_panel(GamePlayScr& h) { vassal_creation(h, true); }
void vassalise_after_battle(GamePlayScr& h) { vassal_creation(h, false); }
