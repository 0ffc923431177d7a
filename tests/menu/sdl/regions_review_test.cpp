// The new-game panel's Regions tab on the real SDL backend, at 1280 x 720 and 1920 x 1080: each map's
// picture unzoomed and zoomed, a country found by a typed search, regions painted and a start army put
// by mouse, the zoomed map dragged to scroll, and the filters, all through SDL's event queue. Pictures
// go under build/<type>/review/menu/. Skipped, saying why, when no video driver starts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "menu/menu_scene.h"
#include "platform/app.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "platform/temp_dir.h"
#include "platform/ui_build.h"
#include "menu/shape_point.h"
#include "sdl_review.h"

namespace {

struct Size {
    int width, height;
};

class RegionsReview : public ::testing::TestWithParam<Size> {};

// The game's menu in a language, drawn by the session (made after it, so that its scenes end first),
// the new-game panel open on the Regions tab.
struct RegionsMenu {
    RegionsMenu(review::Session& s, tabula::Language language) : app(dir.path(), language) {
        app.attach_scene_loader(&loader);
        register_menu_scene(loader, {&app, &prefs});
        tabula::global_random().seed(42);
        if (!loader.load_now(kMenuSceneIndex)) return;
        s.attach(app, loader);
        MainMenuScr& m = menu();
        s.frames(3);
        opened = s.click(m.MB_NewGame_Button);
        s.frames(2);
        opened = opened && s.click(m.NG_Button_Regions_BG->node());
        s.frames(3);
        opened = opened && m.NG_R_Main->active();
    }
    ~RegionsMenu() { loader.unload(); }
    MainMenuScr& menu() { return dynamic_cast<MenuScene&>(*loader.current()).menu; }

    tabula::testing::TempDir dir;
    tabula::HeadlessApp app;
    tabula::Prefs prefs;
    tabula::SceneLoader loader;
    bool opened = false;
};

// A point of region r of the shown map on the drawing.
tabula::Vec2 region_point(review::Session& s, MainMenuScr& m, int r) {
    return point_inside(*m.NG_R_Map_Widgets(m.NG_M_Map_Selected).colours->at(static_cast<std::size_t>(r)), s.window().pixel_size());
}

// A click on region r, checked to reach that region's button first.
::testing::AssertionResult click_region(review::Session& s, MainMenuScr& m, int r) {
    const tabula::Vec2 p = region_point(s, m, r);
    const tabula::Node* region = m.NG_R_Map_Widgets(m.NG_M_Map_Selected).colours->at(static_cast<std::size_t>(r))->node();
    const tabula::Node* hit = tabula::hit_test_ui(*s.scene(), p);
    if (hit != region)
        return ::testing::AssertionFailure() << "a click on region " << r << " reaches " << (hit ? hit->name() : std::string("nothing"));
    s.click_at(p);
    return ::testing::AssertionSuccess();
}

// The slider set by a click at a fraction of its height from the bottom.
void click_zoom(review::Session& s, MainMenuScr& m, float at) {
    const tabula::Rect r = tabula::screen_rect(*m.NG_R_Map_Slider->node()->get<tabula::Layout>(), s.window().pixel_size());
    s.click_at({r.center().x, r.y + r.h * at});
}

}  // namespace

TEST_P(RegionsReview, PaintingArmiesZoomAndSearchByMouseAndKeys) {
    const Size size = GetParam();
    review::Session s(size.width, size.height);
    if (!s.ok()) GTEST_SKIP() << s.why();

    RegionsMenu menu(s, tabula::Language::English);
    ASSERT_TRUE(menu.opened);
    MainMenuScr& m = menu.menu();
    s.shot("menu", "regions-map0");

    // France found by its first letters and picked.
    ASSERT_TRUE(s.click(m.NG_R_Search_InpitField->node()));
    s.type("Fra");
    ASSERT_TRUE(s.click(m.NG_R_Search_Search_Butt));
    s.shot("menu", "regions-search");
    ASSERT_TRUE(s.click(m.NG_R_List_CB_BGs[7]->node()));
    EXPECT_EQ(m.NG_R_List_CB_Selected, 7);

    // Regions 0, 1 and 2 painted French, then the map zoomed in on.
    const int owner_before = m.Regs_Owner[0];
    for (int r : {0, 1, 2}) ASSERT_TRUE(click_region(s, m, r)) << r;
    EXPECT_EQ(m.Regs_Owner[0], 7);
    EXPECT_NE(owner_before, 7);
    EXPECT_TRUE(m.NG_HasBeenEdited);
    s.shot("menu", "regions-painted");
    click_zoom(s, m, 0.97f);
    EXPECT_FLOAT_EQ(m.NG_R_Map_Content->node()->local_scale.x, 5);
    s.frames(2);
    s.shot("menu", "regions-zoomed");

    // Dragged: the picture moves and nothing is painted.
    const std::vector<int> owners = m.Regs_Owner;
    const tabula::Rect view = tabula::screen_rect(*m.NG_R_Map_Content->node()->parent()->get<tabula::Layout>(), s.window().pixel_size());
    const tabula::Vec2 from = view.center();
    const tabula::Vec2 offset_before = m.NG_R_Map_Content->offset;
    s.drag(from, from + tabula::Vec2{view.w * 0.3f, -view.h * 0.2f});
    EXPECT_NE(m.NG_R_Map_Content->offset.x, offset_before.x);
    EXPECT_EQ(m.Regs_Owner, owners) << "a drag paints nothing";
    s.shot("menu", "regions-scrolled");

    // A start army put into a region of the view.
    click_zoom(s, m, 0.03f);
    ASSERT_TRUE(s.click(m.NG_R_Buttons_Army_Icon->parent()->parent()));
    EXPECT_TRUE(m.NG_R_Buttons_Army_Icon->active());
    const bool had = m.Regs_HasArmy[1] == "YES";
    ASSERT_TRUE(click_region(s, m, 1));
    EXPECT_EQ(m.Regs_HasArmy[1] == "YES", !had);
    s.shot("menu", "regions-army");

    // The other filters, and the other maps zoomed and not.
    ASSERT_TRUE(s.click(m.NG_R_Countries_Filter_Marks[2]->parent()));
    s.shot("menu", "regions-filter2");
    for (int map : {1, 2}) {
        ASSERT_TRUE(s.click(m.NG_Button_Map_BG->node()));
        s.frames(3);
        ASSERT_TRUE(s.click(m.NG_M_Main->find_child("Map " + std::to_string(map))));
        s.frames(3);
        if (m.SUR_P_Main->active()) {
            ASSERT_TRUE(s.click(m.SUR_P_Butt_DontSaveTheScenario));  // the edits are not kept
            s.frames(3);
        }
        ASSERT_EQ(m.NG_M_Map_Selected, map);
        ASSERT_TRUE(s.click(m.NG_Button_Regions_BG->node()));
        s.frames(3);
        s.shot("menu", "regions-map" + std::to_string(map));
        click_zoom(s, m, 0.5f);
        s.frames(2);
        s.shot("menu", "regions-map" + std::to_string(map) + "-zoomed");
    }
}

// The tab in Russian and in Spanish, whose labels are the longest.
TEST_P(RegionsReview, RegionsTabInOtherLanguages) {
    const Size size = GetParam();
    for (const auto& [language, name] : {std::pair{tabula::Language::Russian, "ru"}, std::pair{tabula::Language::Spanish, "es"}}) {
        review::Session s(size.width, size.height);
        if (!s.ok()) GTEST_SKIP() << s.why();
        RegionsMenu menu(s, language);
        ASSERT_TRUE(menu.opened);
        MainMenuScr& m = menu.menu();
        ASSERT_TRUE(s.click(m.NG_R_Buttons_Army_Icon->parent()->parent()));
        ASSERT_TRUE(s.click(m.NG_R_Countries_Filter_Marks[2]->parent()));
        ASSERT_TRUE(s.click(m.NG_R_List_CB_BGs[59]->node()));  // the Eastern Roman Empire, a long name
        s.shot("menu", std::string("regions-") + name);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, RegionsReview, ::testing::Values(Size{1280, 720}, Size{1920, 1080}),
                         [](const ::testing::TestParamInfo<Size>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });
