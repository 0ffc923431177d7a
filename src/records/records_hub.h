// Fields and operations of the hub that belong to the game records, the start and the saves.
#pragma once

#include "platform/str.h"
#include "records/hub_part.h"

struct RecordsHub : HubPart<RecordsHub> {
    // Scene links, start flags and environment.
    bool Start_IsAllowed = false;
    bool PrepareScene = false;
    int PrepareScene_ID = 0;
    bool PrepareScene_and_start = false;
    tabula::Str Game_GameVersion;
    int Game_MapID = 0;
    int Game_RegionsForWin = 0;
    tabula::Str Data_SaveLoadPath;
    tabula::Str Data_SaveLoadFileName;
    bool Tutorial_IsOn = false;
};
