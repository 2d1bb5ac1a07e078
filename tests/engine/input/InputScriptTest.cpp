/*
 * Feeds small text scripts to InputScript::Parse and checks both outcomes: a bad script throws
 * InputScriptError, a good one becomes a flat list of events in script order. The rejected scripts
 * form a table that one loop runs through, comparing file, line and message. A last test makes the
 * same kind of check on Load with a path that does not exist. No world or frame loop takes part.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputScript.h"

namespace Zundrel::Engine {
namespace {

struct BadLine {
    const char* script;
    int line;
    const char* reason;  // part of the message
};

TEST(InputScriptTest, ABadLineRefusesTheWholeScriptNamingItsLine) {
    const BadLine cases[] = {
        {"frame 1 key down Space\nframe x key down A", 2, "whole number for the frame"},
        {"frame 0 key down A", 1, "frames count from 1"},
        {"frame 5 key down A\nframe 4 key up A", 2, "comes after frame 5"},
        {"frame 1 key down Spcae", 1, "unknown key 'Spcae'"},
        {"frame 1 key press A", 1, "expected 'down' or 'up'"},
        {"frame 1 touch 0 began 10", 1, "missing y"},
        {"frame 1 touch 0 began 10 abc", 1, "number for y"},
        {"frame 1 touch 0 moved 10 10", 1, "finger 0 is not down"},
        {"frame 1 touch 2 began 1 1\nframe 2 touch 2 began 1 1", 2, "finger 2 is already down"},
        {"frame 1 touch 0 began 1 1\nframe 2 touch 0 ended 1 1\nframe 3 touch 0 ended 1 1", 3, "not down"},
        {"frame 1 touch 0 hover 1 1", 1, "unknown touch phase"},
        {"frame 1 touch -1 began 1 1", 1, "finger ids"},
        {"frame 1 mouse down thumb", 1, "unknown mouse button"},
        {"frame 1 mouse move 1 2 3", 1, "unexpected '3'"},
        {"frame 1 keyboard text 1234", 1, "double quotes"},
        {"frame 1 keyboard text \"12", 1, "unterminated string"},
        {"frame 1 keyboard open", 1, "unknown keyboard action"},
        {"frame 1 gamepad a", 1, "unknown device"},
        {"# fine\n\nkey down A", 3, "starts with 'frame"},
        {"frame 1 mouse move nan 2", 1, "number for x"},
    };
    for (const BadLine& c : cases) {
        try {
            InputScript::Parse(c.script, "play.txt");
            // Reached only when Parse returns normally. ADD_FAILURE does not leave the test, so
            // the remaining rows still run.
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const InputScriptError& e) {
            EXPECT_EQ(e.file, "play.txt");
            EXPECT_EQ(e.line, c.line) << c.script;
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("play.txt:" + std::to_string(c.line)), std::string::npos);
        }
    }
}

TEST(InputScriptTest, ReadsEveryKindOfLine) {
    const InputScript s = InputScript::Parse(
        "# a tap and a code\n"
        "frame 10 touch 0 began 100 200   # finger down\n"
        "frame 10 touch 0 moved 101.5 -2\n"
        "frame 12 touch 0 canceled\n"
        "frame 12 key down space\n"
        "frame 13 key up 7\n"
        "frame 20 mouse move 640 360\n"
        "frame 21 mouse down right\n"
        "frame 22 mouse scroll -1\n"
        "frame 30 keyboard text \"say \\\"hi\\\"\"\n"
        "frame 31 keyboard done\n"
        "frame 32 keyboard cancel\n");
    using K = InputEvent::Kind;
    // Twelve lines give eleven events because the leading comment line yields none. ASSERT ends
    // the test on a wrong count, since the indexes below could then run past the end.
    ASSERT_EQ(s.events.size(), 11u);
    EXPECT_EQ(s.events[0].kind, K::TouchBegan);
    EXPECT_EQ(s.events[0].position, Vector2(100, 200));
    EXPECT_EQ(s.events[0].line, 2);
    EXPECT_EQ(s.events[1].position, Vector2(101.5f, -2));
    EXPECT_EQ(s.events[2].kind, K::TouchCanceled);
    EXPECT_EQ(s.events[3].key, KeyCode::Space);
    EXPECT_EQ(s.events[4].key, KeyCode::Alpha7);
    EXPECT_EQ(s.events[6].id, 1);
    EXPECT_EQ(s.events[7].position.y, -1.0f);
    EXPECT_EQ(s.events[8].text, "say \"hi\"");
    // "done" without a quoted string leaves the text unset, which is distinct from an empty
    // string.
    EXPECT_FALSE(s.events[9].text.has_value());
    EXPECT_EQ(s.events[10].kind, K::KeyboardCancel);
}

TEST(InputScriptTest, AMissingFileIsRefusedNamingIt) {
    try {
        InputScript::Load("/nonexistent/input.txt");
        FAIL();
    } catch (const InputScriptError& e) {
        EXPECT_EQ(e.file, "/nonexistent/input.txt");
        EXPECT_EQ(e.line, 0);
    }
}

}  // namespace
}  // namespace Zundrel::Engine
