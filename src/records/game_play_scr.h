// GamePlayScr: the hub of a gameplay scene, composed of the parts each subsystem declares. It is the
// text fill's view of the scene too (LanguageScrHub): the scene's LanguageScr reaches the hub's
// language, age and the labels the fill writes through LanguageScr_View.
#pragma once

#include "military/military_hub.h"
#include "records/looks_hub.h"
#include "records/records_hub.h"
#include "texts/language_scr.h"
#include "turn/turn_hub.h"
#include "ui/diplomacy/diplomacy_screens_hub.h"
#include "ui/diplomacy/offer_kinds_hub.h"
#include "ui/diplomacy/world_map_hub.h"
#include "ui/map_hud/map_hud_hub.h"
#include "ui/map_hud/region_panel_hub.h"
#include "ui/panels/panels_hub.h"

struct GamePlayScr : RecordsHub, LooksHub, TurnHub, MilitaryHub, MapHudHub, RegionPanelHub, DiplomacyScreensHub, OfferKindsHub, WorldMapHub, PanelsHub, LanguageScrHub {
    GamePlayScr() = default;
    GamePlayScr(const GamePlayScr&) = delete;
    GamePlayScr& operator=(const GamePlayScr&) = delete;

    LanguageHubView LanguageScr_View() override;
};
