// Battle strength: the two sides of a battle turned into hundreds, damages and totals, and after the
// fight the squads that what is left of the hundreds no longer covers removed.
#include <algorithm>

#include "military/places.h"
#include "platform/str_array.h"

using tabula::kNull;
using tabula::kYES;
using tabula::Str;

namespace {

// Strength values by troop tier (support types have tiers 0 and 1 only). The weak row of the support
// types depends on the age group; with no age every value is 0.
struct Row {
    int base[3];
    int per_rank[3];
    int of(int tier, int rank) const { return base[tier] + per_rank[tier] * rank; }
};
struct Support {
    int hundred[3];  // per squad
    Row strong, medium, weak;
};
struct Strengths {
    Row infantry;
    Support type2, type3;
    const Support& support(int type) const { return type == 2 ? type2 : type3; }
};

constexpr Row kInfantry{{100, 150, 200}, {10, 15, 20}};
constexpr Row kType2Strong{{120, 140, 0}, {18, 21, 0}};
constexpr Row kType2Medium{{30, 35, 0}, {4, 5, 0}};
constexpr Row kType3Strong{{160, 190, 0}, {24, 28, 0}};
constexpr Row kType3Medium{{40, 45, 0}, {6, 7, 0}};

constexpr Strengths kNoAge{};
constexpr Strengths kModern{kInfantry,
                            {{1, 1, 0}, kType2Strong, kType2Medium, {{15, 18, 0}, {2, 3, 0}}},
                            {{1, 1, 0}, kType3Strong, kType3Medium, {{20, 24, 0}, {3, 4, 0}}}};
constexpr Strengths kOld{kInfantry,
                         {{1, 1, 0}, kType2Strong, kType2Medium, {{80, 90, 0}, {12, 13, 0}}},
                         {{1, 1, 0}, kType3Strong, kType3Medium, {{120, 140, 0}, {18, 21, 0}}}};

// The ages with walls; every other age is modern.
bool old_age(Str age) { return age == "1800" || age == "1700" || age == "400" || age == "-200"; }

// One side of the scratch state: its slot copies and its numbers.
struct Side {
    tabula::StrArray& slots;
    std::vector<int>& ranks;
    int* units[4];  // squads of types 1..3 at 1..3, all squads at 0
    int* hundred[4];  // hundreds of types 1..3
    int* damage[4];   // damage of types 2 and 3
    int& total;

    int count(int type) const { return *units[type]; }
};

Side attacker_side(MilitaryHub& h) {
    return {h.Battle_Attacker_Slots_Types,
            h.Battle_Attacker_Slots_Rangs,
            {&h.Battle_Attacker_Type_All_UnitsInArmy_Amt, &h.Battle_Attacker_Type_1_UnitInArmy_Amt,
             &h.Battle_Attacker_Type_2_UnitInArmy_Amt, &h.Battle_Attacker_Type_3_UnitInArmy_Amt},
            {nullptr, &h.Battle_Attacker_Type_1_Hundred_Amt, &h.Battle_Attacker_Type_2_Hundred_Amt,
             &h.Battle_Attacker_Type_3_Hundred_Amt},
            {nullptr, nullptr, &h.Battle_Attacker_Type_2_Hundred_Damage_Amt, &h.Battle_Attacker_Type_3_Hundred_Damage_Amt},
            h.Battle_Attacker_Types_All_Hundred_Amt};
}
Side defender_side(MilitaryHub& h) {
    return {h.Battle_Defender_Slots_Types,
            h.Battle_Defender_Slots_Rangs,
            {&h.Battle_Defender_Type_All_UnitsInArmy_Amt, &h.Battle_Defender_Type_1_UnitInArmy_Amt,
             &h.Battle_Defender_Type_2_UnitInArmy_Amt, &h.Battle_Defender_Type_3_UnitInArmy_Amt},
            {nullptr, &h.Battle_Defender_Type_1_Hundred_Amt, &h.Battle_Defender_Type_2_Hundred_Amt,
             &h.Battle_Defender_Type_3_Hundred_Amt},
            {nullptr, nullptr, &h.Battle_Defender_Type_2_Hundred_Damage_Amt, &h.Battle_Defender_Type_3_Hundred_Damage_Amt},
            h.Battle_Defender_Types_All_Hundred_Amt};
}

std::size_t slots_of(const Side& s) { return std::min({kRecordTroopSlots, s.slots.size(), s.ranks.size()}); }

// The support pairing's partners of one side: I2 and I3 the infantry that can back a strong type-2
// or type-3 squad (at most five each), P2 and P3 the support squads that back each other.
struct Partners {
    int i2, i3, p2, p3;
};

// The strength of one squad added to its side.
void add_strength(const Side& s, const Strengths& st, TroopKey key, int rank, Partners& p) {
    if (key.type == 1) {
        *s.hundred[1] += st.infantry.of(key.tier, rank);
        return;
    }
    const Support& sup = st.support(key.type);
    *s.hundred[key.type] += sup.hundred[key.tier];
    int& infantry = key.type == 2 ? p.i2 : p.i3;
    const Row* row = nullptr;
    if (infantry >= 1) {
        row = &sup.strong;
        --infantry;
    } else if (p.p3 >= 1) {
        row = &sup.medium;
        --p.p3;
    } else if (p.p2 >= 1) {
        row = &sup.weak;
        --p.p2;
    }
    if (row) *s.damage[key.type] += row->of(key.tier, rank);
}

// The composition advantage of side a over side b, in percent of b's infantry hundred.
int advantage(const Side& a, const Side& b) {
    const int a1 = a.count(1), a2 = a.count(2), a3 = a.count(3);
    const int b2 = b.count(2), b3 = b.count(3);
    if (a1 < 2) return 0;
    int base = 0;
    if (a3 >= 1) {
        base = b3 >= 1 ? 0 : b2 >= 1 ? 5 : a2 >= 1 ? 20 : 10;
    } else {
        base = a2 >= 1 && b2 == 0 && b3 == 0 ? 10 : 0;
    }
    return base + 3 * std::max(0, a2 - b2) + 5 * std::max(0, a3 - b3);
}

// The defender of a battle: the slots (and ranks, none for a garrison) it is read from and written
// back to, and the country that owns the place.
struct Defender {
    tabula::StrArray* slots = nullptr;
    std::vector<int>* ranks = nullptr;
    int country = -1;
    RegScr* region = nullptr;
};

Defender defender_of(const GamePlayScr& h, Str kind, int id) {
    Defender d;
    if (kind == kinds::kGarrison || kinds::place_of(kind) == kinds::kRegion) {
        RegScr* r = hub_objects::region(h, id);
        if (!r) return d;
        d.region = r;
        d.country = r->MyData->Reg_CurrentOwner;
        if (kind != kinds::kGarrison && r->MyData->Reg_HasArmy == kYES) {
            d.slots = &r->Army_Mydata->Army_TroopSlots;
            d.ranks = &r->Army_Mydata->Army_TroopRangs;
        } else {
            d.slots = &r->MyData->Reg_GarrisonSlots;
        }
    } else if (kinds::place_of(kind) == kinds::kSea) {
        if (SeaScr* s = hub_objects::sea(h, id)) {
            d.slots = &s->Army_Mydata->Army_TroopSlots;
            d.ranks = &s->Army_Mydata->Army_TroopRangs;
        }
    }
    return d;
}

Str normal_kind(Str kind) { return kind == kinds::kGarrison ? kinds::kGarrison : kinds::place_of(kind); }

// Copies a unit's slots and ranks into a side and reads each key once.
void copy_in(const Side& side, const tabula::StrArray* slots, const std::vector<int>* ranks, TroopKey (&keys)[kRecordTroopSlots]) {
    for (std::size_t i = 0; i < slots_of(side); ++i) {
        const Str slot = slots && i < slots->size() ? (*slots)[i] : kNull;
        side.slots[i] = slot;
        side.ranks[i] = ranks && i < ranks->size() ? (*ranks)[i] : 0;
        keys[i] = troop_key(slot);
    }
}

void write_back(const Side& side, tabula::StrArray* slots, std::vector<int>* ranks) {
    for (std::size_t i = 0; i < slots_of(side); ++i) {
        if (slots && i < slots->size()) (*slots)[i] = side.slots[i];
        if (ranks && i < ranks->size()) (*ranks)[i] = side.ranks[i];
    }
}

}  // namespace

bool MilitaryHub::Battle_Do_Check_If_Set_For(int _ID_From, int _ID_To, Str _Type_From, Str _Type_To) const {
    if (!Battle_Set_IsOn || _ID_From != Battle_Set_ID_From || _ID_To != Battle_Set_ID_To) return false;
    if (kinds::place_of(_Type_From) != Battle_Set_Type_From) return false;
    const Str to = normal_kind(_Type_To);
    return to == Battle_Set_Type_To || (Battle_Set_Type_To == kinds::kGarrison && to == kinds::kRegion);
}

void MilitaryHub::Battle_Do_Set_Or_Cancel_Troops_Into_Hundred(Str _TheMode, int _ID_From, int _ID_To, Str _Type_From,
                                                              Str _Type_To) {
    GamePlayScr& h = hub();
    const bool set = _TheMode == "Hundred_Set";
    const bool cancel = _TheMode == "Hundred_Cancel";
    // A cancel of another pair than the one set would write one unit's survivors into another's slots.
    if (cancel && !Battle_Do_Check_If_Set_For(_ID_From, _ID_To, _Type_From, _Type_To)) return;

    const Str age = h.MyData ? h.MyData->Game_GameAge : kNull;
    Battle_Defender_Wall_IsUsed = false;
    const Strengths* st = &kNoAge;
    if (age != kNull) {
        st = old_age(age) ? &kOld : &kModern;
        Battle_Defender_Wall_IsUsed = old_age(age);
    }
    if (!set && !cancel) return;

    for (tabula::StrArray* a : {&Battle_Attacker_Slots_Types, &Battle_Defender_Slots_Types})
        if (a->size() < kRecordTroopSlots) a->resize(kRecordTroopSlots);
    for (std::vector<int>* a : {&Battle_Attacker_Slots_Rangs, &Battle_Defender_Slots_Rangs})
        if (a->size() < kRecordTroopSlots) a->resize(kRecordTroopSlots);
    const Side sides[2] = {attacker_side(*this), defender_side(*this)};
    const Place from = place_of(h, _Type_From, _ID_From);
    // A garrison that was tested is the garrison that fought, even when the battle names the region
    // (an army standing there keeps its own slots).
    const Defender to = defender_of(h, cancel && Battle_Set_Type_To == kinds::kGarrison ? kinds::kGarrison : _Type_To, _ID_To);

    if (cancel) {
        // Each squad costs the base of its tier, from the last slot down; a squad its side's hundred
        // no longer covers is lost, and the hundred still falls by its cost.
        for (std::size_t j = kRecordTroopSlots; j-- > 0;)
            for (const Side& s : sides) {
                if (j >= slots_of(s)) continue;
                const TroopKey key = troop_key(s.slots[j]);
                if (!key.squad()) continue;
                const int cost = key.type == 1 ? st->infantry.base[key.tier] : st->support(key.type).hundred[key.tier];
                int& hundred = *s.hundred[key.type];
                if (hundred < cost) {
                    s.slots[j] = kNull;
                    s.ranks[j] = 0;
                    --*s.units[key.type];
                    --*s.units[0];
                }
                hundred -= cost;
            }
        if (from) write_back(sides[0], &from.army().Army_TroopSlots, &from.army().Army_TroopRangs);
        if (_Type_To != kinds::kGarrison) write_back(sides[1], to.slots, to.ranks);
        Battle_Set_IsOn = false;
        return;
    }

    // Copy both sides.
    TroopKey keys[2][kRecordTroopSlots] = {};
    copy_in(sides[0], from ? &from.army().Army_TroopSlots : nullptr, from ? &from.army().Army_TroopRangs : nullptr, keys[0]);
    copy_in(sides[1], to.slots, to.ranks, keys[1]);
    const int attacker_country = from ? from.army().Army_CurrentOwner : -1;
    const int defender_country = to.country;

    for (int k = 0; k < 2; ++k) {
        const Side& s = sides[k];
        for (int t = 0; t < 4; ++t) {
            *s.units[t] = 0;
            if (s.hundred[t]) *s.hundred[t] = 0;
            if (s.damage[t]) *s.damage[t] = 0;
        }
        s.total = 0;
        for (std::size_t i = 0; i < slots_of(s); ++i) {
            const TroopKey key = keys[k][i];
            if (!key.squad()) continue;
            ++*s.units[key.type];
            ++*s.units[0];
        }
    }

    Partners partners[2];
    for (int k = 0; k < 2; ++k) {
        const Side& s = sides[k];
        partners[k] = {std::min(s.count(1), 5), std::min(s.count(1), 5), s.count(2), s.count(3)};
    }
    for (std::size_t j = kRecordTroopSlots; j-- > 0;)
        for (int k = 0; k < 2; ++k) {
            const Side& s = sides[k];
            if (j >= slots_of(s)) continue;
            const TroopKey key = keys[k][j];
            if (key.squad()) add_strength(s, *st, key, s.ranks[j], partners[k]);
        }

    // Walls hold against an enemy at war with the region's owner, and always in a garrison test.
    Battle_Defender_Wall_Level = 0;
    const bool garrison = _Type_To == kinds::kGarrison;
    if (Battle_Defender_Wall_IsUsed && to.region &&
        ((defender_country != -1 && h.Ctrs_Do_Detect_Diplomaic_Statuse_Between(attacker_country, defender_country) == "war") ||
         garrison)) {
        const int level = to.region->MyData->Reg_Wall_Lvl;
        Battle_Defender_Wall_Level = level;
        if (level >= 1) {
            const int k = sides[0].count(3) >= 1 ? 5 : 10;
            int& hundred = Battle_Attacker_Type_1_Hundred_Amt;
            hundred -= hundred * level * k / 100;
        }
    }

    // The composition advantage of each side cuts the other's infantry; both use the counts above.
    const int to_defender = advantage(sides[0], sides[1]);
    const int to_attacker = advantage(sides[1], sides[0]);
    if (to_defender >= 1) Battle_Defender_Type_1_Hundred_Amt -= Battle_Defender_Type_1_Hundred_Amt * to_defender / 100;
    if (to_attacker >= 1) Battle_Attacker_Type_1_Hundred_Amt -= Battle_Attacker_Type_1_Hundred_Amt * to_attacker / 100;

    for (const Side& s : sides) s.total = *s.hundred[1] + *s.damage[2] + *s.damage[3];
    Battle_AI_CanAttack =
        static_cast<float>(Battle_Defender_Types_All_Hundred_Amt) * 1.01f <= static_cast<float>(Battle_Attacker_Types_All_Hundred_Amt);

    Battle_Set_IsOn = true;
    Battle_Set_ID_From = _ID_From;
    Battle_Set_ID_To = _ID_To;
    Battle_Set_Type_From = kinds::place_of(_Type_From);
    Battle_Set_Type_To = normal_kind(_Type_To);
}
