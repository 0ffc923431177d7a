// The computer's turn of a country W: a fixed list of steps run by a small interpreter with a program
// counter, so the turn task can pause after a step or a unit's action and resume where it stopped (the
// step, and the id a unit loop has reached). Every condition is read from the records when its step
// comes; nothing is planned across steps.
#pragma once

#include <cstdint>
#include <string>

#include "platform/str.h"

// What the script does, one event at a time, for the trace hook of the tests (TurnHub::TRN_P_Script_Trace).
// A unit call and a country action are traced just before they run, so the hook sees the stock and the
// route map they are given; the rest just after.
struct ScriptEvent {
    enum class Kind : std::uint8_t {
        FlagStrip,  // the turn report's flag strip for W
        Penalty,    // the shortage penalty
        Route,      // a route distance map built: name = the mode
        Unit,       // a unit's action: name = "Move" or "Swap", object = "Army" or "Ship", id = region or sea
        Offers,     // the diplomacy of W
        Profits,    // W's turn totals recounted
        CanHire,    // the army cap asked: name = its answer
        Action,     // a country action: name, gold and recruit budgets
        Pause,      // a pause made: seconds
    };
    Kind kind{};
    tabula::Str name;
    tabula::Str object;
    int id = 0;
    int gold = 0;
    int recruits = 0;
    float seconds = 0;

    // One line: "route Enemy", "Army 5 Move", "Troops_HireTroops 500 2000", "pause", ...
    std::string text() const;
};

// Where a running script stands: the instruction it resumes at and, inside a unit loop, the next
// region or sea id the loop looks at; what the script noted (at war or not) for a step that fixes its
// budget at its start.
struct ComputerTurnState {
    int pc = 0;
    int loop_index = 0;
    bool noted_war = false;
};
