// The offer panel: the player's and the partner's cards, the bundle under composition in its item
// slots, the kind buttons with their enabling rules, the kinds that go in at once, and Send and
// Threaten, which hand the bundle to the partner's country.
#include <string>
#include <utility>
#include <vector>

#include "diplomacy/country_scr.h"
#include "platform/ui.h"
#include "platform/ui_build.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "texts/language_scr.h"
#include "ui/diplomacy/diplomacy_screens_hub.h"
#include "ui/diplomacy/offer_items.h"
#include "ui/panels/country_card.h"

using hub_objects::at;
using hub_objects::country_data;
using hub_objects::show;
using hub_objects::shown;
using tabula::Color;
using tabula::kNO;
using tabula::kNull;
using tabula::kYES;
using tabula::Str;

namespace {

// Gives -1 when no player record is attached. The bounds checks further down turn that id into a
// plain no or a 0, so callers pass it on without testing it.
int player_id(const GamePlayScr& h) { return h.MyData ? h.MyData->Game_Player_Currenting : -1; }
// A negative index, or one past the end of the array, reads as no. Ids such as -1 and relation
// arrays shorter than the country count therefore need no check at the call.
bool yes(const tabula::StrArray& a, int i) { return i >= 0 && static_cast<std::size_t>(i) < a.size() && a[static_cast<std::size_t>(i)] == kYES; }
// A missing record and an independent country both come out negative, so callers test for >= 0 and
// never for a particular negative value.
int overlord_of(const DataClass_Ctr* c) { return c ? c->Ctr_IsVassalOf : -1; }
std::string name_of(const GamePlayScr& h, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < h.Ctrs_Names.size() ? h.Ctrs_Names[static_cast<std::size_t>(i)].str() : std::string();
}
void set_flag(const GamePlayScr& h, tabula::Image* image, int country) {
    // Without a sprite entry for the country the image keeps the flag it had; it is not blanked.
    if (const tabula::WorldSprite* f = at(h.Ctrs_Flags_and_Colors, country); f && image) image->sprite = f->sprite;
}
void set_interactable(tabula::Button* b, bool on) {
    if (b) b->interactable = on;
}
tabula::Button* button_of(tabula::Node* n) { return n ? n->get<tabula::Button>() : nullptr; }

// The colour of country x as the player (record a) sees it, on the partner's card.
Color player_relation(const GamePlayScr& h, const DataClass_Ctr* a, int x) {
    // The first match wins, so the order is the priority: a country that is both ally and trade
    // partner is drawn in the ally colour, and war shows only when none of the three friendlier
    // relations holds. Without a player record the result is the neutral colour.
    if (a && yes(a->Octrs_IsMyVassal, x)) return h.Col_CountryCircle_Vassal_Green;
    if (a && yes(a->Octrs_Alliance, x)) return h.Col_CountryCircle_Ally_Green;
    if (a && yes(a->Octrs_Trade, x)) return h.Col_CountryCircle_Trade_White;
    if (a && yes(a->Octrs_War, x)) return h.Col_CountryCircle_Enemy_Red;
    return h.Col_CountryCircle_Neutra_White;
}

// The record's relation arrays, by list (vassals, allies, trades, wars): the offer panel's cards list
// what the country's own record holds.
bool in_record_list(const DataClass_Ctr& c, int k, int i) {
    // The positions 0 to 3 must stay in the order in which DIO_P_CA_Lists and DIO_P_CP_Lists
    // return their lists, because k is the index of the list being filled. k is not range checked
    // here.
    const tabula::StrArray* arrays[4] = {&c.Octrs_IsMyVassal, &c.Octrs_Alliance, &c.Octrs_Trade, &c.Octrs_War};
    return yes(*arrays[k], i);
}

// The overlord line of a card in the vassal list's place, or the vassal list.
void dependence(const GamePlayScr& h, const DataClass_Ctr& c, tabula::Node* vassals, tabula::Node* block, tabula::Text* text,
                tabula::Image* flag) {
    // Exactly one of the two blocks is visible afterwards. Both are switched before the early
    // return, so a country that has gained its independence since the last fill loses its old
    // overlord line.
    const int o = c.Ctr_IsVassalOf;
    show(vassals, o < 0);
    show(block, o >= 0);
    if (o < 0) return;
    set_flag(h, flag, o);
    if (text) text->text = (h._LanguageScr ? h._LanguageScr->OTH_Txt_DependsOn_S.str() : std::string()) + name_of(h, o);
}


}  // namespace

// --- The cards ----------------------------------------------------------------------------------

void DiplomacyScreensHub::DIO_P_DoSetCountry_A() {
    GamePlayScr& h = hub();
    const int a = player_id(h);
    // The list side is brought forward before the record is looked up, so the card's layout is
    // reset even when there is no record to fill it from.
    show(DIO_P_CA_LAP_Main_P_GOB, false);
    show(DIO_P_CA_List_Main_P_GOB, true);
    const DataClass_Ctr* c = country_data(h, a);
    if (!c) return;
    country_card_head(h, a, DIO_P_CA_Name, DIO_P_CA_Flag, DIO_P_CA_Regs_Amt, DIO_P_CA_Armies_Amt);
    if (DIO_P_CA_Circle) DIO_P_CA_Circle->color = h.Col_CountryCircle_Ally_Green;
    const std::pair<tabula::Text*, int> stocks[3] = {{h.DIO_P_CA_Gold_Amt, c->Ctr_Gold}, {h.DIO_P_CA_Food_Amt, c->Ctr_Food},
                                                     {h.DIO_P_CA_Recruits_Amt, c->Ctr_Recruits}};
    for (const auto& [label, amount] : stocks)
        if (label) label->text = h.UI_Do_Set_ResourceAmount_With_Spaces_InUI(amount);
    dependence(h, *c, DIO_P_CA_List_Vassals_GOB, DIO_P_CA_List_Depence_GOB, DIO_P_CA_List_Depence_Txt, DIO_P_CA_List_Depence_Flag);
    if (c->Ctr_IsVassalOf >= 0 && DIO_P_CA_List_Depence_Circle) DIO_P_CA_List_Depence_Circle->color = h.Col_CountryCircle_Ally_Green;

    // The circle colour here depends on the list k alone, so a country standing in two lists has a
    // different colour in each. The partner's card instead colours by the country i and its
    // relation to the player.
    country_card_fill_lists(
        h, *c, DIO_P_CA_Lists(), [&](int k, int i) { return in_record_list(*c, k, i); },
        [&](int k, int, tabula::Image& circle, tabula::Image*) { circle.color = country_card_list_colour(h, k); });
}

void DiplomacyScreensHub::DIO_P_DoSetCountry_P() {
    GamePlayScr& h = hub();
    const int a = player_id(h);
    const int p = h.SelectedCountry_diplomacy;
    show(DIO_P_CP_LAP_Main_P_GOB, false);
    show(DIO_P_CP_List_Main_P_GOB, true);
    const DataClass_Ctr* c = country_data(h, p);
    const DataClass_Ctr* me = country_data(h, a);
    if (!c) return;
    country_card_head(h, p, DIO_P_CP_Name, DIO_P_CP_Flag, DIO_P_CP_Regs_Amt, DIO_P_CP_Armies_Amt);
    // This is the partner's attitude, read from the partner's own record at the player's index,
    // not the player's attitude towards the partner. A missing entry shows as 0.
    if (DIO_P_CP_Atti_Amt)
        DIO_P_CP_Atti_Amt->text =
            std::to_string(a >= 0 && static_cast<std::size_t>(a) < c->Octrs_Attitudes.size() ? c->Octrs_Attitudes[static_cast<std::size_t>(a)] : 0);
    dependence(h, *c, DIO_P_CP_List_Vassals_GOB, DIO_P_CP_List_Depence_GOB, DIO_P_CP_List_Depence_Txt, DIO_P_CP_List_Depence_Flag);
    // Stays -1 for an independent player. The comparisons below test it for >= 0 first, so that
    // two countries without an overlord are not taken to share one.
    const int my_overlord = overlord_of(me);
    // The overlord's circle takes the ally colour in two cases before the ordinary relation
    // counts: the partner belongs to the player, or both have the same overlord. With player 2
    // under 4 and the partner also under 4, o and my_overlord are both 4 and the circle is green
    // whatever the player's record says of 4.
    if (const int o = c->Ctr_IsVassalOf; o >= 0 && DIO_P_CP_List_Depence_Circle)
        DIO_P_CP_List_Depence_Circle->color = o == a || (my_overlord >= 0 && o == my_overlord) ? h.Col_CountryCircle_Ally_Green
                                                                                                : player_relation(h, me, o);
    // A partner that is the player's overlord gets the ally colour directly, since player_relation
    // knows the player's own vassals but has no case for an overlord.
    if (DIO_P_CP_Circle)
        DIO_P_CP_Circle->color = my_overlord >= 0 && p == my_overlord ? h.Col_CountryCircle_Ally_Green : player_relation(h, me, p);

    const CountryCardLists lists = DIO_P_CP_Lists();
    country_card_fill_lists(
        h, *c, lists, [&](int k, int i) { return in_record_list(*c, k, i); },
        [&](int, int i, tabula::Image& circle, tabula::Image*) { circle.color = player_relation(h, me, i); });
    // The player, and its overlord, in the ally colour in every list of the partner's.
    for (const CountryCardEntries& l : lists) {
        // This has to run after the fill, whose callback has just coloured these two entries by
        // player_relation like any other country.
        if (tabula::Image* mine = at(*l.circles, a)) mine->color = h.Col_CountryCircle_Ally_Green;
        if (tabula::Image* over = at(*l.circles, my_overlord)) over->color = h.Col_CountryCircle_Ally_Green;
    }
}

// The order vassals, allies, trades, wars is the index k that in_record_list and
// country_card_list_colour receive. The entries hold addresses of the hub's own vectors, so
// filling them changes the hub, and they must not outlive it.
CountryCardLists DiplomacyScreensHub::DIO_P_CA_Lists() {
    return {{{DIO_P_CA_List_Vassals_Txt, DIO_P_CA_List_Vassals_Contect, &DIO_P_CA_List_Vassals_Circles, &DIO_P_CA_List_Vassals_Flags,
              &DIO_P_CA_List_Vassals_Outlines},
             {DIO_P_CA_List_Allies_Txt, DIO_P_CA_List_Allies_Contect, &DIO_P_CA_List_Allies_Circles, &DIO_P_CA_List_Allies_Flags,
              &DIO_P_CA_List_Allies_Outlines},
             {DIO_P_CA_List_Trades_Txt, DIO_P_CA_List_Trades_Contect, &DIO_P_CA_List_Trades_Circles, &DIO_P_CA_List_Trades_Flags,
              &DIO_P_CA_List_Trades_Outlines},
             {DIO_P_CA_List_Wars_Txt, DIO_P_CA_List_Wars_Contect, &DIO_P_CA_List_Wars_Circles, &DIO_P_CA_List_Wars_Flags,
              &DIO_P_CA_List_Wars_Outlines}}};
}

// Same order and ownership as the player's lists; the two functions have to be changed together
// with in_record_list.
CountryCardLists DiplomacyScreensHub::DIO_P_CP_Lists() {
    return {{{DIO_P_CP_List_Vassals_Txt, DIO_P_CP_List_Vassals_Contect, &DIO_P_CP_List_Vassals_Circles, &DIO_P_CP_List_Vassals_Flags,
              &DIO_P_CP_List_Vassals_Outlines},
             {DIO_P_CP_List_Allies_Txt, DIO_P_CP_List_Allies_Contect, &DIO_P_CP_List_Allies_Circles, &DIO_P_CP_List_Allies_Flags,
              &DIO_P_CP_List_Allies_Outlines},
             {DIO_P_CP_List_Trades_Txt, DIO_P_CP_List_Trades_Contect, &DIO_P_CP_List_Trades_Circles, &DIO_P_CP_List_Trades_Flags,
              &DIO_P_CP_List_Trades_Outlines},
             {DIO_P_CP_List_Wars_Txt, DIO_P_CP_List_Wars_Contect, &DIO_P_CP_List_Wars_Circles, &DIO_P_CP_List_Wars_Flags,
              &DIO_P_CP_List_Wars_Outlines}}};
}

// --- Opening, slots and main buttons ------------------------------------------------------------

void DiplomacyScreensHub::DIO_P_Do_Restore_Cards() {
    show(DIO_P_CA_LAP_Main_P_GOB, false);
    show(DIO_P_CP_LAP_Main_P_GOB, false);
    show(DIO_P_CA_List_Main_P_GOB, true);
    show(DIO_P_CP_List_Main_P_GOB, true);
}

void DiplomacyScreensHub::DIO_P_Do_Clear_Slot(int _Slot) {
    // An index outside the bundle is ignored, which lets add_at_once pass on the negative result
    // of a search that found nothing.
    if (_Slot < 0 || static_cast<std::size_t>(_Slot) >= DIO_P_ChosenOffers_Str.size()) return;
    show(at(DIO_P_ChosenOffers_GOB, _Slot), false);
    if (tabula::Outline* o = at(DIO_P_ChosenOffers_Outlines, _Slot)) o->enabled = false;
    if (tabula::Image* icon = at(DIO_P_ChosenOffers_Ico, _Slot)) icon->sprite = {};
    if (tabula::Text* label = at(DIO_P_ChosenOffers_Txt, _Slot)) label->text = "Null";
    // This mark alone makes the slot empty for the count, for the kind buttons and for sending.
    // The number in DIO_P_ChosenOffers_Ints stays behind, so it means something only while the
    // slot's kind is not kNull.
    DIO_P_ChosenOffers_Str[static_cast<std::size_t>(_Slot)] = kNull;
}

void DiplomacyScreensHub::DIO_P_DoOpen() {
    GamePlayScr& h = hub();
    h.CRN_Panels_OffAll_BeforeOpenNew();
    if (h.CRN_B_Diplomacy_Butt) h.CRN_B_Diplomacy_Butt->color = h.Col_UI_C_Buton_Selected;
    for (tabula::Node* on : {DIO_P_Main, h.DIO_P_CA_Main, h.DIO_P_CP_Main, h.DIO_P_Offers_Main}) show(on, true);
    for (tabula::Node* off : {h.DIO_P_OffersButts_Main, DIO_P_Resources_Main, DIO_P_TehcsButts_Main, h.DIO_P_CtrsList_Main, h.DIO_P_Map_Main})
        show(off, false);
    DIO_P_DoSetCountry_A();
    DIO_P_DoSetCountry_P();
    show(DIO_P_ChosenOffers_Result_GOB, false);
    // A missing record is treated like a country without regions. The panel still opens in that
    // case, and DIO_P_TabOn_Offer_Add later switches off every kind button by the same test.
    const DataClass_Ctr* me = country_data(h, player_id(h));
    if (!me || me->Ctr_Regions_Amt <= 0) {
        show(DIO_P_ChosenOffers_Result_GOB, true);
        if (DIO_P_ChosenOffers_Result_Txt && h._LanguageScr)
            DIO_P_ChosenOffers_Result_Txt->text = h._LanguageScr->DIO_P_Result_YouHaveNoRegs_S.str();
    }
    // Each opening starts with an empty bundle. The slots are cleared before the buttons are
    // refreshed because the refresh counts the kinds still in them; here it finds 0, which turns
    // Add on and Send and Threaten off.
    for (std::size_t i = 0; i < DIO_P_ChosenOffers_Str.size(); ++i) DIO_P_Do_Clear_Slot(static_cast<int>(i));
    DIO_P_Do_Refresh_Main_Three_Butts();
}

void DiplomacyScreensHub::DIO_P_Do_Refresh_Main_Three_Butts() {
    // The buttons follow from the number of filled slots n. With four slots, n = 4 turns Add off;
    // deleting one item gives n = 3, which leaves Add untouched and off; at n = 0 Add comes back
    // and the other two go off.
    std::size_t n = 0;
    for (std::size_t i = 0; i < DIO_P_ChosenOffers_Str.size(); ++i)
        if (DIO_P_ChosenOffers_Str[i] != kNull) ++n;
    // Kept as it stands: once full, Add stays off until the bundle is empty or sent.
    if (n == DIO_P_ChosenOffers_Str.size()) set_interactable(DIO_P_OfeersPanel_Button_Add, false);
    if (n > 0) {
        set_interactable(DIO_P_OfeersPanel_Button_Send, true);
        set_interactable(DIO_P_OfeersPanel_Button_Threaten, true);
    } else {
        set_interactable(DIO_P_OfeersPanel_Button_Add, true);
        set_interactable(DIO_P_OfeersPanel_Button_Send, false);
        set_interactable(DIO_P_OfeersPanel_Button_Threaten, false);
    }
}

// --- The kind buttons ---------------------------------------------------------------------------

void DiplomacyScreensHub::DIO_P_TabOn_Offer_Add() {
    GamePlayScr& h = hub();
    const int a = player_id(h);
    const int p = h.SelectedCountry_diplomacy;
    const DataClass_Ctr* ad = country_data(h, a);
    const DataClass_Ctr* pd = country_data(h, p);
    const int a_over = overlord_of(ad), p_over = overlord_of(pd);
    const bool a_vassal = a_over >= 0, p_vassal = p_over >= 0;
    // Taken from the player's record only. DIO_P_TabOn_OfferButt_WarPeace tests the same entry, so
    // the button left visible and the item it adds agree.
    const bool at_war = ad && yes(ad->Octrs_War, p);
    // The bundle is read once up front, because an item already in it can unlock a button that the
    // present relations would forbid: peace, the release of a vassal, freedom, or a war against an
    // overlord.
    bool has_peace = false, has_vassalage_br = false, has_freedom = false, flag_i = false, flag_you = false;
    for (std::size_t i = 0; i < DIO_P_ChosenOffers_Str.size(); ++i) {
        const Str k = DIO_P_ChosenOffers_Str[i];
        const int arg = i < DIO_P_ChosenOffers_Ints.size() ? DIO_P_ChosenOffers_Ints[i] : 0;
        has_peace = has_peace || k == "peace";
        has_vassalage_br = has_vassalage_br || k == "vassalageBr";
        has_freedom = has_freedom || k == "freedom";
        // Set only when the war target is the player's own overlord. For a player under country 7,
        // an i_JoinWar item with argument 7 counts and one with argument 3 does not. The next line
        // does the same for the partner and its overlord.
        flag_i = flag_i || (a_vassal && k == "i_JoinWar" && arg == a_over);
        flag_you = flag_you || (p_vassal && k == "you_JoinWar" && arg == p_over);
    }

    // 1. The kind buttons in the slots' place, scrolled back to their start.
    show(DIO_P_ChosenOffers_Result_GOB, false);
    DIO_P_Do_Restore_Cards();
    show(h.DIO_P_Offers_Main, false);
    show(h.DIO_P_OffersButts_Main, true);
    if (DIO_P_OffersButts_Content) DIO_P_OffersButts_Content->offset.y = 0;

    // 2. Every button shown and usable, with its label.
    const int count = static_cast<int>(DIO_P_OffersButts_GOB.size());
    // The steps below depend on their order: all buttons are reset to shown and usable, steps 3 to
    // 8 take away, step 9 may give the vassalage button back, and step 10 overrides everything.
    auto button = [&](int k) { return button_of(at(DIO_P_OffersButts_GOB, k)); };
    // Switching off leaves the button visible but unusable, for a kind that conditions forbid;
    // hiding removes it, for a kind that does not apply or is already chosen.
    auto off = [&](int k) { set_interactable(button(k), false); };
    auto hide = [&](int k) { show(at(DIO_P_OffersButts_GOB, k), false); };
    for (int k = 0; k < count; ++k) {
        show(DIO_P_OffersButts_GOB[static_cast<std::size_t>(k)], true);
        set_interactable(button(k), true);
        // Buttons 5 to 9 share labels 5 to 15, three for vassalage and two for each of the other
        // four, eleven labels for five buttons. That is where the shift of 6 for the later buttons
        // comes from: button 10 reads 10 + 6 = 16.
        int label = k <= 4 ? k : k + 6;  // buttons 10 to 19 read labels 16 to 25
        // The two tests stand in the same order as in DIO_P_TabOn_OfferButt_Vassalage: 7 goes with
        // freedom, 6 with vassalageBr and 5 with vassalage. Changing one place without the other
        // would make the label differ from the item added.
        if (k == 5) label = pd && yes(pd->Octrs_IsMyVassal, a) ? 7 : ad && yes(ad->Octrs_IsMyVassal, p) ? 6 : 5;
        if (k == 6) label = ad && yes(ad->Octrs_Alliance, p) ? 9 : 8;
        if (k == 7) label = ad && yes(ad->Octrs_Trade, p) ? 11 : 10;
        if (k == 8) label = ad && yes(ad->Octrs_Pact, p) ? 13 : 12;
        if (k == 9) label = ad && yes(ad->Octrs_Pass, p) ? 15 : 14;
        tabula::Text* t = at(DIO_P_OffersButts_Txt, k);
        if (t && h._LanguageScr && static_cast<std::size_t>(label) < h._LanguageScr->DIO_OffersButtons_Names_Ss.size())
            t->text = h._LanguageScr->DIO_OffersButtons_Names_Ss[static_cast<std::size_t>(label)].str();
    }
    // 3. War or peace.
    hide(0);
    // Button 1 adds war and button 2 peace, so one of the two remains after this step; step 8 may
    // hide that one as well.
    hide(at_war ? 1 : 2);
    // 4, 5. A partner that is somebody else's vassal cannot be made a vassal; an alliance with one's
    // own vassal needs its release in the bundle.
    if (p_vassal && p_over != a) off(5);
    // Once vassalageBr is in the bundle the test fails and the alliance button stays usable, so
    // release and alliance can be offered together.
    if (p_vassal && p_over == a && !has_vassalage_br) off(6);
    // 6. No treaty with an enemy unless peace is part of the bundle.
    if (at_war && !has_peace)
        for (int k = 5; k <= 9; ++k) off(k);
    // 7. A vassal allies with its overlord only when freed, and makes no vassal of another.
    if (a_vassal) {
        // For a player under country 4: with partner 4 and no freedom item, alliance goes off
        // while the vassalage button stays usable for asking freedom; with partner 9, vassalage
        // goes off; with partner 4 and freedom in the bundle, neither is touched.
        if (!has_freedom && a_over == p) off(6);
        else if (a_over != p) off(5);
    }
    // 8. What is in the bundle already.
    for (std::size_t i = 0; i < DIO_P_ChosenOffers_Str.size(); ++i) {
        // Both forms of a treaty hide the same button, because one button adds the one or the
        // other depending on the present relation.
        const Str k = DIO_P_ChosenOffers_Str[i];
        if (k == "war") hide(1);
        if (k == "peace") hide(2);
        if (k == "vassalage" || k == "vassalageBr") hide(5);
        if (k == "alliance" || k == "allianceBr") hide(6);
        if (k == "trade" || k == "tradeBr") hide(7);
        if (k == "pact" || k == "pactBr") hide(8);
        if (k == "pass" || k == "passBr") hide(9);
    }
    // 9. Vassalage comes back when every vassal of the pair joins a war against its own overlord.
    const bool joins = (a_vassal && !p_vassal && flag_i) || (!a_vassal && p_vassal && flag_you) || (a_vassal && p_vassal && flag_i && flag_you);
    // Only the usable state is restored, so a button that step 8 hid stays hidden. The second test
    // keeps the rule of step 6, which this line would otherwise undo during a war.
    if (joins && (!at_war || has_peace)) set_interactable(button(5), true);
    // 10. Nothing without a region.
    if (!ad || ad->Ctr_Regions_Amt <= 0)
        for (int k = 0; k < count; ++k) off(k);
}

void DiplomacyScreensHub::DIO_P_TabOn_OfferButt_Close() {
    GamePlayScr& h = hub();
    DIO_P_Do_Restore_Cards();
    show(h.DIO_P_Offers_Main, true);
    show(h.DIO_P_OffersButts_Main, false);
    // Leaves the bundle as it was; the recount only brings the main buttons in line with it.
    DIO_P_Do_Refresh_Main_Three_Butts();
}

// --- Removals -----------------------------------------------------------------------------------

namespace {

// vassalageBr and freedom are not counted here although they end a relation. They can therefore
// stand beside treaties, which the release of a vassal followed by an alliance relies on.
bool breaking(Str k) { return k == "war" || k == "allianceBr" || k == "tradeBr" || k == "passBr" || k == "pactBr"; }
// Peace itself is not in this set, so DIO_P_Do_Off_All_Peace_Offers removes only what depends on
// it and leaves the peace item to its caller.
bool rests_on_peace(Str k) { return k == "vassalage" || k == "alliance" || k == "trade" || k == "pass" || k == "pact"; }

}  // namespace

void DiplomacyScreensHub::DIO_P_Do_Off_All_Br_Offers() {
    for (std::size_t i = 0; i < DIO_P_ChosenOffers_Str.size(); ++i)
        if (breaking(DIO_P_ChosenOffers_Str[i])) DIO_P_Do_Clear_Slot(static_cast<int>(i));
}

// Everything outside the breaking set goes, including peace, amounts, regions, technologies and
// join-war items. Empty slots match as well, and clearing them again changes nothing.
void DiplomacyScreensHub::DIO_P_Do_Off_All_Non_Br_Offers() {
    for (std::size_t i = 0; i < DIO_P_ChosenOffers_Str.size(); ++i)
        if (!breaking(DIO_P_ChosenOffers_Str[i])) DIO_P_Do_Clear_Slot(static_cast<int>(i));
}

void DiplomacyScreensHub::DIO_P_Do_Off_All_Peace_Offers() {
    for (std::size_t i = 0; i < DIO_P_ChosenOffers_Str.size(); ++i)
        if (rests_on_peace(DIO_P_ChosenOffers_Str[i])) DIO_P_Do_Clear_Slot(static_cast<int>(i));
}

void DiplomacyScreensHub::DIO_P_TabOn_Offer_Delete() {
    GamePlayScr& h = hub();
    const int i = tabula::take_tapped_slot(DIO_P_ChosenOffers_Outlines);
    // An index outside the bundle removes nothing, but the buttons are still refreshed below.
    if (i >= 0 && static_cast<std::size_t>(i) < DIO_P_ChosenOffers_Str.size()) {
        // Kind and argument are copied before anything is removed, since clearing a slot
        // overwrites its kind and the tests below still need it.
        const Str kind = DIO_P_ChosenOffers_Str[static_cast<std::size_t>(i)];
        const int arg = static_cast<std::size_t>(i) < DIO_P_ChosenOffers_Ints.size() ? DIO_P_ChosenOffers_Ints[static_cast<std::size_t>(i)] : 0;
        if (kind == "peace") DIO_P_Do_Off_All_Peace_Offers();
        const int a_over = overlord_of(country_data(h, player_id(h)));
        const int p_over = overlord_of(country_data(h, h.SelectedCountry_diplomacy));
        // Undoes what step 9 of DIO_P_TabOn_Offer_Add allowed: without the war against the
        // overlord the vassalage item loses its ground. With the partner under 9, deleting
        // you_JoinWar against 9 also removes vassalage, while deleting you_JoinWar against 5
        // leaves it.
        if ((a_over >= 0 && kind == "i_JoinWar" && arg == a_over) || (p_over >= 0 && kind == "you_JoinWar" && arg == p_over))
            for (std::size_t k = 0; k < DIO_P_ChosenOffers_Str.size(); ++k)
                if (DIO_P_ChosenOffers_Str[k] == "vassalage") DIO_P_Do_Clear_Slot(static_cast<int>(k));
        DIO_P_Do_Clear_Slot(i);
    }
    DIO_P_Do_Refresh_Main_Three_Butts();
}

// --- Send and Threaten --------------------------------------------------------------------------

namespace {

// Send and Threaten share this path and differ only in the value of threat. Without a receiving
// country it returns before changing anything, so the bundle stays in its slots.
void hand_over(GamePlayScr& h, Str threat) {
    const int a = player_id(h);
    CountryScr* receiver = hub_objects::country(h, h.SelectedCountry_diplomacy);
    if (!receiver) return;
    // The items packed to the front in slot order: a bundle whose first slot was emptied still
    // reaches a human partner's inbox whole (it reads an empty first slot as no message).
    std::vector<std::pair<Str, int>> items;
    // Slots holding Null, peace, goldSend become the items peace, goldSend. The list is a copy, so
    // the deductions below do not depend on what the receiver does with its own slots.
    for (std::size_t i = 0; i < h.DIO_P_ChosenOffers_Str.size(); ++i)
        if (h.DIO_P_ChosenOffers_Str[i] != kNull)
            items.emplace_back(h.DIO_P_ChosenOffers_Str[i], i < h.DIO_P_ChosenOffers_Ints.size() ? h.DIO_P_ChosenOffers_Ints[i] : 0);
    // Runs over all of the receiver's slots, not just the filled ones, so that nothing of an
    // earlier bundle remains behind a shorter new one.
    for (std::size_t i = 0; i < receiver->Offers_Strs.size(); ++i) {
        receiver->Offers_Strs[i] = i < items.size() ? items[i].first : kNull;
        if (i < receiver->Offers_Ints.size()) receiver->Offers_Ints[i] = i < items.size() ? items[i].second : 0;
    }
    // Moves the marks: each is copied where the target has room for it, and the source is set back
    // to no in any case, so the next bundle starts without marked regions.
    auto copy_marks = [](tabula::StrArray& to, tabula::StrArray& from) {
        for (std::size_t r = 0; r < from.size(); ++r) {
            if (r < to.size()) to[r] = from[r];
            from[r] = kNO;
        }
    };
    copy_marks(receiver->Offers_A_Regions_Str, h.DIO_P_ChosenOffers_A_Regions_Str);
    copy_marks(receiver->Offers_P_Regions_Str, h.DIO_P_ChosenOffers_P_Regions_Str);
    receiver->Offer_Reason = 0;
    // The items, their numbers, the region marks and the reason must all be in place by now, as
    // this call hands the bundle over for its answer.
    receiver->DipOffers_Receive(a, threat);

    // Only now the sent amounts leave the player: a refusal refunded them, an acceptance paid them,
    // a stored bundle holds them back until the answer.
    if (DataClass_Ctr* me = country_data(h, a))
        for (const auto& [kind, amount] : items) {
            // Only the three send kinds reduce the player's stock: 500 gold with a goldSend item
            // of 120 leaves 380. Amounts asked of the partner are not booked here.
            if (kind == "goldSend") me->Ctr_Gold -= amount;
            if (kind == "foodSend") me->Ctr_Food -= amount;
            if (kind == "recruitsSend") me->Ctr_Recruits -= amount;
        }
    // With the slots empty, the refresh that follows turns Send and Threaten off and Add on, so
    // the same bundle cannot be handed over twice.
    for (std::size_t i = 0; i < h.DIO_P_ChosenOffers_Str.size(); ++i) h.DIO_P_Do_Clear_Slot(static_cast<int>(i));
    h.DIO_P_Do_Refresh_Main_Three_Butts();
    // Comes after the deductions, so that whatever is read from the player's record from here on
    // already has the reduced stocks.
    h.M_UI_Do_SetPlayerPanel();
    h.Regs_Do_Paint_FlagCircles(a);
}

}  // namespace

void DiplomacyScreensHub::DIO_P_TabOn_Offer_Send() { hand_over(hub(), kNO); }
void DiplomacyScreensHub::DIO_P_TabOn_Offer_Threaten() { hand_over(hub(), kYES); }

// --- The kinds added at once --------------------------------------------------------------------

namespace {

// Names the part of the bundle that has to give way before the new item goes in: a friendly item
// drops the breaking ones, a breaking item drops all others. The two sorts therefore do not stay
// together when an item is added this way.
enum class Clear { Breaking, Others };

// The item of that kind from button k, unless one is there already or no slot is empty; the removal
// before, and after it the first item of `then` (when given).
void add_at_once(GamePlayScr& h, int k, const char* kind, Clear first, const char* then = nullptr) {
    // The view goes back to the slots first, whether or not an item is added afterwards.
    h.DIO_P_Do_Restore_Cards();
    show(h.DIO_P_OffersButts_Main, false);
    show(h.DIO_P_Offers_Main, true);
    const std::string text = offer_button_label(h, k);
    if (first == Clear::Breaking) h.DIO_P_Do_Off_All_Br_Offers();
    else h.DIO_P_Do_Off_All_Non_Br_Offers();
    // The empty slot is searched after the removal, so a slot just freed can take the new item. If
    // war in the first slot gives way to trade, trade can go into that same slot.
    if (offer_slot_of(h, kind) < 0) offer_put_item(h, offer_slot_of(h, "Null"), k, text, Str(kind), std::nullopt);
    // Done after the insertion, so the new item does not take the place of the one it replaces:
    // with alliance in the second slot, vassalage goes into another empty slot and the second is
    // emptied afterwards. A search without a result is ignored by the clearing.
    if (then) h.DIO_P_Do_Clear_Slot(offer_slot_of(h, then));
    h.DIO_P_Do_Refresh_Main_Three_Butts();
}

// A treaty or its end: the breaking kind when the two hold the treaty, else the treaty.
void add_treaty(GamePlayScr& h, int k, const tabula::StrArray DataClass_Ctr::*held, const char* kind, const char* br,
                const char* then = nullptr) {
    // The member pointer selects the relation array, so one function serves alliance, trade, pact
    // and pass. Without a player record the treaty itself is offered, not its end.
    const DataClass_Ctr* a = country_data(h, player_id(h));
    // The ending form needs no `then`: removing all non-breaking items already takes out whatever
    // it would name.
    if (a && yes(a->*held, h.SelectedCountry_diplomacy)) add_at_once(h, k, br, Clear::Others);
    else add_at_once(h, k, kind, Clear::Breaking, then);
}

}  // namespace

void DiplomacyScreensHub::DIO_P_TabOn_OfferButt_WarPeace() {
    GamePlayScr& h = hub();
    const DataClass_Ctr* a = country_data(h, player_id(h));
    // The numbers 2 and 1 are the kind buttons that step 3 of DIO_P_TabOn_Offer_Add leaves visible
    // for the same state of war, so the label is read from the button that was tapped.
    if (a && yes(a->Octrs_War, h.SelectedCountry_diplomacy)) add_at_once(h, 2, "peace", Clear::Breaking);
    else add_at_once(h, 1, "war", Clear::Others);
}

void DiplomacyScreensHub::DIO_P_TabOn_OfferButt_Vassalage() {
    GamePlayScr& h = hub();
    const int a = player_id(h), p = h.SelectedCountry_diplomacy;
    const DataClass_Ctr* ad = country_data(h, a);
    const DataClass_Ctr* pd = country_data(h, p);
    // The partner's record is asked first, whether it holds the player as a vassal, and then the
    // player's own. All three outcomes remove only breaking items, so peace, amounts and treaties
    // already chosen stay, except that a new vassalage replaces an alliance.
    if (pd && yes(pd->Octrs_IsMyVassal, a)) add_at_once(h, 5, "freedom", Clear::Breaking);
    else if (ad && yes(ad->Octrs_IsMyVassal, p)) add_at_once(h, 5, "vassalageBr", Clear::Breaking);
    else add_at_once(h, 5, "vassalage", Clear::Breaking, "alliance");
}

void DiplomacyScreensHub::DIO_P_TabOn_OfferButt_Alliance() {
    // The counterpart of the vassalage button: each of the two removes the other's item, so a
    // bundle built with them does not ask for both alliance and vassalage.
    add_treaty(hub(), 6, &DataClass_Ctr::Octrs_Alliance, "alliance", "allianceBr", "vassalage");
}
void DiplomacyScreensHub::DIO_P_TabOn_OfferButt_Trade() { add_treaty(hub(), 7, &DataClass_Ctr::Octrs_Trade, "trade", "tradeBr"); }
void DiplomacyScreensHub::DIO_P_TabOn_OfferButt_Pact() { add_treaty(hub(), 8, &DataClass_Ctr::Octrs_Pact, "pact", "pactBr"); }
void DiplomacyScreensHub::DIO_P_TabOn_OfferButt_Pass() { add_treaty(hub(), 9, &DataClass_Ctr::Octrs_Pass, "pass", "passBr"); }

// --- Back to the list ---------------------------------------------------------------------------

void DiplomacyScreensHub::DIO_P_TabOn_Back() {
    GamePlayScr& h = hub();
    // The visible wait panel serves as the lock: a second tap while the return is running does
    // nothing. The task runner is tested before the panel is shown, because without it nothing
    // here would hide the panel again.
    if (shown(h.WAI_P_Main) || !h.tasks) return;
    show(h.WAI_P_Main, true);
    h.tasks->start(DIO_P_TabOn_Back_ie());
}

tabula::Task DiplomacyScreensHub::DIO_P_TabOn_Back_ie() {
    GamePlayScr& h = hub();
    // Suspends once before the repaint, so the wait panel shown by the caller has a chance to be
    // drawn first.
    co_await tabula::Wait{0.001};
    show(DIL_P_Main, true);
    show(DIO_P_Main, false);
    // The list's colours and the map are redone before the partner's circle is set below; in the
    // other order the list's own colouring could replace it.
    DIL_P_list_Do_Colors_And_Texts();
    DIL_P_Map_Do_Paint();
    // The partner's circle by the player's relation, in place of the marks' colour.
    if (const int s = h.SelectedCountry_diplomacy; s >= 0)
        if (tabula::Image* circle = at(DIL_P_Country_Circles, s)) circle->color = player_relation(h, country_data(h, player_id(h)), s);
    co_await tabula::Wait{0.001};
    // Releases the lock taken in DIO_P_TabOn_Back. Any early exit added above would have to do
    // this too, or Back would stay blocked.
    show(h.WAI_P_Main, false);
}
