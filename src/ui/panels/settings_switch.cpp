/*
 * Reads a stored yes-no setting into the scene's copy, and applies the sound and music switches to
 * their players. It holds no state of its own, and null marks, sources and tracks are skipped.
 */
#include "ui/panels/settings_switch.h"

#include "platform/audio.h"

namespace settings {

tabula::Str read_switch(tabula::Prefs& prefs, std::string_view key, tabula::Str& mirror, tabula::Node* mark) {
    // Filled first, because both tests below read the mirror.
    mirror = prefs.get_string(key);
    if (mark != nullptr && mirror == tabula::kYES) mark->set_active(true);
    if (mark != nullptr && mirror == tabula::kNO) mark->set_active(false);
    return mirror;
}

void set_sound_volumes(const std::vector<tabula::SoundPlayer*>& sounds, bool on) {
    for (tabula::SoundPlayer* a : sounds)
        if (a != nullptr) a->set_volume(on ? 1.0f : 0.0f);
}

void set_music(tabula::SoundPlayer* track, bool on) {
    if (track == nullptr) return;
    track->loop = on;
    if (on) {
        track->play();
    } else {
        track->stop();
    }
}

}  // namespace settings
