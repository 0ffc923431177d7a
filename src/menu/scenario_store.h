// The player's own scenarios in the preference store: user slots 10 and up of each map, one JSON
// record each (records/record_json.h) under the scenario key and a "YES"/"NO" on-flag beside it.
//
//   "Map_1_Scenario_IsOn_" + slot   "YES" while the slot holds a scenario, "NO" after it was deleted
//   "Map_1_Scenario_" + slot        the scenario as JSON
//   ("Map_2_..." and "Map_3_..." for maps 1 and 2; slot numbers in decimal without leading zeros)
//
// Only user slots are written. A write stores the scenario key before its on-flag, so a write cut
// short never lists a slot without its scenario; a deletion switches the on-flag off before it drops
// the key. Each set and delete is its own committed transaction of the store.
//
// A stored record is fitted to the menu when it is read (Scenario_DoFit): the menu copies it entry by
// entry into arrays of its own sizes, so every array must have those sizes and every id must be one of
// the menu's. A slot whose text cannot be read is left as it is and not offered.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "records/records.h"

namespace tabula {
class Prefs;
}

inline constexpr int kFirstUserScenarioSlot = 10;  // slots 0 to 8 are built in, slot 9 is never used

// The sizes of the menu's working scenario: countries of the roster, regions of the map, team slots.
struct ScenarioSizes {
    std::size_t countries = 0;
    std::size_t regions = 0;
    std::size_t teams = 0;
};

std::string Scenario_Key(int map, int slot);       // "Map_" + (map + 1) + "_Scenario_" + slot
std::string Scenario_IsOn_Key(int map, int slot);  // "Map_" + (map + 1) + "_Scenario_IsOn_" + slot

// Fits a stored scenario to the menu's sizes:
//   - each per-country array to the country count (added entries 0, surplus dropped);
//   - the region arrays to the region count (added owners 0, added army flags unset);
//   - the team arrays to the team count (added names "Null", on-flags "NO", teams with every flag and
//     every attitude "NO"), each team's four attitude arrays to the team count with "NO", and every
//     attitude entry that is unset or empty "NO";
//   - an owner that is no country id, and a team that is no team slot, 0;
//   - the region and army counts of every country recounted from the region arrays (an army counts for
//     the owner of its region).
void Scenario_DoFit(DataClass_Scenario& scenario, const ScenarioSizes& sizes);

// What the store holds for one user slot.
struct StoredScenario {
    enum class State {
        Empty,       // no on-flag "YES": not offered
        Listed,      // offered: `record` is the stored scenario, fitted
        Unreadable,  // "YES" but the scenario key is missing or its text cannot be read: `reason`
    };
    State state = State::Empty;
    std::shared_ptr<DataClass_Scenario> record;
    std::string reason;
};
StoredScenario Scenario_DoRead(tabula::Prefs& prefs, int map, int slot, const ScenarioSizes& sizes);

// Stores the scenario of a user slot (its key, then the on-flag "YES"). False, logged, when the store
// refuses a write (then the on-flag is not written after a refused scenario key).
bool Scenario_DoWrite(tabula::Prefs& prefs, int map, int slot, const DataClass_Scenario& scenario);
// Deletes the scenario of a user slot (the on-flag "NO", then the key dropped). False, logged, when the
// store refuses a write.
bool Scenario_DoErase(tabula::Prefs& prefs, int map, int slot);

// An independent copy of a record, as it reads back from its JSON text (an unset text reads back as
// an empty one): what passing a record through the store's scratch keys gives.
std::shared_ptr<DataClass_Team> Team_DoCopy(const DataClass_Team& team);
std::shared_ptr<DataClass_Scenario> Scenario_DoCopy(const DataClass_Scenario& scenario);
