// The advert bonus panel on the small world, with the recording advert service answered by the test
// on the fixed-step clock: the requests and their polling task, the award of views, the bonuses'
// offers and effects, their prices, and taking a bonus.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/world.h"
#include "platform/ads.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "texts/language_scr.h"
#include "ui/panels/ads_scr.h"

using namespace fixture;
using tabula::AdShowCompletion;
using Kind = tabula::FakeAdService::Kind;

namespace {

constexpr double kFrame = 1.0 / 120;
bool shown(const tabula::Node* o) { return o && o->active(); }
bool interactable(const tabula::Node* o) { return o && o->get<tabula::Button>() && o->get<tabula::Button>()->interactable; }

// The small world with kMain as the current player (regions kMainCoast, kMainPort with its port and
// kMainInland) and the recording advert service.
struct AdsGame {
    World w;
    tabula::FakeAdService ads;

    explicit AdsGame(World::Options o = {}) : w(o) {
        w.scene().adverts.service = &ads;
        w.scene().tasks().set_clock(tabula::Clock::FixedStep, kFrame);
        hub().MyData->Game_Player_Currenting = kMain;
    }
    GamePlayScr& hub() { return w.hub(); }
    LanguageScr& texts() { return w.scene().texts; }
    tabula::Prefs& prefs() { return *hub().prefs; }
    int views() { return prefs().get_int("ADS_Viewings", -1); }
    // s seconds and one frame more: a wait of s that started a frame ago is over (the waits of the
    // polling task run from the frame that resumed it, so each check may come a frame late).
    void seconds(double s) {
        for (int i = 0, n = static_cast<int>(s / kFrame + 0.5) + 1; i < n; ++i) w.scene().tasks().tick(kFrame);
    }
    std::string warning(int n) { return texts().WRM_P_WarminTexts_Ss[static_cast<std::size_t>(n)].str(); }
    std::string warnings() { return hub().M_UI_WRM_Text->text; }
    std::size_t requests(Kind kind) {
        std::size_t n = 0;
        for (const auto& r : ads.requests()) n += r.kind == kind ? 1 : 0;
        return n;
    }
    // Initialised and loaded through the panel, Watch shown.
    void ready() {
        hub().ADS_P_DoOpen();
        hub().ADS_P_TabOn_Buttons(-100);
        ads.finish_initialize(true);
        ads.finish_load(true);
        seconds(1.5);
    }
    // Watch tapped with the poller's draw r, the show answered, the poller's next check, and the next
    // advert loaded.
    void watch(int r, bool ok = true, AdShowCompletion completion = AdShowCompletion::Completed) {
        w.script_random({r});
        hub().ADS_P_TabOn_Buttons(-103);
        ads.finish_show(ok, completion);
        seconds(1.5);
        ads.finish_load(true);
        seconds(1.5);
    }
};

// --- Requests and the polling task -------------------------------------------------------------------

TEST(AdsRequests, InitialiseLoadWatchAndCompletionAwardAndAskForTheNextAdvert) {
    AdsGame g;
    GamePlayScr& h = g.hub();
    h.ADS_P_DoOpen();
    EXPECT_EQ(g.views(), 0);  // stored when absent
    EXPECT_EQ(h.ADS_P_Viewings_Txt->text, "0");
    EXPECT_TRUE(shown(h.ADS_P_Button_Initialize));
    EXPECT_TRUE(tabula::same_color(h.M_UI_AdsIndicator_Ico->color, h.Col_ADsIndicator_Red));

    h.ADS_P_TabOn_Buttons(-100);
    EXPECT_TRUE(shown(h.ADS_P_Button_Connection));
    EXPECT_FALSE(shown(h.ADS_P_Button_Initialize));
    ASSERT_EQ(g.requests(Kind::Initialize), 1u);
    EXPECT_EQ(g.ads.requests()[0].arg, "tabula-android");
    EXPECT_FALSE(g.ads.requests()[0].test_mode);
    // The wrapper loads at once on success; the poller waits through the connecting statuses.
    g.ads.finish_initialize(true);
    EXPECT_EQ(h.ADS_P_LogStatus, "Loading_Connection");
    g.seconds(3);
    EXPECT_TRUE(shown(h.ADS_P_Button_Connection));
    g.ads.finish_load(true);
    g.seconds(1.5);
    EXPECT_FALSE(shown(h.ADS_P_Button_Connection));
    EXPECT_TRUE(shown(h.ADS_P_Button_Watch));
    EXPECT_TRUE(tabula::same_color(h.M_UI_AdsIndicator_Ico->color, h.Col_ADsIndicator_Green));

    g.w.script_random({49});
    h.ADS_P_TabOn_Buttons(-103);
    EXPECT_EQ(h.ADS_P_LogStatus, "Show_Connection");
    EXPECT_FALSE(shown(h.ADS_P_Button_Watch));
    EXPECT_TRUE(shown(h.ADS_P_Button_Connection));
    ASSERT_EQ(g.requests(Kind::Show), 1u);
    EXPECT_EQ(g.ads.requests().back().arg, "Rewarded_Android");
    g.ads.finish_show(true, AdShowCompletion::Completed);
    EXPECT_EQ(h.ADS_P_LogStatus, "Show_Completed");
    EXPECT_EQ(g.views(), 0);  // the panel learns of it at the poller's next check
    g.seconds(1.5);
    EXPECT_EQ(g.views(), 1);
    EXPECT_EQ(h.ADS_P_Viewings_Txt->text, "1");
    EXPECT_EQ(h.ADS_P_WatchedForThisSession, 1);
    EXPECT_EQ(g.requests(Kind::Load), 2u);
    EXPECT_TRUE(shown(h.ADS_P_Button_Connection));
}

TEST(AdsRequests, TheBackActionWaitsWhileAnAdvertShows) {
    AdsGame g;
    GamePlayScr& h = g.hub();
    g.ready();
    tabula::Input back;
    back.back = true;
    h.ADS_P_TabOn_Buttons(-103);
    ASSERT_EQ(h.ADS_P_LogStatus, "Show_Connection");
    g.w.scene().graph()->step(back, kFrame);
    EXPECT_TRUE(shown(h.ADS_P_Main));  // the advert's own screen is on top: the panel under it stays
    g.ads.finish_show(true, AdShowCompletion::Completed);
    g.w.scene().graph()->step(back, kFrame);
    EXPECT_FALSE(shown(h.ADS_P_Main));  // shown over the dimmed background, Escape closes it
}

TEST(AdsRequests, SkippedFailedAndOtherPlacementWarnAndAskForANewAdvert) {
    struct Case {
        bool ok;
        AdShowCompletion completion;
        const char* placement;
        int warning;
    };
    for (const Case c : {Case{true, AdShowCompletion::Skipped, "", 16}, Case{false, AdShowCompletion::Completed, "", 15},
                         Case{true, AdShowCompletion::Unknown, "", 15}, Case{true, AdShowCompletion::Completed, "Other", 15}}) {
        SCOPED_TRACE(c.warning);
        AdsGame g;
        g.ready();
        const std::size_t loads = g.requests(Kind::Load);
        g.hub().ADS_P_TabOn_Buttons(-103);
        g.ads.finish_show(c.ok, c.completion, c.placement);
        g.seconds(1.5);
        EXPECT_EQ(g.warnings(), g.warning(c.warning));
        EXPECT_EQ(g.views(), 0);
        EXPECT_EQ(g.requests(Kind::Load), loads + 1);
    }
}

TEST(AdsRequests, FailuresAndSilenceShowTheFailureButton) {
    {  // Silence: still Connection after the ninth check, the failure button at the tenth.
        AdsGame g;
        g.hub().ADS_P_DoOpen();
        g.hub().ADS_P_TabOn_Buttons(-100);
        for (int check = 1; check <= 9; ++check) g.seconds(1.5);
        EXPECT_TRUE(shown(g.hub().ADS_P_Button_Connection));
        EXPECT_FALSE(shown(g.hub().ADS_P_Button_Failed));
        g.seconds(1.5);
        EXPECT_FALSE(shown(g.hub().ADS_P_Button_Connection));
        EXPECT_TRUE(shown(g.hub().ADS_P_Button_Failed));
    }
    {  // A change seen at the tenth check counts as a change.
        AdsGame g;
        g.hub().ADS_P_DoOpen();
        g.hub().ADS_P_TabOn_Buttons(-100);
        for (int check = 1; check <= 9; ++check) g.seconds(1.5);
        g.ads.finish_initialize(true);
        g.ads.finish_load(true);
        g.seconds(1.5);
        EXPECT_TRUE(shown(g.hub().ADS_P_Button_Watch));
        EXPECT_FALSE(shown(g.hub().ADS_P_Button_Failed));
    }
    {  // Initialisation failed: red; loading failed: yellow.
        AdsGame g;
        GamePlayScr& h = g.hub();
        h.ADS_P_DoOpen();
        h.ADS_P_TabOn_Buttons(-101);
        g.ads.finish_initialize(false, 3, "no");
        g.seconds(1.5);
        EXPECT_TRUE(shown(h.ADS_P_Button_Failed));
        EXPECT_TRUE(tabula::same_color(h.M_UI_AdsIndicator_Ico->color, h.Col_ADsIndicator_Red));
        h.ADS_P_TabOn_Buttons(-101);  // the failure button tries again
        g.ads.finish_initialize(true);
        g.ads.finish_load(false, 2, "none");
        g.seconds(1.5);
        EXPECT_TRUE(shown(h.ADS_P_Button_Failed));
        EXPECT_FALSE(shown(h.ADS_P_Button_Connection));
        EXPECT_TRUE(tabula::same_color(h.M_UI_AdsIndicator_Ico->color, h.Col_ADsIndicator_Yellow));
        // Opening the panel again draws the state from the wrapper: initialised, nothing loaded.
        h.ADS_P_DoOpen();
        EXPECT_TRUE(shown(h.ADS_P_Button_Prepare));
        EXPECT_FALSE(shown(h.ADS_P_Button_Failed));
    }
}

TEST(AdsRequests, AwardsFollowTheDrawAndTheRunOfOnes) {
    struct Case {
        std::vector<int> draws;
        std::vector<int> views_after;  // the count after each completed advert
    };
    for (const Case& c : {Case{{49}, {1}}, Case{{50}, {2}}, Case{{0, 0, 0}, {1, 2, 4}}, Case{{0, 99, 0, 0}, {1, 3, 4, 5}},
                          Case{{0, 0, 0, 0, 0}, {1, 2, 4, 5, 6}}}) {
        AdsGame g;
        g.ready();
        for (std::size_t i = 0; i < c.draws.size(); ++i) {
            g.watch(c.draws[i]);
            EXPECT_EQ(g.views(), c.views_after[i]) << "advert " << i + 1;
        }
    }
}

TEST(AdsRequests, AGetDuringAShowKeepsTheViewsSpent) {
    AdsGame g;
    GamePlayScr& h = g.hub();
    g.prefs().set_int("ADS_Viewings", 5);
    g.ready();
    g.w.script_random({50});
    h.ADS_P_TabOn_Buttons(-103);
    h.ADS_P_TabOn_Buttons(6);
    h.ADS_P_TabOn_Buttons(-3);  // price 1
    EXPECT_EQ(g.views(), 4);
    g.ads.finish_show(true, AdShowCompletion::Completed);
    g.seconds(1.5);
    EXPECT_EQ(g.views(), 5 - 1 + 2);
}

// --- Bonuses -----------------------------------------------------------------------------------------

TEST(AdsBonuses, PricesCarryTheirViewWord) {
    AdsGame g;
    GamePlayScr& h = g.hub();
    LanguageScr& t = g.texts();
    struct Case {
        int code;
        const tabula::Str& word;
        const char* price;
    };
    for (const Case& c : {Case{6, t.ADS_P_Bonuses_1_Viewing_S, "1"}, Case{7, t.ADS_P_Bonuses_2_Viewings_S, "2"},
                          Case{3, t.ADS_P_Bonuses_3_Viewings_S, "3"}}) {
        h.ADS_P_TabOn_Buttons(c.code);
        EXPECT_EQ(h.ADS_P_Bonus_Main_Txt->text.rfind(t.ADS_P_Bonuses_Price_S.str() + c.price + c.word.str(), 0), 0u) << c.code;
    }
}

TEST(AdsBonuses, EachCodeIsOfferedOrNotAndGivesItsEffect) {
    AdsGame g({"1800"});
    GamePlayScr& h = g.hub();
    LanguageScr& t = g.texts();
    DataClass_Ctr& me = g.w.country(kMain);
    g.prefs().set_int("ADS_Viewings", 100);
    auto offered = [&](int code) {
        h.ADS_P_TabOn_Buttons(code);
        return interactable(h.ADS_P_Button_Get);
    };
    auto text = [&] { return h.ADS_P_Bonus_Main_Txt->text; };
    auto desc = [&](int code) { return t.ADS_P_Bonuses_Descriptions_Ss[static_cast<std::size_t>(code)].str(); };

    // 2: the running research finished, its flag set.
    me.Ctr_Tech_ResearchingTech_Str = tabula::kNull;
    EXPECT_FALSE(offered(2));
    EXPECT_NE(text().find(t.ADS_P_Bonuses_CantBeGot_Ss[2].str()), std::string::npos);
    me.Ctr_Tech_ResearchingTech_Str = "Region_L2_3";
    me.Ctr_Tech_TurnsLeft = 4;
    ASSERT_TRUE(offered(2));
    h.ADS_P_TabOn_Buttons(-3);
    EXPECT_EQ(me.Ctr_Tech_Region_Line_2[3], "YES");
    EXPECT_EQ(me.Ctr_Tech_ResearchingTech_Str, "Null");
    EXPECT_EQ(me.Ctr_Tech_TurnsLeft, 0);
    EXPECT_EQ(h.M_UI_TechTurns_Txt->text, "!");
    me.Ctr_Tech_ResearchingTech_Str = "Army_Main";
    h.ADS_P_TabOn_Buttons(2);
    h.ADS_P_TabOn_Buttons(-3);
    EXPECT_EQ(me.Ctr_Tech_Army_Main, "YES");

    // 3: regions below level 2 counted; level 3 kept.
    const int enemy_level = g.w.reg(kEnemyCoast).Reg_Region_Lvl;
    g.w.reg(kMainCoast).Reg_Region_Lvl = 3;
    g.w.reg(kMainPort).Reg_Region_Lvl = 0;
    g.w.reg(kMainInland).Reg_Region_Lvl = 1;
    ASSERT_TRUE(offered(3));
    EXPECT_NE(text().find(desc(3) + "3"), std::string::npos);  // 3 is not 2: three regions count
    h.ADS_P_TabOn_Buttons(-3);
    EXPECT_EQ(g.w.reg(kMainCoast).Reg_Region_Lvl, 3);
    EXPECT_EQ(g.w.reg(kMainPort).Reg_Region_Lvl, 2);
    EXPECT_EQ(g.w.reg(kMainInland).Reg_Region_Lvl, 2);
    EXPECT_EQ(g.w.reg(kEnemyCoast).Reg_Region_Lvl, enemy_level);  // not own

    // 4: counted by the coasts without a port; given to every own region, inland too.
    ASSERT_TRUE(offered(4));
    EXPECT_NE(text().find(desc(4) + "1"), std::string::npos);
    h.ADS_P_TabOn_Buttons(-3);
    for (int r : {kMainCoast, kMainPort, kMainInland}) EXPECT_EQ(g.w.reg(r).Reg_Port_Lvl, 1) << r;
    g.w.reg(kMainInland).Reg_Port_Lvl = 0;
    EXPECT_FALSE(offered(4));  // only an inland region lacks a port

    // 5: walls to 3 in an age with walls.
    g.w.reg(kMainPort).Reg_Wall_Lvl = 3;
    ASSERT_TRUE(offered(5));
    EXPECT_NE(text().find(desc(5) + "2"), std::string::npos);
    h.ADS_P_TabOn_Buttons(-3);
    for (int r : {kMainCoast, kMainPort, kMainInland}) EXPECT_EQ(g.w.reg(r).Reg_Wall_Lvl, 3) << r;
    EXPECT_FALSE(offered(5));

    // 6 .. 11: the amounts, formatted.
    struct Resource {
        int code;
        int& stock;
        int amount;
        const char* shown;
    };
    me.Ctr_Gold = me.Ctr_Food = me.Ctr_Recruits = 100;
    for (const Resource& r : {Resource{6, me.Ctr_Gold, 1500, "1 500"}, Resource{7, me.Ctr_Gold, 5000, "5 000"},
                              Resource{8, me.Ctr_Food, 150, "150"}, Resource{9, me.Ctr_Food, 500, "500"},
                              Resource{10, me.Ctr_Recruits, 500, "500"}, Resource{11, me.Ctr_Recruits, 1500, "1 500"}}) {
        const int before = r.stock;
        ASSERT_TRUE(offered(r.code)) << r.code;
        EXPECT_NE(text().find(desc(r.code) + r.shown), std::string::npos) << r.code;
        h.ADS_P_TabOn_Buttons(-3);
        EXPECT_EQ(r.stock, before + r.amount) << r.code;
    }
}

TEST(AdsBonuses, LimitsAgesAndTheWholeTextCases) {
    AdsGame g;  // age "2021"
    GamePlayScr& h = g.hub();
    LanguageScr& t = g.texts();
    DataClass_Ctr& me = g.w.country(kMain);
    g.prefs().set_int("ADS_Viewings", 10);
    h.ADS_P_TabOn_Buttons(5);
    EXPECT_EQ(h.ADS_P_Bonus_Main_Txt->text, "\n\n\n" + t.OTH_Txt_NotAvailableInThisAge_S.str());
    EXPECT_FALSE(interactable(h.ADS_P_Button_Get));

    me.Ctr_Gold = 999999;
    h.ADS_P_TabOn_Buttons(6);
    EXPECT_FALSE(interactable(h.ADS_P_Button_Get));
    EXPECT_NE(h.ADS_P_Bonus_Main_Txt->text.find(t.ADS_P_Bonuses_CantBeGot_Ss[6].str()), std::string::npos);
    me.Ctr_Gold = 999000;
    h.ADS_P_TabOn_Buttons(6);
    EXPECT_TRUE(interactable(h.ADS_P_Button_Get));
    h.ADS_P_TabOn_Buttons(-3);
    EXPECT_EQ(me.Ctr_Gold, 999999);  // the HUD refresh keeps it within the limit

    for (int r : {kMainCoast, kMainPort, kMainInland}) g.w.reg(r).Reg_CurrentOwner = kEnemy;
    h.ADS_P_TabOn_Buttons(9);
    EXPECT_EQ(h.ADS_P_Bonus_Main_Txt->text, "\n\n\n" + t.OTH_Txt_YouDontHaveRegions_S.str());
    EXPECT_FALSE(interactable(h.ADS_P_Button_Get));
}

TEST(AdsBonuses, GetSpendsThePriceOrWarnsAndGotTurnsBackAfterASecond) {
    AdsGame g;
    GamePlayScr& h = g.hub();
    DataClass_Ctr& me = g.w.country(kMain);
    me.Ctr_Gold = 100;
    h.ADS_P_DoOpen();
    g.prefs().set_int("ADS_Viewings", 1);
    h.ADS_P_TabOn_Buttons(7);  // price 2
    h.ADS_P_TabOn_Buttons(-3);
    EXPECT_EQ(g.warnings(), g.warning(17));
    EXPECT_EQ(g.views(), 1);
    EXPECT_EQ(me.Ctr_Gold, 100);
    EXPECT_TRUE(shown(h.ADS_P_Button_Get));

    g.prefs().set_int("ADS_Viewings", 2);
    h.ADS_P_TabOn_Buttons(-3);
    EXPECT_EQ(g.views(), 0);
    EXPECT_EQ(h.ADS_P_Viewings_Txt->text, "0");
    EXPECT_EQ(me.Ctr_Gold, 5100);
    EXPECT_TRUE(shown(h.ADS_P_Button_Got));
    EXPECT_FALSE(shown(h.ADS_P_Button_Get));
    g.seconds(1);
    EXPECT_TRUE(shown(h.ADS_P_Button_Get));
    EXPECT_FALSE(shown(h.ADS_P_Button_Got));

    // Selecting within the second ends Got at once; the task then changes nothing.
    g.prefs().set_int("ADS_Viewings", 1);
    h.ADS_P_TabOn_Buttons(6);
    h.ADS_P_TabOn_Buttons(-3);
    h.ADS_P_TabOn_Buttons(8);
    EXPECT_TRUE(shown(h.ADS_P_Button_Get));
    g.seconds(1);
    EXPECT_EQ(h.ADS_P_SelectedBonus, 8);
    // The background of the chosen bonus, the one before back to the plain colour.
    EXPECT_TRUE(tabula::same_color(h.ADS_P_Bonus_BGs[8]->color, h.Col_UI_ST_Buton_Selected));
    EXPECT_TRUE(tabula::same_color(h.ADS_P_Bonus_BGs[6]->color, h.Col_UI_ST_Buton_Researched));

    h.ADS_P_TabOn_Buttons(-1);
    EXPECT_FALSE(shown(h.ADS_P_Main));
    EXPECT_TRUE(shown(h.Panel_Main_UI));
}

}  // namespace
