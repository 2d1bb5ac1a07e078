/*
 * Tests small components that adjust doors and interactables: one lets the player pass a moving
 * door, one disables an interactable some time after being enabled, and one closes a double door
 * when enabled. The fixture adds a physics world to the door level, which the first test needs for
 * real collisions. The other tests toggle a component or its object and watch the target, with the
 * fixture's clock supplying the waits.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/interaction/interactables/adjustment/DisableCollisionWithPlayerDuringAction.h"
#include "game/interaction/interactables/adjustment/InteractableBehavioursOnEnable.h"
#include "tests/game/interaction/doors/DoorFixture.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/player/FakePlayerMovement.h"

namespace Zundrel::Game::Interaction {
namespace {

namespace Behaviours = Vorn::Code::Game::Interaction::InteractableBehaviours;

class AdjustmentBehavioursTest : public ::testing::Test, protected Testing::DoorWorld {
protected:
    // Members are built before this body runs, so the physics world already exists when it joins
    // the loop, ahead of any object a test creates.
    AdjustmentBehavioursTest() { physics.Install(loop); }

    Engine::PhysicsWorld physics{world};
};

// The player starts at z 1.5 and the door stands at z 3. Passing freely ends at 4.5, and passing
// freely on the way back would end at 1.5 again, so a z still above 3 means the door held.
TEST_F(AdjustmentBehavioursTest, APlayerWalksThroughADoorWhileItMovesAndIsStoppedByItAtRest) {
    Engine::SceneObject& body = Object("Player");
    body.transform().SetPosition({2.0f, 1.0f, 1.5f});
    auto& controller = body.AddComponent<Engine::CharacterController>();
    Player::Testing::FakePlayerMovement movement;
    movement.controller = &controller;
    Player::Testing::FakePlayer player;
    player.playerMovement = &movement;
    InteractableOpenClose& door = MakeDoor("D", [&](InteractableOpenClose& d) {
        auto& box = d.gameObject().AddComponent<Engine::BoxCollider>();
        box.size = {4.0f, 4.0f, 0.2f};
        d.positionOpen = {0.0f, 0.01f, 0.0f};  // the panel stays across the doorway
        d.applyRotationMotion = false;
        // One second leaves the first move, a frame after the interaction, well inside the motion,
        // and the 1.1 s wait before the second move ends after it.
        d.openingTime = 1.0f;
        d.gameObject().AddComponent<DisableCollisionWithPlayerDuringAction>().Inject(&player);
    });
    Frames(1);

    door.Interact({}).Forget();
    Frames(1);
    controller.Move({0.0f, 0.0f, 3.0f});
    EXPECT_GT(body.transform().position().z, 4.0f) << "through the moving door";
    Seconds(1.1);
    controller.Move({0.0f, 0.0f, -3.0f});
    EXPECT_GT(body.transform().position().z, 3.0f) << "stopped by the door at rest";
}

TEST_F(AdjustmentBehavioursTest, EachEnableStartsItsOwnWaitToDisableTheInteractableAndDisablingStopsNone) {
    auto& target = Object("Target").AddComponent<Interactable>();
    // Dormant until the target, the delay and the clock are set, because waking it already starts
    // the first wait.
    Engine::SceneObject& holder = world.CreateDormant("Disabler", nullptr, scene);
    auto& disabler = holder.AddComponent<Behaviours::DisableInteractableOnEnable>();
    disabler.interactableToDisable = &target;
    disabler.millisecondsToWait = 1000;
    disabler.Inject(&time);
    world.Awaken(holder);  // the first enable
    Seconds(0.5);
    disabler.SetEnabled(false);
    EXPECT_TRUE(target.Enabled());
    // 1.1 s after the first enable, past its 1000 ms.
    Seconds(0.6);
    EXPECT_FALSE(target.Enabled()) << "the wait ran on while the component was off";

    // Switched back on by hand, so that the second wait has something to disable. It is still on
    // after 0.9 s and off after 1.1 s.
    target.SetEnabled(true);
    disabler.SetEnabled(true);
    Seconds(0.9);
    EXPECT_TRUE(target.Enabled());
    Seconds(0.2);
    EXPECT_FALSE(target.Enabled());
}

TEST_F(AdjustmentBehavioursTest, EnablingCloseInteractableDoorOnEnableSnapsTheDoubleDoorClosed) {
    InteractableOpenClose& wing = MakeDoor("W");
    InteractableDoubleDoorBasic& doubleDoor = MakeDoubleDoor({&wing}, false);
    doubleDoor.SetOpen(true, false).Forget();
    Engine::SceneObject& holder = Object("Closer");
    // The object is inactive while the component is added, so the enable under test comes with
    // SetActive(true), when the door is already assigned.
    holder.SetActive(false);
    holder.AddComponent<Behaviours::CloseInteractableDoorOnEnable>().interactableDoubleDoorBasic =
        &doubleDoor;
    lines.clear();
    holder.SetActive(true);
    EXPECT_FALSE(doubleDoor.IsOpen());
    EXPECT_NEAR(Yaw(wing), 0.0f, 0.01f);
    // The wing reports before the double door. No time has passed since the enable, so the yaw of
    // 0 is a snap and not the end of a motion.
    EXPECT_EQ(lines, (Testing::Lines{"W close", "Double close"}));
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
