// MainMenuScr: the scene object of the menu, composed of the parts that own its fields: the world data
// and the game creation (records/menu_world_data.h), the menu's own fields (menu/menu_hub.h) and the
// menu texts (texts/menu_texts.h), which reach the other parts through MenuTexts_View().
#pragma once

#include "menu/menu_hub.h"
#include "records/menu_world_data.h"
#include "texts/menu_texts.h"

struct MainMenuScr : MenuWorldData, MenuHub, MenuTexts {
    MainMenuScr() = default;
    MainMenuScr(const MainMenuScr&) = delete;
    MainMenuScr& operator=(const MainMenuScr&) = delete;

    MenuTextsView MenuTexts_View() override;
};
