// The version check and the news panel: the outcome of every kind of answer through the real HTTP
// client against a loopback server, the news kept per language, the note links and their question,
// answers that arrive in either order, and the menu left while a download runs.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "loopback_server.h"
#include "menu_test_menu.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/scene_loader.h"
#include "ui_driver.h"

using menutest::shown;
using menutest::TestMenu;
using tabula::HttpState;
using tabula::Json;
using tabula::Language;
using testnet::LoopbackServer;
using testnet::Route;

namespace {

constexpr double kFrame = 1.0 / 60;
const char* const kStoreFromNews = "https://store.test/from-news";
const char* const kAltStore = "https://other-store.test/tabula";  // menutest::test_links()

std::string version_document(const char* current, const char* also, const char* link) {
    Json j = Json::object();
    if (current != nullptr) j["CurrentVersionOnStore_Corvel"] = current;
    if (also != nullptr) j["AlsoActualVersionOnStore_Corvel"] = also;
    if (link != nullptr) j["GameLink_Corvel"] = link;
    return j.dump();
}

// A news document whose note k reads `tag` + " note " + (k + 1), with the links given (an empty entry:
// the key is left out).
std::string news_document(const std::string& tag, const std::vector<std::string>& links = {},
                          const char* store = kStoreFromNews) {
    Json j = Json::object();
    if (store != nullptr) j["GameLink_Corvel"] = store;
    j["News_Banner_Txt"] = tag + " banner";
    for (int k = 0; k < kNewsNotes; ++k) {
        const std::string n = std::to_string(k + 1);
        j["News_" + n + "_Txt"] = tag + " note " + n;
        if (static_cast<std::size_t>(k) < links.size() && !links[static_cast<std::size_t>(k)].empty())
            j["News_" + n + "_Button_Link"] = links[static_cast<std::size_t>(k)];
    }
    return j.dump();
}

// The version buttons shown, by name ("" when none, "a+b" when more than one).
std::string version_state(MainMenuScr& m) {
    std::string s;
    const std::pair<const tabula::Node*, const char*> buttons[] = {
        {m.Game_GameVersion_CheckingForUpdate_Butt, "checking"},
        {m.Game_GameVersion_TryAgain_Butt, "try again"},
        {m.Game_GameVersion_LastUpdfateInstalled_Butt, "installed"},
        {m.Game_GameVersion_NewVersionIsAvailable_Butt, "new version"},
    };
    for (const auto& [button, name] : buttons)
        if (shown(button)) s += (s.empty() ? "" : "+") + std::string(name);
    return s;
}

// What the news panel shows: "notes", "try again", "connecting", or "empty".
std::string panel_state(MainMenuScr& m) {
    if (shown(m.DNS_P_ScrollView_Main_P)) return shown(m.DNS_P_NotLoaded_Main_P) ? "both" : "notes";
    if (!shown(m.DNS_P_NotLoaded_Main_P)) return "empty";
    if (shown(m.DNS_P_NotLoaded_TryAgain_Butt) == shown(m.DNS_P_NotLoaded_Connection_Butt)) return "not loaded, buttons wrong";
    return shown(m.DNS_P_NotLoaded_TryAgain_Butt) ? "try again" : "connecting";
}

std::vector<std::string> note_texts(MainMenuScr& m) {
    std::vector<std::string> out;
    for (const tabula::Text* t : m.DNS_P_Notes_Txts) out.push_back(t->text);
    return out;
}
std::vector<std::string> expected_notes(const std::string& tag) {
    std::vector<std::string> out;
    for (int k = 1; k <= kNewsNotes; ++k) out.push_back(tag + " note " + std::to_string(k));
    return out;
}
// "1" per note button shown, "0" per hidden one.
std::string note_buttons(MainMenuScr& m) {
    std::string s;
    for (const tabula::Node* b : m.DNS_P_Buttons_GOBs) s += shown(b) ? '1' : '0';
    return s;
}

// Frames of the menu with the fake client: each one moves the fake's pending answers on.
void run(TestMenu& t, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
        t.fake_http.advance();
        t.tasks().tick(kFrame);
    }
}

// Frames of menus with the real client, in real time, until their tasks have all ended.
bool run_until_idle(const std::vector<TestMenu*>& menus, double max_seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(max_seconds);
    for (;;) {
        bool idle = true;
        for (TestMenu* t : menus) {
            t->tasks().tick(kFrame);
            idle = idle && t->tasks().size() == 0;
        }
        if (idle) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The menu's answers in the fake's table: the version is current, the news of the three languages.
void serve_everything(TestMenu& t) {
    const MenuDownloads d = menutest::test_downloads();
    t.fake_http.set_body(d.version, version_document(kGameVersion, nullptr, kStoreFromNews));
    t.fake_http.set_body(d.news_en, news_document("EN", {"https://news.test/en/1"}));
    t.fake_http.set_body(d.news_ru, news_document("RU", {"https://news.test/ru/1"}));
    t.fake_http.set_body(d.news_es, news_document("ES", {"https://news.test/es/1"}));
}

int requests_of(const TestMenu& t, const std::string& url) {
    int n = 0;
    for (const std::string& u : t.fake_http.requested()) n += u == url ? 1 : 0;
    return n;
}

}  // namespace

// Every kind of answer to the version check, through the real client, with the alternative-store
// switch off and on: exactly one of the four buttons, the new-version button's link, and then exactly
// one news download.
TEST(VersionCheck, EveryAnswerEndsWithOneButtonAndTheNewsDownload) {
    LoopbackServer server;
    tabula::HttpOptions options = menu_download_options();
    options.connect_timeout = std::chrono::milliseconds(400);
    options.total_timeout = std::chrono::milliseconds(400);  // the stall, short
    tabula::CurlHttpClient http(options);
    const char* const mine = "1.4.2";
    const std::string current = version_document(mine, "1.4.1", "https://store.test/new");
    server.set("/current", Route::ok(current));

    const struct Row {
        const char* name;
        Route route;
        const char* state;
        const char* link;  // with the switch off (on: the alternative store); a failed check sets none
    } rows[] = {
        {"equals the current version", Route::ok(current), "installed", "https://store.test/new"},
        {"equals the second version", Route::ok(version_document("1.5.0", mine, "https://store.test/new")), "installed",
         "https://store.test/new"},
        {"differs", Route::ok(version_document("1.5.0", "1.4.9", "https://store.test/new")), "new version",
         "https://store.test/new"},
        {"differs by a space", Route::ok(version_document("1.4.2 ", " 1.4.2", nullptr)), "new version", "Null"},
        {"has neither key", Route::ok(version_document(nullptr, nullptr, "https://store.test/new")), "new version",
         "https://store.test/new"},
        {"holds a number", Route::ok(R"({"CurrentVersionOnStore_Corvel":1.42,"GameLink_Corvel":"https://store.test/new"})"),
         "new version", "https://store.test/new"},
        {"returns 404", Route::not_found(), "try again", nullptr},
        {"is refused", Route::not_found(), "try again", nullptr},
        {"is malformed", Route::ok(R"({"CurrentVersionOnStore_Corvel":"1.4.2")"), "try again", nullptr},
        {"is no object", Route::ok(R"(["1.4.2"])"), "try again", nullptr},
        {"stalls", Route::stall(), "try again", nullptr},
        {"is too large", Route::oversized(kMenuDownloadMaxBytes + 1), "try again", nullptr},
        {"closes the connection", Route::closed(), "try again", nullptr},
        {"arrives after a redirect", Route::redirect("/current"), "installed", "https://store.test/new"},
    };
    // One menu checks again for every row, as its try-again button does.
    TestMenu t(Language::English, [&](MenuValues& v) { v.game_version = mine; }, &http);
    MainMenuScr& m = t.menu();
    t.start(false);
    ASSERT_TRUE(run_until_idle({&t}, 5.0));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.name);
        const std::string version = "/version-" + std::to_string(i);
        const bool refused = std::string(row.name) == "is refused";
        server.set(version, row.route);
        for (bool alt_store : {false, true}) {
            SCOPED_TRACE(alt_store ? "alternative store" : "store");
            const std::string news = "/news-" + std::to_string(i) + (alt_store ? "-alt" : "");
            const std::string tag = "EN" + std::to_string(i) + (alt_store ? "alt" : "");
            server.set(news, Route::ok(news_document(tag)));
            m.Game_Is_Rustore = alt_store;
            m.Game_VersionDocument_Link =
                refused ? "http://127.0.0.1:" + std::to_string(LoopbackServer::closed_port()) + "/v" : server.url(version);
            m.DNS_P_EN_Document_Link = server.url(news);
            m.Game_GameVersion_NewVersionIsAvailable_Butt_Link = "(before)";
            m.MB_TabOn_TryAgain();
            EXPECT_EQ(version_state(m), "checking");
            ASSERT_TRUE(run_until_idle({&t}, 5.0));

            EXPECT_EQ(version_state(m), row.state);
            const bool found = std::string(row.state) != "try again";
            EXPECT_EQ(m.Game_GameVersion_NewVersionIsAvailable_Butt_Link,
                      !found ? "(before)" : (alt_store ? kAltStore : row.link));
            EXPECT_EQ(server.requests(news), 1) << "the news follow in every case, once";
            EXPECT_TRUE(m.DNS_P_EN_IsLoaded);
            EXPECT_EQ(m.DNS_P_EN_Notes_Texts[0], tag + " note 1");
        }
        EXPECT_EQ(server.requests(version), refused ? 0 : 2);
    }
}

// The buttons of the check: try again checks again, the installed button opens its information
// topic, the new-version button asks to open its link.
TEST(VersionCheck, ItsButtonsCheckAgainInformOrAskToOpenTheStore) {
    TestMenu t;
    t.fake_http.set_failure(menutest::test_downloads().version, HttpState::ConnectionError);
    t.start(false);
    run(t, 1);
    ASSERT_EQ(version_state(t.menu()), "try again");
    MainMenuScr& m = t.menu();

    t.fake_http.set_body(menutest::test_downloads().version, version_document("9.9", nullptr, "https://store.test/new"));
    m.MB_TabOn_TryAgain();
    EXPECT_EQ(version_state(m), "checking");
    run(t, 1);
    EXPECT_EQ(version_state(m), "new version");
    m.MB_TabOn_NewUpgradeAvaiLable();
    EXPECT_TRUE(m.SUR_P_WhatIssue == "MB_Open_Url");
    EXPECT_EQ(m.SUR_P_Main_Txt->text, "Open the link:\n\nhttps://store.test/new");
    m.SUR_P_TabOn_Buttons("Yes");
    ASSERT_EQ(t.app.links().size(), 1u);
    EXPECT_EQ(t.app.links()[0].url, "https://store.test/new");
    EXPECT_TRUE(shown(m.P_MainButtons));

    t.fake_http.set_body(menutest::test_downloads().version, version_document(kGameVersion, nullptr, nullptr));
    m.MB_TabOn_TryAgain();
    run(t, 1);
    EXPECT_EQ(version_state(m), "installed");
    m.MB_TabOn_LastUpdateIsInstalled();
    EXPECT_TRUE(shown(m.INF_P_Main));
    EXPECT_EQ(m.INF_P_Title_Txt->text, "Game version");
    EXPECT_EQ(requests_of(t, menutest::test_downloads().news_en), 3) << "each check is followed by the news";
}

TEST(NewsPanel, NewsAreDownloadedOncePerLanguageAndKeptForTheMenu) {
    TestMenu t;
    serve_everything(t);
    t.start(false);
    MainMenuScr& m = t.menu();
    const MenuDownloads d = menutest::test_downloads();
    EXPECT_TRUE(t.fake_http.requested().empty()) << "the downloads wait for the first frames";
    run(t, 1);
    EXPECT_EQ(t.fake_http.requested(), (std::vector<std::string>{d.version, d.news_en}));

    m.MB_TabOn_DevNews();
    EXPECT_TRUE(shown(m.DNS_P_Main) && shown(m.P_ShadowBG) && !shown(m.P_MainButtons));
    EXPECT_EQ(panel_state(m), "notes");
    EXPECT_EQ(note_texts(m), expected_notes("EN"));
    m.DNS_P_TabOn_Butons(-1);
    EXPECT_TRUE(shown(m.P_MainButtons) && !shown(m.DNS_P_Main) && !shown(m.P_ShadowBG));

    // Russian: downloaded when the panel opens, once.
    m.SP_TabOn_ButtonSwitch_Language(1);
    m.MB_TabOn_DevNews();
    EXPECT_EQ(panel_state(m), "connecting");
    EXPECT_EQ(note_texts(m), std::vector<std::string>(kNewsNotes));
    run(t, 1);
    EXPECT_EQ(panel_state(m), "notes");
    EXPECT_EQ(note_texts(m), expected_notes("RU"));
    EXPECT_EQ(requests_of(t, d.news_ru), 1);
    m.DNS_P_TabOn_Butons(-1);

    // Back to English: shown from the cache.
    m.SP_TabOn_ButtonSwitch_Language(0);
    m.MB_TabOn_DevNews();
    EXPECT_EQ(panel_state(m), "notes");
    EXPECT_EQ(note_texts(m), expected_notes("EN"));
    m.DNS_P_TabOn_Butons(-1);

    // Turkish and German have no news: an empty panel and no download.
    for (int language : {6, 2}) {
        SCOPED_TRACE(language);
        m.SP_TabOn_ButtonSwitch_Language(language);
        m.MB_TabOn_DevNews();
        run(t, 1);
        EXPECT_TRUE(shown(m.DNS_P_Main));
        EXPECT_EQ(panel_state(m), "empty");
        EXPECT_EQ(note_texts(m), std::vector<std::string>(kNewsNotes));
        EXPECT_EQ(note_buttons(m), "00000");
        m.DNS_P_TabOn_Butons(-2);  // nothing to try again either
        run(t, 1);
        EXPECT_EQ(panel_state(m), "empty");
        m.DNS_P_TabOn_Butons(-1);
    }
    EXPECT_EQ(t.fake_http.requested().size(), 3u);
    EXPECT_EQ(requests_of(t, d.news_en), 1);
}

// A download that fails, or a document that cannot be read, leaves the language not loaded (also
// after it had been loaded); try again shows the connection under way, then the notes.
TEST(NewsPanel, AFailedOrUnreadableDownloadOffersToTryAgain) {
    const struct {
        const char* name;
        HttpState state;
        const char* body;
    } failures[] = {
        {"no connection", HttpState::ConnectionError, ""}, {"404", HttpState::ProtocolError, ""},
        {"too large", HttpState::DataError, ""},           {"not JSON", HttpState::Success, "<html>News</html>"},
        {"an array", HttpState::Success, "[1, 2]"},        {"a text", HttpState::Success, "\"News\""},
        {"null", HttpState::Success, "null"},
    };
    TestMenu t;
    serve_everything(t);
    const std::string en = menutest::test_downloads().news_en;
    t.fake_http.set_failure(en, HttpState::ConnectionError);
    t.start(false);
    run(t, 1);
    MainMenuScr& m = t.menu();
    EXPECT_FALSE(m.DNS_P_EN_IsLoaded);
    EXPECT_EQ(version_state(m), "installed");
    m.MB_TabOn_DevNews();
    EXPECT_EQ(panel_state(m), "connecting") << "opening downloads again";
    run(t, 1);
    EXPECT_EQ(panel_state(m), "try again");
    EXPECT_EQ(requests_of(t, en), 2);

    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        if (f.state == HttpState::Success) {
            t.fake_http.set_body(en, f.body);
        } else {
            t.fake_http.set_failure(en, f.state, 404);
        }
        m.DNS_P_DoLoadDataFromServer();
        run(t, 1);
        EXPECT_FALSE(m.DNS_P_EN_IsLoaded);
        EXPECT_EQ(panel_state(m), "try again");

        t.fake_http.set_body(en, news_document("EN"));
        m.DNS_P_TabOn_Butons(-2);
        EXPECT_EQ(panel_state(m), "connecting");
        run(t, 1);
        EXPECT_EQ(panel_state(m), "notes");
        EXPECT_EQ(note_texts(m), expected_notes("EN"));
        EXPECT_TRUE(m.DNS_P_EN_IsLoaded);
    }
}

// Note buttons by their links: "Null", missing, empty or no text gives no button; "GameLink" opens the
// store link of the news document (none without one); any other link is asked about as it stands and
// opened only on Yes, and only when the game opens such links.
TEST(NewsPanel, NoteLinksAreAskedAboutAndOpenedOnlyOnYes) {
    const std::string long_link = "https://news.test/" + std::string(3000, 'x');
    const struct {
        std::string link;        // note 1's link in the document (empty: no key)
        bool has_store_link;     // the document's "GameLink_Corvel"
        bool button;
        std::string asked;       // the link the question shows (a long one shortened)
        bool openable;
    } rows[] = {
        {"Null", true, false, "", false},
        {"", true, false, "", false},
        {"GameLink", true, true, kStoreFromNews, true},
        {"GameLink", false, false, "", false},
        {"https://news.test/post?id=7&x=<color=red>1</color>", true, true, "https://news.test/post?id=7&x=<color=red>1</color>", true},
        {"javascript:alert(1)", true, true, "javascript:alert(1)", false},
        {"file:///etc/passwd", true, true, "file:///etc/passwd", false},
        {"data:text/html,<b>hi</b>", true, true, "data:text/html,<b>hi</b>", false},
        {"https://news.test/two words", true, true, "https://news.test/two words", false},
        {long_link, true, true, "https://news.test/" + std::string(142, 'x') + "\xE2\x80\xA6" + std::string(30, 'x'), false},
    };
    TestMenu t;
    serve_everything(t);
    t.start(false);
    run(t, 1);
    MainMenuScr& m = t.menu();
    const std::string en = menutest::test_downloads().news_en;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.link.substr(0, 50) + (row.has_store_link ? "" : " (no store link)"));
        t.fake_http.set_body(en, news_document("EN", {row.link, "https://news.test/2"}, row.has_store_link ? kStoreFromNews : nullptr));
        m.MB_TabOn_DevNews();
        m.DNS_P_DoLoadDataFromServer();
        run(t, 1);
        ASSERT_EQ(panel_state(m), "notes");
        EXPECT_EQ(note_buttons(m), row.button ? "11000" : "01000") << "every drawing sets each button";
        const std::size_t links_before = t.app.links().size();

        m.DNS_P_TabOn_Butons(0);
        if (!row.button) {
            EXPECT_FALSE(shown(m.SUR_P_Main)) << "nothing to open";
            m.DNS_P_TabOn_Butons(-1);
            continue;
        }
        ASSERT_TRUE(shown(m.SUR_P_Main));
        EXPECT_FALSE(shown(m.DNS_P_Main));
        EXPECT_TRUE(m.SUR_P_WhatIssue == "DNS_P_Open_Url");
        EXPECT_EQ(m.SUR_P_Main_Txt->text, "Open the link:\n\n" + row.asked);
        EXPECT_FALSE(m.SUR_P_Main_Txt->markup) << "the link reads as it stands";
        EXPECT_EQ(shown(m.SUR_P_Butt_Yes), row.openable);
        EXPECT_EQ(m.SUR_P_WhatUrl.view(), row.link == "GameLink" ? std::string(kStoreFromNews) : row.link);
        m.SUR_P_TabOn_Buttons("No");
        EXPECT_TRUE(shown(m.DNS_P_Main) && !shown(m.SUR_P_Main)) << "No returns to the news";
        EXPECT_EQ(t.app.links().size(), links_before);

        m.DNS_P_TabOn_Butons(0);
        m.SUR_P_TabOn_Buttons("Yes");  // as a tap would, even where the button is hidden
        EXPECT_TRUE(shown(m.DNS_P_Main));
        int opened = 0;
        for (std::size_t i = links_before; i < t.app.links().size(); ++i) {
            if (!t.app.links()[i].opened) continue;
            ++opened;
            EXPECT_EQ(t.app.links()[i].url, row.asked);
        }
        EXPECT_EQ(opened, row.openable ? 1 : 0);
        m.DNS_P_TabOn_Butons(-1);
    }
    // Codes past the five notes, and other negative codes, do nothing.
    m.MB_TabOn_DevNews();
    for (int code : {5, 99, -3, -100}) m.DNS_P_TabOn_Butons(code);
    EXPECT_FALSE(shown(m.SUR_P_Main));
    EXPECT_TRUE(shown(m.DNS_P_Main));
}

// Two downloads of one language: the answer that arrives later is kept, whichever was asked first; a
// later failure clears the loaded flag; an answer is filed under the language it was asked for.
TEST(NewsPanel, TheLaterAnswerWinsAndIsFiledUnderItsLanguage) {
    TestMenu t;
    serve_everything(t);
    t.start(false);
    run(t, 1);
    MainMenuScr& m = t.menu();
    const MenuDownloads d = menutest::test_downloads();
    // Starts a download of the current language answered with `body` (or failing) after `ticks` frames.
    auto download = [&](const std::string& url, const char* body, int ticks) {
        if (body != nullptr) {
            t.fake_http.set_body(url, body);
        } else {
            t.fake_http.set_failure(url, HttpState::ConnectionError);
        }
        t.fake_http.set_delay_ticks(ticks);
        const std::size_t asked = t.fake_http.requested().size();
        m.DNS_P_DoLoadDataFromServer();
        for (int i = 0; i < 60 && t.fake_http.requested().size() == asked; ++i) t.tasks().tick(kFrame);
        ASSERT_EQ(t.fake_http.requested().size(), asked + 1);
    };
    const std::string first = news_document("first"), second = news_document("second");
    m.MB_TabOn_DevNews();

    download(d.news_en, first.c_str(), 6);  // asked first, answered last
    download(d.news_en, second.c_str(), 2);
    run(t, 0.5);
    EXPECT_EQ(note_texts(m), expected_notes("first"));

    download(d.news_en, first.c_str(), 2);  // asked first, answered first
    download(d.news_en, second.c_str(), 6);
    run(t, 0.5);
    EXPECT_EQ(note_texts(m), expected_notes("second"));

    download(d.news_en, second.c_str(), 2);
    download(d.news_en, nullptr, 4);  // a later failure
    run(t, 0.5);
    EXPECT_FALSE(m.DNS_P_EN_IsLoaded);
    EXPECT_EQ(panel_state(m), "try again");

    // Asked in English, answered after the switch to Spanish: the English notes get it.
    download(d.news_en, first.c_str(), 6);
    m.SP_TabOn_ButtonSwitch_Language(4);
    run(t, 0.5);
    EXPECT_TRUE(m.DNS_P_EN_IsLoaded);
    EXPECT_EQ(m.DNS_P_EN_Notes_Texts[0], "first note 1");
    EXPECT_FALSE(m.DNS_P_ES_IsLoaded);
    EXPECT_EQ(m.DNS_P_ES_Notes_Texts[0], "");
    EXPECT_EQ(requests_of(t, d.news_es), 0);
}

// Leaving the menu while a download runs: the answer reaches nobody, and the app's client serves the
// next menu.
TEST(NewsPanel, AnAnswerAfterTheMenuWasLeftIsDropped) {
    LoopbackServer server;
    server.set("/version", Route::ok(version_document(kGameVersion, nullptr, nullptr), 150));
    server.set("/news", Route::ok(news_document("EN"), 150));
    tabula::CurlHttpClient http(menu_download_options());
    auto values = [&](MenuValues& v) {
        v.downloads.version = server.url("/version");
        v.downloads.news_en = server.url("/news");
    };
    {
        TestMenu t(Language::English, values, &http);
        t.start(false);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (server.requests("/version") == 0 && std::chrono::steady_clock::now() < deadline) {
            t.tasks().tick(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(server.requests("/version"), 1);
        EXPECT_EQ(version_state(t.menu()), "checking");
    }  // the menu ends with the request in flight
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // its answer arrives meanwhile
    EXPECT_EQ(server.requests("/news"), 0) << "nothing went on after the menu ended";

    TestMenu next(Language::English, values, &http);
    next.start(false);
    ASSERT_TRUE(run_until_idle({&next}, 5.0));
    EXPECT_EQ(version_state(next.menu()), "installed");
    EXPECT_TRUE(next.menu().DNS_P_EN_IsLoaded);
}

// As a player taps, headless at 1280 x 720: the news fail, try again, a note's link, No, then Yes.
TEST(NewsPanel, APlayerTriesAgainAndOpensANoteLink) {
    tabula::testing::TempDir dir;
    tabula::HeadlessApp app(dir.path());
    tabula::Prefs prefs;
    tabula::FakeHttpClient http;
    const MenuDownloads d = menutest::test_downloads();
    http.set_body(d.version, version_document("9.9", nullptr, "https://store.test/new"));
    http.set_failure(d.news_en, HttpState::ConnectionError);
    tabula::SceneLoader loader;
    app.attach_scene_loader(&loader);
    loader.register_scene(kMenuSceneIndex, [&]() -> std::unique_ptr<tabula::SceneBase> {
        MenuValues v = menu_scene_values();
        v.downloads = d;
        return std::make_unique<MenuScene>(std::move(v), MenuServices{&app, &prefs, &http});
    });
    ASSERT_TRUE(loader.load_now(kMenuSceneIndex));
    uitest::Player player(loader, 1.0 / 120, {1280, 720});
    MainMenuScr& m = dynamic_cast<MenuScene&>(*loader.current()).menu;
    player.run_for(1);
    ASSERT_EQ(version_state(m), "new version");

    ASSERT_TRUE(player.tap(m.P_MainButtons->find_child("Dev news")));
    EXPECT_EQ(panel_state(m), "connecting");
    player.run_for(1);
    EXPECT_EQ(panel_state(m), "try again");

    http.set_body(d.news_en, news_document("EN", {"Null", "https://news.test/en/2"}));
    ASSERT_TRUE(player.tap(m.DNS_P_NotLoaded_TryAgain_Butt));
    EXPECT_EQ(panel_state(m), "connecting");
    player.run_for(1);
    ASSERT_EQ(panel_state(m), "notes");
    EXPECT_EQ(note_buttons(m), "01000");

    ASSERT_TRUE(player.tap(m.DNS_P_Buttons_GOBs[1]));
    ASSERT_TRUE(shown(m.SUR_P_Main));
    EXPECT_EQ(m.SUR_P_Main_Txt->text, "Open the link:\n\nhttps://news.test/en/2");
    ASSERT_TRUE(player.tap(m.SUR_P_Butt_No));
    EXPECT_TRUE(shown(m.DNS_P_Main));
    EXPECT_TRUE(app.links().empty());
    ASSERT_TRUE(player.tap(m.DNS_P_Buttons_GOBs[1]));
    ASSERT_TRUE(player.tap(m.SUR_P_Butt_Yes));
    ASSERT_EQ(app.links().size(), 1u);
    EXPECT_EQ(app.links()[0].url, "https://news.test/en/2");
    EXPECT_TRUE(app.links()[0].opened);
    EXPECT_TRUE(shown(m.DNS_P_Main));

    ASSERT_TRUE(player.tap(m.DNS_P_Main->find_child("Panel")->find_child("Inside")->find_child("Close")));
    EXPECT_TRUE(shown(m.P_MainButtons));
    ASSERT_TRUE(player.tap(m.Game_GameVersion_NewVersionIsAvailable_Butt));
    EXPECT_EQ(m.SUR_P_Main_Txt->text, "Open the link:\n\nhttps://store.test/new");
    loader.unload();
}
