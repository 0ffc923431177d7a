// Application services: the persistent data folder, the frame-rate target, the platform, the device
// language, opening a link, quitting, and scene load requests (forwarded to the SceneLoader).
// The SDL backend implements App for real; HeadlessApp is the one of tests and simulations, and
// records what the game asked of it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tabula {

class SceneLoader;
class AsyncSceneLoad;

enum class Platform { Android, IPhone, Linux, Windows, MacOS, Headless };
const char* platform_name(Platform platform);

// The languages the game tells apart when it picks its first language; Other for the rest.
enum class Language { Other, English, Russian, Ukrainian, Belarusian, Spanish, German, Norwegian, Portuguese, Turkish };
const char* language_name(Language language);
// From a locale such as "uk_UA.UTF-8", "es-ES" or "nb": its ISO 639 language part.
Language language_from_locale(std::string_view locale);

// The links the game opens: absolute http or https links with a host, without spaces or control
// characters, at most kMaxLinkBytes long; they are opened through the platform's link opener, never a
// shell.
inline constexpr std::size_t kMaxLinkBytes = 2048;
bool is_openable_link(std::string_view url);

class App {
public:
    virtual ~App() = default;

    // The persistent data folder, without a trailing '/'.
    virtual std::string persistent_data_path() const = 0;
    virtual void set_target_frame_rate(int fps) = 0;
    virtual int target_frame_rate() const = 0;
    virtual Platform platform() const = 0;
    virtual Language device_language() const = 0;
    // Opens the link in the system browser; false (and nothing opened) for a link that is not
    // http or https, or when the platform refused it.
    virtual bool open_link(std::string_view url) = 0;
    virtual void quit() = 0;
    virtual bool quit_requested() const = 0;

    // Scene loads, forwarded to the attached loader; they take effect at the end of the frame.
    // Without a loader they are refused (false, or an empty AsyncSceneLoad).
    void attach_scene_loader(SceneLoader* loader) noexcept { loader_ = loader; }
    SceneLoader* scene_loader() const noexcept { return loader_; }
    bool load_scene(int index);
    AsyncSceneLoad load_scene_async(int index);

protected:
    // Told of every scene load request (for the headless record).
    virtual void on_scene_request(int /*index*/, bool /*async*/) {}

private:
    SceneLoader* loader_ = nullptr;
};

class HeadlessApp : public App {
public:
    // data_path: the persistent data folder (trailing '/' dropped: the game appends "/saves/").
    explicit HeadlessApp(std::string data_path, Language language = Language::English,
                         Platform platform = Platform::Headless);

    std::string persistent_data_path() const override { return data_path_; }
    void set_target_frame_rate(int fps) override { frame_rate_ = fps; }
    int target_frame_rate() const override { return frame_rate_; }
    Platform platform() const override { return platform_; }
    Language device_language() const override { return language_; }
    bool open_link(std::string_view url) override;
    void quit() override { quit_ = true; }
    bool quit_requested() const override { return quit_; }

    void set_device_language(Language language) { language_ = language; }
    void set_platform(Platform platform) { platform_ = platform; }

    struct LinkRequest {
        std::string url;
        bool opened;  // false when refused
    };
    struct SceneRequest {
        int index;
        bool async;
    };
    const std::vector<LinkRequest>& links() const noexcept { return links_; }
    const std::vector<SceneRequest>& scene_requests() const noexcept { return scenes_; }

protected:
    void on_scene_request(int index, bool async) override { scenes_.push_back({index, async}); }

private:
    std::string data_path_;
    Language language_;
    Platform platform_;
    int frame_rate_ = -1;  // not set: the platform's own rate
    bool quit_ = false;
    std::vector<LinkRequest> links_;
    std::vector<SceneRequest> scenes_;
};

}  // namespace tabula
