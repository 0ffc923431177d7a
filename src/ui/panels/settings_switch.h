// The settings switches of both scenes: one rule for every yes-no setting ("SP_Confirm_...",
// "SP_Sounds", "SP_Music", "SP_Other_...", and the display switches of the pause panel), the reading
// of a stored setting when a scene opens, and the effects of the sound and music switches.
//
// The switch rule: the new value comes from the value stored in the preference store, not from the
// scene's copy of it. An absent key gives the setting's default, "YES" gives "NO" and "NO" gives "YES";
// any other stored text gives none. With a new value the scene's copy (the mirror) takes it, the mark
// is shown exactly when it is "YES", the key stores it and the effect runs; without one the mirror is
// stored again as it stands and nothing else changes.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/str.h"

namespace tabula {
class SoundPlayer;
}

namespace settings {

// The keys of the six confirmation switches, by switch 0..5.
inline constexpr std::array<const char*, 6> kConfirmKeys{"SP_Confirm_TurnComplete", "SP_Confirm_ArmyHire",
                                                         "SP_Confirm_ArmyDisband",  "SP_Confirm_TroopDisband",
                                                         "SP_Confirm_BuildingDestroy", "SP_Confirm_RegionUpgrade"};

// The value the switch rule gives a setting stored under `key` (see the top of this file).
inline std::optional<tabula::Str> flipped(tabula::Prefs* prefs, std::string_view key, tabula::Str default_value) {
    if (prefs == nullptr || !prefs->has_key(key)) return default_value;
    const std::string stored = prefs->get_string(key);
    if (stored == "YES") return tabula::kNO;
    if (stored == "NO") return tabula::kYES;
    return std::nullopt;
}

// Flips one setting by the switch rule; `effect(on)` runs with the new value when there is one.
template <class Effect>
void switch_setting(tabula::Prefs* prefs, std::string_view key, tabula::Str default_value, tabula::Str& mirror,
                    tabula::Node* mark, Effect effect) {
    const std::optional<tabula::Str> value = flipped(prefs, key, default_value);
    if (!value) {
        if (prefs != nullptr) prefs->set_string(key, mirror.view());
        return;
    }
    mirror = *value;
    if (mark != nullptr) mark->set_active(mirror == tabula::kYES);
    if (prefs != nullptr) prefs->set_string(key, mirror.view());
    effect(mirror == tabula::kYES);
}
inline void no_effect(bool) {}

// A stored setting read into its mirror when a scene opens: "YES" shows the mark, "NO" hides it, any
// other text only stays in the mirror. Returns the stored text.
tabula::Str read_switch(tabula::Prefs& prefs, std::string_view key, tabula::Str& mirror, tabula::Node* mark);

// The sounds switch: every sound source at volume 1 (on) or 0 (off).
void set_sound_volumes(const std::vector<tabula::SoundPlayer*>& sounds, bool on);
// The music switch: the track plays looped (on), or stops and no longer loops (off).
void set_music(tabula::SoundPlayer* track, bool on);

}  // namespace settings
