// CountryScr::DipOffers_Receive_Effect: an answered bundle applied to the game, item by item, then the
// attitude change of an accepted bundle and the clamp of the attitude pair.
//
// Words: the receiver is me, the sender the country that sent the bundle. A decision is "decided" when
// the bundle is accepted, or rejected by a human receiver; a computer receiver's refusal decides
// nothing, so the turn counters of its items keep running. Breaking kinds take effect whatever the
// decision, and what a rejected bundle gave of gold, food and recruits goes back to the sender (the
// offer panel takes it from the sender as it sends the bundle).
#include <algorithm>
#include <climits>

#include "diplomacy/attitude.h"
#include "diplomacy/country_scr.h"
#include "diplomacy/relations.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"

using relations::Changed;
using relations::Status;
using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

namespace {

std::size_t at(int id) { return static_cast<std::size_t>(id); }

// A stock moved by an amount, kept within the range of the record's field.
void add_stock(int& stock, long long amount) {
    stock = static_cast<int>(std::clamp<long long>(stock + amount, INT_MIN, INT_MAX));
}

// The stock of a resource kind, sent or asked.
int* stock_of(DataClass_Ctr& r, Offer_Kind kind) {
    switch (kind) {
        case Offer_Kind::goldSend:
        case Offer_Kind::goldAsk: return &r.Ctr_Gold;
        case Offer_Kind::foodSend:
        case Offer_Kind::foodAsk: return &r.Ctr_Food;
        case Offer_Kind::recruitsSend:
        case Offer_Kind::recruitsAsk: return &r.Ctr_Recruits;
        default: return nullptr;
    }
}

// The line of a technology in a country's record.
tabula::StrArray* tech_line(DataClass_Ctr& r, const Tech& t) {
    if (t.tree == kTechArmyTree) {
        switch (t.line) {
            case 1: return &r.Ctr_Tech_Army_Line_1;
            case 2: return &r.Ctr_Tech_Army_Line_2;
            case 3: return &r.Ctr_Tech_Army_Line_3;
            default: return nullptr;
        }
    }
    if (t.tree == kTechRegionTree) {
        switch (t.line) {
            case 1: return &r.Ctr_Tech_Region_Line_1;
            case 2: return &r.Ctr_Tech_Region_Line_2;
            case 3: return &r.Ctr_Tech_Region_Line_3;
            case 4: return &r.Ctr_Tech_Region_Line_4;
            default: return nullptr;
        }
    }
    return nullptr;
}

// The gainer receives the coded technology and every one below it in the same line; research of any
// of them stops. A code outside the lines gives nothing.
void gain_technology(DataClass_Ctr& gainer, int code) {
    const std::optional<Tech> t = tech_of_code(code);
    tabula::StrArray* line = t ? tech_line(gainer, *t) : nullptr;
    if (!line) return;
    for (int k = t->index; k >= 0; --k) {
        if (at(k) < line->size()) (*line)[at(k)] = kYES;
        if (gainer.Ctr_Tech_ResearchingTech_Str == tech_id({t->tree, t->line, k})) {
            gainer.Ctr_Tech_ResearchingTech_Str = kNull;
            gainer.Ctr_Tech_TurnsLeft = 0;
        }
    }
}

// Does the chain of overlords above country from reach country target?
bool under(const GamePlayScr& h, int from, int target) {
    const DataClass_Ctr* r = hub_objects::country_data(h, from);
    for (std::size_t steps = 0; r && steps <= h.Ctrs_Scrs.size(); ++steps) {
        const int up = r->Ctr_IsVassalOf;
        if (up < 0) return false;
        if (up == target) return true;
        r = hub_objects::country_data(h, up);
    }
    return false;
}

// The four treaties a declaration of war ends, in the order it ends them, with their counters.
struct Treaty {
    Status status;
    Changed counter;
};
constexpr Treaty kTreaties[] = {{Status::Alliance, Changed::Alliance},
                                {Status::Trade, Changed::Trade},
                                {Status::Pact, Changed::Pact},
                                {Status::Pass, Changed::Pass}};

// The counter of a relation kind and its breaking kind.
struct RelationKind {
    Status status;
    Changed counter;
};

std::optional<RelationKind> relation_of(Offer_Kind kind) {
    switch (kind) {
        case Offer_Kind::alliance:
        case Offer_Kind::allianceBr: return RelationKind{Status::Alliance, Changed::Alliance};
        case Offer_Kind::trade:
        case Offer_Kind::tradeBr: return RelationKind{Status::Trade, Changed::Trade};
        case Offer_Kind::pact:
        case Offer_Kind::pactBr: return RelationKind{Status::Pact, Changed::Pact};
        case Offer_Kind::pass:
        case Offer_Kind::passBr: return RelationKind{Status::Pass, Changed::Pass};
        default: return std::nullopt;
    }
}

// The sender's counter at me that a decision on a join-war, region, technology or resource item
// resets.
std::optional<Changed> sender_counter_of(Offer_Kind kind) {
    switch (kind) {
        case Offer_Kind::i_JoinWar: return Changed::I_JoinWar;
        case Offer_Kind::you_JoinWar: return Changed::You_JoinWar;
        case Offer_Kind::regionSend: return Changed::I_Send_Region;
        case Offer_Kind::regionAsk: return Changed::I_Ask_Region;
        case Offer_Kind::technologySend: return Changed::I_Send_Technology;
        case Offer_Kind::technologyAsk: return Changed::I_Ask_Technology;
        case Offer_Kind::goldSend: return Changed::I_Send_Gold;
        case Offer_Kind::goldAsk: return Changed::I_Ask_Gold;
        case Offer_Kind::foodSend: return Changed::I_Send_Food;
        case Offer_Kind::foodAsk: return Changed::I_Ask_Food;
        case Offer_Kind::recruitsSend: return Changed::I_Send_Recruits;
        case Offer_Kind::recruitsAsk: return Changed::I_Ask_Recruits;
        default: return std::nullopt;
    }
}

bool is_sent_resource(Offer_Kind kind) {
    return kind == Offer_Kind::goldSend || kind == Offer_Kind::foodSend || kind == Offer_Kind::recruitsSend;
}

// One answered bundle being applied: the receiver (me), the sender and the decision.
class Application {
public:
    Application(CountryScr& me, GamePlayScr& h, int sender, bool accepted)
        : me_(me), h_(h), my_(*me.MyData), their_(*h.Ctrs_Scrs[at(sender)]->MyData), s_(sender), m_(me.MyID),
          accepted_(accepted), decided_(accepted || my_.Ctr_IsPlayer == kYES) {}

    // Applies the item; false when it ends the loop (a "war" item).
    bool item(const Offer_Item& item) {
        const Offer_Kind kind = item.kind;
        if (kind == Offer_Kind::war) {
            if (!at_war()) declare_war();
            return false;
        }
        if (kind == Offer_Kind::peace) {
            if (at_war()) peace();
            return true;
        }
        if (auto rel = relation_of(kind)) {
            if (!at_war()) relation(kind, *rel);
            return true;
        }
        switch (kind) {
            case Offer_Kind::vassalage:
                if (!at_war() && my_.Ctr_IsVassalOf == -1 && !under(h_, s_, m_)) {
                    decide(Changed::Vassalage);
                    if (accepted_) vassalage();
                }
                return true;
            case Offer_Kind::vassalageBr:
                if (!at_war() && my_.Ctr_IsVassalOf == s_) {
                    decide(Changed::Vassalage);
                    if (accepted_) relations::vassal_end(h_, s_, m_);
                }
                return true;
            case Offer_Kind::freedom:
                if (!at_war() && their_.Ctr_IsVassalOf == m_) {
                    decide(Changed::Vassalage);
                    if (accepted_) relations::vassal_end(h_, m_, s_);
                }
                return true;
            default: break;
        }
        if (auto counter = sender_counter_of(kind)) {
            if (decided_) relations::counter_reset(h_, *counter, s_, m_);
            if (accepted_) accept_transfer(item);
            else if (is_sent_resource(kind)) me_.Offers_Do_Return_Item(s_, item);
        }
        return true;
    }

    // After the loop: the attitude change of an accepted bundle, then the clamp of the pair.
    void attitudes(bool threat, const attitude::Mine& before) {
        if (accepted_) {
            tabula::RandomSource& random = h_.random ? *h_.random : tabula::global_random();
            const long long d = attitude::change(me_, before, threat, random);
            relations::attitudes_add(h_, m_, s_, static_cast<int>(std::clamp<long long>(d, INT_MIN, INT_MAX)));
            relations::counter_reset(h_, Changed::Attitudes, s_, m_);
        }
        const int mine = at(s_) < my_.Octrs_Attitudes.size() ? my_.Octrs_Attitudes[at(s_)] : 0;
        if (mine > relations::kAttitudeMax) relations::attitudes_set(h_, m_, s_, relations::kAttitudeMax);
        if (mine < relations::kAttitudeMin) relations::attitudes_set(h_, m_, s_, relations::kAttitudeMin);
    }

private:
    bool is_vassal_of_me(int v) const { return at(v) < my_.Octrs_IsMyVassal.size() && my_.Octrs_IsMyVassal[at(v)] == kYES; }

    bool at_war() const { return relations::holds(my_, Status::War, s_); }

    void decide(Changed counter) {
        if (decided_) relations::counter_reset(h_, counter, s_, m_);
    }

    void peace() {
        decide(Changed::War);
        if (!accepted_) return;
        relations::set(h_, Status::War, s_, m_, false);
        relations::war_regions_at_start(h_, s_, m_);
        h_.NWS_P_Do_Add_NewNews("peace", s_, m_);
    }

    void relation(Offer_Kind kind, const RelationKind& rel) {
        const bool holds = relations::holds(my_, rel.status, s_);
        if (is_breaking(kind)) {
            // Ended whatever the decision.
            if (!holds) return;
            relations::set(h_, rel.status, s_, m_, false);
            relations::counter_reset(h_, rel.counter, s_, m_);
            return;
        }
        if (holds) return;
        decide(rel.counter);
        if (accepted_) relations::set(h_, rel.status, s_, m_, true);
    }

    // The sender declares war on me.
    void declare_war() {
        relations::counter_reset(h_, Changed::War, s_, m_);
        relations::set(h_, Status::War, s_, m_, true);
        relations::war_regions_at_start(h_, s_, m_);
        if (my_.Ctr_IsVassalOf == s_) {
            relations::vassal_end(h_, s_, m_);
            relations::counter_reset(h_, Changed::Vassalage, s_, m_);
        }
        if (their_.Ctr_IsVassalOf == m_) {
            relations::vassal_end(h_, m_, s_);
            relations::counter_reset(h_, Changed::Vassalage, s_, m_);
        }
        for (const Treaty& t : kTreaties) {
            if (!relations::holds(my_, t.status, s_)) continue;
            relations::set(h_, t.status, s_, m_, false);
            relations::counter_reset(h_, t.counter, s_, m_);
        }
        h_.NWS_P_Do_Add_NewNews("war", s_, m_);
    }

    // I become the sender's vassal, and my vassals pass on to it, each no longer its ally.
    void vassalage() {
        if (!relations::vassal_set(h_, m_, s_)) return;
        if (relations::holds(my_, Status::Alliance, s_)) {
            relations::set(h_, Status::Alliance, s_, m_, false);
            relations::counter_reset(h_, Changed::Alliance, s_, m_, 1);
        }
        if (my_.Ctr_Vassals_Amt <= 0) return;
        for (int v = 0; v < me_.Map_Ctrs_Amt; ++v) {
            if (!is_vassal_of_me(v)) continue;
            CountryScr* vassal = hub_objects::country(h_, v);
            if (!vassal || !relations::vassal_set(h_, v, s_)) continue;
            relations::counter_reset(h_, Changed::Vassalage, s_, v, 1);
            if (relations::holds(their_, Status::Alliance, v)) {
                relations::set(h_, Status::Alliance, s_, v, false);
                relations::counter_reset(h_, Changed::Alliance, s_, v, 1);
            }
            if (vassal->MyData->Ctr_IsPlayer == kYES) vassal->Events_Post(event_key::kYourOwnerHasBeenVassalized, s_);
        }
    }

    // Country c is sent a one-item "war" bundle from the declarer, which it judges and applies at once
    // (a human country gets it as a notice that has already taken effect). The bundle was normalised,
    // so c is a living country and neither party of it.
    void join_war(int c, int declarer) {
        CountryScr* target = hub_objects::country(h_, c);
        if (!target || target->Offers_Strs.size() == 0) return;
        target->Offers_Do_Clear(kOfferReasonNone);
        target->Offers_Strs[0] = offer_kind_text(Offer_Kind::war);
        target->DipOffers_Receive(declarer, kNO);
    }

    // Every marked region that the giver still holds passes to the gainer, by treaty.
    void regions(const tabula::StrArray& marks, int giver, int gainer) {
        const std::size_t n = std::min(marks.size(), h_.Regs_Scrs.size());
        for (std::size_t k = 0; k < n; ++k) {
            if (marks[k] != kYES) continue;
            const RegScr* r = hub_objects::region(h_, static_cast<int>(k));
            if (r && r->MyData->Reg_CurrentOwner == giver) h_.Reg_Do_ChangeOwner(static_cast<int>(k), gainer, true);
        }
    }

    void accept_transfer(const Offer_Item& item) {
        switch (item.kind) {
            case Offer_Kind::i_JoinWar: join_war(item.amount, s_); break;
            case Offer_Kind::you_JoinWar: join_war(item.amount, m_); break;
            case Offer_Kind::regionSend: regions(me_.Offers_A_Regions_Str, s_, m_); break;
            case Offer_Kind::regionAsk: regions(me_.Offers_P_Regions_Str, m_, s_); break;
            case Offer_Kind::technologySend: gain_technology(my_, item.amount); break;
            case Offer_Kind::technologyAsk: gain_technology(their_, item.amount); break;
            case Offer_Kind::goldSend:
            case Offer_Kind::foodSend:
            case Offer_Kind::recruitsSend:
                // The sender has paid it already.
                add_stock(*stock_of(my_, item.kind), item.amount);
                break;
            case Offer_Kind::goldAsk:
            case Offer_Kind::foodAsk:
            case Offer_Kind::recruitsAsk:
                add_stock(*stock_of(my_, item.kind), -static_cast<long long>(item.amount));
                add_stock(*stock_of(their_, item.kind), item.amount);
                break;
            default: break;
        }
    }

    CountryScr& me_;
    GamePlayScr& h_;
    DataClass_Ctr& my_;
    DataClass_Ctr& their_;
    const int s_;
    const int m_;
    const bool accepted_;
    const bool decided_;
};

}  // namespace

void CountryScr::DipOffers_Receive_Effect(int WhoSent_ID, tabula::Str IsThreat, tabula::Str WhatDesition) {
    if (!MyData || !MainScr || WhoSent_ID == MyID || !hub_objects::country(*MainScr, WhoSent_ID)) return;
    const bool accepted = WhatDesition == eve_status::kAccepted;
    if (!accepted && WhatDesition != eve_status::kRejected) return;
    Offers_Do_Normalise(WhoSent_ID);
    const attitude::Mine before{MyID, MyData->Ctr_Regions_Amt, MyData->Ctr_Enemies_Amt};

    Application apply(*this, *MainScr, WhoSent_ID, accepted);
    for (std::size_t i = 0; i < Offers_Strs.size(); ++i) {
        const Offer_Item item = Offers_Item(i);
        if (item.kind == Offer_Kind::Null || item.kind == Offer_Kind::Other) continue;
        if (!apply.item(item)) break;
    }
    apply.attitudes(IsThreat == kYES, before);
}

void CountryScr::Offers_Do_Return_Item(int WhoSent_ID, const Offer_Item& item) {
    DataClass_Ctr* sender = MainScr ? hub_objects::country_data(*MainScr, WhoSent_ID) : nullptr;
    if (!sender || !is_sent_resource(item.kind) || item.amount <= 0) return;
    add_stock(*stock_of(*sender, item.kind), item.amount);
}

void CountryScr::Offers_Do_Return_HeldBack(int WhoSent_ID) {
    for (std::size_t i = 0; i < Offers_Strs.size(); ++i) Offers_Do_Return_Item(WhoSent_ID, Offers_Item(i));
}
