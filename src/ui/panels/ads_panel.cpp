// The advert bonus panel: views earned by watching adverts are spent on bonuses for the current
// player's country. The panel asks the advert wrapper to initialise the service, load and show an
// advert; a polling task watches the status the wrapper writes and turns it into the state buttons,
// the HUD's advert indicator, warnings and the award of views.
#include <string>
#include <string_view>

#include "platform/audio.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "texts/language_scr.h"
#include "turn/stock.h"
#include "ui/panels/ads_scr.h"

using tabula::Node;
using tabula::Str;

namespace {

// The count of views is kept in the preferences and not in a country's record, so it stays the
// same when the current player changes.
constexpr const char* kViewingsKey = "ADS_Viewings";
// Bonuses 6 to 11 are offered while the matching stock is below this: at 999998 gold the gold
// bonuses are still offered, at 999999 they are not.
constexpr int kStockLimit = 999999;
// Both are in the unit of tabula::Wait. The poller tests after each step, so it waits ten times at
// most: nine steps make 13.5, still below the limit, and the tenth makes 15.
constexpr double kCheckStep = 1.5, kCheckLimit = 15;

// Warnings of the advert panel.
constexpr int kWarnShowFailed = 15, kWarnShowSkipped = 16, kWarnTooFewViews = 17;

using hub_objects::show;
using hub_objects::shown;

void set_text(tabula::Text* t, std::string text) {
    if (t) t->text = std::move(text);
}

void set_interactable(Node* o, bool on) {
    if (auto* button = o ? o->get<tabula::Button>() : nullptr) button->interactable = on;
}

// Null without game data or when the lookup finds no country; ADS_P_Offer and ADS_P_Do_Give test
// for that before they touch the record.
DataClass_Ctr* current_player(const GamePlayScr& h) {
    return h.MyData ? hub_objects::country_data(h, h.MyData->Game_Player_Currenting) : nullptr;
}

// The current player's regions, each with its scene object.
template <class F>
void for_own_regions(const GamePlayScr& h, F&& f) {
    if (!h.MyData) return;
    // Null entries and regions without a record are skipped, so f may use r.MyData untested, as
    // the bonus lambdas below do.
    for (RegScr* r : h.Regs_Scrs)
        if (r && r->MyData && r->MyData->Reg_CurrentOwner == h.MyData->Game_Player_Currenting) f(*r);
}

// Marks the technology researched: the main flag of a tree, or its entry in its line; an id of
// neither marks nothing.
void mark_researched(DataClass_Ctr& c, std::string_view id) {
    // The two main ids contain no "_L", so after setting their flag they leave at the shape test
    // below and touch no line.
    if (id == "Army_Main") c.Ctr_Tech_Army_Main = tabula::kYES;
    if (id == "Region_Main") c.Ctr_Tech_Region_Main = tabula::kYES;
    // "Army_L1_0" .. "Region_L4_7": the tree, the line and the index.
    auto line_of = [&c](std::string_view tree, int line) -> tabula::StrArray* {
        if (tree == "Army") {
            tabula::StrArray* lines[] = {&c.Ctr_Tech_Army_Line_1, &c.Ctr_Tech_Army_Line_2, &c.Ctr_Tech_Army_Line_3};
            return line >= 1 && line <= 3 ? lines[line - 1] : nullptr;
        }
        tabula::StrArray* lines[] = {&c.Ctr_Tech_Region_Line_1, &c.Ctr_Tech_Region_Line_2, &c.Ctr_Tech_Region_Line_3,
                                     &c.Ctr_Tech_Region_Line_4};
        return tree == "Region" && line >= 1 && line <= 4 ? lines[line - 1] : nullptr;
    };
    const std::size_t sep = id.find("_L");
    // For "Region_L4_7" sep is 6 and the size 11, which is 6 + 5. The length is tested before the
    // characters, as it keeps the reads at sep + 3 and sep + 4 inside the id. An index of two
    // digits fails here and marks nothing.
    if (sep == std::string_view::npos || id.size() != sep + 5 || id[sep + 3] != '_') return;
    const char l = id[sep + 2], k = id[sep + 4];
    if (l < '0' || l > '9' || k < '0' || k > '9') return;
    tabula::StrArray* line = line_of(id.substr(0, sep), l - '0');
    const std::size_t index = static_cast<std::size_t>(k - '0');
    if (line && index < line->size()) (*line)[index] = tabula::kYES;
}

// True for the statuses between a request and its outcome. Initialization_Succes is one of them,
// so a poller started for an initialisation goes on waiting for the result of the load.
bool connecting(const Str& status) {
    for (const char* s : {"Initialization_Connection", "Initialization_Succes", "Load_Connection", "Loading_Connection",
                          "Show_Connection"})
        if (status == s) return true;
    return false;
}

}  // namespace

// Reads the preferences on each call, so an award or a payment shows at once. Missing preferences
// or a missing key count as 0 views.
int PanelsHub::ADS_P_Viewings() {
    GamePlayScr& h = hub();
    return h.prefs ? h.prefs->get_int(kViewingsKey, 0) : 0;
}

void PanelsHub::ADS_P_DoOpen() {
    GamePlayScr& h = hub();
    h.CH_P_OffAllPanels();
    show(h.Panel_Main_UI, false);
    show(h.Panels_Shadow_BG, true);
    show(ADS_P_Main, true);
    // Choosing the last bonus again rebuilds its price, its offer and the state of Get from the
    // present stocks and regions, which may have changed since the panel was last open.
    ADS_P_TabOn_Buttons(ADS_P_SelectedBonus);
    // Closing the panel does not stop the poller, so one may still run here; it would switch the
    // state buttons after they are set below.
    ADS_P_TaskHandle.stop();
    for (Node* b : {ADS_P_Button_Initialize, ADS_P_Button_Connection, ADS_P_Button_Failed, ADS_P_Button_Prepare, ADS_P_Button_Watch})
        show(b, false);
    ADsScr* ads = h._AdsScr;
    if (ads) ads->Do_Check_If_Is_IsInitialized();
    tabula::Color indicator = h.Col_ADsIndicator_Red;
    // All five state buttons are hidden by now and one is shown again. Initialisation is tested
    // before loading, and a missing wrapper counts as not initialised: red, then yellow until an
    // advert is loaded, then green.
    if (!ads || !ads->Ad_Is_Initalized) {
        show(ADS_P_Button_Initialize, true);
    } else if (ads->Ad_Is_Loaded) {
        show(ADS_P_Button_Watch, true);
        indicator = h.Col_ADsIndicator_Green;
    } else {
        show(ADS_P_Button_Prepare, true);
        indicator = h.Col_ADsIndicator_Yellow;
    }
    if (M_UI_AdsIndicator_Ico) M_UI_AdsIndicator_Ico->color = indicator;
    if (h.prefs && !h.prefs->has_key(kViewingsKey)) h.prefs->set_int(kViewingsKey, 0);
    set_text(ADS_P_Viewings_Txt, std::to_string(ADS_P_Viewings()));
    h.M_UI_Do_SetPlayerPanel();
}

// Works out whether the bonus can be had now and the text that says so; it changes no record.
// ADS_P_TabOn_Buttons adds the text to the price line and disables Get when nothing is offered.
PanelsHub::AdsOffer PanelsHub::ADS_P_Offer(int _Code) {
    GamePlayScr& h = hub();
    const LanguageScr* t = h._LanguageScr;
    const DataClass_Ctr* me = current_player(h);
    auto text_of = [t](const auto& table, int code) -> std::string {
        return t && code >= 0 && static_cast<std::size_t>(code) < table.size() ? table[static_cast<std::size_t>(code)].str() : "";
    };
    AdsOffer o;
    if (!t || !me) return o;
    // The line, a count or an amount, follows the description directly. When the bonus is not
    // offered, the reason replaces both and the line is dropped.
    auto offered = [&](bool yes, std::string line) {
        o.offered = yes;
        o.text = yes ? text_of(t->ADS_P_Bonuses_Descriptions_Ss, _Code) + line : text_of(t->ADS_P_Bonuses_CantBeGot_Ss, _Code);
    };
    // For reasons that leave no sense in a price: whole_text makes ADS_P_TabOn_Buttons replace the
    // price line instead of adding to it.
    auto whole = [&](const Str& reason) {
        o.whole_text = true;
        o.text = "\n\n\n" + reason.str();
    };
    auto count = [&](auto&& pick) {
        int n = 0;
        for_own_regions(h, [&](RegScr& r) { n += pick(*r.MyData, r) ? 1 : 0; });
        return n;
    };
    int regions = 0;
    for_own_regions(h, [&regions](RegScr&) { ++regions; });
    switch (_Code) {
        case 2: offered(me->Ctr_Tech_ResearchingTech_Str != tabula::kNull, ""); break;
        case 3: {
            const int n = count([](const DataClass_Reg& r, RegScr&) { return r.Reg_Region_Lvl != 2; });
            offered(n > 0, std::to_string(n));
            break;
        }
        case 4: {
            // Sea neighbours are held by the scene object and the port level by the record, which
            // is why pick gets both. With five regions, three of them by the sea and one of those
            // at port level 1, n is 2.
            const int n = count([](const DataClass_Reg& r, RegScr& o) { return !o.Sea_Neighbors_Ints.empty() && r.Reg_Port_Lvl != 1; });
            offered(n > 0, std::to_string(n));
            break;
        }
        case 5: {
            const Str& age = h.MyData->Game_GameAge;
            if (age == "2021" || age == "1945" || age == "1914") {
                whole(t->OTH_Txt_NotAvailableInThisAge_S);
                break;
            }
            const int n = count([](const DataClass_Reg& r, RegScr&) { return r.Reg_Wall_Lvl != 3; });
            offered(n > 0, std::to_string(n));
            break;
        }
        case 6: case 7: case 8: case 9: case 10: case 11: {
            if (regions == 0) {
                whole(t->OTH_Txt_YouDontHaveRegions_S);
                break;
            }
            // The codes come in pairs, a smaller index and a larger one for each stock. Code 9
            // reads Ctr_Food here and amounts[3], Profit_Ads_Bonus_Food_2, below; the order of
            // amounts must match the cases of ADS_P_Do_Give.
            const int stock = _Code <= 7 ? me->Ctr_Gold : _Code <= 9 ? me->Ctr_Food : me->Ctr_Recruits;
            const int amounts[] = {h.Profit_Ads_Bonus_Gold_1, h.Profit_Ads_Bonus_Gold_2, h.Profit_Ads_Bonus_Food_1,
                                   h.Profit_Ads_Bonus_Food_2, h.Profit_Ads_Bonus_Recruits_1, h.Profit_Ads_Bonus_Recruits_2};
            offered(stock < kStockLimit, h.UI_Do_Set_ResourceAmount_With_Spaces_InUI(amounts[_Code - 6]));
            break;
        }
        default: break;
    }
    return o;
}

// Applies the bonus to the current player's records at once. It knows nothing of the price: branch
// -3 of ADS_P_TabOn_Buttons tests the views before this call and takes them after it.
void PanelsHub::ADS_P_Do_Give(int _Code) {
    GamePlayScr& h = hub();
    DataClass_Ctr* me = current_player(h);
    if (!me) return;
    switch (_Code) {
        case 2:
            // The technology is marked before its id is cleared, as the id is the sole record here
            // of what was being researched. The kNull written next is also what makes ADS_P_Offer
            // refuse bonus 2.
            mark_researched(*me, me->Ctr_Tech_ResearchingTech_Str.str());
            me->Ctr_Tech_ResearchingTech_Str = tabula::kNull;
            me->Ctr_Tech_TurnsLeft = 0;
            UI_DO_Refresh_TCK_CRN_Button();
            return;
        case 3:
            for_own_regions(h, [](RegScr& r) {
                // Level 3 is left alone, so the bonus cannot lower a region: level 1 becomes 2,
                // level 3 stays 3.
                if (r.MyData->Reg_Region_Lvl != 3) r.MyData->Reg_Region_Lvl = 2;
            });
            return;
        case 4:
            for_own_regions(h, [](RegScr& r) { r.MyData->Reg_Port_Lvl = 1; });
            return;
        case 5:
            for_own_regions(h, [](RegScr& r) { r.MyData->Reg_Wall_Lvl = 3; });
            return;
        case 6: me->Ctr_Gold = stock::add(me->Ctr_Gold, h.Profit_Ads_Bonus_Gold_1); break;
        case 7: me->Ctr_Gold = stock::add(me->Ctr_Gold, h.Profit_Ads_Bonus_Gold_2); break;
        case 8: me->Ctr_Food = stock::add(me->Ctr_Food, h.Profit_Ads_Bonus_Food_1); break;
        case 9: me->Ctr_Food = stock::add(me->Ctr_Food, h.Profit_Ads_Bonus_Food_2); break;
        case 10: me->Ctr_Recruits = stock::add(me->Ctr_Recruits, h.Profit_Ads_Bonus_Recruits_1); break;
        case 11: me->Ctr_Recruits = stock::add(me->Ctr_Recruits, h.Profit_Ads_Bonus_Recruits_2); break;
        default: return;
    }
    // Reached by the stock bonuses alone, whose cases break; the others return before it.
    h.M_UI_Do_SetPlayerPanel();
}

// One entry for all buttons of the panel, also called by the panel's own code: 2 to 11 choose a
// bonus, -3 takes it, -1 closes, and -100 to -103 initialise, retry, load and show. Other codes do
// nothing.
void PanelsHub::ADS_P_TabOn_Buttons(int _WhatButton) {
    GamePlayScr& h = hub();
    ADsScr* ads = h._AdsScr;
    const LanguageScr* t = h._LanguageScr;
    auto price_of = [&h](int code) {
        return code >= 0 && static_cast<std::size_t>(code) < h.Price_Ads_Bonuses.size() ? h.Price_Ads_Bonuses[static_cast<std::size_t>(code)] : 0;
    };
    // A request: the running poller stopped, the poller started with the request's status.
    auto poll = [this, &h](const char* status) {
        // The poller gets this same status as its start value and waits for a change from it. Each
        // branch polls before it calls the wrapper; the other way round, this line would overwrite
        // a status written during the call.
        ADS_P_LogStatus = status;
        if (h.tasks) ADS_P_TaskHandle = h.tasks->start(ADS_P_Do_Check_Status_ie(ADS_P_LogStatus));
    };
    auto connecting_only = [this] {
        ADS_P_TaskHandle.stop();
        for (Node* b : {ADS_P_Button_Initialize, ADS_P_Button_Failed, ADS_P_Button_Prepare, ADS_P_Button_Watch}) show(b, false);
        show(ADS_P_Button_Connection, true);
    };

    if (_WhatButton >= 2 && _WhatButton <= 11) {
        const int c = _WhatButton;
        if (h.M_UI_WRM_Text) h.M_UI_WRM_Text->text.clear();
        // Both buttons are reset first, because the bonus chosen before may have left Get
        // disabled; Get is disabled again below if this one is not offered.
        set_interactable(ADS_P_Button_Get, true);
        set_interactable(ADS_P_Button_Got, true);
        show(ADS_P_Button_Get, true);
        show(ADS_P_Button_Got, false);
        ADS_P_SelectedBonus_Previous = ADS_P_SelectedBonus;
        ADS_P_SelectedBonus = c;
        const std::size_t i = static_cast<std::size_t>(c);
        if (t && i < t->ADS_P_Bonuses_Names_Ss.size()) set_text(ADS_P_Bonus_Name_Txt, t->ADS_P_Bonuses_Names_Ss[i].str());
        if (ADS_P_Bonus_Icon && i < ADS_P_Bonus_Icons.size()) ADS_P_Bonus_Icon->sprite = ADS_P_Bonus_Icons[i];
        const int price = price_of(c);
        std::string text;
        if (t) {
            text = t->ADS_P_Bonuses_Price_S.str() + std::to_string(price);
            // Prices 1 to 4 have a word each and 5 or more share the last: price 3 takes words[2],
            // price 8 words[4]. A price of 0 gets no word, which also keeps the index from
            // becoming -1.
            if (price >= 1) {
                const Str* words[] = {&t->ADS_P_Bonuses_1_Viewing_S, &t->ADS_P_Bonuses_2_Viewings_S, &t->ADS_P_Bonuses_3_Viewings_S,
                                      &t->ADS_P_Bonuses_4_Viewings_S, &t->ADS_P_Bonuses_5plus_Viewings_S};
                text += words[price >= 5 ? 4 : price - 1]->str();
            }
        }
        const AdsOffer offer = ADS_P_Offer(c);
        if (offer.whole_text) {
            text = offer.text;
        } else {
            text += offer.text;
        }
        if (!offer.offered) set_interactable(ADS_P_Button_Get, false);
        set_text(ADS_P_Bonus_Main_Txt, text);
        if (tabula::Image* bg = i < ADS_P_Bonus_BGs.size() ? ADS_P_Bonus_BGs[i] : nullptr) bg->color = h.Col_UI_ST_Buton_Selected;
        // A negative previous code turns into a huge index and fails the bounds test. The test
        // against c matters when the same bonus is chosen again: without it the highlight just set
        // would be removed.
        const std::size_t before = static_cast<std::size_t>(ADS_P_SelectedBonus_Previous);
        if (ADS_P_SelectedBonus_Previous != c && before < ADS_P_Bonus_BGs.size() && ADS_P_Bonus_BGs[before])
            ADS_P_Bonus_BGs[before]->color = h.Col_UI_ST_Buton_Researched;
    } else if (_WhatButton == -3) {
        const int v = ADS_P_Viewings();
        const int price = price_of(ADS_P_SelectedBonus);
        // Too few views leave before anything is given or paid. With 5 views and a price of 3 the
        // bonus is given and 2 views are stored.
        if (v < price) {
            h.M_UI_Wrm_Do_Add(kWarnTooFewViews);
            return;
        }
        if (h.M_UI_WRM_Text) h.M_UI_WRM_Text->text.clear();
        ADS_P_Do_Give(ADS_P_SelectedBonus);
        if (h.prefs) h.prefs->set_int(kViewingsKey, v - price);
        set_text(ADS_P_Viewings_Txt, std::to_string(ADS_P_Viewings()));
        show(ADS_P_Button_Get, false);
        show(ADS_P_Button_Got, true);
        // An earlier timer still running would end this Got display too soon.
        ADS_P_GotTaskHandle.stop();
        if (h.tasks) ADS_P_GotTaskHandle = h.tasks->start(ADS_P_Do_Off_GotButton_ie());
    } else if (_WhatButton == -100) {
        connecting_only();
        poll("Initialization_Connection");
        if (ads) ads->InitializeAds();
    } else if (_WhatButton == -101) {
        // Retry after a failure resumes at the step the wrapper's flags point to: it initialises
        // again if needed, otherwise it only loads. With no wrapper the poller still starts, sees
        // no change and brings Failed back at its limit.
        connecting_only();
        if (!ads || !ads->Ad_Is_Initalized) {
            poll("Initialization_Connection");
            if (ads) ads->InitializeAds();
        } else if (!ads->Ad_Is_Loaded) {
            poll("Load_Connection");
            ads->LoadAd();
        }
    } else if (_WhatButton == -102) {
        connecting_only();
        poll("Load_Connection");
        if (ads) ads->LoadAd();
    } else if (_WhatButton == -103) {
        ADS_P_TaskHandle.stop();
        show(ADS_P_Button_Watch, false);
        show(ADS_P_Button_Connection, true);
        poll("Show_Connection");
        if (ads) ads->ShowAd();
    } else if (_WhatButton == -1) {
        // The poller is left running, so the outcome of a load still recolours the HUD's indicator
        // while the panel is closed.
        show(h.Panel_Main_UI, true);
        show(h.Panels_Shadow_BG, false);
        show(ADS_P_Main, false);
    }
}

tabula::Task PanelsHub::ADS_P_Do_Check_Status_ie(Str _Status) {
    GamePlayScr& h = hub();
    double waited = 0;
    // Drawn once for the whole task and used only if the advert is completed.
    const int r = h.Int_Do_Return_Random(0, 100);
    // The connecting statuses are steps of the same request: the poller waits through them to the
    // request's outcome instead of ending on the first of them and leaving Connection shown.
    auto settled = [this, &_Status] { return ADS_P_LogStatus != _Status && !connecting(ADS_P_LogStatus); };
    // The first test comes after a full step. From Load_Connection through Loading_Connection to
    // Loading_Succes, only the last settles the request.
    do {
        co_await tabula::Wait(kCheckStep);
        waited += kCheckStep;
    } while (!settled() && waited < kCheckLimit);

    auto indicator = [this](const tabula::Color& colour) {
        if (M_UI_AdsIndicator_Ico) M_UI_AdsIndicator_Ico->color = colour;
    };
    // The loop also ends at the time limit, so the outcome is tested again; a result that arrives
    // during the last wait still counts.
    if (!settled()) {
        show(ADS_P_Button_Connection, false);
        show(ADS_P_Button_Failed, true);
        co_return;
    }
    const Str status = ADS_P_LogStatus;
    if (status == "Initialization_Failed") {
        show(ADS_P_Button_Connection, false);
        show(ADS_P_Button_Failed, true);
        indicator(h.Col_ADsIndicator_Red);
    } else if (status == "Loading_Failed") {
        show(ADS_P_Button_Connection, false);
        show(ADS_P_Button_Failed, true);
        // Yellow and not red, as the service itself is initialised and only the advert is missing.
        indicator(h.Col_ADsIndicator_Yellow);
    } else if (status == "Loading_Succes") {
        show(ADS_P_Button_Connection, false);
        show(ADS_P_Button_Watch, true);
        indicator(h.Col_ADsIndicator_Green);
    } else if (status == "Show_Completed") {
        // Every advert gives 1 or 2 views; from the third of the scene on, two awards of 1 in a row
        // are followed by one of 2.
        const bool due = ADS_P_WatchedForThisSession >= 2 && ADS_P_LastGotVievings <= 1 && ADS_P_LastGotVievings_Previous <= 1;
        // After two awards of 1, a roll of 12 still gives 2 because due is set; without due, 12
        // gives 1 and 50 gives 2.
        const int award = r >= 50 || due ? 2 : 1;
        // The older award is saved before the newer one is overwritten; due needs both of them
        // next time.
        ADS_P_LastGotVievings_Previous = ADS_P_LastGotVievings;
        ADS_P_LastGotVievings = award;
        // The count is read now, not when the request started: views spent while the advert showed
        // stay spent.
        if (h.prefs) h.prefs->set_int(kViewingsKey, stock::add(ADS_P_Viewings(), award));
        set_text(ADS_P_Viewings_Txt, std::to_string(ADS_P_Viewings()));
        ++ADS_P_WatchedForThisSession;
        // Loads the next advert. This must stay the last step: -102 stops ADS_P_TaskHandle, the
        // handle this task was started under, and puts a new poller in its place.
        ADS_P_TabOn_Buttons(-102);
    } else if (status == "Show_Skipped") {
        h.M_UI_Wrm_Do_Add(kWarnShowSkipped);
        ADS_P_TabOn_Buttons(-102);
    } else if (status == "Show_Failed") {
        h.M_UI_Wrm_Do_Add(kWarnShowFailed);
        ADS_P_TabOn_Buttons(-102);
    }
}

tabula::Task PanelsHub::ADS_P_Do_Off_GotButton_ie() {
    GamePlayScr& h = hub();
    co_await tabula::Wait(1);
    const bool open = shown(ADS_P_Main);
    // Got is already hidden in an open panel when another bonus was chosen during the wait; that
    // choice has refreshed the panel, so nothing is left to do.
    if (!shown(ADS_P_Button_Got) && open) co_return;
    if (open && shown(ADS_P_Button_Got) && h.AUD_StandardClick && h.SP_Sounds_OnOff == tabula::kYES) h.AUD_StandardClick->play();
    // Choosing the bonus again swaps Got back to Get and works out the offer anew, so Get comes
    // back disabled if the bonus just taken left nothing to give.
    ADS_P_TabOn_Buttons(ADS_P_SelectedBonus);
}
