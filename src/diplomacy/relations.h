// The writers of the relations between two countries. Every change of a relation goes through them,
// so the records keep what the diplomacy relies on:
//   - war, alliance, trade, pact and passage are written on both sides in one step, to the same value;
//   - Ctr_Enemies_Amt, Ctr_Allies_Amt and Ctr_Trades_Amt of both countries move with the entries, so
//     each equals the number of "YES" entries of its array;
//   - a vassal link stands in its three places: the overlord's Octrs_IsMyVassal entry, the vassal's
//     Ctr_IsVassalOf and the overlord's Ctr_Vassals_Amt; a country has one overlord at most, and no
//     chain of overlords comes back to where it started;
//   - the attitudes of a pair change together and stay within -100..100.
// Writers store only "YES" or "NO", so an entry that no writer touched stays unset (which every test
// reads as not holding). Each refuses, writing nothing and answering false, a relation of a country
// with itself and an id outside the roster (the hub's country objects with their records bound).
//
// They keep no rule between relations: a war does not end the treaties of the pair by itself (the
// declaration of war ends each of them through these writers, with its own counter resets).
#pragma once

#include <array>
#include <vector>

#include "records/records.h"

struct GamePlayScr;

namespace relations {

// The five statuses held on both sides.
enum class Status { War, Alliance, Trade, Pact, Pass };

// The array of a status, and the count kept with it (null for pact and passage).
tabula::StrArray DataClass_Ctr::*flags_of(Status s);
int DataClass_Ctr::*count_of(Status s);

// The status holds between the country of the record and country other: its entry there is "YES".
bool holds(const DataClass_Ctr& record, Status s, int other);

// Sets the status between a and b on both sides: "YES" when on, "NO" when off. A side's count rises
// when its entry becomes "YES" and falls only when an entry that held becomes "NO", so ending what no
// longer holds changes no count.
bool set(GamePlayScr& h, Status s, int a, int b, bool on);

// vassal becomes overlord's vassal. A vassal of another overlord is released from that one first.
// Also refused: a link that would close a chain of overlords (overlord is vassal's vassal, directly
// or further down).
bool vassal_set(GamePlayScr& h, int vassal, int overlord);
// The link of overlord and vassal ends: the overlord's entry "NO" (its count falls when the entry
// held) and the vassal's Ctr_IsVassalOf -1 when it named that overlord.
bool vassal_end(GamePlayScr& h, int overlord, int vassal);

// The attitudes of a and b towards each other: both set to value, or both moved by by; either way kept
// within -100..100.
bool attitudes_set(GamePlayScr& h, int a, int b, int value);
bool attitudes_add(GamePlayScr& h, int a, int b, int by);
inline constexpr int kAttitudeMin = -100, kAttitudeMax = 100;

// Octrs_War_MyRegsAtStart of a war's two sides: each side's entry at the other is its own region count.
bool war_regions_at_start(GamePlayScr& h, int a, int b);

// The 19 Changed_Counters: the turns since the last decision on one kind of item between two
// countries. A decision resets the seven relation counters on both sides and the twelve join-war,
// send and ask counters on the sender's side only.
enum class Changed {
    Attitudes,
    War,
    Trade,
    Pact,
    Pass,
    Alliance,
    Vassalage,
    I_JoinWar,
    You_JoinWar,
    I_Send_Gold,
    I_Ask_Gold,
    I_Send_Food,
    I_Ask_Food,
    I_Send_Recruits,
    I_Ask_Recruits,
    I_Send_Technology,
    I_Ask_Technology,
    I_Send_Region,
    I_Ask_Region,
};
struct Counter {
    Changed id;
    std::vector<int> DataClass_Ctr::*entries;
    bool both_sides;  // the reset touches the receiver's entry at the sender too
};
inline constexpr std::size_t kChangedCounters = 19;
// In the order of Changed.
const std::array<Counter, kChangedCounters>& changed_counters();
const Counter& counter(Changed c);

// A decision between sender and receiver resets the counter to value (0, or 1 where a vassal or an
// alliance is handed on): the sender's entry at the receiver, and for a counter of both sides the
// receiver's entry at the sender as well.
bool counter_reset(GamePlayScr& h, Changed c, int sender, int receiver, int value = 0);

}  // namespace relations
