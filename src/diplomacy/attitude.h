// How an accepted bundle changes the attitudes of its receiver (me) and its sender towards each other:
// one amount d, made of random terms. Offers of peace, treaties, freedom, help in war, regions,
// technologies and resources raise it; a declaration of war, broken treaties and demands backed by a
// threat lower it. Every term reads the counterpart context that the receiver computed for the sender
// while the bundle was pending, and my own region and enemy counts before the bundle took effect, so
// d describes the two countries as they stood when the bundle arrived.
//
// R(a, b) is a whole number a <= x < b drawn from the given source, anew for every term whose
// condition holds, in the order of the blocks and of the terms within them (R(1, 2), always 1, is
// drawn too, so a seeded sequence of draws stays the same). Divisions drop the remainder.
#pragma once

#include "diplomacy/counterpart_context.h"
#include "platform/random.h"

namespace attitude {

// What d reads of me besides the context.
struct Mine {
    int id = 0;       // my country id
    int regions = 0;  // my Ctr_Regions_Amt before the bundle
    int enemies = 0;  // my Ctr_Enemies_Amt before the bundle
};

// The amount d of an accepted bundle; threat: the bundle came as a demand (IsThreat "YES").
long long change(const Dip_C_Context& c, const Mine& me, bool threat, tabula::RandomSource& random);

}  // namespace attitude
