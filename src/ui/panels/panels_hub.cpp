// The settings switches, the display settings and the advert requests of the game-menu panels.
#include "ui/panels/panels_hub.h"

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "platform/audio.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "texts/lang.h"
#include "texts/language_scr.h"
#include "ui/map_hud/camera_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/panels/settings_switch.h"

using tabula::Node;
using tabula::Str;
using settings::no_effect;
using settings::switch_setting;

namespace {

// A null node is skipped, so the handlers below can pass members that still hold their nullptr
// default without testing them first.
void show(Node* o, bool on) {
    if (o) o->set_active(on);
}
Node* object_of(tabula::Image* image) { return image ? image->node() : nullptr; }
// A null node counts as not shown.
bool shown(Node* o) { return o && o->active(); }

template <class T>
T* at(const std::vector<T*>& list, int i) {
    // An index outside the list gives nullptr, the same result as an empty entry, so callers need
    // one null test for both cases.
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : nullptr;
}

// Exactly mark n of the list shown (none when n is outside it).
template <class T>
void only_mark(const std::vector<T*>& marks, int n) {
    // The walk covers the whole list instead of remembering the previous choice: whichever mark
    // was on goes off in the same pass, and a null entry is passed over by show.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // The choice is made at compile time because the two kinds of mark need different calls:
        // an Image is a widget whose node must be looked up, while a Node is switched directly.
        // With a plain if, the branch for the other type would not compile.
        if constexpr (std::is_same_v<T, tabula::Image>) {
            show(object_of(marks[i]), static_cast<int>(i) == n);
        } else {
            show(marks[i], static_cast<int>(i) == n);
        }
    }
}

// Ties a preference key to the hub field that mirrors it. The field is a pointer to member, so one
// table at compile time can serve the handler of all six switches.
struct Confirm {
    const char* key;
    Str PanelsHub::*mirror;
};
// The position in this table is the button number and also the index into SP_Confirms_Marks, so
// entries must keep the order of the buttons and marks.
constexpr std::array<Confirm, 6> kConfirms{{
    {"SP_Confirm_TurnComplete", &PanelsHub::SP_Confirm_TurnComplete_OnOff},
    {"SP_Confirm_ArmyHire", &PanelsHub::SP_Confirm_ArmyHire_OnOff},
    {"SP_Confirm_ArmyDisband", &PanelsHub::SP_Confirm_ArmyDisband_OnOff},
    {"SP_Confirm_TroopDisband", &PanelsHub::SP_Confirm_TroopDisband_OnOff},
    {"SP_Confirm_BuildingDestroy", &PanelsHub::SP_Confirm_BuildingDestroy_OnOff},
    {"SP_Confirm_RegionUpgrade", &PanelsHub::SP_Confirm_RegionUpgrade_OnOff},
}};

// Gives each map its own stored choice: prefix "PAU_Sea_" with map 2 becomes "PAU_Sea_2".
std::string map_key(const char* prefix, int map_id) { return prefix + std::to_string(map_id); }

// Without a preference store the choice still applies to the running scene; it is just not
// written.
void store_int(tabula::Prefs* prefs, const std::string& key, int value) {
    if (prefs) prefs->set_int(key, value);
}

}  // namespace

// --- Settings ------------------------------------------------------------------------------------

void PanelsHub::SP_TabOn_ButtonSwitch_Language(int _WhatButton) {
    GamePlayScr& h = hub();
    only_mark(SP_Language_Marks, _WhatButton);
    if (_WhatButton >= 0 && static_cast<std::size_t>(_WhatButton) < kLanguageCodes.size()) {
        // Replaced before ManualStart and before the store at the end, so both run with the new
        // code already in place.
        SP_LanguageSet = kLanguageCodes[static_cast<std::size_t>(_WhatButton)];
        if (h._LanguageScr) h._LanguageScr->ManualStart();
    }
    if (h.prefs) h.prefs->set_string("SP_Language", SP_LanguageSet.view());
}

void PanelsHub::SP_TabOn_ButtonSwitch_Confirms(int _WhatButton) {
    // Leaves before the table is indexed, so an unknown number neither flips nor stores anything.
    if (_WhatButton < 0 || static_cast<std::size_t>(_WhatButton) >= kConfirms.size()) return;
    const Confirm& c = kConfirms[static_cast<std::size_t>(_WhatButton)];
    // The member pointer is resolved on this hub here, which hands the shared switch the one
    // mirror field that belongs to the tapped button.
    switch_setting(hub().prefs, c.key, tabula::kYES, this->*c.mirror, object_of(at(SP_Confirms_Marks, _WhatButton)), no_effect);
}

void PanelsHub::SP_TabOn_ButtonSwitch_SFX(int _WhatButton) {
    GamePlayScr& h = hub();
    // Both switches share one mark list, sounds at 0 and music at 1; they differ in key, mirror
    // and the effect run with the new state. Any other number matches neither branch and changes
    // nothing.
    if (_WhatButton == 0) {
        switch_setting(h.prefs, "SP_Sounds", tabula::kYES, SP_Sounds_OnOff, object_of(at(SP_SFX_Marks, 0)),
                       [&h](bool on) { settings::set_sound_volumes(h.AUD_AllSounds, on); });
    } else if (_WhatButton == 1) {
        switch_setting(h.prefs, "SP_Music", tabula::kYES, SP_Music_OnOff, object_of(at(SP_SFX_Marks, 1)),
                       [&h](bool on) { settings::set_music(h.MUS_Maintrack, on); });
    }
}

void PanelsHub::SP_TabOn_ButtonSwitch_Other(int _WhatButton) {
    GamePlayScr& h = hub();
    if (_WhatButton == 0) {
        switch_setting(h.prefs, "SP_Other_Autosave", tabula::kYES, SP_Other_Autosave_OnOff, object_of(at(SP_Other_Marks, 0)), no_effect);
    } else if (_WhatButton == 1) {
        // The default here is "NO", unlike autosave above: with nothing stored yet, the first tap
        // gives "YES" and brings the slider up.
        switch_setting(h.prefs, "SP_Other_SliderCloseUp", tabula::kNO, SP_Other_SliderCloseUp_OnOff,
                       object_of(at(SP_Other_Marks, 1)), [&h](bool on) {
                           if (h.M_UI_MapCloseUpSlider) show(h.M_UI_MapCloseUpSlider->node(), on);
                       });
    }
}

// --- Display settings ------------------------------------------------------------------------------

namespace {

// A colour option of a map layer: the option in force, its per-map key, the layer's colour, the marks.
void colour_option(GamePlayScr& h, int& what_set, const char* key, const std::vector<tabula::Image*>& options,
                   tabula::WorldSprite* layer, const std::vector<Node*>& marks, int n) {
    // The number is recorded and stored before any range check. With five options, number 7 is
    // therefore remembered, the layer keeps its colour, and only_mark turns every mark off.
    what_set = n;
    store_int(h.prefs, map_key(key, h.Game_MapID), n);
    // The option widget itself is the data: the layer copies the colour the widget has on screen,
    // so there is no separate colour table, and recolouring the widget changes what the option
    // applies.
    if (const tabula::Image* option = at(options, n); option && layer) layer->color = option->color;
    only_mark(marks, n);
}

}  // namespace

void PanelsHub::PAU_P_Left_TabOn_Sea(int _WhatButton) {
    colour_option(hub(), PAU_P_Sea_WhatSet, "PAU_Sea_", PAU_P_Sea_Colors, hub().MAP_Sea, PAU_P_Sea_Marks, _WhatButton);
}

void PanelsHub::PAU_P_Left_TabOn_Landscape(int _WhatButton) {
    GamePlayScr& h = hub();
    // Follows the same steps as colour_option, but an option carries a sprite instead of a colour,
    // and that sprite goes onto both land layers.
    PAU_P_Landscape_WhatSet = _WhatButton;
    store_int(h.prefs, map_key("PAU_Landscape_", h.Game_MapID), _WhatButton);
    if (const tabula::Image* option = at(PAU_P_Landscape_Sprites, _WhatButton))
        for (tabula::WorldSprite* layer : {h.MAP_Underland, h.MAP_Overland})
            if (layer) layer->sprite = option->sprite;
    only_mark(PAU_P_Landscape_Marks, _WhatButton);
}

void PanelsHub::PAU_P_Left_TabOn_GridColor(int _WhatButton) {
    colour_option(hub(), PAU_P_GridColor_WhatSet, "PAU_GridColor_", PAU_P_GridColor_Colors, hub().MAP_Grid,
                  PAU_P_GridColor_Marks, _WhatButton);
}

namespace {

// The under-land layer shows with the alternate area style, unless the region areas are hidden.
void set_underland(GamePlayScr& h) {
    // The last alpha option is the one that hides the areas: with five options that is number 4.
    const int last = static_cast<int>(h.PAU_P_RegionsAlpha_Colors.size()) - 1;
    // Depends on two settings at once, so both of their handlers call this after recording their
    // own choice. With five alpha options, type 1 with alpha 2 shows the layer, type 1 with alpha
    // 4 hides it, and type 0 hides it whatever the alpha is.
    if (h.MAP_Underland) h.MAP_Underland->enabled = h.PAU_P_RegionsType_WhatSet != 0 && h.PAU_P_RegionsAlpha_WhatSet != last;
}

}  // namespace

void PanelsHub::PAU_P_Left_TabOn_RegionsType(int _WhatButton) {
    GamePlayScr& h = hub();
    PAU_P_RegionsType_WhatSet = _WhatButton;
    store_int(h.prefs, map_key("PAU_RegionsType_", h.Game_MapID), _WhatButton);
    // The marks record which sprites the areas hold now. A swap is its own inverse, so repeating
    // it for the style already in force would bring the other style back; hence a type swaps only
    // when its mark is off. The exception is type 1 while the loading panel is shown, which swaps
    // whatever its mark says.
    const bool swap = (_WhatButton == 1 && (!shown(at(PAU_P_RegionsType_Marks, 1)) || shown(LOA_P_Main))) ||
                      (_WhatButton == 0 && !shown(at(PAU_P_RegionsType_Marks, 0)));
    if (swap) {
        for (std::size_t i = 0; i < PAU_P_RegionsType_Types.size() && i < h.Regs_Areas_Colors.size(); ++i) {
            tabula::Image* alternate = PAU_P_RegionsType_Types[i];
            tabula::WorldSprite* area = h.Regs_Areas_Colors[i];
            // A region without an alternate keeps its sprite in both styles.
            if (!alternate || !area) continue;
            // Exchanges the two sprites, so the area's former one waits in the option widget for
            // the way back: area A and alternate B become area B and alternate A, and the same
            // loop later restores them. The copy must be taken before the area is overwritten, or
            // A would be lost.
            const tabula::Sprite spare = area->sprite;
            if (PAU_P_RegionsType_CurrentType) PAU_P_RegionsType_CurrentType->sprite = spare;
            area->sprite = alternate->sprite;
            alternate->sprite = spare;
        }
        // Moved only together with a swap, because the next tap reads the marks to learn which
        // sprites are in place.
        only_mark(PAU_P_RegionsType_Marks, PAU_P_RegionsType_WhatSet);
    }
    // Runs even when nothing was swapped, since the recorded type may have changed.
    set_underland(h);
}

void PanelsHub::PAU_P_Left_TabOn_RegionsAlpha(int _WhatButton) {
    GamePlayScr& h = hub();
    PAU_P_RegionsAlpha_WhatSet = _WhatButton;
    store_int(h.prefs, map_key("PAU_RegionsAlpha_", h.Game_MapID), _WhatButton);
    const int count = static_cast<int>(PAU_P_RegionsAlpha_Colors.size());
    // The recorded number may lie outside the list; the colour and the areas are then left alone,
    // while the marks and the under-land layer are still updated below.
    if (_WhatButton >= 0 && _WhatButton < count) {
        if (h.MAP_Overland) h.MAP_Overland->color = PAU_P_RegionsAlpha_Colors[static_cast<std::size_t>(_WhatButton)];
        const tabula::WorldSprite* first = h.Regs_Areas_Colors.empty() ? nullptr : h.Regs_Areas_Colors[0];
        const bool hide = _WhatButton == count - 1;
        // The first area stands for all of them, and the loop runs only when it is in the wrong
        // state. With five options, going from 1 to 4 finds it enabled and disables every area;
        // going from 1 to 2 changes nothing. This relies on the areas being switched together:
        // code that toggles a single one would mislead the test.
        if (first && first->enabled == hide)
            for (tabula::WorldSprite* area : h.Regs_Areas_Colors)
                if (area) area->enabled = !hide;
    }
    only_mark(PAU_P_RegionsAlpha_Marks, _WhatButton);
    set_underland(h);
}

void PanelsHub::PAU_P_Left_TabOn_Cities(int _WhatButton) {
    GamePlayScr& h = hub();
    const RegScr* first = h.Regs_Scrs.empty() ? nullptr : h.Regs_Scrs[0];
    Node* mark = at(PAU_P_Cities_Marks, _WhatButton);
    if (_WhatButton == 0) {
        switch_setting(h.prefs, "PAU_Cities_Cities", tabula::kYES, PAU_P_Cities_Cities_IsSet, mark, [&h, first](bool on) {
            // Region 0 speaks for every region: if its town is already in the wanted state the map
            // is left untouched, so towns have to be switched as a group.
            if (!first || !first->Reg_Town || first->Reg_Town->enabled == on) return;
            for (RegScr* r : h.Regs_Scrs) {
                if (!r || !r->Reg_Town) continue;
                r->Reg_Town->enabled = on;
                for (tabula::WorldSprite* flag : {r->Reg_Flag_Circle, r->Reg_Flag_Ico}) {
                    if (!flag) continue;
                    // With towns shown, a flag sits at the common offset from its parent, which
                    // PAU_P_Flags_Default_Position must already hold. With towns hidden, the flag
                    // takes over the town's own spot; world coordinates are used so that the
                    // result does not depend on which parents the two nodes have.
                    if (on) {
                        flag->node()->local_position = h.PAU_P_Flags_Default_Position;
                    } else {
                        flag->node()->set_world_position(r->Reg_Town->node()->world_position());
                    }
                }
            }
        });
    } else if (_WhatButton == 1) {
        switch_setting(h.prefs, "PAU_Cities_Flags", tabula::kYES, PAU_P_Cities_Flags_IsSet, mark, [&h, first](bool on) {
            // The circle of region 0 is the only state tested, so circles and icons must be
            // switched together, as the loop below does.
            if (!first || !first->Reg_Flag_Circle || first->Reg_Flag_Circle->enabled == on) return;
            for (RegScr* r : h.Regs_Scrs)
                if (r)
                    for (tabula::WorldSprite* flag : {r->Reg_Flag_Circle, r->Reg_Flag_Ico})
                        if (flag) flag->enabled = on;
        });
    } else if (_WhatButton == 2) {
        switch_setting(h.prefs, "PAU_Cities_Armies", tabula::kYES, PAU_P_Cities_Armies_IsSet, mark, [&h](bool on) {
            // Only the army node is tested, and the ship node follows it; switching ships
            // separately elsewhere would let the two drift apart.
            if (!h.MAP_Armies || h.MAP_Armies->active() == on) return;
            show(h.MAP_Armies, on);
            show(h.MAP_Ships, on);
        });
    }
}

namespace {

// Entry t of a theme table, when the table has one.
const tabula::Color* theme_colour(const PanelsHub::Colors& table, std::size_t t) { return t < table.size() ? &table[t] : nullptr; }

// Each widget of a group takes the colour: images and texts as their colour, outlines as theirs. The
// walk goes by the length of the group's first list and skips entries that another list lacks.
template <class Widget>
void paint(const std::vector<Widget*>& widgets, std::size_t n, const tabula::Color* colour) {
    // A theme that has no entry in this table leaves the group in its present colour.
    if (!colour) return;
    // Bounded by both lengths: with n at 6 and four texts, four are coloured; with n at 4 and six
    // texts, the last two keep their colour.
    for (std::size_t i = 0; i < n && i < widgets.size(); ++i)
        if (widgets[i]) widgets[i]->color = *colour;
}
template <class Widget>
void paint(const std::vector<Widget*>& widgets, const tabula::Color* colour) {
    paint(widgets, widgets.size(), colour);
}

}  // namespace

void PanelsHub::PAU_P_Left_TabOn_ButtonsColor(int _WhatButton) {
    GamePlayScr& h = hub();
    PAU_P_ButtonsColor_WhatSet = _WhatButton;
    // The key has no map number, so one theme serves all maps, unlike the layer options above.
    if (h.prefs) h.prefs->set_int("PAU_ButtonsColor", _WhatButton);
    // A negative number is still stored and clears the marks, but it must not reach the cast to an
    // unsigned table index.
    if (_WhatButton >= 0) {
        const auto t = static_cast<std::size_t>(_WhatButton);
        const tabula::Color* bgs = theme_colour(PAU_P_ButtonsColor_Colors_BGs, t);
        const tabula::Color* mark_bg = theme_colour(PAU_P_ButtonsColor_Colors_MarkBg, t);
        const tabula::Color* outs = theme_colour(PAU_P_ButtonsColor_Colors_Outs, t);
        const tabula::Color* icons = theme_colour(PAU_P_ButtonsColor_Colors_Icons, t);
        const tabula::Color* texts = theme_colour(PAU_P_ButtonsColor_Colors_Texts, t);

        // The colour fields that other panels read when they draw.
        if (bgs) h.Col_SaveSlot_Saved = h.Col_UI_ST_Buton_Researched = *bgs;
        if (mark_bg)
            for (tabula::Color* c : {&h.Col_UI_InList_Neutra, &h.Col_UI_InList_Ally, &h.Col_UI_InList_Vassal,
                                     &h.Col_UI_InList_Trade, &h.Col_UI_InList_Enemy})
                *c = *mark_bg;

        // The widgets coloured at once.
        paint(PAU_P_MarksBg_BGs, mark_bg);
        paint(PAU_P_Preoverviews_BGs, theme_colour(PAU_P_ButtonsColor_Colors_Preoverviews, t));
        paint(PAU_P_Panels_ColoredBGs, theme_colour(PAU_P_ButtonsColor_Colors_ColoredBg, t));
        paint(PAU_P_TCK_P_Circle_BG, bgs);
        paint(PAU_P_TCK_P_Circle_Outlne, outs);
        paint(PAU_P_TCK_P_Circle_Icon, icons);
        // The pairs hold addresses of the lists, so the loop copies pointers and paints the hub's
        // own widgets.
        for (auto [bg, out] : {std::pair{&PAU_P_CH_P_Icon_Plus_BGs, &PAU_P_CH_P_Icon_Plus_Outs},
                               std::pair{&PAU_P_CH_P_Icon_Hammer_BGs, &PAU_P_CH_P_Icon_Hammer_Outs}}) {
            paint(*bg, bgs);
            paint(*out, bg->size(), outs);
        }
        // The outline list leads this group: its length limits the row's other lists and the three
        // delete-button lists too, so a slot missing from it stays unpainted everywhere.
        const std::size_t sav = PAU_P_SAV_Button_Outs.size();
        paint(PAU_P_SAV_Button_Outs, outs);
        paint(PAU_P_SAV_Button_PlusIcons, sav, icons);
        paint(PAU_P_SAV_Button_TitleTxts, sav, texts);
        paint(PAU_P_SAV_Button_TurnsIcons, sav, icons);
        paint(PAU_P_SAV_Button_TurnsTxts, sav, texts);
        paint(PAU_P_DSAV_Button_BGs, sav, bgs);
        paint(PAU_P_DSAV_Button_Icons, sav, icons);
        paint(PAU_P_DSAV_Button_Outs, sav, outs);
        const std::size_t up = PAU_P_UP_Button_BGs.size();
        paint(PAU_P_UP_Button_BGs, bgs);
        paint(PAU_P_UP_Button_Outs, up, outs);
        paint(PAU_P_UP_Button_Icons, up, icons);
        paint(PAU_P_UP_Button_Txts, up, texts);
        paint(PAU_P_UP_Button_PriceTxts, up, texts);
        const std::size_t c = PAU_P_C_Button_Circles.size();
        paint(PAU_P_C_Button_Circles, bgs);
        // The icons and outlines of this group have theme tables of their own instead of the
        // shared icon and outline colours.
        paint(PAU_P_C_Button_Icons, c, theme_colour(PAU_P_ButtonsColor_Colors_C_Icons, t));
        paint(PAU_P_C_Button_IconsOuts, c, theme_colour(PAU_P_ButtonsColor_Colors_C_IconsOuts, t));
        paint(PAU_P_MUI_Country_Button_BG, bgs);
        for (auto [bg, icon, out, txt] : {std::tuple{&PAU_P_S_Button_BGs, &PAU_P_S_Button_Icons, &PAU_P_S_Button_Outs, &PAU_P_S_Button_Txts},
                                          std::tuple{&PAU_P_S2_Button_BGs, &PAU_P_S2_Button_Icons, &PAU_P_S2_Button_Outs, &PAU_P_S2_Button_Txts},
                                          std::tuple{&PAU_P_SL_Button_BGs, &PAU_P_SL_Button_Icons, &PAU_P_SL_Button_Outs, &PAU_P_SL_Button_Txts}}) {
            const std::size_t n = bg->size();
            paint(*bg, bgs);
            paint(*icon, n, icons);
            paint(*out, n, outs);
            paint(*txt, n, texts);
        }
        // This group has no background list, so its icons set the length.
        const std::size_t st = PAU_P_ST_Button_Icons.size();
        paint(PAU_P_ST_Button_Icons, icons);
        paint(PAU_P_ST_Button_Outs, st, outs);
        paint(PAU_P_ST_Button_Txts, st, texts);
        paint(PAU_P_Bonus_Button_BGs, bgs);
        paint(PAU_P_Bonus_Button_Outs, PAU_P_Bonus_Button_BGs.size(), outs);
        // Painted by its own length, not by that of the backgrounds.
        paint(PAU_P_Bonus_Button_Icons, icons);
    }
    only_mark(PAU_P_ButtonsColor_Marks, _WhatButton);
}

void PanelsHub::PAU_P_Left_TabOn_Interface(int _WhatButton) {
    GamePlayScr& h = hub();
    Node* mark = at(PAU_P_Interface_Marks, _WhatButton);
    if (_WhatButton == 0) {
        switch_setting(h.prefs, "PAU_Interface_MiniHUD", tabula::kNO, PAU_P_Interface_MiniHUD_IsSet, mark, [this](bool on) {
            // Inverted on purpose: switching the mini HUD on hides the parts it leaves out.
            for (Node* o : PAU_P_Interface_MiniHUD_Objects) show(o, !on);
        });
    } else if (_WhatButton == 1) {
        switch_setting(h.prefs, "PAU_Interface_ShowFPS", tabula::kNO, PAU_P_Interface_ShowFPS_IsSet, mark, [this, &h](bool on) {
            show(PAU_P_Interface_ShowFPS_FPS_GOB, on);
            // The camera script's permission follows the text's visibility, so the two change
            // together.
            if (h.CamScr) h.CamScr->fps_show_allowed = on;
        });
    }
}

// --- End of game -------------------------------------------------------------------------------------

void PanelsHub::GVD_P_DoOpen(int _WhatCountry) {
    GamePlayScr& h = hub();
    // The region panels are closed only if the HUD was on screen; when it is already hidden, this
    // step is skipped and the dialog simply opens.
    if (shown(h.Panel_Main_UI)) {
        h.CH_P_OffAllPanels();
        show(h.Panel_Main_UI, false);
    }
    show(h.Panels_Shadow_BG, true);
    show(GVD_P_Main, true);
    tabula::Button* cont = GVD_P_Butt_Continue ? GVD_P_Butt_Continue->get<tabula::Button>() : nullptr;
    // The dialog is reused, and an earlier "YouLost" leaves Continue disabled, so it is enabled
    // again before the issue is examined.
    if (cont) cont->interactable = true;
    const LanguageScr* texts = h._LanguageScr;
    // Sets both titles in one call, so a recognised issue can never leave the two showing
    // together. Without a language script the text becomes empty.
    auto set = [this](bool victory, Str text) {
        show(GVD_P_Title_Victory, victory);
        show(GVD_P_Title_Defeat, !victory);
        if (GVD_P_Text) GVD_P_Text->text = text.str();
    };
    if (GVD_P_WhatIssue == "AnotherWon") {
        set(false, texts ? texts->GVD_P_AnotherWon_S : Str());
    } else if (GVD_P_WhatIssue == "YouWon") {
        set(true, texts ? texts->GVD_P_YouWon_S : Str());
    } else if (GVD_P_WhatIssue == "YouLost") {
        set(false, texts ? texts->GVD_P_YouLost_S : Str());
        if (cont) cont->interactable = false;
    }
    // A country number outside the list keeps the flag drawn last, whereas the name below is
    // cleared.
    if (const tabula::WorldSprite* flag = at(h.Ctrs_Flags_and_Colors, _WhatCountry); flag && GVD_P_Flag_Ico) GVD_P_Flag_Ico->sprite = flag->sprite;
    if (GVD_P_Name_Txt)
        GVD_P_Name_Txt->text = _WhatCountry >= 0 && static_cast<std::size_t>(_WhatCountry) < h.Ctrs_Names.size()
                                   ? h.Ctrs_Names[static_cast<std::size_t>(_WhatCountry)].str()
                                   : std::string();
}

void PanelsHub::GVD_P_TabOn_Buttons(Str _WhatButton) {
    GamePlayScr& h = hub();
    if (_WhatButton == "Menu") {
        // Only the question is raised here; the dialog stays open beneath it, so declining does
        // not need to reopen anything.
        h.SUR_P_DoAsk("GVD_P_Menu");
        return;
    }
    const bool spectator = _WhatButton == "Spectator";
    // Unknown codes leave before the dialog is closed.
    if (_WhatButton != "Continue" && !spectator) return;
    show(h.Panels_Shadow_BG, false);
    show(GVD_P_Main, false);
    show(h.Panel_Main_UI, true);
    // Without game data, "Spectator" closes the dialog just as "Continue" does.
    if (spectator && h.MyData) {
        h.MyData->Game_SpectatorMode = tabula::kYES;
        show(PAU_P_SpectatorMode_Mark, true);
        show(h.M_UI_Button_NextTurn, false);
        show(h.M_UI_Button_Play, true);
    }
    // The redraws come last, when the HUD is visible again and spectator mode is already recorded,
    // so they work from the final state.
    h.M_UI_Do_SetPlayerPanel();
    h.EVL_P_Do_SetPlayerEvents(h.YTR_P_CountryID);
    h.Regs_Do_Paint_FlagCircles(h.YTR_P_CountryID);
    h.UI_Do_Refresh_NWS_CRN_Button();
}
