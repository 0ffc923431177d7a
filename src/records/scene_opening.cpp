// The gameplay scene's opening: the scene entry and the opening task.
#include <array>
#include <string>

#include "platform/app.h"
#include "platform/audio.h"
#include "platform/prefs.h"
#include "platform/tasks.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/not_used_script.h"
#include "texts/lang.h"
#include "texts/language_scr.h"
#include "tutorial/tutorial_scr.h"
#include "ui/map_hud/camera_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/panels/ads_scr.h"
#include "ui/panels/settings_switch.h"

using tabula::kNO;
using tabula::kYES;
using tabula::Str;

namespace {

constexpr int kFrameRate = 120;

void show(tabula::Node* o, bool on) {
    if (o) o->set_active(on);
}
void show(tabula::Image* image, bool on) {
    if (image) show(image->node(), on);
}
template <class T>
T* at(const std::vector<T*>& list, std::size_t i) {
    return i < list.size() ? list[i] : nullptr;
}

// A stored yes-no setting read into its mirror (the settings panel's rule).
Str read_switch(tabula::Prefs& prefs, const char* key, Str& mirror, tabula::Image* mark) {
    return settings::read_switch(prefs, key, mirror, mark ? mark->node() : nullptr);
}

// A yes-no setting that is stored: "YES" or "NO". A stored text that is neither counts as no stored
// setting, so the key goes and the caller completes it with its default, as for an absent key
// (otherwise the setting could never be switched again, and a turn button that asks by it would do
// nothing).
bool stored_switch(tabula::Prefs& prefs, const char* key) {
    if (!prefs.has_key(key)) return false;
    const std::string v = prefs.get_string(key);
    if (v == "YES" || v == "NO") return true;
    prefs.delete_key(key);
    return false;
}

// A stored option number, or the default when the key is absent or the number names no option of the
// scene's list.
int stored_option(tabula::Prefs& prefs, const std::string& key, int default_value, std::size_t options) {
    if (!prefs.has_key(key)) return default_value;
    const int n = prefs.get_int(key, default_value);
    return n >= 0 && static_cast<std::size_t>(n) < options ? n : default_value;
}

}  // namespace

void RecordsHub::Start() {
    GamePlayScr& h = hub();
    // The frame-rate target.
    if (app) app->set_target_frame_rate(kFrameRate);
    if (h._AdsScr) h._AdsScr->Start();

    // The map preparation, which ends with the hub preparation.
    if (PrepareScene && aaa_scr) {
        aaa_scr->Map_For_Prepare_ID = PrepareScene_ID;
        aaa_scr->Game_Do_Prepare();
    }
    // Every object gets records before anything can reach them: a slot that cannot be loaded leaves
    // the scene with this game.
    Game_Do_Set_StartRecord();

    // The opening, behind the wait panel.
    if (Start_IsAllowed && (!PrepareScene || PrepareScene_and_start)) {
        show(WAI_P_Main, true);
        if (WAI_P_Text) WAI_P_Text->text = "...";
        if (tasks) tasks->start(Start_ie());
    }
}

tabula::Task RecordsHub::Start_ie() {
    GamePlayScr& h = hub();

    // The opening runs in later frames than the scene's start.
    co_await tabula::Wait{0.001};

    // The save folder.
    if (app) Data_SaveLoadPath = app->persistent_data_path() + "/saves/";
    if (!prefs) co_return;  // a scene always has a store (GameplayScene keeps one of its own)
    tabula::Prefs& p = *prefs;

    // The language.
    if (p.has_key("SP_Language")) {
        for (tabula::Image* mark : h.SP_Language_Marks) show(mark, false);
        h.SP_LanguageSet = p.get_string("SP_Language");
        for (std::size_t i = 0; i < kLanguageCodes.size(); ++i)
            if (h.SP_LanguageSet == kLanguageCodes[i]) show(at(h.SP_Language_Marks, i), true);
    } else {
        h.SP_TabOn_ButtonSwitch_Language(0);
    }

    // The six confirmation switches.
    static constexpr std::array<const char*, 6> kConfirmKeys = {"SP_Confirm_TurnComplete", "SP_Confirm_ArmyHire",
                                                                "SP_Confirm_ArmyDisband", "SP_Confirm_TroopDisband",
                                                                "SP_Confirm_BuildingDestroy", "SP_Confirm_RegionUpgrade"};
    Str* confirms[6] = {&h.SP_Confirm_TurnComplete_OnOff, &h.SP_Confirm_ArmyHire_OnOff, &h.SP_Confirm_ArmyDisband_OnOff,
                        &h.SP_Confirm_TroopDisband_OnOff, &h.SP_Confirm_BuildingDestroy_OnOff, &h.SP_Confirm_RegionUpgrade_OnOff};
    for (std::size_t k = 0; k < kConfirmKeys.size(); ++k) {
        if (stored_switch(p, kConfirmKeys[k])) {
            read_switch(p, kConfirmKeys[k], *confirms[k], at(h.SP_Confirms_Marks, k));
        } else {
            h.SP_TabOn_ButtonSwitch_Confirms(static_cast<int>(k));
        }
    }

    // Sounds and music.
    if (stored_switch(p, "SP_Sounds")) {
        if (read_switch(p, "SP_Sounds", h.SP_Sounds_OnOff, at(h.SP_SFX_Marks, 0)) == kNO)
            settings::set_sound_volumes(h.AUD_AllSounds, false);
    } else {
        h.SP_TabOn_ButtonSwitch_SFX(0);
    }
    if (stored_switch(p, "SP_Music")) {
        const Str music = read_switch(p, "SP_Music", h.SP_Music_OnOff, at(h.SP_SFX_Marks, 1));
        if (music == kYES || music == kNO) settings::set_music(h.MUS_Maintrack, music == kYES);
    } else {
        h.SP_TabOn_ButtonSwitch_SFX(1);
    }

    // Autosave and the close-up slider.
    if (stored_switch(p, "SP_Other_Autosave")) {
        read_switch(p, "SP_Other_Autosave", h.SP_Other_Autosave_OnOff, at(h.SP_Other_Marks, 0));
    } else {
        h.SP_TabOn_ButtonSwitch_Other(0);
    }
    if (stored_switch(p, "SP_Other_SliderCloseUp")) {
        const Str slider = read_switch(p, "SP_Other_SliderCloseUp", h.SP_Other_SliderCloseUp_OnOff, at(h.SP_Other_Marks, 1));
        if (h.M_UI_MapCloseUpSlider && (slider == kYES || slider == kNO))
            show(h.M_UI_MapCloseUpSlider->node(), slider == kYES);
    } else {
        h.SP_TabOn_ButtonSwitch_Other(1);
    }

    // The feature buttons: advert bonuses and arcade mode.
    for (tabula::Node* o : {h.M_UI_Button_ADS_P, h.PAU_P_AdsNote_Button, h.M_UI_Button_ARC_P, h.PAU_P_ArcadeMode_Button,
                                  h.ARC_P_ADDI_PAU_P_Title})
        show(o, true);

    // The one-shot tutorial flag, reset before the load.
    Tutorial_IsOn = false;
    if (CamScr) CamScr->Map_Zoom_IsAllowed = true;
    if (p.has_key("TutorialMode") && p.get_string("TutorialMode") == "YES") {
        Tutorial_IsOn = true;
        if (CamScr) CamScr->Map_Zoom_IsAllowed = false;
        p.set_string("TutorialMode", "NO");
    }

    // The game.
    Data_Load();

    // The display settings of the loaded map.
    const std::string map = std::to_string(Game_MapID);
    if (!Tutorial_IsOn) {
        h.PAU_P_Left_TabOn_Sea(stored_option(p, "PAU_Sea_" + map, 0, h.PAU_P_Sea_Colors.size()));
        h.PAU_P_Left_TabOn_Landscape(stored_option(p, "PAU_Landscape_" + map, 0, h.PAU_P_Landscape_Sprites.size()));
        h.PAU_P_Left_TabOn_GridColor(stored_option(p, "PAU_GridColor_" + map, 0, h.PAU_P_GridColor_Colors.size()));
        if (p.has_key("PAU_RegionsType_" + map) && p.get_int("PAU_RegionsType_" + map) == 1) h.PAU_P_Left_TabOn_RegionsType(1);
        h.PAU_P_Left_TabOn_RegionsAlpha(stored_option(p, "PAU_RegionsAlpha_" + map, 3, h.PAU_P_RegionsAlpha_Colors.size()));
        if (!Regs_Scrs.empty() && Regs_Scrs[0] && Regs_Scrs[0]->Reg_Flag_Circle)
            h.PAU_P_Flags_Default_Position = Regs_Scrs[0]->Reg_Flag_Circle->node()->local_position;
        const struct {
            const char* key;
            Str& mirror;
        } layers[3] = {{"PAU_Cities_Cities", h.PAU_P_Cities_Cities_IsSet},
                       {"PAU_Cities_Flags", h.PAU_P_Cities_Flags_IsSet},
                       {"PAU_Cities_Armies", h.PAU_P_Cities_Armies_IsSet}};
        for (std::size_t code = 0; code < 3; ++code) {
            const auto& layer = layers[code];
            tabula::Node* mark = at(h.PAU_P_Cities_Marks, code);
            if (!p.has_key(layer.key)) {
                show(mark, true);
                layer.mirror = kYES;
                p.set_string(layer.key, "YES");
                continue;
            }
            layer.mirror = p.get_string(layer.key);
            if (layer.mirror == kYES) {
                show(mark, true);
            } else if (layer.mirror == kNO) {
                // Turned off through the layer's own switch, which flips "YES" back to "NO".
                layer.mirror = kYES;
                p.set_string(layer.key, "YES");
                h.PAU_P_Left_TabOn_Cities(static_cast<int>(code));
            }
        }
    }

    // The interface colour theme, in the tutorial too.
    h.PAU_P_Left_TabOn_ButtonsColor(stored_option(p, "PAU_ButtonsColor", 1, h.PAU_P_ButtonsColor_Marks.size()));

    // The two interface options.
    if (!Tutorial_IsOn) {
        const struct {
            const char* key;
            Str& mirror;
        } options[2] = {{"PAU_Interface_MiniHUD", h.PAU_P_Interface_MiniHUD_IsSet},
                        {"PAU_Interface_ShowFPS", h.PAU_P_Interface_ShowFPS_IsSet}};
        for (std::size_t code = 0; code < 2; ++code) {
            const auto& option = options[code];
            const bool present = p.has_key(option.key);
            const Str stored = present ? Str(p.get_string(option.key)) : kNO;
            if (stored == kYES) {
                // Turned on through the option's own switch, which flips "NO" back to "YES".
                option.mirror = kNO;
                p.set_string(option.key, "NO");
                h.PAU_P_Left_TabOn_Interface(static_cast<int>(code));
            } else if (stored == kNO) {
                option.mirror = kNO;
                show(at(h.PAU_P_Interface_Marks, code), false);
                if (code == 1) {
                    show(h.PAU_P_Interface_ShowFPS_FPS_GOB, false);
                    if (CamScr) CamScr->fps_show_allowed = false;
                }
                if (!present) p.set_string(option.key, "NO");
            } else {
                option.mirror = stored;
            }
        }
    }

    // The texts of the language and the loaded age.
    if (_LanguageScr) _LanguageScr->ManualStart();
    co_await tabula::Wait{0.001};

    // The game shown: the wait panel goes. The tutorial hides the zoom slider, switches the
    // confirmations and the autosave off, closes the notes or the your-turn card and starts; a normal
    // game chooses the first bonus of the advert bonus panel.
    show(WAI_P_Main, false);
    if (Tutorial_IsOn) {
        if (h.M_UI_MapCloseUpSlider) show(h.M_UI_MapCloseUpSlider->node(), false);
        for (Str* c : confirms) *c = kNO;
        h.SP_Other_Autosave_OnOff = kNO;
        if (h.TNT_P_Main && h.TNT_P_Main->active()) {
            h.TNT_P_TabOn_Accept_Or_Close();
        } else {
            h.YTR_P_TabOn_Start();
        }
        if (Tutorial_Scr) Tutorial_Scr->ManualStart();
        show(Tutorial_UI_Panel, true);
        show(Tutorial_Content, true);
        co_return;
    }
    h.ADS_P_TabOn_Buttons(2);
    co_await tabula::Wait{2};

    // Two seconds after the first bonus was chosen: whether the advert service has started.
    if (_AdsScr) _AdsScr->Do_Check_If_Is_IsInitialized();
    co_await tabula::Wait{3};

    // Three seconds later the service is asked, once, to start, or, when it started without an
    // advert, to load one.
    if (!_AdsScr) co_return;
    const bool panel_open = h.ADS_P_Main && h.ADS_P_Main->active();
    if (!_AdsScr->Ad_Is_Initalized && h.ADS_P_LogStatus != "Initialization_Connection" && !panel_open) {
        h.ADS_P_TabOn_Buttons(-100);
    } else if (_AdsScr->Ad_Is_Initalized && !_AdsScr->Ad_Is_Loaded && h.ADS_P_LogStatus != "Loading_Connection") {
        h.ADS_P_TabOn_Buttons(-102);
    }
}
