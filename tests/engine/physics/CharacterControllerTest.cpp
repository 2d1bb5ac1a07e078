/*
 * Walks a capsule CharacterController through small scenes and checks where it ends up and what it
 * reports. The fixture builds a floor and a player, and Walk alternates a loop step with one Move
 * that includes a constant falling speed. A HitRecorder on the player collects the hits of those
 * moves until a test clears them. The scenes cover walls, steps, ramps, ceilings, triggers and
 * loose bodies, and later tests change or break the controller's fields while it is in use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Zundrel::Engine::PhysicsTest {
namespace {

using ::testing::ElementsAre;

constexpr float kGravity = 9.0f;  // the game's constant falling speed, units per second
// The gap the controller keeps from surfaces. Standing on the floor at y = 0 the feet are at 0.08,
// and most expected stopping places include it.
constexpr float kSkin = 0.08f;

// Records what the controller ran into and pushes loose bodies forward, as the player does.
class HitRecorder : public Component, public IControllerColliderHitHandler {
public:
    std::vector<ControllerColliderHit> hits;
    // At zero the handler only records; a test that wants bodies pushed sets it.
    float push = 0.0f;
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        hits.push_back(hit);
        // Static colliders have no rigidbody, so the pointer must be checked first, and a
        // kinematic body is not driven by forces.
        if (push > 0.0f && hit.rigidbody != nullptr && !hit.rigidbody->isKinematic) {
            hit.rigidbody->AddForceAtPosition(hit.moveDirection * push, hit.point, ForceMode::VelocityChange);
        }
    }
};

// Starts each test with a player standing at the origin, already settled on the floor. The player,
// cc and recorder pointers belong to the world's objects, so they are valid only as long as those
// components exist.
class CharacterControllerTest : public PhysicsFixture {
protected:
    CharacterControllerTest() {
        Floor();
        player = &Object("Player", {0, 0, 0});
        cc = &player->AddComponent<CharacterController>();
        cc->height = 2.0f;
        cc->radius = 0.5f;
        // Half the height, so the capsule's lower end is at the object's origin: 1 - 2 / 2 = 0.
        // Feet relies on this, and changing the height alone would shift the feet.
        cc->center = {0, 1, 0};
        cc->skinWidth = kSkin;
        recorder = &player->AddComponent<HitRecorder>();
        Settle();
    }
    // One frame of the game's walk: the loop's frame, then a move with the game's gravity.
    void Walk(const Vector3& velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            loop.Step(kStep);
            // The fall is a fixed speed, not one that builds up. The Move comes after the step, so
            // flags, velocity and position read after Walk are those of the last move.
            cc->Move(Vector3(velocity.x, velocity.y - kGravity, velocity.z) * kStep);
        }
    }
    void Settle() { Walk({0, 0, 0}, 10); }
    Vector3 Feet() const { return player->transform().position(); }
    // The game's stand-up test: a short capsule cast and a ray upwards, the own controller aside.
    bool CanStandup() {
        const Vector3 p = player->transform().position();
        // Both ends of the capsule are the same point, which makes it a sphere of radius 0.2.
        // Swept 1.2 upwards from 0.05 it reaches 1.45 above the feet.
        const Vector3 start = p + Vector3(0, 0.05f, 0);
        const RaycastHit capsule = physics.CapsuleCast(start, start, 0.2f, {0, 1, 0}, 1.2f, kAllLayers,
                                                       QueryTriggerInteraction::Ignore);
        // A nearest hit on the player's own controller does not count as an obstacle.
        if (capsule && capsule.collider != cc) {
            return false;
        }
        const RaycastHit ray = physics.Raycast(p, {0, 1, 0}, 1.4f, kAllLayers);
        return !ray || ray.collider == cc;
    }
    SceneObject& Ramp(const std::string& name, float degrees) {
        // A long slab tilted about x, its low edge at the floor near z = 2.
        SceneObject& ramp = Object(name, {0, 0, 0});
        // A negative angle about x lifts the forward end, so the slab rises towards positive z.
        ramp.transform().SetEulerAngles({-degrees, 0, 0});
        const float length = 10.0f;
        const Vector3 along = ramp.transform().forward();
        // Places the centre so that the low edge of the upper face is at (0, 0, 2): half the
        // length, 5, forward along the slope, and half the thickness, 0.25, down from the surface.
        ramp.transform().SetPosition(Vector3(0, 0, 2) + along * (length * 0.5f) -
                                     ramp.transform().up() * 0.25f);
        ramp.AddComponent<BoxCollider>().size = {6, 0.5f, length};
        physics.SyncTransforms();
        return ramp;
    }

    SceneObject* player = nullptr;
    CharacterController* cc = nullptr;
    HitRecorder* recorder = nullptr;
};

TEST_F(CharacterControllerTest, StandsOnFlatGroundAndWalksAtItsSpeed) {
    EXPECT_NEAR(Feet().y, kSkin, 0.01f) << "it keeps its skin off the floor";
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_EQ(cc->collisionFlags(), kCollisionBelow);
    Walk({0, 0, 4}, 50);
    // 50 frames at 4 units per second end at 4, so a frame lasts 0.02 seconds and the fall in each
    // is 0.18.
    EXPECT_NEAR(Feet().z, 4.0f, 0.02f);
    EXPECT_NEAR(Feet().y, kSkin, 0.01f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->velocity().z, 4.0f, 0.05f);
    EXPECT_EQ(&recorder->hits.back().collider->gameObject(), world.FindObjectByName("Floor"));
}

TEST_F(CharacterControllerTest, FallsAtTheGivenSpeedAndIsNotGroundedInTheAir) {
    player->transform().SetPosition({0, 3, 0});
    // A single frame falls only 0.18 from a height of 3, so the player is still in the air.
    Walk({0, 0, 0}, 1);
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_NEAR(cc->velocity().y, -kGravity, 0.01f);
    // 40 frames could cover 7.2, more than the whole drop, so the floor is what stops the fall.
    Walk({0, 0, 0}, 40);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(Feet().y, kSkin, 0.01f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWall) {
    Box("Wall", {0, 1, 3}, {20, 2, 1});  // face at z = 2.5
    recorder->hits.clear();
    Walk({2, 0, 4}, 60);
    // The wall's face less the radius and the skin: 2.5 - 0.5 - 0.08 = 1.92. Unhindered, 60 frames
    // would have reached 4.8.
    EXPECT_NEAR(Feet().z, 2.5f - 0.5f - kSkin, 0.01f);
    EXPECT_GT(Feet().x, 2.0f) << "the sideways part goes on along the wall";
    // The flags are bits and the floor is touched as well, so the side bit is masked out and not
    // compared for equality.
    EXPECT_NE(cc->collisionFlags() & kCollisionSides, 0);
    EXPECT_NEAR(Feet().y, kSkin, 0.01f);
    bool wallHit = false;
    for (const ControllerColliderHit& h : recorder->hits) {
        if (h.collider->gameObject().name == "Wall") {
            wallHit = true;
            // The normal points away from the wall, back towards the player.
            EXPECT_TRUE(Math::Approximately(h.normal, {0, 0, -1}, 0.01f));
            EXPECT_EQ(h.controller, cc);
        }
    }
    EXPECT_TRUE(wallHit);
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToTheStepOffset) {
    struct Case {
        float height;
        bool climbs;
    };
    // The step offset is left at its default, which the heights bracket: 0.25 must be climbed and
    // 0.45 must not.
    for (const Case& c : {Case{0.1f, true}, Case{0.25f, true}, Case{0.45f, false}, Case{0.8f, false}}) {
        // One player serves all cases, so it goes back to the start, already at its resting
        // height.
        player->transform().SetPosition({0, kSkin, 0});
        SceneObject& step = Box("Step", {0, c.height * 0.5f, 4}, {6, c.height, 4});  // front face at z = 2
        Walk({0, 0, 3}, 60);
        const std::string label = "step " + std::to_string(c.height);
        if (c.climbs) {
            EXPECT_NEAR(Feet().y, c.height + kSkin, 0.02f) << label;
            EXPECT_GT(Feet().z, 3.0f) << label;
        } else {
            EXPECT_NEAR(Feet().y, kSkin, 0.02f) << label;
            // Stopped at the face; the round bottom gets a little closer to a low edge.
            EXPECT_GT(Feet().z, 2.0f - 0.5f - kSkin - 0.01f) << label;
            EXPECT_LT(Feet().z, 1.5f) << label;
        }
        // Removed at once, or the next, possibly lower, step would stand inside this one.
        world.DestroyImmediate(step);
    }
}

TEST_F(CharacterControllerTest, RefusesSlopesSteeperThanTheLimit) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case& c : {Case{25.0f, true}, Case{60.0f, false}}) {
        player->transform().SetPosition({0, kSkin, 0});
        // Lands the player and clears the last case's motion before the new ramp appears.
        Settle();
        SceneObject& ramp = Ramp("Ramp", c.degrees);
        Walk({0, 0, 3}, 100);
        const std::string label = std::to_string(c.degrees) + " degrees";
        if (c.climbs) {
            // 100 frames at speed 3 cover 6 units, about 4 of them over the ramp. At 25 degrees
            // that is a rise of roughly 1.9.
            EXPECT_GT(Feet().y, 1.5f) << label;
        } else {
            // The foot of a steep ramp may still be mounted like a step, so the bound is the step
            // offset and not the floor.
            EXPECT_LT(Feet().y, cc->stepOffset + 0.05f) << label;
            EXPECT_LT(Feet().z, 2.0f) << label;
        }
        world.DestroyImmediate(ramp);
    }
}

TEST_F(CharacterControllerTest, CrouchesUnderALowCeilingAndStandsOnlyWhereThereIsRoom) {
    cc->radius = 0.3f;
    Settle();
    Box("Ceiling", {0, 1.5f, 4}, {6, 1, 4});  // underside at y = 1, from z = 2 to 6
    EXPECT_TRUE(CanStandup());

    Walk({0, 0, 3}, 40);
    // 2 - 0.3 - 0.08 = 1.62, while 40 free frames would have reached 2.4.
    EXPECT_NEAR(Feet().z, 2.0f - 0.3f - kSkin, 0.02f) << "standing, it does not fit under";

    // Crouch: shorter, with the centre lowered so the feet stay where they are.
    const float feet = Feet().y;
    const float bottom = cc->bounds().min().y;
    cc->height = 0.8f;
    // Half the new height again, so the lower end stays put. The top is now at 0.08 + 0.8 = 0.88,
    // which fits under 1 with more than the skin to spare.
    cc->center = {0, 0.4f, 0};
    Walk({0, 0, 0}, 2);
    EXPECT_NEAR(Feet().y, feet, 1e-3f);
    EXPECT_NEAR(cc->bounds().min().y, bottom, 1e-3f);

    Walk({0, 0, 3}, 40);
    EXPECT_GT(Feet().z, 3.0f) << "crouched, it goes under";
    // Around z = 4 the ceiling is overhead at y = 1, within reach of both the cast and the ray.
    EXPECT_FALSE(CanStandup());

    // Standing up in place is refused by the game's check; a move up stops at the ceiling.
    const CollisionFlags up = cc->Move({0, 0.5f, 0});
    EXPECT_NE(up & kCollisionAbove, 0);
    // Of the 0.5 asked for only about 0.04 is given: the top goes from 0.88 to 0.92, the ceiling
    // less the skin.
    EXPECT_NEAR(cc->bounds().max().y, 1.0f - kSkin, 0.01f);

    Walk({0, 0, 3}, 60);
    // The ceiling ends at z = 6, so past 6.5 the capsule of radius 0.3 is wholly clear of it.
    EXPECT_GT(Feet().z, 6.5f);
    EXPECT_TRUE(CanStandup()) << "out in the open again";
    cc->height = 2.0f;
    cc->center = {0, 1, 0};
    Walk({0, 0, 0}, 2);
    EXPECT_NEAR(Feet().y, kSkin, 0.01f);
    EXPECT_NEAR(cc->bounds().max().y, kSkin + 2.0f, 0.01f);
}

TEST_F(CharacterControllerTest, AStanceChangeResizesTheCapsuleInPlaceAndARadiusChangeRebuildsIt) {
    // The controller's Bullet object: the only capsule here.
    auto capsuleObject = [&]() -> const btCollisionObject* {
        const btCollisionObjectArray& objects = physics.bulletWorld().getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            // Told apart by shape type: the floor is no capsule, and the player's is the one this
            // test makes.
            if (objects[i]->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
                return objects[i];
            }
        }
        return nullptr;
    };
    auto topSeenFromAbove = [&] {
        const RaycastHit hit = physics.Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, kAllLayers);
        // If something else is hit first, or nothing, -1 comes back, which matches none of the
        // expected heights.
        return hit.collider == cc ? hit.point.y : -1.0f;
    };
    const btCollisionObject* object = capsuleObject();
    ASSERT_NE(object, nullptr);
    const btCollisionShape* shape = object->getCollisionShape();
    // Kept to compare addresses later: a controller rebuilt for every stance change would show up
    // as a new object, shape or proxy.
    const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
    const float feet = Feet().y;
    EXPECT_NEAR(topSeenFromAbove(), feet + 2.0f, 1e-3f);

    // Twice, so that going back and forth repeatedly is covered and not just the first change.
    for (int round = 0; round < 2; ++round) {
        cc->height = 1.2f;
        cc->center = {0, 0.6f, 0};
        Walk({0, 0, 0}, 2);
        EXPECT_NEAR(topSeenFromAbove(), feet + 1.2f, 1e-3f) << "round " << round;
        cc->height = 2.0f;
        cc->center = {0, 1, 0};
        Walk({0, 0, 0}, 2);
        EXPECT_NEAR(topSeenFromAbove(), feet + 2.0f, 1e-3f) << "round " << round;
        EXPECT_EQ(capsuleObject(), object);
        EXPECT_EQ(object->getCollisionShape(), shape) << "the same capsule, resized";
        EXPECT_EQ(object->getBroadphaseHandle(), proxy) << "the same broadphase proxy";
        EXPECT_NEAR(Feet().y, feet, 1e-3f);
    }

    cc->radius = 0.3f;
    Walk({0, 0, 0}, 2);
    // The radius change may have replaced the object, so it is looked up afresh and the pointers
    // kept from before are no longer used.
    ASSERT_NE(capsuleObject(), nullptr);
    EXPECT_NEAR(static_cast<const btCapsuleShape*>(capsuleObject()->getCollisionShape())->getRadius(), 0.3f,
                1e-6f);
    // The total height is still 2 although the caps shrank, so the straight part grew from 1 to
    // 1.4.
    EXPECT_NEAR(topSeenFromAbove(), feet + 2.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, PushesBodiesThroughItsHitCallback) {
    SceneObject& crate = Object("Crate", {0, 0.5f, 2});
    Rigidbody& rb = Body(crate);
    crate.AddComponent<BoxCollider>();
    recorder->push = 2.0f;
    Walk({0, 0, 0}, 10);
    // Drops the floor hits gathered while the crate came to rest, leaving those of the walk
    // itself.
    recorder->hits.clear();
    Walk({0, 0, 2}, 60);
    // The crate started at z = 2 and moves only because the callback pushes it; the controller
    // walks 2.4 at most.
    EXPECT_GT(crate.transform().position().z, 3.0f) << "the crate was pushed ahead";
    bool crateHit = false;
    for (const ControllerColliderHit& h : recorder->hits) {
        if (h.rigidbody == &rb) {
            crateHit = true;
            // Each move also has a downward part, yet the direction given with a crate hit is the
            // horizontal one alone.
            EXPECT_TRUE(Math::Approximately(h.moveDirection, {0, 0, 1}, 1e-3f));
            EXPECT_EQ(&h.gameObject(), &crate);
        }
    }
    EXPECT_TRUE(crateHit);
}

TEST_F(CharacterControllerTest, HitHandlersAddedOrRemovedLaterAreHeardFromTheNextMove) {
    // Every move stands on the floor: each one hits it.
    Walk({0, 0, 0}, 2);
    // The moves before this have already run with the first handler, so a list of handlers
    // gathered once would miss the new one.
    HitRecorder& late = player->AddComponent<HitRecorder>();
    recorder->hits.clear();
    Walk({0, 0, 0}, 1);
    EXPECT_EQ(recorder->hits.size(), 1u);
    EXPECT_EQ(late.hits.size(), 1u) << "a handler added after the first moves";

    world.Destroy(*recorder);
    loop.Step(kStep);  // the destroy takes effect at the end of the frame
    // Read after the step, so the difference below comes from the single Move. The first recorder
    // is gone by then and its pointer must not be used.
    const size_t heard = late.hits.size();
    cc->Move(Vector3(0, -kGravity, 0) * kStep);
    EXPECT_EQ(late.hits.size(), heard + 1);

    late.SetEnabled(false);
    // No step runs after the handler is disabled, so the very next move must already skip it.
    cc->Move(Vector3(0, -kGravity, 0) * kStep);
    EXPECT_EQ(late.hits.size(), heard + 1) << "a disabled handler hears nothing";
}

TEST_F(CharacterControllerTest, RaisesTriggersAndPassesThroughIgnoredColliders) {
    SceneObject& zone = Box("Zone", {0, 1, 3}, {4, 2, 1}, true);
    SceneObject& door = Box("Door", {0, 1, 6}, {4, 2, 0.2f});
    Listen(zone);
    Listen(*player);
    // The ignored pair is this door and this controller; the floor still carries the player.
    physics.IgnoreCollision(*door.GetComponent<Collider>(), *cc);
    Walk({0, 0, 3}, 150);
    // 150 frames at speed 3 cover 9 units, enough to pass the zone at z = 3 and the door at z = 6.
    EXPECT_GT(Feet().z, 8.0f) << "through the ignored door";
    // Fatal, because the ranges of two taken from either end below need that many events. What
    // happens between them is not checked.
    ASSERT_GE(events.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(events.begin(), events.begin() + 2),
                ElementsAre("Player:TriggerEnter:Zone", "Zone:TriggerEnter:Player"));
    EXPECT_THAT(std::vector<std::string>(events.end() - 2, events.end()),
                ElementsAre("Player:TriggerExit:Zone", "Zone:TriggerExit:Player"));
    for (const auto& h : recorder->hits) {
        EXPECT_NE(h.collider, door.GetComponent<Collider>());
    }
}

TEST_F(CharacterControllerTest, BodiesLandOnItUnlessItsCollisionsAreOff) {
    for (bool detect : {true, false}) {
        // The first round has collisions on, the second off, with the same drop onto the head of a
        // standing player.
        cc->detectCollisions = detect;
        SceneObject& ball = Object("Ball", {0, 3, 0});
        Body(ball);
        ball.AddComponent<SphereCollider>().radius = 0.25f;
        Walk({0, 0, 0}, 60);
        if (detect) {
            // The top of the capsule is near 2.08, so a ball above 1.9 cannot have slid down its
            // side.
            EXPECT_GT(ball.transform().position().y, 1.9f) << "stopped by the capsule";
        } else {
            EXPECT_LT(ball.transform().position().y, 0.3f) << "fell through to the floor";
        }
        // Otherwise the first ball would still be around to disturb the second.
        world.DestroyImmediate(ball);
    }
}

TEST_F(CharacterControllerTest, DisabledItIsPlacedByItsTransformAndDoesNotMove) {
    cc->SetEnabled(false);
    player->transform().SetPosition({5, 2, 5});
    // A disabled controller reports no contact and leaves the transform where it was put.
    EXPECT_EQ(cc->Move({1, 0, 0}), kCollisionNone);
    EXPECT_TRUE(Math::Approximately(Feet(), {5, 2, 5}));
    // The ray comes down from y = 10 over the new place, and finding another collider there is
    // fine.
    EXPECT_FALSE(physics.Raycast({5, 10, 5}, {0, -1, 0}).collider == cc) << "out of the world";
    cc->SetEnabled(true);
    // Enabling it puts the capsule back at the transform's current position without waiting for a
    // step.
    EXPECT_EQ(physics.Raycast({5, 10, 5}, {0, -1, 0}).collider, cc);
    Walk({0, 0, 0}, 40);
    EXPECT_NEAR(Feet().y, kSkin, 0.01f);
    EXPECT_NEAR(Feet().x, 5.0f, 1e-4f);
}

TEST_F(CharacterControllerTest, RecoversFromStartingInsideSomething) {
    // The crate reaches from z = 0.1 to 1.1 and the capsule's front is at 0.5, so they start 0.4
    // deep in each other.
    Box("Crate", {0, 0.5f, 0.6f}, {1, 1, 1});  // overlaps the capsule's front
    Walk({0, 0, 0}, 5);
    const RaycastHit below = physics.Raycast(Feet() + Vector3(0, 0.5f, 0), {0, 0, 1}, 2.0f);
    ASSERT_TRUE(below);
    // Measured from the capsule's axis to the crate's face: at least the radius of 0.5, less a
    // little tolerance, once they are apart.
    EXPECT_GE(below.distance, 0.49f) << "pushed back out of the crate";
}

TEST_F(CharacterControllerTest, BadFieldsAreRefusedWithTheObjectsName) {
    CaptureSink capture;
    // The bad value is noticed while walking, not on assignment, and takes the controller out of
    // the world until it is mended.
    cc->radius = -1.0f;
    Walk({0, 0, 1}, 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "CharacterController on 'Player' refused"));
    EXPECT_FALSE(cc->isRegistered());
    cc->radius = 0.5f;
    Walk({0, 0, 1}, 2);
    EXPECT_TRUE(cc->isRegistered());
    // Two frames at speed 1 make 0.04, so it moves again and is not merely registered.
    EXPECT_GT(Feet().z, 0.01f);
    // A single NaN component refuses the whole move, so the position stays finite.
    cc->Move({NAN, 0, 0});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Move on 'Player' with a motion that is not a number"));
    EXPECT_TRUE(std::isfinite(Feet().x));
}

}  // namespace
}  // namespace Zundrel::Engine::PhysicsTest
