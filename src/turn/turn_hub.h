// Fields of the hub that belong to the turn engine, the economy and the country AI: the state of the
// turn report and of the your-turn card, and what the research choice and the army cap of a computer
// country leave for the next step of a turn.
#pragma once

#include <functional>
#include <string>

#include "platform/str.h"
#include "platform/str_array.h"
#include "platform/tasks.h"
#include "records/hub_part.h"
#include "turn/computer_turn.h"

namespace tabula {
class Node;
class Image;
class Text;
}  // namespace tabula

struct TurnHub : HubPart<TurnHub> {
    // --- Turn report and the turn pass (turn/turn_cycle.cpp).
    // The player flags saved while autoplay runs; a country whose copy is "YES" still counts as a
    // human player's country.
    tabula::StrArray TRN_P_AutoPlayCountriesCopies;
    // Play has saved the player flags into the copies and Stop has not yet put them back.
    bool TRN_P_AutoPlay_Running = false;
    // Stop is pending: the pass ends after the current computer country (cleared when a pass opens).
    bool TRN_P_StopAtTheEnd = false;
    // The current country when the pass opened, which counts as a human country for the pass; -1 in
    // spectator mode.
    int TRN_P_TurnInitsiator_ID = 0;
    // The pause after each step of a computer turn: 0.005 s when a pass opens, 0 after Boost.
    float TRN_P_WaitSeconds_long = 0;
    // The turn report: shown from the opening of a pass until it stops. Its strip shows the flag of
    // the country whose turn runs (C), with its name, and of the two before (L1, L2) and after (R1, R2)
    // it around the roster; the circles behind the flags keep their colour.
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
    tabula::TaskHandle TRN_P_TaskHandle;  // the running pass, stopped before a new one starts
    // The pass's controls, which stay where they can be tapped while the HUD is hidden.
    tabula::Node* M_UI_Button_Stop = nullptr;
    tabula::Node* M_UI_Button_Boost = nullptr;
    // Called, when set, each time a country's turn in a pass is over (with its id), before the pass
    // goes on or ends: the engine tests check the records there. Never set in play.
    std::function<void(int)> after_country_turn;

    // Opens a pass from the current country: Stop shown with arcade switch 0 or 2 or in spectator
    // mode, Boost outside spectator mode, the pause at 0.005 s, the HUD hidden and the turn report
    // shown, no stop pending, the turn initiator (the current country, -1 in spectator mode); then the
    // running pass (if any) stopped and the new one started at the next country, whose first step runs
    // at once.
    void TRN_P_Do_Open();
    // The next country after Game_Player_Currenting (country 0 after the last). Moving on to country 0
    // starts a new turn of the game: the turn number + 1, the three AI grace countdowns - 1 (no floor),
    // news of four or more turns ago dropped, and at the start of turn 30 every economy factor 1.0.
    int TRN_P_Do_Start();
    // The pass, beginning with the turn of _WhatCountry: one timed task that loops over the countries
    // without recursion, until a human player's country (its your-turn card), a stop after a computer
    // country, or the end of the game (the end-of-game dialog). A country without regions, and a
    // computer turn after Boost, contain no wait.
    tabula::Task TRN_P_Do_Scroll_Ie(int _WhatCountry);
    // Hides the turn report.
    void TRN_P_Do_Close();
    // The start of a turn of a country that holds regions: one move point for each of its armies and
    // ships, the garrisons of its regions restored, a computer country's recruit stop lifted, its
    // income added to its stocks (never below 0), one turn of research, its diplomacy counters
    // advanced, its war or peace streak.
    void TRN_P_Do_CountryTurnStart(int _WhatCountry);
    // Step 0 of a computer turn: the turn report's flag strip and name for the country.
    void TRN_P_DoSet_FlagStrip(int _WhatCountry);
    // The computer's turn of a country (turn/computer_turn.cpp), from where `state` stands (a fresh
    // state at its start) to its next pause or its end. A pause is made only while the pause
    // TRN_P_WaitSeconds_long, read at each pause, is above 0; pause then holds it, and the next call
    // resumes after it.
    struct ComputerStep {
        float pause = 0;
        bool done = true;
    };
    ComputerStep TRN_P_Do_ComputerStep(int _WhatCountry, ComputerTurnState& state);
    // Called, when set, with every event of a computer script (flag strip, routes, unit calls, country
    // actions with their budgets, pauses made): the tests' view of the script. Never set in play.
    std::function<void(const ScriptEvent&)> TRN_P_Script_Trace;
    // Called, when set, after every unit action and country action of a computer turn and after every
    // diplomatic bundle delivered: the engine tests and the game runner check the records there. Never
    // set in play.
    struct EngineAction {
        const char* kind = "";  // "unit", "action" or "bundle"
        tabula::Str name;       // the verb ("Move", "Swap") or the action's name; unset for a bundle
        int country = -1;       // who acted (the sender of a bundle)
        int target = -1;        // the region or sea of a unit, the receiver of a bundle; -1 otherwise
        std::string text() const;
    };
    std::function<void(const EngineAction&)> after_engine_action;

    // --- Turn controls.
    // The complete-turn button: the question "CompleteTurn", asked when SP_Confirm_TurnComplete_OnOff
    // is "YES", answered at once when "NO"; any other value does nothing.
    void UI_TabOn_CompleteTurn();
    // Play (spectator mode): every player flag saved in the copies and set "NO", the region panels
    // closed, and the pass opened: the computer plays every country until Stop.
    void UI_TabOn_StartAutoPlay();
    // Stop: the pass ends after the current computer country. In spectator mode the player flags come
    // back from the copies at once (once: a second Stop of the same autoplay leaves them).
    void UI_TabOn_StopAutoPlay();
    // Boost: no more pauses in the computer turns of this pass (the waits of 0.001 s stay).
    void UI_TabOn_BoostTurn();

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
    // "YES" when a land neighbour of the region is owned by _WhatCountry (the region's own owner is not
    // looked at).
    tabula::Str Reg_Do_Check_If_Is_NeighborOfCountry(int _WhatRegion, int _WhatCountry) const;
    // How many land neighbours (a neighbour listed twice counts twice) belong to another country that
    // is neither a pact partner, an ally, a vassal nor the overlord of _WhatCountryFor, as that
    // country's own record says: trade partners, neutral countries and enemies count.
    int Reg_Do_Check_HowMany_NonFriend_Regions_Has(int _WhatRegion, int _WhatCountryFor) const;
    // "YES" when an army of _WhatCountry stands in a land neighbour of the region (not ships, not the
    // region itself).
    tabula::Str Reg_Do_Check_If_NeighborHasArmyOfCountry(int _WhatRegion, int _WhatCountry) const;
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
    // Recounts the country's eight per-turn totals on its CountryScr: the gold, food and recruits of
    // the buildings of its regions (no recruits under Ctr_DontReceiveRecruits), trade by the partners'
    // region counts, the higher region technology of each line per region, squad upkeep by type and
    // tier (its armies and fleets wherever they stand), recruit upkeep from 100 recruits on, and the
    // economy factor on a computer country's income while the turn report is shown; the profits are
    // net of upkeep. A country without regions counts nothing.
    void Ctr_Do_CountProfits(int _WhatCountry);
    // The shortage penalty: with gold or food used up (0 or less) while its squads cost it, a fifth of
    // the squads (two fifths with both out; at least one) go in one pass over the armies and then the
    // fleets, each unit losing at most the first of two squads side by side, whose recruit price
    // comes back; then a fifth of the recruits for each used-up resource their upkeep wants.
    void Ctr_Do_NoRecourcesLooses(int _WhatCountry);
    // How many more squads the country may have: its regions times an allowance (3 with index 1 of
    // region lines 1 and 2 researched, else 2 with index 0 of both, else 1; one more with 1,000 gold or
    // more) minus the squads it has. Written as it is into Army_Or_Ship_Troops_HowMany_CanHire_2 and,
    // not below 0, into Army_Or_Ship_Troops_HowMany_CanHire, which is returned.
    int AI_Ctr_Do_Check_HowMany_TroopsSquads_CanHave(int _WhatCountry);

    // --- Country actions (turn/country_actions.cpp, buildings.cpp, upgrades.cpp, research.cpp).
    // Runs the country-wide order _Action for _WhatCountry with a working budget of _Funds_Gold and
    // _Funds_Recruits; a name that is not one of the fifteen, compared exactly, does nothing. The call
    // is the computer's when the country is no player's and the turn report is shown, else a player
    // action. A purchase needs both the stock and what is left of the working budget to cover its
    // price; the country pays unless arcade switch 1 is on for a player action, and the working budget,
    // CTR_P_Spending_Gold and CTR_P_Spending_Recruits fall by the price in every case ("AI_Buildings"
    // always pays and leaves the spending fields alone; "Troops_HireTroops" sets them to what is left).
    // The cases read the route distance map their caller built last.
    void Ctrs_Do_Action(int _WhatCountry, tabula::Str _Action, int _Funds_Gold, int _Funds_Recruits);
    // The army cap: how many armies and fleets the country may keep by its region count, at peace or
    // at war, into AI_Ctr_HowMany_Armies_CanHave, and its units minus that cap into
    // AI_Ctr_HowMany_Armies_AreOverLimited; "YES" while it has fewer units than the cap.
    tabula::Str AI_Ctr_Do_Check_If_CanHireArmy(int _WhatCountry);
    // How many recruits the country may keep (0 or more): its recruits down to a multiple of 5,
    // trimmed by 25 at a time while their upkeep eats a thin profit, within its regions times an
    // allowance by technology and wealth (above 800 the table by region count replaces the product).
    // Recounts the country's totals; changes nothing else.
    int AI_Ctr_Do_Check_HowMany_Recruits_CanHave(int _WhatCountry);
    // Rewrites the country's Octrs_IHaveArmyInRegionsOf: "YES" for each owner of a region of another
    // country where an army of it stands, "NO" for every other entry.
    void Ctr_Do_Check_If_CountryHasArmies_InRegionsOf_OtherCountries(int _TheCountry);

    // --- Building slots of a region (turn/buildings.cpp); the slot helpers that keep the yields are in
    // turn/buildings.h. A region at level 1 uses slots 0 to 2, at level 2 slots 0 to 3.
    // "YES" when a usable slot holds "Null" (no usable slot at any other level).
    tabula::Str Reg_Do_Check_If_HasFreeBuildingSlot(int _Reg_ID) const;
    // The lowest usable slot holding "Null", or -1.
    int Reg_Do_Get_ID_Of_FreeBuildingSlot(int _Reg_ID) const;
    // The lowest slot holding a building of the type word ("Gold", "Food" or "Recruits") at either
    // level, or -1 (also for any other word).
    int Reg_Do_Get_ID_Of_TakenBuildingSlot(int _Reg_ID, tabula::Str _WhatBuildingType) const;
    // What the region should build ("Build": the first type it lacks; the fourth building of a level-2
    // region drawn in [0, 100), gold from 40, food below) or remove ("Destroy": the surplus type of its
    // level), as a type word, or "Null".
    tabula::Str Reg_Do_Recommend_WhatBuilding_Build_Or_Destroy(int _Reg_ID, tabula::Str _WhatMode);

    // --- Research choice (turn/research.cpp).
    // Picks the country's next technology from the research priority list: the first row whose
    // technology is not researched, whose earlier technologies of the same line are, and whose
    // condition (war, region count) holds. "YES" with Ctr_Suitable_Tecknology_Str and
    // Ctr_Suitable_Tecknology_Turns_Amt written; "NO" leaving them as they were.
    tabula::Str Ctr_Do_Find_SuitableTecknology(int _WhatCountry);
};
