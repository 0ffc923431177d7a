// Inbox messages written straight into a country's record on the small world (tests/fixtures/world.h),
// as the diplomacy engine stores them, for the tests of the events bar, the message dialog and the
// decisions.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/world.h"
#include "platform/ui.h"
#include "texts/language_scr.h"

namespace inboxtest {

using Items = std::vector<std::pair<std::string, int>>;

struct Message {
    Message(int from, std::string status, Items items, bool threat = false, int reason = 0, std::vector<int> gives = {},
            std::vector<int> asks = {})
        : from(from), status(std::move(status)), items(std::move(items)), threat(threat), reason(reason), gives(std::move(gives)),
          asks(std::move(asks)) {}
    int from;
    std::string status;
    Items items;
    bool threat;
    int reason;
    std::vector<int> gives;  // region ids the sender gives (Eve_A_Regions)
    std::vector<int> asks;   // region ids asked of the receiver (Eve_P_Regions)
};

inline void marks(std::shared_ptr<DataClass_Ctr::Eve_regions>& m, std::size_t regions) {
    if (!m) m = std::make_shared<DataClass_Ctr::Eve_regions>();
    if (m->_Region.size() < regions) m->_Region = tabula::StrArray(regions);
    for (std::size_t r = 0; r < m->_Region.size(); ++r) m->_Region[r] = tabula::kNO;
}

// Slot s of the record of country `to` holds the message (for an event both parties are `to`), with
// region marks for `regions` region ids.
inline void put_into(DataClass_Ctr& c, int to, std::size_t s, const Message& m, std::size_t regions) {
    tabula::StrArray* items[7] = {&c.Eve_Issue_1, &c.Eve_Issue_2, &c.Eve_Issue_3, &c.Eve_Issue_4, &c.Eve_Issue_5, &c.Eve_Issue_6, &c.Eve_Issue_7};
    std::vector<int>* ints[7] = {&c.Eve_Issue_1_Int, &c.Eve_Issue_2_Int, &c.Eve_Issue_3_Int, &c.Eve_Issue_4_Int,
                                 &c.Eve_Issue_5_Int, &c.Eve_Issue_6_Int, &c.Eve_Issue_7_Int};
    for (std::size_t k = 0; k < 7; ++k) {
        (*items[k])[s] = k < m.items.size() ? m.items[k].first : std::string("Null");
        (*ints[k])[s] = k < m.items.size() ? m.items[k].second : 0;
    }
    c.Eve_Offer_WhatStatus[s] = m.status;
    c.Eve_Offer_IsThreat[s] = m.threat ? tabula::kYES : tabula::kNO;
    c.Eve_Offer_Reason_ID[s] = m.reason;
    const bool event = m.status == "events";
    c.Eve_A_Ctr[s] = event ? to : m.from;
    c.Eve_P_Ctr[s] = to;
    marks(c.Eve_A_Regions[s], regions);
    marks(c.Eve_P_Regions[s], regions);
    for (int r : m.asks) c.Eve_P_Regions[s]->_Region[static_cast<std::size_t>(r)] = tabula::kYES;
    for (int r : m.gives) c.Eve_A_Regions[s]->_Region[static_cast<std::size_t>(r)] = tabula::kYES;
}
inline void put(fixture::World& w, int to, std::size_t s, const Message& m) { put_into(w.country(to), to, s, m, fixture::kRegions); }

inline const LanguageScr& texts(GamePlayScr& h) { return *h._LanguageScr; }
inline std::string solo(GamePlayScr& h, int n) { return texts(h).DVE_P_Offers_And_Asks_Names_solo_Ss[static_cast<std::size_t>(n)].str(); }
inline bool accept_on(const GamePlayScr& h) { return h.DVE_P_Butt_Accept->interactable; }
inline bool shown(const tabula::Node* n) { return n && n->active_in_tree(); }
inline bool shown(const tabula::Button* b) { return b && b->node()->active_in_tree(); }

}  // namespace inboxtest
