// Builders of the menu's list and dialogs: the save list, the information dialog and the
// confirmation dialog.
#include <string>

#include "menu/main_menu_scr.h"
#include "menu/menu_build.h"
#include "platform/ui_build.h"

using tabula::Image;
using tabula::Node;
using tabula::Text;
using tabula::TextAlign;
using tabula::Vec2;

void build_save_list(MenuSceneBuild& b) {
    MainMenuScr& m = b.menu;
    const MenuLooks& looks = b.looks();
    constexpr Vec2 kRow{1040, 90};
    Node* p = b.dialog("SAV_P_Main", {1160, 990}, m.SAV_P_Main, m.T_LG_Title_Load_T);

    for (auto* list : {&m.SAV_P_Slots_GOBs, &m.SAV_P_Slots_Flags}) list->clear();
    m.SAV_P_Slots_Outlines.clear();
    m.SAV_P_Slots_Turns_Txts.clear();
    m.T_LG_Slots_BTs.clear();
    for (int n = 0; n < b.values.save_slots; ++n) {
        // The row: its background (the country's colour, or the empty colour) is its button; a tap
        // switches its outline on and the handler finds the slot by it.
        Image* row = tabula::ui_image(b.scene, "Slot " + std::to_string(n), p, kRow, m.Col_SaveSlot_Empty, {0.5f, 1},
                                      {0, -124 - 100 * static_cast<float>(n)});
        auto* button = row->node()->add<tabula::Button>();
        auto* outline = row->node()->add<tabula::Outline>();
        outline->color = looks.accent;
        outline->offset = {4, 4};
        outline->enabled = false;
        tabula::on_slot_tap(*button, *outline, [&m] { m.SAV_P_TabOn_Slots(tabula::take_tapped_slot(m.SAV_P_Slots_Outlines)); });

        Image* flag = tabula::ui_image(b.scene, "Flag", row->node(), {105, 70}, tabula::Color::white(), {0, 0.5f}, {22, 0});
        flag->node()->set_active(false);
        // The texts lie on a dark strip, readable on every country colour.
        const float strip_width = kRow.x - 160;
        Image* strip = tabula::ui_image(b.scene, "Strip", row->node(), {strip_width, kRow.y - 16}, looks.slot_text_strip,
                                        {1, 0.5f}, {-8, 0});
        strip->hit_target = false;
        m.T_LG_Slots_BTs.push_back(
            b.label_at("Name", strip->node(), {strip_width - 280, kRow.y - 16}, {0, 0.5f}, {24, 0},
                       looks.font_button, TextAlign::Left));
        m.SAV_P_Slots_Turns_Txts.push_back(
            b.label_at("Turns", strip->node(), {220, kRow.y - 16}, {1, 0.5f}, {-24, 0}, looks.font_button, TextAlign::Right));

        m.SAV_P_Slots_GOBs.push_back(row);
        m.SAV_P_Slots_Outlines.push_back(outline);
        m.SAV_P_Slots_Flags.push_back(flag);
    }
    m.T_LG_Accept_BT = b.closing_button(p, [&m] { m.SAV_P_TabOn_Close(); });
}

void build_information_dialog(MenuSceneBuild& b) {
    MainMenuScr& m = b.menu;
    const MenuLooks& looks = b.looks();
    constexpr Vec2 kView{1380, 660};
    Node* p = b.dialog("INF_P_Main", {1500, 940}, m.INF_P_Main, m.INF_P_Title_Txt);

    // The text scrolls in a clipped view; its content is as high as the text's lines.
    Image* view = tabula::ui_image(b.scene, "View", p, kView, looks.box.with_alpha(0.55f), {0.5f, 1}, {0, -124});
    view->node()->add<tabula::ClipMask>();
    auto* scroll = view->node()->add<tabula::ScrollView>();
    scroll->horizontal = false;
    Node* content = b.scene.create("INF_P_Content_Tr", view->node());
    m.INF_P_Content_Tr = content->add<tabula::Layout>();
    m.INF_P_Content_Tr->set_anchor({0.5f, 1}, {0.5f, 1});
    m.INF_P_Content_Tr->size = {kView.x - 60, 0.1f};
    scroll->content = m.INF_P_Content_Tr;
    // The text inside the content, 20 units from its edges.
    Node* margin = tabula::ui_fill(b.scene, "Margin", content);
    if (tabula::Layout* rt = margin->get<tabula::Layout>()) rt->size = {-40, -40};
    m.INF_P_Main_Txt = b.label("INF_P_Main_Txt", margin, 40, TextAlign::TopLeft);

    m.T_INF_P_Accept_BT = b.closing_button(p, [&m] { m.INF_P_TabOn_Accept(); });
}

void build_question_dialog(MenuSceneBuild& b) {
    MainMenuScr& m = b.menu;
    const MenuLooks& looks = b.looks();
    Node* p = b.dialog("SUR_P_Main", {1300, 720}, m.SUR_P_Main, m.T_SUR_P_Title_Sure);
    m.SUR_P_Main_Txt = b.label_at("SUR_P_Main_Txt", p, {1180, 400}, {0.5f, 0.5f}, {0, 30}, looks.font_body);

    // Yes and No of a plain question; the three answers of the unsaved-scenario question.
    constexpr Vec2 kAnswer{440, 100}, kScenario{390, 110};
    m.SUR_P_Butt_Yes = b.button("Yes", p, kAnswer, {0.5f, 0}, {-250, 56}, [&m] { m.SUR_P_TabOn_Buttons("Yes"); }, true);
    m.SUR_P_Butt_No = b.button("No", p, kAnswer, {0.5f, 0}, {250, 56}, [&m] { m.SUR_P_TabOn_Buttons("No"); });
    m.SUR_P_Butt_GoToTheScenario =
        b.button("GoToScenario", p, kScenario, {0.5f, 0}, {-410, 56}, [&m] { m.SUR_P_TabOn_Buttons("GoToScenario"); }, true);
    m.SUR_P_Butt_DontSaveTheScenario =
        b.button("DontSaveScenario", p, kScenario, {0.5f, 0}, {0, 56}, [&m] { m.SUR_P_TabOn_Buttons("DontSaveScenario"); });
    m.SUR_P_Butt_Cancel = b.button("Cancel", p, kScenario, {0.5f, 0}, {410, 56}, [&m] { m.SUR_P_TabOn_Buttons("Cancel"); });
    m.T_SUR_P_Yes_BT = tabula::button_label(m.SUR_P_Butt_Yes);
    m.T_SUR_P_No_BT = tabula::button_label(m.SUR_P_Butt_No);
    m.T_SUR_P_GoToScenario_BT = tabula::button_label(m.SUR_P_Butt_GoToTheScenario);
    m.T_SUR_P_DontSaveTheScenario_BT = tabula::button_label(m.SUR_P_Butt_DontSaveTheScenario);
    m.T_SUR_P_Cancel_BT = tabula::button_label(m.SUR_P_Butt_Cancel);
    for (Text* t : {m.T_SUR_P_GoToScenario_BT, m.T_SUR_P_DontSaveTheScenario_BT, m.T_SUR_P_Cancel_BT}) t->font_size = looks.font_small;
    // No stands beside Yes, and alone in the middle when there is no Yes (a link the game refuses).
    tabula::Layout* no = m.SUR_P_Butt_No->get<tabula::Layout>();
    Node* yes = m.SUR_P_Butt_Yes;
    b.scene.on_update([no, yes](float) {
        if (no != nullptr) no->offset.x = yes->active() ? 250 : 0;
    });
}
