// Inbox decisions: Accept and Reject of the message dialog, and the bulk answers that walk the events
// bar behind the wait panel after the player said Yes.
#include <cstddef>
#include <memory>
#include <string_view>

#include "diplomacy/country_scr.h"
#include "diplomacy/offers.h"
#include "platform/ui.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "ui/diplomacy/diplomacy_screens_hub.h"
#include "ui/diplomacy/inbox.h"

using hub_objects::at;
using hub_objects::country;
using hub_objects::country_data;
using hub_objects::show;
using hub_objects::shown;
using tabula::kNull;
using tabula::Str;

namespace {

// Gives -1 when there is no game data; decide and bulk_answer then go by whether a country is
// found for it.
int player_id(const GamePlayScr& h) { return h.MyData ? h.MyData->Game_Player_Currenting : -1; }

using Marks = std::shared_ptr<DataClass_Ctr::Eve_regions>;

// Every region id's mark of one slot copied into a pending bundle's marks.
void marks_into(tabula::StrArray& to, const Marks& from) {
    // Writes each entry of the target, not just the marked ones, so marks of an earlier bundle are
    // cleared. A missing source, or one that is too short, reads as kNO.
    for (std::size_t r = 0; r < to.size(); ++r) to[r] = from && r < from->_Region.size() ? from->_Region[r] : Str(tabula::kNO);
}

// The answer to a human sender in its first empty slot; dropped when its inbox is full.
void answer_sender(const GamePlayScr& h, int P, const DataClass_Ctr& me, std::size_t s, DataClass_Ctr& to, Str decision) {
    // A slot is empty when its first item is kNull; the other fields of the slot are not looked
    // at.
    std::size_t t = 0;
    while (t < to.Eve_Issue_1.size() && to.Eve_Issue_1[t] != kNull) ++t;
    if (t >= to.Eve_Issue_1.size()) return;
    // The tables put field k next to item k, so the loop can copy by number. Names and numbers
    // must stay in the same order.
    tabula::StrArray* items_to[7] = {&to.Eve_Issue_1, &to.Eve_Issue_2, &to.Eve_Issue_3, &to.Eve_Issue_4, &to.Eve_Issue_5, &to.Eve_Issue_6, &to.Eve_Issue_7};
    std::vector<int>* ints_to[7] = {&to.Eve_Issue_1_Int, &to.Eve_Issue_2_Int, &to.Eve_Issue_3_Int, &to.Eve_Issue_4_Int,
                                    &to.Eve_Issue_5_Int, &to.Eve_Issue_6_Int, &to.Eve_Issue_7_Int};
    for (int k = 0; k < 7; ++k) {
        if (t < items_to[k]->size()) (*items_to[k])[t] = inbox::item(me, k, s);
        if (t < ints_to[k]->size()) (*ints_to[k])[t] = inbox::item_int(me, k, s);
    }
    // This status makes the sender's dialog open the slot as an answer instead of a fresh offer.
    if (t < to.Eve_Offer_WhatStatus.size()) to.Eve_Offer_WhatStatus[t] = decision;
    // The answer's marks seen from the sender: what it gets is what it asked of the player.
    auto exchange = [&h](Marks& into, const Marks& from) {
        // Marks already in the slot are overwritten in place, so whoever shares that pointer sees
        // the change. A list that is too short is replaced by a new one, and the loop then fills
        // all of it.
        if (!into) into = std::make_shared<DataClass_Ctr::Eve_regions>();
        const std::size_t n = std::max(h.Regs_Scrs.size(), from ? from->_Region.size() : 0);
        if (into->_Region.size() < n) into->_Region = tabula::StrArray(n);
        for (std::size_t r = 0; r < into->_Region.size(); ++r)
            into->_Region[r] = from && r < from->_Region.size() ? from->_Region[r] : Str(tabula::kNO);
    };
    // The two sides are swapped. A region marked in the player's P marks, one the player gives,
    // lands in the sender's A marks and is counted there as one it gets.
    if (t < to.Eve_A_Regions.size()) exchange(to.Eve_A_Regions[t], s < me.Eve_P_Regions.size() ? me.Eve_P_Regions[s] : nullptr);
    if (t < to.Eve_P_Regions.size()) exchange(to.Eve_P_Regions[t], s < me.Eve_A_Regions.size() ? me.Eve_A_Regions[s] : nullptr);
    // The player is now the one who sends, and the original sender takes the receiving side.
    if (t < to.Eve_A_Ctr.size()) to.Eve_A_Ctr[t] = P;
    if (t < to.Eve_P_Ctr.size() && s < me.Eve_A_Ctr.size()) to.Eve_P_Ctr[t] = me.Eve_A_Ctr[s];
}

// Applies the decision to the selected slot and then removes it. A message of another status, or
// one whose sender holds no region any more, is removed without any effect.
void decide(GamePlayScr& h, Str decision) {
    const int P = player_id(h);
    CountryScr* mine = country(h, P);
    const int slot = h.EVL_WhatEveSelected;
    if (!mine || slot < 0 || static_cast<std::size_t>(slot) >= mine->MyData->Eve_Issue_1.size()) return;
    DataClass_Ctr& me = *mine->MyData;
    const std::size_t s = static_cast<std::size_t>(slot);
    // Read without a check of its own: Eve_A_Ctr has to be as long as Eve_Issue_1.
    const int S = me.Eve_A_Ctr[s];
    if (inbox::holds_region(h, S)) {
        const Str status = s < me.Eve_Offer_WhatStatus.size() ? me.Eve_Offer_WhatStatus[s] : Str();
        if (status == eve_status::kEvents) {
            mine->Events_Receive_Effect(decision);
        } else if (status == eve_status::kOffers) {
            // The bundle back into the pending bundle: the slot's seven items, and "Null" in any
            // further entry so that no stale item of an earlier bundle rides along.
            for (std::size_t k = 0; k < mine->Offers_Strs.size(); ++k) {
                mine->Offers_Strs[k] = k < 7 ? inbox::item(me, static_cast<int>(k), s) : Str(kNull);
                if (k < mine->Offers_Ints.size()) mine->Offers_Ints[k] = k < 7 ? inbox::item_int(me, static_cast<int>(k), s) : 0;
            }
            marks_into(mine->Offers_A_Regions_Str, s < me.Eve_A_Regions.size() ? me.Eve_A_Regions[s] : nullptr);
            marks_into(mine->Offers_P_Regions_Str, s < me.Eve_P_Regions.size() ? me.Eve_P_Regions[s] : nullptr);
            // Comes after the bundle is filled and before the effect; both calls follow the copy
            // above, not the inbox slot.
            mine->Dip_C_Do_Check(S);
            const Str threat = s < me.Eve_Offer_IsThreat.size() ? me.Eve_Offer_IsThreat[s] : Str(tabula::kNO);
            mine->DipOffers_Receive_Effect(S, threat, decision);
            // Just a sender marked as a player gets an answer in its inbox. This reads the slot
            // again and so has to happen before the slot is deleted.
            if (DataClass_Ctr* sender = country_data(h, S); sender && sender->Ctr_IsPlayer == tabula::kYES)
                answer_sender(h, P, me, s, *sender, decision);
        }
    }
    h.EVL_P_Do_DeleteSlot(slot);
    h.DVE_P_DoClose();
    // Accepting can change what the player's panel and the flag circles show, so they are redone;
    // a rejection skips this.
    if (decision == eve_status::kAccepted) {
        h.M_UI_Do_SetPlayerPanel();
        h.Regs_Do_Paint_FlagCircles(P);
    }
    if (h.EVL_Events_Amount < 1) show(h.EVL_P_ButtonsTitle, false);
}

bool interactable(const tabula::Button* b) { return b && b->interactable; }

}  // namespace

// Both buttons take the slot from EVL_WhatEveSelected, so it must be set before either is called,
// by hand or by the bulk answers.
void DiplomacyScreensHub::DVE_P_TabOn_Accept() { decide(hub(), eve_status::kAccepted); }
void DiplomacyScreensHub::DVE_P_TabOn_Reject() { decide(hub(), eve_status::kRejected); }

namespace inbox {

// The keys are literals, so the returned view stays valid. bulk_answer compares the same strings;
// an unknown code gives an empty view.
std::string_view bulk_key(std::string_view code) {
    if (code == "Accept_All") return "EVL_P_Accept_All";
    if (code == "Reject_All") return "EVL_P_Reject_All";
    if (code == "Clean_All") return "EVL_P_Clean_All";
    if (code == "Clean_Unimportant") return "EVL_P_Clean_Unimportant";
    return {};
}

// A coroutine that keeps a reference to the hub across its waits, so the hub must outlive it. For
// each shown row it works out the dialog's states unseen and then answers or removes the slot.
tabula::Task bulk_answer(GamePlayScr& h) {
    // This view is read again after a wait, in the test for EVL_P_Clean_Unimportant, so the text
    // behind it has to stay in place while the loop runs.
    const std::string_view key = h.SUR_P_WhatIssue.view();
    const bool accept_all = key == "EVL_P_Accept_All", reject_all = key == "EVL_P_Reject_All", clean_all = key == "EVL_P_Clean_All";
    const bool stops_on_hidden = accept_all || reject_all || clean_all;
    h.SUR_P_WaitPanel(true);
    const DataClass_Ctr* me = country_data(h, player_id(h));
    // Without a country there are no slots: the loop is skipped, the count becomes 0 and the wait
    // panel still closes.
    const std::size_t slots = me ? me->Eve_Issue_1.size() : 0;
    for (std::size_t i = 0; i < slots; ++i) {
        tabula::Node* row = at(h.EVL_P_GOB, static_cast<int>(i));
        if (!shown(row)) {
            if (stops_on_hidden && h.EVL_Events_Amount <= 0) break;
            continue;
        }
        const int slot = static_cast<int>(i);
        // Set before the handlers run, since they decide on the selected slot and take no slot
        // number.
        h.EVL_WhatEveSelected = slot;
        // The evaluate-only call sets Accept's interactable flag and DVE_P_Reject_Button_IsOn, the
        // two states the branches below go by.
        h.DVE_P_DoOpen(slot, false);
        co_await tabula::Wait{0.001};
        const bool can_accept = interactable(h.DVE_P_Butt_Accept);
        // What cannot be accepted is removed without an answer. A request for 500 gold with 300 in
        // stock goes that way, while a plain notice leaves Accept pressable and passes through it.
        if (accept_all) {
            if (can_accept) h.DVE_P_TabOn_Accept();
            else h.EVL_P_Do_DeleteSlot(slot);
        } else if (reject_all) {
            // A message without Reject is a notice and is just removed; the others go through the
            // handler so that the rejection takes effect.
            if (!h.DVE_P_Reject_Button_IsOn) h.EVL_P_Do_DeleteSlot(slot);
            else if (interactable(h.DVE_P_Butt_Reject)) h.DVE_P_TabOn_Reject();
        } else if (key == "EVL_P_Clean_Unimportant") {
            // Removes notices and offers that cannot be accepted now. Offers the player could
            // still accept stay in the inbox.
            if (!h.DVE_P_Reject_Button_IsOn || !can_accept) h.EVL_P_Do_DeleteSlot(slot);
        } else {
            // Any key not handled above ends here and clears the slot, so a new bulk action needs
            // a branch of its own before this one.
            h.EVL_P_Do_DeleteSlot(slot);
        }
        if (h.EVL_Events_Amount <= 0) break;
    }
    // What an accepted item may have written into the inbox meanwhile has its own row or none: the
    // count is the rows shown, whatever the steps counted.
    int rows = 0;
    for (std::size_t i = 0; i < slots; ++i) rows += shown(at(h.EVL_P_GOB, static_cast<int>(i))) ? 1 : 0;
    h.EVL_Events_Amount = rows;
    show(h.EVL_P_ButtonsTitle, rows > 0);
    co_await tabula::Wait{0.001};
    h.SUR_P_WaitPanel(false);
}

}  // namespace inbox
