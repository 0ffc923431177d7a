#include "ui/map_hud/dialogs_build.h"

#include <functional>
#include <string>
#include <utility>

#include "platform/ui.h"
#include "platform/ui_build.h"
#include "records/gameplay_scene.h"
#include "texts/language_scr.h"
#include "ui/map_hud/game_notes.h"

using tabula::Node;
using tabula::Vec2;

namespace {

constexpr int kFontSmallButton = 32;
constexpr int kFontVassaliseName = 30;

// A scrolling view under parent: a clipped, wheel- and drag-scrolled rectangle whose content (anchored
// at its top, as wide as the view less a margin) is returned; its height is set by its owner.
tabula::Layout* scroll_content(GameplaySceneBuild& b, Node* parent, const std::string& name, Vec2 size, Vec2 pos,
                               float margin) {
    tabula::Image* view = ui_image(b, name + " view", parent, size, tabula::Color{0, 0, 0, 0.18f}, {0.5f, 1}, pos);
    view->node()->add<tabula::ClipMask>();
    auto* scroll = view->node()->add<tabula::ScrollView>();
    scroll->horizontal = false;
    Node* content = b.scene.create(name, view->node());
    tabula::Layout* rt = content->add<tabula::Layout>();
    rt->set_anchor({0.5f, 1}, {0.5f, 1});
    rt->size = {size.x - 2 * margin, 0.1f};
    scroll->content = rt;
    return rt;
}

}  // namespace

void build_confirmation_dialog(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.SUR_P_Main = ui_panel(b, "SUR_P_Main");
    Node* card = ui_image(b, "Card", h.SUR_P_Main, {1200, 760}, h.Col_UI_S_Buton_Main)->node();
    h.SUR_P_Title_Name = ui_label(b, "SUR_P_Title_Name", ui_box(b, "Title", card, {900, 70}, {0.5f, 1}, {0, -60}));
    h.SUR_P_Title_Name->font_size = kFontTitle;
    // The circle of a move-mode question's country, beside the title, with its flag.
    h.SUR_P_Title_Circle = ui_image(b, "SUR_P_Title_Circle", card, {96, 96}, tabula::Color::white(), {0, 1}, {60, -46});
    h.SUR_P_Title_Circle->sprite = b.disc;
    h.SUR_P_Title_Circle->hit_target = false;
    h.SUR_P_Title_Flag = ui_image(b, "SUR_P_Title_Flag", h.SUR_P_Title_Circle->node(), {72, 48}, tabula::Color::white());
    h.SUR_P_Title_Flag->keep_aspect = true;
    h.SUR_P_Title_Flag->hit_target = false;
    h.SUR_P_Title_Circle->node()->set_active(false);
    h.SUR_P_Main_Txt = ui_label(b, "SUR_P_Main_Txt", ui_box(b, "Question", card, {1100, 440}, {0.5f, 1}, {0, -150}),
                                tabula::TextAlign::Top);
    h.SUR_P_Main_Txt->font_size = kFontBody;

    // Yes and No side by side; the move-mode questions' three (the ask button, and Accept in its place
    // after the ask); the vassalise button with its country and its Cancel.
    const struct {
        const char* name;
        Node*& button;
        tabula::Text** label;
        float x, width;
        tabula::Color colour;
        std::function<void()> on_click;
    } buttons[] = {
        {"SUR_P_Butt_Yes", h.SUR_P_Butt_Yes, &b.texts.SUR_P_Yes_BT, -220, 320, h.Col_UI_S_Buton_Outline, [&h] { h.SUR_P_TabOn_Yes(); }},
        {"SUR_P_Butt_No", h.SUR_P_Butt_No, &b.texts.SUR_P_No_BT, 220, 320, h.Col_UI_Cube_Buton_UnSelected, [&h] { h.SUR_P_TabOn_No(); }},
        {"SUR_P_Butt_AskMoveArmy", h.SUR_P_Butt_AskMoveArmy, &b.texts.SUR_P_AskMoveArmy_BT, -380, 350, h.Col_UI_S_Buton_Outline,
         [&h] { h.SUR_P_TabOn_AskMoveArmy(); }},
        {"SUR_P_Butt_AskArmyPass", h.SUR_P_Butt_AskArmyPass, &b.texts.SUR_P_AskArmyPass_BT, -380, 350, h.Col_UI_S_Buton_Outline,
         [&h] { h.SUR_P_TabOn_AskArmyPass(); }},
        {"SUR_P_Butt_Accept", h.SUR_P_Butt_Accept, &b.texts.SUR_P_Accept_BT, -380, 350, h.Col_UI_S_Buton_Outline, [&h] { h.SUR_P_TabOn_Accept(); }},
        {"SUR_P_Butt_Negotiations", h.SUR_P_Butt_Negotiations, &b.texts.SUR_P_Negotiations_BT, 0, 350, h.Col_UI_S_Buton_Outline,
         [&h] { h.SUR_P_TabOn_Negotiations(); }},
        {"SUR_P_Butt_Cancel", h.SUR_P_Butt_Cancel, &b.texts.SUR_P_Cancel_BT, 380, 350, h.Col_UI_Cube_Buton_UnSelected,
         [&h] { h.SUR_P_TabOn_Cancel(); }},
        {"SUR_P_Butt_Vassalise", h.SUR_P_Butt_Vassalise, nullptr, -190, 660, h.Col_UI_S_Buton_Outline, [&h] { h.SUR_P_TabOn_Yes(); }},
        {"SUR_P_Butt_Vassalise_Cancel", h.SUR_P_Butt_Vassalise_Cancel, &b.texts.SUR_P_Cancel2_BT, 350, 320,
         h.Col_UI_Cube_Buton_UnSelected, [&h] { h.SUR_P_TabOn_No(); }},
    };
    for (const auto& button : buttons) {
        button.button = ui_button(b, button.name, card, {button.width, 96}, {0.5f, 0}, {button.x, 70}, button.on_click);
        ui_button_colour(button.button, button.colour);
        tabula::Text* label = ui_button_label(button.button, button.width > 320 ? kFontSmallButton : kFontButton);
        if (button.label) *button.label = label;
        button.button->set_active(false);
    }
    // The vassalise button: the flag of the country in a circle, then its name after the prefix.
    Node* vassalise = h.SUR_P_Butt_Vassalise;
    h.SUR_P_Butt_Vassalise_Name_Txt = tabula::button_label(vassalise);
    h.SUR_P_Butt_Vassalise_Name_Txt->alignment = tabula::TextAlign::Left;
    h.SUR_P_Butt_Vassalise_Name_Txt->font_size = kFontVassaliseName;
    if (tabula::Layout* rt = h.SUR_P_Butt_Vassalise_Name_Txt->node()->get<tabula::Layout>()) {
        rt->size = {-170, -8};  // from right of the circle to the button's end
        rt->offset = {70, 0};
    }
    tabula::Image* circle = ui_image(b, "Flag circle", vassalise, {80, 80}, tabula::Color::white(), {0, 0.5f}, {50, 0});
    circle->sprite = b.disc;
    circle->hit_target = false;
    h.SUR_P_Butt_Vassalise_Flag_Ico = ui_image(b, "SUR_P_Butt_Vassalise_Flag_Ico", circle->node(), {60, 40}, tabula::Color::white());
    h.SUR_P_Butt_Vassalise_Flag_Ico->keep_aspect = true;
    h.SUR_P_Butt_Vassalise_Flag_Ico->hit_target = false;
}

void build_information_dialog(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.INF_P_Main = ui_panel(b, "INF_P_Main");
    Node* card = ui_image(b, "Card", h.INF_P_Main, {1500, 960}, h.Col_UI_S_Buton_Main)->node();
    h.INF_P_Title_Txt = ui_label(b, "INF_P_Title_Txt", ui_box(b, "Title", card, {1400, 80}, {0.5f, 1}, {0, -56}));
    h.INF_P_Title_Txt->font_size = kFontTitle;
    // The text scrolls in a clipped view; its content is as high as the text's lines.
    h.INF_P_Content_Tr = scroll_content(b, card, "INF_P_Content_Tr", {1400, 660}, {0, -130}, 30);
    Node* margin = ui_object(b, "Margin", h.INF_P_Content_Tr->node());
    if (tabula::Layout* rt = margin->get<tabula::Layout>()) rt->size = {0, -40};
    h.INF_P_Main_Txt = ui_label(b, "INF_P_Main_Txt", margin, tabula::TextAlign::TopLeft);
    h.INF_P_Main_Txt->font_size = kFontBody;
    Node* accept = ui_button(b, "Accept", card, {320, 96}, {0.5f, 0}, {0, 60}, [&h] { h.INF_P_TabOn_Accept(); });
    ui_button_colour(accept, h.Col_UI_S_Buton_Outline);
    b.texts.INF_P_Accept_BT = ui_button_label(accept, kFontButton);
}

void build_game_notes(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.TNT_P_Main = ui_panel(b, "TNT_P_Main");
    Node* card = ui_image(b, "Card", h.TNT_P_Main, {1500, 960}, h.Col_UI_S_Buton_Main)->node();
    b.texts.TNT_P_MainTitle_T = ui_label(b, "Title", ui_box(b, "Title", card, {1200, 80}, {0.5f, 1}, {0, -56}));
    b.texts.TNT_P_MainTitle_T->font_size = kFontTitle;
    // The close cross in the corner and Accept at the foot close alike.
    Node* close = ui_button(b, "Close", card, {90, 90}, {1, 1}, {-60, -50}, [&h] { h.TNT_P_TabOn_Accept_Or_Close(); });
    ui_button_colour(close, h.Col_UI_Cube_Buton_UnSelected);
    tabula::button_label(close)->text = "X";
    ui_button_label(close, kFontTitle);
    Node* accept = ui_button(b, "Accept", card, {320, 96}, {0.5f, 0}, {0, 60}, [&h] { h.TNT_P_TabOn_Accept_Or_Close(); });
    ui_button_colour(accept, h.Col_UI_S_Buton_Outline);
    b.texts.TNT_P_MainButton_BT = ui_button_label(accept, kFontButton);

    // The notes, a title and its description each, one under the other; TNT_P_DoOpen places them by
    // the length of their texts.
    h.TNT_P_Content_Tr = scroll_content(b, card, "TNT_P_Content_Tr", {1400, 660}, {0, -130}, 30);
    b.texts.TNT_P_Titles_Ts.clear();
    b.texts.TNT_P_Descriptions_Ts.clear();
    for (int k = 0; k < kGameNotes; ++k) {
        const std::string n = std::to_string(k + 1);
        tabula::Text* title = ui_label(b, "Title " + n, ui_box(b, "Title " + n, h.TNT_P_Content_Tr->node(), {0, 0}, {0, 1}), tabula::TextAlign::TopLeft);
        title->font_size = kFontNoteTitle;
        title->color = h.Col_UI_C_Buton_Selected;
        tabula::Text* text = ui_label(b, "Note " + n, ui_box(b, "Note " + n, h.TNT_P_Content_Tr->node(), {0, 0}, {0, 1}), tabula::TextAlign::TopLeft);
        text->font_size = kFontNote;
        b.texts.TNT_P_Titles_Ts.push_back(title);
        b.texts.TNT_P_Descriptions_Ts.push_back(text);
    }
}
