// The local advert service: answers after its delay from the scene's timed tasks, never inside the
// call; a repeated initialise; silence; the overlay with its countdown, Skip and Close; and an overlay
// and answers that end with their scene.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ads_local.h"
#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "platform/ui.h"

namespace {

using tabula::AdShowCompletion;
using tabula::LocalAdService;

// The scene the service works in: it offers a graph for the overlay to be built in, and its task
// queue is what LocalAds::run() ticks.
struct Stage : tabula::SceneBase {
    tabula::Scene scene;
    tabula::Scene* graph() noexcept override { return &scene; }
};

// A child that the test needs to be there.
tabula::Node& child(const tabula::Node* parent, const char* name) {
    tabula::Node* c = parent ? parent->find_child(name) : nullptr;
    // A null parent counts as a missing child, so asking for "Shade" when no overlay is open ends
    // in an exception with the name, not in a null dereference.
    if (!c) throw std::logic_error(std::string("no child ") + name);
    return *c;
}

// One listener for every kind of answer, so the order between kinds can be compared as well.
struct Log : tabula::AdListener {
    std::vector<std::string> calls;
    // Empty before the first answer, so a comparison fails cleanly where indexing an empty vector
    // would be undefined.
    std::string last() const { return calls.empty() ? std::string() : calls[calls.size() - 1]; }
    void on_initialization_complete() override { calls.push_back("init"); }
    void on_initialization_failed(int, const std::string&) override { calls.push_back("init failed"); }
    void on_ad_loaded(const std::string& p) override { calls.push_back("loaded " + p); }
    void on_ad_load_failed(const std::string& p, int, const std::string&) override { calls.push_back("load failed " + p); }
    void on_show_start(const std::string&) override { calls.push_back("start"); }
    void on_show_complete(const std::string&, AdShowCompletion c) override {
        calls.push_back(c == AdShowCompletion::Completed ? "completed" : c == AdShowCompletion::Skipped ? "skipped" : "unknown");
    }
    void on_show_failed(const std::string&, int, const std::string&) override { calls.push_back("show failed"); }
};

struct LocalAds {
    std::unique_ptr<Stage> stage = std::make_unique<Stage>();
    // The lambda reads stage at each call: after stage.reset() it yields null, and a new Stage is
    // found without rebuilding the service. Stage is declared before ads, so it is destroyed after
    // it.
    LocalAdService ads{[this]() -> tabula::SceneBase* { return stage.get(); }, script()};
    Log log;
    static LocalAdService::Script script() {
        LocalAdService::Script s;
        s.answer_delay = 0.5;
        s.countdown = 3;
        return s;
    }
    void run(double seconds) {
        // Ticks of 0.01 s. Adding 0.5 rounds the count: 0.11 s gives 11 ticks even if the product
        // falls just under 11. A stage must exist.
        for (int i = 0, n = static_cast<int>(seconds * 100 + 0.5); i < n; ++i) stage->tasks().tick(0.01);
    }
    // Initialised, an advert loaded, and shown.
    void show_loaded() {
        // The load is asked before the initialise has answered; one second covers the 0.5 s delay
        // of both, and show() then finds an advert.
        ads.initialize("game", false, &log);
        ads.load("P", &log);
        run(1);
        ads.show("P", &log);
    }
    void tap(const char* name) {
        tabula::Node& b = child(&child(ads.overlay(), "Shade"), name);
        // A failed ASSERT leaves only this helper; the calling test goes on. The click goes
        // straight to the button, not through pointer events.
        ASSERT_TRUE(b.active()) << name;
        if (auto* button = b.get<tabula::Button>()) button->click();
    }
};

TEST(LocalAds, AnswersComeAfterTheDelayAndARepeatedInitialiseIsHarmless) {
    LocalAds a;
    a.ads.initialize("game", false, &a.log);
    EXPECT_TRUE(a.log.calls.empty());
    a.run(0.4);
    EXPECT_TRUE(a.log.calls.empty());
    EXPECT_FALSE(a.ads.is_initialized());
    // 40 ticks and 11 more make 0.51 s, one tick past the delay.
    a.run(0.11);
    EXPECT_EQ(a.log.calls, std::vector<std::string>{"init"});
    EXPECT_TRUE(a.ads.is_initialized());
    // An initialised service still answers a second initialise, and before the load asked after
    // it.
    a.ads.initialize("game", false, &a.log);
    a.ads.load("Rewarded_Android", &a.log);
    a.run(0.6);
    EXPECT_EQ(a.log.calls, (std::vector<std::string>{"init", "init", "loaded Rewarded_Android"}));
    EXPECT_TRUE(a.ads.is_initialized());
}

TEST(LocalAds, ScriptedFailuresAndSilence) {
    {
        LocalAds a;
        a.ads.script().initialize_ok = false;
        a.ads.initialize("game", false, &a.log);
        a.ads.load("P", &a.log);  // not initialised: fails
        a.ads.show("P", &a.log);  // nothing loaded: fails, no overlay
        EXPECT_EQ(a.ads.overlay(), nullptr);
        // Nothing ran between the three requests, so this one run brings all their answers, in the
        // order asked.
        a.run(0.6);
        EXPECT_EQ(a.log.calls, (std::vector<std::string>{"init failed", "load failed P", "show failed"}));
    }
    {
        LocalAds a;
        a.ads.script().silent = true;
        a.ads.initialize("game", false, &a.log);
        a.ads.load("P", &a.log);
        a.ads.show("P", &a.log);
        // Sixty times the answer delay, so an answer that was merely late would show up.
        a.run(30);
        EXPECT_TRUE(a.log.calls.empty());
        EXPECT_EQ(a.ads.overlay(), nullptr);
    }
}

TEST(LocalAds, TheOverlayCountsDownThenSkipOrCloseReports) {
    for (const bool skip : {true, false}) {
        LocalAds a;
        a.show_loaded();
        ASSERT_NE(a.ads.overlay(), nullptr);
        const tabula::Canvas* canvas = a.ads.overlay()->get<tabula::Canvas>();
        EXPECT_TRUE(canvas && canvas->sort_order > 0);
        tabula::Node& shade = child(a.ads.overlay(), "Shade");
        // The outer "Countdown" node holds a child of the same name, and that child carries the
        // text.
        const tabula::Text* count = child(&child(&shade, "Countdown"), "Countdown").get<tabula::Text>();
        EXPECT_EQ(count ? count->text : "", "3");
        EXPECT_FALSE(child(&shade, "Close").active());
        if (skip) {
            // One second into a countdown of three, while Skip is still offered.
            a.run(1);
            a.tap("Skip");
            EXPECT_EQ(a.log.last(), "start");  // never inside the tap
            // Two ticks are enough: the report after a tap does not wait for the 0.5 s answer
            // delay.
            a.run(0.02);
            EXPECT_EQ(a.log.last(), "skipped");
        } else {
            // 305 ticks, five beyond the countdown, so rounding in the summed steps cannot leave
            // it unfinished. Skip has given way to Close by then.
            a.run(3.05);
            EXPECT_FALSE(child(&shade, "Skip").active());
            a.tap("Close");
            a.run(0.02);
            EXPECT_EQ(a.log.last(), "completed");
        }
        EXPECT_EQ(a.ads.overlay(), nullptr);
        // The advert was used: another show needs another load.
        a.ads.show("P", &a.log);
        // A refused show is answered after the usual delay, hence more than 0.5 s.
        a.run(0.6);
        EXPECT_EQ(a.log.last(), "show failed");
    }
}

TEST(LocalAds, TheOverlayAndLateAnswersEndWithTheirScene) {
    LocalAds a;
    a.show_loaded();
    ASSERT_NE(a.ads.overlay(), nullptr);
    {
        // This listener dies with the block while its load is unanswered, so an answer that
        // outlived the scene would call a destroyed object.
        Log late;
        a.ads.load("P", &late);
        // The order matters: a Stage's own graph is destroyed before its SceneBase part, so tasks
        // left in the queue could outlive the nodes they use.
        a.stage->tasks().clear();  // the scene ends: its tasks first, then its objects
        a.stage.reset();
    }
    EXPECT_EQ(a.ads.overlay(), nullptr);
    a.stage = std::make_unique<Stage>();
    a.run(5);
    // Five seconds in a new scene would cover the old load and countdown; "start" still being last
    // shows that neither carried over.
    EXPECT_EQ(a.log.last(), "start");
}

}  // namespace
