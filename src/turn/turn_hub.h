// Fields of the hub that belong to the turn engine, the economy and the country AI: the state of the
// turn report and of the your-turn card, and what the research choice and the army cap of a computer
// country leave for the next step of a turn.
#pragma once

#include "platform/str.h"
#include "platform/str_array.h"
#include "platform/tasks.h"
#include "records/hub_part.h"

namespace tabula {
class Node;
class Image;
class Text;
}  // namespace tabula

struct TurnHub : HubPart<TurnHub> {
    // --- Turn report.
    // The player flags saved while autoplay runs; a country whose copy is "YES" still counts as a
    // human player's country.
    tabula::StrArray TRN_P_AutoPlayCountriesCopies;
    bool TRN_P_StopAtTheEnd = false;
    int TRN_P_TurnInitsiator_ID = 0;  // -1 in spectator mode
    float TRN_P_WaitSeconds_long = 0;
    tabula::Node* TRN_P_Main = nullptr;
    tabula::Image* TRN_P_C_Ctr_Circle = nullptr;
    tabula::Image* TRN_P_C_Ctr_Flag = nullptr;
    tabula::Text* TRN_P_C_Ctr_Name = nullptr;
    tabula::Image* TRN_P_L1_Ctr_Circle = nullptr;
    tabula::Image* TRN_P_L1_Ctr_Flag = nullptr;
    tabula::Image* TRN_P_L2_Ctr_Circle = nullptr;
    tabula::Image* TRN_P_L2_Ctr_Flag = nullptr;
    tabula::Image* TRN_P_R1_Ctr_Circle = nullptr;
    tabula::Image* TRN_P_R1_Ctr_Flag = nullptr;
    tabula::Image* TRN_P_R2_Ctr_Circle = nullptr;
    tabula::Image* TRN_P_R2_Ctr_Flag = nullptr;
    tabula::TaskHandle TRN_P_TaskHandle;  // the running one-country task, stopped before the next

    // --- Your-turn card: the country it shows, its root and labels, and its Start button.
    int YTR_P_CountryID = 0;
    tabula::Node* YTR_P_Main = nullptr;
    tabula::Text* YTR_P_Name_Txt = nullptr;
    tabula::Text* YTR_P_CurrentingTurn_Txt = nullptr;
    tabula::Text* YTR_P_Regs_Txt = nullptr;
    tabula::Text* YTR_P_Armies_Txt = nullptr;
    tabula::Text* YTR_P_Main_Txt = nullptr;
    tabula::Image* YTR_P_Flag_Ico = nullptr;
    // Shows the card of YTR_P_CountryID over the dimmed background, with the HUD hidden: its flag,
    // name, the turn, its region and army counts and the description line.
    void YTR_P_DoOpen();
    // Closes the card and hands the screen to the player: the HUD of the current country, the events
    // bar and the flag circles of the card's country, the news badge.
    void YTR_P_TabOn_Start();

    // --- Scratch of one turn step of a computer country.
    tabula::Str Ctr_Suitable_Tecknology_Str;
    int Ctr_Suitable_Tecknology_Turns_Amt = 0;
    int AI_Ctr_HowMany_Armies_CanHave = 0;
    int AI_Ctr_HowMany_Armies_AreOverLimited = 0;

    // The relation of country _Country_P seen from _Country_A, the first that holds of "me", "owner"
    // (P is A's overlord), "vassal", "alliance", "trade", "war", "neutral"; only A's record is read.
    tabula::Str Ctrs_Do_Detect_Diplomaic_Statuse_Between(int _Country_A, int _Country_P) const;

    // --- Countries and the news list (turn/turn_hub.cpp).
    // Annuls every country marked alive whose Ctr_Regions_Amt is 0 or less (its
    // CountryScr::Country_Do_Annul_Diplomacy) and marks it "NO", in ascending id.
    void Ctrs_Do_Check_AliveStatus_And_Annul();
    // Recomputes from the map which countries share a border: every country with regions starts from
    // no neighbour and counts 0, then every region marks the owners of its land and far neighbours
    // (RegScr::Reg_Do_RefreshNeighbors).
    void Ctrs_Do_Refresh_Neighbors();
    // Puts a news item (_NewIssue "war", "peace" or "conquered", with its two countries and the current
    // turn) on top of the news list; the oldest slot drops off the end. The list is as long as the news
    // panel has slots.
    void NWS_P_Do_Add_NewNews(tabula::Str _NewIssue, int _Ctr_A, int _Ctr_P);

    // --- Region queries (turn/region_queries.cpp). Neighbour lists are walked in order; an entry 0
    // or a number past the map names no place and is skipped.
    // "YES" when region _Reg_ID lies at least _WhatInt steps from the targets of the route map built
    // last, on the land map and, for a coastal region, on the port-less map (0, unreached, counts as
    // far); "NO" otherwise.
    tabula::Str Reg_Do_Check_If_RouteDistance_EqualsOrOver_Int(int _Reg_ID, int _WhatInt) const;
    // Whether a unit of a country at war with _WhatCountry (its relation "war" seen from that country)
    // stands next to the position: for "Region" or "Army" the land neighbours and then the seas of
    // region _Object_ID, for "Ship" the coastal regions and then the adjacent seas of sea _Object_ID.
    // Any other kind is never threatened.
    bool Reg_Or_Army_Or_Ship_Do_Check_If_Is_UnderThreat_Of_Attack(tabula::Str _WhereIn, int _Object_ID, int _WhatCountry) const;

    // --- Economy (turn/economy.cpp).
    // Recounts the country's per-turn totals on its CountryScr. So far only the squads it owns in
    // armies and fleets (MyTroopsSquads_Amt); the other totals are 0. A country without regions counts
    // nothing.
    void Ctr_Do_CountProfits(int _WhatCountry);
    // How many more squads the country may have: its regions times an allowance (3 with index 1 of
    // region lines 1 and 2 researched, else 2 with index 0 of both, else 1; one more with 1,000 gold or
    // more) minus the squads it has. Written as it is into Army_Or_Ship_Troops_HowMany_CanHire_2 and,
    // not below 0, into Army_Or_Ship_Troops_HowMany_CanHire, which is returned.
    int AI_Ctr_Do_Check_HowMany_TroopsSquads_CanHave(int _WhatCountry);
};
