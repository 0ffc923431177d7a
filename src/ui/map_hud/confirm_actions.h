// The actions of the confirmation task: one row per question key, each carried out when the player
// (or a panel whose confirmation switch is off) says Yes.
//
// A row is either a single-step action, run inside the task's first step, in the frame of Yes; or a
// multi-step action, a sub-routine of the task whose waits (0.001 s each, behind the wait panel) are
// the task's own, so that its loop state lives across them in the sub-routine's locals. A multi-step
// action shows the wait panel through GamePlayScr::SUR_P_WaitPanel(true) and hides it through
// SUR_P_WaitPanel(false), which lets a new Yes that stops the run take the wait panel down with it.
// After either form the task's end step puts the dimmed background back over an open hire or build
// panel.
#pragma once

#include <string_view>
#include <vector>

#include "platform/tasks.h"

struct GamePlayScr;

struct ConfirmAction {
    std::string_view key;
    void (*act)(GamePlayScr&) = nullptr;            // a single-step action
    tabula::Task (*steps)(GamePlayScr&) = nullptr;  // a multi-step action
};

// The game's rows, each panel's keys beside the others (a key without a row does nothing).
std::vector<ConfirmAction> confirm_actions();
