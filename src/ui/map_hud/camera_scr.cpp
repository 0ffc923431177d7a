#include "ui/map_hud/camera_scr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui.h"
#include "platform/world.h"
#include "records/game_play_scr.h"

namespace {

bool shown(const tabula::Node* o) { return o && o->active_in_tree(); }

// The largest frame rate the label writes: beyond it (a frame time next to 0) the label keeps its text.
constexpr float kMostFramesPerSecond = 1e6f;

}  // namespace

void CameraScr::attached() {
    if (tabula::Scene* s = scene()) update_ = s->on_update([this](float dt) { Frame_Step(scene()->input(), dt); });
}

void CameraScr::detached() {
    if (tabula::Scene* s = scene(); s && update_) s->remove_update(update_);
    update_ = 0;
}

void CameraScr::Frame_Step(const tabula::Input& input, float dt) {
    show_frame_rate(dt);
    const bool dimmed = shown(Panels_Shadow_BG);
    gate(input, dimmed);
    if (dimmed) return;  // over a modal panel the map neither pans nor zooms
    pan(input, dt);
    pinch(input);
    wheel(input);
}

void CameraScr::show_frame_rate(float dt) {
    if (!fps_show_allowed) return;
    DELTATIME += (dt - DELTATIME) * 0.1f;
    // A frame time of 0 (or next to it) has no frame rate to show: the label keeps what it shows.
    if (!(DELTATIME > 0)) return;
    const float fps = 1 / DELTATIME;
    if (!(fps <= kMostFramesPerSecond)) return;
    FPS = fps;
    if (fps_txt) fps_txt->text = std::to_string(static_cast<long>(std::ceil(FPS)));
}

void CameraScr::gate(const tabula::Input& input, bool dimmed) {
    // Over a widget: some finger of this frame is on one. With no finger down the flag keeps its value.
    if (dimmed) {
        IsMouseOverUI = true;
    } else if (!input.touches.empty()) {
        const tabula::Scene* s = scene();
        IsMouseOverUI = s && std::any_of(input.touches.begin(), input.touches.end(),
                                         [s](const tabula::Touch& t) { return s->is_pointer_over_widget(t.finger_id); });
    }
    if (dimmed) {
        Map_MoveTouch_IsAllowed = false;
        return;
    }
    if (!Map_MoveTouch_IsAllowed) {
        // Locked until every finger is lifted (or the primary one lets go). A finger that comes down
        // alone begins a new gesture: the lock of the last one (lifted over a widget, whose flag
        // outlives the lift, or over a panel that closed) does not carry over to it.
        const bool new_gesture = input.button_down && input.touch_count() == 1;
        if (input.touches.empty() || !input.button_held || new_gesture)
            Map_MoveTouch_IsAllowed = true;
        else
            return;
    }
    if (input.touch_count() > 1 || (Map_MoveTouch_IsAllowed && IsMouseOverUI)) Map_MoveTouch_IsAllowed = false;
}

void CameraScr::pan(const tabula::Input& input, float dt) {
    if (!Map_MoveTouch_IsAllowed || !Cam || !Cam->node()) return;
    const tabula::Vec3 under = Cam->screen_to_world_point(tabula::Vec3{input.pointer});
    if (input.button_down) {
        MapMoving_StartTouch = under;
    } else if (input.button_held) {
        MapMoving_TargetTouch = MapMoving_StartTouch - under;
        // The camera covers 20 x dt of the offset each frame, so the anchor glides back under the
        // finger. Never more than the whole offset: after a long frame the camera would pass the finger,
        // and below 10 frames a second swing further out each frame.
        const float step = std::min(20 * dt, 1.0f);
        Cam->node()->local_position += MapMoving_TargetTouch * step;
    }
}

void CameraScr::pinch(const tabula::Input& input) {
    if (!Map_Zoom_IsAllowed || Map_MoveTouch_IsAllowed || IsMouseOverUI || input.touch_count() < 2) return;
    const tabula::Touch& a = input.touches[0];
    const tabula::Touch& b = input.touches[1];
    const float before = ((a.position - a.delta) - (b.position - b.delta)).length();
    const float now = (a.position - b.position).length();
    Map_Zooming((now - before) * 0.01f);
}

void CameraScr::wheel(const tabula::Input& input) {
    if (input.wheel == 0 || !Map_Zoom_IsAllowed || !Cam || !Cam->node() || Map_CloseUpSpeed <= 0) return;
    const tabula::Scene* s = scene();
    if (s && s->is_pointer_over_widget(-1)) return;
    // Each step away from the user scales the view by (1 - Map_WheelStep), each step towards undoes
    // one; the map point under the pointer stays under it.
    const tabula::Vec3 point{input.pointer};
    const tabula::Vec3 before = Cam->screen_to_world_point(point);
    const float size = Cam->view_size;
    Map_Zooming(size * (1 - std::pow(1 - Map_WheelStep, input.wheel)) / Map_CloseUpSpeed);
    const tabula::Vec3 after = Cam->screen_to_world_point(point);
    Cam->node()->local_position += tabula::Vec3{before.x - after.x, before.y - after.y, 0};
}

void CameraScr::Map_Zooming(float increment) {
    if (!Cam) return;
    Cam->view_size = std::clamp(Cam->view_size - Map_CloseUpSpeed * increment, kSizeClosest, kSizeWidest);
    if (MainScr) MainScr->Regs_Do_Check_SizeOfFlagsAndCircles(Cam->view_size);
}

void CameraScr::Map_ZoomingBySlider() {
    if (!Cam) return;
    static constexpr float kSizes[10] = {1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
    if (M_UI_MapCloseUpSlider) {
        const float v = M_UI_MapCloseUpSlider->value();
        if (v >= 0 && v <= 9 && std::floor(v) == v) Cam->view_size = kSizes[static_cast<int>(v)];
    }
    if (MainScr) MainScr->Regs_Do_Check_SizeOfFlagsAndCircles(Cam->view_size);
}
