// Battle strength ("Hundred_Set") of 10,000 random battles on the test world, in a modern and in an
// old age: every region holds an army and a garrison and every sea a fleet, of random squads, ranks,
// owners and walls; each battle is a random attacker (army or fleet) against a random defender (a
// region, its garrison or a sea). Medians over repetitions:
//   build/release/bench/bench_battle_strength --benchmark_repetitions=9 --benchmark_report_aggregates_only
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "fixtures/world.h"
#include "military/troops.h"

namespace {

struct Battle {
    int from, to;
    const char* type_from;
    const char* type_to;
};

constexpr int kBattles = 10000;

void fill_randomly(fixture::World& w, std::mt19937& rng) {
    auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto random_unit = [&] {
        fixture::Slots slots;
        std::vector<int> ranks;
        const int squads = 1 + below(10);
        for (int i = 0; i < squads; ++i) {
            slots.push_back(kTroopKeys[static_cast<std::size_t>(below(7))].str());
            ranks.push_back(below(4));
        }
        return std::pair{slots, ranks};
    };
    for (int r = 0; r < fixture::kRegions; ++r) {
        auto [slots, ranks] = random_unit();
        w.army(r, below(fixture::kCountries), slots, 1, ranks);
        w.reg(r).Reg_Wall_Lvl = below(4);
        w.reg(r).Reg_Garrison_Lvl = 1 + below(3);
        w.hub().Reg_Do_Restore_Garrison(r);
    }
    for (int s = 0; s < fixture::kSeas; ++s) {
        auto [slots, ranks] = random_unit();
        w.fleet(s, below(fixture::kCountries), slots, 1, ranks);
    }
}

std::vector<Battle> random_battles(std::mt19937& rng) {
    auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    static const char* const kDefenderKinds[] = {"Region", "Garrison", "Sea"};
    std::vector<Battle> battles;
    battles.reserve(kBattles);
    for (int b = 0; b < kBattles; ++b) {
        Battle battle{};
        const bool at_sea = below(4) == 0;
        battle.type_from = at_sea ? "Sea" : "Region";
        battle.from = below(at_sea ? fixture::kSeas : fixture::kRegions);
        battle.type_to = kDefenderKinds[below(3)];
        battle.to = below(battle.type_to == kDefenderKinds[2] ? fixture::kSeas : fixture::kRegions);
        battles.push_back(battle);
    }
    return battles;
}

void BM_BattleStrength_10000RandomBattles(benchmark::State& state) {
    fixture::World w({state.range(0) == 0 ? "2021" : "1800"});
    std::mt19937 rng(0x5eed);
    fill_randomly(w, rng);
    const std::vector<Battle> battles = random_battles(rng);
    const tabula::Str set{"Hundred_Set"};
    std::vector<tabula::Str> kinds;
    for (const char* k : {"Region", "Garrison", "Sea"}) kinds.emplace_back(k);
    auto kind = [&kinds](const char* k) { return k[0] == 'R' ? kinds[0] : k[0] == 'G' ? kinds[1] : kinds[2]; };
    GamePlayScr& h = w.hub();
    for (auto _ : state) {
        int can_attack = 0;
        for (const Battle& b : battles) {
            h.Battle_Do_Set_Or_Cancel_Troops_Into_Hundred(set, b.from, b.to, kind(b.type_from), kind(b.type_to));
            can_attack += h.Battle_AI_CanAttack ? 1 : 0;
        }
        benchmark::DoNotOptimize(can_attack);
    }
    state.SetItemsProcessed(state.iterations() * kBattles);
}
BENCHMARK(BM_BattleStrength_10000RandomBattles)->ArgName("old_age")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
