// TutorialScr: the guided first game of the gameplay scene. The hub holds it in Tutorial_Scr.
//
// It leads the player through the 64 steps of tutorial/tutorial_steps.h: each step shows a text panel
// at one side of the screen, shows and hides hint highlights and tap targets, and waits for the panel's
// next button (Tutorial_TabOn_Button) or for the taps on its targets (Tutorial_TabOn_HintButton).
// Step 63 hides the HUD and the tutorial's layer and returns to the menu.
//
// What it needs of the scene:
// - the objects the steps name, registered by member name with Register_Object: every hint highlight
//   and tap target of kTutorialHints and kTutorialHintButts, and the hub's Tutorial_UI_Panel,
//   Panel_Main_UI and Panels_Shadow_BG, which the end hides and shows; a name that was never
//   registered is an object the scene does not have, and showing or hiding it does nothing;
// - the four text panels with their labels and next buttons (whose taps the scene wires to
//   Tutorial_TabOn_Button), the map camera, the scene's timed tasks and the scene values below;
// - the hub, through TutorialScrHub, for the language, the flag sizes and the confirmation action.
#pragma once

#include <string>
#include <string_view>
#include <functional>
#include <map>
#include <vector>

#include "platform/str.h"
#include "platform/tasks.h"
#include "platform/vec.h"
#include "tutorial/tutorial_steps.h"

namespace tabula {
class Camera;
class Image;
class Node;
class Text;
class WorldSprite;
}  // namespace tabula

// What the tutorial asks of the gameplay hub.
class TutorialScrHub {
public:
    virtual ~TutorialScrHub() = default;
    // The language code of the settings (SP_LanguageSet).
    virtual tabula::Str Tutorial_Language() = 0;
    // Fits the map's flag circles to a camera of that view size (Regs_Do_Check_SizeOfFlagsAndCircles).
    virtual void Tutorial_Fit_Flags(float view_size) = 0;
    // Runs the gameplay confirmation action of a question key at once, as its Yes would
    // (SUR_P_WhatIssue := key, then SUR_P_TabOn_Yes). The end asks for "PAU_P_Menu": the menu scene.
    virtual void Tutorial_Confirm(tabula::Str question) = 0;
    // Moves the registered highlights and targets over the controls they frame (once, as the
    // tutorial starts, when every panel and list row stands).
    virtual void Tutorial_Place_Objects() {}
};

class TutorialScr {
public:
    TutorialScrHub* _MainScr = nullptr;
    tabula::TaskRunner* tasks = nullptr;  // the scene's timed tasks: the two colour cycles run on them

    int _Txt_Currenting = -1;  // the step shown, 0 to 63; -1 before the first
    int _HowManyClicksLeftBeforeOnPanel = 0;  // taps still expected on the step's targets
    std::vector<std::string> _Txts;  // per step its text (63 empty)
    std::string _Pos;                // per step the side of its text panel: 'U', 'D', 'L' or 'R' (63: none)
    std::string _Butt;               // per step '1' when its panel shows the next button, else '0'

    // The four text panels, their labels and their next buttons.
    tabula::Node* _Up_GOB = nullptr;
    tabula::Node* _Down_GOB = nullptr;
    tabula::Node* _Left_GOB = nullptr;
    tabula::Node* _Right_GOB = nullptr;
    tabula::Text* _Up_Text = nullptr;
    tabula::Text* _Down_Text = nullptr;
    tabula::Text* _Left_Text = nullptr;
    tabula::Text* _Right_Text = nullptr;
    tabula::Node* _Up_Butt = nullptr;
    tabula::Node* _Down_Butt = nullptr;
    tabula::Node* _Left_Butt = nullptr;
    tabula::Node* _Right_Butt = nullptr;
    tabula::Node* _HintButt_YTR_P_Start = nullptr;  // the tap target over the your-turn card's Start

    // Scene values.
    tabula::Camera* MainCamera = nullptr;
    tabula::Vec3 CameraPos_1, CameraPos_2, CameraPos_3, CameraPos_4;
    float HintPaitSpeed = 0.5f;  // seconds between two colour steps of the colour cycles
    std::vector<tabula::Color> _Hints_Colors;      // the colour cycle of the hint highlights
    std::vector<tabula::Color> _HintButts_Colors;  // the colour cycle of the tap targets

    // What the colour cycles paint, gathered from the registered objects by ManualStart: the images of
    // the hint highlights, the images of the tap targets and the sprites of the region targets.
    std::vector<tabula::Image*> _Hints_All;
    std::vector<tabula::Image*> _HintButts_All;
    std::vector<tabula::WorldSprite*> _SpriteHintButts_All;

    // Registers the scene's object of a member name (a null node forgets the name).
    void Register_Object(std::string_view name, tabula::Node* node);
    // The object registered under that name, or null.
    tabula::Node* Object(std::string_view name) const;

    // Sets the tutorial up once the game is loaded and its texts filled: the step tables, the close
    // camera at CameraPos_1, step 0, and the two colour cycles.
    void ManualStart();
    // Fills the step tables for the hub's language: the texts of "EN", "RU" or "ES" ("DE", "NO" and
    // "PT" take the Russian texts, "TR" the English ones, another code none), and for every code the
    // side and the next-button flag of each step.
    void Translate();
    // The next step (nothing from step 63 on).
    void Tutorial_TabOn_Button();
    // A tap on a shown tap target: hides what the step's tap hides, moves the step's chain on, and goes
    // to the next step when this was the last tap the step expected.
    void Tutorial_TabOn_HintButton();
    // Whether one of the region targets _HintButt_Region_1 to _9 is shown: the region tab then passes
    // its tap on to Tutorial_TabOn_HintButton, whichever region was tapped.
    bool Region_Target_Shown() const;
    // The two colour cycles: every HintPaitSpeed seconds the next colour of the list goes to every shown
    // object of the cycle, looping through the list. An empty list colours nothing.
    tabula::Task Hints_Animation();
    tabula::Task HintButts_Animation();

private:
    void show(std::string_view name, bool on) const;
    void hide_text_panels() const;
    void move_camera(int position) const;
    void chain_tap(const TutorialChain& chain, int count);
    void end();

    std::map<std::string, tabula::Node*, std::less<>> objects_;
    tabula::TaskHandle hints_task_;
    tabula::TaskHandle hint_butts_task_;
};
