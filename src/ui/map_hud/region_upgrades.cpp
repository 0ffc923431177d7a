// The region panel's upgrade requests and the confirmation actions they lead to.
#include "ui/map_hud/region_upgrades.h"

#include "platform/ui.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"

using hub_objects::show;

// Raises a region's five upgradable levels in two phases, both driven by one table. A panel
// handler checks the request and poses a question; the matching free function later raises the
// level, takes the gold and redraws. Nothing is carried from one phase to the other: both read the
// selected region and the current player from the hub, so the selection has to be the same when
// the answer comes. Rows are picked by casting Upgrade to an index, so their order has to follow
// that enum.
const std::array<RegionUpgrade, 5> kRegionUpgrades = {{
    {&DataClass_Reg::Reg_Region_Lvl, &RecordsHub::Price_Up_Region_Lvls, 2, &RegionPanelHub::CH_P_Up_Region_Butt,
     &RegionPanelHub::CH_P_Up_Region_Butt_Price_Txt, &RegionPanelHub::CH_P_Up_Region_MaxLevel, &RegionPanelHub::CH_P_Up_Region_MaxLevel_Txt,
     "CH_P_Upgrade_Region_Lvl"},
    {&DataClass_Reg::Reg_Barrack_Lvl, &RecordsHub::Price_Up_Barrack_Lvls, 3, &RegionPanelHub::CH_P_Up_Barrack_Butt,
     &RegionPanelHub::CH_P_Up_Barrack_Butt_Price_Txt, &RegionPanelHub::CH_P_Up_Barrack_MaxLevel,
     &RegionPanelHub::CH_P_Up_Barrack_MaxLevel_Txt, "CH_P_Upgrade_Barrack_Lvl"},
    {&DataClass_Reg::Reg_Garrison_Lvl, &RecordsHub::Price_Up_Garrison_Lvls, 3, &RegionPanelHub::CH_P_Up_Garrison_Butt,
     &RegionPanelHub::CH_P_Up_Garrison_Butt_Price_Txt, &RegionPanelHub::CH_P_Up_Garrison_MaxLevel,
     &RegionPanelHub::CH_P_Up_Garrison_MaxLevel_Txt, "CH_P_Upgrade_Garrison_Lvl"},
    {&DataClass_Reg::Reg_Wall_Lvl, &RecordsHub::Price_Up_Wall_Lvls, 3, &RegionPanelHub::CH_P_Up_Wall_Butt,
     &RegionPanelHub::CH_P_Up_Wall_Butt_Price_Txt, &RegionPanelHub::CH_P_Up_Wall_MaxLevel, &RegionPanelHub::CH_P_Up_Wall_MaxLevel_Txt,
     "CH_P_Upgrade_Wall_Lvl"},
    {&DataClass_Reg::Reg_Port_Lvl, &RecordsHub::Price_Up_Port_Lvls, 1, &RegionPanelHub::CH_P_Up_Port_Butt,
     &RegionPanelHub::CH_P_Up_Port_Butt_Price_Txt, &RegionPanelHub::CH_P_Up_Port_MaxLevel, &RegionPanelHub::CH_P_Up_Port_MaxLevel_Txt,
     "CH_P_Upgrade_Port_Lvl"},
}};

int upgrade_price(const GamePlayScr& h, const RegionUpgrade& u, int level) {
    // The table is reached through a member pointer on the hub, so one lookup serves all five
    // kinds.
    const std::vector<int>& table = h.*u.prices;
    // With a table of 3 entries, levels 0 to 2 give a price, while 3 or a negative level gives -1.
    return level >= 0 && static_cast<std::size_t>(level) < table.size() ? table[static_cast<std::size_t>(level)] : -1;
}

namespace {

// A switch beyond the end of the list counts as off.
bool arcade(const GamePlayScr& h, std::size_t k) { return k < h.ARC_P_Marks_Bools.size() && h.ARC_P_Marks_Bools[k]; }

// An upgrade request of the selected region. The drawn tab tells what the rules refuse: the port's
// technology block and the kind's max-level marker.
void request(GamePlayScr& h, Upgrade kind) {
    const RegionUpgrade& u = region_upgrade(kind);
    // Tested before the marker, so a blocked port gets message 5 even at its highest level. Arcade
    // switch 2 lifts this block but not the level limit below.
    if (kind == Upgrade::Port && hub_objects::shown(h.CH_P_Up_Port_TechBlock) && !arcade(h, 2)) {
        h.M_UI_Wrm_Do_Add(5);
        return;
    }
    if (hub_objects::shown(h.*u.marker)) {
        h.M_UI_Wrm_Do_Add(6);
        return;
    }
    const RegScr* r = hub_objects::region(h, h.WhatWasSelected_ID);
    const DataClass_Ctr* p = h.MyData ? hub_objects::country_data(h, h.MyData->Game_Player_Currenting) : nullptr;
    // Without a region or a country record the request ends silently, with no warning.
    if (!r || !p) return;
    // A price the table does not hold is never within reach (unless nothing is paid).
    const int price = upgrade_price(h, u, (*r->MyData).*u.level + 1);
    // At level 1 the price is entry 2 of the table. A price of 0 passes even with no gold; -1
    // passes only through the arcade switch.
    if ((price >= 0 && p->Ctr_Gold >= price) || arcade(h, 1)) {
        // Only the question is raised here; level and gold stay untouched until upgrade() runs.
        h.SUR_P_DoAsk(u.key, 0, h.SP_Confirm_RegionUpgrade_OnOff);
    } else {
        h.M_UI_Wrm_Do_Add(9);
    }
}

// The level rises, the price of the new level is paid unless arcade switch 1 is on (a garrison is
// refilled for it first), and the tab is drawn again.
void upgrade(GamePlayScr& h, Upgrade kind) {
    const RegionUpgrade& u = region_upgrade(kind);
    show(h.CH_P_Main, true);
    RegScr* r = hub_objects::region(h, h.WhatWasSelected_ID);
    DataClass_Ctr* p = h.MyData ? hub_objects::country_data(h, h.MyData->Game_Player_Currenting) : nullptr;
    if (!r) return;
    // Raised first, because the garrison refill and the price both depend on the new level: going
    // from 1 to 2 pays entry 2, the one request() compared with the gold.
    const int level = ++((*r->MyData).*u.level);
    if (kind == Upgrade::Garrison) h.Reg_Do_Restore_Garrison(h.WhatWasSelected_ID);
    // Without a country record the level still rises, but nothing is paid.
    if (p && !arcade(h, 1)) {
        const int price = upgrade_price(h, u, level);
        // Skips the -1 of a missing price, which would otherwise add one gold.
        if (price > 0) p->Ctr_Gold -= price;
    }
    // Both redraws come last, once level and gold have their final values.
    h.M_UI_Do_SetPlayerPanel();
    h.CH_P_TabOn_Region_Switch();
}

}  // namespace

void RegionPanelHub::CH_P_TabOn_Up_Region_Lvl() { request(hub(), Upgrade::Region); }
void RegionPanelHub::CH_P_TabOn_Up_Barrack_Lvl() { request(hub(), Upgrade::Barrack); }
void RegionPanelHub::CH_P_TabOn_Up_Garrison_Lvl() { request(hub(), Upgrade::Garrison); }
void RegionPanelHub::CH_P_TabOn_Up_Wall_Lvl() { request(hub(), Upgrade::Wall); }
void RegionPanelHub::CH_P_TabOn_Up_Port_Lvl() { request(hub(), Upgrade::Port); }

void upgrade_region_level(GamePlayScr& h) { upgrade(h, Upgrade::Region); }
void upgrade_barrack_level(GamePlayScr& h) { upgrade(h, Upgrade::Barrack); }
void upgrade_garrison_level(GamePlayScr& h) { upgrade(h, Upgrade::Garrison); }
void upgrade_wall_level(GamePlayScr& h) { upgrade(h, Upgrade::Wall); }
void upgrade_port_level(GamePlayScr& h) { upgrade(h, Upgrade::Port); }
