// The message dialog of one inbox slot: the sender's card, the message as text (one item) or as lists
// (offers, asks or threats, broken treaties, an answer), and whether Accept and Reject are offered and
// Accept can be pressed. Evaluate-only mode works out the same states without showing anything; the
// bulk answers rely on it. The regions map shows which regions a message moves.
#include <cstddef>
#include <string>
#include <string_view>

#include "diplomacy/country_scr.h"
#include "diplomacy/offers.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "texts/language_scr.h"
#include "texts/text_codes.h"
#include "ui/diplomacy/diplomacy_screens_hub.h"
#include "ui/diplomacy/inbox.h"
#include "ui/diplomacy/map_zoom.h"

using hub_objects::at;
using hub_objects::country_data;
using hub_objects::show;
using tabula::Color;
using tabula::kNull;
using tabula::kYES;
using tabula::Str;

namespace {

int player_id(const GamePlayScr& h) { return h.MyData ? h.MyData->Game_Player_Currenting : -1; }
// An index outside the list, negative ones included, counts as no.
bool yes(const tabula::StrArray& a, int i) { return i >= 0 && static_cast<std::size_t>(i) < a.size() && a[static_cast<std::size_t>(i)] == kYES; }
// Without a table, or outside it, the result is an empty string, so a missing text leaves a label
// blank.
std::string entry(const std::vector<Str>* table, int i) {
    return table && i >= 0 && static_cast<std::size_t>(i) < table->size() ? (*table)[static_cast<std::size_t>(i)].str() : std::string();
}
std::string name_of(const GamePlayScr& h, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < h.Ctrs_Names.size() ? h.Ctrs_Names[static_cast<std::size_t>(i)].str() : std::string();
}
bool marked(const std::shared_ptr<DataClass_Ctr::Eve_regions>& m, std::size_t r) {
    return m && r < m->_Region.size() && m->_Region[r] == kYES;
}

// The circle colour of country c seen from the player.
Color relation_colour(const GamePlayScr& h, int player, int c) {
    // War, trade, vassal and neutral have colours of their own; every other state falls through to
    // the ally green.
    const Str s = h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(player, c);
    if (s == "war") return h.Col_CountryCircle_Enemy_Red;
    if (s == "trade") return h.Col_CountryCircle_Trade_White;
    if (s == "vassal") return h.Col_CountryCircle_Vassal_Green;
    if (s == "neutral") return h.Col_CountryCircle_Neutra_White;
    return h.Col_CountryCircle_Ally_Green;
}

// A technology of a Tech_Code: its name on the technology tree's button, whether a record holds it,
// whether the tree blocks it. A code outside the lines has the name "Null" and no rule.
struct TechItem {
    bool known = false;
    std::string name = "Null";
    const tabula::StrArray* blocked = nullptr;
    std::size_t index = 0;
    // Points at the field of a country record rather than at one country's list, so the same item
    // can be checked for the player and for the sender.
    tabula::StrArray DataClass_Ctr::*held = nullptr;

    // An unknown code answers false here and in is_blocked, so it does not switch Accept off.
    bool holds(const DataClass_Ctr* c) const { return known && c && yes(c->*held, static_cast<int>(index)); }
    bool is_blocked() const { return known && blocked && index < blocked->size() && (*blocked)[index] == kYES; }
};
// Turns a code into tree, line and index, then picks the names, blocks and record field that
// belong to that line.
TechItem tech_item(const GamePlayScr& h, int code) {
    TechItem t;
    const std::optional<Tech> tech = tech_of_code(code);
    if (!tech) return t;
    struct Line {
        const std::vector<tabula::Text*>* names;
        const tabula::StrArray* blocked;
        tabula::StrArray DataClass_Ctr::*held;
    };
    const Line army[3] = {{&h.TCK_P_TButts_Army_1_Line_Txts, &h.TCK_P_TButts_Army_1_Line_IsBlocked, &DataClass_Ctr::Ctr_Tech_Army_Line_1},
                          {&h.TCK_P_TButts_Army_2_Line_Txts, &h.TCK_P_TButts_Army_2_Line_IsBlocked, &DataClass_Ctr::Ctr_Tech_Army_Line_2},
                          {&h.TCK_P_TButts_Army_3_Line_Txts, &h.TCK_P_TButts_Army_3_Line_IsBlocked, &DataClass_Ctr::Ctr_Tech_Army_Line_3}};
    const Line region[4] = {
        {&h.TCK_P_TButts_Region_1_Line_Txts, &h.TCK_P_TButts_Region_1_Line_IsBlocked, &DataClass_Ctr::Ctr_Tech_Region_Line_1},
        {&h.TCK_P_TButts_Region_2_Line_Txts, &h.TCK_P_TButts_Region_2_Line_IsBlocked, &DataClass_Ctr::Ctr_Tech_Region_Line_2},
        {&h.TCK_P_TButts_Region_3_Line_Txts, &h.TCK_P_TButts_Region_3_Line_IsBlocked, &DataClass_Ctr::Ctr_Tech_Region_Line_3},
        {&h.TCK_P_TButts_Region_4_Line_Txts, &h.TCK_P_TButts_Region_4_Line_IsBlocked, &DataClass_Ctr::Ctr_Tech_Region_Line_4}};
    const Line& l = tech->tree == kTechArmyTree ? army[tech->line - 1] : region[tech->line - 1];
    t.known = true;
    t.index = static_cast<std::size_t>(tech->index);
    t.blocked = l.blocked;
    t.held = l.held;
    // The name is read from the tree's own button, so it is whatever that label holds now. A
    // missing label gives an empty name, but the technology still counts as known.
    const tabula::Text* label = t.index < l.names->size() ? (*l.names)[t.index] : nullptr;
    t.name = label ? label->text : std::string();
    return t;
}

// The entry of the kind buttons' icons that stands for a kind in the dialog's lists; -1 for none.
int icon_entry(std::string_view k) {
    // The position in this list is the icon number, so the order must not change: "regionSend"
    // gives 10 and "recruitsAsk" 19. The loop starts at 1 and passes over the empty first entry.
    constexpr std::string_view kinds[20] = {"",           "war",        "peace",          "i_JoinWar",     "you_JoinWar",
                                            "vassalage",  "alliance",   "trade",          "pact",          "pass",
                                            "regionSend", "regionAsk",  "technologySend", "technologyAsk", "goldSend",
                                            "goldAsk",    "foodSend",   "foodAsk",        "recruitsSend",  "recruitsAsk"};
    for (int i = 1; i < 20; ++i)
        if (kinds[i] == k) return i;
    // Broken treaties borrow the icon of the treaty they end, and "freedom" shares the one of
    // "vassalage".
    if (k == "vassalageBr" || k == "freedom") return 5;
    if (k == "allianceBr") return 6;
    if (k == "tradeBr") return 7;
    if (k == "pactBr") return 8;
    if (k == "passBr") return 9;
    return -1;
}

// The kinds whose number is an amount of gold, food or recruits; answer() appends that amount to
// the words.
bool stock_kind(std::string_view k) {
    return k == "goldSend" || k == "goldAsk" || k == "foodSend" || k == "foodAsk" || k == "recruitsSend" || k == "recruitsAsk";
}

// One opening of the dialog: what it shows (open mode only) and the states it works out (both modes).
class Opening {
public:
    // Members are set in the order they are declared, and me is looked up with P, so P has to stay
    // declared before me. The slot must not be negative, which DVE_P_DoOpen checks before it comes
    // here.
    Opening(GamePlayScr& h, int slot, bool open)
        : h(h), s(static_cast<std::size_t>(slot)), open(open), P(player_id(h)), me(country_data(h, P)), t(h._LanguageScr) {}

    void run();

private:
    GamePlayScr& h;
    std::size_t s;
    // False for evaluate-only: widgets stay as they are, while the interactable flags and
    // DVE_P_Reject_Button_IsOn are still set.
    bool open;
    int P;
    // May be null until run() has checked it. The message methods use it without a check and so
    // may be entered from run() alone.
    DataClass_Ctr* me;
    const LanguageScr* t;
    int S = -1;
    const DataClass_Ctr* sender = nullptr;

    std::string text(const Str LanguageScr::*m) const { return t ? (t->*m).str() : std::string(); }
    // The words for a message with a single item; the lists take theirs from other tables.
    std::string solo(int n) const { return entry(t ? &t->DVE_P_Offers_And_Asks_Names_solo_Ss : nullptr, n); }
    std::string amount(int n) const { return h.UI_Do_Set_ResourceAmount_With_Spaces_InUI(n); }
    bool holds(int c) const { return inbox::holds_region(h, c); }
    bool status_between_is_war(int a, int b) const { return h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(a, b) == "war"; }
    bool my(const tabula::StrArray DataClass_Ctr::*a, int c) const { return me && yes(me->*a, c); }
    int my_regions() const { return me ? me->Ctr_Regions_Amt : 0; }

    // Works in both modes and just switches off. run() sets the flag to true before the rules, so
    // one failed rule is enough and a later one cannot undo it.
    void accept_off() {
        if (h.DVE_P_Butt_Accept) h.DVE_P_Butt_Accept->interactable = false;
    }
    // With reject false the player can only acknowledge the message. DVE_P_Reject_Button_IsOn is
    // set in both modes because the bulk answers tell offers from notices by it.
    void buttons(bool reject) {
        if (open) {
            if (h.DVE_P_Butt_Accept) show(h.DVE_P_Butt_Accept->node(), true);
            if (reject && h.DVE_P_Butt_Reject) show(h.DVE_P_Butt_Reject->node(), true);
        }
        if (reject) h.DVE_P_Reject_Button_IsOn = true;
    }
    // Appends by default, so a text is built up from the threat note, the message and the reason
    // in the order of the calls. With replace it drops what was written before.
    void label(const std::string& add, bool replace = false) {
        if (!open || !h.DVE_P_Text_Txt) return;
        if (replace) h.DVE_P_Text_Txt->text = add;
        else h.DVE_P_Text_Txt->text += add;
    }
    void card(int c) {
        if (!open) return;
        inbox::set_flag(h, h.DVE_P_Flag, c);
        if (h.DVE_P_Name) h.DVE_P_Name->text = name_of(h, c);
        if (h.DVE_P_Circle) h.DVE_P_Circle->color = relation_colour(h, P, c);
    }
    // Regions asked or given that have changed hands since the message was written.
    bool a_region_gone(const std::vector<std::shared_ptr<DataClass_Ctr::Eve_regions>>& marks, int owner) const {
        // A slot without marks has nothing to lose and gives false. A marked region that cannot be
        // found counts as gone, like one with another owner.
        const std::shared_ptr<DataClass_Ctr::Eve_regions> m = s < marks.size() ? marks[s] : nullptr;
        if (!m) return false;
        for (std::size_t r = 0; r < m->_Region.size(); ++r) {
            if (m->_Region[r] != kYES) continue;
            const RegScr* reg = hub_objects::region(h, static_cast<int>(r));
            if (!reg || reg->MyData->Reg_CurrentOwner != owner) return true;
        }
        return false;
    }
    // The giving side needs at least two regions and must still own each marked one. If the sender
    // gives regions 4 and 9 and has lost 9 since, Accept goes off.
    bool regions_rule_send() const { return (sender ? sender->Ctr_Regions_Amt : 0) < 2 || a_region_gone(me->Eve_A_Regions, S); }
    // The same rule with the player as the giving side and the P marks.
    bool regions_rule_ask() const { return my_regions() < 2 || a_region_gone(me->Eve_P_Regions, P); }

    void event_message();
    void one_item();
    void lists();
    void terminated();
    void answer();
    void reason();
    void row(std::vector<tabula::Node*>& gob, std::vector<tabula::Image*>& ico, std::vector<tabula::Text*>& txt, tabula::Node* title,
             int icon_entry, const std::string& words);
};

void Opening::row(std::vector<tabula::Node*>& gob, std::vector<tabula::Image*>& ico, std::vector<tabula::Text*>& txt, tabula::Node* title,
                  int icon_entry, const std::string& words) {
    // Nothing is written in evaluate-only mode; the callers apply their rules outside this method,
    // so the states still come out right.
    if (!open) return;
    for (std::size_t i = 0; i < gob.size(); ++i) {
        // The first hidden row is the next free one, which works because run() hides the rows
        // beforehand. With none left the item is not listed, though its rule still counts.
        if (!gob[i] || gob[i]->active()) continue;
        show(gob[i], true);
        if (i < txt.size() && txt[i]) txt[i]->text = words;
        if (i < ico.size() && ico[i]) ico[i]->sprite = inbox::kind_icon(h, icon_entry);
        break;
    }
    // The answer list passes null here because it shows its title itself.
    show(title, true);
}

// Resets the states, then picks one way to present the message by the sender, the number of items
// and the status. The rules run after the reset, so their order against it matters.
void Opening::run() {
    // Cleared before the early return, so the bulk answers cannot read the state a previous
    // message left behind.
    h.DVE_P_Reject_Button_IsOn = false;
    if (!me || s >= me->Eve_Issue_1.size()) return;
    S = me->Eve_A_Ctr[s];
    sender = country_data(h, S);
    h.DVE_P_SenderCountry = S;
    const bool threat = s < me->Eve_Offer_IsThreat.size() && me->Eve_Offer_IsThreat[s] == kYES;
    // Clears what an earlier message may have left: texts, titles, rows and buttons. Each branch
    // below shows just its own parts and relies on this.
    if (open) {
        h.CH_P_OffAllPanels();
        show(h.Panel_Main_UI, false);
        show(h.Panels_Shadow_BG, true);
        show(h.DVE_P_Main, true);
        show(h.DVE_P_MAP_P_Main, false);
        show(h.DVE_P_Text_P, false);
        if (h.DVE_P_Text_Txt) h.DVE_P_Text_Txt->text.clear();
        card(S);
        for (tabula::Node* n : {h.DVE_P_Offers_P, h.DVE_P_Offers_Title, h.DVE_P_Asks_Title, h.DVE_P_Terminated_Title,
                                h.DVE_P_AcceptReject_Title, h.DVE_P_AcceptReject_Title_Accepted, h.DVE_P_AcceptReject_Title_Rejected})
            show(n, false);
        if (h.DVE_P_Offers_Title_Txt) h.DVE_P_Offers_Title_Txt->text = text(&LanguageScr::DVE_P_TheyOffer_Title_S);
        if (h.DVE_P_Asks_Title_Txt)
            h.DVE_P_Asks_Title_Txt->text = text(threat ? &LanguageScr::DVE_P_TheyThreaten_Title_S : &LanguageScr::DVE_P_TheyAsk_Title_S);
        // Hiding the rows also frees them for Opening::row.
        for (auto* list : {&h.DVE_P_Offers_GOB, &h.DVE_P_Asks_GOB, &h.DVE_P_Terminated_GOB, &h.DVE_P_AcceptReject_GOB})
            for (tabula::Node* n : *list) show(n, false);
        for (tabula::Button* b : {h.DVE_P_Butt_Accept, h.DVE_P_Butt_Reject})
            if (b) show(b->node(), false);
        show(h.DVE_P_Butt_ShowRegions, false);
        show(h.DVE_P_Butt_ShowRegions_SecondPos, false);
    }
    // Done in both modes, since evaluate-only calls follow one another without closing anything
    // and would otherwise inherit the last message's flags.
    for (tabula::Button* b : {h.DVE_P_Butt_Accept, h.DVE_P_Butt_Reject})
        if (b) b->interactable = true;
    if (h.DVE_P_Butt_ShowRegions)
        if (tabula::Button* b = h.DVE_P_Butt_ShowRegions->get<tabula::Button>()) b->interactable = true;
    if (h.DVE_P_Butt_ShowRegions_SecondPos)
        if (tabula::Button* b = h.DVE_P_Butt_ShowRegions_SecondPos->get<tabula::Button>()) b->interactable = true;

    const Str status = s < me->Eve_Offer_WhatStatus.size() ? me->Eve_Offer_WhatStatus[s] : Str();
    // A slot beyond the list of counts is taken as a message with one item.
    const int items = s < h.EVL_Offers_Amount.size() ? h.EVL_Offers_Amount[s] : 1;
    // Tested first: if the sender holds no region any more, the content no longer matters. The
    // player sees a note and can just acknowledge it.
    if (!holds(S)) {
        if (open) show(h.DVE_P_Text_P, true);
        label(text(&LanguageScr::OTH_Txt_CountryNoLongerExist_S));
        buttons(false);
    } else if (items == 1 && status == eve_status::kEvents) {
        event_message();
    } else if (items == 1 && (status == eve_status::kOffers || status == eve_status::kTerminated)) {
        one_item();
    } else if (items < 1) {
    } else {
        // Reached with two or more items, and also by an answer with one item, since the single
        // item branches leave out the accepted and rejected states.
        if (open) show(h.DVE_P_Offers_P, true);
        if (status == eve_status::kOffers) lists();
        else if (status == eve_status::kTerminated) terminated();
        else if (status == eve_status::kAccepted || status == eve_status::kRejected) answer();
    }
}

// The key of the first item picks the sentence. An unknown key shows no button and adds no
// sentence, but a stored reason is still written.
void Opening::event_message() {
    if (open) show(h.DVE_P_Text_P, true);
    const Str key = me->Eve_Issue_1[s];
    const int i = event_message_index(key.view());
    if (i >= 0) {
        label(entry(t ? &t->DVE_P_Events_Messages_Ss : nullptr, i));
        // The owner events show the country they name; one outside the roster leaves the sender's card.
        if (i >= 4)
            if (const int c = inbox::item_int(*me, 0, s); country_data(h, c)) card(c);
        buttons(false);
    }
    reason();
}

// The text and the rule for a message with one item. Each kind writes its sentence, shows its
// buttons and switches Accept off when the deal no longer fits the state of the game.
void Opening::one_item() {
    if (open) show(h.DVE_P_Text_P, true);
    const bool threat = s < me->Eve_Offer_IsThreat.size() && me->Eve_Offer_IsThreat[s] == kYES;
    // Starts the text with the threat note or with nothing. Kinds that write with replace drop
    // this note; the others follow it.
    label(threat ? text(&LanguageScr::OTH_Txt_WasSentAsThreat_S) : std::string(), true);
    const Str K = me->Eve_Issue_1[s];
    // What the number means depends on the kind: a country for the two war calls, a technology
    // code for technologies, otherwise an amount.
    const int n = inbox::item_int(*me, 0, s);
    const std::string k = K.str();
    const std::string see = text(&LanguageScr::OTH_Txt_YouCanSeeTheRegionsOnTheMap_S);
    // A treaty cannot be accepted when the player already has it with the sender or is at war with
    // the sender.
    auto treaty = [&](int solo_n, const tabula::StrArray DataClass_Ctr::*held) {
        label(solo(solo_n));
        buttons(true);
        if (my(held, S) || my(&DataClass_Ctr::Octrs_War, S)) accept_off();
    };
    // A stock equal to the request is enough: with 300 asked, 300 leaves Accept on and 299
    // switches it off.
    auto stock_ask = [&](int solo_n, int stock) {
        label(solo(solo_n) + amount(n));
        buttons(true);
        if (stock < n) accept_off();
    };
    if (k == "attitudePlus" || k == "attitudeMinus") {
        label(solo(k == "attitudePlus" ? 26 : 27) + " (" + std::to_string(n) + ")");
        buttons(false);
    } else if (k == "war") {
        label(solo(1));
        buttons(false);
    } else if (k == "peace") {
        label(solo(2));
        buttons(true);
        // Peace makes sense during a war with the sender; once that war is over, Accept goes off.
        if (!my(&DataClass_Ctr::Octrs_War, S)) accept_off();
    } else if (k == "i_JoinWar") {
        label(solo(3) + name_of(h, n));
        buttons(true);
        // Off when the sender is already at war with the named country or that country holds no
        // region any more. The next kind asks the same with the player in the sender's place.
        if (status_between_is_war(S, n) || !holds(n)) accept_off();
    } else if (k == "you_JoinWar") {
        label(solo(4) + name_of(h, n));
        buttons(true);
        if (status_between_is_war(P, n) || !holds(n)) accept_off();
    } else if (k == "vassalage") {
        label(solo(5));
        buttons(true);
        // Off if the player already is the sender's vassal or the two are at war.
        if ((me && me->Ctr_IsVassalOf == S) || my(&DataClass_Ctr::Octrs_War, S)) accept_off();
    } else if (k == "vassalageBr" || k == "allianceBr" || k == "tradeBr" || k == "pactBr" || k == "passBr") {
        label(solo(offer_kind_index(k)), true);
        buttons(false);
    } else if (k == "freedom") {
        label(solo(7));
        buttons(true);
        // The player can release the sender only while the sender is the player's vassal.
        if (!sender || sender->Ctr_IsVassalOf != P) accept_off();
    } else if (k == "alliance") {
        treaty(8, &DataClass_Ctr::Octrs_Alliance);
    } else if (k == "trade") {
        treaty(10, &DataClass_Ctr::Octrs_Trade);
    } else if (k == "pact") {
        treaty(12, &DataClass_Ctr::Octrs_Pact);
    } else if (k == "pass") {
        treaty(14, &DataClass_Ctr::Octrs_Pass);
    } else if (k == "regionSend") {
        label(solo(16) + amount(n) + see, true);
        buttons(true);
        if (open) show(h.DVE_P_Butt_ShowRegions, true);
        if (regions_rule_send()) accept_off();
    } else if (k == "regionAsk") {
        label(solo(17) + amount(n) + see);
        buttons(true);
        if (open) show(h.DVE_P_Butt_ShowRegions, true);
        if (regions_rule_ask()) accept_off();
    } else if (k == "technologySend") {
        const TechItem tech = tech_item(h, n);
        label(solo(18) + tech.name, true);
        buttons(true);
        // A single technology is refused both when the player holds it and when the tree blocks
        // it; the lists apply just the first of these.
        if (tech.holds(me) || tech.is_blocked()) accept_off();
    } else if (k == "technologyAsk") {
        const TechItem tech = tech_item(h, n);
        label(solo(19) + tech.name);
        buttons(true);
        // What the sender has gained in the meantime need not be given any more.
        if (tech.holds(sender)) accept_off();
    } else if (k == "goldSend" || k == "foodSend" || k == "recruitsSend") {
        // Gifts carry no rule, so Accept stays pressable.
        label(solo(offer_kind_index(k)) + amount(n), true);
        buttons(true);
    } else if (k == "goldAsk") {
        stock_ask(21, me->Ctr_Gold);
    } else if (k == "foodAsk") {
        stock_ask(23, me->Ctr_Food);
    } else if (k == "recruitsAsk") {
        stock_ask(25, me->Ctr_Recruits);
    }
    reason();
}

// Puts each item in the offers or the asks column and checks its rule at the same time. One item
// that fails switches Accept off for the whole bundle.
void Opening::lists() {
    bool peace = false;
    // The whole bundle is searched for peace first, because it may stand behind a treaty that
    // depends on it.
    for (int k = 0; k < 7; ++k) peace = peace || inbox::item(*me, k, s) == "peace";
    const bool war = my(&DataClass_Ctr::Octrs_War, S);
    // War blocks treaties unless the same bundle ends it. During a war, trade alone switches
    // Accept off; peace together with trade does not.
    const bool war_rule = war && !peace;
    auto offer = [&](int icon, const std::string& words) {
        row(h.DVE_P_Offers_GOB, h.DVE_P_Offers_Ico, h.DVE_P_Offers_Txt, h.DVE_P_Offers_Title, icon, words);
    };
    auto ask = [&](int icon, const std::string& words) { row(h.DVE_P_Asks_GOB, h.DVE_P_Asks_Ico, h.DVE_P_Asks_Txt, h.DVE_P_Asks_Title, icon, words); };
    const std::vector<Str>* names = t ? &t->DVE_P_Offers_And_Asks_Names_Ss : nullptr;
    for (int k = 0; k < 7; ++k) {
        const std::string K = inbox::item(*me, k, s).str();
        const int n = inbox::item_int(*me, k, s);
        const std::string words = entry(names, offer_list_row(K));
        const int icon = icon_entry(K);
        // Treaties differ just in the record field that tells whether the player already has them.
        auto relation = [&](const tabula::StrArray DataClass_Ctr::*held) {
            offer(icon, words);
            if (my(held, S) || war_rule) accept_off();
        };
        if (K == "peace") {
            offer(2, words);
            // Peace needs a war to end, so the rule is the reverse of the one for treaties.
            if (!war) accept_off();
        } else if (K == "i_JoinWar") {
            offer(3, words + name_of(h, n));
            if (!holds(n) || status_between_is_war(S, n)) accept_off();
        } else if (K == "alliance") {
            relation(&DataClass_Ctr::Octrs_Alliance);
        } else if (K == "trade") {
            relation(&DataClass_Ctr::Octrs_Trade);
        } else if (K == "pact") {
            relation(&DataClass_Ctr::Octrs_Pact);
        } else if (K == "pass") {
            relation(&DataClass_Ctr::Octrs_Pass);
        } else if (K == "vassalageBr") {
            offer(5, words);
            // Here the sender offers to end the player's vassalage, which requires that the player
            // still is its vassal.
            if (!me || me->Ctr_IsVassalOf != S) accept_off();
        } else if (K == "regionSend") {
            offer(10, words + amount(n));
            if (open) show(h.DVE_P_Butt_ShowRegions, true);
            if (regions_rule_send()) accept_off();
        } else if (K == "technologySend") {
            const TechItem tech = tech_item(h, n);
            offer(12, words + tech.name);
            // Inside a bundle only a technology the player holds stops Accept; a blocked one does not.
            if (tech.holds(me)) accept_off();
        } else if (K == "goldSend" || K == "foodSend" || K == "recruitsSend") {
            offer(icon, words + amount(n));
        } else if (K == "you_JoinWar") {
            ask(4, words + name_of(h, n));
            if (!holds(n) || status_between_is_war(P, n)) accept_off();
        } else if (K == "vassalage") {
            ask(5, words);
            // Vassalage follows the war rule of the treaties: a bundle that also brings peace may
            // contain it.
            if ((me && me->Ctr_IsVassalOf == S) || war_rule) accept_off();
        } else if (K == "freedom") {
            ask(5, words);
            if (!sender || sender->Ctr_IsVassalOf != P) accept_off();
        } else if (K == "regionAsk") {
            ask(11, words + amount(n));
            if (open) show(h.DVE_P_Butt_ShowRegions, true);
            if (regions_rule_ask()) accept_off();
        } else if (K == "technologyAsk") {
            const TechItem tech = tech_item(h, n);
            ask(13, words + tech.name);
            if (tech.holds(sender)) accept_off();
        } else if (K == "goldAsk" || K == "foodAsk" || K == "recruitsAsk") {
            ask(icon, words + amount(n));
            // Each request is compared with the player's full stock of its own kind, and an equal
            // stock is enough.
            const int stock = K == "goldAsk" ? me->Ctr_Gold : K == "foodAsk" ? me->Ctr_Food : me->Ctr_Recruits;
            if (stock < n) accept_off();
        }
    }
    // Comes after the loop and does not touch the interactable flag, so an Accept switched off by
    // an item appears but cannot be pressed.
    buttons(true);
}

void Opening::terminated() {
    const std::vector<Str>* names = t ? &t->DVE_P_Terminated_Names_Ss : nullptr;
    if (open) show(h.DVE_P_Terminated_Title, true);
    for (int k = 0; k < 7; ++k) {
        const std::string K = inbox::item(*me, k, s).str();
        // The same number picks the icon and the words, so the table of names has to follow the
        // order of the icons. Items without a row here are passed over.
        const int r = terminated_row(K);
        if (r < 0) continue;
        row(h.DVE_P_Terminated_GOB, h.DVE_P_Terminated_Ico, h.DVE_P_Terminated_Txt, h.DVE_P_Terminated_Title, r, entry(names, r));
    }
    // Nothing is left to refuse, so the player can just acknowledge it.
    buttons(false);
}

void Opening::answer() {
    // Read without a check because run() comes here only after it found an accepted or rejected
    // status in this slot.
    const bool accepted = me->Eve_Offer_WhatStatus[s] == eve_status::kAccepted;
    if (open) {
        show(h.DVE_P_AcceptReject_Title, true);
        show(accepted ? h.DVE_P_AcceptReject_Title_Accepted : h.DVE_P_AcceptReject_Title_Rejected, true);
    }
    const std::vector<Str>* names = t ? &t->DVE_P_AcceptedRejected_Names_Ss : nullptr;
    for (int k = 0; k < 7; ++k) {
        const std::string K = inbox::item(*me, k, s).str();
        // Decides whether the item is listed and with which words; the icon comes from icon_entry
        // instead, as the two tables are ordered differently.
        const int r = offer_answer_row(K);
        if (r < 0) continue;
        const int n = inbox::item_int(*me, k, s);
        std::string words = entry(names, r);
        const int icon = icon_entry(K);
        // Adds what the number stands for: a country's name, a technology's name or an amount. A
        // treaty keeps its plain words.
        if (K == "i_JoinWar" || K == "you_JoinWar") words += name_of(h, n);
        else if (K == "technologySend" || K == "technologyAsk") words += tech_item(h, n).name;
        else if (K == "regionSend" || K == "regionAsk" || stock_kind(K)) words += amount(n);
        if (K == "regionSend" || K == "regionAsk")
            if (open) show(h.DVE_P_Butt_ShowRegions_SecondPos, true);
        row(h.DVE_P_AcceptReject_GOB, h.DVE_P_AcceptReject_Ico, h.DVE_P_AcceptReject_Txt, nullptr, icon, words);
    }
    // Without Reject the bulk answers treat an answer as a notice: Clean_Unimportant and
    // Reject_All remove it.
    buttons(false);
}

// Appends a heading and the reason to the text of a single message. An id of 0 means there is
// none, and then the heading is left out too.
void Opening::reason() {
    const int id = s < me->Eve_Offer_Reason_ID.size() ? me->Eve_Offer_Reason_ID[s] : 0;
    if (id == 0) return;
    label(text(&LanguageScr::DVE_DVE_P_Offers_And_Asks_And_Terminated_Reasons_Reason_HS_S));
    label(entry(t ? &t->DVE_P_Offers_And_Asks_And_Terminated_Reasons_Ss : nullptr, id));
}

// Two colours are the same when their components differ by almost nothing.
bool same_colour(Color a, Color b) {
    // The squared distance over all four components, alpha included, against a limit of about 1e-5
    // in distance. One step of an 8-bit channel is about 0.004, so neighbouring colours still
    // count as different.
    const float d = (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) + (a.a - b.a) * (a.a - b.a);
    return d < 9.9999994e-11f;
}

}  // namespace

// The object lives for this one call; what it works out stays in the hub's widgets and flags. A
// negative slot is turned away here because the slot becomes an unsigned index.
void DiplomacyScreensHub::DVE_P_DoOpen(int _Slot, bool _Open) {
    if (_Slot < 0) return;
    Opening(hub(), _Slot, _Open).run();
}

void DiplomacyScreensHub::DVE_P_TabOn_ShowRegionsOnMap() {
    GamePlayScr& h = hub();
    const DataClass_Ctr* me = country_data(h, player_id(h));
    const std::size_t s = static_cast<std::size_t>(EVL_WhatEveSelected);
    // The slot is checked against Eve_Issue_1 alone. The country and mark lists read below have to
    // be just as long.
    if (!me || EVL_WhatEveSelected < 0 || s >= me->Eve_Issue_1.size()) return;
    show(DVE_P_Main, false);
    show(h.DVE_P_MAP_P_Main, true);
    // Ownership is judged by colour: an area belongs to a side when it has the colour of that
    // country's flag entry. Two countries with equal colours would be counted as one.
    const tabula::WorldSprite* a_flag = at(h.Ctrs_Flags_and_Colors, me->Eve_A_Ctr[s]);
    const tabula::WorldSprite* p_flag = at(h.Ctrs_Flags_and_Colors, me->Eve_P_Ctr[s]);
    int you_get = 0, they_get = 0, they_own = 0, you_own = 0;
    for (std::size_t i = 0; i < DVE_P_MAP_MapRegions.size(); ++i) {
        tabula::Image* image = DVE_P_MAP_MapRegions[i];
        const tabula::WorldSprite* area = at(h.Regs_Areas_Colors, static_cast<int>(i));
        Color c = h.Col_UI_Map_Neutral;
        // The marks come before ownership, so a region that changes hands is counted once. If the
        // sender owns 5 regions and gives 2, the counts read 2 that you get and 3 that they own.
        if (marked(me->Eve_A_Regions[s], i)) {
            c = h.Col_UI_Map_Region_Ask_Selected;
            ++you_get;
        } else if (marked(me->Eve_P_Regions[s], i)) {
            c = h.Col_UI_Map_Region_Send_Selected;
            ++they_get;
        } else if (area && a_flag && same_colour(area->color, a_flag->color)) {
            c = h.Col_UI_Map_Region_Ask_UnSelected;
            ++they_own;
        } else if (area && p_flag && same_colour(area->color, p_flag->color)) {
            c = h.Col_UI_Map_Region_Send_UnSelected;
            ++you_own;
        }
        // A region without an image is still counted.
        if (image) image->color = c;
    }
    const LanguageScr* t = h._LanguageScr;
    const struct {
        tabula::Text* label;
        const Str LanguageScr::*words;
        int count;
    } counts[4] = {{DVE_P_MAP_Regions_you_get_Amount_Txt, &LanguageScr::DVE_P_MAP_Regions_you_get_S, you_get},
                   {DVE_P_MAP_Regions_you_own_Amount_Txt, &LanguageScr::DVE_P_MAP_Regions_you_own_S, you_own},
                   {DVE_P_MAP_Regions_they_get_Amount_Txt, &LanguageScr::DVE_P_MAP_Regions_they_get_S, they_get},
                   {DVE_P_MAP_Regions_they_own_Amount_Txt, &LanguageScr::DVE_P_MAP_Regions_they_own_S, they_own}};
    // Without a language record the number stands alone.
    for (const auto& c : counts)
        if (c.label) c.label->text = (t ? (t->*c.words).str() : std::string()) + std::to_string(c.count);
}

void DiplomacyScreensHub::DVE_P_MAP_ZoomingBySlider(float _Value) {
    if (!DVE_P_MAP_Transform) return;
    // A slider value that yields no scale leaves the map as it is. x and y get the same factor, so
    // the map keeps its proportions.
    if (const std::optional<float> s = map_zoom_scale(_Value)) DVE_P_MAP_Transform->local_scale = tabula::Vec3{*s, *s, 1};
}
