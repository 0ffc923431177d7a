/*
 * Prepares a country's record for a new game, ages its decision counters as turns pass, answers
 * the planner's attack questions and takes a country without regions out of play. The work is done
 * on the bound record MyData, while other countries are reached through the hub MainScr. The
 * starting counters set for a new game are what the turn-start update then raises. When a country
 * ends, its own totals are written directly, but relations with others go through the relations
 * functions, and the inbox is emptied last.
 */
#include "diplomacy/country_scr.h"

#include "diplomacy/marks.h"
#include "diplomacy/relations.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"

using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

void CountryScr::ManualStart() {
    if (!MyData) return;
    DataClass_Ctr& r = *MyData;
    const std::size_t slots = r.Eve_Issue_1.size();
    // Without a hub the region count is 0, so the slots still get mark objects, only empty ones.
    const std::size_t regions = MainScr ? MainScr->Regs_Scrs.size() : 0;
    // The mark lists are only lengthened, never cut, so the loop below can index both for every
    // slot.
    if (r.Eve_A_Regions.size() < slots) r.Eve_A_Regions.resize(slots);
    if (r.Eve_P_Regions.size() < slots) r.Eve_P_Regions.resize(slots);
    tabula::StrArray* items[] = {&r.Eve_Offer_IsThreat, &r.Eve_Issue_1, &r.Eve_Issue_2, &r.Eve_Issue_3, &r.Eve_Issue_4,
                                 &r.Eve_Issue_5, &r.Eve_Issue_6, &r.Eve_Issue_7};
    for (std::size_t k = 0; k < slots; ++k) {
        for (auto* marks : {&r.Eve_A_Regions, &r.Eve_P_Regions}) {
            // Each slot and each direction gets its own object; a shared one would make a mark set
            // in one slot appear in the others.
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

namespace {

// A negative id turns into a huge index, so the single "less than size" test at the callers
// refuses it as well as an id past the end.
std::size_t at(int id) { return static_cast<std::size_t>(id); }

}  // namespace

void CountryScr::Diplomacy_Set_CHANGEDs_ForNewGame() {
    if (!MyData) return;
    DataClass_Ctr& r = *MyData;
    for (int j = 0; j < Map_Ctrs_Amt; ++j) {
        if (j == MyID) continue;
        for (const relations::Counter& c : relations::changed_counters()) {
            std::vector<int>& entries = r.*c.entries;
            // The size test lets a counter list shorter than the roster pass; the ids it lacks are
            // skipped.
            if (c.id != relations::Changed::War && at(j) < entries.size()) entries[at(j)] = 5;
        }
    }
}

void CountryScr::Diplomacy_Update_CHANGEDs() {
    if (!MyData || !MainScr) return;
    DataClass_Ctr& r = *MyData;
    for (int j = 0; j < Map_Ctrs_Amt; ++j) {
        const DataClass_Ctr* other = hub_objects::country_data(*MainScr, j);
        if (j == MyID || !other || other->Ctr_Regions_Amt <= 0) continue;
        for (const relations::Counter& c : relations::changed_counters()) {
            std::vector<int>& entries = r.*c.entries;
            // A counter that starts at 5 reads 6 after the first update, and a war counter that
            // starts at 0 reads 1.
            if (at(j) < entries.size()) ++entries[at(j)];
        }
    }
}

void CountryScr::Country_Do_Annul_Neighbors() {
    if (!MyData) return;
    marks::set_first(MyData->Octrs_IsMyNeighbor, Map_Ctrs_Amt, kNO);
}

// This list belongs to the object and not to the record, so it is cleared in full even when no
// record is bound.
void CountryScr::Country_Do_Annul_CountriesIHaveArmy_InRegionsOf() { Octrs_IHaveArmyInRegionsOf.fill(kNO); }

bool CountryScr::Country_Do_Check_If_Can_Attack(int c) const {
    const DataClass_Ctr* other = MainScr ? hub_objects::country_data(*MainScr, c) : nullptr;
    if (!other || !MainScr->MyData) return false;
    const DataClass_Game& g = *MainScr->MyData;
    // With Game_AI_Mark_2 at 1 a country of team 2 is refused; at 0 it is allowed. The neutral
    // team depends on its own mark in the same way.
    if (other->Ctr_Team > 0) return g.Game_AI_Mark_2 <= 0;
    if (other->Ctr_Team == 0) return g.Game_AI_Mark_3 <= 0;
    return false;
}

bool CountryScr::Country_Do_Check_If_Can_Be_Attacked(int c) const {
    const DataClass_Ctr* other = MainScr ? hub_objects::country_data(*MainScr, c) : nullptr;
    if (!other || !MainScr->MyData) return false;
    const DataClass_Game& g = *MainScr->MyData;
    // This branch returns in every case, so the team of a human country plays no part.
    if (other->Ctr_IsPlayer == kYES) {
        // The difficulty caps the enemies a human player may have.
        const tabula::Str d = g.Game_GameDifficult;
        // The count is the one before the new war: on "Easy" a country with 2 enemies can still
        // get a third, and with 3 it is refused.
        if (d == "Easy") return other->Ctr_Enemies_Amt < 3;
        if (d == "Middle") return other->Ctr_Enemies_Amt < 7;
        if (d == "Hard") return other->Ctr_Enemies_Amt < 1000;
        return false;
    }
    if (other->Ctr_Team > 0) return true;
    if (other->Ctr_Team == 0) return g.Game_AI_Mark_1 <= 0;
    return false;
}

void CountryScr::Country_Do_Annul_Diplomacy() {
    if (!MyData || !MainScr) return;
    GamePlayScr& h = *MainScr;
    DataClass_Ctr& me = *MyData;

    // The record: nothing left to spend, plan or research.
    me.Ctr_Gold = me.Ctr_Food = me.Ctr_Recruits = 0;
    me.Ctr_Economy = 1.0f;
    me.Ctr_Potential_Threat = me.Ctr_Potential_Opponent = me.Ctr_Potential_BestAlly = -1;
    me.Ctr_Potential_Threat_SetTurnsAgo = me.Ctr_Potential_Opponent_SetTurnsAgo = me.Ctr_Potential_BestAlly_SetTurnsAgo = 0;
    me.Ctr_Tech_ResearchingTech_Str = kNull;
    me.Ctr_Tech_TurnsLeft = 0;
    me.Ctr_Regions_Amt = 0;
    me.Ctr_Turns_In_War_Row_Amt = me.Ctr_Turns_In_Peace_Row_Amt = 0;
    me.Ctr_Regs_Conquered_Amt = me.Ctr_Regs_Lost_Amt = 0;

    // Free of its overlord.
    if (me.Ctr_IsVassalOf >= 0) {
        // The overlord's id is needed for this call, so the field is cleared only afterwards.
        relations::vassal_end(h, me.Ctr_IsVassalOf, MyID);
        me.Ctr_IsVassalOf = -1;
    }

    // Towards every country: attitudes 0, vassals free, war or treaties ended.
    const int current = h.MyData ? h.MyData->Game_Player_Currenting : -1;
    for (int i = 0; i < Map_Ctrs_Amt; ++i) {
        if (i == MyID) {
            // The country's own entry has no second side, so it is written directly and the
            // relation steps are skipped.
            if (at(i) < me.Octrs_Attitudes.size()) me.Octrs_Attitudes[at(i)] = 0;
            continue;
        }
        CountryScr* other = hub_objects::country(h, i);
        if (!other) continue;
        relations::attitudes_set(h, MyID, i, 0);
        if (at(i) < me.Octrs_IsMyVassal.size() && me.Octrs_IsMyVassal[at(i)] == kYES) {
            relations::vassal_end(h, MyID, i);
            if (other->MyData->Ctr_IsPlayer == kYES) {
                // The event goes to the freed vassal's inbox, not to this country's, so emptying
                // the inbox at the end does not remove it.
                other->Events_Post(event_key::kYourOwnerLostRegions, MyID);
                if (i == current) h.EVL_P_Do_SetPlayerEvents(i);
            }
        }
        // Treaties are examined only when no war holds here, and each is tested first so that only
        // a standing one is ended.
        if (relations::holds(me, relations::Status::War, i)) {
            relations::set(h, relations::Status::War, MyID, i, false);
        } else {
            for (relations::Status s : {relations::Status::Alliance, relations::Status::Trade, relations::Status::Pact,
                                        relations::Status::Pass})
                if (relations::holds(me, s, i)) relations::set(h, s, MyID, i, false);
        }
    }
    // Set after the loop, so the count ends at 0 whatever the calls above made of it.
    me.Ctr_Vassals_Amt = 0;

    // Every unit of the country leaves the map. Every region and sea is looked at, whatever the count
    // says, so no unit of it stays; the records keep what they held.
    auto leave = [this](const std::shared_ptr<DataClass_Army>& army, tabula::Str& flag, tabula::Node* marker) {
        // The owner test keeps other countries' armies in place, wherever they stand. The flag is
        // a reference into the region or sea record, so clearing it here changes that record, and
        // a second run finds nothing to remove.
        if (flag != kYES || !army || army->Army_CurrentOwner != MyID) return;
        flag = kNO;
        hub_objects::show(marker, false);
    };
    for (RegScr* r : h.Regs_Scrs)
        if (r && r->MyData) leave(r->Army_Mydata, r->MyData->Reg_HasArmy, r->Army_Army_GOB);
    for (SeaScr* s : h.Seas_Scrs)
        if (s && s->MyData) leave(s->Army_Mydata, s->MyData->Sea_HasArmy, s->Army_Army_GOB);
    me.Ctr_Armies_Amt = 0;

    // Coming last, this also clears anything that reached this country's inbox during the steps
    // above.
    Country_Do_Annul_Events_List();
}

void CountryScr::Country_Do_Annul_Events_List() {
    if (!MyData) return;
    tabula::StrArray& items = MyData->Eve_Issue_1;
    for (std::size_t k = 0; k < items.size(); ++k)
        if (items[k] != kNull) items[k] = kNull;
}
