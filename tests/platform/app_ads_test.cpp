/*
 * Checks the headless app, the link and locale rules, and the fake advert service. The app keeps
 * what it is asked, and the tests read it back. In the advert tests a request waits with its
 * listener until a finish_ call answers it, and RecordingListener turns each callback into a
 * string, so whole sequences can be compared. The last two tests destroy the listener or the
 * service first, because either may end before the other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/app.h"

using namespace tabula;

namespace {

TEST(App, TheHeadlessAppRecordsWhatTheGameAsks) {
    HeadlessApp app("/data/tabula/", Language::Ukrainian);
    // The path is given with a trailing slash and comes back without one, so callers add their own
    // "/" and get no double slash.
    EXPECT_EQ(app.persistent_data_path() + "/saves/", "/data/tabula/saves/");
    EXPECT_EQ(app.device_language(), Language::Ukrainian);
    EXPECT_STREQ(platform_name(app.platform()), "Headless");
    app.set_target_frame_rate(120);
    EXPECT_EQ(app.target_frame_rate(), 120);
    EXPECT_FALSE(app.quit_requested());
    app.quit();
    EXPECT_TRUE(app.quit_requested());
}

TEST(App, OnlyHttpAndHttpsLinksAreOpened) {
    HeadlessApp app("/data");
    // 2,048 bytes in all: "https://a.test/" (15) and 2,033 more.
    const std::string longest = "https://a.test/" + std::string(2033, 'x');
    // Besides the scheme, the cases cover an empty host, a space or tab inside the link, and the
    // length limit: 2,048 bytes pass and 2,049 do not.
    const struct {
        std::string url;
        bool opened;
    } cases[] = {
        {"https://store.test/app?id=1", true}, {"http://chat.test/invite", true}, {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},        {"intent://scan/#Intent;end", false}, {"; rm -rf ~", false},
        {"", false},                           {"https://a.test/two words", false}, {"https://a.test/\tx", false},
        {"https:///no-host", false},           {longest, true},                     {longest + "x", false},
    };
    // The message shows 40 characters at most, since two of the links are over 2,000 long.
    for (const auto& c : cases) EXPECT_EQ(app.open_link(c.url), c.opened) << c.url.substr(0, 40);
    // Refused links are recorded too, marked as not opened, so the list matches the cases one for
    // one and index 2 is the file link.
    ASSERT_EQ(app.links().size(), std::size(cases));
    EXPECT_EQ(app.links()[2].url, "file:///etc/passwd");
    EXPECT_FALSE(app.links()[2].opened);
}

TEST(App, DeviceLanguageComesFromTheLocale) {
    // Only the language part counts: "_" or "-", a region, an encoding and upper case make no
    // difference. A language outside the list, an empty locale and "C" all give Other, not
    // English.
    const struct {
        const char* locale;
        Language language;
    } cases[] = {
        {"uk_UA.UTF-8", Language::Ukrainian}, {"be-BY", Language::Belarusian}, {"ru", Language::Russian},
        {"es_ES", Language::Spanish},         {"EN_us", Language::English},    {"nb_NO", Language::Norwegian},
        {"pt-BR", Language::Portuguese},      {"tr", Language::Turkish},       {"fr_FR", Language::Other},
        {"", Language::Other},                {"C", Language::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(language_from_locale(c.locale), c.language) << c.locale;
}

// What the game's advert wrapper does with the answers: it writes a status.
struct RecordingListener : AdListener {
    std::vector<std::string> got;
    void on_initialization_complete() override { got.push_back("init-ok"); }
    void on_initialization_failed(int e, const std::string& m) override {
        // The error number and message are kept here, so the test can see that both arrive
        // unchanged.
        got.push_back("init-failed " + std::to_string(e) + " " + m);
    }
    void on_ad_loaded(const std::string& p) override { got.push_back("loaded " + p); }
    void on_ad_load_failed(const std::string& p, int, const std::string&) override { got.push_back("load-failed " + p); }
    void on_show_start(const std::string& p) override { got.push_back("show-start " + p); }
    void on_show_complete(const std::string& p, AdShowCompletion c) override {
        got.push_back("show-complete " + p + (c == AdShowCompletion::Completed ? " completed" : " skipped"));
    }
    void on_show_failed(const std::string& p, int, const std::string&) override { got.push_back("show-failed " + p); }
};

TEST(Ads, TheFakeServiceAnswersWhatTestsTellItThroughTheListener) {
    FakeAdService ads;
    RecordingListener l;
    EXPECT_FALSE(ads.is_initialized());
    ads.initialize("android-game-id", false, &l);
    EXPECT_TRUE(l.got.empty());  // never inside the asking call
    ASSERT_EQ(ads.requests().size(), 1u);
    EXPECT_EQ(ads.requests()[0].arg, "android-game-id");
    EXPECT_FALSE(ads.requests()[0].test_mode);
    EXPECT_FALSE(ads.finish_load(true));  // nothing of that kind is pending

    // A failed initialise uses up its request and leaves the service uninitialised, so the next
    // try needs a new request.
    EXPECT_TRUE(ads.finish_initialize(false, 3, "no network"));
    EXPECT_FALSE(ads.is_initialized());
    ads.initialize("android-game-id", true, &l);
    EXPECT_TRUE(ads.finish_initialize(true));
    EXPECT_TRUE(ads.is_initialized());

    ads.load("Rewarded_Android", &l);
    // Equal requests are not merged: each load waits for its own answer, here one failure and one
    // success.
    ads.load("Rewarded_Android", &l);
    EXPECT_TRUE(ads.finish_load(false));
    EXPECT_TRUE(ads.finish_load(true));
    ads.show("Rewarded_Android", &l);
    ads.show("Rewarded_Android", &l);
    ads.show("Rewarded_Android", &l);
    // A successful show gives two callbacks, start and then complete; a failed one gives only the
    // failure.
    EXPECT_TRUE(ads.finish_show(true, AdShowCompletion::Skipped));
    // The last argument replaces the placement that is reported: the request was for the rewarded
    // advert, yet the listener hears the interstitial one.
    EXPECT_TRUE(ads.finish_show(true, AdShowCompletion::Completed, "Interstitial_Android"));
    EXPECT_TRUE(ads.finish_show(false));
    // Two initialises, two loads and three shows were asked, and seven finish calls answered them;
    // the early finish_load had found nothing to take.
    EXPECT_EQ(ads.pending(), 0u);

    const std::vector<std::string> expected = {
        "init-failed 3 no network",
        "init-ok",
        "load-failed Rewarded_Android",
        "loaded Rewarded_Android",
        "show-start Rewarded_Android",
        "show-complete Rewarded_Android skipped",
        "show-start Interstitial_Android",
        "show-complete Interstitial_Android completed",
        "show-failed Rewarded_Android",
    };
    // Comparing the whole list also catches extra or misplaced callbacks: two for initialise, two
    // for load and five for the three shows.
    EXPECT_EQ(l.got, expected);
}

TEST(Ads, AnAnswerAfterTheListenersSceneEndedReachesNobody) {
    FakeAdService ads;
    auto scene_listener = std::make_unique<RecordingListener>();
    ads.initialize("id", false, scene_listener.get());
    ads.load("Rewarded_Android", scene_listener.get());
    scene_listener.reset();  // the gameplay scene was left; the service lives on
    // Still true: the request outlives its listener and can be answered, only with nobody to tell.
    EXPECT_TRUE(ads.finish_initialize(true));
    EXPECT_TRUE(ads.finish_load(true));
    EXPECT_TRUE(ads.is_initialized());  // the service itself still changed state
    // Destroying the listener cleared the pointer in its pending requests; otherwise the two
    // answers above would have called a dead object.
    EXPECT_EQ(ads.requests()[0].listener, nullptr);

    RecordingListener next_scene;
    ads.load("Rewarded_Android", &next_scene);
    ads.finish_load(true);
    // The new listener hears its own load alone, nothing from the requests of the scene before it.
    EXPECT_EQ(next_scene.got, std::vector<std::string>{"loaded Rewarded_Android"});
}

TEST(Ads, AListenerMayOutliveItsService) {
    // Declared outside the block so that it is destroyed after the service, which ends with the
    // initialise still unanswered.
    RecordingListener l;
    {
        FakeAdService ads;
        ads.initialize("id", false, &l);
    }
    SUCCEED();  // destroying the listener afterwards touches no dead service (checked under ASan)
}

}  // namespace
