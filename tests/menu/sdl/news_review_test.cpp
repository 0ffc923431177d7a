// The version check's buttons and the news panel on the real SDL backend, at 1280 x 720 and 1920 x
// 1080, with documents downloaded by the real HTTP client from a loopback server, reached by mouse.
// Pictures under build/<type>/review/menu/ beside the menu's others. Skipped, saying why, when no
// video driver starts.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "loopback_server.h"
#include "menu/menu_scene.h"
#include "platform/app.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "platform/temp_dir.h"
#include "sdl_review.h"

using testnet::Route;

namespace {

struct Size {
    int width, height;
};

class NewsReview : public ::testing::TestWithParam<Size> {};

std::string version_document(const char* current) {
    tabula::Json j = tabula::Json::object();
    j["CurrentVersionOnStore_Corvel"] = current;
    j["GameLink_Corvel"] = "https://store.test/tabula";
    return j.dump();
}

// News as the developer writes them: colour markup, a long note that needs the scroll, a broken tag
// (drawn as typed), links to a page, to the store and a long one the game does not open.
std::string english_news() {
    tabula::Json j = tabula::Json::object();
    j["GameLink_Corvel"] = "https://store.test/tabula";
    j["News_Banner_Txt"] = "Update 1.5";
    j["News_1_Txt"] = "<color=#FFB600>Update 1.5</color> is out: the map of <color=#e6e6e6>Asia</color> with 140 new "
                      "regions, three scenarios from 1900 to 2020 and a calmer computer at the start of a game.";
    j["News_1_Button_Link"] = "GameLink";
    j["News_2_Txt"] = "The next update brings naval landings from every coastal region, a new age of sail and the "
                      "long-awaited pause during the computer's turn. Thank you for all the letters about the "
                      "balance of the ancient scenarios: the armies of Carthago will be weaker in the first turns, "
                      "the Roman legions slower to recruit, and the Seleucid Empire gets its elephants back.\n\n"
                      "Follow the development on the game's page.";
    j["News_2_Button_Link"] = "https://news.test/devlog/42";
    j["News_3_Txt"] = "Known problem: on some phones the music stops after a call. A fix is on its way.";
    j["News_3_Button_Link"] = "Null";
    j["News_4_Txt"] = "<color=#zz>Broken colour</color> and <color=red>an unclosed tag stay readable";
    j["News_4_Button_Link"] = "javascript:alert('<color=red>hi</color>')//" + std::string(3000, 'x');
    j["News_5_Txt"] = "";
    return j.dump();
}

std::string russian_news() {
    tabula::Json j = tabula::Json::object();
    j["GameLink_Corvel"] = "https://store.test/tabula";
    j["News_1_Txt"] = "Вышло <color=#FFB600>обновление 1.5</color>: карта Азии со 140 новыми регионами, три сценария "
                      "с 1900 по 2020 год и более спокойный компьютер в начале игры.";
    j["News_1_Button_Link"] = "GameLink";
    j["News_2_Txt"] = "Следующее обновление принесёт высадку десанта из любого прибрежного региона и долгожданную "
                      "паузу во время хода компьютера. Спасибо за письма о балансе древних сценариев.";
    j["News_2_Button_Link"] = "https://news.test/devlog/42";
    return j.dump();
}

}  // namespace

TEST_P(NewsReview, VersionButtonsAndTheNewsPanelByMouse) {
    const Size size = GetParam();
    review::Session s(size.width, size.height);
    if (!s.ok()) GTEST_SKIP() << s.why();

    testnet::LoopbackServer server;
    server.set("/version.json", Route::not_found());
    server.set("/news_EN.json", Route::not_found());
    server.set("/news_RU.json", Route::ok(russian_news()));
    tabula::CurlHttpClient http(menu_download_options());
    tabula::testing::TempDir dir;
    tabula::HeadlessApp app(dir.path(), tabula::Language::English);
    tabula::Prefs prefs;
    MenuValues values = menu_scene_values();
    values.game_version = "1.4.2";
    values.links.store = "https://store.test/tabula";
    values.downloads.version = server.url("/version.json");
    values.downloads.news_en = server.url("/news_EN.json");
    values.downloads.news_ru = server.url("/news_RU.json");

    tabula::SceneLoader loader;  // after the session: its scenes end first
    app.attach_scene_loader(&loader);
    loader.register_scene(kMenuSceneIndex, [&]() -> std::unique_ptr<tabula::SceneBase> {
        return std::make_unique<MenuScene>(values, MenuServices{&app, &prefs, &http});
    });
    tabula::global_random().seed(46);
    ASSERT_TRUE(loader.load_now(kMenuSceneIndex));
    s.attach(app, loader);
    MainMenuScr& m = dynamic_cast<MenuScene&>(*loader.current()).menu;
    // Frames in real time until `done` holds (the downloads run on the client's thread).
    auto frames_until = [&](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            s.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        s.frames(2);
        return done();
    };

    s.frames(3);
    ASSERT_TRUE(m.Game_GameVersion_CheckingForUpdate_Butt->active());
    s.shot("menu", "version-checking");
    ASSERT_TRUE(frames_until([&] { return m.Game_GameVersion_TryAgain_Butt->active() && server.requests("/news_EN.json") == 1 && m.tasks->size() == 0; }));
    s.shot("menu", "version-try-again");

    // Try again finds a newer version in the store; its button asks to open the store.
    server.set("/version.json", Route::ok(version_document("1.5.0")));
    ASSERT_TRUE(s.click(m.Game_GameVersion_TryAgain_Butt));
    ASSERT_TRUE(frames_until([&] { return m.Game_GameVersion_NewVersionIsAvailable_Butt->active(); }));
    s.shot("menu", "version-new");
    ASSERT_TRUE(s.click(m.Game_GameVersion_NewVersionIsAvailable_Butt));
    ASSERT_TRUE(m.SUR_P_Main->active());
    s.shot("menu", "question-store-link");
    ASSERT_TRUE(s.click(m.SUR_P_Butt_No));

    // The news: not loaded, connecting, try again, then the notes.
    ASSERT_TRUE(frames_until([&] { return m.tasks->size() == 0; }));
    ASSERT_TRUE(s.click(m.P_MainButtons->find_child("Dev news")));
    ASSERT_TRUE(m.DNS_P_NotLoaded_Connection_Butt->active());
    s.shot("menu", "news-connecting");
    ASSERT_TRUE(frames_until([&] { return m.DNS_P_NotLoaded_TryAgain_Butt->active(); }));
    s.shot("menu", "news-try-again");
    server.set("/news_EN.json", Route::ok(english_news()));
    ASSERT_TRUE(s.click(m.DNS_P_NotLoaded_TryAgain_Butt));
    ASSERT_TRUE(frames_until([&] { return m.DNS_P_ScrollView_Main_P->active(); }));
    s.shot("menu", "news");

    // A note's link: the question with the link as it stands; No returns to the news.
    ASSERT_TRUE(s.click(m.DNS_P_Buttons_GOBs[0]));
    ASSERT_TRUE(m.SUR_P_Butt_Yes->active());
    EXPECT_EQ(m.SUR_P_Main_Txt->text, "Open the link:\n\nhttps://store.test/tabula");
    s.shot("menu", "question-news-link");
    ASSERT_TRUE(s.click(m.SUR_P_Butt_No));
    ASSERT_TRUE(m.DNS_P_Main->active());

    // Further down, the second note's link, opened on Yes.
    const tabula::Node* view = m.DNS_P_ScrollView_Main_P;
    s.wheel_at(tabula::screen_rect(*view->get<tabula::Layout>(), s.window().pixel_size()).center(), -8);
    s.frames(2);
    s.shot("menu", "news-scrolled");
    ASSERT_TRUE(s.click(m.DNS_P_Buttons_GOBs[1]));
    ASSERT_TRUE(s.click(m.SUR_P_Butt_Yes));
    ASSERT_EQ(app.links().size(), 1u);
    EXPECT_EQ(app.links()[0].url, "https://news.test/devlog/42");
    // The fourth note's link is not one the game opens: No alone, and the link shortened to fit.
    s.wheel_at(tabula::screen_rect(*view->get<tabula::Layout>(), s.window().pixel_size()).center(), -4);
    s.frames(2);
    ASSERT_TRUE(s.click(m.DNS_P_Buttons_GOBs[3]));
    EXPECT_FALSE(m.SUR_P_Butt_Yes->active());
    s.shot("menu", "question-news-link-refused");
    ASSERT_TRUE(s.click(m.SUR_P_Butt_No));
    ASSERT_TRUE(s.click(m.DNS_P_Main->find_child("Panel")->find_child("Inside")->find_child("Close")));
    ASSERT_TRUE(m.P_MainButtons->active());

    // In Russian: the Russian news, downloaded when the panel opens.
    m.SP_TabOn_ButtonSwitch_Language(1);
    ASSERT_TRUE(s.click(m.P_MainButtons->find_child("Dev news")));
    ASSERT_TRUE(frames_until([&] { return m.DNS_P_ScrollView_Main_P->active(); }));
    s.shot("menu", "news-ru");
    s.key(SDLK_ESCAPE);
    ASSERT_TRUE(m.P_MainButtons->active());

    // The version of the store is the one installed.
    server.set("/version.json", Route::ok(version_document("1.4.2")));
    m.MB_TabOn_TryAgain();
    ASSERT_TRUE(frames_until([&] { return m.Game_GameVersion_LastUpdfateInstalled_Butt->active(); }));
    s.shot("menu", "version-installed");
    ASSERT_TRUE(s.click(m.Game_GameVersion_LastUpdfateInstalled_Butt));
    ASSERT_TRUE(m.INF_P_Main->active());
    s.shot("menu", "info-last-update");
    loader.unload();
}

INSTANTIATE_TEST_SUITE_P(Windows, NewsReview, ::testing::Values(Size{1280, 720}, Size{1920, 1080}),
                         [](const ::testing::TestParamInfo<Size>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });
