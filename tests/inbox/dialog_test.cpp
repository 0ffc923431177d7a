// The message dialog on the small world: the rules of a message of one item in both modes, bundles,
// answers, notices and events, and the regions map.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fixtures/world.h"
#include "inbox_fixture.h"
#include "platform/ui.h"
#include "ui_driver.h"

using namespace fixture;
using namespace inboxtest;

namespace {

// One row of the single-item table. Besides the message it holds a preparation step for the world
// and the expected button states. The text is a function and not a string because the label tables
// live inside the World, which is built afresh for every run of a row.
struct OneItem {
    const char* what;
    Message message;
    // Runs on the fresh world before the message is stored, for rows whose verdict depends on
    // treaties, stocks, regions or technologies.
    std::function<void(World&)> setup;
    bool reject;  // DVE_P_Reject_Button_IsOn
    bool accept;  // Accept interactable
    // Called just for the open mode, since the evaluated mode makes no check of the text.
    std::function<std::string(GamePlayScr&)> text;
};

// Selects slot s and hands it to the dialog. With open true the dialog replaces the HUD; with
// false the slot is evaluated and the HUD stays. The events of the player are rebuilt first, and
// that rebuild can empty a slot, so a test that needs a message the rebuild would drop must call
// DVE_P_DoOpen itself.
void open_slot(World& w, std::size_t s, bool open) {
    GamePlayScr& h = w.hub();
    h.EVL_P_Do_SetPlayerEvents(kHuman);
    h.EVL_WhatEveSelected = static_cast<int>(s);
    h.DVE_P_DoOpen(static_cast<int>(s), open);
}

// An offer of one item without threat, reason or region marks. What n means depends on the kind:
// an amount for gold, a country id for the join-war kinds, 0 where the kind needs no number.
Message item(const char* kind, int n, int from = kMain) { return Message{from, "offers", {{kind, n}}}; }

// Runs every row twice, opened and evaluated, and expects the same sender and the same button
// decisions from both; the text and the panels are compared according to the mode.
TEST(InboxDialog, EachKindOfOneItemDecidesItsButtonsInBothModes) {
    auto none = [](World&) {};
    // These helpers build the expected text from the solo label n. They capture by value because
    // the returned function is called long after the helper has returned.
    auto s = [](int n) { return [n](GamePlayScr& h) { return solo(h, n); }; };
    // The name is read from the world at call time, so c must be a valid index into Ctrs_Names.
    // The row with country 999 therefore uses s, which also states that no name is appended for
    // it.
    auto s_name = [](int n, int c) { return [n, c](GamePlayScr& h) { return solo(h, n) + h.Ctrs_Names[static_cast<std::size_t>(c)].str(); }; };
    auto s_amount = [](int n, const char* a) { return [n, a](GamePlayScr& h) { return solo(h, n) + a; }; };
    // The expected region text is the label, the count of regions and the hint that they can be
    // seen on the map. The count is fixed at "1" because the region rows move one region each.
    auto see = [](int n) {
        return [n](GamePlayScr& h) { return solo(h, n) + "1" + texts(h).OTH_Txt_YouCanSeeTheRegionsOnTheMap_S.str(); };
    };
    // Sets the stocks to exactly 300 so that the limit can be tested from both sides: a demand for
    // 300 leaves Accept on, one for 301 turns it off.
    auto stocks300 = [](World& w) {
        w.country(kHuman).Ctr_Gold = 300;
        w.country(kHuman).Ctr_Food = 300;
        w.country(kHuman).Ctr_Recruits = 300;
    };
    // Gives the player a region besides the port. The same request for the port is refused without
    // this step and acceptable with it, because a player of one region cannot give it away.
    auto second_region = [](World& w) { w.give(kNeutralInland, kHuman); };
    Message gives_coast = item("regionSend", 1);
    gives_coast.gives = {kMainCoast};
    // The mark is on the player's own port, so the sender offers a region it does not hold and
    // Accept must stay off.
    Message gives_not_own = item("regionSend", 1);
    gives_not_own.gives = {kHumanPort};
    Message one_region_gives = item("regionSend", 1, kOneRegion);
    one_region_gives.gives = {kDeadEnd};
    Message asks_port = item("regionAsk", 1);
    asks_port.asks = {kHumanPort};
    // The reverse mismatch: the coast asked for belongs to kMain and not to the player. The row
    // also adds a second region, so the refusal cannot come from the rule about a last region.
    Message asks_foreign = item("regionAsk", 1);
    asks_foreign.asks = {kMainCoast};

    // The two flags are reject, then accept. False and true is a notice that can just be
    // acknowledged; true and true is an open choice; true and false is an offer whose condition
    // fails, which the player can still turn down. No row has both off, so a known kind always
    // leaves a way to answer.
    const OneItem cases[] = {
        {"attitude up", item("attitudePlus", 5), none, false, true, [](GamePlayScr& h) { return solo(h, 26) + " (5)"; }},
        {"attitude down", item("attitudeMinus", 7), none, false, true, [](GamePlayScr& h) { return solo(h, 27) + " (7)"; }},
        {"war", item("war", 0), none, false, true, s(1)},
        {"peace from an enemy", item("peace", 0, kEnemy), none, true, true, s(2)},
        {"peace from a country at peace", item("peace", 0), none, true, false, s(2)},
        {"join war on a neutral", item("i_JoinWar", kNeutral), none, true, true, s_name(3, kNeutral)},
        {"join war on the sender's enemy", item("i_JoinWar", kEnemy), none, true, false, s_name(3, kEnemy)},
        {"join war on a dead country", item("i_JoinWar", kDead), none, true, false, s_name(3, kDead)},
        {"join war on no country", item("i_JoinWar", 999), none, true, false, s(3)},
        {"asked to fight a neutral", item("you_JoinWar", kMain, kAlly), none, true, true, s_name(4, kMain)},
        {"asked to fight an enemy", item("you_JoinWar", kEnemy), none, true, false, s_name(4, kEnemy)},
        {"vassalage", item("vassalage", 0), none, true, true, s(5)},
        {"vassalage from an enemy", item("vassalage", 0, kEnemy), none, true, false, s(5)},
        {"vassalage from the overlord", item("vassalage", 0), [](World& w) { w.vassal(kHuman, kMain); }, true, false, s(5)},
        {"release", item("vassalageBr", 0), none, false, true, s(6)},
        {"freedom asked by the own vassal", item("freedom", 0, kOneRegion), [](World& w) { w.vassal(kOneRegion, kHuman); }, true, true, s(7)},
        {"freedom asked by another country", item("freedom", 0, kOneRegion), none, true, false, s(7)},
        {"alliance", item("alliance", 0), none, true, true, s(8)},
        {"alliance with an ally", item("alliance", 0), [](World& w) { w.alliance(kHuman, kMain); }, true, false, s(8)},
        {"alliance from an enemy", item("alliance", 0, kEnemy), none, true, false, s(8)},
        {"alliance ended", item("allianceBr", 0), none, false, true, s(9)},
        {"trade", item("trade", 0), none, true, true, s(10)},
        {"trade with a partner", item("trade", 0), [](World& w) { w.trade(kHuman, kMain); }, true, false, s(10)},
        {"trade ended", item("tradeBr", 0), none, false, true, s(11)},
        {"pact", item("pact", 0), none, true, true, s(12)},
        {"pact held", item("pact", 0), [](World& w) { w.pact(kHuman, kMain); }, true, false, s(12)},
        {"pact ended", item("pactBr", 0), none, false, true, s(13)},
        {"passage", item("pass", 0), none, true, true, s(14)},
        {"passage held", item("pass", 0), [](World& w) { w.pass(kHuman, kMain); }, true, false, s(14)},
        {"passage ended", item("passBr", 0), none, false, true, s(15)},
        {"a region given", gives_coast, none, true, true, see(16)},
        {"a region given that the sender lost", gives_not_own, none, true, false, see(16)},
        {"a region given by a sender of one region", one_region_gives, none, true, false, see(16)},
        {"a region asked of a player of one region", asks_port, none, true, false, see(17)},
        {"a region asked of a player of two", asks_port, second_region, true, true, see(17)},
        {"a region asked that the player does not hold", asks_foreign, second_region, true, false, see(17)},
        {"a technology given", item("technologySend", 110), none, true, true, s_amount(18, "Bronze")},
        {"a technology the player holds", item("technologySend", 110), [](World& w) { w.country(kHuman).Ctr_Tech_Army_Line_1[0] = "YES"; },
         true, false, s_amount(18, "Bronze")},
        {"a blocked technology", item("technologySend", 110), [](World& w) { w.hub().TCK_P_TButts_Army_1_Line_IsBlocked[0] = "YES"; }, true,
         false, s_amount(18, "Bronze")},
        {"a technology asked", item("technologyAsk", 110), none, true, true, s_amount(19, "Bronze")},
        {"a technology asked that the sender holds", item("technologyAsk", 110), [](World& w) { w.country(kMain).Ctr_Tech_Army_Line_1[0] = "YES"; },
         true, false, s_amount(19, "Bronze")},
        {"gold given", item("goldSend", 300), none, true, true, s_amount(20, "300")},
        {"gold asked, all of it", item("goldAsk", 300), stocks300, true, true, s_amount(21, "300")},
        {"gold asked, one more", item("goldAsk", 301), stocks300, true, false, s_amount(21, "301")},
        {"food given", item("foodSend", 250), none, true, true, s_amount(22, "250")},
        {"food asked, all of it", item("foodAsk", 300), stocks300, true, true, s_amount(23, "300")},
        {"food asked, one more", item("foodAsk", 301), stocks300, true, false, s_amount(23, "301")},
        {"recruits given", item("recruitsSend", 40), none, true, true, s_amount(24, "40")},
        {"recruits asked, all of them", item("recruitsAsk", 300), stocks300, true, true, s_amount(25, "300")},
        {"recruits asked, one more", item("recruitsAsk", 301), stocks300, true, false, s_amount(25, "301")},
    };
    for (const OneItem& c : cases) {
        // Both modes get their own World, so nothing the opened dialog did can carry over into the
        // evaluated run.
        for (bool open : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (open ? ", open" : ", evaluated"));
            World w;
            GamePlayScr& h = w.hub();
            // The technology rows expect this button label as the name of item 110, so it must be
            // set before the dialog builds its text.
            h.TCK_P_TButts_Army_1_Line_Txts[0]->text = "Bronze";
            c.setup(w);
            put(w, kHuman, 2, c.message);
            // States left from an earlier message, which the opening must overwrite.
            h.DVE_P_Reject_Button_IsOn = !c.reject;
            // Starting from false, a row that expects Accept proves that the opening switched it
            // on.
            h.DVE_P_Butt_Accept->interactable = false;
            open_slot(w, 2, open);
            EXPECT_EQ(h.DVE_P_Reject_Button_IsOn, c.reject);
            EXPECT_EQ(accept_on(h), c.accept);
            EXPECT_EQ(h.DVE_P_SenderCountry, c.message.from);
            if (open) {
                EXPECT_TRUE(shown(h.DVE_P_Main));
                EXPECT_FALSE(shown(h.Panel_Main_UI));
                // A single offer goes into the text panel; the two-sided lists stay hidden, unlike
                // for a bundle.
                EXPECT_TRUE(shown(h.DVE_P_Text_P));
                EXPECT_FALSE(shown(h.DVE_P_Offers_P));
                EXPECT_EQ(h.DVE_P_Text_Txt->text, c.text(h));
                // The two buttons are refused differently: Accept stays visible and merely loses
                // its interactable flag, while Reject disappears when it does not apply.
                EXPECT_TRUE(shown(h.DVE_P_Butt_Accept));
                EXPECT_EQ(shown(h.DVE_P_Butt_Reject), c.reject);
                const std::string k = c.message.items[0].first;
                // The map button belongs to the two region kinds, whether or not the exchange can
                // be accepted.
                EXPECT_EQ(shown(h.DVE_P_Butt_ShowRegions), k == "regionSend" || k == "regionAsk");
                EXPECT_EQ(h.DVE_P_Name->text, h.Ctrs_Names[static_cast<std::size_t>(c.message.from)].str());
            } else {
                // Evaluating must leave the screen alone: the dialog stays closed and the HUD
                // stays up.
                EXPECT_FALSE(shown(h.DVE_P_Main));
                EXPECT_TRUE(shown(h.Panel_Main_UI));
            }
        }
    }
}

// Covers how the text is put together around the solo label, and what remains when no label exists
// for the kind.
TEST(InboxDialog, ThreatPrefixReasonLineAndUnknownKinds) {
    World w;
    GamePlayScr& h = w.hub();
    const LanguageScr& t = texts(h);
    const std::string threat = t.OTH_Txt_WasSentAsThreat_S.str();
    // The reason line is a common heading followed by the entry at the index stored in the
    // message, here 31.
    const std::string reason = t.DVE_DVE_P_Offers_And_Asks_And_Terminated_Reasons_Reason_HS_S.str() +
                               t.DVE_P_Offers_And_Asks_And_Terminated_Reasons_Ss[31].str();
    Message demand = item("goldAsk", 300);
    demand.threat = true;
    demand.reason = 31;
    put(w, kHuman, 0, demand);
    Message release = item("vassalageBr", 0);
    release.threat = true;  // the solo text replaces the prefix
    put(w, kHuman, 1, release);
    // A kind that the dialog does not know.
    put(w, kHuman, 2, item("somethingElse", 3));
    // The same solo rule for a message with status "terminated" instead of "offers"; the threat
    // flag is set to show that it adds nothing here.
    Message broken = Message{kMain, "terminated", {{"allianceBr", 0}}};
    broken.threat = true;
    put(w, kHuman, 3, broken);

    open_slot(w, 0, true);
    // The full order of the parts: threat prefix, label, amount, reason line.
    EXPECT_EQ(h.DVE_P_Text_Txt->text, threat + solo(h, 21) + "300" + reason);
    open_slot(w, 1, true);
    EXPECT_EQ(h.DVE_P_Text_Txt->text, solo(h, 6));
    open_slot(w, 3, true);
    EXPECT_EQ(h.DVE_P_Text_Txt->text, solo(h, 9)) << "a single broken treaty shows its solo text without the prefix";
    EXPECT_FALSE(h.DVE_P_Reject_Button_IsOn);
    // Opened last on purpose of the check: the dialog still holds the text and the Accept button
    // of slot 3, so an empty text and two hidden buttons show that the old content was cleared.
    open_slot(w, 2, true);
    EXPECT_EQ(h.DVE_P_Text_Txt->text, "");
    EXPECT_FALSE(shown(h.DVE_P_Butt_Accept));
    EXPECT_FALSE(shown(h.DVE_P_Butt_Reject));
    EXPECT_FALSE(h.DVE_P_Reject_Button_IsOn);
}

// For an event put() stores the receiver as both parties, so the card starts from the player's own
// country unless the event names another one.
TEST(InboxDialog, EventsNoticesAndSendersWithoutRegions) {
    World w;
    GamePlayScr& h = w.hub();
    const LanguageScr& t = texts(h);
    // A name set here makes the card check below independent of the names the world comes with.
    h.Ctrs_Names[kMain] = "Mainland";
    // The second item would make an offer a bundle; in an event it must be ignored.
    put(w, kHuman, 0, Message{kHuman, "events", {{"notEnoughGoldForMaintenanceOfArmy", kHuman}, {"war", 0}}});
    put(w, kHuman, 1, Message{kHuman, "events", {{"youHaveBeenVassalized", kMain}}});
    // 999 is outside the roster, so it must not be used to look up a name for the card.
    put(w, kHuman, 2, Message{kHuman, "events", {{"yourOwnerLostRegions", 999}}});
    put(w, kHuman, 3, Message{kDead, "offers", {{"goldSend", 300}}});
    // Carries reason 4 so that the check on the note below also proves that no reason line is
    // added.
    Message no_sender = Message{kMain, "offers", {{"goldAsk", 300}}, false, 4};
    put(w, kHuman, 4, no_sender);

    open_slot(w, 0, true);
    EXPECT_EQ(h.DVE_P_Text_Txt->text, t.DVE_P_Events_Messages_Ss[0].str()) << "an event is one item whatever follows it";
    EXPECT_TRUE(shown(h.DVE_P_Butt_Accept));
    EXPECT_FALSE(h.DVE_P_Reject_Button_IsOn);
    open_slot(w, 1, true);
    EXPECT_EQ(h.DVE_P_Text_Txt->text, t.DVE_P_Events_Messages_Ss[5].str());
    EXPECT_EQ(h.DVE_P_Name->text, "Mainland") << "the card shows the overlord the event names";
    // The circle takes the neutral colour, matching the overlord now on the card rather than the
    // player.
    EXPECT_EQ(h.DVE_P_Circle->color, h.Col_CountryCircle_Neutra_White);
    open_slot(w, 2, true);
    EXPECT_EQ(h.DVE_P_Text_Txt->text, t.DVE_P_Events_Messages_Ss[4].str());
    EXPECT_EQ(h.DVE_P_Name->text, h.Ctrs_Names[kHuman].str()) << "a country outside the roster leaves the card as it was";

    // The row of a sender without regions is dropped by the rebuild; evaluated directly, the slot
    // offers Accept alone with the note, without a reason line.
    h.EVL_P_Do_SetPlayerEvents(kHuman);
    // The rebuild has emptied slot 3, whose sender kDead has no regions.
    EXPECT_EQ(w.country(kHuman).Eve_Issue_1[3], "Null");
    // Done after the rebuild and followed by a direct call, because open_slot would rebuild again
    // and drop the message before it could be shown.
    w.country(kMain).Ctr_Regions_Amt = 0;  // lost after the rebuild
    h.DVE_P_DoOpen(4, true);
    // Exact equality: the note replaces the label and amount of the gold demand as well.
    EXPECT_EQ(h.DVE_P_Text_Txt->text, t.OTH_Txt_CountryNoLongerExist_S.str());
    EXPECT_TRUE(shown(h.DVE_P_Butt_Accept));
    EXPECT_TRUE(accept_on(h));
    EXPECT_FALSE(shown(h.DVE_P_Butt_Reject));
}

// Texts of the active rows in list order, where gob[i] and txt[i] belong to the same row, so txt
// must be at least as long as gob. Hidden rows are skipped because their text may be left over
// from an earlier message.
std::vector<std::string> rows(const std::vector<tabula::Node*>& gob, const std::vector<tabula::Text*>& txt) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < gob.size(); ++i)
        if (gob[i]->active()) out.push_back(txt[i]->text);
    return out;
}

// In a bundle some rules differ from those for a single item, since one item can satisfy the
// condition of another.
TEST(InboxDialog, BundlesListTheirItemsAndApplyEachRule) {
    // Peace in the same bundle lifts the bar on alliance and vassalage with an enemy, whether it
    // stands before or after them; gold does not. A demand is measured against the gold held now:
    // with 5000 in stock, asking 5001 fails although the bundle also brings 10. A blocked
    // technology, refused when alone, does not stop a bundle.
    const struct Case {
        const char* what;
        Message message;
        bool accept;
    } cases[] = {
        {"alliance and peace from an enemy", Message{kEnemy, "offers", {{"alliance", 0}, {"peace", 0}}}, true},
        {"alliance and gold from an enemy", Message{kEnemy, "offers", {{"alliance", 0}, {"goldSend", 100}}}, false},
        {"a gold demand equal to the gold", Message{kMain, "offers", {{"goldSend", 10}, {"goldAsk", 5000}}}, true},
        {"a gold demand of one more", Message{kMain, "offers", {{"goldSend", 10}, {"goldAsk", 5001}}}, false},
        {"a region from a sender of one region", Message{kOneRegion, "offers", {{"regionSend", 1}, {"goldSend", 10}}, false, 0, {kDeadEnd}}, false},
        {"a blocked technology in a bundle", Message{kMain, "offers", {{"technologySend", 110}, {"goldSend", 10}}}, true},
        {"vassalage from an enemy with peace", Message{kEnemy, "offers", {{"peace", 0}, {"vassalage", 0}}}, true},
        {"vassalage from an enemy without peace", Message{kEnemy, "offers", {{"goldSend", 1}, {"vassalage", 0}}}, false},
        {"release from the overlord", Message{kMain, "offers", {{"vassalageBr", 0}, {"goldSend", 1}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        GamePlayScr& h = w.hub();
        // Set for all rows, although it matters just to the one with the technology.
        h.TCK_P_TButts_Army_1_Line_IsBlocked[0] = "YES";
        put(w, kHuman, 5, c.message);
        // Evaluates first and opens second in the same world. The verdict must not change between
        // the two, and the dialog is left open for the panel checks after the loop.
        for (bool open : {false, true}) {
            open_slot(w, 5, open);
            EXPECT_EQ(accept_on(h), c.accept) << open;
            // Reject stays available even when the bundle cannot be accepted.
            EXPECT_TRUE(h.DVE_P_Reject_Button_IsOn) << open;
        }
        EXPECT_TRUE(shown(h.DVE_P_Offers_P));
        EXPECT_FALSE(shown(h.DVE_P_Text_P));
        EXPECT_TRUE(shown(h.DVE_P_Butt_Reject));
    }

    // The labels and icons of both lists, with the threat title.
    World w;
    GamePlayScr& h = w.hub();
    const LanguageScr& t = texts(h);
    h.Ctrs_Names[kNeutral] = "Midland";
    // The "Null" entry leaves a hole in the middle of the items. It must produce no row, and the
    // alliance behind it must still be listed.
    Message m{kMain, "offers", {{"goldSend", 300}, {"goldAsk", 40}, {"i_JoinWar", kNeutral}, {"Null", 0}, {"alliance", 0}}, true};
    put(w, kHuman, 0, m);
    open_slot(w, 0, true);
    const auto& names = t.DVE_P_Offers_And_Asks_Names_Ss;
    // What the sender gives and what it asks are split into two lists, each keeping the order of
    // the message. The 300 gold, the war and the alliance land here; the 40 gold land in the other
    // list.
    EXPECT_EQ(rows(h.DVE_P_Offers_GOB, h.DVE_P_Offers_Txt),
              (std::vector<std::string>{names[14].str() + "300", names[2].str() + "Midland", names[6].str()}));
    EXPECT_EQ(rows(h.DVE_P_Asks_GOB, h.DVE_P_Asks_Txt), (std::vector<std::string>{names[15].str() + "40"}));
    EXPECT_EQ(h.DVE_P_Offers_Ico[0]->sprite, h.DIO_P_OffersButts_Ico[14]->sprite);
    // Labels and icons are numbered separately: joining a war has label 2 but icon 3, so one index
    // cannot serve for both tables.
    EXPECT_EQ(h.DVE_P_Offers_Ico[1]->sprite, h.DIO_P_OffersButts_Ico[3]->sprite);
    EXPECT_EQ(h.DVE_P_Offers_Ico[2]->sprite, h.DIO_P_OffersButts_Ico[6]->sprite);
    EXPECT_EQ(h.DVE_P_Asks_Ico[0]->sprite, h.DIO_P_OffersButts_Ico[15]->sprite);
    // The threat changes the title over the demands; the title over the offers keeps its usual
    // wording.
    EXPECT_EQ(h.DVE_P_Asks_Title_Txt->text, t.DVE_P_TheyThreaten_Title_S.str());
    EXPECT_EQ(h.DVE_P_Offers_Title_Txt->text, t.DVE_P_TheyOffer_Title_S.str());
    EXPECT_TRUE(shown(h.DVE_P_Offers_Title));
    EXPECT_TRUE(shown(h.DVE_P_Asks_Title));
    EXPECT_FALSE(shown(h.DVE_P_Terminated_Title));
    // Seven rows match the seven issue fields of a slot, so a full message fits into one list.
    EXPECT_EQ(h.DVE_P_Offers_GOB.size(), 7u);
}

// Messages that report something already decided have nothing to refuse, so Reject is off whatever
// items they carry.
TEST(InboxDialog, BrokenTreatiesAndAnswersShowAcceptAlone) {
    World w;
    GamePlayScr& h = w.hub();
    const LanguageScr& t = texts(h);
    put(w, kHuman, 0, Message{kMain, "terminated", {{"war", 0}, {"tradeBr", 0}, {"passBr", 0}}});
    // Reason 12 is set so that the missing reason line further down is a real result and not just
    // an empty field.
    Message answer{kAlly, "accepted", {{"goldSend", 300}, {"regionAsk", 1}, {"alliance", 0}}, false, 12};
    answer.gives = {kAllyCoast};
    put(w, kHuman, 1, answer);
    put(w, kHuman, 2, Message{kAlly, "rejected", {{"peace", 0}}});

    open_slot(w, 0, true);
    // Broken treaties have their own list and their own label table; the declared war is listed
    // with them.
    EXPECT_EQ(rows(h.DVE_P_Terminated_GOB, h.DVE_P_Terminated_Txt),
              (std::vector<std::string>{t.DVE_P_Terminated_Names_Ss[1].str(), t.DVE_P_Terminated_Names_Ss[7].str(),
                                        t.DVE_P_Terminated_Names_Ss[9].str()}));
    EXPECT_EQ(h.DVE_P_Terminated_Ico[1]->sprite, h.DIO_P_OffersButts_Ico[7]->sprite);
    EXPECT_TRUE(shown(h.DVE_P_Butt_Accept));
    EXPECT_FALSE(shown(h.DVE_P_Butt_Reject));

    for (bool open : {false, true}) {
        open_slot(w, 1, open);
        EXPECT_FALSE(h.DVE_P_Reject_Button_IsOn);
        EXPECT_TRUE(accept_on(h));
    }
    const auto& names = t.DVE_P_AcceptedRejected_Names_Ss;
    // An answer shows one list. The region asked for stands between the gold and the alliance in
    // message order, not in a separate list of demands.
    EXPECT_EQ(rows(h.DVE_P_AcceptReject_GOB, h.DVE_P_AcceptReject_Txt),
              (std::vector<std::string>{names[14].str() + "300", names[11].str() + "1", names[6].str()}));
    EXPECT_TRUE(shown(h.DVE_P_AcceptReject_Title_Accepted));
    EXPECT_FALSE(shown(h.DVE_P_AcceptReject_Title_Rejected));
    // The answer layout has its own map button at a second position, and the usual one must be
    // hidden at the same time.
    EXPECT_TRUE(shown(h.DVE_P_Butt_ShowRegions_SecondPos));
    EXPECT_FALSE(shown(h.DVE_P_Butt_ShowRegions));
    EXPECT_FALSE(shown(h.DVE_P_Butt_Reject));
    EXPECT_FALSE(shown(h.DVE_P_Text_P)) << "no reason line for an answer";
    EXPECT_EQ(h.DVE_P_Text_Txt->text, "");

    // A rejected answer of one item still shows the answer list.
    open_slot(w, 2, true);
    EXPECT_TRUE(shown(h.DVE_P_AcceptReject_Title_Rejected));
    // A single item would go into the text panel as an offer; as an answer it still becomes a row.
    // Peace has label 4 here and icon 2.
    EXPECT_EQ(rows(h.DVE_P_AcceptReject_GOB, h.DVE_P_AcceptReject_Txt), (std::vector<std::string>{names[4].str()}));
    EXPECT_EQ(h.DVE_P_AcceptReject_Ico[0]->sprite, h.DIO_P_OffersButts_Ico[2]->sprite);
}

// Follows the map from its button to the colours and totals, then checks the zoom and the way
// back.
TEST(InboxDialog, RegionsMapCountsWhatChangesHands) {
    World w;
    GamePlayScr& h = w.hub();
    const LanguageScr& t = texts(h);
    // kMain gives its coast (which it still owns) and asks for the player's port.
    Message m{kMain, "offers", {{"regionSend", 1}, {"regionAsk", 1}}, false, 0, {kMainCoast}, {kHumanPort}};
    // Without this region the player would have nothing left after giving the port, and the "you
    // own" colour and count would go untested.
    w.give(kNeutralInland, kHuman);  // a region of the player's that is not asked
    put(w, kHuman, 0, m);
    open_slot(w, 0, true);
    ASSERT_TRUE(shown(h.DVE_P_Butt_ShowRegions));
    h.DVE_P_TabOn_ShowRegionsOnMap();
    EXPECT_TRUE(shown(h.DVE_P_MAP_P_Main));
    EXPECT_FALSE(shown(h.DVE_P_Main));
    const auto& map = h.DVE_P_MAP_MapRegions;
    // The coast fits two colours, as a region of the sender and as one on its way to the player;
    // the transfer must take precedence.
    EXPECT_EQ(map[kMainCoast]->color, h.Col_UI_Map_Region_Ask_Selected) << "you-get wins over they-own";
    EXPECT_EQ(map[kHumanPort]->color, h.Col_UI_Map_Region_Send_Selected);
    EXPECT_EQ(map[kMainPort]->color, h.Col_UI_Map_Region_Ask_UnSelected);
    EXPECT_EQ(map[kMainInland]->color, h.Col_UI_Map_Region_Ask_UnSelected);
    EXPECT_EQ(map[kNeutralInland]->color, h.Col_UI_Map_Region_Send_UnSelected);
    // A region whose owner has no part in the message gets the neutral colour.
    EXPECT_EQ(map[kEnemyCoast]->color, h.Col_UI_Map_Neutral);
    EXPECT_EQ(h.DVE_P_MAP_Regions_you_get_Amount_Txt->text, t.DVE_P_MAP_Regions_you_get_S.str() + "1");
    EXPECT_EQ(h.DVE_P_MAP_Regions_they_get_Amount_Txt->text, t.DVE_P_MAP_Regions_they_get_S.str() + "1");
    // The "own" totals leave out what changes hands. The sender holds coast, port and inland and
    // gives one, which leaves 2; the player holds the port and the inland region and is asked for
    // one, which leaves 1.
    EXPECT_EQ(h.DVE_P_MAP_Regions_they_own_Amount_Txt->text, t.DVE_P_MAP_Regions_they_own_S.str() + "2");
    EXPECT_EQ(h.DVE_P_MAP_Regions_you_own_Amount_Txt->text, t.DVE_P_MAP_Regions_you_own_S.str() + "1");

    // Zoom, then the background closes the map back to the dialog, then the dialog back to the HUD.
    h.DVE_P_MAP_ZoomingBySlider(8);
    // Slider values 8 and 12 both end at 4.75, so the scale has reached its upper limit by 8.
    EXPECT_FLOAT_EQ(h.DVE_P_MAP_Transform->local_scale.x, 4.75f);
    h.DVE_P_MAP_ZoomingBySlider(12);
    EXPECT_FLOAT_EQ(h.DVE_P_MAP_Transform->local_scale.x, 4.75f);
    // The same background handler goes back one level per call: map to dialog, then dialog to HUD.
    h.UI_TabOn_BGPanel();
    EXPECT_FALSE(shown(h.DVE_P_MAP_P_Main));
    EXPECT_TRUE(shown(h.DVE_P_Main));
    h.UI_TabOn_BGPanel();
    EXPECT_FALSE(shown(h.DVE_P_Main));
    EXPECT_TRUE(shown(h.Panel_Main_UI));
}

}  // namespace

// Uses a tap on the widget to enter the help, so the button's wiring is tested along with the
// panel change.
TEST(InboxDialog, ItsInfoButtonOpensTheHelpAndClosingComesBackToTheMessage) {
    World w;
    GamePlayScr& h = w.hub();
    uitest::Player player(w.scene().scene, &w.scene().tasks(), 1.0 / 120, {1280, 720});
    put(w, kHuman, 0, item("goldSend", 100));
    open_slot(w, 0, true);
    player.frame();
    ASSERT_TRUE(shown(h.DVE_P_Main));
    // The button is looked up by its node name in the scene, so renaming that node breaks the
    // test.
    ASSERT_TRUE(player.tap(w.scene().scene.find("DVE_P_Info_Butt")));
    // The help panel records the name of the panel it was opened from.
    EXPECT_EQ(h.INF_P_WhatIssue, "DVE_P");
    EXPECT_TRUE(shown(h.INF_P_Main));
    EXPECT_FALSE(shown(h.DVE_P_Main));
    // Closing the help must bring back the dialog and not the HUD.
    h.INF_P_TabOn_Accept();
    EXPECT_TRUE(shown(h.DVE_P_Main));
}
