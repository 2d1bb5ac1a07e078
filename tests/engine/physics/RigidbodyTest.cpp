/*
 * Drives rigid bodies through a real physics world in 0.02 s steps and checks the positions,
 * velocities, sleep state and ray hits that come out. The shared fixture supplies the world, its
 * physics and the helpers that make objects and bodies and run steps. A test sets plain fields
 * such as mass or isKinematic, calls the push methods, then steps the world and reads the
 * transform or the body back. Where a result is read with no step in between, that immediacy is
 * part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Zundrel::Engine::PhysicsTest {
namespace {

using RigidbodyTest = PhysicsFixture;

TEST_F(RigidbodyTest, FallsLandsOnABoxAndGoesToSleep) {
    Floor();
    SceneObject& table = Box("Table", {0, 0.5f, 0}, {2, 1, 2});
    SceneObject& crate = Object("Crate", {0.2f, 4, 0});
    Rigidbody& rb = Body(crate);
    crate.AddComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    Listen(crate);
    // Half a second in, the crate must have dropped but is not yet judged on where it rests; the
    // 150 steps that follow give it three more seconds to land, settle and fall asleep.
    Steps(25);
    EXPECT_LT(crate.transform().position().y, 3.5f) << "falling";
    Steps(150);
    // The table is 1 high and centred at 0.5, so its top is at 1; half the crate's height, 0.25,
    // puts the resting centre at 1.25.
    EXPECT_NEAR(crate.transform().position().y, 1.25f, 0.02f) << "resting on the table top";
    EXPECT_NEAR(crate.transform().position().x, 0.2f, 0.02f);
    EXPECT_LT(glm::length(rb.velocity()), 0.05f);
    // An event names the listening object first and the one it touched last, so the front entry
    // shows that the table was the first thing the crate met.
    EXPECT_EQ(events.front(), "Crate:CollisionEnter:Table");
    EXPECT_TRUE(rb.IsSleeping());
    (void)table;
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTheirNameSays) {
    struct Case {
        ForceMode mode;
        float expected;  // x velocity after one 0.02 s step of a 2 kg body pushed with 4
    };
    // With mass 2, push 4 and a 0.02 s step these come to 0.04, 0.08, 2 and 4: mass divides only
    // Force and Impulse, and the step length scales only Force and Acceleration.
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2.0f * kStep},
        {ForceMode::Acceleration, 4.0f * kStep},
        {ForceMode::Impulse, 4.0f / 2.0f},
        {ForceMode::VelocityChange, 4.0f},
    };
    for (const Case& c : cases) {
        SceneObject& o = Object("Puck", {0, 10, 0});
        Rigidbody& rb = Body(o);
        rb.mass = 2.0f;
        rb.useGravity = false;
        rb.angularDrag = 0.0f;
        o.AddComponent<SphereCollider>();
        // Synced without stepping, so the Step after the push is the first one to act on the body
        // and the expected speeds stand for exactly one step.
        physics.SyncTransforms();
        rb.AddForce({4, 0, 0}, c.mode);
        physics.Step(kStep);
        EXPECT_NEAR(rb.velocity().x, c.expected, 1e-4f) << "mode " << static_cast<int>(c.mode);
        // No new push is given here. A force that stayed on would double the speed, from 0.04 to
        // 0.08 in the Force case.
        physics.Step(kStep);
        EXPECT_NEAR(rb.velocity().x, c.expected, 1e-4f)
            << "a push lasts one step, mode " << static_cast<int>(c.mode);
        // Each round puts its puck at the same place, so the old one has to be gone before the
        // next is made, or the two would overlap and push each other apart.
        world.DestroyImmediate(o);
    }
}

TEST_F(RigidbodyTest, TorqueAndOffCentrePushSpinTheBody) {
    SceneObject& o = Object("Wheel", {0, 10, 0});
    Rigidbody& rb = Body(o);
    rb.useGravity = false;
    rb.angularDrag = 0.0f;
    o.AddComponent<BoxCollider>();
    physics.SyncTransforms();
    // As a velocity change the torque ignores the wheel's inertia, so 2 is read back directly as
    // radians per second.
    rb.AddTorque({0, 2, 0}, ForceMode::VelocityChange);
    physics.Step(kStep);
    EXPECT_NEAR(rb.angularVelocity().y, 2.0f, 1e-4f);
    rb.SetAngularVelocity({0, 0, 0});
    // The push acts 0.5 to the right of the centre at (0, 10, 0). Its turning effect is (0.5, 0,
    // 0) x (0, 0, 1) = (0, -0.5, 0), hence the negative y spin below, while the centre still gains
    // the full forward speed of 1.
    rb.AddForceAtPosition({0, 0, 1}, {0.5f, 10, 0}, ForceMode::Impulse);
    physics.Step(kStep);
    EXPECT_NEAR(rb.velocity().z, 1.0f, 1e-3f);
    EXPECT_LT(rb.angularVelocity().y, -0.1f) << "pushed forward on its right side it turns left";
    // Three times the limit is asked for; after a step the spin may not exceed maxAngularVelocity,
    // whatever was set.
    const float fast = rb.maxAngularVelocity * 3.0f;
    rb.SetAngularVelocity({fast, 0, 0});
    physics.Step(kStep);
    EXPECT_LE(glm::length(rb.angularVelocity()), rb.maxAngularVelocity + 1e-3f);
}

TEST_F(RigidbodyTest, FrozenAxesStayPut) {
    SceneObject& o = Object("Door", {0, 10, 0});
    Rigidbody& rb = Body(o);
    rb.useGravity = false;
    rb.constraints = kFreezePositionX | kFreezeRotation;
    o.AddComponent<BoxCollider>();
    Steps(1);
    // The push has equal x and z parts, so z serves as the control: at 3 m/s for 0.2 s it covers
    // about 0.6 m, while the frozen x must not move.
    rb.AddForce({3, 0, 3}, ForceMode::VelocityChange);
    rb.AddTorque({1, 1, 1}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_NEAR(o.transform().position().x, 0.0f, 1e-5f);
    EXPECT_GT(o.transform().position().z, 0.3f);
    EXPECT_TRUE(Math::Approximately(o.transform().eulerAngles(), {0, 0, 0}, 1e-3f));
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesOthers) {
    SceneObject& paddle = Object("Paddle", {-2, 1, 0});
    Rigidbody& kinematic = Body(paddle, true);
    paddle.AddComponent<BoxCollider>();
    SceneObject& ball = Object("Ball", {0, 1, 0});
    Rigidbody& rb = Body(ball);
    rb.useGravity = false;
    ball.AddComponent<SphereCollider>().radius = 0.25f;
    Steps(5);
    EXPECT_NEAR(paddle.transform().position().y, 1.0f, 1e-6f) << "gravity leaves it alone";
    for (int i = 0; i < 40; ++i) {
        // The paddle is moved through its transform alone, from x = -2 to 2 over 40 steps, passing
        // the place where the ball started. The physics has to turn these moves into contact speed
        // for the ball to be carried ahead.
        paddle.transform().Translate({0.1f, 0, 0});
        Steps(1);
    }
    EXPECT_GT(rb.velocity().x, 1.0f);
    EXPECT_GT(ball.transform().position().x, paddle.transform().position().x + 0.7f);
    // A move of 0.1 m per 0.02 s step is 5 m/s, although no velocity was ever set on the body.
    EXPECT_NEAR(kinematic.velocity().x, 0.1f / kStep, 0.5f) << "its speed comes from the moves";
}

TEST_F(RigidbodyTest, AddedAtRunTimeABodyTakesItsCollidersAndLetsGo) {
    Floor();
    SceneObject& crate = Box("Crate", {0, 3, 0}, {1, 1, 1});
    auto& box = *crate.GetComponent<BoxCollider>();
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    Steps(10);
    EXPECT_NEAR(crate.transform().position().y, 3.0f, 1e-6f) << "static until a body is added";

    Rigidbody& rb = crate.AddComponent<Rigidbody>();
    EXPECT_EQ(box.attachedRigidbody(), &rb);
    // No step has run since the body was added, so the query itself must already see the box as
    // part of it.
    EXPECT_EQ(physics.Raycast({0, 10, 0}, {0, -1, 0}).rigidbody, &rb);
    Steps(100);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);

    // A collider added to a body later becomes part of its shape.
    SceneObject& lid = Object("Lid", crate.transform().position() + Vector3(0, 0.75f, 0), &crate);
    // Half the crate (0.5) plus half the lid (0.25) is the 0.75 offset, so the lid sits flush on
    // top and leaves the crate's bottom as the lowest point of the joined shape.
    lid.AddComponent<BoxCollider>().size = {1, 0.5f, 1};
    EXPECT_EQ(lid.GetComponent<BoxCollider>()->attachedRigidbody(), &rb);
    crate.transform().SetPosition({0, 3, 0});
    Steps(100);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f) << "lands on the crate's own bottom";

    // This removes only the body component. Both objects and their colliders stay, which is why
    // the crate must neither fall nor vanish from ray casts afterwards.
    world.DestroyImmediate(rb);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    const Vector3 rest = crate.transform().position();
    Steps(10);
    EXPECT_TRUE(Math::Approximately(crate.transform().position(), rest, 1e-6f));
    EXPECT_TRUE(physics.Raycast({0, 10, 0}, {0, -1, 0})) << "still there as static colliders";
}

// A collider taken from a body whose object is waiting to be destroyed: the body leaves the world at
// once and comes back with what it has left at the next query or step, until its object goes.
TEST_F(RigidbodyTest, ABodyOnItsWayOutKeepsItsOtherCollidersUntilItGoes) {
    Floor();
    SceneObject& crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    Rigidbody& rb = Body(crate);
    SceneObject& lid = Object("Lid", {3, 0.5f, 0}, &crate);
    auto& lidBox = lid.AddComponent<BoxCollider>();
    Steps(1);
    // The lid lies 3 m to the side, so a ray there can reach the crate's body only through the
    // child's collider.
    ASSERT_EQ(physics.Raycast({3, 10, 0}, {0, -1, 0}).rigidbody, &rb);

    // Destroy leaves the crate in place until the next step, while DestroyImmediate takes the
    // lid's collider now. The two ray casts that follow look at the state between these moments.
    world.Destroy(crate);
    world.DestroyImmediate(lidBox);
    EXPECT_EQ(physics.Raycast({0, 10, 0}, {0, -1, 0}).rigidbody, &rb);
    EXPECT_EQ(physics.Raycast({3, 10, 0}, {0, -1, 0}).rigidbody, nullptr);
    // The step carries out the pending Destroy, after which the same ray goes through to the
    // floor.
    Steps(1);
    const RaycastHit gone = physics.Raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone.collider->gameObject().name, "Floor");
}

TEST_F(RigidbodyTest, SwitchingKinematicHoldsAndReleases) {
    SceneObject& o = Object("Item", {0, 5, 0});
    Rigidbody& rb = Body(o);
    o.AddComponent<SphereCollider>();
    Steps(10);
    const float falling = o.transform().position().y;
    EXPECT_LT(falling, 5.0f);
    rb.isKinematic = true;
    Steps(10);
    // Held means no drift at all: the height is compared to within float rounding, with gravity
    // still switched on.
    EXPECT_FLOAT_EQ(o.transform().position().y, falling);
    rb.isKinematic = false;
    Steps(10);
    // Even from rest, 0.2 s of ordinary gravity covers nearly 0.2 m, so the test does not depend
    // on whether the earlier falling speed is restored.
    EXPECT_LT(o.transform().position().y, falling - 0.1f);
}

TEST_F(RigidbodyTest, APushRightAfterTheSwitchToDynamicIsKept) {
    SceneObject& o = Object("Item", {0, 5, 0});
    Rigidbody& rb = Body(o, true);
    rb.useGravity = false;
    o.AddComponent<SphereCollider>();
    Steps(1);
    rb.isKinematic = false;
    // The push comes before any step has seen isKinematic change, so the call must take the switch
    // into account itself or the push would be lost. At 5 m/s the ten steps cover about 1 m.
    rb.AddForce({5, 0, 0}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_GT(o.transform().position().x, 0.5f);

    SceneObject& thrown = Object("Thrown", {0, 5, 5});
    Rigidbody& other = Body(thrown, true);
    other.useGravity = false;
    thrown.AddComponent<SphereCollider>();
    Steps(1);
    other.isKinematic = false;
    other.SetVelocity({0, 0, 5});
    Steps(10);
    EXPECT_GT(thrown.transform().position().z, 5.5f);

    // A ragdoll bone let go and blown away in the same frame.
    SceneObject& bone = Object("Bone", {0, 5, -5});
    Rigidbody& blown = Body(bone, true);
    blown.useGravity = false;
    bone.AddComponent<SphereCollider>();
    Steps(1);
    blown.isKinematic = false;
    blown.AddExplosionForce(10.0f, {-1, 5, -5}, 5.0f, 0.0f, ForceMode::Impulse);
    // Read without a step: the explosion has to show in the velocity straight away.
    EXPECT_GT(blown.velocity().x, 1.0f);
}

TEST_F(RigidbodyTest, SettingTheTransformTeleportsTheBody) {
    SceneObject& o = Object("Item", {0, 5, 0});
    Rigidbody& rb = Body(o);
    rb.useGravity = false;
    o.AddComponent<BoxCollider>();
    Steps(1);
    o.transform().SetPosition({10, 5, 0});
    // There is no floor in this test, so only the moved box can be hit, and the query must find it
    // before any step has run.
    EXPECT_TRUE(physics.Raycast({10, 10, 0}, {0, -1, 0}));
    Steps(1);
    EXPECT_TRUE(Math::Approximately(o.transform().position(), {10, 5, 0}, 1e-4f));
    EXPECT_TRUE(Math::Approximately(rb.position(), {10, 5, 0}, 1e-4f));
}

TEST_F(RigidbodyTest, ExplosionPushesAwayAndFadesWithDistance) {
    auto make = [&](const char* name, const Vector3& at) -> Rigidbody& {
        SceneObject& o = Object(name, at);
        Rigidbody& rb = Body(o);
        rb.useGravity = false;
        o.AddComponent<SphereCollider>().radius = 0.25f;
        return rb;
    };
    Rigidbody& near = make("Near", {1.25f, 0, 0});
    Rigidbody& far = make("Far", {-3.25f, 0, 0});
    Rigidbody& out = make("Out", {0, 0, 6});
    physics.SyncTransforms();
    for (Rigidbody* rb : {&near, &far, &out}) {
        rb->AddExplosionForce(10.0f, {0, 0, 0}, 5.0f, 0.0f, ForceMode::Impulse);
    }
    physics.Step(kStep);
    EXPECT_GT(near.velocity().x, 0.0f);
    EXPECT_LT(far.velocity().x, 0.0f);
    // Distance is measured to the collider's surface: 1.25 - 0.25 = 1 gives 10 * (1 - 1/5) = 8,
    // and 3.25 - 0.25 = 3 gives 4 on the other side. Out is still 5.75 away, beyond the radius of
    // 5.
    EXPECT_NEAR(near.velocity().x, 10.0f * (1.0f - 1.0f / 5.0f), 1e-2f);
    EXPECT_NEAR(far.velocity().x, -10.0f * (1.0f - 3.0f / 5.0f), 1e-2f);
    EXPECT_EQ(out.velocity(), Vector3(0.0f)) << "beyond the radius";

    near.SetVelocity({0, 0, 0});
    // Near has drifted about 0.16 m during the step above, so the exact figures no longer apply
    // and only the lift is checked.
    near.AddExplosionForce(10.0f, {0, 0, 0}, 5.0f, 3.0f, ForceMode::Impulse);
    physics.Step(kStep);
    EXPECT_GT(near.velocity().y, 1.0f) << "the upwards modifier lifts the push";
}

TEST_F(RigidbodyTest, DragSlowsABodyDown) {
    SceneObject& o = Object("Puck", {0, 10, 0});
    Rigidbody& rb = Body(o);
    rb.useGravity = false;
    rb.drag = 1.0f;
    o.AddComponent<SphereCollider>();
    Steps(1);
    rb.SetVelocity({5, 0, 0});
    Steps(50);  // one second
    // Drag of 1 for one second leaves 5 / e, about 1.84. Applied step by step it comes to 5 *
    // 0.98^50, about 1.82, which the tolerance allows for.
    EXPECT_NEAR(rb.velocity().x, 5.0f * std::exp(-1.0f), 0.1f);
}

TEST_F(RigidbodyTest, ContinuousDetectionStopsAFastBodyAtAThinWall) {
    for (auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::ContinuousDynamic}) {
        SceneObject& wall = Box("Wall", {0, 0, 5}, {4, 4, 0.05f});
        SceneObject& bullet = Object("Bullet", {0, 0, 0});
        Rigidbody& rb = Body(bullet);
        rb.useGravity = false;
        rb.collisionDetectionMode = mode;
        bullet.AddComponent<SphereCollider>().radius = 0.05f;
        Steps(1);
        // At 200 m/s a step covers 4 m, so the bullet goes from z = 4 to 8 and never overlaps the
        // 0.05 m wall at 5. Discrete detection misses it; the continuous mode must not.
        rb.SetVelocity({0, 0, 200});
        Steps(5);
        const bool stopped = bullet.transform().position().z < 5.0f;
        EXPECT_EQ(stopped, mode != CollisionDetectionMode::Discrete) << static_cast<int>(mode);
        world.DestroyImmediate(wall);
        world.DestroyImmediate(bullet);
    }
}

TEST_F(RigidbodyTest, SleepAndWakeUp) {
    SceneObject& o = Object("Item", {0, 5, 0});
    Rigidbody& rb = Body(o);
    o.AddComponent<SphereCollider>();
    Steps(1);
    rb.Sleep();
    EXPECT_TRUE(rb.IsSleeping());
    const float y = o.transform().position().y;
    Steps(5);
    EXPECT_FLOAT_EQ(o.transform().position().y, y);
    rb.WakeUp();
    EXPECT_FALSE(rb.IsSleeping());
    Steps(5);
    EXPECT_LT(o.transform().position().y, y);
}

TEST_F(RigidbodyTest, NonsenseForcesAndMassAreRefusedWithALogLine) {
    CaptureSink capture;
    SceneObject& o = Object("Item", {0, 5, 0});
    Rigidbody& rb = Body(o);
    // The body must remain usable in spite of this value, as the last push of the test shows.
    rb.mass = 0.0f;
    rb.useGravity = false;
    o.AddComponent<SphereCollider>();
    Steps(1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Rigidbody on 'Item' has mass 0"));
    rb.AddForce({NAN, 0, 0}, ForceMode::Impulse);
    rb.AddExplosionForce(INFINITY, {0, 0, 0}, 1.0f);
    Steps(2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "force on the Rigidbody of 'Item' is not a number"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "explosion on the Rigidbody of 'Item' is not a number"));
    EXPECT_TRUE(Math::Approximately(o.transform().position(), {0, 5, 0}, 1e-6f));
    // A NaN that had reached the body's state would spread into this result, so a clean speed of 1
    // shows that the refused pushes left nothing behind.
    rb.AddForce({1, 0, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f) << "the world goes on";
}

}  // namespace
}  // namespace Zundrel::Engine::PhysicsTest
