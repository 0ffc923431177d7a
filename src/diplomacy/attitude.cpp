#include "diplomacy/attitude.h"

namespace attitude {
namespace {

using Num = long long;

// The sum being built, with the draw of each term.
class Amount {
public:
    explicit Amount(tabula::RandomSource& random) : random_(random) {}

    Num R(int a, int b) { return random_.range(a, b); }
    // + R(a, b) when the condition holds (nothing is drawn otherwise).
    void add(bool when, int a, int b) {
        if (when) d += R(a, b);
    }
    void sub(bool when, int a, int b) {
        if (when) d -= R(a, b);
    }

    Num d = 0;

private:
    tabula::RandomSource& random_;
};

// A resource given as a gift (blocks 10 to 12): how much it adds depends on whether the sender's
// demand of the same kind was decided at least a turn ago, then on the amount against three steps.
struct GiftScale {
    int unit;        // step 1: + amount / unit from this amount on...
    int cap_from;    // ... up to this amount, else + cap
    int cap;
    int second;      // step 2 from this amount on: + amount x e / second ...
    int second_max;  // ... while below this product, else + second_cap
    int second_cap;
    int extras_from;  // step 3 from this amount on
    int lump;         // without a recent demand decision: + R(1, 2) x amount / lump from lump on
};

// The terms of step 3 that differ between the kinds.
struct GiftExtras {
    int war_a, war_b;            // war against my enemies
    int religion_from;           // the same religion from this amount on
    int enemies_a, enemies_b;    // I have an enemy
};

void gift(Amount& d, const Dip_C_Context& c, const Mine& me, Num amount, int last_ask_turns_ago, const GiftScale& s,
          const GiftExtras& x) {
    if (amount < 1) return;
    if (last_ask_turns_ago < 1) {
        if (amount >= s.lump) d.d += d.R(1, 2) * amount / s.lump;
        return;
    }
    bool second = false;
    if (amount >= s.unit) {
        d.d += amount < s.cap_from ? amount / s.unit : s.cap;
        second = true;
    } else if (amount >= s.second) {
        second = true;
    }
    if (second) {
        const Num e = d.R(1, 2);
        d.d += amount * e < s.second_max ? amount * e / s.second : s.second_cap;
    }
    if (amount >= s.extras_from) {
        d.add(c.Dip_C_War_Agnst_My_Enemies >= 1, x.war_a, x.war_b);
        d.add(c.Dip_C_Alliance_With_My_Allies >= 1, 1, 4);
        if (c.Dip_C_Offers_Or_Has_Trade) {
            d.add(true, 1, 3);
            d.add(true, 1, 2);
        }
        d.add(amount >= x.religion_from && !c.Dip_C_Another_Religion_Religion, 2, 5);
        d.add(me.enemies >= 1, x.enemies_a, x.enemies_b);
    }
}

// Blocks 8 and 9: what is offered against what is asked of the same kind.
void exchange(Amount& d, Num offered, Num asked, int even_a, int even_b) {
    if (offered < 1) return;
    if (offered == asked) {
        d.add(true, even_a, even_b);
    } else if (offered - asked >= 1) {
        d.d += (offered - asked) * d.R(4, 9);
    }
}

}  // namespace

long long change(const Dip_C_Context& c, const Mine& me, bool threat, tabula::RandomSource& random) {
    Amount d(random);
    const bool larger = c.Dip_C_Regions_Amt >= me.regions;  // the counterpart's regions >= mine
    const bool no_lead = c.Dip_C_Leads_War_Agnst_My_Owner_Vassals_Allies <= 0;
    const bool fights_my_enemies = c.Dip_C_War_Agnst_My_Enemies >= 1;
    const bool allied_to_my_allies = c.Dip_C_Alliance_With_My_Allies >= 1;
    const bool same_base = !c.Dip_C_Another_Religion_Base;
    const bool same_religion = !c.Dip_C_Another_Religion_Religion;
    const bool no_trade_with_enemies = c.Dip_C_Trade_With_My_Enemies <= 0;

    // 1. Peace offered.
    if (c.Dip_C_Offers_Peace) {
        d.add(true, 14, 24);
        d.add(c.Dip_C_Regions_Amt > me.regions, 4, 8);
        d.add(c.Dip_C_Alliance_With_My_Enemies <= 0, 3, 6);
        d.add(no_lead, 6, 12);
        d.add(fights_my_enemies, 7, 14);
    }
    // 2. Pact offered.
    if (c.Dip_C_Offers_Pact) {
        d.add(true, 5, 9);
        d.add(larger, 2, 5);
        d.add(c.Dip_C_Is_Trade, 1, 3);
        d.add(c.Dip_C_Is_Pass, 2, 4);
        d.add(no_trade_with_enemies, 1, 2);
        d.add(no_lead, 1, 3);
        d.add(fights_my_enemies, 1, 2);
        d.add(allied_to_my_allies, 1, 2);
        d.add(same_base, 1, 2);
    }
    // 3. Passage offered.
    if (c.Dip_C_Offers_Pass) {
        d.add(true, 6, 12);
        d.add(larger, 1, 4);
        d.add(c.Dip_C_Is_Trade, 1, 3);
        d.add(c.Dip_C_Is_Pact, 2, 4);
        d.add(no_trade_with_enemies, 1, 2);
        d.add(no_lead, 1, 3);
        d.add(fights_my_enemies, 4, 6);
        d.add(allied_to_my_allies, 1, 2);
        d.add(same_base, 1, 2);
        d.add(same_religion, 1, 3);
    }
    // 4. Trade offered.
    if (c.Dip_C_Offers_Trade) {
        d.add(true, 7, 15);
        d.add(larger, 1, 4);
        d.add(c.Dip_C_Is_Ally, 4, 8);
        if (c.Dip_C_Is_Pact) {
            d.add(true, 2, 4);
            d.add(true, 2, 5);
        }
        d.add(no_trade_with_enemies, 1, 4);
        d.add(no_lead, 1, 3);
        d.add(fights_my_enemies, 2, 4);
        d.add(allied_to_my_allies, 1, 2);
        d.add(same_base, 1, 2);
        d.add(same_religion, 1, 2);
    }
    // 5. Alliance offered.
    if (c.Dip_C_Offers_Alliance) {
        d.add(true, 14, 25);
        d.add(larger, 3, 6);
        d.add(c.Dip_C_Offers_Or_Has_Trade, 4, 7);
        d.add(c.Dip_C_Offers_Or_Has_Pact, 2, 4);
        d.add(c.Dip_C_Is_Pass, 2, 4);
        d.add(fights_my_enemies, 3, 7);
        d.add(c.Dip_C_Offers_JoinWar_Agnst_Enemy_of_me_Amount >= 1, 1, 4);
    }
    // 6. Freedom offered (the overlord's "vassalageBr").
    if (c.Dip_C_Offers_Freedom) {
        d.add(true, 16, 33);
        d.add(c.Dip_C_Offers_Alliance, 4, 6);
    }
    // 7. Help against my enemies.
    if (const Num n = c.Dip_C_Offers_JoinWar_Agnst_Enemy_of_me_Amount; n >= 1) {
        d.d += n * d.R(4, 6);
        d.add(c.Dip_C_Asks_Gold <= 0 && c.Dip_C_Asks_Regions <= 0, 8, 12);
        d.add(c.Dip_C_Asks_Tcks_ALL <= 0, 1, 2);
    }
    // 8. Regions, 9. technologies offered against those asked.
    exchange(d, c.Dip_C_Offers_Regions, c.Dip_C_Asks_Regions, 2, 5);
    exchange(d, c.Dip_C_Offers_Tcks_ALL, c.Dip_C_Asks_Tcks_ALL, 1, 4);
    // 10. Gold, 11. food, 12. recruits offered.
    gift(d, c, me, c.Dip_C_Offers_Gold, c.Dip_C_Gold_LastAsk_TurnsAgo, {250, 5250, 20, 200, 2200, 10, 100, 5000},
         {2, 4, 200, 3, 5});
    gift(d, c, me, c.Dip_C_Offers_Food, c.Dip_C_Food_LastAsk_TurnsAgo, {100, 1100, 10, 80, 720, 8, 50, 1000},
         {2, 4, 0, 3, 5});
    gift(d, c, me, c.Dip_C_Offers_Recruits, c.Dip_C_Recruits_LastAsk_TurnsAgo, {100, 1100, 10, 80, 720, 8, 50, 500},
         {2, 5, 0, 3, 6});
    // 13. War declared.
    if (c.Dip_C_Breakes_Peace) {
        d.sub(true, 21, 33);
        if (c.Dip_C_IsVassalOf == me.id) {
            d.sub(true, 8, 17);
            d.sub(true, 16, 32);
        }
        d.sub(c.Dip_C_Is_Ally, 12, 24);
        if (c.Dip_C_Is_Pact) {
            d.sub(true, 6, 12);
            d.sub(true, 3, 6);
            d.sub(true, 3, 6);
            d.sub(true, 3, 6);
        }
        d.sub(c.Dip_C_Another_Religion_Base, 3, 6);
        d.sub(c.Dip_C_Another_Religion_Religion, 2, 4);
    }
    // 14 to 17. Treaties broken without war.
    const bool no_war = !c.Dip_C_Breakes_Peace;
    if (c.Dip_C_Breakes_Alliance && no_war) {
        d.sub(true, 12, 24);
        d.sub(c.Dip_C_Another_Religion_Base, 3, 6);
        d.sub(c.Dip_C_Another_Religion_Religion, 2, 4);
    }
    if (c.Dip_C_Breakes_Trade && no_war) {
        d.sub(true, 8, 16);
        d.sub(c.Dip_C_Another_Religion_Base, 2, 4);
        d.sub(c.Dip_C_Another_Religion_Religion, 1, 2);
    }
    if (c.Dip_C_Breakes_Pass && no_war) {
        d.sub(true, 4, 8);
        d.sub(c.Dip_C_Is_Neighbor_Of_Enemy, 2, 5);
    }
    d.sub(c.Dip_C_Breakes_Pact && no_war, 3, 8);
    // 18. Demands backed by a threat.
    if (threat) {
        if (const Num n = c.Dip_C_Asks_JoinWar_Amount; n >= 1) d.d -= n * d.R(3, 6);
        if (c.Dip_C_Asks_Regions >= 1) {
            d.sub(true, 2, 4);
            if (const Num k = Num{c.Dip_C_Asks_Regions} - c.Dip_C_Offers_Regions; k >= 1) d.d -= k * d.R(3, 5);
        }
        if (c.Dip_C_Asks_Tcks_ALL >= 1) {
            d.sub(true, 2, 4);
            if (const Num k = Num{c.Dip_C_Asks_Tcks_ALL} - c.Dip_C_Offers_Tcks_ALL; k >= 1) d.d -= k * d.R(2, 4);
        }
        d.sub(c.Dip_C_Asks_Gold >= 100, 2, 5);
        d.sub(c.Dip_C_Asks_Food >= 50, 2, 5);
        d.sub(c.Dip_C_Asks_Recruits >= 100, 2, 5);
    }
    return d.d;
}

}  // namespace attitude
