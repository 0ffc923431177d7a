// The save slots' summary keys against their files: every state a save can leave behind, what the
// check makes of it, and a child process killed at random points of its saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/temp_dir.h"
#include "records/opening_scene.h"
#include "records/save_format.h"
#include "records/save_slots.h"
#include "records/start_record.h"

namespace {

using tabula::files::ReplaceFault;

// A small game at the given turn, with the given current country.
std::shared_ptr<DataClass_Game> game_at(int turn, int country) {
    auto g = clean_game_record(8, 6, 2);
    g->Game_Turn_Currenting = turn;
    g->Game_Player_Currenting = country;
    return g;
}

SaveSlotSummary keys_of(tabula::Prefs& p, int slot) {
    const std::string n = std::to_string(slot);
    return {p.get_int("Save_Slot_CountryID_" + n, -1), p.get_int("Save_Slot_TurnsAmt_" + n, -1),
            p.get_int("Save_Slot_GameMap_" + n, -1), p.get_string("Save_Slot_GameVersion_" + n, "<none>")};
}

std::string show(const std::optional<SaveSlotSummary>& s) {
    if (!s) return "no summary";
    return "country " + std::to_string(s->country) + ", turn " + std::to_string(s->turns) + ", map " +
           std::to_string(s->map) + ", version " + s->version.str();
}

}  // namespace

TEST(SaveSlots, TheCheckMakesTheKeysDescribeTheFile) {
    const SaveSlotSummary a{2, 10, 1, "0.1"}, b{5, 11, 2, "0.2"};
    const auto game_a = game_at(10, 2), game_b = game_at(11, 5);
    std::vector<std::uint8_t> bytes;
    using Setup = std::function<void(tabula::Prefs&, const std::string& folder)>;
    auto save = [&bytes](tabula::Prefs& p, const std::string& folder, const DataClass_Game& g, const SaveSlotSummary& s) {
        return SaveSlot_Save(&p, folder, 4, g, s, bytes);
    };
    const struct Case {
        const char* name;
        Setup setup;
        std::optional<SaveSlotSummary> expected;
    } cases[] = {
        {"saved", [&](tabula::Prefs& p, const std::string& f) { ASSERT_TRUE(save(p, f, *game_a, a)); }, a},
        {"saved twice", [&](tabula::Prefs& p, const std::string& f) {
             ASSERT_TRUE(save(p, f, *game_a, a));
             ASSERT_TRUE(save(p, f, *game_b, b));
         }, b},
        {"stopped before the file took its place",
         [&](tabula::Prefs& p, const std::string& f) {
             ASSERT_TRUE(save(p, f, *game_a, a));
             tabula::files::set_replace_fault_for_tests({[](std::string_view step) { return step != "rename"; }, true});
             EXPECT_FALSE(save(p, f, *game_b, b));
         },
         a},
        {"stopped after the file took its place, before the keys",
         [&](tabula::Prefs& p, const std::string& f) {
             ASSERT_TRUE(save(p, f, *game_a, a));
             tabula::files::set_replace_fault_for_tests({[](std::string_view step) { return step != "sync-folder"; }, true});
             EXPECT_FALSE(save(p, f, *game_b, b));
         },
         b},
        {"the first save of the slot stopped after the file",
         [&](tabula::Prefs& p, const std::string& f) {
             tabula::files::set_replace_fault_for_tests({[](std::string_view step) { return step != "sync-folder"; }, true});
             EXPECT_FALSE(save(p, f, *game_b, b));
         },
         b},
        {"keys written without a stamp",
         [&](tabula::Prefs& p, const std::string& f) {
             ASSERT_TRUE(save(p, f, *game_b, b));
             ASSERT_TRUE(SaveSlot_WriteFile(f, 4, *game_a, bytes));
             SaveSlot_WriteKeys(p, 4, a);
         },
         a},
        {"a file the keys do not describe",
         [&](tabula::Prefs& p, const std::string& f) {
             ASSERT_TRUE(save(p, f, *game_a, a));
             ASSERT_TRUE(SaveSlot_WriteFile(f, 4, *game_b, bytes));  // put there by hand
         },
         SaveSlotSummary{5, 11, 1, "0.1"}},  // country and turn of the file, map and version of the keys
        {"no file", [&](tabula::Prefs& p, const std::string&) { SaveSlot_WriteKeys(p, 4, a); }, std::nullopt},
        {"a file that is no game",
         [&](tabula::Prefs& p, const std::string& f) {
             ASSERT_TRUE(save(p, f, *game_a, a));
             ASSERT_TRUE(tabula::files::replace_file(f + SaveSlot_FileName(4), "not a save"));
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tabula::testing::TempDir dir;
        const std::string folder = dir.path() + "/saves/";
        tabula::Prefs p;
        {
            tabula::LogCapture quiet;
            c.setup(p, folder);
            tabula::files::set_replace_fault_for_tests({});
        }
        const SaveSlotSummary keys_before = keys_of(p, 4);
        tabula::LogCapture log;
        const std::optional<SaveSlotSummary> got = SaveSlot_CheckKeys(p, folder, 4);
        EXPECT_EQ(show(got), show(c.expected));
        if (c.expected) {
            EXPECT_EQ(show(keys_of(p, 4)), show(c.expected)) << "the keys now describe the file";
            EXPECT_EQ(p.get_string("Save_Slot_IsOn_4"), "YES");
            EXPECT_EQ(show(SaveSlot_CheckKeys(p, folder, 4)), show(c.expected)) << "and stay so";
        } else {
            EXPECT_EQ(show(keys_of(p, 4)), show(keys_before)) << "the keys stay as they were";
        }
    }
}

// A child process saves the game of a fixture scene again and again into slot 2, each save at the
// next turn with a summary of its own, and is killed at a random moment. Whatever the moment, the
// slot's file is a whole game, the slot's row shows that game, and loading the slot opens it with the
// map and version it was saved with.
TEST(SaveSlots, AfterAKillAtAnyPointTheSlotLoadsAndItsRowShowsItsFile) {
    opening::Scene s(scene_fixtures::fixture_values("map_a.json", scene_fixtures::plain_roster(12)));
    s.open();
    s.write_slot(3, *opening::fitting_game(s));
    s.load(3);
    GamePlayScr& h = s.hub();
    const std::string store = s.dir.file("prefs.sqlite");
    constexpr int kSlot = 2;
    const int countries = static_cast<int>(s.countries());
    const auto expected = [countries](int turn) {
        return SaveSlotSummary{turn % countries, turn, turn % 3, tabula::Str("v" + std::to_string(turn))};
    };
    // Sets the game up for the save of a turn (its summary comes from the game and the hub).
    const auto prepare = [&h, &expected](int turn) {
        const SaveSlotSummary e = expected(turn);
        h.MyData->Game_Turn_Currenting = turn;
        h.MyData->Game_Player_Currenting = e.country;
        h.Game_MapID = e.map;
        h.Game_GameVersion = e.version;
    };

    // Saves at turn 1 first, timed: the kills land within a few saves' time.
    std::chrono::duration<double> save_time{1.0};
    {
        tabula::Prefs p(store);
        h.prefs = &p;
        prepare(1);
        for (int i = 0; i < 3; ++i) {
            const auto start = std::chrono::steady_clock::now();
            ASSERT_TRUE(h.Data_Save(kSlot));
            save_time = std::min<std::chrono::duration<double>>(save_time, std::chrono::steady_clock::now() - start);
        }
        h.prefs = &s.prefs;
    }

    std::mt19937 random(49);
    int turn = 1, stale_rows = 0;
    constexpr int kKills = 20;
    for (int k = 0; k < kKills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            tabula::Prefs p(store);
            h.prefs = &p;
            const char go = 1;
            if (write(ready[1], &go, 1) != 1) _exit(2);
            for (int t = turn + 1;; ++t) {
                prepare(t);
                if (!h.Data_Save(kSlot)) _exit(3);
            }
        }
        close(ready[1]);
        char go = 0;
        ASSERT_EQ(read(ready[0], &go, 1), 1);
        close(ready[0]);
        std::uniform_real_distribution<double> moment(0.0, 3.0);
        std::this_thread::sleep_for(save_time * moment(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;

        // The file is a whole game.
        const tabula::files::ReadResult file = tabula::files::read_file(s.save_file(kSlot));
        ASSERT_TRUE(file.ok) << file.error;
        std::shared_ptr<DataClass_Game> saved;
        ASSERT_NO_THROW(saved = SaveGame_FromBytes(
                            std::span(reinterpret_cast<const std::uint8_t*>(file.data.data()), file.data.size())));
        turn = saved->Game_Turn_Currenting;
        ASSERT_GE(turn, 1);
        const SaveSlotSummary e = expected(turn);
        ASSERT_EQ(saved->Game_Player_Currenting, e.country);

        // Its row, and its load, which opens it with the map and version it was saved with; by turns the
        // one or the other meets the keys as the kill left them.
        tabula::Prefs p(store);
        if (show(keys_of(p, kSlot)) != show(e)) ++stale_rows;
        const auto row = [&] {
            EXPECT_EQ(show(SaveSlot_CheckKeys(p, s.saves(), kSlot)), show(e));
            EXPECT_EQ(show(keys_of(p, kSlot)), show(e));
        };
        if (k % 2 == 0) row();
        h.prefs = &p;
        h.MyData->Game_Turn_Currenting = -1;
        h.Game_GameVersion = "running";
        p.set_int(kSaveSlotForLoadKey, kSlot);
        h.Data_Load();
        h.prefs = &s.prefs;
        EXPECT_EQ(h.MyData->Game_Turn_Currenting, turn);
        EXPECT_EQ(h.Game_MapID, e.map);
        EXPECT_TRUE(h.Game_GameVersion == e.version);
        if (k % 2 == 1) row();
    }
    // How many kills left the keys behind the file before the check mended them (the window between
    // the two writes), for the record.
    RecordProperty("kills", kKills);
    RecordProperty("rows_mended", stale_rows);
    RecordProperty("last_turn", turn);
}
