// The helpers of the menu's builders, in the menu's looks.
#include "menu/menu_build.h"

#include <utility>

#include "platform/ui_build.h"

using tabula::Node;
using tabula::Vec2;

// Starts hidden, so a builder can fill it without it showing; whoever opens it has to activate
// this node.
Node* MenuSceneBuild::root(const std::string& name) {
    Node* o = tabula::ui_fill(scene, name, canvas);
    o->set_active(false);
    return o;
}

// The frame carries the shadow and the edge colour, and the inside is 6 smaller in each direction
// so that the edge stays visible: 600 by 400 leaves 594 by 394. Children go under the returned
// inside node, so they are placed relative to it and not to the frame.
Node* MenuSceneBuild::panel(const std::string& name, Node* parent, Vec2 size, Vec2 pos) {
    tabula::Image* frame = tabula::ui_image(scene, name, parent, size, looks().panel_edge, {0.5f, 0.5f}, pos);
    auto* drop = frame->node()->add<tabula::Shadow>();
    drop->color = looks().drop;
    drop->offset = {0, -10};
    drop->use_alpha = false;
    tabula::Image* inside = tabula::ui_image(scene, "Inside", frame->node(), {size.x - 6, size.y - 6}, looks().panel);
    return inside->node();
}

// Returns the panel's inside for the contents, while the dialog is shown and hidden through
// root_node.
Node* MenuSceneBuild::dialog(const std::string& name, Vec2 size, Node*& root_node, tabula::Text*& title) {
    root_node = root(name);
    Node* p = panel("Panel", root_node, size);
    title = label_at("Title", p, {size.x - 200, 80}, {0.5f, 1}, {0, -36}, looks().font_title);
    return p;
}

// Hands back the label and not the button, so the caller can keep it and give it its text.
tabula::Text* MenuSceneBuild::closing_button(Node* panel_inside, std::function<void()> on_click) {
    return tabula::button_label(button("Close", panel_inside, {440, 92}, {0.5f, 0}, {0, 44}, std::move(on_click), true));
}

tabula::Text* MenuSceneBuild::label(const std::string& name, Node* parent, int font_size, tabula::TextAlign align) {
    return tabula::ui_label(scene, name, parent, looks().text, font_size, align);
}

tabula::Text* MenuSceneBuild::label_at(const std::string& name, Node* parent, Vec2 size, Vec2 anchor, Vec2 pos,
                                       int font_size, tabula::TextAlign align) {
    auto* text = tabula::ui_box(scene, name, parent, size, anchor, pos)->add<tabula::Text>();
    text->color = looks().text;
    text->font_size = font_size;
    text->alignment = align;
    // Keeps the label from taking clicks meant for the control under it, as with the label lying
    // on a switch.
    text->hit_target = false;
    return text;
}

Node* MenuSceneBuild::button(const std::string& name, Node* parent, Vec2 size, Vec2 anchor, Vec2 pos,
                             std::function<void()> on_click, bool primary) {
    Node* o = tabula::ui_button(scene, name, parent, size, anchor, pos, primary ? looks().primary : looks().button,
                                looks().text, looks().font_button, std::move(on_click));
    auto* drop = o->add<tabula::Shadow>();
    drop->color = looks().drop;
    drop->offset = {0, -5};
    drop->use_alpha = false;
    return o;
}

Node* MenuSceneBuild::toggle(const std::string& name, Node* parent, Vec2 size, Vec2 anchor, Vec2 pos,
                             std::function<void()> on_click, Node*& mark) {
    Node* o = tabula::ui_image(scene, name, parent, size, looks().button, anchor, pos)->node();
    auto* b = o->add<tabula::Button>();
    // An empty function is not added, since calling one throws std::bad_function_call.
    if (on_click) b->on_click.add(std::move(on_click));
    // Sizes follow the height: a switch 84 high has a box of 62 and a mark of 48. The 44 taken off
    // the label's width below is 12 before the box, 22 after it and 10 at the right edge.
    const float box = size.y - 22;
    tabula::Image* square = tabula::ui_image(scene, "Box", o, {box, box}, looks().box, {0, 0.5f}, {12, 0});
    square->hit_target = false;
    tabula::Image* check = tabula::ui_image(scene, "Mark", square->node(), {box - 14, box - 14}, looks().accent);
    check->hit_target = false;
    mark = check->node();
    // A new switch shows nothing as chosen; the mark appears only when code such as its handler
    // shows it.
    mark->set_active(false);
    const float width = size.x - box - 44;
    label_at("Label", o, {width, size.y}, {1, 0.5f}, {-10, 0}, looks().font_body, tabula::TextAlign::Left);
    return o;
}
