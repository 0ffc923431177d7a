// Small helpers that keep the scene builders short: interface objects placed in their parent (boxes,
// images, labels, buttons) and the tap rule of slot lists. Both scenes' builders use them, each with
// its own colours and sizes.
//
//     Node* row = ui_box(scene, "Row", panel, {800, 90}, {0.5f, 1}, {0, -60});   // 60 below the top
//     Text* title = ui_label(scene, "Title", row, text_colour, 32);              // fills the row
//     Node* ok = ui_button(scene, "OK", panel, {300, 80}, {0.5f, 0}, {0, 70}, grey, [&] { close(); });
//
// The tap rule of a list of slot buttons (a save list, a list of countries): every slot has an Outline
// that is off at rest. A tap switches the tapped slot's outline on and then runs the handler, which
// finds the tapped slot as the one whose outline is on, switches it off again and acts on that index:
//
//     on_slot_tap(*button, *outline, [this] { SAV_P_TabOn_Slots(take_tapped_slot(SAV_P_Slots_Outlines)); });
//
// Its reverse form marks the tapped slot the other way round: the outlines are on at rest, a tap
// switches the tapped slot's outline off, and the handler finds the slot whose outline is off and
// switches it on again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace tabula {

// A new interface object (with a Layout) filling its parent, the last child of parent.
Node* ui_fill(Scene& scene, std::string name, Node* parent);
// A fixed-size interface object whose anchor and pivot are the point `anchor` of its parent (0..1 on
// each axis), moved by `pos` canvas units.
Node* ui_box(Scene& scene, std::string name, Node* parent, Vec2 size, Vec2 anchor = {0.5f, 0.5f}, Vec2 pos = {});
// The same with an image of that colour.
Image* ui_image(Scene& scene, std::string name, Node* parent, Vec2 size, Color color, Vec2 anchor = {0.5f, 0.5f},
                Vec2 pos = {});
// A label filling its parent that takes no taps.
Text* ui_label(Scene& scene, std::string name, Node* parent, Color color, int font_size = 14,
               TextAlign align = TextAlign::Center);
// A button: an image of colour `background` with a Button and a child label "Label" (the label's colour
// and size as given); on_click runs when it is tapped (none when empty).
Node* ui_button(Scene& scene, std::string name, Node* parent, Vec2 size, Vec2 anchor, Vec2 pos, Color background,
                Color text, int font_size, std::function<void()> on_click);
// The label of a button made by ui_button (null for another object).
Text* button_label(const Node* button);

// The tap rule: the button's taps switch `outline` on, then run the handler (see the top of this file).
void on_slot_tap(Button& button, Outline& outline, std::function<void()> handler);
// The reverse form: the button's taps switch `outline` off, then run the handler.
void on_slot_tap_reversed(Button& button, Outline& outline, std::function<void()> handler);
// The index of the first outline that is on, switched off again; -1 when none is on.
int take_tapped_slot(const std::vector<Outline*>& outlines);

}  // namespace tabula
