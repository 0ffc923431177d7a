// The fuzz targets' seed files: each must be an input the readers take, so the fuzzers start from the
// formats' real shapes. TABULA_WRITE_FUZZ_SEEDS=1 writes them anew from the records below.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "records/full_game.h"
#include "records/record_json.h"
#include "records/save_format.h"

namespace {

const std::filesystem::path kSeeds = std::filesystem::path(TABULA_SOURCE_DIR) / "tests" / "fuzz" / "seeds";

// A file that cannot be opened gives an empty vector, which the save test reports through its
// check for empty bytes.
std::vector<std::uint8_t> read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the old contents but does not create folders, so the seed folder must exist. A failed
// write is not reported here; it shows when the test reads the file back.
void write_file(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Maps each seed's file name to the record it must read back as: a default game, the small one,
// and a small one altered to reach rarer cases.
std::map<std::string, std::shared_ptr<DataClass_Game>> seed_games() {
    std::map<std::string, std::shared_ptr<DataClass_Game>> games;
    games["empty_game.sv"] = std::make_shared<DataClass_Game>();
    games["small_game.sv"] = full_game::make_small();
    auto varied = full_game::make_small();
    // A null entry after the two real countries, so the list's third place has no record.
    varied->Datas_Countries.push_back(nullptr);
    // More distinct texts in one array than its one-byte codes name.
    tabula::StrArray& many = varied->Datas_Countries[0]->Eve_Offer_WhatStatus;
    // 300 texts, all different, are more than the 256 values one byte can hold.
    many.resize(300);
    for (int i = 0; i < 300; ++i) many[i] = "text " + std::to_string(i);
    varied->Datas_Countries[1]->Ctr_Religion_Religion = "";
    games["varied_game.sv"] = varied;
    return games;
}

// The scenario has four countries, three regions and three teams, and its counts agree: country 0
// owns one region, country 1 owns two, and the single army stands in region 0, which country 1
// owns.
std::map<std::string, std::string> seed_texts() {
    DataClass_Scenario s;
    s.Scenario_Name = "My scenario 1";
    s.Ctrs_Teams = {0, 1, 2, 0};
    s.Ctrs_Regions_Amt = {1, 2, 0, 0};
    s.Ctrs_Armies_Amt = {0, 1, 0, 0};
    s.Regs_Owner = {1, 1, 0};
    s.Regs_HasArmy = tabula::StrArray{tabula::kYES, tabula::Str(), tabula::kNO};
    // The quotes inside the last name have to be escaped in the JSON.
    s.Teams_Names = tabula::StrArray{"Neutral", "Null", "Team \"A\""};
    s.Teams_IsOn = tabula::StrArray{tabula::kYES, tabula::kNO, tabula::kYES};
    auto t = std::make_shared<DataClass_Team>();
    t->Team_Ctrs_Between_War = tabula::kNO;
    t->Team_Teams_IsOn = tabula::StrArray{tabula::kYES, tabula::kNO, tabula::kNO};
    t->Team_Teams_Attitude_War = tabula::StrArray{tabula::kNO, tabula::kNO, tabula::kYES};
    // The null between two uses of the same team covers a missing entry in the list.
    s.Teams_Datas = {t, nullptr, t};
    s.Game_GameAge_ID = 2;
    return {{"scenario.json", Scenario_ToJson(s)}, {"team.json", Team_ToJson(*t)}};
}

}  // namespace

TEST(FuzzSeeds, SaveReaderSeedsAreReadableGames) {
    const auto dir = kSeeds / "save_reader";
    const bool write = std::getenv("TABULA_WRITE_FUZZ_SEEDS") != nullptr;
    for (const auto& [name, game] : seed_games()) {
        // Writing comes before reading, so freshly written seeds go through the same checks as
        // stored ones.
        if (write) write_file(dir / name, SaveGame_ToBytes(*game));
        const auto bytes = read_file(dir / name);
        ASSERT_FALSE(bytes.empty()) << name;
        // Compares records rather than bytes: a stored seed stays good as long as it still reads
        // as the same game.
        EXPECT_EQ(tabula::record_difference(*game, *SaveGame_FromBytes(bytes)), "") << name;
    }
}

TEST(FuzzSeeds, ScenarioJsonSeedsAreReadableTexts) {
    const auto dir = kSeeds / "scenario_json";
    const bool write = std::getenv("TABULA_WRITE_FUZZ_SEEDS") != nullptr;
    for (const auto& [name, text] : seed_texts()) {
        if (write) write_file(dir / name, std::vector<std::uint8_t>(text.begin(), text.end()));
        const auto bytes = read_file(dir / name);
        const std::string stored(bytes.begin(), bytes.end());
        // Unlike the save seeds, these must match the writer's text exactly, so a change in the
        // JSON output needs the seeds written anew.
        EXPECT_EQ(stored, text) << name;
        // The file name picks the reader. Reading the text and writing it again must give the same
        // text, which shows that nothing was lost on the way.
        if (name == "team.json")
            EXPECT_EQ(Team_ToJson(*Team_FromJson(stored)), stored);
        else
            EXPECT_EQ(Scenario_ToJson(*Scenario_FromJson(stored)), stored);
    }
}
