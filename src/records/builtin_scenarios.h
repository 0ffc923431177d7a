// The built-in scenarios of the three maps: the constant part (age and teams of every built-in slot,
// as the game's scenario tables give them) and the reader of the authored owner and army tables in
// data/scenarios/mapN.json.
//
// Scenario file: {"map": N, "scenarios": [{"slot": s, "owners": [...], "armies": [...]}, ...]}, one
// entry per built-in slot of the map except the clean map (slot 8, made in code). It is checked whole
// before anything is used: the map id, every built-in slot exactly once and no other, one owner per
// region of the map, each a country id 0..277, and army regions that are region ids of the map, none
// twice. A file that fails any check is refused whole with a message naming the file, the slot and
// the reason.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Countries first..last (a single country: first == last).
struct CountryRange {
    int first;
    int last;
};

// One team of a built-in scenario. The in-team flags that are "YES" (war is "NO" in every built-in
// team), the team slots listed among its attitudes, and the attitude entries that are "YES".
struct BuiltInTeam {
    int slot;
    std::vector<CountryRange> members;
    bool alliance, trade, pact, pass;
    std::vector<int> listed, war, alliance_with, trade_with;
};

// A built-in scenario slot: its map, slot and age id, and its teams (none for the clean map).
struct BuiltInSlot {
    int map;
    int slot;
    int age_id;
    std::vector<BuiltInTeam> teams;
};

inline constexpr int kCleanMapScenarioSlot = 8;
inline constexpr int kScenarioMaps = 3;

// Every built-in slot: map 0 slots 0 to 6 and 8, map 1 slots 0 to 3 and 8, map 2 slots 0, 1 and 8.
const std::vector<BuiltInSlot>& builtin_slots();
// The built-in slot of a map, or null.
const BuiltInSlot* builtin_slot(int map, int slot);

// The owners and start armies of one built-in slot, as read from its map's scenario file.
struct ScenarioTable {
    int slot = 0;
    std::vector<int> owners;  // per region id: the owner's country id
    std::vector<int> armies;  // region ids with a start army
};

struct ScenarioFile {
    std::vector<ScenarioTable> tables;  // in file order
    std::string error;                  // set when the file was refused (or could not be read)
    bool missing = false;               // no such file
    explicit operator bool() const noexcept { return error.empty(); }
    const ScenarioTable* table(int slot) const;
};

// The scenario file of a map from its text (`name` names it in messages).
ScenarioFile parse_scenario_file(std::string_view text, int map, std::size_t regions, std::string_view name);
// The scenario file of map `map` in `folder` ("mapN.json"). A missing file gives `missing` and a message.
ScenarioFile read_scenario_file(std::string_view folder, int map, std::size_t regions);
