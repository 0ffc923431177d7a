#include "tutorial/tutorial_build.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui.h"
#include "platform/world.h"
#include "records/gameplay_scene.h"
#include "texts/lang.h"
#include "texts/menu_language.h"
#include "tutorial/tutorial_places.h"

using tabula::Node;
using tabula::Vec2;

// --- The host --------------------------------------------------------------------------------------

tabula::Str TutorialSceneHost::Tutorial_Language() {
    if (!MainScr) return {};
    const tabula::Str& code = MainScr->SP_LanguageSet;
    if (text_language(code.view())) return code;
    const Lang shown = MainScr->app ? device_text_language(MainScr->app->device_language()) : Lang::EN;
    switch (shown) {
        case Lang::RU: return tabula::Str("RU");
        case Lang::ES: return tabula::Str("ES");
        case Lang::EN: break;
    }
    return tabula::Str("EN");
}

void TutorialSceneHost::Tutorial_Fit_Flags(float view_size) {
    if (MainScr) MainScr->Regs_Do_Check_SizeOfFlagsAndCircles(view_size);
}

void TutorialSceneHost::Tutorial_Confirm(tabula::Str question) {
    if (!MainScr) return;
    MainScr->SUR_P_WhatIssue = std::move(question);
    MainScr->SUR_P_TabOn_Yes();
}

void TutorialSceneHost::Tutorial_Place_Objects() {
    if (MainScr && MainScr->Tutorial_Scr) place_tutorial_objects(*MainScr, *MainScr->Tutorial_Scr);
}

// --- The layer -------------------------------------------------------------------------------------

namespace {

// Two triangles of the rectangle lo..hi (units of the image).
void quad(std::vector<Vec2>& t, Vec2 lo, Vec2 hi) {
    t.insert(t.end(), {lo, {hi.x, lo.y}, hi, lo, hi, {lo.x, hi.y}});
}

}  // namespace

std::shared_ptr<const tabula::Shape> tutorial_frame_shape(Vec2 size, float line) {
    const float x = size.x > 0 ? std::min(line / size.x, 0.5f) : 0.5f, y = size.y > 0 ? std::min(line / size.y, 0.5f) : 0.5f;
    std::vector<Vec2> t;
    quad(t, {0, 0}, {1, y});
    quad(t, {0, 1 - y}, {1, 1});
    quad(t, {0, y}, {x, 1 - y});
    quad(t, {1 - x, y}, {1, 1 - y});
    return std::make_shared<const tabula::Shape>(std::move(t));
}

namespace {

// Sizes of the layer, canvas units (1920 x 1080 scaled whole into the window).
constexpr Vec2 kWidePanel{1100, 330};   // the up and down panels
constexpr Vec2 kTallPanel{560, 640};    // the left and right panels
constexpr float kPanelMargin = 28;
constexpr Vec2 kNextButton{150, 84};
constexpr int kFontPanel = 34;
// The rings of the region targets on the map, world units (about 100 pixels across at the tutorial's
// close view).
constexpr float kRingRadius = 0.024f, kRingWidth = 0.007f;
constexpr int kRingSegments = 40;
constexpr int kRingDrawOrder = 30;  // over the army markers

// An arrow pointing right, filling its image.
std::shared_ptr<const tabula::Shape> arrow_shape() {
    std::vector<Vec2> t;
    quad(t, {0.12f, 0.38f}, {0.6f, 0.62f});
    t.insert(t.end(), {{0.55f, 0.12f}, {0.9f, 0.5f}, {0.55f, 0.88f}});
    return std::make_shared<const tabula::Shape>(std::move(t));
}

// A ring around the origin, world units.
tabula::Mesh ring_mesh(float radius, float width) {
    tabula::Mesh m;
    const float inner = radius - width;
    constexpr float kTurn = 6.2831853f;
    for (int k = 0; k < kRingSegments; ++k) {
        const float a0 = kTurn * static_cast<float>(k) / kRingSegments, a1 = kTurn * static_cast<float>(k + 1) / kRingSegments;
        const Vec2 o0{radius * std::cos(a0), radius * std::sin(a0)}, o1{radius * std::cos(a1), radius * std::sin(a1)};
        const Vec2 i0{inner * std::cos(a0), inner * std::sin(a0)}, i1{inner * std::cos(a1), inner * std::sin(a1)};
        m.triangles.insert(m.triangles.end(), {o0, o1, i1, o0, i1, i0});
    }
    return m;
}

struct Layer {
    GameplaySceneBuild& b;
    TutorialScr& t;
    Node* content;
    Node* unplaced;  // hidden: what the panels still to come place over their controls

    // A highlight or target frame, registered by name and hidden until a step shows it; it takes no
    // taps. It waits in the holder until the placement moves it over what it covers.
    void frame(std::string_view name, float line, tabula::Color colour) {
        const Vec2 size{200, 100};
        tabula::Image* image = ui_image(b, std::string(name), unplaced, size, colour, {0.5f, 0.5f}, {});
        image->shape = tutorial_frame_shape(size, line);
        image->hit_target = false;
        Node* o = image->node();
        o->set_active(false);
        t.Register_Object(name, o);
    }

    // One text panel: a dark card with its label and, in its lower right corner, the next button.
    void panel(const char* name, Vec2 size, Vec2 anchor, Vec2 pos, Node*& gob, tabula::Text*& text, Node*& next) {
        GamePlayScr& h = b.hub;
        tabula::Image* card = ui_image(b, name, content, size, h.Col_UI_S_Buton_Main.with_alpha(0.94f), anchor, pos);
        gob = card->node();
        tabula::Image* edge = ui_image(b, "Edge", gob, size, h.Col_UI_S_Buton_Outline, {0.5f, 0.5f}, {});
        edge->shape = tutorial_frame_shape(size, 3);
        edge->hit_target = false;
        // The text keeps clear of the next button: beside it on a wide panel, above it on a tall one.
        const bool wide = size.x > size.y;
        const Vec2 body_size = wide ? Vec2{size.x - 2 * kPanelMargin - kNextButton.x, size.y - 2 * kPanelMargin}
                                    : Vec2{size.x - 2 * kPanelMargin, size.y - 2 * kPanelMargin - kNextButton.y};
        Node* body = ui_box(b, "Body", gob, body_size, {0, 1}, {kPanelMargin, -kPanelMargin});
        text = ui_label(b, "Text", body, tabula::TextAlign::TopLeft);
        text->font_size = kFontPanel;
        TutorialScr* scr = &t;
        next = ui_button(b, "Next", gob, kNextButton, {1, 0}, {-14, 14}, [scr] { scr->Tutorial_TabOn_Button(); });
        ui_button_colour(next, h.Col_UI_S_Buton_Outline);
        tabula::Image* arrow = ui_image(b, "Arrow", next, {kNextButton.y, kNextButton.y}, h.Col_UI_Texts, {0.5f, 0.5f}, {});
        arrow->shape = arrow_shape();
        arrow->hit_target = false;
        next->set_active(false);
        gob->set_active(false);
    }
};

}  // namespace

void build_tutorial_layer(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.Tutorial_UI_Panel = ui_panel(b, "Tutorial_UI_Panel");
    h.Tutorial_Content = ui_object(b, "Tutorial_Content", h.Tutorial_UI_Panel);
    h.Tutorial_Content->set_active(false);
    if (!h.Tutorial_Scr) return;
    TutorialScr& t = *h.Tutorial_Scr;

    // The host, and the services and values of the scene.
    auto* host = h.Tutorial_UI_Panel->add<TutorialSceneHost>();
    host->MainScr = &h;
    t._MainScr = host;
    t.tasks = h.tasks;
    t.MainCamera = h.Cam;
    const float depth = h.Cam ? h.Cam->node()->local_position.z : 0;
    const auto at_depth = [depth](Vec2 p) { return tabula::Vec3{p.x, p.y, depth}; };
    t.CameraPos_1 = at_depth(tutorial_values::kCameraPos1);
    t.CameraPos_2 = at_depth(tutorial_values::kCameraPos2);
    t.CameraPos_3 = at_depth(tutorial_values::kCameraPos3);
    t.CameraPos_4 = at_depth(tutorial_values::kCameraPos4);
    t.HintPaitSpeed = tutorial_values::kHintPaitSpeed;
    t._Hints_Colors.assign(tutorial_values::kHintsColors.begin(), tutorial_values::kHintsColors.end());
    t._HintButts_Colors.assign(tutorial_values::kHintButtsColors.begin(), tutorial_values::kHintButtsColors.end());

    // What the end hides and shows.
    t.Register_Object(kTutorialLayerName, h.Tutorial_UI_Panel);
    t.Register_Object(kTutorialHudName, h.Panel_Main_UI);
    t.Register_Object(kTutorialShadowName, h.Panels_Shadow_BG);

    Node* unplaced = ui_object(b, "Unplaced", h.Tutorial_Content);
    unplaced->set_active(false);
    Layer l{b, t, h.Tutorial_Content, unplaced};

    // The region targets: rings on the map over their regions' towns.
    const MapData* map = nullptr;
    for (const auto& m : b.values.maps)
        if (m && m->map == b.values.map_id) map = m.get();
    Node* rings = b.scene.create("Tutorial targets");
    const tabula::Sprite ring = b.scene.sprites().add("Tutorial target ring", ring_mesh(kRingRadius, kRingWidth));
    for (int k = 0; k < kTutorialRegionTargets; ++k) {
        const std::string_view name = kTutorialHintButts[static_cast<std::size_t>(k)];
        Node* o = b.scene.create(std::string(name), rings);
        const auto region = static_cast<std::size_t>(kTutorialTargetRegions[static_cast<std::size_t>(k)]);
        if (map && region < map->regions.size()) {
            const Vec2 c = map->regions[region].city;
            o->local_position = tabula::Vec3{c.x, c.y, 0};
        }
        auto* sprite = o->add<tabula::WorldSprite>();
        sprite->sprite = ring;
        sprite->color = tutorial_values::kHintButtsColors[0];
        sprite->draw_order = kRingDrawOrder;
        o->set_active(false);
        t.Register_Object(name, o);
    }

    // Every other highlight and target, over the controls they cover once the game stands.
    for (std::string_view name : kTutorialHints) l.frame(name, kTutorialHintLine, tutorial_values::kHintsColors[0]);
    for (std::string_view name : kTutorialHintButts)
        if (!t.Object(name)) l.frame(name, kTutorialTargetLine, tutorial_values::kHintButtsColors[0]);
    t._HintButt_YTR_P_Start = t.Object("_HintButt_YTR_P_Start");

    // The four text panels, over the highlights.
    l.panel("_Up_GOB", kWidePanel, {0.5f, 1}, {0, -130}, t._Up_GOB, t._Up_Text, t._Up_Butt);
    l.panel("_Down_GOB", kWidePanel, {0.5f, 0}, {0, 24}, t._Down_GOB, t._Down_Text, t._Down_Butt);
    l.panel("_Left_GOB", kTallPanel, {0, 0.5f}, {24, -30}, t._Left_GOB, t._Left_Text, t._Left_Butt);
    l.panel("_Right_GOB", kTallPanel, {1, 0.5f}, {-24, -30}, t._Right_GOB, t._Right_Text, t._Right_Butt);
}
