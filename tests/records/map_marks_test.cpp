// What a loaded game shows on the map and the HUD: the relation of two countries as the map colours
// read it, the flag circle of every region and the move sign of every unit as the player sees them,
// and the news badge.
#include <gtest/gtest.h>

#include <string>

#include "diplomacy/country_scr.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/opening_scene.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

using opening::Map;
using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

namespace {

// Sets relation flags of `c` towards `other`: 'a' alliance, 't' trade, 'w' war "YES", 'n' war "NO".
void set_flags(DataClass_Ctr& c, int other, const char* flags) {
    const auto o = static_cast<std::size_t>(other);
    for (const char* f = flags; *f != '\0'; ++f) {
        if (*f == 'a') c.Octrs_Alliance[o] = kYES;
        if (*f == 't') c.Octrs_Trade[o] = kYES;
        if (*f == 'w') c.Octrs_War[o] = kYES;
        if (*f == 'n') c.Octrs_War[o] = kNO;
    }
}

}  // namespace

// The relation of P seen from A is the first that holds of "me", "owner", "vassal", "alliance",
// "trade", "war", "neutral"; the flags are A's own, so the two directions may differ.
TEST(MapMarks, RelationOfTwoCountriesInBothDirections) {
    opening::Scene s(Map::FixtureA);
    s.open();
    GamePlayScr& h = s.hub();
    constexpr int A = 1, P = 2;
    const struct {
        const char* what;
        int a_vassal_of, p_vassal_of;
        const char *a_flags, *p_flags;
        const char *a_to_p, *p_to_a;
    } cases[] = {
        {"nothing", -1, -1, "", "", "neutral", "neutral"},
        {"war named by A only", -1, -1, "w", "", "war", "neutral"},
        {"war both ways", -1, -1, "w", "w", "war", "war"},
        {"a war flag of NO", -1, -1, "n", "", "neutral", "neutral"},
        {"trade before war", -1, -1, "wt", "w", "trade", "war"},
        {"alliance before trade and war", -1, -1, "wta", "t", "alliance", "trade"},
        {"A a vassal of P, allied", P, -1, "a", "a", "owner", "vassal"},
        {"P a vassal of A, at war", -1, A, "w", "w", "vassal", "owner"},
        {"each the other's vassal", P, A, "", "", "owner", "owner"},
    };
    DataClass_Ctr& a = *h.Ctrs_Scrs[A]->MyData;
    DataClass_Ctr& p = *h.Ctrs_Scrs[P]->MyData;
    for (const auto& c : cases) {
        a = DataClass_Ctr{};
        p = DataClass_Ctr{};
        a.Ctr_IsVassalOf = c.a_vassal_of;
        p.Ctr_IsVassalOf = c.p_vassal_of;
        set_flags(a, P, c.a_flags);
        set_flags(p, A, c.p_flags);
        EXPECT_EQ(h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(A, P), c.a_to_p) << c.what;
        EXPECT_EQ(h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(P, A), c.p_to_a) << c.what;
    }
    // A country seen from itself is "me" before anything its record says.
    a.Ctr_IsVassalOf = A;
    set_flags(a, A, "w");
    EXPECT_EQ(h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(A, A), "me");
    // A country id without a country object has no relation at all.
    EXPECT_EQ(h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(A, 5000), "neutral");
    EXPECT_EQ(h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(-1, P), "neutral");
}

// After a load, each region's flag circle has the colour of its owner's relation to the player, and
// only the player's own units with a move point left show the move sign.
TEST(MapMarks, FlagCirclesAndMoveSignsAfterALoad) {
    opening::Scene s(Map::FixtureA);
    s.open();
    GamePlayScr& h = s.hub();
    ASSERT_EQ(s.regions(), 6u);
    ASSERT_EQ(s.seas(), 2u);
    constexpr int kPlayer = 2;
    auto game = opening::fitting_game(s);
    ASSERT_EQ(game->Game_Player_Currenting, kPlayer);
    const int owners[6] = {1, 2, 3, 4, 5, 6};
    for (std::size_t r = 0; r < 6; ++r) {
        DataClass_Reg& reg = *game->Datas_Regions[r];
        reg.Reg_CurrentOwner = reg.Reg_FirstOwner = owners[r];
        reg.Reg_HasArmy = kNO;
    }
    DataClass_Ctr& player = *game->Datas_Countries[kPlayer];
    set_flags(player, 1, "w");
    set_flags(player, 3, "tw");
    game->Datas_Countries[4]->Ctr_IsVassalOf = kPlayer;
    player.Ctr_IsVassalOf = 6;

    // Armies: the player's with and without a move point, one of the player's in a foreign region,
    // and a foreign one with its point. Ships: the player's and a foreign one, both with a point.
    const struct {
        std::size_t region;
        int owner, points;
        bool sign;
    } armies[] = {{1, kPlayer, 1, true}, {2, kPlayer, 0, false}, {3, kPlayer, 1, true}, {0, 1, 1, false}};
    for (const auto& a : armies) {
        game->Datas_Regions[a.region]->Reg_HasArmy = kYES;
        DataClass_Army& army = *game->Datas_Army[a.region];
        army.Army_CurrentOwner = a.owner;
        army.Army_MovePoints = a.points;
        army.Army_TroopSlots[0] = "TroopType_1_0";
    }
    const struct {
        std::size_t sea;
        int owner;
        bool sign;
    } ships[] = {{0, kPlayer, true}, {1, 3, false}};
    for (const auto& sh : ships) {
        game->Datas_Seas[sh.sea]->Sea_HasArmy = kYES;
        DataClass_Army& ship = *game->Datas_Ship[sh.sea];
        ship.Army_CurrentOwner = sh.owner;
        ship.Army_MovePoints = 1;
        ship.Army_TroopSlots[0] = "TroopType_1_0";
    }
    // Every sign starts the other way round, so what shows is the load's doing.
    for (const auto& a : armies) h.Regs_Scrs[a.region]->Army_MoveAvailable_Ico->node()->set_active(!a.sign);
    for (const auto& sh : ships) h.Seas_Scrs[sh.sea]->Army_MoveAvailable_Ico->node()->set_active(!sh.sign);
    s.write_slot(3, *game);
    s.load(3);
    ASSERT_EQ(h.MyData->Game_Turn_Currenting, 7) << "the game was loaded";

    const struct {
        const char* relation;
        tabula::Color color;
    } circles[6] = {{"war", h.Col_CountryCircle_Enemy_Red},      {"me", h.Col_CountryCircle_Ally_Green},
                    {"trade", h.Col_CountryCircle_Trade_White},  {"vassal", h.Col_CountryCircle_Vassal_Green},
                    {"neutral", h.Col_CountryCircle_Neutra_White}, {"owner", h.Col_CountryCircle_Ally_Green}};
    for (std::size_t r = 0; r < 6; ++r)
        EXPECT_EQ(h.Regs_Scrs[r]->Reg_Flag_Circle->color, circles[r].color) << "region " << r << ": " << circles[r].relation;
    for (const auto& a : armies)
        EXPECT_EQ(h.Regs_Scrs[a.region]->Army_MoveAvailable_Ico->node()->active(), a.sign) << "army in region " << a.region;
    for (const auto& sh : ships)
        EXPECT_EQ(h.Seas_Scrs[sh.sea]->Army_MoveAvailable_Ico->node()->active(), sh.sign) << "ship in sea " << sh.sea;

    // An alliance made later turns the neutral region green at the next paint.
    set_flags(*h.Ctrs_Scrs[kPlayer]->MyData, 5, "a");
    h.Regs_Do_Paint_FlagCircles(kPlayer);
    EXPECT_EQ(h.Regs_Scrs[4]->Reg_Flag_Circle->color, h.Col_CountryCircle_Ally_Green);
}

// The news badge counts the news of this turn and the last one that other countries made; the
// player's own news, older news and empty slots do not count, and no news hides it.
TEST(MapMarks, NewsBadgeAfterALoad) {
    opening::Scene s(Map::FixtureA);
    s.open();
    GamePlayScr& h = s.hub();
    auto game = opening::fitting_game(s);
    ASSERT_EQ(game->Game_Turn_Currenting, 7);
    ASSERT_EQ(game->Game_Player_Currenting, 2);
    const struct {
        const char* issue;
        int country, turn;
    } news[] = {
        {"conquered", 3, 7},  // another country, this turn: counts
        {"conquered", 4, 6},  // another country, the last turn: counts
        {"conquered", 5, 5},  // two turns ago
        {"conquered", 2, 7},  // the player's own, this turn
        {"conquered", 2, 6},  // the player's own, the last turn
        {"Null", 3, 7},       // an empty slot
        {"conquered", 0, 7},  // country 0, this turn: counts
    };
    for (std::size_t i = 0; i < std::size(news); ++i) {
        game->NWS_P_Issues[i] = news[i].issue;
        game->NWS_P_Country_A[i] = news[i].country;
        game->NWS_P_HappnedTurn[i] = news[i].turn;
    }
    s.write_slot(3, *game);
    s.load(3);
    ASSERT_TRUE(h.M_UI_NewsAmt_BG->active());
    EXPECT_EQ(h.M_UI_NewsAmt_Txt->text, "3");

    // A turn later only the news of turn 7 is recent; two turns later none is.
    h.MyData->Game_Turn_Currenting = 8;
    h.UI_Do_Refresh_NWS_CRN_Button();
    EXPECT_TRUE(h.M_UI_NewsAmt_BG->active());
    EXPECT_EQ(h.M_UI_NewsAmt_Txt->text, "2");
    h.MyData->Game_Turn_Currenting = 9;
    h.UI_Do_Refresh_NWS_CRN_Button();
    EXPECT_FALSE(h.M_UI_NewsAmt_BG->active());
}
