// MainMenuScr: the scene object of the menu, composed of the parts that own its fields: the world data
// and the game creation (records/menu_world_data.h), what every part of the menu shares
// (menu/menu_hub.h), the menu shell (menu/menu_shell.h), the confirmation dialog
// (menu/menu_questions.h), the version check and the news (menu/menu_news.h), the new-game panel
// (menu/menu_new_game.h) with its Balance tab (menu/menu_balance.h) and Player tab
// (menu/menu_players.h), and the menu texts (texts/menu_texts.h), which reach the other parts through
// MenuTexts_View(). The new-game panel's other tabs add their parts here.
#pragma once

#include "menu/menu_balance.h"
#include "menu/menu_hub.h"
#include "menu/menu_new_game.h"
#include "menu/menu_news.h"
#include "menu/menu_players.h"
#include "menu/menu_questions.h"
#include "menu/menu_shell.h"
#include "records/menu_world_data.h"
#include "texts/menu_texts.h"

struct MainMenuScr : MenuWorldData, MenuHub, MenuShell, MenuQuestions, MenuNews, MenuNewGame, MenuBalance, MenuPlayers,
                     MenuTexts {
    MainMenuScr() = default;
    MainMenuScr(const MainMenuScr&) = delete;
    MainMenuScr& operator=(const MainMenuScr&) = delete;

    MenuTextsView MenuTexts_View() override;
};
