#include "records/gameplay_scene.h"

#include <utility>

#include "diplomacy/country_scr.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/map_build.h"
#include "records/not_used_script.h"
#include "ui/diplomacy/diplomacy_screens_build.h"
#include "ui/map_hud/map_hud_build.h"
#include "ui/panels/panels_build.h"

using tabula::GameObject;

namespace {

// A new interface object with its RectTransform, the last child of parent.
tabula::RectTransform* new_ui(tabula::Scene& scene, std::string name, GameObject* parent) {
    return scene.create(std::move(name), parent)->add<tabula::RectTransform>();
}

// The roster: one CountryScr per country id, and one flag renderer per country (its sprite the flag,
// its colour the country's map colour), kept off the map; the uniform colours.
void build_roster(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    GameObject* countries = b.scene.create("Countries");
    GameObject* flags = b.scene.create("Country flags", b.templates);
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
        auto* flag = b.scene.create("Flag " + n, flags)->add<tabula::SpriteRenderer>();
        flag->sprite = b.scene.sprites().add("Flag " + n, looks[j].flag);
        flag->color = looks[j].map_color;
        h.Ctrs_Flags_and_Colors.push_back(flag);
        h.Ctrs_UniformColors.push_back(looks[j].uniform_color);
    }
}

// The two templates the preparation copies for every country.
void build_templates(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    auto image_with_outline = [&b](std::string name, GameObject* parent, tabula::Vec2 size) {
        tabula::RectTransform* rt = new_ui(b.scene, std::move(name), parent);
        rt->size_delta = size;
        GameObject* o = rt->game_object();
        o->add<tabula::Image>();
        o->add<tabula::Outline>()->enabled = false;
        return o;
    };
    // A country row: children 0 name, 1 circle, 2 flag, 3 regions, 4 armies, 5 attitude.
    GameObject* row = image_with_outline("PRF_ListCountry", b.templates, kCountryRowSize);
    for (const char* part : {"Name", "Circle", "Flag", "Regions", "Armies", "Attitude"}) {
        GameObject* c = new_ui(b.scene, part, row)->game_object();
        if (std::string_view(part) == "Circle" || std::string_view(part) == "Flag") {
            c->add<tabula::Image>();
        } else {
            c->add<tabula::Text>()->color = h.Col_UI_Texts;
        }
    }
    h.PRF_ListCountry = row;
    // A flag circle: child 0 the flag.
    GameObject* circle = image_with_outline("PRF_CircleCountry", b.templates, kFlagCircleSize);
    new_ui(b.scene, "Flag", circle)->game_object()->add<tabula::Image>();
    h.PRF_CircleCountry = circle;
}

// Sound sources of the scene; their clips come with the game's sound files.
void build_sounds(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    GameObject* sounds = b.scene.create("Sounds");
    auto source = [&](const char* name) { return b.scene.create(name, sounds)->add<tabula::AudioSource>(); };
    h.AUD_StandardClick = source("Click");
    h.AUD_ArmyOrShipMoved = source("Army or ship moved");
    h.AUD_BuildingBuilt = source("Building built");
    h.AUD_ATK_P_Opened = source("Attack dialog opened");
    h.AUD_ATK_P_Victory = source("Victory");
    h.AUD_ATK_P_Defeat = source("Defeat");
    h.AUD_SUR_P_Opened = source("Question opened");
    h.AUD_CH_P_Opened = source("Region panel opened");
    h.AUD_AllSounds = {h.AUD_StandardClick, h.AUD_ArmyOrShipMoved, h.AUD_BuildingBuilt, h.AUD_ATK_P_Opened,
                       h.AUD_ATK_P_Victory,  h.AUD_ATK_P_Defeat,    h.AUD_SUR_P_Opened,  h.AUD_CH_P_Opened};
    h.MUS_Maintrack = source("Music");
    h.MUS_Maintrack->loop = true;
}

// The map camera over the scene's map, at its widest view.
void build_camera(GameplaySceneBuild& b) {
    GameObject* o = b.scene.create("Main Camera");
    auto* cam = o->add<tabula::Camera>();
    cam->orthographic_size = kCameraSizeWidest;
    for (const auto& map : b.values.maps)
        if (map && map->map == b.values.map_id) {
            const tabula::Vec2 c = map->bounds.center();
            o->local_position = tabula::Vec3{c.x, c.y, kCameraDepth};
        }
    if (!b.hub.Col_Sea_Array.empty()) cam->background = b.hub.Col_Sea_Array[0];
    b.scene.set_main_camera(cam);
    b.hub.Cam = cam;
}

// The panels, in the order they are made; a panel's small maps and rows go into its root.
void (*const kPanelBuilders[])(GameplaySceneBuild&) = {
    build_diplomacy_list, build_offer_panel, build_world_map,  build_inbox_dialog,
    build_country_panel,  build_technology_tree, build_arcade_mode, build_attack_dialog,
};

}  // namespace

GameObject* ui_object(GameplaySceneBuild& b, std::string name, GameObject* parent) {
    tabula::RectTransform* rt = new_ui(b.scene, std::move(name), parent ? parent : b.canvas);
    rt->stretch();
    return rt->game_object();
}

GameObject* ui_panel(GameplaySceneBuild& b, std::string name) {
    GameObject* o = ui_object(b, std::move(name), b.canvas);
    o->set_active(false);
    return o;
}

GameObject* ui_list_content(GameplaySceneBuild& b, std::string name, GameObject* parent, bool vertical) {
    GameObject* o = ui_object(b, std::move(name), parent);
    o->add<tabula::LayoutGroup>()->kind = vertical ? tabula::LayoutGroup::Kind::Vertical : tabula::LayoutGroup::Kind::Horizontal;
    return o;
}

void ui_relation_lists(GameplaySceneBuild& b, GameObject* card, GameObject*& vassals, GameObject*& allies,
                       GameObject*& trades, GameObject*& wars) {
    GameObject* relations = ui_list_content(b, "Relations", card, true);
    vassals = ui_list_content(b, "Vassals", relations, false);
    allies = ui_list_content(b, "Allies", relations, false);
    trades = ui_list_content(b, "Trades", relations, false);
    wars = ui_list_content(b, "Wars", relations, false);
}

GameplayScene::GameplayScene(SceneValues values) : values_(std::move(values)) {
    GamePlayScr& h = hub;
    GameObject* prep_object = scene.create("Map preparation");
    prep_ = prep_object->add<NotUsedScript>();
    prep_->m = &h;
    for (auto* list : {&prep_->MAP_GOBs, &prep_->MAP_Regs, &prep_->MAP_Citites, &prep_->MAP_BuildingsTitles,
                       &prep_->MAP_ArmiesTitles, &prep_->MAP_Armies, &prep_->MAP_Ships, &prep_->MAP_Seas})
        list->assign(3, nullptr);
    for (auto* list : {&prep_->MAP_Sea, &prep_->MAP_Underland, &prep_->MAP_Overland, &prep_->MAP_Grid})
        list->assign(3, nullptr);

    GameObject* canvas = scene.create("Canvas");
    canvas->add<tabula::Canvas>();
    GameObject* templates = scene.create("Templates");
    templates->set_active(false);
    GameplaySceneBuild b{scene, h, *prep_, values_, canvas, templates,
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
    h.MyData = std::make_shared<DataClass_Game>();
    h.ActiveArmy_Reserved = std::make_shared<DataClass_Army>();
    h.PassiveArmy_Reserved = std::make_shared<DataClass_Army>();

    set_scene_looks(h, scene.sprites(), values_);
    build_camera(b);
    build_roster(b);
    build_templates(b);
    build_sounds(b);
    for (auto build : kPanelBuilders) build(b);
    for (const auto& map : values_.maps)
        if (map) build_map_objects(b, *map);
}

void GameplayScene::start() {
    if (hub.PrepareScene) {
        prep_->Map_For_Prepare_ID = hub.PrepareScene_ID;
        prep_->Game_Do_Prepare();
    }
}

std::unique_ptr<GameplayScene> build_game_scene(int map_id) {
    return std::make_unique<GameplayScene>(game_scene_values(map_id));
}

void register_gameplay_scenes(tabula::SceneLoader& loader) {
    for (int map = 0; map <= 2; ++map)
        loader.register_scene(map + 1, [map]() -> std::unique_ptr<tabula::SceneBase> { return build_game_scene(map); });
}
