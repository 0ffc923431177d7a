// The save file: a whole game written and read back, what the file holds, and what is refused.
#include "records/save_format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "platform/nrbf.h"
#include "platform/nrbf_records.h"
#include "records/full_game.h"

using tabula::kNO;
using tabula::kYES;
using tabula::Str;

namespace {

float from_bits(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}
std::uint32_t bits_of(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

std::string refusal(const std::vector<std::uint8_t>& bytes) {
    try {
        SaveGame_FromBytes(bytes);
    } catch (const SaveFileError& e) {
        return e.what();
    }
    return {};
}

}  // namespace

TEST(SaveFile, LateGameReadsBackEqualFieldByField) {
    auto game = full_game::make(full_game::State::Late);
    // Economy factors whose bits must survive as they are.
    const std::uint32_t bits[] = {0x7FC12345u /* a NaN with a payload */, 0x80000000u /* -0.0 */,
                                  0x00000001u /* the smallest denormal */, 0x3EAAAAABu /* 1/3 */};
    for (std::size_t i = 0; i < std::size(bits); ++i) game->Datas_Countries[i]->Ctr_Economy = from_bits(bits[i]);
    // Texts that are set but empty, and unset ones, in scalars and arrays.
    game->Datas_Countries[10]->Ctr_Religion_Base = "";
    game->Datas_Countries[11]->Ctr_Religion_Base = Str();
    game->Datas_Countries[12]->Octrs_War[40] = "";
    game->Datas_Countries[12]->Octrs_War[41] = Str();
    game->Datas_Countries[13]->Eve_A_Regions[5] = nullptr;

    const std::vector<std::uint8_t> bytes = SaveGame_ToBytes(*game);
    const auto back = SaveGame_FromBytes(bytes);
    EXPECT_EQ(tabula::record_difference(*game, *back), "");
    for (std::size_t i = 0; i < std::size(bits); ++i) EXPECT_EQ(bits_of(back->Datas_Countries[i]->Ctr_Economy), bits[i]);
    EXPECT_TRUE(back->Datas_Countries[10]->Ctr_Religion_Base == "");
    EXPECT_TRUE(back->Datas_Countries[11]->Ctr_Religion_Base.is_unset());
    EXPECT_TRUE(back->Datas_Countries[12]->Octrs_War[40] == "");
    EXPECT_TRUE(back->Datas_Countries[12]->Octrs_War[41].is_unset());
    EXPECT_EQ(back->Datas_Countries[13]->Eve_A_Regions[5], nullptr);
    // Seas and fleets as many as the game held (the map's regions), not as the map has seas.
    EXPECT_EQ(back->Datas_Seas.size(), 238u);
    EXPECT_EQ(back->Datas_Ship.size(), 238u);
    EXPECT_EQ(back->Datas_Countries[0]->Eve_P_Regions[63]->_Region.size(), 238u);
}

TEST(SaveFile, NewGameKeepsUnsetRelationsUnset) {
    const auto game = full_game::make(full_game::State::New);
    const auto back = SaveGame_FromBytes(SaveGame_ToBytes(*game));
    EXPECT_EQ(tabula::record_difference(*game, *back), "");
    const DataClass_Ctr& c = *back->Datas_Countries[100];
    ASSERT_TRUE(c.Octrs_Trade[7].is_unset());
    EXPECT_FALSE(c.Octrs_Trade[7] == kYES);
    EXPECT_FALSE(c.Octrs_Trade[7] == kNO);
    EXPECT_FALSE(c.Octrs_Trade[7] == "Null");
    EXPECT_FALSE(c.Octrs_Trade[7] == "");
    EXPECT_TRUE(c.Eve_Offer_WhatStatus[0].is_unset());
}

TEST(SaveFile, HoldsEachTextAndEachClassOnce) {
    const auto game = full_game::make(full_game::State::Late);
    const std::vector<std::uint8_t> bytes = SaveGame_ToBytes(*game);
    const tabula::NrbfGraph g = tabula::NrbfGraph::parse(bytes);

    std::map<std::string, int> strings;
    for (const auto& o : g.objects())
        if (o.kind == tabula::NrbfGraph::Kind::String) ++strings[std::string(g.text(o))];
    for (const auto& [text, count] : strings) EXPECT_EQ(count, 1) << text;
    EXPECT_EQ(strings.count("YES"), 1u);
    EXPECT_EQ(strings.count("NO"), 1u);
    EXPECT_EQ(strings.count("Null"), 1u);

    // One class record with members and types per class, all of the one library.
    std::map<std::string, int> classes;
    for (const auto& k : g.classes()) {
        ++classes[std::string(k.name)];
        EXPECT_TRUE(k.typed);
        ASSERT_NE(g.library_name(k.library_id), nullptr);
        EXPECT_EQ(*g.library_name(k.library_id), kSaveLibraryName);
    }
    EXPECT_EQ(classes, (std::map<std::string, int>{{"DataClass_Game", 1},
                                                   {"DataClass_Ctr", 1},
                                                   {"DataClass_Ctr+Eve_regions", 1},
                                                   {"DataClass_Reg", 1},
                                                   {"DataClass_Sea", 1},
                                                   {"DataClass_Army", 1}}));

    // The root is object 1; its record arrays are typed by element class name + "[]", its ints Int32.
    const auto& root = g.objects()[g.root()];
    EXPECT_EQ(root.id, 1);
    const auto& game_class = g.classes()[root.info];
    ASSERT_EQ(game_class.member_count, 24u);
    const auto& countries = g.members()[game_class.first_member + 19];
    EXPECT_EQ(countries.name, "Datas_Countries");
    EXPECT_EQ(countries.type.type, tabula::nrbf::BinaryType::Class);
    EXPECT_EQ(countries.type.class_name, "DataClass_Ctr[]");
    EXPECT_EQ(g.members()[game_class.first_member + 0].type.primitive, tabula::nrbf::PrimitiveType::Int32);
    EXPECT_EQ(bytes.back(), 11);  // message end
}

TEST(SaveFile, RefusesARootThatIsNotAGameRecord) {
    DataClass_Reg reg;
    const auto bytes = tabula::nrbf_write_records(DataClass_Reg::Fields(), &reg, kSaveLibraryName);
    EXPECT_EQ(refusal(bytes),
              "The save file cannot be read: the root object is a DataClass_Reg record, not a DataClass_Game record");
    // The same class name from another library is not the game's record either; the refusal names
    // the library found and the game's.
    DataClass_Game game;
    const auto other = tabula::nrbf_write_records(DataClass_Game::Fields(), &game, "Other, Version=1.0.0.0");
    EXPECT_EQ(refusal(other),
              "The save file cannot be read: the root object is a DataClass_Game record of library "
              "\"Other, Version=1.0.0.0\", not a DataClass_Game record of library "
              "\"Tabula-Records, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null\"");
}

TEST(SaveFile, RefusesToWriteARecordHeldInTwoPlaces) {
    auto game = full_game::make_small();
    game->Datas_Ship[0] = game->Datas_Army[1];  // one fleet record as an army and a fleet
    std::vector<std::uint8_t> out = {1, 2, 3};
    try {
        SaveGame_ToBytes(*game, out);
        FAIL() << "written";
    } catch (const SaveFileError& e) {
        EXPECT_NE(std::string(e.what()).find("entry 0 of Datas_Ship is a DataClass_Army record"), std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(out.empty());
}

TEST(SaveFile, ReusedBufferHoldsTheSameFile) {
    const auto small = full_game::make_small();
    const auto late = full_game::make(full_game::State::Late);
    std::vector<std::uint8_t> out;
    SaveGame_ToBytes(*late, out);
    SaveGame_ToBytes(*small, out);
    EXPECT_EQ(out, SaveGame_ToBytes(*small));
}

TEST(SaveFile, ShortArraysOfAnOlderSaveReadBackAsTheyAre) {
    const auto game = full_game::make_small();
    const auto back = SaveGame_FromBytes(SaveGame_ToBytes(*game));
    EXPECT_EQ(tabula::record_difference(*game, *back), "");
    EXPECT_EQ(back->Datas_Countries[0]->Octrs_War.size(), 2u);
    EXPECT_EQ(back->Datas_Countries[0]->Octrs_Attitudes.size(), 2u);
    EXPECT_EQ(back->Datas_Countries[1]->Eve_P_Regions.size(), 2u);
    EXPECT_EQ(back->Datas_Countries[1]->Eve_P_Regions[0], nullptr);
}

TEST(SaveFile, EveryTruncationAndByteChangeIsRefusedOrReadNeverACrash) {
    const auto game = full_game::make_small();
    const std::vector<std::uint8_t> bytes = SaveGame_ToBytes(*game);
    ASSERT_LT(bytes.size(), 20000u);

    // Every proper prefix lacks the message end, or cuts a record short.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
        const std::string why = refusal(cut);
        ASSERT_FALSE(why.empty()) << "a prefix of " << n << " bytes was read";
    }

    // Single-byte changes at every offset: each is refused with a message or read as some game, which
    // then writes again.
    int refused = 0, read = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const std::uint8_t was = bytes[at];
        for (std::uint8_t now : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t(was ^ 0x01), std::uint8_t(was ^ 0x80),
                                 std::uint8_t(was + 0x10)}) {
            if (now == was) continue;
            std::vector<std::uint8_t> changed = bytes;
            changed[at] = now;
            try {
                const auto g = SaveGame_FromBytes(changed);
                SaveGame_ToBytes(*g);
                ++read;
            } catch (const SaveFileError& e) {
                ASSERT_GT(std::strlen(e.what()), 30u);
                ++refused;
            }
        }
    }
    // Changed ids, lengths and type bytes must be refused; changed values and texts are read.
    EXPECT_GT(refused, 1000);
    EXPECT_GT(read, 1000);
}

TEST(SaveFile, ARecordReadFromAFileOutlivesTheRestOfTheGame) {
    // The records of one array are made together and their text arrays share memory; each record stays
    // whole as long as something holds it, and an array taken out of one stands on its own.
    const auto game = full_game::make(full_game::State::Late);
    auto back = SaveGame_FromBytes(SaveGame_ToBytes(*game));
    std::shared_ptr<DataClass_Ctr::Eve_regions> kept = back->Datas_Countries[7]->Eve_A_Regions[9];
    std::shared_ptr<DataClass_Ctr> country = back->Datas_Countries[200];
    tabula::StrArray moved = std::move(back->Datas_Countries[8]->Eve_P_Regions[3]->_Region);
    tabula::StrArray copied = back->Datas_Countries[8]->Eve_P_Regions[4]->_Region;
    tabula::StrArray& grown = back->Datas_Countries[9]->Eve_A_Regions[0]->_Region;
    grown.resize(300);
    grown[299] = kYES;
    tabula::StrArray grown_copy = grown;
    back.reset();

    EXPECT_EQ(kept->_Region, game->Datas_Countries[7]->Eve_A_Regions[9]->_Region);
    EXPECT_EQ(tabula::record_difference(*country, *game->Datas_Countries[200]), "");
    EXPECT_EQ(moved, game->Datas_Countries[8]->Eve_P_Regions[3]->_Region);
    EXPECT_EQ(copied, game->Datas_Countries[8]->Eve_P_Regions[4]->_Region);
    EXPECT_EQ(grown_copy[299], kYES);
    for (std::size_t r = 0; r < 238; ++r) EXPECT_EQ(grown_copy[r], game->Datas_Countries[9]->Eve_A_Regions[0]->_Region[r]);
    // The kept record's array changes like any other.
    kept->_Region[0] = "changed";
    kept->_Region.resize(500);
    EXPECT_EQ(kept->_Region[0].view(), "changed");
    EXPECT_TRUE(kept->_Region[499].is_unset());
}
