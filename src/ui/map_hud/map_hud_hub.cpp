#include "ui/map_hud/map_hud_hub.h"

#include <algorithm>
#include <cstdlib>

#include "diplomacy/country_scr.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "texts/language_scr.h"
#include "texts/text_codes.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

namespace {

constexpr int kMaxStock = 999'999;

void show(tabula::Node* o, bool on) {
    if (o) o->set_active(on);
}

// The record of country id, when the id names a bound country object.
DataClass_Ctr* country(GamePlayScr& h, int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= h.Ctrs_Scrs.size() || !h.Ctrs_Scrs[static_cast<std::size_t>(id)]) return nullptr;
    return h.Ctrs_Scrs[static_cast<std::size_t>(id)]->MyData.get();
}

}  // namespace

std::string MapHudHub::UI_Do_Set_ResourceAmount_With_Spaces_InUI(int amount) const {
    std::string text = std::to_string(amount);
    const std::size_t sign = amount < 0 ? 1 : 0;
    const std::size_t digits = text.size() - sign;
    if (digits >= 4 && digits <= 6) text.insert(text.size() - 3, 1, ' ');
    return text;
}

void MapHudHub::M_UI_Do_SetPlayerPanel() {
    GamePlayScr& h = hub();
    if (h.M_UI_WRM_Text) h.M_UI_WRM_Text->text.clear();
    if (!h.MyData) return;
    if (DataClass_Ctr* c = country(h, h.MyData->Game_Player_Currenting)) {
        c->Ctr_Gold = std::clamp(c->Ctr_Gold, 0, kMaxStock);
        c->Ctr_Food = std::clamp(c->Ctr_Food, 0, kMaxStock);
        c->Ctr_Recruits = std::clamp(c->Ctr_Recruits, 0, kMaxStock);
        h.Ctr_Do_CountProfits(h.MyData->Game_Player_Currenting);
    }
}

void MapHudHub::Regs_Do_Paint_FlagCircles(int _WhoFor) {
    GamePlayScr& h = hub();
    const int current = h.MyData ? h.MyData->Game_Player_Currenting : -1;
    for (RegScr* r : h.Regs_Scrs) {
        if (!r || !r->MyData) continue;
        const tabula::Str status = h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(_WhoFor, r->MyData->Reg_CurrentOwner);
        if (r->Reg_Flag_Circle) {
            tabula::Color& c = r->Reg_Flag_Circle->color;
            if (status == "war") c = h.Col_CountryCircle_Enemy_Red;
            else if (status == "alliance" || status == "me" || status == "owner") c = h.Col_CountryCircle_Ally_Green;
            else if (status == "trade") c = h.Col_CountryCircle_Trade_White;
            else if (status == "vassal") c = h.Col_CountryCircle_Vassal_Green;
            else if (status == "neutral") c = h.Col_CountryCircle_Neutra_White;
        }
        if (r->MyData->Reg_HasArmy == tabula::kYES) {
            if (r->Army_Mydata && r->Army_Mydata->Army_CurrentOwner == current) {
                r->Army_HasBeen_MoveAvaiableIco_OnOff();
            } else if (r->Army_MoveAvailable_Ico) {
                r->Army_MoveAvailable_Ico->node()->set_active(false);
            }
        }
    }
    for (SeaScr* s : h.Seas_Scrs) {
        if (!s || !s->MyData || s->MyData->Sea_HasArmy != tabula::kYES) continue;
        if (s->Army_Mydata && s->Army_Mydata->Army_CurrentOwner == current) {
            s->Ship_HasBeen_MoveAvaiableIco_OnOff();
        } else if (s->Army_MoveAvailable_Ico) {
            s->Army_MoveAvailable_Ico->node()->set_active(false);
        }
    }
}

void MapHudHub::UI_Do_Refresh_NWS_CRN_Button() {
    GamePlayScr& h = hub();
    if (!h.MyData) return;
    const DataClass_Game& g = *h.MyData;
    const std::size_t slots = std::min({h.NWS_P_Slots_Center_Icons.size(), g.NWS_P_Issues.size(), g.NWS_P_Country_A.size(),
                                        g.NWS_P_HappnedTurn.size()});
    int count = 0;
    for (std::size_t i = 0; i < slots; ++i) {
        const int happened = g.NWS_P_HappnedTurn[i];
        if (g.NWS_P_Issues[i] != tabula::kNull && g.NWS_P_Country_A[i] != g.Game_Player_Currenting &&
            (g.Game_Turn_Currenting == happened || g.Game_Turn_Currenting == happened + 1))
            ++count;
    }
    show(h.M_UI_NewsAmt_BG, count > 0);
    if (count > 0 && h.M_UI_NewsAmt_Txt) h.M_UI_NewsAmt_Txt->text = std::to_string(count);
}

void MapHudHub::TNT_P_DoOpen() {
    GamePlayScr& h = hub();
    show(h.Panels_Shadow_BG, true);
    show(h.TNT_P_Main, true);
    show(h.Panel_Main_UI, false);
}

void MapHudHub::TNT_P_TabOn_Accept_Or_Close() {
    GamePlayScr& h = hub();
    show(h.TNT_P_Main, false);
    if (h.TNT_P_WhatPanelWasOpenBefore == "Pause") {
        show(h.PAU_P_Main, true);
    } else {
        show(h.Panel_Main_UI, true);
        show(h.Panels_Shadow_BG, false);
    }
}

void MapHudHub::CH_P_OffAllPanels() {
    GamePlayScr& h = hub();
    if (h.M_UI_WRM_Text) h.M_UI_WRM_Text->text.clear();
    if (const RegScr* r = hub_objects::region(h, WhatWasSelected_ID))
        if (const tabula::WorldSprite* flag = hub_objects::at(h.Ctrs_Flags_and_Colors, r->MyData->Reg_CurrentOwner))
            if (tabula::WorldSprite* area = hub_objects::at(h.Regs_Areas_Colors, WhatWasSelected_ID)) area->color = flag->color;
    show(CH_P_Main, false);
    ArmyMoving = false;
}

void MapHudHub::CH_P_TabOn_Army_Switch() {
    GamePlayScr& h = hub();
    static const tabula::Str army{"Army"};
    WhatWasSelectedLast_Previous = WhatWasSelectedLast;
    WhatWasSelectedLast = army;
    CH_P_OffAllPanels();
    if (tabula::WorldSprite* area = hub_objects::at(h.Regs_Areas_Colors, WhatWasSelected_ID)) area->color = h.Col_Reg_Selected;
    show(CH_P_Main, true);
    h.TroopSlots_DoRefreshTroopsOrder_InArmy(WhatWasSelected_ID, army);
    h.TroopSlots_DoCountTroopsAmounts_InRegArmy(army, WhatWasSelected_ID);
}

void MapHudHub::SUR_P_DoOpen() {
    GamePlayScr& h = hub();
    if (h.SP_Sounds_OnOff == tabula::kYES && h.AUD_SUR_P_Opened) h.AUD_SUR_P_Opened->play();
    show(h.Panel_Main_UI, false);
    show(h.Panels_Shadow_BG, true);
    show(SUR_P_Main, true);
    if (SUR_P_Main_Txt) SUR_P_Main_Txt->text.clear();
    if (SUR_P_Title_Name) SUR_P_Title_Name->text.clear();
    show(SUR_P_Butt_Yes, false);
    show(SUR_P_Butt_No, false);

    const std::string_view key = SUR_P_WhatIssue.view();
    if (key == "CompleteTurn") CH_P_OffAllPanels();
    // The move-mode questions have buttons and a title of their own.
    const bool refer_to = key == "ReferToRegion" || key == "ReferToArmy" || key == "ReferToShip";
    if (!refer_to && SUR_P_Title_Name && h._LanguageScr) SUR_P_Title_Name->text = h._LanguageScr->SUR_P_MainTitle_S.str();
    const int question = question_index(key);
    if (SUR_P_Main_Txt && question >= 0 && h._LanguageScr && static_cast<std::size_t>(question) < h._LanguageScr->SUR_P_Asks_Texts_Ss.size())
        SUR_P_Main_Txt->text = h._LanguageScr->SUR_P_Asks_Texts_Ss[static_cast<std::size_t>(question)].str();
    show(SUR_P_Butt_Yes, !refer_to);
    show(SUR_P_Butt_No, !refer_to);
}

void MapHudHub::SUR_P_TabOn_Yes() {
    GamePlayScr& h = hub();
    SUR_P_TaskHandle.stop();
    if (h.tasks) SUR_P_TaskHandle = h.tasks->start(SUR_P_TabOn_Yes_ie());
}

tabula::Task MapHudHub::SUR_P_TabOn_Yes_ie() {
    GamePlayScr& h = hub();
    show(h.Panel_Main_UI, true);
    show(h.Panels_Shadow_BG, false);
    show(SUR_P_Main, false);
    if (SUR_P_WhatIssue == "CompleteTurn") {
        CH_P_OffAllPanels();
        // Unanswered messages are dropped with the turn.
        if (h.MyData)
            if (DataClass_Ctr* p = country(h, h.MyData->Game_Player_Currenting)) p->Eve_Issue_1.fill(tabula::kNull);
        h.EVL_Events_Amount = 0;
        h.TRN_P_Do_Open();
    }
    co_return;
}

void MapHudHub::SUR_P_TabOn_No() {
    GamePlayScr& h = hub();
    show(h.Panel_Main_UI, true);
    show(h.Panels_Shadow_BG, false);
    show(SUR_P_Main, false);
}

void MapHudHub::VSL_P_DoOpen(int) {
    GamePlayScr& h = hub();
    if (VSL_P_WhatPanelWasActiveBefore == "CH_P") show(CH_P_Main, false);
    if (VSL_P_WhatPanelWasActiveBefore == "ATK_P") show(ATK_P_Main, false);
    show(h.Panels_Shadow_BG, true);
    show(h.Panel_Main_UI, false);
    show(VSL_P_Main, true);
}
