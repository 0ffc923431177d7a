// TutorialScr: the guided first game of the gameplay scene. The hub holds it in Tutorial_Scr;
// _MainScr refers back to the hub.
//
// So far it holds what the scene opening and the your-turn card use: the step counter, the step tables
// and the tap target over the card's Start button. The steps, their texts and hints, the camera moves
// and the hint animations come with the tutorial itself.
#pragma once

#include <string>
#include <vector>

#include "platform/str.h"

namespace tabula {
class Node;
}
struct GamePlayScr;

inline constexpr int kTutorialSteps = 64;

class TutorialScr {
public:
    GamePlayScr* _MainScr = nullptr;
    int _Txt_Currenting = -1;  // the step shown, 0 to 63; -1 before the first
    int _HowManyClicksLeftBeforeOnPanel = 0;
    std::vector<tabula::Str> _Txts;  // the text of each step
    std::string _Pos;                // per step the side of its text panel: 'U', 'D', 'L' or 'R'
    std::string _Butt;               // per step '1' when its panel shows the next button
    tabula::Node* _HintButt_YTR_P_Start = nullptr;  // the tap target over the card's Start

    // Sets the tutorial up once the game is loaded: the step tables sized to the 64 steps, then step 0.
    void ManualStart();
    // The next step (nothing from step 63 on).
    void Tutorial_TabOn_Button();
};
