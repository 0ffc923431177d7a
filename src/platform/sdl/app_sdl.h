// The application services on SDL: the persistent data folder (SDL_GetPrefPath), the device language
// (SDL_GetPreferredLocales), links opened in the system browser (SDL_OpenURL, which starts the
// platform's opener directly, never a shell), the frame-rate target the frame loop keeps, and quit.
#pragma once

#include <string>

#include "platform/app.h"

namespace tabula::sdl {

class SdlApp : public App {
public:
    // The folder is made on first use under the user's data folder ("Tabula" of organisation and
    // application names).
    SdlApp();

    std::string persistent_data_path() const override { return data_path_; }
    void set_target_frame_rate(int fps) override { frame_rate_ = fps; }
    int target_frame_rate() const override { return frame_rate_; }
    Platform platform() const override;
    Language device_language() const override;
    bool open_link(std::string_view url) override;
    void quit() override { quit_ = true; }
    bool quit_requested() const override { return quit_; }

private:
    std::string data_path_;
    int frame_rate_ = -1;
    bool quit_ = false;
};

// The platform from SDL_GetPlatform's name.
Platform platform_from_name(std::string_view sdl_platform);

}  // namespace tabula::sdl
