/*
 * Finds and fills the offer panel's item slots, which are parallel lists of nodes, icons, texts,
 * kinds and arguments sharing one index. A caller picks a slot with offer_slot_for and hands it to
 * offer_put_item, which ignores the -1 of a full bundle. The kind "Null" marks a free slot.
 */
#include "ui/diplomacy/offer_items.h"

#include "platform/ui.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"

using hub_objects::at;
using hub_objects::show;

int offer_slot_of(const GamePlayScr& h, std::string_view kind) {
    const tabula::StrArray& slots = h.DIO_P_ChosenOffers_Str;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i] == kind) return static_cast<int>(i);
    return -1;
}

// With same_kind_first a second goldSend lands in the slot of the first and replaces it; without
// it the item takes a new slot.
int offer_slot_for(const GamePlayScr& h, std::string_view kind, bool same_kind_first) {
    if (same_kind_first)
        if (const int s = offer_slot_of(h, kind); s >= 0) return s;
    return offer_slot_of(h, "Null");
}

void offer_put_item(GamePlayScr& h, int slot, int button, const std::string& label, tabula::Str kind, std::optional<int> argument) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= h.DIO_P_ChosenOffers_Str.size()) return;
    show(at(h.DIO_P_ChosenOffers_GOB, slot), true);
    if (tabula::Image* icon = at(h.DIO_P_ChosenOffers_Ico, slot))
        if (const tabula::Image* from = at(h.DIO_P_OffersButts_Ico, button)) icon->sprite = from->sprite;
    if (tabula::Text* t = at(h.DIO_P_ChosenOffers_Txt, slot)) t->text = label;
    h.DIO_P_ChosenOffers_Str[static_cast<std::size_t>(slot)] = kind;
    // Without an argument the slot keeps the number of its previous item.
    if (argument && static_cast<std::size_t>(slot) < h.DIO_P_ChosenOffers_Ints.size())
        h.DIO_P_ChosenOffers_Ints[static_cast<std::size_t>(slot)] = *argument;
}

std::string offer_button_label(const GamePlayScr& h, int button) {
    const tabula::Text* t = at(h.DIO_P_OffersButts_Txt, button);
    return t ? t->text : std::string();
}

// The cards are shown before they are restored, and the main buttons are refreshed last, when the
// slots are back.
void offer_back_to_slots(GamePlayScr& h) {
    show(h.DIO_P_CA_Main, true);
    show(h.DIO_P_CP_Main, true);
    h.DIO_P_Do_Restore_Cards();
    show(h.DIO_P_OffersButts_Main, false);
    show(h.DIO_P_Offers_Main, true);
    h.DIO_P_Do_Refresh_Main_Three_Butts();
}
