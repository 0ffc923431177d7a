// How a computer country (me) judges one item of a bundle that another country (the counterpart, C)
// has sent it. Each kind of item that needs consent has a list of rules; the item is accepted when
// any rule of its kind holds, and a kind without rules is refused. The rules only read: the
// counterpart context just computed for the sender (Dip_C_Context), my record, the counterpart's
// record and, for the join-war kinds, the record of the country to be fought.
//
// The receiver asks CountryScr::Dip_ReceivedOffer_Do_Check_If_Can_Accept once per item; the rule
// lists themselves are open here (rules_of, rules_holding) so that a caller can see which rules of a
// kind hold, and the named facts (Facts) are the vocabulary every rule is written in.
//
// Arithmetic: a region count times a fraction (x 1.25, 1.5, 1.8, 2.4, 2.5, 3.5) and the quotients
// RX / 1.25 and RX / 1.5 are formed in single precision from the integer counts and compared with the
// other side converted to single precision; whole-number products and sums are 64-bit integers, so
// no stock or amount, however large, wraps; R / 2, R / 3, R / 4 are integer divisions.
#pragma once

#include <cstdint>
#include <span>

#include "diplomacy/counterpart_context.h"
#include "diplomacy/offers.h"
#include "records/records.h"

namespace acceptance {

using Num = std::int64_t;

// --- Arithmetic, in one place.
// n x k, formed in single precision from the count.
inline float times(Num n, float k) {
    return static_cast<float>(static_cast<float>(n) * k);
}
// n / k, formed in single precision from the count.
inline float over(Num n, float k) {
    return static_cast<float>(static_cast<float>(n) / k);
}
// A count converted for a comparison with one of the two above.
inline float single(Num n) {
    return static_cast<float>(n);
}
// D <= S x p / 100, the division truncating toward zero.
inline bool within_percent(Num D, Num S, int p) {
    return D <= S * p / 100;
}
// S - D >= S / 2: at least half of the stock stays (one unit more than 50 % allows for an odd S).
inline bool half_kept(Num S, Num D) {
    return S - D >= S / 2;
}

// The facts the rules are written in, read where they stand: the context (which must have been
// computed for the counterpart immediately before), my record, the counterpart's record, and for a
// join-war item the country to be fought; F is set while one region of a region demand is judged.
struct Facts {
    const Dip_C_Context& c;
    const DataClass_Ctr& my;             // my record
    int me = 0;                          // my country id
    const DataClass_Ctr& their;          // the counterpart's record
    Offer_Kind kind = Offer_Kind::Null;  // the kind judged: chooses T, S and D
    bool threat = false;                 // the bundle came as a demand (IsThreat "YES")
    int X = -1;                          // the country to be fought (join-war items)
    const DataClass_Ctr* x = nullptr;    // its record
    int F = -1;                          // the first owner of the region judged (region demands)

    // --- Sizes, attitude and blocs.
    Num R() const { return my.Ctr_Regions_Amt; }
    Num Rc() const { return c.Dip_C_Regions_Amt; }
    Num att() const { return c.Dip_C_Is_Attitude; }
    Num L() const { return c.Dip_C_Leads_War_Agnst_My_Owner_Vassals_Allies; }
    Num E() const { return c.Dip_C_Offers_Or_Leads_War_Agnst_My_Enemies; }
    Num WO() const { return c.Dip_C_War_Agnst_My_Owner; }
    Num WV() const { return c.Dip_C_War_Agnst_My_Vassals; }
    Num WA() const { return c.Dip_C_War_Agnst_My_Allies; }
    Num WE() const { return c.Dip_C_War_Agnst_My_Enemies; }
    Num AE() const { return c.Dip_C_Alliance_With_My_Enemies; }
    Num my_enemies() const { return my.Ctr_Enemies_Amt; }
    Num my_allies() const { return my.Ctr_Allies_Amt; }
    Num my_vassals() const { return my.Ctr_Vassals_Amt; }
    // My region count when our war began, less the count now.
    Num lost_since_war_began() const { return entry(my.Octrs_War_MyRegsAtStart, c.Dip_C_ID) - R(); }

    // --- Overlords.
    bool c_is_my_overlord() const { return c.Me_IsVassalOf == c.Dip_C_ID; }
    bool i_am_independent() const { return c.Me_IsVassalOf == -1; }
    bool i_have_an_overlord() const { return c.Me_IsVassalOf >= 0; }
    bool same_overlord() const { return i_have_an_overlord() && c.Dip_C_IsVassalOf == c.Me_IsVassalOf; }
    bool c_is_my_vassal() const { return c.Dip_C_IsVassalOf == me; }
    // The counterpart has an overlord and my war entry there is "NO": written, and not at war. An
    // entry never written does not count.
    bool at_peace_with_c_overlord() const;

    // --- My counters at the counterpart: turns since our last decision on each kind of relation.
    Num w() const { return entry(my.Octrs_War_Changed, c.Dip_C_ID); }
    Num v() const { return entry(my.Octrs_Vassalage_Changed, c.Dip_C_ID); }
    Num a() const { return entry(my.Octrs_Alliance_Changed, c.Dip_C_ID); }
    Num t() const { return entry(my.Octrs_Trade_Changed, c.Dip_C_ID); }
    Num p() const { return entry(my.Octrs_Pact_Changed, c.Dip_C_ID); }
    Num q() const { return entry(my.Octrs_Pass_Changed, c.Dip_C_ID); }

    // --- The country to be fought (false or 0 without one).
    Num RX() const { return x ? x->Ctr_Regions_Amt : 0; }
    bool i_fight_X() const;           // my war entry at X holds
    bool c_fights_X() const;          // the counterpart's war entry at X holds
    bool X_is_not_my_vassal() const;  // my vassal entry at X does not hold
    Num my_attitude_to_X() const { return entry(my.Octrs_Attitudes, X); }
    bool X_is_my_threat() const { return X >= 0 && X == my.Ctr_Potential_Threat; }
    bool X_is_my_opponent() const { return X >= 0 && X == my.Ctr_Potential_Opponent; }

    // --- Demands.
    Num J() const { return c.Dip_C_Offers_JoinWar_Agnst_Enemy_of_me_Amount; }
    Num Ec() const { return c.Dip_C_Enemies_Amt; }
    Num G() const { return c.Dip_C_Offers_Gold; }
    Num Q() const { return c.Dip_C_Asks_Regions; }
    Num n() const { return c.Dip_C_Asks_Tcks_ALL; }
    Num nI() const { return c.Dip_C_Asks_Tcks_Of_I; }
    Num nII() const { return c.Dip_C_Asks_Tcks_Of_II; }
    Num nIII() const { return c.Dip_C_Asks_Tcks_Of_III; }
    // The counterpart's demand counter at me, my stock and the amount demanded, of the kind judged
    // ("technologyAsk" has a counter only; other kinds 0).
    Num T() const;
    Num S() const;
    Num D() const;
    bool within(int percent) const { return within_percent(D(), S(), percent); }
    bool half_kept() const { return acceptance::half_kept(S(), D()); }
    bool F_is_c() const { return F == c.Dip_C_ID; }
    bool F_is_not_me() const { return F != me; }

    static Num entry(const std::vector<int>& entries, int id) {
        return id >= 0 && static_cast<std::size_t>(id) < entries.size()
                   ? entries[static_cast<std::size_t>(id)]
                   : 0;
    }
};

// One rule: every one of its conditions holds.
using Rule = bool (*)(const Facts&);

// The rules of a kind, rule 1 first; empty for a kind that has none (gifts, breaks, war, "Null"...).
std::span<const Rule> rules_of(Offer_Kind kind);
// The rules of f.kind that hold: bit r - 1 for rule r. For "regionAsk" these are the rules the
// region of first owner f.F passes.
std::uint32_t rules_holding(const Facts& f);
// Some rule of f.kind holds. "regionAsk" is judged region by region: see
// CountryScr::Dip_ReceivedOffer_Do_Check_If_Can_Accept.
inline bool any_rule_holds(const Facts& f) {
    return rules_holding(f) != 0;
}

}  // namespace acceptance
