/*
 * Redraws the HUD from the current country's record and runs the pieces around it: the map's
 * relation colours and move signs, the news badge, the warning line and two panel launchers. The
 * main refresh goes from record to widgets in order: stocks are limited and formatted once,
 * profits recounted, and the same strings then copied into whichever panels are open. Refresh and
 * warnings share one label: the refresh empties it, so a warning meant to accompany a refresh has
 * to be added after it. Widgets are tested for null before use, so these methods can run while
 * some panels are not built.
 */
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
#include "tutorial/tutorial_scr.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

namespace {

// Six digits is also the longest amount the formatter groups, so a stock limited to this value
// never falls back to ungrouped text.
constexpr int kMaxStock = 999'999;

void show(tabula::Node* o, bool on) {
    if (o) o->set_active(on);
}

// A label's text, and its colour when one is given; a missing label is skipped.
void set_text(tabula::Text* label, const std::string& text, const tabula::Color* colour = nullptr) {
    if (!label) return;
    label->text = text;
    if (colour) label->color = *colour;
}

}  // namespace

std::string MapHudHub::UI_Do_Set_ResourceAmount_With_Spaces_InUI(int amount) const {
    std::string text = std::to_string(amount);
    // The minus sign is not a digit: "-123" has four characters but three digits, and must stay
    // without a space.
    const std::size_t sign = amount < 0 ? 1 : 0;
    const std::size_t digits = text.size() - sign;
    // The position counts from the end, so a sign needs no special case: "-12345" has size 6, the
    // space goes in at index 3 and gives "-12 345". 1000000 has seven digits and stays plain.
    if (digits >= 4 && digits <= 6) text.insert(text.size() - 3, 1, ' ');
    return text;
}

void MapHudHub::M_UI_Do_SetPlayerPanel() {
    GamePlayScr& h = hub();
    // Done before the early returns, so the line empties even when there is no game record or
    // country to show.
    if (M_UI_WRM_Text) M_UI_WRM_Text->text.clear();
    if (!h.MyData) return;
    const int current = h.MyData->Game_Player_Currenting;
    CountryScr* scr = hub_objects::country(h, current);
    if (!scr) return;
    DataClass_Ctr& c = *scr->MyData;

    if (M_UI_MainFlag_Ico)
        if (const tabula::WorldSprite* flag = hub_objects::at(h.Ctrs_Flags_and_Colors, current)) M_UI_MainFlag_Ico->sprite = flag->sprite;
    show(EVL_P_MainTitle, c.Ctr_IsPlayer == tabula::kYES);

    // This writes to the record through the reference, not just to the display: gold of -50
    // becomes 0 and 1,200,000 becomes 999,999 for later game logic too. It has to precede the
    // formatting below.
    c.Ctr_Gold = std::clamp(c.Ctr_Gold, 0, kMaxStock);
    c.Ctr_Food = std::clamp(c.Ctr_Food, 0, kMaxStock);
    c.Ctr_Recruits = std::clamp(c.Ctr_Recruits, 0, kMaxStock);
    const std::string stocks[3] = {UI_Do_Set_ResourceAmount_With_Spaces_InUI(c.Ctr_Gold),
                                   UI_Do_Set_ResourceAmount_With_Spaces_InUI(c.Ctr_Food),
                                   UI_Do_Set_ResourceAmount_With_Spaces_InUI(c.Ctr_Recruits)};
    set_text(M_UI_Gold_Txt, stocks[0]);
    set_text(M_UI_Food_Txt, stocks[1]);
    set_text(M_UI_Recruits_Txt, stocks[2]);

    // The recount has to come before the MyProfit fields are read, or the labels would show the
    // previous figures.
    h.Ctr_Do_CountProfits(current);
    const int profits[3] = {scr->MyProfit_Gold, scr->MyProfit_Food, scr->MyProfit_Recruits};
    tabula::Text* const profit_labels[3] = {M_UI_Gold_Profit_Txt, M_UI_Food_Profit_Txt, M_UI_Recruits_Profit_Txt};
    std::string profit_texts[3];
    tabula::Color profit_colours[3];
    for (int k = 0; k < 3; ++k) {
        const bool minus = profits[k] < 0;
        // Negative numbers already carry their sign from the formatter, so only the plus is added.
        // Zero counts as plus: 0 gives "+0", 1500 gives "+1 500".
        profit_texts[k] = (minus ? "" : "+") + UI_Do_Set_ResourceAmount_With_Spaces_InUI(profits[k]);
        profit_colours[k] = minus ? h.Col_Resources_Profit_Minus : h.Col_Resources_Profit_Plus;
        set_text(profit_labels[k], profit_texts[k], &profit_colours[k]);
    }

    // The open corner tab and the shown panels show the same stocks.
    auto tab_open = [&h](const tabula::Image* button) { return button && tabula::same_color(button->color, h.Col_UI_C_Buton_Selected); };
    if (tab_open(CRN_B_Country_Butt)) {
        set_text(CTR_P_Up_Gold_Txt, stocks[0]);
        set_text(CTR_P_Up_Food_Txt, stocks[1]);
        set_text(CTR_P_Up_Recruits_Txt, stocks[2]);
        set_text(CTR_P_Costs_Recs_Gold_Txt, std::to_string(scr->MyCosts_Gold_For_Recruits));
        set_text(CTR_P_Costs_Recs_Food_Txt, std::to_string(scr->MyCosts_Food_For_Recruits));
        set_text(CTR_P_Costs_Army_Gold_Txt, std::to_string(scr->MyCosts_Gold_For_Troops));
        set_text(CTR_P_Costs_Army_Food_Txt, std::to_string(scr->MyCosts_Food_For_Troops));
        set_text(CTR_P_Profit_Gold_Txt, profit_texts[0], &profit_colours[0]);
        set_text(CTR_P_Profit_Food_Txt, profit_texts[1], &profit_colours[1]);
        set_text(CTR_P_Profit_Recruits_Txt, profit_texts[2], &profit_colours[2]);
    }
    if (tab_open(CRN_B_Diplomacy_Butt)) {
        set_text(DIO_P_CA_Gold_Amt, stocks[0]);
        set_text(DIO_P_CA_Food_Amt, stocks[1]);
        set_text(DIO_P_CA_Recruits_Amt, stocks[2]);
    }
    if (hub_objects::shown(h.ADS_P_Main)) {
        set_text(ADS_P_Up_Gold_Txt, stocks[0]);
        set_text(ADS_P_Up_Food_Txt, stocks[1]);
        set_text(ADS_P_Up_Recruits_Txt, stocks[2]);
    }
    if (!h.ARC_P_Marks_Bools.empty() && h.ARC_P_Marks_Bools[0]) {
        show(ARC_P_ADDI_IsPlayer_Mark, c.Ctr_IsPlayer == tabula::kYES);
        tabula::TextField* const fields[3] = {ARC_P_ADDI_IF_Gold, ARC_P_ADDI_IF_Food, ARC_P_ADDI_IF_Recruits};
        for (int k = 0; k < 3; ++k)
            if (fields[k]) fields[k]->set_text_quietly(stocks[k]);
    }

    set_text(M_UI_Regions_Txt, std::to_string(c.Ctr_Regions_Amt));
    set_text(M_UI_Armies_Txt, std::to_string(c.Ctr_Armies_Amt));
    set_text(M_UI_Wars_Txt, std::to_string(c.Ctr_Enemies_Amt));
    set_text(M_UI_Allies_Txt, std::to_string(c.Ctr_Allies_Amt));
    set_text(M_UI_Vassals_Txt, std::to_string(c.Ctr_Vassals_Amt));
    h.UI_DO_Refresh_TCK_CRN_Button();
    if (hub_objects::shown(CH_P_Main)) {
        set_text(h.CH_P_HireTroops_Title_Gold_Txt, stocks[0]);
        set_text(h.CH_P_BB_Title_Gold_Txt, stocks[0]);
        set_text(h.CH_P_HireTroops_Title_Recruits_Txt, stocks[2]);
        h.CH_P_DoRefresh_BelowButts_Txts();
        if (hub_objects::shown(CH_P_BuildBuildings) || hub_objects::shown(CH_P_HireTroops)) h.CH_P_Dorefresh_HireBuild_Slots_NoRes_Blocks();
    }
}

void MapHudHub::Regs_Do_Paint_FlagCircles(int _WhoFor) {
    GamePlayScr& h = hub();
    const int current = h.MyData ? h.MyData->Game_Player_Currenting : -1;
    for (RegScr* r : h.Regs_Scrs) {
        if (!r || !r->MyData) continue;
        // Circles are seen from _WhoFor, while the move signs below go by the current country; the
        // two differ when another country is passed in.
        const tabula::Str status = h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(_WhoFor, r->MyData->Reg_CurrentOwner);
        if (r->Reg_Flag_Circle) {
            // A reference into the circle, so a status matching none of the branches leaves the
            // colour it had before.
            tabula::Color& c = r->Reg_Flag_Circle->color;
            if (status == "war") c = h.Col_CountryCircle_Enemy_Red;
            else if (status == "alliance" || status == "me" || status == "owner") c = h.Col_CountryCircle_Ally_Green;
            else if (status == "trade") c = h.Col_CountryCircle_Trade_White;
            else if (status == "vassal") c = h.Col_CountryCircle_Vassal_Green;
            else if (status == "neutral") c = h.Col_CountryCircle_Neutra_White;
        }
        // Regions without an army are passed over, and their sign is left as it is.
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
    // The shortest of the four lists sets the limit, so one index is valid in each of them: 10
    // icons with 8 issues give 8 slots.
    const std::size_t slots = std::min({h.NWS_P_Slots_Center_Icons.size(), g.NWS_P_Issues.size(), g.NWS_P_Country_A.size(),
                                        g.NWS_P_HappnedTurn.size()});
    int count = 0;
    for (std::size_t i = 0; i < slots; ++i) {
        const int happened = g.NWS_P_HappnedTurn[i];
        // On turn 12, items of turns 11 and 12 count and one of turn 10 does not. A null issue
        // marks a slot without news.
        if (g.NWS_P_Issues[i] != tabula::kNull && g.NWS_P_Country_A[i] != g.Game_Player_Currenting &&
            (g.Game_Turn_Currenting == happened || g.Game_Turn_Currenting == happened + 1))
            ++count;
    }
    show(h.M_UI_NewsAmt_BG, count > 0);
    if (count > 0 && h.M_UI_NewsAmt_Txt) h.M_UI_NewsAmt_Txt->text = std::to_string(count);
}

// --- The warning line --------------------------------------------------------------------------------

void MapHudHub::M_UI_Wrm_Do_Add(int _WarningIndex) {
    GamePlayScr& h = hub();
    if (M_UI_WRM_Text && h._LanguageScr && _WarningIndex >= 0 &&
        static_cast<std::size_t>(_WarningIndex) < h._LanguageScr->WRM_P_WarminTexts_Ss.size())
        M_UI_WRM_Text->text += h._LanguageScr->WRM_P_WarminTexts_Ss[static_cast<std::size_t>(_WarningIndex)].str();
    // Runs even when nothing was appended, so the whole line, earlier warnings included, gets a
    // fresh wait.
    M_UI_Wrm_Do_Clean();
}

void MapHudHub::M_UI_Wrm_Do_Clean() {
    GamePlayScr& h = hub();
    // Without the stop, a warning added 4 s after another would vanish after 1 s, when the older
    // task ran out. Without a task runner the text stays until something else empties it.
    M_UI_Wrm_TaskHandle.stop();
    if (h.tasks) M_UI_Wrm_TaskHandle = h.tasks->start(M_UI_Wrm_CleanIE());
}

tabula::Task MapHudHub::M_UI_Wrm_CleanIE() {
    co_await tabula::Wait{5};
    // The label is looked up after the wait, so one removed and nulled in the meantime is skipped.
    if (M_UI_WRM_Text) M_UI_WRM_Text->text.clear();
}

// --- Wait-panel launchers ------------------------------------------------------------------------------

void MapHudHub::DIL_P_TabOn_Negotiations() {
    GamePlayScr& h = hub();
    // The visible wait panel acts as the lock against a second tap. The runner is tested before
    // the panel is shown, since without a task nothing here would hide it again.
    if (hub_objects::shown(h.WAI_P_Main) || !h.tasks) return;
    show(h.WAI_P_Main, true);
    h.tasks->start(h.DIL_P_TabOn_Negotiations_ie());
}

void MapHudHub::CRN_Button_Country() {
    GamePlayScr& h = hub();
    if (hub_objects::shown(h.WAI_P_Main) || !h.tasks) return;
    show(h.WAI_P_Main, true);
    // The handle is kept so that a later opening can stop this one; the negotiations launcher
    // keeps none, and its task cannot be stopped from here.
    h.CTR_P_TaskHandle.stop();
    h.CTR_P_TaskHandle = h.tasks->start(h.CRN_Button_Country_ie());
}
