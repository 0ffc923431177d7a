// The menu's confirmation dialog, a part of the menu scene object: the question of every key (with
// the unsaved-scenario form while the working scenario is edited), the closing step by the key's
// prefix, and the actions of the answers.
#pragma once

#include <string_view>

#include "menu/menu_part.h"
#include "platform/str.h"

namespace tabula {
class Node;
class Text;
}  // namespace tabula

struct MenuQuestions : MenuPart<MenuQuestions> {
    // --- Confirmation dialog: the question key with its argument and link, its label and buttons.
    tabula::Str SUR_P_WhatIssue;
    int SUR_P_WhatID = 0;
    tabula::Str SUR_P_WhatUrl;
    tabula::Text* SUR_P_Main_Txt = nullptr;
    tabula::Node* SUR_P_Butt_Yes = nullptr;
    tabula::Node* SUR_P_Butt_No = nullptr;
    tabula::Node* SUR_P_Butt_GoToTheScenario = nullptr;
    tabula::Node* SUR_P_Butt_DontSaveTheScenario = nullptr;
    tabula::Node* SUR_P_Butt_Cancel = nullptr;

    // ===== Confirmation dialog =====
    // Opens the dialog for the question key SUR_P_WhatIssue.
    void SUR_P_DoOpen();
    // Closes the dialog by the key's prefix and runs the key's action for the button ("Yes",
    // "GoToScenario", "DontSaveScenario"; any other string only closes).
    void SUR_P_TabOn_Buttons(std::string_view _WhatButton);

    // The answers "Yes" to deleting a stored scenario (its slot of the selected map: the button hidden,
    // the store's keys switched off and dropped, slot 0 set up) and a team (team SUR_P_WhatID: its name,
    // flags and attitudes both ways, its members to team 0, team 0 selected; the Teams tab, when shown,
    // is drawn again). Both live with the new-game panel (menu/menu_new_game.cpp).
    void SUR_P_DoDelete_Scenario();
    void SUR_P_DoDelete_Team();
    // The answer "Yes" to removing an attitude pair: the selected team and team SUR_P_WhatID drop each
    // other from their attitude lists, the row goes; the edit flag stays as it is (menu/menu_teams.cpp).
    void SUR_P_DoDelete_TeamFromAttitudes();

};
