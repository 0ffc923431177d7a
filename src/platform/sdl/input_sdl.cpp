/*
 * Collects SDL events in an InputSim and hands out one Input a frame. handle() gives the mouse and
 * each finger a slot, whose index is the touch id, and converts positions with the sizes from
 * set_window_size(), which must be set first. A slot let go by free_slot() stays taken until
 * frame() has shown its touch as ended, so its id is not reused too early. The back action goes
 * past the simulation: back_ is set by a key and cleared by the next frame().
 */
#include "platform/sdl/input_sdl.h"

namespace tabula::sdl {

void SdlInput::set_window_size(int points_w, int points_h, int pixels_w, int pixels_h) {
    sx_ = points_w > 0 ? static_cast<float>(pixels_w) / static_cast<float>(points_w) : 1;
    sy_ = points_h > 0 ? static_cast<float>(pixels_h) / static_cast<float>(points_h) : 1;
    pixels_w_ = pixels_w;
    pixels_h_ = pixels_h;
}

Vec2 SdlInput::from_points(float x, float y) const {
    // Flips y after scaling: with 1440 pixels for 720 points, 100 points below the top becomes
    // 1440 - 200 = 1240.
    return {x * sx_, static_cast<float>(pixels_h_) - y * sy_};
}

Vec2 SdlInput::from_normalized(float x, float y) const {
    return {x * static_cast<float>(pixels_w_), (1 - y) * static_cast<float>(pixels_h_)};
}

// Passes over slots that are being released, so a second click within one frame counts as new: the
// first click has id 0, the second takes id 1.
int SdlInput::slot_of(std::int64_t key) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].used && !slots_[i].releasing && slots_[i].key == key) return static_cast<int>(i);
    return -1;
}

int SdlInput::take_slot(std::int64_t key) {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i].used) {
            slots_[i] = {true, false, key};
            return static_cast<int>(i);
        }
    // The list grows but never shrinks, so an index handed out as a touch id stays valid.
    slots_.push_back({true, false, key});
    return static_cast<int>(slots_.size() - 1);
}

void SdlInput::free_slot(int slot) {
    sim_.release(slot);
    slots_[static_cast<std::size_t>(slot)].releasing = true;
}

void SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // A second press without a release between is ignored, so the mouse holds at most one
            // live slot.
            if (slot_of(kMouse) < 0) sim_.press(take_slot(kMouse), from_points(static_cast<float>(e.button.x),
                                                                             static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (const int s = slot_of(kMouse); s >= 0) {
                // Moved first, so the touch ends where the button came up even if no motion event
                // led there.
                sim_.move(s, from_points(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                free_slot(s);
            }
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const Vec2 p = from_points(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            // While the button is held the motion belongs to its touch. Otherwise the mouse only
            // hovers, and not while a finger is down, so it cannot pull the pointer away from a
            // touch.
            if (const int s = slot_of(kMouse); s >= 0)
                sim_.move(s, p);
            else if (!sim_.any_down())
                sim_.hover(p);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            float steps = e.wheel.preciseY;
            // SDL reports a flipped wheel with the opposite sign; this turns it back.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            sim_.wheel(steps);
            break;
        }
        case SDL_FINGERDOWN: {
            // Clearing the top bit keeps the key from being negative, so no finger can match
            // kMouse: an id of -1 would otherwise be taken for the mouse. All three finger events
            // must use the same mask to find the same slot.
            const std::int64_t key = static_cast<std::int64_t>(e.tfinger.fingerId) & 0x7FFFFFFFFFFFFFFFll;
            if (slot_of(key) < 0) sim_.press(take_slot(key), from_normalized(e.tfinger.x, e.tfinger.y));
            break;
        }
        case SDL_FINGERMOTION: {
            const std::int64_t key = static_cast<std::int64_t>(e.tfinger.fingerId) & 0x7FFFFFFFFFFFFFFFll;
            if (const int s = slot_of(key); s >= 0) sim_.move(s, from_normalized(e.tfinger.x, e.tfinger.y));
            break;
        }
        case SDL_FINGERUP: {
            const std::int64_t key = static_cast<std::int64_t>(e.tfinger.fingerId) & 0x7FFFFFFFFFFFFFFFll;
            if (const int s = slot_of(key); s >= 0) {
                sim_.move(s, from_normalized(e.tfinger.x, e.tfinger.y));
                free_slot(s);
            }
            break;
        }
        case SDL_TEXTINPUT: sim_.type(e.text.text); break;
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    // Key repeats are left out, so holding the key gives one back action.
                    if (!e.key.repeat) back_ = true;
                    break;
                case SDLK_BACKSPACE: sim_.key(Key::Backspace); break;
                case SDLK_DELETE: sim_.key(Key::Delete); break;
                case SDLK_LEFT: sim_.key(Key::Left); break;
                case SDLK_RIGHT: sim_.key(Key::Right); break;
                case SDLK_HOME: sim_.key(Key::Home); break;
                case SDLK_END: sim_.key(Key::End); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: sim_.key(Key::Enter); break;
                default: break;
            }
            break;
        default: break;
    }
}

void SdlInput::release_all() {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].used && !slots_[i].releasing) free_slot(static_cast<int>(i));
}

Input SdlInput::frame() {
    Input in = sim_.frame();
    in.back = back_;
    back_ = false;
    // A slot is free again once its touch has shown as ended (a press and release within one frame
    // shows Began now and Ended in the next frame).
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Touch* t = in.touch(static_cast<int>(i));
        // Resetting at release instead would let a new finger take the id before the game had seen
        // the old touch end.
        if (slots_[i].releasing && t && t->phase == TouchPhase::Ended) slots_[i] = Slot{};
    }
    return in;
}

}  // namespace tabula::sdl
