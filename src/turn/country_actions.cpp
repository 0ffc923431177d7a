// The country action dispatcher, the caps of a computer country (armies, recruits), and the actions
// that hire and disband troops, armies and recruits.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "military/troops.h"
#include "records/hub_objects.h"
#include "turn/country_action.h"
#include "turn/stock.h"

using tabula::kNO;
using tabula::kYES;
using tabula::Str;

namespace country_action {
namespace {

bool yes_at(const tabula::StrArray& flags, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < flags.size() && flags[static_cast<std::size_t>(i)] == kYES;
}

// Whether the army standing in region r may take new squads where it stands.
bool can_hire_in(GamePlayScr& h, int r) { return h.Reg_Do_Check_If_InnedArmyCanHireTroops(r) == kYES; }

// The owner of region r when it is another country than C with which C has no passage pact, else -1.
int foreign_without_passage(const Call& c, int r) {
    const DataClass_Reg* d = reg(c.h, r);
    if (!d || d->Reg_CurrentOwner == c.country || yes_at(c.me.Octrs_Pass, d->Reg_CurrentOwner)) return -1;
    return d->Reg_CurrentOwner;
}

// One hire of squads for the army of region r within the working budget; then what it left unspent
// becomes the working budget and the country panel's spending fields.
void hire_squads(Call& c, int r) {
    c.h.Army_Or_Ship_Troops_Do_Hire_Or_Disband(c.country, kinds::kArmy, r, "Hire", c.gold, c.recruits);
}
void take_budget_left(Call& c) {
    c.gold = c.h.Army_Or_Ship_Troops_Funds_Gold_Afterwards;
    c.recruits = c.h.Army_Or_Ship_Troops_Funds_Recruits_Afterwards;
    c.h.CTR_P_Spending_Gold = c.gold;
    c.h.CTR_P_Spending_Recruits = c.recruits;
}

// Whether the army of region r outweighs the garrison of its own region.
bool outweighs_own_garrison(GamePlayScr& h, int r) {
    h.Battle_Do_Set_Or_Cancel_Troops_Into_Hundred("Hundred_Set", r, r, kinds::kRegion, kinds::kGarrison);
    return h.Battle_AI_CanAttack;
}

}  // namespace

// --- "Troops_HireTroops": squads for the country's armies.
void hire_troops(Call& c) {
    GamePlayScr& h = c.h;
    const bool war = c.at_war();
    h.AI_Ctr_Do_Check_HowMany_TroopsSquads_CanHave(c.country);
    // Only money and the armies' room limit a player.
    if (!c.computer) h.Army_Or_Ship_Troops_HowMany_CanHire = 999;

    if (!war) {
        exposure_pass(h, c.country, true, [&](int r) {
            if (army_of(h, r, c.country) && can_hire_in(h, r)) {
                hire_squads(c, r);
                take_budget_left(c);
            }
            return true;
        });
        return;
    }
    // At war only the threatened armies are reinforced, and a computer keeps a reinforcement only
    // when it makes the army outweigh its own region's garrison.
    for (int r = 0; r < region_count(h); ++r) {
        if (!army_of(h, r, c.country) || !can_hire_in(h, r) ||
            !h.Reg_Or_Army_Or_Ship_Do_Check_If_Is_UnderThreat_Of_Attack(kinds::kArmy, r, c.country))
            continue;
        const int gold_before = c.me.Ctr_Gold, recruits_before = c.me.Ctr_Recruits;
        hire_squads(c, r);
        if (outweighs_own_garrison(h, r) || !c.computer) {
            take_budget_left(c);
            continue;
        }
        // The slots, ranks and barrack level as they were; the working budget and the spending fields
        // were never touched. The squads the hire took from the allowance are not given back.
        h.Army_Or_Ship_Troops_Do_UndoTrialHire();
        c.me.Ctr_Gold = gold_before;
        c.me.Ctr_Recruits = recruits_before;
    }
}

// --- "Troops_DisbandTroops": back under the squad cap.
void disband_troops(Call& c) {
    GamePlayScr& h = c.h;
    const bool war = c.at_war();
    h.AI_Ctr_Do_Check_HowMany_TroopsSquads_CanHave(c.country);
    // The disband routine raises the count by one for every squad it removes.
    auto under_cap = [&h] { return h.Army_Or_Ship_Troops_HowMany_CanHire_2 >= 0; };
    auto disband = [&](int r) {
        h.Army_Or_Ship_Troops_Do_Hire_Or_Disband(c.country, kinds::kArmy, r, "Disband", c.gold, c.recruits);
    };
    if (war) {
        // Only armies well behind the front are thinned.
        for (int r = 0; r < region_count(h) && !under_cap(); ++r)
            if (army_of(h, r, c.country) && h.Reg_Do_Check_If_RouteDistance_EqualsOrOver_Int(r, 3) == kYES && can_hire_in(h, r))
                disband(r);
        return;
    }
    exposure_pass(h, c.country, false, [&](int r) {
        if (under_cap()) return false;
        if (army_of(h, r, c.country)) disband(r);
        return true;
    });
}

// --- "Armies_HireArmies": new armies in the country's own empty regions.
void hire_armies(Call& c) {
    GamePlayScr& h = c.h;
    const bool war = c.at_war();
    std::vector<bool> trialled(static_cast<std::size_t>(region_count(h)), false);  // the per-call marks

    // A computer asks its army cap before every region a pass visits and ends the pass at "NO".
    auto cap_allows = [&] { return !c.computer || h.AI_Ctr_Do_Check_If_CanHireArmy(c.country) == kYES; };
    auto candidate = [&](int r) {
        const DataClass_Reg* d = reg(h, r);
        return d && d->Reg_CurrentOwner == c.country && d->Reg_HasArmy != kYES &&
               h.Reg_Do_Check_If_NeighborHasArmyOfCountry(r, c.country) != kYES && c.recruits >= h.Price_Army_Recruits &&
               c.affordable(h.Price_Army_Gold, h.Price_Army_Recruits);
    };
    auto hire = [&](int r) {
        h.Army_HireArmy(r);
        c.pay(h.Price_Army_Gold, h.Price_Army_Recruits);
    };
    // Passes B, C and D, and the one pass at peace: every candidate that pass A did not take.
    auto hire_unmarked = [&](int r) {
        if (!cap_allows()) return false;
        if (!trialled[static_cast<std::size_t>(r)] && candidate(r)) hire(r);
        return true;
    };

    if (!war) {
        exposure_pass(h, c.country, true, hire_unmarked);
        return;
    }

    h.AI_Ctr_Do_Check_HowMany_TroopsSquads_CanHave(c.country);  // it limits the trial hires
    // Pass A: the threatened candidates. A computer tries the new army out with its whole stock
    // and keeps it only when it would outweigh its region's garrison; the trial itself is undone in
    // every case, so a kept army keeps only its first squad.
    for (int r = 0; r < region_count(h); ++r) {
        if (!cap_allows()) break;
        if (!candidate(r) || !h.Reg_Or_Army_Or_Ship_Do_Check_If_Is_UnderThreat_Of_Attack(kinds::kRegion, r, c.country)) continue;
        hire(r);
        trialled[static_cast<std::size_t>(r)] = true;
        if (!c.computer) continue;
        const bool tried = h.Army_Or_Ship_Troops_Do_TrialHire(c.country, r);
        const bool worth_it = outweighs_own_garrison(h, r);
        if (tried) h.Army_Or_Ship_Troops_Do_UndoTrialHire();
        if (worth_it) continue;
        h.WhatWasSelectedLast = kinds::kArmy;
        h.Army_DisbandArmy(r);
        c.me.Ctr_Gold = stock::add(c.me.Ctr_Gold, h.Price_Army_Gold);
        c.me.Ctr_Recruits = stock::add(c.me.Ctr_Recruits, h.Price_Army_Recruits);
        c.spend(-h.Price_Army_Gold, -h.Price_Army_Recruits);
    }
    distance_pass(h, h.Regs_Route_Distance, hire_unmarked);          // pass B
    distance_pass(h, h.Regs_PortLess_Route_Distance, hire_unmarked); // pass C
    exposure_pass(h, c.country, true, hire_unmarked);                // pass D
}

namespace {

// The passage request of an army standing on O's land: a one-item "pass" bundle that O judges, and
// applies when it accepts, at once. The integers and region marks of O's pending bundle are left as
// they are; a "pass" reads neither.
void ask_passage(Call& c, int o) {
    CountryScr* receiver = hub_objects::country(c.h, o);
    if (!receiver || receiver->Offers_Strs.empty()) return;
    receiver->Offers_Do_Clear(kOfferReasonNone);
    receiver->Offers_Strs[0] = Str("pass");
    receiver->DipOffers_Receive(c.country, kNO);
}

// The forced order of a threatened unit: retreat (or, with nowhere to go, attack) while the country
// has few units, else attack.
Str threatened_order(const Call& c) { return c.me.Ctr_Armies_Amt < 3 ? Str("RetreatOrAttackAndDisband") : Str("AttackAndDisband"); }

}  // namespace

// --- "Armies_DisbandArmies": armies out of places where they should not stand; at peace the cap.
void disband_armies(Call& c) {
    GamePlayScr& h = c.h;
    const bool war = c.at_war();
    h.Ctrs_Do_Refresh_Neighbors();

    if (!war) {
        for (int r = 0; r < region_count(h); ++r)
            if (const DataClass_Army* a = army_of(h, r, c.country); a && a->Army_MovePoints >= 1 && foreign_without_passage(c, r) >= 0)
                h.Army_Or_Ship_Do_Action("RetreatOrDisband", r, kinds::kRegion);

        // Down to the army cap: one sweep over the fleets and then the armies, least exposed first,
        // with the count tested before each unit, so the cut always ends.
        h.AI_Ctr_Do_Check_If_CanHireArmy(c.country);
        auto cut = [&](int id, const Str& kind) {
            if (h.AI_Ctr_HowMany_Armies_AreOverLimited < 1) return false;
            h.WhatWasSelectedLast = kind;
            --h.AI_Ctr_HowMany_Armies_AreOverLimited;
            h.Army_DisbandArmy(id);
            return true;
        };
        for (int s = 0; s < sea_count(h); ++s)
            if (fleet_of(h, s, c.country) && !cut(s, kinds::kShip)) return;
        exposure_pass(h, c.country, false, [&](int r) { return !army_of(h, r, c.country) || cut(r, kinds::kArmy); });
        return;
    }

    // At war, with an enemy on its border and three units or more: the armies far from the front
    // go, down to two units.
    if (c.scr.Ctr_LandNeighbors_Enemies_Amt >= 1 && c.me.Ctr_Armies_Amt >= 3) {
        auto thin = [&](auto&& far_away) {
            for (int r = 0; r < region_count(h) && c.me.Ctr_Armies_Amt >= 3; ++r)
                if (army_of(h, r, c.country) && far_away(r)) {
                    h.WhatWasSelectedLast = kinds::kArmy;
                    h.Army_DisbandArmy(r);
                }
        };
        thin([&](int r) { return at(h.Regs_Route_Distance, r) <= 0 && at(h.Regs_PortLess_Route_Distance, r) <= 0; });
        thin([&](int r) { return h.Reg_Do_Check_If_RouteDistance_EqualsOrOver_Int(r, 3) == kYES; });
    }

    // Armies on foreign land without passage: attack when threatened, else ask for passage, and
    // without it, warn (step aside) and then send away.
    for (int r = 0; r < region_count(h); ++r) {
        DataClass_Army* a = army_of(h, r, c.country);
        const int o = a && a->Army_MovePoints >= 1 ? foreign_without_passage(c, r) : -1;
        if (o < 0) continue;
        if (h.Reg_Or_Army_Or_Ship_Do_Check_If_Is_UnderThreat_Of_Attack(kinds::kArmy, r, c.country)) {
            h.Army_Or_Ship_Do_Action("AttackAndDisband", r, kinds::kRegion);
            continue;
        }
        if (!yes_at(c.me.Octrs_War, o) && at(c.me.Octrs_Pass_Changed, o) >= 3) ask_passage(c, o);
        if (yes_at(c.me.Octrs_Pass, o)) continue;
        ++a->Army_DisbandWarmings;
        h.Army_Or_Ship_Do_Action(a->Army_DisbandWarmings < 2 ? "SetRegionOrSeaFree" : "RetreatOrDisband", r, kinds::kRegion);
    }

    // Threatened units with a move point: retreat or attack.
    for (int r = 0; r < region_count(h) && c.me.Ctr_Armies_Amt >= 1; ++r)
        if (const DataClass_Army* a = army_of(h, r, c.country);
            a && a->Army_MovePoints >= 1 && h.Reg_Or_Army_Or_Ship_Do_Check_If_Is_UnderThreat_Of_Attack(kinds::kArmy, r, c.country))
            h.Army_Or_Ship_Do_Action(threatened_order(c), r, kinds::kRegion);
    for (int s = 0; s < sea_count(h) && c.me.Ctr_Armies_Amt >= 1; ++s)
        if (const DataClass_Army* f = fleet_of(h, s, c.country);
            f && f->Army_MovePoints >= 1 && h.Reg_Or_Army_Or_Ship_Do_Check_If_Is_UnderThreat_Of_Attack(kinds::kShip, s, c.country))
            h.Army_Or_Ship_Do_Action(threatened_order(c), s, kinds::kSea);
}

// --- "Recruits_DisbandRecruits": the pool cut to the recruit cap (and to a multiple of 5).
void disband_recruits(Call& c) {
    const int cap = c.h.AI_Ctr_Do_Check_HowMany_Recruits_CanHave(c.country);
    if (cap >= 0) c.me.Ctr_Recruits = cap;
}

}  // namespace country_action

// --- The dispatcher.

void TurnHub::Ctrs_Do_Action(int _WhatCountry, Str _Action, int _Funds_Gold, int _Funds_Recruits) {
    using namespace country_action;
    struct Case {
        std::string_view name;
        void (*run)(Call&);
    };
    static constexpr Case kCases[] = {
        {"Troops_HireTroops", hire_troops},
        {"Troops_DisbandTroops", disband_troops},
        {"Armies_HireArmies", hire_armies},
        {"Armies_DisbandArmies", disband_armies},
        {"Recruits_DisbandRecruits", disband_recruits},
        {"AI_Buildings", ai_buildings},
        {"CTR_P_Build_Buildings_Gold", build_gold},
        {"CTR_P_Build_Buildings_Food", build_food},
        {"CTR_P_Build_Buildings_Recruits", build_recruits},
        {"Upgrade_Level_Of_Garrison", upgrade_garrisons},
        {"Upgrade_Level_Of_Barrack", upgrade_barracks},
        {"Upgrade_Level_Of_Wall", upgrade_walls},
        {"Upgrade_Level_Of_Port", upgrade_ports},
        {"Upgrade_Level_Of_Region", upgrade_regions},
        {"Research_Tecknology", research},
    };
    GamePlayScr& h = hub();
    CountryScr* scr = hub_objects::country(h, _WhatCountry);
    if (!scr) return;
    const auto chosen = std::find_if(std::begin(kCases), std::end(kCases), [_Action](const Case& k) { return _Action == k.name; });
    if (chosen == std::end(kCases)) return;
    DataClass_Ctr& me = *scr->MyData;
    Call call{h, _WhatCountry, *scr, me, me.Ctr_IsPlayer != kYES && hub_objects::shown(TRN_P_Main), _Funds_Gold, _Funds_Recruits};
    chosen->run(call);
}

// --- The caps.

Str TurnHub::AI_Ctr_Do_Check_If_CanHireArmy(int _WhatCountry) {
    // Armies and fleets a country may keep, by its region count: {from regions, at peace, at war}.
    struct Row {
        int regions, peace, war;
    };
    static constexpr Row kCaps[] = {{100, 6, 14}, {60, 6, 12}, {40, 6, 9}, {26, 5, 8}, {20, 4, 6},
                                    {15, 3, 6},   {5, 2, 5},   {3, 1, 3},  {1, 1, 2}};
    const DataClass_Ctr* me = hub_objects::country_data(hub(), _WhatCountry);
    if (!me) return kNO;
    const bool war = me->Ctr_Enemies_Amt >= 1;
    int cap = 0;
    for (const Row& row : kCaps)
        if (me->Ctr_Regions_Amt >= row.regions) {
            cap = war ? row.war : row.peace;
            break;
        }
    AI_Ctr_HowMany_Armies_CanHave = cap;
    AI_Ctr_HowMany_Armies_AreOverLimited = me->Ctr_Armies_Amt - cap;
    return me->Ctr_Armies_Amt < cap ? kYES : kNO;
}

int TurnHub::AI_Ctr_Do_Check_HowMany_Recruits_CanHave(int _WhatCountry) {
    GamePlayScr& h = hub();
    CountryScr* c = hub_objects::country(h, _WhatCountry);
    if (!c) return 0;
    Ctr_Do_CountProfits(_WhatCountry);
    const DataClass_Ctr& me = *c->MyData;

    std::int64_t r = me.Ctr_Recruits >= 0 ? me.Ctr_Recruits - me.Ctr_Recruits % 5 : me.Ctr_Recruits;
    const bool poor = me.Ctr_Gold < 1000;
    const int allowance = 200 * (country_action::region_lines_tier(me) + 1) + (poor ? 0 : 200);
    std::int64_t cap = std::int64_t{me.Ctr_Regions_Amt} * allowance;
    if (cap > 800) {
        // Above 800 the table by region count replaces the product, higher or lower.
        static constexpr int kByRegions[] = {0, 800, 1250, 1500, 1600, 1800, 1900};
        cap = me.Ctr_Regions_Amt < 7 ? kByRegions[me.Ctr_Regions_Amt] : me.Ctr_Enemies_Amt >= 1 ? 5000 : 3000;
    }

    // Each step supposes 25 recruits fewer and a quarter of the upkeep of 100 saved.
    const int gold_floor = poor ? 40 : 8, food_floor = poor ? 10 : 2;
    const std::int64_t gold_step = h.Cost_100_Recruits_Gold / 4, food_step = h.Cost_100_Recruits_Food / 4;
    std::int64_t g = c->MyProfit_Gold, f = c->MyProfit_Food, ug = c->MyCosts_Gold_For_Recruits, uf = c->MyCosts_Food_For_Recruits;
    while (r >= 25 && ((ug >= 1 && g < gold_floor) || (uf >= 1 && f < food_floor))) {
        ug -= gold_step;
        g += gold_step;
        uf -= food_step;
        f += food_step;
        r -= 25;
    }
    return stock::saturated(std::max<std::int64_t>(0, std::min(r, cap)));
}

void TurnHub::Ctr_Do_Check_If_CountryHasArmies_InRegionsOf_OtherCountries(int _TheCountry) {
    GamePlayScr& h = hub();
    CountryScr* c = hub_objects::country(h, _TheCountry);
    if (!c) return;
    c->Country_Do_Annul_CountriesIHaveArmy_InRegionsOf();
    for (int r = 0; r < country_action::region_count(h); ++r) {
        const DataClass_Reg* d = country_action::reg(h, r);
        if (!d || d->Reg_CurrentOwner == _TheCountry || !country_action::army_of(h, r, _TheCountry)) continue;
        if (const int o = d->Reg_CurrentOwner; o >= 0 && static_cast<std::size_t>(o) < c->Octrs_IHaveArmyInRegionsOf.size())
            c->Octrs_IHaveArmyInRegionsOf[static_cast<std::size_t>(o)] = kYES;
    }
}
