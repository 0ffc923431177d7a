#include "tutorial/tutorial_scr.h"

void TutorialScr::ManualStart() {
    _Txts.resize(kTutorialSteps);
    _Pos.resize(kTutorialSteps, ' ');
    _Butt.resize(kTutorialSteps, ' ');
    _Txt_Currenting = -1;
    Tutorial_TabOn_Button();
}

void TutorialScr::Tutorial_TabOn_Button() {
    if (_Txt_Currenting >= kTutorialSteps - 1) return;
    ++_Txt_Currenting;
}
