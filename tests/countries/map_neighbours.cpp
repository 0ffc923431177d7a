#include "map_neighbours.h"

#include <cstdio>
#include <set>
#include <stdexcept>
#include <utility>

#include "colour_distance.h"

namespace countries_test {

using nlohmann::json;

std::vector<NeighbourClash> neighbour_clashes(const json& map, const json& scenarios,
                                              const std::vector<tabula::Rgb8>& colours, double min_delta_e) {
    if (!map.is_object() || !map.contains("regions") || !map.at("regions").is_array())
        throw std::runtime_error("map: expected an object with a \"regions\" list");
    const json& regions = map.at("regions");
    const json* slots = &scenarios;
    if (scenarios.is_object()) {
        if (scenarios.contains("scenarios"))
            slots = &scenarios.at("scenarios");
        else if (scenarios.contains("slots"))
            slots = &scenarios.at("slots");
    }
    if (!slots->is_array()) throw std::runtime_error("scenarios: expected a list of slots");

    std::vector<NeighbourClash> out;
    for (const json& slot : *slots) {
        if (!slot.is_object() || !slot.contains("owners") || !slot.at("owners").is_array())
            throw std::runtime_error("scenarios: a slot without an \"owners\" list");
        const int slot_no = slot.contains("slot") && slot.at("slot").is_number_integer() ? slot.at("slot").get<int>() : -1;
        const json& owners = slot.at("owners");
        if (owners.size() != regions.size())
            throw std::runtime_error("scenarios: slot " + std::to_string(slot_no) + " has " + std::to_string(owners.size()) +
                                     " owners for " + std::to_string(regions.size()) + " regions");
        auto owner = [&](std::size_t r) {
            const json& o = owners[r];
            if (!o.is_number_integer() || o.get<int>() < 0 || o.get<std::size_t>() >= colours.size())
                throw std::runtime_error("scenarios: slot " + std::to_string(slot_no) + ", region " + std::to_string(r) +
                                         ": owner is not a country id");
            return o.get<int>();
        };
        std::set<std::pair<int, int>> seen;
        for (std::size_t r = 0; r < regions.size(); ++r) {
            const json& reg = regions[r];
            if (!reg.is_object() || !reg.contains("neighbors") || !reg.at("neighbors").is_array())
                throw std::runtime_error("map: region " + std::to_string(r) + " has no \"neighbors\" list");
            const int a = owner(r);
            for (const json& n : reg.at("neighbors")) {
                if (!n.is_number_integer()) throw std::runtime_error("map: region " + std::to_string(r) + ": a neighbour is not a number");
                const long long num = n.get<long long>();
                if (num < 1 || num > static_cast<long long>(regions.size())) continue;  // 0 and strays are no neighbours
                const std::size_t k = static_cast<std::size_t>(num - 1);
                const int b = owner(k);
                if (a == b) continue;
                const std::pair<int, int> key{std::min(a, b), std::max(a, b)};
                if (!seen.insert(key).second) continue;
                const double d = delta_e(colours[static_cast<std::size_t>(a)], colours[static_cast<std::size_t>(b)]);
                if (d < min_delta_e)
                    out.push_back(NeighbourClash{slot_no, static_cast<int>(std::min(r, k)), static_cast<int>(std::max(r, k)),
                                                 key.first, key.second, d});
            }
        }
    }
    return out;
}

std::string describe(const NeighbourClash& c) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "slot %d: countries %d and %d (regions %d and %d) differ by only %.1f", c.slot,
                  c.country_a, c.country_b, c.region_a, c.region_b, c.delta_e);
    return buf;
}

}  // namespace countries_test
