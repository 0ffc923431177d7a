// Least forms of the other tabs' steps that the new-game panel calls: each does nothing until its tab
// stands. The Regions tab (country filter, the picked country, its step) and the Teams tab (the
// selected team, its step, its redraw after a team was deleted) each move their operation from here
// into their own file when they are built.
#include "menu/main_menu_scr.h"

void MenuNewGame::NG_R_Filter_TabOn_Buttons(int) {}
void MenuNewGame::NG_R_DoSetSelectedCountry() {}
void MenuNewGame::NG_R_DoRefresh_Tab() {}
void MenuNewGame::NG_T_DoSetSelectedTeam() {}
void MenuNewGame::NG_T_DoRefresh_Tab() {}
void MenuNewGame::NG_T_DoRefresh_AfterTeamDelete() {}
