// Least form of the reception of an offer bundle, enough for the senders that ask for army passage:
// it gives way to the whole reception (judging every kind, the human inbox, the effects) when that
// is built.
#include "diplomacy/country_scr.h"
#include "diplomacy/relations.h"
#include "records/game_play_scr.h"

void CountryScr::DipOffers_Receive(int WhoSent_ID, tabula::Str IsThreat) {
    if (!MainScr || !MyData) return;
    MainScr->Ctrs_Do_Refresh_Neighbors();
    if (MyData->Ctr_IsPlayer == tabula::kYES) return;
    Dip_C_Do_Check(WhoSent_ID);
    for (std::size_t i = 0; i < Offers_Strs.size(); ++i) {
        if (Offers_Strs[i] == tabula::kNull) continue;
        const int argument = i < Offers_Ints.size() ? Offers_Ints[i] : 0;
        if (!Dip_ReceivedOffer_Do_Check_If_Can_Accept(Offers_Strs[i], argument, IsThreat)) return;
    }
    for (std::size_t i = 0; i < Offers_Strs.size(); ++i)
        if (Offers_Strs[i] == "pass") relations::set(*MainScr, relations::Status::Pass, WhoSent_ID, MyID, true);
}
