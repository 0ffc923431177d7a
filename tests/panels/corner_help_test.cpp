// The "i" buttons of the corner panel's country, funds, diplomacy and offer views, tapped as a player
// would at 1280 x 720: each opens the help of its own view in place of the corner panel, and closing
// the help brings the corner panel back on the same view.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fixtures/world.h"
#include "platform/ui.h"
#include "texts/language_scr.h"
#include "ui_driver.h"

using namespace fixture;

TEST(CornerHelp, EachViewsInfoButtonOpensItsOwnTopicAndClosingComesBack) {
    struct Row {
        const char* button;
        const char* topic;
        std::size_t index;  // of the topic's title and text
        std::function<void(GamePlayScr&)> open;
        std::function<tabula::Node*(GamePlayScr&)> view;  // shown again after the help
    };
    const Row rows[] = {
        {"CTR_P_Info_Butt", "CRN_CTR_P", 9, [](GamePlayScr& h) { h.CRN_Button_Country(); },
         [](GamePlayScr& h) { return h.CTR_P_Economy_MainP; }},
        {"CTR_P_Funds_Info_Butt", "CRN_CTR_P_Funds", 12,
         [](GamePlayScr& h) {
             h.CRN_Button_Country();
             h.tasks->run_until_idle();
             h.CTR_P_TabOn_Buttons("SpendFundsOn");
         },
         [](GamePlayScr& h) { return h.CTR_P_Funds_1_MainP; }},
        {"DIL_P_Info_Butt", "CRN_DIL_P", 10, [](GamePlayScr& h) { h.CRN_Button_Diplomacy(); },
         [](GamePlayScr& h) { return h.DIL_P_Main; }},
        {"DIO_P_Info_Butt", "CRN_DIO_P", 11,
         [](GamePlayScr& h) {
             h.CRN_Button_Diplomacy();
             h.tasks->run_until_idle();
             h.SelectedCountry_diplomacy = kEnemy;
             h.DIO_P_DoOpen();
         },
         [](GamePlayScr& h) { return h.DIO_P_Offers_Main; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        World w;
        GamePlayScr& h = w.hub();
        uitest::Player player(w.scene().scene, &w.scene().tasks(), 1.0 / 120, {1280, 720});
        player.frame();
        r.open(h);
        w.scene().tasks().run_until_idle();
        player.frame();
        ASSERT_TRUE(r.view(h)->active_in_tree());
        tabula::Node* info = w.scene().scene.find(r.button);
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(player.tap(info));
        EXPECT_EQ(h.INF_P_WhatIssue, r.topic);
        EXPECT_TRUE(h.INF_P_Main->active());
        EXPECT_FALSE(h.Panel_Corner->active());
        EXPECT_EQ(h.INF_P_Title_Txt->text, w.scene().texts.INF_P_Titles_Ss[r.index].str());
        h.INF_P_TabOn_Accept();
        EXPECT_FALSE(h.INF_P_Main->active());
        EXPECT_TRUE(r.view(h)->active_in_tree());
    }
}
