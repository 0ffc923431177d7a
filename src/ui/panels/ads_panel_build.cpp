// Builder of the advert bonus panel: a card with the views owned and the current stocks on top, the
// ten bonus buttons on the left, the chosen bonus with its price, its offer, Get and Got on the
// right, and the five state buttons of the advert service below; the HUD's advert button opens it and
// carries the service's indicator.
#include <cmath>
#include <string>

#include "platform/ui.h"
#include "records/gameplay_scene.h"
#include "ui/panels/panels_build.h"

using tabula::Color;
using tabula::Image;
using tabula::Node;
using tabula::Text;
using tabula::Vec2;

namespace {

// Icons of the bonuses, white on -1..1 (y up).
enum class BonusPicture { Research, Region, Port, Wall, Gold, Food, Recruits };

// Tells whether the point belongs to the white part of the icon. bonus_sprite hands it to
// ui_shape_sprite as the shape, so an icon is changed by changing its formula here.
bool inside(BonusPicture picture, float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    auto box = [x, y](float x0, float y0, float x1, float y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
    switch (picture) {
        // A flask.
        case BonusPicture::Research:
            // The neck is a box and the body widens downwards from it: half the width is 0.18 at y
            // = 0.2, where the two meet, and 0.78 at y = -0.8.
            return box(-0.18f, 0.2f, 0.18f, 0.85f) || (y <= 0.2f && y >= -0.8f && std::abs(x) <= 0.18f + (0.2f - y) * 0.6f);
        // A house.
        case BonusPicture::Region: return box(-0.6f, -0.8f, 0.6f, 0.1f) || (y >= 0.1f && y <= 0.85f && std::abs(x) <= (0.85f - y) * 1.1f);
        // An anchor.
        case BonusPicture::Port:
            // The shank, the crossbar, the arms as the lower part of a ring between radii 0.58 and
            // 0.75, and a small square on top.
            return box(-0.1f, -0.7f, 0.1f, 0.6f) || box(-0.45f, 0.35f, 0.45f, 0.5f) || (r <= 0.75f && r >= 0.58f && y <= -0.1f) ||
                   (std::abs(x) <= 0.15f && std::abs(y - 0.72f) <= 0.15f);
        // Bricks in three rows.
        case BonusPicture::Wall: {
            // This test also keeps y + 0.7 and x + 0.85 from being negative below, where std::fmod
            // would return negative remainders.
            if (!box(-0.85f, -0.7f, 0.85f, 0.7f)) return false;
            const float row = std::floor((y + 0.7f) / 0.4667f);
            // The middle row is moved by half a brick. At (0, 0) the row is 1 and the shift 0.4;
            // the remainders are about 0.23 and 0.45, both above the joint width of 0.08, so the
            // point is part of a brick.
            const float shift = std::fmod(row, 2.0f) * 0.4f;
            return std::fmod(y + 0.7f, 0.4667f) > 0.08f && std::fmod(x + 0.85f + shift, 0.8f) > 0.08f;
        }
        // A coin.
        case BonusPicture::Gold: return r <= 0.85f && !(r <= 0.6f && r >= 0.45f);
        // An ear of wheat: a stalk and grains.
        case BonusPicture::Food: {
            if (box(-0.06f, -0.9f, 0.06f, 0.3f)) return true;
            // Six oval grains in three pairs beside the stalk; the last return adds a seventh on
            // top, centred at y = 0.72.
            for (float gy : {-0.3f, 0.05f, 0.4f})
                for (float gx : {-0.22f, 0.22f})
                    if ((x - gx) * (x - gx) / 0.03f + (y - gy) * (y - gy) / 0.07f <= 1) return true;
            return (x * x) / 0.03f + (y - 0.72f) * (y - 0.72f) / 0.06f <= 1;
        }
        // A person: a head and shoulders.
        case BonusPicture::Recruits:
            // The head is a circle of radius 0.35 around (0, 0.4). The shoulders are the upper
            // half of an ellipse centred at y = -0.85 and 0.8 high, so they end at y = -0.05.
            return std::sqrt(x * x + (y - 0.4f) * (y - 0.4f)) <= 0.35f || (y <= -0.05f && y >= -0.85f && x * x / 0.5f + (y + 0.85f) * (y + 0.85f) / 0.64f <= 1);
    }
    return false;
}

// The icon of each bonus code 2..11.
constexpr BonusPicture kBonusPictures[] = {BonusPicture::Research, BonusPicture::Region, BonusPicture::Port, BonusPicture::Wall,
                                           BonusPicture::Gold,     BonusPicture::Gold,   BonusPicture::Food, BonusPicture::Food,
                                           BonusPicture::Recruits, BonusPicture::Recruits};

// The name carries the picture's number, so the two gold bonuses and the gold stock icon all ask
// for "Advert bonus: 4". The lambda holds its own copy of picture, independent of the caller's
// variable.
tabula::Sprite bonus_sprite(GameplaySceneBuild& b, BonusPicture picture) {
    return ui_shape_sprite(b, "Advert bonus: " + std::to_string(static_cast<int>(picture)),
                           [picture](float x, float y) { return inside(picture, x, y); });
}

// The box and the label in it share one name; the size, anchor and position belong to the box.
Text* text_box(GameplaySceneBuild& b, const std::string& name, Node* parent, Vec2 size, Vec2 anchor, Vec2 pos, int font_size,
               tabula::TextAlign align, Color colour) {
    Text* t = ui_label(b, name, ui_box(b, name, parent, size, anchor, pos), align);
    t->font_size = font_size;
    t->color = colour;
    return t;
}

}  // namespace

// Creates the nodes and stores them in the hub, where the panel's methods find them, and hands the
// fixed captions to the texts object. Parents are built before their children. The button actions
// keep a reference to the hub, so it must outlive the buttons.
void build_advert_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    LanguageScr& t = b.texts;
    h.ADS_P_Main = ui_panel(b, "ADS_P_Main");
    Image* card_bg = ui_image(b, "Card", h.ADS_P_Main, {1500, 900}, h.Col_UI_S_Buton_Main.with_alpha(0.97f));
    h.PAU_P_Panels_ColoredBGs.push_back(card_bg);
    Node* card = card_bg->node();
    const Color text = h.Col_UI_Texts;
    using tabula::TextAlign;

    // Closing cross, top right.
    Node* close = ui_button(b, "ADS_P_Button_Close", card, {80, 80}, {1, 1}, {-30, -30}, [&h] { h.ADS_P_TabOn_Buttons(-1); });
    ui_button_colour(close, h.Col_UI_C_Buton_IcoBG_Red);
    Image* cross = ui_image(b, "Icon", close, {50, 50}, text);
    // One diagonal bar, at most 0.7 from the centre on each axis, and its mirror image through -y
    // make the cross.
    cross->sprite = ui_shape_sprite(b, "Advert panel: close", [](float x, float y) {
        auto bar = [](float u, float v) { return std::abs(u - v) <= 0.18f && std::abs(u) <= 0.7f; };
        return bar(x, y) || bar(x, -y);
    });
    cross->hit_target = false;

    // Views owned, top left.
    t.ADS_P_Title_Viewings_T = text_box(b, "ADS_P_Title_Viewings_T", card, {260, 60}, {0, 1}, {60, -40}, kFontTitle, TextAlign::Left, text);
    h.ADS_P_Viewings_Txt = text_box(b, "ADS_P_Viewings_Txt", card, {200, 60}, {0, 1}, {330, -40}, kFontTitle, TextAlign::Left,
                                    Color::rgb(0x0CA9DB));
    // The current stocks, top middle, each with its icon.
    const BonusPicture stock_pictures[] = {BonusPicture::Gold, BonusPicture::Food, BonusPicture::Recruits};
    const Color stock_colours[] = {h.Col_Resource_Gold, h.Col_Resource_Food, h.Col_Resource_Recruits};
    // Addresses of the hub's fields, so that the loop can fill them. The three tables share one
    // index and must keep the order gold, food, recruits.
    Text** stocks[] = {&h.ADS_P_Up_Gold_Txt, &h.ADS_P_Up_Food_Txt, &h.ADS_P_Up_Recruits_Txt};
    for (int i = 0; i < 3; ++i) {
        const float x = 640 + 240.0f * static_cast<float>(i);
        Image* icon = ui_image(b, "Stock icon " + std::to_string(i), card, {44, 44}, stock_colours[i], {0, 1}, {x, -48});
        icon->sprite = bonus_sprite(b, stock_pictures[i]);
        icon->hit_target = false;
        *stocks[i] = text_box(b, "Stock " + std::to_string(i), card, {170, 50}, {0, 1}, {x + 56, -45}, kFontBody, TextAlign::Left, text);
    }

    // The ten bonuses, two columns of five, with their title.
    t.ADS_P_Title_Bonuses_T = text_box(b, "ADS_P_Title_Bonuses_T", card, {300, 50}, {0, 1}, {60, -130}, kFontBody, TextAlign::Left, text);
    // Twelve entries let a bonus code serve as its own index; 0 and 1 stay empty.
    // ADS_P_TabOn_Buttons relies on this when it looks up a background or an icon.
    h.ADS_P_Bonus_Buttons.assign(12, nullptr);
    h.ADS_P_Bonus_BGs.assign(12, nullptr);
    h.ADS_P_Bonus_Icons.assign(12, tabula::Sprite());
    for (int code = 2; code <= 11; ++code) {
        const int k = code - 2;
        // Code 7 gives k = 5, so column 1 and row 2: x is 200 and y is -455. Steps of 140 and 130
        // leave gaps of 20 and 10 between buttons 120 wide and high.
        const float x = 60 + 140.0f * static_cast<float>(k % 2), y = -195 - 130.0f * static_cast<float>(k / 2);
        Node* button = ui_button(b, "ADS_P_Bonus " + std::to_string(code), card, {120, 120}, {0, 1}, {x, y},
                                 [&h, code] { h.ADS_P_TabOn_Buttons(code); });
        Image* bg = button->get<Image>();
        // The colour of a bonus that is not chosen, the same one ADS_P_TabOn_Buttons gives back to
        // the previous choice.
        if (bg) bg->color = h.Col_UI_ST_Buton_Researched;
        auto* out = button->add<tabula::Outline>();
        out->color = h.Col_UI_S_Buton_Outline;
        out->offset = {2, -2};
        const tabula::Sprite sprite = bonus_sprite(b, kBonusPictures[k]);
        Image* icon = ui_image(b, "Icon", button, {72, 72},
                               text);
        icon->sprite = sprite;
        icon->hit_target = false;
        h.ADS_P_Bonus_Buttons[static_cast<std::size_t>(code)] = button;
        h.ADS_P_Bonus_BGs[static_cast<std::size_t>(code)] = bg;
        // Kept beside the button's own icon, as choosing the bonus copies it into the large
        // ADS_P_Bonus_Icon.
        h.ADS_P_Bonus_Icons[static_cast<std::size_t>(code)] = sprite;
        h.PAU_P_Bonus_Button_BGs.push_back(bg);
        h.PAU_P_Bonus_Button_Outs.push_back(out);
        h.PAU_P_Bonus_Button_Icons.push_back(icon);
    }

    // The chosen bonus: icon, name, price and offer, Get and Got.
    Image* chosen_bg = ui_image(b, "Chosen", card, {1040, 520}, h.Col_UI_S_Buton_Main, {0, 1}, {400, -130});
    // Replaces the colour given at creation, so the area stands apart from the card.
    chosen_bg->color = Color::rgb(0x333333);
    h.PAU_P_Panels_ColoredBGs.push_back(chosen_bg);
    Node* chosen = chosen_bg->node();
    h.ADS_P_Bonus_Icon = ui_image(b, "ADS_P_Bonus_Icon", chosen, {120, 120}, text, {0, 1}, {40, -40});
    h.ADS_P_Bonus_Icon->hit_target = false;
    h.ADS_P_Bonus_Name_Txt = text_box(b, "ADS_P_Bonus_Name_Txt", chosen, {820, 70}, {0, 1}, {190, -65}, kFontTitle, TextAlign::Left, text);
    h.ADS_P_Bonus_Main_Txt = text_box(b, "ADS_P_Bonus_Main_Txt", chosen, {960, 250}, {0, 1}, {40, -180}, kFontBody, TextAlign::TopLeft, text);
    h.ADS_P_Button_Get = ui_button(b, "ADS_P_Button_Get", chosen, {300, 90}, {0.5f, 0}, {0, 30}, [&h] { h.ADS_P_TabOn_Buttons(-3); });
    ui_button_colour(h.ADS_P_Button_Get, h.Col_UI_C_Buton_IcoBG_Green);
    t.ADS_P_Button_Get_BT = ui_button_label(h.ADS_P_Button_Get, kFontButton);
    // Got has the place and size of Get and no action. The two are shown in turn, so Got starts
    // hidden.
    h.ADS_P_Button_Got = ui_button(b, "ADS_P_Button_Got", chosen, {300, 90}, {0.5f, 0}, {0, 30}, nullptr);
    ui_button_colour(h.ADS_P_Button_Got, h.Col_UI_S_Buton_Main);
    t.ADS_P_Button_Got_BT = ui_button_label(h.ADS_P_Button_Got, kFontButton);
    h.ADS_P_Button_Got->set_active(false);

    // The state buttons, one place for all five, and the note beside them.
    struct State {
        const char* name;
        // The node and the label are addresses of fields in the hub and the texts object, filled
        // by the loop below. A code of 0 means a button without an action, as for Connection,
        // which only shows that a request is running.
        Node** node;
        Text** label;
        int code;
        Color colour;
    };
    const State states[] = {
        {"ADS_P_Button_Initialize", &h.ADS_P_Button_Initialize, &t.ADS_P_Button_Initialize_BT, -100, h.Col_ADsIndicator_Red},
        {"ADS_P_Button_Connection", &h.ADS_P_Button_Connection, &t.ADS_P_Button_Connection_BT, 0, h.Col_UI_S_Buton_Main},
        {"ADS_P_Button_Failed", &h.ADS_P_Button_Failed, &t.ADS_P_Button_Failed_BT, -101, h.Col_ADsIndicator_Red},
        {"ADS_P_Button_Prepare", &h.ADS_P_Button_Prepare, &t.ADS_P_Button_Prepare_BT, -102, h.Col_ADsIndicator_Yellow},
        {"ADS_P_Button_Watch", &h.ADS_P_Button_Watch, &t.ADS_P_Button_Watch_BT, -103, h.Col_ADsIndicator_Green},
    };
    for (const State& s : states) {
        // Copied out of the row because the action runs long after this function has returned and
        // the local table is gone; a captured s would refer to a dead row.
        const int code = s.code;
        *s.node = ui_button(b, s.name, card, {480, 120}, {0, 0}, {400, 70},
                            code ? std::function<void()>([&h, code] { h.ADS_P_TabOn_Buttons(code); }) : std::function<void()>());
        ui_button_colour(*s.node, s.colour);
        *s.label = ui_button_label(*s.node, kFontBody);
        (*s.node)->set_active(false);
    }
    t.ADS_P_Note_T = text_box(b, "ADS_P_Note_T", card, {540, 220}, {0, 0}, {920, 40}, 28, TextAlign::Left, text);

    // The HUD's advert button opens the panel and carries the indicator in its corner.
    if (Node* hud_button = h.M_UI_Button_ADS_P) {
        // The action is added to the HUD button's existing click list. Without that button the
        // indicator is not built, which is why the panel's methods test M_UI_AdsIndicator_Ico
        // before colouring it.
        if (auto* button = hud_button->get<tabula::Button>()) button->on_click.add([&h] { h.ADS_P_DoOpen(); });
        // Starts red, the colour for a service not yet initialised; ADS_P_DoOpen and the poller
        // change it later.
        h.M_UI_AdsIndicator_Ico = ui_image(b, "M_UI_AdsIndicator_Ico", hud_button, {26, 26}, h.Col_ADsIndicator_Red, {1, 1}, {-6, -6});
        h.M_UI_AdsIndicator_Ico->sprite = b.disc;
        h.M_UI_AdsIndicator_Ico->hit_target = false;
    }
}
