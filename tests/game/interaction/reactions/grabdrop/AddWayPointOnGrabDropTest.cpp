/*
 * Checks how a waypoint follows a lure that is grabbed and thrown between two zones. A grab takes
 * the waypoint out of its zone and hangs it on the watcher object; a drop starts a wait until the
 * body is slow enough, after which the zone around the resting place adopts the waypoint. The
 * tests read the result from the waypoint's parent and from the rebuild counter of each zone. The
 * fixture wires the watcher while it is dormant, and time passes only through Frames and Seconds.
 */
#include "game/interaction/reactions/grabdrop/AddWayPointOnGrabDrop.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemy/ai/interface/ILocationTrigger.h"
#include "game/enemy/ai/interface/IZoneWaypointLists.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace Zundrel::Game::Interaction {
namespace {

// A zone of the graph that counts how often it rebuilt its waypoint lists.
class FakeZone final : public Engine::Component,
                       public Scene::ILocationTrigger,
                       public Scene::IZoneWaypointLists {
public:
    int rebuilds = 0;
    void UpdateWps() override { ++rebuilds; }
    Scene::Location ZoneLocation() const override { return Scene::Location::Initial; }
    Scene::ZoneWaypointData* GetRandomWaypoint() override { return nullptr; }
    const std::vector<Scene::ZoneWaypointData*>& Waypoints() const override { return none_; }
    const std::string& TriggerName() const override { return gameObject().name; }
    std::string LocationName() const override { return {}; }
    const Engine::Sprite* LocationSprite() const override { return nullptr; }
    bool AvailableAsStartPoint() const override { return true; }
    Audio::IAudioZone* AudioZone() const override { return nullptr; }
    Environment::ITeleportZone* TeleportZone() const override { return nullptr; }

private:
    std::vector<Scene::ZoneWaypointData*> none_;
};

// Two rooms side by side, a lure lying in the kitchen with its waypoint listed by the kitchen.
class AddWayPointOnGrabDropTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    AddWayPointOnGrabDropTest() {
        kitchen = &Zone("Kitchen", {0.0f, 0.0f, 0.0f});
        hall = &Zone("Hall", {10.0f, 0.0f, 0.0f});
        // The kitchen sits at the origin, so the local position set next is also the world
        // position, the same spot as the lure.
        waypoint.transform().SetParent(&kitchen->transform(), false);
        waypoint.transform().SetLocalPosition({1.0f, 0.0f, 1.0f});
        lure.transform().SetPosition({1.0f, 0.0f, 1.0f});
        body = &lure.AddComponent<Engine::Rigidbody>();
        body->useGravity = false;
        // The holder is created dormant so that all references are in place before Awaken starts
        // the component.
        Engine::SceneObject& holder = world.CreateDormant("Watcher", &lure, scene);
        watch = &holder.AddComponent<AddWayPointOnGrabDrop>();
        watch->zonesParent = &zones;
        watch->droppedRigibody = body;
        watch->waypoint = &waypoint;
        watch->timeAdapter = &time;
        watch->ctProvider = &tokens;
        world.Awaken(holder);
        Frames(1);
    }
    // Boxes 8 wide with centres 10 apart leave a gap of 2 between kitchen and hall, so a landing
    // point belongs to one zone at most.
    FakeZone& Zone(const char* name, Engine::Vector3 center) {
        Engine::SceneObject& object = Object(name, &zones);
        object.transform().SetPosition(center);
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {8.0f, 4.0f, 8.0f};
        return object.AddComponent<FakeZone>();
    }
    // Position and velocity are set before DoOnDrop, so the wait for rest starts from the landing
    // state. The default velocity is zero, a lure that lies still at once.
    void Throw(Engine::Vector3 landing, Engine::Vector3 velocity = {0.0f, 0.0f, 0.0f}) {
        lure.transform().SetPosition(landing);
        body->SetVelocity(velocity);
        watch->DoOnDrop();
    }

    Engine::PhysicsWorld physics{world};
    Utils::Testing::FakeTimeAdapter time;
    // These references are initialized before the constructor body runs, which needs zones as the
    // parent for both rooms.
    Engine::SceneObject& zones = Object("Zones");
    Engine::SceneObject& waypoint = Object("LureWaypoint");
    Engine::SceneObject& lure = Object("Lure");
    FakeZone* kitchen = nullptr;
    FakeZone* hall = nullptr;
    Engine::Rigidbody* body = nullptr;
    AddWayPointOnGrabDrop* watch = nullptr;
};

TEST_F(AddWayPointOnGrabDropTest, TheWaypointTravelsWithTheLureAndJoinsTheZoneWhereItRests) {
    watch->DoOnGrab();
    EXPECT_EQ(waypoint.transform().parent(), &watch->transform());
    EXPECT_EQ(waypoint.transform().localPosition(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(kitchen->rebuilds, 1) << "the kitchen no longer lists it";

    // x = 11 lies in the hall, 1 from its centre at 10, but at speed 3 the lure does not yet count
    // as resting.
    Throw({11.0f, 0.0f, 2.0f}, {3.0f, 0.0f, 0.0f});
    Seconds(1.0);
    EXPECT_EQ(waypoint.transform().parent(), &watch->transform()) << "still rolling";
    // A speed of 0.1 counts as rest although it is not zero, and 0.3 s is enough for the waypoint
    // to be handed over.
    body->SetVelocity({0.1f, 0.0f, 0.0f});
    Seconds(0.3);

    EXPECT_EQ(waypoint.transform().parent(), &hall->transform());
    EXPECT_EQ(hall->rebuilds, 1);
    const Engine::Vector3 at = waypoint.transform().position();
    EXPECT_NEAR(at.x, 11.0f, 1e-4f) << "it keeps its place in the world";

    watch->DoOnGrab();
    EXPECT_EQ(hall->rebuilds, 2) << "picked up again from the hall";
}

TEST_F(AddWayPointOnGrabDropTest, GrabbingBeforeItRestsOrRestingOutsideEveryZoneKeepsTheWaypointOnTheLure) {
    watch->DoOnGrab();
    Throw({11.0f, 0.0f, 2.0f}, {3.0f, 0.0f, 0.0f});
    Seconds(0.3);
    watch->DoOnGrab();
    // The body stops only after the second grab, so a wait that was still running would now hand
    // the waypoint to the hall.
    body->SetVelocity({0.0f, 0.0f, 0.0f});
    Seconds(1.0);
    EXPECT_EQ(waypoint.transform().parent(), &watch->transform()) << "the rest watch ended with the grab";
    EXPECT_EQ(hall->rebuilds, 0);

    Throw({50.0f, 0.0f, 0.0f});
    Seconds(1.0);
    EXPECT_TRUE(watch->Dropped());
    EXPECT_EQ(waypoint.transform().parent(), &watch->transform()) << "no zone contains it";
    // The single rebuild is the kitchen's, from the first grab. The second grab found the waypoint
    // on the watcher already, so no zone had to rebuild.
    EXPECT_EQ(kitchen->rebuilds + hall->rebuilds, 1);
}

TEST_F(AddWayPointOnGrabDropTest, AGrabLeavesAWaypointThatNoZoneHoldsWhereItIs) {
    // Detached with its world position kept, the waypoint has no zone above it, so the grab must
    // neither take it nor trigger a rebuild.
    waypoint.transform().SetParent(nullptr, true);
    watch->DoOnGrab();
    EXPECT_EQ(waypoint.transform().parent(), nullptr);
    EXPECT_EQ(kitchen->rebuilds, 0);
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
