// Writing a pending bundle the way every sender does, for the tests of receiving and applying bundles.
#pragma once

#include <utility>
#include <vector>

#include "diplomacy/country_scr.h"
#include "diplomacy/relations.h"
#include "fixtures/world.h"
#include "platform/random.h"

namespace bundles {

// A source whose every draw gives max - 1, the highest value of its range; the bounds are noted.
class HighRandom : public tabula::RandomSource {
public:
    int range(int min, int max) override {
        draws.emplace_back(min, max);
        return max - 1;
    }
    std::vector<std::pair<int, int>> draws;
};

using Items = std::vector<std::pair<const char*, int>>;

// The status holds between a and b (as a's record has it).
inline bool holds(fixture::World& w, relations::Status s, int a, int b) { return relations::holds(w.country(a), s, b); }

// The sender's protocol on the receiver's pending bundle: the reason, "Null" in every slot, the items
// from slot 0 on, and every region mark "NO" but those given (the sender's, Offers_A_Regions_Str) and
// asked (the receiver's, Offers_P_Regions_Str).
inline CountryScr& fill(fixture::World& w, int receiver, const Items& items, const std::vector<int>& given = {},
                        const std::vector<int>& asked = {}, int reason = 0) {
    CountryScr& c = w.country_scr(receiver);
    c.Offers_Do_Clear(reason);
    for (std::size_t i = 0; i < items.size(); ++i) {
        c.Offers_Strs[i] = items[i].first;
        c.Offers_Ints[i] = items[i].second;
    }
    c.Offers_A_Regions_Str.fill(tabula::kNO);
    c.Offers_P_Regions_Str.fill(tabula::kNO);
    for (int r : given) c.Offers_A_Regions_Str[static_cast<std::size_t>(r)] = tabula::kYES;
    for (int r : asked) c.Offers_P_Regions_Str[static_cast<std::size_t>(r)] = tabula::kYES;
    return c;
}

// The bundle pending at receiver answered as the inbox dialog answers it: the receiver's context for
// the sender, then the effect with the decision ("accepted" or "rejected").
inline void answer(fixture::World& w, int receiver, int sender, const char* decision, const char* threat = "NO") {
    CountryScr& c = w.country_scr(receiver);
    c.Dip_C_Do_Check(sender);
    c.DipOffers_Receive_Effect(sender, threat, decision);
}

}  // namespace bundles
