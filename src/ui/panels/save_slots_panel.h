// The Yes of the save panel's questions: saving into a slot, loading one and deleting one, each in
// steps 0.001 s apart behind the wait panel (rows of the confirmation actions).
#pragma once

#include "platform/tasks.h"

struct GamePlayScr;

// Saves the game into slot SUR_P_WhatID, the save panel in view, and draws the slot as used.
tabula::Task SAV_P_Yes_Save(GamePlayScr& h);
// Loads slot SUR_P_WhatID: a save of another map opens that map's scene, which loads it; a save of
// this map is loaded in place and the game resumes. A load that cannot succeed (no file, a file the
// save reader refuses, a stored map that is none of the three) gives warning 14 and the game stays.
tabula::Task SAV_P_Yes_Load(GamePlayScr& h);
// Deletes slot SUR_P_WhatID: its summary keys and its file; the slot drawn empty.
tabula::Task SAV_P_Yes_Delete(GamePlayScr& h);
