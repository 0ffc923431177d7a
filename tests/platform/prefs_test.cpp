#include "platform/prefs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "temp_dir.h"

using namespace tabula;
using tabula::testing::TempDir;

namespace {

// Keys and values that break stores built by pasting text into SQL, or that lose bytes.
std::vector<std::string> hostile_texts() {
    std::string nul_inside("a\0b", 3);
    return {
        "",
        "'",
        "\"quoted\" and 'single'",
        "x'); DROP TABLE prefs; --",
        "Robert'); DELETE FROM prefs WHERE ('1'='1",
        "%_* ? ?1 :name @p $v",
        "Регион Ёж — ¿Qué? 日本語 🏰",
        nul_inside,
        std::string(200000, 'k') + "end",
        "Map_1_Scenario_31",
    };
}

TEST(Prefs, AbsentKeysGiveTheDefault) {
    Prefs p;
    EXPECT_FALSE(p.has_key("Save_Slot_ForLoad"));
    EXPECT_EQ(p.get_string("SP_Language"), "");
    EXPECT_EQ(p.get_string("SP_Language", "EN"), "EN");
    EXPECT_EQ(p.get_int("ADS_Viewings"), 0);
    EXPECT_EQ(p.get_int("PAU_RegionsAlpha_0", 3), 3);
}

TEST(Prefs, AKeyHoldsOneKindAndTheOtherKindReadsAsTheDefault) {
    Prefs p;
    ASSERT_TRUE(p.set_string("SP_Music", "YES"));
    ASSERT_TRUE(p.set_int("Save_Slot_ForLoad", 999));
    EXPECT_TRUE(p.has_key("SP_Music"));
    EXPECT_EQ(p.get_int("SP_Music", -7), -7);  // a string read as an int
    EXPECT_EQ(p.get_string("Save_Slot_ForLoad", "none"), "none");  // an int read as a string
    EXPECT_EQ(p.get_int("Save_Slot_ForLoad"), 999);

    ASSERT_TRUE(p.set_int("SP_Music", 1));  // a set replaces the kind too
    EXPECT_EQ(p.get_int("SP_Music"), 1);
    EXPECT_EQ(p.get_string("SP_Music"), "");

    ASSERT_TRUE(p.set_string("Digits", "42"));  // text that looks like a number stays text
    EXPECT_EQ(p.get_int("Digits", -1), -1);
    EXPECT_EQ(p.get_string("Digits"), "42");
}

TEST(Prefs, IntsKeepTheirWholeRange) {
    Prefs p;
    for (int v : {0, -1, 2147483647, -2147483647 - 1}) {
        ASSERT_TRUE(p.set_int("n", v));
        EXPECT_EQ(p.get_int("n", 5), v);
    }
}

TEST(Prefs, DeleteKeyAndDeleteAll) {
    Prefs p;
    p.set_string("a", "1");
    p.set_int("b", 2);
    EXPECT_TRUE(p.delete_key("a"));
    EXPECT_TRUE(p.delete_key("never-there"));
    EXPECT_FALSE(p.has_key("a"));
    EXPECT_TRUE(p.has_key("b"));
    EXPECT_TRUE(p.delete_all());
    EXPECT_FALSE(p.has_key("b"));
    EXPECT_EQ(p.get_int("b", 9), 9);
}

TEST(Prefs, HostileKeysAndValuesSurviveAReopenExactly) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    const std::vector<std::string> texts = hostile_texts();
    {
        Prefs p(path);
        ASSERT_TRUE(p.persistent());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            ASSERT_TRUE(p.set_string(texts[i], texts[(i + 1) % texts.size()])) << i;
            ASSERT_TRUE(p.set_int("int:" + texts[i], static_cast<int>(i) - 3));
        }
        p.set_string("gone", "x");
        p.delete_key("gone");
    }
    Prefs p(path);
    ASSERT_TRUE(p.persistent());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(p.has_key(texts[i])) << i;
        EXPECT_EQ(p.get_string(texts[i], "<default>"), texts[(i + 1) % texts.size()]) << i;
        EXPECT_EQ(p.get_int("int:" + texts[i], 100), static_cast<int>(i) - 3) << i;
    }
    EXPECT_FALSE(p.has_key("gone"));
    EXPECT_FALSE(p.has_key("a"));  // the NUL key did not turn into its prefix
    // The SQL in the keys did nothing: the table is still there with every key.
    EXPECT_TRUE(p.set_int("after", 1));
    EXPECT_EQ(p.get_int("after"), 1);
}

TEST(Prefs, EachWriteIsCommittedWhenTheCallReturns) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    Prefs writer(path);
    ASSERT_TRUE(writer.set_string("SP_Language", "RU"));
    ASSERT_TRUE(writer.set_int("ADS_Viewings", 4));
    // A second connection sees both without the writer closing: each set is committed.
    Prefs reader(path);
    EXPECT_EQ(reader.get_string("SP_Language"), "RU");
    EXPECT_EQ(reader.get_int("ADS_Viewings"), 4);
}

TEST(Prefs, AFileThatIsNotADatabaseIsMovedAsideAndAFreshStoreWorks) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    const std::string junk = "this is not a database, it is a note left by someone\n" + std::string(5000, 'z');
    ASSERT_TRUE(files::replace_file(path, junk));
    LogCapture log;
    {
        Prefs p(path);
        EXPECT_TRUE(p.persistent());
        EXPECT_TRUE(log.contains("is damaged"));
        EXPECT_FALSE(p.has_key("x"));
        EXPECT_TRUE(p.set_int("x", 5));
    }
    files::ReadResult kept = files::read_file(path + ".corrupt");
    ASSERT_TRUE(kept.ok);
    EXPECT_EQ(kept.data, junk);  // the bad file is kept whole, not lost
    Prefs again(path);
    EXPECT_EQ(again.get_int("x"), 5);
}

TEST(Prefs, ADamagedDatabaseIsMovedAside) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    {
        Prefs p(path);
        for (int i = 0; i < 100; ++i) p.set_string("key" + std::to_string(i), std::string(1000, 'v'));
    }
    // Overwrite the middle pages with garbage, keeping the header intact.
    files::ReadResult r = files::read_file(path);
    ASSERT_TRUE(r.ok);
    ASSERT_GT(r.data.size(), 16384u);
    for (std::size_t i = 4096; i < r.data.size() - 4096; ++i) r.data[i] = static_cast<char>(0xA5 ^ (i * 7));
    files::remove_file(path + "-wal");
    files::remove_file(path + "-shm");
    ASSERT_TRUE(files::replace_file(path, r.data));

    LogCapture log;
    Prefs p(path);
    EXPECT_TRUE(log.contains("is damaged"));
    EXPECT_TRUE(files::is_file(path + ".corrupt"));
    EXPECT_TRUE(p.set_string("fresh", "yes"));
    EXPECT_EQ(p.get_string("fresh"), "yes");
}

TEST(Prefs, AnUnopenablePathLeavesItAloneAndWorksInMemory) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    ASSERT_TRUE(files::create_directories(path));  // a folder where the file should be
    ASSERT_TRUE(files::replace_file(path + "/keep.txt", "mine"));
    LogCapture log;
    Prefs p(path);
    EXPECT_FALSE(p.persistent());
    EXPECT_TRUE(log.contains("in memory"));
    EXPECT_TRUE(p.set_string("SP_Sounds", "NO"));
    EXPECT_EQ(p.get_string("SP_Sounds"), "NO");
    EXPECT_EQ(files::read_file(path + "/keep.txt").data, "mine");
    EXPECT_FALSE(files::exists(path + ".corrupt"));

    Prefs missing_folder(dir.file("no/such/folder/prefs.sqlite"));
    EXPECT_FALSE(missing_folder.persistent());
    EXPECT_TRUE(missing_folder.set_int("a", 1));
}

}  // namespace
