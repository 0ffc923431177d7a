/*
 * Copies the sort keys out of the country records into arrays indexed by country id for
 * country_list_order, and packs the scene's list objects into the form the search functions take.
 */
#include "ui/diplomacy/country_rows.h"

#include "records/game_play_scr.h"
#include "platform/ui.h"
#include "records/hub_objects.h"

void country_rows_order(const GamePlayScr& h, const std::vector<tabula::Node*>& rows, const CountryListFilters& filters) {
    const int p = h.MyData ? h.MyData->Game_Player_Currenting : -1;
    const std::size_t n = rows.size();
    CountryListKeys keys;
    // A country without a record keeps key 0, so the arrays stay as long as rows and an index is
    // still a country id.
    for (std::vector<int>& k : keys) k.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const DataClass_Ctr* c = hub_objects::country_data(h, static_cast<int>(i));
        if (!c) continue;
        keys[kFilterRegions][i] = c->Ctr_Regions_Amt;
        keys[kFilterArmies][i] = c->Ctr_Armies_Amt;
        // The key is the country's attitude towards the player, not the reverse; it is 0 without a
        // player or an entry for them.
        keys[kFilterAttitude][i] = p >= 0 && static_cast<std::size_t>(p) < c->Octrs_Attitudes.size()
                                       ? c->Octrs_Attitudes[static_cast<std::size_t>(p)]
                                       : 0;
    }
    country_list_order(rows, filters, static_cast<int>(h.Regs_Scrs.size()), keys);
}

CountrySearchList country_search_list(const std::vector<tabula::Image*>& rows, tabula::Node* results, tabula::Node* nothing,
                                      tabula::Node* other, tabula::Node* find, tabula::Node* cancel, tabula::TextField* field) {
    CountrySearchList list;
    list.rows.reserve(rows.size());
    // A null image keeps its slot as a null row, so the ids after it do not shift.
    for (tabula::Image* bg : rows) list.rows.push_back(bg ? bg->node() : nullptr);
    list.results_header = results;
    list.nothing_header = nothing;
    list.other_header = other;
    list.find_button = find;
    list.cancel_button = cancel;
    list.field = field;
    return list;
}
