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
    Record(Element("area", 400, 400, 300, 150));
    std::vector<std::string> framed;
    for (int i = 0; i < 8; ++i) {
        loop.Step(1.0f / 60.0f);
        for (const auto& t : trace) {
            framed.push_back(std::to_string(world.clock.frameCount) + ":" + t);
        }
        trace.clear();
    }
    EXPECT_EQ(clickFrames, (std::vector<int64_t>{3, 8}));
    EXPECT_EQ(framed, (std::vector<std::string>{"3:area.enter#1", "3:area.down#1", "4:area.begindrag#1",
                                                "4:area.drag#1", "5:area.up#1", "5:area.click#1",
                                                "5:area.enddrag#1", "5:area.exit#1"}));
}

}  // namespace
}  // namespace Zundrel::Engine::Testing
