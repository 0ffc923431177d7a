// The tutorial as data: the names of its hint highlights and tap targets, the 64 steps with the panel
// each shows and the objects it shows and hides, and the eight chains of tap targets that some steps
// walk the player through.
//
// Objects are named by their member names ("_Hint_Main_Flag", "_HintButt_Region_1", ...); the scene
// registers an object under each name (TutorialScr::Register_Object).
#pragma once

#include <array>
#include <string_view>
#include <vector>

inline constexpr int kTutorialSteps = 64;  // steps 0 to 63; step 63 ends the tutorial
inline constexpr int kTutorialLastStep = kTutorialSteps - 1;

// Every hint highlight: an image that frames a part of the screen and takes no taps.
extern const std::array<std::string_view, 43> kTutorialHints;
// Every tap target: an image over the control it names, except the first nine, the region targets
// _HintButt_Region_1 to _9, which are sprites on the map over the regions of kTutorialTargetRegions.
extern const std::array<std::string_view, 53> kTutorialHintButts;
inline constexpr int kTutorialRegionTargets = 9;
inline constexpr std::array<int, kTutorialRegionTargets> kTutorialTargetRegions{150, 237, 20, 129, 127, 144, 153, 1, 177};

// The hub's objects that the end of the tutorial hides and shows.
inline constexpr std::string_view kTutorialLayerName = "Tutorial_UI_Panel";
inline constexpr std::string_view kTutorialHudName = "Panel_Main_UI";
inline constexpr std::string_view kTutorialShadowName = "Panels_Shadow_BG";

// One target of a chain.
struct TutorialChainTarget {
    std::string_view name{};
    int taps = 1;     // 2: the target takes two taps, the first of which only counts
    int camera = 0;   // 1 to 4: the tap that leaves the target moves the camera to CameraPos_n
    // The chain does not show it: another part of the scene does (the your-turn card shows its start
    // target when the player's next turn begins).
    bool shown_by_scene = false;
};

// A fixed sequence of targets, one shown at a time. Its step shows the first; each tap leaves the
// target shown for the next one, and the last tap hides the last.
struct TutorialChain {
    char letter = 0;  // 'A' to 'H'
    int step = 0;     // the step that starts it
    std::vector<TutorialChainTarget> targets{};

    // The taps the chain takes: the tap count its step starts with.
    int taps() const;
};

// One step: the text panel it shows and what entering it changes. Entering hides first and then shows,
// so an object in both lists ends up shown.
struct TutorialStep {
    char side = 0;       // the text panel: 'U' up, 'D' down, 'L' left, 'R' right; 0 none
    bool next = false;   // the panel shows its next button
    std::vector<std::string_view> hide{};
    std::vector<std::string_view> show{};
    int count = -1;      // the tap count the step sets; -1 keeps the count as it is
    int camera = 0;      // 1 to 4: the camera moves to CameraPos_n
    std::vector<std::string_view> tap_hides{};  // the targets a tap on the step's target hides
    int chain = -1;      // index into tutorial_chains() of the chain the step starts; -1 none
};

// The 64 steps, by step number. A chain step's count is its chain's taps.
const std::vector<TutorialStep>& tutorial_steps();
// The chains A to H, in that order.
const std::vector<TutorialChain>& tutorial_chains();
