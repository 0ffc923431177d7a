// The diplomacy tab of the corner panel: the list of countries with its filters and search, the
// mini-map of the selected country's relations with its status card, and the way to negotiations.
#include <string>

#include "diplomacy/country_scr.h"
#include "platform/ui.h"
#include "platform/ui_build.h"
#include "platform/world.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "texts/language_scr.h"
#include "ui/diplomacy/country_list.h"
#include "ui/diplomacy/country_rows.h"
#include "ui/diplomacy/country_search.h"
#include "ui/diplomacy/diplomacy_screens_hub.h"
#include "ui/diplomacy/map_zoom.h"

using hub_objects::at;
using hub_objects::country_data;
using hub_objects::show;
using hub_objects::shown;
using tabula::Color;
using tabula::kYES;

namespace {

// The list's content: 32 units per shown row, 3 below the last, 64 for the search headers.
constexpr float kRowHeight = 32, kListSpare = 3, kListHeaders = 64;

// -1 stands for no player, and users of the id test for it before indexing with it.
int player_id(const GamePlayScr& h) { return h.MyData ? h.MyData->Game_Player_Currenting : -1; }
// An index outside the array counts as no, so a negative owner or a short array needs no check by
// the caller.
bool yes(const tabula::StrArray& a, int i) { return i >= 0 && static_cast<std::size_t>(i) < a.size() && a[static_cast<std::size_t>(i)] == kYES; }
int overlord_of(const DataClass_Ctr* c) { return c ? c->Ctr_IsVassalOf : -1; }

// The row colours of country i as the player (record p) sees it.
void relation_colours(const GamePlayScr& h, const DataClass_Ctr* p, int i, Color& bg, Color& circle) {
    // The first relation that holds wins, so a vassal that also trades with the player is coloured
    // as a vassal. Without a player record the country is neutral.
    if (p && yes(p->Octrs_IsMyVassal, i)) {
        bg = h.Col_UI_InList_Vassal;
        circle = h.Col_CountryCircle_Vassal_Green;
    } else if (p && yes(p->Octrs_Alliance, i)) {
        bg = h.Col_UI_InList_Ally;
        circle = h.Col_CountryCircle_Ally_Green;
    } else if (p && yes(p->Octrs_Trade, i)) {
        bg = h.Col_UI_InList_Trade;
        circle = h.Col_CountryCircle_Trade_White;
    } else if (p && yes(p->Octrs_War, i)) {
        bg = h.Col_UI_InList_Enemy;
        circle = h.Col_CountryCircle_Enemy_Red;
    } else {
        bg = h.Col_UI_InList_Neutra;
        circle = h.Col_CountryCircle_Neutra_White;
    }
}

void set_bg(GamePlayScr& h, int i, const Color& c) {
    if (tabula::Image* bg = at(h.DIL_P_Country_BG, i)) bg->color = c;
}
void set_circle(GamePlayScr& h, int i, const Color& c) {
    if (tabula::Image* circle = at(h.DIL_P_Country_Circles, i)) circle->color = c;
}

// The marks over the relation colours: the player's own row and its overlord's in the ally colours
// (the background only while not selected), the selected row's background.
void lay_marks(GamePlayScr& h) {
    const int p = player_id(h);
    const int s = h.SelectedCountry_diplomacy;
    const int o = overlord_of(country_data(h, p));
    // With player 3, overlord 7 and 7 selected, both circles turn green, but only row 3 gets the
    // ally background; row 7 gets the selected one below.
    for (int friendly : {p, o}) {
        if (friendly < 0) continue;
        set_circle(h, friendly, h.Col_CountryCircle_Ally_Green);
        if (friendly != s) set_bg(h, friendly, h.Col_UI_InList_Ally);
    }
    // Laid last, so the selection covers whatever background the row had.
    if (s >= 0) set_bg(h, s, h.Col_UI_InList_Selected);
}

void set_number(tabula::Text* t, int n) {
    if (t) t->text = std::to_string(n);
}

}  // namespace

// Gathered anew on each call from the hub's current members, so no copy has to be kept up to date.
CountrySearchList DiplomacyScreensHub::DIL_P_SearchList() {
    return country_search_list(DIL_P_Country_BG, DIL_P_Country_Search_Results_BG, DIL_P_Country_Search_NothingFound_BG,
                               DIL_P_Country_Search_Other_BG, DIL_P_Search_Search_Butt, DIL_P_Search_Cancel_Butt,
                               DIL_P_Search_InpitField);
}

// The order of the three entries must match kFilterRegions, kFilterArmies and kFilterAttitude,
// which index both this array and the sort keys.
CountryListFilters DiplomacyScreensHub::DIL_P_Filters() const {
    return {{{DIL_P_Regs_Preor_UP, DIL_P_Regs_Preor_Down, DIL_P_Regs_Preor_Off},
             {DIL_P_Armies_Preor_UP, DIL_P_Armies_Preor_Down, DIL_P_Armies_Preor_Off},
             {DIL_P_Attitude_Preor_UP, DIL_P_Attitude_Preor_Down, DIL_P_Attitude_Preor_Off}}};
}

namespace {

// The rows ordered by the filters as they stand.
void order_rows(GamePlayScr& h, const CountrySearchList& list) { country_rows_order(h, list.rows, h.DIL_P_Filters()); }

tabula::Str find_prompt(const GamePlayScr& h) { return h._LanguageScr ? h._LanguageScr->OTH_Txt_Find_S : tabula::Str(); }

}  // namespace

void DiplomacyScreensHub::CRN_Button_Diplomacy() {
    GamePlayScr& h = hub();
    // The wait panel doubles as a lock: while it is shown, further taps do nothing. The test for a
    // task runner comes before the panel is shown, since only the task hides it again.
    if (shown(h.WAI_P_Main) || !h.tasks) return;
    show(h.WAI_P_Main, true);
    // An earlier run is stopped before its handle is overwritten.
    DIL_P_TaskHandle.stop();
    DIL_P_TaskHandle = h.tasks->start(CRN_Button_Diplomacy_ie());
}

tabula::Task DiplomacyScreensHub::CRN_Button_Diplomacy_ie() {
    GamePlayScr& h = hub();
    // Gives control back for a moment, so the wait panel can appear before the rebuilding below.
    co_await tabula::Wait{0.001};
    h.CRN_Panels_OffAll_BeforeOpenNew();
    if (h.CRN_B_Diplomacy_Butt) h.CRN_B_Diplomacy_Butt->color = h.Col_UI_C_Buton_Selected;
    show(DIL_P_Main, true);
    country_search_reset(DIL_P_SearchList(), find_prompt(h));
    // The old selection becomes the previous one, and the tab opens with nothing selected. A
    // previous id already stored is kept when nothing was selected.
    if (h.SelectedCountry_diplomacy >= 0) h.SelectedCountry_diplomacy_Previous = h.SelectedCountry_diplomacy;
    h.SelectedCountry_diplomacy = -1;
    // With the selection cleared, this paints the map in the owners' colours and shows the tip in
    // place of the status card. The rows are then filled before they are sorted.
    DIL_P_Map_Do_Paint();
    DIL_P_list_Do_Colors_And_Texts();
    DIL_P_list_Do_Sort();
    co_await tabula::Wait{0.001};
    // Comes last, because hiding the panel also lets the next tap through.
    show(h.WAI_P_Main, false);
}

void DiplomacyScreensHub::DIL_P_TabOn_Filter_Regs() {
    // The toggle only changes the marks; the sort after it reads them back and moves the rows.
    country_list_toggle(DIL_P_Filters(), kFilterRegions);
    DIL_P_list_Do_Sort();
}
void DiplomacyScreensHub::DIL_P_TabOn_Filter_Armies() {
    country_list_toggle(DIL_P_Filters(), kFilterArmies);
    DIL_P_list_Do_Sort();
}
void DiplomacyScreensHub::DIL_P_TabOn_Filter_Attitude() {
    country_list_toggle(DIL_P_Filters(), kFilterAttitude);
    DIL_P_list_Do_Sort();
}

void DiplomacyScreensHub::DIL_P_list_Do_Sort() {
    GamePlayScr& h = hub();
    const CountrySearchList list = DIL_P_SearchList();
    // Sorting also ends a running search: field, headers and buttons return to their resting state
    // before the rows move. Cancel relies on this and does nothing but sort.
    country_search_reset(list, find_prompt(h));
    order_rows(h, list);
}

// Fills and colours every row from the country records, hides the rows of countries without
// regions, and fits the content's height to the rows left. The order of the rows is not touched.
void DiplomacyScreensHub::DIL_P_list_Do_Colors_And_Texts() {
    GamePlayScr& h = hub();
    const int p = player_id(h);
    const DataClass_Ctr* me = country_data(h, p);
    // Counts shown rows only, since hidden ones must add no height.
    int rows = 0;
    for (std::size_t k = 0; k < DIL_P_Country_BG.size(); ++k) {
        const int i = static_cast<int>(k);
        tabula::Image* bg = DIL_P_Country_BG[k];
        if (!bg) continue;
        const DataClass_Ctr* c = country_data(h, i);
        if (!c || c->Ctr_Regions_Amt < 1) {
            bg->node()->set_active(false);
            continue;
        }
        bg->node()->set_active(true);
        set_number(at(DIL_P_Country_Regs, i), c->Ctr_Regions_Amt);
        set_number(at(DIL_P_Country_Armies, i), c->Ctr_Armies_Amt);
        // The same value that country_rows_order uses as the attitude key, so the numbers on
        // screen agree with the sorting.
        set_number(at(DIL_P_Country_Attitudes, i),
                   p >= 0 && static_cast<std::size_t>(p) < c->Octrs_Attitudes.size() ? c->Octrs_Attitudes[static_cast<std::size_t>(p)] : 0);
        Color back, circle;
        relation_colours(h, me, i, back, circle);
        bg->color = back;
        set_circle(h, i, circle);
        ++rows;
    }
    // Ten shown rows give 320 + 3 + 64 = 387. The headers' share is included even while they are
    // hidden, so the height need not change when a search starts.
    if (tabula::Layout* content = DIL_P_ListContent_Transform ? DIL_P_ListContent_Transform->get<tabula::Layout>() : nullptr)
        content->size.y = kRowHeight * static_cast<float>(rows) + kListSpare + kListHeaders;
    // The previous row goes back to its relation colours first and the marks follow; the other way
    // round, a mark on that row would be painted over.
    DIL_P_list_Do_UnselectPrevious();
    lay_marks(h);
}

void DiplomacyScreensHub::DIL_P_list_Do_UnselectPrevious() {
    GamePlayScr& h = hub();
    const int prev = h.SelectedCountry_diplomacy_Previous;
    // A row that is selected again keeps its selected look.
    if (prev < 0 || prev == h.SelectedCountry_diplomacy) return;
    const DataClass_Ctr* me = country_data(h, player_id(h));
    Color back, circle;
    // relation_colours knows nothing of the player's overlord, so that row is handled here.
    // Without an overlord the id is -1, which cannot equal prev.
    if (prev == overlord_of(me)) {
        back = h.Col_UI_InList_Ally;
        circle = h.Col_CountryCircle_Ally_Green;
    } else {
        relation_colours(h, me, prev, back, circle);
    }
    set_bg(h, prev, back);
    set_circle(h, prev, circle);
}

void DiplomacyScreensHub::DIL_P_List_TabOn_Country() {
    GamePlayScr& h = hub();
    const int i = tabula::take_tapped_slot(DIL_P_Country_Outlines);
    if (i < 0) return;
    // A tap on the selected row deselects it. Storing it as the previous one is what gets its
    // colours restored.
    if (i == h.SelectedCountry_diplomacy) {
        h.SelectedCountry_diplomacy_Previous = i;
        h.SelectedCountry_diplomacy = -1;
    } else {
        // With 4 selected, a tap on 9 makes 4 the previous and 9 the selected country; painting
        // then restores row 4 and marks row 9.
        if (h.SelectedCountry_diplomacy >= 0) h.SelectedCountry_diplomacy_Previous = h.SelectedCountry_diplomacy;
        h.SelectedCountry_diplomacy = i;
    }
    // Painting the map ends with the row colours too, so the list needs no separate refresh.
    DIL_P_Map_Do_Paint();
}

void DiplomacyScreensHub::DIL_P_Map_TabOn_Region() {
    GamePlayScr& h = hub();
    const int r = tabula::take_tapped_slot(DIL_P_MapRegions_button_Outlinies);
    if (r < 0) return;
    const RegScr* reg = hub_objects::region(h, r);
    // A region without a record counts as having no owner, which leaves nothing selected below.
    const int o = reg ? reg->MyData->Reg_CurrentOwner : -1;
    if (o == h.SelectedCountry_diplomacy) {
        // Owner and selection can both be -1 here; the test keeps -1 from replacing a stored
        // previous id.
        if (o >= 0) h.SelectedCountry_diplomacy_Previous = o;
        h.SelectedCountry_diplomacy = -1;
    } else {
        if (h.SelectedCountry_diplomacy >= 0) h.SelectedCountry_diplomacy_Previous = h.SelectedCountry_diplomacy;
        h.SelectedCountry_diplomacy = o;
    }
    DIL_P_Map_Do_Paint();
}

// Paints the mini-map for the current selection, switches between tip and status card, and then
// updates the list's marks. Whoever changes the selection must set the selected and previous ids
// before calling it.
void DiplomacyScreensHub::DIL_P_Map_Do_Paint() {
    GamePlayScr& h = hub();
    const int s = h.SelectedCountry_diplomacy;
    // A selected country without a record is treated like no selection.
    const DataClass_Ctr* sd = s >= 0 ? country_data(h, s) : nullptr;
    const std::size_t R = DIL_P_MapRegions.size();
    if (!sd) {
        for (std::size_t j = 0; j < R; ++j) {
            tabula::Image* img = DIL_P_MapRegions[j];
            // With nothing selected, each region copies its colour from the scene's own map.
            const tabula::WorldSprite* area = at(h.Regs_Areas_Colors, static_cast<int>(j));
            if (img && area) img->color = area->color;
        }
        show(DIL_P_MapDipStatus_BG, false);
        show(DIL_P_MapTip_BG, true);
        if (DIL_P_Negotiations_Butt) DIL_P_Negotiations_Butt->interactable = false;
    } else {
        const int overlord = sd->Ctr_IsVassalOf;
        // Becomes true once a region is coloured through the overlord case, and then adds one to
        // the allies' number: 2 allies are shown as 3.
        bool overlord_painted = false;
        for (std::size_t j = 0; j < R; ++j) {
            tabula::Image* img = DIL_P_MapRegions[j];
            const RegScr* reg = hub_objects::region(h, static_cast<int>(j));
            if (!img || !reg) continue;
            const int o = reg->MyData->Reg_CurrentOwner;
            Color c = o == s ? h.Col_UI_Map_Self : h.Col_UI_Map_Neutral;
            // Relations are read from the owner's record towards the selected country, whereas the
            // list's colours come from the player's record. The first case that holds decides, so
            // an alliance is tested before war.
            if (const DataClass_Ctr* od = country_data(h, o)) {
                if (od->Ctr_IsVassalOf == s) c = h.Col_UI_Map_Vassal;
                else if (yes(od->Octrs_Alliance, s)) c = h.Col_UI_Map_Ally;
                else if (yes(od->Octrs_Trade, s)) c = h.Col_UI_Map_Trade;
                else if (overlord >= 0 && o == overlord) {
                    c = h.Col_UI_Map_Ally;
                    overlord_painted = true;
                } else if (yes(od->Octrs_War, s)) c = h.Col_UI_Map_Enemy;
            }
            img->color = c;
        }
        show(DIL_P_MapDipStatus_BG, true);
        if (DIL_P_MapDipStatus_Circle_ico)
            if (const tabula::Image* row = at(DIL_P_Country_Circles, s)) DIL_P_MapDipStatus_Circle_ico->color = row->color;
        // Without a flag sprite the card keeps the picture it had.
        if (const tabula::WorldSprite* flag = at(h.Ctrs_Flags_and_Colors, s); flag && DIL_P_MapDipStatus_Flag_ico)
            DIL_P_MapDipStatus_Flag_ico->sprite = flag->sprite;
        if (DIL_P_MapDipStatus_OwnerCircle_ico) {
            // The small overlord badge shows only for a vassal.
            DIL_P_MapDipStatus_OwnerCircle_ico->node()->set_active(overlord >= 0);
            if (const tabula::WorldSprite* flag = at(h.Ctrs_Flags_and_Colors, overlord); flag && DIL_P_MapDipStatus_OwnerFlag_ico)
                DIL_P_MapDipStatus_OwnerFlag_ico->sprite = flag->sprite;
        }
        set_number(DIL_P_MapDipStatus_Wars_txt, sd->Ctr_Enemies_Amt);
        set_number(DIL_P_MapDipStatus_Trades_txt, sd->Ctr_Trades_Amt);
        // Kept as it stands: the overlord counts among the allies when it shows on the map.
        set_number(DIL_P_MapDipStatus_Allies_txt, sd->Ctr_Allies_Amt + (overlord_painted ? 1 : 0));
        set_number(DIL_P_MapDipStatus_Vassals_txt, sd->Ctr_Vassals_Amt);
        show(DIL_P_MapTip_BG, false);
        // Negotiations open with any selected country except the player's own.
        if (DIL_P_Negotiations_Butt) DIL_P_Negotiations_Butt->interactable = s != player_id(h);
    }
    // As in the list refresh, the old row is restored before the marks are laid.
    DIL_P_list_Do_UnselectPrevious();
    lay_marks(h);
}

void DiplomacyScreensHub::DIL_P_Search_butt_Find() {
    // The search only lifts matching rows to the top, so the filter order is laid first. It undoes
    // the moves of an earlier search and orders the countries that do not match.
    order_rows(hub(), DIL_P_SearchList());
    DIL_P_Search_Do_Find();
}

void DiplomacyScreensHub::DIL_P_Search_butt_Cancel() { DIL_P_list_Do_Sort(); }

void DiplomacyScreensHub::DIL_P_Search_Do_Find() {
    GamePlayScr& h = hub();
    const CountrySearchList list = DIL_P_SearchList();
    // Without a field the text is empty, and an empty text matches no country that has a name.
    const std::string text = DIL_P_Search_InpitField ? DIL_P_Search_InpitField->text() : std::string();
    country_search_find(list, text, h.Ctrs_Names, [&h](std::size_t c) {
        const DataClass_Ctr* d = country_data(h, static_cast<int>(c));
        // The same condition that shows a row in the list, so a hidden country can never be
        // counted as found.
        return d && d->Ctr_Regions_Amt >= 1;
    });
}

// Opens the negotiations between two short waits and hides the wait panel at the end, so a panel
// shown by whoever starts the task stays up while they open.
tabula::Task DiplomacyScreensHub::DIL_P_TabOn_Negotiations_ie() {
    GamePlayScr& h = hub();
    co_await tabula::Wait{0.001};
    DIO_P_DoOpen();
    co_await tabula::Wait{0.001};
    show(h.WAI_P_Main, false);
}

void DiplomacyScreensHub::DIL_P_Map_ZoomingBySlider(float _Value) {
    if (!DIL_P_Map_Transform) return;
    // A slider value without a scale leaves the zoom as it is. Width and height get the same
    // factor, so the map keeps its proportions.
    if (const std::optional<float> s = map_zoom_scale(_Value)) DIL_P_Map_Transform->local_scale = tabula::Vec3{*s, *s, 1};
}

// One tap handler serves the country rows of two panels. The panel that is open decides who gets
// the tap, this list first; with neither open nothing happens.
void DiplomacyScreensHub::UI_TabOn_D_ListCountry() {
    GamePlayScr& h = hub();
    if (shown(DIL_P_Main)) DIL_P_List_TabOn_Country();
    else if (shown(h.DIO_P_CtrsList_Main)) h.DIO_P_List_TabOn_Country();
}
