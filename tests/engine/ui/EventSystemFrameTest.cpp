/*
 * Runs complete frames with the input system and the event system both installed in a FrameLoop,
 * and checks on which frame a control reacts. Input comes from a parsed script in one test and
 * from a liveSource callback in the other, and stepping the loop carries it to the controls.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"

namespace Zundrel::Engine::Testing {
namespace {

class EventSystemFrameTest : public UiFixture {};

TEST_F(EventSystemFrameTest, ScriptedTouchesAndMouseReachControlsOnTheirFrames) {
    const InputScript script = InputScript::Parse(
        "frame 2 touch 0 began 50 50\n"
        "frame 3 touch 0 ended 50 50\n"
        "frame 3 touch 1 began 500 500\n"
        "frame 4 touch 1 moved 530 500\n"
        "frame 5 touch 1 ended 530 500\n"
        "frame 6 mouse move 60 60\n"
        "frame 7 mouse down left\n"
        "frame 8 mouse up left\n",
        "taps.txt");
    InputSystem input(world, script);
    FrameLoop loop(world);
    input.Install(loop);
    events.Install(loop);

    SceneObject& buttonObject = Element("button", 0, 0, 100, 100);
    auto& button = buttonObject.AddComponent<Button>();
    std::vector<int64_t> clickFrames;
    button.onClick.AddListener([this, &clickFrames] { clickFrames.push_back(world.clock.frameCount); });
    // Covers x 400 to 700 and y 400 to 550, so touch 1 starts and ends inside it. Its 30 pixel
    // move starts a drag, yet the release still clicks.
    Record(Element("area", 400, 400, 300, 150));
    std::vector<std::string> framed;
    for (int i = 0; i < 8; ++i) {
        loop.Step(1.0f / 60.0f);
        for (const auto& t : trace) {
            framed.push_back(std::to_string(world.clock.frameCount) + ":" + t);
        }
        // Emptied after each step so that an entry is tagged with just the frame it happened in.
        trace.clear();
    }
    EXPECT_EQ(clickFrames, (std::vector<int64_t>{3, 8}));
    EXPECT_EQ(framed, (std::vector<std::string>{"3:area.enter#1", "3:area.down#1", "4:area.begindrag#1",
                                                "4:area.drag#1", "5:area.up#1", "5:area.click#1",
                                                "5:area.enddrag#1", "5:area.exit#1"}));
}

// The window feeds a mouse click also as a touch, for the touch controls; the UI sees one press.
TEST_F(EventSystemFrameTest, AMouseClickAlsoFedAsATouchClicksOnce) {
    InputSystem input(world);
    input.liveSource = [this](Input& in) {
        // Press and release fall on different frames, with mouse and touch fed in the same frame
        // at the same point.
        if (world.clock.frameCount == 2) {
            in.MouseMove({50.0f, 50.0f});
            in.MouseButtonDown(0);
            in.TouchBegan(0, {50.0f, 50.0f}, true);
        } else if (world.clock.frameCount == 3) {
            in.MouseButtonUp(0);
            in.TouchEnded(0, {50.0f, 50.0f});
        }
    };
    FrameLoop loop(world);
    input.Install(loop);
    events.Install(loop);
    auto& button = Element("button", 0, 0, 100, 100).AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    bool touched = false;
    for (int i = 0; i < 4; ++i) {
        loop.Step(1.0f / 60.0f);
        // Latched over the frames, because the touch ends before the loop does.
        touched = touched || input.input().touchCount() > 0;
    }
    EXPECT_TRUE(touched) << "the touch is there for whoever reads touches";
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Zundrel::Engine::Testing
