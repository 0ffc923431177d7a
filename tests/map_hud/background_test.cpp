// The tap on the dimmed background: it empties the warning line and closes the first open panel of a
// fixed list, and only that one. Panels whose builders come later are stood in by bare objects here.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fixtures/world.h"
#include "platform/ui.h"
#include "ui_driver.h"

using namespace fixture;
using tabula::Node;

namespace {

// The object in a field, made (a bare panel under the scene's interface) when the scene has none yet.
Node* panel(World& w, Node*& field, const char* name) {
    if (!field) {
        field = w.scene().scene.create(name, w.hub().Panel_Main_UI->parent());
        field->set_active(false);
    }
    return field;
}

// A modal panel open as its opener leaves it: the panel shown, the HUD hidden, the dimmed background.
void opened(GamePlayScr& h, Node* p) {
    p->set_active(true);
    h.Panel_Main_UI->set_active(false);
    h.Panels_Shadow_BG->set_active(true);
}

bool shown(const Node* o) { return o && o->active_in_tree(); }

TEST(BackgroundTap, EachRowClosesItsPanelAsThePanelCloses) {
    const struct {
        const char* row;
        // Opens the row's panel (and what it needs), returns it.
        std::function<Node*(World&)> open;
        // What must show once it closed.
        std::function<bool(GamePlayScr&)> after;
    } rows[] = {
        {"game notes", [](World& w) { return w.hub().TNT_P_Main; }, [](GamePlayScr& h) { return shown(h.Panel_Main_UI); }},
        {"build panel", [](World& w) { return panel(w, w.hub().CH_P_BuildBuildings, "build"); },
         [](GamePlayScr& h) { return shown(h.Panel_Main_UI) && !shown(h.Panels_Shadow_BG); }},
        {"hire panel",
         [](World& w) {
             w.hub().CH_P_Main->set_active(true);
             return w.hub().CH_P_HireTroops;
         },
         [](GamePlayScr& h) { return shown(h.Panel_Main_UI) && shown(h.CH_P_Main) && !shown(h.Panels_Shadow_BG); }},
        {"vassal chooser from the region panel",
         [](World& w) {
             w.hub().VSL_P_WhatPanelWasActiveBefore = "CH_P";
             return w.hub().VSL_P_Main;
         },
         [](GamePlayScr& h) { return shown(h.CH_P_Main) && shown(h.Panel_Main_UI); }},
        {"funds window",
         [](World& w) {
             // The spending view of the country tab, in the open corner panel.
             for (Node* o : {w.hub().Panel_Corner, w.hub().CTR_P_Main}) o->set_active(true);
             panel(w, w.hub().CTR_P_Left_MainP, "left page")->set_active(false);
             return panel(w, w.hub().CTR_P_Funds_1_MainP, "funds");
         },
         [](GamePlayScr& h) { return shown(h.CTR_P_Left_MainP); }},
        {"offer panel's world map",
         [](World& w) {
             // In the open offer panel, which hides its cards while the map shows.
             for (Node* o : {w.hub().Panel_Corner, w.hub().DIO_P_Main}) o->set_active(true);
             panel(w, w.hub().DIO_P_CA_Main, "own card")->set_active(false);
             return panel(w, w.hub().DIO_P_Map_Main, "offer map");
         },
         [](GamePlayScr& h) { return shown(h.DIO_P_CA_Main); }},
        {"offer panel's country list",
         [](World& w) {
             for (Node* o : {w.hub().Panel_Corner, w.hub().DIO_P_Main}) o->set_active(true);
             panel(w, w.hub().DIO_P_Offers_Main, "items")->set_active(false);
             return panel(w, w.hub().DIO_P_CtrsList_Main, "offer list");
         },
         [](GamePlayScr& h) { return shown(h.DIO_P_Offers_Main); }},
        {"corner panel", [](World& w) { return w.hub().Panel_Corner; }, [](GamePlayScr& h) { return shown(h.Panel_Main_UI); }},
        {"information dialog", [](World& w) { return panel(w, w.hub().INF_P_Main, "information"); },
         [](GamePlayScr& h) { return shown(h.Panel_Main_UI); }},
        {"question with Cancel",
         [](World& w) {
             w.select("Army", kMainInland);
             w.select("Region", kNeutralInland);
             panel(w, w.hub().SUR_P_Butt_Cancel, "cancel")->set_parent(w.hub().SUR_P_Main);
             w.hub().SUR_P_Butt_Cancel->set_active(true);
             return w.hub().SUR_P_Main;
         },
         [](GamePlayScr& h) { return h.WhatWasSelectedLast == "Army" && h.WhatWasSelected_ID == kMainInland && shown(h.Panel_Main_UI); }},
        {"question with No",
         [](World& w) {
             w.hub().SUR_P_Butt_No->set_active(true);
             return w.hub().SUR_P_Main;
         },
         [](GamePlayScr& h) { return shown(h.Panel_Main_UI); }},
        {"your-turn card", [](World& w) { return w.hub().YTR_P_Main; }, [](GamePlayScr& h) { return shown(h.Panel_Main_UI); }},
        {"attack dialog with Cancel",
         [](World& w) {
             w.select("Army", kMainInland);
             w.select("Region", kNeutralInland);
             w.hub().ATK_P_Button_Cancel_Butt->set_active(true);
             return w.hub().ATK_P_Main;
         },
         [](GamePlayScr& h) { return h.WhatWasSelected_ID == kMainInland && shown(h.Panel_Main_UI); }},
        {"received offer", [](World& w) { return w.hub().DVE_P_Main; }, [](GamePlayScr& h) { return shown(h.Panel_Main_UI); }},
        {"received offer's map", [](World& w) { return panel(w, w.hub().DVE_P_MAP_P_Main, "offer's map"); },
         [](GamePlayScr& h) { return shown(h.DVE_P_Main); }},
        {"save slots", [](World& w) { return w.hub().SAV_P_Main; }, [](GamePlayScr& h) { return shown(h.PAU_P_Main); }},
        {"settings", [](World& w) { return w.hub().SP_Main; }, [](GamePlayScr& h) { return shown(h.PAU_P_Main); }},
        {"arcade panel from the HUD",
         [](World& w) {
             w.hub().ARC_P_WhereWasOpenedFrom = "M_UI";
             return w.hub().ARC_P_Main;
         },
         [](GamePlayScr& h) { return shown(h.Panel_Main_UI) && !shown(h.Panels_Shadow_BG); }},
        {"arcade panel from the pause panel",
         [](World& w) {
             w.hub().ARC_P_WhereWasOpenedFrom = "PAU_P";
             return w.hub().ARC_P_Main;
         },
         [](GamePlayScr& h) { return shown(h.PAU_P_Main); }},
        {"pause panel", [](World& w) { return w.hub().PAU_P_Main; }, [](GamePlayScr& h) { return shown(h.Panel_Main_UI); }},
        {"advert panel", [](World& w) { return w.hub().ADS_P_Main; }, [](GamePlayScr& h) { return shown(h.Panel_Main_UI); }},
    };
    for (const auto& r : rows) {
        World w;
        GamePlayScr& h = w.hub();
        Node* p = r.open(w);
        ASSERT_NE(p, nullptr) << r.row;
        opened(h, p);
        h.M_UI_WRM_Text->text = "a warning\n";
        h.UI_TabOn_BGPanel();
        EXPECT_FALSE(shown(p)) << r.row;
        EXPECT_TRUE(r.after(h)) << r.row;
        EXPECT_EQ(h.M_UI_WRM_Text->text, "") << r.row;
    }
}

TEST(BackgroundTap, TheTopmostRowWinsAndPanelsThatCannotBeDismissedStay) {
    // The corner panel over the information dialog: the corner panel closes, the dialog stays.
    {
        World w;
        GamePlayScr& h = w.hub();
        opened(h, panel(w, h.INF_P_Main, "information"));
        h.Panel_Corner->set_active(true);
        h.UI_TabOn_BGPanel();
        EXPECT_FALSE(h.Panel_Corner->active());
        EXPECT_TRUE(h.INF_P_Main->active());
    }
    // A question that shows only Yes (and Accept) is not closed; the tap falls through to the card
    // below it.
    {
        World w;
        GamePlayScr& h = w.hub();
        opened(h, h.SUR_P_Main);
        h.SUR_P_Butt_Yes->set_active(true);
        h.SUR_P_Butt_No->set_active(false);
        h.YTR_P_Main->set_active(true);
        h.UI_TabOn_BGPanel();
        EXPECT_TRUE(h.SUR_P_Main->active());
        EXPECT_FALSE(h.YTR_P_Main->active());
    }
    // An attack dialog without its Cancel stays.
    {
        World w;
        GamePlayScr& h = w.hub();
        opened(h, h.ATK_P_Main);
        h.ATK_P_Button_Cancel_Butt->set_active(false);
        h.UI_TabOn_BGPanel();
        EXPECT_TRUE(h.ATK_P_Main->active());
    }
    // An arcade panel opened from anywhere else stops the list: the pause panel below it stays too.
    {
        World w;
        GamePlayScr& h = w.hub();
        opened(h, h.ARC_P_Main);
        h.ARC_P_WhereWasOpenedFrom = "Null";
        h.PAU_P_Main->set_active(true);
        h.UI_TabOn_BGPanel();
        EXPECT_TRUE(h.ARC_P_Main->active());
        EXPECT_TRUE(h.PAU_P_Main->active());
    }
    // A funds window inside a closed corner panel is not open: the pause panel closes instead.
    {
        World w;
        GamePlayScr& h = w.hub();
        h.Panel_Corner->set_active(false);
        panel(w, h.CTR_P_Funds_1_MainP, "funds")->set_parent(h.Panel_Corner);
        h.CTR_P_Funds_1_MainP->set_active(true);
        opened(h, h.PAU_P_Main);
        h.UI_TabOn_BGPanel();
        EXPECT_FALSE(h.PAU_P_Main->active());
        EXPECT_TRUE(h.CTR_P_Funds_1_MainP->active());
    }
}

// The background takes the tap through the interface: a tap beside the open pause panel closes it.
TEST(BackgroundTap, ATapOnTheDimmedBackgroundReachesIt) {
    World w;
    GamePlayScr& h = w.hub();
    for (Node* o : {h.YTR_P_Main, h.TNT_P_Main}) o->set_active(false);
    opened(h, h.PAU_P_Main);
    uitest::Player p(w.scene().scene, &w.scene().tasks());
    const tabula::Vec2 beside{40, 540};  // the left edge of the screen, beside the panel
    w.scene().scene.set_screen({1920, 1080});
    ASSERT_EQ(tabula::hit_test_ui(w.scene().scene, beside), h.Panels_Shadow_BG);
    p.tap_at(beside);
    EXPECT_FALSE(h.PAU_P_Main->active());
    EXPECT_TRUE(h.Panel_Main_UI->active());
    EXPECT_FALSE(h.Panels_Shadow_BG->active());
}

}  // namespace
