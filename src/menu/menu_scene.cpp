#include "menu/menu_scene.h"

#include <utility>

#include "menu/headless_menu.h"
#include "menu/menu_build.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/picture_files.h"
#include "platform/ui.h"
#include "platform/ui_build.h"
#include "platform/world.h"

using tabula::Node;

namespace {

// The roster: per country id a flag renderer (its sprite the flag, its colour the map colour), kept
// off the screen.
void build_roster(MenuSceneBuild& b) {
    Node* flags = b.scene.create("Country flags", b.holder);
    b.menu.Ctrs_Flags_and_Colors.clear();
    if (!b.values.countries) return;
    const CountryLooks& looks = *b.values.countries;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const std::string n = std::to_string(i);
        auto* flag = b.scene.create("Flag " + n, flags)->add<tabula::WorldSprite>();
        flag->sprite = b.scene.sprites().add("Flag " + n, looks[i].flag);
        flag->color = looks[i].map_color;
        b.menu.Ctrs_Flags_and_Colors.push_back(flag);
    }
}

// The menu camera: its background colour is the menu's background.
void build_camera(MenuSceneBuild& b) {
    auto* cam = b.scene.create("Main Camera")->add<tabula::Camera>();
    if (!b.values.BG_Colors.empty()) cam->background = b.values.BG_Colors.front();
    b.scene.set_main_camera(cam);
    b.menu.Cam = cam;
}

// A clip of the game's sound files; none when `file_only` and the file is missing.
tabula::AudioClip sound_clip(tabula::Scene& scene, const std::string& name, bool file_only) {
    if (file_only && !tabula::files::is_file(tabula::data_file_path("sounds/" + name + ".ogg")) &&
        !tabula::files::is_file(tabula::data_file_path("sounds/" + name + ".wav")))
        return {};
    return scene.audio().load(name);
}

// The question's sound, and the music (which plays only from its file).
void build_sounds(MenuSceneBuild& b) {
    MainMenuScr& m = b.menu;
    Node* sounds = b.scene.create("Sounds");
    m.AUD_SUR_P_Opened = b.scene.create("Question opened", sounds)->add<tabula::SoundPlayer>();
    m.AUD_SUR_P_Opened->clip = sound_clip(b.scene, b.values.question_sound, false);
    m.AUD_AllSounds = {m.AUD_SUR_P_Opened};
    m.MUS_Maintrack = b.scene.create("Music", sounds)->add<tabula::SoundPlayer>();
    m.MUS_Maintrack->clip = sound_clip(b.scene, b.values.music, true);
}

// The widgets the world data reads that no tab places yet (the team buttons, the country lists'
// templates and contents), inactive until the new-game panel's tabs place them.
void build_world_data(MenuSceneBuild& b) {
    MenuWorldOptions o;
    o.countries = b.menu.Ctrs_Flags_and_Colors.size();
    o.teams = b.values.teams;
    // The scenario buttons and the region images are the Map tab's (menu/menu_new_game_build.cpp).
    o.scenarios = 0;
    o.regions = {0, 0, 0};
    o.scenarios_folder = b.values.scenarios_folder;
    Node* lists = tabula::ui_fill(b.scene, "Country lists", b.canvas);
    lists->set_active(false);
    build_world_data_widgets(b.scene, b.menu, o, b.holder, lists);
    b.menu.Data_ScenariosPath = b.values.scenarios_folder;
}

void (*const kMenuBuilders[])(MenuSceneBuild&) = {
    build_menu_backdrop,      build_main_buttons,      build_version_buttons, build_shadow_background,
    build_settings_panel,     build_save_list,         build_new_game_panel,  build_regions_tab,
    build_news_panel,
    build_information_dialog, build_question_dialog,   build_warning_line,    build_loading_panel,
    build_wait_panel,
};

}  // namespace

MenuScene::MenuScene(MenuValues values, MenuServices services) : values_(std::move(values)) {
    MainMenuScr& m = menu;
    if (services.prefs == nullptr) {
        own_prefs_ = std::make_unique<tabula::Prefs>();
        services.prefs = own_prefs_.get();
    }
    m.app = services.app;
    m.prefs = services.prefs;
    m.http = services.http;
    m.tasks = &tasks();

    // The scene values the menu reads.
    m.Game_GameVersion = values_.game_version;
    m.BG_Colors = values_.BG_Colors;
    m.MB_Link_Store = values_.links.store;
    m.Game_Is_Rustore_Link_Corvel = values_.links.alt_store;
    m.Game_Is_Rustore = values_.links.alt_store_build;
    m.MB_Link_Social = values_.links.social;
    m.MB_Link_Video = values_.links.video;
    m.MB_Link_Chat = values_.links.chat;
    m.MB_Link_Chat_RU = values_.links.chat_ru;
    m.MB_Link_Messenger = values_.links.messenger;
    m.Game_VersionDocument_Link = values_.downloads.version;
    m.DNS_P_EN_Document_Link = values_.downloads.news_en;
    m.DNS_P_RU_Document_Link = values_.downloads.news_ru;
    m.DNS_P_ES_Document_Link = values_.downloads.news_es;
    m.Col_SaveSlot_Empty = values_.looks.save_slot_empty;
    m.SAV_P_UnknownFlag = scene.sprites().add("Unknown flag", unknown_flag_picture());

    Node* canvas = scene.create("Canvas");
    canvas->add<tabula::Canvas>();
    Node* holder = scene.create("Templates");
    holder->set_active(false);
    MenuSceneBuild b{scene, m, values_, canvas, holder, scene.sprites().add("Disc", disc_picture(kDiscPixels * 4)),
                     scene.sprites().add("Find", find_icon_picture(kDiscPixels))};
    build_camera(b);
    build_roster(b);
    build_sounds(b);
    build_world_data(b);
    for (auto build : kMenuBuilders) build(b);

    // The back action (Escape, a phone's back key) acts as a tap on the shadow background.
    scene.on_update([this](float) {
        if (scene.input().back) menu.MB_DoBack();
    });
}

MenuScene::~MenuScene() {
    // The menu's tasks refer to the menu: they end first (a loader ends the tasks before this anyway).
    tasks().clear();
}

void MenuScene::start() { menu.Start(); }

std::unique_ptr<MenuScene> build_menu_scene(MenuServices services) {
    return std::make_unique<MenuScene>(menu_scene_values(), services);
}

void register_menu_scene(tabula::SceneLoader& loader, MenuServices services) {
    loader.register_scene(kMenuSceneIndex, [services]() -> std::unique_ptr<tabula::SceneBase> { return build_menu_scene(services); });
}
