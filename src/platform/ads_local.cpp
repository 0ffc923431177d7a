#include "platform/ads_local.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/scene.h"
#include "platform/scene_loader.h"
#include "platform/sprite.h"
#include "platform/tasks.h"
#include "platform/ui.h"
#include "platform/ui_build.h"

namespace tabula {

namespace {

constexpr int kOverlayOrder = 10000;  // over every canvas of a scene

// The two symbols of the overlay, white on -1..1 (y up): Skip (two arrowheads and a bar) and Close
// (a cross).
bool skip_symbol(float x, float y) {
    // An arrowhead pointing right: half-height 0.6 at x0, shrinking to 0 at x0 + 0.55, so 0.3
    // halfway along. The heads start at -0.85 and -0.3, so the second begins where the first ends.
    auto head = [y](float x0, float u) { return u >= x0 && u <= x0 + 0.55f && std::abs(y) <= 0.6f * (1 - (u - x0) / 0.55f); };
    return head(-0.85f, x) || head(-0.3f, x) || (x >= 0.35f && x <= 0.5f && std::abs(y) <= 0.6f);
}
bool close_symbol(float x, float y) {
    // A band around the diagonal u = v, cut off where u + v passes 1.4 either way, so its centre
    // line ends at (0.7, 0.7). Passing -y mirrors it into the other stroke.
    auto bar = [](float u, float v) { return std::abs(u - v) <= 0.2f && std::abs(u + v) <= 1.4f; };
    return bar(x, y) || bar(x, -y);
}

Sprite symbol(Scene& scene, const char* name, bool (*inside)(float, float)) {
    // The sprite is stored under its name, so the pixels are drawn once and later adverts in the
    // scene reuse them.
    Sprite s = scene.sprites().find(name);
    if (!s.none()) return s;
    constexpr int kSide = 48;
    Bitmap bitmap;
    bitmap.width = bitmap.height = kSide;
    bitmap.pixels_per_unit = kSide;
    bitmap.rgba.resize(static_cast<std::size_t>(kSide) * kSide * 4);
    for (int row = 0; row < kSide; ++row)
        for (int col = 0; col < kSide; ++col) {
            // Samples the pixel centre: column 0 gives x = -0.979 and column 47 gives 0.979. Rows
            // run downward while y points up, hence the reversed sign.
            const float x = (static_cast<float>(col) + 0.5f) * 2 / kSide - 1, y = 1 - (static_cast<float>(row) + 0.5f) * 2 / kSide;
            std::uint8_t* p = &bitmap.rgba[(static_cast<std::size_t>(row) * kSide + static_cast<std::size_t>(col)) * 4];
            p[0] = p[1] = p[2] = 255;
            // The shape lives in alpha alone; the colour is white everywhere.
            p[3] = inside(x, y) ? 255 : 0;
        }
    return scene.sprites().add(name, std::move(bitmap));
}

// The parameters are taken by value because the coroutine still needs them after the caller has
// returned.
Task answer_after(double delay, std::function<void()> answer) {
    co_await Wait(delay);
    answer();
}

}  // namespace

// An advert on show: its overlay in the scene that asked, and what the player tapped.
struct LocalAdService::Showing {
    Scene* scene = nullptr;
    // Set to null once the overlay is destroyed, which is how overlay() knows the show has ended.
    Node* root = nullptr;
    Text* countdown = nullptr;
    Node* skip = nullptr;
    Node* close = nullptr;
    // The buttons write this and closed through plain pointers, so this object must live as long
    // as the overlay; the run_show task holds it.
    bool skipped = false;
    bool closed = false;
};

namespace {

// The show: the overlay counts down with Skip, then offers Close; the answer comes on a later frame
// than the tap, after the overlay is gone.
Task run_show(std::shared_ptr<LocalAdService::Showing> s, TaskRunner& clock, LocalAdService::Script script,
              std::function<void(AdShowCompletion)> done);

}  // namespace

LocalAdService::LocalAdService(std::function<SceneBase*()> stage) : LocalAdService(std::move(stage), Script()) {}

LocalAdService::LocalAdService(std::function<SceneBase*()> stage, Script script) : stage_(std::move(stage)), script_(script) {}

LocalAdService::~LocalAdService() = default;

// No list of requests is kept here, so there is nothing to clear: delayed answers ask listens
// instead.
void LocalAdService::forget(AdListener*) {}

void LocalAdService::later(SceneBase* scene, double delay, std::function<void()> answer) {
    if (scene) scene->tasks().start(answer_after(delay, std::move(answer)));
}

void LocalAdService::initialize(std::string, bool, AdListener* listener) {
    remember(listener);
    SceneBase* scene = stage_ ? stage_() : nullptr;
    if (script_.silent || !scene) return;
    later(scene, script_.answer_delay, [this, listener] {
        const bool ok = script_.initialize_ok;
        // The state changes before the listener check, so it holds even if the listener is gone,
        // and a later failure does not reset it.
        initialized_ = initialized_ || ok;
        if (!listens(listener)) return;
        if (ok)
            listener->on_initialization_complete();
        else
            listener->on_initialization_failed(1, "the advert service is switched off");
    });
}

void LocalAdService::load(std::string placement, AdListener* listener) {
    remember(listener);
    SceneBase* scene = stage_ ? stage_() : nullptr;
    if (script_.silent || !scene) return;
    later(scene, script_.answer_delay, [this, listener, placement] {
        // Initialisation is tested when the answer falls due, not when the load is asked. With the
        // 0.8 second delay, a load asked 0.1 seconds after a successful initialise still finds it
        // done.
        const bool ok = initialized_ && script_.load_ok;
        // A failed load also discards an advert loaded earlier.
        loaded_ = ok;
        if (!listens(listener)) return;
        if (ok)
            listener->on_ad_loaded(placement);
        else
            listener->on_ad_load_failed(placement, 2, initialized_ ? "no advert to load" : "not initialised");
    });
}

Node* LocalAdService::overlay() const {
    // The weak pointer expires with the task that owns the show, so a scene that ended mid-advert
    // leaves no stale node here.
    const std::shared_ptr<Showing> s = showing_.lock();
    return s ? s->root : nullptr;
}

void LocalAdService::show(std::string placement, AdListener* listener) {
    remember(listener);
    SceneBase* scene_base = stage_ ? stage_() : nullptr;
    if (script_.silent || !scene_base) return;
    Scene* scene = scene_base->graph();
    // Nothing loaded, one already showing, no graph to show it on, or scripted to fail: a failure.
    if (!loaded_ || !script_.show_ok || !scene || overlay()) {
        later(scene_base, script_.answer_delay, [this, listener, placement] {
            if (listens(listener)) listener->on_show_failed(placement, 3, "no advert ready to show");
        });
        return;
    }
    // One load pays for one show, even if the player skips it; the next show needs another load.
    loaded_ = false;

    auto s = std::make_shared<Showing>();
    s->scene = scene;
    s->root = scene->create("Advert overlay");
    s->root->add<Canvas>()->sort_order = kOverlayOrder;
    Node* shade = ui_fill(*scene, "Shade", s->root);
    shade->add<Image>()->color = Color::rgb(0x000000);  // takes every tap under it
    // The advert itself: a plain field of colour.
    Image* picture = ui_image(*scene, "Advert", shade, {1280, 720}, Color::rgb(0x1E3C5A));
    // The picture must not catch taps itself; they are left to the shade.
    picture->hit_target = false;
    s->countdown = ui_label(*scene, "Countdown", ui_box(*scene, "Countdown", shade, {160, 100}, {1, 1}, {-60, -40}), Color::rgb(0xFFFFFF),
                            64, TextAlign::Center);
    // Builds a button whose tap only raises a flag. run_show reads it on a later check, so the
    // overlay is not destroyed from within its own button's handler.
    auto button = [&](const char* name, bool (*inside)(float, float), bool* flag) {
        Node* b = ui_button(*scene, name, shade, {120, 120}, {1, 1}, {-240, -40}, Color::rgb(0x333333), Color::rgb(0xFFFFFF), 20,
                            [flag] { *flag = true; });
        Image* icon = ui_image(*scene, "Symbol", b, {80, 80}, Color::rgb(0xFFFFFF));
        icon->sprite = symbol(*scene, name, inside);
        icon->hit_target = false;
        return b;
    };
    s->skip = button("Skip", skip_symbol, &s->skipped);
    s->close = button("Close", close_symbol, &s->closed);
    s->close->set_active(false);
    // Set before on_show_start, so a listener that asks for overlay() there already finds it.
    showing_ = s;
    if (listens(listener)) listener->on_show_start(placement);

    scene_base->tasks().start(run_show(s, scene_base->tasks(), script_, [this, listener, placement](AdShowCompletion completion) {
        if (listens(listener)) listener->on_show_complete(placement, completion);
    }));
}

namespace {

Task run_show(std::shared_ptr<LocalAdService::Showing> s, TaskRunner& clock, LocalAdService::Script script,
              std::function<void(AdShowCompletion)> done) {
    // The countdown in whole seconds left, by the scene's clock, looked at every frame.
    const double start = clock.now();
    // Updates the label and tells whether time is up. Rounding up shows "5" with 4.7 seconds left;
    // the small 1e-9 keeps 4.0000000001 from showing as "5".
    auto counted_down = [&s, &clock, start, &script] {
        const double left = script.countdown - (clock.now() - start);
        if (left > 0) s->countdown->text = std::to_string(static_cast<int>(std::ceil(left - 1e-9)));
        return left <= 0;
    };
    // Fills in the label before the first wait.
    counted_down();
    // The skip flag is tested first, so a tap seen on the frame the countdown runs out still
    // counts as a skip.
    co_await Until([&] { return s->skipped || counted_down(); });
    if (!s->skipped) {
        // The countdown leaves the text alone once no time is left, so the final zero is written
        // here.
        s->countdown->text = "0";
        s->skip->set_active(false);
        s->close->set_active(true);
        co_await Until([s] { return s->closed; });
    }
    const AdShowCompletion result = s->skipped ? AdShowCompletion::Skipped : AdShowCompletion::Completed;
    s->scene->destroy(s->root);
    // s is still alive while done runs. Clearing root first makes overlay() return null there, so
    // a listener may start another loaded advert from on_show_complete.
    s->root = nullptr;
    done(result);
}

}  // namespace

}  // namespace tabula
