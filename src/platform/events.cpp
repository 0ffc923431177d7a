/*
 * Dispatches a frame's input to widgets and world receivers in three steps that share the hit
 * results of the first. begin_frame must run before the others, since pointer_target answers only
 * from the hits it stored. A press stores the handlers it found in a Pointer entry, later moves
 * act on that entry, and the release compares it with what lies under the pointer then. Focus is
 * kept separately and decides where typing goes.
 */
#include "platform/events.h"

#include <algorithm>
#include <cmath>

namespace tabula {
namespace {

// The component of type T on this very node, or null when it is missing, inactive or disabled, so
// a disabled handler lets the search go on to the parents.
template <class T>
T* live(Node* o) {
    T* c = o->get<T>();
    return c && c->active_and_enabled() ? c : nullptr;
}

// The handlers above a hit object: the nearest button or input field takes clicks, the nearest slider
// or scroll view takes drags, and a slider is the press handler of everything below it.
struct Handlers {
    Button* button = nullptr;
    TextField* field = nullptr;
    Slider* slider = nullptr;
    ScrollView* scroll = nullptr;
};
// Walks from the target to the root and fills the click and drag slots independently, each with
// the first match. A label in a button in a scroll view yields both the button and the scroll
// view. A null target yields no handlers.
Handlers handlers_of(Node* target) {
    Handlers h;
    bool click_found = false, drag_found = false;
    for (Node* o = target; o && !(click_found && drag_found); o = o->parent()) {
        if (!drag_found) {
            // A slider closes both slots, so a button further up is not pressed through it, while
            // a button found below it is kept.
            if ((h.slider = live<Slider>(o))) {
                drag_found = true;
                click_found = true;
            } else if ((h.scroll = live<ScrollView>(o))) {
                drag_found = true;
            }
        }
        if (!click_found) {
            if ((h.field = live<TextField>(o)))
                click_found = true;
            else if ((h.button = live<Button>(o)))
                click_found = true;
        }
    }
    return h;
}

}  // namespace

Node* UiEvents::pointer_target(int finger_id) const {
    for (const Hit& h : hits_)
        if (h.finger_id == finger_id) return h.target;
    return nullptr;
}

// The focus is switched completely before on_end_edit runs, so a handler that reads or changes the
// focus sees the new state. Focusing the same field again returns early, which leaves its caret
// alone and ends no edit.
void UiEvents::focus(TextField* field) {
    if (field == focused_) return;
    TextField* old = focused_;
    focused_ = field;
    if (field) {
        field->focused_ = true;
        field->set_caret(field->length());
    }
    if (old) {
        old->focused_ = false;
        old->on_end_edit.invoke(old->text());
    }
}

void UiEvents::drop_focus(TextField* field) {
    if (focused_ == field) focused_ = nullptr;
}

UiEvents::Pointer* UiEvents::pointer_state(int finger_id) {
    for (Pointer& p : pointers_)
        if (p.finger_id == finger_id) return &p;
    return nullptr;
}

void UiEvents::forget(int finger_id) {
    std::erase_if(pointers_, [&](const Pointer& p) { return p.finger_id == finger_id; });
}

void UiEvents::begin_frame(const Input& input) {
    hits_.clear();
    const bool active = !input.touches.empty() || input.button_down || input.button_up || input.wheel != 0;
    // Mouse movement alone does not count as activity: the layout is still applied, but no hits
    // are stored and pointer_target gives null for every id.
    if (!active) {
        nodes_.clear();
        apply_layout(scene_);
        return;
    }
    collect_ui(scene_, nodes_);
    for (const Touch& t : input.touches) hits_.push_back({t.finger_id, hit_test_ui(nodes_, t.position)});
    hits_.push_back({-1, hit_test_ui(nodes_, input.pointer)});
}

void UiEvents::world_taps(const Input& input) {
    Camera* cam = scene_.main_camera();
    auto event_at = [&](Vec2 screen) {
        TapEvent e;
        e.screen = screen;
        e.world = cam ? cam->screen_to_world_point(Vec3{screen}) : Vec3{screen};
        return e;
    };
    if (input.button_down) {
        // A new press drops a receiver still held from an earlier one, which then gets no release.
        pressed_receiver_ = nullptr;
        if (cam && !pointer_target(-1)) {
            TapEvent e = event_at(input.pointer);
            if (TapReceiver* r = hit_test_world(scene_, e.world.xy())) {
                pressed_receiver_ = r;
                r->on_press.invoke(e);
            }
        }
    }
    // Not an else branch: a press and release within one frame deliver both events in this call.
    if (input.button_up && pressed_receiver_) {
        TapReceiver* r = pressed_receiver_;
        // Cleared before the handler runs, so pressed_receiver() is already null inside
        // on_release.
        pressed_receiver_ = nullptr;
        if (!r->active_and_enabled()) return;
        TapEvent e = event_at(input.pointer);
        e.over = cam && hit_test_world(scene_, e.world.xy()) == r;
        r->on_release.invoke(e);
    }
}

void UiEvents::press(const Touch& t, Node* target) {
    // Keeps one entry per finger when a new press arrives without the end of the last one.
    forget(t.finger_id);
    const Handlers h = handlers_of(target);
    Pointer p;
    p.finger_id = t.finger_id;
    p.press_position = t.position;
    p.last_position = t.position;
    p.press_target = target;
    p.button = h.button;
    p.slider = h.slider;
    p.field = h.field;
    p.scroll = h.scroll;
    pointers_.push_back(p);
    // Pressing the focused field itself keeps its focus; pressing anything else, or nothing, ends
    // the edit.
    if (focused_ && focused_ != h.field) focus(nullptr);
    if (h.button && h.button->interactable) h.button->pressed_ = true;
    if (h.slider && h.slider->interactable) h.slider->set_from_screen_point(t.position);
}

void UiEvents::move(Pointer& p, const Touch& t) {
    if (p.slider) {
        if (p.slider->interactable && p.slider->active_and_enabled()) p.slider->set_from_screen_point(t.position);
        return;
    }
    if (!p.scroll || !p.scroll->active_and_enabled()) return;
    if (!p.dragging) {
        const Vec2 d = t.position - p.press_position;
        // The threshold applies to each axis alone: with 10 pixels, a move of (9, 9) is still a
        // click and (10, 0) starts a drag.
        if (std::fabs(d.x) < drag_threshold && std::fabs(d.y) < drag_threshold) return;
        p.dragging = true;
        // Never set back, so returning to the press point does not revive the click.
        p.click_allowed = false;
        if (p.button) p.button->pressed_ = false;
    }
    // last_position is still the press position at the first step, so the content also catches up
    // the distance spent reaching the threshold.
    p.scroll->scroll_by_pixels(t.position - p.last_position);
    p.last_position = t.position;
}

void UiEvents::release(Pointer& p, const Touch& t, Node* target) {
    // The last move comes first, so a release that itself crosses the threshold drags instead of
    // clicking.
    move(p, t);
    const Handlers h = handlers_of(target);
    // Copied out because p refers into pointers_, and forget erases that element.
    Button* b = p.button;
    TextField* f = p.field;
    const bool click = p.click_allowed;
    forget(p.finger_id);  // p is gone from here on
    if (b) {
        b->pressed_ = false;
        if (click && h.button == b && b->interactable && b->active_and_enabled()) b->click();
    }
    if (f && click && h.field == f) f->activate();
}

void UiEvents::ui_events(const Input& input) {
    // Done before the touches and typing, so a field that can no longer be edited receives none of
    // this frame's keys.
    if (focused_ && (!focused_->interactable || !focused_->active_and_enabled())) focus(nullptr);

    // Pointers that the input no longer lists were lost (the window lost the mouse, say).
    std::erase_if(pointers_, [&](const Pointer& p) {
        if (input.touch(p.finger_id)) return false;
        if (p.button) p.button->pressed_ = false;
        return true;
    });
    for (const Touch& t : input.touches) {
        switch (t.phase) {
            case TouchPhase::Began: press(t, pointer_target(t.finger_id)); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (Pointer* p = pointer_state(t.finger_id)) move(*p, t);
                break;
            case TouchPhase::Ended:
                if (Pointer* p = pointer_state(t.finger_id)) release(*p, t, pointer_target(t.finger_id));
                break;
            case TouchPhase::Canceled:
                if (Pointer* p = pointer_state(t.finger_id); p && p->button) p->button->pressed_ = false;
                forget(t.finger_id);
                break;
        }
    }

    // Only the nearest live scroll view moves. With a wheel of 2 and a wheel_step of 30, d is 60:
    // a vertical view scrolls by (0, -60), another by (60, 0).
    if (input.wheel != 0)
        for (Node* o = pointer_target(-1); o; o = o->parent())
            if (ScrollView* s = live<ScrollView>(o)) {
                const float d = input.wheel * s->wheel_step;
                s->scroll_by(s->vertical ? Vec2{0, -d} : Vec2{d, 0});
                break;
            }

    for (const Typing& t : input.typing) {
        // Tested for each item because a key may end the edit; the rest of the typing is then
        // dropped.
        if (!focused_) break;
        if (t.key == Key::None)
            focused_->insert(t.text);
        else
            focused_->handle_key(t.key);
    }
}

}  // namespace tabula
