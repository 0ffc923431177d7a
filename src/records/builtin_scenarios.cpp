/*
 * Holds the teams of the built-in scenarios as a compiled table and checks the owner and army
 * tables read from JSON against it. The table is built once, on first use, and every lookup walks
 * that same list. Reading goes from path to text to parsed tables, and the compiled table decides
 * which slots a file may and must contain. The first failed check ends the parse with a result
 * that carries only a message, so a caller gets either all the tables of a map or none.
 */
#include "records/builtin_scenarios.h"

#include <cstdint>
#include <string>

#include "platform/files.h"
#include "platform/json.h"
#include "records/records.h"

namespace {

// In-team flag sets of the tables.
struct InTeam {
    // The sets below are filled by position, so a change of this order would silently change what
    // each of them means.
    bool alliance, trade, pact, pass;
};
constexpr InTeam kAll{true, true, true, true};
// Used for the teams of a single country, which have no second member for a flag to apply to.
constexpr InTeam kNone{false, false, false, false};
constexpr InTeam kTradePact{false, true, true, false};
constexpr InTeam kTradePactPass{false, true, true, true};
constexpr InTeam kTrade{false, true, false, false};
constexpr InTeam kAlliancePact{true, false, true, false};
constexpr InTeam kAllianceTradePact{true, true, true, false};

// Spreads the flag set over the positional fields of BuiltInTeam, so the order here must follow
// that struct. The last four lists share one type: two of them swapped would still compile and
// give a team the wrong relations.
BuiltInTeam team(int slot, std::vector<CountryRange> members, InTeam in, std::vector<int> listed,
                 std::vector<int> war, std::vector<int> alliance, std::vector<int> trade) {
    return BuiltInTeam{slot, std::move(members), in.alliance, in.trade, in.pact, in.pass,
                       std::move(listed), std::move(war), std::move(alliance), std::move(trade)};
}

// Each row starts with map, slot and age id. A relation between two teams is entered on both
// sides, and a team named in a war, alliance or trade list is also in the listed ones; keep both
// when editing a row. No country belongs to two teams of the same slot.
std::vector<BuiltInSlot> make_slots() {
    using R = CountryRange;
    std::vector<BuiltInSlot> s;
    // Map 0: Europe.
    s.push_back({0, 0, 1, {
        team(1, {R{0, 1}, R{3, 4}, R{6, 10}, R{14, 17}, R{19, 21}, R{23, 26}, R{28, 30}, R{32, 33}, R{35, 36}, R{38, 38}},
             kAll, {5, 6}, {}, {}, {5, 6}),
        team(2, {R{11, 13}, R{37, 37}, R{40, 41}}, kTradePact, {5}, {}, {}, {5}),
        team(3, {R{42, 42}, R{44, 45}, R{47, 48}, R{50, 50}}, kTrade, {4}, {}, {}, {4}),
        team(4, {R{51, 55}}, kTrade, {3}, {}, {}, {3}),
        team(5, {R{18, 18}, R{22, 22}}, kTradePactPass, {1, 2}, {}, {}, {1, 2}),
        team(6, {R{46, 46}, R{49, 49}}, kTradePactPass, {1}, {}, {}, {1}),
    }});
    s.push_back({0, 1, 2, {
        team(1, {R{14, 15}, R{24, 24}, R{29, 29}, R{32, 32}, R{38, 38}, R{158, 158}, R{183, 183}}, kAll, {}, {}, {}, {}),
        team(2, {R{0, 0}, R{3, 4}, R{6, 10}, R{17, 17}, R{19, 21}, R{28, 28}, R{182, 182}}, kAll, {}, {}, {}, {}),
    }});
    s.push_back({0, 2, 2, {
        team(1, {R{9, 9}, R{22, 22}, R{38, 38}, R{157, 157}}, kAll, {2}, {2}, {}, {}),
        team(2, {R{0, 0}, R{158, 158}}, kAll, {1}, {1}, {}, {}),
    }});
    // Team 1 stands alone against three allies: it has 2, 3 and 4 under war, and each of those has
    // 1 under war and the other two under alliance and trade. Team 3, for example, lists 1, 2 and
    // 4, with war {1}, alliance {2, 4} and trade {2, 4}.
    s.push_back({0, 3, 2, {
        team(1, {R{9, 9}, R{22, 22}, R{38, 38}, R{157, 157}}, kAll, {2, 3, 4}, {2, 3, 4}, {}, {}),
        team(2, {R{0, 0}, R{7, 7}, R{14, 15}, R{158, 159}}, kAll, {1, 3, 4}, {1}, {3, 4}, {3, 4}),
        team(3, {R{3, 4}, R{6, 6}}, kAll, {1, 2, 4}, {1}, {2, 4}, {2, 4}),
        team(4, {R{19, 20}}, kAll, {1, 2, 3}, {1}, {2, 3}, {2, 3}),
    }});
    s.push_back({0, 4, 3, {
        team(1, {R{17, 17}, R{161, 161}, R{163, 163}}, kAll, {2}, {2}, {}, {}),
        team(2, {R{0, 0}, R{4, 4}, R{7, 7}, R{31, 31}, R{35, 35}, R{162, 162}}, kAll, {1}, {1}, {}, {}),
    }});
    s.push_back({0, 5, 4, {
        team(1, {R{3, 3}, R{5, 5}, R{7, 9}, R{60, 60}, R{64, 64}}, kAll, {2}, {2}, {}, {}),
        team(2, {R{0, 0}, R{2, 2}, R{18, 18}, R{95, 96}, R{162, 162}}, kAll, {1}, {1}, {}, {}),
    }});
    s.push_back({0, 6, 5, {
        team(1, {R{0, 0}, R{3, 3}, R{17, 18}, R{56, 56}, R{169, 169}}, kAll, {2}, {2}, {}, {}),
        team(2, {R{19, 19}, R{61, 61}, R{154, 154}, R{162, 162}, R{164, 164}, R{173, 174}}, kAll, {1}, {1}, {}, {}),
        team(3, {R{7, 8}, R{10, 10}, R{60, 60}, R{64, 64}, R{91, 91}, R{165, 165}, R{175, 176}}, kAlliancePact,
             {}, {}, {}, {}),
    }});
    // The clean map has a row without teams, so that a lookup finds its age; the file parser has
    // to leave this slot out by itself.
    s.push_back({0, kCleanMapScenarioSlot, 1, {}});
    // Map 1: America.
    s.push_back({1, 0, 1, {
        team(1, {R{184, 185}}, kAllianceTradePact, {3, 4}, {}, {}, {3, 4}),
        team(2, {R{186, 186}}, kNone, {3, 4, 5}, {}, {}, {3, 4, 5}),
        team(3, {R{205, 211}}, kTradePact, {1, 2, 4, 5}, {}, {}, {1, 2, 4, 5}),
        team(4, {R{187, 187}, R{201, 204}}, kTradePact, {1, 2, 3}, {}, {}, {1, 2, 3}),
        team(5, {R{188, 200}}, kTradePact, {2, 3}, {}, {}, {2, 3}),
    }});
    s.push_back({1, 1, 4, {
        team(1, {R{184, 184}}, kNone, {2}, {2}, {}, {}),
        team(2, {R{213, 213}}, kNone, {1}, {1}, {}, {}),
    }});
    s.push_back({1, 2, 4, {
        team(1, {R{184, 184}}, kNone, {2}, {2}, {}, {}),
        team(2, {R{186, 186}}, kNone, {1}, {1}, {}, {}),
    }});
    // Relations do not carry over: team 2 is at war with 1 and allied with 3, yet 1 and 3 do not
    // list each other.
    s.push_back({1, 3, 5, {
        team(1, {R{0, 0}}, kNone, {2}, {2}, {}, {}),
        team(2, {R{212, 212}}, kNone, {1, 3}, {1}, {3}, {3}),
        team(3, {R{3, 3}, R{7, 7}, R{214, 214}}, kTradePact, {2}, {}, {2}, {2}),
    }});
    s.push_back({1, kCleanMapScenarioSlot, 1, {}});
    // Map 2: ancient Europe.
    s.push_back({2, 0, 6, {
        team(1, {R{58, 58}}, kNone, {2, 3}, {3}, {2}, {2}),
        team(2, {R{59, 59}}, kNone, {1}, {}, {1}, {1}),
        team(3, {R{78, 78}, R{84, 84}, R{99, 99}}, kTradePactPass, {1}, {1}, {}, {}),
    }});
    s.push_back({2, 1, 7, {
        team(1, {R{58, 58}}, kNone, {2}, {2}, {}, {}),
        team(2, {R{142, 142}}, kNone, {1}, {1}, {}, {}),
        team(3, {R{128, 128}, R{277, 277}}, kAll, {4}, {4}, {}, {}),
        team(4, {R{221, 221}}, kNone, {3}, {3}, {}, {}),
        team(5, {R{253, 256}}, kAll, {}, {}, {}, {}),
        team(6, {R{179, 180}, R{216, 216}}, kAll, {}, {}, {}, {}),
    }});
    s.push_back({2, kCleanMapScenarioSlot, 1, {}});
    return s;
}

// Start of a refusal message: name "map1.json" and slot 3 give "map1.json, slot 3: ". A negative
// slot means the fault belongs to no known slot and is left out.
std::string where(std::string_view name, int slot) {
    std::string s(name);
    if (slot >= 0) s += ", slot " + std::to_string(slot);
    return s + ": ";
}

}  // namespace

// The list is built on the first call and never changes afterwards, so references and pointers
// into it stay valid while the program runs.
const std::vector<BuiltInSlot>& builtin_slots() {
    static const std::vector<BuiltInSlot> slots = make_slots();
    return slots;
}

// A linear search by both numbers. The clean map is found like any other slot; map 1 with slot 4
// gives null, since that map has only 0 to 3 and 8.
const BuiltInSlot* builtin_slot(int map, int slot) {
    for (const BuiltInSlot& s : builtin_slots())
        if (s.map == map && s.slot == slot) return &s;
    return nullptr;
}

// The pointer leads into this object's own list, so it must not outlive the object or a change of
// the list.
const ScenarioTable* ScenarioFile::table(int slot) const {
    for (const ScenarioTable& t : tables)
        if (t.slot == slot) return &t;
    return nullptr;
}

ScenarioFile parse_scenario_file(std::string_view text, int map, std::size_t regions, std::string_view name) {
    ScenarioFile out;
    // Answers with a fresh result instead of the one being filled, so tables accepted before the
    // fault are not handed out.
    auto refuse = [&](int slot, const std::string& why) {
        ScenarioFile bad;
        bad.error = where(name, slot) + why;
        return bad;
    };
    tabula::JsonParse doc = tabula::parse_json(text);
    if (!doc) return refuse(-1, "not JSON: " + doc.error);
    const tabula::Json& root = *doc.value;
    // An absent member compares unequal to any number, so a file without a map id is refused here
    // too.
    if (tabula::json_member<int>(root, "map") != map) return refuse(-1, "\"map\" is not " + std::to_string(map));
    const std::optional<tabula::Json> list = tabula::json_member<tabula::Json>(root, "scenarios");
    if (!list || !list->is_array()) return refuse(-1, "\"scenarios\" is not an array");

    for (const tabula::Json& entry : *list) {
        const std::optional<int> slot = tabula::json_member<int>(entry, "slot");
        if (!slot) return refuse(-1, "an entry without a whole-number \"slot\"");
        const BuiltInSlot* builtin = builtin_slot(map, *slot);
        // The clean map is in the compiled table, so the lookup alone would let it through.
        if (builtin == nullptr || *slot == kCleanMapScenarioSlot)
            return refuse(*slot, "not a built-in scenario slot of the map");
        if (out.table(*slot) != nullptr) return refuse(*slot, "given twice");

        ScenarioTable t;
        t.slot = *slot;
        const std::optional<tabula::Json> owners = tabula::json_member<tabula::Json>(entry, "owners");
        if (!owners || !owners->is_array()) return refuse(*slot, "\"owners\" is not an array");
        // An owner's place in the array is its region id, so the count must match exactly.
        if (owners->size() != regions)
            return refuse(*slot, std::to_string(owners->size()) + " owners for " + std::to_string(regions) + " regions");
        t.owners.reserve(regions);
        for (const tabula::Json& o : *owners) {
            // One owner is appended per accepted entry, so the size so far is the id of the region
            // being read.
            const int region = static_cast<int>(t.owners.size());
            // The range is checked in 64 bits before narrowing to int; narrowed first, a huge
            // number could wrap into a valid id. The type test comes first, so that the value is
            // read only from an integer.
            if (!o.is_number_integer() || o.get<std::int64_t>() < 0 ||
                o.get<std::int64_t>() >= static_cast<std::int64_t>(kRecordRosterSize))
                return refuse(*slot, "owner of region " + std::to_string(region) + " is not a country id 0.." +
                                         std::to_string(kRecordRosterSize - 1));
            t.owners.push_back(static_cast<int>(o.get<std::int64_t>()));
        }
        const std::optional<tabula::Json> armies = tabula::json_member<tabula::Json>(entry, "armies");
        if (!armies || !armies->is_array()) return refuse(*slot, "\"armies\" is not an array");
        // One mark per region finds duplicates in a single pass. The range check in the loop must
        // precede the indexing. An empty army array is accepted.
        std::vector<bool> seen(regions, false);
        for (const tabula::Json& a : *armies) {
            if (!a.is_number_integer() || a.get<std::int64_t>() < 0 ||
                a.get<std::int64_t>() >= static_cast<std::int64_t>(regions))
                return refuse(*slot, "army region " + a.dump() + " is not a region id of the map");
            const auto r = static_cast<std::size_t>(a.get<std::int64_t>());
            if (seen[r]) return refuse(*slot, "army region " + std::to_string(r) + " given twice");
            seen[r] = true;
            t.armies.push_back(static_cast<int>(r));
        }
        out.tables.push_back(std::move(t));
    }
    // Unknown and repeated slots were refused above, so finding each required slot here proves
    // that the file has exactly the right set. For map 2 these are 0 and 1: a file with only slot
    // 0 is refused with "slot 1: missing".
    for (const BuiltInSlot& s : builtin_slots()) {
        if (s.map == map && s.slot != kCleanMapScenarioSlot && out.table(s.slot) == nullptr)
            return refuse(s.slot, "missing");
    }
    return out;
}

ScenarioFile read_scenario_file(std::string_view folder, int map, std::size_t regions) {
    const std::string path = tabula::files::join_name(folder, "map" + std::to_string(map) + ".json");
    // Tested before reading, so that an absent file can be told from one that exists but cannot be
    // read or parsed; only the first sets the missing flag.
    if (!tabula::files::is_file(path)) {
        ScenarioFile out;
        out.missing = true;
        out.error = path + ": not found";
        return out;
    }
    tabula::files::ReadResult read = tabula::files::read_file(path);
    if (!read) {
        ScenarioFile out;
        out.error = read.error;
        return out;
    }
    // The full path serves as the name, so refusals point to the file on disk.
    return parse_scenario_file(read.data, map, regions, path);
}
