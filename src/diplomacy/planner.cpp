// CountryScr::DipOffers_Send and its first stage: the potential threat, opponent and best ally of a
// computer country, checked every turn and searched again when none is held or the one held has
// grown old.
//
// Every search looks only at the countries that border me, in ascending id, and tries its passes in
// order, each pass over all of them; the first country of the first pass that finds one is taken. The
// facts a pass reads of a candidate come from the counterpart context, which reads records only, so
// each candidate's context is computed once per search and its facts kept for all the passes.
#include "diplomacy/planner.h"

#include <vector>

#include "diplomacy/acceptance.h"
#include "diplomacy/country_scr.h"
#include "diplomacy/relations.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"

using acceptance::Num;
using acceptance::over;
using acceptance::single;
using acceptance::times;
using relations::Status;
using tabula::kYES;

namespace planner {

bool age_weighs_base_religion(tabula::Str age) { return age == "1914" || age == "1800" || age == "1700"; }
bool age_weighs_denomination(tabula::Str age) { return age == "1800" || age == "1700"; }

bool in_window(Window w, int R, int Rk) {
    const Num r = R, k = Rk;
    switch (w) {
        case Window::W5: return r - 5 <= k && k <= r + 5 && single(k) < times(r, 1.6f);
        case Window::W4: return r - 4 <= k && k <= r + 4 && single(k) < times(r, 1.5f);
        case Window::W6: return r - 6 <= k && k <= r + 4 && single(k) < times(r, 1.5f);
    }
    return false;
}

bool opponent_size_kept(int R, int RO) {
    return RO > R / 2 && static_cast<double>(RO) < static_cast<double>(R) * 1.8;
}

bool best_ally_size_kept(int R, int RB) { return Num{R} < 2 * Num{RB}; }

}  // namespace planner

namespace {

using planner::Window;

constexpr int kNone = -1;
constexpr int kTargetOld = 10;  // the age at which a target is searched again

// What the passes of a search read of one candidate, from its record and its counterpart context.
struct Candidate {
    int id = kNone;
    Num regions = 0;
    bool ally = false;
    Num attitude = 0;
    bool other_base = false;      // another base religion than mine
    bool other_religion = false;  // another denomination than mine
    bool chose_me_as_opponent = false;
    bool chose_me_as_best_ally = false;
    Num fights_my_allies = 0;
    Num fights_my_enemies = 0;
    bool same_threat = false;
    bool same_opponent = false;
    int its_threat = kNone;
    int its_opponent = kNone;
};

class Targets {
public:
    explicit Targets(CountryScr& me)
        : me_(me), h_(*me.MainScr), my_(*me.MyData), R_(my_.Ctr_Regions_Amt),
          age_(h_.MyData ? h_.MyData->Game_GameAge : tabula::Str()) {}

    void run() {
        check_threat();
        check_opponent();
        check_best_ally();
        if (old_or_none(my_.Ctr_Potential_Threat, my_.Ctr_Potential_Threat_SetTurnsAgo)) search_threat();
        if (my_.Ctr_Enemies_Amt <= 0 && old_or_none(my_.Ctr_Potential_Opponent, my_.Ctr_Potential_Opponent_SetTurnsAgo))
            search_opponent();
        if (old_or_none(my_.Ctr_Potential_BestAlly, my_.Ctr_Potential_BestAlly_SetTurnsAgo)) search_best_ally();
    }

private:
    static bool old_or_none(int target, int age) { return target == kNone || age >= kTargetOld; }

    const DataClass_Ctr* record(int k) const { return k < me_.Map_Ctrs_Amt ? hub_objects::country_data(h_, k) : nullptr; }
    Num regions(int k) const {
        const DataClass_Ctr* r = record(k);
        return r ? r->Ctr_Regions_Amt : 0;
    }
    bool borders(int k) const {
        const tabula::StrArray& n = my_.Octrs_IsMyNeighbor;
        return k >= 0 && static_cast<std::size_t>(k) < n.size() && n[static_cast<std::size_t>(k)] == kYES;
    }
    bool holds(Status s, int k) const { return relations::holds(my_, s, k); }
    Num attitude(int k) const { return acceptance::Facts::entry(my_.Octrs_Attitudes, k); }

    // --- Step 2: the targets held.

    void check_threat() {
        int& T = my_.Ctr_Potential_Threat;
        int& age = my_.Ctr_Potential_Threat_SetTurnsAgo;
        if (T == kNone) {
            age = 0;
            return;
        }
        const Num RT = regions(T);
        const bool drop = RT < 1 || !borders(T) || holds(Status::War, T) || holds(Status::Alliance, T) || RT < R_ ||
                          (holds(Status::Pact, T) && attitude(T) >= 50);
        if (drop) {
            T = kNone;
            age = 0;
        } else {
            ++age;
        }
    }

    void check_opponent() {
        int& O = my_.Ctr_Potential_Opponent;
        int& age = my_.Ctr_Potential_Opponent_SetTurnsAgo;
        if (O == kNone) {
            age = 0;
            return;
        }
        const Num RO = regions(O);
        // An alliance with the opponent does not end it.
        const bool drop = RO < 1 || !borders(O) || holds(Status::War, O) ||
                          !planner::opponent_size_kept(R_, static_cast<int>(RO));
        if (drop) {
            O = kNone;
            age = 0;
        } else {
            ++age;
        }
    }

    // A best ally grows a turn older even in the turn it is dropped.
    void check_best_ally() {
        int& B = my_.Ctr_Potential_BestAlly;
        int& age = my_.Ctr_Potential_BestAlly_SetTurnsAgo;
        if (B == kNone) {
            age = 0;
            return;
        }
        const Num RB = regions(B);
        if (RB < 1 || holds(Status::War, B) || !planner::best_ally_size_kept(R_, static_cast<int>(RB))) {
            B = kNone;
            age = 0;
        }
        ++age;
    }

    // --- The searches.

    // The neighbours that pass the cheap tests of a search (regions, border, the search's own), each
    // with its context computed; keep(c) then decides on the context's facts.
    template <class Cheap, class Keep>
    std::vector<Candidate> candidates(Cheap&& cheap, Keep&& keep) {
        std::vector<Candidate> out;
        const tabula::StrArray& neighbours = my_.Octrs_IsMyNeighbor;
        const std::size_t n = me_.Map_Ctrs_Amt > 0 ? static_cast<std::size_t>(me_.Map_Ctrs_Amt) : 0;
        std::vector<int> ids;
        neighbours.for_each_index_of(kYES, n, [&ids](std::size_t k) { ids.push_back(static_cast<int>(k)); });
        for (int k : ids) {
            const DataClass_Ctr* r = record(k);
            if (k == me_.MyID || !r || r->Ctr_Regions_Amt < 1 || !cheap(k, *r)) continue;
            me_.Dip_C_Do_Check(k);
            const Dip_C_Context& c = me_;
            Candidate x;
            x.id = k;
            x.regions = r->Ctr_Regions_Amt;
            x.ally = c.Dip_C_Is_Ally;
            x.attitude = c.Dip_C_Is_Attitude;
            x.other_base = c.Dip_C_Another_Religion_Base;
            x.other_religion = c.Dip_C_Another_Religion_Religion;
            x.chose_me_as_opponent = c.Me_C_Is_Opponent;
            x.chose_me_as_best_ally = c.Me_C_Is_BestAlly;
            x.fights_my_allies = c.Dip_C_War_Agnst_My_Allies;
            x.fights_my_enemies = c.Dip_C_War_Agnst_My_Enemies;
            x.same_threat = c.Dip_C_Has_Same_Threat;
            x.same_opponent = c.Dip_C_Has_Same_Opponent;
            x.its_threat = r->Ctr_Potential_Threat;
            x.its_opponent = r->Ctr_Potential_Opponent;
            if (keep(x)) out.push_back(x);
        }
        return out;
    }

    // The passes of a search in their order: pass(runs, condition) tries one pass, when it runs (its
    // age or other gate) and no earlier pass found a country, over the candidates in ascending id.
    class Passes {
    public:
        explicit Passes(const std::vector<Candidate>& found) : found_(found) {}
        template <class Condition>
        void pass(bool runs, Condition&& condition) {
            if (chosen_ || !runs) return;
            for (const Candidate& x : found_)
                if (condition(x)) {
                    chosen_ = &x;
                    return;
                }
        }
        const Candidate* chosen() const { return chosen_; }

    private:
        const std::vector<Candidate>& found_;
        const Candidate* chosen_ = nullptr;
    };

    // The chosen country is stored with age 1; when none was found the field keeps what it held.
    static const Candidate* store(int& target, int& age, const Candidate* chosen) {
        if (chosen) {
            target = chosen->id;
            age = 1;
        }
        return chosen;
    }

    static bool independent(const DataClass_Ctr& r) { return r.Ctr_IsVassalOf == kNone; }
    static bool human(const DataClass_Ctr& r) { return r.Ctr_IsPlayer == kYES; }

    // Step 3: a larger independent computer neighbour that I may go to war with, neither my ally nor
    // liked (attitude 49 at most): of another base religion, then of another denomination (in the
    // ages that weigh them), then any, each group by Rk > 2 x R, Rk > R x 1.5, Rk > R.
    void search_threat() {
        const auto found = candidates(
            [this](int k, const DataClass_Ctr& r) { return me_.Country_Do_Check_If_Can_Attack(k) && independent(r) && !human(r); },
            [](const Candidate& x) { return !x.ally && x.attitude <= 49; });
        const Num R = R_;
        const bool base = planner::age_weighs_base_religion(age_), denomination = planner::age_weighs_denomination(age_);
        auto twice = [R](const Candidate& x) { return x.regions > 2 * R; };
        auto half_again = [R](const Candidate& x) { return single(x.regions) > times(R, 1.5f); };
        auto larger = [R](const Candidate& x) { return x.regions > R; };
        Passes p(found);
        p.pass(base, [&](const Candidate& x) { return x.other_base && twice(x); });
        p.pass(base, [&](const Candidate& x) { return x.other_base && half_again(x); });
        p.pass(base, [&](const Candidate& x) { return x.other_base && larger(x); });
        p.pass(denomination, [&](const Candidate& x) { return x.other_religion && twice(x); });
        p.pass(denomination, [&](const Candidate& x) { return x.other_religion && half_again(x); });
        p.pass(denomination, [&](const Candidate& x) { return x.other_religion && larger(x); });
        p.pass(true, twice);
        p.pass(true, half_again);
        p.pass(true, larger);
        store(my_.Ctr_Potential_Threat, my_.Ctr_Potential_Threat_SetTurnsAgo, p.chosen());
    }

    // Step 4: an independent neighbour of about my size that may be attacked: one that has chosen me as
    // its opponent; one that fights two of my allies or more, or is not liked, of another base religion
    // or denomination (in the ages that weigh them); the same of any religion; last an ally of mine,
    // after a long peace.
    void search_opponent() {
        const auto found = candidates(
            [this](int k, const DataClass_Ctr& r) { return me_.Country_Do_Check_If_Can_Be_Attacked(k) && independent(r); },
            [](const Candidate&) { return true; });
        const int R = R_;
        const Num peace = my_.Ctr_Turns_In_Peace_Row_Amt;
        const bool base = planner::age_weighs_base_religion(age_), denomination = planner::age_weighs_denomination(age_);
        auto in = [R](const Candidate& x, Window w) { return planner::in_window(w, R, static_cast<int>(x.regions)); };
        auto foe = [](const Candidate& x, Num most) { return !x.ally && x.attitude <= most; };
        Passes p(found);
        p.pass(true, [&](const Candidate& x) { return x.chose_me_as_opponent && foe(x, 39) && in(x, Window::W5); });
        p.pass(true, [&](const Candidate& x) { return x.chose_me_as_opponent && foe(x, 59) && in(x, Window::W4); });
        p.pass(base, [&](const Candidate& x) { return x.fights_my_allies >= 2 && foe(x, 39) && x.other_base && in(x, Window::W5); });
        p.pass(base, [&](const Candidate& x) { return foe(x, 59) && x.other_base && in(x, Window::W4); });
        p.pass(denomination, [&](const Candidate& x) {
            return x.fights_my_allies >= 2 && foe(x, 39) && x.other_religion && in(x, Window::W5);
        });
        p.pass(denomination, [&](const Candidate& x) { return foe(x, 59) && x.other_religion && in(x, Window::W4); });
        p.pass(true, [&](const Candidate& x) { return x.fights_my_allies >= 2 && foe(x, 39) && in(x, Window::W5); });
        p.pass(true, [&](const Candidate& x) { return foe(x, 59) && in(x, Window::W4); });
        p.pass(true, [&](const Candidate& x) { return x.ally && x.attitude <= 50 && peace >= 10 && in(x, Window::W4); });
        p.pass(true, [&](const Candidate& x) { return x.ally && x.attitude <= 50 && peace >= 15 && in(x, Window::W6); });
        // The best ally now to be fought is no best ally; its age stays as it was.
        const Candidate* chosen = store(my_.Ctr_Potential_Opponent, my_.Ctr_Potential_Opponent_SetTurnsAgo, p.chosen());
        if (chosen && chosen->id == my_.Ctr_Potential_BestAlly) my_.Ctr_Potential_BestAlly = kNone;
    }

    // Step 5: an independent computer neighbour that I may go to war with, other than my threat, with
    // at least two thirds of my regions and fighting one of my allies at most. Four groups in order:
    // it has chosen me as its best ally; of another denomination; of another base religion; any. In
    // each: it fights two of my enemies or more; then, only while I hold a threat, it has my threat;
    // then, under the same gate, it has my opponent.
    void search_best_ally() {
        const int threat = my_.Ctr_Potential_Threat;
        const Num R = R_;
        const auto found = candidates(
            [this, threat](int k, const DataClass_Ctr& r) {
                return me_.Country_Do_Check_If_Can_Attack(k) && k != threat && independent(r) && !human(r);
            },
            [R](const Candidate& x) { return over(R, 1.5f) <= single(x.regions) && x.fights_my_allies <= 1; });
        const bool holds_threat = threat >= 0;
        Passes p(found);
        for (int group = 1; group <= 4; ++group) {
            auto in_group = [group](const Candidate& x) {
                switch (group) {
                    case 1: return x.chose_me_as_best_ally;
                    case 2: return x.other_religion;
                    case 3: return x.other_base;
                    default: return true;
                }
            };
            p.pass(true, [&](const Candidate& x) { return in_group(x) && x.fights_my_enemies >= 2; });
            p.pass(holds_threat, [&](const Candidate& x) { return in_group(x) && x.its_threat >= 0 && x.same_threat; });
            p.pass(holds_threat, [&](const Candidate& x) { return in_group(x) && x.its_opponent >= 0 && x.same_opponent; });
        }
        store(my_.Ctr_Potential_BestAlly, my_.Ctr_Potential_BestAlly_SetTurnsAgo, p.chosen());
    }

    CountryScr& me_;
    GamePlayScr& h_;
    DataClass_Ctr& my_;
    int R_;
    tabula::Str age_;
};

}  // namespace

void CountryScr::DipOffers_Send() {
    if (!MyData || !MainScr) return;
    DipOffers_Do_Check_Targets();
    // The searches change nothing the neighbourhood refresh reads.
    send_bundles(true);
}

void CountryScr::DipOffers_Do_Check_Targets() {
    if (!MyData || !MainScr) return;
    MainScr->Ctrs_Do_Refresh_Neighbors();
    Targets(*this).run();
}
