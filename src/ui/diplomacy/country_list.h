// The ordering of a country list: one prepared row per country id under one content object, ordered
// only by moving rows among the content's children, by three sort filters (regions, armies,
// attitude), each of which shows exactly one of its three marks (UP, Down, Off). The search over the
// same rows is country_search.h's.
//
//     CountryListFilters f{{{regs_up, regs_down, regs_off}, {...}, {...}}};
//     country_list_toggle(f, kFilterArmies);          // armies UP -> Down -> Off -> UP, the others Off
//     country_list_order(rows, f, region_count, keys);  // keys[filter][country]
//
// UP lists the largest key first (equal keys in ascending country id) and Down the smallest first
// (equal keys in descending id): one pass per key value from the top of the range down, each moving
// every row whose key equals the value to the end (UP) or to the front (Down). Regions and armies run
// from the map's region count down to 0, attitudes from 101 down to -100; a key outside its range
// leaves its row where it is. With every filter Off the rows stand in country-id order.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace tabula {
class Node;
}  // namespace tabula

enum class FilterMark { Up, Down, Off, None };

// The marks of one filter (null marks are skipped).
struct CountryListFilter {
    tabula::Node* up = nullptr;
    tabula::Node* down = nullptr;
    tabula::Node* off = nullptr;
};
inline constexpr int kFilterRegions = 0, kFilterArmies = 1, kFilterAttitude = 2;
using CountryListFilters = std::array<CountryListFilter, 3>;

// The shown mark, UP before Down before Off; None when no mark is shown.
FilterMark filter_mark(const CountryListFilter& f);
// Shows that mark and hides the two others (None hides all three).
void filter_show(const CountryListFilter& f, FilterMark m);
// The tapped filter advances (UP -> Down -> Off -> UP; one without a shown mark stays as it is) and
// the two others go Off.
void country_list_toggle(const CountryListFilters& filters, int tapped);

// Per filter, the key of every country (by country id).
using CountryListKeys = std::array<std::vector<int>, 3>;
// Orders the rows (per country id) by the first case that holds: all Off (country-id order), regions
// UP, regions Down, armies UP, armies Down, attitude UP, attitude Down; else nothing moves.
void country_list_order(const std::vector<tabula::Node*>& rows, const CountryListFilters& filters, int region_count,
                        const CountryListKeys& keys);
