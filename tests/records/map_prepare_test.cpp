// The map preparation of a template scene that holds all three maps, and the authoring tools.
#include <gtest/gtest.h>

#include "platform/ui.h"
#include "platform/world.h"
#include "records/gameplay_scene.h"
#include "records/not_used_script.h"
#include "scene_fixtures.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

using tabula::Node;

namespace {

// Maps 0 (six regions, two seas), 1 (four regions, one sea) and 2 (three regions) in one scene.
SceneValues three_maps(int prepared) {
    SceneValues v;
    for (const char* name : scene_fixtures::kFixtureMaps) v.maps.push_back(scene_fixtures::fixture_map(name));
    v.map_id = prepared;
    v.countries = scene_fixtures::plain_roster(4);
    return v;
}

}  // namespace

// Follows one preparation from the map roots down to the sizes of the hub's arrays. The lists and
// nodes are noted before start(), because afterwards the test asks the removed nodes themselves
// whether they were destroyed.
TEST(MapPreparation, PreparingMapOneKeepsOnlyMapOne) {
    GameplayScene s(three_maps(1));
    GamePlayScr& h = s.hub;
    NotUsedScript& prep = s.preparation();
    const NotUsedScript::Objects roots = prep.MAP_GOBs;
    NotUsedScript::Objects small[3] = {prep.small_maps_of(0), prep.small_maps_of(1), prep.small_maps_of(2)};
    const NotUsedScript::Objects map1_regions = prep.regions_of(1);
    Node* hidden = s.scene.create("shown until map 1 is prepared");
    Node* removed = s.scene.create("removed when map 1 is prepared");
    Node* other_map = s.scene.create("of map 0's lists");
    prep.Map_1_For_Disable_GOBs = {hidden};
    prep.Map_1_For_Destroy_GOBs = {removed};
    // This node stands in a removal list of a map that is not being prepared. It has to survive
    // even though map 0's own root goes.
    prep.Map_0_For_Destroy_GOBs = {other_map};
    s.start();

    ASSERT_EQ(h.Regs_Scrs.size(), 4u);
    // Compares the components themselves, which shows that the hub takes the scene's regions in
    // their original order.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(h.Regs_Scrs[i], map1_regions[i]->get<RegScr>());
    EXPECT_EQ(h.Seas_Scrs.size(), 1u);
    // The count comes from the preparation of map 1 and not from the fixture, whose map has just
    // four regions.
    EXPECT_EQ(h.Game_RegionsForWin, 81);
    EXPECT_EQ(h.MAP_Regs, prep.MAP_Regs[1]);
    EXPECT_EQ(h.MAP_Underland, prep.MAP_Underland[1]);
    // Map roots: 1 shown, 0 and 2 removed.
    EXPECT_TRUE(roots[1]->active());
    EXPECT_FALSE(roots[1]->destroyed());
    EXPECT_TRUE(roots[0]->destroyed());
    EXPECT_TRUE(roots[2]->destroyed());
    // Small maps: those of map 1 shown and wired, those of maps 0 and 2 removed.
    for (Node* m : small[1]) {
        // A small map may sit in a panel that is still closed, so being invisible is accepted only
        // when its parent is invisible too. The next check then looks at the node's own switch.
        EXPECT_TRUE(m->active_in_tree() || !m->parent()->active_in_tree()) << "shown inside its (hidden) panel";
        EXPECT_TRUE(m->active());
        EXPECT_FALSE(m->destroyed());
    }
    for (int other : {0, 2})
        for (Node* m : small[other]) EXPECT_TRUE(m->destroyed());
    ASSERT_EQ(h.DIL_P_MapRegions.size(), 4u);
    // The wiring goes by position: the second small map serves this list, its child 0 holds the
    // region images, and image 3 belongs to region number 4. The fourth small map serves the DVE
    // list in the same way.
    EXPECT_EQ(h.DIL_P_MapRegions[3], small[1][1]->child(0)->child(3)->get<tabula::Image>());
    EXPECT_EQ(h.DVE_P_MAP_MapRegions[0], small[1][3]->child(0)->child(0)->get<tabula::Image>());
    // The hide and removal lists of map 1 only.
    EXPECT_FALSE(hidden->active());
    EXPECT_FALSE(hidden->destroyed());
    EXPECT_TRUE(removed->destroyed());
    EXPECT_FALSE(other_map->destroyed());
    // The hub preparation ran for map 1's sizes.
    EXPECT_EQ(h.Regs_Route_Distance.size(), 4u);
    // The sea distances are as long as the region list, so one sea still gives four entries.
    EXPECT_EQ(h.Seas_Route_Distance.size(), 4u);
}

TEST(MapPreparation, AMapIdOutsideTheThreeLeavesNoMapButStillPreparesTheHub) {
    SceneValues v = three_maps(0);
    GameplayScene s(std::move(v));
    GamePlayScr& h = s.hub;
    // The scene is built with the valid id 0 and the hub's id is changed before start(), so
    // building succeeds and only the preparation meets the unknown id.
    h.PrepareScene_ID = 5;
    // A value that no map would set, to show that the victory count is left alone when no map
    // matches.
    h.Game_RegionsForWin = 33;
    const NotUsedScript::Objects roots = s.preparation().MAP_GOBs;
    s.start();
    EXPECT_TRUE(h.Regs_Scrs.empty());
    EXPECT_TRUE(h.Regs_Areas_Colors.empty());
    EXPECT_TRUE(h.Seas_Scrs.empty());
    EXPECT_TRUE(h.MAP_P_MapRegions.empty());
    EXPECT_TRUE(h.DVE_P_MAP_MapRegions.empty());
    EXPECT_EQ(h.Game_RegionsForWin, 33);
    for (Node* root : roots) EXPECT_TRUE(root->destroyed());
    // From here on the checks show that the hub preparation still ran: the status is reset, the
    // region array is empty like the region list, and the country array follows the roster of
    // four.
    EXPECT_TRUE(h.ADS_P_LogStatus == "Null");
    EXPECT_TRUE(h.Regs_Route_Distance.empty());
    EXPECT_EQ(h.Ctrs_IsAlive.size(), 4u);
}

TEST(MapPreparation, AnUnpreparedSceneStaysAsBuilt) {
    SceneValues v = three_maps(2);
    v.prepare_scene = false;
    GameplayScene s(std::move(v));
    s.start();
    EXPECT_TRUE(s.hub.Regs_Scrs.empty());
    // Preparing map 2 would have removed the root of map 0, so its survival shows that the map
    // step was skipped.
    EXPECT_FALSE(s.preparation().MAP_GOBs[0]->destroyed());
    EXPECT_EQ(s.hub.Game_RegionsForWin, 2);  // the map file's own count, a scene value
}

// The tool turns the lists round: regions name their seas, and each sea receives the numbers of
// the regions naming it. Both sides count from 1, so region 1 with {2, 5} puts a 1 into seas[1]
// and seas[4]. Numbers without a sea are passed over, and entries come in region order, which
// gives seas[4] the list {1, 2}.
TEST(AuthoringTools, SeaNeighbourListsAreBuiltFromTheRegions) {
    tabula::Scene scene;
    NotUsedScript tools;
    std::vector<SeaScr*> seas;
    for (int s = 0; s < 5; ++s) seas.push_back(scene.create("sea")->add<SeaScr>());
    std::vector<std::vector<int>> region_seas = {{2, 5}, {5}, {}, {1, 9, 0}};  // 9 and 0 name no sea
    for (const auto& list : region_seas) {
        RegScr* r = scene.create("region")->add<RegScr>();
        r->Sea_Neighbors_Ints = list;
        tools.reg_Scrs_2.push_back(r);
    }
    tools.ses_Scrs_2 = seas;
    tools.aaa_2_act();
    EXPECT_EQ(seas[0]->Neighbors_Ints, (std::vector<int>{4}));
    EXPECT_EQ(seas[1]->Neighbors_Ints, (std::vector<int>{1}));
    EXPECT_TRUE(seas[2]->Neighbors_Ints.empty());
    EXPECT_TRUE(seas[3]->Neighbors_Ints.empty());
    EXPECT_EQ(seas[4]->Neighbors_Ints, (std::vector<int>{1, 2}));
}

// The tool finds parts by child index and not by name, so the order in which the children are
// created below matters.
TEST(AuthoringTools, RegionChildrenAreNamedAndWired) {
    tabula::Scene scene;
    NotUsedScript tools;
    // Base objects as a scene holds them: children 0 building title (its child 0 with four icons),
    // 1 army title (its child 1 holding the stack), 2 army marker (four icons), 3 city (four parts).
    auto renderers = [&scene](Node* parent, int n) {
        for (int i = 0; i < n; ++i) scene.create("part", parent)->add<tabula::WorldSprite>();
    };
    for (int i = 0; i < 3; ++i) {
        Node* base = scene.create("base");
        Node* title = scene.create("a", base);
        renderers(scene.create("icons", title), 4);
        Node* army_title = scene.create("b", base);
        // The label takes child 0 of the army title, which puts the troops node at child 1, where
        // the tool looks for the stack's parent.
        scene.create("label", army_title);
        scene.create("stack", scene.create("troops", army_title));
        renderers(scene.create("c", base), 4);
        renderers(scene.create("d", base), 4);
        tools.Reg_Bases.push_back(base);
        tools.Reg_Scrs.push_back(scene.create("region")->add<RegScr>());
    }
    tools.Game_Do_Filln_Regions();
    Node* base = tools.Reg_Bases[2];
    EXPECT_EQ(base->child(0)->name(), "EU180 reg title main (3)");
    EXPECT_EQ(base->child(1)->name(), "EU180 armystack title main (3)");
    EXPECT_EQ(base->child(2)->name(), "EU180 Army (3)");
    EXPECT_EQ(base->child(3)->name(), "EU180 City (3)");
    EXPECT_EQ(tools.Reg_Bases[0]->child(3)->name(), "EU180 City (1)");
    const RegScr& r = *tools.Reg_Scrs[2];
    // Reg_ID counts from 0 while the names count from 1, so the third region has ID 2 and "(3)" in
    // its names.
    EXPECT_EQ(r.Reg_ID, 2);
    EXPECT_EQ(r.Reg_City, base->child(3));
    EXPECT_EQ(r.Reg_Flag_Circle, base->child(3)->child(1)->get<tabula::WorldSprite>());
    EXPECT_EQ(r.Reg_Flag_Ico, base->child(3)->child(2)->get<tabula::WorldSprite>());
    EXPECT_EQ(r.Reg_Town, base->child(3)->child(3)->get<tabula::WorldSprite>());
    EXPECT_EQ(r.Army_Army_GOB, base->child(2));
    EXPECT_EQ(r.Army_Flag, base->child(2)->child(0)->get<tabula::WorldSprite>());
    EXPECT_EQ(r.Army_MoveAvailable_Ico, base->child(2)->child(3)->get<tabula::WorldSprite>());
    EXPECT_EQ(r.B_Title_GOB, base->child(0));
    EXPECT_EQ(r.B_Title_Ico_1, base->child(0)->child(0)->child(0)->get<tabula::WorldSprite>());
    EXPECT_EQ(r.B_Title_Ico_4, base->child(0)->child(0)->child(3)->get<tabula::WorldSprite>());
    EXPECT_EQ(r.A_Title_GOB, base->child(1));
    EXPECT_EQ(r.A_Title_Stack_Transform, base->child(1)->child(1)->child(0));
}

TEST(AuthoringTools, SeaBasesFollowTheirTwinsForTheCountOfSeaObjects) {
    tabula::Scene scene;
    NotUsedScript tools;
    for (int i = 0; i < 3; ++i) {
        tools.Sea_Bases.push_back(scene.create("from"));
        // Each source gets its own x, from 1 to 3, so that a copy from the wrong twin would show.
        tools.Sea_Bases.back()->local_position = tabula::Vec3{static_cast<float>(i) + 1, 2, 3};
        tools.__Sea_Bases.push_back(scene.create("to"));
    }
    // Two entries limit the work to the first two pairs. They are null, so the tool must not reach
    // through them.
    tools.Sea_Scrs = {nullptr, nullptr};  // only its length counts
    tools.Game_Do_Filln_Seas();
    EXPECT_EQ(tools.__Sea_Bases[0]->local_position, (tabula::Vec3{1, 2, 3}));
    EXPECT_EQ(tools.__Sea_Bases[1]->local_position, (tabula::Vec3{2, 2, 3}));
    // The third target keeps its zero position although a source stands ready for it.
    EXPECT_EQ(tools.__Sea_Bases[2]->local_position, (tabula::Vec3{0, 0, 0}));
}
