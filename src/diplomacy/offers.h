// The vocabulary of diplomacy between countries: the kinds of item an offer bundle carries, the
// reasons attached to offers and refusals, the technology code of a technology item, the statuses of
// an inbox slot and the keys of the events posted into an inbox.
#pragma once

#include <optional>
#include <string_view>

#include "platform/str.h"

// The kind of one item of an offer bundle. The value of each of the 25 kinds is its Offer_Kind_Index
// (its entry in the text tables of kind names). Null is an empty slot; Other is any other text, which
// nothing judges or applies but a human inbox keeps as it came.
enum class Offer_Kind : int {
    Null = 0,
    war = 1,
    peace,
    i_JoinWar,      // the sender will fight the country named by the integer
    you_JoinWar,    // the receiver is to fight the country named by the integer
    vassalage,      // the receiver becomes the sender's vassal
    vassalageBr,    // the overlord releases the receiver
    freedom,        // a vassal asks its overlord for release
    alliance,
    allianceBr,
    trade,
    tradeBr,
    pact,
    pactBr,
    pass,
    passBr,
    regionSend,      // integer: the number of regions marked as given
    regionAsk,       // integer: the number of regions marked as asked
    technologySend,  // integer: a Tech_Code
    technologyAsk,
    goldSend,  // integer: the amount, for these six
    goldAsk,
    foodSend,
    foodAsk,
    recruitsSend,
    recruitsAsk,
    Other,
};

inline constexpr int kOfferKinds = 25;

// The kind a slot's text names: Null for "Null", Other for any text that is none of the 25 (an unset
// slot included).
Offer_Kind offer_kind(tabula::Str text);
// The text of a kind ("Null" for Null); Other has no text of its own (unset).
tabula::Str offer_kind_text(Offer_Kind kind);
// The entry of the kind-name tables: 1..25 for the kinds, 0 (the tables' "no kind" entry) for Null,
// -1 for Other.
int Offer_Kind_Index(Offer_Kind kind);
// "war", "allianceBr", "tradeBr", "pactBr", "passBr": they need nobody's consent.
bool is_breaking(Offer_Kind kind);

// One item slot of a bundle as read: its kind, its text as it stands and its integer.
struct Offer_Item {
    Offer_Kind kind = Offer_Kind::Null;
    tabula::Str text;
    int amount = 0;
};

// Offer_Reason_ID: the index 0..33 of the reason texts. 0 is no reason; the planner attaches some of
// the others; a computer receiver refuses a demand beyond its stock with the last three.
inline constexpr int kOfferReasonNone = 0;
inline constexpr int kOfferReasonMax = 33;
inline constexpr int kOfferReasonGoldStock = 31;
inline constexpr int kOfferReasonFoodStock = 32;
inline constexpr int kOfferReasonRecruitsStock = 33;
inline bool is_offer_reason(int id) { return id >= 0 && id <= kOfferReasonMax; }

// Tech_Code: 100 x tree + 10 x line + index. Tree 1 is the army tree (lines 1 to 3), tree 2 the region
// tree (lines 1 to 4); the index is the technology's place 0..7 in its line. The technology so coded has
// the id "Army_L<line>_<index>" or "Region_L<line>_<index>". The two main technologies have no code.
struct Tech {
    int tree = 0;
    int line = 0;
    int index = 0;
    friend bool operator==(const Tech&, const Tech&) = default;
};
inline constexpr int kTechArmyTree = 1, kTechRegionTree = 2;
inline constexpr int kTechArmyLines = 3, kTechRegionLines = 4, kTechLineLength = 8;

// The technology of a code; none for a code outside the real lines (another tree or line, an index of
// 8 or 9, any other number).
std::optional<Tech> tech_of_code(int code);
// The code of a technology; 0 for one outside the real lines.
int tech_code(const Tech& tech);
// The technology's id ("Army_L1_0"); unset for one outside the real lines.
tabula::Str tech_id(const Tech& tech);
// The technology of an id; none for the main technologies, "Null" and anything else.
std::optional<Tech> tech_of_id(std::string_view id);
// The level by which a bundle's technology items are counted: 1, 2 or 3, or 0 for a code of no level.
//   I: 110, 120, 130, 210, 220, 230, 240   II: 111, 121, 131, 211, 221, 231   III: 112, 122, 132
int tech_level(int code);

// Eve_Status, the status of an inbox slot (Eve_Offer_WhatStatus).
namespace eve_status {
inline const tabula::Str kOffers{"offers"};          // a bundle waiting for the player's answer
inline const tabula::Str kTerminated{"terminated"};  // a breaking bundle that has already taken effect
inline const tabula::Str kEvents{"events"};          // an event; Eve_Issue_1 holds its key
inline const tabula::Str kAccepted{"accepted"};      // a human receiver's answer to a human sender
inline const tabula::Str kRejected{"rejected"};
}  // namespace eve_status

// Event_Key: the events posted into an inbox, with what their Event_Int names.
namespace event_key {
// To the country that lacks it; Event_Int: that country.
inline const tabula::Str kNotEnoughGoldForArmy{"notEnoughGoldForMaintenanceOfArmy"};
inline const tabula::Str kNotEnoughFoodForArmy{"notEnoughFoodForMaintenanceOfArmy"};
inline const tabula::Str kNotEnoughGoldForRecruits{"notEnoughGoldForMaintenanceOfRecruits"};
inline const tabula::Str kNotEnoughFoodForRecruits{"notEnoughFoodForMaintenanceOfRecruits"};
// To each vassal of an annulled country; Event_Int: the annulled country.
inline const tabula::Str kYourOwnerLostRegions{"yourOwnerLostRegions"};
// To a country made a vassal on a conquered region; Event_Int: the new overlord.
inline const tabula::Str kYouHaveBeenVassalized{"youHaveBeenVassalized"};
// To each vassal handed on with its overlord; Event_Int: the new overlord.
inline const tabula::Str kYourOwnerHasBeenVassalized{"yourOwnerHasBeenVassalized"};
}  // namespace event_key
