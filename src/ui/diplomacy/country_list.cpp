/*
 * Turns the marks of three sort filters into an order of rows. The shown marks are the only state:
 * filter_mark reads them, a toggle changes them through filter_show, and country_list_order reads
 * them again to pick one key column for order_passes. Rows move only among their siblings, so the
 * vector keeps its country-id indexes. A toggle moves no row, so the order has to be asked for
 * afterwards.
 */
#include "ui/diplomacy/country_list.h"

#include "platform/scene.h"
#include "ui/diplomacy/country_search.h"

namespace {

bool mark_on(const tabula::Node* n) { return n && n->active(); }
void mark_set(tabula::Node* n, bool on) {
    if (n) n->set_active(on);
}

// One pass per value from hi down to lo; every row whose key equals the value moves to the end (UP)
// or to the front (Down), the countries visited in id order.
void order_passes(const std::vector<tabula::Node*>& rows, const std::vector<int>& key, int hi, int lo, bool to_end) {
    const std::size_t n = rows.size() < key.size() ? rows.size() : key.size();
    // Keys {2, 5, 2} with to_end move row 1 first, then rows 0 and 2, which leaves 1, 0, 2; moving
    // to the front instead leaves 2, 0, 1.
    for (int v = hi; v >= lo; --v)
        for (std::size_t j = 0; j < n; ++j) {
            if (key[j] != v || !rows[j]) continue;
            if (to_end) rows[j]->set_sibling_index(1 << 30);
            else rows[j]->move_to_first();
        }
}

}  // namespace

FilterMark filter_mark(const CountryListFilter& f) {
    if (mark_on(f.up)) return FilterMark::Up;
    if (mark_on(f.down)) return FilterMark::Down;
    if (mark_on(f.off)) return FilterMark::Off;
    return FilterMark::None;
}

void filter_show(const CountryListFilter& f, FilterMark m) {
    mark_set(f.up, m == FilterMark::Up);
    mark_set(f.down, m == FilterMark::Down);
    mark_set(f.off, m == FilterMark::Off);
}

void country_list_toggle(const CountryListFilters& filters, int tapped) {
    for (int k = 0; k < 3; ++k) {
        const CountryListFilter& f = filters[static_cast<std::size_t>(k)];
        if (k != tapped) {
            // With the others Off, at most one filter decides the order after a toggle.
            filter_show(f, FilterMark::Off);
            continue;
        }
        switch (filter_mark(f)) {
            case FilterMark::Up: filter_show(f, FilterMark::Down); break;
            case FilterMark::Down: filter_show(f, FilterMark::Off); break;
            case FilterMark::Off: filter_show(f, FilterMark::Up); break;
            case FilterMark::None: break;
        }
    }
}

void country_list_order(const std::vector<tabula::Node*>& rows, const CountryListFilters& filters, int region_count,
                        const CountryListKeys& keys) {
    bool all_off = true;
    // A filter without a shown mark makes this false; the rows then stay where they are unless
    // some filter shows UP or Down.
    for (const CountryListFilter& f : filters) all_off = all_off && mark_on(f.off) && !mark_on(f.up) && !mark_on(f.down);
    if (all_off) {
        country_rows_in_id_order(rows);
        return;
    }
    struct Range {
        int hi, lo;
    };
    const Range ranges[3] = {{region_count, 0}, {region_count, 0}, {101, -100}};
    for (int k = 0; k < 3; ++k) {
        const CountryListFilter& f = filters[static_cast<std::size_t>(k)];
        const Range r = ranges[k];
        if (mark_on(f.up)) return order_passes(rows, keys[static_cast<std::size_t>(k)], r.hi, r.lo, true);
        if (mark_on(f.down)) return order_passes(rows, keys[static_cast<std::size_t>(k)], r.hi, r.lo, false);
    }
}
