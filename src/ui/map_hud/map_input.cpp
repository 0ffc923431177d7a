// Taps on the map: on regions (RegScr) and on army and ship markers and seas (TapOnScr), and the flag
// sizes that follow the zoom.
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "tutorial/tutorial_scr.h"
#include "ui/map_hud/camera_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"
#include "ui/map_hud/tap_on_scr.h"

using hub_objects::shown;

namespace {

const tabula::Str kArmy{"Army"}, kShip{"Ship"}, kSea{"Sea"};

// A pointer position as the tap test measures it: the screen point (pixels) taken as a world point
// through the camera's world-to-viewport conversion. These units shrink on the screen as the view
// closes in, so the tolerance of a tap shrinks with the zoom.
tabula::Vec3 tap_units(const GamePlayScr& h, tabula::Vec2 screen) {
    const tabula::Vec3 p{screen};
    return h.Cam ? h.Cam->world_to_viewport_point(p) : p;
}

// A release is a tap when it moved less than 32 of those units on both axes.
constexpr float kTapTolerance = 32;
bool is_tap(tabula::Vec3 press, tabula::Vec3 release) {
    return std::fabs(release.x - press.x) < kTapTolerance && std::fabs(release.y - press.y) < kTapTolerance;
}

// The map takes drags and taps (the camera's gate); a scene without the camera's script takes them.
bool map_takes_taps(const GamePlayScr& h) { return !h.CamScr || h.CamScr->Map_MoveTouch_IsAllowed; }

// The tutorial's regions with their tap targets: while its target is shown, the region takes a tap
// even when the map is locked.
constexpr std::array<std::pair<int, std::string_view>, 9> kTutorialRegionTargets = {{
    {150, "_HintButt_Region_1"},
    {237, "_HintButt_Region_2"},
    {20, "_HintButt_Region_3"},
    {129, "_HintButt_Region_4"},
    {127, "_HintButt_Region_5"},
    {144, "_HintButt_Region_6"},
    {153, "_HintButt_Region_7"},
    {1, "_HintButt_Region_8"},
    {177, "_HintButt_Region_9"},
}};

bool tutorial_target_shown(const GamePlayScr& h, int region) {
    if (!h.Tutorial_IsOn || !h.Tutorial_Scr) return false;
    for (const auto& [id, target] : kTutorialRegionTargets)
        if (id == region) {
            const tabula::Node* o = h.Tutorial_Scr->Object(target);
            return o && o->active_in_tree();
        }
    return false;
}

// The tutorial's regions whose tap also opens the army tab (their armies are the lesson's).
bool tutorial_army_region(int region) { return region == 129 || region == 144 || region == 153 || region == 237; }

}  // namespace

void RegScr::Reg_Press(tabula::Vec2 screen) {
    if (!MainScr || shown(MainScr->TRN_P_Main)) return;
    StartPos = tap_units(*MainScr, screen);
}

void RegScr::Reg_Release(tabula::Vec2 screen) {
    if (!MainScr) return;
    GamePlayScr& h = *MainScr;
    if (shown(h.TRN_P_Main)) return;
    if (!map_takes_taps(h) && !tutorial_target_shown(h, Reg_ID)) return;
    PosAfter = tap_units(h, screen);
    if (!is_tap(StartPos, PosAfter)) return;
    // The region selected before takes back its owner's colour.
    if (const RegScr* before = hub_objects::region(h, h.WhatWasSelected_ID))
        if (const tabula::WorldSprite* owner = hub_objects::at(h.Ctrs_Flags_and_Colors, before->MyData->Reg_CurrentOwner))
            if (tabula::WorldSprite* area = hub_objects::at(h.Regs_Areas_Colors, h.WhatWasSelected_ID)) area->color = owner->color;
    Reg_TabOn_Region();
    if (h.Tutorial_IsOn && tutorial_army_region(Reg_ID)) h.CH_P_TabOn_Army_Switch();
}

void RegScr::Reg_TabOn_Region() {
    if (!MainScr) return;
    MainScr->WhatWasSelected_ID_Previous = MainScr->WhatWasSelected_ID;
    MainScr->WhatWasSelected_ID = Reg_ID;
    MainScr->CH_P_TabOn_Region_Switch();
}

void RegScr::SetMeToMySeaNeighbors() {
    if (!MainScr) return;
    for (int number : Sea_Neighbors_Ints) {
        SeaScr* sea = hub_objects::at(MainScr->Seas_Scrs, number - 1);  // 0 and numbers past the list name none
        if (!sea) continue;
        std::vector<int>& coast = sea->Neighbors_Ints;
        coast.push_back(0);
        for (int& entry : coast)
            if (entry == 0) {
                entry = Reg_ID + 1;
                break;
            }
    }
}

void TapOnScr::Tap_Press(tabula::Vec2 screen) {
    if (!MainScr || shown(MainScr->TRN_P_Main)) return;
    if (ObjectIs != kArmy && ObjectIs != kShip && ObjectIs != kSea) return;
    StartPos = tap_units(*MainScr, screen);
}

void TapOnScr::Tap_Release(tabula::Vec2 screen) {
    if (!MainScr) return;
    GamePlayScr& h = *MainScr;
    if (shown(h.TRN_P_Main)) return;
    if (ObjectIs != kArmy && ObjectIs != kShip && ObjectIs != kSea) return;
    if (!map_takes_taps(h)) return;
    PosAfter = tap_units(h, screen);
    if (!is_tap(StartPos, PosAfter)) return;
    // Outside move mode the tab that stood open closes first, for a sea too: a ship tab left drawn
    // over an empty or foreign sea would move or disband what stands there.
    // Move mode as the tap found it (the tabs called below may end it).
    const bool moving = h.ArmyMoving;
    if (!moving) h.CH_P_OffAllPanels();
    h.WhatWasSelected_ID_Previous = h.WhatWasSelected_ID;
    h.WhatWasSelected_ID = Object_ID;
    if (ObjectIs == kArmy) {
        if (h.WhatWasSelectedLast == kShip) {
            // From a ship: in move mode the tap is a move target on the army's region.
            h.CH_P_TabOn_Region_Switch();
            if (!moving) h.CH_P_TabOn_Army_Switch();
        } else {
            // In the tutorial the army of a region whose target shows stands over that target: its tap
            // is the region's (counted by the region tab), and then the army's as ever.
            if (!moving && tutorial_target_shown(h, Object_ID)) h.CH_P_TabOn_Region_Switch();
            // Twice, so that the previous kind is "Army" too.
            h.CH_P_TabOn_Army_Switch();
            h.CH_P_TabOn_Army_Switch();
        }
    } else if (ObjectIs == kShip) {
        // In move mode a tap on a ship is a tap on its sea.
        if (moving)
            h.CH_P_TabOn_Sea_Switch();
        else
            h.CH_P_TabOn_Ship_Switch();
    } else {
        h.CH_P_TabOn_Sea_Switch();
    }
}

void MapHudHub::Regs_Do_Check_SizeOfFlagsAndCircles(float _Size) {
    GamePlayScr& h = hub();
    const RegScr* first = hub_objects::at(h.Regs_Scrs, 0);
    if (!first || !first->Reg_Flag_Circle) return;
    const float width = first->Reg_Flag_Circle->node()->local_scale.x;
    tabula::Vec2 circle, flag;
    if (_Size > 0.2f && width < h.MAP_Size_Circle_Standard.x) {
        circle = h.MAP_Size_Circle_Standard;
        flag = h.MAP_Size_FlagIcon_Standard;
    } else if (_Size <= 0.2f && width >= h.MAP_Size_Circle_Standard.x) {
        circle = h.MAP_Size_Circle_Decreased;
        flag = h.MAP_Size_FlagIcon_Decreased;
    } else {
        return;
    }
    for (RegScr* r : h.Regs_Scrs) {
        if (!r) continue;
        if (r->Reg_Flag_Circle) r->Reg_Flag_Circle->node()->local_scale = tabula::Vec3{circle.x, circle.y, 0};
        if (r->Reg_Flag_Ico) r->Reg_Flag_Ico->node()->local_scale = tabula::Vec3{flag.x, flag.y, 0};
    }
}
