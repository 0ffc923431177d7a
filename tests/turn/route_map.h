// A route distance map as a test wants it, in place of one the route builder would make: the land
// and port-less distances of some regions, 0 (unreached) everywhere else.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "fixtures/world.h"

namespace fixture {

inline void set_route_map(World& w, const std::vector<std::pair<int, int>>& land,
                          const std::vector<std::pair<int, int>>& port_less = {}) {
    GamePlayScr& h = w.hub();
    std::fill(h.Regs_Route_Distance.begin(), h.Regs_Route_Distance.end(), 0);
    std::fill(h.Regs_PortLess_Route_Distance.begin(), h.Regs_PortLess_Route_Distance.end(), 0);
    for (auto [r, d] : land) h.Regs_Route_Distance.at(static_cast<std::size_t>(r)) = d;
    for (auto [r, d] : port_less) h.Regs_PortLess_Route_Distance.at(static_cast<std::size_t>(r)) = d;
}

}  // namespace fixture
