// TapOnScr: the tap target on an army marker, a ship marker or a sea: what it stands for, "Army",
// "Ship" or "Sea", and the region id (army) or sea id (ship, sea). The hub preparation writes both;
// the tap handling reads them. MainScr refers back to the hub.
#pragma once

#include "platform/scene.h"
#include "platform/str.h"
#include "platform/vec.h"

struct GamePlayScr;

class TapOnScr : public tabula::ComponentOf<TapOnScr> {
public:
    GamePlayScr* MainScr = nullptr;
    tabula::Str ObjectIs;
    int Object_ID = 0;
    // Positions of the press and the release, as RegScr keeps them (the same tap test).
    tabula::Vec3 StartPos;
    tabula::Vec3 PosAfter;

    // The press on the marker or sea (its TapReceiver calls it): recorded unless the turn report is
    // shown or the target is none of "Army", "Ship", "Sea".
    void Tap_Press(tabula::Vec2 screen);
    // The release over the target that took the press: while the map takes taps, a tap selects the
    // army (its region), the ship or the sea and opens its tab; outside move mode the region panel is
    // closed first.
    void Tap_Release(tabula::Vec2 screen);
};
