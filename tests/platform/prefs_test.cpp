/*
 * Checks Prefs, a store of string and int settings kept in an SQLite file, or in memory when the
 * path cannot be opened. Most tests prepare a file with write_database or files::replace_file,
 * open a Prefs on it, and then judge it by its getters, its log and the files left on disk. A
 * LogCapture has to exist before the Prefs it watches, because the verdict on a file is logged
 * while the constructor runs. Tests that reopen a store first close the earlier one by leaving an
 * inner scope, so the second one reads what really reached the disk.
 */
#include "platform/prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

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
    // The length is passed because construction from a plain C string would stop at the NUL and
    // give "a" instead of three bytes.
    std::string nul_inside("a\0b", 3);
    // The reopen test uses every text as a key, so they must all differ: a duplicate would
    // overwrite an earlier entry and break its expected value. The long one has 200003 bytes,
    // which is still under the store's value bound.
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

// A database file made by someone else: the statements run in order, in SQLite's default journal
// mode (one file, no WAL).
void write_database(const std::string& path, const std::vector<std::string>& statements) {
    // sqlite3_open creates the file when it is missing. ASSERT_EQ returns only from this helper,
    // so after a failed open the calling test still goes on.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    for (const std::string& sql : statements) {
        char* error = nullptr;
        // A failing statement is reported together with its SQL, and the ones after it still run.
        // The error pointer stays null on success, which sqlite3_free accepts.
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << (error ? error : "");
        sqlite3_free(error);
    }
    // Each statement outside a transaction commits by itself, so after the close the single file
    // holds everything and its bytes can be compared later.
    sqlite3_close(db);
}

// The declarations a database file holds, one "type name sql" per entry.
std::vector<std::string> schema_of(const std::string& path) {
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    // Opened read-only so that looking at a missing file does not create one. A failed open gives
    // an empty list.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_schema ORDER BY name", -1, &st, nullptr);
        // The statement stays null when preparing it failed; the loop is then skipped, and
        // finalizing null does nothing.
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < 3; ++i) {
                // The sql column is NULL for indexes SQLite makes by itself, so such an entry
                // reads like "index sqlite_autoindex_prefs_1 NULL".
                const unsigned char* t = sqlite3_column_text(st, i);
                row += (i ? " " : "") + std::string(t ? reinterpret_cast<const char*>(t) : "NULL");
            }
            out.push_back(row);
        }
        sqlite3_finalize(st);
    }
    // Stands outside the if because sqlite3_open_v2 usually hands back a handle even when it
    // fails, and that handle has to be closed too.
    sqlite3_close(db);
    return out;
}

// An unreadable file gives a marker text, so that a missing file is not mistaken for an empty one.
std::string read_bytes(const std::string& path) {
    files::ReadResult r = files::read_file(path);
    return r.ok ? r.data : std::string("<unreadable>");
}

// The value column has no declared type, so SQLite converts nothing on the way in: the text '42'
// stays text and an int stays an int. The earlier-layout test compares this declaration word for
// word with the one in the file, so its spacing matters too.
constexpr const char* kOurTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value)";

// Absence is no error: a getter returns its second argument, or an empty text or 0 when that is
// left out.
TEST(Prefs, AbsentKeysGiveTheDefault) {
    Prefs p;
    EXPECT_FALSE(p.has_key("Save_Slot_ForLoad"));
    EXPECT_EQ(p.get_string("SP_Language"), "");
    EXPECT_EQ(p.get_string("SP_Language", "EN"), "EN");
    EXPECT_EQ(p.get_int("ADS_Viewings"), 0);
    EXPECT_EQ(p.get_int("PAU_RegionsAlpha_0", 3), 3);
}

// The defaults are chosen so that a silent conversion would show: "YES" turned into a number would
// give 0 and not -7, and "42" would give 42 and not -1.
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
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int
    // literal. The default 5 is not among the values, so a failed read cannot pass for a good one.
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
    // Deleting a key that does not exist counts as success, since the key is absent afterwards
    // either way.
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
            // Each text serves as a key and as a value: text i holds text i + 1, and the last of
            // the ten wraps around to hold the empty one.
            ASSERT_TRUE(p.set_string(texts[i], texts[(i + 1) % texts.size()])) << i;
            // The prefix gives the int a key of its own; under the bare text it would replace the
            // string just stored. The values run from -3 to 6, so negative numbers and zero are
            // covered.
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
    // A store that held its writes back until it closed would give the reader the defaults here,
    // an empty text and 0.
    EXPECT_EQ(reader.get_string("SP_Language"), "RU");
    EXPECT_EQ(reader.get_int("ADS_Viewings"), 4);
}

TEST(Prefs, AFileThatIsNotADatabaseIsMovedAsideAndAFreshStoreWorks) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    // SQLite recognises its files by a fixed header at the start, which this text lacks, so it is
    // refused as a database whatever its length.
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
    // Reading 5 back through the original path shows that the fresh store there is a real file and
    // not a stand-by in memory.
    Prefs again(path);
    EXPECT_EQ(again.get_int("x"), 5);
}

TEST(Prefs, ADamagedDatabaseIsMovedAsideAsItWas) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    // A store in the rollback-journal mode (as one copied from elsewhere may be), so that switching it
    // to WAL would rewrite its header.
    std::vector<std::string> rows = {kOurTable};
    // A hundred values of 1000 bytes each take up about 100 KB, which leaves plenty of pages
    // between the first and the last to damage.
    for (int i = 0; i < 100; ++i) rows.push_back("INSERT INTO prefs VALUES('key" + std::to_string(i) + "', '" + std::string(1000, 'v') + "')");
    write_database(path, rows);
    // Overwrite the middle pages with garbage, keeping the header and the schema page intact.
    files::ReadResult r = files::read_file(path);
    ASSERT_TRUE(r.ok);
    ASSERT_GT(r.data.size(), 16384u);
    // With the header and the schema intact the file still looks like a database, so the damage
    // shows only when the pages behind them are checked. The byte pattern changes with i: at 4096
    // it is 0xA5, at 4097 it is 0xA2.
    for (std::size_t i = 4096; i < r.data.size() - 4096; ++i) r.data[i] = static_cast<char>(0xA5 ^ (i * 7));
    ASSERT_TRUE(files::replace_file(path, r.data));

    LogCapture log;
    Prefs p(path);
    EXPECT_TRUE(log.contains("is damaged"));
    EXPECT_EQ(read_bytes(path + ".corrupt"), r.data) << "the damaged file is set aside as it was";
    EXPECT_TRUE(p.persistent());
    EXPECT_TRUE(p.set_string("fresh", "yes"));
    EXPECT_EQ(p.get_string("fresh"), "yes");
}

TEST(Prefs, AStoreThatIsNotOursIsSetAsideAsItWasAndAFreshOneKeepsSettings) {
    // Each case is a sound database whose schema alone is wrong, so a check for damage would not
    // catch it. The text in why ties the refusal to its own reason; without it a case could pass
    // by being refused for something else.
    const struct Case {
        const char* name;
        std::vector<std::string> sql;
        const char* why;  // in the log
    } cases[] = {
        {"no primary key", {"CREATE TABLE prefs(key TEXT, value)", "INSERT INTO prefs VALUES('SP_Music', 'NO')"}, "declared as"},
        {"another primary key", {"CREATE TABLE prefs(key TEXT, value PRIMARY KEY)"}, "declared as"},
        {"an extra column", {"CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value, note)"}, "declared as"},
        {"a column that refuses our writes", {"CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value, added NOT NULL)"},
         "declared as"},
        {"a view", {"CREATE TABLE data(k TEXT PRIMARY KEY, v)", "CREATE VIEW prefs AS SELECT k AS key, v AS value FROM data"},
         "its prefs is a view"},
        {"a trigger that refuses writes",
         {kOurTable, "CREATE TRIGGER frozen BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'read only'); END"},
         "the trigger frozen"},
        {"another table beside ours", {kOurTable, "CREATE TABLE notes(text)"}, "the table notes"},
        {"no table of ours", {"CREATE TABLE settings(name, value)"}, "no prefs table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps one case's .corrupt file from being taken for the next
        // one's.
        TempDir dir;
        const std::string path = dir.file("prefs.sqlite");
        write_database(path, c.sql);
        // Read before Prefs opens the file, since opening could already change it.
        const std::string original = read_bytes(path);
        {
            LogCapture log;
            Prefs p(path);
            EXPECT_TRUE(log.contains("is not a preference store of this game")) << c.name;
            EXPECT_TRUE(log.contains(c.why));
            EXPECT_TRUE(p.persistent());
            // The first case stored 'NO' under this key; the fresh store must not take over
            // anything from the refused one.
            EXPECT_FALSE(p.has_key("SP_Music"));
            EXPECT_TRUE(p.set_int("ADS_Viewings", 3));
            EXPECT_TRUE(p.set_string("SP_Music", "YES"));
        }
        EXPECT_EQ(read_bytes(path + ".corrupt"), original) << "set aside as it was";
        // A new capture starts empty, so it holds only what the second opening logs. An entry here
        // would mean that Prefs does not recognise a store it made itself.
        LogCapture log;
        Prefs again(path);
        EXPECT_TRUE(log.entries().empty()) << "the fresh store is ours";
        EXPECT_EQ(again.get_int("ADS_Viewings"), 3) << "the settings were kept";
        EXPECT_EQ(again.get_string("SP_Music"), "YES");
    }
}

TEST(Prefs, AStoreOfTheEarlierLayoutKeepsEveryKey) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    // This differs from our table only by WITHOUT ROWID. Unlike the foreign layouts of the test
    // before, it is converted where it stands, with its rows, and not set aside.
    write_database(path, {"CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                          "INSERT INTO prefs VALUES('SP_Language', 'RU')", "INSERT INTO prefs VALUES('Save_Slot_ForLoad', 3)"});
    {
        LogCapture log;
        Prefs p(path);
        EXPECT_TRUE(p.persistent());
        EXPECT_FALSE(files::exists(path + ".corrupt"));
        EXPECT_EQ(p.get_string("SP_Language"), "RU");
        EXPECT_EQ(p.get_int("Save_Slot_ForLoad"), 3);
        EXPECT_TRUE(p.set_int("ADS_Viewings", 1));
    }
    // Exactly two entries may remain, so a helper table left behind by the conversion would fail
    // here. The index is the one SQLite adds by itself for a text primary key in a table with
    // rowids.
    EXPECT_EQ(schema_of(path), (std::vector<std::string>{"table prefs " + std::string(kOurTable),
                                                         "index sqlite_autoindex_prefs_1 NULL"}));
    Prefs again(path);
    EXPECT_EQ(again.get_string("SP_Language"), "RU");
    EXPECT_EQ(again.get_int("ADS_Viewings"), 1);
}

TEST(Prefs, AHugeValueOrOneOfTheOtherKindReadsAsTheDefaultWithoutBeingRead) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    constexpr int kHuge = 8 << 20;
    // SQLite builds the text itself: zeroblob gives 4194304 zero bytes, hex turns each into two
    // '0' characters, and replace makes 8388608 letters 'Y' of them.
    const std::string huge_text = "replace(hex(zeroblob(" + std::to_string(kHuge / 2) + ")), '0', 'Y')";
    // Between them the rows give each getter something to refuse: a large and a small blob, texts
    // over the bound, and the real 2.5, which must not be rounded to an int.
    write_database(path, {kOurTable,
                          // Neighbours of the huge values in key order, read normally.
                          "INSERT INTO prefs VALUES('SP_Language', 'ES')", "INSERT INTO prefs VALUES('SP_Sounds', 'NO')",
                          "INSERT INTO prefs VALUES('SP_Music', zeroblob(" + std::to_string(kHuge) + "))",
                          "INSERT INTO prefs VALUES('SP_Other_Autosave', " + huge_text + ")",
                          "INSERT INTO prefs VALUES('Save_Slot_TurnsAmt_1', " + huge_text + ")",
                          "INSERT INTO prefs VALUES('Save_Slot_IsOn_1', zeroblob(1000))",
                          "INSERT INTO prefs VALUES('Save_Slot_CountryID_1', 2.5)",
                          // Over the bound, under SQLite's own limit: read, then refused.
                          "INSERT INTO prefs VALUES('SP_Confirm_ArmyHire', substr(" + huge_text + ", 1, 1500000))"});
    Prefs p(path);
    ASSERT_TRUE(p.persistent());
    sqlite3_int64 peak_before = 0;
    {
        LogCapture log;
        // The current use is noted first, then highwater(1) resets the peak to it, so the
        // difference taken later covers only the reads below. SQLite counts for the whole process,
        // not for one connection.
        const sqlite3_int64 base = sqlite3_memory_used();
        sqlite3_memory_highwater(1);
        EXPECT_EQ(p.get_string("SP_Music", "default"), "default") << "a blob is no text";
        EXPECT_EQ(p.get_string("SP_Other_Autosave", "default"), "default") << "a text over the bound";
        EXPECT_EQ(p.get_int("SP_Other_Autosave", -1), -1);
        EXPECT_EQ(p.get_int("Save_Slot_TurnsAmt_1", -1), -1) << "a text is no int";
        EXPECT_EQ(p.get_int("SP_Music", -1), -1);
        EXPECT_EQ(p.get_string("Save_Slot_IsOn_1", "default"), "default");
        EXPECT_EQ(p.get_int("Save_Slot_CountryID_1", -1), -1) << "a real is no int";
        EXPECT_TRUE(p.has_key("SP_Music"));
        EXPECT_EQ(p.get_string("SP_Language"), "ES");
        EXPECT_EQ(p.get_string("SP_Sounds"), "NO");
        peak_before = sqlite3_memory_highwater(0) - base;
        // The limit is 1048576 bytes, while a single huge value read whole would need 8388608.
        EXPECT_LT(peak_before, 1 << 20) << "no value was read whole";
        EXPECT_TRUE(log.contains("SP_Other_Autosave is longer than 1048576 bytes"));
    }
    // Read outside the measured block, because this value does get loaded before it is refused,
    // and its 1500000 bytes alone would break the memory limit above.
    EXPECT_EQ(p.get_string("SP_Confirm_ArmyHire", "default"), "default");
    // Values over the bound are refused when set, too; up to it they are kept.
    const std::string at_bound(Prefs::kMaxValueBytes, 'v');
    EXPECT_TRUE(p.set_string("Map_1_Scenario_10", at_bound));
    EXPECT_EQ(p.get_string("Map_1_Scenario_10"), at_bound);
    EXPECT_FALSE(p.set_string("Map_1_Scenario_11", at_bound + "v"));
    EXPECT_FALSE(p.has_key("Map_1_Scenario_11"));
}

TEST(Prefs, ATransactionStoresAllItsWritesOrNone) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    Prefs p(path);
    ASSERT_TRUE(p.set_int("Save_Slot_TurnsAmt_2", 5));
    // A second connection to the same file sees only committed data, which makes it the witness
    // for what the transaction has made visible.
    Prefs other(path);
    {
        Prefs::Transaction t(p);
        ASSERT_TRUE(p.set_int("Save_Slot_TurnsAmt_2", 6));
        ASSERT_TRUE(p.set_string("Save_Slot_GameVersion_2", "0.2"));
        // The key was never set; deleting it inside a transaction succeeds and does not spoil the
        // other writes.
        ASSERT_TRUE(p.delete_key("Save_Slot_Next_2"));
        EXPECT_EQ(p.get_int("Save_Slot_TurnsAmt_2"), 6) << "the writer sees its writes";
        EXPECT_EQ(other.get_int("Save_Slot_TurnsAmt_2"), 5) << "nobody else does before the commit";
        {
            LogCapture log;
            // The refused transaction ends before the first one commits. That t.commit() still
            // succeeds afterwards shows that its end did not roll back the open one.
            Prefs::Transaction second(p);
            EXPECT_FALSE(second.commit()) << "one at a time";
            EXPECT_TRUE(log.contains("a transaction is already open"));
        }
        EXPECT_TRUE(t.commit());
    }
    EXPECT_EQ(other.get_int("Save_Slot_TurnsAmt_2"), 6);
    EXPECT_EQ(other.get_string("Save_Slot_GameVersion_2"), "0.2");
    {
        // Leaving the scope without a commit undoes both writes together: the count goes back from
        // 7 to 6 and the version from "0.3" to "0.2".
        Prefs::Transaction t(p);
        ASSERT_TRUE(p.set_int("Save_Slot_TurnsAmt_2", 7));
        ASSERT_TRUE(p.set_string("Save_Slot_GameVersion_2", "0.3"));
    }  // dropped without a commit
    EXPECT_EQ(p.get_int("Save_Slot_TurnsAmt_2"), 6);
    EXPECT_EQ(other.get_string("Save_Slot_GameVersion_2"), "0.2");
    EXPECT_TRUE(p.set_int("after", 1)) << "the store goes on";
    // Seen at once by the other connection, so after the rollback single writes commit by
    // themselves again.
    EXPECT_EQ(other.get_int("after"), 1);
}

TEST(Prefs, AnUnopenablePathLeavesItAloneAndWorksInMemory) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    // A folder is not a damaged store, so it must not be renamed to .corrupt as a bad file would
    // be; whatever lies in it stays where it is.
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

    // The missing parent folders are not created for the store. It falls back to memory, and its
    // sets still succeed.
    Prefs missing_folder(dir.file("no/such/folder/prefs.sqlite"));
    EXPECT_FALSE(missing_folder.persistent());
    EXPECT_TRUE(missing_folder.set_int("a", 1));
}

}  // namespace
