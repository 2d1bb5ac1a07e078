/*
 * Checks that one Reset() on a root object puts a played-with puzzle back, each kind of reset
 * member restoring one aspect such as pose, material, collider, parent or door. The fixture puts
 * the Resetable on the root before any member exists; the tests then add members on the root or
 * below it, change the scene as play would, reset, and look at the result. Pose members take their
 * reference when they wake, so the order of placing an object, adding the member and waking it
 * decides what comes back.
 */
#include "game/interaction/resetables/Resetable.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interactables/doors/InteractableOpenClose.h"
#include "game/interaction/interactables/hold/ProgressOnHoldTimeInteraction.h"
#include "game/interaction/interface/IInteractWithTime.h"
#include "game/interaction/resetables/ResetMembers.h"
#include "game/world/interface/IDoneSettable.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/world/FakeNoiseManager.h"

namespace Zundrel::Game::Interaction::Resetables {
namespace {

// Starts out done, so a reset has something to clear and the final check fails if SetDone(false)
// is not called.
class FakeDoneSettable final : public Engine::Component, public Environment::IDoneSettable {
public:
    bool done = true;
    bool Done() const override { return done; }
    void SetDone(bool value) override { done = value; }
};

// The hold-progress hooks do nothing; the counter is the only trace, and it also shows a member
// that resets twice.
class FakeProgress final : public Interactables::ProgressOnHoldTimeInteraction {
public:
    int resets = 0;
    void Initialize() override {}
    void UpdateProgress(float) override {}
    void OnStopUpdate() override {}
    void OnFinish() override {}
    void OnReset() override { ++resets; }
};

// The three interaction events share one Event object, which is enough because the test reads only
// the reset count.
class FakeInteractWithTime final : public Engine::Component, public IInteractWithTime {
public:
    int resets = 0;
    float HoldTimeModifier() const override { return 1.0f; }
    float StartTime() const override { return 0.0f; }
    Engine::Event<>& OnBeginInteraction() override { return event_; }
    Engine::Event<>& OnInterruptedInteraction() override { return event_; }
    Engine::Event<>& OnFinishedInteraction() override { return event_; }
    void OnReset() override { ++resets; }
    void ModifyInteractionTime(float) override {}

private:
    Engine::Event<> event_;
};

// Positions and Euler angles come out of float transform arithmetic, so each axis is compared
// within 0.001 instead of exactly.
void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// A puzzle set-up under one resetable root.
class ResetableTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    // The members come later than this component, so Reset() has to reach members that did not
    // exist when the Resetable was added.
    ResetableTest() { resetable = &root.AddComponent<Resetable>(); }

    Engine::PhysicsWorld physics{world};
    Engine::SceneObject& root = Object("Puzzle");
    Resetable* resetable = nullptr;
};

TEST_F(ResetableTest, EveryMemberKindRestoresItsAspect) {
    Engine::SceneObject& piece = Object("Piece", &root);
    // The pose is set before the pose member joins this active object, so (1, 2, 3) and 90 degrees
    // about y are what it remembers.
    piece.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    piece.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    auto& pose = piece.AddComponent<SetPositionAndRotationOnReset>();
    auto red = std::make_shared<Engine::Material>();
    auto& renderer = piece.AddComponent<Engine::MeshRenderer>();
    // Filled before the material member is added, so red is the material it finds as the default.
    renderer.sharedMaterials = {red};
    piece.AddComponent<SetDefaultMaterialOnReset>();
    auto& collider = piece.AddComponent<Engine::BoxCollider>();
    piece.AddComponent<EnableColliderOnReset>();
    auto& interactable = piece.AddComponent<Interactable>();
    piece.AddComponent<EnableInteractableOnReset>().enabledInteractableOnReset = true;
    auto& done = piece.AddComponent<FakeDoneSettable>();
    piece.AddComponent<DoneSettableOnReset>();
    auto& progress = piece.AddComponent<FakeProgress>();
    piece.AddComponent<ProgressOnHoldTimeInteractionOnReset>();
    auto& timed = piece.AddComponent<FakeInteractWithTime>();
    piece.AddComponent<InteractWithTimeOnReset>();

    Engine::SceneObject& holder = Object("Holder", &root);
    holder.transform().SetPosition({5.0f, 0.0f, 0.0f});
    Engine::SceneObject& key = Object("Key");
    // This member and the next two sit on the root but act on objects outside its hierarchy, which
    // they reach through their fields alone.
    auto& parent = root.AddComponent<SetParentOnReset>();
    parent.objToSetParent = &key;
    parent.parent = &holder;
    Engine::SceneObject& door = Object("Door");
    auto& doorInteractable = door.AddComponent<Interactable>();
    auto& other = root.AddComponent<EnableOtherInteractableOnReset>();
    other.interactableToEnable = &door;
    // A reset can also switch something off: the door's interactable is on until Reset() and must
    // be off afterwards.
    other.enabledInteractableOnReset = false;
    auto& obstacle = Object("Obstacle").AddComponent<Engine::NavMeshObstacle>();
    root.AddComponent<EnableNavMeshObstacleOnReset>().navMeshObstacle = &obstacle;

    // Play moves and changes everything.
    piece.transform().SetLocalPosition({9.0f, 9.0f, 9.0f});
    piece.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    renderer.sharedMaterials = {std::make_shared<Engine::Material>()};
    collider.SetEnabled(false);
    interactable.SetEnabled(false);
    // Far from the holder, so the position check below can tell whether the key really moved to
    // its new parent.
    key.transform().SetPosition({-3.0f, 1.0f, 0.0f});
    obstacle.SetEnabled(false);

    resetable->Reset();

    ExpectNear(piece.transform().localPosition(), pose.InitialPosition());
    ExpectNear(piece.transform().localPosition(), {1.0f, 2.0f, 3.0f});
    ExpectNear(piece.transform().localEulerAngles(), {0.0f, 90.0f, 0.0f});
    EXPECT_EQ(renderer.sharedMaterials.front(), red);
    EXPECT_TRUE(collider.enabled());
    EXPECT_TRUE(interactable.Enabled());
    EXPECT_FALSE(done.Done());
    EXPECT_EQ(progress.resets, 1);
    EXPECT_EQ(timed.resets, 1);
    EXPECT_EQ(key.transform().parent(), &holder.transform());
    // The key lands on the holder's own position. Reparenting that kept the world position would
    // leave it at (-3, 1, 0).
    ExpectNear(key.transform().position(), {5.0f, 0.0f, 0.0f});
    EXPECT_FALSE(doorInteractable.Enabled());
    EXPECT_TRUE(obstacle.enabled());
}

// The hand starts at (2, 1, 0) in the world, an offset of (2, 0, 0) from the arm. Raising the arm
// to y = 5 carries the hand to (2, 5, 0) with the local offset unchanged, so a local reset would
// change nothing and only a world-space one brings it back to y = 1.
TEST_F(ResetableTest, WorldSpacePosesComeBackInTheWorldAndMissingPartsAreSkipped) {
    Engine::SceneObject& arm = Object("Arm", &root);
    arm.transform().SetPosition({0.0f, 1.0f, 0.0f});
    Engine::SceneObject& hand = Object("Hand", &arm);
    hand.transform().SetPosition({2.0f, 1.0f, 0.0f});
    // Fields are set before creation, as a scene file sets them.
    Engine::SceneObject& rig = world.CreateDormant("Rig", &root, scene);
    auto& pose = rig.AddComponent<SetPositionAndRotationOnReset>();
    pose.objectToResetTransform = &hand;
    pose.localTransform = false;
    // Waking records the hand's pose, so the target and the choice of world space have to be set
    // before this call.
    world.Awaken(rig);
    // These five members have nothing to work on: the parent fields are unset, and the root has no
    // renderer, collider, interactable or timed interaction. Reset() must pass over them and still
    // restore the hand.
    root.AddComponent<SetParentOnReset>();
    root.AddComponent<SetDefaultMaterialOnReset>();
    root.AddComponent<EnableColliderOnReset>();
    root.AddComponent<EnableInteractableOnReset>();
    root.AddComponent<InteractWithTimeOnReset>();
    arm.transform().SetPosition({0.0f, 5.0f, 0.0f});

    resetable->Reset();

    ExpectNear(hand.transform().position(), {2.0f, 1.0f, 0.0f});
}

// Two members give the same lamp opposite orders, so its final state shows which one ran last.
TEST_F(ResetableTest, MembersOnInactiveObjectsAreResetInHierarchyOrderAndTheLaterOneWins) {
    Engine::SceneObject& lamp = Object("Lamp");
    Engine::SceneObject& first = Object("First", &root);
    auto& show = first.AddComponent<EnableOrDisableObjectOnReset>();
    show.objectToEnableOrDisable = &lamp;
    show.enableObject = true;
    Engine::SceneObject& hiddenBranch = Object("Hidden", &root);
    Engine::SceneObject& deep = Object("Deep", &hiddenBranch);
    auto& hide = deep.AddComponent<EnableOrDisableObjectOnReset>();
    hide.objectToEnableOrDisable = &lamp;
    hide.enableObject = false;
    Engine::SceneObject& marker = Object("Marker");
    marker.SetActive(false);
    auto& late = deep.AddComponent<EnableOrDisableObjectOnReset>();
    late.objectToEnableOrDisable = &marker;
    late.enableObject = true;
    // Switched off after its members were added, so they have already woken but now sit in an
    // inactive branch.
    hiddenBranch.SetActive(false);

    resetable->Reset();

    EXPECT_FALSE(lamp.activeSelf()) << "the deeper member comes later in hierarchy order";
    EXPECT_TRUE(marker.activeSelf()) << "members under inactive objects are reset too";

    // With the flags swapped, the first member says off and the deeper one says on. The lamp is
    // off from the first reset, so finding it on proves that position in the hierarchy decides,
    // not a preference for off.
    std::swap(show.enableObject, hide.enableObject);
    resetable->Reset();
    EXPECT_TRUE(lamp.activeSelf());
}

TEST_F(ResetableTest, APoseResetEndsTheTweenThatMovesTheObject) {
    Engine::SceneObject& drawer = Object("Drawer", &root);
    drawer.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    drawer.AddComponent<SetPositionAndRotationOnReset>();
    tweens.LocalMove(drawer.transform(), {0.0f, 0.0f, 1.0f}, 1.0f);
    Seconds(0.5);
    // Makes sure the tween has really moved the drawer; otherwise the final check would pass
    // without testing anything.
    ASSERT_GT(drawer.transform().localPosition().z, 0.1f);

    resetable->Reset();
    // Runs past the tween's one-second length. A tween still alive after the reset would pull the
    // drawer on towards z = 1.
    Seconds(1.0);

    ExpectNear(drawer.transform().localPosition(), {0.0f, 0.0f, 0.0f});
}

// The member's object is inactive when it is awakened, so the member never records a pose. Reset()
// still reaches members on inactive objects, and this one must leave the box at x = 4 and not
// apply a pose it never took.
TEST_F(ResetableTest, APoseMemberThatNeverWokeLeavesItsObjectWhereItIs) {
    Engine::SceneObject& closed = world.CreateDormant("Closed", &root, scene);
    closed.SetActive(false);
    Engine::SceneObject& box = Object("Box", &root);
    box.transform().SetLocalPosition({4.0f, 0.0f, 0.0f});
    auto& pose = closed.AddComponent<SetPositionAndRotationOnReset>();
    pose.objectToResetTransform = &box;
    world.Awaken(closed);

    resetable->Reset();

    ExpectNear(box.transform().localPosition(), {4.0f, 0.0f, 0.0f});
}

TEST_F(ResetableTest, ADoorMemberOpensItsDoorAgain) {
    Environment::Noise::Testing::FakeNoiseManager noise;
    Engine::SceneObject& object = world.CreateDormant("CellDoor", nullptr, scene);
    auto& door = object.AddComponent<InteractableOpenClose>();
    door.rotationOpen = {0.0f, 90.0f, 0.0f};
    // The door's services go in while it is dormant, so they are in place when it wakes.
    door.Inject(&audio, &noise, &tokens);
    world.Awaken(object);
    auto& open = root.AddComponent<OpenDoorOnReset>();
    open.door = &door;
    // Without the animation the door has to reach 90 degrees inside Reset() itself; the test runs
    // no frame before checking.
    open.doAnimation = false;
    ASSERT_FALSE(door.IsOpen());

    resetable->Reset();

    EXPECT_TRUE(door.IsOpen());
    EXPECT_NEAR(door.transform().localEulerAngles().y, 90.0f, 1e-3f) << "snapped open without a motion";
}

}  // namespace
}  // namespace Zundrel::Game::Interaction::Resetables
