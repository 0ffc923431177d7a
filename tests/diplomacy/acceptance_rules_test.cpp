// The acceptance rules one by one, on facts set up by hand: every rule holds at the boundary of its
// conditions and fails one step past each of them; the arithmetic in single precision and in 64-bit
// integers; and the situations that show how the rules of a kind work together.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "diplomacy/acceptance.h"

using acceptance::Facts;
using acceptance::Num;
using tabula::kNO;
using tabula::kYES;

namespace {

constexpr int kMe = 1, kC = 2, kX = 3, kOther = 4;

// One judgement laid out by hand: the counterpart context (counterpart kC), my record (kMe), the
// counterpart's record and that of the country to be fought (kX). At the start I am independent,
// neither of us has an overlord, I have no potential threat or opponent, and everything else is 0,
// false or unset.
struct Desk {
    explicit Desk(Offer_Kind k) : kind(k) {
        c.Dip_C_ID = kC;
        c.Me_IsVassalOf = my.Ctr_IsVassalOf = -1;
        c.Dip_C_IsVassalOf = their.Ctr_IsVassalOf = -1;
        my.Ctr_Potential_Threat = my.Ctr_Potential_Opponent = -1;
    }
    Facts facts() const {
        Facts f{c, my, kMe, their, kind, threat};
        f.X = kX;
        f.x = &x;
        f.F = F;
        return f;
    }
    std::uint32_t holding() const { return acceptance::rules_holding(facts()); }
    bool holds(int rule) const { return (holding() >> (rule - 1)) & 1U; }
    bool accepts() const { return acceptance::any_rule_holds(facts()); }

    Dip_C_Context c;
    DataClass_Ctr my, their, x;
    Offer_Kind kind;
    bool threat = false;
    int F = -1;
};

std::size_t at(int id) {
    return static_cast<std::size_t>(id);
}
tabula::Str yes_no(int v) {
    return v < 0 ? tabula::Str() : v ? kYES : kNO;
}

// The settings of a case by name: the names of the rule tables, or the context's own field names
// for its flags (1 true, 0 false). Settings apply in the order given; "lost" uses R as it stands then.
using Sets = std::vector<std::pair<const char*, int>>;
using Setter = std::function<void(Desk&, int)>;

const std::map<std::string, Setter>& setters() {
    static const std::map<std::string, Setter> m = [] {
        std::map<std::string, Setter> s;
        auto number = [&s](const char* name, int Dip_C_Context::*field) {
            s[name] = [field](Desk& d, int v) { d.c.*field = v; };
        };
        auto flag = [&s](const char* name, bool Dip_C_Context::*field) {
            s[name] = [field](Desk& d, int v) { d.c.*field = v != 0; };
        };
        auto counter = [&s](const char* name, std::vector<int> DataClass_Ctr::*entries) {
            s[name] = [entries](Desk& d, int v) { (d.my.*entries)[at(kC)] = v; };
        };
        number("Rc", &Dip_C_Context::Dip_C_Regions_Amt);
        number("att", &Dip_C_Context::Dip_C_Is_Attitude);
        number("L", &Dip_C_Context::Dip_C_Leads_War_Agnst_My_Owner_Vassals_Allies);
        number("E", &Dip_C_Context::Dip_C_Offers_Or_Leads_War_Agnst_My_Enemies);
        number("WO", &Dip_C_Context::Dip_C_War_Agnst_My_Owner);
        number("WV", &Dip_C_Context::Dip_C_War_Agnst_My_Vassals);
        number("WA", &Dip_C_Context::Dip_C_War_Agnst_My_Allies);
        number("WE", &Dip_C_Context::Dip_C_War_Agnst_My_Enemies);
        number("AE", &Dip_C_Context::Dip_C_Alliance_With_My_Enemies);
        number("J", &Dip_C_Context::Dip_C_Offers_JoinWar_Agnst_Enemy_of_me_Amount);
        number("Ec", &Dip_C_Context::Dip_C_Enemies_Amt);
        number("G", &Dip_C_Context::Dip_C_Offers_Gold);
        number("Q", &Dip_C_Context::Dip_C_Asks_Regions);
        number("n", &Dip_C_Context::Dip_C_Asks_Tcks_ALL);
        number("nI", &Dip_C_Context::Dip_C_Asks_Tcks_Of_I);
        number("nII", &Dip_C_Context::Dip_C_Asks_Tcks_Of_II);
        number("nIII", &Dip_C_Context::Dip_C_Asks_Tcks_Of_III);
        number("Me_Regions_Of_Owner", &Dip_C_Context::Me_Regions_Of_Owner);
        number("Me_Regions_Of_Allies", &Dip_C_Context::Me_Regions_Of_Allies);
        number("Dip_C_Regions_Of_Allies", &Dip_C_Context::Dip_C_Regions_Of_Allies);
        number("Offers_Food", &Dip_C_Context::Dip_C_Offers_Food);
        number("Offers_Recruits", &Dip_C_Context::Dip_C_Offers_Recruits);
        number("Offers_Regions", &Dip_C_Context::Dip_C_Offers_Regions);
        number("Offers_Tcks_ALL", &Dip_C_Context::Dip_C_Offers_Tcks_ALL);
        number("Offers_Tcks_Of_I", &Dip_C_Context::Dip_C_Offers_Tcks_Of_I);
        number("Offers_Tcks_Of_II", &Dip_C_Context::Dip_C_Offers_Tcks_Of_II);
        number("Offers_Tcks_Of_III", &Dip_C_Context::Dip_C_Offers_Tcks_Of_III);
#define FLAG(x) flag(#x, &Dip_C_Context::x)
        FLAG(Me_Is_Free_Or_Owner_Asks);
        FLAG(Dip_C_Is_Neighbor_Of_Me);
        FLAG(Me_Is_Neighbor_Of_Dip_C);
        FLAG(Dip_C_Is_Neighbor_Of_Enemy);
        FLAG(Dip_C_Is_Neighbor_Of_Me_Or_Pass);
        FLAG(Me_Is_Neighbor_Of_Pass);
        FLAG(Me_Is_Neighbor_Of_Enemy);
        FLAG(Dip_C_Has_Same_Threat);
        FLAG(Dip_C_Is_Threat);
        FLAG(Dip_C_Has_Same_Opponent);
        FLAG(Dip_C_Is_Opponent);
        FLAG(Dip_C_Is_Ally);
        FLAG(Dip_C_Is_Enemy);
        FLAG(Dip_C_Offers_Peace);
        FLAG(Dip_C_Asks_Freedom);
        FLAG(Dip_C_Offers_Alliance);
        FLAG(Dip_C_Offers_Trade);
        FLAG(Dip_C_Offers_Pact);
        FLAG(Dip_C_Offers_Pass);
        FLAG(Dip_C_Offers_Or_Has_Peace);
        FLAG(Dip_C_Offers_Or_Has_Alliance);
        FLAG(Dip_C_Offers_Or_Has_Trade);
        FLAG(Dip_C_Offers_Or_Has_Pact);
#undef FLAG
        counter("w", &DataClass_Ctr::Octrs_War_Changed);
        counter("v", &DataClass_Ctr::Octrs_Vassalage_Changed);
        counter("a", &DataClass_Ctr::Octrs_Alliance_Changed);
        counter("t", &DataClass_Ctr::Octrs_Trade_Changed);
        counter("p", &DataClass_Ctr::Octrs_Pact_Changed);
        counter("q", &DataClass_Ctr::Octrs_Pass_Changed);
        s["R"] = [](Desk& d, int v) { d.my.Ctr_Regions_Amt = v; };
        s["lost"] = [](Desk& d, int v) { d.my.Octrs_War_MyRegsAtStart[at(kC)] = d.my.Ctr_Regions_Amt + v; };
        s["enemies"] = [](Desk& d, int v) { d.my.Ctr_Enemies_Amt = v; };
        s["allies"] = [](Desk& d, int v) { d.my.Ctr_Allies_Amt = v; };
        s["vassals"] = [](Desk& d, int v) { d.my.Ctr_Vassals_Amt = v; };
        s["gold"] = [](Desk& d, int v) { d.my.Ctr_Gold = v; };
        s["food"] = [](Desk& d, int v) { d.my.Ctr_Food = v; };
        s["recruits"] = [](Desk& d, int v) { d.my.Ctr_Recruits = v; };
        s["threat"] = [](Desk& d, int v) { d.threat = v != 0; };
        s["overlord"] = [](Desk& d, int v) { d.c.Me_IsVassalOf = d.my.Ctr_IsVassalOf = v; };
        s["c_overlord"] = [](Desk& d, int v) { d.c.Dip_C_IsVassalOf = d.their.Ctr_IsVassalOf = v; };
        // My war entry at kOther, the counterpart's overlord in the cases that name one: 1 "YES", 0 "NO",
        // -1 never written.
        s["war_at_kOther"] = [](Desk& d, int v) { d.my.Octrs_War[at(kOther)] = yes_no(v); };
        s["RX"] = [](Desk& d, int v) { d.x.Ctr_Regions_Amt = v; };
        s["c_fights_X"] = [](Desk& d, int v) { d.their.Octrs_War[at(kX)] = yes_no(v); };
        s["i_fight_X"] = [](Desk& d, int v) { d.my.Octrs_War[at(kX)] = yes_no(v); };
        s["X_my_vassal"] = [](Desk& d, int v) { d.my.Octrs_IsMyVassal[at(kX)] = yes_no(v); };
        s["att_X"] = [](Desk& d, int v) { d.my.Octrs_Attitudes[at(kX)] = v; };
        s["my_threat"] = [](Desk& d, int v) { d.my.Ctr_Potential_Threat = v; };
        s["my_opponent"] = [](Desk& d, int v) { d.my.Ctr_Potential_Opponent = v; };
        s["F"] = [](Desk& d, int v) { d.F = v; };
        // T, S and D of the kind on the desk.
        s["T"] = [](Desk& d, int v) {
            switch (d.kind) {
                case Offer_Kind::technologyAsk:
                    d.c.Dip_C_Technology_LastAsk_TurnsAgo = v;
                    break;
                case Offer_Kind::goldAsk:
                    d.c.Dip_C_Gold_LastAsk_TurnsAgo = v;
                    break;
                case Offer_Kind::foodAsk:
                    d.c.Dip_C_Food_LastAsk_TurnsAgo = v;
                    break;
                case Offer_Kind::recruitsAsk:
                    d.c.Dip_C_Recruits_LastAsk_TurnsAgo = v;
                    break;
                default:
                    throw std::logic_error("T for a kind without a demand counter");
            }
        };
        s["S"] = [](Desk& d, int v) {
            (d.kind == Offer_Kind::goldAsk   ? d.my.Ctr_Gold
             : d.kind == Offer_Kind::foodAsk ? d.my.Ctr_Food
                                             : d.my.Ctr_Recruits) = v;
        };
        s["D"] = [](Desk& d, int v) {
            (d.kind == Offer_Kind::goldAsk   ? d.c.Dip_C_Asks_Gold
             : d.kind == Offer_Kind::foodAsk ? d.c.Dip_C_Asks_Food
                                             : d.c.Dip_C_Asks_Recruits) = v;
        };
        return s;
    }();
    return m;
}

void apply(Desk& d, const Sets& sets) {
    for (const auto& [name, value] : sets) {
        auto it = setters().find(name);
        if (it == setters().end()) throw std::invalid_argument(std::string("no setting ") + name);
        it->second(d, value);
    }
}

Desk desk(Offer_Kind kind, const Sets& sets) {
    Desk d(kind);
    apply(d, sets);
    return d;
}

std::string describe(const Sets& sets) {
    std::string s;
    for (const auto& [name, value] : sets)
        s += std::string(s.empty() ? "" : ", ") + name + " " + std::to_string(value);
    return "{" + s + "}";
}

// A rule at the boundary of its conditions (holds), and one step past each boundary or with each
// condition turned (flips: each applied alone on top of holds, the rule must fail).
struct Row {
    Offer_Kind kind;
    int rule;
    Sets holds;
    std::vector<Sets> flips;
};

using K = Offer_Kind;
// clang-format off
const Row kRows[] = {
    // --- "peace"
    {K::peace, 1, {{"w", 10}, {"R", 2}, {"lost", 10}}, {{{"w", 9}}, {{"lost", 9}}}},
    {K::peace, 2, {{"w", 10}}, {{{"w", 9}}, {{"Dip_C_Is_Neighbor_Of_Me_Or_Pass", 1}}}},
    {K::peace, 3, {{"w", 4}}, {{{"w", 3}}, {{"Dip_C_Is_Neighbor_Of_Me_Or_Pass", 1}}, {{"L", 1}}}},
    {K::peace, 3, {{"w", 9}}, {{{"w", 10}}}},
    {K::peace, 4, {{"w", 3}, {"enemies", 4}, {"R", 5}, {"Rc", 9}}, {{{"w", 2}}, {{"enemies", 3}}, {{"Rc", 8}}}},
    {K::peace, 4, {{"w", 3}, {"enemies", 4}, {"R", 10}, {"Rc", 18}}, {{{"Rc", 17}}}},
    {K::peace, 5, {{"w", 3}, {"WA", 1}, {"R", 2}, {"Rc", 5}}, {{{"w", 2}}, {{"WA", 2}}, {{"Rc", 4}}}},
    {K::peace, 6, {{"w", 1}, {"c_overlord", kOther}, {"war_at_kOther", 0}},
     {{{"w", 0}}, {{"war_at_kOther", -1}}, {{"war_at_kOther", 1}}, {{"c_overlord", -1}}}},
    {K::peace, 7, {{"w", 1}, {"overlord", kOther}}, {{{"w", 0}}, {{"overlord", -1}}, {{"WO", 1}}}},

    // --- "i_JoinWar"
    {K::i_JoinWar, 1, {{"overlord", kC}}, {{{"overlord", -1}}, {{"overlord", kOther}}}},
    {K::i_JoinWar, 2, {{"i_fight_X", 1}}, {{{"i_fight_X", 0}}, {{"i_fight_X", -1}}}},
    {K::i_JoinWar, 3, {{"my_threat", kX}}, {{{"my_threat", kOther}}}},
    {K::i_JoinWar, 4, {{"my_opponent", kX}}, {{{"my_opponent", kOther}}}},

    // --- "you_JoinWar"
    {K::you_JoinWar, 1, {{"overlord", kC}, {"c_fights_X", 1}, {"R", 3}, {"Rc", 7}}, {{{"overlord", -1}}, {{"c_fights_X", 0}}, {{"Rc", 6}}}},
    {K::you_JoinWar, 2, {{"overlord", kC}, {"R", 3}, {"Rc", 5}, {"threat", 1}}, {{{"overlord", kOther}}, {{"Rc", 4}}, {{"threat", 0}}}},
    // RX / 1.25 = 4 against R + Rc = 4
    {K::you_JoinWar, 3, {{"att", 70}, {"att_X", 85}, {"Dip_C_Offers_Or_Has_Alliance", 1}, {"c_fights_X", 1}, {"R", 2}, {"Rc", 2}, {"RX", 5}, {"enemies", 3}},
     {{{"att", 69}}, {{"overlord", kOther}}, {{"X_my_vassal", 1}}, {{"att_X", 86}}, {{"Dip_C_Offers_Or_Has_Alliance", 0}}, {{"c_fights_X", 0}},
      {{"RX", 6}}, {{"enemies", 4}}}},
    // RX / 1.5 = 2 against 2
    {K::you_JoinWar, 4, {{"att", 40}, {"att_X", 60}, {"Dip_C_Offers_Or_Has_Alliance", 1}, {"R", 1}, {"Rc", 1}, {"RX", 3}},
     {{{"att", 39}}, {{"overlord", kOther}}, {{"X_my_vassal", 1}}, {{"att_X", 61}}, {{"Dip_C_Offers_Or_Has_Alliance", 0}}, {{"RX", 4}},
      {{"enemies", 1}}}},
    {K::you_JoinWar, 5, {{"att", 30}, {"att_X", 50}, {"Dip_C_Offers_Or_Has_Alliance", 1}, {"Dip_C_Offers_Or_Has_Trade", 1}, {"R", 2}, {"Rc", 3}, {"RX", 5}},
     {{{"att", 29}}, {{"overlord", kOther}}, {{"X_my_vassal", 1}}, {{"att_X", 51}}, {{"Dip_C_Offers_Or_Has_Alliance", 0}},
      {{"Dip_C_Offers_Or_Has_Trade", 0}}, {{"RX", 6}}, {{"enemies", 1}}}},
    // RX / 1.25 = 8 against R + Rc = 8; Rc = R + 4
    {K::you_JoinWar, 6, {{"att", 30}, {"Me_Is_Free_Or_Owner_Asks", 1}, {"Dip_C_Offers_Or_Has_Trade", 1}, {"R", 2}, {"Rc", 6}, {"RX", 10}},
     {{{"att", 29}}, {{"Me_Is_Free_Or_Owner_Asks", 0}}, {{"X_my_vassal", 1}}, {{"Dip_C_Offers_Or_Has_Trade", 0}}, {{"RX", 11}},
      {{"Rc", 5}, {"RX", 0}}, {{"enemies", 1}}}},
    // RX / 1.5 = 8 against R + Rc = 8
    {K::you_JoinWar, 7, {{"att", 30}, {"Me_Is_Free_Or_Owner_Asks", 1}, {"threat", 1}, {"R", 1}, {"Rc", 7}, {"RX", 12}, {"enemies", 1}},
     {{{"att", 29}}, {{"Dip_C_Is_Enemy", 1}}, {{"Me_Is_Free_Or_Owner_Asks", 0}}, {{"X_my_vassal", 1}}, {{"threat", 0}}, {{"RX", 13}},
      {{"enemies", 2}}}},
    {K::you_JoinWar, 7, {{"att", 30}, {"Me_Is_Free_Or_Owner_Asks", 1}, {"threat", 1}, {"R", 1}, {"Rc", 6}}, {{{"Rc", 5}}}},
    {K::you_JoinWar, 8, {{"R", 2}, {"Rc", 6}, {"threat", 1}, {"Me_Is_Neighbor_Of_Dip_C", 1}, {"enemies", 2}},
     {{{"Rc", 5}}, {{"Dip_C_Is_Enemy", 1}}, {{"overlord", kOther}}, {{"allies", 1}}, {{"vassals", 1}}, {{"threat", 0}},
      {{"Me_Is_Neighbor_Of_Dip_C", 0}}, {{"enemies", 3}}}},
    {K::you_JoinWar, 9, {{"R", 2}, {"Rc", 7}, {"threat", 1}, {"Me_Is_Neighbor_Of_Pass", 1}, {"enemies", 2}},
     {{{"Rc", 6}}, {{"Dip_C_Is_Enemy", 1}}, {{"overlord", kOther}}, {{"allies", 1}}, {{"vassals", 1}}, {{"threat", 0}},
      {{"Me_Is_Neighbor_Of_Pass", 0}}, {{"enemies", 3}}}},

    // --- "vassalage"
    {K::vassalage, 1, {{"v", 2}, {"R", 2}, {"Rc", 10}}, {{{"v", 1}}, {{"overlord", kOther}}, {{"allies", 1}}, {{"vassals", 1}}, {{"Rc", 9}}}},
    {K::vassalage, 2, {{"v", 2}, {"threat", 1}, {"R", 2}, {"Rc", 7}},
     {{{"v", 1}}, {{"overlord", kOther}}, {{"allies", 1}}, {{"vassals", 1}}, {{"threat", 0}}, {{"Rc", 6}}}},
    {K::vassalage, 3, {{"v", 3}, {"overlord", kOther}, {"R", 2}, {"Rc", 8}, {"Me_Regions_Of_Owner", 2}},
     {{{"v", 2}}, {{"overlord", -1}}, {{"Rc", 7}}}},
    {K::vassalage, 3, {{"v", 3}, {"overlord", kOther}, {"R", 1}, {"Rc", 7}, {"Me_Regions_Of_Owner", 2}}, {{{"Rc", 6}}}},
    {K::vassalage, 4, {{"v", 3}, {"overlord", kOther}, {"threat", 1}, {"R", 2}, {"Rc", 7}, {"Me_Regions_Of_Owner", 2}},
     {{{"v", 2}}, {{"overlord", -1}}, {{"threat", 0}}, {{"Rc", 6}}, {{"Me_Regions_Of_Owner", 3}}}},
    {K::vassalage, 5, {{"v", 5}, {"Dip_C_Is_Enemy", 1}, {"R", 2}, {"lost", 8}, {"threat", 1}, {"Rc", 6}},
     {{{"v", 4}}, {{"Dip_C_Is_Enemy", 0}}, {{"lost", 7}}, {{"threat", 0}}, {{"Rc", 5}}}},
    {K::vassalage, 6, {{"v", 2}, {"R", 1}, {"Rc", 4}, {"Dip_C_Is_Enemy", 1}, {"lost", 3}, {"threat", 1}},
     {{{"v", 1}}, {{"Rc", 5}}, {{"Dip_C_Is_Enemy", 0}}, {{"lost", 2}}, {{"threat", 0}}, {{"Rc", 2}}}},
    {K::vassalage, 6, {{"v", 2}, {"R", 1}, {"Rc", 3}, {"Dip_C_Is_Enemy", 1}, {"lost", 3}, {"threat", 1}}, {{{"R", 2}, {"lost", 3}}}},

    // --- "freedom"
    {K::freedom, 1, {{"v", 4}, {"R", 2}, {"Rc", 4}, {"vassals", 1}}, {{{"v", 3}}, {{"Rc", 3}}, {{"vassals", 0}}, {{"vassals", 2}}}},
    {K::freedom, 2, {{"v", 2}, {"R", 2}, {"Rc", 4}, {"vassals", 1}, {"threat", 1}}, {{{"v", 1}}, {{"Rc", 3}}, {{"vassals", 2}}, {{"threat", 0}}}},
    {K::freedom, 3, {{"v", 2}, {"R", 2}, {"Rc", 3}, {"vassals", 2}, {"threat", 1}}, {{{"v", 1}}, {{"Rc", 2}}, {{"vassals", 3}}, {{"threat", 0}}}},
    {K::freedom, 4, {{"v", 2}, {"R", 2}, {"Rc", 5}, {"vassals", 3}, {"threat", 1}}, {{{"v", 1}}, {{"Rc", 4}}, {{"vassals", 4}}, {{"threat", 0}}}},

    // --- "alliance"
    {K::alliance, 1, {{"overlord", kC}}, {{{"overlord", kOther}}, {{"overlord", -1}}}},
    {K::alliance, 2, {{"a", 4}, {"c_overlord", kMe}, {"Dip_C_Asks_Freedom", 1}, {"R", 2}, {"Rc", 5}},
     {{{"a", 3}}, {{"c_overlord", kOther}}, {{"Dip_C_Asks_Freedom", 0}}, {{"Rc", 4}}}},
    {K::alliance, 3, {{"a", 2}, {"c_overlord", kMe}, {"Dip_C_Asks_Freedom", 1}, {"R", 2}, {"Rc", 3}, {"threat", 1}},
     {{{"a", 1}}, {{"c_overlord", -1}}, {{"Dip_C_Asks_Freedom", 0}}, {{"Rc", 2}}, {{"threat", 0}}}},
    {K::alliance, 4, {{"a", 4}, {"Dip_C_Has_Same_Threat", 1}}, {{{"a", 3}}, {{"WA", 1}}, {{"WV", 1}}, {{"AE", 1}}, {{"Dip_C_Has_Same_Threat", 0}}}},
    {K::alliance, 5, {{"a", 4}, {"Dip_C_Has_Same_Opponent", 1}},
     {{{"a", 3}}, {{"WA", 1}}, {{"WV", 1}}, {{"AE", 1}}, {{"Dip_C_Has_Same_Opponent", 0}}}},
    {K::alliance, 6, {{"a", 3}, {"E", 1}}, {{{"a", 2}}, {{"WA", 1}}, {{"WV", 1}}, {{"AE", 1}}, {{"E", 0}}}},
    {K::alliance, 7, {{"a", 5}, {"att", 60}, {"Dip_C_Offers_Trade", 1}, {"R", 2}, {"Rc", 3}},
     {{{"a", 4}}, {{"WA", 1}}, {{"WV", 1}}, {{"AE", 1}}, {{"att", 59}}, {{"Dip_C_Offers_Trade", 0}}, {{"Rc", 2}}}},
    {K::alliance, 8, {{"a", 5}, {"att", 80}, {"R", 2}, {"Rc", 3}, {"allies", 4}},
     {{{"a", 4}}, {{"WA", 1}}, {{"WV", 1}}, {{"AE", 1}}, {{"att", 79}}, {{"Rc", 2}}, {{"allies", 5}}}},
    {K::alliance, 9, {{"a", 3}, {"WE", 1}, {"WA", 2}}, {{{"a", 2}}, {{"WE", 0}}, {{"WA", 3}}, {{"WV", 1}}}},
    {K::alliance, 10, {{"a", 3}, {"E", 1}, {"WA", 2}}, {{{"a", 2}}, {{"overlord", kOther}}, {{"E", 0}}, {{"WA", 3}}, {{"WV", 1}}}},

    // --- "trade"
    {K::trade, 1, {{"t", 1}, {"overlord", kC}}, {{{"t", 0}}, {{"overlord", -1}}}},
    {K::trade, 2, {{"t", 0}, {"overlord", kC}, {"threat", 1}}, {{{"t", -1}}, {{"overlord", -1}}, {{"threat", 0}}}},
    {K::trade, 3, {{"t", 1}, {"Dip_C_Offers_Or_Has_Peace", 1}, {"threat", 1}, {"Dip_C_Is_Neighbor_Of_Me", 1}, {"R", 4}, {"Rc", 5}, {"WA", 1}},
     {{{"t", 0}}, {{"Dip_C_Offers_Or_Has_Peace", 0}}, {{"threat", 0}}, {{"Dip_C_Is_Neighbor_Of_Me", 0}}, {{"Rc", 4}}, {{"WA", 2}}, {{"WV", 1}},
      {{"WO", 1}}}},
    {K::trade, 4, {{"t", 1}, {"overlord", kOther}, {"c_overlord", kOther}},
     {{{"t", 0}}, {{"c_overlord", -1}}, {{"overlord", -1}, {"c_overlord", -1}}}},
    {K::trade, 5, {{"t", 2}, {"Dip_C_Has_Same_Threat", 1}, {"att", -15}, {"WA", 1}},
     {{{"t", 1}}, {{"Dip_C_Has_Same_Threat", 0}}, {{"att", -16}}, {{"WA", 2}}, {{"WV", 1}}, {{"WO", 1}}}},
    {K::trade, 6, {{"t", 2}, {"Dip_C_Has_Same_Opponent", 1}, {"att", -10}, {"WA", 1}},
     {{{"t", 1}}, {{"Dip_C_Has_Same_Opponent", 0}}, {{"att", -11}}, {{"WA", 2}}, {{"WV", 1}}, {{"WO", 1}}}},
    {K::trade, 7, {{"t", 2}, {"E", 1}, {"att", -15}, {"WA", 1}}, {{{"t", 1}}, {{"E", 0}}, {{"att", -16}}, {{"WA", 2}}, {{"WV", 1}}, {{"WO", 1}}}},
    {K::trade, 8, {{"t", 2}, {"E", 2}, {"att", -30}, {"WA", 1}}, {{{"t", 1}}, {{"E", 1}}, {{"att", -31}}, {{"WA", 2}}, {{"WV", 1}}, {{"WO", 1}}}},
    // R / 2 and R / 4 truncate: 5 / 2 = 2, 7 / 4 = 1.
    {K::trade, 9, {{"t", 2}, {"att", -10}, {"R", 5}, {"Rc", 2}}, {{{"t", 1}}, {{"att", -11}}, {{"WV", 1}}, {{"WO", 1}}, {{"Rc", 1}}, {{"R", 6}}}},
    {K::trade, 10, {{"t", 3}, {"att", 5}, {"AE", 1}, {"R", 7}, {"Rc", 1}},
     {{{"t", 2}}, {{"att", 4}}, {{"AE", 2}}, {{"WV", 1}}, {{"WO", 1}}, {{"R", 8}}, {{"Rc", 0}}}},

    // --- "pact"
    {K::pact, 1, {{"p", 1}, {"overlord", kC}, {"R", 3}, {"Rc", 4}}, {{{"p", 0}}, {{"overlord", -1}}, {{"Rc", 3}}}},
    {K::pact, 2, {{"p", 0}, {"overlord", kC}, {"threat", 1}}, {{{"p", -1}}, {{"overlord", kOther}}, {{"threat", 0}}}},
    {K::pact, 3, {{"p", 2}, {"Dip_C_Is_Threat", 1}, {"R", 3}, {"Rc", 4}},
     {{{"p", 1}}, {{"Dip_C_Is_Opponent", 1}}, {{"Dip_C_Is_Threat", 0}}, {{"Rc", 3}}}},
    {K::pact, 4, {{"p", 3}, {"R", 3}, {"Rc", 7}}, {{{"p", 2}}, {{"Dip_C_Is_Opponent", 1}}, {{"Rc", 6}}}},
    {K::pact, 5, {{"p", 3}, {"att", 20}}, {{{"p", 2}}, {{"Dip_C_Is_Opponent", 1}}, {{"att", 19}}}},
    {K::pact, 6, {{"p", 2}, {"E", 1}}, {{{"p", 1}}, {{"WA", 1}}, {{"WV", 1}}, {{"E", 0}}}},
    {K::pact, 7, {{"p", 3}, {"Dip_C_Offers_Or_Has_Trade", 1}},
     {{{"p", 2}}, {{"Dip_C_Is_Opponent", 1}}, {{"Dip_C_Offers_Or_Has_Trade", 0}}, {{"WA", 1}}, {{"WV", 1}}, {{"WO", 1}}}},
    {K::pact, 8, {{"p", 3}, {"G", 200}}, {{{"p", 2}}, {{"Dip_C_Is_Opponent", 1}}, {{"G", 199}}, {{"WA", 1}}, {{"WV", 1}}, {{"WO", 1}}}},

    // --- "pass"
    {K::pass, 1, {{"q", 1}, {"overlord", kC}}, {{{"q", 0}}, {{"overlord", -1}}}},
    {K::pass, 2, {{"q", 0}, {"overlord", kC}, {"threat", 1}}, {{{"q", -1}}, {{"overlord", -1}}, {{"threat", 0}}}},
    {K::pass, 3, {{"q", 1}, {"overlord", kOther}, {"c_overlord", kOther}},
     {{{"q", 0}}, {{"c_overlord", kX}}, {{"overlord", -1}, {"c_overlord", -1}}}},
    {K::pass, 4, {{"q", 1}, {"Me_Is_Neighbor_Of_Enemy", 1}, {"att", -25}, {"Dip_C_Offers_Or_Has_Pact", 1}},
     {{{"q", 0}}, {{"L", 1}}, {{"Dip_C_Is_Opponent", 1}}, {{"Me_Is_Neighbor_Of_Enemy", 0}}, {{"att", -26}}, {{"Dip_C_Offers_Or_Has_Pact", 0}}}},
    {K::pass, 5, {{"q", 1}, {"att", 25}, {"Dip_C_Offers_Or_Has_Trade", 1}},
     {{{"q", 0}}, {{"L", 1}}, {{"att", 24}}, {{"Dip_C_Offers_Or_Has_Trade", 0}}}},
    {K::pass, 6, {{"q", 1}, {"E", 1}, {"att", -25}, {"Dip_C_Offers_Or_Has_Pact", 1}},
     {{{"q", 0}}, {{"L", 1}}, {{"E", 0}}, {{"att", -26}}, {{"Dip_C_Offers_Or_Has_Pact", 0}}}},
    {K::pass, 7, {{"q", 1}, {"E", 1}, {"att", 0}}, {{{"q", 0}}, {{"L", 1}}, {{"E", 0}}, {{"att", -1}}}},
    {K::pass, 8, {{"q", 1}, {"R", 2}, {"Rc", 3}, {"Dip_C_Offers_Or_Has_Pact", 1}, {"att", -15}},
     {{{"q", 0}}, {{"L", 1}}, {{"Rc", 2}}, {{"Dip_C_Offers_Or_Has_Pact", 0}}, {{"att", -16}}}},
    {K::pass, 9, {{"q", 1}, {"R", 2}, {"Rc", 3}, {"att", -20}, {"threat", 1}},
     {{{"q", 0}}, {{"L", 1}}, {{"Rc", 2}}, {{"att", -21}}, {{"threat", 0}}}},
    {K::pass, 10, {{"q", 1}, {"R", 2}, {"Rc", 4}, {"att", -35}, {"threat", 1}},
     {{{"q", 0}}, {{"L", 1}}, {{"Rc", 3}}, {{"att", -36}}, {{"threat", 0}}}},
    {K::pass, 11, {{"q", 1}, {"R", 2}, {"Rc", 3}, {"Me_Regions_Of_Allies", 5}, {"Dip_C_Regions_Of_Allies", 6}, {"att", -80}, {"Dip_C_Offers_Or_Has_Peace", 1}},
     {{{"q", 0}}, {{"L", 1}}, {{"Rc", 2}}, {{"Dip_C_Regions_Of_Allies", 5}}, {{"att", -81}}, {{"Dip_C_Offers_Or_Has_Peace", 0}}}},

    // --- "regionAsk", for one region of first owner F (R - Q >= R / 2 and R / 3 truncate).
    {K::regionAsk, 1, {{"overlord", kC}, {"F", kC}}, {{{"overlord", kOther}}, {{"F", kMe}}}},
    {K::regionAsk, 2, {{"overlord", kC}, {"R", 5}, {"Q", 3}}, {{{"overlord", -1}}, {{"Q", 4}}}},
    {K::regionAsk, 3, {{"overlord", kC}, {"threat", 1}, {"R", 3}, {"Rc", 3}}, {{{"overlord", -1}}, {{"threat", 0}}, {{"Rc", 2}}}},
    {K::regionAsk, 4, {{"F", kC}, {"Dip_C_Is_Ally", 1}}, {{{"F", kOther}}, {{"Dip_C_Is_Ally", 0}}, {{"L", 1}}}},
    {K::regionAsk, 5, {{"F", kC}, {"att", 15}, {"R", 5}, {"Rc", 2}, {"Q", 3}}, {{{"F", kMe}}, {{"att", 14}}, {{"L", 1}}, {{"Rc", 1}}, {{"Q", 4}}}},
    {K::regionAsk, 6, {{"F", kC}, {"att", -10}, {"R", 5}, {"Rc", 2}, {"Q", 2}, {"G", 2000}},
     {{{"F", kOther}}, {{"att", -11}}, {{"L", 1}}, {{"Rc", 1}}, {{"G", 1999}}, {{"Q", 4}, {"G", 4000}}}},
    {K::regionAsk, 7, {{"F", kC}, {"att", -15}, {"Q", 2}, {"Offers_Regions", 2}},
     {{{"F", kMe}}, {{"att", -16}}, {{"Dip_C_Is_Enemy", 1}}, {{"L", 1}}, {{"Offers_Regions", 1}}, {{"Offers_Regions", 3}}}},
    {K::regionAsk, 8, {{"F", kC}, {"att", 20}, {"R", 2}, {"Rc", 4}},
     {{{"F", kOther}}, {{"overlord", kOther}}, {{"Dip_C_Offers_Or_Has_Peace", 1}}, {{"att", 19}}, {{"Rc", 3}}}},
    {K::regionAsk, 9, {{"F", kC}, {"threat", 1}, {"R", 4}, {"Rc", 5}},
     {{{"F", kOther}}, {{"overlord", kOther}}, {{"threat", 0}}, {{"Dip_C_Offers_Or_Has_Peace", 1}}, {{"Rc", 4}}}},
    {K::regionAsk, 10, {{"F", kOther}, {"R", 4}, {"Q", 2}, {"G", 50000}}, {{{"F", kMe}}, {{"L", 1}}, {{"G", 49999}}, {{"Q", 3}, {"G", 75000}}}},
    {K::regionAsk, 11, {{"F", kC}, {"threat", 1}, {"Dip_C_Is_Neighbor_Of_Me", 1}, {"R", 4}, {"Rc", 6}, {"Q", 3}, {"G", 15000}},
     {{{"F", kMe}}, {{"threat", 0}}, {{"Dip_C_Is_Neighbor_Of_Me", 0}}, {{"Rc", 5}}, {{"G", 14999}}, {{"Q", 4}, {"G", 20000}}}},
    {K::regionAsk, 12, {{"F", kOther}, {"Dip_C_Is_Neighbor_Of_Me", 1}, {"threat", 1}, {"R", 4}, {"Rc", 8}, {"Q", 3}},
     {{{"F", kMe}}, {{"Dip_C_Is_Neighbor_Of_Me", 0}}, {{"threat", 0}}, {{"Rc", 7}}, {{"Q", 4}}}},
    {K::regionAsk, 13, {{"F", kMe}, {"Dip_C_Is_Neighbor_Of_Me", 1}, {"threat", 1}, {"R", 3}, {"Rc", 9}, {"Q", 2}},
     {{{"Dip_C_Is_Neighbor_Of_Me", 0}}, {{"threat", 0}}, {{"Rc", 8}}, {{"Q", 3}}}},

    // --- "technologyAsk"
    {K::technologyAsk, 1, {{"overlord", kC}, {"T", 1}}, {{{"overlord", -1}}, {{"T", 0}}}},
    {K::technologyAsk, 2, {{"overlord", kC}, {"threat", 1}, {"Ec", 1}}, {{{"overlord", kOther}}, {{"threat", 0}}, {{"Ec", 0}}}},
    {K::technologyAsk, 3, {{"overlord", kC}, {"threat", 1}, {"R", 4}, {"Rc", 5}}, {{{"overlord", -1}}, {{"threat", 0}}, {{"Rc", 4}}}},
    {K::technologyAsk, 4, {{"overlord", kOther}, {"c_overlord", kOther}, {"T", 1}}, {{{"c_overlord", -1}}, {{"T", 0}}, {{"L", 1}}}},
    {K::technologyAsk, 5, {{"Dip_C_Is_Ally", 1}, {"T", 1}, {"att", 20}}, {{{"Dip_C_Is_Ally", 0}}, {{"T", 0}}, {{"L", 1}}, {{"att", 19}}}},
    {K::technologyAsk, 6, {{"Dip_C_Is_Ally", 1}, {"T", 1}, {"n", 4}, {"G", 1000}}, {{{"Dip_C_Is_Ally", 0}}, {{"T", 0}}, {{"L", 1}}, {{"G", 999}}}},
    {K::technologyAsk, 7, {{"Dip_C_Is_Ally", 1}, {"T", 1}, {"Ec", 2}, {"Dip_C_Offers_Or_Has_Trade", 1}, {"att", 10}, {"n", 4}},
     {{{"Dip_C_Is_Ally", 0}}, {{"T", 0}}, {{"L", 1}}, {{"Ec", 0}}, {{"Dip_C_Offers_Or_Has_Trade", 0}}, {{"att", 9}}, {{"n", 5}}}},
    // no counter: T stays 0
    {K::technologyAsk, 8, {{"J", 1}, {"n", 2}}, {{{"J", 0}}, {{"n", 3}}}},
    {K::technologyAsk, 9, {{"WE", 2}, {"T", 1}, {"n", 4}}, {{{"WE", 0}}, {{"T", 0}}, {{"L", 1}}, {{"n", 5}}}},
    {K::technologyAsk, 10, {{"nI", 2}, {"T", 1}, {"G", 800}}, {{{"nI", 0}}, {{"T", 0}}, {{"G", 799}}, {{"L", 1}}}},
    {K::technologyAsk, 11, {{"nII", 2}, {"T", 1}, {"G", 1600}}, {{{"nII", 0}}, {{"T", 0}}, {{"G", 1599}}, {{"L", 1}}}},
    {K::technologyAsk, 12, {{"nIII", 2}, {"T", 1}, {"G", 2500}}, {{{"nIII", 0}}, {{"T", 0}}, {{"G", 2499}}, {{"L", 1}}}},
    {K::technologyAsk, 13, {{"n", 3}, {"Offers_Tcks_ALL", 3}, {"T", 1}, {"Dip_C_Offers_Or_Has_Trade", 1}},
     {{{"Offers_Tcks_ALL", 2}}, {{"Offers_Tcks_ALL", 4}}, {{"T", 0}}, {{"Dip_C_Offers_Or_Has_Trade", 0}}, {{"L", 1}}}},
    {K::technologyAsk, 14, {{"T", 1}, {"n", 1}, {"Dip_C_Offers_Pact", 1}},
     {{{"T", 0}}, {{"Dip_C_Is_Opponent", 1}}, {{"n", 2}}, {{"Dip_C_Offers_Pact", 0}}}},
    {K::technologyAsk, 15, {{"T", 1}, {"Dip_C_Offers_Pass", 1}, {"n", 1}, {"Dip_C_Is_Neighbor_Of_Enemy", 1}},
     {{{"T", 0}}, {{"Dip_C_Offers_Pass", 0}}, {{"n", 2}}, {{"Dip_C_Is_Neighbor_Of_Enemy", 0}}}},
    {K::technologyAsk, 16, {{"T", 1}, {"Dip_C_Offers_Trade", 1}, {"n", 1}}, {{{"T", 0}}, {{"Dip_C_Offers_Trade", 0}}, {{"n", 2}}}},
    {K::technologyAsk, 17, {{"T", 1}, {"Dip_C_Offers_Alliance", 1}, {"n", 2}}, {{{"T", 0}}, {{"Dip_C_Offers_Alliance", 0}}, {{"n", 3}}}},
    {K::technologyAsk, 18, {{"threat", 1}, {"T", 1}, {"Dip_C_Offers_Or_Has_Peace", 1}, {"R", 2}, {"Rc", 4}, {"Me_Is_Neighbor_Of_Dip_C", 1}, {"n", 2}},
     {{{"overlord", kOther}}, {{"threat", 0}}, {{"T", 0}}, {{"Dip_C_Offers_Or_Has_Peace", 0}}, {{"Rc", 3}}, {{"Me_Is_Neighbor_Of_Dip_C", 0}},
      {{"n", 3}}}},
    {K::technologyAsk, 19, {{"threat", 1}, {"T", 1}, {"Dip_C_Offers_Or_Has_Peace", 1}, {"R", 2}, {"Rc", 6}, {"Me_Is_Neighbor_Of_Pass", 1}, {"n", 2}},
     {{{"overlord", kOther}}, {{"threat", 0}}, {{"T", 0}}, {{"Dip_C_Offers_Or_Has_Peace", 0}}, {{"Rc", 5}}, {{"Me_Is_Neighbor_Of_Pass", 0}},
      {{"n", 3}}}},
    {K::technologyAsk, 20, {{"threat", 1}, {"Dip_C_Offers_Peace", 1}, {"R", 2}, {"Rc", 4}, {"Me_Is_Neighbor_Of_Dip_C", 1}, {"n", 9}},
     {{{"overlord", kOther}}, {{"threat", 0}}, {{"Dip_C_Offers_Peace", 0}}, {{"Rc", 3}}, {{"Me_Is_Neighbor_Of_Dip_C", 0}}}},
    {K::technologyAsk, 21, {{"threat", 1}, {"Dip_C_Offers_Peace", 1}, {"R", 2}, {"Rc", 5}, {"Me_Is_Neighbor_Of_Pass", 1}, {"n", 9}},
     {{{"overlord", kOther}}, {{"threat", 0}}, {{"Dip_C_Offers_Peace", 0}}, {{"Rc", 4}}, {{"Me_Is_Neighbor_Of_Pass", 0}}}},

    // --- "goldAsk" (S my gold, D the gold asked)
    {K::goldAsk, 1, {{"overlord", kC}, {"T", 1}, {"S", 101}, {"D", 51}}, {{{"overlord", -1}}, {{"T", 0}}, {{"D", 52}}}},
    {K::goldAsk, 2, {{"overlord", kC}, {"T", 1}, {"D", 300}, {"Ec", 1}, {"S", 375}},
     {{{"overlord", -1}}, {{"T", 0}}, {{"D", 301}, {"S", 1000}}, {{"Ec", 0}}, {{"S", 374}}}},
    {K::goldAsk, 3, {{"overlord", kC}, {"threat", 1}, {"S", 1000}, {"D", 800}}, {{{"overlord", -1}}, {{"threat", 0}}, {{"D", 801}}}},
    {K::goldAsk, 4, {{"overlord", kOther}, {"c_overlord", kOther}, {"T", 1}, {"att", 30}, {"S", 1000}, {"D", 800}},
     {{{"c_overlord", -1}}, {{"T", 0}}, {{"att", 29}}, {{"D", 801}}}},
    {K::goldAsk, 5, {{"food", 400}, {"S", 1000}, {"D", 500}, {"Dip_C_Offers_Or_Has_Peace", 1}, {"Offers_Food", 200}},
     {{{"food", 401}}, {{"S", 999}}, {{"Dip_C_Offers_Or_Has_Peace", 0}}, {{"Offers_Food", 199}}, {{"D", 501}, {"Offers_Food", 1000}}}},
    {K::goldAsk, 5, {{"S", 20000}, {"D", 5000}, {"Dip_C_Offers_Or_Has_Peace", 1}, {"Offers_Food", 2000}}, {{{"D", 5001}, {"Offers_Food", 3000}}}},
    {K::goldAsk, 6, {{"recruits", 500}, {"enemies", 1}, {"S", 1500}, {"D", 700}, {"Offers_Recruits", 200}},
     {{{"recruits", 501}}, {{"enemies", 0}}, {{"S", 1499}}, {{"Offers_Recruits", 199}}}},
    {K::goldAsk, 6, {{"enemies", 1}, {"S", 2000}, {"D", 1300}, {"Offers_Recruits", 1000}}, {{{"D", 1301}}}},
    {K::goldAsk, 6, {{"enemies", 1}, {"S", 20000}, {"D", 7000}, {"Offers_Recruits", 2000}}, {{{"D", 7001}, {"Offers_Recruits", 3000}}}},
    {K::goldAsk, 7, {{"J", 1}, {"D", 1500}, {"S", 2000}}, {{{"J", 0}}, {{"D", 1501}}}},
    {K::goldAsk, 7, {{"J", 1}, {"D", 1700}, {"S", 10000}}, {{{"D", 1701}}}},
    {K::goldAsk, 8, {{"WE", 1}, {"S", 1500}, {"D", 750}},
     {{{"WE", 0}}, {{"S", 749}, {"D", 100}}, {{"L", 1}}, {{"D", 751}, {"WE", 2}}, {{"D", 751}, {"S", 10000}}}},
    {K::goldAsk, 9, {{"Offers_Tcks_Of_I", 2}, {"D", 1000}, {"S", 2000}}, {{{"Offers_Tcks_Of_I", 0}}, {{"D", 1001}, {"S", 10000}}, {{"S", 1999}}}},
    {K::goldAsk, 10, {{"Offers_Tcks_Of_II", 2}, {"D", 2000}, {"S", 4000}}, {{{"Offers_Tcks_Of_II", 0}}, {{"D", 2001}, {"S", 10000}}, {{"S", 3999}}}},
    {K::goldAsk, 11, {{"Offers_Tcks_Of_III", 2}, {"D", 3000}, {"S", 6000}},
     {{{"Offers_Tcks_Of_III", 0}}, {{"D", 3001}, {"S", 10000}}, {{"S", 5999}}}},
    {K::goldAsk, 12, {{"D", 1000}, {"Dip_C_Offers_Pact", 1}, {"S", 2000}}, {{{"D", 1001}, {"S", 10000}}, {{"Dip_C_Offers_Pact", 0}}, {{"S", 1999}}}},
    {K::goldAsk, 13, {{"D", 1400}, {"Dip_C_Offers_Pass", 1}, {"S", 2000}, {"Dip_C_Is_Neighbor_Of_Enemy", 1}},
     {{{"D", 1401}, {"S", 10000}}, {{"Dip_C_Offers_Pass", 0}}, {{"S", 1999}}, {{"Dip_C_Is_Neighbor_Of_Enemy", 0}}}},
    {K::goldAsk, 14, {{"D", 800}, {"Dip_C_Offers_Trade", 1}, {"S", 1600}}, {{{"D", 801}, {"S", 10000}}, {{"Dip_C_Offers_Trade", 0}}, {{"S", 1599}}}},
    {K::goldAsk, 15, {{"D", 1000}, {"Dip_C_Offers_Alliance", 1}, {"S", 2000}},
     {{{"D", 1001}, {"S", 10000}}, {{"Dip_C_Offers_Alliance", 0}}, {{"S", 1999}}}},
    {K::goldAsk, 16, {{"threat", 1}, {"T", 1}, {"Dip_C_Offers_Or_Has_Peace", 1}, {"R", 2}, {"Rc", 4}, {"Me_Is_Neighbor_Of_Dip_C", 1}, {"S", 1000}, {"D", 750}},
     {{{"overlord", kOther}}, {{"threat", 0}}, {{"T", 0}}, {{"Dip_C_Offers_Or_Has_Peace", 0}}, {{"Rc", 3}}, {{"Me_Is_Neighbor_Of_Dip_C", 0}},
      {{"D", 751}}}},
    {K::goldAsk, 17, {{"threat", 1}, {"T", 1}, {"Dip_C_Offers_Or_Has_Peace", 1}, {"R", 2}, {"Rc", 6}, {"Me_Is_Neighbor_Of_Pass", 1}, {"S", 1000}, {"D", 750}},
     {{{"overlord", kOther}}, {{"threat", 0}}, {{"T", 0}}, {{"Dip_C_Offers_Or_Has_Peace", 0}}, {{"Rc", 5}}, {{"Me_Is_Neighbor_Of_Pass", 0}},
      {{"D", 751}}}},
    {K::goldAsk, 18, {{"threat", 1}, {"Dip_C_Offers_Peace", 1}, {"R", 2}, {"Rc", 4}, {"Me_Is_Neighbor_Of_Dip_C", 1}, {"S", 1000}, {"D", 750}},
     {{{"overlord", kOther}}, {{"threat", 0}}, {{"Dip_C_Offers_Peace", 0}}, {{"Rc", 3}}, {{"Me_Is_Neighbor_Of_Dip_C", 0}}, {{"D", 751}}}},
    {K::goldAsk, 19, {{"threat", 1}, {"Dip_C_Offers_Peace", 1}, {"R", 2}, {"Rc", 6}, {"Me_Is_Neighbor_Of_Pass", 1}, {"S", 1000}, {"D", 750}},
     {{{"overlord", kOther}}, {{"threat", 0}}, {{"Dip_C_Offers_Peace", 0}}, {{"Rc", 5}}, {{"Me_Is_Neighbor_Of_Pass", 0}}, {{"D", 751}}}},

    // --- "foodAsk" (S my food, D the food asked)
    {K::foodAsk, 1, {{"overlord", kC}, {"T", 1}, {"S", 1000}, {"D", 650}}, {{{"overlord", -1}}, {{"T", 0}}, {{"D", 651}}}},
    {K::foodAsk, 2, {{"overlord", kC}, {"threat", 1}, {"S", 1000}, {"D", 850}}, {{{"overlord", -1}}, {{"threat", 0}}, {{"D", 851}}}},
    {K::foodAsk, 3, {{"overlord", kOther}, {"c_overlord", kOther}, {"T", 1}, {"att", 30}, {"S", 1000}, {"D", 600}},
     {{{"c_overlord", -1}}, {{"T", 0}}, {{"att", 29}}, {{"D", 601}}}},
    {K::foodAsk, 4, {{"gold", 4999}, {"S", 1000}, {"D", 600}, {"Dip_C_Offers_Or_Has_Peace", 1}, {"G", 300}},
     {{{"gold", 5000}}, {{"Dip_C_Offers_Or_Has_Peace", 0}}, {{"G", 299}}, {{"D", 601}}}},
    // 101 / 2 = 50
    {K::foodAsk, 4, {{"S", 200}, {"D", 101}, {"Dip_C_Offers_Or_Has_Peace", 1}, {"G", 50}}, {{{"S", 199}}, {{"G", 49}}}},
    {K::foodAsk, 4, {{"S", 2000}, {"D", 800}, {"Dip_C_Offers_Or_Has_Peace", 1}, {"G", 400}}, {{{"D", 801}, {"G", 401}}}},
    {K::foodAsk, 5, {{"recruits", 599}, {"enemies", 1}, {"S", 1000}, {"D", 700}, {"Offers_Recruits", 350}},
     {{{"recruits", 600}}, {{"enemies", 0}}, {{"Offers_Recruits", 349}}, {{"D", 701}}}},
    {K::foodAsk, 5, {{"enemies", 1}, {"S", 200}, {"D", 101}, {"Offers_Recruits", 50}}, {{{"S", 199}}, {{"Offers_Recruits", 49}}}},
    {K::foodAsk, 5, {{"enemies", 1}, {"S", 5000}, {"D", 1200}, {"Offers_Recruits", 600}}, {{{"D", 1201}, {"Offers_Recruits", 601}}}},
    {K::foodAsk, 6, {{"WE", 1}, {"S", 240}, {"D", 120}}, {{{"WE", 0}}, {{"L", 1}}, {{"D", 121}}}},
    {K::foodAsk, 6, {{"WE", 2}, {"S", 400}, {"D", 220}}, {{{"D", 221}}}},
    {K::foodAsk, 6, {{"WE", 1}, {"S", 200}, {"D", 100}}, {{{"S", 199}}}},
    {K::foodAsk, 7, {{"D", 150}, {"Dip_C_Offers_Trade", 1}, {"S", 250}}, {{{"D", 151}, {"S", 1000}}, {{"Dip_C_Offers_Trade", 0}}, {{"S", 249}}}},
    {K::foodAsk, 8, {{"Ec", 2}, {"D", 120}, {"Dip_C_Offers_Or_Has_Trade", 1}, {"S", 200}},
     {{{"Ec", 1}}, {{"D", 121}, {"S", 1000}}, {{"Dip_C_Offers_Or_Has_Trade", 0}}, {{"S", 199}}}},
    {K::foodAsk, 9, {{"threat", 1}, {"T", 1}, {"Dip_C_Offers_Or_Has_Peace", 1}, {"R", 2}, {"Rc", 4}, {"Me_Is_Neighbor_Of_Dip_C", 1}, {"S", 1000}, {"D", 700}},
     {{{"overlord", kOther}}, {{"threat", 0}}, {{"T", 0}}, {{"Dip_C_Offers_Or_Has_Peace", 0}}, {{"Rc", 3}}, {{"Me_Is_Neighbor_Of_Dip_C", 0}},
      {{"D", 701}}}},
    {K::foodAsk, 10, {{"threat", 1}, {"T", 1}, {"Dip_C_Offers_Or_Has_Peace", 1}, {"R", 2}, {"Rc", 6}, {"Me_Is_Neighbor_Of_Pass", 1}, {"S", 1000}, {"D", 600}},
     {{{"overlord", kOther}}, {{"threat", 0}}, {{"T", 0}}, {{"Dip_C_Offers_Or_Has_Peace", 0}}, {{"Rc", 5}}, {{"Me_Is_Neighbor_Of_Pass", 0}},
      {{"D", 601}}}},
    {K::foodAsk, 11, {{"threat", 1}, {"Dip_C_Offers_Peace", 1}, {"R", 2}, {"Rc", 4}, {"Me_Is_Neighbor_Of_Dip_C", 1}, {"S", 1000}, {"D", 700}},
     {{{"overlord", kOther}}, {{"threat", 0}}, {{"Dip_C_Offers_Peace", 0}}, {{"Rc", 3}}, {{"Me_Is_Neighbor_Of_Dip_C", 0}}, {{"D", 701}}}},
    {K::foodAsk, 12, {{"threat", 1}, {"Dip_C_Offers_Peace", 1}, {"R", 2}, {"Rc", 5}, {"Me_Is_Neighbor_Of_Pass", 1}, {"S", 1000}, {"D", 600}},
     {{{"overlord", kOther}}, {{"threat", 0}}, {{"Dip_C_Offers_Peace", 0}}, {{"Rc", 4}}, {{"Me_Is_Neighbor_Of_Pass", 0}}, {{"D", 601}}}},

    // --- "recruitsAsk" (S my recruits, D the recruits asked)
    {K::recruitsAsk, 1, {{"overlord", kC}, {"T", 1}, {"S", 1000}, {"D", 660}}, {{{"overlord", -1}}, {{"T", 0}}, {{"D", 661}}}},
    {K::recruitsAsk, 2, {{"overlord", kC}, {"Ec", 1}, {"threat", 1}, {"S", 1000}, {"D", 750}},
     {{{"overlord", -1}}, {{"Ec", 0}}, {{"threat", 0}}, {{"D", 751}}}},
    {K::recruitsAsk, 3, {{"overlord", kC}, {"R", 2}, {"Rc", 3}, {"threat", 1}, {"S", 1000}, {"D", 780}},
     {{{"overlord", -1}}, {{"Rc", 2}}, {{"threat", 0}}, {{"D", 781}}}},
    {K::recruitsAsk, 4, {{"T", 1}, {"E", 1}, {"S", 1000}, {"D", 600}}, {{{"T", 0}}, {{"E", 0}}, {{"L", 1}}, {{"D", 601}}}},
    {K::recruitsAsk, 5, {{"T", 1}, {"overlord", kOther}, {"c_overlord", kOther}, {"Ec", 1}, {"S", 1000}, {"D", 600}},
     {{{"T", 0}}, {{"c_overlord", -1}}, {{"Ec", 0}}, {{"L", 1}}, {{"D", 601}}}},
    {K::recruitsAsk, 6, {{"T", 1}, {"Dip_C_Is_Ally", 1}, {"Ec", 1}, {"S", 1000}, {"D", 500}},
     {{{"T", 0}}, {{"Dip_C_Is_Ally", 0}}, {{"Ec", 0}}, {{"L", 1}}, {{"D", 501}}}},
    {K::recruitsAsk, 7, {{"T", 1}, {"S", 1000}, {"D", 800}, {"G", 2400}},
     {{{"T", 0}}, {{"L", 1}}, {{"enemies", 1}}, {{"G", 2399}}, {{"D", 801}, {"G", 10000}}}},
    {K::recruitsAsk, 8, {{"T", 1}, {"S", 1000}, {"D", 650}, {"Offers_Food", 2600}},
     {{{"T", 0}}, {{"L", 1}}, {{"enemies", 1}}, {{"Offers_Food", 2599}}, {{"D", 651}, {"Offers_Food", 10000}}}},
};
// clang-format on

TEST(AcceptanceRules, EachRuleHoldsAtItsBoundariesAndFailsPastEach) {
    std::map<Offer_Kind, std::uint32_t> covered;
    for (const Row& row : kRows) {
        const std::string what =
            std::string(offer_kind_text(row.kind).view()) + " rule " + std::to_string(row.rule);
        EXPECT_TRUE(desk(row.kind, row.holds).holds(row.rule)) << what << " at " << describe(row.holds);
        for (const Sets& flip : row.flips) {
            Desk d = desk(row.kind, row.holds);
            apply(d, flip);
            EXPECT_FALSE(d.holds(row.rule))
                << what << " at " << describe(row.holds) << " then " << describe(flip);
        }
        covered[row.kind] |= 1U << (row.rule - 1);
    }
    // Every rule of every kind has its row.
    for (const auto& [kind, rules] : covered)
        EXPECT_EQ(rules, (1U << acceptance::rules_of(kind).size()) - 1) << offer_kind_text(kind).view();
}

TEST(AcceptanceRules, KindsAndTheirRuleLists) {
    const std::pair<Offer_Kind, std::size_t> kinds[] = {
        {K::peace, 7},    {K::i_JoinWar, 4},   {K::you_JoinWar, 9},    {K::vassalage, 6},
        {K::freedom, 4},  {K::alliance, 10},   {K::trade, 10},         {K::pact, 8},
        {K::pass, 11},    {K::regionAsk, 13},  {K::technologyAsk, 21}, {K::goldAsk, 19},
        {K::foodAsk, 12}, {K::recruitsAsk, 8},
    };
    for (const auto& [kind, rules] : kinds)
        EXPECT_EQ(acceptance::rules_of(kind).size(), rules) << offer_kind_text(kind).view();
    // Gifts, breaks and war have no rules, and an item without rules is refused, whatever the facts.
    for (Offer_Kind kind :
         {K::Null, K::war, K::vassalageBr, K::allianceBr, K::tradeBr, K::pactBr, K::passBr, K::regionSend,
          K::technologySend, K::goldSend, K::foodSend, K::recruitsSend, K::Other}) {
        EXPECT_TRUE(acceptance::rules_of(kind).empty()) << offer_kind_text(kind).view();
        EXPECT_FALSE(desk(kind, {{"overlord", kC}, {"threat", 1}}).accepts());
    }
}

// Single precision, as the rules compare: 1.8 and 2.4 are the floats nearest to those decimals, and
// a product is rounded to a float before the comparison.
TEST(AcceptanceRules, ArithmeticInSinglePrecisionAndWideIntegers) {
    using acceptance::over;
    using acceptance::single;
    using acceptance::times;
    // 1.8f is a little below 1.8; 5 x 1.8f and 10 x 1.8f round to 9 and 18 exactly.
    EXPECT_TRUE(times(5, 1.8f) <= single(9));
    EXPECT_FALSE(times(5, 1.8f) <= single(8));
    EXPECT_TRUE(times(10, 1.8f) <= single(18));
    EXPECT_FALSE(times(10, 1.8f) <= single(17));
    EXPECT_TRUE(times(2, 2.5f) <= single(5));
    EXPECT_FALSE(times(2, 2.5f) <= single(4));
    // 2.4f is a little above 2.4: 5 x 2.4f is 12 + 2^-21 exactly, halfway between two floats, and
    // rounds to the even one, 12 (in double it would stay above 12 and the rule would fail).
    EXPECT_TRUE(times(5, 2.4f) <= single(12));
    EXPECT_TRUE(times(10, 2.4f) <= single(24));
    EXPECT_FALSE(times(5, 2.4f) <= single(11));
    EXPECT_TRUE(times(1, 2.4f) <= single(3));
    EXPECT_FALSE(times(1, 2.4f) <= single(2));
    // Quotients: 5 / 1.25 = 4, 6 / 1.25 = 4.8; 3 / 1.5 = 2, 4 / 1.5 = 2.67.
    EXPECT_TRUE(over(5, 1.25f) <= single(4));
    EXPECT_FALSE(over(6, 1.25f) <= single(4));
    EXPECT_TRUE(over(3, 1.5f) <= single(2));
    EXPECT_FALSE(over(4, 1.5f) <= single(2));

    // "Within p %" (D <= S x p / 100) and "half kept" (S - D >= S / 2), truncating, without overflow
    // for any stock of the integer range.
    const struct {
        Num S, D;
        int p;
        bool within, half_kept;
    } cases[] = {
        {101, 50, 50, true, true},
        {101, 51, 50, false, true},  // 101 - 51 = 50 >= 101 / 2 = 50
        {101, 52, 50, false, false},
        {375, 300, 80, true, false},   // 375 x 80 / 100 = 300
        {374, 300, 80, false, false},  // 299.2 truncates to 299
        {100, 100, 100, true, false},
        {100, 101, 100, false, false},  // more than the stock
        {0, 0, 50, true, true},
        {0, 1, 80, false, false},
        // INT_MAX x 80 / 100 = 1,717,986,917.6 -> 1,717,986,917; INT_MAX / 2 = 1,073,741,823.
        {INT_MAX, 1717986917, 80, true, false},
        {INT_MAX, 1717986918, 80, false, false},
        {INT_MAX, 1073741824, 50, false, true},
        {INT_MAX, 1073741823, 50, true, true},
        {INT_MAX, 1073741825, 85, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(acceptance::within_percent(c.D, c.S, c.p), c.within) << c.S << " " << c.D << " " << c.p;
        EXPECT_EQ(acceptance::half_kept(c.S, c.D), c.half_kept) << c.S << " " << c.D;
    }
}

// A desk on which every rule of the kind that can hold together does: the rules are independent
// conditions, so what one situation allows is the union of what holds.
std::vector<int> held(const Desk& d) {
    std::vector<int> rules;
    const std::uint32_t mask = d.holding();
    for (int r = 1; r <= 32; ++r)
        if ((mask >> (r - 1)) & 1U) rules.push_back(r);
    return rules;
}
using Rules = std::vector<int>;

TEST(AcceptanceRules, PeaceNeedsTheWarCounter) {
    // Everything else favourable: much larger counterpart, heavy losses, no border, its overlord at
    // peace with me, and an overlord of my own.
    const Sets favourable = {
        {"lost", 20}, {"enemies", 5}, {"c_overlord", kOther}, {"war_at_kOther", 0}, {"overlord", 5}};
    for (int R = 0; R <= 12; R += 3)
        for (int Rc = 0; Rc <= 40; Rc += 8) {
            Desk d(K::peace);
            apply(d, {{"R", R}, {"Rc", Rc}});
            apply(d, favourable);
            EXPECT_FALSE(d.accepts()) << R << " " << Rc;
            apply(d, {{"w", -3}});
            EXPECT_FALSE(d.accepts()) << R << " " << Rc;
        }
    // w = 10 and the counterpart borders neither me nor a country that grants me passage.
    EXPECT_EQ(held(desk(K::peace, {{"w", 10}, {"R", 5}, {"Rc", 1}})), (Rules{2}));
    EXPECT_EQ(held(desk(K::peace, {{"w", 10}, {"R", 5}, {"Rc", 1}, {"Dip_C_Is_Neighbor_Of_Me_Or_Pass", 1}})),
              Rules{});
}

TEST(AcceptanceRules, WhatMyOverlordObtains) {
    // An alliance from my overlord at any counter; with a <= 2 nothing beyond rules 1 to 3 can hold,
    // even with every other condition met.
    for (int a : {-5, 0, 1, 2, 3, 100})
        EXPECT_TRUE(desk(K::alliance, {{"overlord", kC}, {"a", a}}).accepts()) << a;
    const Sets all_else = {{"Dip_C_Has_Same_Threat", 1},
                           {"Dip_C_Has_Same_Opponent", 1},
                           {"E", 1},
                           {"WE", 1},
                           {"att", 100},
                           {"Dip_C_Offers_Trade", 1},
                           {"R", 1},
                           {"Rc", 9},
                           {"threat", 1}};
    for (int a : {0, 1, 2}) {
        Desk d(K::alliance);
        apply(d, all_else);
        apply(d, {{"a", a}, {"c_overlord", kMe}, {"Dip_C_Asks_Freedom", 1}});
        EXPECT_EQ(held(d), a == 2 ? Rules{3} : Rules{}) << a;
    }
    Desk d(K::alliance);
    apply(d, all_else);
    apply(d, {{"a", 5}});
    EXPECT_EQ(held(d), (Rules{4, 5, 6, 7, 8, 9, 10}));

    // Trade, pact and passage from my overlord at counter 0: only under threat.
    for (const auto& [kind, counter] :
         {std::pair{K::trade, "t"}, std::pair{K::pact, "p"}, std::pair{K::pass, "q"}}) {
        EXPECT_EQ(held(desk(kind, {{"overlord", kC}, {counter, 0}, {"threat", 1}})), Rules{2}) << counter;
        EXPECT_EQ(held(desk(kind, {{"overlord", kC}, {counter, 0}})), Rules{}) << counter;
    }
}

TEST(AcceptanceRules, JoiningWars) {
    // Help against my potential threat, even from a country I despise.
    EXPECT_EQ(held(desk(K::i_JoinWar, {{"att", -100}, {"my_threat", kX}})), Rules{3});
    EXPECT_EQ(held(desk(K::i_JoinWar, {{"att", -100}, {"my_threat", kOther}})), Rules{});

    // A war against my own vassal passes only rules 1, 2, 8 and 9: every other rule needs X not to be
    // my vassal. Two desks, since rules 1 and 2 need my overlord and 3 to 5, 8 and 9 my independence.
    const Sets common = {{"att", 100},
                         {"att_X", 0},
                         {"Me_Is_Free_Or_Owner_Asks", 1},
                         {"Dip_C_Offers_Or_Has_Alliance", 1},
                         {"Dip_C_Offers_Or_Has_Trade", 1},
                         {"c_fights_X", 1},
                         {"R", 1},
                         {"Rc", 10},
                         {"RX", 1},
                         {"threat", 1},
                         {"Me_Is_Neighbor_Of_Dip_C", 1},
                         {"Me_Is_Neighbor_Of_Pass", 1}};
    Desk led(K::you_JoinWar), free(K::you_JoinWar);
    apply(led, common);
    apply(led, {{"overlord", kC}});
    apply(free, common);
    EXPECT_EQ(held(led), (Rules{1, 2, 6, 7}));
    EXPECT_EQ(held(free), (Rules{3, 4, 5, 6, 7, 8, 9}));
    apply(led, {{"X_my_vassal", 1}});
    apply(free, {{"X_my_vassal", 1}});
    EXPECT_EQ(held(led), (Rules{1, 2}));
    EXPECT_EQ(held(free), (Rules{8, 9}));
}

TEST(AcceptanceRules, ResourceDemandsWithPeaceUnderThreat) {
    // A country at war with me offers peace and asks, as a threat; I am independent and border it,
    // and it holds twice my regions: gold within 75 % (rule 18), food within 70 % (rule 11), and
    // for recruits no such rule.
    const Sets pressed = {{"Dip_C_Is_Enemy", 1},
                          {"Dip_C_Offers_Peace", 1},
                          {"Dip_C_Offers_Or_Has_Peace", 1},
                          {"threat", 1},
                          {"Me_Is_Neighbor_Of_Dip_C", 1},
                          {"enemies", 1},
                          {"R", 3},
                          {"Rc", 6},
                          {"S", 1000}};
    for (const auto& [kind, limit, rule] :
         {std::tuple{K::goldAsk, 750, 18}, std::tuple{K::foodAsk, 700, 11}}) {
        Desk d = desk(kind, pressed);
        apply(d, {{"D", limit}});
        EXPECT_EQ(held(d), Rules{rule}) << offer_kind_text(kind).view();
        apply(d, {{"D", limit + 1}});
        EXPECT_FALSE(d.accepts()) << offer_kind_text(kind).view();
    }
    Desk recruits = desk(K::recruitsAsk, pressed);
    apply(recruits, {{"D", 1}});
    EXPECT_FALSE(recruits.accepts());
    apply(recruits, {{"T", 5}});
    EXPECT_FALSE(recruits.accepts());
}

TEST(AcceptanceRules, DemandsBeyondTheStockAndNearTheTopOfTheRange) {
    // No rule of a resource demand accepts more than the stock, even with every kind of help offered.
    const Sets generous = {{"overlord", kC},
                           {"c_overlord", kC},
                           {"T", 10},
                           {"threat", 1},
                           {"Ec", 5},
                           {"att", 100},
                           {"J", 5},
                           {"WE", 5},
                           {"G", 1000000},
                           {"Offers_Food", 1000000},
                           {"Offers_Recruits", 1000000},
                           {"Offers_Tcks_Of_I", 9},
                           {"Offers_Tcks_Of_II", 9},
                           {"Offers_Tcks_Of_III", 9},
                           {"Dip_C_Offers_Pact", 1},
                           {"Dip_C_Offers_Pass", 1},
                           {"Dip_C_Offers_Trade", 1},
                           {"Dip_C_Offers_Alliance", 1},
                           {"Dip_C_Offers_Peace", 1},
                           {"Dip_C_Offers_Or_Has_Peace", 1},
                           {"Dip_C_Offers_Or_Has_Trade", 1},
                           {"Dip_C_Is_Ally", 1},
                           {"E", 5},
                           {"Rc", 100},
                           {"R", 1}};
    for (Offer_Kind kind : {K::goldAsk, K::foodAsk, K::recruitsAsk}) {
        Desk d = desk(kind, generous);
        apply(d, {{"S", 100}, {"D", 50}});
        EXPECT_TRUE(d.accepts()) << offer_kind_text(kind).view();
        apply(d, {{"D", 101}});
        EXPECT_FALSE(d.accepts()) << offer_kind_text(kind).view();
    }

    // My overlord demands under threat (gold rule 3, within 80 %) of a stock at the top of the range.
    Desk gold = desk(K::goldAsk, {{"overlord", kC}, {"threat", 1}, {"S", INT_MAX}, {"D", 1717986917}});
    EXPECT_EQ(held(gold), Rules{3});
    apply(gold, {{"D", 1717986918}});
    EXPECT_EQ(held(gold), Rules{});
    // Recruits rule 8 weighs food offered against D x 4: 4 x 600,000,000 is past the integer range, so
    // no food a bundle can hold pays for it; 4 x 500,000,000 is within it.
    Desk recruits =
        desk(K::recruitsAsk, {{"T", 1}, {"S", INT_MAX}, {"D", 600000000}, {"Offers_Food", INT_MAX}});
    EXPECT_EQ(held(recruits), Rules{});
    apply(recruits, {{"D", 500000000}});
    EXPECT_EQ(held(recruits), Rules{8});
}

}  // namespace
