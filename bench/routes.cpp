// Route distance maps on map 0 (238 regions, 45 seas) in a new game of its scenario "2013", opened as
// the game's start-up opens it: each iteration builds one map of the given mode for the next country
// that holds regions, in turn over all of them. A second world makes every country of that game an
// enemy of the owners of its neighbouring regions, with its potential opponent and threat among them,
// so that the "Enemy" and "DangerousBorder" maps spread over most of the map.
//
// Goal: one build under 20 microseconds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "diplomacy/country_scr.h"
#include "fixtures/started_game.h"
#include "records/gameplay_scene.h"
#include "ui/map_hud/reg_scr.h"

namespace {

const char* const kModes[] = {"Enemy", "Home", "DangerousBorder", "Annul"};

// The gameplay scene of map 0 on a new game of scenario "2013" with the owner of region 0 as the one
// player, made once per process.
class Map0Game {
public:
    explicit Map0Game(bool at_war_with_neighbours) : game_(0, 0) {
        if (!game_) return;
        scene_ = &game_.scene();
        GamePlayScr& h = scene_->hub;
        std::vector<bool> holds(h.Ctrs_Scrs.size());
        for (const RegScr* r : h.Regs_Scrs) holds.at(static_cast<std::size_t>(r->MyData->Reg_CurrentOwner)) = true;
        for (std::size_t c = 0; c < holds.size(); ++c)
            if (holds[c]) countries_.push_back(static_cast<int>(c));
        if (at_war_with_neighbours) make_wars(h);
    }

    GamePlayScr* hub() { return scene_ ? &scene_->hub : nullptr; }
    const std::vector<int>& countries() const { return countries_; }

private:
    static void make_wars(GamePlayScr& h) {
        for (CountryScr* c : h.Ctrs_Scrs) c->MyData->Ctr_Potential_Opponent = c->MyData->Ctr_Potential_Threat = -1;
        for (const RegScr* r : h.Regs_Scrs) {
            const int a = r->MyData->Reg_CurrentOwner;
            DataClass_Ctr& me = *h.Ctrs_Scrs[static_cast<std::size_t>(a)]->MyData;
            for (int number : r->Neighbors_Ints) {
                const int b = h.Regs_Scrs[static_cast<std::size_t>(number - 1)]->MyData->Reg_CurrentOwner;
                if (b == a) continue;
                DataClass_Ctr& other = *h.Ctrs_Scrs[static_cast<std::size_t>(b)]->MyData;
                me.Octrs_War[static_cast<std::size_t>(b)] = tabula::kYES;
                other.Octrs_War[static_cast<std::size_t>(a)] = tabula::kYES;
                if (me.Ctr_Potential_Opponent < 0) me.Ctr_Potential_Opponent = b;
                else if (me.Ctr_Potential_Threat < 0 && b != me.Ctr_Potential_Opponent) me.Ctr_Potential_Threat = b;
            }
        }
    }

    fixture::StartedGame game_;
    GameplayScene* scene_ = nullptr;
    std::vector<int> countries_;
};

void build_in_turn(benchmark::State& state, Map0Game& game) {
    GamePlayScr* h = game.hub();
    if (!h || game.countries().empty()) {
        state.SkipWithError("the new game of map 0 did not open");
        return;
    }
    const char* mode = kModes[state.range(0)];
    const std::vector<int>& countries = game.countries();
    std::size_t i = 0;
    for (auto _ : state) {
        h->Regs_Do_Build_Route(countries[i], mode);
        benchmark::DoNotOptimize(h->Regs_Route_Distance.data());
        benchmark::ClobberMemory();
        if (++i == countries.size()) i = 0;
    }
    state.SetLabel(mode);
    state.counters["countries"] = static_cast<double>(countries.size());
}

void BM_RouteBuild_Map0_2013(benchmark::State& state) {
    static Map0Game game(false);
    build_in_turn(state, game);
}
BENCHMARK(BM_RouteBuild_Map0_2013)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_RouteBuild_Map0_2013_AtWarWithNeighbours(benchmark::State& state) {
    static Map0Game game(true);
    build_in_turn(state, game);
}
BENCHMARK(BM_RouteBuild_Map0_2013_AtWarWithNeighbours)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
