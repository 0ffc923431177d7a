// SDL events into the frame's Input: the mouse as touch 0 (with high-DPI scaling and y up), real
// touches with small ids, made-up mouse events ignored, wheel steps, typing in order, the back action.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/sdl/input_sdl.h"

using namespace tabula;
using namespace tabula::sdl;

namespace {

// The fields are members of the SDL_Event union, so only those that belong to the type are filled.
// Positions are in window points with y down, as SDL reports them.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}
// SDL gives finger positions as fractions of the window, 0 to 1 with y down, unlike the points of
// the mouse events.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event key(SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    // A window of 640 x 360 points drawn at 1280 x 720 pixels.
    void SetUp() override { in.set_window_size(640, 360, 1280, 720); }
    // GoogleTest builds a new fixture for each test, so no held button or finger id carries over.
    SdlInput in;
};

}  // namespace

TEST_F(SdlInputTest, MouseIsTouchZeroInPixelsWithYUp) {
    in.handle(mouse(SDL_MOUSEMOTION, 10, 20));
    Input f = in.frame();
    EXPECT_EQ(f.touch_count(), 0);
    // Points double to pixels and y is flipped in the 720 high window: x is 10 * 2 = 20, y is 720
    // - 20 * 2 = 680.
    EXPECT_EQ(f.pointer, (Vec2{20, 680}));

    in.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
    f = in.frame();
    ASSERT_EQ(f.touch_count(), 1);
    EXPECT_EQ(f.touches[0].finger_id, 0);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(f.touches[0].position, (Vec2{200, 620}));
    EXPECT_TRUE(f.button_down);

    in.handle(mouse(SDL_MOUSEMOTION, 110, 40));
    f = in.frame();
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Moved);
    // From (100, 50) to (110, 40) is 10 points right and 10 up, so 20 pixels each, with up
    // positive.
    EXPECT_EQ(f.touches[0].delta, (Vec2{20, 20}));
    EXPECT_TRUE(f.button_held);
    // No event came since the last call, yet the held touch is still listed, now as Stationary.
    f = in.frame();
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Stationary);

    in.handle(mouse(SDL_MOUSEBUTTONUP, 110, 40));
    f = in.frame();
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(f.button_up);
    EXPECT_FALSE(f.button_held);
    // An ended touch is reported in one frame and is gone in the next.
    EXPECT_EQ(in.frame().touch_count(), 0);
}

TEST_F(SdlInputTest, TouchesTakeTheLowestFreeIdAndMadeUpMouseEventsAreIgnored) {
    in.handle(finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    // The point (160, 180) is the same place as the finger's (0.25, 0.5). Were the event not
    // ignored, the press would count twice.
    in.handle(mouse(SDL_MOUSEBUTTONDOWN, 160, 180, SDL_TOUCH_MOUSEID));  // SDL's copy of the touch
    Input f = in.frame();
    ASSERT_EQ(f.touch_count(), 1);
    EXPECT_EQ(f.touches[0].finger_id, 0);
    EXPECT_EQ(f.touches[0].position, (Vec2{320, 360}));
    EXPECT_TRUE(f.button_down);  // the first finger is the primary pointer

    // SDL's finger ids can be any number, even negative, while the game sees 1, the lowest free
    // one. The top edge, y 0, becomes pixel row 720.
    in.handle(finger(SDL_FINGERDOWN, -5, 0.75f, 0.0f));
    f = in.frame();
    ASSERT_EQ(f.touch_count(), 2);
    EXPECT_EQ(f.touches[1].finger_id, 1);
    EXPECT_EQ(f.touches[1].position, (Vec2{960, 720}));

    in.handle(finger(SDL_FINGERUP, 9001, 0.25f, 0.5f));
    f = in.frame();
    EXPECT_EQ(f.touch(0)->phase, TouchPhase::Ended);
    in.handle(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));  // id 0 is free again
    in.handle(finger(SDL_FINGERMOTION, -5, 0.70f, 0.0f));
    f = in.frame();
    ASSERT_EQ(f.touch_count(), 2);
    EXPECT_EQ(f.touch(0)->phase, TouchPhase::Began);
    EXPECT_EQ(f.touch(1)->phase, TouchPhase::Moved);
    // 0.70 - 0.75 is -0.05 of the width, and -0.05 * 1280 = -64 pixels.
    EXPECT_EQ(f.touch(1)->delta, (Vec2{-64, 0}));
}

TEST_F(SdlInputTest, AQuickTapKeepsItsIdUntilItShowedAsEnded) {
    in.handle(finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
    // Down and up both arrive before one frame() call. The first frame shows Began and the end
    // waits for the second, so code that looks once a frame sees both phases.
    in.handle(finger(SDL_FINGERUP, 1, 0.1f, 0.1f));
    Input f = in.frame();
    ASSERT_EQ(f.touch_count(), 1);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
    in.handle(finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f));  // id 0 is still the first finger's
    f = in.frame();
    ASSERT_EQ(f.touch_count(), 2);
    EXPECT_EQ(f.touch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(f.touch(1)->phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, WheelTypingAndBack) {
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.preciseY = 1.5f;
    in.handle(w);
    // A flipped wheel reports its steps with the opposite sign, so the frame's sum is 1.5 - 0.5 =
    // 1.
    w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    w.wheel.preciseY = 0.5f;
    in.handle(w);
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    std::strcpy(t.text.text, "Ёж");
    in.handle(t);
    in.handle(key(SDLK_BACKSPACE));
    // This text lies between two keys, which checks that text and keys share one list in order of
    // arrival.
    std::strcpy(t.text.text, "é");
    in.handle(t);
    in.handle(key(SDLK_RETURN));
    in.handle(key(SDLK_ESCAPE));
    in.handle(key(SDLK_ESCAPE, true));  // a held key repeats: still one back action
    Input f = in.frame();
    EXPECT_FLOAT_EQ(f.wheel, 1.0f);
    // Two texts and two keys make four; Escape sets the back action and adds no typing entry.
    ASSERT_EQ(f.typing.size(), 4u);
    EXPECT_EQ(f.typing[0].text, "Ёж");
    EXPECT_EQ(f.typing[1].key, Key::Backspace);
    EXPECT_EQ(f.typing[2].text, "é");
    EXPECT_EQ(f.typing[3].key, Key::Enter);
    EXPECT_TRUE(f.back);
    // Back, wheel and typing last for one frame, so a call without new events finds them cleared.
    f = in.frame();
    EXPECT_FALSE(f.back);
    EXPECT_EQ(f.wheel, 0);
    EXPECT_TRUE(f.typing.empty());
}

TEST_F(SdlInputTest, LosingTheFocusLetsGoOfWhatIsHeld) {
    in.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    // This frame takes up the Began phase, so the next one can show Ended.
    in.frame();
    // No button-up event is sent here: the end of the touch comes from this call alone.
    in.release_all();
    Input f = in.frame();
    ASSERT_EQ(f.touch_count(), 1);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(f.button_up);
}
