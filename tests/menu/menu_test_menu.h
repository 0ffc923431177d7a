// The menu scene of the menu tests: the game's menu with its services (a headless app on a fresh data
// folder, a preference store in memory, a seeded draw, an HTTP client: a table of answers unless the
// test brings its own), test links, and a music clip so that the music switch is heard by the headless
// audio.
#pragma once

#include <memory>
#include <string>

#include "menu/menu_scene.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/http.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/temp_dir.h"
#include "platform/ui.h"
#include "platform/ui_build.h"
#include "records/save_slots.h"
#include "records/start_record.h"

namespace menutest {

// Links the buttons open in the tests (hosts of the reserved .test domain).
inline MenuLinks test_links() {
    MenuLinks l;
    l.store = "https://store.test/tabula";
    l.alt_store = "https://other-store.test/tabula";
    l.social = "https://social.test/tabula";
    l.video = "https://video.test/tabula";
    l.chat = "https://chat.test/invite";
    l.chat_ru = "https://chat.test/invite-ru";
    l.messenger = "https://messenger.test/tabula";
    return l;
}

// Links of the downloaded documents in the tests (answered by a FakeHttpClient's table).
inline MenuDownloads test_downloads() {
    MenuDownloads d;
    d.version = "https://files.test/version.json";
    d.news_en = "https://files.test/news_EN.json";
    d.news_ru = "https://files.test/news_RU.json";
    d.news_es = "https://files.test/news_ES.json";
    return d;
}

struct TestMenu {
    tabula::testing::TempDir dir;
    tabula::HeadlessApp app;
    tabula::Prefs prefs;
    tabula::Random random{41};
    tabula::FakeHttpClient fake_http;  // answers nothing until the test fills its table
    std::unique_ptr<MenuScene> scene;

    // The menu built (not started) from the game's values with `change` applied to them, downloading
    // through `http` (null: fake_http).
    explicit TestMenu(tabula::Language device = tabula::Language::English,
                      const std::function<void(MenuValues&)>& change = nullptr, tabula::HttpClient* http = nullptr)
        : app(dir.path(), device) {
        MenuValues v = menu_scene_values();
        v.links = test_links();
        v.downloads = test_downloads();
        if (change) change(v);
        scene = std::make_unique<MenuScene>(std::move(v), MenuServices{&app, &prefs, http != nullptr ? http : &fake_http});
        menu().random = &random;
        menu().MUS_Maintrack->clip = scene->scene.audio().load("test music");
    }

    MainMenuScr& menu() { return scene->menu; }
    tabula::Scene& graph() { return scene->scene; }
    tabula::TaskRunner& tasks() { return scene->tasks(); }
    // The menu start, and the set-up of the first scenario it starts behind the wait panel.
    // Starts the menu and, unless told not to, settles its tasks (a test that follows the first frames,
    // such as the downloads', starts without).
    void start(bool settle_tasks = true) {
        scene->start();
        if (settle_tasks) settle();
    }
    // Runs the menu's timed tasks until none waits (the tab tasks and scenario set-ups of the new-game
    // panel end within a few ticks).
    void settle() { tasks().run_until_idle(256); }

    std::string saves() const { return dir.path() + "/saves/"; }
    // A save slot's summary keys, and its file unless `file` is false (any bytes: the list reads only
    // the keys, and the file decides at loading).
    void saved_slot(int slot, int country, int turns, int map, bool file = true) {
        SaveSlot_WriteKeys(prefs, slot, {country, turns, map, "test"});
        if (!file) return;
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(SaveSlot_WriteFile(saves(), slot, *clean_game_record(4, 2, 2), bytes));
    }
    std::string warning_line() { return menu().M_UI_WRM_Text->text; }
    // The label of a button made by the builders.
    static std::string label_of(const tabula::Node* button) {
        const tabula::Text* t = tabula::button_label(button);
        return t != nullptr ? t->text : std::string("(no label)");
    }
};

inline bool shown(const tabula::Node* o) { return o != nullptr && o->active(); }

}  // namespace menutest
