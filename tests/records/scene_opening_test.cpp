// The gameplay scene's opening: the settings completed on a first run and read as they stand, the
// display settings of the loaded map, the tutorial, the advert service's two queries, the start flags,
// and a slot that cannot be loaded.
#include <gtest/gtest.h>

#include <string>

#include "diplomacy/country_scr.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/opening_scene.h"
#include "ui/map_hud/camera_scr.h"
#include "ui/map_hud/reg_scr.h"

using opening::Map;
using tabula::kNO;
using tabula::kYES;

namespace {

// Judges a mark by whether the node carrying the image is active, so the checks below say nothing
// about the image's colour or sprite.
bool shown(const tabula::Image* image) { return image->node()->active(); }

// Carries no state; it exists only to hand a map to the TEST_P cases. The plain TEST(Opening, ...)
// cases do not derive from it and name their own map, so they run once, while each TEST_P case
// runs once per map.
class Opening : public testing::TestWithParam<Map> {};

}  // namespace

// The names from name_of become the last part of the test names, so they must be distinct and made
// of letters, digits and underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(Maps, Opening, testing::Values(Map::FixtureA, Map::Map0),
                         [](const testing::TestParamInfo<Map>& p) { return opening::name_of(p.param); });

// Starts with an empty store and follows the opening in stages: after start(), after one short
// tick, and when the tasks have run out. It then compares the stored keys, the hub's mirrors of
// them and the objects that show them, because a default has to reach all three.
TEST_P(Opening, AFirstRunCompletesEverySettingWithItsDefault) {
    opening::Scene s(GetParam());
    GamePlayScr& h = s.hub();
    // The track needs its clip before the opening applies the music setting; the is_playing()
    // check further down relies on it.
    h.MUS_Maintrack->clip = s.scene->scene.audio().load("Main track");
    // start() sets the frame rate and puts up the waiting panel, but leaves the settings to the
    // queued tasks. Other tests here depend on that gap: they write preferences after start() and
    // still have them read.
    s.scene->start();
    EXPECT_EQ(s.app.target_frame_rate(), 120);
    EXPECT_TRUE(h.WAI_P_Main->active());
    EXPECT_EQ(h.WAI_P_Text->text, "...");
    EXPECT_FALSE(s.prefs.has_key("SP_Language")) << "the settings wait for the opening's first step";
    s.tasks().tick(0.001);
    EXPECT_TRUE(h.WAI_P_Main->active()) << "until the opening's third step";
    s.tasks().run_until_idle();
    EXPECT_FALSE(h.WAI_P_Main->active());
    EXPECT_EQ(h.Data_SaveLoadPath.str(), s.dir.path() + "/saves/");

    // The sea, landscape, grid and region display keys end in the map id, so each map keeps its
    // own choice: on map 0 the sea key is "PAU_Sea_0". The button colour has no such ending and is
    // shared by the maps.
    const std::string m = std::to_string(h.Game_MapID);
    // A null value means that the key must still be missing after the opening. This is the case
    // for TutorialMode, which has no default written for it.
    const struct {
        std::string key;
        const char* value;
    } texts[] = {{"SP_Language", "EN"},
                 {"SP_Confirm_TurnComplete", "YES"},
                 {"SP_Confirm_ArmyHire", "YES"},
                 {"SP_Confirm_ArmyDisband", "YES"},
                 {"SP_Confirm_TroopDisband", "YES"},
                 {"SP_Confirm_BuildingDestroy", "YES"},
                 {"SP_Confirm_RegionUpgrade", "YES"},
                 {"SP_Sounds", "YES"},
                 {"SP_Music", "YES"},
                 {"SP_Other_Autosave", "YES"},
                 {"SP_Other_SliderCloseUp", "NO"},
                 {"PAU_Cities_Cities", "YES"},
                 {"PAU_Cities_Flags", "YES"},
                 {"PAU_Cities_Armies", "YES"},
                 {"PAU_Interface_MiniHUD", "NO"},
                 {"PAU_Interface_ShowFPS", "NO"},
                 {"TutorialMode", nullptr}};
    for (const auto& k : texts) {
        if (!k.value) {
            EXPECT_FALSE(s.prefs.has_key(k.key)) << k.key;
        } else {
            // The fallback "absent" is none of the expected values, so a key that was never
            // written fails here and shows up as such in the message.
            EXPECT_EQ(s.prefs.get_string(k.key, "absent"), k.value) << k.key;
        }
    }
    const struct {
        std::string key;
        int value;  // -1: no key
    } numbers[] = {{"PAU_Sea_" + m, 0},          {"PAU_Landscape_" + m, 0}, {"PAU_GridColor_" + m, 0},
                   {"PAU_RegionsType_" + m, -1}, {"PAU_RegionsAlpha_" + m, 3}, {"PAU_ButtonsColor", 1}};
    for (const auto& k : numbers) {
        // Checks both directions: a row with 0 or more needs its key, and a row with -1 must have
        // none. The type of region display is the one choice that a first run leaves unwritten.
        EXPECT_EQ(s.prefs.has_key(k.key), k.value >= 0) << k.key;
        if (k.value >= 0) {
            EXPECT_EQ(s.prefs.get_int(k.key, -1), k.value) << k.key;
        }
    }

    // The mirrors and what they show.
    EXPECT_TRUE(h.SP_LanguageSet == "EN");
    // One mark per language and just one of them lit; "EN" owns index 0. The next test finds "ES"
    // at index 4.
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(shown(h.SP_Language_Marks[i]), i == 0) << i;
    for (const tabula::Str* c : {&h.SP_Confirm_TurnComplete_OnOff, &h.SP_Confirm_ArmyHire_OnOff, &h.SP_Confirm_ArmyDisband_OnOff,
                                 &h.SP_Confirm_TroopDisband_OnOff, &h.SP_Confirm_BuildingDestroy_OnOff,
                                 &h.SP_Confirm_RegionUpgrade_OnOff, &h.SP_Sounds_OnOff, &h.SP_Music_OnOff, &h.SP_Other_Autosave_OnOff})
        EXPECT_TRUE(*c == kYES);
    for (const tabula::Image* mark : h.SP_Confirms_Marks) EXPECT_TRUE(shown(mark));
    EXPECT_TRUE(shown(h.SP_SFX_Marks[0]));
    EXPECT_TRUE(shown(h.SP_SFX_Marks[1]));
    EXPECT_TRUE(shown(h.SP_Other_Marks[0]));
    EXPECT_TRUE(h.SP_Other_SliderCloseUp_OnOff == kNO);
    EXPECT_FALSE(shown(h.SP_Other_Marks[1]));
    // The slider's own node follows the close-up setting, so the default "NO" hides the slider as
    // well as its mark.
    EXPECT_FALSE(h.M_UI_MapCloseUpSlider->node()->active());
    // The two sound settings work differently: SP_Sounds sets the volume of the listed players to
    // 1 or 0, while SP_Music starts the main track or leaves it stopped.
    for (const tabula::SoundPlayer* a : h.AUD_AllSounds) EXPECT_EQ(a->volume(), 1.0f);
    EXPECT_TRUE(h.MUS_Maintrack->is_playing());
    EXPECT_TRUE(h.MUS_Maintrack->loop);
    for (const tabula::Str* layer : {&h.PAU_P_Cities_Cities_IsSet, &h.PAU_P_Cities_Flags_IsSet, &h.PAU_P_Cities_Armies_IsSet})
        EXPECT_TRUE(*layer == kYES);
    for (const tabula::Node* mark : h.PAU_P_Cities_Marks) EXPECT_TRUE(mark->active());
    EXPECT_TRUE(h.PAU_P_Interface_ShowFPS_IsSet == kNO);
    // The frame rate setting reaches three places that must agree: the mirror, the counter's
    // object and the camera script's flag.
    EXPECT_FALSE(h.PAU_P_Interface_ShowFPS_FPS_GOB->active());
    EXPECT_FALSE(h.CamScr->fps_show_allowed);
    EXPECT_TRUE(h.CamScr->Map_Zoom_IsAllowed);
    EXPECT_FALSE(h.Tutorial_IsOn);
    // The stored number is also the index of the lit mark: sea 0, colour strength 3, button colour
    // 1, the same defaults as in the table above.
    EXPECT_TRUE(h.PAU_P_Sea_Marks[0]->active());
    EXPECT_TRUE(h.PAU_P_RegionsAlpha_Marks[3]->active());
    EXPECT_TRUE(h.PAU_P_ButtonsColor_Marks[1]->active());
    EXPECT_FALSE(h.PAU_P_ButtonsColor_Marks[0]->active());
    // The feature buttons, and the texts in English.
    for (const tabula::Node* o : {h.M_UI_Button_ADS_P, h.PAU_P_AdsNote_Button, h.M_UI_Button_ARC_P,
                                        h.PAU_P_ArcadeMode_Button, h.ARC_P_ADDI_PAU_P_Title})
        EXPECT_TRUE(o->active()) << o->name();
    // The panel read "..." right after start(), so this text shows that the opening filled in the
    // texts of the default language.
    EXPECT_EQ(h.WAI_P_Text->text, "Loading...");
    EXPECT_FALSE(h.Ctrs_Names[0].empty());
}

// Mixes stored values that differ from the defaults, one unknown text, one empty text and keys
// that are missing, to separate what the opening keeps from what it replaces.
TEST(Opening, StoredSettingsAreReadAsTheyStand) {
    opening::Scene s(Map::FixtureA);
    GamePlayScr& h = s.hub();
    // With a clip in place, the silence checked below is the work of the stored "NO" and not of a
    // missing track.
    h.MUS_Maintrack->clip = s.scene->scene.audio().load("Main track");
    // Written before the scene opens, since the opening reads each setting once and copies it into
    // the hub.
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"SP_Language", "ES"},
             {"SP_Confirm_ArmyHire", "NO"},
             {"SP_Confirm_TroopDisband", "MAYBE"},
             {"SP_Sounds", "NO"},
             {"SP_Music", "NO"},
             {"SP_Other_SliderCloseUp", "YES"},
             {"SP_Other_Autosave", ""},
             {"PAU_Cities_Armies", "NO"},
         })
        s.prefs.set_string(key, value);
    s.open();

    EXPECT_TRUE(h.SP_LanguageSet == "ES");
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(shown(h.SP_Language_Marks[i]), i == 4) << i;
    EXPECT_EQ(h.WAI_P_Text->text, "Cargando...") << "the texts of the stored language";
    EXPECT_TRUE(h.SP_Confirm_ArmyHire_OnOff == kNO);
    // The confirmation marks follow the order of the confirmations: index 1 is hiring an army,
    // index 3 disbanding a troop.
    EXPECT_FALSE(shown(h.SP_Confirms_Marks[1]));
    // A stored text that is neither "YES" nor "NO" counts as no stored setting: the default takes its place.
    EXPECT_TRUE(h.SP_Confirm_TroopDisband_OnOff == kYES);
    EXPECT_TRUE(shown(h.SP_Confirms_Marks[3]));
    EXPECT_EQ(s.prefs.get_string("SP_Confirm_TroopDisband"), "YES") << "and in the store";
    EXPECT_TRUE(h.SP_Other_Autosave_OnOff == kYES) << "an empty text as well";
    EXPECT_EQ(s.prefs.get_string("SP_Other_Autosave"), "YES");
    EXPECT_EQ(s.prefs.get_string("SP_Confirm_TurnComplete"), "YES") << "an absent key is completed";
    for (const tabula::SoundPlayer* a : h.AUD_AllSounds) EXPECT_EQ(a->volume(), 0.0f);
    EXPECT_FALSE(h.MUS_Maintrack->is_playing());
    EXPECT_FALSE(h.MUS_Maintrack->loop);
    EXPECT_TRUE(h.SP_Other_SliderCloseUp_OnOff == kYES);
    EXPECT_TRUE(shown(h.SP_Other_Marks[1]));
    EXPECT_TRUE(h.M_UI_MapCloseUpSlider->node()->active());
    // A layer stored "NO" is switched off through its own switch, which stores "NO" again.
    EXPECT_TRUE(h.PAU_P_Cities_Armies_IsSet == kNO);
    EXPECT_FALSE(h.PAU_P_Cities_Marks[2]->active());
    // The armies layer covers two objects, armies and ships, and its one switch has to turn off
    // both.
    EXPECT_FALSE(h.MAP_Armies->active());
    EXPECT_FALSE(h.MAP_Ships->active());
    EXPECT_EQ(s.prefs.get_string("PAU_Cities_Armies"), "NO");

    // A language code the game does not know shows no mark and stays as it is.
    opening::Scene other(Map::FixtureA);
    // Unlike an unknown YES/NO text, an unknown language is not replaced by its default, so the
    // mirror keeps "XX" and no mark matches it.
    other.prefs.set_string("SP_Language", "XX");
    other.open();
    EXPECT_TRUE(other.hub().SP_LanguageSet == "XX");
    for (const tabula::Image* mark : other.hub().SP_Language_Marks) EXPECT_FALSE(shown(mark));
}

// The scene is built for map 0 and loads a game of map 1, so the opening must load the game before
// it reads the display keys; in the other order it would pick those ending in "_0".
TEST(Opening, DisplaySettingsAreThoseOfTheLoadedMap) {
    opening::Scene s(Map::FixtureA);
    GamePlayScr& h = s.hub();
    s.scene->start();
    // A game of map 1 (as its slot's keys say) is loaded: its display keys are read, not those of map 0.
    s.write_slot(3, *opening::fitting_game(s), 1);
    s.prefs.set_int(kSaveSlotForLoadKey, 3);
    // Some values are valid and differ from the defaults (sea 2, strength 4), others lie outside
    // the options (landscape 5, grid -3, button colour 9) and must fall back to 0, 0 and 1.
    // "PAU_Sea_0" is a decoy: if sea 1 were applied, the wrong map's key was read.
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, int>>{
             {"PAU_Sea_1", 2}, {"PAU_Sea_0", 1}, {"PAU_Landscape_1", 5}, {"PAU_GridColor_1", -3},
             {"PAU_RegionsType_1", 0}, {"PAU_RegionsAlpha_1", 4}, {"PAU_ButtonsColor", 9}})
        s.prefs.set_int(key, value);
    s.prefs.set_string("PAU_Cities_Cities", "NO");
    s.prefs.set_string("PAU_Cities_Flags", "NO");
    s.prefs.set_string("PAU_Interface_MiniHUD", "YES");
    s.prefs.set_string("PAU_Interface_ShowFPS", "YES");
    tabula::Node* left_out = s.scene->scene.create("Left out by the mini HUD", h.Panel_Main_UI);
    // Replaces the scene's list with a single known object, so one check tells whether the mini
    // HUD hides what is listed.
    h.PAU_P_Interface_MiniHUD_Objects = {left_out};
    tabula::WorldSprite* town = h.Regs_Scrs[2]->Reg_Town;
    // Moves one town by a small offset of its own, so that the flags can be found at its position
    // only if they were placed there.
    town->node()->local_position = tabula::Vec3{0.01f, -0.02f, 0};
    // Must be read before the tasks run: switching the towns off moves the flag circles, and the
    // hub is expected to remember this earlier position as the default.
    const tabula::Vec3 circle_at = h.Regs_Scrs[0]->Reg_Flag_Circle->node()->local_position;
    s.tasks().run_until_idle();

    EXPECT_EQ(h.Game_MapID, 1) << "the map id comes from the loaded game";
    EXPECT_TRUE(h.MAP_Sea->color == h.PAU_P_Sea_Colors[2]->color);
    EXPECT_EQ(h.PAU_P_Sea_WhatSet, 2);
    EXPECT_TRUE(h.PAU_P_Sea_Marks[2]->active());
    EXPECT_EQ(s.prefs.get_int("PAU_Sea_0"), 1) << "map 0's key is not touched";
    // The fallback -1 differs from the default 0, so this also proves that the corrected value was
    // written back: the stored 5 has become 0.
    EXPECT_EQ(s.prefs.get_int("PAU_Landscape_1", -1), 0) << "an option the scene does not have gives the default";
    EXPECT_EQ(s.prefs.get_int("PAU_GridColor_1", -1), 0);
    EXPECT_TRUE(h.MAP_Grid->color == h.PAU_P_GridColor_Colors[0]->color);
    EXPECT_EQ(s.prefs.get_int("PAU_RegionsType_1", -1), 0) << "type 0 applies nothing";
    EXPECT_EQ(h.PAU_P_RegionsType_WhatSet, 0);
    EXPECT_EQ(s.prefs.get_int("PAU_ButtonsColor", -1), 1);
    EXPECT_TRUE(h.PAU_P_ButtonsColor_Marks[1]->active());
    // The last colour strength hides every region's colour, and the layer below with it.
    EXPECT_EQ(s.prefs.get_int("PAU_RegionsAlpha_1", -1), 4);
    for (const tabula::WorldSprite* area : h.Regs_Areas_Colors) EXPECT_FALSE(area->enabled);
    EXPECT_TRUE(h.MAP_Overland->color == h.PAU_P_RegionsAlpha_Colors[4]);
    EXPECT_FALSE(h.MAP_Underland->enabled);
    // Towns off: the flag circles and flags sit on their towns; flag circles off; markers on.
    EXPECT_EQ(h.PAU_P_Flags_Default_Position, circle_at);
    for (const RegScr* r : h.Regs_Scrs) {
        EXPECT_FALSE(r->Reg_Town->enabled);
        EXPECT_FALSE(r->Reg_Flag_Circle->enabled);
        EXPECT_FALSE(r->Reg_Flag_Ico->enabled);
    }
    // Position and visibility are separate effects: the circle and flag are disabled by their own
    // layer, yet they must still have been moved to the town, ready for when they are shown again.
    EXPECT_EQ(h.Regs_Scrs[2]->Reg_Flag_Circle->node()->world_position(), town->node()->world_position());
    EXPECT_EQ(h.Regs_Scrs[2]->Reg_Flag_Ico->node()->world_position(), town->node()->world_position());
    EXPECT_TRUE(h.PAU_P_Cities_Cities_IsSet == kNO);
    EXPECT_TRUE(h.PAU_P_Cities_Flags_IsSet == kNO);
    EXPECT_TRUE(h.PAU_P_Cities_Armies_IsSet == kYES) << "each layer has its own mirror";
    EXPECT_EQ(s.prefs.get_string("PAU_Cities_Cities"), "NO");
    EXPECT_EQ(s.prefs.get_string("PAU_Cities_Flags"), "NO");
    // No value was stored for this layer, so the "YES" here is the default written during the
    // opening.
    EXPECT_EQ(s.prefs.get_string("PAU_Cities_Armies"), "YES");
    EXPECT_TRUE(h.MAP_Armies->active());
    // The mini HUD and the frame rate, stored "YES", are switched on through their own switches.
    EXPECT_TRUE(h.PAU_P_Interface_MiniHUD_IsSet == kYES);
    EXPECT_TRUE(h.PAU_P_Interface_Marks[0]->active());
    EXPECT_FALSE(left_out->active());
    EXPECT_EQ(s.prefs.get_string("PAU_Interface_MiniHUD"), "YES");
    EXPECT_TRUE(h.PAU_P_Interface_ShowFPS_FPS_GOB->active());
    EXPECT_TRUE(h.CamScr->fps_show_allowed);
    EXPECT_EQ(s.prefs.get_string("PAU_Interface_ShowFPS"), "YES");
}

// Runs the same checks for a game opened from two different slots. The tutorial replaces the
// display and advert steps of the ordinary opening, so most checks look for things that must not
// have happened.
TEST(Opening, TheTutorialTakesOverWithoutDisplaySettingsOrAdverts) {
    for (const int slot : {3, 999}) {
        SCOPED_TRACE(slot);
        opening::Scene s(Map::FixtureA);
        GamePlayScr& h = s.hub();
        s.scene->start();
        s.write_slot(slot, *opening::fitting_game(s));
        s.prefs.set_int(kSaveSlotForLoadKey, slot);
        // Set after start() and before the tasks run, which is early enough because the flag is
        // read by a later step.
        s.prefs.set_string("TutorialMode", "YES");
        // The opening ends within a few ticks; the tutorial's colour cycles then run for as long as the
        // scene lives.
        s.tasks().run_until_idle(64);

        EXPECT_TRUE(h.Tutorial_IsOn);
        EXPECT_EQ(s.prefs.get_string("TutorialMode"), "NO") << "a one-shot flag";
        EXPECT_FALSE(h.CamScr->Map_Zoom_IsAllowed);
        // An ordinary opening writes these keys even when it only applies defaults, so their
        // absence shows that the display step was skipped altogether.
        for (const char* key : {"PAU_Sea_0", "PAU_Landscape_0", "PAU_GridColor_0", "PAU_RegionsAlpha_0", "PAU_Cities_Cities",
                                "PAU_Cities_Flags", "PAU_Cities_Armies", "PAU_Interface_MiniHUD", "PAU_Interface_ShowFPS"})
            EXPECT_FALSE(s.prefs.has_key(key)) << key;
        EXPECT_EQ(s.prefs.get_int("PAU_ButtonsColor", -1), 1) << "the colour theme is applied in the tutorial too";
        // Nothing is asked and nothing autosaved, while the stored settings keep their values.
        for (const tabula::Str* c : {&h.SP_Confirm_TurnComplete_OnOff, &h.SP_Confirm_ArmyHire_OnOff, &h.SP_Confirm_ArmyDisband_OnOff,
                                     &h.SP_Confirm_TroopDisband_OnOff, &h.SP_Confirm_BuildingDestroy_OnOff,
                                     &h.SP_Confirm_RegionUpgrade_OnOff, &h.SP_Other_Autosave_OnOff})
            EXPECT_TRUE(*c == kNO);
        // Here mirror and store differ on purpose: the mirrors say "NO" for this scene, while the
        // store holds "YES" for the next ordinary opening. Writing the tutorial's values through
        // to the store would switch the player's confirmations off for good.
        EXPECT_EQ(s.prefs.get_string("SP_Confirm_TurnComplete"), "YES");
        EXPECT_EQ(s.prefs.get_string("SP_Other_Autosave"), "YES");
        EXPECT_FALSE(h.M_UI_MapCloseUpSlider->node()->active());
        // The card or the notes closed, the tutorial at its first step.
        EXPECT_FALSE(h.YTR_P_Main->active());
        EXPECT_FALSE(h.TNT_P_Main->active());
        EXPECT_TRUE(h.Panel_Main_UI->active());
        EXPECT_FALSE(h.Panels_Shadow_BG->active());
        EXPECT_EQ(h.Tutorial_Scr->_Txt_Currenting, 0);
        EXPECT_EQ(h.Tutorial_Scr->_Txts.size(), 64u);
        EXPECT_TRUE(h.Tutorial_UI_Panel->active());
        EXPECT_TRUE(h.Tutorial_Content->active());
        EXPECT_TRUE(s.ads.requests().empty()) << "no advert step";
        // An ordinary opening sets this to 2 in its third step, before any wait. Still 0, it shows
        // that the advert step did not run, where an empty request list alone could also mean that
        // a wait was pending.
        EXPECT_EQ(h.ADS_P_SelectedBonus, 0);
    }
}

// Covers three states of the service: not initialised, initialised by an earlier scene, and left
// alone because the bonus panel is open. The fake service records each request and answers only
// when the test tells it to.
TEST(Opening, TheAdvertServiceIsAskedTwiceAfterItsWaits) {
    // Not yet initialised: asked to initialise 5 s after the opening's third step.
    {
        opening::Scene s(Map::FixtureA);
        GamePlayScr& h = s.hub();
        s.scene->start();
        // Two tiny ticks bring the opening to its third step while using up almost none of the
        // waits that start there.
        s.tasks().tick(0.001);
        s.tasks().tick(0.001);
        EXPECT_EQ(h.ADS_P_SelectedBonus, 2) << "the first bonus preselected";
        // The ticks stop just short of each wait and then pass it: 1.99 + 0.02 = 2.01 s for the
        // first, then 2.9 s, which is not yet enough, and 2.9 + 0.2 = 3.1 s for the second.
        s.tasks().tick(1.99);  // 2 s later the service's state is read
        s.tasks().tick(0.02);
        s.tasks().tick(2.9);   // and 3 s after that it is asked
        EXPECT_TRUE(s.ads.requests().empty());
        s.tasks().tick(0.2);
        // An ASSERT, because the lines below index into the list and must not run on an empty one.
        ASSERT_EQ(s.ads.requests().size(), 1u);
        EXPECT_EQ(s.ads.requests()[0].kind, tabula::FakeAdService::Kind::Initialize);
        EXPECT_EQ(s.ads.requests()[0].arg, "tabula-android");
        EXPECT_FALSE(s.ads.requests()[0].test_mode);
        EXPECT_TRUE(h.ADS_P_LogStatus == "Initialization_Connection");
        // Its answer loads an advert.
        ASSERT_TRUE(s.ads.finish_initialize(true));
        EXPECT_TRUE(h._AdsScr->Ad_Is_Initalized);
        ASSERT_EQ(s.ads.requests().size(), 2u);
        EXPECT_EQ(s.ads.requests()[1].kind, tabula::FakeAdService::Kind::Load);
        EXPECT_EQ(s.ads.requests()[1].arg, "Rewarded_Android");
        ASSERT_TRUE(s.ads.finish_load(true));
        EXPECT_TRUE(h._AdsScr->Ad_Is_Loaded);
        EXPECT_TRUE(h.ADS_P_LogStatus == "Loading_Succes");
    }
    // Initialised in an earlier scene: asked for an advert only.
    tabula::FakeAdService ads;
    {
        opening::Scene first(Map::FixtureA);
        // The service is declared outside both blocks, so it outlives the two scenes and carries
        // its initialised state from the first to the second. It has to be set before the opening
        // asks anything.
        first.hub()._AdsScr->service = &ads;
        first.open();
        ASSERT_TRUE(ads.finish_initialize(true));
    }
    {
        opening::Scene s(Map::FixtureA);
        s.hub()._AdsScr->service = &ads;
        // The first scene's requests are still in the list, so the check compares growth: exactly
        // one new request, and it is a load.
        const std::size_t before = ads.requests().size();
        s.open();
        ASSERT_EQ(ads.requests().size(), before + 1);
        EXPECT_EQ(ads.requests().back().kind, tabula::FakeAdService::Kind::Load);
        EXPECT_TRUE(s.hub().ADS_P_LogStatus == "Loading_Connection");
    }
    // The bonus panel open: nothing is asked.
    {
        opening::Scene s(Map::FixtureA);
        s.scene->start();
        // Opened after start() but before the waits run out. The tasks then run to their end, so
        // the empty list means that the question was dropped, not that it is still waiting.
        s.hub().ADS_P_Main->set_active(true);
        s.tasks().run_until_idle();
        EXPECT_TRUE(s.ads.requests().empty());
    }
}

// Tries two flag pairs, not allowed and allowed, both with prepare_scene_and_start false. In
// either case the scene's preparation must be complete, with the six regions of the fixture map in
// place, but no opening task may be queued.
TEST(Opening, TheStartFlagsCanHoldTheOpeningBack) {
    for (const bool allowed : {false, true}) {
        SceneValues v = opening::values_of(Map::FixtureA);
        v.start_allowed = allowed;
        v.prepare_scene_and_start = false;  // with allowed: a scene being prepared that does not open
        opening::Scene s(std::move(v));
        s.open();
        EXPECT_EQ(s.hub().Regs_Scrs.size(), 6u) << "the preparation runs all the same";
        EXPECT_FALSE(s.hub().WAI_P_Main->active());
        EXPECT_EQ(s.tasks().size(), 0u);
        EXPECT_FALSE(s.prefs.has_key("SP_Language")) << "no settings, no load, no texts";
        // Unset is different from any language text: the step that fills the mirror has never run.
        EXPECT_TRUE(s.hub().SP_LanguageSet.is_unset());
    }
}

// Two failures on each map, a missing file and an unreadable one. Both must leave a complete,
// playable start game behind, and they differ only in the log message and the card.
TEST_P(Opening, ASlotThatCannotBeLoadedLeavesTheStartGame) {
    for (const bool file : {false, true}) {
        SCOPED_TRACE(file ? "unreadable file" : "no file");
        opening::Scene s(GetParam());
        GamePlayScr& h = s.hub();
        s.scene->start();
        // No slot is chosen in the preferences, and the opening then tries slot 0, so the
        // unreadable bytes go there.
        if (file) s.write_slot_bytes(0, "garbage");
        // Created before the tasks run, because the load and its log message happen in one of
        // them.
        tabula::LogCapture log;
        s.tasks().run_until_idle();
        EXPECT_TRUE(log.contains(file ? "The save file cannot be read" : "Save file was not found"));

        // The clean map of the scene, bound to every object, with the age's tables.
        const DataClass_Game& g = *h.MyData;
        EXPECT_TRUE(g.Game_SpectatorMode == kYES);
        EXPECT_TRUE(g.Game_GameAge == "2021");
        EXPECT_EQ(g.Game_Turn_Currenting, 1);
        ASSERT_EQ(g.Datas_Countries.size(), s.countries());
        ASSERT_EQ(g.Datas_Regions.size(), s.regions());
        ASSERT_EQ(g.Datas_Seas.size(), s.seas());
        EXPECT_EQ(g.NWS_P_Issues.size(), 20u);
        // In the start game country 0 owns the whole map, so its count equals the number of
        // regions, six on the fixture map. The loop below checks the same from the side of the
        // regions.
        EXPECT_EQ(g.Datas_Countries[0]->Ctr_Regions_Amt, static_cast<int>(s.regions()));
        EXPECT_TRUE(g.Datas_Countries[5]->Eve_Issue_1[63] == tabula::kNull);
        for (std::size_t r = 0; r < s.regions(); ++r) {
            // Compares the pointers, not the contents: each region script must share the record
            // held by the game, or changes made through one would be missing from the other and
            // from the save.
            ASSERT_EQ(h.Regs_Scrs[r]->MyData, g.Datas_Regions[r]);
            EXPECT_EQ(h.Regs_Scrs[r]->MyData->Reg_CurrentOwner, 0);
        }
        EXPECT_EQ(h.Ctrs_Scrs[7]->MyData, g.Datas_Countries[7]);
        EXPECT_TRUE(h.Ctrs_IsAlive[0] == kYES);
        EXPECT_EQ(h.Price_Army_Gold, 120);
        EXPECT_EQ(h.YTR_P_Main->active(), file) << "an unreadable file shows the start game's card";
        // The scene keeps working: it saves its game and loads it again.
        ASSERT_TRUE(h.Data_Save(1));
        // Loading a good slot brings up the card in both rounds, also after the missing file,
        // where it was closed until now.
        s.load(1);
        EXPECT_TRUE(h.MyData->Game_GameAge == "2021");
        EXPECT_TRUE(h.YTR_P_Main->active());
    }
}
