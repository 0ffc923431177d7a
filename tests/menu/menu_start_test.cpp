// The menu start and the settings panel: the first start over device languages, a stored language,
// the switch rule of every setting, the background colour, and the panels the main buttons open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_test_menu.h"
#include "platform/audio.h"
#include "platform/world.h"

using menutest::shown;
using menutest::TestMenu;
using tabula::Language;

namespace {

// Each test drives the game's menu through TestMenu, which builds the scene without starting it:
// stored preferences, values or nodes are prepared first, start() reads them, then button handlers
// are called directly. Results are read back as active nodes, label texts, stored preferences,
// audio state and the camera background. Anything the start should read must therefore be written
// before start(). shown_mark condenses a row of marks to the index of the one active node, so
// comparing it with an index also proves that no second mark is lit.
int shown_mark(const std::vector<tabula::Node*>& marks) {
    int found = -1;
    // With marks 1 and 4 active, found goes -1, 1, -2; a third active mark keeps it at -2, because
    // only -1 lets an index in.
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (marks[i]->active()) found = found == -1 ? static_cast<int>(i) : -2;
    return found;
}

// The order matters: the first six entries are used by index in the switch test, in step with the
// argument of SP_TabOn_ButtonSwitch_Confirms and with SP_Confirms_Marks.
const char* const kSwitchKeys[] = {"SP_Confirm_TurnComplete", "SP_Confirm_ArmyHire", "SP_Confirm_ArmyDisband",
                                   "SP_Confirm_TroopDisband", "SP_Confirm_BuildingDestroy", "SP_Confirm_RegionUpgrade",
                                   "SP_Sounds", "SP_Music", "SP_Other_Autosave", "SP_Other_SliderCloseUp"};

}  // namespace

TEST(MenuStart, FirstStartChoosesTheLanguageAndStoresEveryDefault) {
    // Several device languages share one code: Ukrainian and Belarusian start as RU, while German,
    // which has no row of its own among the codes here, falls to EN like Other.
    const struct {
        Language device;
        const char* code;
        int mark;
        const char* quit;
    } cases[] = {
        {Language::Ukrainian, "RU", 1, "Выйти"}, {Language::Belarusian, "RU", 1, "Выйти"},
        {Language::Russian, "RU", 1, "Выйти"},   {Language::Spanish, "ES", 4, "Salir"},
        {Language::German, "EN", 0, "Quit"},     {Language::Other, "EN", 0, "Quit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(tabula::language_name(c.device));
        // A fresh menu for each row: the start stores a language code, and a code left over from
        // the row before would win over the device language.
        TestMenu t(c.device);
        t.start();
        MainMenuScr& m = t.menu();
        EXPECT_EQ(t.prefs.get_string("SP_Language"), c.code);
        EXPECT_EQ(m.SP_LanguageSet, c.code);
        EXPECT_EQ(shown_mark(m.SP_Language_Marks), c.mark);
        // Label 5 stands as a sample for all the translated texts.
        EXPECT_EQ(m.T_MB_BTs[5]->text, c.quit);
        // The key is wrapped in std::string so that == compares characters; two plain char
        // pointers would be compared by address.
        for (const char* key : kSwitchKeys)
            EXPECT_EQ(t.prefs.get_string(key), std::string(key) == "SP_Other_SliderCloseUp" ? "NO" : "YES") << key;
        for (tabula::Node* mark : m.SP_Confirms_Marks) EXPECT_TRUE(mark->active());
        EXPECT_TRUE(m.SP_SFX_Marks[0]->active() && m.SP_SFX_Marks[1]->active() && m.SP_Other_Marks[0]->active());
        EXPECT_FALSE(m.SP_Other_Marks[1]->active());
        EXPECT_TRUE(m.MUS_Maintrack->is_playing());
        EXPECT_TRUE(m.MUS_Maintrack->loop);
        EXPECT_FLOAT_EQ(m.AUD_SUR_P_Opened->volume(), 1);
        // What every start does besides.
        EXPECT_EQ(t.app.target_frame_rate(), 120);
        EXPECT_EQ(m.Data_SaveLoadPath.view(), t.saves());
        EXPECT_EQ(t.prefs.get_string("TutorialMode"), "NO");
        EXPECT_TRUE(shown(m.B_ADS_Note));
        EXPECT_EQ(m.Game_GameVersion_Txt->text, kGameVersion);
    }
}

// The mark and the texts are expected separately because they need not agree: PT lights mark 5
// while the quit label reads in Russian, and XX lights no mark while the label is English.
TEST(MenuStart, StoredLanguageShowsItsMarkAndTexts) {
    const struct {
        const char* stored;
        int mark;
        const char* quit;
    } cases[] = {{"PT", 5, "Выйти"}, {"TR", 6, "Çık"}, {"ES", 4, "Salir"}, {"XX", -1, "Quit"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TestMenu t(Language::English);
        t.prefs.set_string("SP_Language", c.stored);
        t.start();
        EXPECT_EQ(shown_mark(t.menu().SP_Language_Marks), c.mark);
        EXPECT_EQ(t.menu().T_MB_BTs[5]->text, c.quit);
        EXPECT_EQ(t.prefs.get_string("SP_Language"), c.stored) << "the stored code is kept";
        EXPECT_EQ(t.menu().SP_LanguageSet, c.stored);
    }
}

// Stored settings are read, not switched: "YES" shows the mark, "NO" hides it and has its effect, any
// other text is kept with the mark as the scene has it.
TEST(MenuStart, StoredSettingsAreReadWithTheirEffects) {
    TestMenu t;
    // These four keys are set before the start; the switches not listed here take their defaults.
    t.prefs.set_string("SP_Sounds", "NO");
    t.prefs.set_string("SP_Music", "NO");
    t.prefs.set_string("SP_Confirm_ArmyHire", "maybe");
    t.prefs.set_string("SP_Other_SliderCloseUp", "YES");
    t.start();
    MainMenuScr& m = t.menu();
    EXPECT_FLOAT_EQ(m.AUD_SUR_P_Opened->volume(), 0);
    EXPECT_FALSE(m.SP_SFX_Marks[0]->active());
    EXPECT_FALSE(m.MUS_Maintrack->is_playing());
    EXPECT_FALSE(m.MUS_Maintrack->loop);
    EXPECT_TRUE(m.SP_Confirm_ArmyHire_OnOff == "maybe");
    // Mark 1 belongs to SP_Confirm_ArmyHire, the key that holds "maybe".
    EXPECT_FALSE(m.SP_Confirms_Marks[1]->active()) << "built hidden, and left as it is";
    EXPECT_TRUE(m.SP_Other_SliderCloseUp_OnOff == "YES");
    EXPECT_TRUE(m.SP_Other_Marks[1]->active());
    EXPECT_EQ(t.prefs.get_string("SP_Confirm_ArmyHire"), "maybe");
}

// Every switch, from each stored value: the new value, its mark, what is stored and the effect.
TEST(MenuSettings, EverySwitchFollowsTheSwitchRule) {
    // The accessors take the menu as an argument because the table is filled before the menu
    // exists. mirror returns a reference, as the test also writes the menu's copy of the setting
    // through it.
    struct Switch {
        const char* key;
        std::function<void(MainMenuScr&)> press;
        std::function<tabula::Str&(MainMenuScr&)> mirror;
        std::function<tabula::Node*(MainMenuScr&)> mark;
        const char* absent;  // what an absent key becomes
    };
    std::vector<Switch> switches;
    for (int i = 0; i < 6; ++i) {
        // i is captured by value, since the lambdas run long after this loop has ended.
        switches.push_back({kSwitchKeys[i], [i](MainMenuScr& m) { m.SP_TabOn_ButtonSwitch_Confirms(i); },
                            [i](MainMenuScr& m) -> tabula::Str& {
                                // The array is local but holds the addresses of the menu's own
                                // members, so the returned reference stays valid after the lambda
                                // returns. Its order must match the first six keys.
                                tabula::Str* all[] = {&m.SP_Confirm_TurnComplete_OnOff, &m.SP_Confirm_ArmyHire_OnOff,
                                                      &m.SP_Confirm_ArmyDisband_OnOff, &m.SP_Confirm_TroopDisband_OnOff,
                                                      &m.SP_Confirm_BuildingDestroy_OnOff, &m.SP_Confirm_RegionUpgrade_OnOff};
                                return *all[i];
                            },
                            [i](MainMenuScr& m) { return m.SP_Confirms_Marks[static_cast<std::size_t>(i)]; }, "YES"});
    }
    switches.push_back({"SP_Sounds", [](MainMenuScr& m) { m.SP_TabOn_ButtonSwitch_SFX(0); },
                        [](MainMenuScr& m) -> tabula::Str& { return m.SP_Sounds_OnOff; },
                        [](MainMenuScr& m) { return m.SP_SFX_Marks[0]; }, "YES"});
    switches.push_back({"SP_Music", [](MainMenuScr& m) { m.SP_TabOn_ButtonSwitch_SFX(1); },
                        [](MainMenuScr& m) -> tabula::Str& { return m.SP_Music_OnOff; },
                        [](MainMenuScr& m) { return m.SP_SFX_Marks[1]; }, "YES"});
    switches.push_back({"SP_Other_Autosave", [](MainMenuScr& m) { m.SP_TabOn_ButtonSwitch_Other(0); },
                        [](MainMenuScr& m) -> tabula::Str& { return m.SP_Other_Autosave_OnOff; },
                        [](MainMenuScr& m) { return m.SP_Other_Marks[0]; }, "YES"});
    // The one switch in the table whose absent key becomes "NO"; its mark is then expected hidden.
    switches.push_back({"SP_Other_SliderCloseUp", [](MainMenuScr& m) { m.SP_TabOn_ButtonSwitch_Other(1); },
                        [](MainMenuScr& m) -> tabula::Str& { return m.SP_Other_SliderCloseUp_OnOff; },
                        [](MainMenuScr& m) { return m.SP_Other_Marks[1]; }, "NO"});

    // One menu serves every switch and row, so each row has to set up the key and the mark it
    // depends on instead of counting on the row before.
    TestMenu t;
    t.start();
    MainMenuScr& m = t.menu();
    for (const Switch& s : switches) {
        // stored (null: absent) -> new value; "maybe" stays, with the mark as it was.
        const struct {
            // For SP_Sounds the rows run: absent gives "YES" and volume 1, "YES" gives "NO" and
            // volume 0, "NO" gives "YES" again, and "maybe" is left alone. An absent key is thus
            // filled with its default, not flipped.
            const char* stored;
            const char* result;
        } rows[] = {{nullptr, s.absent}, {"YES", "NO"}, {"NO", "YES"}, {"maybe", "maybe"}};
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(s.key) + " from " + (r.stored ? r.stored : "(absent)"));
            if (r.stored) {
                t.prefs.set_string(s.key, r.stored);
                s.mirror(m) = r.stored;  // as the start reads it
            } else {
                // Only the key is removed. The menu's copy keeps what the start left in it, and
                // the press must bring both to the absent value.
                t.prefs.delete_key(s.key);
            }
            tabula::Node* mark = s.mark(m);
            mark->set_active(true);  // a mark the rule must either set or leave alone
            s.press(m);
            EXPECT_TRUE(s.mirror(m) == r.result);
            EXPECT_EQ(t.prefs.get_string(s.key), r.result);
            // This is false for "maybe" as well, so the checks below treat that text apart from a
            // real "NO".
            const bool on = std::string(r.result) == "YES";
            EXPECT_EQ(mark->active(), std::string(r.result) == "maybe" ? true : on);
            if (std::string(s.key) == "SP_Sounds" && std::string(r.result) != "maybe") {
                EXPECT_FLOAT_EQ(m.AUD_SUR_P_Opened->volume(), on ? 1.0f : 0.0f);
            }
            if (std::string(s.key) == "SP_Music" && std::string(r.result) != "maybe") {
                EXPECT_EQ(m.MUS_Maintrack->is_playing(), on);
                EXPECT_EQ(m.MUS_Maintrack->loop, on);
            }
        }
    }
}

TEST(MenuSettings, LanguageButtonsFillTheMenuAndStoreTheCode) {
    TestMenu t;
    t.start();
    MainMenuScr& m = t.menu();
    // Button and mark share their index: 4 is ES, the same pair as in the first start's table.
    m.SP_TabOn_ButtonSwitch_Language(4);
    EXPECT_EQ(shown_mark(m.SP_Language_Marks), 4);
    EXPECT_EQ(t.prefs.get_string("SP_Language"), "ES");
    EXPECT_EQ(m.T_MB_BTs[5]->text, "Salir");
    m.SP_TabOn_ButtonSwitch_Language(9);  // no such button: nothing changes
    EXPECT_EQ(shown_mark(m.SP_Language_Marks), 4);
    EXPECT_EQ(t.prefs.get_string("SP_Language"), "ES");
}

// The background pick on a seeded draw: never the colour shown; with one colour that colour; with none
// the background as it was.
TEST(MenuBackground, NewColourAtEveryReturnToTheMainButtons) {
    const tabula::Color a = tabula::Color::rgb(0x102030), b = tabula::Color::rgb(0x405060), c = tabula::Color::rgb(0x708090);
    {
        // The colours are changed in the values handed to the scene's constructor, so they are in
        // place before the start makes its first pick.
        TestMenu t(Language::English, [&](MenuValues& v) { v.BG_Colors = {a, b}; });
        t.start();
        MainMenuScr& m = t.menu();
        // Entry 0 counts as the current one at the start and a pick leaves the current one out, so
        // with two colours the result is 1 whatever the seed.
        EXPECT_EQ(m.BG_Currenting_ID, 1) << "the first pick after the start is never entry 0";
        EXPECT_TRUE(m.Cam->background == b);
        // Going through the settings panel checks that closing it triggers the pick. Two colours
        // must alternate: the start shows b, return 0 gives a, return 1 gives b.
        for (int i = 0; i < 6; ++i) {
            m.MB_TabOn_Settings();
            m.SP_TabOn_Accept();
            EXPECT_TRUE(m.Cam->background == (i % 2 == 0 ? a : b)) << "return " << i;
        }
    }
    {
        TestMenu t(Language::English, [&](MenuValues& v) { v.BG_Colors = {a, b, c}; });
        t.start();
        MainMenuScr& m = t.menu();
        int counts[3] = {0, 0, 0};
        for (int i = 0; i < 300; ++i) {
            const int before = m.BG_Currenting_ID;
            m.UI_Change_BG();
            // An ASSERT, so that the first repeated colour ends the test instead of failing up to
            // 300 times.
            ASSERT_NE(m.BG_Currenting_ID, before);
            ++counts[m.BG_Currenting_ID];
        }
        // An even spread would be about 100 of the 300 picks for each colour; 60 leaves wide room,
        // and the seeded draw makes the counts repeatable.
        for (int n : counts) EXPECT_GT(n, 60) << "every colour comes";
    }
    {
        TestMenu t(Language::English, [&](MenuValues& v) { v.BG_Colors = {c}; });
        t.start();
        EXPECT_EQ(t.menu().BG_Currenting_ID, 0);
        EXPECT_TRUE(t.menu().Cam->background == c);
        t.menu().UI_Change_BG();
        EXPECT_TRUE(t.menu().Cam->background == c);
    }
    {
        TestMenu t(Language::English, [&](MenuValues& v) { v.BG_Colors.clear(); });
        // Set between building and starting, so that both the pick at the start and the explicit
        // one below must leave it untouched.
        t.menu().Cam->background = a;
        t.start();
        t.menu().UI_Change_BG();
        EXPECT_TRUE(t.menu().Cam->background == a);
        EXPECT_EQ(t.menu().BG_Currenting_ID, 0);
    }
}

// The main buttons' panels and their ways back; the back action as a tap on the shadow background.
TEST(MenuShell, PanelsOpenOverTheShadowAndCloseBackToTheMainButtons) {
    TestMenu t;
    t.start();
    MainMenuScr& m = t.menu();
    EXPECT_TRUE(shown(m.P_MainButtons));
    EXPECT_FALSE(shown(m.P_ShadowBG));

    m.MB_TabOn_Settings();
    EXPECT_TRUE(shown(m.P_Settings) && shown(m.P_ShadowBG) && !shown(m.P_MainButtons));
    m.MB_DoBack();
    EXPECT_TRUE(!shown(m.P_Settings) && !shown(m.P_ShadowBG) && shown(m.P_MainButtons));

    m.MB_TabOn_LoadGame();
    EXPECT_TRUE(shown(m.SAV_P_Main) && shown(m.P_ShadowBG) && !shown(m.P_MainButtons));
    // Filled by hand so that the tap has something to clear.
    m.M_UI_WRM_Text->text = "a warning\n";
    m.UI_TabOn_BGPanel();
    EXPECT_EQ(m.M_UI_WRM_Text->text, "") << "a background tap empties the warning line";
    EXPECT_TRUE(!shown(m.SAV_P_Main) && shown(m.P_MainButtons));

    // Over the new-game panel the information dialog is closed alone.
    m.P_ShadowBG->set_active(true);
    // The new-game state is put together node by node instead of through its button. With
    // NG_T_Main active, the prefix "NG_" is expected to turn into "NG_T".
    m.P_NewGame->set_active(true);
    m.P_MainButtons->set_active(false);
    m.NG_T_Main->set_active(true);
    m.INF_P_TabOn_Buttons("NG_");
    EXPECT_TRUE(m.INF_P_WhatIssue == "NG_T");
    EXPECT_FALSE(shown(m.P_NewGame));
    // The first tap closes the dialog and brings back the new-game panel that it had hidden, with
    // the shadow still up; only the second returns to the main buttons.
    m.UI_TabOn_BGPanel();
    EXPECT_TRUE(!shown(m.INF_P_Main) && shown(m.P_NewGame) && shown(m.P_ShadowBG));
    m.UI_TabOn_BGPanel();
    EXPECT_TRUE(!shown(m.P_NewGame) && shown(m.P_MainButtons) && !shown(m.P_ShadowBG));

    // The loading panel covers the menu: the back action does nothing then.
    m.MB_TabOn_Settings();
    m.LOA_P_Main->set_active(true);
    m.MB_DoBack();
    EXPECT_TRUE(shown(m.P_Settings));
}

TEST(MenuShell, AuthoringAidsListTheWorkingScenario) {
    TestMenu t;
    t.start();
    MainMenuScr& m = t.menu();
    m.Regs_Owner = {12, 7};
    // Two regions, of which only entry 1 is set; entry 0 gets no line in the army listing.
    m.Regs_HasArmy = tabula::StrArray(2);
    m.Regs_HasArmy[1] = tabula::kYES;
    m.aaa_DoShowPaintedMap();
    EXPECT_EQ(m.aaa_HelpString,
              "Map_1_Scenarios[scenario_ID].Regs_Owner[0] = 12;\nMap_1_Scenarios[scenario_ID].Regs_Owner[1] = 7;\n");
    // The help string is replaced, not extended: the owner lines from the call before must be
    // gone.
    m.aaa_DoShowArmies();
    EXPECT_EQ(m.aaa_HelpString, "Map_1_Scenarios[scenario_ID].Regs_HasArmy[1] = \"YES\";\n");
    m.aaa_Delete_AllKeys();
    // The start stored this key, so its absence shows that the deletion reached the preferences.
    EXPECT_FALSE(t.prefs.has_key("SP_Language"));
}
