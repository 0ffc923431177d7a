/*
 * Keeps each scenario in the preference store as two keys, its JSON text and an on-flag, and reads
 * it back in the menu's sizes. Reading asks the flag first, so the order in which writing and
 * erasing touch the keys decides what a half-done operation leaves visible. Refused writes are
 * logged here, while an unreadable slot is only reported to the caller.
 */
#include "menu/scenario_store.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/prefs.h"
#include "records/menu_world_data.h"
#include "records/record_json.h"

using tabula::kNO;
using tabula::kNull;
using tabula::kYES;
using tabula::Str;
using tabula::StrArray;

namespace {

std::string map_prefix(int map) { return "Map_" + std::to_string(map + 1) + "_Scenario_"; }

// A text array resized to n, added entries `fill`.
void fit(StrArray& a, std::size_t n, Str fill) {
    // Only entries from the old size on are filled, so stored values stay: growing from 2 to 4
    // sets entries 2 and 3, and shrinking sets none.
    const std::size_t old = a.size();
    a.resize(n);
    for (std::size_t i = old; i < n; ++i) a.set(i, fill);
}

}  // namespace

std::string Scenario_Key(int map, int slot) { return map_prefix(map) + std::to_string(slot); }
std::string Scenario_IsOn_Key(int map, int slot) { return map_prefix(map) + "IsOn_" + std::to_string(slot); }

void Scenario_DoFit(DataClass_Scenario& s, const ScenarioSizes& z) {
    const std::size_t countries = z.countries, regions = z.regions, teams = z.teams;
    s.Ctrs_Teams.resize(countries, 0);
    s.Ctrs_Regions_Amt.resize(countries, 0);
    s.Ctrs_Armies_Amt.resize(countries, 0);
    s.Regs_Owner.resize(regions, 0);
    s.Regs_HasArmy.resize(regions);

    fit(s.Teams_Names, teams, kNull);
    fit(s.Teams_IsOn, teams, kNO);
    s.Teams_Datas.resize(teams);
    for (std::shared_ptr<DataClass_Team>& team : s.Teams_Datas) {
        // resize adds null pointers for new slots; default_team builds these at the full team
        // count, so they skip the fitting below.
        if (team == nullptr) {
            team = default_team(teams);
            continue;
        }
        for (StrArray* a : {&team->Team_Teams_IsOn, &team->Team_Teams_Attitude_War, &team->Team_Teams_Attitude_Alliance,
                            &team->Team_Teams_Attitude_Trade}) {
            fit(*a, teams, kNO);
            for (std::size_t i = 0; i < a->size(); ++i)
                if (a->get(i).empty()) a->set(i, kNO);  // unset, or unset when it was written
        }
    }

    for (int& team : s.Ctrs_Teams)
        if (team < 0 || static_cast<std::size_t>(team) >= teams) team = 0;
    // The counts follow the regions: a stored count out of step with them could fall below zero.
    std::fill(s.Ctrs_Regions_Amt.begin(), s.Ctrs_Regions_Amt.end(), 0);
    std::fill(s.Ctrs_Armies_Amt.begin(), s.Ctrs_Armies_Amt.end(), 0);
    // Owners are corrected in place before they are counted. With 3 countries, owners 0, 2, 7
    // become 0, 2, 0 and the region counts 2, 0, 1; an army in the last region counts for country
    // 0.
    for (std::size_t r = 0; r < regions; ++r) {
        int& owner = s.Regs_Owner[r];
        if (owner < 0 || static_cast<std::size_t>(owner) >= countries) owner = 0;
        // Without countries even owner 0 has no counter, and indexing would run past the empty
        // arrays.
        if (countries == 0) continue;
        ++s.Ctrs_Regions_Amt[static_cast<std::size_t>(owner)];
        if (s.Regs_HasArmy[r] == kYES) ++s.Ctrs_Armies_Amt[static_cast<std::size_t>(owner)];
    }
}

StoredScenario Scenario_DoRead(tabula::Prefs& prefs, int map, int slot, const ScenarioSizes& sizes) {
    StoredScenario out;
    if (prefs.get_string(Scenario_IsOn_Key(map, slot)) != "YES") return out;
    const std::string key = Scenario_Key(map, slot);
    if (!prefs.has_key(key)) {
        out.state = StoredScenario::State::Unreadable;
        out.reason = "its on-flag is \"YES\" but the store holds no scenario under " + key;
        return out;
    }
    try {
        out.record = Scenario_FromJson(prefs.get_string(key));
    } catch (const RecordJsonError& e) {
        // The record stays null here; an exception of another type passes on to the caller.
        out.state = StoredScenario::State::Unreadable;
        out.reason = e.what();
        return out;
    }
    Scenario_DoFit(*out.record, sizes);
    out.state = StoredScenario::State::Listed;
    return out;
}

bool Scenario_DoWrite(tabula::Prefs& prefs, int map, int slot, const DataClass_Scenario& scenario) {
    const std::string key = Scenario_Key(map, slot);
    if (!prefs.set_string(key, Scenario_ToJson(scenario))) {
        tabula::log_error("Scenario not saved: the store refused " + key);
        return false;
    }
    if (!prefs.set_string(Scenario_IsOn_Key(map, slot), "YES")) {
        tabula::log_error("Scenario not saved: the store refused " + Scenario_IsOn_Key(map, slot));
        return false;
    }
    return true;
}

bool Scenario_DoErase(tabula::Prefs& prefs, int map, int slot) {
    const std::string on = Scenario_IsOn_Key(map, slot);
    if (!prefs.set_string(on, "NO")) {
        tabula::log_error("Scenario not deleted: the store refused " + on);
        return false;
    }
    // The slot already reads as empty once its flag is "NO", so a refusal here leaves only
    // unlisted text behind.
    if (!prefs.delete_key(Scenario_Key(map, slot))) {
        tabula::log_error("Scenario switched off, but the store refused to drop " + Scenario_Key(map, slot));
        return false;
    }
    return true;
}

std::shared_ptr<DataClass_Team> Team_DoCopy(const DataClass_Team& team) { return Team_FromJson(Team_ToJson(team)); }
// Teams are held by shared pointers, so a plain copy would share them with the original; the way
// through JSON builds new ones.
std::shared_ptr<DataClass_Scenario> Scenario_DoCopy(const DataClass_Scenario& scenario) {
    return Scenario_FromJson(Scenario_ToJson(scenario));
}
