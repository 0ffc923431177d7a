/*
 * Draws from the hub's own random source, else the process-wide one.
 */
#include "records/game_play_scr.h"

#include "platform/random.h"

int RecordsHub::random_range(int min, int max) {
    return random ? random->range(min, max) : tabula::random_range(min, max);
}
