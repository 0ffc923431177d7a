// Small steps that every tab of the region panel shares: labels, round buttons, the current player,
// arcade switches, flags, who may act on a region, the hire-army button and the tabs' arcade tools.
#pragma once

#include <string>

#include "platform/ui.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"

namespace region_panel {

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

// The arcade tools of a tab, while arcade switch 0 is on: every tool of the panel hidden, then "Play
// for" the country `owner` when it is not the player, then the tab's own tools.
inline void arcade_extras(GamePlayScr& h, int owner, std::initializer_list<std::size_t> own) {
    if (!arcade(h, 0)) return;
    for (std::size_t k = 4; k <= 12; ++k) hub_objects::show(arcade_tool(h, k), false);
    if (owner != current_player(h)) {
        hub_objects::show(arcade_tool(h, 4), true);
        h.ARC_P_ADDI_PlayFor_ID = owner;
        put_flag(h, h.ARC_P_ADDI_PlayFor_Flag, owner);
        hub_objects::show(arcade_tool(h, 5), true);
    }
    for (std::size_t k : own) hub_objects::show(arcade_tool(h, k), true);
}


}  // namespace region_panel
