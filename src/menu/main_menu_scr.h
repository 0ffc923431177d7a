// MainMenuScr: the scene object of the menu, composed of the parts that own its fields: the world data
// and the game creation (records/menu_world_data.h), what every part of the menu shares
// (menu/menu_hub.h), the menu shell (menu/menu_shell.h), the confirmation dialog
// (menu/menu_questions.h), the version check and the news (menu/menu_news.h), the new-game panel
// (menu/menu_new_game.h) with its Regions tab (menu/menu_regions.h), Teams tab (menu/menu_teams.h),
// Balance tab (menu/menu_balance.h) and Player tab (menu/menu_players.h), and the menu texts
// (texts/menu_texts.h), which reach the other parts through MenuTexts_View().
#pragma once

#include "menu/menu_balance.h"
#include "menu/menu_hub.h"
#include "menu/menu_new_game.h"
#include "menu/menu_news.h"
#include "menu/menu_players.h"
#include "menu/menu_questions.h"
#include "menu/menu_regions.h"
#include "menu/menu_shell.h"
#include "menu/menu_teams.h"
#include "records/menu_world_data.h"
#include "texts/menu_texts.h"

struct MainMenuScr : MenuWorldData, MenuHub, MenuShell, MenuQuestions, MenuNews, MenuNewGame, MenuRegions, MenuBalance,
                     MenuPlayers, MenuTeams, MenuTexts {
    MainMenuScr() = default;
    MainMenuScr(const MainMenuScr&) = delete;
    MainMenuScr& operator=(const MainMenuScr&) = delete;

    MenuTextsView MenuTexts_View() override;
};
