/*
 * Builds interface objects in layers: a button starts from an image, an image from a box, and a
 * label from an object that fills its parent. Each builder returns a plain pointer to what it
 * made, ready for further setup. The slot helpers carry the tapped slot in the outlines' enabled
 * flags, so the mark must be set before the handler reads it.
 */
#include "platform/ui_build.h"

#include <utility>

namespace tabula {

Node* ui_fill(Scene& scene, std::string name, Node* parent) {
    Node* o = scene.create(std::move(name), parent);
    o->add<Layout>()->stretch();
    return o;
}

Node* ui_box(Scene& scene, std::string name, Node* parent, Vec2 size, Vec2 anchor, Vec2 pos) {
    Node* o = scene.create(std::move(name), parent);
    Layout* rt = o->add<Layout>();
    // The anchor doubles as the pivot: with (1, 1) and pos (-10, -10) the box's top-right corner
    // lies 10 units in from its parent's.
    rt->set_anchor(anchor, anchor);
    rt->size = size;
    rt->offset = pos;
    return o;
}

Image* ui_image(Scene& scene, std::string name, Node* parent, Vec2 size, Color color, Vec2 anchor, Vec2 pos) {
    auto* image = ui_box(scene, std::move(name), parent, size, anchor, pos)->add<Image>();
    image->color = color;
    return image;
}

Text* ui_label(Scene& scene, std::string name, Node* parent, Color color, int font_size, TextAlign align) {
    auto* text = ui_fill(scene, std::move(name), parent)->add<Text>();
    text->color = color;
    text->font_size = font_size;
    text->alignment = align;
    // A label lies over its parent's image, so as a hit target it would be what hit_test_ui
    // returns instead of the button.
    text->hit_target = false;
    return text;
}

Node* ui_button(Scene& scene, std::string name, Node* parent, Vec2 size, Vec2 anchor, Vec2 pos, Color background,
                Color text, int font_size, std::function<void()> on_click) {
    Node* o = ui_image(scene, std::move(name), parent, size, background, anchor, pos)->node();
    auto* button = o->add<Button>();
    if (on_click) button->on_click.add(std::move(on_click));
    ui_label(scene, "Label", o, text, font_size);
    return o;
}

Text* button_label(const Node* button) {
    const Node* label = button ? button->find_child("Label") : nullptr;
    return label ? label->get<Text>() : nullptr;
}

void on_slot_tap(Button& button, Outline& outline, std::function<void()> handler) {
    Outline* marked = &outline;
    // Listeners run in the order added, so the mark is set before the handler looks for it. The
    // outline is held by plain pointer and must outlive this listener.
    button.on_click.add([marked] { marked->enabled = true; });
    if (handler) button.on_click.add(std::move(handler));
}

// take_tapped_slot looks for an outline that is on, so a handler of this form needs its own
// search.
void on_slot_tap_reversed(Button& button, Outline& outline, std::function<void()> handler) {
    Outline* marked = &outline;
    button.on_click.add([marked] { marked->enabled = false; });
    if (handler) button.on_click.add(std::move(handler));
}

int take_tapped_slot(const std::vector<Outline*>& outlines) {
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        if (outlines[i] != nullptr && outlines[i]->enabled) {
            // Clearing the mark keeps the next call from finding this tap again. Null entries are
            // skipped but still count in the index.
            outlines[i]->enabled = false;
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace tabula
