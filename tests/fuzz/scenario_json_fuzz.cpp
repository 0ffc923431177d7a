// libFuzzer target: the scenario and team JSON readers on any text. A text they read must write again
// and read back to the same text; anything else must be refused with a RecordJsonError. A scenario
// read is then fitted to the menu's sizes (as a stored user scenario is when the menu reads it) and
// must come out with every array of those sizes, every id in range and the counts of its regions.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "menu/scenario_store.h"
#include "records/record_json.h"

namespace {

bool fits(const DataClass_Scenario& s, const ScenarioSizes& z) {
    if (s.Ctrs_Teams.size() != z.countries || s.Ctrs_Regions_Amt.size() != z.countries || s.Ctrs_Armies_Amt.size() != z.countries)
        return false;
    if (s.Regs_Owner.size() != z.regions || s.Regs_HasArmy.size() != z.regions) return false;
    if (s.Teams_Names.size() != z.teams || s.Teams_IsOn.size() != z.teams || s.Teams_Datas.size() != z.teams) return false;
    for (const auto& team : s.Teams_Datas) {
        if (team == nullptr) return false;
        for (const tabula::StrArray* a : {&team->Team_Teams_IsOn, &team->Team_Teams_Attitude_War,
                                          &team->Team_Teams_Attitude_Alliance, &team->Team_Teams_Attitude_Trade}) {
            if (a->size() != z.teams) return false;
            for (tabula::Str e : *a)
                if (e.empty()) return false;
        }
    }
    for (int t : s.Ctrs_Teams)
        if (t < 0 || static_cast<std::size_t>(t) >= z.teams) return false;
    std::size_t regions = 0;
    for (int n : s.Ctrs_Regions_Amt) regions += n >= 0 ? static_cast<std::size_t>(n) : z.regions + 1;
    for (int o : s.Regs_Owner)
        if (o < 0 || static_cast<std::size_t>(o) >= z.countries) return false;
    return z.countries == 0 || regions == z.regions;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto read = Scenario_FromJson(text);
        const std::string once = Scenario_ToJson(*read);
        if (Scenario_ToJson(*Scenario_FromJson(once)) != once) __builtin_trap();
        // The game's sizes, and small ones that stored arrays often exceed.
        for (const ScenarioSizes& z : {ScenarioSizes{278, 238, 16}, ScenarioSizes{3, 2, 2}}) {
            const auto fitted = Scenario_DoCopy(*read);
            Scenario_DoFit(*fitted, z);
            if (!fits(*fitted, z)) __builtin_trap();
        }
    } catch (const RecordJsonError&) {
    }
    try {
        const std::string once = Team_ToJson(*Team_FromJson(text));
        if (Team_ToJson(*Team_FromJson(once)) != once) __builtin_trap();
    } catch (const RecordJsonError&) {
    }
    return 0;
}
