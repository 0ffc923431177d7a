// The five upgrade actions: each raises one level of the country's regions (garrison, wall, port,
// region, barrack) step by step, in a fixed series of passes that serves some regions first.
#include <vector>

#include "military/troops.h"
#include "records/hub_objects.h"
#include "turn/country_action.h"

using tabula::kNull;
using tabula::kYES;

namespace country_action {
namespace {

// Which regions a pass takes (besides the country's own at the level below the step).
enum class Where {
    All,
    NoArmy,
    Army,
    Protected,                 // an army stands there, or its garrison has a fifth squad
    NoArmyAtK,                 // no army, at distance k
    ProtectedAtK,
    NoArmyThreatenedNextToFront,
    ArmyPortLessK,             // an army stands there, port-less distance k
    PortLessK,
    Rear,                      // at least 3 steps from the route targets, or unreached
    UnthreatenedArmyAtFront,   // land distance 1, an army, no enemy next to it
};

struct Pass {
    int to;  // the level the step reaches
    Where where;
    int k = 0;
};
using Series = std::vector<Pass>;

// The steps given, each as one pass per k of first..last over the regions of where.
Series by_distance(std::initializer_list<int> steps, Where where, int first, int last) {
    Series s;
    for (int to : steps)
        for (int k = first; k <= last; ++k) s.push_back({to, where, k});
    return s;
}
Series joined(std::initializer_list<Series> parts) {
    Series s;
    for (const Series& p : parts) s.insert(s.end(), p.begin(), p.end());
    return s;
}

bool has_army(const DataClass_Reg& d) { return d.Reg_HasArmy == kYES; }

bool takes(Call& c, int r, const DataClass_Reg& d, const Pass& p) {
    GamePlayScr& h = c.h;
    const int dist = at(h.Regs_Route_Distance, r), port_less = at(h.Regs_PortLess_Route_Distance, r);
    auto at_k = [&](int k) { return dist == k || port_less == k; };
    auto is_protected = [&] {
        return has_army(d) || (d.Reg_GarrisonSlots.size() > 4 && d.Reg_GarrisonSlots[4] != kNull);
    };
    auto threatened = [&] { return h.Reg_Or_Army_Or_Ship_Do_Check_If_Is_UnderThreat_Of_Attack(kinds::kRegion, r, c.country); };
    switch (p.where) {
        case Where::All: return true;
        case Where::NoArmy: return !has_army(d);
        case Where::Army: return has_army(d);
        case Where::Protected: return is_protected();
        case Where::NoArmyAtK: return !has_army(d) && at_k(p.k);
        case Where::ProtectedAtK: return is_protected() && at_k(p.k);
        case Where::NoArmyThreatenedNextToFront: return !has_army(d) && at_k(1) && threatened();
        case Where::ArmyPortLessK: return has_army(d) && port_less == p.k;
        case Where::PortLessK: return port_less == p.k;
        case Where::Rear: return h.Reg_Do_Check_If_RouteDistance_EqualsOrOver_Int(r, 3) == kYES;
        case Where::UnthreatenedArmyAtFront: return dist == 1 && has_army(d) && !threatened();
    }
    return false;
}

// One upgrade action: the level it raises, its prices (element L for the step to level L), and
// what else it asks.
struct Upgrade {
    int DataClass_Reg::*level;
    std::vector<int> RecordsHub::*prices;
    bool restores_garrison = false;
    bool coastal_only = false;
};

void run(Call& c, const Upgrade& u, const Series& series) {
    GamePlayScr& h = c.h;
    const std::vector<int>& prices = h.*u.prices;
    for (const Pass& p : series) {
        // A level without a price has no step to it.
        if (p.to < 0 || static_cast<std::size_t>(p.to) >= prices.size()) continue;
        const int price = prices[static_cast<std::size_t>(p.to)];
        for (int r = 0; r < region_count(h); ++r) {
            DataClass_Reg* d = reg(h, r);
            if (!d || d->Reg_CurrentOwner != c.country || d->*u.level != p.to - 1) continue;
            if ((u.coastal_only && !coastal(h, r)) || !takes(c, r, *d, p)) continue;
            if (!c.affordable(price)) continue;
            d->*u.level = p.to;
            if (u.restores_garrison) h.Reg_Do_Restore_Garrison(r);
            c.pay(price);
        }
    }
}

}  // namespace

void upgrade_garrisons(Call& c) {
    static const Series peace = {{3, Where::NoArmy}, {3, Where::All}, {2, Where::NoArmy},
                                 {2, Where::All},    {3, Where::NoArmy}, {3, Where::All}};
    static const Series war_computer = {{3, Where::NoArmyThreatenedNextToFront},
                                        {2, Where::NoArmyThreatenedNextToFront},
                                        {3, Where::NoArmyThreatenedNextToFront}};
    static const Series war_player = by_distance({3, 2, 3}, Where::NoArmyAtK, 1, 3);
    const Upgrade u{&DataClass_Reg::Reg_Garrison_Lvl, &RecordsHub::Price_Up_Garrison_Lvls, true};
    run(c, u, !c.at_war() ? peace : c.computer ? war_computer : war_player);
}

void upgrade_walls(Call& c) {
    static const Series peace = [] {
        Series s;
        for (int to : {3, 2, 1, 2, 3}) {
            s.push_back({to, Where::Protected});
            s.push_back({to, Where::All});
        }
        return s;
    }();
    static const Series war = by_distance({3, 2, 1, 2, 3}, Where::ProtectedAtK, 1, 3);
    run(c, {&DataClass_Reg::Reg_Wall_Lvl, &RecordsHub::Price_Up_Wall_Lvls}, c.at_war() ? war : peace);
}

void upgrade_ports(Call& c) {
    // Ports come with the technology "Region_L4_0".
    const tabula::StrArray& line = c.me.Ctr_Tech_Region_Line_4;
    if (line.empty() || line[0] != kYES) return;
    static const Series series =
        joined({by_distance({1}, Where::ArmyPortLessK, 1, 10), by_distance({1}, Where::PortLessK, 1, 10), {{1, Where::All}}});
    run(c, {&DataClass_Reg::Reg_Port_Lvl, &RecordsHub::Price_Up_Port_Lvls, false, true}, series);
}

void upgrade_regions(Call& c) {
    static const Series peace = {{2, Where::All}};
    static const Series war = {{2, Where::Rear}};
    run(c, {&DataClass_Reg::Reg_Region_Lvl, &RecordsHub::Price_Up_Region_Lvls}, c.at_war() ? war : peace);
}

void upgrade_barracks(Call& c) {
    static const Series peace = {{3, Where::Army}, {2, Where::Army}, {3, Where::Army},
                                 {3, Where::All},  {2, Where::All},  {3, Where::All}};
    static const Series war = {{3, Where::UnthreatenedArmyAtFront},
                               {2, Where::UnthreatenedArmyAtFront},
                               {3, Where::UnthreatenedArmyAtFront}};
    run(c, {&DataClass_Reg::Reg_Barrack_Lvl, &RecordsHub::Price_Up_Barrack_Lvls}, c.at_war() ? war : peace);
}

}  // namespace country_action
