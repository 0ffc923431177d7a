// The scripted input of the screenshot mode: what each line of a script becomes, and the line that
// stops a script that does not read.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/input_script.h"

using namespace tabula;
using namespace tabula::sdl;
using Kind = ScriptedEvent::Kind;

namespace {

// The script names frame 12 before frame 5, while the expected events start at 5, so the parser
// has to order them by frame. It also mixes in a carriage return before a line feed, comments
// after a command and a last line without a line end.
TEST(InputScript, LinesBecomeEventsInFrameOrder) {
    const InputScript s = parse_input_script(
        "# a comment, then a blank line\n"
        "\n"
        "12 tap 640 360        # press at 12, release at 13\n"
        "5 drag 100 200 130 260 3\n"
        "20 press 10.5 20\r\n"
        "21 move 30 40\n"
        "22 release\n"
        "30 wheel 640 360 -2\n"
        "31 key Escape\n"
        "32 text  Den Haag  \n"
        "33 release 7 8",
        "script");
    ASSERT_EQ(s.error, "");
    // The drag from (100, 200) to (130, 260) over 3 frames moves a third of the way, (10, 20), in
    // each: press at 5, moves at 6, 7 and 8, release at 9, one frame after the last move.
    const struct {
        int frame;
        Kind kind;
        Vec2 at;
    } expected[] = {
        {5, Kind::Press, {100, 200}},  {6, Kind::Move, {110, 220}},  {7, Kind::Move, {120, 240}},
        {8, Kind::Move, {130, 260}},   {9, Kind::Release, {130, 260}}, {12, Kind::Press, {640, 360}},
        {13, Kind::Release, {640, 360}}, {20, Kind::Press, {10.5f, 20}}, {21, Kind::Move, {30, 40}},
        {22, Kind::Release, {30, 40}},  // where the mouse was last put
        {30, Kind::Wheel, {640, 360}}, {31, Kind::Key, {}}, {32, Kind::Text, {}}, {33, Kind::Release, {7, 8}},
    };
    // The sizes must agree before the loop uses one index for both lists.
    ASSERT_EQ(s.events.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(s.events[i].frame, expected[i].frame) << i;
        EXPECT_EQ(s.events[i].kind, expected[i].kind) << i;
        EXPECT_EQ(s.events[i].at, expected[i].at) << i;
    }
    // Indices 10, 11 and 12 are the wheel, key and text rows of the table above; a row added
    // before them shifts these numbers.
    EXPECT_EQ(s.events[10].steps, -2.0f);
    EXPECT_EQ(s.events[11].key, SDLK_ESCAPE);
    // Spaces around the text are dropped, the one inside it is kept.
    EXPECT_EQ(s.events[12].text, "Den Haag");
}

TEST(InputScript, AnUnreadableLineStopsTheScriptWithItsNumber) {
    const struct {
        const char* line;
        const char* says;
    } bad[] = {
        {"tap 1 2", "frame"},
        {"0 tap 1 2", "frame"},
        {"1000001 tap 1 2", "frame"},
        {"3", "event must follow"},
        {"3 click 1 2", "no event is called \"click\""},
        {"3 tap 1", "tap takes x and y"},
        {"3 tap 1 2 3", "tap takes x and y"},
        {"3 tap -1 2", "a place"},
        {"3 move 1 nan", "a place"},
        {"3 release 5", "release takes"},
        {"3 drag 1 2 3 4 0", "1 to 1000000 frames"},
        {"3 drag 1 2 3 4", "drag takes"},
        {"3 wheel 1 2 0", "other than 0"},
        {"3 wheel 1 2 up", "other than 0"},
        {"3 key NoSuchKey", "no key is named \"NoSuchKey\""},
        {"3 text", "text takes"},
    };
    for (const auto& b : bad) {
        // The bad line is always the third, so the expected number holds only if comment lines are
        // counted too.
        const InputScript s = parse_input_script(std::string("1 tap 5 5\n# fine so far\n") + b.line + "\n4 tap 5 5\n", "in.txt");
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(s.error.rfind("in.txt:3: ", 0), 0u) << b.line << " gave " << s.error;
        EXPECT_NE(s.error.find(b.says), std::string::npos) << b.line << " gave " << s.error;
        // The valid tap on the first line must not survive either: a script with an error yields
        // no events at all.
        EXPECT_TRUE(s.events.empty()) << b.line;
    }
    EXPECT_NE(load_input_script("/no/such/script.txt").error, "");
}

}  // namespace
