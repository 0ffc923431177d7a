// The events bar: one small row per used inbox slot of the current player, with the sender's flag, an
// icon for what the message is and the receiver's flag; the row tap that opens the message dialog and
// the bulk buttons that ask before they answer every row.
#include <cstddef>
#include <string_view>

#include "diplomacy/country_scr.h"
#include "diplomacy/offers.h"
#include "platform/ui.h"
#include "platform/ui_build.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "ui/diplomacy/diplomacy_screens_hub.h"
#include "ui/diplomacy/inbox.h"

using hub_objects::at;
using hub_objects::country_data;
using hub_objects::show;
using hub_objects::shown;
using tabula::Color;
using tabula::kNull;
using tabula::Str;

namespace inbox {

// An id without a country record counts as holding no region, so callers can pass ids straight
// from a message.
bool holds_region(const GamePlayScr& h, int id) {
    const DataClass_Ctr* c = country_data(h, id);
    return c && c->Ctr_Regions_Amt > 0;
}

// k is 0-based while the fields count from 1: k = 0 reads Eve_Issue_1 and k = 6 reads Eve_Issue_7.
// The seven lists need not be equally long; a slot past the end of one reads as kNull, the same as
// an empty item.
Str item(const DataClass_Ctr& c, int k, std::size_t s) {
    const tabula::StrArray* items[7] = {&c.Eve_Issue_1, &c.Eve_Issue_2, &c.Eve_Issue_3, &c.Eve_Issue_4,
                                        &c.Eve_Issue_5, &c.Eve_Issue_6, &c.Eve_Issue_7};
    if (k < 0 || k >= 7 || s >= items[k]->size()) return kNull;
    return (*items[k])[s];
}

// The number stored beside item k of slot s, with the same 0-based k as item(). Out of range gives
// 0, which a caller cannot tell from a stored 0.
int item_int(const DataClass_Ctr& c, int k, std::size_t s) {
    const std::vector<int>* ints[7] = {&c.Eve_Issue_1_Int, &c.Eve_Issue_2_Int, &c.Eve_Issue_3_Int, &c.Eve_Issue_4_Int,
                                       &c.Eve_Issue_5_Int, &c.Eve_Issue_6_Int, &c.Eve_Issue_7_Int};
    if (k < 0 || k >= 7 || s >= ints[k]->size()) return 0;
    return (*ints[k])[s];
}

// A missing entry gives a default-made sprite and not the row's previous one, so assigning the
// result always replaces the picture.
tabula::Sprite kind_icon(const GamePlayScr& h, int entry) {
    const tabula::Image* i = at(h.DIO_P_OffersButts_Ico, entry);
    return i ? i->sprite : tabula::Sprite{};
}

// When the country has no entry in the flags list the image keeps the sprite it had; paint_row
// leans on this as rows are painted again and again.
void set_flag(const GamePlayScr& h, tabula::Image* image, int country) {
    if (!image) return;
    if (const tabula::WorldSprite* f = at(h.Ctrs_Flags_and_Colors, country)) image->sprite = f->sprite;
}

}  // namespace inbox

namespace {

// -1 stands for no player data.
int player_id(const GamePlayScr& h) { return h.MyData ? h.MyData->Game_Player_Currenting : -1; }

enum class Hue { Green, Red, Blue };

// The icon of a message of one item, by its first item: the kind button's picture (an entry of the
// kind buttons' icons) or the handshake, its colour, and what the flags show instead.
enum class Flags { Parties, LeftNamed, RightArmy, RightRecruits };
// One table line: the item's key and how its row is drawn. flags defaults to Parties, so lines
// that give three values keep the sender's and receiver's flags.
struct RowIcon {
    std::string_view key;
    int entry;  // -1: the handshake
    Hue hue;
    Flags flags = Flags::Parties;
};
// Searched from the top and the first equal key wins. The entry numbers index
// DIO_P_OffersButts_Ico, so they must follow the order of the kind buttons: goldSend is 14 here
// and in the offer panel alike. A key that is not listed leaves the row's icon as it was.
constexpr RowIcon kRowIcons[] = {
    {"war", 1, Hue::Red},
    {"peace", 2, Hue::Green},
    {"i_JoinWar", 1, Hue::Green},
    {"you_JoinWar", 1, Hue::Blue},
    {"vassalage", 5, Hue::Green},
    {"freedom", 5, Hue::Green},
    {"vassalageBr", 5, Hue::Green},
    {"alliance", 6, Hue::Green},
    {"trade", 7, Hue::Green},
    {"pact", 8, Hue::Green},
    {"pass", 9, Hue::Green},
    {"allianceBr", 6, Hue::Red},
    {"tradeBr", 7, Hue::Red},
    {"pactBr", 8, Hue::Red},
    {"passBr", 9, Hue::Red},
    {"regionSend", 10, Hue::Green},
    {"technologySend", 12, Hue::Green},
    {"goldSend", 14, Hue::Green},
    {"foodSend", 16, Hue::Green},
    {"recruitsSend", 18, Hue::Green},
    {"regionAsk", 11, Hue::Blue},
    {"technologyAsk", 13, Hue::Blue},
    {"goldAsk", 15, Hue::Blue},
    {"foodAsk", 17, Hue::Blue},
    {"recruitsAsk", 19, Hue::Blue},
    {"attitudePlus", -1, Hue::Green},
    {"attitudeMinus", -1, Hue::Red},
    {"youHaveBeenVassalized", 5, Hue::Blue, Flags::LeftNamed},
    {"yourOwnerHasBeenVassalized", 5, Hue::Blue, Flags::LeftNamed},
    {"yourOwnerLostRegions", 5, Hue::Green, Flags::LeftNamed},
    {"notEnoughGoldForMaintenanceOfArmy", 14, Hue::Red, Flags::RightArmy},
    {"notEnoughFoodForMaintenanceOfArmy", 16, Hue::Red, Flags::RightArmy},
    {"notEnoughGoldForMaintenanceOfRecruits", 14, Hue::Red, Flags::RightRecruits},
    {"notEnoughFoodForMaintenanceOfRecruits", 16, Hue::Red, Flags::RightRecruits},
};

// The return after the switch covers a value outside the three enumerators.
Color hue(const GamePlayScr& h, Hue c) {
    switch (c) {
        case Hue::Green: return h.Col_EVL_ICO_Green;
        case Hue::Red: return h.Col_EVL_ICO_Red;
        case Hue::Blue: return h.Col_EVL_ICO_Blue;
    }
    return h.Col_EVL_ICO_Blue;
}

// Paints one used row. The caller must have checked that s lies inside Eve_Issue_1, Eve_A_Ctr and
// Eve_P_Ctr, which are indexed here without a test, and must have stored the row's item count in
// EVL_Offers_Amount first. The picture is settled in layers: flags, then the icon by content, then
// the icon by answer.
void paint_row(GamePlayScr& h, const DataClass_Ctr& r, std::size_t s) {
    const int row = static_cast<int>(s);
    tabula::Image* left = at(h.EVL_P_CA_Flag, row);
    tabula::Image* right = at(h.EVL_P_CP_Flag, row);
    tabula::Image* icon = at(h.EVL_P_EVE_Ico, row);
    // Rows are reused between messages. An army or recruits notice tints the right image golden,
    // and without this reset the next flag drawn there would keep the tint.
    for (tabula::Image* f : {left, right})
        if (f) f->color = Color::white();
    inbox::set_flag(h, left, r.Eve_A_Ctr[s]);
    inbox::set_flag(h, right, r.Eve_P_Ctr[s]);

    // The status list may be shorter than the issue list; a slot without a status is drawn by its
    // content alone.
    const Str status = s < r.Eve_Offer_WhatStatus.size() ? r.Eve_Offer_WhatStatus[s] : Str();
    const int items = s < h.EVL_Offers_Amount.size() ? h.EVL_Offers_Amount[s] : 1;
    // A bundle of two or more items gets one common icon, and its keys are not looked up. It is
    // red when the offer was terminated or is marked as a threat, otherwise blue.
    if (icon && items > 1) {
        icon->sprite = h.G_Event_ManyEvents_ico;
        const bool threat = s < r.Eve_Offer_IsThreat.size() && r.Eve_Offer_IsThreat[s] == tabula::kYES;
        icon->color = status == eve_status::kTerminated || threat ? h.Col_EVL_ICO_Red : h.Col_EVL_ICO_Blue;
    } else if (icon) {
        const Str key = r.Eve_Issue_1[s];
        for (const RowIcon& e : kRowIcons) {
            if (key != e.key) continue;
            icon->sprite = e.entry < 0 ? h.G_Event_Hands_ico : inbox::kind_icon(h, e.entry);
            icon->color = hue(h, e.hue);
            switch (e.flags) {
                case Flags::Parties: break;
                case Flags::LeftNamed: {
                    // A country id outside the roster names nobody: the sender's flag stays.
                    const int named = inbox::item_int(r, 0, s);
                    // For these notices the number beside the first item is a country id, and that
                    // country's flag takes the sender's place on the left.
                    if (country_data(h, named)) inbox::set_flag(h, left, named);
                    break;
                }
                case Flags::RightArmy:
                case Flags::RightRecruits:
                    if (right) {
                        right->sprite = e.flags == Flags::RightArmy ? h.G_Event_Army_ico : h.G_Event_Recruits_ico;
                        right->color = h.Col_EVL_ICO_Golden;
                    }
                    break;
            }
            break;
        }
    }
    // Runs last so that an answer overrides whatever the content chose: an accepted war message
    // shows the green accepted icon, not the red one from the table.
    if (icon && status == eve_status::kAccepted) {
        icon->sprite = h.G_Event_Accepted_ico;
        icon->color = h.Col_EVL_ICO_Green;
    } else if (icon && status == eve_status::kRejected) {
        icon->sprite = h.G_Event_Rejected_ico;
        icon->color = h.Col_EVL_ICO_Red;
    }
}

}  // namespace

// Rebuilds the bar from the country's record, and also tidies the record: a message with a side
// that holds no region any more is emptied, not just hidden. Without a record the count is 0 and
// the title hidden, while the rows stay as they were.
void DiplomacyScreensHub::EVL_P_Do_SetPlayerEvents(int _WhatCountry) {
    GamePlayScr& h = hub();
    show(EVL_P_ButtonsTitle, false);
    EVL_Events_Amount = 0;
    DataClass_Ctr* r = country_data(h, _WhatCountry);
    if (!r) return;
    const std::size_t slots = r->Eve_Issue_1.size();
    // Only grows, so entries past the current slots may hold counts from an earlier call.
    if (EVL_Offers_Amount.size() < slots) EVL_Offers_Amount.resize(slots, 0);
    for (std::size_t s = 0; s < slots; ++s) {
        // The size tests stand before the indexing they guard. Both sides must still hold a region
        // for the message to stay.
        const bool used = r->Eve_Issue_1[s] != kNull && s < r->Eve_A_Ctr.size() && s < r->Eve_P_Ctr.size() &&
                          inbox::holds_region(h, r->Eve_A_Ctr[s]) && inbox::holds_region(h, r->Eve_P_Ctr[s]);
        show(at(EVL_P_GOB, static_cast<int>(s)), used);
        if (!used) {
            // A kNull first issue is what marks a slot as free; the other six items are left in
            // place and do not matter while it is kNull.
            r->Eve_Issue_1[s] = kNull;
            continue;
        }
        ++EVL_Events_Amount;
        int items = 1;
        // Counts the filled items beside the first: items 1, 2 and 4 set give 3. A slot with
        // status kEvents stays at 1 whatever its other items hold, so its row is drawn by the
        // first key.
        if (s >= r->Eve_Offer_WhatStatus.size() || r->Eve_Offer_WhatStatus[s] != eve_status::kEvents)
            for (int k = 1; k < 7; ++k)
                if (inbox::item(*r, k, s) != kNull) ++items;
        EVL_Offers_Amount[s] = items;
        paint_row(h, *r, s);
    }
    show(EVL_P_ButtonsTitle, EVL_Events_Amount > 0);
}

// A negative slot means no row was tapped. The selection is stored before the dialog opens.
void DiplomacyScreensHub::EVL_P_TabOn_EveGob() {
    const int s = tabula::take_tapped_slot(EVL_P_Outlines);
    if (s < 0) return;
    EVL_WhatEveSelected = s;
    DVE_P_DoOpen(s, true);
}

// The panels are closed even for a code that bulk_key does not know; then no question follows.
void DiplomacyScreensHub::EVL_P_TabOn_Buttons(std::string_view _Code) {
    GamePlayScr& h = hub();
    h.CH_P_OffAllPanels();
    if (const std::string_view key = inbox::bulk_key(_Code); !key.empty()) h.SUR_P_DoAsk(key);
}

// Frees a slot of the current player, whichever country the bar was last built for.
void DiplomacyScreensHub::EVL_P_Do_DeleteSlot(int _Slot) {
    GamePlayScr& h = hub();
    DataClass_Ctr* r = country_data(h, player_id(h));
    if (r && _Slot >= 0 && static_cast<std::size_t>(_Slot) < r->Eve_Issue_1.size()) r->Eve_Issue_1[static_cast<std::size_t>(_Slot)] = kNull;
    // Only a shown row was counted (a list without rows counts every slot).
    tabula::Node* row = at(EVL_P_GOB, _Slot);
    // The row's visibility must be read before it is hidden below. A second call for the same row
    // finds it hidden and leaves the count alone.
    if (!row || shown(row)) --EVL_Events_Amount;
    show(row, false);
}
