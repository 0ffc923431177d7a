// The records as constructed: member names, order and types, and the creation values with the
// capacities the constructors allocate.
#include "records/records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tabula::FieldInfo;
using tabula::FieldKind;
using tabula::RecordInfo;
using tabula::Str;
using tabula::StrArray;

namespace {

// Checks one field of a fresh record: arrays have the given length with every entry 0 or unset; other
// members are 0, 0.0 or unset (or `scalar` for an int).
void expect_fresh(const FieldInfo& f, const void* rec, std::size_t length, int scalar = 0) {
    // The checks below run for many fields from the same lines, so the trace is what tells which
    // field failed.
    SCOPED_TRACE(std::string(f.name));
    // The length matters only to the array kinds and the scalar only to Int, so callers can loop
    // over mixed fields and pass 0 where a value has no meaning.
    switch (f.kind) {
        case FieldKind::Int: EXPECT_EQ(f.of<int>(rec), scalar); break;
        case FieldKind::Float: EXPECT_EQ(f.of<float>(rec), 0.0f); break;
        case FieldKind::Text: EXPECT_TRUE(f.of<Str>(rec).is_unset()); break;
        case FieldKind::IntArray:
            // Comparing with a vector of zeros checks the length and every entry at once; length 0
            // expects an empty array.
            EXPECT_EQ(f.of<std::vector<int>>(rec), std::vector<int>(length, 0));
            break;
        case FieldKind::TextArray: {
            const StrArray& a = f.of<StrArray>(rec);
            EXPECT_EQ(a.size(), length);
            for (Str s : a) EXPECT_TRUE(s.is_unset());
            break;
        }
        case FieldKind::RecordArray: {
            // member() is called with a non-const pointer, hence the cast; the result is held as
            // const and used just to look up the size and the entries.
            const void* vec = f.member(const_cast<void*>(rec));
            // A wrong size must end the check here, or the loop would ask for entries past the end
            // of a shorter array.
            ASSERT_EQ(f.records->size(vec), length);
            // The constructors allocate slots, not records: each entry is a null pointer until
            // something puts a record there.
            for (std::size_t i = 0; i < length; ++i) EXPECT_EQ(f.records->get(vec, i), nullptr);
            break;
        }
    }
}

// One expected field: its zero-based place in the record's field list, its name and its kind.
struct Member {
    int index;
    const char* name;
    FieldKind kind;
};

// The tables list selected members, and the count covers the rest: a member added or removed
// changes the count even if no listed one moves.
void expect_members(const RecordInfo& info, const char* class_name, std::size_t count,
                    std::initializer_list<Member> members) {
    SCOPED_TRACE(class_name);
    EXPECT_EQ(info.name, class_name);
    // This stops on a wrong count before the listed positions are used as indexes into the fields.
    ASSERT_EQ(info.fields.size(), count);
    for (const Member& m : members) {
        EXPECT_EQ(info.fields[static_cast<std::size_t>(m.index)].name, m.name) << m.index;
        EXPECT_EQ(info.fields[static_cast<std::size_t>(m.index)].kind, m.kind) << m.name;
    }
}

constexpr FieldKind I = FieldKind::Int, F = FieldKind::Float, T = FieldKind::Text, IA = FieldKind::IntArray,
                    TA = FieldKind::TextArray, RA = FieldKind::RecordArray;

}  // namespace

// Each table includes the record's last member, at count minus one (23 of 24 for the game), so a
// member inserted before it shows up as a shifted name too. Order matters outside this test as
// well: the save file test finds Datas_Countries as member 19 of the written class.
TEST(Records, MembersHaveTheirNamesOrderAndTypes) {
    expect_members(DataClass_Game::Fields(), "DataClass_Game", 24,
                   {{0, "Game_TheWinner", I}, {1, "Game_WinnerOrDefeaterIsShown", T}, {4, "Game_Save_Slot", I},
                    {9, "Game_GameDifficult", T}, {13, "Game_GameAge", T}, {14, "NWS_P_Issues_Amount", I},
                    {15, "NWS_P_Issues", TA}, {18, "NWS_P_HappnedTurn", IA}, {19, "Datas_Countries", RA},
                    {20, "Datas_Regions", RA}, {21, "Datas_Seas", RA}, {22, "Datas_Army", RA}, {23, "Datas_Ship", RA}});
    // The listed places include 16, 36, 40, 47, 58 and 85, the ends of the index ranges from which
    // the country capacity test takes its lengths. If a member moves across one of them, those
    // ranges must change as well.
    expect_members(DataClass_Ctr::Fields(), "DataClass_Ctr", 86,
                   {{0, "Ctr_Team", I}, {1, "Ctr_IsPlayer", T}, {3, "Ctr_Economy", F}, {15, "Ctr_Religion_Religion", T},
                    {16, "Eve_Offer_IsThreat", TA}, {18, "Eve_Offer_Reason_ID", IA}, {31, "Eve_Issue_7", TA},
                    {32, "Eve_Issue_7_Int", IA}, {34, "Eve_P_Ctr", IA}, {35, "Eve_A_Regions", RA},
                    {36, "Eve_P_Regions", RA}, {37, "Ctr_Tech_ResearchingTech_Str", T}, {40, "Ctr_Tech_Army_Line_1", TA},
                    {43, "Ctr_Tech_Region_Main", T}, {47, "Ctr_Tech_Region_Line_4", TA}, {48, "Ctr_Regions_Amt", I},
                    {57, "Ctr_Regs_Lost_Amt", I}, {58, "Octrs_IsMyNeighbor", TA}, {60, "Octrs_Attitudes", IA},
                    {65, "Octrs_Alliance", TA}, {66, "Octrs_War_MyRegsAtStart", IA}, {74, "Octrs_I_JoinWar_Changed", IA},
                    {85, "Octrs_I_Ask_Region_Changed", IA}});
    // A nested class is named outer+inner, and the save file test expects the same name among the
    // classes of a written file.
    expect_members(DataClass_Ctr::Eve_regions::Fields(), "DataClass_Ctr+Eve_regions", 1, {{0, "_Region", TA}});
    expect_members(DataClass_Reg::Fields(), "DataClass_Reg", 13,
                   {{0, "Reg_HasArmy", T}, {1, "Reg_Buildings", TA}, {4, "Reg_Buildings_Profit_Recruits", IA},
                    {5, "Reg_GarrisonSlots", TA}, {6, "Reg_Region_Lvl", I}, {12, "Reg_CurrentOwner", I}});
    expect_members(DataClass_Sea::Fields(), "DataClass_Sea", 2, {{0, "Sea_IsPlayAble", T}, {1, "Sea_HasArmy", T}});
    expect_members(DataClass_Army::Fields(), "DataClass_Army", 6,
                   {{0, "Army_TroopsOrderType", T}, {1, "Army_TroopSlots", TA}, {2, "Army_TroopRangs", IA},
                    {3, "Army_MovePoints", I}, {4, "Army_DisbandWarmings", I}, {5, "Army_CurrentOwner", I}});
    // This is also the order in which the JSON writer puts out a scenario's members, and the same
    // holds for the team below.
    expect_members(DataClass_Scenario::Fields(), "DataClass_Scenario", 10,
                   {{0, "Scenario_Name", T}, {1, "Ctrs_Teams", IA}, {2, "Ctrs_Regions_Amt", IA}, {3, "Ctrs_Armies_Amt", IA},
                    {4, "Regs_Owner", IA}, {5, "Regs_HasArmy", TA}, {6, "Teams_Names", TA}, {7, "Teams_IsOn", TA},
                    {8, "Teams_Datas", RA}, {9, "Game_GameAge_ID", I}});
    expect_members(DataClass_Team::Fields(), "DataClass_Team", 9,
                   {{0, "Team_Ctrs_Between_War", T}, {1, "Team_Ctrs_Between_Alliance", T}, {2, "Team_Ctrs_Between_Trade", T},
                    {3, "Team_Ctrs_Between_Pact", T}, {4, "Team_Ctrs_Between_Pass", T}, {5, "Team_Teams_IsOn", TA},
                    {6, "Team_Teams_Attitude_War", TA}, {7, "Team_Teams_Attitude_Alliance", TA},
                    {8, "Team_Teams_Attitude_Trade", TA}});

    // The record arrays hold their element classes.
    EXPECT_EQ(DataClass_Game::Fields().fields[19].records->element().name, "DataClass_Ctr");
    // Fleets have no class of their own: Datas_Ship holds army records, just as Datas_Army does.
    EXPECT_EQ(DataClass_Game::Fields().fields[23].records->element().name, "DataClass_Army");
    EXPECT_EQ(DataClass_Ctr::Fields().fields[35].records->element().name, "DataClass_Ctr+Eve_regions");
    EXPECT_EQ(DataClass_Scenario::Fields().fields[8].records->element().name, "DataClass_Team");
}

TEST(Records, CountryRecordIsCreatedWithItsCapacities) {
    const DataClass_Ctr c;
    const auto& fields = DataClass_Ctr::Fields().fields;
    // The length is chosen by position, not by name. Places outside the three ranges keep 0, which
    // expect_fresh ignores for single values.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::size_t length = 0;
        if (i >= 16 && i <= 36) length = 64;                                       // the inbox, both region-mark arrays too
        // Place 43 is left out because Ctr_Tech_Region_Main, a single text, stands between the
        // three army lines and the four region lines.
        if ((i >= 40 && i <= 42) || (i >= 44 && i <= 47)) length = 8;              // the seven technology lines
        // Places 58 to 85 make 28 arrays, each with 278 entries whatever the number of countries
        // on the map.
        if (i >= 58) length = 278;                                                 // per other country
        expect_fresh(fields[i], &c, length);
    }
    // A fresh relation flag is neither "YES" nor "NO".
    EXPECT_FALSE(c.Octrs_War[5] == tabula::kYES);
    // A comparison with NO is therefore not the opposite of one with YES: for a relation never
    // set, both are false.
    EXPECT_FALSE(c.Octrs_War[5] == tabula::kNO);
    // The region list inside a mark record has no capacity of its own. Whoever fills the 64 null
    // slots of a country must create the records and also size their lists.
    EXPECT_TRUE(DataClass_Ctr::Eve_regions()._Region.empty());
}

TEST(Records, OtherRecordsAreCreatedWithTheirCapacities) {
    {
        const DataClass_Game g;
        // The game allocates nothing by itself: all its arrays, the record arrays included, start
        // empty and get their sizes from whoever sets up the game.
        for (const FieldInfo& f : DataClass_Game::Fields().fields) expect_fresh(f, &g, 0);
    }
    {
        const DataClass_Reg r;
        // Entries follow the field order: four for each array at places 1 to 4, ten for the
        // garrison slots at place 5. The zeros at single-value places such as 0, 6 and 12 are
        // fillers that expect_fresh does not use.
        const std::size_t lengths[13] = {0, 4, 4, 4, 4, 10, 0, 0, 0, 0, 0, 0, 0};
        for (std::size_t i = 0; i < 13; ++i) expect_fresh(DataClass_Reg::Fields().fields[i], &r, lengths[i]);
    }
    {
        const DataClass_Sea s;
        for (const FieldInfo& f : DataClass_Sea::Fields().fields) expect_fresh(f, &s, 0);
    }
    {
        // One move point, no template, ten unset slots, ten ranks of 0, owner 0.
        const DataClass_Army a;
        const auto& fields = DataClass_Army::Fields().fields;
        expect_fresh(fields[0], &a, 0);
        expect_fresh(fields[1], &a, 10);
        expect_fresh(fields[2], &a, 10);
        // The last argument is the expected number, 1 move point; the 0 before it is the length,
        // unused for an Int. The other numeric members checked in this file start at 0.
        expect_fresh(fields[3], &a, 0, 1);
        expect_fresh(fields[4], &a, 0);
        expect_fresh(fields[5], &a, 0);
    }
    {
        const DataClass_Scenario s;
        // These are the values a member keeps when a scenario's JSON text leaves it out.
        for (const FieldInfo& f : DataClass_Scenario::Fields().fields) expect_fresh(f, &s, 0);
    }
    {
        const DataClass_Team t;
        // A null team entry is written to JSON with these same values: unset texts as "" and empty
        // arrays as [].
        for (const FieldInfo& f : DataClass_Team::Fields().fields) expect_fresh(f, &t, 0);
    }
}
