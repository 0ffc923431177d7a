// Scripted input for the screenshot mode: a short text of input events that the frame loop plays at
// given frames by pushing them into SDL's own event queue, so that they take the path real input
// takes (TABULA_INPUT=file, see the README). One event a line, '#' starts a comment:
//
//     <frame> tap <x> <y>                       press at that frame, release in the next
//     <frame> press <x> <y>                     the left button down
//     <frame> move <x> <y>                      the mouse moved (the button held if it is down)
//     <frame> release [<x> <y>]                 the left button up (where the mouse last was)
//     <frame> drag <x1> <y1> <x2> <y2> <n>      press, n moves over the next n frames, then release
//     <frame> wheel <x> <y> <steps>             the wheel over a point (away from the user positive)
//     <frame> key <name>                        a key pressed and released (SDL's names: Escape, F11)
//     <frame> text <words...>                   typed text: the rest of the line
//
// Frames count from 1, the first frame drawn. Positions are pixels of the window's picture from its
// top-left corner (what a screenshot shows at the window's default size, 1280 x 720), whole or not.
// A line that does not read so is an error naming its line; nothing is played then.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vec.h"

namespace tabula::sdl {

class SdlWindow;

struct ScriptedEvent {
    enum class Kind { Press, Move, Release, Wheel, Key, Text };
    int frame = 1;
    Kind kind = Kind::Move;
    Vec2 at;  // pixels of the picture, y down
    float steps = 0;
    SDL_Keycode key = SDLK_UNKNOWN;
    std::string text;
};

struct InputScript {
    std::vector<ScriptedEvent> events;  // by frame, in the order of the lines within a frame
    std::string error;                  // "" when the whole script was read
};

// Reads a script; `name` names it in the error ("input.txt:3: ...").
InputScript parse_input_script(std::string_view text, const std::string& name);
// The script of a file (a file that cannot be read is an error too).
InputScript load_input_script(const std::string& path);

// The window point (SDL's mouse coordinates) of a point of the window's picture in pixels, y down.
SDL_Point window_point(const SdlWindow& window, Vec2 pixels);

// Events as SDL delivers them, pushed into its queue: the left button at a window point, the mouse
// moved (with the left button held or not), the wheel, a key pressed and released, committed text.
void push_mouse_button(bool down, SDL_Point at);
void push_mouse_motion(SDL_Point at, bool held);
void push_mouse_wheel(SDL_Point at, float steps);
void push_key(SDL_Keycode key);
void push_text(std::string_view utf8);

// Plays a script frame by frame: before each frame the loop hands it the frame's number, and the
// events of that frame are pushed (those of frames already past are dropped).
class ScriptPlayer {
public:
    explicit ScriptPlayer(const InputScript& script) : script_(script) {}
    void play(int frame, const SdlWindow& window);

private:
    const InputScript& script_;
    std::size_t next_ = 0;
    bool held_ = false;  // the left button is down
};

}  // namespace tabula::sdl
