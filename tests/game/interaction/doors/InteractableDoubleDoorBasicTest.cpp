/*
 * Tests a double door that drives two single doors as its wings. Each test builds the double door
 * over the same pair, with or without the automatic close, then interacts with it or sets its
 * state. Time is advanced in steps around the wings' half-second motion and the two-second wait.
 * The shared event list shows how the wings' events nest inside those of the double door.
 */
#include "game/interaction/interactables/doors/InteractableDoubleDoorBasic.h"

#include <gtest/gtest.h>

#include "tests/game/interaction/doors/DoorFixture.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;

class InteractableDoubleDoorBasicTest : public ::testing::Test, protected Testing::DoorWorld {
protected:
    // The wings are made in this order once the door world base exists, and both start closed.
    InteractableOpenClose& left = MakeDoor("L");
    InteractableOpenClose& right = MakeDoor("R");
};

TEST_F(InteractableDoubleDoorBasicTest, OpensBothWingsAndClosesThemTwoSecondsLaterRefusingMeanwhile) {
    InteractableDoubleDoorBasic& doubleDoor = MakeDoubleDoor({&left, &right}, true);
    Engine::Task<bool> opening = doubleDoor.Interact({});
    EXPECT_TRUE(left.IsOpen());
    EXPECT_TRUE(right.IsOpen());
    // The wings have opened by 0.5 s, so the wait to close runs until 2.5 s. The checks below fall
    // at 2.3 s, still open, then at 2.7 s, closing, and at 3.3 s, at rest.
    Seconds(0.6);
    ASSERT_TRUE(opening.IsCompletedSuccessfully());
    EXPECT_EQ(lines, (Lines{"Double start", "L start", "R start", "L end", "L open", "R end", "R open",
                            "Double open", "Double end"}));
    EXPECT_TRUE(doubleDoor.Moving()) << "waiting to close";

    lines.clear();
    Seconds(1.0);
    // The refused call completes immediately and leaves no event, so a caller cannot tell the
    // refusal from the task's success.
    Engine::Task<bool> refused = doubleDoor.Interact({});
    EXPECT_TRUE(refused.IsCompletedSuccessfully());
    EXPECT_TRUE(lines.empty()) << "an interaction during the wait is ignored";
    Seconds(0.7);
    EXPECT_TRUE(doubleDoor.IsOpen()) << "under 2 s after it opened";
    Seconds(0.4);
    EXPECT_FALSE(left.IsOpen());
    EXPECT_FALSE(right.IsOpen());
    EXPECT_TRUE(doubleDoor.Moving()) << "until the wings have closed";
    Seconds(0.6);
    EXPECT_FALSE(doubleDoor.Moving());
    EXPECT_EQ(lines, (Lines{"L start", "R start", "L end", "L close", "R end", "R close"}))
        << "the automatic close raises only the wings' events";
}

TEST_F(InteractableDoubleDoorBasicTest, ACancelledAutomaticCloseLeavesTheWingsOpenAndTheDoorUsable) {
    InteractableDoubleDoorBasic& doubleDoor = MakeDoubleDoor({&left, &right}, true);
    Engine::CancellationTokenSource source;
    doubleDoor.Interact(source.Token()).Forget();
    // Halfway through the wait: the wings opened at 0.5 s and would start to close at 2.5 s. The
    // next step runs to 3 s, so wings still open show that the close was dropped.
    Seconds(1.0);
    source.Cancel();
    Seconds(2.0);
    EXPECT_TRUE(left.IsOpen());
    EXPECT_TRUE(right.IsOpen());
    EXPECT_FALSE(doubleDoor.Moving());

    lines.clear();
    // Without the automatic close the next interaction is a plain toggle, which shows that the
    // cancelled wait left nothing blocking the door.
    doubleDoor.SetOpenAndCloseAutomatic(false);
    Engine::Task<bool> closing = doubleDoor.Interact({});
    Seconds(0.6);
    EXPECT_TRUE(closing.IsCompletedSuccessfully());
    EXPECT_FALSE(doubleDoor.IsOpen());
    EXPECT_EQ(lines.back(), "Double end");
}

TEST_F(InteractableDoubleDoorBasicTest, WithoutTheAutomaticCloseEachInteractionTogglesEveryWing) {
    InteractableDoubleDoorBasic& doubleDoor = MakeDoubleDoor({&left, &right}, false);
    // Snapped directly on the wing, so the double door has no part in it and the left wing stays
    // closed.
    right.SetOpen(true, false).Forget();  // the wings start opposite
    // Each wing flips its own state instead of taking a common one, so after three rounds left
    // goes open, closed, open while right does the reverse.
    for (bool leftOpen : {true, false, true}) {
        Engine::Task<bool> interaction = doubleDoor.Interact({});
        Seconds(0.6);
        ASSERT_TRUE(interaction.IsCompletedSuccessfully());
        EXPECT_FALSE(doubleDoor.Moving());
        EXPECT_EQ(left.IsOpen(), leftOpen);
        EXPECT_EQ(right.IsOpen(), !leftOpen) << "they stay opposite";
        EXPECT_EQ(doubleDoor.IsOpen(), leftOpen) << "the first wing's state";
    }
}

TEST_F(InteractableDoubleDoorBasicTest, SetOpenAndSetClosedSnapEveryWingWhateverTheirArguments) {
    InteractableDoubleDoorBasic& doubleDoor = MakeDoubleDoor({&left, &right}, false);
    // On a single door these arguments would change the state alone. Here the wings turn fully,
    // with no time passing before the checks.
    doubleDoor.SetOpen(false, true).Forget();
    EXPECT_TRUE(left.IsOpen());
    EXPECT_NEAR(Yaw(right), 90.0f, 0.01f) << "snapped at once";
    EXPECT_EQ(lines, (Lines{"L open", "R open", "Double open"}));
    lines.clear();
    doubleDoor.SetClosed();
    EXPECT_NEAR(Yaw(left), 0.0f, 0.01f);
    EXPECT_FALSE(doubleDoor.IsOpen());
    EXPECT_EQ(lines, (Lines{"L close", "R close", "Double close"}));
    // Neither snap makes a noise, unlike an interaction.
    EXPECT_TRUE(noise.noises.empty());
}

TEST_F(InteractableDoubleDoorBasicTest, WithoutItsFirstWingItReportsClosedAndSaysWhy) {
    InteractableDoubleDoorBasic& doubleDoor = MakeDoubleDoor({nullptr, &right}, false);
    // With the right wing open, the closed answer comes from the missing first wing and not from
    // the state of the others.
    right.SetOpen(true, false).Forget();
    EXPECT_FALSE(doubleDoor.IsOpen());
    EXPECT_TRUE(log.Contains("Esta puerta doble no tiene su referencia a la puerta"));
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
