// The offer kinds that take an argument: technologies through the chooser, amounts through the
// amount sub-panel, join-war targets through the country list and regions through the region-pick
// map. Each puts one item into the bundle under composition, clears what may not stand beside it and
// returns to the item slots.
#include <algorithm>
#include <cstdint>
#include <string>

#include "diplomacy/country_scr.h"
#include "platform/ui.h"
#include "platform/ui_build.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "texts/language_scr.h"
#include "ui/diplomacy/country_rows.h"
#include "ui/diplomacy/map_zoom.h"
#include "ui/diplomacy/offer_items.h"
#include "ui/diplomacy/offer_kinds_hub.h"

using hub_objects::at;
using hub_objects::country_data;
using hub_objects::show;
using hub_objects::shown;
using tabula::Color;
using tabula::kNO;
using tabula::kYES;
using tabula::Str;

namespace {

int player_id(const GamePlayScr& h) { return h.MyData ? h.MyData->Game_Player_Currenting : -1; }
// An index outside the list counts as not yes, so lists of different lengths can be tested with
// one index.
bool yes(const tabula::StrArray& a, int i) { return i >= 0 && static_cast<std::size_t>(i) < a.size() && a[static_cast<std::size_t>(i)] == kYES; }
// Takes a pointer to member so that a caller can choose between two texts before the language
// object is known to exist; without that object the text is empty.
std::string text_of(const GamePlayScr& h, Str LanguageScr::*slot) { return h._LanguageScr ? (h._LanguageScr->*slot).str() : std::string(); }
void set_interactable(tabula::Button* b, bool on) {
    if (b) b->interactable = on;
}
// The argument list may be shorter than the kinds list; a missing argument reads as 0.
int argument_of(const GamePlayScr& h, std::size_t slot) {
    return slot < h.DIO_P_ChosenOffers_Ints.size() ? h.DIO_P_ChosenOffers_Ints[slot] : 0;
}

// --- Technology lines -----------------------------------------------------------------------------

// One line of the chooser: its buttons, the technology tree's line it offers, the researched flags of
// the country records and the code of its first technology.
struct ChooserLine {
    // The fields name members instead of holding references, so the table can be built once and
    // applied later: the first four to the hub running the chooser, the tree ones to the same hub,
    // and researched to either country's record.
    std::vector<tabula::Button*> OfferKindsHub::*butts;
    std::vector<tabula::Outline*> OfferKindsHub::*outs;
    std::vector<tabula::Image*> OfferKindsHub::*icons;
    std::vector<tabula::Text*> OfferKindsHub::*txts;
    PanelsHub::Images PanelsHub::*tree_images;
    tabula::StrArray PanelsHub::*tree_blocked;
    PanelsHub::Images PanelsHub::*tree_icons;
    PanelsHub::Texts PanelsHub::*tree_txts;
    tabula::StrArray DataClass_Ctr::*researched;
    // The technology at index i has the code base + i, so index 3 of the line with base 110 is
    // 113. This code is the argument a technology item carries.
    int base;
};
// Pastes the line names into the member names: chooser 1_1 and tree Army_1 give
// DIO_P_Tecks_1_1_TButt_butts and TCK_P_TButts_Army_1_Line_Images. The two must be paired
// correctly, as one index serves both sides.
#define CHOOSER_LINE(chooser, tree, record, base)                                                                     \
    ChooserLine {                                                                                                     \
        &OfferKindsHub::DIO_P_Tecks_##chooser##_TButt_butts, &OfferKindsHub::DIO_P_Tecks_##chooser##_TButt_Outs,      \
            &OfferKindsHub::DIO_P_Tecks_##chooser##_TButt_Icons, &OfferKindsHub::DIO_P_Tecks_##chooser##_TButt_Txts,  \
            &PanelsHub::TCK_P_TButts_##tree##_Line_Images, &PanelsHub::TCK_P_TButts_##tree##_Line_IsBlocked,          \
            &PanelsHub::TCK_P_TButts_##tree##_Line_Icons, &PanelsHub::TCK_P_TButts_##tree##_Line_Txts,                \
            &DataClass_Ctr::record, base                                                                              \
    }
// The bases lie at least ten apart and a line owns base to base + 9. A line with more than ten
// technologies would run into the codes of the next one and break the one-per-line rule of the tap
// handler.
const ChooserLine kChooserLines[7] = {
    CHOOSER_LINE(1_1, Army_1, Ctr_Tech_Army_Line_1, 110),     CHOOSER_LINE(1_2, Army_2, Ctr_Tech_Army_Line_2, 120),
    CHOOSER_LINE(1_3, Army_3, Ctr_Tech_Army_Line_3, 130),     CHOOSER_LINE(2_1, Region_1, Ctr_Tech_Region_Line_1, 210),
    CHOOSER_LINE(2_2, Region_2, Ctr_Tech_Region_Line_2, 220), CHOOSER_LINE(2_3, Region_3, Ctr_Tech_Region_Line_3, 230),
    CHOOSER_LINE(2_4, Region_4, Ctr_Tech_Region_Line_4, 240),
};
#undef CHOOSER_LINE

bool technology_kind(Str k) { return k == "technologySend" || k == "technologyAsk"; }

// A technology item of the bundle with an argument from `from` to `to`.
bool bundle_holds_technology(const GamePlayScr& h, int from, int to) {
    // The kind is tested as well as the range, both ends included, because arguments of other
    // kinds share the list: a gold amount of 113 must not pass for technology 113.
    for (std::size_t i = 0; i < h.DIO_P_ChosenOffers_Str.size(); ++i)
        if (technology_kind(h.DIO_P_ChosenOffers_Str[i]) && argument_of(h, i) >= from && argument_of(h, i) <= to) return true;
    return false;
}

// The mode kept here is what the tap handler later reads to tell sending from asking; the buttons
// themselves depend only on who gives and who receives.
void open_chooser(GamePlayScr& h, const char* mode, int giver, int receiver) {
    h.DIO_P_Do_Restore_Cards();
    h.DIO_P_Tecknologies_What_Function_Chosen_HS = Str(mode);
    show(h.DIO_P_OffersButts_Main, false);
    show(h.DIO_P_TehcsButts_Main, true);
    h.DIO_P_Technologies_P_DoSet_Buttons(giver, receiver);
}

// --- Amounts --------------------------------------------------------------------------------------

// The six amount kinds: the kind button, the title, the icon and the player's stock a send is capped at.
struct AmountKind {
    // mode serves twice: as the function remembered while the sub-panel is open and as the kind
    // written into the slot.
    const char* mode;
    // The same resource in the other direction, cleared on confirm so that a bundle does not both
    // send and ask it.
    const char* opposite;
    // Index among the kind buttons, which supplies the item's icon and label.
    int button;
    Str LanguageScr::*title;
    tabula::Image* OfferKindsHub::*icon;
    int DataClass_Ctr::*stock;  // null for an ask
};
// The handlers pick their line by position, 0 for sending gold to 5 for asking recruits, so the
// order must not change without them.
const AmountKind kAmountKinds[6] = {
    {"goldSend", "goldAsk", 14, &LanguageScr::DIO_P_Resources_Title_Send_Gold_S, &OfferKindsHub::DIO_P_Resources_Gold_Ico, &DataClass_Ctr::Ctr_Gold},
    {"goldAsk", "goldSend", 15, &LanguageScr::DIO_P_Resources_Title_Ask_Gold_S, &OfferKindsHub::DIO_P_Resources_Gold_Ico, nullptr},
    {"foodSend", "foodAsk", 16, &LanguageScr::DIO_P_Resources_Title_Send_Food_S, &OfferKindsHub::DIO_P_Resources_Food_Ico, &DataClass_Ctr::Ctr_Food},
    {"foodAsk", "foodSend", 17, &LanguageScr::DIO_P_Resources_Title_Ask_Food_S, &OfferKindsHub::DIO_P_Resources_Food_Ico, nullptr},
    {"recruitsSend", "recruitsAsk", 18, &LanguageScr::DIO_P_Resources_Title_Send_Recruits_S, &OfferKindsHub::DIO_P_Resources_Recruits_Ico,
     &DataClass_Ctr::Ctr_Recruits},
    {"recruitsAsk", "recruitsSend", 19, &LanguageScr::DIO_P_Resources_Title_Ask_Recruits_S, &OfferKindsHub::DIO_P_Resources_Recruits_Ico,
     nullptr},
};
// Null for a mode that is not an amount kind; both callers test for it.
const AmountKind* amount_kind(Str mode) {
    for (const AmountKind& k : kAmountKinds)
        if (mode == k.mode) return &k;
    return nullptr;
}

// Small enough for an int, so a clamped amount can be narrowed without loss.
constexpr std::int64_t kAmountMax = 999999;
// The number of an amount text: an optional minus and digits; a run of digits too long for the field
// saturates far above the largest amount (so it reads as above any stock), other text reads as 0.
std::int64_t amount_number(const std::string& text) {
    // "-12" gives -12, a lone "-" gives 0 and "12a" gives 0.
    std::size_t i = 0;
    const bool minus = !text.empty() && text[0] == '-';
    if (minus) i = 1;
    std::int64_t n = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return 0;
        // Clamping at every digit keeps the next n * 10 + 9 far inside 64 bits however long the
        // text is. The loop still goes on, so a stray letter after many digits makes the result 0.
        n = std::min<std::int64_t>(n * 10 + (c - '0'), std::int64_t{1} << 40);
    }
    return minus ? -n : n;
}

// The field's text set without a change event, the caret after it: digits typed next go behind the
// shown number, so typing 250 over the "0" reads 250.
void set_amount_text(tabula::TextField* field, const std::string& text) {
    if (!field) return;
    field->set_text_quietly(text);
    field->set_caret(static_cast<int>(text.size()));
}

// Opens the sub-panel at 0 with the confirm button off. The 0 is written quietly, so the change
// handler does not run and the button has to be switched off here.
void open_amount(GamePlayScr& h, const AmountKind& k) {
    h.DIO_P_Do_Restore_Cards();
    h.DIO_P_Recources_What_Function_Chosen_HS = Str(k.mode);
    show(h.DIO_P_OffersButts_Main, false);
    show(h.DIO_P_Resources_Main, true);
    if (h.DIO_P_Resources_WhatSend_Txt) h.DIO_P_Resources_WhatSend_Txt->text = text_of(h, k.title);
    set_amount_text(h.DIO_P_Resources_Inputfield_If, "0");
    set_interactable(h.DIO_P_Resources_Button_Confirm, false);
    // Sending and asking share one icon per resource, so the images are compared by pointer and
    // only the matching one is left active.
    for (tabula::Image* icon : {h.DIO_P_Resources_Gold_Ico, h.DIO_P_Resources_Food_Ico, h.DIO_P_Resources_Recruits_Ico})
        if (icon) icon->node()->set_active(icon == h.*k.icon);
}

// --- The join-war list ----------------------------------------------------------------------------

constexpr float kRowHeight = 32, kListSpare = 3, kListHeaders = 64;

// The row colours of a country by its status seen from the player.
void status_colours(const GamePlayScr& h, Str status, Color& bg, Color& circle) {
    // Both colours are set on every path: a status not named here falls through to the neutral
    // pair, so the caller can pass fresh variables. The player's own row and an owner count as
    // allies.
    if (status == "war") {
        bg = h.Col_UI_InList_Enemy;
        circle = h.Col_CountryCircle_Enemy_Red;
    } else if (status == "alliance" || status == "me" || status == "owner") {
        bg = h.Col_UI_InList_Ally;
        circle = h.Col_CountryCircle_Ally_Green;
    } else if (status == "trade") {
        bg = h.Col_UI_InList_Trade;
        circle = h.Col_CountryCircle_Trade_White;
    } else if (status == "vassal") {
        bg = h.Col_UI_InList_Vassal;
        circle = h.Col_CountryCircle_Vassal_Green;
    } else {
        bg = h.Col_UI_InList_Neutra;
        circle = h.Col_CountryCircle_Neutra_White;
    }
}

void set_number(tabula::Text* t, int n) {
    if (t) t->text = std::to_string(n);
}

// The waiting panel doubles as a lock: while it is shown another tap starts nothing. The task
// runner is tested before the panel is shown, since without a task nothing would hide it again.
void start_join_list(GamePlayScr& h, tabula::Task (OfferKindsHub::*opening)()) {
    if (shown(h.WAI_P_Main) || !h.tasks) return;
    show(h.WAI_P_Main, true);
    h.tasks->start((static_cast<OfferKindsHub&>(h).*opening)());
}

// --- The region-pick map --------------------------------------------------------------------------

bool sending_regions(const GamePlayScr& h) { return h.DIO_P_MAP_WhatMode == "regionSend"; }
int regions_of(const GamePlayScr& h, int country) {
    const DataClass_Ctr* c = country_data(h, country);
    return c ? c->Ctr_Regions_Amt : 0;
}
// Shows marked against owned regions, for example "2 / 5"; the second number is the owner's total,
// not the limit for marking, which is one lower.
void region_count_label(GamePlayScr& h) {
    if (h.DIO_P_MAP_SelectedRegions_Amount_Txt)
        h.DIO_P_MAP_SelectedRegions_Amount_Txt->text =
            std::to_string(h.DIO_P_MAP_SelectedRegions_Amount) + " / " + std::to_string(regions_of(h, h.DIO_P_MAP_WhatCountryOf));
}
// Mode and owner must be set before the map opens, because opening it reads both for the title and
// the colours.
void open_region_map(GamePlayScr& h, const char* mode, int owner) {
    h.DIO_P_Do_Restore_Cards();
    h.DIO_P_MAP_WhatMode = Str(mode);
    h.DIO_P_MAP_WhatCountryOf = owner;
    h.DIO_P_MAP_P_DoOpen();
}

}  // namespace

// --- Technology chooser ---------------------------------------------------------------------------

void OfferKindsHub::DIO_P_TabOn_OfferButt_Technology_Send() {
    // The player gives and the selected country receives; asking swaps the two.
    GamePlayScr& h = hub();
    open_chooser(h, "technologySend", player_id(h), h.SelectedCountry_diplomacy);
}

void OfferKindsHub::DIO_P_TabOn_OfferButt_Technology_Ask() {
    GamePlayScr& h = hub();
    open_chooser(h, "technologyAsk", h.SelectedCountry_diplomacy, player_id(h));
}

// Offers what the giver has researched and the receiver has not, leaving out blocked technologies.
// Without a giver's record no button is shown; without a receiver's record nothing is held back on
// that side.
void OfferKindsHub::DIO_P_Technologies_P_DoSet_Buttons(int _Giver, int _Receiver) {
    GamePlayScr& h = hub();
    const DataClass_Ctr* giver = country_data(h, _Giver);
    const DataClass_Ctr* receiver = country_data(h, _Receiver);
    int shown_count = 0;
    for (const ChooserLine& line : kChooserLines) {
        const std::vector<tabula::Button*>& butts = this->*line.butts;
        const PanelsHub::Images& tree = h.*line.tree_images;
        for (std::size_t i = 0; i < butts.size(); ++i) {
            tabula::Button* b = butts[i];
            if (!b) continue;
            // Each button starts hidden, so one left over from an earlier pair of countries does
            // not stay.
            b->node()->set_active(false);
            const int n = static_cast<int>(i);
            const bool offered = i < tree.size() && !yes(h.*line.tree_blocked, n) && giver && yes(giver->*line.researched, n) &&
                                 !(receiver && yes(receiver->*line.researched, n));
            if (!offered) continue;
            b->node()->set_active(true);
            if (tabula::Image* icon = at(this->*line.icons, n))
                if (const tabula::Image* from = at(h.*line.tree_icons, n)) icon->sprite = from->sprite;
            // The copied label is read again when the button is tapped, where it becomes part of
            // the item's text.
            if (tabula::Text* label = at(this->*line.txts, n))
                if (const tabula::Text* from = at(h.*line.tree_txts, n)) label->text = from->text;
            // Only the exact technology already in the bundle is hidden. With 113 in a slot, 112
            // of the same line can still be offered, and tapping it replaces 113. Hidden ones are
            // not counted for the height.
            if (bundle_holds_technology(h, line.base + n, line.base + n)) b->node()->set_active(false);
            else ++shown_count;
        }
    }
    // Each shown button takes 35 units and 3 are spare: four buttons give 143.
    if (DIO_P_Tecknologies_Buttons_Content) DIO_P_Tecknologies_Buttons_Content->size.y = 35.0f * static_cast<float>(shown_count) + 3;
}

// Turns the tapped technology into an item of the bundle. The tap is recognised by its trace, an
// outline that is switched off, and the mode set by open_chooser tells the direction.
void OfferKindsHub::DIO_P_Technologies_P_TabOn_TButton() {
    GamePlayScr& h = hub();
    h.DIO_P_Do_Restore_Cards();
    std::string label;
    bool tapped = false;
    for (const ChooserLine& line : kChooserLines) {
        const std::vector<tabula::Outline*>& outs = this->*line.outs;
        for (std::size_t i = 0; i < outs.size(); ++i) {
            tabula::Outline* o = outs[i];
            // An enabled outline means this button was not tapped.
            if (!o || o->enabled) continue;
            // Switched on again at once, or the next tap anywhere in the chooser would find this
            // button too.
            o->enabled = true;
            const tabula::Text* t = at(this->*line.txts, static_cast<int>(i));
            label = t ? t->text : std::string();
            h.DIO_P_Tecknologies_What_Button_Chosen_HI = line.base + static_cast<int>(i);
            tapped = true;
            // One technology per line in a bundle, in either direction.
            for (std::size_t s = 0; s < h.DIO_P_ChosenOffers_Str.size(); ++s)
                if (technology_kind(h.DIO_P_ChosenOffers_Str[s]) && argument_of(h, s) >= line.base && argument_of(h, s) <= line.base + 9)
                    h.DIO_P_Do_Clear_Slot(static_cast<int>(s));
            // Leaves this line only; the outer loop goes on through the remaining lines, so a
            // further outline that is off there would be reset and become the choice.
            break;
        }
    }
    // A tap that switched no outline off names no technology: nothing is added and the chooser stays.
    if (!tapped) return;
    const bool send = h.DIO_P_Tecknologies_What_Function_Chosen_HS == "technologySend";
    const std::string prefix = text_of(h, send ? &LanguageScr::OTH_Txt_Send_Technology_S : &LanguageScr::OTH_Txt_Ask_Technology_S);
    const Str mode = h.DIO_P_Tecknologies_What_Function_Chosen_HS;
    // Comes before the search for a slot, so the search sees the bundle as this call leaves it.
    h.DIO_P_Do_Off_All_Br_Offers();
    // Takes a free slot instead of looking for one of the same kind, so technologies of different
    // lines stand side by side. When no slot is free the item is dropped, and the chooser closes
    // all the same.
    offer_put_item(h, offer_slot_for(h, "Null", false), send ? 12 : 13, prefix + label, mode, h.DIO_P_Tecknologies_What_Button_Chosen_HI);
    h.DIO_P_Tecknologies_What_Function_Chosen_HS = tabula::kNull;
    show(h.DIO_P_TehcsButts_Main, false);
    show(h.DIO_P_Offers_Main, true);
    h.DIO_P_Do_Refresh_Main_Three_Butts();
}

// Leads back to the kind buttons and not to the slots, since nothing was chosen. The mode is reset
// here just as after a choice.
void OfferKindsHub::DIO_P_Technologies_P_TabOn_Close() {
    GamePlayScr& h = hub();
    h.DIO_P_Do_Restore_Cards();
    h.DIO_P_Tecknologies_What_Function_Chosen_HS = tabula::kNull;
    show(h.DIO_P_TehcsButts_Main, false);
    show(h.DIO_P_OffersButts_Main, true);
}

// --- Amounts --------------------------------------------------------------------------------------

void OfferKindsHub::DIO_P_TabOn_OfferButt_Gold_Send() { open_amount(hub(), kAmountKinds[0]); }
void OfferKindsHub::DIO_P_TabOn_OfferButt_Gold_Ask() { open_amount(hub(), kAmountKinds[1]); }
void OfferKindsHub::DIO_P_TabOn_OfferButt_Food_Send() { open_amount(hub(), kAmountKinds[2]); }
void OfferKindsHub::DIO_P_TabOn_OfferButt_Food_Ask() { open_amount(hub(), kAmountKinds[3]); }
void OfferKindsHub::DIO_P_TabOn_OfferButt_Recruits_Send() { open_amount(hub(), kAmountKinds[4]); }
void OfferKindsHub::DIO_P_TabOn_OfferButt_Recruits_Ask() { open_amount(hub(), kAmountKinds[5]); }

// Corrects the text after each change: first down to the player's stock, then up to 0, then down
// to the largest amount. With a stock of 300, "500" becomes "300" and can be confirmed.
void OfferKindsHub::DIO_P_Resouces_P_TabOn_InputField() {
    GamePlayScr& h = hub();
    tabula::TextField* field = DIO_P_Resources_Inputfield_If;
    if (!field) return;
    bool usable = true;
    std::string text = field->text();
    // A lone minus is turned into 0 straight away, so a negative number cannot be begun by typing
    // its sign.
    if (text == "-") {
        text = "0";
        usable = false;
    }
    const AmountKind* k = amount_kind(h.DIO_P_Recources_What_Function_Chosen_HS);
    // Only a send has a stock to be capped at; an ask is limited by kAmountMax alone.
    if (!text.empty() && k && k->stock)
        if (const DataClass_Ctr* me = country_data(h, player_id(h)); me && amount_number(text) > me->*k->stock)
            text = std::to_string(me->*k->stock);
    // Comes after the stock cap on purpose: with a stock of 0, "5" has just become "0" and must
    // leave the confirm button off.
    if (text.empty() || amount_number(text) <= 0) {
        text = "0";
        usable = false;
    }
    // Writing the number back out drops leading zeros: "0250", typed behind the shown 0, becomes
    // "250".
    text = std::to_string(std::min(amount_number(text), kAmountMax));
    // The field is touched only when the text differs, so the caret stays put while valid digits
    // are typed.
    if (text != field->text()) set_amount_text(field, text);
    set_interactable(DIO_P_Resources_Button_Confirm, usable);
}

// Reads and checks the field again instead of relying on the button's state. With no positive
// amount or no known mode it returns with the sub-panel still open.
void OfferKindsHub::DIO_P_Resouces_P_TabOn_Confirm() {
    GamePlayScr& h = hub();
    h.DIO_P_Do_Restore_Cards();
    const std::string text = DIO_P_Resources_Inputfield_If ? DIO_P_Resources_Inputfield_If->text() : std::string();
    const std::int64_t v = amount_number(text);
    const AmountKind* k = amount_kind(h.DIO_P_Recources_What_Function_Chosen_HS);
    if (text.empty() || v <= 0 || !k) return;
    // The clamp comes before the narrowing, so a saturated number cannot overflow the int.
    const int amount = static_cast<int>(std::min(v, kAmountMax));
    const std::string label = offer_button_label(h, k->button);
    h.DIO_P_Do_Off_All_Br_Offers();
    // An item of the same kind is replaced, not added to: sending 100 and then 250 leaves one item
    // of 250. If there is no slot at all the field keeps its text, but the sub-panel still closes.
    if (const int slot = offer_slot_for(h, k->mode, true); slot >= 0) {
        offer_put_item(h, slot, k->button, label + ": " + h.UI_Do_Set_ResourceAmount_With_Spaces_InUI(amount), Str(k->mode), amount);
        set_amount_text(DIO_P_Resources_Inputfield_If, "0");
    }
    // The call is made even when the bundle holds no opposite item; the slot passed is then -1.
    h.DIO_P_Do_Clear_Slot(offer_slot_of(h, k->opposite));
    show(h.DIO_P_Resources_Main, false);
    show(h.DIO_P_Offers_Main, true);
    h.DIO_P_Do_Refresh_Main_Three_Butts();
}

// Returns to the kind buttons and leaves the typed text; open_amount writes a new 0 the next time.
void OfferKindsHub::DIO_P_Resouces_P_TabOn_Cancel() {
    GamePlayScr& h = hub();
    h.DIO_P_Do_Restore_Cards();
    show(h.DIO_P_Resources_Main, false);
    show(h.DIO_P_OffersButts_Main, true);
    h.DIO_P_Do_Refresh_Main_Three_Butts();
}

// --- The join-war list ----------------------------------------------------------------------------

void OfferKindsHub::DIO_P_TabOn_WarJoin_I() { start_join_list(hub(), &OfferKindsHub::DIO_P_TabOn_WarJoin_I_ie); }
void OfferKindsHub::DIO_P_TabOn_WarJoin_You() { start_join_list(hub(), &OfferKindsHub::DIO_P_TabOn_WarJoin_You_ie); }

// The list is built between two short waits while the waiting panel is up. Hiding that panel must
// stay the last step, because it is also what lets start_join_list accept another tap.
tabula::Task OfferKindsHub::DIO_P_TabOn_WarJoin_I_ie() {
    GamePlayScr& h = hub();
    co_await tabula::Wait{0.001};
    h.DIO_P_LIST_WhatMode = Str("i_JoinWar");
    h.DIO_P_LIST_SelectedCountry = -1;
    // Opening fills the rows and decides which are active, so it comes before they are ordered. It
    // reads the mode, which therefore has to be set above.
    DIO_P_LIST_P_DoOpen();
    country_rows_order(h, DIO_P_SearchList().rows, DIO_P_Filters());
    co_await tabula::Wait{0.001};
    show(h.WAI_P_Main, false);
}

// The same steps as for the player's own side; the mode alone makes the list hide the selected
// country's enemies instead of the player's.
tabula::Task OfferKindsHub::DIO_P_TabOn_WarJoin_You_ie() {
    GamePlayScr& h = hub();
    co_await tabula::Wait{0.001};
    h.DIO_P_LIST_WhatMode = Str("you_JoinWar");
    h.DIO_P_LIST_SelectedCountry = -1;
    DIO_P_LIST_P_DoOpen();
    country_rows_order(h, DIO_P_SearchList().rows, DIO_P_Filters());
    co_await tabula::Wait{0.001};
    show(h.WAI_P_Main, false);
}

// Gathered anew from the hub's members on each call, so there is no stored copy to keep in step
// with them.
CountrySearchList OfferKindsHub::DIO_P_SearchList() {
    GamePlayScr& h = hub();
    return country_search_list(h.DIO_P_Country_BG, DIO_P_Country_Search_Results_BG, DIO_P_Country_Search_NothingFound_BG,
                               DIO_P_Country_Search_Other_BG, DIO_P_Search_Search_Butt, DIO_P_Search_Cancel_Butt,
                               DIO_P_Search_InpitField);
}

// One triple per sort key, for regions, armies and attitude, and inside each the up, down and off
// marks. The order carries the meaning, as no names go along.
CountryListFilters OfferKindsHub::DIO_P_Filters() const {
    return {{{DIO_P_Regs_Preor_UP, DIO_P_Regs_Preor_Down, DIO_P_Regs_Preor_Off},
             {DIO_P_Armies_Preor_UP, DIO_P_Armies_Preor_Down, DIO_P_Armies_Preor_Off},
             {DIO_P_Attitude_Preor_UP, DIO_P_Attitude_Preor_Down, DIO_P_Attitude_Preor_Off}}};
}

// Fills the list in passes: first every country with a region is shown and painted, then those
// that make no sense as a target are hidden, and finally the rows left are counted for the height.
// The row index is the country id throughout.
void OfferKindsHub::DIO_P_LIST_P_DoOpen() {
    GamePlayScr& h = hub();
    const int a = player_id(h);
    const int p = h.SelectedCountry_diplomacy;
    for (tabula::Node* off : {h.DIO_P_CA_Main, h.DIO_P_CP_Main, h.DIO_P_Offers_Main, h.DIO_P_OffersButts_Main}) show(off, false);
    show(h.DIO_P_CtrsList_Main, true);
    country_search_reset(DIO_P_SearchList(), h._LanguageScr ? h._LanguageScr->OTH_Txt_Find_S : Str());

    const bool mine = h.DIO_P_LIST_WhatMode == "i_JoinWar";
    if (DIO_P_List_Title_Main_Txt)
        DIO_P_List_Title_Main_Txt->text = text_of(h, mine ? &LanguageScr::DIO_P_IJoinWar_Title_S : &LanguageScr::DIO_P_YouJoinWar_Title_S);
    // The country that would enter the war: the player for "i_JoinWar", the selected country
    // otherwise.
    const int joining = mine ? a : p;
    const std::size_t n = h.DIO_P_Country_BG.size();
    for (std::size_t k = 0; k < n; ++k) {
        const int i = static_cast<int>(k);
        tabula::Image* bg = h.DIO_P_Country_BG[k];
        if (!bg) continue;
        const DataClass_Ctr* c = country_data(h, i);
        // A country without a record or without regions cannot be a target, and its labels are
        // left unfilled.
        if (!c || c->Ctr_Regions_Amt < 1) {
            bg->node()->set_active(false);
            continue;
        }
        bg->node()->set_active(true);
        set_number(at(h.DIO_P_Country_Regs, i), c->Ctr_Regions_Amt);
        set_number(at(h.DIO_P_Country_Armies, i), c->Ctr_Armies_Amt);
        // The attitude shown is the listed country's towards the player, taken from that country's
        // record at the player's id; 0 when there is no such entry.
        set_number(at(h.DIO_P_Country_Attitudes, i),
                   a >= 0 && static_cast<std::size_t>(a) < c->Octrs_Attitudes.size() ? c->Octrs_Attitudes[static_cast<std::size_t>(a)] : 0);
        Color back, circle;
        status_colours(h, h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(a, i), back, circle);
        bg->color = back;
        if (tabula::Image* c_img = at(h.DIO_P_Country_Circles, i)) c_img->color = circle;
    }
    // The joining side's enemies and the targets chosen already; the two sides themselves.
    for (std::size_t k = 0; k < n; ++k) {
        const int j = static_cast<int>(k);
        // Hides countries the joining side already fights, and targets already in the bundle under
        // the same mode. A country chosen under "i_JoinWar" can thus still be picked under
        // "you_JoinWar".
        bool hide = h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(joining, j) == "war";
        for (std::size_t s = 0; s < h.DIO_P_ChosenOffers_Str.size() && !hide; ++s)
            hide = h.DIO_P_ChosenOffers_Str[s] == h.DIO_P_LIST_WhatMode && argument_of(h, s) == j;
        if (hide) show(h.DIO_P_Country_BG[k] ? h.DIO_P_Country_BG[k]->node() : nullptr, false);
    }
    // Neither the player nor the partner can be the target of the war they discuss.
    for (int side : {a, p})
        if (tabula::Image* bg = at(h.DIO_P_Country_BG, side)) bg->node()->set_active(false);
    // Counted afresh at the end because the hiding passes can hit the same row twice, so
    // subtracting along the way would give too few.
    int rows = 0;
    for (tabula::Image* bg : h.DIO_P_Country_BG)
        if (bg && bg->node()->active()) ++rows;
    // Five rows need 32 * 5 + 3 + 64 = 227. An empty list keeps the height of one row, 99.
    if (tabula::Layout* content = h.DIO_P_ListContent_Transform ? h.DIO_P_ListContent_Transform->get<tabula::Layout>() : nullptr)
        content->size.y = kRowHeight * static_cast<float>(std::max(rows, 1)) + kListSpare + kListHeaders;
}

// Makes the tapped country the target of a join-war item. The list closes as soon as a row is
// recognised; a negative slot changes nothing.
void OfferKindsHub::DIO_P_List_TabOn_Country() {
    GamePlayScr& h = hub();
    const int i = tabula::take_tapped_slot(h.DIO_P_Country_Outlines);
    if (i < 0) return;
    h.DIO_P_LIST_SelectedCountry = i;
    show(h.DIO_P_CtrsList_Main, false);
    const bool mine = h.DIO_P_LIST_WhatMode == "i_JoinWar";
    const std::string prefix = text_of(h, mine ? &LanguageScr::OTH_Txt_I_declare_War_On_S : &LanguageScr::OTH_Txt_You_declare_War_On_S);
    const std::string name = static_cast<std::size_t>(i) < h.Ctrs_Names.size() ? h.Ctrs_Names[static_cast<std::size_t>(i)].str() : "";
    h.DIO_P_Do_Off_All_Br_Offers();
    // Each target gets a slot of its own, so several wars can be offered in one bundle. The
    // country id goes in as the argument, which is what the list compares when it hides targets
    // already chosen.
    offer_put_item(h, offer_slot_for(h, "Null", false), mine ? 3 : 4, prefix + name, h.DIO_P_LIST_WhatMode, i);
    offer_back_to_slots(h);
}

// The filter's state is changed first, since the sort reads it from the marks. The sort also ends
// a running search.
void OfferKindsHub::DIO_P_TabOn_Filter_Regs() {
    country_list_toggle(DIO_P_Filters(), kFilterRegions);
    DIO_P_list_Do_Sort();
}
void OfferKindsHub::DIO_P_TabOn_Filter_Armies() {
    country_list_toggle(DIO_P_Filters(), kFilterArmies);
    DIO_P_list_Do_Sort();
}
void OfferKindsHub::DIO_P_TabOn_Filter_Attitude() {
    country_list_toggle(DIO_P_Filters(), kFilterAttitude);
    DIO_P_list_Do_Sort();
}

// The search is reset before the rows are ordered, so the filters act on the whole list and not on
// what a search left.
void OfferKindsHub::DIO_P_list_Do_Sort() {
    GamePlayScr& h = hub();
    const CountrySearchList list = DIO_P_SearchList();
    country_search_reset(list, h._LanguageScr ? h._LanguageScr->OTH_Txt_Find_S : Str());
    country_rows_order(h, list.rows, DIO_P_Filters());
}

// The rows go back into filter order before the search, so each search starts from the same
// arrangement.
void OfferKindsHub::DIO_P_Search_butt_Find() {
    country_rows_order(hub(), DIO_P_SearchList().rows, DIO_P_Filters());
    DIO_P_Search_Do_Find();
}

// Sorting already resets the search, which is all that cancelling needs.
void OfferKindsHub::DIO_P_Search_butt_Cancel() { DIO_P_list_Do_Sort(); }

void OfferKindsHub::DIO_P_Search_Do_Find() {
    GamePlayScr& h = hub();
    const CountrySearchList list = DIO_P_SearchList();
    const std::string text = DIO_P_Search_InpitField ? DIO_P_Search_InpitField->text() : std::string();
    // Only rows the list shows take part: a country the join-war filter hid is no hit, so the
    // results header never heads an empty group.
    country_search_find(list, text, h.Ctrs_Names, [&h, &list](std::size_t c) {
        // The bounds test stands before the row is read, as the names list may be longer than the
        // rows. The function holds references to locals, so it must not be kept beyond this call.
        const DataClass_Ctr* d = country_data(h, static_cast<int>(c));
        return d && d->Ctr_Regions_Amt >= 1 && c < list.rows.size() && list.rows[c] && list.rows[c]->active();
    });
}

// --- The region-pick map --------------------------------------------------------------------------

void OfferKindsHub::DIO_P_TabOn_OfferButt_Region_Send() {
    GamePlayScr& h = hub();
    open_region_map(h, "regionSend", player_id(h));
}

void OfferKindsHub::DIO_P_TabOn_OfferButt_Region_Ask() {
    GamePlayScr& h = hub();
    open_region_map(h, "regionAsk", h.SelectedCountry_diplomacy);
}

// Opens the map for the mode and owner set by open_region_map and starts with nothing marked, so
// an earlier selection is not carried over.
void OfferKindsHub::DIO_P_MAP_P_DoOpen() {
    GamePlayScr& h = hub();
    for (tabula::Node* off : {h.DIO_P_CA_Main, h.DIO_P_CP_Main, h.DIO_P_Offers_Main, h.DIO_P_OffersButts_Main}) show(off, false);
    const bool send = sending_regions(h);
    if (DIO_P_MAP_MainTitle)
        DIO_P_MAP_MainTitle->text = text_of(h, send ? &LanguageScr::DIO_P_RegionsTransfer_Title_S : &LanguageScr::DIO_P_RegionsAsk_Title_S);
    show(h.DIO_P_Map_Main, true);
    const int owner = h.DIO_P_MAP_WhatCountryOf;
    const Color unselected = send ? h.Col_UI_Map_Region_Send_UnSelected : h.Col_UI_Map_Region_Ask_UnSelected;
    for (std::size_t r = 0; r < h.DIO_P_MAP_MapRegions.size(); ++r) {
        // A region is the owner's by its recorded owner: another country of the same colour keeps its own.
        const RegScr* reg = hub_objects::region(h, static_cast<int>(r));
        if (tabula::Image* img = h.DIO_P_MAP_MapRegions[r])
            img->color = reg && reg->MyData && reg->MyData->Reg_CurrentOwner == owner ? unselected : h.Col_UI_Map_Neutral;
    }
    // Both directions are wiped, though a mode uses just one. Marks and count must be reset
    // together: the count is kept by adding and subtracting and is not recounted from the marks.
    for (tabula::StrArray* marks : {&h.DIO_P_MAP_MapRegions_A_IsMarked, &h.DIO_P_MAP_MapRegions_P_IsMarked})
        for (std::size_t r = 0; r < marks->size(); ++r) (*marks)[r] = kNO;
    h.DIO_P_MAP_SelectedRegions_Amount = 0;
    region_count_label(h);
}

// Switches one region's mark on or off. Regions of other countries ignore the tap, although they
// are drawn on the same map.
void OfferKindsHub::DIO_P_MAP_P_TabOn_Region() {
    GamePlayScr& h = hub();
    const int r = tabula::take_tapped_slot(h.DIO_P_MAP_MapRegions_button_Outlinies);
    if (r < 0) return;
    const int owner = h.DIO_P_MAP_WhatCountryOf;
    const RegScr* reg = hub_objects::region(h, r);
    if (!reg || !reg->MyData || reg->MyData->Reg_CurrentOwner != owner) return;
    const bool send = sending_regions(h);
    // A holds the regions the player sends, P those asked of the partner; confirm reads the same
    // pair by the same rule.
    tabula::StrArray& marks = send ? h.DIO_P_MAP_MapRegions_A_IsMarked : h.DIO_P_MAP_MapRegions_P_IsMarked;
    if (static_cast<std::size_t>(r) >= marks.size()) return;
    tabula::Image* img = at(h.DIO_P_MAP_MapRegions, r);
    // The owner has to keep one region: with five, four can be marked; with one, the limit is 0
    // and no mark is possible.
    const int limit = regions_of(h, owner) - 1;
    int& count = h.DIO_P_MAP_SelectedRegions_Amount;
    // Unmarking is tried before the limit is looked at, so it still works when the limit is
    // reached.
    if (marks[static_cast<std::size_t>(r)] == kYES) {
        if (img) img->color = send ? h.Col_UI_Map_Region_Send_UnSelected : h.Col_UI_Map_Region_Ask_UnSelected;
        marks[static_cast<std::size_t>(r)] = kNO;
        --count;
    } else if (count < limit) {
        if (img) img->color = send ? h.Col_UI_Map_Region_Send_Selected : h.Col_UI_Map_Region_Ask_Selected;
        marks[static_cast<std::size_t>(r)] = kYES;
        ++count;
    } else {
        // At the limit colour, mark and count stay as they are and a warning for the direction is
        // raised.
        h.M_UI_Wrm_Do_Add(send ? 7 : 8);
    }
    region_count_label(h);
}

// Turns the marks into one item of the bundle. With nothing marked it acts as the back button, so
// no empty region item arises.
void OfferKindsHub::DIO_P_MAP_P_TabOn_Confirm() {
    GamePlayScr& h = hub();
    const int count = h.DIO_P_MAP_SelectedRegions_Amount;
    if (count <= 0) {
        h.DIO_P_MAP_P_TabOn_Back();
        return;
    }
    show(h.DIO_P_Map_Main, false);
    const bool send = sending_regions(h);
    const int button = send ? 10 : 11;
    const std::string label = offer_button_label(h, button);
    h.DIO_P_Do_Off_All_Br_Offers();
    // An earlier region item of the same direction is replaced.
    if (const int slot = offer_slot_for(h, h.DIO_P_MAP_WhatMode.view(), true); slot >= 0) {
        const tabula::StrArray& from = send ? h.DIO_P_MAP_MapRegions_A_IsMarked : h.DIO_P_MAP_MapRegions_P_IsMarked;
        tabula::StrArray& to = send ? h.DIO_P_ChosenOffers_A_Regions_Str : h.DIO_P_ChosenOffers_P_Regions_Str;
        // The whole list is copied, including the unmarked entries, so the regions of a replaced
        // item do not linger. The shorter of the two lists sets the range.
        for (std::size_t r = 0; r < from.size() && r < to.size(); ++r) to[r] = from[r];
        // The slot's argument is only the number of regions; which ones they are stands in the
        // list copied above, one list per direction.
        offer_put_item(h, slot, button, label + ": " + std::to_string(count), h.DIO_P_MAP_WhatMode, count);
    }
    offer_back_to_slots(h);
}

// The depth scale stays 1. A value that is not a whole step from 0 to 9 leaves the map as it is.
void OfferKindsHub::DIO_P_MAP_ZoomingBySlider(float _Value) {
    if (!DIO_P_MAP_Transform) return;
    if (const std::optional<float> s = map_zoom_scale(_Value)) DIO_P_MAP_Transform->local_scale = tabula::Vec3{*s, *s, 1};
}
