// The neighbour check of map colours: on an authored map, in each of its built-in scenarios, two
// neighbouring regions with different owners must show clearly different colours.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/flag_raster.h"

namespace countries_test {

struct NeighbourClash {
    int slot = 0;
    int region_a = 0, region_b = 0;    // region ids (an example pair; each country pair is reported once)
    int country_a = 0, country_b = 0;  // their owners, country_a < country_b
    double delta_e = 0;
};

// map: data/maps/mapN.json (its "regions" with "neighbors", region numbers id + 1, 0 and out-of-range
// numbers skipped); scenarios: data/scenarios/mapN.json (a list of {"slot", "owners", "armies"}, or an
// object holding that list as "scenarios" or "slots"). Throws std::runtime_error on a malformed file.
std::vector<NeighbourClash> neighbour_clashes(const nlohmann::json& map, const nlohmann::json& scenarios,
                                              const std::vector<tabula::Rgb8>& colours, double min_delta_e);

std::string describe(const NeighbourClash& c);

}  // namespace countries_test
