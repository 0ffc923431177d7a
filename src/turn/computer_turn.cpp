// The computer's turn script and its interpreter. The script is a table of instructions in the order
// the turn takes them; the interpreter keeps a program counter (and the loop index of a unit loop) in
// the turn task's state, so a pause anywhere, even in the middle of a unit loop, resumes exactly there.
#include "turn/computer_turn.h"

#include <array>
#include <cstdint>
#include <string>

#include "diplomacy/country_scr.h"
#include "platform/str.h"
#include "records/hub_objects.h"

using tabula::kYES;
using tabula::Str;

namespace {

enum class Op : std::uint8_t {
    FlagStrip,      // the flag strip of the turn report
    EndInTutorial,  // in the tutorial the turn ends here, without a pause
    Penalty,        // the shortage penalty
    If,             // runs what follows up to the next EndIf only when the condition holds now
    EndIf,
    Route,          // the route distance map of a mode for W
    Units,          // a unit loop over the regions (armies) or the seas (ships)
    Offers,         // W's diplomacy, unless arcade switch 7 is on
    Profits,        // W's turn totals recounted
    NoteWar,        // notes whether W is at war, for the budgets "as noted"
    Action,         // a country action with a budget
    Pause,
};

enum class Cond : std::uint8_t { None, WarWithArmies, Armies, CanHireArmy, Peace, WallAge, ResearchDue };

// The gold budget of an action: a percentage of the gold held at the call, by peace or war as W stands
// at the call or as noted before; the recruit budget all recruits or none.
struct Budget {
    int peace = 0;
    int war = 0;
    bool noted = false;
    bool recruits = false;
};

struct Instr {
    Op op;
    Cond cond = Cond::None;
    const char* name = "";  // route mode, action name, unit kind ("Army", "Ship")
    const char* verb = "";  // unit loops: "Move" or "Swap"
    Budget budget{};
};

constexpr Instr route(const char* mode) { return {Op::Route, Cond::None, mode}; }
constexpr Instr units(const char* kind, const char* verb) { return {Op::Units, Cond::None, kind, verb}; }
constexpr Instr when(Cond c) { return {Op::If, c}; }
constexpr Instr end_when() { return {Op::EndIf}; }
constexpr Instr pause() { return {Op::Pause}; }
constexpr Instr action(const char* name, Budget b = {}) { return {Op::Action, Cond::None, name, "", b}; }
constexpr Instr op(Op o) { return {o}; }

// The script. A "when" block is not nested; its condition is read once, when the block is reached.
constexpr auto kScript = std::to_array<Instr>({
    // 0. The flag strip; the tutorial ends the turn here; the shortage penalty.
    op(Op::FlagStrip), op(Op::EndInTutorial), op(Op::Penalty), pause(),
    // 1. War moves: the map rebuilt before each loop, since the units just moved change who stands where.
    when(Cond::WarWithArmies),
        route("Enemy"), units("Army", "Move"), route("Enemy"), units("Ship", "Move"),
        route("Enemy"), units("Army", "Move"), route("Enemy"), units("Ship", "Move"),
    end_when(), pause(),
    // 2. War swaps.
    when(Cond::WarWithArmies), route("Enemy"), units("Army", "Swap"), route("Enemy"), units("Ship", "Swap"), end_when(), pause(),
    // 3. Diplomacy (skipped under arcade switch 7, the pause kept).
    op(Op::Offers), pause(),
    // 4. Hiring.
    when(Cond::Armies), action("Troops_HireTroops", {10, 50, false, true}), end_when(),
    route("Enemy"), op(Op::Profits),
    when(Cond::CanHireArmy), op(Op::NoteWar), route("Enemy"), action("Armies_HireArmies", {25, 50, true, true}), end_when(),
    action("Troops_HireTroops", {10, 70, false, true}),
    pause(),
    // 5. Disbanding, which shares the pause of step 6.
    when(Cond::Armies), action("Armies_DisbandArmies"), end_when(),
    when(Cond::Armies), action("Troops_DisbandTroops"), end_when(),
    // 6. Peace moves: one map for the six loops of 6.1, one for the two of 6.2.
    when(Cond::Peace),
        route("Home"), units("Army", "Move"), units("Ship", "Move"), units("Army", "Move"), units("Ship", "Move"),
        units("Army", "Swap"), units("Ship", "Swap"),
    end_when(),
    when(Cond::Peace), route("DangerousBorder"), units("Army", "Move"), units("Army", "Move"), end_when(),
    pause(),
    // 7. Surplus recruits.
    action("Recruits_DisbandRecruits"), pause(),
    // 8. Buildings with half the gold; at peace on a cleared map, at war on the "Enemy" map of step 4.
    when(Cond::Peace), route("Annul"), end_when(),
    action("AI_Buildings", {50, 50}), pause(),
    // 9. Upgrades, each with p % of the gold left, p fixed by war or peace at the start of the step.
    op(Op::NoteWar),
    action("Upgrade_Level_Of_Garrison", {10, 50, true}),
    when(Cond::WallAge), action("Upgrade_Level_Of_Wall", {10, 50, true}), end_when(),
    action("Upgrade_Level_Of_Port", {10, 50, true}),
    action("Upgrade_Level_Of_Region", {10, 50, true}),
    action("Upgrade_Level_Of_Barrack", {10, 50, true}),
    pause(),
    // 10. Buildings with all the gold.
    action("AI_Buildings", {100, 100}), pause(),
    // 11. Research, when none runs.
    when(Cond::ResearchDue), action("Research_Tecknology"), end_when(), pause(),
});

constexpr bool blocks_close() {
    bool open = false;
    for (const Instr& i : kScript) {
        if (i.op == Op::If) {
            if (open) return false;
            open = true;
        } else if (i.op == Op::EndIf) {
            if (!open) return false;
            open = false;
        }
    }
    return !open;
}
static_assert(blocks_close(), "every block of the script is closed and none is nested");

bool arcade(const GamePlayScr& h, std::size_t mark) { return mark < h.ARC_P_Marks_Bools.size() && h.ARC_P_Marks_Bools[mark]; }

bool at_war(const DataClass_Ctr& c) { return c.Ctr_Enemies_Amt >= 1; }

bool wall_age(Str age) { return age == "1800" || age == "1700" || age == "400" || age == "-200"; }

// p % of an amount, truncated towards zero; in 64 bits, since p times a large stock passes 32 bits.
int percent(int p, int amount) { return static_cast<int>(static_cast<std::int64_t>(p) * amount / 100); }

ScriptEvent paused(float seconds) {
    ScriptEvent e;
    e.kind = ScriptEvent::Kind::Pause;
    e.seconds = seconds;
    return e;
}

ScriptEvent event(ScriptEvent::Kind kind, Str name = {}, Str object = {}, int id = 0) {
    ScriptEvent e;
    e.kind = kind;
    e.name = name;
    e.object = object;
    e.id = id;
    return e;
}

}  // namespace

std::string ScriptEvent::text() const {
    switch (kind) {
        case Kind::FlagStrip: return "flags " + std::to_string(id);
        case Kind::Penalty: return "penalty";
        case Kind::Route: return "route " + name.str();
        case Kind::Unit: return object.str() + " " + std::to_string(id) + " " + name.str();
        case Kind::Offers: return "offers";
        case Kind::Profits: return "profits";
        case Kind::CanHire: return "can hire " + name.str();
        case Kind::Action: return name.str() + " " + std::to_string(gold) + " " + std::to_string(recruits);
        case Kind::Pause: return "pause";
    }
    return "";
}

std::string TurnHub::EngineAction::text() const {
    std::string s = std::string(kind) + " " + name.str() + " of country " + std::to_string(country);
    if (target >= 0) s += std::string(kind == std::string("bundle") ? " to " : " at ") + std::to_string(target);
    return s;
}

TurnHub::ComputerStep TurnHub::TRN_P_Do_ComputerStep(int W, ComputerTurnState& st) {
    GamePlayScr& h = hub();
    CountryScr* scr = hub_objects::country(h, W);
    if (!scr || !h.MyData) return {0, true};
    const DataClass_Ctr& c = *scr->MyData;
    auto trace = [this](const ScriptEvent& e) {
        if (TRN_P_Script_Trace) TRN_P_Script_Trace(e);
    };
    auto acted = [this](const char* kind, Str name, int country, int target) {
        if (after_engine_action) after_engine_action(EngineAction{kind, name, country, target});
    };
    auto holds = [&](Cond cond) {
        switch (cond) {
            case Cond::None: return true;
            case Cond::WarWithArmies: return at_war(c) && c.Ctr_Armies_Amt >= 1;
            case Cond::Armies: return c.Ctr_Armies_Amt >= 1;
            case Cond::CanHireArmy: {
                const Str yes = AI_Ctr_Do_Check_If_CanHireArmy(W);
                trace(event(ScriptEvent::Kind::CanHire, yes));
                return yes == kYES;
            }
            case Cond::Peace: return !at_war(c);
            case Cond::WallAge: return wall_age(h.MyData->Game_GameAge);
            case Cond::ResearchDue: return c.Ctr_Tech_TurnsLeft == 0;
        }
        return false;
    };

    while (static_cast<std::size_t>(st.pc) < kScript.size()) {
        const Instr& in = kScript[static_cast<std::size_t>(st.pc)];
        switch (in.op) {
            case Op::FlagStrip:
                TRN_P_DoSet_FlagStrip(W);
                trace(event(ScriptEvent::Kind::FlagStrip, {}, {}, W));
                break;
            case Op::EndInTutorial:
                if (h.Tutorial_IsOn) {
                    st.pc = static_cast<int>(kScript.size());
                    return {0, true};
                }
                break;
            case Op::Penalty:
                Ctr_Do_NoRecourcesLooses(W);
                trace(event(ScriptEvent::Kind::Penalty));
                break;
            case Op::If:
                if (!holds(in.cond))
                    while (kScript[static_cast<std::size_t>(st.pc)].op != Op::EndIf) ++st.pc;
                break;
            case Op::EndIf: break;
            case Op::Route:
                h.Regs_Do_Build_Route(W, in.name);
                trace(event(ScriptEvent::Kind::Route, in.name));
                break;
            case Op::Units: {
                const bool army = in.name[0] == 'A';
                const bool swap = in.verb[0] == 'S';
                const int n = static_cast<int>(army ? h.Regs_Scrs.size() : h.Seas_Scrs.size());
                const std::vector<int>& distance = army ? h.Regs_Route_Distance : h.Seas_Route_Distance;
                // The test of each id is made when the loop reaches it, after the actions on lower ids.
                while (st.loop_index < n) {
                    const int id = st.loop_index++;
                    const DataClass_Army* unit = nullptr;
                    if (army) {
                        if (const RegScr* r = hub_objects::region(h, id); r && r->MyData->Reg_HasArmy == kYES) unit = r->Army_Mydata.get();
                    } else if (const SeaScr* s = hub_objects::sea(h, id); s && s->MyData->Sea_HasArmy == kYES) {
                        unit = s->Army_Mydata.get();
                    }
                    if (!unit || unit->Army_CurrentOwner != h.MyData->Game_Player_Currenting || unit->Army_MovePoints < 1) continue;
                    if (swap && !(static_cast<std::size_t>(id) < distance.size() && distance[static_cast<std::size_t>(id)] >= 2)) continue;
                    trace(event(ScriptEvent::Kind::Unit, in.verb, in.name, id));
                    h.AI_RegSea_Do_MoveSwapAttack_ArmyShip(in.name, id, in.verb);
                    acted("unit", in.verb, W, id);
                    if (TRN_P_WaitSeconds_long > 0) {
                        trace(paused(TRN_P_WaitSeconds_long));
                        return {TRN_P_WaitSeconds_long, false};
                    }
                }
                st.loop_index = 0;
                break;
            }
            case Op::Offers:
                if (!arcade(h, 7)) {
                    scr->DipOffers_Send();
                    trace(event(ScriptEvent::Kind::Offers));
                }
                break;
            case Op::Profits:
                Ctr_Do_CountProfits(W);
                trace(event(ScriptEvent::Kind::Profits));
                break;
            case Op::NoteWar: st.noted_war = at_war(c); break;
            case Op::Action: {
                const bool war = in.budget.noted ? st.noted_war : at_war(c);
                const int gold = percent(war ? in.budget.war : in.budget.peace, c.Ctr_Gold);
                const int recruits = in.budget.recruits ? c.Ctr_Recruits : 0;
                ScriptEvent e = event(ScriptEvent::Kind::Action, in.name);
                e.gold = gold;
                e.recruits = recruits;
                trace(e);
                Ctrs_Do_Action(W, in.name, gold, recruits);
                acted("action", in.name, W, -1);
                break;
            }
            case Op::Pause:
                if (TRN_P_WaitSeconds_long > 0) {
                    ++st.pc;
                    trace(paused(TRN_P_WaitSeconds_long));
                    return {TRN_P_WaitSeconds_long, false};
                }
                break;
        }
        ++st.pc;
    }
    return {0, true};
}
