// Least forms of the other tabs' steps that the new-game panel calls: each does nothing until its tab
// stands. The Regions tab (country filter, the picked country, its step) moves its operations from here
// into its own file when it is built; the Teams tab's are in menu/menu_teams.cpp.
#include "menu/main_menu_scr.h"

void MenuNewGame::NG_R_Filter_TabOn_Buttons(int) {}
void MenuNewGame::NG_R_DoSetSelectedCountry() {}
void MenuNewGame::NG_R_DoRefresh_Tab() {}
