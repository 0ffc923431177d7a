/*
 * Asks SDL for the data folder once, at construction, and for platform, language and links on each
 * call. A failing SDL call becomes a fallback value or false.
 */
#include "platform/sdl/app_sdl.h"

#include <SDL.h>

#include "platform/log.h"

namespace tabula::sdl {

SdlApp::SdlApp() {
    // The path is copied before SDL's buffer is freed. Trailing slashes then go, but a lone "/"
    // stays.
    if (char* p = SDL_GetPrefPath("Tabula", "Tabula")) {
        data_path_ = p;
        SDL_free(p);
        while (data_path_.size() > 1 && data_path_.back() == '/') data_path_.pop_back();
    } else {
        log_error(std::string("No persistent data folder (") + SDL_GetError() + "): saves and settings use the current folder");
        data_path_ = ".";
    }
}

// Names must match exactly; any other name counts as Linux.
Platform platform_from_name(std::string_view n) {
    if (n == "Android") return Platform::Android;
    if (n == "iOS") return Platform::IPhone;
    if (n == "Windows") return Platform::Windows;
    if (n == "Mac OS X") return Platform::MacOS;
    return Platform::Linux;
}

Platform SdlApp::platform() const { return platform_from_name(SDL_GetPlatform()); }

Language SdlApp::device_language() const {
    Language found = Language::Other;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // Only the first locale, the most preferred one, is read.
        if (locales[0].language) found = language_from_locale(locales[0].language);
        SDL_free(locales);
    }
    return found;
}

bool SdlApp::open_link(std::string_view url) {
    if (!is_openable_link(url)) {
        log_warning("Link not opened (only http and https links are): " + std::string(url));
        return false;
    }
    // A string_view need not end in a null character, which SDL_OpenURL relies on.
    const std::string u(url);
    if (SDL_OpenURL(u.c_str()) != 0) {
        log_warning("Link could not be opened: " + u + " (" + SDL_GetError() + ")");
        return false;
    }
    return true;
}

}  // namespace tabula::sdl
