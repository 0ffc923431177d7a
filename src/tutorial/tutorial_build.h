// Builder of the tutorial's layer in the gameplay scene, and the scene's side of the tutorial.
//
// The layer (Tutorial_UI_Panel, hidden until the tutorial runs) holds Tutorial_Content: the four text
// panels with their labels and next buttons. The region targets are rings on the map over their
// regions. Every other highlight and target is made and registered here, and waits in a hidden holder
// until the tutorial starts and the placement (tutorial/tutorial_places.h) moves it over its control.
//
// A tap on a control under a shown target reaches the control first and then the tutorial
// (Tutorial_TabOn_HintButton); the targets themselves take no taps.
#pragma once

#include <array>
#include <memory>

#include "platform/scene.h"
#include "platform/str.h"
#include "platform/vec.h"
#include "tutorial/tutorial_scr.h"

namespace tabula {
class Shape;
}

struct GameplaySceneBuild;
struct GamePlayScr;

// The tutorial's scene values for map 0, the map of its game.
namespace tutorial_values {
// The camera's places: step 0 (region 150), step 21 (regions 237, 20 and 129), the first conquest of
// chain E (regions 129 and 127), its second (regions 144, 153, 1 and 177); the camera keeps its depth.
inline constexpr tabula::Vec2 kCameraPos1{-0.29f, 0.36f};
inline constexpr tabula::Vec2 kCameraPos2{0.04f, 0.48f};
inline constexpr tabula::Vec2 kCameraPos3{0.01f, 0.39f};
inline constexpr tabula::Vec2 kCameraPos4{-0.60f, 0.22f};
inline constexpr float kHintPaitSpeed = 0.35f;
// The highlights pulse from white to amber; the targets from pale to bright green.
inline constexpr std::array<tabula::Color, 4> kHintsColors{
    tabula::Color{1, 1, 1, 0.95f}, tabula::Color{1, 0.9f, 0.45f, 0.95f}, tabula::Color{1, 0.75f, 0.15f, 0.95f},
    tabula::Color{1, 0.9f, 0.45f, 0.95f}};
inline constexpr std::array<tabula::Color, 4> kHintButtsColors{
    tabula::Color{0.6f, 1, 0.6f, 0.85f}, tabula::Color{0.4f, 1, 0.4f, 0.95f}, tabula::Color{0.15f, 0.95f, 0.15f, 1},
    tabula::Color{0.4f, 1, 0.4f, 0.95f}};
}  // namespace tutorial_values

// The frames of the highlights and targets: their lines' widths and the margin they keep around the
// control they frame, canvas units.
inline constexpr float kTutorialHintLine = 7;
inline constexpr float kTutorialTargetLine = 9;
inline constexpr float kTutorialFrameMargin = 8;

// A rectangular frame `line` units wide inside an image of that size, in units of the image.
std::shared_ptr<const tabula::Shape> tutorial_frame_shape(tabula::Vec2 size, float line);

// The gameplay hub as the tutorial's host: the language the scene shows, the flag sizes, and the
// confirmation actions, and the placement of the highlights and targets over the panels' controls.
class TutorialSceneHost : public tabula::ComponentOf<TutorialSceneHost>, public TutorialScrHub {
public:
    GamePlayScr* MainScr = nullptr;

    // The stored language code when it names texts of its own, else the code of the language the
    // scene shows in its place (the device's), as every other text of the scene does.
    tabula::Str Tutorial_Language() override;
    void Tutorial_Fit_Flags(float view_size) override;
    void Tutorial_Confirm(tabula::Str question) override;
    void Tutorial_Place_Objects() override;
};

// The tutorial's panel and content over the HUD (hidden until the tutorial runs), the region targets
// on the map, the registry of every highlight and target, and the scene values.
void build_tutorial_layer(GameplaySceneBuild& b);
