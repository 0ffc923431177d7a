// The move-mode questions' parts of the confirmation dialog's opening.
#pragma once

struct GamePlayScr;

namespace move_questions {

// The title of a question about country SUR_P_WhatID: its flag and name in a circle coloured by its
// relation to the current player. Nothing for other keys or an id below 0.
void title(GamePlayScr& h);
// The ask button greyed for a blocking unit of a player, Negotiations greyed when the moving unit is
// not the current player's own. Nothing for other keys.
void button_states(GamePlayScr& h);

}  // namespace move_questions
