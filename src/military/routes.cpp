// Route distance maps: for one country and one route mode, how many steps each region and each sea
// lies from the nearest target of that mode, which the computer's armies and ships walk down. Also the
// range test of the build, the count of a region's neighbours owned by a country's potential opponent
// or threat, and a random whole number.
//
// A build is a fixed sequence of sweeps (regions, regions to seas, seas to seas, one pass from the seas
// to the coasts, regions again), each of at most 31 passes in id order, in which a cell already at a
// distance no greater than the pass number is skipped. Cells are visited in place, so a distance found
// early in a pass is seen by the cells after it in the same pass; that order is part of the result
// (a cell more than 31 steps away against the id order stays unreached in that sweep). A pass that
// changes nothing leaves every later pass of its sweep with nothing to change, so the sweep ends there.
//
// The build reads the map objects once into flat per-build arrays: each region's owner class (own,
// passage, war), its units, its port, and the neighbour lists without the entries that name no region
// or sea. Relations are read through the country's record and only for ids of the roster: an owner of
// -1 or beyond the roster is no war and no passage country.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "records/game_play_scr.h"
#include "records/hub_objects.h"

using tabula::kNO;
using tabula::kYES;
using tabula::Str;

namespace {

// Passes of one sweep.
constexpr int kPasses = 31;

const Str kModeEnemy{"Enemy"};
const Str kModeHome{"Home"};
const Str kModeDangerousBorder{"DangerousBorder"};

enum class Mode { Enemy, Home, DangerousBorder, None };

Mode mode_of(Str m) {
    if (m == kModeEnemy) return Mode::Enemy;
    if (m == kModeHome) return Mode::Home;
    if (m == kModeDangerousBorder) return Mode::DangerousBorder;
    return Mode::None;  // "Annul" and any other text: an all-zero map
}

// lo <= x <= hi.
constexpr bool in_range(int x, int lo, int hi) { return lo <= x && x <= hi; }

// What a region is to the country of the map.
enum RegionFlag : std::uint8_t {
    kOwn = 1,             // owned by the country
    kPassage = 2,         // owned by a country that grants it passage
    kWar = 4,             // owned by a country it is at war with
    kEnemyArmy = 8,       // holds an army of a country it is at war with
    kHasArmy = 16,        // holds an army of anyone
    kPort = 32,           // Reg_Port_Lvl of 1 or more
    kFacesOpponent = 64,  // own, with a land neighbour owned by the potential opponent or threat
    kPresent = 128,       // the region's object and records exist
};

// The neighbour lists of every cell as one array: cell i's entries are items[first[i] .. first[i + 1]),
// each a cell id.
struct Lists {
    std::vector<int> first{0};
    std::vector<int> items;

    std::span<const int> of(std::size_t i) const {
        return {items.data() + first[i], static_cast<std::size_t>(first[i + 1] - first[i])};
    }
    bool empty(std::size_t i) const { return first[i + 1] == first[i]; }
    // Appends the next cell's list of numbers (n names cell n - 1), keeping those of cells 0..cells-1.
    void add(const std::vector<int>& numbers, std::size_t cells) {
        for (int n : numbers)
            if (n >= 1 && static_cast<std::size_t>(n) <= cells) items.push_back(n - 1);
        first.push_back(static_cast<int>(items.size()));
    }
    // Drops the entries of cells that are not there (a missing object).
    template <class Present>
    void keep(Present present) {
        std::size_t out = 0, from = 0;
        for (std::size_t i = 0; i + 1 < first.size(); ++i) {
            const auto to = static_cast<std::size_t>(first[i + 1]);
            for (; from < to; ++from)
                if (present(items[from])) items[out++] = items[from];
            first[i + 1] = static_cast<int>(out);
        }
        items.resize(out);
    }
};

// One build's view of the map for country c, made afresh on every call.
class RouteBuild {
public:
    RouteBuild(GamePlayScr& h, int c)
        : h_(h),
          c_(c),
          me_(hub_objects::country_data(h, c)),
          R_(h.Regs_Scrs.size()),
          S_(h.Seas_Scrs.size()),
          dist_(h.Regs_Route_Distance.data()),
          portless_(h.Regs_PortLess_Route_Distance.data()),
          enemy_(h.Regs_Route_Enemy_ID.data()),
          sea_dist_(h.Seas_Route_Distance.data()),
          sea_enemy_(h.Seas_Route_Enemy_ID.data()) {}

    // Every entry 0, as every build starts ("Annul" and unknown modes end there).
    void clear() {
        std::fill_n(dist_, R_, 0);
        std::fill_n(portless_, R_, 0);
        std::fill_n(enemy_, R_, 0);
        std::fill_n(sea_dist_, S_, 0);
        std::fill_n(sea_enemy_, S_, 0);
    }

    template <Mode M>
    void run() {
        clear();
        regions<M>();
        seas();
        seeds<M>();
        region_sweep<M>();
        region_to_sea_sweep<M>();
        sea_to_sea_sweep<M>();
        sea_to_region_pass();
        region_sweep<M>();
    }

private:
    // Relations of c with country id, read once per build and only for ids of the roster.
    enum : std::uint8_t { kKnown = 1, kAtWar = 2, kGrantsPassage = 4 };
    std::uint8_t relation(int id) {
        if (id < 0 || static_cast<std::size_t>(id) >= relations_.size()) return kKnown;
        std::uint8_t& r = relations_[static_cast<std::size_t>(id)];
        if (!r) {
            const auto x = static_cast<std::size_t>(id);
            r = kKnown;
            if (me_ && x < me_->Octrs_War.size() && me_->Octrs_War[x] == kYES) r |= kAtWar;
            if (me_ && x < me_->Octrs_Pass.size() && me_->Octrs_Pass[x] == kYES) r |= kGrantsPassage;
        }
        return r;
    }
    bool war_country(int id) { return relation(id) & kAtWar; }

    // Classes every region for the mode and gathers the land-neighbour lists.
    template <Mode M>
    void regions() {
        relations_.assign(h_.Ctrs_Scrs.size(), 0);
        flags_.assign(R_, 0);
        owner_.assign(R_, -1);
        army_owner_.assign(R_, -1);
        land_.first.reserve(R_ + 1);
        land_.items.reserve(R_ * 8);
        for (std::size_t r = 0; r < R_; ++r) {
            const RegScr* reg = hub_objects::region(h_, static_cast<int>(r));
            if (!reg) {
                all_regions_ = false;
                land_.add({}, R_);
                continue;
            }
            land_.add(reg->Neighbors_Ints, R_);
            const DataClass_Reg& d = *reg->MyData;
            const int owner = d.Reg_CurrentOwner;
            const std::uint8_t rel = relation(owner);
            std::uint8_t f = kPresent;
            if (owner == c_) f |= kOwn;
            if (rel & kGrantsPassage) f |= kPassage;
            if (rel & kAtWar) f |= kWar;
            if (d.Reg_HasArmy == kYES) {
                f |= kHasArmy;
                army_owner_[r] = reg->Army_Mydata->Army_CurrentOwner;
                if (M == Mode::Enemy && war_country(army_owner_[r])) f |= kEnemyArmy;
            }
            if (d.Reg_Port_Lvl >= 1) f |= kPort;
            owner_[r] = owner;
            flags_[r] = f;
        }
        if (!all_regions_) land_.keep([this](int n) { return flags_[static_cast<std::size_t>(n)] != 0; });
        if constexpr (M == Mode::DangerousBorder)
            for (std::size_t r = 0; r < R_; ++r)
                if ((flags_[r] & kOwn) && h_.Reg_Do_Check_HowMany_OpponentOrThreat_Regions_Has(static_cast<int>(r), c_) >= 1)
                    flags_[r] |= kFacesOpponent;
    }

    // Notes the ships of countries at war with c and gathers the coast and sea lists.
    void seas() {
        enemy_ship_.assign(S_, 0);
        ship_owner_.assign(S_, -1);
        std::vector<std::uint8_t> present(S_, 0);
        bool all_present = true;
        for (std::size_t s = 0; s < S_; ++s) {
            const SeaScr* sea = hub_objects::sea(h_, static_cast<int>(s));
            if (!sea) {
                all_present = false;
                coast_.add({}, R_);
                sea_links_.add({}, S_);
                continue;
            }
            present[s] = 1;
            coast_.add(sea->Neighbors_Ints, R_);
            sea_links_.add(sea->Sea_Neighbors_Ints, S_);
            if (sea->MyData->Sea_HasArmy == kYES && war_country(sea->Army_Mydata->Army_CurrentOwner)) {
                enemy_ship_[s] = 1;
                ship_owner_[s] = sea->Army_Mydata->Army_CurrentOwner;
            }
        }
        if (!all_regions_) coast_.keep([this](int r) { return flags_[static_cast<std::size_t>(r)] != 0; });
        if (!all_present) sea_links_.keep([&present](int t) { return present[static_cast<std::size_t>(t)] != 0; });
    }

    // A cell at a distance from 1 to the pass number is settled for the rest of its sweep.
    static bool settled(int d, int pass) { return in_range(d, 1, pass); }

    // X takes Y + 1 from a reached neighbour at Y when it is unreached or farther than that; an equal
    // or better X stays, so the first neighbour met at the best distance keeps its target.
    static bool relax(int& x, int y) {
        if (y < 1 || in_range(x, 1, y + 1)) return false;
        x = y + 1;
        return true;
    }

    template <Mode M>
    void seeds() {
        if constexpr (M == Mode::Enemy) {
            for (std::size_t s = 0; s < S_; ++s) {
                if (!enemy_ship_[s]) continue;
                const int ship = ship_owner_[s];
                for (int r : coast_.of(s)) {
                    const std::uint8_t f = flags_[static_cast<std::size_t>(r)];
                    if (!(f & (kOwn | kPassage))) continue;
                    if (f & kPort) {
                        dist_[r] = 1;
                        enemy_[r] = ship;
                    } else {
                        portless_[r] = 1;
                    }
                }
                for (int t : sea_links_.of(s)) {
                    sea_dist_[t] = 1;
                    sea_enemy_[t] = ship;
                }
            }
        } else if constexpr (M == Mode::Home) {
            for (std::size_t s = 0; s < S_; ++s)
                for (int r : coast_.of(s))
                    if (flags_[static_cast<std::size_t>(r)] & kOwn) {
                        sea_dist_[s] = 1;
                        break;
                    }
        }
    }

    // The regions that look at their neighbours in a region sweep.
    template <Mode M>
    static bool looks(std::uint8_t f) {
        if constexpr (M == Mode::Enemy) return f & (kOwn | kPassage | kWar);
        else if constexpr (M == Mode::Home) return f & kPassage;
        else return (f & kOwn) && !(f & kFacesOpponent);
    }

    // A cell at distance d with target e (a region, or a sea looking at its coast) looking at region
    // r, by the rule of "Enemy" or "Home", which the land and the sea sweeps share; true when d or e
    // changed.
    template <Mode M>
    bool look_at_region(int& d, int& e, std::size_t r) {
        const std::uint8_t f = flags_[r];
        if constexpr (M == Mode::Enemy) {
            if ((f & (kWar | kEnemyArmy)) && d != 1) {
                e = (f & kWar) ? owner_[r] : army_owner_[r];
                d = 1;
                return true;
            }
            if (((f & kOwn) || ((f & kPassage) && war_country(enemy_[r]))) && relax(d, dist_[r])) {
                e = enemy_[r];
                return true;
            }
            return false;
        } else {
            if ((f & kOwn) && d != 1) {
                d = 1;
                return true;
            }
            return (f & kPassage) && relax(d, dist_[r]);
        }
    }

    // Region k looking at land neighbour n; true when k's entries changed.
    template <Mode M>
    bool region_from_region(std::size_t k, std::size_t n) {
        if constexpr (M == Mode::DangerousBorder) {
            const std::uint8_t f = flags_[n];
            int& d = dist_[k];
            if (!(f & kOwn)) return false;
            if (d != 1 && !(f & kHasArmy) && (f & kFacesOpponent)) {
                d = 1;
                return true;
            }
            return relax(d, dist_[n]);
        } else {
            return look_at_region<M>(dist_[k], enemy_[k], n);
        }
    }

    // Up to 31 passes over cells 0 to cells - 1 in id order: a cell that takes part and is not settled
    // for the pass looks at the entries of its list, in list order; the sweep ends after a pass in
    // which nothing changed.
    template <class TakesPart, class Look>
    static void sweep(std::size_t cells, const int* dist, const Lists& lists, TakesPart takes_part, Look look) {
        for (int pass = 1; pass <= kPasses; ++pass) {
            bool changed = false;
            for (std::size_t i = 0; i < cells; ++i) {
                if (settled(dist[i], pass) || !takes_part(i)) continue;
                for (int n : lists.of(i)) changed |= look(i, static_cast<std::size_t>(n));
            }
            if (!changed) return;
        }
    }

    template <Mode M>
    void region_sweep() {
        sweep(
            R_, dist_, land_, [this](std::size_t k) { return looks<M>(flags_[k]); },
            [this](std::size_t k, std::size_t n) { return region_from_region<M>(k, n); });
    }

    // The seas with a coast look at their coastal regions.
    template <Mode M>
    void region_to_sea_sweep() {
        if constexpr (M == Mode::Enemy || M == Mode::Home)
            sweep(
                S_, sea_dist_, coast_, [this](std::size_t s) { return !coast_.empty(s); },
                [this](std::size_t s, std::size_t r) { return look_at_region<M>(sea_dist_[s], sea_enemy_[s], r); });
    }

    // Sea s looking at its adjacent sea t; true when s's entries changed.
    template <Mode M>
    bool sea_from_sea(std::size_t s, std::size_t t) {
        int& d = sea_dist_[s];
        if constexpr (M == Mode::Enemy) {
            if (enemy_ship_[t] && d != 1) {
                sea_enemy_[s] = ship_owner_[t];
                d = 1;
                return true;
            }
            if (war_country(sea_enemy_[t]) && relax(d, sea_dist_[t])) {
                sea_enemy_[s] = sea_enemy_[t];
                return true;
            }
            return false;
        } else {
            return relax(d, sea_dist_[t]);
        }
    }

    template <Mode M>
    void sea_to_sea_sweep() {
        if constexpr (M == Mode::Enemy || M == Mode::Home)
            sweep(
                S_, sea_dist_, sea_links_, [](std::size_t) { return true; },
                [this](std::size_t s, std::size_t t) { return sea_from_sea<M>(s, t); });
    }

    // Once, from every reached sea to its own and passage coasts: a port takes the sea's distance + 1
    // on land (and the sea's target), a coast without a port on its port-less map. Reads the mode of
    // the build from the hub's field, which holds it by now.
    void sea_to_region_pass() {
        if (h_._WhatWasBuiltLastRouteFor_HS == kModeDangerousBorder) return;
        const bool home = h_._WhatWasBuiltLastRouteFor_HS == kModeHome;
        for (std::size_t s = 0; s < S_; ++s) {
            const int d = sea_dist_[s];
            if (coast_.empty(s) || d < 1) continue;
            for (int r : coast_.of(s)) {
                const std::uint8_t f = flags_[static_cast<std::size_t>(r)];
                if ((home && (f & kOwn)) || !(f & (kOwn | kPassage)) || in_range(dist_[r], 1, d + 1)) continue;
                if (f & kPort) {
                    dist_[r] = d + 1;
                    enemy_[r] = sea_enemy_[s];
                } else if (!in_range(portless_[r], 1, d + 1)) {
                    portless_[r] = d + 1;
                }
            }
        }
    }

    GamePlayScr& h_;
    const int c_;
    const DataClass_Ctr* const me_;
    const std::size_t R_, S_;
    int* const dist_;
    int* const portless_;
    int* const enemy_;
    int* const sea_dist_;
    int* const sea_enemy_;

    std::vector<std::uint8_t> relations_;  // by country id of the roster; 0 not read yet
    std::vector<std::uint8_t> flags_;      // by region; 0 for a region that is not there
    bool all_regions_ = true;
    std::vector<int> owner_, army_owner_;  // by region; -1 where there is none
    std::vector<std::uint8_t> enemy_ship_;
    std::vector<int> ship_owner_;
    Lists land_, coast_, sea_links_;
};

// The route arrays hold at least one entry per region, and the sea arrays one per sea as well (the
// map loader refuses more seas than regions, so the region count is the size).
void fit(std::vector<int>& a, std::size_t n) {
    if (a.size() < n) a.resize(n);
}

}  // namespace

void MilitaryHub::Regs_Do_Build_Route(int _WhatCountryFor_ID, Str _WhereToGo) {
    GamePlayScr& h = hub();
    _WhatWasBuiltLastRouteFor_HS = _WhereToGo;
    const std::size_t R = h.Regs_Scrs.size(), S = h.Seas_Scrs.size();
    fit(Regs_Route_Distance, R);
    fit(Regs_PortLess_Route_Distance, R);
    fit(Regs_Route_Enemy_ID, R);
    fit(Seas_Route_Distance, std::max(R, S));
    fit(Seas_Route_Enemy_ID, std::max(R, S));
    RouteBuild build(h, _WhatCountryFor_ID);
    switch (mode_of(_WhereToGo)) {
    case Mode::Enemy: build.run<Mode::Enemy>(); break;
    case Mode::Home: build.run<Mode::Home>(); break;
    case Mode::DangerousBorder: build.run<Mode::DangerousBorder>(); break;
    case Mode::None: build.clear(); break;
    }
}

Str MilitaryHub::Int_Equals_The_Range(int _The_Int, int _Range_From, int _Range_To) const {
    return in_range(_The_Int, _Range_From, _Range_To) ? kYES : kNO;
}

int MilitaryHub::Reg_Do_Check_HowMany_OpponentOrThreat_Regions_Has(int _Reg_ID, int _Country_ID) const {
    const GamePlayScr& h = hub();
    const RegScr* r = hub_objects::region(h, _Reg_ID);
    const DataClass_Ctr* c = hub_objects::country_data(h, _Country_ID);
    if (!r || !c) return 0;
    // -1 names no country: no region is owned by it.
    const int opponent = c->Ctr_Potential_Opponent, threat = c->Ctr_Potential_Threat;
    int count = 0;
    for (int number : r->Neighbors_Ints)
        if (const RegScr* n = hub_objects::region_of_number(h, number)) {
            const int owner = n->MyData->Reg_CurrentOwner;
            if ((opponent >= 0 && owner == opponent) || (threat >= 0 && owner == threat)) ++count;
        }
    return count;
}

int MilitaryHub::Int_Do_Return_Random(int _From, int _To) { return hub().random_range(_From, _To); }
