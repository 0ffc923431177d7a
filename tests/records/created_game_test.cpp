// A new game made in the menu from a built-in scenario opens in the gameplay scene of its map: the
// menu writes slot 999, the scene's opening loads it and finishes the set-up, and the scene holds the
// owners, armies, teams and relations of the scenario.
#include <gtest/gtest.h>

#include <string>

#include "data_files.h"
#include "diplomacy/country_scr.h"
#include "menu/menu_world_fixture.h"
#include "platform/files.h"
#include "platform/scene_loader.h"
#include "records/opening_scene.h"
#include "records/builtin_scenarios.h"
#include "records/save_format.h"
#include "ui/map_hud/reg_scr.h"

using tabula::kNO;
using tabula::kYES;

namespace {

std::shared_ptr<DataClass_Game> read_slot(const std::string& path) {
    const tabula::files::ReadResult r = tabula::files::read_file(path);
    if (!r) return nullptr;
    return SaveGame_FromBytes(std::span(reinterpret_cast<const std::uint8_t*>(r.data.data()), r.data.size()));
}

}  // namespace

TEST(CreatedGame, OpensInTheSceneOfItsMapWithItsScenario) {
    // A scenario of each map with a relation worked out by hand from its team tables (alliance +20,
    // trade +7, pact +3, passage +4, war -25, twice for a relation both sides name).
    const struct {
        int map, slot, a, b;
        const char* flag;
        int attitude;
    } cases[] = {{0, 2, 157, 158, "war", -50}, {1, 0, 184, 185, "alliance", 60}, {2, 0, 58, 78, "war", -50}};
    for (const auto& c : cases) {
        ASSERT_TRUE(data_file_present(map_data_path(c.map)));
        ASSERT_TRUE(data_file_present(game_table_path(c.map)));
        SCOPED_TRACE("map " + std::to_string(c.map));
        opening::Scene s(game_scene_values(c.map));

        // The menu: the scenario set up, the owner of region 0 as the one player, the game started into
        // the app's save folder.
        MenuWorld world;
        start_first_owner_game(world, s.app, s.prefs, c.map, c.slot);
        MainMenuScr& m = world.menu;
        ASSERT_EQ(m.Data_SaveLoadPath.view(), s.saves());
        const int player = m.Regs_Owner.at(0);
        const std::shared_ptr<DataClass_Game> created = read_slot(s.save_file(999));
        ASSERT_NE(created, nullptr);

        // The gameplay scene of the map opens it.
        s.open();
        GamePlayScr& h = s.hub();
        const DataClass_Scenario& scn = scenario(m, c.map, c.slot);
        EXPECT_TRUE(h.TNT_P_Main->active()) << "a new game opens on the game notes";
        EXPECT_FALSE(tabula::files::exists(s.save_file(999)));
        EXPECT_EQ(h.Game_MapID, c.map);
        EXPECT_EQ(h.MyData->Game_Player_Currenting, player);
        EXPECT_TRUE(h.MyData->Game_GameAge == m.NG_B_Age_Setted);
        ASSERT_EQ(s.regions(), scn.Regs_Owner.size());
        for (std::size_t r = 0; r < s.regions(); ++r) {
            const RegScr& reg = *h.Regs_Scrs[r];
            const bool army = scn.Regs_HasArmy[r] == kYES;
            ASSERT_EQ(reg.MyData->Reg_CurrentOwner, scn.Regs_Owner[r]) << "region " << r;
            ASSERT_EQ(reg.Army_Army_GOB->active(), army) << "region " << r;
            if (army) {
                ASSERT_EQ(reg.Army_Mydata->Army_CurrentOwner, scn.Regs_Owner[r]);
                ASSERT_TRUE(reg.Army_Mydata->Army_TroopSlots[3] == "TroopType_1_0");
            }
        }
        for (std::size_t i = 0; i < 278; ++i) {
            const DataClass_Ctr& ctr = *h.Ctrs_Scrs[i]->MyData;
            const DataClass_Ctr& made = *created->Datas_Countries[i];
            ASSERT_EQ(ctr.Ctr_Team, scn.Ctrs_Teams[i]) << "country " << i;
            ASSERT_EQ(ctr.Ctr_Regions_Amt, scn.Ctrs_Regions_Amt[i]) << "country " << i;
            ASSERT_EQ(h.Ctrs_IsAlive[i] == kYES, scn.Ctrs_Regions_Amt[i] > 0) << "country " << i;
            ASSERT_EQ(ctr.Octrs_Attitudes, made.Octrs_Attitudes) << "country " << i;
            for (std::size_t j = 0; j < 278; ++j)
                ASSERT_TRUE(ctr.Octrs_War[j] == made.Octrs_War[j] && ctr.Octrs_Alliance[j] == made.Octrs_Alliance[j] &&
                            ctr.Octrs_Trade[j] == made.Octrs_Trade[j])
                    << i << "-" << j;
            ASSERT_TRUE(ctr.Eve_Issue_1[0] == tabula::kNull) << "the inbox is prepared";
        }
        const DataClass_Ctr& a = *h.Ctrs_Scrs[static_cast<std::size_t>(c.a)]->MyData;
        EXPECT_EQ(a.Octrs_Attitudes[static_cast<std::size_t>(c.b)], c.attitude);
        EXPECT_TRUE((std::string(c.flag) == "war" ? a.Octrs_War : a.Octrs_Alliance)[static_cast<std::size_t>(c.b)] == kYES);
    }
}
