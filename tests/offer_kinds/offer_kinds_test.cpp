// The offer kinds that take an argument, on the small world: the technology chooser, the amount field
// and its confirm, the join-war list and the region-pick map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/started_game.h"
#include "fixtures/world.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "texts/language_scr.h"

using namespace fixture;
using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

namespace {

using Items = std::vector<std::pair<const char*, int>>;

// The partner has to be selected before the panel opens, because DIO_P_DoOpen takes no argument.
// Nothing is put into the bundle here; put or a kind button does that afterwards.
void open_offer(World& w, int partner) {
    w.hub().SelectedCountry_diplomacy = partner;
    w.hub().DIO_P_DoOpen();
}
// Writes the items straight into the slots from slot 0 on, past the handlers. Slots beyond the
// list keep what they held: putting one item over a bundle of three replaces slot 0 and leaves
// slots 1 and 2. The list must not be longer than the seven slots, and the texts and icons of the
// slots are not set here.
void put(GamePlayScr& h, const Items& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        h.DIO_P_ChosenOffers_Str[i] = items[i].first;
        h.DIO_P_ChosenOffers_Ints[i] = items[i].second;
    }
    // The slots were changed without a handler, so the panel has to be told to catch up with them.
    h.DIO_P_Do_Refresh_Main_Three_Butts();
}
// One entry per slot, with "Null" for an empty one. Comparing the whole list therefore checks the
// position of an item as well as its presence; a removed item leaves a hole and the later ones do
// not move up.
std::vector<std::string> bundle(const GamePlayScr& h) { return texts(h.DIO_P_ChosenOffers_Str); }
// The text is named by a pointer to member, so a table of cases can hold the text's place and the
// value is read from the hub under test.
std::string lang(const GamePlayScr& h, tabula::Str LanguageScr::*slot) { return (h._LanguageScr->*slot).str(); }
// Goes through the Button component, so what is bound to the button is tested too, not just the
// handler. A failed ASSERT here returns from this helper only; the calling test runs on.
void click(tabula::Node* n) {
    tabula::Button* b = n ? n->get<tabula::Button>() : nullptr;
    ASSERT_NE(b, nullptr);
    if (b) b->click();
}
// Gives -1 for a null node or one without a Layout. No expected height is negative, so a missing
// layout shows up as a failed comparison and not as a crash.
float content_height(const tabula::Node* n) {
    const tabula::Layout* l = n ? n->get<tabula::Layout>() : nullptr;
    return l ? l->size.y : -1;
}

// --- Technology chooser -----------------------------------------------------------------------------

struct Line {
    // The flags in a country's own record, one per technology of the line, so the giver and the
    // receiver each have theirs.
    tabula::StrArray DataClass_Ctr::*researched;
    // The chooser's buttons for the line, by the same index as the researched and the blocked
    // flags.
    std::vector<tabula::Button*> OfferKindsHub::*butts;
    // These flags sit on the hub and not in a country's record: one block counts for both sides of
    // an offer.
    tabula::StrArray PanelsHub::*blocked;
    // The short key by which the case tables and shown_buttons name the line.
    const char* name;
};
// The order of the rows is the order in which shown_buttons lists its results, so expected lists
// must follow it: a1 to a3, then r1 to r4. In a bundle a technology is a number of three digits:
// group (1 for a, 2 for r), line, index. So a1:2 is 112, a2:0 is 120 and r2:0 is 220.
const Line kLines[7] = {
    {&DataClass_Ctr::Ctr_Tech_Army_Line_1, &OfferKindsHub::DIO_P_Tecks_1_1_TButt_butts, &PanelsHub::TCK_P_TButts_Army_1_Line_IsBlocked, "a1"},
    {&DataClass_Ctr::Ctr_Tech_Army_Line_2, &OfferKindsHub::DIO_P_Tecks_1_2_TButt_butts, &PanelsHub::TCK_P_TButts_Army_2_Line_IsBlocked, "a2"},
    {&DataClass_Ctr::Ctr_Tech_Army_Line_3, &OfferKindsHub::DIO_P_Tecks_1_3_TButt_butts, &PanelsHub::TCK_P_TButts_Army_3_Line_IsBlocked, "a3"},
    {&DataClass_Ctr::Ctr_Tech_Region_Line_1, &OfferKindsHub::DIO_P_Tecks_2_1_TButt_butts, &PanelsHub::TCK_P_TButts_Region_1_Line_IsBlocked, "r1"},
    {&DataClass_Ctr::Ctr_Tech_Region_Line_2, &OfferKindsHub::DIO_P_Tecks_2_2_TButt_butts, &PanelsHub::TCK_P_TButts_Region_2_Line_IsBlocked, "r2"},
    {&DataClass_Ctr::Ctr_Tech_Region_Line_3, &OfferKindsHub::DIO_P_Tecks_2_3_TButt_butts, &PanelsHub::TCK_P_TButts_Region_3_Line_IsBlocked, "r3"},
    {&DataClass_Ctr::Ctr_Tech_Region_Line_4, &OfferKindsHub::DIO_P_Tecks_2_4_TButt_butts, &PanelsHub::TCK_P_TButts_Region_4_Line_IsBlocked, "r4"},
};
// Gives -1 for an unknown name. The callers use the result as an index into kLines at once, so a
// case table may hold only the seven names above.
int line_index(const std::string& name) {
    for (int l = 0; l < 7; ++l)
        if (name == kLines[l].name) return l;
    return -1;
}

// Nothing researched and nothing blocked, for both countries.
void clear_technologies(World& w, std::initializer_list<int> countries) {
    // Run before set_flags, so that a case starts from a known state whatever technologies the
    // small world gives its countries.
    GamePlayScr& h = w.hub();
    for (const Line& line : kLines) {
        for (int c : countries) {
            tabula::StrArray& flags = w.country(c).*line.researched;
            for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = kNO;
        }
        // Cleared once per line, outside the loop over the countries, because the blocked flags
        // are shared by them.
        tabula::StrArray& blocked = h.*line.blocked;
        for (std::size_t i = 0; i < blocked.size(); ++i) blocked[i] = kNO;
    }
}
// Only turns flags on. What was researched before stays researched, so a test that needs an exact
// set calls clear_technologies first.
void set_flags(World& w, int country, const std::vector<std::pair<const char*, int>>& techs) {
    for (const auto& [line, i] : techs) (w.country(country).*kLines[line_index(line)].researched)[static_cast<std::size_t>(i)] = kYES;
}
// The chooser's shown buttons as "line:index".
std::vector<std::string> shown_buttons(const GamePlayScr& h) {
    // Reads the active flag of each button's own node, line by line, so the result comes in the
    // order of kLines and then by index.
    std::vector<std::string> out;
    for (const Line& line : kLines) {
        const auto& butts = h.*line.butts;
        for (std::size_t i = 0; i < butts.size(); ++i)
            if (butts[i]->node()->active()) out.push_back(std::string(line.name) + ":" + std::to_string(i));
    }
    return out;
}

// The rule under test: a technology is shown when the giver has it, the receiver lacks it, it is
// not blocked and its number is not in the bundle yet, be it as a send or as an ask.
TEST(TechnologyChooser, OffersWhatTheGiverHoldsAndTheReceiverLacks) {
    using Techs = std::vector<std::pair<const char*, int>>;
    // The columns speak of giver and receiver, not of player and partner, so the same rule can be
    // stated in both directions; ask decides which country plays which part.
    const struct Case {
        const char* what;
        bool ask;  // the partner gives
        Techs giver, receiver, blocked;
        Items items;
        // As "line:index" in the order of kLines, since the lists are compared element by element.
        std::vector<std::string> shown;
    } cases[] = {
        {"nothing researched", false, {}, {}, {}, {}, {}},
        {"the receiver has one of two", false, {{"a1", 0}, {"a1", 1}}, {{"a1", 1}}, {}, {}, {"a1:0"}},
        {"a blocked one is never offered", false, {{"r1", 1}, {"r4", 0}}, {}, {{"r1", 1}}, {}, {"r4:0"}},
        {"one sent already is not offered again", false, {{"a2", 0}, {"a2", 2}}, {}, {}, {{"technologySend", 120}}, {"a2:2"}},
        {"one asked already is not offered either", false, {{"a2", 0}, {"a2", 2}}, {}, {}, {{"technologyAsk", 122}}, {"a2:0"}},
        {"a whole line, other kinds in the bundle", false, {{"a3", 0}, {"a3", 1}, {"a3", 2}, {"r2", 0}}, {}, {}, {{"goldSend", 130}},
         {"a3:0", "a3:1", "a3:2", "r2:0"}},
        {"asked of the partner: the partner gives", true, {{"a1", 0}, {"r3", 1}}, {{"r3", 1}}, {}, {}, {"a1:0"}},
        {"the receiver has everything the giver has", true, {{"a1", 0}}, {{"a1", 0}}, {}, {}, {}},
    };
    // A new world for each case, so no flag, block or bundle item of one case reaches the next.
    for (const Case& c : cases) {
        World w;
        GamePlayScr& h = w.hub();
        clear_technologies(w, {kHuman, kNeutral});
        // For a send the player is the giver; for an ask the two swap. In the ask case with a1:0
        // and r3:1 the partner holds both and the player has r3:1, which leaves a1:0 to ask for.
        set_flags(w, c.ask ? kNeutral : kHuman, c.giver);
        set_flags(w, c.ask ? kHuman : kNeutral, c.receiver);
        for (const auto& [line, i] : c.blocked) (h.*kLines[line_index(line)].blocked)[static_cast<std::size_t>(i)] = kYES;
        open_offer(w, kNeutral);
        // The bundle has to be filled before the kind button is clicked, because which
        // technologies the chooser shows depends on the items in it. With 120 in slot 0, a2:0 is
        // left out and a2:2 stays.
        put(h, c.items);
        h.DIO_P_TabOn_Offer_Add();
        // Button 12 sends a technology and button 13 asks for one. Both open the same chooser,
        // which tells them apart by the mode string checked below.
        click(h.DIO_P_OffersButts_GOB[c.ask ? 13 : 12]);
        EXPECT_TRUE(h.DIO_P_TehcsButts_Main->active_in_tree()) << c.what;
        EXPECT_FALSE(h.DIO_P_OffersButts_Main->active()) << c.what;
        EXPECT_EQ(h.DIO_P_Tecknologies_What_Function_Chosen_HS, c.ask ? "technologyAsk" : "technologySend") << c.what;
        EXPECT_EQ(shown_buttons(h), c.shown) << c.what;
        // The content is 35 high per shown button plus 3: an empty chooser is 3 high and one with
        // four buttons 143.
        EXPECT_EQ(h.DIO_P_Tecknologies_Buttons_Content->size.y, 35.0f * static_cast<float>(c.shown.size()) + 3) << c.what;
    }
}

// Follows one bundle through the chooser. Technologies of the same line exclude each other even
// when one is sent and the other asked, while technologies of different lines live side by side.
TEST(TechnologyChooser, OneTechnologyPerLineInEitherDirection) {
    World w;
    GamePlayScr& h = w.hub();
    clear_technologies(w, {kHuman, kNeutral});
    set_flags(w, kHuman, {{"a1", 2}, {"r2", 0}});
    open_offer(w, kNeutral);
    // Slot 0 holds an ask in the line about to be used, slot 1 a breaking item, slot 2 an ask in
    // another line and slot 3 an amount. The tap below must touch the first two and leave the
    // others.
    put(h, {{"technologyAsk", 110}, {"war", 0}, {"technologyAsk", 220}, {"goldAsk", 50}});
    h.DIO_P_TabOn_OfferButt_Technology_Send();
    ASSERT_EQ(shown_buttons(h), (std::vector<std::string>{"a1:2"})) << "220 is in the bundle already";

    // The button's tap switches its own outline off; the handler takes it: 112 replaces the ask for 110
    // of its line, and a breaking item goes.
    click(h.DIO_P_Tecks_1_1_TButt_butts[2]->node());
    // Slot 0 is taken over by the new send, slot 1 is emptied and not filled up from behind, and
    // slots 2 and 3 stay where they were.
    EXPECT_EQ(bundle(h), (std::vector<std::string>{"technologySend", "Null", "technologyAsk", "goldAsk", "Null", "Null", "Null"}));
    EXPECT_EQ(h.DIO_P_ChosenOffers_Ints[0], 112);
    EXPECT_EQ(h.DIO_P_ChosenOffers_Ints[2], 220);
    EXPECT_EQ(h.DIO_P_Tecknologies_What_Button_Chosen_HI, 112);
    // The slot's text is made of the send prefix and the technology's name, read from the label of
    // the same technology on the technology screen.
    EXPECT_EQ(h.DIO_P_ChosenOffers_Txt[0]->text, lang(h, &LanguageScr::OTH_Txt_Send_Technology_S) + h.TCK_P_TButts_Army_1_Line_Txts[2]->text);
    EXPECT_EQ(h.DIO_P_ChosenOffers_Ico[0]->sprite, h.DIO_P_OffersButts_Ico[12]->sprite);
    EXPECT_TRUE(h.DIO_P_Tecks_1_1_TButt_Outs[2]->enabled) << "the outline back on at rest";
    // The mode is cleared once the technology is taken, so a later tap cannot act on an old
    // direction.
    EXPECT_EQ(h.DIO_P_Tecknologies_What_Function_Chosen_HS, kNull);
    EXPECT_FALSE(h.DIO_P_TehcsButts_Main->active());
    EXPECT_TRUE(h.DIO_P_Offers_Main->active());
    EXPECT_TRUE(h.DIO_P_OfeersPanel_Button_Send->interactable);

    // A tap that switched no outline off adds nothing and leaves the chooser open.
    h.DIO_P_TabOn_OfferButt_Technology_Ask();
    // The bundle is remembered because the handler is now called by itself, with no button clicked
    // before it.
    const std::vector<std::string> before = bundle(h);
    h.DIO_P_Technologies_P_TabOn_TButton();
    EXPECT_EQ(bundle(h), before);
    EXPECT_TRUE(h.DIO_P_TehcsButts_Main->active());

    // Close goes back to the kind buttons.
    h.DIO_P_Technologies_P_TabOn_Close();
    EXPECT_FALSE(h.DIO_P_TehcsButts_Main->active());
    EXPECT_TRUE(h.DIO_P_OffersButts_Main->active());
    EXPECT_EQ(h.DIO_P_Tecknologies_What_Function_Chosen_HS, kNull);
}

// --- Amounts -----------------------------------------------------------------------------------------

TEST(AmountField, CorrectsEveryTextToAWholeAmount) {
    // With 1200 gold and no food, a send is capped by what the player has and an ask by 999999. So
    // 1500 becomes 1200 when sent and stays 1500 when asked. A lone minus sign, an empty text and
    // a negative number become 0. The twenty-digit numbers do not fit a signed 64-bit integer and
    // must still end at the cap, or at 0 when negative.
    const struct Case {
        int button;  // 14 gold send, 15 gold ask, 16 food send
        const char* typed;
        // What the field holds after its own correction, not what was typed.
        const char* shown;
        // Confirm can be pressed exactly when the corrected amount is not 0.
        bool confirm;
    } cases[] = {
        {14, "-", "0", false},
        {14, "", "0", false},
        {14, "0", "0", false},
        {14, "-5", "0", false},
        {14, "1500", "1200", true},
        {14, "1200", "1200", true},
        {14, "300", "300", true},
        {15, "1234567", "999999", true},
        {15, "1500", "1500", true},
        {14, "12345678901234567890", "1200", true},
        {15, "12345678901234567890", "999999", true},
        {15, "-12345678901234567890", "0", false},
        {16, "50", "0", false},  // no food to send
    };
    for (const Case& c : cases) {
        World w;
        GamePlayScr& h = w.hub();
        // Both stocks are set before the field is opened, so the caps in the table do not depend
        // on what the small world gives the player.
        w.country(kHuman).Ctr_Gold = 1200;
        w.country(kHuman).Ctr_Food = 0;
        open_offer(w, kNeutral);
        h.DIO_P_TabOn_Offer_Add();
        click(h.DIO_P_OffersButts_GOB[static_cast<std::size_t>(c.button)]);
        ASSERT_TRUE(h.DIO_P_Resources_Main->active_in_tree());
        // The field opens at 0 with Confirm off, so nothing can be sent before an amount is typed.
        EXPECT_EQ(h.DIO_P_Resources_Inputfield_If->text(), "0");
        EXPECT_FALSE(h.DIO_P_Resources_Button_Confirm->interactable);
        h.DIO_P_Resources_Inputfield_If->set_text(c.typed);  // a change of the field, as typing makes it
        EXPECT_EQ(h.DIO_P_Resources_Inputfield_If->text(), c.shown) << c.button << " " << c.typed;
        EXPECT_EQ(h.DIO_P_Resources_Button_Confirm->interactable, c.confirm) << c.button << " " << c.typed;
    }
}

// One panel serves six kinds. Mode, title and icon are what tell them apart, so each kind is
// opened and checked in turn.
TEST(AmountField, OpensForItsKindWithTitleAndIcon) {
    World w;
    GamePlayScr& h = w.hub();
    open_offer(w, kNeutral);
    // Buttons 14 to 19 come in pairs of send and ask for gold, food and recruits; both of a pair
    // share an icon and differ in mode and title.
    const struct {
        int button;
        const char* mode;
        tabula::Str LanguageScr::*title;
        tabula::Image* OfferKindsHub::*icon;
    } kinds[] = {{14, "goldSend", &LanguageScr::DIO_P_Resources_Title_Send_Gold_S, &OfferKindsHub::DIO_P_Resources_Gold_Ico},
                 {15, "goldAsk", &LanguageScr::DIO_P_Resources_Title_Ask_Gold_S, &OfferKindsHub::DIO_P_Resources_Gold_Ico},
                 {16, "foodSend", &LanguageScr::DIO_P_Resources_Title_Send_Food_S, &OfferKindsHub::DIO_P_Resources_Food_Ico},
                 {17, "foodAsk", &LanguageScr::DIO_P_Resources_Title_Ask_Food_S, &OfferKindsHub::DIO_P_Resources_Food_Ico},
                 {18, "recruitsSend", &LanguageScr::DIO_P_Resources_Title_Send_Recruits_S, &OfferKindsHub::DIO_P_Resources_Recruits_Ico},
                 {19, "recruitsAsk", &LanguageScr::DIO_P_Resources_Title_Ask_Recruits_S, &OfferKindsHub::DIO_P_Resources_Recruits_Ico}};
    // The passes share one world on purpose: each one opens the panel after the previous was
    // cancelled, so a title or an icon left over from the last kind would be seen.
    for (const auto& k : kinds) {
        h.DIO_P_TabOn_Offer_Add();
        click(h.DIO_P_OffersButts_GOB[static_cast<std::size_t>(k.button)]);
        EXPECT_EQ(h.DIO_P_Recources_What_Function_Chosen_HS, k.mode);
        EXPECT_EQ(h.DIO_P_Resources_WhatSend_Txt->text, lang(h, k.title));
        // Just one of the three icons may be on. The other two are checked as well, since an icon
        // left on from the kind before would lie beside the right one.
        for (tabula::Image* icon : {h.DIO_P_Resources_Gold_Ico, h.DIO_P_Resources_Food_Ico, h.DIO_P_Resources_Recruits_Ico})
            EXPECT_EQ(icon->node()->active(), icon == h.*k.icon) << k.mode;
        // Cancel: back to the kind buttons, nothing added.
        h.DIO_P_Resources_Inputfield_If->set_text("10");
        h.DIO_P_Resouces_P_TabOn_Cancel();
        EXPECT_FALSE(h.DIO_P_Resources_Main->active());
        EXPECT_TRUE(h.DIO_P_OffersButts_Main->active());
        EXPECT_EQ(bundle(h)[0], "Null");
    }
}

// Keeps one bundle through a row of confirmed amounts and checks the slot each takes: the same
// kind again keeps its slot, another kind takes the first empty one, and send and ask of one
// resource never stay together.
TEST(AmountField, ASecondAmountTakesTheSlotOfTheFirstAndTheOppositeGoes) {
    World w;
    GamePlayScr& h = w.hub();
    open_offer(w, kNeutral);
    // The whole way of a player: add, kind button, text, Confirm. The button must be interactable
    // by then, so only amounts above 0 go through here.
    auto confirm = [&](int button, const char* typed) {
        h.DIO_P_TabOn_Offer_Add();
        click(h.DIO_P_OffersButts_GOB[static_cast<std::size_t>(button)]);
        h.DIO_P_Resources_Inputfield_If->set_text(typed);
        click(h.DIO_P_Resources_Button_Confirm->node());
    };
    // Trade fills slot 0, so the first amount has to look for an empty slot and lands in slot 1.
    put(h, {{"trade", 0}});
    confirm(15, "500");
    EXPECT_EQ(bundle(h), (std::vector<std::string>{"trade", "goldAsk", "Null", "Null", "Null", "Null", "Null"}));
    EXPECT_EQ(h.DIO_P_ChosenOffers_Txt[1]->text, h.DIO_P_OffersButts_Txt[15]->text + ": 500");
    // The order of the steps shows in the slots: the send is placed while the ask still fills slot
    // 1, so it goes to slot 2, and only then is slot 1 emptied.
    confirm(14, "300");
    EXPECT_EQ(bundle(h), (std::vector<std::string>{"trade", "Null", "goldSend", "Null", "Null", "Null", "Null"}))
        << "the ask went after the send took the first empty slot";
    EXPECT_EQ(h.DIO_P_ChosenOffers_Ints[2], 300);
    // The same kind again: slot 2 is kept and its amount goes from 300 to 400; the two are not
    // added up.
    confirm(14, "400");
    EXPECT_EQ(bundle(h), (std::vector<std::string>{"trade", "Null", "goldSend", "Null", "Null", "Null", "Null"}));
    EXPECT_EQ(h.DIO_P_ChosenOffers_Ints[2], 400);
    EXPECT_EQ(h.DIO_P_ChosenOffers_Txt[2]->text, h.DIO_P_OffersButts_Txt[14]->text + ": 400");
    EXPECT_EQ(h.DIO_P_ChosenOffers_Ico[2]->sprite, h.DIO_P_OffersButts_Ico[14]->sprite);
    EXPECT_TRUE(h.DIO_P_ChosenOffers_GOB[2]->active());
    EXPECT_FALSE(h.DIO_P_ChosenOffers_GOB[1]->active());
    EXPECT_TRUE(h.DIO_P_Offers_Main->active());
    EXPECT_FALSE(h.DIO_P_Resources_Main->active());
    // The field is back at 0 after a confirm, so the next kind does not start with the old amount.
    EXPECT_EQ(h.DIO_P_Resources_Inputfield_If->text(), "0");
    // An amount of 1234 shows with its thousands apart.
    confirm(17, "1234");
    // The ask for food went into slot 1, the hole left by the ask for gold, and not behind the
    // last item.
    EXPECT_EQ(h.DIO_P_ChosenOffers_Txt[1]->text, h.DIO_P_OffersButts_Txt[17]->text + ": 1 234");
    // A breaking item goes when an amount comes, and leaves its slot to it.
    put(h, {{"tradeBr", 0}});
    confirm(18, "5");
    EXPECT_EQ(bundle(h), (std::vector<std::string>{"recruitsSend", "foodAsk", "goldSend", "Null", "Null", "Null", "Null"}));
    // Confirm with 0 adds nothing and stays open.
    h.DIO_P_TabOn_Offer_Add();
    click(h.DIO_P_OffersButts_GOB[19]);
    const std::vector<std::string> before = bundle(h);
    // The handler is called directly, because at 0 the button is not interactable. This tests that
    // the handler refuses the amount by itself.
    h.DIO_P_Resouces_P_TabOn_Confirm();
    EXPECT_EQ(bundle(h), before);
    EXPECT_TRUE(h.DIO_P_Resources_Main->active());
}

// --- Join-war list -----------------------------------------------------------------------------------

std::vector<int> visible_rows(const GamePlayScr& h) {
    // A row's index is the country's id. The list is in ascending id, whatever order the rows have
    // on the screen after a search or a filter.
    std::vector<int> out;
    for (std::size_t i = 0; i < h.DIO_P_Country_BG.size(); ++i)
        if (h.DIO_P_Country_BG[i]->node()->active()) out.push_back(static_cast<int>(i));
    return out;
}
// Button 3 opens the list for a war the player joins, button 4 for one the partner joins. It
// begins with Add, so it can be used from the offer panel as well as after another list was
// closed.
void open_join_list(World& w, bool mine) {
    GamePlayScr& h = w.hub();
    h.DIO_P_TabOn_Offer_Add();
    click(h.DIO_P_OffersButts_GOB[mine ? 3 : 4]);
    ASSERT_TRUE(h.WAI_P_Main->active());
    // The list opens behind the waiting panel in a task. The rows may be read only after the tasks
    // have run and the panel is gone.
    w.scene().tasks().run_until_idle();
    ASSERT_FALSE(h.WAI_P_Main->active());
}

// The side that would join decides who is hidden: for "mine" the player's enemies, for "yours" the
// partner's. Both sides of the talks are hidden too, as are targets already chosen in the same
// mode.
TEST(JoinWarList, HidesTheSidesTheirEnemiesAndChosenTargets) {
    const struct Case {
        const char* what;
        bool mine;  // i_JoinWar
        int partner;
        std::vector<int> human_wars;  // beside kEnemy
        // Items of the other mode must hide nothing: you_JoinWar with kAlly leaves kAlly in the
        // player's list, and i_JoinWar with kMain leaves kMain in the partner's.
        Items items;
        // Ids in ascending order, as visible_rows gives them. Row 0 is the player's enemy: missing
        // when the player joins, listed when a partner without wars does.
        std::vector<int> rows;
    } cases[] = {
        {"mine: neither side, nor the player's enemy", true, kNeutral, {}, {}, {1, 2, 3, 4, 7, 9}},
        {"mine: a target chosen already", true, kNeutral, {}, {{"i_JoinWar", kTrader}, {"you_JoinWar", kAlly}}, {1, 2, 4, 7, 9}},
        {"mine: a partner at war with the player", true, kEnemy, {}, {}, {1, 2, 3, 4, 5, 7, 9}},
        {"yours: the partner has no war", false, kNeutral, {}, {{"i_JoinWar", kMain}}, {0, 1, 2, 3, 4, 7, 9}},
        {"yours: the partner's enemy and a target chosen", false, kMain, {}, {{"you_JoinWar", kTrader}}, {2, 4, 5, 7, 9}},
        {"one row left", true, kNeutral, {kMain, kAlly, kTrader, kVassal, kOneRegion}, {}, {9}},
        {"no row left", true, kNeutral, {kMain, kAlly, kTrader, kVassal, kOneRegion, kEnemyAlly}, {}, {}},
    };
    for (const Case& c : cases) {
        World w;
        GamePlayScr& h = w.hub();
        // The wars are declared before the list opens, since it is the opening that chooses the
        // rows.
        for (int e : c.human_wars) w.war(kHuman, e);
        open_offer(w, c.partner);
        put(h, c.items);
        open_join_list(w, c.mine);
        EXPECT_TRUE(h.DIO_P_CtrsList_Main->active_in_tree()) << c.what;
        // The list takes the place of both countries' cards, the chosen offers and the kind
        // buttons, so these have to be off while it is open.
        for (tabula::Node* hidden : {h.DIO_P_CA_Main, h.DIO_P_CP_Main, h.DIO_P_Offers_Main, h.DIO_P_OffersButts_Main})
            EXPECT_FALSE(hidden->active()) << c.what;
        EXPECT_EQ(h.DIO_P_LIST_WhatMode, c.mine ? "i_JoinWar" : "you_JoinWar") << c.what;
        // No target is chosen yet; -1 is no country's id, while 0 is one.
        EXPECT_EQ(h.DIO_P_LIST_SelectedCountry, -1) << c.what;
        EXPECT_EQ(visible_rows(h), c.rows) << c.what;
        // Each row is 32 high, with 67 beside them. An empty list is as high as a list of one row,
        // 99; six rows make 259.
        const float expected = 32.0f * static_cast<float>(std::max<std::size_t>(c.rows.size(), 1)) + 67;
        EXPECT_EQ(content_height(h.DIO_P_ListContent_Transform), expected) << c.what;
        EXPECT_EQ(h.DIO_P_List_Title_Main_Txt->text,
                  lang(h, c.mine ? &LanguageScr::DIO_P_IJoinWar_Title_S : &LanguageScr::DIO_P_YouJoinWar_Title_S))
            << c.what;
    }
}

// Checks the height on a full map, where the rows come from a started game. The relations are
// arranged so that exactly ten countries may be listed.
TEST(JoinWarList, TenRowsOnARealMapMakeTheListThreeHundredAndEightySevenHigh) {
    StartedGame g(0, 0);
    ASSERT_TRUE(g);
    GamePlayScr& h = g.hub();
    const int a = h.MyData->Game_Player_Currenting;
    // A partner and ten more countries with regions that the player does not fight; every other
    // country with regions fights the player (the list reads the player's record only).
    std::vector<int> peaceful;
    int partner = -1;
    for (int i = 0; i < static_cast<int>(h.Ctrs_Scrs.size()); ++i) {
        DataClass_Ctr& c = *h.Ctrs_Scrs[static_cast<std::size_t>(i)]->MyData;
        if (i == a || c.Ctr_Regions_Amt < 1 || h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(a, i) != "neutral") continue;
        // The first neutral country becomes the partner and the next ten the expected rows.
        // Neutral countries after these are left out here and turned into enemies below.
        if (partner < 0) partner = i;
        else if (peaceful.size() < 10) peaceful.push_back(i);
    }
    // Fails at once if the map has fewer than eleven neutral countries with regions, since the
    // height below would then mean nothing.
    ASSERT_EQ(peaceful.size(), 10u);
    DataClass_Ctr& me = *h.Ctrs_Scrs[static_cast<std::size_t>(a)]->MyData;
    for (int i = 0; i < static_cast<int>(h.Ctrs_Scrs.size()); ++i) {
        const DataClass_Ctr& c = *h.Ctrs_Scrs[static_cast<std::size_t>(i)]->MyData;
        if (i == a || i == partner || c.Ctr_Regions_Amt < 1) continue;
        if (std::find(peaceful.begin(), peaceful.end(), i) == peaceful.end()) {
            // The war is written together with clearing the other relations, so the player's
            // record does not show a country as an enemy and a friend at the same time.
            me.Octrs_War[static_cast<std::size_t>(i)] = kYES;
            me.Octrs_Alliance[static_cast<std::size_t>(i)] = kNO;
            me.Octrs_IsMyVassal[static_cast<std::size_t>(i)] = kNO;
            me.Octrs_Trade[static_cast<std::size_t>(i)] = kNO;
        }
    }
    h.SelectedCountry_diplomacy = partner;
    h.DIO_P_DoOpen();
    // The mode is set by hand because the list is opened directly and not by its kind button; it
    // has to be there before the opening, which picks the rows by it.
    h.DIO_P_LIST_WhatMode = "i_JoinWar";
    h.DIO_P_LIST_P_DoOpen();
    std::vector<int> rows;
    for (std::size_t i = 0; i < h.DIO_P_Country_BG.size(); ++i)
        if (h.DIO_P_Country_BG[i]->node()->active()) rows.push_back(static_cast<int>(i));
    EXPECT_EQ(rows, peaceful);
    // Ten rows of 32 and 67 more: 387.
    EXPECT_EQ(content_height(h.DIO_P_ListContent_Transform), 387.0f);
}

// Covers a row from its look to its tap, and then checks that the chosen target is gone from a
// list opened again in the same mode.
TEST(JoinWarList, RowsColouredByTheRelationAndATapAddsTheTarget) {
    World w;
    GamePlayScr& h = w.hub();
    // The relations are made before the list opens, so the rows can take their colours from them.
    // kEnemyAlly is given none and stands for a neutral country.
    w.alliance(kHuman, kAlly);
    w.trade(kHuman, kTrader);
    w.vassal(kOneRegion, kHuman);
    h.Ctrs_Names[kEnemyAlly] = "Sudland";
    open_offer(w, kNeutral);
    // The breaking war in slot 0 is to go and leave the first empty slot; the gold in slot 1 must
    // stay where it is.
    put(h, {{"war", 0}, {"goldSend", 10}});
    open_join_list(w, true);
    const struct {
        int country;
        tabula::Color bg, circle;
    } colours[] = {{kAlly, h.Col_UI_InList_Ally, h.Col_CountryCircle_Ally_Green},
                   {kTrader, h.Col_UI_InList_Trade, h.Col_CountryCircle_Trade_White},
                   {kOneRegion, h.Col_UI_InList_Vassal, h.Col_CountryCircle_Vassal_Green},
                   {kEnemyAlly, h.Col_UI_InList_Neutra, h.Col_CountryCircle_Neutra_White}};
    for (const auto& c : colours) {
        EXPECT_EQ(h.DIO_P_Country_BG[c.country]->color, c.bg) << c.country;
        EXPECT_EQ(h.DIO_P_Country_Circles[c.country]->color, c.circle) << c.country;
    }
    // The attitude shown is the row country's towards the player, read from that country's record,
    // and not the player's towards it.
    EXPECT_EQ(h.DIO_P_Country_Attitudes[kAlly]->text, std::to_string(w.country(kAlly).Octrs_Attitudes[kHuman]));
    EXPECT_EQ(h.DIO_P_Country_Regs[kMain]->text, "3");

    // The row's tap (its outline on) goes through the shared row handler: the breaking war goes, the
    // target comes into the first empty slot with the kind button's icon.
    click(h.DIO_P_Country_BG[kEnemyAlly]->node());
    EXPECT_EQ(bundle(h), (std::vector<std::string>{"i_JoinWar", "goldSend", "Null", "Null", "Null", "Null", "Null"}));
    EXPECT_EQ(h.DIO_P_ChosenOffers_Ints[0], kEnemyAlly);
    EXPECT_EQ(h.DIO_P_ChosenOffers_Txt[0]->text, lang(h, &LanguageScr::OTH_Txt_I_declare_War_On_S) + "Sudland");
    EXPECT_EQ(h.DIO_P_ChosenOffers_Ico[0]->sprite, h.DIO_P_OffersButts_Ico[3]->sprite);
    EXPECT_EQ(h.DIO_P_LIST_SelectedCountry, kEnemyAlly);
    EXPECT_FALSE(h.DIO_P_CtrsList_Main->active());
    for (tabula::Node* on : {h.DIO_P_CA_Main, h.DIO_P_CP_Main, h.DIO_P_Offers_Main}) EXPECT_TRUE(on->active());
    EXPECT_FALSE(h.DIO_P_OffersButts_Main->active());

    // Asked of the partner: its own prefix; the list offers the first target no more.
    open_join_list(w, false);
    click(h.DIO_P_Country_BG[kMain]->node());
    // Slots 0 and 1 are taken, so the partner's target comes into slot 2 and does not replace the
    // player's own.
    EXPECT_EQ(h.DIO_P_ChosenOffers_Str[2], "you_JoinWar");
    EXPECT_EQ(h.DIO_P_ChosenOffers_Txt[2]->text, lang(h, &LanguageScr::OTH_Txt_You_declare_War_On_S) + h.Ctrs_Names[kMain].str());
    open_join_list(w, true);
    EXPECT_FALSE(h.DIO_P_Country_BG[kEnemyAlly]->node()->active());
    // Back: the cards, the slots and the kind buttons, nothing added.
    h.DIO_P_LIST_P_TabOn_Back();
    EXPECT_FALSE(h.DIO_P_CtrsList_Main->active());
    // Slot 3 is the first empty one, where a wrongly added item would land.
    EXPECT_EQ(bundle(h)[3], "Null");
}

TEST(JoinWarList, SearchFindsOnlyRowsTheListShows) {
    World w;
    GamePlayScr& h = w.hub();
    // The hidden country has the very name that is searched for, the visible one a longer name
    // that begins with it. A search that did not heed hidden rows would put kEnemy first.
    h.Ctrs_Names[kEnemy] = "Norland";
    h.Ctrs_Names[kEnemyAlly] = "Norlandia";
    open_offer(w, kNeutral);
    open_join_list(w, true);  // kEnemy fights the player: hidden
    h.DIO_P_Search_InpitField->set_text("Norland");
    click(h.DIO_P_Search_Search_Butt);
    const tabula::Node* content = h.DIO_P_ListContent_Transform;
    // After a search the order of the children is the result: the results header, the hits, then
    // the header over the other rows.
    EXPECT_EQ(content->child(0), h.DIO_P_Country_Search_Results_BG);
    EXPECT_EQ(content->child(1), h.DIO_P_Country_BG[kEnemyAlly]->node()) << "the hidden equal name is no hit";
    EXPECT_EQ(content->child(2), h.DIO_P_Country_Search_Other_BG);
    EXPECT_FALSE(h.DIO_P_Country_BG[kEnemy]->node()->active());
    // Only the hidden one matches: nothing found, and no results header over an empty group.
    h.Ctrs_Names[kEnemyAlly] = "Sudland";
    h.DIO_P_Search_InpitField->set_text("Norland");
    click(h.DIO_P_Search_Search_Butt);
    EXPECT_TRUE(h.DIO_P_Country_Search_NothingFound_BG->active());
    EXPECT_FALSE(h.DIO_P_Country_Search_Results_BG->active());
    click(h.DIO_P_Search_Cancel_Butt);
    EXPECT_FALSE(h.DIO_P_Country_Search_NothingFound_BG->active());
    EXPECT_EQ(h.DIO_P_Search_InpitField->text(), "");
    // The filters are the list's own: the diplomacy list's stay Off.
    click(h.DIO_P_Regs_Preor_Off->parent());
    EXPECT_TRUE(h.DIO_P_Regs_Preor_UP->active());
    EXPECT_TRUE(h.DIL_P_Regs_Preor_Off->active());
    EXPECT_EQ(content->child(3), h.DIO_P_Country_BG[kMain]->node()) << "three regions first, after the three headers";
}

// --- Region-pick map ---------------------------------------------------------------------------------

void tap_region(GamePlayScr& h, int r) { click(h.DIO_P_MAP_MapRegions_button_Outlinies[static_cast<std::size_t>(r)]->node()); }
// The text last shown as a warning; an empty one means that none has come yet.
std::string warnings(const GamePlayScr& h) { return h.M_UI_WRM_Text->text; }
std::string warning(const GamePlayScr& h, int n) { return h._LanguageScr->WRM_P_WarminTexts_Ss[static_cast<std::size_t>(n)].str(); }

// The same steps are run for giving and for asking. The limit is the owner's count less one, so
// four of five regions can be marked and the fifth tap is refused with a warning.
TEST(RegionPick, AllOfTheOwnersRegionsButOne) {
    for (const bool send : {true, false}) {
        World w;
        GamePlayScr& h = w.hub();
        // The owner of five regions: the player (send) or the partner (ask).
        const int owner = send ? kHuman : kMain;
        const std::vector<int> regions = send ? std::vector<int>{kHumanPort, kMainCoast, kMainInland, kNeutralInland, kVassalCoast}
                                              : std::vector<int>{kMainCoast, kMainPort, kMainInland, kNeutralInland, kVassalCoast};
        for (int r : regions) w.give(r, owner);
        // The counts "0 / 5" and "4 / 5" and the refused fifth tap rest on exactly five regions,
        // so a change in the small world's map is caught here first.
        ASSERT_EQ(w.country(owner).Ctr_Regions_Amt, 5);
        open_offer(w, kMain);
        h.DIO_P_TabOn_Offer_Add();
        click(h.DIO_P_OffersButts_GOB[send ? 10 : 11]);
        ASSERT_TRUE(h.DIO_P_Map_Main->active_in_tree());
        EXPECT_EQ(h.DIO_P_MAP_WhatMode, send ? "regionSend" : "regionAsk");
        // The partner is kMain in both directions; only the owner of the regions on offer changes,
        // and the map has to follow the owner.
        EXPECT_EQ(h.DIO_P_MAP_WhatCountryOf, owner);
        EXPECT_EQ(h.DIO_P_MAP_MainTitle->text,
                  lang(h, send ? &LanguageScr::DIO_P_RegionsTransfer_Title_S : &LanguageScr::DIO_P_RegionsAsk_Title_S));
        EXPECT_EQ(h.DIO_P_MAP_SelectedRegions_Amount_Txt->text, "0 / 5");
        const tabula::Color unselected = send ? h.Col_UI_Map_Region_Send_UnSelected : h.Col_UI_Map_Region_Ask_UnSelected;
        const tabula::Color selected = send ? h.Col_UI_Map_Region_Send_Selected : h.Col_UI_Map_Region_Ask_Selected;
        for (int r = 0; r < kRegions; ++r) {
            const bool owned = std::find(regions.begin(), regions.end(), r) != regions.end();
            EXPECT_EQ(h.DIO_P_MAP_MapRegions[static_cast<std::size_t>(r)]->color, owned ? unselected : h.Col_UI_Map_Neutral) << r;
        }
        // The player's regions are marked in the A array and the partner's in the P array, so the
        // two directions cannot mix.
        const tabula::StrArray& marks = send ? h.DIO_P_MAP_MapRegions_A_IsMarked : h.DIO_P_MAP_MapRegions_P_IsMarked;
        tap_region(h, kTraderCoast);  // not the owner's
        EXPECT_EQ(h.DIO_P_MAP_SelectedRegions_Amount, 0);
        for (int k = 0; k < 4; ++k) tap_region(h, regions[static_cast<std::size_t>(k)]);
        EXPECT_EQ(h.DIO_P_MAP_SelectedRegions_Amount, 4);
        EXPECT_EQ(h.DIO_P_MAP_SelectedRegions_Amount_Txt->text, "4 / 5");
        EXPECT_EQ(h.DIO_P_MAP_MapRegions[static_cast<std::size_t>(regions[0])]->color, selected);
        EXPECT_EQ(marks[static_cast<std::size_t>(regions[0])], kYES);
        EXPECT_EQ(warnings(h), "");
        tap_region(h, regions[4]);
        EXPECT_EQ(h.DIO_P_MAP_SelectedRegions_Amount, 4) << "the owner keeps one region";
        EXPECT_EQ(marks[static_cast<std::size_t>(regions[4])], kNO);
        // Warning 7 belongs to giving and 8 to asking. The colour, mark and count of the refused
        // region do not change.
        EXPECT_EQ(warnings(h), warning(h, send ? 7 : 8));
        EXPECT_EQ(h.DIO_P_MAP_SelectedRegions_Amount_Txt->text, "4 / 5");
        // A marked region tapped again is unmarked; the fifth can be marked then.
        tap_region(h, regions[1]);
        EXPECT_EQ(h.DIO_P_MAP_SelectedRegions_Amount, 3);
        EXPECT_EQ(h.DIO_P_MAP_MapRegions[static_cast<std::size_t>(regions[1])]->color, unselected);
        EXPECT_EQ(marks[static_cast<std::size_t>(regions[1])], kNO);
        tap_region(h, regions[4]);
        EXPECT_EQ(h.DIO_P_MAP_SelectedRegions_Amount, 4);
        // The other direction's marks stay untouched.
        const tabula::StrArray& other = send ? h.DIO_P_MAP_MapRegions_P_IsMarked : h.DIO_P_MAP_MapRegions_A_IsMarked;
        // Read after marking and unmarking, so a handler that wrote to both arrays would show
        // here.
        for (std::size_t r = 0; r < other.size(); ++r) EXPECT_EQ(other[r], kNO) << r;
    }
}

// With one region the limit is 0, so the very first tap is refused. Confirm then has nothing to
// add and must not put an item with the amount 0 into the bundle.
TEST(RegionPick, AnOwnerOfOneRegionGivesNoneAndConfirmGoesBack) {
    World w;
    GamePlayScr& h = w.hub();
    open_offer(w, kOneRegion);
    // An item already in the bundle shows that Confirm leaves the slots alone, not just that it
    // adds none.
    put(h, {{"trade", 0}});
    h.DIO_P_TabOn_Offer_Add();
    click(h.DIO_P_OffersButts_GOB[11]);
    tap_region(h, kDeadEnd);
    EXPECT_EQ(h.DIO_P_MAP_SelectedRegions_Amount, 0);
    EXPECT_EQ(warnings(h), warning(h, 8));
    EXPECT_EQ(h.DIO_P_MAP_SelectedRegions_Amount_Txt->text, "0 / 1");
    click(h.DIO_P_Map_Main->find_child("DIO_P_MAP_P_TabOn_Confirm"));
    EXPECT_FALSE(h.DIO_P_Map_Main->active());
    EXPECT_TRUE(h.DIO_P_OffersButts_Main->active()) << "back to the kind buttons";
    EXPECT_TRUE(h.DIO_P_CA_Main->active());
    EXPECT_TRUE(h.DIO_P_CP_Main->active());
    EXPECT_EQ(bundle(h), (std::vector<std::string>{"trade", "Null", "Null", "Null", "Null", "Null", "Null"}));
}

// A bundle has one item for regions in a direction. Its number is how many are marked; which ones
// they are is kept apart, in a flag per region.
TEST(RegionPick, ASecondConfirmReplacesTheFirstItem) {
    World w;
    GamePlayScr& h = w.hub();
    for (int r : {kMainCoast, kMainInland, kNeutralInland, kVassalCoast, kTraderCoast, kAllyCoast}) w.give(r, kHuman);
    open_offer(w, kMain);
    put(h, {{"war", 0}});
    // Opens the map anew on each call, so the marks of an earlier pick would show in the count of
    // the next if they were kept.
    auto pick = [&](std::vector<int> regions) {
        h.DIO_P_TabOn_Offer_Add();
        click(h.DIO_P_OffersButts_GOB[10]);
        for (int r : regions) tap_region(h, r);
        click(h.DIO_P_Map_Main->find_child("DIO_P_MAP_P_TabOn_Confirm"));
    };
    pick({kMainCoast, kMainInland});
    EXPECT_EQ(bundle(h), (std::vector<std::string>{"regionSend", "Null", "Null", "Null", "Null", "Null", "Null"})) << "war is breaking";
    // The 2 is the number of regions, not an id.
    EXPECT_EQ(h.DIO_P_ChosenOffers_Ints[0], 2);
    EXPECT_EQ(h.DIO_P_ChosenOffers_Txt[0]->text, h.DIO_P_OffersButts_Txt[10]->text + ": 2");
    EXPECT_EQ(h.DIO_P_ChosenOffers_Ico[0]->sprite, h.DIO_P_OffersButts_Ico[10]->sprite);
    EXPECT_TRUE(h.DIO_P_Offers_Main->active());
    EXPECT_FALSE(h.DIO_P_Map_Main->active());
    // Gold behind the regions makes the replacement visible: the new pick must return to slot 0
    // and not go to slot 2.
    put(h, {{"regionSend", 2}, {"goldAsk", 5}});
    pick({kNeutralInland, kVassalCoast, kAllyCoast});
    EXPECT_EQ(bundle(h), (std::vector<std::string>{"regionSend", "goldAsk", "Null", "Null", "Null", "Null", "Null"}));
    EXPECT_EQ(h.DIO_P_ChosenOffers_Ints[0], 3);
    EXPECT_EQ(h.DIO_P_ChosenOffers_Txt[0]->text, h.DIO_P_OffersButts_Txt[10]->text + ": 3");
    // All regions are checked, not just the three marked: kMainCoast and kMainInland from the
    // first pick must be off again, or they would be given away too.
    for (int r = 0; r < kRegions; ++r) {
        const bool marked = r == kNeutralInland || r == kVassalCoast || r == kAllyCoast;
        EXPECT_EQ(h.DIO_P_ChosenOffers_A_Regions_Str[static_cast<std::size_t>(r)], marked ? kYES : kNO) << r;
    }
}

// Two countries may share a colour and a region may be tinted, so the map has to go by the
// recorded owner. Going by colour would offer kTraderCoast and leave out kMainPort.
TEST(RegionPick, ARegionIsItsRecordedOwnersWhateverItsColour) {
    World w;
    GamePlayScr& h = w.hub();
    // A third country in the partner's colour, and one of the partner's regions tinted otherwise.
    const tabula::Color partner_colour = h.Ctrs_Flags_and_Colors[kMain]->color;
    h.Ctrs_Flags_and_Colors[kTrader]->color = partner_colour;
    h.Regs_Areas_Colors[kTraderCoast]->color = partner_colour;
    h.Regs_Areas_Colors[kMainPort]->color = tabula::Color{0.1f, 0.9f, 0.1f, 1};
    open_offer(w, kMain);
    h.DIO_P_TabOn_Offer_Add();
    click(h.DIO_P_OffersButts_GOB[11]);
    EXPECT_EQ(h.DIO_P_MAP_MapRegions[kTraderCoast]->color, h.Col_UI_Map_Neutral);
    EXPECT_EQ(h.DIO_P_MAP_MapRegions[kMainPort]->color, h.Col_UI_Map_Region_Ask_UnSelected);
    tap_region(h, kTraderCoast);
    EXPECT_EQ(h.DIO_P_MAP_SelectedRegions_Amount, 0);
    EXPECT_EQ(h.DIO_P_MAP_MapRegions_P_IsMarked[kTraderCoast], kNO);
    tap_region(h, kMainPort);
    EXPECT_EQ(h.DIO_P_MAP_SelectedRegions_Amount, 1);
    EXPECT_EQ(h.DIO_P_MAP_MapRegions_P_IsMarked[kMainPort], kYES);
    // Back leaves the bundle as it was.
    h.DIO_P_MAP_P_TabOn_Back();
    EXPECT_TRUE(h.DIO_P_OffersButts_Main->active());
    EXPECT_EQ(bundle(h)[0], "Null");
}

// Pairs of slider value and scale. The value 12 gives 2.5, as 3 does, and not the 5 of 9, so a
// value beyond 9 is not held at the largest scale. These scales are exact in binary, which allows
// the plain comparison.
TEST(RegionPick, TheSliderZoomsTheMap) {
    World w;
    GamePlayScr& h = w.hub();
    for (const auto& [v, s] : std::vector<std::pair<float, float>>{{8, 4.75f}, {9, 5}, {0, 1}, {3, 2.5f}, {12, 2.5f}}) {
        h.DIO_P_MAP_ZoomingBySlider(v);
        EXPECT_EQ(h.DIO_P_MAP_Transform->local_scale.x, s) << v;
        EXPECT_EQ(h.DIO_P_MAP_Transform->local_scale.y, s) << v;
    }
}

}  // namespace

namespace {

// One tap on the background leaves one level only. From the map it leads to the kind buttons, from
// the list to the cards and the chosen offers, and the offer panel itself stays open both times.
TEST(OfferSubViews, ABackgroundTapLeavesTheMapOrTheListForTheOfferPanel) {
    World w;
    GamePlayScr& h = w.hub();
    open_offer(w, kMain);
    h.DIO_P_TabOn_Offer_Add();
    click(h.DIO_P_OffersButts_GOB[10]);
    ASSERT_TRUE(h.DIO_P_Map_Main->active());
    h.UI_TabOn_BGPanel();
    EXPECT_FALSE(h.DIO_P_Map_Main->active());
    EXPECT_TRUE(h.DIO_P_OffersButts_Main->active());
    EXPECT_TRUE(h.DIO_P_Main->active_in_tree()) << "the offer panel stays";
    // Opened from the kind buttons that the first background tap left, in the same world, so the
    // second part also shows that the first left the panel usable.
    open_join_list(w, true);
    ASSERT_TRUE(h.DIO_P_CtrsList_Main->active());
    h.UI_TabOn_BGPanel();
    EXPECT_FALSE(h.DIO_P_CtrsList_Main->active());
    for (tabula::Node* on : {h.DIO_P_CA_Main, h.DIO_P_CP_Main, h.DIO_P_Offers_Main}) EXPECT_TRUE(on->active());
    EXPECT_TRUE(h.DIO_P_Main->active_in_tree());
}

}  // namespace
