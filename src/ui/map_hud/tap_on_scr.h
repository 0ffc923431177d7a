// TapOnScr: the tap target on an army marker, a ship marker or a sea: what it stands for, "Army",
// "Ship" or "Sea", and the region id (army) or sea id (ship, sea). The hub preparation writes both;
// the tap handling reads them. MainScr refers back to the hub.
#pragma once

#include "platform/scene.h"
#include "platform/str.h"

struct GamePlayScr;

class TapOnScr : public tabula::ComponentOf<TapOnScr> {
public:
    GamePlayScr* MainScr = nullptr;
    tabula::Str ObjectIs;
    int Object_ID = 0;
};
