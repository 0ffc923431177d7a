// The country tab on the small world: its opening, the budget rule, the button codes and their
// questions, the relation lists, and the Yes of the country-wide actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "texts/language_scr.h"
#include "turn/buildings.h"
#include "ui/map_hud/reg_scr.h"

using namespace fixture;
using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

namespace {

bool shown(const tabula::Node* o) { return o && o->active_in_tree(); }

void open_country(World& w) {
    w.hub().CRN_Button_Country();
    w.scene().tasks().run_until_idle();
}
void yes(World& w) {
    w.hub().SUR_P_TabOn_Yes();
    w.scene().tasks().run_until_idle();
}
// The panel's button, then Yes in the dialog it opens.
void ask_and_yes(World& w, const char* code) {
    w.hub().CTR_P_TabOn_Buttons(code);
    ASSERT_TRUE(shown(w.hub().SUR_P_Main)) << code;
    yes(w);
}
// Countries whose entry of a list shows, in id order.
std::vector<int> listed(const std::vector<tabula::Image*>& circles) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < circles.size(); ++i)
        if (circles[i] && circles[i]->node()->active()) ids.push_back(static_cast<int>(i));
    return ids;
}
float width_of(const tabula::Node* content) { return content->get<tabula::Layout>()->size.x; }
bool corner_view(const GamePlayScr& h) { return shown(h.Panel_Corner) && shown(h.Panels_Shadow_BG) && !shown(h.Panel_Main_UI); }

TEST(CountryTab, OpensOnTheOverviewOfThePlayersCountry) {
    World w;
    GamePlayScr& h = w.hub();
    h.CTR_P_SelectedCountryID = kMain;
    // Left from the last visit: the spending view, a sub-panel, the small card; and the recruit flag
    // set.
    open_country(w);
    h.CTR_P_TabOn_Buttons("SpendFundsOn");
    h.CRN_Button_Close();
    h.CTR_P_Diplomacy_MainP->set_active(true);
    h.CTR_P_CT_LAP_Main_P_GOB->set_active(true);
    w.country(kHuman).Ctr_DontReceiveRecruits = kYES;
    w.country(kHuman).Ctr_Gold = 1234;

    open_country(w);
    EXPECT_FALSE(shown(h.WAI_P_Main));
    EXPECT_TRUE(corner_view(h));
    EXPECT_EQ(h.CTR_P_SelectedCountryID, kHuman);
    for (const tabula::Node* on : {h.CTR_P_Main, h.CTR_P_Left_MainP, h.CTR_P_Economy_MainP, h.CTR_P_Actions_MainP,
                                   h.CTR_P_CT_List_Main_P_GOB, h.CTR_P_DontReceiveRecruits_Mark})
        EXPECT_TRUE(shown(on)) << on->name();
    for (const tabula::Node* off : {h.CTR_P_Buildings_MainP, h.CTR_P_Recruits_MainP, h.CTR_P_Diplomacy_MainP, h.CTR_P_Funds_1_MainP,
                                    h.CTR_P_Funds_2_MainP, h.CTR_P_CT_LAP_Main_P_GOB, h.TCK_P_Main, h.NWS_P_Main})
        EXPECT_FALSE(shown(off)) << off->name();
    EXPECT_EQ(h.CRN_B_Country_Butt->color, h.Col_UI_C_Buton_Selected);
    // The card, and the economy filled by the HUD refresh now that the country button is marked.
    EXPECT_EQ(h.CTR_P_CT_Ctr_Name->text, h.Ctrs_Names[kHuman].str());
    EXPECT_EQ(h.CTR_P_CT_Ctr_Flag->sprite, h.Ctrs_Flags_and_Colors[kHuman]->sprite);
    EXPECT_EQ(h.CTR_P_CT_Ctr_Regions_Txt->text, "1");
    EXPECT_EQ(h.CTR_P_Up_Gold_Txt->text, "1 234");
    EXPECT_EQ(h.CTR_P_Profit_Recruits_Txt->text.substr(0, 1), "+");
}

TEST(CountryTab, TheBudgetRuleClampsTheInputIntoZeroToTheStock) {
    struct Row {
        const char* text;
        int budget;
        const char* shown;
    };
    // A gold stock of 1200 (and a budget of 700 before each entry).
    const Row rows[] = {
        {"-", 0, "0"},      {"", 0, "0"},          {"0", 0, "0"},          {"-5", 0, "0"},
        {"5000", 1200, "1200"}, {"1200", 1200, "1200"}, {"300", 300, "300"},  {"0042", 42, "42"},
        {"99999999999", 1200, "1200"}, {"-99999999999", 0, "0"},
    };
    World w;
    GamePlayScr& h = w.hub();
    w.country(kHuman).Ctr_Gold = 1200;
    open_country(w);
    h.CTR_P_TabOn_Buttons("SpendFundsOn");
    EXPECT_EQ(h.CTR_P_Funds_1_IF_Gold->text(), "0");
    for (const Row& r : rows) {
        h.CTR_P_Spending_Gold = 700;
        h.CTR_P_Funds_1_IF_Gold->set_text_quietly(r.text);
        h.CTR_P_TabOn_Buttons("SpendFundsSetGold");
        EXPECT_EQ(h.CTR_P_Spending_Gold, r.budget) << '"' << r.text << '"';
        EXPECT_EQ(h.CTR_P_Funds_1_IF_Gold->text(), r.shown) << '"' << r.text << '"';
    }
    // Recruits alike, against the recruit stock; a stock below 0 never gives a negative budget.
    w.country(kHuman).Ctr_Recruits = 2000;
    h.CTR_P_Funds_1_IF_Recruits->set_text_quietly("5000");
    h.CTR_P_TabOn_Buttons("SpendFundsSetRecruits");
    EXPECT_EQ(h.CTR_P_Spending_Recruits, 2000);
    EXPECT_EQ(h.CTR_P_Funds_1_IF_Recruits->text(), "2000");
    w.country(kHuman).Ctr_Recruits = -100;
    h.CTR_P_Funds_1_IF_Recruits->set_text_quietly("5");
    h.CTR_P_TabOn_Buttons("SpendFundsSetRecruits");
    EXPECT_EQ(h.CTR_P_Spending_Recruits, 0);
    EXPECT_EQ(h.CTR_P_Funds_1_IF_Recruits->text(), "0");
    EXPECT_EQ(h.CTR_P_Spending_Gold, 0) << "the gold budget stays as it was";
    // Closing the spending view keeps the budgets; opening it again resets both to 0.
    h.CTR_P_Spending_Gold = 500;
    h.CTR_P_TabOn_Buttons("SpendFundsOnClose");
    EXPECT_EQ(h.CTR_P_Spending_Gold, 500);
    EXPECT_TRUE(shown(h.CTR_P_Left_MainP));
    EXPECT_FALSE(shown(h.CTR_P_Funds_2_MainP));
    h.CTR_P_TabOn_Buttons("SpendFundsOn");
    EXPECT_EQ(h.CTR_P_Spending_Gold, 0);
    EXPECT_FALSE(shown(h.CTR_P_Economy_MainP));
    EXPECT_TRUE(shown(h.CTR_P_Funds_2_MainP));
}

TEST(CountryTab, EveryActionCodeAsksItsQuestionWhateverTheSwitches) {
    struct Row {
        const char* code;
        const char* key;
        int id;  // -1: SUR_P_WhatID as it was
    };
    const Row rows[] = {
        {"BuildingsBuildGold", "CTR_P_Build_Buildings_Gold", -1},
        {"BuildingsDestroyRecruits", "CTR_P_Destroy_Buildings_Recruits", -1},
        {"BuildingsDestroyAll", "CTR_P_Destroy_Buildings_All", -1},
        {"UpgradeWall", "CTR_P_Upgrade_Level_Of_Wall", -1},
        {"HireTroops", "CTR_P_Armies_HireTroops", -1},
        {"RecruitsMinus10", "CTR_P_MinusRecruits", 10},
        {"RecruitsMinus50000", "CTR_P_MinusRecruits", 50000},
        {"RecruitsMinusAll", "CTR_P_MinusRecruits", 0},  // no recruits: still asked, with 0
        {"OfferPeace", "CTR_P_Offer_Peace", 2},         // the player's two enemies
        {"TerminateTrade", "CTR_P_Terminate_Trade", 1},
        {"TerminateAlliance", "CTR_P_Terminate_Alliance", 3},
        {"TerminatePass", "CTR_P_Terminate_Pass", -1},
        {"DeclareWar", "CTR_P_Declare_War", -1},
        {"OfferAlliance", "CTR_P_Offer_Alliance", -1},
    };
    World w;
    GamePlayScr& h = w.hub();
    w.war(kHuman, kMain);
    w.trade(kHuman, kTrader);
    for (int ally : {kAlly, kNeutral, kOneRegion}) w.alliance(kHuman, ally);
    w.country(kHuman).Ctr_Recruits = 0;
    for (tabula::Str* s : {&h.SP_Confirm_BuildingDestroy_OnOff, &h.SP_Confirm_RegionUpgrade_OnOff, &h.SP_Confirm_ArmyHire_OnOff}) *s = kNO;
    for (const Row& r : rows) {
        open_country(w);
        h.SUR_P_WhatIssue = "Null";
        h.SUR_P_WhatID = 777;
        h.CTR_P_TabOn_Buttons(r.code);
        EXPECT_EQ(h.SUR_P_WhatIssue, r.key) << r.code;
        EXPECT_EQ(h.SUR_P_WhatID, r.id < 0 ? 777 : r.id) << r.code;
        EXPECT_TRUE(shown(h.SUR_P_Main)) << r.code << ": asked";
        EXPECT_FALSE(shown(h.Panel_Corner)) << r.code;
        h.SUR_P_TabOn_No();
        EXPECT_TRUE(shown(h.CTR_P_Main)) << r.code << ": back in the panel";
    }
    // An unknown code does nothing.
    open_country(w);
    h.SUR_P_WhatIssue = "Null";
    h.CTR_P_TabOn_Buttons("DeclareWarOnAll");
    EXPECT_EQ(h.SUR_P_WhatIssue, "Null");
    EXPECT_FALSE(shown(h.SUR_P_Main));
}

TEST(CountryTab, TheViewsAndTheRecruitToggle) {
    World w;
    GamePlayScr& h = w.hub();
    open_country(w);
    const struct {
        const char* open;
        const char* close;
        tabula::Node* panel;
    } views[] = {{"Buildings", "BuildingsClose", h.CTR_P_Buildings_MainP},
                 {"Recruits", "RecruitsClose", h.CTR_P_Recruits_MainP},
                 {"Diplomacy", "DiplomacyClose", h.CTR_P_Diplomacy_MainP}};
    for (const auto& v : views) {
        h.CTR_P_TabOn_Buttons(v.open);
        EXPECT_TRUE(shown(v.panel)) << v.open;
        EXPECT_FALSE(shown(h.CTR_P_Actions_MainP)) << v.open;
        h.CTR_P_TabOn_Buttons(v.close);
        EXPECT_FALSE(shown(v.panel)) << v.close;
        EXPECT_TRUE(shown(h.CTR_P_Actions_MainP)) << v.close;
    }
    // A flag never written becomes "YES", then "NO".
    w.country(kHuman).Ctr_DontReceiveRecruits = tabula::Str();
    h.CTR_P_TabOn_Buttons("DontReceiveRecruits");
    EXPECT_EQ(w.country(kHuman).Ctr_DontReceiveRecruits, kYES);
    EXPECT_TRUE(shown(h.CTR_P_DontReceiveRecruits_Mark));
    h.CTR_P_TabOn_Buttons("DontReceiveRecruits");
    EXPECT_EQ(w.country(kHuman).Ctr_DontReceiveRecruits, kNO);
    EXPECT_FALSE(shown(h.CTR_P_DontReceiveRecruits_Mark));
}

TEST(CountryCard, ListsTheLivingCountriesByTheirRelation) {
    World w;
    GamePlayScr& h = w.hub();
    // kMain: ally kAlly that also trades, trade partner kTrader, vassal kVassal that is also an ally,
    // enemy kEnemy; and an alliance with kDead, which holds no region.
    w.trade(kMain, kAlly);
    w.alliance(kMain, kVassal);
    w.alliance(kMain, kDead);
    open_country(w);
    h.CTR_P_SelectedCountryID = kMain;
    h.CTR_P_Do_Set_Country_Windows();
    EXPECT_EQ(listed(h.CTR_P_CT_List_Vassals_Circles), std::vector<int>{kVassal});
    EXPECT_EQ(listed(h.CTR_P_CT_List_Allies_Circles), std::vector<int>{kAlly});
    EXPECT_EQ(listed(h.CTR_P_CT_List_Trades_Circles), (std::vector<int>{kAlly, kTrader}));
    EXPECT_EQ(listed(h.CTR_P_CT_List_Wars_Circles), std::vector<int>{kEnemy});
    EXPECT_EQ(h.CTR_P_CT_List_Vassals_Circles[kVassal]->color, h.Col_CountryCircle_Vassal_Green);
    EXPECT_EQ(h.CTR_P_CT_List_Trades_Circles[kAlly]->color, h.Col_CountryCircle_Trade_White);
    EXPECT_EQ(h.CTR_P_CT_List_Wars_Circles[kEnemy]->color, h.Col_CountryCircle_Enemy_Red);
    // The counts and widths follow the record: three allies (kAlly, kVassal, kDead), 99 units.
    EXPECT_EQ(h.CTR_P_CT_List_Allies_Txt->text, "3");
    EXPECT_FLOAT_EQ(width_of(h.CTR_P_CT_List_Allies_Contect), 99);
    EXPECT_EQ(h.CTR_P_CT_List_Trades_Txt->text, "2");
    EXPECT_FLOAT_EQ(width_of(h.CTR_P_CT_List_Trades_Contect), 66);
    EXPECT_TRUE(shown(h.CTR_P_CT_List_Vassals_GOB));
    EXPECT_FALSE(shown(h.CTR_P_CT_List_Depence_GOB));

    // The vassal kVassal, which has a vassal of its own: the overlord line in place of its vassals,
    // the overlord's circle as the player sees it (kMain, at war with the player: red).
    w.vassal(kOneRegion, kVassal);
    w.war(kHuman, kMain);
    h.CTR_P_CT_List_Vassals_Circles[kAlly]->node()->set_active(true);  // left from before: reset
    h.CTR_P_SelectedCountryID = kVassal;
    h.CTR_P_Do_Set_Country_Windows();
    EXPECT_FALSE(shown(h.CTR_P_CT_List_Vassals_GOB));
    EXPECT_TRUE(shown(h.CTR_P_CT_List_Depence_GOB));
    EXPECT_EQ(h.CTR_P_CT_List_Depence_Txt->text, h._LanguageScr->OTH_Txt_DependsOn_S.str() + h.Ctrs_Names[kMain].str());
    EXPECT_EQ(h.CTR_P_CT_List_Depence_Flag->sprite, h.Ctrs_Flags_and_Colors[kMain]->sprite);
    EXPECT_EQ(h.CTR_P_CT_List_Depence_Circle->color, h.Col_CountryCircle_Enemy_Red);
    EXPECT_EQ(listed(h.CTR_P_CT_List_Vassals_Circles), std::vector<int>{kOneRegion}) << "listed, in the hidden block";
    // Its ally kMain is its overlord first: counted, not listed.
    EXPECT_EQ(listed(h.CTR_P_CT_List_Allies_Circles), std::vector<int>{});
    EXPECT_EQ(h.CTR_P_CT_List_Allies_Txt->text, "1");
    EXPECT_FLOAT_EQ(width_of(h.CTR_P_CT_List_Allies_Contect), 33);
    EXPECT_EQ(h.CTR_P_CT_Ctr_Circle->color, h.Col_CountryCircle_Ally_Green);
}

TEST(CountryActions, MinusRecruitsMayGoBelowZeroUntilTheRefreshClampsIt) {
    World w;
    GamePlayScr& h = w.hub();
    w.country(kHuman).Ctr_Recruits = 2000;
    open_country(w);
    ask_and_yes(w, "RecruitsMinus500");
    EXPECT_EQ(w.country(kHuman).Ctr_Recruits, 1500);
    EXPECT_TRUE(corner_view(h));
    EXPECT_TRUE(shown(h.CTR_P_Main));
    // 50,000 from 1,500: the refresh right after the action keeps the stock at 0.
    ask_and_yes(w, "RecruitsMinus50000");
    EXPECT_EQ(w.country(kHuman).Ctr_Recruits, 0);
    EXPECT_INVARIANTS(h);
}

TEST(CountryActions, DestroyingByTypeReadsTheTypeDigitOfTheKey) {
    World w;
    GamePlayScr& h = w.hub();
    buildings::write(h, kHumanPort, 0, buildings::kGold, 1);
    buildings::write(h, kHumanPort, 1, buildings::kFood, 0);
    buildings::write(h, kHumanPort, 2, buildings::kFood, 1);
    buildings::write(h, kMainCoast, 0, buildings::kFood, 0);  // another country's
    const int gold_yield = w.reg(kHumanPort).Reg_Buildings_Profit_Gold[0];
    open_country(w);
    ask_and_yes(w, "BuildingsDestroyFood");
    EXPECT_EQ(texts(w.reg(kHumanPort).Reg_Buildings), (std::vector<std::string>{"BuildingType_1_1", "Null", "Null", "Null"}));
    for (std::size_t k : {1u, 2u}) {
        EXPECT_EQ(w.reg(kHumanPort).Reg_Buildings_Profit_Gold[k], 0);
        EXPECT_EQ(w.reg(kHumanPort).Reg_Buildings_Profit_Food[k], 0);
        EXPECT_EQ(w.reg(kHumanPort).Reg_Buildings_Profit_Recruits[k], 0);
    }
    EXPECT_EQ(w.reg(kHumanPort).Reg_Buildings_Profit_Gold[0], gold_yield);
    EXPECT_EQ(w.reg(kMainCoast).Reg_Buildings[0], "BuildingType_2_0");
    EXPECT_TRUE(corner_view(h));
    EXPECT_INVARIANTS(h);
    ask_and_yes(w, "BuildingsDestroyAll");
    EXPECT_EQ(texts(w.reg(kHumanPort).Reg_Buildings), (std::vector<std::string>{"Null", "Null", "Null", "Null"}));
    EXPECT_EQ(w.reg(kHumanPort).Reg_Buildings_Profit_Gold[0], 0);
    EXPECT_EQ(w.reg(kMainCoast).Reg_Buildings[0], "BuildingType_2_0");
}

TEST(CountryActions, ABudgetSmallerThanTheStockSpendsOnlyTheBudget) {
    World w;
    GamePlayScr& h = w.hub();
    w.war(kHuman, kEnemy, false);  // at peace: every region builds
    for (int r : {kMainCoast, kMainInland}) w.give(r, kHuman);
    const int p0 = h.Price_Buildings_1_Types[0], p1 = h.Price_Buildings_1_Types[1];
    ASSERT_GT(p1, p0);
    // Two level-1 buildings fit the budget, and what is left buys not even a level-0 one.
    const int budget = 2 * p1 + p0 - 1;
    ASSERT_LT(budget, 5000);
    open_country(w);
    h.CTR_P_TabOn_Buttons("SpendFundsOn");
    h.CTR_P_Funds_1_IF_Gold->set_text_quietly(std::to_string(budget));
    h.CTR_P_TabOn_Buttons("SpendFundsSetGold");
    ASSERT_EQ(h.CTR_P_Spending_Gold, budget);
    ask_and_yes(w, "BuildingsBuildGold");
    int built = 0;
    for (int r : {kMainCoast, kMainInland, kHumanPort})
        for (std::size_t k = 0; k < 4; ++k) built += w.reg(r).Reg_Buildings[k] == "BuildingType_1_1" ? 1 : 0;
    EXPECT_EQ(built, 2);
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 5000 - 2 * p1);
    EXPECT_EQ(h.CTR_P_Spending_Gold, p0 - 1);
    EXPECT_EQ(h.CTR_P_Funds_1_IF_Gold->text(), std::to_string(p0 - 1));
    EXPECT_EQ(h.CTR_P_Funds_1_IF_Recruits->text(), "0");
    EXPECT_TRUE(corner_view(h));
    EXPECT_TRUE(shown(h.CTR_P_Funds_2_MainP)) << "the spending view stays";
    EXPECT_INVARIANTS(h);
}

TEST(CountryActions, MassOffersGoInIdOrderToTheLivingCountriesThatMeetTheKey) {
    World w;
    GamePlayScr& h = w.hub();
    // The player's ally and vassal get the war too; kDead, without regions, gets nothing.
    w.alliance(kHuman, kAlly);
    w.vassal(kOneRegion, kHuman);
    w.alliance(kHuman, kDead);
    open_country(w);
    ask_and_yes(w, "DeclareWar");
    const DataClass_Game& g = *h.MyData;
    std::vector<int> at_war_in_order;
    for (int i = g.NWS_P_Issues_Amount - 1; i >= 0; --i) {
        EXPECT_EQ(g.NWS_P_Issues[static_cast<std::size_t>(i)], "war");
        EXPECT_EQ(g.NWS_P_Country_A[static_cast<std::size_t>(i)], kHuman);
        at_war_in_order.push_back(g.NWS_P_Country_P[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(at_war_in_order, (std::vector<int>{kMain, kAlly, kTrader, kVassal, kNeutral, kOneRegion, kEnemyAlly}));
    EXPECT_NE(w.country(kHuman).Octrs_War[kDead], kYES);
    EXPECT_NE(w.country(kHuman).Octrs_Alliance[kAlly], kYES) << "a breaking kind takes effect at once";
    EXPECT_EQ(w.country(kOneRegion).Ctr_IsVassalOf, -1);
    // The refresh: the card shows the new enemies.
    EXPECT_EQ(h.CTR_P_CT_List_Wars_Txt->text, "8");
    EXPECT_TRUE(corner_view(h));
    EXPECT_INVARIANTS(h);

    // Passage ended with the trader, taking effect at once; no refresh of the card after it.
    World v;
    v.pass(kHuman, kTrader);
    open_country(v);
    v.hub().CTR_P_CT_List_Wars_Txt->text = "untouched";
    ask_and_yes(v, "TerminatePass");
    EXPECT_NE(v.country(kHuman).Octrs_Pass[kTrader], kYES);
    EXPECT_EQ(v.hub().CTR_P_CT_List_Wars_Txt->text, "untouched");
    EXPECT_INVARIANTS(v.hub());
}

TEST(CountryActions, AHumanReceiverFindsTheOfferInItsInbox) {
    World w;
    GamePlayScr& h = w.hub();
    w.country(kAlly).Ctr_IsPlayer = kYES;  // a second player
    h.MyData->Game_AllPlayersRegions += w.country(kAlly).Ctr_Regions_Amt;
    w.war(kHuman, kAlly);
    w.war(kHuman, kDead);  // at war, but without regions: skipped
    open_country(w);
    ask_and_yes(w, "OfferPeace");
    DataClass_Ctr& ally = w.country(kAlly);
    ASSERT_EQ(ally.Eve_Issue_1[0], "peace");
    EXPECT_EQ(ally.Eve_A_Ctr[0], kHuman);
    EXPECT_EQ(ally.Eve_Issue_2[0], kNull);
    EXPECT_EQ(w.country(kHuman).Octrs_War[kAlly], kYES) << "waiting for the human's answer";
    EXPECT_EQ(w.country(kDead).Eve_Issue_1[0], kNull);
    EXPECT_INVARIANTS(h);
}

}  // namespace
