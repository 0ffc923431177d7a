// Saving and loading slots on a gameplay scene: file names and summary keys of every slot kind, what a
// round trip keeps, the files that are refused (the scene goes on with its game), a failed write, the
// save list's row, and the new-game slot.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "diplomacy/country_scr.h"
#include "platform/log.h"
#include "platform/nrbf_records.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "records/opening_scene.h"
#include "records/save_format.h"
#include "ui/map_hud/reg_scr.h"
#include "ui/map_hud/sea_scr.h"

using opening::Map;
using tabula::kNO;
using tabula::kNull;
using tabula::kYES;

namespace {

// A failed read gives the same empty string as an empty file, so a caller that compares two reads
// must first make sure that one of them is not empty.
std::string read(const std::string& path) {
    const tabula::files::ReadResult r = tabula::files::read_file(path);
    return r.ok ? r.data : std::string();
}

// Every country, region and sea object holds the records of the hub's game.
void expect_bound(opening::Scene& s) {
    // MyData is looked up at the call, so after a load this compares the objects with the newly
    // loaded game, not the one before it.
    GamePlayScr& h = s.hub();
    const DataClass_Game& g = *h.MyData;
    // Pointers are compared, not contents: an equal copy would still fail, because a change made
    // through the scene object would then miss the record that gets saved. A failed ASSERT leaves
    // only this helper, and the calling test runs on.
    for (std::size_t i = 0; i < s.countries(); ++i) ASSERT_EQ(h.Ctrs_Scrs[i]->MyData, g.Datas_Countries[i]) << "country " << i;
    for (std::size_t r = 0; r < s.regions(); ++r) {
        ASSERT_EQ(h.Regs_Scrs[r]->MyData, g.Datas_Regions[r]) << "region " << r;
        ASSERT_EQ(h.Regs_Scrs[r]->Army_Mydata, g.Datas_Army[r]) << "region " << r;
    }
    // The bound is the map's sea count, not the length of Datas_Seas, which may be longer; the
    // surplus entries have no object to be compared with.
    for (std::size_t k = 0; k < s.seas(); ++k) {
        ASSERT_EQ(h.Seas_Scrs[k]->MyData, g.Datas_Seas[k]) << "sea " << k;
        ASSERT_EQ(h.Seas_Scrs[k]->Army_Mydata, g.Datas_Ship[k]) << "sea " << k;
    }
}

// A scene opened with no save, then running the fitting game loaded from slot 3.
void run_fitting_game(opening::Scene& s) {
    // The scene has to be open first, since the fitting game is built from it and the load needs
    // its hub.
    s.open();
    s.write_slot(3, *opening::fitting_game(s));
    s.load(3);
    // Turn 7 comes from the fitting game. Later checks of the summary key, the turn label and the
    // save list row count on it.
    ASSERT_EQ(s.hub().MyData->Game_Turn_Currenting, 7);
}

// Carries nothing but the map parameter. The plain TEST cases named Saves do not use this class:
// they run once, on the map they name themselves, while each TEST_P runs once per map.
class Saves : public testing::TestWithParam<Map> {};

}  // namespace

// The generator's result becomes part of the test name, so name_of has to give a different name
// for each map, made of characters that gtest accepts.
INSTANTIATE_TEST_SUITE_P(Maps, Saves, testing::Values(Map::FixtureA, Map::Map0),
                         [](const testing::TestParamInfo<Map>& p) { return opening::name_of(p.param); });

// All three kinds run on one scene, so the game loaded in one round is the game that the next
// round changes and saves.
TEST_P(Saves, EverySlotKindHasItsFileAndKeysAndLoadsBack) {
    opening::Scene s(GetParam());
    run_fitting_game(s);
    GamePlayScr& h = s.hub();
    const struct {
        int slot;
        const char* file;
    } kinds[] = {{0, "Slot_AutoSave.sv"}, {3, "Slot_3.sv"}, {999, "Slot_999.sv"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.file);
        const std::string n = std::to_string(kind.slot);
        // Taken anew in each round, because the load further down puts other records behind the
        // scene objects. After that load the record must be reached through the hub again.
        DataClass_Ctr& player = *h.Ctrs_Scrs[2]->MyData;
        // The amount depends on the slot, 1000, 1003 and 1999, so a load that picked up another
        // slot's file would show the wrong gold.
        player.Ctr_Gold = 1000 + kind.slot;
        ASSERT_TRUE(h.Data_Save(kind.slot));
        EXPECT_TRUE(tabula::files::is_file(s.dir.path() + "/saves/" + kind.file));
        EXPECT_TRUE(h.Data_SaveLoadFileName == kind.file);
        EXPECT_EQ(h.MyData->Game_Save_Slot, kind.slot);
        EXPECT_EQ(s.prefs.get_string("Save_Slot_IsOn_" + n), "YES");
        // The default of -1 is no country or turn, so a missing key fails here instead of passing
        // for a real value such as country 0.
        EXPECT_EQ(s.prefs.get_int("Save_Slot_CountryID_" + n, -1), 2);
        EXPECT_EQ(s.prefs.get_int("Save_Slot_TurnsAmt_" + n, -1), 7);
        EXPECT_EQ(s.prefs.get_int("Save_Slot_GameMap_" + n, -1), h.Game_MapID);
        EXPECT_EQ(s.prefs.get_string("Save_Slot_GameVersion_" + n), "test-version") << "the version the game was made with";

        // Changed after the save, and the load brings the saved game back, bound to every object.
        player.Ctr_Gold = 1;
        // Both panels are hidden first, so that whichever is active afterwards was opened by this
        // load and not left over from the round before.
        h.YTR_P_Main->set_active(false);
        h.TNT_P_Main->set_active(false);
        s.load(kind.slot);
        expect_bound(s);
        EXPECT_EQ(h.Ctrs_Scrs[2]->MyData->Ctr_Gold, 1000 + kind.slot);
        EXPECT_EQ(s.prefs.get_int(kSaveSlotForLoadKey, -1), kind.slot) << "the load keeps the slot to load";
        // Loading an ordinary slot or the autosave leaves its file in place, while loading 999
        // uses the file up. The two also open different panels.
        if (kind.slot != 999) {
            EXPECT_TRUE(h.YTR_P_Main->active());
            EXPECT_EQ(h.YTR_P_CountryID, 2);
            EXPECT_EQ(h.YTR_P_CurrentingTurn_Txt->text, "7");
            EXPECT_TRUE(tabula::files::is_file(s.save_file(kind.slot)));
        } else {
            EXPECT_TRUE(h.TNT_P_Main->active()) << "a new game opens on the game notes";
            EXPECT_FALSE(h.YTR_P_Main->active());
            EXPECT_FALSE(tabula::files::exists(s.save_file(999))) << "the new-game slot's file is gone";
            EXPECT_EQ(s.prefs.get_string("Save_Slot_IsOn_999"), "YES") << "its keys stay";
        }
    }
}

TEST_P(Saves, ARoundTripKeepsUnsetTextsArrayLengthsAndFloats) {
    opening::Scene s(GetParam());
    run_fitting_game(s);
    GamePlayScr& h = s.hub();
    // Refers to the record before the save. The edits below go through the running game, so they
    // reach the file only by way of Data_Save.
    DataClass_Ctr& c = *h.Ctrs_Scrs[1]->MyData;
    c.Octrs_Trade[4] = kNO;
    c.Octrs_Pact[5] = kNull;
    // 1.3 has no exact binary form, and the check after the load is for exact equality, so a value
    // that was rounded on its way through the file would fail.
    c.Ctr_Economy = 1.3f;
    // A default Str is the unset state, which differs from the text kNull. Entry 1 of the same
    // array holds kNull, so the two checks after the load tell both states apart side by side.
    h.Regs_Scrs[1]->MyData->Reg_Buildings[2] = tabula::Str();
    const std::size_t seas = h.MyData->Datas_Seas.size();
    // Without this surplus, a load that cut the array down to the map's seas would go unnoticed by
    // the size checks below.
    ASSERT_GT(seas, s.seas()) << "the game holds a sea entry per region, more than the map's seas";
    ASSERT_TRUE(h.Data_Save(4));
    s.load(4);

    const DataClass_Ctr& back = *h.Ctrs_Scrs[1]->MyData;
    // A different address shows that the values checked next belong to a loaded record and not to
    // the one edited above.
    ASSERT_NE(&back, &c);
    EXPECT_TRUE(back.Octrs_War[3].is_unset()) << "an unset flag is neither NO nor Null";
    EXPECT_TRUE(back.Octrs_Trade[4] == kNO);
    EXPECT_TRUE(back.Octrs_Pact[5] == kNull);
    EXPECT_TRUE(back.Ctr_Religion_Base.is_unset());
    EXPECT_EQ(back.Ctr_Economy, 1.3f);
    EXPECT_TRUE(h.Regs_Scrs[1]->MyData->Reg_Buildings[2].is_unset());
    EXPECT_TRUE(h.Regs_Scrs[1]->MyData->Reg_Buildings[1] == kNull);
    EXPECT_EQ(h.MyData->Datas_Seas.size(), seas);
    EXPECT_EQ(h.MyData->Datas_Ship.size(), seas);
    EXPECT_EQ(back.Eve_Issue_1.size(), kRecordInboxSlots);
    EXPECT_EQ(back.Octrs_War.size(), s.countries());
    EXPECT_EQ(h.MyData->NWS_P_Issues.size(), 20u);
    expect_bound(s);
}

// Each case puts one bad file into slot 5 and loads it over a running game. The load must log the
// reason and leave the game, its map, its version and all bindings as they were.
TEST_P(Saves, AFileThatCannotBeUsedIsRefusedWholeAndTheGameGoesOn) {
    opening::Scene s(GetParam());
    run_fitting_game(s);
    GamePlayScr& h = s.hub();
    // Ids run from 0 to N - 1, so N itself is the first one past the roster. The sea and fleet
    // cases resize to S - 1 instead of dropping one entry, because the game's arrays can be longer
    // than S and would still be long enough with one entry less.
    const std::size_t N = s.countries(), S = s.seas();
    using Change = std::function<void(DataClass_Game&)>;
    const struct Case {
        const char* name;
        Change change;       // of a fitting game written to slot 5
        std::string bytes;   // or these bytes as the file
        // Only a part of the message, looked for with contains, so the numbers around it may
        // differ between the two maps.
        const char* logged;
    } cases[] = {
        {"unreadable", nullptr, "not a save file at all", "The save file cannot be read"},
        {"another root", nullptr, "", "not a DataClass_Game record"},
        {"more countries", [](DataClass_Game& g) { g.Datas_Countries.push_back(std::make_shared<DataClass_Ctr>()); }, "",
         "more than the"},
        {"fewer regions", [](DataClass_Game& g) { g.Datas_Regions.pop_back(); }, "", "regions, fewer than the"},
        {"fewer armies", [](DataClass_Game& g) { g.Datas_Army.resize(1); }, "", "armies, fewer than the"},
        {"fewer seas", [S](DataClass_Game& g) { g.Datas_Seas.resize(S - 1); }, "", "seas, fewer than the"},
        {"fewer fleets", [S](DataClass_Game& g) { g.Datas_Ship.resize(S - 1); }, "", "fleets, fewer than the"},
        {"a missing region record", [](DataClass_Game& g) { g.Datas_Regions[1] = nullptr; }, "", "no record for region 1"},
        {"an owner past the roster", [N](DataClass_Game& g) { g.Datas_Regions[0]->Reg_CurrentOwner = static_cast<int>(N); }, "",
         "the owner of region 0"},
        {"no owner", [](DataClass_Game& g) { g.Datas_Regions[2]->Reg_CurrentOwner = -1; }, "", "the owner of region 2"},
        {"a current country past the roster", [N](DataClass_Game& g) { g.Game_Player_Currenting = static_cast<int>(N); }, "",
         "Game_Player_Currenting"},
        // Every third region has an army, region 3 among them.
        {"an army of nobody", [](DataClass_Game& g) { g.Datas_Army[3]->Army_CurrentOwner = -5; }, "", "the army of region 3"},
        {"an inbox message from nowhere",
         [N](DataClass_Game& g) {
             // The text makes this a real message: an empty inbox slot holds kNull with country
             // -1, as the new-game test shows. N + 7 lies well past the last id, N - 1.
             g.Datas_Countries[4]->Eve_Issue_1[9] = "peace";
             g.Datas_Countries[4]->Eve_A_Ctr[9] = static_cast<int>(N) + 7;
         },
         "", "inbox slot 9"},
        {"news of nowhere",
         [](DataClass_Game& g) {
             // As with the inbox, the item gets a text as well as a bad country; empty news items
             // hold kNull.
             g.NWS_P_Issues[0] = "war";
             g.NWS_P_Country_P[0] = 100000;
         },
         "", "news item 0"},
        {"an overlord past the roster", [N](DataClass_Game& g) { g.Datas_Countries[6]->Ctr_IsVassalOf = static_cast<int>(N); }, "",
         "the record of country 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three ways to fill slot 5: a changed game if there is a change, raw bytes if there are
        // some, and otherwise, for the case with neither, a record of another class.
        if (c.change) {
            auto game = opening::fitting_game(s);
            c.change(*game);
            s.write_slot(5, *game, 2);
        } else if (!c.bytes.empty()) {
            s.write_slot_bytes(5, c.bytes);
            // The bad file gets a full set of keys whose version, "other", is not the running
            // "test-version". A load that took over the keys before accepting the file would fail
            // the version check below.
            SaveSlot_WriteKeys(s.prefs, 5, {0, 99, 2, "other"});
        } else {
            // A well-formed record stream with a region at its root, so the refusal has to come
            // from the check of the root class and not from a parse error.
            DataClass_Reg reg;
            const auto bytes = tabula::nrbf_write_records(DataClass_Reg::Fields(), &reg, kSaveLibraryName);
            s.write_slot_bytes(5, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            SaveSlot_WriteKeys(s.prefs, 5, {0, 99, 2, "other"});
        }
        // Holding the pointer keeps the running game alive, so the comparison after the load
        // cannot match a new game that happens to sit at the same address.
        const std::shared_ptr<DataClass_Game> running = h.MyData;
        const int map = h.Game_MapID;
        h.YTR_P_Main->set_active(false);
        tabula::LogCapture log;
        s.load(5);
        EXPECT_TRUE(log.contains(c.logged)) << (log.entries().empty() ? "" : log.entries().back().message);
        EXPECT_EQ(h.MyData, running) << "the running game stays";
        EXPECT_EQ(h.Game_MapID, map) << "the refused slot's keys are not taken";
        EXPECT_TRUE(h.Game_GameVersion == "test-version");
        expect_bound(s);
        EXPECT_TRUE(h.YTR_P_Main->active()) << "the running game is shown again";
        // The scene goes on: it saves and loads its game.
        ASSERT_TRUE(h.Data_Save(6));
        // This also gives the next case a freshly loaded game to run on, so any damage a refused
        // load left behind would surface here, in the case that caused it.
        s.load(6);
        EXPECT_NE(h.MyData, running);
        // 4321 is the fitting game's gold. It has by now passed through one save and load for each
        // case so far.
        EXPECT_EQ(h.Ctrs_Scrs[2]->MyData->Ctr_Gold, 4321);
    }

    // A slot without a file changes nothing and opens nothing.
    const std::shared_ptr<DataClass_Game> running = h.MyData;
    // Unlike after a refused file, the panel has to stay hidden here: a missing file ends the load
    // before anything is shown.
    h.YTR_P_Main->set_active(false);
    tabula::LogCapture log;
    s.load(2);
    EXPECT_TRUE(log.contains("Save file was not found"));
    EXPECT_EQ(h.MyData, running);
    EXPECT_FALSE(h.YTR_P_Main->active());
}

// Slot 4 has an earlier save and slot 5 has none, so each failing step is tried both on a slot
// with something to restore and on one that must end up without keys or file.
TEST(Saves, AFailedWriteKeepsTheSlotsFileAndKeys) {
    opening::Scene s(Map::FixtureA);
    run_fitting_game(s);
    GamePlayScr& h = s.hub();
    ASSERT_TRUE(h.Data_Save(4));
    const std::string before = read(s.save_file(4));
    // Two failed reads would both be empty and compare equal, so the later comparison means
    // something only if this one found data.
    ASSERT_FALSE(before.empty());
    // Turn 9 and country 3 differ from the saved 7 and 2, so keys left behind by a failed save
    // would show at once.
    h.MyData->Game_Turn_Currenting = 9;
    h.MyData->Game_Player_Currenting = 3;
    // The step "sync-folder" is not in the list: by then the new file has already taken its place,
    // so the old file could not be expected to stay.
    for (const char* step : {"open", "write", "sync", "rename"}) {
        SCOPED_TRACE(step);
        // The hook returns false at the named step and true at the others, which lets the write
        // get exactly that far before it fails.
        tabula::files::set_replace_fault_for_tests({[step](std::string_view at) { return at != step; }, true});
        tabula::LogCapture log;
        EXPECT_FALSE(h.Data_Save(4));
        EXPECT_FALSE(h.Data_Save(5));
        // The fault stays set until it is replaced, so it is cleared before the checks and before
        // the save that has to succeed.
        tabula::files::set_replace_fault_for_tests({});
        EXPECT_TRUE(log.contains("The game could not be saved into slot 4: "));
        EXPECT_EQ(read(s.save_file(4)), before) << "the previous save stays whole";
        EXPECT_EQ(s.prefs.get_int("Save_Slot_TurnsAmt_4"), 7) << "the slot's keys get their values back";
        EXPECT_EQ(s.prefs.get_int("Save_Slot_CountryID_4"), 2);
        EXPECT_FALSE(s.prefs.has_key("Save_Slot_IsOn_5")) << "a slot never saved has no keys";
        EXPECT_FALSE(s.prefs.has_key("Save_Slot_TurnsAmt_5"));
        EXPECT_FALSE(tabula::files::exists(s.save_file(5)));
        // The failed save into slot 5 must not move the game to that slot; it still belongs to
        // slot 4, its last successful save.
        EXPECT_EQ(h.MyData->Game_Save_Slot, 4);
    }
    // A leftover temporary file is no obstacle to the next save.
    ASSERT_TRUE(h.Data_Save(4));
    s.load(4);
    // The file and the key both show turn 9 now, so the failed attempts did not keep a later save
    // from going through.
    EXPECT_EQ(h.MyData->Game_Turn_Currenting, 9);
    EXPECT_EQ(s.prefs.get_int("Save_Slot_TurnsAmt_4"), 9);
}

TEST(Saves, TheOpenSaveListShowsTheSavedSlot) {
    opening::Scene s(Map::FixtureA);
    run_fitting_game(s);
    GamePlayScr& h = s.hub();
    ASSERT_TRUE(h.Data_Save(1));  // the list is closed: its rows stay as they are
    EXPECT_FALSE(h.SAV_P_Slots_DeleteButts_GOBs[1]->active());
    // The panel is switched on directly. Row 2 can therefore owe its new look only to the save
    // that follows, while row 3 shows that the other rows are not redrawn.
    h.SAV_P_Main->set_active(true);
    ASSERT_TRUE(h.Data_Save(2));
    EXPECT_TRUE(h.SAV_P_Slots_Flags[2]->node()->active());
    // The two indexes mean different things: on the left 2 is the slot, on the right it is the
    // country being played.
    EXPECT_EQ(h.SAV_P_Slots_Flags[2]->sprite, h.Ctrs_Flags_and_Colors[2]->sprite);
    EXPECT_FALSE(h.SAV_P_Slots_Plus_Icons[2]->active());
    EXPECT_FALSE(h.SAV_P_Slots_Outlines[2]->enabled);
    const tabula::Image* background = h.SAV_P_Slots_GOBs[2]->get<tabula::Image>();
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->color == h.Col_SaveSlot_Empty);
    EXPECT_EQ(h.SAV_P_Slots_Turns_Txts[2]->text, "7");
    EXPECT_TRUE(h.SAV_P_Slots_DeleteButts_GOBs[2]->active());
    EXPECT_TRUE(h.SAV_P_Slots_Plus_Icons[3]->active()) << "the other rows stay";
}

TEST(Saves, OlderFilesFitTheScene) {
    opening::Scene s(Map::FixtureA);
    run_fitting_game(s);
    GamePlayScr& h = s.hub();
    const std::size_t N = s.countries();
    // Fewer countries than the scene, with per-other-country arrays of their own length.
    auto g = opening::fitting_game(s);
    // Taken before the load, to compare with what the last country object holds afterwards.
    const std::shared_ptr<DataClass_Ctr> kept = h.Ctrs_Scrs[N - 1]->MyData;
    // The last two country objects, N - 2 and N - 1, now have no record in the file. A shorter
    // roster is accepted, whereas the refusal test shows that a longer one is not.
    g->Datas_Countries.resize(N - 2);
    DataClass_Ctr& c = *g->Datas_Countries[1];
    c.Octrs_War.resize(2);
    c.Octrs_War[0] = kYES;
    c.Octrs_Attitudes.assign(2, 9);
    s.write_slot(5, *g);
    s.load(5);
    const DataClass_Ctr& back = *h.Ctrs_Scrs[1]->MyData;
    // The load stretches the array from 2 entries to N. The stored entries keep their values, and
    // the added ones are unset for texts and 0 for numbers.
    ASSERT_EQ(back.Octrs_War.size(), N);
    EXPECT_TRUE(back.Octrs_War[0] == kYES);
    EXPECT_TRUE(back.Octrs_War[2].is_unset());
    ASSERT_EQ(back.Octrs_Attitudes.size(), N);
    EXPECT_EQ(back.Octrs_Attitudes[1], 9);
    EXPECT_EQ(back.Octrs_Attitudes[N - 1], 0);
    EXPECT_EQ(back.Octrs_I_Ask_Region_Changed.size(), N);
    // This count follows the file's countries, not the N objects of the scene.
    EXPECT_EQ(h.Ctrs_Scrs[1]->Map_Ctrs_Amt, static_cast<int>(N - 2));
    // The objects beyond the file's countries keep their records, which the game record holds too.
    EXPECT_EQ(h.Ctrs_Scrs[N - 1]->MyData, kept);
    // The helper indexes Datas_Countries up to N - 1, so it also relies on the load having filled
    // the shorter list up to N.
    expect_bound(s);
}

TEST_P(Saves, ASpectatorGameOpensWithPlay) {
    opening::Scene s(GetParam());
    run_fitting_game(s);
    GamePlayScr& h = s.hub();
    // The ordinary game gives the starting state, so that all three changes below can be put down
    // to the spectator flag in the file.
    EXPECT_TRUE(h.M_UI_Button_NextTurn->active());
    EXPECT_FALSE(h.M_UI_Button_Play->active());
    EXPECT_FALSE(h.PAU_P_SpectatorMode_Mark->active());
    auto g = opening::fitting_game(s);
    g->Game_SpectatorMode = kYES;
    s.write_slot(1, *g);
    s.load(1);
    EXPECT_FALSE(h.M_UI_Button_NextTurn->active());
    EXPECT_TRUE(h.M_UI_Button_Play->active());
    EXPECT_TRUE(h.PAU_P_SpectatorMode_Mark->active());
}

TEST(Saves, TheTutorialGivesTheArmiesOfItsCountryOneSquad) {
    opening::Scene s(Map::Map0);
    run_fitting_game(s);
    GamePlayScr& h = s.hub();
    auto g = opening::fitting_game(s);
    // Regions 10 and 237 get armies of country 161, region 12 one of country 160. Ids this high
    // need the large map, so the test does not run on the fixture.
    for (std::size_t r : {std::size_t{10}, std::size_t{237}, std::size_t{12}}) {
        g->Datas_Regions[r]->Reg_HasArmy = kYES;
        DataClass_Army& a = *g->Datas_Army[r];
        a.Army_CurrentOwner = r == 12 ? 160 : 161;
        a.Army_TroopSlots.fill("TroopType_2_1");
        a.Army_TroopRangs.assign(10, 2);
        a.Army_TroopsOrderType = "712";
    }
    s.write_slot(1, *g);
    // Set after the first load and before the second, so only the load of slot 1 runs as a
    // tutorial.
    h.Tutorial_IsOn = true;
    s.load(1);
    // Returns a copy of the slots, read from the hub at each call, so it is used only after the
    // load.
    const auto slots = [&h](std::size_t r) { return h.Regs_Scrs[r]->Army_Mydata->Army_TroopSlots; };
    EXPECT_TRUE(slots(10)[0] == "TroopType_1_0");
    for (std::size_t k = 1; k < 10; ++k) EXPECT_TRUE(slots(10)[k] == kNull) << k;
    EXPECT_TRUE(slots(237)[0] == "TroopType_1_0");
    // Region 237 ends up with two squads, in slots 0 and 1, where region 10 has one; the rest of
    // its ten slots are emptied to kNull.
    EXPECT_TRUE(slots(237)[1] == "TroopType_1_0");
    for (std::size_t k = 2; k < 10; ++k) EXPECT_TRUE(slots(237)[k] == kNull) << k;
    EXPECT_EQ(h.Regs_Scrs[237]->Army_Mydata->Army_TroopRangs, std::vector<int>(10, 2)) << "ranks stay";
    EXPECT_TRUE(h.Regs_Scrs[237]->Army_Mydata->Army_TroopsOrderType == "712") << "the template stays";
    EXPECT_TRUE(slots(12)[5] == "TroopType_2_1") << "another country's army stays";
}

TEST_P(Saves, TheNewGameSlotSetsTheGameUpAndGoes) {
    opening::Scene s(GetParam());
    const std::size_t N = s.countries();
    // The menu's new game: fresh records (inboxes and relations unset, no news list), written with the
    // slot's keys, the slot to load 999; then the scene opens.
    s.scene->start();
    const std::size_t R = s.regions();
    auto g = opening::fitting_game(s);
    g->Game_Save_Slot = 999;
    g->Game_Turn_Currenting = 1;
    for (auto& c : g->Datas_Countries) c = std::make_shared<DataClass_Ctr>();
    // Country 2 alone gets a player flag and a region count. At the end it counts as alive, while
    // country 0, left with a default record, does not.
    g->Datas_Countries[2]->Ctr_IsPlayer = kYES;
    g->Datas_Countries[2]->Ctr_Regions_Amt = 3;
    // The news arrays are emptied so that the load has to build them; they are expected back with
    // 20 entries each.
    g->NWS_P_Issues = {};
    g->NWS_P_Country_A = {};
    g->NWS_P_Country_P = {};
    g->NWS_P_HappnedTurn = {};
    s.write_slot(999, *g);
    s.prefs.set_int(kSaveSlotForLoadKey, 999);
    // The load runs among the queued tasks, so the file and the slot key, written after start and
    // before this call, are there when it looks for them.
    s.tasks().run_until_idle();

    GamePlayScr& h = s.hub();
    EXPECT_TRUE(h.TNT_P_Main->active());
    EXPECT_FALSE(h.YTR_P_Main->active());
    EXPECT_FALSE(tabula::files::exists(s.save_file(999)));
    EXPECT_EQ(s.prefs.get_string("Save_Slot_IsOn_999"), "YES");
    expect_bound(s);
    // Takes every 37th country, 0, 37, 74 and so on, to keep the checks short on a large roster.
    // With 37 countries or fewer only country 0 is looked at.
    for (std::size_t i = 0; i < N; i += 37) {
        SCOPED_TRACE("country " + std::to_string(i));
        const CountryScr& scr = *h.Ctrs_Scrs[i];
        const DataClass_Ctr& c = *scr.MyData;
        EXPECT_EQ(scr.MyID, static_cast<int>(i));
        EXPECT_EQ(scr.Map_Ctrs_Amt, static_cast<int>(N));
        EXPECT_EQ(scr.Map_Regs_Amt, static_cast<int>(R));
        EXPECT_EQ(scr.Map_Seas_Amt, static_cast<int>(s.seas()));
        EXPECT_EQ(scr.ChosenOffers_Amt, 7);
        EXPECT_EQ(scr.Octrs_IHaveArmyInRegionsOf.size(), N);
        for (std::size_t k = 0; k < kRecordInboxSlots; ++k) {
            for (const tabula::StrArray* item : {&c.Eve_Offer_IsThreat, &c.Eve_Issue_1, &c.Eve_Issue_4, &c.Eve_Issue_7})
                ASSERT_TRUE((*item)[k] == kNull) << k;
            ASSERT_TRUE(c.Eve_Offer_WhatStatus[k].is_unset()) << "the status keeps what it held";
            ASSERT_EQ(c.Eve_A_Ctr[k], -1);
            ASSERT_EQ(c.Eve_P_Ctr[k], -1);
            ASSERT_NE(c.Eve_A_Regions[k], nullptr);
            // The two sides need region lists of their own; with a shared one, a region marked for
            // one side would appear for the other as well.
            ASSERT_NE(c.Eve_A_Regions[k], c.Eve_P_Regions[k]);
            ASSERT_EQ(c.Eve_A_Regions[k]->_Region.size(), R);
            ASSERT_EQ(c.Eve_P_Regions[k]->_Region.size(), R);
            ASSERT_TRUE(c.Eve_P_Regions[k]->_Region[R - 1].is_unset());
        }
        for (std::size_t j : {std::size_t{0}, std::size_t{1}, N - 1}) {
            // A country's entry for itself stays 0 and the others start at 5. For country 0, j = 0
            // gives 0 and j = 1 gives 5.
            const int expected = j == i ? 0 : 5;
            EXPECT_EQ(c.Octrs_Attitudes_Changed[j], expected);
            EXPECT_EQ(c.Octrs_Trade_Changed[j], expected);
            EXPECT_EQ(c.Octrs_I_Ask_Region_Changed[j], expected);
            EXPECT_EQ(c.Octrs_War_Changed[j], 0) << "the war counter keeps its value";
        }
    }
    EXPECT_TRUE(h.Ctrs_IsAlive[2] == kYES);
    EXPECT_TRUE(h.Ctrs_IsAlive[0] == kNO);
    const DataClass_Game& game = *h.MyData;
    EXPECT_EQ(game.NWS_P_Issues, tabula::StrArray(20, kNull));
    EXPECT_EQ(game.NWS_P_HappnedTurn, std::vector<int>(20, 1));
    EXPECT_EQ(game.NWS_P_Country_A, std::vector<int>(20, 0));
    EXPECT_EQ(game.NWS_P_Issues_Amount, 0);

    // A second load of the slot finds no file and changes nothing.
    const std::shared_ptr<DataClass_Game> running = h.MyData;
    tabula::LogCapture log;
    // The slot to load is still 999, since a load keeps that key, so this call looks for the very
    // file the first load removed.
    h.Data_Load();
    EXPECT_TRUE(log.contains("Save file was not found"));
    EXPECT_EQ(h.MyData, running);
}
