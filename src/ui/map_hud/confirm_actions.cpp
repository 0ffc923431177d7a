// The confirmation task and the game's table of confirmation actions.
#include "ui/map_hud/confirm_actions.h"

#include <cstddef>
#include <string_view>

#include "platform/app.h"
#include "platform/ui.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "ui/diplomacy/inbox.h"
#include "ui/map_hud/region_upgrades.h"
#include "ui/panels/save_slots_panel.h"

using hub_objects::show;

namespace {

// The turn passes: the region panel closed, the current player's unanswered messages dropped with
// their lines of the events list, and the turn report opened.
void complete_turn(GamePlayScr& h) {
    h.CH_P_OffAllPanels();
    if (DataClass_Ctr* p = h.MyData ? hub_objects::country_data(h, h.MyData->Game_Player_Currenting) : nullptr) {
        for (std::size_t i = 0; i < p->Eve_Issue_1.size(); ++i) {
            if (p->Eve_Issue_1[i] == tabula::kNull) continue;
            p->Eve_Issue_1[i] = tabula::kNull;
            if (i < h.EVL_P_GOB.size()) show(h.EVL_P_GOB[i], false);
        }
    }
    h.EVL_Events_Amount = 0;
    show(h.EVL_P_ButtonsTitle, false);
    h.TRN_P_Do_Open();
}

// Back to the menu scene behind the loading panel, from the panel that asked.
void to_menu(GamePlayScr& h, tabula::Node* asking_panel) {
    show(h.LOA_P_Main, true);
    show(asking_panel, false);
    h.LOA_P_DoStart(0);
}

void pause_to_menu(GamePlayScr& h) { to_menu(h, h.PAU_P_Main); }
void end_of_game_to_menu(GamePlayScr& h) { to_menu(h, h.GVD_P_Main); }

void quit(GamePlayScr& h) {
    if (h.app) h.app->quit();
}

void cancel_research(GamePlayScr& h) { h.TCK_P_Do_CancelResearch_Yes(); }

// The country panel's country-wide actions, each in corner view: the keys that run a country action
// of the player within its budgets, the keys that destroy buildings by type (the digit of the
// building key; 0 for every building), and the mass offers with the countries they go to.
struct CountryActionKey {
    std::string_view key;
    std::string_view action;
};
constexpr CountryActionKey kCountryActionKeys[] = {
    {"CTR_P_Build_Buildings_Gold", "CTR_P_Build_Buildings_Gold"},
    {"CTR_P_Build_Buildings_Food", "CTR_P_Build_Buildings_Food"},
    {"CTR_P_Build_Buildings_Recruits", "CTR_P_Build_Buildings_Recruits"},
    {"CTR_P_Upgrade_Level_Of_Region", "Upgrade_Level_Of_Region"},
    {"CTR_P_Upgrade_Level_Of_Garrison", "Upgrade_Level_Of_Garrison"},
    {"CTR_P_Upgrade_Level_Of_Port", "Upgrade_Level_Of_Port"},
    {"CTR_P_Upgrade_Level_Of_Wall", "Upgrade_Level_Of_Wall"},
    {"CTR_P_Armies_HireArmies", "Armies_HireArmies"},
    {"CTR_P_Armies_HireTroops", "Troops_HireTroops"},
};
struct DestroyKey {
    std::string_view key;
    char type_digit;
};
constexpr DestroyKey kDestroyKeys[] = {
    {"CTR_P_Destroy_Buildings_Gold", '1'},
    {"CTR_P_Destroy_Buildings_Food", '2'},
    {"CTR_P_Destroy_Buildings_Recruits", '3'},
    {"CTR_P_Destroy_Buildings_All", '\0'},
};
using To = PanelsHub::MassOfferTo;
struct MassOfferKey {
    std::string_view key;
    std::string_view kind;
    To to;
    bool refresh;
};
constexpr MassOfferKey kMassOfferKeys[] = {
    {"CTR_P_Terminate_Pass", "passBr", To::Pass, false},
    {"CTR_P_Terminate_Trade", "tradeBr", To::Trade, true},
    {"CTR_P_Terminate_Alliance", "allianceBr", To::Alliance, true},
    {"CTR_P_Offer_Peace", "peace", To::War, true},
    {"CTR_P_Declare_War", "war", To::NotWar, true},
    {"CTR_P_Offer_Pact", "pact", To::NotWar, true},
    {"CTR_P_Offer_Trade", "trade", To::NotWar, true},
    {"CTR_P_Offer_Alliance", "alliance", To::NotWar, true},
};

// The row of a table whose key is the question asked.
template <class Row, std::size_t n>
const Row* row_of(const GamePlayScr& h, const Row (&rows)[n]) {
    for (const Row& r : rows)
        if (r.key == h.SUR_P_WhatIssue.view()) return &r;
    return nullptr;
}
void country_action(GamePlayScr& h) {
    if (const CountryActionKey* r = row_of(h, kCountryActionKeys)) h.CTR_P_Do_CountryAction_Yes(tabula::Str(r->action));
}
void destroy_buildings(GamePlayScr& h) {
    if (const DestroyKey* r = row_of(h, kDestroyKeys)) h.CTR_P_Do_DestroyBuildings_Yes(r->type_digit);
}
void mass_offer(GamePlayScr& h) {
    if (const MassOfferKey* r = row_of(h, kMassOfferKeys)) h.CTR_P_Do_MassOffer_Yes(tabula::Str(r->kind), r->to, r->refresh);
}
void minus_recruits(GamePlayScr& h) { h.CTR_P_Do_MinusRecruits_Yes(); }

}  // namespace

std::vector<ConfirmAction> confirm_actions() {
    std::vector<ConfirmAction> rows{
        {"CompleteTurn", complete_turn},
        {"PAU_P_Menu", pause_to_menu},
        {"GVD_P_Menu", end_of_game_to_menu},
        {"PAU_P_Exit", quit},
        {"TCK_Cancel_Research", cancel_research},
        {"CH_P_Upgrade_Region_Lvl", upgrade_region_level},
        {"CH_P_Upgrade_Barrack_Lvl", upgrade_barrack_level},
        {"CH_P_Upgrade_Garrison_Lvl", upgrade_garrison_level},
        {"CH_P_Upgrade_Wall_Lvl", upgrade_wall_level},
        {"CH_P_Upgrade_Port_Lvl", upgrade_port_level},
        {"CH_P_Region_Vassalise", vassalise_from_region_panel},
        {"ATK_P_Region_Vassalise", vassalise_after_battle},
        {"CH_P_Building_Destroy", destroy_building},
        {"CH_P_Army_Hire", hire_army},
        {"CH_P_Army_Disband", disband_army},
        {"CH_P_Troop_Disband", disband_troop},
        {"CTR_P_MinusRecruits", minus_recruits},
        // The save panel's questions, each in steps behind the wait panel.
        {"SAV_P_SaveTo_AutoSave_Slot", nullptr, SAV_P_Yes_Save},
        {"SAV_P_SaveTo_Busy_Slot", nullptr, SAV_P_Yes_Save},
        {"SAV_P_Load", nullptr, SAV_P_Yes_Load},
        {"SAV_P_Delete", nullptr, SAV_P_Yes_Delete},
        // The inbox's bulk answers, one row of the events bar per step behind the wait panel.
        {"EVL_P_Accept_All", nullptr, inbox::bulk_answer},
        {"EVL_P_Reject_All", nullptr, inbox::bulk_answer},
        {"EVL_P_Clean_Unimportant", nullptr, inbox::bulk_answer},
        {"EVL_P_Clean_All", nullptr, inbox::bulk_answer},
    };
    for (const DestroyKey& r : kDestroyKeys) rows.push_back({r.key, destroy_buildings});
    for (const CountryActionKey& r : kCountryActionKeys) rows.push_back({r.key, country_action});
    for (const MassOfferKey& r : kMassOfferKeys) rows.push_back({r.key, mass_offer});
    return rows;
}

tabula::Task MapHudHub::SUR_P_TabOn_Yes_ie() {
    GamePlayScr& h = hub();
    show(h.Panel_Main_UI, true);
    show(h.Panels_Shadow_BG, false);
    show(SUR_P_Main, false);

    ConfirmAction row;
    for (const ConfirmAction& a : SUR_P_Actions)
        if (a.key == SUR_P_WhatIssue.view()) {
            row = a;
            break;
        }
    if (row.act) row.act(h);
    if (row.steps) co_await row.steps(h);

    // Over an open hire or build panel the dimmed background comes back.
    auto open = [](const tabula::Node* o) { return o && o->active_in_tree(); };
    if (open(CH_P_HireTroops) || open(CH_P_BuildBuildings)) {
        show(h.Panel_Main_UI, false);
        show(h.Panels_Shadow_BG, true);
    }
}
