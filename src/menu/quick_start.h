// The scene the game opens on while it has no menu scene of its own (scene index 0, where the menu
// will stand): it makes the menu's world data on a headless menu, sets up a built-in scenario (the
// first of map 0, "2013", unless told otherwise) with the owner of region 0 as the one player, creates
// the game into save slot 999 as the new-game panel does, and loads the gameplay scene of the map,
// whose opening loads the game and shows its notes.
#pragma once

#include "menu/headless_menu.h"
#include "platform/scene_loader.h"

namespace tabula {
class App;
class Prefs;
}  // namespace tabula

inline constexpr int kQuickStartSceneIndex = 0;

class QuickStartScene : public tabula::SceneBase {
public:
    QuickStartScene(tabula::App& app, tabula::Prefs& prefs, int map = 0, int slot = 0);

    void start() override;
    tabula::Scene* graph() noexcept override { return &world_.scene; }

    MainMenuScr& menu() noexcept { return world_.menu; }

private:
    tabula::App& app_;
    tabula::Prefs& prefs_;
    int map_;
    int slot_;
    MenuWorld world_;
};

// Registers the quick start at scene index 0; app and prefs outlive the loader's scenes.
void register_quick_start_scene(tabula::SceneLoader& loader, tabula::App& app, tabula::Prefs& prefs);
