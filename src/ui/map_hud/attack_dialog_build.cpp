// The attack dialog's widgets: a card with the two sides' country cards at the top (where the result's
// title shows after the battle), each side's row of ten troop slots, the attacker's chances as three
// bars by troop type and one overall bar with its percentage, and the buttons at the foot.
#include <functional>
#include <string>
#include <utility>

#include "platform/ui.h"
#include "platform/ui_build.h"
#include "records/gameplay_scene.h"
#include "ui/map_hud/map_hud_build.h"

using tabula::Node;
using tabula::Vec2;

namespace {

struct SideWidgets {
    tabula::Image*& circle;
    tabula::Image*& flag;
    tabula::Text*& name;
    tabula::Image* (&icons)[4];
    tabula::Text* (&counts)[4];
};

// A country card: the relation circle with the flag, the name, and the troop types' icons with their
// counts (four places: the defender's fourth is its wall).
void country_card(GameplaySceneBuild& b, Node* parent, float x, int places, SideWidgets w) {
    GamePlayScr& h = b.hub;
    Node* card = ui_image(b, "Card", parent, {620, 200}, h.Col_UI_C_Buton_Center, {0.5f, 0.5f}, {x, 0})->node();
    w.circle = ui_image(b, "Circle", card, {150, 150}, tabula::Color::white(), {0, 0.5f}, {25, 0});
    w.circle->sprite = b.disc;
    w.circle->hit_target = false;
    w.flag = ui_image(b, "Flag", w.circle->node(), {108, 72}, tabula::Color::white());
    w.flag->hit_target = false;
    w.name = ui_text(b, "Name", card, {410, 60}, {0, 1}, {195, -30}, kFontBody);
    for (int k = 0; k < places; ++k) {
        const float at = 195 + 105 * static_cast<float>(k);
        w.icons[k] = ui_image(b, "Type " + std::to_string(k + 1), card, {56, 56}, tabula::Color::white(), {0, 0}, {at, 35});
        w.icons[k]->hit_target = false;
        w.counts[k] = ui_text(b, "Count " + std::to_string(k + 1), card, {45, 56}, {0, 0}, {at + 60, 35}, kFontBody);
    }
}

// A bar filled from the left over its dark track; the fill is returned.
tabula::Image* bar(GameplaySceneBuild& b, const std::string& name, Node* parent, Vec2 size, Vec2 pos, tabula::Color fill) {
    GamePlayScr& h = b.hub;
    Node* track = ui_image(b, name, parent, size, h.Col_UI_C_Buton_Center, {0.5f, 0}, pos)->node();
    // The defender's share, the part the fill leaves.
    ui_image(b, "Defender", track, {size.x - 6, size.y - 6}, h.Col_CountryCircle_Enemy_Red)->hit_target = false;
    tabula::Image* f = ui_image(b, "Fill", track, {size.x - 6, size.y - 6}, fill);
    f->fill_kind = tabula::Image::FillKind::Horizontal;
    f->hit_target = false;
    f->set_fill_amount(0);
    return f;
}

}  // namespace

void build_attack_dialog(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.ATK_P_Main = ui_panel(b, "ATK_P_Main");
    Node* card = ui_image(b, "Card", h.ATK_P_Main, {1400, 900}, h.Col_UI_S_Buton_Main)->node();

    // The country cards, and the result's titles in their place.
    h.ATK_P_Countries = ui_box(b, "ATK_P_Countries", card, {1300, 200}, {0.5f, 1}, {0, -40});
    tabula::Image* as_icons[4] = {};
    tabula::Text* as_counts[4] = {};
    tabula::Image* ds_icons[4] = {};
    tabula::Text* ds_counts[4] = {};
    country_card(b, h.ATK_P_Countries, -330, 3, {h.ATK_P_AS_Circle, h.ATK_P_AS_Flag, h.ATK_P_AS_Name, as_icons, as_counts});
    country_card(b, h.ATK_P_Countries, 330, 4, {h.ATK_P_DS_Circle, h.ATK_P_DS_Flag, h.ATK_P_DS_Name, ds_icons, ds_counts});
    h.ATK_P_AS_TroopType_1_Icon = as_icons[0], h.ATK_P_AS_TroopType_2_Icon = as_icons[1], h.ATK_P_AS_TroopType_3_Icon = as_icons[2];
    h.ATK_P_AS_TroopType_1_Txt = as_counts[0], h.ATK_P_AS_TroopType_2_Txt = as_counts[1], h.ATK_P_AS_TroopType_3_Txt = as_counts[2];
    h.ATK_P_DS_TroopType_1_Icon = ds_icons[0], h.ATK_P_DS_TroopType_2_Icon = ds_icons[1], h.ATK_P_DS_TroopType_3_Icon = ds_icons[2];
    h.ATK_P_DS_TroopType_4_Icon = ds_icons[3];
    h.ATK_P_DS_TroopType_1_Txt = ds_counts[0], h.ATK_P_DS_TroopType_2_Txt = ds_counts[1], h.ATK_P_DS_TroopType_3_Txt = ds_counts[2];
    h.ATK_P_DS_TroopType_4_Txt = ds_counts[3];
    // The wall entry: a tower drawn for it; its count is the wall level.
    h.ATK_P_DS_TroopType_4_Icon->sprite = ui_shape_sprite(b, "Wall", [](float x, float y) {
        const bool body = x > -0.6f && x < 0.6f && y > -0.9f && y < 0.4f;
        const bool merlons = y >= 0.4f && y < 0.8f && x > -0.6f && x < 0.6f && static_cast<int>((x + 0.6f) / 0.24f) % 2 == 0;
        return body || merlons;
    });
    // The wall entry and its level show together (the opening decides).
    h.ATK_P_DS_TroopType_4_Icon->node()->set_active(false);
    h.ATK_P_DS_TroopType_4_Txt->node()->set_active(false);

    auto title = [&b, card](const char* name, tabula::Text*& label) {
        Node* t = ui_box(b, name, card, {1000, 100}, {0.5f, 1}, {0, -90});
        label = ui_label(b, "Title", t);
        label->font_size = kFontTitle;
        t->set_active(false);
        return t;
    };
    h.ATK_P_Victory = title("ATK_P_Victory", b.texts.ATK_P_TitleVictory_T);
    h.ATK_P_Defeat = title("ATK_P_Defeat", b.texts.ATK_P_TitleDefeat_T);
    if (tabula::Text* t = h.ATK_P_Victory->child(0)->get<tabula::Text>()) t->color = h.Col_My_Green;
    if (tabula::Text* t = h.ATK_P_Defeat->child(0)->get<tabula::Text>()) t->color = h.Col_CountryCircle_Enemy_Red;

    // The troop rows: the attacker above, the defender below.
    struct Side {
        const char* name;
        float y;
        tabula::Color colour;  // of the side's relation circle, as a line under its row
        std::vector<tabula::Node*>& slots;
        std::vector<tabula::Image*>& troops;
        std::vector<tabula::Image*>& colours;
        std::vector<tabula::Image*>& ranks;
        std::vector<tabula::Node*>& lost;
    } sides[2] = {{"Attacker", 90, h.Col_CountryCircle_Ally_Green, h.ATK_P_AS_TroopSlots_GOB, h.ATK_P_AS_TroopSlots_Troop_Icons, h.ATK_P_AS_TroopSlots_Colors,
                   h.ATK_P_AS_TroopSlots_Rangs, h.ATK_P_AS_TroopSlots_Lost},
                  {"Defender", -40, h.Col_CountryCircle_Enemy_Red, h.ATK_P_DS_TroopSlots_GOB, h.ATK_P_DS_TroopSlots_Troop_Icons, h.ATK_P_DS_TroopSlots_Colors,
                   h.ATK_P_DS_TroopSlots_Rangs, h.ATK_P_DS_TroopSlots_Lost}};
    for (Side& side : sides) {
        Node* row = ui_box(b, side.name, card, {1300, 120}, {0.5f, 0.5f}, {0, side.y});
        ui_image(b, "Side line", row, {1290, 6}, side.colour.with_alpha(0.8f), {0.5f, 0}, {0, -4})->hit_target = false;
        side.slots.clear(), side.troops.clear(), side.colours.clear(), side.ranks.clear(), side.lost.clear();
        for (int i = 0; i < b.values.attack_dialog_slots; ++i) {
            const float x = (static_cast<float>(i) - 4.5f) * 128;
            Node* slot = ui_image(b, "Slot " + std::to_string(i + 1), row, {116, 116}, h.Col_UI_C_Buton_Center, {0.5f, 0.5f}, {x, 0})->node();
            slot->get<tabula::Image>()->hit_target = false;
            tabula::Image* troop = ui_image(b, "Troop", slot, {96, 96}, tabula::Color::white());
            tabula::Image* colour = ui_image(b, "Colour", slot, {96, 96}, tabula::Color::white());
            troop->hit_target = colour->hit_target = false;
            troop->node()->set_active(false);
            colour->node()->set_active(false);
            // The rank icon in the slot's corner and the lost marker over it, both hidden until a battle.
            tabula::Image* rank = ui_image(b, "Rank", slot, {36, 36}, tabula::Color::white(), {1, 1}, {-6, -6});
            rank->hit_target = false;
            rank->node()->set_active(false);
            tabula::Image* lost = ui_image(b, "Lost", slot, {116, 116}, tabula::Color{0.6f, 0.05f, 0.05f, 0.7f});
            lost->sprite = ui_shape_sprite(b, "Lost", [](float x, float y) { return std::abs(x - y) < 0.25f || std::abs(x + y) < 0.25f; });
            lost->hit_target = false;
            lost->node()->set_active(false);
            slot->set_active(false);
            side.slots.push_back(slot);
            side.troops.push_back(troop);
            side.colours.push_back(colour);
            side.ranks.push_back(rank);
            side.lost.push_back(lost->node());
        }
    }

    // The chances: three bars by troop type, each with its type's icon, and the overall bar.
    tabula::Image** bars[3] = {&h.ATK_P_SuccesSlider_1_Slider, &h.ATK_P_SuccesSlider_2_Slider, &h.ATK_P_SuccesSlider_3_Slider};
    tabula::Image** icons[3] = {&h.ATK_P_SuccesSlider_1_Ico, &h.ATK_P_SuccesSlider_2_Ico, &h.ATK_P_SuccesSlider_3_Ico};
    for (int k = 0; k < 3; ++k) {
        const float x = (static_cast<float>(k) - 1) * 430;
        *bars[k] = bar(b, "ATK_P_SuccesSlider_" + std::to_string(k + 1), card, {330, 36}, {x + 30, 300}, h.Col_CountryCircle_Ally_Green);
        *icons[k] = ui_image(b, "Icon " + std::to_string(k + 1), card, {50, 50}, tabula::Color::white(), {0.5f, 0}, {x - 165, 293});
        (*icons[k])->hit_target = false;
    }
    h.ATK_P_SuccesSlider_Main_Slider = bar(b, "ATK_P_SuccesSlider_Main", card, {1100, 64}, {0, 210}, h.Col_CountryCircle_Ally_Green);
    h.ATK_P_SuccesSlider_Main_Txt = ui_label(b, "ATK_P_SuccesSlider_Main_Txt", h.ATK_P_SuccesSlider_Main_Slider->node()->parent());
    h.ATK_P_SuccesSlider_Main_Txt->font_size = kFontTitle;

    // The buttons: Attack and Cancel before the battle, Conquer or Accept and perhaps Vassalise after.
    const Vec2 button{440, 90};
    auto add = [&](const char* name, float x, tabula::Text** label, std::function<void()> on_click, bool shown) {
        Node* n = ui_button(b, name, card, button, {0.5f, 0}, {x, 80}, std::move(on_click));
        if (label) *label = tabula::button_label(n);
        if (tabula::Text* t = tabula::button_label(n)) t->font_size = kFontButton;
        ui_button_colour(n, h.Col_UI_C_Buton_Selected);
        n->set_active(shown);
        return n;
    };
    h.ATK_P_Button_Attack_Butt = add("ATK_P_Button_Attack_Butt", -250, &b.texts.ATK_P_Attack_BT, [&h] { h.ATK_P_TabOn_Attack(); }, true);
    h.ATK_P_Button_Cancel_Butt = add("ATK_P_Button_Cancel_Butt", 250, &b.texts.ATK_P_Cancel_BT, [&h] { h.ATK_P_TabOn_Cancel(); }, true);
    h.ATK_P_Button_Accept_Butt = add("ATK_P_Button_Accept_Butt", 250, &b.texts.ATK_P_Accept_BT, [&h] { h.ATK_P_TabOn_Accept(); }, false);
    h.ATK_P_Button_Conquer_Butt = add("ATK_P_Button_Conquer_Butt", 250, &b.texts.ATK_P_Conquer_BT, [&h] { h.ATK_P_TabOn_Conquer(); }, false);
    ui_button_colour(h.ATK_P_Button_Attack_Butt, h.Col_CountryCircle_Enemy_Red);
    ui_button_colour(h.ATK_P_Button_Cancel_Butt, h.Col_UI_Cube_Buton_UnSelected);
    Node* vassalise = add("ATK_P_Button_Vassalise_Butt", -300, nullptr, [&h] { h.ATK_P_TabOn_Vassalise(); }, false);
    if (tabula::Layout* l = vassalise->get<tabula::Layout>()) l->size = {500, 90};
    h.ATK_P_Button_Vassalise_Butt = vassalise;
    h.ATK_P_Button_Vassalise_Butt_Name_txt = tabula::button_label(vassalise);
    // The label beside the flag circle on the left.
    if (tabula::Layout* l = h.ATK_P_Button_Vassalise_Butt_Name_txt ? h.ATK_P_Button_Vassalise_Butt_Name_txt->node()->get<tabula::Layout>() : nullptr) {
        l->stretch();
        l->anchor_min.x = 0.24f;
    }
    h.ATK_P_Button_Vassalise_Butt_Flag_circle = ui_image(b, "Flag circle", vassalise, {70, 70}, tabula::Color::white(), {0, 0.5f}, {45, 0});
    h.ATK_P_Button_Vassalise_Butt_Flag_circle->sprite = b.disc;
    h.ATK_P_Button_Vassalise_Butt_Flag_circle->hit_target = false;
    h.ATK_P_Button_Vassalise_Butt_Flag_ico =
        ui_image(b, "Flag", h.ATK_P_Button_Vassalise_Butt_Flag_circle->node(), {56, 38}, tabula::Color::white());
    h.ATK_P_Button_Vassalise_Butt_Flag_ico->hit_target = false;
    h.ATK_P_Button_Vassalise_Butt_vassalize_BG_ico = ui_image(b, "Several", vassalise, {70, 70}, h.Col_Resource_Gold, {0, 0.5f}, {45, 0});
    h.ATK_P_Button_Vassalise_Butt_vassalize_BG_ico->sprite = b.disc;
    h.ATK_P_Button_Vassalise_Butt_vassalize_BG_ico->hit_target = false;
    h.ATK_P_Button_Vassalise_Butt_Flag_circle->node()->set_active(false);
    h.ATK_P_Button_Vassalise_Butt_vassalize_BG_ico->node()->set_active(false);
}
