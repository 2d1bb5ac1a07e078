/*
 * Plays input scripts through an InputSystem installed in a FrameLoop and checks what game code
 * would read from Input frame by frame. The fixture's Run steps the loop and calls a probe after
 * each step, so entry i of its result belongs to script frame i + 1. Probes squeeze the state into
 * short strings, which lets one comparison cover a whole timeline. The keyboard and teardown tests
 * build their own InputSystem, because they need a handle or a lifetime that Run does not give
 * them.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"

namespace Zundrel::Engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    // Runs frames 1..n, recording what `probe` reads from the input each frame.
    template <class Probe>
    std::vector<std::string> Run(const char* script, int frames, Probe probe) {
        // The system is local, so it is gone when Run returns, while the world lives on in the
        // fixture. The loop is declared after it and is therefore destroyed first.
        InputSystem system(world, InputScript::Parse(script));
        FrameLoop loop(world);
        system.Install(loop);
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            loop.Step(1.0f / 30.0f);
            seen.push_back(probe(Input::Of(world)));
        }
        return seen;
    }
    World world;
};

TEST_F(InputTest, KeysAreHeldAndPressedOrReleasedOnlyInTheirFrame) {
    const auto seen =
        Run("frame 2 key down W\nframe 4 key up W\nframe 5 key down A\nframe 5 key up A\n", 6,
            [](const Input& in) {
                // The first three columns are W held, pressed and released; the lower-case letters
                // for A appear only when true. Frame 4 gives "--U": a key is no longer held in the
                // frame that releases it. Frame 5 gives "---au": a press and release in one frame
                // report both edges but never "held".
                return std::string(in.GetKey(KeyCode::W) ? "H" : "-") + (in.GetKeyDown("w") ? "D" : "-") +
                       (in.GetKeyUp(KeyCode::W) ? "U" : "-") + (in.GetKeyDown(KeyCode::A) ? "a" : "") +
                       (in.GetKeyUp(KeyCode::A) ? "u" : "") + (in.GetKey(KeyCode::A) ? "h" : "");
            });
    EXPECT_EQ(seen, (std::vector<std::string>{"---", "HD-", "H--", "--U", "---au", "---"}));
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesAndAQuickTapTakesTwoFrames) {
    const auto seen =
        Run("frame 1 touch 0 began 10 10\n"
            "frame 3 touch 0 moved 15 12\n"
            "frame 3 touch 0 moved 20 20\n"
            "frame 3 touch 1 began 300 300\n"
            "frame 4 touch 0 ended 20 20\n"
            "frame 4 touch 1 ended 300 300\n"
            "frame 6 touch 2 began 5 5\n"
            "frame 6 touch 2 ended 6 6\n",
            8, [](const Input& in) {
                std::string s;
                for (const Touch& t : in.touches()) {
                    // Indexed by the numeric value of the phase, so the letters must stay in the
                    // order of the enum.
                    static const char* kPhase[] = {"B", "M", "S", "E", "C"};
                    s += std::to_string(t.fingerId) + kPhase[static_cast<int>(t.phase)] + "(" +
                         std::to_string(static_cast<int>(t.deltaPosition.x)) + ") ";
                }
                return s;
            });
    // Frame 3 holds two moves of finger 0, 10 to 15 to 20, which merge into one Moved touch with
    // delta 10. Finger 2 begins and ends in frame 6, yet its end shows up in frame 7 with delta 1,
    // so a game polling once per frame sees both phases.
    EXPECT_EQ(seen, (std::vector<std::string>{"0B(0) ", "0S(0) ", "0M(10) 1B(0) ", "0E(0) 1E(0) ", "",
                                              "2B(0) ", "2E(1) ", ""}));
}

TEST_F(InputTest, AxesFollowKeysAndMouseMovement) {
    const auto seen =
        Run("frame 1 mouse move 100 100\n"
            "frame 2 mouse move 110 95\n"
            "frame 2 key down D\n"
            "frame 3 key down LeftArrow\n"
            "frame 3 key down S\n",
            3, [](const Input& in) {
                return std::to_string(in.GetAxis("Mouse X")).substr(0, 4) + " " +
                       std::to_string(in.GetAxisRaw("Mouse Y")).substr(0, 5) + " " +
                       std::to_string(static_cast<int>(in.GetAxis("Horizontal"))) + " " +
                       std::to_string(static_cast<int>(in.GetAxis("Vertical")));
            });
    // The mouse axes read a tenth of the movement: 100 to 110 gives 1.00 and 100 to 95 gives
    // -0.50. In frame 3 D and LeftArrow are both held and cancel out to 0.
    EXPECT_EQ(seen, (std::vector<std::string>{"10.0 10.00 0 0", "1.00 -0.50 1 0", "0.00 0.000 0 -1"}));
    CaptureSink log;
    // The system made by Run no longer exists here, so these lookups go to what Of returns for a
    // world without one.
    const Input& in = Input::Of(world);
    EXPECT_EQ(in.GetAxis("Jump"), 0.0f);
    EXPECT_EQ(in.GetAxis("Jump"), 0.0f);
    EXPECT_FALSE(in.GetKey("Hyperspace"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u) << "each unknown name is logged once";
}

TEST_F(InputTest, OnScreenKeyboardIsScriptedAndAHandleLosesFocusWhenReopened) {
    InputSystem system(world,
                       InputScript::Parse("frame 2 keyboard text \"12\"\nframe 3 keyboard done \"1234\"\n"
                                          "frame 4 keyboard cancel\n"));
    FrameLoop loop(world);
    system.Install(loop);
    Input& input = system.input();
    OnScreenKeyboard keyboard = input.OpenKeyboard("", KeyboardType::NumberPad);
    loop.Step(0.1f);
    EXPECT_TRUE(keyboard.active());
    EXPECT_TRUE(input.keyboardVisible());
    loop.Step(0.1f);
    EXPECT_EQ(keyboard.text(), "12");
    EXPECT_EQ(keyboard.status(), KeyboardStatus::Visible);
    loop.Step(0.1f);
    EXPECT_EQ(keyboard.text(), "1234");
    // One "done" event both replaces the text and closes the keyboard, and the handle still reads
    // the final text afterwards.
    EXPECT_EQ(keyboard.status(), KeyboardStatus::Done);
    EXPECT_FALSE(keyboard.active());
    CaptureSink log;
    loop.Step(0.1f);  // a cancel with no keyboard open
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no on-screen keyboard is open"));
    OnScreenKeyboard second = input.OpenKeyboard("x");
    // The old handle read Done until now; opening another keyboard is what turns it to LostFocus.
    EXPECT_EQ(keyboard.status(), KeyboardStatus::LostFocus);
    EXPECT_TRUE(second.active());
    second.Close();
    EXPECT_FALSE(input.keyboardVisible());
}

TEST_F(InputTest, TheSystemLeavesTheWorldWhenDestroyed) {
    {
        // The inner scope ends the system before the world, so the checks after it see the world
        // without its input.
        InputSystem system(world);
        EXPECT_EQ(world.Get<Input>(), &system.input());
    }
    EXPECT_EQ(world.Get<Input>(), nullptr);
    EXPECT_EQ(Input::Of(world).touchCount(), 0);
}

}  // namespace
}  // namespace Zundrel::Engine
