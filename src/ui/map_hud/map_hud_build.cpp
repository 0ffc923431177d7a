#include "ui/map_hud/map_hud_build.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/ui.h"
#include "platform/ui_build.h"
#include "records/gameplay_scene.h"
#include "turn/turn_build.h"
#include "ui/map_hud/camera_scr.h"

using tabula::Node;
using tabula::Vec2;

namespace {

// Pictures of the HUD's resources, counters and buttons, drawn white on a grid of -1..1 (y up) and
// tinted by their images.
enum class HudPicture { Gold, Food, Recruits, Wars, Allies, Vassals, Adverts, Arcade, EmptySlot };

bool inside(HudPicture picture, float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    auto disc = [](float px, float py, float cx, float cy, float radius) {
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius;
    };
    auto ring = [](float px, float py, float cx, float cy, float radius, float width) {
        const float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
        return d <= radius && d >= radius - width;
    };
    switch (picture) {
        // A coin: a rim around a face.
        case HudPicture::Gold: return r <= 0.85f && (r >= 0.68f || r <= 0.55f);
        // An ear of grain: a stalk and grains on both sides, one on top.
        case HudPicture::Food: {
            if (std::abs(x) <= 0.06f && y >= -0.95f && y <= 0.55f) return true;
            for (int k = 0; k < 4; ++k) {
                const float gy = -0.45f + 0.3f * static_cast<float>(k);
                if (disc(x, y, -0.2f, gy, 0.17f) || disc(x, y, 0.2f, gy, 0.17f)) return true;
            }
            return disc(x, y, 0, 0.72f, 0.17f);
        }
        // A person: head and shoulders.
        case HudPicture::Recruits:
            return disc(x, y, 0, 0.42f, 0.32f) || (y <= -0.05f && (x * x) / 0.5f + (y + 0.95f) * (y + 0.95f) / 0.8f <= 1);
        // Two crossed swords.
        case HudPicture::Wars:
            return std::abs(x) <= 0.8f && std::abs(y) <= 0.8f && (std::abs(x - y) <= 0.16f || std::abs(x + y) <= 0.16f);
        // Two rings linked.
        case HudPicture::Allies: return ring(x, y, -0.32f, 0, 0.6f, 0.17f) || ring(x, y, 0.32f, 0, 0.6f, 0.17f);
        // A crown: a band and three points.
        case HudPicture::Vassals: {
            if (y >= -0.65f && y <= -0.3f && std::abs(x) <= 0.8f) return true;
            if (y < -0.3f || y > 0.7f) return false;
            for (float cx : {-0.55f, 0.0f, 0.55f})
                if (std::abs(x - cx) <= (0.7f - y) * 0.3f) return true;
            return false;
        }
        // A screen showing a play sign.
        case HudPicture::Adverts: {
            const bool frame = std::abs(x) <= 0.85f && std::abs(y) <= 0.6f && (std::abs(x) >= 0.72f || std::abs(y) >= 0.47f);
            const bool play = x >= -0.25f && x <= 0.35f && std::abs(y) <= 0.3f * (0.35f - x) / 0.6f;
            return frame || play;
        }
        // A five-pointed star.
        case HudPicture::Arcade: {
            if (r > 0.9f) return false;
            const float a = std::atan2(y, x) - 1.5707964f;
            const float sector = 1.2566371f;  // a fifth of a turn
            const float t = std::abs(std::remainder(a, sector)) / (sector / 2);
            return r <= 0.9f - 0.52f * t;
        }
        // An empty building slot: a square frame.
        case HudPicture::EmptySlot: return std::abs(x) <= 0.7f && std::abs(y) <= 0.7f && (std::abs(x) >= 0.5f || std::abs(y) >= 0.5f);
    }
    return false;
}

const char* picture_name(HudPicture picture) {
    switch (picture) {
        case HudPicture::Gold: return "HUD: gold";
        case HudPicture::Food: return "HUD: food";
        case HudPicture::Recruits: return "HUD: recruits";
        case HudPicture::Wars: return "HUD: wars";
        case HudPicture::Allies: return "HUD: allies";
        case HudPicture::Vassals: return "HUD: vassals";
        case HudPicture::Adverts: return "HUD: adverts";
        case HudPicture::Arcade: return "HUD: arcade";
        case HudPicture::EmptySlot: return "HUD: empty slot";
    }
    return "HUD";
}

tabula::Sprite hud_sprite(GameplaySceneBuild& b, HudPicture picture) {
    return ui_shape_sprite(b, picture_name(picture), [picture](float x, float y) { return inside(picture, x, y); });
}

// A picture of the HUD in a colour, at a point of its parent; it takes no taps.
tabula::Image* hud_icon(GameplaySceneBuild& b, tabula::Node* parent, HudPicture picture, tabula::Color colour, float size,
                        Vec2 anchor, Vec2 pos) {
    tabula::Image* icon = ui_image(b, picture_name(picture), parent, {size, size}, colour, anchor, pos);
    icon->sprite = hud_sprite(b, picture);
    icon->hit_target = false;
    return icon;
}

// A label in a box at a point of its parent, in a size of text.
tabula::Text* hud_label(GameplaySceneBuild& b, const std::string& name, tabula::Node* parent, Vec2 size, Vec2 anchor, Vec2 pos,
                        int font_size, tabula::TextAlign align = tabula::TextAlign::Left) {
    tabula::Text* t = ui_label(b, name, ui_box(b, name, parent, size, anchor, pos), align);
    t->font_size = font_size;
    t->wrap = false;
    return t;
}

// The HUD's sizes, canvas units (1920 x 1080, scaled to fit the window whole).
constexpr float kBarHeight = 112;
constexpr float kResourceLeft = 165, kResourceStep = 235;  // the three stocks after the flag
constexpr float kCounterLeft = 895, kCounterStep = 116;    // the five counters after them
constexpr float kBarWidth = kCounterLeft + 5 * kCounterStep + 15;
constexpr int kFontStock = 36, kFontProfit = 30, kFontCounter = 34;

// The top bar: the flag of the current country, its stocks with their profits and its counters.
void build_top_bar(GameplaySceneBuild& b, Node* hud) {
    GamePlayScr& h = b.hub;
    tabula::Image* bar = ui_image(b, "Top bar", hud, {kBarWidth, kBarHeight}, h.Col_UI_S_Buton_Main, {0, 1});
    Node* top = bar->node();

    h.M_UI_MainFlag_Ico = ui_image(b, "M_UI_MainFlag_Ico", top, {120, 80}, tabula::Color::white(), {0, 0.5f}, {22, 0});
    h.M_UI_MainFlag_Ico->keep_aspect = true;
    h.M_UI_MainFlag_Ico->hit_target = false;

    const struct {
        const char* name;
        HudPicture picture;
        tabula::Color colour;
        tabula::Text*& stock;
        tabula::Text*& profit;
    } resources[3] = {{"Gold", HudPicture::Gold, h.Col_Resource_Gold, h.M_UI_Gold_Txt, h.M_UI_Gold_Profit_Txt},
                      {"Food", HudPicture::Food, h.Col_Resource_Food, h.M_UI_Food_Txt, h.M_UI_Food_Profit_Txt},
                      {"Recruits", HudPicture::Recruits, h.Col_Resource_Recruits, h.M_UI_Recruits_Txt, h.M_UI_Recruits_Profit_Txt}};
    for (int k = 0; k < 3; ++k) {
        const float x = kResourceLeft + kResourceStep * static_cast<float>(k);
        const auto& r = resources[k];
        hud_icon(b, top, r.picture, r.colour, 54, {0, 0.5f}, {x, 0});
        r.stock = hud_label(b, std::string("M_UI_") + r.name + "_Txt", top, {170, 48}, {0, 1}, {x + 62, -12}, kFontStock);
        r.profit = hud_label(b, std::string("M_UI_") + r.name + "_Profit_Txt", top, {170, 40}, {0, 1}, {x + 62, -62}, kFontProfit);
        r.profit->color = h.Col_Resources_Profit_Plus;
    }

    // The counters, each picture in its own colour so that the kinds differ by shape and by colour.
    auto at = [](int k) { return Vec2{kCounterLeft + kCounterStep * static_cast<float>(k), 0}; };
    add_turn_picture(b, top, TurnPicture::Regions, 44, {0, 0.5f}, at(0));
    add_turn_picture(b, top, TurnPicture::Armies, 44, {0, 0.5f}, at(1));
    hud_icon(b, top, HudPicture::Wars, h.Col_CountryCircle_Enemy_Red, 44, {0, 0.5f}, at(2));
    hud_icon(b, top, HudPicture::Allies, h.Col_CountryCircle_Ally_Green, 44, {0, 0.5f}, at(3));
    hud_icon(b, top, HudPicture::Vassals, h.Col_CountryCircle_Vassal_Green, 44, {0, 0.5f}, at(4));
    const struct {
        const char* name;
        tabula::Text*& label;
    } counters[5] = {{"M_UI_Regions_Txt", h.M_UI_Regions_Txt},
                     {"M_UI_Armies_Txt", h.M_UI_Armies_Txt},
                     {"M_UI_Wars_Txt", h.M_UI_Wars_Txt},
                     {"M_UI_Allies_Txt", h.M_UI_Allies_Txt},
                     {"M_UI_Vassals_Txt", h.M_UI_Vassals_Txt}};
    for (int k = 0; k < 5; ++k)
        counters[k].label = hud_label(b, counters[k].name, top, {64, 48}, {0, 0.5f}, at(k) + Vec2{50, 0}, kFontCounter);
}

// The zoom slider on the right edge: a track, the part of it below the value, and a handle at the value
// (the top closes in).
void build_zoom_slider(GameplaySceneBuild& b, Node* hud) {
    GamePlayScr& h = b.hub;
    Node* slider = ui_box(b, "M_UI_MapCloseUpSlider", hud, {44, 520}, {1, 0.5f}, {-40, 0});
    slider->add<tabula::Image>()->color = h.Col_UI_C_Buton_Circle.with_alpha(0.9f);
    h.M_UI_MapCloseUpSlider = slider->add<tabula::Slider>();
    tabula::Slider& s = *h.M_UI_MapCloseUpSlider;
    s.direction = tabula::Slider::Direction::BottomToTop;
    s.set_range(0, 9);
    s.set_whole_numbers(true);
    Node* fill = ui_object(b, "Fill", slider);
    fill->add<tabula::Image>()->color = h.Col_UI_C_Buton_Selected;
    if ((s.fill_rect = fill->get<tabula::Layout>())) s.fill_rect->size = {-16, 0};
    tabula::Image* handle = ui_image(b, "Handle", slider, {64, 30}, h.Col_UI_Texts, {0.5f, 0}, {});
    if ((s.handle_rect = handle->node()->get<tabula::Layout>())) s.handle_rect->pivot = {0.5f, 0.5f};
    s.set_value_quietly(0);
    if (CameraScr* cam = h.CamScr) {
        cam->M_UI_MapCloseUpSlider = &s;
        s.on_value_changed.add([cam](float) { cam->Map_ZoomingBySlider(); });
    }
    slider->set_active(false);  // shown by the setting "SP_Other_SliderCloseUp"
}

}  // namespace

void build_hud(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.Panel_Main_UI = ui_object(b, "Panel_Main_UI", nullptr);
    Node* hud = h.Panel_Main_UI;

    build_top_bar(b, hud);
    // The resources' pictures also mark the build panel's yields and, with the empty slot's frame, the
    // building titles over the map.
    h.G_BuildingType_1_ico = h.G_BuildingType_1_Lite_ico = hud_sprite(b, HudPicture::Gold);
    h.G_BuildingType_2_ico = h.G_BuildingType_2_Lite_ico = hud_sprite(b, HudPicture::Food);
    h.G_BuildingType_3_ico = h.G_BuildingType_3_Lite_ico = hud_sprite(b, HudPicture::Recruits);
    h.G_BuildingType_0_Lite_ico = hud_sprite(b, HudPicture::EmptySlot);
    // The events bar's title, under the top bar; its list comes with the inbox.
    h.EVL_P_MainTitle = ui_box(b, "EVL_P_MainTitle", hud, {420, 50}, {0, 1}, {20, -kBarHeight - 14});

    // The warning line under the top bar: lines of warnings, outlined so that they read over the map.
    h.M_UI_WRM_Text = ui_label(b, "Warnings", ui_box(b, "Warning line", hud, {1100, 220}, {0.5f, 1}, {0, -kBarHeight - 16}),
                               tabula::TextAlign::Top);
    h.M_UI_WRM_Text->font_size = kFontBody;
    tabula::Outline* edge = h.M_UI_WRM_Text->node()->add<tabula::Outline>();
    edge->color = tabula::Color{0, 0, 0, 0.85f};
    edge->offset = {2, -2};

    // The turn button, or Play in its place in spectator mode.
    const Vec2 corner{1, 0}, button{240, 96};
    h.M_UI_Button_NextTurn = ui_button(b, "M_UI_Button_NextTurn", hud, button, corner, {-140, 60}, [&h] { h.UI_TabOn_CompleteTurn(); });
    add_turn_picture(b, h.M_UI_Button_NextTurn, TurnPicture::CompleteTurn);
    h.M_UI_Button_Play = ui_button(b, "M_UI_Button_Play", hud, button, corner, {-140, 60}, [&h] { h.UI_TabOn_StartAutoPlay(); });
    add_turn_picture(b, h.M_UI_Button_Play, TurnPicture::Play);
    h.M_UI_Button_Play->set_active(false);
    // Shown by the scene opening.
    h.M_UI_Button_ADS_P = ui_button(b, "M_UI_Button_ADS_P", hud, {90, 90}, {0, 0}, {60, 60}, nullptr);
    hud_icon(b, h.M_UI_Button_ADS_P, HudPicture::Adverts, h.Col_UI_Texts, 60, {0.5f, 0.5f}, {});
    h.M_UI_Button_ARC_P = ui_button(b, "M_UI_Button_ARC_P", hud, {90, 90}, {0, 0}, {160, 60}, nullptr);
    hud_icon(b, h.M_UI_Button_ARC_P, HudPicture::Arcade, h.Col_My_Cyan, 60, {0.5f, 0.5f}, {});
    h.M_UI_Button_ADS_P->set_active(false);
    h.M_UI_Button_ARC_P->set_active(false);

    build_zoom_slider(b, hud);

    // The news badge; it goes onto the news corner button when the corner panel comes.
    h.M_UI_NewsAmt_BG = ui_image(b, "M_UI_NewsAmt_BG", hud, {48, 48}, h.Col_My_Red, {1, 1}, {-30, -30})->node();
    h.M_UI_NewsAmt_BG->get<tabula::Image>()->sprite = b.disc;
    h.M_UI_NewsAmt_Txt = ui_label(b, "M_UI_NewsAmt_Txt", h.M_UI_NewsAmt_BG);
    h.M_UI_NewsAmt_Txt->font_size = kFontProfit;
    h.M_UI_NewsAmt_BG->set_active(false);

    // The frame rate, above the advert and arcade buttons.
    h.PAU_P_Interface_ShowFPS_FPS_GOB = ui_box(b, "FPS", hud, {200, 44}, {0, 0}, {40, 122});
    tabula::Text* fps = ui_label(b, "Text", h.PAU_P_Interface_ShowFPS_FPS_GOB, tabula::TextAlign::Left);
    fps->font_size = kFontProfit;
    h.PAU_P_Interface_ShowFPS_FPS_GOB->set_active(false);

    // The dimmed background under every modal panel; a tap on it closes the topmost panel.
    h.Panels_Shadow_BG = ui_panel(b, "Panels_Shadow_BG");
    h.Panels_Shadow_BG->add<tabula::Image>()->color = tabula::Color{0, 0, 0, 0.5f};
    h.Panels_Shadow_BG->add<tabula::Button>()->on_click.add([&h] { h.UI_TabOn_BGPanel(); });

    if (CameraScr* cam = h.CamScr) {
        cam->Panels_Shadow_BG = h.Panels_Shadow_BG;
        cam->fps_txt = fps;
    }
    bind_developer_aids(b);
}
