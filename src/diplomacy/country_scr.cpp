#include "diplomacy/country_scr.h"

#include "records/game_play_scr.h"
#include "records/hub_objects.h"

void CountryScr::ManualStart() {
    if (!MyData) return;
    DataClass_Ctr& r = *MyData;
    const std::size_t slots = r.Eve_Issue_1.size();
    const std::size_t regions = MainScr ? MainScr->Regs_Scrs.size() : 0;
    if (r.Eve_A_Regions.size() < slots) r.Eve_A_Regions.resize(slots);
    if (r.Eve_P_Regions.size() < slots) r.Eve_P_Regions.resize(slots);
    tabula::StrArray* items[] = {&r.Eve_Offer_IsThreat, &r.Eve_Issue_1, &r.Eve_Issue_2, &r.Eve_Issue_3, &r.Eve_Issue_4,
                                 &r.Eve_Issue_5, &r.Eve_Issue_6, &r.Eve_Issue_7};
    for (std::size_t k = 0; k < slots; ++k) {
        for (auto* marks : {&r.Eve_A_Regions, &r.Eve_P_Regions}) {
            auto fresh = std::make_shared<DataClass_Ctr::Eve_regions>();
            fresh->_Region.resize(regions);
            (*marks)[k] = std::move(fresh);
        }
        for (tabula::StrArray* a : items)
            if (k < a->size()) (*a)[k] = tabula::kNull;
        if (k < r.Eve_A_Ctr.size()) r.Eve_A_Ctr[k] = -1;
        if (k < r.Eve_P_Ctr.size()) r.Eve_P_Ctr[k] = -1;
    }
}

void CountryScr::Diplomacy_Set_CHANGEDs_ForNewGame() {
    if (!MyData) return;
    DataClass_Ctr& r = *MyData;
    std::vector<int>* counters[] = {
        &r.Octrs_Attitudes_Changed,       &r.Octrs_Trade_Changed,         &r.Octrs_Pact_Changed,
        &r.Octrs_Pass_Changed,            &r.Octrs_Alliance_Changed,      &r.Octrs_Vassalage_Changed,
        &r.Octrs_I_JoinWar_Changed,       &r.Octrs_You_JoinWar_Changed,   &r.Octrs_I_Send_Gold_Changed,
        &r.Octrs_I_Ask_Gold_Changed,      &r.Octrs_I_Send_Food_Changed,   &r.Octrs_I_Ask_Food_Changed,
        &r.Octrs_I_Send_Recruits_Changed, &r.Octrs_I_Ask_Recruits_Changed, &r.Octrs_I_Send_Technology_Changed,
        &r.Octrs_I_Ask_Technology_Changed, &r.Octrs_I_Send_Region_Changed, &r.Octrs_I_Ask_Region_Changed};
    for (int j = 0; j < Map_Ctrs_Amt; ++j) {
        if (j == MyID) continue;
        for (std::vector<int>* c : counters)
            if (static_cast<std::size_t>(j) < c->size()) (*c)[static_cast<std::size_t>(j)] = 5;
    }
}

void CountryScr::Country_Do_Annul_Neighbors() {
    if (!MyData) return;
    tabula::StrArray& marks = MyData->Octrs_IsMyNeighbor;
    for (int j = 0; j < Map_Ctrs_Amt && static_cast<std::size_t>(j) < marks.size(); ++j) marks[static_cast<std::size_t>(j)] = tabula::kNO;
}

void CountryScr::Country_Do_Annul_Diplomacy() {
    if (!MyData || !MainScr) return;
    // Every region and sea is looked at, whatever the count says, so no unit of the country stays.
    auto leave = [this](const std::shared_ptr<DataClass_Army>& army, tabula::Str& flag, tabula::Node* marker) {
        if (flag != tabula::kYES || !army || army->Army_CurrentOwner != MyID) return;
        flag = tabula::kNO;
        hub_objects::show(marker, false);
    };
    for (RegScr* r : MainScr->Regs_Scrs)
        if (r && r->MyData) leave(r->Army_Mydata, r->MyData->Reg_HasArmy, r->Army_Army_GOB);
    for (SeaScr* s : MainScr->Seas_Scrs)
        if (s && s->MyData) leave(s->Army_Mydata, s->MyData->Sea_HasArmy, s->Army_Army_GOB);
    MyData->Ctr_Armies_Amt = 0;
}
