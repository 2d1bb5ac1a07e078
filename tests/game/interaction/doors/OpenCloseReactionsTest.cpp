/*
 * Tests components that react to a door's open and close events by closing it later or by
 * switching interactables, obstacles and objects on or off. The reactions are added while the door
 * is still dormant, and a frame is run after it wakes so that they are subscribed before the first
 * interaction. The tests then drive the door through interactions and check the targets around the
 * moment it reports its new state.
 */
#include "game/interaction/reactions/openclose/OpenCloseReactions.h"

#include <gtest/gtest.h>

#include "tests/game/interaction/doors/DoorFixture.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;

class OpenCloseReactionsTest : public ::testing::Test, protected Testing::DoorWorld {
protected:
    Interactable& Target(const char* name, bool enabled) {
        auto& interactable = Object(name).AddComponent<Interactable>();
        interactable.SetEnabled(enabled);
        return interactable;
    }
    Engine::NavMeshObstacle& NewObstacle(const char* name, bool enabled) {
        auto& obstacle = Object(name).AddComponent<Engine::NavMeshObstacle>();
        obstacle.SetEnabled(enabled);
        // Carving starts on, so a reaction that turns it off leaves a visible change.
        obstacle.carving = true;
        return obstacle;
    }
    Engine::SceneObject& Thing(const char* name, bool active) {
        Engine::SceneObject& object = Object(name);
        object.SetActive(active);
        return object;
    }
};

// Closing the door does not cancel a wait already running: each opening starts its own 3 s wait,
// which looks at the door's state only when it ends. The wait of the first opening can therefore
// close the door during the second one, earlier than 3 s after that opening.
TEST_F(OpenCloseReactionsTest, CloseAfterSecondsOnOpenClosesWithAnimationWhenItsOwnWaitEndsWithTheDoorOpen) {
    InteractableOpenClose& door = MakeDoor("D", [this](InteractableOpenClose& d) {
        d.gameObject().AddComponent<CloseAfterSecondsOnOpen>().Inject(&time);
    });
    Frames(1);                   // the reaction starts and subscribes
    door.Interact({}).Forget();  // opened at 0.5 s: its wait ends at 3.5 s
    Seconds(1.0);
    door.Interact({}).Forget();  // closed by the player
    Seconds(1.0);
    door.Interact({}).Forget();  // opened again at 2.5 s: its wait ends at 5.5 s
    Seconds(1.2);
    EXPECT_TRUE(door.IsOpen()) << "3.2 s";
    // Cleared so that the check below sees only what the reaction's close adds.
    lines.clear();
    Seconds(0.5);
    EXPECT_FALSE(door.IsOpen()) << "3.7 s: the first wait found the door open";
    EXPECT_TRUE(lines.empty()) << "an animated close raises no events";
    Seconds(0.6);
    EXPECT_NEAR(Yaw(door), 0.0f, 0.01f);
    const size_t noises = noise.noises.size();
    Seconds(3.0);
    EXPECT_EQ(noise.noises.size(), noises) << "the second wait found the door closed";
    // Two openings, the player's close and the automatic close make four noises. By now the clock
    // is at 7.3 s, past the end of the second wait at 5.5 s, and no fifth has come.
    EXPECT_EQ(noises, 4u);
}

// Each reaction has a target of its own that starts in the opposite state to the one it sets, so
// every change can be traced to one reaction.
TEST_F(OpenCloseReactionsTest, TheSwitchReactionsFollowTheDoorsOpenAndCloseEvents) {
    Interactable& enabledOnOpen = Target("EnabledOnOpen", false);
    Interactable& disabledOnClose = Target("DisabledOnClose", true);
    Engine::NavMeshObstacle& onClose = NewObstacle("ObstacleOnClose", false);
    Engine::NavMeshObstacle& offOnOpen = NewObstacle("ObstacleOffOnOpen", true);
    Engine::SceneObject& offOnOpenObject = Thing("OffOnOpen", true);
    Engine::SceneObject& onOnOpenObject = Thing("OnOnOpen", false);
    Engine::SceneObject& onOnCloseObject = Thing("OnOnClose", false);
    InteractableOpenClose& door = MakeDoor("D", [&](InteractableOpenClose& d) {
        Engine::SceneObject& o = d.gameObject();
        o.AddComponent<EnableInteractableOnOpen>().interactable = &enabledOnOpen;
        o.AddComponent<DisableInteractableOnClose>().interactable = &disabledOnClose;
        auto& enableObstacle = o.AddComponent<EnableObstacleOnClose>();
        enableObstacle.obstacle = &onClose;
        // Makes the reaction enable the obstacle with its carving off, although the obstacle began
        // with it on.
        enableObstacle.setCarveState = false;
        o.AddComponent<DisableObstacleOnOpen>().obstacle = &offOnOpen;
        o.AddComponent<InactiveObjectOnOpen>().objectToInactive = &offOnOpenObject;
        o.AddComponent<ActiveObjectOnOpen>().objectToActive = &onOnOpenObject;
        o.AddComponent<ActiveObjectOnClose>().objectToActive = &onOnCloseObject;
    });
    Frames(1);

    door.Interact({}).Forget();
    // Still inside the half-second motion: the door already counts as open, but its open event has
    // not been raised.
    Seconds(0.3);
    EXPECT_FALSE(enabledOnOpen.Enabled()) << "not before the door reports open";
    Seconds(0.3);
    EXPECT_TRUE(enabledOnOpen.Enabled());
    EXPECT_FALSE(offOnOpen.enabled());
    EXPECT_FALSE(offOnOpenObject.activeSelf());
    EXPECT_TRUE(onOnOpenObject.activeSelf());
    // The targets of the close reactions keep their starting states through the opening.
    EXPECT_TRUE(disabledOnClose.Enabled());
    EXPECT_FALSE(onClose.enabled());
    EXPECT_FALSE(onOnCloseObject.activeSelf());

    door.Interact({}).Forget();
    Seconds(0.6);
    EXPECT_FALSE(disabledOnClose.Enabled());
    EXPECT_TRUE(onClose.enabled());
    EXPECT_FALSE(onClose.carving) << "setCarveState false";
    EXPECT_TRUE(onOnCloseObject.activeSelf());

    // A reaction that is gone no longer listens.
    world.Destroy(*door.gameObject().GetComponent<ActiveObjectOnOpen>());
    Frames(1);
    // Switched off by hand after the reaction is destroyed; a handler still subscribed would
    // switch it on again.
    onOnOpenObject.SetActive(false);
    // A snap raises the open event within the call, so the result can be checked without advancing
    // time.
    door.SetOpen(true, false).Forget();
    EXPECT_FALSE(onOnOpenObject.activeSelf());
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
