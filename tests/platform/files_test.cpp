/*
 * Drives the tabula::files calls on real files in a TempDir; only join_name is checked on strings
 * alone. The replace tests install a fault hook that is asked about a step by name and can stop
 * replace_file there, then read the target and its ".tmp" neighbour to see what is left on disk.
 * The hook is set through a free function, not per call, so a test that installs it must also
 * clear it.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <string>

#include "temp_dir.h"

using namespace tabula;
using tabula::testing::TempDir;

namespace {

// A failed ASSERT_ returns from the test early; clearing the hook in a destructor keeps the fault
// from reaching later tests in the same process.
struct FaultOff {
    ~FaultOff() { files::set_replace_fault_for_tests({}); }
};

TEST(Files, FoldersAreCreatedWithTheirParentsAndFilesDeleted) {
    TempDir dir;
    const std::string saves = dir.file("data/saves/");
    EXPECT_TRUE(files::create_directories(saves));
    EXPECT_TRUE(files::create_directories(saves));  // again: already there
    EXPECT_TRUE(files::is_directory(saves));

    const std::string f = saves + "Slot_1.sv";
    EXPECT_FALSE(files::exists(f));
    ASSERT_TRUE(files::replace_file(f, "game"));
    EXPECT_TRUE(files::is_file(f));
    EXPECT_FALSE(files::create_directories(f + "/below"));  // a file stands in the way
    EXPECT_TRUE(files::remove_file(f));
    EXPECT_FALSE(files::exists(f));
    EXPECT_TRUE(files::remove_file(f));  // no file either way
}

TEST(Files, ReadGivesTheWholeFileOrAMessage) {
    TempDir dir;
    // The explicit length keeps the leading zero byte, at which a plain literal would end the
    // string. It counts the eight written characters plus the literal's own terminating zero.
    std::string bytes("\0\x01\xff save", 9);
    bytes += std::string(300000, 'x');
    const std::string f = dir.file("Slot_AutoSave.sv");
    ASSERT_TRUE(files::replace_file(f, bytes));
    files::ReadResult r = files::read_file(f);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.data, bytes);

    // The file holds 300009 bytes, so a limit of 1000 must refuse it outright, not return the
    // first 1000.
    files::ReadResult too_big = files::read_file(f, 1000);
    EXPECT_FALSE(too_big.ok);
    EXPECT_TRUE(too_big.data.empty());

    files::ReadResult folder = files::read_file(dir.path());
    EXPECT_FALSE(folder.ok);
    EXPECT_FALSE(folder.error.empty());
}

TEST(Files, AFileThatVanishedAfterExistsGivesACleanFailure) {
    TempDir dir;
    const std::string f = dir.file("Slot_999.sv");
    ASSERT_TRUE(files::replace_file(f, "new game"));
    ASSERT_TRUE(files::exists(f));
    ASSERT_TRUE(files::remove_file(f));  // gone between the check and the read
    files::ReadResult r = files::read_file(f);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.data.empty());
    EXPECT_NE(r.error.find("Slot_999.sv"), std::string::npos);
    EXPECT_NE(r.error.find("No such file"), std::string::npos);
}

TEST(Files, AFailedReplaceAtAnyStepLeavesTheOldFileWhole) {
    FaultOff off;
    TempDir dir;
    const std::string f = dir.file("Slot_2.sv");
    const std::string old_game(100000, 'o');
    ASSERT_TRUE(files::replace_file(f, old_game));
    // Each round finds the same old file only because the round before it failed. "open" comes
    // first, so no earlier crash has left a ".tmp" to upset its check for none.
    for (const char* step : {"open", "write", "sync", "rename"}) {
        for (bool crash : {false, true}) {
            // Returning false stops replace_file at the named step; the second member decides
            // whether the temporary file stays, as after a crash.
            files::set_replace_fault_for_tests({[step](std::string_view s) { return s != step; }, crash});
            files::Status st = files::replace_file(f, std::string(200000, 'n'));
            EXPECT_FALSE(st.ok) << step;
            EXPECT_NE(st.error.find("injected"), std::string::npos) << st.error;
            EXPECT_EQ(files::read_file(f).data, old_game) << step << (crash ? " crash" : " failure");
            // A failure cleans up after itself; a crash leaves its temporary file behind.
            if (!crash || std::string_view(step) == "open") {
                EXPECT_FALSE(files::exists(f + ".tmp")) << step;
            } else {
                EXPECT_TRUE(files::exists(f + ".tmp")) << step;
            }
        }
    }
    files::set_replace_fault_for_tests({});
}

TEST(Files, ALeftoverTemporaryFileFromACrashDoesNotHurtTheNextReplace) {
    FaultOff off;
    TempDir dir;
    const std::string f = dir.file("Slot_3.sv");
    ASSERT_TRUE(files::replace_file(f, "first"));
    files::set_replace_fault_for_tests({[](std::string_view s) { return s != "write"; }, /*leave_temporary=*/true});
    // The injected write fault stops halfway: of 5000 bytes, 2500 reach the disk.
    EXPECT_FALSE(files::replace_file(f, std::string(5000, 'h')));
    files::set_replace_fault_for_tests({});
    ASSERT_TRUE(files::is_file(f + ".tmp"));
    EXPECT_EQ(files::read_file(f + ".tmp").data, std::string(2500, 'h'));  // the half written
    EXPECT_EQ(files::read_file(f).data, "first");

    // "second" is shorter than the 2500 leftover bytes, so reusing the temporary file without
    // emptying it would leave a tail of 'h' in the target.
    ASSERT_TRUE(files::replace_file(f, "second"));
    EXPECT_EQ(files::read_file(f).data, "second");
    EXPECT_FALSE(files::exists(f + ".tmp"));
}

TEST(Files, ReplaceIntoAMissingFolderFailsAndCreatesNothing) {
    TempDir dir;
    files::Status st = files::replace_file(dir.file("missing/Slot_1.sv"), "x");
    EXPECT_FALSE(st.ok);
    EXPECT_FALSE(st.error.empty());
    EXPECT_FALSE(files::exists(dir.file("missing")));
}

TEST(Files, JoinNameRefusesNamesThatLeaveTheFolder) {
    struct Case {
        const char* folder;
        const char* name;
        const char* joined;  // "" for refused
    } cases[] = {
        {"/data/saves/", "Slot_3.sv", "/data/saves/Slot_3.sv"},
        {"/data/saves", "Slot_AutoSave.sv", "/data/saves/Slot_AutoSave.sv"},
        {"", "Slot_1.sv", "Slot_1.sv"},
        {"/data/saves/", "", ""},
        {"/data/saves/", ".", ""},
        {"/data/saves/", "..", ""},
        {"/data/saves/", "../prefs.sqlite", ""},
        {"/data/saves/", "a..b", ""},
        {"/data/saves/", "sub/Slot_1.sv", ""},
        {"/data/saves/", "/etc/passwd", ""},
        {"/data/saves/", "..\\x", ""},
        {"/data/saves/", "Slot_-1.sv", "/data/saves/Slot_-1.sv"},
    };
    for (const Case& c : cases) EXPECT_EQ(files::join_name(c.folder, c.name), c.joined) << c.name;
    // Built with a length, because a const char* in the table would end at the zero and test plain
    // "a".
    EXPECT_EQ(files::join_name("/d", std::string("a\0b", 3)), "");
}

}  // namespace
