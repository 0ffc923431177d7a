// The region panel at the bottom of the map and the vassal chooser: their widgets, pictures and
// handlers.
//
// The panel is a card 1380 x 330 canvas units across the foot of the screen, between the advert and
// arcade buttons on the left and the turn button on the right, so the map above it stays open to taps. Its top strip holds the owner button, the five tab buttons with their counters, "i"
// and close; its lower part one page at a time (upgrades, buildings, troops) and, on the right, the
// action buttons. The actions cover lies over the lower part only: the tabs, the owner button, close
// and "i" stay within reach on another country's region.
#include <array>
#include <cmath>
#include <cstdint>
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

constexpr Vec2 kCard{1380, 330};
constexpr float kStrip = 112;        // the top strip
constexpr float kLower = kCard.y - kStrip;
constexpr Vec2 kPage{960, kLower};  // a page, at the lower left
constexpr Vec2 kUpgrade{178, 150};
constexpr float kUpgradeStep = 190;
constexpr float kTabSize = 88, kTabStep = 150;
constexpr float kSlotSize = 88, kSlotStep = 94;
constexpr Vec2 kBuildingSlot{178, 104};  // low enough for the yields above it under the top strip
constexpr int kFontLabel = 30, kFontSmall = 26, kFontTiny = 21;
constexpr int kBuildingSlots = 4;
constexpr int kBuildOptions = 2;  // two options per building type
constexpr int kChooserButtons = 8;
constexpr int kArcadeTools = 13;  // 4 to 12 are the panel's

// Pictures of the panel, drawn white on a grid of -1..1 (y up) and tinted by their images.
enum class Picture { Region, Barrack, Garrison, Wall, Port, Buildings, Army, Ship, Plus, Move, Cross, Crown, Star };

bool inside(Picture picture, float x, float y) {
    auto box = [&](float x0, float y0, float x1, float y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
    auto disc = [&](float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
    switch (picture) {
        // A house: body, roof and a door.
        case Picture::Region:
            return (box(-0.6f, -0.8f, 0.6f, 0.1f) && !box(-0.15f, -0.8f, 0.15f, -0.3f)) ||
                   (y > 0.1f && y <= 0.85f && std::abs(x) <= (0.85f - y) * 1.1f);
        // A tent with its opening.
        case Picture::Barrack:
            return y >= -0.8f && y <= 0.8f && std::abs(x) <= (0.8f - y) * 0.55f && !(y < 0 && std::abs(x) <= (0 - y) * 0.25f);
        // A shield.
        case Picture::Garrison:
            return (box(-0.65f, -0.1f, 0.65f, 0.8f)) || (y < -0.1f && y >= -0.9f && std::abs(x) <= 0.65f * std::sqrt((y + 0.9f) / 0.8f));
        // A wall with its battlements.
        case Picture::Wall:
            return box(-0.85f, -0.8f, 0.85f, 0.35f) ||
                   (y > 0.35f && y <= 0.75f && std::fmod(x + 0.85f, 0.425f) <= 0.25f && std::abs(x) <= 0.85f);
        // An anchor: ring, shank, stock and arms.
        case Picture::Port: {
            const float d = std::sqrt(x * x + (y - 0.62f) * (y - 0.62f));
            const float a = std::sqrt(x * x + (y + 0.1f) * (y + 0.1f));
            return (d <= 0.22f && d >= 0.1f) || box(-0.07f, -0.8f, 0.07f, 0.42f) || box(-0.4f, 0.18f, 0.4f, 0.3f) ||
                   (y <= -0.1f && a <= 0.78f && a >= 0.64f);
        }
        // A factory: hall, roof teeth and a chimney.
        case Picture::Buildings:
            return box(-0.85f, -0.8f, 0.85f, 0.05f) || box(0.45f, 0.05f, 0.7f, 0.8f) ||
                   (y > 0.05f && y <= 0.45f && x < 0.4f && x >= -0.85f && std::fmod(x + 0.85f, 0.42f) <= (y - 0.05f) * 1.05f);
        // A banner on its pole.
        case Picture::Army: return box(-0.65f, -0.85f, -0.5f, 0.85f) || (box(-0.5f, 0.05f, 0.75f, 0.8f) && !(x > 0.45f && std::abs(y - 0.42f) < (x - 0.45f)));
        // A ship: hull and sail.
        case Picture::Ship:
            return (y <= -0.25f && y >= -0.7f && std::abs(x) <= 0.9f - (-0.25f - y)) || box(-0.06f, -0.25f, 0.06f, 0.85f) ||
                   (x > 0.1f && x <= 0.7f && y > -0.15f && y <= 0.8f - x);
        case Picture::Plus: return box(-0.15f, -0.7f, 0.15f, 0.7f) || box(-0.7f, -0.15f, 0.7f, 0.15f);
        // An arrow to the right.
        case Picture::Move: return box(-0.8f, -0.17f, 0.2f, 0.17f) || (x >= 0.1f && x <= 0.85f && std::abs(y) <= (0.85f - x) * 0.85f);
        case Picture::Cross: return std::abs(x) <= 0.75f && std::abs(y) <= 0.75f && (std::abs(x - y) <= 0.2f || std::abs(x + y) <= 0.2f);
        // A crown: band and three points.
        case Picture::Crown: {
            if (box(-0.8f, -0.65f, 0.8f, -0.3f)) return true;
            if (y < -0.3f || y > 0.7f) return false;
            for (float cx : {-0.55f, 0.0f, 0.55f})
                if (std::abs(x - cx) <= (0.7f - y) * 0.3f) return true;
            return disc(0, 0.75f, 0.1f);
        }
        case Picture::Star: {
            const float r = std::sqrt(x * x + y * y);
            if (r > 0.9f) return false;
            const float sector = 1.2566371f;
            const float t = std::abs(std::remainder(std::atan2(y, x) - 1.5707964f, sector)) / (sector / 2);
            return r <= 0.9f - 0.52f * t;
        }
    }
    return false;
}

tabula::Sprite picture_sprite(GameplaySceneBuild& b, Picture picture) {
    return ui_shape_sprite(b, "Region panel " + std::to_string(static_cast<int>(picture)),
                        [picture](float x, float y) { return inside(picture, x, y); });
}

// A picture that takes no taps, so that a tap on it reaches the button under it.
tabula::Image* icon(GameplaySceneBuild& b, Node* parent, Picture picture, tabula::Color colour, float size, Vec2 anchor = {0.5f, 0.5f},
                    Vec2 pos = {}) {
    tabula::Image* i = ui_image(b, "Icon", parent, {size, size}, colour, anchor, pos);
    i->sprite = picture_sprite(b, picture);
    i->hit_target = false;
    return i;
}

// A label in a box of its own, placed in its parent; it takes no taps.
tabula::Text* label(GameplaySceneBuild& b, const std::string& name, Node* parent, Vec2 size, Vec2 anchor, Vec2 pos, int font,
                    tabula::TextAlign align = tabula::TextAlign::Center) {
    tabula::Text* t = ui_label(b, name, ui_box(b, name, parent, size, anchor, pos), align);
    t->font_size = font;
    t->hit_target = false;
    return t;
}

// The background image of a button made by ui_button.
tabula::Image* button_image(Node* button) {
    tabula::Image* image = button->get<tabula::Image>();
    return image ? image : button->add<tabula::Image>();
}

// A round button in the circle colour with its picture; hidden until a tab shows it.
tabula::Image* round_button(GameplaySceneBuild& b, const char* name, Node* parent, float size, Vec2 anchor, Vec2 pos,
                            std::function<void()> on_click) {
    Node* n = ui_button(b, name, parent, {size, size}, anchor, pos, std::move(on_click));
    tabula::Image* image = button_image(n);
    image->sprite = b.disc;
    image->color = b.hub.Col_UI_C_Buton_Circle;
    n->set_active(false);
    return image;
}

// The picture of a resource in its colour (gold, food or recruits), which the HUD drew first.
tabula::Sprite resource_picture(const GamePlayScr& h, const tabula::Color& colour) {
    if (colour == h.Col_Resource_Food) return h.G_BuildingType_2_ico;
    if (colour == h.Col_Resource_Recruits) return h.G_BuildingType_3_ico;
    return h.G_BuildingType_1_ico;
}

// A price line: a resource picture and the amount beside it.
tabula::Text* price_line(GameplaySceneBuild& b, Node* parent, const char* name, tabula::Color colour, float y) {
    Node* line = ui_box(b, name, parent, {170, 38}, {0.5f, 0}, {0, y});
    ui_picture(b, "Coin", line, resource_picture(b.hub, colour), colour, 30, {0, 0.5f}, {4, 0});
    tabula::Text* t = label(b, "Amount", line, {130, 38}, {0, 0.5f}, {40, 0}, kFontLabel, tabula::TextAlign::Left);
    t->color = colour;
    return t;
}

struct UpgradeWidgets {
    const char* name;
    Picture picture;
    Node*& button;
    tabula::Text*& price;
    Node*& marker;
    tabula::Text*& marker_txt;
    std::function<void()> on_click;
};

void build_upgrades_page(GameplaySceneBuild& b, Node* page) {
    GamePlayScr& h = b.hub;
    // The anchor rows: n places spread over the page's width, above its foot.
    auto row = [&](const std::string& name, int n, std::vector<tabula::Layout*>& places) {
        places.clear();
        Node* holder = ui_object(b, name, page);
        for (int k = 0; k < n; ++k) {
            const float x = (static_cast<float>(k) - static_cast<float>(n - 1) / 2) * kUpgradeStep;
            if (tabula::Layout* l = ui_box(b, "Place " + std::to_string(k), holder, kUpgrade, {0.5f, 0}, {x, 12})->get<tabula::Layout>())
                places.push_back(l);
        }
    };
    row("CH_P_Upgrades_3_Slots_Positions_Rct", 3, h.CH_P_Upgrades_3_Slots_Positions_Rct);
    row("CH_P_Upgrades_4_Slots_Positions_Rct", 4, h.CH_P_Upgrades_4_Slots_Positions_Rct);
    row("CH_P_Upgrades_5_Slots_Positions_Rct", 5, h.CH_P_Upgrades_5_Slots_Positions_Rct);

    UpgradeWidgets kinds[5] = {
        {"CH_P_Up_Region_Butt", Picture::Region, h.CH_P_Up_Region_Butt, h.CH_P_Up_Region_Butt_Price_Txt, h.CH_P_Up_Region_MaxLevel,
         h.CH_P_Up_Region_MaxLevel_Txt, [&h] { h.CH_P_TabOn_Up_Region_Lvl(); }},
        {"CH_P_Up_Barrack_Butt", Picture::Barrack, h.CH_P_Up_Barrack_Butt, h.CH_P_Up_Barrack_Butt_Price_Txt, h.CH_P_Up_Barrack_MaxLevel,
         h.CH_P_Up_Barrack_MaxLevel_Txt, [&h] { h.CH_P_TabOn_Up_Barrack_Lvl(); }},
        {"CH_P_Up_Garrison_Butt", Picture::Garrison, h.CH_P_Up_Garrison_Butt, h.CH_P_Up_Garrison_Butt_Price_Txt,
         h.CH_P_Up_Garrison_MaxLevel, h.CH_P_Up_Garrison_MaxLevel_Txt, [&h] { h.CH_P_TabOn_Up_Garrison_Lvl(); }},
        {"CH_P_Up_Wall_Butt", Picture::Wall, h.CH_P_Up_Wall_Butt, h.CH_P_Up_Wall_Butt_Price_Txt, h.CH_P_Up_Wall_MaxLevel,
         h.CH_P_Up_Wall_MaxLevel_Txt, [&h] { h.CH_P_TabOn_Up_Wall_Lvl(); }},
        {"CH_P_Up_Port_Butt", Picture::Port, h.CH_P_Up_Port_Butt, h.CH_P_Up_Port_Butt_Price_Txt, h.CH_P_Up_Port_MaxLevel,
         h.CH_P_Up_Port_MaxLevel_Txt, [&h] { h.CH_P_TabOn_Up_Port_Lvl(); }},
    };
    for (UpgradeWidgets& k : kinds) {
        Node* button = ui_button(b, k.name, page, kUpgrade, {0.5f, 0}, {0, 12}, k.on_click);
        ui_button_colour(button, h.Col_UI_C_Buton_Circle);
        icon(b, button, k.picture, h.Col_UI_C_Buton_Icon, 76, {0.5f, 1}, {0, -12});
        k.button = button;
        k.price = price_line(b, button, "Price", h.Col_Resource_Gold, 12);
        // The marker covers the price: a star and the level reached.
        tabula::Image* marker = ui_image(b, "MaxLevel", button, {164, 46}, h.Col_UI_C_Buton_Selected, {0.5f, 0}, {0, 8});
        marker->hit_target = false;
        icon(b, marker->node(), Picture::Star, h.Col_Resource_Gold, 36, {0, 0.5f}, {12, 0});
        k.marker = marker->node();
        k.marker_txt = label(b, "Level", k.marker, {110, 46}, {0, 0.5f}, {54, 0}, kFontLabel, tabula::TextAlign::Left);
        k.marker->set_active(false);
        button->set_active(false);
    }
    // The four region titles, over the buttons: label k on the top-left corner of place k of the row
    // with as many places.
    auto title = [&](const char* name, int n, Node*& root, std::vector<tabula::Text*>& labels) {
        root = ui_object(b, name, page);
        labels.clear();
        for (int k = 0; k < n; ++k) {
            const float x = (static_cast<float>(k) - static_cast<float>(n - 1) / 2) * kUpgradeStep;
            tabula::Image* badge = ui_image(b, "Level " + std::to_string(k), root, {52, 40}, h.Col_UI_S_Buton_Outline, {0.5f, 0},
                                            {x - kUpgrade.x / 2 + 30, 12 + kUpgrade.y - 44});
            badge->hit_target = false;
            labels.push_back(label(b, "Level", badge->node(), {52, 40}, {0.5f, 0.5f}, {}, kFontLabel));
        }
        root->set_active(false);
    };
    title("CH_P_Reg_3_Slots_Title", 3, h.CH_P_Reg_3_Slots_Title, h.CH_P_Reg_3_Slots_Title_Txt);
    title("CH_P_Reg_4_Slots_Title", 4, h.CH_P_Reg_4_Slots_Title, h.CH_P_Reg_4_Slots_Title_Txt);
    title("CH_P_Reg_4_WithWall_Slots_Title", 4, h.CH_P_Reg_4_WithWall_Slots_Title, h.CH_P_Reg_4_WithWall_Slots_Title_Txt);
    title("CH_P_Reg_5_Slots_Title", 5, h.CH_P_Reg_5_Slots_Title, h.CH_P_Reg_5_Slots_Title_Txt);

    // The port's technology block lies over its button and lets its taps through to it.
    tabula::Image* block = ui_image(b, "CH_P_Up_Port_TechBlock", h.CH_P_Up_Port_Butt, kUpgrade, tabula::Color{0.08f, 0.08f, 0.08f, 0.88f});
    block->hit_target = false;
    h.CH_P_Up_Port_TechBlock = block->node();
    // Its texts below the level label on the button's corner.
    label(b, "Title", h.CH_P_Up_Port_TechBlock, {170, 62}, {0.5f, 1}, {0, -40}, kFontSmall);
    h.CH_P_Up_Port_TechBlock_Teck_Txt = label(b, "CH_P_Up_Port_TechBlock_Teck_Txt", h.CH_P_Up_Port_TechBlock, {170, 46}, {0.5f, 0},
                                              {0, 6}, kFontSmall);
    h.CH_P_Up_Port_TechBlock_Teck_Txt->color = h.Col_My_Cyan;
    h.CH_P_Up_Port_TechBlock->set_active(false);
}

void build_buildings_page(GameplaySceneBuild& b, Node* page) {
    GamePlayScr& h = b.hub;
    // The title: the region's yields of gold, food and recruits in a row above the slots.
    h.CH_P_Buildings_3_Slots_Title = ui_object(b, "CH_P_Buildings_3_Slots_Title", page);
    h.CH_P_Buildings_3_Slots_Txt.clear();
    const tabula::Color yields[3] = {h.Col_Resource_Gold, h.Col_Resource_Food, h.Col_Resource_Recruits};
    for (int k = 0; k < 3; ++k) {
        tabula::Image* badge = ui_image(b, "Yield " + std::to_string(k + 1), h.CH_P_Buildings_3_Slots_Title, {220, 48},
                                        h.Col_UI_C_Buton_Circle, {0.5f, 0}, {(static_cast<float>(k) - 1) * 240, kBuildingSlot.y + 14});
        badge->hit_target = false;
        ui_picture(b, "Coin", badge->node(), resource_picture(h, yields[k]), yields[k], 32, {0, 0.5f}, {10, 0});
        tabula::Text* t = label(b, "Amount", badge->node(), {160, 48}, {0, 0.5f}, {50, 0}, kFontLabel, tabula::TextAlign::Left);
        t->color = yields[k];
        h.CH_P_Buildings_3_Slots_Txt.push_back(t);
    }
    h.CH_P_Buildings_3_Slots_Title->set_active(false);

    h.CH_P_BuildingSlots_Butts.clear();
    h.CH_P_BuildingSlots_Outlines.clear();
    h.CH_P_BuildingSlots_Buld_Icons.clear();
    h.CH_P_BuildingSlots_Building_Icons.clear();
    h.CH_P_BuildingSlots_Block_BG.clear();
    h.CH_P_BuildingSlots_Block_D_Txt.clear();
    h.CH_P_BuildingSlots_Block_L_Txt.clear();
    for (int k = 0; k < kBuildingSlots; ++k) {
        const float x = (static_cast<float>(k) - (kBuildingSlots - 1) / 2.0f) * kUpgradeStep;
        Node* slot = ui_button(b, "Building slot " + std::to_string(k + 1), page, kBuildingSlot, {0.5f, 0}, {x, 8}, nullptr);
        ui_button_colour(slot, h.Col_UI_C_Buton_Circle);
        tabula::Outline* outline = slot->add<tabula::Outline>();
        outline->color = h.Col_UI_C_Buton_Selected;
        outline->offset = {4, -4};
        outline->enabled = false;
        if (tabula::Button* button = slot->get<tabula::Button>()) tabula::on_slot_tap(*button, *outline, [&h] { h.CH_P_TabOn_BuildingsSlot(); });
        tabula::Image* sign = icon(b, slot, Picture::Plus, h.Col_My_Green, 72);
        tabula::Image* building = ui_image(b, "Building", slot, {96, 96}, tabula::Color::white());
        building->hit_target = false;
        building->keep_aspect = true;
        building->node()->set_active(false);
        // The lock: a dark card with the reason and the level it waits for; a tap on it reaches the slot,
        // which warns.
        // It reads as one line: the reason above the level it names.
        tabula::Image* lock = ui_image(b, "Lock", slot, kBuildingSlot, tabula::Color{0.08f, 0.08f, 0.08f, 0.9f});
        lock->hit_target = false;
        tabula::Text* reason = label(b, "Reason", lock->node(), {kBuildingSlot.x - 6, 56}, {0.5f, 1}, {0, -2}, kFontTiny);
        tabula::Image* level = ui_image(b, "Level", lock->node(), {52, 38}, h.Col_UI_S_Buton_Outline, {0.5f, 0}, {0, 6});
        level->hit_target = false;
        tabula::Text* level_txt = label(b, "Level", level->node(), {52, 40}, {0.5f, 0.5f}, {}, kFontLabel);
        lock->node()->set_active(false);
        h.CH_P_BuildingSlots_Butts.push_back(slot);
        h.CH_P_BuildingSlots_Outlines.push_back(outline);
        h.CH_P_BuildingSlots_Buld_Icons.push_back(sign->node());
        h.CH_P_BuildingSlots_Building_Icons.push_back(building);
        h.CH_P_BuildingSlots_Block_BG.push_back(lock->node());
        h.CH_P_BuildingSlots_Block_D_Txt.push_back(reason);
        h.CH_P_BuildingSlots_Block_L_Txt.push_back(level_txt);
    }
}

void build_troops_page(GameplaySceneBuild& b, Node* page) {
    GamePlayScr& h = b.hub;
    // The title: the three troop types' emblems (the age sets them) with their counts.
    h.CH_P_Troops_3_Slots_Title = ui_object(b, "CH_P_Troops_3_Slots_Title", page);
    h.CH_P_Troops_3_Slots_Title_Img.clear();
    h.CH_P_Troops_3_Slots_Title_Txt.clear();
    for (int t = 0; t < 3; ++t) {
        const float x = (static_cast<float>(t) - 1) * 220;
        tabula::Image* badge = ui_image(b, "Troop type " + std::to_string(t + 1), h.CH_P_Troops_3_Slots_Title, {180, 56},
                                        h.Col_UI_C_Buton_Circle, {0.5f, 0}, {x, 16 + kSlotSize + 12});
        badge->hit_target = false;
        tabula::Image* emblem = ui_image(b, "Emblem", badge->node(), {48, 48}, tabula::Color::white(), {0, 0.5f}, {14, 0});
        emblem->hit_target = false;
        h.CH_P_Troops_3_Slots_Title_Img.push_back(emblem);
        h.CH_P_Troops_3_Slots_Title_Txt.push_back(label(b, "Count", badge->node(), {100, 56}, {0, 0.5f}, {72, 0}, kFontLabel,
                                                        tabula::TextAlign::Left));
    }
    h.CH_P_Troops_3_Slots_Title->set_active(false);

    h.CH_P_TroopSlots_GOB.clear();
    h.CH_P_TroopSlots_OutLines.clear();
    h.CH_P_TroopSlots_Hire_Icons.clear();
    h.CH_P_TroopSlots_Troop_Icons.clear();
    h.CH_P_TroopSlots_Colors.clear();
    h.CH_P_TroopSlots_Rangs.clear();
    const int n = b.values.attack_dialog_slots;  // one per troop slot of a unit
    for (int i = 0; i < n; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * kSlotStep;
        Node* slot = ui_button(b, "Troop slot " + std::to_string(i + 1), page, {kSlotSize, kSlotSize}, {0.5f, 0}, {x, 16}, nullptr);
        ui_button_colour(slot, h.Col_UI_C_Buton_Circle);
        tabula::Outline* outline = slot->add<tabula::Outline>();
        outline->color = h.Col_UI_C_Buton_Selected;
        outline->offset = {4, -4};
        outline->enabled = false;
        if (tabula::Button* button = slot->get<tabula::Button>()) tabula::on_slot_tap(*button, *outline, [&h] { h.CH_P_TabOn_ArmySlot(); });
        auto picture = [&](const char* name, float size, Vec2 anchor, Vec2 pos) {
            tabula::Image* i = ui_image(b, name, slot, {size, size}, tabula::Color::white(), anchor, pos);
            i->hit_target = false;
            i->keep_aspect = true;
            i->node()->set_active(false);
            return i;
        };
        h.CH_P_TroopSlots_Troop_Icons.push_back(picture("Troop", 76, {0.5f, 0.5f}, {}));
        h.CH_P_TroopSlots_Colors.push_back(picture("Colour", 76, {0.5f, 0.5f}, {}));
        h.CH_P_TroopSlots_Rangs.push_back(picture("Rank", 28, {1, 1}, {-4, -4}));
        tabula::Image* hire = icon(b, slot, Picture::Plus, h.Col_My_Green, 56);
        hire->node()->set_active(false);
        h.CH_P_TroopSlots_Hire_Icons.push_back(hire->node());
        h.CH_P_TroopSlots_GOB.push_back(slot);
        h.CH_P_TroopSlots_OutLines.push_back(outline);
        slot->set_active(false);
    }
}

// The action buttons on the right of the lower part: hire army or move (place A), vassalise or disband
// (place B); cancel-move over place A.
void build_actions(GameplaySceneBuild& b, Node* card) {
    GamePlayScr& h = b.hub;
    const Vec2 a{-310, 30}, place_b{-110, 30}, size{190, 160};
    auto action = [&](const char* name, Vec2 pos, Picture picture) {
        Node* n = ui_button(b, name, card, size, {1, 0}, pos, nullptr);
        tabula::Image* image = button_image(n);
        image->color = h.Col_UI_C_Buton_Circle;
        icon(b, n, picture, h.Col_UI_C_Buton_Icon, 64, {0.5f, 1}, {0, -10});
        n->set_active(false);
        return n;
    };
    h.CH_P_Region_HireArmy_Butt = button_image(action("CH_P_Region_HireArmy_Butt", a, Picture::Army));
    Node* hire = h.CH_P_Region_HireArmy_Butt->node();
    if (tabula::Button* button = hire->get<tabula::Button>()) button->on_click.add([&h] { h.CH_P_TabOn_Army_Hire(); });
    h.CH_P_Region_HireArmy_Butt_Price_Gold_Txt = price_line(b, hire, "Gold", h.Col_Resource_Gold, 46);
    h.CH_P_Region_HireArmy_Butt_Price_Recruits_Txt = price_line(b, hire, "Recruits", h.Col_Resource_Recruits, 8);

    h.CH_P_Army_Move_Butt = button_image(action("CH_P_Army_Move_Butt", a, Picture::Move));
    h.CH_P_Army_Move_Txt = label(b, "CH_P_Army_Move_Txt", h.CH_P_Army_Move_Butt->node(), {180, 50}, {0.5f, 0}, {0, 14}, kFontLabel);
    h.CH_P_Army_Disband_Butt = button_image(action("CH_P_Army_Disband_Butt", place_b, Picture::Cross));
    if (tabula::Button* button = h.CH_P_Army_Disband_Butt->node()->get<tabula::Button>())
        button->on_click.add([&h] { h.CH_P_TabOn_Army_Disband(); });
    if (tabula::Button* button = h.CH_P_Army_Move_Butt->node()->get<tabula::Button>()) button->on_click.add([&h] { h.CH_P_TabOn_Army_Move(); });
    // Cancel-move stands on the HUD at the foot of the map, where the closed panel was: move mode
    // closes the panel, and a dialog opened from a mark hides it with the HUD.
    Node* cancel = ui_button(b, "CH_P_Army_CancelMove_Butt", h.Panel_Main_UI, {360, 110}, {0.5f, 0}, {0, 40},
                             [&h] { h.CH_P_TabOn_Army_CancelMove(); });
    h.CH_P_Army_CancelMove_Butt = button_image(cancel);
    h.CH_P_Army_CancelMove_Butt->color = h.Col_UI_C_Buton_Circle;
    b.texts.CH_P_CancelMove_BT = ui_button_label(cancel, kFontLabel);
    cancel->set_active(false);

    h.CH_P_Region_Vassalise_Single_Butt = action("CH_P_Region_Vassalise_Single_Butt", place_b, Picture::Crown);
    if (tabula::Button* single = h.CH_P_Region_Vassalise_Single_Butt->get<tabula::Button>())
        single->on_click.add([&h] { h.CH_P_TabOn_Region_Vassalise("Single"); });
    h.CH_P_Region_Vassalise_Single_Butt_ico =
        ui_image(b, "CH_P_Region_Vassalise_Single_Butt_ico", h.CH_P_Region_Vassalise_Single_Butt, {96, 64}, tabula::Color::white(),
                 {0.5f, 0}, {0, 14});
    h.CH_P_Region_Vassalise_Single_Butt_ico->hit_target = false;
    h.CH_P_Region_Vassalise_Single_Butt_ico->keep_aspect = true;
    h.CH_P_Region_Vassalise_Plural_Butt = action("CH_P_Region_Vassalise_Plural_Butt", place_b, Picture::Crown);
    if (tabula::Button* plural = h.CH_P_Region_Vassalise_Plural_Butt->get<tabula::Button>())
        plural->on_click.add([&h] { h.CH_P_TabOn_Region_Vassalise("Plural"); });
    h.CH_P_Region_Vassalise_Plural_Butt_Txt =
        label(b, "CH_P_Region_Vassalise_Plural_Butt_Txt", h.CH_P_Region_Vassalise_Plural_Butt, {180, 60}, {0.5f, 0}, {0, 14}, kFontTitle);
}

// The top strip: owner button, tab buttons with their counters, "i" and close; the arcade tools'
// places above the card.
void build_strip(GameplaySceneBuild& b, Node* card) {
    GamePlayScr& h = b.hub;
    h.CH_P_Owner_Butt = round_button(b, "CH_P_Owner_Butt", card, 104, {0, 1}, {64, -kStrip / 2}, [&h] { h.CH_P_TabOn_Owner_Switch(); });
    h.CH_P_OwnerButt_Flag_Ico = ui_image(b, "CH_P_OwnerButt_Flag_Ico", h.CH_P_Owner_Butt->node(), {72, 48}, tabula::Color::white());
    h.CH_P_OwnerButt_Flag_Ico->hit_target = false;
    h.CH_P_OwnerButt_Flag_Ico->keep_aspect = true;

    struct Tab {
        const char* name;
        Picture picture;
        tabula::Image*& button;
        tabula::Text** counter;
        std::function<void()> on_click;
    } tabs[5] = {
        {"CH_P_Region_Switch_Butt", Picture::Region, h.CH_P_Region_Switch_Butt, nullptr, [&h] { h.CH_P_TabOn_Region_Switch(); }},
        {"CH_P_Buildings_Switch_Butt", Picture::Buildings, h.CH_P_Buildings_Switch_Butt, &h.CH_P_Buildings_Switch_Txt,
         [&h] { h.CH_P_TabOn_Buildings_Switch(); }},
        {"CH_P_Garrison_Switch_Butt", Picture::Garrison, h.CH_P_Garrison_Switch_Butt, &h.CH_P_Garrison_Switch_Txt,
         [&h] { h.CH_P_TabOn_Garrison_Switch(); }},
        {"CH_P_Army_Switch_Butt", Picture::Army, h.CH_P_Army_Switch_Butt, &h.CH_P_Army_Switch_Txt, [&h] { h.CH_P_TabOn_Army_Switch(); }},
        {"CH_P_Ship_Switch_Butt", Picture::Ship, h.CH_P_Ship_Switch_Butt, &h.CH_P_Ship_Switch_Txt, [&h] { h.CH_P_TabOn_Ship_Switch(); }},
    };
    for (int k = 0; k < 5; ++k) {
        Tab& t = tabs[k];
        t.button = round_button(b, t.name, card, kTabSize, {0, 1}, {170 + kTabStep * static_cast<float>(k), -kStrip / 2}, t.on_click);
        icon(b, t.button->node(), t.picture, h.Col_UI_C_Buton_Icon, 56);
        if (t.counter) {
            // Beside the circle, on its right.
            tabula::Image* badge = ui_image(b, "Counter", t.button->node(), {58, 36}, h.Col_UI_C_Buton_Center, {1, 0.5f}, {56, 0});
            badge->hit_target = false;
            *t.counter = label(b, "Count", badge->node(), {58, 36}, {0.5f, 0.5f}, {}, kFontSmall);
        }
    }
    // The ship tab stands where the army tab does: a sea has neither region nor garrison.
    if (tabula::Layout* ship = h.CH_P_Ship_Switch_Butt->node()->get<tabula::Layout>()) ship->offset.x = 170;

    Node* close = ui_button(b, "CH_P_Close_Butt", card, {84, 84}, {1, 1}, {-60, -kStrip / 2}, [&h] { h.CH_P_TabOn_Close(); });
    button_image(close)->sprite = b.disc;
    button_image(close)->color = h.Col_My_Red;
    icon(b, close, Picture::Cross, h.Col_UI_C_Buton_Icon, 48);
    h.CH_P_Close_Butt = close;
    h.CH_P_Info_Butt = ui_info_button(b, "CH_P_Info_Butt", card, 84, {1, 1}, {-160, -kStrip / 2}, "CH_P");

    // The arcade tools of the tabs, in a row above the card (their tools are the arcade panel's).
    h.ARC_P_ADDI_CH_P_Title = ui_box(b, "ARC_P_ADDI_CH_P_Title", card, {9 * 80, 76}, {1, 1}, {-20, 80});
    h.ARC_P_ADDI_Buttons.assign(kArcadeTools, nullptr);
    for (int k = 4; k < kArcadeTools; ++k) {
        Node* tool = ui_button(b, "Arcade tool " + std::to_string(k), h.ARC_P_ADDI_CH_P_Title, {72, 72}, {0, 0.5f},
                               {80 * static_cast<float>(k - 4), 0}, nullptr);
        ui_button_colour(tool, h.Col_My_Cyan);
        tool->set_active(false);
        h.ARC_P_ADDI_Buttons[static_cast<std::size_t>(k)] = tool;
    }
    h.ARC_P_ADDI_PlayFor_Flag = ui_image(b, "ARC_P_ADDI_PlayFor_Flag", h.ARC_P_ADDI_Buttons[4], {60, 40}, tabula::Color::white());
    h.ARC_P_ADDI_PlayFor_Flag->hit_target = false;
}

// A modal panel of the region panel: drawn over the region panel, a tap beside its card is a tap on
// the dimmed background, and the region panel under it is dimmed as the map is. Returns the card.
Node* modal_card(GameplaySceneBuild& b, const char* name, Node*& root, Vec2 size, std::function<void()> on_close) {
    GamePlayScr& h = b.hub;
    root = ui_panel(b, name);
    Node* beside = ui_image(b, "Beside", root, {4000, 4000}, tabula::Color{0, 0, 0, 0})->node();
    beside->add<tabula::Button>()->on_click.add([&h] { h.UI_TabOn_BGPanel(); });
    ui_image(b, "Dim", root, kCard, tabula::Color{0, 0, 0, 0.5f}, {0.5f, 0}, {0, 6})->hit_target = false;
    Node* card = ui_image(b, "Card", root, size, h.Col_UI_S_Buton_Main, {0.5f, 0.5f}, {0, 90})->node();
    Node* close = ui_button(b, "Close", card, {84, 84}, {1, 1}, {-60, -60}, std::move(on_close));
    button_image(close)->sprite = b.disc;
    button_image(close)->color = h.Col_My_Red;
    icon(b, close, Picture::Cross, h.Col_UI_C_Buton_Icon, 48);
    return card;
}

// The "i" button of a modal card with its topic.
void info_button(GameplaySceneBuild& b, Node* card, const char* topic) { ui_info_button(b, "Info", card, 84, {1, 1}, {-160, -60}, topic); }

// Three type buttons in a row at the top left of a modal card, with their pictures in their colours, or
// with emblems that the panel's refill sets (icons).
struct TypePicture {
    tabula::Sprite sprite;
    tabula::Color colour;
};
void type_buttons(GameplaySceneBuild& b, Node* card, std::vector<tabula::Image*>& out, const std::array<std::function<void()>, 3>& on_click,
                  const std::array<TypePicture, 3>& pictures, std::vector<tabula::Image*>* icons) {
    GamePlayScr& h = b.hub;
    out.clear();
    if (icons) icons->clear();
    for (int t = 0; t < 3; ++t) {
        Node* n = ui_button(b, "Type " + std::to_string(t + 1), card, {140, 96}, {0, 1}, {40 + 155 * static_cast<float>(t), -40},
                            on_click[static_cast<std::size_t>(t)]);
        tabula::Image* image = button_image(n);
        image->color = h.Col_UI_Cube_Buton_UnSelected;
        out.push_back(image);
        if (icons) {
            tabula::Image* emblem = ui_image(b, "Emblem", n, {72, 72}, tabula::Color::white());
            emblem->hit_target = false;
            emblem->keep_aspect = true;
            icons->push_back(emblem);
        } else {
            const TypePicture& p = pictures[static_cast<std::size_t>(t)];
            ui_picture(b, "Icon", n, p.sprite, p.colour, 64, {0.5f, 0.5f}, {});
        }
    }
}

// The player's stock in the card's title: a resource disc and the amount.
tabula::Text* stock_label(GameplaySceneBuild& b, Node* card, const char* name, tabula::Color colour, float x) {
    Node* line = ui_box(b, name, card, {170, 60}, {0, 1}, {x, -58});
    ui_picture(b, "Coin", line, resource_picture(b.hub, colour), colour, 36, {0, 0.5f}, {4, 0});
    tabula::Text* t = label(b, "Amount", line, {122, 60}, {0, 0.5f}, {48, 0}, kFontLabel, tabula::TextAlign::Left);
    t->color = colour;
    return t;
}

void build_build_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    Node* card = modal_card(b, "CH_P_BuildBuildings", h.CH_P_BuildBuildings, {1100, 470}, [&h] { h.CH_P_TabOn_BuildBuildings_panel_Close(); });
    info_button(b, card, "CH_P_BuildBuildings");
    type_buttons(b, card, h.CH_P_BuildBuildings_Switch_Butts_BG,
                 {[&h] { h.CH_P_TabOn_BuildBuildings_BuildingsType_1(); }, [&h] { h.CH_P_TabOn_BuildBuildings_BuildingsType_2(); },
                  [&h] { h.CH_P_TabOn_BuildBuildings_BuildingsType_3(); }},
                 {TypePicture{h.G_BuildingType_1_ico, h.Col_Resource_Gold}, TypePicture{h.G_BuildingType_2_ico, h.Col_Resource_Food},
                  TypePicture{h.G_BuildingType_3_ico, h.Col_Resource_Recruits}},
                 nullptr);
    h.CH_P_BB_Title_Gold_Txt = stock_label(b, card, "CH_P_BB_Title_Gold_Txt", h.Col_Resource_Gold, 540);

    h.CH_P_BB_Slot_GOB.clear();
    h.CH_P_BB_Slot_Outlines.clear();
    h.CH_P_BB_Slot_Names.clear();
    h.CH_P_BB_Slot_BuildingIcon_Img.clear();
    h.CH_P_BB_Slot_Price_Txt.clear();
    h.CH_P_BB_Slot_Block_NoRes.clear();
    h.CH_P_BB_Slot_Single_Profit_Ico.clear();
    h.CH_P_BB_Slot_Single_Profit_Txt.clear();
    h.CH_P_BB_Slot_1st_Profit_Ico.clear();
    h.CH_P_BB_Slot_2nd_Profit_Ico.clear();
    for (int i = 0; i < kBuildOptions; ++i) {
        Node* row = ui_button(b, "Option " + std::to_string(i + 1), card, {1020, 130}, {0.5f, 1}, {0, -160 - 150 * static_cast<float>(i)},
                              nullptr);
        ui_button_colour(row, h.Col_UI_C_Buton_Center);
        tabula::Outline* outline = row->add<tabula::Outline>();
        outline->color = h.Col_UI_C_Buton_Selected;
        outline->offset = {4, -4};
        outline->enabled = false;
        if (tabula::Button* button = row->get<tabula::Button>())
            tabula::on_slot_tap(*button, *outline, [&h, i] { h.CH_P_TabOn_BuildBuildings_BB_Slot(i); });
        tabula::Image* picture = ui_image(b, "Icon", row, {110, 110}, tabula::Color::white(), {0, 0.5f}, {12, 0});
        picture->hit_target = false;
        picture->keep_aspect = true;
        h.CH_P_BB_Slot_BuildingIcon_Img.push_back(picture);
        h.CH_P_BB_Slot_Names.push_back(label(b, "Name", row, {420, 110}, {0, 0.5f}, {140, 0}, kFontLabel, tabula::TextAlign::Left));
        h.CH_P_BB_Slot_Price_Txt.push_back(price_line(b, row, "Price", h.Col_Resource_Gold, 46));
        if (tabula::Layout* at = h.CH_P_BB_Slot_Price_Txt.back()->node()->parent()->parent()->get<tabula::Layout>()) at->offset = {160, 46};
        tabula::Image* yield = ui_image(b, "Yield", row, {40, 40}, h.Col_Resource_Gold, {1, 0.5f}, {-190, 0});
        yield->hit_target = false;
        yield->sprite = b.disc;
        h.CH_P_BB_Slot_Single_Profit_Ico.push_back(yield);
        h.CH_P_BB_Slot_Single_Profit_Txt.push_back(label(b, "Amount", yield->node(), {150, 50}, {1, 0.5f}, {155, 0}, kFontLabel,
                                                         tabula::TextAlign::Left));
        for (auto* list : {&h.CH_P_BB_Slot_1st_Profit_Ico, &h.CH_P_BB_Slot_2nd_Profit_Ico}) {
            tabula::Image* extra = ui_image(b, "Further yield", row, {40, 40}, tabula::Color::white(), {1, 0.5f}, {-20, 0});
            extra->hit_target = false;
            extra->node()->set_active(false);
            list->push_back(extra->node());
        }
        // The overlay shows that the gold is short; it lets the tap through so that the build warns.
        tabula::Image* short_of = ui_image(b, "CH_P_BB_Slot_Block_NoRes", row, {1020, 130}, tabula::Color{0.35f, 0.02f, 0.02f, 0.45f});
        short_of->hit_target = false;
        short_of->node()->set_active(false);
        h.CH_P_BB_Slot_Block_NoRes.push_back(short_of->node());
        h.CH_P_BB_Slot_GOB.push_back(row);
        h.CH_P_BB_Slot_Outlines.push_back(outline);
    }
}

void build_hire_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    Node* card = modal_card(b, "CH_P_HireTroops", h.CH_P_HireTroops, {1100, 470}, [&h] { h.CH_P_TabOn_Army_HirePanel_Close(); });
    info_button(b, card, "CH_P_HireArmy");
    type_buttons(b, card, h.CH_P_HireTroops_Switch_Butts_BG,
                 {[&h] { h.CH_P_TabOn_Army_HirePanel_TroopsType_1(); }, [&h] { h.CH_P_TabOn_Army_HirePanel_TroopsType_2(); },
                  [&h] { h.CH_P_TabOn_Army_HirePanel_TroopsType_3(); }},
                 {}, &h.CH_P_HireTroops_Switch_Butts_Icons);
    h.CH_P_HireTroops_Title_Gold_Txt = stock_label(b, card, "CH_P_HireTroops_Title_Gold_Txt", h.Col_Resource_Gold, 520);
    h.CH_P_HireTroops_Title_Recruits_Txt = stock_label(b, card, "CH_P_HireTroops_Title_Recruits_Txt", h.Col_Resource_Recruits, 690);

    h.CH_P_HireTroopsSlots_GOB.clear();
    h.CH_P_HireTroopsSlots_OutLines.clear();
    h.CH_P_HireTroopsSlots_Troop_Icons.clear();
    h.CH_P_HireTroopsSlots_Colors.clear();
    h.CH_P_HireTroopsSlots_Rangs.clear();
    h.CH_P_HireTroopsPricesBG_GOB.clear();
    h.CH_P_HireTroopsPrices_Gold_Txt.clear();
    h.CH_P_HireTroopsPrices_Recruits_Txt.clear();
    h.CH_P_HireTroopsBarracksBlockBG_GOB.clear();
    h.CH_P_HireTroopsBarracksBlockBG_L_Txt.clear();
    h.CH_P_HT_Slot_Block_NoRes.clear();
    const int n = b.values.hire_slots;
    const Vec2 size{300, 290};
    Node* slots = ui_box(b, "Slots", card, {1020, 300}, {0.5f, 0}, {0, 20});
    for (int i = 0; i < n; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * 330;
        Node* slot = ui_button(b, "Hire slot " + std::to_string(i + 1), slots, size, {0.5f, 0.5f}, {x, 0}, nullptr);
        ui_button_colour(slot, h.Col_UI_C_Buton_Center);
        tabula::Outline* outline = slot->add<tabula::Outline>();
        outline->color = h.Col_UI_C_Buton_Selected;
        outline->offset = {4, -4};
        outline->enabled = false;
        if (tabula::Button* button = slot->get<tabula::Button>())
            tabula::on_slot_tap(*button, *outline, [&h, i] { h.CH_P_TabOn_Army_HirePanel_Slot(i); });
        auto picture = [&](const char* name, float side, Vec2 anchor, Vec2 pos) {
            tabula::Image* p = ui_image(b, name, slot, {side, side}, tabula::Color::white(), anchor, pos);
            p->hit_target = false;
            p->keep_aspect = true;
            return p;
        };
        h.CH_P_HireTroopsSlots_Troop_Icons.push_back(picture("Troop", 150, {0.5f, 1}, {0, -16}));
        h.CH_P_HireTroopsSlots_Colors.push_back(picture("Colour", 150, {0.5f, 1}, {0, -16}));
        h.CH_P_HireTroopsSlots_Rangs.push_back(picture("Rank", 40, {1, 1}, {-8, -8}));
        Node* prices = ui_box(b, "Prices", slot, {280, 96}, {0.5f, 0}, {0, 8});
        h.CH_P_HireTroopsPrices_Gold_Txt.push_back(price_line(b, prices, "Gold", h.Col_Resource_Gold, 50));
        h.CH_P_HireTroopsPrices_Recruits_Txt.push_back(price_line(b, prices, "Recruits", h.Col_Resource_Recruits, 8));
        h.CH_P_HireTroopsPricesBG_GOB.push_back(prices);
        tabula::Image* short_of = ui_image(b, "CH_P_HT_Slot_Block_NoRes", slot, size, tabula::Color{0.35f, 0.02f, 0.02f, 0.45f});
        short_of->hit_target = false;
        short_of->node()->set_active(false);
        h.CH_P_HT_Slot_Block_NoRes.push_back(short_of->node());
        // The barrack lock: a dark card over the picture with the barrack level the tier needs, the
        // prices left in view; a tap on it reaches the slot, which warns.
        tabula::Image* lock = ui_image(b, "CH_P_HireTroopsBarracksBlockBG_GOB", slot, {size.x, size.y - 104}, tabula::Color{0.08f, 0.08f, 0.08f, 0.9f},
                                       {0.5f, 1}, {});
        lock->hit_target = false;
        icon(b, lock->node(), Picture::Barrack, h.Col_UI_C_Buton_Icon, 90, {0.5f, 0.5f}, {-50, 0});
        tabula::Image* level = ui_image(b, "Level", lock->node(), {70, 52}, h.Col_UI_S_Buton_Outline, {0.5f, 0.5f}, {60, 0});
        level->hit_target = false;
        h.CH_P_HireTroopsBarracksBlockBG_L_Txt.push_back(label(b, "Level", level->node(), {70, 52}, {0.5f, 0.5f}, {}, kFontTitle));
        lock->node()->set_active(false);
        h.CH_P_HireTroopsBarracksBlockBG_GOB.push_back(lock->node());
        h.CH_P_HireTroopsSlots_GOB.push_back(slot);
        h.CH_P_HireTroopsSlots_OutLines.push_back(outline);
        slot->set_active(false);
    }
    // The hiring cover over the slots where the army's owner may not hire; it takes their taps.
    tabula::Image* cover = ui_image(b, "CH_P_HireTroops_BlockHiring_GOB", card, {1060, 320}, tabula::Color{0, 0, 0, 0.6f}, {0.5f, 0}, {0, 10});
    icon(b, cover->node(), Picture::Cross, h.Col_My_Red, 120);
    h.CH_P_HireTroops_BlockHiring_GOB = cover->node();
    h.CH_P_HireTroops_BlockHiring_GOB->set_active(false);
}

}  // namespace

void build_region_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.CH_P_Main = ui_box(b, "CH_P_Main", nullptr, kCard, {0.5f, 0}, {0, 6});
    Node* card = h.CH_P_Main;
    // Opaque: the map must not show through the labels.
    ui_image(b, "Card", card, kCard, h.Col_UI_C_Buton_Center);

    auto page = [&](const char* name) {
        Node* p = ui_box(b, name, card, kPage, {0, 0}, {10, 0});
        p->set_active(false);
        return p;
    };
    h.CH_P_Upgrades_SlotsPanel = page("CH_P_Upgrades_SlotsPanel");
    h.CH_P_Buildings_SlotsPanel = page("CH_P_Buildings_SlotsPanel");
    h.CH_P_Troops_SlotsPanel = page("CH_P_Troops_SlotsPanel");
    build_upgrades_page(b, h.CH_P_Upgrades_SlotsPanel);
    build_buildings_page(b, h.CH_P_Buildings_SlotsPanel);
    build_troops_page(b, h.CH_P_Troops_SlotsPanel);
    build_actions(b, card);

    // The cover over the lower part takes every tap there: the upgrade, action and slot buttons of a
    // region that is not the player's stay out of reach.
    tabula::Image* cover = ui_image(b, "CH_P_ActionsBlockedPanel", card, {kCard.x, kLower}, tabula::Color{0, 0, 0, 0.45f}, {0.5f, 0});
    h.CH_P_ActionsBlockedPanel = cover->node();
    h.CH_P_ActionsBlockedPanel->set_active(false);

    build_strip(b, card);
    card->set_active(false);
    build_build_panel(b);
    build_hire_panel(b);
}

void build_vassal_chooser(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.VSL_P_Main = ui_panel(b, "VSL_P_Main");
    Node* card = ui_image(b, "Card", h.VSL_P_Main, {1000, 700}, h.Col_UI_S_Buton_Main)->node();
    b.texts.VSL_P_MainTitle_T = ui_label(b, "Title", ui_box(b, "Title", card, {800, 80}, {0.5f, 1}, {0, -50}));
    b.texts.VSL_P_MainTitle_T->font_size = kFontTitle;
    Node* close = ui_button(b, "Close", card, {84, 84}, {1, 1}, {-60, -60}, [&h] { h.VSL_P_TabOn_Close(); });
    button_image(close)->sprite = b.disc;
    button_image(close)->color = h.Col_My_Red;
    icon(b, close, Picture::Cross, h.Col_UI_C_Buton_Icon, 48);

    // The buttons in two columns, each with a flag and a name.
    h.VSL_P_Butts_Butts.clear();
    h.VSL_P_Butts_Flags.clear();
    h.VSL_P_Butts_Txts.clear();
    for (int j = 0; j < kChooserButtons; ++j) {
        const Vec2 pos{(j % 2 == 0 ? -235.0f : 235.0f), -150 - 120 * static_cast<float>(j / 2)};
        Node* button = ui_button(b, "Button " + std::to_string(j + 1), card, {440, 100}, {0.5f, 1}, pos, [&h, j] { h.VSL_P_TabOn_Buttons(j); });
        ui_button_colour(button, h.Col_UI_C_Buton_Circle);
        tabula::Image* flag = ui_image(b, "Flag", button, {96, 64}, tabula::Color::white(), {0, 0.5f}, {16, 0});
        flag->hit_target = false;
        flag->keep_aspect = true;
        h.VSL_P_Butts_Txts.push_back(label(b, "Name", button, {300, 90}, {0, 0.5f}, {126, 0}, kFontLabel, tabula::TextAlign::Left));
        h.VSL_P_Butts_Flags.push_back(flag);
        h.VSL_P_Butts_Butts.push_back(button);
        button->set_active(false);
    }
    h.VSL_P_Butts_Butts_CountryID.assign(h.VSL_P_Butts_Butts.size(), -1);
}
