// The item slots of the offer panel as the kind handlers fill them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/str.h"

struct GamePlayScr;

// The first slot holding that kind, when `same_kind_first`; else (or when none does) the first empty
// slot; -1 when neither.
int offer_slot_for(const GamePlayScr& h, std::string_view kind, bool same_kind_first);
// The first slot holding that kind, -1 when none does.
int offer_slot_of(const GamePlayScr& h, std::string_view kind);
// Slot s shown with kind button k's icon, the label and the kind; the argument written when given.
void offer_put_item(GamePlayScr& h, int slot, int button, const std::string& label, tabula::Str kind, std::optional<int> argument);
// The label that kind button k shows now.
std::string offer_button_label(const GamePlayScr& h, int button);
// Back to the item slots from a sub-panel: both cards and the slots shown, the kind buttons hidden,
// the main buttons set.
void offer_back_to_slots(GamePlayScr& h);
