// The game record of a clean map, as the new-game creation makes it from the clean scenario (every
// region owned by country 0, no army, no team, the age "2021") in the only mode such a scenario allows,
// spectator: country 0 is the current country and the computer plays every country. A gameplay scene
// holds one at its own sizes until a slot is loaded, so that every object has records from the start.
#pragma once

#include <cstddef>
#include <memory>

#include "records/records.h"

// Countries, regions and seas as given (their arrays hold one fresh record each); the news list is
// left empty, as the creation leaves it.
std::shared_ptr<DataClass_Game> clean_game_record(std::size_t countries, std::size_t regions, std::size_t seas);
