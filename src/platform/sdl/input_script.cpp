/*
 * Turns a text script into a list of input events ordered by frame, and later feeds them to SDL's
 * queue. load_input_script() reads the file for parse_input_script(), which gives either the
 * complete list or an error and no events. ScriptPlayer::play() walks that list once, with next_
 * as its place, maps picture pixels to window points and builds the SDL events through the push
 * functions. It relies on the sorted order and on frame numbers that rise from call to call.
 */
#include "platform/sdl/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/files.h"
#include "platform/sdl/window.h"

namespace tabula::sdl {
namespace {

constexpr int kMostFrames = 1000000;
constexpr float kMostPixels = 100000;

// The words of a line, and where each begins (for the rest of a text line).
struct Words {
    // Both lists have the same length: for "5 text hi" the starts are 0, 2 and 7. The words are
    // views into the script's text, which must outlive them.
    std::vector<std::string_view> words;
    std::vector<std::size_t> starts;
};
Words split(std::string_view line) {
    Words w;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // Blanks at the end of a line lead here; without the check an empty word would be added.
        if (i >= line.size()) break;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        w.words.push_back(line.substr(start, i - start));
        w.starts.push_back(start);
    }
    return w;
}

std::optional<int> whole(std::string_view s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use, so the end must be reached as well:
    // "12x" is refused, and a number too big for int sets ec.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<float> number(std::string_view s) {
    // from_chars for floats is not in every standard library of Debian 12's compilers: parse by hand.
    const std::string text(s);
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // strtof accepts "inf" and "nan" and turns an overflowing number into infinity; isfinite
    // refuses all three, so the range checks of the callers work on ordinary numbers.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

InputScript parse_input_script(std::string_view text, const std::string& name) {
    InputScript out;
    Vec2 last;  // where the mouse was last put, for a release without a place
    std::string_view rest = text;
    for (int line_no = 1; !rest.empty(); ++line_no) {
        // Without a newline find() gives npos, which min cuts to the size of the rest. The min in
        // remove_prefix does the same for the newline itself: with one last character left, end +
        // 1 would be 2, one past what remains.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view code = line.substr(0, line.find('#'));  // a text ends at a '#' too
        const Words w = split(code);
        // Blank and comment lines are skipped after line_no has counted them, so an error names
        // the line as an editor shows it.
        if (w.words.empty()) continue;
        auto fail = [&](const std::string& why) {
            // Events of earlier lines are dropped, so a caller never gets half a script together
            // with an error.
            out.events.clear();
            out.error = name + ":" + std::to_string(line_no) + ": " + why;
            return out;
        };
        const std::optional<int> frame = whole(w.words[0]);
        if (!frame || *frame < 1 || *frame > kMostFrames) return fail("the line must begin with a frame from 1 to 1000000");
        if (w.words.size() < 2) return fail("an event must follow the frame");
        const std::string_view kind = w.words[1];
        // Counts the words after the frame and the kind, so the first argument is w.words[2].
        // place() does not check its indexes: each branch must test args before calling it.
        const std::size_t args = w.words.size() - 2;
        auto place = [&](std::size_t i) -> std::optional<Vec2> {
            const std::optional<float> x = number(w.words[i]), y = number(w.words[i + 1]);
            if (!x || !y || *x < 0 || *y < 0 || *x > kMostPixels || *y > kMostPixels) return std::nullopt;
            return Vec2{*x, *y};
        };
        auto add = [&](int f, ScriptedEvent::Kind k, Vec2 at = {}) {
            ScriptedEvent e;
            e.frame = f;
            e.kind = k;
            e.at = at;
            out.events.push_back(e);
            // The pointer holds only until the next push_back, so callers fill in the extra field
            // at once.
            return &out.events.back();
        };
        const std::string where = "a place is two numbers of pixels from 0 on";
        if (kind == "tap" || kind == "press" || kind == "move") {
            if (args != 2) return fail(std::string(kind) + " takes x and y");
            const std::optional<Vec2> at = place(2);
            if (!at) return fail(where);
            last = *at;
            if (kind == "move") {
                add(*frame, ScriptedEvent::Kind::Move, *at);
            } else {
                add(*frame, ScriptedEvent::Kind::Press, *at);
                if (kind == "tap") add(*frame + 1, ScriptedEvent::Kind::Release, *at);
            }
        } else if (kind == "release") {
            if (args != 0 && args != 2) return fail("release takes nothing, or x and y");
            if (args == 2) {
                const std::optional<Vec2> at = place(2);
                if (!at) return fail(where);
                last = *at;
            }
            add(*frame, ScriptedEvent::Kind::Release, last);
        } else if (kind == "drag") {
            if (args != 5) return fail("drag takes x1 y1 x2 y2 and a number of frames");
            const std::optional<Vec2> a = place(2), b = place(4);
            const std::optional<int> n = whole(w.words[6]);
            if (!a || !b) return fail(where);
            if (!n || *n < 1 || *n > kMostFrames) return fail("a drag lasts 1 to 1000000 frames");
            add(*frame, ScriptedEvent::Kind::Press, *a);
            // "5 drag 0 0 100 0 4" presses at x 0 in frame 5, moves to 25, 50, 75 and 100 in
            // frames 6 to 9 and releases in frame 10. The last move has the factor 1 and so
            // reaches the end point before the release. With both limits at 1000000 the highest
            // frame is 2000001, well within int.
            for (int i = 1; i <= *n; ++i)
                add(*frame + i, ScriptedEvent::Kind::Move, *a + (*b - *a) * (static_cast<float>(i) / static_cast<float>(*n)));
            add(*frame + *n + 1, ScriptedEvent::Kind::Release, *b);
            last = *b;
        } else if (kind == "wheel") {
            if (args != 3) return fail("wheel takes x, y and a number of steps");
            const std::optional<Vec2> at = place(2);
            const std::optional<float> steps = number(w.words[4]);
            if (!at) return fail(where);
            if (!steps || *steps == 0) return fail("a wheel takes a number of steps other than 0");
            last = *at;
            add(*frame, ScriptedEvent::Kind::Wheel, *at)->steps = *steps;
        } else if (kind == "key") {
            if (args != 1) return fail("key takes one key name");
            const std::string key_name(w.words[2]);
            const SDL_Keycode key = SDL_GetKeyFromName(key_name.c_str());
            if (key == SDLK_UNKNOWN) return fail("no key is named \"" + key_name + "\"");
            add(*frame, ScriptedEvent::Kind::Key)->key = key;
        } else if (kind == "text") {
            if (args == 0) return fail("text takes the text to type");
            // Cut from the line instead of being joined from the words, so blanks inside the text
            // stay as written: "3 text a  b" types both blanks. Blanks before the first word and
            // after the last are lost.
            std::string_view typed = code.substr(w.starts[2]);
            while (!typed.empty() && (typed.back() == ' ' || typed.back() == '\t')) typed.remove_suffix(1);
            add(*frame, ScriptedEvent::Kind::Text)->text = std::string(typed);
        } else {
            return fail("no event is called \"" + std::string(kind) + "\" (tap, press, move, release, drag, wheel, key, text)");
        }
    }
    // Needed even when the lines are in order, because tap and drag add events of later frames. "1
    // tap 10 10" and then "1 move 20 20" give the frames 1, 2, 1; sorted, the move comes before
    // the release. A stable sort keeps the press ahead of the move within frame 1.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
    return out;
}

InputScript load_input_script(const std::string& path) {
    const files::ReadResult r = files::read_file(path, std::size_t{1} << 20);
    if (!r) {
        InputScript out;
        out.error = path + ": " + r.error;
        return out;
    }
    return parse_input_script(r.data, path);
}

// The reverse of the scaling in SdlInput::from_points(), without its flip of y. With 2560 pixels
// for 1280 points, pixel 300 becomes point 150; so does 301, as the cast drops the fraction. A
// window with no pixels uses the factor 1 instead of dividing by zero.
SDL_Point window_point(const SdlWindow& window, Vec2 pixels) {
    const Screen px = window.pixel_size(), pt = window.point_size();
    const float kx = px.width > 0 ? static_cast<float>(pt.width) / static_cast<float>(px.width) : 1;
    const float ky = px.height > 0 ? static_cast<float>(pt.height) / static_cast<float>(px.height) : 1;
    return {static_cast<int>(pixels.x * kx), static_cast<int>(pixels.y * ky)};
}

void push_mouse_button(bool down, SDL_Point at) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    // Must differ from SDL_TOUCH_MOUSEID, or SdlInput::handle() would ignore the event.
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = at.x;
    e.button.y = at.y;
    SDL_PushEvent(&e);
}

void push_mouse_motion(SDL_Point at, bool held) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    e.motion.state = held ? SDL_BUTTON_LMASK : 0;
    e.motion.x = at.x;
    e.motion.y = at.y;
    SDL_PushEvent(&e);
}

void push_mouse_wheel(SDL_Point at, float steps) {
    // SdlInput::handle() takes only the steps from a wheel event, so the pointer has to be brought
    // to the place first.
    push_mouse_motion(at, false);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // The whole-number field loses fractions: half a step gives 0 here. preciseY keeps the 0.5,
    // and that is the field SdlInput::handle() reads.
    e.wheel.y = static_cast<Sint32>(steps);
    e.wheel.preciseY = steps;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

void push_key(SDL_Keycode key) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.state = SDL_PRESSED;
    down.key.keysym.sym = key;
    SDL_PushEvent(&down);
    // Copied from the press so that both events name the same key.
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    up.key.state = SDL_RELEASED;
    SDL_PushEvent(&up);
}

void push_text(std::string_view utf8) {
    // At most 31 bytes an event, as SDL sends committed text.
    for (std::size_t i = 0; i < utf8.size(); i += 31) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        const std::string_view part = utf8.substr(i, 31);
        std::copy(part.begin(), part.end(), e.text.text);
        SDL_PushEvent(&e);
    }
}

// The player holds a reference to the script, which must outlive it and stay unchanged while next_
// counts through it. Events of frames not yet reached end the loop and wait for a later call.
void ScriptPlayer::play(int frame, const SdlWindow& window) {
    for (; next_ < script_.events.size() && script_.events[next_].frame <= frame; ++next_) {
        const ScriptedEvent& e = script_.events[next_];
        // The loop's ++next_ still runs, so a skipped event is gone for good.
        if (e.frame < frame) continue;  // of a frame already past
        const SDL_Point at = window_point(window, e.at);
        switch (e.kind) {
            case ScriptedEvent::Kind::Press:
                // Puts the pointer in place before the button goes down. held_ is still the old
                // state here, so the motion counts as hovering unless a press is already open.
                push_mouse_motion(at, held_);
                push_mouse_button(true, at);
                held_ = true;
                break;
            case ScriptedEvent::Kind::Move: push_mouse_motion(at, held_); break;
            case ScriptedEvent::Kind::Release:
                // Needs no motion first: SdlInput::handle() moves the touch to the release point
                // itself.
                push_mouse_button(false, at);
                held_ = false;
                break;
            case ScriptedEvent::Kind::Wheel: push_mouse_wheel(at, e.steps); break;
            case ScriptedEvent::Kind::Key: push_key(e.key); break;
            case ScriptedEvent::Kind::Text: push_text(e.text); break;
        }
    }
}

}  // namespace tabula::sdl
