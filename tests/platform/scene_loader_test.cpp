/*
 * Checks when SceneLoader swaps scenes and in which order the old one is torn down and the new one
 * started. Scenes, their tasks and the staged builder write words into one shared Trace, which the
 * tests compare as a single line. A request by load or load_async waits for end_frame, which frame
 * reaches after running the current scene, while load_now acts at once. The Trace is declared
 * before the loader so that it outlives the scenes, whose destructors still write to it.
 */
#include "platform/scene_loader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/log.h"

using namespace tabula;

namespace {

using Trace = std::vector<std::string>;

std::string join(const Trace& t) {
    std::string out;
    for (const std::string& s : t) out += (out.empty() ? "" : " ") + s;
    return out;
}

// Writes its text at the moment it is destroyed, which puts the end of an object or a task into
// the trace. It is built in place, as a copy would write the text a second time.
struct Noisy {
    Trace* t;
    std::string text;
    ~Noisy() { t->push_back(text); }
};

// A scene with one object and one endless task; its task can ask for a load.
class TestScene : public SceneBase {
public:
    TestScene(Trace* t, std::string name, SceneLoader* loader) : t_(t), name_(std::move(name)), loader_(loader) {
        // Uses name_ because the argument has already been moved from. As a member of TestScene
        // the object dies before the base class part does, so "~S0.task" ahead of "~S0.object"
        // shows that the tasks were ended before the scene's destructor ran.
        object_.reset(new Noisy{t, "~" + name_ + ".object"});
    }
    void start() override {
        t_->push_back(name_ + ".start");
        tasks().start(loop());
    }
    void update(double) override { ++updates; }

    int load_on_tick = -1;  // the task asks for this scene on its next tick
    int updates = 0;

private:
    Task loop() {
        // Lives in the coroutine's frame. The loop never returns, so this is destroyed only when
        // the suspended task itself is.
        Noisy local{t_, "~" + name_ + ".task"};
        for (;;) {
            co_await Wait{0};
            if (load_on_tick >= 0) {
                t_->push_back(name_ + ".asks");
                // Must only note the request: replacing the scene right here would destroy the
                // coroutine that is running, and the lines below still use its members.
                loader_->load(load_on_tick);
                load_on_tick = -1;
                // The scene is still there for the rest of this step.
                t_->push_back(loader_->current() == this ? "still-current" : "gone");
            }
        }
    }

    Trace* t_;
    std::string name_;
    SceneLoader* loader_;
    std::unique_ptr<Noisy> object_;
};

void register_test_scenes(SceneLoader& loader, Trace& t, int* builds = nullptr) {
    // i and builds are captured by value because they end with this call, while the trace and the
    // loader are captured by reference and must outlive the builders. When given, builds needs
    // room for four counters.
    for (int i = 0; i < 4; ++i)
        loader.register_scene(i, [&t, &loader, i, builds] {
            if (builds) ++builds[i];
            return std::make_unique<TestScene>(&t, "S" + std::to_string(i), &loader);
        });
}

TEST(SceneLoader, ALoadFromATaskReplacesTheSceneAtTheEndOfTheFrameTasksFirst) {
    Trace t;
    SceneLoader loader;
    register_test_scenes(loader, t);
    ASSERT_TRUE(loader.load_now(0));
    auto* menu = static_cast<TestScene*>(loader.current());
    menu->load_on_tick = 2;
    loader.frame(1.0 / 60);
    EXPECT_EQ(join(t), "S0.start S0.asks still-current ~S0.task ~S0.object S2.start");
    EXPECT_EQ(loader.current_index(), 2);
    EXPECT_EQ(static_cast<TestScene*>(loader.current())->updates, 0);  // new scene: no update yet
    loader.frame(1.0 / 60);
    EXPECT_EQ(static_cast<TestScene*>(loader.current())->updates, 1);
}

TEST(SceneLoader, ALoadFromAButtonHandlerWaitsForTheEndOfTheFrame) {
    Trace t;
    SceneLoader loader;
    HeadlessApp app("/data");
    app.attach_scene_loader(&loader);
    register_test_scenes(loader, t);
    loader.load_now(1);
    EXPECT_TRUE(app.load_scene(0));  // a handler between the frame's input and its end
    EXPECT_EQ(loader.current_index(), 1);
    loader.end_frame();
    EXPECT_EQ(loader.current_index(), 0);
    // The app passes the request on to the attached loader and also keeps a record of it.
    ASSERT_EQ(app.scene_requests().size(), 1u);
    EXPECT_EQ(app.scene_requests()[0].index, 0);
    EXPECT_FALSE(app.scene_requests()[0].async);
}

// A gameplay scene built in four stages.
SceneBuild staged_gameplay(Trace* t, SceneLoader* loader) {
    t->push_back("stage1");
    co_yield 0.25f;
    t->push_back("stage2");
    co_yield 0.5f;
    t->push_back("stage3");
    co_yield 0.75f;
    t->push_back("stage4");
    co_return std::make_unique<TestScene>(t, "G", loader);
}

// The loading panel's task: start the load, then each frame show progress / 0.9 as a percentage.
Task loading_task(SceneLoader& loader, int scene, Trace* t) {
    AsyncSceneLoad load = loader.load_async(scene);
    while (!load.done()) {
        // The yielded fraction arrives scaled by 0.9, so 0.25 reads as 0.225 and is shown as 25%.
        // Rounding matters, since a float result just under 25 would otherwise be cut to 24.
        t->push_back(std::to_string(static_cast<int>(std::lround(load.progress() / 0.9 * 100))) + "%");
        co_await Wait{0};
    }
}

TEST(SceneLoader, AnAsynchronousLoadBuildsOneStagePerFrameAndShowsItsProgress) {
    Trace t;
    SceneLoader loader;
    register_test_scenes(loader, t);
    loader.register_staged_scene(1, [&t, &loader] { return staged_gameplay(&t, &loader); });
    loader.load_now(0);
    t.clear();
    loader.current()->tasks().start(loading_task(loader, 1, &t));
    // The limit of six frames keeps a load that never finishes from hanging the test.
    for (int frame = 0; frame < 6 && loader.current_index() != 1; ++frame) loader.frame(1.0 / 60);
    // The first 0% is written when the task starts and the second in the first frame, before that
    // frame's end builds stage1. No 100% appears, because the task belongs to S0 and ends with it.
    // S0 stays whole until stage4 has delivered its replacement.
    EXPECT_EQ(join(t), "0% 0% stage1 25% stage2 50% stage3 75% stage4 ~S0.task ~S0.object G.start");
    EXPECT_EQ(loader.current_index(), 1);
}

TEST(SceneLoader, ProgressStaysBelowOneUntilTheSceneIsCurrent) {
    Trace t;
    SceneLoader loader;
    register_test_scenes(loader, t);
    loader.register_staged_scene(3, [&t, &loader] { return staged_gameplay(&t, &loader); });
    loader.load_now(0);
    AsyncSceneLoad load = loader.load_async(3);
    std::vector<float> seen{load.progress()};
    while (!load.done()) {
        loader.end_frame();
        seen.push_back(load.progress());
    }
    // One reading before any work and one after each of the four stages. The last stage also swaps
    // the scene, so progress goes from 0.75 * 0.9 = 0.675 straight to 1.
    ASSERT_EQ(seen.size(), 5u);
    const float expected[] = {0.0f, 0.225f, 0.45f, 0.675f, 1.0f};
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], expected[i]) << i;
    EXPECT_FALSE(load.failed());
    EXPECT_EQ(load.scene_index(), 3);
}

TEST(SceneLoader, UnknownScenesAndFailedBuildsLeaveTheCurrentSceneInPlace) {
    Trace t;
    SceneLoader loader;
    register_test_scenes(loader, t);
    // Both scenes are registered, so requests for them are accepted; the failure appears only when
    // end_frame runs the builder.
    loader.register_scene(5, []() -> std::unique_ptr<SceneBase> { throw std::runtime_error("map file missing"); });
    loader.register_scene(6, []() -> std::unique_ptr<SceneBase> { return nullptr; });
    loader.load_now(0);
    LogCapture log;

    EXPECT_FALSE(loader.load(9));
    AsyncSceneLoad unknown = loader.load_async(9);
    EXPECT_FALSE(unknown.valid());
    // An unknown scene gives a handle that is already done, so a loop waiting for done() ends
    // instead of spinning for ever.
    EXPECT_TRUE(unknown.done() && unknown.failed());

    AsyncSceneLoad failing = loader.load_async(5);
    loader.end_frame();
    EXPECT_TRUE(failing.done() && failing.failed());
    EXPECT_TRUE(log.contains("map file missing"));

    EXPECT_TRUE(loader.load(6));
    loader.end_frame();
    EXPECT_TRUE(log.contains("made no scene"));

    EXPECT_EQ(loader.current_index(), 0);
    EXPECT_EQ(join(t), "S0.start");
    HeadlessApp detached("/data");
    EXPECT_FALSE(detached.load_scene(1));
}

TEST(SceneLoader, ALaterRequestReplacesAnEarlierOne) {
    Trace t;
    SceneLoader loader;
    int builds[4] = {};
    register_test_scenes(loader, t, builds);
    // Takes the place of the plain builder that was registered for scene 1 just before.
    loader.register_staged_scene(1, [&t, &loader] { return staged_gameplay(&t, &loader); });
    loader.load_now(0);
    AsyncSceneLoad first = loader.load_async(1);
    loader.end_frame();  // one stage built
    loader.load(3);
    loader.end_frame();
    // The half-built load is dropped and its handle reports failure, so whoever waits on it is
    // released.
    EXPECT_TRUE(first.done() && first.failed());
    EXPECT_EQ(loader.current_index(), 3);
    EXPECT_EQ(builds[3], 1);

    loader.load(2);
    loader.load(0);
    loader.end_frame();
    // Of two requests within one frame only the last is built; scene 2 was never constructed.
    EXPECT_EQ(builds[2], 0);
    EXPECT_EQ(loader.current_index(), 0);
}

TEST(SceneLoader, EveryNewSceneGetsTheLoadersClock) {
    Trace t;
    SceneLoader loader;
    register_test_scenes(loader, t);
    loader.set_clock(Clock::FixedStep, 0.5);
    loader.load_now(0);
    EXPECT_EQ(loader.current()->tasks().clock(), Clock::FixedStep);
    // Ten seconds are passed in, but the fixed-step clock moves on by its own step of 0.5.
    loader.frame(10);
    EXPECT_DOUBLE_EQ(loader.current()->tasks().now(), 0.5);
    loader.unload();
    EXPECT_EQ(loader.current(), nullptr);
    EXPECT_EQ(join(t), "S0.start ~S0.task ~S0.object");
}

}  // namespace
