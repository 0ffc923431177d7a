// GamePlayScr: the hub of a gameplay scene, composed of the parts each subsystem declares.
#pragma once

#include "military/military_hub.h"
#include "records/looks_hub.h"
#include "records/records_hub.h"
#include "turn/turn_hub.h"
#include "ui/diplomacy/diplomacy_screens_hub.h"
#include "ui/map_hud/map_hud_hub.h"
#include "ui/panels/panels_hub.h"

struct GamePlayScr : RecordsHub, LooksHub, TurnHub, MilitaryHub, MapHudHub, DiplomacyScreensHub, PanelsHub {
    GamePlayScr() = default;
    GamePlayScr(const GamePlayScr&) = delete;
    GamePlayScr& operator=(const GamePlayScr&) = delete;
};
