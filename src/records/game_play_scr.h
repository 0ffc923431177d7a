// GamePlayScr: the hub of a gameplay scene, composed of the parts each subsystem declares.
#pragma once

#include "records/records_hub.h"
#include "ui/map_hud/map_hud_hub.h"

struct GamePlayScr : RecordsHub, MapHudHub {
    GamePlayScr() = default;
    GamePlayScr(const GamePlayScr&) = delete;
    GamePlayScr& operator=(const GamePlayScr&) = delete;
};
