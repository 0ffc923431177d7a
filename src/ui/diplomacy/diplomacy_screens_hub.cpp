/*
 * Counts one country's inbox messages whose two countries both still hold a region, only reading
 * the records and leaving the total in EVL_Events_Amount.
 */
#include "ui/diplomacy/diplomacy_screens_hub.h"

#include "diplomacy/country_scr.h"
#include "records/game_play_scr.h"

namespace {

// The country still holds a region.
bool holds_region(const GamePlayScr& h, int id) {
    // Ids come straight from message slots, so one outside the roster counts as holding nothing.
    if (id < 0 || static_cast<std::size_t>(id) >= h.Ctrs_Scrs.size()) return false;
    const CountryScr* c = h.Ctrs_Scrs[static_cast<std::size_t>(id)];
    return c && c->MyData && c->MyData->Ctr_Regions_Amt > 0;
}

}  // namespace

void DiplomacyScreensHub::EVL_P_Do_SetPlayerEvents(int _WhatCountry) {
    const GamePlayScr& h = hub();
    // Reset before the guards, so an invalid id or absent record leaves 0, not the previous
    // country's count.
    EVL_Events_Amount = 0;
    if (_WhatCountry < 0 || static_cast<std::size_t>(_WhatCountry) >= h.Ctrs_Scrs.size()) return;
    const CountryScr* c = h.Ctrs_Scrs[static_cast<std::size_t>(_WhatCountry)];
    if (!c || !c->MyData) return;
    const DataClass_Ctr& r = *c->MyData;
    // Parallel arrays indexed by slot; the shortest bounds the loop, so sizes 5, 4 and 4 read
    // slots 0 to 3.
    for (std::size_t k = 0; k < r.Eve_Issue_1.size() && k < r.Eve_A_Ctr.size() && k < r.Eve_P_Ctr.size(); ++k)
        if (r.Eve_Issue_1[k] != tabula::kNull && holds_region(h, r.Eve_A_Ctr[k]) && holds_region(h, r.Eve_P_Ctr[k]))
            ++EVL_Events_Amount;
}
