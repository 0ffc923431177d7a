// tabula-sim: plays a built-in scenario headless in spectator mode, the computer playing every country
// on the fast-forward clock with Boost, and prints a line per round and a last line with the outcome.
//
//   tabula-sim --map M --slot S --turns N [--seed K] [--check]
//
// With --check the invariant checker runs after every action and the first break ends the run with
// exit status 1, named on the last line. Bad arguments: the usage on stderr and exit status 2.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "fixtures/headless_game.h"
#include "records/game_play_scr.h"
#include "texts/menu_texts.h"

namespace {

// Turns the arguments into one scenario choice, opens a game on it and lets the game play the
// rounds, printing from a callback as they come in. Nothing is opened until the arguments have
// parsed and the map and slot pair is found in the table of built-in scenarios. The game object
// then holds the outcome, and main reads it in a fixed order: a broken invariant, another failure,
// a winner, or simply the turns used up. The last two both count as success.
constexpr const char* kUsage =
    "usage: tabula-sim --map M --slot S --turns N [--seed K] [--check]\n"
    "  plays built-in scenario S of map M for N turns in spectator mode\n"
    "  M, S: a built-in scenario (map 0 slots 0-6, map 1 slots 0-3, map 2 slots 0-1); N: 1 or more;\n"
    "  K: the seed of the game's draws (default 1); --check: the invariants after every action\n";

// Hands back the exit status so that main can report and leave in one return statement.
int usage(const std::string& why) {
    std::fprintf(stderr, "tabula-sim: %s\n%s", why.c_str(), kUsage);
    return 2;
}

// The whole text has to be a number that fits T: "12x" stops before the end and fails, as do a
// leading space, a plus sign and, for the unsigned seed, a minus sign. A refused text such as
// "12x" may still have written 12 to out, so callers must go by the result.
template <class T>
bool number(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [at, err] = std::from_chars(text.data(), end, out);
    return err == std::errc() && at == end && !text.empty();
}

// A negative id stands for no country and gives "-". An id past the end of the name list, or one
// with an empty name, still prints as something traceable, such as "country 300".
std::string name_of(GamePlayScr& h, int id) {
    if (id < 0) return "-";
    std::string name = static_cast<std::size_t>(id) < h.Ctrs_Names.size() ? h.Ctrs_Names[static_cast<std::size_t>(id)].str() : "";
    return (name.empty() ? "country " + std::to_string(id) : name);
}

}  // namespace

int main(int argc, char** argv) {
    int map = -1, slot = -1, turns = -1;
    std::uint64_t seed = 1;
    bool check = false;
    bool have_map = false, have_slot = false, have_turns = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--check") {
            check = true;
            continue;
        }
        if (a != "--map" && a != "--slot" && a != "--turns" && a != "--seed") return usage("unknown argument " + std::string(a));
        if (i + 1 >= argc) return usage(std::string(a) + " needs a value");
        // Takes the next argument whatever it looks like, so "--map --check" fails as a bad value
        // for --map and does not switch checking on. When an option is repeated, the last value
        // holds.
        const std::string_view v = argv[++i];
        bool ok = false;
        if (a == "--map") ok = have_map = number(v, map);
        if (a == "--slot") ok = have_slot = number(v, slot);
        // Zero and negative counts parse as numbers but are refused here, before they can reach
        // play().
        if (a == "--turns") ok = have_turns = number(v, turns) && turns >= 1;
        if (a == "--seed") ok = number(v, seed);
        if (!ok) return usage("bad value " + std::string(v) + " for " + std::string(a));
    }
    if (!have_map || !have_slot || !have_turns) return usage("--map, --slot and --turns are required");
    // Stays null unless a table entry matches both numbers. This is also where a negative or too
    // large map or slot is caught, since the parsing accepts any int.
    const BuiltInScenario* scenario = nullptr;
    for (const BuiltInScenario& s : kBuiltInScenarios)
        if (s.map == map && s.slot == slot) scenario = &s;
    if (!scenario) return usage("map " + std::to_string(map) + " has no built-in scenario " + std::to_string(slot));

    fixture::HeadlessGame game({map, slot, seed, true, check});
    if (!game) {
        std::fprintf(stderr, "tabula-sim: scenario %d of map %d could not be opened\n", slot, map);
        return 1;
    }
    GamePlayScr& h = game.hub();
    // The cast matches %llu on platforms where the 64-bit type is unsigned long.
    std::printf("map %d \"%s\" seed %llu: %zu countries, %d regions for a win\n", map, scenario->year,
                static_cast<unsigned long long>(seed), h.Ctrs_Scrs.size(), h.Game_RegionsForWin);
    // The callback gets each round's figures and holds the hub by reference to look up names.
    // Places in the largest list with a negative id are skipped.
    const bool ok = game.play(turns, [&h](const fixture::Round& r) {
        std::printf("turn %d: %d alive, %d at war, largest", r.turn, r.alive, r.at_war);
        for (const auto& [id, regions] : r.largest)
            if (id >= 0) std::printf(" %s (%d)", name_of(h, id).c_str(), regions);
        std::printf(", %.2f ms%s\n", r.seconds * 1e3, r.whole ? "" : " (part of a round: from where the game stood)");
        // Pushes the line out at once, so a long run can be followed through a pipe or a log file,
        // where output is otherwise held in blocks.
        std::fflush(stdout);
    });
    const double median_ms = game.median_round() * 1e3;
    // Tested before the general failure so that a broken invariant is what the last line names.
    if (!game.broken().empty()) {
        std::printf("invariant broken at turn %d %s\n", h.MyData->Game_Turn_Currenting, game.broken().c_str());
        return 1;
    }
    if (!ok) {
        std::printf("failed at turn %d: %s\n", h.MyData->Game_Turn_Currenting, game.what().c_str());
        return 1;
    }
    // Ids start at 0, so 0 is a real winner and only a negative value means that nobody has won.
    if (game.winner() >= 0) {
        std::printf("winner %s at turn %d, median round %.2f ms\n", name_of(h, game.winner()).c_str(), h.MyData->Game_Turn_Currenting, median_ms);
    } else {
        std::printf("turn %d reached, median round %.2f ms\n", h.MyData->Game_Turn_Currenting, median_ms);
    }
    return 0;
}
