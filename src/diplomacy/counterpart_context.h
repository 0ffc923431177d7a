// Dip_C_Context: what one country (me, the owner of the CountryScr) knows about one other country (the
// counterpart) before a diplomatic decision, computed by CountryScr::Dip_C_Do_Check and then only read.
// A receiver computes it for the sender of a bundle before it judges and applies the bundle; the
// computer planner computes it for each country it considers and reads only the fields that do not
// come from the bundle. Every call starts afresh, so nothing carries over from an earlier counterpart
// or bundle; the fields are scratch, never saved.
//
// Words: a relation "holds" when its entry is "YES"; a country "borders" another when its
// Octrs_IsMyNeighbor entry there holds; a "third country" is any country other than me and the
// counterpart that still holds a region. Counts count countries; the region totals add region counts.
#pragma once

struct Dip_C_Context {
    // --- Identity and plain copies.
    int Dip_C_ID = 0;                              // the counterpart
    bool Dip_C_Player = false;                     // the counterpart is a human player's country
    bool Me_Is_Free_Or_Owner_Asks = false;         // I have no overlord, or the counterpart is it
    int Dip_C_Regions_Amt = 0;                     // the counterpart's region count
    int Dip_C_Enemies_Amt = 0;                     // and its enemy count
    int Dip_C_Gold_LastAsk_TurnsAgo = 0;           // the counterpart's ask counters at me: turns since
    int Dip_C_Food_LastAsk_TurnsAgo = 0;           // the last decision between us on its demand of
    int Dip_C_Recruits_LastAsk_TurnsAgo = 0;       // that kind
    int Dip_C_Technology_LastAsk_TurnsAgo = 0;
    int Dip_C_Is_Attitude = 0;                     // my attitude to the counterpart
    int Me_IsVassalOf = 0;                         // my overlord (-1 none)
    int Dip_C_IsVassalOf = 0;                      // the counterpart's overlord (-1 none)

    // --- Neighbourhood.
    bool Dip_C_Is_Neighbor_Of_Me = false;          // I border the counterpart
    bool Me_Is_Neighbor_Of_Dip_C = false;          // the same test
    bool Dip_C_Is_Neighbor_Of_Threat = false;      // the counterpart borders my potential threat
    bool Dip_C_Is_Neighbor_Of_Opponent = false;    // the counterpart borders my potential opponent
    bool Dip_C_Is_Neighbor_Of_Enemy = false;       // a third country at war with me borders the counterpart
    bool Dip_C_Is_Neighbor_Of_Me_Or_Pass = false;  // I border it, or a third country that grants me passage does
    bool Me_Is_Neighbor_Of_Pass = false;           // I border a third country that grants the counterpart passage
    bool Me_Is_Neighbor_Of_Enemy = false;          // I border a third country at war with the counterpart

    // --- Potential threat, opponent and best ally.
    bool Dip_C_Has_Same_Threat = false;    // we have the same potential threat (not none)
    bool Dip_C_Is_Threat = false;          // else: the counterpart is my potential threat
    bool Dip_C_Has_Same_Opponent = false;  // we have the same potential opponent (not none)
    bool Dip_C_Is_Opponent = false;        // else: the counterpart is my potential opponent
    bool Me_C_Is_Opponent = false;         // I am the counterpart's potential opponent
    bool Me_C_Is_BestAlly = false;         // I am the counterpart's best ally

    // --- Relations between us, and religion.
    bool Dip_C_Is_Ally = false;
    bool Dip_C_Is_Enemy = false;
    bool Dip_C_Is_Trade = false;
    bool Dip_C_Is_Pact = false;
    bool Dip_C_Is_Pass = false;
    bool Dip_C_Another_Religion_Base = false;
    bool Dip_C_Another_Religion_Religion = false;

    // --- Blocs: third countries the counterpart fights, or is allied with or trades with.
    int Dip_C_War_Agnst_My_Owner = 0;       // my overlord (0 or 1)
    int Dip_C_War_Agnst_My_Vassals = 0;
    int Dip_C_War_Agnst_My_Allies = 0;
    int Dip_C_War_Agnst_My_Enemies = 0;
    int Dip_C_Alliance_With_My_Allies = 0;
    int Dip_C_Alliance_With_My_Enemies = 0;
    int Dip_C_Trade_With_My_Enemies = 0;
    int Dip_C_Leads_War_Agnst_My_Owner_Vassals_Allies = 0;  // the first three summed
    int Dip_C_Offers_Or_Leads_War_Agnst_My_Enemies = 0;     // war against my enemies and offers to join it

    // --- Region totals of the two blocs, each country counted once: me (the counterpart), the
    // overlord, and every vassal and ally.
    int Me_Regions_Of_Allies = 0;
    int Me_Regions_Of_Owner = 0;  // my overlord's alone
    int Dip_C_Regions_Of_Allies = 0;

    // --- The pending bundle, reduced. Flags say that a kind stands in it; amounts are the integer of
    // the kind's item (the last such item when a kind stands twice); technology items are counted, in
    // all and by level.
    bool Dip_C_Breakes_Peace = false;     // "war"
    bool Dip_C_Breakes_Alliance = false;  // "allianceBr"
    bool Dip_C_Breakes_Trade = false;     // "tradeBr"
    bool Dip_C_Breakes_Pact = false;      // "pactBr"
    bool Dip_C_Breakes_Pass = false;      // "passBr"
    bool Dip_C_Offers_Peace = false;      // "peace"
    bool Dip_C_Offers_Freedom = false;    // "vassalageBr"
    bool Dip_C_Asks_Freedom = false;      // "freedom"
    bool Dip_C_Offers_Alliance = false;
    bool Dip_C_Offers_Trade = false;
    bool Dip_C_Offers_Pact = false;
    bool Dip_C_Offers_Pass = false;
    int Dip_C_Offers_Regions = 0;
    int Dip_C_Offers_Gold = 0;
    int Dip_C_Offers_Food = 0;
    int Dip_C_Offers_Recruits = 0;
    int Dip_C_Asks_Regions = 0;
    int Dip_C_Asks_Gold = 0;
    int Dip_C_Asks_Food = 0;
    int Dip_C_Asks_Recruits = 0;
    int Dip_C_Offers_Tcks_ALL = 0;
    int Dip_C_Offers_Tcks_Of_I = 0;
    int Dip_C_Offers_Tcks_Of_II = 0;
    int Dip_C_Offers_Tcks_Of_III = 0;
    int Dip_C_Asks_Tcks_ALL = 0;
    int Dip_C_Asks_Tcks_Of_I = 0;
    int Dip_C_Asks_Tcks_Of_II = 0;
    int Dip_C_Asks_Tcks_Of_III = 0;
    int Dip_C_Offers_JoinWar_Agnst_Enemy_of_me_Amount = 0;  // "i_JoinWar" against a country at war with me
    int Dip_C_Asks_JoinWar_Amount = 0;                      // "you_JoinWar"

    // --- Derived after the bundle.
    bool Dip_C_Offers_Or_Has_Peace = false;  // not at war with me, or offers peace
    bool Dip_C_Offers_Or_Has_Alliance = false;
    bool Dip_C_Offers_Or_Has_Trade = false;
    bool Dip_C_Offers_Or_Has_Pact = false;
};
