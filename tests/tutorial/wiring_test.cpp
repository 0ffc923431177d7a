// Controls with a tutorial target in the real scene, tapped by the player with the target shown and
// with it hidden: shown, the control does what it always does and the tutorial counts one tap; hidden,
// the control does what it always does and the tutorial counts nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui.h"
#include "military/places.h"
#include "platform/world.h"
#include "records/records.h"
#include "tutorial_game.h"

using tutorial_test::TutorialScene;

namespace {

int squads(const GamePlayScr& h, int region) {
    int n = 0;
    for (const tabula::Str& s : h.MyData->Datas_Army[static_cast<std::size_t>(region)]->Army_TroopSlots) n += s != "Null";
    return n;
}

DataClass_Ctr& country(const GamePlayScr& h, int id) { return *h.MyData->Datas_Countries[static_cast<std::size_t>(id)]; }

constexpr int kPlayer = 161, kEngland = 0;

// One control: the step and chain taps that lead to its target, the control, what its tap does (a
// check of the state before and after), and the tutorial's state once the tap counted.
struct WiredControl {
    const char* name;
    const char* target;
    // Opens the control's panel and brings the tutorial to the control's target; returns the control.
    std::function<tabula::Node*(TutorialScene&, GamePlayScr&, TutorialScr&, uitest::Player&)> reach;
    std::function<bool(const GamePlayScr&)> done;  // what the control's own handler did
};


const WiredControl kControls[] = {
    {"a region panel tab switch", "_HintButt_CH_P_Switch_Buildings",
     [](TutorialScene& f, GamePlayScr& h, TutorialScr&, uitest::Player&) {
         f.go_to(11);
         h.WhatWasSelected_ID = 150;
         h.CH_P_TabOn_Region_Switch();
         return h.CH_P_Buildings_Switch_Butt->node();
     },
     [](const GamePlayScr& h) { return h.CH_P_Buildings_SlotsPanel->active_in_tree(); }},
    {"a hire slot", "_HintButt_CH_P_HireTroop_Slot_2",
     [](TutorialScene& f, GamePlayScr& h, TutorialScr&, uitest::Player& p) {
         f.go_to(29);  // chain C: the army's hire sign first
         h.WhatWasSelected_ID = 237;
         h.CH_P_TabOn_Army_Switch();
         EXPECT_TRUE(p.tap(h.CH_P_TroopSlots_GOB[2]));
         return h.CH_P_HireTroopsSlots_GOB[1];
     },
     [](const GamePlayScr& h) { return squads(h, 237) == 3; }},
    {"the offer panel's Send", "_HintButt_DIO_P_Offers_Send",
     [](TutorialScene& f, GamePlayScr& h, TutorialScr&, uitest::Player& p) {
         EXPECT_TRUE(p.tap(h.CRN_B_Diplomacy_Butt->node()));
         p.frames(3);
         f.go_to(35);  // England's row under its target, the text panel below the list
         EXPECT_TRUE(p.tap(h.DIL_P_Country_BG[kEngland]->node()));
         EXPECT_TRUE(p.tap(h.DIL_P_Negotiations_Butt->node()));
         p.frames(3);
         f.go_to(41);  // chain D: Add, peace, Add, trade, Send
         for (tabula::Node* n : {h.DIO_P_OfeersPanel_Button_Add->node(), h.DIO_P_OffersButts_GOB[2], h.DIO_P_OfeersPanel_Button_Add->node(),
                                 h.DIO_P_OffersButts_GOB[7]})
             EXPECT_TRUE(p.tap(n));
         return h.DIO_P_OfeersPanel_Button_Send->node();
     },
     [](const GamePlayScr& h) {
         const DataClass_Ctr& me = country(h, kPlayer);
         return me.Octrs_War[kEngland] == "NO" && me.Octrs_Trade[kEngland] == "YES";
     }},
    {"the technology tree's Research", "_HintButt_TCK_P_Research",
     [](TutorialScene& f, GamePlayScr& h, TutorialScr& t, uitest::Player& p) {
         EXPECT_TRUE(p.tap(h.CRN_B_Technologies_Butt->node()));
         p.frames(3);
         f.go_to(59);
         EXPECT_TRUE(p.tap(h.TCK_P_TButts_Army_1_Line_Images[0]->node()));
         EXPECT_TRUE(p.tap(t._Left_Butt));  // step 60's next: chain H
         return h.TCK_P_Butt_Research;
     },
     [](const GamePlayScr& h) {
         const DataClass_Ctr& me = country(h, kPlayer);
         return me.Ctr_Tech_TurnsLeft > 0 && me.Ctr_Tech_ResearchingTech_Str == h.TCK_P_SelectedTech_Str;
     }},
};

class Wiring : public TutorialScene, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

}  // namespace

TEST_P(Wiring, TheControlActsAndCountsOnlyWhileItsTargetShows) {
    const auto [index, shown] = GetParam();
    const WiredControl& w = kControls[index];
    SCOPED_TRACE(std::string(w.name) + (shown ? ", target shown" : ", target hidden"));
    GamePlayScr& h = hub();
    TutorialScr& t = tutorial();
    tabula::Node* control = w.reach(*this, h, t, player());
    ASSERT_NE(control, nullptr);
    tabula::Node* target = t.Object(w.target);
    ASSERT_TRUE(target->active_in_tree()) << "the way there shows the target";
    if (!shown) target->set_active(false);
    const int step = t._Txt_Currenting, count = t._HowManyClicksLeftBeforeOnPanel;
    ASSERT_FALSE(w.done(h));

    ASSERT_TRUE(player().tap(control));
    EXPECT_TRUE(w.done(h));
    if (shown) {
        // One count: the last tap expected goes to the next step, an earlier one takes one from the count.
        EXPECT_TRUE(count <= 1 ? t._Txt_Currenting == step + 1 : t._HowManyClicksLeftBeforeOnPanel == count - 1)
            << "step " << step << " -> " << t._Txt_Currenting << ", count " << count << " -> " << t._HowManyClicksLeftBeforeOnPanel;
        if (count > 1) {
            EXPECT_EQ(t._Txt_Currenting, step);
        }
    } else {
        EXPECT_EQ(t._Txt_Currenting, step);
        EXPECT_EQ(t._HowManyClicksLeftBeforeOnPanel, count);
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, Wiring, ::testing::Combine(::testing::Range(0, 4), ::testing::Bool()));

// Chain A left halfway: the build panel closed by a tap beside it takes the target the chain expects
// with it; opened again from an empty building slot, the panel shows that target and the chain goes on
// to its end, step 16.
TEST_F(TutorialScene, AChainLeftByABackgroundTapGoesOnWhenThePanelOpensAgain) {
    GamePlayScr& h = hub();
    TutorialScr& t = tutorial();
    uitest::Player& p = player();
    h.WhatWasSelected_ID = 150;
    h.CH_P_TabOn_Buildings_Switch();
    go_to(15);
    ASSERT_TRUE(p.tap(h.CH_P_BuildingSlots_Butts[0]));
    ASSERT_TRUE(h.CH_P_BuildBuildings->active_in_tree());
    ASSERT_TRUE(p.tap(h.CH_P_BB_Slot_GOB[1]));
    tabula::Node* food = t.Object("_HintButt_CH_P_BuildBuildings_Switch_Food");
    ASSERT_TRUE(food->active_in_tree());
    EXPECT_EQ(t._HowManyClicksLeftBeforeOnPanel, 5);

    p.tap_at({40, 360});  // beside the build panel's card, clear of the up panel
    EXPECT_FALSE(h.CH_P_BuildBuildings->active_in_tree());
    EXPECT_TRUE(food->active() && !food->active_in_tree()) << "the target waits with its panel";
    EXPECT_EQ(t._HowManyClicksLeftBeforeOnPanel, 5);

    // Open again from the first empty slot (the first holds the new building).
    tabula::Node* empty = nullptr;
    for (std::size_t k = 0; k < h.CH_P_BuildingSlots_Buld_Icons.size() && !empty; ++k)
        if (h.CH_P_BuildingSlots_Buld_Icons[k]->active_in_tree()) empty = h.CH_P_BuildingSlots_Butts[k];
    ASSERT_NE(empty, nullptr);
    ASSERT_TRUE(p.tap(empty));
    ASSERT_TRUE(food->active_in_tree());
    for (tabula::Node* n : {h.CH_P_BuildBuildings_Switch_Butts_BG[1]->node(), h.CH_P_BB_Slot_GOB[1], h.CH_P_BuildBuildings_Switch_Butts_BG[2]->node(),
                            h.CH_P_BB_Slot_GOB[1], h.CH_P_BuildBuildings->find_child("Card")->find_child("Close")})
        ASSERT_TRUE(p.tap(n));
    EXPECT_EQ(t._Txt_Currenting, 16);
    EXPECT_TRUE(t.Object("_HintButt_CH_P_Switch_Garrison")->active_in_tree());
    int built = 0;
    for (const tabula::Str& b : h.MyData->Datas_Regions[150]->Reg_Buildings) built += b != "Null" && b.is_set();
    EXPECT_EQ(built, 3);
}

// Step 21 asks for an army: the army of region 237 stands over the region's target, and a tap on it
// opens its army tab and counts once, as a tap on the region would (step 22, not 23).
TEST_F(TutorialScene, TheArmyOverARegionTargetCountsItsTapOnce) {
    GamePlayScr& h = hub();
    TutorialScr& t = tutorial();
    go_to(21);
    const tabula::Node* marker = place_of(h, kinds::kRegion, 237).marker;
    ASSERT_NE(marker, nullptr);
    const tabula::Vec3 at = h.Cam->world_to_screen_point(marker->world_position());
    player().tap_at({at.x, at.y});
    EXPECT_EQ(h.WhatWasSelected_ID, 237);
    EXPECT_EQ(h.WhatWasSelectedLast, "Army");
    EXPECT_TRUE(h.CH_P_Troops_SlotsPanel->active_in_tree());
    EXPECT_EQ(t._Txt_Currenting, 22);
    EXPECT_FALSE(t.Object("_HintButt_Region_2")->active());
}
