#include "ui/map_hud/map_hud_build.h"

#include <functional>
#include <string>
#include <utility>

#include "platform/ui.h"
#include "platform/ui_build.h"
#include "records/gameplay_scene.h"
#include "turn/turn_build.h"

using tabula::Node;
using tabula::Vec2;

void build_hud(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.Panel_Main_UI = ui_object(b, "Panel_Main_UI", nullptr);
    Node* hud = h.Panel_Main_UI;

    h.M_UI_WRM_Text = ui_label(b, "Warnings", ui_box(b, "Warning line", hud, {1200, 160}, {0.5f, 1}, {0, -120}),
                               tabula::TextAlign::Top);

    // The turn button, or Play in its place in spectator mode.
    const Vec2 corner{1, 0}, button{240, 96};
    h.M_UI_Button_NextTurn = ui_button(b, "M_UI_Button_NextTurn", hud, button, corner, {-140, 60}, [&h] { h.UI_TabOn_CompleteTurn(); });
    add_turn_picture(b, h.M_UI_Button_NextTurn, TurnPicture::CompleteTurn);
    h.M_UI_Button_Play = ui_button(b, "M_UI_Button_Play", hud, button, corner, {-140, 60}, [&h] { h.UI_TabOn_StartAutoPlay(); });
    add_turn_picture(b, h.M_UI_Button_Play, TurnPicture::Play);
    h.M_UI_Button_Play->set_active(false);
    // Shown by the scene opening.
    h.M_UI_Button_ADS_P = ui_button(b, "M_UI_Button_ADS_P", hud, {90, 90}, {0, 0}, {60, 60}, nullptr);
    h.M_UI_Button_ARC_P = ui_button(b, "M_UI_Button_ARC_P", hud, {90, 90}, {0, 0}, {160, 60}, nullptr);
    h.M_UI_Button_ADS_P->set_active(false);
    h.M_UI_Button_ARC_P->set_active(false);

    Node* slider = ui_box(b, "M_UI_MapCloseUpSlider", hud, {40, 500}, {1, 0.5f}, {-40, 0});
    slider->add<tabula::Image>()->color = h.Col_UI_C_Buton_Circle;
    h.M_UI_MapCloseUpSlider = slider->add<tabula::Slider>();
    h.M_UI_MapCloseUpSlider->direction = tabula::Slider::Direction::BottomToTop;
    slider->set_active(false);

    h.M_UI_NewsAmt_BG = ui_image(b, "M_UI_NewsAmt_BG", hud, {40, 40}, h.Col_My_Red, {0, 1}, {140, -40})->node();
    h.M_UI_NewsAmt_Txt = ui_label(b, "M_UI_NewsAmt_Txt", h.M_UI_NewsAmt_BG);
    h.M_UI_NewsAmt_BG->set_active(false);

    h.PAU_P_Interface_ShowFPS_FPS_GOB = ui_box(b, "FPS", hud, {160, 40}, {0, 1}, {90, -100});
    ui_label(b, "Text", h.PAU_P_Interface_ShowFPS_FPS_GOB, tabula::TextAlign::Left);
    h.PAU_P_Interface_ShowFPS_FPS_GOB->set_active(false);

    h.Panels_Shadow_BG = ui_panel(b, "Panels_Shadow_BG");
    h.Panels_Shadow_BG->add<tabula::Image>()->color = tabula::Color{0, 0, 0, 0.5f};
}

void build_region_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.CH_P_Main = ui_panel(b, "CH_P_Main");
    Node* troops = ui_box(b, "Troop view", h.CH_P_Main, {600, 80}, {0.5f, 0}, {0, 300});
    Node* hire = ui_box(b, "Hire panel", h.CH_P_Main, {600, 200}, {0.5f, 0}, {0, 120});
    h.CH_P_Troops_3_Slots_Title_Img.clear();
    h.CH_P_HireTroops_Switch_Butts_Icons.clear();
    for (int t = 0; t < 3; ++t) {
        const float x = (static_cast<float>(t) - 1) * 180;
        const std::string type = "Troop type " + std::to_string(t + 1);
        h.CH_P_Troops_3_Slots_Title_Img.push_back(ui_image(b, type, troops, {64, 64}, tabula::Color::white(), {0.5f, 0.5f}, {x, 0}));
        h.CH_P_HireTroops_Switch_Butts_Icons.push_back(
            ui_image(b, type + " switch", hire, {64, 64}, tabula::Color::white(), {0.5f, 1}, {x, -40}));
    }
    h.CH_P_HireTroopsSlots_GOB.clear();
    for (int k = 0; k < b.values.hire_slots; ++k)
        h.CH_P_HireTroopsSlots_GOB.push_back(
            ui_box(b, "Hire slot " + std::to_string(k + 1), hire, {160, 80}, {0.5f, 0}, {(static_cast<float>(k) - 1) * 180, 50}));
}

void build_game_notes(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.TNT_P_Main = ui_panel(b, "TNT_P_Main");
    Node* card = ui_image(b, "Card", h.TNT_P_Main, {1100, 800}, h.Col_UI_S_Buton_Main)->node();
    b.texts.TNT_P_MainTitle_T = ui_label(b, "Title", ui_box(b, "Title", card, {1000, 80}, {0.5f, 1}, {0, -60}));
    Node* close = ui_button(b, "Accept", card, {300, 90}, {0.5f, 0}, {0, 70}, [&h] { h.TNT_P_TabOn_Accept_Or_Close(); });
    b.texts.TNT_P_MainButton_BT = close->child(0)->get<tabula::Text>();
}

void build_attack_dialog(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.ATK_P_Main = ui_panel(b, "ATK_P_Main");
    Node* card = ui_image(b, "Card", h.ATK_P_Main, {1400, 900}, h.Col_UI_S_Buton_Main)->node();
    h.ATK_P_Countries = ui_box(b, "ATK_P_Countries", card, {1300, 200}, {0.5f, 1}, {0, -140});
    auto title = [&b, card](const char* name, tabula::Text*& label) {
        Node* t = ui_box(b, name, card, {1000, 100}, {0.5f, 1}, {0, -140});
        label = ui_label(b, "Title", t);
        t->set_active(false);
        return t;
    };
    h.ATK_P_Victory = title("ATK_P_Victory", b.texts.ATK_P_TitleVictory_T);
    h.ATK_P_Defeat = title("ATK_P_Defeat", b.texts.ATK_P_TitleDefeat_T);

    struct Side {
        const char* name;
        float y;
        std::vector<tabula::Node*>& slots;
        std::vector<tabula::Image*>& ranks;
        std::vector<tabula::Node*>& lost;
    } sides[2] = {{"Attacker", 80, h.ATK_P_AS_TroopSlots_GOB, h.ATK_P_AS_TroopSlots_Rangs, h.ATK_P_AS_TroopSlots_Lost},
                  {"Defender", -80, h.ATK_P_DS_TroopSlots_GOB, h.ATK_P_DS_TroopSlots_Rangs, h.ATK_P_DS_TroopSlots_Lost}};
    for (Side& side : sides) {
        Node* row = ui_list_content(b, side.name, ui_box(b, side.name, card, {1300, 110}, {0.5f, 0.5f}, {0, side.y}), false);
        side.slots.clear();
        side.ranks.clear();
        side.lost.clear();
        for (int i = 0; i < b.values.attack_dialog_slots; ++i) {
            Node* slot = ui_object(b, "Slot " + std::to_string(i + 1), row);
            // The rank icon in the slot's corner and the lost marker over it, both hidden until a battle.
            tabula::Image* rank = ui_image(b, "Rank", slot, {36, 36}, tabula::Color::white(), {1, 1}, {-6, -6});
            rank->node()->set_active(false);
            Node* lost = ui_image(b, "Lost", slot, {90, 90}, h.Col_My_Red)->node();
            lost->set_active(false);
            side.slots.push_back(slot);
            side.ranks.push_back(rank);
            side.lost.push_back(lost);
        }
    }

    // The buttons: Attack and Cancel before the battle, Conquer or Accept and perhaps Vassalise after.
    const tabula::Vec2 button{300, 90};
    auto add = [&](const char* name, float x, tabula::Text** label, std::function<void()> on_click, bool shown) {
        Node* n = ui_button(b, name, card, button, {0.5f, 0}, {x, 80}, std::move(on_click));
        if (label) *label = tabula::button_label(n);
        n->set_active(shown);
        return n;
    };
    h.ATK_P_Button_Attack_Butt = add("ATK_P_Button_Attack_Butt", -180, &b.texts.ATK_P_Attack_BT, [&h] { h.ATK_P_TabOn_Attack(); }, true);
    h.ATK_P_Button_Cancel_Butt = add("ATK_P_Button_Cancel_Butt", 180, &b.texts.ATK_P_Cancel_BT, [&h] { h.ATK_P_TabOn_Cancel(); }, true);
    h.ATK_P_Button_Accept_Butt = add("ATK_P_Button_Accept_Butt", 180, &b.texts.ATK_P_Accept_BT, [&h] { h.ATK_P_TabOn_Accept(); }, false);
    h.ATK_P_Button_Conquer_Butt = add("ATK_P_Button_Conquer_Butt", 180, &b.texts.ATK_P_Conquer_BT, [&h] { h.ATK_P_TabOn_Conquer(); }, false);
    Node* vassalise = add("ATK_P_Button_Vassalise_Butt", -180, nullptr, [&h] { h.ATK_P_TabOn_Vassalise(); }, false);
    h.ATK_P_Button_Vassalise_Butt = vassalise;
    h.ATK_P_Button_Vassalise_Butt_Name_txt = tabula::button_label(vassalise);
    h.ATK_P_Button_Vassalise_Butt_Flag_circle = ui_image(b, "Flag circle", vassalise, {70, 70}, tabula::Color::white(), {0, 0.5f}, {45, 0});
    h.ATK_P_Button_Vassalise_Butt_Flag_circle->sprite = b.disc;
    h.ATK_P_Button_Vassalise_Butt_Flag_ico =
        ui_image(b, "Flag", h.ATK_P_Button_Vassalise_Butt_Flag_circle->node(), {56, 38}, tabula::Color::white());
    h.ATK_P_Button_Vassalise_Butt_vassalize_BG_ico = ui_image(b, "Several", vassalise, {70, 70}, tabula::Color::white(), {0, 0.5f}, {45, 0});
    h.ATK_P_Button_Vassalise_Butt_vassalize_BG_ico->sprite = b.disc;
    h.ATK_P_Button_Vassalise_Butt_Flag_circle->node()->set_active(false);
    h.ATK_P_Button_Vassalise_Butt_vassalize_BG_ico->node()->set_active(false);
}

void build_confirmation_dialog(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.SUR_P_Main = ui_panel(b, "SUR_P_Main");
    Node* card = ui_image(b, "Card", h.SUR_P_Main, {1200, 760}, h.Col_UI_S_Buton_Main)->node();
    h.SUR_P_Title_Name = ui_label(b, "SUR_P_Title_Name", ui_box(b, "Title", card, {1100, 70}, {0.5f, 1}, {0, -60}));
    h.SUR_P_Title_Name->font_size = kFontTitle;
    h.SUR_P_Main_Txt = ui_label(b, "SUR_P_Main_Txt", ui_box(b, "Question", card, {1100, 420}, {0.5f, 1}, {0, -150}),
                                tabula::TextAlign::Top);
    h.SUR_P_Main_Txt->font_size = kFontBody;
    const struct {
        const char* name;
        tabula::Node*& button;
        tabula::Text*& label;
        float x;
        tabula::Color colour;
        std::function<void()> on_click;
    } buttons[2] = {{"SUR_P_Butt_Yes", h.SUR_P_Butt_Yes, b.texts.SUR_P_Yes_BT, -220, h.Col_UI_S_Buton_Outline, [&h] { h.SUR_P_TabOn_Yes(); }},
                    {"SUR_P_Butt_No", h.SUR_P_Butt_No, b.texts.SUR_P_No_BT, 220, h.Col_UI_Cube_Buton_UnSelected, [&h] { h.SUR_P_TabOn_No(); }}};
    for (const auto& button : buttons) {
        button.button = ui_button(b, button.name, card, {320, 96}, {0.5f, 0}, {button.x, 70}, button.on_click);
        ui_button_colour(button.button, button.colour);
        button.label = ui_button_label(button.button, kFontButton);
        button.button->set_active(false);
    }
}

void build_vassal_chooser(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.VSL_P_Main = ui_panel(b, "VSL_P_Main");
    ui_image(b, "Card", h.VSL_P_Main, {1000, 700}, h.Col_UI_S_Buton_Main);
}
