// Builders of arcade mode: the panel with its eight switches and seven age buttons, the HUD's editing
// tools (the player mark and the three resource fields), the labels and handlers of the region panel's
// tools, and the handlers of the HUD's and the pause panel's arcade buttons.
#include <array>
#include <cmath>
#include <string>

#include "platform/ui.h"
#include "records/gameplay_scene.h"
#include "turn/turn_build.h"
#include "ui/panels/panels_build.h"

using tabula::Color;
using tabula::Image;
using tabula::Node;
using tabula::Text;
using tabula::Vec2;

namespace {

// The tools by their place in ARC_P_ADDI_Buttons (0 to 3 on the HUD, 4 to 12 in the region panel),
// with the index of each one's label in ARC_P_AdditionalButtons_Ts (-1: a resource picture instead).
struct Tool {
    const char* code;
    int label;
};
constexpr std::array<Tool, 13> kTools{{{"IsPlayer", 0},      {"SetGold", -1},       {"SetFood", -1},       {"SetRecruits", -1},
                                       {"SwitchCountry", 2}, {"ConquerRegion", 1},  {"UpgradesPlus", 3},   {"UpgradesMinus", 4},
                                       {"GarrisonPlus", 5},  {"GarrisonMinus", 6},  {"DestroyAll", 7},     {"RangPlus", 8},
                                       {"RangMinus", 9}}};
constexpr std::array<const char*, 3> kFieldPictures = {"HUD: gold", "HUD: food", "HUD: recruits"};
constexpr std::array<const char*, 7> kAgeNames = {"2021", "1945", "1914", "1800", "1700", "400", "-200"};

// The colours the widgets are made in (the default theme's); the colour theme recolours them through
// the theme groups they join.
const Color kCard = Color::rgb(0x232323), kButton = Color::rgb(0x333333), kMarkBox = Color::rgb(0x24452A),
            kEdge = Color::rgb(0x0CA9DB), kAccent = Color::rgb(0x2E8A22);

void on_click(Node* button, std::function<void()> f) {
    if (tabula::Button* b = button ? button->get<tabula::Button>() : nullptr) b->on_click.add(std::move(f));
}

// A tick, white for its image to tint.
tabula::Sprite tick(GameplaySceneBuild& b) {
    return ui_shape_sprite(b, "Arcade: tick", [](float x, float y) {
        auto bar = [x, y](float ax, float ay, float bx, float by) {
            const float dx = bx - ax, dy = by - ay;
            const float t = std::fmax(0.0f, std::fmin(1.0f, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)));
            const float ex = x - (ax + t * dx), ey = y - (ay + t * dy);
            return ex * ex + ey * ey <= 0.16f * 0.16f;
        };
        return bar(-0.65f, 0, -0.2f, -0.5f) || bar(-0.2f, -0.5f, 0.7f, 0.55f);
    });
}

// A themed button of the panel with its outline and label.
Node* panel_button(GameplaySceneBuild& b, const std::string& name, Node* parent, Vec2 size, Vec2 anchor, Vec2 pos,
                   std::function<void()> click, Text** label, int font_size) {
    GamePlayScr& h = b.hub;
    Node* n = ui_button(b, name, parent, size, anchor, pos, std::move(click));
    Image* bg = n->get<Image>();
    if (bg) bg->color = kButton;
    auto* out = n->add<tabula::Outline>();
    out->color = kEdge;
    out->offset = {2, -2};
    Text* text = ui_button_label(n, font_size);
    h.PAU_P_S_Button_BGs.push_back(bg);
    h.PAU_P_S_Button_Outs.push_back(out);
    h.PAU_P_S_Button_Txts.push_back(text);
    if (label) *label = text;
    return n;
}

// A box at the left of a button in which its mark (a tick) shows; the mark is returned, hidden.
Image* mark_box(GameplaySceneBuild& b, Node* button, float box) {
    Image* bg = ui_image(b, "Box", button, {box, box}, kMarkBox, {0, 0.5f}, {12, 0});
    bg->hit_target = false;
    b.hub.PAU_P_MarksBg_BGs.push_back(bg);
    Image* mark = ui_image(b, "Mark", bg->node(), {box - 6, box - 6}, b.hub.Col_UI_S_Buton_Outline);
    mark->sprite = tick(b);
    mark->hit_target = false;
    mark->node()->set_active(false);
    return mark;
}

// Leaves room for a mark box at the left of a button's label.
void label_right_of_box(Text* label, float room) {
    label->alignment = tabula::TextAlign::Left;
    if (auto* rt = label->node()->get<tabula::Layout>()) {
        rt->stretch();
        rt->size = {-room - 12, 0};
        rt->offset = {room / 2, 0};
    }
}

void build_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    LanguageScr& t = b.texts;
    h.ARC_P_Main = ui_panel(b, "ARC_P_Main");
    Image* card_bg = ui_image(b, "Card", h.ARC_P_Main, {1240, 1000}, kCard.with_alpha(0.97f));
    h.PAU_P_Panels_ColoredBGs.push_back(card_bg);
    Node* card = card_bg->node();

    t.ARC_P_Title_T = ui_label(b, "ARC_P_Title_T", ui_box(b, "Title", card, {900, 70}, {0.5f, 1}, {0, -24}));
    t.ARC_P_Title_T->font_size = kFontTitle;
    ui_info_button(b, "ARC_P_Info_Butt", card, 70, {1, 1}, {-24, -24}, "ARC_P");

    // The switches, one row each.
    h.ARC_P_Marks_Icons.clear();
    t.ARC_P_Marks_Ts.assign(static_cast<std::size_t>(b.values.arcade_switches), nullptr);
    for (int k = 0; k < b.values.arcade_switches; ++k) {
        Text* label = nullptr;
        Node* row = panel_button(b, "Switch " + std::to_string(k), card, {1120, 68}, {0.5f, 1}, {0, -112 - 74 * static_cast<float>(k)},
                                 [&h, k] { h.ARC_P_TabOn_Buttons(k); }, &label, 30);
        label_right_of_box(label, 64);
        t.ARC_P_Marks_Ts[static_cast<std::size_t>(k)] = label;
        h.ARC_P_Marks_Icons.push_back(mark_box(b, row, 48));
    }

    // The ages: one button per age, each with its mark.
    const float ages_top = -112 - 74 * static_cast<float>(b.values.arcade_switches) - 6;
    t.ARC_P_Title_Age_T = ui_label(b, "ARC_P_Title_Age_T", ui_box(b, "Age title", card, {1120, 50}, {0.5f, 1}, {0, ages_top}));
    t.ARC_P_Title_Age_T->font_size = 32;
    t.ARC_P_Title_Age_T->color = kEdge;
    h.ARC_P_Age_Marks.clear();
    for (int a = 0; a < static_cast<int>(kAgeNames.size()); ++a) {
        Text* label = nullptr;
        Node* age = panel_button(b, std::string("Age ") + kAgeNames[static_cast<std::size_t>(a)], card, {150, 80}, {0.5f, 1},
                                 {-480 + 160 * static_cast<float>(a), ages_top - 60}, [&h, a] { h.ARC_P_TabOn_Buttons(101 + a); },
                                 &label, 28);
        label->text = kAgeNames[static_cast<std::size_t>(a)];
        label_right_of_box(label, 40);
        h.ARC_P_Age_Marks.push_back(mark_box(b, age, 32));
    }

    // Accept goes back where the panel came from, as a tap beside it does.
    panel_button(b, "ARC_P_Accept_Butt", card, {360, 84}, {0.5f, 0}, {0, 28},
                 [&h] { h.ARC_P_TabOn_Buttons(h.ARC_P_WhereWasOpenedFrom == tabula::Str("PAU_P") ? -2 : -1); }, &t.ARC_P_Accept_BT,
                 kFontButton);
    if (Image* bg = h.PAU_P_S_Button_BGs.back()) bg->color = kAccent;
}

// The HUD's tools in a column at its lower left, above the frame rate: the player switch with its mark,
// then per resource a button with the resource's picture that sets the stock from the field beside it.
void build_hud_tools(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    LanguageScr& t = b.texts;
    Node* column = ui_box(b, "ARC_P_ADDI_HUD", h.Panel_Main_UI, {250, 320}, {0, 0}, {20, 180});
    if (auto* rt = column->get<tabula::Layout>()) rt->pivot = {0, 0};
    t.ARC_P_AdditionalButtons_Ts.assign(10, nullptr);
    h.ARC_P_ADDI_Buttons.resize(kTools.size(), nullptr);

    Text* label = nullptr;
    Node* player = panel_button(b, "Arcade tool 0", column, {250, 72}, {0, 1}, {0, 0}, [&h] { h.ARC_P_TabOn_AdditionalButtons("IsPlayer"); },
                                &label, 26);
    if (auto* rt = player->get<tabula::Layout>()) rt->pivot = {0, 1};
    label_right_of_box(label, 56);
    t.ARC_P_AdditionalButtons_Ts[0] = label;
    h.ARC_P_ADDI_IsPlayer_Mark = mark_box(b, player, 44)->node();
    h.ARC_P_ADDI_Buttons[0] = player;

    tabula::TextField** fields[3] = {&h.ARC_P_ADDI_IF_Gold, &h.ARC_P_ADDI_IF_Food, &h.ARC_P_ADDI_IF_Recruits};
    for (std::size_t k = 0; k < 3; ++k) {
        const float y = -82 - 82 * static_cast<float>(k);
        const char* code = kTools[k + 1].code;
        Node* row = ui_box(b, std::string("Arcade tool ") + std::to_string(k + 1), column, {250, 72}, {0, 1}, {0, y});
        if (auto* rt = row->get<tabula::Layout>()) rt->pivot = {0, 1};
        Node* set = ui_button(b, code, row, {72, 72}, {0, 0.5f}, {0, 0}, [&h, code] { h.ARC_P_TabOn_AdditionalButtons(code); });
        if (auto* rt = set->get<tabula::Layout>()) rt->pivot = {0, 0.5f};
        ui_button_colour(set, kButton);
        Image* icon = ui_image(b, "Picture", set, {52, 52}, h.Col_UI_Texts);
        icon->sprite = b.scene.sprites().find(kFieldPictures[k]);
        if (!icon->sprite) icon->sprite = b.disc;
        icon->hit_target = false;
        // The field: whole numbers only, so a stock shown as "1 200" reads back as 1200.
        tabula::TextField* field = ui_number_field(b, "Field", row, {170, 72}, {1, 0.5f}, {0, 0}, kFontBody, 12);
        if (auto* rt = field->node()->get<tabula::Layout>()) rt->pivot = {1, 0.5f};
        field->set_text_quietly("");  // empty until an amount is typed
        *fields[k] = field;
        h.ARC_P_ADDI_Buttons[k + 1] = row;
    }
    for (std::size_t k = 0; k < 4; ++k) h.ARC_P_ADDI_Buttons[k]->set_active(false);
}

// The region panel's tools (its builder made their places): their labels and handlers. "Play for"
// keeps its flag above its label.
void bind_region_tools(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    for (std::size_t k = 4; k < kTools.size() && k < h.ARC_P_ADDI_Buttons.size(); ++k) {
        Node* tool = h.ARC_P_ADDI_Buttons[k];
        if (!tool) continue;
        const char* code = kTools[k].code;
        on_click(tool, [&h, code] { h.ARC_P_TabOn_AdditionalButtons(code); });
        // Dark with a cyan edge and label, so the small labels read over the map.
        ui_button_colour(tool, kButton);
        auto* edge = tool->add<tabula::Outline>();
        edge->color = b.hub.Col_My_Cyan;
        edge->offset = {2, -2};
        if (auto* rt = tool->get<tabula::Layout>()) rt->size = {76, 76};
        Text* label = ui_button_label(tool, 16);
        if (!label) continue;
        label->hit_target = false;
        label->color = b.hub.Col_My_Cyan;
        b.texts.ARC_P_AdditionalButtons_Ts[static_cast<std::size_t>(kTools[k].label)] = label;
        if (k == 4) {
            if (auto* rt = label->node()->get<tabula::Layout>()) {
                rt->anchor_min = {0, 0};
                rt->anchor_max = {1, 0.45f};
                rt->size = {0, 0};
            }
            if (auto* rt = h.ARC_P_ADDI_PlayFor_Flag ? h.ARC_P_ADDI_PlayFor_Flag->node()->get<tabula::Layout>() : nullptr) {
                rt->size = {44, 28};
                rt->offset = {0, 14};
            }
        }
    }
}

}  // namespace

void build_arcade_mode(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    build_panel(b);
    build_hud_tools(b);
    bind_region_tools(b);
    on_click(h.M_UI_Button_ARC_P, [&h] { h.ARC_P_DoOpen("M_UI"); });
}

void build_arcade_links(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    on_click(h.PAU_P_ArcadeMode_Button, [&h] { h.PAU_P_TabOn_ArcadeMode(); });
}
