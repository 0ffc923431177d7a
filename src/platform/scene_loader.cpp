/*
 * Holds one current scene and at most one pending request, and makes the switch at the end of a
 * frame. load and load_async only fill the pending slot; end_frame empties it, steps the build and
 * passes a finished one to activate, which load_now reaches without waiting. Plain builders are
 * wrapped as one-stage coroutines, so both kinds take the same path. An asynchronous caller
 * watches a state object shared with the request and can still read it once the request is gone.
 */
#include "platform/scene_loader.h"

#include <string>

#include "platform/log.h"

namespace tabula {
namespace {

// Taken by value so that the coroutine frame owns the builder. It is called at the first step(),
// and what it throws is kept in the promise for activate to report.
SceneBuild single_stage(SceneLoader::Builder builder) { co_return builder(); }

std::string message_of(const std::exception_ptr& error) {
    if (!error) return "the builder made no scene";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown exception";
}

}  // namespace

SceneBase::~SceneBase() = default;

float AsyncSceneLoad::progress() const noexcept { return s_ ? s_->progress : 0.0f; }
// An empty handle reads as done and failed, so a caller polling done() after a refused load stops
// at once.
bool AsyncSceneLoad::done() const noexcept { return !s_ || s_->done; }
bool AsyncSceneLoad::failed() const noexcept { return !s_ || s_->failed; }
int AsyncSceneLoad::scene_index() const noexcept { return s_ ? s_->index : -1; }

SceneLoader::~SceneLoader() {
    if (pending_) abandon(*pending_);
    end_current();
}

void SceneLoader::register_scene(int index, Builder builder) {
    builders_[index] = [builder = std::move(builder)] { return single_stage(builder); };
}

void SceneLoader::register_staged_scene(int index, StagedBuilder builder) { builders_[index] = std::move(builder); }

bool SceneLoader::has_scene(int index) const { return builders_.count(index) != 0; }

// Catches what a staged builder throws before its coroutine exists. The empty build returned then
// counts as finished, so stepping ends at once and activate reports the failure.
SceneBuild SceneLoader::make_build(int index) {
    auto it = builders_.find(index);
    if (it == builders_.end()) return {};
    try {
        return it->second();
    } catch (const std::exception& e) {
        log_error("Scene " + std::to_string(index) + " could not be built: " + e.what());
    }
    return {};
}

bool SceneLoader::load(int index) {
    if (!has_scene(index)) {
        log_error("Scene load refused: no scene " + std::to_string(index));
        return false;
    }
    if (pending_) abandon(*pending_);
    pending_ = std::make_unique<Request>();
    pending_->index = index;
    return true;
}

AsyncSceneLoad SceneLoader::load_async(int index) {
    if (!has_scene(index)) {
        log_error("Scene load refused: no scene " + std::to_string(index));
        return {};
    }
    // Settles the replaced request's handle, whose owner would otherwise wait for done() without
    // end.
    if (pending_) abandon(*pending_);
    pending_ = std::make_unique<Request>();
    pending_->index = index;
    pending_->async = std::make_shared<AsyncSceneLoad::State>();
    pending_->async->index = index;
    return AsyncSceneLoad(pending_->async);
}

bool SceneLoader::load_now(int index) {
    if (!has_scene(index)) {
        log_error("Scene load refused: no scene " + std::to_string(index));
        return false;
    }
    if (pending_) abandon(*pending_);
    pending_.reset();
    Request r;
    r.index = index;
    r.build = make_build(index);
    while (!r.build.step()) {
    }
    return activate(r);
}

void SceneLoader::abandon(Request& request) {
    if (request.async) {
        request.async->done = true;
        request.async->failed = true;
    }
}

void SceneLoader::frame(double dt) {
    if (current_) {
        current_->update(dt);
        current_->tasks().advance(dt);
    }
    end_frame();
}

void SceneLoader::end_frame() {
    ++frames_;
    if (!pending_) return;
    // Taken out while its stages run: a stage may itself ask for a load, which then replaces it.
    std::unique_ptr<Request> r = std::move(pending_);
    if (!r->started) {
        r->started = true;
        r->build = make_build(r->index);
    }
    if (r->async) {
        r->build.step();
        if (!r->build.finished()) {
            if (pending_) {
                abandon(*r);
                return;
            }
            // A yield of 0.5 shows as 0.45. The request returns to the slot for the next frame, so
            // a build with one co_yield takes two end_frame() calls, the second of which also
            // activates the scene.
            r->async->progress = kSceneLoadedProgress * r->build.progress();
            pending_ = std::move(r);
            return;
        }
    } else {
        while (!r->build.step()) {
        }
    }
    if (pending_) {  // replaced by a request made while it was being built
        abandon(*r);
        return;
    }
    activate(*r);
}

bool SceneLoader::activate(Request& request) {
    std::unique_ptr<SceneBase> scene = request.build.take();
    // Checked before end_current(), so a failed build leaves the old scene current.
    if (!scene) {
        log_error("Scene " + std::to_string(request.index) + " could not be built: " +
                  message_of(request.build.error()));
        abandon(request);
        return false;
    }
    if (request.async) request.async->progress = kSceneLoadedProgress;
    end_current();
    current_ = std::move(scene);
    current_->index_ = request.index;
    current_->tasks().set_clock(clock_, step_);
    // Settled before start() runs: a std::exception from start() is logged, but the load still
    // counts as successful and the scene stays current.
    if (request.async) {
        request.async->progress = 1.0f;
        request.async->done = true;
    }
    try {
        current_->start();
    } catch (const std::exception& e) {
        log_error("Scene " + std::to_string(request.index) + " start failed: " + e.what());
    }
    return true;
}

void SceneLoader::end_current() {
    if (!current_) return;
    current_->tasks().clear();  // tasks first: their locals may refer to the scene's objects
    current_.reset();
}

void SceneLoader::unload() {
    // Without dropping the request too, the next end_frame() could bring in a scene after the
    // unload.
    if (pending_) abandon(*pending_);
    pending_.reset();
    end_current();
}

void SceneLoader::set_clock(Clock clock, double fixed_step) {
    clock_ = clock;
    step_ = fixed_step;
    if (current_) current_->tasks().set_clock(clock, fixed_step);
}

}  // namespace tabula
