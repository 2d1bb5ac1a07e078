/*
 * Checks the triggers that let a shelved prop fall when a body with a listed tag touches it.
 * Entering the trigger frees the prop's kinematic body and lets its collisionable fire events; the
 * form on a child zone then switches its own collider off, while the form on the prop itself keeps
 * its collider and can be reset. The trigger tests build objects dormant, add the component and
 * its tags, awaken them and run a frame before calling the handler directly. The last test covers
 * the delay before a dropped item reports collisions.
 */
#include "game/interaction/items/appear/FallObjectTriggers.h"

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/interaction/reactions/grabdrop/EnableCollisionDetectionOnDrop.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace Zundrel::Game::Interaction {
namespace {

// A pan on a shelf: a kinematic body with a collisionable, and the bodies that may touch it.
class FallObjectTriggersTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    // Comes back dormant, so a test can still add its trigger and tags before Awaken.
    Engine::SceneObject& Pan(bool withBody, bool withCollisionable) {
        Engine::SceneObject& pan = world.CreateDormant("Pan", nullptr, scene);
        pan.AddComponent<Engine::BoxCollider>();
        if (withBody) {
            pan.AddComponent<Engine::Rigidbody>().isKinematic = true;
        }
        if (withCollisionable) {
            pan.AddComponent<Collisionable>();
        }
        return pan;
    }
    // The tag doubles as the object's name. The collider is handed straight to OnTriggerEnter, so
    // no real contact has to be simulated.
    Engine::Collider& Toucher(const char* tag) {
        Engine::SceneObject& object = Object(tag);
        object.tag = tag;
        return object.AddComponent<Engine::SphereCollider>();
    }

    Engine::PhysicsWorld physics{world};
};

TEST_F(FallObjectTriggersTest, AChildTriggerDropsThePropOnceForATaggedBody) {
    Engine::SceneObject& pan = Pan(true, true);
    // Body and collisionable sit on the parent, so the trigger has to reach them from the child
    // zone.
    Engine::SceneObject& zone = world.CreateDormant("FallZone", &pan, scene);
    auto& trigger = zone.AddComponent<Engine::BoxCollider>();
    trigger.isTrigger = true;
    auto& fall = zone.AddComponent<FallObjectTrigger>();
    fall.tags = {"Player", "Enemy"};
    world.Awaken(pan);
    Frames(1);
    auto& body = *pan.GetComponent<Engine::Rigidbody>();
    auto& collisionable = *pan.GetComponent<Collisionable>();

    // The unlisted tag goes first: once the body is loose, it could no longer show that a tag was
    // refused.
    fall.OnTriggerEnter(Toucher("Cat"));
    EXPECT_TRUE(body.isKinematic) << "a tag not listed never drops it";
    EXPECT_TRUE(trigger.enabled());

    fall.OnTriggerEnter(Toucher("Enemy"));
    EXPECT_FALSE(body.isKinematic);
    EXPECT_TRUE(collisionable.fireEventsEnabled);
    EXPECT_FALSE(trigger.enabled()) << "it triggers once";
}

TEST_F(FallObjectTriggersTest, WithoutABodyTheTriggerIsSwitchedOff) {
    Engine::SceneObject& shelf = world.CreateDormant("Shelf", nullptr, scene);
    Engine::SceneObject& zone = world.CreateDormant("FallZone", &shelf, scene);
    auto& trigger = zone.AddComponent<Engine::BoxCollider>();
    auto& fall = zone.AddComponent<FallObjectTrigger>();
    fall.tags = {"Player"};
    world.Awaken(shelf);
    Frames(1);

    EXPECT_FALSE(trigger.enabled());
    // A direct call reaches the handler although the collider is off; the check is that it returns
    // normally with no body to drop.
    fall.OnTriggerEnter(Toucher("Player"));
}

TEST_F(FallObjectTriggersTest, ASameObjectPropFallsWhileStillAndIsResetToStandWhereItFell) {
    Engine::SceneObject& pan = Pan(true, true);
    auto& fall = pan.AddComponent<FallObjectSameObjectTrigger>();
    fall.tags = {"Player"};
    world.Awaken(pan);
    Frames(1);
    auto& body = *pan.GetComponent<Engine::Rigidbody>();
    auto& collisionable = *pan.GetComponent<Collisionable>();
    auto& collider = *pan.GetComponent<Engine::BoxCollider>();

    fall.OnTriggerEnter(Toucher("Player"));
    EXPECT_FALSE(body.isKinematic);
    EXPECT_TRUE(collisionable.fireEventsEnabled);
    EXPECT_TRUE(collider.enabled()) << "its collider stays on";

    // Moved by hand in place of a real fall, so a reset that put the pan back on its shelf would
    // be noticed.
    pan.transform().SetPosition({0.0f, -1.0f, 0.0f});
    fall.DOReset();
    EXPECT_TRUE(body.isKinematic);
    EXPECT_FALSE(collisionable.fireEventsEnabled);
    EXPECT_EQ(pan.transform().position(), (Engine::Vector3{0.0f, -1.0f, 0.0f})) << "it stays where it fell";
}

TEST_F(FallObjectTriggersTest, ResettingAPropWithoutACollisionableChangesNothing) {
    Engine::SceneObject& pan = Pan(true, false);
    auto& fall = pan.AddComponent<FallObjectSameObjectTrigger>();
    fall.tags = {"Player"};
    world.Awaken(pan);
    Frames(1);
    auto& body = *pan.GetComponent<Engine::Rigidbody>();
    fall.OnTriggerEnter(Toucher("Player"));
    // An assertion, because if the prop had not fallen, the unchanged state after the reset would
    // prove nothing.
    ASSERT_FALSE(body.isKinematic);

    fall.DOReset();

    EXPECT_FALSE(body.isKinematic);
    EXPECT_TRUE(pan.GetComponent<Engine::BoxCollider>()->enabled());
}

TEST_F(FallObjectTriggersTest, ADroppedItemRaisesCollisionsOnlyAfterItsDelay) {
    Utils::Testing::FakeTimeAdapter time;
    Engine::SceneObject& plate = Pan(true, true);
    auto& enable = plate.AddComponent<EnableCollisionDetectionOnDrop>();
    enable.detectCollisionsDelay = 0.5f;
    enable.timeAdapter = &time;
    world.Awaken(plate);
    auto& collisionable = *plate.GetComponent<Collisionable>();

    enable.DoOnDrop();
    // Against a delay of 0.5 seconds, 0.3 is too early and the second step, at 0.6 in total, is
    // past it.
    Seconds(0.3);
    EXPECT_FALSE(collisionable.fireEventsEnabled);
    Seconds(0.3);
    EXPECT_TRUE(collisionable.fireEventsEnabled);
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
