/*
 * Builds small levels of zones, waypoints and connectors in code, and supplies a detector whose
 * answers a test sets by hand. The fixture owns the world, so the references its builders return
 * hold for as long as the objects stay in that world. Zones have to be made before the connectors
 * that join them.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/enemy/ai/zones/ZoneConnector.h"
#include "game/enemy/ai/zones/ZoneTrigger.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/game/flow/FakeGameRestarter.h"

namespace Zundrel::Game::Scene::Testing {

// A detector that answers the zones a test sets.
class FixedDetector final : public IA::IZoneDetector {
public:
    ZoneTrigger* current = nullptr;
    ZoneTrigger* previous = nullptr;
    // Null means no limits: the enemy may then walk any zone.
    IA::IAIZoneLimits* limits = nullptr;

    ZoneTrigger* PreviousZone() const override { return previous; }
    ZoneTrigger* CurrentZone() override { return current; }
    IHintTrigger* CurrentHintTrigger() const override { return nullptr; }
    Engine::Event<ILocationTrigger*, Engine::CancellationToken>& OnEnterZone() override { return enter_; }
    Engine::Event<Audio::IAudioZone*, Engine::CancellationToken>& OnEnterAudioZone() override {
        return audio_;
    }
    // Makes both zones the same, so nothing is left of where the enemy came from.
    void ForceZone(ZoneTrigger* zone) override { current = previous = zone; }
    IA::IAIZoneLimits* ZoneLimits() const override { return limits; }

private:
    // These exist so that the getters have something to return by reference; nothing in this class
    // raises them.
    Engine::Event<ILocationTrigger*, Engine::CancellationToken> enter_;
    Engine::Event<Audio::IAudioZone*, Engine::CancellationToken> audio_;
};

// Rooms of a level made in code: a zone is a box trigger at a centre, its waypoints children.
class ZonesWorld : public ::testing::Test {
public:
    // A fixed seed gives each test the same sequence of draws on every run, so checks on random
    // shares do not fail by chance now and then.
    ZonesWorld() { Engine::Random::InitState(7); }

    // Makes the ordinary waypoints first and the hiding places after them, so child 0 is an
    // ordinary waypoint whenever there is one. Z needs a location and UpdateWps, as ZoneTrigger
    // has.
    template <class Z = ZoneTrigger>
    Z& Zone(const char* name, Engine::Vector3 centre, int waypoints, int hidingPlaces = 0,
            Location location = Location::Initial) {
        Engine::SceneObject& object = world.CreateObject(name);
        object.transform().SetPosition(centre);
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.isTrigger = true;
        // The box reaches 2 m to each side and 1.5 m up and down from the centre: a zone at x = 6
        // covers 4 to 8.
        box.size = Engine::Vector3(4.0f, 3.0f, 4.0f);
        for (int i = 0; i < waypoints + hidingPlaces; ++i) {
            Engine::SceneObject& point = world.CreateObject("Waypoint", &object);
            // Points stand 1 m apart from x = -1 on, so three of them lie at -1, 0 and 1, well
            // inside the box.
            point.transform().SetLocalPosition(Engine::Vector3(static_cast<float>(i) - 1.0f, 0.0f, 0.0f));
            if (i < waypoints) {
                point.AddComponent<ZoneWaypointData>();
            } else {
                point.AddComponent<HidingPlaceZoneWaypointData>();
            }
        }
        Z& zone = object.AddComponent<Z>();
        zone.location = location;
        // Comes last because the zone gathers its waypoints from children that must already be
        // there.
        zone.UpdateWps();
        return zone;
    }
    // Each pair becomes a connection of the same connector, so one switch opens or closes them
    // all. Without a position the connector stands at the origin.
    ZoneConnector& Connector(std::vector<std::pair<ZoneTrigger*, ZoneTrigger*>> pairs,
                             Engine::Vector3 at = {}, bool enabled = true) {
        auto& connector = world.CreateObject("Connector").AddComponent<ZoneConnector>();
        connector.transform().SetPosition(at);
        connector.connectorEnabled = enabled;
        for (auto [a, b] : pairs) {
            connector.connections.push_back({a, b});
        }
        return connector;
    }

    // Declared first, so it records from before the world is built until after it is gone.
    Engine::CaptureSink log;
    // Services outlive the world, whose components leave their events when destroyed.
    Game::Testing::FakeGameRestarter restarter;
    Utils::Testing::FakeCancellationTokenProvider tokens;
    Engine::World world;
};

}  // namespace Zundrel::Game::Scene::Testing
