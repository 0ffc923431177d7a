// A tutorial on a fake host: a small scene with one object per hint highlight and tap target (images,
// the region targets sprites), the four text panels, the hub's three objects the end uses and a map
// camera, all registered by name; a hub that records what the tutorial asks of it; timed tasks driven
// by hand.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"
#include "platform/tasks.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "tutorial/tutorial_scr.h"
#include "tutorial/tutorial_steps.h"

struct FakeTutorialHub : TutorialScrHub {
    tabula::Str language = "EN";
    std::vector<float> fitted;            // view sizes the flag circles were fitted to
    std::vector<std::string> questions;   // confirmation actions run

    tabula::Str Tutorial_Language() override { return language; }
    void Tutorial_Fit_Flags(float view_size) override { fitted.push_back(view_size); }
    void Tutorial_Confirm(tabula::Str question) override { questions.push_back(question.str()); }
};

// A colour no cycle uses: what an object keeps when no cycle colours it.
inline constexpr tabula::Color kUnpainted{0.1f, 0.2f, 0.3f, 0.4f};

struct TutorialFixture {
    tabula::Scene scene;
    tabula::TaskRunner tasks;
    FakeTutorialHub hub;
    TutorialScr t;
    tabula::Node* layer = nullptr;   // Tutorial_UI_Panel
    tabula::Node* hud = nullptr;     // Panel_Main_UI
    tabula::Node* shadow = nullptr;  // Panels_Shadow_BG

    explicit TutorialFixture(const char* language = "EN") {
        hub.language = language;
        t._MainScr = &hub;
        t.tasks = &tasks;
        tasks.set_clock(tabula::Clock::Frame);

        auto panel = [&](const char* name, tabula::Node*& gob, tabula::Text*& text, tabula::Node*& butt) {
            gob = hidden(name);
            text = scene.create(std::string(name) + " label", gob)->add<tabula::Text>();
            butt = scene.create(std::string(name) + " next", gob);
            butt->set_active(false);
        };
        panel("_Up_GOB", t._Up_GOB, t._Up_Text, t._Up_Butt);
        panel("_Down_GOB", t._Down_GOB, t._Down_Text, t._Down_Butt);
        panel("_Left_GOB", t._Left_GOB, t._Left_Text, t._Left_Butt);
        panel("_Right_GOB", t._Right_GOB, t._Right_Text, t._Right_Butt);

        for (std::string_view name : kTutorialHints) hidden(name)->add<tabula::Image>()->color = kUnpainted;
        for (std::size_t i = 0; i < kTutorialHintButts.size(); ++i) {
            tabula::Node* o = hidden(kTutorialHintButts[i]);
            if (i < kTutorialRegionTargets) {
                o->add<tabula::WorldSprite>()->color = kUnpainted;
            } else {
                o->add<tabula::Image>()->color = kUnpainted;
            }
        }
        layer = registered(kTutorialLayerName);
        hud = registered(kTutorialHudName);
        shadow = hidden(kTutorialShadowName);

        t.MainCamera = scene.create("Main camera")->add<tabula::Camera>();
        t.MainCamera->view_size = 1;
        t.CameraPos_1 = {1, 1, -10};
        t.CameraPos_2 = {2, 2, -10};
        t.CameraPos_3 = {3, 3, -10};
        t.CameraPos_4 = {4, 4, -10};
        t.HintPaitSpeed = 0.25f;
    }

    tabula::Node* registered(std::string_view name) {
        tabula::Node* o = scene.create(std::string(name));
        t.Register_Object(name, o);
        return o;
    }
    tabula::Node* hidden(std::string_view name) {
        tabula::Node* o = registered(name);
        o->set_active(false);
        return o;
    }

    bool shown(std::string_view name) const { return t.Object(name) && t.Object(name)->active(); }
    // The hint highlights and tap targets shown now.
    std::set<std::string> shown_hints() const {
        std::set<std::string> out;
        for (std::string_view name : kTutorialHints)
            if (shown(name)) out.emplace(name);
        for (std::string_view name : kTutorialHintButts)
            if (shown(name)) out.emplace(name);
        return out;
    }
    // The side of the one text panel shown ('U', 'D', 'L', 'R'), 0 when none, '?' when several.
    char panel_side() const {
        char side = 0;
        for (auto [c, o] : {std::pair{'U', t._Up_GOB}, {'D', t._Down_GOB}, {'L', t._Left_GOB}, {'R', t._Right_GOB}})
            if (o->active()) side = side ? '?' : c;
        return side;
    }
    // The shown panel's label and next button.
    const tabula::Text* panel_label() const {
        switch (panel_side()) {
            case 'U': return t._Up_Text;
            case 'D': return t._Down_Text;
            case 'L': return t._Left_Text;
            case 'R': return t._Right_Text;
            default: return nullptr;
        }
    }
    bool next_shown() const {
        switch (panel_side()) {
            case 'U': return t._Up_Butt->active();
            case 'D': return t._Down_Butt->active();
            case 'L': return t._Left_Butt->active();
            case 'R': return t._Right_Butt->active();
            default: return false;
        }
    }
    tabula::Vec3 camera() const { return t.MainCamera->position(); }
    int step() const { return t._Txt_Currenting; }
    int count() const { return t._HowManyClicksLeftBeforeOnPanel; }

    // Goes on from the current step as a player would: the next button where the panel has one, else
    // the taps its targets expect (one where the count is 0). In step 55 the your-turn card shows its
    // start target after the first tap, as the next turn would.
    void leave_step() {
        const int s = step();
        if (next_shown()) {
            t.Tutorial_TabOn_Button();
            return;
        }
        const int taps = count() > 0 ? count() : 1;
        for (int i = 0; i < taps; ++i) {
            t.Tutorial_TabOn_HintButton();
            if (s == 55 && i == 0) t.Object("_HintButt_YTR_P_Start")->set_active(true);
        }
    }
    void go_to_step(int target) {
        while (step() < target) leave_step();
    }
    // ManualStart, then on to a step as a player.
    void start_at(int target) {
        t.ManualStart();
        go_to_step(target);
    }
};
