// What the computer's unit rules read about the world: the country whose turn it is with its wars and
// passages, who counts as a human player, the friendly relations of a unit's owner, the arcade
// switches, and the distances of the route map built last.
#pragma once

#include <cstddef>
#include <vector>

#include "diplomacy/relations.h"
#include "military/places.h"

namespace computer_units {

// The current country (Game_Player_Currenting), which owns the unit that acts, and its relations as
// its own record holds them.
struct Current {
    explicit Current(const GamePlayScr& h)
        : id(h.MyData ? h.MyData->Game_Player_Currenting : -1), record(hub_objects::country_data(h, id)) {}
    explicit operator bool() const { return record != nullptr; }
    bool war(int c) const { return record && relations::holds(*record, relations::Status::War, c); }
    bool pass(int c) const { return record && relations::holds(*record, relations::Status::Pass, c); }
    // A country whose units and regions the current country may change places with.
    bool allowed(int c) const { return c == id || pass(c); }

    int id;
    const DataClass_Ctr* record;
};

// Country c's relation to the unit's owner is "me", "alliance", "owner" or "vassal".
inline bool friendly(const GamePlayScr& h, int owner, int c) {
    const tabula::Str s = h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(owner, c);
    return s == "me" || s == "alliance" || s == "owner" || s == "vassal";
}

inline int regions_of(const GamePlayScr& h, int c) {
    const DataClass_Ctr* r = hub_objects::country_data(h, c);
    return r ? r->Ctr_Regions_Amt : 0;
}

inline int enemies_of(const GamePlayScr& h, int c) {
    const DataClass_Ctr* r = hub_objects::country_data(h, c);
    return r ? r->Ctr_Enemies_Amt : 0;
}

// A human player's country: its own flag, or its copy while autoplay plays it.
inline bool player_country(const GamePlayScr& h, int c) {
    const DataClass_Ctr* r = hub_objects::country_data(h, c);
    if (!r) return false;
    const tabula::StrArray& copies = h.TRN_P_AutoPlayCountriesCopies;
    return r->Ctr_IsPlayer == tabula::kYES || (static_cast<std::size_t>(c) < copies.size() && copies[static_cast<std::size_t>(c)] == tabula::kYES);
}

inline bool arcade(const GamePlayScr& h, std::size_t mark) { return mark < h.ARC_P_Marks_Bools.size() && h.ARC_P_Marks_Bools[mark]; }

// The distance of region id (kind "Region") or sea id ("Sea") on the route map built last; 0, not
// reached, outside the arrays.
inline int distance(const GamePlayScr& h, tabula::Str kind, int id) {
    const std::vector<int>& map = kind == kinds::kRegion ? h.Regs_Route_Distance : h.Seas_Route_Distance;
    return id >= 0 && static_cast<std::size_t>(id) < map.size() ? map[static_cast<std::size_t>(id)] : 0;
}

}  // namespace computer_units
