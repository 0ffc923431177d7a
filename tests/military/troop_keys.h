// Short names of the seven troop keys and of the empty slot, for the slot tables of the military tests.
#pragma once

namespace troop_keys {
inline const char* const T10 = "TroopType_1_0";
inline const char* const T11 = "TroopType_1_1";
inline const char* const T12 = "TroopType_1_2";
inline const char* const T20 = "TroopType_2_0";
inline const char* const T21 = "TroopType_2_1";
inline const char* const T30 = "TroopType_3_0";
inline const char* const T31 = "TroopType_3_1";
inline const char* const N = "Null";
}  // namespace troop_keys
