// CountryScr: the live object of one country of the roster, one per country id, on an object of the
// gameplay scene. It holds the country's record (bound by the load), its per-turn totals, the pending
// offer bundle a sender writes before it calls the receiver, the region marks of the counterpart
// context and the event to post. The hub holds them in Ctrs_Scrs; MainScr refers back to the hub.
// The diplomacy operations come with the diplomacy engine; the two that set up a new game are here.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene.h"
#include "platform/str.h"
#include "platform/str_array.h"
#include "records/records.h"

struct GamePlayScr;

class CountryScr : public tabula::ComponentOf<CountryScr> {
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

    // The pending bundle: one Offer_Kind or "Null" per bundle slot with its argument, the marks of the
    // regions given and asked (per region id) and the reason.
    tabula::StrArray Offers_Strs;
    std::vector<int> Offers_Ints;
    tabula::StrArray Offers_A_Regions_Str;
    tabula::StrArray Offers_P_Regions_Str;
    int Offer_Reason = 0;

    // Region marks of the counterpart context, per region id.
    tabula::StrArray Me_Has_Regions_Of_Dip_C_IsMarked;
    tabula::StrArray Me_Has_Regions_Of_Dip_C_IsNeighboring;
    tabula::StrArray Dip_C_Has_Regions_Of_Me_IsMarked;
    tabula::StrArray Dip_C_Has_Regions_Of_Me_IsNeighboring;

    // The event to post into the country's own inbox.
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

    // Prepares the inbox of the bound record for a new game: for every slot (over the length of
    // Eve_Issue_1) fresh region marks of the sent and asked regions, sized to the scene's region
    // objects, the threat flag and the seven items "Null", and no sender or receiver (-1). The status,
    // reason and item arguments keep what they hold.
    void ManualStart();
    // The turns since the last decision towards every other country below Map_Ctrs_Amt start at 5, on
    // every counter but the war counter.
    void Diplomacy_Set_CHANGEDs_ForNewGame();
    // No country below Map_Ctrs_Amt is a neighbour ("NO"), until the neighbour refresh marks them again.
    void Country_Do_Annul_Neighbors();
    // The annulment of a country that has lost its last region. So far its units: every army and ship
    // it has on the map leaves it (presence flag "NO", marker hidden; the records keep what they held)
    // and its Ctr_Armies_Amt becomes 0. The rest of the annulment comes with the diplomacy engine.
    void Country_Do_Annul_Diplomacy();
};
