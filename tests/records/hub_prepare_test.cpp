// The hub preparation's rules on a scene of a small roster: uniform colours, the colour check, a
// second run, and what it keeps.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/gameplay_scene.h"
#include "records/not_used_script.h"
#include "scene_fixtures.h"

using tabula::Color;

namespace {

constexpr int kCountries = 10;

SceneValues ten_countries() { return scene_fixtures::fixture_values("map_a.json", scene_fixtures::plain_roster(kCountries)); }

}  // namespace

TEST(HubPreparation, TheMarkerColourGivesWayToTheFlagColourAndNothingElseChanges) {
    GameplayScene s(ten_countries());
    GamePlayScr& h = s.hub;
    const Color flag2 = h.Ctrs_Flags_and_Colors[2]->color;
    const Color other{0.9f, 0.8f, 0.7f, 1};
    h.Ctrs_UniformColors[2] = h.Col_Empty;
    h.Ctrs_UniformColors[4] = other;  // differs from the flag colour, and stays
    s.start();
    EXPECT_TRUE(h.Ctrs_UniformColors[2] == flag2);
    EXPECT_EQ(h.Ctrs_UniformColors[2].a, flag2.a);
    EXPECT_TRUE(h.Ctrs_UniformColors[4] == other);
    EXPECT_TRUE(h.Ctrs_UniformColors[5] == (Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST(HubPreparation, EqualFlagColoursAreLoggedOncePerOrderedPair) {
    GameplayScene s(ten_countries());
    GamePlayScr& h = s.hub;
    h.Ctrs_Flags_and_Colors[7]->color = h.Ctrs_Flags_and_Colors[3]->color;
    const Color before = h.Ctrs_Flags_and_Colors[7]->color;
    tabula::LogCapture log;
    s.start();
    std::vector<std::string> lines;
    for (const tabula::LogEntry& e : log.entries())
        if (e.message.find("have the same color") != std::string::npos) lines.push_back(e.message);
    EXPECT_EQ(lines, (std::vector<std::string>{"3 and 7 have the same color", "7 and 3 have the same color"}));
    EXPECT_TRUE(h.Ctrs_Flags_and_Colors[7]->color == before);
}

TEST(HubPreparation, ColoursOneStepApartAreNotEqual) {
    // The game's equality: squared differences summed below 9.9999994e-11.
    const Color c{0.5f, 0.5f, 0.5f, 1};
    EXPECT_TRUE(c == (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(c == (Color{0.5f + 1.0f / 255, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(c == (Color{0.5f + 9e-6f, 0.5f, 0.5f, 1}));   // 8.1e-11
    EXPECT_FALSE(c == (Color{0.5f + 1.1e-5f, 0.5f, 0.5f, 1}));  // 1.21e-10
}

TEST(HubPreparation, ASecondRunMakesNoSecondRowAndKeepsWhatIsSet) {
    GameplayScene s(ten_countries());
    GamePlayScr& h = s.hub;
    s.start();
    const auto rows = h.DIL_P_Country_BG;
    const auto circles = h.DIO_P_CP_List_Allies_Circles;
    // What play leaves: a switch on, a research time changed by hand, a status, a new flag picture.
    h.ARC_P_Marks_Bools[1] = true;
    h.TCK_P_TButts_Army_1_Line_Turns[0] = 9;
    h.TCK_P_TButts_Army_1_Line_Turns[5] = 7;  // a button beyond those with research turns
    h.TCK_P_TButts_Region_2_Line_IsBlocked[0] = tabula::kYES;
    h.ADS_P_LogStatus = "Loading_Connection";
    h.Ctrs_UniformColors[0] = Color{0.3f, 0.3f, 0.3f, 1};
    const tabula::Sprite new_flag = s.scene.sprites().add("another flag", tabula::Bitmap{});
    h.Ctrs_Flags_and_Colors[6]->sprite = new_flag;

    h.ManualStart();
    EXPECT_EQ(h.DIL_P_Country_BG, rows);
    EXPECT_EQ(h.DIO_P_CP_List_Allies_Circles, circles);
    EXPECT_EQ(h.DIL_P_ListContent_Transform->child_count(), kCountries + 3);  // the rows beside the three search headers
    EXPECT_EQ(h.DIO_P_CP_List_Allies_Contect->child_count(), kCountries);
    EXPECT_EQ(h.Ctrs_IsAlive.size(), static_cast<std::size_t>(kCountries));
    EXPECT_TRUE(h.ARC_P_Marks_Bools[1]);
    EXPECT_EQ(h.TCK_P_TButts_Army_1_Line_Turns[0], 2);
    EXPECT_EQ(h.TCK_P_TButts_Army_1_Line_Turns[5], 7);
    EXPECT_TRUE(h.TCK_P_TButts_Region_2_Line_IsBlocked[0] == tabula::kYES);
    EXPECT_TRUE(h.ADS_P_LogStatus == "Null");
    EXPECT_TRUE(h.Ctrs_UniformColors[0] == (Color{0.3f, 0.3f, 0.3f, 1}));
    // The flag pictures are set again.
    EXPECT_EQ(h.DIL_P_Country_Flags[6]->sprite, new_flag);
    EXPECT_EQ(h.DIO_P_Country_Flags[6]->sprite, new_flag);
    EXPECT_EQ(h.CTR_P_CT_List_Wars_Flags[6]->sprite, new_flag);
    EXPECT_EQ(h.DIO_P_CA_List_Vassals_Flags[6]->sprite, new_flag);
}

TEST(HubPreparation, OnlyTheVassalsCircleTellsWhetherACardSlotIsMade) {
    GameplayScene s(ten_countries());
    GamePlayScr& h = s.hub;
    // Country 4 of the country panel's card already has its vassals circle; the other lists don't.
    tabula::Node* o = tabula::create_ui(s.scene, "circle made before", h.CTR_P_Main);
    tabula::Image* made = o->add<tabula::Image>();
    h.CTR_P_CT_List_Vassals_Circles.assign(5, nullptr);
    h.CTR_P_CT_List_Vassals_Circles[4] = made;
    s.start();
    EXPECT_EQ(h.CTR_P_CT_List_Vassals_Circles[4], made);
    EXPECT_EQ(h.CTR_P_CT_List_Allies_Circles[4], nullptr);
    EXPECT_EQ(h.CTR_P_CT_List_Wars_Flags[4], nullptr);
    EXPECT_EQ(h.CTR_P_CT_List_Allies_Contect->child_count(), kCountries - 1);
    EXPECT_NE(h.CTR_P_CT_List_Allies_Circles[3], nullptr);
    // The other cards are made whole.
    EXPECT_NE(h.MAP_P_CT_List_Allies_Circles[4], nullptr);
}

TEST(HubPreparation, ArraysAlreadyLongerKeepTheirEntriesThatFit) {
    GameplayScene s(ten_countries());
    GamePlayScr& h = s.hub;
    h.Ctrs_IsAlive.assign(12, tabula::kYES);        // longer than the roster: cut to ten
    h.Regs_Route_Distance = {5, 4};                 // shorter than the map: grown with zeros
    h.ARC_P_Marks_Bools = {true};
    s.preparation().Game_Do_Prepare();  // the preparation alone: the scene's start then binds a game
    EXPECT_EQ(h.Ctrs_IsAlive.size(), static_cast<std::size_t>(kCountries));
    EXPECT_TRUE(h.Ctrs_IsAlive[9] == tabula::kYES);
    EXPECT_EQ(h.Regs_Route_Distance, (std::vector<int>{5, 4, 0, 0, 0, 0}));
    EXPECT_EQ(h.ARC_P_Marks_Bools, (std::vector<bool>{true, false, false, false, false, false, false, false}));
}
