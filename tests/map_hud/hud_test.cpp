// The HUD on the fixture world: the refresh of the current country's flag, stocks, profits and
// counters with their mirrors into the panels that show the same numbers, the warning line and its
// clearing on the fixed-step clock, and the wait-panel launchers.
#include <gtest/gtest.h>

#include <string>

#include "diplomacy/country_scr.h"
#include "fixtures/world.h"
#include "platform/tasks.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "texts/language_scr.h"

using namespace fixture;

namespace {

// kHuman (region 11, no unit, no trade, no technology) with the yields of its region's first building
// slot: its profits are then exactly these (and no recruit upkeep below 100 recruits).
void profits(World& w, int gold, int food, int recruits) {
    DataClass_Reg& r = w.reg(kHumanPort);
    for (auto* yields : {&r.Reg_Buildings_Profit_Gold, &r.Reg_Buildings_Profit_Food, &r.Reg_Buildings_Profit_Recruits})
        std::fill(yields->begin(), yields->end(), 0);
    r.Reg_Buildings_Profit_Gold[0] = gold;
    r.Reg_Buildings_Profit_Food[0] = food;
    r.Reg_Buildings_Profit_Recruits[0] = recruits;
    w.country(kHuman).Ctr_Recruits = 50;
}

TEST(Hud, StocksAreKeptInRangeAndShownWithTheirProfits) {
    World w;
    GamePlayScr& h = w.hub();
    profits(w, -1234, 0, 5);
    DataClass_Ctr& c = w.country(kHuman);
    c.Ctr_Gold = -5;
    c.Ctr_Food = 1'200'000;
    h.M_UI_WRM_Text->text = "a warning\n";
    h.M_UI_Do_SetPlayerPanel();
    EXPECT_EQ(c.Ctr_Gold, 0);
    EXPECT_EQ(c.Ctr_Food, 999'999);
    EXPECT_EQ(h.M_UI_Gold_Txt->text, "0");
    EXPECT_EQ(h.M_UI_Food_Txt->text, "999 999");
    EXPECT_EQ(h.M_UI_Recruits_Txt->text, "50");
    EXPECT_EQ(h.M_UI_Gold_Profit_Txt->text, "-1 234");
    EXPECT_EQ(h.M_UI_Gold_Profit_Txt->color, h.Col_Resources_Profit_Minus);
    EXPECT_EQ(h.M_UI_Food_Profit_Txt->text, "+0");
    EXPECT_EQ(h.M_UI_Food_Profit_Txt->color, h.Col_Resources_Profit_Plus);
    EXPECT_EQ(h.M_UI_Recruits_Profit_Txt->text, "+5");
    EXPECT_EQ(h.M_UI_WRM_Text->text, "");
    // The flag, the events bar's title of a player, and the counters.
    EXPECT_EQ(h.M_UI_MainFlag_Ico->sprite, h.Ctrs_Flags_and_Colors[kHuman]->sprite);
    EXPECT_TRUE(h.EVL_P_MainTitle->active());
    c.Ctr_Armies_Amt = 3;
    c.Ctr_Vassals_Amt = 12;
    h.M_UI_Do_SetPlayerPanel();
    EXPECT_EQ(h.M_UI_Regions_Txt->text, "1");
    EXPECT_EQ(h.M_UI_Armies_Txt->text, "3");
    EXPECT_EQ(h.M_UI_Wars_Txt->text, "1");  // at war with kEnemy
    EXPECT_EQ(h.M_UI_Allies_Txt->text, "0");
    EXPECT_EQ(h.M_UI_Vassals_Txt->text, "12");
    // A computer country's turn: its flag, no title.
    w.computer_turn(kMain);
    h.M_UI_Do_SetPlayerPanel();
    EXPECT_EQ(h.M_UI_MainFlag_Ico->sprite, h.Ctrs_Flags_and_Colors[kMain]->sprite);
    EXPECT_FALSE(h.EVL_P_MainTitle->active());
}

// The four mirrors write into their panels only while those are open (the corner tab's button in the
// selected colour, the advert panel shown, arcade switch 0 on). The panels' labels are made here.
TEST(Hud, MirrorsWriteOnlyIntoOpenPanels) {
    enum class Mirror { Country, Offer, Adverts, Arcade };
    for (Mirror m : {Mirror::Country, Mirror::Offer, Mirror::Adverts, Mirror::Arcade})
        for (bool open : {true, false}) {
            World w;
            GamePlayScr& h = w.hub();
            profits(w, 300, -20, 0);
            tabula::Scene& scene = w.scene().scene;
            auto label = [&scene](tabula::Text*& field) {
                field = scene.create("label")->add<tabula::Text>();
                field->text = "untouched";
            };
            auto field = [&scene](tabula::TextField*& f) {
                f = scene.create("field")->add<tabula::TextField>();
                f->set_text("untouched");
            };
            for (tabula::Text** t : {&h.CTR_P_Up_Gold_Txt, &h.CTR_P_Up_Food_Txt, &h.CTR_P_Up_Recruits_Txt, &h.CTR_P_Costs_Recs_Gold_Txt,
                                     &h.CTR_P_Costs_Recs_Food_Txt, &h.CTR_P_Costs_Army_Gold_Txt, &h.CTR_P_Costs_Army_Food_Txt,
                                     &h.CTR_P_Profit_Gold_Txt, &h.CTR_P_Profit_Food_Txt, &h.CTR_P_Profit_Recruits_Txt,
                                     &h.DIO_P_CA_Gold_Amt, &h.DIO_P_CA_Food_Amt, &h.DIO_P_CA_Recruits_Amt, &h.ADS_P_Up_Gold_Txt,
                                     &h.ADS_P_Up_Food_Txt, &h.ADS_P_Up_Recruits_Txt})
                label(*t);
            for (tabula::TextField** f : {&h.ARC_P_ADDI_IF_Gold, &h.ARC_P_ADDI_IF_Food, &h.ARC_P_ADDI_IF_Recruits}) field(*f);
            h.ARC_P_ADDI_IsPlayer_Mark = scene.create("player mark");
            h.ARC_P_ADDI_IsPlayer_Mark->set_active(false);
            h.CRN_B_Country_Butt = scene.create("country button")->add<tabula::Image>();
            h.CRN_B_Diplomacy_Butt = scene.create("diplomacy button")->add<tabula::Image>();
            h.CRN_B_Country_Butt->color = h.CRN_B_Diplomacy_Butt->color = h.Col_UI_C_Buton_Circle;
            switch (m) {
                case Mirror::Country: if (open) h.CRN_B_Country_Butt->color = h.Col_UI_C_Buton_Selected; break;
                case Mirror::Offer: if (open) h.CRN_B_Diplomacy_Butt->color = h.Col_UI_C_Buton_Selected; break;
                case Mirror::Adverts: h.ADS_P_Main->set_active(open); break;
                case Mirror::Arcade: w.arcade(0, open); break;
            }
            h.M_UI_Do_SetPlayerPanel();
            const std::string what = std::to_string(static_cast<int>(m)) + (open ? " open" : " closed");
            const bool country = open && m == Mirror::Country, offer = open && m == Mirror::Offer;
            const bool adverts = open && m == Mirror::Adverts, arcade = open && m == Mirror::Arcade;
            auto expect = [&what](bool written, const tabula::Text* t, const char* text) {
                EXPECT_EQ(t->text, written ? text : "untouched") << what;
            };
            expect(country, h.CTR_P_Up_Gold_Txt, "5 000");
            expect(country, h.CTR_P_Up_Food_Txt, "1 000");
            expect(country, h.CTR_P_Up_Recruits_Txt, "50");
            expect(country, h.CTR_P_Costs_Recs_Gold_Txt, "0");
            expect(country, h.CTR_P_Costs_Army_Food_Txt, "0");
            expect(country, h.CTR_P_Profit_Gold_Txt, "+300");
            expect(country, h.CTR_P_Profit_Food_Txt, "-20");
            if (country) {
                EXPECT_EQ(h.CTR_P_Profit_Food_Txt->color, h.Col_Resources_Profit_Minus);
            }
            expect(offer, h.DIO_P_CA_Gold_Amt, "5 000");
            expect(offer, h.DIO_P_CA_Recruits_Amt, "50");
            expect(adverts, h.ADS_P_Up_Food_Txt, "1 000");
            EXPECT_EQ(h.ARC_P_ADDI_IF_Gold->text(), arcade ? "5 000" : "untouched") << what;
            EXPECT_EQ(h.ARC_P_ADDI_IsPlayer_Mark->active(), arcade) << what;
        }
}

// Each warning appends its line and restarts the clearing: the line empties 5 s after the last one.
TEST(Hud, WarningsStayUntilFiveSecondsAfterTheLast) {
    World w;
    GamePlayScr& h = w.hub();
    tabula::TaskRunner& tasks = w.scene().tasks();
    tasks.set_clock(tabula::Clock::FixedStep, 1.0 / 128);
    const std::string& no_gold = h._LanguageScr->WRM_P_WarminTexts_Ss[9].str();
    const std::string& no_moves = h._LanguageScr->WRM_P_WarminTexts_Ss[12].str();
    ASSERT_FALSE(no_gold.empty());
    auto run_to = [&tasks](double t) {
        while (tasks.now() < t) tasks.advance(0);
    };
    const double start = tasks.now();
    h.M_UI_Wrm_Do_Add(9);
    run_to(start + 3);
    h.M_UI_Wrm_Do_Add(12);
    run_to(start + 8 - 1.0 / 128);
    EXPECT_EQ(h.M_UI_WRM_Text->text, no_gold + no_moves) << "both lines at 7.99 s";
    run_to(start + 8);
    EXPECT_EQ(h.M_UI_WRM_Text->text, "");
    // An index outside the table appends nothing but still restarts the clearing.
    h.M_UI_WRM_Text->text = "left\n";
    h.M_UI_Wrm_Do_Add(18);
    h.M_UI_Wrm_Do_Add(-1);
    EXPECT_EQ(h.M_UI_WRM_Text->text, "left\n");
    run_to(start + 13);
    EXPECT_EQ(h.M_UI_WRM_Text->text, "");
}

// A launcher tapped again while its wait panel shows starts nothing more; its task hides the panel
// after two waits of 0.001 s.
TEST(Hud, LaunchersStartOnceUnderTheWaitPanel) {
    for (bool negotiations : {true, false}) {
        World w;
        GamePlayScr& h = w.hub();
        tabula::TaskRunner& tasks = w.scene().tasks();
        auto launch = [&h, negotiations] {
            if (negotiations)
                h.DIL_P_TabOn_Negotiations();
            else
                h.CRN_Button_Country();
        };
        h.WAI_P_Main->set_active(false);
        const std::size_t before = tasks.size();
        launch();
        EXPECT_TRUE(h.WAI_P_Main->active());
        launch();
        EXPECT_EQ(tasks.size(), before + 1);
        tasks.tick(0.001);
        EXPECT_TRUE(h.WAI_P_Main->active());
        tasks.tick(0.001);
        EXPECT_FALSE(h.WAI_P_Main->active());
        EXPECT_EQ(tasks.size(), before);
    }
}

}  // namespace
