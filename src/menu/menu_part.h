// The menu's scene object is one object, MainMenuScr, composed of part structs the way the gameplay hub
// is (records/hub_part.h): the world data and the game creation (MenuWorldData in src/records/), the
// menu's own fields (MenuHub here) and the menu texts (MenuTexts in src/texts/). A part reaches the rest
// of the menu through hub(); its bodies live in .cpp files that include menu/main_menu_scr.h.
#pragma once

struct MainMenuScr;

template <class Part>
struct MenuPart {
    MainMenuScr& hub() { return static_cast<MainMenuScr&>(static_cast<Part&>(*this)); }
    const MainMenuScr& hub() const { return static_cast<const MainMenuScr&>(static_cast<const Part&>(*this)); }
};
