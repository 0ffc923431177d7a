// The Regions tab: the country filters and list, the picked country, the click functions, the taps on
// the map's regions, the zoom and the search.
#include "menu/menu_regions.h"

#include <algorithm>
#include <optional>
#include <string>

#include "menu/main_menu_scr.h"
#include "menu/menu_widgets.h"
#include "platform/ui.h"
#include "platform/ui_build.h"
#include "platform/world.h"
#include "ui/diplomacy/map_zoom.h"

using menu_widgets::at;
using menu_widgets::kListExtra;
using menu_widgets::kListRow;
using menu_widgets::kListSearchHeaders;
using menu_widgets::node_of;
using menu_widgets::show;
using menu_widgets::shown;
using tabula::kNO;
using tabula::kYES;

namespace {

// Valid country ids run from 0 to 277; NG_R_Country_Filter gives -1 for an id outside that range.
constexpr int kRosterCountries = 278;
constexpr int kFilters = 3;

// The country ids of filters 0 and 1; filter 2 holds every other id of the roster.
struct IdRange {
    // Both ends belong to the range, so a single id is written with first equal to last, as in
    // {70, 70}.
    int first, last;
};
// No id here is above 183 and kFilter1 starts at 184, so the two tables never overlap and the
// order in which they are tested does not matter. An id added to both would go to filter 0.
constexpr IdRange kFilter0[] = {{0, 57},    {60, 66},   {70, 70},   {80, 83},   {91, 97},   {101, 101}, {103, 103},
                                {107, 107}, {109, 109}, {121, 122}, {125, 126}, {129, 129}, {132, 132}, {136, 136},
                                {154, 154}, {157, 167}, {169, 170}, {172, 176}, {181, 183}};
constexpr IdRange kFilter1[] = {{184, 215}, {243, 244}, {247, 247}, {266, 267}};

// N is deduced from the table, so a range can be added or removed without a count to keep in step.
template <std::size_t N>
bool within(const IdRange (&ranges)[N], int c) {
    return std::any_of(std::begin(ranges), std::end(ranges), [c](const IdRange& r) { return c >= r.first && c <= r.last; });
}

}  // namespace

// Id 60 lies in {60, 66} and gives 0, id 184 gives 1, id 58 lies in neither table and gives 2, and
// id 278 gives -1. Since -1 equals no filter number, a row with such an id stays hidden under
// every filter.
int NG_R_Country_Filter(int country) {
    if (country < 0 || country >= kRosterCountries) return -1;
    if (within(kFilter0, country)) return 0;
    if (within(kFilter1, country)) return 1;
    return 2;
}

// --- The hooks of the new-game panel --------------------------------------------------------------------

void MenuNewGame::NG_R_Filter_TabOn_Buttons(int _WhatFilter) {
    MainMenuScr& m = hub();
    // An unknown filter leaves before anything is touched, so the filter shown and a running
    // search stay as they are.
    if (_WhatFilter < 0 || _WhatFilter >= kFilters) return;
    // The search is ended before the rows change: it decides who takes part by the rows that are
    // visible, and its row order must not carry over into the new filter.
    m.NG_R_Search_butt_Cancel();
    m.NG_R_Countries_Filter_Selected = _WhatFilter;
    for (std::size_t f = 0; f < m.NG_R_Countries_Filter_Marks.size(); ++f)
        show(m.NG_R_Countries_Filter_Marks[f], static_cast<int>(f) == _WhatFilter);
    const std::size_t f = static_cast<std::size_t>(_WhatFilter);
    if (m.T_NG_R_Title_Countries_T != nullptr && f < m.T_NG_R_Title_Countries_MapsFilterNames_Ss.size() &&
        m.T_NG_R_Title_Countries_MapsFilterNames_Ss[f].is_set())
        m.T_NG_R_Title_Countries_T->text = m.T_NG_R_Title_Countries_MapsFilterNames_Ss[f].str();
    // Every row hidden, then the filter's rows shown.
    for (tabula::Image* row : m.NG_R_List_CB_BGs) show(node_of(row), false);
    // The count sets the height of the list's content below; room for the search headers is added
    // whether or not they are shown.
    int listed = 0;
    for (std::size_t c = 0; c < m.NG_R_List_CB_BGs.size(); ++c) {
        if (NG_R_Country_Filter(static_cast<int>(c)) != _WhatFilter) continue;
        show(node_of(m.NG_R_List_CB_BGs[c]), true);
        ++listed;
    }
    if (m.NG_R_List_Content != nullptr)
        if (auto* l = m.NG_R_List_Content->get<tabula::Layout>())
            l->size.y = kListRow * static_cast<float>(listed) + kListExtra + kListSearchHeaders;
}

// Expects NG_R_List_CB_Selected_Previous to hold the country picked before, since that is the mark
// it takes away.
void MenuNewGame::NG_R_DoSetSelectedCountry() {
    MainMenuScr& m = hub();
    m.NG_R_DoShow_Selected();
    show(node_of(at(m.NG_R_List_CB_Marked_Icons, NG_R_List_CB_Selected)), true);
    // When the same country is picked again both ids are equal, and hiding the previous mark would
    // remove the one just shown.
    if (NG_R_List_CB_Selected_Previous != NG_R_List_CB_Selected)
        show(node_of(at(m.NG_R_List_CB_Marked_Icons, NG_R_List_CB_Selected_Previous)), false);
}

// Redraws the selected map from Regs_Owner and Regs_HasArmy without changing either. A map number
// without widgets skips the regions, and only the picked country's details are filled in again.
void MenuNewGame::NG_R_DoRefresh_Tab() {
    MainMenuScr& m = hub();
    const MenuRegions::MapWidgets w = m.NG_R_Map_Widgets(m.NG_M_Map_Selected);
    if (w.colours != nullptr) {
        // Bounded by the shorter of the two lists, so that a map with more icons than stored
        // owners, or the reverse, is never indexed past its end.
        const std::size_t n = std::min(w.colours->size(), m.Regs_Owner.size());
        for (std::size_t r = 0; r < n; ++r) {
            m.NG_R_DoPaint_Region(w, r, m.Regs_Owner[r]);
            // A region beyond the end of Regs_HasArmy counts as having no army, so its icon is
            // hidden.
            show(node_of(at(*w.armies, static_cast<int>(r))), r < m.Regs_HasArmy.size() && m.Regs_HasArmy[r] == kYES);
        }
    }
    m.NG_R_DoShow_Selected();
}

// --- The country list and the picked country ---------------------------------------------------------------

void MenuRegions::NG_R_TabOn_List_CB() {
    MainMenuScr& m = hub();
    // The rows are held by country id, so the tapped slot's index is the country itself; a
    // negative result means no row was tapped.
    const int c = tabula::take_tapped_slot(m.NG_R_List_CB_Outlines);
    if (c < 0) return;
    // The old pick is saved before it is overwritten, because NG_R_DoSetSelectedCountry needs both
    // ids to move the mark.
    m.NG_R_List_CB_Selected_Previous = m.NG_R_List_CB_Selected;
    m.NG_R_List_CB_Selected = c;
    m.NG_R_DoSetSelectedCountry();
}

// Fills each widget on its own: a missing widget, or an id beyond the end of one list, leaves just
// that part as it was.
void MenuRegions::NG_R_DoShow_Selected() {
    const MainMenuScr& m = hub();
    const int c = m.NG_R_List_CB_Selected;
    if (const tabula::WorldSprite* look = at(m.Ctrs_Flags_and_Colors, c)) {
        if (NG_R_Selected_Flag != nullptr) NG_R_Selected_Flag->sprite = look->sprite;
        if (NG_R_Selected_Colour != nullptr) NG_R_Selected_Colour->color = look->color;
    }
    const std::size_t i = static_cast<std::size_t>(c);
    if (c < 0) return;
    if (NG_R_Selected_Name != nullptr && i < m.Ctrs_Names.size()) {
        NG_R_Selected_Name->text = m.Ctrs_Names[i].str();
        // With markup off, a name containing something like a tag is drawn as written.
        NG_R_Selected_Name->markup = false;
    }
    if (NG_R_Selected_Regions_Txt != nullptr && i < m.Ctrs_Regions_Amt.size())
        NG_R_Selected_Regions_Txt->text = std::to_string(m.Ctrs_Regions_Amt[i]);
    if (NG_R_Selected_Armies_Txt != nullptr && i < m.Ctrs_Armies_Amt.size())
        NG_R_Selected_Armies_Txt->text = std::to_string(m.Ctrs_Armies_Amt[i]);
}

// --- The map ---------------------------------------------------------------------------------------------------

MenuRegions::MapWidgets MenuRegions::NG_R_Map_Widgets(int map) {
    // Map numbers start at 0 while the member names start at 1, so map 0 uses the NG_R_Map_1
    // lists. The pointers lead to this object's own members.
    switch (map) {
        case 0:
            return {&NG_R_Map_1_Regions_Clrs_Icons, &NG_R_Map_1_Regions_Flags_Icons, &NG_R_Map_1_Regions_Armies_Icons,
                    &NG_R_Map_1_Regions_Butts_Outlines};
        case 1:
            return {&NG_R_Map_2_Regions_Clrs_Icons, &NG_R_Map_2_Regions_Flags_Icons, &NG_R_Map_2_Regions_Armies_Icons,
                    &NG_R_Map_2_Regions_Butts_Outlines};
        case 2:
            return {&NG_R_Map_3_Regions_Clrs_Icons, &NG_R_Map_3_Regions_Flags_Icons, &NG_R_Map_3_Regions_Armies_Icons,
                    &NG_R_Map_3_Regions_Butts_Outlines};
        // Either all four pointers are set or none is, which is why callers test one of them and
        // then use the others freely.
        default: return {};
    }
}

// Changes the look only; the owner and the counts are the caller's business. A country without a
// look leaves the region's colour and flag untouched.
void MenuRegions::NG_R_DoPaint_Region(const MapWidgets& w, std::size_t r, int c) {
    const tabula::WorldSprite* look = at(hub().Ctrs_Flags_and_Colors, c);
    if (look == nullptr || w.colours == nullptr) return;
    const int i = static_cast<int>(r);
    if (tabula::Image* colour = at(*w.colours, i)) colour->color = look->color;
    if (tabula::Image* flag = at(*w.flags, i)) flag->sprite = look->sprite;
}

// The visible icon is itself the record of the active click function: NG_R_TabOn_Map_Regions_RB
// reads it to decide what a tap does. Both icons are therefore switched together.
void MenuRegions::NG_R_TabOn_Button_PaintRegions() {
    show(NG_R_Buttons_Paint_Icon, true);
    show(NG_R_Buttons_Army_Icon, false);
}

void MenuRegions::NG_R_TabOn_Button_AddDeleteArmy() {
    show(NG_R_Buttons_Paint_Icon, false);
    show(NG_R_Buttons_Army_Icon, true);
}

void MenuRegions::NG_R_TabOn_Map_Regions_RB() {
    MainMenuScr& m = hub();
    const MapWidgets w = NG_R_Map_Widgets(m.NG_M_Map_Selected);
    // A tap is only looked for on the selected map. A value of 0 or more also proves that the
    // map's widgets exist, so they are used below without another test.
    const int tapped = w.outlines != nullptr ? tabula::take_tapped_slot(*w.outlines) : -1;
    // Counts are kept for the countries of the roster only.
    auto country = [&m](int c) {
        // The sign is tested before the cast, as a negative id would turn into a huge index. The
        // shorter list sets the limit because both counts are indexed with the same id.
        return c >= 0 && static_cast<std::size_t>(c) < std::min(m.Ctrs_Regions_Amt.size(), m.Ctrs_Armies_Amt.size());
    };
    if (tapped >= 0) {
        // This flag is what makes the confirmation dialog ask its unsaved-scenario questions.
        m.NG_HasBeenEdited = true;
        const std::size_t r = static_cast<std::size_t>(tapped);
        // Holds the state before the tap; the steps below rely on that old value even after
        // Regs_HasArmy has been changed.
        const bool army = r < m.Regs_HasArmy.size() && m.Regs_HasArmy[r] == kYES;
        if (shown(NG_R_Buttons_Paint_Icon)) {
            // The region goes to the picked country, with its start army when it holds one. A country
            // outside the roster is no owner: nothing is painted then.
            const int c = m.NG_R_List_CB_Selected;
            if (r < m.Regs_Owner.size() && country(c)) {
                // The old owner is read and its counts lowered before the region is handed over.
                // If country 3 loses a region with an army to country 8, both counts of 3 drop by
                // one and both of 8 rise by one. Painting a region its owner already holds lowers
                // and raises the same counts, leaving them unchanged.
                const int o = m.Regs_Owner[r];
                // A region whose owner is outside the roster has no counts to lower; the new owner
                // still gains it.
                if (country(o)) {
                    if (army) --m.Ctrs_Armies_Amt[static_cast<std::size_t>(o)];
                    --m.Ctrs_Regions_Amt[static_cast<std::size_t>(o)];
                }
                m.Regs_Owner[r] = c;
                if (army) ++m.Ctrs_Armies_Amt[static_cast<std::size_t>(c)];
                ++m.Ctrs_Regions_Amt[static_cast<std::size_t>(c)];
                NG_R_DoPaint_Region(w, r, c);
            }
        } else if (shown(NG_R_Buttons_Army_Icon)) {
            if (r < m.Regs_HasArmy.size()) {
                const int o = r < m.Regs_Owner.size() ? m.Regs_Owner[r] : -1;
                // The flag, the owner's army count and the icon change together, so the three stay
                // in agreement. The region count is not affected.
                m.Regs_HasArmy[r] = army ? kNO : kYES;
                if (country(o)) m.Ctrs_Armies_Amt[static_cast<std::size_t>(o)] += army ? -1 : 1;
                show(node_of(at(*w.armies, tapped)), !army);
            }
        }
    }
    // The picked country may have gained or lost a region or an army, so its figures are written
    // again.
    NG_R_DoShow_Selected();
}

void MenuRegions::NG_R_Map_ZoomingBySlider(float _Value) {
    const std::optional<float> scale = map_zoom_scale(_Value);
    // A slider value that yields no scale leaves the map as it is.
    if (!scale || NG_R_Map_Content == nullptr) return;
    tabula::Node* content = NG_R_Map_Content->node();
    // Read before the new scale is written, since the offset is corrected by the ratio of the two.
    // Going from scale 1 to 2 turns an offset of (-30, 10) into (-60, 20).
    const float before = content->local_scale.x;
    content->local_scale = {*scale, *scale, 1};
    // The content is centred on the view and scales about its middle: the point of the map in the middle
    // of the view stays there when the content's offset from the view's middle scales with it. The
    // scroll view keeps the content over the view at the next layout.
    if (before > 0) NG_R_Map_Content->offset = NG_R_Map_Content->offset * (*scale / before);
}

// --- Search ------------------------------------------------------------------------------------------------------

CountrySearchList MenuRegions::NG_R_Search_List() const {
    const MainMenuScr& m = hub();
    CountrySearchList list;
    list.rows.reserve(m.NG_R_List_CB_BGs.size());
    // One entry is added for every row, in order, so that an index in the result remains the
    // country id; NG_R_Search_Do_Find matches names and rows by it.
    for (const tabula::Image* row : m.NG_R_List_CB_BGs) list.rows.push_back(node_of(row));
    list.results_header = NG_R_Country_Search_Results_BG;
    list.nothing_header = NG_R_Country_Search_NothingFound_BG;
    list.other_header = NG_R_Country_Search_Other_BG;
    list.find_button = NG_R_Search_Search_Butt;
    list.cancel_button = NG_R_Search_Cancel_Butt;
    list.field = m.NG_R_Search_InpitField;
    return list;
}

void MenuRegions::NG_R_Search_butt_Find() {
    // Each search starts from id order, so the row order left by the one before does not affect
    // it.
    country_rows_in_id_order(NG_R_Search_List().rows);
    NG_R_Search_Do_Find();
}

void MenuRegions::NG_R_Search_Do_Find() {
    const MainMenuScr& m = hub();
    const CountrySearchList list = NG_R_Search_List();
    // Without a field the search runs with an empty text.
    const std::string text = list.field != nullptr ? list.field->text() : std::string();
    // Only the countries of the filter shown take part.
    country_search_find(list, text, m.Ctrs_Names, [&list](std::size_t c) { return shown(list.rows[c]); });
}

// Also run by each valid filter change, so it has to work when no search is active.
void MenuRegions::NG_R_Search_butt_Cancel() {
    const CountrySearchList list = NG_R_Search_List();
    country_search_reset(list, hub().T_OTH_Txt_Find_S);
    country_rows_in_id_order(list.rows);
}
