// The gameplay scene: the scene graph, the hub and the scene objects of one map, made from scene
// values (records/scene_values.h). Everything is headless; a backend draws the scene graph as it
// stands.
//
// The scene is made by builder functions, one per part of the scene, each in the folder of the
// subsystem that owns it: the roster and the map objects (records/), the attack dialog
// (ui/map_hud/), the diplomacy list, offer panel, world map and inbox dialog (ui/diplomacy/), the
// country panel, technology tree and arcade mode (ui/panels/). Each creates its objects and widgets
// and assigns the hub's fields; a panel that needs more widgets grows its own builder.
//
//     SceneValues v;                                     // a fixture map and a roster of its own
//     v.maps = {std::make_shared<MapData>(load_map_data(path))};
//     v.countries = game_country_looks();
//     GameplayScene s(std::move(v));
//     s.start();                                         // map preparation, then hub preparation
//     s.hub.Regs_Scrs.size() ...
#pragma once

#include <memory>
#include <string>

#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "records/game_play_scr.h"
#include "records/scene_values.h"

class NotUsedScript;

// What the builders of the scene's parts share while the scene is made.
struct GameplaySceneBuild {
    tabula::Scene& scene;
    GamePlayScr& hub;
    NotUsedScript& prep;
    const SceneValues& values;
    tabula::GameObject* canvas;     // the root of the interface
    tabula::GameObject* templates;  // an inactive holder of templates and of the roster's renderers
    tabula::Sprite disc;            // a white disc: circles, towns and marker icons
};

class GameplayScene : public tabula::SceneBase {
public:
    explicit GameplayScene(SceneValues values);

    // The scene's start: when the scene is marked for preparation, the map preparation for
    // PrepareScene_ID, which ends with the hub preparation.
    void start() override;
    // The graph the frame loop feeds with input and draws.
    tabula::Scene* graph() noexcept override { return &scene; }

    const SceneValues& values() const { return values_; }
    NotUsedScript& preparation() const { return *prep_; }

    tabula::Scene scene;
    GamePlayScr hub;

private:
    SceneValues values_;
    NotUsedScript* prep_ = nullptr;
};

// The scene of map 0, 1 or 2 from the game's data. Throws MapDataError or tabula::CountriesDataError.
std::unique_ptr<GameplayScene> build_game_scene(int map_id);

// Scene indexes 1, 2 and 3: the gameplay scenes of maps 0, 1 and 2.
void register_gameplay_scenes(tabula::SceneLoader& loader);

// Helpers of the builders.
// A new object of the interface (with a RectTransform), the last child of parent (the canvas when
// null), filling its parent.
tabula::GameObject* ui_object(GameplaySceneBuild& b, std::string name, tabula::GameObject* parent);
// A panel root: a hidden interface object under the canvas.
tabula::GameObject* ui_panel(GameplaySceneBuild& b, std::string name);
// A list content whose layout group places its children in a column (vertical) or a row.
tabula::GameObject* ui_list_content(GameplaySceneBuild& b, std::string name, tabula::GameObject* parent, bool vertical);
// The four relation lists of a country card (vassals, allies, trades, wars): one row content each
// under a "Relations" object of the card.
void ui_relation_lists(GameplaySceneBuild& b, tabula::GameObject* card, tabula::GameObject*& vassals,
                       tabula::GameObject*& allies, tabula::GameObject*& trades, tabula::GameObject*& wars);
