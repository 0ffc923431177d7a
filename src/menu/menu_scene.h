// The menu scene (scene index 0): the scene graph and the menu's scene object MainMenuScr, made from
// the menu's scene values (menu/menu_values.h). Everything is headless; a backend draws the scene
// graph as it stands.
//
// The scene is made by builder functions, one per group of panels (menu/menu_build.h): the main
// buttons, the shadow background, the settings panel, the save list, the new-game panel's root and tab
// roots, the information and confirmation dialogs, the warning line, the loading and the wait panels.
// Each creates its widgets and assigns the menu's fields; later panels add their own builders there.
//
//     MenuScene s(menu_scene_values(), {&app, &prefs});
//     s.start();                 // the menu start: world data, language, settings, background
//     s.menu.MB_TabOn_LoadGame();
#pragma once

#include <memory>

#include "menu/main_menu_scr.h"
#include "menu/menu_values.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"

namespace tabula {
class App;
class HttpClient;
}

inline constexpr int kMenuSceneIndex = 0;

// The services a menu scene uses; they outlive it. Without a preference store the scene keeps one of
// its own in memory; without an app it has no save folder and loads no scene; without an HTTP client
// every download fails.
struct MenuServices {
    tabula::App* app = nullptr;
    tabula::Prefs* prefs = nullptr;
    tabula::HttpClient* http = nullptr;
};

class MenuScene : public tabula::SceneBase {
public:
    explicit MenuScene(MenuValues values, MenuServices services = {});
    ~MenuScene() override;

    // The menu start (MainMenuScr::Start).
    void start() override;
    tabula::Scene* graph() noexcept override { return &scene; }

    const MenuValues& values() const { return values_; }

    tabula::Scene scene;
    MainMenuScr menu;

private:
    MenuValues values_;
    std::unique_ptr<tabula::Prefs> own_prefs_;
};

// The game's menu scene. Throws tabula::CountriesDataError when data/countries.json cannot be used.
std::unique_ptr<MenuScene> build_menu_scene(MenuServices services = {});

// Scene index 0: the menu.
void register_menu_scene(tabula::SceneLoader& loader, MenuServices services = {});
