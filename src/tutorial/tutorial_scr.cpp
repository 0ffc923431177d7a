/*
 * Runs the guided first game by applying the step table to the scene's registered objects, one
 * step at a time. ManualStart must come after the objects are registered: it gathers what the
 * colour cycles paint, fills the text, side and button tables, enters step 0 and starts the
 * cycles. From then on _Txt_Currenting and _HowManyClicksLeftBeforeOnPanel hold the progress. The
 * next button advances directly, while taps on targets count down, walk the step's chain and
 * advance on the last expected tap. Entering the last step closes the tutorial through the hub.
 */
#include "tutorial/tutorial_scr.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "texts/lang.h"
#include "tutorial/tutorial_texts.h"

using tabula::Node;

namespace {

constexpr float kCloseViewSize = 0.15f;  // the camera's view size while the tutorial runs
constexpr std::string_view kEndQuestion = "PAU_P_Menu";

void set_shown(Node* o, bool on) {
    if (o) o->set_active(on);
}

std::size_t index_of(int step) { return static_cast<std::size_t>(step); }

}  // namespace

void TutorialScr::Register_Object(std::string_view name, Node* node) {
    if (node) {
        // Nodes are kept as plain pointers and not owned, so a node that goes away must first be
        // registered as null under its name. Registering a name again replaces the node, but the
        // colour lists keep what ManualStart gathered.
        objects_.insert_or_assign(std::string(name), node);
    } else if (auto it = objects_.find(name); it != objects_.end()) {
        objects_.erase(it);
    }
}

Node* TutorialScr::Object(std::string_view name) const {
    auto it = objects_.find(name);
    return it == objects_.end() ? nullptr : it->second;
}

void TutorialScr::show(std::string_view name, bool on) const { set_shown(Object(name), on); }

// The next buttons are hidden apart from their panels: steps 2 and 3 both use the down panel, and
// without this the button shown for step 2 would still be on in step 3, which waits for a tap.
void TutorialScr::hide_text_panels() const {
    for (Node* o : {_Up_GOB, _Down_GOB, _Left_GOB, _Right_GOB, _Up_Butt, _Down_Butt, _Left_Butt, _Right_Butt})
        set_shown(o, false);
}

void TutorialScr::move_camera(int position) const {
    const tabula::Vec3* to = nullptr;
    switch (position) {
        case 1: to = &CameraPos_1; break;
        case 2: to = &CameraPos_2; break;
        case 3: to = &CameraPos_3; break;
        case 4: to = &CameraPos_4; break;
        default: return;
    }
    if (MainCamera) MainCamera->node()->set_world_position(*to);
}

void TutorialScr::ManualStart() {
    if (_MainScr) _MainScr->Tutorial_Place_Objects();
    _Txts.assign(kTutorialSteps, std::string());
    _Pos.assign(kTutorialSteps, ' ');
    _Butt.assign(kTutorialSteps, ' ');

    if (MainCamera) MainCamera->view_size = kCloseViewSize;
    move_camera(1);
    if (_MainScr) _MainScr->Tutorial_Fit_Flags(kCloseViewSize);

    // The tables must be filled before step 0 is entered, because Tutorial_TabOn_Button takes the
    // side, text and button flag from them.
    Translate();

    // What the colour cycles paint: each registered highlight's image, each target's image or sprite.
    _Hints_All.clear();
    _HintButts_All.clear();
    _SpriteHintButts_All.clear();
    for (std::string_view name : kTutorialHints)
        if (Node* o = Object(name); o && o->get<tabula::Image>()) _Hints_All.push_back(o->get<tabula::Image>());
    for (std::string_view name : kTutorialHintButts) {
        Node* o = Object(name);
        if (!o) continue;
        if (auto* image = o->get<tabula::Image>()) _HintButts_All.push_back(image);
        if (auto* sprite = o->get<tabula::WorldSprite>()) _SpriteHintButts_All.push_back(sprite);
    }

    _Txt_Currenting = -1;
    Tutorial_TabOn_Button();

    if (tasks) {
        // Stopping the earlier cycles keeps a repeated ManualStart from leaving two pairs of them
        // painting the same objects.
        hints_task_.stop();
        hint_butts_task_.stop();
        hints_task_ = tasks->start(Hints_Animation());
        hint_butts_task_ = tasks->start(HintButts_Animation());
    }
}

void TutorialScr::Translate() {
    const tabula::Str code = _MainScr ? _MainScr->Tutorial_Language() : tabula::Str();
    const std::optional<Lang> lang = text_language(code.view());
    const std::vector<TutorialStep>& steps = tutorial_steps();
    // The shortest table bounds the loop, so a call before ManualStart has sized them writes
    // nothing. With an unknown code the sides and flags are still filled and the texts stay as
    // they were.
    const std::size_t n = std::min({_Txts.size(), _Pos.size(), _Butt.size(), index_of(kTutorialTextSteps)});
    for (std::size_t s = 0; s < n; ++s) {
        if (lang) _Txts[s] = std::string(tutorial_texts(*lang)[s]);
        _Pos[s] = steps[s].side;
        _Butt[s] = steps[s].next ? '1' : '0';
    }
}

void TutorialScr::Tutorial_TabOn_Button() {
    if (_Txt_Currenting >= kTutorialLastStep) return;
    _Txt_Currenting = std::max(_Txt_Currenting, -1) + 1;
    const int s = _Txt_Currenting;

    hide_text_panels();
    const char side = index_of(s) < _Pos.size() ? _Pos[index_of(s)] : ' ';
    Node* panel = nullptr;
    tabula::Text* label = nullptr;
    Node* next = nullptr;
    switch (side) {
        case 'U': panel = _Up_GOB, label = _Up_Text, next = _Up_Butt; break;
        case 'D': panel = _Down_GOB, label = _Down_Text, next = _Down_Butt; break;
        case 'L': panel = _Left_GOB, label = _Left_Text, next = _Left_Butt; break;
        case 'R': panel = _Right_GOB, label = _Right_Text, next = _Right_Butt; break;
        default: break;
    }
    if (panel) {
        set_shown(panel, true);
        if (label && index_of(s) < _Txts.size()) label->text = _Txts[index_of(s)];
        if (index_of(s) < _Butt.size() && _Butt[index_of(s)] == '1') set_shown(next, true);
    }

    const TutorialStep& step = tutorial_steps()[index_of(s)];
    for (std::string_view name : step.hide) show(name, false);
    for (std::string_view name : step.show) show(name, true);
    if (step.count >= 0) _HowManyClicksLeftBeforeOnPanel = step.count;
    move_camera(step.camera);

    if (s == kTutorialLastStep) end();
}

void TutorialScr::Tutorial_TabOn_HintButton() {
    const int s = _Txt_Currenting;
    const int c = _HowManyClicksLeftBeforeOnPanel;
    if (s >= 0 && s < kTutorialSteps) {
        const TutorialStep& step = tutorial_steps()[index_of(s)];
        for (std::string_view name : step.tap_hides) show(name, false);
        if (step.chain >= 0) chain_tap(tutorial_chains()[index_of(step.chain)], c);
    }
    // The count stops at 0, and a tap with nothing more expected goes on to the next step.
    _HowManyClicksLeftBeforeOnPanel = std::max(c - 1, 0);
    // The test uses the count from before this tap. The new count is stored first because entering
    // a step may set its own: the tap that ends step 20 stores 0, then step 21 sets 1.
    if (c <= 1) Tutorial_TabOn_Button();
}

// The tap with count `count` is tap number total - count of the chain (from 0). A tap outside the chain
// (a count of 0 or less, or above the chain's taps) moves nothing.
void TutorialScr::chain_tap(const TutorialChain& chain, int count) {
    // In chain C, 11 taps long, count 11 is tap 0: it hides the first target and shows the second,
    // which takes two taps. Count 10 is tap 1 and only counts; count 9 is tap 2 and moves on to
    // the third.
    const int tap = chain.taps() - count;
    if (tap < 0 || count <= 0) return;
    if (tap == 0) hide_text_panels();

    int first = 0;  // the first tap of target k
    for (std::size_t k = 0; k < chain.targets.size(); ++k) {
        const TutorialChainTarget& target = chain.targets[k];
        if (tap < first + target.taps) {
            if (tap < first + target.taps - 1) return;  // the first of two taps only counts
            show(target.name, false);
            move_camera(target.camera);
            if (k + 1 < chain.targets.size() && !chain.targets[k + 1].shown_by_scene)
                show(chain.targets[k + 1].name, true);
            return;
        }
        first += target.taps;
    }
}

bool TutorialScr::Region_Target_Shown() const {
    for (int k = 0; k < kTutorialRegionTargets; ++k)
        if (const Node* o = Object(kTutorialHintButts[static_cast<std::size_t>(k)]); o && o->active_in_tree()) return true;
    return false;
}

void TutorialScr::end() {
    show(kTutorialLayerName, false);
    show(kTutorialHudName, false);
    show(kTutorialShadowName, true);
    if (_MainScr) _MainScr->Tutorial_Confirm(tabula::Str(kEndQuestion));
}

namespace {

// Gives the colour to every shown object of the lists.
template <class T>
void paint(const std::vector<T*>& objects, tabula::Color color) {
    for (T* o : objects)
        if (o && o->node() && o->node()->active()) o->color = color;
}

// One colour cycle: wait, colour the shown objects with the colour at the index, next index; after the
// last colour it starts again at the first. An empty list only waits.
tabula::Task colour_cycle(const float* seconds, const std::vector<tabula::Color>* colors,
                          const std::vector<tabula::Image*>* images,
                          const std::vector<tabula::WorldSprite*>* sprites) {
    for (;;) {
        std::size_t index = 0;
        // The wait comes before the test, so an empty colour list still suspends once per round; a
        // plain while loop would leave the outer loop spinning without ever giving control back.
        do {
            co_await tabula::Wait{*seconds};
            if (index < colors->size()) {
                const tabula::Color color = (*colors)[index];
                paint(*images, color);
                if (sprites) paint(*sprites, color);
            }
        } while (++index < colors->size());
    }
}

}  // namespace

tabula::Task TutorialScr::Hints_Animation() {
    // The task gets pointers to the members, not copies: a new speed, colour or list takes effect
    // when the cycle next reads it, and this object must stay alive and in place while the task
    // runs.
    return colour_cycle(&HintPaitSpeed, &_Hints_Colors, &_Hints_All, nullptr);
}

tabula::Task TutorialScr::HintButts_Animation() {
    return colour_cycle(&HintPaitSpeed, &_HintButts_Colors, &_HintButts_All, &_SpriteHintButts_All);
}
