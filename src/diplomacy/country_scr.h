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

    // Receives the bundle that WhoSent_ID has written into this object (IsThreat "YES" for a demand).
    // Least form (diplomacy/receive_least.cpp): the neighbourhood refreshed; a computer receiver judges
    // every item and, when it accepts them all, applies the passage items; a human receiver keeps
    // nothing yet.
    void DipOffers_Receive(int WhoSent_ID, tabula::Str IsThreat);
};
