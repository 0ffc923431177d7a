// Small steps that every tab of the region panel shares: labels, round buttons, the current player,
// arcade switches, flags, who may act on a region, the hire-army button and the tabs' arcade tools.
#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"

namespace region_panel {

// Entry i of a widget list; null past its end.
template <class T>
T* item(const std::vector<T*>& list, std::size_t i) {
    return i < list.size() ? list[i] : nullptr;
}
inline void show(tabula::Image* image, bool on) {
    if (image) image->node()->set_active(on);
}

inline void set_text(tabula::Text* label, const std::string& text) {
    if (label) label->text = text;
}

// A round button shown (or hidden) in a colour.
inline void round(tabula::Image* button, bool shown, const tabula::Color& colour) {
    if (!button) return;
    button->color = colour;
    button->node()->set_active(shown);
}

inline int current_player(const GamePlayScr& h) { return h.MyData ? h.MyData->Game_Player_Currenting : -1; }

inline bool arcade(const GamePlayScr& h, std::size_t k) { return k < h.ARC_P_Marks_Bools.size() && h.ARC_P_Marks_Bools[k]; }

// The flag of country id on an image; nothing for an id outside the roster.
inline void put_flag(const GamePlayScr& h, tabula::Image* image, int id) {
    if (!image) return;
    if (const tabula::WorldSprite* flag = hub_objects::at(h.Ctrs_Flags_and_Colors, id)) image->sprite = flag->sprite;
}

// The player may act on what country `owner` holds: it is theirs, or arcade switch 2 lets them act anywhere.
inline bool may_act(const GamePlayScr& h, int owner) { return owner == current_player(h) || arcade(h, 2); }

inline void show_hire_army(GamePlayScr& h) {
    round(h.CH_P_Region_HireArmy_Butt, true, h.Col_UI_C_Buton_Circle);
    set_text(h.CH_P_Region_HireArmy_Butt_Price_Gold_Txt, h.UI_Do_Set_ResourceAmount_With_Spaces_InUI(h.Price_Army_Gold));
    set_text(h.CH_P_Region_HireArmy_Butt_Price_Recruits_Txt, h.UI_Do_Set_ResourceAmount_With_Spaces_InUI(h.Price_Army_Recruits));
}

inline tabula::Node* arcade_tool(GamePlayScr& h, std::size_t k) { return k < h.ARC_P_ADDI_Buttons.size() ? h.ARC_P_ADDI_Buttons[k] : nullptr; }

// The arcade tools of a tab, while arcade switch 0 is on: every tool of the panel hidden; tool 4 when
// the region is another country's; "Play for" (tool 5) the country `owner` when it is not the player;
// then the tab's own tools.
inline void arcade_tools(GamePlayScr& h, bool foreign_region, int owner, std::initializer_list<std::size_t> own) {
    if (!arcade(h, 0)) return;
    for (std::size_t k = 4; k <= 12; ++k) hub_objects::show(arcade_tool(h, k), false);
    if (foreign_region) hub_objects::show(arcade_tool(h, 4), true);
    if (owner != current_player(h)) {
        h.ARC_P_ADDI_PlayFor_ID = owner;
        put_flag(h, h.ARC_P_ADDI_PlayFor_Flag, owner);
        hub_objects::show(arcade_tool(h, 5), true);
    }
    for (std::size_t k : own) hub_objects::show(arcade_tool(h, k), true);
}
// The tools of a region's tab: tools 4 and 5 for another country's region.
inline void arcade_extras(GamePlayScr& h, int owner, std::initializer_list<std::size_t> own) {
    arcade_tools(h, owner != current_player(h), owner, own);
}

// A tab opened from the map: screenshot mode ends, with the HUD and the frame rate back, and the
// panel's sound plays.
inline void tab_opened(GamePlayScr& h) {
    if (h.PAU_P_ScreenshotMode_IsOn) {
        hub_objects::show(h.M_UI_FPS_Text_GOB, true);
        hub_objects::show(h.Panel_Main_UI, true);
        h.PAU_P_ScreenshotMode_IsOn = false;
    }
    if (h.SP_Sounds_OnOff == tabula::kYES && h.AUD_CH_P_Opened) h.AUD_CH_P_Opened->play();
}

// A tab drawn from scratch: every panel closed, the selected region's area in the selection colour
// (not for a sea), the region panel with the tab's page shown.
inline void open_page(GamePlayScr& h, tabula::Node* page, bool on_land = true) {
    h.CH_P_OffAllPanels();
    if (on_land)
        if (tabula::WorldSprite* area = hub_objects::at(h.Regs_Areas_Colors, h.WhatWasSelected_ID)) area->color = h.Col_Reg_Selected;
    hub_objects::show(h.CH_P_Main, true);
    hub_objects::show(page, true);
}

// The owner button with the owner's flag and the tab buttons of a region, `selected` in the selected
// colour; the army tab's button only when an army stands there.
inline void region_tab_buttons(GamePlayScr& h, int owner, const tabula::Image* selected, bool has_army) {
    round(h.CH_P_Owner_Butt, true, h.Col_UI_C_Buton_Circle);
    put_flag(h, h.CH_P_OwnerButt_Flag_Ico, owner);
    for (tabula::Image* tab : {h.CH_P_Region_Switch_Butt, h.CH_P_Buildings_Switch_Butt, h.CH_P_Garrison_Switch_Butt, h.CH_P_Army_Switch_Butt})
        if (tab != h.CH_P_Army_Switch_Butt || has_army) round(tab, true, tab == selected ? h.Col_UI_C_Buton_Selected : h.Col_UI_C_Buton_Circle);
}

// The actions of a region's tab: with the player's say over the region, the cover goes and, where no
// army stands, the hire-army button comes; otherwise the cover takes the actions. Whether the player
// may act.
inline bool region_actions(GamePlayScr& h, const DataClass_Reg& reg) {
    const bool may = may_act(h, reg.Reg_CurrentOwner);
    hub_objects::show(h.CH_P_ActionsBlockedPanel, !may);
    if (may && reg.Reg_HasArmy != tabula::kYES) show_hire_army(h);
    return may;
}


}  // namespace region_panel
