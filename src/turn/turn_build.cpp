/*
 * Builds two panels of the gameplay scene, the card that opens a human player's turn and the
 * report shown while computer countries play, and draws the small icons both use. The builders
 * create the nodes and store the ones that change later in the hub, so the turn pass can show,
 * hide and fill them; the flags, names and counts stay unset here. Button taps go back to the hub
 * through callbacks. The icons are computed from shape formulas and shared through the scene's
 * sprite store.
 */
#include "turn/turn_build.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/ui.h"
#include "records/gameplay_scene.h"

using tabula::Node;
using tabula::Vec2;

namespace {

// Side of the square picture; also used as its pixels per unit, so a picture measures one unit
// each way.
constexpr int kIconPixels = 64;

// A white picture, drawn from its shape on a grid of -1..1 (y up).
tabula::Bitmap turn_picture(TurnPicture picture) {
    // The buffer starts at zero, so each pixel outside the shape stays fully transparent.
    tabula::Bitmap b;
    b.width = b.height = kIconPixels;
    b.pixels_per_unit = static_cast<float>(kIconPixels);
    b.rgba.assign(static_cast<std::size_t>(kIconPixels) * kIconPixels * 4, 0);
    // The half-height falls linearly from 0.65 at left to 0 at right: for Play (-0.55 to 0.7) it
    // is 0.325 halfway, at x = 0.075.
    auto triangle = [](float x, float y, float left, float right) {  // pointing right, its height 1.3
        return x >= left && x <= right && std::abs(y) <= 0.65f * (right - x) / (right - left);
    };
    auto inside = [&](float x, float y) {
        switch (picture) {
            case TurnPicture::CompleteTurn: return triangle(x, y, -0.7f, 0.35f) || (x >= 0.45f && x <= 0.7f && std::abs(y) <= 0.65f);
            case TurnPicture::Play: return triangle(x, y, -0.55f, 0.7f);
            case TurnPicture::Stop: return std::abs(x) <= 0.55f && std::abs(y) <= 0.55f;
            // An hourglass: two triangles tip to tip between two bars.
            case TurnPicture::Turn:
                // The glass is 0.08 wide each side of the middle at its neck and about 0.53 at |y|
                // = 0.72, a little narrower than the bars at 0.6.
                return (std::abs(y) >= 0.72f && std::abs(y) <= 0.85f && std::abs(x) <= 0.6f) ||
                       (std::abs(y) < 0.72f && std::abs(x) <= 0.08f + 0.62f * std::abs(y));
            // A house: its walls and its roof.
            case TurnPicture::Regions:
                // The roof starts 0.8 wide each side at y = 0.1, overhanging the walls by 0.3, and
                // closes to a point at y = 0.85.
                return (y <= 0.1f && y >= -0.8f && std::abs(x) <= 0.5f) || (y > 0.1f && y <= 0.85f && std::abs(x) <= 0.8f * (0.85f - y) / 0.75f);
            // A shield.
            case TurnPicture::Armies:
                // Straight sides above y = 0; below it the width shrinks to nothing at y = -0.85.
                return std::abs(x) <= 0.65f && y <= 0.8f && (y >= 0 || std::abs(x) <= 0.65f * (1 + y / 0.85f));
        }
        return false;
    };
    for (int py = 0; py < kIconPixels; ++py)
        for (int px = 0; px < kIconPixels; ++px) {
            // Samples the pixel's centre: column 0 gives -0.984 and column 63 gives 0.984, so the
            // shape is symmetric. The next line flips y, since rows count downwards.
            const float x = (static_cast<float>(px) + 0.5f) / kIconPixels * 2 - 1;
            const float y = 1 - (static_cast<float>(py) + 0.5f) / kIconPixels * 2;
            if (!inside(x, y)) continue;
            std::uint8_t* p = &b.rgba[(static_cast<std::size_t>(py) * kIconPixels + static_cast<std::size_t>(px)) * 4];
            // Opaque white, so that the colour given to the image decides how the picture looks.
            p[0] = p[1] = p[2] = p[3] = 255;
        }
    return b;
}

// These names are the keys of the sprite store, so they must differ: two pictures with one name
// would share whichever was drawn first.
const char* picture_name(TurnPicture picture) {
    switch (picture) {
        case TurnPicture::CompleteTurn: return "Turn: complete turn";
        case TurnPicture::Play: return "Turn: play";
        case TurnPicture::Stop: return "Turn: stop";
        case TurnPicture::Turn: return "Turn: turn";
        case TurnPicture::Regions: return "Turn: regions";
        case TurnPicture::Armies: return "Turn: armies";
    }
    return "Turn";
}

// A circle of that colour with a flag in it, centred at pos from the strip's centre.
tabula::Image* flag_in_circle(GameplaySceneBuild& b, const std::string& name, Node* strip, float circle, tabula::Color color,
                              Vec2 pos, tabula::Image*& circle_image) {
    circle_image = ui_image(b, name + " circle", strip, {circle, circle}, color, {0.5f, 0.5f}, pos);
    circle_image->sprite = b.disc;
    circle_image->hit_target = false;
    // A 3:2 flag this wide stays inside the disc: for a circle of 160 it is 115.2 by 76.8, whose
    // corners lie about 69 from the centre, within the radius of 80.
    const float width = circle * 0.72f;
    tabula::Image* flag = ui_image(b, name, circle_image->node(), {width, width * 2 / 3}, tabula::Color::white());
    flag->keep_aspect = true;
    flag->hit_target = false;
    return flag;
}

}  // namespace

// Looks the picture up by name first and draws it on the first request alone; later icons reuse
// that sprite.
tabula::Image* add_turn_picture(GameplaySceneBuild& b, Node* parent, TurnPicture picture, float size, Vec2 anchor, Vec2 pos) {
    tabula::Sprite sprite = b.scene.sprites().find(picture_name(picture));
    if (sprite.none()) sprite = b.scene.sprites().add(picture_name(picture), turn_picture(picture));
    tabula::Image* icon = ui_image(b, "Icon", parent, {size, size}, b.hub.Col_UI_Texts, anchor, pos);
    icon->sprite = sprite;
    icon->hit_target = false;
    return icon;
}

void build_your_turn_card(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.YTR_P_Main = ui_panel(b, "YTR_P_Main");
    Node* card = ui_image(b, "Card", h.YTR_P_Main, {860, 720}, h.Col_UI_S_Buton_Main)->node();
    h.YTR_P_Main_Txt = ui_label(b, "YTR_P_Main_Txt", ui_box(b, "Description", card, {800, 110}, {0.5f, 1}, {0, -60}));
    h.YTR_P_Main_Txt->font_size = kFontTitle;
    h.YTR_P_Flag_Ico = ui_image(b, "YTR_P_Flag_Ico", card, {210, 140}, tabula::Color::white(), {0.5f, 1}, {0, -190});
    h.YTR_P_Flag_Ico->keep_aspect = true;
    h.YTR_P_Name_Txt = ui_label(b, "YTR_P_Name_Txt", ui_box(b, "Name", card, {800, 60}, {0.5f, 1}, {0, -345}));
    h.YTR_P_Name_Txt->font_size = kFontBody;
    // The turn, the regions and the armies, each beside a small picture of what it counts.
    const struct {
        const char* name;
        // A reference to the hub's own pointer, so the assignment in the loop below fills the
        // hub's field.
        tabula::Text*& label;
        TurnPicture picture;
        float x;
    } counts[3] = {{"YTR_P_CurrentingTurn_Txt", h.YTR_P_CurrentingTurn_Txt, TurnPicture::Turn, -250},
                   {"YTR_P_Regs_Txt", h.YTR_P_Regs_Txt, TurnPicture::Regions, 0},
                   {"YTR_P_Armies_Txt", h.YTR_P_Armies_Txt, TurnPicture::Armies, 250}};
    for (const auto& c : counts) {
        Node* count = ui_box(b, c.name, card, {220, 64}, {0.5f, 0}, {c.x, 190});
        add_turn_picture(b, count, c.picture, 52, {0, 0.5f}, {10, 0});
        c.label = ui_label(b, c.name, ui_box(b, "Number", count, {150, 64}, {1, 0.5f}, {0, 0}), tabula::TextAlign::Left);
        c.label->font_size = kFontTitle;
    }
    // The callback holds a reference to the hub itself, not to this function's local name, so the
    // hub must outlive the button.
    Node* start = ui_button(b, "Start", card, {320, 96}, {0.5f, 0}, {0, 70}, [&h] { h.YTR_P_TabOn_Start(); });
    ui_button_colour(start, h.Col_UI_S_Buton_Outline);
    b.texts.YTR_P_Play_BT = ui_button_label(start, kFontButton);
}

void build_turn_report(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.TRN_P_Main = ui_panel(b, "TRN_P_Main");

    // The flag strip over the top of the map: the country whose turn runs in the middle with its name
    // under it, the two before it on the left and the two after it on the right.
    Node* strip = ui_image(b, "Strip", h.TRN_P_Main, {1000, 270}, h.Col_UI_S_Buton_Main, {0.5f, 1}, {0, -30})->node();
    const tabula::Color side = h.Col_UI_Texts, centre = h.Col_UI_S_Buton_Outline;
    // The circles shrink outwards and don't touch: the centre one ends at 80, the next spans 160
    // to 270 and the last 345 to 425, within the strip's half-width of 500.
    h.TRN_P_C_Ctr_Flag = flag_in_circle(b, "TRN_P_C_Ctr_Flag", strip, 160, centre, {0, 30}, h.TRN_P_C_Ctr_Circle);
    h.TRN_P_L1_Ctr_Flag = flag_in_circle(b, "TRN_P_L1_Ctr_Flag", strip, 110, side, {-215, 30}, h.TRN_P_L1_Ctr_Circle);
    h.TRN_P_R1_Ctr_Flag = flag_in_circle(b, "TRN_P_R1_Ctr_Flag", strip, 110, side, {215, 30}, h.TRN_P_R1_Ctr_Circle);
    h.TRN_P_L2_Ctr_Flag = flag_in_circle(b, "TRN_P_L2_Ctr_Flag", strip, 80, side, {-385, 30}, h.TRN_P_L2_Ctr_Circle);
    h.TRN_P_R2_Ctr_Flag = flag_in_circle(b, "TRN_P_R2_Ctr_Flag", strip, 80, side, {385, 30}, h.TRN_P_R2_Ctr_Circle);
    h.TRN_P_C_Ctr_Name = ui_label(b, "TRN_P_C_Ctr_Name", ui_box(b, "Name", strip, {960, 60}, {0.5f, 0}, {0, 15}));
    h.TRN_P_C_Ctr_Name->font_size = kFontBody;

    // Stop and Boost, in the corner of the turn button, which the report hides with the HUD.
    h.M_UI_Button_Boost = ui_button(b, "M_UI_Button_Boost", h.TRN_P_Main, {240, 96}, {1, 0}, {-140, 60}, [&h] { h.UI_TabOn_BoostTurn(); });
    b.texts.TRN_P_TurnBoost_BT = ui_button_label(h.M_UI_Button_Boost, kFontButton);
    h.M_UI_Button_Stop = ui_button(b, "M_UI_Button_Stop", h.TRN_P_Main, {120, 96}, {1, 0}, {-400, 60}, [&h] { h.UI_TabOn_StopAutoPlay(); });
    add_turn_picture(b, h.M_UI_Button_Stop, TurnPicture::Stop);
    // Hidden until TRN_P_Do_Open decides, at each pass, whether Stop is offered.
    h.M_UI_Button_Stop->set_active(false);
}
