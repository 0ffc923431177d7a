/*
 * Keeps services and listeners from calling each other after either is gone, and gives a service
 * that answers only when told to. A request passes through remember, which ties the listener to
 * one service, then waits in a queue until a finish call takes it out and calls the listener.
 * Either side's destructor breaks the tie.
 */
#include "platform/ads.h"

#include <algorithm>

namespace tabula {

AdListener::~AdListener() {
    if (service_) service_->drop(this);
}

AdService::~AdService() {
    // Without this, a listener that outlives the service would call drop on a destroyed object.
    for (AdListener* l : listeners_) l->service_ = nullptr;
}

void AdService::remember(AdListener* listener) {
    if (!listener || listener->service_ == this) return;
    // The old service must let go first: its drop sets service_ to null, which would wipe the new
    // value if it ran later.
    if (listener->service_) listener->service_->drop(listener);  // it now listens to this service
    listener->service_ = this;
    listeners_.push_back(listener);
}

bool AdService::listens(const AdListener* listener) const {
    return listener && std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

void AdService::drop(AdListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
    listener->service_ = nullptr;
    forget(listener);
}

FakeAdService::~FakeAdService() = default;

void FakeAdService::add(Kind kind, std::string arg, bool test_mode, AdListener* listener) {
    remember(listener);
    // The request is stored twice, as history and as a queue entry, so forget has to clear both
    // copies.
    Request r{kind, std::move(arg), test_mode, listener};
    requests_.push_back(r);
    pending_.push_back(std::move(r));
}

void FakeAdService::initialize(std::string game_id, bool test_mode, AdListener* listener) {
    add(Kind::Initialize, std::move(game_id), test_mode, listener);
}

void FakeAdService::load(std::string placement, AdListener* listener) {
    add(Kind::Load, std::move(placement), false, listener);
}

void FakeAdService::show(std::string placement, AdListener* listener) {
    add(Kind::Show, std::move(placement), false, listener);
}

void FakeAdService::forget(AdListener* listener) {
    // Entries are blanked, not erased, so counts and order stay and a finish call still consumes
    // the request.
    for (Request& r : pending_)
        if (r.listener == listener) r.listener = nullptr;
    for (Request& r : requests_)
        if (r.listener == listener) r.listener = nullptr;
}

bool FakeAdService::take(Kind kind, Request& out) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [kind](const Request& r) { return r.kind == kind; });
    if (it == pending_.end()) return false;
    // The request leaves the queue before any callback runs, since a callback may add requests and
    // reallocate the vector.
    out = std::move(*it);
    pending_.erase(it);
    return true;
}

bool FakeAdService::finish_initialize(bool ok, int error, std::string message) {
    Request r;
    if (!take(Kind::Initialize, r)) return false;
    // A failed answer does not undo an earlier success.
    initialized_ = ok || initialized_;
    if (!r.listener) return true;
    if (ok)
        r.listener->on_initialization_complete();
    else
        r.listener->on_initialization_failed(error, message);
    return true;
}

bool FakeAdService::finish_load(bool ok, int error, std::string message) {
    Request r;
    if (!take(Kind::Load, r)) return false;
    if (!r.listener) return true;
    if (ok)
        r.listener->on_ad_loaded(r.arg);
    else
        r.listener->on_ad_load_failed(r.arg, error, message);
    return true;
}

bool FakeAdService::finish_show(bool ok, AdShowCompletion completion, std::string placement_override, int error,
                                std::string message) {
    Request r;
    if (!take(Kind::Show, r)) return false;
    if (!r.listener) return true;
    const std::string placement = placement_override.empty() ? r.arg : placement_override;
    if (ok) {
        r.listener->on_show_start(placement);
        // on_show_start may have destroyed the listener. r is a local copy that forget cannot
        // reach, so the pointer is looked up again before it is used.
        if (listens(r.listener)) r.listener->on_show_complete(placement, completion);
    } else {
        r.listener->on_show_failed(placement, error, message);
    }
    return true;
}

}  // namespace tabula
