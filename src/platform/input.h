// The input of one frame, filled by the backend (or by a test) and handed to Scene::step.
//
// Positions are screen pixels with the origin at the bottom-left of the window and y growing upward.
// On desktop the mouse is touch 0: while its primary button is held the backend reports one touch with
// finger id 0 (Began on the frame the button went down, Moved or Stationary while it is held, Ended on
// the frame it went up); with the button up there is no touch. On a phone the first finger is also the
// primary pointer: the button flags follow it.
#pragma once

#include <string>
#include <vector>

#include "platform/vec.h"

namespace tabula {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger_id = 0;
    Vec2 position;  // pixels, y up
    Vec2 delta;     // movement since the last frame, pixels
    TouchPhase phase = TouchPhase::Began;
};

// Editing keys for the focused input field.
enum class Key { None, Backspace, Delete, Left, Right, Home, End, Enter };

// One piece of keyboard entry: typed UTF-8 text (key None) or an editing key.
struct Typing {
    Key key = Key::None;
    std::string text;
};

struct Input {
    // Touches of this frame, in finger order; a touch that ended is listed on the frame it ended.
    std::vector<Touch> touches;
    bool button_down = false;  // the primary button went down this frame
    bool button_held = false;  // the primary button is held: true from its down frame on, false on
                               // the frame it went up
    bool button_up = false;    // the primary button went up this frame
    Vec2 pointer;              // primary pointer position, pixels, y up
    float wheel = 0;           // wheel steps this frame, positive away from the user
    std::vector<Typing> typing;  // text typed and editing keys pressed this frame, in order
    bool back = false;         // the back action this frame (Escape on desktop, the back key on a phone)

    int touch_count() const { return static_cast<int>(touches.size()); }
    // The touch of a finger id in this frame, or null.
    const Touch* touch(int finger_id) const;
};

// Builds frames of input for tests and tools, keeping the fingers down between frames.
//   InputSim sim;
//   sim.press(0, {100, 100});  Input f1 = sim.frame();   // Began, button down
//   sim.move(0, {140, 100});   Input f2 = sim.frame();   // Moved by (40, 0)
//   sim.release(0);            Input f3 = sim.frame();   // Ended, button up
//   Input f4 = sim.frame();                              // nothing down
// Finger 0 drives the primary button and the pointer.
class InputSim {
public:
    void press(int finger_id, Vec2 position);
    void move(int finger_id, Vec2 position);
    void release(int finger_id);
    // Moves the pointer without a finger down (mouse hover).
    void hover(Vec2 position) { pointer_ = position; }
    void wheel(float steps) { wheel_ += steps; }
    void type(const std::string& utf8);
    void key(Key k) { typing_.push_back({k, {}}); }
    // The input of the next frame; what was queued since the previous frame is applied.
    Input frame();
    bool any_down() const { return !fingers_.empty(); }

private:
    struct Finger {
        int id;
        Vec2 position;
        Vec2 last;  // position in the previous frame
        bool began;
        bool ended;
    };
    Finger* find(int id);
    std::vector<Finger> fingers_;
    Vec2 pointer_;
    float wheel_ = 0;
    std::vector<Typing> typing_;
};

// Whole gestures as frame lists (the first frame presses, the last one releases).
// A tap: press and release at p, with `hold` still frames between.
std::vector<Input> tap_frames(Vec2 p, int hold = 0);
// A one-finger drag from a to b in `steps` moves, then the release.
std::vector<Input> drag_frames(Vec2 a, Vec2 b, int steps);
// Two fingers placed at center -/+ (start_gap / 2, 0), moved apart (or together) to end_gap in `steps`
// frames, then both lifted.
std::vector<Input> pinch_frames(Vec2 center, float start_gap, float end_gap, int steps);

}  // namespace tabula
