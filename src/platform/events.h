// The UI event dispatch of a scene: turns each frame's input into widget events and world taps.
//
// Scene::step calls begin_frame, world_taps and ui_events in that order (see scene.h). Rules:
//   - Each pointer (a touch by finger id, and the mouse pointer as -1) is hit-tested once per frame, at
//     the hand-over, against the UI as it stands then: the topmost hit target under it.
//   - Events go to the nearest handler at or above the hit object: a tap on the label of a button is a
//     tap on the button. A handler counts only while it is active and enabled.
//   - Button: a press and a release of the same pointer over the same button click it, when it is
//     interactable at the release. Dragging a scroll view from the press on cancels the click.
//   - Slider: a press sets the value from the pointer, and every move while pressed does again (only
//     when interactable).
//   - ScrollView: a pointer that moved drag_threshold pixels from its press drags the nearest scroll
//     view above the pressed object; the wheel scrolls the scroll view under the mouse pointer.
//   - TextField: a press and release over it focus it; a press anywhere else ends the edit. Typed text
//     and editing keys go to the focused field; a focused field that becomes inactive, disabled or not
//     interactable loses the focus.
//   - World taps: only the primary pointer. A press (Input::button_down) over no UI hit target goes
//     to the topmost TapReceiver under the pointer through the main camera; the next release goes to
//     that receiver with `over` telling whether it is still the topmost receiver under the pointer. A
//     press over a widget reaches no receiver, and neither does its release; a receiver that was
//     destroyed, disabled or deactivated meanwhile gets no release.
#pragma once

#include <vector>

#include "platform/input.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace tabula {

class UiEvents {
public:
    explicit UiEvents(Scene& scene) : scene_(scene) {}

    float drag_threshold = 10;  // pixels

    void begin_frame(const Input& input);
    void world_taps(const Input& input);
    void ui_events(const Input& input);

    // The widget (hit target) under a pointer at this frame's hand-over; null when none or when
    // that finger is not down this frame. finger_id -1 is the mouse pointer.
    Node* pointer_target(int finger_id) const;
    bool is_pointer_over_widget(int finger_id) const { return pointer_target(finger_id) != nullptr; }

    TextField* focused() const { return focused_; }
    // Moves the focus (ending the edit of the field that had it); null clears it.
    void focus(TextField* field);
    // Forgets a field that is going away, without ending its edit.
    void drop_focus(TextField* field);

    // The receiver holding the press of the primary pointer, or null.
    TapReceiver* pressed_receiver() const { return pressed_receiver_; }

    // This frame's UI layout, as taken at the hand-over (empty on frames without pointer activity).
    const std::vector<UiNode>& ui_nodes() const { return nodes_; }

private:
    struct Pointer {
        int finger_id = 0;
        Vec2 press_position;
        Vec2 last_position;  // where the last drag step left the content
        Node* press_target = nullptr;
        Button* button = nullptr;        // pressed button
        Slider* slider = nullptr;        // pressed slider
        TextField* field = nullptr;     // pressed input field
        ScrollView* scroll = nullptr;    // scroll view above the press
        bool dragging = false;
        bool click_allowed = true;
    };
    struct Hit {
        int finger_id;
        Node* target;
    };
    Pointer* pointer_state(int finger_id);
    void press(const Touch& t, Node* target);
    void move(Pointer& p, const Touch& t);
    void release(Pointer& p, const Touch& t, Node* target);
    void forget(int finger_id);

    Scene& scene_;
    std::vector<UiNode> nodes_;
    std::vector<Hit> hits_;
    std::vector<Pointer> pointers_;
    TextField* focused_ = nullptr;
    TapReceiver* pressed_receiver_ = nullptr;
};

}  // namespace tabula
