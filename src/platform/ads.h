// The rewarded-advert service: initialise with a game id and a test flag, ask whether it is
// initialised, load a placement, show it; results come back through an AdListener on the main
// thread, never inside the call that asked.
//
// The service outlives scenes, its listeners do not: an AdListener unregisters itself when it is
// destroyed, so a result that arrives after its scene ended reaches nobody.
// FakeAdService is the headless service: it records every request and tests answer them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tabula {

class AdService;

enum class AdShowCompletion { Completed, Skipped, Unknown };

class AdListener {
public:
    AdListener() = default;
    virtual ~AdListener();
    AdListener(const AdListener&) = delete;
    AdListener& operator=(const AdListener&) = delete;

    virtual void on_initialization_complete() {}
    virtual void on_initialization_failed(int /*error*/, const std::string& /*message*/) {}
    virtual void on_ad_loaded(const std::string& /*placement*/) {}
    virtual void on_ad_load_failed(const std::string& /*placement*/, int /*error*/, const std::string& /*message*/) {}
    virtual void on_show_complete(const std::string& /*placement*/, AdShowCompletion /*completion*/) {}
    virtual void on_show_failed(const std::string& /*placement*/, int /*error*/, const std::string& /*message*/) {}
    virtual void on_show_start(const std::string& /*placement*/) {}
    virtual void on_show_click(const std::string& /*placement*/) {}

private:
    friend class AdService;
    AdService* service_ = nullptr;  // the service that may still call back
};

class AdService {
public:
    virtual ~AdService();
    virtual void initialize(std::string game_id, bool test_mode, AdListener* listener) = 0;
    virtual bool is_initialized() const = 0;
    virtual void load(std::string placement, AdListener* listener) = 0;
    virtual void show(std::string placement, AdListener* listener) = 0;

protected:
    // Implementations call these: remember lets the listener's destructor reach forget().
    void remember(AdListener* listener);
    virtual void forget(AdListener* listener) = 0;
    // The listener is alive and registered here (a callback may have destroyed it).
    bool listens(const AdListener* listener) const;

private:
    friend class AdListener;
    std::vector<AdListener*> listeners_;
    void drop(AdListener* listener);
};

class FakeAdService : public AdService {
public:
    ~FakeAdService() override;

    void initialize(std::string game_id, bool test_mode, AdListener* listener) override;
    bool is_initialized() const override { return initialized_; }
    void load(std::string placement, AdListener* listener) override;
    void show(std::string placement, AdListener* listener) override;

    enum class Kind { Initialize, Load, Show };
    struct Request {
        Kind kind;
        std::string arg;  // the game id or the placement
        bool test_mode = false;
        AdListener* listener = nullptr;  // null once that listener was destroyed
    };
    // Every request in order, answered or not.
    const std::vector<Request>& requests() const noexcept { return requests_; }
    std::size_t pending() const noexcept { return pending_.size(); }

    // Answer the oldest pending request of that kind; false when there is none. A request whose
    // listener is gone is answered to nobody (the initialised state still changes).
    bool finish_initialize(bool ok, int error = 0, std::string message = "");
    bool finish_load(bool ok, int error = 0, std::string message = "");
    // For a show: ok gives on_show_start then on_show_complete(placement, completion); placement
    // may be replaced to answer for another placement. Not ok gives on_show_failed.
    bool finish_show(bool ok, AdShowCompletion completion = AdShowCompletion::Completed,
                     std::string placement_override = "", int error = 0, std::string message = "");

protected:
    void forget(AdListener* listener) override;

private:
    void add(Kind kind, std::string arg, bool test_mode, AdListener* listener);
    bool take(Kind kind, Request& out);
    std::vector<Request> requests_;
    std::vector<Request> pending_;
    bool initialized_ = false;
};

}  // namespace tabula
