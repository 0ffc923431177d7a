/*
 * Maps platforms, languages and locale strings to fixed values, and carries out the requests a
 * game makes of its application object. A scene load first passes through the on_scene_request
 * hook and then goes to the attached loader, which must be set beforehand or the request is
 * refused. HeadlessApp opens nothing itself: it keeps its answers in members and appends link and
 * scene requests to lists in the order they came.
 */
#include "platform/app.h"

#include <cctype>
#include <string>

#include "platform/http.h"
#include "platform/log.h"
#include "platform/scene_loader.h"

namespace tabula {

const char* platform_name(Platform platform) {
    switch (platform) {
        case Platform::Android: return "Android";
        case Platform::IPhone: return "IPhone";
        case Platform::Linux: return "Linux";
        case Platform::Windows: return "Windows";
        case Platform::MacOS: return "MacOS";
        case Platform::Headless: return "Headless";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

const char* language_name(Language language) {
    switch (language) {
        case Language::English: return "English";
        case Language::Russian: return "Russian";
        case Language::Ukrainian: return "Ukrainian";
        case Language::Belarusian: return "Belarusian";
        case Language::Spanish: return "Spanish";
        case Language::German: return "German";
        case Language::Norwegian: return "Norwegian";
        case Language::Portuguese: return "Portuguese";
        case Language::Turkish: return "Turkish";
        case Language::Other: return "Other";
    }
    return "Other";
}

// Lower-cases the leading letters and looks them up whole: "uk_UA" stops at '_' and gives "uk",
// while "eng", "C" and an empty locale match no entry and give Other.
Language language_from_locale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;  // "uk_UA", "es-ES", "ru.UTF-8"
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    static const struct {
        const char* code;
        Language language;
    } kCodes[] = {
        {"en", Language::English},   {"ru", Language::Russian},    {"uk", Language::Ukrainian},
        {"be", Language::Belarusian}, {"es", Language::Spanish},   {"de", Language::German},
        {"no", Language::Norwegian}, {"nb", Language::Norwegian},  {"nn", Language::Norwegian},
        {"pt", Language::Portuguese}, {"tr", Language::Turkish},
    };
    for (const auto& c : kCodes)
        if (code == c.code) return c.language;
    return Language::Other;
}

bool is_openable_link(std::string_view url) { return url.size() <= kMaxLinkBytes && is_http_url(url); }

bool App::load_scene(int index) {
    // Told before the loader check, so a refused request is recorded too.
    on_scene_request(index, false);
    if (!loader_) {
        log_error("Scene load refused: no scene loader");
        return false;
    }
    return loader_->load(index);
}

AsyncSceneLoad App::load_scene_async(int index) {
    on_scene_request(index, true);
    if (!loader_) {
        log_error("Scene load refused: no scene loader");
        return {};
    }
    return loader_->load_async(index);
}

// Several trailing slashes all go, so "/tmp/x//" becomes "/tmp/x", but a lone "/" stays because
// the loop keeps at least one character.
HeadlessApp::HeadlessApp(std::string data_path, Language language, Platform platform)
    : data_path_(std::move(data_path)), language_(language), platform_(platform) {
    while (data_path_.size() > 1 && data_path_.back() == '/') data_path_.pop_back();
}

bool HeadlessApp::open_link(std::string_view url) {
    const bool ok = is_openable_link(url);
    // Accepted and refused links are both recorded, with the verdict that is also returned.
    links_.push_back({std::string(url), ok});
    if (!ok) log_warning("Link not opened (only http and https links are, without spaces, at most 2,048 bytes): " +
                                std::string(url.substr(0, 200)));
    return ok;
}

}  // namespace tabula
