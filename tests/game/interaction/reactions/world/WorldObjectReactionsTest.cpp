/*
 * Checks the reactions that move, turn, switch, push, break or replace objects in the world. Most
 * are rows of one table: setUp adds the reaction and its targets to an owner, the interactable is
 * used a given number of times, game time passes and check reads the result. The interactions of a
 * row all start before any time passes, which shows how overlapping runs of the same reaction
 * combine. A separate test covers how long an interaction lasts and how a missing field reaches
 * the caller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/flow/interface/IReplaceable.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/items/triggers/ItemTriggerOwners.h"
#include "game/interaction/reactions/world/WorldObjectReactions.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/player/FakePlayerCamera.h"

namespace Zundrel::Game::Interaction {
namespace {

using Engine::Vector3;

class FakeReplaceable final : public Engine::Component, public Items::IReplaceable {
public:
    int replaced = 0;
    void Replace() override { ++replaced; }
    void Restore() override {}
};

// Compares by distance, so small errors from stepping and rotation pass. A vector holding NaN
// fails too, since NaN is not less than anything.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_LT(glm::length(actual - expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

// The same turn, however its Euler angles read.
void ExpectTurned(const Engine::Transform& t, const Vector3& euler) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the turns, so 0.99999 allows roughly half a
    // degree. Comparing Euler angles would fail where -80 reads back as 280.
    EXPECT_GT(std::abs(glm::dot(t.localRotation(), Engine::Math::Euler(euler))), 0.99999f)
        << t.localEulerAngles().x << ", " << t.localEulerAngles().y << ", " << t.localEulerAngles().z;
}

class WorldObjectReactionsTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    WorldObjectReactionsTest() {
        camera.cameraTransform = &Object("Camera").transform();
        camera.cameraTransform->SetEulerAngles({0.0f, 90.0f, 0.0f});  // looking along +x
        player.playerCamera = &camera;
    }

    // A box the physics moves, standing on nothing.
    Engine::Rigidbody& Body(Engine::SceneObject& object, bool kinematic) {
        object.AddComponent<Engine::BoxCollider>();
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.isKinematic = kinematic;
        // Without gravity the velocity comes from the reaction alone and can be compared with
        // exact numbers.
        body.useGravity = false;
        return body;
    }
    // Interacts `times` times at once, then lets `seconds` of game time pass; the answers.
    std::vector<Engine::Task<bool>> Interact(Interactable& interactable, int times, double seconds) {
        std::vector<Engine::Task<bool>> runs;
        for (int i = 0; i < times; ++i) {
            // No run is awaited before the next one starts, so all of them overlap.
            runs.push_back(interactable.Interact({}));
        }
        Seconds(seconds);
        return runs;
    }

    Engine::PhysicsWorld physics{world};
    Utils::Testing::FakeTimeAdapter time;
    Player::Testing::FakePlayerCamera camera;
    Player::Testing::FakePlayer player;
};

struct WorldCase {
    const char* label;
    // Puts the reaction on the interactable's object and readies what it acts on.
    std::function<void(Engine::SceneObject& owner)> setUp;
    // More than one checks what happens when the object is used again while the first run is still
    // going.
    int interactions;
    double seconds;
    std::function<void(Engine::SceneObject& owner)> check;
};

TEST_F(WorldObjectReactionsTest, EachWorldReactionChangesItsObjectAsItsFieldsSay) {
    // The name has to be a child that setUp placed under the owner, since the result of the search
    // is used directly.
    const auto find = [](Engine::SceneObject& owner, const char* name) -> Engine::SceneObject& {
        return owner.transform().Find(name)->Owner();
    };
    const std::vector<WorldCase> cases = {
        {"move: turns and moves together, twice stays",
         [this](Engine::SceneObject& owner) {
             auto& door = Object("Door", &owner);
             auto& move = owner.AddComponent<MoveObjectOnInteract>();
             move.objectToMoveTransform = &door;
             // An absolute target: two runs must end at 0.5, not at 1.0. The move takes two
             // seconds by default, so 2.1 leaves a little room.
             move.finalPosition = {0.0f, 0.0f, 0.5f};
             move.finalRotation = {0.0f, 90.0f, 0.0f};
             // Starts kinematic so that the check can see the reaction release it.
             Body(owner, true);
         },
         2, 2.1,
         [&](Engine::SceneObject& owner) {
             auto& door = find(owner, "Door");
             ExpectNear(door.transform().localPosition(), {0.0f, 0.0f, 0.5f});
             ExpectTurned(door.transform(), {0.0f, 90.0f, 0.0f});
             EXPECT_FALSE(owner.GetComponent<Engine::Rigidbody>()->isKinematic);
         }},
        {"rotate: the local rotation, the shortest way",
         [this](Engine::SceneObject& owner) {
             auto& rotate = owner.AddComponent<RotateOnInteract>();
             rotate.transformToRotate = &Object("Lid", &owner);
             rotate.finalRotation = {-80.0f, 0.0f, 0.0f};
         },
         1, 1.1,
         [&](Engine::SceneObject& owner) {
             ExpectTurned(find(owner, "Lid").transform(), {-80.0f, 0.0f, 0.0f});
         }},
        {"add rotation: two quick presses make two whole steps",
         [this](Engine::SceneObject& owner) {
             auto& add = owner.AddComponent<AddRotationToObjectOnInteract>();
             add.objectToMoveTransform = &Object("Wheel", &owner);
             // A step relative to the wheel. Both presses come at once, so if each aimed at 45
             // degrees from where the wheel stood, it would end at 45; the expected 90 shows that
             // the second step builds on the first one's goal.
             add.addRotation = {0.0f, 0.0f, 45.0f};
         },
         2, 2.1,
         [&](Engine::SceneObject& owner) {
             ExpectTurned(find(owner, "Wheel").transform(), {0.0f, 0.0f, 90.0f});
         }},
        {"shake rotation: ends where it began",
         [this](Engine::SceneObject& owner) {
             auto& shake = owner.AddComponent<DoShakeRotationOnInteract>();
             auto& bell = Object("Bell", &owner);
             // Begins at 30 degrees rather than 0, so returning to the start can be told from
             // being reset to no rotation.
             bell.transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
             shake.transformToShake = &bell;
         },
         1, 1.1,
         [&](Engine::SceneObject& owner) {
             ExpectTurned(find(owner, "Bell").transform(), {0.0f, 30.0f, 0.0f});
         }},
        {"activate objects: the toggle swaps an active and an inactive one",
         [this](Engine::SceneObject& owner) {
             auto& on = Object("On", &owner);
             auto& off = Object("Off", &owner);
             off.SetActive(false);
             owner.AddComponent<ActiveObjectsOnInteract>().objectsToActive = {&on, &off};
         },
         1, 0.1,
         [&](Engine::SceneObject& owner) {
             EXPECT_FALSE(find(owner, "On").activeSelf());
             EXPECT_TRUE(find(owner, "Off").activeSelf());
         }},
        {"activate object: under an inactive parent it counts as off and is switched on",
         [this](Engine::SceneObject& owner) {
             auto& shelf = Object("Shelf", &owner);
             auto& jar = Object("Jar", &shelf);
             // The jar itself is still switched on while its parent is off. A reaction going by
             // the jar's own flag would switch it off; one going by the hierarchy switches it on,
             // which changes nothing visible until the shelf is active.
             shelf.SetActive(false);
             owner.AddComponent<ActiveObjectOnInteract>().objectToActive = &jar;
         },
         1, 0.1,
         [&](Engine::SceneObject& owner) {
             auto& jar = owner.transform().Find("Shelf/Jar")->Owner();
             EXPECT_TRUE(jar.activeSelf());
             EXPECT_FALSE(jar.activeInHierarchy());
         }},
        {"set parent: under the parent at its origin",
         [this](Engine::SceneObject& owner) {
             auto& hook = Object("Hook", &owner);
             hook.transform().SetPosition({1.0f, 2.0f, 3.0f});
             auto& coat = Object("Coat");
             // Starts elsewhere, so ending at the hook's position shows that the old world
             // position was not kept when the parent changed.
             coat.transform().SetPosition({5.0f, 0.0f, 0.0f});
             auto& parent = owner.AddComponent<SetParentOnInteract>();
             parent.objectToSetParent = &coat;
             parent.parent = &hook;
         },
         1, 0.1,
         [&](Engine::SceneObject& owner) {
             auto& hook = find(owner, "Hook");
             // Asserted, because the next line reads the first child.
             ASSERT_EQ(hook.transform().childCount(), 1);
             ExpectNear(hook.transform().GetChild(0)->position(), {1.0f, 2.0f, 3.0f});
         }},
        {"detach child: the first child goes to the root",
         [this](Engine::SceneObject& owner) {
             Object("Picture", &owner);
             owner.AddComponent<DetachChildOnInteract>();
         },
         1, 0.1, [&](Engine::SceneObject& owner) { EXPECT_EQ(owner.transform().childCount(), 0); }},
        {"force: pushes where the player looks",
         [this](Engine::SceneObject& owner) {
             // Kinematic at first, because such a body ignores forces; the reaction has to release
             // it before pushing.
             Body(owner, true);
             auto& force = owner.AddComponent<AddForceOnInteract>();
             force.player = &player;
             force.forceMultiplier = 3.0f;
         },
         1, 0.0,
         [&](Engine::SceneObject& owner) {
             auto* body = owner.GetComponent<Engine::Rigidbody>();
             EXPECT_FALSE(body->isKinematic);
             // The camera is turned 90 degrees and looks along +x, so a multiplier of 3 gives a
             // velocity of 3 on x alone.
             ExpectNear(body->velocity(), {3.0f, 0.0f, 0.0f});
         }},
        {"force: a zero custom force pushes nothing rather than a direction of no numbers",
         [this](Engine::SceneObject& owner) {
             Body(owner, true);
             auto& force = owner.AddComponent<AddForceOnInteract>();
             // The force itself is left at its default of zero. Normalising a zero vector divides
             // by zero and would give the body a NaN velocity.
             force.useCustomForce = true;
         },
         1, 0.0,
         [&](Engine::SceneObject& owner) {
             ExpectNear(owner.GetComponent<Engine::Rigidbody>()->velocity(), {0.0f, 0.0f, 0.0f});
             // Counts errors in the whole log, which the loop does not clear, so an error logged
             // by an earlier case would fail here as well.
             EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
         }},
        {"break: the pieces get one impulse however often it is used",
         [this](Engine::SceneObject& owner) {
             auto& pieces = Object("Pieces");
             auto& piece = Object("Piece", &pieces);
             Body(piece, true);
             // The pieces start hidden; breaking has to show them as well as push them.
             pieces.SetActive(false);
             auto& smash = owner.AddComponent<BreakObjectOnInteract>();
             smash.piecesParent = &pieces;
             smash.pieces = {&piece};
             smash.forceToApply = {0.0f, 2.0f, 0.0f};
         },
         3, 0.0,
         [&](Engine::SceneObject& owner) {
             // The pieces are not below the owner, so the body is searched in the whole world.
             // That works because the bodies of earlier cases were on their owners, which are
             // destroyed after each case.
             auto* piece = owner.world().FindObjectOfType<Engine::Rigidbody>();
             ASSERT_NE(piece, nullptr);
             EXPECT_TRUE(piece->gameObject().activeInHierarchy());
             // Three uses still give 2 on y; an impulse for each use would add up to 6.
             ExpectNear(piece->velocity(), {0.0f, 2.0f, 0.0f});
         }},
        {"colliders: one switched off, one on",
         [this](Engine::SceneObject& owner) {
             auto& shut = Object("Shut", &owner).AddComponent<Engine::BoxCollider>();
             auto& opened = Object("Opened", &owner).AddComponent<Engine::BoxCollider>();
             // The qualified name calls Component's own version directly, without going through an
             // override.
             opened.Component::SetEnabled(false);
             owner.AddComponent<DisableColliderOnInteract>().collider = &shut;
             owner.AddComponent<EnableColliderOnInteract>().collider = &opened;
         },
         1, 0.0,
         [&](Engine::SceneObject& owner) {
             EXPECT_FALSE(find(owner, "Shut").GetComponent<Engine::BoxCollider>()->enabled());
             EXPECT_TRUE(find(owner, "Opened").GetComponent<Engine::BoxCollider>()->enabled());
         }},
        {"collision detection: switched on after its delay",
         [this](Engine::SceneObject& owner) {
             owner.AddComponent<Collisionable>();
             auto& detect = owner.AddComponent<EnableCollisionDetectionOnInteract>();
             detect.timeAdapter = &time;
             // The case lets 0.6 seconds pass, just beyond this delay, before it looks.
             detect.detectCollisionsDelay = 0.5f;
         },
         1, 0.6,
         [&](Engine::SceneObject& owner) {
             EXPECT_TRUE(owner.GetComponent<Collisionable>()->fireEventsEnabled);
         }},
        {"replace mesh: the target's look is swapped",
         [this](Engine::SceneObject& owner) {
             auto& vase = Object("Vase", &owner);
             vase.AddComponent<FakeReplaceable>();
             owner.AddComponent<ReplaceMeshOnObjectOnInteract>().target = &vase;
         },
         1, 0.0,
         [&](Engine::SceneObject& owner) {
             EXPECT_EQ(find(owner, "Vase").GetComponent<FakeReplaceable>()->replaced, 1);
         }},
    };
    for (const WorldCase& c : cases) {
        SCOPED_TRACE(c.label);
        Engine::SceneObject& owner = Object("Owner");
        // Kept inactive while setUp adds components and fills their fields, so the owner becomes
        // active only once it is complete.
        owner.SetActive(false);
        auto& interactable = owner.AddComponent<Interactable>();
        c.setUp(owner);
        owner.SetActive(true);
        for (const Engine::Task<bool>& run : Interact(interactable, c.interactions, c.seconds)) {
            // Every run has to succeed, overlapping ones included. A failure leaves the test here
            // and skips the remaining cases.
            ASSERT_TRUE(run.IsCompletedSuccessfully());
        }
        c.check(owner);
        // Removes the owner and its children at once, so that the next case, which reuses the name
        // Owner, finds no leftovers from this one.
        world.DestroyImmediate(owner);
    }
}

TEST_F(WorldObjectReactionsTest, TheInteractionWaitsForTheMoveAndFailsWhenItsObjectIsUnset) {
    Engine::SceneObject& owner = Object("Cupboard");
    auto& interactable = owner.AddComponent<Interactable>();
    auto& move = owner.AddComponent<MoveObjectOnInteract>();
    move.objectToMoveTransform = &Object("Door");
    std::vector<Engine::Task<bool>> runs = Interact(interactable, 1, 1.0);
    EXPECT_FALSE(runs[0].IsCompleted()) << "two seconds by default";
    // Brings the total to 2.1 seconds, past the two the move takes.
    Seconds(1.1);
    EXPECT_TRUE(runs[0].IsCompletedSuccessfully());

    move.objectToMoveTransform = nullptr;
    runs = Interact(interactable, 1, 0.1);
    // The unset field is noticed only when the interaction runs, and it ends the task as a fault
    // instead of throwing out of Interact. Asserted so that Result is not asked of a task that has
    // not failed.
    ASSERT_TRUE(runs[0].IsFaulted());
    try {
        // Result rethrows the stored exception. The line after it is reached only if nothing was
        // thrown, and so reports the missing failure.
        runs[0].Result();
        ADD_FAILURE() << "expected a failure";
    } catch (const std::exception& error) {
        // The message names the reaction, the object it sits on and the field, which is enough to
        // find the spot in a scene.
        EXPECT_STREQ(error.what(),
                     "MoveObjectOnInteract on 'Cupboard': field 'objectToMoveTransform' is not set");
    }
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
