// The country tab of the corner panel: its opening, the country card with its relation lists, the
// panel's buttons with the two spending budgets, and the Yes of the questions the panel asks.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "diplomacy/country_scr.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "texts/language_scr.h"
#include "ui/panels/country_card.h"
#include "ui/panels/panels_hub.h"

using hub_objects::show;
using tabula::kYES;
using tabula::Str;

namespace {

// Null when there is no game data, so callers test the result before reading it.
DataClass_Ctr* player_data(const GamePlayScr& h) {
    return h.MyData ? hub_objects::country_data(h, h.MyData->Game_Player_Currenting) : nullptr;
}
// -1 stands for no player; it matches no country id.
int player_id(const GamePlayScr& h) { return h.MyData ? h.MyData->Game_Player_Currenting : -1; }

// The panel stays in view behind the result of an action: the corner panel over the dimmed
// background, the HUD hidden.
void corner_view(GamePlayScr& h) {
    show(h.Panel_Corner, true);
    show(h.Panels_Shadow_BG, true);
    show(h.Panel_Main_UI, false);
}

// The value of a budget input: an optional minus and digits. A number too long for 32 bits counts
// as beyond any stock on its side (so it is clamped like any number above the stock); a text that is
// no number counts as 0.
std::int64_t budget_value(std::string_view t) {
    // 2147483648, one above the largest 32-bit number, so it is greater than any int stock it is
    // compared with.
    constexpr std::int64_t kBeyond = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    // A lone "-" leaves no digits and gives 0, the same as an empty text.
    const bool minus = !t.empty() && t[0] == '-';
    if (minus) t.remove_prefix(1);
    std::int64_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
        // Stopping here also keeps the sum from overflowing: v is below 2^31 before each step, so
        // v * 10 + 9 fits easily in 64 bits.
        if (v >= kBeyond) {
            v = kBeyond;
            break;
        }
    }
    return minus ? -v : v;
}

// The budget rule: "-" gives 0; a number above the stock gives the stock; a number from 1 up to the
// stock gives itself; in those cases the input shows the budget. Finally an empty input, or one whose
// value is below 1, gives 0 and shows "0". Any other text leaves the budget as it was.
void apply_budget(tabula::TextField* field, int& budget, int stock) {
    // With a stock of 500, "700" gives a budget of 500 and the input then reads "500"; "20" gives
    // 20; "-5" matches no branch and is turned into 0 by the last check.
    if (!field) return;
    const std::string t = field->text();
    const std::int64_t v = budget_value(t);
    bool rewrite = true;
    if (t == "-") budget = 0;
    else if (!t.empty() && v > stock) budget = stock;
    else if (!t.empty() && v > 0) budget = static_cast<int>(v);
    else rewrite = false;
    if (rewrite) field->set_text_quietly(std::to_string(budget));
    // The text is read again because it may just have been rewritten. With a stock of 0, "700"
    // first becomes "0" and then ends here; a stock below 0 also ends as 0 and never as a negative
    // budget.
    if (field->text().empty() || budget_value(field->text()) < 1) {
        budget = 0;
        field->set_text_quietly("0");
    }
}

// A button code that asks a question: the key, and where the number comes from.
enum class Number { Kept, Fixed, SelectedRecruits, PlayerEnemies, PlayerTrades, PlayerAllies };
// One row of the question table. fixed is read only when number is Fixed; Kept passes on the
// number already in SUR_P_WhatID.
struct Question {
    std::string_view code;
    std::string_view key;
    Number number = Number::Kept;
    int fixed = 0;
};
// Codes are compared whole, and the first matching row is used, so each code must appear once. The
// RecruitsMinus rows share one key and differ only in the number, which is why a new amount needs
// just another row here.
constexpr Question kQuestions[] = {
    {"BuildingsBuildGold", "CTR_P_Build_Buildings_Gold"},
    {"BuildingsBuildFood", "CTR_P_Build_Buildings_Food"},
    {"BuildingsBuildRecruits", "CTR_P_Build_Buildings_Recruits"},
    {"BuildingsDestroyGold", "CTR_P_Destroy_Buildings_Gold"},
    {"BuildingsDestroyFood", "CTR_P_Destroy_Buildings_Food"},
    {"BuildingsDestroyRecruits", "CTR_P_Destroy_Buildings_Recruits"},
    {"BuildingsDestroyAll", "CTR_P_Destroy_Buildings_All"},
    {"UpgradeRegion", "CTR_P_Upgrade_Level_Of_Region"},
    {"UpgradeGarrison", "CTR_P_Upgrade_Level_Of_Garrison"},
    {"UpgradePort", "CTR_P_Upgrade_Level_Of_Port"},
    {"UpgradeWall", "CTR_P_Upgrade_Level_Of_Wall"},
    {"HireArmies", "CTR_P_Armies_HireArmies"},
    {"HireTroops", "CTR_P_Armies_HireTroops"},
    {"RecruitsMinus10", "CTR_P_MinusRecruits", Number::Fixed, 10},
    {"RecruitsMinus50", "CTR_P_MinusRecruits", Number::Fixed, 50},
    {"RecruitsMinus100", "CTR_P_MinusRecruits", Number::Fixed, 100},
    {"RecruitsMinus500", "CTR_P_MinusRecruits", Number::Fixed, 500},
    {"RecruitsMinus1000", "CTR_P_MinusRecruits", Number::Fixed, 1000},
    {"RecruitsMinus5000", "CTR_P_MinusRecruits", Number::Fixed, 5000},
    {"RecruitsMinus10000", "CTR_P_MinusRecruits", Number::Fixed, 10000},
    {"RecruitsMinus50000", "CTR_P_MinusRecruits", Number::Fixed, 50000},
    {"RecruitsMinusAll", "CTR_P_MinusRecruits", Number::SelectedRecruits},
    {"OfferPeace", "CTR_P_Offer_Peace", Number::PlayerEnemies},
    {"OfferPact", "CTR_P_Offer_Pact"},
    {"OfferTrade", "CTR_P_Offer_Trade"},
    {"OfferAlliance", "CTR_P_Offer_Alliance"},
    {"TerminatePass", "CTR_P_Terminate_Pass"},
    {"TerminateTrade", "CTR_P_Terminate_Trade", Number::PlayerTrades},
    {"TerminateAlliance", "CTR_P_Terminate_Alliance", Number::PlayerAllies},
    {"DeclareWar", "CTR_P_Declare_War"},
};

// The views: which sub-panel a code shows, and which it hides.
struct View {
    std::string_view code;
    // Pointers to members, not nodes: the table can be a constant, and the nodes are looked up in
    // the hub at the moment of the tap.
    tabula::Node* GamePlayScr::*show;
    tabula::Node* GamePlayScr::*hide;
};
// Each pair swaps the actions page with one sub-panel, and the Close code is the same pair
// reversed. A new sub-panel needs both rows, and also a place in the list that
// CRN_Button_Country_ie hides on opening.
constexpr View kViews[] = {
    {"Buildings", &GamePlayScr::CTR_P_Buildings_MainP, &GamePlayScr::CTR_P_Actions_MainP},
    {"Recruits", &GamePlayScr::CTR_P_Recruits_MainP, &GamePlayScr::CTR_P_Actions_MainP},
    {"Diplomacy", &GamePlayScr::CTR_P_Diplomacy_MainP, &GamePlayScr::CTR_P_Actions_MainP},
    {"BuildingsClose", &GamePlayScr::CTR_P_Actions_MainP, &GamePlayScr::CTR_P_Buildings_MainP},
    {"RecruitsClose", &GamePlayScr::CTR_P_Actions_MainP, &GamePlayScr::CTR_P_Recruits_MainP},
    {"DiplomacyClose", &GamePlayScr::CTR_P_Actions_MainP, &GamePlayScr::CTR_P_Diplomacy_MainP},
};

}  // namespace

// Runs as a coroutine in three steps: a short wait, the whole opening and filling of the panel,
// and another short wait before WAI_P_Main is hidden.
tabula::Task PanelsHub::CRN_Button_Country_ie() {
    GamePlayScr& h = hub();
    co_await tabula::Wait{0.001};

    // Comes before the calls that show this panel's own parts, so that closing the others cannot
    // undo them.
    CRN_Panels_OffAll_BeforeOpenNew();
    show(h.Panel_Main_UI, false);
    // The map without its selection highlight.
    if (tabula::WorldSprite* area = hub_objects::at(h.Regs_Areas_Colors, h.WhatWasSelected_ID)) {
        const RegScr* r = hub_objects::region(h, h.WhatWasSelected_ID);
        if (const tabula::WorldSprite* owner = r ? hub_objects::at(h.Ctrs_Flags_and_Colors, r->MyData->Reg_CurrentOwner) : nullptr)
            area->color = owner->color;
    }
    show(h.Panels_Shadow_BG, true);
    show(h.Panel_Corner, true);
    // The panel opens on its actions page each time, whichever sub-panel or funds page was open
    // when it was last left.
    for (tabula::Node* shown : {h.CTR_P_Left_MainP, h.CTR_P_Economy_MainP, h.CTR_P_Actions_MainP}) show(shown, true);
    for (tabula::Node* hidden : {CTR_P_Buildings_MainP, CTR_P_Recruits_MainP, CTR_P_Diplomacy_MainP, h.CTR_P_Funds_1_MainP, h.CTR_P_Funds_2_MainP})
        show(hidden, false);
    if (h.CRN_B_Country_Butt) h.CRN_B_Country_Butt->color = h.Col_UI_C_Buton_Selected;
    show(CTR_P_Main, true);

    // Must be set before CTR_P_Do_Set_Country_Windows, which reads the country to show from it.
    // The tab always opens on the player's own country.
    CTR_P_SelectedCountryID = player_id(h);
    const DataClass_Ctr* p = player_data(h);
    show(CTR_P_DontReceiveRecruits_Mark, p && p->Ctr_DontReceiveRecruits == kYES);
    CTR_P_Do_Set_Country_Windows();
    h.M_UI_Do_SetPlayerPanel();

    co_await tabula::Wait{0.001};
    show(h.WAI_P_Main, false);
}

// Fills the card for CTR_P_SelectedCountryID: head, then the vassal row or overlord line, then the
// four lists through the shared fill. It can be called again whenever relations change, since the
// fill resets the entries first.
void PanelsHub::CTR_P_Do_Set_Country_Windows() {
    GamePlayScr& h = hub();
    const int s = CTR_P_SelectedCountryID;
    show(CTR_P_CT_LAP_Main_P_GOB, false);
    show(CTR_P_CT_List_Main_P_GOB, true);
    const DataClass_Ctr* c = hub_objects::country_data(h, s);
    // Without data for the country the list block is already shown, but its widgets keep their
    // former content.
    if (!c) return;

    country_card_head(h, s, CTR_P_CT_Ctr_Name, CTR_P_CT_Ctr_Flag, CTR_P_CT_Ctr_Regions_Txt, CTR_P_CT_Ctr_Armies_Txt);
    // country_card_head leaves the circle to its host, so the colour is set here.
    if (CTR_P_CT_Ctr_Circle) CTR_P_CT_Ctr_Circle->color = h.Col_CountryCircle_Ally_Green;

    // A vassal shows its overlord in place of its own vassals.
    if (c->Ctr_IsVassalOf < 0) {
        show(CTR_P_CT_List_Vassals_GOB, true);
        show(CTR_P_CT_List_Depence_GOB, false);
    } else {
        const int o = c->Ctr_IsVassalOf;
        show(CTR_P_CT_List_Vassals_GOB, false);
        show(CTR_P_CT_List_Depence_GOB, true);
        if (const tabula::WorldSprite* flag = hub_objects::at(h.Ctrs_Flags_and_Colors, o); flag && CTR_P_CT_List_Depence_Flag)
            CTR_P_CT_List_Depence_Flag->sprite = flag->sprite;
        if (CTR_P_CT_List_Depence_Txt) {
            const std::string prefix = h._LanguageScr ? h._LanguageScr->OTH_Txt_DependsOn_S.str() : std::string();
            // An overlord id without a name leaves only the prefix in the line.
            const bool named = o >= 0 && static_cast<std::size_t>(o) < h.Ctrs_Names.size();
            CTR_P_CT_List_Depence_Txt->text = prefix + (named ? h.Ctrs_Names[static_cast<std::size_t>(o)].str() : std::string());
        }
        // The colour shows how the player stands to the overlord, not how the shown country does;
        // the call writes it straight into the circle.
        if (CTR_P_CT_List_Depence_Circle) CRN_Do_RelationColour(player_id(h), o, CTR_P_CT_List_Depence_Circle->color);
    }

    const CountryCardLists lists = CTR_P_CT_Lists();
    country_card_fill_lists(
        h, *c, lists,
        [&](int k, int i) {
            // Trade is read from the country's own marks, where a list too short for i counts as
            // no trade. The other three lists compare a single status, so a country can be in only
            // one of them but may be among the trades as well.
            if (k == kCardTrades) return static_cast<std::size_t>(i) < c->Octrs_Trade.size() && c->Octrs_Trade[static_cast<std::size_t>(i)] == kYES;
            const Str status = h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(s, i);
            return status == (k == kCardVassals ? "vassal" : k == kCardAllies ? "alliance" : "war");
        },
        [&](int k, int, tabula::Image& circle, tabula::Image*) { circle.color = country_card_list_colour(h, k); });
}

// The rows must stand in the order of kCardVassals to kCardWars, because the fill picks them by
// index. They hold pointers to this object's vectors, not copies, so the result must not outlive
// it.
CountryCardLists PanelsHub::CTR_P_CT_Lists() {
    return {{
        {CTR_P_CT_List_Vassals_Txt, CTR_P_CT_List_Vassals_Contect, &CTR_P_CT_List_Vassals_Circles, &CTR_P_CT_List_Vassals_Flags,
         &CTR_P_CT_List_Vassals_Outlines},
        {CTR_P_CT_List_Allies_Txt, CTR_P_CT_List_Allies_Contect, &CTR_P_CT_List_Allies_Circles, &CTR_P_CT_List_Allies_Flags,
         &CTR_P_CT_List_Allies_Outlines},
        {CTR_P_CT_List_Trades_Txt, CTR_P_CT_List_Trades_Contect, &CTR_P_CT_List_Trades_Circles, &CTR_P_CT_List_Trades_Flags,
         &CTR_P_CT_List_Trades_Outlines},
        {CTR_P_CT_List_Wars_Txt, CTR_P_CT_List_Wars_Contect, &CTR_P_CT_List_Wars_Circles, &CTR_P_CT_List_Wars_Flags,
         &CTR_P_CT_List_Wars_Outlines},
    }};
}

// Handles a button by its code, in the order funds pages, budgets, views, the recruits switch and
// questions. Each match returns at once, and an unknown code does nothing.
void PanelsHub::CTR_P_TabOn_Buttons(Str _WhatButton) {
    GamePlayScr& h = hub();
    const std::string_view code = _WhatButton.view();
    // May be null. The budget codes then count the stock as 0, and the recruits switch does
    // nothing.
    DataClass_Ctr* s = hub_objects::country_data(h, CTR_P_SelectedCountryID);

    if (code == "SpendFundsOn" || code == "SpendFundsOnClose") {
        const bool on = code == "SpendFundsOn";
        for (tabula::Node* page : {h.CTR_P_Left_MainP, h.CTR_P_Economy_MainP, h.CTR_P_Actions_MainP}) show(page, !on);
        for (tabula::Node* funds : {h.CTR_P_Funds_1_MainP, h.CTR_P_Funds_2_MainP}) show(funds, on);
        // Opening the funds pages starts both budgets at 0 again. Closing keeps them, because
        // CTR_P_Do_CountryAction_Yes spends from these members later.
        if (on) {
            for (tabula::TextField* field : {CTR_P_Funds_1_IF_Gold, CTR_P_Funds_1_IF_Recruits})
                if (field) field->set_text_quietly("0");
            CTR_P_Spending_Gold = 0;
            CTR_P_Spending_Recruits = 0;
        }
        return;
    }
    if (code == "SpendFundsSetGold") {
        apply_budget(CTR_P_Funds_1_IF_Gold, CTR_P_Spending_Gold, s ? s->Ctr_Gold : 0);
        return;
    }
    if (code == "SpendFundsSetRecruits") {
        apply_budget(CTR_P_Funds_1_IF_Recruits, CTR_P_Spending_Recruits, s ? s->Ctr_Recruits : 0);
        return;
    }
    for (const View& v : kViews)
        if (code == v.code) {
            show(h.*v.hide, false);
            show(h.*v.show, true);
            return;
        }
    if (code == "DontReceiveRecruits") {
        if (!s) return;
        // Any value other than kYES counts as off, so the first tap on an unset mark turns it on.
        // The change takes effect without a question.
        const bool was_on = s->Ctr_DontReceiveRecruits == kYES;
        s->Ctr_DontReceiveRecruits = was_on ? tabula::kNO : kYES;
        show(CTR_P_DontReceiveRecruits_Mark, !was_on);
        h.M_UI_Do_SetPlayerPanel();
        return;
    }
    for (const Question& q : kQuestions) {
        if (code != q.code) continue;
        const DataClass_Ctr* p = player_data(h);
        // Rows marked Kept pass this number through unchanged; the cases below replace it.
        int number = h.SUR_P_WhatID;
        switch (q.number) {
            case Number::Kept: break;
            case Number::Fixed: number = q.fixed; break;
            // Taken from the selected country, whose recruits the Yes reduces, while the three
            // counts below belong to the player.
            case Number::SelectedRecruits: number = s ? s->Ctr_Recruits : 0; break;
            case Number::PlayerEnemies: number = p ? p->Ctr_Enemies_Amt : 0; break;
            case Number::PlayerTrades: number = p ? p->Ctr_Trades_Amt : 0; break;
            case Number::PlayerAllies: number = p ? p->Ctr_Allies_Amt : 0; break;
        }
        // Always asked, whatever the confirmation switches say.
        h.SUR_P_DoAsk(q.key, number);
        return;
    }
}

// --- The Yes of the panel's questions --------------------------------------------------------------

void PanelsHub::CTR_P_Do_MinusRecruits_Yes() {
    GamePlayScr& h = hub();
    corner_view(h);
    // Kept as it stands: a number above the stock leaves it below 0 until the HUD refresh right after
    // clamps it.
    if (DataClass_Ctr* c = hub_objects::country_data(h, CTR_P_SelectedCountryID))
        c->Ctr_Recruits = static_cast<int>(std::int64_t{c->Ctr_Recruits} - h.SUR_P_WhatID);
    h.M_UI_Do_SetPlayerPanel();
}

// Clears the buildings of one type in every region of the selected country, or of all types when
// _TypeDigit is '\0'.
void PanelsHub::CTR_P_Do_DestroyBuildings_Yes(char _TypeDigit) {
    GamePlayScr& h = hub();
    corner_view(h);
    constexpr std::size_t kTypeDigit = 13;  // "BuildingType_" then the type
    for (RegScr* const& scr : h.Regs_Scrs) {
        const RegScr* r = scr && scr->MyData ? scr : nullptr;
        if (!r || r->MyData->Reg_CurrentOwner != CTR_P_SelectedCountryID) continue;
        DataClass_Reg& reg = *r->MyData;
        for (std::size_t k = 0; k < reg.Reg_Buildings.size(); ++k) {
            const Str slot = reg.Reg_Buildings[k];
            if (slot == tabula::kNull) continue;
            if (_TypeDigit != '\0') {
                const std::string_view key = slot.view();
                // The prefix has 13 characters, so index 13 is the first one after it:
                // "BuildingType_2" matches '2'. The length test comes first, so that a shorter key
                // is skipped and not read past its end.
                if (key.size() <= kTypeDigit || key[kTypeDigit] != _TypeDigit) continue;
            }
            // The slot is emptied, not erased, so the later slots keep their index and still line
            // up with the three yield lists.
            reg.Reg_Buildings[k] = tabula::kNull;
            for (std::vector<int>* yield : {&reg.Reg_Buildings_Profit_Gold, &reg.Reg_Buildings_Profit_Food, &reg.Reg_Buildings_Profit_Recruits})
                if (k < yield->size()) (*yield)[k] = 0;
        }
    }
    h.M_UI_Do_SetPlayerPanel();
}

// Acts for the player with the two budgets set on the funds page. The route is built before the
// action runs.
void PanelsHub::CTR_P_Do_CountryAction_Yes(Str _Action) {
    GamePlayScr& h = hub();
    corner_view(h);
    const int p = player_id(h);
    h.Regs_Do_Build_Route(p, "Enemy");
    h.Ctrs_Do_Action(p, _Action, CTR_P_Spending_Gold, CTR_P_Spending_Recruits);
    // The inputs are written from the members after the action, so they show the budgets as they
    // stand by then.
    if (CTR_P_Funds_1_IF_Gold) CTR_P_Funds_1_IF_Gold->set_text_quietly(std::to_string(CTR_P_Spending_Gold));
    if (CTR_P_Funds_1_IF_Recruits) CTR_P_Funds_1_IF_Recruits->set_text_quietly(std::to_string(CTR_P_Spending_Recruits));
    h.M_UI_Do_SetPlayerPanel();
}

// Sends the same offer to each country whose relation to the player fits _To. Offers go out one at
// a time in id order.
void PanelsHub::CTR_P_Do_MassOffer_Yes(Str _Kind, MassOfferTo _To, bool _Refresh) {
    GamePlayScr& h = hub();
    corner_view(h);
    const int p = player_id(h);
    const DataClass_Ctr* me = player_data(h);
    if (!me) return;
    // A mark list too short for i counts as no, so for NotWar such a country does get the offer.
    auto yes = [](const tabula::StrArray& a, int i) { return static_cast<std::size_t>(i) < a.size() && a[static_cast<std::size_t>(i)] == kYES; };
    const int roster = static_cast<int>(h.Ctrs_Scrs.size());
    for (int i = 0; i < roster; ++i) {
        if (i == p) continue;
        CountryScr* receiver = hub_objects::country(h, i);
        // Landless countries are passed over. The empty test guards the write to Offers_Strs[0]
        // below.
        if (!receiver || receiver->MyData->Ctr_Regions_Amt <= 0 || receiver->Offers_Strs.empty()) continue;
        bool meets = false;
        // The player's marks are read afresh for each country, so a change made while an earlier
        // offer was handled counts for the later ones.
        switch (_To) {
            case MassOfferTo::Pass: meets = yes(me->Octrs_Pass, i); break;
            case MassOfferTo::Trade: meets = yes(me->Octrs_Trade, i); break;
            case MassOfferTo::Alliance: meets = yes(me->Octrs_Alliance, i); break;
            case MassOfferTo::War: meets = yes(me->Octrs_War, i); break;
            case MassOfferTo::NotWar: meets = !yes(me->Octrs_War, i); break;
        }
        if (!meets) continue;
        // A bundle of one item, judged (or stored) before the next is made.
        receiver->Offers_Do_Clear(0);
        receiver->Offers_Strs[0] = _Kind;
        receiver->DipOffers_Receive(p, tabula::kNO);
    }
    // A caller that passes false gets no redraw here and has to refresh the HUD, the card and the
    // flag circles itself if they should show the result.
    if (!_Refresh) return;
    h.M_UI_Do_SetPlayerPanel();
    CTR_P_Do_Set_Country_Windows();
    h.Regs_Do_Paint_FlagCircles(p);
}
