// CountryScr: the live object of one country of the roster, one per country id, on an object of the
// gameplay scene. It holds the country's record (bound by the load), its per-turn totals, the pending
// offer bundle a sender writes before it calls the receiver, the counterpart context of its last
// diplomatic decision (Dip_C_Context), the region marks of that context and the event to post. The hub
// holds them in Ctrs_Scrs; MainScr refers back to the hub. Its operations keep the country's relations,
// counters and inbox; the writers of a relation between two countries are in diplomacy/relations.h.
#pragma once

#include <memory>
#include <vector>

#include "diplomacy/counterpart_context.h"
#include "diplomacy/offers.h"
#include "platform/scene.h"
#include "platform/str.h"
#include "platform/str_array.h"
#include "records/records.h"

struct GamePlayScr;

class CountryScr : public tabula::ComponentOf<CountryScr>, public Dip_C_Context {
public:
    GamePlayScr* MainScr = nullptr;
    std::shared_ptr<DataClass_Ctr> MyData;
    int MyID = 0;
    int Map_Ctrs_Amt = 0;  // the number of country records of the game
    int Map_Regs_Amt = 0;  // the numbers of region and sea objects of the map
    int Map_Seas_Amt = 0;
    int ChosenOffers_Amt = 0;  // the number of bundle slots of the offer panel

    // "YES" per country id where an army of this country stands in a region of that country.
    tabula::StrArray Octrs_IHaveArmyInRegionsOf;

    // The pending bundle (Offers_Bundle): one Offer_Kind or "Null" per bundle slot with its integer,
    // the marks of the regions given ("regionSend") and asked ("regionAsk") per region id, and the
    // Offer_Reason_ID the sender attaches. A sender fills it (Offers_Do_Clear first, then the items
    // from slot 0 on, then the region marks when regions are involved) and calls the receiver at once;
    // it is scratch, never saved, and keeps its values until the next sender writes it.
    tabula::StrArray Offers_Strs;
    std::vector<int> Offers_Ints;
    tabula::StrArray Offers_A_Regions_Str;
    tabula::StrArray Offers_P_Regions_Str;
    int Offer_Reason = 0;
    // A computer receiver's judgement of the bundle: some item was refused (the bundle is rejected as
    // a whole), and the reason shown with the refusal (31, 32 or 33 for a demand beyond its stock).
    bool Offers_Rejected = false;
    int Offers_Rejected_Reason = 0;

    // Region marks of the counterpart context, per region id. The hub preparation sizes them; nothing
    // gives them a content, so they stay as sized.
    tabula::StrArray Me_Has_Regions_Of_Dip_C_IsMarked;
    tabula::StrArray Me_Has_Regions_Of_Dip_C_IsNeighboring;
    tabula::StrArray Dip_C_Has_Regions_Of_Me_IsMarked;
    tabula::StrArray Dip_C_Has_Regions_Of_Me_IsNeighboring;

    // The event to post into the country's own inbox (an Event_Key or "Null", the country shown with
    // it, an Offer_Reason_ID). Events_Post fills them as every poster must.
    tabula::Str Event_Str;
    int Event_Int = 0;
    int Event_Reason = 0;

    // Neighbourhood counts of the last neighbour refresh.
    int Ctr_LandNeighbors_Amt = 0;
    int Ctr_LandNeighbors_Enemies_Amt = 0;

    // Per-turn totals: a snapshot recounted before every use, never saved.
    int MyProfit_Gold = 0;
    int MyProfit_Food = 0;
    int MyProfit_Recruits = 0;
    int MyTroopsSquads_Amt = 0;
    int MyCosts_Gold_For_Troops = 0;
    int MyCosts_Food_For_Troops = 0;
    int MyCosts_Gold_For_Recruits = 0;
    int MyCosts_Food_For_Recruits = 0;

    // --- New game and turn start.
    // Prepares the inbox of the bound record for a new game: for every slot (over the length of
    // Eve_Issue_1) fresh region marks of the sent and asked regions, sized to the scene's region
    // objects, the threat flag and the seven items "Null", and no sender or receiver (-1). The status,
    // reason and item arguments keep what they hold.
    void ManualStart();
    // The turns since the last decision towards every other country below Map_Ctrs_Amt start at 5, on
    // every counter but the war counter (which keeps 0: a war or peace decision is new).
    void Diplomacy_Set_CHANGEDs_ForNewGame();
    // At the start of the country's turn: every one of its 19 counters towards each other country that
    // still holds a region rises by 1. Counters towards a country without regions stay where they are.
    void Diplomacy_Update_CHANGEDs();
    // No country below Map_Ctrs_Amt is a neighbour ("NO"), until the neighbour refresh marks them again.
    void Country_Do_Annul_Neighbors();
    // Every entry of Octrs_IHaveArmyInRegionsOf becomes "NO".
    void Country_Do_Annul_CountriesIHaveArmy_InRegionsOf();

    // --- Attack permissions of the computer planner.
    // May this country declare war on country c: by c's team, a scenario team once Game_AI_Mark_2 is
    // 0 or less, the neutral team once Game_AI_Mark_3 is; a negative team never.
    bool Country_Do_Check_If_Can_Attack(int c) const;
    // May country c be attacked: a human country while its enemies are fewer than the difficulty
    // allows ("Easy" 3, "Middle" 7, "Hard" 1000; any other difficulty none); a computer country of a
    // scenario team always, of the neutral team once Game_AI_Mark_1 is 0 or less, of a negative team
    // never.
    bool Country_Do_Check_If_Can_Be_Attacked(int c) const;

    // --- The end of a country that has lost its last region.
    // Its stocks, planner targets, research and counts are reset; it leaves its overlord; towards every
    // country both attitudes become 0, its vassals go free (a human one is told "yourOwnerLostRegions",
    // and its events bar is rebuilt when its turn it is), and a war is ended, or else its alliance,
    // trade, pact and passage, each with the counts of both sides; every unit of it leaves the map
    // (every region and sea is looked at, whatever Ctr_Armies_Amt says), which makes that count 0; and
    // its inbox is emptied. Its counters, war region counts, neighbour marks, team, player flag,
    // religion and technologies stay. Running it again changes nothing more.
    void Country_Do_Annul_Diplomacy();
    // Every inbox slot becomes free ("Null" in Eve_Issue_1); the slots' other arrays keep their values.
    void Country_Do_Annul_Events_List();

    // --- The pending bundle and the inbox.
    // The sender's first step: the reason, and "Null" in every item slot.
    void Offers_Do_Clear(int reason = kOfferReasonNone);
    // Item slot i of the pending bundle as read (Null past the slots).
    Offer_Item Offers_Item(std::size_t i) const;
    // Posts an event to this country as every poster does: Event_Str "Null" and Event_Reason 0, then the
    // key and Event_Int, then Events_Receive.
    void Events_Post(tabula::Str key, int event_int);
    // Posts the event of Event_Str, Event_Int and Event_Reason into the first free inbox slot (status
    // "events", no threat, this country as sender and receiver; the slot's other items and region
    // marks keep what they held). Nothing for "Null" or a computer country; dropped when no slot is
    // free.
    void Events_Receive();
    // The inbox dialog's answer to an event: an event has no effect (the dialog frees the slot).
    void Events_Receive_Effect(tabula::Str decision);

    // --- The counterpart context (Dip_C_Context, which this object is).
    // Computes it afresh for counterpart c and the bundle pending in this object.
    void Dip_C_Do_Check(int c);

    // --- A computer country's judgement of one item of the pending bundle (diplomacy/acceptance.h).
    // Whether the item of this kind is acceptable: some rule of its kind holds. The context must have
    // been computed for the sender immediately before. offer_int is read by "i_JoinWar" and
    // "you_JoinWar" only: the country to be fought (refused when it is no country of the game); the
    // other kinds take their amounts from the context. "regionAsk" is judged region by region over the
    // marks of Offers_P_Regions_Str: every marked region must pass a rule, and a demand that marks no
    // region is refused. Kinds without rules are refused. Changes nothing.
    bool Dip_ReceivedOffer_Do_Check_If_Can_Accept(Offer_Kind kind, int offer_int, bool threat) const;
    // The same from the item's text and the bundle's threat flag ("YES" when sent as a demand).
    bool Dip_ReceivedOffer_Do_Check_If_Can_Accept(tabula::Str _Offer_Str, int _Offer_Int, tabula::Str IsThreat) const;

    // --- Receiving a bundle (diplomacy/receive.cpp).
    // The one entry through which a bundle reaches this country, after the sender filled the pending
    // bundle; WhoSent_ID is the sender, IsThreat "YES" for a demand. The neighbourhood of all countries
    // is refreshed, the result fields cleared, the bundle normalised and the context computed for the
    // sender. A computer country judges every item (gifts, breaking kinds and "vassalageBr" yes; a
    // demand beyond its stock no, with reason 31, 32 or 33, the last such refusal's reason kept; with
    // arcade switch 4 on outside the computers' turns yes; "peace" and "trade" yes in the tutorial; else
    // its acceptance rules) and has the bundle applied whole, accepted or rejected. A human country
    // keeps the bundle (its first seven items) in its first free inbox slot, as "offers", or as
    // "terminated" when slot 0 holds a breaking kind, which is then applied at once as accepted. With
    // no free slot a breaking bundle still takes effect and any other is rejected unapplied, what it
    // gave of gold, food and recruits returned to the sender. A bundle from this country itself is
    // rejected unapplied the same way. The result is written for the sender to see: the offer panel's
    // result and the confirmation dialog's text.
    void DipOffers_Receive(int WhoSent_ID, tabula::Str IsThreat);
    // DipOffers_Receive after its neighbourhood refresh: for a sender that knows the refresh would
    // change nothing (the computer's planner, between bundles that changed no war).
    void DipOffers_Do_Receive_Refreshed(int WhoSent_ID, tabula::Str IsThreat);
    // The pending bundle made fit to judge and apply, in place: a later item of a resource or region
    // kind already in the bundle ("regionSend", "regionAsk", and the gold, food and recruits items)
    // emptied, as are an amount of 0 or less, a join-war item naming no living country or a party of the
    // bundle, and a technology code outside the lines; a region item's integer becomes the number of
    // regions marked for it (an item with none emptied). Emptied slots hold "Null".
    void Offers_Do_Normalise(int WhoSent_ID);
    // A human receiver keeps the pending bundle in its first free inbox slot: the threat flag, the
    // status ("terminated" for a notice that has already taken effect, else "offers"), the sender's
    // reason, items 0 to 6 with their integers, the region marks, the sender and this country. False,
    // writing nothing, when no slot is free.
    bool Offers_Do_Store(int WhoSent_ID, tabula::Str IsThreat, bool terminated);

    // --- Applying an answered bundle (diplomacy/effects.cpp).
    // Applies the pending bundle from WhoSent_ID as WhatDesition ("accepted" or "rejected"; any other
    // decision does nothing). The context must have been computed for the sender with this bundle
    // pending (Dip_C_Do_Check). Items in slot order: "peace" while at war; the relation kinds while not
    // at war; join war; regions (by treaty, only those the giver still holds); technologies; gold, food
    // and recruits; a "war" item ends the loop. Decided items (accepted, or rejected by a human
    // receiver) reset their counters; breaking kinds take effect whatever the decision; a rejected
    // bundle returns what it gave of gold, food and recruits to the sender. Then an accepted bundle
    // changes the two attitudes (diplomacy/attitude.h) and the pair is clamped to -100..100. Refreshes
    // no display. A bundle from this country itself does nothing.
    void DipOffers_Receive_Effect(int WhoSent_ID, tabula::Str IsThreat, tabula::Str WhatDesition);
    // Gold, food and recruits that the pending bundle gives go back to the sender: one item, or all of
    // them (the offer panel takes them from the sender as it sends the bundle).
    void Offers_Do_Return_Item(int WhoSent_ID, const Offer_Item& item);
    void Offers_Do_Return_HeldBack(int WhoSent_ID);

    // --- A computer country's diplomacy of one turn (diplomacy/planner.cpp, diplomacy/compose.cpp).
    // The whole of it, once in each turn of a computer country: the three targets kept, dropped or
    // searched again (DipOffers_Do_Check_Targets), then one bundle at most to every other country that
    // holds regions (DipOffers_Do_Send_Bundles). Draws no random number itself.
    void DipOffers_Send();
    // The neighbourhood of all countries refreshed, then the potential threat, opponent and best ally
    // in the record: each held one checked (dropped to -1 with age 0 when it fails, else a turn older;
    // a best ally is a turn older even when dropped, so it reads -1 with age 1), and each one that is
    // none or 10 turns old or more searched again (the opponent only while the country has no enemy).
    // A search takes the first neighbour in ascending id that passes its first pass that finds one and
    // stores it with age 1; a search that finds nobody keeps what the field held. A new opponent that is
    // the best ally leaves no best ally.
    void DipOffers_Do_Check_Targets();
    // For every other country with regions, in ascending id: the bundle composed for it and, when it
    // holds an item, handed to it at once (DipOffers_Do_Deliver), so that what it answers already
    // counts for the countries after it.
    void DipOffers_Do_Send_Bundles();
    // Composes the bundle for country C in this country's pending arrays: every slot "Null" and every
    // region mark "NO", the context for C, then the breaks of treaties, war, peace and the offers of
    // trade, pact, passage and alliance by their rules. C's Offer_Reason is 0, or the reason of the last
    // rule that placed an item. True when slot 0 holds an item, which is then to be sent.
    bool DipOffers_Do_Compose(int C);
    // Copies the composed bundle (the offer panel's slots with their integers, the region marks) into
    // C's pending arrays and has C receive it from this country, not as a demand. With refreshed, the
    // neighbourhood is known to be as a refresh would leave it, and C receives it without refreshing.
    void DipOffers_Do_Deliver(int C, bool refreshed = false);

private:
    // The bundles of DipOffers_Do_Send_Bundles; refreshed: the neighbourhood has just been refreshed.
    void send_bundles(bool refreshed);
};
