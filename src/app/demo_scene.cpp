/*
 * Builds a demo scene in code and steers it: an oval map of hexagonal regions and a canvas of
 * widgets, both placed in one scene graph by the constructor. After that, work arrives through
 * callbacks that capture the scene object: taps on regions, button and slider events, and two
 * updates per frame, one filling the research ring and one turning input into camera movement. The
 * drag code and the tap handlers share dragged_, so a release that ends a drag selects no region.
 * Camera size is the one zoom state, written by the slider, the wheel and the pinch.
 */
#include "app/demo_scene.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/events.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/world.h"

using namespace tabula;

namespace {

// The rectangle of a UI object that the builder made (every UI object has one).
RectTransform& rt(GameObject* o) {
    // A missing rectangle is a mistake in the building code, so it aborts here rather than handing
    // back a null reference.
    RectTransform* r = o->get<RectTransform>();
    if (!r) std::abort();
    return *r;
}
template <class T>
T& the(GameObject* o) {
    // For components the caller has just added itself; like rt(), it aborts when the component is
    // absent.
    T* c = o->get<T>();
    if (!c) std::abort();
    return *c;
}

// An anti-aliased disc of a colour, size x size pixels.
Bitmap disc(int size, Color c) {
    Bitmap b;
    b.width = b.height = size;
    b.rgba.resize(static_cast<std::size_t>(size * size * 4));
    const float r = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre, hence the half, so the disc is symmetric in its
            // square.
            const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            // Coverage falls from 1 to 0 over the last pixel of the radius. For size 32 the radius
            // is 16: pixel (0, 16) lies 15.51 from the centre, gets cover 0.49 and, in an opaque
            // colour, alpha 125.
            const float cover = std::clamp(r - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            std::uint8_t* p = &b.rgba[static_cast<std::size_t>((y * size + x) * 4)];
            p[0] = static_cast<std::uint8_t>(c.r * 255);
            p[1] = static_cast<std::uint8_t>(c.g * 255);
            p[2] = static_cast<std::uint8_t>(c.b * 255);
            p[3] = static_cast<std::uint8_t>(cover * c.a * 255);
        }
    // Ties the scale to the size, so the disc spans 0.08 world units at any resolution: 32 pixels
    // give 400 pixels per unit.
    b.pixels_per_unit = static_cast<float>(size) / 0.08f;
    return b;
}

// The text fills its parent, and it is no raycast target, so that a press on it reaches the button
// or field behind.
GameObject* label(Scene& s, GameObject* parent, const std::string& text, int size, Color color, TextAlign align) {
    GameObject* o = create_ui(s, "Label", parent);
    rt(o).stretch();
    Text* t = o->add<Text>();
    t->text = text;
    t->font_size = size;
    t->color = color;
    t->alignment = align;
    t->raycast_target = false;
    return o;
}

// Both anchors sit at one point, which makes size_delta the plain size and pos the offset from
// that point. Callers that want a stretched panel overwrite the anchors afterwards.
GameObject* panel(Scene& s, GameObject* parent, const char* name, Vec2 anchor, Vec2 size, Vec2 pos, Color color) {
    GameObject* o = create_ui(s, name, parent);
    RectTransform& r = rt(o);
    r.set_anchor(anchor, anchor);
    r.size_delta = size;
    r.anchored_position = pos;
    o->add<Image>()->color = color;
    return o;
}

class DemoScene : public SceneBase {
public:
    // The audio backend may be null. When given, it is set before build_ui(), which loads the
    // click sound through the graph. The callbacks keep this, so the object must stay at its
    // address.
    DemoScene(App& app, AudioBackend* audio) : app_(app) {
        if (audio) graph_.set_audio(audio);
        build_map();
        build_ui();
        graph_.on_update([this](float dt) { update_camera(dt); });
    }
    Scene* graph() noexcept override { return &graph_; }
    void start() override { app_.set_target_frame_rate(120); }

private:
    void build_map() {
        GameObject* cam_obj = graph_.create("Main Camera");
        cam_ = cam_obj->add<Camera>();
        cam_->orthographic_size = 1.0f;
        cam_->background = Color::rgb(0x1C3D5A);
        graph_.set_main_camera(cam_);
        const Sprite marker = graph_.sprites().add("marker", disc(32, Color::white()));
        // Hexagonal regions of a small continent, each a mesh of six triangles.
        const float r = 0.16f;
        // Width of a hexagon with corners at distance r, about 0.277 for r = 0.16. Columns lie w
        // apart and rows 1.5 r = 0.24 apart, which makes the hexagons interlock.
        const float w = r * std::sqrt(3.f);
        int id = 0;
        for (int row = -4; row <= 4; ++row)
            for (int col = -6; col <= 6; ++col) {
                // Odd rows shift by half a hexagon. The bit test also picks the negative odd rows,
                // as -3 & 1 is 1.
                const Vec2 c{static_cast<float>(col) * w + (row & 1 ? w / 2 : 0), static_cast<float>(row) * r * 1.5f};
                // Half axes of about 1.70 and 1.05 units. Skipped cells use up no id, so region
                // numbers run without gaps.
                if (c.x * c.x / 2.9f + c.y * c.y / 1.1f > 1.f) continue;  // an oval of land
                std::vector<Vec2> tris;
                for (int k = 0; k < 6; ++k) {
                    // Corners start at 30 degrees and follow in steps of 60, so each hexagon
                    // stands on a point, as the row layout requires.
                    const float a0 = static_cast<float>(M_PI) / 6 + static_cast<float>(k) * static_cast<float>(M_PI) / 3;
                    const float a1 = a0 + static_cast<float>(M_PI) / 3;
                    // Drawn four percent smaller than its cell, which leaves a gap of about 0.011
                    // units between neighbours as the border.
                    const float rr = r * 0.96f;
                    tris.push_back({0, 0});
                    tris.push_back({std::cos(a0) * rr, std::sin(a0) * rr});
                    tris.push_back({std::cos(a1) * rr, std::sin(a1) * rr});
                }
                GameObject* reg = graph_.create("Region_" + std::to_string(id));
                // The triangles are relative to the region's centre; this position puts them on
                // the map.
                reg->local_position = Vec3{c};
                static constexpr unsigned kOwners[] = {0x7A9E4B, 0xB5894F, 0x8F6BA8, 0x5C8FB0, 0xC0604D, 0xA8A05A};
                // Owners come in blocks of three columns by three rows. Column 6 of row 4 gives 4
                // + 4 = 8, which the modulo below wraps to colour 2.
                const int owner = (col + 6) / 3 + ((row + 4) / 3) * 2;
                const Color colour = Color::rgb(kOwners[static_cast<std::size_t>(owner) % 6]);
                SpriteRenderer* area = reg->add<SpriteRenderer>();
                area->sprite = graph_.sprites().add("area", Mesh{tris});
                area->color = colour;
                TapReceiver* tap = reg->add<TapReceiver>();
                // The same triangles as the drawn mesh, so a tap hits exactly the visible shape.
                tap->set_triangles(tris);
                tap->on_release.add([this, area, colour](const TapEvent& e) {
                    // Runs on release, when update_camera() has had the chance to mark the gesture
                    // as a drag.
                    if (!e.over || dragged_) return;
                    if (selected_) selected_->color = selected_colour_;
                    selected_ = area;
                    // Stores the region's own colour and not the one shown now: on a second tap of
                    // the same region the highlight would otherwise be kept as its colour.
                    selected_colour_ = colour;
                    area->color = Color::rgb(0xE6E6E6);
                });
                if (id % 4 == 0) {
                    GameObject* m = graph_.create("Marker", reg);
                    SpriteRenderer* sr = m->add<SpriteRenderer>();
                    sr->sprite = marker;
                    // Puts the marker above the region it stands on.
                    sr->sorting_order = 1;
                    sr->color = id % 8 == 0 ? Color::rgb(0xE60000) : Color::rgb(0xFFB600);
                }
                ++id;
            }
    }

    void build_ui() {
        GameObject* canvas = graph_.create("Canvas");
        canvas->add<Canvas>();
        canvas->add<RectTransform>()->stretch();
        // The HUD strip along the top.
        GameObject* hud = panel(graph_, canvas, "HUD", {0.5f, 1}, {1920, 90}, {0, -45}, {0, 0, 0, 0.6f});
        rt(hud).anchor_min = {0, 1};
        rt(hud).anchor_max = {1, 1};
        // With the anchors on both edges, the width here is an addition to the parent's, so the
        // 1920 passed to panel() has to go back to 0.
        rt(hud).size_delta = {0, 90};
        label(graph_, hud,
              "<color=#FFB600>Gold</color> 1 234   <color=#2EA222>Food</color> 567   <color=#A22F22>Recruits</color> 89"
              "   <color=#BFBFBF>Regions</color> 12",
              34, Color::white(), TextAlign::MiddleCenter);
        // The turn button.
        GameObject* turn = panel(graph_, canvas, "TurnButton", {1, 0}, {320, 90}, {-190, 75}, Color::rgb(0x0CA9DB));
        turn->add<Outline>()->effect_color = {0, 0, 0, 0.8f};
        Button* b = turn->add<Button>();
        GameObject* turn_label = label(graph_, turn, "Complete turn", 30, Color::white(), TextAlign::MiddleCenter);
        AudioSource* click = turn->add<AudioSource>();
        click->clip = graph_.audio().load("click");
        // ring_ is assigned further down in this method; that is early enough, because the handler
        // first reads it on a click.
        b->on_click.add([this, turn_label, click] {
            click->play();
            ++turn_;
            the<Text>(turn_label).text = "Turn " + std::to_string(turn_) + " done";
            ring_->set_fill_amount(0);
        });
        // The zoom slider: 0 is the widest view, 9 the closest.
        GameObject* sl = panel(graph_, canvas, "ZoomSlider", {0, 0}, {60, 420}, {70, 330}, {0, 0, 0, 0.5f});
        slider_ = sl->add<Slider>();
        slider_->direction = Slider::Direction::BottomToTop;
        GameObject* fill = panel(graph_, sl, "Fill", {0.5f, 0.5f}, {0, 0}, {0, 0}, Color::rgb(0x2EA222));
        rt(fill).anchor_min = {0, 0};
        rt(fill).anchor_max = {1, 0};
        slider_->fill_rect = &rt(fill);
        slider_->set_range(0, 9);
        slider_->set_whole_numbers(true);
        // Maps 0 to 9 onto sizes 1.0 to 0.1, the same limits that zoom() clamps to. Value 4 gives
        // 0.6.
        slider_->on_value_changed.add([this](float v) { cam_->orthographic_size = 1.0f - 0.1f * v; });
        GameObject* zoom_label = label(graph_, sl, "Zoom", 22, Color::white(), TextAlign::LowerCenter);
        the<Text>(zoom_label).wrap = false;
        rt(zoom_label).anchored_position = {0, -30};
        // A name field.
        GameObject* f = panel(graph_, canvas, "NameField", {0, 1}, {520, 64}, {300, -150}, Color::white());
        f->add<Outline>();
        InputField* field = f->add<InputField>();
        field->character_limit = 24;
        GameObject* ft = label(graph_, f, "", 30, Color::black(), TextAlign::MiddleLeft);
        rt(ft).size_delta = {-24, 0};
        field->text_component = &the<Text>(ft);
        GameObject* ph = label(graph_, f, "Type a name: Ёлка, Été, Ñandú", 30, {0.4f, 0.4f, 0.4f, 1}, TextAlign::MiddleLeft);
        rt(ph).size_delta = {-24, 0};
        field->placeholder = &the<Text>(ph);
        // A news list that scrolls inside its viewport.
        GameObject* view = panel(graph_, canvas, "News", {1, 1}, {560, 520}, {-300, -420}, {0.1f, 0.1f, 0.12f, 0.85f});
        view->add<RectMask>();
        ScrollRect* scroll = view->add<ScrollRect>();
        scroll->horizontal = false;
        GameObject* content = create_ui(graph_, "Content", view);
        RectTransform& crt = rt(content);
        crt.anchor_min = {0, 1};
        crt.anchor_max = {1, 1};
        // The pivot at the top edge keeps the first row at the top of the viewport, with the rest
        // of the height hanging below.
        crt.pivot = {0.5f, 1};
        // Room for 20 rows of 60 with a spacing of 4, so 1280 in a viewport 520 high. Change it
        // together with the loop's count, the row height or the spacing.
        crt.size_delta = {0, 20 * 64.f};
        LayoutGroup* lg = content->add<LayoutGroup>();
        lg->expand_across = true;
        lg->spacing = 4;
        scroll->content = &crt;
        const char* news[] = {"Peace between <color=green>Aldoria</color> and <color=#FF9223>Brenn</color>",
                              "<color=red>War</color>: Castellan attacks Dorvik",
                              "Россия и Испания заключили союз",
                              "Égalité: the Senate of Évreux <color=e6e6e6>agrees</color>"};
        for (int i = 0; i < 20; ++i) {
            GameObject* row = create_ui(graph_, "Row", content);
            rt(row).size_delta = {0, 60};
            row->add<Image>()->color = i % 2 ? Color{1, 1, 1, 0.08f} : Color{1, 1, 1, 0.16f};
            GameObject* t = label(graph_, row, std::to_string(i + 1) + ". " + news[i % 4], 24, Color::white(), TextAlign::MiddleLeft);
            rt(t).size_delta = {-20, 0};
        }
        // A research ring that fills over ten seconds.
        GameObject* ring = panel(graph_, canvas, "Research", {1, 0}, {90, 90}, {-440, 75}, Color::rgb(0xFFB600));
        ring_ = &the<Image>(ring);
        ring_->fill_method = Image::FillMethod::Radial360;
        ring_->fill_origin = 2;
        ring_->set_fill_amount(0);
        // Adds a tenth of the elapsed seconds, so a ring emptied by the turn button is full ten
        // seconds later, whatever the frame rate.
        graph_.on_update([this](float dt) { ring_->set_fill_amount(ring_->fill_amount() + dt / 10); });
        rt(label(graph_, canvas,
                 "Drag the map, turn the wheel to zoom, tap a region. F11: full screen. Escape: quit.", 24,
                 {1, 1, 1, 0.8f}, TextAlign::LowerCenter))
            .anchored_position = {0, 16};
    }

    void update_camera(float dt) {
        const Input& in = graph_.input();
        if (in.back) app_.quit();
        // The map moves under a finger that did not start on a widget; two fingers pinch.
        if (in.button_down) {
            // Decided once, at the press: a drag that began on a widget does not move the map even
            // after it leaves the widget.
            drag_allowed_ = !graph_.is_pointer_over_widget(-1);
            drag_from_ = cam_->screen_to_world_point(Vec3{in.pointer});
            // Cleared at the next press and not at the release, since the regions' release
            // handlers still need it.
            dragged_ = false;
            press_at_ = in.pointer;
        }
        if (in.touch_count() >= 2) {
            const Touch& a = in.touches[0];
            const Touch& b = in.touches[1];
            // The fingers' distance one frame ago, recovered by taking back their deltas. Growing
            // from 200 to 250 pixels zooms in by 50 * 0.002 = 0.1.
            const float before = ((a.position - a.delta) - (b.position - b.delta)).length();
            const float now = (a.position - b.position).length();
            zoom((now - before) * 0.002f);
            // Otherwise the finger left after a pinch would go on dragging from a grab point taken
            // before the zoom, and the map would jump.
            drag_allowed_ = false;
        } else if (in.button_held && drag_allowed_ && !in.button_down) {
            const Vec3 under = cam_->screen_to_world_point(Vec3{in.pointer});
            // Moves the camera so that the grabbed world point lies under the finger again.
            // Grabbed at x 0.3 with 0.2 now under the finger, the camera moves by +0.1; drag_from_
            // itself stays fixed for the whole drag.
            cam_->game_object()->local_position += drag_from_ - under;
            // Up to 12 pixels of wobble still count as a tap. Once set, the mark stays even if the
            // finger returns.
            if ((in.pointer - press_at_).length() > 12) dragged_ = true;
        }
        // Over a widget the wheel is left to that widget, such as the scrolling news list.
        if (in.wheel != 0 && !graph_.is_pointer_over_widget(-1)) zoom(in.wheel * 0.05f);
        (void)dt;
    }
    // Positive steps zoom in, because a smaller orthographic size shows less of the map. The lower
    // limit keeps the size above zero.
    void zoom(float steps) { cam_->orthographic_size = std::clamp(cam_->orthographic_size - steps, 0.1f, 1.0f); }

    App& app_;
    Scene graph_;
    Camera* cam_ = nullptr;
    Slider* slider_ = nullptr;
    Image* ring_ = nullptr;
    SpriteRenderer* selected_ = nullptr;
    Color selected_colour_;
    bool drag_allowed_ = false;
    bool dragged_ = false;
    // A point in world units, whereas press_at_ is in screen pixels; the two serve different tests
    // and cannot be mixed.
    Vec3 drag_from_;
    Vec2 press_at_;
    int turn_ = 0;
};

}  // namespace

std::unique_ptr<SceneBase> make_demo_scene(App& app, AudioBackend* audio) {
    return std::make_unique<DemoScene>(app, audio);
}
