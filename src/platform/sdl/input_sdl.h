// Turns SDL events into the platform's per-frame Input.
//
//   - The mouse is touch 0 while its left button is held (press, hold, move, release); without a
//     button it only moves the pointer. The mouse events that SDL makes up from touches are ignored.
//   - Real touches are touches with small finger ids: each new finger takes the lowest id free (so the
//     first finger is 0, the primary pointer), as a phone's touch ids go.
//   - The wheel gives zoom steps (Input::wheel, positive away from the user).
//   - Committed text (SDL_TEXTINPUT: typed keys and finished IME compositions) and the editing keys go
//     to the focused input field; compositions in progress are left to the IME's own window.
//   - Escape (and a phone's back key) is the back action.
// Positions arrive in window points (mouse) or 0..1 of the window (touch) and leave as drawing pixels
// with y up, so a high-DPI window's pixels and the pointer agree.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/input.h"

namespace tabula::sdl {

class SdlInput {
public:
    // The window in its own units (points) and in pixels of its drawing.
    void set_window_size(int points_w, int points_h, int pixels_w, int pixels_h);
    void handle(const SDL_Event& event);
    // The window lost the focus: whatever is held is let go.
    void release_all();
    // The input of the next frame, with what arrived since the previous one.
    Input frame();

private:
    static constexpr std::int64_t kMouse = -1;  // the slot key of the mouse
    Vec2 from_points(float x, float y) const;
    Vec2 from_normalized(float x, float y) const;
    int take_slot(std::int64_t key);
    int slot_of(std::int64_t key) const;
    void free_slot(int slot);

    InputSim sim_;
    struct Slot {
        bool used = false;
        bool releasing = false;  // let go this frame: free once the frame is taken
        std::int64_t key = 0;
    };
    std::vector<Slot> slots_;
    bool back_ = false;
    float sx_ = 1, sy_ = 1;  // pixels per point
    int pixels_h_ = 0, pixels_w_ = 0;
};

}  // namespace tabula::sdl
