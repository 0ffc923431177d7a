// Builders of the turn engine's panels in the gameplay scene.
#pragma once

#include "platform/vec.h"

namespace tabula {
class Image;
class Node;
}
struct GameplaySceneBuild;

// The your-turn card: the country's flag and name, the turn, its region and army counts, the
// description line and the Start button.
void build_your_turn_card(GameplaySceneBuild& b);
// The turn report, shown while the computer countries take their turns: the flag strip over the map
// (the flags of the country whose turn runs, of the two before and of the two after it, each in its
// circle, with the country's name), and the Stop and Boost buttons.
void build_turn_report(GameplaySceneBuild& b);

// Pictures of the turn's controls that show no text (complete turn, play, stop), and of what the
// your-turn card counts (the turn, regions, armies).
enum class TurnPicture { CompleteTurn, Play, Stop, Turn, Regions, Armies };
// The picture at a point of its parent (in the middle of a button by default), in the interface's
// text colour; it takes no taps, so a tap on it reaches the button under it.
tabula::Image* add_turn_picture(GameplaySceneBuild& b, tabula::Node* parent, TurnPicture picture, float size = 56,
                                tabula::Vec2 anchor = {0.5f, 0.5f}, tabula::Vec2 pos = {});
