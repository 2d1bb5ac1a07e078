/*
 * Checks how an item passes into a hand and out again: its parent, its switch between loose and
 * held physics, its final place, and who is told in which order. The fixture lets the item's
 * events and a reaction component write to the same list, so one comparison covers both the
 * entries and their order. Tests step time themselves, so whatever they assert before a step is
 * what the call did at once.
 */
#include "game/interaction/items/Grabbable.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/interaction/selection/Selectable.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;

// A reaction placed on the item itself. It does not check `lines` for null, so the list must be
// set before the item first calls it.
class NotingGrabDrop final : public OnGrabDrop {
public:
    Lines* lines = nullptr;
    void DoOnDrop() override { lines->push_back("reaction drop"); }
    void DoOnGrab() override { lines->push_back("reaction grab"); }
    void DoOnHide() override { lines->push_back("reaction hide"); }
    void DoOnShow() override { lines->push_back("reaction show"); }
    void DoOnUpdate() override { lines->push_back("reaction update"); }
};

// Compares axis by axis with room for float rounding. Angles are compared as plain numbers, so 360
// would not match 0.
void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A key lying in the level (a body, a solid collider and a selectable with one more collider of its
// handle), with its grab offset child, and the player's hand.
class GrabbableTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    GrabbableTest() {
        // The item stays dormant until its components, children and fields are in place, so
        // nothing wakes up half built. The grab offset is not assigned to `key`: the item is
        // expected to find the child named kGrabTransformName.
        Engine::SceneObject& object = world.CreateDormant("Key", nullptr, scene);
        object.transform().SetPosition({3.0f, 1.0f, 0.0f});
        body = &object.AddComponent<Engine::Rigidbody>();
        collider = &object.AddComponent<Engine::BoxCollider>();
        Engine::SceneObject& handle = world.CreateDormant("Handle", &object, scene);
        handleCollider = &handle.AddComponent<Engine::BoxCollider>();
        Engine::SceneObject& offset = world.CreateDormant(Grabbable::kGrabTransformName, &object, scene);
        offset.transform().SetLocalPosition({0.1f, -0.2f, 0.3f});
        offset.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        object.AddComponent<Selectable>().Inject(&tokens);
        key = &object.AddComponent<Grabbable>();
        key->itemTransform = &object;
        auto asset = std::make_shared<Scriptables::Items::ItemDataAsset>();
        asset->itemName = "Key";
        key->itemAsset = asset;
        object.AddComponent<NotingGrabDrop>().lines = &lines;
        world.Awaken(object);
        hand = &Object("Hand").transform();
        hand->SetPosition({0.0f, 1.5f, 0.0f});
        key->OnGrab().Add([this] { lines.push_back("grab event"); });
        key->OnDrop().Add([this] { lines.push_back("drop event"); });
    }
    Engine::SceneObject& Item() const { return key->gameObject(); }
    // These hold as soon as a grab call returns, even while the item is still moving towards its
    // place in the hand.
    void ExpectInHand() {
        EXPECT_EQ(Item().transform().parent(), hand);
        EXPECT_TRUE(body->isKinematic);
        EXPECT_TRUE(collider->isTrigger);
        EXPECT_TRUE(handleCollider->isTrigger) << "the selectable's colliders go trigger too";
    }

    // Members are initialised before the constructor body runs, so the physics world exists before
    // the body and colliders are added.
    Engine::PhysicsWorld physics{world};
    Engine::Rigidbody* body = nullptr;
    Engine::BoxCollider* collider = nullptr;
    Engine::BoxCollider* handleCollider = nullptr;
    Grabbable* key = nullptr;
    Engine::Transform* hand = nullptr;
};

TEST_F(GrabbableTest, ItIsIdentifiedByItsItemAssetAndFindsItsGrabOffset) {
    EXPECT_EQ(key->ItemIdentifier(), "Key");
    EXPECT_EQ(key->ItemData(), key->itemAsset.get());
    ASSERT_NE(key->OffsetOnGrab(), nullptr);
    EXPECT_EQ(key->OffsetOnGrab()->Owner().name, "GrabTransform");
    EXPECT_EQ(key->ItemTransform(), &Item().transform());
    // Clearing the asset on a live item changes both answers, so neither may be cached from an
    // earlier call.
    key->itemAsset = nullptr;
    EXPECT_EQ(key->ItemIdentifier(), "unnamed");
    EXPECT_EQ(key->ItemData(), nullptr);
}

TEST_F(GrabbableTest, ItemToHandMovesTheItemIntoTheHandThenRaisesItsEventThenItsReactions) {
    Engine::Task<> grab = key->ItemToHand(*hand, false, {});
    // No time has passed: the item is already parented and held, but the task is open and nobody
    // has been told. Listeners hear of the grab only once the move is over.
    ExpectInHand();
    EXPECT_FALSE(grab.IsCompleted());
    EXPECT_TRUE(lines.empty());
    Seconds(0.3);
    ASSERT_TRUE(grab.IsCompletedSuccessfully());
    // The target is the local pose the fixture gave the offset child, now taken relative to the
    // hand.
    ExpectNear(Item().transform().localPosition(), {0.1f, -0.2f, 0.3f});
    ExpectNear(Item().transform().localEulerAngles(), {0.0f, 90.0f, 0.0f});
    EXPECT_TRUE(Item().activeSelf());
    EXPECT_EQ(lines, (Lines{"grab event", "reaction grab"}));
}

TEST_F(GrabbableTest, TheQuickWaysIntoTheHandPlaceTheItemAtOnceAndLeaveItInactive) {
    struct Case {
        const char* name;
        bool fast;
        bool inactiveOnGrab;
    };
    for (const Case c : {Case{"hidden grab", false, true}, Case{"fast grab", true, false}}) {
        SCOPED_TRACE(c.name);
        // Each round leaves the item inactive and under the hand. Resetting this makes the parent,
        // the active state and the entries checked below the work of the current round.
        lines.clear();
        Item().SetActive(true);
        Item().transform().SetParent(nullptr, true);
        if (c.fast) {
            // Passes false for the inactive flag, yet the item must end up inactive: the fast way
            // does this regardless.
            key->ItemToHandFast(*hand, c.inactiveOnGrab, {});
        } else {
            EXPECT_TRUE(key->ItemToHand(*hand, c.inactiveOnGrab, {}).IsCompletedSuccessfully());
        }
        ExpectInHand();
        ExpectNear(Item().transform().localPosition(), {0.1f, -0.2f, 0.3f});
        EXPECT_FALSE(Item().activeSelf());
        EXPECT_EQ(lines, (Lines{"grab event", "reaction grab"}));
    }
}

TEST_F(GrabbableTest, ACancelledGrabStopsTheMoveWhereItIsAndStillCompletesTheGrab) {
    Engine::CancellationTokenSource caller;
    Engine::Task<> grab = key->ItemToHand(*hand, false, caller.Token());
    // One frame lets the move begin without finishing. The cancellation then completes the task
    // within the Cancel call, as a success and not as cancelled.
    Frames(1);
    caller.Cancel();
    ASSERT_TRUE(grab.IsCompletedSuccessfully());
    const Engine::Vector3 stopped = Item().transform().localPosition();
    // Longer than the 0.3 s in which a full move ends, so a move that was still running would show
    // as a changed position.
    Seconds(0.5);
    ExpectNear(Item().transform().localPosition(), stopped);
    EXPECT_EQ(lines, (Lines{"grab event", "reaction grab"}));
}

TEST_F(GrabbableTest, WithoutAGrabOffsetTheItemHangsInTheHandWhereItWasAndNothingIsRaised) {
    // Cleared after the item has woken and found its child, which gives an item without an offset.
    // It is still parented and held, but keeps its world position.
    key->offsetOnGrab = nullptr;
    const Engine::Vector3 before = Item().transform().position();
    EXPECT_TRUE(key->ItemToHand(*hand, false, {}).IsCompletedSuccessfully());
    ExpectInHand();
    ExpectNear(Item().transform().position(), before);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Grab Transform no existe..."));
    EXPECT_TRUE(lines.empty());
}

TEST_F(GrabbableTest, DropActivatesTheItemAndReleasesItBelowThePointWithAPushThenTellsItsReactions) {
    key->ItemToHandFast(*hand, false, {});
    // Drops the grab entries, so the list compared below holds only what the drop caused.
    lines.clear();
    Engine::Transform& release = Object("Release").transform();
    release.SetPosition({1.0f, 2.0f, 3.0f});
    release.SetEulerAngles({0.0f, 0.0f, 90.0f});  // its up axis points along -x
    key->Drop(release, {0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(Item().activeInHierarchy());
    EXPECT_EQ(Item().transform().parent(), nullptr);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FALSE(collider->isTrigger);
    EXPECT_FALSE(handleCollider->isTrigger);
    // Below is measured against the release point's own up axis. With up at (-1, 0, 0), 0.05 below
    // x = 1 is x = 1.05, while y and z stay the same.
    ExpectNear(Item().transform().position(), Engine::Vector3(1.05f, 2.0f, 3.0f));
    EXPECT_EQ(lines, (Lines{"drop event", "reaction drop"}));
    // The push shows in the velocity only after a physics step. The position is checked first
    // because the step may move the released body.
    loop.Step(0.02f);
    EXPECT_GT(body->velocity().z, 1.5f) << "pushed by dropForce along the drop direction";
}

TEST_F(GrabbableTest, HidingAndShowingTheItemInTheHandOnlyTellsItsReactions) {
    key->ItemToHandFast(*hand, false, {});
    lines.clear();
    key->Hide();
    key->Show();
    EXPECT_EQ(lines, (Lines{"reaction hide", "reaction show"}));
    // The fast grab left the item inactive, and Show does not change that.
    EXPECT_FALSE(Item().activeSelf());
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
