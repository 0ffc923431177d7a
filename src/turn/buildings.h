// The building slots of a region and the steps that change them. A region has four slots; a slot
// holds "Null" or a building key "BuildingType_t_l" of a type t (1 gold, 2 food, 3 recruits) and a
// level l (0 or 1). Beside each slot the region keeps what its building yields per turn
// (Reg_Buildings_Profit_Gold, _Food, _Recruits), and the steps here keep those yields by adding and
// taking away the balance-table values of the building they write or remove: no step sets a yield
// outright, so the yields stay the table values of what the slots hold. The country actions and the
// region panel's own build, removal and upgrade of one building use the same steps.
#pragma once

#include "platform/str.h"

struct GamePlayScr;

namespace buildings {

inline constexpr int kGold = 1, kFood = 2, kRecruits = 3;
inline constexpr int kSlots = 4;

// The key of a building of type and level ("BuildingType_2_1"); unset for a type outside 1..3 or a
// level outside 0..1.
tabula::Str key(int type, int level);
// What a slot holds: the type (0 for "Null" or any text that is no building key) and the level.
struct Building {
    int type = 0;
    int level = 0;
};
Building in_slot(tabula::Str slot_text);
// The type of a type word "Gold", "Food" or "Recruits" (0 for any other text), and back.
int type_of_word(tabula::Str word);
tabula::Str word_of_type(int type);

// The gold price of a building of type and level (the full price of that level).
int price(const GamePlayScr& h, int type, int level);

// Writes a building of type and level into the slot, which must be empty ("Null"), and adds its
// yields; a slot holding anything else is left alone.
void write(GamePlayScr& h, int region, int slot, int type, int level);
// Empties the slot and takes away the yields of the building it held; nothing is refunded. A slot
// holding no building is left alone.
void remove(GamePlayScr& h, int region, int slot);
// Raises the level-0 building of the slot to level 1: its level-0 yields out, the level-1 yields in.
// A slot holding anything else is left alone.
void upgrade(GamePlayScr& h, int region, int slot);

}  // namespace buildings
