// The offer panel on the small world: the kind buttons' enabling table, the kinds added at once with
// what they clear, the delete cascades, the main buttons, and bundles handed to the real engine.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/invariants.h"
#include "fixtures/world.h"
#include "platform/ui.h"
#include "texts/language_scr.h"

using namespace fixture;
using tabula::kNull;
using tabula::kYES;

namespace {

using Items = std::vector<std::pair<const char*, int>>;

// Sets the partner and opens the panel directly, without the list or the scene's tasks, so nothing
// has to be run before the checks. The selection is written first because the open call takes no
// argument. Opening empties the bundle, so items must be put after this call, not before it.
void open_offer(World& w, int partner) {
    w.hub().SelectedCountry_diplomacy = partner;
    w.hub().DIO_P_DoOpen();
}
// The bundle written slot by slot ("Null" leaves a slot empty), then the main buttons set.
void put(GamePlayScr& h, const Items& items) {
    // The kind buttons' rules are bypassed here, so a test can write any mix of items. Slots past
    // the end of the list keep what they hold: writing one item over a bundle of three leaves the
    // other two in place. The bundle has seven slots and the index is not checked.
    for (std::size_t i = 0; i < items.size(); ++i) {
        h.DIO_P_ChosenOffers_Str[i] = items[i].first;
        h.DIO_P_ChosenOffers_Ints[i] = items[i].second;
    }
    // Writing the arrays does not touch the widgets, so without this refresh Add and Send would
    // still show the state of the bundle before.
    h.DIO_P_Do_Refresh_Main_Three_Butts();
}
// An empty slot reads "Null", so comparing the whole vector also proves that the slots not filled
// are empty.
std::vector<std::string> bundle(const GamePlayScr& h) { return texts(h.DIO_P_ChosenOffers_Str); }
// The delete handler takes no slot number: the outline that is enabled tells it which slot was
// tapped. Only one outline should be on at the call.
void remove_slot(GamePlayScr& h, int i) {
    h.DIO_P_ChosenOffers_Outlines[static_cast<std::size_t>(i)]->enabled = true;
    h.DIO_P_TabOn_Offer_Delete();
}
// A null button counts as off, so an expectation of false also holds for a button that is not
// there.
bool on(const tabula::Button* b) { return b && b->interactable; }

// Buttons 1 to 9: '-' hidden, 'o' shown but not usable, 'x' usable.
std::string states(const GamePlayScr& h) {
    // One character per button, so the character at position k - 1 belongs to button k. Button 0
    // is left out and checked on its own.
    std::string s;
    for (int k = 1; k <= 9; ++k) {
        const tabula::Node* n = h.DIO_P_OffersButts_GOB[static_cast<std::size_t>(k)];
        const tabula::Button* b = n->get<tabula::Button>();
        // Hidden is tested first, so a hidden button reads '-' even if it is still interactable. A
        // shown node without a Button component reads 'o'.
        s += !n->active() ? '-' : b && b->interactable ? 'x' : 'o';
    }
    return s;
}
std::string label_of(const GamePlayScr& h, int k) { return h.DIO_P_OffersButts_Txt[static_cast<std::size_t>(k)]->text; }
// This index counts in the language table, not among the buttons: button 5 can carry name 5, 6 or
// 7, and button 19 carries name 25.
std::string name_text(const GamePlayScr& h, int index) { return h._LanguageScr->DIO_OffersButtons_Names_Ss[static_cast<std::size_t>(index)].str(); }

// Each case sets a relation, opens the panel, writes a bundle and presses Add, then compares all
// nine buttons in one string, so a change in the enabling rules shows as a changed character.
TEST(OfferPanel, KindButtonsFollowThePairAndTheBundle) {
    // OwnOverlord and ThirdOverlord make the same world, the player as vassal of kNeutral; they
    // differ by the case's partner, which is kNeutral itself or another country.
    enum Setup { Plain, AtWar, OwnVassal, OwnOverlord, ThirdOverlord, Allied, NoRegions };
    const struct Case {
        const char* what;
        Setup setup;
        int partner;
        Items items;
        // For example, "-xxxooooo" at war with an empty bundle: 1 is hidden, 2 to 4 are usable, 5
        // to 9 are shown but off. With peace in the bundle it becomes "--xxxxxxx": 2 is hidden too
        // and 5 to 9 open up.
        const char* buttons;  // 1..9
        // Indexes into the names table. Button 5 reads 5 as a rule, 6 towards the player's own
        // vassal and 7 towards the player's own overlord; button 6 reads 8, or 9 once the two are
        // allied.
        int label5, label6;
    } cases[] = {
        {"at war, empty", AtWar, kEnemy, {}, "-xxxooooo", 5, 8},
        {"at war, with peace", AtWar, kEnemy, {{"peace", 0}}, "--xxxxxxx", 5, 8},
        {"own vassal, empty", OwnVassal, kOneRegion, {}, "x-xxxoxxx", 6, 8},
        {"own vassal, released in the bundle", OwnVassal, kOneRegion, {{"vassalageBr", 0}}, "x-xx-xxxx", 6, 8},
        {"own overlord, empty", OwnOverlord, kNeutral, {}, "x-xxxoxxx", 7, 8},
        {"own overlord, with freedom", OwnOverlord, kNeutral, {{"freedom", 0}}, "x-xxxxxxx", 7, 8},
        {"vassal of a third country, empty", ThirdOverlord, kTrader, {}, "x-xxoxxxx", 5, 8},
        {"vassal of a third country, joining war on the overlord", ThirdOverlord, kTrader, {{"i_JoinWar", kNeutral}}, "x-xxxxxxx", 5, 8},
        {"vassal of a third country, joining war on another", ThirdOverlord, kTrader, {{"i_JoinWar", kMain}}, "x-xxoxxxx", 5, 8},
        {"at war and vassal of a third, joining war on the overlord", ThirdOverlord, kEnemy, {{"i_JoinWar", kNeutral}}, "-xxxooooo", 5, 8},
        {"partner a vassal, empty", Plain, kVassal, {}, "x-xxoxxxx", 5, 8},
        {"partner a vassal, asked to join war on its overlord", Plain, kVassal, {{"you_JoinWar", kMain}}, "x-xxxxxxx", 5, 8},
        {"allied, with war in the bundle", Allied, kAlly, {{"war", 0}}, "--xxxxxxx", 5, 9},
        {"no regions", NoRegions, kNeutral, {}, "o-ooooooo", 5, 8},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that no relation or bundle is carried into the next one.
        World w;
        GamePlayScr& h = w.hub();
        switch (c.setup) {
            case Plain: case AtWar: break;  // kEnemy is at war with kHuman in the world
            case OwnVassal: w.vassal(kOneRegion, kHuman); break;
            case OwnOverlord: case ThirdOverlord: w.vassal(kHuman, kNeutral); break;
            case Allied: w.alliance(kHuman, kAlly); break;
            // Only the counter is cleared; no region changes its owner. That alone turns every
            // shown button off.
            case NoRegions: w.country(kHuman).Ctr_Regions_Amt = 0; break;
        }
        open_offer(w, c.partner);
        put(h, c.items);
        // Add comes last because the kind buttons are set from the pair and from the bundle as it
        // stands at the press.
        h.DIO_P_TabOn_Offer_Add();
        // The kind buttons and the bundle's slots take each other's place: one is shown while the
        // other is hidden.
        EXPECT_TRUE(h.DIO_P_OffersButts_Main->active()) << c.what;
        EXPECT_FALSE(h.DIO_P_Offers_Main->active()) << c.what;
        EXPECT_EQ(states(h), c.buttons) << c.what;
        EXPECT_EQ(label_of(h, 5), name_text(h, c.label5)) << c.what;
        EXPECT_EQ(label_of(h, 6), name_text(h, c.label6)) << c.what;
        EXPECT_EQ(label_of(h, 19), name_text(h, 25)) << c.what;
        // Hidden in every case, which is why the state string starts at button 1.
        EXPECT_FALSE(h.DIO_P_OffersButts_GOB[0]->active()) << c.what;
    }
}

TEST(OfferPanel, KindsAddedAtOnceClearWhatMayNotStandBesideThem) {
    World w;
    GamePlayScr& h = w.hub();
    open_offer(w, kEnemy);  // at war
    // One handler serves both kinds: it adds peace to a country at war with the player and war to
    // one that is not, as the second world below shows.
    h.DIO_P_TabOn_OfferButt_WarPeace();
    EXPECT_TRUE(h.DIO_P_Offers_Main->active());
    // A filled slot takes its text and icon from the button of its kind, here button 2 for peace.
    EXPECT_EQ(h.DIO_P_ChosenOffers_Txt[0]->text, h.DIO_P_OffersButts_Txt[2]->text);
    EXPECT_EQ(h.DIO_P_ChosenOffers_Ico[0]->sprite, h.DIO_P_OffersButts_Ico[2]->sprite);
    h.DIO_P_TabOn_OfferButt_Alliance();
    h.DIO_P_TabOn_OfferButt_Trade();
    h.DIO_P_TabOn_OfferButt_Trade();  // a second one adds nothing
    EXPECT_EQ(bundle(h), (std::vector<std::string>{"peace", "alliance", "trade", "Null", "Null", "Null", "Null"}));
    // Vassalage takes the alliance's place away, alliance the vassalage's.
    h.DIO_P_TabOn_OfferButt_Vassalage();
    // Vassalage stands in slot 3, the first that was free at the press, although slot 1 is empty
    // afterwards. The next alliance then takes slot 1, and slot 3 is emptied. Items are never
    // moved up to close a gap.
    EXPECT_EQ(bundle(h), (std::vector<std::string>{"peace", "Null", "trade", "vassalage", "Null", "Null", "Null"}));
    h.DIO_P_TabOn_OfferButt_Alliance();
    EXPECT_EQ(bundle(h), (std::vector<std::string>{"peace", "alliance", "trade", "Null", "Null", "Null", "Null"}));
    // The slot's node follows its text: shown when filled, hidden when cleared by another kind.
    EXPECT_TRUE(h.DIO_P_ChosenOffers_GOB[1]->active());
    EXPECT_FALSE(h.DIO_P_ChosenOffers_GOB[3]->active());

    // Not at war: war clears every other item; a treaty then clears the war.
    World v;
    GamePlayScr& g = v.hub();
    open_offer(v, kNeutral);
    g.DIO_P_TabOn_OfferButt_Pact();
    g.DIO_P_TabOn_OfferButt_Pass();
    g.DIO_P_TabOn_OfferButt_WarPeace();
    // Pact and pass held slots 0 and 1, yet war stands in slot 0 and not in slot 2: here the old
    // items make room before the new one is placed. The trade below replaces the war in the same
    // way.
    EXPECT_EQ(bundle(g), (std::vector<std::string>{"war", "Null", "Null", "Null", "Null", "Null", "Null"}));
    g.DIO_P_TabOn_OfferButt_Trade();
    EXPECT_EQ(bundle(g), (std::vector<std::string>{"trade", "Null", "Null", "Null", "Null", "Null", "Null"}));
    // A treaty in force is ended: the breaking kind clears every other item.
    v.pass(kHuman, kNeutral);
    // The treaty was made after the panel was opened, so the handler must read the relation at the
    // press to give "passBr" instead of "pass".
    g.DIO_P_TabOn_OfferButt_Pass();
    EXPECT_EQ(bundle(g), (std::vector<std::string>{"passBr", "Null", "Null", "Null", "Null", "Null", "Null"}));
    // Talking to one's overlord: freedom, once.
    World u;
    u.vassal(kHuman, kNeutral);
    open_offer(u, kNeutral);
    u.hub().DIO_P_TabOn_OfferButt_Vassalage();
    u.hub().DIO_P_TabOn_OfferButt_Vassalage();
    EXPECT_EQ(bundle(u.hub()), (std::vector<std::string>{"freedom", "Null", "Null", "Null", "Null", "Null", "Null"}));
}

TEST(OfferPanel, DeleteCascades) {
    {
        // Peace goes with the treaties resting on it; freedom and a release stay.
        World w;
        GamePlayScr& h = w.hub();
        open_offer(w, kEnemy);
        // All seven slots are filled, so one deletion shows both what goes with the peace and what
        // stays.
        put(h, {{"peace", 0}, {"freedom", 0}, {"vassalageBr", 0}, {"alliance", 0}, {"trade", 0}, {"pass", 0}, {"pact", 0}});
        remove_slot(h, 0);
        EXPECT_EQ(bundle(h), (std::vector<std::string>{"Null", "freedom", "vassalageBr", "Null", "Null", "Null", "Null"}));
        // The outline has to be off again, or the next deletion would find two slots marked.
        EXPECT_FALSE(h.DIO_P_ChosenOffers_Outlines[0]->enabled);
    }
    {
        // The join-war on one's own overlord goes with the vassalage it allowed; on another, it does not.
        World w;
        GamePlayScr& h = w.hub();
        w.vassal(kHuman, kNeutral);
        open_offer(w, kTrader);
        put(h, {{"i_JoinWar", kMain}, {"i_JoinWar", kNeutral}, {"vassalage", 0}});
        // Slot 0 names kMain, which is not the player's overlord, so the vassalage in slot 2
        // stays. Slot 1 names kNeutral, the overlord, and its deletion empties slot 2 as well.
        remove_slot(h, 0);
        EXPECT_EQ(bundle(h)[2], "vassalage");
        remove_slot(h, 1);
        EXPECT_EQ(bundle(h), (std::vector<std::string>{"Null", "Null", "Null", "Null", "Null", "Null", "Null"}));
    }
    {
        // Likewise a partner's join-war on its own overlord.
        World w;
        GamePlayScr& h = w.hub();
        open_offer(w, kVassal);
        // kVassal is kMain's vassal in this world. The vassalage stands before the join-war here
        // and after it in the block above, so the cascade must look at the slots on both sides of
        // the deleted one.
        put(h, {{"vassalage", 0}, {"you_JoinWar", kMain}});
        remove_slot(h, 1);
        EXPECT_EQ(bundle(h)[0], "Null");
    }
}

TEST(OfferPanel, MainButtons) {
    World w;
    GamePlayScr& h = w.hub();
    open_offer(w, kNeutral);
    EXPECT_TRUE(on(h.DIO_P_OfeersPanel_Button_Add));
    EXPECT_FALSE(on(h.DIO_P_OfeersPanel_Button_Send));
    EXPECT_FALSE(on(h.DIO_P_OfeersPanel_Button_Threaten));
    // The region-pick map waits in its hidden sub-panel, off the slots.
    EXPECT_FALSE(h.DIO_P_MAP_MapRegions[kHumanPort]->node()->active_in_tree());
    // Seven items for seven slots: the full bundle is what turns Add off.
    put(h, {{"trade", 0}, {"pact", 0}, {"pass", 0}, {"alliance", 0}, {"goldSend", 1}, {"foodSend", 1}, {"recruitsSend", 1}});
    EXPECT_FALSE(on(h.DIO_P_OfeersPanel_Button_Add));
    EXPECT_TRUE(on(h.DIO_P_OfeersPanel_Button_Send));
    // Kept as it stands: once full, Add stays off until the bundle is empty.
    remove_slot(h, 3);
    EXPECT_FALSE(on(h.DIO_P_OfeersPanel_Button_Add));
    // With slot 3 gone already, these five leave one item, in slot 6. Add is still off at one of
    // seven and comes back only when that last one is deleted.
    for (int i : {0, 1, 2, 4, 5}) remove_slot(h, i);
    EXPECT_FALSE(on(h.DIO_P_OfeersPanel_Button_Add));
    remove_slot(h, 6);
    EXPECT_TRUE(on(h.DIO_P_OfeersPanel_Button_Add));
    EXPECT_FALSE(on(h.DIO_P_OfeersPanel_Button_Threaten));
    // The next opening starts empty, whatever was left; the region marks are not touched.
    put(h, {{"trade", 0}});
    h.DIO_P_ChosenOffers_A_Regions_Str[kHumanPort] = kYES;
    // The panel is opened for another partner without being closed first, so the opening itself
    // must do the clearing.
    open_offer(w, kMain);
    EXPECT_EQ(bundle(h)[0], "Null");
    EXPECT_EQ(h.DIO_P_ChosenOffers_A_Regions_Str[kHumanPort], kYES);
    EXPECT_FALSE(h.DIO_P_ChosenOffers_Result_GOB->active());
}

// The CA fields are the player's card and the CP fields the partner's. The two wars lists show the
// same war from both sides, but the circles differ in colour.
TEST(OfferPanel, ThePartnersCardColoursThePlayerAsAnAllyEvenInItsWarList) {
    World w;
    GamePlayScr& h = w.hub();
    open_offer(w, kEnemy);
    EXPECT_EQ(h.DIO_P_CP_Name->text, h.Ctrs_Names[kEnemy].str());
    EXPECT_TRUE(h.DIO_P_CP_List_Wars_Circles[kHuman]->node()->active());
    EXPECT_EQ(h.DIO_P_CP_List_Wars_Circles[kHuman]->color, h.Col_CountryCircle_Ally_Green);
    EXPECT_EQ(h.DIO_P_CP_Circle->color, h.Col_CountryCircle_Enemy_Red);
    // The attitude shown is the partner's towards the player, not the other way round.
    EXPECT_EQ(h.DIO_P_CP_Atti_Amt->text, std::to_string(w.country(kEnemy).Octrs_Attitudes[kHuman]));
    EXPECT_TRUE(h.DIO_P_CA_List_Wars_Circles[kEnemy]->node()->active());
    EXPECT_EQ(h.DIO_P_CA_List_Wars_Circles[kEnemy]->color, h.Col_CountryCircle_Enemy_Red);
    // Amounts are written with a space between the thousands, so 5000 reads "5 000".
    EXPECT_EQ(h.DIO_P_CA_Gold_Amt->text, "5 000");
    // A player without regions is told so on opening.
    w.country(kHuman).Ctr_Regions_Amt = 0;
    open_offer(w, kEnemy);
    EXPECT_TRUE(h.DIO_P_ChosenOffers_Result_GOB->active());
    EXPECT_EQ(h.DIO_P_ChosenOffers_Result_Txt->text, h._LanguageScr->DIO_P_Result_YouHaveNoRegs_S.str());
}

TEST(OfferPanel, GoldMovesOnlyWhenTheComputerAccepts) {
    World w;
    GamePlayScr& h = w.hub();
    open_offer(w, kMain);
    // The bundle is answered as a whole: the 300 offered stays with the player because the demand
    // beside it is refused.
    put(h, {{"goldSend", 300}, {"goldAsk", 999999}});  // a demand beyond kMain's stock is refused
    h.DIO_P_TabOn_Offer_Send();
    EXPECT_INVARIANTS(h);
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 5000);
    EXPECT_EQ(w.country(kMain).Ctr_Gold, 5000);
    // A refusal empties the bundle too, so the next one starts from free slots.
    EXPECT_EQ(bundle(h)[0], "Null");

    put(h, {{"goldSend", 300}});
    h.DIO_P_TabOn_Offer_Send();
    EXPECT_INVARIANTS(h);
    // 5000 - 300 = 4700 for the player and 5000 + 300 = 5300 for kMain.
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 4700);
    EXPECT_EQ(w.country(kMain).Ctr_Gold, 5300);
    EXPECT_EQ(h.DIO_P_ChosenOffers_Result_Txt->text, h._LanguageScr->DIO_P_Result_Accepted_S.str());
    // The card is redrawn after the answer, without a new opening.
    EXPECT_EQ(h.DIO_P_CA_Gold_Amt->text, "4 700");
    EXPECT_TRUE(on(h.DIO_P_OfeersPanel_Button_Add));
    EXPECT_FALSE(on(h.DIO_P_OfeersPanel_Button_Send));
}

TEST(OfferPanel, ADemandBeyondThePartnersStockShowsTheGoldReason) {
    World w;
    GamePlayScr& h = w.hub();
    w.country(kMain).Ctr_Gold = 500;
    open_offer(w, kMain);
    put(h, {{"goldAsk", 1000}});
    // Threaten sends the same bundle as Send does, but as a threat; a demand of 1000 against a
    // stock of 500 is still refused.
    h.DIO_P_TabOn_Offer_Threaten();
    const LanguageScr& t = *h._LanguageScr;
    EXPECT_TRUE(h.DIO_P_ChosenOffers_Result_GOB->active());
    // The result line is three texts joined in this order: the refusal, the lead-in to the
    // reasons, and the one reason that applies.
    EXPECT_EQ(h.DIO_P_ChosenOffers_Result_Txt->text, t.DIO_P_Result_Rejected_S.str() +
                                                         t.DVE_DVE_P_Offers_And_Asks_And_Terminated_Reasons_Reason_HS_S.str() +
                                                         t.DVE_P_Offers_And_Asks_And_Terminated_Reasons_Ss[31].str());
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 5000);
    EXPECT_EQ(w.country(kMain).Ctr_Gold, 500);
}

TEST(OfferPanel, ABundleWhoseFirstItemWasDeletedReachesAHumanPartnerWhole) {
    World w;
    GamePlayScr& h = w.hub();
    w.country(kMain).Ctr_IsPlayer = kYES;  // a second player, whose three regions count among the players'
    // The total is a separate field that the flag above does not change, so it is raised by hand
    // to agree with it.
    h.MyData->Game_AllPlayersRegions += w.country(kMain).Ctr_Regions_Amt;
    open_offer(w, kMain);
    put(h, {{"trade", 0}, {"pact", 0}, {"goldSend", 200}});
    h.DIO_P_ChosenOffers_A_Regions_Str[kHumanPort] = kYES;
    // Leaves a gap at the front: "Null", "pact", "goldSend".
    remove_slot(h, 0);
    h.DIO_P_TabOn_Offer_Threaten();
    EXPECT_INVARIANTS(h);
    const DataClass_Ctr& inbox = w.country(kMain);
    // The gap is closed on the way: slot 1 arrives as the first issue and slot 2 as the second,
    // with its 200. The index 0 is the offer's place in the inbox, not the item's.
    EXPECT_EQ(inbox.Eve_Issue_1[0], "pact");
    EXPECT_EQ(inbox.Eve_Issue_2[0], "goldSend");
    EXPECT_EQ(inbox.Eve_Issue_2_Int[0], 200);
    EXPECT_EQ(inbox.Eve_Offer_IsThreat[0], kYES);
    // A human partner answers later, so the line says sent, not accepted or refused.
    EXPECT_EQ(h.DIO_P_ChosenOffers_Result_Txt->text, h._LanguageScr->DIO_P_Result_Sent_S.str());
    // The gold is held back until the answer; the marks went with the bundle and are reset.
    EXPECT_EQ(w.country(kHuman).Ctr_Gold, 4800);
    EXPECT_EQ(h.DIO_P_ChosenOffers_A_Regions_Str[kHumanPort], tabula::kNO);
}

TEST(OfferPanel, BackReturnsToTheListWithTheSelectionKept) {
    World w;
    GamePlayScr& h = w.hub();
    w.trade(kHuman, kTrader);
    h.CRN_Button_Diplomacy();
    w.scene().tasks().run_until_idle();
    h.DIL_P_Country_Outlines[kTrader]->enabled = true;
    h.UI_TabOn_D_ListCountry();
    h.DIL_P_TabOn_Negotiations();
    // The switch between the two panels is done by the scene's tasks, so the panels are checked
    // only once these have run.
    w.scene().tasks().run_until_idle();
    ASSERT_TRUE(h.DIO_P_Main->active());
    EXPECT_FALSE(h.DIL_P_Main->active());
    EXPECT_EQ(h.CRN_B_Diplomacy_Butt->color, h.Col_UI_C_Buton_Selected);
    // An item not yet sent does not hold the player in the panel.
    put(h, {{"pact", 0}});
    h.DIO_P_TabOn_Back();
    w.scene().tasks().run_until_idle();
    EXPECT_TRUE(h.DIL_P_Main->active());
    EXPECT_FALSE(h.DIO_P_Main->active());
    // The wait panel must be gone after the switch, as the corner button is ignored while it is
    // up.
    EXPECT_FALSE(h.WAI_P_Main->active());
    EXPECT_EQ(h.SelectedCountry_diplomacy, kTrader);
    // Selection changes only the row's background; the circle keeps the colour of the relation,
    // here trade.
    EXPECT_EQ(h.DIL_P_Country_BG[kTrader]->color, h.Col_UI_InList_Selected);
    EXPECT_EQ(h.DIL_P_Country_Circles[kTrader]->color, h.Col_CountryCircle_Trade_White);
    EXPECT_TRUE(h.DIL_P_MapDipStatus_BG->active());
}

}  // namespace
