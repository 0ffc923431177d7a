// The rows of the built-in scenario tables, and the check of one scenario against its row: the
// countries holding regions, the regions with a start army, the owners with the most regions, the
// telling rows (owners of regions 0 to 5 and of the last region, first and last army regions) and
// the team members. Each map's scenario test transcribes its rows and calls the check.
#pragma once

#include "maps/map_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace mapcheck {

struct TableRow {
    int slot;
    const char* name;
    int holders;
    int armies;
    std::vector<std::pair<int, int>> most;  // country id, regions; ties at the fourth place included
    std::vector<int> owners0to5;
    int ownerOfLast;  // owner of the last region
    std::vector<int> firstArmies;
    int lastArmy;
    std::vector<std::vector<int>> teams;  // member country ids of each team
};

inline std::vector<int> range(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

inline std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

inline const Scenario& slotOf(const std::vector<Scenario>& scenarios, int s) {
    for (const auto& sc : scenarios)
        if (sc.slot == s) return sc;
    throw std::runtime_error("no slot " + std::to_string(s));
}

inline void expectTableRow(const Scenario& sc, const TableRow& row, int regions, int countries) {
    SCOPED_TRACE(std::string("slot ") + std::to_string(row.slot) + " \"" + row.name + "\"");
    ASSERT_EQ(static_cast<int>(sc.owners.size()), regions);
    std::map<int, int> count;
    for (int o : sc.owners) {
        ASSERT_GE(o, 0);
        ASSERT_LT(o, countries);
        ++count[o];
    }
    EXPECT_EQ(static_cast<int>(count.size()), row.holders) << "countries holding regions";

    // Army list: distinct region ids in order.
    std::set<int> armies(sc.armies.begin(), sc.armies.end());
    EXPECT_EQ(armies.size(), sc.armies.size()) << "an army region twice";
    EXPECT_TRUE(std::is_sorted(sc.armies.begin(), sc.armies.end()));
    for (int a : sc.armies) { EXPECT_GE(a, 0); EXPECT_LT(a, regions); }
    EXPECT_EQ(static_cast<int>(sc.armies.size()), row.armies) << "regions with a start army";

    // The owners with the most regions: the listed counts, and nobody else as many as the last.
    std::set<int> listed;
    for (auto [c, n] : row.most) {
        EXPECT_EQ(count[c], n) << "regions of country " << c;
        listed.insert(c);
    }
    const int floor = row.most.back().second;
    for (auto [c, n] : count) {
        if (!listed.count(c)) {
            EXPECT_LT(n, floor) << "country " << c << " would tie the table's last place";
        }
    }

    std::vector<int> first6(sc.owners.begin(), sc.owners.begin() + 6);
    EXPECT_EQ(first6, row.owners0to5) << "owners of regions 0 to 5";
    EXPECT_EQ(sc.owners[static_cast<size_t>(regions - 1)], row.ownerOfLast) << "owner of region " << regions - 1;
    ASSERT_GE(sc.armies.size(), 5u);
    EXPECT_EQ(std::vector<int>(sc.armies.begin(), sc.armies.begin() + 5), row.firstArmies) << "first army regions";
    EXPECT_EQ(sc.armies.back(), row.lastArmy) << "last army region";

    for (const auto& team : row.teams)
        for (int c : team) EXPECT_GT(count[c], 0) << "team member " << c << " holds no region";
}

// Every army stands on a region that has an army marker inside it.
inline void expectArmiesOnMarkers(const MapFile& m, const std::vector<Scenario>& scenarios) {
    for (const auto& sc : scenarios)
        for (int a : sc.armies) {
            ASSERT_LT(static_cast<size_t>(a), m.regions.size());
            EXPECT_TRUE(inside(m.regions[static_cast<size_t>(a)].army, m.regions[static_cast<size_t>(a)].outline));
        }
}

}  // namespace mapcheck
