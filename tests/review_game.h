// A saved game reopened on a review session (sdl_review.h) the way a player reopens one: a game of map
// 0's scenario "2013" for the owner of region 0, saved into slots, opened from the last of them in the
// gameplay scene on the session's frame loop, and given to the player by its your-turn card's Start.
//
//     review::Session s(1280, 720);
//     if (!s.ok()) GTEST_SKIP() << s.why();
//     review::SavedGame g;                               // after the session: its scenes end first
//     g.prefs().set_string("SP_Language", "RU");         // anything else the opening needs, before it
//     ASSERT_TRUE(g.open(s));                            // saved in slot 1, opened from it, Start clicked
//     GamePlayScr& h = g.hub();
//     ASSERT_TRUE(s.click(...));
//     ASSERT_TRUE(g.settle(s));                          // the waiting panel gone, two frames drawn
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "fixtures/started_game.h"
#include "platform/scene_loader.h"
#include "records/gameplay_scene.h"
#include "sdl_review.h"

namespace review {

class SavedGame {
public:
    fixture::StartedGame game{0, 0};
    tabula::SceneLoader loader;  // attached to the game's app by open(), detached again at the end

    SavedGame() = default;
    // Another game of a built-in scenario: map (0 only, the scene opened is map 0's), slot and start.
    SavedGame(int map, int slot, fixture::GameStart start) : game(map, slot, start) {}
    SavedGame(const SavedGame&) = delete;
    SavedGame& operator=(const SavedGame&) = delete;
    ~SavedGame() { game.app().attach_scene_loader(nullptr); }

    // Saves the game into the slots, opens the last of them in its gameplay scene on the session, runs
    // frames until the your-turn card stands alone and clicks its Start.
    ::testing::AssertionResult open(Session& s, std::initializer_list<int> slots = {1}) {
        if (!game) return ::testing::AssertionFailure() << "the game of map 0 could not be started";
        for (int slot : slots)
            if (!game.hub().Data_Save(slot)) return ::testing::AssertionFailure() << "no save into slot " << slot;
        game.prefs().set_int("Save_Slot_ForLoad", slots.size() > 0 ? *(slots.end() - 1) : 0);
        game.app().attach_scene_loader(&loader);
        register_gameplay_scenes(loader, {&game.app(), &game.prefs(), nullptr});
        if (!loader.load_now(1)) return ::testing::AssertionFailure() << "the gameplay scene of map 0 did not load";
        s.attach(game.app(), loader);
        hub_ = &dynamic_cast<GameplayScene&>(*loader.current()).hub;
        for (int i = 0; i < 60 && (!hub_->YTR_P_Main->active() || hub_->WAI_P_Main->active()); ++i) s.frame();
        if (!hub_->YTR_P_Main->active()) return ::testing::AssertionFailure() << "the your-turn card did not open";
        return s.click(hub_->YTR_P_Main->find_child("Card")->find_child("Start"));
    }

    // The preferences the opening reads (the language, the confirmations, ...).
    tabula::Prefs& prefs() { return game.prefs(); }
    // The hub of the opened scene (after open()).
    GamePlayScr& hub() { return *hub_; }

    // Frames until the waiting panel is gone (30 at most), then two more for the screen it leaves.
    ::testing::AssertionResult settle(Session& s) {
        for (int i = 0; i < 30 && hub_->WAI_P_Main->active(); ++i) s.frame();
        if (hub_->WAI_P_Main->active()) return ::testing::AssertionFailure() << "the waiting panel is still up";
        s.frames(2);
        return ::testing::AssertionSuccess();
    }

private:
    GamePlayScr* hub_ = nullptr;
};

}  // namespace review
