// The turn pass: countries take their turns one after another in id order, in one timed task, from a
// human player's completed turn to the next human player's your-turn card (or a stop, or the end of
// the game); and the controls that open, stop and speed it up.
#include <array>
#include <cstdint>
#include <string>

#include "diplomacy/country_scr.h"
#include "diplomacy/offers.h"
#include "platform/tasks.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/hub_objects.h"
#include "turn/stock.h"

using hub_objects::show;
using hub_objects::shown;
using tabula::kNO;
using tabula::kNull;
using tabula::kYES;
using tabula::Str;

namespace {

// The short waits of the pass (around the end-of-game dialog, the autosave and the card), which Boost
// does not remove.
constexpr double kShortWait = 0.001;
// The pause after each step of a computer turn when a pass opens.
constexpr float kComputerPause = 0.005f;
// News of this many turns ago and older is dropped when a turn begins.
constexpr int kNewsTurns = 4;
// The turn at whose start every economy factor returns to 1.
constexpr int kEconomyEndsAtTurn = 30;

bool arcade(const GamePlayScr& h, std::size_t mark) { return mark < h.ARC_P_Marks_Bools.size() && h.ARC_P_Marks_Bools[mark]; }

// The technologies whose completion sets a flag: the two main ones and the 21 of the lines.
struct LineTechnology {
    const char* id;
    tabula::StrArray DataClass_Ctr::*line;
    std::size_t index;
};
constexpr std::array<LineTechnology, 21> kLineTechnologies{{
    {"Army_L1_0", &DataClass_Ctr::Ctr_Tech_Army_Line_1, 0},     {"Army_L1_1", &DataClass_Ctr::Ctr_Tech_Army_Line_1, 1},
    {"Army_L1_2", &DataClass_Ctr::Ctr_Tech_Army_Line_1, 2},     {"Army_L1_3", &DataClass_Ctr::Ctr_Tech_Army_Line_1, 3},
    {"Army_L1_4", &DataClass_Ctr::Ctr_Tech_Army_Line_1, 4},     {"Army_L1_5", &DataClass_Ctr::Ctr_Tech_Army_Line_1, 5},
    {"Army_L2_0", &DataClass_Ctr::Ctr_Tech_Army_Line_2, 0},     {"Army_L2_1", &DataClass_Ctr::Ctr_Tech_Army_Line_2, 1},
    {"Army_L2_2", &DataClass_Ctr::Ctr_Tech_Army_Line_2, 2},     {"Army_L3_0", &DataClass_Ctr::Ctr_Tech_Army_Line_3, 0},
    {"Army_L3_1", &DataClass_Ctr::Ctr_Tech_Army_Line_3, 1},     {"Army_L3_2", &DataClass_Ctr::Ctr_Tech_Army_Line_3, 2},
    {"Region_L1_0", &DataClass_Ctr::Ctr_Tech_Region_Line_1, 0}, {"Region_L1_1", &DataClass_Ctr::Ctr_Tech_Region_Line_1, 1},
    {"Region_L2_0", &DataClass_Ctr::Ctr_Tech_Region_Line_2, 0}, {"Region_L2_1", &DataClass_Ctr::Ctr_Tech_Region_Line_2, 1},
    {"Region_L2_2", &DataClass_Ctr::Ctr_Tech_Region_Line_2, 2}, {"Region_L3_0", &DataClass_Ctr::Ctr_Tech_Region_Line_3, 0},
    {"Region_L3_1", &DataClass_Ctr::Ctr_Tech_Region_Line_3, 1}, {"Region_L3_2", &DataClass_Ctr::Ctr_Tech_Region_Line_3, 2},
    {"Region_L4_0", &DataClass_Ctr::Ctr_Tech_Region_Line_4, 0},
}};

// The flag a completed technology sets; an id of no technology sets nothing.
void complete_technology(DataClass_Ctr& c, Str id) {
    if (id == "Army_Main") {
        c.Ctr_Tech_Army_Main = kYES;
    } else if (id == "Region_Main") {
        c.Ctr_Tech_Region_Main = kYES;
    } else {
        for (const LineTechnology& t : kLineTechnologies) {
            if (id != t.id) continue;
            tabula::StrArray& line = c.*t.line;
            if (t.index < line.size()) line[t.index] = kYES;
            return;
        }
    }
}

const tabula::WorldSprite* flag_of(const GamePlayScr& h, int country) { return hub_objects::at(h.Ctrs_Flags_and_Colors, country); }

}  // namespace

// --- Opening and advancing -------------------------------------------------------------------------

void TurnHub::TRN_P_Do_Open() {
    GamePlayScr& h = hub();
    if (!h.MyData) return;
    const bool spectator = h.MyData->Game_SpectatorMode == kYES;
    show(M_UI_Button_Stop, arcade(h, 0) || arcade(h, 2) || spectator);
    show(M_UI_Button_Boost, !spectator);
    TRN_P_WaitSeconds_long = kComputerPause;
    show(h.Panel_Main_UI, false);
    show(TRN_P_Main, true);
    TRN_P_StopAtTheEnd = false;
    TRN_P_TurnInitsiator_ID = spectator ? -1 : h.MyData->Game_Player_Currenting;
    TRN_P_TaskHandle.stop();
    if (h.tasks && !h.Ctrs_Scrs.empty()) TRN_P_TaskHandle = h.tasks->start(TRN_P_Do_Scroll_Ie(TRN_P_Do_Start()));
}

int TurnHub::TRN_P_Do_Start() {
    GamePlayScr& h = hub();
    DataClass_Game& g = *h.MyData;
    int w = g.Game_Player_Currenting + 1;
    if (w < 0 || static_cast<std::size_t>(w) >= h.Ctrs_Scrs.size()) w = 0;
    if (w != 0) return w;

    // A new turn of the game.
    ++g.Game_Turn_Currenting;
    --g.Game_AI_Mark_3;
    --g.Game_AI_Mark_1;
    --g.Game_AI_Mark_2;
    // News ageing, over the slots the news tab has and the record holds (a save may hold fewer).
    const std::size_t slots = std::min({h.NWS_P_Slots_Center_Icons.size(), g.NWS_P_Issues.size(), g.NWS_P_HappnedTurn.size()});
    for (std::size_t j = 0; j < slots; ++j) {
        if (g.NWS_P_Issues[j] == kNull || g.NWS_P_HappnedTurn[j] > g.Game_Turn_Currenting - kNewsTurns) continue;
        g.NWS_P_Issues[j] = kNull;
        --g.NWS_P_Issues_Amount;
    }
    if (g.Game_Turn_Currenting == kEconomyEndsAtTurn)
        for (std::size_t i = 0; i < h.Ctrs_Scrs.size(); ++i)
            if (DataClass_Ctr* c = hub_objects::country_data(h, static_cast<int>(i))) c->Ctr_Economy = 1.0f;
    return w;
}

void TurnHub::TRN_P_Do_Close() { show(TRN_P_Main, false); }

// --- One country's turn ------------------------------------------------------------------------------

void TurnHub::TRN_P_Do_CountryTurnStart(int _WhatCountry) {
    GamePlayScr& h = hub();
    CountryScr* scr = hub_objects::country(h, _WhatCountry);
    if (!scr) return;
    DataClass_Ctr& c = *scr->MyData;
    const bool initiator = _WhatCountry == TRN_P_TurnInitsiator_ID;
    const bool player = c.Ctr_IsPlayer == kYES;

    // Move points (set to 1, also abroad) and the garrisons of its own regions.
    for (std::size_t r = 0; r < h.Regs_Scrs.size(); ++r) {
        RegScr* reg = hub_objects::region(h, static_cast<int>(r));
        if (!reg) continue;
        if (reg->MyData->Reg_HasArmy == kYES && reg->Army_Mydata->Army_CurrentOwner == _WhatCountry) reg->Army_Mydata->Army_MovePoints = 1;
        if (reg->MyData->Reg_CurrentOwner == _WhatCountry) h.Reg_Do_Restore_Garrison(static_cast<int>(r));
    }
    for (std::size_t s = 0; s < h.Seas_Scrs.size(); ++s)
        if (SeaScr* sea = hub_objects::sea(h, static_cast<int>(s));
            sea && sea->MyData->Sea_HasArmy == kYES && sea->Army_Mydata->Army_CurrentOwner == _WhatCountry)
            sea->Army_Mydata->Army_MovePoints = 1;

    // A computer country's recruit stop lasts until its next turn start.
    if (!initiator && !player && c.Ctr_DontReceiveRecruits == kYES) c.Ctr_DontReceiveRecruits = kNO;

    // Income.
    Ctr_Do_CountProfits(_WhatCountry);
    if (arcade(h, 1) && h.MyData->Game_SpectatorMode != kYES && (initiator || player)) {
        for (int* profit : {&scr->MyProfit_Gold, &scr->MyProfit_Food, &scr->MyProfit_Recruits})
            if (*profit < 0) *profit = 0;
    }
    for (auto [stock_of, profit] : {std::pair{&c.Ctr_Gold, scr->MyProfit_Gold}, std::pair{&c.Ctr_Food, scr->MyProfit_Food},
                                    std::pair{&c.Ctr_Recruits, scr->MyProfit_Recruits}}) {
        *stock_of = stock::add(*stock_of, profit);
        if (*stock_of < 0) *stock_of = 0;
    }

    // Research: a negative count neither counts down nor completes.
    if (c.Ctr_Tech_ResearchingTech_Str != kNull && c.Ctr_Tech_TurnsLeft >= 0) {
        const int left = c.Ctr_Tech_TurnsLeft;
        c.Ctr_Tech_TurnsLeft = left - 1;
        if (left <= 1) {
            c.Ctr_Tech_TurnsLeft = 0;
            complete_technology(c, c.Ctr_Tech_ResearchingTech_Str);
            c.Ctr_Tech_ResearchingTech_Str = kNull;
        }
    }

    scr->Diplomacy_Update_CHANGEDs();

    if (c.Ctr_Enemies_Amt >= 1) {
        ++c.Ctr_Turns_In_War_Row_Amt;
        c.Ctr_Turns_In_Peace_Row_Amt = 0;
    } else {
        ++c.Ctr_Turns_In_Peace_Row_Amt;
        c.Ctr_Turns_In_War_Row_Amt = 0;
    }
}

void TurnHub::TRN_P_DoSet_FlagStrip(int _WhatCountry) {
    GamePlayScr& h = hub();
    const int n = static_cast<int>(h.Ctrs_Scrs.size());
    if (n <= 0) return;
    auto around = [n, _WhatCountry](int k) { return ((_WhatCountry + k) % n + n) % n; };
    const struct {
        tabula::Image* image;
        int k;
    } strip[5] = {{TRN_P_C_Ctr_Flag, 0}, {TRN_P_R1_Ctr_Flag, 1}, {TRN_P_R2_Ctr_Flag, 2}, {TRN_P_L1_Ctr_Flag, -1}, {TRN_P_L2_Ctr_Flag, -2}};
    for (const auto& s : strip)
        if (const tabula::WorldSprite* flag = flag_of(h, around(s.k)); flag && s.image) s.image->sprite = flag->sprite;
    if (TRN_P_C_Ctr_Name)
        TRN_P_C_Ctr_Name->text = static_cast<std::size_t>(_WhatCountry) < h.Ctrs_Names.size() ? h.Ctrs_Names[static_cast<std::size_t>(_WhatCountry)].str() : "";
}

tabula::Task TurnHub::TRN_P_Do_Scroll_Ie(int _WhatCountry) {
    GamePlayScr& h = hub();
    int w = _WhatCountry;
    auto turn_over = [this](int country) {
        if (after_country_turn) after_country_turn(country);
    };
    for (;;) {
        if (!h.MyData) co_return;
        DataClass_Game& g = *h.MyData;
        CountryScr* scr = hub_objects::country(h, w);
        if (!scr) {
            // Only a scene whose country objects lost their records gets here: the pass ends visibly.
            TRN_P_Do_Close();
            co_return;
        }
        DataClass_Ctr& c = *scr->MyData;
        g.Game_Player_Currenting = w;
        if (c.Ctr_Regions_Amt >= 1) TRN_P_Do_CountryTurnStart(w);

        // The branch, by the counts after the turn start.
        const bool regions = c.Ctr_Regions_Amt >= 1;
        const bool player = c.Ctr_IsPlayer == kYES;
        const bool initiator = w == TRN_P_TurnInitsiator_ID;

        if (regions && !initiator && !player) {
            // A computer country: its script, which hands back each pause it makes.
            ComputerTurnState script;
            for (;;) {
                const ComputerStep s = TRN_P_Do_ComputerStep(w, script);
                if (s.done) break;
                co_await tabula::Wait{s.pause};
            }
            turn_over(w);
            if (!h.MyData || !scr->MyData) co_return;
            // The end of a computer country's turn: a pending Stop is obeyed while it still holds
            // regions (else it stays pending for the next one that does).
            if (scr->MyData->Ctr_Regions_Amt >= 1 && TRN_P_StopAtTheEnd) {
                TRN_P_Do_Close();
                Ctrs_Do_Check_AliveStatus_And_Annul();
                co_await tabula::Wait{kShortWait};
                YTR_P_CountryID = w;
                YTR_P_DoOpen();
                co_return;
            }
            if (h.MyData->Game_SpectatorMode == kYES) Ctrs_Do_Check_AliveStatus_And_Annul();
            w = TRN_P_Do_Start();
            continue;
        }

        if (regions) {
            // A human player's country, or the turn initiator without the player flag.
            TRN_P_Do_Close();
            if (player && !arcade(h, 1)) {
                const struct {
                    bool due;
                    Str key;
                } maintenance[4] = {
                    {c.Ctr_Gold < 1 && scr->MyCosts_Gold_For_Troops > 0, event_key::kNotEnoughGoldForArmy},
                    {c.Ctr_Food < 1 && scr->MyCosts_Food_For_Troops > 0, event_key::kNotEnoughFoodForArmy},
                    {c.Ctr_Gold < 1 && scr->MyCosts_Gold_For_Recruits > 0, event_key::kNotEnoughGoldForRecruits},
                    {c.Ctr_Food < 1 && scr->MyCosts_Food_For_Recruits > 0, event_key::kNotEnoughFoodForRecruits},
                };
                for (const auto& m : maintenance)
                    if (m.due) scr->Events_Post(m.key, w);
            }
            if (!arcade(h, 1)) Ctr_Do_NoRecourcesLooses(w);
            Ctrs_Do_Check_AliveStatus_And_Annul();
            turn_over(w);

            if (g.Game_WinnerOrDefeaterIsShown != kYES && g.Game_TheWinner >= 0) {
                g.Game_WinnerOrDefeaterIsShown = kYES;
                co_await tabula::Wait{kShortWait};
                if (!h.MyData) co_return;
                h.GVD_P_WhatIssue = h.MyData->Game_TheWinner == w ? Str("YouWon") : Str("AnotherWon");
                h.GVD_P_DoOpen(h.MyData->Game_TheWinner);
                co_return;
            }
            if (h.SP_Other_Autosave_OnOff == kYES) {
                if (h.M_UI_WRM_Text && h._LanguageScr) h.M_UI_WRM_Text->text = h._LanguageScr->OTH_Txt_Autosaving_S.str();
                h.SAV_P_WhatMode = "Save";
                show(h.WAI_P_Main, true);
                co_await tabula::Wait{kShortWait};
                h.Data_Save(0);
                co_await tabula::Wait{kShortWait};
                show(h.WAI_P_Main, false);
                if (h.M_UI_WRM_Text) h.M_UI_WRM_Text->text.clear();
            }
            co_await tabula::Wait{kShortWait};
            YTR_P_CountryID = w;
            YTR_P_DoOpen();
            co_return;
        }

        // A country without regions: the defeat of the human players, or passed over at once.
        const bool players_hold_none = g.Game_AllPlayersRegions < 1;
        if ((g.Game_VictoryDefeatResult != "PlayerLost" && players_hold_none && player) ||
            (g.Game_SpectatorMode != kYES && players_hold_none && initiator)) {
            TRN_P_Do_Close();
            Ctrs_Do_Check_AliveStatus_And_Annul();
            turn_over(w);
            co_await tabula::Wait{kShortWait};
            if (!h.MyData) co_return;
            DataClass_Game& now = *h.MyData;
            now.Game_WinnerOrDefeaterIsShown = kYES;
            now.Game_TheWinner = 0;
            now.Game_VictoryDefeatResult = "PlayerLost";
            h.GVD_P_WhatIssue = "YouLost";
            h.GVD_P_DoOpen(w);
            co_return;
        }
        turn_over(w);
        w = TRN_P_Do_Start();
    }
}

// --- Controls ----------------------------------------------------------------------------------------

void TurnHub::UI_TabOn_CompleteTurn() {
    GamePlayScr& h = hub();
    h.SUR_P_DoAsk("CompleteTurn", 0, h.SP_Confirm_TurnComplete_OnOff);
}

void TurnHub::UI_TabOn_StartAutoPlay() {
    GamePlayScr& h = hub();
    for (std::size_t i = 0; i < h.Ctrs_Scrs.size() && i < TRN_P_AutoPlayCountriesCopies.size(); ++i) {
        DataClass_Ctr* c = hub_objects::country_data(h, static_cast<int>(i));
        if (!c) continue;
        TRN_P_AutoPlayCountriesCopies[i] = c->Ctr_IsPlayer;
        c->Ctr_IsPlayer = kNO;
    }
    TRN_P_AutoPlay_Running = true;
    h.CH_P_OffAllPanels();
    TRN_P_Do_Open();
}

void TurnHub::UI_TabOn_StopAutoPlay() {
    GamePlayScr& h = hub();
    TRN_P_StopAtTheEnd = true;
    if (!h.MyData || h.MyData->Game_SpectatorMode != kYES || !TRN_P_AutoPlay_Running) return;
    for (std::size_t i = 0; i < h.Ctrs_Scrs.size() && i < TRN_P_AutoPlayCountriesCopies.size(); ++i) {
        DataClass_Ctr* c = hub_objects::country_data(h, static_cast<int>(i));
        if (!c) continue;
        c->Ctr_IsPlayer = TRN_P_AutoPlayCountriesCopies[i];
        TRN_P_AutoPlayCountriesCopies[i] = kNO;
    }
    TRN_P_AutoPlay_Running = false;
}

void TurnHub::UI_TabOn_BoostTurn() { TRN_P_WaitSeconds_long = 0; }
