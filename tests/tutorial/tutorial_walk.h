// A player who follows the tutorial: each action taps the next button of the shown text panel, or the
// control under the shown tap target (a region target where its ring lies on the map), or, when the
// target waits in a panel the player has closed, opens that panel again the way the region panel
// offers it; while nothing is to be tapped (the computer turns, a scene loading) it waits.
//
// The hands are the test's: a tap at a point of the window (pixels, y up) and frames of the clock.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui.h"
#include "platform/world.h"
#include "records/gameplay_scene.h"
#include "tutorial/tutorial_steps.h"

namespace tutorial_test {

struct WalkHands {
    std::function<void(tabula::Vec2)> tap_at;
    std::function<void(int)> frames;
    tabula::Screen screen;
};

class TutorialWalk {
public:
    TutorialWalk(GameplayScene& scene, WalkHands hands) : s_(scene), hands_(std::move(hands)) {}

    // One action; what it was ("next 12", "target _HintButt_..." ...), or "" with why() set when the
    // player would not know what to do.
    std::string act() {
        TutorialScr& t = s_.tutorial;
        GamePlayScr& h = s_.hub;
        const std::string at = " (step " + std::to_string(t._Txt_Currenting) + ")";
        for (tabula::Node* next : {t._Up_Butt, t._Down_Butt, t._Left_Butt, t._Right_Butt})
            if (next && next->active_in_tree()) {
                tap(next);
                return "next" + at;
            }
        for (std::size_t k = 0; k < kTutorialHintButts.size(); ++k) {
            const std::string_view name = kTutorialHintButts[k];
            tabula::Node* o = t.Object(name);
            if (!o || !o->active_in_tree()) continue;
            // Of two targets the one over a control that takes taps (step 43: the country button, not
            // the flag beside it, which is only a picture).
            if (k >= static_cast<std::size_t>(kTutorialRegionTargets) && !o->parent()->get<tabula::Button>()) continue;
            if (k < static_cast<std::size_t>(kTutorialRegionTargets)) {
                const tabula::Vec3 p = h.Cam->world_to_screen_point(o->world_position());
                s_.scene.set_screen(hands_.screen);
                tabula::apply_layout(s_.scene);
                if (const tabula::Node* over = tabula::hit_test_ui(s_.scene, {p.x, p.y})) {
                    why_ = std::string(name) + " at " + std::to_string(p.x) + ", " + std::to_string(p.y) + " lies under " + over->name() + at;
                    return {};
                }
                hands_.tap_at({p.x, p.y});
            } else {
                tap(o->parent());
            }
            return std::string(name) + at;
        }
        // A target waiting in a closed panel.
        for (std::string_view name : kTutorialHintButts) {
            const tabula::Node* o = t.Object(name);
            if (!o || !o->active()) continue;
            if (name == "_HintButt_YTR_P_Start") break;  // the card comes with the player's next turn
            if (name.find("HireTroop") != std::string_view::npos)
                for (std::size_t k = 0; k < h.CH_P_TroopSlots_Hire_Icons.size(); ++k)
                    if (h.CH_P_TroopSlots_Hire_Icons[k]->active_in_tree()) {
                        tap(h.CH_P_TroopSlots_GOB[k]);
                        return "the hire sign for " + std::string(name) + at;
                    }
            if (name.find("BuildBuildings") != std::string_view::npos)
                for (std::size_t k = 0; k < h.CH_P_BuildingSlots_Buld_Icons.size(); ++k)
                    if (h.CH_P_BuildingSlots_Buld_Icons[k]->active_in_tree()) {
                        tap(h.CH_P_BuildingSlots_Butts[k]);
                        return "an empty building slot for " + std::string(name) + at;
                    }
            why_ = std::string(name) + " is shown in a closed panel" + at;
            return {};
        }
        hands_.frames(12);
        return "wait" + at;
    }
    const std::string& why() const { return why_; }

private:
    // Where the player sees the control: a tap at its centre.
    void tap(const tabula::Node* control) {
        s_.scene.set_screen(hands_.screen);
        tabula::apply_layout(s_.scene);
        hands_.tap_at(tabula::screen_rect(*control->get<tabula::Layout>(), hands_.screen).center());
    }

    GameplayScene& s_;
    WalkHands hands_;
    std::string why_;
};

}  // namespace tutorial_test
