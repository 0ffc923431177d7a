// Where the tutorial's highlights and targets lie in the real scene: each over what the placement
// table says it covers, at 1920 x 1080 and at 1280 x 720, taking no hits, and shown only while the
// panel of its control is.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "platform/ui.h"
#include "tutorial/tutorial_places.h"
#include "tutorial/tutorial_steps.h"
#include "tutorial_game.h"

using tutorial_test::on_screen;
using tutorial_test::TutorialScene;

namespace {

tabula::Rect joined(const tabula::Rect& a, const tabula::Rect& b) {
    if (a.empty()) return b;
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

}  // namespace

TEST(TutorialPlaces, TheTableNamesEveryHighlightAndEveryTargetButTheRegionsOnce) {
    std::multiset<std::string_view> named;
    for (const TutorialPlace& p : tutorial_places()) named.insert(p.member);
    for (std::string_view name : kTutorialHints) EXPECT_EQ(named.count(name), 1u) << name;
    for (std::size_t k = 0; k < kTutorialHintButts.size(); ++k)
        EXPECT_EQ(named.count(kTutorialHintButts[k]), k < kTutorialRegionTargets ? 0u : 1u) << kTutorialHintButts[k];
}

// A frame is centred on what it covers and a margin of 8 canvas units larger on every side (inside a
// clipped control, whose clip would hide a frame around it, as much smaller as its line is wide).
TEST_F(TutorialScene, EachFrameLiesOnWhatItCoversAtBothWindowSizes) {
    GamePlayScr& h = hub();
    TutorialScr& t = tutorial();
    const tabula::Node* unplaced = h.Tutorial_Content->find_child("Unplaced");
    ASSERT_NE(unplaced, nullptr);
    for (const tabula::Screen screen : {tabula::Screen{1920, 1080}, tabula::Screen{1280, 720}}) {
        scene().scene.set_screen(screen);
        tabula::apply_layout(scene().scene);
        const float unit = static_cast<float>(screen.width) / 1920;  // pixels per canvas unit
        for (const TutorialPlace& p : tutorial_places()) {
            SCOPED_TRACE(std::string(p.member) + " at " + std::to_string(screen.width));
            const tabula::Node* frame = t.Object(p.member);
            ASSERT_NE(frame, nullptr);
            EXPECT_FALSE(frame->is_in_subtree_of(unplaced));
            const tabula::Image* image = frame->get<tabula::Image>();
            ASSERT_NE(image, nullptr);
            EXPECT_FALSE(image->hit_target);

            const std::vector<tabula::Node*> covers = p.covers(h);
            tabula::Rect want;
            for (const tabula::Node* c : covers) {
                ASSERT_NE(c, nullptr);
                want = joined(want, on_screen(c, screen));
            }
            if (p.span == TutorialPlace::Span::Columns) {
                tabula::Rect across;
                for (std::size_t k = 0; k + 1 < covers.size(); ++k) across = joined(across, on_screen(covers[k], screen));
                const tabula::Rect along = on_screen(covers.back(), screen);
                want = {across.x, along.y, across.w, along.h};
            }
            const bool clipped = covers.size() == 1 && covers.front()->get<tabula::ClipMask>();
            const bool target = p.member.starts_with("_HintButt_");
            const float margin = (clipped ? -(target ? 9.0f : 7.0f) : 8.0f) * unit;
            const tabula::Rect got = on_screen(frame, screen);
            EXPECT_NEAR(got.center().x, want.center().x, 1.0f);
            EXPECT_NEAR(got.center().y, want.center().y, 1.0f);
            EXPECT_NEAR(got.w, want.w + 2 * margin, 1.0f);
            EXPECT_NEAR(got.h, want.h + 2 * margin, 1.0f);
        }
    }
}

// A shown frame hides with the panel of its control and shows again with it; a tap at the control's
// centre reaches the control, not the frame.
TEST_F(TutorialScene, AFrameShowsOnlyWithItsPanelAndLetsTheTapThrough) {
    GamePlayScr& h = hub();
    go_to(11);  // the up panel, and the target over the buildings tab
    tabula::Node* frame = tutorial().Object("_HintButt_CH_P_Switch_Buildings");
    ASSERT_TRUE(frame->active());
    EXPECT_FALSE(frame->active_in_tree()) << "the region panel is closed";

    h.WhatWasSelected_ID = 150;
    h.CH_P_TabOn_Region_Switch();
    ASSERT_TRUE(h.CH_P_Main->active_in_tree());
    EXPECT_TRUE(frame->active_in_tree());
    scene().scene.set_screen(screen);
    tabula::apply_layout(scene().scene);
    const tabula::Node* hit = tabula::hit_test_ui(scene().scene, player().centre_of(*h.CH_P_Buildings_Switch_Butt->node()));
    ASSERT_NE(hit, nullptr);
    EXPECT_FALSE(hit->is_in_subtree_of(frame));
    EXPECT_TRUE(player().can_tap(h.CH_P_Buildings_Switch_Butt->node()));

    h.CH_P_TabOn_Close();
    EXPECT_FALSE(frame->active_in_tree());
}
