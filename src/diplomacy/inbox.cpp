// The pending bundle's set-up and reading, and the events of a country's inbox.
#include "diplomacy/country_scr.h"

using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

// Only the texts are reset; the integers in Offers_Ints keep their old values, so an emptied slot
// is known by its "Null" text alone.
void CountryScr::Offers_Do_Clear(int reason) {
    Offer_Reason = reason;
    Offers_Strs.fill(kNull);
}

// An index past the slots reads as an empty item, and a slot without an integer reads as amount 0.
Offer_Item CountryScr::Offers_Item(std::size_t i) const {
    if (i >= Offers_Strs.size()) return {};
    const tabula::Str text = Offers_Strs[i];
    return {offer_kind(text), text, i < Offers_Ints.size() ? Offers_Ints[i] : 0};
}

void CountryScr::Events_Post(tabula::Str key, int event_int) {
    Event_Str = kNull;
    Event_Reason = kOfferReasonNone;
    Event_Str = key;
    Event_Int = event_int;
    Events_Receive();
}

void CountryScr::Events_Receive() {
    if (!MyData || Event_Str == kNull || MyData->Ctr_IsPlayer != kYES) return;
    DataClass_Ctr& r = *MyData;
    // The first "Null" key marks the free slot j, which the other inbox arrays share; writing the
    // key below is what occupies it.
    std::size_t j = r.Eve_Issue_1.find(kNull);
    if (j >= r.Eve_Issue_1.size()) return;  // the inbox is full: the event is dropped
    // Each array is checked on its own, so one shorter than Eve_Issue_1 is skipped.
    auto put = [j](auto& array, auto value) {
        if (j < array.size()) array[j] = value;
    };
    put(r.Eve_Offer_IsThreat, kNO);
    put(r.Eve_Offer_WhatStatus, eve_status::kEvents);
    put(r.Eve_Offer_Reason_ID, Event_Reason);
    put(r.Eve_Issue_1, Event_Str);
    put(r.Eve_Issue_1_Int, Event_Int);
    put(r.Eve_A_Ctr, MyID);
    put(r.Eve_P_Ctr, MyID);
}

void CountryScr::Events_Receive_Effect(tabula::Str /*decision*/) {}
