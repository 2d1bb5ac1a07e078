/*
 * Plays a recorded input script through the whole input chain and checks what reaches the player.
 * The script first works the touch joysticks, then switches to the keyboard scheme, so one run
 * covers both. The fake player's lists keep growing across the two halves, which is why later
 * checks count from an earlier size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "InputFixture.h"

namespace Zundrel::Testing {
namespace {

// True if some entry matches on both axes within 0.0001, wherever it stands in the list; false for
// an empty list.
bool Contains(const std::vector<BidimensionalInput>& values, float horizontal, float vertical) {
    return std::any_of(values.begin(), values.end(), [&](const BidimensionalInput& v) {
        return std::abs(v.horizontal - horizontal) < 1e-4f && std::abs(v.vertical - vertical) < 1e-4f;
    });
}

class HeadlessInputTest : public InputFixture {};

TEST_F(HeadlessInputTest, ScriptedTouchesOnTheJoysticksAndKeysMoveAndTurnThePlayer) {
    Load("TouchThenKeyboard.input.txt");
    Engine::Task<> day = controller->InitPlayerInput({});
    // Runs up to a frame number rather than for a number of frames, because the script's events
    // are tied to the clock's frame count.
    while (world.clock.frameCount < 20) {
        Frames(1);
    }
    ASSERT_TRUE(day.IsCompletedSuccessfully());
    EXPECT_TRUE(Contains(player->movement.moves, 0.0f, 1.0f)) << "the walking joystick pushed fully forward";
    EXPECT_TRUE(Contains(player->camera->turns, 0.4f, 0.0f))
        << "the look joystick held where the finger landed";
    EXPECT_TRUE(Contains(player->camera->turns, 0.0f, -1.0f));
    EXPECT_EQ(player->movement.stops, 1) << "the finger lifted";
    // Remembered so that the keyboard half can be checked on its own: it has to add exactly one
    // turn to these four.
    const size_t touchTurns = player->camera->turns.size();
    EXPECT_EQ(touchTurns, 4u) << "one turn each frame the look joystick was held (frames 15 to 18)";

    while (world.clock.frameCount < 60) {
        Frames(1);
    }
    EXPECT_EQ(manager->GameInputController(), Scheme("KeyboardScheme"));
    const auto forward = std::count_if(player->movement.moves.begin(), player->movement.moves.end(),
                                       [](const BidimensionalInput& v) { return v.vertical == 1.0f; });
    EXPECT_EQ(forward, 1 + 3) << "one joystick step, then W held for three frames";
    EXPECT_GT(player->movement.stops, 1) << "the keyboard ends the movement every frame no key is held";
    // An assertion, because the two checks below read the last entry and mean the mouse turn only
    // if one was added.
    ASSERT_EQ(player->camera->turns.size(), touchTurns + 1);
    EXPECT_NEAR(player->camera->turns.back().horizontal, 25.0f, 1e-4f) << "10 px x 0.1 x 25";
    EXPECT_NEAR(player->camera->turns.back().vertical, -10.0f, 1e-4f);
}

}  // namespace
}  // namespace Zundrel::Testing
