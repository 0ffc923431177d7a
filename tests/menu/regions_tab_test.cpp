// The new-game panel's Regions tab on the game's menu scene, headless: the country filters, the picked
// country, painting owners and placing start armies with the counts they keep, the taps on the map's
// regions by their shapes at both ends of the zoom, the zoom steps, the search within a filter, and the
// counts as the Player tab reads them. The map of most tests is the hand-made map of
// tests/fixtures/maps/map_notch.json (six regions with the fixture scenario tables).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "menu/headless_menu.h"
#include "menu/menu_map_picture.h"
#include "menu/menu_test_menu.h"
#include "menu/menu_world_fixture.h"
#include "records/map_data.h"
#include "ui_driver.h"

using menutest::shown;
using menutest::TestMenu;
using tabula::kNO;
using tabula::kYES;
using tabula::Vec2;

namespace {

// The notch map, 5 x 3 map units (region ids):
//
//   y=3  +---------+----+----+
//        |4 .      |  2 | 3  |     0, 1, 5: unit squares at the bottom; 2: the square (2,2)-(3,3);
//        |   .     +----+    |     3: an L from (2,0) to (4,3) around square 2 (drawn after it);
//   y=1  +----+----+         +----+ 4: the triangle (0,1), (2,1), (0,3).
//        | 0  | 1  |         | 5  |
//   y=0  +----+----+---------+----+
//        x=0  1    2    3    4    5
std::shared_ptr<const MenuMapShapes> notch_map() {
    static const std::shared_ptr<const MenuMapShapes> shapes =
        std::make_shared<const MenuMapShapes>(make_map_shapes(load_map_data(std::string(TABULA_FIXTURES_DIR) + "/maps/map_notch.json")));
    return shapes;
}

// A component the widget must carry (a test fails by the exception when it does not).
template <class T>
T& part(const tabula::Node* o) {
    T* c = o != nullptr ? o->get<T>() : nullptr;
    if (c == nullptr) throw std::logic_error("a widget lacks a component");
    return *c;
}
void click(const tabula::Image* widget) { part<tabula::Button>(widget->node()).click(); }

void on_notch_map(MenuValues& v) {
    v.maps = {notch_map(), notch_map(), notch_map()};
    v.scenarios_folder = kFixtureScenarios;
}

// The menu started, the new-game panel open on the Regions tab of map 0 (slot 0 set up).
struct RegionsTab {
    explicit RegionsTab(bool notch = true) : t(tabula::Language::English, notch ? on_notch_map : nullptr), m(t.menu()) {
        t.start();
        m.MB_TabOn_NewGame();
        t.settle();
        m.NG_TabOn_Regions();
        t.settle();
    }
    // Taps as the buttons deliver them (the tap rule's outline, then the handler).
    void pick(int c) { click(m.NG_R_List_CB_BGs.at(static_cast<std::size_t>(c))); }
    void tap_region(int r) { click(region(r)); }
    tabula::Image* region(int r) { return m.NG_R_Map_Widgets(m.NG_M_Map_Selected).colours->at(static_cast<std::size_t>(r)); }
    tabula::Image* flag(int r) { return m.NG_R_Map_Widgets(m.NG_M_Map_Selected).flags->at(static_cast<std::size_t>(r)); }
    bool army_shown(int r) { return shown(m.NG_R_Map_Widgets(m.NG_M_Map_Selected).armies->at(static_cast<std::size_t>(r))->node()); }
    const tabula::WorldSprite& look(int c) const { return *m.Ctrs_Flags_and_Colors.at(static_cast<std::size_t>(c)); }
    // The countries whose rows the list shows.
    std::set<int> listed() const {
        std::set<int> out;
        for (std::size_t c = 0; c < m.NG_R_List_CB_BGs.size(); ++c)
            if (shown(m.NG_R_List_CB_BGs[c]->node())) out.insert(static_cast<int>(c));
        return out;
    }
    float list_height() const { return part<tabula::Layout>(m.NG_R_List_Content).size.y; }

    TestMenu t;
    MainMenuScr& m;
};

bool same(tabula::Color a, tabula::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

// --- Filters -------------------------------------------------------------------------------------------------

TEST(RegionsTab, CountryFiltersOfTheFixedGroups) {
    // Boundaries of the groups as the filter table gives them.
    struct Id {
        int country, filter;
    };
    for (const Id& id : {Id{0, 0}, Id{57, 0}, Id{58, 2}, Id{59, 2}, Id{60, 0}, Id{66, 0}, Id{67, 2}, Id{70, 0}, Id{79, 2}, Id{80, 0},
                         Id{101, 0}, Id{102, 2}, Id{136, 0}, Id{154, 0}, Id{156, 2}, Id{157, 0}, Id{168, 2}, Id{183, 0}, Id{184, 1},
                         Id{215, 1}, Id{216, 2}, Id{242, 2}, Id{243, 1}, Id{245, 2}, Id{247, 1}, Id{265, 2}, Id{266, 1}, Id{267, 1},
                         Id{268, 2}, Id{277, 2}, Id{278, -1}, Id{-1, -1}})
        EXPECT_EQ(NG_R_Country_Filter(id.country), id.filter) << id.country;

    RegionsTab p(false);
    MainMenuScr& m = p.m;
    const char* titles[] = {"Countries of Europe", "Countries of America", "Countries of Europe"};
    const std::size_t sizes[] = {110, 37, 131};
    std::array<std::set<int>, 3> groups;
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        m.NG_R_Filter_TabOn_Buttons(f);
        groups[static_cast<std::size_t>(f)] = p.listed();
        EXPECT_EQ(groups[static_cast<std::size_t>(f)].size(), sizes[f]);
        EXPECT_EQ(p.list_height(), 32.0f * static_cast<float>(sizes[f]) + 3 + 64);
        EXPECT_EQ(m.NG_R_Countries_Filter_Selected, f);
        EXPECT_EQ(m.T_NG_R_Title_Countries_T->text, titles[f]);
        for (int g = 0; g < 3; ++g) EXPECT_EQ(shown(m.NG_R_Countries_Filter_Marks[static_cast<std::size_t>(g)]), g == f) << g;
    }
    // Disjoint, and together every country of the roster.
    std::set<int> all;
    for (const std::set<int>& g : groups) all.insert(g.begin(), g.end());
    EXPECT_EQ(all.size(), 278u);
    EXPECT_EQ(*all.begin(), 0);
    EXPECT_EQ(*all.rbegin(), 277);

    // The groups do not follow the map.
    for (int map : {1, 2}) {
        set_up_scenario(m, map, 0);
        for (int f = 0; f < 3; ++f) {
            m.NG_R_Filter_TabOn_Buttons(f);
            EXPECT_EQ(p.listed(), groups[static_cast<std::size_t>(f)]) << "map " << map << ", filter " << f;
        }
    }
    // A filter that does not exist changes nothing.
    m.NG_R_Filter_TabOn_Buttons(3);
    EXPECT_EQ(m.NG_R_Countries_Filter_Selected, 2);
    EXPECT_EQ(p.listed(), groups[2]);
}

// --- The picked country and the tab's step -------------------------------------------------------------------

TEST(RegionsTab, FirstOpeningAndTheTabStepShowTheScenario) {
    TestMenu t(tabula::Language::English, on_notch_map);
    MainMenuScr& m = t.menu();
    t.start();
    m.NG_R_List_CB_Selected_Previous = 7;  // the country picked before, as the first opening shows it
    m.MB_TabOn_NewGame();
    t.settle();
    EXPECT_EQ(m.NG_R_Countries_Filter_Selected, 0);
    EXPECT_EQ(m.NG_R_List_CB_Selected, 7);
    EXPECT_TRUE(shown(m.NG_R_List_CB_Marked_Icons[7]->node()));
    EXPECT_EQ(m.NG_R_Selected_Name->text, "France");
    EXPECT_EQ(m.NG_R_Selected_Flag->sprite, m.Ctrs_Flags_and_Colors[7]->sprite);
    // Slot 0 of the fixture table: owners 0, 0, 7, 11, 0, 277 and armies in regions 0, 2 and 5, so
    // country 7 owns one region with one army.
    EXPECT_EQ(m.NG_R_Selected_Regions_Txt->text, "1");
    EXPECT_EQ(m.NG_R_Selected_Armies_Txt->text, "1");
    EXPECT_TRUE(shown(m.NG_R_Buttons_Paint_Icon) && !shown(m.NG_R_Buttons_Army_Icon)) << "painting comes first";

    m.NG_TabOn_Regions();
    t.settle();
    ASSERT_TRUE(shown(m.NG_R_Map_1_GOB) && !shown(m.NG_R_Map_2_GOB) && !shown(m.NG_R_Map_3_GOB));
    const int owners[] = {0, 0, 7, 11, 0, 277};
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        const tabula::WorldSprite& owner = *m.Ctrs_Flags_and_Colors[static_cast<std::size_t>(owners[r])];
        EXPECT_TRUE(same(m.NG_R_Map_1_Regions_Clrs_Icons[static_cast<std::size_t>(r)]->color, owner.color));
        EXPECT_EQ(m.NG_R_Map_1_Regions_Flags_Icons[static_cast<std::size_t>(r)]->sprite, owner.sprite);
        EXPECT_EQ(shown(m.NG_R_Map_1_Regions_Armies_Icons[static_cast<std::size_t>(r)]->node()), r == 0 || r == 2 || r == 5);
    }

    // Another country picked from the list: its mark and display, the mark of the one before hidden.
    click(m.NG_R_List_CB_BGs[11]);
    EXPECT_EQ(m.NG_R_List_CB_Selected, 11);
    EXPECT_EQ(m.NG_R_List_CB_Selected_Previous, 7);
    EXPECT_TRUE(shown(m.NG_R_List_CB_Marked_Icons[11]->node()));
    EXPECT_FALSE(shown(m.NG_R_List_CB_Marked_Icons[7]->node()));
    EXPECT_FALSE(m.NG_R_List_CB_Outlines[11]->enabled) << "the tap's outline is switched off again";
    EXPECT_EQ(m.NG_R_Selected_Regions_Txt->text, "1");
    EXPECT_EQ(m.NG_R_Selected_Armies_Txt->text, "0");
}

// --- Painting and armies -------------------------------------------------------------------------------------------

TEST(RegionsTab, PaintAndArmyTapsKeepTheCountsInStep) {
    RegionsTab p;
    MainMenuScr& m = p.m;
    // Region 1 belongs to country 0, which owns regions 0, 1 and 4 and the army of region 0; country 7
    // owns region 2 and its army. Region 1's army flag is set for each case (an army counted for its
    // owner).
    enum class Flag { Yes, Unset, No };
    enum class Tap { PaintSame, PaintOther, Army };
    struct Case {
        Flag flag;
        Tap tap;
        int owner;                  // of region 1 afterwards
        const char* army;           // region 1's flag afterwards
        int regions_0, armies_0;    // country 0 afterwards
        int regions_7, armies_7;    // country 7 afterwards
    };
    const Case cases[] = {
        {Flag::Yes, Tap::PaintSame, 0, "YES", 3, 2, 1, 1},   {Flag::Yes, Tap::PaintOther, 7, "YES", 2, 1, 2, 2},
        {Flag::Unset, Tap::PaintSame, 0, "", 3, 1, 1, 1},    {Flag::Unset, Tap::PaintOther, 7, "", 2, 1, 2, 1},
        {Flag::No, Tap::PaintSame, 0, "NO", 3, 1, 1, 1},     {Flag::No, Tap::PaintOther, 7, "NO", 2, 1, 2, 1},
        {Flag::Yes, Tap::Army, 0, "NO", 3, 1, 1, 1},         {Flag::Unset, Tap::Army, 0, "YES", 3, 2, 1, 1},
        {Flag::No, Tap::Army, 0, "YES", 3, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << static_cast<int>(c.flag) << ", tap " << static_cast<int>(c.tap));
        set_up_scenario(m, 0, 0);
        ASSERT_FALSE(m.NG_HasBeenEdited);
        switch (c.flag) {
            case Flag::Yes:
                m.Regs_HasArmy[1] = kYES;
                ++m.Ctrs_Armies_Amt[0];
                break;
            case Flag::Unset: m.Regs_HasArmy[1] = tabula::Str(); break;
            case Flag::No: m.Regs_HasArmy[1] = kNO; break;
        }
        m.NG_R_DoRefresh_Tab();
        if (c.tap == Tap::Army) {
            m.NG_R_TabOn_Button_AddDeleteArmy();
        } else {
            m.NG_R_TabOn_Button_PaintRegions();
            p.pick(c.tap == Tap::PaintSame ? 0 : 7);
        }
        p.tap_region(1);

        EXPECT_TRUE(m.NG_HasBeenEdited);
        EXPECT_EQ(m.Regs_Owner[1], c.owner);
        EXPECT_EQ(m.Regs_HasArmy[1].view(), c.army);
        EXPECT_EQ(m.Ctrs_Regions_Amt[0], c.regions_0);
        EXPECT_EQ(m.Ctrs_Armies_Amt[0], c.armies_0);
        EXPECT_EQ(m.Ctrs_Regions_Amt[7], c.regions_7);
        EXPECT_EQ(m.Ctrs_Armies_Amt[7], c.armies_7);
        EXPECT_TRUE(same(p.region(1)->color, p.look(c.owner).color));
        EXPECT_EQ(p.flag(1)->sprite, p.look(c.owner).sprite);
        EXPECT_EQ(p.army_shown(1), std::string_view(c.army) == "YES");
        EXPECT_FALSE(m.NG_R_Map_1_Regions_Butts_Outlines[1]->enabled);
        // The display follows the picked country's counts.
        const int picked = m.NG_R_List_CB_Selected;
        EXPECT_EQ(m.NG_R_Selected_Regions_Txt->text, std::to_string(m.Ctrs_Regions_Amt[static_cast<std::size_t>(picked)]));
        EXPECT_EQ(m.NG_R_Selected_Armies_Txt->text, std::to_string(m.Ctrs_Armies_Amt[static_cast<std::size_t>(picked)]));
    }
}

TEST(RegionsTab, ATapOnNoRegionOnlyRefreshesTheDisplay) {
    RegionsTab p;
    MainMenuScr& m = p.m;
    p.pick(0);
    const std::vector<int> owners = m.Regs_Owner;
    const tabula::StrArray armies = m.Regs_HasArmy;
    const std::vector<int> regions = m.Ctrs_Regions_Amt, counts = m.Ctrs_Armies_Amt;
    m.NG_R_Selected_Regions_Txt->text = "stale";
    m.NG_R_Selected_Armies_Txt->text = "stale";
    m.NG_R_TabOn_Map_Regions_RB();  // no region's outline is on
    EXPECT_FALSE(m.NG_HasBeenEdited);
    EXPECT_EQ(m.Regs_Owner, owners);
    EXPECT_TRUE(std::equal(armies.begin(), armies.end(), m.Regs_HasArmy.begin(), m.Regs_HasArmy.end()));
    EXPECT_EQ(m.Ctrs_Regions_Amt, regions);
    EXPECT_EQ(m.Ctrs_Armies_Amt, counts);
    EXPECT_EQ(m.NG_R_Selected_Regions_Txt->text, "3");
    EXPECT_EQ(m.NG_R_Selected_Armies_Txt->text, "1");

    // With neither click function chosen a tap only edits.
    m.NG_R_Buttons_Paint_Icon->set_active(false);
    m.NG_R_Buttons_Army_Icon->set_active(false);
    p.tap_region(2);
    EXPECT_TRUE(m.NG_HasBeenEdited);
    EXPECT_EQ(m.Regs_Owner, owners);
    EXPECT_EQ(m.Ctrs_Regions_Amt, regions);
    EXPECT_EQ(m.Ctrs_Armies_Amt, counts);
}

// Only countries of the roster keep counts: an owner outside it (which no checked scenario holds) is
// painted over without a count written for it, and a pick outside it paints nothing.
TEST(RegionsTab, OnlyCountriesOfTheRosterAreCounted) {
    RegionsTab p;
    MainMenuScr& m = p.m;
    m.Regs_Owner[1] = 278;
    m.Regs_HasArmy[1] = kYES;
    const std::vector<int> regions = m.Ctrs_Regions_Amt, armies = m.Ctrs_Armies_Amt;
    p.pick(7);
    p.tap_region(1);
    EXPECT_EQ(m.Regs_Owner[1], 7);
    std::vector<int> expected_regions = regions, expected_armies = armies;
    ++expected_regions[7];
    ++expected_armies[7];
    EXPECT_EQ(m.Ctrs_Regions_Amt, expected_regions);
    EXPECT_EQ(m.Ctrs_Armies_Amt, expected_armies);

    m.NG_HasBeenEdited = false;
    m.NG_R_List_CB_Selected = 278;
    p.tap_region(0);
    EXPECT_EQ(m.Regs_Owner[0], 0);
    EXPECT_EQ(m.Ctrs_Regions_Amt, expected_regions);
    EXPECT_TRUE(m.NG_HasBeenEdited);
}

// A country that lost every region is chosen no longer on the Player tab.
TEST(RegionsTab, APlayerWithoutRegionsIsUnchosen) {
    RegionsTab p;
    MainMenuScr& m = p.m;
    m.NG_TabOn_Player();
    p.t.settle();
    click(m.NG_P_List_CB_BGs[7]);  // country 7 chosen
    ASSERT_EQ(m.NG_P_Players_Amt, 1);
    m.NG_TabOn_Regions();
    p.t.settle();
    p.pick(11);
    p.tap_region(2);  // country 7's one region
    EXPECT_EQ(m.Ctrs_Regions_Amt[7], 0);
    m.NG_TabOn_Player();
    p.t.settle();
    EXPECT_TRUE(m.Ctrs_IsPlayer[7] == kNO);
    EXPECT_EQ(m.NG_P_Players_Amt, 0);
    EXPECT_FALSE(shown(m.NG_P_Added_List_CB_BGs[7]->node()));
    EXPECT_TRUE(shown(m.NG_P_List_CB_BGs[11]->node()));
}

// --- Zoom and taps on the picture ----------------------------------------------------------------------------------

TEST(RegionsTab, ZoomSteps) {
    RegionsTab p;
    MainMenuScr& m = p.m;
    tabula::Node* content = m.NG_R_Map_Content->node();
    struct Step {
        float value, scale;
    };
    const Step steps[] = {{0, 1},    {1, 1.5f}, {2, 2},    {3, 2.5f}, {4, 3},    {5, 3.5f}, {6, 4},    {7, 4.5f},
                          {8, 4.75f}, {9, 5},   {10, 5},   {-1, 5},   {4.5f, 5}, {3, 2.5f}};
    for (const Step& s : steps) {
        m.NG_R_Map_ZoomingBySlider(s.value);
        EXPECT_EQ(content->local_scale.x, s.scale) << s.value;
        EXPECT_EQ(content->local_scale.y, s.scale) << s.value;
        EXPECT_EQ(content->local_scale.z, 1) << s.value;
    }
    // Through the slider; the middle of the view keeps its point of the map: the offset of the
    // content's middle from the view's middle grows with the scale.
    m.NG_R_Map_Slider->set_value(2);
    m.NG_R_Map_Content->offset = {100, -50};
    m.NG_R_Map_Slider->set_value(6);
    EXPECT_EQ(content->local_scale.x, 4);
    EXPECT_EQ(m.NG_R_Map_Content->offset.x, 200);
    EXPECT_EQ(m.NG_R_Map_Content->offset.y, -100);
    m.NG_R_Map_Slider->set_value(8);
    EXPECT_EQ(content->local_scale.x, 4.75f);
}

TEST(RegionsTab, RegionsAreHitByTheirShapesAtEveryZoomAndInsideTheView) {
    RegionsTab p;
    MainMenuScr& m = p.m;
    tabula::Scene& scene = p.t.graph();
    const tabula::Screen screen{1920, 1080};  // one canvas unit a pixel
    scene.set_screen(screen);
    uitest::Player player(scene, &p.t.tasks(), 1.0 / 120, screen);
    tabula::apply_layout(scene);
    const tabula::Rect view = tabula::screen_rect(part<tabula::Layout>(m.NG_R_Map_Content->node()->parent()), screen);
    // The picture fits the map's 5 x 3 units into the view; its width over 5 is the units of a map unit.
    const float k = part<tabula::Layout>(m.NG_R_Map_1_GOB).size.x / 5;
    ASSERT_GT(k, 100);
    // A point of the map on the screen, the content's middle (the map's middle, 2.5, 1.5) moved by
    // `scroll` from the view's middle and the map scaled by `zoom` about it.
    auto at = [&](Vec2 map, float zoom, Vec2 scroll) { return view.center() + scroll + (map - Vec2{2.5f, 1.5f}) * (k * zoom); };
    auto hit_region = [&](Vec2 point) -> int {
        tabula::apply_layout(scene);
        const tabula::Node* hit = tabula::hit_test_ui(scene, point);
        for (int r = 0; r < 6; ++r)
            if (hit == p.region(r)->node()) return r;
        return -1;
    };
    struct Hit {
        Vec2 map;
        int region;  // -1: none
    };
    // Zoom 1: both sides of the edge between regions 0 and 1; square 2 inside the bounds of the L
    // (drawn after it) but outside its outline; inside the triangle's bounds but outside it.
    for (const Hit& h : {Hit{{0.95f, 0.5f}, 0}, Hit{{1.05f, 0.5f}, 1}, Hit{{2.5f, 2.5f}, 2}, Hit{{3.5f, 2.5f}, 3}, Hit{{1.5f, 2.5f}, -1},
                         Hit{{0.5f, 1.5f}, 4}})
        EXPECT_EQ(hit_region(at(h.map, 1, {})), h.region) << h.map.x << ", " << h.map.y;

    // Zoom 5, then the picture dragged right and up by (572, 944) pixels.
    m.NG_R_Map_Slider->set_value(9);
    const Vec2 drag{572, 944};
    const Vec2 from{view.x + 40, view.y + 40};
    std::vector<int> owners = m.Regs_Owner;
    player.drag(from, from + drag, 12);
    EXPECT_EQ(m.NG_R_Map_Content->offset.x, drag.x);
    EXPECT_EQ(m.NG_R_Map_Content->offset.y, drag.y);
    EXPECT_EQ(m.Regs_Owner, owners) << "a drag is no tap";
    EXPECT_FALSE(m.NG_HasBeenEdited);
    // The view then shows the map from x 1.49 to 2.51 and y 0.36 to 0.99: regions 1 and 3 on either side
    // of x = 2.
    for (const Hit& h : {Hit{{1.95f, 0.5f}, 1}, Hit{{2.05f, 0.5f}, 3}, Hit{{1.6f, 0.9f}, 1}, Hit{{2.4f, 0.4f}, 3}}) {
        const Vec2 point = at(h.map, 5, drag);
        ASSERT_TRUE(view.contains(point)) << h.map.x << ", " << h.map.y;
        EXPECT_EQ(hit_region(point), h.region) << h.map.x << ", " << h.map.y;
    }
    // Region 1 goes on left of the view, under the clip: there it is not hit.
    const Vec2 outside = at({1.2f, 0.5f}, 5, drag);
    ASSERT_LT(outside.x, view.x);
    ASSERT_GT(outside.x, 0);
    EXPECT_EQ(hit_region(outside), -1);

    // A tap of the player inside region 3 paints it.
    p.pick(11);
    player.tap_at(at({2.05f, 0.5f}, 5, drag));
    EXPECT_EQ(m.Regs_Owner[3], 11);
    owners[3] = 11;
    EXPECT_EQ(m.Regs_Owner, owners);
}

// --- Search --------------------------------------------------------------------------------------------------------

TEST(RegionsTab, SearchFindsOnlyTheFiltersCountries) {
    RegionsTab p;
    MainMenuScr& m = p.m;
    auto place = [&m](int c) { return m.NG_R_List_CB_BGs[static_cast<std::size_t>(c)]->node()->sibling_index(); };
    auto find = [&m](const char* text) {
        m.NG_R_Search_InpitField->set_text(text);
        m.NG_R_Search_butt_Find();
    };
    // "Fr": France (7) in filter 0, French Guiana (200) in filter 1, Franks (72) and Frisii (171) in
    // filter 2; the higher id stands above the lower one.
    struct Case {
        int filter;
        std::vector<int> found;
    };
    for (const Case& c : {Case{0, {7}}, Case{1, {200}}, Case{2, {171, 72}}}) {
        SCOPED_TRACE(c.filter);
        m.NG_R_Filter_TabOn_Buttons(c.filter);
        find("Fr");
        EXPECT_EQ(m.NG_R_Country_Search_Results_BG->sibling_index(), 0);
        for (std::size_t i = 0; i < c.found.size(); ++i) EXPECT_EQ(place(c.found[i]), static_cast<int>(i) + 1) << c.found[i];
        EXPECT_EQ(m.NG_R_Country_Search_Other_BG->sibling_index(), static_cast<int>(c.found.size()) + 1);
        EXPECT_TRUE(shown(m.NG_R_Country_Search_Results_BG) && shown(m.NG_R_Country_Search_Other_BG));
        EXPECT_FALSE(shown(m.NG_R_Country_Search_NothingFound_BG));
        EXPECT_TRUE(shown(m.NG_R_Search_Cancel_Butt) && !shown(m.NG_R_Search_Search_Butt));
        EXPECT_EQ(p.listed().size(), std::size_t{c.filter == 0 ? 110u : c.filter == 1 ? 37u : 131u}) << "the filter's rows stay";
    }

    // A filter change cancels the search.
    m.NG_R_Filter_TabOn_Buttons(0);
    EXPECT_EQ(m.NG_R_Search_InpitField->text(), "");
    EXPECT_EQ(m.NG_R_Search_InpitField->placeholder->text, "Find...");
    EXPECT_FALSE(shown(m.NG_R_Country_Search_Results_BG) || shown(m.NG_R_Country_Search_Other_BG) ||
                 shown(m.NG_R_Country_Search_NothingFound_BG));
    EXPECT_TRUE(shown(m.NG_R_Search_Search_Butt) && !shown(m.NG_R_Search_Cancel_Butt));
    for (int c = 0; c < 278; ++c) ASSERT_EQ(place(c), c);

    // Nothing found for an empty text, nor for a country of another filter; Cancel puts the roster
    // order back.
    for (const char* text : {"", "Texas"}) {
        SCOPED_TRACE(text);
        find(text);
        EXPECT_TRUE(shown(m.NG_R_Country_Search_NothingFound_BG));
        EXPECT_EQ(m.NG_R_Country_Search_NothingFound_BG->sibling_index(), 0);
        EXPECT_FALSE(shown(m.NG_R_Country_Search_Results_BG));
        m.NG_R_Search_butt_Cancel();
    }
    // The exact name above the names it begins: Germany (1), then Germany (East) (183) and Germany
    // (West) (182).
    find("Germany");
    EXPECT_EQ(place(1), 1);
    EXPECT_EQ(place(183), 2);
    EXPECT_EQ(place(182), 3);
    EXPECT_EQ(m.NG_R_Country_Search_Other_BG->sibling_index(), 4);
    m.NG_R_Search_butt_Cancel();
    for (int c = 0; c < 278; ++c) ASSERT_EQ(place(c), c);
    EXPECT_FALSE(shown(m.NG_R_Country_Search_Results_BG));
    EXPECT_TRUE(shown(m.NG_R_Search_Search_Butt));
}
