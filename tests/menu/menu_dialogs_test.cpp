// The save list with its warning line, the loading panel, the information dialog and the menu's
// confirmation dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/headless_menu.h"
#include "menu_test_menu.h"
#include "platform/scene_loader.h"
#include "platform/world.h"
#include "records/save_slots.h"
#include "records/start_record.h"
#include "ui/panels/loading_task.h"

using menutest::shown;
using menutest::TestMenu;
using tabula::Language;

// --- Save list ---------------------------------------------------------------------------------------

TEST(MenuSaves, RowsShowWhatTheSummaryKeysSay) {
    // The arguments of saved_slot are the slot, the country, the turn and the map, as the checks
    // below read them back: slot 0 holds country 11 at turn 14 on map 0.
    TestMenu t;
    t.start();
    MainMenuScr& m = t.menu();
    t.saved_slot(0, 11, 14, 0);
    t.saved_slot(2, 100, 3, 1);
    t.saved_slot(4, 500, 9, 2);  // a country the roster does not have
    // Slot 5 has its key set to "NO", while nothing here saves a game into slots 1, 3 and 6. The
    // last loop expects both kinds to be drawn as empty.
    t.prefs.set_string("Save_Slot_IsOn_5", "NO");
    // Switched on before the list opens, so that the check on slot 1's outline shows that opening
    // clears a leftover mark.
    m.SAV_P_Slots_Outlines[1]->enabled = true;
    m.MB_TabOn_LoadGame();
    // An ASSERT, because the checks below index rows up to 6 and would read past the end of a
    // shorter list.
    ASSERT_EQ(m.SAV_P_Slots_GOBs.size(), 7u);
    // Slot 4 is left out of this loop: its country 500 has no entry in Ctrs_Flags_and_Colors to
    // compare with. It gets the unknown flag instead, and still shows its turn.
    for (int slot : {0, 2}) {
        const std::size_t country = slot == 0 ? 11 : 100;
        EXPECT_TRUE(m.SAV_P_Slots_Flags[static_cast<std::size_t>(slot)]->node()->active());
        EXPECT_EQ(m.SAV_P_Slots_Flags[static_cast<std::size_t>(slot)]->sprite, m.Ctrs_Flags_and_Colors[country]->sprite);
        EXPECT_TRUE(m.SAV_P_Slots_GOBs[static_cast<std::size_t>(slot)]->color == m.Ctrs_Flags_and_Colors[country]->color);
    }
    EXPECT_EQ(m.SAV_P_Slots_Turns_Txts[0]->text, "14");
    EXPECT_EQ(m.SAV_P_Slots_Turns_Txts[2]->text, "3");
    EXPECT_TRUE(m.SAV_P_Slots_Flags[4]->node()->active()) << "the slot still holds a game";
    EXPECT_EQ(m.SAV_P_Slots_Flags[4]->sprite, m.SAV_P_UnknownFlag);
    EXPECT_EQ(m.SAV_P_Slots_Turns_Txts[4]->text, "9");
    for (int slot : {1, 3, 5, 6}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(m.SAV_P_Slots_Flags[static_cast<std::size_t>(slot)]->node()->active());
        EXPECT_FALSE(m.SAV_P_Slots_Outlines[static_cast<std::size_t>(slot)]->enabled);
        EXPECT_TRUE(m.SAV_P_Slots_GOBs[static_cast<std::size_t>(slot)]->color == m.Col_SaveSlot_Empty);
    }
    // Slot 0 is the autosave and has a name of its own; the other slots are labelled by their
    // index, so the row at index 3 reads "Slot 3", not "Slot 4".
    EXPECT_EQ(m.T_LG_Slots_BTs[0]->text, "Autosave");
    EXPECT_EQ(m.T_LG_Slots_BTs[3]->text, "Slot 3");
}

// A save stopped after its file was replaced but before its keys were written: the keys still
// describe the old file, and the row shows what the new file holds.
TEST(MenuSaves, ARowShowsTheFileAfterASaveStoppedBeforeItsKeys) {
    TestMenu t;
    t.start();
    MainMenuScr& m = t.menu();
    std::vector<std::uint8_t> bytes;
    auto game = clean_game_record(4, 2, 2);
    game->Game_Player_Currenting = 1;
    game->Game_Turn_Currenting = 3;
    // SaveSlot_Save writes both the file and the keys, so at this point they agree on country 1
    // and turn 3. The summary passed beside the record has to repeat the values set in it.
    ASSERT_TRUE(SaveSlot_Save(&t.prefs, t.saves(), 2, *game, {1, 3, 0, "test"}, bytes));
    game->Game_Player_Currenting = 2;
    game->Game_Turn_Currenting = 7;
    // SaveSlot_WriteFile gets no prefs and so leaves the keys alone: the file now says country 2
    // at turn 7, the keys still country 1 at turn 3. That is the state an interrupted save leaves
    // behind.
    ASSERT_TRUE(SaveSlot_WriteFile(t.saves(), 2, *game, bytes));
    m.SAV_P_DoOpen();
    EXPECT_EQ(m.SAV_P_Slots_Turns_Txts[2]->text, "7");
    EXPECT_EQ(m.SAV_P_Slots_Flags[2]->sprite, m.Ctrs_Flags_and_Colors[2]->sprite);
    EXPECT_EQ(t.prefs.get_int("Save_Slot_TurnsAmt_2"), 7) << "the keys are mended too";
}

TEST(MenuSaves, TapsOnSlotsAskOrWarnAndWarningsGoFiveSecondsAfterTheFirst) {
    TestMenu t;
    t.start();
    MainMenuScr& m = t.menu();
    t.saved_slot(2, 100, 3, 1);
    t.saved_slot(3, 100, 3, 1, false);  // "YES" but no file
    t.saved_slot(0, 11, 14, 0);
    m.MB_TabOn_LoadGame();
    tabula::TaskRunner& clock = t.tasks();
    // With the fixed-step clock each advance counts as half a second whatever number it is given,
    // so the advance(0) calls below do move time: six of them make 3 s.
    clock.set_clock(tabula::Clock::FixedStep, 0.5);

    m.SAV_P_TabOn_Slots(1);  // empty
    EXPECT_EQ(t.warning_line(), "Empty slot\n");
    // The file name is set from the tapped slot even when the slot turns out to be empty, so a
    // filled Data_SaveLoadFileName does not mean that a game can be loaded.
    EXPECT_TRUE(m.Data_SaveLoadFileName == "Slot_1.sv");
    for (int i = 0; i < 6; ++i) clock.advance(0);  // 3 s
    m.SAV_P_TabOn_Slots(3);  // its file is missing
    // The second warning is added below the first and does not restart the timer. It comes at 3 s
    // and goes with the first at 5 s, so it is on screen for just 2 s.
    EXPECT_EQ(t.warning_line(), "Empty slot\nThe save file is not found in:\n" + t.saves() + "\n");
    for (int i = 0; i < 3; ++i) clock.advance(0);  // 4.5 s
    EXPECT_NE(t.warning_line(), "");
    clock.advance(0);  // 5 s after the first warning: both go
    EXPECT_EQ(t.warning_line(), "");
    // The running flag has to fall together with the text, or the warning line would be empty
    // while its timer still counted as running.
    EXPECT_FALSE(m.M_UI_Wrm_TimerIsRunning);
    EXPECT_FALSE(shown(m.SUR_P_Main));

    // A slot with a game and a file brings the question instead of a warning. WhatIssue and WhatID
    // carry what was asked until the answer comes, and the save list is hidden meanwhile.
    m.SAV_P_TabOn_Slots(0);
    EXPECT_TRUE(m.Data_SaveLoadFileName == "Slot_AutoSave.sv");
    EXPECT_TRUE(shown(m.SUR_P_Main));
    EXPECT_TRUE(m.SUR_P_WhatIssue == "SAV_P_Load");
    EXPECT_EQ(m.SUR_P_WhatID, 0);
    EXPECT_FALSE(shown(m.SAV_P_Main));
}

// A tap goes through the tap rule: the row's outline is switched on, the handler finds the row by it
// and switches it off again.
TEST(MenuSaves, ATappedRowIsFoundByItsOutline) {
    TestMenu t;
    t.start();
    MainMenuScr& m = t.menu();
    t.saved_slot(5, 3, 2, 0);
    m.MB_TabOn_LoadGame();
    tabula::Button* row = m.SAV_P_Slots_GOBs[5]->node()->get<tabula::Button>();
    ASSERT_NE(row, nullptr);
    // The click is made on the row's own button rather than by calling SAV_P_TabOn_Slots(5),
    // because the handler is not told the row: it has to work it out from the outline.
    row->click();
    EXPECT_EQ(m.SUR_P_WhatID, 5);
    EXPECT_TRUE(m.SUR_P_WhatIssue == "SAV_P_Load");
    // An outline left on would mean two marked rows at the next tap, and the handler could then
    // take the wrong one.
    for (tabula::Outline* o : m.SAV_P_Slots_Outlines) EXPECT_FALSE(o->enabled);
}

TEST(MenuSaves, YesLoadsTheSlotInTheSceneOfItsMapOrWarnsOfAnUnknownMap) {
    // Maps 0 to 2 exist; 3 and -1 are the nearest values outside that range on either side. Each
    // gets a fresh menu, since scene requests and prefs would otherwise carry over from the map
    // before.
    for (int map : {0, 1, 2, 3, -1}) {
        SCOPED_TRACE(map);
        TestMenu t;
        t.start();
        MainMenuScr& m = t.menu();
        t.saved_slot(4, 20, 8, map);
        m.MB_TabOn_LoadGame();
        m.SAV_P_TabOn_Slots(4);
        m.SUR_P_TabOn_Buttons("Yes");
        if (map >= 0 && map <= 2) {
            // The slot to load is handed over through this key. The default of -7 is no slot
            // number, so a missing key cannot pass for a stored one.
            EXPECT_EQ(t.prefs.get_int("Save_Slot_ForLoad", -7), 4);
            EXPECT_TRUE(shown(m.LOA_P_Main));
            EXPECT_FALSE(shown(m.SAV_P_Main));
            ASSERT_EQ(t.app.scene_requests().size(), 1u);
            // Scene 0 is the menu, so the scene of a map has the index map + 1: map 2 is asked for
            // as scene 3.
            EXPECT_EQ(t.app.scene_requests()[0].index, map + 1);
            EXPECT_TRUE(t.app.scene_requests()[0].async);
        } else {
            // The map is checked before anything is handed over: on an unknown map no slot is left
            // in the prefs, no loading panel covers the menu and no scene is asked for.
            EXPECT_FALSE(t.prefs.has_key("Save_Slot_ForLoad"));
            EXPECT_FALSE(shown(m.LOA_P_Main));
            EXPECT_TRUE(shown(m.SAV_P_Main)) << "the save list stays";
            EXPECT_EQ(t.warning_line(), "This saved game is of a map the game does not have\n");
            EXPECT_TRUE(t.app.scene_requests().empty());
        }
    }
}

// The loading panel's progress: fills and label at progress / 0.9 (0.45 of the engine's is half).
TEST(MenuLoading, ProgressFillsTheBarsAndTheLabel) {
    EXPECT_EQ(loading_percent_text(0.5f), "50%");
    // 0.125 is exact in binary, so this is a true half: 12.5 becomes 13, where rounding halves to
    // even would give 12. The 37.5 below becomes 38 under either rule, so this is the line that
    // tells them apart.
    EXPECT_EQ(loading_percent_text(0.125f), "13%") << "halves away from zero";
    EXPECT_EQ(loading_percent_text(0.375f), "38%");
    EXPECT_EQ(loading_percent_text(0), "0%");
    EXPECT_EQ(loading_percent_text(1), "100%");

    TestMenu t;
    t.start();
    MainMenuScr& m = t.menu();
    // The loader is declared after the menu and so is destroyed before it. The app holds a pointer
    // to it, which is why the test detaches it at the end.
    tabula::SceneLoader loader;
    t.app.attach_scene_loader(&loader);
    // A scene built in two stages: half of it, then the rest.
    loader.register_staged_scene(2, []() -> tabula::SceneBuild {
        // Half of the build counts as 0.5 x 0.9 = 0.45 of the engine's progress, and the panel
        // divides by 0.9 again: 0.45 / 0.9 gives 50%.
        co_yield 0.5f;
        co_return std::make_unique<tabula::SceneBase>();
    });
    m.LOA_P_DoStart(2);
    EXPECT_EQ(m.LOA_P_Slider_Text->text, "0%") << "the first update runs at once";
    loader.end_frame();  // the first stage: the load is at 0.45
    // The loader's stage alone does not change the label. The panel's task reads the progress when
    // the tasks advance, so this step has to follow end_frame.
    t.tasks().advance(1.0 / 120);
    EXPECT_EQ(m.LOA_P_Slider_Text->text, "50%");
    EXPECT_FLOAT_EQ(m.LOA_P_Slider_Progress->fill_amount(), 0.5f);
    EXPECT_FLOAT_EQ(m.LOA_P_Map_Progress->fill_amount(), 0.5f);
    t.app.attach_scene_loader(nullptr);
}

// --- Information dialog ------------------------------------------------------------------------------

TEST(MenuInformation, HeightComesFromTheTextAndTheTopicsExtraLines) {
    TestMenu t;
    t.start();
    MainMenuScr& m = t.menu();
    // The expected heights follow 30 for each line, with the text's length / 25 rounded down as
    // its lines, plus the topic's extra lines, here 1. So 24 characters give (0 + 1) x 30 = 30, 25
    // give (1 + 1) x 30 = 60 and 100 give (4 + 1) x 30 = 150.
    m.T_INF_P_Texts_EmptyLineFeeds_Floats[4] = 1;
    const struct {
        std::string text;
        float height;
    } cases[] = {{std::string(24, 'a'), 30}, {std::string(25, 'a'), 60}, {"", 30}, {std::string(100, 'a'), 150}};
    for (const auto& c : cases) {
        m.T_INF_P_Texts_Ss[4] = c.text;
        m.INF_P_Content_Tr->offset.y = 300;  // scrolled down
        m.INF_P_TabOn_Buttons("NG_B");
        EXPECT_FLOAT_EQ(m.INF_P_Content_Tr->size.y, c.height) << c.text.size();
        // The resting offset at the top is -1, not 0; the 300 set before each opening makes sure
        // that the reset is really seen.
        EXPECT_FLOAT_EQ(m.INF_P_Content_Tr->offset.y, -1) << "back to the top";
        EXPECT_EQ(m.INF_P_Main_Txt->text, c.text);
    }
    // A topic the dialog does not know keeps the labels and counts no extra lines.
    m.INF_P_TabOn_Buttons("Unknown");
    // The text of the last case is still there: 100 characters are 4 lines, and without an extra
    // line the height is 4 x 30 = 120 instead of 150.
    EXPECT_EQ(m.INF_P_Main_Txt->text, std::string(100, 'a'));
    EXPECT_FLOAT_EQ(m.INF_P_Content_Tr->size.y, 120);
    // "Null" opens nothing.
    m.INF_P_Main->set_active(false);
    m.INF_P_TabOn_Buttons("Null");
    EXPECT_FALSE(shown(m.INF_P_Main));
}

TEST(MenuInformation, EachTopicFillsItsEntryAndReturnsWhereItsTableSays) {
    const struct {
        const char* topic;
        const char* title;
        // Topics that begin with "NG_" are opened from the new-game panel and go back to it; the
        // other three go back to the main buttons.
        bool to_main_buttons;
    } cases[] = {
        {"Ads_Note", "Avertising in game", true}, {"NG_M", "Panel of map and scenario", false},
        {"NG_R", "Panel of regions", false},      {"NG_T", "Panel of countries", false},
        {"NG_B", "Panel of balance", false},      {"NG_P", "Player choose panel", false},
        {"LastUpdate_Note", "Game version", true}, {"FAQ", "Answers to the FAQ", true},
    };
    TestMenu t;
    t.start();
    MainMenuScr& m = t.menu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic);
        // One menu serves all the topics, so the panels are put back to the same start each time.
        // Otherwise a panel left open by the topic before could satisfy the checks on its own.
        m.P_MainButtons->set_active(true);
        m.P_ShadowBG->set_active(false);
        m.P_NewGame->set_active(false);
        const int bg = m.BG_Currenting_ID;
        m.INF_P_TabOn_Buttons(c.topic);
        EXPECT_TRUE(shown(m.INF_P_Main) && shown(m.P_ShadowBG) && !shown(m.P_MainButtons));
        EXPECT_EQ(m.INF_P_Title_Txt->text, c.title);
        m.INF_P_TabOn_Accept();
        EXPECT_FALSE(shown(m.INF_P_Main));
        EXPECT_EQ(shown(m.P_MainButtons), c.to_main_buttons);
        EXPECT_EQ(shown(m.P_NewGame), !c.to_main_buttons);
        // The shadow background belongs to the panels above it: it stays with the new-game panel
        // and goes when the main buttons return.
        EXPECT_EQ(shown(m.P_ShadowBG), !c.to_main_buttons);
        EXPECT_EQ(m.BG_Currenting_ID != bg, c.to_main_buttons) << "a return to the main buttons changes the colour";
    }
    m.INF_P_TabOn_Buttons("LastUpdate_Note");
    EXPECT_EQ(m.INF_P_Main_Txt->text,
              std::string("You have installed the latest version of the game.\n\nThe version is: <color=#E6E6E6>") + kGameVersion +
                  "</color>");
}

// --- Confirmation dialog -------------------------------------------------------------------------------

namespace {

// The buttons a question shows: Y yes, N no, G go to the scenario, D do not save, C cancel.
std::string buttons_shown(const MainMenuScr& m) {
    // The letters are added in a fixed order, so a set of buttons can be compared as one string:
    // "GDC" is the question about unsaved edits, "YN" a plain one, and an empty string means that
    // no button is shown.
    std::string s;
    if (shown(m.SUR_P_Butt_Yes)) s += 'Y';
    if (shown(m.SUR_P_Butt_No)) s += 'N';
    if (shown(m.SUR_P_Butt_GoToTheScenario)) s += 'G';
    if (shown(m.SUR_P_Butt_DontSaveTheScenario)) s += 'D';
    if (shown(m.SUR_P_Butt_Cancel)) s += 'C';
    return s;
}

}  // namespace

TEST(MenuQuestions, EachKeyAsksItsTextWithItsButtons) {
    const std::string unsaved = "You have edited or renamed the current scenario, and have not saved it.\n\nIf you want to save it, go to the scenario\nand click <color=#0CA9DB>Save</color> or <color=#0CA9DB>Save as new</color>";
    const std::string link = "Open the link:\n\nhttps://video.test/tabula";
    const struct {
        const char* key;
        // The first pair is expected without edits, the second with them. Quit, tutorial and load
        // change to the unsaved question once the scenario is edited; the switch and start keys
        // ask it in both cases; deletions and links ignore the edits.
        std::string text, buttons, edited_text, edited_buttons;
    } cases[] = {
        {"MB_Tutorial", "Start tutorial?\n\nIt is recommended to complete the tutorial <color=#e6e6e6>two times</color>", "YN", unsaved, "GDC"},
        {"MB_Quit", "Quit game?", "YN", unsaved, "GDC"},
        {"SAV_P_Load", "Load game?", "YN", unsaved, "GDC"},
        {"NG_M_Switch_Scenario", unsaved, "GDC", unsaved, "GDC"},
        {"NG_M_Switch_Map", unsaved, "GDC", unsaved, "GDC"},
        {"NG_P_Start", unsaved, "GDC", unsaved, "GDC"},
        {"NG_P_StartAsSpectator", unsaved, "GDC", unsaved, "GDC"},
        {"NG_M_Delete_Scenario", "Delete the scenario?", "YN", "Delete the scenario?", "YN"},
        {"NG_T_Team_Delete", "Delete the team?", "YN", "Delete the team?", "YN"},
        {"NG_T_Team_DeleteFromAttitudes", "Delete the team from the attitudes?", "YN", "Delete the team from the attitudes?", "YN"},
        {"MB_Open_Url", link, "YN", link, "YN"},
        {"MB_P_Open_Url", link, "YN", link, "YN"},
        {"DNS_P_Open_Url", link, "YN", link, "YN"},
    };
    TestMenu t;
    t.start();
    MainMenuScr& m = t.menu();
    // The scene's own headless audio records the question's sound.
    auto& audio = static_cast<tabula::HeadlessAudio&>(t.graph().audio());
    for (const auto& c : cases) {
        for (bool edited : {false, true}) {
            SCOPED_TRACE(std::string(c.key) + (edited ? " edited" : ""));
            m.NG_HasBeenEdited = edited;
            m.SUR_P_WhatIssue = c.key;
            m.SUR_P_WhatUrl = "https://video.test/tabula";
            // Cleared before each opening, so that the count of one below belongs to this question
            // alone.
            audio.clear_calls();
            m.SUR_P_DoOpen();
            EXPECT_EQ(m.SUR_P_Main_Txt->text, edited ? c.edited_text : c.text);
            // Markup is needed for the colour tags in the menu's own texts and is off for links,
            // which is why the expected value is found by comparing with the link text.
            EXPECT_EQ(m.SUR_P_Main_Txt->markup, (edited ? c.edited_text : c.text) != link) << "a link is shown as it is";
            EXPECT_EQ(buttons_shown(m), edited ? c.edited_buttons : c.buttons);
            EXPECT_TRUE(shown(m.SUR_P_Main) && shown(m.P_ShadowBG));
            for (tabula::Node* hidden : {m.P_MainButtons, m.P_NewGame, m.SAV_P_Main}) EXPECT_FALSE(shown(hidden));
            ASSERT_EQ(audio.calls().size(), 1u) << "the question's sound";
            EXPECT_EQ(audio.calls()[0].source, m.AUD_SUR_P_Opened->source_id());
        }
    }
    // With the sounds off the question is silent.
    m.SP_TabOn_ButtonSwitch_SFX(0);
    // Cleared after the switch and not before it, so that a sound made by the switch itself would
    // not count against the question.
    audio.clear_calls();
    m.SUR_P_DoOpen();
    EXPECT_TRUE(audio.calls().empty());
}

// Only an absolute http or https link without spaces or control characters, at most 2,048 bytes, may be
// said Yes to; it is opened through the app's opener on Yes and never on No. A link is shown as it is,
// a link of more than 200 characters by its first 160 and last 30 around an ellipsis.
TEST(MenuQuestions, LinksAreShownAsTheyAreAndOpenedOnlyOnYes) {
    const std::string ellipsis = "\xE2\x80\xA6";
    // The prefix used below has 15 characters. With 185 more the link has 200 and stays whole.
    // With 2,000 and "/end" it has 2,019, within the limit but shortened: the first 160 are 15 +
    // 145, the last 30 are 26 + 4. With 3,000 more it passes 2,048 bytes and cannot be opened.
    const std::string long_path(2000, 'x');
    const struct {
        std::string url;
        bool openable;
        std::string shown;  // empty: the link itself
    } cases[] = {
        {"https://video.test/tabula", true, ""},     {"http://chat.test/x?a=<color=red>b</color>", true, ""},
        {"javascript:alert(1)", false, ""},          {"file:///etc/passwd", false, ""},
        {"data:text/html,hi", false, ""},            {"https://a.test/two words", false, ""},
        {"https://a.test/" + std::string(185, 'x'), true, ""},  // 200 characters: whole
        {"https://a.test/" + long_path + "/end", true, "https://a.test/" + std::string(145, 'x') + ellipsis + std::string(26, 'x') + "/end"},
        {"https://a.test/" + std::string(3000, 'x'), false, "https://a.test/" + std::string(145, 'x') + ellipsis + std::string(30, 'x')},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.substr(0, 40));
        TestMenu t;
        t.start();
        MainMenuScr& m = t.menu();
        m.SUR_P_WhatIssue = "MB_P_Open_Url";
        m.SUR_P_WhatUrl = c.url;
        m.SUR_P_DoOpen();
        EXPECT_EQ(m.SUR_P_Main_Txt->text, "Open the link:\n\n" + (c.shown.empty() ? c.url : c.shown));
        // With markup on, the colour tag inside one of these links would be taken as formatting
        // and drop out of the text, and the player would agree to a link other than the one shown.
        EXPECT_FALSE(m.SUR_P_Main_Txt->markup);
        EXPECT_EQ(buttons_shown(m), c.openable ? "YN" : "N");
        m.SUR_P_TabOn_Buttons("No");
        EXPECT_TRUE(t.app.links().empty());
        m.SUR_P_DoOpen();
        // Yes is sent even for links whose Yes button is hidden, so the refusal has to hold in the
        // handler and not just in the choice of buttons.
        m.SUR_P_TabOn_Buttons("Yes");
        if (c.openable) {
            ASSERT_EQ(t.app.links().size(), 1u);
            EXPECT_EQ(t.app.links()[0].url, c.url);
            EXPECT_TRUE(t.app.links()[0].opened);
        } else {
            // A refused link may leave no record, or one marked as not opened; both are accepted
            // here.
            for (const auto& l : t.app.links()) EXPECT_FALSE(l.opened);
        }
    }
}

TEST(MenuQuestions, LinkButtonsAskWithTheirLinks) {
    // The link is emptied in the values the menu is built from, before it starts, since the start
    // decides which buttons are hidden.
    TestMenu t(Language::English, [](MenuValues& v) { v.links.social.clear(); });
    t.start();
    MainMenuScr& m = t.menu();
    ASSERT_EQ(m.MB_Social_Buttons.size(), 5u);
    EXPECT_FALSE(shown(m.MB_Social_Buttons[1])) << "a button whose link is empty is hidden";
    for (int k : {0, 2, 3, 4}) EXPECT_TRUE(shown(m.MB_Social_Buttons[static_cast<std::size_t>(k)]));
    const struct {
        int code;
        const char* url;
    } cases[] = {{-305, "https://store.test/tabula"},   {-303, "https://video.test/tabula"},
                 {-302, "https://chat.test/invite"},    {-301, "https://messenger.test/tabula"},
                 {-7, "https://messenger.test/tabula"}};  // another code: the link asked last
    // The order of the cases matters: code -7 is unknown and leaves the link as it was, so it must
    // come right after -301, whose link it is expected to repeat.
    for (const auto& c : cases) {
        m.MB_TabOn_Social(c.code);
        EXPECT_TRUE(m.SUR_P_WhatIssue == "MB_P_Open_Url");
        EXPECT_EQ(m.SUR_P_WhatUrl.view(), c.url) << c.code;
        m.SUR_P_TabOn_Buttons("No");
    }
    m.SP_TabOn_ButtonSwitch_Language(1);
    // The links are chosen at the tap, by the language and the store flag of that moment. The same
    // code -302 now gives the link for language 1, and -305 below follows the flag set just before
    // it.
    m.MB_TabOn_Social(-302);
    EXPECT_EQ(m.SUR_P_WhatUrl.view(), "https://chat.test/invite-ru");
    m.Game_Is_Rustore = true;
    m.MB_TabOn_Social(-305);
    EXPECT_EQ(m.SUR_P_WhatUrl.view(), "https://other-store.test/tabula");
}

// The closing step by the key's prefix, for every button ("Null" is the background tap).
TEST(MenuQuestions, ClosingReturnsToThePanelOfTheKey) {
    const struct {
        const char* key;
        const char* button;
        const char* back_to;  // the panel shown afterwards
    } cases[] = {
        {"MB_Quit", "No", "main"},           {"MB_Quit", "Null", "main"},       {"MB_Tutorial", "Cancel", "main"},
        {"MB_P_Open_Url", "No", "main"},     {"MB_Open_Url", "Null", "main"},   {"DNS_P_Open_Url", "No", "news"},
        {"DNS_P_Open_Url", "Null", "news"},  {"SAV_P_Load", "No", "saves"},     {"SAV_P_Load", "Null", "saves"},
        {"NG_M_Delete_Scenario", "No", "new game"}, {"NG_T_Team_Delete", "Null", "new game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " / " + c.button);
        TestMenu t;
        t.start();
        MainMenuScr& m = t.menu();
        // Read before the question opens, because the closing step changes the colour on a return
        // to the main buttons and leaves it alone on a return to any other panel.
        const int bg = m.BG_Currenting_ID;
        m.SUR_P_WhatIssue = c.key;
        m.SUR_P_WhatUrl = "https://video.test/tabula";
        m.SUR_P_DoOpen();
        if (std::string(c.button) == "Null") {
            // A tap on the background answers an open question like "Null": it closes it without
            // doing what was asked, as the empty links and the missing quit request at the end
            // confirm.
            m.UI_TabOn_BGPanel();
        } else {
            m.SUR_P_TabOn_Buttons(c.button);
        }
        const std::string to = c.back_to;
        EXPECT_FALSE(shown(m.SUR_P_Main));
        EXPECT_EQ(shown(m.P_MainButtons), to == "main");
        EXPECT_EQ(shown(m.P_ShadowBG), to != "main");
        EXPECT_EQ(shown(m.DNS_P_Main), to == "news");
        EXPECT_EQ(shown(m.SAV_P_Main), to == "saves");
        EXPECT_EQ(shown(m.P_NewGame), to == "new game");
        EXPECT_EQ(m.BG_Currenting_ID != bg, to == "main");
        EXPECT_TRUE(t.app.links().empty());
        EXPECT_FALSE(t.app.quit_requested());
    }
}

TEST(MenuQuestions, QuitRecordsAQuitAndTheEditedAnswersGoOnOrToTheScenario) {
    {
        TestMenu t;
        t.start();
        t.menu().MB_TabOn_Quit();
        t.menu().SUR_P_TabOn_Buttons("Yes");
        EXPECT_TRUE(t.app.quit_requested());
    }
    {
        TestMenu t;
        t.start();
        t.menu().NG_HasBeenEdited = true;
        t.menu().MB_TabOn_Quit();
        t.menu().SUR_P_TabOn_Buttons("DontSaveScenario");
        // With edits pending, Quit shows no Yes button; "DontSaveScenario" takes its place and
        // carries on with the action that was asked about.
        EXPECT_TRUE(t.app.quit_requested()) << "as Yes";
    }
    {
        TestMenu t;
        t.start();
        MainMenuScr& m = t.menu();
        m.NG_HasBeenEdited = true;
        m.MB_TabOn_Quit();
        m.SUR_P_TabOn_Buttons("GoToScenario");
        // Opening the scenario takes some further task steps, so the panels are checked after
        // these have run.
        t.settle();
        EXPECT_FALSE(t.app.quit_requested());
        EXPECT_TRUE(shown(m.P_NewGame) && shown(m.NG_M_Main) && shown(m.P_ShadowBG) && !shown(m.P_MainButtons));
        EXPECT_TRUE(m.NG_HasBeenEdited) << "the edits are kept";
    }
    {
        TestMenu t;
        t.start();
        MainMenuScr& m = t.menu();
        t.saved_slot(1, 3, 3, 0);
        m.NG_HasBeenEdited = true;
        m.MB_TabOn_LoadGame();
        m.SAV_P_TabOn_Slots(1);
        m.SUR_P_TabOn_Buttons("GoToScenario");
        EXPECT_TRUE(shown(m.P_NewGame) && !shown(m.SAV_P_Main));
        // Going to the scenario drops the pending load: slot 1 holds a game, but no scene is asked
        // for. The player has to choose the slot again after dealing with the edits.
        EXPECT_TRUE(t.app.scene_requests().empty());
    }
    {
        // Yes to the tutorial returns to the main buttons, under the launch's loading panel; the scene
        // is asked for later (tests/tutorial/launch_test.cpp).
        TestMenu t;
        t.start();
        t.menu().MB_TabOn_Tutorial();
        t.menu().SUR_P_TabOn_Buttons("Yes");
        EXPECT_TRUE(shown(t.menu().P_MainButtons));
        EXPECT_TRUE(shown(t.menu().LOA_P_Main));
        EXPECT_TRUE(t.app.scene_requests().empty());
    }
}

TEST(MenuQuestions, SwitchAnswersSetTheSelectionAndSetUpAgain) {
    TestMenu t;
    t.start();
    MainMenuScr& m = t.menu();
    m.NG_HasBeenEdited = true;
    m.SUR_P_WhatIssue = "NG_M_Switch_Map";
    // For the switch keys WhatID is the target, here map 1. It has to be set before the answer is
    // sent, because the handler takes the new selection from it.
    m.SUR_P_WhatID = 1;
    m.SUR_P_DoOpen();
    m.SUR_P_TabOn_Buttons("DontSaveScenario");
    t.settle();
    // Choosing not to save gives the edits up, so the flag must fall; if it stayed, the next
    // action would ask about edits that no longer exist.
    EXPECT_FALSE(m.NG_HasBeenEdited);
    EXPECT_EQ(m.NG_M_Map_Selected_Previous, 0);
    EXPECT_EQ(m.NG_M_Map_Selected, 1);
    EXPECT_EQ(m.Regs_Owner.size(), 162u) << "the working scenario is map 1's";
    // A change of map also selects a scenario, slot 0 of the new map, and its owners are loaded
    // into the working arrays.
    EXPECT_EQ(m.Regs_Owner, scenario(m, 1, 0).Regs_Owner);

    m.SUR_P_WhatIssue = "NG_M_Switch_Scenario";
    m.SUR_P_WhatID = 2;
    // The question is not opened this time: the answer is worked out from WhatIssue and WhatID
    // alone. The selection moves from slot 0 to slot 2, and the old one is kept as the previous
    // selection.
    m.SUR_P_TabOn_Buttons("DontSaveScenario");
    t.settle();
    EXPECT_EQ(m.NG_M_Scenario_Selected_Previous, 0);
    EXPECT_EQ(m.NG_M_Scenario_Selected, 2);
    EXPECT_EQ(m.Regs_Owner, scenario(m, 1, 2).Regs_Owner);
    EXPECT_TRUE(m.NG_B_Age_Setted == "1800") << "map 1 slot 2 (1846) plays in the age 1800";
}
