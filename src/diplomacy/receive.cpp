// CountryScr::DipOffers_Receive: a bundle arriving at its receiver (me), judged at once by a computer
// country or kept in a human player's inbox, and the result the sender sees.
#include <bitset>
#include <string>

#include "diplomacy/country_scr.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"

using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

namespace {

// A negative id turns into a huge index, so a comparison with a size turns it away instead of
// reading before the array.
std::size_t at(int id) { return static_cast<std::size_t>(id); }

// The kinds of which a bundle keeps only its first item.
bool once_per_bundle(Offer_Kind kind) {
    switch (kind) {
        case Offer_Kind::regionSend:
        case Offer_Kind::regionAsk:
        case Offer_Kind::goldSend:
        case Offer_Kind::goldAsk:
        case Offer_Kind::foodSend:
        case Offer_Kind::foodAsk:
        case Offer_Kind::recruitsSend:
        case Offer_Kind::recruitsAsk: return true;
        default: return false;
    }
}

// Entries other than "YES" are not counted; the result becomes the amount of a region item in
// Offers_Do_Normalise.
int marks_of(const tabula::StrArray& marks) {
    int n = 0;
    for (tabula::Str s : marks)
        if (s == kYES) ++n;
    return n;
}

// What the sender sees of the bundle's fate.
enum class Outcome { Stored, Terminated, Accepted, Rejected };

// A null label is skipped, so show_result can write to both labels without testing them first.
void write(tabula::Text* label, const std::string& text) {
    if (label) label->text = text;
}

// A computer receiver's stock that a demand of this kind draws on, with the reason of a refusal.
struct Demand {
    // Points into the receiver's record and does not own it, so use it only while that record
    // lives.
    const int* stock;
    int reason;
};
// Empty for a kind that draws on no stock. With Ctr_Gold at 120, a goldAsk of 150 is refused with
// kOfferReasonGoldStock, while one of 120 goes on to the later tests.
std::optional<Demand> demand_of(const DataClass_Ctr& r, Offer_Kind kind) {
    switch (kind) {
        case Offer_Kind::goldAsk: return Demand{&r.Ctr_Gold, kOfferReasonGoldStock};
        case Offer_Kind::foodAsk: return Demand{&r.Ctr_Food, kOfferReasonFoodStock};
        case Offer_Kind::recruitsAsk: return Demand{&r.Ctr_Recruits, kOfferReasonRecruitsStock};
        default: return std::nullopt;
    }
}

// Kinds a computer receiver says yes to without asking its rules: the breaking kinds, freedom granted
// by its overlord and the gifts.
bool always_yes(Offer_Kind kind) {
    // The default branch leaves the breaking kinds to is_breaking, so they need no case here.
    switch (kind) {
        case Offer_Kind::vassalageBr:
        case Offer_Kind::regionSend:
        case Offer_Kind::technologySend:
        case Offer_Kind::goldSend:
        case Offer_Kind::foodSend:
        case Offer_Kind::recruitsSend: return true;
        default: return is_breaking(kind);
    }
}

}  // namespace

// Edits the pending bundle in place before it is judged or stored. A dropped item becomes kNull
// and is not erased, so Offers_Strs and Offers_Ints keep matching indexes.
void CountryScr::Offers_Do_Normalise(int WhoSent_ID) {
    if (!MainScr) return;
    const GamePlayScr& h = *MainScr;
    // Indexed by the kind's numeric value without a range check, so every kind must stay below
    // kOfferKinds + 2.
    std::bitset<kOfferKinds + 2> seen;
    for (std::size_t i = 0; i < Offers_Strs.size(); ++i) {
        const Offer_Item item = Offers_Item(i);
        const Offer_Kind kind = item.kind;
        bool keep = true;
        int amount = item.amount;
        switch (kind) {
            case Offer_Kind::regionSend:
            case Offer_Kind::regionAsk:
                // The amount is recounted from the marks, whatever number came with the item:
                // three "YES" marks turn an amount of 5 into 3, and no mark at all drops the item.
                amount = marks_of(kind == Offer_Kind::regionSend ? Offers_A_Regions_Str : Offers_P_Regions_Str);
                keep = amount > 0;
                break;
            case Offer_Kind::goldSend:
            case Offer_Kind::goldAsk:
            case Offer_Kind::foodSend:
            case Offer_Kind::foodAsk:
            case Offer_Kind::recruitsSend:
            case Offer_Kind::recruitsAsk: keep = amount > 0; break;
            case Offer_Kind::i_JoinWar:
            case Offer_Kind::you_JoinWar: {
                const DataClass_Ctr* target = hub_objects::country_data(h, amount);
                // The war to join must be against a country that still has regions and is neither
                // the sender nor the receiver.
                keep = target && target->Ctr_Regions_Amt > 0 && amount != WhoSent_ID && amount != MyID;
                break;
            }
            case Offer_Kind::technologySend:
            case Offer_Kind::technologyAsk: keep = tech_of_code(amount).has_value(); break;
            default: break;
        }
        const auto k = static_cast<std::size_t>(kind);
        // An item dropped above does not use up its kind. Of goldSend 0, 50 and 30, the first
        // falls for its amount, the second is kept and the third falls as a repeat.
        if (keep && once_per_bundle(kind)) {
            keep = !seen[k];
            seen[k] = true;
        }
        if (!keep) {
            Offers_Strs[i] = kNull;
        } else if (amount != item.amount && i < Offers_Ints.size()) {
            Offers_Ints[i] = amount;
        }
    }
}

namespace {

// The result of a bundle as the sender sees it, in the offer panel and in the confirmation dialog.
void show_result(GamePlayScr& h, int sender, Outcome outcome, int reason) {
    const LanguageScr* t = h._LanguageScr;
    // Without a language object each text is empty, so the result can still be shown.
    auto text = [t](tabula::Str LanguageScr::*slot) { return t ? (t->*slot).str() : std::string(); };
    const bool panel = hub_objects::shown(h.DIO_P_Main);
    const bool dialog = hub_objects::shown(h.SUR_P_Main);

    if (outcome == Outcome::Rejected) {
        // A refusal is shown during the sender's own turn or while the dialog is open; otherwise
        // it passes silently.
        const bool senders_turn = h.MyData && h.MyData->Game_Player_Currenting == sender;
        if (!senders_turn && !dialog) return;
        std::string s = text(&LanguageScr::DIO_P_Result_Rejected_S);
        // The reason's heading needs a positive reason; the bound check below then leaves out the
        // sentence if the list is too short for it.
        if (reason > 0 && t) {
            s += t->DVE_DVE_P_Offers_And_Asks_And_Terminated_Reasons_Reason_HS_S.str();
            if (at(reason) < t->DVE_P_Offers_And_Asks_And_Terminated_Reasons_Ss.size())
                s += t->DVE_P_Offers_And_Asks_And_Terminated_Reasons_Ss[at(reason)].str();
        }
        hub_objects::show(h.DIO_P_ChosenOffers_Result_GOB, true);
        write(h.DIO_P_ChosenOffers_Result_Txt, s);
        write(h.SUR_P_Main_Txt, s);
        return;
    }

    if (panel) {
        hub_objects::show(h.DIO_P_ChosenOffers_Result_GOB, true);
        write(h.DIO_P_ChosenOffers_Result_Txt, text(outcome == Outcome::Stored ? &LanguageScr::DIO_P_Result_Sent_S
                                                                               : &LanguageScr::DIO_P_Result_Accepted_S));
        // Both sides of the panel are set again here; the player panel and the flag circles follow
        // only after an acceptance.
        h.DIO_P_DoSetCountry_A();
        h.DIO_P_DoSetCountry_P();
        if (outcome == Outcome::Accepted) {
            h.M_UI_Do_SetPlayerPanel();
            h.Regs_Do_Paint_FlagCircles(sender);
        }
    }
    if (dialog)
        write(h.SUR_P_Main_Txt, text(outcome == Outcome::Accepted ? &LanguageScr::DIO_P_Result_Accepted_S
                                                                 : &LanguageScr::DIO_P_Result_Sent_S));
}

}  // namespace

void CountryScr::DipOffers_Receive(int WhoSent_ID, tabula::Str IsThreat) {
    if (!MyData || !MainScr) return;
    // The neighbours are refreshed here because the function called next does not do so itself; a
    // direct caller of that one must have current neighbours already.
    MainScr->Ctrs_Do_Refresh_Neighbors();
    DipOffers_Do_Receive_Refreshed(WhoSent_ID, IsThreat);
}

// Clears the last result, normalises the bundle, then takes one of three ways: a bundle to oneself
// is turned back, a human's goes to the inbox, and a computer's is judged item by item.
// DipOffers_Receive_Effect runs at most once per call.
void CountryScr::DipOffers_Do_Receive_Refreshed(int WhoSent_ID, tabula::Str IsThreat) {
    if (!MyData || !MainScr) return;
    GamePlayScr& h = *MainScr;
    // Reset before the sender is looked up, so an unknown sender does not leave the previous
    // bundle's verdict standing.
    Offers_Rejected = false;
    Offers_Rejected_Reason = kOfferReasonNone;
    if (!hub_objects::country(h, WhoSent_ID)) return;
    Offers_Do_Normalise(WhoSent_ID);
    Dip_C_Do_Check(WhoSent_ID);

    // Gives back what was held and shows the refusal, without running DipOffers_Receive_Effect.
    // The return of the held goods must therefore be asked for here.
    auto reject_unapplied = [&] {
        Offers_Rejected = true;
        Offers_Do_Return_HeldBack(WhoSent_ID);
        show_result(h, WhoSent_ID, Outcome::Rejected, Offers_Rejected_Reason);
    };

    // A bundle to oneself: nothing happens, and what it gave goes back.
    if (WhoSent_ID == MyID) {
        reject_unapplied();
        return;
    }

    DataClass_Ctr& me = *MyData;
    if (me.Ctr_IsPlayer == kYES) {
        // A bundle whose items are all kNull is not stored: it passes on to the end with
        // Offers_Rejected still false and takes the accepted way.
        std::size_t first = 0;
        while (first < Offers_Strs.size() && Offers_Strs[first] == kNull) ++first;
        if (first < Offers_Strs.size()) {
            // The first slot alone decides whether the bundle counts as a breaking notice.
            const bool terminated = Offers_Strs.size() > 0 && is_breaking(offer_kind(Offers_Strs[0]));
            if (!Offers_Do_Store(WhoSent_ID, IsThreat, terminated)) {
                // The inbox is full: a notice of a broken treaty or of war takes effect all the same;
                // anything else is turned down, as if rejected but deciding nothing.
                if (!terminated) {
                    reject_unapplied();
                    return;
                }
            }
            // A breaking notice takes effect at once, whether or not it found a place; an ordinary
            // offer has no effect here and waits in the inbox.
            if (terminated) DipOffers_Receive_Effect(WhoSent_ID, IsThreat, eve_status::kAccepted);
            show_result(h, WhoSent_ID, terminated ? Outcome::Terminated : Outcome::Stored, kOfferReasonNone);
            return;
        }
    } else {
        const bool threat = IsThreat == kYES;
        // The size test must come first, as it guards the read of mark 4.
        const bool arcade = h.ARC_P_Marks_Bools.size() > 4 && h.ARC_P_Marks_Bools[4] && !hub_objects::shown(h.TRN_P_Main);
        for (std::size_t i = 0; i < Offers_Strs.size(); ++i) {
            const Offer_Item item = Offers_Item(i);
            // Empty and unknown items are passed over without a verdict, so they cannot cause a
            // refusal.
            if (item.kind == Offer_Kind::Null || item.kind == Offer_Kind::Other) continue;
            bool yes = false;
            // The order of these tests matters. A demand larger than the stock is refused before
            // the arcade and tutorial shortcuts can say yes, and the full rules are asked last.
            // Comparing one item at a time is enough, since normalising left at most one demand
            // for each stock.
            if (always_yes(item.kind)) {
                yes = true;
            } else if (auto demand = demand_of(me, item.kind); demand && item.amount > *demand->stock) {
                Offers_Rejected_Reason = demand->reason;
            } else if (arcade) {
                yes = true;
            } else if (h.Tutorial_IsOn && (item.kind == Offer_Kind::peace || item.kind == Offer_Kind::trade)) {
                yes = true;
            } else {
                yes = Dip_ReceivedOffer_Do_Check_If_Can_Accept(item.kind, item.amount, threat);
            }
            // One refused item rejects the whole bundle, but the loop goes on. If goldAsk and then
            // foodAsk both exceed the stocks, the food reason replaces the gold one.
            if (!yes) Offers_Rejected = true;
        }
    }

    if (Offers_Rejected) {
        // A judged refusal still goes through the effects, with the rejected status, unlike
        // reject_unapplied.
        DipOffers_Receive_Effect(WhoSent_ID, IsThreat, eve_status::kRejected);
        show_result(h, WhoSent_ID, Outcome::Rejected, Offers_Rejected_Reason);
    } else {
        DipOffers_Receive_Effect(WhoSent_ID, IsThreat, eve_status::kAccepted);
        show_result(h, WhoSent_ID, Outcome::Accepted, kOfferReasonNone);
    }
}

// Writes the bundle into the first free inbox slot j, the same index in each Eve_ array, and
// returns false with nothing written when none is free. MyData is used unchecked, so the caller
// must have tested it.
bool CountryScr::Offers_Do_Store(int WhoSent_ID, tabula::Str IsThreat, bool terminated) {
    DataClass_Ctr& r = *MyData;
    // A slot counts as free while its Eve_Issue_1 entry is kNull.
    const std::size_t j = r.Eve_Issue_1.find(kNull);
    if (j >= r.Eve_Issue_1.size()) return false;
    // An array too short for slot j is skipped, not grown.
    auto put = [j](auto& array, auto value) {
        if (j < array.size()) array[j] = value;
    };
    put(r.Eve_Offer_IsThreat, IsThreat);
    put(r.Eve_Offer_WhatStatus, terminated ? eve_status::kTerminated : eve_status::kOffers);
    put(r.Eve_Offer_Reason_ID, Offer_Reason);
    // The two lists must keep the same order: item 0 goes to Eve_Issue_1[j] and its amount to
    // Eve_Issue_1_Int[j].
    tabula::StrArray* items[] = {&r.Eve_Issue_1, &r.Eve_Issue_2, &r.Eve_Issue_3, &r.Eve_Issue_4,
                                 &r.Eve_Issue_5, &r.Eve_Issue_6, &r.Eve_Issue_7};
    std::vector<int>* ints[] = {&r.Eve_Issue_1_Int, &r.Eve_Issue_2_Int, &r.Eve_Issue_3_Int, &r.Eve_Issue_4_Int,
                                &r.Eve_Issue_5_Int, &r.Eve_Issue_6_Int, &r.Eve_Issue_7_Int};
    for (std::size_t i = 0; i < std::size(items); ++i) {
        const Offer_Item item = Offers_Item(i);
        // Places beyond the bundle's end are set to kNull, which clears what an earlier bundle
        // left in the slot.
        put(*items[i], i < Offers_Strs.size() ? item.text : kNull);
        put(*ints[i], item.amount);
    }
    // The region marks, one per region id of the pending bundle.
    auto copy_marks = [j](std::vector<std::shared_ptr<DataClass_Ctr::Eve_regions>>& slots, const tabula::StrArray& marks) {
        if (j >= slots.size()) return;
        auto& slot = slots[j];
        // The region record is created when the slot first needs it and reused afterwards; its
        // list is then grown where needed, so that each mark has a place.
        if (!slot) slot = std::make_shared<DataClass_Ctr::Eve_regions>();
        if (slot->_Region.size() < marks.size()) slot->_Region.resize(marks.size());
        for (std::size_t k = 0; k < marks.size(); ++k) slot->_Region[k] = marks[k];
    };
    copy_marks(r.Eve_A_Regions, Offers_A_Regions_Str);
    copy_marks(r.Eve_P_Regions, Offers_P_Regions_Str);
    // The sender is stored as side A and the receiver as side P, matching the two sets of region
    // marks.
    put(r.Eve_A_Ctr, WhoSent_ID);
    put(r.Eve_P_Ctr, MyID);
    return true;
}
