// The menu's world data: the roster's religions, the default teams and working arrays, the country
// buttons of the five new-game lists, and the menu texts written over it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "menu/menu_world_fixture.h"

using tabula::kNO;
using tabula::kYES;

namespace {

// Turns a missing label into the visible word "<no label>", so a comparison against it fails with
// a readable message instead of reading through a null pointer.
std::string text(const tabula::Text* t) { return t != nullptr ? t->text : "<no label>"; }

}  // namespace

// Checks the table from two sides: totals for each base and religion pair, which catch a row that
// is lost or put in the wrong group, and chosen ids, which catch two countries exchanged between
// groups while the totals stay equal.
TEST(WorldData, ReligionTableGivesEveryCountryOneRow) {
    MenuWorld w(fixture_tables());
    w.menu.ManualStart();
    // Fatal on purpose: the cases further down index up to 277 and read through the pointer found
    // there, so a shorter list must end the test here.
    ASSERT_EQ(w.menu.Datas_Countries.size(), 278u);

    // The rows' sizes as the table counts them.
    std::map<std::pair<std::string, std::string>, int> rows;
    // operator[] starts an unseen pair at 0 before the increment, so a country with an unexpected
    // or misspelt pair adds a key of its own and makes the whole map differ.
    for (const auto& c : w.menu.Datas_Countries) ++rows[{c->Ctr_Religion_Base.str(), c->Ctr_Religion_Religion.str()}];
    // The six totals add up to the whole list: 110 + 85 + 58 + 21 + 3 + 1 = 278. Moving one
    // country to another religion therefore changes two of them.
    const std::map<std::pair<std::string, std::string>, int> expected = {
        {{"Christianity", "Catholicism"}, 110}, {{"Christianity", "Protestantism"}, 85},
        {{"Christianity", "Orthodoxy"}, 58},    {{"Islam", "Sunnism"}, 21},
        {{"Islam", "Shiism"}, 3},               {{"Judaism", "Judaism"}, 1}};
    EXPECT_EQ(rows, expected);

    // Telling ids, the ends of the ranges among them.
    const struct {
        // Index into Datas_Countries, so it has to stay below the 278 asserted above.
        int id;
        const char* base;
        const char* religion;
    } cases[] = {{46, "Judaism", "Judaism"},          {40, "Islam", "Shiism"},
                 {43, "Islam", "Shiism"},             {44, "Islam", "Shiism"},
                 {0, "Christianity", "Protestantism"}, {2, "Christianity", "Catholicism"},
                 {69, "Christianity", "Catholicism"}, {99, "Christianity", "Catholicism"},
                 {277, "Christianity", "Catholicism"}, {264, "Christianity", "Protestantism"},
                 {216, "Christianity", "Protestantism"}, {174, "Christianity", "Protestantism"},
                 {173, "Christianity", "Catholicism"}, {100, "Christianity", "Orthodoxy"},
                 {143, "Christianity", "Orthodoxy"},  {180, "Christianity", "Orthodoxy"},
                 {17, "Islam", "Sunnism"},            {169, "Islam", "Sunnism"},
                 {128, "Islam", "Sunnism"},           {127, "Christianity", "Orthodoxy"}};
    for (const auto& c : cases) {
        const DataClass_Ctr& r = *w.menu.Datas_Countries[static_cast<std::size_t>(c.id)];
        EXPECT_EQ(r.Ctr_Religion_Base, c.base) << c.id;
        EXPECT_EQ(r.Ctr_Religion_Religion, c.religion) << c.id;
    }
    // Everything else as constructed: a relation flag is neither "YES" nor "NO".
    EXPECT_TRUE(w.menu.Datas_Countries[5]->Octrs_War[6].is_unset());
    // The flags are indexed by country too, so country 5 holds one slot for each of the 278, its
    // own index included.
    EXPECT_EQ(w.menu.Datas_Countries[5]->Octrs_War.size(), 278u);
}

// Pins the state straight after ManualStart, before any menu text is written: names are still
// unset here, while the flags already hold kYES or kNO.
TEST(WorldData, TeamDefaultsAndWorkingArrays) {
    MenuWorld w(fixture_tables());
    w.menu.ManualStart();
    const MainMenuScr& m = w.menu;
    // These three sizes are asserted before the loop because it uses one index t, 0 to 15, for all
    // three arrays.
    ASSERT_EQ(m.Teams_IsOn.size(), 16u);
    ASSERT_EQ(m.Teams_Names.size(), 16u);
    ASSERT_EQ(m.Teams_Datas.size(), 16u);
    // Slot 0 is the one team switched on at the start; the loop expects kNO for slots 1 to 15.
    EXPECT_EQ(m.Teams_IsOn[0], kYES);
    for (std::size_t t = 0; t < 16; ++t) {
        if (t > 0) {
            EXPECT_EQ(m.Teams_IsOn[t], kNO) << t;
        }
        EXPECT_TRUE(m.Teams_Names[t].is_unset()) << t;
        const DataClass_Team& team = *m.Teams_Datas[t];
        for (tabula::Str flag : {team.Team_Ctrs_Between_War, team.Team_Ctrs_Between_Alliance, team.Team_Ctrs_Between_Trade,
                                 team.Team_Ctrs_Between_Pact, team.Team_Ctrs_Between_Pass})
            EXPECT_EQ(flag, kNO) << t;
        // Pointers are listed because an initializer list can't hold references; the arrays are
        // read in place and stay owned by the team.
        for (const tabula::StrArray* a : {&team.Team_Teams_IsOn, &team.Team_Teams_Attitude_War,
                                          &team.Team_Teams_Attitude_Alliance, &team.Team_Teams_Attitude_Trade}) {
            // Without this size check an empty array would pass, since the loop over its elements
            // would run zero times.
            ASSERT_EQ(a->size(), 16u) << t;
            for (tabula::Str e : *a) EXPECT_EQ(e, kNO) << t;
        }
    }
    // Each team slot has a record of its own.
    EXPECT_NE(m.Teams_Datas[1], m.Teams_Datas[2]);

    for (std::size_t c = 0; c < 278; ++c) {
        EXPECT_EQ(m.Ctrs_Economy.at(c), 0.0f);
        EXPECT_EQ(m.Ctrs_Teams.at(c), 0);
        EXPECT_EQ(m.Ctrs_Regions_Amt.at(c), 0);
        EXPECT_EQ(m.Ctrs_Armies_Amt.at(c), 0);
        EXPECT_TRUE(m.Ctrs_IsPlayer[c].is_unset());
        EXPECT_TRUE(m.Ctrs_Names.at(c).is_unset());
    }
    EXPECT_EQ(m.Ctrs_IsPlayer.size(), 278u);
}

// The components of every list's buttons land in the list's arrays as the lists' table says: the row's
// own outline and image, the flag image of child 0, the name of child 1 and what children 2 to 4 carry.
TEST(WorldData, CountryListsHoldOneButtonPerCountryWithItsFlag) {
    MenuWorld w(fixture_tables());
    MainMenuScr& m = w.menu;
    m.ManualStart();

    // One row per list, so a single loop can check all five. It only borrows pointers into the
    // menu, which must outlive it.
    struct List {
        tabula::Node* content;
        std::vector<tabula::Image*>* bgs;
        std::vector<tabula::Image*>* flags;
        std::vector<tabula::Text*>* names;
    };
    // Built after ManualStart because the content pointers are copied by value at this point; the
    // vectors are reached by address.
    const List lists[] = {{m.NG_R_List_Content, &m.NG_R_List_CB_BGs, &m.NG_R_List_CB_Flags, &m.NG_R_List_CB_Names},
                          {m.NG_T_Ctrs_List_Content, &m.NG_T_Ctrs_List_CB_BGs, &m.NG_T_Ctrs_List_CB_Flags,
                           &m.NG_T_Ctrs_List_CB_Names},
                          {m.NG_T_Ctrs_Add_List_Content, &m.NG_T_Ctrs_Add_List_CB_BGs, &m.NG_T_Ctrs_Add_List_CB_Flags,
                           &m.NG_T_Ctrs_Add_List_CB_Names},
                          {m.NG_P_List_Content, &m.NG_P_List_CB_BGs, &m.NG_P_List_CB_Flags, &m.NG_P_List_CB_Names},
                          {m.NG_P_Added_List_Content, &m.NG_P_Added_List_CB_BGs, &m.NG_P_Added_List_CB_Flags,
                           &m.NG_P_Added_List_CB_Names}};
    for (const List& l : lists) {
        ASSERT_EQ(l.content->child_count(), 278);
        ASSERT_EQ(l.bgs->size(), 278u);
        for (std::size_t i = 0; i < 278; ++i) {
            // Child order equals country order on a freshly built menu. That is no lasting rule: a
            // button made again later goes to the end of the content.
            tabula::Node* row = l.content->child(static_cast<int>(i));
            EXPECT_TRUE(row->active());
            // Compares addresses, so the array must hold this very row's component and not merely
            // one that looks the same.
            EXPECT_EQ((*l.bgs)[i], row->get<tabula::Image>());
            EXPECT_EQ((*l.flags)[i], row->child(0)->get<tabula::Image>());
            EXPECT_EQ((*l.names)[i], row->child(1)->get<tabula::Text>());
            EXPECT_EQ((*l.flags)[i]->sprite, flag_of(i)) << i;
        }
        // Placed where the content is.
        EXPECT_EQ(l.content->child(3)->world_position().x, l.content->world_position().x);
    }
    // One index is enough for the parts that differ between lists. The same child position means
    // different things: child 2 carries the marked icon in the first list, the delete outline in
    // the second and the team circle in the other three.
    const std::size_t i = 200;
    const tabula::Node* r = m.NG_R_List_Content->child(200);
    EXPECT_EQ(m.NG_R_List_CB_Outlines[i], r->get<tabula::Outline>());
    EXPECT_EQ(m.NG_R_List_CB_Marked_Icons[i], r->child(2)->get<tabula::Image>());
    const tabula::Node* t = m.NG_T_Ctrs_List_Content->child(200);
    EXPECT_EQ(m.NG_T_Ctrs_List_CB_Delete_Outlines[i], t->child(2)->get<tabula::Outline>());
    const tabula::Node* a = m.NG_T_Ctrs_Add_List_Content->child(200);
    EXPECT_EQ(m.NG_T_Ctrs_Add_List_CB_Outlines[i], a->get<tabula::Outline>());
    EXPECT_EQ(m.NG_T_Ctrs_Add_List_CB_TeamCircle_Clrs[i], a->child(2)->get<tabula::Image>());
    EXPECT_EQ(m.NG_T_Ctrs_Add_List_CB_TeamCircle_Txts[i], a->child(3)->get<tabula::Text>());
    EXPECT_EQ(m.NG_T_Ctrs_Add_List_CB_Marked_Icos[i], a->child(4)->get<tabula::Image>());
    const tabula::Node* p = m.NG_P_List_Content->child(200);
    EXPECT_EQ(m.NG_P_List_CB_Outlines[i], p->get<tabula::Outline>());
    EXPECT_EQ(m.NG_P_List_List_CB_TeamCircle_Clrs[i], p->child(2)->get<tabula::Image>());
    EXPECT_EQ(m.NG_P_List_List_CB_TeamCircle_Txts[i], p->child(3)->get<tabula::Text>());
    const tabula::Node* d = m.NG_P_Added_List_Content->child(200);
    EXPECT_EQ(m.NG_P_Added_List_List_CB_TeamCircle_Clrs[i], d->child(2)->get<tabula::Image>());
    EXPECT_EQ(m.NG_P_Added_List_List_CB_TeamCircle_Txts[i], d->child(3)->get<tabula::Text>());
    EXPECT_EQ(m.NG_P_Added_List_CB_Delete_Images[i], d->child(4)->get<tabula::Image>());
    EXPECT_EQ(m.NG_P_Added_List_CB_Delete_Outlines[i], d->child(4)->get<tabula::Outline>());
    // The comparisons above would also hold if both sides were null, so this makes sure that these
    // outlines really exist.
    for (const auto* e : {m.NG_R_List_CB_Outlines[i], m.NG_T_Ctrs_List_CB_Delete_Outlines[i],
                          m.NG_P_Added_List_CB_Delete_Outlines[i]})
        EXPECT_NE(e, nullptr);
}

// A button already present at index i is not copied again, but still takes country i's flag.
TEST(WorldData, PresentButtonsAreKeptAndTakeTheFlagAgain) {
    // ManualStart has already built the buttons, so the direct calls to Ctrs_Lists_DoMake below
    // are repeat runs over a filled list.
    MenuWorld w(fixture_tables());
    MainMenuScr& m = w.menu;
    m.ManualStart();
    tabula::Image* before = m.NG_P_List_CB_BGs[9];
    m.NG_P_List_CB_Names[9]->text = "kept";
    // Changes the source picture after the button took its flag; otherwise a refreshed flag could
    // not be told from one left alone.
    m.Ctrs_Flags_and_Colors[9]->sprite = tabula::Sprite(77);
    m.Ctrs_Lists_DoMake(CountryList::Players);
    EXPECT_EQ(m.NG_P_List_Content->child_count(), 278);
    EXPECT_EQ(m.NG_P_List_CB_BGs[9], before);
    // The marker text survives, so a repeat run leaves the name of a present button as it was.
    EXPECT_EQ(m.NG_P_List_CB_Names[9]->text, "kept");
    EXPECT_EQ(m.NG_P_List_CB_Flags[9]->sprite, tabula::Sprite(77));

    // An entry whose button is missing gets a new copy, at the end of the content.
    m.NG_P_List_CB_BGs[4] = nullptr;
    // Only the array entry was cleared; the old row node is still under the content. The new copy
    // makes 278 + 1 = 279 children and sits at index 278, so from here on entry 4 and child 4 are
    // different buttons.
    m.Ctrs_Lists_DoMake(CountryList::Players);
    EXPECT_EQ(m.NG_P_List_Content->child_count(), 279);
    EXPECT_EQ(m.NG_P_List_CB_BGs[4], m.NG_P_List_Content->child(278)->get<tabula::Image>());
    // The replaced button's flag entry is refilled as well. Country 4 still has its first flag, as
    // only country 9's sprite was changed.
    EXPECT_EQ(m.NG_P_List_CB_Flags[4]->sprite, flag_of(4));
}

// The menu texts run after the world data and name what it made: the built-in scenarios and their
// teams, the countries and the five lists' buttons.
TEST(WorldData, MenuTextsNameTheWorldData) {
    MenuWorld w(fixture_tables());
    MainMenuScr& m = w.menu;
    m.ManualStart();
    // Both selections have to be set before Language_DoSet_EN, which fills the working team names
    // from the selected scenario.
    m.NG_M_Map_Selected = 0;
    m.NG_M_Scenario_Selected = 3;
    m.Language_DoSet_EN();
    EXPECT_EQ(scenario(m, 0, 0).Scenario_Name, "2013");
    EXPECT_EQ(scenario(m, 0, 0).Teams_Names[0], "Neutral");
    EXPECT_EQ(scenario(m, 0, 0).Teams_Names[1], "NATO");
    EXPECT_EQ(scenario(m, 0, 4).Teams_Names[1], "\"Axis\" countries");
    EXPECT_EQ(scenario(m, 0, 0).Teams_Names[7], tabula::kNull);
    EXPECT_EQ(scenario(m, 1, 3).Teams_Names[3], "Allies of the Colonies");
    EXPECT_EQ(scenario(m, 2, 1).Scenario_Name, "-200");
    EXPECT_EQ(scenario(m, 2, 8).Scenario_Name, "Clean map");
    EXPECT_TRUE(scenario(m, 0, 7).Scenario_Name.is_unset());
    // The working team names of the selected scenario ("1939").
    EXPECT_EQ(m.Teams_Names[1], "German side");
    // Teams_Names and Ctrs_Names are unset after ManualStart, as the defaults test shows, so the
    // values here come from the language call.
    EXPECT_EQ(m.Teams_Names[4], "Denmark and Norway");
    EXPECT_EQ(m.Ctrs_Names[7], "France");
    // Index 184 must name the same country in all five lists, which shows that the texts reach
    // each list's labels and not just Ctrs_Names.
    for (const std::vector<tabula::Text*>* names : {&m.NG_R_List_CB_Names, &m.NG_T_Ctrs_List_CB_Names,
                                                    &m.NG_T_Ctrs_Add_List_CB_Names, &m.NG_P_List_CB_Names,
                                                    &m.NG_P_Added_List_CB_Names})
        EXPECT_EQ(text((*names)[184]), "United States");
}
