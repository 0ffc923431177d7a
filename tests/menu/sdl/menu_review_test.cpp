// The main menu on the real SDL backend, at 1280 x 720 and 1920 x 1080: the frame loop runs as the
// screenshot mode runs it, mouse and key events go through SDL's queue, and each panel and question is
// written as a picture under build/<type>/review/menu/ for people to look at. Skipped, saying why, when
// no video driver starts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menu/menu_scene.h"
#include "platform/app.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "platform/temp_dir.h"
#include "platform/ui_build.h"
#include "records/gameplay_scene.h"
#include "records/save_slots.h"
#include "records/start_record.h"
#include "sdl_review.h"

namespace {

struct Size {
    int width, height;
};

class MenuReview : public ::testing::TestWithParam<Size> {};

tabula::Node* main_button(MainMenuScr& m, const char* name) { return m.P_MainButtons->find_child(name); }

}  // namespace

TEST_P(MenuReview, EveryPanelAndQuestionByMouseAndKeys) {
    const Size size = GetParam();
    review::Session s(size.width, size.height);
    if (!s.ok()) GTEST_SKIP() << s.why();

    tabula::testing::TempDir dir;
    tabula::HeadlessApp app(dir.path(), tabula::Language::English);
    tabula::Prefs prefs;
    // Saved games: the autosave and slot 2 of real countries, slot 4 of a country the roster lacks,
    // slot 5 whose summary names no map of the game.
    std::vector<std::uint8_t> bytes;
    const std::string saves = dir.path() + "/saves/";
    const auto game = clean_game_record(278, 238, 238);
    for (const auto& [slot, country, turns, map] : {std::tuple{0, 11, 14, 0}, {2, 95, 3, 1}, {4, 500, 27, 2}, {5, 20, 6, 7}}) {
        SaveSlot_WriteKeys(prefs, slot, {country, turns, map, "review"});
        ASSERT_TRUE(SaveSlot_WriteFile(saves, slot, *game, bytes));
    }
    MenuValues values = menu_scene_values();
    values.links.store = "https://store.test/tabula";
    values.links.social = "https://social.test/tabula";
    values.links.video = "https://video.test/tabula";
    values.links.chat = "https://chat.test/invite";
    values.links.messenger = "javascript:alert('<color=red>hi</color>')";  // a link the game refuses to open

    tabula::SceneLoader loader;  // after the session: its scenes end first
    app.attach_scene_loader(&loader);
    loader.register_scene(kMenuSceneIndex, [&]() -> std::unique_ptr<tabula::SceneBase> {
        return std::make_unique<MenuScene>(values, MenuServices{&app, &prefs});
    });
    register_gameplay_scenes(loader, {&app, &prefs, nullptr});
    tabula::global_random().seed(41);  // the same background colours on every run
    ASSERT_TRUE(loader.load_now(kMenuSceneIndex));
    s.attach(app, loader);
    MainMenuScr& m = dynamic_cast<MenuScene&>(*loader.current()).menu;

    s.frames(3);
    s.shot("menu", "main");

    // Settings, in English and in Russian.
    ASSERT_TRUE(s.click(main_button(m, "Settings")));
    ASSERT_TRUE(m.P_Settings->active());
    s.shot("menu", "settings");
    ASSERT_TRUE(s.click(m.SP_SFX_Marks[1]->parent()->parent()));  // the music switch
    EXPECT_EQ(prefs.get_string("SP_Music"), "NO");
    ASSERT_TRUE(s.click(m.SP_Language_Marks[1]->parent()));
    EXPECT_EQ(prefs.get_string("SP_Language"), "RU");
    s.shot("menu", "settings-ru");
    ASSERT_TRUE(s.click(m.SP_Language_Marks[0]->parent()));
    ASSERT_TRUE(s.click(m.P_Settings->find_child("Panel")->find_child("Inside")->find_child("Accept")));
    ASSERT_TRUE(m.P_MainButtons->active());

    // The save list, its warnings and the load question.
    ASSERT_TRUE(s.click(main_button(m, "Load game")));
    ASSERT_TRUE(m.SAV_P_Main->active());
    s.shot("menu", "saves");
    ASSERT_TRUE(s.click(m.SAV_P_Slots_GOBs[1]->node()));
    EXPECT_EQ(m.M_UI_WRM_Text->text, "Empty slot\n");
    s.shot("menu", "saves-empty-slot");
    ASSERT_TRUE(s.click(m.SAV_P_Slots_GOBs[2]->node()));
    ASSERT_TRUE(m.SUR_P_Main->active());
    s.shot("menu", "question-load");
    ASSERT_TRUE(s.click(m.SUR_P_Butt_No));
    ASSERT_TRUE(s.click(m.SAV_P_Slots_GOBs[5]->node()));
    ASSERT_TRUE(s.click(m.SUR_P_Butt_Yes));
    EXPECT_TRUE(m.SAV_P_Main->active()) << "a slot of no known map loads nothing";
    s.shot("menu", "saves-unknown-map");
    s.key(SDLK_ESCAPE);
    ASSERT_TRUE(m.P_MainButtons->active());

    // The information dialog: the answers to frequent questions, scrolled with the wheel.
    ASSERT_TRUE(s.click(main_button(m, "FAQ")));
    ASSERT_TRUE(m.INF_P_Main->active());
    s.shot("menu", "info-faq");
    const tabula::Node* view = m.INF_P_Content_Tr->node()->parent();
    s.wheel_at(tabula::screen_rect(*view->get<tabula::Layout>(), s.window().pixel_size()).center(), -6);
    s.frame();
    s.shot("menu", "info-faq-scrolled");
    ASSERT_TRUE(s.click(m.INF_P_Main->find_child("Panel")->find_child("Inside")->find_child("Close")));
    ASSERT_TRUE(s.click(main_button(m, "B_ADS_Note")));
    s.shot("menu", "info-advertising");
    s.key(SDLK_ESCAPE);

    // The link questions: a link the game opens, and one it does not.
    ASSERT_TRUE(s.click(m.MB_Social_Buttons[2]));
    ASSERT_TRUE(m.SUR_P_Butt_Yes->active());
    s.shot("menu", "question-link");
    ASSERT_TRUE(s.click(m.SUR_P_Butt_No));
    ASSERT_TRUE(s.click(m.MB_Social_Buttons[4]));
    EXPECT_FALSE(m.SUR_P_Butt_Yes->active()) << "No only";
    s.shot("menu", "question-link-refused");
    ASSERT_TRUE(s.click(m.SUR_P_Butt_No));
    EXPECT_TRUE(app.links().empty());

    ASSERT_TRUE(s.click(main_button(m, "Quit")));
    s.shot("menu", "question-quit");
    ASSERT_TRUE(s.click(m.SUR_P_Butt_No));
    EXPECT_FALSE(app.quit_requested());

    // Loading the autosave: the loading panel over the menu.
    ASSERT_TRUE(s.click(main_button(m, "Load game")));
    ASSERT_TRUE(s.click(m.SAV_P_Slots_GOBs[0]->node()));
    ASSERT_TRUE(s.click(m.SUR_P_Butt_Yes));
    ASSERT_TRUE(m.LOA_P_Main->active());
    s.shot("menu", "loading");
    loader.unload();
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuReview, ::testing::Values(Size{1280, 720}, Size{1920, 1080}),
                         [](const ::testing::TestParamInfo<Size>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });
