// Move mode's steps that the region panel's closing and its region tab call.
#pragma once

struct GamePlayScr;

namespace move_mode {

// Takes the marks off the neighbours of the previous and of the current selection: areas back in
// their owners' colours, moving points hidden, the markers under swap and talk marks taking taps again.
void take_marks_off(GamePlayScr& h);

// A region tapped in move mode (the selection kind already "Region", the previous selection the
// moving unit): the move, the swap, the attack dialog, the question, or the move ended and the tapped
// region's tab drawn.
void dispatch_region_tap(GamePlayScr& h);

}  // namespace move_mode
