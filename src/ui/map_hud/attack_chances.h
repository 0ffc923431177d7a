// The attack dialog's chances from the battle's hundreds: the attacker's share of each pair by troop
// type and its overall chance, each within 0 and 1.
#pragma once

namespace attack_chances {

// a / (a + d); even (0.5) when the two are equal or add up to nothing.
float share(long long a, long long d);
// Even when both totals are equal or the six amounts add up to nothing, else (the six amounts less
// the defender's total) over the six.
float overall(long long a1, long long d1, long long a2, long long d2, long long a3, long long d3, long long at, long long dt);

}  // namespace attack_chances
