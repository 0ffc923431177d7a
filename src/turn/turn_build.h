// Builders of the turn engine's panels in the gameplay scene.
#pragma once

namespace tabula {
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

// The pictures of the turn controls that show no text.
enum class TurnControl { CompleteTurn, Play, Stop };
// A picture of the control on the button, in the interface's text colour, taking no taps itself.
void add_control_icon(GameplaySceneBuild& b, tabula::Node* button, TurnControl control);
