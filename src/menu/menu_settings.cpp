// The menu's settings panel: the language buttons and the switches, through the settings switch rule
// that the gameplay scene's settings panel uses too.
#include <array>

#include "menu/main_menu_scr.h"
#include "menu/menu_widgets.h"
#include "platform/app.h"
#include "platform/prefs.h"
#include "texts/menu_language.h"
#include "ui/panels/settings_switch.h"

using menu_widgets::at;
using menu_widgets::show;
using settings::no_effect;
using settings::switch_setting;

namespace {

// The mirrors of the six confirmation switches, by switch.
std::array<tabula::Str MenuShell::*, 6> kConfirmMirrors{
    &MenuShell::SP_Confirm_TurnComplete_OnOff, &MenuShell::SP_Confirm_ArmyHire_OnOff,
    &MenuShell::SP_Confirm_ArmyDisband_OnOff,  &MenuShell::SP_Confirm_TroopDisband_OnOff,
    &MenuShell::SP_Confirm_BuildingDestroy_OnOff, &MenuShell::SP_Confirm_RegionUpgrade_OnOff};

}  // namespace

// Fills the settings fields and their marks from the store. A key that is there is only read. An
// absent key goes through the switch's own button method, so a first start ends with the same
// stored values, mirrors and marks as a tap would give. Without a store nothing is read and the
// fields keep their creation values.
void MenuShell::SP_DoRead_Stored() {
    MainMenuScr& m = hub();
    if (m.prefs == nullptr) return;
    tabula::Prefs& p = *m.prefs;
    menu_language_at_start(hub(), {&SP_LanguageSet, &SP_Language_Marks}, p,
                           m.app != nullptr ? m.app->device_language() : tabula::Language::Other);
    // One index serves the key, the mirror and the mark, so kConfirmKeys may have no more entries
    // than kConfirmMirrors and must keep the same order.
    for (std::size_t i = 0; i < settings::kConfirmKeys.size(); ++i) {
        if (p.has_key(settings::kConfirmKeys[i])) {
            settings::read_switch(p, settings::kConfirmKeys[i], this->*kConfirmMirrors[i], at(SP_Confirms_Marks, static_cast<int>(i)));
        } else {
            SP_TabOn_ButtonSwitch_Confirms(static_cast<int>(i));
        }
    }
    if (p.has_key("SP_Sounds")) {
        // Volumes are touched just for a stored "NO"; any other value leaves the sound sources as
        // the scene made them.
        if (settings::read_switch(p, "SP_Sounds", SP_Sounds_OnOff, at(SP_SFX_Marks, 0)) == tabula::kNO)
            settings::set_sound_volumes(AUD_AllSounds, false);
    } else {
        SP_TabOn_ButtonSwitch_SFX(0);
    }
    if (p.has_key("SP_Music")) {
        const tabula::Str music = settings::read_switch(p, "SP_Music", SP_Music_OnOff, at(SP_SFX_Marks, 1));
        // A stored value that is neither "YES" nor "NO" must not count as off, so the music is
        // then left as it is.
        if (music == tabula::kYES || music == tabula::kNO) settings::set_music(MUS_Maintrack, music == tabula::kYES);
    } else {
        SP_TabOn_ButtonSwitch_SFX(1);
    }
    if (p.has_key("SP_Other_Autosave")) {
        settings::read_switch(p, "SP_Other_Autosave", SP_Other_Autosave_OnOff, at(SP_Other_Marks, 0));
    } else {
        SP_TabOn_ButtonSwitch_Other(0);
    }
    if (p.has_key("SP_Other_SliderCloseUp")) {
        settings::read_switch(p, "SP_Other_SliderCloseUp", SP_Other_SliderCloseUp_OnOff, at(SP_Other_Marks, 1));
    } else {
        SP_TabOn_ButtonSwitch_Other(1);
    }
}

void MenuShell::SP_TabOn_ButtonSwitch_Language(int _WhatButton) {
    MainMenuScr& m = hub();
    if (m.prefs == nullptr) return;
    menu_language_button(hub(), {&SP_LanguageSet, &SP_Language_Marks}, *m.prefs, _WhatButton);
}

void MenuShell::SP_TabOn_ButtonSwitch_Confirms(int _WhatButton) {
    MainMenuScr& m = hub();
    // The range is tested before the number becomes an index: 0 to 5 pass, while -1 or 6 changes
    // nothing.
    if (_WhatButton < 0 || static_cast<std::size_t>(_WhatButton) >= settings::kConfirmKeys.size()) return;
    const auto i = static_cast<std::size_t>(_WhatButton);
    switch_setting(m.prefs, settings::kConfirmKeys[i], tabula::kYES, this->*kConfirmMirrors[i], at(SP_Confirms_Marks, _WhatButton),
                   no_effect);
}

void MenuShell::SP_TabOn_ButtonSwitch_SFX(int _WhatButton) {
    MainMenuScr& m = hub();
    if (_WhatButton == 0) {
        // The lambda carries the new state to the sound sources; the confirmations pass no_effect
        // in its place because other code reads their value later.
        switch_setting(m.prefs, "SP_Sounds", tabula::kYES, SP_Sounds_OnOff, at(SP_SFX_Marks, 0),
                       [this](bool on) { settings::set_sound_volumes(AUD_AllSounds, on); });
    } else if (_WhatButton == 1) {
        switch_setting(m.prefs, "SP_Music", tabula::kYES, SP_Music_OnOff, at(SP_SFX_Marks, 1),
                       [this](bool on) { settings::set_music(MUS_Maintrack, on); });
    }
}

void MenuShell::SP_TabOn_ButtonSwitch_Other(int _WhatButton) {
    MainMenuScr& m = hub();
    // The menu shows no close-up slider: both switches only store their keys.
    if (_WhatButton == 0) {
        switch_setting(m.prefs, "SP_Other_Autosave", tabula::kYES, SP_Other_Autosave_OnOff, at(SP_Other_Marks, 0), no_effect);
    } else if (_WhatButton == 1) {
        // The value for an absent key is "NO" here, while autosave above takes "YES".
        switch_setting(m.prefs, "SP_Other_SliderCloseUp", tabula::kNO, SP_Other_SliderCloseUp_OnOff, at(SP_Other_Marks, 1),
                       no_effect);
    }
}

// Nothing is saved here, because each switch stores its key when it is tapped. A tap on the
// background ends here as well, through UI_TabOn_BGPanel.
void MenuShell::SP_TabOn_Accept() {
    MainMenuScr& m = hub();
    show(m.P_ShadowBG, false);
    show(m.P_Settings, false);
    show(m.P_MainButtons, true);
    UI_Change_BG();
}
