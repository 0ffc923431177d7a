#include "records/game_play_scr.h"
