// The size and age tests of a computer country's three targets (CountryScr::DipOffers_Do_Check_Targets):
// its potential threat, a larger neighbour it fears; its potential opponent, a neighbour of about its
// own size that it means to fight; and its best ally, a neighbour it courts. R is my region count, Rk
// the candidate's. Products with 1.5 and 1.6 are formed in single precision and the one with 1.8 in
// double precision, from the counts; R / 2 drops the fraction.
#pragma once

#include "platform/str.h"

class CountryScr;

namespace planner {

// The ages whose searches also weigh the base religion ("1914", "1800", "1700"), and those that also
// weigh the denomination ("1800", "1700").
bool age_weighs_base_religion(tabula::Str age);
bool age_weighs_denomination(tabula::Str age);

// The size windows of the opponent search:
//   W5: R - 5 <= Rk <= R + 5 and Rk < R x 1.6
//   W4: R - 4 <= Rk <= R + 4 and Rk < R x 1.5
//   W6: R - 6 <= Rk <= R + 4 and Rk < R x 1.5
enum class Window { W5, W4, W6 };
bool in_window(Window w, int R, int Rk);

// A held opponent of RO regions stays, as far as the sizes go, while R / 2 < RO < R x 1.8.
bool opponent_size_kept(int R, int RO);
// A held best ally of RB regions stays, as far as the sizes go, while R < 2 x RB.
bool best_ally_size_kept(int R, int RB);

// Whether the offer rules may place anything for country C at all, judged from my relations with C,
// our border, my opponent, C's wars against my overlord, vassals, allies and enemies, and C's borders
// with my enemies and my opponent, without C's counterpart context. False means that no rule can
// fire; the composition then skips the context.
bool may_concern(const CountryScr& me, int C);

}  // namespace planner
