// Troop keys and the kinds by which the military rules name units and places.
//
// A troop slot holds one of seven troop keys, "TroopType_" + type digit + "_" + tier digit, or "Null"
// for an empty slot. The canonical order of the keys is the order of kTroopKeys: type 1 (infantry,
// tiers 0 to 2), type 2 (tiers 0 and 1), type 3 (tiers 0 and 1); "Null" comes after them. A key is
// read once into a TroopKey; "Null", an unset slot and any other text are no squad.
#pragma once

#include <array>

#include "platform/str.h"

inline const std::array<tabula::Str, 7> kTroopKeys = {"TroopType_1_0", "TroopType_1_1", "TroopType_1_2", "TroopType_2_0",
                                                     "TroopType_2_1", "TroopType_3_0", "TroopType_3_1"};

struct TroopKey {
    int order = -1;  // place in kTroopKeys, -1 for no squad
    int type = 0;    // 1, 2 or 3 for a squad
    int tier = 0;
    bool squad() const { return order >= 0; }
};

inline TroopKey troop_key(tabula::Str slot) {
    static constexpr int kType[7] = {1, 1, 1, 2, 2, 3, 3};
    static constexpr int kTier[7] = {0, 1, 2, 0, 1, 0, 1};
    for (int k = 0; k < 7; ++k)
        if (slot == kTroopKeys[static_cast<std::size_t>(k)]) return {k, kType[k], kTier[k]};
    return {};
}

// Holder kinds (whose slots a routine works on), position kinds (where a unit stands) and selection
// kinds (what the player selected: "Region" and "Army" name the army of a region, "Sea" and "Ship"
// the ship of a sea).
namespace kinds {
inline const tabula::Str kArmy{"Army"};
inline const tabula::Str kShip{"Ship"};
inline const tabula::Str kGarrison{"Garrison"};
inline const tabula::Str kRegion{"Region"};
inline const tabula::Str kSea{"Sea"};

// "Region" for "Region" or "Army", "Sea" for "Sea" or "Ship", unset for anything else.
inline tabula::Str place_of(tabula::Str kind) {
    if (kind == kRegion || kind == kArmy) return kRegion;
    if (kind == kSea || kind == kShip) return kSea;
    return {};
}

// The holder kind of the unit standing at a position kind: "Army" in a "Region", else "Ship".
inline tabula::Str holder_of(tabula::Str place) { return place == kRegion ? kArmy : kShip; }
}  // namespace kinds

// Verdicts of a move: what a unit may do with a neighbouring region or sea.
namespace verdicts {
inline const tabula::Str kMove{"Move"};
inline const tabula::Str kAttack{"Attack"};
inline const tabula::Str kSwap{"Swap"};
inline const tabula::Str kReferToRegion{"ReferToRegion"};
inline const tabula::Str kReferToArmy{"ReferToArmy"};
inline const tabula::Str kReferToShip{"ReferToShip"};
}  // namespace verdicts
