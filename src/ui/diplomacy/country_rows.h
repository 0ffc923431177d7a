// The gameplay scene's country lists (the diplomacy list, the join-war list) ordered by their filters,
// with the keys from the country records: regions, armies and the attitude towards the player.
#pragma once

#include <vector>

#include "ui/diplomacy/country_list.h"
#include "ui/diplomacy/country_search.h"

struct GamePlayScr;
namespace tabula {
class Image;
}  // namespace tabula

void country_rows_order(const GamePlayScr& h, const std::vector<tabula::Node*>& rows, const CountryListFilters& filters);

// A searchable list of the scene's country rows (their background images, per country id).
CountrySearchList country_search_list(const std::vector<tabula::Image*>& rows, tabula::Node* results, tabula::Node* nothing,
                                      tabula::Node* other, tabula::Node* find, tabula::Node* cancel, tabula::TextField* field);
