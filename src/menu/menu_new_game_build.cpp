// Builder of the new-game panel: the panel with its tab bar (the five tabs, help and close), the five
// tab roots, the centre panel shared by the Map and Player tabs, and the Map tab (map buttons, the
// scenario list and the maps' pictures).
//
// Layout of the panel (canvas units of the 1920 x 1080 design): the tab bar along the top; below it
// three columns: the scenario list on the left, the map buttons over the centre panel in the middle,
// the map's picture on the right. Lists are made of rows 32 units high (the height rule of every list
// of the panel) and shown at twice that size.
#include <array>
#include <string>

#include "menu/main_menu_scr.h"
#include "menu/menu_build.h"
#include "menu/menu_map_picture.h"
#include "menu/menu_new_game_layout.h"
#include "platform/ui_build.h"

using tabula::Color;
using tabula::Image;
using tabula::Node;
using tabula::Text;
using tabula::TextAlign;
using tabula::Vec2;

using namespace new_game_layout;

namespace {

// Lists: rows 32 units high shown twice as large.
constexpr float kListScale = 2;

void not_tappable(Node* o) {
    if (auto* image = o->get<Image>()) image->hit_target = false;
}

void build_tab_bar(MenuSceneBuild& b, Node* p) {
    MainMenuScr& m = b.menu;
    const std::array<std::pair<const char*, void (MenuNewGame::*)()>, 5> tabs{{
        {"NG_Button_Map_BG", &MenuNewGame::NG_TabOn_Map},
        {"NG_Button_Regions_BG", &MenuNewGame::NG_TabOn_Regions},
        {"NG_Button_Teams_BG", &MenuNewGame::NG_TabOn_Teams},
        {"NG_Button_Balance_BG", &MenuNewGame::NG_TabOn_Balance},
        {"NG_Button_Player_BG", &MenuNewGame::NG_TabOn_Player},
    }};
    std::array<Image**, 5> backgrounds{&m.NG_Button_Map_BG, &m.NG_Button_Regions_BG, &m.NG_Button_Teams_BG,
                                       &m.NG_Button_Balance_BG, &m.NG_Button_Player_BG};
    constexpr Vec2 kTab{264, 84};
    m.T_NG_BTs.clear();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        auto handler = tabs[i].second;
        Node* o = b.button(tabs[i].first, p, kTab, {0, 1}, {kMargin + 280 * static_cast<float>(i), -24},
                           [&m, handler] { (m.*handler)(); });
        Image* bg = o->get<Image>();
        if (bg != nullptr) bg->color = m.Col_NG_MainButton_UnSelected;
        *backgrounds[i] = bg;
        m.T_NG_BTs.push_back(tabula::button_label(o));
    }
    // Help on the tab shown, and Close.
    Node* help = b.button("Help", p, {84, 84}, {1, 1}, {-24 - 84 - 20, -24}, [&m] { m.INF_P_TabOn_Buttons("NG_"); });
    tabula::button_label(help)->text = "?";
    Node* close = b.button("Close", p, {84, 84}, {1, 1}, {-24, -24}, [&m] { m.NG_TabOn_Close(); });
    tabula::button_label(close)->text = "\xE2\x9C\x95";  // a cross
    not_tappable(tabula::ui_image(b.scene, "Rule", p, {kInnerW - 2 * kMargin, 3}, b.looks().panel_edge, {0.5f, 1}, {0, -126})->node());
}

void build_scenario_list(MenuSceneBuild& b, Node* tab) {
    MainMenuScr& m = b.menu;
    const MenuLooks& looks = b.looks();
    m.T_NG_M_Title_Scenario_T = column_title(b, tab, "Scenario title", kMargin, kColumnA);
    const float top = kContentTop - 56;
    const Vec2 shown{kColumnA, kInnerH + top - kContentBottom};
    // The list's box in list units, scaled up about its top-left corner.
    Node* box = tabula::ui_box(b.scene, "Scenario list", tab, {shown.x / kListScale, shown.y / kListScale}, {0, 1},
                               {kMargin, top});
    box->local_scale = {kListScale, kListScale, 1};
    Image* view = tabula::ui_image(b.scene, "View", box, {0, 0}, looks.box.with_alpha(0.7f));
    span(view->node(), {0, 0}, {1, 1});
    view->node()->add<tabula::ClipMask>();
    auto* scroll = view->node()->add<tabula::ScrollView>();
    scroll->horizontal = false;
    scroll->wheel_step = kRow;
    Node* content = b.scene.create("NG_M_Scenario_List_Content", view->node());
    m.NG_M_Scenario_List_Content = content->add<tabula::Layout>();
    m.NG_M_Scenario_List_Content->set_anchor({0.5f, 1}, {0.5f, 1});
    m.NG_M_Scenario_List_Content->size = {shown.x / kListScale, kRow * 0 + 3};
    scroll->content = m.NG_M_Scenario_List_Content;
    auto* rows = content->add<tabula::LayoutGroup>();
    rows->padding.top = 3;
    rows->expand_across = true;

    m.NG_M_Scenario_Buttons_BGs.clear();
    m.NG_M_Scenario_Buttons_Names.clear();
    m.NG_M_Scenario_Buttons_Outlines.clear();
    m.NG_M_Scenario_Buttons_Marked_Icons.clear();
    for (std::size_t s = 0; s < b.values.scenarios; ++s) {
        Image* row = tabula::ui_image(b.scene, "Scenario " + std::to_string(s), content, {0, kRow}, looks.button);
        Node* o = row->node();
        auto* button = o->add<tabula::Button>();
        tabula::Outline* outline = tap_outline(b, o, 1);
        tabula::on_slot_tap(*button, *outline, [&m] { m.NG_M_Tabon_MapOrScenario_Butt_List(); });
        // A thin line between rows.
        Image* line = tabula::ui_image(b.scene, "Line", o, {0, 1}, looks.panel_edge, {0.5f, 0});
        span(line->node(), {0, 0}, {1, 0});
        line->hit_target = false;
        Node* mark = selection_mark(b, o, 3);
        Text* name = b.label_at("Name", o, {shown.x / kListScale - 24, kRow}, {0, 0.5f}, {14, 0}, 16, TextAlign::Left);
        name->wrap = false;
        name->markup = false;
        m.NG_M_Scenario_Buttons_BGs.push_back(row);
        m.NG_M_Scenario_Buttons_Names.push_back(name);
        m.NG_M_Scenario_Buttons_Outlines.push_back(outline);
        m.NG_M_Scenario_Buttons_Marked_Icons.push_back(mark);
    }
}

void build_map_buttons(MenuSceneBuild& b, Node* tab) {
    MainMenuScr& m = b.menu;
    m.T_NG_M_Title_Map_T = column_title(b, tab, "Map title", kColumnBX, kColumnB);
    constexpr Vec2 kButton{kColumnB, kMapButtonH};
    m.NG_M_Map_Buttons_Names.clear();
    m.NG_M_Map_Buttons_Outlines.clear();
    m.NG_M_Map_Buttons_Marked_Icons.clear();
    for (int i = 0; i < 5; ++i) {
        Node* o = b.button("Map " + std::to_string(i), tab, kButton, {0, 1},
                           {kColumnBX, kContentTop - 56 - kMapButtonStep * static_cast<float>(i)}, nullptr);
        tabula::Outline* outline = tap_outline(b, o, 2);
        tabula::on_slot_tap(*o->get<tabula::Button>(), *outline, [&m] { m.NG_M_Tabon_MapOrScenario_Butt_List(); });
        Node* mark = selection_mark(b, o, 6);
        mark->move_to_first();  // under the label
        Text* label = tabula::button_label(o);
        label->font_size = b.looks().font_small;
        if (i > 2) label->color = b.looks().dim_text;  // maps still to come
        m.NG_M_Map_Buttons_Names.push_back(label);
        m.NG_M_Map_Buttons_Outlines.push_back(outline);
        m.NG_M_Map_Buttons_Marked_Icons.push_back(mark);
    }
}

// The centre panel, under the map buttons: the rename field and the five buttons.
void build_centre_panel(MenuSceneBuild& b, Node* p) {
    MainMenuScr& m = b.menu;
    const MenuLooks& looks = b.looks();
    const float height = kInnerH + kCentreTop - kContentBottom;
    m.NG_M_Center_P = tabula::ui_box(b.scene, "NG_M_Center_P", p, {kColumnB, height}, {0, 1}, {kColumnBX, kCentreTop});
    m.NG_M_Center_P->set_active(false);

    // The scenario's name: typed names read as typed, at most 32 characters.
    tabula::TextField* field = entry_field(b, "NG_M_Buttons_Rename_IF", m.NG_M_Center_P, {kColumnB, 62}, {0.5f, 1}, {0, 0},
                                           looks.font_body);
    field->character_limit = 32;
    Image* field_bg = field->node()->get<Image>();
    m.NG_M_Buttons_Rename_IF = field;
    field->on_end_edit.add([&m](const std::string& text) {
        // Renamed only when the name changed.
        const std::vector<std::shared_ptr<DataClass_Scenario>>* records = m.Map_Scenarios(m.NG_M_Map_Selected);
        const std::size_t slot = static_cast<std::size_t>(m.NG_M_Scenario_Selected);
        if (records == nullptr || slot >= records->size() || (*records)[slot] == nullptr ||
            (*records)[slot]->Scenario_Name.view() == text)
            return;
        m.NG_M_TabOn_Rename();
    });
    b.scene.on_update([field, field_bg, &looks](float) { field_bg->color = field->interactable ? looks.box : looks.box.with_alpha(0.45f); });

    const std::array<std::pair<const char*, void (MenuNewGame::*)()>, 5> buttons{{
        {"Play", &MenuNewGame::NG_M_TabOn_Start},
        {"Edit", &MenuNewGame::NG_M_TabOn_Edit},
        {"Save", &MenuNewGame::NG_M_TabOn_Save},
        {"SaveAs", &MenuNewGame::NG_M_TabOn_SaveAs},
        {"Delete", &MenuNewGame::NG_M_TabOn_Delete},
    }};
    constexpr Vec2 kButton{kColumnB, 60};
    m.T_NG_M_Center_BTs.clear();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto handler = buttons[i].second;
        Node* o = b.button(buttons[i].first, m.NG_M_Center_P, kButton, {0.5f, 1},
                           {0, -62 - 16 - 68 * static_cast<float>(i)}, [&m, handler] { (m.*handler)(); }, i == 0);
        Text* label = tabula::button_label(o);
        label->font_size = 32;  // "Save as new" is long in some languages
        m.T_NG_M_Center_BTs.push_back(label);
        if (Image* bg = o->get<Image>(); bg != nullptr && i == 4) bg->color = looks.danger;
        auto* pressable = o->get<tabula::Button>();
        if (i == 2) m.NG_M_Buttons_Save_B = pressable;
        if (i == 3) m.NG_M_Buttons_SaveAs_B = pressable;
        if (i == 4) m.NG_M_Buttons_Delete_B = pressable;
        dim_when_locked(b, o);
    }
}

// The maps' pictures, one shown at a time, on a sea-coloured ground.
void build_map_pictures(MenuSceneBuild& b, Node* tab) {
    MainMenuScr& m = b.menu;
    Image* ground = tabula::ui_image(b.scene, "Map ground", tab, {kColumnC, kContentH}, b.looks().sea, {0, 1},
                                     {kColumnCX, kContentTop});
    ground->hit_target = false;
    std::array<Node**, 3> roots{&m.NG_M_Map_1_GOB, &m.NG_M_Map_2_GOB, &m.NG_M_Map_3_GOB};
    std::array<std::vector<Image*>*, 3> images{&m.NG_M_Map_1_Regions_Images, &m.NG_M_Map_2_Regions_Images,
                                               &m.NG_M_Map_3_Regions_Images};
    for (std::size_t k = 0; k < 3; ++k) {
        images[k]->clear();
        *roots[k] = nullptr;
        const std::shared_ptr<const MenuMapShapes>& shapes = b.values.maps[k];
        if (!shapes) continue;
        MapPicture pic = build_map_picture(b.scene, ground->node(), *shapes, {kColumnC - 40, kContentH - 40});
        pic.root->set_active(false);
        // The picture shows who owns what; its regions take no taps here.
        for (Image* region : pic.regions) region->hit_target = false;
        *roots[k] = pic.root;
        *images[k] = std::move(pic.regions);
    }
}

}  // namespace

void build_new_game_panel(MenuSceneBuild& b) {
    MainMenuScr& m = b.menu;
    m.Col_NG_MainButton_Selected = b.looks().primary;
    m.Col_NG_MainButton_UnSelected = b.looks().button;
    m.P_NewGame = b.root("P_NewGame");
    Node* p = b.panel("Panel", m.P_NewGame, kPanel);
    // The five tab roots; the Map tab's is filled here, the others by their tabs' builders.
    Node** tabs[] = {&m.NG_M_Main, &m.NG_R_Main, &m.NG_T_Main, &m.NG_B_Main, &m.NG_P_Main};
    const char* names[] = {"NG_M_Main", "NG_R_Main", "NG_T_Main", "NG_B_Main", "NG_P_Main"};
    for (int i = 0; i < 5; ++i) {
        *tabs[i] = tabula::ui_fill(b.scene, names[i], p);
        (*tabs[i])->set_active(false);
    }
    // The panel covers the menu's backdrop but for thin margins under the shadow: the backdrop's wall of
    // flags, the dearest part of a frame drawn in software, is left out meanwhile.
    if (Node* backdrop = b.canvas->find_child("Backdrop")) {
        Node* panel = m.P_NewGame;
        b.scene.on_update([backdrop, panel](float) { backdrop->set_active(!panel->active()); });
    }
    build_tab_bar(b, p);
    build_scenario_list(b, m.NG_M_Main);
    build_map_buttons(b, m.NG_M_Main);
    build_map_pictures(b, m.NG_M_Main);
    build_centre_panel(b, p);
    build_balance_tab(b);
    build_teams_tab(b);
    build_player_tab(b);
}
