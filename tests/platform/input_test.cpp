/*
 * Checks the simulated pointer input as lists of frames. The helpers turn a tap, a drag or a pinch
 * into one opening frame, the frames in between and one closing frame, and the tests compare
 * phases, deltas and button flags across them. InputSim is also driven directly, where presses and
 * releases queue up until frames are taken.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

using namespace tabula;

TEST(InputSim, TapAndDragFramesFollowThePrimaryButton) {
    const auto tap = tap_frames({10, 20}, 1);
    ASSERT_EQ(tap.size(), 3u);
    EXPECT_TRUE(tap[0].button_down && tap[0].button_held && !tap[0].button_up);
    EXPECT_EQ(tap[0].touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(tap[1].touches[0].phase, TouchPhase::Stationary);
    EXPECT_TRUE(!tap[1].button_down && tap[1].button_held);
    EXPECT_TRUE(tap[2].button_up && !tap[2].button_held);
    EXPECT_EQ(tap[2].touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(tap[2].pointer, (Vec2{10, 20}));

    // Three steps split (30, -60) into moves of (10, -20), and the press and release frames make
    // five in all. The release happens where the last move ended, so its delta is zero.
    const auto drag = drag_frames({0, 0}, {30, -60}, 3);
    ASSERT_EQ(drag.size(), 5u);
    EXPECT_EQ(drag[1].touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(drag[1].touches[0].delta, (Vec2{10, -20}));
    EXPECT_EQ(drag[3].touches[0].position, (Vec2{30, -60}));
    EXPECT_EQ(drag[4].touches[0].delta, (Vec2{0, 0}));
    EXPECT_EQ(drag[3].pointer, (Vec2{30, -60}));

    InputSim sim;
    EXPECT_EQ(sim.frame().touch_count(), 0);
    sim.press(0, {5, 5});
    sim.release(0);  // down and up before a frame was taken: Began, then Ended
    // Each call to frame() takes the next frame, so these three lines depend on their order:
    // press, release, then no touches left.
    EXPECT_TRUE(sim.frame().button_down);
    EXPECT_TRUE(sim.frame().button_up);
    EXPECT_EQ(sim.frame().touch_count(), 0);
}

TEST(InputSim, PinchMovesTwoFingersApart) {
    // The gap grows from 100 to 300 in two steps of 100, half of it on each side of x = 500.
    // Finger 0 therefore starts at 450 and moves to 400.
    const auto pinch = pinch_frames({500, 300}, 100, 300, 2);
    ASSERT_EQ(pinch.size(), 4u);
    ASSERT_EQ(pinch[1].touch_count(), 2);
    const Touch& t0 = pinch[1].touches[0];
    const Touch& t1 = pinch[1].touches[1];
    EXPECT_EQ(t0.finger_id, 0);
    EXPECT_EQ(t1.finger_id, 1);
    EXPECT_EQ(t0.position, (Vec2{400, 300}));  // gap 200 after the first step
    EXPECT_EQ(t0.delta, (Vec2{-50, 0}));
    EXPECT_EQ(t1.delta, (Vec2{50, 0}));
    // The distance before this frame, as the map zoom computes it: |(p0 - d0) - (p1 - d1)| = 100.
    EXPECT_FLOAT_EQ(((t0.position - t0.delta) - (t1.position - t1.delta)).length(), 100);
    EXPECT_EQ(pinch[3].touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(pinch[3].touches[1].phase, TouchPhase::Ended);
}
