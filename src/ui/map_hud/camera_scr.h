// CameraScr: the map camera's own script, on the camera's object. The hub holds it in CamScr; MainScr
// refers back to the hub. Each frame, after the UI events, it
//   1. writes the frame rate (while fps_show_allowed),
//   2. decides whether the map may be dragged and its objects tapped (Map_MoveTouch_IsAllowed), and
//      whether a finger is over a widget (IsMouseOverUI),
//   3. pans the map under a dragging finger (the camera glides after it),
//   4. zooms with two fingers, and with the mouse wheel on a desktop.
// A gesture that starts on a widget, over a modal panel (the dimmed background) or with two fingers
// keeps the map locked until every finger is lifted; the map's taps (RegScr, TapOnScr) read the lock.
#pragma once

#include "platform/input.h"
#include "platform/scene.h"
#include "platform/vec.h"

namespace tabula {
class Camera;
class Node;
class Slider;
class Text;
}  // namespace tabula

struct GamePlayScr;

class CameraScr : public tabula::ComponentOf<CameraScr> {
public:
    GamePlayScr* MainScr = nullptr;
    bool fps_show_allowed = false;  // the frame rate is written into fps_txt only while true
    tabula::Text* fps_txt = nullptr;
    float FPS = 0;        // the last frames per second computed
    float DELTATIME = 0;  // the smoothed frame time, seconds
    tabula::Node* Panels_Shadow_BG = nullptr;  // the dimmed background behind every modal panel
    tabula::Slider* M_UI_MapCloseUpSlider = nullptr;  // the HUD's zoom slider, whole values 0 to 9
    tabula::Camera* Cam = nullptr;
    float Map_CloseUpSpeed = 0;  // view size taken away per zoom increment
    float Map_WheelStep = 0;     // share of the view size one wheel step takes away (towards: gives back)
    tabula::Vec3 MapMoving_StartTouch;   // the world point under the finger when the drag began
    tabula::Vec3 MapMoving_TargetTouch;  // the drag's last offset: the anchor minus the point under it now
    bool Map_MoveTouch_IsAllowed = true;  // the map takes a drag and taps on its objects
    bool Map_Zoom_IsAllowed = false;      // pinch and wheel zoom act (off in the tutorial)
    bool IsMouseOverUI = false;           // some finger was over a widget when it was last down

    // The view sizes the zoom stays within.
    static constexpr float kSizeClosest = 0.1f;
    static constexpr float kSizeWidest = 1.0f;

    // The frame's step (see the top); the scene calls it each frame with the frame's input.
    void Frame_Step(const tabula::Input& input, float dt);
    // View size := size - Map_CloseUpSpeed x increment, within 0.1 .. 1.0; then the flag circles follow
    // the new size. A positive increment closes in.
    void Map_Zooming(float increment);
    // The slider's value 0 .. 9 sets the view size 1.0, 0.9, ... 0.1 (another value leaves it); then the
    // flag circles follow the size.
    void Map_ZoomingBySlider();

protected:
    void attached() override;
    void detached() override;

private:
    void show_frame_rate(float dt);
    void gate(const tabula::Input& input, bool dimmed);
    void pan(const tabula::Input& input, float dt);
    void pinch(const tabula::Input& input);
    void wheel(const tabula::Input& input);

    tabula::Scene::UpdateId update_ = 0;
};
