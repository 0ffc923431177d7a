// Save files made to hurt: a few bytes that ask for gigabytes, texts of hundreds of megabytes, millions
// of texts in a file the scene refuses, and reading under a memory limit. Each is refused with a
// message, at a bounded cost, and the running game stays as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "alloc_stats.h"
#include "diplomacy/country_scr.h"
#include "platform/log.h"
#include "platform/nrbf.h"
#include "records/full_game.h"
#include "records/opening_scene.h"
#include "records/save_format.h"

using tabula::NrbfWriter;
using tabula::nrbf::BinaryType;
using tabula::nrbf::MemberDef;
using tabula::nrbf::PrimitiveType;

namespace {

constexpr std::int32_t kLibrary = 2;

// A stream as a writer of the format could make it: the header and library, then a game root with the
// given members, whose values the body writes, then what follows the root.
std::string stream(std::initializer_list<MemberDef> members, const std::function<void(NrbfWriter&)>& body) {
    std::vector<std::uint8_t> out;
    {
        NrbfWriter w(out);
        w.header(1);
        w.library(kLibrary, kSaveLibraryName);
        const std::vector<MemberDef> defs(members);
        w.class_with_members_and_types(1, "DataClass_Game", defs, kLibrary);
        body(w);
        w.message_end();
    }
    return std::string(reinterpret_cast<const char*>(out.data()), out.size());
}

MemberDef text_member(std::string_view name) { return {name, {BinaryType::String, PrimitiveType::None, {}, 0}}; }
MemberDef text_array_member(std::string_view name) { return {name, {BinaryType::StringArray, PrimitiveType::None, {}, 0}}; }
MemberDef countries_member() {
    return {"Datas_Countries", {BinaryType::Class, PrimitiveType::None, "DataClass_Ctr[]", kLibrary}};
}

// A string array of `length` slots, `distinct` texts and then unset slots, as the news list.
std::string long_text_array(std::int32_t length, int distinct) {
    return stream({text_array_member("NWS_P_Issues")}, [&](NrbfWriter& w) {
        w.reference(3);
        w.string_array(3, length);
        for (int i = 0; i < distinct; ++i) w.string(4 + i, "news " + std::to_string(i));
        w.nulls(static_cast<std::uint32_t>(length - distinct));
    });
}

// The country list with `length` entries, all unset.
std::string long_country_list(std::int32_t length) {
    return stream({countries_member()}, [&](NrbfWriter& w) {
        w.reference(3);
        w.class_array(3, length, "DataClass_Ctr", kLibrary);
        w.nulls(static_cast<std::uint32_t>(length));
    });
}

// The country list with `count` country records of one member each (a few bytes in the file, a whole
// country record with its creation arrays in memory).
std::string many_countries(std::int32_t count) {
    return stream({countries_member()}, [&](NrbfWriter& w) {
        w.reference(3);
        w.class_array(3, count, "DataClass_Ctr", kLibrary);
        const MemberDef gold[] = {{"Ctr_Gold", {BinaryType::Primitive, PrimitiveType::Int32, {}, 0}}};
        w.class_with_members_and_types(4, "DataClass_Ctr", gold, kLibrary);
        w.i32(0);
        for (std::int32_t k = 1; k < count; ++k) {
            w.class_with_id(4 + k, 4);
            w.i32(k);
        }
    });
}

// `arrays` country records, each with a relation array of `per_array` texts that no one interned yet.
std::string many_texts(int arrays, int per_array, std::string_view prefix) {
    return stream({countries_member()}, [&](NrbfWriter& w) {
        w.reference(3);
        w.class_array(3, arrays, "DataClass_Ctr", kLibrary);
        std::int32_t id = 4;
        const MemberDef war[] = {text_array_member("Octrs_War")};
        for (int a = 0; a < arrays; ++a) {
            const std::int32_t record = id++;
            if (a == 0)
                w.class_with_members_and_types(record, "DataClass_Ctr", war, kLibrary);
            else
                w.class_with_id(record, 4);
            w.string_array(id++, per_array);
            for (int i = 0; i < per_array; ++i) w.string(id++, std::string(prefix) + std::to_string(a * per_array + i));
        }
    });
}

// One text of `size` bytes, as the game's age.
std::string long_text(std::size_t size) {
    return stream({text_member("Game_GameAge")}, [&](NrbfWriter& w) { w.string(3, std::string(size, 'a')); });
}

std::span<const std::uint8_t> bytes_of(const std::string& s) {
    return std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

// A fixture scene of a dozen countries running the fitting game, loaded from slot 3.
struct Running {
    opening::Scene s{scene_fixtures::fixture_values("map_a.json", scene_fixtures::plain_roster(12))};
    Running() {
        s.open();
        s.write_slot(3, *opening::fitting_game(s));
        s.load(3);
    }
    GamePlayScr& hub() { return s.hub(); }
};

constexpr std::size_t kMB = std::size_t{1} << 20;

}  // namespace

TEST(HostileSaves, FilesThatAskForMoreThanAGameHoldsAreRefusedAtABoundedCost) {
    Running r;
    GamePlayScr& h = r.hub();
    // A fitting game with one relation array of the given length (the scene fits it to its countries).
    auto with_relations = [&r](std::size_t length) {
        auto g = opening::fitting_game(r.s);
        g->Datas_Countries[1]->Octrs_War = tabula::StrArray(length, tabula::kYES);
        const std::vector<std::uint8_t> b = SaveGame_ToBytes(*g);
        return std::string(reinterpret_cast<const char*>(b.data()), b.size());
    };
    auto with_age = [&r](std::size_t length) {
        auto g = opening::fitting_game(r.s);
        g->Game_GameAge = std::string(length, 'a');
        const std::vector<std::uint8_t> b = SaveGame_ToBytes(*g);
        return std::string(reinterpret_cast<const char*>(b.data()), b.size());
    };
    const struct Case {
        const char* name;
        std::string file;
        const char* refused;  // in the logged message; null: the file loads
    } cases[] = {
        {"260 million text slots of 300 texts", long_text_array(260'000'000, 300), "an array of 260000000 entries, more than the 65536"},
        {"268 million unset text slots", long_text_array(268'000'000, 0), "an array of 268000000 entries"},
        {"16 million unset countries", long_country_list(16'000'000), "an array of 16000000 entries"},
        {"relations just over the bound", with_relations(65'537), "an array of 65537 entries"},
        {"relations at the bound", with_relations(65'536), nullptr},
        {"65,536 countries of one member each", many_countries(65'536), "would take more than 256 MB"},
        {"a text of 200 MB", long_text(200 * kMB), "a text of 209715200 bytes, longer than the 4096"},
        {"an age just over the bound", with_age(4097), "a text of 4097 bytes"},
        {"an age at the bound", with_age(4096), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r.s.write_slot_bytes(5, c.file);
        const std::shared_ptr<DataClass_Game> running = h.MyData;
        const std::size_t base = alloc_stats::live_bytes();
        alloc_stats::reset_peak();
        tabula::LogCapture log;
        EXPECT_NO_THROW(r.s.load(5));
        const std::size_t peak = alloc_stats::peak_bytes() - base;
        if (c.refused) {
            EXPECT_TRUE(log.contains(c.refused)) << (log.entries().empty() ? "nothing logged" : log.entries().back().message);
            EXPECT_EQ(h.MyData, running) << "the running game stays";
            EXPECT_EQ(h.Ctrs_Scrs[2]->MyData->Ctr_Gold, 4321);
            EXPECT_LT(alloc_stats::live_bytes(), base + 4 * kMB) << "what the file brought went with it";
        } else {
            EXPECT_NE(h.MyData, running) << "a file within the bounds loads";
        }
        // The file is read whole; what reading it takes beyond that is small.
        EXPECT_LT(peak, c.file.size() + 32 * kMB) << "peak " << peak / kMB << " MB for a file of " << c.file.size() << " bytes";
        r.s.load(3);
    }
}

TEST(HostileSaves, ALateGameStaysWellInsideTheBounds) {
    const auto game = full_game::make(full_game::State::Late);
    const std::vector<std::uint8_t> bytes = SaveGame_ToBytes(*game);
    const DecodedGame d = SaveGame_Decode(bytes);
    EXPECT_LT(d.read_bytes, kSaveMaxReadBytes / 4) << d.read_bytes / kMB << " MB";
    EXPECT_EQ(tabula::record_difference(*game, *d.game), "");
}

TEST(HostileSaves, TextsOfARefusedFileGoWithIt) {
    Running r;
    GamePlayScr& h = r.hub();
    // A quarter of a million texts never seen before, read whole, in a game the scene then refuses (it
    // has no regions).
    r.s.write_slot_bytes(5, many_texts(4, 65'536, "refused by the scene "));
    const std::shared_ptr<DataClass_Game> running = h.MyData;
    const std::size_t interned = tabula::str_interned_count();
    const std::size_t before = alloc_stats::live_bytes();
    {
        tabula::LogCapture log;
        r.s.load(5);
        EXPECT_TRUE(log.contains("regions, fewer than the"));
    }
    const std::size_t after = alloc_stats::live_bytes();
    // (The scene's own texts of a refusal may be interned the first time; the file's would be 262,144.)
    EXPECT_LT(tabula::str_interned_count(), interned + 1000) << "no text of the file was interned";
    EXPECT_LT(after, before + 4 * kMB) << (after - before) / kMB << " MB stayed";
    EXPECT_EQ(h.MyData, running);

    // A game that is kept keeps its texts, interned: they compare with the game's own texts.
    const std::string file = many_texts(2, 300, "kept ");
    DecodedGame d = SaveGame_Decode(bytes_of(file));
    EXPECT_FALSE(d.texts->empty());
    const tabula::Str early = d.game->Datas_Countries[1]->Octrs_War[7];
    EXPECT_FALSE(early == tabula::Str("kept 307")) << "not interned before it is kept";
    const std::shared_ptr<DataClass_Game> kept = d.keep();
    EXPECT_TRUE(kept->Datas_Countries[1]->Octrs_War[7] == tabula::Str("kept 307"));
    EXPECT_EQ(kept->Datas_Countries[0]->Octrs_War[299].get().id(), tabula::Str("kept 299").id());
}

TEST(HostileSaves, RunningOutOfMemoryWhileReadingIsARefusal) {
    Running r;
    GamePlayScr& h = r.hub();
    auto game = opening::fitting_game(r.s);
    game->Game_Turn_Currenting = 12;
    const std::vector<std::uint8_t> bytes = SaveGame_ToBytes(*game);

    // Reading alone, under limits from a few kilobytes (room for the message once what was read is
    // dropped) to what it needs: a refusal with its message every time the limit is met, never an
    // exception of another kind.
    bool read = false;
    for (std::size_t extra = 4096; !read; extra = extra * 3 / 2) {
        SCOPED_TRACE("limit " + std::to_string(extra));
        ASSERT_LT(extra, 256 * kMB);
        try {
            alloc_stats::Limit limit(extra);
            const std::shared_ptr<DataClass_Game> back = SaveGame_FromBytes(bytes);
            read = back->Game_Turn_Currenting == 12;
        } catch (const SaveFileError& e) {
            EXPECT_NE(std::string(e.what()).find("not enough memory"), std::string::npos) << e.what();
        }
    }

    // The load under a limit: refused, logged, and the running game goes on.
    r.s.write_slot(5, *game);
    const std::shared_ptr<DataClass_Game> running = h.MyData;
    for (std::size_t extra : {std::size_t{64} << 10, std::size_t{256} << 10}) {
        SCOPED_TRACE("limit " + std::to_string(extra));
        tabula::LogCapture log;
        {
            alloc_stats::Limit limit(extra);
            EXPECT_NO_THROW(r.s.load(5));
        }
        EXPECT_TRUE(log.contains("not enough memory")) << (log.entries().empty() ? "" : log.entries().back().message);
        EXPECT_EQ(h.MyData, running);
    }
    r.s.load(5);
    EXPECT_EQ(h.MyData->Game_Turn_Currenting, 12) << "with the memory back, the same file loads";
}

#if !defined(__SANITIZE_ADDRESS__)
// The same under a limit of the process's address space, in a child process: the sanitizers reserve
// their shadow memory as address space, so this one runs in the plain builds only. The child is a fresh
// copy of this program that runs this test alone (marked by the environment): in a process that ran
// other tests first, the heap they freed stays mapped and could hold the whole read within the limit.
constexpr const char* kAddressLimitChild = "TABULA_TEST_ADDRESS_LIMIT_CHILD";

// In the fresh copy: read a late game with room for a sixth of what it takes; the exit code says how it went.
[[noreturn]] void read_under_address_limit() {
    const auto game = full_game::make(full_game::State::Late);
    const std::vector<std::uint8_t> bytes = SaveGame_ToBytes(*game);
    long pages = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + 6 * kMB;
    const rlimit r{limit, limit};
    if (pages == 0 || setrlimit(RLIMIT_AS, &r) != 0) _exit(4);
    try {
        SaveGame_FromBytes(bytes);
        _exit(2);  // read whole: the limit was no limit
    } catch (const SaveFileError& e) {
        _exit(std::string(e.what()).find("not enough memory") != std::string::npos ? 0 : 3);
    } catch (...) {
        _exit(5);
    }
}

TEST(HostileSaves, ReadingUnderAnAddressSpaceLimitIsARefusal) {
    if (std::getenv(kAddressLimitChild)) read_under_address_limit();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv(kAddressLimitChild, "1", 1);
        execl("/proc/self/exe", "test_records", "--gtest_filter=HostileSaves.ReadingUnderAnAddressSpaceLimitIsARefusal",
              static_cast<char*>(nullptr));
        _exit(6);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died, status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "2: read whole, 3: another refusal, 4: no limit set, 5: another exception, 6: no fresh copy started";
}
#endif
