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
};
