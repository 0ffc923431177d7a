// Battles: support fire, infantry rounds and support losses between two units, the outcome with the
// beaten side's retreat or end, the attacker moving in and conquering, the ranks of whole units, and
// the result the attack dialog shows after a battle of a human player's turn.
#include <algorithm>
#include <cstdint>
#include <string>

#include "diplomacy/country_scr.h"
#include "military/battle_rules.h"
#include "military/places.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "texts/language_scr.h"

using tabula::kNull;
using tabula::kYES;
using tabula::Str;

namespace {

using hub_objects::show;
using hub_objects::shown;

const Str kVictory{"Victory"};
const Str kDefeat{"Defeat"};

// The highest researched tier of an army technology line: 2, 1, 0, or -1 for none.
int highest_tier(const DataClass_Ctr* c, const tabula::StrArray& (*line)(const DataClass_Ctr&)) {
    if (!c) return -1;
    const tabula::StrArray& l = line(*c);
    for (std::size_t k = 3; k-- > 0;)
        if (k < l.size() && l[k] == kYES) return static_cast<int>(k);
    return -1;
}
const tabula::StrArray& line_1(const DataClass_Ctr& c) { return c.Ctr_Tech_Army_Line_1; }
const tabula::StrArray& line_2(const DataClass_Ctr& c) { return c.Ctr_Tech_Army_Line_2; }
const tabula::StrArray& line_3(const DataClass_Ctr& c) { return c.Ctr_Tech_Army_Line_3; }

bool researched(const DataClass_Ctr* c, const tabula::StrArray& (*line)(const DataClass_Ctr&), std::size_t k) {
    return c && k < line(*c).size() && line(*c)[k] == kYES;
}

// A rule of the support-loss count: it applies when every partner with a need has at least that
// many, and then lowers the partners by what it takes (a partner may go below 0).
struct Rule {
    int need[3];
    int take[3];
};
constexpr Rule kKillType2[] = {{{2, 0, 0}, {2, 0, 0}}, {{0, 2, 0}, {0, 2, 0}}, {{0, 0, 1}, {0, 0, 1}}, {{1, 1, 0}, {1, 2, 0}}};
constexpr Rule kKillType3[] = {{{3, 0, 0}, {3, 0, 0}}, {{0, 2, 0}, {0, 2, 0}}, {{0, 0, 2}, {0, 0, 2}},
                               {{2, 1, 0}, {2, 1, 0}}, {{1, 0, 1}, {1, 0, 1}}, {{0, 1, 1}, {0, 1, 1}}};
// Covering type 2, and type 3 by an attacker with tier 0 of Army line 2: two type-3 partners cover.
constexpr Rule kCoverType2[] = {{{2, 0, 0}, {2, 0, 0}}, {{0, 2, 0}, {0, 2, 0}}, {{0, 0, 2}, {0, 0, 2}},
                                {{1, 1, 0}, {1, 1, 0}}, {{1, 0, 1}, {1, 0, 1}}, {{0, 1, 1}, {0, 1, 1}}};
// Covering type 3 otherwise: three type-3 partners.
constexpr Rule kCoverType3[] = {{{2, 0, 0}, {2, 0, 0}}, {{0, 2, 0}, {0, 2, 0}}, {{0, 0, 3}, {0, 0, 3}},
                                {{1, 1, 0}, {1, 1, 0}}, {{1, 0, 1}, {1, 0, 1}}, {{0, 1, 1}, {0, 1, 1}}};

template <std::size_t N>
int count_with(int target, int (&partners)[3], const Rule (&rules)[N]) {
    int result = 0;
    for (int round = 0; round < 11; ++round)
        for (const Rule& r : rules) {
            if (target < 1) return result;
            bool holds = true;
            for (int k = 0; k < 3; ++k)
                if (r.need[k] > 0 && partners[k] < r.need[k]) holds = false;
            if (!holds) continue;
            --target;
            for (int k = 0; k < 3; ++k) partners[k] -= r.take[k];
            ++result;
        }
    return result;
}

}  // namespace

namespace battle_rules {

Thresholds thresholds(int a0, int line1_tier, int line2_tier) {
    // What the weak and the strong threshold cut from the attacker's infantry, and what it gets back
    // after a won battle, in percent by the highest tier 2, 1, 0 and none.
    static constexpr int kWeakCut[4] = {80, 60, 40, 20};    // by Army line 1
    static constexpr int kStrongCut[4] = {20, 40, 60, 80};  // by Army line 2
    static constexpr int kRestore[4] = {48, 32, 26, 20};    // by Army line 2
    auto by_tier = [](int tier) { return tier >= 0 && tier <= 2 ? static_cast<std::size_t>(2 - tier) : 3; };
    auto percent_of = [a0](int p) { return static_cast<int>(static_cast<std::int64_t>(a0) * p / 100); };
    return {a0 - percent_of(kWeakCut[by_tier(line1_tier)]), a0 - percent_of(kStrongCut[by_tier(line2_tier)]),
            percent_of(kRestore[by_tier(line2_tier)])};
}

int round_step(int tier, int own_value, int other_value, int previous) {
    const std::int64_t own = own_value, other = other_value;
    auto times = [own, other](int k) { return own >= k * other; };
    switch (tier) {
    case 2:
        for (int k = 5; k >= 2; --k)
            if (times(k)) return k;
        return static_cast<float>(own_value) >= 1.5f * static_cast<float>(other_value) && previous != 2 ? 2 : 1;
    case 1:
        if (previous != 4 && times(4)) return 4;
        return times(3) ? 3 : times(2) ? 2 : 1;
    case 0:
        if (previous == 3) return times(2) ? 2 : 1;
        return times(3) ? 3 : times(2) ? 2 : 1;
    default:
        return times(2) && previous != 2 ? 2 : 1;
    }
}

void infantry_rounds(int& a, int& d, int attacker_tier, int defender_tier, int weak, int strong) {
    if (a < 1 || d < 1) return;
    int o = 0, m = 0;
    for (;;) {
        o = round_step(attacker_tier, a, d, o);
        m = round_step(defender_tier, d, a, m);
        a -= m;
        d -= o;
        if (a <= 0) {
            a = 0;
            if (d <= 0) d = 0;
            return;
        }
        if (d <= 0) {
            d = 0;
            return;
        }
        if (!((a >= d && a > strong) || (a < d && a > weak))) return;
    }
}

int count_losses(int target, int (&partners)[3], Rules rules) {
    switch (rules) {
    case Rules::KillType2: return count_with(target, partners, kKillType2);
    case Rules::KillType3: return count_with(target, partners, kKillType3);
    case Rules::CoverType2: return count_with(target, partners, kCoverType2);
    case Rules::CoverType3: return count_with(target, partners, kCoverType3);
    }
    return 0;
}

SupportLosses support_losses(const int (&attacker)[3], const int (&defender)[3], bool attacker_covers_by_two) {
    SupportLosses l;
    int x[3] = {attacker[0], attacker[1], attacker[2]};
    l.kill_1 = count_losses(defender[1], x, Rules::KillType2);
    l.kill_2 = count_losses(defender[2], x, Rules::KillType3);
    int y[3] = {attacker[0], attacker[1], attacker[2]};
    l.cover_3 = count_losses(attacker[2], y, attacker_covers_by_two ? Rules::CoverType2 : Rules::CoverType3);
    l.cover_4 = count_losses(attacker[1], y, Rules::CoverType2);
    int z[3] = {defender[0], defender[1], defender[2]};
    l.kill_5 = count_losses(attacker[1], z, Rules::KillType2);
    l.kill_6 = count_losses(attacker[2], z, Rules::KillType3);
    int w[3] = {defender[0], defender[1], defender[2]};
    l.cover_7 = count_losses(defender[2], w, Rules::CoverType3);
    l.cover_8 = count_losses(defender[1], w, Rules::CoverType2);
    return l;
}

}  // namespace battle_rules

namespace {

// A support hundred after its losses: lowered by the kills the covers do not offset (not below 0),
// and zeroed, when the other side is ahead or level, if nothing covered it.
void lose_support(int& hundred, int kills, int covers, bool other_side_level_or_ahead) {
    if (kills - covers >= 1) hundred = std::max(0, hundred - (kills - covers));
    if (other_side_level_or_ahead && covers == 0) hundred = 0;
}

// The two sides of one battle as they stood before it.
struct Fight {
    Str from_kind, to_kind;  // "Region" or "Sea"
    Place from, to;
    int attacker = -1;      // the attacking unit's owner
    int region_owner = -1;  // the defender region's owner (none at sea)
    int defender = -1;      // the army's or ship's owner, else the region's
    bool has_army = false;  // an army stood in the defender region
    bool at_war = false;    // the attacker is at war with the region's owner
    Str attacker_word, defender_word;  // holder kinds "Army" or "Ship"

    bool defender_unit() const { return has_army || to_kind == kinds::kSea; }
};


// The rank icon of each squad of a unit on the dialog's slots; a rank that is no icon leaves its slot.
void draw_ranks(const GamePlayScr& h, const DataClass_Army& unit, const std::vector<tabula::Image*>& icons) {
    if (!h.G_Troops_Rangs_icons) return;
    const auto& sprites = *h.G_Troops_Rangs_icons;
    for (std::size_t i = 0; i < kRecordTroopSlots && i < unit.Army_TroopRangs.size() && i < icons.size(); ++i) {
        const int r = unit.Army_TroopRangs[i];
        if (r < 0 || static_cast<std::size_t>(r) >= sprites.size() || !icons[i]) continue;
        icons[i]->sprite = sprites[static_cast<std::size_t>(r)];
        // Rank 0 has no picture: an image without one would draw as a plain square.
        show(icons[i]->node(), !icons[i]->sprite.none());
    }
}

// After a conquest: the native owners of the region that hold no region any more, offered as vassals
// of the conquering country when it is nobody's vassal itself.
void offer_vassals(GamePlayScr& h, int conqueror, const RegScr& region) {
    const DataClass_Ctr* c = hub_objects::country_data(h, conqueror);
    if (region.Reg_Native_Owners.empty() || !c || c->Ctr_IsVassalOf != -1) return;
    h.ATK_P_Button_Vassalise_Butt_CountryID = -1;
    int candidates = 0;
    for (int id : region.Reg_Native_Owners) {
        const DataClass_Ctr* n = id == -1 ? nullptr : hub_objects::country_data(h, id);
        if (!n || n->Ctr_Regions_Amt > 0) continue;
        if (candidates++ == 0) h.ATK_P_Button_Vassalise_Butt_CountryID = id;
    }
    if (candidates == 0) return;
    const int first = h.ATK_P_Button_Vassalise_Butt_CountryID;
    show(h.ATK_P_Button_Vassalise_Butt, true);
    std::string name = "...";
    if (candidates == 1) {
        if (h.ATK_P_Button_Vassalise_Butt_Flag_circle) show(h.ATK_P_Button_Vassalise_Butt_Flag_circle->node(), true);
        if (const tabula::WorldSprite* flag = hub_objects::at(h.Ctrs_Flags_and_Colors, first); flag && h.ATK_P_Button_Vassalise_Butt_Flag_ico)
            h.ATK_P_Button_Vassalise_Butt_Flag_ico->sprite = flag->sprite;
        name = static_cast<std::size_t>(first) < h.Ctrs_Names.size() ? h.Ctrs_Names[static_cast<std::size_t>(first)].str() : "";
    } else if (h.ATK_P_Button_Vassalise_Butt_vassalize_BG_ico) {
        show(h.ATK_P_Button_Vassalise_Butt_vassalize_BG_ico->node(), true);
    }
    if (h.ATK_P_Button_Vassalise_Butt_Name_txt)
        h.ATK_P_Button_Vassalise_Butt_Name_txt->text = (h._LanguageScr ? h._LanguageScr->ATK_P_VassaliseAs_S.str() : "") + name;
}

// The attack dialog after the battle, the end of a country that lost its last region, and the HUD.
void show_result(GamePlayScr& h, const Fight& f, bool victory) {
    const int current = h.MyData ? h.MyData->Game_Player_Currenting : -1;
    show(h.ATK_P_Countries, false);
    show(h.ATK_P_Button_Attack_Butt, false);
    show(h.ATK_P_Button_Cancel_Butt, false);
    // The confirmation of a vassal makes the attacking country its overlord.
    h.ATK_P_AS_Owner = f.attacker;
    if (victory) {
        show(h.ATK_P_Victory, true);
        show(f.to_kind == kinds::kRegion ? h.ATK_P_Button_Conquer_Butt : h.ATK_P_Button_Accept_Butt, true);
        if (f.at_war && f.to.reg) offer_vassals(h, f.attacker, *f.to.reg);
    } else {
        show(h.ATK_P_Defeat, true);
        show(h.ATK_P_Button_Accept_Butt, true);
    }

    // Lost squads are marked; the whole defender is lost when it was beaten and did not retreat.
    const bool defender_lost = victory && !h.Battle_Defender_Retreated;
    for (std::size_t i = 0; i < h.ATK_P_AS_TroopSlots_Lost.size(); ++i) {
        if (i < h.ATK_P_AS_TroopSlots_GOB.size() && shown(h.ATK_P_AS_TroopSlots_GOB[i]) && i < h.Battle_Attacker_Slots_Types.size() &&
            h.Battle_Attacker_Slots_Types[i] == kNull)
            show(h.ATK_P_AS_TroopSlots_Lost[i], true);
        if (i < h.ATK_P_DS_TroopSlots_GOB.size() && shown(h.ATK_P_DS_TroopSlots_GOB[i]) && i < h.ATK_P_DS_TroopSlots_Lost.size() &&
            ((i < h.Battle_Defender_Slots_Types.size() && h.Battle_Defender_Slots_Types[i] == kNull) || defender_lost))
            show(h.ATK_P_DS_TroopSlots_Lost[i], true);
    }

    // The loser of its last region ends (the events bar is the current country's).
    if (f.at_war) {
        CountryScr* loser = hub_objects::country(h, f.region_owner);
        if (loser && loser->MyData->Ctr_Regions_Amt <= 0) {
            h.EVL_P_Do_SetPlayerEvents(current);
            loser->Country_Do_Annul_Diplomacy();
        }
    }
    h.M_UI_Do_SetPlayerPanel();
    h.Regs_Do_Paint_FlagCircles(current);
}

void change_ranks(const GamePlayScr& h, int id, Str kind, int by) {
    const Place p = place_of(h, kind, id);
    if (!p) return;
    const auto& icons = h.G_Troops_Rangs_icons;
    const std::int64_t highest = icons && !icons->empty() ? static_cast<std::int64_t>(icons->size()) - 1 : 0;
    DataClass_Army& a = p.army();
    for (std::size_t i = 0; i < kRecordTroopSlots && i < a.Army_TroopSlots.size() && i < a.Army_TroopRangs.size(); ++i)
        if (troop_key(a.Army_TroopSlots[i]).squad())
            a.Army_TroopRangs[i] = static_cast<int>(std::clamp(static_cast<std::int64_t>(a.Army_TroopRangs[i]) + by, std::int64_t{0}, highest));
}

}  // namespace

void MilitaryHub::Battle_Do_Up_Rangs(int _ID_For, Str _Type_For) { change_ranks(hub(), _ID_For, _Type_For, +1); }
void MilitaryHub::Battle_Do_Down_Rangs(int _ID_For, Str _Type_For) { change_ranks(hub(), _ID_For, _Type_For, -1); }

void MilitaryHub::Battle_Do_Start_Battle(int _ID_From, int _ID_To, Str _Type_From, Str _Type_To) {
    GamePlayScr& h = hub();
    // 1.
    Battle_BattleResult = kNull;
    Battle_Defender_Retreated = false;
    Fight f;
    f.from_kind = kinds::place_of(_Type_From);
    f.to_kind = kinds::place_of(_Type_To);
    f.from = place_of(h, f.from_kind, _ID_From);
    f.to = place_of(h, f.to_kind, _ID_To);
    // A battle needs a unit that attacks and a place that is defended.
    if (!f.from || !f.from.present() || !f.to) return;
    const bool human = !shown(h.TRN_P_Main);

    // 2. A computer turn fights on its caller's test, unless the scratch is of another pair.
    if (human || !Battle_Do_Check_If_Set_For(_ID_From, _ID_To, f.from_kind, f.to_kind))
        Battle_Do_Set_Or_Cancel_Troops_Into_Hundred("Hundred_Set", _ID_From, _ID_To, f.from_kind, f.to_kind);

    // 3.
    h.ATK_P_AttackedRegion = _ID_To;
    f.attacker = f.from.army().Army_CurrentOwner;
    f.attacker_word = kinds::holder_of(f.from_kind);
    f.defender_word = kinds::holder_of(f.to_kind);
    if (f.to.reg) {
        f.region_owner = f.to.reg->MyData->Reg_CurrentOwner;
        f.has_army = f.to.present();
        f.defender = f.has_army ? f.to.army().Army_CurrentOwner : f.region_owner;
        f.at_war = h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(f.attacker, f.region_owner) == "war";
    } else {
        f.defender = f.to.army().Army_CurrentOwner;
    }
    const DataClass_Ctr* attacker = hub_objects::country_data(h, f.attacker);
    const DataClass_Ctr* defender = hub_objects::country_data(h, f.defender);
    int& a = Battle_Attacker_Type_1_Hundred_Amt;
    int& d = Battle_Defender_Type_1_Hundred_Amt;
    const bool attacker_ahead = Battle_Attacker_Types_All_Hundred_Amt >= Battle_Defender_Types_All_Hundred_Amt;
    const bool defender_ahead = Battle_Defender_Types_All_Hundred_Amt >= Battle_Attacker_Types_All_Hundred_Amt;

    // 4. Without an age there is nothing to fight with.
    int restore = 0;
    const Str age = h.MyData ? h.MyData->Game_GameAge : kNull;
    if (age != kNull) {
        // 5. An undefended region at war fights with 50; then the support fire of both sides.
        const int a0 = a;
        if (f.at_war && !f.has_army && d <= 0) d += 50;
        d -= Battle_Attacker_Type_2_Hundred_Damage_Amt + Battle_Attacker_Type_3_Hundred_Damage_Amt;
        a -= Battle_Defender_Type_2_Hundred_Damage_Amt + Battle_Defender_Type_3_Hundred_Damage_Amt;
        // 6.
        const int line2 = highest_tier(attacker, line_2);
        const battle_rules::Thresholds t = battle_rules::thresholds(a0, highest_tier(attacker, line_1), line2);
        restore = t.restore;
        // 7.
        battle_rules::infantry_rounds(a, d, line2, highest_tier(defender, line_2), t.weak, t.strong);
        // 8. Support squads killed by the other side's squads and covered by their own side's.
        const int attackers[3] = {Battle_Attacker_Type_1_UnitInArmy_Amt, Battle_Attacker_Type_2_UnitInArmy_Amt,
                                  Battle_Attacker_Type_3_UnitInArmy_Amt};
        const int defenders[3] = {Battle_Defender_Type_1_UnitInArmy_Amt, Battle_Defender_Type_2_UnitInArmy_Amt,
                                  Battle_Defender_Type_3_UnitInArmy_Amt};
        const battle_rules::SupportLosses l = battle_rules::support_losses(attackers, defenders, researched(attacker, line_2, 0));
        // 9.
        lose_support(Battle_Defender_Type_2_Hundred_Amt, l.kill_1, l.cover_8, attacker_ahead);
        lose_support(Battle_Defender_Type_3_Hundred_Amt, l.kill_2, l.cover_7, attacker_ahead);
        lose_support(Battle_Attacker_Type_2_Hundred_Amt, l.kill_5, l.cover_4, defender_ahead);
        lose_support(Battle_Attacker_Type_3_Hundred_Amt, l.kill_6, l.cover_3, defender_ahead);
    }
    // 10.
    if (attacker_ahead) a += restore;
    Battle_Do_Set_Or_Cancel_Troops_Into_Hundred("Hundred_Cancel", _ID_From, _ID_To, f.from_kind, f.to_kind);

    // 11. The winner's ranks rise.
    const bool victory = attacker_ahead || h.Tutorial_IsOn;
    Battle_BattleResult = victory ? kVictory : kDefeat;
    if (victory) {
        Battle_Do_Up_Rangs(_ID_From, f.from_kind);
    } else if (f.defender_unit()) {
        Battle_Do_Up_Rangs(_ID_To, f.to_kind);
    }
    // 12.
    if (human) {
        draw_ranks(h, f.from.army(), h.ATK_P_AS_TroopSlots_Rangs);
        if (f.defender_unit()) draw_ranks(h, f.to.army(), h.ATK_P_DS_TroopSlots_Rangs);
    }

    if (victory) {
        // 13. The first draw is discarded; the second decides whether a beaten unit with squads left
        // retreats.
        h.random_range(0, 100);
        const int e = h.random_range(0, 100);
        const bool chance = (researched(defender, line_3, 2) && e < 91) || (researched(defender, line_3, 1) && e < 61) ||
                            (researched(defender, line_3, 0) && e < 31) || (!researched(defender, line_3, 0) && e < 16);
        const bool may_retreat = chance && Battle_Defender_Type_All_UnitsInArmy_Amt > 0;
        if (f.defender_unit()) {
            TroopSlots_DoRefreshTroopsOrder_InArmy(_ID_To, f.defender_word);
            if (may_retreat) {
                Army_Or_Ship_Do_Action("RetreatOrDisband", _ID_To, f.to_kind);
            } else {
                h.WhatWasSelectedLast = f.defender_word;
                Army_DisbandArmy(_ID_To);
            }
        } else {
            TroopSlots_DoRefreshTroopsOrder_InArmy(_ID_To, kinds::kGarrison);
        }
        Army_Or_Ship_Move(_ID_From, _ID_To, f.from_kind, f.to_kind);
        if (f.at_war) Reg_Do_ChangeOwner(_ID_To, f.attacker);
        // A ship that won a region stands there as an army, an army that won a sea as a ship.
        f.attacker_word = kinds::holder_of(f.to_kind);
        TroopSlots_DoRefreshTroopsOrder_InArmy(_ID_To, f.attacker_word);
    } else {
        // 14.
        TroopSlots_DoRefreshTroopsOrder_InArmy(_ID_To, f.defender_unit() ? f.defender_word : kinds::kGarrison);
        DataClass_Army& unit = f.from.army();
        unit.Army_MovePoints = std::max(0, unit.Army_MovePoints - 1);
        TroopSlots_DoRefreshTroopsOrder_InArmy(_ID_From, f.attacker_word);
    }

    // 15.
    if (human) show_result(h, f, victory);

    // 16. An attacker without squads ends where it stands; 17. so does a beaten defender unit, while
    // an emptied garrison stays.
    if (Battle_Attacker_Type_All_UnitsInArmy_Amt <= 0) {
        h.WhatWasSelectedLast = f.attacker_word;
        Army_DisbandArmy(victory ? _ID_To : _ID_From);
    }
    if (!victory && Battle_Defender_Type_All_UnitsInArmy_Amt <= 0 && f.defender_unit()) {
        h.WhatWasSelectedLast = f.defender_word;
        Army_DisbandArmy(_ID_To);
    }
}
