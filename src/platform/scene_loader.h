// Scenes by index (0 the menu, 1 to 3 the gameplay scenes of maps 0 to 2), each made by a registered
// builder, loaded at once or over several frames with a progress a loading panel can show.
//
// A game scene derives from SceneBase and holds its objects (the scene graph among them) as members.
// Loading a scene replaces the current one at the end of the frame: the old scene's timed tasks are
// destroyed first (their locals may refer to the scene's objects), then the scene itself with every
// object, then the new scene's start() runs. A load asked for inside a task, an update or a button
// handler therefore never pulls the scene away from under its caller.
//
// One frame: frame(dt) = update(dt) of the current scene, its tasks by the loader's clock, then
// end_frame(), which applies a pending load or moves an asynchronous build one stage on. Input and UI
// events are delivered by the frame loop before frame().
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "platform/tasks.h"

namespace tabula {

class Scene;

class SceneBase {
public:
    SceneBase() = default;
    virtual ~SceneBase();
    SceneBase(const SceneBase&) = delete;
    SceneBase& operator=(const SceneBase&) = delete;

    // Once, when the scene has become the current one.
    virtual void start() {}
    // Every frame, before the scene's timed tasks.
    virtual void update(double /*dt*/) {}

    // The scene graph this scene shows, which the frame loop feeds with input and draws; null for a
    // scene without one.
    virtual Scene* graph() noexcept { return nullptr; }

    TaskRunner& tasks() noexcept { return tasks_; }
    int scene_index() const noexcept { return index_; }

private:
    friend class SceneLoader;
    // Ended by the loader before the scene is destroyed (members of a derived scene die before a
    // base's members, so the loader, not this destructor, makes the tasks go first).
    TaskRunner tasks_;
    int index_ = -1;
};

// A staged scene builder: a coroutine that builds a scene in stages, co_yield-ing its progress
// (0 to 1) after each stage and co_return-ing the scene. An asynchronous load runs one stage per
// frame; an immediate load runs them all.
//
//     SceneBuild build_gameplay(Inputs in) {   // take inputs by value: the frame outlives the call
//         auto scene = std::make_unique<GameplayScene>(in);
//         scene->build_map();  co_yield 0.5f;
//         scene->build_panels();
//         co_return scene;
//     }
class SceneBuild {
public:
    struct promise_type {
        float progress = 0;
        std::unique_ptr<SceneBase> result;
        std::exception_ptr error;
        SceneBuild get_return_object() noexcept {
            return SceneBuild(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(float p) noexcept {
            progress = p > 1 ? 1.0f : (p > progress ? p : progress);  // never backwards, at most 1
            return {};
        }
        void return_value(std::unique_ptr<SceneBase> scene) noexcept { result = std::move(scene); }
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    SceneBuild() noexcept = default;
    SceneBuild(SceneBuild&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    SceneBuild& operator=(SceneBuild&& other) noexcept {
        if (this != &other) {
            if (h_) h_.destroy();
            h_ = std::exchange(other.h_, {});
        }
        return *this;
    }
    ~SceneBuild() {
        if (h_) h_.destroy();
    }

    bool valid() const noexcept { return static_cast<bool>(h_); }
    bool finished() const noexcept { return !h_ || h_.done(); }
    // Runs the next stage; true once the build has ended.
    bool step() {
        if (!finished()) h_.resume();
        return finished();
    }
    float progress() const noexcept { return h_ ? h_.promise().progress : 0.0f; }
    // After the end: the scene, or null when the build failed (error() tells why).
    std::unique_ptr<SceneBase> take() noexcept { return h_ ? std::move(h_.promise().result) : nullptr; }
    std::exception_ptr error() const noexcept { return h_ ? h_.promise().error : nullptr; }

private:
    explicit SceneBuild(std::coroutine_handle<promise_type> h) noexcept : h_(h) {}
    std::coroutine_handle<promise_type> h_;
};

// The state of an asynchronous load, shared with the loader.
class AsyncSceneLoad {
public:
    AsyncSceneLoad() = default;

    // False for a refused request (unknown scene, no loader).
    bool valid() const noexcept { return static_cast<bool>(s_); }
    // 0.9 x the build's progress while the scene is being built, 0.9 once
    // built, 1 once it is the current scene, so the build itself never reaches 1 and the last tenth
    // stands for the switch to the new scene. A loading panel shows progress() / 0.9.
    float progress() const noexcept;
    // The load is over: the new scene is current, or the load failed or was replaced by a later
    // request. An empty (refused) load is done.
    bool done() const noexcept;
    // The build failed, the scene is unknown, or a later load request replaced this one.
    bool failed() const noexcept;
    int scene_index() const noexcept;

    struct State {
        int index = -1;
        float progress = 0;
        bool done = false;
        bool failed = false;
    };
    explicit AsyncSceneLoad(std::shared_ptr<State> s) : s_(std::move(s)) {}

private:
    std::shared_ptr<State> s_;
};

// The progress at which a scene is built and waits to become current.
inline constexpr float kSceneLoadedProgress = 0.9f;

class SceneLoader {
public:
    using Builder = std::function<std::unique_ptr<SceneBase>()>;
    using StagedBuilder = std::function<SceneBuild()>;

    SceneLoader() = default;
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    void register_scene(int index, Builder builder);
    void register_staged_scene(int index, StagedBuilder builder);
    bool has_scene(int index) const;

    // Asks for the scene to replace the current one at the end of this frame (all stages at once).
    // False (logged, nothing changes) for an index without a builder. A later request in the same
    // frame, or while an asynchronous load runs, replaces this one.
    bool load(int index);
    // Asks for the scene to be built over the next frames, one stage per end_frame(); when it is
    // built it replaces the current one in that same end_frame(). An index without a builder gives an
    // empty (done, failed) load.
    AsyncSceneLoad load_async(int index);
    // Builds the scene and makes it current right now: for the first scene of the program and for
    // tests, never from inside the current scene's tasks or updates.
    bool load_now(int index);

    void frame(double dt);
    void end_frame();

    // Ends the current scene (tasks first), leaving none.
    void unload();

    SceneBase* current() const noexcept { return current_.get(); }
    int current_index() const noexcept { return current_ ? current_->index_ : -1; }
    std::uint64_t frames() const noexcept { return frames_; }

    // The clock every scene's task runner uses (applied to the current and to each new scene).
    void set_clock(Clock clock, double fixed_step = 1.0 / 120.0);

private:
    struct Request {
        int index = -1;
        std::shared_ptr<AsyncSceneLoad::State> async;  // null for an immediate load
        SceneBuild build;
        bool started = false;
    };
    SceneBuild make_build(int index);
    void abandon(Request& request);
    bool activate(Request& request);  // finished build -> current scene
    void end_current();

    std::map<int, StagedBuilder> builders_;
    std::unique_ptr<SceneBase> current_;
    std::unique_ptr<Request> pending_;
    Clock clock_ = Clock::Frame;
    double step_ = 1.0 / 120.0;
    std::uint64_t frames_ = 0;
};

}  // namespace tabula
