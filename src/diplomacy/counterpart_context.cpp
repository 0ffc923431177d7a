// CountryScr::Dip_C_Do_Check: the counterpart context of one decision.
//
// The computer's planner builds it for every counterpart of every computer country each turn, so the
// walk over the roster is kept short. Every fact of that walk needs one of my relations (war, alliance,
// vassal, passage, neighbourhood) towards the third country it looks at, and the counterpart's bloc
// needs one of its vassals or allies; so each walk visits only the countries at which one of those
// arrays holds, read eight entries at a time, instead of reading every array at every country.
#include <algorithm>

#include "diplomacy/country_scr.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"

using tabula::kYES;

namespace {

std::size_t at(int id) { return static_cast<std::size_t>(id); }

bool yes(const tabula::StrArray& flags, int j) { return j >= 0 && at(j) < flags.size() && flags[at(j)] == kYES; }

// Calls f(k) for every k below n at which the array holds "YES", in ascending order.
template <class F>
void each_yes(const tabula::StrArray& flags, int n, F&& f) {
    flags.for_each_index_of(kYES, n > 0 ? at(n) : 0, [&f](std::size_t k) { f(static_cast<int>(k)); });
}

// The countries of the walk, below Map_Ctrs_Amt, with their records. The records are read from the
// game record's list, which holds the very records the country objects are bound to: one load from
// one short array, where the country objects would cost a chain of them.
struct Roster {
    const std::vector<std::shared_ptr<DataClass_Ctr>>& records;
    int n;

    const DataClass_Ctr* record(int k) const { return k >= 0 && k < n ? records[at(k)].get() : nullptr; }
    int regions(int k) const {
        const DataClass_Ctr* r = record(k);
        return r && r->Ctr_Regions_Amt > 0 ? r->Ctr_Regions_Amt : 0;
    }
};

// The regions of a bloc, each country counted once: its head, the head's overlord, and every country
// at which the head's vassal or alliance entry holds.
int bloc_regions(const Roster& roster, int head, const DataClass_Ctr& r) {
    const int overlord = r.Ctr_IsVassalOf;
    int sum = roster.regions(head);
    if (overlord >= 0 && overlord != head) sum += roster.regions(overlord);
    auto member = [&](int k) {
        if (k != head && k != overlord) sum += roster.regions(k);
    };
    each_yes(r.Octrs_IsMyVassal, roster.n, member);
    each_yes(r.Octrs_Alliance, roster.n, [&](int k) {
        if (!yes(r.Octrs_IsMyVassal, k)) member(k);
    });
    return sum;
}

}  // namespace

void CountryScr::Dip_C_Do_Check(int c) {
    static_cast<Dip_C_Context&>(*this) = Dip_C_Context{};
    Dip_C_ID = c;
    if (!MyData || !MainScr) return;
    const DataClass_Ctr* cp_record = hub_objects::country_data(*MainScr, c);
    if (!cp_record) return;
    const DataClass_Ctr& me = *MyData;
    const DataClass_Ctr& cp = *cp_record;

    // Identity, copies and the facts that need no walk.
    Dip_C_Player = cp.Ctr_IsPlayer == kYES;
    Me_Is_Free_Or_Owner_Asks = me.Ctr_IsVassalOf == -1 || me.Ctr_IsVassalOf == c;
    Dip_C_Regions_Amt = cp.Ctr_Regions_Amt;
    Dip_C_Enemies_Amt = cp.Ctr_Enemies_Amt;
    auto counter_at_me = [&](std::vector<int> DataClass_Ctr::*entries) {
        const std::vector<int>& e = cp.*entries;
        return MyID >= 0 && at(MyID) < e.size() ? e[at(MyID)] : 0;
    };
    Dip_C_Gold_LastAsk_TurnsAgo = counter_at_me(&DataClass_Ctr::Octrs_I_Ask_Gold_Changed);
    Dip_C_Food_LastAsk_TurnsAgo = counter_at_me(&DataClass_Ctr::Octrs_I_Ask_Food_Changed);
    Dip_C_Recruits_LastAsk_TurnsAgo = counter_at_me(&DataClass_Ctr::Octrs_I_Ask_Recruits_Changed);
    Dip_C_Technology_LastAsk_TurnsAgo = counter_at_me(&DataClass_Ctr::Octrs_I_Ask_Technology_Changed);
    Dip_C_Is_Attitude = at(c) < me.Octrs_Attitudes.size() ? me.Octrs_Attitudes[at(c)] : 0;
    Me_IsVassalOf = me.Ctr_IsVassalOf;
    Dip_C_IsVassalOf = cp.Ctr_IsVassalOf;

    Dip_C_Is_Neighbor_Of_Me = Me_Is_Neighbor_Of_Dip_C = yes(me.Octrs_IsMyNeighbor, c);
    Dip_C_Is_Neighbor_Of_Threat = me.Ctr_Potential_Threat != -1 && yes(cp.Octrs_IsMyNeighbor, me.Ctr_Potential_Threat);
    Dip_C_Is_Neighbor_Of_Opponent = me.Ctr_Potential_Opponent != -1 && yes(cp.Octrs_IsMyNeighbor, me.Ctr_Potential_Opponent);

    Dip_C_Has_Same_Threat = me.Ctr_Potential_Threat != -1 && me.Ctr_Potential_Threat == cp.Ctr_Potential_Threat;
    Dip_C_Is_Threat = !Dip_C_Has_Same_Threat && me.Ctr_Potential_Threat == c;
    Dip_C_Has_Same_Opponent = me.Ctr_Potential_Opponent != -1 && me.Ctr_Potential_Opponent == cp.Ctr_Potential_Opponent;
    Dip_C_Is_Opponent = !Dip_C_Has_Same_Opponent && me.Ctr_Potential_Opponent == c;
    Me_C_Is_Opponent = cp.Ctr_Potential_Opponent == MyID;
    Me_C_Is_BestAlly = cp.Ctr_Potential_BestAlly == MyID;

    Dip_C_Is_Ally = yes(me.Octrs_Alliance, c);
    Dip_C_Is_Enemy = yes(me.Octrs_War, c);
    Dip_C_Is_Trade = yes(me.Octrs_Trade, c);
    Dip_C_Is_Pact = yes(me.Octrs_Pact, c);
    Dip_C_Is_Pass = yes(me.Octrs_Pass, c);
    Dip_C_Another_Religion_Base = cp.Ctr_Religion_Base != me.Ctr_Religion_Base;
    Dip_C_Another_Religion_Religion = cp.Ctr_Religion_Religion != me.Ctr_Religion_Religion;

    // The pending bundle, slot by slot. Amounts are assigned: a kind standing twice counts its later
    // slot's amount.
    for (std::size_t i = 0; i < Offers_Strs.size(); ++i) {
        const Offer_Item item = Offers_Item(i);
        switch (item.kind) {
            case Offer_Kind::war: Dip_C_Breakes_Peace = true; break;
            case Offer_Kind::allianceBr: Dip_C_Breakes_Alliance = true; break;
            case Offer_Kind::tradeBr: Dip_C_Breakes_Trade = true; break;
            case Offer_Kind::pactBr: Dip_C_Breakes_Pact = true; break;
            case Offer_Kind::passBr: Dip_C_Breakes_Pass = true; break;
            case Offer_Kind::peace: Dip_C_Offers_Peace = true; break;
            case Offer_Kind::vassalageBr: Dip_C_Offers_Freedom = true; break;
            case Offer_Kind::freedom: Dip_C_Asks_Freedom = true; break;
            case Offer_Kind::alliance: Dip_C_Offers_Alliance = true; break;
            case Offer_Kind::trade: Dip_C_Offers_Trade = true; break;
            case Offer_Kind::pact: Dip_C_Offers_Pact = true; break;
            case Offer_Kind::pass: Dip_C_Offers_Pass = true; break;
            case Offer_Kind::regionSend: Dip_C_Offers_Regions = item.amount; break;
            case Offer_Kind::goldSend: Dip_C_Offers_Gold = item.amount; break;
            case Offer_Kind::foodSend: Dip_C_Offers_Food = item.amount; break;
            case Offer_Kind::recruitsSend: Dip_C_Offers_Recruits = item.amount; break;
            case Offer_Kind::regionAsk: Dip_C_Asks_Regions = item.amount; break;
            case Offer_Kind::goldAsk: Dip_C_Asks_Gold = item.amount; break;
            case Offer_Kind::foodAsk: Dip_C_Asks_Food = item.amount; break;
            case Offer_Kind::recruitsAsk: Dip_C_Asks_Recruits = item.amount; break;
            case Offer_Kind::technologySend:
            case Offer_Kind::technologyAsk: {
                const bool sent = item.kind == Offer_Kind::technologySend;
                int* levels[] = {sent ? &Dip_C_Offers_Tcks_Of_I : &Dip_C_Asks_Tcks_Of_I,
                                 sent ? &Dip_C_Offers_Tcks_Of_II : &Dip_C_Asks_Tcks_Of_II,
                                 sent ? &Dip_C_Offers_Tcks_Of_III : &Dip_C_Asks_Tcks_Of_III};
                ++(sent ? Dip_C_Offers_Tcks_ALL : Dip_C_Asks_Tcks_ALL);
                if (const int level = tech_level(item.amount)) ++*levels[level - 1];
                break;
            }
            case Offer_Kind::i_JoinWar:
                if (yes(me.Octrs_War, item.amount)) ++Dip_C_Offers_JoinWar_Agnst_Enemy_of_me_Amount;
                break;
            case Offer_Kind::you_JoinWar: ++Dip_C_Asks_JoinWar_Amount; break;
            case Offer_Kind::Null:
            case Offer_Kind::vassalage:
            case Offer_Kind::Other: break;
        }
    }

    Dip_C_Offers_Or_Has_Peace = !Dip_C_Is_Enemy || Dip_C_Offers_Peace;
    Dip_C_Offers_Or_Has_Alliance = Dip_C_Is_Ally || Dip_C_Offers_Alliance;
    Dip_C_Offers_Or_Has_Trade = Dip_C_Is_Trade || Dip_C_Offers_Trade;
    Dip_C_Offers_Or_Has_Pact = Dip_C_Is_Pact || Dip_C_Offers_Pact;

    // The walk over the third countries.
    if (!MainScr->MyData) return;
    const auto& records = MainScr->MyData->Datas_Countries;
    const Roster roster{records, std::min(Map_Ctrs_Amt, static_cast<int>(records.size()))};
    auto third = [&](int k) -> const DataClass_Ctr* {
        if (k == MyID || k == c) return nullptr;
        const DataClass_Ctr* r = roster.record(k);
        return r && r->Ctr_Regions_Amt > 0 ? r : nullptr;
    };
    bool via_passage = false;
    if (third(me.Ctr_IsVassalOf) && yes(cp.Octrs_War, me.Ctr_IsVassalOf)) Dip_C_War_Agnst_My_Owner = 1;
    each_yes(me.Octrs_IsMyVassal, roster.n, [&](int k) {
        if (third(k) && yes(cp.Octrs_War, k)) ++Dip_C_War_Agnst_My_Vassals;
    });
    each_yes(me.Octrs_Alliance, roster.n, [&](int k) {
        if (!third(k)) return;
        if (yes(cp.Octrs_War, k)) ++Dip_C_War_Agnst_My_Allies;
        if (yes(cp.Octrs_Alliance, k)) ++Dip_C_Alliance_With_My_Allies;
    });
    each_yes(me.Octrs_War, roster.n, [&](int k) {
        const DataClass_Ctr* enemy = third(k);
        if (!enemy) return;
        if (yes(cp.Octrs_War, k)) ++Dip_C_War_Agnst_My_Enemies;
        if (yes(cp.Octrs_Alliance, k)) ++Dip_C_Alliance_With_My_Enemies;
        if (yes(cp.Octrs_Trade, k)) ++Dip_C_Trade_With_My_Enemies;
        if (yes(enemy->Octrs_IsMyNeighbor, c)) Dip_C_Is_Neighbor_Of_Enemy = true;
    });
    each_yes(me.Octrs_Pass, roster.n, [&](int k) {
        const DataClass_Ctr* host = third(k);
        if (host && yes(host->Octrs_IsMyNeighbor, c)) via_passage = true;
    });
    each_yes(me.Octrs_IsMyNeighbor, roster.n, [&](int k) {
        const DataClass_Ctr* neighbour = third(k);
        if (!neighbour) return;
        if (yes(neighbour->Octrs_Pass, c)) Me_Is_Neighbor_Of_Pass = true;
        if (yes(neighbour->Octrs_War, c)) Me_Is_Neighbor_Of_Enemy = true;
    });

    Me_Regions_Of_Allies = bloc_regions(roster, MyID, me);
    Me_Regions_Of_Owner = roster.regions(me.Ctr_IsVassalOf);
    Dip_C_Regions_Of_Allies = bloc_regions(roster, c, cp);

    Dip_C_Is_Neighbor_Of_Me_Or_Pass = Dip_C_Is_Neighbor_Of_Me || via_passage;
    Dip_C_Offers_Or_Leads_War_Agnst_My_Enemies = Dip_C_War_Agnst_My_Enemies + Dip_C_Offers_JoinWar_Agnst_Enemy_of_me_Amount;
    Dip_C_Leads_War_Agnst_My_Owner_Vassals_Allies = Dip_C_War_Agnst_My_Owner + Dip_C_War_Agnst_My_Vassals + Dip_C_War_Agnst_My_Allies;
}
