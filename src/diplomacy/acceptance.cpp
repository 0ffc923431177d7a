// The acceptance rules of a computer country, one table per kind of item, each row one rule whose
// conditions must all hold, and the judgement of one item of a received bundle.
#include "diplomacy/acceptance.h"

#include <algorithm>

#include "diplomacy/country_scr.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"

using tabula::kNO;
using tabula::kYES;

namespace acceptance {

namespace {

// Reads one flag of a per-country list. A negative id, an id past the end and an empty text all
// count as no, so callers need no range check.
bool yes(const tabula::StrArray& flags, int id) {
    return id >= 0 && static_cast<std::size_t>(id) < flags.size() &&
           flags[static_cast<std::size_t>(id)] == kYES;
}

using F = const Facts&;

// --- Relations.

// C offers to end our war. Every rule needs w >= 1: with w <= 0 peace is always refused.
constexpr Rule kPeace[] = {
    /* 1 */ [](F f) { return f.w() >= 10 && f.lost_since_war_began() >= 10; },
    /* 2 */ [](F f) { return f.w() >= 10 && !f.c.Dip_C_Is_Neighbor_Of_Me_Or_Pass; },
    /* 3 */ [](F f) { return f.w() >= 4 && f.w() <= 9 && !f.c.Dip_C_Is_Neighbor_Of_Me_Or_Pass && f.L() < 1; },
    /* 4 */ [](F f) { return f.w() >= 3 && f.my_enemies() >= 4 && times(f.R(), 1.8f) <= single(f.Rc()); },
    /* 5 */ [](F f) { return f.w() >= 3 && f.WA() <= 1 && times(f.R(), 2.5f) <= single(f.Rc()); },
    /* 6 */ [](F f) { return f.w() >= 1 && f.at_peace_with_c_overlord(); },
    /* 7 */ [](F f) { return f.w() >= 1 && f.i_have_an_overlord() && f.WO() < 1; },
};

// C offers to go to war against X.
constexpr Rule kIJoinWar[] = {
    /* 1 */ [](F f) { return f.c_is_my_overlord(); },
    /* 2 */ [](F f) { return f.i_fight_X(); },
    /* 3 */ [](F f) { return f.X_is_my_threat(); },
    /* 4 */ [](F f) { return f.X_is_my_opponent(); },
};

// C asks me to go to war against X.
constexpr Rule kYouJoinWar[] = {
    /* 1 */ [](F f) { return f.c_is_my_overlord() && f.c_fights_X() && f.Rc() >= f.R() + 4; },
    /* 2 */ [](F f) { return f.c_is_my_overlord() && f.Rc() >= f.R() + 2 && f.threat; },
    /* 3 */
    [](F f) {
        // The loosest of the alliance-based rules 3 to 5 on my side: up to three enemies and an
        // attitude to X of up to 85. In return C needs an attitude of 70 and must already be
        // fighting X.
        return f.att() >= 70 && f.i_am_independent() && f.X_is_not_my_vassal() &&
               f.my_attitude_to_X() <= 85 && f.c.Dip_C_Offers_Or_Has_Alliance && f.c_fights_X() &&
               over(f.RX(), 1.25f) <= single(f.R() + f.Rc()) && f.my_enemies() < 4;
    },
    /* 4 */
    [](F f) {
        return f.att() >= 40 && f.i_am_independent() && f.X_is_not_my_vassal() &&
               f.my_attitude_to_X() <= 60 && f.c.Dip_C_Offers_Or_Has_Alliance &&
               over(f.RX(), 1.5f) <= single(f.R() + f.Rc()) && f.my_enemies() < 1;
    },
    /* 5 */
    [](F f) {
        // Asks for trade on top of the alliance and compares the sums without a factor: R 6 and Rc
        // 5 pass against RX 11 and fail against 12.
        return f.att() >= 30 && f.i_am_independent() && f.X_is_not_my_vassal() &&
               f.my_attitude_to_X() <= 50 && f.c.Dip_C_Offers_Or_Has_Alliance &&
               f.c.Dip_C_Offers_Or_Has_Trade && f.R() + f.Rc() >= f.RX() && f.my_enemies() < 1;
    },
    /* 6 */
    [](F f) {
        // Trade is enough here without an alliance, but C must lead by 4: with R 6, Rc has to be
        // 10. Being free is judged by Me_Is_Free_Or_Owner_Asks, not by i_am_independent() as in
        // rules 3 to 5.
        return f.att() >= 30 && f.c.Me_Is_Free_Or_Owner_Asks && f.X_is_not_my_vassal() &&
               f.c.Dip_C_Offers_Or_Has_Trade && over(f.RX(), 1.25f) <= single(f.R() + f.Rc()) &&
               f.Rc() >= f.R() + 4 && f.my_enemies() < 1;
    },
    /* 7 */
    [](F f) {
        // Needs neither alliance nor trade; the threat flag and a lead of 5 take their place, and
        // one enemy is tolerated.
        return f.att() >= 30 && !f.c.Dip_C_Is_Enemy && f.c.Me_Is_Free_Or_Owner_Asks &&
               f.X_is_not_my_vassal() && f.threat && f.Rc() >= f.R() + 5 &&
               over(f.RX(), 1.5f) <= single(f.R() + f.Rc()) && f.my_enemies() < 2;
    },
    /* 8 */
    [](F f) {
        return f.Rc() >= 3 * f.R() && !f.c.Dip_C_Is_Enemy && f.i_am_independent() && f.my_allies() < 1 &&
               f.my_vassals() < 1 && f.threat && f.c.Me_Is_Neighbor_Of_Dip_C && f.my_enemies() <= 2;
    },
    /* 9 */
    [](F f) {
        // Rule 8 for a C that reaches me through passage rather than a common border, hence the
        // higher factor. With R 4, rule 8 needs Rc 12 and this one 14.
        return times(f.R(), 3.5f) <= single(f.Rc()) && !f.c.Dip_C_Is_Enemy && f.i_am_independent() &&
               f.my_allies() < 1 && f.my_vassals() < 1 && f.threat && f.c.Me_Is_Neighbor_Of_Pass &&
               f.my_enemies() <= 2;
    },
};

// C asks me to become its vassal. Rules 3 and 4 judge a country that has an overlord already.
constexpr Rule kVassalage[] = {
    /* 1 */
    [](F f) {
        // Without a threat, size alone must persuade: R 4 needs Rc 20.
        return f.v() >= 2 && f.i_am_independent() && f.my_allies() < 1 && f.my_vassals() < 1 &&
               f.Rc() >= 5 * f.R();
    },
    /* 2 */
    [](F f) {
        // The threat lowers the factor from 5 to 3.5, so R 4 gives in at Rc 14.
        return f.v() >= 2 && f.i_am_independent() && f.my_allies() < 1 && f.my_vassals() < 1 && f.threat &&
               times(f.R(), 3.5f) <= single(f.Rc());
    },
    /* 3 */
    [](F f) {
        // C must outweigh my overlord as well as me. With R 3 and 10 regions of the owner, the
        // limits are 12 and 35, so Rc has to reach 35.
        return f.v() >= 3 && f.i_have_an_overlord() && f.Rc() >= 4 * f.R() &&
               times(f.c.Me_Regions_Of_Owner, 3.5f) <= single(f.Rc());
    },
    /* 4 */
    [](F f) {
        // Rule 3 with a threat: both factors drop by one. The same R 3 and 10 regions of the owner
        // now need 10.5 and 25, so Rc 25 is enough.
        return f.v() >= 3 && f.i_have_an_overlord() && f.threat && times(f.R(), 3.5f) <= single(f.Rc()) &&
               times(f.c.Me_Regions_Of_Owner, 2.5f) <= single(f.Rc());
    },
    /* 5 */
    [](F f) {
        // Submission after a lost war. Independence, allies and vassals are not asked about, so
        // this can hold where rules 1 and 2 fail.
        return f.v() >= 5 && f.c.Dip_C_Is_Enemy && f.lost_since_war_began() >= 8 && f.threat &&
               f.Rc() >= 3 * f.R();
    },
    /* 6: Rc <= 4 is the counterpart's own count */
    [](F f) {
        // The cap of 4 and the factor together leave room for a tiny country alone: R 1 passes at
        // Rc 3 or 4, while R 2 would need 4.8 and cannot pass.
        return f.v() >= 2 && f.Rc() <= 4 && f.c.Dip_C_Is_Enemy && f.lost_since_war_began() >= 3 && f.threat &&
               times(f.R(), 2.4f) <= single(f.Rc());
    },
};

// C, my vassal, asks to be released.
constexpr Rule kFreedom[] = {
    /* 1 */ [](F f) { return f.v() >= 4 && f.Rc() >= f.R() + 2 && f.my_vassals() == 1; },
    /* 2 */ [](F f) { return f.v() >= 2 && f.Rc() >= f.R() + 2 && f.my_vassals() == 1 && f.threat; },
    /* 3 */
    [](F f) { return f.v() >= 2 && times(f.R(), 1.5f) <= single(f.Rc()) && f.my_vassals() <= 2 && f.threat; },
    /* 4 */
    [](F f) { return f.v() >= 2 && times(f.R(), 2.5f) <= single(f.Rc()) && f.my_vassals() <= 3 && f.threat; },
};

// No war against my allies or vassals and no alliance with my enemies.
bool clean_bloc(F f) {
    // Alliance rules 4 to 8 require this. Rules 9 and 10 skip it: they accept WA() up to 2 and do
    // not look at AE().
    return f.WA() < 1 && f.WV() < 1 && f.AE() < 1;
}

// C offers an alliance.
constexpr Rule kAlliance[] = {
    /* 1: no counter */ [](F f) { return f.c_is_my_overlord(); },
    /* 2 */
    [](F f) {
        // For a vassal that asks for freedom in the same bundle. Without a threat it takes a() of
        // 4 and a factor of 2.5, so R 4 needs Rc 10.
        return f.a() >= 4 && f.c_is_my_vassal() && f.c.Dip_C_Asks_Freedom &&
               times(f.R(), 2.5f) <= single(f.Rc());
    },
    /* 3 */
    [](F f) {
        // The threat eases rule 2: a() of 2 will do, and R 4 needs Rc 6.
        return f.a() >= 2 && f.c_is_my_vassal() && f.c.Dip_C_Asks_Freedom &&
               times(f.R(), 1.5f) <= single(f.Rc()) && f.threat;
    },
    /* 4 */ [](F f) { return f.a() >= 4 && clean_bloc(f) && f.c.Dip_C_Has_Same_Threat; },
    /* 5 */ [](F f) { return f.a() >= 4 && clean_bloc(f) && f.c.Dip_C_Has_Same_Opponent; },
    /* 6 */ [](F f) { return f.a() >= 3 && clean_bloc(f) && f.E() >= 1; },
    /* 7 */
    [](F f) {
        // The trade agreement must be on offer now; one that already runs does not count, unlike
        // in the rules that read Offers_Or_Has.
        return f.a() >= 5 && clean_bloc(f) && f.att() >= 60 && f.c.Dip_C_Offers_Trade &&
               times(f.R(), 1.5f) <= single(f.Rc());
    },
    /* 8 */
    [](F f) {
        return f.a() >= 5 && clean_bloc(f) && f.att() >= 80 && times(f.R(), 1.5f) <= single(f.Rc()) &&
               f.my_allies() < 5;
    },
    /* 9 */ [](F f) { return f.a() >= 3 && f.WE() >= 1 && f.WA() <= 2 && f.WV() < 1; },
    /* 10 */
    [](F f) { return f.a() >= 3 && f.i_am_independent() && f.E() >= 1 && f.WA() <= 2 && f.WV() < 1; },
};

// No war against my vassals or my overlord.
bool spares_my_vassals_and_overlord(F f) {
    // Shared by the trade and pact tables. Wars against my allies are left out on purpose of
    // scope: those rules test WA() themselves, with limits that differ.
    return f.WV() < 1 && f.WO() < 1;
}

// C offers a trade agreement.
constexpr Rule kTrade[] = {
    /* 1 */ [](F f) { return f.t() >= 1 && f.c_is_my_overlord(); },
    /* 2 */ [](F f) { return f.t() >= 0 && f.c_is_my_overlord() && f.threat; },
    /* 3 */
    [](F f) {
        // Peace must be offered or in force, so an enemy neighbour can pass this rule by sending
        // peace and trade together.
        return f.t() >= 1 && f.c.Dip_C_Offers_Or_Has_Peace && f.threat && f.c.Dip_C_Is_Neighbor_Of_Me &&
               times(f.R(), 1.25f) <= single(f.Rc()) && f.WA() <= 1 && spares_my_vassals_and_overlord(f);
    },
    /* 4 */ [](F f) { return f.t() >= 1 && f.same_overlord(); },
    /* 5 */
    [](F f) {
        return f.t() >= 2 && f.c.Dip_C_Has_Same_Threat && f.att() >= -15 && f.WA() <= 1 &&
               spares_my_vassals_and_overlord(f);
    },
    /* 6 */
    [](F f) {
        // Twin of rule 5 with a shared opponent in place of the shared threat; the attitude floor
        // is -10 here and -15 there.
        return f.t() >= 2 && f.c.Dip_C_Has_Same_Opponent && f.att() >= -10 && f.WA() <= 1 &&
               spares_my_vassals_and_overlord(f);
    },
    /* 7 */
    [](F f) {
        return f.t() >= 2 && f.E() >= 1 && f.att() >= -15 && f.WA() <= 1 && spares_my_vassals_and_overlord(f);
    },
    /* 8 */
    [](F f) {
        // A second point of E() over rule 7 lowers the attitude floor from -15 to -30.
        return f.t() >= 2 && f.E() >= 2 && f.att() >= -30 && f.WA() <= 1 && spares_my_vassals_and_overlord(f);
    },
    /* 9 */
    [](F f) {
        // Needs no common cause, but C must not be too small: with R 20, Rc has to be at least 10.
        return f.t() >= 2 && f.att() >= -10 && spares_my_vassals_and_overlord(f) && f.Rc() >= f.R() / 2;
    },
    /* 10 */
    [](F f) {
        // Half the size demanded by rule 9, so R 20 accepts Rc 5. The price is t() of 3, an
        // attitude of 5 and at most one AE().
        return f.t() >= 3 && f.att() >= 5 && f.AE() <= 1 && spares_my_vassals_and_overlord(f) &&
               f.Rc() >= f.R() / 4;
    },
};

// C offers a non-aggression pact.
constexpr Rule kPact[] = {
    /* 1 */ [](F f) { return f.p() >= 1 && f.c_is_my_overlord() && f.Rc() >= f.R() + 1; },
    /* 2 */ [](F f) { return f.p() >= 0 && f.c_is_my_overlord() && f.threat; },
    /* 3 */
    [](F f) { return f.p() >= 2 && !f.c.Dip_C_Is_Opponent && f.c.Dip_C_Is_Threat && f.Rc() >= f.R() + 1; },
    /* 4 */ [](F f) { return f.p() >= 3 && !f.c.Dip_C_Is_Opponent && f.Rc() >= f.R() + 4; },
    /* 5 */ [](F f) { return f.p() >= 3 && !f.c.Dip_C_Is_Opponent && f.att() >= 20; },
    /* 6 */ [](F f) { return f.p() >= 2 && f.WA() < 1 && f.WV() < 1 && f.E() >= 1; },
    /* 7 */
    [](F f) {
        // An agreement already running counts as much as one offered in this bundle.
        return f.p() >= 3 && !f.c.Dip_C_Is_Opponent && f.c.Dip_C_Offers_Or_Has_Trade && f.WA() < 1 &&
               spares_my_vassals_and_overlord(f);
    },
    /* 8 */
    [](F f) {
        // Same as rule 7 with a G() of at least 200 in place of the trade.
        return f.p() >= 3 && !f.c.Dip_C_Is_Opponent && f.G() >= 200 && f.WA() < 1 &&
               spares_my_vassals_and_overlord(f);
    },
};

// C asks for army passage.
constexpr Rule kPass[] = {
    /* 1 */ [](F f) { return f.q() >= 1 && f.c_is_my_overlord(); },
    /* 2 */ [](F f) { return f.q() >= 0 && f.c_is_my_overlord() && f.threat; },
    /* 3 */ [](F f) { return f.q() >= 1 && f.same_overlord(); },
    /* 4 */
    [](F f) {
        // L() below 1 is required from here to the end of the table; the rules for an overlord
        // above do not ask for it.
        return f.q() >= 1 && f.L() < 1 && !f.c.Dip_C_Is_Opponent && f.c.Me_Is_Neighbor_Of_Enemy &&
               f.att() >= -25 && f.c.Dip_C_Offers_Or_Has_Pact;
    },
    /* 5 */ [](F f) { return f.q() >= 1 && f.L() < 1 && f.att() >= 25 && f.c.Dip_C_Offers_Or_Has_Trade; },
    /* 6 */
    [](F f) {
        // An E() of 1 replaces rule 4's tests for an opponent and for a neighbouring enemy; the
        // attitude floor and the pact stay.
        return f.q() >= 1 && f.L() < 1 && f.E() >= 1 && f.att() >= -25 && f.c.Dip_C_Offers_Or_Has_Pact;
    },
    /* 7 */ [](F f) { return f.q() >= 1 && f.L() < 1 && f.E() >= 1 && f.att() >= 0; },
    /* 8 */
    [](F f) {
        return f.q() >= 1 && f.L() < 1 && times(f.R(), 1.5f) <= single(f.Rc()) &&
               f.c.Dip_C_Offers_Or_Has_Pact && f.att() >= -15;
    },
    /* 9 */
    [](F f) {
        // The threat takes the place of rule 8's pact and lowers the attitude floor from -15 to
        // -20.
        return f.q() >= 1 && f.L() < 1 && times(f.R(), 1.5f) <= single(f.Rc()) && f.att() >= -20 && f.threat;
    },
    /* 10 */ [](F f) { return f.q() >= 1 && f.L() < 1 && f.Rc() >= 2 * f.R() && f.att() >= -35 && f.threat; },
    /* 11 */
    [](F f) {
        // Accepts an attitude down to -80, because the weight of alliances decides. The comparison
        // is strict: 30 regions of allies on both sides fail, 29 against 30 pass.
        return f.q() >= 1 && f.L() < 1 && times(f.R(), 1.5f) <= single(f.Rc()) &&
               f.c.Me_Regions_Of_Allies < f.c.Dip_C_Regions_Of_Allies && f.att() >= -80 &&
               f.c.Dip_C_Offers_Or_Has_Peace;
    },
};

// --- Demands.

// At least R / k of my regions stay once the Q asked are gone.
bool keeps(F f, Num k) {
    // With R 12, a k of 2 lets go of up to 6 regions and a k of 3 up to 8. A larger k is therefore
    // the more yielding test.
    return f.R() - f.Q() >= f.R() / k;
}

// One region of a region demand, first owned by F.
constexpr Rule kRegionAsk[] = {
    /* 1 */ [](F f) { return f.c_is_my_overlord() && f.F_is_c(); },
    /* 2 */ [](F f) { return f.c_is_my_overlord() && keeps(f, 2); },
    /* 3 */ [](F f) { return f.c_is_my_overlord() && f.threat && f.Rc() >= f.R(); },
    /* 4 */ [](F f) { return f.F_is_c() && f.c.Dip_C_Is_Ally && f.L() < 1; },
    /* 5 */
    [](F f) { return f.F_is_c() && f.att() >= 15 && f.L() < 1 && f.Rc() >= f.R() / 2 && keeps(f, 2); },
    /* 6 */
    [](F f) {
        // Payment makes up for the lower attitude compared with rule 5: 1000 for each region
        // asked, so three regions need G() of 3000.
        return f.F_is_c() && f.att() >= -10 && f.L() < 1 && f.Rc() >= f.R() / 2 && f.G() >= f.Q() * 1000 &&
               keeps(f, 2);
    },
    /* 7 */
    [](F f) {
        // An even exchange, region for region. The test is equality: two offered for two asked
        // pass, three for two do not pass by this rule.
        return f.F_is_c() && f.att() >= -15 && !f.c.Dip_C_Is_Enemy && f.L() < 1 &&
               f.c.Dip_C_Offers_Regions == f.Q();
    },
    /* 8 */
    [](F f) {
        // Holds only while peace is neither offered nor in force; rule 9 has the same condition.
        return f.F_is_c() && f.i_am_independent() && !f.c.Dip_C_Offers_Or_Has_Peace && f.att() >= 20 &&
               f.Rc() >= 2 * f.R();
    },
    /* 9 */
    [](F f) {
        // With a threat no attitude is needed, and the factor falls from 2 to 1.25: for R 8 that
        // is Rc 10 in place of 16.
        return f.F_is_c() && f.i_am_independent() && f.threat && !f.c.Dip_C_Offers_Or_Has_Peace &&
               times(f.R(), 1.25f) <= single(f.Rc());
    },
    /* 10 */ [](F f) { return f.F_is_not_me() && f.L() < 1 && f.G() >= f.Q() * 25000 && keeps(f, 2); },
    /* 11 */
    [](F f) {
        // The threat cuts rule 10's price from 25000 to 5000 a region, so two regions cost 10000
        // instead of 50000, and a third of my regions remaining is enough.
        return f.F_is_not_me() && f.threat && f.c.Dip_C_Is_Neighbor_Of_Me &&
               times(f.R(), 1.5f) <= single(f.Rc()) && f.G() >= f.Q() * 5000 && keeps(f, 3);
    },
    /* 12 */
    [](F f) {
        // No payment at all, but C must be twice my size rather than the 1.5 of rule 11.
        return f.F_is_not_me() && f.c.Dip_C_Is_Neighbor_Of_Me && f.threat && f.Rc() >= 2 * f.R() &&
               keeps(f, 3);
    },
    /* 13 */
    [](F f) { return f.c.Dip_C_Is_Neighbor_Of_Me && f.threat && f.Rc() >= 3 * f.R() && keeps(f, 2); },
};

// Technologies: n in all, nI, nII, nIII by level.
constexpr Rule kTechnologyAsk[] = {
    /* 1 */ [](F f) { return f.c_is_my_overlord() && f.T() >= 1; },
    /* 2 */ [](F f) { return f.c_is_my_overlord() && f.threat && f.Ec() >= 1; },
    /* 3 */ [](F f) { return f.c_is_my_overlord() && f.threat && times(f.R(), 1.25f) <= single(f.Rc()); },
    /* 4 */ [](F f) { return f.same_overlord() && f.T() >= 1 && f.L() < 1; },
    /* 5 */ [](F f) { return f.c.Dip_C_Is_Ally && f.T() >= 1 && f.L() < 1 && f.att() >= 20; },
    /* 6 */ [](F f) { return f.c.Dip_C_Is_Ally && f.T() >= 1 && f.L() < 1 && f.G() >= f.n() * 250; },
    /* 7 */
    [](F f) {
        // Two technologies for each point of Ec(): with Ec() 2, up to four may be asked.
        return f.c.Dip_C_Is_Ally && f.T() >= 1 && f.L() < 1 && f.Ec() >= 1 && f.c.Dip_C_Offers_Or_Has_Trade &&
               f.att() >= 10 && f.n() <= 2 * f.Ec();
    },
    /* 8: no counter */ [](F f) { return f.J() >= 1 && f.n() <= 2 * f.J(); },
    /* 9 */ [](F f) { return f.WE() >= 1 && f.T() >= 1 && f.L() < 1 && f.n() <= 2 * f.WE(); },
    /* 10 */ [](F f) { return f.nI() >= 1 && f.T() >= 1 && f.G() >= f.nI() * 400 && f.L() < 1; },
    /* 11 */ [](F f) { return f.nII() >= 1 && f.T() >= 1 && f.G() >= f.nII() * 800 && f.L() < 1; },
    /* 12 */ [](F f) { return f.nIII() >= 1 && f.T() >= 1 && f.G() >= f.nIII() * 1250 && f.L() < 1; },
    /* 13 */
    [](F f) {
        // A swap of equal numbers. Levels are not compared, so one of level III may be asked for
        // one of level I.
        return f.n() == f.c.Dip_C_Offers_Tcks_ALL && f.T() >= 1 && f.c.Dip_C_Offers_Or_Has_Trade && f.L() < 1;
    },
    /* 14 */ [](F f) { return f.T() >= 1 && !f.c.Dip_C_Is_Opponent && f.n() <= 1 && f.c.Dip_C_Offers_Pact; },
    /* 15 */
    [](F f) { return f.T() >= 1 && f.c.Dip_C_Offers_Pass && f.n() <= 1 && f.c.Dip_C_Is_Neighbor_Of_Enemy; },
    /* 16 */ [](F f) { return f.T() >= 1 && f.c.Dip_C_Offers_Trade && f.n() <= 1; },
    /* 17 */ [](F f) { return f.T() >= 1 && f.c.Dip_C_Offers_Alliance && f.n() <= 2; },
    /* 18 */
    [](F f) {
        // Pressure from a neighbour. Twice my size is enough and at most two technologies go; rule
        // 19 asks for three times when C comes by passage.
        return f.i_am_independent() && f.threat && f.T() >= 1 && f.c.Dip_C_Offers_Or_Has_Peace &&
               f.Rc() >= 2 * f.R() && f.c.Me_Is_Neighbor_Of_Dip_C && f.n() <= 2;
    },
    /* 19 */
    [](F f) {
        return f.i_am_independent() && f.threat && f.T() >= 1 && f.c.Dip_C_Offers_Or_Has_Peace &&
               f.Rc() >= 3 * f.R() && f.c.Me_Is_Neighbor_Of_Pass && f.n() <= 2;
    },
    /* 20 */
    [](F f) {
        // When the bundle itself brings peace, the wait since the last ask and the limit of two
        // technologies from rule 18 both fall away.
        return f.i_am_independent() && f.threat && f.c.Dip_C_Offers_Peace && f.Rc() >= 2 * f.R() &&
               f.c.Me_Is_Neighbor_Of_Dip_C;
    },
    /* 21 */
    [](F f) {
        // The passage counterpart of rule 20; here the factor is 2.5, lower than the 3 of rule 19.
        return f.i_am_independent() && f.threat && f.c.Dip_C_Offers_Peace &&
               times(f.R(), 2.5f) <= single(f.Rc()) && f.c.Me_Is_Neighbor_Of_Pass;
    },
};

// Each rule pairs a reason to pay with a limit on the share given, through half_kept() or
// within(); the limits loosen as the reason grows stronger.
constexpr Rule kGoldAsk[] = {
    /* 1 */ [](F f) { return f.c_is_my_overlord() && f.T() >= 1 && f.half_kept(); },
    /* 2 */
    [](F f) { return f.c_is_my_overlord() && f.T() >= 1 && f.D() <= 300 && f.Ec() >= 1 && f.within(80); },
    /* 3 */ [](F f) { return f.c_is_my_overlord() && f.threat && f.within(80); },
    /* 4 */ [](F f) { return f.same_overlord() && f.T() >= 1 && f.att() >= 30 && f.within(80); },
    /* 5 */
    [](F f) {
        // Buying food when mine runs short. The food offered times 2.5 must cover the gold: 5000
        // gold, the most allowed, needs 2000 food.
        return f.my.Ctr_Food <= 400 && f.S() >= 1000 && f.D() <= 5000 && f.c.Dip_C_Offers_Or_Has_Peace &&
               times(f.c.Dip_C_Offers_Food, 2.5f) >= single(f.D()) && f.half_kept();
    },
    /* 6 */
    [](F f) {
        // Buying recruits during a war. At 3.5 gold a recruit, the maximum of 7000 gold needs 2000
        // recruits.
        return f.my.Ctr_Recruits <= 500 && f.my_enemies() >= 1 && f.S() >= 1500 && f.D() <= 7000 &&
               times(f.c.Dip_C_Offers_Recruits, 3.5f) >= single(f.D()) && f.within(65);
    },
    /* 7 */ [](F f) { return f.J() >= 1 && f.D() <= f.J() * 1700 && f.within(75); },
    /* 8 */
    [](F f) { return f.WE() >= 1 && f.S() >= 750 && f.L() < 1 && f.D() <= f.WE() * 750 && f.within(50); },
    /* 9 */
    [](F f) {
        return f.c.Dip_C_Offers_Tcks_Of_I >= 1 && f.D() <= Num{f.c.Dip_C_Offers_Tcks_Of_I} * 500 &&
               f.within(50);
    },
    /* 10 */
    [](F f) {
        return f.c.Dip_C_Offers_Tcks_Of_II >= 1 && f.D() <= Num{f.c.Dip_C_Offers_Tcks_Of_II} * 1000 &&
               f.within(50);
    },
    /* 11 */
    [](F f) {
        return f.c.Dip_C_Offers_Tcks_Of_III >= 1 && f.D() <= Num{f.c.Dip_C_Offers_Tcks_Of_III} * 1500 &&
               f.within(50);
    },
    /* 12 */ [](F f) { return f.D() <= 1000 && f.c.Dip_C_Offers_Pact && f.within(50); },
    /* 13 */
    [](F f) {
        // Passage is worth up to 1400 gold, provided that C borders an enemy; otherwise it would
        // buy nothing of use.
        return f.D() <= 1400 && f.c.Dip_C_Offers_Pass && f.within(70) && f.c.Dip_C_Is_Neighbor_Of_Enemy;
    },
    /* 14 */ [](F f) { return f.D() <= 800 && f.c.Dip_C_Offers_Trade && f.within(50); },
    /* 15 */ [](F f) { return f.D() <= 1000 && f.c.Dip_C_Offers_Alliance && f.within(50); },
    /* 16 */
    [](F f) {
        // Rules 16 to 19 follow the pattern of technology rules 18 to 21: a neighbour at twice my
        // size, passage at three times.
        return f.i_am_independent() && f.threat && f.T() >= 1 && f.c.Dip_C_Offers_Or_Has_Peace &&
               f.Rc() >= 2 * f.R() && f.c.Me_Is_Neighbor_Of_Dip_C && f.within(75);
    },
    /* 17 */
    [](F f) {
        return f.i_am_independent() && f.threat && f.T() >= 1 && f.c.Dip_C_Offers_Or_Has_Peace &&
               f.Rc() >= 3 * f.R() && f.c.Me_Is_Neighbor_Of_Pass && f.within(75);
    },
    /* 18 */
    [](F f) {
        // Peace offered in this bundle removes the wait since the last gold demand that rule 16
        // asks for.
        return f.i_am_independent() && f.threat && f.c.Dip_C_Offers_Peace && f.Rc() >= 2 * f.R() &&
               f.c.Me_Is_Neighbor_Of_Dip_C && f.within(75);
    },
    /* 19 */
    [](F f) {
        return f.i_am_independent() && f.threat && f.c.Dip_C_Offers_Peace && f.Rc() >= 3 * f.R() &&
               f.c.Me_Is_Neighbor_Of_Pass && f.within(75);
    },
};

// Food has tighter caps than gold: the fixed limits on a demand run from 150 to 1200 here.
constexpr Rule kFoodAsk[] = {
    /* 1 */ [](F f) { return f.c_is_my_overlord() && f.T() >= 1 && f.within(65); },
    /* 2 */ [](F f) { return f.c_is_my_overlord() && f.threat && f.within(85); },
    /* 3 */ [](F f) { return f.same_overlord() && f.T() >= 1 && f.att() >= 30 && f.within(60); },
    /* 4 */
    [](F f) {
        return f.my.Ctr_Gold <= 4999 && f.S() >= 200 && f.D() <= 800 && f.c.Dip_C_Offers_Or_Has_Peace &&
               f.G() >= f.D() / 2 && f.within(60);
    },
    /* 5 */
    [](F f) {
        // A warring country short of recruits trades two food for one recruit, so 1200 food needs
        // 600 recruits.
        return f.my.Ctr_Recruits <= 599 && f.my_enemies() >= 1 && f.S() >= 200 && f.D() <= 1200 &&
               f.c.Dip_C_Offers_Recruits >= f.D() / 2 && f.within(70);
    },
    /* 6 */
    [](F f) { return f.WE() >= 1 && f.S() >= 200 && f.L() < 1 && f.D() <= f.WE() * 120 && f.within(55); },
    /* 7 */ [](F f) { return f.D() <= 150 && f.c.Dip_C_Offers_Trade && f.within(60); },
    /* 8 */
    [](F f) { return f.Ec() >= 1 && f.D() <= f.Ec() * 60 && f.c.Dip_C_Offers_Or_Has_Trade && f.within(60); },
    /* 9 */
    [](F f) {
        return f.i_am_independent() && f.threat && f.T() >= 1 && f.c.Dip_C_Offers_Or_Has_Peace &&
               f.Rc() >= 2 * f.R() && f.c.Me_Is_Neighbor_Of_Dip_C && f.within(70);
    },
    /* 10 */
    [](F f) {
        return f.i_am_independent() && f.threat && f.T() >= 1 && f.c.Dip_C_Offers_Or_Has_Peace &&
               f.Rc() >= 3 * f.R() && f.c.Me_Is_Neighbor_Of_Pass && f.within(60);
    },
    /* 11 */
    [](F f) {
        return f.i_am_independent() && f.threat && f.c.Dip_C_Offers_Peace && f.Rc() >= 2 * f.R() &&
               f.c.Me_Is_Neighbor_Of_Dip_C && f.within(70);
    },
    /* 12 */
    [](F f) {
        // Passage without a border asks for more size than rule 11, 2.5 times instead of 2, and
        // allows 60 rather than 70.
        return f.i_am_independent() && f.threat && f.c.Dip_C_Offers_Peace &&
               times(f.R(), 2.5f) <= single(f.Rc()) && f.c.Me_Is_Neighbor_Of_Pass && f.within(60);
    },
};

// Rules 4 to 8 ask for L() below 1 and a wait since the last demand; rules 2 and 3, where an
// overlord asks under threat, ask for neither.
constexpr Rule kRecruitsAsk[] = {
    /* 1 */ [](F f) { return f.c_is_my_overlord() && f.T() >= 1 && f.within(66); },
    /* 2 */ [](F f) { return f.c_is_my_overlord() && f.Ec() >= 1 && f.threat && f.within(75); },
    /* 3 */
    [](F f) {
        // Size replaces rule 2's Ec() condition: R 4 needs Rc 6, and the share rises from 75 to
        // 78.
        return f.c_is_my_overlord() && times(f.R(), 1.5f) <= single(f.Rc()) && f.threat && f.within(78);
    },
    /* 4 */ [](F f) { return f.T() >= 1 && f.E() >= 1 && f.L() < 1 && f.within(60); },
    /* 5 */ [](F f) { return f.T() >= 1 && f.same_overlord() && f.Ec() >= 1 && f.L() < 1 && f.within(60); },
    /* 6 */ [](F f) { return f.T() >= 1 && f.c.Dip_C_Is_Ally && f.Ec() >= 1 && f.L() < 1 && f.within(50); },
    /* 7 */
    [](F f) { return f.T() >= 1 && f.L() < 1 && f.my_enemies() < 1 && f.G() >= f.D() * 3 && f.within(80); },
    /* 8 */
    [](F f) {
        return f.T() >= 1 && f.L() < 1 && f.my_enemies() < 1 && f.c.Dip_C_Offers_Food >= f.D() * 4 &&
               f.within(65);
    },
};

}  // namespace

bool Facts::at_peace_with_c_overlord() const {
    // A negative number means C has no overlord, and the rule then fails. Peace needs an explicit
    // NO in my list: an empty entry is not taken for peace.
    const int overlord = c.Dip_C_IsVassalOf;
    return overlord >= 0 && static_cast<std::size_t>(overlord) < my.Octrs_War.size() &&
           my.Octrs_War[static_cast<std::size_t>(overlord)] == kNO;
}
bool Facts::i_fight_X() const {
    return yes(my.Octrs_War, X);
}
bool Facts::c_fights_X() const {
    return yes(their.Octrs_War, X);
}
bool Facts::X_is_not_my_vassal() const {
    // An X outside the list counts as not my vassal, because yes() answers no for it.
    return !yes(my.Octrs_IsMyVassal, X);
}

Num Facts::T() const {
    // Each resource keeps its own count of turns since C last asked. For other kinds the answer is
    // 0, so a T() >= 1 condition used in their tables could not hold.
    switch (kind) {
        case Offer_Kind::technologyAsk:
            return c.Dip_C_Technology_LastAsk_TurnsAgo;
        case Offer_Kind::goldAsk:
            return c.Dip_C_Gold_LastAsk_TurnsAgo;
        case Offer_Kind::foodAsk:
            return c.Dip_C_Food_LastAsk_TurnsAgo;
        case Offer_Kind::recruitsAsk:
            return c.Dip_C_Recruits_LastAsk_TurnsAgo;
        default:
            return 0;
    }
}
Num Facts::S() const {
    // My stock of the very thing demanded: for a food demand it is my food. Other kinds have no
    // stock, hence 0.
    switch (kind) {
        case Offer_Kind::goldAsk:
            return my.Ctr_Gold;
        case Offer_Kind::foodAsk:
            return my.Ctr_Food;
        case Offer_Kind::recruitsAsk:
            return my.Ctr_Recruits;
        default:
            return 0;
    }
}
Num Facts::D() const {
    // The amount demanded, in the same unit as S() for the same kind. Keep the cases of the two in
    // step, since rules compare both with fixed limits.
    switch (kind) {
        case Offer_Kind::goldAsk:
            return c.Dip_C_Asks_Gold;
        case Offer_Kind::foodAsk:
            return c.Dip_C_Asks_Food;
        case Offer_Kind::recruitsAsk:
            return c.Dip_C_Asks_Recruits;
        default:
            return 0;
    }
}

std::span<const Rule> rules_of(Offer_Kind kind) {
    // The spans refer to constant tables that live as long as the program, so callers may keep
    // them.
    switch (kind) {
        case Offer_Kind::peace:
            return kPeace;
        case Offer_Kind::i_JoinWar:
            return kIJoinWar;
        case Offer_Kind::you_JoinWar:
            return kYouJoinWar;
        case Offer_Kind::vassalage:
            return kVassalage;
        case Offer_Kind::freedom:
            return kFreedom;
        case Offer_Kind::alliance:
            return kAlliance;
        case Offer_Kind::trade:
            return kTrade;
        case Offer_Kind::pact:
            return kPact;
        case Offer_Kind::pass:
            return kPass;
        case Offer_Kind::regionAsk:
            return kRegionAsk;
        case Offer_Kind::technologyAsk:
            return kTechnologyAsk;
        case Offer_Kind::goldAsk:
            return kGoldAsk;
        case Offer_Kind::foodAsk:
            return kFoodAsk;
        case Offer_Kind::recruitsAsk:
            return kRecruitsAsk;
        default:
            // A kind without a table gets an empty span: no rule can hold for it.
            return {};
    }
}

std::uint32_t rules_holding(const Facts& f) {
    // Bit r stands for the row at index r, so rule n of a table sits in bit n - 1: rules 3 and 5
    // holding give 4 + 16 = 20. A table may not grow beyond 32 rows; the longest has 21.
    std::uint32_t held = 0;
    const std::span<const Rule> rules = rules_of(f.kind);
    for (std::size_t r = 0; r < rules.size(); ++r)
        if (rules[r](f)) held |= std::uint32_t{1} << r;
    return held;
}

}  // namespace acceptance

bool CountryScr::Dip_ReceivedOffer_Do_Check_If_Can_Accept(Offer_Kind kind, int offer_int, bool threat) const {
    // Without my data or the main object nothing can be judged, and the answer is a refusal. Both
    // are dereferenced below.
    if (!MyData || !MainScr) return false;
    const DataClass_Ctr* their = hub_objects::country_data(*MainScr, Dip_C_ID);
    if (!their) return false;
    acceptance::Facts f{*this, *MyData, MyID, *their, kind, threat};

    if (kind == Offer_Kind::i_JoinWar || kind == Offer_Kind::you_JoinWar) {
        // A war against a country that is not in the game is no war to join.
        f.X = offer_int;
        // X must be in place before the rules run, because the tests on wars and vassals look it
        // up by this number. For other kinds offer_int is not read.
        f.x = hub_objects::country_data(*MainScr, offer_int);
        if (!f.x) return false;
    }
    // Other items are judged once as a whole; a region demand goes on to the loop below.
    if (kind != Offer_Kind::regionAsk) return acceptance::any_rule_holds(f);

    // Every marked region must pass a rule of its own; a demand that marks none is refused.
    const std::size_t regions =
        std::min(static_cast<std::size_t>(std::max(Map_Regs_Amt, 0)), Offers_P_Regions_Str.size());
    // Tells a demand whose regions all passed from one that marked none, as the loop falls through
    // in both cases.
    bool marked = false;
    // The bound is the shorter of the map's region count and the list of marks. A count of -1
    // becomes 0 before the cast, which would otherwise turn it into a huge number.
    for (std::size_t k = 0; k < regions; ++k) {
        if (Offers_P_Regions_Str[k] != kYES) continue;
        const RegScr* region = hub_objects::region(*MainScr, static_cast<int>(k));
        // A marked region that cannot be found refuses the whole demand rather than being skipped.
        if (!region) return false;
        marked = true;
        // The first owner is the one fact that changes between regions, so different regions may
        // pass by different rules. One first owned by C may pass by rule 5 and another by rule 10,
        // yet a single failure refuses the lot.
        f.F = region->MyData->Reg_FirstOwner;
        if (!acceptance::any_rule_holds(f)) return false;
    }
    return marked;
}

bool CountryScr::Dip_ReceivedOffer_Do_Check_If_Can_Accept(tabula::Str _Offer_Str, int _Offer_Int,
                                                          tabula::Str IsThreat) const {
    // Text form of the same judgement. Any threat text other than YES, the empty one included,
    // means no threat.
    return Dip_ReceivedOffer_Do_Check_If_Can_Accept(offer_kind(_Offer_Str), _Offer_Int, IsThreat == kYES);
}
