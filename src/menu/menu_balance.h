// The Balance tab of the new-game panel, a part of the menu scene object: the difficulty, the two
// total-war switches, the three AI grace periods in turns, and the balance defaults that the menu start
// and the tutorial launch set. The options themselves are MenuHub's fields (the game creation reads
// them); the age choice with its marks is the new-game panel's (MenuNewGame::NG_B_TabOn_Age), since the
// set-up of a scenario runs it. None of these options but the age is stored with a scenario, and
// choosing them is no edit of the scenario.
#pragma once

#include <string_view>

#include "menu/menu_part.h"

namespace tabula {
class Node;
class TextField;
}  // namespace tabula

struct MenuBalance : MenuPart<MenuBalance> {
    // --- The difficulty buttons' marks (one shown: the difficulty chosen).
    tabula::Node* NG_B_Difficult_Mark_Easy = nullptr;
    tabula::Node* NG_B_Difficult_Mark_Middle = nullptr;
    tabula::Node* NG_B_Difficult_Mark_Hard = nullptr;

    // The difficulty buttons: "Easy", "Middle" or "Hard" with its mark, the other two hidden.
    void NG_B_TabOn_Difficult_Easy();
    void NG_B_TabOn_Difficult_Middle();
    void NG_B_TabOn_Difficult_Hard();
    // Total-war switch 1 (every team at war with every other, the Neutral team not taking part) and 2
    // (every country at war with every other): "YES" and "NO" swap with the mark; any other value stays.
    void NG_B_TabOn_TotalWar_1();
    void NG_B_TabOn_TotalWar_2();
    // The end of an edit in AI field 1, 2 or 3: the value the text stands for (NG_B_AI_Turns), shown in
    // the field and kept in NG_B_AI_Setted_1 .. _3.
    void NG_B_DoSet_AI_1();
    void NG_B_DoSet_AI_2();
    void NG_B_DoSet_AI_3();
    // The balance defaults: "Easy", both total-war switches "NO" with their marks hidden, every AI field
    // "1" read by its handler.
    void NG_B_DoSet_Defaults();

private:
    void NG_B_DoSet_Difficult(const char* word, tabula::Node* mark);
    void NG_B_DoSet_AI(tabula::TextField* field, int& value);
};

// The turns an AI field's text stands for, 1 to 100: a whole number of 1 to 100 is itself, one above
// 100 (however large) is 100; the empty text, "-", 0 or less, and any text that is no whole number (a
// pasted one) are 1.
int NG_B_AI_Turns(std::string_view text);
