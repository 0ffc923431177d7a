// Builders of the gameplay scene's small dialogs: each makes its dialog's root (hidden) and widgets and
// assigns the hub's fields and the labels the language fill writes.
#pragma once

struct GameplaySceneBuild;

// The confirmation dialog: its title with the move-mode questions' country circle and flag, the
// question, and its nine buttons (Yes, No, the two ask buttons, Accept, Negotiations, Cancel, the
// vassalise button with its country's flag and name, and its Cancel), all hidden until a question
// shows its own.
void build_confirmation_dialog(GameplaySceneBuild& b);
// The information dialog: a title, the text in a scrolling view and Accept.
void build_information_dialog(GameplaySceneBuild& b);
// The game notes: a title, the notes (a title and a description each) in a scrolling view, the close
// cross and Accept.
void build_game_notes(GameplaySceneBuild& b);
