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
//     GameplayScene s(std::move(v), {&app, &prefs, &ads});
//     s.start();        // map and hub preparation, the start record, and the opening task started
//     s.tasks().run_until_idle();                        // the opening to its end
//     s.hub.Regs_Scrs.size() ...
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "records/game_play_scr.h"
#include "records/scene_values.h"
#include "texts/language_scr.h"
#include "tutorial/tutorial_scr.h"
#include "ui/panels/ads_scr.h"

namespace tabula {
class App;
class AdService;
class RandomSource;
}  // namespace tabula
class NotUsedScript;

// The services a gameplay scene uses; they outlive it. Without a preference store the scene keeps one
// of its own in memory; without an app it has no save folder; without an advert service no adverts;
// without a random source its draws come from the process-wide one.
struct GameplayServices {
    tabula::App* app = nullptr;
    tabula::Prefs* prefs = nullptr;
    tabula::AdService* ads = nullptr;
    tabula::RandomSource* random = nullptr;  // the process-wide source when null
};

// What the builders of the scene's parts share while the scene is made.
struct GameplaySceneBuild {
    tabula::Scene& scene;
    GamePlayScr& hub;
    LanguageScr& texts;  // the scene's text store: the labels the language fill writes
    NotUsedScript& prep;
    const SceneValues& values;
    tabula::Node* canvas;     // the root of the interface
    tabula::Node* templates;  // an inactive holder of templates and of the roster's renderers
    tabula::Sprite disc;            // a white disc: circles, towns and marker icons
};

class GameplayScene : public tabula::SceneBase {
public:
    explicit GameplayScene(SceneValues values, GameplayServices services = {});
    ~GameplayScene() override;

    // The scene's start (GamePlayScr::Start): the frame-rate target; when the scene is marked for
    // preparation, the map preparation for PrepareScene_ID, which ends with the hub preparation; the
    // start record; then the opening task on the scene's timed tasks.
    void start() override;
    // The graph the frame loop feeds with input and draws.
    tabula::Scene* graph() noexcept override { return &scene; }

    const SceneValues& values() const { return values_; }
    NotUsedScript& preparation() const { return *prep_; }

    tabula::Scene scene;
    GamePlayScr hub;
    // The scene's other long-lived objects, each referring back to the hub.
    LanguageScr texts;
    TutorialScr tutorial;
    ADsScr adverts;

private:
    SceneValues values_;
    NotUsedScript* prep_ = nullptr;
    std::unique_ptr<tabula::Prefs> own_prefs_;
};

// The scene of map 0, 1 or 2 from the game's data. Throws MapDataError or tabula::CountriesDataError.
std::unique_ptr<GameplayScene> build_game_scene(int map_id, GameplayServices services = {});

// Scene indexes 1, 2 and 3: the gameplay scenes of maps 0, 1 and 2, each built in two stages (the map
// file, then the scene), so that an asynchronous load reports its progress.
void register_gameplay_scenes(tabula::SceneLoader& loader, GameplayServices services = {});

// Helpers of the builders.
// A new object of the interface (with a Layout), the last child of parent (the canvas when
// null), filling its parent.
tabula::Node* ui_object(GameplaySceneBuild& b, std::string name, tabula::Node* parent);
// A panel root: a hidden interface object under the canvas.
tabula::Node* ui_panel(GameplaySceneBuild& b, std::string name);
// A list content whose layout group places its children in a column (vertical) or a row.
tabula::Node* ui_list_content(GameplaySceneBuild& b, std::string name, tabula::Node* parent, bool vertical);
// A fixed-size interface object placed at a point of its parent (anchor and pivot 0..1), offset by pos.
tabula::Node* ui_box(GameplaySceneBuild& b, std::string name, tabula::Node* parent, tabula::Vec2 size,
                           tabula::Vec2 anchor = {0.5f, 0.5f}, tabula::Vec2 pos = {});
// The same with an image of that colour.
tabula::Image* ui_image(GameplaySceneBuild& b, std::string name, tabula::Node* parent, tabula::Vec2 size,
                        tabula::Color color, tabula::Vec2 anchor = {0.5f, 0.5f}, tabula::Vec2 pos = {});
// A text label filling its parent, in the interface's text colour; it takes no taps.
tabula::Text* ui_label(GameplaySceneBuild& b, std::string name, tabula::Node* parent,
                       tabula::TextAlign align = tabula::TextAlign::Center);
// A picture that takes no taps: an image of the sprite in the colour, size x size, at a point of its parent.
tabula::Image* ui_picture(GameplaySceneBuild& b, std::string name, tabula::Node* parent, tabula::Sprite sprite, tabula::Color colour,
                          float size, tabula::Vec2 anchor = {0.5f, 0.5f}, tabula::Vec2 pos = {});
// A label in a box of its own at a point of its parent, in a size of text.
tabula::Text* ui_text(GameplaySceneBuild& b, std::string name, tabula::Node* parent, tabula::Vec2 size, tabula::Vec2 anchor,
                      tabula::Vec2 pos, int font_size, tabula::TextAlign align = tabula::TextAlign::Left);
// A button with its background image and its label, running on_click when tapped.
tabula::Node* ui_button(GameplaySceneBuild& b, std::string name, tabula::Node* parent, tabula::Vec2 size,
                              tabula::Vec2 anchor, tabula::Vec2 pos, std::function<void()> on_click);
// The label of a button made by ui_button, its text set to that size (null for another object).
tabula::Text* ui_button_label(tabula::Node* button, int font_size);
// The background colour of a button made by ui_button.
void ui_button_colour(tabula::Node* button, tabula::Color colour);
// A field for a whole number: a white box that clips what is typed, with its black text at the left
// in that size; it holds "0" until something is typed.
tabula::TextField* ui_number_field(GameplaySceneBuild& b, std::string name, tabula::Node* parent, tabula::Vec2 size,
                                   tabula::Vec2 anchor, tabula::Vec2 pos, int font_size, int character_limit);
// A panel's "i" button: a disc with an "i" that opens the information dialog on its help topic.
tabula::Node* ui_info_button(GameplaySceneBuild& b, std::string name, tabula::Node* parent, float size, tabula::Vec2 anchor,
                             tabula::Vec2 pos, const char* topic);
// A white picture of a shape for images to tint, 64 pixels across with soft edges, added to the
// scene's sprites once under its name: `inside` answers for points of -1..1 on both axes (y up).
tabula::Sprite ui_shape_sprite(GameplaySceneBuild& b, const std::string& name, const std::function<bool(float, float)>& inside);
// n marks in a row under parent: small images, hidden until their option is in force.
std::vector<tabula::Image*> ui_marks(GameplaySceneBuild& b, const std::string& name, tabula::Node* parent, int n);

