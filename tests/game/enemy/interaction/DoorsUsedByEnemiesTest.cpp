/*
 * Runs enemies against doors, a doorway, a wardrobe and a dropped gun in a simulated frame loop.
 * Detectors merely report what they find; an EnemyInteractor then operates it, and the doorway
 * trigger counts the enemies inside so that a door is closed behind the last of them. Findings and
 * the door's own events go into one shared list of lines, which lets a test compare their order as
 * well as their number. Tests place bodies, let frames or seconds pass, and clear the list before
 * the part they measure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemy/ai/interaction/EnemyInteractableDetectors.h"
#include "game/enemy/ai/interaction/EnemyInteractor.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/interaction/enemy/EnemyDoorTrigger.h"
#include "game/interaction/enemy/InteractableByEnemy.h"
#include "game/player/interface/IItemsSelector.h"
#include "tests/game/enemy/FakeEnemyWalker.h"
#include "tests/game/interaction/doors/DoorFixture.h"
#include "tests/game/player/FakePlayer.h"

namespace Zundrel::Game::IA::Enemy::Interaction {
namespace {

using Engine::Vector3;
using Game::Interaction::Testing::Lines;

// Marks a body as an enemy for the doorway, which counts bodies with an AI. Its methods do
// nothing, and its tasks are complete at once, so no behaviour of its own disturbs a test.
class FakeAI final : public Engine::Component, public IAI {
public:
    Engine::Event<IAI*, Vector3>& OnPlayerSeen() override { return seen_; }
    Vector3 Position() const override { return transform().position(); }
    bool SeePlayer() const override { return false; }
    IEnemyBehaviour* EnemyBehaviour() const override { return nullptr; }
    Engine::Task<> StartAI(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> StartAI(IEnemyStatePosition*, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    void StopAI() override {}
    void GoBlind() override {}
    void SetZone(Scene::ILocationTrigger*) override {}

private:
    Engine::Event<IAI*, Vector3> seen_;
};

// The player's last selection ray hit the door on this normal.
class FakeSelector final : public Player::IItemsSelector {
public:
    // Set directly by a test; the door reads this normal when the player pushes it, whereas an
    // enemy hands its normal over in the call.
    Engine::RaycastHit hit;
    Game::Interaction::ISelectable* ItemSelected() const override { return nullptr; }
    const Engine::RaycastHit& LastHit() const override { return hit; }
    Engine::Event<>& OnItemSelected() override { return e_; }
    Engine::Event<>& OnItemUnselected() override { return e_; }
    void UnselectItem() override {}
    void Begin() override {}
    void Stop() override {}
    void SelectItem(Game::Interaction::ISelectable*) override {}

private:
    Engine::Event<> e_;
};

class FakeShotGun final : public IShotGunManager {
public:
    // What GrabbableWeapon answers; null until a test lays a gun down.
    Engine::SceneObject* item = nullptr;
    void ReleaseWeapon() override {}
    void TakeWeapon() override {}
    Engine::SceneObject* WeaponGraphics() const override { return nullptr; }
    void SetWeaponGraphics(Engine::SceneObject*) override {}
    Engine::Event<>& OnReleaseWeapon() override { return e_; }
    Engine::Event<>& OnTakeWeapon() override { return e_; }
    Engine::SceneObject* GrabbableWeapon() const override { return item; }
    void SetWeaponNotInteractable() override {}
    void RechargeWeapon() override {}

private:
    Engine::Event<> e_;
};

// A corridor along z with a door panel across it at z = 3, its doorway box around it, and enemies that
// move as kinematic capsules. What the detectors find is noted as "<detector> <door> <normal z> <open>".
class DoorsUsedByEnemiesTest : public ::testing::Test, protected Game::Interaction::Testing::DoorWorld {
protected:
    DoorsUsedByEnemiesTest() {
        // Ties the physics to the frame loop, so passing frames brings the trigger events and the
        // moved colliders up to date.
        physics.Install(loop);
        player.itemsSelector = &selector;
    }

    // Builds a door under a frame at z = 3 and wakes it last, once its collider, rotations,
    // services and player are set. The panel is 0.2 m thick, so an enemy coming from lower z meets
    // its face at z = 2.9. The door kind is a parameter so the bidirectional one shares this
    // setup.
    template <class D = InteractableByEnemyOpenClose>
    D& Door() {
        Engine::SceneObject& frame = Object("Frame");
        frame.transform().SetPosition({0.0f, 1.0f, 3.0f});
        Engine::SceneObject& object = world.CreateDormant("Door", &frame, scene);
        object.AddComponent<Engine::BoxCollider>().size = {2.0f, 2.0f, 0.2f};
        D& door = object.AddComponent<D>();
        door.rotationOpen = {0.0f, 90.0f, 0.0f};
        door.applyPositionMotion = false;
        door.openAudioName = "DoorOpen";
        door.closeAudioName = "DoorClose";
        door.Inject(&audio, &noise, &tokens);
        door.player = &player;
        world.Awaken(object);
        // From here on the door's own events are noted in the same list as the detectors'
        // findings.
        Listen(door, "Door");
        return door;
    }
    // The trigger box reaches from z = 2 to z = 4 around the panel. When it is created relative to
    // the enemies matters to the test of leaving, so each test calls this itself.
    EnemyDoorTrigger& Doorway(InteractableByEnemyOpenClose& door) {
        Engine::SceneObject& object = world.CreateDormant("Doorway", nullptr, scene);
        object.transform().SetPosition({0.0f, 1.0f, 3.0f});
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {2.0f, 2.0f, 2.0f};
        auto& doorway = object.AddComponent<EnemyDoorTrigger>();
        doorway.door = &door;
        world.Awaken(object);
        return doorway;
    }
    Engine::SceneObject& Body(const char* name, Vector3 at, bool enemy) {
        Engine::SceneObject& body = Object(name);
        body.transform().SetPosition(at);
        body.AddComponent<Engine::CapsuleCollider>();
        body.AddComponent<Engine::Rigidbody>().isKinematic = true;
        // Without the AI the body has the same capsule and can enter the doorway, but does not
        // count there.
        if (enemy) {
            body.AddComponent<FakeAI>();
        }
        return body;
    }
    // Adds a detector and notes its findings, but leaves it unbegun so the caller can still assign
    // what it needs. The label is kept as a pointer, so it must outlive the detector; string
    // literals do.
    template <class Detector>
    Detector& Detect(Engine::SceneObject& enemy, const char* label) {
        auto& detector = enemy.AddComponent<Detector>();
        detector.OnInteractionDetected().Add([this, label](IInteractableByEnemy* found, Vector3 normal,
                                                           bool open) {
            // The finding arrives as an interface that knows no object name, so it is cast across
            // to the component. A null finding gives null here and is noted as "none".
            auto* component = dynamic_cast<Engine::Component*>(found);
            // The normal is rounded, since a plain cast would turn -0.9999 into 0 instead of -1.
            lines.push_back(
                std::string(label) + " " + (component != nullptr ? component->gameObject().name : "none") +
                " " + std::to_string(static_cast<int>(std::lround(normal.z))) + (open ? " open" : " closed"));
        });
        return detector;
    }
    float Width(const EnemyDoorTrigger& doorway) const {
        return doorway.GetComponent<Engine::BoxCollider>()->size.x;
    }
    // Matches whole lines, so a finding with another normal or open state does not count.
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    // The world belongs to the base class, so it exists before the physics is built from it and
    // outlives it.
    Engine::PhysicsWorld physics{world};
    FakeSelector selector;
    Player::Testing::FakePlayer player;
};

TEST_F(DoorsUsedByEnemiesTest, TheRayAheadFindsAClosedEnabledDoorEveryHalfSecond) {
    struct Case {
        const char* name;
        bool open;
        bool enabled;
        int expected;  // findings in 1.2 s
    };
    // With a period of half a second the closed door is found at about 0, 0.5 and 1.0 s, which
    // makes 3 within 1.2 s.
    const Case cases[] = {
        {"closed", false, true, 3},
        {"open", true, true, 0},
        {"disabled", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& door = Door();
        if (c.open) {
            door.SetOpen(true, false).Forget();
        }
        door.SetEnabled(c.enabled);
        // At z = 2.4 the guard's centre is 0.5 m from the near face of the panel.
        Engine::SceneObject& guard = Body("Guard", {0.0f, 1.0f, 2.4f}, true);
        auto& ahead = Detect<EnemyInteractableDetector>(guard, "ahead");
        ahead.timeAdapter = &time;
        Frames(1);
        // Drops what opening the door noted, so the total below holds findings alone.
        lines.clear();
        ahead.BeginAbility();
        ahead.BeginAbility();  // begun twice, the ray is still cast once per period
        Seconds(1.2);
        EXPECT_EQ(Count("ahead Door -1 closed"), c.expected);
        EXPECT_EQ(static_cast<int>(lines.size()), c.expected);
        ahead.StopAbility();
        // Two full periods pass, enough for a ray that was still running to show itself.
        Seconds(1.0);
        EXPECT_EQ(static_cast<int>(lines.size()), c.expected) << "stopped";
        world.DestroyImmediate(guard);
        // Removes the frame and the door beneath it. Left standing, it would overlap the next
        // case's door and could be found in its place.
        world.DestroyImmediate(door.transform().parent()->Owner());
    }
}

TEST_F(DoorsUsedByEnemiesTest, AnEnemysPushMakesNoNoiseAndThePlayersNextPushDoes) {
    auto& door = Door();
    Abilities::EnemyInteractor& interactor = Object("Guard").AddComponent<Abilities::EnemyInteractor>();
    interactor.Interact(&door, {0.0f, 0.0f, -1.0f}, {}).Forget();
    // Checked before any frame passes: the interactor is busy from the call until the door's
    // motion ends, which is within 0.6 s.
    EXPECT_TRUE(interactor.Interacting());
    Seconds(0.6);
    EXPECT_FALSE(interactor.Interacting());
    EXPECT_TRUE(door.IsOpen());
    EXPECT_EQ(audio.SoundsOf("Play3DSoundAtTransform"), (std::vector<std::string>{"DoorOpen"}));
    EXPECT_TRUE(noise.noises.empty());
    EXPECT_EQ(door.LastInteractionNormal, Vector3(0.0f, 0.0f, -1.0f));

    selector.hit.normal = {0.0f, 0.0f, 1.0f};
    // The same door is now pushed by the player. One noise must follow, which shows that the
    // silence of the enemy's push does not stick to the door.
    door.Interact({}).Forget();
    Seconds(0.6);
    EXPECT_FALSE(door.IsOpen());
    // Stops the test here if the count is wrong, as the next line reads the first element.
    ASSERT_EQ(noise.noises.size(), 1u);
    EXPECT_EQ(noise.noises[0].intensity, Game::Interaction::Testing::NoiseIntensity::Strong);
    EXPECT_EQ(door.LastInteractionNormal, Vector3(0.0f, 0.0f, 1.0f));
}

TEST_F(DoorsUsedByEnemiesTest, ASwingingDoorOpensAwayFromTheSideItWasPushedFrom) {
    auto& door = Door<InteractableByEnemyOpenCloseBidirectional>();
    // Each entry pairs the side pushed from with the rotation to open to. The third repeats the
    // first side with 45 degrees, so taking a later match would be noticed.
    door.doorRotations = {{{0.0f, 0.0f, -1.0f}, {0.0f, 90.0f, 0.0f}},
                          {{0.0f, 0.0f, 1.0f}, {0.0f, -90.0f, 0.0f}},
                          {{0.0f, 0.0f, -1.0f}, {0.0f, 45.0f, 0.0f}}};
    struct Case {
        Vector3 normal;
        float yaw;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, -1.0f}, 90.0f},       // front: the first listed entry wins
        {{0.0f, 0.0f, 1.0f}, -90.0f},       // back
        {{0.0f, 0.000005f, -1.0f}, 90.0f},  // within the tolerance
        {{0.0f, 0.00002f, -1.0f}, 0.0f},    // beyond it
        {{1.0f, 0.0f, 0.0f}, 0.0f},         // listed nowhere
    };
    for (const Case& c : cases) {
        door.LastInteractionNormal = c.normal;
        // A normal that matches no entry gives a yaw of 0, not the 90 that Door() put into
        // rotationOpen. Matching allows a tiny difference: 0.000005 off is accepted, 0.00002 is
        // not.
        EXPECT_FLOAT_EQ(door.RotationOpen().y, c.yaw) << c.normal.y << " " << c.normal.z;
    }
    door.InteractByEnemy({0.0f, 0.0f, 1.0f}, {}).Forget();
    Seconds(0.6);
    // A yaw of -90 is read back as 270, because the angle comes back within a full turn.
    EXPECT_NEAR(door.transform().localEulerAngles().y, 270.0f, 0.1f) << "the open motion reads it";
}

TEST_F(DoorsUsedByEnemiesTest, ADoorIsClosedBehindOnlyWhenTheLastEnemyLeavesTheDoorway) {
    auto& door = Door();
    door.SetOpen(true, false).Forget();
    // All three bodies start at z = -3, outside the doorway box, so each entry happens at a moment
    // the test chooses.
    Engine::SceneObject& first = Body("First", {0.0f, 1.0f, -3.0f}, true);
    Engine::SceneObject& second = Body("Second", {0.5f, 1.0f, -3.0f}, true);
    Engine::SceneObject& intruder = Body("Player", {0.0f, 1.0f, -3.0f}, false);
    // Made after the enemies, so the physics tells the enemy of the exit before the doorway.
    EnemyDoorTrigger& doorway = Doorway(door);
    Detect<EnemyInteractableDoorCloseDetector>(first, "first behind").BeginAbility();
    auto& behind = Detect<EnemyInteractableDoorCloseDetector>(second, "second behind");
    behind.BeginAbility();
    // The orchestrator's answer: the enemy's interactor operates what was found.
    auto& interactor = second.AddComponent<Abilities::EnemyInteractor>();
    behind.OnInteractionDetected().Add([&](IInteractableByEnemy* found, Vector3 normal, bool) {
        interactor.Interact(found, normal, {}).Forget();
    });
    Frames(1);
    lines.clear();

    intruder.transform().SetPosition({0.0f, 1.0f, 3.0f});
    Frames(1);
    EXPECT_EQ(doorway.IasAcrossTheDoor(), 0) << "a body without an AI is not counted";
    EXPECT_FLOAT_EQ(Width(doorway), 2.0f);

    first.transform().SetPosition({0.0f, 1.0f, 3.0f});
    Frames(1);
    second.transform().SetPosition({0.5f, 1.0f, 3.0f});
    Frames(1);
    EXPECT_EQ(doorway.IasAcrossTheDoor(), 2);
    // The box grows by 1 m in x and z while enemies are inside. Two enemies still give 3 m, so the
    // growth is not added once per enemy.
    EXPECT_FLOAT_EQ(Width(doorway), 3.0f);
    EXPECT_FLOAT_EQ(doorway.GetComponent<Engine::BoxCollider>()->size.z, 3.0f);

    // At z = 9 the first enemy is far outside even the enlarged box, so its exit is certain. Its
    // detector stays silent because another enemy is still crossing.
    first.transform().SetPosition({0.0f, 1.0f, 9.0f});
    Frames(1);
    EXPECT_TRUE(lines.empty()) << "the second enemy is still in the doorway";
    EXPECT_TRUE(doorway.IsSomeoneCrossing());

    second.transform().SetPosition({0.5f, 1.0f, 9.0f});
    Frames(1);
    // One finding comes from the last enemy to leave, with a zero normal as no ray was cast, and
    // the door starts moving in the same frame because the interactor answers inside the event.
    // The first enemy's detector adds no line.
    EXPECT_EQ(lines, (Lines{"second behind Door 0 open", "Door start"}));
    EXPECT_EQ(doorway.IasAcrossTheDoor(), 0);
    EXPECT_FLOAT_EQ(Width(doorway), 2.0f);
    Seconds(0.6);
    EXPECT_FALSE(door.IsOpen()) << "the interactor closed it";
    EXPECT_TRUE(noise.noises.empty());
}

TEST_F(DoorsUsedByEnemiesTest, InitForgetsTheEnemiesInTheDoorwayAndRestoresItsBox) {
    auto& door = Door();
    EnemyDoorTrigger& doorway = Doorway(door);
    Engine::SceneObject& guard = Body("Guard", {0.0f, 1.0f, 3.0f}, true);
    Frames(1);
    EXPECT_EQ(doorway.IasAcrossTheDoor(), 1);
    // The guard is still standing in the box at this point; Init drops the count and the extra
    // size regardless.
    doorway.Init();
    EXPECT_EQ(doorway.IasAcrossTheDoor(), 0);
    EXPECT_FLOAT_EQ(Width(doorway), 2.0f);
    // This exit belongs to an enemy no longer counted. It must not bring the count to -1 or shrink
    // the box below its 2 m.
    guard.transform().SetPosition({0.0f, 1.0f, 9.0f});
    Frames(1);
    EXPECT_EQ(doorway.IasAcrossTheDoor(), 0) << "the enemy counted before the reset leaves without a trace";
    EXPECT_FLOAT_EQ(Width(doorway), 2.0f);
}

TEST_F(DoorsUsedByEnemiesTest, AnEnemyInteractableTriggersItsTargetWithOrWithoutItsConditions) {
    Engine::SceneObject& wardrobe = world.CreateDormant("Wardrobe", nullptr, scene);
    auto& target = wardrobe.AddComponent<Game::Interaction::Interactable>();
    Reaction(wardrobe, "wardrobe");
    auto& locked = Condition("locked", false);
    // Added before the wardrobe is awakened, so the condition is in place when the component
    // wakes.
    target.conditionsToInteractObjects.emplace_back(&locked.gameObject());
    world.Awaken(wardrobe);
    auto& byEnemy = Object("Handle").AddComponent<InteractableByEnemy>();
    byEnemy.interactable = &target;

    struct Case {
        bool enabled;
        bool checkConditions;
        Lines expected;
    };
    // The condition refuses. When it is checked, its feedback plays and the wardrobe does not
    // react; when the check is skipped, the wardrobe reacts. A disabled handle does nothing even
    // with the check off.
    const Case cases[] = {
        {true, true, {"locked feedback", "locked feedback end"}},
        {true, false, {"wardrobe start", "wardrobe end"}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        byEnemy.SetEnabled(c.enabled);
        byEnemy.checkInteractableContidions = c.checkConditions;
        lines.clear();
        byEnemy.InteractByEnemy({}, {}).Forget();
        // Compared without letting a frame pass, so the whole reaction has to run within the call.
        EXPECT_EQ(lines, c.expected);
    }

    // The stand-at markers: the nearest to the walker, the earlier on a tie, the walker's own place without.
    IA::Testing::FakeEnemyWalker& walker = Object("Walker").AddComponent<IA::Testing::FakeEnemyWalker>();
    walker.transform().SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(byEnemy.GetClosestPositionToInteract(walker), Vector3(0.0f));
    // The distances from the walker are 3, 2 and 2 m. The last two tie, and the one created
    // earlier, at z = 2, must win over the one at x = -2.
    for (const Vector3 at :
         {Vector3(3.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 2.0f), Vector3(-2.0f, 0.0f, 0.0f)}) {
        // The markers are placed under the target, not under the handle that is asked for the
        // position.
        Engine::SceneObject& marker = Object("Spot", &target.gameObject());
        marker.transform().SetPosition(at);
        marker.AddComponent<EnemyToInteractTransform>();
    }
    EXPECT_EQ(byEnemy.GetClosestPositionToInteract(walker), Vector3(0.0f, 0.0f, 2.0f));
}

TEST_F(DoorsUsedByEnemiesTest, AnEnemyTakesItsDroppedGunWhenCloseAndNotRunningUnlessAllowedTo) {
    Engine::SceneObject& guard = Object("Guard");
    guard.AddComponent<Engine::NavMeshAgent>();
    auto& walker = guard.AddComponent<Abilities::EnemyWalkerNavigation>();
    walker.agent = guard.GetComponent<Engine::NavMeshAgent>();
    Engine::SceneObject& gun = Object("Gun");
    auto& shotGun = Object("ShotGun", &guard).AddComponent<FakeShotGun>();
    shotGun.item = &gun;
    auto& takeTrigger = Object("TakeTrigger").AddComponent<EnemyTakeWeaponTrigger>();
    auto& pickUp = Object("PickUp").AddComponent<InteractableByEnemy>();
    // The detector reports this pick-up, reached through the trigger, and not the gun; the gun's
    // place just decides whether it is close enough.
    takeTrigger.interactable = &pickUp.gameObject();
    auto& take = Detect<EnemyTakeWeaponInteractableDetector>(guard, "take");
    take.shotGunManager = &shotGun;
    take.enemyTakeWeaponTrigger = &takeTrigger;
    take.enemyWalkerNavigation = &walker;
    // Begun once for all cases, so distance, running and permission must be read anew on each
    // frame; a value kept from the beginning would fail the later cases.
    take.BeginAbility();

    struct Case {
        const char* name;
        float distance;
        bool running;
        bool takeWeaponRunning;
        bool gunShown;
        bool takes;
    };
    // A gun at 1 m is close enough and one at 1.6 m is not. Running rules the gun out unless
    // takeWeaponRunning is set, and an inactive gun is not taken even at 1 m.
    const Case cases[] = {
        {"walking close", 1.0f, false, false, true, true},
        {"walking too far", 1.6f, false, false, true, false},
        {"running close", 1.0f, true, false, true, false},
        {"running close, allowed", 1.0f, true, true, true, true},
        {"gun not lying in the level", 1.0f, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gun.transform().SetPosition({c.distance, 0.0f, 0.0f});
        gun.SetActive(c.gunShown);
        // Beginning the walk again is what switches the walker between walking and running from
        // case to case.
        walker.BeginAbility(c.running);
        take.takeWeaponRunning = c.takeWeaponRunning;
        lines.clear();
        Frames(2);
        EXPECT_EQ(Count("take PickUp 0 open"), c.takes ? 2 : 0) << "raised on every frame near the gun";
    }
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy::Interaction
