// The helpers the builders of the new-game panel's tabs share: fields, titles, and the country lists
// with their row look and search controls.
#include "menu/menu_new_game_layout.h"

#include <array>
#include <utility>

#include "menu/main_menu_scr.h"
#include "platform/ui_build.h"

using tabula::Image;
using tabula::Node;
using tabula::Text;
using tabula::TextAlign;
using tabula::Vec2;

namespace new_game_layout {

// Changes the anchors and leaves size and offset alone, so a caller that wants an exact fill must
// have size 0 on the stretched axis. The bar of a selection mark, for example, has size {bar, 0}
// and anchors {0, 0} to {0, 1}: `bar` units wide and as high as its parent. A node without a
// Layout is left as it is.
void span(Node* o, Vec2 anchor_min, Vec2 anchor_max) {
    if (tabula::Layout* rt = o->get<tabula::Layout>()) {
        rt->anchor_min = anchor_min;
        rt->anchor_max = anchor_max;
    }
}

// The outline starts disabled and nothing here turns it on; the caller keeps the returned pointer
// to switch it.
tabula::Outline* tap_outline(MenuSceneBuild& b, Node* button, float offset) {
    auto* outline = button->add<tabula::Outline>();
    outline->color = b.looks().accent;
    outline->offset = {offset, offset};
    outline->enabled = false;
    return outline;
}

void dim_when_locked(MenuSceneBuild& b, Node* button) {
    auto* pressable = button->get<tabula::Button>();
    Text* label = tabula::button_label(button);
    if (pressable == nullptr || label == nullptr) return;
    const tabula::Color on = label->color, off = b.looks().dim_text;
    // The pressable colour is the one the label has at the time of this call, so set the label's
    // colour first; a later change is overwritten at the next update. The callback keeps plain
    // pointers, so the button and its label have to live as long as the scene keeps calling it.
    b.scene.on_update([pressable, label, on, off](float) { label->color = pressable->interactable ? on : off; });
}

Node* selection_mark(MenuSceneBuild& b, Node* parent, float bar) {
    Image* veil = tabula::ui_image(b.scene, "Mark", parent, {0, 0}, b.looks().accent.with_alpha(0.22f));
    span(veil->node(), {0, 0}, {1, 1});
    // Neither the veil nor its bar takes hits, so a press over the mark still reaches the row or
    // button beneath.
    veil->hit_target = false;
    Image* stripe = tabula::ui_image(b.scene, "Bar", veil->node(), {bar, 0}, b.looks().accent, {0, 0.5f});
    span(stripe->node(), {0, 0}, {0, 1});
    stripe->hit_target = false;
    // The bar is a child of the veil, so switching this one node shows or hides both.
    veil->node()->set_active(false);
    return veil->node();
}

Text* column_title(MenuSceneBuild& b, Node* parent, const char* name, float x, float width) {
    Text* t = b.label_at(name, parent, {width, 46}, {0, 1}, {x, kContentTop}, b.looks().font_body, TextAlign::Left);
    t->color = b.looks().dim_text;
    return t;
}

tabula::TextField* entry_field(MenuSceneBuild& b, const std::string& name, Node* parent, Vec2 size, Vec2 anchor, Vec2 pos,
                               int font_size) {
    Image* box = tabula::ui_image(b.scene, name, parent, size, b.looks().box, anchor, pos);
    box->node()->add<tabula::ClipMask>();  // a long text stays inside the field
    auto* field = box->node()->add<tabula::TextField>();
    // The texts are centred in the box and 36 units narrower, which leaves 18 free on each side: a
    // field 400 wide has 364 for its text.
    const Vec2 inside{size.x - 36, size.y};
    Text* typed = b.label_at("Text", box->node(), inside, {0.5f, 0.5f}, {0, 0}, font_size, TextAlign::Left);
    typed->wrap = false;
    typed->markup = false;  // what is typed reads as typed
    Text* hint = b.label_at("Placeholder", box->node(), inside, {0.5f, 0.5f}, {0, 0}, font_size, TextAlign::Left);
    hint->wrap = false;
    hint->markup = false;
    hint->color = b.looks().dim_text;
    field->text_component = typed;
    field->placeholder = hint;
    return field;
}

namespace {

// What a row's child 2 or child 4 is in a list (see records/menu_world_data.h): nothing, a team badge
// (with child 3 its text), a remove button, or a mark.
enum class Part { None, Badge, Remove, Mark };
struct RowParts {
    Part child2;
    Part child4;
};
// Indexed by the number of the CountryList value, like kTemplates and kContents in
// country_list_box. The three tables must keep the same order, or a list gets the parts of
// another.
constexpr std::array<RowParts, kCountryListCount> kRowParts{{
    {Part::Mark, Part::None},     // Regions: the selection mark
    {Part::Remove, Part::None},   // a team's members: the remove button
    {Part::Badge, Part::Mark},    // countries to add to a team: badge and mark
    {Part::Badge, Part::None},    // countries that can be chosen: badge
    {Part::Badge, Part::Remove},  // chosen countries: badge and remove button
}};

constexpr float kFlagW = 36, kFlagH = 24, kSide = 24, kPad = 6;
constexpr int kNameFont = 15, kBadgeFont = 11;

// A child at the right edge of its row, `right` units in.
void at_right(Node* o, float right) {
    if (auto* l = o->get<tabula::Layout>()) {
        l->set_anchor({1, 0.5f}, {1, 0.5f});
        l->offset = {-right, 0};
        l->size = {kSide, kSide};
    }
}

// The look of a row template: the row in the button colour, the flag on the left, the name beside it
// to the parts on the right (the badge, a remove button, a mark), in list units.
void style_row(MenuSceneBuild& b, Node& row, RowParts parts) {
    // Works on the row's children by position: 0 flag, 1 name, 2 and 4 the parts named in
    // kRowParts, 3 the badge's text. Missing children or components are skipped. Run it once per
    // template, since every run adds another "Cap" to the name and another "Cross" to a remove
    // button.
    const MenuLooks& looks = b.looks();
    if (auto* image = row.get<Image>()) image->color = looks.button;
    if (auto* outline = row.get<tabula::Outline>()) {
        outline->color = looks.accent;
        outline->offset = {1, 1};
    }
    if (Node* flag = row.child(0)) {
        if (auto* l = flag->get<tabula::Layout>()) {
            l->set_anchor({0, 0.5f}, {0, 0.5f});
            l->offset = {kPad, 0};
            l->size = {kFlagW, kFlagH};
        }
    }
    // The width already taken at the right edge. It starts at 6 and each placed part adds 24 + 6,
    // so a row ends with 6, 36 or 66 for none, one or two parts. A part that is None or has no
    // node takes no room.
    float right = kPad;
    auto place = [&](Node* o, Part part) {
        if (o == nullptr || part == Part::None) return;
        at_right(o, right);
        right += kSide + kPad;
        Image* image = o->get<Image>();
        if (image == nullptr) return;
        switch (part) {
            case Part::Badge:
                image->sprite = b.disc;
                image->hit_target = false;
                break;
            case Part::Remove: {
                image->color = looks.danger;
                Text* cross = b.label_at("Cross", o, {kSide, kSide}, {0.5f, 0.5f}, {0, 0}, kNameFont);
                cross->text = "\xE2\x9C\x95";  // a cross
                break;
            }
            case Part::Mark:
                image->color = looks.accent;
                image->hit_target = false;
                break;
            case Part::None: break;
        }
    };
    // The order of these two calls sets the places: in the list of countries to add, the mark sits
    // 6 units in and the badge 36. Both must run before the name is laid out, which needs the
    // final `right`.
    place(row.child(4), parts.child4);  // the rightmost
    place(row.child(2), parts.child2);
    if (parts.child2 == Part::Badge) {
        if (Node* text = row.child(3)) {
            // The badge's text copies the rectangle that place() has just given the disc, so it
            // has to come after that call to lie exactly over it.
            const tabula::Layout* circle = row.child(2) != nullptr ? row.child(2)->get<tabula::Layout>() : nullptr;
            if (auto* l = text->get<tabula::Layout>(); l != nullptr && circle != nullptr) {
                l->set_anchor(circle->anchor_min, circle->pivot);
                l->offset = circle->offset;
                l->size = circle->size;
            }
            if (auto* t = text->get<Text>()) t->font_size = kBadgeFont;
        }
    }
    if (Node* name = row.child(1)) {
        // The name fills the row except for 50 units on the left (6 + 36 + 8) and `right` on the
        // right. A negative size shrinks the stretched rectangle and the offset moves its centre.
        // With one part in a row 400 wide, size is -86 and offset 7, so the name runs from 50 to
        // 364, where the part's margin begins.
        const float left = kPad + kFlagW + 8;
        if (auto* l = name->get<tabula::Layout>()) {
            l->anchor_min = {0, 0};
            l->anchor_max = {1, 1};
            l->pivot = {0.5f, 0.5f};
            l->size = {-(left + right), 0};
            l->offset = {(left - right) / 2, 0};
        }
        if (auto* t = name->get<Text>()) {
            t->font_size = kNameFont;
            t->color = looks.text;
            t->wrap = false;
            t->markup = false;
        }
        // A name too long for its place runs under a cap in the row's colour, which the parts on the
        // right lie over (the name's children are drawn after its text, its later siblings after them).
        Image* cap = tabula::ui_image(b.scene, "Cap", name, {right, 0}, looks.button, {1, 0.5f});
        span(cap->node(), {1, 0}, {1, 1});
        // With its pivot on the left edge, the cap starts where the name ends and covers the
        // `right` units up to the row's edge.
        if (auto* l = cap->node()->get<tabula::Layout>()) l->pivot = {0, 0.5f};
        cap->hit_target = false;
    }
}

// Makes one hidden header row and files its label under the list's search number. The row has
// width 0 because the list's layout group expands its rows across.
Node* header_row(MenuSceneBuild& b, Node* content, const char* name, std::vector<Text*>& labels, int search) {
    Image* row = tabula::ui_image(b.scene, name, content, {0, kRow}, b.looks().panel_edge.with_alpha(0.6f));
    row->hit_target = false;
    Text* label = b.label_at("Label", row->node(), {0, kRow}, {0, 0.5f}, {0, 0}, kNameFont, TextAlign::Left);
    span(label->node(), {0, 0}, {1, 1});
    if (auto* l = label->node()->get<tabula::Layout>()) l->size = {-2 * kPad, 0};
    label->color = b.looks().dim_text;
    // Grows the vector only when needed and fills the gap with null, so the lists can be built in
    // any order. With `search` 2 and an empty vector it gets three slots, the first two null.
    // `search` must not be negative here; country_list_box makes no headers for kNoSearch.
    if (labels.size() <= static_cast<std::size_t>(search)) labels.resize(static_cast<std::size_t>(search) + 1, nullptr);
    labels[static_cast<std::size_t>(search)] = label;
    row->node()->set_active(false);
    return row->node();
}

}  // namespace

ListBox list_box(MenuSceneBuild& b, const std::string& name, Node* parent, Vec2 size, Vec2 pos, float scale, Node* content) {
    // The box is made smaller by `scale` and then drawn larger by it, so it covers `size` on the
    // canvas while its inside keeps list units. A box of 400 x 600 at scale 1.25 is 320 x 480
    // inside, and a row of 32 shows 40 high.
    const float width = size.x / scale;
    ListBox out;
    out.box = tabula::ui_box(b.scene, name, parent, {width, size.y / scale}, {0, 1}, pos);
    out.box->local_scale = {scale, scale, 1};
    Image* view = tabula::ui_image(b.scene, "View", out.box, {0, 0}, b.looks().box.with_alpha(0.7f));
    span(view->node(), {0, 0}, {1, 1});
    view->node()->add<tabula::ClipMask>();
    out.scroll = view->node()->add<tabula::ScrollView>();
    out.scroll->horizontal = false;
    out.scroll->wheel_step = kRow;
    // Without content the caller still gets a working box and scroll view, with `content` null in
    // the result.
    if (content == nullptr) return out;
    content->set_parent(view->node());
    auto* l = content->get<tabula::Layout>();
    // The content may bring its own Layout and LayoutGroup; they are reused and added only where
    // absent, so a node never gets a second one from here.
    if (l == nullptr) l = content->add<tabula::Layout>();
    l->set_anchor({0.5f, 1}, {0.5f, 1});
    l->offset = {0, 0};
    // The starting height equals the top padding set below, which is the height of a list without
    // rows.
    l->size = {width, 3};
    out.scroll->content = l;
    auto* rows = content->get<tabula::LayoutGroup>();
    if (rows == nullptr) rows = content->add<tabula::LayoutGroup>();
    rows->padding.top = 3;
    rows->expand_across = true;
    out.content = content;
    return out;
}

CountryListBox country_list_box(MenuSceneBuild& b, const std::string& name, CountryList list, Node* parent, Vec2 size, Vec2 pos,
                                float scale, int search) {
    MainMenuScr& m = b.menu;
    // Pointers to members, so the list's number picks both its row template and its content node
    // from the menu object.
    static constexpr std::array<Node* MenuWorldData::*, kCountryListCount> kTemplates{
        &MenuWorldData::PRF_CountryButton_NG_M_Ctrs_List, &MenuWorldData::PRF_CountryButton_NG_T_Ctrs_List,
        &MenuWorldData::PRF_CountryButton_NG_T_Ctrs_Add_List, &MenuWorldData::PRF_CountryButton_NG_P_Ctrs_List,
        &MenuWorldData::PRF_CountryButton_NG_P_Ctrs_Added_List};
    static constexpr std::array<Node* MenuWorldData::*, kCountryListCount> kContents{
        &MenuWorldData::NG_R_List_Content, &MenuWorldData::NG_T_Ctrs_List_Content, &MenuWorldData::NG_T_Ctrs_Add_List_Content,
        &MenuWorldData::NG_P_List_Content, &MenuWorldData::NG_P_Added_List_Content};
    const auto index = static_cast<std::size_t>(list);
    const float width = size.x / scale;

    CountryListBox out;
    Node* content = m.*kContents[index];
    const ListBox box = list_box(b, name, parent, size, pos, scale, content);
    out.box = box.box;
    out.scroll = box.scroll;
    // With no content node there is nothing to style or to put headers in, so the box stays empty
    // and the three headers stay null.
    if (content == nullptr) return out;

    if (Node* row = m.*kTemplates[index]) {
        if (auto* rl = row->get<tabula::Layout>()) rl->size = {width, kRow};
        style_row(b, *row, kRowParts[index]);
    }
    if (search != kNoSearch) {
        // The three headers use the same slot number, each in its own vector of label texts.
        out.results_header = header_row(b, content, "Search results", m.T_Search_P_Results_Ts, search);
        out.nothing_header = header_row(b, content, "Nothing found", m.T_Search_P_NoFound_Ts, search);
        out.other_header = header_row(b, content, "Other countries", m.T_Search_P_Other_Ts, search);
    }
    return out;
}

CountrySearchControls country_search_controls(MenuSceneBuild& b, Node* parent, float width, Vec2 pos, tabula::ScrollView* list,
                                              std::function<void()> on_find, std::function<void()> on_cancel) {
    constexpr float kHeight = 62, kButton = 90, kSpace = 12;
    // Wraps a handler so that the scroll comes after it, when the rows are already rearranged. The
    // handler must not be empty, as calling an empty std::function throws. The list pointer is
    // kept for as long as the button holds the handler.
    auto then_top = [list](std::function<void()> handler) {
        return [list, handler = std::move(handler)] {
            handler();
            if (list != nullptr) list->set_normalized_position({0, 1});
        };
    };
    on_find = then_top(std::move(on_find));
    on_cancel = then_top(std::move(on_cancel));
    CountrySearchControls out;
    out.field = entry_field(b, "Search", parent, {width - kButton - kSpace, kHeight}, {0, 1}, pos, b.looks().font_small);
    out.field->character_limit = 32;
    // Field, gap and button add up to `width`: for 440 the field is 338 wide, the gap 12, and the
    // button starts 350 units right of `pos.x`.
    const Vec2 at{pos.x + width - kButton, pos.y};
    out.find = b.button("Find", parent, {kButton, kHeight}, {0, 1}, at, std::move(on_find));
    Image* glass = tabula::ui_image(b.scene, "Icon", out.find, {40, 40}, b.looks().text);
    glass->sprite = b.find_icon;
    glass->hit_target = false;
    out.cancel = b.button("Cancel", parent, {kButton, kHeight}, {0, 1}, at, std::move(on_cancel));
    tabula::button_label(out.cancel)->text = "\xE2\x9C\x95";  // a cross
    // Find and Cancel share one place, so just one of them should be active at a time. This sets
    // only the starting state; the wrapper above does not swap them.
    out.cancel->set_active(false);
    return out;
}

}  // namespace new_game_layout
