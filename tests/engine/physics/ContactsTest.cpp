/*
 * Runs small physics scenes through whole fixed steps and compares the trigger and collision
 * callbacks they raise with exact, ordered lists of strings. A test builds objects with the
 * fixture's helpers, attaches loggers with Listen, advances time with Steps and drains the shared
 * events list with Take, so an expectation covers what was logged since the last drain. Calls that
 * raise an exit at once, such as SetActive(false), are followed by Take with no step between. Two
 * further kinds of component act inside a dispatch or count enters, and compile-time checks tie
 * component types to their callback flags.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsSettings.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Zundrel::Engine::PhysicsTest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs a function from a trigger enter, to act in the middle of a dispatch.
class OnEnter : public Component {
public:
    // May stay empty: calling an empty std::function throws, so the override tests it first.
    std::function<void(Collider&)> action;
    void OnTriggerEnter(Collider& other) override {
        if (action) {
            action(other);
        }
    }
};

// Hears collision enters only; the type it derives from decides, not the base that declared it.
class EnterCounter : public Component {
public:
    int enters = 0;
    void OnCollisionEnter(const Collision&) override { ++enters; }
};
// Overrides nothing itself, so its callback can be found only through inheritance.
class DerivedEnterCounter : public EnterCounter {};

// The flags follow from which callbacks a type overrides: ContactLog has both families, the next
// types one, plain physics components none. A wrong 0 would let a pair be skipped although its
// object has a handler.
static_assert(Component::CallbacksOf<ContactLog>() == kCallbackContacts);
static_assert(Component::CallbacksOf<OnEnter>() == kCallbackTrigger);
static_assert(Component::CallbacksOf<EnterCounter>() == kCallbackCollision);
static_assert(Component::CallbacksOf<DerivedEnterCounter>() == kCallbackCollision);
static_assert(Component::CallbacksOf<BoxCollider>() == 0 && Component::CallbacksOf<Rigidbody>() == 0);

class PhysicsContactsTest : public PhysicsFixture {
protected:
    // A kinematic 1 x 1 x 1 box the test moves by hand.
    SceneObject& Mover(const std::string& name, const Vector3& position) {
        // Kinematic, so gravity and contacts leave it alone and its place changes only through
        // SetPosition.
        SceneObject& o = Object(name, position);
        Body(o, true);
        o.AddComponent<BoxCollider>();
        return o;
    }
    // A dynamic ball that floats where it is put.
    SceneObject& Floater(const std::string& name, const Vector3& position) {
        // Without gravity it holds its place over many steps, yet it still counts as a moving body
        // that can enter a trigger.
        SceneObject& o = Object(name, position);
        Body(o).useGravity = false;
        o.AddComponent<SphereCollider>().radius = 0.25f;
        return o;
    }
    // Swapping leaves events empty for the next expectation. The loggers point at the vector
    // itself, not at its contents, so they go on writing to the right place.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }
};

TEST_F(PhysicsContactsTest, TriggerEnterStayExitReachBothSidesInStepOrder) {
    SceneObject& volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    // The mover's right face is at x = -2.5 and the volume begins at -1, so the first steps have
    // nothing to report.
    SceneObject& mover = Mover("Mover", {-3, 0, 0});
    Listen(volume);
    Listen(mover);
    Steps(2);
    EXPECT_THAT(Take(), IsEmpty());

    mover.transform().SetPosition({-1, 0, 0});  // overlapping the volume's left half
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Volume:TriggerEnter:Mover", "Mover:TriggerEnter:Volume"));
    // Two steps give two rounds of stays, and the enter is not repeated.
    Steps(2);
    EXPECT_THAT(Take(), ElementsAre("Volume:TriggerStay:Mover", "Mover:TriggerStay:Volume",
                                    "Volume:TriggerStay:Mover", "Mover:TriggerStay:Volume"));
    // The mover now spans 2.5 to 3.5, clear of the volume's edge at 1. The exit comes once, then
    // silence.
    mover.transform().SetPosition({3, 0, 0});
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Volume:TriggerExit:Mover", "Mover:TriggerExit:Volume"));
    Steps(1);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsContactsTest, NoStepNoCallbacksAndTimeScaleZeroStopsThem) {
    SceneObject& volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    Listen(volume);
    Mover("Mover", {0, 0, 0});
    // The two boxes already overlap, so only the stopped clock can keep the log empty. The first
    // step after the pause must then report an enter, not a stay.
    world.clock.timeScale = 0.0f;
    Steps(3);
    EXPECT_THAT(Take(), IsEmpty()) << "no fixed steps while paused";
    world.clock.timeScale = 1.0f;
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Volume:TriggerEnter:Mover"));
}

TEST_F(PhysicsContactsTest, StaticPairsNeverTrigger) {
    // The three boxes overlap in x: -1 to 1, 0 to 1 and -1 to 0. None has a Rigidbody, on itself
    // or on a parent, so no trigger pair forms even though two of them are triggers.
    SceneObject& volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    Listen(volume);
    SceneObject& wall = Box("Wall", {0.5f, 0, 0}, {1, 1, 1});
    Listen(wall);
    SceneObject& other = Box("OtherVolume", {-0.5f, 0, 0}, {1, 1, 1}, true);
    Steps(3);
    other.transform().SetPosition({0, 0.2f, 0});  // moved by script, still without a body
    Steps(2);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsContactsTest, ExitFromOneVolumeComesBeforeEnteringTheNext) {
    // A spans x = -1 to 1 and B 2 to 4. The mover jumps from one centre to the other between two
    // steps, so the exit and the enter fall in the same step and their order can be checked.
    Listen(Box("A", {0, 0, 0}, {2, 2, 2}, true));
    Listen(Box("B", {3, 0, 0}, {2, 2, 2}, true));
    SceneObject& mover = Mover("Mover", {0, 0, 0});
    Steps(1);
    // Drops the enter into A, which is not in question here.
    Take();
    mover.transform().SetPosition({3, 0, 0});
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("A:TriggerExit:Mover", "B:TriggerEnter:Mover"));
}

TEST_F(PhysicsContactsTest, DisablingAColliderOrItsObjectRaisesTheExitAtOnce) {
    SceneObject& volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject& ball = Floater("Ball", {0, 0, 0});
    Listen(volume);
    Listen(ball);
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Volume:TriggerEnter:Ball", "Ball:TriggerEnter:Volume"));

    // No step runs before Take: the exit has to be raised inside SetEnabled.
    ball.GetComponent<SphereCollider>()->SetEnabled(false);
    EXPECT_THAT(Take(), ElementsAre("Volume:TriggerExit:Ball", "Ball:TriggerExit:Volume"))
        << "the ball's other components are still enabled and hear it too";
    Steps(2);
    EXPECT_THAT(Take(), IsEmpty());

    // The old contact ended, so coming back is a new enter although the ball never moved.
    ball.GetComponent<SphereCollider>()->SetEnabled(true);
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Volume:TriggerEnter:Ball", "Ball:TriggerEnter:Volume"));

    ball.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("Volume:TriggerExit:Ball")) << "an inactive object hears nothing";
    Steps(1);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsContactsTest, DestroyingATouchingObjectRaisesTheExit) {
    SceneObject& volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    Listen(volume);
    // With radius 0.25 the balls end at x = -0.25 and begin at 0.25, so they touch the volume but
    // not each other.
    SceneObject& first = Floater("First", {-0.5f, 0, 0});
    SceneObject& second = Floater("Second", {0.5f, 0, 0});
    Listen(first);
    Steps(1);
    Take();

    // Destroy is deferred. The next step still finds First in place and gives Volume a stay for
    // it, and the exit follows when the object goes at the end of the frame. First has a logger
    // too, but none of its lines may appear.
    world.Destroy(first);
    Steps(1);  // the step's stays, then the end-of-frame destroy
    EXPECT_THAT(Take(), ElementsAre("Volume:TriggerStay:First", "Volume:TriggerStay:Second",
                                    "Volume:TriggerExit:First"))
        << "an object asked to go hears nothing more; the other side still does";
    // The immediate form raises the exit inside the call, so no step is needed.
    world.DestroyImmediate(second);
    EXPECT_THAT(Take(), ElementsAre("Volume:TriggerExit:Second"));
    Steps(1);
    EXPECT_THAT(Take(), IsEmpty());
    // The volume still exists but has no Rigidbody, so it does not count as a body.
    EXPECT_EQ(physics.bodyCount(), 0);
}

TEST_F(PhysicsContactsTest, HandlersMayDestroyAndDisableInTheMiddleOfADispatch) {
    // Three volumes enter on the same step; the first handler to run tears things down.
    SceneObject& ball = Floater("Ball", {0, 0, 0});
    Listen(ball);
    std::vector<SceneObject*> volumes;
    for (const char* name : {"V1", "V2", "V3"}) {
        volumes.push_back(&Box(name, {0, 0, 0}, {2, 2, 2}, true));
        Listen(*volumes.back());
    }
    int calls = 0;
    // Runs after all three volumes exist, so whichever handler fires first finds the full list to
    // tear down.
    for (SceneObject* v : volumes) {
        // v is captured by value because it changes with each turn of the loop. The rest is
        // captured by reference, which holds since the steps run within this test's scope.
        v->AddComponent<OnEnter>().action = [&, v](Collider&) {
            if (++calls > 1) {
                return;
            }
            for (SceneObject* other : volumes) {
                if (other != v) {
                    other->SetActive(false);
                }
            }
            // This destroys the object whose collider was just passed to the handler, while other
            // enters of the same step may still be pending. The ball reference must not be used
            // after this point.
            world.DestroyImmediate(ball);
        };
    }
    Steps(1);
    const auto log = Take();
    // Three enters were due, but the tear-down ended the other two pairs before their handlers
    // could run.
    EXPECT_EQ(calls, 1);
    // Whatever entered got its exit; nothing entered after the tear-down.
    for (const char* name : {"V1", "V2", "V3"}) {
        // Which volume goes first is left open: one name may count 1 enter and 1 exit while the
        // others count 0 and 0, and the test still passes.
        const std::string enter = std::string(name) + ":TriggerEnter:Ball";
        const std::string exit = std::string(name) + ":TriggerExit:Ball";
        EXPECT_EQ(std::count(log.begin(), log.end(), enter), std::count(log.begin(), log.end(), exit))
            << name;
    }
    Steps(2);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsContactsTest, TheBodysObjectHearsItsChildColliders) {
    SceneObject& volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject& crate = Object("Crate", {0, 3, 0});
    Body(crate, true);
    // Object sets the world position after parenting, so the foot sits inside the volume while the
    // crate stays 3 above it. The crate has no collider and hears the enter only as owner of the
    // body. The volume is told of Foot, the collider's object, not of Crate.
    SceneObject& foot = Object("Foot", {0, 0, 0}, &crate);
    foot.AddComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    Listen(volume);
    Listen(crate);
    Listen(foot);
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Volume:TriggerEnter:Foot", "Foot:TriggerEnter:Volume",
                                    "Crate:TriggerEnter:Volume"));
}

// Pairs whose objects have no contact callbacks are skipped; that must not lose a listener added later,
// one on the body's object only, or one whose type inherits its callback.
TEST_F(PhysicsContactsTest, ListenersAddedMidContactOrOnlyOnTheBodyAreHeard) {
    SceneObject& volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject& mover = Mover("Mover", {0, 0, 0});
    Steps(2);
    EXPECT_THAT(Take(), IsEmpty());
    // The contact was tracked while nobody listened, so a late listener gets a stay; an enter here
    // would mean it had been started again.
    Listen(mover);
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Mover:TriggerStay:Volume"));
    Listen(volume);
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Volume:TriggerStay:Mover", "Mover:TriggerStay:Volume"));

    Floor();
    // The body and the counter are on Rider but the collider is on its child Shell, so the pair
    // must be kept on account of the body's object alone.
    SceneObject& rider = Object("Rider", {3, 1, 3});
    Body(rider);
    Object("Shell", {3, 1, 3}, &rider).AddComponent<SphereCollider>().radius = 0.25f;
    auto& counter = rider.AddComponent<DerivedEnterCounter>();
    // The cap of 100 steps, 2 seconds at 0.02 each, turns a missing callback into a failed check
    // instead of an endless loop.
    for (int i = 0; i < 100 && counter.enters == 0; ++i) {
        Steps(1);
    }
    EXPECT_EQ(counter.enters, 1);
}

TEST_F(PhysicsContactsTest, ATriggerRidingABodyMeetsStaticColliders) {
    SceneObject& wall = Box("Wall", {0, 0, 0}, {1, 1, 1});
    SceneObject& carrier = Object("Carrier", {0, 3, 0});
    Body(carrier, true);
    // The trigger has no body of its own; the one on its parent is enough to pair it with a static
    // wall, unlike the bodiless boxes in StaticPairsNeverTrigger.
    SceneObject& sensor = Object("Sensor", {0, 3, 0}, &carrier);
    sensor.AddComponent<SphereCollider>().isTrigger = true;
    Listen(wall);
    Listen(carrier);
    Steps(1);
    EXPECT_THAT(Take(), IsEmpty());
    // The sensor follows its parent down, which puts its centre on the wall's top face at y = 0.5.
    // Only the carrier has a logger, so its line shows that the body's object hears for the child.
    carrier.transform().SetPosition({0, 0.5f, 0});
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Wall:TriggerEnter:Sensor", "Carrier:TriggerEnter:Wall"));
}

TEST_F(PhysicsContactsTest, CollisionCarriesTheImpactSpeedAndContactPoints) {
    SceneObject& floor = Floor();
    // The ball's lowest point is at 1.25 - 0.25 = 1, which makes the drop to the floor 1 m.
    SceneObject& ball = Object("Ball", {0, 1.25f, 0});
    Rigidbody& rb = Body(ball);
    ball.AddComponent<SphereCollider>().radius = 0.25f;
    ContactLog& ballLog = Listen(ball);
    ContactLog& floorLog = Listen(floor);
    float speedBefore = 0.0f;
    for (int i = 0;
         i < 100 && std::find(events.begin(), events.end(), "Ball:CollisionEnter:Floor") == events.end();
         ++i) {
        // Read before each step, because the step that reports the impact also changes the
        // velocity. When the loop ends this is the speed the ball took into that step.
        speedBefore = glm::length(rb.velocity());
        Steps(1);
    }
    ASSERT_THAT(Take(), ElementsAre("Floor:CollisionEnter:Ball", "Ball:CollisionEnter:Floor"));
    const Collision& hit = ballLog.lastCollision;
    EXPECT_EQ(hit.collider, floor.GetComponent<BoxCollider>());
    // The floor has no Rigidbody, so the ball sees a collider without a body. The floor's own log,
    // further down, does get the ball's body.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(&hit.gameObject(), &floor);
    EXPECT_GT(speedBefore, 3.0f);  // about sqrt(2 g 1) after a 1 m fall
    // The tolerance leaves room for the gravity that the impact step itself adds.
    EXPECT_NEAR(glm::length(hit.relativeVelocity), speedBefore, 0.5f);
    EXPECT_GT(hit.relativeVelocity.y, 0.0f) << "the floor comes up at the falling ball";
    ASSERT_GE(hit.contactCount, 1);
    EXPECT_TRUE(Math::Approximately(hit.GetContact(0).normal, {0, 1, 0}, 0.05f));
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_EQ(hit.GetContact(0).thisCollider, ball.GetComponent<SphereCollider>());
    EXPECT_EQ(floorLog.lastCollision.rigidbody, &rb);
    // Each side gets the normal pointing from the other object to itself: up for the ball, down
    // for the floor.
    EXPECT_TRUE(Math::Approximately(floorLog.lastCollision.GetContact(0).normal, {0, -1, 0}, 0.05f));

    Steps(3);
    for (const std::string& e : Take()) {
        EXPECT_NE(e.find("CollisionStay"), std::string::npos) << e;
    }
    ball.transform().SetPosition({0, 3, 0});
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Floor:CollisionExit:Ball", "Ball:CollisionExit:Floor"));
}

TEST_F(PhysicsContactsTest, LayerMatrixAndIgnoredPairsLetThingsPassThrough) {
    // Layer names are set through a static call, not on this world, so they would outlive the test
    // without the reset at its end. The checks here are EXPECTs, which do not return early, so a
    // failed one still reaches that reset.
    Layers::SetName(9, "Ghost");
    SceneObject& floor = Floor();
    Listen(floor);
    SceneObject& ghost = Object("Ghost", {0, 0.5f, 0});
    ghost.SetLayer(9);
    Body(ghost);
    ghost.AddComponent<SphereCollider>().radius = 0.25f;
    SceneObject& ball = Object("Ball", {2, 0.5f, 0});
    Body(ball);
    ball.AddComponent<SphereCollider>().radius = 0.25f;

    PhysicsSettings settings;
    settings.path = "settings/physics.asset.json";
    // The second pair names a layer that was never set. It must be logged with its index, 1, while
    // the valid pair before it still takes effect.
    settings.ignoredLayerPairs = {{"Ghost", "Default"}, {"Ghost", "Nowhere"}};
    // Has to exist before Apply, or the error would be logged with nothing to catch it.
    CaptureSink capture;
    physics.Apply(settings);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "settings/physics.asset.json: ignoredLayerPairs[1]"));
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(9, 0));
    // The ball stays on the default layer, whose collisions with the floor remain allowed, so it
    // tests the ignored pair apart from the layer matrix.
    physics.IgnoreCollision(*ball.GetComponent<Collider>(), *floor.GetComponent<Collider>());

    // 60 steps are 1.2 seconds, time enough to fall well below -2 if nothing stops the two.
    Steps(60);
    EXPECT_LT(ghost.transform().position().y, -2.0f);
    EXPECT_LT(ball.transform().position().y, -2.0f);
    EXPECT_THAT(Take(), IsEmpty());

    // Allowed again: the next ball lands.
    physics.IgnoreLayerCollision(9, 0, false);
    ghost.transform().SetPosition({0, 0.5f, 0});
    // The long fall left it with a high downward speed; this lets it drop from rest.
    ghost.GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    Steps(60);
    // At rest its centre is one radius, 0.25, above the floor's top at y = 0.
    EXPECT_NEAR(ghost.transform().position().y, 0.25f, 0.05f);
    Layers::ResetToDefaults();
}

TEST_F(PhysicsContactsTest, IgnoringAPairWhileTouchingEndsTheContact) {
    SceneObject& volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject& ball = Floater("Ball", {0, 0, 0});
    Listen(volume);
    Steps(1);
    Take();
    // Nothing moves in this test, so the exit and the later enter can come only from the change of
    // the ignored pair, which the next step picks up.
    physics.IgnoreCollision(*volume.GetComponent<Collider>(), *ball.GetComponent<Collider>());
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Volume:TriggerExit:Ball"));
    physics.IgnoreCollision(*volume.GetComponent<Collider>(), *ball.GetComponent<Collider>(), false);
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Volume:TriggerEnter:Ball"));
}

}  // namespace
}  // namespace Zundrel::Engine::PhysicsTest
