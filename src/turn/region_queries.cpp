// Read-only questions about one region or sea that the country actions and the units ask.
#include "records/hub_objects.h"

using tabula::kYES;
using tabula::Str;

namespace {

// The status comes back as text, so the test is on the exact word "war"; any other answer counts
// as not at war.
bool at_war_with(const GamePlayScr& h, int country, int owner) {
    return h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(country, owner) == "war";
}

// An army in the region of list number n whose owner is at war with the country.
bool enemy_army_at(const GamePlayScr& h, int n, int country) {
    // n is a number from a neighbour list and goes through region_of_number, while the public
    // queries index Regs_Scrs with the id itself. The two lookups must not be swapped.
    const RegScr* r = hub_objects::region_of_number(h, n);
    return r && r->MyData->Reg_HasArmy == kYES && at_war_with(h, country, r->Army_Mydata->Army_CurrentOwner);
}
bool enemy_ship_at(const GamePlayScr& h, int n, int country) {
    const SeaScr* s = hub_objects::sea_of_number(h, n);
    return s && s->MyData->Sea_HasArmy == kYES && at_war_with(h, country, s->Army_Mydata->Army_CurrentOwner);
}

// Land and sea numbers are looked up in separate tables, so the order of the two lists matters.
// The first hit ends the search, and two empty lists give false.
bool any_enemy(const GamePlayScr& h, const std::vector<int>& lands, const std::vector<int>& seas, int country) {
    for (int n : lands)
        if (enemy_army_at(h, n, country)) return true;
    for (int n : seas)
        if (enemy_ship_at(h, n, country)) return true;
    return false;
}

}  // namespace

// Looks at the owners of the land neighbours only; who owns the region itself plays no part.
Str TurnHub::Reg_Do_Check_If_Is_NeighborOfCountry(int _WhatRegion, int _WhatCountry) const {
    const GamePlayScr& h = hub();
    const RegScr* r = hub_objects::at(h.Regs_Scrs, _WhatRegion);
    if (!r) return tabula::kNO;
    for (int n : r->Neighbors_Ints)
        if (const RegScr* o = hub_objects::region_of_number(h, n); o && o->MyData->Reg_CurrentOwner == _WhatCountry) return kYES;
    return tabula::kNO;
}

// Counts regions, not countries: with neighbours owned by 2, 2 and 5 and a pact with 5, the result
// is 2. Neutral owners count as well as enemies, and without a record for the asking country every
// neighbour it does not own counts.
int TurnHub::Reg_Do_Check_HowMany_NonFriend_Regions_Has(int _WhatRegion, int _WhatCountryFor) const {
    const GamePlayScr& h = hub();
    const RegScr* r = hub_objects::at(h.Regs_Scrs, _WhatRegion);
    const DataClass_Ctr* me = hub_objects::country_data(h, _WhatCountryFor);
    if (!r) return 0;
    auto yes = [](const tabula::StrArray& flags, int o) { return o >= 0 && static_cast<std::size_t>(o) < flags.size() && flags[static_cast<std::size_t>(o)] == kYES; };
    int count = 0;
    for (int n : r->Neighbors_Ints) {
        const RegScr* neighbour = hub_objects::region_of_number(h, n);
        if (!neighbour) continue;
        const int o = neighbour->MyData->Reg_CurrentOwner;
        if (o == _WhatCountryFor) continue;
        // Only the asking country's own fields are read: its pacts, alliances, vassals and overlord.
        if (me && (yes(me->Octrs_Pact, o) || yes(me->Octrs_Alliance, o) || yes(me->Octrs_IsMyVassal, o) || me->Ctr_IsVassalOf == o))
            continue;
        ++count;
    }
    return count;
}

// Goes by the army's owner, not the region's. An army in the region itself is not seen, which is
// why hire_armies tests Reg_HasArmy separately.
Str TurnHub::Reg_Do_Check_If_NeighborHasArmyOfCountry(int _WhatRegion, int _WhatCountry) const {
    const GamePlayScr& h = hub();
    const RegScr* r = hub_objects::at(h.Regs_Scrs, _WhatRegion);
    if (!r) return tabula::kNO;
    for (int n : r->Neighbors_Ints)
        if (const RegScr* o = hub_objects::region_of_number(h, n);
            o && o->MyData->Reg_HasArmy == kYES && o->Army_Mydata->Army_CurrentOwner == _WhatCountry)
            return kYES;
    return tabula::kNO;
}

Str TurnHub::Reg_Do_Check_If_RouteDistance_EqualsOrOver_Int(int _Reg_ID, int _WhatInt) const {
    const GamePlayScr& h = hub();
    const RegScr* r = hub_objects::at(h.Regs_Scrs, _Reg_ID);
    if (!r) return tabula::kNO;
    const auto i = static_cast<std::size_t>(_Reg_ID);
    auto near = [_WhatInt, i](const std::vector<int>& distances) {
        const int d = i < distances.size() ? distances[i] : 0;
        // A distance of 0, or one missing from the table, is not near, so such a region passes as
        // far away.
        return d != 0 && d < _WhatInt;
    };
    if (near(h.Regs_Route_Distance)) return tabula::kNO;
    // The second table has a say only for regions with sea neighbours. For _WhatInt 3, a route
    // distance of 4 and a port-less one of 2 give kNO on the coast but kYES inland.
    if (!r->Sea_Neighbors_Ints.empty() && near(h.Regs_PortLess_Route_Distance)) return tabula::kNO;
    return kYES;
}

bool TurnHub::Reg_Or_Army_Or_Ship_Do_Check_If_Is_UnderThreat_Of_Attack(Str _WhereIn, int _Object_ID, int _WhatCountry) const {
    const GamePlayScr& h = hub();
    // An army is named by its region's id, so both kinds share one check. It covers adjacent
    // regions and seas, not the place itself.
    if (_WhereIn == "Region" || _WhereIn == "Army") {
        const RegScr* r = hub_objects::at(h.Regs_Scrs, _Object_ID);
        return r && any_enemy(h, r->Neighbors_Ints, r->Sea_Neighbors_Ints, _WhatCountry);
    }
    if (_WhereIn == "Ship") {
        const SeaScr* s = hub_objects::at(h.Seas_Scrs, _Object_ID);
        return s && any_enemy(h, s->Neighbors_Ints, s->Sea_Neighbors_Ints, _WhatCountry);
    }
    return false;
}
