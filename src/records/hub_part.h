// The gameplay hub is one object, GamePlayScr, whose fields and operations are declared per subsystem in
// part structs (RecordsHub in src/records/, MapHudHub in src/ui/map_hud/, ...). GamePlayScr derives from
// every part, so callers use flat names (hub.Game_MapID, hub.UI_Do_Set_ResourceAmount_With_Spaces_InUI(5)).
// Inside a part, the rest of the hub is reached through hub(); its body is instantiated where GamePlayScr
// is complete, that is in the part's .cpp file, which includes records/game_play_scr.h.
#pragma once

struct GamePlayScr;

template <class Part>
struct HubPart {
    GamePlayScr& hub() { return static_cast<GamePlayScr&>(static_cast<Part&>(*this)); }
    const GamePlayScr& hub() const { return static_cast<const GamePlayScr&>(static_cast<const Part&>(*this)); }
};
