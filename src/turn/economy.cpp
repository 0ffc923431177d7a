// The country's per-turn totals and the squad cap of the country actions.
#include <algorithm>

#include "records/hub_objects.h"

using tabula::kYES;

namespace {

int squads_of(const DataClass_Army& a) {
    int n = 0;
    for (std::size_t i = 0; i < a.Army_TroopSlots.size() && i < kRecordTroopSlots; ++i)
        if (a.Army_TroopSlots[i] != tabula::kNull) ++n;
    return n;
}

bool researched(const tabula::StrArray& line, std::size_t k) { return k < line.size() && line[k] == kYES; }

}  // namespace

void TurnHub::Ctr_Do_CountProfits(int _WhatCountry) {
    GamePlayScr& h = hub();
    CountryScr* c = hub_objects::country(h, _WhatCountry);
    if (!c) return;
    for (int* total : {&c->MyProfit_Gold, &c->MyProfit_Food, &c->MyProfit_Recruits, &c->MyTroopsSquads_Amt,
                       &c->MyCosts_Gold_For_Troops, &c->MyCosts_Food_For_Troops, &c->MyCosts_Gold_For_Recruits,
                       &c->MyCosts_Food_For_Recruits})
        *total = 0;
    if (c->MyData->Ctr_Regions_Amt <= 0) return;
    // The squads of its armies, wherever they stand, and of its fleets.
    for (RegScr* r : h.Regs_Scrs)
        if (r && r->MyData && r->Army_Mydata && r->MyData->Reg_HasArmy == kYES && r->Army_Mydata->Army_CurrentOwner == _WhatCountry)
            c->MyTroopsSquads_Amt += squads_of(*r->Army_Mydata);
    for (SeaScr* s : h.Seas_Scrs)
        if (s && s->MyData && s->Army_Mydata && s->MyData->Sea_HasArmy == kYES && s->Army_Mydata->Army_CurrentOwner == _WhatCountry)
            c->MyTroopsSquads_Amt += squads_of(*s->Army_Mydata);
}

int TurnHub::AI_Ctr_Do_Check_HowMany_TroopsSquads_CanHave(int _WhatCountry) {
    GamePlayScr& h = hub();
    CountryScr* c = hub_objects::country(h, _WhatCountry);
    if (!c) return 0;
    Ctr_Do_CountProfits(_WhatCountry);
    const DataClass_Ctr& r = *c->MyData;
    int allowance = 1;
    if (researched(r.Ctr_Tech_Region_Line_1, 1) && researched(r.Ctr_Tech_Region_Line_2, 1)) {
        allowance = 3;
    } else if (researched(r.Ctr_Tech_Region_Line_1, 0) && researched(r.Ctr_Tech_Region_Line_2, 0)) {
        allowance = 2;
    }
    if (r.Ctr_Gold >= 1000) ++allowance;
    const int more = r.Ctr_Regions_Amt * allowance - c->MyTroopsSquads_Amt;
    h.Army_Or_Ship_Troops_HowMany_CanHire_2 = more;
    h.Army_Or_Ship_Troops_HowMany_CanHire = std::max(0, more);
    return h.Army_Or_Ship_Troops_HowMany_CanHire;
}
