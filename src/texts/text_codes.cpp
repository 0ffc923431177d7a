/*
 * Turns the string keys of questions, offers and events into row numbers of text tables. Five
 * constant tables pair each key with its number, and the public functions look keys up in them
 * through one shared linear search. The two item-row functions share a table and settle
 * "vassalageBr" and "freedom" themselves before searching it. There is no changing state, so calls
 * may come in any order. A caller has to test for -1 before it uses a result as an index.
 */
#include "texts/text_codes.h"

#include <array>

namespace {

// One key and the row it stands for. The row is stored rather than taken from the entry's
// position, so two keys can share a row, rows can start above 0 or leave gaps, and reordering a
// table changes no result.
struct Code {
    // A view that owns nothing; the tables below point it at string literals, which live as long
    // as the program.
    std::string_view key;
    int index;
};

// N is deduced from the table, so one search serves tables of different lengths. The scan is
// linear, at most 49 comparisons for the longest table, and needs no sorted order.
template <std::size_t N>
int find(const std::array<Code, N>& codes, std::string_view key) {
    for (const Code& code : codes) {
        // The comparison is exact and case-sensitive: "War" does not match "war". The first match
        // wins, so a key entered twice in one table would only ever give its first number.
        if (code.key == key) return code.index;
    }
    // 0 is a real row in kQuestions and kEvents, so a miss needs a value outside the rows.
    return -1;
}

// 49 keys cover the 47 rows 0 to 46, because both Region_Vassalise keys give 13 and both Menu keys
// give 14. The array size must be changed together with the entries: too many entries do not
// compile, while too few leave blank ones with an empty key and index 0, and an empty string would
// then find row 0 instead of -1. The same holds for the other tables.
constexpr std::array<Code, 49> kQuestions{{
    {"CompleteTurn", 0},
    {"CH_P_Upgrade_Region_Lvl", 1},
    {"CH_P_Upgrade_Barrack_Lvl", 2},
    {"CH_P_Upgrade_Garrison_Lvl", 3},
    {"CH_P_Upgrade_Wall_Lvl", 4},
    {"CH_P_Upgrade_Port_Lvl", 5},
    {"CH_P_Building_Destroy", 6},
    {"CH_P_Army_Hire", 7},
    {"CH_P_Army_Disband", 8},
    {"CH_P_Troop_Disband", 9},
    {"ReferToRegion", 10},
    {"ReferToArmy", 11},
    {"ReferToShip", 12},
    {"CH_P_Region_Vassalise", 13},
    {"ATK_P_Region_Vassalise", 13},
    {"PAU_P_Menu", 14},
    {"GVD_P_Menu", 14},
    {"PAU_P_Exit", 15},
    {"SAV_P_SaveTo_AutoSave_Slot", 16},
    {"SAV_P_SaveTo_Busy_Slot", 17},
    {"SAV_P_Load", 18},
    {"SAV_P_Delete", 19},
    {"TCK_Cancel_Research", 20},
    {"CTR_P_MinusRecruits", 21},
    {"CTR_P_Destroy_Buildings_Gold", 22},
    {"CTR_P_Destroy_Buildings_Food", 23},
    {"CTR_P_Destroy_Buildings_Recruits", 24},
    {"CTR_P_Destroy_Buildings_All", 25},
    {"CTR_P_Build_Buildings_Gold", 26},
    {"CTR_P_Build_Buildings_Food", 27},
    {"CTR_P_Build_Buildings_Recruits", 28},
    {"CTR_P_Upgrade_Level_Of_Region", 29},
    {"CTR_P_Upgrade_Level_Of_Garrison", 30},
    {"CTR_P_Upgrade_Level_Of_Port", 31},
    {"CTR_P_Upgrade_Level_Of_Wall", 32},
    {"CTR_P_Armies_HireArmies", 33},
    {"CTR_P_Armies_HireTroops", 34},
    {"CTR_P_Terminate_Pass", 35},
    {"CTR_P_Terminate_Trade", 36},
    {"CTR_P_Terminate_Alliance", 37},
    {"CTR_P_Declare_War", 38},
    {"CTR_P_Offer_Peace", 39},
    {"EVL_P_Accept_All", 40},
    {"EVL_P_Reject_All", 41},
    {"EVL_P_Clean_Unimportant", 42},
    {"EVL_P_Clean_All", 43},
    {"CTR_P_Offer_Pact", 44},
    {"CTR_P_Offer_Trade", 45},
    {"CTR_P_Offer_Alliance", 46},
}};

// Numbering starts at 1, so no kind yields entry 0. These numbers are not interchangeable with the
// item rows below: "trade" is 10 here but 7 in kItemRows, and "war" has no item row at all. A "Br"
// kind directly follows its plain kind, as with "pact" 12 and "pactBr" 13.
constexpr std::array<Code, 27> kOfferKinds{{
    {"war", 1},          {"peace", 2},          {"i_JoinWar", 3},      {"you_JoinWar", 4},
    {"vassalage", 5},    {"vassalageBr", 6},    {"freedom", 7},        {"alliance", 8},
    {"allianceBr", 9},   {"trade", 10},         {"tradeBr", 11},       {"pact", 12},
    {"pactBr", 13},      {"pass", 14},          {"passBr", 15},        {"regionSend", 16},
    {"regionAsk", 17},   {"technologySend", 18}, {"technologyAsk", 19}, {"goldSend", 20},
    {"goldAsk", 21},     {"foodSend", 22},      {"foodAsk", 23},       {"recruitsSend", 24},
    {"recruitsAsk", 25}, {"attitudePlus", 26},  {"attitudeMinus", 27},
}};

// The rows of a bundle of several items and of an answer: the same order, up to the freedom rows.
constexpr std::array<Code, 18> kItemRows{{
    {"i_JoinWar", 2},     {"you_JoinWar", 3},   {"peace", 4},           {"vassalage", 5},
    {"alliance", 6},      {"trade", 7},         {"pact", 8},            {"pass", 9},
    {"regionSend", 10},   {"regionAsk", 11},    {"technologySend", 12}, {"technologyAsk", 13},
    {"goldSend", 14},     {"goldAsk", 15},      {"foodSend", 16},       {"foodAsk", 17},
    {"recruitsSend", 18}, {"recruitsAsk", 19},
}};

// Rows 2 to 5 are left out on purpose of the numbering: each "Br" key takes the row its plain kind
// has in kItemRows, so "allianceBr" gives 6 just as "alliance" does there. The plain names are not
// keys here, so "alliance" itself gives -1. A change to rows 6 to 9 in one table has to be matched
// in the other.
constexpr std::array<Code, 5> kTerminatedRows{{
    {"war", 1}, {"allianceBr", 6}, {"tradeBr", 7}, {"pactBr", 8}, {"passBr", 9},
}};

// The first key has index 0, so a found event must be told from a miss by comparing with -1 or
// testing for a negative number, not by testing for non-zero.
constexpr std::array<Code, 7> kEvents{{
    {"notEnoughGoldForMaintenanceOfArmy", 0},
    {"notEnoughFoodForMaintenanceOfArmy", 1},
    {"notEnoughGoldForMaintenanceOfRecruits", 2},
    {"notEnoughFoodForMaintenanceOfRecruits", 3},
    {"yourOwnerLostRegions", 4},
    {"youHaveBeenVassalized", 5},
    {"yourOwnerHasBeenVassalized", 6},
}};

}  // namespace

// The result cannot be turned back into a key: 14 may come from "PAU_P_Menu" or "GVD_P_Menu". Code
// that must tell the two apart has to keep the string.
int question_index(std::string_view key) { return find(kQuestions, key); }

// The result can be 26 or 27 for the attitude notices, which lie past the last entry of the button
// names, so a caller indexing that shorter table has to rule them out first.
int offer_kind_index(std::string_view kind) { return find(kOfferKinds, kind); }

// Kinds outside the bundle items, such as "war", "pactBr" or "attitudePlus", pass both steps and
// give -1.
int offer_list_row(std::string_view kind) {
    // Neither kind is in kItemRows, so without this line both would give -1. The table ends at 19,
    // and 20 is the next row.
    if (kind == "vassalageBr" || kind == "freedom") return 20;
    return find(kItemRows, kind);
}

// Agrees with offer_list_row up to row 19 and on "vassalageBr"; the two part at "freedom", which
// is 20 there and 21 here. Using one function's result with the other's table would therefore pick
// the wrong row for that kind.
int offer_answer_row(std::string_view kind) {
    if (kind == "vassalageBr") return 20;
    // Has a row of its own here, which is why the two kinds are tested separately and cannot
    // simply be added to the shared kItemRows with one number each.
    if (kind == "freedom") return 21;
    // The ordinary items come from the shared table: "goldAsk" gives 15 here and in
    // offer_list_row. Changing a number in kItemRows moves the row in both text tables at once.
    return find(kItemRows, kind);
}

// "tradeBr" gives 7, the row "trade" has in the item list. "vassalageBr" and "freedom" have no row
// here and give -1, although both item-row functions accept them.
int terminated_row(std::string_view kind) { return find(kTerminatedRows, kind); }

// An event key added to kEvents needs its message at the same index in the text table, in each
// language that fills it.
int event_message_index(std::string_view event_key) { return find(kEvents, event_key); }
