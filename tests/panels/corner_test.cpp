// The corner panel's tabs on the small world: opening and closing, the technology tree's selection,
// research and badge, the cancel question's Yes, and the news list.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "texts/language_scr.h"
#include "texts/text_codes.h"
#include "ui_driver.h"

using namespace fixture;
using tabula::kYES;

namespace {

// A part of a widget, which the test needs to be there.
template <class T>
T& part(const tabula::Node* widget) {
    // A null widget and a widget without the part end in the same throw, so a caller gets a usable
    // reference or a failed test that says why, and a null pointer is never followed.
    T* p = widget ? widget->get<T>() : nullptr;
    if (!p) throw std::logic_error("a widget without its part");
    return *p;
}

// Opens a tab through its corner button's handler and runs the opening to its end.
void open_tree(World& w) {
    // The opening paints the tree from the country's data, so a test writes its flags, running
    // research and turn tables before calling this. What it changes afterwards, such as a button's
    // colour, is there to see whether a later tap leaves it alone.
    w.hub().CRN_Button_Technologies();
    w.scene().tasks().run_until_idle();
}
void open_news(World& w) {
    w.hub().CRN_Button_Newses();
    w.scene().tasks().run_until_idle();
}

// A tap on a technology button as the scene binds it (its outline off, then the selection).
void tap(tabula::Image* tech) { part<tabula::Button>(tech->node()).click(); }

tabula::Image* region_1(GamePlayScr& h, int i) { return h.TCK_P_TButts_Region_1_Line_Images[static_cast<std::size_t>(i)]; }

bool shown(const tabula::Node* o) { return o->active_in_tree(); }

// The one action button shown ("" when none, "several" when more).
std::string action_shown(const GamePlayScr& h) {
    const std::pair<const char*, tabula::Node*> all[] = {{"research", h.TCK_P_Butt_Research},
                                                         {"cancel", h.TCK_P_Butt_CancelResearch},
                                                         {"another", h.TCK_P_Butt_YouHaveAnotherResearching},
                                                         {"researched", h.TCK_P_Butt_YouHaveAlreadyResearched}};
    // Starts empty and takes the first shown button's name; a further one turns it into "several",
    // and it stays so. With both research and cancel shown the result is "several", which equals
    // no expected action, so comparing one string also proves that the other three buttons are
    // hidden.
    std::string found;
    for (const auto& [name, button] : all)
        if (shown(button)) found = found.empty() ? name : "several";
    return found;
}
// Reads the flag whether or not the button is on show, so the result means something only once
// action_shown() has returned "research".
bool research_interactable(const GamePlayScr& h) { return part<tabula::Button>(h.TCK_P_Butt_Research).interactable; }

TEST(TechnologyTree, TheDetailPanelShowsTheActionThatFitsThePlayersResearch) {
    // The rows are built before any world exists. That is why the button is a function of the hub
    // and not a pointer: the widgets belong to the World that the loop makes for that row.
    struct Row {
        const char* name;
        std::function<void(World&)> setup;
        std::function<tabula::Image*(GamePlayScr&)> button;
        const char* action;
        bool interactable;  // of Research, where it shows
        // The text of the turns label: "0" for a researched technology, the turns left for the one
        // under research, and otherwise what the selected technology takes.
        const char* turns;
    };
    auto region_1_0 = [](GamePlayScr& h) { return region_1(h, 0); };
    const Row rows[] = {
        {"nothing researched yet", [](World&) {}, region_1_0, "research", true, "2"},
        {"researched", [](World& w) { w.country(kHuman).Ctr_Tech_Region_Line_1[0] = kYES; }, region_1_0, "researched", true, "0"},
        {"this one under research, 1 turn left",
         [](World& w) {
             // A running research is two fields of the country, the technology's id and its turns
             // left. The id names group, line and index, so Region_L1_0 is
             // Ctr_Tech_Region_Line_1[0]. One turn left, where the full research takes 2, shows
             // that the label counts what remains.
             w.country(kHuman).Ctr_Tech_ResearchingTech_Str = "Region_L1_0";
             w.country(kHuman).Ctr_Tech_TurnsLeft = 1;
         },
         region_1_0, "cancel", true, "1"},
        {"another under research",
         [](World& w) {
             // The id differs from that of the button tapped, which is what makes the panel offer
             // "another" instead of "cancel".
             w.country(kHuman).Ctr_Tech_ResearchingTech_Str = "Army_L1_0";
             w.country(kHuman).Ctr_Tech_TurnsLeft = 2;
         },
         region_1_0, "another", true, "2"},
        {"predecessor missing", [](World&) {}, [](GamePlayScr& h) { return h.TCK_P_TButts_Army_1_Line_Images[1]; }, "research", false, "2"},
        {"the last of a line with 3 turns, predecessor held",
         [](World& w) { w.country(kHuman).Ctr_Tech_Army_Line_2[1] = kYES; },
         [](GamePlayScr& h) { return h.TCK_P_TButts_Army_2_Line_Images[2]; }, "research", true, "3"},
        {"no region", [](World& w) { w.country(kHuman).Ctr_Regions_Amt = 0; }, region_1_0, "research", false, "2"},
    };
    for (const Row& row : rows) {
        // A new world for each row, so that flags, running research and the selection of one row
        // can't reach the next.
        World w;
        GamePlayScr& h = w.hub();
        row.setup(w);
        open_tree(w);
        // The tree has to open with nothing selected. Without these two checks, the swap from hint
        // to detail panel after the tap would prove nothing.
        ASSERT_TRUE(shown(h.TCK_P_Selected_HintP)) << row.name;
        ASSERT_FALSE(shown(h.TCK_P_Selected_MainP)) << row.name;
        tabula::Image* button = row.button(h);
        tap(button);
        EXPECT_TRUE(shown(h.TCK_P_Selected_MainP)) << row.name;
        EXPECT_FALSE(shown(h.TCK_P_Selected_HintP)) << row.name;
        EXPECT_EQ(action_shown(h), row.action) << row.name;
        // In the other rows the Research button is hidden and the row's interactable value is not
        // looked at. Of the four rows that do show it, two expect it enabled; the missing
        // predecessor and the country without regions expect it greyed out.
        if (std::string(row.action) == "research") {
            EXPECT_EQ(research_interactable(h), row.interactable) << row.name;
        }
        EXPECT_EQ(h.TCK_P_Selected_TurnsAmount->text, row.turns) << row.name;
        EXPECT_EQ(button->color, h.Col_UI_ST_Buton_Selected) << row.name;
        EXPECT_TRUE(part<tabula::Outline>(button->node()).enabled) << row.name << ": the outline is back on";
        // The expected name is read from the tapped button's own caption, so the check holds
        // whatever the texts say and fails if the panel describes a different technology.
        EXPECT_EQ(h.TCK_P_Selected_Name->text, part<tabula::Text>(button->node()->find_child("Caption")).text) << row.name;
        EXPECT_FALSE(h.TCK_P_Selected_Description->text.empty()) << row.name;
    }
}

TEST(TechnologyTree, OpensPaintedByState) {
    World w;
    GamePlayScr& h = w.hub();
    DataClass_Ctr& me = w.country(kHuman);
    me.Ctr_Tech_Army_Line_1[0] = kYES;
    me.Ctr_Tech_ResearchingTech_Str = "Army_L1_1";
    me.Ctr_Tech_TurnsLeft = 2;
    open_tree(w);
    // Nothing in the setup marks the two main technologies, yet both open as researched. They are
    // the 2 that research_everything_in_play() starts its count from.
    EXPECT_EQ(h.TCK_P_TButt_Army_Main_Image->color, h.Col_UI_ST_Buton_Researched) << "held from the start";
    EXPECT_EQ(h.TCK_P_TButt_Region_Main_Image->color, h.Col_UI_ST_Buton_Researched);
    EXPECT_EQ(h.TCK_P_TButts_Army_1_Line_Images[0]->color, h.Col_UI_ST_Buton_Researched);
    EXPECT_EQ(h.TCK_P_TButts_Army_1_Line_Images[1]->color, h.Col_UI_ST_Buton_Researching);
    EXPECT_EQ(h.TCK_P_TButts_Army_1_Line_Images[2]->color, h.Col_UI_ST_Buton_UnResearched);
    // Out of play: the buttons past those in play (army line 1 from 3, region lines 2 and 3 from 2).
    EXPECT_TRUE(shown(h.TCK_P_TButts_Army_1_Line_Images[2]->node()));
    EXPECT_FALSE(shown(h.TCK_P_TButts_Army_1_Line_Images[3]->node()));
    EXPECT_TRUE(shown(h.TCK_P_TButts_Region_2_Line_Images[1]->node()));
    EXPECT_FALSE(shown(h.TCK_P_TButts_Region_2_Line_Images[2]->node()));
    EXPECT_TRUE(shown(h.TCK_P_TButts_Region_4_Line_Images[0]->node()));
    EXPECT_FALSE(shown(h.TCK_P_TButts_Region_4_Line_Images[1]->node()));
}

TEST(TechnologyTree, TheSameButtonTappedTwiceGoesBackToTheHintInItsStateColour) {
    struct Row {
        const char* name;
        bool researched;
        // A pointer to member, because the colour belongs to a hub that doesn't exist yet when the
        // table is built; the loop reads it with h.*row.colour.
        tabula::Color GamePlayScr::*colour;
    } rows[] = {{"not researched", false, &GamePlayScr::Col_UI_ST_Buton_UnResearched},
                {"researched", true, &GamePlayScr::Col_UI_ST_Buton_Researched}};
    for (const Row& row : rows) {
        World w;
        GamePlayScr& h = w.hub();
        if (row.researched) w.country(kHuman).Ctr_Tech_Region_Line_1[0] = kYES;
        open_tree(w);
        // The first tap sets the selected id to Region_L1_0, the second puts it back to kNull and
        // the button back to its state colour. The id has to be cleared along with the panel, as
        // the third tap must count as a new selection and not as one more repeat.
        tap(region_1(h, 0));
        tap(region_1(h, 0));
        EXPECT_TRUE(shown(h.TCK_P_Selected_HintP)) << row.name;
        EXPECT_FALSE(shown(h.TCK_P_Selected_MainP)) << row.name;
        EXPECT_EQ(region_1(h, 0)->color, h.*row.colour) << row.name;
        EXPECT_EQ(h.TCK_P_SelectedTech_Str, tabula::kNull) << row.name;
        // A third tap selects it again.
        tap(region_1(h, 0));
        EXPECT_TRUE(shown(h.TCK_P_Selected_MainP)) << row.name;
        EXPECT_EQ(h.TCK_P_SelectedTech_Str, "Region_L1_0") << row.name;
    }
}

TEST(TechnologyTree, AnotherTapGivesThePreviousButtonItsColourBack) {
    World w;
    GamePlayScr& h = w.hub();
    open_tree(w);
    tap(region_1(h, 0));
    tap(h.TCK_P_TButts_Army_3_Line_Images[0]);
    EXPECT_EQ(region_1(h, 0)->color, h.Col_UI_ST_Buton_UnResearched);
    EXPECT_EQ(h.TCK_P_TButts_Army_3_Line_Images[0]->color, h.Col_UI_ST_Buton_Selected);
    // The hub keeps the id selected now and the one before it. After the two taps they are
    // Army_L3_0 and Region_L1_0, and the button of the earlier one is back in the colour of its
    // state.
    EXPECT_EQ(h.TCK_P_SelectedTech_Str, "Army_L3_0");
    EXPECT_EQ(h.TCK_P_SelectedTech_Previous_Str, "Region_L1_0");
}

TEST(TechnologyTree, ResearchStartsWithItsTurnsAndCompletesAtTheSecondTurnStart) {
    World w;
    GamePlayScr& h = w.hub();
    open_tree(w);
    tap(region_1(h, 0));
    part<tabula::Button>(h.TCK_P_Butt_Research).click();
    DataClass_Ctr& me = w.country(kHuman);
    EXPECT_EQ(action_shown(h), "cancel");
    // The click writes the id and the 2 turns into the country's data, and the HUD badge shows the
    // same number without a refresh by the test.
    EXPECT_EQ(me.Ctr_Tech_ResearchingTech_Str, "Region_L1_0");
    EXPECT_EQ(me.Ctr_Tech_TurnsLeft, 2);
    EXPECT_EQ(h.M_UI_TechTurns_Txt->text, "2");

    // Each turn start takes one turn off: 2 becomes 1 and the flag stays unset, then the second
    // call ends the research, sets the flag and frees the id for the next one.
    h.TRN_P_Do_CountryTurnStart(kHuman);
    EXPECT_EQ(me.Ctr_Tech_TurnsLeft, 1);
    EXPECT_NE(me.Ctr_Tech_Region_Line_1[0], kYES) << "not after the first turn start";
    h.TRN_P_Do_CountryTurnStart(kHuman);
    EXPECT_EQ(me.Ctr_Tech_Region_Line_1[0], kYES);
    EXPECT_EQ(me.Ctr_Tech_ResearchingTech_Str, tabula::kNull);
    EXPECT_INVARIANTS(h);
}

TEST(TechnologyTree, InstantResearchMarksExactlyTheSelectedTechnology) {
    struct Row {
        const char* name;
        // The two rows reach the same outcome by separate causes: the arcade switch with the
        // technology's normal turns, and the switch off with a technology that takes 0 turns.
        bool switch3;
        std::function<tabula::Image*(GamePlayScr&)> button;
        const char* id;
        int line;  // 0..6, army then region lines
        int index;
    };
    const Row rows[] = {
        {"arcade switch 3", true, [](GamePlayScr& h) { return h.TCK_P_TButts_Region_2_Line_Images[0]; }, "Region_L2_0", 4, 0},
        {"a technology of 0 turns", false, [](GamePlayScr& h) { return h.TCK_P_TButts_Region_2_Line_Images[0]; }, "Region_L2_0", 4, 0},
    };
    for (const Row& row : rows) {
        World w;
        GamePlayScr& h = w.hub();
        w.arcade(3, row.switch3);
        // The turns are a table of the hub, not of the country. It is changed before the tree
        // opens, and only in the row with the switch off, so that zero turns alone must make the
        // research instant.
        if (!row.switch3) h.TCK_P_TButts_Region_2_Line_Turns[0] = 0;
        open_tree(w);
        // A button left in the selection colour, and another running research, must stay as they are.
        h.TCK_P_TButts_Army_1_Line_Images[0]->color = h.Col_UI_ST_Buton_Selected;
        DataClass_Ctr& me = w.country(kHuman);
        tap(row.button(h));
        part<tabula::Button>(h.TCK_P_Butt_Research).click();
        // Counts the set flags over all seven lines. A total of 1 together with
        // Ctr_Tech_Region_Line_2[0] being set means that no other line technology was marked;
        // either check alone would let a stray flag or a wrong cell through.
        int marked = 0;
        for (const tabula::StrArray* line : {&me.Ctr_Tech_Army_Line_1, &me.Ctr_Tech_Army_Line_2, &me.Ctr_Tech_Army_Line_3,
                                             &me.Ctr_Tech_Region_Line_1, &me.Ctr_Tech_Region_Line_2, &me.Ctr_Tech_Region_Line_3,
                                             &me.Ctr_Tech_Region_Line_4})
            for (std::size_t i = 0; i < line->size(); ++i) marked += (*line)[i] == kYES ? 1 : 0;
        EXPECT_EQ(marked, 1) << row.name;
        EXPECT_EQ(me.Ctr_Tech_Region_Line_2[0], kYES) << row.name;
        EXPECT_EQ(action_shown(h), "researched") << row.name;
        EXPECT_EQ(h.TCK_P_Selected_TurnsAmount->text, "0") << row.name;
        // Instant research goes straight to the flag: the country never keeps an id or turns left,
        // so the next turn start has nothing to complete.
        EXPECT_EQ(me.Ctr_Tech_ResearchingTech_Str, tabula::kNull) << row.name << ": no research started";
        EXPECT_EQ(me.Ctr_Tech_TurnsLeft, 0) << row.name;
    }
}

// Every technology in play researched: the line buttons that the age leaves open.
void research_everything_in_play(World& w) {
    GamePlayScr& h = w.hub();
    DataClass_Ctr& me = w.country(kHuman);
    // Pairs each line's blocked marks, kept by the hub, with the country's flags for that line.
    // One index serves both arrays, so a pair with lines swapped would mark technologies that are
    // out of play.
    const std::pair<const tabula::StrArray*, tabula::StrArray*> lines[] = {
        {&h.TCK_P_TButts_Army_1_Line_IsBlocked, &me.Ctr_Tech_Army_Line_1},     {&h.TCK_P_TButts_Army_2_Line_IsBlocked, &me.Ctr_Tech_Army_Line_2},
        {&h.TCK_P_TButts_Army_3_Line_IsBlocked, &me.Ctr_Tech_Army_Line_3},     {&h.TCK_P_TButts_Region_1_Line_IsBlocked, &me.Ctr_Tech_Region_Line_1},
        {&h.TCK_P_TButts_Region_2_Line_IsBlocked, &me.Ctr_Tech_Region_Line_2}, {&h.TCK_P_TButts_Region_3_Line_IsBlocked, &me.Ctr_Tech_Region_Line_3},
        {&h.TCK_P_TButts_Region_4_Line_IsBlocked, &me.Ctr_Tech_Region_Line_4}};
    int in_play = 2;  // the main technologies
    for (const auto& [blocked, flags] : lines)
        for (std::size_t i = 0; i < blocked->size(); ++i)
            if ((*blocked)[i] != kYES) {
                (*flags)[i] = kYES;
                ++in_play;
            }
    // The loop must add 16 to the 2 main ones. ASSERT needs a function that returns void, and on
    // failure it leaves this helper alone: the calling test runs on with its row.
    ASSERT_EQ(in_play, 18);
}

TEST(TechnologyBadge, ShowsTurnsLeftOrWarnsUntilEverythingIsResearched) {
    struct Row {
        const char* name;
        std::function<void(World&)> setup;
        bool shown;
        const char* text;
        tabula::Color GamePlayScr::*colour;
    };
    const Row rows[] = {
        {"a fresh game", [](World&) {}, true, "!", &GamePlayScr::Col_UI_C_Buton_IcoBG_Red},
        {"Region_L1_0 started",
         [](World& w) {
             // The setups write the country's data directly, past the handlers that would redraw
             // the HUD, which is why the loop has to ask for the refresh itself.
             w.country(kHuman).Ctr_Tech_ResearchingTech_Str = "Region_L1_0";
             w.country(kHuman).Ctr_Tech_TurnsLeft = 2;
         },
         true, "2", &GamePlayScr::Col_UI_C_Buton_IcoBG_Green},
        {"a research with no turns left",
         [](World& w) { w.country(kHuman).Ctr_Tech_ResearchingTech_Str = "Region_L1_0"; }, true, "!",
         &GamePlayScr::Col_UI_C_Buton_IcoBG_Red},
        {"all 18 in play researched, the blocked ones not", research_everything_in_play, false, nullptr, nullptr},
        {"all but Region_L4_0",
         [](World& w) {
             // Takes back one flag after setting them all, so a single open technology, even the
             // only one of its line, must keep the warning on.
             research_everything_in_play(w);
             w.country(kHuman).Ctr_Tech_Region_Line_4[0] = tabula::kNO;
         },
         true, "!", &GamePlayScr::Col_UI_C_Buton_IcoBG_Red},
    };
    for (const Row& row : rows) {
        World w;
        GamePlayScr& h = w.hub();
        row.setup(w);
        h.M_UI_Do_SetPlayerPanel();  // the HUD refresh redraws the badge
        EXPECT_EQ(h.M_UI_TechTurns_BG->active(), row.shown) << row.name;
        // The row with a hidden badge has null for text and colour; going on would compare with a
        // null string and follow a null member pointer.
        if (!row.shown) continue;
        EXPECT_EQ(h.M_UI_TechTurns_Txt->text, row.text) << row.name;
        EXPECT_EQ(part<tabula::Image>(h.M_UI_TechTurns_BG).color, h.*row.colour) << row.name;
    }
}

TEST(TechnologyTree, CancelAsksAndItsYesStopsTheResearch) {
    World w;
    GamePlayScr& h = w.hub();
    open_tree(w);
    tap(region_1(h, 0));
    part<tabula::Button>(h.TCK_P_Butt_Research).click();
    // This click only opens the question. The research runs on until Yes is clicked, and the tasks
    // must then run out before the corner panel is back.
    part<tabula::Button>(h.TCK_P_Butt_CancelResearch).click();
    ASSERT_TRUE(h.SUR_P_Main->active());
    EXPECT_EQ(h.SUR_P_WhatIssue, "TCK_Cancel_Research");
    EXPECT_EQ(h.SUR_P_Main_Txt->text, h._LanguageScr->SUR_P_Asks_Texts_Ss[20].str());
    part<tabula::Button>(h.SUR_P_Butt_Yes).click();
    w.scene().tasks().run_until_idle();
    DataClass_Ctr& me = w.country(kHuman);
    EXPECT_EQ(me.Ctr_Tech_TurnsLeft, 0);
    EXPECT_EQ(me.Ctr_Tech_ResearchingTech_Str, tabula::kNull);
    EXPECT_FALSE(h.SUR_P_Main->active());
    EXPECT_TRUE(shown(h.TCK_P_Main)) << "back in the corner panel";
    EXPECT_TRUE(h.Panels_Shadow_BG->active());
    EXPECT_FALSE(h.Panel_Main_UI->active());
    // The technology is still selected after the cancel, so the detail panel offers Research again
    // with the full 2 turns, and the badge returns to its warning.
    EXPECT_EQ(action_shown(h), "research");
    EXPECT_EQ(h.TCK_P_Selected_TurnsAmount->text, "2");
    EXPECT_EQ(h.M_UI_TechTurns_Txt->text, "!");
    EXPECT_EQ(part<tabula::Image>(h.M_UI_TechTurns_BG).color, h.Col_UI_C_Buton_IcoBG_Red);
}

TEST(NewsTab, ShowsTheNoteWithoutNewsAndTheItemsNewestFirst) {
    {
        World w;
        GamePlayScr& h = w.hub();
        open_news(w);
        EXPECT_TRUE(shown(h.NWS_P_Main));
        // The height of the scrolled content depends on what the list holds: 35 with the note
        // alone, 99 with the three items further down.
        EXPECT_FLOAT_EQ(h.NWS_P_Content->size.y, 35);
        EXPECT_TRUE(shown(h.NWS_P_NoNews_GOB));
        for (tabula::Node* slot : h.NWS_P_Slots_GOBs) EXPECT_FALSE(slot->active());
    }
    World w;
    GamePlayScr& h = w.hub();
    ASSERT_EQ(h.NWS_P_Slots_GOBs.size(), 20u);
    // The circle colours show how a country stands to the player whose turn it is, so the turn is
    // set before the tab is opened.
    w.human_turn(kMain);  // kAlly is kMain's ally, kEnemy its enemy
    h.NWS_P_Do_Add_NewNews("war", kAlly, kEnemy);
    h.NWS_P_Do_Add_NewNews("peace", kNeutral, kAlly);
    h.NWS_P_Do_Add_NewNews("conquered", kEnemy, kTrader);
    // Switched on by hand, so that finding it off after the opening shows that the opening cleared
    // it.
    h.M_UI_NewsAmt_BG->set_active(true);
    open_news(w);
    EXPECT_FLOAT_EQ(h.NWS_P_Content->size.y, 99);
    EXPECT_FALSE(shown(h.NWS_P_NoNews_GOB));
    EXPECT_FALSE(h.M_UI_NewsAmt_BG->active()) << "the new-news badge goes when the news are read";
    // What one slot must show. The icon is an index into the sprites of the offer buttons and the
    // text an index into the news texts. Conquest and war share icon 1 and are told apart by
    // colour, golden or red, and by text, 3 or 0.
    struct Slot {
        int country_a, country_p;
        int icon;
        tabula::Color GamePlayScr::*icon_colour;
        int text;
        tabula::Color GamePlayScr::*circle_a;
        tabula::Color GamePlayScr::*circle_p;
    } slots[3] = {
        {kEnemy, kTrader, 1, &GamePlayScr::Col_EVL_ICO_Golden, 3, &GamePlayScr::Col_CountryCircle_Enemy_Red,
         &GamePlayScr::Col_CountryCircle_Trade_White},
        {kNeutral, kAlly, 2, &GamePlayScr::Col_EVL_ICO_Green, 1, &GamePlayScr::Col_CountryCircle_Neutra_White,
         &GamePlayScr::Col_CountryCircle_Ally_Green},
        // A war item about a country that is now the player's ally: its circle green.
        {kAlly, kEnemy, 1, &GamePlayScr::Col_EVL_ICO_Red, 0, &GamePlayScr::Col_CountryCircle_Ally_Green,
         &GamePlayScr::Col_CountryCircle_Enemy_Red},
    };
    // The items were added as war, peace, conquered and are expected the other way round: slot 0
    // holds the conquest, slot 2 the war.
    for (std::size_t i = 0; i < 3; ++i) {
        const Slot& s = slots[i];
        EXPECT_TRUE(shown(h.NWS_P_Slots_GOBs[i])) << i;
        EXPECT_EQ(h.NWS_P_Slots_Center_Icons[i]->sprite, h.DIO_P_OffersButts_Ico[static_cast<std::size_t>(s.icon)]->sprite) << i;
        EXPECT_EQ(h.NWS_P_Slots_Center_Icons[i]->color, h.*s.icon_colour) << i;
        EXPECT_EQ(h.NWS_P_Slots_Center_Txts[i]->text, h._LanguageScr->NWS_P_Issues_Ss[static_cast<std::size_t>(s.text)].str()) << i;
        EXPECT_EQ(h.NWS_P_Slots_Ctr_A_Names[i]->text, h.Ctrs_Names[static_cast<std::size_t>(s.country_a)].str()) << i;
        EXPECT_EQ(h.NWS_P_Slots_Ctr_P_Names[i]->text, h.Ctrs_Names[static_cast<std::size_t>(s.country_p)].str()) << i;
        EXPECT_EQ(h.NWS_P_Slots_Ctr_A_Flags[i]->sprite, h.Ctrs_Flags_and_Colors[static_cast<std::size_t>(s.country_a)]->sprite) << i;
        EXPECT_EQ(h.NWS_P_Slots_Ctr_P_Flags[i]->sprite, h.Ctrs_Flags_and_Colors[static_cast<std::size_t>(s.country_p)]->sprite) << i;
        EXPECT_EQ(h.NWS_P_Slots_Ctr_A_Circles[i]->color, h.*s.circle_a) << i;
        EXPECT_EQ(h.NWS_P_Slots_Ctr_P_Circles[i]->color, h.*s.circle_p) << i;
    }
    // The icon checks compare sprites with these same buttons, so they would pass even if both
    // buttons had one picture. This rules that out.
    EXPECT_NE(h.DIO_P_OffersButts_Ico[1]->sprite, h.DIO_P_OffersButts_Ico[2]->sprite) << "war and peace look different";
    for (std::size_t i = 3; i < h.NWS_P_Slots_GOBs.size(); ++i) EXPECT_FALSE(shown(h.NWS_P_Slots_GOBs[i])) << i;
}

// The open tabs, and the corner buttons in the selection colour.
int tabs_shown(const GamePlayScr& h) {
    int n = 0;
    // Six tabs against the five corner buttons checked below: the offer view, DIO_P_Main, is a tab
    // without a button in that list.
    for (const tabula::Node* tab : {h.CTR_P_Main, h.TCK_P_Main, h.NWS_P_Main, h.DIL_P_Main, h.DIO_P_Main, h.MAP_P_Main}) n += shown(tab) ? 1 : 0;
    return n;
}
// Returns the buttons themselves and not a count, so one comparison with a one-element vector
// shows both that the right button is lit and that no other is.
std::vector<const tabula::Image*> buttons_selected(const GamePlayScr& h) {
    std::vector<const tabula::Image*> out;
    for (const tabula::Image* b : {h.CRN_B_Country_Butt, h.CRN_B_Newses_Butt, h.CRN_B_Technologies_Butt, h.CRN_B_Diplomacy_Butt, h.CRN_B_Map_Butt})
        if (b->color == h.Col_UI_C_Buton_Selected) out.push_back(b);
    return out;
}

TEST(CornerPanel, EachTabOpensAloneOverTheMapAndCloseOrTheBackgroundBringsTheHudBack) {
    World w;
    GamePlayScr& h = w.hub();
    uitest::Player player(w.scene().scene, &w.scene().tasks());
    // Selects a region and opens its panel first, so that the first tab has a panel to close and a
    // highlight to remove.
    w.select("Region", kHumanPort);
    h.CH_P_TabOn_Region_Switch();
    player.frame();
    const struct {
        tabula::Image* button;
        tabula::Node* tab;
    } tabs[] = {{h.CRN_B_Technologies_Butt, h.TCK_P_Main}, {h.CRN_B_Newses_Butt, h.NWS_P_Main}, {h.CRN_B_Technologies_Butt, h.TCK_P_Main}};
    for (const auto& t : tabs) {
        // Reached from the map, and from inside the corner panel while another tab is open.
        ASSERT_TRUE(player.tap(t.button->node())) << t.tab->name();
        // The wait panel is up while a tab opens. Frames are played until it goes, with a limit,
        // so an opening that hangs fails here instead of blocking the test.
        ASSERT_TRUE(player.run_until([&] { return !h.WAI_P_Main->active(); }, 1.0));
        EXPECT_TRUE(shown(t.tab));
        EXPECT_EQ(tabs_shown(h), 1) << t.tab->name();
        EXPECT_EQ(buttons_selected(h), std::vector<const tabula::Image*>{t.button}) << t.tab->name();
        EXPECT_FALSE(h.Panel_Main_UI->active());
        EXPECT_FALSE(h.CH_P_Main->active()) << "the region panel closes";
        EXPECT_EQ(h.Regs_Areas_Colors[kHumanPort]->color, h.Ctrs_Flags_and_Colors[kHuman]->color) << "the map's highlight goes";
    }
    ASSERT_TRUE(player.tap(h.Panel_Corner->find_child("Card")->find_child("Close")));
    EXPECT_TRUE(h.Panel_Main_UI->active());
    EXPECT_FALSE(h.Panel_Corner->active());
    EXPECT_FALSE(h.Panels_Shadow_BG->active());
    EXPECT_TRUE(buttons_selected(h).empty());

    // The dimmed background beside the card closes it too.
    ASSERT_TRUE(player.tap(h.CRN_B_Newses_Butt->node()));
    ASSERT_TRUE(player.run_until([&] { return !h.WAI_P_Main->active(); }, 1.0));
    // A point near the screen's corner, outside the card. The tab was opened again just before,
    // since the close button had already hidden the panel.
    player.tap_at({8, 8});
    EXPECT_FALSE(h.Panel_Corner->active());
    EXPECT_TRUE(h.Panel_Main_UI->active());
    EXPECT_TRUE(buttons_selected(h).empty());
    player.frame();
    EXPECT_TRUE(player.can_tap(h.CRN_B_Technologies_Butt->node())) << "the corner buttons stay over the map";

    // Under the wait panel a corner button is ignored.
    h.WAI_P_Main->set_active(true);
    h.CRN_Button_Technologies();
    w.scene().tasks().run_until_idle();
    EXPECT_FALSE(h.Panel_Corner->active());
}

}  // namespace
