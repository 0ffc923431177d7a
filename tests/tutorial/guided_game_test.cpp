// The authored data the guided game relies on, read from the game the tutorial opens (map 0, built-in
// scenario slot 4): the player's regions and armies where the region targets lie, the enemies across
// the borders the armies cross, and England in the diplomacy list's first row, where steps 35 and 36
// send the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "records/hub_objects.h"
#include "records/map_data.h"
#include "records/records.h"
#include "tutorial/tutorial_places.h"
#include "tutorial_game.h"

using tutorial_test::TutorialScene;

namespace {

constexpr int kPlayer = 161, kEngland = 0;

const DataClass_Reg& region(const GamePlayScr& h, int id) { return *h.MyData->Datas_Regions[static_cast<std::size_t>(id)]; }
const DataClass_Ctr& country(const GamePlayScr& h, int id) { return *h.MyData->Datas_Countries[static_cast<std::size_t>(id)]; }

// The squads of the army in a region (every slot that is not "Null").
std::vector<std::string> squads(const GamePlayScr& h, int id) {
    std::vector<std::string> out;
    for (const tabula::Str& s : h.MyData->Datas_Army[static_cast<std::size_t>(id)]->Army_TroopSlots)
        if (s != "Null") out.push_back(s.str());
    return out;
}

}  // namespace

// Country 161 holds region 150 (steps 3 to 20) and the four army regions of steps 21 to 56; in the
// tutorial each of its armies starts with one "TroopType_1_0" squad, the one in 237 with two.
TEST_F(TutorialScene, ThePlayerHoldsTheTutorialsRegionsWithItsArmies) {
    const GamePlayScr& h = hub();
    for (int r : {150, 237, 129, 144, 153}) EXPECT_EQ(region(h, r).Reg_CurrentOwner, kPlayer) << r;
    using Squads = std::vector<std::string>;
    EXPECT_EQ(squads(h, 237), (Squads{"TroopType_1_0", "TroopType_1_0"}));
    for (int r : {129, 144, 153}) EXPECT_EQ(squads(h, r), Squads{"TroopType_1_0"}) << r;
    // Every other army of the player has its one squad too.
    for (std::size_t r = 0; r < h.MyData->Datas_Regions.size(); ++r)
        if (h.MyData->Datas_Regions[r]->Reg_CurrentOwner == kPlayer && !squads(h, static_cast<int>(r)).empty() && r != 237) {
            EXPECT_EQ(squads(h, static_cast<int>(r)).size(), 1u) << r;
        }
}

// The armies' targets: 237 -> 20, 129 -> 127, 144 -> 1, 153 -> 177, each an enemy region across a
// land border, held by the team of England (the Entente of 1914), at war with the player.
TEST_F(TutorialScene, EachArmyFacesAnEntenteRegionAcrossItsBorder) {
    const GamePlayScr& h = hub();
    const DataClass_Ctr& me = country(h, kPlayer);
    const int entente = country(h, kEngland).Ctr_Team;
    EXPECT_NE(entente, me.Ctr_Team);
    for (const auto& [from, to] : {std::pair{237, 20}, std::pair{129, 127}, std::pair{144, 1}, std::pair{153, 177}}) {
        SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to));
        const RegScr* a = hub_objects::region(h, from);
        ASSERT_NE(a, nullptr);
        // Neighbours are region numbers, the id + 1.
        EXPECT_NE(std::find(a->Neighbors_Ints.begin(), a->Neighbors_Ints.end(), to + 1), a->Neighbors_Ints.end());
        const int owner = region(h, to).Reg_CurrentOwner;
        EXPECT_EQ(country(h, owner).Ctr_Team, entente) << "owner " << owner;
        EXPECT_EQ(me.Octrs_War[static_cast<std::size_t>(owner)], "YES") << "owner " << owner;
    }
}

// Step 35: the list as the player opens it from the corner button shows England in its first row,
// the row under _HintButt_DIL_P_List_Country_1.
TEST_F(TutorialScene, EnglandIsTheFirstRowOfTheDiplomacyList) {
    GamePlayScr& h = hub();
    TutorialScr& t = tutorial();
    go_to(31);
    ASSERT_TRUE(player().tap(h.CRN_B_Diplomacy_Butt->node()));
    player().frames(3);
    while (t._Txt_Currenting < 35) ASSERT_TRUE(player().tap(t._Right_Butt));
    ASSERT_EQ(t._Txt_Currenting, 35);

    const tabula::Node* first = nullptr;
    for (const tabula::Node* row : h.DIL_P_ListContent_Transform->children())
        if (row->active() && std::find_if(h.DIL_P_Country_BG.begin(), h.DIL_P_Country_BG.end(),
                                          [row](const tabula::Image* i) { return i && i->node() == row; }) != h.DIL_P_Country_BG.end()) {
            first = row;
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, h.DIL_P_Country_BG[kEngland]->node());
    EXPECT_EQ(h.DIL_P_Country_Name[kEngland]->text, "England");
    const tabula::Node* target = t.Object("_HintButt_DIL_P_List_Country_1");
    EXPECT_TRUE(target->active_in_tree());
    EXPECT_TRUE(target->is_in_subtree_of(first));
    EXPECT_TRUE(player().can_tap(first));
}
