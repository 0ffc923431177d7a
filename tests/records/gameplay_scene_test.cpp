// The gameplay scene of each fixture map: what the builder sets, and what the map and hub preparation
// leave when the scene starts.
#include "records/gameplay_scene.h"

#include <gtest/gtest.h>

#include <set>

#include "diplomacy/country_scr.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/not_used_script.h"
#include "scene_fixtures.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"
#include "ui/map_hud/tap_on_scr.h"

using tabula::Node;
using tabula::Image;

namespace {

// Indexed by the map number, so a fixture's number must be 0, 1 or 2. Start puts the entry in
// place of the fixture's own regions_for_win: map 1 ends with 81.
constexpr int kRegionsForWin[3] = {119, 81, 90};

// Passes a null node on as a null component, so a node that is not there shows up in a null check
// and is not dereferenced here.
template <class T>
T* in(Node* o) {
    return o ? o->get<T>() : nullptr;
}

// The parameter is a fixture's name. Each test uses it twice: fixture_map gives the expected
// numbers, fixture_values gives what the scene is built from.
class FixtureScene : public testing::TestWithParam<const char*> {};

}  // namespace

// Never calls start, so everything checked here is the work of the constructor alone. Values that
// start changes are pinned at their earlier state, such as turn 0 and the fixture's own number of
// regions for a win.
TEST_P(FixtureScene, BuilderSetsTheSceneValues) {
    const auto map = scene_fixtures::fixture_map(GetParam());
    GameplayScene s(scene_fixtures::fixture_values(GetParam()));
    GamePlayScr& h = s.hub;
    EXPECT_TRUE(h.PrepareScene);
    EXPECT_TRUE(h.Start_IsAllowed);
    EXPECT_TRUE(h.PrepareScene_and_start);
    EXPECT_EQ(h.PrepareScene_ID, map->map);
    EXPECT_EQ(h.Game_MapID, map->map);
    EXPECT_EQ(h.Game_RegionsForWin, map->regions_for_win);  // until the preparation
    EXPECT_TRUE(h.Game_GameVersion == kGameVersion);
    // The hub and the preparation point at each other; this line and the next check one direction
    // each.
    EXPECT_EQ(h.aaa_scr, &s.preparation());
    EXPECT_EQ(s.preparation().m, &h);
    ASSERT_NE(h.MyData, nullptr);
    EXPECT_EQ(h.MyData->Game_Turn_Currenting, 0);
    ASSERT_NE(h.ActiveArmy_Reserved, nullptr);
    EXPECT_EQ(h.ActiveArmy_Reserved->Army_MovePoints, 1);
    // The two reserves must be separate objects, since a change made through one would otherwise
    // show in the other.
    EXPECT_NE(h.ActiveArmy_Reserved, h.PassiveArmy_Reserved);
    ASSERT_NE(h.Cam, nullptr);
    EXPECT_EQ(h.Cam->view_size, 1.0f);
    EXPECT_EQ(s.scene.main_camera(), h.Cam);

    // The roster: 278 country objects, flags with the country colours, the uniform colours.
    const CountryLooks& looks = *game_country_looks();
    // ASSERT ends the test on a wrong length, because the loop below indexes these lists up to
    // 277. The same pattern guards the region and sea loops further down.
    ASSERT_EQ(h.Ctrs_Scrs.size(), 278u);
    ASSERT_EQ(h.Ctrs_Flags_and_Colors.size(), 278u);
    ASSERT_EQ(h.Ctrs_UniformColors.size(), 278u);
    // Equal ids collapse in the set, so it reaches 278 only when no two countries share a sprite;
    // one shared pair would leave 277.
    std::set<std::uint32_t> flags;
    for (std::size_t j = 0; j < 278; ++j) {
        EXPECT_EQ(h.Ctrs_Scrs[j]->MainScr, &h);
        EXPECT_TRUE(h.Ctrs_Flags_and_Colors[j]->color == looks[j].map_color);
        flags.insert(h.Ctrs_Flags_and_Colors[j]->sprite.id());
    }
    EXPECT_EQ(flags.size(), 278u) << "every country has a flag picture of its own";
    // Entry 0 stands as a sample for the whole roster. The check is on the tree, so an inactive
    // parent is enough to keep the flag from being drawn.
    EXPECT_FALSE(h.Ctrs_Flags_and_Colors[0]->node()->active_in_tree()) << "the roster's flags are not drawn";

    // Slot widgets of the panels.
    EXPECT_EQ(h.DIO_P_ChosenOffers_GOB.size(), 7u);
    EXPECT_EQ(h.ATK_P_AS_TroopSlots_GOB.size(), 10u);
    EXPECT_EQ(h.ATK_P_DS_TroopSlots_GOB.size(), 10u);
    EXPECT_EQ(h.ARC_P_Marks_Icons.size(), 8u);
    EXPECT_EQ(h.TCK_P_TButts_Region_4_Line_Images.size(), 8u);
    // The array is optional, and a newly created hub has none at all, so its presence is checked
    // before it is dereferenced.
    ASSERT_TRUE(h.G_Troops_Rangs_icons.has_value());
    ASSERT_EQ(h.G_Troops_Rangs_icons->size(), 4u);
    // Entry 0 holds no picture, which gives four entries for ranks 0 to 3 and lets the index match
    // the number in the icon field's name, as entry 3 shows.
    EXPECT_TRUE((*h.G_Troops_Rangs_icons)[0].none());
    EXPECT_EQ((*h.G_Troops_Rangs_icons)[3], h.G_Troops_Rang_3_ico);
    // Without this the comparison above would also pass with both pictures empty.
    EXPECT_FALSE(h.G_Troops_Rang_3_ico.none());
    EXPECT_EQ(h.AUD_AllSounds.size(), 8u);
    EXPECT_NE(h.MUS_Maintrack, nullptr);
    EXPECT_TRUE(h.Col_Resource_Gold == tabula::Color::rgb(0xFFB600));

    // The map objects wait in the preparation's lists: one region object per region with its data.
    NotUsedScript& prep = s.preparation();
    const auto& regions = prep.regions_of(map->map);
    ASSERT_EQ(regions.size(), map->regions.size());
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const RegScr* r = in<RegScr>(regions[i]);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->MainScr, &h);
        // A region's number is its place in the list, counted from 0. The hub's lists keep this
        // order after start, so reordering the objects would break lookups by number.
        EXPECT_EQ(r->Reg_ID, static_cast<int>(i));
        EXPECT_EQ(r->Neighbors_Ints, map->regions[i].neighbors);
        EXPECT_EQ(r->Far_Neighbors_Ints, map->regions[i].far_neighbors);
        EXPECT_EQ(r->Sea_Neighbors_Ints, map->regions[i].sea_neighbors);
        EXPECT_EQ(r->Reg_Native_Owners, map->regions[i].native_owners);
        // World positions are compared, so the offsets of parent nodes count too; only x and y
        // come from the map data.
        EXPECT_EQ(r->Reg_City->world_position().xy(), map->regions[i].city);
        EXPECT_EQ(r->Army_Army_GOB->world_position().xy(), map->regions[i].army);
        EXPECT_EQ(r->B_Title_GOB->world_position().xy(), map->regions[i].title);
        EXPECT_FALSE(r->Army_Army_GOB->active()) << "no army stands there yet";
        // The area: its mesh is the region's triangles, and a tap inside the region reaches it.
        const tabula::Picture* area = s.scene.sprites().get(regions[i]->get<tabula::WorldSprite>()->sprite);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->mesh.triangles, map->regions[i].triangles);
        // The result must be this region's own receiver, so a neighbour or a sea lying over the
        // city point would fail here as well.
        EXPECT_EQ(tabula::hit_test_world(s.scene, map->regions[i].city), regions[i]->get<tabula::TapReceiver>());
    }
    const auto& seas = prep.seas_of(map->map);
    ASSERT_EQ(seas.size(), map->seas.size());
    for (std::size_t i = 0; i < seas.size(); ++i) {
        EXPECT_EQ(seas[i]->Sea_ID, static_cast<int>(i));
        EXPECT_EQ(seas[i]->Neighbors_Ints, map->seas[i].neighbors);
        EXPECT_EQ(seas[i]->Sea_Neighbors_Ints, map->seas[i].sea_neighbors);
        EXPECT_EQ(seas[i]->Army_Army_GOB->world_position().xy(), map->seas[i].ship);
        // Child 0 of a sea is its tap area. It must stay the first child, since both tests find it
        // by that index.
        EXPECT_NE(in<TapOnScr>(seas[i]->node()->child(0)), nullptr);
        // Before start, a tap at the ship's place reaches the sea area and not the ship marker.
        EXPECT_EQ(tabula::hit_test_world(s.scene, map->seas[i].ship), in<tabula::TapReceiver>(seas[i]->node()->child(0)));
    }
}

TEST_P(FixtureScene, StartPreparesTheSceneForItsMap) {
    const auto map = scene_fixtures::fixture_map(GetParam());
    // R and S come from the fixture, while N (countries) and K (offer slots per country) are the
    // same for every map. K matches the seven chosen-offer widgets of the builder test.
    const std::size_t R = map->regions.size(), S = map->seas.size(), N = 278, K = 7;
    GameplayScene s(scene_fixtures::fixture_values(GetParam()));
    GamePlayScr& h = s.hub;
    NotUsedScript& prep = s.preparation();
    const int k = map->map;
    // All expectations below describe the state after this call. It must come first, because the
    // hub's region list and the other prepared lists are filled by it.
    s.start();

    // The map preparation: the map's objects wired into the hub.
    EXPECT_EQ(h.Game_RegionsForWin, kRegionsForWin[k]);
    ASSERT_EQ(h.Regs_Scrs.size(), R);
    ASSERT_EQ(h.Regs_Areas_Colors.size(), R);
    for (std::size_t i = 0; i < R; ++i) {
        // Pointer equality: the hub refers to the very objects waiting in the preparation's list,
        // in the same order, and not to copies.
        EXPECT_EQ(h.Regs_Scrs[i], prep.regions_of(k)[i]->get<RegScr>());
        EXPECT_EQ(h.Regs_Areas_Colors[i], prep.regions_of(k)[i]->get<tabula::WorldSprite>());
    }
    EXPECT_EQ(h.Seas_Scrs, prep.seas_of(k));
    EXPECT_EQ(h.MAP_Sea, prep.MAP_Sea[static_cast<std::size_t>(k)]);
    EXPECT_EQ(h.MAP_Grid, prep.MAP_Grid[static_cast<std::size_t>(k)]);
    EXPECT_EQ(h.MAP_Regs, prep.MAP_Regs[static_cast<std::size_t>(k)]);
    EXPECT_EQ(h.MAP_Ships, prep.MAP_Ships[static_cast<std::size_t>(k)]);
    EXPECT_NE(h.MAP_Seas, nullptr);
    EXPECT_TRUE(prep.MAP_GOBs[static_cast<std::size_t>(k)]->active());
    // Entry i of each small-map list stands for region i, in the small map inside its panel.
    struct SmallMap {
        Node* panel;
        const std::vector<Image*>& images;
        // Null where there is no outline list to check, as for the DVE_P map; the loop then skips
        // the outlines.
        const std::vector<tabula::Outline*>* outlines;
    } small[4] = {{h.MAP_P_Main, h.MAP_P_MapRegions, &h.MAP_P_MapRegions_button_Outlinies},
                  {h.DIL_P_Map_Transform, h.DIL_P_MapRegions, &h.DIL_P_MapRegions_button_Outlinies},
                  {h.DIO_P_Map_Main, h.DIO_P_MAP_MapRegions, &h.DIO_P_MAP_MapRegions_button_Outlinies},
                  {h.DVE_P_MAP_Transform, h.DVE_P_MAP_MapRegions, nullptr}};
    for (int w = 0; w < 4; ++w) {
        // The order of the table above must match the order in small_maps_of, since w picks from
        // both.
        Node* m = prep.small_maps_of(k)[static_cast<std::size_t>(w)];
        EXPECT_TRUE(m->active());
        EXPECT_EQ(m->parent(), small[w].panel);
        ASSERT_EQ(small[w].images.size(), R);
        for (std::size_t i = 0; i < R; ++i) {
            // Child 0 of a small map groups the region images and child 1 the outlines. Region i
            // is child i in both groups, so the two must be kept in the same order.
            EXPECT_EQ(small[w].images[i], m->child(0)->child(static_cast<int>(i))->get<Image>());
            // Each region drawn as its own shape.
            ASSERT_NE(small[w].images[i]->shape, nullptr) << i;
            if (small[w].outlines) {
                EXPECT_EQ((*small[w].outlines)[i], m->child(1)->child(static_cast<int>(i))->get<tabula::Outline>());
            }
        }
    }

    // The hub preparation: the lengths.
    EXPECT_EQ(h.Ctrs_IsAlive.size(), N);
    EXPECT_EQ(h.Ctrs_Names.size(), N);
    EXPECT_EQ(h.TRN_P_AutoPlayCountriesCopies.size(), N);
    for (const CountryScr* c : h.Ctrs_Scrs) {
        EXPECT_EQ(c->Offers_Strs.size(), K);
        EXPECT_EQ(c->Offers_Ints.size(), K);
        // The list holds pointers so that the arrays are not copied. All six are sized by regions,
        // unlike the two offer arrays above, which have K entries.
        for (const tabula::StrArray* a : {&c->Offers_A_Regions_Str, &c->Offers_P_Regions_Str, &c->Me_Has_Regions_Of_Dip_C_IsMarked,
                                          &c->Me_Has_Regions_Of_Dip_C_IsNeighboring, &c->Dip_C_Has_Regions_Of_Me_IsMarked,
                                          &c->Dip_C_Has_Regions_Of_Me_IsNeighboring})
            EXPECT_EQ(a->size(), R);
    }
    // All five are sized by the region count R, so a sea number is a valid index here only while
    // it is below R.
    for (const std::vector<int>* a : {&h.Regs_Route_Distance, &h.Regs_PortLess_Route_Distance, &h.Regs_Route_Enemy_ID,
                                      &h.Seas_Route_Distance, &h.Seas_Route_Enemy_ID})
        EXPECT_EQ(a->size(), R) << "the sea route arrays too: " << S << " seas";
    for (const tabula::StrArray* a : {&h.DIO_P_MAP_MapRegions_A_IsMarked, &h.DIO_P_MAP_MapRegions_P_IsMarked,
                                      &h.DIO_P_ChosenOffers_A_Regions_Str, &h.DIO_P_ChosenOffers_P_Regions_Str})
        EXPECT_EQ(a->size(), R);
    // Comparing whole vectors checks the length and every value at once. Eight matches the number
    // of mark icons the builder supplies.
    EXPECT_EQ(h.ARC_P_Marks_Bools, std::vector<bool>(8, false));
    EXPECT_EQ(h.Profit_Buildings_2_Types_Food.size(), 12u);
    EXPECT_EQ(h.Price_Ads_Bonuses.size(), 12u);
    EXPECT_EQ(h.Price_Buildings_3_Types.size(), 12u);
    EXPECT_EQ(h.Price_Troops_2_Types_Recruits.size(), 10u);
    EXPECT_EQ(h.Price_Up_Port_Lvls.size(), 10u);
    EXPECT_EQ(h.Cost_Troops_1_Types_Gold.size(), 10u);
    // The battle arrays get ten entries, as many as the troop slot widgets on each side. On a hub
    // without scene values they stay empty, whereas balance tables keep their fixed lengths even
    // there.
    EXPECT_EQ(h.Battle_Attacker_Slots_Types.size(), 10u);
    EXPECT_EQ(h.Battle_Defender_Slots_Rangs.size(), 10u);

    // Values: the record's turn, the advert status, the research turns.
    EXPECT_EQ(h.MyData->Game_Turn_Currenting, 1);
    EXPECT_TRUE(h.ADS_P_LogStatus == "Null");
    EXPECT_EQ(h.TCK_P_TButt_Army_Main_Turns, 0);
    // Each line has eight entries whether used or not; here three carry turns and the other five
    // must be 0.
    EXPECT_EQ(h.TCK_P_TButts_Army_2_Line_Turns, (std::vector<int>{2, 2, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(h.TCK_P_TButts_Region_1_Line_Turns, (std::vector<int>{2, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(h.TCK_P_TButts_Region_3_Line_Turns, (std::vector<int>{2, 2, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(h.TCK_P_TButts_Region_4_Line_Turns, (std::vector<int>{2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(h.TCK_P_TButts_Army_1_Line_IsBlocked.size(), 8u);

    // The tap receivers of the markers and the seas.
    for (std::size_t r = 0; r < R; ++r) {
        const TapOnScr* tap = in<TapOnScr>(h.Regs_Scrs[r]->Army_Army_GOB);
        ASSERT_NE(tap, nullptr);
        EXPECT_TRUE(tap->ObjectIs == "Army");
        // Numbers start at 0 for each kind of object: the army of region 4 and the ship of sea 4
        // both carry 4, and only ObjectIs tells them apart.
        EXPECT_EQ(tap->Object_ID, static_cast<int>(r));
        EXPECT_EQ(tap->MainScr, &h);
    }
    for (std::size_t i = 0; i < S; ++i) {
        const TapOnScr* ship = in<TapOnScr>(h.Seas_Scrs[i]->Army_Army_GOB);
        // A sea has two tap targets, the ship marker and the area in child 0. They share the sea's
        // number and differ in their kind text.
        const TapOnScr* sea = in<TapOnScr>(h.Seas_Scrs[i]->node()->child(0));
        EXPECT_TRUE(ship->ObjectIs == "Ship");
        EXPECT_EQ(ship->Object_ID, static_cast<int>(i));
        EXPECT_TRUE(sea->ObjectIs == "Sea");
        EXPECT_EQ(sea->Object_ID, static_cast<int>(i));
    }

    // One row per country in the two country lists, in country order after the diplomacy list's
    // three search headers, each showing its flag.
    for (const auto& [content, rows, headers] : {std::tuple{h.DIL_P_ListContent_Transform, &h.DIL_P_Country_BG, 3},
                                                 std::tuple{h.DIO_P_ListContent_Transform, &h.DIO_P_Country_BG, 0}}) {
        // With the three headers the diplomacy list has 281 children and country 0 is child 3; the
        // other list has 278 and country 0 is child 0.
        ASSERT_EQ(content->child_count(), static_cast<int>(N) + headers);
        for (std::size_t j = 0; j < N; ++j) EXPECT_EQ((*rows)[j], content->child(static_cast<int>(j) + headers)->get<Image>());
    }
    for (std::size_t j = 0; j < N; ++j) {
        const tabula::Sprite flag = h.Ctrs_Flags_and_Colors[j]->sprite;
        EXPECT_EQ(h.DIL_P_Country_Flags[j]->sprite, flag);
        EXPECT_EQ(h.DIO_P_Country_Flags[j]->sprite, flag);
        // The parts of a row are found by child index, and the two lists lay out their rows
        // differently: here the flag is child 2 and the armies text child 4, while the other list
        // has the name at child 0. Moving a child within a row breaks this wiring.
        EXPECT_EQ(h.DIL_P_Country_Flags[j]->node(), h.DIL_P_Country_BG[j]->node()->child(2));
        EXPECT_EQ(h.DIO_P_Country_Name[j]->node(), h.DIO_P_Country_BG[j]->node()->child(0));
        EXPECT_EQ(h.DIL_P_Country_Armies[j]->node(), h.DIL_P_Country_BG[j]->node()->child(4));
        // The counters read "0" after start, not an empty text.
        EXPECT_EQ(h.DIL_P_Country_Attitudes[j]->text, "0");
        EXPECT_EQ(h.DIL_P_Country_Regs[j]->text, "0");
        EXPECT_EQ(h.DIO_P_Country_Armies[j]->text, "0");
        EXPECT_NE(h.DIL_P_Country_Outlines[j], nullptr);
    }
    // One flag circle per country in each of the sixteen relation lists.
    const struct {
        Node* content;
        // References into the hub, so they see the lists as they stand after start and stay valid
        // as long as the scene lives.
        const std::vector<Image*>& circles;
        const std::vector<Image*>& flags;
    } lists[] = {{h.CTR_P_CT_List_Vassals_Contect, h.CTR_P_CT_List_Vassals_Circles, h.CTR_P_CT_List_Vassals_Flags},
                 {h.CTR_P_CT_List_Wars_Contect, h.CTR_P_CT_List_Wars_Circles, h.CTR_P_CT_List_Wars_Flags},
                 {h.MAP_P_CT_List_Allies_Contect, h.MAP_P_CT_List_Allies_Circles, h.MAP_P_CT_List_Allies_Flags},
                 {h.DIO_P_CA_List_Trades_Contect, h.DIO_P_CA_List_Trades_Circles, h.DIO_P_CA_List_Trades_Flags},
                 {h.DIO_P_CP_List_Wars_Contect, h.DIO_P_CP_List_Wars_Circles, h.DIO_P_CP_List_Wars_Flags}};
    for (const auto& l : lists) {
        // Five of the lists are walked here. They have no header children, so country j is child j
        // directly.
        ASSERT_EQ(l.content->child_count(), static_cast<int>(N));
        for (std::size_t j = 0; j < N; ++j) {
            EXPECT_EQ(l.circles[j], l.content->child(static_cast<int>(j))->get<Image>());
            EXPECT_EQ(l.flags[j]->sprite, h.Ctrs_Flags_and_Colors[j]->sprite);
        }
    }
    EXPECT_EQ(h.MAP_P_CT_List_Trades_Outlines.size(), N);

    // The game's roster gives every country a uniform colour of its own: none is replaced.
    const CountryLooks& looks = *game_country_looks();
    // The builder test checks only the length of this list; the colours are compared here, after
    // start, so that a change made by the preparation would show.
    for (std::size_t j = 0; j < N; ++j) EXPECT_TRUE(h.Ctrs_UniformColors[j] == looks[j].uniform_color);
}

// Runs both tests once for each fixture name. A fixture added to kFixtureMaps is covered without a
// change here, provided its map number has an entry in kRegionsForWin.
INSTANTIATE_TEST_SUITE_P(Maps, FixtureScene, testing::ValuesIn(scene_fixtures::kFixtureMaps));
