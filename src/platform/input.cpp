/*
 * Turns scripted presses, moves, releases and typing into the per-frame Input snapshots a program
 * would receive. Calls on InputSim only change stored state; frame() reads it out, works out
 * phases and deltas since the previous frame, and resets what lasts a single frame. The helpers at
 * the end play whole gestures through a fresh simulator and return the frames in order.
 */
#include "platform/input.h"

#include <algorithm>

namespace tabula {

const Touch* Input::touch(int finger_id) const {
    for (const Touch& t : touches)
        if (t.finger_id == finger_id) return &t;
    return nullptr;
}

// Skips ended fingers, so an id can be pressed again before its release has been shown.
InputSim::Finger* InputSim::find(int id) {
    for (Finger& f : fingers_)
        if (f.id == id && !f.ended) return &f;
    return nullptr;
}

void InputSim::press(int finger_id, Vec2 position) {
    if (find(finger_id)) return;
    fingers_.push_back({finger_id, position, position, true, false});
    if (finger_id == 0) pointer_ = position;
}

void InputSim::move(int finger_id, Vec2 position) {
    if (Finger* f = find(finger_id)) f->position = position;
    // Finger 0 moves the pointer even when it is not pressed, which gives hovering.
    if (finger_id == 0) pointer_ = position;
}

void InputSim::release(int finger_id) {
    if (Finger* f = find(finger_id)) f->ended = true;
}

// Adjacent text joins into one entry; a key in between starts a new one, so the order of text and
// keys survives.
void InputSim::type(const std::string& utf8) {
    if (!typing_.empty() && typing_.back().key == Key::None)
        typing_.back().text += utf8;
    else
        typing_.push_back({Key::None, utf8});
}

Input InputSim::frame() {
    Input in;
    std::stable_sort(fingers_.begin(), fingers_.end(), [](const Finger& a, const Finger& b) { return a.id < b.id; });
    for (Finger& f : fingers_) {
        Touch t;
        t.finger_id = f.id;
        t.position = f.position;
        // Moves between two frames add up to one delta; a new finger reports none, even if it
        // moved after the press.
        t.delta = f.began ? Vec2{} : f.position - f.last;
        if (f.began)
            t.phase = TouchPhase::Began;
        else if (f.ended)
            t.phase = TouchPhase::Ended;
        else
            t.phase = (t.delta == Vec2{}) ? TouchPhase::Stationary : TouchPhase::Moved;
        if (f.id == 0) {
            in.button_down = f.began;
            // Began wins over ended, so a quick tap gives button_down in one frame and button_up
            // in the next.
            in.button_up = f.ended && !f.began;
            in.button_held = !in.button_up;
        }
        in.touches.push_back(t);
        f.last = f.position;
        f.began = false;
    }
    // A finger pressed and released before one frame was taken shows as Began now and Ended next.
    std::erase_if(fingers_, [&](const Finger& f) {
        const Touch* t = in.touch(f.id);
        return f.ended && t && t->phase == TouchPhase::Ended;
    });
    in.pointer = pointer_;
    in.wheel = wheel_;
    in.typing = std::move(typing_);
    wheel_ = 0;
    // A moved-from container has unspecified contents, hence the explicit clear.
    typing_.clear();
    return in;
}

// Gives hold + 2 frames: press, holds, release.
std::vector<Input> tap_frames(Vec2 p, int hold) {
    InputSim sim;
    std::vector<Input> out;
    sim.press(0, p);
    out.push_back(sim.frame());
    for (int i = 0; i < hold; ++i) out.push_back(sim.frame());
    sim.release(0);
    out.push_back(sim.frame());
    return out;
}

std::vector<Input> drag_frames(Vec2 a, Vec2 b, int steps) {
    InputSim sim;
    std::vector<Input> out;
    sim.press(0, a);
    out.push_back(sim.frame());
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps from x = 0 to 8 the moves land on 2, 4, 6 and 8; the release then adds no
        // movement. Zero steps skip the loop and its division.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        sim.move(0, a + (b - a) * t);
        out.push_back(sim.frame());
    }
    sim.release(0);
    out.push_back(sim.frame());
    return out;
}

std::vector<Input> pinch_frames(Vec2 center, float start_gap, float end_gap, int steps) {
    InputSim sim;
    std::vector<Input> out;
    sim.press(0, center - Vec2{start_gap / 2, 0});
    sim.press(1, center + Vec2{start_gap / 2, 0});
    out.push_back(sim.frame());
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // From gap 100 to 200 in 2 steps: 150, then 200, so the fingers sit 75 and then 100 either
        // side of the centre.
        const float gap = start_gap + (end_gap - start_gap) * t;
        sim.move(0, center - Vec2{gap / 2, 0});
        sim.move(1, center + Vec2{gap / 2, 0});
        out.push_back(sim.frame());
    }
    sim.release(0);
    sim.release(1);
    out.push_back(sim.frame());
    return out;
}

}  // namespace tabula
