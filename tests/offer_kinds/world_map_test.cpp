// The world map tab on the small world: its paint by the chosen country's relations, its card, the
// region taps that choose and clear; and the small country cards of the four cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/world.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "texts/language_scr.h"

using namespace fixture;
using tabula::Color;

namespace {

void click(tabula::Node* n) {
    tabula::Button* b = n ? n->get<tabula::Button>() : nullptr;
    ASSERT_NE(b, nullptr);
    if (b) b->click();
}
void open_map(World& w) {
    GamePlayScr& h = w.hub();
    click(h.CRN_B_Map_Butt->node());
    ASSERT_TRUE(h.WAI_P_Main->active());
    w.scene().tasks().run_until_idle();
    ASSERT_FALSE(h.WAI_P_Main->active());
}
void tap_region(GamePlayScr& h, int r) { click(h.MAP_P_MapRegions_button_Outlinies[static_cast<std::size_t>(r)]->node()); }
bool interactable(const tabula::Node* n) {
    const tabula::Button* b = n ? n->get<tabula::Button>() : nullptr;
    return b && b->interactable;
}

TEST(WorldMap, OpensWithTheTipInTheOwnersColours) {
    World w;
    GamePlayScr& h = w.hub();
    h.MAP_P_SelectedCountry = kMain;  // left from an earlier visit
    h.Regs_Areas_Colors[kMainPort]->color = Color{0.2f, 0.3f, 0.4f, 1};
    open_map(w);
    EXPECT_TRUE(h.MAP_P_Main->active_in_tree());
    EXPECT_TRUE(h.Panels_Shadow_BG->active());
    EXPECT_FALSE(h.Panel_Main_UI->active());
    EXPECT_EQ(h.CRN_B_Map_Butt->color, h.Col_UI_C_Buton_Selected);
    EXPECT_EQ(h.CRN_B_Diplomacy_Butt->color, h.Col_UI_C_Buton_Circle);
    for (tabula::Node* off : {h.DIL_P_Main, h.DIO_P_Main, h.TCK_P_Main}) EXPECT_FALSE(off->active());
    EXPECT_EQ(h.MAP_P_SelectedCountry, -1);
    EXPECT_TRUE(h.MAP_P_CT_Tip_GOB->active());
    EXPECT_FALSE(h.MAP_P_CT_Country_GOB->active());
    for (int r = 0; r < kRegions; ++r) EXPECT_EQ(h.MAP_P_MapRegions[static_cast<std::size_t>(r)]->color, h.Regs_Areas_Colors[static_cast<std::size_t>(r)]->color) << r;
    // A second tap on the corner button while the wait panel shows starts nothing.
    click(h.CRN_B_Map_Butt->node());
    click(h.CRN_B_Map_Butt->node());
    EXPECT_EQ(w.scene().tasks().size(), 1u);
    w.scene().tasks().run_until_idle();
}

TEST(WorldMap, PaintsEveryOwnerByItsRelationToTheChosenCountry) {
    World w;
    GamePlayScr& h = w.hub();
    w.vassal(kMain, kOneRegion);  // kMain's overlord
    open_map(w);
    tap_region(h, kMainInland);
    ASSERT_EQ(h.MAP_P_SelectedCountry, kMain);
    const struct {
        int region;
        const char* owner;
        Color colour;
    } cases[] = {
        {kMainCoast, "itself", h.Col_UI_Map_Self},     {kDeadEnd, "its overlord", h.Col_UI_Map_Ally},
        {kAllyCoast, "an ally", h.Col_UI_Map_Ally},    {kVassalCoast, "a vassal", h.Col_UI_Map_Vassal},
        {kTraderCoast, "a trade partner", h.Col_UI_Map_Trade}, {kEnemyInland, "an enemy", h.Col_UI_Map_Enemy},
        {kNeutralInland, "a neutral", h.Col_UI_Map_Neutral},   {kHumanPort, "the player, neutral to it", h.Col_UI_Map_Neutral},
    };
    for (const auto& c : cases) EXPECT_EQ(h.MAP_P_MapRegions[static_cast<std::size_t>(c.region)]->color, c.colour) << c.owner;
    EXPECT_NE(h.Col_UI_Map_Ally, h.Col_UI_Map_Vassal);
    EXPECT_NE(h.Col_UI_Map_Trade, h.Col_UI_Map_Neutral);
    EXPECT_TRUE(h.MAP_P_CT_Country_GOB->active());
    EXPECT_FALSE(h.MAP_P_CT_Tip_GOB->active());
    EXPECT_FALSE(h.MAP_P_MapRegions_button_Outlinies[kMainInland]->enabled);

    // Another region of the chosen country clears the choice; a region of another chooses its owner.
    tap_region(h, kMainPort);
    EXPECT_EQ(h.MAP_P_SelectedCountry, -1);
    EXPECT_TRUE(h.MAP_P_CT_Tip_GOB->active());
    EXPECT_EQ(h.MAP_P_MapRegions[kMainCoast]->color, h.Regs_Areas_Colors[kMainCoast]->color);
    tap_region(h, kTraderCoast);
    EXPECT_EQ(h.MAP_P_SelectedCountry, kTrader);
    EXPECT_EQ(h.MAP_P_MapRegions[kMainCoast]->color, h.Col_UI_Map_Trade);
    // The zoom: 8 gives 4.75, 9 gives 5, a value outside the steps leaves it.
    for (const auto& [v, s] : std::vector<std::pair<float, float>>{{8, 4.75f}, {9, 5}, {-1, 5}}) {
        h.MAP_P_Map_ZoomingBySlider(v);
        EXPECT_EQ(h.MAP_P_Map_Transform->local_scale.x, s) << v;
    }
}

TEST(WorldMap, ThePlayersCardAndAnotherCountrys) {
    World w;
    GamePlayScr& h = w.hub();
    w.alliance(kHuman, kMain);
    w.attitudes(kEnemy, kHuman, -40);
    h.Ctrs_Names[kEnemy] = "Norland";
    open_map(w);

    // The player's own country: regions and armies, no attitude, lists coloured by their kind.
    tap_region(h, kHumanPort);
    ASSERT_EQ(h.MAP_P_SelectedCountry, kHuman);
    EXPECT_TRUE(h.MAP_P_CT_Ctr_2_Slots_Regions_Gob->active());
    EXPECT_TRUE(h.MAP_P_CT_Ctr_2_Slots_Armies_Gob->active());
    for (tabula::Node* off : {h.MAP_P_CT_Ctr_3_Slots_Attitude_Gob, h.MAP_P_CT_Ctr_3_Slots_Regions_Gob, h.MAP_P_CT_Ctr_3_Slots_Armies_Gob})
        EXPECT_FALSE(off->active());
    EXPECT_EQ(h.MAP_P_CT_Ctr_2_Slots_Regions_Txt->text, "1");
    EXPECT_FALSE(h.MAP_P_CT_Ctr_Negotiations_Butt->interactable);
    EXPECT_EQ(h.MAP_P_CT_Ctr_Circle->color, h.Col_CountryCircle_Ally_Green);
    EXPECT_TRUE(h.MAP_P_CT_List_Wars_Circles[kEnemy]->node()->active());
    EXPECT_EQ(h.MAP_P_CT_List_Wars_Circles[kEnemy]->color, h.Col_CountryCircle_Enemy_Red);
    EXPECT_EQ(h.MAP_P_CT_List_Allies_Circles[kMain]->color, h.Col_CountryCircle_Ally_Green);
    EXPECT_EQ(h.MAP_P_CT_List_Wars_Txt->text, "1");
    EXPECT_EQ(h.MAP_P_CT_List_Allies_Txt->text, "1");

    // Another country: its attitude towards the player, whom it fights, each coloured by what it is
    // to the player (the player's ally among its enemies in the ally colour).
    tap_region(h, kEnemyCoast);
    ASSERT_EQ(h.MAP_P_SelectedCountry, kEnemy);
    EXPECT_EQ(h.MAP_P_CT_Ctr_Name->text, "Norland");
    EXPECT_EQ(h.MAP_P_CT_Ctr_Flag->sprite, h.Ctrs_Flags_and_Colors[kEnemy]->sprite);
    EXPECT_EQ(h.MAP_P_CT_Ctr_Circle->color, h.Col_CountryCircle_Enemy_Red);
    for (tabula::Node* on : {h.MAP_P_CT_Ctr_3_Slots_Attitude_Gob, h.MAP_P_CT_Ctr_3_Slots_Regions_Gob, h.MAP_P_CT_Ctr_3_Slots_Armies_Gob})
        EXPECT_TRUE(on->active());
    EXPECT_FALSE(h.MAP_P_CT_Ctr_2_Slots_Regions_Gob->active());
    EXPECT_EQ(h.MAP_P_CT_Ctr_3_Slots_Attitude_Txt->text, "-40");
    EXPECT_EQ(h.MAP_P_CT_Ctr_3_Slots_Regions_Txt->text, "2");
    EXPECT_TRUE(h.MAP_P_CT_Ctr_Negotiations_Butt->interactable);
    EXPECT_EQ(h.MAP_P_CT_List_Wars_Circles[kMain]->color, h.Col_CountryCircle_Ally_Green);
    EXPECT_EQ(h.MAP_P_CT_List_Wars_Circles[kHuman]->color, h.Col_CountryCircle_Ally_Green) << "the player itself";
    EXPECT_EQ(h.MAP_P_CT_List_Allies_Circles[kEnemyAlly]->color, h.Col_CountryCircle_Neutra_White);
    EXPECT_FALSE(h.MAP_P_CT_List_Wars_Circles[kAlly]->node()->active());
    EXPECT_TRUE(h.MAP_P_CT_List_Vassals_GOB->active());
    EXPECT_FALSE(h.MAP_P_CT_List_Depence_GOB->active());

    // A vassal shows its overlord line in place of its vassals.
    tap_region(h, kVassalCoast);
    EXPECT_FALSE(h.MAP_P_CT_List_Vassals_GOB->active());
    EXPECT_TRUE(h.MAP_P_CT_List_Depence_GOB->active());
    EXPECT_EQ(h.MAP_P_CT_List_Depence_Txt->text, h._LanguageScr->OTH_Txt_DependsOn_S.str() + h.Ctrs_Names[kMain].str());
    EXPECT_EQ(h.MAP_P_CT_List_Depence_Flag->sprite, h.Ctrs_Flags_and_Colors[kMain]->sprite);
    EXPECT_EQ(h.MAP_P_CT_List_Depence_Circle->color, h.Col_CountryCircle_Ally_Green) << "the player's ally";

    // Negotiations with the chosen country opens the offer panel for it.
    tap_region(h, kEnemyCoast);
    click(h.MAP_P_CT_Ctr_Negotiations_Butt->node());
    w.scene().tasks().run_until_idle();
    EXPECT_EQ(h.SelectedCountry_diplomacy, kEnemy);
    EXPECT_TRUE(h.DIO_P_Main->active_in_tree());
    EXPECT_EQ(h.DIO_P_CP_Name->text, "Norland");
}

// --- Small country cards -----------------------------------------------------------------------------

TEST(SmallCards, AnEntryOfEachHostOpensItsSmallCard) {
    World w;
    GamePlayScr& h = w.hub();
    w.alliance(kHuman, kMain);
    h.Ctrs_Names[kMain] = "Mittelland";
    // The country panel for the player, the offer panel with the enemy, the world map with kMain.
    auto open_hosts = [&] {
        h.CTR_P_SelectedCountryID = kHuman;
        h.CTR_P_Do_Set_Country_Windows();
        h.SelectedCountry_diplomacy = kEnemy;
        h.DIO_P_DoOpen();
        h.MAP_P_SelectedCountry = kMain;
        h.MAP_P_Map_Do_Paint();
    };
    const struct Case {
        const char* host;
        std::vector<tabula::Image*>* list;
        int country;
        tabula::Node* small;
        tabula::Node* block;
        tabula::Node* negotiations;
        tabula::Text* name;
        const int* id;
        bool negotiable;
        void (WorldMapHub::*close)();
    } cases[] = {
        {"country panel, an enemy", &h.CTR_P_CT_List_Wars_Circles, kEnemy, h.CTR_P_CT_LAP_Main_P_GOB, h.CTR_P_CT_List_Main_P_GOB,
         h.CTR_P_CT_LAP_Negotiations_Butt, h.CTR_P_CT_LAP_Name, &h.CTR_P_CT_LAP_Selected_C_ID, true, &WorldMapHub::UI_TabOn_CTR_P_CA_LAP_Close},
        {"player's card, the partner", &h.DIO_P_CA_List_Wars_Circles, kEnemy, h.DIO_P_CA_LAP_Main_P_GOB, h.DIO_P_CA_List_Main_P_GOB,
         h.DIO_P_CA_LAP_Negotiations_Butt, h.DIO_P_CA_LAP_Name, &h.DIO_P_CA_LAP_Selected_C_ID, false, &WorldMapHub::UI_TabOn_DIO_P_CA_LAP_Close},
        {"player's card, an ally", &h.DIO_P_CA_List_Allies_Circles, kMain, h.DIO_P_CA_LAP_Main_P_GOB, h.DIO_P_CA_List_Main_P_GOB,
         h.DIO_P_CA_LAP_Negotiations_Butt, h.DIO_P_CA_LAP_Name, &h.DIO_P_CA_LAP_Selected_C_ID, true, &WorldMapHub::UI_TabOn_DIO_P_CA_LAP_Close},
        {"partner's card, the player", &h.DIO_P_CP_List_Wars_Circles, kHuman, h.DIO_P_CP_LAP_Main_P_GOB, h.DIO_P_CP_List_Main_P_GOB,
         h.DIO_P_CP_LAP_Negotiations_Butt, h.DIO_P_CP_LAP_Name, &h.DIO_P_CP_LAP_Selected_C_ID, false, &WorldMapHub::UI_TabOn_DIO_P_CP_LAP_Close},
        {"partner's card, another", &h.DIO_P_CP_List_Wars_Circles, kMain, h.DIO_P_CP_LAP_Main_P_GOB, h.DIO_P_CP_List_Main_P_GOB,
         h.DIO_P_CP_LAP_Negotiations_Butt, h.DIO_P_CP_LAP_Name, &h.DIO_P_CP_LAP_Selected_C_ID, true, &WorldMapHub::UI_TabOn_DIO_P_CP_LAP_Close},
        {"world map, the player", &h.MAP_P_CT_List_Allies_Circles, kHuman, h.MAP_P_CT_LAP_Main_P_GOB, h.MAP_P_CT_List_Main_P_GOB,
         h.MAP_P_CT_LAP_Negotiations_Butt, h.MAP_P_CT_LAP_Name, &h.MAP_P_CT_LAP_Selected_C_ID, false, &WorldMapHub::UI_TabOn_MAP_P_CA_LAP_Close},
        {"world map, an enemy", &h.MAP_P_CT_List_Wars_Circles, kEnemy, h.MAP_P_CT_LAP_Main_P_GOB, h.MAP_P_CT_List_Main_P_GOB,
         h.MAP_P_CT_LAP_Negotiations_Butt, h.MAP_P_CT_LAP_Name, &h.MAP_P_CT_LAP_Selected_C_ID, true, &WorldMapHub::UI_TabOn_MAP_P_CA_LAP_Close},
    };
    for (const Case& c : cases) {
        open_hosts();
        tabula::Image* entry = (*c.list)[static_cast<std::size_t>(c.country)];
        ASSERT_TRUE(entry->node()->active()) << c.host;
        click(entry->node());  // the entry's tap switches its outline on, then the handler runs
        EXPECT_TRUE(c.small->active()) << c.host;
        EXPECT_FALSE(c.block->active()) << c.host;
        EXPECT_EQ(*c.id, c.country) << c.host;
        EXPECT_EQ(interactable(c.negotiations), c.negotiable) << c.host;
        ASSERT_NE(c.name, nullptr) << c.host;
        EXPECT_EQ(c.name->text, h.Ctrs_Names[static_cast<std::size_t>(c.country)].str()) << c.host;
        (static_cast<WorldMapHub&>(h).*c.close)();
        EXPECT_FALSE(c.small->active()) << c.host;
        EXPECT_TRUE(c.block->active()) << c.host;
    }
    // The small card's circle and flag are the tapped entry's.
    open_hosts();
    click(h.MAP_P_CT_List_Wars_Circles[kEnemy]->node());
    EXPECT_EQ(h.MAP_P_CT_LAP_Circle->color, h.MAP_P_CT_List_Wars_Circles[kEnemy]->color);
    EXPECT_EQ(h.MAP_P_CT_LAP_Flag->sprite, h.MAP_P_CT_List_Wars_Flags[kEnemy]->sprite);
    // The host's refill closes its small card.
    h.MAP_P_Map_Do_Paint();
    EXPECT_FALSE(h.MAP_P_CT_LAP_Main_P_GOB->active());
    // A tap that finds no outline on does nothing.
    h.UI_TabOn_ListCountry();
    EXPECT_FALSE(h.MAP_P_CT_LAP_Main_P_GOB->active());
}

TEST(SmallCards, TheOverlordLineOpensTheOverlordsCard) {
    World w;
    GamePlayScr& h = w.hub();
    w.vassal(kHuman, kMain);
    w.alliance(kHuman, kAlly);
    w.vassal(kEnemyAlly, kAlly);  // the partner's overlord, the player's ally
    h.SelectedCountry_diplomacy = kEnemyAlly;
    h.DIO_P_DoOpen();
    // The player's card: the player's own overlord, always in the ally colour.
    click(h.DIO_P_CA_List_Depence_Circle->node());
    EXPECT_TRUE(h.DIO_P_CA_LAP_Main_P_GOB->active());
    EXPECT_EQ(h.DIO_P_CA_LAP_Selected_C_ID, kMain);
    EXPECT_EQ(h.DIO_P_CA_LAP_Circle->color, h.Col_CountryCircle_Ally_Green);
    EXPECT_EQ(h.DIO_P_CA_LAP_Flag->sprite, h.DIL_P_Country_Flags[kMain]->sprite);
    EXPECT_EQ(h.DIO_P_CA_LAP_Name->text, h.Ctrs_Names[kMain].str());
    EXPECT_TRUE(interactable(h.DIO_P_CA_LAP_Negotiations_Butt));
    EXPECT_FALSE(h.DIO_P_CA_List_Main_P_GOB->active());
    EXPECT_FALSE(h.DIO_P_CA_List_Depence_Outline->enabled);
    // The partner's card: its overlord allied with the player shows the vassal colour.
    click(h.DIO_P_CP_List_Depence_Circle->node());
    EXPECT_EQ(h.DIO_P_CP_LAP_Selected_C_ID, kAlly);
    EXPECT_EQ(h.DIO_P_CP_LAP_Circle->color, h.Col_CountryCircle_Vassal_Green);
    // On the world map the same overlord takes its plain relation colour.
    h.MAP_P_SelectedCountry = kEnemyAlly;
    h.MAP_P_Map_Do_Paint();
    click(h.MAP_P_CT_List_Depence_Circle->node());
    EXPECT_EQ(h.MAP_P_CT_LAP_Selected_C_ID, kAlly);
    EXPECT_EQ(h.MAP_P_CT_LAP_Circle->color, h.Col_CountryCircle_Ally_Green);
    // The country panel of the player: its overlord.
    h.CTR_P_SelectedCountryID = kHuman;
    h.CTR_P_Do_Set_Country_Windows();
    click(h.CTR_P_CT_List_Depence_Circle->node());
    EXPECT_EQ(h.CTR_P_CT_LAP_Selected_C_ID, kMain);
    EXPECT_EQ(h.CTR_P_CT_LAP_Circle->color, h.Col_CountryCircle_Ally_Green) << "the player's overlord";
    EXPECT_TRUE(interactable(h.CTR_P_CT_LAP_Negotiations_Butt));

    // Negotiations of a small card opens the offer panel with that country.
    click(h.CTR_P_CT_LAP_Negotiations_Butt);
    w.scene().tasks().run_until_idle();
    EXPECT_EQ(h.SelectedCountry_diplomacy, kMain);
    EXPECT_TRUE(h.DIO_P_Main->active_in_tree());
}

}  // namespace
