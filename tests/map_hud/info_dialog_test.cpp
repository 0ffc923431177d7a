// The information dialog (topics, the panel hidden and restored, the height of its scrolling text)
// and the game notes, on map D.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/world.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "texts/language_scr.h"
#include "ui/map_hud/game_notes.h"

using namespace fixture;

namespace {

bool open(const tabula::Node* o) { return o && o->active_in_tree(); }

std::string repeated(const std::string& letter, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += letter;
    return s;
}

// One line of 30 units for every whole 25 letters, plus the topic's empty lines; letters are code
// points, so a Russian text sizes as an English one of as many letters.
TEST(InformationDialog, TheTextIsAsHighAsItsLines) {
    struct Row {
        std::string text;
        float empty_lines;
        float height;
    };
    const Row rows[] = {
        {repeated("a", 49), 2, 90},   // (2 + 1) x 30
        {repeated("a", 50), 2, 120},  // (2 + 2) x 30
        {repeated("\xd1\x8f", 49), 2, 90},  // 49 Cyrillic letters, 98 bytes
        {"", 0, 0},
    };
    for (const Row& r : rows) {
        World w;
        GamePlayScr& h = w.hub();
        h._LanguageScr->INF_P_Texts_Ss[7] = r.text;
        h._LanguageScr->INF_P_Texts_EmptyLineFeeds_Floats[7] = r.empty_lines;
        h.INF_P_TabOn_Buttons("CH_P_Army");
        EXPECT_FLOAT_EQ(h.INF_P_Content_Tr->size.y, r.height) << r.text.size() << " bytes";
        EXPECT_FLOAT_EQ(h.INF_P_Content_Tr->offset.y, -1);
    }
}

TEST(InformationDialog, OpensTheTopicOverItsHiddenPanel) {
    World w;
    GamePlayScr& h = w.hub();
    h.Panel_Corner->set_active(true);
    h.INF_P_Content_Tr->offset.y = -700;  // scrolled down in an earlier topic
    h.INF_P_TabOn_Buttons("CRN_DIL_P");
    EXPECT_TRUE(open(h.INF_P_Main));
    EXPECT_FALSE(open(h.Panel_Main_UI));
    EXPECT_TRUE(open(h.Panels_Shadow_BG));
    EXPECT_FALSE(h.Panel_Corner->active());
    EXPECT_EQ(h.INF_P_WhatIssue, "CRN_DIL_P");
    EXPECT_EQ(h.INF_P_Title_Txt->text, h._LanguageScr->INF_P_Titles_Ss[10].str());
    EXPECT_EQ(h.INF_P_Main_Txt->text, h._LanguageScr->INF_P_Texts_Ss[10].str());
    EXPECT_FLOAT_EQ(h.INF_P_Content_Tr->offset.y, -1);

    h.INF_P_TabOn_Accept();
    EXPECT_FALSE(open(h.INF_P_Main));
    EXPECT_TRUE(h.Panel_Corner->active());
    EXPECT_TRUE(open(h.Panels_Shadow_BG));
    EXPECT_FALSE(open(h.Panel_Main_UI));
}

// The region panel's own "i" button opens the help of the page in view.
TEST(InformationDialog, TheRegionPanelsButtonOpensTheHelpOfThePageInView) {
    struct Row {
        const char* page;  // shown ("" none)
        const char* kind;  // selection kind
        const char* topic;
    };
    const Row rows[] = {
        {"upgrades", "Region", "CH_P_Upgrades"}, {"buildings", "Region", "CH_P_Buildings"},
        {"troops", "Region", "CH_P_Garrison"},   {"troops", "Army", "CH_P_Army"},
        {"troops", "Ship", "CH_P_Army"},         {"", "Region", "CH_P"},
    };
    for (const Row& r : rows) {
        World w;
        GamePlayScr& h = w.hub();
        tabula::Scene& scene = w.scene().scene;
        h.CH_P_Upgrades_SlotsPanel = scene.create("upgrades", h.CH_P_Main);
        h.CH_P_Buildings_SlotsPanel = scene.create("buildings", h.CH_P_Main);
        h.CH_P_Troops_SlotsPanel = scene.create("troops", h.CH_P_Main);
        for (tabula::Node* page : {h.CH_P_Upgrades_SlotsPanel, h.CH_P_Buildings_SlotsPanel, h.CH_P_Troops_SlotsPanel})
            page->set_active(page->name() == r.page);
        h.CH_P_Main->set_active(true);
        w.select(r.kind, kMainCoast);
        h.INF_P_TabOn_Buttons("CH_P");
        EXPECT_EQ(h.INF_P_WhatIssue, r.topic) << r.page << " " << r.kind;
        EXPECT_TRUE(open(h.INF_P_Main)) << r.page << " " << r.kind;
    }

    World w;
    GamePlayScr& h = w.hub();
    h.INF_P_WhatIssue = "ARC_P";
    h.INF_P_TabOn_Buttons("Null");
    EXPECT_EQ(h.INF_P_WhatIssue, "ARC_P");
    EXPECT_FALSE(open(h.INF_P_Main));
}

TEST(InformationDialog, ClosingRestoresThePanelOfTheTopic) {
    struct Row {
        const char* topic;
        bool hire_open;       // the region panel's hire panel open under the help
        const char* back;     // the panel shown again
        bool hud;             // the HUD back (else the dimmed background stays)
    };
    const Row rows[] = {
        {"CH_P_Army", true, "CH_P_Main", false},
        {"CH_P_Army", false, "CH_P_Main", true},
        {"CH_P_Upgrades", true, "CH_P_Main", true},
        {"CH_P_HireArmy", true, "CH_P_Main", false},
        {"Ads_Note", false, "PAU_P_Main", false},
        {"ARC_P", false, "ARC_P_Main", false},
        {"DVE_P", false, "DVE_P_Main", false},
        {"CRN_CTR_P_Funds", false, "Panel_Corner", false},
        // A topic of no panel: back to the map rather than a dimmed screen without a panel.
        {"NoSuchTopic", false, "", true},
    };
    for (const Row& r : rows) {
        World w;
        GamePlayScr& h = w.hub();
        h.CH_P_HireTroops->set_active(r.hire_open);
        tabula::Node* const panels[] = {h.CH_P_Main, h.PAU_P_Main, h.ARC_P_Main, h.DVE_P_Main, h.Panel_Corner};
        for (tabula::Node* panel : panels) panel->set_active(false);
        h.INF_P_TabOn_Buttons(r.topic);
        h.INF_P_TabOn_Accept();
        SCOPED_TRACE(r.topic + std::string(r.hire_open ? " over the hire panel" : ""));
        EXPECT_FALSE(open(h.INF_P_Main));
        EXPECT_EQ(open(h.Panel_Main_UI), r.hud);
        EXPECT_EQ(open(h.Panels_Shadow_BG), !r.hud);
        for (tabula::Node* panel : panels) EXPECT_EQ(panel->active(), panel->name() == r.back) << panel->name();
    }
}

TEST(GameNotes, CloseBackToThePausePanelOrToTheMap) {
    for (const char* before : {"Pause", ""}) {
        World w;
        GamePlayScr& h = w.hub();
        const bool pause = std::string(before) == "Pause";
        if (pause) {
            h.PAU_P_Main->set_active(false);
            h.TNT_P_WhatPanelWasOpenBefore = "Pause";
        }
        h.TNT_P_DoOpen();
        EXPECT_TRUE(open(h.TNT_P_Main)) << before;
        EXPECT_FALSE(open(h.Panel_Main_UI)) << before;
        EXPECT_TRUE(open(h.Panels_Shadow_BG)) << before;
        h.TNT_P_TabOn_Accept_Or_Close();
        EXPECT_FALSE(open(h.TNT_P_Main)) << before;
        EXPECT_EQ(open(h.PAU_P_Main), pause) << before;
        EXPECT_EQ(open(h.Panel_Main_UI), !pause) << before;
        EXPECT_EQ(open(h.Panels_Shadow_BG), pause) << before;
        EXPECT_EQ(h.TNT_P_WhatPanelWasOpenBefore == "Pause", pause) << "kept after closing";
    }
}

// The notes lie one under the other, none over the next, and the content holds them all.
TEST(GameNotes, TheNotesFollowOneAnotherInTheScrollingView) {
    World w;
    GamePlayScr& h = w.hub();
    h.TNT_P_DoOpen();
    const LanguageScr& texts = *h._LanguageScr;
    ASSERT_EQ(texts.TNT_P_Titles_Ts.size(), 12u);
    float bottom = 0;  // of the last label placed, downwards from the content's top
    for (std::size_t k = 0; k < 12; ++k)
        for (const tabula::Text* label : {texts.TNT_P_Titles_Ts[k], texts.TNT_P_Descriptions_Ts[k]}) {
            ASSERT_FALSE(label->text.empty()) << k;
            const tabula::Layout* rt = label->node()->parent()->get<tabula::Layout>();
            ASSERT_NE(rt, nullptr);
            EXPECT_GE(-rt->offset.y, bottom) << k;
            EXPECT_GT(rt->size.y, 0) << k;
            bottom = -rt->offset.y + rt->size.y;
        }
    EXPECT_GE(h.TNT_P_Content_Tr->size.y, bottom);
}

TEST(GameNotes, LinesCountLineFeedsAndWrapsButNoColourTags) {
    // 20 letters a line at 0.56 x 20 = 11.2 units a letter in 224 units.
    EXPECT_EQ(note_lines("", 224, 20), 1);
    EXPECT_EQ(note_lines(repeated("a", 20), 224, 20), 1);
    EXPECT_EQ(note_lines(repeated("a", 21), 224, 20), 2);
    EXPECT_EQ(note_lines("<color=red>" + repeated("a", 20) + "</color>", 224, 20), 1);
    EXPECT_EQ(note_lines("a\n\nb", 224, 20), 3);
    EXPECT_EQ(note_lines(repeated("\xd1\x8f", 20), 224, 20), 1);
}

}  // namespace
