// LocalAdService: a rewarded-advert service that runs inside the game, with no network, so a player
// on the desktop can go through the whole advert chain.
//
// Initialise and load answer after a short delay, on the main thread, from a timed task of the
// current scene (never inside the call). Show puts a full-window overlay over every panel of the
// current scene: it takes all taps while it shows, counts down, offers Skip while it counts and Close
// once it has ended; Close reports the advert completed, Skip skipped. The overlay and any pending
// answer belong to the scene that asked: when that scene ends they end with it, and a late answer
// reaches nobody.
//
//     LocalAdService ads([&loader] { return loader.current(); });   // declared before the loader
//
// Tests script the outcomes and delays, or silence the service (it then answers nothing).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads.h"

namespace tabula {

class Node;
class SceneBase;

class LocalAdService : public AdService {
public:
    struct Script {
        double answer_delay = 0.8;  // seconds before an initialise, a load or a failed show answers
        double countdown = 5;       // seconds of advert before it can be closed
        bool initialize_ok = true;
        bool load_ok = true;
        bool show_ok = true;        // false: a show fails without an overlay
        bool silent = false;        // nothing is ever answered or shown
    };

    // `stage` gives the scene the requests come from (null when there is none): its tasks time the
    // answers and its graph holds the overlay. The service must outlive every scene it answers.
    explicit LocalAdService(std::function<SceneBase*()> stage);
    LocalAdService(std::function<SceneBase*()> stage, Script script);
    ~LocalAdService() override;

    void initialize(std::string game_id, bool test_mode, AdListener* listener) override;
    bool is_initialized() const override { return initialized_; }
    void load(std::string placement, AdListener* listener) override;
    void show(std::string placement, AdListener* listener) override;

    Script& script() noexcept { return script_; }
    struct Showing;  // an advert on show
    // The overlay while an advert shows in a live scene, else null; its buttons are "Skip" and "Close".
    Node* overlay() const;

protected:
    void forget(AdListener* listener) override;

private:
    std::function<SceneBase*()> stage_;
    Script script_;
    bool initialized_ = false;
    bool loaded_ = false;
    std::weak_ptr<Showing> showing_;
    void later(SceneBase* scene, double delay, std::function<void()> answer);
};

}  // namespace tabula
