// Arcade mode: the panel with its eight switches and the seven ages, and the editing tools that switch
// 0 puts on the HUD and into the region panel.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string>

#include "diplomacy/country_scr.h"
#include "military/troops.h"
#include "platform/ui.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "ui/map_hud/reg_scr.h"

using hub_objects::show;
using tabula::Str;

namespace {

// The ages the buttons 101..107 set, in the order of their buttons and marks.
constexpr std::array<const char*, 7> kAges = {"2021", "1945", "1914", "1800", "1700", "400", "-200"};

// Without a game record there is no current player, which is given as -1.
int current_player(const GamePlayScr& h) { return h.MyData ? h.MyData->Game_Player_Currenting : -1; }

// The region a region tool acts on: the selected region, or the region of the selected army. A sea or
// ship selection has a sea's id, which names no region here.
RegScr* selected_region(const GamePlayScr& h) {
    if (kinds::place_of(h.WhatWasSelectedLast) != kinds::kRegion) return nullptr;
    return hub_objects::region(h, h.WhatWasSelected_ID);
}

// Empties building slot s of a region with its three yields.
void clear_building(DataClass_Reg& reg, std::size_t s) {
    if (s >= reg.Reg_Buildings.size()) return;
    reg.Reg_Buildings[s] = tabula::kNull;
    // The yield lists may be shorter than the building list, so each is checked against its own
    // size.
    for (std::vector<int>* yields : {&reg.Reg_Buildings_Profit_Gold, &reg.Reg_Buildings_Profit_Food, &reg.Reg_Buildings_Profit_Recruits})
        if (s < yields->size()) (*yields)[s] = 0;
}

// What a resource field gives: "-", an empty text or a number of 0 or less give 0 (and the field shows
// "0"); a number above 0 gives itself. A text that is no whole number within 32 bits gives nothing, and
// the stock stays as it is.
bool field_amount(tabula::TextField& field, int& amount) {
    const std::string& text = field.text();
    if (text.empty() || text == "-") {
        amount = 0;
    } else {
        int value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // Both checks are needed: the error catches a text without leading digits or a value too
        // large, such as "3000000000", and the end check catches a number with a tail, such as
        // "12a", where parsing stops at the "a" after reading 12.
        if (error != std::errc{} || stop != end) return false;
        // A negative number is cut to 0, so "-5" sets the stock to 0 and the field is rewritten as
        // "0" below.
        amount = std::max(value, 0);
    }
    if (amount == 0) field.set_text_quietly("0");
    return true;
}

}  // namespace

// The origin is stored first because the close codes and the accept button read it later. An
// origin other than the two handled here opens nothing, but the marks are still refreshed.
void PanelsHub::ARC_P_DoOpen(Str _From) {
    GamePlayScr& h = hub();
    ARC_P_WhereWasOpenedFrom = _From;
    if (_From == Str("M_UI")) {
        h.CH_P_OffAllPanels();
        show(h.Panel_Main_UI, false);
        show(h.Panels_Shadow_BG, true);
        show(ARC_P_Main, true);
    } else if (_From == Str("PAU_P")) {
        show(PAU_P_Main, false);
        show(ARC_P_Main, true);
    }
    // The marks are redrawn from the stored switches on each opening; an icon without a switch of
    // its own is hidden.
    for (std::size_t k = 0; k < ARC_P_Marks_Icons.size(); ++k)
        if (ARC_P_Marks_Icons[k]) show(ARC_P_Marks_Icons[k]->node(), k < ARC_P_Marks_Bools.size() && ARC_P_Marks_Bools[k]);
}

void PanelsHub::PAU_P_TabOn_ArcadeMode() { ARC_P_DoOpen("PAU_P"); }

// One handler for the whole panel, told apart by code: -2 goes back to the pause panel, -1 to the
// map HUD, 0 to 100 flip a switch and 101 to 107 set an age. Other codes do nothing.
void PanelsHub::ARC_P_TabOn_Buttons(int _WhatButton) {
    GamePlayScr& h = hub();
    if (_WhatButton == -2) {
        show(ARC_P_Main, false);
        show(PAU_P_Main, true);
    } else if (_WhatButton == -1) {
        // Closes only a panel that was opened from one of the two known places; otherwise the
        // screen stays as it is.
        if (ARC_P_WhereWasOpenedFrom != Str("M_UI") && ARC_P_WhereWasOpenedFrom != Str("PAU_P")) return;
        show(h.Panel_Main_UI, true);
        show(h.Panels_Shadow_BG, false);
        show(ARC_P_Main, false);
    } else if (_WhatButton >= 0 && _WhatButton <= 100) {
        // Only the scene's switches flip; a code past them names none.
        const auto k = static_cast<std::size_t>(_WhatButton);
        if (k >= ARC_P_Marks_Bools.size()) return;
        ARC_P_Marks_Bools[k] = !ARC_P_Marks_Bools[k];
        const bool on = ARC_P_Marks_Bools[k];
        if (k < ARC_P_Marks_Icons.size() && ARC_P_Marks_Icons[k]) show(ARC_P_Marks_Icons[k]->node(), on);
        // Switch 0 also shows or hides the editing tools, on the HUD and in the region panel
        // alike. The player panel is refreshed only when they appear.
        if (k == 0) {
            for (tabula::Node* tool : h.ARC_P_ADDI_Buttons) show(tool, on);
            if (on) h.M_UI_Do_SetPlayerPanel();
        }
    } else if (_WhatButton >= 101 && _WhatButton <= 107) {
        // Code 101 gives entry 0, "2021", and 107 gives entry 6, "-200"; the range test above
        // keeps the index inside the list.
        h.Game_DoSet_Age(kAges[static_cast<std::size_t>(_WhatButton - 101)]);
    }
}

// The order of the branches matters: the player, resource, country and rank tools return before
// the region lookup, because they must work with no region selected. What is left needs a region
// with data, and an unknown code falls through without effect.
void PanelsHub::ARC_P_TabOn_AdditionalButtons(Str _Code) {
    GamePlayScr& h = hub();
    if (!h.MyData) return;
    DataClass_Game& game = *h.MyData;
    const int me = current_player(h);

    if (_Code == Str("IsPlayer")) {
        DataClass_Ctr* c = hub_objects::country_data(h, me);
        if (!c) return;
        const bool was_player = c->Ctr_IsPlayer == tabula::kYES;
        c->Ctr_IsPlayer = was_player ? tabula::kNO : tabula::kYES;
        // Both totals move together with the flag, and the result is then derived from the region
        // total. With one player country of 5 regions, switching it off leaves 0 regions and sets
        // "PlayerLost"; switching it on again gives 5 and "Null". With a second player country of
        // 8 regions, 8 would remain and the result would stay "Null".
        game.Game_Players_Amount += was_player ? -1 : 1;
        game.Game_AllPlayersRegions += was_player ? -c->Ctr_Regions_Amt : c->Ctr_Regions_Amt;
        show(h.ARC_P_ADDI_IsPlayer_Mark, !was_player);
        show(h.EVL_P_MainTitle, !was_player);
        if (game.Game_AllPlayersRegions <= 0) game.Game_VictoryDefeatResult = "PlayerLost";
        else game.Game_VictoryDefeatResult = "Null";
        return;
    }

    struct Field {
        // Each row ties a code to a text field of the hub and to the stock of the country it sets,
        // both as member pointers, so one loop serves all three resources.
        const char* code;
        tabula::TextField* GamePlayScr::*field;
        int DataClass_Ctr::*stock;
    };
    static constexpr Field kFields[] = {{"SetGold", &GamePlayScr::ARC_P_ADDI_IF_Gold, &DataClass_Ctr::Ctr_Gold},
                                        {"SetFood", &GamePlayScr::ARC_P_ADDI_IF_Food, &DataClass_Ctr::Ctr_Food},
                                        {"SetRecruits", &GamePlayScr::ARC_P_ADDI_IF_Recruits, &DataClass_Ctr::Ctr_Recruits}};
    for (const Field& f : kFields) {
        if (_Code != Str(f.code)) continue;
        tabula::TextField* field = h.*f.field;
        DataClass_Ctr* c = hub_objects::country_data(h, me);
        int amount = 0;
        // A text that cannot be read leaves here, before the stock is written or the panel
        // refreshed.
        if (!field || !c || !field_amount(*field, amount)) return;
        c->*f.stock = amount;
        h.M_UI_Do_SetPlayerPanel();
        return;
    }

    if (_Code == Str("SwitchCountry")) {
        // The chosen country is checked before anything closes, so a choice without country data
        // leaves the screen and the current player alone.
        if (!hub_objects::country_data(h, ARC_P_ADDI_PlayFor_ID)) return;
        h.CH_P_OffAllPanels();
        h.YTR_P_CountryID = ARC_P_ADDI_PlayFor_ID;
        game.Game_Player_Currenting = ARC_P_ADDI_PlayFor_ID;
        h.YTR_P_DoOpen();
        return;
    }

    // Ranks apply to armies and ships. This has to come before the region lookup, which gives no
    // region for a ship.
    if (_Code == Str("RangPlus") || _Code == Str("RangMinus")) {
        const Str kind = h.WhatWasSelectedLast;
        if (kind != kinds::kArmy && kind != kinds::kShip) return;
        if (_Code == Str("RangPlus")) h.Battle_Do_Up_Rangs(h.WhatWasSelected_ID, kind);
        else h.Battle_Do_Down_Rangs(h.WhatWasSelected_ID, kind);
        if (kind == kinds::kArmy) h.CH_P_TabOn_Army_Switch();
        else h.CH_P_TabOn_Ship_Switch();
        return;
    }

    // The region tools.
    RegScr* r = selected_region(h);
    if (!r || !r->MyData) return;
    DataClass_Reg& reg = *r->MyData;
    const int id = h.WhatWasSelected_ID;
    if (_Code == Str("ConquerRegion")) {
        // Read before the change of owner, which would otherwise hide who held the region.
        const int former = reg.Reg_CurrentOwner;
        h.Reg_Do_ChangeOwner(id, me);
        const DataClass_Ctr* lost = hub_objects::country_data(h, former);
        // Tested after the change of owner, so it looks at what the former owner has left. At 0
        // regions or fewer the event is raised and its diplomacy annulled; taking a region the
        // player already holds skips this.
        if (former != me && lost && lost->Ctr_Regions_Amt <= 0) {
            h.EVL_P_Do_SetPlayerEvents(me);
            if (CountryScr* c = hub_objects::country(h, former)) c->Country_Do_Annul_Diplomacy();
        }
        h.CH_P_OffAllPanels();
        h.M_UI_Do_SetPlayerPanel();
        h.Regs_Do_Paint_FlagCircles(me);
    } else if (_Code == Str("UpgradesPlus")) {
        // All levels are written before the garrison is restored, so the restore works on the new
        // levels. The same order holds for the downgrade below.
        reg.Reg_Region_Lvl = 2;
        reg.Reg_Barrack_Lvl = 3;
        reg.Reg_Garrison_Lvl = 3;
        reg.Reg_Wall_Lvl = 3;
        reg.Reg_Port_Lvl = 1;
        h.Reg_Do_Restore_Garrison(id);
        h.CH_P_TabOn_Region_Switch();
    } else if (_Code == Str("UpgradesMinus")) {
        reg.Reg_Region_Lvl = 1;
        reg.Reg_Barrack_Lvl = 1;
        reg.Reg_Garrison_Lvl = 1;
        reg.Reg_Wall_Lvl = 1;
        reg.Reg_Port_Lvl = 0;
        h.Reg_Do_Restore_Garrison(id);
        // Index 3 is the fourth building slot; it loses its building and yields with the
        // downgrade, while the other slots keep theirs.
        clear_building(reg, 3);
        h.CH_P_TabOn_Region_Switch();
        h.M_UI_Do_SetPlayerPanel();
    } else if (_Code == Str("GarrisonPlus") || _Code == Str("GarrisonMinus")) {
        if (_Code == Str("GarrisonPlus")) {
            h.Reg_Do_Restore_Garrison(id);
        } else {
            // Only slots that the panel has a place for are emptied: with 8 places and 10 garrison
            // slots, the last two keep their troops.
            const std::size_t n = std::min(h.CH_P_TroopSlots_GOB.size(), reg.Reg_GarrisonSlots.size());
            for (std::size_t s = 0; s < n; ++s) reg.Reg_GarrisonSlots[s] = tabula::kNull;
        }
        h.CH_P_TabOn_Region_Switch();
        h.CH_P_TabOn_Garrison_Switch();
    } else if (_Code == Str("DestroyAll")) {
        // Limited to the building slots the panel shows, in the same way as the garrison slots
        // above.
        const std::size_t n = std::min(h.CH_P_BuildingSlots_Butts.size(), reg.Reg_Buildings.size());
        for (std::size_t s = 0; s < n; ++s) clear_building(reg, s);
        h.M_UI_Do_SetPlayerPanel();
    }
}
