/*
 * Builds a gameplay scene out of its values and services. The GameplayScene constructor links the
 * services and scripts to the hub, makes the canvas and a switched-off branch for templates, and
 * then runs the builders one after another. They share one GameplaySceneBuild and leave what they
 * make in the hub's members, where the game code finds it. Colours are copied from the hub as
 * objects are made, so the looks are set before the builders run. The ui_ functions are the common
 * tools for making interface objects, and the end of the file offers the scenes to the loader.
 */
#include "records/gameplay_scene.h"

#include <cstdint>
#include <utility>

#include "diplomacy/country_scr.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "platform/ui_build.h"
#include "platform/world.h"
#include "records/map_build.h"
#include "records/not_used_script.h"
#include "turn/turn_build.h"
#include "tutorial/tutorial_build.h"
#include "ui/diplomacy/diplomacy_screens_build.h"
#include "ui/map_hud/camera_scr.h"
#include "ui/map_hud/dialogs_build.h"
#include "ui/map_hud/map_hud_build.h"
#include "ui/panels/panels_build.h"

using tabula::Node;

namespace {

// A new interface object with its Layout, the last child of parent.
tabula::Layout* new_ui(tabula::Scene& scene, std::string name, Node* parent) {
    return scene.create(std::move(name), parent)->add<tabula::Layout>();
}

// The roster: one CountryScr per country id, and one flag renderer per country (its sprite the flag,
// its colour the country's map colour), kept off the map; the uniform colours.
void build_roster(GameplaySceneBuild& b) {
    // The position in the list is the country id: Ctrs_Scrs, Ctrs_Flags_and_Colors and
    // Ctrs_UniformColors are filled in step, so that entry j of each belongs to the same country.
    GamePlayScr& h = b.hub;
    Node* countries = b.scene.create("Countries");
    // The templates branch is inactive, and that is what keeps these renderers from being drawn.
    Node* flags = b.scene.create("Country flags", b.templates);
    // Stands in when the values bring no countries; the roster is then empty and the loop does not
    // run.
    const CountryLooks empty;
    const CountryLooks& looks = b.values.countries ? *b.values.countries : empty;
    h.Ctrs_Scrs.clear();
    h.Ctrs_Flags_and_Colors.clear();
    h.Ctrs_UniformColors.clear();
    for (std::size_t j = 0; j < looks.size(); ++j) {
        const std::string n = std::to_string(j);
        auto* c = b.scene.create("Country " + n, countries)->add<CountryScr>();
        c->MainScr = &h;
        h.Ctrs_Scrs.push_back(c);
        auto* flag = b.scene.create("Flag " + n, flags)->add<tabula::WorldSprite>();
        flag->sprite = b.scene.sprites().add("Flag " + n, looks[j].flag);
        flag->color = looks[j].map_color;
        h.Ctrs_Flags_and_Colors.push_back(flag);
        h.Ctrs_UniformColors.push_back(looks[j].uniform_color);
    }
}

// The two templates the preparation copies for every country.
void build_templates(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    // The outline is present but disabled, so copies start without a frame and can be given one by
    // enabling it.
    auto image_with_outline = [&b](std::string name, Node* parent, tabula::Vec2 size) {
        tabula::Layout* rt = new_ui(b.scene, std::move(name), parent);
        rt->size = size;
        Node* o = rt->node();
        o->add<tabula::Image>();
        o->add<tabula::Outline>()->enabled = false;
        return o;
    };
    // A country row: children 0 name, 1 circle, 2 flag, 3 regions, 4 armies, 5 attitude.
    Node* row = image_with_outline("PRF_ListCountry", b.templates, kCountryRowSize);
    // The order of these names makes the child indexes listed above. A part inserted in the middle
    // would shift the later ones for code that finds them by index.
    for (const char* part : {"Name", "Circle", "Flag", "Regions", "Armies", "Attitude"}) {
        Node* c = new_ui(b.scene, part, row)->node();
        // The string_view makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        if (std::string_view(part) == "Circle" || std::string_view(part) == "Flag") {
            c->add<tabula::Image>();
        } else {
            c->add<tabula::Text>()->color = h.Col_UI_Texts;
        }
    }
    h.PRF_ListCountry = row;
    // A flag circle: child 0 the flag.
    Node* circle = image_with_outline("PRF_CircleCountry", b.templates, kFlagCircleSize);
    // The round look comes from this sprite; the row template gets none.
    circle->get<tabula::Image>()->sprite = b.disc;
    new_ui(b.scene, "Flag", circle)->node()->add<tabula::Image>();
    h.PRF_CircleCountry = circle;
}

// Sound sources of the scene; their clips come with the game's sound files.
void build_sounds(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    Node* sounds = b.scene.create("Sounds");
    auto source = [&](const char* name) { return b.scene.create(name, sounds)->add<tabula::SoundPlayer>(); };
    h.AUD_StandardClick = source("Click");
    h.AUD_ArmyOrShipMoved = source("Army or ship moved");
    h.AUD_BuildingBuilt = source("Building built");
    h.AUD_ATK_P_Opened = source("Attack dialog opened");
    h.AUD_ATK_P_Victory = source("Victory");
    h.AUD_ATK_P_Defeat = source("Defeat");
    h.AUD_SUR_P_Opened = source("Question opened");
    h.AUD_CH_P_Opened = source("Region panel opened");
    // Collects the eight effect sources and leaves the music out. It copies pointers, so it must
    // follow the assignments above.
    h.AUD_AllSounds = {h.AUD_StandardClick, h.AUD_ArmyOrShipMoved, h.AUD_BuildingBuilt, h.AUD_ATK_P_Opened,
                       h.AUD_ATK_P_Victory,  h.AUD_ATK_P_Defeat,    h.AUD_SUR_P_Opened,  h.AUD_CH_P_Opened};
    h.MUS_Maintrack = source("Music");
    h.MUS_Maintrack->loop = true;
}

// The map camera over the scene's map, at its widest view, with its script of pan and zoom (which the
// HUD's builder gives the slider, the dimmed background and the frame-rate label).
void build_camera(GameplaySceneBuild& b) {
    Node* o = b.scene.create("Main Camera");
    auto* cam = o->add<tabula::Camera>();
    // The camera is centred on the map whose id the values name. If no map matches, it stays where
    // it was created.
    cam->view_size = kCameraSizeWidest;
    for (const auto& map : b.values.maps)
        if (map && map->map == b.values.map_id) {
            const tabula::Vec2 c = map->bounds.center();
            o->local_position = tabula::Vec3{c.x, c.y, kCameraDepth};
        }
    // Without sea colours the camera keeps its default background.
    if (!b.hub.Col_Sea_Array.empty()) cam->background = b.hub.Col_Sea_Array[0];
    b.scene.set_main_camera(cam);
    b.hub.Cam = cam;
    auto* pan = o->add<CameraScr>();
    pan->MainScr = &b.hub;
    pan->Cam = cam;
    pan->Map_CloseUpSpeed = kMapCloseUpSpeed;
    pan->Map_WheelStep = kMapWheelStep;
    b.hub.CamScr = pan;
}

// The wait panel over everything: a dimmed screen and its text.
void build_wait_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    // ui_panel returns it inactive, so the dimming and the text stay hidden until the panel is
    // switched on.
    h.WAI_P_Main = ui_panel(b, "WAI_P_Main");
    h.WAI_P_Main->add<tabula::Image>()->color = tabula::Color{0, 0, 0, 0.6f};
    h.WAI_P_Text = ui_label(b, "Text", h.WAI_P_Main);
}

// The panels, in the order they are made (later ones are drawn over earlier ones): the HUD and the
// dimmed background first, then the panels; a panel's small maps and rows go into its root. The
// tutorial's layer and the wait panel come last, over everything.
void (*const kPanelBuilders[])(GameplaySceneBuild&) = {
    build_hud,           build_corner_panel,    build_region_panel, build_diplomacy_list, build_offer_panel,
    build_world_map,     build_inbox_dialog,    build_country_panel, build_technology_tree, build_arcade_mode,
    build_attack_dialog, build_pause_panel,     build_settings_panel, build_save_slots,    build_advert_panel,
    build_vassal_chooser, build_turn_report, build_end_of_game_dialog, build_confirmation_dialog, build_information_dialog, build_game_notes,
    build_arcade_links,
    build_your_turn_card, build_tutorial_layer, build_loading_panel, build_wait_panel,
};

}  // namespace

// As in the helpers below, a null parent means the canvas itself.
Node* ui_object(GameplaySceneBuild& b, std::string name, Node* parent) {
    return tabula::ui_fill(b.scene, std::move(name), parent ? parent : b.canvas);
}

Node* ui_box(GameplaySceneBuild& b, std::string name, Node* parent, tabula::Vec2 size, tabula::Vec2 anchor,
                   tabula::Vec2 pos) {
    return tabula::ui_box(b.scene, std::move(name), parent ? parent : b.canvas, size, anchor, pos);
}

tabula::Image* ui_image(GameplaySceneBuild& b, std::string name, Node* parent, tabula::Vec2 size, tabula::Color color,
                        tabula::Vec2 anchor, tabula::Vec2 pos) {
    return tabula::ui_image(b.scene, std::move(name), parent ? parent : b.canvas, size, color, anchor, pos);
}

// The font size is read from a default-constructed Text, so these labels follow the platform's
// default.
tabula::Text* ui_label(GameplaySceneBuild& b, std::string name, Node* parent, tabula::TextAlign align) {
    return tabula::ui_label(b.scene, std::move(name), parent ? parent : b.canvas, b.hub.Col_UI_Texts,
                            tabula::Text().font_size, align);
}

// A square picture that takes no clicks, so it can lie on a button without catching the press
// meant for it.
tabula::Image* ui_picture(GameplaySceneBuild& b, std::string name, Node* parent, tabula::Sprite sprite, tabula::Color colour, float size,
                          tabula::Vec2 anchor, tabula::Vec2 pos) {
    tabula::Image* icon = ui_image(b, std::move(name), parent, {size, size}, colour, anchor, pos);
    icon->sprite = sprite;
    icon->hit_target = false;
    return icon;
}

tabula::Text* ui_text(GameplaySceneBuild& b, std::string name, Node* parent, tabula::Vec2 size, tabula::Vec2 anchor, tabula::Vec2 pos,
                      int font_size, tabula::TextAlign align) {
    // The name is used for both the box and the label inside it, so it is copied here and not
    // moved. The box sets size and place, and the label is made as its child.
    tabula::Text* t = ui_label(b, name, ui_box(b, name, parent, size, anchor, pos), align);
    t->font_size = font_size;
    return t;
}

Node* ui_button(GameplaySceneBuild& b, std::string name, Node* parent, tabula::Vec2 size, tabula::Vec2 anchor,
                      tabula::Vec2 pos, std::function<void()> on_click) {
    return tabula::ui_button(b.scene, std::move(name), parent ? parent : b.canvas, size, anchor, pos,
                             b.hub.Col_UI_S_Buton_Main, b.hub.Col_UI_Texts, tabula::Text().font_size, std::move(on_click));
}

// Returns null when the button has no label, so callers that go on to use the result must test it.
tabula::Text* ui_button_label(Node* button, int font_size) {
    tabula::Text* label = tabula::button_label(button);
    if (label) label->font_size = font_size;
    return label;
}

// Does nothing for a null button or one without a background image.
void ui_button_colour(Node* button, tabula::Color colour) {
    if (tabula::Image* background = button ? button->get<tabula::Image>() : nullptr) background->color = colour;
}

tabula::TextField* ui_number_field(GameplaySceneBuild& b, std::string name, Node* parent, tabula::Vec2 size, tabula::Vec2 anchor,
                                   tabula::Vec2 pos, int font_size, int character_limit) {
    // The box is the field's background and also clips its content, so a long number does not run
    // over the border.
    tabula::Image* box = ui_image(b, std::move(name), parent, size, tabula::Color::white(), anchor, pos);
    box->node()->add<tabula::ClipMask>();
    auto* field = box->node()->add<tabula::TextField>();
    field->content_type = tabula::TextField::ContentType::IntegerNumber;
    field->character_limit = character_limit;
    // The text area is 30 units narrower than the field: a field 200 wide leaves 170 for the
    // digits.
    tabula::Text* typed = ui_label(b, "Text", ui_box(b, "Text", box->node(), {size.x - 30, size.y}), tabula::TextAlign::Left);
    typed->font_size = font_size;
    typed->wrap = false;
    // Typed characters are shown as they are and not read as formatting.
    typed->markup = false;
    typed->color = tabula::Color::black();
    field->text_component = typed;
    // Set after the text component is linked, so that the starting zero has a label to appear in.
    field->set_text_quietly("0");
    return field;
}

// The click handler keeps the topic pointer itself, not a copy of the text. Pass a string literal
// or something that lives as long as the button; the characters of a temporary string would be
// gone by the time of the click.
Node* ui_info_button(GameplaySceneBuild& b, std::string name, Node* parent, float size, tabula::Vec2 anchor, tabula::Vec2 pos,
                     const char* topic) {
    GamePlayScr& h = b.hub;
    Node* info = ui_button(b, std::move(name), parent, {size, size}, anchor, pos, [&h, topic] { h.INF_P_TabOn_Buttons(topic); });
    if (tabula::Image* disc = info->get<tabula::Image>()) {
        disc->sprite = b.disc;
        disc->color = h.Col_UI_C_Buton_Circle;
    }
    if (tabula::Text* i = ui_button_label(info, kFontTitle)) {
        i->text = "i";
        // Keeps the letter from taking the click away from its button.
        i->hit_target = false;
    }
    return info;
}

// Makes n marks in a row from the parent's left edge, all switched off. Their offsets are 20, 60,
// 100 and so on; at 24 wide, that leaves a gap of 16 between neighbours.
std::vector<tabula::Image*> ui_marks(GameplaySceneBuild& b, const std::string& name, Node* parent, int n) {
    constexpr float kMark = 24, kStep = 40;
    std::vector<tabula::Image*> marks;
    for (int i = 0; i < n; ++i) {
        tabula::Image* mark = ui_image(b, name + " " + std::to_string(i), parent, {kMark, kMark}, b.hub.Col_UI_S_Buton_Outline,
                                       {0, 0.5f}, {kStep * (static_cast<float>(i) + 0.5f), 0});
        mark->node()->set_active(false);
        marks.push_back(mark);
    }
    return marks;
}

// Draws a shape from a test on coordinates between -1 and 1, with y pointing up. The name is the
// key: a second call with a known name returns the first sprite and never asks inside, so each
// different shape needs its own name.
tabula::Sprite ui_shape_sprite(GameplaySceneBuild& b, const std::string& name, const std::function<bool(float, float)>& inside) {
    tabula::Sprite sprite = b.scene.sprites().find(name);
    if (!sprite.none()) return sprite;
    constexpr int kPixels = 64;
    tabula::Bitmap bitmap;
    bitmap.width = bitmap.height = kPixels;
    // 64 pixels at 64 per unit make the sprite one unit wide and high.
    bitmap.pixels_per_unit = kPixels;
    bitmap.rgba.assign(static_cast<std::size_t>(kPixels) * kPixels * 4, 0);
    // Four samples a pixel, for soft edges.
    for (int py = 0; py < kPixels; ++py)
        for (int px = 0; px < kPixels; ++px) {
            int hits = 0;
            // The samples lie at a quarter and three quarters of the pixel in both directions. For
            // pixel 0 the first x is 0.25 / 64 * 2 - 1, about -0.992, and the first y about 0.992,
            // so row 0 is the top.
            for (int s = 0; s < 4; ++s) {
                const float x = (static_cast<float>(px) + 0.25f + 0.5f * static_cast<float>(s % 2)) / kPixels * 2 - 1;
                const float y = 1 - (static_cast<float>(py) + 0.25f + 0.5f * static_cast<float>(s / 2)) / kPixels * 2;
                hits += inside(x, y) ? 1 : 0;
            }
            std::uint8_t* p = &bitmap.rgba[(static_cast<std::size_t>(py) * kPixels + static_cast<std::size_t>(px)) * 4];
            // Colour is white everywhere and the shape lives in the alpha alone, which leaves the
            // tint to whoever shows the sprite.
            p[0] = p[1] = p[2] = 255;
            // The share of samples inside becomes the opacity: 4 hits give 255, 2 give 127, none
            // gives 0.
            p[3] = static_cast<std::uint8_t>(hits * 255 / 4);
        }
    return b.scene.sprites().add(name, std::move(bitmap));
}

// Panels start closed and hang directly on the canvas, so the order of calls decides which one
// covers which.
Node* ui_panel(GameplaySceneBuild& b, std::string name) {
    Node* o = ui_object(b, std::move(name), b.canvas);
    o->set_active(false);
    return o;
}

Node* ui_list_content(GameplaySceneBuild& b, std::string name, Node* parent, bool vertical) {
    Node* o = ui_object(b, std::move(name), parent);
    o->add<tabula::LayoutGroup>()->kind = vertical ? tabula::LayoutGroup::Kind::Vertical : tabula::LayoutGroup::Kind::Horizontal;
    return o;
}

// Order matters throughout. The services arrive by value, so filling in missing prefs changes only
// this scene's copy. From here on values_ must be read, since the parameter has been moved from.
GameplayScene::GameplayScene(SceneValues values, GameplayServices services) : values_(std::move(values)) {
    GamePlayScr& h = hub;
    // The services, and the scene's own objects that refer back to the hub.
    if (!services.prefs) {
        own_prefs_ = std::make_unique<tabula::Prefs>();
        services.prefs = own_prefs_.get();
    }
    h.app = services.app;
    h.prefs = services.prefs;
    h.random = services.random;
    h.tasks = &tasks();
    texts.MainScr = &h;
    h._LanguageScr = &texts;
    h.Tutorial_Scr = &tutorial;
    adverts._MainScr = &h;
    adverts.service = services.ads;
    adverts.app = services.app;
    adverts._androidGameId = values_.ads_game_id_android;
    adverts._iOSGameId = values_.ads_game_id_ios;
    h._AdsScr = &adverts;

    Node* prep_object = scene.create("Map preparation");
    prep_ = prep_object->add<NotUsedScript>();
    prep_->m = &h;
    // Three empty places in each list, as many as there are map ids (0 to 2).
    for (auto* list : {&prep_->MAP_GOBs, &prep_->MAP_Regs, &prep_->MAP_Citites, &prep_->MAP_BuildingsTitles,
                       &prep_->MAP_ArmiesTitles, &prep_->MAP_Armies, &prep_->MAP_Ships, &prep_->MAP_Seas})
        list->assign(3, nullptr);
    for (auto* list : {&prep_->MAP_Sea, &prep_->MAP_Underland, &prep_->MAP_Overland, &prep_->MAP_Grid})
        list->assign(3, nullptr);

    Node* canvas = scene.create("Canvas");
    canvas->add<tabula::Canvas>();
    Node* templates = scene.create("Templates");
    // Switched off before anything is put in it, so that no template is ever active in the scene.
    templates->set_active(false);
    // A local bundle, mostly of references, that ends with the constructor. Handlers made by the
    // builders must therefore capture the hub, as ui_info_button does, and not this object.
    GameplaySceneBuild b{scene, h, texts, *prep_, values_, canvas, templates,
                         scene.sprites().add("Disc", disc_picture(kDiscPixels))};

    // Start flags, links and records the scene holds before a game is loaded.
    h.aaa_scr = prep_;
    h.Start_IsAllowed = values_.start_allowed;
    h.PrepareScene = values_.prepare_scene;
    h.PrepareScene_ID = values_.map_id;
    h.PrepareScene_and_start = values_.prepare_scene_and_start;
    h.Game_GameVersion = values_.game_version;
    h.Game_MapID = values_.map_id;
    for (const auto& map : values_.maps)
        if (map && map->map == values_.map_id) h.Game_RegionsForWin = map->regions_for_win;
    // Empty records, so that these three pointers are not null while the builders run.
    h.MyData = std::make_shared<DataClass_Game>();
    h.ActiveArmy_Reserved = std::make_shared<DataClass_Army>();
    h.PassiveArmy_Reserved = std::make_shared<DataClass_Army>();

    // Must precede the builders, which copy colours into the objects they make; a later change of
    // the hub's colours would not reach those.
    set_scene_looks(h, scene.sprites(), values_);
    // Before the panels, because the HUD's builder hands its controls to the camera script made
    // here.
    build_camera(b);
    build_roster(b);
    build_templates(b);
    build_sounds(b);
    for (auto build : kPanelBuilders) build(b);
    // Map objects are built for every map in the values, not only for the one with the scene's map
    // id.
    for (const auto& map : values_.maps)
        if (map) build_map_objects(b, *map);
}

// The body runs before the members are destroyed, so the hub still exists while the tasks are
// ended.
GameplayScene::~GameplayScene() {
    // The opening task refers to the hub: it ends first (a loader ends the tasks before this anyway).
    tasks().clear();
}

// Separate from construction: the constructor only builds, and the hub's Start waits for this
// call.
void GameplayScene::start() { hub.Start(); }

// The direct way to a scene, in one step and without progress; staged_game_scene below builds from
// the same values.
std::unique_ptr<GameplayScene> build_game_scene(int map_id, GameplayServices services) {
    return std::make_unique<GameplayScene>(game_scene_values(map_id), services);
}

namespace {

// The scene of a map in two stages, so that a loading panel shows the progress between them: the map
// file read and checked, then the scene made.
tabula::SceneBuild staged_game_scene(int map_id, GameplayServices services) {
    // The parameters are taken by value because the coroutine is suspended at the yield, when the
    // caller's variables may be gone. The values wait in its frame until the second stage.
    SceneValues values = game_scene_values(map_id);
    co_yield 0.5f;
    co_return std::make_unique<GameplayScene>(std::move(values), services);
}

}  // namespace

// Maps 0, 1 and 2 become scenes 1, 2 and 3; scene 0 is not registered here. The lambda copies the
// services because the loader calls it later, but the objects they point to must still exist then.
void register_gameplay_scenes(tabula::SceneLoader& loader, GameplayServices services) {
    for (int map = 0; map <= 2; ++map)
        loader.register_staged_scene(map + 1, [map, services]() { return staged_game_scene(map, services); });
}
